// Weld line sections against hand calculations: section values of the line
// section, the distribution of the section forces, the stresses at the line
// end points and the weld check of EN 1993-1-8 4.5.3 at every end point.
//
// The test welds join S235 parts (f_u = 360 N/mm², beta_w = 0.8) with
// gamma_M2 = 1.25: f_1w,d = 360 / (0.8 x 1.25) = 360 N/mm²,
// f_2w,d = 0.9 x 360 / 1.25 = 259.2 N/mm², f_vw,d = 360 / (sqrt 3 x 1.0)
// = 207.846 N/mm².
#include "stahl_ec3/profile/weldline.h"

#include "host/consts.h"
#include "itools/ioli/verdict.h"
#include "material/stprof/stprofval.h"
#include "material/weld/weld.h"
#include "tests/material/matworld.h"
#include "tests/material/paralines.h"
#include "tests/stahl_ec3/sketchtest.h"
#include "tests/stahl_ec3/profile/weldlinetest.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace weldline_test { namespace {

namespace {

constexpr double F1 = 360.0, F2 = 259.2;
const double FVW = 360.0 / SQRT3;

struct WeldLineTest : ::testing::Test {
    testutil::Capture out;
    WeldLineSection s;
    void SetUp() override
    {
        Reset_Material_World();
        Init_Test_Weld_Line_Section(&s);
    }
    void Profile(int type, double h, double t_w, double b = 0, double t_f = 0, double r = 0)
    {
        s.profile = Sketch_Profile(type, h, t_w, b, t_f, b, t_f, 1, r);
        ASSERT_EQ(Calc_Profile_Values(&s.profile, nullptr, 0, nullptr), CHECK_PASSED);
    }
    // A flat bar 200 x 10 welded all round with a = 4 mm.
    void Flat_All_Round()
    {
        Profile(PROFILE_FLAT, 200, 10);
        s.all_round = 1;
        s.throat[0] = 4;
        ASSERT_EQ(Get_All_Round_Weld_Lines(&s.profile, s.length, s.weld_number), 4);
    }
    // The same bar with welds of a = 4 mm on its two long faces only, numbered 1 and 2.
    void Flat_Two_Faces()
    {
        Profile(PROFILE_FLAT, 200, 10);
        s.throat[1] = s.throat[2] = 4;
        s.weld_number[1] = 1;
        s.weld_number[2] = 2;
    }
    CheckResult Run(int level = 1, int limits = 0, int sketch = 0, int details = 0)
    {
        return Check_Weld_Line_Section(&s, out.f, level, limits, sketch, details);
    }
};

bool Has(const std::vector<std::string> &lines, const std::string &text)
{
    return Has_Text(lines, text);
}

// Flat bar 200 x 10, welded all round with a = 4 mm, under N = 100 kN:
//   A_w = 4 x (200 + 200 + 10 + 10) = 1680 mm²; the centroid of the welds is
//   the bar's, so every end point has sigma_w,x = 100000 / 1680 = 59.524 N/mm².
//   Directional method, fillet weld at 90°: theta = 45°,
//   sigma_perp = tau_perp = 59.524 / sqrt 2 = 42.090 N/mm², tau_par = 0,
//   sigma_1,w,Ed = sqrt(42.09² + 3 x 42.09²) = 84.179 N/mm² <= 360,
//   sigma_2,w,Ed = 42.090 <= 259.2; U_w = 84.179 / 360 = 0.2338.
//   Simplified method: F_w,Ed = 59.524 x 4 = 238.1 N/mm, F_w,Rd = 207.846 x 4
//   = 831.4 N/mm, U_w = 59.524 / 207.846 = 0.2864.
TEST_F(WeldLineTest, FlatBarAllRoundUnderNormalForceByHand)
{
    Flat_All_Round();
    s.N_Ed = 100000;
    ASSERT_EQ(Run(), CHECK_PASSED);
    const double sigma = 100000.0 / 1680.0;
    EXPECT_NEAR(s.sigma_wx, sigma, 1e-9);
    EXPECT_NEAR(s.sigma_perp, sigma / SQRT2, 1e-9);
    EXPECT_NEAR(s.tau_perp, sigma / SQRT2, 1e-9);
    EXPECT_NEAR(s.tau_par, 0.0, 1e-12);
    EXPECT_NEAR(s.sigma_1w, SQRT2 * sigma, 1e-9);
    EXPECT_NEAR(s.f_1wd, F1, 1e-9);
    EXPECT_NEAR(s.sigma_2w, sigma / SQRT2, 1e-9);
    EXPECT_NEAR(s.f_2wd, F2, 1e-9);
    EXPECT_NEAR(s.U_w, SQRT2 * sigma / F1, 1e-12);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(s.line_U[i], SQRT2 * sigma / F1, 1e-12) << "slot " << i;
    const auto l = Para_Lines(out);
    EXPECT_TRUE(Has(l, "▓A╬\\w╬r = 16.80 cm²,  A╬\\w,y╬r = 0.80 cm²,  A╬\\w,z╬r = 16.00 cm²,  ▓l╬\\w╬r = 42.0 cm"));

    s.directional = 0;
    ASSERT_EQ(Run(), CHECK_PASSED);
    EXPECT_NEAR(s.F_wEd, sigma * 4 * 1000, 1e-6);
    EXPECT_NEAR(s.F_wRd, FVW * 4 * 1000 / (0.8 * 1.25), 1e-6);
    EXPECT_NEAR(s.U_w, sigma / (FVW / (0.8 * 1.25)), 1e-9);
    EXPECT_NEAR(s.sigma_perp, 0.0, 1e-12);
}

// Section values of the line section, read from the print list.
TEST_F(WeldLineTest, SectionValuesOfTheLines)
{
    // Two lines along z of 200 mm, a = 4: A_w = A_w,z = 16 cm², A_w,y = 0;
    // I_w,y = 2 x 4 x 200³ / 12 = 533.33 cm⁴; I_w,z = 2 x 800 x 5² = 4.00 cm⁴.
    Flat_Two_Faces();
    s.N_Ed = 100000;
    ASSERT_EQ(Run(), CHECK_PASSED);
    auto l = Para_Lines(out);
    EXPECT_TRUE(Has(l, "▓A╬\\w╬r = 16.00 cm²,  A╬\\w,z╬r = 16.00 cm²,  ▓l╬\\w╬r = 40.0 cm"));
    EXPECT_TRUE(Has(l, "I╬\\w,y╬r = 533.33 cm╬/4╬r,  I╬\\w,z╬r = 4.00 cm╬/4╬r,  úy╬\\w╬r = 0.0 mm,  úz╬\\w╬r = 0.0 mm"));
    // 100 kN shared by two lines: 50 kN each, sigma_w,x = 50000 / 800 = 62.5 N/mm² at every end point.
    EXPECT_NEAR(s.sigma_wx, 62.5, 1e-9);
    EXPECT_NEAR(s.line_U[1], s.line_U[2], 1e-12);

    // Only M_y = 5 kNm: each line carries M_y / 2 as its own moment, the end
    // stresses are +-M_y x 100 / I_w,y = +-93.75 N/mm².
    s.N_Ed = 0;
    s.My_Ed = 5e6;
    ASSERT_EQ(Run(2, 0, 0, 1), CHECK_PASSED);
    EXPECT_NEAR(std::fabs(s.sigma_wx), 93.75, 1e-9);
    l = Para_Lines(out);
    EXPECT_TRUE(Has(l, "Naht 1: ╬tM╬\\y,w╬r = 2.50 kNm "));
    EXPECT_TRUE(Has(l, "╬tPkt. 1: ╬t╠╬\\w,x╬r = 93.75 N/mm² "));

    // Stresses only: no weld check, whatever the stresses.
    s.mode = 0;
    s.My_Ed = 50e6;
    ASSERT_EQ(Run(2), CHECK_PASSED);
    EXPECT_EQ(s.U_w, 0.0);
    l = Para_Lines(out);
    EXPECT_TRUE(Has(l, "╬tPkt. 1: ╬t╠╬\\w,x╬r = 937.50 N/mm² "));
    EXPECT_FALSE(Has(l, "Nachweise in den Endpunkten"));

    // All round with torsion: W_w,t = 2 A a_min = 2 x 2000 x 4 = 16 cm³.
    Reset_Weld_Line_Section(&s);
    SetUp();
    Flat_All_Round();
    s.Mx_Ed = 200000;
    out.clear();
    ASSERT_EQ(Run(), CHECK_PASSED);
    l = Para_Lines(out);
    EXPECT_TRUE(Has(l, "W╬\\w,t╬r = 16.00 cm·,  "));
}

// The example section: an HE 400 A welded all round (flanges a = 10 mm, web
// a = 5 mm) to a 24 mm plate.
//   Lines: top and bottom face 300, four flange undersides (300 - 11) / 2 - 27
//   = 117.5, four flange ends 19 (a = 10), two web faces 390 - 2 x 19 - 2 x 27
//   = 298 (a = 5): A_w = 2 x 10 x (300 + 2 x 117.5 + 2 x 19) + 2 x 5 x 298
//   = 14440 mm² = 144.40 cm², sum of lengths 2 x 573 + 596 = 174.2 cm.
//   Area of the rolled section 2 x 300 x 19 + 352 x 11 + (4 - pi) 27² =
//   15897.8 mm², so W_w,t = 2 x 15897.8 x 5 = 158.98 cm³.
TEST_F(WeldLineTest, ExampleSectionAllRound)
{
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    ASSERT_EQ(Init_Weld_Line_Section_Example(&s), 0);
    EXPECT_EQ(s.profile.type, PROFILE_H);
    EXPECT_DOUBLE_EQ(s.profile.h, 390.0);
    EXPECT_DOUBLE_EQ(s.plate.t, 24.0);
    EXPECT_DOUBLE_EQ(s.gamma_M2, 1.25);
    // The example numbers its lines as every all-round weld: it checks as it
    // stands and gives U_w = 0.879.
    double lengths[WELD_LINE_SLOTS];
    int numbers[WELD_LINE_SLOTS];
    ASSERT_EQ(Get_All_Round_Weld_Lines(&s.profile, lengths, numbers), 12);
    EXPECT_EQ(std::vector<int>(s.weld_number, s.weld_number + WELD_LINE_SLOTS),
              std::vector<int>(numbers, numbers + WELD_LINE_SLOTS));
    EXPECT_EQ(Run(), CHECK_PASSED);
    EXPECT_NEAR(s.U_w, 0.879, 0.0005);
    out.clear();
    ASSERT_EQ(Get_All_Round_Weld_Lines(&s.profile, s.length, s.weld_number), 12);
    s.Mx_Ed = 5e6;   // torsion present, so that W_w,t is printed
    (void)Run();     // the verdict is not the point here
    const auto l = Para_Lines(out);
    EXPECT_TRUE(Has(l, "▓A╬\\w╬r = 144.40 cm²,  "));
    EXPECT_TRUE(Has(l, "▓l╬\\w╬r = 174.2 cm"));
    const double A = 2 * 300 * 19 + 352 * 11 + (4 - PI) * 27 * 27;
    char w_t[64];
    std::snprintf(w_t, sizeof w_t, "W╬\\w,t╬r = %.2lf cm·", 2 * A * 5 * 0.001);
    EXPECT_TRUE(Has(l, w_t)) << w_t;
    EXPECT_TRUE(Has(l, "Bei umlaufender Schweißnaht werden die Ausrundungen nicht berücksichtigt."));
}

// Torsion alone on a flat bar welded all round: tau_T = M_x / (2 A a_min) =
// 200000 / 16000 = 12.5 N/mm², positive along y on the top line, negative on
// the bottom one, positive along z on the face at y = 0, negative opposite.
TEST_F(WeldLineTest, TorsionSignsOfTheFlatBar)
{
    Flat_All_Round();
    s.Mx_Ed = 200000;
    ASSERT_EQ(Run(), CHECK_PASSED);
    const auto l = Para_Lines(out);
    EXPECT_TRUE(Has(l, "aus Torsion:  Í╬\\w,T╬r = 12.50 N/mm²"));
    EXPECT_TRUE(Has(l, "Naht 1, ╬tPkt. 0: ╬tÍ╬\\w,y╬r = 12.50 N/mm² ╬tê"));
    EXPECT_TRUE(Has(l, "Naht 2, ╬tPkt. 0: ╬tÍ╬\\w,z╬r = 12.50 N/mm² ╬tê"));
    EXPECT_TRUE(Has(l, "Naht 3, ╬tPkt. 0: ╬tÍ╬\\w,z╬r = -12.50 N/mm² ╬tê"));
    EXPECT_TRUE(Has(l, "Naht 4, ╬tPkt. 0: ╬tÍ╬\\w,y╬r = -12.50 N/mm² ╬tê"));
    // tau_par only: sigma_1 = sqrt 3 x 12.5
    EXPECT_NEAR(s.U_w, SQRT3 * 12.5 / F1, 1e-12);

}

// An open group (two fillet welds a = 4 on the long faces of the flat bar
// 200 x 10) shares M_x = 20 kNm by the polar moment of its lines about their
// centroid: I_p = I_w,y + I_w,z = 2 x 4 x 200³/12 + 2 x 800 x 5² = 537.33 cm⁴.
// At an end point (5 mm and 100 mm off the centroid) tau_y = M_x 100 / I_p =
// 372.2 N/mm² across the weld and tau_z = M_x 5 / I_p = 18.6 N/mm² along it;
// with sigma = 10000 / 1600 = 6.25 N/mm² from N = 10 kN:
// sigma_perp = (6.25 - 372.2)/sqrt 2, tau_perp = (6.25 + 372.2)/sqrt 2,
// sigma_1 = (sigma_perp² + 3 (tau_perp² + tau_par²))^1/2 = 531.8 N/mm²,
// U = 531.8 / 360 = 1.48: the weld fails (it used to pass with U = 0.025).
TEST_F(WeldLineTest, TorsionOnAnOpenGroupIsSharedByThePolarMoment)
{
    Flat_Two_Faces();
    s.N_Ed = 10000;
    s.Mx_Ed = 20e6;
    EXPECT_EQ(Run(1), CHECK_FAILED);
    const double I_p = 2 * 4 * 200.0 * 200 * 200 / 12 + 2 * 800 * 25.0;
    const double t_across = 20e6 * 100 / I_p, t_along = 20e6 * 5 / I_p, sigma = 10000 / 1600.0;
    double U = 0;
    for (double sign : {1.0, -1.0}) {
        const double sperp = (sigma - sign * t_across) / SQRT2, tperp = (sigma + sign * t_across) / SQRT2;
        const double s1 = std::sqrt(sperp * sperp + 3 * (tperp * tperp + t_along * t_along));
        U = std::max({U, s1 / F1, std::fabs(sperp) / F2});
    }
    EXPECT_NEAR(U, 1.48, 0.005);
    EXPECT_NEAR(s.U_w, U, 1e-9);
    EXPECT_NEAR(std::fabs(s.tau_par), t_along, 1e-9);
    const auto l = Para_Lines(out);
    EXPECT_TRUE(Has(l, "Offener Nahtanschluss: M╬\\x,Ed╬r wird über das polare Trägheitsmoment I╬\\w,p╬r der Nähte "
                       "verteilt"));
    EXPECT_TRUE(Has(l, "I╬\\w,p╬r = I╬\\w,y╬r + I╬\\w,z╬r = 537.33 cm╬/4╬r,  "));
    char max_line[80];
    std::snprintf(max_line, sizeof max_line, "aus Torsion:  max Í╬\\w,T╬r = %.2lf N/mm²", std::hypot(t_across, t_along));
    EXPECT_TRUE(Has(l, max_line)) << max_line;
    EXPECT_FALSE(Has(l, "ignoriert"));
    EXPECT_TRUE(Has(l, "U╬\\w╬r = 1.477  >  1  " + std::string(Get_OLI_Not_Ok())));
}

// The HE 400 A welded all round (flanges a = 10, web a = 5 mm): the closed
// group carries M_x as a shear flow circulating along every line, tau_T =
// M_x / (2 A a_min) with A = 15897.8 mm² of the rolled section: M_x = 40 kNm
// gives tau_par = 251.6 N/mm² and U = sqrt 3 x 251.6 / 360 = 1.21. V_z =
// 100 kN adds V_z / (2 x 298 x 5) = 33.56 N/mm² on the web line whose flow
// runs downwards: U = sqrt 3 x 285.2 / 360 = 1.37.
TEST_F(WeldLineTest, TorsionOfAnAllRoundWeldOnAnOpenProfileCirculates)
{
    Profile(PROFILE_H, 390, 11, 300, 19, 27);
    s.all_round = 1;
    s.throat[0] = s.throat[3] = 10;
    s.throat[2] = 5;
    ASSERT_EQ(Get_All_Round_Weld_Lines(&s.profile, s.length, s.weld_number), 12);
    const double A = 2 * 300 * 19 + 352 * 11 + (4 - PI) * 27 * 27;
    const double tau_T = 40e6 / (2 * A * 5);
    EXPECT_NEAR(tau_T, 251.6, 0.05);
    s.Mx_Ed = 40e6;
    EXPECT_EQ(Run(1), CHECK_FAILED);
    EXPECT_NEAR(s.U_w, SQRT3 * tau_T / F1, 1e-9);
    EXPECT_NEAR(s.U_w, 1.21, 0.005);
    EXPECT_NEAR(std::fabs(s.tau_par), tau_T, 1e-9);
    // The sense of the flow: along +y on the top face, down the web face and the
    // flange end on the +y side, along -y on the bottom face and under the top
    // flange, up on the -y side.
    const auto l = Para_Lines(out);
    struct Line {
        int number;
        const char *axis;
        int sign;
    } lines[] = {{1, "y", 1}, {2, "y", -1}, {3, "y", -1}, {4, "z", 1}, {5, "z", -1}, {6, "y", 1},
                 {7, "y", 1},  {8, "y", -1}, {9, "z", 1},  {10, "z", -1}, {11, "z", 1}, {12, "z", -1}};
    for (const Line &ln : lines) {
        char text[96];
        std::snprintf(text, sizeof text, "Naht %d, ╬tPkt. 0: ╬tÍ╬\\w,%s╬r = %.2lf N/mm² ╬tê", ln.number, ln.axis,
                      ln.sign * tau_T);
        EXPECT_TRUE(Has(l, text)) << text;
    }

    s.Vz_Ed = 100000;
    EXPECT_EQ(Run(1), CHECK_FAILED);
    const double tau_web = tau_T + 100000 / (2 * 298 * 5.0);
    EXPECT_NEAR(s.U_w, SQRT3 * tau_web / F1, 1e-9);
    EXPECT_NEAR(s.U_w, 1.37, 0.005);
    EXPECT_NEAR(s.tau_wz, tau_web, 1e-9);
}

// An H 390 x 300 x 11 x 19 (r 27) with a = 7 on both halves of the split top
// flange and a = 5 on the web faces, elastic shear split, end craters
// deducted: each half has one end crater, l_w = 150 - 7 = 143.0 mm, and the
// web lines 298 - 2 x 5 = 288 mm. The group is symmetric about the web, so
// V_z = 100 kN gives the two halves the shear forces V_y,i = V_z A_i dy_i
// dz_i / I_w,y, equal and opposite.
TEST_F(WeldLineTest, SplitFlangeHalvesLoseOneEndCraterEach)
{
    Profile(PROFILE_H, 390, 11, 300, 19, 27);
    s.shear_split = WELD_SHEAR_ELASTIC;
    s.deduct_end_craters = 1;
    s.throat[0] = s.throat[12] = 7;
    s.throat[2] = s.throat[6] = 5;
    s.weld_number[0] = 1, s.weld_number[12] = 2, s.weld_number[2] = 3, s.weld_number[6] = 4;
    s.Vz_Ed = 100000;
    ASSERT_EQ(Run(1, 0, 0, 1), CHECK_PASSED);
    const auto l = Para_Lines(out);
    EXPECT_TRUE(Has(l, "Naht 1: ╬ta╬\\w╬r = 7.0 mm╬tl╬\\w╬r = 143.0 mm"));
    EXPECT_TRUE(Has(l, "Naht 2: ╬ta╬\\w╬r = 7.0 mm╬tl╬\\w╬r = 143.0 mm"));
    EXPECT_TRUE(Has(l, "Naht 3: ╬ta╬\\w╬r = 5.0 mm╬tl╬\\w╬r = 288.0 mm"));
    // By hand: flange halves A = 1001 mm² at dy = +-71.5 mm, webs A = 1440 mm²;
    // the flange lies 195 mm above the profile's centroid, the centroid of the
    // lines z_w = -195 x 2002 / 4882 mm.
    const double A_f = 143 * 7.0, A_w = 288 * 5.0, z_w = -195 * 2 * A_f / (2 * A_f + 2 * A_w);
    const double dz_f = -195 - z_w, dz_w = -z_w;
    const double I_wy = 2 * 5 * 288.0 * 288 * 288 / 12 + 2 * A_f * dz_f * dz_f + 2 * A_w * dz_w * dz_w;
    const double V_y = 100000 * A_f * 71.5 * dz_f / I_wy;
    char half[2][80];
    std::snprintf(half[0], sizeof half[0], "Naht 1: ╬tV╬\\y,w╬r = %.2lf kN ", V_y * 0.001);
    std::snprintf(half[1], sizeof half[1], "Naht 2: ╬tV╬\\y,w╬r = %.2lf kN ", -V_y * 0.001);
    EXPECT_TRUE(Has(l, half[0])) << half[0];
    EXPECT_TRUE(Has(l, half[1])) << half[1];
}

// Contact: a share c of a compressive end stress is carried by contact.
// Two lines along z (I_w,y = 5333333 mm⁴ with a = 2) under M_y give +-100 N/mm²
// at the ends; in line mode the extremes of each line are kept.
TEST_F(WeldLineTest, ContactShareReducesCompressionOnly)
{
    Flat_Two_Faces();
    s.throat[1] = s.throat[2] = 2;
    s.mode = -1;
    s.skip_thickness_check = 1;
    s.My_Ed = 100.0 * (2 * 2 * 200.0 * 200 * 200 / 12) / 100.0;
    struct {
        double share, kept, sigma_min;
    } cases[] = {{0.0, 0.0, -100.0}, {0.5, 0.5, -50.0}, {0.9, 0.75, -25.0}};
    for (const auto &c : cases) {
        s.contact_share = c.share;
        ASSERT_EQ(Run(2), CHECK_PASSED);
        EXPECT_DOUBLE_EQ(s.contact_share, c.kept);
        EXPECT_NEAR(s.line_sigma_min[1], c.sigma_min, 1e-9) << c.share;
        EXPECT_NEAR(s.line_sigma_max[1], 100.0, 1e-9) << c.share;
    }
    EXPECT_TRUE(Has(Para_Lines(out), "╬t╠╬\\w,x╬r = -25.00 N/mm²   (Druckkontakt)"));
}

// The throat plane turns by half the opening angle: sigma_perp = sigma cos
// theta, tau_perp = sigma sin theta for a point without shear; a fully
// penetrated butt weld has theta = 0.
TEST_F(WeldLineTest, InclinedThroatPlane)
{
    struct {
        int type, full_pen;
        double angle, theta_deg;
    } cases[] = {
        {WELD_FILLET, 0, 90.0, 45.0},
        {WELD_FILLET, 0, 120.0, 60.0},
        {WELD_FILLET, 0, 60.0, 30.0},
        {WELD_BUTT, 1, 90.0, 0.0},
    };
    for (const auto &c : cases) {
        Flat_Two_Faces();
        s.weld_type = c.type;
        s.through_welded = c.full_pen;
        s.weld_angle = c.angle;
        s.N_Ed = 80000;   // sigma_w,x = 80000 / 1600 = 50 N/mm²
        ASSERT_EQ(Run(2), CHECK_PASSED) << c.angle;
        const double t = c.theta_deg * DEG_TO_RAD;
        EXPECT_NEAR(s.sigma_perp, 50 * std::cos(t), 1e-9) << c.angle;
        EXPECT_NEAR(s.tau_perp, 50 * std::sin(t), 1e-9) << c.angle;
        EXPECT_EQ(s.full_butt, 0);   // the working flag is given back
    }
    char theta[80];
    std::snprintf(theta, sizeof theta, "Spannungen auf der wirksamen Nahtfläche (║ = %.0lf°,  ╠╬\\w╬r = ╠╬\\w,x╬r):", 30.0);
    EXPECT_TRUE(Has(Para_Lines(out), theta));
}

// Simplified method: sigma_w,Ed = (sigma_w,x² + tau_w,y² + tau_w,z²)^1/2 =
// (30² + 40²)^1/2 = 50 N/mm²; F_w,Ed = 50 x 4 = 200 N/mm.
TEST_F(WeldLineTest, SimplifiedMethodResultant)
{
    Flat_Two_Faces();
    s.directional = 0;
    s.N_Ed = 30.0 * 1600;
    s.Vz_Ed = 40.0 * 1600;
    ASSERT_EQ(Run(2), CHECK_PASSED);
    EXPECT_NEAR(s.sigma_wx, 30.0, 1e-9);
    EXPECT_NEAR(s.tau_wz, 40.0, 1e-9);
    EXPECT_NEAR(s.F_wEd, 50.0 * 4 * 1000, 1e-6);
    EXPECT_NEAR(s.U_w, 50.0 / (FVW / (0.8 * 1.25)), 1e-9);
    EXPECT_TRUE(Has(Para_Lines(out), "╠╬\\w,Ed╬r = (╠╬\\w,x╬r² + Í╬\\w,z╬r²)╬/1/2╬r = 50.0 N/mm²"));
}

// Lengths of the lines: the end craters (2 a) come off a fillet weld when
// asked, a weld below 30 mm or 6 a is dropped unless the rule is skipped, a
// throat of 0.1 mm is no weld. The list of lines shows what counts.
TEST_F(WeldLineTest, LineLengthRules)
{
    struct {
        double length, a;
        int deduct, skip;
        const char *row;
    } cases[] = {
        {50, 5, 1, 0, "Naht 1: ╬ta╬\\w╬r = 5.0 mm╬tl╬\\w╬r = 40.0 mm"},
        {25, 5, 1, 0, "Naht 1: ╬ta╬\\w╬r = 0.0 mm╬tl╬\\w╬r = 0.0 mm"},
        {25, 5, 0, 0, "Naht 1: ╬ta╬\\w╬r = 0.0 mm╬tl╬\\w╬r = 0.0 mm"},
        {25, 5, 0, 1, "Naht 1: ╬ta╬\\w╬r = 5.0 mm╬tl╬\\w╬r = 25.0 mm"},
        {0, 5, 0, 0, "Naht 1: ╬ta╬\\w╬r = 5.0 mm╬tl╬\\w╬r = 200.0 mm"},
        {50, 0.1, 0, 0, "Naht 1: ╬ta╬\\w╬r = 0.0 mm╬tl╬\\w╬r = 0.0 mm"},
    };
    for (const auto &c : cases) {
        Flat_Two_Faces();
        s.throat[1] = c.a;
        s.throat[2] = 5;
        s.length[1] = c.length;
        s.deduct_end_craters = c.deduct;
        s.skip_length_check = c.skip;
        out.clear();
        ASSERT_EQ(Run(1), CHECK_PASSED) << c.length;
        const auto l = Para_Lines(out);
        EXPECT_TRUE(Has(l, c.row)) << c.length << " " << c.a;
        EXPECT_TRUE(Has(l, c.deduct ? "Naht 2: ╬ta╬\\w╬r = 5.0 mm╬tl╬\\w╬r = 190.0 mm"
                                    : "Naht 2: ╬ta╬\\w╬r = 5.0 mm╬tl╬\\w╬r = 200.0 mm"));
    }
}

// A tube 168.3 x 8 welded round with a = 4 (R = 84.15 mm): the circle's own
// values A = 2 pi R a, I = pi R³ a; the shear stress of the circle is
// V_z / (pi R a) x y / R, largest at y = +-R.
TEST_F(WeldLineTest, TubeCircleStresses)
{
    Profile(PROFILE_TUBE, 168.3, 8);
    s.throat[0] = 4;
    s.weld_number[0] = 1;
    const double R = 84.15, a = 4;
    s.Vz_Ed = 30000;
    ASSERT_EQ(Run(2), CHECK_PASSED);
    EXPECT_NEAR(s.tau_wz, 30000 / (PI * R * a), 1e-9);
    EXPECT_NEAR(s.sigma_wx, 0.0, 1e-12);
    // tau_par only (the circle's tangential stress): sigma_1 = sqrt 3 tau.
    EXPECT_NEAR(s.U_w, SQRT3 * 30000 / (PI * R * a) / F1, 1e-9);

    // N and M_y: sigma = N / (2 pi R a) + M_y R / (pi R³ a) at the point below the centroid.
    s.Vz_Ed = 0;
    s.N_Ed = 50000;
    s.My_Ed = 5e6;
    ASSERT_EQ(Run(2), CHECK_PASSED);
    EXPECT_NEAR(s.sigma_wx, 50000 / (TWO_PI * R * a) + 5e6 * R / (PI * R * R * R * a), 1e-9);
}

// An H section with symmetric welds and forces is printed as a half model:
// the mirrored lines refer to their twins. With the elastic shear split the
// shear force reaches the webs and the flanges in proportion to their second
// moments, and the lines carry the forces in equilibrium.
TEST_F(WeldLineTest, HSectionHalfModelAndElasticShear)
{
    Profile(PROFILE_H, 390, 11, 300, 19, 27);
    s.all_round = 1;
    s.throat[0] = s.throat[1] = s.throat[3] = s.throat[4] = s.throat[5] = s.throat[7] = 7;
    s.throat[2] = s.throat[6] = 5;
    ASSERT_EQ(Get_All_Round_Weld_Lines(&s.profile, s.length, s.weld_number), 12);
    s.N_Ed = 200000;
    s.My_Ed = 50e6;
    s.Vz_Ed = 100000;
    ASSERT_EQ(Run(1, 0, 0, 1), CHECK_PASSED);
    auto l = Para_Lines(out);
    EXPECT_TRUE(Has(l, "Naht 3: ╬tsiehe Naht 2"));
    EXPECT_TRUE(Has(l, "Naht 5: ╬tsiehe Naht 4"));
    EXPECT_FALSE(Has(l, "úy╬\\w╬r"));
    // Conventional split: V_z on the two web lines, 2 x 298 x 5 mm².
    EXPECT_TRUE(Has(l, "aus konventioneller Querkraftaufteilung:  V╬\\z,w╬r = 100.00 kN"));
    const double U_conventional = s.U_w;
    EXPECT_GT(U_conventional, 0.0);

    s.shear_split = WELD_SHEAR_ELASTIC;
    ASSERT_EQ(Run(1, 0, 0, 1), CHECK_PASSED);
    l = Para_Lines(out);
    EXPECT_FALSE(Has(l, "siehe"));   // no half model with the elastic split
    EXPECT_FALSE(Has(l, "können nicht aufgenommen werden"));
    EXPECT_TRUE(Has(l, "╬tV╬\\z,w╬r = "));
}

// Checks that cannot be made, or that find the welds too weak, fail; each
// says why in the print list.
TEST_F(WeldLineTest, FailuresAreReportedAndFail)
{
    struct Case {
        const char *name;
        void (*set)(WeldLineSection &);
        double U_w;   // expected; NAN: above 1
        const char *text;
    };
    const Case cases[] = {
        {"every line dropped",
         [](WeldLineSection &w) {
             w.throat[1] = w.throat[2] = 0;
             w.throat[0] = 4;   // a 10 mm end weld falls to the effective-length rule
             w.weld_number[0] = 1;
             w.N_Ed = 1000;
         },
         -1.0, "Kein Linienquerschnitt vorhanden (keine wirksamen Nähte)"},
        {"overloaded", [](WeldLineSection &w) { w.N_Ed = 1e6; }, NAN, "nicht ok !!"},
        {"gamma_M2 zero", [](WeldLineSection &w) { w.gamma_M2 = 0; w.N_Ed = 1000; }, -1.0, "nicht ok !!"},
        {"force not a number", [](WeldLineSection &w) { w.N_Ed = NAN; }, -1.0, "kein endlicher Zahlenwert"},
        {"negative throat", [](WeldLineSection &w) { w.throat[5] = -1; w.N_Ed = 1000; }, -1.0, "unzulässiger Wert"},
        {"V_y on lines along z", [](WeldLineSection &w) { w.Vy_Ed = 10000; }, -1.0,
         "Querkraft V╬\\y╬r aus der konventionellen Aufteilungsmethode kann nicht aufgenommen werden"},
        {"one line along z under N",
         [](WeldLineSection &w) {
             w.throat[2] = 0;
             w.N_Ed = 10000;
         },
         -1.0, "Normalkraft/Momente können nicht aufgenommen werden"},
    };
    for (const Case &c : cases) {
        SetUp();
        Flat_Two_Faces();
        c.set(s);
        out.clear();
        EXPECT_EQ(Run(1), CHECK_FAILED) << c.name;
        if (std::isnan(c.U_w))
            EXPECT_GT(s.U_w, UTILISATION_LIMIT) << c.name;
        else
            EXPECT_DOUBLE_EQ(s.U_w, c.U_w) << c.name;
        EXPECT_TRUE(Has(Para_Lines(out), c.text)) << c.name;
    }
}

// The verdict is judged as U_w: a utilisation of 1 passes and never reads
// "nicht ok !!"; one 0.04 % above 1 fails, the fourth digit showing it.
TEST_F(WeldLineTest, UtilisationAtOnePassesJustAboveFails)
{
    Flat_Two_Faces();
    // U = sqrt 2 x N / (1600 x 360) = 1
    s.N_Ed = F1 * 1600 / SQRT2;
    ASSERT_EQ(Run(1), CHECK_PASSED);
    EXPECT_NEAR(s.U_w, 1.0, 1e-9);
    EXPECT_LE(s.U_w, UTILISATION_LIMIT);
    std::string text = out.text();
    EXPECT_EQ(text.find("nicht ok"), std::string::npos);
    EXPECT_NE(text.find(std::string("U╬\\w╬r = 1.000")), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("  ¾  1  ") + Get_OLI_Ok()), std::string::npos) << text;

    // U = 1.0004
    s.N_Ed = 1.0004 * F1 * 1600 / SQRT2;
    out.clear();
    ASSERT_EQ(Run(1), CHECK_FAILED);
    EXPECT_NEAR(s.U_w, 1.0004, 1e-9);
    text = out.text();
    EXPECT_NE(text.find(std::string("U╬\\w╬r = 1.0004  >  1  ") + Get_OLI_Not_Ok()), std::string::npos) << text;

    // A tiny stress (0.002 N/mm²) is checked and passes: no "nicht ok !!".
    s.N_Ed = 3.2;
    out.clear();
    ASSERT_EQ(Run(1), CHECK_PASSED);
    EXPECT_GT(s.U_w, 0.0);
    EXPECT_EQ(out.text().find("nicht ok"), std::string::npos);
}

// The compact print (level 1) of a passing check, line by line as the
// formats of the check give it, and the full print of a failing one.
TEST_F(WeldLineTest, PrintOfPassingAndFailingChecks)
{
    Flat_Two_Faces();
    s.N_Ed = 100000;
    ASSERT_EQ(Run(1), CHECK_PASSED);
    const std::string ok = Get_OLI_Ok();
    const std::vector<std::string> expected = {
        "╬HSchweißnähte:",
        "Naht 1: ╬ta╬\\w╬r = 4.0 mm╬tl╬\\w╬r = 200.0 mm",
        "Naht 2: ╬ta╬\\w╬r = 4.0 mm╬tl╬\\w╬r = 200.0 mm",
        "╬HBemessungsgrößen bezogen auf den Schwerpunkt des Profils:",
        "N╬\\Ed╬r = 100.00 kN",
        "╬HQuerschnittswerte bezogen auf den Schwerpunkt des Linienquerschnitts:",
        "▓A╬\\w╬r = 16.00 cm²,  A╬\\w,z╬r = 16.00 cm²,  ▓l╬\\w╬r = 40.0 cm",
        "I╬\\w,y╬r = 533.33 cm╬/4╬r,  I╬\\w,z╬r = 4.00 cm╬/4╬r,  úy╬\\w╬r = 0.0 mm,  úz╬\\w╬r = 0.0 mm",
        "╬HNachweise in den Endpunkten der Nähte:",
        "Naht 1, ╬tPkt. 0: ╬t╠╬\\w,x╬r = 62.50 N/mm² ╬tê  U╬\\w╬r = 0.246  <  1  " + ok,
        "╬tPkt. 1: ╬t╠╬\\w,x╬r = 62.50 N/mm² ╬tê  U╬\\w╬r = 0.246  <  1  " + ok,
        "Naht 2, ╬tPkt. 0: ╬t╠╬\\w,x╬r = 62.50 N/mm² ╬tê  U╬\\w╬r = 0.246  <  1  " + ok,
        "╬tPkt. 1: ╬t╠╬\\w,x╬r = 62.50 N/mm² ╬tê  U╬\\w╬r = 0.246  <  1  " + ok,
        "╬HErgebnis:",
        "Naht 1, ╬tPkt. 0: ╬t╠╬\\w,x╬r = 62.50 N/mm²",
        "Max:  ╬t╠╬\\1,w,Ed╬r = 88.39 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²,",
        " ╬t╠╬\\2,w,Ed╬r = 44.19 N/mm²  <  f╬\\2w,d╬r = 259.20 N/mm²  ê  U╬\\w╬r = 0.246  <  1  " + ok,
    };
    EXPECT_EQ(Para_Lines(out), expected);
    const std::string passing = out.text();

    s.N_Ed = 500000;   // sigma_1 = sqrt 2 x 312.5 = 441.9 > 360
    out.clear();
    ASSERT_EQ(Run(2, 1, 0, 1), CHECK_FAILED);
    EXPECT_NEAR(s.U_w, SQRT2 * 312.5 / F1, 1e-9);
    const std::string failing = out.text();
    const auto l = Para_Lines(out);
    EXPECT_TRUE(Has(l, "U╬\\w╬r = 1.228  >  1  " + std::string(Get_OLI_Not_Ok())));
    EXPECT_TRUE(Has(l, "╬HKonstruktive Grenzwerte der Schweißnähte:"));
    EXPECT_TRUE(Has(l, "Naht 1: ╬tN╬\\w╬r = 250.00 kN "));
    EXPECT_TRUE(Has(l, "Naht 1, ╬tPkt. 0: ╬ty' = 5.0 mm ╬tz' = 0.0 mm"));
    EXPECT_TRUE(Has(l, "╬tPkt. 1: ╬ty' = 5.0 mm ╬tz' = 200.0 mm"));
    EXPECT_TRUE(Has(l, "╬HNachweis für Naht 2, Pkt. 1:"));
    EXPECT_TRUE(Has(l, "╠╬\\s╬r = ╠╬\\w╬r╬/.╬rcos(║) = 221.0 N/mm²"));
    EXPECT_GOLDEN("weldline/flat_pass_level1.oli", passing);
    EXPECT_GOLDEN("weldline/flat_fail_level2.oli", failing);
}

// The lines of an all-round weld per profile type, and the length limiter.
TEST(WeldLineTable, AllRoundLinesAndLimits)
{
    Reset_Material_World();
    double len[WELD_LINE_SLOTS];
    int num[WELD_LINE_SLOTS];
    SteelProfile p;
    Reset_Profile(&p);
    EXPECT_EQ(Get_All_Round_Weld_Lines(&p, len, num), -1);
    for (int i = 0; i < WELD_LINE_SLOTS; ++i)
        EXPECT_TRUE(len[i] == 0 && num[i] == 0);
    EXPECT_EQ(Get_All_Round_Weld_Lines(nullptr, len, num), -1);

    p.type = PROFILE_FLAT, p.h = 200, p.t_w = 10;
    EXPECT_EQ(Get_All_Round_Weld_Lines(&p, len, num), 4);
    EXPECT_EQ(std::vector<double>(len, len + 4), (std::vector<double>{10, 200, 200, 10}));
    EXPECT_EQ(std::vector<int>(num, num + 4), (std::vector<int>{1, 2, 3, 4}));
    double given[WELD_LINE_SLOTS] = {50, 150, 300};
    Limit_Weld_Line_Lengths(&p, given);
    EXPECT_EQ(std::vector<double>(given, given + 4), (std::vector<double>{10, 150, 200, 0}));

    p.type = PROFILE_TUBE, p.h = 100;
    EXPECT_EQ(Get_All_Round_Weld_Lines(&p, len, num), 1);
    EXPECT_NEAR(len[0], PI * 100, 1e-12);
    double tube[WELD_LINE_SLOTS] = {1000};
    Limit_Weld_Line_Lengths(&p, tube);
    EXPECT_EQ(tube[0], 1000);

    p.type = PROFILE_H, p.h = 390, p.b_fo = p.b_fu = 300, p.t_w = 11, p.t_fo = p.t_fu = 19, p.rolled = 1, p.r = 27;
    Init_Material_Defaults(&p.material);
    ASSERT_EQ(Calc_Profile_Values(&p, nullptr, 0, nullptr), CHECK_PASSED);
    EXPECT_EQ(Get_All_Round_Weld_Lines(&p, len, num), 12);
    EXPECT_NEAR(len[1], 117.5, 1e-9);
    EXPECT_NEAR(len[2], 298.0, 1e-9);
    EXPECT_EQ(num[3], 8);
    EXPECT_EQ(num[11], 12);
}

TEST(WeldLineRecord, ResetAndJointAdapter)
{
    Reset_Material_World();
    WeldLineSection s;
    s.U_w = 5;
    EXPECT_EQ(Reset_Weld_Line_Section(&s), 0);
    EXPECT_EQ(s.weld_angle, 90.0);
    EXPECT_EQ(s.U_w, 0.0);
    EXPECT_EQ(s.throat[0], 0.0);
    // A reset record has no line.
    EXPECT_EQ(Check_Weld_Line_Section(&s, nullptr, 0, 0, 0, 0), CHECK_FAILED);
    EXPECT_EQ(Check_Weld_Line_Section_As_Joint(nullptr, 4, 10, 100, nullptr, nullptr, 0), CHECK_PASSED);

    // Simplified method: a resultant stress of 100 N/mm² on a = 4 between
    // S235 plates: U = 100 / 207.846.
    s.gamma_M2 = 1.25;
    Init_Material_Defaults(&s.plate.mat);
    s.plate.t = 10;
    ASSERT_EQ(Check_Plate(&s.plate, nullptr, 0, PLATE_SEL_T_MATERIAL, ""), CHECK_PASSED);
    MaterialRecord m = s.plate.mat;
    EXPECT_EQ(Check_Weld_Line_Section_As_Joint(&s, 4, 10, 100, &m, nullptr, 0), CHECK_PASSED);
    EXPECT_NEAR(s.U_w, 100 / (FVW / (0.8 * 1.25)), 1e-9);
    EXPECT_EQ(Check_Weld_Line_Section_As_Joint(&s, 4, 10, 300, &m, nullptr, 0), CHECK_FAILED);
    s.gamma_M2 = 0;
    EXPECT_EQ(Check_Weld_Line_Section_As_Joint(&s, 4, 10, 100, &m, nullptr, 0), CHECK_FAILED);
    EXPECT_EQ(s.U_w, -1.0);
}

} // namespace

} } // namespace weldline_test
