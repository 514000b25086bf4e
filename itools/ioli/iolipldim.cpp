// Dimension line of the print-list graphics.
#include "itools/ioli/iolipldim.h"

#include "host/consts.h"
#include "host/hostnum.h"
#include "itools/geo/geo2d.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplprim.h"
#include "itools/ioli/ioliplspf.h"
#include "itools/ioli/iolipltext.h"
#include "itools/ubro/ubro.h"
#include "itools/ubro/ubrosort.h"

#include <cmath>
#include <cstring>

int Set_Dimension_Style(int style)
{
    Oliplot_State.dimension_style = style;
    return style;
}

int Get_Dimension_Style(void)
{
    return Oliplot_State.dimension_style;
}

double Dimension_Second_Text_Length(double t, const char *second)
{
    if (!second || second[0] == '\0' || second[0] == ' ')
        return 0.0;
    double h = 2.1 * t;
    return 0.08 * h + 0.75 * 0.89 * h * (double)strlen(second);
}

double Plot_Dimension(double x1, double y1, double x2, double y2, double t, const char *value,
                      const char *second, double width, int placement)
{
    OliplotState &s = Oliplot_State;
    if (!value)
        value = "";
    if (!second)
        second = "";
    Save_Plot_State();
    Turn_Plot_Point(x1, y1, &x1, &y1);
    Turn_Plot_Point(x2, y2, &x2, &y2);
    s.base_rotation = 0.0;

    double length = Round_To_Decimals(hypot(x2 - x1, y2 - y1), 2);
    if (!(length >= 0.01)) {
        Restore_Plot_State();
        return 0.0;
    }
    Print_To_File(s.graphic_file, " 4 %d\n", 1);
    if (s.plot_file)
        Set_SPF_Pen(1);
    Print_To_File(s.graphic_file, " 38 %d %s %d\n", 0, " ", 0);
    if (s.plot_file)
        Set_SPF_Linetype(0);

    double a = Calc_Segment_Angle(x1, y1, x2, y2);
    double c = cos(a), sn = sin(a);
    double xs = s.x_scale, ys = s.y_scale;
    Plot_Line(x1 - t * c / xs, y1 - t * sn / ys, x2 + t * c / xs, y2 + t * sn / ys);

    const double px[2] = {x1, x2}, py[2] = {y1, y2};
    const int skip[2] = {s.dimension_style & DIM_NO_FIRST_MARK, s.dimension_style & DIM_NO_SECOND_MARK};
    for (int i = 0; i < 2; ++i)
        if (!skip[i])
            Plot_Line(px[i] - 4.0 * t * sn / xs, py[i] + 4.0 * t * c / ys, px[i] + 2.0 * t * sn / xs,
                      py[i] - 2.0 * t * c / ys);
    if (s.dimension_style & DIM_DOT_MARKS) {
        Set_Plot_Fill_Colour(0);
        for (int i = 0; i < 2; ++i)
            if (!skip[i]) {
                Plot_Filled_Circle(px[i], py[i], 0.075 / xs);
                Plot_Arc(px[i], py[i], 0.075 / xs, 0.0, 360.0);
            }
    } else {
        double b = a + PI / 4.0;
        double u = cos(b) * t * 0.5656854249492381 * 1.5 / xs;
        double v = sin(b) * t * 0.5656854249492381 * 1.5 / ys;
        if (s.y_mirrored)
            v = -v;
        for (int i = 0; i < 2; ++i)
            if (!skip[i])
                Plot_Line(px[i] - u, py[i] - v, px[i] + u, py[i] + v);
    }

    s.text_rotation = Fold_Plot_Angle((a + (s.y_mirrored ? PI : 0.0)) * s.orientation_sign);
    if (s.plot_file)
        Set_SPF_Font(2);
    double h = 2.1 * t;
    Print_To_File(s.graphic_file, " 13 %lf\n", h);
    Print_To_File(s.graphic_file, " 8 %d\n", 6);

    double d, result;
    if (length >= width || placement != 0) {
        s.dimension_toggle = 0;
        d = 2.0 * t * 0.8 / ys;
        result = 0.0;
    } else if (s.dimension_toggle == 0) {
        d = 2.0 * t * 2.8 / ys;
        result = 2.0;
        s.dimension_toggle = 1;
    } else {
        d = 2.0 * t * 4.0 / ys;
        result = 3.2;
        s.dimension_toggle = 0;
    }
    double n = (double)strlen(value), X, Y;
    // The second text follows the value text in its reading direction on
    // the page (the renderer turns upside-down texts by 180 degrees), its
    // baseline a quarter of the text height above the value's baseline and
    // three quarters high: the value text is centred on (X, Y), so its
    // baseline lies h / 2 below and its end 0.445 n h (digits are 0.89 h
    // wide) behind the point. (sx, sy) is that offset in world units.
    double page = Host_Readable_Angle(s.text_rotation * RAD_TO_DEG);
    double pa = page * DEG_TO_RAD;
    double along = 0.445 * n * h + 0.08 * h, across = -0.25 * h; // page cm
    double dx = cos(pa) * along - sin(pa) * across, dy = sin(pa) * along + cos(pa) * across;
    if (s.x_direction != 1)
        dx = -dx;
    if (s.y_mirrored)
        dy = -dy;
    const double sx = dx / xs, sy = dy / ys;
    if (placement == -1 || placement == 1) {
        // A text outside the dimension stands clear of the extension stroke
        // at its end: its near end 0.5 t beyond the point, and where the
        // second text reads back towards the point, beyond that text too.
        double ox = placement == 1 ? c : -c, oy = placement == 1 ? sn : -sn; // outwards
        double reach = 0.445 * n * h + 0.5 * t;
        if (dx * ox + dy * oy < 0.0)
            reach += Dimension_Second_Text_Length(t, second);
        double px0 = placement == 1 ? x2 : x1, py0 = placement == 1 ? y2 : y1;
        X = px0 - sn * d + ox * reach / xs;
        Y = py0 + c * d + oy * reach / ys;
    } else {
        X = x1 + (x2 - x1) / 2.0 - sn * d;
        Y = y1 + (y2 - y1) / 2.0 + c * d;
    }
    Plot_Centred_Text_Rotated(X, Y, value);
    if (second[0] != '\0') {
        Print_To_File(s.graphic_file, " 13 %lf\n", 0.75 * h);
        Plot_Aligned_Text_Rotated(X + sx, Y + sy, 0, 3, "%s", second);
    }
    Restore_Plot_State();
    return result;
}
