// Screen outlines of steel profile sections in whole pixels.
#include "stahl_ec3/sketch/scrprofgeo.h"

#include "host/consts.h"
#include "stahl_ec3/numeric.h"

#include <algorithm>
#include <cmath>

// Builds section outlines as lists of whole-pixel offsets from a reference point, u to the right
// and v downwards. Lengths in mm are turned into pixels term by term, points are added in a fixed
// order, round corners get three inner arc points, and symmetric parts are appended by mirroring
// points already there. Radii of 0 make points coincide but do not remove them, so a shape keeps
// its number and order of points, which the drawing code relies on when it picks points by index.
// Mirroring for display and turning are left to the caller.
static const double COS_22_5 = 0.9238795325112867;
static const double SIN_22_5 = 0.3826834323650898;
// Sine and cosine are equal here, so the value serves as the middle entry of both arc tables.
static const double COS_45 = 0.7071067811865476;

// Largest pixel length of one term.
static const double MAX_SCREEN_LENGTH = 1.0e6;

int Scale_Screen_Length(double scale, double mm)
{
    double v = scale * mm;
    if (std::isnan(v))
        return 0;
    // Clamping before the conversion keeps the value within int and leaves room to add several
    // terms; an infinite length ends at the limit. 12.4 mm at 2 pixels per mm is 24.8 and gives
    // 25.
    return Round_To_Int(std::clamp(v, -MAX_SCREEN_LENGTH, MAX_SCREEN_LENGTH));
}

namespace {

// The lengths of one drawing: L(mm) is the pixel length of a term.
struct Px {
    double s;
    // Builders round each term and then add, so edges computed from the same terms meet exactly,
    // here and in the drawing code.
    int L(double mm) const { return Scale_Screen_Length(s, mm); }
};

void add(ScreenContour *c, int u, int v)
{
    // A full contour drops further points instead of writing past its arrays.
    if (c->n < 0 || c->n >= SCREEN_PROFILE_POINTS)
        return;
    c->u[c->n] = u;
    c->v[c->n] = v;
    ++c->n;
}

// The three inner points of the quarter arc of pixel radius rho about (cu, cv)
// from the tangent point C + rho e1 to C + rho e2; on_corner puts all three on
// the corner C + rho (e1 + e2) (the root of a welded section).
void add_arc(ScreenContour *c, int cu, int cv, int e1u, int e1v, int e2u, int e2v, int rho, bool on_corner)
{
    // Steps of 22.5 degrees from e1 towards e2. For rho = 10 the pairs (a, b) are (9, 4), (7, 7)
    // and (4, 9); the tangent points themselves are added by the caller.
    static const double fc[3] = {COS_22_5, COS_45, SIN_22_5}, fs[3] = {SIN_22_5, COS_45, COS_22_5};
    for (int i = 0; i < 3; ++i) {
        if (on_corner) {
            // Three equal points keep the indices of a welded section the same as those of a
            // rolled one.
            add(c, cu + rho * (e1u + e2u), cv + rho * (e1v + e2v));
            continue;
        }
        int a = Round_To_Int(rho * fc[i]), b = Round_To_Int(rho * fs[i]);
        add(c, cu + a * e1u + b * e2u, cv + a * e1v + b * e2v);
    }
}

// A toe radius of 0.01 mm or less is a sharp corner.
double toe(double r2)
{
    return r2 > 0.01 ? r2 : 0.0;
}

// Points first .. first + count - 1 appended again backwards, u mirrored.
void add_mirrored_u(ScreenContour *c, int first, int count)
{
    // Going backwards continues the outline from its last point without crossing itself. Only
    // points present before the call are read, so first + count must not exceed the number already
    // added.
    for (int k = first + count - 1; k >= first; --k)
        add(c, -c->u[k], c->v[k]);
}

// Points 0 .. 10 of the I-like and T-like outlines: the top flange's left half
// and the root at the left web face.
void add_top_left(const ProfileSketchDims *d, const Px &p, ScreenContour *c)
{
    // f is the root radius of a rolled section and the leg of the weld in a welded one; the welded
    // flag only decides whether the corner is rounded.
    int bo = p.L(d->b_fo / 2.0), to = p.L(d->t_fo), r2 = p.L(toe(d->r2)), w = p.L(d->t_w / 2.0), f = p.L(d->f_o);
    bool welded = !d->rolled;
    add(c, -bo, 0);
    add(c, -bo, to - r2);
    add_arc(c, -bo + r2, to - r2, -1, 0, 0, 1, r2, false);
    add(c, -bo + r2, to);
    add(c, -w - f, to);
    add_arc(c, -w - f, to + f, 0, -1, 1, 0, f, welded);
    add(c, -w, to + f);
}

void build_i(const ProfileSketchDims *d, const Px &p, ScreenContour *c)
{
    add_top_left(d, p, c);
    int bu = p.L(d->b_fu / 2.0), tu = p.L(d->t_fu), r2 = p.L(toe(d->r2)), w = p.L(d->t_w / 2.0), g = p.L(d->f_u);
    int h = p.L(d->h);
    // Points 11 to 21 complete the left half down to the bottom flange, using the bottom root f_u
    // and the bottom flange's own width and thickness.
    add(c, -w, h - tu - g);
    add_arc(c, -w - g, h - tu - g, 1, 0, 0, 1, g, !d->rolled);
    add(c, -w - g, h - tu);
    add(c, -bu + r2, h - tu);
    add_arc(c, -bu + r2, h - tu + r2, 0, -1, -1, 0, r2, false);
    add(c, -bu, h - tu + r2);
    add(c, -bu, h);
    // The 22 points become 44, point k having its twin at 43 - k.
    add_mirrored_u(c, 0, 22);
}

void build_t(const ProfileSketchDims *d, const Px &p, ScreenContour *c)
{
    add_top_left(d, p, c);
    add(c, -p.L(d->t_w / 2.0), p.L(d->h));
    // 12 points become 24, the twin of point k being 23 - k.
    add_mirrored_u(c, 0, 12);
}

void build_channel(const ProfileSketchDims *d, const Px &p, ScreenContour *c)
{
    // A channel has its origin on the web's back at mid-height, so v runs from -hh to hh.
    int hh = p.L(d->h / 2.0), tw = p.L(d->t_w), to = p.L(d->t_fo), b = p.L(d->b_fo), f = p.L(d->f_o);
    int r2 = p.L(toe(d->r2));
    add(c, tw, -hh + to + f);
    add_arc(c, tw + f, -hh + to + f, -1, 0, 0, -1, f, !d->rolled);
    add(c, tw + f, -hh + to);
    add(c, b - r2, -hh + to);
    add_arc(c, b - r2, -hh + to - r2, 0, 1, 1, 0, r2, false);
    add(c, b, -hh + to - r2);
    add(c, b, -hh);
    add(c, 0, -hh);
    add(c, 0, hh);
    // The lower flange is the upper one with v negated, read from point 10 back to 0 so that the
    // outline runs on from (0, hh). Together with the two points of the back this makes 24.
    for (int k = 0; k <= 10; ++k)
        add(c, c->u[10 - k], -c->v[10 - k]);
}

void build_z(const ProfileSketchDims *d, const Px &p, ScreenContour *c)
{
    int w = p.L(d->t_w / 2.0), to = p.L(d->t_fo), b = p.L(d->b_fo / 2.0), f = p.L(d->f_o), h = p.L(d->h);
    int r2 = p.L(toe(d->r2));
    add(c, -w, to + f);
    add_arc(c, -w - f, to + f, 1, 0, 0, -1, f, !d->rolled);
    add(c, -w - f, to);
    add(c, -b + r2, to);
    add_arc(c, -b + r2, to - r2, 0, 1, -1, 0, r2, false);
    add(c, -b, to - r2);
    add(c, -b, 0);
    add(c, w, 0);
    // A Z does not mirror but repeats after a half turn about (0, h / 2): (w, 0) returns as (-w,
    // h). The order therefore stays forwards here.
    for (int k = 0; k < 12; ++k)
        add(c, -c->u[k], h - c->v[k]);
}

void build_angle(const ProfileSketchDims *d, const Px &p, ScreenContour *c)
{
    int h = p.L(d->h), b = p.L(d->b_fo), tw = p.L(d->t_w), tf = p.L(d->t_fo), f = p.L(d->f_o);
    int r2 = p.L(toe(d->r2));
    // The origin is the outer heel; the lying leg runs to the right and the upright one upwards,
    // into negative v. Points 0, 1, 7 and 12 are the ones used for placing the leg numbers.
    add(c, 0, -b);
    add(c, 0, 0);
    add(c, h, 0);
    add(c, h, -tw + r2);
    add_arc(c, h - r2, -tw + r2, 1, 0, 0, -1, r2, false);
    add(c, h - r2, -tw);
    add(c, tf + f, -tw);
    add_arc(c, tf + f, -tw - f, 0, 1, -1, 0, f, !d->rolled);
    add(c, tf, -tw - f);
    add(c, tf, -b + r2);
    add_arc(c, tf - r2, -b + r2, 1, 0, 0, -1, r2, false);
    add(c, tf - r2, -b);
}

void build_trapezoid(const ProfileSketchDims *d, const Px &p, ScreenContour *c)
{
    double beta = d->web_angle;
    int bo = p.L(d->b_fo / 2.0), bu = p.L(d->b_fu / 2.0), h = p.L(d->h), to = p.L(d->t_fo);
    // A leaning web is wider when cut horizontally: 8 mm at 60 degrees measure 8 / 0.5 = 16. The
    // shift carries the web's inner face along its lean down to the underside of the flange.
    int tp = p.L(d->t_w / cos(beta)), shift = p.L(d->t_fo * tan(beta));
    add(c, -bo, 0);
    add(c, -bu, h);
    add(c, -bu + tp, h);
    add(c, -bo + tp - shift, to);
    add_mirrored_u(c, 0, 4);
}

} // namespace

void Build_Screen_Profile_Outline(const ProfileSketchDims *d, double scale, ScreenContour *c)
{
    *c = ScreenContour{};
    Px p{scale};
    // Types without an open outline, such as RHS, box girder, round bar and tube, leave the
    // contour empty.
    switch (d->type) {
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W: build_i(d, p, c); break;
    case PROFILE_T:
    case PROFILE_HALF_I: build_t(d, p, c); break;
    case PROFILE_C:
    case PROFILE_U: build_channel(d, p, c); break;
    case PROFILE_Z: build_z(d, p, c); break;
    case PROFILE_ANGLE: build_angle(d, p, c); break;
    case PROFILE_FLAT: {
        int h = p.L(d->h), tw = p.L(d->t_w);
        add(c, 0, 0);
        add(c, 0, h);
        add(c, tw, h);
        add(c, tw, 0);
        break;
    }
    case PROFILE_TRAPEZOID: build_trapezoid(d, p, c); break;
    default: break;
    }
}

void Build_Screen_Rounded_Box(int p, int top, int bottom, int radius, ScreenContour *c)
{
    *c = ScreenContour{};
    // Points run clockwise from the right end of the top edge, five per corner, 20 in all. The
    // radius must not exceed half of either side, or the straight parts would run backwards.
    int r = radius;
    add(c, p - r, top);
    add_arc(c, p - r, top + r, 0, -1, 1, 0, r, false);
    add(c, p, top + r);
    add(c, p, bottom - r);
    add_arc(c, p - r, bottom - r, 1, 0, 0, 1, r, false);
    add(c, p - r, bottom);
    add(c, -p + r, bottom);
    add_arc(c, -p + r, bottom - r, 0, 1, -1, 0, r, false);
    add(c, -p, bottom - r);
    add(c, -p, top + r);
    add_arc(c, -p + r, top + r, -1, 0, 0, -1, r, false);
    add(c, -p + r, top);
}

void Build_Screen_RHS_Rings(const ProfileSketchDims *d, double scale, ScreenContour *outer, ScreenContour *inner)
{
    Px p{scale};
    int b = p.L(d->b_fo / 2.0), h = p.L(d->h), t = p.L(d->t_fo);
    // In an RHS f_o holds the outer corner radius and r2 the inner one. Both rings start at the
    // same corner, which lets the fill join them with a short seam.
    Build_Screen_Rounded_Box(b, 0, h, p.L(toe(d->f_o)), outer);
    Build_Screen_Rounded_Box(b - p.L(d->t_w), t, h - t, p.L(toe(d->r2)), inner);
}

void Build_Screen_Box_Girder(const ProfileSketchDims *d, double scale, ScreenContour *outer, ScreenContour *cell,
                             double *t_h, double *angle)
{
    *outer = ScreenContour{};
    *cell = ScreenContour{};
    Px p{scale};
    double tw1 = d->t_w, gamma = 0.0;
    (void)Calc_Sketch_Box_Web(d, &tw1, &gamma); // a web without depth keeps its own thickness
    // Each flange reaches beyond the web line by its own overhang, b_uo at the top and b_uu at the
    // bottom.
    int bo = p.L(d->b_fo / 2.0), bu = p.L(d->b_fu / 2.0), uo = p.L(d->b_uo), uu = p.L(d->b_uu);
    int to = p.L(d->t_fo), tu = p.L(d->t_fu), h = p.L(d->h), tp = p.L(tw1);
    add(outer, -(bo + uo), 0);
    add(outer, -(bo + uo), to);
    add(outer, -bo, to);
    add(outer, -bu, h - tu);
    add(outer, -(bu + uu), h - tu);
    add(outer, -(bu + uu), h);
    add_mirrored_u(outer, 0, 6);
    // The cell repeats the web points of the outer contour, moved inwards by tp, so the web keeps
    // the same pixel width at both flanges.
    add(cell, -bo + tp, to);
    add(cell, -bu + tp, h - tu);
    add(cell, bu - tp, h - tu);
    add(cell, bo - tp, to);
    if (t_h)
        *t_h = tw1;
    if (angle)
        *angle = gamma;
}

// The five points of a stiffener's corner at the web, as offsets from the
// web-flange corner with v pointing away from the flange: a round cut-out of
// the snipe c, else the straight cut at the weld leg of a welded section or
// the root fillet r of a rolled one.
static void stiffener_corner(const Px &p, double c, int welded, double leg, double r, int du[5], int dv[5])
{
    // Each of the three shapes yields exactly five points, because the stiffener's free end is
    // later set by index.
    ScreenContour k{};
    if (c > 0.1) {
        int rc = p.L(c);
        add(&k, -rc, 0);
        add_arc(&k, 0, 0, -1, 0, 0, 1, rc, false);
        add(&k, 0, rc);
    } else if (welded) {
        int a = p.L(leg);
        // Repeated points fill up the count; what remains is one straight cut from (-a, 0) to (0,
        // a).
        for (int i = 0; i < 4; ++i)
            add(&k, -a, 0);
        add(&k, 0, a);
    } else {
        int rr = p.L(r);
        add(&k, -rr, 0);
        add_arc(&k, -rr, rr, 0, -1, 1, 0, rr, false);
        add(&k, 0, rr);
    }
    for (int i = 0; i < 5; ++i) {
        du[i] = k.u[i];
        dv[i] = k.v[i];
    }
}

void Build_Screen_Web_Stiffener(const SteelProfile *profile, const ProfileSketchDims *d, const PlateRecord *plate,
                                double snipe, int side, double scale, ScreenContour *c)
{
    *c = ScreenContour{};
    Px p{scale};
    double depth = d->h - d->t_fo - d->t_fu;
    // A missing length, or one greater than the clear depth between the flanges, means a stiffener
    // of full depth.
    double l = plate->l >= 0.1 && plate->l <= depth ? plate->l : depth;
    double w = plate->b >= 0.1 ? plate->b : (d->b_fo - d->t_w + std::min(d->b_fo - d->b_fu, 0.0)) / 2.0;
    bool welded = !profile->rolled;
    double leg_top = profile->a_o * SQRT2, leg_bottom = profile->a_u * SQRT2;
    double c_top = snipe, c_bottom = snipe; // below -0.001: no snipe (never above 0.1)
    // A snipe of 0 asks for the default, one and a half times the weld leg or root radius: r = 10
    // gives 15 mm. Top and bottom may differ, since their welds may.
    if (snipe >= -TOL_PRESENT && snipe <= TOL_PRESENT) {
        c_top = 1.5 * (welded ? leg_top : profile->r);
        c_bottom = 1.5 * (welded ? leg_bottom : profile->r);
    }
    // A partial stiffener is cut back to leave the snipe free: with a depth of 200, l = 190 and
    // c_bottom = 15 it becomes 185.
    double l_used = std::min(l, depth - c_bottom);

    int w2 = p.L(d->t_w / 2.0), ww = p.L(w), to = p.L(d->t_fo), bottom = p.L(d->h) - p.L(d->t_fu);
    int du[5], dv[5];
    add(c, -w2 - ww, to);
    stiffener_corner(p, c_top, welded, leg_top, profile->r, du, dv);
    for (int i = 0; i < 5; ++i)
        add(c, -w2 + du[i], to + dv[i]);
    stiffener_corner(p, c_bottom, welded, leg_bottom, profile->r, du, dv);
    // The bottom corner is read in reverse, so the contour goes on down the web and out along the
    // bottom flange.
    for (int i = 4; i >= 0; --i)
        add(c, -w2 + du[i], bottom - dv[i]);
    add(c, -w2 - ww, bottom);
    // Points 0 to 5 form the top end and 6 to 11 the bottom end. Giving six points the same v
    // flattens that end, while their u values still run from the free edge to the web.
    if (l < depth - 0.1) {
        // The free end runs straight across: at the top of a standing
        // stiffener, at the bottom of a hanging one.
        if (side == 0)
            for (int i = 0; i <= 5; ++i)
                c->v[i] = bottom - p.L(l_used);
        else
            for (int i = 6; i <= 11; ++i)
                c->v[i] = to + p.L(l_used);
    }
}

void Build_Screen_Web_Plate(const SteelProfile *profile, const PlateRecord *plate, int right, double scale,
                            ScreenContour *c)
{
    *c = ScreenContour{};
    Px p{scale};
    double t = plate->t >= 0.1 ? plate->t : profile->t_w;
    double b = plate->b >= 0.1 ? plate->b : profile->d_w;
    // The plate is centred on the clear web depth between the flanges, not on the whole height, so
    // unequal flanges move it off mid-height.
    int vc = p.L(profile->t_fo) + p.L((profile->h - profile->t_fo - profile->t_fu) / 2.0);
    int b2 = p.L(b / 2.0), w2 = p.L(profile->t_w / 2.0), tp = p.L(t);
    int sign = right ? 1 : -1;
    // Web face first, outer face second, on either side; the weld drawing counts on this order.
    add(c, sign * w2, vc - b2);
    add(c, sign * w2, vc + b2);
    add(c, sign * (w2 + tp), vc + b2);
    add(c, sign * (w2 + tp), vc - b2);
}
