// The record forms of the components: each works its numbers out without a
// print list (checked against hand calculations) and its print writes the
// lines of the one-pass form from the record alone.
#include "material/bolt/fastener.h"
#include "material/bolt/fasttab.h"
#include "material/comp/compbase.h"
#include "material/comp/compplate.h"
#include "material/comp/compweb.h"
#include "material/comp/tstub.h"
#include "material/plate.h"
#include "tests/material/matworld.h"
#include "tests/material/paralines.h"
#include "tests/testutil.h"

#include "host/consts.h"
#include "host/hostmsg.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace comprecords_test { namespace {

struct RecordTest : ::testing::Test {
    testutil::Capture out;
    void SetUp() override
    {
        Reset_Material_World();
    }
};

TEST_F(RecordTest, ResistanceVerdictsAreJudgedWithoutALine)
{
    struct {
        double R;
        ComponentResistanceVerdict verdict;
    } cases[] = {
        {0.001, COMPONENT_RESISTANCE_OK},         {0.0009, COMPONENT_RESISTANCE_ZERO},
        {-0.001, COMPONENT_RESISTANCE_ZERO},      {-0.0011, COMPONENT_RESISTANCE_NEGATIVE},
        {NAN, COMPONENT_RESISTANCE_UNDETERMINED}, {-INFINITY, COMPONENT_RESISTANCE_UNDETERMINED},
    };
    for (auto &k : cases) {
        EXPECT_EQ(Judge_Component_Resistance(k.R), k.verdict) << k.R;
        EXPECT_EQ(Component_Resistance_Result(k.verdict),
                  k.verdict == COMPONENT_RESISTANCE_OK ? CHECK_PASSED : CHECK_FAILED);
    }
    Print_Component_Resistance(out.f, COMPONENT_RESISTANCE_OK);
    EXPECT_TRUE(Para_Lines(out).empty());
}

TEST_F(RecordTest, BeamWebTensionRecord)
{
    BeamWebTensionComponent c;
    Init_Beam_Web_Tension_Example(&c); // t_wb = 8, b_eff = 100, S235, gamma_M0 1.00, gamma_M2 1.25
    c.a_w = 3.0;
    c.weld_kind = 1;
    const BeamWebTensionCheck k = Calc_Beam_Web_Tension_Check(c);
    ASSERT_TRUE(k.computed);
    EXPECT_EQ(k.result, CHECK_PASSED);
    // 100 * 8 * 235 / 1.00 = 188.0 kN; welds 2 * 360/(sqrt 3 * 0.8 * 1.25) * 3 * 100 = 124.71 kN govern.
    EXPECT_NEAR(k.F_web, 188000.0, 1e-6);
    EXPECT_NEAR(k.strength.f, 360.0 / (SQRT3 * 0.8 * 1.25), 1e-9);
    EXPECT_NEAR(k.F_weld, 124707.658, 1e-3);
    EXPECT_EQ(k.F, k.F_weld);
    // The print reads the record only: the component may change after it.
    Init_Beam_Web_Tension(&c);
    Print_Beam_Web_Tension(out.f, 0, k);
    EXPECT_TRUE(Has_Text(Para_Lines(out), "Gesamttragfähigkeit des Blechs:  F╬\\t,wb,Rd╬r = F╬\\t,w,Rd╬r = 124.71 kN"));

    // Refused: a number that is none stops before the factors; missing
    // factors are each recorded, and nothing is computed.
    Init_Beam_Web_Tension_Example(&c);
    c.t_wb = NAN;
    c.gamma_M0 = 0.0;
    BeamWebTensionCheck r = Calc_Beam_Web_Tension_Check(c);
    EXPECT_FALSE(r.computed);
    EXPECT_EQ(r.result, CHECK_FAILED);
    ASSERT_EQ(r.refused.n, 1);
    EXPECT_FALSE(r.refused.item[0].gamma);
    c.t_wb = 8.0;
    c.ultimate = 1;
    c.gamma_M2 = 0.0005;
    r = Calc_Beam_Web_Tension_Check(c);
    ASSERT_EQ(r.refused.n, 1); // gamma_M0 is not used with the ultimate flag
    EXPECT_TRUE(r.refused.item[0].gamma);
    EXPECT_STREQ(r.refused.item[0].value.symbol, "M2");
    EXPECT_EQ(r.F, 0.0);
    Print_Beam_Web_Tension(out.f, 1, r);
    EXPECT_EQ(Para_Lines(out).size(), 1u);
}

TEST_F(RecordTest, PlateAxialShearRecord)
{
    PlateAxialShearComponent c;
    Init_Plate_Axial_Shear_Example(&c); // 280 x 8 (net 236), S235, tension and shear
    c.compression = 1;
    PlateAxialShearCheck k = Calc_Plate_Axial_Shear_Check(c);
    ASSERT_TRUE(k.judged);
    EXPECT_EQ(k.result, CHECK_PASSED);
    // N_pl = 280*8*235/1.0 = 526.4 kN, N_u = 0.9*236*8*360/1.25 = 489.37 kN governs.
    EXPECT_NEAR(k.t.N_pl, 526400.0, 1e-6);
    EXPECT_NEAR(k.N_t_Rd, 0.9 * 236 * 8 * 360 / 1.25, 1e-6);
    EXPECT_NEAR(k.N_c_Rd, 526400.0, 1e-6);
    // V_pl = 280*8*235/(sqrt 3) = 303.92 kN, V_u = 236*8*360/(sqrt 3 * 1.25) = 313.87 kN: V_pl governs.
    EXPECT_NEAR(k.V_Rd, 280 * 8 * 235 / SQRT3, 1e-6);
    EXPECT_TRUE(k.v.has_pl && k.v.has_u);

    // gamma_M2 missing: tension and shear refused (not computed), compression stands.
    c.standardised = 0;
    c.gamma_M2 = 0.0;
    k = Calc_Plate_Axial_Shear_Check(c);
    EXPECT_EQ(k.result, CHECK_FAILED);
    EXPECT_FALSE(k.tension.computed);
    EXPECT_FALSE(k.shear.computed);
    EXPECT_EQ(k.tension.refused.n, 1);
    EXPECT_TRUE(k.compression.computed);
    EXPECT_EQ(k.compression.verdict, COMPONENT_RESISTANCE_OK);
    EXPECT_EQ(k.N_t_Rd, 0.0);
    EXPECT_NEAR(k.N_c_Rd, 526400.0, 1e-6);
    // The one-pass form stores the same and prints the same lines.
    Print_Plate_Axial_Shear(out.f, 1, k);
    const auto printed = Para_Lines(out);
    EXPECT_EQ(Calc_Plate_Axial_Shear(&c, out.f, 1), CHECK_FAILED);
    EXPECT_EQ(Para_Lines(out), printed);
    EXPECT_NEAR(c.N_c_Rd, 526400.0, 1e-6);

    // Class 4 without an effective width: N_c,Rd 0, judged "= 0".
    Init_Plate_Axial_Shear_Example(&c);
    c.tension = c.shear = 0;
    c.compression = 1;
    c.section_class = 4;
    k = Calc_Plate_Axial_Shear_Check(c);
    EXPECT_TRUE(k.class4_undetermined);
    EXPECT_EQ(k.compression.verdict, COMPONENT_RESISTANCE_ZERO);
    EXPECT_EQ(k.result, CHECK_FAILED);
}

TEST_F(RecordTest, PlateAxialShearDataCheckRecord)
{
    // Each refused input: the record fails, its print gives the one-pass
    // check's lines, and both leave the component alike (length, material).
    struct Case {
        const char *name;
        void (*change)(PlateAxialShearComponent &);
        CheckResult result;
        bool lines = true; // a refusal has its line (a plate below 0.01 mm none)
    };
    const Case cases[] = {
        {"example", [](PlateAxialShearComponent &) {}, CHECK_PASSED, false},
        {"thickness not a number", [](PlateAxialShearComponent &c) { c.t = NAN; }, CHECK_FAILED},
        {"width below 0.01 mm", [](PlateAxialShearComponent &c) { c.b = c.b_net = 0.005; }, CHECK_FAILED, false},
        {"class 5 in compression",
         [](PlateAxialShearComponent &c) {
             c.compression = 1;
             c.section_class = 5;
         },
         CHECK_FAILED},
        {"net above gross", [](PlateAxialShearComponent &c) { c.b_net = c.b + 1.0; }, CHECK_FAILED},
        {"no yield strength",
         [](PlateAxialShearComponent &c) {
             c.mat.user_values = 1;
             c.mat.fy1 = c.mat.fy2 = c.mat.fy3 = 0.0;
         },
         CHECK_FAILED},
        {"gamma_M2 missing",
         [](PlateAxialShearComponent &c) {
             c.standardised = 0;
             c.gamma_M0 = 0.0;
             c.gamma_M2 = 0.0;
         },
         CHECK_FAILED},
        {"compression alone needs no gamma_M2",
         [](PlateAxialShearComponent &c) {
             c.standardised = 0;
             c.gamma_M2 = 0.0;
             c.tension = c.shear = 0;
             c.compression = 1;
             c.length = 0.0;
         },
         CHECK_PASSED, false},
    };
    for (const Case &k : cases) {
        PlateAxialShearComponent a;
        Init_Plate_Axial_Shear_Example(&a);
        k.change(a);
        PlateAxialShearComponent b = a;
        const PlateAxialShearDataCheck r = Check_Plate_Axial_Shear_Data(&a);
        EXPECT_EQ(r.result, k.result) << k.name;
        Print_Plate_Axial_Shear_Data(out.f, r);
        const auto printed = Para_Lines(out);
        EXPECT_EQ(Check_Plate_Axial_Shear(&b, out.f, 1, 0), k.result) << k.name;
        EXPECT_EQ(Para_Lines(out), printed) << k.name;
        EXPECT_EQ(k.lines, !printed.empty()) << k.name;
        EXPECT_EQ(a.length, b.length) << k.name;
        EXPECT_EQ(a.mat.fy, b.mat.fy) << k.name;
        EXPECT_EQ(a.mat.fu, b.mat.fu) << k.name;
    }
    EXPECT_EQ(Check_Plate_Axial_Shear_Data(nullptr).result, CHECK_FAILED);
}

TEST_F(RecordTest, TStubDistancesMAndEMin)
{
    struct {
        int kind;
        double m_1, m_given, m;
        bool given;
    } cases[] = {
        {TSTUB_COLUMN_FLANGE, 0, 0, 78.5, false},        // 0.5*(300 - 11) - 16 - 50
        {TSTUB_END_PLATE, 35, 42, 42.0, true},           // a given m stands
        {TSTUB_END_PLATE_EXTENDED, 35, 42, 35.0, false}, // the extended part takes m_1
    };
    for (auto &k : cases) {
        const TStubMCheck m = Calc_TStub_M(k.kind, 300, 11, 16, 50, k.m_1, k.m_given);
        EXPECT_DOUBLE_EQ(m.m, k.m) << k.kind;
        EXPECT_EQ(m.given, k.given) << k.kind;
    }
    // Within 0.001 of 0 it is 0, and its line says so at level 2.
    const TStubMCheck zero = Calc_TStub_M(TSTUB_COLUMN_FLANGE, 100, 10, 30, 14.9995, 0, 0);
    EXPECT_EQ(zero.m, 0.0);
    Print_TStub_M(out.f, 2, zero);
    EXPECT_EQ(Para_Lines(out).size(), 2u);

    // e_min: e less half the overhang of a wider flange, 60 - (300 - 200)/2 = 10; the extended part's e_1.
    EXPECT_DOUBLE_EQ(Calc_TStub_E_Min(TSTUB_COLUMN_FLANGE, 300, 200, 60, 25).e_min, 10.0);
    EXPECT_DOUBLE_EQ(Calc_TStub_E_Min(TSTUB_END_PLATE, 200, 300, 60, 25).e_min, 60.0);
    EXPECT_DOUBLE_EQ(Calc_TStub_E_Min(TSTUB_END_PLATE_EXTENDED, 300, 200, 60, 25).e_min, 25.0);
}

TEST_F(RecordTest, TStubGeometryRecordKeepsLinesAndBoxesApart)
{
    TStub t;
    Init_TStub(&t);
    t.e = 18;   // below d_p/2 = 18.5
    t.m = 17;   // below too: one box for both, a line each
    t.e_1 = 10; // a line and a box of its own
    t.position_check = TSTUB_POSITION_REPORT;
    TStubGeometryCheck k = Check_TStub_Geometry(&t, TSTUB_COLUMN_FLANGE, 37.0);
    EXPECT_EQ(k.result, CHECK_PASSED); // report only
    ASSERT_EQ(k.lines, 3);
    EXPECT_EQ(k.line[0].rule, TSTUB_RULE_E);
    EXPECT_EQ(k.line[1].rule, TSTUB_RULE_M);
    EXPECT_EQ(k.line[2].rule, TSTUB_RULE_E_1);
    EXPECT_EQ(k.line[1].value, 17.0);
    EXPECT_EQ(k.line[1].limit, 18.5);
    EXPECT_EQ(k.boxes, 2);
    Host_Clear_Messages();
    Show_TStub_Geometry_Boxes(1, k);
    EXPECT_EQ(Host_Message_Count(), 0); // a report shows no box
    Print_TStub_Geometry(out.f, k);
    EXPECT_EQ(Para_Lines(out).size(), 3u);

    t.position_check = TSTUB_POSITION_CHECK;
    k = Check_TStub_Geometry(&t, TSTUB_COLUMN_FLANGE, 37.0);
    EXPECT_EQ(k.result, CHECK_FAILED);
    Show_TStub_Geometry_Boxes(0, k);
    EXPECT_EQ(Host_Message_Count(), 0);
    Show_TStub_Geometry_Boxes(1, k);
    ASSERT_EQ(Host_Message_Count(), 2);
    EXPECT_EQ(
        std::string(Host_Get_Message(1)->text),
        "Äquivalenter T-Stummel - Stützenflansch:\nAbstand der Schraubenachse zum freien Rand e1 < dp/2 = 18.5 mm");
}

TEST_F(RecordTest, FastenerTensionRecordKeepsTheUncappedResistance)
{
    FastenerRecord f;
    Init_Fastener(&f);
    Set_Bolt_Size(&f, BoltSize::M20);
    Set_Bolt_Class(&f, BoltClass::Bc_10_9);
    ASSERT_EQ(Check_Fastener(&f, nullptr, 0), 0); // takes f_ub and A_s from the tables
    f.preloaded = f.slip_resistant = 1;
    // 0.9 * 1000 * 245 / 1.25 = 176.4 kN, capped by 0.7 * 1000 * 245 / 1.1 = 155.91 kN.
    FastenerTensionCheck k = Calc_Fastener_Tension_Check(&f, 0, 1.25, 1.1, 0.0);
    ASSERT_FALSE(k.refused);
    EXPECT_NEAR(k.F, 176400.0, 1e-6);
    EXPECT_TRUE(k.capped);
    EXPECT_NEAR(k.result, 171500.0 / 1.1, 1e-6);
    EXPECT_EQ(k.result, k.cap);
    // Without gamma_M7 the cap cannot be formed: refused, no resistance.
    k = Calc_Fastener_Tension_Check(&f, 0, 1.25, 0.0, 0.0);
    EXPECT_TRUE(k.refused);
    EXPECT_EQ(k.result, 0.0);
    Print_Fastener_Tension(out.f, 2, k);
    Print_OLI_Text(out.f, "\n");
    EXPECT_EQ(Para_Lines(out), (std::vector<std::string>{"F╬\\t,Rd╬r = 0.00 kN"}));
}

} } // namespace comprecords_test
