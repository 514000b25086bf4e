// Weld resistance check of a weld joint, against hand calculations to
// EN 1993-1-8 4.5.3 (directional method 4.5.3.2, simplified method 4.5.3.3).
#include "material/weld/weldchk.h"
#include "tests/material/paralines.h"
#include "tests/material/weld/weldfix.h"

#include "host/consts.h"
#include "host/hostmsg.h"
#include "itools/ioli/verdict.h"
#include "nad/nadset.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace weldchk_test { namespace {

namespace {

struct WeldCheckTest : WeldJointFixture {
    void SetUp() override
    {
        WeldJointFixture::SetUp();
        j.check_loads = 1;
    }
    // The S235 strengths of the test joint with gamma_M2 = 1.25.
    static constexpr double f1 = 360.0;            // f_u / (beta_w gamma_M2)
    static constexpr double f2 = 0.9 * 360 / 1.25; // 259.2
    static double fvw() { return 360.0 / SQRT3; }  // 207.846
    // The joint on plates 20 and 10 mm with loads to check by the directional
    // method; a full-penetration butt weld when `butt`.
    void Directional_Joint(bool butt = false)
    {
        Init_Test_Joint(&j, &psf, 20, 10);
        j.check_loads = 1;
        j.options = WELD_OPT_DIRECTIONAL;
        if (butt) {
            j.weld.type = WELD_BUTT;
            j.weld.full_pen = 1;
        }
    }
};

// Two fillet welds (a = 4 mm, l_eff = 100 mm) at 90° carry N = 100 kN across:
// per weld length 100000 / 200 = 500 N/mm on a throat at 45°, so
// sigma_perp = tau_perp = 500 / (sqrt 2 * 4) = 88.39 N/mm² and
// sigma_1 = sqrt(88.39² + 3 * 88.39²) = 176.78 N/mm²;
// U_1 = 176.78 / 360 = 0.491, U_2 = 88.39 / 259.2 = 0.341.
TEST_F(WeldCheckTest, DirectionalMethodExample)
{
    j.options = WELD_OPT_DIRECTIONAL;
    j.N_Ed = 100000;
    j.print_summary = 1;
    EXPECT_EQ(Check_Weld_Joint(&j, out.f, 2, 0, ""), WELD_CHECK_OK);
    const double s = 500 / (SQRT2 * 4);
    EXPECT_NEAR(j.F_sigma_perp, 353553.39, 0.01);
    EXPECT_NEAR(j.F_tau_perp, 353553.39, 0.01);
    EXPECT_NEAR(j.sigma_perp, s, 1e-9);
    EXPECT_NEAR(j.tau_perp, s, 1e-9);
    EXPECT_NEAR(j.sigma_1_w_Ed, 2 * s, 1e-9);
    EXPECT_NEAR(j.f_1w_d, f1, 1e-9);
    EXPECT_NEAR(j.f_2w_d, f2, 1e-9);
    EXPECT_NEAR(j.U_max, 2 * s / f1, 1e-12);
    EXPECT_EQ(j.result_bits, 0);
    auto l = Para_Lines(out);
    EXPECT_TRUE(Has_Line(l, "bezogen auf 2 Nähte  ê  l╬\\eff╬r = 200.0 mm"));
    EXPECT_TRUE(Has_Line(l, "F╬\\N,Ed╬r = |N╬\\Ed╬r| / l╬\\eff╬r = 5.00 kN/cm"));
    EXPECT_TRUE(Has_Line(l, "F╬\\Ed╬r(╠╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rsin(║) = 3.54 kN/cm"));
    EXPECT_TRUE(Has_Line(l, "╠╬\\1,w,Ed╬r = (╠╬\\s╬r² + 3╬/.╬r(Í╬\\s╬r² + Í╬\\p╬r²))╬/1/2╬r = 176.78 N/mm²"));
    EXPECT_TRUE(Has_Line(l, std::string("╠╬\\1,w,Ed╬r = 176.78 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  ê  U╬\\╬r = 0.491  <  1  ")
                           + Get_OLI_Ok()));
    EXPECT_TRUE(Has_Line(l, "╠╬\\2,w,Ed╬r = 88.39 N/mm²  <  f╬\\2w,d╬r = 259.20 N/mm²  ê  U╬\\╬r = 0.341"));
    EXPECT_TRUE(Has_Line(l, std::string("╬B") + Get_OLI_Proof_Done()));
    // The check can be repeated without a file and gives the same values.
    double U = j.U_max;
    EXPECT_EQ(Check_Weld_Joint(&j, nullptr, 0, 0, ""), WELD_CHECK_OK);
    EXPECT_EQ(j.U_max, U);
}

// A two-sided weld at 60° is checked at 60° and at 120° (N = 100 kN, l = 200 mm):
//   60°:  psi = 30°: sigma = 500 sin30 / 4 = 62.5, tau = 500 cos30 / 4 = 108.25,
//         sigma_1 = sqrt(62.5² + 3 * 108.25²) = 197.64 N/mm²
//   120°: psi = 60°: sigma_1 = sqrt(108.25² + 3 * 62.5²) = 153.09 N/mm²
TEST_F(WeldCheckTest, ObliqueWeldCheckedAtBothAngles)
{
    j.options = WELD_OPT_DIRECTIONAL;
    j.N_Ed = 100000;
    j.weld.theta = 60;
    EXPECT_EQ(Check_Weld_Joint(&j, out.f, 1, 0, ""), WELD_CHECK_OK);
    EXPECT_EQ(j.weld.theta, 60.0);
    double s = 250.0, t = 250.0 * SQRT3;   // 500 sin 30°, 500 cos 30° (N/mm)
    EXPECT_NEAR(j.U_max, std::sqrt((s * s + 3 * t * t) / 16) / f1, 1e-9);
    auto l = Para_Lines(out);
    EXPECT_TRUE(Has_Line(l, "Schweißnahtwinkel ┌ = 60.0°:"));
    EXPECT_TRUE(Has_Line(l, "Schweißnahtwinkel ┌ = 120.0°:"));
    EXPECT_TRUE(Has_Line(l, "U╬\\╬r = 0.549"));
    EXPECT_TRUE(Has_Line(l, "U╬\\╬r = 0.425"));   // 153.09 / 360

    // A failing run (no throat under a force) restores the angle as well.
    j.weld.a = 0;
    EXPECT_EQ(Check_Weld_Joint(&j, out.f, 1, 0, ""), WELD_CHECK_FAILED);
    EXPECT_EQ(j.weld.theta, 60.0);
    EXPECT_EQ(j.U_max, -1.0);
    EXPECT_EQ(j.result_bits, WELD_RESULT_FAILED | WELD_RESULT_CALC_FAILED);
    EXPECT_TRUE(Has_Line(Para_Lines(out), "wirksame Nahtdicke = 0  ê  Spannungen nicht ermittelbar"));
}

// Fillet welds against EN 1993-1-8 4.5.3 by hand (S235, gamma_M2 = 1.25):
//   two welds across, N = 200 kN, a = 5, l = 150 (per weld):
//     directional: sigma_1 = N / (sqrt 2 * 2 * 150 * 5) * 2 = 188.56 N/mm², U = 0.524
//     simplified:  F = 200000 / 300 = 666.67 N/mm, F_Rd = 207.846 * 5 = 1039.23, U = 0.642
//   two welds along, V = 150 kN, a = 4, l = 120: tau = 150000 / (240 * 4) = 156.25,
//     sigma_1 = sqrt 3 * 156.25 = 270.63, U = 0.752 by both methods
//   one weld of a pair along, V = 60 kN, a = 3, l = 80: F = 750 N/mm, F_Rd = 623.54, U = 1.203
TEST_F(WeldCheckTest, FilletWeldResistancesByHand)
{
    struct {
        int side, options;
        double a, l_w, N, V;
        double U;
        int result;
    } cases[] = {
        {0, WELD_OPT_DIRECTIONAL, 5, 150, 200000, 0, 200000 / (SQRT2 * 300 * 5) * 2 / 360, WELD_CHECK_OK},
        {0, 0, 5, 150, 200000, 0, (200000.0 / 300) / (fvw() * 5), WELD_CHECK_OK},
        {0, WELD_OPT_DIRECTIONAL, 4, 120, 0, 150000, SQRT3 * 156.25 / 360, WELD_CHECK_OK},
        {0, 0, 4, 120, 0, 150000, 625 / (fvw() * 4), WELD_CHECK_OK},
        {1, 0, 3, 80, 0, 60000, 750 / (fvw() * 3), WELD_CHECK_OVERLOADED},
    };
    for (auto &c : cases) {
        Init_Test_Joint(&j, &psf);
        j.check_loads = 1;
        j.side = c.side;
        j.options = c.options;
        j.weld.a = c.a;
        j.weld.l_w = c.l_w;
        j.N_Ed = c.N;
        j.V_par_Ed = c.V;
        EXPECT_EQ(Check_Weld_Joint(&j, nullptr, 0, 0, ""), c.result) << c.a;
        EXPECT_NEAR(j.U_max, c.U, 1e-9) << c.a;
    }
}

// U = 1 is "ok"; above 1 by more than the arithmetic's noise (1.0005, shown
// with its fourth digit) the weld is overloaded, which every caller sees: result 2 and the result bits, and the summary says so.
TEST_F(WeldCheckTest, UtilisationLimit)
{
    const double F_Rd = fvw() * 4 * 1000;   // N/m
    j.load_kind = WELD_LOAD_PER_LENGTH;
    j.print_summary = 1;
    struct {
        double ratio;
        int result;
        double U;
        const char *print;
    } cases[] = {
        {0.5, WELD_CHECK_OK, 0.5, "U╬\\╬r = 0.500  <  1"},
        {1.0, WELD_CHECK_OK, 1.0, "U╬\\╬r = 1.000  ¾  1"},
        {1.0005, WELD_CHECK_OVERLOADED, 1.0005, "U╬\\╬r = 1.0005  >  1"},
        {1.0015, WELD_CHECK_OVERLOADED, 1.0015, "U╬\\╬r = 1.002  >  1"},
        {1.2, WELD_CHECK_OVERLOADED, 1.2, "U╬\\╬r = 1.200  >  1"},
    };
    for (auto &c : cases) {
        j.F_w_Ed_input = c.ratio * F_Rd;
        EXPECT_EQ(Check_Weld_Joint(&j, out.f, 1, 0, ""), c.result) << c.ratio;
        EXPECT_NEAR(j.U_max, c.U, 1e-9);
        bool over = c.result == WELD_CHECK_OVERLOADED;
        EXPECT_EQ(j.result_bits, over ? WELD_RESULT_FAILED | WELD_RESULT_OVERLOADED : 0);
        auto l = Para_Lines(out);
        EXPECT_TRUE(Has_Line(l, std::string(c.print) + "  " + (over ? Get_OLI_Not_Ok() : Get_OLI_Ok()))) << c.ratio;
        EXPECT_TRUE(Has_Line(l, std::string("╬B") + (over ? Get_OLI_Capacity_Failed() : Get_OLI_Proof_Done())));
    }
}

TEST_F(WeldCheckTest, PartialFactorsAndZeroResistance)
{
    j.N_Ed = 100000;
    j.print_summary = 1;
    struct {
        double gamma;
        bool record;
        const char *line;
    } cases[] = {
        {0.0, true, "Teilsicherheitsbeiwert └╬\\M2╬r = 0.000 ¾ 0.001: Nachweis nicht möglich !!"},
        {1.25, false, "Teilsicherheitsbeiwert └╬\\M2╬r = 0.000 ¾ 0.001: Nachweis nicht möglich !!"},
        {0.005, true, "F╬\\w,Rd╬r = 0  ê  Widerstand = 0, Nachweis nicht möglich"},
    };
    for (auto &c : cases) {
        psf.gamma_M2 = c.gamma;
        j.psf = c.record ? &psf : nullptr;
        EXPECT_EQ(Check_Weld_Joint(&j, out.f, 1, 0, ""), WELD_CHECK_FAILED) << c.gamma;
        EXPECT_EQ(j.U_max, -1.0);
        auto l = Para_Lines(out);
        EXPECT_TRUE(Has_Line(l, c.line)) << c.gamma;
        EXPECT_TRUE(Has_Line(l, Get_OLI_Capacity_Failed()));
    }
    // Without loads a zero resistance is only noted.
    j.psf = &psf;
    j.check_loads = 0;
    EXPECT_EQ(Check_Weld_Joint(&j, out.f, 0, 0, ""), WELD_CHECK_OK);
    EXPECT_TRUE(Has_Line(Para_Lines(out), "Tragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = 0.00 kN/cm"));
}

TEST_F(WeldCheckTest, CheckFailures)
{
    j.print_summary = 1;
    // Unusable input: a 3 mm plate.
    j.plate2.t = 3;
    EXPECT_EQ(Check_Weld_Joint(&j, out.f, 1, 0, ""), WELD_CHECK_FAILED);
    EXPECT_EQ(j.result_bits, WELD_RESULT_FAILED);
    EXPECT_EQ(j.U_max, -1.0);
    EXPECT_TRUE(Has_Line(Para_Lines(out), std::string("╬B") + Get_OLI_Capacity_Failed()));
    // No effective length under section forces.
    j.plate2.t = 20;
    j.weld.l_w = 0;
    j.N_Ed = 1000;
    EXPECT_EQ(Check_Weld_Joint(&j, out.f, 1, 0, ""), WELD_CHECK_FAILED);
    EXPECT_EQ(j.result_bits, WELD_RESULT_FAILED | WELD_RESULT_CALC_FAILED);
    EXPECT_TRUE(Has_Line(Para_Lines(out), "wirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar"));
    // Only the summary.
    j.weld.l_w = 100;
    j.options = WELD_OPT_NO_CHECK;
    EXPECT_EQ(Check_Weld_Joint(&j, nullptr, 1, 0, ""), WELD_CHECK_OK);
    EXPECT_EQ(j.U_max, 0.0);
}

// A slot weld carries shear only: no sigma_perp, no condition 2. Slot 40 x
// 100 mm in a 10 mm plate: l_eff = 2 (100 - 40) = 120 mm; V = 60 kN gives
// 500 N/mm, tau_par = 500 / 5 = 100 N/mm², sigma_1 = sqrt 3 * 100.
TEST_F(WeldCheckTest, SlotWeld)
{
    j.weld.type = WELD_SLOT;
    j.weld.a = 5;
    j.weld.d = 40;
    j.weld.l = 100;
    j.plate1.t = 10;
    j.N_Ed = 50000;
    j.V_par_Ed = 60000;
    j.options = WELD_OPT_DIRECTIONAL;
    EXPECT_EQ(Check_Weld_Joint(&j, out.f, 2, 0, ""), WELD_CHECK_OK);
    EXPECT_EQ(j.l_eff, 120.0);
    EXPECT_EQ(j.sigma_perp, 0.0);
    EXPECT_NEAR(j.sigma_1_w_Ed, SQRT3 * 100, 1e-9);
    EXPECT_EQ(j.f_2w_d, 0.0);
    auto l = Para_Lines(out);
    EXPECT_FALSE(Has_Line(l, "Bedingung 2"));
    EXPECT_TRUE(Has_Line(l, "Schlitznähte können nur Schubkräfte"));
    // Simplified: the resultant without a sigma_perp term.
    j.options = 0;
    EXPECT_EQ(Check_Weld_Joint(&j, out.f, 2, 0, ""), WELD_CHECK_OK);
    EXPECT_TRUE(Has_Line(Para_Lines(out), "F╬\\w,Ed╬r = (F╬\\Ed╬r(Í╬\\s╬r)² + F╬\\Ed╬r(Í╬\\p╬r)²)╬/1/2╬r = 5.00 kN/cm"));
    EXPECT_NEAR(j.F_w_Ed, 500000, 1e-6);
}

// Plug weld d = 20, l = 40: A_w = pi 20²/4 + 20 * 20 = 714.16 mm² over a
// perimeter of pi 20 + 40 = 102.83 mm: F_w,Rd = 207.846 * 714.16 / 102.83.
TEST_F(WeldCheckTest, PlugWeld)
{
    j.weld.type = WELD_PLUG;
    j.weld.a = 10;
    j.weld.d = 20;
    j.weld.l = 40;
    j.plate1.t = 10;
    j.load_kind = WELD_LOAD_PER_LENGTH;
    j.F_w_Ed_input = 1000000;
    EXPECT_EQ(Check_Weld_Joint(&j, out.f, 1, 0, ""), WELD_CHECK_OK);
    const double A = PI * 100 + 400, per = PI * 20 + 40;
    EXPECT_NEAR(j.A_w, A, 1e-9);
    EXPECT_NEAR(A, 714.16, 0.005);
    EXPECT_NEAR(per, 102.83, 0.005);
    EXPECT_NEAR(j.F_w_Rd, fvw() * A / per * 1000, 1e-6);
    EXPECT_NEAR(j.U_max, 1000000 / j.F_w_Rd, 1e-12);
    auto l = Para_Lines(out);
    EXPECT_TRUE(Has_Line(l, "wirksame Schweißnahtfläche:  A╬\\w╬r = ╔╬/.╬rd²/4 + (l-d)╬/.╬rd = 7.14 cm²"));
    EXPECT_TRUE(Has_Line(l, "= 14.43 kN/cm,  f╬\\vw,d╬r = 207.85 N/mm²"));
}

// Packing plate t_p = 4 mm, 90°, U_max = 0.5, a = 4 mm: a_erf = 2 mm, raised to
// 3 mm; leg a_1 = 3 / cos 45° = 4.24 mm > t_p, so the weld bridges the packing:
// a_erf = (4.24 + 4) cos 45° = 5.83 mm > a.
TEST_F(WeldCheckTest, PackingPlate)
{
    j.packing = 1;
    j.t_p = 4;
    j.load_kind = WELD_LOAD_PER_LENGTH;
    j.F_w_Ed_input = 0.5 * fvw() * 4 * 1000;
    EXPECT_EQ(Check_Weld_Joint(&j, out.f, 2, 0, ""), WELD_CHECK_OVERLOADED);
    const double a_erf = (3 * SQRT2 + 4) / SQRT2;
    EXPECT_NEAR(j.U_max, a_erf / 4, 1e-9);
    auto l = Para_Lines(out);
    EXPECT_TRUE(Has_Line(l, "erforderliche Schenkellänge der Schweißnaht a╬\\1╬r = a╬\\erf╬r/cos(┌/2) = 4.2 mm,  cos(┌/2) = 0.707"));
    EXPECT_TRUE(Has_Line(l, "  erforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)╬/.╬rcos(┌/2) = 5.8 mm"));
    EXPECT_TRUE(Has_Line(l, std::string("Nahtdicke a = 4.0 mm  <  a╬\\erf╬r = 5.8 mm  ") + Get_OLI_Not_Ok()));
    EXPECT_NEAR(Get_OLI_Indent(), 0.0, 1e-12);
    // A packing plate thicker than the leg: separate welds of 2 x a_erf.
    j.t_p = 6;
    EXPECT_EQ(Check_Weld_Joint(&j, out.f, 1, 0, ""), WELD_CHECK_OK);
    EXPECT_NEAR(j.U_max, 0.75, 1e-9);   // a_erf = 3 mm against a = 4 mm
    EXPECT_TRUE(Has_Line(Para_Lines(out),
                    "Verbindung der Bauteile mit dem Futterblech mittels separater Schweißnähte der Dicke 2 x a╬\\erf╬r = 3.0 mm."));
}

// A weld on one side of plate 2 (t2 = 10 mm) under N = 10 kN: the eccentricity
// moment N t2/2 - M = 50 Nm - M. With M = 0.1 kNm it is negative and dropped
// (F_N = 10000 / 100 = 100 N/mm); with M = 0 it adds 50000 / a = 12500 N:
// F_N = 22500 / 100 = 225 N/mm.
TEST_F(WeldCheckTest, OneSidedWeldEccentricity)
{
    Init_Test_Joint(&j, &psf, 20, 10);
    j.check_loads = 1;
    j.options = WELD_OPT_DIRECTIONAL | WELD_OPT_ONE_SIDED;
    j.side = WELD_SIDE_LEFT;
    j.N_Ed = 10000;
    j.M_par_Ed = 100;
    j.weld.a = 4;
    EXPECT_EQ(Check_Weld_Joint(&j, out.f, 2, 0, ""), WELD_CHECK_OK);
    auto l = Para_Lines(out);
    EXPECT_TRUE(Has_Line(l, "Zusatzmoment aus Lastexzentrizität muss nicht berücksichtigt werden (kein Zug in der Nahtwurzel)"));
    EXPECT_NEAR(j.F_sigma_perp, 100 * std::sin(PI / 4) * 1000, 1e-6);
    j.M_par_Ed = 0;
    EXPECT_EQ(Check_Weld_Joint(&j, out.f, 2, 0, ""), WELD_CHECK_OK);
    l = Para_Lines(out);
    EXPECT_TRUE(Has_Line(l, "úM╬\\p,Ed╬r = N╬\\Ed╬r╬/.╬rt╬\\2╬r/2 - M╬\\p,Ed╬r = 0.05 kNm"));
    EXPECT_TRUE(Has_Line(l, "F╬\\N,Ed╬r = (|N╬\\Ed╬r + úM╬\\p,Ed╬r/a|) / l╬\\eff╬r = 2.25 kN/cm"));
}

// Fully penetrated butt weld of a 10 mm plate 2, N = 100 kN over 100 mm:
// F = 1000 N/mm against f_vw,d t = 2078.5 N/mm by the simplified method.
TEST_F(WeldCheckTest, FullyPenetratedButtWeld)
{
    Init_Test_Joint(&j, &psf, 20, 10);
    j.check_loads = 1;
    j.weld.type = WELD_BUTT;
    j.weld.full_pen = 1;
    j.weld.a = 4;
    j.N_Ed = 100000;
    EXPECT_EQ(Check_Weld_Joint(&j, out.f, 2, 0, ""), WELD_CHECK_OK);
    EXPECT_NEAR(j.F_w_Rd, fvw() * 10 * 1000, 1e-6);
    EXPECT_NEAR(j.U_max, 1000 / (fvw() * 10), 1e-12);
    EXPECT_EQ(j.weld.a, 4.0);
    EXPECT_EQ(j.side, WELD_SIDE_BOTH);
    EXPECT_EQ(j.weld.theta, 90.0);
    EXPECT_TRUE(Has_Line(Para_Lines(out), "╬HTragfähigkeit einer durchgeschweißten Stumpfnaht"));
}

// Moments and transverse forces by the directional method, S235 (f_1w,d = 360,
// f_2w,d = 259.2 N/mm²), by hand:
// - butt weld through plate 2 (t2 = 10, l = 100 mm), N = 200 kN and
//   M_par = -/+ 0.3333 kNm: one face takes N/(t l) + 6 M/(t² l) = 200 + 200 =
//   400 N/mm², whichever the moment's sign; U = 400/259.2 = 1.543;
// - two fillet welds (a = 4, l = 100 mm) at 90°, M_perp = 5 kNm: the weld
//   lines side by side have the modulus 2 l²/6, so the end force is
//   6 M/(2 l²) = 1500 N/mm, sigma = tau = 1500 / (sqrt 2 * 4) = 265.17 N/mm²,
//   sigma_1 = 530.33, U = 1.473;
// - the same welds under N = 125 kN and V_perp = 125 kN: 625 N/mm each way;
//   on one throat V_perp adds to the normal force (sigma = 220.97, tau = 0),
//   on the other to the shear (sigma = 0, tau = 220.97 N/mm²), which governs:
//   U = sqrt 3 * 220.97 / 360 = 1.063;
// - those at 60° (runs at psi = 30° and 60°): the worse throat has
//   tau = 625 (cos 30 + sin 30) / 4 = 213.44, sigma = 625 (cos 30 - sin 30) / 4
//   = 57.19 N/mm², sigma_1 = 374.09, U = 1.039 in both runs.
TEST_F(WeldCheckTest, MomentsAndTransverseForcesLoadTheWorseFace)
{
    struct {
        const char *name;
        bool butt;
        double theta, N, M_par, M_perp, V_perp;
        double sigma, tau, U;
    } cases[] = {
        {"butt, M against N", true, 90, 200000, -333.3333, 0, 0, 400.0, 0.0, 400.0 / 259.2},
        {"butt, M with N", true, 90, 200000, 333.3333, 0, 0, 400.0, 0.0, 400.0 / 259.2},
        {"both sides, M_perp", false, 90, 0, 0, 5000, 0, 265.165, 265.165, 530.330 / 360},
        {"both sides, N and V_perp", false, 90, 125000, 0, 0, 125000, 0.0, 220.971, SQRT3 * 220.971 / 360},
        {"both sides at 60°, N and V_perp", false, 60, 125000, 0, 0, 125000, 57.19, 213.44, 374.09 / 360},
    };
    for (auto &c : cases) {
        Directional_Joint(c.butt);
        j.weld.theta = c.theta;
        j.N_Ed = c.N;
        j.M_par_Ed = c.M_par;
        j.M_perp_Ed = c.M_perp;
        j.V_perp_Ed = c.V_perp;
        EXPECT_EQ(Check_Weld_Joint(&j, nullptr, 0, 0, ""), WELD_CHECK_OVERLOADED) << c.name;
        // The stresses of the last run (at 120° for the oblique weld).
        EXPECT_NEAR(j.sigma_perp, c.sigma, 0.01) << c.name;
        EXPECT_NEAR(j.tau_perp, c.tau, 0.01) << c.name;
        EXPECT_NEAR(j.U_max, c.U, 0.0005) << c.name;
    }
}

// The print list shows the modulus of the two welds and the throat that governs.
TEST_F(WeldCheckTest, WeldsOnBothSidesPrintTheirForces)
{
    Directional_Joint();
    j.N_Ed = 125000;
    j.M_perp_Ed = 1000;
    j.V_perp_Ed = 125000;
    // F_N = (125000 + 12 * 1e6 / 200) / 200 = 925 N/mm, F_V = 625 N/mm.
    EXPECT_EQ(Check_Weld_Joint(&j, out.f, 2, 0, ""), WELD_CHECK_OVERLOADED);
    auto l = Para_Lines(out);
    EXPECT_TRUE(Has_Line(l, "F╬\\N,Ed╬r = (|N╬\\Ed╬r| + 12╬/.╬r|M╬\\s,Ed╬r|/l╬\\eff╬r) / l╬\\eff╬r = 9.25 kN/cm"));
    EXPECT_TRUE(Has_Line(l, "beidseitige Naht: F╬\\Vs,Ed╬r belastet die beiden Nähte gegensinnig, maßgebend ist die "
                            "ungünstigere"));
    // (925 - 625) sin 45° = 212.13 N/mm, (925 + 625) cos 45° = 1096.0 N/mm.
    EXPECT_TRUE(Has_Line(l, "F╬\\Ed╬r(╠╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rsin(║) - F╬\\Vs,Ed╬r╬/.╬rcos(║) = 2.12 kN/cm"));
    EXPECT_TRUE(Has_Line(l, "F╬\\Ed╬r(Í╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rcos(║) + F╬\\Vs,Ed╬r╬/.╬rsin(║) = 10.96 kN/cm"));
}

// One weld of a pair (side 1 or 2) under N and V_perp, a = 4, l = 100 mm at
// 90° (psi = 45°), S235. The forces come by their amounts, so the weld may
// carry either throat pair; by hand per weld F_V = |V_perp|/l = 625 N/mm and
// - N = 125 kN: F_N = 62.5 kN / 100 mm = 625 N/mm; one pair gives
//   sigma = 1250/sqrt 2/4 = 220.97, tau = 0 (U = 220.97/259.2 = 0.853), the
//   other sigma = 0, tau = 220.97 N/mm²: U = sqrt 3 * 220.97/360 = 1.063;
// - N = 125 kN, M_par = 0.125 kNm (t2 = 10): side 1 F_N = (62.5 + 12.5)/100
//   = 750 N/mm, the worse pair sigma = 125/sqrt 2/4 = 22.10,
//   tau = 1375/sqrt 2/4 = 243.07, sigma_1 = sqrt(22.10² + 3 * 243.07²) =
//   421.58, U = 1.171 (the other pair 243.07/259.2 = 0.938); side 2
//   F_N = 500 N/mm: sigma = 22.10, tau = 198.87, U = 345.17/360 = 0.959
//   (the other 198.87/259.2 = 0.767).
// Either sign of V_perp (and of N) gives the same: the worse pair is kept.
TEST_F(WeldCheckTest, OneWeldOfAPairTakesTheWorseThroat)
{
    struct {
        int side;
        double N, M_par, V_perp;
        double sigma, tau, U;
    } cases[] = {
        {WELD_SIDE_LEFT, 125000, 0, 62500, 0.0, 220.971, SQRT3 * 220.971 / 360},
        {WELD_SIDE_LEFT, 125000, 0, -62500, 0.0, 220.971, SQRT3 * 220.971 / 360},
        {WELD_SIDE_RIGHT, 125000, 0, 62500, 0.0, 220.971, SQRT3 * 220.971 / 360},
        {WELD_SIDE_RIGHT, -125000, 0, -62500, 0.0, 220.971, SQRT3 * 220.971 / 360},
        {WELD_SIDE_LEFT, 125000, 125, 62500, 22.097, 243.068, 421.58 / 360},
        {WELD_SIDE_LEFT, 125000, 125, -62500, 22.097, 243.068, 421.58 / 360},
        {WELD_SIDE_RIGHT, 125000, 125, 62500, 22.097, 198.874, 345.17 / 360},
        {WELD_SIDE_RIGHT, 125000, 125, -62500, 22.097, 198.874, 345.17 / 360},
    };
    for (auto &c : cases) {
        const std::string name = "side " + std::to_string(c.side) + ", N " + std::to_string(c.N) + ", M "
                                 + std::to_string(c.M_par) + ", V " + std::to_string(c.V_perp);
        Directional_Joint();
        j.side = c.side;
        j.weld.a = 4;
        j.N_Ed = c.N;
        j.M_par_Ed = c.M_par;
        j.V_perp_Ed = c.V_perp;
        const WeldCheckResult r = Check_Weld_Joint(&j, nullptr, 0, 0, "");
        EXPECT_EQ(r, c.U > 1.0 ? WELD_CHECK_OVERLOADED : WELD_CHECK_OK) << name;
        EXPECT_NEAR(j.sigma_perp, c.sigma, 0.01) << name;
        EXPECT_NEAR(j.tau_perp, c.tau, 0.01) << name;
        EXPECT_NEAR(j.U_max, c.U, 0.0005) << name;
    }
}

// The formula of F_N shows the amounts its value is formed from (t2 = 10,
// l = 100 mm), by hand:
// - butt weld, N = -200 kN, M_par = 0.3333 kNm: (200 + 6 * 333.3/10) kN / 100 mm
//   = 4000 N/mm;
// - both sides, N = -100 kN, M_par = -0.1 kNm: (100 + 2 * 100/10) kN / 200 mm
//   = 600 N/mm;
// - side 2 of a pair, N = -100 kN, M_perp = 1 kNm: (50 + 6 * 1000/100) kN /
//   100 mm = 1100 N/mm;
// - side 2 of a pair, N = 100 kN, M_par = 0.1 kNm: |50 - 100/10| kN / 100 mm =
//   400 N/mm;
// and F_V = |V|/l, the stresses |F|/a.
TEST_F(WeldCheckTest, ForceFormulasPrintTheAmounts)
{
    struct {
        bool butt;
        int side;
        double N, M_par, M_perp;
        const char *line;
    } cases[] = {
        {true, WELD_SIDE_BOTH, -200000, 333.3333, 0,
         "F╬\\N,Ed╬r = (|N╬\\Ed╬r| + 6╬/.╬r|M╬\\p,Ed╬r|/t╬\\2╬r) / l╬\\eff╬r = 40.00 kN/cm"},
        {false, WELD_SIDE_BOTH, -100000, -100, 0,
         "F╬\\N,Ed╬r = (|N╬\\Ed╬r| + 2╬/.╬r|M╬\\p,Ed╬r|/t╬\\2╬r) / l╬\\eff╬r = 6.00 kN/cm"},
        {false, WELD_SIDE_RIGHT, -100000, 0, 1000,
         "F╬\\N,Ed╬r = (|N╬\\Ed╬r|/2 + 6╬/.╬r|M╬\\s,Ed╬r|/l╬\\eff╬r) / l╬\\eff╬r = 11.00 kN/cm"},
        {false, WELD_SIDE_RIGHT, 100000, 100, 0,
         "F╬\\N,Ed╬r = (|N╬\\Ed╬r/2 - M╬\\p,Ed╬r/t╬\\2╬r|) / l╬\\eff╬r = 4.00 kN/cm"},
    };
    for (auto &c : cases) {
        Directional_Joint(c.butt);
        j.side = c.side;
        j.N_Ed = c.N;
        j.M_par_Ed = c.M_par;
        j.M_perp_Ed = c.M_perp;
        (void)Check_Weld_Joint(&j, out.f, 2, 0, "");
        EXPECT_TRUE(Has_Line(Para_Lines(out), c.line)) << c.line;
    }
    // One weld of a pair, side 1: F_N = 750, F_V = 625 N/mm; the worse pair
    // (750 - 625) sin 45° = 88.39 N/mm and (750 + 625) cos 45° = 972.27 N/mm.
    Directional_Joint();
    j.side = WELD_SIDE_LEFT;
    j.N_Ed = 125000;
    j.M_par_Ed = 125;
    j.V_perp_Ed = -62500;
    EXPECT_EQ(Check_Weld_Joint(&j, out.f, 2, 0, ""), WELD_CHECK_OVERLOADED);
    auto l = Para_Lines(out);
    EXPECT_TRUE(Has_Line(l, "F╬\\N,Ed╬r = (|N╬\\Ed╬r/2 + M╬\\p,Ed╬r/t╬\\2╬r|) / l╬\\eff╬r = 7.50 kN/cm"));
    EXPECT_TRUE(Has_Line(l, "F╬\\Vs,Ed╬r = |V╬\\s,Ed╬r| / l╬\\eff╬r = 6.25 kN/cm"));
    EXPECT_TRUE(Has_Line(l, "F╬\\Vs,Ed╬r wirkt je nach Richtung mit oder gegen F╬\\N,Ed╬r, maßgebend ist die ungünstigere"));
    EXPECT_FALSE(Has_Line(l, "beidseitige Naht"));
    EXPECT_TRUE(Has_Line(l, "F╬\\Ed╬r(╠╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rsin(║) - F╬\\Vs,Ed╬r╬/.╬rcos(║) = 0.88 kN/cm"));
    EXPECT_TRUE(Has_Line(l, "F╬\\Ed╬r(Í╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rcos(║) + F╬\\Vs,Ed╬r╬/.╬rsin(║) = 9.72 kN/cm"));
    EXPECT_TRUE(Has_Line(l, "╠╬\\s╬r = |F╬\\Ed╬r(╠╬\\s╬r)|/a = 22.10 N/mm²,  Í╬\\s╬r = |F╬\\Ed╬r(Í╬\\s╬r)|/a = 243.07 N/mm²,"));
}

} // namespace

} } // namespace weldchk_test
