// The dimension line: extension, strokes, end marks, text place and staggering.
#include "itools/ioli/iolipldim.h"
#include "tests/itools/ioli/ioliplottest.h"
#include "host/consts.h"

#include <cmath>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace iolipldim_test { namespace {

// Page position of the value text (the first record 10).
static std::vector<double> Value_Text_Place(GrafTest &t)
{
    std::vector<std::string> r = t.Records_With(10);
    return r.empty() ? std::vector<double>() : Numbers_Of(r[0]);
}

TEST_F(GrafTest, DimensionWithDots)
{
    Begin(0, 0, 100, 100, 0.05, 0.05);
    Set_Dimension_Style(DIM_DOT_MARKS);
    EXPECT_EQ(Plot_Dimension(0, 0, 100, 0, 0.1, "100", "", 30, 0), 0.0);
    std::vector<std::string> r = Records();
    ASSERT_GT(r.size(), 7u);
    EXPECT_EQ(r[0], " 30");
    EXPECT_EQ(r[1], " 4 1");
    EXPECT_EQ(r[2], " 38 0   0");
    EXPECT_EQ(r[3], " 1  -0.100000 0.000000 5.100000 0.000000"); // x -2 .. 102
    EXPECT_EQ(r[4], " 1  0.000000 0.400000 0.000000 -0.200000"); // y 8 down to -4
    EXPECT_EQ(r[5], " 1  5.000000 0.400000 5.000000 -0.200000");
    EXPECT_EQ(r[6], " 20  0");
    std::vector<std::string> dots = Records_With(18);
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_NEAR(Numbers_Of(dots[0])[1], 0.75 * 0.05, 1e-9);         // diameter 1.5 world units
    EXPECT_NEAR(Numbers_Of(dots[1])[1], (100 + 0.75) * 0.05, 1e-9);
    EXPECT_EQ(Records_With(1).size(), 3 + 2 * 33u);                   // the dots are outlined too
    EXPECT_EQ(Records_With(13), std::vector<std::string>{" 13 0.210000"});
    EXPECT_EQ(Records_With(8), std::vector<std::string>{" 8 6"});
    EXPECT_EQ(Records_With(14), std::vector<std::string>{" 14 0.000000 0"});
    EXPECT_EQ(Records_With(10), std::vector<std::string>{" 10 2.500000 0.160000 2.500000 0.160000 210 «100»"});
    EXPECT_EQ(r.back(), " 31");
}

TEST_F(GrafTest, DimensionStyleBits)
{
    struct Case {
        int style;
        size_t lines, dots;
    } cases[] = {
        {0, 5, 0},                        // line, two strokes, two ticks
        {DIM_NO_FIRST_MARK, 3, 0},
        {DIM_NO_FIRST_MARK | DIM_NO_SECOND_MARK, 1, 0},
        {DIM_NO_SECOND_MARK | DIM_DOT_MARKS, 2 + 33, 1},
    };
    for (const Case &c : cases) {
        Begin(0, 0, 100, 100, 0.05, 0.05);
        Set_Dimension_Style(c.style);
        Plot_Dimension(0, 0, 100, 0, 0.1, "100", "", 30, 0);
        EXPECT_EQ(Records_With(1).size(), c.lines) << c.style;
        EXPECT_EQ(Records_With(18).size(), c.dots) << c.style;
        EXPECT_EQ(Records_With(10).size(), 1u);
    }
}

TEST_F(GrafTest, ObliqueTicksAndDownwardAxis)
{
    // u = v = cos 45 x 0.1 x 0.5657 x 1.5 / 0.05 = 1.2 world units
    Begin(0, 0, 100, 100, 0.05, 0.05);
    Set_Dimension_Style(0);
    Plot_Dimension(0, 0, 100, 0, 0.1, "100", "", 30, 0);
    std::vector<std::string> lines = Records_With(1);
    EXPECT_EQ(lines[3], " 1  -0.060000 -0.060000 0.060000 0.060000");
    EXPECT_EQ(lines[4], " 1  4.940000 -0.060000 5.060000 0.060000");
    EXPECT_EQ(Records_With(14)[0], " 14 0.000000 0");

    // y downwards: ticks mirrored, the text direction (0 + pi) x -1
    Begin(0, 100, 100, 0, 0.05, 0.05);
    Plot_Dimension(0, 0, 100, 0, 0.1, "100", "", 30, 0);
    lines = Records_With(1);
    EXPECT_EQ(lines[3], " 1  -0.060000 0.060000 0.060000 -0.060000");
    EXPECT_EQ(Records_With(14)[0], " 14 -180.000000 0");
    EXPECT_EQ(Oliplot_State.text_rotation, 0.0); // restored

    // a vertical dimension upwards reads upwards, its text on the left
    Begin(0, 0, 100, 100, 0.05, 0.05);
    Plot_Dimension(0, 0, 0, 50, 0.1, "50", "", 30, 0);
    EXPECT_EQ(Records_With(14)[0], " 14 90.000000 0");
    std::vector<double> place = Value_Text_Place(*this);
    EXPECT_NEAR(place[0], -3.2 * 0.05, 1e-9);
    EXPECT_NEAR(place[1], 25 * 0.05, 1e-9);
}

TEST_F(GrafTest, TooLongTextsAreStaggered)
{
    Begin(0, 0, 100, 100, 0.05, 0.05);
    Set_Dimension_Style(DIM_DOT_MARKS);
    struct Step {
        double width;
        int placement;
        double result, distance; // text distance from the line, world units
    } steps[] = {
        {150, 0, 2.0, 11.2}, {150, 0, 3.2, 16.0}, {150, 0, 2.0, 11.2},
        {30, 0, 0.0, 3.2},   // a fitting text resets the toggle
        {150, 0, 2.0, 11.2},
        {150, 1, 0.0, 3.2},  // so does a placement
        {150, 0, 2.0, 11.2},
    };
    for (const Step &s : steps) {
        out.clear();
        EXPECT_EQ(Plot_Dimension(0, 0, 100, 0, 0.1, "100", "", s.width, s.placement), s.result);
        EXPECT_NEAR(Value_Text_Place(*this)[1], s.distance * 0.05, 1e-9);
    }
    // a new block starts with the toggle at 0
    Begin(0, 0, 100, 100, 0.05, 0.05);
    EXPECT_EQ(Plot_Dimension(0, 0, 100, 0, 0.1, "100", "", 150, 0), 2.0);
}

TEST_F(GrafTest, TextPlacesAndSecondText)
{
    // outside the points the value's near end keeps half a unit (0.05 cm)
    // from the point: its centre 3 x 0.445 h + 0.05 cm beyond it
    const double out = (3 * 0.445 * 0.21 + 0.05) / 0.05;
    struct Case {
        int placement;
        double x; // world x of the value text, n = 3 characters
    } cases[] = {{-1, -out}, {1, 100 + out}, {0, 50}, {5, 50}};
    for (const Case &c : cases) {
        Begin(0, 0, 100, 100, 0.05, 0.05);
        Plot_Dimension(0, 0, 100, 0, 0.1, "100", "", 30, c.placement);
        std::vector<double> place = Value_Text_Place(*this);
        EXPECT_NEAR(place[0], c.x * 0.05, 1e-9) << c.placement;
        EXPECT_NEAR(place[1], 3.2 * 0.05, 1e-9) << c.placement;
    }
    // the second text: three quarters high, its baseline's left end (code
    // 201) behind the value and h / 4 above the value's baseline. h = 0.21 cm,
    // the value "100" centred at (2.5, 0.16) page cm: its baseline at
    // 0.16 - 0.105, its end at 2.5 + 3 x 0.445 h.
    Begin(0, 0, 100, 100, 0.05, 0.05);
    Plot_Dimension(0, 0, 100, 0, 0.1, "100", "5", 30, 0);
    std::vector<std::string> r = Records();
    ASSERT_GE(r.size(), 5u);
    EXPECT_EQ(r[r.size() - 5], " 10 2.500000 0.160000 2.500000 0.160000 210 «100»");
    EXPECT_EQ(r[r.size() - 4], " 13 0.157500");
    EXPECT_EQ(r[r.size() - 3], " 14 0.000000 0");
    std::vector<double> second = Numbers_Of(r[r.size() - 2]);
    ASSERT_EQ(second.size(), 5u);
    EXPECT_NEAR(second[0], 2.5 + 3 * 0.445 * 0.21 + 0.08 * 0.21, 1e-6);
    EXPECT_NEAR(second[1], 0.16 - 0.105 + 0.0525, 1e-6);
    EXPECT_EQ(second[4], 201.0);
    EXPECT_NE(r[r.size() - 2].find("«5»"), std::string::npos);
    EXPECT_EQ(r.back(), " 31");
}

// A text outside the points whose second text reads back towards the point
// goes further out, so that the second text too keeps half a unit (0.05 cm)
// from the point's stroke; one that reads away does not.
TEST_F(GrafTest, OutsideTextsKeepTheirSecondTextOffTheEndStroke)
{
    const double h = 0.21, value = 3 * 0.445 * h, digit = 0.75 * 0.89 * h;
    struct Case {
        int placement;
        double second_end; // page x of the second text's far end from the value
    } cases[] = {
        {-1, -0.05},                             // before 0, the "5" towards it
        {1, 5.0 + 0.05 + 2 * value + 0.08 * h + digit}, // after 5 cm, the "5" away from it
    };
    for (const Case &c : cases) {
        Begin(0, 0, 100, 100, 0.05, 0.05);
        Plot_Dimension(0, 0, 100, 0, 0.1, "100", "5", 30, c.placement);
        std::vector<std::string> r = Records();
        ASSERT_GE(r.size(), 5u);
        std::vector<double> second = Numbers_Of(r[r.size() - 2]);
        ASSERT_EQ(second.size(), 5u);
        EXPECT_NEAR(second[0] + digit, c.second_end, 1e-6) << c.placement;
    }
}

TEST_F(GrafTest, SecondTextFollowsTheValueAsItReadsOnThePage)
{
    // Page offsets (right, up) of the second text's point from the value's
    // centre, h = 0.21, n = 2: 0.89 h + 0.08 h along the reading direction,
    // h / 4 below the value's middle across it. The renderer turns texts
    // reading downwards or leftwards by 180 degrees, so the digit always
    // stands to the right of a horizontal value and above a vertical one.
    const double along = 2 * 0.445 * 0.21 + 0.08 * 0.21, across = 0.25 * 0.21;
    struct Case {
        double fx1, fy1, fx2, fy2;     // frame
        double x1, y1, x2, y2;         // dimension
        double page_right, page_up;    // expected offset on the page
    } cases[] = {
        {0, 0, 100, 100, 0, 0, 50, 0, along, -across},   // reads to the right
        {0, 100, 100, 0, 0, 0, 50, 0, along, -across},   // y down the page
        {0, 0, 100, 100, 50, 0, 0, 0, along, -across},   // drawn leftwards, turned
        {0, 0, 100, 100, 0, 0, 0, 50, across, along},    // reads upwards
        {0, 0, 100, 100, 0, 50, 0, 0, across, along},    // drawn downwards, turned
        {0, 100, 100, 0, 0, 0, 0, 50, across, along},    // y down, drawn down the page
    };
    for (const Case &c : cases) {
        Begin(c.fx1, c.fy1, c.fx2, c.fy2, 0.05, 0.05);
        Set_Dimension_Style(DIM_DOT_MARKS);
        Plot_Dimension(c.x1, c.y1, c.x2, c.y2, 0.1, "50", "5", 30, 0);
        std::vector<std::string> r = Records_With(10);
        ASSERT_EQ(r.size(), 2u);
        std::vector<double> v = Numbers_Of(r[0]), d = Numbers_Of(r[1]);
        double up = c.fy2 > c.fy1 ? 1.0 : -1.0;
        EXPECT_NEAR(d[0] - v[0], c.page_right, 1e-6) << c.x1 << " " << c.y1 << " " << c.fy1;
        EXPECT_NEAR((d[1] - v[1]) * up, c.page_up, 1e-6) << c.x1 << " " << c.y1 << " " << c.fy1;
    }
}

TEST_F(GrafTest, ShortDimensionsDrawNothing)
{
    Begin(0, 0, 100, 100, 0.05, 0.05);
    EXPECT_EQ(Plot_Dimension(5, 5, 5.004, 5, 0.1, "0", "", 0, 0), 0.0);
    EXPECT_EQ(out.text(), " 30\n 31\n");
    out.clear();
    Set_Plot_Colour_Mode(1);
    EXPECT_EQ(Plot_Dimension(5, 5, 5, 5, 0.1, "0", "", 0, 0), 0.0);
    EXPECT_EQ(out.text(), " 30\n 52\n 31\n 53\n");
}

TEST_F(GrafTest, DimensionKeepsTheDrawingState)
{
    Begin(-200, -200, 200, 200, 0.05, 0.05, PI / 2);
    Open_Plot(-200, -200, 200, 200, 0.05);
    Set_SPF_Pen(5);
    Set_SPF_Font(7);
    Set_SPF_Linetype(3);
    Oliplot_State.text_rotation = 0.3;
    Set_Dimension_Style(DIM_DOT_MARKS);
    Plot_Dimension(0, 0, 100, 0, 0.1, "100", "", 30, 0);
    EXPECT_EQ(Oliplot_State.pen, 5);
    EXPECT_EQ(Oliplot_State.font, 7);
    EXPECT_EQ(Oliplot_State.line_type, 3);
    EXPECT_EQ(Oliplot_State.text_rotation, 0.3);
    EXPECT_EQ(Oliplot_State.base_rotation, PI / 2);
    // inside: pen 1, line type 0, font 2; the points were turned once
    std::vector<std::string> e = Lines_Of(spf.text());
    EXPECT_EQ(e[0].substr(0, 15), "-line @1 ( @1 0");
    EXPECT_NE(e[0].find(" 2.000000 ) #2 1 0 1 0.0"), std::string::npos) << e[0];
    EXPECT_EQ(e[e.size() - 2].substr(0, 20), "-text / 1 4 2 2 1 5 ");
    std::vector<double> line = Numbers_Of(Records_With(1)[0]);
    EXPECT_NEAR(line[1], 2 * 0.05, 1e-9);    // from y 2 ...
    EXPECT_NEAR(line[3], -102 * 0.05, 1e-9); // ... down to -102: a quarter turn clockwise
    EXPECT_EQ(Records_With(14)[0], " 14 270.000000 0");
}

} } // namespace iolipldim_test
