// Section values of a steel profile: dimensions checked by type, closed
// formulas of its pieces and the thin-walled solver's values.
#include "material/stprof/stprofval.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/consts.h"
#include "host/hostmsg.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/inputchk.h"
#include "material/stprof/stprofdwqb.h"
#include "material/stprof/stprofgeo.h"
#include "vyrlib/names.h"

namespace {

// Smallest valid dimension (mm).
const double MIN_DIM = 0.001;
// Rounds of the trapezoid's top-width repair before it counts as failed.
const int TRAPEZOID_ROUNDS = 100;
const double K = SPANDREL_AREA;
const double E = SPANDREL_CENTROID;

// The dimensions of a profile in the notation of the closed formulas.
struct Dims {
    double h, tw, bo, to, bu, tu, uo, uu, r, r2;
    double so, su, s2;  // fillet sizes
    int rolled;
    double cos_a, tan_a;
    // Tapered flanges (library UPN and IPN): slope of the inner faces and
    // the distance from the tip where t_fo holds.
    double slope, from_tip;
    // Tapered tees (library T): slope of the flange's inner face and of
    // each web face, and the depth where t_w holds (Get_Profile_Tee_Taper).
    double tee_flange_slope, tee_web_slope, tee_web_mid;
};

Dims dims_of(const SteelProfile &p)
{
    Dims d;
    d.h = p.h;
    d.tw = p.t_w;
    d.bo = p.b_fo;
    d.to = p.t_fo;
    d.bu = p.b_fu;
    d.tu = p.t_fu;
    d.uo = p.b_uo;
    d.uu = p.b_uu;
    d.r = p.r;
    d.r2 = p.r2;
    d.rolled = p.rolled;
    Get_Profile_Fillets(&p, &d.so, &d.su, &d.s2);
    double alpha = 0.0;
    if (p.type == PROFILE_TRAPEZOID && std::fabs(p.b_fu - p.b_fo) > TOL_PRESENT)
        alpha = std::atan2((p.b_fu - p.b_fo) / 2.0, p.h);
    d.cos_a = std::cos(alpha);
    d.tan_a = std::tan(alpha);
    (void)Get_Profile_Flange_Taper(&p, &d.slope, &d.from_tip);
    (void)Get_Profile_Tee_Taper(&p, &d.tee_flange_slope, &d.tee_web_slope, &d.tee_web_mid);
    return d;
}

// A rectangle, trapezoid or spandrel of the closed formulas: its area (negative
// for a spandrel that is cut away), its centroid (u from the left edge, z
// below the top edge) and its own second moments about its centroid.
struct Piece {
    double area, u, z, own_y, own_z;
};

const int MAX_PIECES = 24;

struct Pieces {
    Piece p[MAX_PIECES];
    int n = 0;
    void add(double area, double u, double z, double own_y = 0.0, double own_z = 0.0)
    {
        if (n < MAX_PIECES)
            p[n++] = Piece{area, u, z, own_y, own_z};
    }
};

// The trapezoid's top plate: a trapezoid of height t_o between b_o on top and
// B below (wider or narrower), else a rectangle; 0 when it does not count.
void add_trapezoid_top(const Dims &d, Pieces *ps)
{
    double B = d.bo + 2.0 * d.to * d.tan_a;
    if (!(d.bo >= MIN_DIM && d.to >= MIN_DIM && (B >= d.bo - MIN_DIM || B >= MIN_DIM)))
        return;
    if (std::fabs(B - d.bo) > MIN_DIM) {
        double area = d.to * (d.bo + B) / 2.0;
        double z = d.to - d.to * (B + 2.0 * d.bo) / (3.0 * (B + d.bo));
        double own = d.to * d.to * d.to * (B * B + 4.0 * d.bo * B + d.bo * d.bo) / (36.0 * (d.bo + B));
        ps->add(area, d.bu / 2.0, z, own);
    } else {
        ps->add(d.bo * d.to, d.bu / 2.0, d.to / 2.0, d.bo * d.to * d.to * d.to / 12.0);
    }
}

// A right triangle with legs a along u and c along z (signed area a c / 2,
// negative for material cut away), its right angle at (u0, z0) and the legs
// pointing to su = ±1 and sz = ±1.
void add_triangle(Pieces *ps, double u0, double z0, double a, double c, double su, double sz, double sign)
{
    if (!(a > 0.0 && c > 0.0))
        return;
    ps->add(sign * a * c / 2.0, u0 + su * a / 3.0, z0 + sz * c / 3.0, sign * a * c * c * c / 36.0,
            sign * c * a * a * a / 36.0);
}

// A fillet spandrel of radius r in the corner (u0, z0) between the two faces
// that leave it in the directions (au, az) and (bu, bz): area
// (cot(θ/2) - (π - θ)/2) r² with θ the angle between the faces, centroid on
// the bisector; added for a root fillet (sign 1), cut away for a rounding
// (sign -1). On a tapered flange both corners are obtuse: the root fillet
// between the web's face and the sloping inner face, and the toe rounding
// between the sloping face and the flange's end face.
void add_spandrel(Pieces *ps, double u0, double z0, double au, double az, double bu, double bz, double r, double sign)
{
    if (!(r > 0.0))
        return;
    const double la = std::hypot(au, az), lb = std::hypot(bu, bz);
    au /= la, az /= la, bu /= lb, bz /= lb;
    const double theta = std::acos(std::clamp(au * bu + az * bz, -1.0, 1.0));
    const double lm = std::hypot(au + bu, az + bz);
    const double x = Calc_Spandrel_Centroid_Factor(theta) * r;
    ps->add(sign * Calc_Spandrel_Area_Factor(theta) * r * r, u0 + (au + bu) / lm * x, z0 + (az + bz) / lm * x);
}

// A polygon (u, z corners in order, either sense) as one piece: its area,
// centroid and own second moments by the polygon formulas.
void add_polygon(Pieces *ps, const double (*pt)[2], int n)
{
    double a = 0.0, su = 0.0, sz = 0.0, uu = 0.0, zz = 0.0;
    for (int i = 0; i < n; i++) {
        const double u0 = pt[i][0], z0 = pt[i][1], u1 = pt[(i + 1) % n][0], z1 = pt[(i + 1) % n][1];
        const double c = u0 * z1 - u1 * z0;
        a += c;
        su += (u0 + u1) * c;
        sz += (z0 + z1) * c;
        uu += (u0 * u0 + u0 * u1 + u1 * u1) * c;
        zz += (z0 * z0 + z0 * z1 + z1 * z1) * c;
    }
    if (std::fabs(a) < 1e-12)
        return;
    a /= 2.0;
    const double uc = su / (6.0 * a), zc = sz / (6.0 * a);
    ps->add(std::fabs(a), uc, zc, std::fabs(zz / 12.0 - a * zc * zc), std::fabs(uu / 12.0 - a * uc * uc));
}

// The rolled tee with tapered flange and web (Get_Profile_Tee_Taper), u from
// the web's axis: the outline's polygon, the root fillets in the obtuse
// corners between web and flange faces and the toe roundings between the
// flange's sloping face and its end faces.
void add_tapered_tee(const Dims &d, Pieces *ps)
{
    const double sf = d.tee_flange_slope, sw = d.tee_web_slope, zm = d.tee_web_mid;
    // The flange's inner face z = t_f + sf (b/4 - u) and the web's face
    // u = t_w/2 + sw (zm - z) meet at (uc, zc).
    const double uc = (d.tw / 2.0 + sw * (zm - d.to - sf * d.bo / 4.0)) / (1.0 - sw * sf);
    const double zc = d.to + sf * (d.bo / 4.0 - uc);
    const double z_tip = d.to - sf * d.bo / 4.0, u_toe = d.tw / 2.0 + sw * (zm - d.h);
    const double outline[8][2] = {{-d.bo / 2.0, 0.0}, {d.bo / 2.0, 0.0}, {d.bo / 2.0, z_tip}, {uc, zc},
                                  {u_toe, d.h},       {-u_toe, d.h},     {-uc, zc},           {-d.bo / 2.0, z_tip}};
    add_polygon(ps, outline, 8);
    for (double side : {1.0, -1.0}) {
        add_spandrel(ps, side * uc, zc, -side * sw, 1.0, side, -sf, d.r, 1.0);
        add_spandrel(ps, side * d.bo / 2.0, z_tip, 0.0, -1.0, -side, sf, d.s2, -1.0);
    }
}

// The tapered flange of length L from the web face to the tip against the
// flange of constant thickness t_fo: a wedge added between the web face and
// the point where t_fo holds, and one cut away from there to the tip.
// (u_face, z_inner): the web face on the flange's inner face of thickness
// t_fo; su points from the web to the tip, sz from the outer face inwards.
void add_flange_wedges(const Dims &d, Pieces *ps, double u_face, double z_inner, double L, double su, double sz)
{
    const double near = L - d.from_tip;
    add_triangle(ps, u_face, z_inner, near, d.slope * near, su, sz, 1.0);
    add_triangle(ps, u_face + su * L, z_inner, d.from_tip, d.slope * d.from_tip, -su, -sz, -1.0);
}

void add_channel_wedges(const Dims &d, Pieces *ps)
{
    const double L = d.bo - d.tw;
    add_flange_wedges(d, ps, d.tw, d.to, L, 1.0, 1.0);
    add_flange_wedges(d, ps, d.tw, d.h - d.to, L, 1.0, -1.0);
}

void add_i_wedges(const Dims &d, Pieces *ps)
{
    for (double side : {1.0, -1.0}) {
        add_flange_wedges(d, ps, side * d.tw / 2.0, d.to, (d.bo - d.tw) / 2.0, side, 1.0);
        add_flange_wedges(d, ps, side * d.tw / 2.0, d.h - d.tu, (d.bu - d.tw) / 2.0, side, -1.0);
    }
}

// The pieces of the types whose centroid comes from pieces (3, the I-like
// types, 6, 12, 11, 15, 16, 17); none for the others. Fillet spandrels only
// for a rolled profile.
Pieces pieces_of(const SteelProfile &p)
{
    Pieces ps;
    Dims d = dims_of(p);
    const int f = d.rolled;
    auto cube = [](double x) { return x * x * x; };
    switch (p.type) {
    case PROFILE_ANGLE: {
        double leg = d.h - d.to;
        ps.add(d.tw * leg, d.tw / 2.0, leg / 2.0, d.tw * cube(leg) / 12.0, leg * cube(d.tw) / 12.0);
        ps.add(d.bo * d.to, d.bo / 2.0, d.h - d.to / 2.0, d.bo * cube(d.to) / 12.0, d.to * cube(d.bo) / 12.0);
        if (f) {
            ps.add(K * d.r * d.r, d.tw + E * d.r, d.h - d.to - E * d.r);
            ps.add(-K * d.s2 * d.s2, d.bo - E * d.s2, d.h - d.to + E * d.s2);
            ps.add(-K * d.s2 * d.s2, d.tw - E * d.s2, E * d.s2);
        }
        break;
    }
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W: {
        // u from the web's axis (the I_z of the pieces is taken about it).
        double web = d.h - d.to - d.tu;
        ps.add(d.bo * d.to, 0.0, d.to / 2.0, d.bo * cube(d.to) / 12.0, d.to * cube(d.bo) / 12.0);
        ps.add(d.tw * web, 0.0, d.to + web / 2.0, d.tw * cube(web) / 12.0, web * cube(d.tw) / 12.0);
        ps.add(d.bu * d.tu, 0.0, d.h - d.tu / 2.0, d.bu * cube(d.tu) / 12.0, d.tu * cube(d.bu) / 12.0);
        if (f) {
            // Root fillets where the flange meets the web face; a tapered
            // flange is thicker there and has its toes rounded (r2).
            if (d.slope > 0.0) {
                const double s = d.slope;
                const double root_o = d.to + s * ((d.bo - d.tw) / 2.0 - d.from_tip);
                const double root_u = d.tu + s * ((d.bu - d.tw) / 2.0 - d.from_tip);
                const double tip_o = d.to - s * d.from_tip, tip_u = d.tu - s * d.from_tip;
                for (double side : {1.0, -1.0}) {
                    add_spandrel(&ps, side * d.tw / 2.0, root_o, 0.0, 1.0, side, -s, d.so, 1.0);
                    add_spandrel(&ps, side * d.tw / 2.0, d.h - root_u, 0.0, -1.0, side, s, d.su, 1.0);
                    add_spandrel(&ps, side * d.bo / 2.0, tip_o, 0.0, -1.0, -side, s, d.s2, -1.0);
                    add_spandrel(&ps, side * d.bu / 2.0, d.h - tip_u, 0.0, 1.0, -side, -s, d.s2, -1.0);
                }
                add_i_wedges(d, &ps);
            } else {
                for (double side : {1.0, -1.0}) {
                    ps.add(K * d.so * d.so, side * (d.tw / 2.0 + E * d.so), d.to + E * d.so);
                    ps.add(K * d.su * d.su, side * (d.tw / 2.0 + E * d.su), d.h - d.tu - E * d.su);
                }
            }
        }
        break;
    }
    case PROFILE_C: case PROFILE_U: {
        double web = d.h - 2.0 * d.to;
        ps.add(d.tw * web, d.tw / 2.0, d.h / 2.0, d.tw * cube(web) / 12.0, web * cube(d.tw) / 12.0);
        ps.add(d.bo * d.to, d.bo / 2.0, d.to / 2.0, d.bo * cube(d.to) / 12.0, d.to * cube(d.bo) / 12.0);
        ps.add(d.bo * d.to, d.bo / 2.0, d.h - d.to / 2.0, d.bo * cube(d.to) / 12.0, d.to * cube(d.bo) / 12.0);
        if (f) {
            if (d.slope > 0.0) {
                // A tapered flange is thicker at the web face and thinner at
                // the tip than t_fo.
                const double s = d.slope;
                const double root = d.to + s * (d.bo - d.tw - d.from_tip), tip = d.to - s * d.from_tip;
                add_spandrel(&ps, d.tw, root, 0.0, 1.0, 1.0, -s, d.r, 1.0);
                add_spandrel(&ps, d.tw, d.h - root, 0.0, -1.0, 1.0, s, d.r, 1.0);
                add_spandrel(&ps, d.bo, tip, 0.0, -1.0, -1.0, s, d.s2, -1.0);
                add_spandrel(&ps, d.bo, d.h - tip, 0.0, 1.0, -1.0, -s, d.s2, -1.0);
                add_channel_wedges(d, &ps);
            } else {
                ps.add(K * d.r * d.r, d.tw + E * d.r, d.to + E * d.r);
                ps.add(K * d.r * d.r, d.tw + E * d.r, d.h - d.to - E * d.r);
                ps.add(-K * d.s2 * d.s2, d.bo - E * d.s2, d.to - E * d.s2);
                ps.add(-K * d.s2 * d.s2, d.bo - E * d.s2, d.h - d.to + E * d.s2);
            }
        }
        break;
    }
    case PROFILE_T: case PROFILE_HALF_I: {
        if (f && d.tee_flange_slope > 0.0) {
            add_tapered_tee(d, &ps);
            break;
        }
        double web = d.h - d.to;
        ps.add(d.bo * d.to, 0.0, d.to / 2.0, d.bo * cube(d.to) / 12.0);
        ps.add(d.tw * web, 0.0, d.to + web / 2.0, d.tw * cube(web) / 12.0);
        if (f) {
            ps.add(2.0 * K * d.r * d.r, 0.0, d.to + E * d.r);
            ps.add(-2.0 * K * d.s2 * d.s2, 0.0, d.to - E * d.s2);
        }
        break;
    }
    case PROFILE_BOX: {
        double web = d.h - d.to - d.tu;
        ps.add((d.bo + 2.0 * d.uo) * d.to, 0.0, d.to / 2.0, d.bo * cube(d.to) / 12.0);
        ps.add(2.0 * d.tw * web, 0.0, d.to + web / 2.0, 2.0 * d.tw * cube(web) / 12.0);
        ps.add((d.bu + 2.0 * d.uu) * d.tu, 0.0, d.h - d.tu / 2.0, d.bu * cube(d.tu) / 12.0);
        break;
    }
    case PROFILE_TRAPEZOID: {
        add_trapezoid_top(d, &ps);
        double web = d.h - d.to;
        double area = 2.0 * (d.tw / d.cos_a) * web;
        ps.add(area, d.bu / 2.0, (d.h + d.to) / 2.0, area * web * web / 12.0);
        break;
    }
    default:
        break;
    }
    return ps;
}

// Centroid of the pieces in z (along 0) or u (along 1); 0 when the summed
// area or first moment is not above 0.001 (the field then keeps its value).
int pieces_centroid(const Pieces &ps, int along_u, double *out)
{
    double area = 0.0, moment = 0.0;
    for (int i = 0; i < ps.n; i++) {
        area += ps.p[i].area;
        moment += ps.p[i].area * (along_u ? ps.p[i].u : ps.p[i].z);
    }
    if (!(area > MIN_DIM && moment > MIN_DIM))
        return 0;
    *out = moment / area;
    return 1;
}

double pieces_I_y(const Pieces &ps, double z_s)
{
    double I = 0.0;
    for (int i = 0; i < ps.n; i++)
        I += ps.p[i].own_y + ps.p[i].area * (ps.p[i].z - z_s) * (ps.p[i].z - z_s);
    return I;
}

double pieces_I_z(const Pieces &ps, double u_s)
{
    double I = 0.0;
    for (int i = 0; i < ps.n; i++)
        I += ps.p[i].own_z + ps.p[i].area * (ps.p[i].u - u_s) * (ps.p[i].u - u_s);
    return I;
}

// Product moment Σ A (y - y_s)(z - z_s) with y = -u.
double pieces_I_yz(const Pieces &ps, double u_s, double z_s)
{
    double I = 0.0;
    for (int i = 0; i < ps.n; i++)
        I += ps.p[i].area * (u_s - ps.p[i].u) * (ps.p[i].z - z_s);
    return I;
}

// Inner and outer trapezoid of the trapezoid section: height H, widths B1 on
// top and B2 below.
struct Trapezoid {
    double H, B1, B2;
};

// A trapezoid widening downwards, or one narrowing to a bottom width of at
// least 0.001.
int trapezoid_counts(const Trapezoid &t)
{
    return t.B1 >= MIN_DIM && t.H >= MIN_DIM && (t.B2 >= t.B1 - MIN_DIM || t.B2 >= MIN_DIM);
}

void trapezoid_pair(const Dims &d, Trapezoid *outer, Trapezoid *inner)
{
    *outer = Trapezoid{d.h, d.bo, d.bu};
    *inner = Trapezoid{d.h - d.to, d.bo + 2.0 * (d.to * d.tan_a - d.tw / d.cos_a), d.bu - 2.0 * d.tw / d.cos_a};
}

double trapezoid_area(const Trapezoid &t)
{
    return trapezoid_counts(t) ? Calc_Trapezoid_Area(t.H, t.B1, t.B2) : 0.0;
}

double trapezoid_I_z(const Trapezoid &t)
{
    return trapezoid_counts(t) ? t.H * (t.B1 + t.B2) * (t.B1 * t.B1 + t.B2 * t.B2) / 48.0 : 0.0;
}

double area_of(const SteelProfile &p)
{
    Dims d = dims_of(p);
    const double f = d.rolled ? 1.0 : 0.0;
    if (d.slope > 0.0 || (d.rolled && d.tee_flange_slope > 0.0)) {
        // Tapered flanges (and tapered tee webs): the sum of the pieces.
        const Pieces ps = pieces_of(p);
        double area = 0.0;
        for (int i = 0; i < ps.n; i++)
            area += ps.p[i].area;
        return area;
    }
    switch (p.type) {
    case PROFILE_FLAT:
        return d.h * d.tw;
    case PROFILE_ROUND:
        return PI * d.h * d.h / 4.0;
    case PROFILE_ANGLE:
        return d.bo * d.to + d.tw * (d.h - d.to) + f * K * (d.r * d.r - 2.0 * d.s2 * d.s2);
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
        return d.bo * d.to + d.bu * d.tu + d.tw * (d.h - d.to - d.tu) + f * 2.0 * K * (d.so * d.so + d.su * d.su);
    case PROFILE_C: case PROFILE_U:
        return 2.0 * d.bo * d.to + d.tw * (d.h - 2.0 * d.to) + f * 2.0 * K * (d.r * d.r - d.s2 * d.s2);
    case PROFILE_RHS:
        return 2.0 * (d.bo * d.to + d.tw * (d.h - 2.0 * d.to)) + f * 4.0 * K * (d.s2 * d.s2 - d.so * d.so);
    case PROFILE_TUBE:
        return PI * d.tw * (d.h - d.tw);
    case PROFILE_T: case PROFILE_HALF_I:
        return d.bo * d.to + d.tw * (d.h - d.to) + f * 2.0 * K * (d.r * d.r - d.s2 * d.s2);
    case PROFILE_Z:
        return (d.bo + d.tw) * d.to + d.tw * (d.h - 2.0 * d.to) + f * 2.0 * K * (d.r * d.r - d.s2 * d.s2);
    case PROFILE_BOX:
        return (d.bo + 2.0 * d.uo) * d.to + (d.bu + 2.0 * d.uu) * d.tu + 2.0 * d.tw * (d.h - d.to - d.tu);
    case PROFILE_TRAPEZOID: {
        Trapezoid outer, inner;
        trapezoid_pair(d, &outer, &inner);
        return trapezoid_area(outer) - trapezoid_area(inner);
    }
    default:
        return 0.0;
    }
}

double perimeter_of(const SteelProfile &p)
{
    Dims d = dims_of(p);
    const double f = d.rolled ? 1.0 : 0.0;
    const double c2 = 2.0 - PI / 2.0, c4 = 4.0 - PI, c8 = 8.0 - 2.0 * PI;
    switch (p.type) {
    case PROFILE_FLAT:
        return 2.0 * (d.h + d.tw);
    case PROFILE_ROUND: case PROFILE_TUBE:
        return PI * d.h;
    case PROFILE_ANGLE:
        return 2.0 * d.h - d.to + 2.0 * d.bo - d.tw - f * (c2 * d.so + c4 * d.s2);
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
        return 2.0 * (d.h + d.bo + d.bu - d.tw) - f * (c4 * (d.so + d.su) + c8 * d.s2);
    case PROFILE_C: case PROFILE_U:
        return 2.0 * (d.h - d.to) + 4.0 * d.bo - 2.0 * d.tw - f * c4 * (d.so + d.s2);
    case PROFILE_RHS:
        return 2.0 * (d.h + d.bo) - f * c8 * d.so;
    case PROFILE_T: case PROFILE_HALF_I:
        return 2.0 * (d.bo - d.tw) + d.h + d.to - f * c4 * (d.so + d.s2);
    case PROFILE_Z:
        return 2.0 * (d.h + d.bo) - f * c4 * (d.so + d.s2);
    case PROFILE_BOX:
        return 2.0 * d.h + d.bo + d.bu + 2.0 * d.uo + 2.0 * d.uu;
    case PROFILE_TRAPEZOID:
        return d.bo + d.bu + 2.0 * d.h / d.cos_a;
    default:
        return 0.0;
    }
}

double shear_area_y(const SteelProfile &p)
{
    Dims d = dims_of(p);
    switch (p.type) {
    case PROFILE_FLAT: case PROFILE_ROUND:
        return p.A;
    case PROFILE_TUBE:
        return 2.0 * p.A / PI;
    case PROFILE_Z:
        return (d.bo + d.tw) * d.to - (d.rolled ? 2.0 * K * d.s2 * d.s2 : 0.0);
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
        return d.bo * d.to + d.bu * d.tu;
    default:
        return p.A - p.A_vz;
    }
}

// Writes an error of the profile into the print list and a message box.
void report_error(const char *what, FILE *file, int message, const char *prefix)
{
    if (file)
        (void)Print_OLI_Text(file, "%s%s%s %s\n", OLI_Line_Prefix, prefix, what, Get_OLI_Alert());
    if (message)
        PrintMessage("%s%s", prefix, what);
}

// The dimensions must be numbers that can be judged: finite and not negative.
CheckResult check_finite_dimensions(const SteelProfile &p, FILE *file, int message, const char *prefix)
{
    const CheckedInput values[] = {
        {"h", "h", p.h, 0.0},
        {"t╬\\w╬r", "tw", p.t_w, 0.0},
        {"b╬\\fo╬r", "bfo", p.b_fo, 0.0},
        {"t╬\\fo╬r", "tfo", p.t_fo, 0.0},
        {"b╬\\fu╬r", "bfu", p.b_fu, 0.0},
        {"t╬\\fu╬r", "tfu", p.t_fu, 0.0},
        {"ü╬\\o╬r", "üo", p.b_uo, 0.0},
        {"ü╬\\u╬r", "üu", p.b_uu, 0.0},
        {"r", "r", p.r, 0.0},
        {"r╬\\2╬r", "r2", p.r2, 0.0},
        {"a╬\\o╬r", "ao", p.a_o, 0.0},
        {"a╬\\u╬r", "au", p.a_u, 0.0},
    };
    return Check_Input_Values(values, (int)(sizeof values / sizeof values[0]), file, message, prefix);
}

// The trapezoid's top plate must be wide enough for both webs: it is widened
// until it is; 0 when that does not settle.
int widen_trapezoid_top(SteelProfile *p)
{
    for (int round = 0; round < TRAPEZOID_ROUNDS; round++) {
        double alpha = Get_Profile_Web_Angle(p);
        double w = 2.0 * (p->t_w / std::cos(alpha) - std::tan(alpha) * p->t_fo);
        if (!std::isfinite(w))
            return 0;
        if (!(p->b_fo < w - MIN_DIM))
            return 1;
        p->b_fo = w;
        if (w > p->b_fu)
            p->b_fu = w;
    }
    return 0;
}

// The trapezoid's webs, each t_w / cos α wide across, must not overlap at its
// bottom (under the top plate the widening keeps them apart): the bottom
// width must hold both. 1 when it does; the limit 2 t_w / cos α in *limit.
int trapezoid_webs_apart(const SteelProfile &p, double *limit)
{
    *limit = 2.0 * p.t_w / std::cos(Get_Profile_Web_Angle(&p));
    return !(p.b_fu < *limit - MIN_DIM);
}

// The refusal of a trapezoid whose webs overlap, with its reason: the bottom
// width rounded down and the limit rounded up, with the digits (1 to 3) that
// show the one below the other.
void report_webs_overlap(const SteelProfile &p, double limit, FILE *file, int message, const char *prefix)
{
    int digits = 1;
    double width = 0.0, bound = 0.0;
    for (; digits <= 3; ++digits) {
        const double scale = std::pow(10.0, digits);
        width = std::floor(p.b_fu * scale + 1e-9) / scale;
        bound = std::ceil(limit * scale - 1e-9) / scale;
        if (width < bound)
            break;
    }
    digits = std::min(digits, 3);
    if (file) {
        report_error("Fehler bei der Querschnittsbeschreibung", file, 0, prefix);
        (void)Print_OLI_Text(file,
                             "%s%sdie Stege überschneiden sich: b╬\\fu╬r = %.*lf mm < 2%st╬\\w╬r / cos(║) = %.*lf mm\n",
                             OLI_Line_Prefix, prefix, digits, width, OLI_Mult_Dot, digits, bound);
    }
    if (message)
        PrintMessage("%sFehler bei der Querschnittsbeschreibung: die Stege überschneiden sich, "
                     "b_fu = %.*f mm < 2 t_w / cos(Stegneigung) = %.*f mm",
                     prefix, digits, width, digits, bound);
}

// Step 3 of the calculation: repairs by type, then 1 when the dimensions are
// consistent.
int repair_dimensions(SteelProfile *profile)
{
    SteelProfile &p = *profile;
    auto ok = [](double x) { return x >= MIN_DIM; };
    auto clear_welds = [&p]() {
        p.full_pen_o = p.full_pen_u = 0;
        p.a_o = p.a_u = 0.0;
    };
    switch (p.type) {
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
        p.b_fo = std::max(p.b_fo, p.t_w);
        p.b_fu = std::max(p.b_fu, p.t_w);
        if (p.t_fo < MIN_DIM)
            p.t_fo = p.t_fu;
        else if (p.t_fu < MIN_DIM)
            p.t_fu = p.t_fo;
        // A library section with tapered flanges (IPN) keeps the toe radius
        // of its flanges' tips; the other I-sections have none.
        if (!Get_Profile_Flange_Taper(&p, nullptr, nullptr))
            p.r2 = 0.0;
        return ok(p.t_fo) && ok(p.b_fo) && ok(p.b_fu) && ok(p.t_w) && p.t_fo + p.t_fu <= p.h;
    case PROFILE_T: case PROFILE_HALF_I:
        p.b_fo = std::max(p.b_fo, p.t_w);
        if (p.r2 < MIN_DIM)
            p.r2 = 0.0;
        p.full_pen_u = 0;
        p.b_fu = p.t_fu = 0.0;
        return ok(p.t_fo) && ok(p.b_fo) && ok(p.t_w) && p.t_fo <= p.h;
    case PROFILE_ANGLE: case PROFILE_C: case PROFILE_U: case PROFILE_Z:
        p.full_pen_o = p.full_pen_u = 0;
        p.b_fu = p.t_fu = 0.0;
        if (p.type == PROFILE_ANGLE)
            return ok(p.t_fo) && ok(p.t_w) && p.t_w <= p.b_fo && p.t_fo <= p.h;
        return ok(p.t_fo) && ok(p.t_w) && p.t_w <= p.b_fo && 2.0 * p.t_fo <= p.h;
    case PROFILE_TUBE:
        p.rolled = 1;
        clear_welds();
        p.r2 = p.b_fo = p.t_fo = p.b_fu = p.t_fu = 0.0;
        return ok(p.t_w) && 2.0 * p.t_w <= p.h;
    case PROFILE_RHS:
        p.b_fu = p.b_fo;
        p.t_fu = p.t_fo;
        p.a_u = p.a_o;
        p.full_pen_o = p.full_pen_u = 0;
        return ok(p.t_w) && ok(p.b_fo) && ok(p.t_fo) && ok(p.h);
    case PROFILE_FLAT:
        p.rolled = 1;
        clear_welds();
        p.r = p.r2 = p.b_fo = p.t_fo = p.b_fu = p.t_fu = 0.0;
        return ok(p.t_w) && ok(p.h);
    case PROFILE_ROUND:
        p.rolled = 1;
        clear_welds();
        p.r = p.r2 = p.t_w = p.b_fo = p.t_fo = p.b_fu = p.t_fu = 0.0;
        return ok(p.h);
    case PROFILE_BOX:
        p.b_fo = std::max(p.b_fo, 2.0 * p.t_w);
        p.b_fu = std::max(p.b_fu, 2.0 * p.t_w);
        if (p.t_fo < MIN_DIM)
            p.t_fo = p.t_fu;
        if (p.t_fu < MIN_DIM)
            p.t_fu = p.t_fo;
        p.rolled = 0;
        clear_welds();
        p.r = p.r2 = 0.0;
        return p.b_uo <= p.b_fo / 2.0 && p.b_uu <= p.b_fu / 2.0 && p.h >= 3.0 * std::fabs(p.b_fo - p.b_fu) &&
               ok(p.t_fo) && ok(p.b_fo) && ok(p.t_fu) && ok(p.b_fu) && ok(p.t_w) && p.t_fo + p.t_fu <= p.h;
    case PROFILE_TRAPEZOID: {
        if (p.b_fu - p.b_fo > p.h)
            p.b_fu = p.h + p.b_fo;
        int settled = widen_trapezoid_top(&p);
        p.rolled = 0;
        clear_welds();
        p.r = p.r2 = 0.0;
        return settled && ok(p.b_fo) && ok(p.t_fo) && ok(p.b_fu) && ok(p.t_w) && p.t_fo <= p.h;
    }
    default:
        return 0;
    }
}

// Step 4: a fillet weld thinner than the smallest throat is raised to it,
// with the warning line; a full-penetration weld counts as half the web.
void raise_weld(double *a, int full_pen, double t_w, FILE *file, const char *warning, const char *prefix)
{
    if (full_pen) {
        *a = t_w / 2.0;
    } else if (*a > 0.01 && *a < PROFILE_MIN_THROAT) {
        *a = PROFILE_MIN_THROAT;
        if (file)
            (void)Print_OLI_Text(file, warning, OLI_Line_Prefix, prefix, PROFILE_MIN_THROAT, PROFILE_MIN_THROAT);
    }
}

void raise_welds(SteelProfile *p, FILE *file, const char *prefix)
{
    if (p->rolled)
        return;
    raise_weld(&p->a_o, p->full_pen_o, p->t_w, file,
               "%s%swirksame Nahtdicke a╬\\o╬r < %.1lf mm, wird auf a╬\\o╬r = %.1lf mm gesetzt.\n", prefix);
    raise_weld(&p->a_u, p->full_pen_u, p->t_w, file,
               "%s%swirksame Nahtdicke a╬\\u╬r < %.1lf mm, wird auf a╬\\u╬r = %.1lf mm gesetzt\n", prefix);
}

// Step 6: hot-finished or cold-formed hollow sections.
void set_hot_finished(SteelProfile *p)
{
    if (p->type != PROFILE_RHS && p->type != PROFILE_TUBE) {
        p->hot_finished = 0;
        return;
    }
    if (p->source != PROFILE_SOURCE_LIBRARY)
        return;
    char compact[PROFILE_NAME_SIZE];
    std::memcpy(compact, p->name, sizeof compact);
    compact[sizeof compact - 1] = '\0';
    (void)Remove_Blanks(compact);
    size_t n = std::strlen(compact);
    p->hot_finished = n >= 2 && compact[n - 2] == 'k' ? 0 : 1;
}

// Step 7: web depth and flange outstands.
void set_web_and_outstands(SteelProfile *p)
{
    Dims d = dims_of(*p);
    double dw = 0.0;
    switch (p->type) {
    case PROFILE_FLAT:
        dw = d.h;
        break;
    case PROFILE_ANGLE: case PROFILE_T: case PROFILE_HALF_I:
        dw = d.h - d.to - d.so;
        break;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W: case PROFILE_BOX:
        dw = d.h - d.to - d.tu - d.so - d.su;
        break;
    case PROFILE_C: case PROFILE_U: case PROFILE_Z:
        dw = d.h - 2.0 * d.to - 2.0 * d.so;
        break;
    case PROFILE_RHS:
        dw = d.h - 2.0 * d.to - 2.0 * d.s2;
        break;
    case PROFILE_TUBE:
        dw = d.h - 2.0 * d.tw;
        break;
    case PROFILE_TRAPEZOID:
        dw = (d.h - d.to) / d.cos_a;
        break;
    default:
        break;
    }
    p->d_w = dw;
    p->c_fo = Calc_Profile_Flange_Outstand(p, 1);
    p->c_fu = Calc_Profile_Flange_Outstand(p, 0);
}

void set_centroid(SteelProfile *p)
{
    Pieces ps = pieces_of(*p);
    double v;
    switch (p->type) {
    case PROFILE_ROUND: case PROFILE_TUBE: case PROFILE_Z:
        p->z_s = p->h / 2.0;
        break;
    case PROFILE_RHS:
        p->z_s = p->h / 2.0;  // by symmetry
        break;
    case PROFILE_FLAT:
        break;  // the thin-walled model's value
    default:
        if (pieces_centroid(ps, 0, &v))
            p->z_s = v;
        break;
    }
    switch (p->type) {
    case PROFILE_ROUND: case PROFILE_TUBE:
        p->y_s = -p->h / 2.0;
        break;
    case PROFILE_ANGLE: case PROFILE_C: case PROFILE_U:
        if (pieces_centroid(ps, 1, &v))
            p->y_s = -v;
        break;
    case PROFILE_Z:
        p->y_s = -p->b_fo / 2.0;
        break;
    case PROFILE_BOX:
        p->y_s = -std::max(p->b_fu + 2.0 * p->b_uu, p->b_fo + 2.0 * p->b_uo) / 2.0;
        break;
    case PROFILE_TRAPEZOID:
        p->y_s = -p->b_fu / 2.0;
        break;
    default:
        break;  // the thin-walled model's value
    }
}

double product_moment(const SteelProfile &p)
{
    double u_s = -p.y_s, z_s = p.z_s;
    if (p.type == PROFILE_ANGLE)
        return pieces_I_yz(pieces_of(p), u_s, z_s);
    if (p.type != PROFILE_Z)
        return 0.0;
    Dims d = dims_of(p);
    double w = (d.bo + d.tw) / 2.0;
    Pieces ps;
    ps.add(w * d.to, w / 2.0, d.to / 2.0);
    ps.add(w * d.to, d.bo - w / 2.0, d.h - d.to / 2.0);
    if (d.rolled) {
        ps.add(K * d.r * d.r, u_s - d.tw / 2.0 - E * d.r, d.to + E * d.r);
        ps.add(K * d.r * d.r, u_s + d.tw / 2.0 + E * d.r, d.h - d.to - E * d.r);
        ps.add(-K * d.s2 * d.s2, E * d.s2, d.to - E * d.s2);
        ps.add(-K * d.s2 * d.s2, d.bo - E * d.s2, d.h - d.to + E * d.s2);
    }
    return pieces_I_yz(ps, u_s, z_s);
}

} // namespace

double Calc_Profile_Flange_Outstand(const SteelProfile *profile, int top)
{
    if (!profile || profile->source == PROFILE_SOURCE_IMPORTED)
        return 0.0;
    Dims d = dims_of(*profile);
    switch (profile->type) {
    case PROFILE_ANGLE: case PROFILE_C: case PROFILE_U:
        return d.bo - d.tw - d.so;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
        return top ? (d.bo - d.tw) / 2.0 - d.so : (d.bu - d.tw) / 2.0 - d.su;
    case PROFILE_RHS:
        return d.bo - 2.0 * d.tw - 2.0 * d.s2;
    case PROFILE_T: case PROFILE_HALF_I: case PROFILE_Z:
        return (d.bo - d.tw) / 2.0 - d.so;
    case PROFILE_BOX:
        return top ? d.bo - 2.0 * d.tw - 2.0 * d.so : d.bu - 2.0 * d.tw - 2.0 * d.su;
    case PROFILE_TRAPEZOID:
        return d.bo + 2.0 * d.to * d.tan_a - 2.0 * d.tw / d.cos_a;
    default:
        return 0.0;
    }
}

double Calc_Profile_Shear_Area_Z(const SteelProfile *profile)
{
    if (!profile)
        return 0.0;
    const SteelProfile &p = *profile;
    Dims d = dims_of(p);
    const double A = p.A;
    // Shapes whose shear area is the same rolled or welded.
    switch (p.type) {
    case PROFILE_TUBE:
        return 2.0 * A / PI;
    case PROFILE_FLAT: case PROFILE_ROUND:
        return A;
    case PROFILE_TRAPEZOID:
        return 2.0 * d.tw * (d.h - d.to);
    default:
        break;
    }
    if (p.rolled) {
        switch (p.type) {
        case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
            return std::max(d.tw * (d.h - d.to - d.tu),
                            A - d.bo * d.to - d.bu * d.tu + (d.tw / 2.0 + d.so) * d.to + (d.tw / 2.0 + d.su) * d.tu);
        case PROFILE_C: case PROFILE_U:
            return A - 2.0 * d.bo * d.to + (d.tw + d.r) * d.to;
        case PROFILE_T: case PROFILE_HALF_I:
            return A - d.bo * d.to + (d.tw + 2.0 * d.r) * d.to / 2.0;
        case PROFILE_ANGLE: case PROFILE_RHS:
            return d.bo + d.h > 0.0 ? A * d.h / (d.bo + d.h) : 0.0;
        case PROFILE_Z:
            return d.to * (d.so + d.tw / 2.0) + 2.0 * K * d.so * d.so + d.tw * (d.h - 2.0 * d.to);
        default:
            return 0.0;  // a box is never rolled
        }
    }
    switch (p.type) {
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W: case PROFILE_ANGLE:
    case PROFILE_Z:
        return d.tw * (d.h - d.to - d.tu);
    case PROFILE_C: case PROFILE_U:
        return d.tw * (d.h - 2.0 * d.to);  // the one web between the flanges
    case PROFILE_T: case PROFILE_HALF_I:
        return d.tw * (d.h - d.to / 2.0);
    case PROFILE_RHS: case PROFILE_BOX:
        return 2.0 * d.tw * (d.h - d.to - d.tu);
    default:
        return 0.0;
    }
}

// The rule's text with the print list's multiplication dot put in.
static const char *shear_area_formula(const SteelProfile *profile);

const char *Get_Profile_Shear_Area_Z_Formula(const SteelProfile *profile)
{
    static char text[160];
    const char *dot = OLI_Mult_Dot;
    std::snprintf(text, sizeof text, shear_area_formula(profile), dot, dot, dot, dot);
    return text;
}

static const char *shear_area_formula(const SteelProfile *profile)
{
    if (!profile)
        return "A╬\\v,z╬r";
    const SteelProfile &p = *profile;
    Dims d = dims_of(p);
    switch (p.type) {
    case PROFILE_TUBE:
        return "2A/3.1416";
    case PROFILE_FLAT: case PROFILE_ROUND:
        return "A";
    case PROFILE_TRAPEZOID:
        return "2t╬\\w╬r(h - t╬\\f╬r)";
    default:
        break;
    }
    if (p.rolled) {
        switch (p.type) {
        case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
            if (d.tw * (d.h - d.to - d.tu) >= Calc_Profile_Shear_Area_Z(profile))
                return "h╬\\w╬r%st╬\\w╬r";
            if (std::fabs(d.bo - d.bu) < 1e-9 && std::fabs(d.to - d.tu) < 1e-9 && std::fabs(d.so - d.su) < 1e-9)
                return "A - 2b%st╬\\f╬r + (t╬\\w╬r + 2r)%st╬\\f╬r";
            return "A - b╬\\o╬r%st╬\\o╬r - b╬\\u╬r%st╬\\u╬r + (t╬\\w╬r/2 + r)%s(t╬\\o╬r + t╬\\u╬r)";
        case PROFILE_C: case PROFILE_U:
            return "A - 2b%st╬\\f╬r + (t╬\\w╬r + r)%st╬\\f╬r";
        case PROFILE_T: case PROFILE_HALF_I:
            return "A - b%st╬\\f╬r + (t╬\\w╬r + 2r)%st╬\\f╬r/2";
        case PROFILE_ANGLE: case PROFILE_RHS:
            return "A%sh/(b + h)";
        default:
            return "A╬\\v,z╬r";
        }
    }
    switch (p.type) {
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W: case PROFILE_ANGLE:
    case PROFILE_Z:
        return "h╬\\w╬r%st╬\\w╬r";
    case PROFILE_C: case PROFILE_U:
        return "t╬\\w╬r(h - 2t╬\\f╬r)";
    case PROFILE_T: case PROFILE_HALF_I:
        return "t╬\\w╬r(h - t╬\\f╬r/2)";
    case PROFILE_RHS: case PROFILE_BOX:
        return "2h╬\\w╬r%st╬\\w╬r";
    default:
        return "A╬\\v,z╬r";
    }
}

double Calc_Profile_I_y(const SteelProfile *profile)
{
    if (!profile || profile->source == PROFILE_SOURCE_IMPORTED)
        return 0.0;
    const SteelProfile &p = *profile;
    Dims d = dims_of(p);
    const double z_s = p.z_s;
    const double f = d.rolled ? 1.0 : 0.0;
    auto sq = [](double x) { return x * x; };
    switch (p.type) {
    case PROFILE_FLAT:
        return d.h * d.h * d.h * d.tw / 12.0;
    case PROFILE_ROUND:
        return PI * sq(sq(d.h)) / 64.0;
    case PROFILE_TUBE:
        return PI / 4.0 * (sq(sq(d.h / 2.0)) - sq(sq((d.h - 2.0 * d.tw) / 2.0)));
    case PROFILE_RHS:
        return 2.0 * d.bo * d.to * (sq(z_s - d.to / 2.0) + sq(d.to) / 12.0) +
               d.tw * (d.h - 2.0 * d.to) * sq(d.h - 2.0 * d.to) / 6.0 +
               f * 4.0 * K * sq(d.s2) * sq(z_s - d.to - E * d.s2) - f * 4.0 * K * sq(d.so) * sq(z_s - E * d.so);
    case PROFILE_Z: {
        double web = d.h - 2.0 * d.to;
        return (d.bo + d.tw) * d.to * (sq(z_s - d.to / 2.0) + sq(d.to) / 12.0) + d.tw * web * web * web / 12.0 +
               f * K * sq(d.r) * (sq(d.to + E * d.r - z_s) + sq(d.h - d.to - E * d.r - z_s)) -
               f * K * sq(d.s2) * (sq(d.to - E * d.s2 - z_s) + sq(d.h - d.to + E * d.s2 - z_s));
    }
    default:
        return pieces_I_y(pieces_of(p), z_s);
    }
}

double Calc_Profile_I_z(const SteelProfile *profile)
{
    if (!profile || profile->source == PROFILE_SOURCE_IMPORTED)
        return 0.0;
    const SteelProfile &p = *profile;
    Dims d = dims_of(p);
    const double u_s = -p.y_s;
    const double f = d.rolled ? 1.0 : 0.0;
    auto sq = [](double x) { return x * x; };
    auto cube = [](double x) { return x * x * x; };
    switch (p.type) {
    case PROFILE_FLAT:
        return cube(d.tw) * d.h / 12.0;
    case PROFILE_ROUND:
        return PI * sq(sq(d.h)) / 64.0;
    case PROFILE_TUBE:
        return PI / 4.0 * (sq(sq(d.h / 2.0)) - sq(sq((d.h - 2.0 * d.tw) / 2.0)));
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
        // Flanges and web centred on the web's axis, the root fillets at
        // t_w/2 + e s beside it (and the tapers of a tapered flange).
        return pieces_I_z(pieces_of(p), 0.0);
    case PROFILE_RHS:
        return cube(d.bo) * d.to / 6.0 + 2.0 * d.tw * (d.h - 2.0 * d.to) * (sq(u_s - d.tw / 2.0) + sq(d.tw) / 12.0) +
               f * 4.0 * K * sq(d.s2) * sq(u_s - d.tw - E * d.s2) - f * 4.0 * K * sq(d.so) * sq(u_s - E * d.so);
    case PROFILE_T: case PROFILE_HALF_I:
        if (d.rolled && d.tee_flange_slope > 0.0)
            return pieces_I_z(pieces_of(p), 0.0);
        return d.to * cube(d.bo) / 12.0 + (d.h - d.to) * cube(d.tw) / 12.0 +
               f * 2.0 * K * sq(d.r) * sq(d.tw / 2.0 + E * d.r) - f * 2.0 * K * sq(d.s2) * sq(d.bo / 2.0 - E * d.s2);
    case PROFILE_Z: {
        double w = (d.bo + d.tw) / 2.0;
        return w * d.to * (sq(u_s - w / 2.0) + sq(d.bo - w / 2.0 - u_s) + sq(w) / 6.0) +
               (d.h - 2.0 * d.to) * cube(d.tw) / 12.0 + f * 2.0 * K * sq(d.r) * sq(d.tw / 2.0 + E * d.r) -
               f * K * sq(d.s2) * (sq(u_s - E * d.s2) + sq(d.bo - E * d.s2 - u_s));
    }
    case PROFILE_BOX: {
        // The webs stand at the middle of their outer faces' positions at the
        // top and the bottom, measured from the edge of the wider flange.
        double width = std::max(d.bu + 2.0 * d.uu, d.bo + 2.0 * d.uo);
        double web_u = (width - (d.bo + d.bu) / 2.0) / 2.0 + d.tw / 2.0;
        return 2.0 * d.tw * (d.h - d.to - d.tu) * (sq(u_s - web_u) + sq(d.tw) / 12.0) +
               d.to * cube(d.bo + 2.0 * d.uo) / 12.0 + d.tu * cube(d.bu + 2.0 * d.uu) / 12.0;
    }
    case PROFILE_TRAPEZOID: {
        Trapezoid outer, inner;
        trapezoid_pair(d, &outer, &inner);
        return trapezoid_I_z(outer) - trapezoid_I_z(inner);
    }
    default:
        return pieces_I_z(pieces_of(p), u_s);
    }
}

namespace {

CheckResult calc_values(SteelProfile *profile, FILE *file, int message, const char *prefix, bool with_model)
{
    if (!profile || profile->source == PROFILE_SOURCE_IMPORTED || profile->type == PROFILE_DEFAULT)
        return CHECK_PASSED;
    if (!prefix)
        prefix = "";
    SteelProfile &p = *profile;

    if (p.source == PROFILE_SOURCE_LIBRARY) {
        p.name[sizeof p.name - 1] = '\0';
        Normalize_Profile_Name(p.name);
        char compact[PROFILE_NAME_SIZE];
        std::memcpy(compact, p.name, sizeof compact);
        (void)Remove_Blanks(compact);
        if (std::strlen(compact) < 3) {
            report_error("Fehler bei der Profilauswahl", file, message, prefix);
            return CHECK_FAILED;
        }
    }

    if (check_finite_dimensions(p, file, message, prefix) != CHECK_PASSED || !repair_dimensions(&p)) {
        report_error("Fehler bei der Querschnittsbeschreibung", file, message, prefix);
        return CHECK_FAILED;
    }
    double webs_limit = 0.0;
    if (p.type == PROFILE_TRAPEZOID && !trapezoid_webs_apart(p, &webs_limit)) {
        report_webs_overlap(p, webs_limit, file, message, prefix);
        return CHECK_FAILED;
    }

    raise_welds(&p, file, prefix);
    if (!Is_Profile_I_Like(p.type) && p.type != PROFILE_BOX)
        p.a_u = p.a_o;
    set_hot_finished(&p);
    set_web_and_outstands(&p);

    // The thin-walled model gives the shear centre, torsion constant,
    // principal angle and plastic moduli; what it says about itself is not
    // needed here, as the values are cleared when it fails. A shape computed
    // shortly before takes the values of that run.
    if (with_model)
        (void)Recall_Profile_DWQB_Values(&p);

    p.A = area_of(p);
    p.U = perimeter_of(p);
    p.A_vz = Calc_Profile_Shear_Area_Z(&p);
    p.A_vy = shear_area_y(p);
    set_centroid(&p);
    p.I_y = Calc_Profile_I_y(&p);
    p.I_z = Calc_Profile_I_z(&p);
    p.I_yz = product_moment(p);

    p.doubly_symmetric = std::fabs(p.t_fo - p.t_fu) < 0.01 && std::fabs(p.b_fo - p.b_fu) < 0.01 &&
                         std::fabs(p.a_o - p.a_u) < 0.01;
    p.I_w = 0.0;

    const InputCheckReport material_check = Calc_Material_Check(&p.material, Get_Profile_Max_Thickness(&p), prefix);
    Report_Input_Check(file, message, material_check);
    return material_check.result;
}

} // namespace

CheckResult Calc_Profile_Values(SteelProfile *profile, FILE *file, int message, const char *prefix)
{
    return calc_values(profile, file, message, prefix, true);
}

CheckResult Calc_Profile_Plain_Values(SteelProfile *profile, FILE *file, int message, const char *prefix)
{
    return calc_values(profile, file, message, prefix, false);
}
