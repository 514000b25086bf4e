// Line loads and rows of value arrows: stations, arrow heights and heads, the
// label box, directions by sign, and segments too short for a station.
#include "itools/ioli/ioliload.h"
#include "itools/ioli/ioliplot.h"
#include "tests/itools/drawtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ioliload_test { namespace {

using LoadTest = DrawTest;

TEST_F(LoadTest, UniformLoadStandsOnItsStations)
{
    struct Case {
        double x2;
        size_t arrows;
    } cases[] = {{10, 6}, {1, 3}, {-10, 3}};
    for (const Case &c : cases) {
        Begin(-20, -20, 20, 20, 0.1, 0.1); // larger scale 0.1: one arrow per 2 world units
        Plot_Uniform_Line_Load(0, 0, c.x2, 0, 2, 0.25, "q=5");
        auto p = Polygons();
        ASSERT_EQ(p.size(), c.arrows) << c.x2;
        for (size_t i = 0; i < p.size(); ++i) {
            double x = i * c.x2 / (c.arrows - 1);
            EXPECT_POINT(p[i][0].first, p[i][0].second, x, 0); // tip on the base line
            EXPECT_POINT(p[i][1].first, p[i][1].second, x - 0.15, 0.3);
            EXPECT_POINT(p[i][2].first, p[i][2].second, x + 0.15, 0.3);
        }
        std::vector<WorldLine> l = Lines();
        ASSERT_EQ(l.size(), c.arrows + 2);
        EXPECT_LINE(l[0], 0, 0.3, 0, 2); // shaft from the head base to the tail
        EXPECT_LINE(l[c.arrows], 0, 0, c.x2, 0);
        EXPECT_LINE(l[c.arrows + 1], 0, 2, c.x2, 2);
    }
    // The label box around (5, 1): 0.75 x 3 x 2.5 wide, 3.25 high.
    Begin(-20, -20, 20, 20, 0.1, 0.1);
    Plot_Uniform_Line_Load(0, 0, 10, 0, 2, 0.25, "q=5");
    std::vector<std::string> box = Records_With(24);
    ASSERT_EQ(box.size(), 1u);
    std::vector<double> b = Numbers_Of(box[0]);
    EXPECT_NEAR(b[0] / 0.1, 5 - 2.8125, 1e-4);
    EXPECT_NEAR(b[2] / 0.1, 5 + 2.8125, 1e-4);
    EXPECT_NEAR(b[1] / 0.1, 1 + 1.625, 1e-4);
    EXPECT_NEAR(b[3] / 0.1, 1 - 1.625, 1e-4);
    std::vector<WorldText> t = Texts();
    ASSERT_EQ(t.size(), 7u); // six empty arrow texts and the label
    EXPECT_EQ(t.back().text, "q=5");
    EXPECT_POINT(t.back().x, t.back().y, 5, 1);
    EXPECT_EQ(t[0].text, "");
    EXPECT_POINT(t[0].x, t[0].y, 0, 2.3);
    std::vector<std::string> s = Settings();
    EXPECT_EQ(std::count(s.begin(), s.end(), " 30"), 7);
    EXPECT_EQ(std::count(s.begin(), s.end(), " 31"), 7);

    // A vertical base line draws nothing.
    out.clear();
    Plot_Uniform_Line_Load(3, 0, 3, 10, 2, 0.25, "q");
    Plot_Trapezoid_Line_Load(3, 0, 3.000001, 10, 2, 3, 0.25, "q");
    EXPECT_EQ(out.text(), "");
}

TEST_F(LoadTest, TrapezoidLoadGrowsFromStationToStation)
{
    Begin(-50, -50, 50, 50, 0.1, 0.1);
    Plot_Trapezoid_Line_Load(0, 0, 40, 0, 1, 3, 0.25, "q");
    auto p = Polygons();
    ASSERT_EQ(p.size(), 3u);
    std::vector<WorldLine> l = Lines();
    ASSERT_EQ(l.size(), 5u);
    const double x[3] = {0, 20, 40}, h[3] = {1, 2, 3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_LINE(l[i], x[i], 0.15 * h[i], x[i], h[i]);
        EXPECT_POINT(p[i][1].first, p[i][1].second, x[i] - 0.075 * h[i], 0.15 * h[i]);
    }
    EXPECT_LINE(l[4], 0, 1, 40, 3);
    EXPECT_EQ(Text_Strings(), std::vector<std::string>{"q"}); // no text per arrow
    std::vector<WorldText> t = Texts();
    EXPECT_POINT(t[0].x, t[0].y, 20, 2);

    // In a drawing whose y runs downwards the arrows still meet the top line.
    Begin(-50, 50, 50, -50, 0.1, 0.1);
    Plot_Trapezoid_Line_Load(0, 0, 40, 0, 1, 3, 0.25, "q");
    l = Lines();
    ASSERT_EQ(l.size(), 5u);
    EXPECT_LINE(l[0], 0, 0.15, 0, 1);
    EXPECT_LINE(l[2], 40, 0.45, 40, 3);
}

// Arrows of a row: each is three lines from its tip (to the tail, to both corners).
static std::vector<WorldLine> Shafts(const std::vector<WorldLine> &lines, size_t first)
{
    std::vector<WorldLine> v;
    for (size_t i = first; i + 2 < lines.size(); i += 3)
        v.push_back(lines[i]);
    return v;
}

TEST_F(LoadTest, FlowArrowsFollowTheSign)
{
    Begin(-100, -100, 1300, 100, 0.01, 0.01);
    // Length 1000: five steps of 200, values 4, 2.4, 0.8, -0.8, -2.4, -4.
    Plot_Segment_Flow_Arrows(0, 0, 1000, 0, 4, -4);
    std::vector<WorldLine> l = Lines();
    ASSERT_EQ(l.size(), 1u + 6 * 3);
    EXPECT_LINE(l[0], 0, 0, 1000, 0);
    std::vector<WorldLine> a = Shafts(l, 1);
    const double tip[6] = {200, 400, 600, 600, 800, 1000}, tail[6] = {0, 200, 400, 800, 1000, 1200};
    for (int i = 0; i < 6; ++i)
        EXPECT_LINE(a[i], tip[i], 0, tail[i], 0);
    // Open heads 0.35 s long and 0.1 s wide on each side.
    EXPECT_LINE(l[2], 200, 0, 130, -20);

    struct Case {
        double q1, q2;
        size_t arrows;
    } cases[] = {{4, 0, 5}, {0, 0, 0}, {-1, -1, 6}, {0, 3, 6}};
    for (const Case &c : cases) {
        out.clear();
        Plot_Segment_Flow_Arrows(0, 0, 1000, 0, c.q1, c.q2);
        EXPECT_EQ(Lines().size(), 1 + 3 * c.arrows) << c.q1 << " " << c.q2;
    }
    // y is taken downwards: a segment at y 100 is drawn at -100.
    out.clear();
    Plot_Segment_Flow_Arrows(0, 100, 200, 100, 1, 1);
    l = Lines();
    ASSERT_EQ(l.size(), 7u);
    EXPECT_LINE(l[0], 0, -100, 200, -100);
    EXPECT_LINE(l[1], 200, -100, 0, -100);
    // A segment shorter than one step: the line only, no division by zero.
    out.clear();
    Plot_Segment_Flow_Arrows(0, 0, 150, 0, 1, 1);
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Settings().size(), 0u);
}

TEST_F(LoadTest, ValueArrowsPointAtTheBaseLine)
{
    Begin(-500, -500, 500, 500, 0.01, 0.01);
    // One step: stations at x 0 and 200; values 100 and -50.
    struct Case {
        void (*row)(double, double, double, double, double, double);
        WorldLine value_line, first, second;
        WorldLine second_corner;
    } cases[] = {
        // X: value points at x - q; the second value is negative, so its head turns round
        {Plot_Value_Arrows_X, {-100, 0, 250, 0}, {0, 0, -100, 0}, {200, 0, 250, 0}, {200, 0, 182.5, 20}},
        // Y: value points at -(y - q); heads always at the base line
        {Plot_Value_Arrows_Y, {0, 100, 200, -50}, {0, 0, 0, 100}, {200, 0, 200, -50}, {200, 0, 220, -17.5}},
        // Normal of the drawn segment (pointing up here)
        {Plot_Value_Arrows_Normal, {0, 100, 200, -50}, {0, 0, 0, 100}, {200, 0, 200, -50}, {200, 0, 220, 17.5}},
    };
    for (const Case &c : cases) {
        out.clear();
        c.row(0, 0, 200, 0, 100, -50);
        std::vector<WorldLine> l = Lines();
        ASSERT_EQ(l.size(), 2u + 2 * 3);
        EXPECT_LINE(l[0], 0, 0, 200, 0);
        EXPECT_LINE(l[1], c.value_line.x1, c.value_line.y1, c.value_line.x2, c.value_line.y2);
        EXPECT_LINE(l[2], c.first.x1, c.first.y1, c.first.x2, c.first.y2);
        EXPECT_LINE(l[5], c.second.x1, c.second.y1, c.second.x2, c.second.y2);
        EXPECT_LINE(l[6], c.second_corner.x1, c.second_corner.y1, c.second_corner.x2, c.second_corner.y2);
    }
    // A segment shorter than one step: base and value lines only.
    out.clear();
    Plot_Value_Arrows_Y(0, 0, 100, 0, 10, 10);
    EXPECT_EQ(Lines().size(), 2u);
}

} } // namespace ioliload_test
