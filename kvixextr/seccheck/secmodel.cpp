// Section models of profiles: the model record, its outline from the
// thin-walled solver, and the models of the profile-database letters.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "kvixextr/seccheck/secmodel.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "host/consts.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbqry.h"
#include "kvixextr/dwqb/dwqbres.h"
#include "kvixextr/profil/profildb.h"

// Nodes and lines each live in one block, reached through a table of pointers. Free_Profil_Model
// releases the blocks through entry 0, so the tables must not be reordered. Everything starts
// zeroed: degrees 0, no outlines. The caller owns the result; negative counts or lack of memory
// give null.
ProfilModel *Create_Profil_Model(int node_count, int line_count)
{
    if (node_count < 0 || line_count < 0)
        return nullptr;
    ProfilModel *m = new (std::nothrow) ProfilModel{};
    if (!m)
        return nullptr;
    m->node_count = node_count;
    m->line_count = line_count;
    ProfilModelNode *node_block = node_count ? new (std::nothrow) ProfilModelNode[node_count]{} : nullptr;
    ProfilModelLine *line_block = line_count ? new (std::nothrow) ProfilModelLine[line_count]{} : nullptr;
    // With a count of zero the table still gets one slot, which stays null.
    m->nodes = new (std::nothrow) ProfilModelNode *[node_count ? node_count : 1] {};
    m->lines = new (std::nothrow) ProfilModelLine *[line_count ? line_count : 1] {};
    // Deleting a null pointer does nothing, so one path cleans up whichever allocations succeeded.
    if ((node_count && !node_block) || (line_count && !line_block) || !m->nodes || !m->lines) {
        delete[] node_block;
        delete[] line_block;
        delete[] m->nodes;
        delete[] m->lines;
        delete m;
        return nullptr;
    }
    for (int i = 0; i < node_count; i++)
        m->nodes[i] = &node_block[i];
    for (int i = 0; i < line_count; i++)
        m->lines[i] = &line_block[i];
    return m;
}

// Refuses a bad index or a non-finite coordinate with 0 and leaves the node as it was. The degree
// is untouched, so a node may be moved after its lines are set.
int Set_Profil_Model_Node(ProfilModel *model, int index, double y, double z)
{
    if (!model || index < 0 || index >= model->node_count || !std::isfinite(y) || !std::isfinite(z))
        return 0;
    model->nodes[index]->y = y;
    model->nodes[index]->z = z;
    return 1;
}

// Each accepted call raises the degree of both end nodes, and setting the same line twice counts
// it twice. The degree matters later: nodes of degree 0 are not loaded into the solver, and a
// degree above 1 marks a joint. Angles are in degrees.
int Set_Profil_Model_Line(ProfilModel *model, int index, int node_a, int node_b, double arc, double t_a, double t_b,
                          double angle_a, double angle_b, double face1_a, double face1_b, double face2_a,
                          double face2_b)
{
    if (!model || index < 0 || index >= model->line_count || node_a < 0 || node_a >= model->node_count ||
        node_b < 0 || node_b >= model->node_count)
        return 0;
    // Everything is checked before the first write, so a refused call changes neither the line nor
    // a degree. The sign of a thickness or radius is not checked.
    const double v[] = {arc, t_a, t_b, angle_a, angle_b, face1_a, face1_b, face2_a, face2_b};
    for (double x : v)
        if (!std::isfinite(x))
            return 0;
    ProfilModelLine *l = model->lines[index];
    l->node_a = node_a;
    l->node_b = node_b;
    l->arc = arc;
    l->t_a = t_a;
    l->t_b = t_b;
    l->angle_a = angle_a;
    l->angle_b = angle_b;
    l->face1_a = face1_a;
    l->face1_b = face1_b;
    l->face2_a = face2_a;
    l->face2_b = face2_b;
    model->nodes[node_a]->degree++;
    model->nodes[node_b]->degree++;
    return 1;
}

// Clearing the pointers and the count lets this run again on the same line, as happens when an
// outline is recalculated and the model is freed later.
static void free_outline(ProfilModelLine *l)
{
    delete[] l->outline_y;
    delete[] l->outline_z;
    l->outline_y = nullptr;
    l->outline_z = nullptr;
    l->outline_count = 0;
}

void Free_Profil_Model(ProfilModel *model)
{
    if (!model)
        return;
    // The outlines hang on the line records, so they go before the block that holds those records.
    for (int i = 0; i < model->line_count; i++)
        free_outline(model->lines[i]);
    if (model->line_count)
        delete[] model->lines[0];
    if (model->node_count)
        delete[] model->nodes[0];
    delete[] model->lines;
    delete[] model->nodes;
    delete model;
}

// Replaces the solver's current model by this one and calculates it. Nodes and lines keep their
// model indices as solver ids, which line_outline relies on to find the outline of a line.
int Load_Profil_Model_Into_Solver(const ProfilModel *model)
{
    Free_DWQB_Model();
    for (int i = 0; i < model->node_count; i++) {
        const ProfilModelNode *n = model->nodes[i];
        // Nodes without a line are skipped, so the solver's node ids can have gaps.
        if (n->degree > 0 && !Add_DWQB_Node(i, n->y, n->z))
            return DWQB_ERR_NO_MEMORY;
    }
    for (int i = 0; i < model->line_count; i++) {
        const ProfilModelLine *l = model->lines[i];
        DwqbLineGeometry g = {};
        g.t_a = l->t_a;
        g.t_b = l->t_b;
        g.rise = l->arc;
        g.beta_a = l->angle_a * DEG_TO_RAD;
        g.beta_b = l->angle_b * DEG_TO_RAD;
        // The solver's order goes by line end: both faces at a, then both faces at b. The
        // arguments of Set_Profil_Model_Line go by face instead.
        g.radius[0] = l->face1_a;
        g.radius[1] = l->face2_a;
        g.radius[2] = l->face1_b;
        g.radius[3] = l->face2_b;
        Add_DWQB_Line(i, 0, l->node_a, l->node_b, &g);
    }
    // The outlines exist only in outline mode; the mode is switched on for
    // this calculation and left as the caller had it.
    const int kept_mode = DWQB_Force_Outline;
    DWQB_Force_Outline = 1;
    const int rc = Update_DWQB_Results();
    DWQB_Force_Outline = kept_mode;
    // A singular cell system or discontinuous warping ordinates spoil
    // values, not the outlines.
    return (rc == DWQB_ERR_CELL_SYSTEM || rc == DWQB_ERR_WARPING) ? 0 : rc;
}

// A segment takes part in the outline: it exists and is not left out.
static bool segment_used(const DwqbOutlineSegment &s)
{
    return (s.type & DWQB_SEG_USED) && !(s.type & DWQB_SEG_UNSET);
}

// Points that a segment gives: its start, or its subdivision points.
static int segment_point_count(const DwqbOutlineSegment &s, int position)
{
    if (!segment_used(s))
        return 0;
    if ((s.type & DWQB_SEG_ARC) && s.n_arc > 1)
        return (position == 2 || position == 7) ? 2 * s.n_arc : s.n_arc;
    return 1;
}

// The closed outline polygon of one solver line; the count, 0 when there is none.
static int line_outline(int id, ProfilModelLine *l)
{
    const DwqbOutlineSegment *seg = Get_DWQB_Line_Outline(id);
    if (!seg)
        return 0;
    int n = 0;
    for (int k = 0; k < 10; k++)
        n += segment_point_count(seg[k], k);
    if (n == 0)
        return 0;
    l->outline_y = new (std::nothrow) double[n];
    l->outline_z = new (std::nothrow) double[n];
    if (!l->outline_y || !l->outline_z) {
        free_outline(l);
        return 0;
    }
    int p = 0;
    for (int k = 0; k < 10; k++) {
        const int m = segment_point_count(seg[k], k);
        for (int j = 0; j < m; j++) {
            // xi runs over the segment from -1 towards +1. The end +1 is left out because the
            // following segment supplies that corner. Example: m = 4 gives -1, -0.5, 0 and 0.5; a
            // single point is the start, -1.
            const double xi = m == 1 ? -1.0 : -1.0 + 2.0 * j / m;
            Calc_DWQB_Outline_Segment_Point(xi, &seg[k], &l->outline_y[p], &l->outline_z[p]);
            p++;
        }
    }
    return n;
}

// Returns the line count even when the solver fails. A failure shows in outline counts of 0 and
// limits of 0, so a caller must look at those rather than at the return value.
int Calc_Profil_Model_Outline(ProfilModel *model)
{
    if (!model)
        return 0;
    model->y_min = model->y_max = model->z_min = model->z_max = 0.0;
    // Old outlines are released first, because line_outline overwrites the pointers without
    // freeing them.
    for (int i = 0; i < model->line_count; i++)
        free_outline(model->lines[i]);
    if (Load_Profil_Model_Into_Solver(model) != 0)
        return model->line_count;
    bool first = true;
    for (int i = 0; i < model->line_count; i++) {
        ProfilModelLine *l = model->lines[i];
        l->outline_count = line_outline(i, l);
        for (int k = 0; k < l->outline_count; k++) {
            const double y = l->outline_y[k], z = l->outline_z[k];
            // The first point sets all four limits. Without the flag the initial 0 would stick: a
            // section reaching from y = 5 to 10 would get y_min = 0.
            if (first || y < model->y_min) model->y_min = y;
            if (first || y > model->y_max) model->y_max = y;
            if (first || z < model->z_min) model->z_min = z;
            if (first || z > model->z_max) model->z_max = z;
            first = false;
        }
    }
    return model->line_count;
}

// --- ellipse fit ---------------------------------------------------------

static double ellipse_condition(double a, double b, double c, double *z_out)
{
    const double z = (a / b) * std::sqrt(b * b - c * c);
    const double dy = b - c, dz = a - z;
    // (rise² + half chord²) / (2 rise) is the arc's radius; less the rise it is the distance from
    // chord to centre.
    const double x_dist = (dy * dy + z * z) / (2.0 * dy) - dy;
    const double y_dist = (dz * dz + c * c) / (2.0 * dz) - dz;
    *z_out = z;
    return x_dist * y_dist - c * z;
}

// Looks for the junction point by the secant method and gives its distances c and z_p from the
// centre and the rises s_y and s_z of the two arcs. On failure it returns 0 with all four results
// 0. Example: for a circle (a = b) the condition holds at any c, so the loop is skipped and the
// start value c = 0.7 b is the result.
int Fit_Ellipse_Arcs(double a, double b, double *c_out, double *z_p, double *s_y, double *s_z)
{
    *c_out = *z_p = *s_y = *s_z = 0.0;
    if (!(a > 0.0) || !(b > 0.0) || !std::isfinite(a) || !std::isfinite(b))
        return 0;
    double c1 = 0.8 * b, z1 = 0.0;
    double f1 = ellipse_condition(a, b, c1, &z1);
    double c = 0.7 * b, z = 0.0;
    double f = ellipse_condition(a, b, c, &z);
    double c2 = c, f2 = f;
    int trials = 2;
    // The two stored values equal (to rounding: f is of the order a b), or
    // not comparable: settled.
    const double same = 1e-13 * a * b;
    while (std::fabs(f1 - f2) > same) {
        if (++trials > ELLIPSE_FIT_MAX_TRIALS)
            return 0;
        // Zero of the straight line through the two stored points. The loop condition keeps the
        // divisor away from zero.
        c = (c2 * f1 - c1 * f2) / (f1 - f2);
        if (!(c > 0.0 && c < b))
            return 0; // the secant left the quadrant
        f = ellipse_condition(a, b, c, &z);
        // The new point replaces the stored one whose value differs more from its own, keeping the
        // closer pair for the next step.
        if (std::fabs(f1 - f) >= std::fabs(f2 - f)) {
            c1 = c;
            f1 = f;
        } else {
            c2 = c;
            f2 = f;
        }
    }
    // Settled on a flat stretch away from the root: no fit.
    if (!std::isfinite(c) || !std::isfinite(z) || !(std::fabs(f) <= 1e-9 * a * b))
        return 0;
    *c_out = c;
    *z_p = z;
    *s_y = b - c;
    *s_z = a - z;
    return 1;
}

// --- models of the database letters ---------------------------------------

namespace {

// Mid-line depth below the flange's outer face and thickness, each at the tip and at the web, and
// the inclination of the mid-line.
struct Flange {
    double z_tip, z_root, t_tip, t_root, phi_deg;
};

// A flange of length len from the tip to the web mid-line whose mean
// thickness lies at the fraction g of len from the tip; slope in percent.
Flange tapered_flange(double t_f, double slope, double len, double g)
{
    Flange f = {t_f / 2, t_f / 2, t_f, t_f, 0.0};
    if (slope > 0.0) {
        const double phi = 0.5 * std::atan(slope / 100.0);
        f.z_tip = t_f / 2 - g * len * std::tan(phi);
        f.z_root = t_f / 2 + (1.0 - g) * len * std::tan(phi);
        // The thickness is measured along the normal of the inclined mid-line; half of it, z /
        // cos(phi), just reaches the outer face.
        f.t_tip = 2.0 * f.z_tip / std::cos(phi);
        f.t_root = 2.0 * f.z_root / std::cos(phi);
        f.phi_deg = phi * RAD_TO_DEG;
    }
    return f;
}

// Collects the results of the setters: one refused call turns ok to 0 for good, while later calls
// still run. Build_ProfilData_Model tests it once at the end. The model must be assigned to m
// before the first node or line.
struct ModelFiller {
    ProfilModel *m;
    int ok = 1;
    void node(int i, double y, double z) { ok &= Set_Profil_Model_Node(m, i, y, z); }
    // Line with arc, thicknesses, angles, face 1 radii, face 2 radii.
    void line(int i, int a, int b, double t_a, double t_b, double ang_a = 0, double ang_b = 0, double f1a = 0,
              double f1b = 0, double f2a = 0, double f2b = 0, double arc = 0)
    {
        // The arc comes last here, so straight lines can omit it.
        ok &= Set_Profil_Model_Line(m, i, a, b, arc, t_a, t_b, ang_a, ang_b, f1a, f1b, f2a, f2b);
    }
};

// A value that is not a number fails the comparison and also becomes 0.
double max0(double v)
{
    return v > 0.0 ? v : 0.0;
}

} // namespace

// Builds the mid-line model by the record's letter, with y from 0 to b and z from 0 at the top
// edge down to h. The caller frees it with Free_Profil_Model. Null results from a missing record,
// a letter without model, a failed ellipse fit, lack of memory or a non-finite value.
ProfilModel *Build_ProfilData_Model(const ProfilDataRecord *rec)
{
    if (!rec)
        return nullptr;
    const float *v = rec->values;
    const double h = v[PDV_H], b = v[PDV_B], t_w = v[PDV_TW], t_f = v[PDV_TF];
    const double r = max0(v[PDV_R]), r2 = max0(v[PDV_R2]), r3 = max0(v[PDV_R3]);
    const double slope = v[PDV_FLANGE_SLOPE], taper = v[PDV_WEB_TAPER];
    ProfilModel *m = nullptr;
    ModelFiller f{nullptr};
    switch (rec->letter) {
    case 'D': {
        const Flange fl = tapered_flange(t_f, slope, b / 2, 0.5);
        if (!(m = Create_Profil_Model(6, 5))) return nullptr;
        f.m = m;
        f.node(0, b, fl.z_tip);
        f.node(1, b / 2, fl.z_root);
        f.node(2, 0, fl.z_tip);
        f.node(3, b, h - fl.z_tip);
        f.node(4, b / 2, h - fl.z_root);
        f.node(5, 0, h - fl.z_tip);
        // Both halves of a flange run from tip to web, hence in opposite directions: the inner
        // side is face 2 on one and face 1 on the other, and the angle changes sign. Radius r2
        // sits at the tip, r at the web. The lower flange mirrors this.
        f.line(0, 0, 1, fl.t_tip, fl.t_root, fl.phi_deg, 0, 0, 0, r2, r);
        f.line(1, 2, 1, fl.t_tip, fl.t_root, -fl.phi_deg, 0, r2, r);
        f.line(2, 1, 4, t_w, t_w, 0, 0, r, r, r, r);
        f.line(3, 3, 4, fl.t_tip, fl.t_root, -fl.phi_deg, 0, r2, r);
        f.line(4, 5, 4, fl.t_tip, fl.t_root, fl.phi_deg, 0, 0, 0, r2, r);
        break;
    }
    case 'E': {
        // Half axes of the mid-line ellipse, a vertical and c_b horizontal.
        const double t = t_f, a = (h - t) / 2, c_b = (b - t) / 2;
        double c, z_p, s_y, s_z;
        // The fit comes before the allocation, so a failed fit leaves nothing to free.
        if (!Fit_Ellipse_Arcs(a, c_b, &c, &z_p, &s_y, &s_z) || !(m = Create_Profil_Model(4, 4)))
            return nullptr;
        f.m = m;
        f.node(0, b / 2 + c, h / 2 + z_p);
        f.node(1, b / 2 - c, h / 2 + z_p);
        f.node(2, b / 2 - c, h / 2 - z_p);
        f.node(3, b / 2 + c, h / 2 - z_p);
        f.line(0, 0, 1, t, t, 0, 0, 0, 0, 0, 0, -s_z);
        f.line(1, 1, 2, t, t, 0, 0, 0, 0, 0, 0, -s_y);
        f.line(2, 2, 3, t, t, 0, 0, 0, 0, 0, 0, -s_z);
        f.line(3, 3, 0, t, t, 0, 0, 0, 0, 0, 0, -s_y);
        break;
    }
    case 'F':
        if (!(m = Create_Profil_Model(2, 1))) return nullptr;
        f.m = m;
        f.node(0, 0, h / 2);
        f.node(1, b, h / 2);
        // The flat is a single horizontal line at mid-height whose thickness is the full height h.
        f.line(0, 0, 1, h, h);
        break;
    case 'K': {
        const double d = h, t = t_w;
        if (!(m = Create_Profil_Model(2, 2))) return nullptr;
        f.m = m;
        f.node(0, d - t / 2, d / 2);
        f.node(1, t / 2, d / 2);
        // Two half circles between the same two nodes: the rise equals half the chord. Example: d
        // = 100, t = 10 puts the nodes at y = 95 and 5, a chord of 90 with a rise of 45.
        f.line(0, 0, 1, t, t, 0, 0, 0, 0, 0, 0, -(d - t) / 2);
        f.line(1, 1, 0, t, t, 0, 0, 0, 0, 0, 0, -(d - t) / 2);
        break;
    }
    case 'L': {
        const double t = t_w;
        // Only series 60 has rounded outer faces, r3 at the corner and r2 at the leg ends; for
        // other series they stay sharp.
        const double heel = rec->series == 60 ? r3 : 0.0, toe = rec->series == 60 ? r2 : 0.0;
        if (!(m = Create_Profil_Model(3, 2))) return nullptr;
        f.m = m;
        f.node(0, b - t / 2, 0);
        f.node(1, b - t / 2, h - t / 2);
        f.node(2, 0, h - t / 2);
        f.line(0, 0, 1, t, t, 0, 0, r2, r, toe, heel);
        f.line(1, 1, 2, t, t, 0, 0, r, r2, heel, toe);
        break;
    }
    case 'R': {
        const double t = t_w;
        if (!(m = Create_Profil_Model(4, 4))) return nullptr;
        f.m = m;
        f.node(0, b - t / 2, t / 2);
        f.node(1, t / 2, t / 2);
        f.node(2, b - t / 2, h - t / 2);
        f.node(3, t / 2, h - t / 2);
        // Two chains lead from node 1 to node 2, one over node 0 and one over node 3. They pass
        // round the tube in opposite senses, so the faces swap between them: r2 is the inner and r
        // the outer corner radius on all four sides.
        f.line(0, 1, 0, t, t, 0, 0, r2, r2, r, r);
        f.line(1, 0, 2, t, t, 0, 0, r2, r2, r, r);
        f.line(2, 1, 3, t, t, 0, 0, r, r, r2, r2);
        f.line(3, 3, 2, t, t, 0, 0, r, r, r2, r2);
        break;
    }
    case 'T': {
        const Flange fl = tapered_flange(t_f, slope, b / 2, 0.5);
        // The web thickness changes by dt either way about t_w. Example: h = 100, z_root = 6,
        // taper 2 gives dt = 1.88, so t_w = 10 becomes 11.88 at the flange and 8.12 at the free
        // end.
        const double dt = taper > 0.0 ? (h - fl.z_root) * 0.01 * taper : 0.0;
        if (!(m = Create_Profil_Model(4, 3))) return nullptr;
        f.m = m;
        f.node(0, b, fl.z_tip);
        f.node(1, b / 2, fl.z_root);
        f.node(2, 0, fl.z_tip);
        f.node(3, b / 2, h);
        f.line(0, 0, 1, fl.t_tip, fl.t_root, fl.phi_deg, 0, 0, 0, r2, r);
        f.line(1, 2, 1, fl.t_tip, fl.t_root, -fl.phi_deg, 0, r2, r);
        f.line(2, 1, 3, t_w + dt, t_w - dt, 0, 0, r, r3, r, r3);
        break;
    }
    case 'U': {
        const double len = b - t_w / 2;
        // Decides where the flange has its nominal thickness t_f: at half the length up to the
        // web's mid-line, or at half the full width b. Example: b = 100, t_w = 10 gives len = 95
        // and g = 0.5 in the first case, 50 / 95 = 0.526 in the second.
        const bool half = rec->series == 16 || ((rec->series == 15 || rec->series == 54) && h > 300.0);
        const double mean_at = half ? len / 2 : b / 2;
        const double g = len == 0.0 ? 0.5 : mean_at / len;
        const Flange fl = tapered_flange(t_f, slope, len, g);
        if (!(m = Create_Profil_Model(4, 3))) return nullptr;
        f.m = m;
        f.node(0, 0, fl.z_tip);
        f.node(1, len, fl.z_root);
        f.node(2, len, h - fl.z_root);
        f.node(3, 0, h - fl.z_tip);
        f.line(0, 0, 1, fl.t_tip, fl.t_root, -fl.phi_deg, 0, r2, r);
        f.line(1, 1, 2, t_w, t_w, 0, 0, r, r);
        f.line(2, 2, 3, fl.t_root, fl.t_tip, 0, fl.phi_deg, r, r2);
        break;
    }
    case 'Z':
        if (!(m = Create_Profil_Model(4, 3))) return nullptr;
        f.m = m;
        f.node(0, b, t_f / 2);
        f.node(1, b / 2, t_f / 2);
        f.node(2, b / 2, h - t_f / 2);
        f.node(3, 0, h - t_f / 2);
        f.line(0, 0, 1, t_f, t_f, 0, 0, 0, 0, r2, r);
        // The flanges leave the web to opposite sides, so the root radius lies on face 2 at the
        // upper end and on face 1 at the lower end.
        f.line(1, 1, 2, t_w, t_w, 0, 0, 0, r, r, 0);
        f.line(2, 2, 3, t_f, t_f, 0, 0, r, r2);
        break;
    default:
        return nullptr;
    }
    if (!f.ok) {
        // A value of the record that is not a finite number.
        Free_Profil_Model(m);
        return nullptr;
    }
    return m;
}

// --- helpers of the drawings ----------------------------------------------

static bool at_joint_node(const ProfilModel *model, int node, double y, double z)
{
    const ProfilModelNode *n = model->nodes[node];
    return n->degree > 1 && n->y == y && n->z == z;
}

// Edge k runs from outline point k to the next one, the last edge closing back to point 0. It
// counts as a joint edge when either end lies on one of the line's own end nodes and another line
// end meets there.
int Is_Profil_Model_Joint_Edge(const ProfilModel *model, const ProfilModelLine *line, int k)
{
    const int n = line->outline_count;
    if (n < 1 || k < 0 || k >= n)
        return 0;
    const int k2 = (k + 1) % n;
    const double ends[2][2] = {{line->outline_y[k], line->outline_z[k]}, {line->outline_y[k2], line->outline_z[k2]}};
    for (const auto &p : ends)
        if (at_joint_node(model, line->node_a, p[0], p[1]) || at_joint_node(model, line->node_b, p[0], p[1]))
            return 1;
    return 0;
}

// Points about the centre at the origin in steps of 6 degrees, starting at (r, 0); k = 15 gives
// (0, r). The start is not repeated at the end.
void Calc_Round_Bar_Points(double r, double y[ROUND_BAR_POINTS], double z[ROUND_BAR_POINTS])
{
    for (int k = 0; k < ROUND_BAR_POINTS; k++) {
        y[k] = r * std::cos(6.0 * k * DEG_TO_RAD);
        z[k] = r * std::sin(6.0 * k * DEG_TO_RAD);
    }
}

// The smaller of the two ratios keeps both directions inside the box. Example: a box of 200 by 100
// and a section of 50 by 50 give 4 and 2, so the scale is 2. A width or height that is not
// positive and finite gives 0, meaning there is nothing to scale.
double Calc_Profil_Fit_Scale(double x0, double y0, double x1, double y1, double width, double height)
{
    if (!(width > 0.0) || !(height > 0.0) || !std::isfinite(width) || !std::isfinite(height))
        return 0.0;
    const double sx = (x1 - x0) / width, sy = (y1 - y0) / height;
    return sx < sy ? sx : sy;
}
