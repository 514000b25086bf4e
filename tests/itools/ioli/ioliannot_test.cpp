// Annotation symbols and leader texts: the rebar label's texts, detail symbol
// types, the hatched strip (print list and plot file, and its ends), leaders.
#include "itools/ioli/ioliannot.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplspf.h"
#include "tests/itools/drawtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ioliannot_test { namespace {

using AnnotTest = DrawTest;

TEST_F(AnnotTest, RebarLabel)
{
    Begin(0, 0, 100, 100, 1, 1);
    Plot_Rebar_Label(0, 0, 4, 0, 0.1, 2, 8, 15, 3.14, 0.03, 12, 0); // 16 < 25: nothing
    Plot_Rebar_Label(0, 0, 10, 0, 0.1, 3, 8, 15, 3.14, 0.03, 12, 0); // no such grade
    Plot_Rebar_Label(0, 0, 10, 0, 0.1, 2, 12, 15, 3.14, 0.03, 12, 0); // no such bar
    EXPECT_EQ(out.text(), "");

    struct Case {
        int grade, bar, number;
        double spacing;
        const char *count, *grade_text;
    } cases[] = {
        {2, 8, 0, 15, "   25/15.0", "BSt 500S"},
        {2, 8, 3, 15, "   25/15.0", "BSt 500S Nr. 3"},
        {0, 0, 1, 7.5, "   6/ 7.5", "BSt 220/340 Nr. 1"},
    };
    for (const Case &c : cases) {
        out.clear();
        Plot_Rebar_Label(10, 20, 30, 20, 0.1, c.grade, c.bar, c.spacing, 3.14, 0.03, 12, c.number);
        EXPECT_EQ(Text_Strings(), (std::vector<std::string>{" 3.14 cm\xFD", c.count, "C=3cm V=12", c.grade_text}));
    }
    // Horizontal bar: texts stacked across it at the middle (20, 20).
    std::vector<WorldText> t = Texts();
    const double dy[4] = {0.16, 0.48, -0.16, -0.4};
    for (int i = 0; i < 4; ++i)
        EXPECT_POINT(t[i].x, t[i].y, 20, 20 + dy[i]);
    std::vector<WorldLine> l = Lines();
    ASSERT_EQ(l.size(), 5u);
    EXPECT_LINE(l[0], 9.9, 20, 30.1, 20);
    EXPECT_LINE(l[1], 10, 20.6, 10, 19.56);
    std::vector<std::string> sketch = Records_With(27);
    ASSERT_EQ(sketch.size(), 1u);
    EXPECT_EQ(sketch[0], " 27 19.2 20.6 %FONT%\\DURCHM.OCM");
}

TEST_F(AnnotTest, BoldText)
{
    Begin(0, 0, 10, 10, 1, 1);
    Plot_Bold_Text(1, 2, "A%d");
    std::vector<WorldText> t = Texts();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[3].code, 2);
    EXPECT_EQ(t[3].text, "A%d");
    EXPECT_POINT(t[3].x, t[3].y, 1.01, 2.01);
    Open_Plot(0, 0, 10, 10, 1);
    Plot_Bold_Text(1, 2, "A");
    std::vector<std::string> s = Lines_Of(spf.text());
    ASSERT_EQ(s.size(), 10u);
    EXPECT_EQ(s.front(), "-opengroup");
    EXPECT_EQ(s.back(), "-closegroup");
}

TEST_F(AnnotTest, DetailSymbols)
{
    Begin(-20, -20, 20, 20, 1, 1);
    struct Case {
        int type, fill_flag;
        size_t lines, polygons;
    } cases[] = {
        {0, 1, 1, 4}, {1, 1, 1, 5}, {2, 1, 2, 1}, {2, 0, 2, 0}, {3, 1, 2, 2},
        {4, 1, 5, 0}, {5, 1, 3, 0}, {6, 1, 4, 1}, {7, 1, 2, 1}, {8, 1, 0, 0},
    };
    for (const Case &c : cases) {
        out.clear();
        Set_Plot_Fill_Flag(c.fill_flag);
        Plot_Detail_Symbol(99, c.type, 2, 0, 0, 5);
        EXPECT_EQ(Lines().size(), c.lines) << c.type;
        EXPECT_EQ(Polygons().size(), c.polygons) << c.type;
    }
    Set_Plot_Fill_Flag(1);
    out.clear();
    Plot_Detail_Symbol(0, 8, 2, 0, 0, 5);
    EXPECT_EQ(out.text(), " 30\n 6 0.020000\n 31\n");

    // Hexagon with the cross; the flag of type 4 points up on the page.
    out.clear();
    Plot_Detail_Symbol(0, 2, 2, 0, 0, 5);
    auto p = Polygons();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_POINT(p[0][0].first, p[0][0].second, 0.866, -0.5);
    EXPECT_POINT(p[0][4].first, p[0][4].second, 0, 1);
    for (double fy2 : {20.0, -20.0}) {
        Begin(-20, -fy2, 20, fy2, 1, 1);
        Plot_Detail_Symbol(0, 4, 2, 0, 0, 5);
        std::vector<WorldLine> l = Lines();
        ASSERT_EQ(l.size(), 5u);
        double up = fy2 > 0 ? 1 : -1;
        EXPECT_LINE(l[0], -1, 0, 6, 0);
        EXPECT_LINE(l[3], 5.5, 0.5 * up, 6, 1 * up);
        EXPECT_LINE(l[4], 6, 1 * up, 6.24, 0.76 * up);
    }
    // Type 0: the bands behind the section swap their patterns when y runs downwards.
    for (double fy2 : {20.0, -20.0}) {
        Begin(-20, -fy2, 20, fy2, 1, 1);
        Plot_Detail_Symbol(0, 0, 2, 0, 0, 5);
        std::vector<std::string> fills = Records_With(20);
        ASSERT_EQ(fills.size(), 4u);
        EXPECT_EQ(fills[1], fy2 > 0 ? " 20  19" : " 20  1");
        EXPECT_EQ(fills[3], fy2 > 0 ? " 20  1" : " 20  19");
    }
}

TEST_F(AnnotTest, HatchedStripEnds)
{
    Begin_With_Plot(-20, -20, 20, 20, 1);
    // No side or no width: nothing to hatch, and no endless hatching.
    Plot_Hatched_Strip(0, 0, 10, 0, 2, 4);
    Plot_Hatched_Strip(0, 0, 10, 0, 2, -1);
    Plot_Hatched_Strip(0, 0, 10, 0, 0, 1);
    Plot_Hatched_Strip(0, 0, 10, 0, NAN, 1);
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(spf.text(), "");

    // Side 0 of a segment running to the left: the strip above it, from the
    // end with the smaller x; strokes 2 apart while they stay in the box.
    Plot_Hatched_Strip(10, 0, 0, 0, 2, 0);
    auto p = Polygons();
    ASSERT_EQ(p.size(), 1u);
    const double strip[4][2] = {{0, 0}, {10, 0}, {10, 2}, {0, 2}};
    for (int i = 0; i < 4; ++i)
        EXPECT_POINT(p[0][i].first, p[0][i].second, strip[i][0], strip[i][1]);
    std::vector<std::string> s = Lines_Of(spf.text());
    ASSERT_EQ(s.size(), 10u); // lines only: the strip itself stays out of the plot file
    EXPECT_EQ(s[0], "-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0");
    EXPECT_EQ(s[1], "-point @2 1.994041 1.994041");
    EXPECT_EQ(s[8], "-line @5 ( @9 8.000000 0.000000 ) #10 0 0 1 0.0");
    EXPECT_EQ(Settings(), (std::vector<std::string>{" 30", " 6 0.000000", " 38 2 0.01 0.55 0", " 20  45", " 31"}));

    // Every side of every direction ends, the hatching of the plot file too.
    for (int side = 0; side < 4; ++side)
        for (double a = 0; a < 6.3; a += 0.7854) {
            spf.clear();
            Plot_Hatched_Strip(0, 0, 10 * cos(a), 10 * sin(a), side % 2 ? 1.5 : -1.5, side);
            EXPECT_LT(Lines_Of(spf.text()).size(), 40u) << side << " " << a;
        }
}

TEST_F(AnnotTest, LeaderTexts)
{
    Begin(-20, -20, 20, 20, 1, 1);
    // The point is nearer to the underline's start: the leader ends there.
    Plot_Leader_Text(0, 0, 10, 5, 1, "%s", "AB  ");
    std::vector<WorldLine> l = Lines();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_LINE(l[0], 0, 0, 10, 5);
    EXPECT_LINE(l[1], 10, 5, 13, 5);
    std::vector<WorldText> t = Texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "AB");
    EXPECT_EQ(t[0].align, 225);
    EXPECT_POINT(t[0].x, t[0].y, 10.6, 5.2);

    // Nearer to the far end: leader to it, text right-aligned before it.
    out.clear();
    Plot_Leader_Text(20, 5, 10, 5, 1, "%d%%", 50);
    l = Lines();
    EXPECT_LINE(l[0], 20, 5, 14, 5);
    t = Texts();
    EXPECT_EQ(t[0].text, "50%");
    EXPECT_EQ(t[0].align, 228);
    EXPECT_POINT(t[0].x, t[0].y, 13.4, 5.2);

    // With the flag: triangle and three lines behind the text; without: only the fill record.
    for (int no_flag : {0, 1}) {
        out.clear();
        Plot_Leader_Text_Flag(0, 0, 10, 5, no_flag, 1, "%s", "AB");
        EXPECT_EQ(Polygons().size(), no_flag ? 0u : 1u);
        EXPECT_EQ(Lines().size(), no_flag ? 2u : 5u);
        std::vector<std::string> s = Settings();
        EXPECT_NE(std::find(s.begin(), s.end(), " 20  1"), s.end());
        t = Texts();
        EXPECT_POINT(t[0].x, t[0].y, 10.1, 5.2);
    }
    auto p = Polygons();
    (void)p;
    out.clear();
    Plot_Leader_Text_Flag(0, 0, 10, 5, 0, 1, "%s", "AB");
    p = Polygons();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_POINT(p[0][0].first, p[0][0].second, 11.92, 5.2);
    EXPECT_POINT(p[0][1].first, p[0][1].second, 12.92, 5.2);
    EXPECT_POINT(p[0][2].first, p[0][2].second, 11.92, 6.2);
}

} } // namespace ioliannot_test
