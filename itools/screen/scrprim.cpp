// Screen drawing primitives.
#include "itools/screen/scrprim.h"

#include "host/consts.h"
#include "host/px/hostpx.h"
#include "itools/screen/scrpal.h"
#include "itools/ubro/ubrosort.h"

#include <cmath>
#include <cstring>
#include <vector>

// Draws filled shapes, labels, arrows and dimension lines in whole pixels through the host's px
// calls. Polygons, circles, rings, fillets and arcs compute their points first, then fill, then
// stroke, so the outline lies on top; a negative fill colour or width leaves that part out. These
// shapes put the former colour back through ColourKeeper, while the arrows draw in whatever colour
// is in force. The arrow routines add the cosine to x and subtract the sine from y, so y is taken
// to grow downwards. Fillets, arcs and dimension lines need a filled Screen_Palette.
enum { SCREEN_CIRCLE_MAX_POINTS = 64 };

// Keeps the colour in force for the length of a shape.
namespace {
struct ColourKeeper {
    int saved;
    ColourKeeper() : saved(pxQFgc()) {}
    // Runs on every way out of the shape, so no drawing routine has to restore the colour itself.
    ~ColourKeeper() { pxFgc(saved); }
    // A copy would set the colour back a second time, at the end of its own life.
    ColourKeeper(const ColourKeeper &) = delete;
    ColourKeeper &operator=(const ColourKeeper &) = delete;
};
} // namespace

static int text_length(const char *text) { return text ? (int)strlen(text) : 0; }

// Edges i-1 -> i of the points first..last (indices), with a width.
static void polyline(const int x[], const int y[], int first, int last, int width)
{
    for (int i = first + 1; i <= last; i++)
        pxTkLn(x[i - 1], y[i - 1], x[i], y[i], width);
}

void Draw_Filled_Polygon(int n, const int x[], const int y[], int fill_colour, int width, int line_colour)
{
    if (n < 1 || !x || !y)
        return;
    ColourKeeper keep;
    if (fill_colour >= 0) {
        pxFgc(fill_colour);
        pxFill(n, x, y);
    }
    if (width >= 0 && line_colour >= 0) {
        pxFgc(line_colour);
        polyline(x, y, 0, n - 1, width);
        // Closes the outline. With n = 1 the polyline draws nothing and this edge runs from the
        // point to itself.
        pxTkLn(x[n - 1], y[n - 1], x[0], y[0], width);
    }
}

// Corner k of the regular n-gon of radius r about (x, y), truncated.
static void ngon_point(int x, int y, double r, int k, int n, int *px, int *py)
{
    // With n = 4 and r = 10 about (100, 100), corner 0 is (110, 100) and corner 1 is (100, 110),
    // so the corners run towards growing y first.
    double a = k * TWO_PI / n;
    *px = (int)(x + r * cos(a));
    *py = (int)(y + r * sin(a));
}

void Draw_Screen_Circle(int x, int y, int r, int n, int fill_colour, int width, int line_colour)
{
    // The point arrays have a fixed size, so a larger n draws nothing at all instead of a coarser
    // circle.
    if (n < 1 || n > SCREEN_CIRCLE_MAX_POINTS)
        return;
    int px[SCREEN_CIRCLE_MAX_POINTS], py[SCREEN_CIRCLE_MAX_POINTS];
    for (int k = 0; k < n; k++)
        ngon_point(x, y, r, k, n, &px[k], &py[k]);
    ColourKeeper keep;
    if (fill_colour >= 0) {
        pxFgc(fill_colour);
        pxFill(n, px, py);
    }
    if (width >= 0 && line_colour >= 0) {
        pxFgc(line_colour);
        // The remainder leads the last edge back to corner 0: for n = 4 edge 4 runs from corner 3
        // to corner 0.
        for (int i = 1; i <= n; i++)
            pxTkLn(px[i - 1], py[i - 1], px[i % n], py[i % n], width);
    }
}

// Describes a ring as one closed path: round the outside, across to the inner circle, and round
// that in the opposite sense, so the hole stays out of the fill. Both arrays need room for 2n + 2
// values. For n = 4, points 0 to 3 are the outer corners, 4 repeats corner 0, 5 starts the inner
// circle and 6 to 9 run round it backwards.
int Calc_Ring_Points(double x, double y, double r, double r_inner, int n, double px[], double py[])
{
    if (n < 1)
        return 0;
    double step = TWO_PI / n;
    for (int k = 0; k < n; k++) {
        px[k] = x + r * cos(k * step);
        py[k] = y + r * sin(k * step);
    }
    px[0] = x + r;
    py[0] = y;
    // A hole needs an inner radius of the same sign as r and smaller in size; with 0, or one as
    // large as r, the plain n-gon is the result.
    bool hole = (r_inner > 0.0 && r_inner < r) || (r_inner < 0.0 && r_inner > r);
    if (!hole)
        return n;
    px[n] = x + r;
    py[n] = y;
    px[n + 1] = x + r_inner;
    py[n + 1] = y;
    for (int k = 0; k < n; k++) {
        px[2 * n + 1 - k] = x + r_inner * cos(k * step);
        py[2 * n + 1 - k] = y + r_inner * sin(k * step);
    }
    return 2 * n + 2;
}

void Draw_Screen_Ring(int x, int y, int r, int r_inner, int n, int fill_colour, int width, int line_colour)
{
    if (n < 1 || n > SCREEN_CIRCLE_MAX_POINTS)
        return;
    double dx[2 * SCREEN_CIRCLE_MAX_POINTS + 2], dy[2 * SCREEN_CIRCLE_MAX_POINTS + 2];
    int count = Calc_Ring_Points(x, y, r, r_inner, n, dx, dy);
    int px[2 * SCREEN_CIRCLE_MAX_POINTS + 2], py[2 * SCREEN_CIRCLE_MAX_POINTS + 2];
    for (int i = 0; i < count; i++) {
        px[i] = (int)dx[i];
        py[i] = (int)dy[i];
    }
    ColourKeeper keep;
    if (fill_colour >= 0) {
        pxFgc(fill_colour);
        pxFill(count, px, py);
    }
    if (width >= 0 && line_colour >= 0) {
        pxFgc(line_colour);
        // The outer and inner circles are stroked separately, so the bridge between them, which
        // the fill path contains, shows no line.
        for (int i = 1; i <= n; i++)
            pxTkLn(px[i - 1], py[i - 1], px[i % n], py[i % n], width);
        // The inner points begin and end on the same corner, so the open polyline already closes
        // the circle.
        if (count > n)
            polyline(px, py, n + 1, 2 * n + 1, width);
    }
}

void Fill_Screen_Rectangle(int x1, int y1, int x2, int y2, int colour)
{
    if (colour < 0)
        return;
    ColourKeeper keep;
    // The corners go round the rectangle, so swapped coordinates change only the direction and not
    // the area.
    int x[4] = {x1, x1, x2, x2}, y[4] = {y1, y2, y2, y1};
    pxFgc(colour);
    pxFill(4, x, y);
}

void Draw_Screen_Text(int x, int y, const char *text, int align, int colour, int font_kind)
{
    if (!text)
        return;
    int len = text_length(text);
    ColourKeeper keep;
    if (colour >= 0)
        pxFgc(colour);
    // Alignment 1 moves x left by an estimated width: 10 characters give 65 pixels in this font,
    // 50 for kind 1 and 80 for kind 2. Other alignments leave x alone.
    int font = 4096;
    if (font_kind == 1) {
        font = 4098;
        if (align == 1)
            x -= 5 * len;
    } else if (font_kind == 2) {
        font = 4097;
        if (align == 1)
            x -= 8 * len;
    } else if (align == 1) {
        x = (int)(x - 6.5 * len);
    }
    Pop_RFont(font);
    pxBTxt(x, y, x, y, text, len, 17);
    Push_RFont();
}

void Draw_Axis_Arrow(int x, int y, int L, const char *text, double phi)
{
    // An angle that is not finite would give coordinates whose conversion to int is undefined.
    if (!std::isfinite(phi))
        return;
    double c = Snap_Unit_Value(cos(phi)), s = Snap_Unit_Value(sin(phi));
    int a = L / 9, h = L / 3;
    // The shaft ends at (x, y) and the head sits at the far end, against phi. With phi = 0, L = 90
    // and (200, 100), the shaft starts at (110, 100), the tip is (100, 100) and the base lies at x
    // = 130.
    int tx = (int)(x - L * c), ty = (int)(y + L * s);
    pxTkLn(tx, ty, x, y, 2);
    int px = (int)(tx - a * c), py = (int)(ty + a * s);
    double bx = px + h * c, by = py - h * s;
    pxTri(px, py, (int)(bx + a * s), (int)(by + a * c), (int)(bx - a * s), (int)(by - a * c));
    if (text)
        pxText(px - (int)(8 * c), py + (int)(8 * s), text, text_length(text));
}

// Reduces phi by pi until it is at most pi/2; answers the number of
// reductions modulo 2 (finite phi only).
static int reduce_to_right_half(double *phi)
{
    double k = 0.0;
    if (*phi > HALF_PI) {
        // Takes off all half turns at once, so a huge angle needs no long loop: phi = pi gives k =
        // 1 and leaves 0. Angles up to pi/2, negative ones included, stay unchanged.
        k = ceil((*phi - HALF_PI) / PI);
        *phi -= k * PI;
    }
    // Catches a rest that rounding has left just above pi/2.
    while (*phi > HALF_PI) {
        *phi -= PI;
        k += 1.0;
    }
    // A half turn swaps the two ends of a line, and two of them cancel, so only odd or even
    // matters.
    return fmod(k, 2.0) != 0.0;
}

// A filled head with its tip at (tx, ty) pointing along -(dx, dy): base
// centre 15 pixels back along (dx, dy), half-width 5.
static void head_at(double tx, double ty, double dx, double dy)
{
    // The lengths 15 and 5 hold only when (dx, dy) is a unit vector.
    double bx = tx + 15.0 * dx, by = ty + 15.0 * dy;
    pxTri((int)tx, (int)ty, (int)(bx - 5.0 * dy), (int)(by + 5.0 * dx), (int)(bx + 5.0 * dy),
          (int)(by - 5.0 * dx));
}

void Draw_Force_Arrow(int x, int y, int L, int flag, const char *text, double phi)
{
    if (!std::isfinite(phi))
        return;
    // An odd number of half turns swaps the shaft's ends, so the flag turns too and the head stays
    // where the caller's angle put it.
    if (reduce_to_right_half(&phi))
        flag = !flag;
    double c = Snap_Unit_Value(cos(phi)), s = Snap_Unit_Value(sin(phi));
    int h = L / 2;
    int e1x = (int)(x - h * c), e1y = (int)(y + h * s);
    int e2x = (int)(x + h * c), e2y = (int)(y - h * s);
    pxTkLn(e1x, e1y, e2x, e2y, 2);
    // The outward direction of the shaft at the head's end.
    double dx = flag ? -c : c, dy = flag ? s : -s;
    // The tip lies 5 pixels beyond the shaft: with L = 60 and phi = 0 at x = 100 the shaft ends at
    // 130, the tip is at 135 and the head's base at 120, over the line.
    double tx = (flag ? e1x : e2x) + 5.0 * dx, ty = (flag ? e1y : e2y) + 5.0 * dy;
    head_at((int)tx, (int)ty, -dx, -dy);
    if (text) {
        int len = text_length(text);
        int lx = flag ? (int)tx - 8 * len : (int)tx + 2;
        pxText(lx, (int)ty + (int)(8 * s), text, len);
    }
}

void Draw_Moment_Arrow(int x, int y, int size, int flag, const char *text, double phi)
{
    if (!std::isfinite(phi))
        return;
    double c = Snap_Unit_Value(cos(phi)), s = Snap_Unit_Value(sin(phi));
    int h = size / 2;
    // Both ends of the arc lie at half the size from the centre, on the line at right angles to
    // phi.
    int p1x = (int)(x - s * h), p1y = (int)(y - c * h);
    int p2x = (int)(x + s * h), p2y = (int)(y + c * h);
    // Scales the half axes so that the ellipse fits the ends at any angle. With h = 50, phi = 0
    // gives 40 by 50 and a quarter turn gives 50 by 40. The divisor is at least 0.04, as the sine
    // times the cosine is never below -0.5.
    double k = h * sqrt(1.64 / (1.64 + 3.2 * s * c));
    int a = (int)((s + 0.8 * c) * k), b = (int)((c + 0.8 * s) * k);
    pxArc(a, b, x, y, p1x, p1y, p2x, p2y, 1);
    // Two more arcs, one pixel wider and one pixel lower, thicken the line.
    pxArc(a + 1, b, x, y, p1x, p1y, p2x, p2y, 1);
    pxArc(a, b - 1, x, y, p1x, p1y, p2x, p2y, 1);
    // The constant is 10 degrees in radians; it leans the head's base towards the arc's other end,
    // hence the opposite signs.
    double psi = flag ? phi + 0.17453292519943295 : phi - 0.17453292519943295;
    double cp = Snap_Unit_Value(cos(psi)), sp = Snap_Unit_Value(sin(psi));
    int ex = flag ? p2x : p1x, ey = flag ? p2y : p1y;
    int tx = (int)(ex - 5.0 * cp), ty = (int)(ey + 5.0 * sp);
    head_at(tx, ty, cp, -sp);
    if (text)
        pxBTxt(flag ? tx + 3 : tx, ty, flag ? tx + 3 : tx, ty, text, text_length(text), 18);
}

void Draw_Screen_Arrow_Head(int x, int y, double phi)
{
    if (!std::isfinite(phi))
        return;
    // After an odd number of half turns the negative length puts the base back on the side the
    // original angle named.
    double l = reduce_to_right_half(&phi) ? -15.0 : 15.0;
    double c = Snap_Unit_Value(cos(phi)), s = Snap_Unit_Value(sin(phi));
    double bx = x + l * c, by = y - l * s;
    pxTri(x, y, (int)(bx + 5.0 * s), (int)(by + 5.0 * c), (int)(bx - 5.0 * s), (int)(by - 5.0 * c));
}

void Draw_Fillet_Corner(int x, int y, int r, int quadrant, int fill_colour, int width)
{
    static const int sign_x[4] = {1, -1, -1, 1}, sign_y[4] = {-1, -1, 1, 1};
    if (quadrant < 0 || quadrant > 3)
        return;
    int sx = sign_x[quadrant], sy = sign_y[quadrant];
    double cx = x + sx * r, cy = y + sy * r;
    int px[10], py[10];
    px[0] = x;
    py[0] = y;
    // Nine points in steps of 11.25 degrees span the quarter circle, touching both legs. For
    // corner (100, 100), r = 20 and quadrant 0 the centre is (120, 80) and the arc runs from (120,
    // 100) to (100, 80).
    for (int j = 1; j <= 9; j++) {
        double t = (j - 1) * 11.25 * DEG_TO_RAD;
        px[j] = (int)(cx - sx * r * sin(t));
        py[j] = (int)(cy - sy * r * cos(t));
    }
    ColourKeeper keep;
    if (fill_colour >= 0) {
        pxFgc(fill_colour);
        pxFill(10, px, py);
    }
    if (width >= 0) {
        // The legs are drawn before black is set, so they take the fill colour, or the colour in
        // force when nothing was filled; only the arc is black.
        pxTkLn(px[0], py[0], px[1], py[1], width);
        pxTkLn(px[0], py[0], px[9], py[9], width);
        pxFgc(Screen_Palette.black);
        polyline(px, py, 1, 9, width);
    }
}

void Draw_Dimension_Line(int x1, int y1, int x2, int y2, const char *text, int mode)
{
    static const unsigned char disc[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    ColourKeeper keep;
    const int black = Screen_Palette.black, white = Screen_Palette.white;
    pxFgc(black);
    pxSFnt(4096);
    pxTkLn(x1, y1, x2, y2, 1);
    const int ex[2] = {x1, x2}, ey[2] = {y1, y2};
    for (int i = 0; i < 2; i++) {
        // The white mask goes down before the circle, which would otherwise be painted over; a
        // negative white leaves it out.
        if (white >= 0) {
            pxFgc(white);
            pxMask(ex[i] - 2, ey[i] - 2, ex[i] + 2, ey[i] + 2, disc, 1);
        }
        pxFgc(black);
        pxCrcl(ex[i], ey[i], 2);
    }
    if (!text)
        return;
    int len = text_length(text);
    // Mode 0 centres the text at about 3 pixels per half character: from x = 100 to 200, 10
    // characters start at 120. A mode other than 0, 1 or 2 prints no text.
    if (mode == 0)
        pxText((x1 + x2) / 2 - 3 * len, y1 - 2, text, len);
    else if (mode == 1)
        pxText(x1 + 4, (y1 + y2) / 2 + 3, text, len);
    else if (mode == 2)
        pxText((x1 + x2) / 2 + 2, (y1 + y2) / 2 + 2, text, len);
}

void Draw_Arc_Polygon(int cx, int cy, int r, double start, double sweep, int fill_colour, int width)
{
    const double max_sweep = 64.0 * 360.0;
    if (!std::isfinite(start) || !std::isfinite(sweep) || sweep < 0.001)
        return;
    // Limits the steps to about 2050, and with them the memory for the points.
    if (sweep > max_sweep)
        sweep = max_sweep;
    // Moves a start that lies on a step just past it, so that rounding cannot drop it to the step
    // before.
    double a = start + 0.001;
    // Whole turns of the start change no point; they only keep k in range.
    if (fabs(a) > max_sweep)
        a = fmod(a, 360.0);
    // One step is 180/16 = 11.25 degrees. Start 0 and sweep 90 give k0 = 0 and k1 = 9, which are
    // nine points from 0 to 90 degrees.
    int k0 = (int)(a * 16.0 / 180.0);
    int k1 = (int)((a + sweep) * 16.0 / 180.0 + 1.0);
    int n = k1 - k0;
    if (n < 1)
        return;
    std::vector<int> px((size_t)n), py((size_t)n);
    for (int j = 0; j < n; j++) {
        double t = (k0 + j) * PI / 16.0;
        // Angle 0 lies to the left of the centre and 90 degrees at cy + r.
        px[(size_t)j] = cx - Round_To_Int(r * cos(t));
        py[(size_t)j] = cy + Round_To_Int(r * sin(t));
    }
    ColourKeeper keep;
    if (fill_colour >= 0) {
        pxFgc(fill_colour);
        pxFill(n, px.data(), py.data());
    }
    if (width >= 0) {
        pxFgc(Screen_Palette.black);
        // No edge joins the last point to the first; a sweep of 360 degrees closes by itself,
        // since its 33rd point repeats the first.
        polyline(px.data(), py.data(), 0, n - 1, width);
    }
}
