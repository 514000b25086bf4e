// Shapes, arrow heads and weld marks of the print-list sketches.
#include "stahl_ec3/sketch/plotshape.h"

#include "host/consts.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplprim.h"
#include "itools/ioli/iolipltext.h"
#include "itools/ubro/ubro.h"
#include "itools/ubro/ubrosort.h"
#include "stahl_ec3/numeric.h"
#include "stahl_ec3/sketch/plotcol.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

// Draws closed shapes, arrow heads and weld marks by working out corner points in local arrays,
// then writing fill and edges between a saved and a restored plot state. Input checks come before
// the first record, so a rejected shape leaves nothing in the file. Static helpers carry the
// common steps, and the public functions supply corners, defaults or limits. The weld marks, the
// radius label and the functions that report label places all take their geometry from weld_mark,
// so drawn and reported positions agree only while both sides pass it the same lift and reach.
static bool all_finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

void Snap_Plot_Angle(double phi, double *s, double *c)
{
    double angle = phi;
    // The angle is not reduced to one turn first, so 2 pi or -pi/2 matches none of the four and
    // goes through sin and cos as it is.
    for (double exact : {0.0, PI, HALF_PI, THREE_HALF_PI})
        if (fabs(phi - exact) < TOL_PRESENT) {
            angle = exact;
            break;
        }
    *s = sin(angle);
    *c = cos(angle);
}

void Rotate_Plot_Points(double x[], double y[], int n, double cx, double cy, double phi)
{
    if (n <= 0 || !x || !y)
        return;
    double s, c;
    Snap_Plot_Angle(phi, &s, &c);
    for (int i = 0; i < n; ++i) {
        // Both differences are taken before either coordinate is overwritten, since each formula
        // needs the old x and y. A quarter turn (s = 1, c = 0) takes the point (cx + 1, cy) to
        // (cx, cy - 1).
        double dx = x[i] - cx, dy = y[i] - cy;
        x[i] = cx + c * dx + s * dy;
        y[i] = cy - s * dx + c * dy;
    }
}

static void dash_solid(void)
{
    Print_To_File(Oliplot_State.graphic_file, " 38 %d %s %d\n", 0, " ", 0);
}

// Hexagon (m 6) and 16-gon (m 16) from the top, clockwise.
static void regular_shape(int m, double x, double y, double r, int fill_slot, int fill_index, int line_kind,
                          int line_slot)
{
    // Written as a negated >= so that a radius that is not a number is turned away too; r = 0.1
    // itself is still drawn.
    if (!(r >= 0.1) || !all_finite({x, y, r}))
        return;
    Save_Plot_State();
    double px[16], py[16];
    for (int k = 0; k < m; ++k) {
        // Sine for x and cosine for y start the corners at the top. For m = 6 the step is 60
        // degrees: corner 0 is (x, y + r), corner 1 about (x + 0.866 r, y + 0.5 r).
        double a = k * (360.0 / m) * DEG_TO_RAD;
        px[k] = x + r * sin(a);
        py[k] = y + r * cos(a);
    }
    if (fill_slot >= 0) {
        Set_Plot_Colour_Slot(fill_slot);
        Set_Plot_Fill_Colour(fill_index);
        Fill_Plot_Polygon(m, px, py);
        Write_Plot_Line_Kind(1);
    }
    // The line slot alone decides whether there is an outline. With a negative line kind its
    // colour is not set, so after a fill the edges come out in the fill colour and in line kind 1.
    if (line_slot >= 0) {
        if (line_kind >= 0) {
            Write_Plot_Line_Kind(line_kind);
            Set_Plot_Colour_Slot(line_slot);
        }
        Plot_Polyline(m, px, py);
    }
    Restore_Plot_State();
}

void Plot_Hexagon(double x, double y, double r, int fill_slot, int fill_index, int line_kind, int line_slot)
{
    regular_shape(6, x, y, r, fill_slot, fill_index, line_kind, line_slot);
}

void Plot_Polygon_Circle(double x, double y, double r, int fill_slot, int fill_index, int line_kind, int line_slot)
{
    regular_shape(16, x, y, r, fill_slot, fill_index, line_kind, line_slot);
}

void Plot_Circle_Shape(double x, double y, double r, int fill_slot, int fill_index, int line_kind, int line_slot)
{
    if (r > 0.1)
        Plot_Polygon_Circle(x, y, r, fill_slot, fill_index, line_kind, line_slot);
}

// Fill and edges of polygons, rectangles and bands: each edge its own
// coloured line.
static void polygon_scheme(int n, double x[], double y[], int fill_slot, int fill_index, int line_kind, int line_slot)
{
    Save_Plot_State();
    if (fill_slot >= 0) {
        Set_Plot_Colour_Slot(fill_slot);
        Set_Plot_Fill_Colour(fill_index);
        Fill_Plot_Polygon(n, x, y);
    }
    // The remainder closes the outline: for n = 4 the last pass draws from point 3 back to point
    // 0. Each edge saves and restores the state itself, nested in the pair around this scheme.
    if (line_kind >= 0 && line_slot >= 0)
        for (int i = 1; i <= n; ++i)
            Plot_Coloured_Line(x[i - 1], y[i - 1], x[i % n], y[i % n], line_slot, line_kind);
    Restore_Plot_State();
}

void Plot_Polygon_Shape(int n, double x[], double y[], int fill_slot, int fill_index, int line_kind, int line_slot)
{
    // A missing array is treated as a polygon without points: the finite check and the edge loop
    // have nothing to visit, but the scheme still runs and writes its state records.
    if (!x || !y)
        n = 0;
    for (int i = 0; i < n; ++i)
        if (!all_finite({x[i], y[i]}))
            return;
    polygon_scheme(n, x, y, fill_slot, fill_index, line_kind, line_slot);
}

void Plot_Rectangle_Shape(double x1, double y1, double x2, double y2, int fill_slot, int fill_index, int line_kind,
                          int line_slot)
{
    if (!all_finite({x1, y1, x2, y2}))
        return;
    // The corners follow the perimeter, not the order of the arguments; swapping two of them would
    // make the edges cross.
    double x[4] = {x1, x1, x2, x2}, y[4] = {y1, y2, y2, y1};
    polygon_scheme(4, x, y, fill_slot, fill_index, line_kind, line_slot);
}

void Plot_Band_Shape(double x1, double y1, double x2, double y2, double w, double h, int fill_slot, int fill_index,
                     int line_kind, int line_slot)
{
    if (!all_finite({x1, y1, x2, y2, w, h}))
        return;
    // The offset is used as given, so the caller must choose it at right angles to the strip. From
    // (0, 0) to (10, 0) with w = 0 and h = 2 the corners are (0, -1), (10, -1), (10, 1) and (0,
    // 1).
    double x[4] = {x1 - w / 2.0, x2 - w / 2.0, x2 + w / 2.0, x1 + w / 2.0};
    double y[4] = {y1 - h / 2.0, y2 - h / 2.0, y2 + h / 2.0, y1 + h / 2.0};
    polygon_scheme(4, x, y, fill_slot, fill_index, line_kind, line_slot);
}

void Plot_Rotated_Rectangle(double x, double y, double w, double h, double phi, int fill_slot, int fill_index,
                            int line_kind, int line_slot)
{
    if (!all_finite({x, y, w, h, phi}))
        return;
    Save_Plot_State();
    double px[4] = {x + w / 2.0, x + w / 2.0, x - w / 2.0, x - w / 2.0};
    double py[4] = {y + h / 2.0, y - h / 2.0, y - h / 2.0, y + h / 2.0};
    Rotate_Plot_Points(px, py, 4, x, y, phi);
    if (fill_slot >= 0) {
        Set_Plot_Colour_Slot(fill_slot);
        Set_Plot_Fill_Colour(fill_index);
        Fill_Plot_Polygon(4, px, py);
    }
    // The line kind only switches the outline on here; it is not written, so the edges take the
    // kind that is current.
    if (line_kind >= 0 && line_slot >= 0) {
        Set_Plot_Colour_Slot(line_slot);
        Plot_Polyline(4, px, py);
    }
    Restore_Plot_State();
}

// A filled triangle and its three edges P0-P1, P0-P2, P1-P2 as coloured lines.
static void solid_triangle(double px[3], double py[3], int fill_slot, int line_slot, int line_kind)
{
    // There is no test for a negative fill slot: the colour call then does nothing and the
    // triangle is filled in the current colour.
    Set_Plot_Colour_Slot(fill_slot);
    Set_Plot_Fill_Colour(PLOT_SHAPE_FILL_SOLID);
    Fill_Plot_Polygon(3, px, py);
    if (line_kind >= 0) {
        Plot_Coloured_Line(px[0], py[0], px[1], py[1], line_slot, line_kind);
        Plot_Coloured_Line(px[0], py[0], px[2], py[2], line_slot, line_kind);
        Plot_Coloured_Line(px[1], py[1], px[2], py[2], line_slot, line_kind);
    }
}

void Plot_Right_Triangle(double x, double y, double a, double b, double phi, int quadrant, int fill_slot, int line_slot)
{
    if (!all_finite({x, y, a, b, phi}))
        return;
    Save_Plot_State();
    // Quadrant 0 puts P1 at -a and P2 at +b from it, 1 gives +a and +b, 2 gives +a and -b, any
    // other value -a and -b. These signs hold before the rotation by phi.
    double sa = quadrant == 1 || quadrant == 2 ? 1.0 : -1.0; // side of P1
    double sb = quadrant == 0 || quadrant == 1 ? 1.0 : -1.0; // side of P2 from P1
    double px[3] = {x, x + sa * a, x + sa * a}, py[3] = {y, y, y + sb * b};
    Rotate_Plot_Points(px, py, 3, x, y, phi);
    solid_triangle(px, py, fill_slot, line_slot, 1);
    Restore_Plot_State();
}

void Plot_Arrow_Head_At_Angle(double x, double y, double s, double alpha, double delta, int fill_slot, int line_kind,
                              int line_slot)
{
    if (!(s >= 0.001) || !all_finite({x, y, s, alpha, delta}))
        return;
    Save_Plot_State();
    double b = alpha + delta;
    double px[3] = {x, x + s * Snap_Unit_Value(cos(alpha)), x + s * Snap_Unit_Value(cos(b))};
    // The sine is subtracted, which makes the angles turn clockwise in a y-up frame, as in
    // Rotate_Plot_Points.
    double py[3] = {y, y - s * Snap_Unit_Value(sin(alpha)), y - s * Snap_Unit_Value(sin(b))};
    solid_triangle(px, py, fill_slot, line_slot, line_kind);
    Restore_Plot_State();
}

void Plot_Arrow_Head(double x, double y, double s, int direction, int fill_slot, int line_kind, int line_slot)
{
    if (direction < 0 || direction > 3)
        return;
    // Direction 1 gives legs at 90 and 180 degrees, so the corners beside the tip are (x, y - s)
    // and (x - s, y).
    Plot_Arrow_Head_At_Angle(x, y, s, direction * HALF_PI, HALF_PI, fill_slot, line_kind, line_slot);
}

// The geometry of a weld mark: end point E of the leader, far end xe of the
// reference line, horizontal alignment of the label and the side (+1 or -1)
// towards which the triangle leans from xe. The reference line stands lift
// above the point (directions 0 and 1) or at least 3 t below it (2 and 3),
// reach further out than the leader's plain 1 t. False for other directions.
struct WeldMark {
    double ex, ey, xe;
    int align;
    double side;
};

static bool weld_mark(double x, double y, double a, int direction, double t, double lift, WeldMark *m,
                      double reach = 0.0)
{
    // Measured from the point, not from E. With s = 10 (t = 1), a = 4 and no reach, direction 0
    // puts E at x + 1 and the far end at x + 6; a throat above 9.45 moves the far end to x + 7.
    double len = a > 9.45 ? 7.0 * t : 6.0 * t;
    switch (direction) {
    case 0:
        *m = {x + t + reach, y - lift, x + len + reach, 3, -1.0};
        return true;
    case 1:
        *m = {x - t - reach, y - lift, x - len - reach, 1, 1.0};
        return true;
    // The triangle rises 2 t from the reference line, so the minimum of 3 t keeps its top at least
    // t below the point. A plain single mark passes only t and is raised to 3 t here.
    case 2:
        *m = {x - t - reach, y + std::fmax(3.0 * t, lift), x - len - reach, 1, 1.0};
        return true;
    case 3:
        *m = {x + t + reach, y + std::fmax(3.0 * t, lift), x + len + reach, 3, -1.0};
        return true;
    default:
        // The mark stays unset in this case, so callers must test the result before they read it.
        return false;
    }
}

static void weld_triangle(double px[3], double py[3], int fill_slot, int line_slot)
{
    if (fill_slot >= 0) {
        Set_Plot_Colour_Slot(fill_slot);
        Set_Plot_Fill_Colour(PLOT_SHAPE_FILL_SOLID);
        Fill_Plot_Polygon(3, px, py);
    }
    // The outline is drawn with or without a fill; a negative line slot leaves the colour as it
    // was, after a fill the fill colour.
    Set_Plot_Colour_Slot(line_slot);
    Plot_Polyline(3, px, py);
}

void Format_Weld_Throat_Label(double a, char *out, size_t size)
{
    // hundredths, as the checks print the throat (a_w = 3.92 mm reads
    // "a3.92", never the thinner "a3.9" nor the thicker "a4")
    double shown = Round_To_Decimals(a, 2);
    // The shortest form that still shows the rounded value wins: 4.0 gives "a4", 3.9 gives "a3.9",
    // and 3.9178 is first rounded to 3.92 and gives "a3.92". The tolerances are needed because a
    // value such as 3.9 has no exact binary form.
    if (std::fabs(shown - std::round(shown)) < 1e-9)
        snprintf(out, size, "a%.0lf", shown);
    else if (std::fabs(shown * 10.0 - std::round(shown * 10.0)) < 1e-7)
        snprintf(out, size, "a%.1lf", shown);
    else
        snprintf(out, size, "a%.2lf", shown);
}

// How far the label of a single weld mark hangs under its reference line.
static double label_drop(double t)
{
    // Used both for drawing the label and for reporting its place, so a change here moves the two
    // together.
    return 0.4 * t;
}

bool Get_Fillet_Weld_Label_Place(double x, double y, double a, int direction, double s, double *lx, double *ly,
                                 int *v, int *h)
{
    double t = 0.1 * s;
    WeldMark m;
    // The lift t must match the default that weld_symbol takes for a single mark. At (0, 0) with a
    // = 4, s = 10 and direction 2, E is (-1, 3) and the label place (-1, 3.4). On false the
    // outputs are left untouched.
    if (!(a >= 0.001) || !all_finite({x, y, a, s}) || !weld_mark(x, y, a, direction, t, t, &m))
        return false;
    *lx = m.ex;
    *ly = m.ey + label_drop(t);
    *v = 2;
    *h = m.align;
    return true;
}

static void weld_symbol(double x, double y, double a, int direction, double s, int fill_slot, int line_kind,
                        int line_slot, bool twin, double reach = 0.0, double lift = -1.0)
{
    double t = 0.1 * s;
    WeldMark m;
    // A negative lift asks for the default. The double mark needs 3 t because its triangle also
    // reaches 2 t below the line, which in directions 0 and 1 still leaves t above the point.
    if (lift < 0.0)
        lift = twin ? 3.0 * t : t;
    if (!(a >= 0.001) || !all_finite({x, y, a, s, reach, lift}) || !weld_mark(x, y, a, direction, t, lift, &m, reach))
        return;
    Save_Plot_State();
    // With a negative line kind the two coloured lines write nothing and the triangles are skipped
    // below, so only the label remains.
    if (line_kind >= 0)
        Write_Plot_Line_Kind(line_kind);
    dash_solid();
    Plot_Coloured_Line(x, y, m.ex, m.ey, line_slot, line_kind);
    Plot_Coloured_Line(m.ex, m.ey, m.xe, m.ey, line_slot, line_kind);
    Set_Plot_Colour_Slot(Plot_Colour_Table.black);
    char label[32];
    Format_Weld_Throat_Label(a, label, sizeof label);
    // the label hangs under the reference line with a gap of 0.4 t (the
    // sketches' y runs down the page), not on the line; a double weld's
    // triangles stand on both sides of the line's end: its label follows
    // them on the line
    if (twin)
        Plot_Aligned_Text(m.xe - m.side * 0.5 * t, m.ey, 4, m.align, "%s", label);
    else
        Plot_Aligned_Text(m.ex, m.ey + label_drop(t), 2, m.align, "%s", label);
    if (line_kind >= 0) {
        // The side turns the triangle back over the reference line. For direction 0 at (0, 0) with
        // s = 10 and a = 4, d is -2 and the corners are (6, -1), (4, -3) and (4, -1).
        double d = 2.0 * t * m.side;
        double px[3] = {m.xe, m.xe + d, m.xe + d}, py[3] = {m.ey, m.ey - 2.0 * t, m.ey};
        weld_triangle(px, py, fill_slot, line_slot);
        if (twin) {
            double qx[3] = {m.xe, m.xe + d, m.xe + d}, qy[3] = {m.ey, m.ey - 2.0 * t, m.ey + 2.0 * t};
            weld_triangle(qx, qy, fill_slot, line_slot);
        }
    }
    Restore_Plot_State();
}

void Plot_Fillet_Weld_Symbol(double x, double y, double a, int direction, double s, int fill_slot, int line_kind,
                             int line_slot)
{
    weld_symbol(x, y, a, direction, s, fill_slot, line_kind, line_slot, false);
}

bool Get_Fillet_Weld_Label_Place_Clear(double x, double y, double a, int direction, double s, double reach, double drop,
                                       double *lx, double *ly, int *v, int *h)
{
    double t = 0.1 * s;
    WeldMark m;
    // The same split as in Plot_Fillet_Weld_Symbol_Clear: upward marks ignore reach and drop and
    // report the plain place.
    if (direction != 2 && direction != 3)
        return Get_Fillet_Weld_Label_Place(x, y, a, direction, s, lx, ly, v, h);
    if (!(a >= 0.001) || !all_finite({x, y, a, s, reach, drop}) ||
        !weld_mark(x, y, a, direction, t, drop, &m, std::fmax(reach, 0.0)))
        return false;
    *lx = m.ex;
    *ly = m.ey + label_drop(t);
    *v = 2;
    *h = m.align;
    return true;
}

void Plot_Fillet_Weld_Symbol_Clear(double x, double y, double a, int direction, double s, double reach, double drop,
                                   int fill_slot, int line_kind, int line_slot)
{
    // The drop is held at zero or more because weld_symbol reads a negative lift as a request for
    // its default; weld_mark then raises it to 3 t where it is smaller.
    if (direction == 2 || direction == 3)
        weld_symbol(x, y, a, direction, s, fill_slot, line_kind, line_slot, false, std::fmax(reach, 0.0),
                    std::fmax(drop, 0.0));
    else
        weld_symbol(x, y, a, direction, s, fill_slot, line_kind, line_slot, false);
}

void Plot_Double_Fillet_Weld_Symbol(double x, double y, double a, int direction, double s, int fill_slot, int line_kind,
                                    int line_slot)
{
    weld_symbol(x, y, a, direction, s, fill_slot, line_kind, line_slot, true);
}

void Plot_Double_Fillet_Weld_Symbol_Clear(double x, double y, double a, int direction, double s, double reach,
                                          double lift, int fill_slot, int line_kind, int line_slot)
{
    // For directions 0 and 1 weld_mark applies no minimum of its own, so the 3 t (0.3 s) is
    // enforced here: with s = 10 a lift of 2 becomes 3, a lift of 8 stays.
    if (direction == 0 || direction == 1)
        weld_symbol(x, y, a, direction, s, fill_slot, line_kind, line_slot, true, std::fmax(reach, 0.0),
                    std::fmax(lift, 0.3 * s));
}

void Plot_Radius_Label(double x, double y, double r, int direction, double s)
{
    WeldMark m;
    if (!(r >= 0.001) || !all_finite({x, y, r, s}) || !weld_mark(x, y, r, direction, 0.1 * s, 0.1 * s, &m))
        return;
    Save_Plot_State();
    dash_solid();
    Set_Plot_Colour_Slot(Plot_Colour_Table.black);
    // The anchor is E itself, without the drop used for weld labels, and no leader is drawn. The
    // radius is shown rounded to a whole number, so 12.6 reads "r13".
    Plot_Aligned_Text(m.ex, m.ey, 2, m.align, "r%.0lf", r);
    Restore_Plot_State();
}
