// Arrows and force arrows of the print-list graphics.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/ioli/ioliarrow.h"

#include "itools/geo/geo2d.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplprim.h"
#include "itools/ioli/iolipltext.h"
#include "itools/ubro/ubro.h"
#include "itools/ubro/ubrosort.h"

#include <cmath>

// Indices of the local arrow points.
enum { TIP, CORNER1, CORNER2, TAIL, BASE, TEXT, ARROW_POINTS };

// The local points of an arrow of length L (text point hw beyond the tail).
static void local_arrow(double L, double hl, double hw, double x[ARROW_POINTS], double y[ARROW_POINTS])
{
    x[TIP] = 0.0, y[TIP] = 0.0;
    x[CORNER1] = -hl, y[CORNER1] = -hw / 2;
    x[CORNER2] = -hl, y[CORNER2] = hw / 2;
    x[TAIL] = -L, y[TAIL] = 0.0;
    x[BASE] = -hl, y[BASE] = 0.0;
    x[TEXT] = -L - hw, y[TEXT] = 0.0;
}

// Turned by angle about the origin, then moved to (x0, y0).
static void place(double x[ARROW_POINTS], double y[ARROW_POINTS], double angle, double x0, double y0)
{
    // The turn comes first, while the tip still lies at the origin, so the tip ends exactly on
    // (x0, y0).
    Transform_Points_Back(x, y, ARROW_POINTS, 0.0, 0.0, angle, 1.0);
    Transform_Points_Back(x, y, ARROW_POINTS, x0, y0, 0.0, 1.0);
}

// Expects points that place has already turned and moved. A kind outside the three cases draws
// neither head nor shaft.
static void head(double x[ARROW_POINTS], double y[ARROW_POINTS], int kind)
{
    double tx[3] = {x[TIP], x[CORNER1], x[CORNER2]}, ty[3] = {y[TIP], y[CORNER1], y[CORNER2]};
    switch (kind) {
    case ARROW_OPEN:
        Plot_Line(x[TIP], y[TIP], x[TAIL], y[TAIL]);
        Plot_Line(x[TIP], y[TIP], x[CORNER1], y[CORNER1]);
        Plot_Line(x[TIP], y[TIP], x[CORNER2], y[CORNER2]);
        break;
    case ARROW_OUTLINED:
        // The shaft ends at the head base, not at the tip as in the open kind, so no line runs
        // through the inside of the head.
        Plot_Line(x[BASE], y[BASE], x[TAIL], y[TAIL]);
        Plot_Polyline(3, tx, ty);
        break;
    case ARROW_FILLED:
        Set_Plot_Fill_Colour(55);
        Plot_Line(x[BASE], y[BASE], x[TAIL], y[TAIL]);
        // With the fill flag off only the shaft from base to tail is drawn.
        if (Get_Plot_Fill_Flag())
            Plot_Filled_Triangle(tx, ty);
        break;
    default:
        break;
    }
}

// Filled head of tip and corners (fill flag on only).
static void filled_head(double tx, double ty, double c1x, double c1y, double c2x, double c2y)
{
    if (!Get_Plot_Fill_Flag())
        return;
    double x[3] = {tx, c1x, c2x}, y[3] = {ty, c1y, c2y};
    Plot_Filled_Triangle(x, y);
}

// Label and text may be null; they are then drawn as an empty text.
static const char *or_empty(const char *text)
{
    return text ? text : "";
}

void Plot_Labelled_Arrow(double x0, double y0, double L, double a, const char *label)
{
    const OliplotState &s = Oliplot_State;
    Save_Plot_State();
    Print_To_File(s.graphic_file, " 4 %d\n", 4);
    Set_Plot_Dash_Pattern(0);
    Set_Plot_Fill_Colour(55);
    Print_To_File(s.graphic_file, " 13 %lf\n", L / 4);
    Print_To_File(s.graphic_file, " 8 %d\n", 6);
    // Page centimetres divided by the scale of an axis give world units, so head length and head
    // width are converted separately.
    double hx = 0.2 * L / s.x_scale, hy = 0.2 * L / s.y_scale;
    double m;
    // The length has to suit the axis the arrow runs along when the two scales differ. Horizontal
    // directions must match exactly, vertical ones only to four decimals; every other direction
    // takes the larger scale.
    if (a == 0.0 || a == PI)
        m = L / s.x_scale;
    else if (Round_To_Decimals(fabs(a - HALF_PI), 4) == 0.0 || Round_To_Decimals(fabs(a - THREE_HALF_PI), 4) == 0.0)
        m = L / s.y_scale;
    else
        m = L / s.larger_scale;
    // base, shaft end, tip, two corners, label point
    double x[6] = {0.0, m - hx / 2, m, m - hx, m - hx, m + hx};
    double y[6] = {0.0, 0.0, 0.0, hy / 2, -hy / 2, 0.0};
    // With L = 5 and all scales 2, m is 2.5 and hx and hy are 0.5: the shaft ends at 2.25 inside
    // the head, the corners lie at (2, 0.25) and (2, -0.25), and the label point is at 3.
    Transform_Points_Back(x, y, 6, x0, y0, a, 1.0);
    Plot_Line(x[0], y[0], x[1], y[1]);
    filled_head(x[2], y[2], x[3], y[3], x[4], y[4]);
    Plot_Centred_Text_Rotated(x[5], y[5], or_empty(label));
    // The tick is centred on the base and turned a quarter turn further than the arrow, so it
    // stands across the shaft.
    double tx[2] = {-hx / 2, hx / 2}, ty[2] = {0.0, 0.0};
    Transform_Points_Back(tx, ty, 2, x0, y0, a + HALF_PI, 1.0);
    Plot_Line(tx[0], ty[0], tx[1], ty[1]);
    Restore_Plot_State();
}

// With the tip at (10, 5), angle 0, L = 4 and hl = 1, the head base lies at (9, 5) and the tail at
// (6, 5).
void Plot_Arrow(double x, double y, double angle, double L, double hl, double hw, int kind)
{
    double px[ARROW_POINTS], py[ARROW_POINTS];
    Save_Plot_State();
    local_arrow(L, hl, hw, px, py);
    place(px, py, angle, x, y);
    head(px, py, kind);
    Restore_Plot_State();
}

void Plot_Arrow_With_Text(double x, double y, double angle, double L, double hl, double hw, int kind,
                          double text_height, const char *text)
{
    const OliplotState &s = Oliplot_State;
    // Leaving before Save_Plot_State keeps the save and restore calls paired.
    if (!std::isfinite(angle))
        return;
    // Brought to 0 or more; values of 2 pi and more stay as they are.
    if (angle < 0.0) {
        // fmod keeps the sign of its first argument, so a negative remainder needs one more turn:
        // -5 pi/2 becomes -pi/2 and then 3 pi/2.
        angle = fmod(angle, TWO_PI);
        if (angle < 0.0)
            angle += TWO_PI;
    }
    double px[ARROW_POINTS], py[ARROW_POINTS];
    Save_Plot_State();
    local_arrow(L, hl, hw, px, py);
    place(px, py, angle, x, y);
    head(px, py, kind);
    Print_To_File(s.graphic_file, " 13 %lf\n", text_height);
    Print_To_File(s.graphic_file, " 8 %d\n", 6);
    Oliplot_State.text_rotation = 0.0; // not -0 in a mirrored drawing
    // The text lies beyond the tail, on the side away from the arrow.
    int v, h;
    // The sectors are a quarter turn wide and centred on the axis directions; a bound belongs to
    // the sector after it. An arrow pointing right has its tail on the left, so h = 1 lets the
    // text end at the text point. Angles from 7 pi/4 upwards take the last branch.
    if (angle < PI / 4)
        v = 4, h = 1;
    else if (angle < 3 * PI / 4)
        v = 2, h = 4;
    else if (angle < 5 * PI / 4)
        v = 4, h = 3;
    else if (angle < 7 * PI / 4)
        v = 0, h = 4;
    else
        v = 4, h = 1;
    Plot_Aligned_Text_Rotated(px[TEXT], py[TEXT], v, h, "%s", or_empty(text));
    Restore_Plot_State();
}

void Plot_Arrow_Between_Points(double x1, double y1, double x2, double y2, double hl, double hw, int kind)
{
    // b runs from tip to tail, so the arrow itself points along b + pi. From (0, 0) to (3, 4) L is
    // 5 and the tail falls on (3, 4). Coinciding points give L = 0 and b = 0, which leaves a head
    // pointing towards negative x.
    double L = hypot(x2 - x1, y2 - y1), b = atan2(y2 - y1, x2 - x1);
    double px[ARROW_POINTS], py[ARROW_POINTS];
    Save_Plot_State();
    local_arrow(L, hl, hw, px, py);
    place(px, py, b + PI, x1, y1);
    head(px, py, kind);
    Restore_Plot_State();
}

void Plot_Arc_Arrow(double cx, double cy, double r, double a1, double a2, double hl, double hw, int kind,
                    double text_height, const char *text)
{
    Save_Plot_State();
    // Plot_Arc is given the diameter, the start angle and the sweep, both angles in degrees; the
    // sweep is negative when a2 is less than a1.
    Plot_Arc(cx, cy, 2 * fabs(r), a1 * 180.0 / PI, (a2 - a1) * 180.0 / PI);
    double ex = cx + r * cos(a2), ey = cy + r * sin(a2);
    // The tangent at the arc's end, in the sense of growing angle.
    double t = a2 + HALF_PI;
    // Passing hl as the length too puts tail and head base together on the arc's end, with the tip
    // hl further along the tangent. For centre (0, 0), r = 2, a2 = pi/2 and hl = 0.5 the end is
    // (0, 2) and the tip (-0.5, 2). The call saves and restores the plot state itself, nested in
    // the pair here.
    Plot_Arrow_With_Text(ex + hl * cos(t), ey + hl * sin(t), t, hl, hl, hw, kind, text_height, text);
    Restore_Plot_State();
}

// A force arrow from its points: shaft from the head base to the tail and the
// filled head; then the text settings.
static void force_arrow(const double x[ARROW_POINTS], const double y[ARROW_POINTS])
{
    const OliplotState &s = Oliplot_State;
    // These settings and the text settings below stay in force for the caller's text, so the
    // caller must save the state before this call and restore it after the text.
    Print_To_File(s.graphic_file, " 4 %d\n", 2);
    Set_Plot_Dash_Pattern(0);
    Set_Plot_Fill_Colour(55);
    Plot_Line(x[BASE], y[BASE], x[TAIL], y[TAIL]);
    filled_head(x[TIP], y[TIP], x[CORNER1], y[CORNER1], x[CORNER2], y[CORNER2]);
    Print_To_File(s.graphic_file, " 13 %lf\n", 0.22);
    Print_To_File(s.graphic_file, " 8 %d\n", 6);
}

void Plot_Vertical_Force_Arrow(double x, double y, double c, const char *text)
{
    Save_Plot_State();
    // The sign has to change before l is taken from c, because head, tail and text point all
    // follow it to the same side.
    if (Oliplot_State.y_axis_mode == 2)
        c = -c;
    double l = 0.15 * c;
    double px[ARROW_POINTS] = {x, x + l / 2, x - l / 2, x, x, x};
    // For (0, 0) and c = 2, l is 0.3: the corners are (0.15, 0.3) and (-0.15, 0.3), the tail is at
    // y = 2 and the text point at 2.45. The head thus grows with c, and c = 0 collapses the arrow
    // into one point.
    double py[ARROW_POINTS] = {y, y + l, y + l, y + c, y + l, y + c + 1.5 * l};
    force_arrow(px, py);
    Plot_Aligned_Text_Rotated(px[TEXT], py[TEXT], 4, 4, "%s", or_empty(text));
    Restore_Plot_State();
}

void Plot_Horizontal_Force_Arrow(double x, double y, double c, const char *text)
{
    Save_Plot_State();
    // As in the vertical arrow, the reversal comes before l so that the whole arrow changes sides.
    if (Oliplot_State.x_direction == 3)
        c = -c;
    double l = 0.15 * c;
    double px[ARROW_POINTS] = {x, x + l, x + l, x + c, x + l, x + c + 1.5 * l};
    // The corners lie l/2 to either side of the shaft, making the head as wide as it is long in
    // world units.
    double py[ARROW_POINTS] = {y, y + l / 2, y - l / 2, y, y, y};
    force_arrow(px, py);
    Plot_Aligned_Text_Rotated(px[TEXT], py[TEXT], 2, 4, "%s", or_empty(text));
    Restore_Plot_State();
}
