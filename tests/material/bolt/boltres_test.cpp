// Single-fastener resistances against hand calculations to EN 1993-1-8
// Table 3.4 (shear, bearing, tension, punching), 3.9 (slip), 3.10.2 (block
// tearing) and Table 3.10 (pins), and the rules of the system beside them.
#include "material/bolt/boltres.h"
#include "material/bolt/fasttab.h"
#include "tests/material/paralines.h"
#include "tests/material/matworld.h"

#include "host/hostmsg.h"
#include "nad/nadset.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace boltres_test { namespace {

using enum BoltSize;
using enum BoltClass;

namespace {

const double PI_4 = 0.785398163397448;

struct ResTest : ::testing::Test {
    testutil::Capture out;
    BoltedJointRecord j;
    PartialFactorRecord pf;
    void SetUp() override
    {
        Reset_Material_World();
        Init_Partial_Factors(&pf);
        pf.gamma_M0 = 1.0;
        pf.gamma_M2 = 1.25;
        pf.gamma_M3 = 1.25;
        pf.gamma_M6_ser = 1.0;
        pf.gamma_M7 = 1.1;
        Joint(M20, Bc_8_8);
    }
    // A checked bolt of the given size and class between two S235 plates
    // of 10 mm (f_y = 235, f_u = 360).
    void Joint(BoltSize size, BoltClass cls, int large = 0, int slip = 0)
    {
        Init_Bolted_Joint(&j);
        j.partial_factors = &pf;
        Set_Bolt_Size(&j.fastener, size);
        Set_Bolt_Class(&j.fastener, cls);
        j.fastener.large_width = large;
        j.fastener.slip_resistant = slip;
        ASSERT_EQ(Check_Fastener(&j.fastener, nullptr, 0), 0);
        j.plate1.t = j.plate2.t = 10;
        ASSERT_EQ(Check_Plate(&j.plate1, nullptr, 0, PLATE_SEL_T_MATERIAL, ""), 0);
        ASSERT_EQ(Check_Plate(&j.plate2, nullptr, 0, PLATE_SEL_T_MATERIAL, ""), 0);
    }
    std::string All()
    {
        std::string s;
        for (auto &l : Para_Lines(out))
            s += l + "\n";
        return s;
    }
};

struct ShearCase {
    const char *what;
    BoltSize size;
    BoltClass cls;
    int thread;
    double expected;
};

// F_v,Rd = alpha_v f_ub A / gamma_M2; alpha_v = 0.6 for the shank and for the
// thread of 4.6, 5.6 and 8.8, 0.5 for the thread of 4.8, 5.8, 6.8, 10.9.
TEST_F(ResTest, ShearByHand)
{
    const ShearCase cases[] = {
        {"M20 10.9 thread", M20, Bc_10_9, 1, 0.5 * 1000 * 245 / 1.25},          // 98000
        {"M20 10.9 shank", M20, Bc_10_9, 0, 0.6 * 1000 * 314.1592654 / 1.25},    // 150796.4
        {"M16 8.8 thread", M16, Bc_8_8, 1, 0.6 * 800 * 157 / 1.25},             // 60288
        {"M16 8.8 shank", M16, Bc_8_8, 0, 0.6 * 800 * 201.0619298 / 1.25},      // 77207.8
        {"M24 4.6 thread", M24, Bc_4_6, 1, 0.6 * 400 * 353 / 1.25},             // 67776
        {"M12 5.6 thread", M12, Bc_5_6, 1, 0.6 * 500 * 84.3 / 1.25},            // 20232
        {"M30 10.9 thread", M30, Bc_10_9, 1, 0.5 * 1000 * 561 / 1.25},          // 224400
        {"M22 4.8 thread", M22, Bc_4_8, 1, 0.5 * 400 * 303 / 1.25},             // 48480
    };
    Set_NAD_By_Name(NAD_NAME_RECOMMENDED);   // 4.8 is refused under the German rules
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Joint(c.size, c.cls);
        j.options = c.thread ? JOINT_OPT_THREAD_IN_SHEAR : 0;
        EXPECT_EQ(Calc_Joint_Shear_Resistance(&j, nullptr, 1), 0);
        EXPECT_NEAR(j.results.Fv_Rd, c.expected, 1e-6 * c.expected);
    }
}

struct UserStrengthCase {
    const char *what;
    BoltSize size;
    double fyb, fub, clearance;   // clearance 0: the normal hole
    double expected;              // thread in the shear plane
};

// User strengths take the rules of the class they stand for, from f_ub and
// f_yb/f_ub: alpha_v = 0.5 for the thread of an x.8 class below 8.8 and of
// 10.9, and the 0.85 of an M12 in a hole of up to 2 mm clearance.
TEST_F(ResTest, UserStrengthsTakeTheirClassRules)
{
    const UserStrengthCase cases[] = {
        {"M20 320/400 (4.8)", M20, 320, 400, 0, 0.5 * 400 * 245 / 1.25},           // 39200
        {"M20 240/400 (4.6)", M20, 240, 400, 0, 0.6 * 400 * 245 / 1.25},           // 47040
        {"M20 640/800 (8.8)", M20, 640, 800, 0, 0.6 * 800 * 245 / 1.25},           // 94080
        {"M20 480/600 (6.8)", M20, 480, 600, 0, 0.5 * 600 * 245 / 1.25},           // 58800
        {"M20 900/1000 (10.9)", M20, 900, 1000, 0, 0.5 * 1000 * 245 / 1.25},       // 98000
        {"M12 320/400 (4.8), 2 mm", M12, 320, 400, 2, 0.85 * 0.5 * 400 * 84.3 / 1.25},   // 11465
        {"M12 240/400 (4.6), 2 mm", M12, 240, 400, 2, 0.6 * 400 * 84.3 / 1.25},          // 16185.6
    };
    Set_NAD_By_Name(NAD_NAME_RECOMMENDED);   // the German annex refuses the x.8 classes below 8.8
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Joint(c.size, Bc_8_8);
        j.fastener.user_strengths = 1;
        j.fastener.fyb = c.fyb;
        j.fastener.fub = c.fub;
        if (c.clearance > 0) {
            j.fastener.hole_type = HOLE_OVERSIZE;
            j.fastener.hole_extra = c.clearance;
        }
        ASSERT_EQ(Check_Fastener(&j.fastener, nullptr, 0), CHECK_PASSED);
        j.options = JOINT_OPT_THREAD_IN_SHEAR;
        EXPECT_EQ(Calc_Joint_Shear_Resistance(&j, nullptr, 1), 0);
        EXPECT_NEAR(j.results.Fv_Rd, c.expected, 1e-6 * c.expected);
    }
}

TEST_F(ResTest, ShearFormulaLines)
{
    Joint(M20, Bc_10_9);
    j.options = JOINT_OPT_THREAD_IN_SHEAR;
    Calc_Joint_Shear_Resistance(&j, out.f, 2);
    EXPECT_EQ(All(), "Gewinde in der Scherfuge: ║╬\\v╬r = 0.5 für FK 10.9,  A = 2.45 cm²\n"
                     "Abschertragfähigkeit je Scherfuge:  F╬\\v,Rd╬r = ║╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / └╬\\M2╬r = 98.00 kN"
                     ",  f╬\\ub╬r = 1000.0 N/mm²\n");
    Calc_Joint_Shear_Resistance(&j, out.f, 1);
    EXPECT_EQ(All(), "Abschertragfähigkeit je Scherfuge F╬\\v,Rd╬r = ║╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / └╬\\M2╬r = 98.00 kN"
                     ",  ║╬\\v╬r = 0.50\n");
}

// Long joints (EN 1993-1-8 3.8): beta_Lf = 1 - (L_j - 15 d) / (200 d) >= 0.75.
TEST_F(ResTest, LongJoint)
{
    Joint(M20, Bc_10_9);
    const double full = 0.6 * 1000 * PI_4 * 400 / 1.25;
    j.L_j = 300;   // = 15 d: not long
    Calc_Joint_Shear_Resistance(&j, nullptr, 1);
    EXPECT_NEAR(j.results.Fv_Rd, full, 1e-6);
    j.L_j = 400;   // 1 - 100 / 4000 = 0.975
    Calc_Joint_Shear_Resistance(&j, out.f, 1);
    EXPECT_NEAR(j.results.Fv_Rd, 0.975 * full, 1e-6);
    EXPECT_NE(All().find("= ╗╬\\Lf╬r╬/.╬r║╬\\v╬r"), std::string::npos);
    j.L_j = 1400;  // 1 - 1100 / 4000 = 0.725, limited to 0.75
    Calc_Joint_Shear_Resistance(&j, nullptr, 1);
    EXPECT_NEAR(j.results.Fv_Rd, 0.75 * full, 1e-6);
}

// Packing plates (EN 1993-1-8 3.6.1(12)): beta_p = 9 d / (8 d + 3 t_p) once t_p > d / 3.
TEST_F(ResTest, PackingPlate)
{
    Joint(M20, Bc_8_8);
    j.options = JOINT_OPT_THREAD_IN_SHEAR;
    const double full = 0.6 * 800 * 245 / 1.25;
    j.packing = 1;
    j.t_packing = 20.0 / 3.0;
    Calc_Joint_Shear_Resistance(&j, nullptr, 2);
    EXPECT_NEAR(j.results.Fv_Rd, full, 1e-6);
    j.t_packing = 20;   // 180 / 220 = 9 / 11
    Calc_Joint_Shear_Resistance(&j, out.f, 1);
    EXPECT_NEAR(j.results.Fv_Rd, full * 9 / 11, 1e-6);
    EXPECT_NE(All().find("Futterblech mit t╬\\p╬r = 20.0 mm > d/3 = 6.7 mm:  Abminderungsfaktor ╗╬\\p╬r = "
                         "9╬/.╬rd/(8╬/.╬rd+3╬/.╬rt╬\\p╬r) = 0.82  ê  F╬\\v,Rd╬r = 76.97 kN"),
              std::string::npos);
    // The same factor on bearing.
    j.e1 = j.e2 = j.p1 = j.p2 = 0;
    Calc_Joint_Bearing_Resistance(&j, nullptr, 1, 1);
    EXPECT_NEAR(j.results.Fb_Rd1, 2.5 * 1.0 * 360 * 20 * 10 / 1.25 * 9 / 11, 1e-6);
}

struct BearingDigitsCase {
    const char *what;
    double t, e1, e2;
    int level;
    double multiplier;   // the caller's total m·F_b,Rd, 0 without one
    double expected;     // N
    const char *line;    // the resistance line's end
    const char *factor;  // a factor line of the detailed level, or ""
};

// F_b,Rd = k_1·α_b·f_u·d·t / γ_M2 (M20 8.8, d_0 = 22, S235 f_u = 360,
// γ_M2 = 1.25) prints with terms that give it: t with its own digits and
// α_b with the one it needs (35/66 = 0.530303: 2.5·0.53030·86.4 gives
// 114.54); for a caller's total 8·F_b,Rd rounded down with the digits that
// give the total (8·51.7289 = 413.8, 8·51.72 = 413.7), with k_1 and α_b
// whose product rounded down reads as it (1.4818·0.60606·57.6 = 51.7282).
TEST_F(ResTest, BearingLinePrintsWhatItsTermsGive)
{
    const double k_25 = 2.8 * 25 / 22 - 1.7;
    const BearingDigitsCase cases[] = {
        {"alpha_b takes the digit, not t", 15, 35, 35, 2, 0, 2.5 * 35 / 66.0 * 360 * 20 * 15 / 1.25,
         "= 114.55 kN,  f╬\\u╬r = 360.0 N/mm²,  t = 15.0 mm,  d = 20.0 mm\n",
         "║╬\\d,a╬r = e╬\\1╬r/(3╬/.╬rd╬\\0╬r) = 0.530303"},
        {"as the total uses it", 10, 40, 25, 1, 8, k_25 * 40 / 66.0 * 360 * 20 * 10 / 1.25,
         "= 51.728 kN,  k╬\\1╬r = 1.4818,  ║╬\\b╬r = 0.60606\n", ""},
        {"without a total", 10, 40, 25, 1, 0, k_25 * 40 / 66.0 * 360 * 20 * 10 / 1.25, "= 51.73 kN,  k╬\\1╬r = ", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Joint(M20, Bc_8_8);
        j.plate1.t = c.t;
        j.e1 = c.e1;
        j.e2 = c.e2;
        j.p1 = j.p2 = 0;
        j.total_multiplier = c.multiplier;
        EXPECT_EQ(Calc_Joint_Bearing_Resistance(&j, out.f, c.level, 1), 0);
        EXPECT_NEAR(j.results.Fb_Rd1, c.expected, 1e-6);
        const std::string lines = All();
        EXPECT_NE(lines.find(c.line), std::string::npos) << lines;
        EXPECT_NE(lines.find(c.factor), std::string::npos) << lines;
    }
}

// M12 in a hole up to 2 mm larger: shear times 0.85 for 8.8 and no 0.8 on
// bearing; with 3 mm no shear resistance and bearing times 0.8.
TEST_F(ResTest, M12ClearanceRule)
{
    Joint(M12, Bc_8_8);
    j.fastener.hole_type = HOLE_OVERSIZE;
    j.fastener.hole_extra = 2.0;
    j.options = JOINT_OPT_THREAD_IN_SHEAR;
    double k = 0;
    EXPECT_EQ(Check_M12_Clearance_Hole(&j.fastener, &k), 1);
    EXPECT_EQ(k, 0.85);
    Calc_Joint_Shear_Resistance(&j, nullptr, 1);
    EXPECT_NEAR(j.results.Fv_Rd, 0.85 * 0.6 * 800 * 84.3 / 1.25, 1e-6);   // 27515.52
    // Bearing with d0 = 14, no distances: 2.5 * 1.0 * 360 * 12 * 10 / 1.25, unreduced.
    Calc_Joint_Bearing_Resistance(&j, nullptr, 1, 1);
    EXPECT_NEAR(j.results.Fb_Rd1, 2.5 * 360 * 12 * 10 / 1.25, 1e-6);
    // 4.6 keeps its full shear resistance.
    Joint(M12, Bc_4_6);
    j.fastener.hole_type = HOLE_OVERSIZE;
    j.fastener.hole_extra = 2.0;
    EXPECT_EQ(Check_M12_Clearance_Hole(&j.fastener, &k), 1);
    EXPECT_EQ(k, 1.0);
    Joint(M12, Bc_8_8);
    j.fastener.hole_type = HOLE_OVERSIZE;
    j.fastener.hole_extra = 3.0;
    EXPECT_EQ(Check_M12_Clearance_Hole(&j.fastener, nullptr), 0);
    EXPECT_EQ(Calc_Joint_Shear_Resistance(&j, out.f, 1), 0);
    EXPECT_EQ(j.results.Fv_Rd, 0.0);
    EXPECT_EQ(All(), "Eine Abschertragfähigkeit wird bei Schraubenlöchern mit großem Lochspiel nicht angesetzt.\n");
    Calc_Joint_Bearing_Resistance(&j, nullptr, 1, 1);
    EXPECT_NEAR(j.results.Fb_Rd1, 0.8 * 2.5 * 360 * 12 * 10 / 1.25, 1e-6);
    // An M16 in an oversize hole has no M12 rule.
    Joint(M16, Bc_8_8);
    j.fastener.hole_type = HOLE_OVERSIZE;
    j.fastener.hole_extra = 2.0;   // = the nominal clearance: no large clearance either
    EXPECT_EQ(Check_M12_Clearance_Hole(&j.fastener, nullptr), 0);
    Calc_Joint_Shear_Resistance(&j, nullptr, 1);
    EXPECT_GT(j.results.Fv_Rd, 0.0);
}

struct BearingCase {
    const char *what;
    BoltSize size;
    BoltClass cls;
    int grade;
    double t, e1, p1, e2, p2, expected;
};

// F_b,Rd = k1 alpha_b f_u d t / gamma_M2 (EN 1993-1-8 Table 3.4) with
// alpha_b = min(e1 / 3d0, p1 / 3d0 - 1/4, f_ub / f_u, 1) and
// k1 = min(2.8 e2 / d0 - 1.7, 1.4 p2 / d0 - 1.7, 2.5).
TEST_F(ResTest, BearingByHand)
{
    const BearingCase cases[] = {
        // M20 8.8, d0 = 22, S235: alpha_b = 40/66 = 0.60606, k1 = 2.8*30/22 - 1.7 = 2.11818
        //   2.11818 * 0.60606 * 360 * 20 * 10 / 1.25 = 73943.80
        {"M20 8.8 S235 edge", M20, Bc_8_8, 0, 10, 40, 70, 30, 70, 73943.80165},
        // M16 10.9, d0 = 18, S355 (f_u 490), t 12: alpha_b = 30/54 = 0.55556, k1 = 2.8*25/18 - 1.7 = 2.18889
        //   2.18889 * 0.55556 * 490 * 16 * 12 / 1.25 = 91524.74
        {"M16 10.9 S355 edge", M16, Bc_10_9, 2, 12, 30, 0, 25, 0, 91524.74074},
        // M24 4.6, d0 = 26, S235, t 15, inner bolt: alpha_d = 100/78 - 0.25 = 1.03205,
        //   f_ub/f_u = 400/360 = 1.111, alpha_b = 1.0; k1 = 1.4*90/26 - 1.7 = 3.146 -> 2.5
        //   2.5 * 1.0 * 360 * 24 * 15 / 1.25 = 259200
        {"M24 4.6 inner", M24, Bc_4_6, 0, 15, 0, 100, 0, 90, 259200.0},
        // M20 4.6 in S355: alpha_b = f_ub / f_u = 400/490 = 0.81633 below e1/3d0 = 60/66 = 0.90909
        //   2.5 * 0.81633 * 490 * 20 * 10 / 1.25 = 160000
        {"M20 4.6 S355 f_ub/f_u", M20, Bc_4_6, 2, 10, 60, 0, 0, 0, 160000.0},
        // No distances: alpha_b = min(f_ub/f_u = 800/360, 1) = 1, k1 = 2.5: 2.5 * 360 * 20 * 10 / 1.25 = 144000
        {"M20 8.8 none", M20, Bc_8_8, 0, 10, 0, 0, 0, 0, 144000.0},
        // No end distance or spacing: f_ub/f_u stays in the minimum, alpha_b = 400/490, k1 = 2.5:
        //   2.5 * (400/490) * 490 * 20 * 20 / 1.25 = 320000 (not 2.5 * 490 * 20 * 20 / 1.25 = 392000)
        {"M20 4.6 S355 t 20 none", M20, Bc_4_6, 2, 20, 0, 0, 0, 0, 320000.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Joint(c.size, c.cls);
        j.plate1.mat.grade = c.grade;
        j.plate1.t = c.t;
        ASSERT_EQ(Check_Plate(&j.plate1, nullptr, 0, PLATE_SEL_T_MATERIAL, ""), 0);
        j.e1 = c.e1;
        j.p1 = c.p1;
        j.e2 = c.e2;
        j.p2 = c.p2;
        EXPECT_EQ(Calc_Joint_Bearing_Resistance(&j, nullptr, 1, 1), 0);
        EXPECT_NEAR(j.results.Fb_Rd1, c.expected, 1e-3);
    }
}

TEST_F(ResTest, BearingRules)
{
    Joint(M20, Bc_8_8);
    j.e1 = 40;
    j.e1_2 = 33;   // plate 2: alpha_b = 33 / 66 = 0.5
    j.e2 = 30;
    const double k1 = 2.8 * 30 / 22 - 1.7;
    Calc_Joint_Bearing_Resistance(&j, out.f, 2, 2);
    EXPECT_NEAR(j.results.Fb_Rd2, k1 * 0.5 * 360 * 20 * 10 / 1.25, 1e-6);
    std::string l = All();
    EXPECT_NE(l.find("in Kraftrichtung wirkend:  ║╬\\d,a╬r = e╬\\1╬r/(3╬/.╬rd╬\\0╬r) = 0.50  (am Rand liegende Schraube)\n"),
              std::string::npos)
        << l;
    EXPECT_NE(l.find("Lochleibungstragfähigkeit:  F╬\\b,Rd╬r = (k╬\\1╬r╬/.╬r║╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / └╬\\M2╬r"
                     " = 61.00 kN,  f╬\\u╬r = 360.0 N/mm²,  t = 10.0 mm,  d = 20.0 mm\n"),
              std::string::npos)
        << l;
    // Single-lap joint with one bolt row: k1 alpha_b = 2.5 limited to 1.5.
    j.e1 = j.e2 = 0;
    j.options = JOINT_OPT_SINGLE_LAP_ONE_ROW;
    Calc_Joint_Bearing_Resistance(&j, nullptr, 1, 1);
    EXPECT_NEAR(j.results.Fb_Rd1, 1.5 * 360 * 20 * 10 / 1.25, 1e-6);
    j.shear_planes = 2;
    Calc_Joint_Bearing_Resistance(&j, nullptr, 1, 1);
    EXPECT_NEAR(j.results.Fb_Rd1, 2.5 * 360 * 20 * 10 / 1.25, 1e-6);
    // Slots: across the force 0.6; along it by the share.
    j.shear_planes = 1;
    j.options = 0;
    const double full = 2.5 * 360 * 20 * 10 / 1.25;
    j.fastener.hole_type = HOLE_SHORT_SLOT_PERP;
    Calc_Joint_Bearing_Resistance(&j, nullptr, 1, 1);
    EXPECT_NEAR(j.results.Fb_Rd1, 0.6 * full, 1e-6);
    j.fastener.hole_type = HOLE_SHORT_SLOT_PAR;
    j.slot_bearing_share = 0;
    Calc_Joint_Bearing_Resistance(&j, nullptr, 1, 1);
    EXPECT_EQ(j.results.Fb_Rd1, 0.0);
    j.slot_bearing_share = 50;
    Calc_Joint_Bearing_Resistance(&j, nullptr, 1, 1);
    EXPECT_NEAR(j.results.Fb_Rd1, 0.5 * full, 1e-6);
    j.slot_bearing_share = 100;
    Calc_Joint_Bearing_Resistance(&j, nullptr, 1, 1);
    EXPECT_NEAR(j.results.Fb_Rd1, full, 1e-6);
    // Stainless 70: f_u = min(360, 0.5 * 235 + 0.6 * 360 = 333.5).
    Joint(M20, Bc_70);
    Calc_Joint_Bearing_Resistance(&j, nullptr, 1, 1);
    EXPECT_NEAR(j.results.Fb_Rd1, 2.5 * 333.5 * 20 * 10 / 1.25, 1e-6);
    // Countersunk depth 6 in plate 1: t = 10 - 3.
    Joint(M20, Bc_8_8);
    j.fastener.countersunk = 1;
    j.fastener.tks = 6;
    EXPECT_EQ(Check_Fastener(&j.fastener, nullptr, 0), CHECK_PASSED);
    Calc_Joint_Bearing_Resistance(&j, nullptr, 1, 1);
    EXPECT_NEAR(j.results.Fb_Rd1, 2.5 * 360 * 20 * 7 / 1.25, 1e-6);
    // With two shear planes the depth counts in plate 2 only.
    j.shear_planes = 2;
    Calc_Joint_Bearing_Resistance(&j, nullptr, 1, 1);
    EXPECT_NEAR(j.results.Fb_Rd1, 2.5 * 360 * 20 * 10 / 1.25, 1e-6);
    Calc_Joint_Bearing_Resistance(&j, nullptr, 1, 2);
    EXPECT_NEAR(j.results.Fb_Rd2, 2.5 * 360 * 20 * 7 / 1.25, 1e-6);
}

// Combinations of the bearing rules not met above, by hand with S235 plates of
// 10 mm (f_u = 360) and gamma_M2 = 1.25, and the line each prints above level 1
// (alpha and k1 with the digits whose product gives the printed F: 0.6349 for
// 88.32 kN, where 0.63 gives 87.64):
//   rivet USt 36 (f_ur = 330) in a hole d_0 = 21: alpha_b = min(40/63, 330/360, 1) = 0.634921,
//     k1 = 2.8 * 30/21 - 1.7 = 2.3: F = 2.3 * 0.634921 * 360 * 21 * 10 / 1.25 = 88.32 kN
//   M20 8.8, inner bolt across the force p2 = 40 beside e2 = 60: k1 = min(2.8 * 60/22 - 1.7,
//     1.4 * 40/22 - 1.7) = 0.845455: F = 0.845455 * 360 * 20 * 10 / 1.25 = 48.698 kN
//   inner bolt along the force governing: alpha_b = min(60/66, 50/66 - 0.25) = 0.507576: F = 73.091 kN
//   single-lap joint with one row, k1 alpha_b = 1.481818 * 30/66 = 0.673554 below 1.5: F = 38.797 kN
//   long slot across the force: 0.6 * 144 kN; long slot along it with 30 %: 0.3 * 144 kN
//   oversize hole of 4 mm (d_0 = 24): alpha_b = 48/72, times 0.8: F = 76.8 kN
//   stainless 70 (f_ub = 700): f_u = min(360, 0.5 * 235 + 0.6 * 360) = 333.5, alpha_b = 40/66:
//     F = 2.5 * 0.606061 * 333.5 * 20 * 10 / 1.25 = 80.848 kN
TEST_F(ResTest, BearingCombinationsByHand)
{
    struct {
        const char *what;
        int kind;
        BoltClass cls;
        int hole, slip;
        double hole_extra, e1, p1, e2, p2, share;
        int single_lap;
        double expected;
        const char *line;
    } cases[] = {
        {"rivet", FASTENER_RIVET, Bc_8_8, HOLE_NORMAL, 0, 0, 40, 0, 30, 0, 0, 0, 88320.0,
         "in Kraftrichtung wirkend:  ║╬\\d,a╬r = e╬\\1╬r/(3╬/.╬rd╬\\0╬r) = 0.6349  (am Rand liegender Niet)"},
        {"k1 of the edge limited by the inner one", FASTENER_BOLT, Bc_8_8, HOLE_NORMAL, 0, 0, 0, 0, 60, 40, 0, 0,
         48698.18181818182,
         "quer zur Kraftrichtung wirkend:  k╬\\1,a╬r = min(2.8╬/.╬re╬\\2╬r/d╬\\0╬r-1.7, "
         "1.4╬/.╬rp╬\\2╬r/d╬\\0╬r-1.7) = 0.8455  (am Rand liegende Schraube)"},
        {"inner bolt along the force", FASTENER_BOLT, Bc_8_8, HOLE_NORMAL, 0, 0, 60, 50, 0, 0, 0, 0, 73090.90909090909,
         "  ê  ║╬\\b╬r = 0.5076  (der kleinste Wert von  ║╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = 2.2222  oder  1.0)"},
        {"single lap below 1.5", FASTENER_BOLT, Bc_8_8, HOLE_NORMAL, 0, 0, 30, 0, 25, 0, 0, 1, 38796.69421487603,
         "1-schnittiger Anschluss mit nur einer Schraubenreihe:  k╬\\1╬r╬/.╬r║╬\\b╬r = 0.67 < 1.5"},
        {"long slot across", FASTENER_BOLT, Bc_10_9, HOLE_LONG_SLOT_PERP, 1, 0, 0, 0, 0, 0, 0, 0, 86400.0,
         "Langloch quer zur Kraftrichtung  ê  Lochleibungstragfähigkeit wird mit 0.6 abgemindert "
         "(F╬\\b,Rd╬r = 86.40 kN)"},
        {"long slot along, 30 %", FASTENER_BOLT, Bc_10_9, HOLE_LONG_SLOT_PAR, 1, 0, 0, 0, 0, 0, 30, 0, 43200.0,
         "Langloch in Kraftrichtung  ê  Lochleibungstragfähigkeit wird mit 0.3 abgemindert (F╬\\b,Rd╬r = 43.20 kN)"},
        {"oversize hole", FASTENER_BOLT, Bc_8_8, HOLE_OVERSIZE, 0, 4, 48, 0, 0, 0, 0, 0, 76800.0,
         "Großes Lochspiel  ê  Lochleibungstragfähigkeit wird mit 0.8 abgemindert (F╬\\b,Rd╬r = 76.80 kN)"},
        {"stainless 70 at the edge", FASTENER_BOLT, Bc_70, HOLE_NORMAL, 0, 0, 40, 0, 0, 0, 0, 0, 80848.48484848485,
         "  mit f╬\\u╬r = 0.5╬/.╬rf╬\\y╬r + 0.6╬/.╬rf╬\\u╬r = 333.5 N/mm² ¾ f╬\\u╬r  (Edelstahl)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Joint(M20, c.cls, c.slip, c.slip);
        j.fastener.kind = c.kind;
        j.fastener.hole_type = c.hole;
        j.fastener.hole_extra = c.hole_extra;
        if (c.kind == FASTENER_RIVET) {
            j.fastener.material_index = 0;
            j.fastener.d0 = 21;
        }
        ASSERT_EQ(Check_Fastener(&j.fastener, nullptr, 0), 0);
        j.e1 = c.e1;
        j.p1 = c.p1;
        j.e2 = c.e2;
        j.p2 = c.p2;
        j.slot_bearing_share = c.share;
        j.options = c.single_lap ? JOINT_OPT_SINGLE_LAP_ONE_ROW : 0;
        EXPECT_EQ(Calc_Joint_Bearing_Resistance(&j, out.f, 2, 1), 0);
        EXPECT_NEAR(j.results.Fb_Rd1, c.expected, 1e-6);
        EXPECT_NE(All().find(c.line), std::string::npos);
    }
}

struct SlipCase {
    const char *what;
    BoltSize size;
    BoltClass cls;
    int hole, friction, planes;
    double given, Ft_Ed, expected;
};

// F_s,Rd = k_s n mu F_p,C / gamma_M3 with F_p,C = 0.7 f_ub A_s (EN 1993-1-8
// 3.9.1), and (F_p,C - 0.8 F_t,Ed) with tension (3.9.2).
TEST_F(ResTest, SlipByHand)
{
    const SlipCase cases[] = {
        // 1.0 * 1 * 0.5 * 171500 / 1.25
        {"M20 10.9 A", M20, Bc_10_9, HOLE_NORMAL, 0, 1, 0, 0, 68600.0},
        // 0.85 * 2 * 0.4 * (0.7 * 1000 * 353 = 247100) / 1.25
        {"M24 10.9 oversize B n=2", M24, Bc_10_9, HOLE_OVERSIZE, 1, 2, 0, 0, 134422.4},
        // 0.76 * 1 * 0.3 * (0.7 * 800 * 157 = 87920) / 1.25
        {"M16 8.8 short slot C", M16, Bc_8_8, HOLE_SHORT_SLOT_PAR, 2, 1, 0, 0, 16036.608},
        // 0.63 * 1 * 0.2 * (0.7 * 1000 * 561 = 392700) / 1.25
        {"M30 10.9 long slot D", M30, Bc_10_9, HOLE_LONG_SLOT_PAR, 3, 1, 0, 0, 39584.16},
        // given preload 150 kN: 0.5 * 150000 / 1.25
        {"M20 10.9 given", M20, Bc_10_9, HOLE_NORMAL, 0, 1, 150000, 0, 60000.0},
        // a given preload above F_p,C counts for F_p,C
        {"M20 10.9 given too large", M20, Bc_10_9, HOLE_NORMAL, 0, 1, 200000, 0, 68600.0},
        // 0.5 * (171500 - 0.8 * 50000) / 1.25
        {"M20 10.9 with tension", M20, Bc_10_9, HOLE_NORMAL, 0, 1, 0, 50000, 52600.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Joint(c.size, c.cls, 1, 1);
        j.fastener.hole_type = c.hole;
        j.fastener.hole_extra = 8;
        ASSERT_EQ(Check_Fastener(&j.fastener, nullptr, 0), 0);
        ASSERT_EQ(j.fastener.slip_resistant, 1);
        j.fastener.given_preload = c.given;
        j.friction_class = c.friction;
        j.shear_planes = c.planes;
        j.shear_category = JOINT_SHEAR_C;
        j.tension_category = JOINT_TENSION_E;
        j.loads_given = 1;
        j.Ft_Ed = c.Ft_Ed;
        EXPECT_EQ(Calc_Joint_Slip_Resistance(&j, nullptr, 1), 0);
        EXPECT_NEAR(j.results.Fs_Rd, c.expected, 1e-6);
    }
    // Without loads the tension does not count.
    j.loads_given = 0;
    Calc_Joint_Slip_Resistance(&j, out.f, 2);
    EXPECT_NEAR(j.results.Fs_Rd, 68600.0, 1e-6);
    EXPECT_NEAR(j.results.Fp_C, 171500.0, 1e-6);
    std::string l = All();
    EXPECT_NE(l.find("Normales Lochspiel  ê  Beiwert k╬\\s╬r = 1.00\n"), std::string::npos) << l;
    EXPECT_NE(l.find("Gleitwiderstand im GZT:  F╬\\s,Rd╬r = (k╬\\s╬r╬/.╬rn╬/.╬rã╬/.╬rF╬\\p,C╬r) / └╬\\M3╬r = 68.60 kN\n"),
              std::string::npos)
        << l;
    // A bolt that is not slip-resistant: a red note and a failure.
    Joint(M20, Bc_8_8);
    EXPECT_EQ(Calc_Joint_Slip_Resistance(&j, out.f, 1), 1);
    EXPECT_NE(All().find("Schraube nicht gleitfest (kontrolliert voll) vorgespannt"), std::string::npos);
    // Rivets have none.
    j.fastener.kind = FASTENER_RIVET;
    EXPECT_EQ(Calc_Joint_Slip_Resistance(&j, nullptr, 1), 0);
}

TEST_F(ResTest, TensionAndPunching)
{
    // F_t,Rd = 0.9 * 800 * 245 / 1.25 = 141120
    Joint(M20, Bc_8_8);
    EXPECT_EQ(Calc_Joint_Tension_Resistance(&j, out.f, 1), 0);
    EXPECT_NEAR(j.results.Ft_Rd, 141120.0, 1e-6);
    EXPECT_EQ(All(), "Zugtragfähigkeit einer Schraube F╬\\t,Rd╬r = (k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r) / └╬\\M2╬r = 141.12 kN"
                     ",  k╬\\2╬r = 0.90\n");
    // Preloaded slip-resistant 10.9: capped at 0.7 * 1000 * 245 / 1.1.
    Joint(M20, Bc_10_9, 1, 1);
    Calc_Joint_Tension_Resistance(&j, nullptr, 1);
    EXPECT_NEAR(j.results.Ft_Rd, 155909.0909, 1e-4);
    // Punching B_p,Rd = 0.6 pi d_m t_p f_u / gamma_M2, d_m = (32 + 35.03) / 2 = 33.515 mm:
    //   0.6 * 3.14159 * 33.515 * 10 * 360 / 1.25 = 181941.95
    EXPECT_EQ(Calc_Joint_Punching_Resistance(&j, nullptr, 1), 0);
    EXPECT_NEAR(j.results.Bp_Rd, 181941.95, 0.01);
    // The thinner plate 1 governs with one shear plane, plate 2 with two.
    j.plate1.t = 8;
    Calc_Joint_Punching_Resistance(&j, nullptr, 1);
    EXPECT_NEAR(j.results.Bp_Rd, 181941.95 * 0.8, 0.01);
    j.shear_planes = 2;
    Calc_Joint_Punching_Resistance(&j, nullptr, 1);
    EXPECT_NEAR(j.results.Bp_Rd, 181941.95, 0.01);
    // Injection bolts have no tension resistance, rivets no punching.
    j.fastener.kind = FASTENER_INJECTION_BOLT;
    j.results.Ft_Rd = -5;
    EXPECT_EQ(Calc_Joint_Tension_Resistance(&j, nullptr, 1), 0);
    EXPECT_EQ(j.results.Ft_Rd, -5.0);
}

// No partial-factor record or a factor of 0 is an error, never a resistance.
TEST_F(ResTest, MissingPartialFactors)
{
    Joint(M20, Bc_8_8);
    j.results.Fv_Rd = j.results.Fb_Rd1 = j.results.Ft_Rd = j.results.Bp_Rd = 1;
    j.partial_factors = nullptr;
    EXPECT_EQ(Calc_Joint_Shear_Resistance(&j, out.f, 1), 1);
    EXPECT_EQ(Calc_Joint_Bearing_Resistance(&j, nullptr, 1, 1), 1);
    EXPECT_EQ(Calc_Joint_Tension_Resistance(&j, nullptr, 1), 1);
    EXPECT_EQ(Calc_Joint_Punching_Resistance(&j, nullptr, 1), 1);
    EXPECT_EQ(j.results.Fv_Rd + j.results.Fb_Rd1 + j.results.Ft_Rd + j.results.Bp_Rd, 0.0);
    EXPECT_NE(All().find("Teilsicherheitsbeiwert └╬\\M2╬r = 0.000"), std::string::npos);
    j.partial_factors = &pf;
    pf.gamma_M3 = 0;
    Joint(M20, Bc_10_9, 1, 1);
    EXPECT_EQ(Calc_Joint_Slip_Resistance(&j, nullptr, 1), 1);
    EXPECT_EQ(j.results.Fs_Rd, 0.0);
    pf.gamma_M2 = 0.001;
    EXPECT_EQ(Calc_Joint_Shear_Resistance(&j, nullptr, 1), 1);
}

// Pins: F_v,Rd = 0.6 A f_up / gamma_M2, F_b,Rd = 1.5 t d f_y / gamma_M0,
// F_b,Rd,ser = 0.6 t d f_y / gamma_M6,ser and
// sigma_h,Ed = 0.591 sqrt(E F_Ed,ser (d0 - d) / (d² t)) (EN 1993-1-8 Table 3.10).
TEST_F(ResTest, Pins)
{
    Init_Bolted_Joint(&j);
    j.partial_factors = &pf;
    j.fastener.kind = FASTENER_PIN;
    j.fastener.material_index = 1;   // f_yp 350, f_up 450
    j.fastener.pin_d = 30;
    j.fastener.d0 = 31;
    ASSERT_EQ(Check_Fastener(&j.fastener, nullptr, 0), 0);
    j.plate1.t = 20;
    j.plate2.t = 20;
    EXPECT_EQ(Check_Plate(&j.plate1, nullptr, 0, PLATE_SEL_T_MATERIAL, ""), CHECK_PASSED);
    EXPECT_EQ(Check_Plate(&j.plate2, nullptr, 0, PLATE_SEL_T_MATERIAL, ""), CHECK_PASSED);
    j.shear_planes = 2;
    // 0.6 * (pi 30² / 4 = 706.86) * 450 / 1.25 = 152681.40
    Calc_Joint_Shear_Resistance(&j, nullptr, 1);
    EXPECT_NEAR(j.results.Fv_Rd, 152681.403, 1e-3);
    // f_y,min = 235: 1.5 * 20 * 235 * 30 / 1.0 = 211500
    Calc_Joint_Bearing_Resistance(&j, nullptr, 1, 1);
    EXPECT_NEAR(j.results.Fb_Rd1, 211500.0, 1e-6);
    // 0.6 * 235 * 30 * 20 / 1.0 = 84600
    Calc_Pin_Bearing_Resistance_SLS(&j, nullptr, 1, 1);
    EXPECT_NEAR(j.results.Fb_Rd_ser1, 84600.0, 1e-6);
    // F = 70 kN on plate 1: 0.591 sqrt(210000 * 70000 * 1 / (900 * 20)) = 534.08
    j.F_Ed_ser = 70000;
    EXPECT_EQ(Calc_Pin_Bearing_Stress_SLS(&j, out.f, 0, 1), 0);
    EXPECT_NEAR(j.results.sigma_h_Ed1, 534.0844, 1e-4);
    EXPECT_EQ(All(), "\n");
    // Plate 2 with two shear planes carries half.
    Calc_Pin_Bearing_Stress_SLS(&j, nullptr, 1, 2);
    EXPECT_NEAR(j.results.sigma_h_Ed2, 534.0844 / std::sqrt(2.0), 1e-4);
    // A pin without a diameter: no stress.
    j.fastener.pin_d = 0;
    EXPECT_EQ(Calc_Pin_Bearing_Stress_SLS(&j, nullptr, 1, 1), 1);
    EXPECT_EQ(j.results.sigma_h_Ed1, -1.0);
}

// The check worked out, then its lines: V_eff,Rd.
double block_tearing(int centric, double m, double a_nt, double a_nv, double fy, double fu, double gM0, double gM2,
                     FILE *file, int level)
{
    const BlockTearingResistanceCheck r = Calc_Block_Tearing_Resistance(centric != 0, m, a_nt, a_nv, fy, fu, gM0, gM2);
    Print_Block_Tearing(file, level, r);
    return r.V_eff;
}

// V_eff,Rd = A_nt f_u / gamma_M2 + A_nv f_y / (sqrt 3 gamma_M0) (EN 1993-1-8
// 3.10.2); eccentric with 0.5 A_nt.
TEST_F(ResTest, BlockTearing)
{
    // 10 * 50 = 500 mm², 10 * 100 = 1000 mm²: 500 * 360 / 1.25 + 1000 * 235 / 1.7320508 = 144000 + 135677.31
    EXPECT_NEAR(block_tearing(1, 10, 50, 100, 235, 360, 1.0, 1.25, out.f, 2), 279677.313, 1e-3);
    EXPECT_NEAR(block_tearing(0, 1, 500, 1000, 235, 360, 1.0, 1.25, nullptr, 0), 72000 + 135677.313, 1e-3);
    std::string l = All();
    EXPECT_EQ(l.rfind("symmetrisch angeordnete Schraubengruppe unter zentrischer Belastung:\n", 0), 0u);
    EXPECT_NE(l.find(" = 279.68 kN,  f╬\\u╬r = 360.0 N/mm²,  f╬\\y╬r = 235.0 N/mm²\n"), std::string::npos) << l;
    EXPECT_EQ(block_tearing(1, 10, 50, 100, 235, 360, 0.0, 1.25, out.f, 1), 0.0);
    EXPECT_NE(All().find("Nachweis nicht möglich"), std::string::npos);
    // A factor of 0.001 is refused as the partial-factor check refuses it,
    // not divided by into a resistance 1000 times too large.
    EXPECT_EQ(block_tearing(1, 10, 50, 100, 235, 360, 1.0, 0.001, nullptr, 0), 0.0);
}

// The record holds the areas and both terms (the hand values above), and
// the print shows what the record holds: the eccentric form's half tension
// term, each refused factor's line, nothing at level 0.
TEST_F(ResTest, BlockTearingRecord)
{
    const BlockTearingResistanceCheck e = Calc_Block_Tearing_Resistance(false, 10, 50, 100, 235, 360, 1.0, 1.25);
    EXPECT_EQ(e.refusal, BlockTearingResistanceCheck::NONE);
    EXPECT_DOUBLE_EQ(e.A_nt, 500.0);
    EXPECT_DOUBLE_EQ(e.A_nv, 1000.0);
    EXPECT_NEAR(e.tension, 72000.0, 1e-6);
    EXPECT_NEAR(e.shear, 135677.313, 1e-3);
    EXPECT_DOUBLE_EQ(e.V_eff, e.tension + e.shear);
    Print_Block_Tearing(out.f, 2, e);
    std::string l = All();
    EXPECT_EQ(l.rfind("Schraubengruppe unter exzentrischer Belastung:\n", 0), 0u) << l;
    EXPECT_NE(l.find("(0.5"), std::string::npos) << l;
    EXPECT_NE(l.find(" = 207.68 kN,"), std::string::npos) << l;
    Print_Block_Tearing(out.f, 0, e);
    EXPECT_EQ(All(), "");

    // both factors unusable: one line each, no resistance
    const BlockTearingResistanceCheck g = Calc_Block_Tearing_Resistance(true, 10, 50, 100, 235, 360, 0.0, NAN);
    EXPECT_EQ(g.refusal, BlockTearingResistanceCheck::GAMMA);
    EXPECT_EQ(g.V_eff, 0.0);
    Print_Block_Tearing(out.f, 1, g);
    l = All();
    EXPECT_NE(l.find("└╬\\M0╬r = 0.000"), std::string::npos) << l;
    EXPECT_NE(l.find("└╬\\M2╬r = nan"), std::string::npos) << l;
    // a negative area with usable factors: the value's line, no resistance
    const BlockTearingResistanceCheck v = Calc_Block_Tearing_Resistance(true, 10, 50, -100, 235, 360, 1.0, 1.25);
    EXPECT_EQ(v.refusal, BlockTearingResistanceCheck::INPUTS);
    EXPECT_EQ(v.V_eff, 0.0);
    Print_Block_Tearing(out.f, 1, v);
    l = All();
    EXPECT_NE(l.find("A╬\\nv╬r = -100.0 < 0.0"), std::string::npos) << l;
    EXPECT_EQ(l.find("Schubwiderstand"), std::string::npos) << l;
}

} // namespace

} } // namespace boltres_test
