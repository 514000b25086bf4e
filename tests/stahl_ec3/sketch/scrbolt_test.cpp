// Screen bolt views and the small shapes: the side view between two plate
// faces in all four directions, the end-on views, slotted holes, turned
// rectangles and quarter-arc points.
#include "stahl_ec3/sketch/scrbolt.h"

#include "host/consts.h"

#include "tests/itools/pxlogtest.h"

#include <functional>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace scrbolt_test { namespace {

using ScreenBolts = PxLogTest;

namespace {
// The example bolt: shank radius 8, hexagon half-width 12, head 10, nut 6,
// washers 5 (head side) and 2 (nut side) thick, washer radius 3.
void example_bolt(int x1, int x2, int direction, int m = 5, int width_flag = 1)
{
    Draw_Screen_Bolt_Side_View(x1, 200, x2, 200, 8, 12, 10, 6, m, 2, 3, direction, 6, width_flag, 1);
}
} // namespace

TEST_F(ScreenBolts, SideViewHeadRight)
{
    example_bolt(300, 100, 0);
    auto rects = Calls("pxRect");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].args, (std::vector<int>{305, 192, 98, 208})); // the shank
    auto fills = Calls("pxFill");
    ASSERT_EQ(fills.size(), 5u);                                 // washer, head, washer, end, nut
    EXPECT_EQ(Range_X(fills[0]), std::make_pair(300, 305));      // head-side washer
    EXPECT_EQ(Range_Y(fills[0]), std::make_pair(197, 203));
    EXPECT_EQ(Range_X(fills[1]), std::make_pair(305, 317));      // head
    EXPECT_EQ(Range_X(fills[2]), std::make_pair(98, 100));       // nut-side washer
    EXPECT_EQ(Range_X(fills[3]), std::make_pair(92 - 3 - 2, 92)); // end: length 3 and chamfer 2 left of 92
    EXPECT_EQ(Range_X(fills[4]).first, 92);                      // nut based at 92
}

TEST_F(ScreenBolts, SideViewHeadLeft)
{
    example_bolt(300, 100, 2); // head at (100, 200) pointing left, nut at (300, 200)
    EXPECT_EQ(Calls("pxRect").at(0).args, (std::vector<int>{95, 192, 302, 208}));
    auto fills = Calls("pxFill");
    ASSERT_EQ(fills.size(), 5u);
    EXPECT_EQ(Range_X(fills[0]), std::make_pair(95, 100));
    EXPECT_EQ(Range_X(fills[1]).first, 85); // head base
    EXPECT_EQ(Range_X(fills[2]), std::make_pair(300, 302));
    EXPECT_EQ(Range_X(fills[3]).first, 308); // end base, growing right
    EXPECT_GT(Range_X(fills[3]).second, 308);
    EXPECT_EQ(Range_X(fills[4]).first, 302); // nut base
}

TEST_F(ScreenBolts, SideViewVertical)
{
    // Direction 1: head at (200, 100) pointing up, nut at (200, 300) below.
    Draw_Screen_Bolt_Side_View(200, 100, 200, 300, 8, 12, 10, 6, 5, 2, 3, 1, 6, 1, 1);
    EXPECT_EQ(Calls("pxRect").at(0).args, (std::vector<int>{192, 95, 208, 302}));
    auto fills = Calls("pxFill");
    ASSERT_EQ(fills.size(), 5u);
    EXPECT_EQ(Range_Y(fills[1]), std::make_pair(95 - 12, 95)); // head above the washer
    EXPECT_EQ(Range_Y(fills[3]).first, 308);                     // end below the nut
    // Direction 3: head at (200, 300) pointing down, nut at (200, 100) above.
    Host_Px_Log_Start();
    Draw_Screen_Bolt_Side_View(200, 100, 200, 300, 8, 12, 10, 6, 5, 2, 3, 3, 6, 1, 1);
    EXPECT_EQ(Calls("pxRect").at(0).args, (std::vector<int>{192, 305, 208, 98}));
    fills = Calls("pxFill");
    ASSERT_EQ(fills.size(), 5u);
    EXPECT_EQ(Range_Y(fills[1]).second, 315); // head base m + h below the face
    EXPECT_EQ(Range_Y(fills[3]).second, 92);  // end above the nut
}

TEST_F(ScreenBolts, SideViewWithoutHeadWasherAndOutlinedInFill)
{
    example_bolt(300, 100, 0, 0);
    auto fills = Calls("pxFill");
    ASSERT_EQ(fills.size(), 4u);
    EXPECT_EQ(Range_X(fills[0]), std::make_pair(300, 312)); // the head starts at the plate face
    EXPECT_EQ(Calls("pxRect").at(0).args[0], 300);
    // Width flag -1: shank, head, nut and end outlined in the fill colour,
    // the washers in the outline colour.
    Host_Px_Log_Start();
    example_bolt(300, 100, 0, 5, -1);
    auto lines = Calls("pxTkLn");
    ASSERT_EQ(lines.size(), 2u + 4u + 8u + 4u + 6u + 8u);
    EXPECT_EQ(lines[0].colour, 6);  // shank
    EXPECT_EQ(lines[2].colour, 1);  // head-side washer
    EXPECT_EQ(lines[6].colour, 6);  // head
    EXPECT_EQ(lines[14].colour, 1); // nut-side washer
    EXPECT_EQ(lines[18].colour, 6); // end
    EXPECT_EQ(lines[24].colour, 6); // nut
    // Other directions draw nothing and keep the colour.
    pxFgc(9);
    Host_Px_Log_Start();
    example_bolt(300, 100, 4);
    EXPECT_TRUE(Calls("pxFill").empty());
    EXPECT_TRUE(Calls("pxRect").empty());
    EXPECT_EQ(pxQFgc(), 9);
}

TEST_F(ScreenBolts, TopViewOutlinesByHole)
{
    const int black = Screen_Palette.black, grey = Screen_Palette.dark_grey;
    Draw_Screen_Bolt_Top_View(100, 100, 0, 12, 16, 6, black); // no hole
    auto lines = Calls("pxTkLn");
    ASSERT_EQ(lines.size(), 16u + 6u);
    EXPECT_EQ(lines[0].colour, black); // washer
    EXPECT_EQ(lines[16].colour, grey); // hexagon
    EXPECT_TRUE(Calls("pxSLn").empty());
    Host_Px_Log_Start();
    Draw_Screen_Bolt_Top_View(100, 100, 8, 12, 16, 6, black);
    lines = Calls("pxTkLn");
    ASSERT_EQ(lines.size(), 16u + 6u + 16u);
    EXPECT_EQ(lines[0].colour, grey);
    EXPECT_EQ(lines[16].colour, black);
    EXPECT_EQ(Calls("pxFill").size(), 2u); // the hole is not filled
    auto styles = Calls("pxSLn");
    ASSERT_EQ(styles.size(), 2u);
    EXPECT_EQ(styles[0].args[0], 4); // dashed hole, then solid again
    EXPECT_EQ(styles[1].args[0], 0);
    Host_Px_Log_Start();
    Draw_Screen_Bolt_Outline_Top_View(100, 100, 0, 12, 16, 1, black);
    EXPECT_TRUE(Calls("pxFill").empty());
    EXPECT_EQ(Calls("pxTkLn").size(), 16u + 6u);
}

TEST_F(ScreenBolts, SlottedHolePoints)
{
    Draw_Screen_Slotted_Hole(100, 200, 10, 5, 0.0, 6, 1, 1);
    Draw_Screen_Slotted_Hole(100, 200, 0, 40, 0.0, 6, 1, 1);
    EXPECT_TRUE(Host_Px_Log().empty());
    Draw_Screen_Slotted_Hole(100, 200, 10, 40, 0.0, 6, 1, 1);
    auto fills = Calls("pxFill");
    ASSERT_EQ(fills.size(), 1u);
    PxPoints p = Points(fills[0]);
    ASSERT_EQ(p.size(), 18u);
    EXPECT_EQ(p[0], std::make_pair(120, 210));
    EXPECT_EQ(p[8], std::make_pair(120, 190));
    EXPECT_EQ(p[9], std::make_pair(80, 190));
    EXPECT_EQ(p[16], std::make_pair(76, 209));
    EXPECT_EQ(p[17], std::make_pair(76, 209));
    // A quarter turn (degrees) stands the slot upright.
    Host_Px_Log_Start();
    Draw_Screen_Slotted_Hole(100, 200, 10, 40, 90.0, 6, 1, 1);
    EXPECT_EQ(Range_Y(Calls("pxFill").at(0)), std::make_pair(200 - 30, 200 + 30));
    EXPECT_EQ(Range_X(Calls("pxFill")[0]), std::make_pair(90, 110));
}

TEST_F(ScreenBolts, RotatedRectangleAndCircleShape)
{
    Draw_Screen_Rotated_Rectangle(50, 50, 20, 10, 0.0, 6, 1, 1);
    EXPECT_EQ(Points(Calls("pxFill").at(0)), (PxPoints{{60, 55}, {60, 45}, {40, 45}, {40, 55}}));
    Host_Px_Log_Start();
    Draw_Screen_Rotated_Rectangle(50, 50, 20, 10, HALF_PI, 6, 1, 1);
    EXPECT_EQ(Points(Calls("pxFill").at(0)), (PxPoints{{55, 40}, {45, 40}, {45, 60}, {55, 60}}));
    Host_Px_Log_Start();
    Draw_Screen_Circle_Shape(50, 50, 0, 6, 1, 1);
    EXPECT_TRUE(Host_Px_Log().empty());
    Draw_Screen_Circle_Shape(50, 50, 1, 6, 1, 1);
    EXPECT_EQ(Calls("pxFill").size(), 1u);
}

TEST(ScreenQuarterArcPoints, ByQuadrantAndOrder)
{
    int x[3] = {-1, -1, -1}, y[3] = {-1, -1, -1};
    Calc_Screen_Quarter_Arc_Points(0, 0, 10, 10, x, y, 0, 2, 1);
    EXPECT_EQ(x[0], 5);
    EXPECT_EQ(y[0], -9);
    EXPECT_EQ(x[1], 9);
    EXPECT_EQ(y[1], -5);
    EXPECT_EQ(x[2], -1); // nothing beyond n
    Calc_Screen_Quarter_Arc_Points(0, 0, 10, 10, x, y, 0, 2, -1);
    EXPECT_EQ(x[0], 9);
    EXPECT_EQ(y[0], -5);
    EXPECT_EQ(x[1], 5);
    EXPECT_EQ(y[1], -9);
    // Quadrant 1 (start 3): from the right to the bottom, with two radii.
    Calc_Screen_Quarter_Arc_Points(100, 100, 20, 10, x, y, 3, 2, 1);
    EXPECT_EQ(x[0], 117);
    EXPECT_EQ(y[0], 105);
    EXPECT_EQ(x[1], 110);
    EXPECT_EQ(y[1], 109);
    x[0] = 42;
    Calc_Screen_Quarter_Arc_Points(0, 0, 10, 10, x, y, 0, 0, 1);
    EXPECT_EQ(x[0], 42);
}

TEST_F(ScreenBolts, ColourInForceIsKept)
{
    Expect_Colour_Kept({
        [] { example_bolt(300, 100, 1); },
        [] { example_bolt(300, 100, 3, 0, -1); },
        [] { Draw_Screen_Bolt_Top_View(100, 100, 8, 12, 16, 6, 0); },
        [] { Draw_Screen_Bolt_Outline_Top_View(100, 100, 8, 12, 16, 2, 4); },
        [] { Draw_Screen_Circle_Shape(50, 50, 5, 2, 1, 4); },
        [] { Draw_Screen_Slotted_Hole(100, 200, 10, 40, 30.0, 2, 1, 4); },
        [] { Draw_Screen_Rotated_Rectangle(50, 50, 20, 10, 0.5, 2, 1, 4); },
    });
}

} } // namespace scrbolt_test
