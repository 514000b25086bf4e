// Shear flows for unit shear forces, closed cells and torsional shear flow.
#include "kvixextr/dwqb/dwqbshr.h"

#include <cmath>
#include <cstring>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbcell.h"
#include "kvixextr/dwqb/dwqbintg.h"
#include "kvixextr/dwqb/dwqbwarp.h"

namespace {

// The four inner points of the six line values.
const double inner_points[4] = {-0.6, -0.2, 0.2, 0.6};

// Yields null for a composite child or a leaf without a line, so callers skip those. The cast
// relies on DwqbLineResult beginning with its part result r; a member placed before r would break
// it.
DwqbLineResult *line_result(DwqbPartResult *c)
{
    if (!c || (c->head.kind != DWQB_KIND_LINE && c->head.kind != DWQB_KIND_LINE_NO_AREA) || !c->head.line)
        return nullptr;
    return reinterpret_cast<DwqbLineResult *>(c);
}

// Partial static moments ∫u dA and ∫v dA of the strip from node A to xi, in
// the principal coordinates (u, v) of a part.
void static_moments(const DwqbLine *l, double xi, const DwqbPartValues *pv, double *su, double *sv)
{
    double A, Sy, Sz;
    Calc_DWQB_Line_Piece_Integrals(l, xi, &A, &Sy, &Sz, nullptr, nullptr, nullptr);
    // Shifts the strip's moments from the coordinate origin to the part's centroid before turning
    // them by the principal angle. With A = 2, Sy = 10 and a centroid at y = 3, dy is 10 - 3 * 2 =
    // 4.
    const double dy = Sy - pv->v[DWQB_PV_YC] * A, dz = Sz - pv->v[DWQB_PV_ZC] * A;
    const double c = std::cos(pv->v[DWQB_PV_ALPHA]), s = std::sin(pv->v[DWQB_PV_ALPHA]);
    *su = c * dy + s * dz;
    *sv = -s * dy + c * dz;
}

// Integrals of one line over its Gauss points.
enum { LI_Q1T = 0, LI_Q2T, LI_DST, LI_F1Y, LI_F2Y, LI_F1Z, LI_F2Z, LI_MT, LI_E11, LI_E12, LI_E22, LI_COUNT };

// Reads the flows now stored in the line's result, so the integrals mean something only after
// static_moments_to_flows has replaced the static moments in q. Whenever the flows change, they
// have to be taken again.
void integrate_line(const DwqbLine *l, double out[LI_COUNT])
{
    for (int k = 0; k < LI_COUNT; k++)
        out[k] = 0.0;
    DwqbGaussPoint pts[DWQB_GAUSS_MAX];
    const int n = Get_DWQB_Line_Gauss_Points(l, -1, 1.0, pts);
    for (int k = 0; k < n; k++) {
        double f[5];
        // Mode 0, angle 0 and no stress give the plain flows in the section's y and z directions.
        // The fourth value is ignored here, which matters because it depends on a root torque that
        // the first pass has not stored yet.
        Calc_DWQB_Line_Shear_Flow_At(l, 0, pts[k].xi, 0.0, 0, f);
        const double w = pts[k].w, q1 = f[0], q2 = f[1], qT = f[2], inv_t = f[4];
        double y, z, ey, ez;
        Calc_DWQB_Line_Point(&l->shape, pts[k].xi, &y, &z);
        Calc_DWQB_Line_Tangent(l, pts[k].xi, &ey, &ez);
        out[LI_Q1T] += w * q1 * inv_t;
        out[LI_Q2T] += w * q2 * inv_t;
        out[LI_DST] += w * inv_t;
        out[LI_F1Y] += w * q1 * ey;
        out[LI_F2Y] += w * q2 * ey;
        out[LI_F1Z] += w * q1 * ez;
        out[LI_F2Z] += w * q2 * ez;
        // Moment of the tangential flow about the coordinate origin. For a flow that runs round a
        // closed cell the choice of pole makes no difference.
        out[LI_MT] += w * qT * (y * ez - z * ey);
        out[LI_E11] += w * q1 * q1 * inv_t;
        out[LI_E12] += w * q1 * q2 * inv_t;
        out[LI_E22] += w * q2 * q2 * inv_t;
    }
}

// Turns the partial static moments of a part's lines into shear flows per
// unit V_y (set 0) and V_z (set 1) of the section.
void static_moments_to_flows(DwqbPartResult *part, const DwqbPassOneRecord *rec)
{
    const double *p = rec->part.v, *s = rec->section.v;
    double Iys = s[DWQB_PV_IY], Izs = s[DWQB_PV_IZ], Iyzs = s[DWQB_PV_IYZ], r = 0.0;
    Regularize_DWQB_Moment_Matrix(&Iys, &Izs, &Iyzs, &r);
    // The call takes the three moments by pointer, so they are loaded again: the factors below use
    // the section's own moments and take just r from the call.
    Iys = s[DWQB_PV_IY];
    Izs = s[DWQB_PV_IZ];
    Iyzs = s[DWQB_PV_IYZ];
    const double Iyp = p[DWQB_PV_IY], Izp = p[DWQB_PV_IZ], Iyzp = p[DWQB_PV_IYZ];
    // The part's moments times the inverse of the section's give the share of a unit force that
    // the part carries: (g1, g3) for V_y, (g2, g4) for V_z. If the part is the whole section and r
    // = 1 / (Iy Iz - Iyz²), then g1 = g4 = 1 and g2 = g3 = 0; at alpha = 0 the flows become -su /
    // I2 and -sv / I1.
    const double g1 = (Izp * Iys - Iyzp * Iyzs) * r, g2 = (Iyzp * Izs - Izp * Iyzs) * r;
    const double g3 = (Iys * Iyzp - Iyzs * Iyp) * r, g4 = (Izs * Iyp - Iyzp * Iyzs) * r;
    const double a = p[DWQB_PV_ALPHA], ca = std::cos(a), sa = std::sin(a);
    const double I1 = p[DWQB_PV_I1], I2 = p[DWQB_PV_I2], tau = (std::fabs(I1) + std::fabs(I2)) * 1e-7;
    double a11 = 0, a21 = 0, a12 = 0, a22 = 0;
    // An axis whose principal moment is negligible against the sum of both keeps zero factors. A
    // part that is one straight thin strip would otherwise divide by nearly nothing.
    if (std::fabs(I2) > tau) {
        a11 = -(g1 * ca + g3 * sa) / I2;
        a21 = -(g2 * ca + g4 * sa) / I2;
    }
    if (std::fabs(I1) > tau) {
        a12 = (-g1 * sa + g3 * ca) * (-1.0 / I1);
        a22 = (-g2 * sa + g4 * ca) * (-1.0 / I1);
    }
    for (int k = 0; k < part->head.n_children; k++) {
        DwqbLineResult *R = line_result(part->head.children[k]);
        if (!R)
            continue;
        for (int j = 0; j < 6; j++) {
            // Both moments are read before either set is overwritten, as each new flow needs the
            // two of them. The mapping is linear, so it holds for the end values and for the inner
            // deviations alike. It must run once per part, since a second run would take flows for
            // moments.
            const double su = R->q[0][j], sv = R->q[1][j];
            R->q[0][j] = a12 * sv + a11 * su;
            R->q[1][j] = a21 * su + a22 * sv;
        }
    }
}

void zero_nodes(void)
{
    // The first two outline_work entries serve the shear pass as the static moments gathered at a
    // node, so leftovers from an earlier step would enter the flows.
    for (DwqbNode *n = DWQB_Model.node_head; n; n = n->next) {
        n->flags = 0;
        n->omega = 0.0;
        n->index = n->use_count;
        for (double &w : n->outline_work)
            w = 0.0;
    }
}

} // namespace

double Eval_DWQB_Line_Values(const double q[6], double xi)
{
    // The factor 1 - x2 makes the correction vanish at both ends, and each inner term is 1 at its
    // own point and 0 at the other three. At xi = -0.6 the factor of q[2] is 4.0690 * 0.32 * 1.2 *
    // 0.64 = 1, so the curve there is the straight value plus q[2].
    const double x2 = xi * xi;
    return 0.5 * ((1.0 - xi) * q[0] + (1.0 + xi) * q[1]) +
           (1.0 - x2) * (-4.069010416666667 * (0.04 - x2) * ((0.6 - xi) * q[2] + (xi + 0.6) * q[5]) +
                         8.138020833333336 * (0.36 - x2) * ((0.2 - xi) * q[3] + (xi + 0.2) * q[4]));
}

double Eval_DWQB_Line_Samples(const double q[6], double xi)
{
    static const double x[6] = {-1.0, -0.6, -0.2, 0.2, 0.6, 1.0};
    double sample[6] = {q[0], 0.0, 0.0, 0.0, 0.0, q[1]};
    // Adds the straight line back to the stored deviation. With q[0] = 0, q[1] = 10 and q[2] = 1
    // the sample at -0.6 is 2 + 1 = 3. Note that q[1] is the end value and so becomes the last
    // sample, not the second.
    for (int j = 1; j <= 4; j++)
        sample[j] = 0.5 * ((1.0 - x[j]) * q[0] + (1.0 + x[j]) * q[1]) + q[j + 1];
    double sum = 0.0;
    for (int j = 0; j < 6; j++) {
        double w = 1.0;
        // The divisors are differences of the fixed sample points, so xi may coincide with a
        // sample: that weight is then 1 and the others 0.
        for (int k = 0; k < 6; k++)
            if (k != j)
                w *= (xi - x[k]) / (x[j] - x[k]);
        sum += w * sample[j];
    }
    return sum;
}

int Begin_DWQB_Shear_Pass(DwqbPartResult *section, void *record)
{
    DwqbPassOneRecord *rec = static_cast<DwqbPassOneRecord *>(record);
    if (!rec)
        return 1;
    // Without a section the integrals stay zero and the section values are worked out from zeros.
    DwqbRegionIntegrals ri = {};
    if (section)
        for (int k = 0; k < DWQB_RI_COUNT; k++)
            ri.v[k] = section->v[k];
    Calc_DWQB_Region_Section_Values(&ri, &rec->section);
    for (double &s : rec->sums)
        s = 0.0;
    rec->n_cells = 0;
    zero_nodes();
    return 1;
}

int Begin_DWQB_Part_Shear_Pass(DwqbPartResult *part, void *record)
{
    DwqbPassOneRecord *rec = static_cast<DwqbPassOneRecord *>(record);
    if (!rec || !part)
        return 1;
    DwqbRegionIntegrals ri = {};
    for (int k = 0; k < DWQB_RI_COUNT; k++)
        ri.v[k] = part->v[k];
    double *p = rec->part.v;
    Calc_DWQB_Region_Section_Values(&ri, &rec->part);
    DwqbBlockSectionValues bv;
    // Replaces centroid, principal angle and principal moments by those of the integrals that
    // start at DWQB_RV_LINE. static_moments and static_moments_to_flows both read them from the
    // record, so they have to come from the same set.
    Calc_DWQB_Block_Section_Values(part->v + DWQB_RV_LINE, &bv);
    p[DWQB_PV_YC] = bv.v[DWQB_BV_YC];
    p[DWQB_PV_ZC] = bv.v[DWQB_BV_ZC];
    p[DWQB_PV_ALPHA] = bv.v[DWQB_BV_ALPHA];
    p[DWQB_PV_I1] = bv.v[DWQB_BV_I1];
    p[DWQB_PV_I2] = bv.v[DWQB_BV_I2];
    // Second moments of the part about the section's centroid.
    const double y0 = rec->section.v[DWQB_PV_YC], z0 = rec->section.v[DWQB_PV_ZC];
    // Parallel-axis shift written with moments about the origin, which needs rec->section from
    // Begin_DWQB_Shear_Pass. With A = 2, Sy = 6, YY = 20 and y0 = 1 the result is 20 + 2 - 12 =
    // 10. It overwrites what Calc_DWQB_Region_Section_Values put there, so it has to follow that
    // call.
    const double A = part->v[DWQB_RI_A], Sy = part->v[DWQB_RI_Y], Sz = part->v[DWQB_RI_Z];
    p[DWQB_PV_IZ] = part->v[DWQB_RI_YY] + y0 * y0 * A - 2.0 * y0 * Sy;
    p[DWQB_PV_IYZ] = y0 * z0 * A + part->v[DWQB_RI_YZ] - y0 * Sz - z0 * Sy;
    p[DWQB_PV_IY] = part->v[DWQB_RI_ZZ] + z0 * z0 * A - 2.0 * z0 * Sz;
    return 1;
}

int Calc_DWQB_Entry_Shear_Flows(DwqbShearOrderEntry *e, void *record)
{
    DwqbPassOneRecord *rec = static_cast<DwqbPassOneRecord *>(record);
    DwqbLine *l = Get_DWQB_Entry_Line(e);
    if (!rec || !l)
        return 1;
    DwqbLineResult *R = l->result;
    std::memset(R->q, 0, sizeof R->q);
    R->q_T = R->psi = 0.0;
    R->int_ds_t = R->int_q1_t = R->int_q2_t = R->int_qw_t = 0.0;
    R->omega_a = 0.0;
    R->omega_b = Calc_DWQB_Open_Warping_Increment(l, 1.0);
    R->pole_y = R->pole_z = 0.0;

    double su_total, sv_total, su[4], sv[4];
    static_moments(l, 1.0, &rec->part, &su_total, &sv_total);
    for (int j = 0; j < 4; j++) {
        static_moments(l, inner_points[j], &rec->part, &su[j], &sv[j]);
        // Fraction of the way from A to B, 0.2 at xi = -0.6. Subtracting that share of the total
        // leaves the deviation from the straight line, the form Eval_DWQB_Line_Values expects.
        const double f = (inner_points[j] + 1.0) * 0.5;
        su[j] -= f * su_total;
        sv[j] -= f * sv_total;
    }
    const int from_b = (e->flags & DWQB_SO_B_TO_A) != 0;
    DwqbNode *start = from_b ? l->node_b : l->node_a, *far = from_b ? l->node_a : l->node_b;
    // An entry with this flag starts from zero and leaves the moment gathered at its start node to
    // an entry without the flag.
    const int cut = (e->flags & DWQB_SO_AT_JUNCTION) != 0;
    const double total[2] = {su_total, sv_total};
    const double *dev[2] = {su, sv};
    for (int k = 0; k < 2; k++) {
        const double s0 = cut ? 0.0 : start->outline_work[k];
        // Values count as positive from A to B, so a line followed from B to A is stored with
        // reversed sign and swapped ends. With s0 = 3 and a total of 5, the ends are 3 and 8
        // forwards, -8 and -3 backwards. Both rise by 5 from A to B, which is why the deviations
        // need no change of sign.
        R->q[k][0] = from_b ? -(s0 + total[k]) : s0;
        R->q[k][1] = from_b ? -s0 : s0 + total[k];
        for (int j = 0; j < 4; j++)
            R->q[k][2 + j] = dev[k][j];
        // Adds rather than assigns, because several lines can end at one node: two that bring 3
        // and 4 hand 7 to the line that continues. The shear order must therefore list the
        // arriving lines before the continuing one.
        far->outline_work[k] += s0 + total[k];
    }
    return 1;
}

int Finish_DWQB_Part_Shear(DwqbPartResult *part, void *record)
{
    DwqbPassOneRecord *rec = static_cast<DwqbPassOneRecord *>(record);
    if (!rec || !part || part->head.kind != DWQB_KIND_COMPOSITE)
        return 1;
    // The order of the steps matters: static moments become flows, the line integrals are taken
    // from them, and then come warping and the closing of the cells.
    static_moments_to_flows(part, rec);
    double li[LI_COUNT];
    for (int k = 0; k < part->head.n_children; k++) {
        DwqbLineResult *R = line_result(part->head.children[k]);
        if (!R)
            continue;
        integrate_line(R->r.head.line, li);
        R->int_q1_t = li[LI_Q1T];
        R->int_q2_t = li[LI_Q2T];
        R->int_ds_t = li[LI_DST];
    }
    Calc_Part_Warping(part);
    int n = Close_DWQB_Part_Cells(part, 3);
    // The warping is worked out again once cells have been closed; a part without cells keeps the
    // first result.
    if (n > 0)
        Calc_Part_Warping(part);
    // A negative count adds no cells to the part or the section; the failure itself shows in the
    // error word.
    if (n < 0)
        n = 0;
    part->head.n_cells = n;
    rec->n_cells += n;

    double before[DWQB_P1_COUNT];
    // The sums run on over the whole section, so the part's own values are found below as the
    // difference to this copy: 12 before and 20 after give the part 8.
    std::memcpy(before, rec->sums, sizeof before);
    for (int k = 0; k < part->head.n_children; k++) {
        DwqbLineResult *R = line_result(part->head.children[k]);
        if (!R)
            continue;
        // Integrated afresh, because the flows may have changed since the first loop when cells
        // were closed.
        integrate_line(R->r.head.line, li);
        double *v = R->r.v;
        R->int_q1_t = li[LI_Q1T];
        R->int_q2_t = li[LI_Q2T];
        R->int_ds_t = li[LI_DST];
        v[DWQB_RV_F1Y] = li[LI_F1Y];
        v[DWQB_RV_F2Y] = li[LI_F2Y];
        v[DWQB_RV_F1Z] = li[LI_F1Z];
        v[DWQB_RV_F2Z] = li[LI_F2Z];
        v[DWQB_RV_MT] = li[LI_MT];
        const double A = v[DWQB_RV_LINE];
        // Scaled by the line's own area, while the part below uses the part's area. The K values
        // of the lines therefore do not add up to that of the part: areas 2 and 3 with integrals
        // 0.1 and 0.2 give 0.2 and 0.6, but 5 * 0.3 = 1.5 for the part.
        v[DWQB_RV_K11] = A * li[LI_E11];
        v[DWQB_RV_K12] = A * li[LI_E12];
        v[DWQB_RV_K22] = A * li[LI_E22];
        rec->sums[DWQB_P1_F1Y] += li[LI_F1Y];
        rec->sums[DWQB_P1_F2Y] += li[LI_F2Y];
        rec->sums[DWQB_P1_F1Z] += li[LI_F1Z];
        rec->sums[DWQB_P1_F2Z] += li[LI_F2Z];
        rec->sums[DWQB_P1_E11] += li[LI_E11];
        rec->sums[DWQB_P1_E12] += li[LI_E12];
        rec->sums[DWQB_P1_E22] += li[LI_E22];
        rec->sums[DWQB_P1_MT] += li[LI_MT];
    }
    double *v = part->v;
    const double A = v[DWQB_RV_LINE];
    v[DWQB_RV_F1Y] = rec->sums[DWQB_P1_F1Y] - before[DWQB_P1_F1Y];
    v[DWQB_RV_F2Y] = rec->sums[DWQB_P1_F2Y] - before[DWQB_P1_F2Y];
    v[DWQB_RV_F1Z] = rec->sums[DWQB_P1_F1Z] - before[DWQB_P1_F1Z];
    v[DWQB_RV_F2Z] = rec->sums[DWQB_P1_F2Z] - before[DWQB_P1_F2Z];
    v[DWQB_RV_MT] = rec->sums[DWQB_P1_MT] - before[DWQB_P1_MT];
    v[DWQB_RV_K11] = A * (rec->sums[DWQB_P1_E11] - before[DWQB_P1_E11]);
    v[DWQB_RV_K12] = A * (rec->sums[DWQB_P1_E12] - before[DWQB_P1_E12]);
    v[DWQB_RV_K22] = A * (rec->sums[DWQB_P1_E22] - before[DWQB_P1_E22]);
    return 1;
}

int Calc_DWQB_Line_Shear_Flow_At(const DwqbLine *l, int mode, double xi, double angle, int stress, double out[5])
{
    return Calc_DWQB_Line_Shear_Flow_With(l, mode, xi, angle, stress, Eval_DWQB_Line_Values, out);
}

int Calc_DWQB_Line_Shear_Flow_With(const DwqbLine *l, int mode, double xi, double angle, int stress,
                                   DwqbLineValuesEval eval, double out[5])
{
    if (!eval)
        eval = Eval_DWQB_Line_Values;
    if (!out)
        return 1;
    // Cleared before the line is checked, so a line without a result yields five zeros.
    for (int k = 0; k < 5; k++)
        out[k] = 0.0;
    if (!l || !l->result)
        return 1;
    const DwqbLineResult *R = l->result;
    double q1 = eval(R->q[0], xi), q2 = eval(R->q[1], xi), qT = R->q_T;
    const double t = Calc_DWQB_Line_Thickness(l, xi), inv_t = t != 0.0 ? 1.0 / t : 0.0;
    double beta = angle;
    const DwqbPartValues *cur = Get_DWQB_Current_Part_Values();
    // Mode 1 depends on which part is current at the time of the call; with none current the given
    // angle stands alone.
    if (mode == 1 && cur)
        beta += cur->v[DWQB_PV_ALPHA];
    if (beta != 0.0) {
        const double c = std::cos(beta), s = std::sin(beta);
        // Turns the two force directions and leaves q_T alone, as a torque has no direction in the
        // plane. At beta = 90° the new q1 is the old q2 and the new q2 is -q1.
        const double r1 = c * q1 + s * q2, r2 = -s * q1 + c * q2;
        q1 = r1;
        q2 = r2;
    }
    if (stress) {
        q1 *= inv_t;
        q2 *= inv_t;
        qT *= inv_t;
    }
    out[0] = q1;
    out[1] = q2;
    out[2] = qT;
    const DwqbPartResult *root = Get_DWQB_Result_Root();
    // Torsion constant as the open share plus the cell share. The latter reaches the root in
    // Calc_DWQB_Shear_Results, so the fourth value is final only after that step.
    const double IT = root ? root->v[DWQB_RV_T1] + root->v[DWQB_RV_MT] : 0.0;
    if (IT > 0.0) {
        // For a unit torque the St Venant stress at the face is t / I_T; without the stress flag
        // the line's share of I_T is spread over shape.L instead.
        if (stress)
            out[3] = t / IT;
        else if (l->shape.L != 0.0)
            out[3] = R->r.v[DWQB_RV_T1] / (IT * l->shape.L);
    }
    out[4] = inv_t;
    return 1;
}

int Update_DWQB_Shear_Flow_Extremes(DwqbLine *l, int, void *state)
{
    DwqbShearExtremesState *st = static_cast<DwqbShearExtremesState *>(state);
    if (!st || !st->min || !st->max)
        return 1;
    // At least two points, since the spacing divides by n - 1. The points include both ends: n =
    // 11 gives steps of 0.2 in xi.
    const int n = st->n < 2 ? 2 : st->n;
    for (int i = 0; i < n; i++) {
        double f[5];
        Calc_DWQB_Line_Shear_Flow_With(l, st->mode, -1.0 + 2.0 * i / (n - 1), st->angle, st->stress, st->eval, f);
        for (int k = 0; k < 5; k++) {
            // The first point of the first line seeds both limits, so zero is not taken for an
            // extreme by mistake. The five values are tracked separately and their extremes may
            // lie at different points.
            if (!st->started || f[k] < st->min[k])
                st->min[k] = f[k];
            if (!st->started || f[k] > st->max[k])
                st->max[k] = f[k];
        }
        st->started = 1;
    }
    return 1;
}

int Calc_DWQB_Shear_Flow_Extremes(int mode, int n, double angle, int stress, double *min5, double *max5)
{
    // These zeros are what the caller receives when the walk meets no line.
    double lo[5] = {}, hi[5] = {};
    DwqbShearExtremesState st = {0, mode, n < 2 ? 11 : n, stress, angle, lo, hi, nullptr};
    DwqbPartWalker w = {};
    w.on_line = Update_DWQB_Shear_Flow_Extremes;
    w.user_line = &st;
    Walk_DWQB_Parts(&w);
    if (min5)
        std::memcpy(min5, lo, sizeof lo);
    if (max5)
        std::memcpy(max5, hi, sizeof hi);
    return 1;
}

int Calc_DWQB_Shear_Results(void)
{
    DwqbPassOneRecord rec = {};
    Walk_DWQB_Pass(Begin_DWQB_Shear_Pass, Begin_DWQB_Part_Shear_Pass, Calc_DWQB_Entry_Shear_Flows,
                   Finish_DWQB_Part_Shear, &rec);
    DwqbPartResult *root = Get_DWQB_Result_Root();
    double Jc = 0.0;
    if (root) {
        double *v = root->v;
        const double A = v[DWQB_RV_LINE];
        root->head.n_cells = rec.n_cells;
        v[DWQB_RV_F1Y] = rec.sums[DWQB_P1_F1Y];
        v[DWQB_RV_F2Y] = rec.sums[DWQB_P1_F2Y];
        v[DWQB_RV_F1Z] = rec.sums[DWQB_P1_F1Z];
        v[DWQB_RV_F2Z] = rec.sums[DWQB_P1_F2Z];
        v[DWQB_RV_K11] = A * rec.sums[DWQB_P1_E11];
        v[DWQB_RV_K12] = A * rec.sums[DWQB_P1_E12];
        v[DWQB_RV_K22] = A * rec.sums[DWQB_P1_E22];
        Jc = rec.sums[DWQB_P1_MT];
        // The root keeps the torque of the unscaled cell flows, which later serves as the cell
        // share of I_T.
        v[DWQB_RV_MT] = Jc;
    }
    // The factor needs the torque of the whole section, so scaling waits until the pass over the
    // parts is complete. A torque of 50 gives 0.02; without any torque the factor is 0 instead of
    // a division by zero.
    double f = Jc != 0.0 ? 1.0 / Jc : 0.0;
    DwqbPartWalker scale = {};
    scale.on_shear_entry = Scale_DWQB_Line_Value;
    scale.user_shear = &f;
    Walk_DWQB_Parts(&scale);
    Calc_DWQB_Warping_Results();
    return 1;
}

int Calc_DWQB_Torsion_Results(void)
{
    DwqbPassTwoRecord rec = {};
    Walk_DWQB_Warping_Pass(&rec);
    DwqbPartResult *root = Get_DWQB_Result_Root();
    if (root) {
        double *v = root->v;
        v[DWQB_RV_FWY] = rec.sums[1];
        v[DWQB_RV_FWZ] = rec.sums[2];
        // Uses the cell torque that Calc_DWQB_Shear_Results stored at the root, so that step has
        // to run first. The shear centre call comes last because it is handed the root values
        // filled in here.
        v[DWQB_RV_KWW] = (v[DWQB_RV_T1] + v[DWQB_RV_MT]) * rec.sums[3];
        Calc_DWQB_Shear_Centre_Values(v, Get_DWQB_Section_Warping_Values());
    }
    return 1;
}
