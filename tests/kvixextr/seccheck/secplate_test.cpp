// Plate stresses and utilisations, the N-V-M interaction of a plate part by
// hand, and the corner stresses of a rectangle against N/A ± M/W.
#include "kvixextr/seccheck/secplate.h"

#include "host/consts.h"
#include "kvixextr/seccheck/seccorner.h"
#include "kvixextr/stguete.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <cmath>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace secplate_test { namespace {

namespace {

PlateStresses plate_stresses(double d, PlateForces f)
{
    PlateCheckRecord plate{0.0, d, 0, 5, 1.1};
    PlateStresses s{};
    EXPECT_EQ(Calc_Plate_Stresses(&plate, &f, &s), 1);
    return s;
}

// sigma_v by sampling the thickness finely: independent of the closed-form
// stationary points.
double sampled_sigma_v(double d, const PlateForces &f)
{
    double best = 0.0;
    for (int i = -20000; i <= 20000; ++i) {
        double z = i / 20000.0, w = 1.0 - z * z;
        double sx = 0.1 * f.n_x / d + z * 60.0 * f.m_x / (d * d);
        double sy = 0.1 * f.n_y / d + z * 60.0 * f.m_y / (d * d);
        double txy = 0.1 * f.n_xy / d + z * 60.0 * f.m_xy / (d * d);
        double txz = 0.15 * f.q_x / d * w, tyz = 0.15 * f.q_y / d * w;
        best = std::fmax(best, std::sqrt(sx * sx + sy * sy - sx * sy + 3 * (txy * txy + txz * txz + tyz * tyz)));
    }
    return best;
}

TEST(PlateStresses, MembraneBendingAndShearByHand)
{
    // No thickness: no stresses, still computed.
    PlateStresses s = plate_stresses(0.0, {100, 50, 10, 5, 5, 1, 1, 1});
    EXPECT_DOUBLE_EQ(s.sigma_v_max, 0.0);
    EXPECT_DOUBLE_EQ(s.tau_max, 0.0);

    // Membrane: sigma = n / d (kN/m on cm: 0.1 n / d N/mm²), equal faces.
    s = plate_stresses(1.0, {100, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(s.lower.sigma_x, 10.0);
    EXPECT_DOUBLE_EQ(s.upper.sigma_x, 10.0);
    EXPECT_DOUBLE_EQ(s.sigma_v_max, 10.0);
    EXPECT_DOUBLE_EQ(s.pos_sigma_v_max, 1.0);
    EXPECT_DOUBLE_EQ(s.pos_sigma_1_max, 1.0) << "ties take the face +1";

    // Principal stresses of sigma_x = 10, tau_xy = 5: 5 ± sqrt(50), 22.5 degrees.
    s = plate_stresses(1.0, {100, 0, 50, 0, 0, 0, 0, 0});
    EXPECT_NEAR(s.upper.sigma_1, 5 + std::sqrt(50.0), 1e-12);
    EXPECT_NEAR(s.upper.sigma_2, 5 - std::sqrt(50.0), 1e-12);
    EXPECT_NEAR(s.upper.phi, 22.5, 1e-12);
    EXPECT_NEAR(s.upper.r, std::sqrt(50.0), 1e-12);

    // Bending: 6 m / d² = 60 m / d² N/mm² on the faces.
    s = plate_stresses(1.0, {0, 0, 0, 0, 0, 1, 0, 0});
    EXPECT_DOUBLE_EQ(s.lower.sigma_x, -60.0);
    EXPECT_DOUBLE_EQ(s.sigma_1_max, 60.0);
    EXPECT_DOUBLE_EQ(s.pos_sigma_1_max, 1.0);
    EXPECT_DOUBLE_EQ(s.sigma_2_min, -60.0);
    EXPECT_DOUBLE_EQ(s.pos_sigma_2_min, -1.0);
    EXPECT_DOUBLE_EQ(s.sigma_abs_max, 60.0);
    EXPECT_DOUBLE_EQ(s.pos_sigma_abs_max, -1.0) << "sigma_1 replaces only when strictly larger";

    // Transverse shear alone: 1.5 q / d at the mid-plane, sigma_v = sqrt(3) tau there.
    s = plate_stresses(2.0, {0, 0, 0, 50, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(s.tau_max, 3.75);
    EXPECT_DOUBLE_EQ(s.pos_tau_max, 0.0);
    EXPECT_NEAR(s.sigma_v_max, std::sqrt(3.0) * 3.75, 1e-12);
    EXPECT_NEAR(s.pos_sigma_v_max, 0.0, 1e-12);
}

TEST(PlateStresses, ComparisonStressInsideTheThickness)
{
    const PlateForces cases[] = {
        {0, 0, 0, 400, 0, 1, 0, 0},        // maximum at the mid-plane
        {300, -100, 20, 300, 200, 1, 0.5, 0.2}, // interior maximum off the mid-plane
        {100, 50, 0, 10, 0, 2, -1, 0},     // the faces govern
        {-200, 0, 0, 150, 150, 0.5, 0.5, 0.5},
    };
    for (const PlateForces &f : cases) {
        PlateStresses s = plate_stresses(1.0, f);
        EXPECT_NEAR(s.sigma_v_max, sampled_sigma_v(1.0, f), 1e-6 * s.sigma_v_max);
        EXPECT_LE(std::fabs(s.pos_sigma_v_max), 1.0);
    }
}

TEST(PlateStresses, UtilisationsAndTheCheck)
{
    PlateLimits limits{200, 250, 100, 200};
    PlateStresses tension = plate_stresses(1.0, {1000, 0, 0, 0, 0, 0, 0, 0}); // 100 N/mm²
    PlateUtilisations u{};
    ASSERT_EQ(Calc_Check_Stress_Utilisations(0x4 | 0x8 | 0x10, &limits, &tension, &u), 1);
    EXPECT_DOUBLE_EQ(u.u_c, 0.0) << "a plate in tension has no compression utilisation";
    EXPECT_DOUBLE_EQ(u.u_t, 0.4);
    EXPECT_DOUBLE_EQ(u.u_tau, 0.5); // R = 50 in both faces
    EXPECT_DOUBLE_EQ(u.u_sigma_v, 0.5);
    EXPECT_DOUBLE_EQ(u.u_max, 0.5);
    EXPECT_DOUBLE_EQ(u.position, 1.0); // tau_max at the face +1
    EXPECT_DOUBLE_EQ(u.u_normal, 0.4);
    // Only the compression bit: the tension is not checked.
    ASSERT_EQ(Calc_Check_Stress_Utilisations(0x100, &limits, &tension, &u), 1);
    EXPECT_DOUBLE_EQ(u.u_max, 0.0);
    EXPECT_DOUBLE_EQ(u.position, 0.0);

    // The check with the grade's design strengths.
    PlateCheckRecord plate{0.0, 1.0, 0x4 | 0x10, 0x10005, 1.0};
    PlateForces f{-1000, 0, 0, 0, 0, 0, 0, 0};
    PlateStresses s{};
    ASSERT_EQ(Check_Plate_Stresses(&plate, &f, &s, &u), 1);
    const double f_y = Get_Stguete_Fy(0x10005, 10.0);
    EXPECT_NEAR(u.u_c, 100.0 / f_y, 1e-12);
    EXPECT_NEAR(u.u_max, 100.0 / f_y, 1e-12);

    // A grade that names no row, no partial factor, a negative thickness: the check fails.
    plate.grade_id = 0x10000 | 300;
    EXPECT_EQ(Check_Plate_Stresses(&plate, &f, &s, &u), 0);
    plate.grade_id = 0x10005;
    plate.gamma_m = 0.0;
    EXPECT_EQ(Check_Plate_Stresses(&plate, &f, &s, &u), 0);
    EXPECT_TRUE(std::isinf(u.u_max));
    plate.gamma_m = 1.0;
    plate.d = -1.0;
    EXPECT_EQ(Check_Plate_Stresses(&plate, &f, &s, &u), 0);
    EXPECT_TRUE(std::isinf(u.u_max));
    f.m_x = NAN;
    plate.d = 1.0;
    EXPECT_EQ(Calc_Plate_Stresses(&plate, &f, &s), 0);
    EXPECT_EQ(Calc_Plate_Stresses(nullptr, &f, &s), 0);
    EXPECT_EQ(Calc_Check_Stress_Utilisations(4, nullptr, &s, &u), 0);
}

// The interaction of a plate part.
struct Nvm {
    int code;
    double m_gr, u, pair[2];
    int exceeded;
};

Nvm nvm(int kind, double n, double m, double v, const double *values)
{
    Nvm r{0, -99.0, -99.0, {0, 0}, -9};
    r.code = Check_Plate_Part_Interaction(nullptr, n, m, v, values, kind, &r.m_gr, &r.exceeded, &r.u, r.pair, 0);
    return r;
}

// Doubly symmetric I by DIN 18800-1 Table 16: A 100 cm², web 30 x 1 cm,
// W_pl 1000 cm³, f_y,d 240 N/mm²: N_pl 2400 kN, V_pl 415.69 kN, M_pl 240 kNm.
const double F_Y = 240000.0; // kN/m²
const double KIND1[6] = {0.01, 0.3, 0.01, 0.001, F_Y, 0};
const double N_PL = 2400.0, V_PL = 0.3 * 0.01 * F_Y / 1.7320508075688772, M_PL = 240.0;

TEST(PlatePartInteraction, DinTableForIProfiles)
{
    Nvm r = nvm(1, 0.05 * N_PL, 10, 0.95 * V_PL, KIND1);
    EXPECT_EQ(r.code, PLATE_NVM_V);
    EXPECT_NEAR(r.pair[0], 0.95, 1e-12);
    EXPECT_DOUBLE_EQ(r.pair[1], 0.9);
    EXPECT_NEAR(r.u, 0.95 / 0.9, 1e-12);
    EXPECT_DOUBLE_EQ(r.m_gr, 10.0) << "M_gr keeps M";
    EXPECT_EQ(r.exceeded, 0);

    r = nvm(1, 0.5 * N_PL, 100, 0.2 * V_PL, KIND1); // 0.9 M/M_pl + N/N_pl <= 1
    EXPECT_EQ(r.code, PLATE_NVM_OK);
    EXPECT_NEAR(r.m_gr, M_PL * 0.5 / 0.9, 1e-9);
    EXPECT_NEAR(r.u, 100 / (M_PL * 0.5 / 0.9), 1e-12);
    EXPECT_EQ(r.exceeded, 0);
    r = nvm(1, -0.5 * N_PL, -150, 0.2 * V_PL, KIND1);
    EXPECT_NEAR(r.m_gr, -M_PL * 0.5 / 0.9, 1e-9) << "M_gr takes the sign of M";
    EXPECT_EQ(r.exceeded, 1);
    EXPECT_NEAR(r.u, 150 / (M_PL * 0.5 / 0.9), 1e-12);

    r = nvm(1, 0.1 * N_PL, 10, 0.33 * V_PL, KIND1); // n = 0.1 is the branch n <= 0.1
    EXPECT_NEAR(r.m_gr, M_PL, 1e-9);
    r = nvm(1, 0.05 * N_PL, 10, 0.5 * V_PL, KIND1); // 0.88 M/M_pl + 0.37 V/V_pl <= 1
    EXPECT_NEAR(r.m_gr, M_PL * (1 - 0.37 * 0.5) / 0.88, 1e-9);
    r = nvm(1, 0.5 * N_PL, 10, 0.5 * V_PL, KIND1); // 0.8 M/M_pl + 0.89 N/N_pl + 0.33 V/V_pl <= 1
    EXPECT_NEAR(r.m_gr, M_PL * (1 - 0.33 * 0.5 - 0.89 * 0.5) / 0.8, 1e-9);

    // N and V alone beyond the table's last line: no moment is left.
    r = nvm(1, 0.95 * N_PL, 0, 0.5 * V_PL, KIND1);
    EXPECT_EQ(r.code, PLATE_NVM_OK);
    EXPECT_DOUBLE_EQ(r.m_gr, 0.0);
    EXPECT_NEAR(r.u, 0.33 * 0.5 + 0.89 * 0.95, 1e-12);
    EXPECT_EQ(r.exceeded, 1);

    r = nvm(1, 1.2 * N_PL, 0, 0, KIND1);
    EXPECT_EQ(r.code, PLATE_NVM_N);
    EXPECT_NEAR(r.pair[0], 1.2, 1e-12);
    EXPECT_NEAR(r.u, 1.2, 1e-12);
}

// Flanges 20 cm², web 30 cm², flange distance 30 cm: M_pl = f_y h (A_f + A_w / 4) = 198 kNm.
TEST(PlatePartInteraction, ClosedFormIdealisedSections)
{
    const double kind2[6] = {0.002, 0.002, 0.003, 0.3, F_Y, 0};
    Nvm r = nvm(2, 0, 50, 0, kind2);
    EXPECT_EQ(r.code, PLATE_NVM_OK);
    EXPECT_NEAR(r.m_gr, 198.0, 1e-9);
    r = nvm(2, 2000, 50, 0, kind2); // tension beyond N_pl = 1680 kN
    EXPECT_EQ(r.code, PLATE_NVM_N0);
    EXPECT_NEAR(r.pair[0], 2000.0 / 1680.0, 1e-12);
    // Whole web yielding in compression, the compression flange partly: M = (1 - n') (a_a + a_w/2) M_p.
    const double kind2u[6] = {0.004, 0.001, 0.003, 0.3, F_Y, 0};
    r = nvm(2, -0.8 * 0.008 * F_Y, 10, 0, kind2u);
    EXPECT_NEAR(r.m_gr, 0.2 * (0.5 + 0.375 / 2) * 0.008 * F_Y * 0.3, 1e-9);

    const double kind3[6] = {0.007, 0.003, 0.3, 0, F_Y, 0};
    const double tau_r = F_Y / 1.7320508075688772;
    r = nvm(3, 0, 50, 0.33333 * 0.003 * tau_r, kind3); // the full web stays
    EXPECT_NEAR(r.m_gr, 198.0, 1e-9);
    r = nvm(3, 0, 50, 0.4 * 0.003 * tau_r, kind3); // the web reduced by sqrt(1 - v²)
    const double red = std::sqrt(1 - 0.16), area = 0.007 - (1 - red) * 0.003, a = red * 0.003 / area;
    EXPECT_NEAR(r.m_gr, 0.3 * (2 - a) * area * F_Y / 4, 1e-9);
    r = nvm(3, 0.8 * 0.007 * F_Y, 10, 0, kind3); // n > a
    EXPECT_NEAR(r.m_gr, 198.0 * 0.2 / (1 - 3.0 / 14.0), 1e-9);

    // I bent about z: flanges 20 cm² 20 cm wide, web 30 cm²; the web takes N first.
    const double kind4[6] = {0.002, 0.003, 0.2, 0, F_Y, 1e6};
    r = nvm(4, 0, 10, 0, kind4);
    EXPECT_NEAR(r.m_gr, 0.004 * F_Y * 0.2 / 4, 1e-9);
    r = nvm(4, 0.5 * 0.007 * F_Y, 10, 0, kind4); // n = 0.5 > a_s = 3/7
    const double q = (0.5 - 3.0 / 7.0) / (4.0 / 7.0);
    EXPECT_NEAR(r.m_gr, 0.004 * F_Y * 0.2 / 4 * (1 - q * q), 1e-9);

    // Ring d_M 20 cm, t 1 cm: M_pl = d_M² t f_y = 96 kNm, bounded by 1.25 f_y W.
    const double kind5[6] = {0.2, 0.01, 0, 0, F_Y, 500};
    r = nvm(5, 0, 50, 0, kind5);
    EXPECT_NEAR(r.m_gr, 96.0, 1e-9);
    const double kind5w[6] = {0.2, 0.01, 0, 0, F_Y, 200};
    r = nvm(5, 0, 50, 0, kind5w);
    EXPECT_NEAR(r.m_gr, 1.25e-6 * F_Y * 200, 1e-9);
    r = nvm(5, 0, 100, 0, kind5);
    EXPECT_EQ(r.code, PLATE_NVM_M);
    r = nvm(5, 0.5 * PI * 0.2 * 0.01 * F_Y, 50, 0, kind5);
    EXPECT_NEAR(r.m_gr, 96.0 * std::cos(PI / 4), 1e-9);
}

TEST(PlatePartInteraction, KindAndInputThatCannotBeJudged)
{
    Nvm r = nvm(6, 0, 10, 0, KIND1);
    EXPECT_EQ(r.code, PLATE_NVM_KIND);
    EXPECT_DOUBLE_EQ(r.u, 0.0);
    EXPECT_DOUBLE_EQ(r.m_gr, -99.0) << "M_gr untouched";
    EXPECT_EQ(r.exceeded, -9) << "the flag untouched";

    const double no_strength[6] = {0.01, 0.3, 0.01, 0.001, 0.0, 0};
    r = nvm(1, 0, 10, 0, no_strength);
    EXPECT_EQ(r.code, PLATE_NVM_INPUT);
    EXPECT_DOUBLE_EQ(r.u, -1.0);
    r = nvm(1, NAN, 10, 0, KIND1);
    EXPECT_EQ(r.code, PLATE_NVM_INPUT);
    const double negative[6] = {0.01, 0.3, -0.01, 0.001, F_Y, 0};
    EXPECT_EQ(nvm(1, 0, 10, 0, negative).code, PLATE_NVM_INPUT);
    EXPECT_EQ(Check_Plate_Part_Interaction(nullptr, 0, 0, 0, nullptr, 1, nullptr, nullptr, nullptr, nullptr, 0),
              PLATE_NVM_INPUT);
    EXPECT_DOUBLE_EQ(Transfer_Sign(-3, 0), 3);
    EXPECT_DOUBLE_EQ(Transfer_Sign(3, -1), -3);
}

// Corner stresses of a rectangle: N/A ± M_y/W_y ± M_z/W_z (times 0.001).
TEST(SectionCornerStresses, RectangleAgainstNOverAPlusMOverW)
{
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    double s[4];
    // Without section model: A and the moduli of the check data (m², m³).
    SectionRequest rq{};
    rq.mode = 2;
    rq.kind = -1;
    SectionCheckData cd{};
    cd.dims.k[0] = 0.01f;
    cd.dims.k[2] = 0.001f;
    cd.dims.k[3] = 0.002f;
    char name[SECTION_REQUEST_NAME_SIZE] = {};
    ASSERT_EQ(Calc_Section_Corner_Stresses(nullptr, 100, 20, 5, &rq, name, &cd, &s[0], &s[1], &s[2], &s[3], 0,
                                           nullptr, nullptr),
              1);
    const double sn = 100 * 0.001 / 0.01;
    EXPECT_NEAR(s[0], sn + 20 / 0.002 * 0.001, 1e-3);
    EXPECT_NEAR(s[1], s[0], 1e-12);
    EXPECT_NEAR(s[2], sn - 20 / 0.001 * 0.001, 1e-3);
    EXPECT_NEAR(s[3], s[2], 1e-12);

    // A flat bar 20 cm x 1 cm from the section model.
    rq.kind = 11;
    cd.dims = SectionCheckDimensions{};
    cd.dims.k[0] = 20;
    cd.dims.k[1] = 1;
    const double A = 20, W_y = 1 * 20 * 20 / 6.0, W_z = 20 * 1 * 1 / 6.0, N = 10, M_y = 100, M_z = 5;
    ASSERT_EQ(Calc_Section_Corner_Stresses(nullptr, N, M_y, M_z, &rq, name, &cd, &s[0], &s[1], &s[2], &s[3], 1,
                                           nullptr, nullptr),
              1);
    EXPECT_NEAR(s[0], (N / A + M_y / W_y - M_z / W_z) * 0.001, 1e-9);
    EXPECT_NEAR(s[1], (N / A + M_y / W_y + M_z / W_z) * 0.001, 1e-9);
    EXPECT_NEAR(s[2], (N / A - M_y / W_y + M_z / W_z) * 0.001, 1e-9);
    EXPECT_NEAR(s[3], (N / A - M_y / W_y - M_z / W_z) * 0.001, 1e-9);

    // Request code 3: nothing computed, all four 0.
    rq.mode = 3;
    EXPECT_EQ(Calc_Section_Corner_Stresses(nullptr, N, M_y, M_z, &rq, name, &cd, &s[0], &s[1], &s[2], &s[3], 1,
                                           nullptr, nullptr),
              0);
    EXPECT_DOUBLE_EQ(s[0] + s[1] + s[2] + s[3], 0.0);
    // A negative area without section model is refused.
    rq.mode = 5;
    rq.kind = -1;
    cd.dims.k[0] = -0.01f;
    EXPECT_EQ(Calc_Section_Corner_Stresses(nullptr, N, M_y, M_z, &rq, name, &cd, &s[0], &s[1], &s[2], &s[3], 0,
                                           nullptr, nullptr),
              0);
}

} // namespace

} } // namespace secplate_test
