// Level marks and support symbols: sizes in page cm, offsets that follow the
// axis directions, fills by the fill flag, turned supports.
#include "itools/ioli/iolilevel.h"
#include "itools/ioli/ioliplot.h"
#include "tests/itools/drawtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace iolilevel_test { namespace {

using LevelTest = DrawTest;

TEST_F(LevelTest, LevelMarkOnBothAxisDirections)
{
    struct Case {
        double fy1, fy2; // frame in y
        double up;       // +1 when y runs upwards
    } cases[] = {{-5, 5, 1}, {5, -5, -1}};
    for (const Case &c : cases) {
        Begin(-5, c.fy1, 5, c.fy2, 1, 1);
        Plot_Level_Mark(0, 0, 2, "+3.50", "OK Decke", 64, 1);
        std::vector<WorldLine> l = Lines();
        ASSERT_EQ(l.size(), 4u);
        // the closed triangle: apex, corner, corner, back to the apex
        EXPECT_LINE(l[0], 0, 0, 0.16, 0.22 * c.up);
        EXPECT_LINE(l[1], 0.16, 0.22 * c.up, -0.16, 0.22 * c.up);
        EXPECT_LINE(l[3], -0.17, 0, 2, 0); // level line
        auto p = Polygons();
        ASSERT_EQ(p.size(), 1u);
        EXPECT_POINT(p[0][2].first, p[0][2].second, -0.16, 0.22 * c.up);
        std::vector<WorldText> t = Texts();
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].code, 3);
        EXPECT_POINT(t[0].x, t[0].y, -0.14, 0.33 * c.up);
        EXPECT_EQ(t[0].text, "+3.50");
        EXPECT_POINT(t[1].x, t[1].y, 0.25, 0.1 * c.up);
        EXPECT_EQ(t[1].text, "OK Decke");
        // the texts stand upright also where the drawing is mirrored
        EXPECT_EQ(Records_With(14), (std::vector<std::string>{" 14 0.000000 0", " 14 0.000000 0"}));
        EXPECT_EQ(Settings(), (std::vector<std::string>{" 30", " 6 0.035000", " 20  64", " 13 0.240000",
                                                         " 13 0.200000", " 8 0", " 6 0.020000", " 16 0.050000",
                                                         " 31"}));
    }
    // A reversed x axis mirrors the offsets along x; the size factor scales all.
    Begin(5, -5, -5, 5, 1, 1);
    Plot_Level_Mark(0, 0, 2, "a", "b", 64, 2);
    std::vector<WorldLine> l = Lines();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_LINE(l[0], 0, 0, -0.32, 0.44);
    EXPECT_LINE(l[3], 0.34, 0, -4, 0);
}

TEST_F(LevelTest, LevelTriangles)
{
    Begin(-5, -5, 5, 5, 0.5, 0.5);
    // Filled with the fill flag off: pattern 0 and the outline only.
    Set_Plot_Fill_Flag(0);
    Plot_Level_Triangle(0, 0, "0.00", 1, 1);
    EXPECT_TRUE(Polygons().empty());
    EXPECT_EQ(Lines().size(), 3u);
    std::vector<std::string> s = Settings();
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(s[1], " 20  0");
    Set_Plot_Fill_Flag(1);

    out.clear();
    Plot_Level_Triangle_Barred(0, 0, "0.00", 1);
    auto p = Polygons();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_POINT(p[0][1].first, p[0][1].second, 0.32, 0.44); // 0.16 cm / 0.5
    std::vector<WorldLine> l = Lines();
    ASSERT_EQ(l.size(), 5u);
    EXPECT_LINE(l[3], -0.32, -0.16, 0.32, -0.16);
    EXPECT_LINE(l[4], -0.2, -0.32, 0.2, -0.32);
    std::vector<WorldText> t = Texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_POINT(t[0].x, t[0].y, -0.28, 0.66);
    s = Settings();
    EXPECT_EQ(s[2], " 20  64");
    EXPECT_EQ(std::count(s.begin(), s.end(), " 30"), 2);
    EXPECT_EQ(std::count(s.begin(), s.end(), " 31"), 2);
}

TEST_F(LevelTest, SupportsTurnClockwise)
{
    Begin(-5, -5, 5, 5, 1, 1);
    // Upright: apex at the point, corners 0.15 below and 0.08 aside, base 0.04 lower.
    Plot_Triangle_Support(0, 0, 0, 64, 0, 1, 1);
    std::vector<WorldLine> l = Lines();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_LINE(l[0], 0, 0, 0.08, -0.15);
    EXPECT_LINE(l[3], 0.08, -0.19, -0.08, -0.19);
    EXPECT_EQ(Polygons().size(), 1u);

    // A quarter turn clockwise: the triangle opens to -x.
    out.clear();
    Plot_Triangle_Support(0, 0, 90, 64, 0, 1, 1);
    l = Lines();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_LINE(l[0], 0, 0, -0.15, -0.08);
    EXPECT_LINE(l[3], -0.19, -0.08, -0.19, 0.08);

    // Hinge without base line: circle and arc about the point, pattern 0.
    out.clear();
    Plot_Triangle_Support(0, 0, 0, 64, 1, 0, 1);
    auto p = Polygons();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1].size(), 32u);
    EXPECT_NEAR(hypot(p[1][0].first, p[1][0].second), 0.0325, 1e-5);
    std::vector<std::string> s = Settings();
    EXPECT_EQ(s[1], " 20  64");
    EXPECT_EQ(s[2], " 6 0.015000");
    EXPECT_EQ(s[3], " 20  0");

    // Hatched support: the line, then six slanted strokes on the +v side.
    out.clear();
    Plot_Hatched_Support(0, 0, 0, 1);
    l = Lines();
    ASSERT_EQ(l.size(), 7u);
    EXPECT_LINE(l[0], 0.15, 0, -0.15, 0);
    EXPECT_LINE(l[1], -0.1, 0, -0.15, 0.1);
    EXPECT_LINE(l[6], 0.15, 0, 0.1, 0.1);
    EXPECT_EQ(Settings(), (std::vector<std::string>{" 30", " 6 0.015000", " 4 1", " 31"}));
    out.clear();
    Plot_Hatched_Support(1, 2, 180, 1);
    l = Lines();
    EXPECT_LINE(l[0], 0.85, 2, 1.15, 2);
    EXPECT_LINE(l[1], 1.1, 2, 1.15, 1.9);
}

} } // namespace iolilevel_test
