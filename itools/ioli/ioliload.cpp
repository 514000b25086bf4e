// Line loads and rows of value arrows of the print-list graphics.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/ioli/ioliload.h"

#include "itools/geo/geo2d.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplprim.h"
#include "itools/ioli/iolipltext.h"
#include "itools/ubro/ubro.h"

#include <climits>
#include <cmath>
#include <cstring>

// Intervals of a line load: about k per page cm, at least 2.
static int load_intervals(double x1, double x2, double k)
{
    double n = k * Oliplot_State.larger_scale * (x2 - x1) + 0.0001;
    if (!(n >= 2.0))
        return 2;
    return n < 100000.0 ? (int)n : 100000; // more arrows than a page can show
}

// A filled arrow of height h pointing down onto the station (sx, sy).
static void load_arrow(double sx, double sy, double h, bool with_text, double t)
{
    const OliplotState &s = Oliplot_State;
    double l = 0.15 * h;
    // tip, corners, tail, head base, text point
    double x[6] = {0.0, -l, -l, -h, -l, -h - l};
    double y[6] = {0.0, -l / 2, l / 2, 0.0, 0.0, 0.0};
    Transform_Points_Back(x, y, 6, sx, sy, THREE_HALF_PI, 1.0);
    Save_Plot_State();
    Set_Plot_Fill_Colour(55);
    Plot_Line(x[4], y[4], x[3], y[3]);
    if (Get_Plot_Fill_Flag())
        Plot_Filled_Triangle(x, y);
    if (with_text) {
        Print_To_File(s.graphic_file, " 13 %lf\n", t);
        Print_To_File(s.graphic_file, " 8 %d\n", 6);
        Oliplot_State.text_rotation = 0.0; // not -0 in a mirrored drawing
        Plot_Aligned_Text_Rotated(x[5], y[5], 0, 4, "%s", "");
    }
    Restore_Plot_State();
}

// The settings of a line load and, at the end, its label in a blank box.
static void begin_line_load(double t)
{
    const OliplotState &s = Oliplot_State;
    Save_Plot_State();
    Print_To_File(s.graphic_file, " 4 %d\n", 2);
    Set_Plot_Dash_Pattern(0);
    Set_Plot_Fill_Colour(55);
    Print_To_File(s.graphic_file, " 13 %lf\n", t);
    Print_To_File(s.graphic_file, " 8 %d\n", 6);
}

static void end_line_load(double cx, double cy, double t, const char *label)
{
    if (!label)
        label = "";
    double larger = Oliplot_State.larger_scale;
    Set_Plot_Fill_Colour(0);
    double w = 0.75 * (double)strlen(label) * t / larger, h = 1.3 * t / larger;
    Plot_Filled_Rectangle(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
    Oliplot_State.text_rotation = 0.0; // not -0 in a mirrored drawing
    Plot_Centred_Text_Rotated(cx, cy, label);
    Restore_Plot_State();
}

void Plot_Uniform_Line_Load(double x1, double y1, double x2, double y2, double h, double t, const char *label)
{
    if (!(fabs(x2 - x1) >= 0.00001))
        return;
    int n = load_intervals(x1, x2, 5.0);
    double dx = (x2 - x1) / n, dy = (y2 - y1) / n;
    begin_line_load(t);
    for (int i = 0; i <= n; ++i)
        load_arrow(x1 + i * dx, y1 + i * dy, h, true, t);
    Plot_Line(x1, y1, x2, y2);
    Plot_Line(x1, y1 + h, x2, y2 + h);
    end_line_load((x1 + x2) / 2, (y1 + y2 + h) / 2, t, label);
}

// The arrow heights run from h1 to h2 whatever the axis directions, so that
// they meet the top line.
void Plot_Trapezoid_Line_Load(double x1, double y1, double x2, double y2, double h1, double h2, double t,
                              const char *label)
{
    if (!(fabs(x2 - x1) >= 0.00001))
        return;
    int n = load_intervals(x1, x2, 0.5);
    double dx = (x2 - x1) / n, dy = (y2 - y1) / n, dh = (h2 - h1) / n;
    begin_line_load(t);
    for (int i = 0; i <= n; ++i)
        load_arrow(x1 + i * dx, y1 + i * dy, h1 + i * dh, false, t);
    Plot_Line(x1, y1, x2, y2);
    Plot_Line(x1, y1 + h1, x2, y2 + h2);
    end_line_load((x1 + x2) / 2, (y1 + y2 + h1 + (n + 1) * dh) / 2, t, label);
}

// Stations of a row along the segment from (x1, y1) to (x2, y2): one interval
// per 200 world units, each step long and dx, dy apart in drawn coordinates
// (y turned). Returns the number of intervals, 0 when the segment is shorter
// (or not finite).
static int row_stations(double x1, double y1, double x2, double y2, double *step, double *dx, double *dy)
{
    double length = hypot(x2 - x1, y2 - y1);
    double intervals = 0.005 * length;
    if (!(intervals >= 1.0))
        return 0;
    int n = intervals < 100000.0 ? (int)intervals : 100000;
    *step = length / n;
    *dx = (x2 - x1) / n;
    *dy = (-y2 + y1) / n;
    return n;
}

// One station of a row: its number i, the value q there (straight between the
// row's end values), its drawn place x, y and the row's step and spacing.
struct RowStation {
    int i;
    double q;
    double x, y;
    double s, dx, dy;
};

// Calls at(station) for each station of the row from (x1, y1) to (x2, y2)
// with the values q1 to q2, until at returns false.
template <typename At>
static void each_row_station(double x1, double y1, double x2, double y2, double q1, double q2, At at)
{
    double s, dx, dy;
    int n = row_stations(x1, y1, x2, y2, &s, &dx, &dy);
    if (n < 1)
        return;
    for (int i = 0; i <= n; ++i) {
        double q = q1 - i * (q1 - q2) / n;
        if (!at(RowStation{i, q, x1 + i * dx, -y1 + i * dy, s, dx, dy}))
            break;
    }
}

// An open arrow with its tip at (x, y) in the direction angle: three lines
// from the tip to the tail and to both head corners.
static void open_arrow(double x, double y, double angle, double L, double hl, double half_width)
{
    double px[4] = {0.0, -L, -hl, -hl}, py[4] = {0.0, 0.0, -half_width, half_width};
    Transform_Points_Back(px, py, 4, x, y, angle, 1.0);
    Save_Plot_State();
    Plot_Line(px[0], py[0], px[1], py[1]);
    Plot_Line(px[0], py[0], px[2], py[2]);
    Plot_Line(px[0], py[0], px[3], py[3]);
    Restore_Plot_State();
}

void Plot_Segment_Flow_Arrows(double x1, double y1, double x2, double y2, double q1, double q2)
{
    Plot_Line(x1, -y1, x2, -y2);
    each_row_station(x1, y1, x2, y2, q1, q2, [&](const RowStation &st) {
        if (fabs(st.q) <= 0.000001 && q2 == 0.0)
            return false;
        double ax = st.x, ay = st.y;                                          // station i
        double bx = x1 + (st.i + 1) * st.dx, by = -y1 + (st.i + 1) * st.dy; // station i + 1
        if (st.q > 0.0)
            open_arrow(bx, by, atan2(by - ay, bx - ax), st.s, 0.35 * st.s, 0.1 * st.s);
        else
            open_arrow(ax, ay, atan2(ay - by, ax - bx), st.s, 0.35 * st.s, 0.1 * st.s);
        return true;
    });
}

enum { VALUES_X, VALUES_Y, VALUES_NORMAL };

// Offset of the value point from its station (drawn coordinates) for value q.
static void value_offset(int kind, double b, double q, double *ox, double *oy)
{
    switch (kind) {
    case VALUES_X:
        *ox = -q, *oy = 0.0;
        break;
    case VALUES_Y:
        *ox = 0.0, *oy = q;
        break;
    default:
        *ox = -sin(b) * q, *oy = cos(b) * q;
        break;
    }
}

static void value_arrows(int kind, double x1, double y1, double x2, double y2, double q1, double q2)
{
    double b = atan2(-(y2 - y1), x2 - x1); // direction of the drawn segment
    double ox1, oy1, ox2, oy2;
    value_offset(kind, b, q1, &ox1, &oy1);
    value_offset(kind, b, q2, &ox2, &oy2);
    Plot_Line(x1, -y1, x2, -y2);
    Plot_Line(x1 + ox1, -y1 + oy1, x2 + ox2, -y2 + oy2);
    each_row_station(x1, y1, x2, y2, q1, q2, [&](const RowStation &st) {
        // Direction from the value point (tail) to the station (tip); the head
        // length is signed for x and the normal, so that a negative value turns
        // the head round.
        double ox, oy;
        value_offset(kind, b, st.q >= 0.0 ? 1.0 : -1.0, &ox, &oy);
        double angle = atan2(-oy, -ox);
        double hl = kind == VALUES_Y ? 0.35 * fabs(st.q) : 0.35 * st.q;
        open_arrow(st.x, st.y, angle, fabs(st.q), hl, 0.1 * st.s);
        return true;
    });
}

void Plot_Value_Arrows_X(double x1, double y1, double x2, double y2, double q1, double q2)
{
    value_arrows(VALUES_X, x1, y1, x2, y2, q1, q2);
}

void Plot_Value_Arrows_Y(double x1, double y1, double x2, double y2, double q1, double q2)
{
    value_arrows(VALUES_Y, x1, y1, x2, y2, q1, q2);
}

void Plot_Value_Arrows_Normal(double x1, double y1, double x2, double y2, double q1, double q2)
{
    value_arrows(VALUES_NORMAL, x1, y1, x2, y2, q1, q2);
}
