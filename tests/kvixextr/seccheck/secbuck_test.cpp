// Flexural buckling: chi against EN 1993-1-1 6.3.1.2, the curves of Table 6.2
// and the check of a welded I section by hand.
#include "kvixextr/seccheck/secbuck.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/profil/profil.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace secbuck_test { namespace {

namespace {

// chi of EN 1993-1-1 Figure 6.4 to four decimals, rows a0, a, b, c, d.
TEST(Buckling, ReductionFactorFollowsTheFiveCurves)
{
    const double lambda[9] = {0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.5, 2.0, 3.0};
    const double chi[5][9] = {
        {1.0000, 0.9701, 0.9276, 0.8533, 0.7253, 0.5732, 0.3953, 0.2323, 0.1063},
        {1.0000, 0.9528, 0.8900, 0.7957, 0.6656, 0.5300, 0.3724, 0.2229, 0.1036},
        {1.0000, 0.9261, 0.8371, 0.7245, 0.5970, 0.4781, 0.3422, 0.2095, 0.0994},
        {1.0000, 0.8973, 0.7854, 0.6622, 0.5399, 0.4338, 0.3145, 0.1962, 0.0951},
        {1.0000, 0.8504, 0.7100, 0.5797, 0.4671, 0.3762, 0.2766, 0.1766, 0.0882},
    };
    const char *names[5] = {"a0", "a", "b", "c", "d"};
    for (int c = 0; c < 5; c++) {
        EXPECT_STREQ(Get_Buckling_Curve_Name(c), names[c]);
        for (int i = 0; i < 9; i++)
            EXPECT_NEAR(Calc_Buckling_Reduction(lambda[i], Get_Buckling_Curve_Alpha(c)), chi[c][i], 5e-5)
                << names[c] << " at " << lambda[i];
        // Below 0.2 no reduction.
        EXPECT_DOUBLE_EQ(Calc_Buckling_Reduction(0.1, Get_Buckling_Curve_Alpha(c)), 1.0);
        EXPECT_DOUBLE_EQ(Calc_Buckling_Reduction(0.0, Get_Buckling_Curve_Alpha(c)), 1.0);
    }
    EXPECT_DOUBLE_EQ(Get_Buckling_Curve_Alpha(0), 0.13);
    EXPECT_DOUBLE_EQ(Get_Buckling_Curve_Alpha(4), 0.76);
    EXPECT_STREQ(Get_Buckling_Curve_Name(-1), "?");
    EXPECT_STREQ(Get_Buckling_Curve_Name(5), "?");
    EXPECT_DOUBLE_EQ(Get_Buckling_Curve_Alpha(-1), 0.0);
    EXPECT_LT(Calc_Buckling_Reduction(std::numeric_limits<double>::quiet_NaN(), 0.34), 0.0);
    EXPECT_LT(Calc_Buckling_Reduction(-0.5, 0.34), 0.0);
}

// The curves without the 0.2 plateau and the aluminium classes, by hand:
// phi = 0.5 (1 + alpha (lambda - lambda_0) + lambda²), chi = 1/(phi +
// sqrt(phi² - lambda²)).
//   fire, S235 (alpha 0.65), lambda 1.0: phi 1.325, chi 0.45573 (not 0.5970 of curve b);
//   fire, S355 (alpha 0.65 sqrt(235/355) = 0.52885): phi 1.26443, chi 0.49062;
//   aluminium class B (0.32, 0), lambda 1.0: phi 1.16, chi 0.57212;
//   aluminium class A (0.20, 0.10), lambda 1.0: phi 1.09, chi 0.65630;
//   class A at lambda_0 = 0.1 and the fire curve at 0: no reduction.
TEST(Buckling, ReductionWithoutThePlateauAndForAluminium)
{
    EXPECT_DOUBLE_EQ(Get_Fire_Buckling_Alpha(235.0), 0.65);
    EXPECT_NEAR(Get_Fire_Buckling_Alpha(355.0), 0.528851, 1e-6);
    EXPECT_LT(Get_Fire_Buckling_Alpha(0.0), 0.0);
    EXPECT_LT(Get_Fire_Buckling_Alpha(std::numeric_limits<double>::quiet_NaN()), 0.0);
    struct {
        double lambda, alpha, lambda_0, chi;
        const char *what;
    } cases[] = {
        {1.0, 0.65, 0.0, 0.455733, "fire S235"},
        {1.0, 0.528851, 0.0, 0.490622, "fire S355"},
        {1.0, 0.32, 0.0, 0.572122, "aluminium B"},
        {1.0, 0.20, 0.1, 0.656295, "aluminium A"},
        {0.1, 0.20, 0.1, 1.0, "aluminium A at lambda_0"},
        {0.0, 0.65, 0.0, 1.0, "fire at 0"},
        {1.0, 0.34, 0.2, 0.597023, "curve b as before"},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(Calc_Buckling_Reduction_Plateau(c.lambda, c.alpha, c.lambda_0), c.chi, 1e-6) << c.what;
    EXPECT_LT(Calc_Buckling_Reduction_Plateau(1.0, 0.32, -0.1), 0.0);
}

struct CurveCase {
    int second, grade, cls;
    double h_b, t;
    int row, curve;
    const char *what;
};

TEST(Buckling, CurveOfTable62)
{
    const int S235 = 0x10005, S355 = 0x10007, S460 = 0x1000C, S460M = 0x1000D;
    const int a0 = BUCKLING_CURVE_A0, a = BUCKLING_CURVE_A, b = BUCKLING_CURVE_B, c = BUCKLING_CURVE_C,
              d = BUCKLING_CURVE_D, none = BUCKLING_CURVE_UNKNOWN;
    const CurveCase cases[] = {
        {0, S235, 1, 2.0, 15, 7, a, "rolled I h/b > 1.2, t <= 40, y-y"},
        {1, S235, 1, 2.0, 15, 7, b, "rolled I h/b > 1.2, t <= 40, z-z"},
        {0, S460, 1, 2.0, 15, 7, a0, "S460 y-y"},
        {1, S460M, 1, 2.0, 15, 7, a0, "S460 M/ML z-z"},
        {0, S355, 1, 2.0, 60, 7, b, "40 < t <= 100 y-y"},
        {1, S355, 1, 2.0, 60, 7, c, "40 < t <= 100 z-z"},
        {1, S460, 1, 2.0, 60, 7, a, "40 < t <= 100 z-z S460"},
        {0, S235, 1, 2.0, 110, 7, none, "h/b > 1.2 and t > 100: not covered"},
        {0, S235, 1, 1.2, 40, 7, b, "h/b = 1.2 and t = 40 take the row h/b <= 1.2"},
        {1, S235, 1, 1.2, 40, 7, c, "h/b <= 1.2 z-z"},
        {0, S460, 1, 1.0, 90, 7, a, "h/b <= 1.2 S460"},
        {0, S355, 1, 1.0, 120, 7, d, "h/b <= 1.2, t > 100, S355"},
        {1, S460, 1, 1.0, 120, 7, c, "h/b <= 1.2, t > 100, S460"},
        {0, S235, 1, 2.0, 40, 0, b, "welded I t <= 40 y-y"},
        {1, S235, 1, 2.0, 40, 0, c, "welded I t <= 40 z-z"},
        {0, S235, 1, 2.0, 41, 0, c, "welded I t > 40 y-y"},
        {1, S460, 1, 2.0, 41, 0, d, "welded I t > 40 z-z, S460 no better"},
        {1, S235, 13, 2.0, 20, 0, c, "welded I with unequal flanges"},
        {0, S235, 4, 1.0, 10, 7, c, "rolled rectangular hollow section"},
        {1, S235, 7, 1.0, 10, 7, c, "rolled circular hollow section"},
        {0, S235, 4, 1.0, 10, 0, c, "welded rectangular hollow section"},
        {0, S235, 5, 1.0, 10, 7, b, "rolled angle"},
        {1, S235, 5, 1.0, 10, 0, b, "welded angle"},
        {0, S235, 3, 2.0, 10, 7, c, "channel"},
        {0, S235, 2, 1.0, 10, 7, c, "rolled tee"},
        {0, S235, 2, 1.0, 10, 0, c, "welded tee y-y"},
        {1, S235, 2, 1.0, 10, 0, c, "welded tee z-z"},
        {0, S235, 11, 0.1, 10, 7, c, "flat"},
        {0, S235, 12, 1.0, 10, 0, c, "round bar"},
        {0, S235, 6, 1.0, 10, 0, none, "welded Z"},
        {0, S235, 8, 1.0, 10, 0, none, "box"},
        {0, S235, 9, 1.0, 10, 0, none, "Pi section"},
        {0, S235, 0, 1.0, 10, 7, none, "no class"},
        {0, S235, 99, 1.0, 10, 0, none, "imported section"},
    };
    for (const CurveCase &k : cases)
        EXPECT_EQ(Select_Buckling_Curve(k.second, k.grade, k.cls, k.h_b, k.t, k.row), k.curve) << k.what;
}

// A welded I section (kind 1) in S235 by its values: A = 100 cm², I_y = 20000
// cm⁴, I_z = 2000 cm⁴, t_max 15 mm.
struct WeldedI : ::testing::Test {
    SectionValues sv{};
    SectionBucklingInput in{};
    void SetUp() override
    {
        sv.v[SV_A] = 100.0;
        sv.v[SV_IY] = sv.v[SV_I1] = 20000.0;
        sv.v[SV_IZ] = sv.v[SV_I2] = 2000.0;
        sv.v[SV_TMAX] = 1.5;
        sv.v[SV_YMIN] = -10.0, sv.v[SV_YMAX] = 10.0, sv.v[SV_ZMIN] = -20.0, sv.v[SV_ZMAX] = 20.0;
        in.N = -1000.0;
        in.code_set = 1;
        in.grade = 5;
        in.kind = 1;
        in.name = "    WELDED";
        in.methods = 0x30000;
        in.gamma_M1 = 1.1;
        in.values = &sv;
        in.beta_y = 1.0, in.l_y = 5.0, in.beta_z = 1.0, in.l_z = 3.0;
        in.k_y_theta = in.k_e_theta = 1.0;
    }
};

// lambda_1 = pi·sqrt(21000/23.5) = 93.913; y: lambda = 500/(14.142·93.913) =
// 0.3765, curve b, chi = 0.93531; z: lambda = 300/(4.4721·93.913) = 0.7143,
// curve c, chi = 0.71582; N_pl,d = 100·23.5/1.1 = 2136.36 kN.
TEST_F(WeldedI, BothAxesByHand)
{
    double u = -1.0;
    testutil::Capture cap;
    EXPECT_EQ(Check_Section_Buckling(&in, &u, cap.f, "   "), 0x30000);
    EXPECT_NEAR(u, 1000.0 / (0.7158176577 * 2136.363636), 1e-6);
    const std::string text = cap.text();
    EXPECT_EQ(text,
              "   Knicken in der Ebene:  L╬\\cr╬r = ╗ * L = 1.00 * 500 cm = 500 cm,  ┼╬\\quer╬r = 0.376, ║[b] = 0.34\n"
              "       ┌ = 0.601,  N╬\\b,Rd╬r = ╝ * N╬\\pl,d╬r = 0.935 * 2136.36 kN = 1998.15 kN  ê  U╬\\b,Rd╬r = "
              "0.500\n"
              "   Knicken aus der Ebene heraus:  L╬\\cr╬r = ╗ * L = 1.00 * 300 cm = 300 cm,  ┼╬\\quer╬r = 0.714, "
              "║[c] = 0.49\n"
              "       ┌ = 0.881,  N╬\\b,Rd╬r = ╝ * N╬\\pl,d╬r = 0.716 * 2136.36 kN = 1529.25 kN  ê  U╬\\b,Rd╬r = "
              "0.654\n");

    // One axis only; about the first axis in space the axis symbol.
    in.methods = 0x10000;
    in.three_d = 1;
    testutil::Capture one;
    EXPECT_EQ(Check_Section_Buckling(&in, &u, one.f, ""), 0x10000);
    EXPECT_NEAR(u, 1000.0 / (0.9353062700 * 2136.363636), 1e-6);
    EXPECT_EQ(one.text().rfind("Knicken um die ┴-Achse:", 0), 0u) << one.text();
}

TEST_F(WeldedI, NoCompressionNeedsNoCheck)
{
    double u = -1.0;
    in.methods = 0x70400;
    for (double N : {0.0, 50.0}) {
        in.N = N;
        testutil::Capture cap;
        EXPECT_EQ(Check_Section_Buckling(&in, &u, cap.f, "   "), 0x70000);
        EXPECT_EQ(u, 0.0);
        char line[120];
        std::snprintf(line, sizeof line, "   Knicken:  N = %.2f kN > 0,  Nachweis nicht erforderlich !!!\n", N);
        EXPECT_EQ(cap.text(), line);
    }
}

// The check takes the curve of the material and the situation, about z
// (L 300 cm, i = sqrt(20) cm), N = 1000 kN, gamma_M1 1.1:
//   fire, S235, k_y,theta = k_E,theta = 0.5: lambda_theta = 0.7143 as cold,
//     alpha 0.65, phi 0.98726, chi 0.59924, N_pl = 100·23.5·0.5/1.1 =
//     1068.18 kN, U = 1.5623 (curve c would give chi 0.71582);
//   aluminium 3004 H14 (f_o 180, E 70000, class B): lambda_1 = pi
//     sqrt(7000/18) = 61.954, lambda = 1.0828, phi 1.25946, chi 0.52556,
//     N_pl = 100·18/1.1 = 1636.36 kN, U = 1.1628;
//   aluminium 6061 T6/T651 (f_o 240, class A): lambda 1.2503, phi 1.39665,
//     chi 0.49528, N_pl = 2181.82 kN, U = 0.92540.
TEST_F(WeldedI, CurveOfTheMaterialAndTheSituation)
{
    struct {
        int code_set, grade, methods;
        double k_theta, u;
        const char *curve;
    } cases[] = {
        {1, 5, 0x20400, 0.5, 1.5622536, "║[fi] = 0.65"},
        {2, 0, 0x20000, 1.0, 1.1627882, "║[B] = 0.32"},
        {2, 37, 0x20000, 1.0, 0.9254013, "║[A] = 0.20"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.curve);
        SetUp();
        in.code_set = c.code_set;
        in.grade = c.grade;
        in.methods = c.methods;
        in.k_y_theta = in.k_e_theta = c.k_theta;
        double u = 0.0;
        testutil::Capture cap;
        EXPECT_EQ(Check_Section_Buckling(&in, &u, cap.f, ""), 0x20000);
        EXPECT_NEAR(u, c.u, 1e-6);
        EXPECT_NE(cap.text().find(c.curve), std::string::npos) << cap.text();
    }
}

TEST_F(WeldedI, ChecksThatCannotBeMadeFail)
{
    struct Case {
        void (*spoil)(SectionBucklingInput &, SectionValues &);
        const char *what;
    } cases[] = {
        {[](SectionBucklingInput &, SectionValues &s) { s.v[SV_IZ] = 1e-9; }, "I of practically 0"},
        {[](SectionBucklingInput &i, SectionValues &) { i.values = nullptr; }, "no section values"},
        {[](SectionBucklingInput &i, SectionValues &) { i.kind = 6; }, "no curve for a Z"},
        {[](SectionBucklingInput &i, SectionValues &) { i.kind = 99; }, "imported section"},
        {[](SectionBucklingInput &i, SectionValues &) { i.beta_z = std::numeric_limits<double>::quiet_NaN(); },
         "beta not a number"},
        {[](SectionBucklingInput &i, SectionValues &) { i.l_y = -1.0; }, "negative length"},
        {[](SectionBucklingInput &i, SectionValues &) { i.gamma_M1 = 0.0; }, "gamma_M1 0"},
        {[](SectionBucklingInput &, SectionValues &s) { s.v[SV_A] = 0.0; }, "area 0"},
        {[](SectionBucklingInput &i, SectionValues &) { i.methods |= 0x400, i.k_y_theta = 0.0; }, "f_y,theta 0"},
        {[](SectionBucklingInput &i, SectionValues &) { i.code_set = 2, i.grade = 0, i.methods |= 0x400; },
         "aluminium in fire: no curve"},
    };
    for (const Case &c : cases) {
        SetUp();
        c.spoil(in, sv);
        double u = 0.0;
        testutil::Capture cap;
        const int r = Check_Section_Buckling(&in, &u, cap.f, "   ");
        EXPECT_EQ(r & BUCKLING_RESULT_FAILED, BUCKLING_RESULT_FAILED) << c.what;
        EXPECT_EQ(u, BUCKLING_UNJUDGED) << c.what;
        EXPECT_NE(cap.text().find("Nachweis nicht möglich !!!"), std::string::npos) << c.what << cap.text();
    }
}

// A rolled HEB 200 (h/b = 1.0, t_f = 15 mm) takes curve b about y and c about
// z; turned by 90 degrees the columns change places.
TEST_F(WeldedI, TurnedLibraryProfileSwapsTheColumns)
{
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    ASSERT_EQ(Get_Profil_Class("HEB200"), 1);
    in.library_row = 7;
    in.methods = 0x10000;
    in.l_y = 3.0;  // same slenderness about y as about z
    sv.v[SV_IY] = 2000.0;
    sv.v[SV_ZMIN] = -10.0, sv.v[SV_ZMAX] = 10.0;  // h/b = 1
    for (const char *name : {"    HEB200", "-   HEB200"}) {
        in.name = name;
        testutil::Capture cap;
        double u = 0.0;
        EXPECT_EQ(Check_Section_Buckling(&in, &u, cap.f, ""), 0x10000);
        EXPECT_NE(cap.text().find(name[0] == '-' ? "║[c]" : "║[b]"), std::string::npos) << cap.text();
    }
}

} // namespace

} } // namespace secbuck_test
