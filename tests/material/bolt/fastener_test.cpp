// Fastener tables, formulas and record: accessors, F_t,Rd of EN 1993-1-8
// Table 3.4, the elongation length of Table 6.2, the input check, the spacing
// check of Table 3.3, the file block and its older versions, the print.
#include "material/bolt/fastener.h"
#include "material/bolt/fastprt.h"
#include "material/bolt/fasttab.h"
#include "tests/material/paralines.h"
#include "tests/material/matworld.h"

#include "host/hostmsg.h"
#include "itools/ioli/verdict.h"
#include "nad/nadset.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace fastener_test { namespace {

using enum BoltSize;
using enum BoltClass;

namespace {

struct FastenerTest : ::testing::Test {
    testutil::Capture out;
    FastenerRecord f;
    void SetUp() override
    {
        Reset_Material_World();
        Init_Fastener(&f);
    }
    std::string All()
    {
        std::string s;
        for (auto &l : Para_Lines(out))
            s += l + "\n";
        return s;
    }
    // The spacing check of f as its callers show it: its boxes when asked,
    // then its lines with a file; answers its bits.
    int Spacing(double t, double e, double p, int first, int weathering, const char *label, FILE *file, int boxes,
                int print_always, int check_maximum)
    {
        const FastenerSpacingCheck c =
            Check_Fastener_Spacing(&f, t, e, p, first, weathering, label, print_always, check_maximum);
        if (boxes)
            Show_Input_Check_Boxes(c.report);
        Print_Fastener_Spacing(file, c);
        return c.bits;
    }
    // A standard bolt of the given size and class, checked.
    void Bolt(BoltSize size, BoltClass cls, int large = 0)
    {
        Init_Fastener(&f);
        Set_Bolt_Size(&f, size);
        Set_Bolt_Class(&f, cls);
        f.large_width = large;
        ASSERT_EQ(Check_Fastener(&f, nullptr, 0), 0);
    }
};

TEST_F(FastenerTest, TableAccessorsAndTheirDefaults)
{
    EXPECT_STREQ(Get_Bolt_Class_Name(6), "10.9");
    EXPECT_STREQ(Get_Bolt_Class_Name(0), "4.6");
    EXPECT_STREQ(Get_Bolt_Class_Name(8), "70");
    EXPECT_STREQ(Get_Bolt_Class_Name(10), "");
    EXPECT_STREQ(Get_Bolt_Size_Name(0), "M5");
    EXPECT_STREQ(Get_Bolt_Size_Name(11), "M36");
    EXPECT_STREQ(Get_Bolt_Size_Name(-1), "");
    EXPECT_STREQ(Get_Rivet_Material_Name(1), "RSt 38");
    EXPECT_STREQ(Get_Pin_Material_Name(1), "S235J2 + C450");
    EXPECT_STREQ(Get_Pin_Material_Name(2), "");
    EXPECT_EQ(Get_Bolt_Class_Fub(5, -1), 800.0);
    EXPECT_EQ(Get_Bolt_Class_Fyb(9, -1), 600.0);
    EXPECT_EQ(Get_Bolt_Class_Fub(12, -1), -1.0);
    EXPECT_EQ(Get_Rivet_Material_Fur(0, -1), 330.0);
    EXPECT_EQ(Get_Pin_Material_Fyp(0, -1), 340.0);
    EXPECT_EQ(Get_Pin_Material_Fup(3, -1), -1.0);
    // M10 has no large-width column: the flag is ignored below M12.
    EXPECT_EQ(Get_Bolt_Width_Across_Flats(3, -1, 1), 16.0);
    EXPECT_EQ(Get_Bolt_Width_Across_Flats(6, -1, 1), 32.0);
    EXPECT_EQ(Get_Bolt_Width_Across_Flats(6, -1, 0), 30.0);
    EXPECT_EQ(Get_Nut_Height(11, -1, 1), 29.0);
    EXPECT_EQ(Get_Washer_Thickness(12, -1, 1), -1.0);
    // Fitted M20: d = 21, no clearance, A = pi 21² / 4 = 346.36 mm².
    EXPECT_EQ(Get_Bolt_Shank_Diameter(6, -1, 1), 21.0);
    EXPECT_EQ(Get_Bolt_Clearance(6, -1, 1), 0.0);
    EXPECT_NEAR(Get_Bolt_Shank_Area(6, -1, 1), 346.3606, 1e-4);
    EXPECT_NEAR(Get_Bolt_Stress_Area(6, -1), 245.0, 1e-9);
    // Stainless 70: elongation 0.4 d / L; 8 % for d = 20, L = 100.
    EXPECT_NEAR(Get_Bolt_Class_Elongation(8, 20, 100, -1), 8.0, 1e-12);
    EXPECT_EQ(Get_Bolt_Class_Elongation(8, 20, 0, -1), -1.0);
    EXPECT_EQ(Get_Bolt_Class_Elongation(5, 20, 0, -1), 12.0);
    EXPECT_EQ(Get_Hole_Slip_Factor(3, -1), 0.76);
    EXPECT_EQ(Get_Friction_Class_Factor(1, -1), 0.4);
    EXPECT_STREQ(Get_Friction_Class_Name(2), "C");
}

// EN 1993-1-8 Table 3.3 minima with d0 = 22 mm (M20, normal hole):
// e = 1.2 d0 = 26.4, slotted 1.5 d0 = 33.0, p1 = 2.2 d0 = 48.4, p2 = 2.4 d0 = 52.8.
TEST_F(FastenerTest, MinimumEdgeDistancesAndSpacings)
{
    Bolt(M20, Bc_8_8);
    EXPECT_NEAR(Calc_Fastener_Hole_Diameter(&f), 22.0, 1e-12);
    EXPECT_NEAR(Calc_Min_Edge_Distance_E1(&f), 26.4, 1e-12);
    EXPECT_NEAR(Calc_Min_Spacing_P1(&f), 48.4, 1e-12);
    EXPECT_NEAR(Calc_Min_Spacing_P2(&f), 52.8, 1e-12);
    f.hole_type = HOLE_SHORT_SLOT_PAR;
    EXPECT_NEAR(Calc_Min_Edge_Distance_E2(&f), 33.0, 1e-12);
    EXPECT_NEAR(Calc_Min_Edge_Distance(&f), 26.4, 1e-12);
    // Oversize hole with 4 mm clearance: d0 = 24.
    f.hole_type = HOLE_OVERSIZE;
    f.hole_extra = 4.0;
    EXPECT_NEAR(Calc_Min_Edge_Distance_E1(&f), 28.8, 1e-12);
    // A rivet's hole is its own d0.
    f.kind = FASTENER_RIVET;
    f.d0 = 17.0;
    EXPECT_NEAR(Calc_Min_Spacing_P1(&f), 37.4, 1e-12);
}

struct TensionCase {
    const char *what;
    BoltSize size;
    BoltClass cls;
    int countersunk, rupture, preloaded_slip;
    double given, gM2, gM7, expected;
};

// F_t,Rd = k2 f_ub A_s / gamma_M2 (EN 1993-1-8 Table 3.4), k2 = 0.9, 0.63
// countersunk, 1.0 for rupture; preloaded slip-resistant bolts are capped at
// F_p,C / gamma_M7 = 0.7 f_ub A_s / gamma_M7.
TEST_F(FastenerTest, TensionResistanceByHand)
{
    const TensionCase cases[] = {
        // 0.9 * 1000 * 245 / 1.25
        {"M20 10.9", M20, Bc_10_9, 0, 0, 0, 0, 1.25, 1.1, 176400.0},
        // 0.9 * 800 * 157 / 1.25
        {"M16 8.8", M16, Bc_8_8, 0, 0, 0, 0, 1.25, 1.1, 90432.0},
        // 0.63 * 800 * 157 / 1.25
        {"M16 8.8 countersunk", M16, Bc_8_8, 1, 0, 0, 0, 1.25, 1.1, 63302.4},
        // 1.0 * 400 * 353 / 1.25
        {"M24 4.6 rupture", M24, Bc_4_6, 0, 1, 0, 0, 1.25, 1.1, 112960.0},
        // 0.9 * 1000 * 561 / 1.0: characteristic
        {"M30 10.9 gamma 1", M30, Bc_10_9, 0, 0, 0, 0, 1.0, 1.1, 504900.0},
        // cap 0.7 * 1000 * 245 / 1.1 = 155909.09 below 176400
        {"M20 10.9 preloaded", M20, Bc_10_9, 0, 0, 1, 0, 1.25, 1.1, 171500.0 / 1.1},
        // given preload 150 kN: 150000 / 1.1
        {"M20 10.9 given preload", M20, Bc_10_9, 0, 0, 1, 150000.0, 1.25, 1.1, 150000.0 / 1.1},
        // no gamma_M7: the cap cannot be formed, and no resistance either
        // (not the uncapped 176400)
        {"M20 10.9 no gamma_M7", M20, Bc_10_9, 0, 0, 1, 0, 1.25, 0.0, 0.0},
        // cap 0.7 * 800 * 84.3 / 1.1 = 42916.4 below 0.9 * 800 * 84.3 / 1.25 = 48556.8
        {"M12 8.8 preloaded", M12, Bc_8_8, 0, 0, 1, 0, 1.25, 1.1, 0.7 * 800 * 84.3 / 1.1},
        {"no gamma_M2", M20, Bc_10_9, 0, 0, 0, 0, 0.0, 1.1, 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Init_Fastener(&f);
        Set_Bolt_Size(&f, c.size);
        Set_Bolt_Class(&f, c.cls);
        f.countersunk = c.countersunk;
        ASSERT_EQ(Check_Fastener(&f, nullptr, 0), 0);
        f.preloaded = f.slip_resistant = c.preloaded_slip;
        f.given_preload = c.given;
        EXPECT_NEAR(Calc_Fastener_Tension_Resistance(&f, c.rupture, c.gM2, c.gM7, nullptr, 1), c.expected,
                    1e-9 * c.expected + 1e-9);
    }
    // Rivet RSt 38, d0 = 21: 0.6 * 370 * (pi 21² / 4) / 1.25 = 61513.64 N.
    Init_Fastener(&f);
    f.kind = FASTENER_RIVET;
    f.material_index = 1;
    f.d0 = 21.0;
    ASSERT_EQ(Check_Fastener(&f, nullptr, 0), 0);
    EXPECT_NEAR(Calc_Fastener_Tension_Resistance(&f, 0, 1.25, 1.1, nullptr, 1), 61513.64, 0.01);
}

TEST_F(FastenerTest, TensionResistanceFormulaTexts)
{
    Bolt(M20, Bc_10_9, 1);
    f.slip_resistant = 0;
    Calc_Fastener_Tension_Resistance(&f, 0, 1.25, 1.1, out.f, 2);
    Print_OLI_Text(out.f, "\n");
    EXPECT_EQ(All(), "F╬\\t,Rd╬r = (k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r) / └╬\\M2╬r = 176.40 kN,  k╬\\2╬r = 0.90"
                     ",  f╬\\ub╬r = 1000.0 N/mm²\n");
    Calc_Fastener_Tension_Resistance(&f, 1, 1.0, 1.1, out.f, 0);
    Print_OLI_Text(out.f, "\n");
    EXPECT_EQ(All(), "F╬\\t,Rk╬r = 245.00 kN\n");
    f.slip_resistant = 1;
    f.given_preload = 150000.0;
    Calc_Fastener_Tension_Resistance(&f, 0, 1.25, 1.1, out.f, 1);
    Print_OLI_Text(out.f, "\n");
    EXPECT_EQ(All(), "F╬\\t,Rd╬r = F╬\\p,Cd╬r = 150.0 / └╬\\M7╬r = 136.4 kN\n");
    f.given_preload = 0.0;
    Calc_Fastener_Tension_Resistance(&f, 0, 1.25, 1.1, out.f, 1);
    Print_OLI_Text(out.f, "\n");
    EXPECT_EQ(All(), "F╬\\t,Rd╬r = F╬\\p,Cd╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r / └╬\\M7╬r = 155.9 kN\n");
}

// L_b = t_ges + n t_s + (t_k + t_m) / 2 (EN 1993-1-8 Table 6.2), the washer
// t_s named apart from the plate's t_p and given with its value.
TEST_F(FastenerTest, ElongationLength)
{
    Bolt(M20, Bc_10_9, 1);   // large-width M20: t_p 4, t_k 12.5, t_m 16, washers both sides
    ASSERT_EQ(f.washers, 2);
    // 30 + 2 * 4 + (12.5 + 16) / 2 = 52.25
    EXPECT_NEAR(Calc_Bolt_Elongation_Length(&f, 30.0, out.f, 2), 52.25, 1e-12);
    EXPECT_EQ(All(), "Dehnlänge einer Schraube L╬\\b╬r = t╬\\ges╬r + 2╬/.╬rt╬\\s╬r + (t╬\\k╬r+t╬\\m╬r)/2 = 52.2 mm"
                     ",  t╬\\ges╬r = 30.0 mm,  t╬\\s╬r = 4.0 mm (Unterlegscheibe)\n");
    Bolt(M16, Bc_5_6);   // M16 5.6, ordinary: t_p 3, t_k 10, t_m 15.9, one washer
    // 20 + 3 + (10 + 15.9) / 2 = 35.95
    EXPECT_NEAR(Calc_Bolt_Elongation_Length(&f, 20.0, nullptr, 0), 35.95, 1e-12);
    // Countersunk with both depths given: L_b = t_ges.
    Init_Fastener(&f);
    Set_Bolt_Size(&f, M20);
    Set_Bolt_Class(&f, Bc_8_8);
    f.countersunk = 1;
    f.tks = 8;
    f.tms = 9;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), CHECK_PASSED);
    EXPECT_NEAR(Calc_Bolt_Elongation_Length(&f, 30.0, nullptr, 0), 30.0, 1e-12);
    // Only the head countersunk: + t_s + t_m / 2 with the ordinary M20 nut, 30 + 3 + 19 / 2.
    f.tms = 0;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), CHECK_PASSED);
    EXPECT_NEAR(Calc_Bolt_Elongation_Length(&f, 30.0, out.f, 1), 30.0 + 3.0 + 19.0 / 2, 1e-12);
    Print_OLI_Text(out.f, "\n");
    EXPECT_EQ(All(), "L╬\\b╬r = t╬\\ges╬r + t╬\\s╬r + t╬\\m╬r/2 = 42.5 mm,  t╬\\ges╬r = 30.0 mm,  t╬\\s╬r = 3.0 mm "
                     "(Unterlegscheibe)\n");
}

TEST_F(FastenerTest, DefaultsAreAPreloadedM20Of109)
{
    EXPECT_EQ(Init_Fastener_Defaults(&f), 6);
    FastenerRecord checked;
    Init_Fastener(&checked);
    checked.size = 6;
    checked.bolt_class = 6;
    checked.large_width = 1;
    checked.fb_resin = 150;
    ASSERT_EQ(Check_Fastener(&checked, nullptr, 0), 0);
    // The defaults are what the check derives for the same input.
    EXPECT_EQ(Compare_Fastener(&f, &checked), 1);
    EXPECT_EQ(f.preloaded, checked.preloaded);
    EXPECT_EQ(f.washers, checked.washers);
    EXPECT_EQ(f.derived_class, checked.derived_class);
    EXPECT_EQ(f.derived_size, checked.derived_size);
}

TEST_F(FastenerTest, CheckDerivesTableValues)
{
    // A fitted M16: d = 17, no clearance, normal hole.
    Set_Bolt_Size(&f, M16);
    Set_Bolt_Class(&f, Bc_8_8);
    f.fitted = 1;
    f.hole_type = HOLE_OVERSIZE;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 0);
    EXPECT_EQ(f.d, 17.0);
    EXPECT_EQ(f.dd, 0.0);
    EXPECT_EQ(f.hole_type, HOLE_NORMAL);
    EXPECT_NEAR(f.A, 0.785398163397448 * 289, 1e-9);
    EXPECT_EQ(f.derived_size, 5);
    // Not slip-resistant: a long slot becomes a short one, washers both sides.
    Init_Fastener(&f);
    Set_Bolt_Size(&f, M20);
    Set_Bolt_Class(&f, Bc_8_8);
    f.hole_type = HOLE_LONG_SLOT_PAR;
    f.hole_extra = -3;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 0);
    EXPECT_EQ(f.hole_type, HOLE_SHORT_SLOT_PAR);
    EXPECT_EQ(f.hole_extra, 0.0);
    EXPECT_EQ(f.washers, 2);
    EXPECT_EQ(f.preloaded, 0);
    // Oversize clearance raised to the nominal one.
    Init_Fastener(&f);
    Set_Bolt_Size(&f, M20);
    Set_Bolt_Class(&f, Bc_10_9);
    f.large_width = 1;
    f.slip_resistant = 1;
    f.hole_type = HOLE_OVERSIZE;
    f.hole_extra = 1.0;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 0);
    EXPECT_EQ(f.hole_extra, 2.0);
    EXPECT_EQ(f.preloaded, 1);
    EXPECT_EQ(f.slip_resistant, 1);
    EXPECT_EQ(f.s, 32.0);
}

struct RefusalCase {
    const char *what;
    int german;
    int kind, size, cls, non_standard;
    double d;
    int result;
    const char *box;
};

TEST_F(FastenerTest, CheckRefusals)
{
    const RefusalCase cases[] = {
        {"injection M10", 1, FASTENER_INJECTION_BOLT, 3, 6, 0, 0, 1, "Schraubengröße M10 nicht zugelassen\n"},
        {"injection 4.6", 1, FASTENER_INJECTION_BOLT, 6, 0, 0, 0, 1, "Schraubenklasse 4.6 nicht zugelassen"},
        {"6.8 German", 1, FASTENER_BOLT, 6, 4, 0, 0, 1, "NA-DE: Schraubenklasse 6.8 nicht zugelassen"},
        {"6.8 recommended", 0, FASTENER_BOLT, 6, 4, 0, 0, 0, nullptr},
        {"70 M27", 1, FASTENER_BOLT, 9, 8, 0, 0, 1, "Edelstahl FK 70: Schraubengröße M27 nicht zugelassen"},
        {"70 M24", 1, FASTENER_BOLT, 8, 8, 0, 0, 0, nullptr},
        {"80 d = 22", 1, FASTENER_BOLT, 0, 9, 1, 22.0, 1, "Edelstahl FK 80: Schraubengröße d = 22.0 mm nicht zugelassen"},
        {"size outside", 1, FASTENER_BOLT, 12, 5, 0, 0, 1, "Schraubengröße  nicht zugelassen\n"},
        {"class outside", 1, FASTENER_BOLT, 6, 10, 0, 0, 1, "Schraubenklasse  nicht zugelassen"},
        {"no shank", 1, FASTENER_BOLT, 6, 5, 1, 0.0, 1, "Schaftdurchmesser d = 0.0 mm"},
        {"kind 4", 1, 4, 6, 5, 0, 0, 1, "Verbindungsmittel 4 nicht zugelassen"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Set_NAD_By_Name(c.german ? NAD_NAME_GERMAN : NAD_NAME_RECOMMENDED);
        Host_Clear_Messages();
        Init_Fastener(&f);
        f.kind = c.kind;
        f.size = c.size;
        f.bolt_class = c.cls;
        f.non_standard = c.non_standard;
        f.d = c.d;
        EXPECT_EQ(Check_Fastener(&f, out.f, 1), c.result);
        std::string lines = All();
        if (c.box) {
            ASSERT_GE(Host_Message_Count(), 1);
            EXPECT_STREQ(Host_Get_Message(0)->text, c.box);
            EXPECT_NE(lines.find("!!"), std::string::npos) << lines;
        } else {
            EXPECT_EQ(Host_Message_Count(), 0);
        }
    }
    // The refused injection bolt still gets the table strengths.
    Init_Fastener(&f);
    f.kind = FASTENER_INJECTION_BOLT;
    Set_Bolt_Size(&f, M20);
    Set_Bolt_Class(&f, Bc_4_6);
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), CHECK_FAILED);
    EXPECT_EQ(f.fyb, 240.0);
    EXPECT_EQ(f.fub, 400.0);
    EXPECT_EQ(f.large_width, 1);
}

TEST_F(FastenerTest, CountersunkBoltCannotBePreloaded)
{
    Set_Bolt_Size(&f, M20);
    Set_Bolt_Class(&f, Bc_10_9);
    f.large_width = 1;
    f.slip_resistant = 1;
    f.countersunk = 1;
    EXPECT_EQ(Check_Fastener(&f, out.f, 1), CHECK_PASSED);   // corrected, not refused
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text, "Senkschraube: Vorspannung der Schraube nicht möglich");
    EXPECT_EQ(All(), "Senkschraube: Vorspannung der Schraube nicht möglich\n");
    EXPECT_EQ(f.preloaded, 0);
    EXPECT_EQ(f.slip_resistant, 0);
    EXPECT_EQ(f.large_width, 0);
    // The countersunk head bears with (s + e) / 2, taken while the bolt
    // still had the large width across flats.
    EXPECT_NEAR(f.countersunk_head, (32 + 35.03) / 2, 1e-12);
}

TEST_F(FastenerTest, UserStrengthsDeriveTheNearestClass)
{
    Set_Bolt_Size(&f, M20);
    f.user_strengths = 1;
    f.fyb = 700.05;
    f.fub = 700.0;
    Set_NAD_By_Name(NAD_NAME_RECOMMENDED);
    EXPECT_EQ(Check_Fastener(&f, nullptr, 1), 0);
    EXPECT_EQ(f.fyb, 700.0);
    EXPECT_EQ(Host_Message_Count(), 0);
    // 700 lies as near to 600 as to 800: the earlier class, 6.8.
    EXPECT_EQ(f.derived_class, 4);
    Set_NAD_By_Name(NAD_NAME_GERMAN);
    f.fub = 750;
    f.fyb = 600;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), CHECK_PASSED);
    EXPECT_EQ(f.derived_class, 5);
    EXPECT_EQ(f.bolt_class, 5);
    f.fyb = 760;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 1), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text, "Streckgrenze > Zugfestigkeit");
    // A stainless class keeps to the stainless list: 750 lies as near to 700 (70) as to 800 (80): 70.
    f.fyb = 500;
    Set_Bolt_Class(&f, Bc_70);
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), CHECK_PASSED);
    EXPECT_EQ(f.derived_class, 8);
    // Non-standard d = 18 lies as near to M16 as to M20: M16.
    f.non_standard = 1;
    f.d = 18;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), CHECK_PASSED);
    EXPECT_EQ(f.derived_size, 5);
}

// The class of user strengths goes by f_ub and f_yb/f_ub, and the German
// annex refuses a derived 4.8, 5.8 or 6.8 as it refuses the chosen class.
TEST_F(FastenerTest, UserStrengthsUnderTheGermanAnnex)
{
    struct Case {
        double fyb, fub;
        int cls;
        const char *box;   // nullptr: accepted
    };
    const Case cases[] = {
        {320, 400, 1, "NA-DE: Schraubenklasse 4.8 nicht zugelassen"},
        {240, 400, 0, nullptr},
        {400, 500, 3, "NA-DE: Schraubenklasse 5.8 nicht zugelassen"},
        {300, 500, 2, nullptr},
        {480, 600, 4, "NA-DE: Schraubenklasse 6.8 nicht zugelassen"},
        {640, 800, 5, nullptr},
        {900, 1000, 6, nullptr},
    };
    Set_NAD_By_Name(NAD_NAME_GERMAN);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fub);
        SCOPED_TRACE(c.fyb);
        Host_Clear_Messages();
        Init_Fastener(&f);
        Set_Bolt_Size(&f, M20);
        Set_Bolt_Class(&f, Bc_4_6);
        f.user_strengths = 1;
        f.fyb = c.fyb;
        f.fub = c.fub;
        EXPECT_EQ(Check_Fastener(&f, out.f, 1), c.box ? CHECK_FAILED : CHECK_PASSED);
        EXPECT_EQ(f.derived_class, c.cls);
        const std::string lines = All();
        if (c.box) {
            ASSERT_EQ(Host_Message_Count(), 1);
            EXPECT_STREQ(Host_Get_Message(0)->text, c.box);
            EXPECT_NE(lines.find("!!"), std::string::npos) << lines;
        } else {
            EXPECT_EQ(Host_Message_Count(), 0);
        }
    }
}

TEST_F(FastenerTest, RivetsAndPins)
{
    f.kind = FASTENER_RIVET;
    f.material_index = 0;
    f.hole_type = HOLE_OVERSIZE;
    f.fitted = 1;
    EXPECT_EQ(Check_Fastener(&f, out.f, 1), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text, "Nietlochdurchmesser = 0.0 mm");
    EXPECT_EQ(f.hole_type, HOLE_NORMAL);
    EXPECT_EQ(f.fitted, 0);
    EXPECT_EQ(f.mat.fy, 205.0);
    EXPECT_EQ(f.mat.fu, 330.0);
    // Under the recommended values the German rivet material gets its note.
    Set_NAD_By_Name(NAD_NAME_RECOMMENDED);
    f.d0 = 17;
    All();
    EXPECT_EQ(Check_Fastener(&f, out.f, 0), 0);
    EXPECT_EQ(All(), "Nietwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n");
    // A rivet of S235 counts with f_u = 400; S355 is refused under German rules.
    Set_NAD_By_Name(NAD_NAME_GERMAN);
    f.material_index = 2;
    f.mat.grade = 0;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 0);
    EXPECT_EQ(f.mat.fu, 400.0);
    f.mat.grade = 2;
    Host_Clear_Messages();
    EXPECT_EQ(Check_Fastener(&f, nullptr, 1), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text, "NA-DE: Stahlgüte S355 nicht zugelassen");
    // A pin of S355 is admitted; its hole is never below its diameter.
    Init_Fastener(&f);
    f.kind = FASTENER_PIN;
    f.material_index = 2;
    f.mat.grade = 2;
    f.pin_d = 30;
    f.d0 = 29;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 0);
    EXPECT_EQ(f.d0, 30.0);
    EXPECT_EQ(f.mat.fy, 355.0);
    f.pin_d = 0;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), 1);
}

// The record of the data check says everything and shows nothing: a user
// f_yb above f_ub is refused (a line with the red mark), a preloaded
// countersunk bolt is taken without preload (a line without a mark); both
// boxes in the order of the check, shown only when the caller asks.
TEST_F(FastenerTest, DataCheckRecordShowsNothingUntilAsked)
{
    Init_Fastener(&f);
    Set_Bolt_Size(&f, M20);
    Set_Bolt_Class(&f, Bc_10_9);
    f.user_strengths = 1;
    f.fyb = 900;
    f.fub = 800;
    f.large_width = 1;
    f.countersunk = 1;
    Host_Clear_Messages();
    const InputCheckReport r = Calc_Fastener_Check(&f);
    EXPECT_EQ(r.result, CHECK_FAILED);
    EXPECT_EQ(Host_Message_Count(), 0);
    EXPECT_EQ(f.preloaded, 0);
    ASSERT_EQ(r.pieces.size(), 2u);
    EXPECT_EQ(r.pieces[0].text,
              std::string(OLI_Line_Prefix) + "Streckgrenze > Zugfestigkeit " + Get_OLI_Alert() + "\n");
    EXPECT_EQ(r.pieces[1].text,
              std::string(OLI_Line_Prefix) + "Senkschraube: Vorspannung der Schraube nicht möglich\n");
    const std::vector<std::string> boxes = {"Streckgrenze > Zugfestigkeit",
                                            "Senkschraube: Vorspannung der Schraube nicht möglich"};
    EXPECT_EQ(r.boxes, boxes);
    Report_Input_Check(out.f, 0, r);
    EXPECT_EQ(Host_Message_Count(), 0);
    EXPECT_EQ(All(), std::string("Streckgrenze > Zugfestigkeit ") + Get_OLI_Alert() +
                         "\nSenkschraube: Vorspannung der Schraube nicht möglich\n");
    Report_Input_Check(nullptr, 1, r);
    ASSERT_EQ(Host_Message_Count(), 2);
    EXPECT_STREQ(Host_Get_Message(0)->text, boxes[0].c_str());
    EXPECT_STREQ(Host_Get_Message(1)->text, boxes[1].c_str());
}

TEST_F(FastenerTest, SpacingCheck)
{
    Bolt(M20, Bc_8_8);   // d0 = 22
    // e = 25 < 1.2 d0 = 26.4: bit 0, a line with the red mark and a box.
    EXPECT_EQ(Spacing(10, 25, 0, 1, 0, nullptr, out.f, 1, 0, 1), 1);
    std::string l = All();
    EXPECT_EQ(l.rfind("Randabstand: ╬te╬\\1╬r = 25.0 mm ", 0), 0u) << l;
    EXPECT_NE(l.find(" 1.2╬/.╬rd╬\\0╬r = 26.4 mm  "), std::string::npos) << l;
    EXPECT_STREQ(Host_Get_Message(0)->text, "Schraubenabstand e1 < 1.2*d0 = 26.4 mm");
    // e = 30 within 4 t + 40 = 80: nothing printed unless asked.
    EXPECT_EQ(Spacing(10, 30, 0, 1, 0, nullptr, out.f, 0, 0, 1), 0);
    EXPECT_EQ(All(), "");
    EXPECT_EQ(Spacing(10, 30, 0, 1, 0, "", out.f, 0, 1, 1), 0);
    EXPECT_EQ(All(), "e╬\\╬r = 30.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm,  ╬te╬\\╬r = 30.0 mm < 4╬/.╬rt + 40 mm = 80.0 mm\n");
    // e = 90 > 80: bit 1 and the blue mark; weathering steel: max(8 t, 125) = 125.
    EXPECT_EQ(Spacing(10, 90, 0, 0, 0, "B1:", nullptr, 0, 0, 1), 2);
    EXPECT_EQ(Spacing(10, 90, 0, 0, 1, "B1:", nullptr, 0, 0, 1), 0);
    // Spacing: p = 48 < 2.2 d0 = 48.4 in the first direction, above 2.4 d0 not.
    EXPECT_EQ(Spacing(10, 0, 48, 1, 0, nullptr, nullptr, 0, 0, 0), 1);
    EXPECT_EQ(Spacing(10, 0, 53, 0, 0, nullptr, nullptr, 0, 0, 0), 0);
    // Maximum min(14 t, 200) = 140 for t = 10; 175 for weathering steel and t = 15.
    EXPECT_EQ(Spacing(10, 0, 150, 1, 0, nullptr, nullptr, 0, 0, 1), 2);
    EXPECT_EQ(Spacing(15, 0, 180, 1, 1, nullptr, nullptr, 0, 0, 1), 2);
    EXPECT_EQ(Spacing(15, 0, 170, 1, 1, nullptr, nullptr, 0, 0, 1), 0);
}

TEST_F(FastenerTest, FileBlockRoundTrip)
{
    Init_Fastener_Defaults(&f);
    f.kind = FASTENER_BOLT;
    f.hole_type = HOLE_SHORT_SLOT_PERP;
    f.hole_extra = 7.5;
    f.countersunk = 1;
    f.tks = 6.25;
    f.tms = 3.5;
    f.countersunk_head = 36;
    f.given_preload = 123456.5;
    f.elongation = 11;
    f.user_strengths = 1;
    f.fyb = 777.125;
    f.washers = 1;
    f.material_index = 1;
    f.pin_replaceable = 1;
    std::strcpy(f.mat.name, "Test");
    EXPECT_EQ(Check_Material(&f.mat, 0.0, nullptr, 0, nullptr), CHECK_PASSED);   // as the reader does
    FILE *t = tmpfile();
    ASSERT_EQ(Write_Fastener(t, &f), 0);
    rewind(t);
    FastenerRecord g;
    Init_Fastener(&g);
    ASSERT_EQ(Read_Fastener(t, &g), 0);
    fclose(t);
    EXPECT_EQ(Compare_Fastener(&f, &g), 1);
    EXPECT_EQ(g.washers, 1);
    EXPECT_EQ(g.given_preload, 123456.5);
    EXPECT_EQ(g.fyb, 777.125);
    // Compare sees a change beyond 0.01, not within it, and ignores the derived values.
    g.tms += 0.005;
    g.derived_class = 3;
    g.washers = 2;
    EXPECT_EQ(Compare_Fastener(&f, &g), 1);
    g.tms += 0.02;
    EXPECT_EQ(Compare_Fastener(&f, &g), 0);
    EXPECT_EQ(Compare_Fastener(&f, nullptr), 0);
}

TEST_F(FastenerTest, OlderBlocks)
{
    // Version 1 keeps what the record held for the fields it lacks.
    f.countersunk = 1;
    f.tms = 4.5;
    f.countersunk_head = 33;
    f.elongation = 7;
    f.given_preload = 99000;
    f.washers = 2;
    FILE *in = testutil::Open_Fixture("fast/fastener_v1.txt");
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(Read_Fastener(in, &f), 0);
    fclose(in);
    EXPECT_EQ(f.size, 5);
    EXPECT_EQ(f.bolt_class, 5);
    EXPECT_EQ(f.hole_type, HOLE_OVERSIZE);
    EXPECT_EQ(f.hole_extra, 3.0);
    EXPECT_EQ(f.countersunk, 1);
    EXPECT_EQ(f.tms, 4.5);
    EXPECT_EQ(f.countersunk_head, 33.0);
    EXPECT_EQ(f.elongation, 7.0);
    EXPECT_EQ(f.given_preload, 99000.0);
    EXPECT_EQ(f.washers, 2);
    // Version 0 counted the sizes from M12: stored 2 is M20.
    Init_Fastener(&f);
    in = testutil::Open_Fixture("fast/fastener_v0.txt");
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(Read_Fastener(in, &f), 0);
    fclose(in);
    EXPECT_EQ(f.size, 6);
    EXPECT_STREQ(Get_Bolt_Size_Name(f.size), "M20");
}

TEST_F(FastenerTest, NewerOrShortBlocksAreRefused)
{
    Init_Fastener_Defaults(&f);
    FastenerRecord before = f;
    FILE *t = testutil::Stream_Of(" 6\n");
    Host_Set_Refresh_Mode(1);
    EXPECT_EQ(Read_Fastener(t, &f), 1);
    fclose(t);
    // A block cut short in the material leaves the record as it was.
    t = tmpfile();
    EXPECT_EQ(Write_Fastener(t, &before), IO_OK);
    fflush(t);
    long end = ftell(t);
    ASSERT_EQ(ftruncate(fileno(t), end - 40), 0);   // into the material's numbers
    rewind(t);
    FastenerRecord g;
    Init_Fastener(&g);
    FastenerRecord g0 = g;
    EXPECT_EQ(Read_Fastener(t, &g), 1);
    fclose(t);
    EXPECT_EQ(std::memcmp(&g, &g0, sizeof g), 0);
    EXPECT_EQ(Compare_Fastener(&f, &before), 1);
}

// The oldest blocks counted the sizes from M12 and are shifted on reading; a
// size beyond the table is refused before the shift, which would overflow.
TEST_F(FastenerTest, OldBlockSizeBeyondTheTableIsRefused)
{
    const std::string block = testutil::Fixture_Text("fast/fastener_v0.txt");
    const std::string stored = " 1 0 2 0 0 ";
    const size_t at = block.find(stored);
    ASSERT_NE(at, std::string::npos);
    for (const char *size : {"2147483647", "-1", "9"}) {
        SCOPED_TRACE(size);
        std::string bad = block;
        bad.replace(at, stored.size(), std::string(" 1 0 ") + size + " 0 0 ");
        FILE *t = testutil::Stream_Of(bad);
        ASSERT_NE(t, nullptr);
        Init_Fastener_Defaults(&f);
        FastenerRecord before = f;
        EXPECT_EQ(Read_Fastener(t, &f), 1);
        fclose(t);
        EXPECT_EQ(std::memcmp(&f, &before, sizeof f), 0);
    }
}

// A class or size number that names no row of its table is a damaged block:
// refused whole, the record left as it was; the last rows of both read.
TEST_F(FastenerTest, ClassOrSizeOutsideTheTableIsRefused)
{
    Init_Fastener_Defaults(&f);
    const std::string block = testutil::Written([&](FILE *t) { EXPECT_EQ(Write_Fastener(t, &f), IO_OK); });
    std::vector<std::string> words;
    for (size_t at = 0; (at = block.find_first_not_of(" \n", at)) != std::string::npos;) {
        const size_t end = block.find_first_of(" \n", at);
        words.push_back(block.substr(at, end - at));
        at = end;
    }
    // the version, then kind, class, slip-resistant, hole type, t_ks, large width, fitted, size
    const size_t cls = 2, size = 8;
    ASSERT_GT(words.size(), size);
    ASSERT_EQ(words[cls], "6");
    ASSERT_EQ(words[size], "6");
    struct Case {
        size_t word;
        const char *value;
        IoResult result;
    } cases[] = {
        {cls, "10", IO_FAILED}, {cls, "-1", IO_FAILED}, {cls, "9", IO_OK},
        {size, "12", IO_FAILED}, {size, "-1", IO_FAILED}, {size, "11", IO_OK},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.word) + " = " + c.value);
        std::vector<std::string> bad = words;
        bad[c.word] = c.value;
        std::string text;
        for (const std::string &w : bad)
            text += " " + w;
        FastenerRecord g;
        Init_Fastener(&g);
        const FastenerRecord before = g;
        EXPECT_EQ(Read_From(text + "\n", Read_Fastener, &g), c.result);
        if (c.result == IO_FAILED)
            EXPECT_EQ(std::memcmp(&g, &before, sizeof g), 0);
        else
            EXPECT_TRUE(c.word == cls ? Bolt_Class_Of(&g) == Bc_80 : Bolt_Size_Of(&g) == M36);
    }
}

TEST_F(FastenerTest, PrintOfAPreloadedBolt)
{
    Bolt(M16, Bc_10_9, 1);   // F_p,C* = 0.7 * 900 * 157 = 98910 N
    Print_Fastener(&f, 1, 0, out.f, 0);
    EXPECT_EQ(All(), "Schraube: Festigkeitsklasse 10.9, Schraubengröße M16\n"
                     "große Schlüsselweite (HV-Schraube), vorgespannt (zur Info: Regelvorspannkraft "
                     "F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 98.9 kN)\n"
                     "Gewinde in der Scherfuge\n");
    Bolt(M16, Bc_5_6);
    f.hole_type = HOLE_SHORT_SLOT_PERP;
    f.hole_extra = 10;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), CHECK_PASSED);
    Print_Fastener(&f, 0, 0x08, out.f, 1);
    std::string l = All();
    EXPECT_EQ(l.rfind("Festigkeitsklasse 5.6\nRechenparameter:\n"
                      "char. Streckgrenze f╬\\yb╬r = 300.0 N/mm²\nchar. Zugfestigkeit f╬\\ub╬r = 500.0 N/mm²\n"
                      "Schraubengröße M16\nLangloch horizontal (Lochlänge d╬\\L╬r = 28.0 mm)\nRechenparameter:\n"
                      "Schaftdurchmesser d = 16.0 mm,  Nennlochspiel úd = 2.0 mm  ê  Lochdurchmesser d╬\\0╬r = 18.0 mm\n",
                      0),
              0u)
        << l;
    EXPECT_NE(l.find("Unterlegscheibe beidseitig\nSchaft in der Scherfuge\n"), std::string::npos) << l;
}

TEST_F(FastenerTest, PrintOfRivetsAndPins)
{
    f.kind = FASTENER_RIVET;
    f.material_index = 1;
    f.d0 = 21;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), CHECK_PASSED);
    Print_Fastener(&f, 1, 0, out.f, 1);
    EXPECT_EQ(All(), "Niet: \nNietwerkstoff: RSt 38\nRechenparameter:\n"
                     "char. Streckgrenze f╬\\yr╬r = 225.0 N/mm²\nchar. Zugfestigkeit f╬\\ur╬r = 370.0 N/mm²\n"
                     "Durchmesser des Nietlochs d╬\\0╬r = 21.0 mm\n");
    Init_Fastener(&f);
    f.kind = FASTENER_PIN;
    f.pin_replaceable = 1;
    f.material_index = 0;
    f.pin_d = 30;
    f.d0 = 30.5;
    EXPECT_EQ(Check_Fastener(&f, nullptr, 0), CHECK_PASSED);
    Print_Fastener(&f, 1, 0, out.f, 0);
    EXPECT_EQ(All(), "Bolzen, austauschbar: Bolzenwerkstoff: Festigkeitsklasse 4.8\n"
                     "Durchmesser des Bolzens d = 30.0 mm\nDurchmesser des Bolzenlochs d╬\\0╬r = 30.5 mm\n");
    // Nothing for a kind outside the four.
    f.kind = 4;
    Print_Fastener(&f, 1, 0, out.f, 1);
    EXPECT_EQ(All(), "");
}

} // namespace

} } // namespace fastener_test
