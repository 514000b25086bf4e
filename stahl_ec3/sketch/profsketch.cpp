// Profile sketch of the print list: record, frame, outline, marks,
// extras, dimension lines and the marks S and M.
#include "stahl_ec3/sketch/profsketch.h"

#include "host/consts.h"
#include "host/hostoli.h"
#include "itools/geo/geo2d.h"
#include "itools/ioli/iolipldim.h"
#include "itools/ioli/ioliplnum.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplprim.h"
#include "itools/ioli/iolipltext.h"
#include "itools/ubro/ubro.h"
#include "material/ctools.h"
#include "stahl_ec3/sketch/plotcol.h"
#include "stahl_ec3/sketch/plotshape.h"
#include "stahl_ec3/sketch/profskgeo.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>

static const int DEFAULT_SKETCH_SIZE = 5;
static int sketch_size = DEFAULT_SKETCH_SIZE;

ProfileSketch *Clear_Profile_Sketch(ProfileSketch *sketch)
{
    if (sketch)
        *sketch = ProfileSketch{};
    return sketch;
}

void Set_Profile_Sketch_Size(double value)
{
    if (std::isfinite(value) && value > (double)INT_MIN - 1.0 && value < (double)INT_MAX + 1.0)
        sketch_size = (int)value;
}

int Get_Profile_Sketch_Size(void)
{
    return sketch_size;
}

void Reset_Profile_Sketch_State(void)
{
    sketch_size = DEFAULT_SKETCH_SIZE;
}

namespace {

// One drawing: the record, the profile's lengths, the reference point, the
// turn and the scale.
struct Sketch {
    const ProfileSketch *rec;
    const SteelProfile *prof;
    ProfileSketchDims d;
    double xr, yr; // reference point
    double phi;    // radians
    double sn, cs; // its snapped sine and cosine
    double U;      // drawing units per cm
    int options;
    int mirror_tb, mirror_lr;
};

bool is_i_like(int type)
{
    return Is_Profile_I_Like(type) != 0;
}

bool is_t_like(int type)
{
    return type == PROFILE_T || type == PROFILE_HALF_I;
}

// (u, v) from the reference point, turned with the section.
void to_page(const Sketch &s, double u, double v, double *x, double *y)
{
    *x = s.xr + u * s.cs + v * s.sn;
    *y = s.yr - u * s.sn + v * s.cs;
}

void contour_to_page(const Sketch &s, const SketchContour &c, double x[], double y[])
{
    for (int i = 0; i < c.n; ++i)
        to_page(s, c.u[i], c.v[i], &x[i], &y[i]);
}

// Edges i -> i + 1 and the closing edge, each a coloured line.
void closed_edges(int n, const double x[], const double y[], int slot, int kind)
{
    for (int i = 0; i < n; ++i)
        Plot_Coloured_Line(x[i], y[i], x[(i + 1) % n], y[(i + 1) % n], slot, kind);
}

int section_fill_index(const ProfileSketch *rec)
{
    return rec->fill_slot == 0 ? 0 : Plot_Colour_Table.fill_index_34;
}

void set_section_fill(const ProfileSketch *rec)
{
    Set_Plot_Colour_Slot(rec->fill_slot);
    Set_Plot_Fill_Colour(section_fill_index(rec));
}

// Fillet-weld triangle from the corner (u, v).
void fillet_mark(const Sketch &s, double u, double v, double size, double alpha, double delta)
{
    double x, y;
    to_page(s, u, v, &x, &y);
    Plot_Arrow_Head_At_Angle(x, y, size, s.phi + alpha, delta, Plot_Colour_Table.grey, 1, s.rec->line_slot);
}

// Corner-joint triangle at the corner (u, v).
void corner_mark(const Sketch &s, double u, double v, double a, double b, int quadrant)
{
    double x, y;
    to_page(s, u, v, &x, &y);
    Plot_Right_Triangle(x, y, a, b, s.phi, quadrant, Plot_Colour_Table.grey, s.rec->line_slot);
}

void joint_line(const Sketch &s, double u1, double v1, double u2, double v2)
{
    double x1, y1, x2, y2;
    to_page(s, u1, v1, &x1, &y1);
    to_page(s, u2, v2, &x2, &y2);
    Plot_Coloured_Line(x1, y1, x2, y2, s.rec->line_slot, s.rec->line_kind);
}

// --- outline, fill and edges ---

// The contour of an open or a solid section, mirrored as its type takes the flags.
void build_outline(const Sketch &s, SketchContour *c)
{
    const ProfileSketchDims &d = s.d;
    switch (d.type) {
    case PROFILE_FLAT:
        Build_Sketch_Flat_Outline(&d, c);
        Mirror_Sketch_Contour(c, s.mirror_lr, 0);
        break;
    case PROFILE_ANGLE:
        Build_Sketch_Angle_Outline(&d, c);
        Mirror_Sketch_Contour(c, s.mirror_lr, s.mirror_tb);
        break;
    case PROFILE_C:
    case PROFILE_U:
        Build_Sketch_Channel_Outline(&d, c);
        Mirror_Sketch_Contour(c, s.mirror_lr, 0);
        break;
    case PROFILE_T:
    case PROFILE_HALF_I:
        Build_Sketch_T_Outline(&d, c);
        Mirror_Sketch_Contour(c, 0, s.mirror_tb);
        break;
    case PROFILE_Z:
        Build_Sketch_Z_Outline(&d, c);
        break;
    case PROFILE_TRAPEZOID:
        Build_Sketch_Trapezoid_Outline(&d, c);
        break;
    default:
        Build_Sketch_I_Outline(&d, c);
        break;
    }
}

void draw_round(const Sketch &s)
{
    const ProfileSketch *rec = s.rec;
    double h = s.d.h, inner = h - 2.0 * s.d.t_w, x, y;
    bool tube = s.d.type == PROFILE_TUBE;
    to_page(s, 0.0, h / 2.0, &x, &y);
    if (rec->fill_slot >= 0) {
        set_section_fill(rec);
        if (tube)
            Plot_Filled_Ring(x, y, h, inner);
        else
            Plot_Filled_Circle(x, y, h);
    }
    Set_Plot_Colour_Slot(rec->line_slot);
    Plot_Arc(x, y, h, 0.0, 360.0);
    if (tube && !(s.options & PROFILE_SKETCH_NO_HOLLOW))
        Plot_Arc(x, y, inner, 0.0, 360.0);
}

// Closed sections with a hollow: one fill polygon of the outer contour, its
// first point again, the hollow (and its first point again for a box girder).
void draw_hollow(const Sketch &s)
{
    const ProfileSketch *rec = s.rec;
    bool box = s.d.type == PROFILE_BOX;
    SketchContour outer, inner;
    if (box) {
        Build_Sketch_Box_Outline(&s.d, &outer);
        Build_Sketch_Box_Hollow(&s.d, &inner);
    } else {
        Build_Sketch_Rounded_Box(s.d.b_fo / 2.0, 0.0, s.d.h, s.d.f_o, &outer);
        Build_Sketch_RHS_Hollow(&s.d, &inner);
    }
    double ox[PROFILE_SKETCH_POINTS] = {}, oy[PROFILE_SKETCH_POINTS] = {}, ix[PROFILE_SKETCH_POINTS] = {},
           iy[PROFILE_SKETCH_POINTS] = {};
    contour_to_page(s, outer, ox, oy);
    contour_to_page(s, inner, ix, iy);
    if (rec->fill_slot >= 0) {
        double fx[2 * PROFILE_SKETCH_POINTS + 2], fy[2 * PROFILE_SKETCH_POINTS + 2];
        int n = 0;
        for (int i = 0; i < outer.n; ++i, ++n) {
            fx[n] = ox[i];
            fy[n] = oy[i];
        }
        fx[n] = ox[0];
        fy[n++] = oy[0];
        for (int i = 0; i < inner.n; ++i, ++n) {
            fx[n] = ix[i];
            fy[n] = iy[i];
        }
        if (box) {
            fx[n] = ix[0];
            fy[n++] = iy[0];
        }
        set_section_fill(rec);
        Fill_Plot_Polygon(n, fx, fy);
    }
    Set_Plot_Colour_Slot(rec->line_slot);
    bool hollow_lines = !(s.options & PROFILE_SKETCH_NO_HOLLOW);
    if (box) {
        closed_edges(outer.n, ox, oy, rec->line_slot, rec->line_kind);
        if (hollow_lines)
            closed_edges(inner.n, ix, iy, rec->line_slot, rec->line_kind);
        return;
    }
    for (int i = 1; i <= outer.n; ++i) {
        int j = i % outer.n;
        Plot_Coloured_Line(ox[i - 1], oy[i - 1], ox[j], oy[j], rec->line_slot, rec->line_kind);
        if (hollow_lines)
            Plot_Coloured_Line(ix[i - 1], iy[i - 1], ix[j], iy[j], rec->line_slot, rec->line_kind);
    }
}

// The outline and its fill; the turned points stay for the marks.
void draw_outline(const Sketch &s, SketchContour *c, double x[], double y[])
{
    Clear_Sketch_Contour(c);
    switch (s.d.type) {
    case PROFILE_ROUND:
    case PROFILE_TUBE:
        draw_round(s);
        return;
    case PROFILE_RHS:
    case PROFILE_BOX:
        draw_hollow(s);
        return;
    default:
        break;
    }
    build_outline(s, c);
    contour_to_page(s, *c, x, y);
    if (s.rec->fill_slot >= 0) {
        set_section_fill(s.rec);
        Fill_Plot_Polygon(c->n, x, y);
    }
    Set_Plot_Colour_Slot(s.rec->line_slot);
    closed_edges(c->n, x, y, s.rec->line_slot, s.rec->line_kind);
}

// --- marks of welded sections, leg numbers ---

void i_like_marks(const Sketch &s)
{
    const ProfileSketchDims &d = s.d;
    double w = d.t_w / 2.0, top = d.t_fo, bottom = d.h - d.t_fu;
    joint_line(s, -w, top, w, top);
    fillet_mark(s, -w, top, d.f_o, PI, HALF_PI);
    fillet_mark(s, w, top, d.f_o, THREE_HALF_PI, HALF_PI);
    joint_line(s, -w, bottom, w, bottom);
    fillet_mark(s, -w, bottom, d.f_u, HALF_PI, HALF_PI);
    fillet_mark(s, w, bottom, d.f_u, 0.0, HALF_PI);
}

void t_like_marks(const Sketch &s)
{
    const ProfileSketchDims &d = s.d;
    double w = d.t_w / 2.0, top = s.mirror_tb ? -d.t_fo : d.t_fo;
    if (s.mirror_tb) {
        fillet_mark(s, -w, top, d.f_o, HALF_PI, HALF_PI);
        fillet_mark(s, w, top, d.f_o, 0.0, HALF_PI);
    } else {
        fillet_mark(s, -w, top, d.f_o, PI, HALF_PI);
        fillet_mark(s, w, top, d.f_o, THREE_HALF_PI, HALF_PI);
    }
    joint_line(s, -w, top, w, top);
}

void angle_marks(const Sketch &s, const double x[], const double y[])
{
    const ProfileSketchDims &d = s.d;
    if (s.options & PROFILE_SKETCH_LEG_NUMBERS) {
        Plot_Centred_Text_Rotated((x[0] + x[12]) / 2.0, (y[0] + y[1]) / 2.0, "2");
        Plot_Centred_Text_Rotated((x[1] + x[2]) / 2.0, (y[1] + y[8]) / 2.0, "1");
    }
    if (!d.rolled && d.a_o > 0.1) {
        static const int QUADRANT[2][2] = {{0, 1}, {3, 2}}; // [top-bottom][left-right]
        double u = s.mirror_lr ? -d.t_fo : d.t_fo, v = s.mirror_tb ? d.t_w : -d.t_w;
        corner_mark(s, u, v, d.t_fo, d.t_w, QUADRANT[s.mirror_tb ? 1 : 0][s.mirror_lr ? 1 : 0]);
    }
}

void channel_marks(const Sketch &s)
{
    const ProfileSketchDims &d = s.d;
    if (d.rolled || !(d.a_o > 0.1))
        return;
    double v = d.h / 2.0 - d.t_fo;
    if (s.mirror_lr) {
        corner_mark(s, -d.t_w, v, d.t_w, d.t_fo, 1);
        corner_mark(s, -d.t_w, -v, d.t_w, d.t_fo, 2);
    } else {
        corner_mark(s, d.t_w, v, d.t_w, d.t_fo, 0);
        corner_mark(s, d.t_w, -v, d.t_w, d.t_fo, 3);
    }
}

void z_marks(const Sketch &s)
{
    const ProfileSketchDims &d = s.d;
    if (d.rolled || !(d.a_o > 0.1))
        return;
    corner_mark(s, d.t_w / 2.0, d.h - d.t_fo, d.t_w, d.t_fo, 0);
    corner_mark(s, -d.t_w / 2.0, d.t_fo, d.t_w, d.t_fo, 2);
}

void rhs_marks(const Sketch &s)
{
    const ProfileSketchDims &d = s.d;
    if (d.rolled || !(d.t_w >= 0.001) || !(d.t_fo >= 0.001))
        return;
    double p = d.b_fo / 2.0 - d.t_w, top = d.t_fo, bottom = d.h - d.t_fo;
    corner_mark(s, p, top, d.t_w, d.t_fo, 2);
    corner_mark(s, p, bottom, d.t_w, d.t_fo, 1);
    corner_mark(s, -p, bottom, d.t_w, d.t_fo, 0);
    corner_mark(s, -p, top, d.t_w, d.t_fo, 3);
}

void box_marks(const Sketch &s)
{
    SketchContour c;
    Build_Sketch_Box_Outline(&s.d, &c);
    double tw1, gamma;
    (void)Calc_Sketch_Box_Web(&s.d, &tw1, &gamma); // checked before drawing
    fillet_mark(s, c.u[2], c.v[2], tw1, 0.0, gamma - HALF_PI);
    fillet_mark(s, c.u[9], c.v[9], tw1, PI, HALF_PI - gamma);
    fillet_mark(s, c.u[3], c.v[3], tw1, 0.0, gamma + HALF_PI);
    fillet_mark(s, c.u[8], c.v[8], tw1, PI, -HALF_PI - gamma);
}

// --- web stiffeners and web plates of I-like and T-like sections ---

bool plate_usable(const PlateRecord *p)
{
    return p && std::isfinite(p->t) && std::isfinite(p->b) && std::isfinite(p->l);
}

bool stiffeners_wanted(const Sketch &s)
{
    const ProfileSketch *rec = s.rec;
    if (rec->stiffeners <= 0 || !plate_usable(rec->stiffener_plate) || !std::isfinite(rec->stiffener_snipe))
        return false;
    if (is_i_like(s.d.type))
        return rec->stiffener_plate->t >= 0.1;
    return is_t_like(s.d.type);
}

bool web_plate_wanted(const Sketch &s)
{
    const ProfileSketch *rec = s.rec;
    return (is_i_like(s.d.type) || is_t_like(s.d.type)) && rec->web_plate_sides > 0 && plate_usable(rec->web_plate) &&
           std::isfinite(rec->web_plate_throat);
}

// The left stiffener (12 points); the right one is its mirror image.
void build_stiffener(const Sketch &s, SketchContour *c)
{
    const ProfileSketchDims &d = s.d;
    const ProfileSketch *rec = s.rec;
    const PlateRecord *plate = rec->stiffener_plate;
    double top = d.t_fo, bottom = d.h - d.t_fu, depth = bottom - top, w = d.t_w / 2.0;
    double l = plate->l >= 0.1 && plate->l <= depth ? plate->l : depth;
    double width = plate->b >= 0.1 ? plate->b : (d.b_fo - d.t_w + std::min(d.b_fo - d.b_fu, 0.0)) / 2.0;
    double c_o = rec->stiffener_snipe > 0.001 ? rec->stiffener_snipe : 1.5 * d.f_o;
    double c_u = rec->stiffener_snipe > 0.001 ? rec->stiffener_snipe : 1.5 * d.f_u;
    Clear_Sketch_Contour(c);
    Add_Sketch_Point(c, -w - width, top);
    if (c_o > 0.1) {
        Add_Sketch_Arc(c, -w - c_o, top, -w, top, -w, top + c_o, SKETCH_ARC_ROUND, c_o);
    } else {
        for (int i = 0; i < 5; ++i)
            Add_Sketch_Point(c, -w, top);
    }
    if (c_u > 0.1) {
        Add_Sketch_Arc(c, -w, bottom - c_u, -w, bottom, -w - c_u, bottom, SKETCH_ARC_ROUND, c_u);
    } else {
        for (int i = 0; i < 5; ++i)
            Add_Sketch_Point(c, -w, bottom);
    }
    Add_Sketch_Point(c, -w - width, bottom);
    if (l < depth - 0.1) {
        double lp = std::min(l, depth - c_u);
        if (rec->stiffener_side == 0)
            for (int i = 0; i <= 5; ++i)
                c->v[i] = bottom - lp;
        else
            for (int i = 6; i <= 11; ++i)
                c->v[i] = top + lp;
    }
}

void draw_stiffeners(const Sketch &s)
{
    const PlotColourTable &t = Plot_Colour_Table;
    SketchContour c;
    build_stiffener(s, &c);
    for (int side = 0; side < 2; ++side) {
        if (side == 1)
            Mirror_Sketch_Contour(&c, 1, 0);
        double x[PROFILE_SKETCH_POINTS], y[PROFILE_SKETCH_POINTS];
        contour_to_page(s, c, x, y);
        if (s.rec->fill_slot >= 0) {
            Set_Plot_Colour_Slot(t.pale_grey);
            Set_Plot_Fill_Colour(t.fill_index_34);
            Fill_Plot_Polygon(c.n, x, y);
        }
        closed_edges(c.n, x, y, t.grey, 1);
        Plot_Coloured_Line(x[3], y[3], x[4], y[4], t.black, s.rec->line_kind);
        Plot_Coloured_Line(x[1], y[1], x[2], y[2], t.black, s.rec->line_kind);
    }
}

void draw_web_plates(const Sketch &s)
{
    const PlotColourTable &t = Plot_Colour_Table;
    const ProfileSketchDims &d = s.d;
    const ProfileSketch *rec = s.rec;
    double tp = rec->web_plate->t, wp = rec->web_plate->b, w = d.t_w / 2.0;
    double f_u = is_t_like(d.type) ? 0.0 : d.f_u;
    double vc = (d.t_fo + d.f_o + d.h - d.t_fu - f_u) / 2.0;
    double fillet = rec->web_plate_throat < 0.1 ? tp : rec->web_plate_throat * SQRT2;
    int plates = rec->web_plate_sides >= 2 ? 2 : 1;
    for (int side = 0; side < plates; ++side) {
        double m = side == 0 ? 1.0 : -1.0; // u of the left plate, mirrored for the right one
        SketchContour c;
        Clear_Sketch_Contour(&c);
        Add_Sketch_Point(&c, -m * w, vc - wp / 2.0);
        Add_Sketch_Point(&c, -m * w, vc + wp / 2.0);
        Add_Sketch_Point(&c, -m * (w + tp), vc + wp / 2.0);
        Add_Sketch_Point(&c, -m * (w + tp), vc - wp / 2.0);
        double x[4], y[4];
        contour_to_page(s, c, x, y);
        if (rec->fill_slot >= 0) {
            Set_Plot_Colour_Slot(t.light_grey);
            Set_Plot_Fill_Colour(t.fill_index_34);
            Fill_Plot_Polygon(4, x, y);
        }
        closed_edges(4, x, y, t.grey, 1);
        Plot_Coloured_Line(x[0], y[0], x[1], y[1], t.black, 1);
        double ut = c.u[0], vt = c.v[0], ub = c.u[1], vb = c.v[1];
        if (rec->web_plate_weld_kind != 2) {
            fillet_mark(s, ut, vt, fillet, side == 0 ? HALF_PI : 0.0, HALF_PI);
            fillet_mark(s, ub, vb, fillet, side == 0 ? PI : THREE_HALF_PI, HALF_PI);
        } else if (side == 0) {
            fillet_mark(s, ut, vt, tp, PI, HALF_PI);
            fillet_mark(s, ut, vt, d.t_w, THREE_HALF_PI, HALF_PI);
            fillet_mark(s, ub, vb, tp, HALF_PI, HALF_PI);
            fillet_mark(s, ub, vb, d.t_w, 0.0, HALF_PI);
        } else {
            // the mirror image of the left plate: the plate thickness into the plate
            fillet_mark(s, ut, vt, tp, THREE_HALF_PI, HALF_PI);
            fillet_mark(s, ut, vt, d.t_w, PI, HALF_PI);
            fillet_mark(s, ub, vb, tp, 0.0, HALF_PI);
            fillet_mark(s, ub, vb, d.t_w, HALF_PI, HALF_PI);
        }
    }
}

void draw_type_marks(const Sketch &s, const double x[], const double y[])
{
    const ProfileSketchDims &d = s.d;
    switch (d.type) {
    case PROFILE_ANGLE:
        angle_marks(s, x, y);
        break;
    case PROFILE_C:
    case PROFILE_U:
        channel_marks(s);
        break;
    case PROFILE_Z:
        z_marks(s);
        break;
    case PROFILE_RHS:
        rhs_marks(s);
        break;
    case PROFILE_BOX:
        box_marks(s);
        break;
    default:
        if (is_i_like(d.type) && !d.rolled)
            i_like_marks(s);
        if (is_t_like(d.type) && !d.rolled)
            t_like_marks(s);
        break;
    }
    if (is_i_like(d.type) || is_t_like(d.type)) {
        if (stiffeners_wanted(s))
            draw_stiffeners(s);
        if (web_plate_wanted(s))
            draw_web_plates(s);
    }
}

// --- dimension lines ---

void dimension(const Sketch &s, double u1, double v1, double u2, double v2, int end_mode = -2)
{
    (void)Plot_Length_Dimension(s.xr + u1, s.yr + v1, s.xr + u2, s.yr + v2, 0.1, end_mode);
}

void draw_dimensions(const Sketch &s)
{
    const ProfileSketchDims &d = s.d;
    const SteelProfile *p = s.prof;
    double U = s.U, h = d.h, B = Get_Sketch_Width(&d), bo = d.b_fo / 2.0, bu = d.b_fu / 2.0;
    Set_Plot_Colour_Slot(Plot_Colour_Table.black);
    switch (d.type) {
    case PROFILE_FLAT:
        dimension(s, -0.48 * U, 0.0, -0.48 * U, h);
        dimension(s, d.t_w, h - 0.4 * U, 0.0, h - 0.4 * U);
        break;
    case PROFILE_ROUND:
        dimension(s, -h / 2.0 - 0.6 * U, 0.0, -h / 2.0 - 0.6 * U, h);
        break;
    case PROFILE_TUBE:
        dimension(s, h / 2.0 + 0.6 * U, 0.0, h / 2.0 + 0.6 * U, h);
        dimension(s, -h / 2.0 - 0.6 * U, d.t_w, -h / 2.0 - 0.6 * U, h - d.t_w);
        break;
    case PROFILE_ANGLE:
        if (s.mirror_tb) {
            dimension(s, h + 0.48 * U, 0.0, h + 0.48 * U, d.b_fo);
            dimension(s, h, d.b_fo + 0.48 * U, 0.0, d.b_fo + 0.48 * U);
        } else {
            dimension(s, -0.48 * U, -d.b_fo, -0.48 * U, 0.0);
            dimension(s, h, -d.b_fo + 0.48 * U, 0.0, -d.b_fo + 0.48 * U);
        }
        break;
    case PROFILE_C:
    case PROFILE_U: {
        double u = -p->y_s - p->y_M - 0.48 * U;
        dimension(s, u, -h / 2.0, u, h / 2.0);
        dimension(s, d.b_fo, -h / 2.0 + d.t_fo + 0.48 * U, 0.0, -h / 2.0 + d.t_fo + 0.48 * U);
        break;
    }
    case PROFILE_Z:
        dimension(s, -bo - 0.48 * U, 0.0, -bo - 0.48 * U, h);
        dimension(s, bo, d.t_fo + 0.48 * U, -bo, d.t_fo + 0.48 * U);
        break;
    case PROFILE_RHS: {
        double p2 = bo - d.t_w;
        dimension(s, bo + 0.6 * U, 0.0, bo + 0.6 * U, h);
        dimension(s, -bo - 0.6 * U, d.t_fo, -bo - 0.6 * U, h - d.t_fo);
        dimension(s, bo, h / 2.0 + 0.3 * U, -bo, h / 2.0 + 0.3 * U);
        dimension(s, p2, h / 2.0 - 0.3 * U, -p2, h / 2.0 - 0.3 * U);
        break;
    }
    case PROFILE_T:
    case PROFILE_HALF_I:
        if (s.mirror_tb) {
            dimension(s, -bo - 0.48 * U, -h, -bo - 0.48 * U, 0.0);
            dimension(s, bo, -h - 0.48 * U, -bo, -h - 0.48 * U);
        } else {
            dimension(s, -bo - 0.48 * U, 0.0, -bo - 0.48 * U, h);
            dimension(s, bo, -0.48 * U, -bo, -0.48 * U);
        }
        break;
    case PROFILE_BOX: {
        dimension(s, -B / 2.0 - 0.48 * U, 0.0, -B / 2.0 - 0.48 * U, h);
        double v = -0.24 * U;
        dimension(s, bo + d.b_uo, v, bo, v);
        dimension(s, bo, v, -bo, v);
        dimension(s, -bo, v, -bo - d.b_uo, v, 2);
        if (fabs(d.b_fu - d.b_fo) > 0.1 || fabs(d.b_uu - d.b_uo) > 0.1) {
            v = h - d.t_fu - 0.24 * U;
            dimension(s, bu + d.b_uu, v, bu, v);
            dimension(s, bu, v, -bu, v);
            dimension(s, -bu, v, -bu - d.b_uu, v, 2);
        }
        break;
    }
    case PROFILE_TRAPEZOID:
        dimension(s, -B / 2.0 - 0.48 * U, 0.0, -B / 2.0 - 0.48 * U, h);
        dimension(s, bo, -0.48 * U, -bo, -0.48 * U);
        dimension(s, bu, h - 0.48 * U, -bu, h - 0.48 * U);
        break;
    default: // I-like
        dimension(s, -B / 2.0 - 0.48 * U, 0.0, -B / 2.0 - 0.48 * U, h);
        dimension(s, bo, -0.24 * U, -bo, -0.24 * U);
        dimension(s, bu, h - d.t_fu - 0.24 * U, -bu, h - d.t_fu - 0.24 * U);
        break;
    }
}

// --- axes and the marks S and M ---

// Centroid S and shear centre M on the page, where the axes go as well.
// They follow the outline: a mirror flag moves them only for the types whose
// outline it mirrors, so that they stay on the section.
void mark_points(const Sketch &s, double *sx, double *sy, double *mx, double *my);

void place_marks(const Sketch &s, double *sx, double *sy, double *mx, double *my)
{
    mark_points(s, sx, sy, mx, my);
    int type = s.d.type;
    if (s.mirror_lr && (type == PROFILE_FLAT || type == PROFILE_ANGLE || type == PROFILE_C || type == PROFILE_U)) {
        *sx = 2.0 * s.xr - *sx;
        *mx = 2.0 * s.xr - *mx;
    }
}

void mark_points(const Sketch &s, double *sx, double *sy, double *mx, double *my)
{
    const ProfileSketchDims &d = s.d;
    const SteelProfile *p = s.prof;
    // Only sections whose outline turns upside down take the flag.
    bool flip = s.mirror_tb && (d.type == PROFILE_ANGLE || is_t_like(d.type));
    double sign = flip ? -1.0 : 1.0;
    if (d.type == PROFILE_ANGLE) {
        // The angle is drawn turned: its z axis runs along +u, its y axis along +v.
        *sx = s.xr + d.h - p->z_s;
        *sy = s.yr + sign * p->y_s;
        *mx = *sx - p->z_M;
        *my = *sy + sign * p->y_M;
        return;
    }
    double xR = s.xr, yR = s.yr;
    switch (d.type) {
    case PROFILE_ROUND:
    case PROFILE_TUBE:
        xR -= d.h / 2.0;
        break;
    case PROFILE_C:
    case PROFILE_U:
        yR -= d.h / 2.0;
        break;
    case PROFILE_RHS:
    case PROFILE_T:
    case PROFILE_HALF_I:
        xR -= d.b_fo / 2.0;
        break;
    case PROFILE_FLAT:
    case PROFILE_Z:
        break;
    default: // I-like, box girder, trapezoid
        xR -= Get_Sketch_Width(&d) / 2.0;
        break;
    }
    *sx = d.type == PROFILE_Z ? s.xr : xR - p->y_s;
    *sy = yR + sign * p->z_s;
    *mx = *sx - p->y_M;
    *my = *sy + sign * p->z_M;
}

// Whether the box about (cx, cy) with half sizes hx, hy (drawing units)
// meets the closed outline of n points: an edge that enters it, or the box
// inside the part.
bool box_meets_outline(const double *x, const double *y, int n, double cx, double cy, double hx, double hy)
{
    bool inside = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        // the edge clipped to the box (Liang-Barsky)
        double t0 = 0.0, t1 = 1.0, dx = x[i] - x[j], dy = y[i] - y[j];
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {x[j] - (cx - hx), (cx + hx) - x[j], y[j] - (cy - hy), (cy + hy) - y[j]};
        bool cut = true;
        for (int k = 0; k < 4 && cut; ++k) {
            if (p[k] == 0.0) {
                cut = q[k] >= 0.0;
                continue;
            }
            double r = q[k] / p[k];
            if (p[k] < 0.0)
                t0 = std::max(t0, r);
            else
                t1 = std::min(t1, r);
            cut = t0 <= t1;
        }
        if (cut)
            return true;
        if ((y[i] > cy) != (y[j] > cy) && cx < x[j] + (cy - y[j]) * dx / dy)
            inside = !inside;
    }
    return inside;
}

// The labels of the axis arrows (i = 0: the axis along the rotation, i = 1:
// across it) stand at the text height of 0.1875 cm beside the tip of their
// axis, 0.15 cm from it where Plot_Axis_Arrows puts them. Where the label of
// an axis of the given length stands at that distance (both in cm).
void axis_label_point(double sx, double sy, double length, double side, int i, double *x, double *y)
{
    const double cm = 1.0 / Oliplot_State.larger_scale, g = length * cm, d = -side * cm;
    *x = i == 0 ? g : d;
    *y = i == 0 ? d : g;
    Transform_Points_Back(x, y, 1, sx, sy, HALF_PI, 1.0);
}

// Whether that label stays 0.02 cm clear of the outline (its letter taken
// as 0.8 of the text height wide and as high as it).
bool axis_label_clear(const double *x, const double *y, int n, double sx, double sy, double length, double side, int i)
{
    const double cm = 1.0 / Oliplot_State.larger_scale, t = 0.1875;
    double lx, ly;
    axis_label_point(sx, sy, length, side, i, &lx, &ly);
    return !box_meets_outline(x, y, n, lx, ly, (0.4 * t + 0.02) * cm, (0.5 * t + 0.02) * cm);
}

// The distance beside its tip (0.15 cm, at most 0.3 cm in steps of 0.025 cm)
// at which the label of axis i clears the outline; 0 where none does.
double clear_side(const double *x, const double *y, int n, double sx, double sy, double length, int i)
{
    for (double side = 0.15; side < 0.3001; side += 0.025)
        if (axis_label_clear(x, y, n, sx, sy, length, side, i))
            return side;
    return 0.0;
}

// The axes at S with their labels clear of the outline (n points): arrows
// of 0.5 cm, each label moved off its tip where it would touch the part (a
// thick web), the arrows shortened in steps of 0.05 cm down to 0.25 cm
// where that does not clear it (S near a tee's flange); where nothing
// clears, arrows of 0.5 cm with the label that lies on the part further out
// along its axis, beyond the outline.
void draw_axes(const Sketch &s, const double *x, const double *y, int n, double sx, double sy)
{
    const bool angle = s.d.type == PROFILE_ANGLE;
    const char *label[2] = {angle ? "y" : "z", angle ? "z" : "y"};
    double length = 0.5, side[2] = {0.15, 0.15};
    if (n >= 3) {
        for (; length > 0.2499; length -= 0.05) {
            side[0] = clear_side(x, y, n, sx, sy, length, 0);
            side[1] = clear_side(x, y, n, sx, sy, length, 1);
            if (side[0] > 0.0 && side[1] > 0.0)
                break;
        }
        if (length < 0.2499)
            length = 0.5; // a label of side 0 goes out along its axis
        else
            n = 0;
    }
    if (n == 0 && length > 0.4999 && side[0] < 0.1501 && side[1] < 0.1501) {
        Plot_Axis_Arrows(sx, sy, label[0], label[1], length, HALF_PI);
        return;
    }
    Plot_Axis_Arrows(sx, sy, nullptr, nullptr, length, HALF_PI);
    Save_Plot_State();
    Print_To_File(Oliplot_State.graphic_file, " 13 %lf\n", 0.1875);
    Print_To_File(Oliplot_State.graphic_file, " 8 %d\n", 6);
    for (int i = 0; i < 2; ++i) {
        double out = length, d = side[i] > 0.0 ? side[i] : 0.15;
        while (n > 0 && side[i] == 0.0 && out < 10.0 && !axis_label_clear(x, y, n, sx, sy, out, d, i))
            out += 0.05;
        double lx, ly;
        axis_label_point(sx, sy, out, d, i, &lx, &ly);
        Plot_Centred_Text(lx, ly, label[i]);
    }
    Restore_Plot_State();
}

bool boxes_meet(double ax, double ay, double ahx, double ahy, double bx0, double by0, double bx1, double by1)
{
    return ax + ahx > std::min(bx0, bx1) && ax - ahx < std::max(bx0, bx1) && ay + ahy > std::min(by0, by1) &&
           ay - ahy < std::max(by0, by1);
}

// A tee's shear centre lies in its flange at the web: its label stands at
// the nearest clear place beside the dot within the flange's width, outside
// the flange (its box within 0.34 cm of the face, the width's dimension line
// lies 0.48 cm out) or on the web's side of it; clear means off the outline
// and off S with its label and axes (0.65 cm about it). Where no place is
// clear, the label stands beyond the flange's end with a leader to its dot.
void tee_centre_label(const Sketch &s, const double *x, const double *y, int n, double mx, double my, double sx,
                      double sy)
{
    const double U = s.U, hx = 0.13 * U, hy = 0.14 * U, gap = 0.06 * U;
    const double t_f = std::max(s.d.t_fo, s.d.t_fu), half_b = std::max(s.d.b_fo, s.d.b_fu) / 2.0;
    const double away = sy < my ? -1.0 : 1.0; // towards the web
    auto clear = [&](double cx, double cy) {
        if (n >= 3 && box_meets_outline(x, y, n, cx, cy, hx + 0.02 * U, hy + 0.02 * U))
            return false;
        return !boxes_meet(cx, cy, hx, hy, sx - 0.65 * U, sy - 0.65 * U, sx + 0.65 * U, sy + 0.65 * U);
    };
    double best_x = 0.0, best_y = 0.0, best = 1e30;
    auto consider = [&](double cx, double cy) {
        const double d = std::hypot(cx - mx, cy - my);
        if (d < best && clear(cx, cy)) {
            best = d;
            best_x = cx;
            best_y = cy;
        }
    };
    for (double side : {1.0, -1.0})
        for (double off = s.d.t_w / 2.0 + gap + hx; off + hx <= half_b + 1e-9; off += 0.05 * U)
            consider(mx + side * off, my + away * (t_f / 2.0 + gap + hy));
    for (double side : {1.0, -1.0})
        for (double off = 0.0; off + hx <= half_b + 1e-9; off += 0.05 * U)
            consider(mx + side * off, my - away * (t_f / 2.0 + gap + hy));
    if (best < 1e29) {
        Plot_Aligned_Text(best_x, best_y, 4, 4, "%s", "M");
        return;
    }
    const double lx = mx + half_b + 0.15 * U;
    Plot_Aligned_Text(lx, my, 4, 3, "%s", "M");
    Plot_Coloured_Line(mx + 0.12 * U, my, lx - 0.05 * U, my, Plot_Colour_Table.green, s.rec->line_kind);
}

void draw_centre_marks(const Sketch &s, int marks, const double *x, const double *y, int n)
{
    const PlotColourTable &t = Plot_Colour_Table;
    double sx, sy, mx, my;
    place_marks(s, &sx, &sy, &mx, &my);
    Set_Plot_Colour_Slot(t.green);
    if (marks == 1)
        draw_axes(s, x, y, n, sx, sy);
    else if (marks == 2)
        Plot_Axis_Arrows(sx, sy, "", "", 1.0, HALF_PI);
    else if (marks == 3)
        Plot_Filled_Circle(sx, sy, 0.1 * s.U);
    Set_Plot_Fill_Colour(PLOT_SHAPE_FILL_SOLID);
    Set_Plot_Colour_Slot(t.green);
    const struct {
        double x, y;
        const char *label;
    } points[2] = {{sx, sy, "S"}, {mx, my, "M"}};
    // The labels stand right of their points; M's label moves where it
    // would lie on the part or on S's label: beyond the flange's end for a
    // tee (its shear centre lies in the flange), to the left of the point when
    // both points coincide (doubly symmetric sections). A flat bar has no
    // room left of its point (its axis and the plate are there): one label
    // names both.
    const bool coincide = std::hypot(mx - sx, my - sy) < 0.3 * s.U;
    const bool one_label = coincide && s.d.type == PROFILE_FLAT;
    for (int i = 0; i < 2; ++i) {
        const auto &pt = points[i];
        Plot_Filled_Circle(pt.x, pt.y, 0.1 * s.U);
        Plot_Arc(pt.x, pt.y, 0.1 * s.U, 0.0, 360.0);
        if (one_label) {
            Plot_Aligned_Text(pt.x + 0.15 * s.U, pt.y, 4, 3, "%s", "S = M");
            break;
        }
        if (i == 1 && coincide)
            Plot_Aligned_Text(pt.x - 0.15 * s.U, pt.y, 4, 1, "%s", pt.label);
        else if (i == 1 && is_t_like(s.d.type))
            tee_centre_label(s, x, y, n, pt.x, pt.y, sx, sy);
        else
            Plot_Aligned_Text(pt.x + 0.15 * s.U, pt.y, 4, 3, "%s", pt.label);
    }
}

bool record_finite(const ProfileSketch *rec)
{
    for (double v : {rec->x, rec->y, rec->units_per_cm, rec->rotation})
        if (!std::isfinite(v))
            return false;
    const SteelProfile *p = rec->profile;
    for (double v : {p->y_s, p->z_s, p->y_M, p->z_M})
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

double Plot_Profile_Sketch(const ProfileSketch *sketch, FILE *file, int options, int marks, int dimensions)
{
    if (!sketch)
        return 0.0;
    const ProfileSketch *rec = sketch;
    double result = rec->units_per_cm;
    const SteelProfile *p = rec->profile;
    if (!p || p->type < PROFILE_FLAT || p->type > PROFILE_TRAPEZOID || !record_finite(rec))
        return result;
    Sketch s{};
    s.rec = rec;
    s.prof = p;
    s.options = options;
    s.mirror_tb = rec->mirror_top_bottom != 0;
    s.mirror_lr = rec->mirror_left_right != 0;
    if (Get_Profile_Sketch_Dims(p, &s.d) != CHECK_PASSED)
        return result;
    double tw1, gamma;
    if (s.d.type == PROFILE_BOX && Calc_Sketch_Box_Web(&s.d, &tw1, &gamma) != CHECK_PASSED)
        return result;
    s.phi = rec->rotation * 0.017453292519943295;

    // frame constants in cm
    double k = dimensions ? 1.0 : 0.4, f = dimensions ? 1.2 : 0.0, g = dimensions ? 0.6 : 0.0;
    double e = s.d.type == PROFILE_FLAT ? 0.4 : k, c = s.d.type == PROFILE_FLAT ? 0.0 : g;
    // a flat bar's one label "S = M" right of its middle
    const double right = k + (s.d.type == PROFILE_FLAT && marks > 0 ? 0.5 : 0.0);

    bool own_graphic = !(rec->units_per_cm >= 1e-8);
    if (!own_graphic) {
        s.U = rec->units_per_cm;
        s.xr = rec->x;
        s.yr = rec->y;
        if (fabs(s.phi) > 0.001)
            marks = dimensions = 0;
    } else {
        if (!file)
            return result;
        double w, d;
        Get_Profile_Sketch_Frame(&s.d, s.mirror_tb, s.mirror_lr, &s.xr, &s.yr, &w, &d);
        if (!(w >= 1.0) || !(d >= 1.0))
            return result;
        double scale = Calc_Drawing_Scale(w, d, 15.2 - f, (sketch_size - 0.8) - c, 1);
        s.U = 1.0 / scale;
        Begin_OLI_Graphic(file, -k * s.U, d + 0.4 * s.U, w + right * s.U, -e * s.U, scale, scale, s.phi, nullptr);
        Set_Plot_Colour_Mode(1);
        FILE *g_file = Get_Graphic_File();
        Print_To_File(g_file, " 8 %d\n", 6);
        Print_To_File(g_file, " 7 %d\n", 9);
        Print_To_File(g_file, " 4 %d\n", 1);
        Print_To_File(g_file, " 38 %d %s %d\n", 0, " ", 0);
        Set_Dimension_Style(DIM_DOT_MARKS);
        Set_Plot_Colour_Slot(Plot_Colour_Table.black);
        s.phi = 0.0;
    }
    Snap_Plot_Angle(s.phi, &s.sn, &s.cs);

    Save_Plot_State();
    SketchContour outline;
    double x[PROFILE_SKETCH_POINTS], y[PROFILE_SKETCH_POINTS];
    draw_outline(s, &outline, x, y);
    draw_type_marks(s, x, y);
    if (dimensions)
        draw_dimensions(s);
    if (marks > 0)
        draw_centre_marks(s, marks, x, y, outline.n);
    Restore_Plot_State();

    if (own_graphic) {
        Print_To_File(Get_Graphic_File(), " -1\n");
        OLI_setYPositionCM(file, OLI_YPOS_RELATIVE, -0.5f);
    }
    return s.U;
}
