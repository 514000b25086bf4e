// Screen drawing of profile sections: the fit into a box, the outlines in
// whole pixels, stiffeners and web plates, and what the drawing hands to the
// host (the px call log).
#include "stahl_ec3/sketch/scrprof.h"

#include "host/px/hostpx.h"
#include "host/px/hostpxlog.h"
#include "itools/screen/scrpal.h"
#include "material/stprof/stprofval.h"
#include "stahl_ec3/sketch/scrprofgeo.h"
#include "tests/stahl_ec3/profile/profhelp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace scrprof_test { namespace {

namespace {

SteelProfile Welded_I(double h, double b, double t_w, double t_f, double a)
{
    SteelProfile p = Parametric_Profile(PROFILE_I, h, t_w, b, t_f, b, t_f);
    p.a_o = p.a_u = a;
    EXPECT_EQ(Calc_Profile_Values(&p, nullptr, 0, nullptr), CHECK_PASSED);
    return p;
}

ProfileSketchDims Dims(const SteelProfile &p)
{
    ProfileSketchDims d;
    EXPECT_EQ(Get_Profile_Sketch_Dims(&p, &d), CHECK_PASSED);
    return d;
}

ScreenProfileSketch At_Scale(const SteelProfile *p, int x, int y, double scale)
{
    ScreenProfileSketch s;
    Clear_Screen_Profile_Sketch(&s);
    s.x1 = x;
    s.y1 = y;
    s.scale = scale;
    s.fill_colour = Screen_Palette.pale_lavender;
    s.line_width = 1;
    s.line_colour = Screen_Palette.black;
    s.profile = p;
    return s;
}

// The sketch of p at the scale in the box (x1, y1)-(x2, y2).
ScreenProfileSketch In_Box(const SteelProfile *p, int x1, int y1, int x2, int y2, double scale)
{
    ScreenProfileSketch s = At_Scale(p, x1, y1, scale);
    s.x2 = x2;
    s.y2 = y2;
    return s;
}

// Whether the sketch is placed; pl receives the place.
::testing::AssertionResult Placed(const ScreenProfileSketch *s, ScreenProfilePlace *pl)
{
    SteelProfile values;
    const CheckResult r = Place_Screen_Profile_Sketch(s, &values, pl);
    if (r == CHECK_PASSED)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "Place_Screen_Profile_Sketch gave " << r;
}

struct ScreenProfile : ::testing::Test {
    void SetUp() override { Init_Screen_Palette(); }
    std::vector<PxLogCall> Logged(ScreenProfileSketch *s, int mode, int *result = nullptr)
    {
        Host_Px_Log_Start();
        int r = Draw_Screen_Profile_Sketch(s, mode);
        Host_Px_Log_Stop();
        if (result)
            *result = r;
        return Host_Px_Log();
    }
    static std::vector<PxLogCall> Named(const std::vector<PxLogCall> &log, const char *name)
    {
        std::vector<PxLogCall> v;
        for (const PxLogCall &c : log)
            if (c.name == name)
                v.push_back(c);
        return v;
    }
};

} // namespace

TEST_F(ScreenProfile, ClearedRecordIsNeutral)
{
    ScreenProfileSketch s;
    std::memset(&s, 0x5a, sizeof s);
    EXPECT_EQ(Clear_Screen_Profile_Sketch(&s), &s);
    EXPECT_EQ(s.fill_colour, -1);
    EXPECT_EQ(s.line_colour, -1);
    EXPECT_EQ(s.hollow_colour, -1);
    EXPECT_EQ(s.line_width, 0);
    EXPECT_EQ(s.scale, 0.0);
    EXPECT_EQ(s.profile, nullptr);
    EXPECT_EQ(s.web_plate, nullptr);
    EXPECT_EQ(s.stiffener_plate, nullptr);
    EXPECT_EQ(s.rotation, 0.0);
}

// An I section 300 x 200 in (0, 0)-(300, 200): s_x = 280/200 = 1.4, s_y =
// 180/300 = 0.6, so s = 0.6, the right edge 20 + 120 = 140, the reference
// point (10 + 60, 10).
TEST_F(ScreenProfile, FitIntoBoxShrinksItToTheSection)
{
    SteelProfile p = Rolled_I(PROFILE_I, 300, 200, 10, 15, 18);
    ScreenProfileSketch s = In_Box(&p, 0, 0, 300, 200, 0.0);
    ScreenProfilePlace pl;
    ASSERT_TRUE(Placed(&s, &pl));
    EXPECT_DOUBLE_EQ(pl.scale, 0.6);
    EXPECT_EQ(pl.fitted, 1);
    EXPECT_EQ(pl.x2, 140);
    EXPECT_EQ(pl.y2, 200);
    EXPECT_EQ(pl.x_r, 70);
    EXPECT_EQ(pl.y_r, 10);

    pxFgc(Screen_Palette.red);
    std::vector<PxLogCall> log = Logged(&s, 0);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].name, "pxRect"); // the background first, in the host colour
    EXPECT_EQ(log[0].args, (std::vector<int>{0, 0, 140, 200}));
    EXPECT_EQ(log[0].colour, GetVYRColor(-21));
    EXPECT_EQ(s.x2, 140);
    EXPECT_EQ(pxQFgc(), Screen_Palette.red) << "the caller's colour is set back";
    // the outline's top left corner at the reference point minus half the width
    std::vector<PxLogCall> fills = Named(log, "pxFill");
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].x[0], 10);
    EXPECT_EQ(fills[0].y[0], 10);
}

TEST_F(ScreenProfile, ScaleLimitAndFitReferencePoints)
{
    SteelProfile p = Rolled_I(PROFILE_I, 300, 200, 10, 15, 18);
    ScreenProfileSketch s = In_Box(&p, 5, 7, 305, 207, 0.001);
    ScreenProfilePlace pl;
    ASSERT_TRUE(Placed(&s, &pl));
    EXPECT_EQ(pl.fitted, 0);
    EXPECT_EQ(pl.x_r, 5);
    EXPECT_EQ(pl.y_r, 7);
    s.scale = 0.0009;
    ASSERT_TRUE(Placed(&s, &pl));
    EXPECT_EQ(pl.fitted, 1);

    // the reference points of the other kinds of types at s = 1
    SteelProfile angle = Parametric_Profile(PROFILE_ANGLE);
    angle.h = 100;
    angle.b_fo = 50;
    angle.t_w = angle.t_fo = 10;
    angle.rolled = 1;
    ASSERT_TRUE(Profile_Computed(&angle));
    s = In_Box(&angle, 0, 0, 120, 70, 0.0); // s_x = 100/100 = s_y = 50/50
    ASSERT_TRUE(Placed(&s, &pl));
    EXPECT_DOUBLE_EQ(pl.scale, 1.0);
    EXPECT_EQ(pl.x_r, 10); // the heel at the bottom left
    EXPECT_EQ(pl.y_r, 60);
    s.mirror_top_bottom = 1;
    ASSERT_TRUE(Placed(&s, &pl));
    EXPECT_EQ(pl.y_r, 10);
}

TEST_F(ScreenProfile, NothingIsDrawnForWhatCannotBeDrawn)
{
    SteelProfile i = Rolled_I(PROFILE_I, 300, 200, 10, 15, 18);
    SteelProfile none = i;
    none.type = PROFILE_DEFAULT;
    SteelProfile negative = i;
    negative.t_w = -10;
    SteelProfile thin = Parametric_Profile(PROFILE_FLAT, 100, 0.5); // narrower than 1 mm: no fit
    struct Case {
        const char *what;
        const SteelProfile *p;
        double scale;
        int x2, y2;
    } cases[] = {
        {"no profile", nullptr, 1.0, 0, 0},
        {"type 0", &none, 1.0, 0, 0},
        {"negative web", &negative, 1.0, 0, 0},
        {"extent below 1 mm", &thin, 0.0, 300, 200},
        {"box within its margins", &i, 0.0, 15, 200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScreenProfileSketch s = In_Box(c.p, 0, 0, c.x2, c.y2, c.scale);
        int drawn = -1;
        EXPECT_TRUE(Logged(&s, 0, &drawn).empty());
        EXPECT_EQ(drawn, 0);
    }
}

// A welded I section at s = 1 with throats of 4 mm: weld legs R(5.657) = 6,
// square root corners, the joint line from 6 pixels left of the web face to
// 6 right of the other.
TEST_F(ScreenProfile, WeldedIOutlineKeepsSquareRootCorners)
{
    SteelProfile p = Welded_I(300, 200, 10, 15, 4);
    ProfileSketchDims d = Dims(p);
    ScreenContour c;
    Build_Screen_Profile_Outline(&d, 1.0, &c);
    ASSERT_EQ(c.n, 44);
    EXPECT_EQ(c.u[0], -100);
    EXPECT_EQ(c.v[0], 0);
    EXPECT_EQ(c.u[6], -11);
    EXPECT_EQ(c.v[6], 15);
    for (int k = 7; k <= 9; ++k) {
        EXPECT_EQ(c.u[k], -5) << k;
        EXPECT_EQ(c.v[k], 15) << k;
    }
    EXPECT_EQ(c.u[10], -5);
    EXPECT_EQ(c.v[10], 21);
    EXPECT_EQ(c.u[21], -100);
    EXPECT_EQ(c.v[21], 300);
    for (int k = 0; k < 22; ++k) {
        EXPECT_EQ(c.u[43 - k], -c.u[k]) << k;
        EXPECT_EQ(c.v[43 - k], c.v[k]) << k;
    }
    // no toe radius: points 1 to 5 on the flange's corner
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(c.u[k], -100);
        EXPECT_EQ(c.v[k], 15);
    }

    ScreenProfileSketch s = At_Scale(&p, 200, 50, 1.0);
    std::vector<PxLogCall> lines = Named(Logged(&s, 0), "pxTkLn");
    bool joint = false;
    for (const PxLogCall &l : lines)
        joint = joint || l.args == std::vector<int>{200 - 11, 65, 200 + 11, 65, 1};
    EXPECT_TRUE(joint);
}

// A rolled root fillet r = 20 at s = 1: the tangent points 20 pixels from
// the corner, the arc's middle point R(20 cos 45°) = 14 from its centre.
TEST_F(ScreenProfile, RolledRootFilletFollowsTheArc)
{
    SteelProfile p = Rolled_I(PROFILE_I, 300, 200, 10, 15, 20);
    ProfileSketchDims d = Dims(p);
    ScreenContour c;
    Build_Screen_Profile_Outline(&d, 1.0, &c);
    EXPECT_EQ(c.u[6], -25);
    EXPECT_EQ(c.v[6], 15);
    EXPECT_EQ(c.u[8], -25 + 14); // centre (-25, 35)
    EXPECT_EQ(c.v[8], 35 - 14);
    EXPECT_EQ(c.u[10], -5);
    EXPECT_EQ(c.v[10], 35);
}

// Each length is rounded by itself: at s = 0.5 the flange's end lies at
// -R(25) = -25 and the tangent point of a 3 mm toe radius at -25 + R(1.5) =
// -23 (rounding the sum -23.5 would give -24); the web face of t_w = 9 at
// -R(2.25) = -2.
TEST_F(ScreenProfile, EveryLengthIsRoundedByItself)
{
    ProfileSketchDims d{};
    d.type = PROFILE_I;
    d.rolled = 1;
    d.h = 200;
    d.b_fo = d.b_fu = 100;
    d.t_w = 9;
    d.t_fo = d.t_fu = 10;
    d.r2 = 3;
    ScreenContour c;
    Build_Screen_Profile_Outline(&d, 0.5, &c);
    EXPECT_EQ(c.u[0], -25);
    EXPECT_EQ(c.u[5], -25 + 2);
    EXPECT_EQ(c.u[10], -2);
}

TEST_F(ScreenProfile, SecondFlangeValuesOnlyWhereTheTypeHasThem)
{
    for (int type : {PROFILE_C, PROFILE_U, PROFILE_Z, PROFILE_T, PROFILE_HALF_I}) {
        ProfileSketchDims a{};
        a.type = type;
        a.rolled = 1;
        a.h = 200;
        a.b_fo = 80;
        a.t_w = 8;
        a.t_fo = 12;
        a.f_o = 10;
        a.r2 = 5;
        a.b_fu = 120;
        a.t_fu = 20;
        ProfileSketchDims b = a;
        b.b_fu = 30;
        b.t_fu = 3;
        ScreenContour ca, cb;
        Build_Screen_Profile_Outline(&a, 1.0, &ca);
        Build_Screen_Profile_Outline(&b, 1.0, &cb);
        ASSERT_EQ(ca.n, 24) << type;
        EXPECT_TRUE(std::equal(ca.u, ca.u + 24, cb.u) && std::equal(ca.v, ca.v + 24, cb.v)) << type;
    }
    // a rectangular hollow section takes t_fo for both walls
    ProfileSketchDims r{};
    r.type = PROFILE_RHS;
    r.h = 200;
    r.b_fo = 100;
    r.t_w = 6;
    r.t_fo = 8;
    r.t_fu = 30;
    ScreenContour outer, inner;
    Build_Screen_RHS_Rings(&r, 1.0, &outer, &inner);
    ASSERT_EQ(inner.n, 20);
    int top = *std::min_element(inner.v, inner.v + 20), bottom = *std::max_element(inner.v, inner.v + 20);
    EXPECT_EQ(top, 8);
    EXPECT_EQ(bottom, 192);
    EXPECT_EQ(*std::max_element(inner.u, inner.u + 20), 44);
}

// Box girder 300/200 x 400, flanges 20 and 25, overhangs 30 and 40: webs at
// ±150 at the top and ±100 at the bottom, the bottom flange from -140 to 140.
TEST_F(ScreenProfile, BoxGirderWebsLean)
{
    ProfileSketchDims d{};
    d.type = PROFILE_BOX;
    d.h = 400;
    d.b_fo = 300;
    d.b_fu = 200;
    d.t_w = 10;
    d.t_fo = 20;
    d.t_fu = 25;
    d.b_uo = 30;
    d.b_uu = 40;
    ScreenContour outer, cell;
    double t_h = 0, lean = 0;
    Build_Screen_Box_Girder(&d, 1.0, &outer, &cell, &t_h, &lean);
    ASSERT_EQ(outer.n, 12);
    const int u[12] = {-180, -180, -150, -100, -140, -140, 140, 140, 100, 150, 180, 180};
    const int v[12] = {0, 20, 20, 375, 375, 400, 400, 375, 375, 20, 20, 0};
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(outer.u[k], u[k]) << k;
        EXPECT_EQ(outer.v[k], v[k]) << k;
    }
    // horizontal web thickness 10 / cos(atan(50 / 355))
    EXPECT_NEAR(t_h, 10.0 * std::hypot(50.0, 355.0) / 355.0, 1e-12);
    EXPECT_NEAR(lean, std::atan(50.0 / 355.0), 1e-12);
    EXPECT_EQ(cell.u[0], -140);
    EXPECT_EQ(cell.u[1], -90);
}

// Stiffeners of a rolled I section 300 x 200, t_w 10, t_f 15, r 18, at s = 1
// (clear depth 270, web faces at ±5).
TEST_F(ScreenProfile, WebStiffenerEndsAndCorners)
{
    SteelProfile p = Rolled_I(PROFILE_I, 300, 200, 10, 15, 18);
    ProfileSketchDims d = Dims(p);
    PlateRecord plate{};
    plate.t = 10;
    plate.b = 80;
    struct Case {
        const char *what;
        double length, snipe;
        int side;
        int v0, v5, v6, v11; // top outer, top at the web, bottom at the web, bottom outer
        int u1;
    } cases[] = {
        // length 0 spans the clear depth; snipe -1: the corners follow the root fillets
        {"full depth, no snipe", 0, -1, 0, 15, 33, 267, 285, -23},
        // the default snipe 1.5 r = 27: round cut-outs
        {"full depth, default snipe", 0, 0, 0, 15, 42, 258, 285, -32},
        // 100 long standing on the bottom flange: the top end at 285 - 100
        {"standing", 100, -1, 0, 185, 185, 267, 285, -23},
        // hanging from the top flange: the bottom end at 15 + 100
        {"hanging", 100, -1, 1, 15, 33, 115, 115, -23},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        plate.l = k.length;
        ScreenContour c;
        Build_Screen_Web_Stiffener(&p, &d, &plate, k.snipe, k.side, 1.0, &c);
        ASSERT_EQ(c.n, 12);
        EXPECT_EQ(c.u[0], -85);
        EXPECT_EQ(c.v[0], k.v0);
        EXPECT_EQ(c.u[1], k.u1);
        EXPECT_EQ(c.u[5], -5);
        EXPECT_EQ(c.v[5], k.v5);
        EXPECT_EQ(c.u[6], -5);
        EXPECT_EQ(c.v[6], k.v6);
        EXPECT_EQ(c.u[11], -85);
        EXPECT_EQ(c.v[11], k.v11);
    }
    // no width: the flange outstand (200 - 10) / 2
    plate.b = 0;
    plate.l = 0;
    ScreenContour c;
    Build_Screen_Web_Stiffener(&p, &d, &plate, -1, 0, 1.0, &c);
    EXPECT_EQ(c.u[0], -100);
}

TEST_F(ScreenProfile, WeldedStiffenerCutAtTheWeldLeg)
{
    SteelProfile p = Welded_I(300, 200, 10, 15, 4);
    ProfileSketchDims d = Dims(p);
    PlateRecord plate{};
    plate.t = 10;
    plate.b = 80;
    ScreenContour c;
    Build_Screen_Web_Stiffener(&p, &d, &plate, -1, 0, 1.0, &c);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(c.u[k], -5 - 6) << k; // leg R(4 √2) = 6
    EXPECT_EQ(c.v[5], 15 + 6);
    EXPECT_EQ(c.v[6], 285 - 6);
}

// Web plates without thickness and width on an I section (h 300, t_fo 15,
// t_fu 12, d_w 230, t_w 10) at s = 1: 10 pixels thick, v from 37 to 267.
TEST_F(ScreenProfile, WebPlatesDefaultToWebThicknessAndDepth)
{
    SteelProfile p;
    Reset_Profile(&p);
    p.type = PROFILE_I;
    p.h = 300;
    p.t_fo = 15;
    p.t_fu = 12;
    p.d_w = 230;
    p.t_w = 10;
    PlateRecord plate{};
    ScreenContour left, right;
    Build_Screen_Web_Plate(&p, &plate, 0, 1.0, &left);
    Build_Screen_Web_Plate(&p, &plate, 1, 1.0, &right);
    const int u[4] = {-5, -5, -15, -15}, v[4] = {37, 267, 267, 37};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(left.u[k], u[k]);
        EXPECT_EQ(left.v[k], v[k]);
        EXPECT_EQ(right.u[k], -u[k]);
        EXPECT_EQ(right.v[k], v[k]);
    }
}

// Line width 3: the outline moved outward by 1.5 pixels with width 3, then
// the exact outline in black with width 1.
TEST_F(ScreenProfile, WideLineLiesOutsideTheSection)
{
    SteelProfile bar = Parametric_Profile(PROFILE_FLAT, 100, 20);
    ASSERT_TRUE(Profile_Computed(&bar));
    ScreenProfileSketch s = At_Scale(&bar, 100, 100, 1.0);
    s.line_width = 3;
    s.line_colour = Screen_Palette.red;
    std::vector<PxLogCall> lines = Named(Logged(&s, 0), "pxTkLn");
    ASSERT_EQ(lines.size(), 8u);
    std::set<int> xs_wide, xs_exact;
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(lines[k].args[4], 3);
        EXPECT_EQ(lines[k].colour, Screen_Palette.red);
        xs_wide.insert(lines[k].args[0]);
        EXPECT_EQ(lines[k + 4].args[4], 1);
        EXPECT_EQ(lines[k + 4].colour, Screen_Palette.black);
        xs_exact.insert(lines[k + 4].args[0]);
    }
    ASSERT_EQ(xs_wide.size(), 2u); // 98.5 and 121.5, rounded
    EXPECT_EQ(*xs_wide.begin(), 99);
    EXPECT_GE(*xs_wide.rbegin(), 121);
    EXPECT_LE(*xs_wide.rbegin(), 122);
    EXPECT_EQ(xs_exact, (std::set<int>{100, 120}));

    s.line_width = 2;
    lines = Named(Logged(&s, 0), "pxTkLn");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].args, (std::vector<int>{100, 100, 100, 200, 2}));
}

TEST_F(ScreenProfile, MarksShowTheShearCentreOnlyOffTheCentroid)
{
    SteelProfile i = Rolled_I(PROFILE_I, 300, 200, 10, 15, 18);
    SteelProfile u = Parametric_Profile(PROFILE_U);
    u.h = 200;
    u.b_fo = u.b_fu = 75;
    u.t_w = 8.5;
    u.t_fo = u.t_fu = 11.5;
    u.rolled = 1;
    u.r = 11.5;
    ASSERT_TRUE(Profile_Computed(&u));
    ASSERT_GT(std::fabs(u.y_M), 0.1);
    for (const SteelProfile *p : {&i, &u}) {
        ScreenProfileSketch s = At_Scale(p, 200, 50, 1.0);
        s.marks = 1;
        std::string texts;
        for (const PxLogCall &c : Named(Logged(&s, 0), "pxText"))
            texts += c.text;
        EXPECT_NE(texts.find('S'), std::string::npos);
        EXPECT_EQ(texts.find('M') != std::string::npos, p == &u);
    }
    // S of the I section: the middle of the web at half the height
    ScreenProfileSketch s = At_Scale(&i, 200, 50, 1.0);
    s.marks = 1;
    std::vector<PxLogCall> texts = Named(Logged(&s, 0), "pxText");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().args[0], 204);
    EXPECT_EQ(texts.back().args[1], 200);
}

TEST_F(ScreenProfile, LegNumbersOnlyOnParametrisedAngles)
{
    SteelProfile a = Parametric_Profile(PROFILE_ANGLE);
    a.h = 100;
    a.b_fo = 60;
    a.t_w = a.t_fo = 10;
    a.rolled = 1;
    a.r = 12;
    ASSERT_TRUE(Profile_Computed(&a));
    ScreenProfileSketch s = At_Scale(&a, 50, 150, 1.0);
    std::vector<PxLogCall> numbers = Named(Logged(&s, SCREEN_PROFILE_LEG_NUMBERS), "pxBTxt");
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0].text, "2");
    EXPECT_EQ(numbers[1].text, "1");
    // leg 1 along the bottom: the middle of points 7 (100, -10) and 1 (0, 0)
    EXPECT_EQ(numbers[1].args[0], 50 + 50 - 6);
    EXPECT_EQ(numbers[1].args[1], 150 - 5 - 6);
    EXPECT_TRUE(Named(Logged(&s, 0), "pxBTxt").empty());
    a.source = PROFILE_SOURCE_LIBRARY;
    EXPECT_TRUE(Named(Logged(&s, SCREEN_PROFILE_LEG_NUMBERS), "pxBTxt").empty());
}

TEST_F(ScreenProfile, HollowSectionsWithoutInnerOutline)
{
    SteelProfile rhs = Parametric_Profile(PROFILE_RHS);
    rhs.h = 100;
    rhs.t_w = 10;
    rhs.b_fo = rhs.b_fu = 60;
    rhs.t_fo = rhs.t_fu = 10;
    ASSERT_TRUE(Profile_Computed(&rhs));

    ScreenProfileSketch s = At_Scale(&rhs, 100, 20, 1.0);
    std::vector<PxLogCall> fills = Named(Logged(&s, 0), "pxFill");
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].args[0], 42); // the ring with its hollow left empty
    size_t with = Named(Logged(&s, 0), "pxTkLn").size();
    size_t without = Named(Logged(&s, SCREEN_PROFILE_NO_HOLLOW), "pxTkLn").size();
    EXPECT_EQ(with, without + 20);
}

// A rotation of 90.03 degrees turns by exactly π/2: a flat bar stays axis-parallel.
TEST_F(ScreenProfile, NearQuarterTurnIsExact)
{
    SteelProfile bar = Parametric_Profile(PROFILE_FLAT, 100, 20);
    ASSERT_TRUE(Profile_Computed(&bar));
    ScreenProfileSketch s = At_Scale(&bar, 200, 200, 1.0);
    s.rotation = 90.03;
    std::vector<PxLogCall> fills = Named(Logged(&s, 0), "pxFill");
    ASSERT_EQ(fills.size(), 1u);
    std::set<int> xs(fills[0].x.begin(), fills[0].x.end()), ys(fills[0].y.begin(), fills[0].y.end());
    EXPECT_EQ(xs, (std::set<int>{200, 300}));
    EXPECT_EQ(ys, (std::set<int>{180, 200}));
}

} } // namespace scrprof_test
