// Plastic cross-section check of steel profiles: a rolled I under N, M and V
// against hand calculations to EN 1993-1-1 6.2.6, 6.2.8 and 6.2.9.1, the
// reduction factors rho, the tube and box-section factors, torsion, the
// screening and refusals, and input that cannot be judged.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/consts.h"
#include "itools/ioli/verdict.h"
#include "material/stprof/stprofval.h"
#include "stahl_ec3/profile/profplas.h"
#include "tests/material/paralines.h"
#include "tests/stahl_ec3/profile/profhelp.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace profplas_test { namespace {

namespace {

constexpr double FY = 235.0;  // default material

// HE 280 A as a parametric rolled I: h 270, b 280, t_w 8, t_f 13, r 24.
// By hand: A = 2·280·13 + 8·244 + (4 - pi)·24² = 9726.4 mm²,
// A_vz = A - 2·b·t_f + (t_w + 2r)·t_f = 3174.4 mm² (6.2.6(3)a).
SteelProfile he280a()
{
    return Rolled_I(PROFILE_H, 270, 280, 8, 13, 24);
}
constexpr double HE_A = 2 * 280 * 13 + 8 * 244 + (4 - PI) * 24 * 24;
constexpr double HE_AVZ = HE_A - 2 * 280 * 13 + (8 + 48) * 13;

SteelProfile shape(int type, double h, double t_w, double b = 0, double t_f = 0)
{
    SteelProfile p = Parametric_Profile(type, h, t_w, b, t_f);
    EXPECT_EQ(Calc_Profile_Values(&p, nullptr, 0, nullptr), CHECK_PASSED);
    return p;
}

struct Outs {
    double U = -7, U_check = -7, U_ct = -7;
};

// Forces in kN and kNm for readability; the check takes N and Nmm.
int check(SteelProfile &p, double N, double My, double Mz, double Vy, double Vz, Outs &o, FILE *file = nullptr,
          int level = 0, double Tt = 0, double Mw = 0, double B = 0, int check_flag = 1)
{
    return Check_Profile_Plastic_Stress(&p, 1.0, 0, 0, check_flag, N * 1e3, My * 1e6, Mz * 1e6, Vy * 1e3, Vz * 1e3,
                                        Tt * 1e6, Mw * 1e6, B * 1e9, &o.U, &o.U_check, &o.U_ct, file, level);
}

std::string line_with(const std::vector<std::string> &lines, const std::string &text)
{
    for (auto &l : lines)
        if (l.find(text) != std::string::npos)
            return l;
    return "";
}

TEST(PlasticStress, RolledIUnderAxialForceAndBendingAgreesWithEN)
{
    SteelProfile p = he280a();
    Outs o;
    ASSERT_EQ(check(p, 0, 100, 0, 0, 0, o), PLASTIC_CHECK_DONE);
    // The plastic modulus of the section tables (1112 cm³) and the hand area.
    EXPECT_NEAR(p.W_pl_y, 1112e3, 0.01 * 1112e3);
    EXPECT_NEAR(p.A, HE_A, 1e-6);
    const double M_pl_y = p.W_pl_y * FY, M_pl_z = p.W_pl_z * FY, N_pl = HE_A * FY;
    EXPECT_NEAR(o.U_check, 100e6 / M_pl_y, 1e-9);
    EXPECT_GT(o.U_ct, 0.0);
    EXPECT_EQ(o.U, std::max(o.U_check, o.U_ct));

    // 6.2.9.1(4): N_c,lim = min(0.25·N_pl, 0.5·h_w·t_w·f_y) = 229.36 kN leaves M_pl,y unreduced.
    const double N_c_lim = std::min(0.25 * N_pl, 0.5 * 244 * 8 * FY);
    EXPECT_NEAR(N_c_lim, 229.36e3, 1);
    check(p, -0.99 * N_c_lim * 1e-3, 100, 0, 0, 0, o);
    EXPECT_NEAR(o.U_check, 100e6 / M_pl_y, 1e-9);
    // Above it: M_N,y,Rd = M_pl,y,Rd (1 - n)/(1 - 0.5a), a = (A - 2·b·t_f)/A.
    const double a = (HE_A - 2 * 280 * 13) / HE_A;
    for (double N : {300e3, 800e3, 1500e3}) {
        check(p, -N * 1e-3, 100, 0, 0, 0, o);
        const double n = N / N_pl;
        EXPECT_NEAR(o.U_check, 100e6 / (M_pl_y * (1 - n) / (1 - 0.5 * a)), 1e-9) << N;
    }
    // About z, 6.2.9.1(5): n <= a unreduced, else M_pl,z [1 - ((n - a)/(1 - a))²], n = 1 leaves nothing.
    check(p, -0.2 * N_pl * 1e-3, 0, 20, 0, 0, o);
    EXPECT_NEAR(o.U_check, 20e6 / M_pl_z, 1e-9);
    check(p, -0.6 * N_pl * 1e-3, 0, 20, 0, 0, o);
    const double x = (0.6 - a) / (1 - a);
    EXPECT_NEAR(o.U_check, 20e6 / (M_pl_z * (1 - x * x)), 1e-9);
    check(p, -N_pl * 1e-3, 0, 20, 0, 0, o);
    EXPECT_EQ(o.U_check, UTILISATION_UNJUDGED);
    // Axial force alone: N/N_pl,Rd.
    check(p, -0.5 * N_pl * 1e-3, 0, 0, 0, 0, o);
    EXPECT_NEAR(o.U_check, 0.5, 1e-12);
}

TEST(PlasticStress, ShearAndItsReductionFactorAgreeWithEN)
{
    SteelProfile p = he280a();
    Outs o;
    const double V_pl = HE_AVZ * FY / SQRT3;  // 6.2.6(2)
    check(p, 0, 0, 0, 0, 0.9 * V_pl * 1e-3, o);
    EXPECT_NEAR(p.A_vz, HE_AVZ, 1e-6);
    EXPECT_NEAR(o.U_check, 0.9, 1e-9);

    // rho = (2V/V_pl - 1)² (6.2.8(3)): 0 at half the resistance, 0.25 at three quarters.
    testutil::Capture out;
    struct Case {
        double share, rho;
        const char *text;
    } cases[] = {{0.5, 0.0, ":  ╦╬\\z╬r = 0  (keine Abminderung)"},
                 {0.75, 0.25, ":  ╦╬\\z╬r = (|V╬\\z,Ed╬r|/(0.5╬/.╬rV╬\\pl,z,Rd╬r) - 1)² = 0.250"}};
    for (const Case &c : cases) {
        check(p, 0, 100, 0, 0, c.share * V_pl * 1e-3, o, out.f, 2);
        auto l = Para_Lines(out);
        EXPECT_TRUE(Has_Text(l, std::string("Steg:  0.5╬/.╬rV╬\\pl,z,Rd╬r = ")) && Has_Text(l, c.text)) << c.share;
        // M_V,y,Rd = (W_pl,y - rho·W_pl,w)·f_y with the web's share W_pl,w = W_pl,y - flanges' first moments.
        const double W_f = 2 * 280 * 13 * (135 - 6.5), W_w = p.W_pl_y - W_f;
        EXPECT_NEAR(o.U_check, 100e6 / ((p.W_pl_y - c.rho * W_w) * FY), 1e-9) << c.share;
        // EN 6.2.8(5) takes the web without its fillets, A_w²/(4 t_w): the system reduces the
        // fillets too, a little on the safe side.
        const double M_EN = (p.W_pl_y - c.rho * 244.0 * 244 * 8 / 4) * FY;
        EXPECT_LE(100e6 / M_EN, o.U_check + 1e-12);
        EXPECT_NEAR(100e6 / M_EN, o.U_check, 0.015 * o.U_check);
    }
    // Shear with axial force: the web area reduced by rho_z, then N/N_V,Rd.
    check(p, -2000, 0, 0, 0, 0.75 * V_pl * 1e-3, o);
    const double A_w = HE_A - 2 * 280 * 13;
    EXPECT_NEAR(o.U_check, 2000e3 / ((HE_A - 0.25 * A_w) * FY), 1e-9);
}

TEST(PlasticStress, TubeAndBoxFactors)
{
    // Circular hollow section 219.1 x 8.
    SteelProfile t = shape(PROFILE_TUBE, 219.1, 8);
    Outs o;
    testutil::Capture out;
    // V_y 3 and V_z 4 kN act as V = 5 kN; M_y and M_z fold the same way.
    check(t, 0, 0, 0, 3, 4, o, out.f, 1);
    auto l = Para_Lines(out);
    EXPECT_EQ(l[0], "Kreis-Hohlprofil:  V = (V╬\\y╬r²+V╬\\z╬r²)╬/1/2╬r = 5.00 kN");
    EXPECT_EQ(l[1], "plastischer Spannungsnachweis für  V╬\\Ed╬r = 5.00 kN");
    EXPECT_NEAR(o.U_check, 5e3 / (t.A_vz * FY / SQRT3), 1e-9);
    check(t, 0, 30, 40, 0, 0, o);
    EXPECT_NEAR(o.U_check, 50e6 / (t.W_pl_y * FY), 1e-9);
    // W_pl of a tube: (D³ - d³)/6.
    EXPECT_NEAR(t.W_pl_y, (std::pow(219.1, 3) - std::pow(203.1, 3)) / 6, 0.01 * t.W_pl_y);
    // n = 0.5: f = 1 - 0.5^1.7 = 0.692.
    check(t, -0.5 * t.A * FY * 1e-3, 30, 0, 0, 0, o, out.f, 2);
    l = Para_Lines(out);
    EXPECT_TRUE(Has_Text(l, "f╬\\N,y╬r = 1-n╬/1.7╬r = 0.692  <  1")) << line_with(l, "1.7");
    EXPECT_NEAR(o.U_check, 30e6 / (t.W_pl_y * FY * (1 - std::pow(0.5, 1.7))), 1e-9);

    // Rectangular hollow section 200 x 100 x 8 under biaxial bending: the exponent
    // 1.66/(1 - 1.13 n²) between 1 and 6.
    SteelProfile r = shape(PROFILE_RHS, 200, 8, 100, 8);
    const double N_pl = r.A * FY;
    struct Case {
        double n;
        const char *alpha;
    } cases[] = {{0.0, "mit ║ = 1.66,  ╗ = 1.66"}, {0.5, "mit ║ = 2.31,  ╗ = 2.31"},
                 {0.9, "mit ║ = 6.00,  ╗ = 6.00"}, {0.95, "mit ║ = 1.00,  ╗ = 1.00"}};
    for (const Case &c : cases) {
        check(r, -c.n * N_pl * 1e-3, 1, 1, 0, 0, o, out.f, 1);
        l = Para_Lines(out);
        EXPECT_TRUE(Has_Text(l, c.alpha)) << c.n << ": " << line_with(l, "mit");
    }
}

TEST(PlasticStress, SquareHollowSectionUnderAxialForceIsReducedAlikeAboutBothAxes)
{
    // SHS 150 x 150 x 6.3 S355, hot finished (outer radius 1.5 t, inner t):
    // A = 2t(b + h - 2t) - (4 - pi)(r_o² - r_i²) = 3578.65 mm².
    SteelProfile r;
    Reset_Profile(&r);
    Init_Material_Defaults(&r.material);
    r.material.grade = 2;   // S355
    ASSERT_EQ(Check_Material(&r.material, 6.3, nullptr, 0, nullptr), CHECK_PASSED);
    ASSERT_DOUBLE_EQ(r.material.fy, 355);
    r.type = PROFILE_RHS;
    r.rolled = 1;
    r.h = r.b_fo = r.b_fu = 150;
    r.t_w = r.t_fo = r.t_fu = 6.3;
    r.r = 1.5 * 6.3;
    r.r2 = 6.3;
    ASSERT_EQ(Calc_Profile_Values(&r, nullptr, 0, nullptr), CHECK_PASSED);
    const double A = 2 * 6.3 * (300 - 2 * 6.3) - (4 - PI) * (9.45 * 9.45 - 6.3 * 6.3);
    EXPECT_NEAR(r.A, A, 0.01);
    // N_Ed = 600 kN: n = 0.4723; (6.39) and (6.40) with a_w = a_f = (A - 2·150·6.3)/A = 0.4719:
    // M_N,Rd/M_pl,Rd = (1 - n)/(1 - 0.5 a) = 0.6907 about either axis.
    Outs o;
    testutil::Capture out;
    check(r, -600, 0, 20, 0, 0, o, out.f, 2);
    const double M_pl_z = r.W_pl_z * 355;
    EXPECT_NEAR(20e6 / (o.U_check * M_pl_z), 0.6907, 0.00005);
    auto l = Para_Lines(out);
    EXPECT_TRUE(Has_Text(l, "f╬\\N,z╬r = (1-n)/(1-0.5╬/.╬ra) = 0.691  <  1,  n = |N╬\\Ed╬r|/N╬\\pl,Rd╬r = 0.472,  "
                            "a = (A╬\\╬r-A╬\\w╬r)/A╬\\╬r = 0.472 ¾ 0.5"))
        << line_with(l, "f╬\\N,z");
    EXPECT_TRUE(Has_Text(l, "  A╬\\w╬r = 2╬/.╬rh╬/.╬rt╬\\w╬r = 18.90 cm²")) << line_with(l, "A╬\\w");
    check(r, -600, 20, 0, 0, 0, o);
    EXPECT_NEAR(20e6 / (o.U_check * r.W_pl_y * 355), 0.6907, 0.00005);
}

TEST(PlasticStress, WebOfAnIUnderShearAndAxialForceCarriesLessMinorAxisBending)
{
    // IPE 300 S235, N = -400 kN, M_z = 25 kNm. A = 5381.2 mm², A_vz = 2568.2 mm²,
    // V_pl,z = 348.45 kN. The web area of the limit N_c,lim = h_w t_w f_y is reduced
    // by rho_z of V_z (6.2.10): at V_z = 0.9999 V_pl,z nearly nothing of it is left,
    // n = 0.530 > a and M_N,z = M_pl,z (1 - ((n - a)/(1 - a))²): u = 1.18;
    // at V_z = 0.9 V_pl,z, rho_z = 0.64: u = 0.926.
    SteelProfile p = Rolled_I(PROFILE_I, 300, 150, 7.1, 10.7, 15);
    const double A = 2 * 150 * 10.7 + 7.1 * (300 - 2 * 10.7) + (4 - PI) * 15 * 15;
    const double A_vz = A - 2 * 150 * 10.7 + (7.1 + 30) * 10.7;
    EXPECT_NEAR(p.A, A, 1e-6);
    EXPECT_NEAR(p.A_vz, A_vz, 1e-6);
    const double V_pl = A_vz * FY / SQRT3;
    struct Case {
        double share, u;
        const char *rho;
    } cases[] = {{0.9999, 1.18, "(1-╦╬\\z╬r) = 0.01 cm²"}, {0.9, 0.926, "(1-╦╬\\z╬r) = 7.12 cm²"}};
    testutil::Capture out;
    for (const Case &c : cases) {
        Outs o;
        check(p, -400, 0, 25, 0, c.share * V_pl * 1e-3, o, out.f, 2);
        EXPECT_NEAR(o.U_check, c.u, c.u == 1.18 ? 0.005 : 0.0005) << c.share;
        auto l = Para_Lines(out);
        EXPECT_TRUE(Has_Text(l, std::string("N╬\\c,lim╬r = A╬\\w╬r╬/.╬rf╬\\y╬r/└╬\\M0╬r = ")))
            << line_with(l, "c,lim");
        EXPECT_TRUE(Has_Text(l, std::string(",  A╬\\w╬r = h╬\\w╬r╬/.╬rt╬\\w╬r╬/.╬r") + c.rho))
            << line_with(l, "c,lim");
        EXPECT_TRUE(Has_Text(l, "N╬\\Ed╬r > N╬\\c,lim╬r und n > a:")) << c.share;
    }
}

TEST(PlasticStress, BiaxialExponentsOfIAndFlatBar)
{
    SteelProfile p = he280a();
    const double N_pl = HE_A * FY;
    Outs o;
    testutil::Capture out;
    // beta = 5n, at least 1.
    struct Case {
        double n;
        const char *text;
    } cases[] = {{0.1, "mit ║ = 2.00,  ╗ = 1.00 = 5╬/.╬rn ‗ 1"}, {0.4, "mit ║ = 2.00,  ╗ = 2.00 = 5╬/.╬rn ‗ 1"}};
    for (const Case &c : cases) {
        check(p, -c.n * N_pl * 1e-3, 50, 10, 0, 0, o, out.f, 1);
        auto l = Para_Lines(out);
        EXPECT_TRUE(Has_Text(l, c.text)) << c.n;
    }
    // Without axial force: (M_y/M_pl,y)² + (M_z/M_pl,z)^1.
    check(p, 0, 150, 30, 0, 0, o);
    EXPECT_NEAR(o.U_check, std::pow(150e6 / (p.W_pl_y * FY), 2) + 30e6 / (p.W_pl_z * FY), 1e-9);

    // A flat bar adds the ratios linearly and prints no exponents.
    SteelProfile f = shape(PROFILE_FLAT, 100, 20);
    check(f, 0, 3, 1, 0, 0, o, out.f, 1);
    auto l = Para_Lines(out);
    EXPECT_EQ(l.back().rfind("Nachweis: |M╬\\y,Ed╬r|/M╬\\pl,y,Rd╬r + |M╬\\z,Ed╬r|/M╬\\pl,z,Rd╬r = ", 0), 0u)
        << l.back();
    EXPECT_FALSE(Has_Text(l, "mit ║"));
    // W_pl of a rectangle: b h²/4.
    EXPECT_NEAR(o.U_check, 3e6 / (20 * 100.0 * 100 / 4 * FY) + 1e6 / (100 * 20.0 * 20 / 4 * FY), 1e-9);
}

TEST(PlasticStress, FlatBarSplitsWebAndFlangeArea)
{
    // An upright bar (h >= 5 t) counts its whole area as web: V_z reduces N_Rd;
    // a lying bar (t >= 5 h) as flange: V_z leaves N_Rd whole.
    struct Case {
        double h, t, kept;
    } cases[] = {{100, 10, 0.75}, {10, 100, 1.0}};
    for (const Case &c : cases) {
        SteelProfile f = shape(PROFILE_FLAT, c.h, c.t);
        Outs o;
        const double V = 0.75 * f.A_vz * FY / SQRT3;
        check(f, -50, 0, 0, 0, V * 1e-3, o);
        EXPECT_NEAR(o.U_check, std::max(0.75, 50e3 / (c.kept * f.A * FY)), 1e-9) << c.h;
    }
}

TEST(PlasticStress, ScreeningAndRefusals)
{
    SteelProfile p = he280a();
    Outs o;
    testutil::Capture out;
    // Every force below its cut: nothing to check.
    EXPECT_EQ(Check_Profile_Plastic_Stress(&p, 1.0, 0, 0, 1, 9, 99, 0, 0, 0, 0, 0, 0, &o.U, &o.U_check, &o.U_ct,
                                           out.f, 1),
              PLASTIC_CHECK_DONE);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], std::string("Schnittgrößen = 0: Nachweis nicht erforderlich ") + Get_OLI_Alert_Blue());
    EXPECT_EQ(o.U, 0.0);
    EXPECT_EQ(o.U_check, 0.0);
    EXPECT_EQ(o.U_ct, 0.0);
    // Check flag 0: only the resistances of the forces present.
    EXPECT_EQ(check(p, 0, 0, 0, 0, 0, o, out.f, 1, 0, 0, 0, 0), PLASTIC_CHECK_DONE);
    l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], "plastische Kenngrößen: ");
    EXPECT_EQ(check(p, -100, 10, 0, 0, 50, o, out.f, 1, 0, 0, 0, 0), PLASTIC_CHECK_DONE);
    l = Para_Lines(out);
    ASSERT_EQ(l.size(), 2u);
    char expected[300];
    std::snprintf(expected, sizeof expected,
                  "plastische Kenngrößen: N╬\\pl,Rd╬r = A╬/.╬rf╬\\y╬r/└╬\\M0╬r = %.2lf kN, M╬\\pl,y,Rd╬r = "
                  "W╬\\pl,y╬r╬/.╬rf╬\\y╬r/└╬\\M0╬r = %.2lf kNm",
                  HE_A * FY * 1e-3, p.W_pl_y * FY * 1e-6);
    EXPECT_EQ(l[0], expected);
    EXPECT_EQ(o.U, 0.0);

    // Types the check cannot take.
    for (int type : {PROFILE_ROUND, PROFILE_ANGLE, PROFILE_C, PROFILE_U, PROFILE_T, PROFILE_BOX}) {
        SteelProfile q = p;
        q.type = type;
        EXPECT_EQ(check(q, 0, 10, 0, 0, 0, o, out.f, 1), PLASTIC_CHECK_NOT_POSSIBLE) << type;
        l = Para_Lines(out);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0], std::string("Berechnung nach EC 3-1-1, 6.2 für dieses Profil nicht möglich ") +
                            Get_OLI_Alert());
    }
    SteelProfile imported = p;
    imported.source = PROFILE_SOURCE_IMPORTED;
    EXPECT_EQ(check(imported, 0, 10, 0, 0, 0, o), PLASTIC_CHECK_NOT_POSSIBLE);
    // Flanges within 10 per cent are accepted.
    SteelProfile w = Rolled_I(PROFILE_I, 400, 200, 10, 15, 0);
    w.rolled = 0;
    w.b_fu = 220;
    ASSERT_EQ(Calc_Profile_Values(&w, nullptr, 0, nullptr), CHECK_PASSED);
    EXPECT_EQ(check(w, 0, 100, 0, 0, 0, o), PLASTIC_CHECK_DONE);
    EXPECT_GT(o.U_check, 0.0);
    w.b_fu = 230;
    ASSERT_EQ(Calc_Profile_Values(&w, nullptr, 0, nullptr), CHECK_PASSED);
    EXPECT_EQ(check(w, 0, 100, 0, 0, 0, o, out.f, 1), PLASTIC_CHECK_NOT_POSSIBLE);
    l = Para_Lines(out);
    EXPECT_EQ(l[0], std::string("I-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, 6.2 nicht möglich ") +
                        Get_OLI_Alert());

    // Warping: a tube goes on without it, an I cannot carry it.
    SteelProfile t = shape(PROFILE_TUBE, 219.1, 8);
    EXPECT_EQ(check(t, 0, 10, 0, 0, 0, o, out.f, 1, 0, 1), PLASTIC_CHECK_DONE);
    l = Para_Lines(out);
    EXPECT_TRUE(Has_Text(l, "Hohlprofil: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt."));
    EXPECT_GT(o.U_check, 0.0);
    EXPECT_EQ(check(p, 0, 10, 0, 0, 0, o, out.f, 1, 0, 0, 0.01), PLASTIC_CHECK_NOT_POSSIBLE);
    l = Para_Lines(out);
    EXPECT_EQ(l.back(), std::string("Wölbkrafttorsion: Nachweis nach EC 3-1-1, 6.2 nicht möglich ") + Get_OLI_Alert());

    // A slender web (class 4 in bending) cannot be checked plastically.
    SteelProfile s = Rolled_I(PROFILE_I, 1000, 300, 5, 20, 0);
    EXPECT_EQ(check(s, 0, 100, 0, 0, 0, o, out.f, 1), PLASTIC_CHECK_NOT_POSSIBLE);
    l = Para_Lines(out);
    EXPECT_EQ(l.back(), std::string("Nachweis nicht möglich ") + Get_OLI_Alert());
}

TEST(PlasticStress, TorsionWithItsTolerance)
{
    SteelProfile p = he280a();
    Outs o;
    check(p, 0, 0, 0, 0, 0, o, nullptr, 0, 0.001);  // section values as the check computes them
    const double tau_Rd = FY / SQRT3, W_t = p.I_T / 13;
    testutil::Capture out;
    struct Case {
        double tau, u;
        const char *shown;
    } cases[] = {{tau_Rd - 0.005, 1.0, "= 1.000  ¾  1"},
                 {tau_Rd + 0.005, 1.0 + 0.005 / tau_Rd, "= 1.00004  >  1"},
                 {1.0005 * tau_Rd, 1.0005, "= 1.0005  >  1"},
                 {1.002 * tau_Rd, 1.002, "= 1.002  >  1"}, {0.5 * tau_Rd, 0.5, "= 0.500  <  1"}};
    for (const Case &c : cases) {
        check(p, 0, 0, 0, 0, 0, o, out.f, 1, c.tau * W_t * 1e-6);
        auto l = Para_Lines(out);
        EXPECT_NEAR(o.U_check, c.u, 1e-9) << c.tau;
        EXPECT_TRUE(Has_Text(l, std::string("Nachweis: Í╬\\t,Ed╬r/Í╬\\Rd╬r ") + c.shown)) << line_with(l, "Í");
    }
    // Torsion reduces the shear resistances (6.2.7(9)): the web by (1 - tau_t,z/(1.25 tau_Rd))^1/2
    // with tau_t,z = T/(I_T/t_w), the flanges by (1 - tau_t,y/tau_Rd)^1/2.
    const double T = 0.5 * tau_Rd * W_t, V_pl_z = p.A_vz * FY / SQRT3;
    check(p, 0, 0, 0, 20, 250, o, out.f, 2, T * 1e-6);
    auto lt = Para_Lines(out);
    const double f_z = std::sqrt(1 - T / (p.I_T / 8) / (1.25 * tau_Rd));
    EXPECT_NEAR(o.U_check, 250e3 / (V_pl_z * f_z), 1e-9);
    char text[200];
    std::snprintf(text, sizeof text, "  f╬\\T,z╬r = (1 - Í╬\\t,z,Ed╬r/(1.25╬/.╬rÍ╬\\Rd╬r))╬/1/2╬r = %.3lf  ê  "
                  "V╬\\pl,T,z,Rd╬r = V╬\\pl,z,Rd╬r╬/.╬rf╬\\T,z╬r = %.2lf kN", f_z, V_pl_z * f_z * 1e-3);
    EXPECT_TRUE(Has_Text(lt, text)) << line_with(lt, "T,z");
    EXPECT_TRUE(Has_Text(lt, "  f╬\\T,y╬r = (1 - Í╬\\t,y,Ed╬r/Í╬\\Rd╬r)╬/1/2╬r = 0.707  ê  V╬\\pl,T,y,Rd╬r"));
    EXPECT_TRUE(Has_Text(lt, "Nachweis: |V╬\\y,Ed╬r|/V╬\\pl,T,y,Rd╬r = "));
    // At level 1 the reduction line keeps its factor, without the stress line.
    check(p, 0, 0, 0, 20, 250, o, out.f, 1, T * 1e-6);
    lt = Para_Lines(out);
    std::snprintf(text, sizeof text, "Abminderung V╬\\z╬r:  f╬\\T,z╬r = (1 - Í╬\\t,z,Ed╬r/(1.25╬/.╬rÍ╬\\Rd╬r))╬/1/2╬r = "
                  "%.3lf  ê  V╬\\pl,T,z,Rd╬r = V╬\\pl,z,Rd╬r╬/.╬rf╬\\T,z╬r = %.2lf kN", f_z, V_pl_z * f_z * 1e-3);
    EXPECT_TRUE(Has_Text(lt, text)) << line_with(lt, "T,z");
    EXPECT_FALSE(Has_Text(lt, "|T╬\\t,Ed╬r|/W╬\\t,z╬r"));
    // A tube: f_T = 1 - tau_t/tau_Rd = 0.5 at level 1 too.
    SteelProfile t = shape(PROFILE_TUBE, 219.1, 8);
    const double W_t_tube = 2 * PI * 8 * std::pow((219.1 - 8) / 2, 2);
    check(t, 0, 0, 0, 0, 20, o, out.f, 1, 0.5 * tau_Rd * W_t_tube * 1e-6);
    lt = Para_Lines(out);
    EXPECT_TRUE(Has_Text(lt, "Abminderung:  f╬\\T╬r = 1 - Í╬\\t,Ed╬r/Í╬\\Rd╬r╬r = 0.500  ê  V╬\\pl,T,Rd╬r = "
                             "V╬\\pl,Rd╬r╬/.╬rf╬\\T╬r = "))
        << line_with(lt, "Abminderung");
    // Torsion beside a moment reduces through rho = 1 - (1 - (tau/tau_Rd)²)^1/2, here 0.134.
    check(p, 0, 100, 0, 0, 0, o, out.f, 2, 0.5 * tau_Rd * W_t * 1e-6);
    auto l = Para_Lines(out);
    EXPECT_TRUE(Has_Text(l, "Abminderungsfaktoren:  ╦╬\\y╬r = ╦╬\\z╬r = 1 - (1-(Í╬\\t,Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r = 0.134"));
    // A torsional stress above tau_Rd beside a moment fails instead of giving no number.
    check(p, 0, 100, 0, 0, 0, o, out.f, 1, 1.5 * tau_Rd * W_t * 1e-6);
    EXPECT_NEAR(o.U_check, 1.5, 1e-9);
    EXPECT_NEAR(o.U, 1.5, 1e-9);
}

TEST(PlasticStress, SectionsThatCannotCarryTheShearFail)
{
    SteelProfile p = he280a();
    Outs o;
    testutil::Capture out;
    const double V_z = HE_AVZ * FY / SQRT3, V_y = 2 * 280 * 13 * FY / SQRT3;
    // Both shear forces at their resistances: rho = 1 leaves no area for N; the check fails.
    check(p, -100, 50, 0, V_y * 1e-3, V_z * 1e-3, o, out.f, 1);
    EXPECT_EQ(o.U_check, UTILISATION_UNJUDGED);
    EXPECT_EQ(o.U, UTILISATION_UNJUDGED);
    auto l = Para_Lines(out);
    EXPECT_EQ(l.back(), std::string("Nachweis: |N╬\\Ed╬r|/N╬\\pl,V,Rd╬r = 1000.000  >  1  ") + Get_OLI_Not_Ok() +
                            "╬r");
    // Shear above the resistance fails also beside a moment.
    check(p, 0, 50, 0, 0, 1.1 * V_z * 1e-3, o, out.f, 1);
    EXPECT_NEAR(o.U_check, 1.1, 1e-9);
    l = Para_Lines(out);
    EXPECT_TRUE(Has_Text(l, "Nachweis: |V╬\\z,Ed╬r|/V╬\\pl,z,Rd╬r = 1.100  >  1"));
}

TEST(PlasticStress, InputThatCannotBeJudgedIsRefused)
{
    SteelProfile p = he280a();
    Outs o;
    testutil::Capture out;
    EXPECT_EQ(check(p, NAN, 10, 0, 0, 0, o, out.f, 0), PLASTIC_CHECK_NOT_POSSIBLE);
    EXPECT_EQ(o.U, UTILISATION_UNJUDGED);
    EXPECT_EQ(o.U_check, UTILISATION_UNJUDGED);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], std::string("Schnittgrößen, Teilsicherheitsbeiwert oder Festigkeit nicht auswertbar ") +
                        Get_OLI_Alert());
    EXPECT_EQ(check(p, 0, 0, 0, 0, 0, o, nullptr, 0, INFINITY), PLASTIC_CHECK_NOT_POSSIBLE);
    EXPECT_EQ(o.U, UTILISATION_UNJUDGED);
    for (double gamma : {0.0, -1.0, double(NAN)}) {
        EXPECT_EQ(Check_Profile_Plastic_Stress(&p, gamma, 0, 0, 1, 1e3, 0, 0, 0, 0, 0, 0, 0, &o.U, nullptr, nullptr,
                                               nullptr, 0),
                  PLASTIC_CHECK_NOT_POSSIBLE);
        EXPECT_EQ(o.U, UTILISATION_UNJUDGED);
    }
    SteelProfile bad = p;
    bad.t_w = -8;
    EXPECT_EQ(check(bad, 0, 10, 0, 0, 0, o), PLASTIC_CHECK_NOT_POSSIBLE);
    EXPECT_EQ(o.U, UTILISATION_UNJUDGED);
    EXPECT_EQ(Check_Profile_Plastic_Stress(nullptr, 1.0, 0, 0, 1, 1e3, 0, 0, 0, 0, 0, 0, 0, &o.U, nullptr, nullptr,
                                           nullptr, 0),
              PLASTIC_CHECK_NOT_POSSIBLE);
}

TEST(PlasticStress, PrintOfAFullCheck)
{
    SteelProfile p = he280a();
    Outs o;
    testutil::Capture out;
    const double V_pl = HE_AVZ * FY / SQRT3;
    check(p, -800, 300, 0, 0, 0.75 * V_pl * 1e-3, o, out.f, 2);
    auto l = Para_Lines(out);
    char expected[300];
    std::snprintf(expected, sizeof expected,
                  "plastischer Spannungsnachweis für  N╬\\Ed╬r = -800.00 kN, M╬\\y,Ed╬r = 300.00 kNm, V╬\\z,Ed╬r = "
                  "%.2lf kN",
                  0.75 * V_pl * 1e-3);
    EXPECT_TRUE(Has_Text(l, expected)) << line_with(l, "plastischer");
    EXPECT_TRUE(Has_Text(l, "Normalkraft und Querkraft"));
    EXPECT_TRUE(Has_Text(l, "  ê  N╬\\pl,V,Rd╬r = A╬\\red╬r╬/.╬rf╬\\y╬r/└╬\\M0╬r = "));
    EXPECT_TRUE(Has_Text(l, ",  A╬\\red╬r = A - úA╬\\w╬r = "));
    EXPECT_TRUE(Has_Text(l, "  N╬\\Ed╬r > N╬\\c,lim╬r:  f╬\\N,y╬r = (1-n)/(1-0.5╬/.╬ra) = "));
    const std::string check_line = line_with(l, "Nachweis: |M╬\\y,Ed╬r|/M╬\\pl,V,N,y,Rd╬r = ");
    ASSERT_FALSE(check_line.empty());
    char u[32];
    std::snprintf(u, sizeof u, " = %.3lf  ", o.U_check);
    EXPECT_NE(check_line.find(u), std::string::npos) << check_line;
    // By hand: A_red = A - 0.25·A_w, n = N/(A_red f_y), a = (A_red - 2bt_f)/A_red,
    // M = (W_pl,y - 0.25 W_pl,w) f_y (1 - n)/(1 - 0.5a).
    const double A_w = HE_A - 2 * 280 * 13, A_red = HE_A - 0.25 * A_w, n = 800e3 / (A_red * FY);
    const double a = std::min((A_red - 2 * 280 * 13) / A_red, 0.5);
    const double W_w = p.W_pl_y - 2 * 280 * 13 * (135 - 6.5);
    EXPECT_NEAR(o.U_check, 300e6 / ((p.W_pl_y - 0.25 * W_w) * FY * (1 - n) / (1 - 0.5 * a)), 1e-9);
}

} // namespace

} } // namespace profplas_test
