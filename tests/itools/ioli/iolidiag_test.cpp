// Value diagrams along a member: record functions, polygon and text points,
// sign circles where the slope turns, the fibre line, refusals.
#include "itools/ioli/iolidiag.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ubro/ubro.h"
#include "tests/itools/drawtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace iolidiag_test { namespace {

using DiagTest = DrawTest;

// A diagram on the axis (0, 0)-(10, 0) with stations at 0, 5 and 10.
struct Diagram {
    PlotDiagram d;
    Diagram(double v0, double v1, double v2, int sign_flag = 1)
    {
        Init_Plot_Diagram(&d, 3);
        d.x2 = 10;
        const double p[3] = {0, 5, 10}, v[3] = {v0, v1, v2};
        for (int i = 0; i < 3; ++i)
            d.positions[i] = p[i], d.values[i] = v[i];
        d.sign_flag = sign_flag;
    }
    ~Diagram()
    {
        Free_Plot_Diagram(&d);
    }
};

TEST_F(DiagTest, RecordFunctions)
{
    int blocks = Get_Alloc_Count();
    PlotDiagram a, b;
    Init_Plot_Diagram(&a, 3);
    EXPECT_EQ(a.fill, 11);
    EXPECT_EQ(a.fibre_line, 1);
    EXPECT_EQ(a.reserve, 2);
    EXPECT_EQ(a.count, 3);
    EXPECT_EQ(a.scale, 1.0);
    EXPECT_EQ(a.text_offset, 0.3);
    EXPECT_EQ(a.decimals, 2);
    EXPECT_EQ(a.sign_flag, 1);
    EXPECT_EQ(a.name[0], '\0');
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a.positions[i] + a.values[i], 0.0);
    a.values[2] = 7;
    snprintf(a.name, sizeof a.name, "My");

    Init_Plot_Diagram(&b, 1);
    Copy_Plot_Diagram(&b, &a);
    EXPECT_EQ(b.count, 3);
    EXPECT_EQ(b.values[2], 7.0);
    EXPECT_STREQ(b.name, "My");
    EXPECT_NE(b.values, a.values);
    a.values[2] = 1;
    EXPECT_EQ(b.values[2], 7.0);

    PlotDiagram none;
    Init_Plot_Diagram(&none, 0);
    EXPECT_EQ(none.positions, nullptr);
    Copy_Plot_Diagram(&b, &none);
    EXPECT_EQ(b.count, 0);
    EXPECT_EQ(b.values, nullptr);
    Free_Plot_Diagram(&a);
    Free_Plot_Diagram(&b);
    EXPECT_EQ(a.values, nullptr);
    EXPECT_EQ(Get_Alloc_Count(), blocks);
}

TEST_F(DiagTest, OrdinatesTextsAndSignCircles)
{
    Begin(-1, -6, 11, 6, 1, 1);
    Diagram m(0, 4, 0);
    Plot_Diagram(&m.d);
    auto p = Polygons();
    ASSERT_GE(p.size(), 2u);
    const double poly[5][2] = {{0, 0}, {5, -4}, {10, 0}, {10, 0}, {0, 0}};
    ASSERT_EQ(p[0].size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_POINT(p[0][i].first, p[0][i].second, poly[i][0], poly[i][1]);
    // The sign circle: 32 points, diameter 0.25, about the middle of the ordinate.
    ASSERT_EQ(p.size(), 2u);
    EXPECT_POINT(p[1][0].first, p[1][0].second, 5.125, -2);
    std::vector<WorldText> t = Texts();
    ASSERT_EQ(t.size(), 4u);
    const char *text[4] = {"0.00", "4.00", "+", "0.00"};
    const double at[4][2] = {{0, 0.3}, {5, -4.3}, {5, -2}, {10, 0.3}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t[i].text, text[i]);
        EXPECT_EQ(t[i].align, 210);
        EXPECT_POINT(t[i].x, t[i].y, at[i][0], at[i][1]);
    }
    std::vector<WorldLine> l = Lines();
    EXPECT_LINE(l[6], 5, 0, 5, -4); // the ordinate of the middle station (after the outline)
    EXPECT_LINE(l.back(), 0, -0.1, 10, -0.1); // fibre line
    EXPECT_GOLDEN("draw/diagram.txt", out.text());

    // The other sign: above the axis.
    out.clear();
    Diagram up(0, 4, 0, 0);
    Plot_Diagram(&up.d);
    p = Polygons();
    EXPECT_POINT(p[0][1].first, p[0][1].second, 5, 4);
    t = Texts();
    EXPECT_POINT(t[1].x, t[1].y, 5, 4.3);
}

TEST_F(DiagTest, SlopesDecideWhereValuesAreWritten)
{
    Begin(-1, -6, 11, 6, 1, 1);
    struct Case {
        double v[3];
        std::vector<std::string> texts;
    } cases[] = {
        {{0, -2, -3}, {"0.00", "+", "-3.00"}},    // first slope negative: circle at the start
        {{1, 2, 3}, {"1.00", "3.00"}},            // no turn: ends only
        {{-1, -2.5, 1}, {"-1.00", "-", "-2.50", "-", "1.00"}},
    };
    for (const Case &c : cases) {
        out.clear();
        Diagram m(c.v[0], c.v[1], c.v[2]);
        m.d.fibre_line = 0;
        Plot_Diagram(&m.d);
        EXPECT_EQ(Text_Strings(), c.texts) << c.v[1];
    }
    // Decimals of the diagram; a station beyond the axis stands at its end.
    out.clear();
    Diagram m(1, 2, 3);
    m.d.decimals = 0;
    m.d.positions[2] = 50;
    m.d.fill = -1;
    Plot_Diagram(&m.d);
    EXPECT_EQ(Text_Strings(), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(Records_With(20).size(), 0u); // the current fill pattern is kept
    auto p = Polygons();
    EXPECT_POINT(p[0][2].first, p[0][2].second, 10, -3);
}

TEST_F(DiagTest, DiagonalAxisAndRefusals)
{
    Begin(-10, -10, 10, 10, 1, 1);
    Diagram m(0, 2, 0);
    m.d.x2 = 6, m.d.y2 = 8; // length 10 along (0.6, 0.8); positive values to the right
    Plot_Diagram(&m.d);
    auto p = Polygons();
    EXPECT_POINT(p[0][1].first, p[0][1].second, 3 + 1.6, 4 - 1.2);
    EXPECT_POINT(p[0][3].first, p[0][3].second, 6, 8);

    struct Case {
        double x2, y_scale;
        int count;
    } refused[] = {{0.05, 1, 3}, {10, 0.001, 3}, {10, 1, 0}};
    for (const Case &c : refused) {
        Begin(-10, -10, 10, 10, 1, c.y_scale);
        PlotDiagram d;
        Init_Plot_Diagram(&d, c.count);
        d.x2 = c.x2;
        Plot_Diagram(&d);
        Free_Plot_Diagram(&d);
        EXPECT_EQ(out.text(), "");
    }
    Plot_Diagram(nullptr);
}

} } // namespace iolidiag_test
