// General cross-section: extreme strains, limit strain planes and utilisation.
#include "kvixextr/xmasque/xmqlimit.h"

#include <cmath>
#include <utility>

#include "host/consts.h"
#include "kvixextr/xmasque/xmqforce.h"
#include "kvixextr/xmasque/xmqturn.h"

namespace {

// Serves as infinity for the strain records: no strain found yet means a minimum at FMAX and a
// maximum at -FMAX.
const double FMAX = XMASQUE_FLT_MAX;

// Guards the public entries. A NaN strain fails every comparison in the min/max updates, so it
// would drop out silently instead of being reported.
bool finite_plane(const XmasqueStrainPlane &p)
{
    return std::isfinite(p.v[0]) && std::isfinite(p.v[1]) && std::isfinite(p.v[2]) && std::isfinite(p.v[3]);
}

// The empty record is inverted, minimum above maximum, so the first strain replaces both. A pair
// that still has min > max afterwards means no group of that kind had a range.
XmasqueExtremeStrains initial_record(double angle)
{
    return XmasqueExtremeStrains{angle, FMAX, -FMAX, FMAX, -FMAX, 0.0, 0.0, 0.0, 0.0};
}

// Groups with any other law type, and null groups, take no part in extreme strains or utilisation.
bool counts(const XmasqueGroup *g)
{
    const int type = g ? Get_Xmasque_Law_Type(g->law) : 0;
    return type == XMASQUE_LAW_CONCRETE || type == XMASQUE_LAW_STEEL;
}

// Extreme strains of the plane; kinds gets bit 1 for concrete-like and bit 2
// for steel-like groups with a range. The file's own form of
// Calc_Xmasque_Extreme_Strains, without its argument checks.
int extreme_strains(XmasqueSection *section, const XmasqueStrainPlane &plane, XmasqueExtremeStrains &out,
                    int *kinds)
{
    // The axes must be turned to the plane's direction before the groups are read, because their
    // ranges come from the nodes' yl coordinates. The inner block ends the keeper's life before
    // the record is evaluated.
    const double angle = plane.v[XMASQUE_POLAR_ANGLE];
    XmasqueExtremeStrains r = initial_record(angle);
    {
        XmasqueAxesKeeper keeper(section, false);
        if (!keeper.turn(angle))
            return 0;
        const int n = Get_Xmasque_Group_Count(section);
        for (int i = 0; i < n; i++)
            (void)Update_Xmasque_Group_Extreme_Strains(section, &plane, Get_Xmasque_Group(section, i), &r);
    }
    // The kinds are noted before the gaps are filled below, so the bits tell which materials were
    // really found and not which fields hold numbers.
    const bool concrete = r.concrete_min <= r.concrete_max, steel = r.steel_min <= r.steel_max;
    if (kinds)
        *kinds = (concrete ? 1 : 0) | (steel ? 2 : 0);
    // A missing material takes over the values and positions of the other one, so callers can use
    // both pairs without a test. With neither present all four strains become 0, which keeps the
    // FMAX markers out of later arithmetic.
    if (!concrete) {
        if (steel) {
            r.concrete_min = r.steel_min;
            r.concrete_max = r.steel_max;
            r.concrete_min_at = r.steel_min_at;
            r.concrete_max_at = r.steel_max_at;
        } else {
            r.concrete_min = r.concrete_max = r.steel_min = r.steel_max = 0.0;
        }
    } else if (!steel) {
        r.steel_min = r.concrete_min;
        r.steel_max = r.concrete_max;
        r.steel_min_at = r.concrete_min_at;
        r.steel_max_at = r.concrete_max_at;
    }
    out = r;
    return 1;
}

// The fibre positions of a direction: the extreme strains of the unit plane.
int fibre_positions(XmasqueSection *section, double angle, XmasqueExtremeStrains &pos, int *kinds)
{
    // With eps0 = 0 and kappa = 1 the strain formula eps0 + kappa y gives y itself, so minimum and
    // maximum strain are the lowest and highest fibre positions.
    const XmasqueStrainPlane unit = {{angle, 0.0, 1.0, 0.0}};
    return extreme_strains(section, unit, pos, kinds);
}

// Turns a direction and a domain number from 0 to 33 into a plane. Each domain range fixes two
// strains: e at the lowest concrete fibre ly and g at a second fibre h. The ranges join without a
// jump, so the plane moves continuously from uniform ec2 at 0 to uniform esu at 33. A section with
// the hull flag leaves the work to Calc_Xmasque_Hull_Limit_Plane, which gets the domain unclamped.
int limit_plane(XmasqueSection *section, const XmasqueLimitPoint &point, XmasqueStrainPlane &out)
{
    // Must come before the clamp: a NaN domain fails each comparison there and would end up in the
    // last branch.
    if (!std::isfinite(point.angle) || !std::isfinite(point.domain))
        return 0;
    if (section->flags & XMASQUE_SF_HULL_LIMITS)
        return Calc_Xmasque_Hull_Limit_Plane(section, &point, &out);
    XmasqueExtremeStrains pos;
    if (!fibre_positions(section, point.angle, pos, nullptr))
        return 0;
    const double d = point.domain < 0.0 ? 0.0 : point.domain > 33.0 ? 33.0 : point.domain;
    const XmasqueSectionLimits &l = section->limits;
    const double ecu = l.concrete_lowest, ec2 = l.concrete_peak, esu = l.steel_highest;
    const double ly = pos.concrete_min, hc = pos.concrete_max, hs = pos.steel_max;
    double e, h, g;
    // Whole section in compression. With ec2 = -2 and ecu = -3.5, domain 2.5 gives e = -2.75 and g
    // = -1; at domain 5 e reaches ecu and g reaches 0.
    if (d <= 5.0) {
        e = ec2 + (ecu - ec2) * d * 0.2;
        h = hc;
        g = ec2 * (5.0 - d) * 0.2;
    } else if (d <= 6.0) {
        // The compressed edge stays at ecu while the zero-strain fibre moves from the highest
        // concrete fibre (5) to the highest steel fibre (6).
        e = ecu;
        h = hc * (6.0 - d) + hs * (d - 5.0);
        g = 0.0;
    } else if (d <= 16.0) {
        // The edge stays at ecu while the steel strain grows from 0 to esu; domain 11 gives half
        // of esu.
        e = ecu;
        h = hs;
        g = esu * (d - 6.0) * 0.1;
    } else {
        // The steel stays at esu while the edge strain goes from ecu to esu over the remaining 17
        // units, which ends in uniform tension.
        e = ecu + (d - 16.0) * (1.0 / 17.0) * (esu - ecu);
        h = hs;
        g = esu;
    }
    out = XmasqueStrainPlane{{point.angle, 0.0, 0.0, 0.0}};
    // The line through (ly, e) and (h, g) needs two different heights. Without them the plane
    // stays strain-free and the call still answers 1.
    if (h > ly) {
        out.v[XMASQUE_POLAR_EPS0] = (g * ly - h * e) / (ly - h);
        out.v[XMASQUE_POLAR_KAPPA] = (e - g) / (ly - h);
    }
    return 1;
}

// Collects ratios of strain to limit strain. A positive ratio means that both have the same sign;
// a negative one is kept apart in most_negative. Zero and NaN change nothing.
struct Ratios {
    XmasqueUtilisation u;
    void add(double r)
    {
        if (r > 0.0 && r > u.largest)
            u.largest = r;
        else if (r < 0.0 && r < u.most_negative)
            u.most_negative = r;
    }
};

} // namespace

// Reads yl as it stands, so the caller turns the axes first. The member list differs by kind: a
// polygon group holds edges directly, while point and line groups hold members that refer to a
// node or an edge. Without a usable node or circle the answer is 0 and the outputs stay untouched.
int Get_Xmasque_Group_Y_Range(const XmasqueGroup *group, double *ymin, double *ymax)
{
    if (!group || !ymin || !ymax)
        return 0;
    double lo = FMAX, hi = -FMAX;
    auto take = [&](const XmasqueNode *n) {
        if (!n)
            return;
        if (n->yl < lo)
            lo = n->yl;
        if (n->yl > hi)
            hi = n->yl;
    };
    const int n = Get_PtrArr_Count(group->members);
    switch (group->kind) {
    case XMASQUE_GROUP_POINTS:
        for (int i = 0; i < n; i++) {
            const auto *m = static_cast<const XmasqueGroupMember *>(Get_PtrArr_Item(group->members, i));
            if (m)
                take(reinterpret_cast<const XmasqueNode *>(m->element));
        }
        break;
    case XMASQUE_GROUP_POLYGON:
        for (int i = 0; i < n; i++) {
            const auto *e = static_cast<const XmasqueEdge *>(Get_PtrArr_Item(group->members, i));
            if (e) {
                take(e->start);
                take(e->end);
            }
        }
        break;
    case XMASQUE_GROUP_LINES:
        for (int i = 0; i < n; i++) {
            const auto *m = static_cast<const XmasqueGroupMember *>(Get_PtrArr_Item(group->members, i));
            const auto *e = m ? reinterpret_cast<const XmasqueEdge *>(m->element) : nullptr;
            if (e) {
                take(e->start);
                take(e->end);
            }
        }
        break;
    case XMASQUE_GROUP_CIRCLE:
        if (group->centre && group->radius >= 0.0) {
            lo = group->centre->yl - group->radius;
            hi = group->centre->yl + group->radius;
        }
        break;
    default:
        break;
    }
    // Written as a negation so that a NaN bound, possible for a circle, is refused along with an
    // empty range.
    if (!(lo <= hi))
        return 0;
    *ymin = lo;
    *ymax = hi;
    return 1;
}

// Widens rec by one group and never resets it, so the caller starts with an empty record and may
// pass several groups in turn. A group that does not count or has no range answers 1 and leaves
// rec alone; 0 means missing arguments or a failed turn.
int Update_Xmasque_Group_Extreme_Strains(XmasqueSection *section, const XmasqueStrainPlane *plane,
                                         XmasqueGroup *group, XmasqueExtremeStrains *rec)
{
    if (!section || !plane || !group || !rec)
        return 0;
    if (!counts(group))
        return 1;
    const XmasqueLaw *law = group->law;
    XmasqueGroupPlane gp;
    Calc_Xmasque_Group_Plane(section, law, group, plane, (section->flags & XMASQUE_SF_PRESTRAIN_HULL) ? 1 : 0, &gp);
    const double eps0 = gp.plane.v[XMASQUE_POLAR_EPS0], kappa = gp.plane.v[XMASQUE_POLAR_KAPPA];
    const double turn = gp.plane.v[XMASQUE_POLAR_ANGLE];
    // A shifted group plane can have its own direction, and the range must then be measured along
    // it. Without curvature the strain is the same everywhere, so the direction does not matter
    // and the turn is saved.
    const bool turned = gp.shifted && kappa != 0.0 && std::fabs(turn) > 1e-10;
    XmasqueAxesKeeper keeper(section, turned);
    if (turned && !keeper.turn(turn))
        return 0;
    double ymin, ymax;
    if (!Get_Xmasque_Group_Y_Range(group, &ymin, &ymax))
        return 1;
    // Strain is linear in y, so the extremes lie at the ends of the range. With eps0 = 1, kappa =
    // -2 and y from 0 to 3 the ends give 1 and -5; the swap makes -5 at y = 3 the minimum and
    // keeps each position with its strain.
    double e1 = eps0 + kappa * ymin, e2 = eps0 + kappa * ymax, p1 = ymin, p2 = ymax;
    if (e1 > e2) {
        std::swap(e1, e2);
        std::swap(p1, p2);
    }
    if (Get_Xmasque_Law_Type(law) == XMASQUE_LAW_CONCRETE) {
        if (e1 < rec->concrete_min) {
            rec->concrete_min = e1;
            rec->concrete_min_at = p1;
        }
        if (e2 > rec->concrete_max) {
            rec->concrete_max = e2;
            rec->concrete_max_at = p2;
        }
    } else {
        if (e1 < rec->steel_min) {
            rec->steel_min = e1;
            rec->steel_min_at = p1;
        }
        if (e2 > rec->steel_max) {
            rec->steel_max = e2;
            rec->steel_max_at = p2;
        }
    }
    return 1;
}

int Calc_Xmasque_Extreme_Strains(XmasqueSection *section, const XmasqueStrainPlane *plane,
                                 XmasqueExtremeStrains *out)
{
    if (!section || !plane || !out || !finite_plane(*plane))
        return 0;
    return extreme_strains(section, *plane, *out, nullptr);
}

// Compares each group's own extreme strains with the section limits and keeps the largest ratio.
// Groups are measured one by one, but the concrete branch also needs the highest concrete strain
// of the whole section, hence the separate pass beforehand.
int Calc_Xmasque_Strain_Utilisation(XmasqueSection *section, const XmasqueStrainPlane *plane,
                                    XmasqueUtilisation *out)
{
    if (!section || !plane || !out || !finite_plane(*plane))
        return 0;
    XmasqueExtremeStrains ext;
    if (!extreme_strains(section, *plane, ext, nullptr))
        return 0;
    const double e2 = ext.concrete_max;
    const XmasqueSectionLimits l = section->limits;
    const double ecu = l.concrete_lowest, ec2 = l.concrete_peak, es1 = l.steel_lowest, esu = l.steel_highest;
    Ratios r = {{0.0, 0.0, 0.0}};
    const double angle = plane->v[XMASQUE_POLAR_ANGLE];
    {
        XmasqueAxesKeeper keeper(section, false);
        if (!keeper.turn(angle))
            return 0;
        const int n = Get_Xmasque_Group_Count(section);
        for (int i = 0; i < n; i++) {
            XmasqueGroup *g = Get_Xmasque_Group(section, i);
            if (!counts(g))
                continue;
            // A fresh record for each group keeps its strains from mixing with those of earlier
            // groups.
            XmasqueExtremeStrains gr = initial_record(angle);
            (void)Update_Xmasque_Group_Extreme_Strains(section, plane, g, &gr);
            if (Get_Xmasque_Law_Type(g->law) == XMASQUE_LAW_CONCRETE) {
                const double emin = gr.concrete_min, emax = gr.concrete_max;
                if (!(emin <= emax))
                    continue;
                // With all concrete in compression the permitted edge strain depends on e2,
                // between ec2 for uniform compression and ecu when the far edge is at 0. Here t is
                // a root of w t² - ecu t + emin = 0. For ecu = -3.5, ec2 = -2 and emin = e2 = -2,
                // w is -1.5, the root of x is 0.5 and t = 4 / 4 = 1.
                if (ec2 < 0.0 && emax <= 0.0 && e2 <= 0.0) {
                    const double w = e2 * (ecu - ec2) / ec2;
                    double t;
                    if (w < 0.0) {
                        const double x = ecu * ecu - 4.0 * w * emin;
                        if (x < 0.0) {
                            t = emin / ec2;
                        } else {
                            // (sqrt(X) + εcu)/(2W), in the form that does not
                            // cancel when W is close to 0 (εcu < 0).
                            const double den = std::sqrt(x) - ecu;
                            t = den > 0.0 ? -2.0 * emin / den : (std::sqrt(x) + ecu) / (2.0 * w);
                            // For ecu < ec2 < 0 these two tests hold t between emin / ecu and emin
                            // / ec2.
                            if (ec2 * t < emin)
                                t = emin / ec2;
                            else if (emin < t * ecu)
                                t = emin / ecu;
                        }
                    } else {
                        t = emin / ecu;
                    }
                    if (t > r.u.largest)
                        r.u.largest = t;
                } else {
                    if (ec2 > 0.0) {
                        r.add(emin / ec2);
                        r.add(emax / ec2);
                    }
                    if (ecu < 0.0) {
                        r.add(emin / ecu);
                        r.add(emax / ecu);
                    }
                }
            } else {
                const double emin = gr.steel_min, emax = gr.steel_max;
                if (!(emin <= emax))
                    continue;
                // Both extremes are divided by both limits and the sign sorts the results. A
                // strain of 10 with esu = 25 and es1 = -3.5 gives 0.4 for largest and about -2.86
                // for most_negative. The sign tests also exclude division by zero.
                if (esu > 0.0) {
                    r.add(emin / esu);
                    r.add(emax / esu);
                }
                if (es1 < 0.0) {
                    r.add(emin / es1);
                    r.add(emax / es1);
                }
            }
            r.u.utilisation = r.u.largest;
        }
    }
    *out = r.u;
    return 1;
}

int Calc_Xmasque_Limit_Strain_Plane(XmasqueSection *section, const XmasqueLimitPoint *point, XmasqueStrainPlane *out)
{
    if (!section || !point || !out)
        return 0;
    return limit_plane(section, *point, *out);
}

int Calc_Xmasque_Limit_Plane(XmasqueSection *section, const XmasqueLimitPoint *point, double factor,
                             XmasqueForces *out)
{
    if (!section || !point || !out)
        return 0;
    XmasqueStrainPlane plane;
    if (!limit_plane(section, *point, plane))
        return 0;
    return Calc_Xmasque_Section_Forces(section, &plane, factor, out);
}

int Calc_Xmasque_Limit_Plane_Extreme_Strains(XmasqueSection *section, const XmasqueLimitPoint *point,
                                             XmasqueExtremeStrains *out)
{
    if (!section || !point || !out)
        return 0;
    XmasqueStrainPlane plane;
    if (!limit_plane(section, *point, plane))
        return 0;
    // The ordinary branch of limit_plane has set this angle already; setting it again makes sure
    // that a hull plane too is evaluated in the requested direction.
    plane.v[XMASQUE_POLAR_ANGLE] = point->angle;
    return extreme_strains(section, plane, *out, nullptr);
}

// Lays a plane through two edge strains: s1 at the lowest concrete fibre and s2 at the highest
// steel fibre, unless the flags swap the material. Once the pointers are accepted, out holds a
// strain-free plane in the given direction, also when the answer is 0.
int Calc_Xmasque_Plane_From_Edge_Strains(XmasqueSection *section, const XmasqueEdgeStrains *in, int flags,
                                         XmasqueStrainPlane *out)
{
    if (!section || !in || !out)
        return 0;
    *out = XmasqueStrainPlane{{in->angle, 0.0, 0.0, 0.0}};
    if (!std::isfinite(in->angle) || !std::isfinite(in->s1) || !std::isfinite(in->s2))
        return 0;
    XmasqueExtremeStrains pos;
    int kinds = 0;
    // Without any counting group the positions are only the zeros filled in by extreme_strains and
    // describe no fibre.
    if (!fibre_positions(section, in->angle, pos, &kinds) || kinds == 0)
        return 0;
    const double y1 = (flags & XMASQUE_EDGE_FIRST_STEEL) ? pos.steel_min : pos.concrete_min;
    const double y2 = (flags & XMASQUE_EDGE_SECOND_CONCRETE) ? pos.concrete_max : pos.steel_max;
    if (y1 == y2)
        return 0;
    // For s1 = -3.5 at y1 = -0.2 and s2 = 2.5 at y2 = 0.3, kappa is 6 / 0.5 = 12 and eps0 is -3.5
    // + 2.4 = -1.1; at y2 this gives 2.5 again.
    const double kappa = (in->s2 - in->s1) / (y2 - y1);
    out->v[XMASQUE_POLAR_EPS0] = in->s1 - kappa * y1;
    out->v[XMASQUE_POLAR_KAPPA] = kappa;
    return 1;
}

// Tells how the domain number answers to changes of the plane: out[1] per unit of eps0, out[2] per
// unit of kappa; out[0] and out[3] are always 0 on success. It takes central differences of four
// neighbouring limit planes and inverts the resulting 2 x 2 system. On failure out is left as it
// was.
int Calc_Xmasque_Limit_Plane_Sensitivity(XmasqueSection *section, const XmasqueLimitPoint *point, double step,
                                         double out[4])
{
    if (!section || !point || !out || !std::isfinite(step))
        return 0;
    const double s = step <= 0.0 ? 1e-4 : step;
    // The step is a fraction of the full range, a whole turn or 33 domain units; the default 1e-4
    // moves the domain by 0.0033 to each side.
    const double da = TWO_PI * s, dd = 33.0 * s;
    const XmasqueLimitPoint at[4] = {{point->angle - da, point->domain},
                                     {point->angle + da, point->domain},
                                     {point->angle, point->domain - dd},
                                     {point->angle, point->domain + dd}};
    XmasqueStrainPlane p[4];
    for (int i = 0; i < 4; i++)
        if (!limit_plane(section, at[i], p[i]))
            return 0;
    const int E = XMASQUE_POLAR_EPS0, K = XMASQUE_POLAR_KAPPA;
    // a and b are the changes of eps0 and kappa with the angle, c and e those with the domain.
    // Solving d eps0 = a dθ + c dd and d kappa = b dθ + e dd for dd gives (b d eps0 - a d kappa) /
    // det.
    const double a = (p[1].v[E] - p[0].v[E]) / (2.0 * da), b = (p[1].v[K] - p[0].v[K]) / (2.0 * da);
    const double c = (p[3].v[E] - p[2].v[E]) / (2.0 * dd), e = (p[3].v[K] - p[2].v[K]) / (2.0 * dd);
    const double det = b * c - a * e;
    out[0] = out[1] = out[2] = out[3] = 0.0;
    if (det != 0.0) {
        out[1] = b / det;
        out[2] = -a / det;
    } else {
        // The system cannot be inverted, for example when turning the direction changes neither
        // value. A quantity that depends on the domain alone still has a plain reciprocal;
        // otherwise the entry stays 0.
        if (c != 0.0 && a == 0.0)
            out[1] = 1.0 / c;
        if (e != 0.0 && b == 0.0)
            out[2] = 1.0 / e;
    }
    return 1;
}
