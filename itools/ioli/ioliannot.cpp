// Annotation symbols and leader texts of the print-list graphics.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/ioli/ioliannot.h"

#include "itools/geo/geo2d.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplprim.h"
#include "itools/ioli/ioliplspf.h"
#include "itools/ioli/iolipltext.h"
#include "itools/ubro/ubro.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

static const char *const Rebar_Grade[REBAR_GRADES] = {"BSt 220/340", "BSt 420S", "BSt 500S"};
static const int Rebar_Diameter[REBAR_DIAMETERS] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28, 0, 0};

void Plot_Rebar_Label(double x1, double y1, double x2, double y2, double h, int grade, int bar, double spacing,
                      double area, double cover, double V, int number)
{
    const OliplotState &s = Oliplot_State;
    if (grade < 0 || grade >= REBAR_GRADES || bar < 0 || bar >= REBAR_DIAMETERS)
        return;
    if (!((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) >= 25.0))
        return;
    double xs = s.x_scale, ys = s.y_scale;
    Save_Plot_State();
    Print_To_File(s.graphic_file, " 4 %d\n", 1);
    Set_Plot_Dash_Pattern(0);
    double a = Calc_Segment_Angle(x1, y1, x2, y2), c = cos(a), n = sin(a);
    Plot_Line(x1 - h * c / xs, y1 - h * n / ys, x2 + h * c / xs, y2 + h * n / ys);
    double px[2] = {x1, x2}, py[2] = {y1, y2};
    for (int i = 0; i < 2; ++i)
        Plot_Line(px[i] - 6 * h * n / xs, py[i] + 6 * h * c / ys, px[i] + 4.4 * h * n / xs,
                  py[i] - 4.4 * h * c / ys);
    double b = a + PI / 4;
    double u = cos(b) * h * 0.5656854249492381 * 1.5 / xs, v = sin(b) * h * 0.5656854249492381 * 1.5 / ys;
    for (int i = 0; i < 2; ++i)
        Plot_Line(px[i] - u, py[i] - v, px[i] + u, py[i] + v);
    Set_Plot_Text_Rotation(a);
    Print_To_File(s.graphic_file, " 13 %lf\n", 2.1 * h);
    Print_To_File(s.graphic_file, " 8 %d\n", 6);
    // Texts beside the middle, across the bar (offsets in the y scale).
    double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    char text[PLOT_TEXT_MAX + 1];
    snprintf(text, sizeof text, "%5.2f cm²", area);
    Plot_Centred_Text_Rotated(mx - 1.6 * h / ys * n, my + 1.6 * h / ys * c, text);
    snprintf(text, sizeof text, "   %d/%4.1f", Rebar_Diameter[bar], spacing);
    double bx = mx - 4.8 * h / ys * n, by = my + 4.8 * h / ys * c;
    Print_To_File(s.graphic_file, " 27 %.1f %.1f %%FONT%%\\%s\n", bx * xs - 8.48 * h, by * ys + 1.3 * h,
                  "DURCHM.OCM");
    Plot_Centred_Text_Rotated(bx, by, text);
    snprintf(text, sizeof text, "C=%.0fcm V=%.0f", cover * 100, V);
    Print_To_File(s.graphic_file, " 13 %lf\n", 1.8 * h);
    Plot_Centred_Text_Rotated(mx + 1.6 * h / ys * n, my - 1.6 * h / ys * c, text);
    if (number >= 1)
        snprintf(text, sizeof text, "%s Nr. %i", Rebar_Grade[grade], number);
    else
        snprintf(text, sizeof text, "%s", Rebar_Grade[grade]);
    Plot_Centred_Text_Rotated(mx + 4 * h / ys * n, my - 4 * h / ys * c, text);
    Restore_Plot_State();
}

void Plot_Bold_Text(double x, double y, const char *text)
{
    const OliplotState &s = Oliplot_State;
    if (!text)
        text = "";
    double dx = 0.01 / s.x_scale, dy = 0.01 / s.y_scale;
    Write_SPF_Group(1);
    Plot_Text(x, y, text);
    Plot_Text(x + dx, y, text);
    Plot_Text(x, y + dy, text);
    Plot_Text(x + dx, y + dy, text);
    Write_SPF_Group(0);
}

// A filled rectangle or polygon of a detail symbol: its fill pattern and
// plot-file filling, drawn only while the fill flag is on.
static void detail_fill(int n, double x[], double y[], int pattern, int filling)
{
    if (!Get_Plot_Fill_Flag())
        return;
    Set_Plot_Fill_Colour(pattern);
    if (Get_SPF_File()) {
        Set_SPF_Linetype(0);
        Set_SPF_Pen(1);
        Set_SPF_Filling(filling);
    }
    Plot_Filled_Polygon(n, x, y);
}

static void detail_rectangle(double xa, double ya, double xb, double yb, int pattern, int filling)
{
    double x[4] = {xa, xb, xb, xa}, y[4] = {ya, ya, yb, yb};
    detail_fill(4, x, y, pattern, filling);
}

// The three bands behind the cross-section of types 0 and 1 (from xa to xb).
static void detail_bands(double xa, double xb, double y, double s)
{
    double r = s / 2;
    bool swapped = Oliplot_State.y_axis_mode == 2;
    detail_rectangle(xa, y - r, xb, y - s / 4, swapped ? 1 : 19, swapped ? 4 : 1);
    detail_rectangle(xa, y - s / 4, xb, y + s / 4, 11, 3);
    detail_rectangle(xa, y + s / 4, xb, y + r, swapped ? 19 : 1, swapped ? 1 : 4);
}

// Dash-dot axis of types 0 and 1.
static void detail_axis(double xa, double xb, double y)
{
    Print_To_File(Oliplot_State.graphic_file, " 6 %lf\n", 0.015);
    Set_Plot_Dash_Pattern(3);
    if (Get_SPF_File())
        Set_SPF_Linetype(2);
    Plot_Line(xa, y, xb, y);
}

// Thick solid lines of types 4 to 7.
static void detail_thick_lines(void)
{
    Print_To_File(Oliplot_State.graphic_file, " 6 %lf\n", 0.035);
    Set_Plot_Dash_Pattern(0);
    if (Get_SPF_File()) {
        Set_SPF_Pen(3);
        Set_SPF_Linetype(0);
    }
}

void Plot_Detail_Symbol(int unused, int type, double s, double x, double y, double w)
{
    (void)unused;
    const OliplotState &st = Oliplot_State;
    double r = s / 2;
    double up = st.y_axis_mode == 2 ? -1.0 : 1.0; // flags point up on the page
    Save_Plot_State();
    Print_To_File(st.graphic_file, " 6 %lf\n", 0.02);
    switch (type) {
    case 0:
        detail_rectangle(x - 4, y - r - 4, x, y + r + 4, 1, 4);
        detail_bands(x - r - 4, x - 4, y, s);
        detail_axis(x - r - 4 - s, x - 4 + s, y);
        break;
    case 1:
        detail_rectangle(x, y - r - 4, x + 4, y + r + 4, 1, 4);
        detail_bands(x + 4, x + 4 + r, y, s);
        detail_rectangle(x + 4 + r, y - r + 0.16 * s, x + 9 + r, y + r - 0.16 * s, 20, 3);
        detail_axis(x + 4 - s, x + 4 + r + s, y);
        break;
    case 2:
    case 3: {
        double hx[6] = {x + 0.433 * s, x, x - 0.433 * s, x - 0.433 * s, x, x + 0.433 * s};
        double hy[6] = {y - 0.25 * s, y - 0.5 * s, y - 0.25 * s, y + 0.25 * s, y + 0.5 * s, y + 0.25 * s};
        detail_fill(6, hx, hy, 43, 3);
        if (type == 3) {
            double ix[6] = {x + 0.216 * s, x, x - 0.216 * s, x - 0.216 * s, x, x + 0.216 * s};
            double iy[6] = {y - 0.125 * s, y - 0.25 * s, y - 0.125 * s, y + 0.125 * s, y + 0.25 * s,
                            y + 0.125 * s};
            detail_fill(6, ix, iy, 1, 4);
        }
        Print_To_File(st.graphic_file, " 6 %lf\n", 0.015);
        Set_Plot_Dash_Pattern(0);
        Plot_Line(x - 0.8 * s, y, x + 0.8 * s, y);
        Plot_Line(x, y - 0.8 * s, x, y + 0.8 * s);
        break;
    }
    case 4:
    case 5: {
        detail_thick_lines();
        double e = x + w + r;
        Plot_Line(x - r, y, e, y);
        Plot_Line(x - r + s / 4, y - s / 4, x - r + s / 4, y + s / 4);
        Plot_Line(e - s / 4, y - s / 4, e - s / 4, y + s / 4);
        if (type == 4) {
            Plot_Line(e - s / 4, y + up * s / 4, e, y + up * r);
            Plot_Line(e, y + up * r, e + 0.12 * s, y + up * 0.38 * s);
        }
        break;
    }
    case 6:
    case 7:
        detail_thick_lines();
        Plot_Line(x, y - 0.6 * s, x, y + 0.6 * s);
        Plot_Line(x - 0.6 * s, y, x + 0.6 * s, y);
        Set_Plot_Fill_Colour(64);
        if (Get_SPF_File())
            Set_SPF_Filling(0);
        Plot_Filled_Circle(x, y, 0.2 * s);
        if (type == 6) {
            Plot_Line(x, y, x + 0.426 * s, y + up * 0.426 * s);
            Plot_Line(x + 0.426 * s, y + up * 0.426 * s, x + 0.546 * s, y + up * 0.246 * s);
        }
        break;
    default:
        break;
    }
    Restore_Plot_State();
}

// A point in plot-file coordinates: turned by the base rotation, y mirrored
// in y axis mode 2 (the mirror is its own inverse).
static double mirrored(double y)
{
    return Oliplot_State.y_axis_mode == 2 ? Oliplot_State.mirror_reference - y : y;
}

static void plot_file_point(double x, double y, double *px, double *py)
{
    Turn_Plot_Point(x, y, px, py);
    *py = mirrored(*py);
}

// Hatch strokes written straight into the plot file: from the lower corner of
// the box, strokes of the vector d, the start moving by (step x, step y).
static void hatch_strokes(double ax, double ay, double bx, double by, double ox, double oy, double dx, double dy,
                          double step_x, double step_y)
{
    enum { MAX_STROKES = 100000 };
    double pax, pay, pbx, pby, pcx, pcy;
    plot_file_point(ax, ay, &pax, &pay);
    plot_file_point(bx, by, &pbx, &pby);
    plot_file_point(bx + ox, by + oy, &pcx, &pcy);
    double low_x = fmin(pax, pcx), low_y = fmin(pay, pcy), high_x = fmax(pax, pcx), high_y = fmax(pay, pcy);
    // The stroke vector turns with the drawing but is not mirrored.
    double tdx, tdy;
    Turn_Plot_Point(dx, dy, &tdx, &tdy);
    Set_SPF_Linetype(0);
    Set_SPF_Pen(0);
    // The far end is reached within rounding (a segment to the left has a
    // direction of pi, whose sine is not quite 0).
    double tolerance = 1e-9 * (step_x + step_y);
    double sx = low_x, sy = low_y;
    for (int k = 0; k < MAX_STROKES && sx <= pbx + tolerance && sy <= pby + tolerance; ++k) {
        if (sx + tdx < high_x && sy + tdy < high_y)
            Write_SPF_Line(sx, mirrored(sy), sx + tdx, mirrored(sy + tdy));
        sx += step_x;
        sy += step_y;
    }
}

void Plot_Hatched_Strip(double x1, double y1, double x2, double y2, double e, int side)
{
    OliplotState &s = Oliplot_State;
    // A strip without width or side has nothing to hatch (and no step to end on).
    if (side < 0 || side > 3 || !(e != 0.0) || !std::isfinite(e))
        return;
    double a = Calc_Segment_Angle(x1, y1, x2, y2), sa = sin(a), ca = cos(a);
    static const double Offset_Sign[4][2] = {{-1, -1}, {1, 1}, {1, -1}, {-1, 1}};
    double ox = Offset_Sign[side][0] * e * sa, oy = Offset_Sign[side][1] * e * ca;
    Save_Plot_State();
    Print_To_File(s.graphic_file, " 6 %lf\n", 0.0);
    Print_To_File(s.graphic_file, " 38 %d %s %d\n", 2, "0.01 0.55", 0);
    Set_Plot_Fill_Colour(45);
    // A: the end with the smaller x; of a vertical segment the lower end on the page.
    double ax = x1, ay = y1, bx = x2, by = y2;
    bool vertical = fabs(x2 - x1) < 0.00001;
    bool swap = vertical ? (s.y_axis_mode == 2 ? y2 > y1 : y2 < y1) : x2 < x1;
    if (swap) {
        ax = x2, ay = y2;
        bx = x1, by = y1;
    }
    if (s.plot_file) {
        const double q = PI / 4.0; // 45 degrees
        double dx, dy;
        if (side == 0)
            dx = sin(a - q), dy = -cos(a - q);
        else if (side == 2)
            dx = sin(a + q), dy = cos(a + q);
        else
            dx = sin(a - q), dy = cos(a - q);
        hatch_strokes(ax, ay, bx, by, ox, oy, 1.41 * e * dx, 1.41 * e * dy, fabs(e * ca), fabs(e * sa));
    }
    // The strip itself goes to the print list only.
    if (Get_Plot_Fill_Flag()) {
        double px[4] = {ax, bx, bx + ox, ax + ox}, py[4] = {ay, by, by + oy, ay + oy};
        FILE *plot_file = s.plot_file;
        s.plot_file = nullptr;
        Plot_Filled_Polygon(4, px, py);
        s.plot_file = plot_file;
    }
    Restore_Plot_State();
}

// The formatted text of a leader, cut to 255 characters and trimmed at its end.
static int leader_format(char text[PLOT_TEXT_MAX + 1], const char *format, va_list ap)
{
    Format_Plot_Text(text, PLOT_TEXT_MAX + 1, format, ap);
    int n = (int)strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        text[--n] = '\0';
    return n;
}

// Leader from (x1, y1) to the nearer of the underline's far end E and its start
// (x2, y2), and the underline. Returns 1 when the leader ends at E.
static int leader_lines(double x1, double y1, double x2, double y2, double ex)
{
    int to_end = hypot(ex - x1, y2 - y1) < hypot(x2 - x1, y2 - y1);
    Plot_Line(x1, y1, to_end ? ex : x2, y2);
    Plot_Line(x2, y2, ex, y2);
    return to_end;
}

// The formatted text of a leader (as leader_format) with the plot state saved
// and the leader's line settings made; returns the text's length.
static int begin_leader(char text[PLOT_TEXT_MAX + 1], const char *format, va_list ap)
{
    int n = leader_format(text, format, ap);
    Save_Plot_State();
    Print_To_File(Oliplot_State.graphic_file, " 4 %d\n", 1);
    Set_Plot_Dash_Pattern(0);
    return n;
}

void Plot_Leader_Text(double x1, double y1, double x2, double y2, double h, const char *format, ...)
{
    const OliplotState &s = Oliplot_State;
    char text[PLOT_TEXT_MAX + 1];
    va_list ap;
    va_start(ap, format);
    int n = begin_leader(text, format, ap);
    va_end(ap);
    if (s.plot_file) {
        Set_SPF_Linetype(0);
        Set_SPF_Pen(0);
        Set_SPF_Filling(5);
        Set_SPF_Font(4);
    }
    double u = h / s.y_scale;
    double ex = x2 + (n + 1) * u;
    int to_end = leader_lines(x1, y1, x2, y2, ex);
    double Y = s.y_mirrored ? y2 - 0.2 * u : y2 + 0.2 * u;
    if (to_end)
        Plot_Aligned_Text_Rotated(ex - 0.6 * u, Y, 2, 1, "%s", text);
    else
        Plot_Aligned_Text_Rotated(x2 + 0.6 * u, Y, 2, 3, "%s", text);
    Restore_Plot_State();
}

void Plot_Leader_Text_Flag(double x1, double y1, double x2, double y2, int no_flag, double h,
                           const char *format, ...)
{
    const OliplotState &s = Oliplot_State;
    char text[PLOT_TEXT_MAX + 1];
    va_list ap;
    va_start(ap, format);
    int n = begin_leader(text, format, ap);
    va_end(ap);
    Print_To_File(s.graphic_file, " 13 %lf\n", h);
    double u = h / s.y_scale;
    leader_lines(x1, y1, x2, y2, x2 + (n + 2) * 0.82 * u);
    double k = s.y_mirrored ? -h : h;
    double Y = y2 + 0.2 * k / s.y_scale;
    Plot_Aligned_Text_Rotated(x2 + 0.1 * u, Y, 2, 3, "%s", text);
    Set_Plot_Fill_Colour(1);
    if (!no_flag) {
        double fx[3] = {x2 + 0.96 * n * u, x2 + 0.96 * n * u + u, x2 + 0.96 * n * u};
        double fy[3] = {Y, Y, Y + k / s.y_scale};
        if (s.plot_file)
            Set_SPF_Filling(0);
        if (Get_Plot_Fill_Flag())
            Plot_Filled_Triangle(fx, fy);
        Print_To_File(s.graphic_file, " 4 %d\n", 2);
        Plot_Line(fx[0], fy[0], fx[1], fy[1]);
        Plot_Line(fx[1], fy[1], fx[2], fy[2]);
        Plot_Line(fx[0], fy[0], fx[2], fy[2]);
    }
    Restore_Plot_State();
}
