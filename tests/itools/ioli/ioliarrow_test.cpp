// Arrows and force arrows: local geometry placed in the drawing, head kinds,
// text placement beyond the tail, texts written literally.
#include "itools/ioli/ioliarrow.h"
#include "itools/ioli/ioliplot.h"
#include "tests/itools/drawtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ioliarrow_test { namespace {

using ArrowTest = DrawTest;

TEST_F(ArrowTest, LabelledArrowSizesOnThePage)
{
    // a = 0, L = 2 cm, x scale 0.5, y scale 0.25: m = 4, hx = 0.8, hy = 1.6.
    Begin(0, 0, 40, 80, 0.5, 0.25);
    Plot_Labelled_Arrow(10, 20, 2, 0, "N");
    std::vector<WorldLine> l = Lines();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_LINE(l[0], 10, 20, 13.6, 20);   // shaft
    EXPECT_LINE(l[1], 10, 19.6, 10, 20.4); // tick across the base
    auto p = Polygons();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_POINT(p[0][0].first, p[0][0].second, 14, 20);
    EXPECT_POINT(p[0][1].first, p[0][1].second, 13.2, 20.8);
    EXPECT_POINT(p[0][2].first, p[0][2].second, 13.2, 19.2);
    std::vector<WorldText> t = Texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_POINT(t[0].x, t[0].y, 14.8, 20);
    EXPECT_EQ(Settings(), (std::vector<std::string>{" 30", " 4 4", " 38 0   0", " 20  55", " 13 0.500000", " 8 6",
                                                     " 31"}));

    // The length in world units follows the direction: x scale along x, y
    // scale along y (within 0.0001 rad), else the larger scale.
    struct Case {
        double a, m;
    } cases[] = {{PI, 4}, {0.7, 4}, {HALF_PI + 0.00004, 8}, {THREE_HALF_PI, 8}, {HALF_PI + 0.0002, 4}};
    for (const Case &c : cases) {
        out.clear();
        Plot_Labelled_Arrow(10, 20, 2, c.a, "N");
        auto q = Polygons();
        ASSERT_EQ(q.size(), 1u);
        EXPECT_NEAR(hypot(q[0][0].first - 10, q[0][0].second - 20), c.m, 1e-4) << c.a;
    }

    // Without the fill flag no head is drawn.
    out.clear();
    Set_Plot_Fill_Flag(0);
    Plot_Labelled_Arrow(10, 20, 2, 0, "N");
    EXPECT_TRUE(Polygons().empty());
    EXPECT_EQ(Lines().size(), 2u);
    Set_Plot_Fill_Flag(1);
}

TEST_F(ArrowTest, HeadKinds)
{
    Begin(-20, -20, 20, 20, 1, 1);
    struct Case {
        int kind, fill_flag;
        size_t lines, polygons;
        const char *fill;
    } cases[] = {
        {ARROW_OPEN, 1, 3, 0, nullptr},
        {ARROW_OUTLINED, 1, 4, 0, nullptr},
        {ARROW_FILLED, 1, 1, 1, " 20  55"},
        {ARROW_FILLED, 0, 1, 0, " 20  0"},
        {3, 1, 0, 0, nullptr},
        {-1, 1, 0, 0, nullptr},
    };
    for (const Case &c : cases) {
        out.clear();
        Set_Plot_Fill_Flag(c.fill_flag);
        Plot_Arrow(1, 2, HALF_PI, 10, 2, 1, c.kind);
        EXPECT_EQ(Lines().size(), c.lines) << c.kind;
        EXPECT_EQ(Polygons().size(), c.polygons) << c.kind;
        std::vector<std::string> s = Settings();
        ASSERT_GE(s.size(), 2u);
        EXPECT_EQ(s.front(), " 30");
        EXPECT_EQ(s.back(), " 31");
        EXPECT_EQ(s.size() == 3 ? s[1] : std::string(), c.fill ? c.fill : "") << c.kind;
    }
    Set_Plot_Fill_Flag(1);

    // Pointing up with the tip at (1, 2): tail 10 below, corners 2 below and 0.5 aside.
    out.clear();
    Plot_Arrow(1, 2, HALF_PI, 10, 2, 1, ARROW_OPEN);
    std::vector<WorldLine> l = Lines();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_LINE(l[0], 1, 2, 1, -8);
    EXPECT_LINE(l[1], 1, 2, 1.5, 0);
    EXPECT_LINE(l[2], 1, 2, 0.5, 0);

    // Between two points: the tip on the first, the tail on the second.
    out.clear();
    Plot_Arrow_Between_Points(0, 0, 10, 0, 2, 1, ARROW_OPEN);
    l = Lines();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_LINE(l[0], 0, 0, 10, 0);
    EXPECT_LINE(l[1], 0, 0, 2, 0.5);
}

TEST_F(ArrowTest, TextLiesBeyondTheTail)
{
    Begin(-20, -20, 20, 20, 1, 1);
    struct Case {
        double angle;
        int align; // record code of (v, h)
        double tx, ty;
    } cases[] = {
        {0, 212, -11, 0},            // (4, 1): right-aligned, left of the tail
        {HALF_PI, 226, 0, -11},     // (2, 4): below
        {PI, 209, 11, 0},        // (4, 3)
        {-HALF_PI, 202, 0, 11},     // drawn as 3 pi/2: (0, 4), above the tail
        {7 * PI / 4 + 0.01, 212, -11 * cos(0.01 - PI / 4), -11 * sin(0.01 - PI / 4)},
    };
    for (const Case &c : cases) {
        out.clear();
        Plot_Arrow_With_Text(0, 0, c.angle, 10, 2, 1, ARROW_FILLED, 0.3, "50% N");
        std::vector<WorldText> t = Texts();
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].code, 10);
        EXPECT_EQ(t[0].align, c.align) << c.angle;
        EXPECT_POINT(t[0].x, t[0].y, c.tx, c.ty);
        EXPECT_EQ(t[0].text, "50% N"); // never taken as a format
    }
    // A hopeless angle draws nothing (and does not hang).
    out.clear();
    Plot_Arrow_With_Text(0, 0, -INFINITY, 10, 2, 1, ARROW_FILLED, 0.3, "x");
    EXPECT_EQ(out.text(), "");
}

TEST_F(ArrowTest, ArcArrowStandsOnTheEndOfTheArc)
{
    Begin(-20, -20, 20, 20, 1, 1);
    Plot_Arc_Arrow(0, 0, 10, 0, HALF_PI, 2, 1, ARROW_OPEN, 0.3, "M");
    std::vector<WorldLine> l = Lines();
    ASSERT_GE(l.size(), 4u);
    // The arc from (10, 0) to (0, 10), then the head: tip 2 beyond the end,
    // counter-clockwise along the tangent, the tail on the end.
    EXPECT_POINT(l[0].x1, l[0].y1, 10, 0);
    const WorldLine &shaft = l[l.size() - 3];
    EXPECT_POINT(l[l.size() - 4].x2, l[l.size() - 4].y2, 0, 10);
    EXPECT_LINE(shaft, -2, 10, 0, 10);
    std::vector<WorldText> t = Texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_POINT(t[0].x, t[0].y, 1, 10);
    EXPECT_EQ(t[0].align, 209); // angle pi: (4, 3)
    std::vector<std::string> s = Settings();
    EXPECT_EQ(std::count(s.begin(), s.end(), " 30"), std::count(s.begin(), s.end(), " 31"));
}

TEST_F(ArrowTest, ForceArrows)
{
    struct Case {
        bool vertical;
        double fx1, fy1, fx2, fy2; // frame
        double x, y, c;
        double tail_x, tail_y, c1x, c1y, c2x, c2y, text_x, text_y;
        int align;
    } cases[] = {
        {true, -10, -10, 10, 10, 5, 0, 2, 5, 2, 5.15, 0.3, 4.85, 0.3, 5, 2.45, 210},
        {true, -10, 10, 10, -10, 5, 0, 2, 5, -2, 4.85, -0.3, 5.15, -0.3, 5, -2.45, 210}, // y downwards
        {false, -10, -10, 10, 10, 0, 5, 2, 2, 5, 0.3, 5.15, 0.3, 4.85, 2.45, 5, 226},
        {false, 10, -10, -10, 10, 0, 5, 2, -2, 5, -0.3, 4.85, -0.3, 5.15, -2.45, 5, 226}, // x to the left
    };
    for (const Case &c : cases) {
        Begin(c.fx1, c.fy1, c.fx2, c.fy2, 1, 1);
        if (c.vertical)
            Plot_Vertical_Force_Arrow(c.x, c.y, c.c, "F = 12 kN");
        else
            Plot_Horizontal_Force_Arrow(c.x, c.y, c.c, "F = 12 kN");
        std::vector<WorldLine> l = Lines();
        ASSERT_EQ(l.size(), 1u);
        EXPECT_POINT(l[0].x2, l[0].y2, c.tail_x, c.tail_y);
        auto p = Polygons();
        ASSERT_EQ(p.size(), 1u);
        EXPECT_POINT(p[0][0].first, p[0][0].second, c.x, c.y);
        EXPECT_POINT(p[0][1].first, p[0][1].second, c.c1x, c.c1y);
        EXPECT_POINT(p[0][2].first, p[0][2].second, c.c2x, c.c2y);
        std::vector<WorldText> t = Texts();
        ASSERT_EQ(t.size(), 1u);
        EXPECT_POINT(t[0].x, t[0].y, c.text_x, c.text_y);
        EXPECT_EQ(t[0].align, c.align);
    }
    // The whole stream of one force arrow.
    Begin(-10, -10, 10, 10, 1, 1);
    Plot_Vertical_Force_Arrow(5, 0, 2, "F = 12 kN");
    EXPECT_GOLDEN("draw/force_arrow.txt", out.text());
    // Without the fill flag only the shaft from the head base.
    out.clear();
    Set_Plot_Fill_Flag(0);
    Plot_Horizontal_Force_Arrow(0, 5, 2, "H");
    EXPECT_TRUE(Polygons().empty());
    std::vector<WorldLine> l = Lines();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_LINE(l[0], 0.3, 5, 2, 5);
    Set_Plot_Fill_Flag(1);
}

} } // namespace ioliarrow_test
