// Dialog kit: drawing aids in the caller's own coordinates.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/dlg/dlgdraw.h"

#include <cmath>

#include "host/consts.h"
#include "itools/dlg/dlgport.h"
#include "itools/dlg/dlgtext.h"
#include "itools/geo/geo2d.h"
#include "itools/ubro/ubrosort.h"
#include "itools/ubro/ubro.h"

// Turns shapes given in the caller's units into pixel items of the current dialog area. Each maker
// sends its points through the transform held here, rounds them to whole pixels and hands them to
// the kit as lines, filled boxes or one drawn box, so curves become chains of short lines. The
// transform and the colours are read when a shape is added, so they must be set beforehand;
// changing the transform later does not move items already added. The filled polygon also keeps
// its pixel corners in buffers that are used again by the next one.
static double offset_x = 0, offset_y = 0, angle = 0, scale = 1;
static int drawing = 1;

// The point stores of circles, arcs and the filled polygon.
enum { CIRCLE_POINTS = 73 };
static const double FIVE_DEGREES = 0.0872664626;

// Both arrays hold poly_cap corners and are grown together, so one capacity serves for the two.
static int *poly_x = nullptr, *poly_y = nullptr;
static int poly_cap = 0;

// The capacity must go back to 0 together with the buffers; otherwise the next filled polygon
// would skip the allocation and write into freed memory.
void Reset_Dialog_Draw_State(void)
{
    offset_x = offset_y = angle = 0;
    scale = 1;
    drawing = 1;
    Free_Mem(&poly_x);
    Free_Mem(&poly_y);
    poly_cap = 0;
}

void Set_Dialog_Transform(double ox, double oy, double a, double s)
{
    // Only zero and non-finite values are refused; a negative scale passes and turns the picture
    // about the origin.
    if (!std::isfinite(ox) || !std::isfinite(oy) || !std::isfinite(a) || !std::isfinite(s) || s == 0)
        return; // a transform that cannot be inverted is refused; the old one stays
    offset_x = ox;
    offset_y = oy;
    angle = a;
    scale = s;
}

double Get_Dialog_Scale(void)
{
    return scale;
}

void Set_Dialog_Drawing(int on)
{
    drawing = on;
}

void Transform_Dialog_Point(double *x, double *y)
{
    // Both coordinates are read before either is written. The offset is taken off after scaling,
    // so it counts in pixels: with scale 2, offset (10, 0) and angle 0, the point (20, 5) becomes
    // (30, 10).
    double u = scale * *x - offset_x, v = scale * *y - offset_y;
    double c = std::cos(angle), s = std::sin(angle);
    *x = c * u + s * v;
    *y = -s * u + c * v;
}

void Transform_Dialog_Point_Back(double *x, double *y)
{
    // Undoes the steps in reverse order: turn back, add the offset, divide by the scale. The
    // division relies on Set_Dialog_Transform never storing a zero scale.
    double c = std::cos(angle), s = std::sin(angle);
    // The copies are needed because *x is overwritten before *y is worked out from the old pair.
    double X = *x, Y = *y;
    *x = (c * X - s * Y + offset_x) / scale;
    *y = (s * X + c * Y + offset_y) / scale;
}

// The result is in unrounded pixels. Offset and angle cancel out, so with scale 2 the points (0,
// 0) and (3, 4) are 10 apart.
double Calc_Dialog_Distance(double x1, double y1, double x2, double y2)
{
    Transform_Dialog_Point(&x1, &y1);
    Transform_Dialog_Point(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

// One line item between the transformed points, whatever the switch.
static void line_item(double x1, double y1, double x2, double y2)
{
    Transform_Dialog_Point(&x1, &y1);
    Transform_Dialog_Point(&x2, &y2);
    Dlg_Add_Line(Get_Dialog_Area(), Round_Half_Away(x1), Round_Half_Away(y1), Round_Half_Away(x2), Round_Half_Away(y2), Get_Dialog_Text_Colour());
}

void Add_Dialog_Line(double x1, double y1, double x2, double y2)
{
    if (drawing == 1)
        line_item(x1, y1, x2, y2);
}

void Add_Dialog_Rect_Outline(double x1, double y1, double x2, double y2)
{
    Add_Dialog_Line(x1, y1, x2, y1);
    Add_Dialog_Line(x2, y1, x2, y2);
    Add_Dialog_Line(x2, y2, x1, y2);
    Add_Dialog_Line(x1, y2, x1, y1);
}

// Only two opposite corners are transformed, so at an angle this fills the upright box between
// them, not a turned rectangle as the outline draws it.
void Add_Dialog_Filled_Rect(double x1, double y1, double x2, double y2)
{
    Transform_Dialog_Point(&x1, &y1);
    Transform_Dialog_Point(&x2, &y2);
    Dlg_Add_Filled_Rect(Get_Dialog_Area(), Round_Half_Away(x1), Round_Half_Away(y1), Round_Half_Away(x2), Round_Half_Away(y2),
                        Get_Dialog_Fill_Colour());
}

void Add_Dialog_Circle(double cx, double cy, double r)
{
    if (drawing != 1)
        return;
    double px[CIRCLE_POINTS], py[CIRCLE_POINTS];
    for (int k = 0; k < CIRCLE_POINTS; k++) {
        double t = k * FIVE_DEGREES;
        px[k] = cx + r * std::cos(t);
        py[k] = cy + r * std::sin(t);
    }
    // The loop ends at point 71 and the last line returns to point 0 itself, so the ring closes
    // exactly whatever the rounding of the step.
    for (int k = 1; k < CIRCLE_POINTS - 1; k++)
        line_item(px[k - 1], py[k - 1], px[k], py[k]);
    line_item(px[CIRCLE_POINTS - 2], py[CIRCLE_POINTS - 2], px[0], py[0]);
}

void Add_Dialog_Arc(double cx, double cy, double r, double a0, double a1)
{
    // Written as a negation so that a NaN angle is turned away along with equal or reversed ones.
    if (drawing != 1 || !(a1 > a0))
        return;
    double px[CIRCLE_POINTS], py[CIRCLE_POINTS];
    int n = 0;
    for (int k = 0; k < CIRCLE_POINTS; k++) {
        double t = a0 + k * FIVE_DEGREES;
        // Points are taken only below a1: from 0 to 12 degrees gives points at 0, 5 and 10, hence
        // two lines. The array size limits an arc to one full turn.
        if (k > 0 && !(t < a1))
            break;
        px[n] = cx + r * std::cos(t);
        py[n] = cy + r * std::sin(t);
        n++;
    }
    for (int k = 1; k < n; k++)
        line_item(px[k - 1], py[k - 1], px[k], py[k]);
}

void Add_Dialog_Polygon_Outline(int n, const double *x, const double *y)
{
    if (drawing != 1 || n <= 0 || !x || !y)
        return;
    for (int i = 0; i < n; i++) {
        int j = i + 1 < n ? i + 1 : 0;
        line_item(x[i], y[i], x[j], y[j]);
    }
}

void Add_Dialog_Disc(double cx, double cy, double r)
{
    // The radius is compared in the caller's units, before scaling.
    int steps = r < 10 ? 16 : (r < 100 ? 32 : 64); // quarter turns of pi/32, pi/64, pi/128
    double step = PI / 2 / steps;
    // Stacks boxes about the centre, each with its corners on the circle, from wide and flat to
    // narrow and tall; together they cover the disc.
    for (int i = 0; i < steps; i++) {
        double t = i * step;
        double c = r * std::cos(t), s = r * std::sin(t);
        Add_Dialog_Filled_Rect(cx + c, cy + s, cx - c, cy - s);
    }
}

static void draw_polygon_box(int x1, int y1, int x2, int y2, void *)
{
    Draw_Stored_Polygon_Box(x1, y1, x2, y2);
}

void Add_Dialog_Filled_Polygon(int n, const double *x, const double *y)
{
    if (n <= 0 || !x || !y)
        return;
    // The old contents do not matter, as the loop below writes all n corners.
    if (n > poly_cap) {
        poly_x = (int *)Realloc_Mem(poly_x, n * (int)sizeof(int), 0);
        poly_y = (int *)Realloc_Mem(poly_y, n * (int)sizeof(int), 0);
        poly_cap = n;
    }
    // The minima start at 0, so they go lower only for negative pixels: corners at 20 and 50 leave
    // 0, a corner at -7 gives -7.
    int least_x = 0, least_y = 0;
    for (int i = 0; i < n; i++) {
        double px = x[i], py = y[i];
        Transform_Dialog_Point(&px, &py);
        poly_x[i] = Round_Half_Away(px);
        poly_y[i] = Round_Half_Away(py);
        if (poly_x[i] < least_x)
            least_x = poly_x[i];
        if (poly_y[i] < least_y)
            least_y = poly_y[i];
    }
    Set_Dialog_Stored_Polygon(n, poly_x, poly_y);
    Dlg_Add_Drawn_Box(Get_Dialog_Area(), 0, 0, least_x, least_y, nullptr, draw_polygon_box);
}

void Add_Dialog_Dimension_Line(int mode, double x1, double y1, double x2, double y2, double size)
{
    // The back transform needs a pair, so this fills the place of the coordinate not wanted. Each
    // call overwrites it, hence the new 0 every time.
    double zero;
    if (mode == 0 || mode == 3) {
        zero = 0;
        Transform_Dialog_Point_Back(&zero, &y1);
        zero = 0;
        Transform_Dialog_Point_Back(&zero, &y2);
    }
    if (mode == 1 || mode == 3) {
        zero = 0;
        Transform_Dialog_Point_Back(&x1, &zero);
        zero = 0;
        Transform_Dialog_Point_Back(&x2, &zero);
    }
    // The ends are turned by the segment's angle, the line and its two end marks are built there
    // along the axes, and the result is turned back.
    double w = Calc_Segment_Angle(x1, y1, x2, y2);
    double px[2] = {x1, x2}, py[2] = {y1, y2};
    Transform_Points(px, py, 2, 0, 0, w, 1);
    double B = px[0], C = py[0], E = px[1], H = py[1];
    // Dividing by the scale makes both lengths pixels once line_item scales them again: at scale 2
    // the overhang of 5 is 2.5 units.
    double e = 5 / scale, t = size / scale;
    // The sign makes the line overhang outwards at both ends, whichever end has the greater x.
    double d = E >= B ? e : -e;
    // Read in pairs: the dimension line, the mark at the first end, the mark at the second end.
    double lx[6] = {B - d, E + d, B, B, E, E};
    double ly[6] = {C, H, C - e, C + t, H - e, H + t};
    Transform_Points_Back(lx, ly, 6, 0, 0, w, 1);
    for (int i = 0; i < 6; i += 2)
        line_item(lx[i], ly[i], lx[i + 1], ly[i + 1]);
}
