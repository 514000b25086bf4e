// Screen drawing of section models and round bars.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "kvixextr/seccheck/secdraw.h"

#include <cmath>
#include <vector>

#include "host/px/hostpx.h"
#include "kvixextr/profil/profildb.h"
#include "kvixextr/seccheck/secmodel.h"

namespace {

// Draws a section model or a round bar into a pixel box, filled and outlined, with rulers around
// it. A drawing first fits a scale, then stores the transform here, and only then draws rulers and
// polygons, because both go through the mapping functions that read it. The state is shared by the
// whole file and outlives a drawing, so the mapping functions answer for the last section drawn.
// It holds plain numbers and no pointer to the model.
struct DrawState {
    int fill = PROFIL_DRAW_DEFAULT_COLOUR;
    int line = 0;
    int rulers = 1;
    int ruler1 = PROFIL_DRAW_DEFAULT_COLOUR;
    int ruler2 = PROFIL_DRAW_DEFAULT_COLOUR;
    // ruler transform
    int x0 = 0, y0 = 0;
    float y_max = 0.0f, z_min = 0.0f, s = 0.0f;
};

DrawState state;

// The default marker is looked up anew at each use, so a default left in the state is matched at
// drawing time.
int resolve(int colour, int r, int g, int b)
{
    return colour == PROFIL_DRAW_DEFAULT_COLOUR ? Nearest_RGB_Color(r, g, b) : colour;
}

int fill_colour(void)
{
    return resolve(state.fill, 129, 157, 186);
}

int line_colour(void)
{
    return resolve(state.line, 0, 0, 0);
}

void set_transform(int x0, int y0, double y_max, double z_min, double s)
{
    state.x0 = x0;
    state.y0 = y0;
    state.y_max = (float)y_max;
    state.z_min = (float)z_min;
    state.s = (float)s;
}

// The rulers get the mapping functions themselves as callbacks, so the transform must be set
// before this call.
void draw_rulers(int x1, int y1, int x2, int y2)
{
    if (!state.rulers)
        return;
    Set_Lineal_Type(15);
    Set_Lineal_Color(resolve(state.ruler1, 237, 228, 203), resolve(state.ruler2, 168, 137, 57), 4);
    Set_Lineal_Viewport(17, x1, y1, x2, y2);
    Set_Lineal_Transform(Map_Ruler_Y_To_Pixel, Map_Ruler_Z_To_Pixel, Map_Pixel_X_To_Ruler, Map_Pixel_Y_To_Ruler);
    Draw_Lineal();
}

// Fills the polygon and draws its edges, leaving out those the predicate
// names (none: all edges).
void draw_polygon(const double *y, const double *z, int n, const ProfilModel *model, const ProfilModelLine *line)
{
    std::vector<int> px(n), py(n);
    for (int k = 0; k < n; k++) {
        px[k] = Map_Ruler_Y_To_Pixel(y[k]);
        py[k] = Map_Ruler_Z_To_Pixel(z[k]);
    }
    pxFgc(fill_colour());
    pxFill(n, px.data(), py.data());
    // Outlined after the fill, which would otherwise cover the edges.
    pxFgc(line_colour());
    for (int k = 0; k < n; k++) {
        if (line && Is_Profil_Model_Joint_Edge(model, line, k))
            continue;
        // Edge k runs from point k to the next and the last one closes the polygon: with n = 4,
        // edge 3 goes back to point 0.
        const int k2 = (k + 1) % n;
        pxLine(px[k], py[k], px[k2], py[k2]);
    }
}

} // namespace

// Defaults are resolved here and stored as real colours; only the reset brings the marker back.
void Set_Profil_Draw_Colours(int fill, int line, int rulers, int ruler1, int ruler2)
{
    state.fill = resolve(fill, 129, 157, 186);
    state.line = resolve(line, 0, 0, 0);
    state.rulers = rulers;
    state.ruler1 = resolve(ruler1, 237, 228, 203);
    state.ruler2 = resolve(ruler2, 168, 137, 57);
}

void Get_Profil_Draw_Colours(int *fill, int *line, int *rulers, int *ruler1, int *ruler2)
{
    if (fill) *fill = fill_colour();
    if (line) *line = line_colour();
    if (rulers) *rulers = state.rulers;
    if (ruler1) *ruler1 = resolve(state.ruler1, 237, 228, 203);
    if (ruler2) *ruler2 = resolve(state.ruler2, 168, 137, 57);
}

// y grows to the left, so y_max lands on x0. With x0 = 100, y_max = 10 and s = 2, y = 4 gives 100
// + 6 * 2 = 112. The cast drops the fraction.
int Map_Ruler_Y_To_Pixel(double y)
{
    return (int)(state.x0 + (state.y_max - y) * state.s);
}

int Map_Ruler_Z_To_Pixel(double z)
{
    return (int)(state.y0 + (z - state.z_min) * state.s);
}

// Inverse of the y mapping up to the dropped fraction: pixel 112 gives 10 - 12 / 2 = 4. It divides
// by the scale, so a drawing must have set the transform.
double Map_Pixel_X_To_Ruler(int px)
{
    return state.y_max - (px - state.x0) / state.s;
}

double Map_Pixel_Y_To_Ruler(int py)
{
    return (py - state.y0) / state.s + state.z_min;
}

void Draw_Profil_Model(ProfilModel *model, int x0, int y0, int x1, int y1)
{
    if (model)
        Draw_Profil_Model_Into_Box(model, x0, y0, x1, y1);
}

void Draw_Profil_Model_Into_Box(ProfilModel *model, int x0, int y0, int x1, int y1)
{
    if (!model)
        return;
    (void)Calc_Profil_Model_Outline(model);
    const double s = Calc_Profil_Fit_Scale(x0, y0, x1, y1, model->y_max - model->y_min, model->z_max - model->z_min);
    // Written as a negation so that a NaN scale is refused too; the previous transform then stays
    // in force.
    if (!(s > 0.0))
        return;
    set_transform(x0, y0, model->y_max, model->z_min, s);
    // The far corner uses y_min and z_max, since y runs leftwards and z downwards on screen.
    draw_rulers(x0 - 20, y0 - 20, Map_Ruler_Y_To_Pixel(model->y_min) + 20, Map_Ruler_Z_To_Pixel(model->z_max) + 20);
    for (int i = 0; i < model->line_count; i++) {
        const ProfilModelLine *l = model->lines[i];
        if (l->outline_count > 1)
            draw_polygon(l->outline_y, l->outline_z, l->outline_count, model, l);
    }
}

void Draw_Round_Bar_Section(const ProfilDataRecord *rec, int x0, int y0, int x1, int y1)
{
    if (!rec)
        return;
    const double r = rec->values[PDV_H] / 2.0;
    const double s = Calc_Profil_Fit_Scale(x0, y0, x1, y1, 2 * r, 2 * r);
    if (!(s > 0.0))
        return;
    double y[ROUND_BAR_POINTS], z[ROUND_BAR_POINTS];
    Calc_Round_Bar_Points(r, y, z);
    // The bar is centred on the origin, so its extents are -r to r both ways.
    set_transform(x0, y0, r, -r, s);
    draw_rulers(x0 - 20, y0 - 20, (int)(x0 + 2 * r * s + 20), (int)(y0 + 2 * r * s + 20));
    draw_polygon(y, z, ROUND_BAR_POINTS, nullptr, nullptr);
}

void Draw_ProfilData_Section(const char *name, int x0, int y0, int x1, int y1)
{
    if (!name)
        return;
    const ProfilDataRecord *rec = Find_ProfilData_Record(name);
    if (!rec)
        return;
    // The model built here is owned here and freed after drawing; the round bar is tried only when
    // no model results.
    if (ProfilModel *m = Build_ProfilData_Model(rec)) {
        Draw_Profil_Model_Into_Box(m, x0, y0, x1, y1);
        Free_Profil_Model(m);
    } else if (rec->letter == 'O') {
        Draw_Round_Bar_Section(rec, x0, y0, x1, y1);
    }
}

void Reset_Profil_Draw_State(void)
{
    state = DrawState{};
}
