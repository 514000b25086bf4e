// Fillet sizes, web angle, torsion of a rectangle and trapezoid area.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "host/consts.h"
#include "material/stprof/stprofgeo.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace stprofgeo_test { namespace {

namespace {

SteelProfile Profile(int type, int rolled, double b_fo = 200, double b_fu = 200)
{
    SteelProfile p;
    Reset_Profile(&p);
    p.type = type;
    p.rolled = rolled;
    p.h = 400;
    p.t_w = 10;
    p.b_fo = b_fo;
    p.b_fu = b_fu;
    p.t_fo = p.t_fu = 15;
    p.r = 20;
    p.r2 = 6;
    p.a_o = 5;
    p.a_u = 4;
    return p;
}

TEST(ProfileFillets, ByTypeRolledAndWelded)
{
    struct Case {
        int type, rolled;
        double top, bottom, second;
    } cases[] = {
        {PROFILE_I, 1, 20, 20, 6},
        {PROFILE_I, 0, 5 * SQRT2, 4 * SQRT2, 0},
        {PROFILE_FLAT, 1, 0, 0, 0},
        {PROFILE_TUBE, 1, 0, 0, 0},
        {PROFILE_ANGLE, 1, 20, 0, 6},
        {PROFILE_U, 0, 0, 0, 0},
        {PROFILE_RHS, 1, 20, 20, 6},
        {PROFILE_RHS, 0, 0, 0, 0},
        {PROFILE_T, 0, 5 * SQRT2, 0, 0},
        {PROFILE_Z, 1, 20, 20, 6},
        {PROFILE_BOX, 0, 0, 0, 0},
        {PROFILE_TRAPEZOID, 1, 0, 0, 6},
    };
    for (const Case &c : cases) {
        SteelProfile p = Profile(c.type, c.rolled);
        double top = -1, bottom = -1, second = -1;
        Get_Profile_Fillets(&p, &top, &bottom, &second);
        EXPECT_DOUBLE_EQ(top, c.top) << c.type << " rolled " << c.rolled;
        EXPECT_DOUBLE_EQ(bottom, c.bottom) << c.type << " rolled " << c.rolled;
        EXPECT_DOUBLE_EQ(second, c.second) << c.type << " rolled " << c.rolled;
    }
    // A full-penetration weld has no fillet; outputs may be none.
    SteelProfile p = Profile(PROFILE_I, 0);
    p.full_pen_u = 2;
    double top, bottom;
    Get_Profile_Fillets(&p, &top, &bottom, nullptr);
    EXPECT_DOUBLE_EQ(top, 5 * SQRT2);
    EXPECT_EQ(bottom, 0.0);
    // A flange narrower than the web and both fillets has none.
    p = Profile(PROFILE_I, 1, 49.9, 50);
    Get_Profile_Fillets(&p, &top, &bottom, nullptr);
    EXPECT_EQ(top, 0.0);
    EXPECT_EQ(bottom, 20.0);
    p.source = PROFILE_SOURCE_IMPORTED;
    Get_Profile_Fillets(&p, &top, &bottom, nullptr);
    EXPECT_EQ(top + bottom, 0.0);
    Get_Profile_Fillets(nullptr, &top, nullptr, nullptr);
    EXPECT_EQ(top, 0.0);
}

TEST(ProfileWebAngle, BoxAndTrapezoidOnly)
{
    SteelProfile box = Profile(PROFILE_BOX, 0, 200, 260);
    EXPECT_DOUBLE_EQ(Get_Profile_Web_Angle(&box), std::atan2(30.0, 370.0));
    box.b_fu = 200.0005;
    EXPECT_EQ(Get_Profile_Web_Angle(&box), 0.0);
    SteelProfile trap = Profile(PROFILE_TRAPEZOID, 0, 100, 300);
    EXPECT_DOUBLE_EQ(Get_Profile_Web_Angle(&trap), std::atan2(100.0, 400.0));
    SteelProfile i = Profile(PROFILE_I, 1, 100, 300);
    EXPECT_EQ(Get_Profile_Web_Angle(&i), 0.0);
    EXPECT_EQ(Get_Profile_Web_Angle(nullptr), 0.0);
}

TEST(RectTorsion, TableValuesAndInterpolation)
{
    double w = -1;
    EXPECT_NEAR(Calc_Rect_Torsion_Constant(100, 10, nullptr), 31300.0, 1e-9);
    EXPECT_NEAR(Calc_Rect_Torsion_Constant(10, 10, &w), 1400.0, 1e-9);
    EXPECT_NEAR(w, 208.0, 1e-9);
    // n = 1.25 lies in the interval from 1.25 on; n = 2.5 halfway from 2 to 3.
    EXPECT_NEAR(Calc_Rect_Torsion_Constant(12.5, 10, &w), 0.171 * 12.5 * 1000, 1e-9);
    EXPECT_NEAR(Calc_Rect_Torsion_Constant(25, 10, &w), 0.246 * 25 * 1000, 1e-9);
    EXPECT_NEAR(w, 0.2565 * 25 * 100, 1e-9);
    EXPECT_NEAR(Calc_Rect_Torsion_Constant(100.005, 10, nullptr), 0.313 * 100.005 * 1000, 1e-6);
    // Sides that cannot be judged give 0 and leave the modulus alone.
    w = 7;
    EXPECT_EQ(Calc_Rect_Torsion_Constant(0.0005, 10, &w), 0.0);
    EXPECT_EQ(Calc_Rect_Torsion_Constant(NAN, 10, &w), 0.0);
    EXPECT_EQ(Calc_Rect_Torsion_Constant(INFINITY, 10, &w), 0.0);
    EXPECT_EQ(Calc_Rect_Torsion_Constant(-20, 10, &w), 0.0);
    EXPECT_EQ(w, 7.0);
}

// Above a side ratio of 10 a strip counts b t³/3 (1 - 0.63 t/b) and its
// modulus b t²/3 (1 - 0.63 t/b), not the full 1/3 (hand values; the last row
// against the closed-form series sum of St Venant's solution for n = 20,
// I_T = 0.32283 b t³ to five places).
TEST(RectTorsion, LongStripsFollowTheThinStripSeries)
{
    struct Case {
        double a, b, I_T, W_t;
    } cases[] = {
        {101, 10, 31566.67, 3156.667},   // n = 10.1: (1 - 0.06238)/3 = 0.312541 (was 0.333: 33633)
        {10, 150, 47900.0, 4790.0},      // fin plate 150 x 10: (1 - 0.042)/3 = 0.319333
        {200, 10, 64566.67, 6456.667},   // fin plate 200 x 10 (was 66600)
        {1000, 10, 331233.33, 33123.333}, // n = 100
    };
    for (const Case &c : cases) {
        double w = -1;
        EXPECT_NEAR(Calc_Rect_Torsion_Constant(c.a, c.b, &w), c.I_T, 0.01) << c.a << " x " << c.b;
        EXPECT_NEAR(w, c.W_t, 0.001) << c.a << " x " << c.b;
    }
    EXPECT_NEAR(Calc_Rect_Torsion_Constant(200, 10, nullptr) / (0.32283 * 200 * 1000), 1.0, 0.00005);
    // No jump at n = 10: just above the table's end the strip value lies within 0.3 %.
    EXPECT_NEAR(Calc_Rect_Torsion_Constant(100.02, 10, nullptr) / Calc_Rect_Torsion_Constant(100, 10, nullptr), 1.0,
                0.003);
}

TEST(TrapezoidArea, EitherWiderSideCounts)
{
    EXPECT_DOUBLE_EQ(Calc_Trapezoid_Area(10, 20, 40), 300.0);
    EXPECT_DOUBLE_EQ(Calc_Trapezoid_Area(10, 20, 20.0005), 200.0);
    // Narrowing to the second width: 10 (20 + 5)/2.
    EXPECT_DOUBLE_EQ(Calc_Trapezoid_Area(10, 20, 5), 125.0);
}

TEST(ProfileFlangeTaper, LibraryChannelsAndIPNOnly)
{
    struct Case {
        const char *name;
        int source, type, rolled;
        double h, slope, from_tip;
    } cases[] = {
        {"UPN200", PROFILE_SOURCE_LIBRARY, PROFILE_U, 1, 200, 0.08, 37.5},
        {"U 300", PROFILE_SOURCE_LIBRARY, PROFILE_U, 1, 300, 0.08, 37.5},
        {"UPN 320", PROFILE_SOURCE_LIBRARY, PROFILE_U, 1, 320, 0.05, 32.5},  // 5 % above 300 mm, at (b - t_w)/2
        {"ipn200", PROFILE_SOURCE_LIBRARY, PROFILE_I, 1, 200, 0.14, 18.75},
        {"I200", PROFILE_SOURCE_LIBRARY, PROFILE_I, 1, 200, 0.14, 18.75},
        {"IPE200", PROFILE_SOURCE_LIBRARY, PROFILE_I, 1, 200, 0, 0},
        {"UPN200", PROFILE_SOURCE_PARAMETRIC, PROFILE_U, 1, 200, 0, 0},  // the user's own dimensions
        {"UPN200", PROFILE_SOURCE_LIBRARY, PROFILE_U, 0, 200, 0, 0},     // welded
        {"UPN200", PROFILE_SOURCE_LIBRARY, PROFILE_T, 1, 200, 0, 0},     // not a channel
        {"1/2I300", PROFILE_SOURCE_LIBRARY, PROFILE_HALF_I, 1, 150, 0, 0},
    };
    for (const Case &c : cases) {
        SteelProfile p = Profile(c.type, c.rolled, 75, 75);
        p.source = c.source;
        p.h = c.h;
        std::snprintf(p.name, sizeof p.name, "%-39s", c.name);
        double slope = -1, from_tip = -1;
        EXPECT_EQ(Get_Profile_Flange_Taper(&p, &slope, &from_tip), c.slope > 0 ? 1 : 0) << c.name;
        EXPECT_DOUBLE_EQ(slope, c.slope) << c.name;
        EXPECT_DOUBLE_EQ(from_tip, c.from_tip) << c.name;
    }
    EXPECT_EQ(Get_Profile_Flange_Taper(nullptr, nullptr, nullptr), 0);
    // Spandrels: 1 - π/4 at a right angle, less in an obtuse corner.
    EXPECT_NEAR(Calc_Spandrel_Area_Factor(PI / 2), 1 - PI / 4, 1e-15);
    EXPECT_NEAR(Calc_Spandrel_Area_Factor(PI / 2 + std::atan(0.14)), 0.153902, 1e-6);
    // Its centroid at a right angle lies e = 0.22337 r from each face.
    EXPECT_NEAR(Calc_Spandrel_Centroid_Factor(PI / 2) * std::sqrt(0.5), 0.22337, 1e-5);
    // A corner of 180° less a sliver holds almost nothing, its centroid
    // nearly on the faces; a sharp corner's spandrel reaches far into it.
    EXPECT_LT(Calc_Spandrel_Centroid_Factor(PI - 0.01), 0.01);
    EXPECT_GT(Calc_Spandrel_Centroid_Factor(PI / 4), Calc_Spandrel_Centroid_Factor(PI / 2));
}

} // namespace

} } // namespace stprofgeo_test
