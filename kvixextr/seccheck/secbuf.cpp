// The section-values buffer and the stresses of a load.
#include "kvixextr/seccheck/secbuf.h"

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbgeom.h"
#include "kvixextr/dwqb/dwqbqry.h"
#include "kvixextr/dwqb/dwqbrbuf.h"
#include "kvixextr/dwqb/dwqbshr.h"
#include "kvixextr/dwqb/dwqbstrp.h"
#include "kvixextr/dwqb/dwqbsval.h"
#include "kvixextr/dwqb/dwqbtree.h"
#include "kvixextr/dwqb/dwqbwarp.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>

// Keeps one static buffer of stress coefficients for points along the exported section lines and
// multiplies it with section forces. Fill_Section_Values_Buffer lays out the points from the
// current DWQB model, by centre line or by real outline. Export_DWQB_Line_Classes then adds the
// support class and c/t of each row, and Calc_Section_Stresses forms stresses and extremes.
// Get_Buffer_Line_Row reads plate edge stresses from the last such run, so filling, export and
// stress run must come first. The transfer functions move forces between a reference point and the
// centroid and shear centre without touching the buffer.
static const int FILL_LINE_MISSING = 10; // an exported line no longer in the model

// Starts in the state Clear_Section_Values_Buffer restores: all 0 except cos_alpha, which is 1 so
// that sine and cosine describe an unrotated section.
static SectionValuesBuffer buffer = [] {
    SectionValuesBuffer b{};
    b.cos_alpha = 1.0;
    return b;
}();

SectionValuesBuffer *Get_Section_Values_Buffer(void)
{
    // The caller gets the live buffer, not a copy; the next fill, clear or stress run changes what
    // it sees.
    return &buffer;
}

// The leading point slots that may hold values since the buffer was last
// cleared: every writer stays below the point count it sets (a given-values
// section below 4), so the slots behind them are still 0 and clearing the
// point and flow arrays up to here clears them whole.
static int points_used = 0;

static void note_points_used(void)
{
    // At least 4, because a given-values section may hold points without a matching count. The
    // mark grows until the next clear, so a small section after a large one does not hide the
    // larger one's leftovers.
    int n = buffer.point_count < 4 ? 4 : buffer.point_count;
    if (n > SECBUF_MAX_POINTS)
        n = SECBUF_MAX_POINTS;
    if (n > points_used)
        points_used = n;
}

int Clear_Section_Values_Buffer(void)
{
    // Repeated here because holders of the buffer pointer can set point_count themselves; it must
    // run before the counts are zeroed.
    note_points_used();
    const size_t points = static_cast<size_t>(points_used);
    // Rounds the points up to whole rows, each with SECBUF_POSITIONS flow values. Four points
    // already count as one full row.
    size_t flows = (points + SECBUF_POINTS_PER_ROW - 1) / SECBUF_POINTS_PER_ROW * SECBUF_POSITIONS;
    if (flows > SECBUF_MAX_FLOWS)
        flows = SECBUF_MAX_FLOWS;
    buffer.kind = buffer.row_count = buffer.position_count = buffer.point_count = 0;
    std::memset(buffer.part_class, 0, sizeof buffer.part_class);
    std::memset(buffer.end_points, 0, sizeof buffer.end_points);
    buffer.alpha = buffer.y_s = buffer.z_s = buffer.y_m = buffer.z_m = 0.0;
    std::memset(buffer.ct, 0, sizeof buffer.ct);
    std::memset(buffer.end_weights, 0, sizeof buffer.end_weights);
    std::memset(buffer.circulatory, 0, sizeof buffer.circulatory);
    std::memset(buffer.omega_a, 0, sizeof buffer.omega_a);
    std::memset(buffer.omega_b, 0, sizeof buffer.omega_b);
    for (double *a : {buffer.y, buffer.z, buffer.omega, buffer.t, buffer.c_n, buffer.c_my, buffer.c_mz, buffer.c_b,
                      buffer.c_vy, buffer.c_vz, buffer.c_tt, buffer.c_tw, buffer.sigma, buffer.tau, buffer.sigma_v})
        std::memset(a, 0, points * sizeof(double));
    for (double *a : {buffer.q_y, buffer.q_z, buffer.q_w})
        std::memset(a, 0, flows * sizeof(double));
    buffer.cos_alpha = 1.0;
    buffer.sin_alpha = 0.0;
    std::memset(buffer.extremes, 0, sizeof buffer.extremes);
    std::memset(buffer.extreme_points, 0, sizeof buffer.extreme_points);
    // Reset last, as the arrays are 0 again up to the old mark.
    points_used = 0;
    return 0;
}

static double inverse(double v)
{
    // A section value of 0 yields a coefficient of 0, so its stress term drops out instead of
    // becoming infinite.
    return v != 0.0 ? 1.0 / v : 0.0;
}

static void set_point(int p, double y, double z)
{
    buffer.y[p] = y;
    buffer.z[p] = z;
}

// One row in line mode: the centre-line model of the exported line.
static void fill_line_mode_row(int i, const DwqbLine *l)
{
    const SectionValues &sv = DWQB_Values;
    const DwqbExportArrays &a = DWQB_Header.arrays;
    const double t = a.line_t[i], inv_t = t > 0.0 ? 1.0 / t : 0.0;
    const double inv_a = inverse(sv.v[SV_A]), inv_i1 = inverse(sv.v[SV_I1]), inv_i2 = inverse(sv.v[SV_I2]);
    const double inv_it = inverse(sv.v[SV_IT]);
    // A warping constant of practically 0 would blow up the bimoment stress, so that term is
    // switched off.
    const double inv_iw = std::fabs(sv.v[SV_IW]) > 1e-10 ? 1.0 / sv.v[SV_IW] : 0.0;
    const double co = buffer.cos_alpha, si = buffer.sin_alpha;
    const int na = a.line_node_a[i], nb = a.line_node_b[i];
    // A negative node index means no node; the coordinate is then taken as 0.
    const double ya = na >= 0 ? a.node_y[na] : 0.0, za = na >= 0 ? a.node_z[na] : 0.0;
    const double yb = nb >= 0 ? a.node_y[nb] : 0.0, zb = nb >= 0 ? a.node_z[nb] : 0.0;
    buffer.circulatory[i] = l->torsion_term;
    buffer.omega_a[i] = l->omega_a;
    buffer.omega_b[i] = l->omega_b;
    const double dy = yb - ya, dz = zb - za, L = std::sqrt(dy * dy + dz * dz);
    // Half the thickness along the line's normal (-dz, dy)/L. A line with dy = 10, dz = 0 and t =
    // 1 gives (0, 0.5), so its faces lie 0.5 either side in z. A line without length gets no
    // offset.
    const double fy = L > 0.0 ? t / 2.0 * -dz / L : 0.0, fz = L > 0.0 ? t / 2.0 * dy / L : 0.0;
    // The same offset in the principal axes, for the bending coefficients of the faces.
    const double fa = co * fy + si * fz, fb = co * fz - si * fy;
    for (int k = 0; k < SECBUF_POSITIONS; ++k) {
        // Shared layout: q counts positions, p points. Each position owns three points: p on the
        // centre line, p + 1 and p + 2 on the two faces.
        const int q = SECBUF_POSITIONS * i + k, p = SECBUF_POINTS_PER_ROW * i + 3 * k;
        // The buffer holds the flows with the opposite sign to the line's samples; the shear
        // coefficients below build on the reversed values.
        buffer.q_y[q] = -l->samples[DWQB_LS_QY][k];
        buffer.q_z[q] = -l->samples[DWQB_LS_QZ][k];
        buffer.q_w[q] = -l->samples[DWQB_LS_QW][k];
        const double yc = ya + 0.1 * k * dy, zc = za + 0.1 * k * dz;
        set_point(p, yc, zc);
        set_point(p + 1, yc + fy, zc + fz);
        set_point(p + 2, yc - fy, zc - fz);
        // Coordinates from the centroid, turned into the principal axes that I1 and I2 belong to.
        const double xi = co * (yc - buffer.y_s) + si * (zc - buffer.z_s);
        const double eta = co * (zc - buffer.z_s) - si * (yc - buffer.y_s);
        const double omega = buffer.omega_a[i] + 0.1 * k * (buffer.omega_b[i] - buffer.omega_a[i]);
        // The flows belong to the section axes, so they are combined with the angle for shear
        // forces along the principal axes, then divided by t to give a stress.
        const double c_vy = (co * buffer.q_y[q] + si * buffer.q_z[q]) * inv_t;
        const double c_vz = (co * buffer.q_z[q] - si * buffer.q_y[q]) * inv_t;
        // Two parts of the torsion stress: the circulating flow, constant over the thickness, and
        // t/I_T at the surface, which has opposite signs on the two faces and vanishes on the
        // centre line.
        const double c_tt = buffer.circulatory[i] * inv_t, tt = t > 0.0 ? t * inv_it : 0.0;
        for (int f = 0; f < 3; ++f) {
            const int pf = p + f;
            const double sgn = f == 0 ? 0.0 : (f == 1 ? 1.0 : -1.0);
            // All three points take the centre-line omega; its variation over the thickness is not
            // followed here.
            buffer.omega[pf] = omega;
            buffer.t[pf] = t;
            buffer.c_n[pf] = inv_a;
            buffer.c_b[pf] = omega * inv_iw;
            buffer.c_my[pf] = (eta + sgn * fb) * inv_i1;
            buffer.c_mz[pf] = -(xi + sgn * fa) * inv_i2;
            buffer.c_vy[pf] = c_vy;
            buffer.c_vz[pf] = c_vz;
            buffer.c_tt[pf] = c_tt - sgn * tt;
            buffer.c_tw[pf] = buffer.q_w[q] * inv_t;
        }
    }
}

static int real_segment(const DwqbOutlineSegment *s)
{
    return (s->type & DWQB_SEG_USED) && !(s->type & DWQB_SEG_UNSET);
}

static double map_range(double s, double from, double to)
{
    // s runs from -1 to 1: -1 gives from, 0 the middle, 1 gives to.
    return from + (s + 1.0) * 0.5 * (to - from);
}

// The point at sigma on a face segment (sigma clamped to its range).
static void segment_point(const DwqbOutlineSegment *seg, double sigma, double *y, double *z)
{
    // A segment may run either way, so its range is sorted before clamping.
    const double lo = std::fmin(seg->xi0, seg->xi1), hi = std::fmax(seg->xi0, seg->xi1);
    sigma = std::fmax(lo, std::fmin(hi, sigma));
    // Local coordinate from -1 at xi0 to 1 at xi1. Example: xi0 = 2, xi1 = 4 and sigma = 3 give 0.
    // A segment without extent is evaluated at its middle, which avoids a division by 0.
    const double u = seg->xi1 != seg->xi0 ? -1.0 + 2.0 * (sigma - seg->xi0) / (seg->xi1 - seg->xi0) : 0.0;
    Calc_DWQB_Outline_Segment_Point(u, seg, y, z);
}

// The segment of a face that holds sigma: the first or the second when it is
// real and sigma is not above its start (by_end: its end), else the last.
static int face_segment(const DwqbOutlineSegment *sg, double sigma, int first, int second, int last, int by_end)
{
    const int candidates[2] = {first, second};
    for (int j : candidates)
        if (real_segment(&sg[j]) && !(sigma > (by_end ? sg[j].xi1 : sg[j].xi0)))
            return j;
    // The last segment is taken without a test, so each sigma gets a segment.
    return last;
}

// One row in outline mode: the points on the real outline of the line.
static void fill_outline_row(int i, DwqbLine *l)
{
    const DwqbOutlineSegment *sg = l->seg;
    // Such a line carries no area, so its normal and bending coefficients stay 0.
    const int no_area = l->result && l->result->r.head.kind == DWQB_KIND_LINE_NO_AREA;
    const int settings = DWQB_Header.settings;
    const double user_it = Get_DWQB_User_Value(SV_IT), user_iw = Get_DWQB_User_Value(SV_IW);
    for (int k = 0; k < SECBUF_POSITIONS; ++k) {
        // Positions run from s = -1 to 1 in steps of 0.2, the same tenths of the line as in line
        // mode.
        const double s = 0.2 * k - 1.0;
        const int q = SECBUF_POSITIONS * i + k, p = SECBUF_POINTS_PER_ROW * i + 3 * k;
        double y, z;
        Calc_DWQB_Face_Point(&l->shape, map_range(s, sg[0].xi0, sg[4].xi1), 0.0, &y, &z);
        set_point(p, y, z);
        // This face passes segments 8, 7, 6 against their own direction, so the start xi0 bounds
        // each one from above. The other face passes 1, 2, 3 forwards and is bounded by xi1.
        double sigma = map_range(s, sg[8].xi1, sg[6].xi0);
        segment_point(&sg[face_segment(sg, sigma, 8, 7, 6, 0)], sigma, &y, &z);
        set_point(p + 1, y, z);
        sigma = map_range(s, sg[1].xi0, sg[3].xi1);
        segment_point(&sg[face_segment(sg, sigma, 1, 2, 3, 1)], sigma, &y, &z);
        set_point(p + 2, y, z);
        for (int f = 0; f < 3; ++f) {
            double c[3] = {0.0, 0.0, 0.0};
            // Reads the current part values, which Fill_Section_Values_Buffer has replaced by its
            // working set for the time of the fill.
            if (!no_area)
                (void)Calc_DWQB_Part_Stress_Coefficients(c, buffer.y[p + f], buffer.z[p + f]);
            buffer.c_n[p + f] = c[0];
            buffer.c_my[p + f] = c[1];
            buffer.c_mz[p + f] = c[2];
        }
        // The same function is called twice: with 0 in the fifth argument for the flows, with 1
        // for the stress coefficients.
        double out[5] = {};
        (void)Calc_DWQB_Line_Shear_Flow_At(l, 1, s, 0.0, 0, out);
        buffer.q_y[q] = out[0];
        buffer.q_z[q] = out[1];
        if (k == 0)
            buffer.circulatory[i] = out[2];
        (void)Calc_DWQB_Line_Shear_Flow_At(l, 1, s, 0.0, 1, out);
        double v = out[3];
        // With a given I_T the surface part is rebuilt from it; a product of 0 leaves no surface
        // part.
        if ((settings & 0x4) && user_it > 0.0)
            v = user_it * out[4] != 0.0 ? 1.0 / (user_it * out[4]) : 0.0;
        for (int f = 0; f < 3; ++f) {
            buffer.c_vy[p + f] = out[0];
            buffer.c_vz[p + f] = out[1];
        }
        buffer.c_tt[p] = out[2];
        // Same face signs as in line mode: minus on p + 1, plus on p + 2.
        buffer.c_tt[p + 1] = out[2] - v;
        buffer.c_tt[p + 2] = out[2] + v;
        double w[5] = {};
        (void)Calc_DWQB_Warping_Values_At(l, 2, s, 0.0, 0.0, 0, w);
        const double omega = w[0], t = w[4] != 0.0 ? 1.0 / w[4] : 0.0;
        buffer.q_w[q] = w[2];
        // The end values of omega are also written back to the line, so filling the buffer changes
        // the model.
        if (k == 0)
            l->omega_a = buffer.omega_a[i] = omega;
        if (k == SECBUF_POSITIONS - 1)
            l->omega_b = buffer.omega_b[i] = omega;
        (void)Calc_DWQB_Warping_Values_At(l, 2, s, 0.0, 0.0, 1, w);
        // A given warping constant replaces the computed coefficient by omega / I_w; otherwise the
        // second call's value stands.
        const double c_b = (settings & 0x8) && user_iw > 0.0 ? omega / user_iw : w[0];
        for (int f = 0; f < 3; ++f) {
            buffer.omega[p + f] = omega;
            buffer.t[p + f] = t;
            buffer.c_tw[p + f] = w[3];
            buffer.c_b[p + f] = c_b;
        }
    }
}

// The section's part values as the stress coefficients read them: the
// computed ones, with the given A, centroid, angle and principal moments
// when the section keeps given values.
static DwqbPartValues working_part_values(void)
{
    // Works on a copy, so that the given values do not overwrite the computed ones of the section.
    DwqbPartValues pv = *Get_DWQB_Section_Part_Values();
    if (DWQB_Header.settings & 0x2) {
        const double *sv = DWQB_Values.v;
        pv.v[DWQB_PV_A] = sv[SV_A];
        pv.v[DWQB_PV_YC] = sv[SV_YS];
        pv.v[DWQB_PV_ZC] = sv[SV_ZS];
        pv.v[DWQB_PV_ALPHA] = sv[SV_ALPHA];
        pv.v[DWQB_PV_I1] = sv[SV_I1];
        pv.v[DWQB_PV_I2] = sv[SV_I2];
    }
    return pv;
}

int Fill_Section_Values_Buffer(void)
{
    const double *sv = DWQB_Values.v;
    buffer.alpha = sv[SV_ALPHA];
    buffer.y_s = sv[SV_YS];
    buffer.z_s = sv[SV_ZS];
    buffer.y_m = sv[SV_YM];
    buffer.z_m = sv[SV_ZM];
    buffer.cos_alpha = std::cos(buffer.alpha);
    buffer.sin_alpha = std::sin(buffer.alpha);
    // Rows beyond the buffer's size are left out, and a negative count is treated as none.
    int rows = DWQB_Header.n_lines;
    if (rows > SECBUF_MAX_ROWS)
        rows = SECBUF_MAX_ROWS;
    if (rows < 0)
        rows = 0;
    buffer.row_count = rows;
    buffer.position_count = SECBUF_POSITIONS * rows;
    buffer.point_count = SECBUF_POINTS_PER_ROW * rows;
    note_points_used();
    const int outline = Is_DWQB_Outline_Mode();
    // Remembered so that the setting can be put back: working is a local variable, and its address
    // must not stay registered after the return.
    const DwqbPartValues *before = Get_DWQB_Current_Part_Values();
    DwqbPartValues working = working_part_values();
    if (outline)
        Set_DWQB_Current_Part_Values(&working);
    int rc = 0;
    for (int i = 0; i < rows; ++i) {
        DwqbLine *l = Find_DWQB_Line(DWQB_Header.arrays.line_id[i]);
        if (!l) {
            rc = FILL_LINE_MISSING;
            // Leaves the loop instead of returning, because the part values must still be restored
            // below. The rows before this one are filled.
            break;
        }
        if (outline)
            fill_outline_row(i, l);
        else
            fill_line_mode_row(i, l);
    }
    if (outline)
        Set_DWQB_Current_Part_Values(before);
    return rc;
}

int Export_DWQB_Line_Classes(void)
{
    // Walks the rows of the last fill, so it needs Fill_Section_Values_Buffer first. It stops at
    // the first line without a plate strip, and the rows behind that keep their former class data.
    for (int i = 0; i < buffer.row_count; ++i) {
        buffer.ct[i] = 0.0;
        buffer.part_class[i] = SECBUF_CLASS_NONE;
        int st[5] = {};
        double d[4] = {};
        if (!DWQB_Model.line_head ||
            !Get_DWQB_Line_Plate_Strip(DWQB_Header.arrays.line_id[i], &st[0], &st[1], &st[2], &st[3], &st[4], &d[0],
                                       &d[1], &d[2], &d[3]))
            return DWQB_ERR_BUFFER_LINE;
        int cls;
        switch (st[DWQB_STRIP_SUPPORT]) {
        case 2: cls = SECBUF_CLASS_OUTSTAND_A; break;
        case 1: cls = SECBUF_CLASS_OUTSTAND_B; break;
        case 3: cls = SECBUF_CLASS_INTERNAL; break;
        // Other supports keep SECBUF_CLASS_NONE, and such a row yields no ratio or stresses later.
        default: continue;
        }
        buffer.part_class[i] = cls;
        // A thickness of 0 leaves the ratio at 0.
        if (d[DWQB_STRIP_T] != 0.0)
            buffer.ct[i] = std::fabs(d[DWQB_STRIP_C] / d[DWQB_STRIP_T]);
        // Index of the centre point at the strip's end: position 0 of the end line, or for a
        // reversed one 30 points on, which is position 10 (3 points each), the line's other end.
        buffer.end_points[i][0] = SECBUF_POINTS_PER_ROW * st[DWQB_STRIP_END_A] + (st[DWQB_STRIP_REV_A] ? 30 : 0);
        buffer.end_points[i][1] = SECBUF_POINTS_PER_ROW * st[DWQB_STRIP_END_B] + (st[DWQB_STRIP_REV_B] ? 30 : 0);
        buffer.end_weights[i][0] = d[2];
        buffer.end_weights[i][1] = d[3];
    }
    return 0;
}

static double sigma_at(const SectionValuesBuffer *b, int p)
{
    // An index outside the buffer counts as stress 0.
    return p >= 0 && p < SECBUF_MAX_POINTS ? b->sigma[p] : 0.0;
}

int Get_Buffer_Line_Row(const SectionValuesBuffer *b, int row, double *ratio, double *stress_a, double *stress_b)
{
    double r = 0.0, sa = 0.0, sb = 0.0;
    int cls = SECBUF_CLASS_NONE;
    if (b && row >= 0 && row < b->row_count && row < SECBUF_MAX_ROWS && b->part_class[row] != SECBUF_CLASS_NONE) {
        cls = b->part_class[row];
        // The ratio is at least 1, also where no c/t could be formed.
        r = std::fmax(b->ct[row], 1.0);
        const double s_a = sigma_at(b, b->end_points[row][0]), s_b = sigma_at(b, b->end_points[row][1]);
        const double h_a = b->end_weights[row][0], h_b = b->end_weights[row][1];
        // From kN/cm² to N/mm².
        sa = 10.0 * s_a;
        sb = 10.0 * s_b;
        if (h_a != 0.0 || h_b != 0.0) {
            // Moves each edge stress towards the other end by its weight. Example: s_a = 10, s_b =
            // 20 kN/cm² and h_a = 0.1 give 10 · (9 + 2) = 110 N/mm². Both lines read the unshifted
            // stresses, so their order does not matter.
            sa = 10.0 * (s_a * (1.0 - h_a) + s_b * h_a);
            sb = 10.0 * (s_b * (1.0 - h_b) + s_a * h_b);
        }
    }
    if (ratio)
        *ratio = r;
    if (stress_a)
        *stress_a = sa;
    if (stress_b)
        *stress_b = sb;
    return cls;
}

int Get_Section_Values_Line_Row(int row, double *ratio, double *stress_a, double *stress_b)
{
    return Get_Buffer_Line_Row(&buffer, row, ratio, stress_a, stress_b);
}

// Order of the eight forces in each force array here; the initialiser in Calc_Section_Stresses
// must match it.
enum { F_N = 0, F_VY, F_VZ, F_TT, F_MY, F_MZ, F_TW, F_B };

static void turn(double *f, double c, double s)
{
    // Copies first, since each result needs both old components. Example: at 90 degrees V_y = 0,
    // V_z = 10 become V_y = 10, V_z = 0. N, the torsional moments and B do not depend on the
    // angle.
    const double vy = f[F_VY], vz = f[F_VZ], my = f[F_MY], mz = f[F_MZ];
    f[F_VY] = vy * c + vz * s;
    f[F_VZ] = vz * c - vy * s;
    f[F_MY] = my * c + mz * s;
    f[F_MZ] = mz * c - my * s;
}

// The forces treated by a stress mode with the angle a.
static void treat_forces(double *f, double a, int mode)
{
    const double c = std::cos(a), s = std::sin(a);
    switch (mode) {
    case 1:
    case 3: return;
    case 2: turn(f, c, s); return;
    // Keeps V_z and M_y and replaces the given V_y and M_z by shares of them in the ratio
    // I_yz/I_y, then turns the set by the angle. With a ratio of 0.5, V_z = 10 brings V_y = 5
    // before the turn. For an angle of practically 0 the forces stay as given.
    case 4: {
        if (std::fabs(a) <= 0.001)
            return;
        const double iy = DWQB_Values.v[SV_IY];
        const double k = iy != 0.0 ? DWQB_Values.v[SV_IYZ] / iy : 0.0;
        const double vz = f[F_VZ], my = f[F_MY], kv = k * vz, km = -k * my;
        f[F_VY] = c * kv + s * vz;
        f[F_VZ] = c * vz - s * kv;
        f[F_MY] = c * my + s * km;
        f[F_MZ] = c * km - s * my;
        return;
    }
    case 5:
    case 6:
    case 7:
        // These modes put the resultant shear into V_z, so 3 and 4 give 5, and drop the sign of
        // T_t. Mode 5 leaves the moments, 6 turns them into the principal axes, and 7 puts their
        // resultant into M_y.
        f[F_VZ] = std::sqrt(f[F_VY] * f[F_VY] + f[F_VZ] * f[F_VZ]);
        f[F_VY] = 0.0;
        f[F_TT] = std::fabs(f[F_TT]);
        if (mode == 6) {
            const double my = f[F_MY], mz = f[F_MZ];
            f[F_MY] = my * c + mz * s;
            f[F_MZ] = mz * c - my * s;
        } else if (mode == 7) {
            f[F_MY] = std::sqrt(f[F_MY] * f[F_MY] + f[F_MZ] * f[F_MZ]);
            f[F_MZ] = 0.0;
        }
        return;
    default:
        // An unknown mode removes all forces and hence all stresses. A cleared buffer has kind 0
        // and ends here until a kind is set.
        for (int i = 0; i < 8; ++i)
            f[i] = 0.0;
    }
}

int Rotate_Section_Forces(double *f, double phi, int mode)
{
    if (f)
        treat_forces(f, phi, mode);
    // The answer is 1 in each case, also for a missing array, which is skipped.
    return 1;
}

// Smallest and largest of one stress over the points, then the largest
// magnitude.
static void extremes_of(const double *v, int m, int lo)
{
    // Needs at least one point. Strict comparisons let the first of several equal points keep the
    // place.
    double mn = v[0], mx = v[0];
    int pmn = 0, pmx = 0;
    for (int p = 1; p < m; ++p) {
        if (v[p] < mn)
            mn = v[p], pmn = p;
        else if (v[p] > mx)
            mx = v[p], pmx = p;
    }
    buffer.extremes[lo] = mn;
    buffer.extremes[lo + 1] = mx;
    buffer.extreme_points[lo] = pmn;
    buffer.extreme_points[lo + 1] = pmx;
    // lo is the minimum slot of a pair: 0, 2 and 4 lead to the first, second and third magnitude
    // slot.
    const int abs_slot = SECBUF_SIGMA_ABS + lo / 2;
    if (std::fabs(mn) > std::fabs(mx)) {
        buffer.extremes[abs_slot] = std::fabs(mn);
        buffer.extreme_points[abs_slot] = pmn;
    } else {
        buffer.extremes[abs_slot] = std::fabs(mx);
        buffer.extreme_points[abs_slot] = pmx;
    }
}

int Calc_Section_Stresses(double n, double v_y, double v_z, double t_t, double m_y, double m_z, double t_w, double b)
{
    // Cleared before the test for points, so an empty buffer reports zeros rather than the
    // extremes of an earlier load.
    std::memset(buffer.extremes, 0, sizeof buffer.extremes);
    std::memset(buffer.extreme_points, 0, sizeof buffer.extreme_points);
    int m = buffer.point_count;
    if (m <= 0)
        return 0;
    if (m > SECBUF_MAX_POINTS)
        m = SECBUF_MAX_POINTS;
    // The forces are treated in a local copy with the buffer's angle and mode. Nothing is
    // converted here: with section values in cm, stresses in kN/cm² need moments in kNcm.
    double f[8] = {n, v_y, v_z, t_t, m_y, m_z, t_w, b};
    treat_forces(f, buffer.alpha, buffer.kind);
    for (int p = 0; p < m; ++p) {
        const double s =
            f[F_MZ] * buffer.c_mz[p] + f[F_B] * buffer.c_b[p] + f[F_N] * buffer.c_n[p] + f[F_MY] * buffer.c_my[p];
        const double t =
            f[F_VY] * buffer.c_vy[p] + f[F_VZ] * buffer.c_vz[p] + f[F_TT] * buffer.c_tt[p] + f[F_TW] * buffer.c_tw[p];
        buffer.sigma[p] = s;
        buffer.tau[p] = t;
        // Equivalent stress of each point from its own pair: sigma = 10 and tau = 5 give sqrt(100
        // + 75) = 13.2.
        buffer.sigma_v[p] = std::sqrt(s * s + 3.0 * t * t);
    }
    extremes_of(buffer.sigma, m, SECBUF_SIGMA_MIN);
    extremes_of(buffer.tau, m, SECBUF_TAU_MIN);
    extremes_of(buffer.sigma_v, m, SECBUF_SV_MIN);
    return 0;
}

int Calc_Section_Stresses_No_Tw(double n, double v_y, double v_z, double t_t, double m_y, double m_z, double b)
{
    return Calc_Section_Stresses(n, v_y, v_z, t_t, m_y, m_z, 0.0, b);
}

void Transfer_Section_Forces(double y0, double z0, double omega0, double phi, double ys, double zs, double ym, double zm,
                             double *f)
{
    if (!f)
        return;
    // Offsets of the shear centre (m) and the centroid (s) from the reference point (y0, z0).
    // Shear forces and B are referred to the first, N and the bending moments to the second.
    const double dym = ym - y0, dzm = zm - z0, dys = ys - y0, dzs = zs - z0;
    // The moment of the eccentric shear forces goes into T_w; T_t stays as given.
    if (dym != 0.0)
        f[F_TW] -= f[F_VZ] * dym;
    if (dzm != 0.0)
        f[F_TW] += f[F_VY] * dzm;
    // B takes the moments as they were about the reference point, so this must precede the
    // corrections by N below.
    const double my = f[F_MY], mz = f[F_MZ];
    if (dym != 0.0)
        f[F_B] -= my * dym;
    if (dzm != 0.0)
        f[F_B] -= mz * dzm;
    f[F_B] += omega0 * f[F_N];
    if (dys != 0.0)
        f[F_MZ] += f[F_N] * dys;
    // Example: N = -100 kN with dzs = 0.05 m adds 5 kNm to M_y.
    if (dzs != 0.0)
        f[F_MY] -= f[F_N] * dzs;
    // Turned last, after all shifts in the unrotated axes.
    if (phi != 0.0)
        turn(f, std::cos(phi), std::sin(phi));
}

void Transfer_Section_Forces_Back(double y0, double z0, double omega0, double phi, double ys, double zs, double ym,
                                  double zm, double *f)
{
    if (!f)
        return;
    const double dym = ym - y0, dzm = zm - z0, dys = ys - y0, dzs = zs - z0;
    // Undoes Transfer_Section_Forces in reverse order, so the turn comes off first; the negated
    // sine is the opposite angle.
    if (phi != 0.0)
        turn(f, std::cos(phi), -std::sin(phi));
    // The moments return to the reference point before B is corrected, because the forward
    // transfer formed its B terms with exactly those moments.
    if (dzs != 0.0)
        f[F_MY] += f[F_N] * dzs;
    if (dys != 0.0)
        f[F_MZ] -= f[F_N] * dys;
    f[F_B] -= omega0 * f[F_N];
    if (dzm != 0.0) {
        f[F_TW] -= f[F_VY] * dzm;
        f[F_B] += f[F_MZ] * dzm;
    }
    if (dym != 0.0) {
        f[F_TW] += f[F_VZ] * dym;
        f[F_B] += f[F_MY] * dym;
    }
}
