// Value diagrams along a member of the print-list graphics.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/ioli/iolidiag.h"

#include "itools/geo/geo2d.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplprim.h"
#include "itools/ioli/iolipltext.h"
#include "itools/ubro/ubro.h"

#include <climits>
#include <cmath>
#include <cstring>

// Both arrays grown to count doubles (contents kept up to the old size), or
// freed for count 0 or less. Returns the count the arrays hold.
static int size_arrays(PlotDiagram *d, int count, int zero)
{
    if (count <= 0 || count > INT_MAX / 16) {
        Free_Mem(&d->positions);
        Free_Mem(&d->values);
        return count <= 0 ? count : 0;
    }
    int size = count * (int)sizeof(double);
    d->positions = (double *)Realloc_Mem(d->positions, size, zero);
    d->values = (double *)Realloc_Mem(d->values, size, zero);
    return count;
}

void Init_Plot_Diagram(PlotDiagram *d, int count)
{
    if (!d)
        return;
    memset(d, 0, sizeof *d);
    d->fill = 11;
    d->fibre_line = 1;
    d->reserve = 2;
    d->scale = 1.0;
    d->text_offset = 0.3;
    d->decimals = 2;
    d->sign_flag = 1;
    d->count = size_arrays(d, count, 1);
}

void Copy_Plot_Diagram(PlotDiagram *dst, const PlotDiagram *src)
{
    if (!dst || !src || dst == src)
        return;
    double *positions = dst->positions, *values = dst->values;
    *dst = *src;
    dst->positions = positions;
    dst->values = values;
    dst->count = size_arrays(dst, src->count, 1);
    if (dst->count > 0) {
        size_t size = (size_t)dst->count * sizeof(double);
        if (src->positions)
            memcpy(dst->positions, src->positions, size);
        if (src->values)
            memcpy(dst->values, src->values, size);
    }
}

void Free_Plot_Diagram(PlotDiagram *d)
{
    if (!d)
        return;
    Free_Mem(&d->positions);
    Free_Mem(&d->values);
}

// Value text centred on (x, y) with the diagram's decimals.
static void value_text(double x, double y, int decimals, double value)
{
    if (decimals < 0)
        decimals = 0;
    if (decimals > 15)
        decimals = 15;
    char text[64];
    snprintf(text, sizeof text, "%.*f", decimals, value);
    Plot_Aligned_Text(x, y, 4, 4, "%s", text);
}

// A circle with "+" or "-" for the value's sign.
static void sign_circle(double x, double y, double value)
{
    const OliplotState &s = Oliplot_State;
    double d = 0.25 / s.y_scale;
    Set_Plot_Fill_Colour(0);
    Plot_Filled_Circle(x, y, d);
    Print_To_File(s.graphic_file, " 4 %d\n", 1);
    Plot_Arc(x, y, d, 0.0, 360.0);
    Plot_Aligned_Text(x, y, 4, 4, "%c", value >= 0.0 ? '+' : '-');
}

void Plot_Diagram(const PlotDiagram *d)
{
    const OliplotState &s = Oliplot_State;
    if (!d || d->count < 1 || d->count > INT_MAX / 16 || !d->positions || !d->values)
        return;
    double L = hypot(d->x2 - d->x1, d->y2 - d->y1);
    if (!(L * s.y_scale >= 0.1))
        return;
    int n = d->count;
    // polygon: n stations, the axis end and the axis start
    double *px = (double *)Realloc_Mem(nullptr, (n + 2) * (int)sizeof(double), 0);
    double *py = (double *)Realloc_Mem(nullptr, (n + 2) * (int)sizeof(double), 0);
    double *sx = (double *)Realloc_Mem(nullptr, n * (int)sizeof(double), 0); // stations on the axis
    double *sy = (double *)Realloc_Mem(nullptr, n * (int)sizeof(double), 0);
    double *tx = (double *)Realloc_Mem(nullptr, n * (int)sizeof(double), 0); // text points
    double *ty = (double *)Realloc_Mem(nullptr, n * (int)sizeof(double), 0);
    // In the frame of the axis, the axis runs along local x from its start.
    double a = Calc_Segment_Angle(d->x1, d->y1, d->x2, d->y2);
    double xs = d->x1, ys = d->y1;
    Transform_Points(&xs, &ys, 1, 0.0, 0.0, a, 1.0);
    double G = d->sign_flag ? -1.0 : 1.0, g = d->text_offset / s.y_scale;
    for (int i = 0; i < n; ++i) {
        double v = d->values[i];
        sx[i] = px[i] = tx[i] = xs + fmin(d->positions[i], L);
        sy[i] = ys;
        py[i] = ys + d->scale * G * v;
        ty[i] = v > 0.0 ? py[i] + G * g : py[i] - G * g;
    }
    Transform_Points_Back(px, py, n, 0.0, 0.0, a, 1.0);
    Transform_Points_Back(sx, sy, n, 0.0, 0.0, a, 1.0);
    Transform_Points_Back(tx, ty, n, 0.0, 0.0, a, 1.0);
    px[n] = d->x2, py[n] = d->y2;
    px[n + 1] = d->x1, py[n + 1] = d->y1;

    Set_Plot_Dash_Pattern(0);
    Print_To_File(s.graphic_file, " 4 %d\n", 1);
    if (d->fill >= 0)
        Set_Plot_Fill_Colour(d->fill);
    if (Get_Plot_Fill_Flag())
        Plot_Filled_Polygon(n + 2, px, py);
    Plot_Polyline(n + 2, px, py);

    for (int i = 0; i < n; ++i) {
        double before = i > 0 ? d->values[i] - d->values[i - 1] : 0.0;
        double after = i + 1 < n ? d->values[i + 1] - d->values[i] : before;
        bool turns = (before < 0.0) != (after < 0.0);
        Plot_Line(sx[i], sy[i], px[i], py[i]);
        if (i == 0 || i == n - 1 || turns)
            value_text(tx[i], ty[i], d->decimals, d->values[i]);
        if (turns)
            sign_circle((sx[i] + px[i]) / 2, (sy[i] + py[i]) / 2, d->values[i]);
    }

    Set_Plot_Dash_Pattern(0);
    Print_To_File(s.graphic_file, " 4 %d\n", 3);
    Plot_Line(d->x1, d->y1, d->x2, d->y2);
    if (d->fibre_line) {
        // 0.1 cm to the right of the axis direction
        double fx[2] = {d->x1, d->x2}, fy[2] = {d->y1, d->y2};
        Transform_Points(fx, fy, 2, 0.0, 0.0, a, 1.0);
        fy[0] -= 0.1 / s.y_scale;
        fy[1] -= 0.1 / s.y_scale;
        Transform_Points_Back(fx, fy, 2, 0.0, 0.0, a, 1.0);
        Print_To_File(s.graphic_file, " 4 %d\n", 1);
        Set_Plot_Dash_Pattern(1);
        Plot_Line(fx[0], fy[0], fx[1], fy[1]);
    }
    Free_Mem(&px);
    Free_Mem(&py);
    Free_Mem(&sx);
    Free_Mem(&sy);
    Free_Mem(&tx);
    Free_Mem(&ty);
}
