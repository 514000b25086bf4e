// Charts of the print-list graphics.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/ioli/iolichart.h"

#include "itools/geo/geo2d.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplprim.h"
#include "itools/ioli/iolipltext.h"
#include "itools/ubro/ubro.h"
#include "itools/ubro/ubrosort.h"

#include <cmath>
#include <cstring>

// Whether a chart frame is open; gates End_Plot_Chart and Plot_Quick_Curve.
static int Chart_Flag = 1;

// Ticks on one side of an axis beyond which a chart shows nothing legible.
enum { MAX_TICKS = 1000 };

// Clears the frame first, so both minima, the grid flag, y_mode and the captions start as zero or
// empty. The defaults leave 5 - 0.5 - 0.5 = 4 cm for 100 units, and the steps of -1 mean no ticks
// until the caller sets them. Null is handed back as null.
PlotChartFrame *Init_Plot_Chart_Frame(PlotChartFrame *f)
{
    if (!f)
        return f;
    memset(f, 0, sizeof *f);
    f->width = f->height = 5.0;
    f->top = f->right = f->bottom = f->left = 0.5;
    f->x_max = f->y_max = 100.0;
    f->x_mode = 1;
    f->x_step = f->y_step = -1.0;
    return f;
}

// The differences are rounded before the test, so a step a hair below a limit counts as on it:
// 0.05 gives two decimals, 0.5 one, and 0.098 still one, because -0.002 rounds to 0.
static int tick_decimals(double step)
{
    if (Round_To_Decimals(step - 0.1, 2) < 0.0)
        return 2;
    if (Round_To_Decimals(step - 1.0, 1) < 0.0)
        return 1;
    return 0;
}

// One tick of an axis at the value v: label, tick line and grid line.
struct ChartTick {
    bool x_axis;
    const PlotChartFrame *f;
    // Half a tick length, 0.1 cm, expressed in the units of each axis. Label offsets are multiples
    // of it, so they keep their size on paper at any scale.
    double hx, hy;
    int decimals;
};

static void draw_tick(const ChartTick &t, double v)
{
    FILE *g = Oliplot_State.graphic_file;
    const PlotChartFrame *f = t.f;
    char label[64];
    snprintf(label, sizeof label, "%.*f", t.decimals, v);
    if (t.x_axis) {
        if (v < 0.0) {
            if (f->y_mode == 0)
                Plot_Aligned_Text_Rotated(v, -2 * t.hy, 2, 4, "%s", label);
            else
                Plot_Aligned_Text_Rotated(v, 1.5 * t.hy, 0, 4, "%s", label);
        } else {
            if (f->y_mode == 0)
                Plot_Aligned_Text_Rotated(v, -2 * t.hy, 0, 4, "%s", label);
            else
                Plot_Aligned_Text_Rotated(v, -1.5 * t.hy, 2, 4, "%s", label);
        }
    } else {
        // Where x grows to the left, a positive offset is again left of the axis on the page, so
        // the labels stay on the same side in both modes.
        if (f->x_mode == 1)
            Plot_Aligned_Text_Rotated(-1.5 * t.hx, v, 4, 1, "%s", label);
        else
            Plot_Aligned_Text_Rotated(1.5 * t.hx, v, 4, 3, "%s", label);
    }
    Print_To_File(g, " 4 %d\n", 2);
    // Set anew for each tick, because the grid line of the tick before leaves pattern 2 in force.
    Set_Plot_Dash_Pattern(0);
    if (t.x_axis)
        Plot_Line(v, -t.hy, v, t.hy);
    else
        Plot_Line(-t.hx, v, t.hx, v);
    if (f->grid) {
        Print_To_File(g, " 4 %d\n", 1);
        Set_Plot_Dash_Pattern(2);
        if (t.x_axis)
            Plot_Line(v, f->y_min, v, f->y_max);
        else
            Plot_Line(f->x_min, v, f->x_max, v);
    }
}

// Ticks at -step, -2 step, ... above low, then at step, 2 step, ... below high.
static void ticks(const ChartTick &t, double step, double low, double high)
{
    // Written as a negation so that a NaN step also returns here, before anything reaches the
    // stream.
    if (!(step > 0.0))
        return;
    Print_To_File(Oliplot_State.graphic_file, " 13 %lf\n", 0.2);
    // Each position is k times the step, not a running sum, so rounding does not build up. The
    // strict comparison leaves out the range end, and zero gets no tick: a step of 25 on 0 to 100
    // gives 25, 50 and 75. MAX_TICKS ends the loop for a tiny step.
    for (int k = 1; k <= MAX_TICKS && -k * step > low; ++k)
        draw_tick(t, -k * step);
    for (int k = 1; k <= MAX_TICKS && k * step < high; ++k)
        draw_tick(t, k * step);
}

// Checks the frame, turns the page size into scales, opens the block and then draws the x axis
// followed by the y axis. All refusals come before the first output, so a return of 1 leaves the
// stream as it was.
int Begin_Plot_Chart(FILE *file, const PlotChartFrame *f)
{
    Chart_Flag = 1;
    // The range is judged after rounding to three decimals, so 0.0004 counts as empty. The negated
    // comparison refuses NaN as well.
    if (!f || !(Round_To_Decimals(f->x_max - f->x_min, 3) > 0.0) ||
        !(Round_To_Decimals(f->y_max - f->y_min, 3) > 0.0)) {
        Chart_Flag = 0;
        return 1;
    }
    // Centimetres per unit of value: the default frame gives 4 / 100 = 0.04.
    double xs = (f->width - f->left - f->right) / (f->x_max - f->x_min);
    double ys = (f->height - f->top - f->bottom) / (f->y_max - f->y_min);
    // A page without room for the value range would give no scale.
    if (!(xs > 0.0) || !(ys > 0.0) || !std::isfinite(xs) || !std::isfinite(ys)) {
        Chart_Flag = 0;
        return 1;
    }
    double fx1, fx2, fy1, fy2;
    // The margins are divided by the scale to bring them into value units: the default frame runs
    // from 0 - 0.5 / 0.04 = -12.5 to 112.5. The mirrored case swaps the ends and keeps the scale
    // positive, so the drawing code below works in plain values for both directions.
    if (f->x_mode == 1)
        fx1 = f->x_min - f->left / xs, fx2 = f->x_max + f->right / xs;
    else
        fx1 = f->x_max + f->left / xs, fx2 = f->x_min - f->right / xs;
    if (f->y_mode == 0)
        fy1 = f->y_min - f->bottom / ys, fy2 = f->y_max + f->top / ys;
    else
        fy1 = f->y_max + f->bottom / ys, fy2 = f->y_min - f->top / ys;
    Begin_OLI_Graphic_Unrotated(file, fx1, fy1, fx2, fy2, xs, ys);
    FILE *g = Oliplot_State.graphic_file;
    double hx = 0.1 / xs, hy = 0.1 / ys;
    Print_To_File(g, " 13 %lf\n", 0.25);
    Print_To_File(g, " 16 %lf\n", 2.0);
    Set_Plot_Dash_Pattern(0);

    // The axis runs through y = 0, not along y_min: with y from -50 to 50 it crosses the middle of
    // the chart.
    Plot_Line(f->x_min, 0.0, f->x_max, 0.0);
    if (Get_Plot_Fill_Flag()) {
        // Tip 0.2 cm beyond the end of the axis, base 0.2 cm wide. Being in value units, the head
        // points towards growing x in a mirrored chart too.
        double x[3] = {f->x_max + 2 * hx, f->x_max, f->x_max}, y[3] = {0.0, -hy, hy};
        Plot_Filled_Triangle(x, y);
    }
    Plot_Aligned_Text_Rotated(f->x_max + 3 * hx, 0.0, 4, f->x_mode == 3 ? 1 : 3, "%s", f->x_caption);
    ticks(ChartTick{true, f, hx, hy, tick_decimals(f->x_step)}, f->x_step, f->x_min, f->x_max);

    // The x ticks have changed the 13 record and, with a grid, the 4 record and the dash pattern,
    // so the settings are written again before the y axis.
    Print_To_File(g, " 4 %d\n", 2);
    Print_To_File(g, " 13 %lf\n", 0.25);
    Set_Plot_Dash_Pattern(0);
    Plot_Line(0.0, f->y_min, 0.0, f->y_max);
    if (Get_Plot_Fill_Flag()) {
        double x[3] = {0.0, -hx, hx}, y[3] = {f->y_max + 2 * hy, f->y_max, f->y_max};
        Plot_Filled_Triangle(x, y);
    }
    Plot_Aligned_Text_Rotated(0.0, f->y_max + 2.5 * hy, f->y_mode == 2 ? 0 : 2, 4, "%s", f->y_caption);
    ticks(ChartTick{false, f, hx, hy, tick_decimals(f->y_step)}, f->y_step, f->y_min, f->y_max);
    return 0;
}

// A refused Begin_Plot_Chart wrote no block and cleared the flag, so the caller may call this
// after either outcome. Call it once per chart: the flag is not changed here.
void End_Plot_Chart(void)
{
    if (Chart_Flag)
        Print_To_File(Oliplot_State.graphic_file, " -1\n");
}

// Returns 0 when nothing is drawn, otherwise the result of the last write. A single point passes
// the checks but yields the two axes alone, since the curve is drawn between neighbours.
int Plot_Quick_Curve(FILE *file, int n, const double *xs, const double *ys, int x_mode, int y_mode,
                     double width, double height)
{
    if (!Chart_Flag || n < 1 || !xs || !ys)
        return 0;
    // Including 0 in each range keeps both axes in the picture: data from 3 to 8 gives 0 to 8.
    double x_low = fmin(0.0, xs[Find_Extreme_Index(n, xs, 0)]);
    double x_high = fmax(0.0, xs[Find_Extreme_Index(n, xs, 1)]);
    double y_low = fmin(0.0, ys[Find_Extreme_Index(n, ys, 0)]);
    double y_high = fmax(0.0, ys[Find_Extreme_Index(n, ys, 1)]);
    double x_scale = width / (x_high - x_low), y_scale = height / (y_high - y_low);
    // Data on one axis only (or no page size) give no scale.
    if (!(x_scale > 0.0) || !(y_scale > 0.0) || !std::isfinite(x_scale) || !std::isfinite(y_scale))
        return 0;
    Set_Plot_Scales(file, x_scale, y_scale, 0.0);
    Oliplot_State.orientation_sign = 1.0;
    // These corners are in centimetres, unlike those of Begin_Plot_Chart: x from 0 to 8 on a width
    // of 4 has the scale 0.5 and runs from -1 to 5. Swapping a pair mirrors that axis.
    double fx1 = x_low * x_scale - 1, fx2 = x_high * x_scale + 1;
    double fy1 = y_low * y_scale - 1, fy2 = y_high * y_scale + 1;
    if (x_mode != 1)
        Swap_Doubles(&fx1, &fx2);
    if (y_mode != 0)
        Swap_Doubles(&fy1, &fy2);
    Print_To_File(file, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Print_To_File(file, "%d\n", -1);
    Print_To_File(file, "%lf %lf %lf %lf\n", fx1, fx2, fy1, fy2);
    Plot_Line(x_low, 0.0, x_high, 0.0);
    Plot_Line(0.0, y_low, 0.0, y_high);
    for (int i = 0; i + 1 < n; ++i)
        Plot_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    return Print_To_File(file, " -1\n");
}

// What differs between the two value curves.
struct ValueCurveForm {
    // positions is null in the even form, so every read of it must stay behind a test of this
    // flag.
    bool even;       // stations spread evenly; box edges for axes and ticks
    const double *positions;
};

// The lowest and the highest value and their range; equal values (within
// 0.00001) make the caller's first and last 0 and the range the distance of
// the common value from 0.
static void value_curve_range(double *values, int n, double *v_low, double *v_high, double *range)
{
    *v_low = values[Find_Extreme_Index(n, values, 0)];
    *v_high = values[Find_Extreme_Index(n, values, 1)];
    *range = *v_high - *v_low;
    // Equal values would give a zero range and no scale. Three values of 5 become 0, 5, 0 with the
    // low at 0 and a range of 5; values of -3 keep the low and get the high 0 and the range 3. The
    // caller's array is changed by this.
    if (fabs(*v_high - *v_low) < 0.00001) {
        values[0] = values[n - 1] = 0.0;
        if (*v_high > 0.0)
            *v_low = 0.0, *range = *v_high;
        else if (*v_low < 0.0)
            *range = -*v_low, *v_high = 0.0;
        else
            *range = 0.0;
    }
}

// The frame of a value curve in page units: where the values start, the
// zero line and the scale of the values.
struct ValueCurveFrame {
    // A value v stands at left + f * (v - v_low). The polygon and the ticks both use this mapping
    // and must be changed together.
    double left;
    double v_low, v_high, range, f;
    bool any_pos, any_neg;
    // Page x of the line on which the polygon closes; it is the place of the value 0 only when
    // both signs occur.
    double zero;
};

// Tick marks and labels along the top edge y_high: the step is the half range
// brought into 1..10 by powers of ten; ticks stand where the polygon puts
// their value.
static void plot_value_ticks(const ValueCurveFrame &fr, double y_high, double h)
{
    FILE *g = Oliplot_State.graphic_file;
    Print_To_File(g, " 6 %lf\n", 0.01);
    // A range of 50 has the half 25, reduced to 2.5 with the factor 10, so the step is 20. A range
    // of 0.5 has the half 0.25, raised to 2.5 with one decimal, so the step is 0.2 and the labels
    // show one decimal.
    double half = fr.range / 2, factor = 1.0;
    int decimals = 0;
    if (half > 10.0) {
        int k = 0;
        for (; k < 9999 && half > 10.0; ++k)
            half /= 10.0;
        factor = pow(10.0, k);
    } else if (half > 1e-7 && half < 1.0) {
        for (; decimals < 999 && half < 1.0; ++decimals)
            half *= 10.0;
        factor = pow(10.0, -decimals);
    }
    Oliplot_State.text_rotation = 0.0; // not -0 in a mirrored drawing
    Print_To_File(g, " 8 %d\n", 6);
    Print_To_File(g, " 13 %lf\n", 0.8 * h);
    // The small addition keeps a quotient just under a whole number, such as 2.99995, from being
    // cut down to 2.
    double step = trunc(half + 0.0001) * factor;
    if (!(fr.range > 0.00001 && step > 0.0))
        return;
    double label_y = y_high + 0.06 + 0.4 * h + 0.02;
    auto tick = [&](double v) {
        double x = fr.left + fr.f * (v - fr.v_low);
        char label[64];
        snprintf(label, sizeof label, "%.*lf", decimals, v);
        Plot_Line(x, y_high - 0.06, x, y_high + 0.06);
        Plot_Centred_Text_Rotated(x, label_y, label);
    };
    // Keeps the tick at the end of the range: with a step of 0.1, three steps come to slightly
    // more than 0.3 in binary and would otherwise miss a highest value of 0.3.
    double tolerance = 1e-6 * step;
    if (fr.any_neg && fr.any_pos)
        Plot_Centred_Text_Rotated(fr.zero, label_y, "0");
    // Counting starts at zero even if the values do not reach it. For -50 to -20 the step is 10;
    // -10 is passed over and the ticks run from -20 to -50.
    if (fr.any_neg)
        for (int k = 1; k <= MAX_TICKS && -k * step >= fr.v_low - tolerance; ++k)
            if (-k * step <= fr.v_high + tolerance)
                tick(-k * step);
    // The low end itself gets no tick, as the axis stands there: 20 to 50 is marked at 30, 40 and
    // 50.
    if (!fr.any_neg || fr.any_pos)
        for (int k = 1; k <= MAX_TICKS && k * step <= fr.v_high + tolerance; ++k)
            if (k * step > fr.v_low)
                tick(k * step);
}

// Draws both forms. Every refusal comes before Save_Plot_State and before the values are touched,
// so a return of 0 leaves the drawing state and the caller's array unchanged. A new early return
// further down would have to restore the state and free the arrays of the uneven form.
static int value_curve(const ValueCurveForm &form, double x1, double y1, double x2, double y2, double *values,
                       int n, const char *caption, const char *title, double h)
{
    // static work arrays of the even form: at most 100 stations and two ends
    static double Even_X[102], Even_Y[102];
    FILE *g = Oliplot_State.graphic_file;
    if (!caption)
        caption = "";
    // The title takes a strip of 1.3 h off the box at the y1 side and is written into it further
    // down.
    if (title && title[0])
        y1 += 1.3 * h;
    ValueCurveFrame fr = {};
    fr.left = x1 + h - 0.04; // room for the caption
    double left = fr.left;
    if (!(x2 - left >= 0.1) || !(y2 - y1 >= 0.1))
        return 0;
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(values[i]))
            return 0;
    double p_low = 0.0, p_range = 1.0;
    if (!form.even) {
        p_low = form.positions[Find_Extreme_Index(n, form.positions, 0)];
        p_range = form.positions[Find_Extreme_Index(n, form.positions, 1)] - p_low;
        if (!(p_range >= 0.1))
            return 0;
    }
    Save_Plot_State();
    double *px = Even_X, *py = Even_Y;
    if (!form.even) {
        px = (double *)Realloc_Mem(nullptr, (n + 2) * (int)sizeof(double), 0);
        py = (double *)Realloc_Mem(nullptr, (n + 2) * (int)sizeof(double), 0);
    }
    // Has to run before the signs are scanned and the points computed, because it may set the
    // first and last value to 0.
    value_curve_range(values, n, &fr.v_low, &fr.v_high, &fr.range);
    // With all values 0 there is nothing to scale; 1.0 avoids the division by zero.
    fr.f = fr.range < 0.00001 ? 1.0 : (x2 - left) / fr.range;
    Set_Plot_Fill_Colour(11);
    Print_To_File(g, " 6 %lf\n", 0.015);
    for (int i = 0; i < n; ++i) {
        fr.any_pos = fr.any_pos || values[i] > 0.0;
        fr.any_neg = fr.any_neg || values[i] < 0.0;
    }
    // With values from -20 to 30 between left = 1 and x2 = 6, f is 0.1 and zero lies at 1 + 2 = 3.
    // With positive values only, the polygon closes on left, where the lowest value stands, even
    // if that value is well above 0.
    fr.zero = fr.any_neg && fr.any_pos ? left - fr.f * fr.v_low : fr.any_pos ? left : x2;
    for (int i = 0; i < n; ++i) {
        // Stations take the slots 1 to n; slots 0 and n + 1 are kept for the closing points on the
        // zero line. In the even form n - 1 cannot be zero, since both callers demand two
        // stations.
        px[i + 1] = left + (values[i] - fr.v_low) * fr.f;
        py[i + 1] = form.even ? y1 + i * (y2 - y1) / (n - 1) : y1 + form.positions[i] * (y2 - y1) / p_range;
    }
    px[0] = fr.zero, py[0] = py[1];
    px[n + 1] = fr.zero, py[n + 1] = py[n];
    if (fr.range > 0.00001) {
        // The fill goes first so that the outline lies on top of it.
        if (Get_Plot_Fill_Flag())
            Plot_Filled_Polygon(n + 2, px, py);
        Plot_Polyline(n + 2, px, py);
    }
    // Extent of the axis lines: the polygon's, or the box's for the even form.
    double x_low, x_high, y_low, y_high;
    if (form.even) {
        x_low = left, x_high = x2, y_low = y1, y_high = y2;
    } else {
        x_low = px[Find_Extreme_Index(n + 2, px, 0)];
        x_high = px[Find_Extreme_Index(n + 2, px, 1)];
        y_low = py[Find_Extreme_Index(n + 2, py, 0)];
        y_high = py[Find_Extreme_Index(n + 2, py, 1)];
    }
    Print_To_File(g, " 6 %lf\n", 0.04);
    bool right_axis = fr.any_neg && !fr.any_pos; // all values 0 or less, some below
    double axis = fr.v_low >= 0.0 ? x_low : right_axis ? x_high : fr.zero;
    Plot_Line(axis, y_low, axis, y_high);
    Plot_Line(x_low, y_high, x_low + (x2 - left), y_high);
    plot_value_ticks(fr, y_high, h);

    // Caption along the axis on the side of the zero line.
    Print_To_File(g, " 7 %d\n", 7);
    Clear_Plot_Fill();
    Print_To_File(g, " 23 %d %d\n", 1, 0);
    // The caption goes outside the curve: right of the axis when the values lie to its left,
    // otherwise into the room kept at the left edge.
    double caption_x = right_axis ? axis + 0.8 * h + 0.04 : axis - (0.8 * h + 0.04);
    double caption_y = (y_low + y_high) / 2;
    if (form.even) {
        Plot_Vertical_Text(caption_x, caption_y, caption);
    } else {
        Print_To_File(g, " 13 %lf\n", h);
        Set_Plot_Text_Rotation(HALF_PI);
        Plot_Centred_Text_Rotated(caption_x, caption_y, caption);
    }
    Oliplot_State.text_rotation = 0.0; // not -0 in a mirrored drawing
    if (title && title[0]) {
        if (form.even)
            Plot_Centred_Text((x2 + left) / 2, y1 - 0.95 * h, title);
        else
            Plot_Centred_Text_Rotated((x_low + x_high) / 2, y_low - 0.95 * h, title);
    }
    Restore_Plot_State();
    if (!form.even) {
        Free_Mem(&px);
        Free_Mem(&py);
    }
    return 1;
}

int Plot_Value_Curve(double x1, double y1, double x2, double y2, const double *positions, double *values, int n,
                     const char *caption, const char *title, double h)
{
    // The upper limit belongs to the fixed work arrays of the even form, 100 stations plus two
    // closing points; raising it means enlarging them.
    if (n < 2 || n > 100 || !positions || !values)
        return 0;
    return value_curve(ValueCurveForm{false, positions}, x1, y1, x2, y2, values, n, caption, title, h);
}

// s1 and s2 serve only to refuse a length under 0.1. The stations are placed by their index, so
// the two values do not alter the drawing.
int Plot_Value_Curve_Even(double x1, double y1, double x2, double y2, double s1, double s2, double *values,
                          int n, const char *caption, const char *title, double h)
{
    if (n < 2 || n > 100 || !values || !(s2 - s1 >= 0.1))
        return 0;
    return value_curve(ValueCurveForm{true, nullptr}, x1, y1, x2, y2, values, n, caption, title, h);
}

// After a refused chart the flag stays 0 and blocks Plot_Quick_Curve; this lifts the block without
// beginning a new chart.
void Reset_Plot_Chart_State(void)
{
    Chart_Flag = 1;
}
