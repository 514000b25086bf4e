// Screen drawing in world coordinates: the transform, the pen, bands,
// arrows, dimension labels and text boxes, checked on the px calls.
#include "itools/screen/scrworld.h"

#include "host/consts.h"
#include "tests/itools/pxlogtest.h"

#include <cmath>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace scrworld_test { namespace {

using WorldDrawing = PxLogTest;

TEST(WorldTransform, MapsTheExamplePoints)
{
    Set_World_Transform(10.0, 0.0, 0.0, 2.0, 2.0);
    double x = 15.0, y = 3.0;
    World_To_Screen(&x, &y);
    // The origin is subtracted before scaling: (15 - 10) * 2 = 10 and 3 * 2 = 6.
    EXPECT_DOUBLE_EQ(x, 10.0);
    EXPECT_DOUBLE_EQ(y, 6.0);
    Set_World_Transform(10.0, 0.0, HALF_PI, 2.0, 2.0);
    x = 15.0, y = 3.0;
    World_To_Screen(&x, &y);
    // The offset (5, 3) is turned back by the quarter turn to (3, -5) and then doubled. The
    // comparison needs a tolerance because the cosine of HALF_PI is not exactly zero in floating
    // point.
    EXPECT_NEAR(x, 6.0, 1e-12);
    EXPECT_NEAR(y, -10.0, 1e-12);
    // One pointer: a length, scaled only.
    double len = 4.0;
    // The origin of 10 and the quarter turn are still in force here, so a length that was wrongly
    // shifted or turned would not come out as 4 * 2.
    World_To_Screen(&len, nullptr);
    EXPECT_DOUBLE_EQ(len, 8.0);
    Set_World_Transform(0.0, 0.0, 0.0, 2.0, 3.0);
    // Each direction is scaled by its own factor before the root is taken: the square root of 8 *
    // 8 + 6 * 6 is 10.
    EXPECT_DOUBLE_EQ(Get_Screen_Distance(0.0, 0.0, 4.0, 2.0), 10.0); // 8 across, 6 down
}

TEST(WorldTransform, ScreenToWorldRoundTrips)
{
    struct Case {
        double x0, y0, angle, sx, sy;
    };
    // Unequal scales together with an angle show whether the way back undoes the steps in reverse
    // order: scale, turn, origin. The last case mirrors y through a negative scale. A scale of
    // zero has no inverse and is not among the cases.
    const Case cases[] = {{0, 0, 0, 1, 1}, {10, -5, 0.7, 2.5, 2.5}, {-3, 8, -2.1, 0.4, 1.7}, {100, 50, PI, 3, -3}};
    for (const Case &c : cases) {
        Set_World_Transform(c.x0, c.y0, c.angle, c.sx, c.sy);
        EXPECT_DOUBLE_EQ(Get_World_Scale_X(), c.sx);
        EXPECT_DOUBLE_EQ(Get_World_Scale_Y(), c.sy);
        for (double px : {-12.5, 0.0, 31.0})
            for (double py : {-7.0, 4.25}) {
                double x = px, y = py;
                World_To_Screen(&x, &y);
                Screen_To_World(&x, &y);
                EXPECT_NEAR(x, px, 1e-9) << c.angle;
                EXPECT_NEAR(y, py, 1e-9) << c.angle;
            }
    }
}

// A dashed line of width 2 is made of two thin pxLine calls, the shifted one first and the exact
// one last. The shift goes in y only if X2 - X1 is greater than Y2 - Y1, compared with their
// signs.
TEST_F(WorldDrawing, DashedPenOfTwoFollowsTheSignedRule)
{
    Set_World_Pen_Width(2);
    Set_World_Line_Style(1);
    // Restarting the log after the pen has been set leaves only the calls of the drawing itself to
    // be counted.
    Host_Px_Log_Start();
    Draw_World_Line(100, 50, 0, 50); // X2 - X1 = -100 is not above Y2 - Y1 = 0: offsets in x
    auto lines = Calls("pxLine");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].args, (std::vector<int>{101, 50, 1, 50}));
    EXPECT_EQ(lines[1].args, (std::vector<int>{100, 50, 0, 50}));
    EXPECT_EQ(Calls("pxSLn").size(), 2u); // the style set again before each line
    Host_Px_Log_Start();
    // The same line drawn the other way: now 100 is above 0, so the shifted copy lies at y = 51
    // instead of being moved in x.
    Draw_World_Line(0, 50, 100, 50);
    lines = Calls("pxLine");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].args, (std::vector<int>{0, 51, 100, 51}));
    EXPECT_EQ(lines[1].args, (std::vector<int>{0, 50, 100, 50}));
}

TEST_F(WorldDrawing, PenWidthChoosesTheLine)
{
    struct Case {
        int width, style;
        const char *call;
        size_t count;
    };
    // Width 0 draws nothing. A solid line of width 2 is one thick line, while a styled one of
    // width 3 is built from three thin lines. From the last case, width 4 goes back to one thick
    // line in spite of its style.
    const Case cases[] = {{0, 0, "pxLine", 0}, {1, 1, "pxLine", 1}, {2, 0, "pxTkLn", 1},
                          {3, 2, "pxLine", 3}, {4, 2, "pxTkLn", 1}};
    for (const Case &c : cases) {
        Set_World_Pen_Width(c.width);
        Set_World_Line_Style(c.style);
        Host_Px_Log_Start();
        Draw_World_Line(0.4, 0.6, 10.5, -3.5); // rounded half away from zero: (0, 1) - (11, -4)
        auto lines = Calls(c.call);
        ASSERT_EQ(lines.size(), c.count) << c.width;
        // Where several thin lines are drawn some are shifted, so only single lines are compared
        // with the rounded end points. Just the first four arguments count, because pxTkLn also
        // carries the width.
        if (c.count == 1) {
            EXPECT_EQ(std::vector<int>(lines[0].args.begin(), lines[0].args.begin() + 4),
                      (std::vector<int>{0, 1, 11, -4}));
        }
    }
}

TEST_F(WorldDrawing, DotsSmallAndLarge)
{
    Set_World_Transform(0, 0, 0, 1, 1);
    Draw_World_Dot(5.7, 3.2); // pen 1: a pixel at the truncated point
    ASSERT_EQ(Calls("pxDot").size(), 1u);
    // Unlike the ends of a line, the point is not rounded: 5.7 gives 5 here, not 6.
    EXPECT_EQ(Calls("pxDot")[0].args, (std::vector<int>{5, 3}));
    Set_World_Pen_Width(6);
    Host_Px_Log_Start();
    Draw_World_Dot(100, 100);
    ASSERT_EQ(Calls("pxFill").size(), 1u);
    // A wider pen turns the dot into a filled polygon of 72 points, 5 degrees apart. Pen width 6
    // is the diameter, hence x from 100 - 3 to 100 + 3.
    EXPECT_EQ(Calls("pxFill")[0].x.size(), 72u);
    EXPECT_EQ(Range_X(Calls("pxFill")[0]), std::make_pair(97, 103));
}

TEST_F(WorldDrawing, VerticalBandIsOneUnitEachSide)
{
    Fill_World_Band(10, 0, 10, 20, 2.0, nullptr);
    ASSERT_EQ(Calls("pxFill").size(), 1u);
    // The band width is the full width, so 2.0 puts half of it, one unit, on each side. The
    // corners go along one side and back along the other, so the polygon does not cross itself.
    EXPECT_EQ(Points(Calls("pxFill")[0]), (PxPoints{{9, 0}, {9, 20}, {11, 20}, {11, 0}}));
    Host_Px_Log_Start();
    static const unsigned short pattern[16] = {0xFFFF};
    Fill_World_Band(0, 0, 20, 0, 4.0, pattern); // horizontal: two units up and down
    EXPECT_EQ(Points(Calls("pxFill").at(0)), (PxPoints{{0, 2}, {20, 2}, {20, -2}, {0, -2}}));
    ASSERT_FALSE(Calls("pxSFA").empty());
    // The fill style belongs to px and outlasts the call; if the pattern stayed set, later fills
    // would be patterned too.
    EXPECT_EQ(Calls("pxSFA").back().args[0], 0); // solid fills again after a pattern
}

TEST_F(WorldDrawing, ArrowHeadIsLimitedBySegment)
{
    Draw_World_Arrow(0, 0, 10, 0, 20.0, 30.0, 1);
    ASSERT_EQ(Calls("pxFill").size(), 1u);
    // A head of length 20 and width 30 is asked for on a segment of length 10. Both are cut to 10,
    // so the base falls on the start point and reaches 5 to each side.
    EXPECT_EQ(Points(Calls("pxFill")[0]), (PxPoints{{10, 0}, {0, -5}, {0, 5}}));
    Host_Px_Log_Start();
    Draw_World_Arrow(0, 0, 0, 10, 4.0, 2.0, 0); // open head: two lines back from the tip
    auto lines = Calls("pxLine");
    // The shaft comes first, then the two strokes of the head. With length 4 and width 2 they
    // start at y = 10 - 4 = 6, one unit to each side.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].args, (std::vector<int>{1, 6, 0, 10}));
    EXPECT_EQ(lines[2].args, (std::vector<int>{-1, 6, 0, 10}));
}

TEST_F(WorldDrawing, LengthDimensionLabels)
{
    struct Case {
        double length;
        const char *text, *small;
    };
    // Below 1 the label counts hundredths, from 1 on it is written with two decimals. A remaining
    // half hundredth becomes a second, separate text: 0.255 is 25.5 hundredths and gives "25" and
    // "5". 1.238 has no such half and is rounded to "1.24".
    const Case cases[] = {{0.255, "25", "5"}, {0.25, "25", nullptr}, {2.5, "2.50", nullptr},
                          {1.238, "1.24", nullptr}, {1.235, "1.23", "5"}, {0.5, "50", nullptr}};
    for (const Case &c : cases) {
        Host_Px_Log_Start();
        Draw_World_Length_Dimension(2, 0.0, 0.0, c.length, 0.0, 10.0);
        auto texts = Calls("pxGBTt");
        ASSERT_EQ(texts.size(), c.small ? 2u : 1u) << c.length;
        EXPECT_EQ(texts[0].text, c.text) << c.length;
        EXPECT_EQ(texts[0].args[4], 210);
        if (c.small) {
            EXPECT_EQ(texts[1].text, c.small);
        }
        EXPECT_EQ(Calls("pxLine").size(), 3u); // the dimension line and two extension lines
    }
    Host_Px_Log_Start();
    // A length of 0.004 is too short for a label, and the lines are left out with it: the log
    // stays empty.
    Draw_World_Length_Dimension(2, 0.0, 0.0, 0.004, 0.0, 10.0);
    EXPECT_TRUE(Host_Px_Log().empty());
}

TEST_F(WorldDrawing, DimensionLineLayout)
{
    Set_World_Transform(0, 0, 0, 1, 1);
    Draw_World_Dimension(2, 100, 100, 200, 100, nullptr, nullptr, 20.0);
    auto lines = Calls("pxLine");
    // Null texts suppress only the labels. The dimension line is drawn first, then the extension
    // line at each measured point.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].args, (std::vector<int>{95, 100, 205, 100})); // 5 pixels beyond both ends
    EXPECT_EQ(lines[1].args, (std::vector<int>{100, 95, 100, 120})); // 5 before the line, 20 beyond
    EXPECT_EQ(lines[2].args, (std::vector<int>{200, 95, 200, 120}));
    EXPECT_TRUE(Calls("pxGBTt").empty());
}

TEST_F(WorldDrawing, AlignedTextBoxCodes)
{
    struct Case {
        int vertical, horizontal, code;
    };
    const Case cases[] = {{4, 4, 210}, {0, 1, 204}, {0, 4, 202}, {4, 0, 209}, {9, 9, 225}};
    for (const Case &c : cases) {
        Host_Px_Log_Start();
        Draw_World_Text_Aligned(50, 60, "Ab", 0x1000, c.vertical, c.horizontal);
        auto t = Calls("pxBTxt");
        ASSERT_EQ(t.size(), 1u);
        // The box reaches 5 pixels to each side of the given point whatever the alignment; the two
        // alignment values affect only the code in the last argument. The pair 9, 9 still draws
        // its text, with a code of its own.
        EXPECT_EQ(t[0].args, (std::vector<int>{45, 55, 55, 65, c.code})) << c.vertical << " " << c.horizontal;
    }
}

TEST_F(WorldDrawing, TextsOnceOrTwice)
{
    Draw_World_Text_Plain(10, 20, "a", 0x1000);
    Draw_World_Text_Bold(10, 20, "b", 0x1000);
    Draw_World_Text(10, 20, "c", 0x1000, 1);
    auto t = Calls("pxText");
    // Plain text is one call, and bold text is two calls one pixel apart in x. The final 1 of
    // Draw_World_Text asks for bold as well, so the calls add up to 1 + 2 + 2 = 5, with the bold
    // "b" at indices 1 and 2.
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[1].args, (std::vector<int>{10, 20}));
    EXPECT_EQ(t[2].args, (std::vector<int>{11, 20}));
    int plain = Get_Bold_Text_Width("Wand", 0x1000);
    EXPECT_EQ(Get_Bold_Text_Width("Wand", 0x11000), plain + 2);
    Host_Px_Log_Start();
    Draw_World_Text_Right(100, 20, "Wand", 0x1000);
    // The start is set back from x by the text width less 5 pixels.
    EXPECT_EQ(Calls("pxText").at(0).args[0], 100 - (plain - 5));
}

TEST_F(WorldDrawing, EraseKeepsTheColour)
{
    pxFgc(12);
    Erase_World_Rectangle(0, 0, 10, 10);
    EXPECT_EQ(pxQFgc(), 12);
    ASSERT_EQ(Calls("pxRect").size(), 1u);
    // Erasing is a filled rectangle in the colour GetVYRColor(-1), which is why the colour in
    // force has to be put back afterwards.
    EXPECT_EQ(Calls("pxRect")[0].colour, GetVYRColor(-1));
}

TEST_F(WorldDrawing, ShapesCloseTheirOutlines)
{
    Draw_World_Rectangle(0, 0, 10, 5);
    auto lines = Calls("pxLine");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3].args, (std::vector<int>{0, 5, 0, 0}));
    Host_Px_Log_Start();
    Draw_World_Circle(100, 100, 20);
    // The circle is 72 chords of 5 degrees; the last one closes it, so there are as many lines as
    // points.
    EXPECT_EQ(Calls("pxLine").size(), 72u);
    Host_Px_Log_Start();
    const double x[3] = {0, 10, 0}, y[3] = {0, 0, 10};
    Draw_World_Polygon(0, x, y);
    EXPECT_TRUE(Host_Px_Log().empty());
    Fill_World_Polygon(3, x, y);
    // The fill gets the three corners in their given order, without the first one repeated at the
    // end.
    EXPECT_EQ(Points(Calls("pxFill").at(0)), (PxPoints{{0, 0}, {10, 0}, {0, 10}}));
}

// This test reads pixels, since the log shows where a text was put but not which way up it was
// drawn. It therefore needs the font loaded and a white background under black ink, as anything
// with red below 128 counts as ink.
TEST_F(WorldDrawing, DimensionTextIsReadable)
{
    // An "L" under a horizontal dimension line: upright, its foot is the
    // widest row of its ink, at the bottom.
    Init_RFont();
    pxBgc(Nearest_RGB_Color(255, 255, 255));
    pxCls();
    pxFgc(Screen_Palette.black);
    Set_World_Transform(0, 0, 0, 1, 1);
    Draw_World_Dimension(2, 100, 100, 200, 100, "L", nullptr, 20.0);
    int top = 1000, bottom = -1;
    // The window leaves out the dimension line at y = 100 and the extension lines at x = 100 and x
    // = 200, so the ink found in it belongs to the letter.
    for (int y = 103; y < 130; y++)
        for (int x = 130; x < 170; x++) {
            int r, g, b;
            if (Host_Get_Pixel(x, y, &r, &g, &b) && r < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    // The start values 1000 and -1 make this fail when no ink was found at all.
    ASSERT_GT(bottom, top);
    auto ink_in_row = [](int y) {
        int n = 0;
        for (int x = 130; x < 170; x++) {
            int r, g, b;
            if (Host_Get_Pixel(x, y, &r, &g, &b) && r < 128)
                n++;
        }
        return n;
    };
    // An upside-down "L" would have its wide foot in the top row and fail here.
    EXPECT_GT(ink_in_row(bottom), ink_in_row(top));
}

} } // namespace scrworld_test
