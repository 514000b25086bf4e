// Strain-analysis sections of the thin-walled model and its plastic capacities.
#include "kvixextr/dwqb/dwqbxmq.h"

#include <cmath>
#include <vector>

#include "host/consts.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbqry.h"
#include "kvixextr/dwqb/dwqbrbuf.h"
#include "kvixextr/dwqb/dwqbtree.h"
#include "kvixextr/stguete.h"
#include "kvixextr/xmasque/xmasque.h"
#include "kvixextr/xmasque/xmqult.h"
#include "kvixextr/xmasque/xmqupd.h"

namespace {

// Indices into plo_section and plo_valid of the model. The section number is the index plus 1.
enum { CAPACITY = 0, PLO = 1 };
// A plo_valid entry of 0 means not tried yet. FAILED is kept so that the same build is not
// repeated on each call.
enum { BUILT = 1, FAILED = -1 };

const double TO_METRES = 0.01;
const XmasqueIterCtl CAPACITY_CTL = {1e-6, 100};

// Material the PLO section was last asked for. plo_key_set tells a stored material from the zeroed
// start value.
DwqbPloMaterial plo_key;
int plo_key_set = 0;

void release_section(void *section)
{
    Free_Xmasque_Section(static_cast<XmasqueSection *>(section));
}

// A group of the part at hand with its area moments and its initial strain
// plane (ε0, κ_y, κ_z in the solver's units).
struct GroupFit {
    XmasqueGroup *group;
    double m[6]; // A, ∫y, ∫z, ∫y², ∫yz, ∫z² of the line's area
    double plane[3];
};

// State shared by the walk callbacks. Node and edge numbers run on through the whole section,
// while part holds the groups of one part at a time. A callback that fails sets ok to 0.
struct BuildRecord {
    XmasqueSection *section;
    XmasqueLawParams law;
    int next_node;
    int next_edge;
    std::vector<GroupFit> part;
    double sums[5]; // N, ∫ε y, ∫ε z of the initial strains, energy before and after
    int ok;
};

// ∫(e + a y + b z)(1, y, z) dA from the area moments.
void plane_moments(const double m[6], const double p[3], double out[3])
{
    out[0] = p[0] * m[0] + p[1] * m[1] + p[2] * m[2];
    out[1] = p[0] * m[1] + p[1] * m[3] + p[2] * m[4];
    out[2] = p[0] * m[2] + p[1] * m[4] + p[2] * m[5];
}

// The integral of the squared plane, p · M p: a constant 2 over an area of 3 gives 12.
double plane_energy(const double m[6], const double p[3])
{
    double r[3];
    plane_moments(m, p, r);
    return p[0] * r[0] + p[1] * r[1] + p[2] * r[2];
}

// Solves the symmetric 3 × 3 system of area moments; 0 when it is singular.
int solve_moments(const double m[6], const double rhs[3], double x[3])
{
    const double a = m[0], b = m[1], c = m[2], d = m[3], e = m[4], f = m[5];
    const double c00 = d * f - e * e, c01 = c * e - b * f, c02 = b * e - c * d;
    const double det = a * c00 + b * c01 + c * c02;
    // The determinant is judged against the size of its own products, so the test does not depend
    // on the units. Area lying on the line z = y through its centroid has b = c = 0 and d = e = f,
    // hence det = 0 and no solution.
    const double scale = std::fabs(a * d * f) + std::fabs(b * b * f) + std::fabs(c * c * d) + 1e-300;
    if (!std::isfinite(det) || std::fabs(det) <= 1e-12 * scale) return 0;
    const double c11 = a * f - c * c, c12 = b * c - a * e, c22 = a * d - b * b;
    x[0] = (c00 * rhs[0] + c01 * rhs[1] + c02 * rhs[2]) / det;
    x[1] = (c01 * rhs[0] + c11 * rhs[1] + c12 * rhs[2]) / det;
    x[2] = (c02 * rhs[0] + c12 * rhs[1] + c22 * rhs[2]) / det;
    return 1;
}

// Collects the outline points of a line (the segment walk's callback).
int collect_point(double y1, double z1, double y2, double z2, double, double, void *user)
{
    std::vector<double> *pts = static_cast<std::vector<double> *>(user);
    // Only the first call stores a start point; after that a segment is taken to begin where the
    // last one ended. End points that repeat the previous point are dropped, as they would make
    // edges of no length.
    if (pts->empty()) {
        pts->push_back(y1);
        pts->push_back(z1);
    }
    const size_t n = pts->size();
    if (std::fabs((*pts)[n - 2] - y2) > 1e-12 || std::fabs((*pts)[n - 1] - z2) > 1e-12) {
        pts->push_back(y2);
        pts->push_back(z2);
    }
    return 1;
}

// The polygon of the points (solver unit) as nodes and edges of the group,
// counter-clockwise so that it counts as material.
int add_polygon(BuildRecord *rec, XmasqueGroup *group, std::vector<double> &pts)
{
    size_t n = pts.size() / 2;
    // The outline may come back to its first point; the copy is dropped because the last edge
    // closes the polygon by itself.
    if (n >= 2 && std::fabs(pts[0] - pts[2 * n - 2]) <= 1e-12 && std::fabs(pts[1] - pts[2 * n - 1]) <= 1e-12) n--;
    if (n < 3) return 1; // nothing with an area
    double area2 = 0.0;
    for (size_t i = 0; i < n; i++) {
        const size_t j = (i + 1) % n;
        area2 += pts[2 * i] * pts[2 * j + 1] - pts[2 * j] * pts[2 * i + 1];
    }
    std::vector<XmasqueNode *> nodes;
    nodes.reserve(n);
    for (size_t k = 0; k < n; k++) {
        // area2 is twice the signed area, and a negative one means clockwise, so the points are
        // taken backwards. The square (0,0), (0,1), (1,1), (1,0) gives -2 and is reversed.
        const size_t i = area2 >= 0.0 ? k : n - 1 - k;
        XmasqueNode *node = Create_Xmasque_Node(rec->next_node++, TO_METRES * pts[2 * i], TO_METRES * pts[2 * i + 1]);
        if (!node) return 0;
        // A node the section did not accept is still owned here and must be freed. Once added it
        // belongs to the section, which build_section frees on failure. The edges below follow the
        // same rule.
        if (!Add_Xmasque_Node(rec->section, node)) {
            Free_Xmasque_Node(node);
            return 0;
        }
        nodes.push_back(node);
    }
    for (size_t k = 0; k < n; k++) {
        XmasqueEdge *edge = Create_Xmasque_Edge(rec->next_edge++, nodes[k], nodes[(k + 1) % n], 0.0);
        if (!edge) return 0;
        if (!Add_Xmasque_Edge(rec->section, edge)) {
            Free_Xmasque_Edge(edge);
            return 0;
        }
        if (!Add_Xmasque_Polygon_Edge(group, edge)) return 0;
    }
    return 1;
}

int on_part_begin(DwqbPartResult *, void *user)
{
    static_cast<BuildRecord *>(user)->part.clear();
    return 1;
}

// Gives the line its own law and group, both numbered with the line's id, which is how
// Find_DWQB_PLO_Section_Line finds the group later. They are added before the area test, so a line
// without area has a group too, though an empty one.
int on_line(DwqbLine *line, int kind, void *user)
{
    BuildRecord *rec = static_cast<BuildRecord *>(user);
    XmasqueLaw *law = Create_Xmasque_Law(line->id, XMASQUE_LAW_STEEL, "DWQB", &rec->law);
    if (!law) return rec->ok = 0;
    if (!Add_Xmasque_Law(rec->section, law)) {
        Free_Xmasque_Law(law);
        return rec->ok = 0;
    }
    XmasqueGroup *group = Create_Xmasque_Polygon_Group(line->id, law);
    if (!group) return rec->ok = 0;
    if (!Add_Xmasque_Group(rec->section, group)) {
        Free_Xmasque_Group(group);
        return rec->ok = 0;
    }
    if (kind == DWQB_KIND_LINE_NO_AREA || !line->result) return 1;
    std::vector<double> pts;
    for (const DwqbOutlineSegment &s : line->seg)
        if (Is_DWQB_Segment_Used(&s)) (void)Walk_DWQB_Outline_Segment(&s, 2 * s.n_arc, collect_point, &pts);
    if (!add_polygon(rec, group, pts)) return rec->ok = 0;

    // The plane that fits the line's warping ordinates best (least squares
    // over its area): ω ≈ ε0 + κ_y y + κ_z z.
    GroupFit fit = {group, {}, {}};
    const double *v = line->result->r.v;
    for (int k = 0; k < 6; k++) fit.m[k] = v[DWQB_RV_REGION + k];
    const double rhs[3] = {v[DWQB_RV_SECTORIAL], v[DWQB_RV_SECTORIAL + 1], v[DWQB_RV_SECTORIAL + 2]};
    // The right side holds the integrals of ω, ω y and ω z, as the normal equations of the fit
    // need. For a singular system the plane stays zero, but the group is still recorded so that
    // its area counts in the part's totals.
    if (solve_moments(fit.m, rhs, fit.plane)) {
        double r[3];
        plane_moments(fit.m, fit.plane, r);
        for (int k = 0; k < 3; k++) rec->sums[k] += r[k];
        rec->sums[3] += plane_energy(fit.m, fit.plane);
    }
    rec->part.push_back(fit);
    return 1;
}

// Removes the resultant N, M_y, M_z of the part's initial strains, keeps
// their energy and hands the planes to the groups.
int on_part_end(DwqbPartResult *, void *user)
{
    BuildRecord *rec = static_cast<BuildRecord *>(user);
    double m[6] = {}, res[3] = {}, before = 0.0;
    for (const GroupFit &g : rec->part) {
        double r[3];
        plane_moments(g.m, g.plane, r);
        for (int k = 0; k < 6; k++) m[k] += g.m[k];
        for (int k = 0; k < 3; k++) res[k] += r[k];
        before += plane_energy(g.m, g.plane);
    }
    double corr[3];
    // The plane that has the part's whole resultants over its whole area. Subtracting it from each
    // group makes N, M_y and M_z of the sum vanish. If the system is singular the planes stay as
    // they are.
    if (solve_moments(m, res, corr))
        for (GroupFit &g : rec->part)
            for (int k = 0; k < 3; k++) g.plane[k] -= corr[k];
    double after = 0.0;
    for (const GroupFit &g : rec->part) after += plane_energy(g.m, g.plane);
    rec->sums[4] += after;
    const double a = before, b = after;
    // Energy is quadratic in the strains, so 9 before and 4 after give a factor of 1.5. In a part
    // with a single line the correction removes the whole plane; the second condition then keeps
    // the rounding residue from being blown up.
    double scale = 1.0;
    if (std::fabs(a - b) > (std::fabs(a) + std::fabs(b)) * 1e-8 && std::fabs(b) > std::fabs(a) * 1e-8)
        scale = std::sqrt(std::fabs(a / b));
    for (const GroupFit &g : rec->part) {
        // From cm to m: the constant term has the dimension of ω, a length squared, and takes
        // 0.01² = 0.0001; the two slopes are lengths and take 0.01.
        const XmasquePrestrain p = {g.plane[0] * scale * 0.0001, g.plane[1] * scale * 0.01,
                                    g.plane[2] * scale * 0.01, XMASQUE_PRESTRAIN_ACTIVE};
        if (p.eps0 != 0.0 || p.ky != 0.0 || p.kz != 0.0)
            if (!Set_Xmasque_Group_Prestrain(g.group, &p)) return rec->ok = 0;
    }
    rec->part.clear();
    return 1;
}

// Builds the section of the current model with the law; none on failure.
XmasqueSection *build_section(int number, const XmasqueLawParams *law)
{
    if (!Get_DWQB_Result_Root()) return nullptr;
    const int mode = Get_Xmasque_Mode();
    Set_Xmasque_Mode(mode | XMASQUE_MODE_INITIAL_STRAINS);
    BuildRecord rec = {};
    rec.section = Create_Xmasque_Section(number, 0);
    rec.law = *law;
    rec.next_node = rec.next_edge = 1;
    rec.ok = rec.section != nullptr;
    if (rec.ok) {
        DwqbPartWalker w = {};
        w.on_part_begin = on_part_begin;
        w.on_line = on_line;
        w.on_part_end = on_part_end;
        w.user_section = w.user_part = w.user_line = w.user_shear = &rec;
        // The order counts: rec.ok is read after the walk has run its callbacks, and the update
        // runs only for a complete section with at least one group.
        rec.ok = Walk_DWQB_Parts(&w) && rec.ok && Get_Xmasque_Group_Count(rec.section) > 0 &&
                 Update_Xmasque_Section(rec.section, 0);
    }
    Set_Xmasque_Mode(mode);
    if (!rec.ok) {
        Free_Xmasque_Section(rec.section);
        return nullptr;
    }
    return rec.section;
}

// Keeps a built section (or the failure) in the model.
XmasqueSection *keep_section(int which, XmasqueSection *s)
{
    DWQB_Release_PLO_Section = release_section;
    DWQB_Model.plo_section[which] = s;
    DWQB_Model.plo_valid[which] = s ? BUILT : FAILED;
    return s;
}

void drop_section(int which)
{
    if (DWQB_Model.plo_section[which]) release_section(DWQB_Model.plo_section[which]);
    DWQB_Model.plo_section[which] = nullptr;
    DWQB_Model.plo_valid[which] = 0;
}

// The law of the capacity section: grade 5 at the largest wall thickness of
// the model (the solver's cm taken to mm for the grade table), f_y/1.1,
// nearly rigid-plastic up to 150 ‰. 0 when there is no such law.
int capacity_law(XmasqueLawParams *out)
{
    double t = 0.0;
    for (const DwqbLine *l = DWQB_Model.line_head; l; l = l->next) t = std::fmax(t, std::fmax(l->t_a, l->t_b));
    const StgueteGrade *g = Get_Stguete_Row(5);
    if (!g) return 0;
    // The largest thickness goes to the table in mm: t = 1.2 cm is looked up as 12.
    const double f_yd = Get_Stguete_Fy(5, 10.0 * t) * 0.9090909090909091;
    return Calc_Xmasque_Bilinear_Law_Params(g->E, f_yd, 150.0, f_yd * 0.006666666666666667, out);
}

// One ultimate state of the capacity section about the working y axis.
int evaluate(XmasqueSection *s, double sign, double sigma, DwqbCapacityResult *r)
{
    // A unit moment about y; the search raises it by a load factor until the ultimate state is
    // reached.
    const XmasqueForces f = {{0.0, sign, 0.0, 0.0}};
    XmasqueStrainResult res = {};
    if (!Calc_Xmasque_Ultimate_State(s, &f, 1.0, &CAPACITY_CTL, &res, 0)) return 0;
    // Written as a negated comparison so that a load factor that is not a number is refused too.
    if (res.status != 0 || !(res.load_factor > 0.0)) return 0;
    XmasqueNeutralAxis na = {};
    (void)Calc_Xmasque_Neutral_Axis(s, &res.plane, &na); // finite: the search accepted the plane
    // Back to the solver's cm: a moment of 0.0235 over a stress of 235 is 0.0001 m³, or 100 cm³.
    // The bimoment over the stress is in m⁴ and takes 1e8.
    r->W = res.forces.v[XMASQUE_F_MY] / sigma * 1e6;
    r->na_y = na.y * 100.0;
    r->na_z = na.z * 100.0;
    r->na_angle = na.direction;
    r->W_cross = res.forces.v[XMASQUE_F_MZ] / sigma * 1e6;
    r->B_ratio = res.forces.v[XMASQUE_F_B] / sigma * 1e8;
    r->eps0 = res.plane.v[XMASQUE_POLAR_EPS0];
    r->kappa = res.plane.v[XMASQUE_POLAR_KAPPA];
    return 1;
}

void clear_block(DwqbCapacityResult *out)
{
    for (int i = 0; i < DWQB_CAPACITY_RESULTS; i++) {
        out[i] = DwqbCapacityResult{};
        // W = -1 marks an entry without a result, so entries that are not reached stay
        // recognisable.
        out[i].W = -1.0;
    }
}

} // namespace

// Fills eight entries, four axis directions for a positive and then a negative moment. A direction
// that fails does not stop the others: the return value is 0, but entries that succeeded keep
// their values.
int Calc_DWQB_Plastic_Capacities(DwqbCapacityResult out[DWQB_CAPACITY_RESULTS])
{
    if (!out) return 0;
    clear_block(out);
    if (!Is_DWQB_Outline_Mode() || DWQB_Model.plo_valid[CAPACITY] == FAILED) return 0;
    XmasqueLawParams law = {};
    XmasqueSection *s = static_cast<XmasqueSection *>(DWQB_Model.plo_section[CAPACITY]);
    if (!s) {
        s = capacity_law(&law) ? build_section(CAPACITY + 1, &law) : nullptr;
        if (!keep_section(CAPACITY, s)) return 0;
    } else {
        // The section was built by an earlier call. Its lines share the same law parameters, so
        // the first law is enough to recover them.
        law = Get_Xmasque_Law(s, 0)->params;
    }
    const double *p = law.v;
    // Stress at the ultimate strain: the yield stress plus the hardening from the yield strain up
    // to there. The capacities are divided by it.
    const double sigma = p[XMASQUE_P_BETA_Z] + (p[XMASQUE_P_EPS_U] - p[XMASQUE_P_EPS_Z]) * p[XMASQUE_P_STEIGUNG];
    if (!(sigma > 0.0)) return 0;
    const double *pv = Get_DWQB_Section_Part_Values()->v;
    const double ys = pv[DWQB_PV_YC], zs = pv[DWQB_PV_ZC], alpha = pv[DWQB_PV_ALPHA];
    const double angles[4] = {0.0, HALF_PI, alpha, alpha + HALF_PI};
    // The section stays in the model between calls, so its axes must be put back after the turns
    // below.
    const XmasqueAxes saved = s->axes;
    int ok = 1;
    for (int d = 0; d < 4; d++) {
        // The update has to follow the change of axes before an ultimate state is computed. On
        // failure both entries of this direction keep W = -1.
        if (!Set_Xmasque_Section_Axes(s, TO_METRES * ys, TO_METRES * zs, angles[d], 0) ||
            !Update_Xmasque_Section(s, 0)) {
            ok = 0;
            continue;
        }
        for (int k = 0; k < 2; k++) {
            // Index 0 to 3 is the positive moment, 4 to 7 the negative one: d = 2 and k = 1 give
            // out[6], the negative moment about the axis at alpha.
            DwqbCapacityResult *r = &out[d + 4 * k];
            r->sigma_ref = sigma;
            r->y_ref = ys;
            r->z_ref = zs;
            if (!evaluate(s, k == 0 ? 1.0 : -1.0, sigma, r)) {
                r->W = -1.0;
                ok = 0;
            }
        }
    }
    (void)Set_Xmasque_Section_Axes_From_Record(s, &saved, 0); // finite: they were the section's
    (void)Update_Xmasque_Section(s, 0);                        // the tables stood before
    return ok;
}

// Returns the section for a material, building it at the first request. The model keeps ownership,
// so a pointer returned earlier is dead once another material is asked for.
XmasqueSection *Make_DWQB_PLO_Section(const DwqbPloMaterial *m)
{
    if (!m || !Is_DWQB_Outline_Mode()) return nullptr;
    const bool same = plo_key_set && std::fabs(m->f_y - plo_key.f_y) <= 1e-8 && std::fabs(m->E - plo_key.E) <= 1e-8 &&
                      m->eps_u == plo_key.eps_u && m->hardening == plo_key.hardening && m->option == plo_key.option;
    if (!same) {
        // A changed material also clears a stored failure, which lets the new one be tried.
        drop_section(PLO);
        plo_key = *m;
        plo_key_set = 1;
    }
    if (DWQB_Model.plo_valid[PLO] == BUILT) return static_cast<XmasqueSection *>(DWQB_Model.plo_section[PLO]);
    if (DWQB_Model.plo_valid[PLO] == FAILED) return nullptr;
    // Strength and modulus go into the law ten times larger: an E of 21000 is passed on as 210000.
    const double E = 10.0 * m->E, f = 10.0 * m->f_y;
    // Without a positive ultimate strain, 150 is used, the same as in capacity_law.
    const double eu = m->eps_u > 0.0 ? m->eps_u : 150.0;
    XmasqueLawParams law = {};
    XmasqueSection *s = nullptr;
    if (std::isfinite(m->option) && Calc_Xmasque_Bilinear_Law_Params(E, f, eu, m->hardening * (f * 1000.0 / eu), &law))
        s = build_section(PLO + 1, &law);
    if (s) {
        // The options are read before they are changed, so the other flags survive. An option of 0
        // or less is stored as well, but clears the residual flag.
        XmasqueLawOptions o = {};
        (void)Get_Xmasque_Law_Options(s, &o); // the section exists
        o.value = m->option;
        if (m->option > 0.0)
            o.flags |= XMASQUE_LO_RESIDUAL;
        else
            o.flags &= ~XMASQUE_LO_RESIDUAL;
        (void)Set_Xmasque_Law_Options(s, &o); // finite: checked above
    }
    return keep_section(PLO, s);
}

// Never builds: null until Make_DWQB_PLO_Section has succeeded for the current model.
XmasqueSection *Get_DWQB_PLO_Section(void)
{
    if (!Is_DWQB_Outline_Mode() || DWQB_Model.plo_valid[PLO] != BUILT) return nullptr;
    return static_cast<XmasqueSection *>(DWQB_Model.plo_section[PLO]);
}

XmasqueGroup *Find_DWQB_PLO_Section_Line(XmasqueSection *section, int line_id)
{
    return section ? Find_Xmasque_Group(section, line_id) : nullptr;
}

// Forgets the material but leaves the model's section alone; the next Make_DWQB_PLO_Section then
// finds no matching key, drops that section and builds anew.
void Reset_DWQB_PLO_State(void)
{
    plo_key = DwqbPloMaterial{};
    plo_key_set = 0;
}
