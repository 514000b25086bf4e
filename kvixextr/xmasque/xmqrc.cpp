// General cross-section: reinforced-concrete section and capacity functions.
#include "kvixextr/xmasque/xmqrc.h"

#include <cmath>
#include <cstring>

#include "host/consts.h"
#include "kvixextr/xmasque/xmqupd.h"

namespace {

// Builds reinforced-concrete sections from an outline and a list of bars, and fills a flat result
// record for prescribed edge strains, given forces, the ultimate state, a force factor or the part
// resultants. Calc_Xmasque_Current_Section_Result serves a section kept in module state: it
// prepares the input, picks the case and clears the record on failure. The force cases take
// moments about the concrete centroid, move them to the origin for the solvers, and finish moves
// the outcome back. Called directly, the case functions can leave a partly filled record when they
// answer 0.
const XmasqueIterCtl CTL = {1e-6, 100};
const double DEGREES = 57.29577951308232;
const double RADIANS = 0.017453292519943295;
const int CIRCLE_POINTS = 32;
// Serves as the start value of the extreme searches and as the mark for a point that was not
// found, so real coordinates and strains have to stay below it.
const double FAR = 1e10;

// Borrowed, not owned: nothing here frees it. Whoever frees the section has to call
// Forget_Xmasque_Current_Section or the release first, or this pointer dangles.
XmasqueSection *g_current = nullptr;
// 1 means that the input moments already refer to the concrete centroid; 0 means that they refer
// to the origin and are shifted before use.
int g_moment_mode = 1;

bool finite_values(const double *v, int n)
{
    for (int i = 0; i < n; i++)
        if (!std::isfinite(v[i]))
            return false;
    return true;
}

void zero(XmasqueSectionResult *out)
{
    std::memset(out->v, 0, sizeof out->v);
}

// A copy of the law numbered anew by the section it is added to.
XmasqueLaw *add_law_copy(XmasqueSection *section, const XmasqueLaw *law)
{
    // The section gets its own copy, so the caller's law stays with the caller.
    XmasqueLaw *copy = Copy_Xmasque_Law(law);
    if (!copy)
        return nullptr;
    (void)Set_Xmasque_Element_Internal_Number(&copy->header, 0); // the copy is no built-in law
    // Ownership passes with a successful add; until then the copy has to be freed here.
    if (!Add_Xmasque_Law(section, copy)) {
        Free_Xmasque_Law(copy);
        return nullptr;
    }
    return copy;
}

XmasqueNode *add_node(XmasqueSection *section, int number, double y, double z)
{
    XmasqueNode *node = Create_Xmasque_Node(number, y, z);
    // A failed creation skips the add and is answered as the same null pointer, so callers need
    // one test for both failures.
    if (node && !Add_Xmasque_Node(section, node)) {
        Free_Xmasque_Node(node);
        return nullptr;
    }
    return node;
}

bool add_edge(XmasqueSection *section, XmasqueGroup *polygon, int number, XmasqueNode *a, XmasqueNode *b)
{
    XmasqueEdge *edge = Create_Xmasque_Edge(number, a, b, 0.0);
    if (!edge)
        return false;
    if (!Add_Xmasque_Edge(section, edge)) {
        Free_Xmasque_Edge(edge);
        return false;
    }
    // The edge belongs to the section by now, so a failure here must not free it; the caller gives
    // up the whole section instead.
    return Add_Xmasque_Polygon_Edge(polygon, edge) != 0;
}

bool build_rc_section(XmasqueSection *s, int n, const double *y, const double *z, int m, const double *by,
                      const double *bz, const double *area, const XmasqueLaw *concrete, const XmasqueLaw *steel)
{
    // Failures below return without tidying up, because Create_Xmasque_RC_Section frees the
    // section together with what was added to it.
    XmasqueLaw *lc = add_law_copy(s, concrete);
    // Tried after the concrete copy succeeded, so the one test of ls covers both laws.
    XmasqueLaw *ls = lc ? add_law_copy(s, steel) : nullptr;
    if (!ls)
        return false;
    if (n > 2) {
        XmasqueGroup *polygon = Create_Xmasque_Polygon_Group(1, lc);
        if (!polygon)
            return false;
        // The still empty group joins the section before its edges are made, so that a later
        // failure leaves it with an owner.
        if (!Add_Xmasque_Group(s, polygon)) {
            Free_Xmasque_Group(polygon);
            return false;
        }
        XmasqueNode *first = add_node(s, 1, y[0], z[0]), *prev = first;
        if (!first)
            return false;
        // Edge i runs from corner i to corner i + 1, and edge n after the loop closes the ring.
        // Four corners give 1-2, 2-3, 3-4 and 4-1; the outline must therefore not repeat its first
        // corner at the end.
        for (int i = 1; i < n; i++) {
            XmasqueNode *node = add_node(s, i + 1, y[i], z[i]);
            if (!node || !add_edge(s, polygon, i, prev, node))
                return false;
            prev = node;
        }
        if (!add_edge(s, polygon, n, prev, first))
            return false;
    }
    for (int i = 0; i < m; i++) {
        XmasqueNode *node = add_node(s, i + 1, by[i], bz[i]);
        if (!node)
            return false;
        // Each bar gets a group of its own, numbered from 2 because the polygon holds number 1.
        XmasqueGroup *bar = Create_Xmasque_Point_Group(i + 2, ls);
        if (!bar)
            return false;
        if (!Add_Xmasque_Group(s, bar)) {
            Free_Xmasque_Group(bar);
            return false;
        }
        if (!Add_Xmasque_Group_Point(bar, node, area[i]))
            return false;
    }
    return true;
}

// Calls visit(group, y, z) for every point of the section in group order;
// visit answers false to stop. 0 for a missing member or an unknown kind and
// when visit stopped.
template <typename Visit>
int walk_points(const XmasqueSection *section, Visit &&visit)
{
    // The visiting order fixes which slot of the result record a point gets in
    // Fill_Xmasque_Point_Results, so changing it moves the results. A section without groups
    // answers 1 without a visit.
    const int groups = Get_Xmasque_Group_Count(section);
    for (int gi = 0; gi < groups; gi++) {
        const XmasqueGroup *g = Get_Xmasque_Group(section, gi);
        if (!g)
            return 0;
        switch (g->kind) {
        case XMASQUE_GROUP_POINTS:
            for (int i = 0; i < Get_Xmasque_Point_Count(g); i++) {
                const XmasqueGroupMember *mb = Get_Xmasque_Point(g, i);
                // What a member's element points to follows from the group kind: a node here, an
                // edge in the line groups below. The cast is valid for the matching kind alone.
                const auto *node = mb ? reinterpret_cast<const XmasqueNode *>(mb->element) : nullptr;
                if (!node || !visit(g, node->y, node->z))
                    return 0;
            }
            break;
        case XMASQUE_GROUP_POLYGON:
            // In a closed ring the start nodes alone give each corner once.
            for (int i = 0; i < Get_Xmasque_Polygon_Edge_Count(g); i++) {
                const XmasqueEdge *e = Get_Xmasque_Polygon_Edge(g, i);
                if (!e || !e->start || !visit(g, e->start->y, e->start->z))
                    return 0;
            }
            break;
        case XMASQUE_GROUP_CIRCLE: {
            if (!g->centre)
                return 0;
            const double step = TWO_PI / CIRCLE_POINTS;
            // The radius is widened so that the 32-sided polygon has the circle's area: 16 r²
            // sin(step) = π R². With step = 0.19635 the factor is about 1.0032, so a radius of 100
            // places the points at 100.32.
            const double r = std::fabs(g->radius) * std::sqrt(step / std::sin(step));
            for (int i = 0; i < CIRCLE_POINTS; i++) {
                // A negative radius, which marks a hole, is walked the other way round, from point
                // 31 down to 0.
                const int k = g->radius < 0.0 ? CIRCLE_POINTS - 1 - i : i;
                const double a = k * step;
                if (!visit(g, g->centre->y + r * std::cos(a), g->centre->z + r * std::sin(a)))
                    return 0;
            }
            break;
        }
        case XMASQUE_GROUP_LINES:
            // Both ends of a line are visited, so a node shared by two lines appears twice.
            for (int i = 0; i < Get_Xmasque_Line_Count(g); i++) {
                const XmasqueGroupMember *mb = Get_Xmasque_Line(g, i);
                const auto *e = mb ? reinterpret_cast<const XmasqueEdge *>(mb->element) : nullptr;
                if (!e || !e->start || !e->end || !visit(g, e->start->y, e->start->z) ||
                    !visit(g, e->end->y, e->end->z))
                    return 0;
            }
            break;
        default:
            return 0;
        }
    }
    return 1;
}

double plane_strain(const XmasqueStrainPlane &p, double y, double z)
{
    const double a = p.v[XMASQUE_POLAR_ANGLE];
    // The plane alone: neither its w nor a law's pre-strain enters this value.
    return p.v[XMASQUE_POLAR_EPS0] + p.v[XMASQUE_POLAR_KAPPA] * (y * std::cos(a) + z * std::sin(a));
}

// Area and centroid of the concrete groups; false when they cannot be integrated.
bool concrete_values(XmasqueSection *section, double *area, double *yc, double *zc)
{
    XmasqueSectionValues sv;
    // The outputs are written after success, so they stay unset on failure and callers must test
    // the answer.
    if (!Calc_Xmasque_Section_Values(section, XMASQUE_SV_CONCRETE, 1, &sv))
        return false;
    *area = sv.v[XMASQUE_SV_A];
    *yc = sv.v[XMASQUE_SV_YC];
    *zc = sv.v[XMASQUE_SV_ZC];
    return true;
}

// Forces about the centroid (yc, zc) taken to the origin.
XmasqueForces to_origin(const XmasqueForces &f, double yc, double zc)
{
    const double n = f.v[XMASQUE_F_N];
    // finish undoes exactly this shift. With N = -1000, zc = 0.3 and My = 50 about the centroid,
    // My about the origin is -250; finish takes it back to -250 + 300 = 50.
    return XmasqueForces{{n, f.v[XMASQUE_F_MY] + zc * n, f.v[XMASQUE_F_MZ] - yc * n, 0.0}};
}

// The input forces (about the concrete centroid) taken to the origin.
bool forces_about_origin(XmasqueSection *section, const XmasqueForces &forces, XmasqueForces *out)
{
    double a, yc, zc;
    if (!concrete_values(section, &a, &yc, &zc))
        return false;
    *out = to_origin(forces, yc, zc);
    return true;
}

// The common finish: centroid, result forces about it, plane, extreme
// strains, neutral axis (with_axis) and the point results.
int finish(XmasqueSection *section, const XmasqueStrainPlane &plane, const XmasqueForces &forces, bool with_axis,
           XmasqueSectionResult *out)
{
    double a, yc, zc;
    // The forces passed in refer to the origin, so the centroid is needed before they can be
    // stored.
    if (!concrete_values(section, &a, &yc, &zc))
        return 0;
    double *v = out->v;
    v[XMASQUE_RC_YC] = yc;
    v[XMASQUE_RC_YC + 1] = zc;
    const double n = forces.v[XMASQUE_F_N];
    v[XMASQUE_RC_N] = n;
    v[XMASQUE_RC_N + 1] = forces.v[XMASQUE_F_MY] - zc * n;
    v[XMASQUE_RC_N + 2] = forces.v[XMASQUE_F_MZ] + yc * n;
    v[XMASQUE_RC_ANGLE] = plane.v[XMASQUE_POLAR_ANGLE] * DEGREES;
    v[XMASQUE_RC_EPS0] = plane.v[XMASQUE_POLAR_EPS0];
    XmasqueExtremeStrains ext;
    if (!Calc_Xmasque_Extreme_Strains(section, &plane, &ext))
        return 0;
    // The four slots run steel minimum, concrete minimum, concrete maximum, steel maximum, which
    // is not the order of the fields in XmasqueExtremeStrains.
    v[XMASQUE_RC_STEEL_MIN] = ext.steel_min;
    v[XMASQUE_RC_STEEL_MIN + 1] = ext.concrete_min;
    v[XMASQUE_RC_STEEL_MIN + 2] = ext.concrete_max;
    v[XMASQUE_RC_STEEL_MIN + 3] = ext.steel_max;
    // Without the axis its slots keep what they held; the force factor results are finished this
    // way.
    if (with_axis) {
        XmasqueNeutralAxis na;
        if (!Calc_Xmasque_Neutral_Axis(section, &plane, &na))
            return 0;
        v[XMASQUE_RC_AXIS_ANGLE] = na.direction * DEGREES;
        v[XMASQUE_RC_AXIS_Y] = na.y;
        v[XMASQUE_RC_AXIS_Y + 1] = na.z;
    }
    // A section with more points than the record can hold fails here, and with it the whole
    // result.
    return Fill_Xmasque_Point_Results(section, &plane, out);
}

// The forces of the plane at the factor, divided by the load factor (0 for 0).
bool forces_per_load(XmasqueSection *section, const XmasqueStrainPlane &plane, double factor, double lambda,
                     XmasqueForces *out)
{
    if (!Calc_Xmasque_Section_Forces(section, &plane, factor, out))
        return false;
    // The plane carries lambda times the load, so dividing brings its forces back to the level of
    // the load: N = -800 at lambda = 2 is stored as -400. A load factor of 0 gives zero forces
    // instead of a division by zero.
    const double k = lambda != 0.0 ? 1.0 / lambda : 0.0;
    for (double &x : out->v)
        x *= k;
    return true;
}

// Case 4 at f_a and, with a reserve, at the factor scaled down by it.
int factor_from_values(XmasqueSection *section, const XmasqueForces *forces, const XmasqueDesignParams *p,
                       const double values[3], XmasqueSectionResult *out)
{
    // The field named unused is read here and must be positive. values holds the concrete area and
    // the centroid's y and z.
    const double fa = p->f_min, as = p->unused, a = values[0];
    // Written as a negated condition so that NaN in one of these values is refused as well.
    if (!(fa >= 0.0001 && as > 0.0 && a >= 0.0001))
        return 0;
    const XmasqueForces fo = to_origin(*forces, values[1], values[2]);
    XmasqueStrainResult ult = {};
    if (!Calc_Xmasque_Ultimate_State(section, &fo, fa, &CTL, &ult, 0))
        return 0;
    XmasqueExtremeStrains ext;
    if (!Calc_Xmasque_Extreme_Strains(section, &ult.plane, &ext))
        return 0;
    double gamma = p->gamma;
    // A safety factor that is given takes precedence; below 0.0001 it is derived from the largest
    // steel strain of the state just found.
    if (gamma < 0.0001)
        gamma = Calc_Xmasque_DIN1045_Gamma(ext.steel_max);
    // The reserve is the load factor reached over the one required. 0 for a reserve of 1 or less
    // is no final failure: Calc_Xmasque_Factor_Result then turns to the full design.
    const double r = ult.load_factor / gamma;
    if (!(r > 1.0))
        return 0;
    // Example: a load factor of 3.5 with gamma 1.75 gives r = 2, so a factor of 0.4 is lowered to
    // 0.2. The state is solved again at f, because the first one belongs to fa, and the load
    // factor stored is that of the second solution.
    const double f = fa / r;
    if (!Calc_Xmasque_Ultimate_State(section, &fo, f, &CTL, &ult, 0))
        return 0;
    out->v[XMASQUE_RC_LOAD_FACTOR] = ult.load_factor;
    out->v[XMASQUE_RC_FORCE_FACTOR] = f;
    XmasqueForces res;
    if (!forces_per_load(section, ult.plane, f, ult.load_factor, &res))
        return 0;
    return finish(section, ult.plane, res, false, out);
}

} // namespace

void Reset_Xmasque_RC_State(void)
{
    g_current = nullptr;
    g_moment_mode = 1;
}

XmasqueSection *Create_Xmasque_RC_Section(int number, int n, const double *y, const double *z, int m, const double *by,
                                          const double *bz, const double *area, const XmasqueLaw *concrete,
                                          const XmasqueLaw *steel)
{
    // The checks run before anything is created. With n of 2 or less the outline arrays and the
    // concrete law are not looked at, and likewise the bar data with m of 0 or less.
    if (n > 2 && (!y || !z || !concrete || !finite_values(y, n) || !finite_values(z, n)))
        return nullptr;
    if (m > 0 &&
        (!by || !bz || !area || !steel || !finite_values(by, m) || !finite_values(bz, m) || !finite_values(area, m)))
        return nullptr;
    // Zero areas pass; a negative one refuses the section.
    for (int i = 0; i < m; i++)
        if (area[i] < 0.0)
            return nullptr;
    // build_rc_section copies both laws in every case, so a part that is left out gets a built-in
    // law in place of the caller's.
    const XmasqueLaw *lc = n > 2 ? concrete : Find_Xmasque_Builtin_Law("B25");
    const XmasqueLaw *ls = m > 0 ? steel : Find_Xmasque_Builtin_Law("BSt 500 SA");
    XmasqueSection *s = Create_Xmasque_Section(number, 0);
    if (!s)
        return nullptr;
    // This one call releases the partly built section; on success the section goes to the caller.
    if (!build_rc_section(s, n, y, z, m, by, bz, area, lc, ls)) {
        Free_Xmasque_Section(s);
        return nullptr;
    }
    return s;
}

int Calc_Xmasque_Strain_Plane(XmasqueSection *section, const XmasqueForces *forces, XmasqueStrainPlane *out)
{
    if (!section || !forces || !out)
        return 0;
    XmasqueStrainSolution sol = {};
    // The forces go to the solver as they are, so they have to refer to the origin, unlike those
    // of Calc_Xmasque_Force_Result, which refer to the concrete centroid.
    if (!Calc_Xmasque_Strain_State(section, forces, 1.0, &CTL, &sol, 0))
        return 0;
    *out = sol.plane;
    return 1;
}

int Set_Xmasque_Current_Section(XmasqueSection *section, int mode, int release)
{
    // With release set, a null section clears the current one although the answer is 0; without
    // release a null section changes nothing.
    if (g_current && release)
        g_current = nullptr;
    if (!section)
        return 0;
    g_current = section;
    g_moment_mode = mode == 1 ? 1 : 0;
    return 1;
}

int Release_Xmasque_Current_Section(void)
{
    // The section itself lives on and the moment mode stays; the answer tells whether there was a
    // current section.
    const int was = g_current ? 1 : 0;
    g_current = nullptr;
    return was;
}

void Forget_Xmasque_Current_Section(const XmasqueSection *section)
{
    // Another section being freed must not disturb the current one, so the pointers are compared
    // first.
    if (section && section == g_current)
        g_current = nullptr;
}

int Calc_Xmasque_Current_Section_Result(int which, const double input[6], XmasqueSectionResult *out)
{
    if (!out)
        return 0;
    // Cleared before the first check, so a refused call leaves zeros and not the results of an
    // earlier one.
    zero(out);
    XmasqueSection *s = g_current;
    if (!s || !input || !finite_values(input, 6))
        return 0;
    (void)Reset_Xmasque_Section_Flags(s, XMASQUE_SF_RESETTABLE); // everything is recomputed
    // A copy, because the moments may be shifted and the caller's input is const.
    double v[6];
    for (int i = 0; i < 6; i++)
        v[i] = input[i];
    // Cases 2 to 4 read the first three inputs as N, My and Mz; cases 1 and 5 read them as an
    // angle in degrees and two strains, which must not be shifted.
    const bool force_case = which >= 2 && which <= 4;
    if (force_case && g_moment_mode == 0) {
        double a, yc, zc;
        if (!concrete_values(s, &a, &yc, &zc))
            return 0;
        // Moments about the origin become moments about the centroid. With N = -1000 and zc = 0.3
        // an input My of -250 becomes 50.
        v[1] = input[1] - input[0] * zc;
        v[2] = input[2] + input[0] * yc;
    }
    const XmasqueEdgeStrains edges = {v[0] * RADIANS, v[1], v[2]};
    // Fibre 1 is the smallest concrete position in both cases, since the bit for steel is never
    // set here. An input of exactly 1 puts fibre 2 at the largest concrete position; the other
    // value holds neither named bit, so fibre 2 is the largest steel position.
    const int edge_flags = v[3] == 1.0 ? XMASQUE_EDGE_SECOND_CONCRETE : 0x20;
    const XmasqueForces f = {{v[0], v[1], v[2], 0.0}};
    // The record shows the forces as they are used, so after a shift these differ from the
    // caller's numbers.
    if (force_case)
        for (int i = 0; i < 3; i++)
            out->v[XMASQUE_RC_N_IN + i] = v[i];
    int r = 0;
    switch (which) {
    case 1:
        r = Calc_Xmasque_Edge_Strain_Result(s, &edges, edge_flags, out);
        break;
    case 2:
        r = Calc_Xmasque_Force_Result(s, &f, out);
        break;
    case 3:
        r = Calc_Xmasque_Ultimate_Result(s, &f, out);
        break;
    case 4: {
        XmasqueSectionValues steel, concrete;
        // Leaving the switch here keeps r at 0, so the record is cleared below.
        if (!Calc_Xmasque_Section_Values(s, XMASQUE_SV_STEEL_WEIGHTED, 1, &steel) ||
            !Calc_Xmasque_Section_Values(s, XMASQUE_SV_CONCRETE, 1, &concrete))
            break;
        const double as = steel.v[XMASQUE_SV_A], ac = concrete.v[XMASQUE_SV_A];
        // The first value is the factor that brings the steel to v[4] percent of the concrete
        // area. With ac = 0.12, as = 0.0012 and v[4] = 0.4 it is 0.4, since 0.4 * 0.0012 = 0.00048
        // is 0.4 percent of 0.12. Without steel it is 0, which also avoids the division.
        const XmasqueDesignParams p = {as > 0.0 ? ac / as * 0.01 * v[4] : 0.0, ac * v[5] * 100.0, as, v[3]};
        r = Calc_Xmasque_Factor_Result(s, &f, &p, out);
        break;
    }
    case 5:
        r = Calc_Xmasque_Resultant_Result(s, &edges, edge_flags, out);
        break;
    default:
        break;
    }
    // Clears whatever a failed case had already written, the stored input forces included.
    if (!r) {
        zero(out);
        return 0;
    }
    return 1;
}

int Calc_Xmasque_Edge_Strain_Result(XmasqueSection *section, const XmasqueEdgeStrains *edges, int flags,
                                    XmasqueSectionResult *out)
{
    if (!section || !edges || !out)
        return 0;
    XmasqueStrainPlane plane;
    XmasqueForces f;
    if (!Calc_Xmasque_Plane_From_Edge_Strains(section, edges, flags, &plane) ||
        !Calc_Xmasque_Section_Forces(section, &plane, 1.0, &f))
        return 0;
    // These forces come from integrating the plane, so they refer to the origin as finish expects.
    return finish(section, plane, f, true, out);
}

int Calc_Xmasque_Force_Result(XmasqueSection *section, const XmasqueForces *forces, XmasqueSectionResult *out)
{
    if (!section || !forces || !out)
        return 0;
    XmasqueForces fo;
    if (!forces_about_origin(section, *forces, &fo))
        return 0;
    XmasqueStrainSolution sol = {};
    if (!Calc_Xmasque_Strain_State(section, &fo, 1.0, &CTL, &sol, 0))
        return 0;
    XmasqueStrainPlane plane = sol.plane;
    XmasqueUtilisation u;
    if (!Calc_Xmasque_Strain_Utilisation(section, &plane, &u))
        return 0;
    // A plane slightly past the limit strains is replaced by the ultimate state if that still
    // carries practically the whole load. A utilisation of 1.1 with a load factor of 0.998 is
    // accepted, with 0.99 it is refused; from 1.2 on the replacement is not tried.
    if (u.utilisation > 1.0) {
        if (u.utilisation >= 1.2)
            return 0;
        XmasqueStrainResult ult = {};
        if (!Calc_Xmasque_Ultimate_State(section, &fo, 1.0, &CTL, &ult, 0) || ult.load_factor <= 0.995)
            return 0;
        plane = ult.plane;
    }
    XmasqueForces f;
    // Integrated from the plane finally chosen, so the stored forces match it even where they
    // differ a little from the input.
    if (!Calc_Xmasque_Section_Forces(section, &plane, 1.0, &f))
        return 0;
    return finish(section, plane, f, true, out);
}

int Calc_Xmasque_Ultimate_Result(XmasqueSection *section, const XmasqueForces *forces, XmasqueSectionResult *out)
{
    if (!section || !forces || !out)
        return 0;
    XmasqueForces fo;
    if (!forces_about_origin(section, *forces, &fo))
        return 0;
    XmasqueStrainResult ult = {};
    if (!Calc_Xmasque_Ultimate_State(section, &fo, 1.0, &CTL, &ult, 0))
        return 0;
    // Written ahead of finish, which does not set this slot.
    out->v[XMASQUE_RC_LOAD_FACTOR] = ult.load_factor;
    XmasqueForces f;
    if (!forces_per_load(section, ult.plane, 1.0, ult.load_factor, &f))
        return 0;
    return finish(section, ult.plane, f, true, out);
}

int Calc_Xmasque_Factor_Result_From_Values(XmasqueSection *section, const XmasqueForces *forces,
                                           const XmasqueDesignParams *params, const double values[3],
                                           XmasqueSectionResult *out)
{
    if (!section || !forces || !params || !values || !out)
        return 0;
    // The caller vouches for area and centroid, and there is no design to fall back on: without a
    // reserve the answer is 0.
    return factor_from_values(section, forces, params, values, out);
}

int Calc_Xmasque_Factor_Result(XmasqueSection *section, const XmasqueForces *forces, const XmasqueDesignParams *params,
                               XmasqueSectionResult *out)
{
    if (!section || !forces || !params || !out)
        return 0;
    double values[3];
    if (!concrete_values(section, &values[0], &values[1], &values[2]))
        return 0;
    // The direct way is tried first. If it answers 0 after writing its factors, the design below
    // overwrites both slots.
    if (factor_from_values(section, forces, params, values, out))
        return 1;
    const XmasqueForces fo = to_origin(*forces, values[1], values[2]);
    XmasqueDesignResult dr = {};
    // A design that ends without a state offers no plane to report, so it counts as a failure even
    // if the call itself succeeded.
    if (!Calc_Xmasque_DIN1045_Design_Factor(section, &fo, params, &CTL, &dr) || dr.outcome == XMASQUE_DESIGN_NO_STATE)
        return 0;
    out->v[XMASQUE_RC_LOAD_FACTOR] = dr.state.load_factor;
    out->v[XMASQUE_RC_FORCE_FACTOR] = dr.factor;
    XmasqueForces f;
    if (!forces_per_load(section, dr.state.plane, dr.factor, dr.state.load_factor, &f))
        return 0;
    return finish(section, dr.state.plane, f, false, out);
}

int Calc_Xmasque_Resultant_Result(XmasqueSection *section, const XmasqueEdgeStrains *edges, int flags,
                                  XmasqueSectionResult *out)
{
    if (!section || !edges || !out)
        return 0;
    XmasqueStrainPlane plane;
    double r[6];
    if (!Calc_Xmasque_Plane_From_Edge_Strains(section, edges, flags, &plane) ||
        !Calc_Xmasque_Part_Resultants(section, &plane, 1.0, r))
        return 0;
    // The two parts fill slots 3 to 8, three values each: the force, then y and z of its point.
    double *v = out->v;
    for (int i = 0; i < 6; i++)
        v[3 + i] = r[i];
    // Without a force in either part there is no lever arm or depth to find; this counts as
    // success with the six values alone.
    if (r[0] == 0.0 && r[3] == 0.0)
        return 1;
    // The distance between the two points of action, meaningful only if both parts carry a force:
    // points at z = 0.2 and z = -0.1 with the same y give 0.3.
    v[XMASQUE_RC_LEVER_ARM] = r[0] != 0.0 && r[3] != 0.0 ? std::hypot(r[4] - r[1], r[5] - r[2]) : 0.0;
    XmasqueNeutralAxis na;
    if (!Calc_Xmasque_Neutral_Axis(section, &plane, &na))
        return 0;
    // Slots 13 to 16 are lent to the search as scratch space. The mark tells a point that was
    // found from a leftover value, and the slots are set to 0 again before the answer.
    for (int i = 13; i <= 16; i++)
        v[i] = FAR;
    int result = 0;
    if (Find_Xmasque_Extreme_Strain_Points(section, &plane, out) && v[13] != FAR && v[14] != FAR && v[15] != FAR &&
        v[16] != FAR) {
        const double s = std::sin(na.direction), c = std::cos(na.direction);
        const double y1 = v[13], z1 = v[14], y2 = v[15], z2 = v[16];
        // Both depths are measured from the point of smallest strain at right angles to the axis,
        // positive towards growing strain. For an axis direction of π/2 (s = 1, c = 0), y1 = -0.3,
        // an axis at y = -0.1 and y2 = 0.25 they are 0.2 and 0.55.
        v[XMASQUE_RC_DEPTH] = (na.y - y1) * s - (na.z - z1) * c;
        v[XMASQUE_RC_EFFECTIVE_DEPTH] = (y2 - y1) * s - (z2 - z1) * c;
        result = 1;
    }
    for (int i = 13; i <= 16; i++)
        v[i] = 0.0;
    return result;
}

int Fill_Xmasque_Point_Results(XmasqueSection *section, const XmasqueStrainPlane *plane, XmasqueSectionResult *out)
{
    if (!section || !plane || !out)
        return 0;
    // Runs on across the groups, so slot k belongs to the k-th point visited by walk_points.
    int k = 0;
    return walk_points(section, [&](const XmasqueGroup *g, double y, double z) {
        // Stopping makes walk_points answer 0; the slots filled so far keep their values.
        if (k >= XMASQUE_RC_POINTS)
            return false;
        const double e = plane_strain(*plane, y, z);
        // The start value stands when the law gives no stress.
        double sigma = 0.0;
        (void)Calc_Xmasque_Law_Stress(g->law, e, &sigma); // 0 for a law without a table
        out->v[XMASQUE_RC_STRESS + k] = sigma;
        out->v[XMASQUE_RC_STRAIN + k] = e;
        k++;
        return true;
    });
}

int Find_Xmasque_Extreme_Strain_Points(XmasqueSection *section, const XmasqueStrainPlane *plane,
                                       XmasqueSectionResult *out)
{
    if (!section || !plane || !out)
        return 0;
    double smallest = FAR, largest = -FAR;
    double p1[2] = {FAR, FAR}, p2[2] = {FAR, FAR};
    const int ok = walk_points(section, [&](const XmasqueGroup *g, double y, double z) {
        const double e = plane_strain(*plane, y, z);
        // Polygons and circles compete for the smallest strain, points and lines for the largest.
        // The comparisons are strict, so the first of several equal points is kept.
        if (g->kind == XMASQUE_GROUP_POLYGON || g->kind == XMASQUE_GROUP_CIRCLE) {
            if (e < smallest) {
                smallest = e;
                p1[0] = y;
                p1[1] = z;
            }
        } else if (e > largest) {
            largest = e;
            p2[0] = y;
            p2[1] = z;
        }
        return true;
    });
    if (!ok)
        return 0;
    double *v = out->v;
    // With strain 0 as the smallest or largest value none of the branches applies and the slots
    // stay as they were, which Calc_Xmasque_Resultant_Result recognises by its mark and answers
    // with 0.
    if (smallest < 0.0 && largest > 0.0) {
        v[13] = p1[0], v[14] = p1[1], v[15] = p2[0], v[16] = p2[1];
    } else if (largest < 0.0) {
        // Also reached without points or lines, because the largest strain then still has its
        // negative start value. The second point is set to the origin.
        v[13] = p1[0], v[14] = p1[1], v[15] = 0.0, v[16] = 0.0;
    } else if (smallest > 0.0) {
        v[13] = 0.0, v[14] = 0.0, v[15] = p2[0], v[16] = p2[1];
    }
    return 1;
}
