// Screen shapes: rotation, regular polygons, triangles, side views of bolt
// heads, nuts and ends, and a whole bolt from the side.
#include "stahl_ec3/sketch/scrshape.h"

#include "host/consts.h"
#include "host/px/hostpx.h"
#include "itools/screen/scrprim.h"
#include "stahl_ec3/numeric.h"

#include <cmath>

// The angle is compared as given and not reduced by full turns: 2 pi or -pi/2 falls through to cos
// and sin. The tolerance of 0.001 keeps an edge that should be level or upright from stepping by a
// pixel when its angle carries a small error.
void Snapped_Cos_Sin(double angle, double *c, double *s)
{
    if (fabs(angle) < 0.001) {
        *c = 1.0;
        *s = 0.0;
    } else if (fabs(angle - HALF_PI) < 0.001) {
        *c = 6.123233995736766e-17;
        *s = 1.0;
    } else if (fabs(angle - PI) < 0.001) {
        *c = -1.0;
        *s = 1.2246467991473532e-16;
    } else if (fabs(angle - THREE_HALF_PI) < 0.001) {
        *c = -1.8369701987210297e-16;
        *s = -1.0;
    } else {
        *c = cos(angle);
        *s = sin(angle);
    }
}

void Rotate_Screen_Points(int x[], int y[], int n, int cx, int cy, double angle)
{
    // Nothing is turned for an empty set or a null array.
    if (n < 1 || !x || !y)
        return;
    double c, s;
    Snapped_Cos_Sin(angle, &c, &s);
    for (int i = 0; i < n; i++) {
        // Both offsets are taken before x[i] is overwritten, because the new y needs the old x as
        // well.
        double dx = x[i] - cx, dy = y[i] - cy;
        // With y downward these signs turn counter-clockwise on the screen: a point 10 to the
        // right of the centre, turned by pi/2, has dx = 10, dy = 0 and lands at (cx, cy - 10),
        // straight above it.
        x[i] = Round_To_Int(dx * c + dy * s + cx);
        y[i] = Round_To_Int(-dx * s + dy * c + cy);
    }
}

void Rotate_Screen_Point(int *x, int *y, int cx, int cy, double angle) { Rotate_Screen_Points(x, y, 1, cx, cy, angle); }

void Rotate_Screen_Quad(int x[4], int y[4], int cx, int cy, double angle)
{
    Rotate_Screen_Points(x, y, 4, cx, cy, angle);
}

// A regular polygon of n corners, the first straight below the centre.
static void draw_regular(int x, int y, int r, int n, int fill, int width, int outline)
{
    if (r <= 0)
        return;
    // The arrays hold 16 corners, so n must not exceed 16; the callers pass 6 and 16.
    int px[16], py[16];
    double step = TWO_PI / n;
    for (int i = 0; i < n; i++) {
        // Sine for x and cosine for y put corner 0 at (x, y + r). For r = 10 and n = 6, corner 1
        // is at (x + 9, y + 5). Only the offset is rounded, so the shape is the same wherever its
        // centre lies.
        px[i] = x + Round_To_Int(r * sin(i * step));
        py[i] = y + Round_To_Int(r * cos(i * step));
    }
    Draw_Filled_Polygon(n, px, py, fill, width, outline);
}

void Draw_Screen_Hexagon(int x, int y, int r, int fill, int width, int outline)
{
    draw_regular(x, y, r, 6, fill, width, outline);
}

void Draw_Screen_16gon(int x, int y, int r, int fill, int width, int outline)
{
    draw_regular(x, y, r, 16, fill, width, outline);
}

void Draw_Screen_Right_Triangle(int x, int y, int a, int b, double angle, int corner, int fill, int outline)
{
    int px[3] = {x, x - a, corner ? x - a : x};
    int py[3] = {y, y + b, corner ? y : y + b};
    // The tip is the centre of the turn and stays put, so only the two points after it are passed.
    Rotate_Screen_Points(px + 1, py + 1, 2, x, y, angle);
    int saved = pxQFgc();
    pxFgc(fill);
    pxFill(3, px, py);
    pxFgc(outline);
    for (int i = 0; i < 3; i++)
        pxTkLn(px[i], py[i], px[(i + 1) % 3], py[(i + 1) % 3], 1);
    pxFgc(saved);
}

// The eight points of a hexagon head or nut seen from the side, pointing up
// from the base point.
static void hex_side_points(int x, int y, int h1, int s1, int s2, int w, int px[8], int py[8])
{
    // Half width and chamfer inset are whole-number divisions: w = 48 gives h = 24 and n = 4, so
    // the far edge runs from x - 20 to x + 20. With s2 = 0 the last two points fall on the base
    // line and the base is flat over its full width.
    int h = w / 2, n = w / 12;
    const int xs[8] = {x - h, x - h, x - h + n, x + h - n, x + h, x + h, x + h - n, x - h + n};
    const int ys[8] = {y - s2, y - s2 - h1, y - s2 - h1 - s1, y - s2 - h1 - s1, y - s2 - h1, y - s2, y, y};
    for (int i = 0; i < 8; i++) {
        px[i] = xs[i];
        py[i] = ys[i];
    }
}

// Directions 0 and 2: the outline turned to point right instead of up.
static void turn_right(int n, int px[], int py[], int x, int y, int direction)
{
    // A quarter turn clockwise in whole numbers, without rounding: a point 10 above the base point
    // goes 10 to its right, and one below it goes to the left, which is why a bolt end growing
    // down points left.
    if (direction != 0 && direction != 2)
        return;
    for (int i = 0; i < n; i++) {
        int ox = px[i], oy = py[i];
        px[i] = x + (y - oy);
        py[i] = y + (ox - x);
    }
}

// Outline colour of the side views: the fill colour for a negative width flag.
static int side_outline(int fill, int width_flag, int outline) { return width_flag < 0 ? fill : outline; }

void Draw_Screen_Hex_Side_View(int x, int y, int h1, int s1, int s2, int w, int direction, int fill, int width_flag,
                               int outline)
{
    int px[8], py[8];
    hex_side_points(x, y, h1, s1, s2, w, px, py);
    turn_right(8, px, py, x, y, direction);
    // The line width is fixed at 1; the width flag only selects the outline colour.
    Draw_Filled_Polygon(8, px, py, fill, 1, side_outline(fill, width_flag, outline));
}

void Draw_Screen_Hex_Side_View_Rotated(int x, int y, int h1, int s1, int s2, int w, double angle, int fill,
                                       int width_flag, int outline)
{
    int px[8], py[8];
    hex_side_points(x, y, h1, s1, s2, w, px, py);
    // The outline is built pointing up, which is already the direction pi/2. Adding 3 pi/2 makes
    // angle 0 point right.
    Rotate_Screen_Points(px, py, 8, x, y, angle + THREE_HALF_PI);
    Draw_Filled_Polygon(8, px, py, fill, 1, side_outline(fill, width_flag, outline));
}

// The six points of a bolt end from its base point, growing down for h >= 0.
static void bolt_end_points(int x, int y, int w, int h, int px[6], int py[6])
{
    // Multiplying before dividing keeps the chamfer from vanishing in whole numbers: w = 20 gives
    // 3. The right edge is taken from the left one, so an odd width is kept in full: w = 25 runs
    // from x - 12 to x + 13.
    int c = 3 * w / 20, xl = x - w / 2, xr = xl + w;
    // The chamfer is added beyond h in the direction of growth, so the end is |h| + c long.
    int yc = h >= 0 ? y + h + c : y + h - c;
    const int xs[6] = {xl, xl, xl + c, xr - c, xr, xr};
    const int ys[6] = {y, y + h, yc, yc, y + h, y};
    for (int i = 0; i < 6; i++) {
        px[i] = xs[i];
        py[i] = ys[i];
    }
}

void Draw_Screen_Bolt_End(int x, int y, int w, int h, int direction, int fill, int width_flag, int outline)
{
    int px[6], py[6];
    bolt_end_points(x, y, w, h, px, py);
    turn_right(6, px, py, x, y, direction);
    Draw_Filled_Polygon(6, px, py, fill, 1, side_outline(fill, width_flag, outline));
}

void Draw_Screen_Thick_Line(int x1, int y1, int x2, int y2, int colour, int width)
{
    if (colour < 0 || width < 0)
        return;
    int saved = pxQFgc();
    pxFgc(colour);
    pxTkLn(x1, y1, x2, y2, width);
    pxFgc(saved);
}

void Draw_Screen_Polygon(int n, const int x[], const int y[], int fill, int width, int outline)
{
    Draw_Filled_Polygon(n, x, y, fill, width, outline);
}

void Draw_Screen_Box(int x1, int y1, int x2, int y2, int fill, int width, int outline)
{
    Fill_Screen_Rectangle(x1, y1, x2, y2, fill);
    // Leaving here is harmless to the colour in force, which has not yet been changed by this
    // function.
    if (width < 0 || outline < 0)
        return;
    int saved = pxQFgc();
    pxFgc(outline);
    pxTkLn(x1, y1, x1, y2, width);
    pxTkLn(x1, y2, x2, y2, width);
    pxTkLn(x2, y2, x2, y1, width);
    pxTkLn(x2, y1, x1, y1, width);
    pxFgc(saved);
}

void Draw_Screen_Triangle(int x, int y, int r, double a, double da, int fill, int width, int outline)
{
    if (!std::isfinite(a) || !std::isfinite(da))
        return;
    double c1 = Snap_Unit_Value(cos(a)), s1 = Snap_Unit_Value(sin(a));
    double c2 = Snap_Unit_Value(cos(a + da)), s2 = Snap_Unit_Value(sin(a + da));
    int px[3] = {x, x + Round_To_Int(r * c1), x + Round_To_Int(r * c2)};
    // The offset is subtracted because y runs downward, so a growing angle goes counter-clockwise:
    // a = 0 and da = pi/2 give a leg to the right and one up.
    int py[3] = {y, y - Round_To_Int(r * s1), y - Round_To_Int(r * s2)};
    int saved = pxQFgc();
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(3, px, py);
    }
    if (width >= 0 && outline >= 0) {
        pxFgc(outline);
        pxTkLn(px[0], py[0], px[1], py[1], width);
        pxTkLn(px[0], py[0], px[2], py[2], width);
        pxTkLn(px[1], py[1], px[2], py[2], width);
    }
    pxFgc(saved);
}

void Draw_Screen_Corner_Triangle(int x, int y, int r, int direction, int fill, int width, int outline)
{
    if (direction < 0 || direction > 3)
        return;
    Draw_Screen_Triangle(x, y, r, direction * HALF_PI, HALF_PI, fill, width, outline);
}

// A rectangle between x from xa to xb and y from ya to yb, turned about
// (cx, cy): filled in the fill colour; its long edges (along x) or all four
// edges drawn with width 1 in the outline colour when that is not negative.
static void turned_rectangle(int xa, int xb, int ya, int yb, int cx, int cy, double angle, int fill, int outline,
                             bool all_edges)
{
    // The corners run round the rectangle, so edges 0 and 2 lie along x and edges 1 and 3 are the
    // ends; the test on i % 2 below relies on this order. The colour is left changed, and the
    // caller has to restore it.
    int px[4] = {xa, xb, xb, xa}, py[4] = {ya, ya, yb, yb};
    Rotate_Screen_Quad(px, py, cx, cy, angle);
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(4, px, py);
    }
    if (outline < 0)
        return;
    pxFgc(outline);
    for (int i = 0; i < 4; i++)
        if (all_edges || i % 2 == 0)
            pxTkLn(px[i], py[i], px[(i + 1) % 4], py[(i + 1) % 4], 1);
}

// The bolt is laid out along x with the head to the right, and its parts are then turned about (x,
// y). With L = 40, l = m = 4 and h = 10 the shank runs from x + 4 to x - 44, the nut starts at x -
// 44 and the bolt end at x - 54. Later parts are painted over earlier ones, so the order of
// drawing matters.
void Draw_Screen_Bolt_Side_View_Rotated(int x, int y, int L, int r, int e, int g, int h, int l, int m, int o,
                                        double angle, int fill, int width_flag, int outline)
{
    if (!std::isfinite(angle))
        return;
    int saved = pxQFgc();
    int p = side_outline(fill, width_flag, outline);
    // Shank, head-side washer.
    turned_rectangle(x + l, x - L - m, y - r, y + r, x, y, angle, fill, p, false);
    // The washers take the outline colour itself, not p, so they keep their outline under a
    // negative width flag.
    if (l > 0)
        turned_rectangle(x, x + l, y - o, y + o, x, y, angle, fill, outline, true);
    // Head.
    int hx = x + l, hy = y;
    // The base point is turned first; the head is then built upright at the turned point and
    // turned about that, not about (x, y).
    Rotate_Screen_Point(&hx, &hy, x, y, angle);
    Draw_Screen_Hex_Side_View_Rotated(hx, hy, 4 * g / 5, 2 * g / 5, 0, 2 * e, angle, fill, width_flag, outline);
    // Nut-side washer.
    if (m > 0)
        turned_rectangle(x - L, x - L - m, y - o, y + o, x, y, angle, fill, outline, true);
    // Bolt end beyond the nut.
    int bx = x - L - m - h, by = y;
    Rotate_Screen_Point(&bx, &by, x, y, angle);
    int px[6], py[6];
    bolt_end_points(bx, by, 2 * r, h / 2, px, py);
    // The end grows down from its base point, so this turn points it against the angle, away from
    // the head.
    Rotate_Screen_Points(px, py, 6, bx, by, angle + THREE_HALF_PI);
    Draw_Filled_Polygon(6, px, py, fill, 1, p);
    // Nut.
    int nx = x - L - m, ny = y;
    Rotate_Screen_Point(&nx, &ny, x, y, angle);
    // Adding pi points the nut away from the head, with its base on the washer or plate. For h =
    // 20 the bands are 14, 3 and 3, together the nut height.
    Draw_Screen_Hex_Side_View_Rotated(nx, ny, 7 * h / 10, 3 * h / 20, 3 * h / 20, 2 * e, angle + PI, fill,
                                      width_flag, outline);
    pxFgc(saved);
}
