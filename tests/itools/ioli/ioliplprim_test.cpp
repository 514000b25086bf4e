// Drawing primitives: records in page cm, plot-file entities, bounding box.
#include "itools/ioli/ioliplprim.h"
#include "tests/itools/ioli/ioliplottest.h"
#include "host/consts.h"

#include <climits>
#include <cmath>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ioliplprim_test { namespace {

// Distance of a page point from a world centre (cx, cy) in world units.
static double Radius_Of(double px, double py, double cx, double cy, double xs, double ys)
{
    return hypot(px / xs - cx, py / ys - cy);
}

TEST_F(GrafTest, LineInPageUnitsAndPlotFile)
{
    Begin_With_Plot(0, 0, 100, 100, 0.1);
    Plot_Line(0, 0, 10, 5);
    EXPECT_EQ(out.text(), " 1  0.000000 0.000000 1.000000 0.500000\n");
    EXPECT_EQ(spf.text(), "-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n-point @2 10.000000 5.000000\n");
}

TEST_F(GrafTest, RectangleOutlines)
{
    Begin(0, 0, 10, 10, 1, 1);
    Plot_Rectangle(1, 2, 3, 4);
    Plot_Centred_Rectangle(2, 3, 2, 2);
    std::vector<std::string> r = Records();
    ASSERT_EQ(r.size(), 8u);
    const char *expected[4] = {" 1  1.000000 2.000000 1.000000 4.000000", " 1  1.000000 4.000000 3.000000 4.000000",
                               " 1  3.000000 4.000000 3.000000 2.000000", " 1  3.000000 2.000000 1.000000 2.000000"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r[i], expected[i]);
        EXPECT_EQ(r[i + 4], expected[i]);
    }
}

TEST_F(GrafTest, FilledRectangleFollowsTheAxes)
{
    struct Case {
        double x1, y1, x2, y2;
        const char *record;
    } cases[] = {
        {0, 0, 20, 20, " 24  0.000000 10.000000 10.000000 0.000000"},  // right and up: ascending
        {20, 0, 0, 20, " 24  10.000000 10.000000 0.000000 0.000000"},  // x to the left
        {0, 20, 20, 0, " 24  0.000000 0.000000 10.000000 10.000000"},  // y downwards
        {20, 20, 0, 0, " 24  10.000000 0.000000 0.000000 10.000000"},  // both reversed
    };
    for (const Case &c : cases) {
        Begin(c.x1, c.y1, c.x2, c.y2, 1, 1);
        Plot_Filled_Rectangle(10, 10, 0, 0);
        EXPECT_EQ(out.text(), std::string(c.record) + "\n") << c.record;
    }
    // The plot-file area: four segments, the last with four decimals.
    Begin_With_Plot(0, 0, 20, 20, 1);
    Plot_Filled_Centred_Rectangle(5, 5, 10, 10);
    EXPECT_EQ(spf.text(), "-area / 0 0\n"
                          " 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )\n"
                          " 0 ( @2 ( @2 0.000000 10.000000 ) #3 0 0 0 0.0 )\n"
                          " 0 ( @3 ( @3 10.000000 10.000000 ) #4 0 0 0 0.0 )\n"
                          " 0 ( @4 ( @4 10.0000 0.0000 ) #1 0 0 0 0.0 )\n");
}

TEST_F(GrafTest, RectangleWithHole)
{
    Begin_With_Plot(0, 0, 20, 20, 1);
    Plot_Filled_Rectangle_With_Hole(0, 0, 10, 10, 7, 6, 2, 3);
    EXPECT_EQ(out.text(), " 24  0.000000 10.000000 10.000000 0.000000\n 20  0\n 24  2.000000 6.000000 7.000000 3.000000\n");
    EXPECT_EQ(spf.text(), "-area / 1 0\n"
                          " 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )\n"
                          " 0 ( @2 ( @2 0.000000 10.000000 ) #3 0 0 0 0.0 )\n"
                          " 0 ( @3 ( @3 10.000000 10.000000 ) #4 0 0 0 0.0 )\n"
                          " 0 ( @4 ( @4 10.0000 0.0000 ) #1 0 0 0 0.0 )\n"
                          " 4 0 ( @5 ( @5 2.000000 3.000000 ) #6 0 0 0 0.0 )\n"
                          " 0 ( @6 ( @6 2.000000 6.000000 ) #7 0 0 0 0.0 )\n"
                          " 0 ( @7 ( @7 7.000000 6.000000 ) #8 0 0 0 0.0 )\n"
                          " 0 ( @8 ( @8 7.000000 3.000000 ) #5 0 0 0 0.0 )\n");
    // A hole touching the border is not drawn; neither is one in a block with
    // a reversed axis, whose ordered corners descend.
    for (int reversed = 0; reversed < 2; ++reversed) {
        Begin(0, reversed ? 20 : 0, 20, reversed ? 0 : 20, 1, 1);
        Open_Plot(0, 0, 20, 20, 1);
        Plot_Filled_Rectangle_With_Hole(0, 0, 10, 10, reversed ? 2 : 0, 2, 5, 5);
        EXPECT_EQ(Records_With(24).size(), 1u);
        EXPECT_EQ(spf.text().substr(0, 12), "-area / 0 0\n");
    }
}

TEST_F(GrafTest, PolylineCounts)
{
    double x[3] = {0, 1, 2}, y[3] = {0, 1, 0};
    struct Case {
        int n;
        size_t lines;
    } cases[] = {{3, 3}, {2, 2}, {-3, 2}, {-2, 1}, {-1, 0}, {0, 0}, {1, 0}, {INT_MIN, 0}};
    for (const Case &c : cases) {
        Begin(0, 0, 10, 10, 1, 1);
        Plot_Polyline(c.n, x, y);
        EXPECT_EQ(Records().size(), c.lines) << c.n;
    }
    // missing arrays draw nothing
    Begin(0, 0, 10, 10, 1, 1);
    Plot_Polyline(3, nullptr, y);
    Plot_Filled_Polygon(3, x, nullptr);
    Plot_Polygon_With_Holes(3, nullptr, y, 0, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr);
    EXPECT_EQ(out.text(), "");
    // n = 2: the segment forwards, then closed from the first to the last point
    Begin(0, 0, 10, 10, 1, 1);
    Plot_Polyline(2, x, y);
    EXPECT_EQ(out.text(), " 1  0.000000 0.000000 1.000000 1.000000\n 1  0.000000 0.000000 1.000000 1.000000\n");
}

TEST_F(GrafTest, FilledPolygonTurnsAndGivesThePointsBack)
{
    Begin(-10, -10, 10, 10, 1, 1, PI / 2);
    double x[3] = {1, 4, 1}, y[3] = {1, 1, 3};
    Plot_Filled_Polygon(3, x, y);
    // a quarter turn clockwise: (x, y) -> (y, -x)
    EXPECT_EQ(out.text(), " 18 3 1.000000 -1.000000 1.000000 -4.000000 3.000000 -1.000000 \n");
    EXPECT_NEAR(x[1], 4, 1e-12);
    EXPECT_NEAR(y[2], 3, 1e-12);
    double x0, y0, x1, y1;
    Get_Plot_Bounding_Box(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 1);
    EXPECT_EQ(y0, 1);
    EXPECT_EQ(x1, 4);
    EXPECT_EQ(y1, 3);

    // Conditional fill: nothing with the fill flag off, the plain one anyway.
    Begin(0, 0, 10, 10, 1, 1);
    Set_Plot_Fill_Flag(0);
    Fill_Plot_Polygon(3, x, y);
    EXPECT_EQ(out.text(), "");
    Plot_Filled_Polygon(3, x, y);
    Plot_Filled_Polygon(0, x, y);
    EXPECT_EQ(Records().size(), 1u);
}

TEST_F(GrafTest, ThickLineIsARectangleAlongTheLine)
{
    Begin(-20, -20, 20, 20, 1, 1);
    Plot_Thick_Line(0, 0, 0, 10, 2, 1); // upwards: the left side is at x -1
    std::vector<std::string> r = Records();
    ASSERT_EQ(r.size(), 5u);
    std::vector<double> p = Numbers_Of(r[0]);
    ASSERT_EQ(p.size(), 9u);
    const double expected[8] = {1, 0, 1, 10, -1, 10, -1, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(p[i + 1], expected[i], 1e-9) << i;
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(Code_Of(r[i]), 1);
    // without the fill flag and the outline: nothing
    Begin(-20, -20, 20, 20, 1, 1);
    Set_Plot_Fill_Flag(0);
    Plot_Thick_Line(0, 0, 0, 10, 2, 0);
    EXPECT_EQ(out.text(), "");
}

TEST_F(GrafTest, ArcWalksTheFixedGrid)
{
    struct Case {
        double start, sweep;
        double first, last; // angles of the first and the last vertex (radians)
        size_t lines;
    } cases[] = {
        {0, 90, 0, PI / 2, 17},           // 16 grid steps of pi/32 and the end
        {-90, 90, 3 * PI / 2, 2 * PI, 17},
        {10, 20, 10 * PI / 180, 30 * PI / 180, 5}, // grid points 2..5 of pi/32 between
        {0, 360, 0, 2 * PI, 33},          // steps of pi/16 beyond half a turn
        {-90, 360, 3 * PI / 2, 7 * PI / 2, 33}, // a full turn from a negative start stays full
    };
    for (const Case &c : cases) {
        Begin(-10, -10, 10, 10, 1, 1);
        Plot_Arc(0, 0, 10, c.start, c.sweep);
        std::vector<std::string> r = Records();
        ASSERT_EQ(r.size(), c.lines) << c.start << " " << c.sweep;
        std::vector<double> a = Numbers_Of(r.front()), b = Numbers_Of(r.back());
        EXPECT_NEAR(a[0], 5 * cos(c.first), 1e-6);
        EXPECT_NEAR(a[1], 5 * sin(c.first), 1e-6);
        EXPECT_NEAR(b[2], 5 * cos(c.last), 1e-6);
        EXPECT_NEAR(b[3], 5 * sin(c.last), 1e-6);
        for (size_t i = 0; i < r.size(); ++i) {
            std::vector<double> p = Numbers_Of(r[i]);
            EXPECT_NEAR(Radius_Of(p[2], p[3], 0, 0, 1, 1), 5, 1e-5);
            if (i > 0) { // joined end to start
                std::vector<double> q = Numbers_Of(r[i - 1]);
                EXPECT_EQ(p[0], q[2]);
                EXPECT_EQ(p[1], q[3]);
            }
        }
    }
    // group marks only with a plot file
    Begin_With_Plot(-10, -10, 10, 10, 1);
    Plot_Arc(0, 0, 10, 0, 90);
    std::vector<std::string> p = Lines_Of(spf.text());
    EXPECT_EQ(p.front(), "-opengroup");
    EXPECT_EQ(p.back(), "-closegroup");
    EXPECT_EQ(p.size(), 2 + 2 * 17u);
}

TEST_F(GrafTest, RoundShapesStayRoundOnThePage)
{
    Begin(0, 0, 100, 100, 0.1, 0.2);
    Open_Plot(0, 0, 100, 100, 0.1);
    Plot_Round_Arc(50, 50, 20, 0, 90);
    for (const std::string &line : Records()) {
        std::vector<double> p = Numbers_Of(line);
        // page offsets from the centre (5, 10) have the radius 1 cm
        EXPECT_NEAR(hypot(p[0] - 5, p[1] - 10), 1.0, 1e-6);
    }
    EXPECT_EQ(spf.text(), "-opengroup\n-closegroup\n");
    out.clear();
    Plot_Filled_Round_Circle(50, 50, 20);
    Plot_Filled_Circle(50, 50, 20);
    std::vector<std::string> r = Records();
    ASSERT_EQ(r.size(), 2u);
    std::vector<double> round = Numbers_Of(r[0]), plain = Numbers_Of(r[1]);
    ASSERT_EQ(round.size(), 65u);
    EXPECT_EQ(round[0], 32);
    EXPECT_NEAR(round[16 + 2], 10 + 1.0, 1e-6); // top point: 1 cm above the centre
    EXPECT_NEAR(plain[16 + 2], 10 + 2.0, 1e-6); // the plain circle is 2 cm high
}

TEST_F(GrafTest, CircleRingAndSectorRecords)
{
    Begin_With_Plot(-10, -10, 10, 10, 1);
    Plot_Filled_Circle(1, 2, 4);
    std::vector<double> c = Numbers_Of(Records()[0]);
    ASSERT_EQ(c.size(), 65u);
    for (int k = 0; k < 32; ++k)
        EXPECT_NEAR(Radius_Of(c[1 + 2 * k], c[2 + 2 * k], 1, 2, 1, 1), 2, 1e-6);
    EXPECT_EQ(spf.text(), "-opengroup\n-area / 0 0\n"
                          " 2 0 ( @1 ( @1 1.000000 4.000000 ) #2 0 0 0 2.000000 )\n"
                          " 0 ( @2 ( @2 1.000000 0.000000 ) #1 0 0 0 2.000000 )\n"
                          "-closegroup\n");

    out.clear();
    spf.clear();
    Plot_Filled_Ring(0, 0, 4, 2);
    std::vector<double> ring = Numbers_Of(Records()[0]);
    ASSERT_EQ(ring.size(), 133u);
    EXPECT_EQ(ring[0], 66);
    EXPECT_NEAR(ring[1], ring[65], 1e-12);  // the outer circle closes
    EXPECT_NEAR(ring[67], 1.0, 1e-12);      // the inner one starts at radius 1
    EXPECT_EQ(spf.text(), "-opengroup\n-area / 1 0\n"
                          " 2 0 ( @3 ( @3 0.000000 2.000000 ) #4 0 0 0 2.000000 )\n"
                          " 0 ( @4 ( @4 0.000000 -2.000000 ) #3 0 0 0 2.000000 )\n"
                          " 2 0 ( @5 ( @5 0.000000 1.000000 ) #6 0 0 0 1.000000 )\n"
                          " 0 ( @6 ( @6 0.000000 -1.000000 ) #5 0 0 0 1.000000 )\n"
                          "-closegroup\n");

    out.clear();
    spf.clear();
    Reset_Plot_Bounding_Box();
    Plot_Filled_Sector(0, 0, 4, 0, 45);
    // centre, start, the grid points pi/16 .. pi/4, end
    EXPECT_EQ(out.text(), " 18 7 0.000000 0.000000 2.000000 0.000000 1.961571 0.390181 1.847759 0.765367 "
                          "1.662939 1.111140 1.414214 1.414214 1.414214 1.414214\n");
    EXPECT_EQ(spf.text(), "-opengroup\n-closegroup\n");
    double x0, x1;
    Get_Plot_Bounding_Box(&x0, nullptr, &x1, nullptr);
    EXPECT_EQ(x0, -4); // the box takes the diameter
    EXPECT_EQ(x1, 4);
}

TEST_F(GrafTest, PolygonWithHoles)
{
    Begin_With_Plot(-10, -10, 10, 10, 1);
    double x[4] = {0, 6, 6, 0}, y[4] = {0, 0, 6, 6};
    int sizes[2] = {3, 0};
    double hx[3] = {1, 2, 1}, hy[3] = {1, 1, 2};
    double cx[1] = {4}, cy[1] = {4}, areas[1] = {PI};
    Plot_Polygon_With_Holes(4, x, y, 2, sizes, hx, hy, 1, cx, cy, areas);
    std::vector<std::string> r = Records();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], " 18 4 0.000000 0.000000 6.000000 0.000000 6.000000 6.000000 0.000000 6.000000 ");
    EXPECT_EQ(r[1], " 20  0");
    EXPECT_EQ(r[2], " 18 3 1.000000 1.000000 2.000000 1.000000 1.000000 2.000000 ");
    std::vector<double> circle = Numbers_Of(r[3]);
    ASSERT_EQ(circle.size(), 65u);
    EXPECT_NEAR(Radius_Of(circle[9], circle[10], 4, 4, 1, 1), 1.0, 1e-6); // area pi: radius 1
    std::vector<std::string> p = Lines_Of(spf.text());
    ASSERT_EQ(p.size(), 1 + 4 + 3 + 2u);
    EXPECT_EQ(p[0], "-area / 2 0");
    EXPECT_EQ(p[1], " 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )");
    EXPECT_EQ(p[5], " 3 0 ( @5 ( @5 1.000000 1.000000 ) #6 0 0 0 0.0 )");
    EXPECT_EQ(p[7], " 0 ( @7 ( @7 1.000000 2.000000 ) #5 0 0 0 0.0 )");
    EXPECT_EQ(p[8], " 2 0 ( @8 ( @8 4.000000 5.000000 ) #9 0 0 0 1.000000 )");
}

TEST_F(GrafTest, OblongsAreWidthByHeight)
{
    struct Case {
        double w, h;
        size_t lines;
        double x0, y0, x1, y1;
    } cases[] = {
        {10, 4, 34, -5, -2, 5, 2},  // lying: w wide, h high
        {4, 10, 35, -2, -7, 2, 7},  // upright: the straight sides are h long
    };
    for (const Case &c : cases) {
        Begin(-20, -20, 20, 20, 1, 1);
        Reset_Plot_Bounding_Box();
        Plot_Oblong(0, 0, c.w, c.h);
        EXPECT_EQ(Records().size(), c.lines);
        double x0, y0, x1, y1;
        Get_Plot_Bounding_Box(&x0, &y0, &x1, &y1);
        EXPECT_NEAR(x0, c.x0, 1e-9);
        EXPECT_NEAR(y0, c.y0, 1e-9);
        EXPECT_NEAR(x1, c.x1, 1e-9);
        EXPECT_NEAR(y1, c.y1, 1e-9);

        out.clear();
        Open_Plot(-20, -20, 20, 20, 1);
        Plot_Filled_Oblong(0, 0, c.w, c.h);
        std::vector<double> p = Numbers_Of(out.text());
        ASSERT_EQ(p.size(), 69u);
        EXPECT_EQ(p[0], 34);
        EXPECT_EQ(spf.text(), "");
        // every point lies on the outline's box
        for (int i = 0; i < 34; ++i) {
            EXPECT_LE(fabs(p[1 + 2 * i]), c.w / 2 + 1e-9);
            EXPECT_LE(fabs(p[2 + 2 * i]), (c.w > c.h ? c.h : c.h + c.w) / 2 + 1e-9);
        }
        Oliplot_State.plot_file = nullptr;
    }
}

} } // namespace ioliplprim_test
