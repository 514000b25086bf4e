// Screen shapes: snapped rotation, regular polygons, triangles, side views
// of heads, nuts and bolt ends, and the whole bolt at an angle.
#include "stahl_ec3/sketch/scrshape.h"

#include "host/consts.h"
#include "tests/itools/pxlogtest.h"

#include <functional>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace scrshape_test { namespace {

using ScreenShapes = PxLogTest;

TEST(ScreenRotation, AnglesNearQuarterTurnsAreExact)
{
    // Long lever arms show any error of the cosine and sine in whole pixels.
    struct Case {
        double angle;
        int x_want[4], y_want[4];
    };
    const Case cases[] = {
        {0.0005, {2000, 4000, 4000, 2000}, {0, 0, 10, 10}},
        {1.5712, {0, 0, 10, 10}, {-2000, -4000, -4000, -2000}},
        {PI - 0.0009, {-2000, -4000, -4000, -2000}, {0, 0, -10, -10}},
        {THREE_HALF_PI + 0.0009, {0, 0, -10, -10}, {2000, 4000, 4000, 2000}},
    };
    for (const Case &c : cases) {
        int x[4] = {2000, 4000, 4000, 2000}, y[4] = {0, 0, 10, 10};
        Rotate_Screen_Quad(x, y, 0, 0, c.angle);
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(x[i], c.x_want[i]) << c.angle << " point " << i;
            EXPECT_EQ(y[i], c.y_want[i]) << c.angle << " point " << i;
        }
    }
    // Other angles turn by their own cosine and sine; about a centre.
    int x = 110, y = 50;
    Rotate_Screen_Point(&x, &y, 100, 50, PI / 4.0); // counter-clockwise on the screen: up and right
    EXPECT_EQ(x, 107);                              // 7.07 rounded
    EXPECT_EQ(y, 43);
    int xs[2] = {10, 0}, ys[2] = {0, 10};
    Rotate_Screen_Points(xs, ys, 2, 0, 0, TWO_PI - 0.0005); // near a full turn: not snapped, still 10 and 0
    EXPECT_EQ(xs[0], 10);
    EXPECT_EQ(ys[1], 10);
}

TEST_F(ScreenShapes, RegularPolygonsStartBelowTheCentre)
{
    Draw_Screen_Hexagon(100, 100, 10, 3, 1, 5);
    auto fills = Calls("pxFill");
    ASSERT_EQ(fills.size(), 1u);
    PxPoints p = Points(fills[0]);
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[0], std::make_pair(100, 110));
    EXPECT_EQ(p[1], std::make_pair(109, 105)); // 8.66 and 5 rounded
    EXPECT_EQ(p[3], std::make_pair(100, 90));
    Host_Px_Log_Start();
    Draw_Screen_16gon(100, 100, 20, 3, 1, 5);
    EXPECT_EQ(Calls("pxFill").at(0).x.size(), 16u);
    EXPECT_EQ(Range_X(Calls("pxFill")[0]), std::make_pair(80, 120));
    Host_Px_Log_Start();
    Draw_Screen_Hexagon(100, 100, 0, 3, 1, 5);
    Draw_Screen_16gon(100, 100, -4, 3, 1, 5);
    EXPECT_TRUE(Host_Px_Log().empty());
}

TEST_F(ScreenShapes, TrianglesAtCornersAndTurned)
{
    Draw_Screen_Corner_Triangle(50, 50, 10, 0, 3, 1, 5); // legs right and up
    EXPECT_EQ(Points(Calls("pxFill").at(0)), (PxPoints{{50, 50}, {60, 50}, {50, 40}}));
    EXPECT_EQ(Calls("pxTkLn").size(), 3u);
    Host_Px_Log_Start();
    Draw_Screen_Corner_Triangle(50, 50, 10, 2, 3, -1, 5); // left and down, no outline
    EXPECT_EQ(Points(Calls("pxFill").at(0)), (PxPoints{{50, 50}, {40, 50}, {50, 60}}));
    EXPECT_TRUE(Calls("pxTkLn").empty());
    Host_Px_Log_Start();
    Draw_Screen_Corner_Triangle(50, 50, 10, 4, 3, 1, 5);
    EXPECT_TRUE(Host_Px_Log().empty());
    // The right triangle: right angle below the tip, then turned a quarter.
    Draw_Screen_Right_Triangle(50, 50, 6, 8, 0.0, 0, 3, 5);
    EXPECT_EQ(Points(Calls("pxFill").at(0)), (PxPoints{{50, 50}, {44, 58}, {50, 58}}));
    Host_Px_Log_Start();
    Draw_Screen_Right_Triangle(50, 50, 6, 8, HALF_PI, 1, 3, 5);
    EXPECT_EQ(Points(Calls("pxFill").at(0)), (PxPoints{{50, 50}, {58, 56}, {50, 56}}));
    // Negative colours are handed to the host all the same.
    Host_Px_Log_Start();
    Draw_Screen_Right_Triangle(50, 50, 6, 8, 0.0, 0, -1, -1);
    EXPECT_EQ(Calls("pxFill").size(), 1u);
    EXPECT_EQ(Calls("pxTkLn").size(), 3u);
}

TEST_F(ScreenShapes, PolygonAndBoxParts)
{
    const int x[4] = {0, 20, 20, 0}, y[4] = {0, 0, 10, 10};
    Draw_Screen_Polygon(4, x, y, 3, -1, 5); // negative width: fill only
    EXPECT_EQ(Names(), (std::vector<std::string>{"pxFill"}));
    Host_Px_Log_Start();
    Draw_Screen_Polygon(4, x, y, -1, 2, 5); // negative fill: outline only
    EXPECT_EQ(Calls("pxFill").size(), 0u);
    EXPECT_EQ(Calls("pxTkLn").size(), 4u);
    Host_Px_Log_Start();
    Draw_Screen_Box(10, 20, 30, 40, 3, 1, 5);
    auto lines = Calls("pxTkLn");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].args, (std::vector<int>{10, 20, 10, 40, 1}));
    EXPECT_EQ(lines[3].args, (std::vector<int>{30, 20, 10, 20, 1}));
    Host_Px_Log_Start();
    Draw_Screen_Thick_Line(0, 0, 10, 10, 5, -1);
    Draw_Screen_Thick_Line(0, 0, 10, 10, -1, 2);
    EXPECT_TRUE(Calls("pxTkLn").empty());
}

TEST_F(ScreenShapes, HexSideViewOutline)
{
    // Width 24 (chamfer 2), straight part 8, chamfer band 4 at the far end.
    Draw_Screen_Hex_Side_View(100, 100, 8, 4, 0, 24, 1, 3, 1, 5);
    EXPECT_EQ(Points(Calls("pxFill").at(0)), (PxPoints{{88, 100}, {88, 92}, {90, 88}, {110, 88}, {112, 92},
                                                        {112, 100}, {110, 100}, {90, 100}}));
    EXPECT_EQ(Calls("pxTkLn").at(0).colour, 5);
    Host_Px_Log_Start();
    Draw_Screen_Hex_Side_View(100, 100, 8, 4, 0, 24, 0, 3, -1, 5); // pointing right, outlined in the fill
    PxPoints p = Points(Calls("pxFill").at(0));
    EXPECT_EQ(p[2], std::make_pair(112, 90));
    EXPECT_EQ(Range_X(Calls("pxFill")[0]), std::make_pair(100, 112));
    EXPECT_EQ(Calls("pxTkLn").at(0).colour, 3);
    // The turned outline at angle 0 points right as well.
    Host_Px_Log_Start();
    Draw_Screen_Hex_Side_View_Rotated(100, 100, 8, 4, 0, 24, 0.0, 3, 1, 5);
    EXPECT_EQ(Range_X(Calls("pxFill").at(0)), std::make_pair(100, 112));
    EXPECT_EQ(Range_Y(Calls("pxFill")[0]), std::make_pair(88, 112));
}

TEST_F(ScreenShapes, BoltEndGrowsAwayFromTheNut)
{
    // Width 20: chamfer 3; length 6 down.
    Draw_Screen_Bolt_End(100, 100, 20, 6, 1, 3, 1, 5);
    EXPECT_EQ(Points(Calls("pxFill").at(0)), (PxPoints{{90, 100}, {90, 106}, {93, 109}, {107, 109}, {110, 106},
                                                        {110, 100}}));
    Host_Px_Log_Start();
    Draw_Screen_Bolt_End(100, 100, 20, -6, 1, 3, 1, 5); // negative: up
    EXPECT_EQ(Range_Y(Calls("pxFill").at(0)), std::make_pair(91, 100));
    Host_Px_Log_Start();
    Draw_Screen_Bolt_End(100, 100, 20, 6, 0, 3, 1, 5); // turned: to the left
    EXPECT_EQ(Range_X(Calls("pxFill").at(0)), std::make_pair(91, 100));
}

TEST_F(ScreenShapes, RotatedBoltAlongAnyAxis)
{
    // Plate face at (200, 200), clamp length 50, shank radius 5, head
    // half-width 9 and height 10, nut 10, washers 3 and 2 thick, radius 8.
    Draw_Screen_Bolt_Side_View_Rotated(200, 200, 50, 5, 9, 10, 10, 3, 2, 8, 0.0, 3, 1, 5);
    auto fills = Calls("pxFill");
    ASSERT_EQ(fills.size(), 6u); // shank, washer, head, washer, end, nut
    EXPECT_EQ(Range_X(fills[0]), std::make_pair(148, 203));
    EXPECT_EQ(Range_Y(fills[0]), std::make_pair(195, 205));
    EXPECT_EQ(Range_X(fills[1]), std::make_pair(200, 203));
    EXPECT_EQ(Range_X(fills[2]), std::make_pair(203, 215)); // 8 + 4: six fifths of the head height
    EXPECT_EQ(Range_X(fills[3]), std::make_pair(148, 150));
    EXPECT_EQ(Range_X(fills[5]), std::make_pair(139, 148)); // nut 7 + 1 + 1: 10 up to the integer divisions
    EXPECT_EQ(Range_X(fills[4]).second, 138);               // the end beyond the nut
    // A quarter turn: the bolt runs down from the face.
    Host_Px_Log_Start();
    Draw_Screen_Bolt_Side_View_Rotated(200, 200, 50, 5, 9, 10, 10, 3, 2, 8, HALF_PI, 3, 1, 5);
    fills = Calls("pxFill");
    ASSERT_EQ(fills.size(), 6u);
    EXPECT_EQ(Range_Y(fills[0]), std::make_pair(197, 252));
    EXPECT_EQ(Range_X(fills[0]), std::make_pair(195, 205));
    EXPECT_EQ(Range_Y(fills[2]), std::make_pair(185, 197));
    // No washers: four fills.
    Host_Px_Log_Start();
    Draw_Screen_Bolt_Side_View_Rotated(200, 200, 50, 5, 9, 10, 10, 0, 0, 8, 0.3, 3, 1, 5);
    EXPECT_EQ(Calls("pxFill").size(), 4u);
}

TEST_F(ScreenShapes, ColourInForceIsKept)
{
    const int x[3] = {0, 10, 0}, y[3] = {0, 0, 10};
    Expect_Colour_Kept({
        [] { Draw_Screen_Hexagon(50, 50, 10, 2, 1, 4); },
        [] { Draw_Screen_16gon(50, 50, 10, 2, 1, 4); },
        [] { Draw_Screen_Right_Triangle(50, 50, 6, 8, 0.4, 1, 2, 4); },
        [] { Draw_Screen_Hex_Side_View(50, 50, 8, 4, 0, 24, 0, 2, -1, 4); },
        [] { Draw_Screen_Hex_Side_View_Rotated(50, 50, 8, 4, 0, 24, 1.0, 2, 1, 4); },
        [] { Draw_Screen_Bolt_End(50, 50, 20, 6, 2, 2, 1, 4); },
        [] { Draw_Screen_Thick_Line(0, 0, 10, 10, 2, 3); },
        [&] { Draw_Screen_Polygon(3, x, y, 2, 1, 4); },
        [] { Draw_Screen_Box(0, 0, 10, 10, 2, 1, 4); },
        [] { Draw_Screen_Triangle(50, 50, 10, 0.2, 1.0, 2, 1, 4); },
        [] { Draw_Screen_Corner_Triangle(50, 50, 10, 3, 2, 1, 4); },
        [] { Draw_Screen_Bolt_Side_View_Rotated(200, 200, 50, 5, 9, 10, 10, 3, 2, 8, 2.0, 2, -1, 4); },
    });
}

} } // namespace scrshape_test
