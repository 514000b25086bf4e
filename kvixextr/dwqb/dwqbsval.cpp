// Section values and section summary of the thin-walled solver.
#include "kvixextr/dwqb/dwqbsval.h"

#include <cmath>
#include <cstring>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbplas.h"
#include "kvixextr/dwqb/dwqbrbuf.h"
#include "kvixextr/dwqb/dwqbshr.h"
#include "kvixextr/dwqb/dwqbtree.h"

namespace {

// Turns the part values, warping values and first root of a calculation into a section summary and
// then into DWQB_Values, with values given beforehand replacing computed ones as the settings bits
// ask. Save_DWQB_User_Values has to run first, because the given values sit in the same
// DWQB_Values array that Calc_DWQB_Section_Values later overwrites. Replacements go into local
// copies of the part and warping values, so Get_DWQB_Section_Summary can still build a summary
// without them. The kept values and the static summary are shared state that lasts until the next
// save, calculation or reset.
const int kept_numbers[] = {SV_A,     SV_YS, SV_ZS, SV_IT, SV_ALPHA, SV_I1,    SV_I2,   SV_W1MAX, SV_W1MIN, SV_W2MAX,
                            SV_W2MIN, SV_YM, SV_ZM, SV_W9, SV_SECT1, SV_SECT2, SV_IW_C, SV_IW,    SV_PL34,  SV_PL35};
// Indexed by SectionValues number, with 0 in the slots outside the list. Several later checks read
// 0 as "not given".
double kept[SV_COUNT];
DwqbSectionSummary summary;

// A zero divisor gives 0, so a zero warping extreme yields a zero modulus, and the smaller of the
// two moduli is then 0 as well.
double abs_ratio(double a, double b)
{
    return b != 0.0 ? std::fabs(a / b) : 0.0;
}

// 1/A, taken as 0 when |A| <= 0.001.
double inverse_area(double A)
{
    // Below the threshold radius() receives 0 and returns 0, which avoids huge radii for a section
    // with practically no area.
    return std::fabs(A) > 0.001 ? 1.0 / A : 0.0;
}

// The absolute value keeps the root real for a product of inertia, which can be negative: I = -400
// with 1/A = 0.01 gives 2.
double radius(double I, double inv_a)
{
    return std::sqrt(std::fabs(I * inv_a));
}

double area_over(double A, double k)
{
    return k != 0.0 ? A / k : 0.0;
}

// The summary from the section's part values, warping values and first root.
void fill_summary(DwqbSectionSummary *s, const double *pv, const double *wv, const DwqbPartResult *root)
{
    std::memset(s, 0, sizeof *s);
    const double *b = root->v;
    double *v = s->v;
    s->n_parts = root->head.n_children;
    s->n_cells = root->head.n_cells;
    v[DWQB_SS_YMIN] = b[DWQB_RV_YMIN];
    v[DWQB_SS_YMAX] = b[DWQB_RV_YMAX];
    v[DWQB_SS_ZMIN] = b[DWQB_RV_ZMIN];
    v[DWQB_SS_ZMAX] = b[DWQB_RV_ZMAX];
    // Relies on the enum order: four consecutive places from DYMIN take part values 16 to 19, and
    // four from XIMIN take 30 to 33. It must precede the principal spans below, which read these
    // places.
    for (int k = 0; k < 4; k++) {
        v[DWQB_SS_DYMIN + k] = pv[16 + k];
        v[DWQB_SS_XIMIN + k] = pv[30 + k];
    }
    v[DWQB_SS_WIDTH] = v[DWQB_SS_YMAX] - v[DWQB_SS_YMIN];
    v[DWQB_SS_HEIGHT] = v[DWQB_SS_ZMAX] - v[DWQB_SS_ZMIN];
    v[DWQB_SS_XI_SPAN] = v[DWQB_SS_XIMAX] - v[DWQB_SS_XIMIN];
    v[DWQB_SS_ETA_SPAN] = v[DWQB_SS_ETAMAX] - v[DWQB_SS_ETAMIN];
    v[DWQB_SS_TMIN] = pv[DWQB_PV_TMIN];
    v[DWQB_SS_TMAX] = pv[DWQB_PV_TMAX];
    v[DWQB_SS_LEN_OUTER] = b[DWQB_RV_LEN_OUTER];
    v[DWQB_SS_LEN_INNER] = b[DWQB_RV_LEN_INNER];
    v[DWQB_SS_LEN] = b[DWQB_RV_LEN_OUTER] + b[DWQB_RV_LEN_INNER];

    const double A = pv[DWQB_PV_A], inv_a = inverse_area(A), alpha = pv[DWQB_PV_ALPHA];
    v[DWQB_SS_A] = A;
    v[DWQB_SS_YS] = pv[DWQB_PV_YC];
    v[DWQB_SS_ZS] = pv[DWQB_PV_ZC];
    v[DWQB_SS_ALPHA] = alpha;
    v[DWQB_SS_IY0] = pv[DWQB_PV_IY0];
    v[DWQB_SS_IZ0] = pv[DWQB_PV_IZ0];
    v[DWQB_SS_IYZ0] = pv[DWQB_PV_IYZ0];
    v[DWQB_SS_IY] = pv[DWQB_PV_IY];
    v[DWQB_SS_IZ] = pv[DWQB_PV_IZ];
    v[DWQB_SS_IYZ] = pv[DWQB_PV_IYZ];
    v[DWQB_SS_IY_R] = radius(pv[DWQB_PV_IY], inv_a);
    v[DWQB_SS_IZ_R] = radius(pv[DWQB_PV_IZ], inv_a);
    v[DWQB_SS_IYZ_R] = radius(pv[DWQB_PV_IYZ], inv_a);

    // The signs are dropped before the smaller modulus is chosen: 120 and -80 give 80, where a
    // signed minimum would give -80.
    v[DWQB_SS_WY_ZMAX] = std::fabs(pv[DWQB_PV_WY_ZMAX]);
    v[DWQB_SS_WY_ZMIN] = std::fabs(pv[DWQB_PV_WY_ZMIN]);
    v[DWQB_SS_WZ_YMAX] = std::fabs(pv[DWQB_PV_WZ_YMAX]);
    v[DWQB_SS_WZ_YMIN] = std::fabs(pv[DWQB_PV_WZ_YMIN]);
    v[DWQB_SS_WY] = std::fmin(v[DWQB_SS_WY_ZMAX], v[DWQB_SS_WY_ZMIN]);
    v[DWQB_SS_WZ] = std::fmin(v[DWQB_SS_WZ_YMAX], v[DWQB_SS_WZ_YMIN]);

    const double ca = std::cos(alpha), sa = std::sin(alpha);
    const double yM = wv[DWQB_WV_YM], zM = wv[DWQB_WV_ZM];
    const double dy = yM - pv[DWQB_PV_YC], dz = zM - pv[DWQB_PV_ZC];
    // Rotates the offset from centroid to shear centre into the principal axes. With alpha = π/2,
    // dy = 3 and dz = 0 the result is xiM = 0 and etaM = -3.
    const double xiM = dy * ca + dz * sa, etaM = dz * ca - dy * sa;
    const double I1 = pv[DWQB_PV_I1], I2 = pv[DWQB_PV_I2], Ip = I1 + I2;
    // Parallel-axis shift of the polar moment to the shear centre: Ip = 500, A = 10 and offsets 3
    // and 4 give 500 + 10 * 25 = 750.
    const double IM = Ip + A * (xiM * xiM + etaM * etaM);
    v[DWQB_SS_I1] = I1;
    v[DWQB_SS_I2] = I2;
    v[DWQB_SS_IP] = Ip;
    v[DWQB_SS_IM] = IM;
    v[DWQB_SS_I1_R] = radius(I1, inv_a);
    v[DWQB_SS_I2_R] = radius(I2, inv_a);
    v[DWQB_SS_IP_R] = radius(Ip, inv_a);
    // In each pair the odd index holds the max side and the even one the min side;
    // rebuild_from_given writes the same places, so both must change together.
    v[DWQB_SS_W1_MAX] = std::fabs(pv[35]);
    v[DWQB_SS_W1_MIN] = std::fabs(pv[34]);
    v[DWQB_SS_W2_MAX] = std::fabs(pv[37]);
    v[DWQB_SS_W2_MIN] = std::fabs(pv[36]);
    v[DWQB_SS_W1] = std::fmin(v[DWQB_SS_W1_MAX], v[DWQB_SS_W1_MIN]);
    v[DWQB_SS_W2] = std::fmin(v[DWQB_SS_W2_MAX], v[DWQB_SS_W2_MIN]);
    v[DWQB_SS_YM] = yM;
    v[DWQB_SS_ZM] = zM;
    v[DWQB_SS_YM_REL] = dy;
    v[DWQB_SS_ZM_REL] = dz;
    v[DWQB_SS_XIM] = xiM;
    v[DWQB_SS_ETAM] = etaM;

    const double Iw = wv[DWQB_WV_IW];
    v[DWQB_SS_IW_C] = wv[DWQB_WV_IW_C];
    v[DWQB_SS_IW] = Iw;
    v[DWQB_SS_IW_R] = IM != 0.0 ? std::sqrt(std::fabs(Iw / IM)) : 0.0;
    v[DWQB_SS_SECT1] = wv[DWQB_WV_C1];
    v[DWQB_SS_SECT2] = wv[DWQB_WV_C2];
    v[DWQB_SS_OMEGA_MIN] = wv[DWQB_WV_OMEGA_MIN];
    v[DWQB_SS_OMEGA_MAX] = wv[DWQB_WV_OMEGA_MAX];
    v[DWQB_SS_WW_MIN] = abs_ratio(Iw, wv[DWQB_WV_OMEGA_MIN]);
    v[DWQB_SS_WW_MAX] = abs_ratio(Iw, wv[DWQB_WV_OMEGA_MAX]);
    v[DWQB_SS_WW] = std::fmin(v[DWQB_SS_WW_MIN], v[DWQB_SS_WW_MAX]);

    v[DWQB_SS_IT_OPEN] = b[DWQB_RV_T1];
    v[DWQB_SS_IT_CLOSED] = b[DWQB_RV_MT];
    v[DWQB_SS_IT] = b[DWQB_RV_T1] + b[DWQB_RV_MT];

    const double ky = b[DWQB_RV_K11], kz = b[DWQB_RV_K22], kyz = b[DWQB_RV_K12];
    v[DWQB_SS_KY] = ky;
    v[DWQB_SS_KZ] = kz;
    v[DWQB_SS_KYZ] = kyz;
    v[DWQB_SS_AY] = area_over(A, ky);
    v[DWQB_SS_AZ] = area_over(A, kz);
    // Turns the symmetric pair of shear factors and its mixed term into the principal axes. The
    // sum ky + kz is unchanged, and at alpha = π/2 the two factors swap, kxi = kz and keta = ky.
    const double kxi = ky * ca * ca + kz * sa * sa + 2.0 * kyz * sa * ca;
    const double keta = kz * ca * ca + ky * sa * sa - 2.0 * kyz * sa * ca;
    v[DWQB_SS_KXI] = kxi;
    v[DWQB_SS_KETA] = keta;
    v[DWQB_SS_AXI] = area_over(A, kxi);
    v[DWQB_SS_AETA] = area_over(A, keta);

    v[DWQB_SS_IM_R] = radius(IM, inv_a);
    // With the shear centre at the centroid both offsets vanish and the part values pass through
    // unchanged.
    v[DWQB_SS_BETA_XI] = pv[DWQB_PV_QU] - 2.0 * xiM;
    v[DWQB_SS_BETA_ETA] = pv[DWQB_PV_QV] - 2.0 * etaM;
    v[DWQB_SS_R_OMEGA] = wv[DWQB_WV_R];
}

// The working copy of the part values rebuilt from the given A, centroid,
// principal angle, principal moments and moduli.
void rebuild_from_given(double *pv)
{
    // Entries not assigned below, such as the extents and thickness limits, keep their computed
    // values.
    const double A = kept[SV_A], ys = kept[SV_YS], zs = kept[SV_ZS], alpha = kept[SV_ALPHA];
    const double I1 = kept[SV_I1], I2 = kept[SV_I2];
    const double c = std::cos(alpha), s = std::sin(alpha);
    pv[DWQB_PV_A] = A;
    pv[DWQB_PV_YC] = ys;
    pv[DWQB_PV_ZC] = zs;
    pv[DWQB_PV_SY] = A * ys;
    pv[DWQB_PV_SZ] = A * zs;
    pv[DWQB_PV_ALPHA] = alpha;
    pv[DWQB_PV_I1] = I1;
    pv[DWQB_PV_I2] = I2;
    pv[35] = kept[SV_W1MAX];
    pv[34] = kept[SV_W1MIN];
    pv[37] = kept[SV_W2MAX];
    pv[36] = kept[SV_W2MIN];
    // Turns the principal moments back to the y and z axes: I1 = 300, I2 = 100 and alpha = π/4
    // give Iy = Iz = 200 and Iyz = -100. The sum Iy + Iz stays equal to I1 + I2.
    const double Iy = I1 * c * c + I2 * s * s, Iz = I1 * s * s + I2 * c * c, Iyz = (I2 - I1) * s * c;
    pv[DWQB_PV_IY] = Iy;
    pv[DWQB_PV_IZ] = Iz;
    pv[DWQB_PV_IYZ] = Iyz;
    // Parallel-axis terms move the centroidal moments to the section's axes, so Iy pairs with zs
    // and Iz with ys.
    pv[DWQB_PV_IY0] = Iy + A * zs * zs;
    pv[DWQB_PV_IZ0] = Iz + A * ys * ys;
    pv[DWQB_PV_IYZ0] = Iyz + A * ys * zs;
}

} // namespace

// Copies the values whatever the settings say; the bits are tested later, where a kept value would
// be used.
void Save_DWQB_User_Values(void)
{
    std::memset(kept, 0, sizeof kept);
    for (int k : kept_numbers)
        kept[k] = DWQB_Values.v[k];
}

double Get_DWQB_User_Value(int index)
{
    return index >= 0 && index < SV_COUNT ? kept[index] : 0.0;
}

void Calc_DWQB_Plastic_Values(int outline)
{
    double *sv = DWQB_Values.v;
    // The centre-line calculation runs when no outline is wanted or when the outline calculation
    // returns 0.
    if (!outline || !Calc_DWQB_Outline_Plastic_Axes())
        Calc_DWQB_Plastic_Axes(sv[SV_A], sv[SV_YS], sv[SV_ZS]);
    // Comes after the computation so that the given pair is what remains. If either value is zero,
    // neither is taken over.
    if ((DWQB_Header.settings & 0x10) && kept[SV_PL34] != 0.0 && kept[SV_PL35] != 0.0) {
        sv[SV_PL34] = kept[SV_PL34];
        sv[SV_PL35] = kept[SV_PL35];
    }
}

void Calc_DWQB_Section_Values(void)
{
    (void)Export_DWQB_Model_Arrays(); // a cut export only limits the arrays
    // Cleared before the root check, so a run without a first root reports no cells instead of the
    // previous count.
    DWQB_Header.n_cells = 0;
    const int settings = DWQB_Header.settings;
    DwqbPartValues part = *Get_DWQB_Section_Part_Values();
    double *pv = part.v;
    // Must precede fill_summary, so that the radii, shear areas and shear-centre offsets there
    // follow the given area and axes.
    if (settings & 0x2)
        rebuild_from_given(pv);
    std::memset(&summary, 0, sizeof summary);
    const DwqbPartResult *root = Get_DWQB_Result_Root();
    if (!root)
        return;
    DwqbWarpingValues warping = *Get_DWQB_Section_Warping_Values();
    double *wv = warping.v;
    fill_summary(&summary, pv, wv, root);
    double *s = summary.v;

    if ((settings & 0x4) && kept[SV_IT] > 0.0)
        s[DWQB_SS_IT] = kept[SV_IT];
    const double given_iw = kept[SV_IW];
    if ((settings & 0x8) && given_iw > 0.0) {
        // Transfers the given warping constant from the shear centre to the centroid with the two
        // sectorial values. The larger result is stored: 1000 with a y offset of 2, C1 = 30 and no
        // z offset gives 1060, while C1 = -30 gives 940 and 1000 is kept.
        const double moved = given_iw + (wv[DWQB_WV_YM] - pv[DWQB_PV_YC]) * wv[DWQB_WV_C1] +
                             (pv[DWQB_PV_ZC] - wv[DWQB_WV_ZM]) * wv[DWQB_WV_C2];
        wv[DWQB_WV_IW] = s[DWQB_SS_IW] = given_iw;
        wv[DWQB_WV_IW_C] = s[DWQB_SS_IW_C] = std::fmax(given_iw, moved);
    }
    // Placed after the 0x8 step, so with both bits set the given SV_IW_C replaces the transferred
    // one.
    if (settings & 0x20) {
        wv[DWQB_WV_IW_C] = s[DWQB_SS_IW_C] = kept[SV_IW_C];
        // The summary's shear-centre group keeps the computed centre.
        wv[DWQB_WV_YM] = kept[SV_YM];
        wv[DWQB_WV_ZM] = kept[SV_ZM];
        wv[DWQB_WV_R] = s[DWQB_SS_R_OMEGA] = kept[SV_W9];
        wv[DWQB_WV_C1] = s[DWQB_SS_SECT1] = kept[SV_SECT1];
        wv[DWQB_WV_C2] = s[DWQB_SS_SECT2] = kept[SV_SECT2];
    }

    DWQB_Header.n_cells = root->head.n_cells;
    double *sv = DWQB_Values.v;
    const double A = pv[DWQB_PV_A];
    sv[SV_A] = A;
    sv[SV_YS] = pv[DWQB_PV_YC];
    sv[SV_ZS] = pv[DWQB_PV_ZC];
    sv[SV_AYS] = A * pv[DWQB_PV_YC];
    sv[SV_AZS] = A * pv[DWQB_PV_ZC];
    sv[SV_IY0] = pv[DWQB_PV_IY0];
    sv[SV_IZ0] = pv[DWQB_PV_IZ0];
    sv[SV_IYZ0] = pv[DWQB_PV_IYZ0];
    // Read from the summary, because a given torsion constant was stored there and not in the part
    // or warping values.
    sv[SV_IT] = s[DWQB_SS_IT];
    sv[SV_IY] = pv[DWQB_PV_IY];
    sv[SV_IZ] = pv[DWQB_PV_IZ];
    sv[SV_IYZ] = pv[DWQB_PV_IYZ];
    sv[SV_IP] = pv[DWQB_PV_I1] + pv[DWQB_PV_I2];
    sv[SV_ALPHA] = pv[DWQB_PV_ALPHA];
    sv[SV_I1] = pv[DWQB_PV_I1];
    sv[SV_I2] = pv[DWQB_PV_I2];
    // These moduli keep the sign of the part values, whereas the summary holds magnitudes.
    sv[SV_W1MAX] = pv[35];
    sv[SV_W1MIN] = pv[34];
    sv[SV_W2MAX] = pv[37];
    sv[SV_W2MIN] = pv[36];
    sv[SV_R1] = pv[DWQB_PV_QV];
    sv[SV_R2] = pv[DWQB_PV_QU];
    sv[SV_YM] = wv[DWQB_WV_YM];
    sv[SV_ZM] = wv[DWQB_WV_ZM];
    sv[SV_IP_A] = std::fabs(A) > 0.001 ? sv[SV_IP] / A : 0.0;
    sv[SV_W9] = wv[DWQB_WV_R];
    sv[SV_SECT1] = wv[DWQB_WV_C1];
    sv[SV_SECT2] = wv[DWQB_WV_C2];
    sv[SV_IW_C] = wv[DWQB_WV_IW_C];
    sv[SV_IW] = wv[DWQB_WV_IW];
    sv[SV_KAPPA_Y] = s[DWQB_SS_KY];
    sv[SV_KAPPA_Z] = s[DWQB_SS_KZ];
    sv[SV_OMEGA_MIN] = wv[DWQB_WV_OMEGA_MIN];
    sv[SV_OMEGA_MAX] = wv[DWQB_WV_OMEGA_MAX];
    const double *b = root->v;
    sv[SV_YMIN] = b[DWQB_RV_YMIN];
    sv[SV_YMAX] = b[DWQB_RV_YMAX];
    sv[SV_ZMIN] = b[DWQB_RV_ZMIN];
    sv[SV_ZMAX] = b[DWQB_RV_ZMAX];
    sv[SV_TMAX] = b[DWQB_RV_TMAX];

    // Shear scans: stresses first, then flows, per unit shear force.
    double lo[5], hi[5];
    Calc_DWQB_Shear_Flow_Extremes(2, 11, 0.0, 1, lo, hi);
    sv[SV_TQ_MIN] = lo[2];
    sv[SV_TQ_MAX] = hi[2];
    // Both limits are saved before the next scan reuses lo and hi.
    const double a = std::fmin(lo[0], lo[1]), bb = std::fmax(hi[0], hi[1]);
    Calc_DWQB_Shear_Flow_Extremes(2, 11, 0.0, 0, lo, hi);
    const double c = std::fmin(lo[0], lo[1]), d = std::fmax(hi[0], hi[1]);
    // The sign is reversed, so the limits trade places: a scanned range of -3 to 8 is stored as -8
    // to 3.
    sv[SV_TAU_MIN] = -bb;
    sv[SV_TAU_MAX] = -a;
    sv[SV_Q_MIN] = -d;
    sv[SV_Q_MAX] = -c;

    // Runs once SV_A, SV_YS and SV_ZS are stored, since the centre-line calculation reads them.
    Calc_DWQB_Plastic_Values(1);
}

void Get_DWQB_Section_Summary(DwqbSectionSummary *out)
{
    if (!out)
        return;
    std::memset(out, 0, sizeof *out);
    const DwqbPartResult *root = Get_DWQB_Result_Root();
    if (root)
        fill_summary(out, Get_DWQB_Section_Part_Values()->v, Get_DWQB_Section_Warping_Values()->v, root);
}

// The address stays the same between calls, but the next calculation or reset overwrites the
// content.
const DwqbSectionSummary *Get_DWQB_Static_Section_Summary(void)
{
    return &summary;
}

void Reset_DWQB_Section_Values_State(void)
{
    std::memset(kept, 0, sizeof kept);
    std::memset(&summary, 0, sizeof summary);
}
