// Screen views of the hinged connection: the fit of the kept scale, the
// refused bolt counts, the outline of the secondary beam with its notches,
// and what the views hand to the host.
#include "stahl_ec3/gelenkanschl/gelscreen.h"

#include "host/px/hostpx.h"
#include "host/px/hostpxlog.h"
#include "itools/screen/scrpal.h"
#include "tests/stahl_ec3/gelenkanschl/sketchcheck.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gelscreen_test { namespace {

namespace {

struct GelScreen : ::testing::Test {
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    Sketch_Record rec;
    GelenkanschlModel &m = rec.r.model;
    void SetUp() override { Init_Screen_Palette(); }
    void Make(int kind, bool both, int variant) { Make_Sketch_Record(&rec.r, kind, both, variant); }
    static std::vector<PxLogCall> Logged(const std::function<void()> &draw)
    {
        Host_Px_Log_Start();
        draw();
        Host_Px_Log_Stop();
        return Host_Px_Log();
    }
};

} // namespace

// The default joint: an IPE 300 (h 300, b 150) with angles L 100 x 10 at the
// web of an IPE 400 (h 400, b 180, t_w 8.6), gap 10, no notches. Each side
// reaches max(4.3 + 10, 75, 100 + 4.3) + 300 / 2 = 254.3 mm from the axis;
// the missing left side takes the right one's extent; vertically the HT's
// 400 mm.
TEST_F(GelScreen, FitKeepsTheScaleAndThePictureHeight)
{
    Make(GELENKANSCHL_CLEATS_BOLTED, false, SKETCH_PLAIN);
    double right, left, v;
    Calc_Gelenkanschl_View_Extents(&m, &right, &left, &v);
    EXPECT_NEAR(right, 254.3, 1e-9);
    EXPECT_NEAR(left, 254.3, 1e-9);
    EXPECT_NEAR(v, 400.0, 1e-9);

    EXPECT_EQ(Draw_Gelenkanschl_View(0, 0, 600, 300, &m), 1);
    const GelenkanschlViewState *st = Get_Gelenkanschl_View_State();
    EXPECT_DOUBLE_EQ(st->scale, 0.75); // min(600 / 508.6, 300 / 400)
    EXPECT_EQ(st->width, 600);
    EXPECT_EQ(st->height, 300);

    EXPECT_EQ(Draw_Gelenkanschl_View(0, 0, 400, 400, &m), 1);
    EXPECT_DOUBLE_EQ(st->scale, 400 / 508.6);
    EXPECT_EQ(st->height, 314); // 400 · 0.78647 truncated
    // a new fit for the kept width and picture height
    Fit_Gelenkanschl_View_Scale(&m);
    EXPECT_DOUBLE_EQ(st->scale, 314 / 400.0);
}

TEST_F(GelScreen, NtAboveOrBelowTheHtWidensTheVerticalExtent)
{
    Make(GELENKANSCHL_END_PLATE, false, SKETCH_PLAIN);
    m.side[0].h_o = -20;
    m.side[0].h_u = -30;
    double right, left, v;
    Calc_Gelenkanschl_View_Extents(&m, &right, &left, &v);
    EXPECT_NEAR(v, m.reference_height + 20 + 30, 1e-9);
    // at a column the reference height alone
    m.ht_support = GELENKANSCHL_HT_FLANGE;
    Calc_Gelenkanschl_View_Extents(&m, &right, &left, &v);
    EXPECT_NEAR(v, m.reference_height, 1e-9);
    EXPECT_NEAR(right, m.side[0].end_plate.t + m.ht_profile.h / 2.0 + 150.0, 1e-9);

    // the origin moves down by the lift: the NT top stays at the box top
    Draw_Gelenkanschl_View(0, 0, 600, 400, &m);
    int x[GELENKANSCHL_VIEW_OUTLINE_POINTS], y[GELENKANSCHL_VIEW_OUTLINE_POINTS];
    ASSERT_GT(Calc_Gelenkanschl_NT_Outline(0, 0, 600, &m, 0, x, y), 0);
    EXPECT_EQ(y[0], 0);
}

TEST_F(GelScreen, SmallBoxDrawsAtScaleZero)
{
    Make(GELENKANSCHL_CLEATS_BOLTED, false, SKETCH_PLAIN);
    struct Case {
        int w, h;
        bool fits;
    } cases[] = {{9, 300, false}, {300, 9, false}, {10, 10, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w * 1000 + c.h);
        std::vector<PxLogCall> log = Logged([&] { EXPECT_EQ(Draw_Gelenkanschl_View(50, 60, 50 + c.w, 60 + c.h, &m), 1); });
        EXPECT_EQ(Get_Gelenkanschl_View_State()->scale > 0.0, c.fits);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log[0].name, "pxRect");
        EXPECT_EQ(log[0].args, (std::vector<int>{50, 60, 50 + c.w, 60 + c.h}));
        EXPECT_EQ(log[0].colour, GetVYRColor(-21));
    }
    // at scale 0 every shape collapses onto the axis
    Draw_Gelenkanschl_View(0, 0, 9, 300, &m);
    int x[GELENKANSCHL_VIEW_OUTLINE_POINTS], y[GELENKANSCHL_VIEW_OUTLINE_POINTS];
    int n = Calc_Gelenkanschl_NT_Outline(0, 0, 9, &m, 0, x, y);
    ASSERT_EQ(n, 28); // the default's bored notch corners
    for (int i = 1; i < n - 1; ++i) {
        EXPECT_EQ(x[i], 4);
        EXPECT_EQ(y[i], 0);
    }
}

TEST_F(GelScreen, BoltCountsBeyondThePitchArraysAreRefused)
{
    Make(GELENKANSCHL_CLEATS_BOLTED, true, SKETCH_PLAIN);
    int GelenkanschlSide::*counts[] = {&GelenkanschlSide::ht_n_z, &GelenkanschlSide::nt_n_z,
                                       &GelenkanschlSide::nt_n_x};
    for (int side = 0; side < 2; ++side)
        for (auto count : counts) {
            Sketch_Record copy;
            Copy_Gelenkanschl(&rec.r, &copy.r);
            GelenkanschlModel &c = copy.r.model;
            c.side[side].*count = GELENKANSCHL_MAX_PITCHES;
            EXPECT_EQ(Check_Gelenkanschl_View_Model(&c), CHECK_PASSED);
            c.side[side].*count = GELENKANSCHL_MAX_PITCHES + 1;
            EXPECT_EQ(Check_Gelenkanschl_View_Model(&c), CHECK_FAILED);
            std::vector<PxLogCall> log = Logged([&] {
                EXPECT_EQ(Draw_Gelenkanschl_View(0, 0, 400, 300, &c), 0);
                EXPECT_EQ(Draw_Gelenkanschl_Right_View(0, 0, 400, 300, &c), 0);
            });
            ASSERT_EQ(log.size(), 2u); // the two backgrounds only
            EXPECT_EQ(log[0].name, "pxRect");
            EXPECT_EQ(log[1].name, "pxRect");
        }
    // an absent side's counts are not read
    m.side[1].present = 0;
    m.side[1].nt_n_x = 1000;
    EXPECT_EQ(Check_Gelenkanschl_View_Model(&m), CHECK_PASSED);
    EXPECT_EQ(Check_Gelenkanschl_View_Model(nullptr), CHECK_FAILED);
}

// Notches 30 deep and 80 long with corners of radius 10 in the box (0, 0)-
// (800, 400): scale min(800 / 508.6, 400 / 400) = 1, the HT face at 400 +
// R(4.3) = 404, the NT end at 414.
TEST_F(GelScreen, NotchCornersKeepTheirPointCount)
{
    Make(GELENKANSCHL_CLEATS_BOLTED, true, SKETCH_NOTCHES);
    Draw_Gelenkanschl_View(0, 0, 800, 400, &m);
    ASSERT_DOUBLE_EQ(Get_Gelenkanschl_View_State()->scale, 1.0);
    int x[GELENKANSCHL_VIEW_OUTLINE_POINTS], y[GELENKANSCHL_VIEW_OUTLINE_POINTS];
    ASSERT_EQ(Calc_Gelenkanschl_NT_Outline(0, 0, 800, &m, 0, x, y), 16);
    EXPECT_EQ(x[0], 800);
    EXPECT_EQ(x[1], 414 + 80);
    EXPECT_EQ(y[2], 30 - 10);
    // the middle of the rounded top corner, 135° clockwise from up about (484, 20)
    EXPECT_EQ(x[4], 484 + 7);
    EXPECT_EQ(y[4], 20 + 7);
    EXPECT_EQ(x[7], 414);
    EXPECT_EQ(y[7], 30);
    // side 2 is the mirror image about the axis at 400
    int x2[GELENKANSCHL_VIEW_OUTLINE_POINTS], y2[GELENKANSCHL_VIEW_OUTLINE_POINTS];
    ASSERT_EQ(Calc_Gelenkanschl_NT_Outline(0, 0, 800, &m, 1, x2, y2), 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(x2[i], 800 - x[i]) << i;
        EXPECT_EQ(y2[i], y[i]) << i;
    }

    // bored corners: nine points on the circle about the notch corner (494, 30)
    m.side[0].notch_bore = 1;
    ASSERT_EQ(Calc_Gelenkanschl_NT_Outline(0, 0, 800, &m, 0, x, y), 28);
    EXPECT_EQ(x[3], 494 + 5); // 30°
    EXPECT_EQ(y[3], 30 - 9);
    EXPECT_EQ(x[11], 494 - 10); // 270°
    EXPECT_EQ(y[11], 30);
    // a radius of 0 puts every corner point on the corner
    m.side[0].r_notch = 0;
    ASSERT_EQ(Calc_Gelenkanschl_NT_Outline(0, 0, 800, &m, 0, x, y), 28);
    for (int i = 3; i <= 11; ++i)
        EXPECT_EQ(x[i] * 1000 + y[i], 494 * 1000 + 30) << i;
    // a notch of 0.01 mm or less is no notch
    m.side[0].e_o = 0.01;
    ASSERT_EQ(Calc_Gelenkanschl_NT_Outline(0, 0, 800, &m, 0, x, y), 28);
    EXPECT_EQ(x[1], 414);
    EXPECT_EQ(y[2], 0);
}

TEST_F(GelScreen, SideViewOfAnAbsentSideIsEmpty)
{
    Make(GELENKANSCHL_END_PLATE, false, SKETCH_PLAIN);
    Draw_Gelenkanschl_View(0, 0, 400, 300, &m);
    std::vector<PxLogCall> log =
        Logged([&] { EXPECT_EQ(Draw_Gelenkanschl_Left_View(10, 20, 310, 220, &m), 0); });
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].args, (std::vector<int>{10, 20, 310, 220}));
    EXPECT_EQ(Draw_Gelenkanschl_Side_View(10, 20, 310, 220, &m, 2), 0);

    pxFgc(Screen_Palette.red);
    log = Logged([&] { EXPECT_EQ(Draw_Gelenkanschl_Right_View(10, 20, 310, 220, &m), 1); });
    EXPECT_EQ(pxQFgc(), Screen_Palette.red);
    bool title = false;
    for (const PxLogCall &c : log)
        title = title || c.text == "Ansicht rechts";
    EXPECT_TRUE(title);
}

// Which bolts each kind shows (the default: 2 rows at the HT, 2 rows in one
// column at the NT): bolts from the side leave one shank rectangle, bolts
// end-on one washer (a 16-gon), both in the bolt colour.
TEST_F(GelScreen, BoltsByKind)
{
    struct Case {
        int kind;
        int front_side_bolts, front_end_bolts, side_side_bolts, side_end_bolts;
    } cases[] = {
        {GELENKANSCHL_CLEATS_WELDED, 2, 0, 0, 4}, {GELENKANSCHL_CLEATS_BOLTED, 2, 2, 2, 4},
        {GELENKANSCHL_END_PLATE, 2, 0, 0, 4},     {GELENKANSCHL_FIN_PLATE, 0, 2, 2, 0},
        {GELENKANSCHL_SEATED, 0, 0, 0, 0},
    };
    auto count = [](const std::vector<PxLogCall> &log, int *side, int *end) {
        *side = *end = 0;
        for (const PxLogCall &c : log) {
            if (c.colour != Screen_Palette.mint_grey)
                continue;
            *side += c.name == "pxRect";
            *end += c.name == "pxFill" && c.args[0] == 16;
        }
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.kind);
        Make(k.kind, false, SKETCH_PLAIN);
        int side, end;
        count(Logged([&] { Draw_Gelenkanschl_View(0, 0, 600, 400, &m); }), &side, &end);
        EXPECT_EQ(side, k.front_side_bolts);
        EXPECT_EQ(end, k.front_end_bolts);
        count(Logged([&] { Draw_Gelenkanschl_Right_View(0, 0, 300, 400, &m); }), &side, &end);
        EXPECT_EQ(side, k.side_side_bolts);
        EXPECT_EQ(end, k.side_end_bolts);
    }
    // without HT rows the first bolt is still drawn; the NT needs counts of 1
    Make(GELENKANSCHL_CLEATS_BOLTED, false, SKETCH_PLAIN);
    m.side[0].ht_n_z = 0;
    m.side[0].nt_n_x = 0;
    int side, end;
    count(Logged([&] { Draw_Gelenkanschl_View(0, 0, 600, 400, &m); }), &side, &end);
    EXPECT_EQ(side, 1);
    EXPECT_EQ(end, 0);
}

} } // namespace gelscreen_test
