// Dialog kit: drawing aids in the caller's coordinates.
#include "host/consts.h"
#include "tests/itools/dlg/dlgtest.h"

#include <cmath>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dlgdraw_test { namespace {

namespace {

using DrawAidTest = DialogKitTest;

// The four values tell the rounding rules apart: 2.5 must become 3, where rounding half to even
// gives 2, and -1.5 must become -2, where adding a half and taking the floor gives -1. The values
// 1.4 and -2.6 go to the nearest integer, 1 and -3.
TEST_F(DrawAidTest, PointsAreRoundedHalfAwayFromZero)
{
    Add_Dialog_Line(1.4, 2.5, -1.5, -2.6);
    auto l = Items(REC_LINE);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0]->x1, 1);
    EXPECT_EQ(l[0]->y1, 3);
    EXPECT_EQ(l[0]->x2, -2);
    EXPECT_EQ(l[0]->y2, -3);
    EXPECT_EQ(l[0]->colour, Get_Dialog_Text_Colour());
}

TEST_F(DrawAidTest, TransformAndItsInverse)
{
    // The origin is taken off after scaling, so it counts in pixels: 2·5 - 10 = 0 and 2·5 - 20 =
    // -10.
    Set_Dialog_Transform(10, 20, 0, 2);
    double x = 5, y = 5;
    Transform_Dialog_Point(&x, &y);
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, -10);
    Transform_Dialog_Point_Back(&x, &y);
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_DOUBLE_EQ(y, 5);
    // A quarter turn: u = 2·3 - 10 = -4, v = 2·4 - 20 = -12; X = v, Y = -u.
    Set_Dialog_Transform(10, 20, PI / 2, 2);
    x = 3, y = 4;
    Transform_Dialog_Point(&x, &y);
    EXPECT_NEAR(x, -12, 1e-12);
    EXPECT_NEAR(y, 4, 1e-12);
    Transform_Dialog_Point_Back(&x, &y);
    EXPECT_NEAR(x, 3, 1e-12);
    EXPECT_NEAR(y, 4, 1e-12);
    // A distance takes the scale alone: the 3-4-5 triangle gives 2·5 = 10, whatever the origin and
    // the quarter turn still in force.
    EXPECT_NEAR(Calc_Dialog_Distance(0, 0, 3, 4), 10, 1e-12);
    // A transform without inverse is refused; the last one stays.
    Set_Dialog_Transform(0, 0, 0, 0);
    Set_Dialog_Transform(0, 0, NAN, 1);
    // Had either call been taken, the scale would now read 0 or 1.
    EXPECT_EQ(Get_Dialog_Scale(), 2);
}

TEST_F(DrawAidTest, DrawingSwitchStopsOnlyTheLineShapes)
{
    const double px[] = {0, 10, 10}, py[] = {0, 0, 10};
    Set_Dialog_Drawing(0);
    Add_Dialog_Line(0, 0, 1, 1);
    Add_Dialog_Rect_Outline(0, 0, 5, 5);
    Add_Dialog_Circle(0, 0, 5);
    Add_Dialog_Arc(0, 0, 5, 0, 1);
    Add_Dialog_Polygon_Outline(3, px, py);
    EXPECT_TRUE(Rec().items.empty());
    Add_Dialog_Filled_Rect(0, 0, 5, 5);
    Add_Dialog_Disc(0, 0, 5);
    Add_Dialog_Filled_Polygon(3, px, py);
    Add_Dialog_Dimension_Line(2, 0, 0, 10, 0, 5);
    // One rectangle is the filled one, the other 16 are the strips of the disc of radius 5.
    EXPECT_EQ(Items(REC_RECT).size(), 1u + 16u);
    EXPECT_EQ(Items(REC_BOX).size(), 1u);
    // The dimension line still draws its main line and two ticks, though it is made of lines and
    // the switch is off.
    EXPECT_EQ(Items(REC_LINE).size(), 3u);
}

TEST_F(DrawAidTest, ShapesAreMadeOfTheirPieces)
{
    const double px[] = {0, 10, 10}, py[] = {0, 0, 10};
    const struct {
        const char *what;
        // The lambdas capture nothing, so they convert to plain function pointers; the polygon's
        // points therefore come in as arguments.
        void (*draw)(const double *, const double *);
        RecKind kind;
        // A full circle has 72 lines, so 1.5 radians span 1.5 / 2π · 72 = 17.2 steps, of which 17
        // are drawn. An outline also joins its last point to the first, which leaves a single
        // point with one line.
        size_t count;
    } cases[] = {
        {"circle", [](const double *, const double *) { Add_Dialog_Circle(0, 0, 50); }, REC_LINE, 72},
        {"arc 0..1.5", [](const double *, const double *) { Add_Dialog_Arc(0, 0, 50, 0, 1.5); }, REC_LINE, 17},
        {"empty arc", [](const double *, const double *) { Add_Dialog_Arc(0, 0, 50, 1, 1); }, REC_LINE, 0},
        {"polygon", [](const double *x, const double *y) { Add_Dialog_Polygon_Outline(3, x, y); }, REC_LINE, 3},
        {"one point", [](const double *x, const double *y) { Add_Dialog_Polygon_Outline(1, x, y); }, REC_LINE, 1},
        {"rect", [](const double *, const double *) { Add_Dialog_Rect_Outline(0, 0, 4, 4); }, REC_LINE, 4},
        {"disc r 5", [](const double *, const double *) { Add_Dialog_Disc(0, 0, 5); }, REC_RECT, 16},
        {"disc r 50", [](const double *, const double *) { Add_Dialog_Disc(0, 0, 50); }, REC_RECT, 32},
        {"disc r 100", [](const double *, const double *) { Add_Dialog_Disc(0, 0, 100); }, REC_RECT, 64},
    };
    for (const auto &c : cases) {
        Rec().items.clear();
        c.draw(px, py);
        EXPECT_EQ(Items(c.kind).size(), c.count) << c.what;
        // The total must match as well, so that a shape leaving items of another kind fails.
        EXPECT_EQ(Rec().items.size(), c.count) << c.what;
    }
}

TEST_F(DrawAidTest, CircleClosesAndDiscCoversTheRadius)
{
    Add_Dialog_Circle(100, 100, 50);
    auto l = Items(REC_LINE);
    ASSERT_EQ(l.size(), 72u);
    EXPECT_EQ(l[0]->x1, 150);
    EXPECT_EQ(l[0]->y1, 100);
    EXPECT_EQ(l[71]->x2, 150); // the last line closes at point 0
    EXPECT_EQ(l[71]->y2, 100);
    EXPECT_EQ(l[71]->x1, l[70]->x2);
    Rec().items.clear();
    Add_Dialog_Disc(0, 0, 50);
    auto r = Items(REC_RECT);
    EXPECT_EQ(r[0]->x1, 50); // θ = 0: the full width, no height
    EXPECT_EQ(r[0]->x2, -50);
    EXPECT_EQ(r[0]->y1, 0);
    EXPECT_EQ(r[0]->colour, Get_Dialog_Fill_Colour());
}

TEST_F(DrawAidTest, DimensionLineRunsBeyondItsPointsWithTicks)
{
    // Horizontal, identity: the main line 5 pixels beyond each point, the
    // ticks from 5 above to size below.
    Add_Dialog_Dimension_Line(2, 0, 0, 100, 0, 10);
    auto l = Items(REC_LINE);
    ASSERT_EQ(l.size(), 3u);
    // Each row is x1, y1, x2, y2: the main line, then the tick at the first point and the one at
    // the second.
    const int expected[3][4] = {{-5, 0, 105, 0}, {0, -5, 0, 10}, {100, -5, 100, 10}};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(l[i]->x1, expected[i][0]) << i;
        EXPECT_EQ(l[i]->y1, expected[i][1]) << i;
        EXPECT_EQ(l[i]->x2, expected[i][2]) << i;
        EXPECT_EQ(l[i]->y2, expected[i][3]) << i;
    }
    // Vertical upwards (angle π/2) at scale 2: turned, the ticks point to -x.
    Rec().items.clear();
    Set_Dialog_Transform(0, 0, 0, 2);
    Add_Dialog_Dimension_Line(2, 0, 0, 0, 50, 20);
    // The list is a copy made before the clear, so it has to be fetched again.
    l = Items(REC_LINE);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0]->x1, 0);
    EXPECT_EQ(l[0]->y1, -5);
    // Only the points are scaled: 2·50 = 100, plus the overhang of 5 pixels. The tick's 5 and 20
    // below stay pixels too.
    EXPECT_EQ(l[0]->y2, 105);
    EXPECT_EQ(l[1]->x1, 5);
    EXPECT_EQ(l[1]->x2, -20);
    // Mode 0: the y values are pixels (here 20 and 20 → 10 units).
    Rec().items.clear();
    Add_Dialog_Dimension_Line(0, 0, 20, 30, 20, 10);
    l = Items(REC_LINE);
    // The scale of 2 still holds: y stays 20 instead of becoming 40, while x runs to 2·30 + 5 =
    // 65.
    EXPECT_EQ(l[0]->y1, 20);
    EXPECT_EQ(l[0]->x1, -5);
    EXPECT_EQ(l[0]->x2, 65);
}

TEST_F(DrawAidTest, FilledPolygonIsStoredInPixels)
{
    Set_Dialog_Transform(0, 0, 0, 2);
    const double px[] = {-1, 10, 10}, py[] = {0, 0, 10.3};
    Add_Dialog_Filled_Polygon(3, px, py);
    const int *x, *y;
    ASSERT_EQ(Get_Dialog_Stored_Polygon(&x, &y), 3);
    EXPECT_EQ(x[0], -2);
    EXPECT_EQ(x[1], 20);
    // Scaling comes before rounding: 2·10.3 = 20.6 gives 21, where rounding first would give 20.
    EXPECT_EQ(y[2], 21);
    auto b = Items(REC_BOX);
    ASSERT_EQ(b.size(), 1u);
    // The item does not hold the polygon's bounds, which run from -2 to 20 in x: x2 and y2 match
    // the first stored point, (-2, 0).
    EXPECT_EQ(b[0]->x1, 0);
    EXPECT_EQ(b[0]->x2, -2);
    EXPECT_EQ(b[0]->y2, 0);
}

} // namespace

} } // namespace dlgdraw_test
