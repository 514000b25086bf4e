// Screen palette, field-cell ring and the screen drawing primitives, checked
// on the px calls they make.
#include "itools/screen/scrprim.h"

#include "host/consts.h"
#include "itools/screen/scrpal.h"
#include "tests/itools/pxlogtest.h"

#include <cmath>
#include <functional>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace scrprim_test { namespace {

using ScreenPrimitives = PxLogTest;

// The palette fields hold colour indices rather than RGB values, so the test reads each index back
// with pxQCR and compares the three components exactly. It does not use the px log fixture, which
// is why it fills the palette itself.
TEST(ScreenPalette, ColoursFlagsAndFonts)
{
    Init_Screen_Palette();
    const ScreenPalette &p = Screen_Palette;
    EXPECT_EQ(p.always_on, 1);
    EXPECT_EQ(p.always_off, 0);
    EXPECT_EQ(p.font_normal, 4096);
    EXPECT_EQ(p.font_small, 4098);
    EXPECT_EQ(p.font_normal_styled, 4096 | 0x10000);
    EXPECT_EQ(p.font_large_styled, 4097 | 0x10000);
    // Two names share one palette entry, so a change to either brown has to keep both indices
    // equal.
    EXPECT_EQ(p.brown, p.brown_2);
    EXPECT_EQ(p.host_background, GetVYRColor(-21));
    struct Want {
        int index, r, g, b;
    };
    const Want table[] = {{p.black, 0, 0, 0},         {p.white, 255, 255, 255},     {p.dark_grey, 130, 130, 130},
                          {p.silver, 192, 192, 192},  {p.blue, 4, 2, 252},          {p.red, 255, 0, 0},
                          {p.green, 0, 128, 0},       {p.pale_sage, 196, 217, 196}, {p.pink, 255, 196, 196},
                          {p.pale_yellow, 255, 255, 196}, {p.grey_160, 160, 160, 160}, {p.apricot, 255, 219, 183}};
    for (const Want &w : table) {
        int r, g, b;
        pxQCR(w.index, &r, &g, &b);
        EXPECT_EQ(r, w.r) << w.index;
        EXPECT_EQ(g, w.g) << w.index;
        EXPECT_EQ(b, w.b) << w.index;
    }
    // The setter overwrites the entry filled in by Init_Screen_Palette, and 77 then stays in the
    // shared palette. The fixture fills the palette again before each of its tests.
    Set_Screen_Host_Colour(77);
    EXPECT_EQ(Screen_Palette.host_background, 77);
}

TEST(FieldIdRing, HandsOutCellsInTurnAndWraps)
{
    // A reset puts the position at -1. Taking a cell first moves the position on, then stores the
    // value, so the first cell handed out is number 0.
    Reset_Field_Id_Ring();
    int *first = Take_Field_Id_Cell(Screen_Palette.always_on);
    EXPECT_EQ(first, &Field_Id_Ring.cells[0]);
    EXPECT_EQ(*first, 0); // the palette is not filled in this test: always_on is still 0
    int *second = Take_Field_Id_Cell(7);
    EXPECT_EQ(second, &Field_Id_Ring.cells[1]);
    EXPECT_EQ(*second, 7);
    // Cells 0 and 1 are already taken, so the loop starts at 2 and ends with the last cell in use,
    // just before the wrap.
    for (int i = 2; i < FIELD_ID_RING_SIZE; i++)
        (void)Take_Field_Id_Cell(i);
    EXPECT_EQ(Field_Id_Ring.position, FIELD_ID_RING_SIZE - 1);
    // The wrap reuses cell 0 without regard to who still holds its address: first now reads 5. A
    // pointer from the ring keeps its value only until a full round of further calls has been
    // made.
    int *again = Take_Field_Id_Cell(5); // the 1001st
    EXPECT_EQ(again, first);
    EXPECT_EQ(*again, 5);
    Reset_Field_Id_Ring();
    EXPECT_EQ(Field_Id_Ring.position, -1);
    // A reset clears the stored values as well as the position; the first and the last cell stand
    // for the whole array.
    EXPECT_EQ(Field_Id_Ring.cells[0], 0);
    EXPECT_EQ(Field_Id_Ring.cells[FIELD_ID_RING_SIZE - 1], 0);
    EXPECT_EQ(Take_Field_Id_Cell(1), first);
}

// Four points lie 90 degrees apart, starting on the positive x side: with radius 10 the corners
// fall on whole pixels and can be compared exactly.
TEST_F(ScreenPrimitives, CircleOfFourPoints)
{
    // After the radius come the number of points, the fill colour 3, the line width 1 and the line
    // colour 5. The width turns up as the last argument of pxTkLn, the colours in the log's colour
    // field.
    Draw_Screen_Circle(0, 0, 10, 4, 3, 1, 5);
    auto fills = Calls("pxFill");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(Points(fills[0]), (PxPoints{{10, 0}, {0, 10}, {-10, 0}, {0, -10}}));
    EXPECT_EQ(fills[0].colour, 3);
    auto lines = Calls("pxTkLn");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].args, (std::vector<int>{10, 0, 0, 10, 1}));
    // The last edge runs from the last point back to the first, so the outline is closed although
    // the point list does not repeat its start.
    EXPECT_EQ(lines[3].args, (std::vector<int>{0, -10, 10, 0, 1}));
    EXPECT_EQ(lines[0].colour, 5);
}

// A point count outside the range is refused as a whole, not cut down to 64: neither a fill nor an
// edge may appear in the log. The ring takes its count after the two radii and follows the same
// rule.
TEST_F(ScreenPrimitives, CircleAboveSixtyFourPointsCallsNothing)
{
    Draw_Screen_Circle(50, 50, 10, 65, 3, 1, 5);
    Draw_Screen_Circle(50, 50, 10, 0, 3, 1, 5);
    Draw_Screen_Ring(50, 50, 10, 5, 65, 3, 1, 5);
    EXPECT_TRUE(Host_Px_Log().empty());
}

TEST_F(ScreenPrimitives, RingCutsItsHoleInOnePolygon)
{
    Draw_Screen_Ring(0, 0, 10, 5, 4, 3, 1, 5);
    auto fills = Calls("pxFill");
    ASSERT_EQ(fills.size(), 1u);
    // The outer circle is walked once and closed at (10, 0), then the path steps in to (5, 0) and
    // walks the inner circle the opposite way. That gives 2 * (4 + 1) = 10 points. The step in and
    // the closing edge back out lie on the same line, so the seam encloses no area.
    EXPECT_EQ(Points(fills[0]), (PxPoints{{10, 0}, {0, 10}, {-10, 0}, {0, -10}, {10, 0}, {5, 0}, {0, -5}, {-5, 0},
                                          {0, 5}, {5, 0}}));
    // The seam between the two circles gets no line; ten edges here would mean that the fill
    // polygon itself had been outlined.
    EXPECT_EQ(Calls("pxTkLn").size(), 8u); // four outer and four inner edges
    Host_Px_Log_Start();
    // With an inner radius of 12 against an outer one of 10 the ring becomes a plain circle of
    // four points. The line width of -1 drops the outline.
    Draw_Screen_Ring(0, 0, 10, 12, 4, 3, -1, 5); // no hole: the inner radius is not inside
    ASSERT_EQ(Calls("pxFill").size(), 1u);
    EXPECT_EQ(Calls("pxFill")[0].x.size(), 4u);
    EXPECT_TRUE(Calls("pxTkLn").empty());
}

// A negative fill colour leaves out the fill and a negative line width leaves out the outline,
// each independently of the other.
TEST_F(ScreenPrimitives, PolygonPartsFollowTheirColours)
{
    const int x[3] = {0, 10, 0}, y[3] = {0, 0, 10};
    Draw_Filled_Polygon(3, x, y, 2, -1, 4);
    EXPECT_EQ(Names(), (std::vector<std::string>{"pxFill"}));
    Host_Px_Log_Start();
    Draw_Filled_Polygon(3, x, y, -1, 2, 4);
    EXPECT_EQ(Names(), (std::vector<std::string>{"pxTkLn", "pxTkLn", "pxTkLn"}));
    // The third edge returns from (0, 10) to the first corner, and the width 2 is passed on as its
    // last argument.
    EXPECT_EQ(Calls("pxTkLn")[2].args, (std::vector<int>{0, 10, 0, 0, 2}));
    Host_Px_Log_Start();
    // The successor of the last point is the first one, so with a single point the closing edge
    // starts and ends at the same place.
    Draw_Filled_Polygon(1, x, y, -1, 1, 4); // one point: a line to itself
    ASSERT_EQ(Calls("pxTkLn").size(), 1u);
    EXPECT_EQ(Calls("pxTkLn")[0].args, (std::vector<int>{0, 0, 0, 0, 1}));
}

TEST_F(ScreenPrimitives, TextPositionsByFontAndAlignment)
{
    struct Case {
        int font_kind, align, x_want;
    };
    // Alignment 1 moves the start of the three letters left by an amount that depends on the font:
    // 20 pixels for font 0, 15 for font 1 and 24 for font 2. Alignment 0 starts at the given x of
    // 100. The unknown font 7 is placed like font 0.
    const Case cases[] = {{0, 1, 80}, {0, 0, 100}, {1, 1, 85}, {2, 1, 76}, {7, 1, 80}};
    for (const Case &c : cases) {
        Host_Px_Log_Start();
        Draw_Screen_Text(100, 40, "abc", c.align, 9, c.font_kind);
        auto t = Calls("pxBTxt");
        ASSERT_EQ(t.size(), 1u);
        // The text box has no extent: both of its corners are the computed start point.
        EXPECT_EQ(t[0].args, (std::vector<int>{c.x_want, 40, c.x_want, 40, 17})) << c.font_kind << " " << c.align;
        EXPECT_EQ(t[0].text, "abc");
        EXPECT_EQ(t[0].colour, 9);
    }
}

TEST_F(ScreenPrimitives, AxisArrowAtZeroDegrees)
{
    Draw_Axis_Arrow(100, 100, 90, "y", 0.0);
    ASSERT_EQ(Calls("pxTkLn").size(), 1u);
    // The given point (100, 100) is the far end of the shaft, which starts at 100 - 90 = 10.
    EXPECT_EQ(Calls("pxTkLn")[0].args, (std::vector<int>{10, 100, 100, 100, 2}));
    ASSERT_EQ(Calls("pxTri").size(), 1u);
    // The tip lies 10 pixels beyond the shaft's free end, at x = 0. The base is 30 behind the tip
    // and reaches 10 to each side; the label starts another 8 pixels beyond the tip.
    EXPECT_EQ(Calls("pxTri")[0].args, (std::vector<int>{0, 100, 30, 110, 30, 90}));
    ASSERT_EQ(Calls("pxText").size(), 1u);
    EXPECT_EQ(Calls("pxText")[0].args, (std::vector<int>{-8, 100}));
}

TEST_F(ScreenPrimitives, ForceArrowAndHeadTurnTheirFlagBeyondAQuarterTurn)
{
    // L = 40 about (100, 100): the shaft from 80 to 120; the head 5 beyond an end.
    Draw_Force_Arrow(100, 100, 40, 0, "F", 0.0);
    EXPECT_EQ(Calls("pxTkLn")[0].args, (std::vector<int>{80, 100, 120, 100, 2}));
    EXPECT_EQ(Calls("pxTri")[0].args, (std::vector<int>{125, 100, 110, 95, 110, 105}));
    EXPECT_EQ(Calls("pxText")[0].args, (std::vector<int>{127, 100}));
    Host_Px_Log_Start();
    // The shaft keeps its end points in the same order as at angle 0, which shows that the angle
    // was reduced. Only the head changes sides: its tip moves from 120 + 5 = 125 to 80 - 5 = 75.
    Draw_Force_Arrow(100, 100, 40, 0, "F", PI); // reduced to 0 with the flag set: the head at the start
    EXPECT_EQ(Calls("pxTkLn")[0].args, (std::vector<int>{80, 100, 120, 100, 2}));
    EXPECT_EQ(Calls("pxTri")[0].args[0], 75);
    // The label starts 2 pixels beyond a head on the right, but 8 pixels before one on the left.
    EXPECT_EQ(Calls("pxText")[0].args[0], 75 - 8);
    Host_Px_Log_Start();
    Draw_Screen_Arrow_Head(100, 100, 0.0);
    Draw_Screen_Arrow_Head(100, 100, PI);
    Draw_Force_Arrow(0, 0, 40, 0, "F", INFINITY); // no number: nothing, and no endless reduction
    auto tri = Calls("pxTri");
    ASSERT_EQ(tri.size(), 2u);
    // The tip is the given point and the base lies 15 behind it, on the right at angle 0. For PI
    // the base moves to 85 while its corners keep the order 105, 95; a true half turn would have
    // exchanged them.
    EXPECT_EQ(tri[0].args, (std::vector<int>{100, 100, 115, 105, 115, 95}));
    EXPECT_EQ(tri[1].args, (std::vector<int>{100, 100, 85, 105, 85, 95}));
}

TEST_F(ScreenPrimitives, MomentArrowDrawsThreeArcsAndAHead)
{
    Draw_Moment_Arrow(200, 200, 40, 0, "M", 0.0);
    auto arcs = Calls("pxArc");
    ASSERT_EQ(arcs.size(), 3u);
    // phi = 0: ends (200, 180) and (200, 220); k = 20, a = 16, b = 20.
    EXPECT_EQ(arcs[0].args, (std::vector<int>{16, 20, 200, 200, 200, 180, 200, 220, 1}));
    // The second arc is one pixel wider and the third one pixel lower than the first, so the three
    // lie close together and read as one thick line.
    EXPECT_EQ(arcs[1].args[0], 17);
    EXPECT_EQ(arcs[2].args[1], 19);
    EXPECT_EQ(Calls("pxTri").size(), 1u);
    ASSERT_EQ(Calls("pxBTxt").size(), 1u);
    EXPECT_EQ(Calls("pxBTxt")[0].args[4], 18);
}

TEST_F(ScreenPrimitives, FilletCornerRunsFromEdgeToEdge)
{
    Draw_Fillet_Corner(50, 50, 10, 0, 4, 1);
    auto fills = Calls("pxFill");
    ASSERT_EQ(fills.size(), 1u);
    PxPoints p = Points(fills[0]);
    // The corner itself comes first, followed by nine arc points. Points 1 and 9 are where the arc
    // meets the two straight edges, each 10 pixels from the corner.
    ASSERT_EQ(p.size(), 10u);
    EXPECT_EQ(p[0], std::make_pair(50, 50));
    EXPECT_EQ(p[1], std::make_pair(60, 50));
    EXPECT_EQ(p[9], std::make_pair(50, 40));
    auto lines = Calls("pxTkLn");
    ASSERT_EQ(lines.size(), 10u); // two straight edges and eight arc segments
    EXPECT_EQ(lines[2].colour, Screen_Palette.black);
    Host_Px_Log_Start();
    // Quadrant 2 lies opposite quadrant 0, so both edge ends are mirrored through the corner: (60,
    // 50) becomes (40, 50) and (50, 40) becomes (50, 60).
    Draw_Fillet_Corner(50, 50, 10, 2, 4, -1);
    p = Points(Calls("pxFill").at(0));
    EXPECT_EQ(p[1], std::make_pair(40, 50));
    EXPECT_EQ(p[9], std::make_pair(50, 60));
    Host_Px_Log_Start();
    // Quadrants count from 0 to 3; 4 is refused and not wrapped to 0.
    Draw_Fillet_Corner(50, 50, 10, 4, 4, 1);
    EXPECT_TRUE(Host_Px_Log().empty());
}

TEST_F(ScreenPrimitives, DimensionLineWithAndWithoutText)
{
    Draw_Dimension_Line(10, 20, 110, 20, nullptr, 0);
    // At each end the white patch must come before the circle, since it would otherwise wipe the
    // circle out again. The patch reaches 2 pixels to each side of the end point.
    EXPECT_EQ(Names(), (std::vector<std::string>{"pxTkLn", "pxMask", "pxCrcl", "pxMask", "pxCrcl"}));
    EXPECT_EQ(Calls("pxMask")[1].args, (std::vector<int>{108, 18, 112, 22}));
    EXPECT_EQ(Calls("pxMask")[0].colour, Screen_Palette.white);
    EXPECT_EQ(Calls("pxCrcl")[0].colour, Screen_Palette.black);
    struct Case {
        int mode, x, y;
    };
    // Mode 0 starts the text 6 left of the midpoint (10 + 110) / 2 = 60 and 2 above the line, mode
    // 1 starts it at the first end plus (4, 3), and mode 2 at the midpoint plus (2, 2).
    const Case cases[] = {{0, 60 - 6, 18}, {1, 14, 23}, {2, 62, 22}};
    for (const Case &c : cases) {
        Host_Px_Log_Start();
        Draw_Dimension_Line(10, 20, 110, 20, "20", c.mode);
        ASSERT_EQ(Calls("pxText").size(), 1u) << c.mode;
        EXPECT_EQ(Calls("pxText")[0].args, (std::vector<int>{c.x, c.y})) << c.mode;
    }
    Host_Px_Log_Start();
    // An unknown mode suppresses the text even though one was given.
    Draw_Dimension_Line(10, 20, 110, 20, "20", 3);
    EXPECT_TRUE(Calls("pxText").empty());
}

TEST_F(ScreenPrimitives, ArcSnapsToSixteenthsOfHalfTurns)
{
    Draw_Arc_Polygon(200, 200, 100, 0.0, 90.0, 6, 1);
    auto fills = Calls("pxFill");
    ASSERT_EQ(fills.size(), 1u);
    PxPoints p = Points(fills[0]);
    ASSERT_EQ(p.size(), 9u); // 0, 11.25, ..., 90 degrees
    // Angle 0 points left and 90 degrees towards larger y: x is the centre minus the cosine part,
    // y the centre plus the sine part.
    EXPECT_EQ(p[0], std::make_pair(100, 200));
    EXPECT_EQ(p[4], std::make_pair(200 - 71, 200 + 71)); // 45 degrees: 70.71 rounded
    EXPECT_EQ(p[8], std::make_pair(200, 300));
    auto lines = Calls("pxTkLn");
    ASSERT_EQ(lines.size(), 8u); // open polyline
    EXPECT_EQ(lines[0].colour, Screen_Palette.black);
    // A start between steps snaps back to the step below it.
    Host_Px_Log_Start();
    // The sweep is only 5 degrees, yet one full step of 11.25 degrees is drawn.
    Draw_Arc_Polygon(0, 0, 100, 5.0, 10.0, 6, -1);
    EXPECT_EQ(Calls("pxFill").at(0).x.size(), 2u); // 0 and 11.25 degrees
}

TEST_F(ScreenPrimitives, ArcHoldsAnySweep)
{
    Draw_Arc_Polygon(200, 200, 50, 0.0, 720.0, 6, 1); // two full turns
    ASSERT_EQ(Calls("pxFill").size(), 1u);
    PxPoints p = Points(Calls("pxFill")[0]);
    // One turn has 32 steps, so two turns give 64 steps and 65 points. Turns that cover each other
    // are kept, which is why points 0, 32 and 64 coincide.
    ASSERT_EQ(p.size(), 65u);
    EXPECT_EQ(p[0], p[32]);
    EXPECT_EQ(p[0], p[64]);
    Host_Px_Log_Start();
    Draw_Arc_Polygon(200, 200, 50, -1e12, 1e12, 6, 1); // cut at 64 turns
    ASSERT_EQ(Calls("pxFill").size(), 1u);
    // Without the limit this sweep would need some 178 thousand million points. The bound is 64
    // turns of 32 steps, with two more points allowed for the ends.
    EXPECT_LE(Calls("pxFill")[0].x.size(), 64u * 32u + 2u);
    Host_Px_Log_Start();
    // A sweep that is practically zero draws nothing, and neither does an angle that is not
    // finite. NaN needs a test of its own, because every ordering comparison with it is false.
    Draw_Arc_Polygon(200, 200, 50, 0.0, 0.0005, 6, 1);
    Draw_Arc_Polygon(200, 200, 50, NAN, 90.0, 6, 1);
    Draw_Arc_Polygon(200, 200, 50, 0.0, INFINITY, 6, 1);
    EXPECT_TRUE(Host_Px_Log().empty());
}

TEST_F(ScreenPrimitives, ColourInForceIsKept)
{
    const int x[3] = {0, 10, 0}, y[3] = {0, 0, 10};
    // None of the colours passed here is 11, so a drawing that forgets to restore the colour is
    // noticed. The number in a failure message is the position in this list, counted from 0.
    Expect_Colour_Kept({
        [&] { Draw_Filled_Polygon(3, x, y, 2, 1, 4); },
        [] { Draw_Screen_Circle(50, 50, 10, 8, 2, 1, 4); },
        [] { Draw_Screen_Ring(50, 50, 10, 5, 8, 2, 1, 4); },
        [] { Fill_Screen_Rectangle(0, 0, 10, 10, 2); },
        [] { Draw_Screen_Text(10, 10, "abc", 1, 2, 0); },
        [] { Draw_Axis_Arrow(100, 100, 90, "x", 1.0); },
        [] { Draw_Force_Arrow(100, 100, 40, 1, "F", 2.0); },
        [] { Draw_Moment_Arrow(100, 100, 40, 1, "M", 0.5); },
        [] { Draw_Screen_Arrow_Head(100, 100, 0.3); },
        [] { Draw_Fillet_Corner(50, 50, 10, 1, 2, 1); },
        [] { Draw_Dimension_Line(0, 0, 100, 0, "1", 0); },
        [] { Draw_Arc_Polygon(100, 100, 30, 10.0, 400.0, 2, 1); },
    });
}

} } // namespace scrprim_test
