// Front view of a hinged connection on the screen, the fit of the views'
// scale and the pieces the side views share.
#include "stahl_ec3/gelenkanschl/gelscreen.h"

#include "host/consts.h"
#include "host/px/hostpx.h"
#include "itools/screen/scrpal.h"
#include "stahl_ec3/sketch/scrbolt.h"
#include "stahl_ec3/sketch/scrprof.h"
#include "stahl_ec3/sketch/scrprofgeo.h"
#include "stahl_ec3/sketch/scrshape.h"

#include <algorithm>

// Draws the front view of a hinged connection into a pixel box and fits the scale for it. One
// shared state holds the scale, width and height: Draw_Gelenkanschl_View stores the box size,
// derives the scale from the model's extents in mm, and then has the front view drawn. Lengths are
// converted with that shared scale, so a fit must come before drawing or asking for the NT
// outline. The front view paints the sides first, then the main member, then the HT bolts, so
// later pieces cover earlier ones. Both sides use the same code, with side 2 mirrored about the HT
// axis.
static GelenkanschlViewState view_state;

const GelenkanschlViewState *Get_Gelenkanschl_View_State(void)
{
    return &view_state;
}

void Reset_Gelenkanschl_View_State(void)
{
    view_state = GelenkanschlViewState{};
}

int Gelenkanschl_View_Length(double mm)
{
    // The result depends on the last fit. Each length becomes whole pixels on its own, so a sum of
    // converted parts can differ slightly from the converted sum.
    return Scale_Screen_Length(view_state.scale, mm);
}

CheckResult Check_Gelenkanschl_View_Model(const GelenkanschlModel *model)
{
    if (!model)
        return CHECK_FAILED;
    // The bolt loops index the pitch arrays by these counts, so a larger count would read past
    // them. Absent sides are not tested because they are not drawn.
    for (const GelenkanschlSide &s : model->side)
        if (s.present && (s.ht_n_z > GELENKANSCHL_MAX_PITCHES || s.nt_n_z > GELENKANSCHL_MAX_PITCHES ||
                          s.nt_n_x > GELENKANSCHL_MAX_PITCHES))
            return CHECK_FAILED;
    return CHECK_PASSED;
}

double Get_Gelenkanschl_Root_Line(const SteelProfile *profile, int top)
{
    if (profile->rolled)
        return profile->r;
    // A welded profile has a fillet weld here instead of a radius: the leg is √2 times the throat,
    // so a throat of 5 mm gives about 7.1 mm.
    return SQRT2 * (top ? profile->a_o : profile->a_u);
}

double Get_Gelenkanschl_Top_Lift(const GelenkanschlModel *model)
{
    // Starting at 0 means the result is never positive. With h_o of -20 and 15 it is -20; if no
    // side has a negative h_o it stays 0.
    double lift = 0.0;
    for (const GelenkanschlSide &s : model->side)
        if (s.present)
            lift = std::min(lift, s.h_o);
    return lift;
}

void Fill_Gelenkanschl_View_Box(int x_left, int y_top, int x_right, int y_bottom)
{
    // The foreground colour is shared drawing state, so it is put back for the caller.
    int saved = pxQFgc();
    pxFgc(GetVYRColor(-21));
    pxRect(x_left, y_top, x_right, y_bottom);
    pxFgc(saved);
}

void Draw_Gelenkanschl_View_Profile(const SteelProfile *profile, int x, int y, int fill, int mode)
{
    ScreenProfileSketch sketch;
    Clear_Screen_Profile_Sketch(&sketch);
    sketch.x1 = x;
    sketch.y1 = y;
    sketch.scale = view_state.scale;
    sketch.fill_colour = fill;
    sketch.line_width = 1;
    sketch.line_colour = Screen_Palette.black;
    sketch.profile = profile;
    (void)Draw_Screen_Profile_Sketch(&sketch, mode); // a profile without values draws nothing
}

void Draw_Gelenkanschl_Dashed_Line(int x1, int y1, int x2, int y2)
{
    // The line style stays set until changed, so it is returned to 0 for the lines that follow.
    pxSLn(4);
    Draw_Screen_Thick_Line(x1, y1, x2, y2, Screen_Palette.dark_grey, 1);
    pxSLn(0);
}

static double widest(const SteelProfile &p)
{
    return std::max({p.h, p.b_fo, p.b_fu});
}

void Calc_Gelenkanschl_View_Extents(const GelenkanschlModel *model, double *right, double *left, double *vertical)
{
    const GelenkanschlModel &m = *model;
    const SteelProfile &ht = m.ht_profile;
    bool column = m.ht_support == GELENKANSCHL_HT_FLANGE;
    double ext[2];
    double lift_o = 0.0, lift_u = 0.0;
    for (int k = 0; k < 2; ++k) {
        const GelenkanschlSide &s = m.side[k];
        // This half width of the HT alone only survives when neither side is present; otherwise
        // the present side's extent replaces it below.
        if (!s.present) {
            ext[k] = column ? ht.h / 2.0 : std::max(ht.b_fo, ht.b_fu) / 2.0;
            continue;
        }
        const SteelProfile &nt = s.nt_profile;
        double conn = Get_Connector_Length_X(m.kind, &s);
        if (column) {
            // For example an HT 200 mm deep, a connector length of 100 mm and an NT whose widest
            // dimension is 300 mm give 100 + 100 + 150 = 350 mm. The lower bound of 0 keeps a
            // negative connector length from shrinking the picture.
            ext[k] = std::max(conn + ht.h / 2.0, 0.0) + widest(nt) / 2.0;
        } else {
            double w = ht.t_w / 2.0;
            double notch = std::max(w + s.s + s.a_o, w + s.s + s.a_u);
            double flange = std::max(nt.b_fo, nt.b_fu) / 2.0;
            ext[k] = std::max({notch, flange, std::max(conn + w, 0.0)}) + widest(nt) / 2.0;
        }
        // Only negative values count, as both lifts start at 0. With a reference height of 300,
        // h_o = -20 and h_u = -10 the vertical extent is 330 mm. With the HT connected at its
        // flange the lifts are not used.
        lift_o = std::min(lift_o, s.h_o);
        lift_u = std::min(lift_u, s.h_u);
    }
    // An absent side takes the extent of the other one, which keeps the HT axis in the middle of
    // the box, where the front view puts it.
    if (!m.side[0].present)
        ext[0] = ext[1];
    if (!m.side[1].present)
        ext[1] = ext[0];
    *right = ext[0];
    *left = ext[1];
    *vertical = column ? m.reference_height : m.reference_height - lift_o - lift_u;
}

// Steps of the fit for a box of w x h pixels: the scale, and the picture
// height in place of the box height when it succeeds.
static void fit_scale(const GelenkanschlModel *model, int w, int h)
{
    // Cleared first, so a fit that fails leaves scale 0 and not that of an earlier model.
    view_state.scale = 0.0;
    double right, left, v;
    Calc_Gelenkanschl_View_Extents(model, &right, &left, &v);
    // The lower limits keep the divisions below away from zero and reject a box too small to draw
    // in.
    if (right + left >= 1.0 && v >= 1.0 && w > 9 && h > 9) {
        // The tighter direction decides. A box of 400 x 300 pixels with extents of 500 x 300 mm
        // gives min(0.8, 1.0) = 0.8, and the picture height becomes 240.
        view_state.scale = std::min(w / (right + left), h / v);
        double picture = v * view_state.scale;
        // The comparison also fails for a value that is not a number, so the conversion to int
        // only sees values it can hold.
        view_state.height = picture < 1.0e9 ? (int)picture : h;
    }
}

void Fit_Gelenkanschl_View_Scale(const GelenkanschlModel *model)
{
    // Refits within the stored size. After a successful fit the stored height is the picture
    // height, not the height of the box.
    view_state.scale = 0.0;
    if (model)
        fit_scale(model, view_state.width, view_state.height);
}

int Draw_Gelenkanschl_View(int x_left, int y_top, int x_right, int y_bottom, const GelenkanschlModel *model)
{
    // The box size is stored anew on each call, replacing the height that the previous fit
    // reduced. Without a model the scale stays 0, and the front view only fills the box and
    // returns 0.
    view_state.width = x_right - x_left;
    view_state.height = y_bottom - y_top;
    view_state.scale = 0.0;
    if (model)
        fit_scale(model, view_state.width, view_state.height);
    return Draw_Gelenkanschl_Front_View(x_left, y_top, x_right, y_bottom, model);
}

namespace {

// One side of the front view: x positions are L + sign · offset, so side 2
// is the mirror image of side 1 about the HT axis.
struct FrontSide {
    const GelenkanschlModel *m;
    const GelenkanschlSide *s;
    int L, sign, outer; // HT axis, +1 side 1 / -1 side 2, box edge
    int face;           // offset of the HT face
    // Vertical origin from which h_o of each side is measured, with y growing downwards.
    int y0;
    // With L = 200 an offset of 30 gives 230 on side 1 and 170 on side 2.
    int X(int offset) const { return L + sign * offset; }
    // Corner-triangle directions of side 1 for side 2: 0 <-> 1, 2 <-> 3.
    int dir(int d) const { return sign > 0 ? d : d ^ 1; }
};

int R(double mm)
{
    return Gelenkanschl_View_Length(mm);
}

// Offsets (x from the HT axis, y absolute) of the points of one notch
// corner: the points at 30° steps (corner holes) or the three of a rounded
// corner, clockwise from straight up, on the circle about (cx, cy).
int corner_points(int cx, int cy, int rho, bool hole, bool top, int x[], int y[])
{
    int tx[3], ty[3];
    if (!hole) {
        Calc_Screen_Quarter_Arc_Points(cx, cy, rho, rho, tx, ty, top ? 4 : 0, 3, 1);
        for (int i = 0; i < 3; ++i) {
            x[i] = tx[i];
            y[i] = ty[i];
        }
        return 3;
    }
    // Nine points in steps of 30° span 240°. The start index passed below runs from 0 to 8 for the
    // top corner and from 9 to 17 for the bottom one.
    int first = top ? 1 : 10; // 30° .. 270° or 300° .. 180°
    for (int i = 0; i < 9; ++i) {
        // Called once per step, and only the first point of each call is kept.
        Calc_Screen_Quarter_Arc_Points(cx, cy, rho, rho, tx, ty, first + i - 1, 2, 1);
        x[i] = tx[0];
        y[i] = ty[0];
    }
    return 9;
}

// The outline of the NT in elevation with its notches, 16 points (rounded
// notch corners) or 28 (corner holes); returns the count.
int nt_outline_points(const FrontSide &f, int yT, int yB, int E, int x[], int y[])
{
    const GelenkanschlSide &s = *f.s;
    // A notch counts only when both its depth and its length exceed 0.01 mm. Otherwise its offsets
    // and radius are 0 and its corner points fall together, so the point count depends on
    // notch_bore alone: 3 + 3 + 4 + 3 + 3 = 16, or 3 + 9 + 4 + 9 + 3 = 28. The caller's arrays
    // must hold that many.
    bool top = s.e_o > 0.01 && s.a_o > 0.01, bottom = s.e_u > 0.01 && s.a_u > 0.01;
    int Do = top ? R(s.e_o) : 0, Ao = top ? R(s.a_o) : 0, Du = bottom ? R(s.e_u) : 0, Au = bottom ? R(s.a_u) : 0;
    int ro = Do >= 1 ? R(s.r_notch) : 0, ru = Du >= 1 ? R(s.r_notch) : 0;
    bool hole = s.notch_bore != 0;
    int n = 0;
    auto add = [&](int off, int yy) {
        x[n] = f.X(off);
        y[n++] = yy;
    };
    int cx[9], cy[9];
    // Turns the box edge into an offset that X() turns back: with L = 200, sign -1 and outer 0 the
    // offset is 200 and X gives 0.
    add(f.sign * (f.outer - f.L), yT);
    add(E + Ao, yT);
    add(E + Ao, yT + Do - ro);
    // A corner hole is centred on the notch corner itself, while the circle of a rounded corner
    // lies one radius back inside the notch so that it touches both edges.
    int k = hole ? corner_points(E + Ao, yT + Do, ro, true, true, cx, cy)
                 : corner_points(E + Ao - ro, yT + Do - ro, ro, false, true, cx, cy);
    for (int i = 0; i < k; ++i)
        add(cx[i], cy[i]);
    add(E + Ao - ro, yT + Do);
    add(E, yT + Do);
    add(E, yB - Du);
    add(E + Au - ru, yB - Du);
    k = hole ? corner_points(E + Au, yB - Du, ru, true, false, cx, cy)
             : corner_points(E + Au - ru, yB - Du + ru, ru, false, false, cx, cy);
    for (int i = 0; i < k; ++i)
        add(cx[i], cy[i]);
    add(E + Au, yB - Du + ru);
    add(E + Au, yB);
    add(f.sign * (f.outer - f.L), yB);
    return n;
}

void nt_outline(const FrontSide &f, int yT, int yB, int E)
{
    const GelenkanschlSide &s = *f.s;
    const ScreenPalette &pal = Screen_Palette;
    // Must stay the same test as in nt_outline_points, or the flange boxes would not end where the
    // outline is notched.
    bool top = s.e_o > 0.01 && s.a_o > 0.01, bottom = s.e_u > 0.01 && s.a_u > 0.01;
    int Ao = top ? R(s.a_o) : 0, Au = bottom ? R(s.a_u) : 0;
    int x[GELENKANSCHL_VIEW_OUTLINE_POINTS], y[GELENKANSCHL_VIEW_OUTLINE_POINTS];
    int n = nt_outline_points(f, yT, yB, E, x, y);
    Draw_Screen_Polygon(n, x, y, pal.pale_lavender, 1, pal.black);

    // flanges with the dashed root lines
    const SteelProfile &nt = s.nt_profile;
    int ko = R(Get_Gelenkanschl_Root_Line(&nt, 1)), ku = R(Get_Gelenkanschl_Root_Line(&nt, 0));
    int tfo = R(nt.t_fo), tfu = R(nt.t_fu);
    // The flanges are painted over the filled outline, from the box edge to the end of the notch.
    Draw_Screen_Box(f.outer, yT, f.X(E + Ao), yT + tfo, pal.lavender, 1, pal.black);
    if (ko != 0)
        Draw_Gelenkanschl_Dashed_Line(f.outer, yT + tfo + ko, f.X(E + Ao), yT + tfo + ko);
    Draw_Screen_Box(f.outer, yB - tfu, f.X(E + Au), yB, pal.lavender, 1, pal.black);
    if (ku != 0)
        Draw_Gelenkanschl_Dashed_Line(f.outer, yB - tfu - ku, f.X(E + Au), yB - tfu - ku);
}

// NT bolts seen end-on, the first column start offsets from the HT axis.
void nt_bolts(const FrontSide &f, int x_start, int yC)
{
    const GelenkanschlSide &s = *f.s;
    const FastenerRecord &b = s.nt_fastener;
    int c = R(b.d / 2.0), d = R(b.e / 2.0), e = R(b.dp / 2.0);
    int x = x_start;
    for (int col = 0; col < s.nt_n_x; ++col) {
        // Each column starts again at the first row. Pitches are added as whole pixels, and the
        // one read after the last row has no effect.
        int y = yC + R(s.nt_e_z0);
        for (int row = 0; row < s.nt_n_z; ++row) {
            Draw_Screen_Bolt_Top_View(f.X(x), y, c, d, e, Screen_Palette.mint_grey, Screen_Palette.black);
            y += R(s.nt_p_z[row]);
        }
        // Columns run towards the HT, so x_start belongs to the column farthest from it.
        x -= R(s.nt_p_x[col]);
    }
}

void cleat(const FrontSide &f, int yC, bool bolts)
{
    const GelenkanschlSide &s = *f.s;
    const ScreenPalette &pal = Screen_Palette;
    int hc = R(s.cleat_profile.h), lc = R(s.b_a);
    Draw_Screen_Box(f.X(f.face), yC, f.X(f.face + hc), yC + lc, pal.blue_grey, 1, pal.black);
    // Marks the thickness of the cleat leg that lies against the HT face.
    int xl = f.X(f.face + R(s.cleat_profile.t_w));
    Draw_Screen_Thick_Line(xl, yC, xl, yC + lc, pal.black, 1);
    if (bolts)
        nt_bolts(f, f.face + hc - R(s.nt_e_x0), yC);
}

void connector(const FrontSide &f, int yT, int yC, int E)
{
    const GelenkanschlSide &s = *f.s;
    const SteelProfile &nt = s.nt_profile;
    const ScreenPalette &pal = Screen_Palette;
    // Weld leg from the throat, √2 · a_w, used as the drawn width of the welds.
    int grey = pal.dark_grey, aw = R(SQRT2 * s.a_w);
    switch (f.m->kind) {
    case GELENKANSCHL_CLEATS_WELDED: {
        int hc = R(s.cleat_profile.h), lc = R(s.b_a);
        // The weld area reaches one leg beyond the cleat at its top, bottom and outer end. The
        // cleat is drawn over it afterwards, which leaves only a rim and the strip between them
        // visible; the order matters.
        int x[4] = {f.X(E), f.X(E), f.X(f.face + hc + aw), f.X(f.face + hc + aw)};
        int y[4] = {yC - aw, yC + lc + aw, yC + lc + aw, yC - aw};
        Draw_Screen_Polygon(4, x, y, grey, 1, grey);
        if (s.web_reinforcement) {
            int as = R(SQRT2 * s.a_w_h);
            Draw_Screen_Corner_Triangle(f.X(E), yC, as, f.dir(1), grey, 1, pal.black);
            Draw_Screen_Corner_Triangle(f.X(E), yC + lc, as, f.dir(2), grey, 1, pal.black);
        }
        cleat(f, yC, false);
        break;
    }
    case GELENKANSCHL_CLEATS_BOLTED: cleat(f, yC, true); break;
    case GELENKANSCHL_END_PLATE: {
        const PlateRecord &p = s.end_plate;
        int tp = R(p.t);
        // The weld runs along the web only, so the parts of the plate that overlap a flange are
        // taken off. With p.l = 200, both flanges 10 mm thick, ue_o = 0 and ue_u = 50, this gives
        // 200 - 10 - 0 = 190 mm.
        double l = p.l - std::max(0.0, nt.t_fo - s.ue_o) - std::max(0.0, nt.t_fu - s.ue_u);
        // Starts below the top flange, or at the plate's top edge when that lies lower.
        int y1 = yT + R(std::max(nt.t_fo, s.ue_o));
        Draw_Screen_Box(f.X(f.face + tp), y1, f.X(f.face + tp + aw), y1 + R(l), grey, 1, grey);
        Draw_Screen_Box(f.X(f.face), yC, f.X(f.face + tp), yC + R(p.l), pal.blue_grey, 1, pal.black);
        break;
    }
    case GELENKANSCHL_FIN_PLATE: {
        const PlateRecord &p = s.fin_plate;
        int lf = R(p.l), bf = R(p.b);
        Draw_Screen_Box(f.X(f.face), yC, f.X(f.face + lf), yC + bf, pal.blue_grey, 1, pal.black);
        Draw_Screen_Box(f.X(f.face), yC, f.X(f.face + aw), yC + bf, grey, 1, grey);
        // The triangles end the weld strip above and below the plate; dir() mirrors them for side
        // 2.
        Draw_Screen_Corner_Triangle(f.X(f.face), yC, aw, f.dir(0), grey, 0, pal.black);
        Draw_Screen_Corner_Triangle(f.X(f.face), yC + bf, aw, f.dir(3), grey, 0, pal.black);
        nt_bolts(f, f.face + lf - R(s.nt_e_x0), yC);
        break;
    }
    default: break;
    }
}

// NT top and bottom, the offset of the NT end, the connector's top.
void side_levels(const FrontSide &f, int *yT, int *yB, int *E, int *yC)
{
    // Levels build on each other in whole pixels, so pieces that share an edge meet on the same
    // pixel. A negative h_o puts the NT top above y0.
    const GelenkanschlSide &s = *f.s;
    *yT = f.y0 + R(s.h_o);
    *yB = *yT + R(s.nt_profile.h);
    *E = f.face + R(s.s);
    *yC = *yT + R(s.ue_o);
}

void front_side(const FrontSide &f)
{
    int yT, yB, E, yC;
    side_levels(f, &yT, &yB, &E, &yC);
    // The outline comes first because the connector lies over the NT web.
    nt_outline(f, yT, yB, E);
    connector(f, yT, yC, E);
}

// The geometry of the front view in the box: the axis, the origin and the
// HT's half face.
FrontSide front_side_of(const GelenkanschlModel &m, int k, int x_left, int y_top, int x_right)
{
    const SteelProfile &ht = m.ht_profile;
    bool column = m.ht_support == GELENKANSCHL_HT_FLANGE;
    int L = (x_left + x_right) / 2;
    // Lowers the origin by the largest overhang, so the highest NT top falls on y_top: at scale
    // 0.5 a lift of -20 mm moves y0 down by 10 pixels.
    int y0 = y_top - R(Get_Gelenkanschl_Top_Lift(&m));
    int f = R(column ? ht.h / 2.0 : ht.t_w / 2.0);
    // The values follow the member order of FrontSide. It keeps pointers into the model, which
    // must outlive it.
    return FrontSide{&m, &m.side[k], L, k == 0 ? 1 : -1, k == 0 ? x_right : x_left, f, y0};
}

// The thickness of the connecting element at the HT face, mm.
double face_thickness(const GelenkanschlModel &m, const GelenkanschlSide &s)
{
    // With 0 for an absent side the bolts end at the bare HT face there.
    if (!s.present)
        return 0.0;
    switch (m.kind) {
    case GELENKANSCHL_CLEATS_WELDED:
    case GELENKANSCHL_CLEATS_BOLTED: return s.cleat_profile.t_w;
    case GELENKANSCHL_END_PLATE: return s.end_plate.t;
    case GELENKANSCHL_FIN_PLATE: return s.fin_plate.t;
    default: return 0.0;
    }
}

// A column of HT bolts seen from the side between x1 and x2.
void ht_bolt_rows(const GelenkanschlSide &s, int y0, int x1, int x2, int direction)
{
    const FastenerRecord &b = s.ht_fastener;
    int tp = R(b.tp);
    int y = y0 + R(s.h_o) + R(s.ue_o) + R(s.ht_e_z0);
    // The first row is drawn whatever the count, even for 0 or 1. For three rows the loop draws at
    // i = 0, 1 and 2 and reads pitches 0 and 1.
    for (int i = 0;; ++i) {
        Draw_Screen_Bolt_Side_View(x1, y, x2, y, R(b.d / 2.0), R(b.e / 2.0), R(b.tk), R(b.tm), b.washers == 2 ? tp : 0,
                                   tp, R(b.dp / 2.0), direction, Screen_Palette.mint_grey, 1, Screen_Palette.black);
        if (i > s.ht_n_z - 2)
            break;
        y += R(s.ht_p_z[i]);
    }
}

void main_member(const GelenkanschlModel &m, int L, int y_top, int y_bottom, int y0, int f)
{
    const ScreenPalette &pal = Screen_Palette;
    const SteelProfile &ht = m.ht_profile;
    // A web connection shows the HT in cross-section; a flange connection shows it as an upright
    // strip through the whole box height.
    if (m.ht_support != GELENKANSCHL_HT_FLANGE) {
        Draw_Gelenkanschl_View_Profile(&ht, L, y0, pal.pale_lavender, SCREEN_PROFILE_LEG_NUMBERS);
        return;
    }
    int tfo = R(ht.t_fo), tfu = R(ht.t_fu);
    int ko = R(Get_Gelenkanschl_Root_Line(&ht, 1)), ku = R(Get_Gelenkanschl_Root_Line(&ht, 0));
    int xr = L + f, xl = L - f;
    // Fills the web between the flanges without border lines.
    Draw_Screen_Box(xr - tfu, y_top, xl + tfo, y_bottom, pal.pale_lavender, -1, -1);
    // The right flange takes t_fu and the left one t_fo. The HT bolts of the front view rely on
    // the same assignment.
    const int flange[2][2] = {{xr - tfu, xr}, {xl, xl + tfo}};
    for (const auto &e : flange) {
        Draw_Screen_Box(e[0], y_top, e[1], y_bottom, pal.lavender, -1, -1);
        // Only the upright edges are lined, so the member appears to run on past the top and
        // bottom of the box.
        Draw_Screen_Thick_Line(e[0], y_top, e[0], y_bottom, pal.black, 1);
        Draw_Screen_Thick_Line(e[1], y_top, e[1], y_bottom, pal.black, 1);
    }
    Draw_Gelenkanschl_Dashed_Line(xr - tfu - ku, y_top, xr - tfu - ku, y_bottom);
    Draw_Gelenkanschl_Dashed_Line(xl + tfo + ko, y_top, xl + tfo + ko, y_bottom);
}

} // namespace

int Calc_Gelenkanschl_NT_Outline(int x_left, int y_top, int x_right, const GelenkanschlModel *model, int side,
                                  int x[], int y[])
{
    // The check comes first because it also catches a null model before the side is read. Nothing
    // is written to x and y when 0 is returned.
    if (Check_Gelenkanschl_View_Model(model) != CHECK_PASSED || (side != 0 && side != 1) ||
        !model->side[side].present)
        return 0;
    // Uses the current shared scale, so the points match the drawn NT only for the same box and
    // fit.
    FrontSide f = front_side_of(*model, side, x_left, y_top, x_right);
    int yT, yB, E, yC;
    side_levels(f, &yT, &yB, &E, &yC);
    return nt_outline_points(f, yT, yB, E, x, y);
}

int Draw_Gelenkanschl_Front_View(int x_left, int y_top, int x_right, int y_bottom, const GelenkanschlModel *model)
{
    Fill_Gelenkanschl_View_Box(x_left, y_top, x_right, y_bottom);
    // The box is already filled, so a refused model leaves an empty view and no remains of an
    // earlier picture.
    if (Check_Gelenkanschl_View_Model(model) != CHECK_PASSED)
        return 0;
    int saved = pxQFgc();
    const GelenkanschlModel &m = *model;
    const SteelProfile &ht = m.ht_profile;
    bool column = m.ht_support == GELENKANSCHL_HT_FLANGE;
    // Axis, origin and face offset do not depend on the side, so side 1 can supply them even when
    // it is absent.
    const FrontSide axis = front_side_of(m, 0, x_left, y_top, x_right);
    const int L = axis.L, y0 = axis.y0, f = axis.face;
    for (int k = 0; k < 2; ++k)
        if (m.side[k].present)
            front_side(front_side_of(m, k, x_left, y_top, x_right));
    // Drawn after the sides, so the HT covers whatever of them reaches into it.
    main_member(m, L, y_top, y_bottom, y0, f);

    // A fin plate is welded to the HT and has no bolts there.
    if (m.kind == GELENKANSCHL_CLEATS_WELDED || m.kind == GELENKANSCHL_CLEATS_BOLTED ||
        m.kind == GELENKANSCHL_END_PLATE) {
        int t1 = R(face_thickness(m, m.side[0])), t2 = R(face_thickness(m, m.side[1]));
        if (!column) {
            // Through the web one set of bolts serves both sides, taken from side 1 when present.
            // With L = 200, f = 3, t1 = 8 and no side 2 they reach from 211 to 197.
            const GelenkanschlSide *s = m.side[0].present ? &m.side[0] : &m.side[1];
            if (s->present)
                ht_bolt_rows(*s, y0, L + f + t1, L - f - t2, 0);
        } else {
            // At the flanges each side has its own bolts, which pass only through its connecting
            // element and the nearer flange. Both calls run from right to left, so side 2 starts
            // at the inner flange face and takes direction 2 instead of 0.
            if (m.side[0].present)
                ht_bolt_rows(m.side[0], y0, L + f + t1, L + f - R(ht.t_fu), 0);
            if (m.side[1].present)
                ht_bolt_rows(m.side[1], y0, L - f + R(ht.t_fo), L - f - t2, 2);
        }
    }
    pxFgc(saved);
    return 1;
}
