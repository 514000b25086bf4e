// Screen drawing in world coordinates.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/screen/scrworld.h"

#include "host/consts.h"
#include "host/px/hostpx.h"
#include "itools/geo/geo2d.h"
#include "itools/ubro/ubrosort.h"
#include "vyrlib/vyrtext.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
// The defaults map world points to equal screen values, with a thin pen and line style 0. One
// record serves all functions here, so a changed transform or pen affects every later drawing.
struct WorldState {
    double x0 = 0.0, y0 = 0.0, angle = 0.0, scale_x = 1.0, scale_y = 1.0;
    int pen_width = 1;
    int line_style = 0;
};
} // namespace

static WorldState world;

// Goes with the step of 5 degrees written in both circle loops: 72 * 5 = 360. Change them
// together.
enum { WORLD_CIRCLE_POINTS = 72 };

static const unsigned short pattern_dots[16] = {0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0,
                                                0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0};
static const unsigned short pattern_tiles[16] = {0x0810, 0x0660, 0x9189, 0x6006, 0x0810, 0x0660, 0x9189, 0x6006,
                                                 0x0810, 0x0660, 0x9189, 0x6006, 0x0810, 0x0660, 0x9189, 0x6006};
static const unsigned short pattern_stripes[16] = {0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111,
                                                   0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111,
                                                   0x1111, 0x1111, 0x1111, 0x1111};

// Resets this record only; the host keeps the line style last given to pxSLn until
// Set_World_Line_Style is called again.
void Reset_World_Drawing(void) { world = WorldState(); }

// The angle is in radians. Nothing is checked here; a scale of 0 is dealt with by the functions
// that divide by it.
void Set_World_Transform(double x0, double y0, double angle, double scale_x, double scale_y)
{
    world.x0 = x0;
    world.y0 = y0;
    world.angle = angle;
    world.scale_x = scale_x;
    world.scale_y = scale_y;
}

double Get_World_Scale_X(void) { return world.scale_x; }
double Get_World_Scale_Y(void) { return world.scale_y; }

// Shifts by the world origin, turns by -angle, then scales, so (x0, y0) lands on screen (0, 0).
// With origin (10, 20), angle pi/2 and both scales 2, the point (10, 25) becomes (10, 0). With one
// pointer null the other value is treated as a length and only scaled.
void World_To_Screen(double *x, double *y)
{
    if (x && y) {
        double c = cos(world.angle), s = sin(world.angle);
        double dx = *x - world.x0, dy = *y - world.y0;
        *x = world.scale_x * (c * dx + s * dy);
        *y = world.scale_y * (c * dy - s * dx);
    } else if (x) {
        *x *= world.scale_x;
    } else if (y) {
        *y *= world.scale_y;
    }
}

// Undoes World_To_Screen in reverse order: unscale, turn back, shift back. For the same transform
// (10, 0) gives u = 5, v = 0 and again (10, 25). Unlike the forward way it needs both pointers;
// otherwise, or with a scale of 0, the values stay unchanged.
void Screen_To_World(double *x, double *y)
{
    if (!x || !y || world.scale_x == 0.0 || world.scale_y == 0.0)
        return;
    double c = cos(world.angle), s = sin(world.angle);
    double u = *x / world.scale_x, v = *y / world.scale_y;
    *x = c * u - s * v + world.x0;
    *y = s * u + c * v + world.y0;
}

// Distance in unrounded pixels. The origin cancels out, but with unequal scales the result depends
// on the direction of the segment.
double Get_Screen_Distance(double x1, double y1, double x2, double y2)
{
    World_To_Screen(&x1, &y1);
    World_To_Screen(&x2, &y2);
    return hypot(x2 - x1, y2 - y1);
}

// The rounded screen point of a world point.
static void screen_point(double x, double y, int *px, int *py)
{
    World_To_Screen(&x, &y);
    *px = Round_Half_Away(x);
    *py = Round_Half_Away(y);
}

// With width 0 pen_line draws nothing, while Draw_World_Dot still sets its pixel and filled shapes
// are not affected.
void Set_World_Pen_Width(int width) { world.pen_width = width < 0 ? 0 : width; }

// The style goes to the host at once and is also recorded, because pen_line chooses its way of
// drawing by it.
void Set_World_Line_Style(int style)
{
    world.line_style = style;
    pxSLn(style);
}

int Get_World_Line_Style(void) { return world.line_style; }

// The pattern stays switched on for later fills after the three setters below; only
// Fill_World_Band with a pattern of its own switches it off again.
static void set_pattern(const unsigned short *pattern)
{
    pxSUFA(pattern);
    pxSFA(1);
}

void Set_Fill_Pattern_Dots(void) { set_pattern(pattern_dots); }
void Set_Fill_Pattern_Tiles(void) { set_pattern(pattern_tiles); }
void Set_Fill_Pattern_Stripes(void) { set_pattern(pattern_stripes); }

// A pen line between two screen points.
static void pen_line(int x1, int y1, int x2, int y2)
{
    int w = world.pen_width;
    if (w <= 0)
        return;
    if (w == 1) {
        pxLine(x1, y1, x2, y2);
    } else if (world.line_style == 0 || w > 3) {
        // Also takes patterned lines wider than 3, for which the offsets table below has no
        // entries.
        pxTkLn(x1, y1, x2, y2, w);
    } else {
        // A patterned line as parallel thin lines, each with its pattern
        // started anew; offsets across the run that the signed differences
        // call the longer one.
        static const int offsets[3] = {1, 0, -1};
        bool across_y = x2 - x1 > y2 - y1;
        for (int i = 0; i < w; i++) {
            // Width 2 uses the offsets 1 and 0, width 3 uses 1, 0 and -1.
            int k = offsets[i];
            pxSLn(world.line_style);
            if (across_y)
                pxLine(x1, y1 + k, x2, y2 + k);
            else
                pxLine(x1 + k, y1, x2 + k, y2);
        }
    }
}

// Both ends are rounded before drawing, so lines that share a world point meet in the same pixel.
void Draw_World_Line(double x1, double y1, double x2, double y2)
{
    int a, b, c, d;
    screen_point(x1, y1, &a, &b);
    screen_point(x2, y2, &c, &d);
    pen_line(a, b, c, d);
}

// The size comes from the pen and is in pixels, independent of the scales. Pen widths up to 2 give
// r <= 1 and a single pixel; width 3 gives 1.5, rounded to r = 2, and a filled circle.
void Draw_World_Dot(double x, double y)
{
    int r = Round_Half_Away(world.pen_width * 0.5);
    double sx = x, sy = y;
    World_To_Screen(&sx, &sy);
    if (r <= 1) {
        pxDot((int)sx, (int)sy);
        return;
    }
    // The centre is rounded before the circle is laid around it, so the shape of the dot does not
    // change with the fraction of its position.
    int cx = Round_Half_Away(sx), cy = Round_Half_Away(sy);
    int px[WORLD_CIRCLE_POINTS], py[WORLD_CIRCLE_POINTS];
    for (int k = 0; k < WORLD_CIRCLE_POINTS; k++) {
        double a = 5.0 * k * DEG_TO_RAD;
        px[k] = Round_Half_Away(cx + r * cos(a));
        py[k] = Round_Half_Away(cy + r * sin(a));
    }
    pxFill(WORLD_CIRCLE_POINTS, px, py);
}

// Fills n world points as one polygon.
static void fill_world_points(int n, const double x[], const double y[])
{
    if (n <= 0 || !x || !y)
        return;
    std::vector<int> px((size_t)n), py((size_t)n);
    for (int i = 0; i < n; i++)
        screen_point(x[i], y[i], &px[(size_t)i], &py[(size_t)i]);
    pxFill(n, px.data(), py.data());
}

// The width is in world units and is laid half to each side of the axis. From (0, 0) to (10, 0)
// with width 4, phi is 0 and the corners are (0, 2), (10, 2), (10, -2) and (0, -2). A null pattern
// fills with whatever is in force.
void Fill_World_Band(double x1, double y1, double x2, double y2, double width, const unsigned short *pattern)
{
    // A nearly vertical band takes pi/2 directly, which avoids the division by zero. The sense of
    // the axis is lost in atan but does not matter, as the offsets go to both sides.
    double phi = fabs(x2 - x1) < 1e-5 ? HALF_PI : atan((y2 - y1) / (x2 - x1));
    double h = width / 2.0, s = h * sin(phi), c = h * cos(phi);
    const double x[4] = {x1 - s, x2 - s, x2 + s, x1 + s};
    const double y[4] = {y1 + c, y2 + c, y2 - c, y1 - c};
    if (pattern)
        set_pattern(pattern);
    fill_world_points(4, x, y);
    // Switches pattern filling off altogether; a pattern chosen earlier with one of the setters
    // does not come back.
    if (pattern)
        pxSFA(0);
}

// Closed pen outline of n world points.
static void outline_world_points(int n, const double x[], const double y[])
{
    for (int i = 0; i < n; i++) {
        // The remainder leads from the last point back to the first, so callers do not repeat the
        // first point.
        int j = (i + 1) % n;
        Draw_World_Line(x[i], y[i], x[j], y[j]);
    }
}

// All four corners are transformed, so the outline turns with the world angle.
void Draw_World_Rectangle(double x1, double y1, double x2, double y2)
{
    const double x[4] = {x1, x2, x2, x1}, y[4] = {y1, y1, y2, y2};
    outline_world_points(4, x, y);
}

void Draw_World_Centred_Rectangle(double cx, double cy, double width, double height)
{
    double x1 = cx - width / 2.0, y1 = cy - height / 2.0;
    Draw_World_Rectangle(x1, y1, x1 + width, y1 + height);
}

// Only the two given corners are transformed and pxRect spans the screen rectangle between them,
// so its edges stay parallel to the screen at any world angle. A filled shape that has to turn
// with the world goes through Fill_World_Polygon.
void Fill_World_Rectangle(double x1, double y1, double x2, double y2)
{
    int a, b, c, d;
    screen_point(x1, y1, &a, &b);
    screen_point(x2, y2, &c, &d);
    pxRect(a, b, c, d);
}

void Fill_World_Centred_Rectangle(double cx, double cy, double width, double height)
{
    Fill_World_Rectangle(cx - width / 2.0, cy - height / 2.0, cx + width / 2.0, cy + height / 2.0);
}

void Erase_World_Rectangle(double x1, double y1, double x2, double y2)
{
    int saved = pxQFgc();
    pxFgc(GetVYRColor(-1));
    Fill_World_Rectangle(x1, y1, x2, y2);
    pxFgc(saved);
}

// The points lie on a circle in world units and are transformed later, so unequal scales show an
// ellipse. Point 18 is at 90 degrees, (cx, cy + r).
static void circle_world_points(double cx, double cy, double r, double x[], double y[])
{
    for (int k = 0; k < WORLD_CIRCLE_POINTS; k++) {
        double a = 5.0 * k * DEG_TO_RAD;
        x[k] = cx + r * cos(a);
        y[k] = cy + r * sin(a);
    }
}

void Draw_World_Circle(double cx, double cy, double r)
{
    double x[WORLD_CIRCLE_POINTS], y[WORLD_CIRCLE_POINTS];
    circle_world_points(cx, cy, r, x, y);
    outline_world_points(WORLD_CIRCLE_POINTS, x, y);
}

void Fill_World_Circle(double cx, double cy, double r)
{
    double x[WORLD_CIRCLE_POINTS], y[WORLD_CIRCLE_POINTS];
    circle_world_points(cx, cy, r, x, y);
    fill_world_points(WORLD_CIRCLE_POINTS, x, y);
}

void Draw_World_Polygon(int n, const double x[], const double y[])
{
    // outline_world_points does not check its arrays, so they are checked here; fill_world_points
    // does this itself.
    if (n <= 0 || !x || !y)
        return;
    outline_world_points(n, x, y);
}

void Fill_World_Polygon(int n, const double x[], const double y[]) { fill_world_points(n, x, y); }

// The head is at (x2, y2), no longer than the arrow and no wider than its own length. From (0, 0)
// to (100, 0) with head 20 by 10 its corners are (100, 0), (80, -5) and (80, 5).
void Draw_World_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width,
                      int filled)
{
    double len = hypot(x2 - x1, y2 - y1);
    double l = head_length < len ? head_length : len;
    double w = head_width < l ? head_width : l;
    double a = Calc_Segment_Angle(x1, y1, x2, y2);
    double px[4] = {x1, x2, x2, x2}, py[4] = {y1, y2, y2, y2};
    // In the turned frame the arrow runs along x, so the head corners need only plain offsets from
    // the tip. The way back must use the same origin, angle and factor.
    Transform_Points(px, py, 4, 0.0, 0.0, a, 1.0);
    px[2] -= l;
    py[2] -= w / 2.0;
    px[3] -= l;
    py[3] += w / 2.0;
    Transform_Points_Back(px, py, 4, 0.0, 0.0, a, 1.0);
    Draw_World_Line(x1, y1, x2, y2);
    // Only the value 1 fills the head; any other value draws its two sides with the pen, which
    // then also decides their width and style.
    if (filled == 1) {
        const double hx[3] = {px[1], px[2], px[3]}, hy[3] = {py[1], py[2], py[3]};
        fill_world_points(3, hx, hy);
    } else {
        Draw_World_Line(px[2], py[2], px[1], py[1]);
        Draw_World_Line(px[3], py[3], px[1], py[1]);
    }
}

// The text at the rounded screen point of a world point in the font.
static void world_text(double x, double y, const char *text, int font, int dx, int twice)
{
    if (!text)
        return;
    int px, py;
    screen_point(x, y, &px, &py);
    Pop_RFont(font);
    pxText(px + dx, py, text, -1);
    // A second stroke one pixel to the right gives the bold look.
    if (twice)
        pxText(px + dx + 1, py, text, -1);
    Push_RFont();
}

void Draw_World_Axes(double x0, double y0, const char *x_label, const char *y_label, double x_length,
                     double y_length, double angle, double scale)
{
    if (scale == 0.0 || !std::isfinite(scale))
        return;
    // Turns lengths on the screen into world lengths when scale equals the world scale: with scale
    // 2 an x_length of 100 becomes 50 world units, which are drawn 100 pixels long. The head gets
    // 10 by 8 pixels in the same way.
    double k = 1.0 / scale;
    double px[2] = {0.0, k * x_length}, py[2] = {0.0, k * y_length};
    Transform_Points_Back(px, py, 2, x0, y0, angle, 1.0);
    double l = 10.0 * k, w = 0.8 * l;
    Draw_World_Arrow(px[0], py[0], px[1], py[0], l, w, 1);
    Draw_World_Arrow(px[0], py[0], px[0], py[1], l, w, 1);
    world_text(px[0] + 0.6 * l, py[1], y_label, 0x1000, 0, 0);
    world_text(px[1], py[0] - 0.6 * l, x_label, 0x1000, 0, 0);
}

// Width of a scalable text at a character height (0 for none).
static double scaled_text_width(const char *text, double height)
{
    if (!text || !*text)
        return 0.0;
    int x1, y1, x2, y2;
    // The height stays set afterwards, so Draw_World_Dimension sets it again before each text.
    // Expansion and spacing must be in force before measuring.
    pxChH(height);
    pxQGTX(text, -1, &x1, &y1, &x2, &y2);
    return x2 - x1;
}

// A world value whose screen row (mode 0) or column (mode 1) is given: the
// point on the world line through the other coordinate that lands there.
static void screen_row_to_world(int mode, double *x, double *y)
{
    double c = cos(world.angle), s = sin(world.angle);
    // When the world is turned by a quarter the equation has no usable solution, so the value is
    // left as given.
    if (fabs(c) < 1e-9)
        return;
    // World_To_Screen solved for y. With angle 0, y0 = 10 and scale_y = 2, row 40 gives 10 + 20 =
    // 30, and 2 * (30 - 10) is 40 again.
    if (mode == 0 && world.scale_y != 0.0)
        *y = world.y0 + (*y / world.scale_y + s * (*x - world.x0)) / c;
    else if (mode == 1 && world.scale_x != 0.0)
        *x = world.x0 + (*x / world.scale_x - s * (*y - world.y0)) / c;
}

// In mode 0 y1 and y2 are screen rows, in mode 1 x1 and x2 are screen columns; in other modes all
// four are world values. The line is laid out in a frame turned along it, turned back and then
// rounded to the screen. The extension is in pixels.
void Draw_World_Dimension(int mode, double x1, double y1, double x2, double y2, const char *text,
                          const char *small_text, double extension)
{
    if (world.scale_x == 0.0 || world.scale_y == 0.0)
        return;
    // These settings influence the measured width and so come first; expansion and spacing stay in
    // force after the call, only the orientation is put back.
    pxExpF(0.7);
    pxSpac(0.1);
    pxOrnt(0.0, 0.0);
    double r = scaled_text_width(text, 12.0) + scaled_text_width(small_text, 8.4);
    if (mode == 0 || mode == 1) {
        screen_row_to_world(mode, &x1, &y1);
        screen_row_to_world(mode, &x2, &y2);
    }
    double a = Calc_Segment_Angle(x1, y1, x2, y2);
    double u[2] = {x1, x2}, w[2] = {y1, y2};
    Transform_Points(u, w, 2, 0.0, 0.0, a, 1.0);
    // Pixel sizes are divided by the size of the scale, since a mirrored axis has a negative one.
    // At scale 1, ends at 0 and 100 and an extension of 20, the line runs from -5 to 105, the end
    // marks from 5 before the line to 20 beyond it, and the text point is at 50, 10 off the line.
    double e = 5.0 / fabs(world.scale_x), cext = extension / fabs(world.scale_y);
    double sign = u[1] >= u[0] ? 1.0 : -1.0, d = sign * e, m = (u[0] + u[1]) / 2.0;
    double t = w[0] + 10.0 / fabs(world.scale_y);
    double px[10] = {u[0], u[1], u[0], u[0] - d, u[0], u[1], u[1] + d, u[1], m,
                     m - sign * r / (2.0 * fabs(world.scale_x))};
    double py[10] = {w[0], w[1], w[0] - e, w[0], w[0] + cext, w[1] - e, w[1], w[1] + cext, t, t + sign * cext / 2.0};
    Transform_Points_Back(px, py, 10, 0.0, 0.0, a, 1.0);
    int sx[10], sy[10];
    for (int i = 0; i < 10; i++)
        screen_point(px[i], py[i], &sx[i], &sy[i]);
    // Points 1..10 of the layout are indices 0..9.
    pxLine(sx[3], sy[3], sx[6], sy[6]);
    pxLine(sx[2], sy[2], sx[4], sy[4]);
    pxLine(sx[5], sy[5], sx[7], sy[7]);
    // The texts run along the line as it stands on the screen, never upside
    // down.
    double along = atan2((double)(sy[0] - sy[1]), (double)(sx[1] - sx[0]));
    // The small tolerance brings both vertical directions to +pi/2, so vertical texts read the
    // same way whichever end was given first.
    if (along > HALF_PI + 1e-9)
        along -= PI;
    else if (along <= -HALF_PI + 1e-9)
        along += PI;
    pxOrnt(along, 0.0);
    // Needed again because measuring the small text may have left the height at 8.4.
    pxChH(12.0);
    if (text && *text)
        pxGBTt(sx[8], sy[8], sx[8], sy[8], text, -1, 210);
    pxChH(8.4);
    if (small_text && *small_text)
        pxGBTt(sx[9], sy[9], sx[9], sy[9], small_text, -1, 210);
    pxOrnt(0.0, 0.0);
}

void Draw_World_Length_Dimension(int mode, double x1, double y1, double x2, double y2, double extension)
{
    double len = Round_To_Decimals(hypot(x2 - x1, y2 - y1), 3);
    // Written as a negated comparison so that NaN is refused too.
    if (!(len >= 0.01) || !std::isfinite(len))
        return;
    double m = 100.0 * len;
    // The small addition makes up for binary fractions: 100 * 0.29 comes out just below 29 and
    // would otherwise be cut to 28.
    int n = (int)(m + 0.0001);
    double f = m - n, fr = Round_To_Decimals(f, 2);
    // Remainders from a quarter to below three quarters are shown as a small 5. Length 2.345 gives
    // "2.34" with "5"; 2.348 has the remainder 0.8 and is raised to "2.35" without it. Below 1 the
    // text is in hundredths: 0.127 gives "12" with "5", 0.128 gives "13".
    bool half = fr >= 0.25 && fr < 0.74999;
    char text[64], small[4] = "";
    if (len < 1.0) {
        snprintf(text, sizeof text, "%.0f", m);
        if (half) {
            snprintf(text, sizeof text, "%d", n);
            strcpy(small, "5");
        }
    } else {
        if (Round_To_Decimals(f - 0.75, 2) >= 0.0)
            n++;
        snprintf(text, sizeof text, "%.2f", 0.01 * n);
        if (half)
            strcpy(small, "5");
    }
    Draw_World_Dimension(mode, x1, y1, x2, y2, text, small, extension);
}

void Draw_World_Text(double x, double y, const char *text, int font, int twice)
{
    world_text(x, y, text, font, 0, twice != 0);
}

void Draw_World_Text_Plain(double x, double y, const char *text, int font) { world_text(x, y, text, font, 0, 0); }

void Draw_World_Text_Bold(double x, double y, const char *text, int font) { world_text(x, y, text, font, 0, 1); }

// Bit 0x10000 is taken off before measuring and only selects the allowance, 5 pixels instead of 3.
int Get_Bold_Text_Width(const char *text, int font_code)
{
    int width = Get_Text_Width_In_Font(text, font_code & ~0x10000);
    return width + ((font_code & 0x10000) ? 5 : 3);
}

void Draw_World_Text_Right(double x, double y, const char *text, int font_code)
{
    if (!text)
        return;
    // Moves the start to the left by the measured width when the bit is set, and by 2 pixels less
    // when it is not: a text of 40 starts 40 or 38 pixels before the point.
    world_text(x, y, text, font_code, -(Get_Bold_Text_Width(text, font_code) - 5), 0);
}

void Draw_World_Text_Aligned(double x, double y, const char *text, int font, int vertical, int horizontal)
{
    if (!text)
        return;
    int px, py;
    screen_point(x, y, &px, &py);
    // The alignment is passed as one sum: vertical 4 and horizontal 1 give 200 + 8 + 4 = 212,
    // within a box of 5 pixels to each side of the point. Values not listed fall to 24 and 1.
    int v = vertical == 0 ? 0 : vertical == 4 ? 8 : 24;
    int h = horizontal == 1 ? 4 : horizontal == 4 ? 2 : 1;
    Pop_RFont(font);
    pxBTxt(px - 5, py - 5, px + 5, py + 5, text, -1, 200 + v + h);
    Push_RFont();
}
