// Charts: the chart frame's block, scales, axes and ticks; the quick curve;
// value curves with their automatic tick steps and their refusals.
#include "itools/ioli/iolichart.h"
#include "itools/ioli/ioliplot.h"
#include "tests/itools/drawtest.h"

#include <cstring>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace iolichart_test { namespace {

using ChartTest = DrawTest;

TEST_F(ChartTest, FrameWithDefaults)
{
    PlotChartFrame f;
    EXPECT_EQ(Init_Plot_Chart_Frame(&f), &f);
    EXPECT_EQ(Begin_Plot_Chart(out.f, &f), 0);
    EXPECT_DOUBLE_EQ(Oliplot_State.x_scale, 0.04);
    EXPECT_DOUBLE_EQ(Oliplot_State.y_scale, 0.04);
    std::vector<std::string> r = Records();
    ASSERT_GE(r.size(), 5u);
    EXPECT_EQ(r[0], "#SHOWGRAFIC");
    EXPECT_EQ(r[4], "-0.500000 4.500000 -0.500000 4.500000"); // -12.5 .. 112.5 on the page
    EXPECT_TRUE(Records_With(4).size() == 1); // no ticks: only the y axis' line kind
    End_Plot_Chart();
    EXPECT_EQ(Records().back(), " -1");
}

TEST_F(ChartTest, TickLabelsAndDecimals)
{
    struct Case {
        double step, x_max;
        std::vector<std::string> labels;
    } cases[] = {
        {0.05, 0.2, {"0.05", "0.10", "0.15"}},
        {0.25, 1, {"0.2", "0.5", "0.8"}},
        {0.5, 2, {"0.5", "1.0", "1.5"}},
        {5, 20, {"5", "10", "15"}},
        {0, 20, {}},
    };
    for (const Case &c : cases) {
        out.clear();
        PlotChartFrame f;
        Init_Plot_Chart_Frame(&f);
        f.x_max = c.x_max;
        f.x_step = c.step;
        snprintf(f.x_caption, sizeof f.x_caption, "%s", "x");
        snprintf(f.y_caption, sizeof f.y_caption, "%s", "y");
        ASSERT_EQ(Begin_Plot_Chart(out.f, &f), 0);
        std::vector<std::string> t = Text_Strings();
        ASSERT_GE(t.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(t.begin() + 1, t.end() - 1), c.labels) << c.step;
    }
}

TEST_F(ChartTest, TicksOnBothSidesWithGrid)
{
    PlotChartFrame f;
    Init_Plot_Chart_Frame(&f);
    f.width = 8, f.height = 6;
    f.x_min = -10, f.x_max = 20, f.x_step = 5;
    f.y_min = 0, f.y_max = 1, f.y_step = 0.25;
    f.grid = 1;
    snprintf(f.x_caption, sizeof f.x_caption, "%s", "u [mm]");
    snprintf(f.y_caption, sizeof f.y_caption, "%s", "F/F%max");
    ASSERT_EQ(Begin_Plot_Chart(out.f, &f), 0);
    double xs = 7.0 / 30, ys = 5.0;
    EXPECT_DOUBLE_EQ(Oliplot_State.x_scale, xs);
    EXPECT_DOUBLE_EQ(Oliplot_State.y_scale, ys);
    std::vector<WorldText> t = Texts();
    std::vector<std::string> labels;
    for (const WorldText &w : t)
        labels.push_back(w.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"u [mm]", "-5", "5", "10", "15", "F/F%max", "0.2", "0.5", "0.8"}));
    double hx = 0.1 / xs, hy = 0.1 / ys;
    EXPECT_EQ(t[1].align, 226); // negative x tick: anchor above the text
    EXPECT_POINT(t[1].x, t[1].y, -5, -2 * hy);
    EXPECT_EQ(t[2].align, 202);
    EXPECT_POINT(t[6].x, t[6].y, -1.5 * hx, 0.25);
    EXPECT_EQ(t[6].align, 212);
    EXPECT_POINT(t[5].x, t[5].y, 0, 1 + 2.5 * hy);
    // Each tick has its line across the axis and its dotted grid line.
    std::vector<WorldLine> l = Lines();
    EXPECT_EQ(l.size(), 2u + 2 * 4 + 2 * 3);
    EXPECT_LINE(l[1], -5, -hy, -5, hy);
    EXPECT_LINE(l[2], -5, 0, -5, 1);
    EXPECT_GOLDEN("draw/chart.txt", out.text());
    End_Plot_Chart();

    // x to the left and y downwards: mirrored frame, labels on the other side.
    out.clear();
    f.x_mode = 3;
    f.y_mode = 2;
    f.grid = 0;
    ASSERT_EQ(Begin_Plot_Chart(out.f, &f), 0);
    EXPECT_EQ(Records()[4], "5.166667 -2.833333 5.500000 -0.500000"); // 22.14 .. -12.14, 1.1 .. -0.1
    t = Texts();
    EXPECT_EQ(t[0].align, 212);             // x caption before its point
    EXPECT_EQ(t[1].align, 202);             // negative tick below the axis on the page
    EXPECT_POINT(t[1].x, t[1].y, -5, 1.5 * hy);
    EXPECT_EQ(t[5].align, 202);             // y caption
    EXPECT_EQ(t[6].align, 209);             // y ticks to the right of the axis
    EXPECT_POINT(t[6].x, t[6].y, 1.5 * hx, 0.25);
}

TEST_F(ChartTest, EmptyRangesOpenNoChart)
{
    PlotChartFrame f;
    Init_Plot_Chart_Frame(&f);
    f.x_max = 0.0004; // rounds to 0 at 3 decimals
    EXPECT_EQ(Begin_Plot_Chart(out.f, &f), 1);
    End_Plot_Chart();
    double x[2] = {0, 1}, y[2] = {0, 1};
    EXPECT_EQ(Plot_Quick_Curve(out.f, 2, x, y, 1, 0, 5, 5), 0);
    Init_Plot_Chart_Frame(&f);
    f.left = f.right = 3; // margins wider than the chart
    EXPECT_EQ(Begin_Plot_Chart(out.f, &f), 1);
    EXPECT_EQ(Begin_Plot_Chart(out.f, nullptr), 1);
    EXPECT_EQ(out.text(), "");
}

TEST_F(ChartTest, QuickCurve)
{
    PlotChartFrame f;
    Begin_Plot_Chart(out.f, Init_Plot_Chart_Frame(&f)); // opens the chart flag
    out.clear();
    double x[3] = {1, 2, 3}, y[3] = {1, 4, 9};
    EXPECT_GT(Plot_Quick_Curve(out.f, 3, x, y, 1, 0, 6, 9), 0);
    std::vector<std::string> r = Records();
    ASSERT_EQ(r.size(), 5u + 4 + 1);
    EXPECT_EQ(r[4], "-1.000000 7.000000 -1.000000 10.000000");
    EXPECT_EQ(r[5], " 1  0.000000 0.000000 6.000000 0.000000");
    EXPECT_EQ(r[7], " 1  2.000000 1.000000 4.000000 4.000000");
    EXPECT_EQ(r.back(), " -1");
    // Reversed axes swap the frame; data on one axis only give no scale.
    out.clear();
    double ny[3] = {-1, -4, -9};
    Plot_Quick_Curve(out.f, 3, x, ny, 2, 1, 6, 9);
    EXPECT_EQ(Records()[4], "7.000000 -1.000000 1.000000 -10.000000");
    out.clear();
    double zero[3] = {0, 0, 0};
    EXPECT_EQ(Plot_Quick_Curve(out.f, 3, zero, y, 1, 0, 6, 9), 0);
    EXPECT_EQ(Plot_Quick_Curve(out.f, 0, x, y, 1, 0, 6, 9), 0);
    EXPECT_EQ(out.text(), "");
}

// Labels of the ticks at the top of a value curve (record 10 after the polygon).
static std::vector<std::string> Tick_Labels(const std::vector<WorldText> &t)
{
    std::vector<std::string> v;
    for (size_t i = 0; i + 1 < t.size(); ++i) // the last text is the caption
        v.push_back(t[i].text);
    return v;
}

TEST_F(ChartTest, ValueCurveTickSteps)
{
    struct Case {
        std::vector<double> values;
        std::vector<std::string> labels;
    } cases[] = {
        {{0, 4, 7}, {"3", "6"}},
        {{0, 50, 10}, {"20", "40"}},
        {{0, 0.3, 0.1}, {"0.1", "0.2", "0.3"}},
        {{-2, 3, 1}, {"0", "-2", "2"}},
        {{-7, -3, -1}, {"-3", "-6"}},
    };
    for (const Case &c : cases) {
        Begin(0, 0, 20, 20, 1, 1);
        std::vector<double> v = c.values;
        double pos[3] = {0, 1, 2};
        EXPECT_EQ(Plot_Value_Curve(0, 0, 10, 10, pos, v.data(), 3, "M", "", 0.5), 1);
        EXPECT_EQ(Tick_Labels(Texts()), c.labels) << c.values[1];
    }
    // Ticks stand where the polygon puts their value: 0, 4, 7 across 0.46 .. 10.
    Begin(0, 0, 20, 20, 1, 1);
    double v[3] = {0, 4, 7}, pos[3] = {0, 1, 2};
    Plot_Value_Curve(0, 0, 10, 10, pos, v, 3, "M", "Title", 0.5);
    double left = 0.46, f = (10 - left) / 7;
    auto p = Polygons();
    ASSERT_EQ(p.size(), 1u);
    ASSERT_EQ(p[0].size(), 5u);
    EXPECT_POINT(p[0][0].first, p[0][0].second, left, 0.65); // zero line at the first station's height
    EXPECT_POINT(p[0][3].first, p[0][3].second, left + 7 * f, 10);
    std::vector<WorldText> t = Texts();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_POINT(t[0].x, t[0].y, left + 3 * f, 10 + 0.06 + 0.2 + 0.02);
    EXPECT_EQ(t[2].text, "M");
    EXPECT_POINT(t[2].x, t[2].y, left - 0.44, (0.65 + 10) / 2);
    EXPECT_EQ(t[3].text, "Title");
    EXPECT_POINT(t[3].x, t[3].y, (left + 10) / 2, 0.65 - 0.475);
    std::vector<std::string> s = Settings();
    EXPECT_NE(std::find(s.begin(), s.end(), " 23 1 0"), s.end());
}

TEST_F(ChartTest, ValueCurveEdgeCases)
{
    Begin(0, 0, 20, 20, 1, 1);
    // All values equal: the caller's first and last become 0, the range is 2.5.
    double same[3] = {2.5, 2.5, 2.5}, pos[3] = {0, 5, 10};
    EXPECT_EQ(Plot_Value_Curve(0, 0, 10, 10, pos, same, 3, "N", "", 0.5), 1);
    EXPECT_EQ(same[0], 0.0);
    EXPECT_EQ(same[1], 2.5);
    EXPECT_EQ(same[2], 0.0);
    EXPECT_EQ(Tick_Labels(Texts()), (std::vector<std::string>{"1", "2"}));

    // Refusals write nothing.
    out.clear();
    std::vector<double> many(101, 1.0), many_pos(101);
    for (int i = 0; i < 101; ++i)
        many_pos[i] = i;
    double v[3] = {0, 1, 2}, flat[3] = {0, 0.05, 0.09};
    EXPECT_EQ(Plot_Value_Curve(0, 0, 10, 10, many_pos.data(), many.data(), 101, "", "", 0.5), 0);
    EXPECT_EQ(Plot_Value_Curve(0, 0, 10, 10, pos, v, 1, "", "", 0.5), 0);
    EXPECT_EQ(Plot_Value_Curve(0, 0, 10, 10, flat, v, 3, "", "", 0.5), 0);   // positions within 0.1
    EXPECT_EQ(Plot_Value_Curve(0, 0, 0.5, 10, pos, v, 3, "", "", 0.5), 0);   // no room across
    EXPECT_EQ(Plot_Value_Curve(0, 0, 10, 0.7, pos, v, 3, "", "T", 0.5), 0);  // the title takes the height
    EXPECT_EQ(Plot_Value_Curve_Even(0, 0, 10, 10, 0, 0.05, v, 3, "", "", 0.5), 0);
    double bad[3] = {0, NAN, 1};
    EXPECT_EQ(Plot_Value_Curve(0, 0, 10, 10, pos, bad, 3, "", "", 0.5), 0);
    EXPECT_EQ(out.text(), "");

    // The even form: stations spread over the box, axes on its edges, caption as vertical text.
    double w[3] = {-1, -3, -2};
    EXPECT_EQ(Plot_Value_Curve_Even(0, 0, 10, 10, 0, 4, w, 3, "V", "Title", 0.5), 1);
    auto p = Polygons();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_POINT(p[0][2].first, p[0][2].second, 0.46, (0.65 + 10) / 2);
    EXPECT_POINT(p[0][0].first, p[0][0].second, 10, 0.65); // all negative: zero line at the right
    std::vector<WorldText> t = Texts();
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[t.size() - 2].align, 466);
    EXPECT_POINT(t[t.size() - 2].x, t[t.size() - 2].y, 10.44, (0.65 + 10) / 2);
    EXPECT_EQ(t.back().code, 9);
    EXPECT_POINT(t.back().x, t.back().y, 5.23, 0.175);
}

} } // namespace iolichart_test
