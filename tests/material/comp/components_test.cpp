// Basic components of the component method (EN 1993-1-8 table 6.1): beam web
// in tension, plate in tension, compression or shear, bolts in tension, bolts
// in shear, plate in bearing and welds. The examples against hand
// calculations, the refusal of missing partial factors, the verdict on zero
// resistances, the print lines and the file blocks.
#include "material/comp/compbase.h"
#include "material/comp/compbear.h"
#include "material/comp/compbshear.h"
#include "material/comp/compbtens.h"
#include "material/comp/compplate.h"
#include "material/comp/compweb.h"
#include "material/comp/compweld.h"
#include "material/weld/weldjnt.h"
#include "tests/material/paralines.h"
#include "tests/material/matworld.h"
#include "tests/testutil.h"

#include "host/consts.h"
#include "host/hostmsg.h"
#include "itools/ioli/verdict.h"
#include "nad/nadset.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace components_test { namespace {

namespace {

struct ComponentTest : ::testing::Test {
    testutil::Capture out;
    void SetUp() override
    {
        Reset_Material_World();
        EC3_Condition_Flag = 0;
    }
    void TearDown() override
    {
        Set_NAD_By_Name(NAD_NAME_GERMAN);
        Host_Set_Refresh_Mode(0);
    }
};

struct Records {
    BeamWebTensionComponent web;
    PlateAxialShearComponent plate;
    BoltsTensionComponent tension;
    BoltsShearComponent shear;
    PlateBearingComponent bearing;
    WeldComponent weld;
};

// One component seen through its family, for the tests that every
// component must pass alike.
struct Family {
    const char *name;
    std::function<void()> example;           // Init_<W>_Example
    std::function<int(FILE *, int)> check;   // Check_<W> (file, level, 0)
    std::function<int(FILE *, int)> calc;    // Calc_<W>
    std::function<double()> result;          // the resistance the caller reads
    std::function<void()> spoil_gamma;       // user factors, the one that matters 0
    std::function<int(FILE *)> write;
    std::function<int(FILE *)> read;
    std::function<void()> init;              // Init_<W>
    std::function<void()> mark;              // changes every input the block holds
    std::function<void(Records &)> copy_into; // Copy_<W> into the same kind of another set
    std::function<void()> spoil_number;      // an input that a formula would pass over when NaN
};

std::vector<Family> Families(Records &r)
{
    return {
        {"beam web", [&] { Init_Beam_Web_Tension_Example(&r.web); },
         [&](FILE *f, int l) { return Check_Beam_Web_Tension(&r.web, f, l, 0); },
         [&](FILE *f, int l) { return Calc_Beam_Web_Tension(&r.web, f, l); }, [&] { return r.web.F_t_wb_Rd; },
         [&] { r.web.standardised = 0, r.web.gamma_M0 = 0.0; },
         [&](FILE *f) { return Write_Beam_Web_Tension(f, &r.web); },
         [&](FILE *f) { return Read_Beam_Web_Tension(f, &r.web); }, [&] { Init_Beam_Web_Tension(&r.web); },
         [&] {
             r.web.standardised = 0;
             r.web.gamma_M0 = 1.05, r.web.gamma_M2 = 1.3, r.web.t_wb = 9.5, r.web.b_eff_t_wb = 111.0;
             r.web.welds_ignored = 1, r.web.a_w = 5.0;
         },
         [&](Records &d) { Copy_Beam_Web_Tension(&r.web, &d.web); },
         [&] { r.web.a_w = NAN; }},
        {"plate", [&] { Init_Plate_Axial_Shear_Example(&r.plate); },
         [&](FILE *f, int l) { return Check_Plate_Axial_Shear(&r.plate, f, l, 0); },
         [&](FILE *f, int l) { return Calc_Plate_Axial_Shear(&r.plate, f, l); }, [&] { return r.plate.N_t_Rd; },
         [&] { r.plate.standardised = 0, r.plate.gamma_M2 = 0.0; },
         [&](FILE *f) { return Write_Plate_Axial_Shear(f, &r.plate); },
         [&](FILE *f) { return Read_Plate_Axial_Shear(f, &r.plate); }, [&] { Init_Plate_Axial_Shear(&r.plate); },
         [&] {
             r.plate.standardised = 0, r.plate.compression = 1, r.plate.section_class = 4, r.plate.b_eff = 150.0;
             r.plate.b_net = 230.0, r.plate.length = 600.0, r.plate.gamma_M0 = 1.1, r.plate.gamma_M2 = 1.3;
         },
         [&](Records &d) { Copy_Plate_Axial_Shear(&r.plate, &d.plate); },
         [&] { r.plate.b_net = NAN; }},
        {"bolts in tension", [&] { Init_Bolts_Tension_Example(&r.tension); },
         [&](FILE *f, int l) { return Check_Bolts_Tension(&r.tension, f, l, 0); },
         [&](FILE *f, int l) { return Calc_Bolts_Tension(&r.tension, f, l); }, [&] { return r.tension.result; },
         [&] { r.tension.standardised = 0, r.tension.gamma_M2 = 0.0; },
         [&](FILE *f) { return Write_Bolts_Tension(f, &r.tension); },
         [&](FILE *f) { return Read_Bolts_Tension(f, &r.tension); }, [&] { Init_Bolts_Tension(&r.tension); },
         [&] {
             r.tension.standardised = 0, r.tension.n = 4, r.tension.gamma_M2 = 1.3, r.tension.gamma_M7 = 1.2;
             r.tension.plate.t = 15.0;
             Init_Material_Defaults(&r.tension.bolt.mat);   // as a read leaves it
         },
         [&](Records &d) { Copy_Bolts_Tension(&r.tension, &d.tension); },
         [&] { r.tension.plate.t = NAN; }},
        {"bolts in shear", [&] { Init_Bolts_Shear_Example(&r.shear); },
         [&](FILE *f, int l) { return Check_Bolts_Shear(&r.shear, f, l, 0); },
         [&](FILE *f, int l) { return Calc_Bolts_Shear(&r.shear, f, l); }, [&] { return r.shear.shear_result; },
         [&] { r.shear.standardised = 0, r.shear.gamma_M2 = 0.0; },
         [&](FILE *f) { return Write_Bolts_Shear(f, &r.shear); },
         [&](FILE *f) { return Read_Bolts_Shear(f, &r.shear); }, [&] { Init_Bolts_Shear(&r.shear); },
         [&] {
             r.shear.standardised = 0, r.shear.options = BOLTS_SHEAR_THREADS, r.shear.shear_planes = 2;
             r.shear.t_p = 8.0, r.shear.n = 3, r.shear.slip_class = 2, r.shear.gamma_M3 = 1.1;
             r.shear.tension = 1, r.shear.L_j = 420.0;
             Init_Material_Defaults(&r.shear.bolt.mat);
         },
         [&](Records &d) { Copy_Bolts_Shear(&r.shear, &d.shear); },
         [&] { r.shear.L_j = NAN; }},
        {"plate in bearing", [&] { Init_Plate_Bearing_Example(&r.bearing); },
         [&](FILE *f, int l) { return Check_Plate_Bearing(&r.bearing, f, l, 0); },
         [&](FILE *f, int l) { return Calc_Plate_Bearing(&r.bearing, f, l); }, [&] { return r.bearing.result; },
         [&] { r.bearing.standardised = 0, r.bearing.gamma_M2 = 0.0; },
         [&](FILE *f) { return Write_Plate_Bearing(f, &r.bearing); },
         [&](FILE *f) { return Read_Plate_Bearing(f, &r.bearing); }, [&] { Init_Plate_Bearing(&r.bearing); },
         [&] {
             r.bearing.standardised = 0, r.bearing.rows = 3, r.bearing.per_row = 4, r.bearing.e_1 = 45.0;
             r.bearing.p_2 = 70.0, r.bearing.single_lap = 0, r.bearing.t_p = 4.0, r.bearing.shear_planes = 2;
             Init_Material_Defaults(&r.bearing.bolt.mat);
         },
         [&](Records &d) { Copy_Plate_Bearing(&r.bearing, &d.bearing); },
         [&] { r.bearing.e_1 = NAN; }},
        {"weld", [&] { Init_Weld_Component_Example(&r.weld); },
         [&](FILE *f, int l) { return Check_Weld_Component(&r.weld, f, l, 0); },
         [&](FILE *f, int l) { return Calc_Weld_Component(&r.weld, f, l); }, [&] { return r.weld.F_w_Rd; },
         [&] { r.weld.standardised = 0, r.weld.gamma_M2 = 0.0; },
         [&](FILE *f) { return Write_Weld_Component(f, &r.weld); },
         [&](FILE *f) { return Read_Weld_Component(f, &r.weld); }, [&] { Init_Weld_Component(&r.weld); },
         [&] {
             r.weld.standardised = 0, r.weld.gamma_M2 = 1.3, r.weld.side = WELD_SIDE_LEFT, r.weld.packing = 1;
             r.weld.t_p = 3.0, r.weld.directional = 1, r.weld.weld.a = 5.0, r.weld.plate2.t = 25.0;
         },
         [&](Records &d) { Copy_Weld_Component(&r.weld, &d.weld); },
         [&] { r.weld.t_p = NAN; }},
    };
}

// Hand calculations of the examples to EN 1993-1-8 (German annex: gamma_M0 =
// 1.0, gamma_M2 = 1.25; S235 f_y = 235, f_u = 360, beta_w = 0.8; M20 10.9
// f_ub = 1000, A = 314.16 mm², A_s = 245 mm², d_0 = 22 mm):
//   beam web 6.2.6.8:     b_eff t f_y / gamma_M0 = 100 * 8 * 235 = 188.0 kN
//   plate in tension:     min(280 * 8 * 235, 0.9 * 236 * 8 * 360 / 1.25) = 489.37 kN
//   bolts in tension:     k_2 f_ub A_s / gamma_M2 = 0.9 * 1000 * 245 / 1.25 = 176.40 kN
//                         (B_p,Rd = 0.6 pi d_m t_p f_u / gamma_M2 = 363.9 kN does not govern)
//   bolts in shear:       alpha_v f_ub A / gamma_M2 = 0.6 * 1000 * 314.16 / 1.25 = 150.80 kN
//   plate in bearing:     see PlateBearingByHand, 783.80 kN
//   weld, both sides:     2 a f_u / (sqrt 3 beta_w gamma_M2) = 2 * 4 * 207.85 = 16.63 kN/cm
TEST_F(ComponentTest, ExamplesGiveTheHandValues)
{
    Records r;
    const double expected[] = {
        100.0 * 8.0 * 235.0,
        0.9 * 236.0 * 8.0 * 360.0 / 1.25,
        0.9 * 1000.0 * 245.0 / 1.25,
        0.6 * 1000.0 * PI * 100.0 / 1.25,
        783.80e3,
        2.0 * 4.0 * 1000.0 * 360.0 / (SQRT3 * 0.8 * 1.25),
    };
    const double tolerance[] = {1e-6, 1e-6, 1e-6, 1e-6, 5.0, 1e-3};
    auto all = Families(r);
    for (size_t i = 0; i < all.size(); ++i) {
        auto &c = all[i];
        c.example();
        EXPECT_EQ(c.check(out.f, 0), 0) << c.name;
        EXPECT_EQ(c.calc(nullptr, 1), 0) << c.name;
        EXPECT_NEAR(c.result(), expected[i], tolerance[i]) << c.name;
        EXPECT_TRUE(Para_Lines(out).empty()) << c.name << ": the check of the example reports nothing";
    }
    // The shear resistance of the plate example: min(V_pl, V_u) =
    // min(280 * 8 * 235 / sqrt 3, 236 * 8 * 360 / (sqrt 3 * 1.25)) = 303.92 kN.
    EXPECT_NEAR(r.plate.V_Rd, 280.0 * 8.0 * 235.0 / SQRT3, 1e-6);
    EXPECT_NEAR(r.plate.V_Rd * 0.001, 303.92, 0.005);
    EXPECT_NEAR(r.shear.shear_result * 0.001, 150.80, 0.005);
    EXPECT_NEAR(r.tension.result * 0.001, 176.40, 0.005);
}

// Two rows of two M20 bolts in a 20 mm S235 plate, e_1 = 40, e_2 = 30,
// p_1 = 120, p_2 = 80, d_0 = 22 (EN 1993-1-8 Table 3.4):
//   k_1 = min(2.8 e_2/d_0 - 1.7, 1.4 p_2/d_0 - 1.7, 2.5) = 2.1182 for the edge bolts
//   first row:  alpha_b = min(e_1/(3 d_0), f_ub/f_u, 1) = 0.6061
//   second row: alpha_b = min(p_1/(3 d_0) - 1/4, f_ub/f_u, 1) = 1.0
//   F_b,Rd = k_1 alpha_b f_u d t / gamma_M2, d t f_u / gamma_M2 = 115.2 kN
TEST_F(ComponentTest, PlateBearingByHand)
{
    const double k1 = std::fmin(2.8 * 30.0 / 22.0 - 1.7, 1.4 * 80.0 / 22.0 - 1.7);
    const double base = 360.0 * 20.0 * 20.0 / 1.25;
    const double first = k1 * (40.0 / 66.0) * base, further = k1 * 1.0 * base;
    PlateBearingComponent c;
    Init_Plate_Bearing_Example(&c);
    ASSERT_EQ(Check_Plate_Bearing(&c, nullptr, 0, 0), 0);
    ASSERT_EQ(Calc_Plate_Bearing(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.result, 2.0 * first + 2.0 * further, 1e-6);
    EXPECT_NEAR(c.result * 0.001, 783.80, 0.005);

    // Three bolts per row: the inner bolt takes k_1 = min(1.4 p_2/d_0 - 1.7, 2.5) = 2.5.
    c.rows = 1;
    c.per_row = 3;
    ASSERT_EQ(Calc_Plate_Bearing(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.result, (2.0 * k1 + 2.5) * (40.0 / 66.0) * base, 1e-6);

    // A single-lap joint with one row of one bolt: k_1 alpha_b at most 1.5.
    c.per_row = 1;
    c.p_1 = 0.0;
    c.e_1 = 80.0;
    c.e_2 = 50.0;
    ASSERT_EQ(Calc_Plate_Bearing(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.result, 1.5 * base, 1e-6);
    c.single_lap = 0;
    ASSERT_EQ(Calc_Plate_Bearing(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.result, 2.5 * (80.0 / 66.0 > 1.0 ? 1.0 : 80.0 / 66.0) * base, 1e-6);
}

TEST_F(ComponentTest, MissingPartialFactorsAreRefused)
{
    Records r;
    for (auto &c : Families(r)) {
        c.example();
        c.spoil_gamma();
        EXPECT_EQ(c.check(out.f, 1), 1) << c.name;
        EXPECT_TRUE(Has_Text(Para_Lines(out), "Teilsicherheitsbeiwert └")) << c.name;
        EXPECT_NE(c.calc(out.f, 1), 0) << c.name;
        EXPECT_EQ(c.result(), 0.0) << c.name;
        EXPECT_FALSE(Has_Text(Para_Lines(out), Get_OLI_Ok())) << c.name;
    }
    // Init leaves the factors 0 until the annex's are fetched.
    BoltsShearComponent s;
    Init_Bolts_Shear(&s);
    Init_Fastener_Defaults(&s.bolt);
    EXPECT_EQ(Check_Bolts_Shear(&s, nullptr, 0, 0), 1);
    Set_Bolts_Shear_NAD_Gammas(&s);
    EXPECT_EQ(Check_Bolts_Shear(&s, nullptr, 0, 0), 0);
    // A factor that is not a number is refused too, with a box only when
    // interactive and never in refresh mode.
    s.gamma_M2 = NAN;
    Host_Clear_Messages();
    EXPECT_EQ(Check_Bolts_Shear(&s, nullptr, 0, 1), 1);
    EXPECT_EQ(Host_Message_Count(), 1);
    Host_Set_Refresh_Mode(1);
    EXPECT_EQ(Check_Bolts_Shear(&s, nullptr, 0, 1), 1);
    EXPECT_EQ(Host_Message_Count(), 1);
}

// The data check of the bolts in shear as a record: what it refused, its
// lines as printed and its boxes, worked out without a print list or a box
// shown.
TEST_F(ComponentTest, TheBoltsShearDataCheckKeepsItsLinesAndBoxes)
{
    struct Case {
        const char *name;
        std::function<void(BoltsShearComponent &)> spoil;
        CheckResult result;
        std::string line; // the whole of the lines
        std::vector<std::string> boxes;
    };
    const std::string P = OLI_Line_Prefix;
    const std::vector<Case> cases = {
        {"sound", [](BoltsShearComponent &) {}, CHECK_PASSED, "", {}},
        {"no gamma_M2", [](BoltsShearComponent &s) { s.gamma_M2 = 0.0; }, CHECK_FAILED,
         P + Get_OLI_Red() + "Teilsicherheitsbeiwert └╬\\M2╬r = 0.000 ¾ 0.001: Nachweis nicht möglich !!" +
             Get_OLI_Color_Reset() + "\n",
         {"Teilsicherheitsbeiwert gamma_M2 fehlt oder ist <= 0.001"}},
        {"L_j infinite", [](BoltsShearComponent &s) { s.L_j = INFINITY; }, CHECK_FAILED,
         P + "L╬\\j╬r = inf: kein endlicher Zahlenwert  " + Get_OLI_Not_Ok() + "\n",
         {"Lj = inf: kein endlicher Zahlenwert"}},
        {"unknown option", [](BoltsShearComponent &s) { s.options = 2; }, CHECK_FAILED, "", {}},
    };
    for (const Case &c : cases) {
        BoltsShearComponent s;
        Init_Bolts_Shear_Example(&s);
        s.n = 0;
        c.spoil(s);
        Host_Clear_Messages();
        const InputCheckReport k = Calc_Bolts_Shear_Data_Check(&s);
        EXPECT_EQ(Host_Message_Count(), 0) << c.name;
        EXPECT_EQ(k.result, c.result) << c.name;
        EXPECT_EQ(s.n, 1) << c.name;
        std::string lines;
        for (const InputCheckPiece &p : k.pieces)
            lines += p.text;
        EXPECT_EQ(lines, c.line) << c.name;
        EXPECT_EQ(k.boxes, c.boxes) << c.name;
    }
    const InputCheckReport none = Calc_Bolts_Shear_Data_Check(nullptr);
    EXPECT_EQ(none.result, CHECK_FAILED);
}

// The bolts in tension's data check as a record: the plate's lines under
// its label, then the factors', in the order the check judges them, and
// their boxes, none shown.
TEST_F(ComponentTest, TheBoltsTensionDataCheckKeepsItsLinesAndBoxes)
{
    BoltsTensionComponent c;
    Init_Bolts_Tension_Example(&c);
    c.tension = 1;
    c.n = -3;
    c.plate.t = 0.4;
    c.gamma_M2 = INFINITY;
    Host_Clear_Messages();
    const InputCheckReport k = Calc_Bolts_Tension_Data_Check(&c);
    EXPECT_EQ(Host_Message_Count(), 0);
    EXPECT_EQ(k.result, CHECK_FAILED);
    EXPECT_EQ(c.n, 1);
    const std::string P = OLI_Line_Prefix;
    std::string lines;
    for (const InputCheckPiece &p : k.pieces)
        lines += p.text;
    EXPECT_EQ(lines, P + "Anschlussblech: Blechdicke t = 0.4 mm < 1 mm  " + Get_OLI_Not_Ok() + "\n" + P +
                         Get_OLI_Red() +
                         "Teilsicherheitsbeiwert └╬\\M2╬r = inf: kein endlicher Zahlenwert, Nachweis nicht möglich !!" +
                         Get_OLI_Color_Reset() + "\n");
    const std::vector<std::string> boxes = {"Anschlussblech: Blechdicke t = 0.4 mm < 1 mm",
                                            "Teilsicherheitsbeiwert gamma_M2 fehlt oder ist <= 0.001"};
    EXPECT_EQ(k.boxes, boxes);
    // the one-pass form prints what the record prints
    EXPECT_EQ(Check_Bolts_Tension(&c, out.f, 0, 0), CHECK_FAILED);
    const auto once = Para_Lines(out);
    EXPECT_EQ(once.size(), 2u);
    Print_Input_Check_Report(out.f, k);
    EXPECT_EQ(Para_Lines(out), once);
    EXPECT_EQ(Calc_Bolts_Tension_Data_Check(nullptr).result, CHECK_FAILED);
}

TEST_F(ComponentTest, AnnexFactorsOnlyWhenStandardised)
{
    Set_NAD_By_Name(NAD_NAME_RECOMMENDED);
    BoltsTensionComponent c;
    Init_Bolts_Tension(&c);
    Set_Bolts_Tension_NAD_Gammas(&c);
    EXPECT_DOUBLE_EQ(c.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(c.gamma_M7, 1.1);
    c.standardised = 0;
    c.gamma_M2 = 1.4;
    Set_Bolts_Tension_NAD_Gammas(&c);
    EXPECT_DOUBLE_EQ(c.gamma_M2, 1.4);
}

// A NaN that a comparison would pass over (a weld, a net width, a long
// joint, an end distance taken as absent) is refused by the check, with its
// line, and by the calculation alike: there by the same line, or where the
// check of the input is not repeated by the verdict on the resistance.
TEST_F(ComponentTest, NumbersThatAreNoNumbersAreRefused)
{
    Records r;
    for (auto &c : Families(r)) {
        c.example();
        c.spoil_number();
        EXPECT_EQ(c.check(out.f, 0), 1) << c.name;
        EXPECT_TRUE(Has_Text(Para_Lines(out), "kein endlicher Zahlenwert")) << c.name;
        EXPECT_NE(c.calc(out.f, 1), 0) << c.name;
        EXPECT_EQ(c.result(), 0.0) << c.name;
        auto l = Para_Lines(out);
        EXPECT_TRUE(Has_Text(l, "kein endlicher Zahlenwert") || Has_Text(l, "╬HWiderstand nicht ermittelbar "))
            << c.name;
        EXPECT_FALSE(Has_Text(l, Get_OLI_Ok())) << c.name;
    }
}

TEST_F(ComponentTest, AMissingComponentIsNeverJudgedOk)
{
    EXPECT_EQ(Check_Plate_Bearing(nullptr, out.f, 0, 0), CHECK_FAILED);
    EXPECT_EQ(Check_Bolts_Shear(nullptr, out.f, 0, 0), CHECK_FAILED);
    EXPECT_EQ(Check_Bolts_Tension(nullptr, out.f, 0, 0), CHECK_FAILED);
    EXPECT_EQ(Check_Plate_Axial_Shear(nullptr, out.f, 0, 0), CHECK_FAILED);
    EXPECT_EQ(Check_Beam_Web_Tension(nullptr, out.f, 0, 0), CHECK_FAILED);
    EXPECT_EQ(Check_Weld_Component(nullptr, out.f, 0, 0), CHECK_FAILED);
}

TEST_F(ComponentTest, ResistanceVerdicts)
{
    struct {
        double R;
        int result;
        const char *line;
    } cases[] = {
        {1.0, 0, nullptr},
        {0.0005, 1, "╬HWiderstand = 0 "},
        {-0.0005, 1, "╬HWiderstand = 0 "},
        {-1.0, 1, "╬HWiderstand < 0 "},
        {NAN, 1, "╬HWiderstand nicht ermittelbar "},
        {INFINITY, 1, "╬HWiderstand nicht ermittelbar "},
    };
    for (auto &k : cases) {
        EXPECT_EQ(Check_Component_Resistance(out.f, k.R), k.result) << k.R;
        auto l = Para_Lines(out);
        if (k.line) {
            ASSERT_EQ(l.size(), 1u) << k.R;
            EXPECT_EQ(l[0].rfind(k.line, 0), 0u) << l[0];
        } else {
            EXPECT_TRUE(l.empty());
        }
    }
    // Bolts in tension with neither flag: nothing counts.
    BoltsTensionComponent c;
    Init_Bolts_Tension_Example(&c);
    c.tension = c.punching = 0;
    EXPECT_EQ(Calc_Bolts_Tension(&c, out.f, 1), 1);
    EXPECT_EQ(c.result, 0.0);
    EXPECT_TRUE(Has_Text(Para_Lines(out), "╬HWiderstand = 0 "));
}

TEST_F(ComponentTest, FileBlocksRoundTrip)
{
    Records r;
    for (auto &c : Families(r)) {
        c.example();
        c.mark();
        int written = -1;
        const std::string block = testutil::Written([&](FILE *f) { written = c.write(f); });
        EXPECT_EQ(written, 0) << c.name;
        c.init();
        FILE *f = testutil::Stream_Of(block);
        ASSERT_TRUE(f);
        EXPECT_EQ(c.read(f), 0) << c.name;
        EXPECT_TRUE(testutil::Rest_Of(f).find_first_not_of(" \n") == std::string::npos) << c.name;
        std::fclose(f);
        EXPECT_EQ(testutil::Written([&](FILE *g) { (void)c.write(g); }), block) << c.name;

        // Version 0 succeeds and reads nothing more; a newer version is
        // refused. Neither changes the record.
        for (const char *head : {" 0\n", " 99\n"}) {
            if (std::string(c.name) == "plate in bearing" && head[1] == '0')
                continue;   // an old block without rows: see OlderBlocks
            f = testutil::Stream_Of(head);
            Host_Set_Refresh_Mode(1);
            const int res = c.read(f);
            Host_Set_Refresh_Mode(0);
            std::fclose(f);
            EXPECT_EQ(res, head[1] == '0' ? 0 : 1) << c.name << head;
            EXPECT_EQ(testutil::Written([&](FILE *g) { (void)c.write(g); }), block) << c.name << head;
        }
        // A block cut short is refused and changes nothing.
        f = testutil::Stream_Of(block.substr(0, block.size() / 2));
        EXPECT_EQ(c.read(f), 1) << c.name;
        std::fclose(f);
        EXPECT_EQ(testutil::Written([&](FILE *g) { (void)c.write(g); }), block) << c.name;
    }
}

TEST_F(ComponentTest, OlderBlocks)
{
    // Plate in bearing, version 4: no rows, p_1 = 50 mm gives two rows and a
    // note; not in refresh mode only.
    PlateBearingComponent c;
    Init_Plate_Bearing_Example(&c);
    c.p_1 = 50.0;
    std::string block = testutil::Written([&](FILE *f) { (void)Write_Plate_Bearing(f, &c); });
    // The version-7 block without its last line (shear planes, rows) is a
    // version-6 block less its rows; as version 4 it ends after the bolts per row.
    block = " 4\n" + block.substr(3);
    block = block.substr(0, block.rfind(" 1 2\n"));   // planes 1, rows 2
    block = block.substr(0, block.rfind(' ', block.rfind(' ') - 1));   // no flag and t_p either
    for (int refresh : {0, 1}) {
        PlateBearingComponent r;
        Init_Plate_Bearing(&r);
        Host_Clear_Messages();
        Host_Set_Refresh_Mode(refresh);
        FILE *f = testutil::Stream_Of(block);
        EXPECT_EQ(Read_Plate_Bearing(f, &r), 0) << refresh;
        std::fclose(f);
        EXPECT_EQ(r.rows, 2);
        EXPECT_EQ(r.per_row, 2);
        EXPECT_DOUBLE_EQ(r.p_1, 50.0);
        EXPECT_EQ(Host_Message_Count(), refresh ? 0 : 1);
        if (!refresh) {
            EXPECT_STREQ(Host_Get_Message(0)->text, "Jetzt besteht die Möglichkeit, die gesamte Schraubenanzahl in "
                                                    "Längs- und Querrichtung festzulegen.\nBitte überprüfen Sie ggf. "
                                                    "die Eingabe der Belastung.");
        }
    }
    Host_Set_Refresh_Mode(0);

    // Beam web: the ultimate flag and the weld kind are not in the file; any
    // read, even a refused one, sets them to 0 and 1.
    BeamWebTensionComponent w;
    Init_Beam_Web_Tension_Example(&w);
    const std::string web = testutil::Written([&](FILE *f) { (void)Write_Beam_Web_Tension(f, &w); });
    for (const std::string &text : {web, std::string(" 99\n"), std::string("")}) {
        w.ultimate = 1;
        w.weld_kind = 0;
        FILE *f = testutil::Stream_Of(text.empty() ? " x" : text);
        Host_Set_Refresh_Mode(1);
        (void)Read_Beam_Web_Tension(f, &w);
        Host_Set_Refresh_Mode(0);
        std::fclose(f);
        EXPECT_EQ(w.ultimate, 0);
        EXPECT_EQ(w.weld_kind, 1);
    }

    // Bolts in shear, version 1: the packing plate is a plate record whose
    // thickness becomes t_p.
    BoltsShearComponent s;
    Init_Bolts_Shear_Example(&s);
    std::string shear = testutil::Written([&](FILE *f) { (void)Write_Bolts_Shear(f, &s); });
    const std::string bolt_end = " 0.000000 1 1\n";   // t_p, flag, n of version 8
    ASSERT_NE(shear.rfind(bolt_end), std::string::npos);
    std::string v1 = " 1\n" + shear.substr(3, shear.rfind(bolt_end) - 3) +
                     testutil::Written([](FILE *f) {
                         PlateRecord p;
                         Init_Plate(&p);
                         p.t = 6.0;
                         (void)Write_Plate(f, &p);
                     });
    BoltsShearComponent s1;
    Init_Bolts_Shear(&s1);
    FILE *f = testutil::Stream_Of(v1);
    EXPECT_EQ(Read_Bolts_Shear(f, &s1), 0);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(s1.t_p, 6.0);
    EXPECT_DOUBLE_EQ(s1.gamma_M2, 1.25);
}

TEST_F(ComponentTest, CopyTakesInputNeverResults)
{
    Records r, d;
    auto src = Families(r), dst = Families(d);
    for (size_t i = 0; i < src.size(); ++i) {
        src[i].example();
        src[i].mark();
        const std::string block = testutil::Written([&](FILE *f) { (void)src[i].write(f); });
        (void)src[i].calc(nullptr, 0);
        dst[i].example();
        (void)dst[i].calc(nullptr, 0);
        src[i].copy_into(d);
        EXPECT_EQ(dst[i].result(), 0.0) << src[i].name;
        EXPECT_EQ(testutil::Written([&](FILE *f) { (void)dst[i].write(f); }), block) << src[i].name;
    }
    // Without a source the destination is initialised.
    BoltsShearComponent s;
    Init_Bolts_Shear_Example(&s);
    Copy_Bolts_Shear(nullptr, &s);
    EXPECT_EQ(s.gamma_M2, 0.0);
    EXPECT_EQ(s.bolt.size, 0);
    EXPECT_EQ(s.n, 1);
}

TEST_F(ComponentTest, BeamWebWithWelds)
{
    BeamWebTensionComponent c;
    Init_Beam_Web_Tension_Example(&c);
    // Welds of a = 3 mm from f_vw,d = 207.85: 2 * 207.85 * 3 * 100 = 124.71 kN < 188.0 kN.
    c.a_w = 3.0;
    c.weld_kind = 1;
    const double fvw = 360.0 / (SQRT3 * 0.8 * 1.25);
    ASSERT_EQ(Calc_Beam_Web_Tension(&c, out.f, 2), 0);
    EXPECT_NEAR(c.F_t_wb_Rd, 2.0 * fvw * 3.0 * 100.0, 1e-6);
    auto l = Para_Lines(out);
    EXPECT_EQ(l, (std::vector<std::string>{
                     "╬Hwirksame Breite",
                     "wirksame Breite des Trägerstegs mit Zugbeanspruchung b╬\\eff,t,wb╬r = 100.0 mm  (l╬\\eff╬r aus "
                     "Grundkomponente 5, Stirnblech mit Biegung)",
                     "╬HTragfähigkeit eines Trägerstegs mit Zugbeanspruchung",
                     "F╬\\t,wb,Rd╬r = b╬\\eff,t,wb╬r╬/.╬rt╬\\wb╬r╬/.╬rf╬\\y,wb╬r / └╬\\M0╬r = 188.0 kN,  f╬\\y,wb╬r = 235.0 N/mm²",
                     "Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r╬/.╬r└╬\\M2╬r) = 207.8 N/mm²,  f╬\\u╬r = "
                     "360.0 N/mm²,  ╗╬\\w╬r = 0.80",
                     "Zugtragfähigkeit der Schweißnähte:  F╬\\t,w,Rd╬r = 2╬/.╬rf╬\\vw,d╬r╬/.╬ra╬/.╬rb╬\\eff,t╬r = 124.71 kN,  a = "
                     "3.0 mm,  b╬\\eff,t╬r = 100.0 mm",
                     "Gesamttragfähigkeit des Blechs:  F╬\\t,wb,Rd╬r = F╬\\t,w,Rd╬r = 124.71 kN",
                 }));
    // From f_1w,d: sqrt 2 * 360 * 6 * 100 = 305.47 kN > 188.0 kN, not governing.
    c.a_w = 6.0;
    c.weld_kind = 0;
    ASSERT_EQ(Calc_Beam_Web_Tension(&c, out.f, 1), 0);
    EXPECT_NEAR(c.F_t_wb_Rd, 188000.0, 1e-6);
    l = Para_Lines(out);
    EXPECT_TRUE(Has_Text(l, "Zugtragfähigkeit der Schweißnähte:  F╬\\t,w,Rd╬r = 2╬/1/2╬/.╬rf╬\\1w,d╬r╬/.╬ra╬/.╬rb╬\\eff,t╬r = "
                            "305.47 kN  (‗ 188.00 kN, nicht maßgebend)"));
    // Welds of 0.1 mm or less, or ignored ones, leave the weld block out.
    for (auto [a, ignored] : {std::pair{0.1, 0}, std::pair{3.0, 1}}) {
        c.a_w = a;
        c.welds_ignored = ignored;
        ASSERT_EQ(Calc_Beam_Web_Tension(&c, out.f, 2), 0);
        EXPECT_NEAR(c.F_t_wb_Rd, 188000.0, 1e-6);
        EXPECT_FALSE(Has_Text(Para_Lines(out), "Schweißnähte"));
    }
    // The ultimate flag: b_eff t f_u / gamma_M2 = 100 * 8 * 360 / 1.25 = 230.4 kN.
    c.ultimate = 1;
    ASSERT_EQ(Calc_Beam_Web_Tension(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.F_t_wb_Rd, 230400.0, 1e-6);
}

TEST_F(ComponentTest, PlateCompressionAndNetWidth)
{
    PlateAxialShearComponent c;
    Init_Plate_Axial_Shear_Example(&c);
    c.tension = c.shear = 0;
    c.compression = 1;
    // Class 1 to 3: b t f_y / gamma_M0 = 280 * 8 * 235 = 526.4 kN; class 4 with b_eff = 150 mm: 282.0 kN.
    struct {
        int cls;
        double b_eff, N;
        int result;
    } cases[] = {{1, 0.0, 526400.0, 0}, {3, 0.0, 526400.0, 0}, {4, 150.0, 282000.0, 0}, {4, 0.01, 0.0, 1}};
    for (auto &k : cases) {
        c.section_class = k.cls;
        c.b_eff = k.b_eff;
        EXPECT_EQ(Check_Plate_Axial_Shear(&c, nullptr, 0, 0), 0);
        EXPECT_EQ(Calc_Plate_Axial_Shear(&c, out.f, 1), k.result) << k.cls;
        EXPECT_NEAR(c.N_c_Rd, k.N, 1e-6) << k.cls;
        auto l = Para_Lines(out);
        if (k.result) {
            EXPECT_TRUE(Has_Text(l, "Druckbeanspruchbarkeit für Querschnittsklasse 4 nicht ermittelbar"));
        }
    }
    c.section_class = 5;
    Host_Clear_Messages();
    EXPECT_EQ(Check_Plate_Axial_Shear(&c, out.f, 0, 1), 1);
    EXPECT_EQ(Para_Lines(out), (std::vector<std::string>{"Querschnittsklasse 5 nicht zulässig !"}));
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text, "Querschnittsklasse 5 nicht zulässig!");

    // The net width may exceed the gross width by 0.01 mm, not more; the
    // check of it is made with the tension flag only.
    Init_Plate_Axial_Shear_Example(&c);
    c.b_net = 280.01;
    EXPECT_EQ(Check_Plate_Axial_Shear(&c, nullptr, 0, 0), 0);
    c.b_net = 280.02;
    EXPECT_EQ(Check_Plate_Axial_Shear(&c, out.f, 0, 0), 1);
    EXPECT_TRUE(Has_Text(Para_Lines(out), "Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !"));
    c.tension = 0;
    EXPECT_EQ(Check_Plate_Axial_Shear(&c, nullptr, 0, 0), 0);
    // A missing length becomes twice the width.
    c.length = 0.0;
    EXPECT_EQ(Check_Plate_Axial_Shear(&c, nullptr, 0, 0), 0);
    EXPECT_DOUBLE_EQ(c.length, 560.0);
}

TEST_F(ComponentTest, BoltsInTensionPrintAndCategory)
{
    BoltsTensionComponent c;
    Init_Bolts_Tension_Example(&c);
    c.n = 2;
    ASSERT_EQ(Calc_Bolts_Tension(&c, out.f, 2), 0);
    auto l = Para_Lines(out);
    // Preloaded but not slip-resistant: category D.
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0], "Schraubenkategorie D:");
    EXPECT_EQ(l.back(), "Zug-/Durchstanztragfähigkeit für 2 Schrauben:  ▓F╬\\tp,Rd╬r = 2╬/.╬rmin(F╬\\t,Rd╬r, "
                        "B╬\\p,Rd╬r) = 352.80 kN");
    // One bolt: only the min line with both flags.
    c.n = 1;
    ASSERT_EQ(Calc_Bolts_Tension(&c, out.f, 1), 0);
    EXPECT_EQ(Para_Lines(out).back(),
              "Zug-/Durchstanztragfähigkeit:  F╬\\tp,Rd╬r = min(F╬\\t,Rd╬r, B╬\\p,Rd╬r) = 176.40 kN");
    c.punching = 0;
    ASSERT_EQ(Calc_Bolts_Tension(&c, out.f, 1), 0);
    EXPECT_FALSE(Has_Text(Para_Lines(out), "Zug-/Durchstanz"));
    // Punching alone: B_p,Rd = 0.6 pi d_m t_p f_u / gamma_M2, d_m = (32 + 35.03) / 2.
    c.tension = 0;
    c.punching = 1;
    ASSERT_EQ(Calc_Bolts_Tension(&c, out.f, 0), 0);
    EXPECT_NEAR(c.result, 0.6 * PI * 33.515 * 20.0 * 360.0 / 1.25, 1.0);
    EXPECT_TRUE(Has_Text(Para_Lines(out), "Durchstanztragfähigkeit B╬\\p,Rd╬r = 363.88 kN"));
    // Preloaded and slip-resistant: category E, and gamma_M7 is needed for its cap.
    c.tension = 1;
    c.bolt.slip_resistant = 1;
    ASSERT_EQ(Calc_Bolts_Tension(&c, out.f, 2), 0);
    EXPECT_EQ(Para_Lines(out)[0], "Schraubenkategorie E:");
    c.standardised = 0;
    c.gamma_M7 = 0.0;
    EXPECT_EQ(Check_Bolts_Tension(&c, nullptr, 0, 0), 1);
}

TEST_F(ComponentTest, BoltsInShearCategories)
{
    BoltsShearComponent c;
    Init_Bolts_Shear_Example(&c);
    const double Fv = 0.6 * 1000.0 * PI * 100.0 / 1.25;
    // Category A: n times the shear planes times F_v,Rd.
    c.n = 3;
    c.shear_planes = 2;
    ASSERT_EQ(Calc_Bolts_Shear(&c, out.f, 1), 0);
    EXPECT_NEAR(c.shear_result, 6.0 * Fv, 1e-6);
    EXPECT_EQ(Para_Lines(out).back(), "Abschertragfähigkeit für 3 Schrauben (2-schnittig):  ▓F╬\\v,Rd╬r = "
                                      "3╬/.╬r2╬/.╬rF╬\\v,Rd╬r = 904.78 kN");
    // Threads in the shear plane: alpha_v = 0.5 for 10.9 on A_s.
    c.options = BOLTS_SHEAR_THREADS;
    ASSERT_EQ(Calc_Bolts_Shear(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.shear_result, 6.0 * 0.5 * 1000.0 * 245.0 / 1.25, 1e-6);
    // With the tension flag: n F_t,Rd as well.
    c.tension = 1;
    ASSERT_EQ(Calc_Bolts_Shear(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.tension_result, 3.0 * 176400.0, 1e-6);

    // Category C: the slip resistance k_s n mu F_p,C / gamma_M3 per bolt,
    // times n only (the shear planes are the friction surfaces).
    // F_p,C = 0.7 f_ub A_s = 171.5 kN, class B: mu = 0.4, two surfaces, gamma_M3 = 1.25.
    c.options = 0;
    c.tension = 0;
    c.bolt.slip_resistant = 1;
    c.slip_class = 1;
    ASSERT_EQ(Check_Bolts_Shear(&c, nullptr, 0, 0), 0);
    ASSERT_EQ(Calc_Bolts_Shear(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.shear_result, 3.0 * 1.0 * 2.0 * 0.4 * 0.7 * 1000.0 * 245.0 / 1.25, 1e-6);

    // A fitted bolt with the threads in the shear plane, and unknown option bits, fail the check.
    Init_Bolts_Shear_Example(&c);
    c.bolt.fitted = 1;
    c.options = BOLTS_SHEAR_THREADS;
    EXPECT_EQ(Check_Bolts_Shear(&c, nullptr, 0, 0), 1);
    Init_Bolts_Shear_Example(&c);
    c.options = 1;
    EXPECT_EQ(Check_Bolts_Shear(&c, nullptr, 0, 0), 1);
    c.options = 1 | BOLTS_SHEAR_THREADS;
    EXPECT_EQ(Check_Bolts_Shear(&c, nullptr, 0, 0), 0);

    // No shear resistance per bolt (a large clearance in an oversize hole):
    // both results stay 0 and the component fails.
    Init_Bolts_Shear_Example(&c);
    c.bolt.hole_type = HOLE_OVERSIZE;
    c.bolt.hole_extra = 6.0;
    c.tension = 1;
    EXPECT_EQ(Calc_Bolts_Shear(&c, out.f, 1), 1);
    EXPECT_EQ(c.shear_result, 0.0);
    EXPECT_EQ(c.tension_result, 0.0);
    EXPECT_TRUE(Has_Text(Para_Lines(out), "╬HWiderstand = 0 "));
}

// The records of the bolts in shear against hand values (M20 10.9 of the
// example, A = 314.16 mm², A_s = 245 mm², γ_M2 = γ_M3 = 1.25): what each
// works out per bolt, for the group and, printed from the record, the
// numbers the lines show.
TEST_F(ComponentTest, BoltsInShearRecordAgainstHandValues)
{
    const double Fv = 0.6 * 1000.0 * PI * 100.0 / 1.25; // 150796.45 N per shear plane
    struct Case {
        const char *name;
        int n, planes, slip;
        double L_j, t_p;
        double per_bolt, group;
        const char *line;   // printed at level 1 from the record
    } cases[] = {
        {"shank", 1, 1, 0, 0.0, 0.0, Fv, Fv, "A / └╬\\M2╬r = 150.80 kN"},
        // β_Lf = 1 - (500 - 15·20)/(200·20) = 0.95
        {"long joint", 2, 1, 0, 500.0, 0.0, 0.95 * Fv, 2.0 * 0.95 * Fv, "╗╬\\Lf╬r = 0.95"},
        // t_p = 10 > d/3: β_p = 9·20/(8·20 + 3·10) = 0.947
        {"packing", 1, 2, 0, 0.0, 10.0, 180.0 / 190.0 * Fv, 2.0 * 180.0 / 190.0 * Fv, "╗╬\\p╬r = 9"},
        // class B: μ = 0.4, F_p,C = 0.7·1000·245 = 171.5 kN, two friction surfaces
        {"slip", 3, 2, 1, 0.0, 0.0, 2.0 * 0.4 * 171500.0 / 1.25, 3.0 * 2.0 * 0.4 * 171500.0 / 1.25,
         "F╬\\p,C╬r = 0.7"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        BoltsShearComponent c;
        Init_Bolts_Shear_Example(&c);
        c.n = k.n;
        c.shear_planes = k.planes;
        c.L_j = k.L_j;
        c.t_p = k.t_p;
        c.bolt.slip_resistant = k.slip;
        c.slip_class = 1;
        const BoltsShearCheck r = Calc_Bolts_Shear_Check(c);
        ASSERT_EQ(r.result, CHECK_PASSED);
        EXPECT_NEAR(r.per_bolt, k.per_bolt, 0.01);
        EXPECT_NEAR(r.shear_result, k.group, 0.01);
        Print_Bolts_Shear(out.f, 1, r);
        EXPECT_TRUE(Has_Text(Para_Lines(out), k.line));
    }
}

// The digits of a caller's total m·F_v,Rd: the record keeps F_v,Rd as its
// line prints it, rounded down (capacity to its safe side), never up.
TEST_F(ComponentTest, BoltsInShearRecordRoundsForTheTotalDown)
{
    BoltsShearComponent c;
    Init_Bolts_Shear_Example(&c);
    c.total_multiplier = 6.0;
    const BoltsShearCheck r = Calc_Bolts_Shear_Check(c);
    ASSERT_EQ(r.result, CHECK_PASSED);
    const double kN = 0.6 * 1000.0 * PI * 100.0 / 1.25 * 0.001; // 150.796 kN
    const JointShearCheck &s = r.shear_check;
    EXPECT_LE(s.shown_F0, kN);
    EXPECT_GT(s.shown_F0, kN - std::pow(10.0, -s.dec_F0));
    EXPECT_LT(s.shown_F0, 150.8);   // 150.796 to the nearest would be 150.80
}

// The records of the bolts in tension against hand values (one bolt of the
// example, plate 20 mm S235): F_t,Rd = 0.9·1000·245/1.25 = 176.4 kN, B_p,Rd =
// 0.6·π·33.515·20·360/1.25 = 363.88 kN; the smaller counts; a missing γ_M7 of
// a slip-resistant bolt is refused before anything is worked out.
TEST_F(ComponentTest, BoltsInTensionRecordAgainstHandValues)
{
    BoltsTensionComponent c;
    Init_Bolts_Tension_Example(&c);
    c.n = 3;
    BoltsTensionCheck r = Calc_Bolts_Tension_Check(c);
    ASSERT_EQ(r.outcome, CHECK_PASSED);
    EXPECT_NEAR(r.tension_check.F, 176400.0, 0.01);
    EXPECT_NEAR(r.punching_check.F, 0.6 * PI * 33.515 * 20.0 * 360.0 / 1.25, 0.01);
    EXPECT_NEAR(r.result, 3.0 * 176400.0, 0.01);
    // A record prints the same at every call: the print works nothing out.
    Print_Bolts_Tension(out.f, 2, r);
    const auto first = Para_Lines(out);
    c.n = 1;   // the component changes, the record does not
    Print_Bolts_Tension(out.f, 2, r);
    EXPECT_EQ(Para_Lines(out), first);
    EXPECT_TRUE(Has_Text(first, "= 529.20 kN"));

    c.bolt.slip_resistant = 1;
    c.gamma_M7 = 0.0;
    r = Calc_Bolts_Tension_Check(c);
    EXPECT_EQ(r.outcome, CHECK_FAILED);
    EXPECT_FALSE(r.computed);
    EXPECT_EQ(r.refused.n, 1);
    EXPECT_EQ(r.result, 0.0);
}

// One bolt (M20 8.8, d_0 = 22, S235 f_u = 360, t = 20, γ_M2 = 1.25, e_1 =
// 40, e_2 = 25): F_b,Rd = (2.8·25/22 - 1.7)·(40/66)·360·20·20/1.25 =
// 103457.85 N. Its short line prints it as a caller's total 8·F_b,Rd uses
// it, rounded down (8·103.45 = 827.6), else to the nearest.
TEST_F(ComponentTest, PlateBearingShortLineAsItsTotalUsesIt)
{
    const struct {
        double multiplier;
        const char *line;
    } cases[] = {{8.0, "F╬\\b,Rd╬r = 103.45 kN"}, {0.0, "F╬\\b,Rd╬r = 103.46 kN"}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.line);
        PlateBearingComponent c;
        Init_Plate_Bearing_Example(&c);
        c.rows = c.per_row = 1;
        c.single_lap = 0;
        c.e_1 = 40.0;
        c.e_2 = 25.0;
        c.p_1 = c.p_2 = 0.0;
        c.total_multiplier = k.multiplier;
        ASSERT_EQ(Check_Plate_Bearing(&c, nullptr, 0, 0), 0);
        ASSERT_EQ(Calc_Plate_Bearing(&c, out.f, 0), 0);
        EXPECT_NEAR(c.result, (2.8 * 25 / 22 - 1.7) * 40 / 66 * 360 * 20 * 20 / 1.25, 1e-6);
        EXPECT_EQ(Para_Lines(out), (std::vector<std::string>{k.line}));
    }
}

// The data check as a record: what it refuses, with the lines its record
// prints once the input it judged is gone (a row spacing missing for two
// rows refuses without a line of its own), and what it completes.
TEST_F(ComponentTest, PlateBearingDataCheckKeepsWhatItsLinesAreMadeOf)
{
    const struct {
        const char *what;
        void (*spoil)(PlateBearingComponent *);
        const char *line; // none: no line
    } cases[] = {
        {"an end distance that is no number", [](PlateBearingComponent *c) { c->e_1 = NAN; },
         "e╬\\1╬r = nan: kein endlicher Zahlenwert"},
        {"no partial factor", [](PlateBearingComponent *c) { c->gamma_M2 = 0.0; },
         "Teilsicherheitsbeiwert └╬\\M2╬r = 0.000 ¾ 0.001: Nachweis nicht möglich !!"},
        {"a plate without thickness", [](PlateBearingComponent *c) { c->plate.t = 0.0; },
         "Anschlussblech: Blechdicke t = 0.0 mm < 1 mm"},
        {"two rows without their spacing", [](PlateBearingComponent *c) { c->p_1 = 0.0; }, nullptr},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        PlateBearingComponent c;
        Init_Plate_Bearing_Example(&c);
        k.spoil(&c);
        PlateBearingDataCheck r;
        Check_Plate_Bearing_Data(&c, 0, &r);
        EXPECT_EQ(r.result, CHECK_FAILED);
        Init_Plate_Bearing_Example(&c); // the judged input gone: the record alone prints
        Print_Plate_Bearing_Data_Check(out.f, r);
        const auto l = Para_Lines(out);
        if (k.line)
            EXPECT_TRUE(Has_Text(l, k.line)) << (l.empty() ? "" : l[0]);
        else
            EXPECT_TRUE(l.empty()) << l[0];
    }
    // An input that passes prints nothing; rows and bolts per row below 1
    // count as one, and one bolt per row takes no label.
    PlateBearingComponent c;
    Init_Plate_Bearing_Example(&c);
    c.rows = c.per_row = 0;
    c.label = 2;
    PlateBearingDataCheck r;
    Check_Plate_Bearing_Data(&c, 0, &r);
    EXPECT_EQ(r.result, CHECK_PASSED);
    EXPECT_TRUE(r.report.pieces.empty());
    EXPECT_EQ(c.rows, 1);
    EXPECT_EQ(c.per_row, 1);
    EXPECT_EQ(c.label, 0);
    Print_Plate_Bearing_Data_Check(out.f, r);
    EXPECT_TRUE(Para_Lines(out).empty());
}

TEST_F(ComponentTest, PlateBearingPrint)
{
    PlateBearingComponent c;
    Init_Plate_Bearing_Example(&c);
    ASSERT_EQ(Calc_Plate_Bearing(&c, out.f, 0), 0);
    EXPECT_EQ(Para_Lines(out), (std::vector<std::string>{"▓F╬\\b,Rd╬r = 783.80 kN"}));
    ASSERT_EQ(Calc_Plate_Bearing(&c, out.f, 1), 0);
    auto l = Para_Lines(out);
    EXPECT_EQ(l.back(), "Lochleibungstragfähigkeit für 2x2 Schrauben:  ▓F╬\\b,Rd╬r = 783.80 kN");
    EXPECT_EQ(l[0].rfind("Schraube 1: Lochleibungstragfähigkeit F╬\\b,Rd╬r = ", 0), 0u) << l[0];
    // One row of two bolts keeps its label number; it shows in the short print.
    c.rows = 1;
    c.label = 3;
    ASSERT_EQ(Check_Plate_Bearing(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(c.label, 3);
    ASSERT_EQ(Calc_Plate_Bearing(&c, out.f, 0), 0);
    EXPECT_EQ(Para_Lines(out)[0].rfind("▓F╬\\b,Rd,3╬r = ", 0), 0u);
    c.rows = 2;
    ASSERT_EQ(Check_Plate_Bearing(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(c.label, 0);
    // More than one row needs p_1, more than one bolt per row p_2.
    c.p_1 = 0.0;
    EXPECT_EQ(Check_Plate_Bearing(&c, nullptr, 0, 0), 1);
    c.p_1 = 120.0;
    c.p_2 = NAN;
    EXPECT_EQ(Check_Plate_Bearing(&c, nullptr, 0, 0), 1);

    Init_Plate_Bearing_Example(&c);
    Print_Plate_Bearing_Input(&c, out.f, 0);
    l = Para_Lines(out);
    EXPECT_TRUE(Has_Text(l, "1-schnittige Verbindung"));
    EXPECT_TRUE(Has_Text(l, "Lochleibung in Kraftrichtung:"));
    EXPECT_TRUE(Has_Text(l, "Anzahl Schraubenreihen n╬\\s1╬r = 2"));
    EXPECT_TRUE(Has_Text(l, "Randabstand e╬\\1╬r = 40.0 mm,  Lochabstand p╬\\1╬r = 120.0 mm"));
    EXPECT_TRUE(Has_Text(l, "Randabstand e╬\\2╬r = 30.0 mm,  Lochabstand p╬\\2╬r = 80.0 mm"));
    EXPECT_EQ(l.back(), "Materialsicherheitsbeiwert:  └╬\\M2╬r = 1.25  (genormt)");
}

TEST_F(ComponentTest, WeldComponent)
{
    WeldComponent c;
    Init_Weld_Component_Example(&c);
    const double per_weld = 4.0 * 1000.0 * 360.0 / (SQRT3 * 0.8 * 1.25);   // N per metre
    // Without a length: per metre, doubled for the fillet weld on both sides.
    ASSERT_EQ(Calc_Weld_Component(&c, out.f, 1), 0);
    EXPECT_NEAR(c.F_w_Rd, 2.0 * per_weld, 1e-6);
    EXPECT_TRUE(Has_Text(Para_Lines(out), "Gesamt F╬\\w,Rd╬r = 16.63 kN/cm"));
    // With a length of 150 mm (full size, no end deduction): times l_eff.
    c.weld.l_w = 150.0;
    ASSERT_EQ(Calc_Weld_Component(&c, out.f, 2), 0);
    EXPECT_NEAR(c.F_w_Rd, 2.0 * per_weld * 0.150, 1e-6);
    auto l = Para_Lines(out);
    EXPECT_TRUE(Has_Text(l, "Nahtlänge l╬\\eff╬r = 150.0 mm  ê  F╬\\w,Rd╬r╬/.╬rl╬\\eff╬r = 124.7 kN"));
    EXPECT_TRUE(Has_Text(l, "beidseitige Naht  ê  2╬/.╬rF╬\\w,Rd╬r = 249.4 kN"));
    // One side only: not doubled.
    c.side = WELD_SIDE_LEFT;
    ASSERT_EQ(Calc_Weld_Component(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.F_w_Rd, per_weld * 0.150, 1e-6);
    // A fillet weld without the full-length flag loses its end craters here as
    // everywhere: l_eff = 150 - 2 * 4 = 142 mm, 831.38 N/mm * 142 mm = 118.1 kN.
    c.weld.full_length = 0;
    ASSERT_EQ(Calc_Weld_Component(&c, out.f, 2), 0);
    EXPECT_NEAR(c.F_w_Rd, per_weld * 0.142, 1e-6);
    EXPECT_TRUE(Has_Text(Para_Lines(out), "Nahtlänge l╬\\eff╬r = 142.0 mm  ê  F╬\\w,Rd╬r╬/.╬rl╬\\eff╬r = 118.1 kN"));
    c.weld.full_length = 1;
    // The directional method takes over the strengths of conditions 1 and 2:
    // f_u / (beta_w gamma_M2) = 360 and 0.9 f_u / gamma_M2 = 259.2.
    c.side = WELD_SIDE_BOTH;
    c.directional = 1;
    ASSERT_EQ(Calc_Weld_Component(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.f_1w_d, 360.0, 1e-9);
    EXPECT_NEAR(c.f_2w_d, 259.2, 1e-9);
    EXPECT_EQ(c.F_w_Rd, 0.0);
    // A later simplified calculation leaves no stale strengths behind.
    c.directional = 0;
    ASSERT_EQ(Calc_Weld_Component(&c, nullptr, 0), 0);
    EXPECT_EQ(c.f_1w_d, 0.0);
    EXPECT_EQ(c.f_2w_d, 0.0);
    // Check only: the weld-joint check alone, no resistance.
    c.check_only = 1;
    EXPECT_EQ(Calc_Weld_Component(&c, nullptr, 0), 0);
    EXPECT_EQ(c.F_w_Rd, 0.0);
    // A failing weld-joint check passes its bits on: a plug weld whose hole
    // is too small (d < t + 8 mm).
    c.check_only = 0;
    c.weld.type = WELD_PLUG;
    c.weld.d = 5.0;
    c.weld.a = 13.0;
    EXPECT_EQ(Calc_Weld_Component(&c, nullptr, 0), WELD_RESULT_FAILED);
}

TEST_F(ComponentTest, InputPrints)
{
    BeamWebTensionComponent w;
    Init_Beam_Web_Tension_Example(&w);
    w.a_w = 4.0;
    Print_Beam_Web_Tension_Input(&w, out.f, 0);
    EXPECT_EQ(Para_Lines(out),
              (std::vector<std::string>{
                  "Träger:  Stegdicke t╬\\wb╬r = 8.0 mm,  Stahlgüte S235",
                  "effektive Breite des Trägerstegs mit Zug b╬\\eff,t,wb╬r = 100.0 mm  (i.A. ▓l╬\\eff╬r aus Grundkomponente 5)",
                  "Schweißnähte zwischen Blech und Trägersteg a╬\\w╬r = 4.0 mm",
                  "Materialsicherheitsbeiwert:  └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25  (genormt)",
              }));

    BoltsShearComponent s;
    Init_Bolts_Shear_Example(&s);
    s.standardised = 0;
    s.bolt.slip_resistant = 1;
    s.slip_class = 1;
    s.n = 2;
    s.L_j = 300.0;
    Print_Bolts_Shear_Input(&s, out.f, 0);
    auto l = Para_Lines(out);
    EXPECT_TRUE(Has_Text(l, "1-schnittige Verbindung"));
    EXPECT_TRUE(Has_Text(l, "Langer Anschluss mit L╬\\j╬r = 300.0 mm"));
    EXPECT_TRUE(Has_Text(l, "Gleiten:  Gleitflächenklasse B (Reibungszahl ã = 0.40)"));
    EXPECT_TRUE(Has_Text(l, "Anzahl Schrauben n╬\\s╬r = 2"));
    EXPECT_EQ(l.back(), "Materialsicherheitsbeiwerte:  └╬\\M2╬r = 1.25,  └╬\\M3╬r = 1.25  (benutzerdefiniert)");

    WeldComponent c;
    Init_Weld_Component_Example(&c);
    c.side = WELD_SIDE_RIGHT;
    Print_Weld_Component_Input(&c, out.f, 0);
    l = Para_Lines(out);
    EXPECT_TRUE(Has_Text(l, "wie beidseitige Schweißnaht, nur die rechte Seite wird berechnet"));
    EXPECT_TRUE(Has_Text(l, "Blech 1:  Dicke t╬\\1╬r = 13.0 mm"));
    EXPECT_EQ(l.back(), "vereinfachtes Verfahren");

    PlateAxialShearComponent p;
    Init_Plate_Axial_Shear_Example(&p);
    p.compression = 1;
    Print_Plate_Axial_Shear_Input(&p, out.f, 0);
    l = Para_Lines(out);
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[0], "Blechdicke t = 8.0 mm,  Blechbreite b = 280.0 mm,  Netto-Breite b╬\\net╬r = 236.0 mm");
    EXPECT_EQ(l[1], "Querschnittsklasse 1 ╬S(plastische Momententragfähigkeit, plastische Rotationskapazität)");
    EXPECT_EQ(l.back(), "Materialsicherheitsbeiwerte:  └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25  (genormt)");
}

} // namespace

} } // namespace components_test
