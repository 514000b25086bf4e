// Outline points, frames and quarter arcs of the profile sketches.
#include "stahl_ec3/sketch/profskgeo.h"

#include "host/consts.h"
#include "material/stprof/stprofgeo.h"
#include "material/stprof/stprofio.h"

#include <algorithm>
#include <cmath>

// Turns a steel profile into plain point lists for drawing. Get_Profile_Sketch_Dims first copies
// and checks the lengths; the builders then clear a caller-owned SketchContour and append points,
// for symmetric sections walking one half and deriving the other from it. An arc adds five points
// whatever its radius, so the point count and the indices of each builder stay fixed.
// Get_Profile_Sketch_Frame supplies the matching reference point and extent. No state is kept
// between calls.
static const double COS_22_5 = 0.9238795325112867;
static const double SIN_22_5 = 0.3826834323650898;
static const double COS_45 = 0.7071067811865475;

CheckResult Get_Profile_Sketch_Dims(const SteelProfile *profile, ProfileSketchDims *d)
{
    *d = ProfileSketchDims{};
    // The result is already zeroed here, so a failure never leaves a half-filled set; the local
    // copy s reaches the caller only after all checks.
    if (!profile)
        return CHECK_FAILED;
    const SteelProfile &p = *profile;
    ProfileSketchDims s{};
    s.type = p.type;
    s.rolled = p.rolled;
    s.h = p.h;
    s.t_w = p.t_w;
    s.b_fo = p.b_fo;
    s.t_fo = p.t_fo;
    s.b_fu = p.b_fu;
    s.t_fu = p.t_fu;
    s.b_uo = p.b_uo;
    s.b_uu = p.b_uu;
    s.a_o = p.a_o;
    Get_Profile_Fillets(profile, &s.f_o, &s.f_u, &s.r2);
    s.web_angle = Get_Profile_Web_Angle(profile);
    // Zero passes, so an absent flange or fillet merely collapses its points onto each other.
    for (double v : {s.h, s.t_w, s.b_fo, s.t_fo, s.b_fu, s.t_fu, s.b_uo, s.b_uu, s.a_o, s.f_o, s.f_u, s.r2})
        if (!std::isfinite(v) || v < 0.0)
            return CHECK_FAILED;
    if (!std::isfinite(s.web_angle))
        return CHECK_FAILED;
    *d = s;
    return CHECK_PASSED;
}

void Clear_Sketch_Contour(SketchContour *c)
{
    *c = SketchContour{};
}

void Add_Sketch_Point(SketchContour *c, double u, double v)
{
    if (c->n < 0 || c->n >= PROFILE_SKETCH_POINTS)
        return;
    c->u[c->n] = u;
    c->v[c->n] = v;
    ++c->n;
}

void Mirror_Sketch_Contour(SketchContour *c, int mirror_u, int mirror_v)
{
    // Mirroring one axis reverses the sense in which the outline is walked; mirroring both is a
    // half turn and keeps it.
    for (int i = 0; i < c->n; ++i) {
        if (mirror_u)
            c->u[i] = -c->u[i];
        if (mirror_v)
            c->v[i] = -c->v[i];
    }
}

void Add_Sketch_Arc(SketchContour *c, double u1, double v1, double cu, double cv, double u5, double v5,
                    SketchArcKind kind, double radius)
{
    // Adds both legs P1 - C and P5 - C to the centre. P1 (0, 8), C (2, 8) and P5 (2, 10) give the
    // corner (0, 10).
    double ku = u1 + u5 - cu, kv = v1 + v5 - cv; // the sharp corner
    // Five equal points instead of one, so that a sharp toe fills as many places as a rounded one
    // and the callers' fixed indices hold.
    if (kind == SKETCH_ARC_TOE && radius <= 0.01) {
        for (int i = 0; i < 5; ++i)
            Add_Sketch_Point(c, ku, kv);
        return;
    }
    Add_Sketch_Point(c, u1, v1);
    // Cosines and sines of the three inner angles; cos 67.5° equals sin 22.5°, so three constants
    // serve both rows. With radius 10 the first inner point lies 9.24 along the P1 leg and 3.83
    // along the P5 leg.
    const double fc[3] = {COS_22_5, COS_45, SIN_22_5}, fs[3] = {SIN_22_5, COS_45, COS_22_5};
    for (int i = 0; i < 3; ++i) {
        if (kind == SKETCH_ARC_WELDED)
            Add_Sketch_Point(c, ku, kv);
        else
            Add_Sketch_Point(c, cu + fc[i] * (u1 - cu) + fs[i] * (u5 - cu), cv + fc[i] * (v1 - cv) + fs[i] * (v5 - cv));
    }
    Add_Sketch_Point(c, u5, v5);
}

// Points first..first+count-1 appended again in reverse order, mirrored.
static void add_mirrored_reverse(SketchContour *c, int first, int count, int mirror_u, int mirror_v)
{
    // Walking backwards continues from where the first half ended, so the closed outline does not
    // cross itself. The range is fixed on entry and is not affected by the growing n.
    for (int k = first + count - 1; k >= first; --k)
        Add_Sketch_Point(c, mirror_u ? -c->u[k] : c->u[k], mirror_v ? -c->v[k] : c->v[k]);
}

static SketchArcKind root_kind(const ProfileSketchDims *d)
{
    return d->rolled ? SKETCH_ARC_ROUND : SKETCH_ARC_WELDED;
}

// Points 0..10 of I-like and T-like outlines: top flange and the root at the
// left face of the web.
static void add_top_flange_left(const ProfileSketchDims *d, SketchContour *c)
{
    // Half widths, because u = 0 is the centre line of the web; v = 0 is the top edge of the
    // flange.
    double b = d->b_fo / 2.0, t = d->t_fo, r2 = d->r2, w = d->t_w / 2.0, f = d->f_o;
    Add_Sketch_Point(c, -b, 0.0);
    Add_Sketch_Arc(c, -b, t - r2, -b + r2, t - r2, -b + r2, t, SKETCH_ARC_TOE, r2);
    Add_Sketch_Arc(c, -w - f, t, -w - f, t + f, -w, t + f, root_kind(d), f);
}

void Build_Sketch_I_Outline(const ProfileSketchDims *d, SketchContour *c)
{
    Clear_Sketch_Contour(c);
    double bu = d->b_fu / 2.0, tu = d->t_fu, r2 = d->r2, w = d->t_w / 2.0, f = d->f_u, h = d->h;
    add_top_flange_left(d, c);
    Add_Sketch_Arc(c, -w, h - tu - f, -w - f, h - tu - f, -w - f, h - tu, root_kind(d), f);
    Add_Sketch_Arc(c, -bu + r2, h - tu, -bu + r2, h - tu + r2, -bu, h - tu + r2, SKETCH_ARC_TOE, r2);
    Add_Sketch_Point(c, -bu, h);
    // 11 points of the top flange, two arcs of 5 and the bottom tip make 22. A change to this half
    // must change the count too, or the mirrored side no longer matches.
    add_mirrored_reverse(c, 0, 22, 1, 0);
}

void Build_Sketch_T_Outline(const ProfileSketchDims *d, SketchContour *c)
{
    Clear_Sketch_Contour(c);
    add_top_flange_left(d, c);
    Add_Sketch_Point(c, -d->t_w / 2.0, d->h);
    // The half ends at the foot of the web, so points 11 and 12 form its square end.
    add_mirrored_reverse(c, 0, 12, 1, 0);
}

void Build_Sketch_Angle_Outline(const ProfileSketchDims *d, SketchContour *c)
{
    Clear_Sketch_Contour(c);
    double h = d->h, b = d->b_fo, tw = d->t_w, tf = d->t_fo, r2 = d->r2, f = d->f_o;
    // The leg along +u has length h and thickness t_w; the other runs to -v, up the page, with
    // length b_fo and thickness t_fo.
    Add_Sketch_Point(c, 0.0, -b);
    Add_Sketch_Point(c, 0.0, 0.0);
    Add_Sketch_Point(c, h, 0.0);
    Add_Sketch_Arc(c, h, -tw + r2, h - r2, -tw + r2, h - r2, -tw, SKETCH_ARC_TOE, r2);
    Add_Sketch_Arc(c, tf + f, -tw, tf + f, -tw - f, tf, -tw - f, root_kind(d), f);
    Add_Sketch_Arc(c, tf, -b + r2, tf - r2, -b + r2, tf - r2, -b, SKETCH_ARC_TOE, r2);
}

void Build_Sketch_Channel_Outline(const ProfileSketchDims *d, SketchContour *c)
{
    Clear_Sketch_Contour(c);
    double h2 = d->h / 2.0, tw = d->t_w, tf = d->t_fo, b = d->b_fo, r2 = d->r2, f = d->f_o;
    // Starts at the inner root of the upper flange, runs out to the toe and back along the top
    // edge to u = 0, so that the mirrored half begins at the lower back corner.
    Add_Sketch_Arc(c, tw, -h2 + tf + f, tw + f, -h2 + tf + f, tw + f, -h2 + tf, root_kind(d), f);
    Add_Sketch_Arc(c, b - r2, -h2 + tf, b - r2, -h2 + tf - r2, b, -h2 + tf - r2, SKETCH_ARC_TOE, r2);
    Add_Sketch_Point(c, b, -h2);
    Add_Sketch_Point(c, 0.0, -h2);
    add_mirrored_reverse(c, 0, 12, 0, 1);
}

void Build_Sketch_Z_Outline(const ProfileSketchDims *d, SketchContour *c)
{
    Clear_Sketch_Contour(c);
    double w = d->t_w / 2.0, tf = d->t_fo, b = d->b_fo / 2.0, r2 = d->r2, f = d->f_o, h = d->h;
    Add_Sketch_Arc(c, -w, tf + f, -w - f, tf + f, -w - f, tf, root_kind(d), f);
    Add_Sketch_Arc(c, -b + r2, tf, -b + r2, tf - r2, -b, tf - r2, SKETCH_ARC_TOE, r2);
    Add_Sketch_Point(c, -b, 0.0);
    Add_Sketch_Point(c, w, 0.0);
    // A half turn about (0, h/2), not a mirror image, so the points are taken in the same order.
    // With h = 200 the tip (-50, 0) becomes (50, 200).
    for (int k = 0; k < 12; ++k)
        Add_Sketch_Point(c, -c->u[k], h - c->v[k]);
}

void Build_Sketch_Flat_Outline(const ProfileSketchDims *d, SketchContour *c)
{
    Clear_Sketch_Contour(c);
    Add_Sketch_Point(c, 0.0, 0.0);
    Add_Sketch_Point(c, 0.0, d->h);
    Add_Sketch_Point(c, d->t_w, d->h);
    Add_Sketch_Point(c, d->t_w, 0.0);
}

void Build_Sketch_Rounded_Box(double p, double top, double bottom, double radius, SketchContour *c)
{
    Clear_Sketch_Contour(c);
    double f = radius;
    // The toe kind is used whatever the rolled flag says, so a radius up to 0.01 gives true
    // corners.
    Add_Sketch_Arc(c, p - f, top, p - f, top + f, p, top + f, SKETCH_ARC_TOE, f);
    Add_Sketch_Arc(c, p, bottom - f, p - f, bottom - f, p - f, bottom, SKETCH_ARC_TOE, f);
    add_mirrored_reverse(c, 0, 10, 1, 0);
}

void Build_Sketch_RHS_Hollow(const ProfileSketchDims *d, SketchContour *c)
{
    Clear_Sketch_Contour(c);
    // t_w is taken off at the sides, t_fo at top and bottom: b_fo 100 with t_w 5 leaves a
    // half-width of 45.
    double p = d->b_fo / 2.0 - d->t_w, t = d->t_fo, b = d->h - d->t_fo, r = d->r2;
    Add_Sketch_Point(c, p - r, t);
    Add_Sketch_Arc(c, -p + r, t, -p + r, t + r, -p, t + r, SKETCH_ARC_TOE, r);
    Add_Sketch_Arc(c, -p, b - r, -p + r, b - r, -p + r, b, SKETCH_ARC_TOE, r);
    Add_Sketch_Arc(c, p - r, b, p - r, b - r, p, b - r, SKETCH_ARC_TOE, r);
    Add_Sketch_Point(c, p, t + r);
    // the last corner runs from point 16 back towards point 0: its three inner points
    SketchContour arc;
    // Built apart because Add_Sketch_Arc also writes both tangent points, which the contour
    // already holds as points 16 and 0.
    Clear_Sketch_Contour(&arc);
    Add_Sketch_Arc(&arc, p, t + r, p - r, t + r, p - r, t, SKETCH_ARC_TOE, r);
    for (int i = 1; i <= 3; ++i)
        Add_Sketch_Point(c, arc.u[i], arc.v[i]);
}

CheckResult Calc_Sketch_Box_Web(const ProfileSketchDims *d, double *t_w1, double *gamma)
{
    // du is the sideways run of one web, dv its clear height. A horizontal cut through a slanted
    // web is longer than its thickness by sqrt(du² + dv²) / dv: du 300 and dv 400 turn t_w 10 into
    // 12.5.
    double du = (d->b_fo - d->b_fu) / 2.0, dv = d->h - d->t_fo - d->t_fu;
    // dv is the divisor below. Both outputs are set on failure too, so a caller may go on with an
    // upright web.
    if (!(dv >= TOL_PRESENT)) {
        *t_w1 = d->t_w;
        *gamma = 0.0;
        return CHECK_FAILED;
    }
    *t_w1 = d->t_w * sqrt(du * du + dv * dv) / dv;
    *gamma = atan(du / dv);
    return CHECK_PASSED;
}

void Build_Sketch_Box_Outline(const ProfileSketchDims *d, SketchContour *c)
{
    Clear_Sketch_Contour(c);
    double bo = d->b_fo / 2.0, bu = d->b_fu / 2.0, h = d->h;
    // b_fo and b_fu reach to the outer web faces; b_uo and b_uu are the overhangs beyond them on
    // each side.
    Add_Sketch_Point(c, -bo - d->b_uo, 0.0);
    Add_Sketch_Point(c, -bo - d->b_uo, d->t_fo);
    Add_Sketch_Point(c, -bo, d->t_fo);
    Add_Sketch_Point(c, -bu, h - d->t_fu);
    Add_Sketch_Point(c, -bu - d->b_uu, h - d->t_fu);
    Add_Sketch_Point(c, -bu - d->b_uu, h);
    add_mirrored_reverse(c, 0, 6, 1, 0);
}

void Build_Sketch_Box_Hollow(const ProfileSketchDims *d, SketchContour *c)
{
    Clear_Sketch_Contour(c);
    double tw1, gamma;
    (void)Calc_Sketch_Box_Web(d, &tw1, &gamma); // a web without depth keeps its own thickness
    double bo = d->b_fo / 2.0, bu = d->b_fu / 2.0;
    // The same horizontal thickness comes off at top and bottom, which keeps the inner web faces
    // parallel to the outer ones.
    Add_Sketch_Point(c, -bo + tw1, d->t_fo);
    Add_Sketch_Point(c, bo - tw1, d->t_fo);
    Add_Sketch_Point(c, bu - tw1, d->h - d->t_fu);
    Add_Sketch_Point(c, -bu + tw1, d->h - d->t_fu);
}

void Build_Sketch_Trapezoid_Outline(const ProfileSketchDims *d, SketchContour *c)
{
    Clear_Sketch_Contour(c);
    double beta = d->web_angle;
    double tw2 = d->t_w / cos(beta), bo = d->b_fo / 2.0, bu = d->b_fu / 2.0;
    Add_Sketch_Point(c, -bo, 0.0);
    Add_Sketch_Point(c, -bu, d->h);
    Add_Sketch_Point(c, -bu + tw2, d->h);
    // The inner face runs parallel to the outer one, so at depth t_fo it has moved sideways by
    // t_fo tan(beta); the offset tw2 alone would fit only at v = 0.
    Add_Sketch_Point(c, -bo + tw2 - d->t_fo * tan(beta), d->t_fo);
    add_mirrored_reverse(c, 0, 4, 1, 0);
}

double Get_Sketch_Width(const ProfileSketchDims *d)
{
    if (d->type == PROFILE_BOX)
        return std::max(d->b_fo + 2.0 * d->b_uo, d->b_fu + 2.0 * d->b_uu);
    return std::max(d->b_fo, d->b_fu);
}

void Get_Profile_Sketch_Frame(const ProfileSketchDims *d, int mirror_top_bottom, int mirror_left_right, double *x_r,
                              double *y_r, double *w, double *depth)
{
    // The depth starts as h, which suits every shape except the angle and the unknown one.
    double xr = 0.0, yr = 0.0, ww = 0.0, dd = d->h;
    switch (Profile_Shape(d->type)) {
    case PROFILE_FLAT:
        // A mirrored flat bar extends to negative u, so its reference point moves to the right
        // edge of the frame.
        xr = mirror_left_right ? d->t_w : 0.0;
        ww = d->t_w;
        break;
    case PROFILE_ROUND:
    case PROFILE_TUBE:
        xr = d->h / 2.0;
        ww = d->h;
        break;
    case PROFILE_ANGLE:
        // An angle lies above its heel (v from -b_fo to 0) and needs the reference at the bottom
        // of the frame; upside down it hangs below it.
        yr = mirror_top_bottom ? 0.0 : d->b_fo;
        ww = d->h;
        dd = d->b_fo;
        break;
    case PROFILE_I:
    case PROFILE_TRAPEZOID:
    case PROFILE_BOX:
        ww = Get_Sketch_Width(d);
        xr = ww / 2.0;
        break;
    case PROFILE_C:
    case PROFILE_U:
        yr = d->h / 2.0;
        ww = d->b_fo;
        break;
    case PROFILE_RHS:
    case PROFILE_Z:
        xr = d->b_fo / 2.0;
        ww = d->b_fo;
        break;
    case PROFILE_T:
    case PROFILE_HALF_I:
        xr = d->b_fo / 2.0;
        yr = mirror_top_bottom ? d->h : 0.0;
        ww = d->b_fo;
        break;
    default:
        // An unknown shape reports zero extent in both directions.
        dd = 0.0;
        break;
    }
    *x_r = xr;
    *y_r = yr;
    *w = ww;
    *depth = dd;
}

void Calc_Quarter_Arc_Points(double cx, double cy, double rx, double ry, double x[], double y[], int start, int n,
                             int order)
{
    if (n < 1 || !x || !y)
        return;
    // Dividing by n + 1 leaves out both ends of the quarter: n = 3 and start = 0 give 22.5°, 45°
    // and 67.5°, and start = 4 goes on with 112.5°. Angle 0 is the point at cy - ry.
    double step = 1.5707963267948966 / (n + 1);
    for (int k = 0; k < n; ++k) {
        double phi = (start + k + 1) * step;
        x[k] = cx + rx * sin(phi);
        y[k] = cy - ry * cos(phi);
    }
    if (order < 0)
        for (int k = 0; k < n / 2; ++k) {
            std::swap(x[k], x[n - 1 - k]);
            std::swap(y[k], y[n - 1 - k]);
        }
}
