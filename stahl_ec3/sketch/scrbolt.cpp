// Screen bolt views and small shapes.
#include "stahl_ec3/sketch/scrbolt.h"

#include "host/consts.h"
#include "host/px/hostpx.h"
#include "itools/screen/scrpal.h"
#include "itools/screen/scrprim.h"
#include "stahl_ec3/numeric.h"
#include "stahl_ec3/sketch/scrshape.h"

#include <cmath>
#include <utility>

// A rectangle between two corners filled in the fill colour, its four edges
// with width 1 in the outline colour when that is not negative.
static void washer(int x1, int y1, int x2, int y2, int fill, int outline)
{
    Fill_Screen_Rectangle(x1, y1, x2, y2, fill);
    if (outline < 0)
        return;
    // This colour stays set on return; Draw_Screen_Bolt_Side_View restores the caller's colour
    // once, at its end.
    pxFgc(outline);
    pxTkLn(x1, y1, x2, y1, 1);
    pxTkLn(x2, y1, x2, y2, 1);
    pxTkLn(x2, y2, x1, y2, 1);
    pxTkLn(x1, y2, x1, y1, 1);
}

void Draw_Screen_Bolt_Side_View(int x1, int y1, int x2, int y2, int e, int g, int h, int l, int m, int o, int t,
                                int direction, int fill, int width_flag, int outline)
{
    if (direction < 0 || direction > 3)
        return;
    int saved = pxQFgc();
    // With a negative flag the shank edges take the fill colour and merge with the body; if fill
    // is negative too, they are not drawn.
    int p = width_flag < 0 ? fill : outline;
    bool horizontal = direction == 0 || direction == 2;
    // Head-side point and its outward sign along the axis, nut-side the same.
    int hx = direction < 2 ? x1 : x2, hy = direction < 2 ? y1 : y2;
    int nx = direction < 2 ? x2 : x1, ny = direction < 2 ? y2 : y1;
    // Directions 0 to 3 point the head to larger x, smaller y, smaller x and larger y. The signs
    // therefore expect the first point at the right or upper plate face and the second at the left
    // or lower one.
    int head_out = (direction == 0 || direction == 3) ? 1 : -1;
    int nut_out = -head_out;
    // Axis coordinate (x for horizontal bolts, y for vertical ones) and the
    // cross coordinate of the axis.
    int head_face = horizontal ? hx : hy, nut_face = horizontal ? nx : ny;
    int axis = horizontal ? hy : hx;
    // A box between two axis values reaching r to both sides of the axis.
    auto box = [&](int a1, int a2, int r, int corners[4]) {
        // The corners follow the order of a1 and a2 and are not sorted, so the first may be the
        // larger.
        if (horizontal) {
            corners[0] = a1, corners[1] = axis - r, corners[2] = a2, corners[3] = axis + r;
        } else {
            corners[0] = axis - r, corners[1] = a1, corners[2] = axis + r, corners[3] = a2;
        }
    };

    // Shank between the outer faces of the two washers.
    int s[4];
    // Direction 0 with faces at 100 and 60, m = 3 and o = 4 gives a shank from 103 to 56.
    box(head_face + head_out * m, nut_face + nut_out * o, e, s);
    if (fill >= 0) {
        pxFgc(fill);
        pxRect(s[0], s[1], s[2], s[3]);
    }
    if (p >= 0) {
        pxFgc(p);
        // Only the long edges are drawn; the ends meet the head and the nut.
        if (horizontal) {
            pxTkLn(s[0], s[1], s[2], s[1], 1);
            pxTkLn(s[0], s[3], s[2], s[3], 1);
        } else {
            pxTkLn(s[0], s[1], s[0], s[3], 1);
            pxTkLn(s[2], s[1], s[2], s[3], 1);
        }
    }
    // m is an integer, so this means at least 1.
    if (m > 0.1) {
        int w[4];
        box(head_face, head_face + head_out * m, t, w);
        washer(w[0], w[1], w[2], w[3], fill, outline);
    }
    // Head: its base point lies m outward of the plate face (directions 0 and
    // 1) or a head height beyond that (2 and 3), chamfered at the outer end.
    int s1 = 2 * h / 5, s2 = 0;
    // The hexagon's base point is its end at smaller x or larger y. For directions 2 and 3 that is
    // the outer end of the head, so the chamfer changes places.
    if (direction >= 2)
        std::swap(s1, s2);
    // With m = 3 and h = 10, a face at 100 gives base 103 in direction 0, and a face at 60 gives
    // base 47 in direction 2.
    int head_base = direction < 2 ? head_face + head_out * m : head_face + head_out * (m + h);
    int bx = horizontal ? head_base : axis, by = horizontal ? axis : head_base;
    Draw_Screen_Hex_Side_View(bx, by, 4 * h / 5, s1, s2, 2 * g, direction, fill, width_flag, outline);
    if (o > 0.1) {
        int w[4];
        box(nut_face, nut_face + nut_out * o, t, w);
        washer(w[0], w[1], w[2], w[3], fill, outline);
    }
    // Bolt end beyond the nut, and the nut.
    int end_base = nut_face + nut_out * (o + l);
    int ex = horizontal ? end_base : axis, ey = horizontal ? axis : end_base;
    Draw_Screen_Bolt_End(ex, ey, 2 * e, direction < 2 ? l / 2 : -(l / 2), direction, fill, width_flag, outline);
    // The same base rule for the nut: its outer face for directions 0 and 1, its inner face for 2
    // and 3.
    int nut_base = direction < 2 ? end_base : nut_face + nut_out * o;
    int ux = horizontal ? nut_base : axis, uy = horizontal ? axis : nut_base;
    // The three lengths share out the nut height: l = 20 gives 14, 3 and 3. Integer division loses
    // a little at other heights, so l = 10 gives 7, 1 and 1.
    Draw_Screen_Hex_Side_View(ux, uy, 7 * l / 10, 3 * l / 20, 3 * l / 20, 2 * g, direction, fill, width_flag, outline);
    pxFgc(saved);
}

void Draw_Screen_Bolt_Top_View(int x, int y, int c, int d, int e, int colour, int hole_colour)
{
    const int black = Screen_Palette.black, dark_grey = Screen_Palette.dark_grey;
    // The washer comes first because the filled hexagon must cover its middle. With a hole colour
    // given, a positive c makes the washer edge dark grey and the hexagon edge black, otherwise
    // the reverse; a negative hole colour makes both dark grey.
    if (e > 0)
        Draw_Screen_16gon(x, y, e, colour, 1, (c > 0 || hole_colour < 0) ? dark_grey : black);
    if (d > 0)
        Draw_Screen_Hexagon(x, y, d, colour, 1, (c <= 0 || hole_colour < 0) ? dark_grey : black);
    if (c > 0) {
        // The line setting applies to the hole circle alone and is put back to 0 for later
        // drawing.
        pxSLn(4);
        Draw_Screen_16gon(x, y, c, -1, 1, hole_colour);
        pxSLn(0);
    }
}

void Draw_Screen_Bolt_Outline_Top_View(int x, int y, int c, int d, int e, int width, int colour)
{
    // Nothing is filled here, so no shape hides another.
    if (e >= 1)
        Draw_Screen_16gon(x, y, e, -1, width, colour);
    if (d > 0)
        Draw_Screen_Hexagon(x, y, d, -1, width, colour);
    if (c >= 1)
        Draw_Screen_16gon(x, y, c, -1, width, colour);
}

void Draw_Screen_Circle_Shape(int x, int y, int r, int fill, int width, int outline)
{
    if (r >= 1)
        Draw_Screen_16gon(x, y, r, fill, width, outline);
}

void Draw_Screen_Slotted_Hole(int x, int y, int r, int L, double angle, int fill, int width, int outline)
{
    // A NaN or infinite angle must stop here, since converting the rotated coordinates to integers
    // would have no defined result.
    if (r < 1 || L < r || !std::isfinite(angle))
        return;
    const double step = 22.5 * DEG_TO_RAD;
    // L is the distance between the centres of the two end arcs, so the slot is L + 2r long. An
    // odd L loses one pixel.
    int half = L / 2;
    int px[18], py[18];
    // The right-hand end from angle 0 to 180° in steps of 22.5°: L = 20 and r = 5 run from (10, 5)
    // through (15, 0) to (10, -5).
    for (int k = 0; k <= 8; k++) {
        px[k] = half + Round_To_Int(r * sin(k * step));
        py[k] = Round_To_Int(r * cos(k * step));
    }
    px[9] = -half + Round_To_Int(r * sin(PI));
    py[9] = Round_To_Int(r * cos(PI));
    for (int k = 9; k <= 15; k++) {
        px[k + 1] = -half + Round_To_Int(r * sin(k * step));
        py[k + 1] = Round_To_Int(r * cos(k * step));
    }
    px[17] = px[16];
    py[17] = py[16];
    if (fabs(angle) > 0.01) {
        // Turns about the slot's own centre, which is why x and y are added only afterwards. With
        // y growing downwards a positive angle turns anticlockwise: 90° takes (10, 0) to (0, -10).
        double a = angle * 0.017453292519943295, c = cos(a), s = sin(a);
        for (int k = 0; k < 18; k++) {
            double u = px[k], v = py[k];
            px[k] = (int)lround(u * c + v * s);
            py[k] = (int)lround(-u * s + v * c);
        }
    }
    for (int k = 0; k < 18; k++) {
        px[k] += x;
        py[k] += y;
    }
    Draw_Filled_Polygon(18, px, py, fill, width, outline);
}

void Draw_Screen_Rotated_Rectangle(int x, int y, int w, int h, double angle, int fill, int width, int outline)
{
    // Halves are cut to integers, so an odd width of 7 is drawn 6 wide.
    int px[4] = {x + w / 2, x + w / 2, x - w / 2, x - w / 2};
    int py[4] = {y + h / 2, y - h / 2, y - h / 2, y + h / 2};
    Rotate_Screen_Quad(px, py, x, y, angle);
    Draw_Filled_Polygon(4, px, py, fill, width, outline);
}

void Calc_Screen_Quarter_Arc_Points(int cx, int cy, int rx, int ry, int x[], int y[], int start, int n, int order)
{
    if (n <= 0 || !x || !y)
        return;
    double step = HALF_PI / (n + 1);
    for (int k = 0; k < n; k++) {
        double phi = (double)(start + k + 1) * step;
        // The offset is rounded before the centre is added, so the arc has the same shape wherever
        // it stands. Radius 10 with n = 3 and start = 0 gives offsets (4, -9), (7, -7) and (9,
        // -4).
        x[k] = cx + Round_To_Int(rx * sin(phi));
        y[k] = cy - Round_To_Int(ry * cos(phi));
    }
    // Reversed in place by swapping up to the middle; with an odd n the middle point stays.
    if (order < 0)
        for (int k = 0; k < n / 2; k++) {
            std::swap(x[k], x[n - 1 - k]);
            std::swap(y[k], y[n - 1 - k]);
        }
}
