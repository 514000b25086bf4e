// Level marks and support symbols of the print-list graphics.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/ioli/iolilevel.h"

#include "itools/geo/geo2d.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplprim.h"
#include "itools/ioli/iolipltext.h"
#include "itools/ubro/ubro.h"

// Size factor with the sign of the x and of the y axis.
static double signed_x(double s)
{
    // Direction 3 flips the sign, so offsets built from it run towards smaller x.
    return Oliplot_State.x_direction == 3 ? -s : s;
}

static double signed_y(double s)
{
    // Mode 2 flips y in the same way; an offset meant to go up then has a negative world value.
    return Oliplot_State.y_axis_mode == 2 ? -s : s;
}

// The level triangle: apex (x, y), upper corners 0.16 s to both sides, 0.22 s up.
static void level_triangle(double x, double y, double s, double tx[3], double ty[3])
{
    const OliplotState &st = Oliplot_State;
    // Dividing by the scale turns page cm into world units: s = 1 with both scales 0.5 gives dx =
    // 0.32 and dy = 0.44. The caller's x and y stay the apex.
    double dx = 0.16 * signed_x(s) / st.x_scale, dy = 0.22 * signed_y(s) / st.y_scale;
    tx[0] = x, ty[0] = y;
    tx[1] = x + dx, ty[1] = y + dy;
    tx[2] = x - dx, ty[2] = y + dy;
}

// Lets a null text through as an empty one, so the text calls still get a valid string.
static const char *or_empty(const char *text)
{
    return text ? text : "";
}

void Plot_Level_Mark(double x, double y, double w, const char *text1, const char *text2, int fill, double s)
{
    const OliplotState &st = Oliplot_State;
    // One unit of s in world units, with its sign: s = 2, x_scale 0.5 and x_direction 3 give sx =
    // -4, so a level line of w = 3 ends at x - 12.
    double sx = signed_x(s) / st.x_scale, sy = signed_y(s) / st.y_scale;
    double tx[3], ty[3];
    Save_Plot_State();
    Print_To_File(st.graphic_file, " 6 %lf\n", 0.035 * s);
    Set_Plot_Fill_Colour(fill);
    level_triangle(x, y, s, tx, ty);
    Plot_Polyline(3, tx, ty);
    if (Get_Plot_Fill_Flag())
        Plot_Filled_Triangle(tx, ty);
    // Starts 0.17 before the apex, just beyond the triangle corner at 0.16, and runs w to the
    // other side.
    Plot_Line(x - 0.17 * sx, y, x + w * sx, y);
    Print_To_File(st.graphic_file, " 13 %lf\n", 0.24 * s);
    Oliplot_State.text_rotation = 0.0; // not -0 in a mirrored drawing
    Plot_Rotated_Text(x - 0.14 * sx, y + 0.33 * sy, or_empty(text1));
    Print_To_File(st.graphic_file, " 13 %lf\n", 0.2 * s);
    Print_To_File(st.graphic_file, " 8 %d\n", 0);
    Print_To_File(st.graphic_file, " 6 %lf\n", 0.02 * s);
    // Unlike the values before it, this one is divided by x_scale and so goes out in world units.
    Print_To_File(st.graphic_file, " 16 %lf\n", 0.05 * s / st.x_scale);
    Plot_Rotated_Text(x + 0.25 * sx, y + 0.1 * sy, or_empty(text2));
    Restore_Plot_State();
}

void Plot_Level_Triangle(double x, double y, const char *text, int filled, double s)
{
    const OliplotState &st = Oliplot_State;
    double tx[3], ty[3];
    Save_Plot_State();
    Set_Plot_Fill_Colour(filled ? 64 : 0);
    level_triangle(x, y, s, tx, ty);
    if (Get_Plot_Fill_Flag())
        Plot_Filled_Triangle(tx, ty);
    // The outline follows the fill, so it is drawn over the filled area.
    Plot_Polyline(3, tx, ty);
    Print_To_File(st.graphic_file, " 13 %lf\n", 0.24 * s);
    Oliplot_State.text_rotation = 0.0; // not -0 in a mirrored drawing
    Plot_Rotated_Text(x - 0.14 * signed_x(s) / st.x_scale, y + 0.33 * signed_y(s) / st.y_scale, or_empty(text));
    Restore_Plot_State();
}

// The inner call has its own save and restore, so these pairs nest; the two bars below the apex
// are drawn after it with the settings it restored.
void Plot_Level_Triangle_Barred(double x, double y, const char *text, double s)
{
    const OliplotState &st = Oliplot_State;
    double sx = signed_x(s) / st.x_scale, sy = signed_y(s) / st.y_scale;
    Save_Plot_State();
    Plot_Level_Triangle(x, y, text, 1, s);
    Plot_Line(x - 0.16 * sx, y - 0.08 * sy, x + 0.16 * sx, y - 0.08 * sy);
    Plot_Line(x - 0.1 * sx, y - 0.16 * sy, x + 0.1 * sx, y - 0.16 * sy);
    Restore_Plot_State();
}

void Plot_Triangle_Support(double x, double y, double angle, int fill, int hinge, int base, double s)
{
    const OliplotState &st = Oliplot_State;
    double ex = st.x_direction == 3 ? -1.0 : 1.0, ey = st.y_axis_mode == 2 ? -1.0 : 1.0;
    double m = 0.08 * s * ex / st.x_scale;
    // Negative, so the body lies below the apex, opposite to the level triangle; b puts the base
    // line another 0.04 s further down.
    double r = -0.15 * s * ey / st.y_scale;
    double b = r - 0.04 * s * ey / st.y_scale;
    // apex, two corners, base line ends
    double px[5] = {0.0, m, -m, m, -m}, py[5] = {0.0, r, r, b, b};
    // The symbol is laid out around the origin and only then turned and moved, which keeps the
    // apex exactly on (x, y).
    Transform_Points_Back(px, py, 5, x, y, -angle * PI / 180.0, 1.0);
    Save_Plot_State();
    Set_Plot_Fill_Colour(fill);
    if (Get_Plot_Fill_Flag())
        Plot_Filled_Triangle(px, py);
    Print_To_File(st.graphic_file, " 6 %lf\n", 0.015 * s);
    // Only the first three points form the triangle; points 3 and 4 are kept for the base line.
    Plot_Polyline(3, px, py);
    if (base)
        Plot_Line(px[3], py[3], px[4], py[4]);
    // Drawn last, so the disc in colour 0 covers the apex; the changed fill colour ends with the
    // restore.
    if (hinge) {
        double d = 0.065 * s / st.x_scale;
        Set_Plot_Fill_Colour(0);
        Plot_Arc(x, y, d, 0.0, 360.0);
        Plot_Filled_Circle(x, y, d);
    }
    Restore_Plot_State();
}

void Plot_Hatched_Support(double x, double y, double angle, double s)
{
    const OliplotState &st = Oliplot_State;
    double h = 0.15 * s / st.x_scale, v = 0.1 * s / st.y_scale;
    // Point 0 is the origin, 1 and 4 the ends of the support line, 2 and 3 the ends of the
    // parallel.
    double px[5] = {0.0, h, h, -h, -h}, py[5] = {0.0, 0.0, v, v, 0.0};
    Transform_Points_Back(px, py, 5, x, y, -angle * PI / 180.0, 1.0);
    Save_Plot_State();
    Print_To_File(st.graphic_file, " 6 %lf\n", 0.015 * s);
    Plot_Line(px[1], py[1], px[4], py[4]);
    Print_To_File(st.graphic_file, " 4 %d\n", 1);
    // Six slanted strokes from the support line to the parallel at v.
    double dx = (px[1] - px[4]) / 6, dy = (py[1] - py[4]) / 6;
    // The steps come from the turned points, so the strokes follow the angle. Unturned with s and
    // scales 1, the first goes from (-0.10, 0) to (-0.15, 0.1).
    for (int k = 0; k < 6; ++k)
        Plot_Line(px[4] + (k + 1) * dx, py[4] + (k + 1) * dy, px[3] + k * dx, py[3] + k * dy);
    Restore_Plot_State();
}
