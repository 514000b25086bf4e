// Number labels of dimensions, axis arrows, section cut lines and arrow
// dimensions of the print-list graphics.
#include "itools/ioli/ioliplnum.h"

#include "itools/geo/geo2d.h"
#include "itools/ioli/iolipldim.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplprim.h"
#include "itools/ioli/iolipltext.h"
#include "itools/ubro/ubro.h"
#include "itools/ubro/ubrosort.h"

#include <cmath>
#include <cstring>

// Placement of a label whose estimated width is W against the compared value;
// W becomes 0 wherever the label is not to be staggered. A label fits
// between the points (codes -2 and 2) when it leaves room beside it as well
// (room, in the units of W): the end marks' strokes stay clear of it.
static int label_placement(int placement, double compared, double *W, double room)
{
    bool fits = !(*W + room > compared);
    switch (placement) {
    case -2:
    case 2:
        *W = 0.0;
        return fits ? 0 : placement / 2;
    case -1:
    case 1:
        return placement;
    default:
        return 0;
    }
}

// The room a label of size unit t needs beside its value text between the
// end marks, in page cm: a gap of half a unit at each end, and the second
// text (three quarters high, 0.08 of the text height behind the value).
static double side_room(double t, const char *second)
{
    return t + Dimension_Second_Text_Length(t, second);
}

static double length_rule(double x1, double y1, double x2, double y2, double t, int placement)
{
    double r = Round_To_Decimals(hypot(x2 - x1, y2 - y1), 1);
    double w = trunc(r + 0.0001), f = r - w;
    char main_text[64], second[16];
    if (f < 0.05)
        snprintf(second, sizeof second, " ");
    else
        snprintf(second, sizeof second, "%.0lf", f * 10.0);
    snprintf(main_text, sizeof main_text, "%.0f", w);
    double W = 2.0 * t * (double)strlen(main_text) / Oliplot_State.larger_scale;
    placement = label_placement(placement, w, &W, side_room(t, second) / Oliplot_State.larger_scale);
    return Plot_Dimension(x1, y1, x2, y2, t, main_text, second, W, placement);
}

double Plot_Length_Dimension(double x1, double y1, double x2, double y2, double t, int placement)
{
    return length_rule(x1, y1, x2, y2, t, placement);
}

double Plot_Offset_Length_Dimension(double x1, double y1, double x2, double y2, double d, double t,
                                    int placement)
{
    double a = atan2(y2 - y1, x2 - x1);
    double dx = -d * sin(a), dy = d * cos(a);
    return length_rule(x1 + dx, y1 + dy, x2 + dx, y2 + dy, t, placement);
}

double Plot_Unit_Dimension(int placement, double x1, double y1, double x2, double y2, double t, double g)
{
    double ag = fabs(g);
    double r = Round_To_Decimals(hypot(x2 - x1, y2 - y1) / ag, 1);
    double w = trunc(r + 0.0001), f = r - w, value = w;
    char main_text[64], second[16] = "";
    if (g > 0.0) {
        if (f >= 0.74999)
            value = Round_To_Decimals(r, 0);
        else if (f >= 0.25)
            snprintf(second, sizeof second, "5");
    } else {
        snprintf(second, sizeof second, "%.0lf", f * 10.0);
    }
    if (value < 100.0)
        snprintf(main_text, sizeof main_text, "%.0f", value);
    else
        snprintf(main_text, sizeof main_text, "%.2f", value * 0.01);
    double W = 2.0 * t * (double)strlen(main_text) / (ag * Oliplot_State.larger_scale);
    placement = label_placement(placement, value, &W, side_room(t, second) / (ag * Oliplot_State.larger_scale));
    return Plot_Dimension(x1, y1, x2, y2, t, main_text, second, W * ag, placement);
}

double Plot_Guarded_Unit_Dimension(double x1, double y1, double x2, double y2, double t, double g,
                                   int placement)
{
    if (!(fabs(g) >= 0.00001))
        return 0.0;
    return Plot_Unit_Dimension(placement, x1, y1, x2, y2, t, g);
}

static bool is_half(double f)
{
    double rf = Round_To_Decimals(f, 2);
    return rf >= 0.25 && rf < 0.74999;
}

double Plot_Metre_Dimension(double x1, double y1, double x2, double y2, double t)
{
    double r = Round_To_Decimals(hypot(x2 - x1, y2 - y1), 3);
    if (!(r >= 0.01))
        return 0.0;
    double c = 100.0 * r, m = trunc(c + 0.0001), f = c - m;
    char main_text[64], second[16] = "";
    if (is_half(f))
        snprintf(second, sizeof second, "5");
    if (r < 1.0) {
        if (is_half(f))
            snprintf(main_text, sizeof main_text, "%d", (int)m);
        else
            snprintf(main_text, sizeof main_text, "%.0f", c);
    } else {
        if (Round_To_Decimals(f - 0.75, 2) >= 0.0)
            m += 1.0;
        snprintf(main_text, sizeof main_text, "%.2f", 0.01 * m);
    }
    double W = 1.68 * t * (double)strlen(main_text) / Oliplot_State.x_scale;
    return Plot_Dimension(x1, y1, x2, y2, t, main_text, second, W, 0);
}

// One axis: shaft, head and label, from six local points placed by the rotation.
static void axis(double x0, double y0, double rotation, double *x, double *y, const char *label)
{
    Transform_Points_Back(x, y, 6, x0, y0, rotation, 1.0);
    Plot_Line(x[0], y[0], x[1], y[1]);
    if (Oliplot_State.fill_flag)
        Plot_Filled_Triangle(x + 2, y + 2);
    if (label)
        Plot_Centred_Text(x[5], y[5], label);
}

void Plot_Axis_Arrows(double x0, double y0, const char *label1, const char *label2, double length,
                      double rotation)
{
    FILE *g_file = Oliplot_State.graphic_file;
    double g = length / Oliplot_State.larger_scale, h = 0.2 * g, l = h / 2.0;
    Save_Plot_State();
    Print_To_File(g_file, " 4 %d\n", 4);
    Print_To_File(g_file, " 38 %d %s %d\n", 0, " ", 0);
    Set_Plot_Fill_Colour(55);
    Print_To_File(g_file, " 13 %lf\n", fmax(length / 4.0, 0.1875));
    Print_To_File(g_file, " 8 %d\n", 6);
    double x1[6] = {0.0, g - l, g, g - h, g - h, g}, y1[6] = {0.0, 0.0, 0.0, l, -l, -1.5 * h};
    axis(x0, y0, rotation, x1, y1, label1);
    double x2[6] = {0.0, 0.0, 0.0, -l, l, -1.5 * h}, y2[6] = {0.0, g - l, g, g - h, g - h, g};
    axis(x0, y0, rotation, x2, y2, label2);
    Restore_Plot_State();
}

void Plot_Section_Cut_Line(double x1, double y1, double x2, double y2, double d, const char *label1,
                           const char *label2)
{
    const OliplotState &s = Oliplot_State;
    double a = Calc_Segment_Angle(x1, y1, x2, y2), sa = sin(a), ca = cos(a);
    Save_Plot_State();
    Print_To_File(s.graphic_file, " 6 %lf\n", 0.025);
    Print_To_File(s.graphic_file, " 38 %d %s %d\n", 4, "0.2 0.07 0.008 0.07", 0);
    double sx[2] = {x1 - 2.0 * d * sa / s.x_scale, x2 - 2.0 * d * sa / s.x_scale};
    double sy[2] = {y1 + 2.0 * d * ca / s.y_scale, y2 + 2.0 * d * ca / s.y_scale};
    const char *label[2] = {label1, label2};
    if (label1)
        Plot_Line(sx[0], sy[0], x1, y1);
    Plot_Line(x1, y1, x2, y2);
    if (label2)
        Plot_Line(x2, y2, sx[1], sy[1]);
    double k = 0.26 / s.larger_scale;
    if (d < 0.0)
        k = -k;
    Set_Plot_Fill_Colour(64);
    Print_To_File(s.graphic_file, " 38 %d %s %d\n", 0, " ", 0);
    if (s.fill_flag)
        for (int i = 0; i < 2; ++i)
            if (label[i]) {
                double hx[3] = {sx[i], sx[i] + k * cos(a + PI * 2.0 / 3.0), sx[i] + k * cos(a + PI / 3.0)};
                double hy[3] = {sy[i], sy[i] + k * sin(a + PI * 2.0 / 3.0), sy[i] + k * sin(a + PI / 3.0)};
                Plot_Filled_Triangle(hx, hy);
            }
    Print_To_File(s.graphic_file, " 13 %lf\n", 0.25);
    Print_To_File(s.graphic_file, " 8 %d\n", 6);
    // Each label stands beyond its head on the stub's side, clear of it: the
    // head reaches 0.26 sin 60 cm beyond the stub end, then a gap of 0.06 cm,
    // then half the label's extent in that direction on the page (the box of
    // its width, 0.9 of the height a character, and height 0.25 cm turned by
    // the text rotation).
    double nx = -sa * s.x_scale * (s.x_direction == 1 ? 1.0 : -1.0);
    double ny = ca * s.y_scale * (s.y_mirrored ? -1.0 : 1.0);
    double nl = hypot(nx, ny);
    if (nl > 0.0) {
        nx /= nl;
        ny /= nl;
    }
    double tr = s.text_rotation;
    for (int i = 0; i < 2; ++i)
        if (label[i] && label[i][0] != '\0') {
            double w = 0.9 * 0.25 * (double)strlen(label[i]), h = 0.25;
            double cross = fabs(nx * cos(tr) + ny * sin(tr)), up = fabs(-nx * sin(tr) + ny * cos(tr));
            double t = 0.26 * 0.8660254037844386 + 0.06 + 0.5 * (cross * w + up * h);
            if (d < 0.0)
                t = -t;
            double px = t * nx * (s.x_direction == 1 ? 1.0 : -1.0), py = t * ny * (s.y_mirrored ? -1.0 : 1.0);
            Plot_Centred_Text_Rotated(sx[i] + px / s.x_scale, sy[i] + py / s.y_scale, label[i]);
        }
    Restore_Plot_State();
}

void Plot_Arrow_Dimension(double x1, double y1, double x2, double y2, const char *text1, const char *text2)
{
    const OliplotState &s = Oliplot_State;
    if (!text1)
        text1 = "";
    if (!text2)
        text2 = "";
    double a = Calc_Segment_Angle(x1, y1, x2, y2);
    double ux = cos(a), uy = sin(a), nx = -uy, ny = ux;
    double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
    double k = 0.35 / s.larger_scale;
    Save_Plot_State();
    Print_To_File(s.graphic_file, " 6 %lf\n", 0.017);
    double e = text1[0] == '\0' ? (double)strlen(text2) * 0.25 / (4.0 * s.larger_scale) : 0.0;
    Plot_Line(x1, y1, mx - e * ux, my - e * uy);
    Plot_Line(mx + e * ux, my + e * uy, x2, y2);
    const double b[2] = {a + PI / 10.0, a - PI / 10.0};
    for (double bb : b)
        Plot_Line(x1 + k * cos(bb), y1 + k * sin(bb), x1, y1);
    for (double bb : b)
        Plot_Line(x2 - k * cos(bb), y2 - k * sin(bb), x2, y2);
    Set_Plot_Text_Rotation(a);
    Print_To_File(s.graphic_file, " 13 %lf\n", 0.25);
    double off = 0.2 / s.y_scale;
    Plot_Centred_Text_Rotated(mx + off * nx, my + off * ny, text1);
    if (text1[0] != '\0')
        Plot_Centred_Text_Rotated(mx - off * nx, my - off * ny, text2);
    else
        Plot_Centred_Text_Rotated(mx, my, text2);
    Restore_Plot_State();
}
