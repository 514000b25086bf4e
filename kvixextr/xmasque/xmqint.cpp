// General cross-section: law evaluation and the group integration kernels.
#include "kvixextr/xmasque/xmqint.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "host/consts.h"

namespace {

// 3-point Gauss-Legendre rule on [0, 1] (polygon edges and lines).
const double G3_POS[3] = {0.11270166537926, 0.5, 0.88729833462074};
// The weights of each rule add up to 1, so the kernels only multiply them by the length or angle
// of the piece.
const double G3_WEIGHT[3] = {5.0 / 18.0, 8.0 / 18.0, 5.0 / 18.0};
// 5-point Gauss-Legendre rule on [0, 1] (circle strips, in the angle).
const double G5_POS[5] = {0.046910077030668, 0.2307653449471585, 0.5, 0.7692346550528415, 0.953089922969332};
const double G5_WEIGHT[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444444, 0.239314335249683,
                             0.1184634425280945};
// Widest strip of a circle piece (in the angle) to which the 5-point rule is
// applied at once.
const double CIRCLE_STRIP = PI / 8.0;

// The first segment whose upper bound is >= the strain, null when none.
const XmasqueLawSegment *find_segment(const XmasqueLawBlock &block, double e)
{
    // The count is capped at the size of the segment array. The search relies on ascending upper
    // bounds, and a strain exactly on a bound belongs to the segment below it.
    const int n = block.segment_count < XMASQUE_MAX_SEGMENTS ? block.segment_count : XMASQUE_MAX_SEGMENTS;
    for (int i = 0; i < n; i++)
        if (block.segments[i].upper >= e)
            return &block.segments[i];
    return nullptr;
}

// Stress and tangent of one segment at the strain.
void eval_segment(const XmasqueLawSegment &s, double e, double &sigma, double &tangent)
{
    // A negative kind marks a range without stress. The kernels test for it as well and skip such
    // pieces before sampling them.
    if (s.kind < 0) {
        sigma = tangent = 0.0;
        return;
    }
    // x is the strain in the segment's own scale. With x0 = 0, b = -500, a = -20, no offset and
    // kind 2, a strain of -0.001 gives x = 0.5, f = 0.75 and fp = 1, hence a stress of -15 and a
    // tangent of 10000.
    const double x = (e - s.x0) * s.b;
    double f = 0.0, fp = 0.0;
    switch (s.kind) {
    case 0:
        break;
    case 1:
        f = x;
        fp = 1.0;
        break;
    case 2:
        // This parabola has no plateau branch: beyond its peak at x = 1 it falls again, and x =
        // 1.5 gives 0.75. The segment's bounds decide how far it is used.
        f = x * (2.0 - x);
        fp = 2.0 * (1.0 - x);
        break;
    case 4:
        if (x < 1.0) {
            // At x = 1 the numerator and q are both n - 1, so the curve reaches 1, and its
            // derivative is 0 there; it joins the plateau without a kink. With n = 2 q is 1 and
            // the curve equals kind 2.
            const double q = x * (s.n - 2.0) + 1.0;
            f = x * (s.n - x) / q;
            fp = (s.n - x * (x * (s.n - 2.0) + 2.0)) / (q * q);
        } else {
            f = 1.0;
        }
        break;
    case 5:
        if (x < 1.0) {
            const double x3 = x * x * x;
            // Reaches 1 with zero slope at x = 1, where 3x and x3 + 2 are both 3, and so meets the
            // plateau smoothly.
            f = 3.0 * x / (x3 + 2.0);
            fp = 6.0 * (1.0 - x3) / ((x3 + 2.0) * (x3 + 2.0));
        } else {
            f = 1.0;
        }
        break;
    case 6:
        // The limit keeps the division away from the zero root at x = 1, where the slope grows
        // without bound. At x = 0.6 the root is 0.8, which gives f = 0.2 and fp = 0.75.
        if (x < 1.0) {
            const double root = std::sqrt(1.0 - x * x);
            f = 1.0 - root;
            fp = x / root;
        } else {
            f = 1.0;
        }
        break;
    default: // 3 and every kind above 6: power curve
        // Beyond 1 the base 1 - x would be negative, and std::pow gives no number for that with a
        // fractional exponent. The plateau takes over there, with f = 1 and fp left at 0.
        if (x < 1.0) {
            f = 1.0 - std::pow(1.0 - x, s.n);
            fp = s.n * std::pow(1.0 - x, s.n - 1.0);
        } else {
            f = 1.0;
        }
        break;
    }
    sigma = s.offset + s.a * f;
    // The factor b comes from the chain rule, since fp is the derivative by x and not by the
    // strain.
    tangent = s.a * s.b * fp;
}

// Calls piece(e_from, e_to, segment) for the strain intervals between
// ea <= eb, cut at the segments' upper bounds. Above the last bound nothing.
template <class Piece> void walk_pieces(const XmasqueLawBlock &block, double ea, double eb, Piece piece)
{
    // Equal strains occur when kappa is 0 or an edge runs at constant y. The piece is still
    // reported once, and the callers take it as the whole edge or disc, because no share can be
    // formed from a strain range of zero.
    if (ea == eb) {
        if (const XmasqueLawSegment *s = find_segment(block, ea))
            piece(ea, eb, *s);
        return;
    }
    double ec = ea;
    const int n = block.segment_count < XMASQUE_MAX_SEGMENTS ? block.segment_count : XMASQUE_MAX_SEGMENTS;
    for (int i = 0; i < n; i++) {
        const XmasqueLawSegment &s = block.segments[i];
        // Segments that end at or below the current strain are passed over. With the bounds -2, 0
        // and 25, a walk from -3 to 10 yields the pieces -3 to -2, -2 to 0 and 0 to 10.
        if (s.upper <= ec)
            continue;
        if (s.upper >= eb) {
            piece(ec, eb, s);
            return;
        }
        piece(ec, s.upper, s);
        ec = s.upper;
    }
}

// The base integrals of a group, from which every entry of the record follows.
struct Moments {
    double s0, sy, sz;                // ∫σ, ∫σ y, ∫σ z
    double e0, ey, ez, eyy, eyz, ezz; // ∫Et, ∫Et y, ∫Et z, ∫Et y², ∫Et y z, ∫Et z²
};

void add_point(Moments &m, double sigma, double et, double y, double z, double da)
{
    m.s0 += sigma * da;
    m.sy += sigma * y * da;
    m.sz += sigma * z * da;
    const double ed = et * da;
    m.e0 += ed;
    m.ey += ed * y;
    m.ez += ed * z;
    m.eyy += ed * y * y;
    m.eyz += ed * y * z;
    m.ezz += ed * z * z;
}

// Adds factor times the moments into the record; with an initial-strain plane
// omega = e0 + ky y + kz z (in the kernel's axes) also the ω entries.
void fill_record(const Moments &m, const XmasquePrestrain *omega, double factor, XmasqueIntegrals *out, int flags)
{
    double *v = out->v;
    if (flags & XMASQUE_INT_FORCES) {
        // The moments follow My = ∫σ z and Mz = -∫σ y; this minus returns in the derivative
        // entries of Mz below. Entries are added to, never set, so several groups can share one
        // record.
        v[XMASQUE_I_N] += factor * m.s0;
        v[XMASQUE_I_MY] += factor * m.sz;
        v[XMASQUE_I_MZ] -= factor * m.sy;
        if (omega)
            v[XMASQUE_I_B] += factor * (omega->eps0 * m.s0 + omega->ky * m.sy + omega->kz * m.sz);
    }
    if (flags & XMASQUE_INT_DERIVATIVES) {
        // From index 4 on, each block of four holds the derivatives of N, My, Mz and B by one
        // variable, in the order eps0, ky, kz and w. Entry 9, for example, is dMy/dky = ∫Et y z.
        v[4] += factor * m.e0;
        v[5] += factor * m.ez;
        v[6] -= factor * m.ey;
        v[8] += factor * m.ey;
        v[9] += factor * m.eyz;
        v[10] -= factor * m.eyy;
        v[12] += factor * m.ez;
        v[13] += factor * m.ezz;
        v[14] -= factor * m.eyz;
        if (omega) {
            const double e0 = omega->eps0, a = omega->ky, b = omega->kz;
            const double w0 = e0 * m.e0 + a * m.ey + b * m.ez;   // ∫Et ω
            const double wy = e0 * m.ey + a * m.eyy + b * m.eyz; // ∫Et ω y
            const double wz = e0 * m.ez + a * m.eyz + b * m.ezz; // ∫Et ω z
            const double ww = e0 * w0 + a * wy + b * wz;         // ∫Et ω²
            v[7] += factor * w0;
            v[11] += factor * wy;
            v[15] += factor * wz;
            // The derivatives by w carry the opposite sign, because the initial strain enters the
            // plane as -w ω. For Mz its own minus cancels this one, so entry 18 is added.
            v[16] -= factor * w0;
            v[17] -= factor * wz;
            v[18] += factor * wy;
            v[19] -= factor * ww;
        }
    }
}

const XmasquePrestrain *active_or_null(const XmasquePrestrain *p)
{
    // An inactive initial strain is treated like none, so fill_record leaves the B and w entries
    // alone.
    return Is_Xmasque_Initial_Strain_Active(p) ? p : nullptr;
}

double plane_eps0(const XmasqueLawBlock *block)
{
    // The kernels read the plane from the law block, so the caller has to store it there before
    // the call. Its angle is not read, since the strain varies along the working y axis only.
    return block->work.v[XMASQUE_POLAR_EPS0];
}

double plane_kappa(const XmasqueLawBlock *block)
{
    return block->work.v[XMASQUE_POLAR_KAPPA];
}

// One straight piece from (y1, z1) to (y2, z2) of a polygon edge: the signed
// integrals over y from y1 to y2 of σ z, σ y z, σ z²/2 and of the tangent
// terms Et z, Et y z, Et z²/2, Et y² z, Et y z²/2, Et z³/3.
void polygon_piece(Moments &m, const XmasqueLawSegment &s, double eps0, double kappa, double y1, double z1,
                   double y2, double z2)
{
    const double dy = y2 - y1, dz = z2 - z1;
    // The integral runs over y, so a piece at constant y adds nothing.
    if (dy == 0.0 || s.kind < 0)
        return;
    if (s.kind == 0) {
        const double sig = s.offset;
        // Constant stress allows closed formulas, and the tangent sums stay as they are. From (0,
        // 1) to (2, 3) with stress 1, s0 is 2 * 4 / 2 = 4, the area under the piece, and sy is 2 *
        // 14 / 6 = 4.667.
        m.s0 += sig * dy * (z1 + z2) / 2.0;
        m.sy += sig * dy * (y1 * z1 + y2 * z2 + (y1 + y2) * (z1 + z2)) / 6.0;
        m.sz += sig * dy * (z1 * z1 + z1 * z2 + z2 * z2) / 6.0;
        return;
    }
    for (int k = 0; k < 3; k++) {
        const double y = y1 + G3_POS[k] * dy, z = z1 + G3_POS[k] * dz;
        double sig, et;
        // The stress depends on y alone, so the integration over z is already done by the factors
        // z, z²/2 and z³/3. For linear and parabolic segments the integrands are polynomials of
        // degree 4 at most, which the 3-point rule integrates exactly; for the other curves it
        // approximates.
        eval_segment(s, eps0 + kappa * y, sig, et);
        const double w = G3_WEIGHT[k] * dy;
        m.s0 += sig * z * w;
        m.sy += sig * y * z * w;
        m.sz += sig * z * z / 2.0 * w;
        m.e0 += et * z * w;
        m.ey += et * y * z * w;
        m.ez += et * z * z / 2.0 * w;
        m.eyy += et * y * y * z * w;
        m.eyz += et * y * z * z / 2.0 * w;
        m.ezz += et * z * z * z / 3.0 * w;
    }
}

void add_scaled(Moments &to, const Moments &m, double f)
{
    to.s0 += f * m.s0;
    to.sy += f * m.sy;
    to.sz += f * m.sz;
    to.e0 += f * m.e0;
    to.ey += f * m.ey;
    to.ez += f * m.ez;
    to.eyy += f * m.eyy;
    to.eyz += f * m.eyz;
    to.ezz += f * m.ezz;
}

} // namespace

int Get_Xmasque_Law_Type(const XmasqueLaw *law)
{
    return law ? (int)(law->flags & XMASQUE_LAW_TYP_MASK) : 0;
}

int Integrate_Xmasque_Point_Group(const XmasquePrestrain *prestrain, const XmasqueLawBlock *block,
                                  const PtrArr *members, double factor, XmasqueIntegrals *out, int flags)
{
    if (!block || !out)
        return 1;
    const double eps0 = plane_eps0(block), kappa = plane_kappa(block);
    Moments m = {};
    const int n = Get_PtrArr_Count(members);
    for (int i = 0; i < n; i++) {
        const auto *member = static_cast<const XmasqueGroupMember *>(Get_PtrArr_Item(members, i));
        if (!member || !member->element)
            continue;
        // The element is read as a node without a look at its type, so a point group may hold only
        // nodes.
        const auto *node = reinterpret_cast<const XmasqueNode *>(member->element);
        const double e = eps0 + kappa * node->yl;
        const XmasqueLawSegment *s = find_segment(*block, e);
        // A strain above the last bound is treated like a negative kind: the point carries neither
        // force nor stiffness.
        if (!s || s->kind < 0)
            continue;
        double sig, et;
        eval_segment(*s, e, sig, et);
        add_point(m, sig, et, node->yl, node->zl, member->value);
    }
    fill_record(m, active_or_null(prestrain), factor, out, flags);
    return 1;
}

int Integrate_Xmasque_Polygon_Group(const XmasquePrestrain *prestrain, const XmasqueLawBlock *block,
                                    const PtrArr *edges, double factor, XmasqueIntegrals *out, int flags)
{
    if (!block || !out)
        return 1;
    const double eps0 = plane_eps0(block), kappa = plane_kappa(block);
    Moments total = {};
    const int n = Get_PtrArr_Count(edges);
    for (int i = 0; i < n; i++) {
        const auto *edge = static_cast<const XmasqueEdge *>(Get_PtrArr_Item(edges, i));
        if (!edge || !edge->start || !edge->end || edge->start->yl == edge->end->yl)
            continue;
        // Walk from the end of the smaller strain (A) to the other (B); the
        // edge adds minus its integral over y from start to end node.
        const XmasqueNode *a = edge->start, *b = edge->end;
        double ea = eps0 + kappa * a->yl, eb = eps0 + kappa * b->yl;
        // The sign makes an outline that runs counter-clockwise in y and z count positive and a
        // clockwise one negative. For the unit square only the top edge adds something: walked
        // from y = 1 to 0 at z = 1 its integral is -1, and the minus gives the area 1.
        double sign = -1.0;
        if (ea > eb) {
            std::swap(a, b);
            std::swap(ea, eb);
            // Swapping the ends reverses the direction of the integral, and the changed sign makes
            // up for it.
            sign = 1.0;
        }
        Moments m = {};
        const double ya = a->yl, za = a->zl, dy = b->yl - ya, dz = b->zl - za;
        walk_pieces(*block, ea, eb, [&](double e1, double e2, const XmasqueLawSegment &s) {
            // The strain is linear along the edge, so the share of the strain range is also the
            // share of its length. With strains from -3 to 1, a cut at -2 lies at a quarter of the
            // edge.
            const double t1 = eb > ea ? (e1 - ea) / (eb - ea) : 0.0;
            const double t2 = eb > ea ? (e2 - ea) / (eb - ea) : 1.0;
            polygon_piece(m, s, eps0, kappa, ya + t1 * dy, za + t1 * dz, ya + t2 * dy, za + t2 * dz);
        });
        add_scaled(total, m, sign);
    }
    fill_record(total, active_or_null(prestrain), factor, out, flags);
    return 1;
}

int Integrate_Xmasque_Circle_Group(const XmasqueLawBlock *block, const XmasqueNode *centre, double radius,
                                   double factor, XmasqueIntegrals *out, int flags)
{
    if (!block || !centre || !out || radius == 0.0)
        return 1;
    // A negative radius marks a hole: the size is used for the geometry, and the sign goes into
    // the factor at the end.
    const double r = std::fabs(radius), hole = radius < 0.0 ? -1.0 : 1.0;
    const double yc = centre->yl, zc = centre->zl;
    const double eps0 = plane_eps0(block), kappa = plane_kappa(block);
    // y = yc - sg r cos(phi): the strain grows with phi from 0 to pi.
    const double sg = kappa >= 0.0 ? 1.0 : -1.0, ak = std::fabs(kappa);
    const double emid = eps0 + kappa * yc;
    const double elo = emid - ak * r, ehi = emid + ak * r;
    auto phi_of = [&](double u) {
        // The two ends are answered directly, so rounding cannot push the angle past 0 or PI. In
        // between, d is r cos(phi): with r = 1, emid = 0, ak = 1 and u = 0.5, d is -0.5 and the
        // angle 2π/3.
        if (u <= elo)
            return 0.0;
        if (u >= ehi)
            return PI;
        const double d = (emid - u) / ak;
        const double q = r * r - d * d;
        return std::atan2(q > 0.0 ? std::sqrt(q) : 0.0, d);
    };
    double s0 = 0.0, sy = 0.0, e0 = 0.0, ey = 0.0, eyy = 0.0, ezz_own = 0.0;
    walk_pieces(*block, elo, ehi, [&](double u1, double u2, const XmasqueLawSegment &s) {
        // With kappa = 0 phi_of would divide by zero, so the single piece that walk_pieces reports
        // is taken as the whole half turn.
        const double p1 = ak > 0.0 ? phi_of(u1) : 0.0, p2 = ak > 0.0 ? phi_of(u2) : PI;
        const double dp = p2 - p1;
        if (dp == 0.0 || s.kind < 0)
            return;
        if (s.kind == 0) {
            // Exact area between two chords of the disc; from 0 to PI it gives π r². The term with
            // the cubed sines below is the strip's first moment about the centre.
            const double area = r * r * (dp - std::sin(dp) * std::cos(p1 + p2));
            const double s1 = std::sin(p1), s2 = std::sin(p2);
            s0 += s.offset * area;
            sy += s.offset * (yc * area + sg * (2.0 / 3.0) * r * r * r * (s1 * s1 * s1 - s2 * s2 * s2));
            return;
        }
        // The 5-point rule on strips of at most π/8: over a whole half turn
        // it would miss ∫y² dA of a disc by 1.7 %.
        const int parts = (int)std::ceil(dp / CIRCLE_STRIP);
        const double h = dp / parts;
        for (int k = 0; k < 5 * parts; k++) {
            // The integer division picks the strip and the remainder the point in it: k = 7 is the
            // middle point of the second strip, at p1 + 1.5 h.
            const double phi = p1 + (k / 5 + G5_POS[k % 5]) * h, w = G5_WEIGHT[k % 5] * h;
            const double sn = std::sin(phi);
            const double y = yc - sg * r * std::cos(phi);
            double sig, et;
            eval_segment(s, eps0 + kappa * y, sig, et);
            // The chord is 2 r sn long and the step in y is r sn times the step in the angle.
            const double da = 2.0 * r * r * sn * sn * w;
            s0 += sig * da;
            sy += sig * y * da;
            e0 += et * da;
            ey += et * y * da;
            eyy += et * y * y * da;
            // The chord's second moment about its own middle, (2/3)(r sn)³, times the step in y.
            // The part from the distance zc is added after the walk.
            ezz_own += et * (2.0 / 3.0) * r * r * r * r * sn * sn * sn * sn * w;
        }
    });
    // The disc is symmetric about z = zc.
    const Moments m = {s0, sy, zc * s0, e0, ey, zc * e0, eyy, zc * ey, zc * zc * e0 + ezz_own};
    fill_record(m, nullptr, factor * hole, out, flags);
    return 1;
}

int Integrate_Xmasque_Line_Group(const XmasqueLawBlock *block, const PtrArr *members, double factor,
                                 XmasqueIntegrals *out, int flags)
{
    if (!block || !out)
        return 1;
    const double eps0 = plane_eps0(block), kappa = plane_kappa(block);
    Moments total = {};
    const int n = Get_PtrArr_Count(members);
    for (int i = 0; i < n; i++) {
        const auto *member = static_cast<const XmasqueGroupMember *>(Get_PtrArr_Item(members, i));
        if (!member || !member->element)
            continue;
        const auto *edge = reinterpret_cast<const XmasqueEdge *>(member->element);
        if (!edge->start || !edge->end)
            continue;
        const XmasqueNode *a = edge->start, *b = edge->end;
        double ea = eps0 + kappa * a->yl, eb = eps0 + kappa * b->yl;
        // Only the order of the strains matters here: the integral runs over the length, so a swap
        // needs no change of sign, unlike in the polygon kernel.
        if (ea > eb) {
            std::swap(a, b);
            std::swap(ea, eb);
        }
        // The member's value serves as the line's thickness; multiplied by a length it gives the
        // area that add_point expects.
        const double t = member->value;
        const double ya = a->yl, za = a->zl, dy = b->yl - ya, dz = b->zl - za;
        walk_pieces(*block, ea, eb, [&](double e1, double e2, const XmasqueLawSegment &s) {
            const double t1 = eb > ea ? (e1 - ea) / (eb - ea) : 0.0;
            const double t2 = eb > ea ? (e2 - ea) / (eb - ea) : 1.0;
            const double y1 = ya + t1 * dy, z1 = za + t1 * dz;
            const double py = (t2 - t1) * dy, pz = (t2 - t1) * dz;
            const double len = std::sqrt(py * py + pz * pz);
            if (len == 0.0 || s.kind < 0)
                return;
            if (s.kind == 0) {
                // With constant stress the force and both first moments are exact when the whole
                // piece acts at its middle.
                add_point(total, s.offset, 0.0, y1 + 0.5 * py, z1 + 0.5 * pz, t * len);
                return;
            }
            for (int k = 0; k < 3; k++) {
                const double y = y1 + G3_POS[k] * py, z = z1 + G3_POS[k] * pz;
                double sig, et;
                eval_segment(s, eps0 + kappa * y, sig, et);
                add_point(total, sig, et, y, z, t * len * G3_WEIGHT[k]);
            }
        });
    }
    fill_record(total, nullptr, factor, out, flags);
    return 1;
}

int Add_Xmasque_Integrals(const XmasqueIntegrals *a, const XmasqueIntegrals *b, XmasqueIntegrals *out)
{
    if (!out)
        return 0;
    // The sum is built in a local, so out may be the same record as a or b.
    XmasqueIntegrals r = {};
    for (int i = 0; i < XMASQUE_INTEGRAL_COUNT; i++)
        r.v[i] = (a ? a->v[i] : 0.0) + (b ? b->v[i] : 0.0);
    *out = r;
    return 1;
}

int Calc_Xmasque_Segment_Stress(const XmasqueLawBlock *block, double factor, double strain, double *stress,
                                double *tangent)
{
    if (!block)
        return 0;
    // A strain above the last bound finds no segment and is answered with zero stress and tangent,
    // still with 1.
    double sig = 0.0, et = 0.0;
    if (const XmasqueLawSegment *s = find_segment(*block, strain))
        eval_segment(*s, strain, sig, et);
    if (stress)
        *stress = factor * sig;
    if (tangent)
        *tangent = factor * et;
    return 1;
}

int Calc_Xmasque_Law_Stress(const XmasqueLaw *law, double strain, double *stress)
{
    if (stress)
        *stress = 0.0;
    if (!law)
        return 0;
    XmasqueLaw copy;
    // The law's table is built in a copy, so the block of the given law, with its working plane,
    // stays as it was.
    std::memcpy(&copy, law, sizeof copy);
    // The stress was set to 0 at the start, so a caller that gets 0 here still finds a defined
    // value.
    if (!Prepare_Xmasque_Law(&copy, nullptr))
        return 0;
    return Calc_Xmasque_Segment_Stress(&copy.block, 1.0, strain, stress, nullptr);
}
