// Weld strengths of EN 1993-1-8 4.5.3, the weld-joint record, its file block
// and its input check.
#include "material/weld/weldjnt.h"
#include "tests/material/paralines.h"
#include "tests/material/weld/weldfix.h"

#include "host/hostmsg.h"
#include "itools/ioli/verdict.h"
#include "nad/nadset.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace weldjnt_test { namespace {

namespace {

using WeldJointTest = WeldJointFixture;

// EN 1993-1-8 4.5.3.2(6) and 4.5.3.3(3):
//   f_1w,d = f_u / (beta_w gamma_M2),  f_vw,d = f_u / (sqrt(3) beta_w gamma_M2)
//   S235: 360 / (0.8 * 1.25) = 360.0;  360 / (1.7320508 * 1.0) = 207.846
//   S355 (f_u = 510, beta_w = 0.9): 510 / 1.125 = 453.333;  453.333 / 1.7320508 = 261.732
TEST_F(WeldJointTest, DesignStrengthsOfTheWeakerPlate)
{
    struct {
        double fu_a, bw_a, fu_b, bw_b, gamma, f1, fv;
        const char *what;
    } cases[] = {
        {360, 0.8, 360, 0.8, 1.25, 360.0, 207.846097, "S235 both"},
        {510, 0.9, 510, 0.9, 1.25, 453.333333, 261.732122, "S355 both"},
        {510, 0.9, 360, 0.8, 1.25, 360.0, 207.846097, "plate B weaker: its own beta_w"},
        {360, 0.8, 360, 0.85, 1.25, 360.0, 207.846097, "a tie keeps plate A"},
        {360, 0.8, 360, 0.8, 0.009, 0.0, 0.0, "no usable gamma_M2"},
        {360, 0.0, 360, 0.0, 1.25, 0.0, 0.0, "no beta_w (aluminium): no strength, never an infinite one"},
    };
    for (auto &c : cases) {
        PlateRecord a, b;
        Set_Test_Strength(&a, 20, c.fu_a, c.bw_a);
        Set_Test_Strength(&b, 20, c.fu_b, c.bw_b);
        EXPECT_NEAR(Calc_Weld_Design_Strength(&a, &b, c.gamma, nullptr, 0), c.f1, 1e-5) << c.what;
        EXPECT_NEAR(Calc_Weld_Shear_Strength(&a, &b, c.gamma, nullptr, 0), c.fv, 1e-5) << c.what;
    }
    PlateRecord a, b;
    Set_Test_Strength(&a, 20, 360, 0.8);
    Set_Test_Strength(&b, 20, 360, 0.8);
    Calc_Weld_Design_Strength(&a, &b, 1.25, out.f, 2);
    Calc_Weld_Shear_Strength(&a, &b, 1.25, out.f, 1);
    Calc_Weld_Shear_Strength(&a, &b, 1.25, out.f, 0);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], "Tragfähigkeit einer Schweißnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r╬/.╬r└╬\\M2╬r) = 360.0 N/mm²,  "
                    "f╬\\u╬r = 360.0 N/mm²,  ╗╬\\w╬r = 0.80");
    EXPECT_EQ(l[1], "Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r╬/.╬r└╬\\M2╬r) = 207.8 N/mm²");
}

// Under the German annex a plate above 40 mm keeps the f_u of its band
// t <= 40 mm; under the recommended values its current f_u.
TEST_F(WeldJointTest, GermanBandOfThickPlates)
{
    PlateRecord p;
    Init_Plate(&p);
    p.mat.grade = 2;   // S355 of the grade table
    p.t = 50;
    ASSERT_EQ(Check_Plate(&p, nullptr, 0, PLATE_SEL_T_MATERIAL, ""), 0);
    ASSERT_LT(p.mat.fu, p.mat.fu1);
    double fu;
    Get_Weld_Governing_Strength(&p, &p, &fu, nullptr);
    EXPECT_EQ(fu, p.mat.fu1);
    Set_NAD_By_Name(NAD_NAME_RECOMMENDED);
    Get_Weld_Governing_Strength(&p, &p, &fu, nullptr);
    EXPECT_EQ(fu, p.mat.fu);
}

// F_w,Rd = f_vw,d a: S235, a = 4 mm: 207.846 * 4 = 831.38 N/mm = 8.31 kN/cm.
TEST_F(WeldJointTest, SimplifiedResistance)
{
    ASSERT_EQ(j.plate1.mat.fu, 360.0);
    ASSERT_EQ(j.plate1.mat.beta_w, 0.8);
    EXPECT_EQ(Calc_Weld_Joint_Simplified_Resistance(&j, out.f, 1), 0);
    EXPECT_NEAR(j.f_vw_d, 207.846097, 1e-6);
    EXPECT_NEAR(j.F_w_Rd, 831384.39, 0.01);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], "Tragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r╬/.╬ra = 8.31 kN/cm,  f╬\\vw,d╬r = 207.85 "
                    "N/mm²,  a = 4.0 mm");
    // The record follows the annex set: its gamma_M2 is reloaded.
    psf.from_annex = 1;
    psf.gamma_M2 = 9.0;
    Calc_Weld_Simplified_Resistance(&j, nullptr, 0);
    EXPECT_EQ(psf.gamma_M2, 1.25);
    // No factor: a clear failure, no resistance.
    psf.from_annex = 0;
    psf.gamma_M2 = 0.0;
    EXPECT_EQ(Calc_Weld_Simplified_Resistance(&j, out.f, 1), 1);
    EXPECT_EQ(j.F_w_Rd, 0.0);
    EXPECT_TRUE(Has_Line(Para_Lines(out), "Teilsicherheitsbeiwert └╬\\M2╬r = 0.000"));
    j.psf = nullptr;
    EXPECT_EQ(Calc_Weld_Simplified_Resistance(&j, nullptr, 0), 1);
    // Slot and plug welds have no simplified resistance of their own.
    j.psf = &psf;
    psf.gamma_M2 = 1.25;
    j.weld.type = WELD_PLUG;
    j.F_w_Rd = 5;
    EXPECT_EQ(Calc_Weld_Joint_Simplified_Resistance(&j, nullptr, 0), 0);
    EXPECT_EQ(j.F_w_Rd, 0.0);
}

TEST_F(WeldJointTest, FileBlockRoundTrip)
{
    j.side = 2;
    j.packing = 1;
    j.t_p = 6;
    j.options = WELD_OPT_DIRECTIONAL | WELD_OPT_ONE_SIDED;
    j.load_kind = WELD_LOAD_SECTION;
    j.N_Ed = 1000;
    j.M_par_Ed = 2000;
    j.M_perp_Ed = 3000;
    j.V_par_Ed = 4000;
    j.V_perp_Ed = 5000;
    j.F_sigma_perp = 6;
    j.F_tau_perp = 7;
    j.F_tau_par = 8;
    j.sigma_perp = 9;
    j.tau_perp = 10;
    j.tau_par = 11;
    j.F_w_Ed_input = 12;
    j.sigma_w_Ed = 13;
    FILE *f = tmpfile();
    ASSERT_EQ(Write_Weld_Joint(f, &j), 0);
    rewind(f);
    WeldJointRecord r;
    Init_Weld_Joint(&r);
    ASSERT_EQ(Read_Weld_Joint(f, &r), 0);
    fclose(f);
    EXPECT_EQ(Compare_Weld(&r.weld, &j.weld), 1);
    EXPECT_EQ(Compare_Plate(&r.plate1, &j.plate1), 1);
    EXPECT_EQ(r.side, 2);
    EXPECT_EQ(r.packing, 1);
    EXPECT_EQ(r.t_p, 6.0);
    EXPECT_EQ(r.options, j.options);
    const double got[] = {r.N_Ed, r.M_par_Ed, r.M_perp_Ed, r.V_par_Ed, r.V_perp_Ed, r.F_sigma_perp, r.F_tau_perp,
                          r.F_tau_par, r.sigma_perp, r.tau_perp, r.tau_par, r.F_w_Ed_input, r.sigma_w_Ed};
    const double want[] = {1000, 2000, 3000, 4000, 5000, 6, 7, 8, 9, 10, 11, 12, 13};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(got[i], want[i]) << i;

    // A short block changes nothing.
    f = tmpfile();
    EXPECT_EQ(Write_Weld_Joint(f, &j), IO_OK);
    fflush(f);
    ASSERT_EQ(ftruncate(fileno(f), ftell(f) - 12), 0);
    rewind(f);
    Init_Weld_Joint(&r);
    EXPECT_EQ(Read_Weld_Joint(f, &r), 1);
    EXPECT_EQ(r.N_Ed, 0.0);
    fclose(f);
}

// Blocks up to version 4 stored the weld side inverted and the weld forces of
// a two-sided weld per weld; version 0 kept the weld length where V_perp is.
TEST_F(WeldJointTest, OldBlocks)
{
    auto block = [&](int version, const char *tail) {
        FILE *f = tmpfile();
        fprintf(f, " %d\n", version);
        EXPECT_EQ(Write_Weld(f, &j.weld), IO_OK);
        EXPECT_EQ(Write_Plate(f, &j.plate1), IO_OK);
        EXPECT_EQ(Write_Plate(f, &j.plate2), IO_OK);
        EXPECT_EQ(Write_Plate(f, &j.plate2), IO_OK);
        fputs(tail, f);
        rewind(f);
        return f;
    };
    FILE *f = block(4, " 0 1 0 0 0 0 100 200 300 0 0 0 400 0 1 0 0\n");
    WeldJointRecord r;
    Init_Weld_Joint(&r);
    ASSERT_EQ(Read_Weld_Joint(f, &r), 0);
    fclose(f);
    EXPECT_EQ(r.side, 0);
    EXPECT_EQ(r.F_sigma_perp, 200.0);
    EXPECT_EQ(r.F_tau_perp, 400.0);
    EXPECT_EQ(r.F_tau_par, 600.0);
    EXPECT_EQ(r.F_w_Ed_input, 800.0);
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text,
                 "*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte Nahtlänge bezogen. ***");

    // Version 0: no side (so 1 after the inversion), the weld length in V_perp;
    // the packing plate follows its thickness (20 mm here).
    Host_Set_Refresh_Mode(1);
    f = block(0, " 0 0 1000 0 0 150 0 0 0 0 0 0 0 0\n");
    Init_Weld_Joint(&r);
    ASSERT_EQ(Read_Weld_Joint(f, &r), 0);
    fclose(f);
    EXPECT_EQ(r.side, 1);
    EXPECT_EQ(r.weld.l_w, 150.0);
    EXPECT_EQ(r.V_perp_Ed, 0.0);
    EXPECT_EQ(r.packing, 1);
    EXPECT_EQ(r.N_Ed, 1000.0);
}

TEST_F(WeldJointTest, InputCheckOfSlotAndPlugWelds)
{
    // EN 1993-1-8 4.3.5(4): a slot at least 4 t wide.
    j.weld.type = WELD_SLOT;
    j.weld.d = 30;
    j.weld.l = 100;
    j.plate1.t = 10;
    j.N_Ed = 5000;
    EXPECT_EQ(Check_Weld_Joint_Input(&j, out.f, 1, 0), 1);
    EXPECT_EQ(j.side, WELD_SIDE_LEFT);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], std::string("Lochdurchmesser d = 30.0 mm < 4╬/.╬rt = 40.0 mm  ") + Get_OLI_Not_Ok());
    EXPECT_EQ(l[1], "Schlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen,  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert");
    EXPECT_EQ(l[2], std::string("╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden ")
                        + Get_OLI_Alert());
    EXPECT_STREQ(Host_Get_Message(0)->text, "Lochdurchmesser d = 30.0 mm < erf d = 40.0 mm");
    j.weld.d = 40;
    EXPECT_EQ(Check_Weld_Joint_Input(&j, nullptr, 0, 0), 0);
    EXPECT_EQ(j.l_eff, 120.0);

    // Plug welds: a = t up to 16 mm, then max(t/2, 16 mm).
    struct {
        double t, a;
        int result;
    } plugs[] = {{12, 12, 0}, {12, 11, 1}, {12, 13, 1}, {20, 16, 0}, {20, 15.9, 1}, {40, 20, 0}, {40, 19.9, 1}};
    j.weld.type = WELD_PLUG;
    j.N_Ed = 0;
    for (auto &c : plugs) {
        j.plate1.t = c.t;
        j.weld.a = c.a;
        j.weld.d = c.t + 8;
        j.weld.l = 0;
        EXPECT_EQ(Check_Weld_Joint_Input(&j, nullptr, 0, 0), c.result) << c.t << " " << c.a;
        EXPECT_EQ(j.weld.l, j.weld.d);   // the hole is as long as wide
    }
    j.plate1.t = 40;
    j.weld.a = 19;
    EXPECT_EQ(Check_Weld_Joint_Input(&j, out.f, 0, 1), CHECK_FAILED);
    EXPECT_TRUE(Has_Line(Para_Lines(out), std::string("Dicke der Lochschweißung für t > 32 mm:  a = 19.0 mm < t/2 = 20.0 mm  ")
                                         + Get_OLI_Not_Ok()));
    j.plate1.t = 10;
    j.weld.a = 10;
    j.weld.d = 17;
    EXPECT_EQ(Check_Weld_Joint_Input(&j, nullptr, 0, 0), 1);   // d >= t + 8 mm
}

TEST_F(WeldJointTest, InputCheckOfFilletAndButtWelds)
{
    // The penetration of a one-sided fillet weld at 90°, a = 4:
    // a/cos 45° - a sin 45°/sin 90° = 5.657 - 2.828 = 2.828 mm.
    j.side = WELD_SIDE_LEFT;
    j.weld.e = 10;
    EXPECT_EQ(Check_Weld_Joint_Input(&j, nullptr, 0, 0), 0);
    EXPECT_NEAR(j.weld.e, 2.828427, 1e-6);
    EXPECT_EQ(j.l_eff, 100.0);
    // Both sides of a 20 mm plate 2: (20 - max(4, 3))/2 = 8 does not cap 2.83.
    j.side = WELD_SIDE_BOTH;
    j.weld.e = 10;
    EXPECT_EQ(Check_Weld_Joint_Input(&j, nullptr, 0, 0), CHECK_PASSED);
    EXPECT_NEAR(j.weld.e, 2.828427, 1e-6);
    // With a packing plate the depth is kept.
    j.packing = 1;
    j.weld.e = 10;
    EXPECT_EQ(Check_Weld_Joint_Input(&j, nullptr, 0, 0), CHECK_PASSED);
    EXPECT_EQ(j.weld.e, 10.0);

    // A fully penetrated butt weld is checked with a = t2 and keeps its throat.
    j.packing = 0;
    j.weld.type = WELD_BUTT;
    j.weld.full_pen = 1;
    j.weld.a = 3;
    j.side = WELD_SIDE_LEFT;
    EXPECT_EQ(Check_Weld_Joint_Input(&j, out.f, 0, 1), 0);
    EXPECT_EQ(j.weld.a, 3.0);
    EXPECT_EQ(Para_Lines(out)[0], "wirksame Nahtdicke a = t╬\\2╬r = 20.0 mm");

    // A 3 mm plate fails, unless the rules are switched off.
    j.weld.type = WELD_FILLET;
    j.weld.a = 4;
    j.plate2.t = 3;
    EXPECT_EQ(Check_Weld_Joint_Input(&j, nullptr, 0, 0), 1);
    j.options = WELD_OPT_NO_RULES;
    EXPECT_EQ(Check_Weld_Joint_Input(&j, nullptr, 0, 0), 0);
}

TEST_F(WeldJointTest, InputPrint)
{
    j.check_loads = 1;
    j.options = WELD_OPT_DIRECTIONAL;
    j.N_Ed = 100000;
    j.V_par_Ed = 20000;
    j.M_perp_Ed = 1500;
    Print_Weld_Joint_Input(&j, out.f, 1);
    auto l = Para_Lines(out);
    const char *want[] = {"╬HVerbindungsmittel",
                          "Kehlnaht, beidseitig, Nahtdicke a = 4.0 mm, Nahtlänge l╬\\w╬r = 100.0 mm (voll ausgeführt)",
                          "╬HAnschlussbleche",
                          "╬HNachweise",
                          "richtungsbezogenes Verfahren",
                          "Bemessungsschnittgrößen im Anschlussblech 2 (gesamt)",
                          "Normalkraft  N╬\\Ed╬r = 100.00 kN",
                          "Biegemoment senkrecht zur Nahtachse  M╬\\s,Ed╬r = 1.50 kNm",
                          "Querkraft parallel zur Nahtachse  V╬\\p,Ed╬r = 20.00 kN"};
    for (auto w : want)
        EXPECT_TRUE(Has_Line(l, w)) << w;
    EXPECT_FALSE(Has_Line(l, "Biegemoment parallel"));
    EXPECT_NEAR(Get_OLI_Indent(), 0.0, 1e-12);

    // Forces per length, simplified: the total over l_eff of a weld with a length.
    j.options = 0;
    j.load_kind = WELD_LOAD_PER_LENGTH;
    j.F_w_Ed_input = 500000;   // 5 kN/cm
    j.l_eff = 100;
    Print_Weld_Joint_Input(&j, out.f, 1);
    EXPECT_TRUE(Has_Line(Para_Lines(out), "Bemessungskraft in der Schweißnaht (gesamt)  F╬\\w,Ed╬r = 50.00 kN"));
}

} // namespace

} } // namespace weldjnt_test
