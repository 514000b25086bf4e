// The complete check of a bolted lap joint against hand calculations to
// EN 1993-1-8: Table 3.2 (categories), Table 3.4 (shear, bearing, tension,
// punching, interaction), 3.9 (slip), 3.10.2 (block tearing), 3.10.3 (angles),
// 3.6.2 and Table 3.5 (injection bolts), and the rules of the system beside them.
#include "material/bolt/boltchk.h"
#include "material/bolt/boltshr.h"
#include "material/bolt/boltten.h"
#include "tests/material/bolt/boltfix.h"

#include <cmath>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace boltchk_test { namespace {

namespace {

using BoltCheckTest = LapJointFixture;

// M20 8.8, thread in the shear plane, four bolts in two rows:
// F_v,Rd = 0.6 * 800 * 245 / 1.25 = 94080 N;
// bearing: alpha_b = min(e1/(3 d0) = 40/66, p1/(3 d0) - 1/4 = 0.659, 800/360, 1) = 0.6061,
// k1 = min(2.8 * 35/22 - 1.7, 1.4 * 70/22 - 1.7, 2.5) = 2.5,
// F_b,Rd = 2.5 * 0.6061 * 360 * 20 * 10 / 1.25 = 87272.7 N in both plates.
TEST_F(BoltCheckTest, CategoryAFourM20AgreesWithTable34)
{
    j.options = JOINT_OPT_THREAD_IN_SHEAR;
    j.F_Ed = 80000;
    j.summary = 1;
    EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), 0);
    const double Fv = 0.6 * 800 * 245 / 1.25, Fb = 2.5 * (40.0 / 66.0) * 360 * 20 * 10 / 1.25;
    EXPECT_NEAR(j.results.Fv_Rd, Fv, 1e-6);
    EXPECT_NEAR(j.results.Fb_Rd1, Fb, 1e-6);
    EXPECT_NEAR(j.results.Fb_Rd2, Fb, 1e-6);
    EXPECT_NEAR(j.results.U_max, 80000 / Fb, 1e-12);
    EXPECT_EQ(j.result_flags, 0);
    auto l = Lines();
    EXPECT_TRUE(Has(l, "╬_Abscheren")) << Joined(l);
    EXPECT_TRUE(Has(l, "F╬\\v,Ed╬r = 80.0 kN  <  F╬\\v,Rd╬r = 94.08 kN  ê  U = 0.850  <  1  " + Ok())) << Joined(l);
    EXPECT_TRUE(Has(l, "╬_Lochleibung von Blech 1 und Schraube"));
    EXPECT_TRUE(Has(l, "╬_Lochleibung von Blech 2 und Schraube╬r"));
    EXPECT_TRUE(Has(l, "F╬\\v,Ed╬r = 80.0 kN  <  F╬\\b,Rd╬r = 87.27 kN  ê  U = 0.917  <  1  " + Ok()));
    EXPECT_TRUE(Has(l, "Maximale Ausnutzung U╬\\max╬r = 0.917  <  1  " + Ok()));
    EXPECT_TRUE(Has(l, std::string("╬B") + Get_OLI_Proof_Done()));
}

// Two shear planes: shear and bearing of plate 2 take F_Ed/2, bearing of
// plate 1 the whole F_Ed (and fails: 160 / 87.27 = 1.833). Plate 2 without
// check: no bearing of plate 2, and plate 1's heading names no fastener.
TEST_F(BoltCheckTest, TwoShearPlanesAndPlateWithoutCheck)
{
    j.options = JOINT_OPT_THREAD_IN_SHEAR;
    j.shear_planes = 2;
    j.F_Ed = 160000;
    EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), 1);
    EXPECT_EQ(j.result_flags, JOINT_FAILED | JOINT_FAIL_BEARING);
    auto l = Lines();
    EXPECT_TRUE(Has(l, "╬_Abscheren╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)"));
    EXPECT_TRUE(Has(l, "F╬\\v,Ed╬r/2 = 80.0 kN  <  F╬\\v,Rd╬r = 94.08 kN  ê  U = 0.850"));
    EXPECT_TRUE(Has(l, "F╬\\v,Ed╬r = 160.0 kN  >  F╬\\b,Rd╬r = 87.27 kN  ê  U = 1.833  >  1  " + Not_Ok()));
    EXPECT_TRUE(Has(l, "╬_Lochleibung von Blech 2 und Schraube╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)"));
    EXPECT_TRUE(Has(l, "F╬\\v,Ed╬r/2 = 80.0 kN  <  F╬\\b,Rd╬r = 87.27 kN  ê  U = 0.917"));

    j.options |= JOINT_OPT_PLATE2_NO_CHECK;
    j.F_Ed = 80000;
    EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), 0);
    l = Lines();
    EXPECT_FALSE(Has(l, "Blech 2")) << Joined(l);
    EXPECT_TRUE(Has(l, "╬_Lochleibung"));
    EXPECT_FALSE(Has(l, "Lochleibung von Blech 1"));
    EXPECT_DOUBLE_EQ(j.results.Fb_Rd2, 0.0);
}

// A utilisation at 1 passes; one above 1 by more than the arithmetic's noise
// fails and shows the digit that shows it.
TEST_F(BoltCheckTest, UtilisationJustAboveOne)
{
    struct Case {
        double factor;
        int result;
        const char *line;
    } cases[] = {
        {1.0, 0, "ê  U = 1.000  ¾  1  "},
        {1.0004, 1, "ê  U = 1.0004  >  1  "},
        {1.0016, 1, "ê  U = 1.002  >  1  "},
    };
    j.check_bearing = 0;
    for (const Case &c : cases) {
        j.F_Ed = c.factor * 0.6 * 800 * 314.1592653589793 / 1.25;
        EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), c.result) << c.factor;
        auto l = Lines();
        EXPECT_TRUE(Has(l, std::string(c.line) + (c.result ? Not_Ok() : Ok()))) << Joined(l);
        EXPECT_NEAR(j.results.U_max, c.factor, 1e-9);
    }
}

// A joint whose input check fails: no check is made, U_max = -1, and the
// summary cannot name a utilisation.
TEST_F(BoltCheckTest, FailedInputCheck)
{
    j.e1 = 20; // < 1.2 d0 = 26.4
    j.F_Ed = 10000;
    j.summary = 1;
    EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), 1);
    EXPECT_EQ(j.results.U_max, -1.0);
    EXPECT_EQ(j.result_flags, JOINT_FAILED);
    EXPECT_DOUBLE_EQ(j.results.Fv_Rd, 0.0);
    auto l = Lines();
    EXPECT_FALSE(Has(l, "Abscheren"));
    EXPECT_TRUE(Has(l, "Maximale Ausnutzung nicht ermittelbar"));
    EXPECT_TRUE(Has(l, std::string("╬B") + Get_OLI_Capacity_Failed()));
}

// Numbers that cannot be judged and a missing partial-factor record never pass.
TEST_F(BoltCheckTest, UnjudgeableInputIsRefused)
{
    struct Case {
        double BoltedJointRecord::*field;
        double value;
        const char *line;
    } cases[] = {
        {&BoltedJointRecord::F_Ed, NAN, "F╬\\Ed╬r = nan: keine gültige Zahl"},
        {&BoltedJointRecord::Ft_Ed, INFINITY, "F╬\\t,Ed╬r = inf: keine gültige Zahl"},
        {&BoltedJointRecord::e2, -INFINITY, "e╬\\2╬r = -inf: keine gültige Zahl"},
        {&BoltedJointRecord::A_nv, NAN, "A╬\\nv╬r = nan: keine gültige Zahl"},
    };
    for (const Case &c : cases) {
        Bolts(BoltSize::M20, BoltClass::Bc_8_8);
        j.F_Ed = 10000;
        j.*c.field = c.value;
        EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), 1) << c.line;
        EXPECT_EQ(j.results.U_max, -1.0);
        auto l = Lines();
        EXPECT_TRUE(Has(l, c.line)) << Joined(l);
        EXPECT_TRUE(Has(l, "Fehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden"));
    }
    Bolts(BoltSize::M20, BoltClass::Bc_8_8);
    j.partial_factors = nullptr;
    EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), 1);
    EXPECT_TRUE(Has(Lines(), "Fehler beim Datencheck Teilsicherheitsbeiwerte"));
    // A partial factor or a plate thickness that is not a number fails the
    // checks that use it.
    Bolts(BoltSize::M20, BoltClass::Bc_8_8);
    j.F_Ed = 10000;
    pf.gamma_M2 = NAN;
    EXPECT_EQ(Calc_Bolted_Joint(&j, nullptr, 1), 1);
    pf.gamma_M2 = 1.25;
    j.plate1.t = NAN;
    j.summary = 1;
    EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), 1);
    auto l = Lines();
    EXPECT_FALSE(Has(l, "Nachweis erbracht")) << Joined(l);
    EXPECT_TRUE(Has(l, "Tragfähigkeit nicht gewährleistet"));
}

// The sections can be called alone: category B with a bolt that is not
// slip-resistant fails with the red note, also without loads.
TEST_F(BoltCheckTest, CategoryBWithoutSlipResistance)
{
    Bolts(BoltSize::M20, BoltClass::Bc_10_9);
    j.shear_category = JOINT_SHEAR_B;
    j.check_bearing = 0;
    j.loads_given = 0;
    ASSERT_EQ(Check_Fastener(&j.fastener, nullptr, 0), CHECK_PASSED);
    Check_Joint_Category_B(&j, out.f, 1);
    EXPECT_EQ(j.result_flags, JOINT_FAILED | JOINT_FAIL_SHEAR);
    EXPECT_TRUE(Has(Lines(), "Schraube nicht gleitfest (kontrolliert voll) vorgespannt !!"));
}

// A design shear force enters by its magnitude.
TEST_F(BoltCheckTest, NegativeShearForceCountsByMagnitude)
{
    j.F_Ed = -200000; // 200 kN on a bolt of 94 kN
    EXPECT_EQ(Calc_Bolted_Joint(&j, nullptr, 1), 1);
    EXPECT_NEAR(j.results.U_max, 200000 / (2.5 * (40.0 / 66.0) * 360 * 20 * 10 / 1.25), 1e-12);
    EXPECT_TRUE(j.result_flags & JOINT_FAIL_SHEAR);
}

// Capacities only: no utilisation and no summary; level 0 writes each
// check's resistance after its name.
TEST_F(BoltCheckTest, CapacitiesOnly)
{
    j.options = JOINT_OPT_THREAD_IN_SHEAR;
    j.loads_given = 0;
    j.summary = 1;
    j.F_Ed = 500000;
    EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 0), 0);
    EXPECT_EQ(j.results.U_max, 0.0);
    auto l = Lines();
    EXPECT_TRUE(Has(l, "Abscheren: F╬\\v,Rd╬r = 94.08 kN")) << Joined(l);
    EXPECT_TRUE(Has(l, "Lochleibung: F╬\\b,Rd╬r = 87.27 kN"));
    EXPECT_FALSE(Has(l, "U = "));
    EXPECT_FALSE(Has(l, "Maximale Ausnutzung"));
}

// A check without resistance: skipped while nothing acts on it, failed
// under load (the tension of an injection bolt, block tearing with
// gamma_M2 = 0).
TEST_F(BoltCheckTest, ZeroResistance)
{
    struct Case {
        bool injection;
        double load;
        int result;
        const char *line;
        int bits;
    } cases[] = {
        {true, 0, 0, "F╬\\t,Rd╬r = 0  ê  Nachweis wird nicht geführt", 0},
        {true, 10000, 1, "F╬\\t,Rd╬r = 0  ê  Widerstand = 0, Nachweis nicht möglich",
         JOINT_FAILED | JOINT_FAIL_TENSION},
        {false, 0, 0, "V╬\\eff,Rd╬r = 0  ê  Nachweis wird nicht geführt", 0},
        {false, 10000, 1, "V╬\\eff,Rd╬r = 0  ê  Widerstand = 0, Nachweis nicht möglich", JOINT_FAILED},
    };
    for (const Case &c : cases) {
        pf.gamma_M2 = 1.25;
        Bolts(BoltSize::M20, BoltClass::Bc_8_8);
        if (c.injection) {
            j.fastener.kind = FASTENER_INJECTION_BOLT;
            j.fastener.fb_resin = 130;
            j.check_bearing = 0; // with the resin bearing the tension joint is not checked
            j.tension_category = JOINT_TENSION_D;
            j.Ft_Ed = c.load;
        } else {
            j.check_shear = j.check_bearing = 0;
            j.check_block_tearing = 1;
            j.A_nt = 480;
            j.A_nv = 1340;
            j.Veff_Ed = c.load;
            pf.gamma_M2 = 0.0;
        }
        EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), c.result) << c.line;
        EXPECT_EQ(j.result_flags, c.bits) << c.line;
        EXPECT_TRUE(Has(Lines(), c.line)) << c.line;
    }
}

// Category C, M20 10.9 preloaded and slip-resistant, friction class A:
// F_p,C = 0.7 * 1000 * 245 = 171500 N, F_s,Rd = 1.0 * 1 * 0.5 * 171500 / 1.25
// = 68600 N; net section A_net = (200 - 2 * 22) * 10 = 1560 mm²:
// N_net,Rd = 1560 * 235 / 1.0 = 366600 N.
TEST_F(BoltCheckTest, CategoryCSlipAndNetSection)
{
    Slip_Resistant_Bolts(JOINT_SHEAR_C);
    j.A_net = 1560;
    j.F_Ed = 60000;
    j.sum_Fv_Ed = 240000;
    EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), 0);
    EXPECT_NEAR(j.results.Fp_C, 171500, 1e-9);
    EXPECT_NEAR(j.results.Fs_Rd, 68600, 1e-9);
    EXPECT_NEAR(j.results.Nnet_Rd, 366600, 1e-9);
    EXPECT_DOUBLE_EQ(j.results.Fv_Rd, 0.0); // no shear check in category C
    auto l = Lines();
    EXPECT_TRUE(Has(l, "╬_Gleiten"));
    EXPECT_TRUE(Has(l, "F╬\\v,Ed╬r = 60.0 kN  <  F╬\\s,Rd╬r = 68.60 kN  ê  U = 0.875  <  1  " + Ok())) << Joined(l);
    EXPECT_TRUE(Has(l, "╬_Querschnittsversagen"));
    EXPECT_TRUE(Has(l, "plastischer Zugwiderstand N╬\\net,Rd╬r = (A╬\\net╬r╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 366.60 kN"));
    EXPECT_TRUE(Has(l, "▓F╬\\v,Ed╬r = 240.0 kN  <  N╬\\net,Rd╬r = 366.60 kN  ê  U = 0.655  <  1  " + Ok()));
    EXPECT_NEAR(j.results.U_max, 60000.0 / 68600.0, 1e-12);
}

// Category C follows the slip switch; the shear switch does not govern slip.
// A net area of 0.1 mm² or less: no net-section check.
TEST_F(BoltCheckTest, CategoryCSwitches)
{
    struct Case {
        int shear, slip;
        double A_net;
        bool slip_checked, net_checked;
    } cases[] = {
        {1, 0, 1560, false, true},
        {0, 1, 1560, true, true},
        {1, 1, 0.1, true, false},
    };
    for (const Case &c : cases) {
        Slip_Resistant_Bolts(JOINT_SHEAR_C);
        j.check_shear = c.shear;
        j.check_slip = c.slip;
        j.A_net = c.A_net;
        j.F_Ed = 60000;
        j.sum_Fv_Ed = 240000;
        EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), 0);
        auto l = Lines();
        EXPECT_EQ(Has(l, "Gleiten"), c.slip_checked) << Joined(l);
        EXPECT_EQ(j.results.Fs_Rd > 0, c.slip_checked);
        EXPECT_EQ(Has(l, "Querschnittsversagen"), c.net_checked);
    }
}

// Category B, M20 10.9 slip-resistant: F_s,Rd,ser = 0.5 * 171500 / 1.1 =
// 77954.5 N; with a tension category and F_t,Ed,ser the preload is reduced
// by 0.8 F_t,Ed,ser; above 1.25 F_p,C the resistance turns negative.
TEST_F(BoltCheckTest, CategoryBSlipAtServiceability)
{
    struct Case {
        double Ft_ser;
        double expected;
        int result;
        const char *line;
    } cases[] = {
        {0, 0.5 * 171500 / 1.1, 0, "F╬\\v,Ed,ser╬r = 50.0 kN  <  F╬\\s,Rd,ser╬r = 77.95 kN  ê  U = 0.641  <  1  "},
        {50000, 0.5 * (171500 - 40000) / 1.1, 0,
         "F╬\\v,Ed,ser╬r = 50.0 kN  <  F╬\\s,Rd,ser╬r = 59.77 kN  ê  U = 0.837"},
        {220000, 0.5 * (171500 - 176000) / 1.1, 1, "╬HFehler╬r: F╬\\v,Ed,ser╬r < 0 "},
    };
    for (const Case &c : cases) {
        Slip_Resistant_Bolts(JOINT_SHEAR_B);
        j.tension_category = JOINT_TENSION_E;
        j.check_tension = j.check_punching = 0;
        j.F_Ed = 60000;
        j.F_Ed_ser = 50000;
        j.Ft_Ed_ser = c.Ft_ser;
        EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), c.result) << c.Ft_ser;
        EXPECT_NEAR(j.results.Fs_Rd_ser, c.expected, 1e-6);
        auto l = Lines();
        EXPECT_TRUE(Has(l, c.line)) << Joined(l);
        EXPECT_EQ((j.result_flags & JOINT_FAIL_SHEAR) != 0, c.result == 1);
    }
}

// Category D with two shear planes: F_t,Rd = 0.9 * 800 * 245 / 1.25 = 141120 N,
// U = 50000/94080 + 50000 / (1.4 * 141120) = 0.5315 + 0.2531 = 0.7845.
TEST_F(BoltCheckTest, ShearAndTensionInteraction)
{
    j.options = JOINT_OPT_THREAD_IN_SHEAR;
    j.shear_planes = 2;
    j.check_bearing = 0;
    j.tension_category = JOINT_TENSION_D;
    j.F_Ed = 100000;
    j.Ft_Ed = 50000;
    EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), 0);
    const double Ft = 0.9 * 800 * 245 / 1.25, U = 50000 / 94080.0 + 50000 / (1.4 * Ft);
    EXPECT_NEAR(j.results.Ft_Rd, Ft, 1e-6);
    EXPECT_NEAR(j.results.U_vt, U, 1e-12);
    const double dm = (j.fastener.s + j.fastener.e) / 2;
    EXPECT_NEAR(j.results.Bp_Rd, 0.6 * PI * dm * 10 * 360 / 1.25, 1e-6);
    auto l = Lines();
    EXPECT_TRUE(Has(l, "F╬\\t,Ed╬r = 50.0 kN  <  F╬\\t,Rd╬r = 141.12 kN  ê  U = 0.354")) << Joined(l);
    EXPECT_TRUE(Has(l, "╬_Kombination von Abscheren und Zug"));
    EXPECT_TRUE(Has(l, "(F╬\\v,Ed╬r/2)/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4╬/.╬rF╬\\t,Rd╬r) = 0.785  <  1  " + Ok()));
    // Category C computes no F_v,Rd: no interaction.
    Slip_Resistant_Bolts(JOINT_SHEAR_C);
    j.tension_category = JOINT_TENSION_E;
    j.F_Ed = 10000;
    j.Ft_Ed = 10000;
    EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), 0);
    EXPECT_FALSE(Has(Lines(), "Kombination"));
}

// Category D leaves the bolt not preloaded, whatever it was before.
TEST_F(BoltCheckTest, CategoryDClearsPreload)
{
    Bolts(BoltSize::M20, BoltClass::Bc_10_9);
    j.fastener.large_width = 1;
    j.tension_category = JOINT_TENSION_D;
    j.F_Ed = 10000;
    j.Ft_Ed = 10000;
    EXPECT_EQ(Calc_Bolted_Joint(&j, nullptr, 1), 0);
    EXPECT_EQ(j.fastener.preloaded, 0);
    j.tension_category = JOINT_TENSION_E;
    EXPECT_EQ(Calc_Bolted_Joint(&j, nullptr, 1), 0);
    EXPECT_EQ(j.fastener.preloaded, 1);
}

// A riveted joint: tension without a "Zugversagen" heading, no punching,
// never block tearing or an angle.
TEST_F(BoltCheckTest, RivetedJoint)
{
    j.fastener.kind = FASTENER_RIVET;
    j.fastener.material_index = 0;
    j.fastener.d0 = 21;
    j.tension_category = JOINT_TENSION_D;
    Add_Test_Group_Checks(&j);
    j.F_Ed = 10000;
    j.Ft_Ed = 10000;
    j.Veff_Ed = 10000;
    j.N_Ed = 10000;
    EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), 0);
    EXPECT_GT(j.results.Ft_Rd, 0.0);
    EXPECT_DOUBLE_EQ(j.results.Bp_Rd, 0.0);
    EXPECT_DOUBLE_EQ(j.results.Veff_Rd, 0.0);
    EXPECT_DOUBLE_EQ(j.results.Nu_Rd, 0.0);
    auto l = Lines();
    EXPECT_TRUE(Has(l, "Zugtragfähigkeit eines Niets")) << Joined(l);
    EXPECT_FALSE(Has(l, "Zugversagen"));
    EXPECT_FALSE(Has(l, "Durchstanzen"));
    EXPECT_FALSE(Has(l, "Blockversagen"));
    EXPECT_FALSE(Has(l, "Winkel"));
}

// Block tearing, EN 1993-1-8 (3.9) and (3.10), with A_nt = 480 and A_nv = 1340 mm²:
// centric A_nt f_u / 1.25 + A_nv f_y / (sqrt 3 * 1.0), eccentric with half the first term.
TEST_F(BoltCheckTest, BlockTearingAgreesWith3102)
{
    struct Case {
        int options;
        double expected;
        const char *line;
    } cases[] = {
        {JOINT_OPT_SYMMETRIC_CENTRIC, 480 * 360 / 1.25 + 1340 * 235 / SQRT3,
         "symmetrisch angeordnete Schraubengruppe unter zentrischer Belastung:"},
        {0, 0.5 * 480 * 360 / 1.25 + 1340 * 235 / SQRT3, "Schraubengruppe unter exzentrischer Belastung:"},
    };
    for (const Case &c : cases) {
        Bolts(BoltSize::M20, BoltClass::Bc_8_8);
        j.check_shear = j.check_bearing = 0;
        j.check_block_tearing = 1;
        j.options = c.options;
        j.A_nt = 480;
        j.A_nv = 1340;
        j.Veff_Ed = 200000;
        EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 2), 0);
        EXPECT_NEAR(j.results.Veff_Rd, c.expected, 1e-6);
        EXPECT_NEAR(j.results.U_max, 200000 / c.expected, 1e-12);
        auto l = Lines();
        EXPECT_TRUE(Has(l, "╬HBlockversagen von Schraubengruppen")) << Joined(l);
        EXPECT_TRUE(Has(l, "╬SSchubversagen in Kombination mit Zugversagen des Blechs"));
        EXPECT_TRUE(Has(l, c.line));
    }
}

// beta_2 and beta_3 of EN 1993-1-8 Table 3.8 with d0 = 22 mm.
TEST_F(BoltCheckTest, AngleReductionFactor)
{
    const double d0 = 22;
    struct Case {
        int bolts;
        double p1, beta;
    } cases[] = {
        {2, 2.0 * d0, 0.4}, {2, 2.5 * d0, 0.4},  {2, 3.75 * d0, 0.55}, {2, 5.0 * d0, 0.7},    {2, 6.0 * d0, 0.7},
        {3, 2.5 * d0, 0.5}, {3, 3.75 * d0, 0.6}, {3, 5.0 * d0, 0.7},   {4, 4.375 * d0, 0.65},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Calc_Angle_Reduction_Factor(c.bolts, c.p1, d0), c.beta, 1e-12) << c.bolts << " " << c.p1;
}

// Angles connected by one leg (t = 10, f_u = 360, gamma_M2 = 1.25, d0 = 22):
// one bolt N_u,Rd = 2 (e2 - 11) * 10 * 360 / 1.25 (3.11); two bolts at p1 =
// 3.75 d0 0.55 A_net,L f_u / gamma_M2 (3.12); e2 at half the hole or less
// leaves no resistance.
TEST_F(BoltCheckTest, AngleConnectedByOneLeg)
{
    struct Case {
        int n;
        double e2, p1;
        double expected;
        int result;
        const char *line;
    } cases[] = {
        {1, 30, 60, 2 * 19.0 * 10 * 360 / 1.25, 0, "N╬\\Ed╬r = 50.0 kN  <  N╬\\u,Rd╬r = 109.44 kN  ê  U = 0.457"},
        {2, 35, 82.5, 0.55 * 800 * 360 / 1.25, 0, "N╬\\Ed╬r = 50.0 kN  <  N╬\\u,Rd╬r = 126.72 kN  ê  U = 0.395"},
        {3, 35, 110, 0.7 * 800 * 360 / 1.25, 0, "Abminderungsbeiwert ╗╬\\3╬r = 0.70 für p╬\\1╬r = 110.0 mm"},
        {1, 11, 60, 0.0, 1, "N╬\\u,Rd╬r = 0  ê  Widerstand = 0, Nachweis nicht möglich"},
        {1, 10, 60, -2 * 1.0 * 10 * 360 / 1.25, 1, "╬HFehler╬r: N╬\\u,Rd╬r < 0 "},
    };
    for (const Case &c : cases) {
        Bolts(BoltSize::M20, BoltClass::Bc_8_8);
        j.no_distance_check = 1;
        j.check_shear = j.check_bearing = 0;
        j.check_angle = 1;
        j.bolts_per_row = c.n;
        j.e2 = c.e2;
        j.p1 = c.p1;
        j.A_net_L = 800;
        j.N_Ed = 50000;
        EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 2), c.result) << c.n << " " << c.e2;
        EXPECT_NEAR(j.results.Nu_Rd, c.expected, 1e-6);
        auto l = Lines();
        EXPECT_TRUE(Has(l, c.line)) << Joined(l);
        EXPECT_TRUE(Has(l, "╬HEinseitig angeschlossene Winkel unter Zugbeanspruchung"));
    }
}

// M12 8.8 in oversize holes of 2 mm (d0 = 14), thread in the shear plane:
// F_v,Rd = 0.85 * 0.6 * 800 * 84.3 / 1.25 = 27515.5 N; bearing with e1 = 17:
// alpha_b = 17/42, F_b,Rd = 2.5 * 0.4048 * 360 * 12 * t / 1.25 = 34971 N at
// t = 10 (ok), 20983 N at t = 6 (fails, also without loads). A hole of
// 1 mm clearance: the rule does not apply.
TEST_F(BoltCheckTest, M12Rule)
{
    struct Case {
        int oversize;
        double t;
        int result;
        const char *line;
    } cases[] = {
        {1, 10, 0, "F╬\\v,Rd╬r = 27.52 kN ¾ 34.97 kN = F╬\\b,Rd╬r  "},
        {1, 6, 1, "F╬\\v,Rd╬r = 27.52 kN > 20.98 kN = F╬\\b,Rd╬r  "},
        {0, 6, 0, nullptr},
    };
    for (const Case &c : cases) {
        Bolts(BoltSize::M12, BoltClass::Bc_8_8);
        j.options = JOINT_OPT_THREAD_IN_SHEAR;
        if (c.oversize) {
            j.fastener.hole_type = HOLE_OVERSIZE;
            j.fastener.hole_extra = 2;
        }
        j.plate1.t = j.plate2.t = c.t;
        j.e1 = j.e1_2 = 17;
        j.loads_given = 0;
        EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 1), c.result) << c.t;
        auto l = Lines();
        if (!c.line) {
            EXPECT_FALSE(Has(l, "M12-Schraube")) << Joined(l);
            continue;
        }
        EXPECT_NEAR(j.results.Fv_Rd, 0.85 * 0.6 * 800 * 84.3 / 1.25, 1e-6);
        EXPECT_TRUE(Has(l, "╬_M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm")) << Joined(l);
        EXPECT_TRUE(Has(l, std::string(c.line) + (c.result ? Not_Ok() : Ok()))) << Joined(l);
        EXPECT_EQ(j.result_flags, c.result ? JOINT_FAILED | JOINT_FAIL_SHEAR : 0);
    }
}

// Injection bolts M20 10.9, f_b,resin = 130 N/mm², category A (k_t = 1.2),
// gamma_M4 = 1.0 (EN 1993-1-8 Table 3.5): t1/t2 = 1: beta = 4/3, t_b,resin = t1;
// 1.5: beta = 5/3 - 1.5/3 = 7/6, t_b,resin = t1; 2.5: beta = 1, t_b,resin = 2 t2;
// an oversize clearance 3 mm above the nominal one: k_s = 0.7.
TEST_F(BoltCheckTest, ResinBearingOfInjectionBolts)
{
    struct Case {
        double t1, t2, extra;
        double beta, tb, ks;
    } cases[] = {
        {10, 10, 0, 4.0 / 3.0, 10, 1.0},
        {15, 10, 0, 7.0 / 6.0, 15, 1.0},
        {10, 4, 0, 1.0, 8, 1.0},
        {10, 10, 3, 4.0 / 3.0, 10, 0.7},
    };
    for (const Case &c : cases) {
        Bolts(BoltSize::M20, BoltClass::Bc_10_9);
        j.fastener.kind = FASTENER_INJECTION_BOLT;
        j.fastener.fb_resin = 130;
        if (c.extra > 0) {
            j.fastener.hole_type = HOLE_OVERSIZE;
            j.fastener.hole_extra = 2 + c.extra;
            j.e1 = j.e1_2 = 45;
        }
        j.check_shear = 0;
        j.plate1.t = c.t1;
        j.plate2.t = c.t2;
        j.tension_category = JOINT_TENSION_D; // not checked beside the resin bearing
        j.F_Ed = 20000;
        j.Ft_Ed = 20000;
        EXPECT_EQ(Calc_Bolted_Joint(&j, out.f, 2), 0) << c.t1 << " " << c.t2;
        const double expected = 1.2 * c.ks * 20 * c.tb * c.beta * 130 / 1.0;
        EXPECT_NEAR(j.results.Fb_Rd_resin, expected, 1e-6) << c.t1 << " " << c.t2;
        EXPECT_DOUBLE_EQ(j.results.Ft_Rd, 0.0);
        auto l = Lines();
        EXPECT_TRUE(Has(l, "╬_Lochleibung des Injektionsharzes")) << Joined(l);
        EXPECT_TRUE(Has(l, "  mit k╬\\t╬r = 1.2  (GZT)"));
        EXPECT_FALSE(Has(l, "Zugverbindung"));
    }
}

} // namespace

} } // namespace boltchk_test
