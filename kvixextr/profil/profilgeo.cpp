// Section values of rolled profiles from their dimensions.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
//
// Elastic values are exact closed forms: the section is a sum of rectangles
// and fillet spandrels (the area between two perpendicular faces and a
// quarter circle of radius r touching both), added for root fillets and
// subtracted for toe roundings and rounded corners. For a spandrel with its
// corner at the origin and its legs along +x and +y:
//     A = (1 - pi/4) r²,  Int x dA = Int y dA = (5/6 - pi/4) r³,
//     Int x² dA = Int y² dA = (1 - 5 pi/16) r⁴,  Int xy dA = (19/24 - pi/4) r⁴.
// Plastic moduli and the extreme fibres about the principal axes come from the
// outline polygon (quarter arcs as 90-gons): the plastic neutral axis halves
// the area (bisection on the clipped polygon) and W_pl = Int |v - v_pl| dA.
//
// Torsion and warping (thin-walled closed forms):
//     angle   I_T = (h + b - t) t³/3 - 0.21 t⁴ (two free leg ends),
//             I_w = t³/36 ((h - t/2)³ + (b - t/2)³);
//     tee     I_T = (b t_f³ + (h - t_f) t_w³)/3 - 0.105 (2 t_f⁴ + t_w⁴) (three free ends),
//             I_w = t_f³ b³/144 + t_w³ (h - t_f/2)³/36;
//     I, H    I_w = t_f b³ (h - t_f)² / 24;
//     channel I_w = t_f b'³ h'² / 12 (3 b' t_f + 2 h' t_w) / (6 b' t_f + h' t_w),
//             b' = b - t_w/2, h' = h - t_f.
//     rectangular hollow section (EN 10210-2), with R_c = (r_o + r_i)/2:
//             h_p = 2 ((b - t) + (h - t)) - 2 R_c (4 - pi),
//             A_h = (b - t)(h - t) - R_c² (4 - pi),  K = 2 A_h t / h_p,
//             I_T = t³ h_p / 3 + 2 K A_h;
//     circular hollow section I_T = 2 I.
#include "kvixextr/profil/profilgeo.h"

#include "host/consts.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

const int ARC_SEGMENTS = 90;

// Integrals over a region in the (u, v) plane: u to the right, v upward.
struct AreaSums {
    double A, Su, Sv, Suu, Svv, Suv;
};

void Add_Sums(AreaSums *sum, const AreaSums &part, double sign)
{
    sum->A += sign * part.A;
    sum->Su += sign * part.Su;
    sum->Sv += sign * part.Sv;
    sum->Suu += sign * part.Suu;
    sum->Svv += sign * part.Svv;
    sum->Suv += sign * part.Suv;
}

AreaSums Rect_Sums(double u0, double u1, double v0, double v1)
{
    AreaSums s;
    double w = u1 - u0, h = v1 - v0;
    s.A = w * h;
    s.Su = s.A * (u0 + u1) / 2;
    s.Sv = s.A * (v0 + v1) / 2;
    s.Suu = h * (u1 * u1 * u1 - u0 * u0 * u0) / 3;
    s.Svv = w * (v1 * v1 * v1 - v0 * v0 * v0) / 3;
    s.Suv = (u1 * u1 - u0 * u0) * (v1 * v1 - v0 * v0) / 4;
    return s;
}

// Spandrel of radius r whose corner lies at (u0, v0), its legs pointing in the
// directions su and sv (each +1 or -1).
AreaSums Spandrel_Sums(double u0, double v0, double su, double sv, double r)
{
    double a = (1 - PI / 4) * r * r;
    double m1 = (5.0 / 6.0 - PI / 4) * r * r * r;
    double m2 = (1 - 5 * PI / 16) * r * r * r * r;
    double mxy = (19.0 / 24.0 - PI / 4) * r * r * r * r;
    AreaSums s;
    s.A = a;
    s.Su = u0 * a + su * m1;
    s.Sv = v0 * a + sv * m1;
    s.Suu = u0 * u0 * a + 2 * u0 * su * m1 + m2;
    s.Svv = v0 * v0 * a + 2 * v0 * sv * m1 + m2;
    s.Suv = u0 * v0 * a + u0 * sv * m1 + v0 * su * m1 + su * sv * mxy;
    return s;
}

struct Pt {
    double u, v;
};
typedef std::vector<Pt> Ring;

void Add_Arc(Ring *ring, double cu, double cv, double r, double deg0, double deg1)
{
    if (r <= 0) {
        ring->push_back({cu, cv});
        return;
    }
    for (int i = 0; i <= ARC_SEGMENTS; i++) {
        double a = (deg0 + (deg1 - deg0) * i / ARC_SEGMENTS) * PI / 180;
        ring->push_back({cu + r * std::cos(a), cv + r * std::sin(a)});
    }
}

AreaSums Ring_Sums(const Ring &ring)
{
    AreaSums s = {0, 0, 0, 0, 0, 0};
    size_t n = ring.size();
    for (size_t i = 0; i < n; i++) {
        const Pt &p = ring[i], &q = ring[(i + 1) % n];
        double c = p.u * q.v - q.u * p.v;
        s.A += c / 2;
        s.Su += (p.u + q.u) * c / 6;
        s.Sv += (p.v + q.v) * c / 6;
        s.Suu += (p.u * p.u + p.u * q.u + q.u * q.u) * c / 12;
        s.Svv += (p.v * p.v + p.v * q.v + q.v * q.v) * c / 12;
        s.Suv += (p.u * q.v + 2 * p.u * p.v + 2 * q.u * q.v + q.u * p.v) * c / 24;
    }
    return s;
}

// Part of a ring on the side coord <= c (coord 0: u, 1: v).
Ring Clip_Ring(const Ring &ring, int coord, double c)
{
    Ring out;
    size_t n = ring.size();
    for (size_t i = 0; i < n; i++) {
        const Pt &p = ring[i], &q = ring[(i + 1) % n];
        double a = coord ? p.v : p.u, b = coord ? q.v : q.u;
        bool pin = a <= c, qin = b <= c;
        if (pin)
            out.push_back(p);
        if (pin != qin) {
            double t = (c - a) / (b - a);
            out.push_back({p.u + t * (q.u - p.u), p.v + t * (q.v - p.v)});
        }
    }
    return out;
}

// Plastic modulus about the axis coord = const that halves the area.
double Plastic_Modulus(const std::vector<Ring> &rings, int coord)
{
    AreaSums total = {0, 0, 0, 0, 0, 0};
    double lo = 1e300, hi = -1e300;
    for (const Ring &r : rings) {
        Add_Sums(&total, Ring_Sums(r), 1);
        for (const Pt &p : r) {
            double x = coord ? p.v : p.u;
            lo = std::fmin(lo, x);
            hi = std::fmax(hi, x);
        }
    }
    AreaSums below = {0, 0, 0, 0, 0, 0};
    double c = (lo + hi) / 2;
    for (int it = 0; it < 200 && hi - lo > 1e-12 * (1 + std::fabs(c)); it++) {
        c = (lo + hi) / 2;
        below = {0, 0, 0, 0, 0, 0};
        for (const Ring &r : rings)
            Add_Sums(&below, Ring_Sums(Clip_Ring(r, coord, c)), 1);
        if (below.A < total.A / 2)
            lo = c;
        else
            hi = c;
    }
    double s_below = coord ? below.Sv : below.Su;
    double s_total = coord ? total.Sv : total.Su;
    double a_above = total.A - below.A, s_above = s_total - s_below;
    return (c * below.A - s_below) + (s_above - c * a_above);
}

// Outline of an I section (one ring, counter-clockwise).
Ring I_Ring(double h, double b, double tw, double tf, double r)
{
    Ring g;
    double wr = b / 2 + tw / 2, wl = b / 2 - tw / 2;
    g.push_back({0, 0});
    g.push_back({b, 0});
    g.push_back({b, tf});
    Add_Arc(&g, wr + r, tf + r, r, 270, 180);
    Add_Arc(&g, wr + r, h - tf - r, r, 180, 90);
    g.push_back({b, h - tf});
    g.push_back({b, h});
    g.push_back({0, h});
    g.push_back({0, h - tf});
    Add_Arc(&g, wl - r, h - tf - r, r, 90, 0);
    Add_Arc(&g, wl - r, tf + r, r, 360, 270);
    g.push_back({0, tf});
    return g;
}

// Outline of a tee: flange [0, b] x [h - tf, h], stem centred, tip at v = 0.
Ring T_Ring(double h, double b, double tw, double tf, double r1, double r2, double r3)
{
    Ring g;
    double wl = b / 2 - tw / 2, wr = b / 2 + tw / 2;
    Add_Arc(&g, wl + r3, r3, r3, 180, 270);
    Add_Arc(&g, wr - r3, r3, r3, 270, 360);
    Add_Arc(&g, wr + r1, h - tf - r1, r1, 180, 90);
    Add_Arc(&g, b - r2, h - tf + r2, r2, 270, 360);
    g.push_back({b, h});
    g.push_back({0, h});
    Add_Arc(&g, r2, h - tf + r2, r2, 180, 270);
    Add_Arc(&g, wl - r1, h - tf - r1, r1, 90, 0);
    return g;
}

// Outline of an angle: heel at the origin, vertical leg h, horizontal leg b.
Ring L_Ring(double h, double b, double t, double r1, double r2)
{
    Ring g;
    g.push_back({0, 0});
    g.push_back({b, 0});
    Add_Arc(&g, b - r2, t - r2, r2, 0, 90);
    Add_Arc(&g, t + r1, t + r1, r1, 270, 180);
    Add_Arc(&g, t - r2, h - r2, r2, 0, 90);
    g.push_back({0, h});
    return g;
}

// Rounded rectangle [u0, u1] x [v0, v1], counter-clockwise, or clockwise for a hole.
Ring Rounded_Rect_Ring(double u0, double u1, double v0, double v1, double r, bool hole)
{
    Ring g;
    Add_Arc(&g, u1 - r, v0 + r, r, 270, 360);
    Add_Arc(&g, u1 - r, v1 - r, r, 0, 90);
    Add_Arc(&g, u0 + r, v1 - r, r, 90, 180);
    Add_Arc(&g, u0 + r, v0 + r, r, 180, 270);
    if (hole)
        g = Ring(g.rbegin(), g.rend());
    return g;
}

// The area sums and the outline of each shape, with its torsion and warping
// constants; false when the dimensions do not describe the shape.
bool i_shape(const ProfilShape *sh, AreaSums *s, std::vector<Ring> *rings, ProfilGeoValues *out)
{
    double h = sh->h, b = sh->b, tw = sh->tw, tf = sh->tf, r1 = sh->r1;
    double wl = b / 2 - tw / 2, wr = b / 2 + tw / 2;
    if (2 * tf >= h || tw + 2 * r1 >= b || 2 * tf + 2 * r1 >= h)
        return false;
    Add_Sums(s, Rect_Sums(0, b, 0, tf), 1);
    Add_Sums(s, Rect_Sums(0, b, h - tf, h), 1);
    Add_Sums(s, Rect_Sums(wl, wr, tf, h - tf), 1);
    Add_Sums(s, Spandrel_Sums(wr, tf, 1, 1, r1), 1);
    Add_Sums(s, Spandrel_Sums(wl, tf, -1, 1, r1), 1);
    Add_Sums(s, Spandrel_Sums(wr, h - tf, 1, -1, r1), 1);
    Add_Sums(s, Spandrel_Sums(wl, h - tf, -1, -1, r1), 1);
    rings->push_back(I_Ring(h, b, tw, tf, r1));
    out->I_w = Calc_I_Section_Warping(h, b, tf);
    return true;
}

bool t_shape(const ProfilShape *sh, AreaSums *s, std::vector<Ring> *rings, ProfilGeoValues *out)
{
    double h = sh->h, b = sh->b, tw = sh->tw, tf = sh->tf, r1 = sh->r1, r2 = sh->r2, r3 = sh->r3;
    double wl = b / 2 - tw / 2, wr = b / 2 + tw / 2;
    if (r3 < 0 || tf + r1 >= h || tw + 2 * r1 >= b || r2 > tf || 2 * r2 > wl - r1 || 2 * r3 > tw || r3 > h - tf - r1)
        return false;
    Add_Sums(s, Rect_Sums(0, b, h - tf, h), 1);
    Add_Sums(s, Rect_Sums(wl, wr, 0, h - tf), 1);
    Add_Sums(s, Spandrel_Sums(wr, h - tf, 1, -1, r1), 1);
    Add_Sums(s, Spandrel_Sums(wl, h - tf, -1, -1, r1), 1);
    Add_Sums(s, Spandrel_Sums(0, h - tf, 1, 1, r2), -1);
    Add_Sums(s, Spandrel_Sums(b, h - tf, -1, 1, r2), -1);
    Add_Sums(s, Spandrel_Sums(wl, 0, 1, 1, r3), -1);
    Add_Sums(s, Spandrel_Sums(wr, 0, -1, 1, r3), -1);
    rings->push_back(T_Ring(h, b, tw, tf, r1, r2, r3));
    out->I_T = (b * tf * tf * tf + (h - tf) * tw * tw * tw) / 3 - 0.105 * (2 * tf * tf * tf * tf + tw * tw * tw * tw);
    double hs = h - tf / 2;
    out->I_w = tf * tf * tf * b * b * b / 144 + tw * tw * tw * hs * hs * hs / 36;
    return true;
}

bool l_shape(const ProfilShape *sh, AreaSums *s, std::vector<Ring> *rings, ProfilGeoValues *out)
{
    double h = sh->h, b = sh->b, t = sh->tw, r1 = sh->r1, r2 = sh->r2;
    if (t + r1 >= h || t + r1 >= b || r2 > t || r2 >= h - t - r1 || r2 >= b - t - r1)
        return false;
    Add_Sums(s, Rect_Sums(0, t, 0, h), 1);
    Add_Sums(s, Rect_Sums(t, b, 0, t), 1);
    Add_Sums(s, Spandrel_Sums(t, t, 1, 1, r1), 1);
    Add_Sums(s, Spandrel_Sums(t, h, -1, -1, r2), -1);
    Add_Sums(s, Spandrel_Sums(b, t, -1, -1, r2), -1);
    rings->push_back(L_Ring(h, b, t, r1, r2));
    out->I_T = (h + b - t) * t * t * t / 3 - 0.21 * t * t * t * t;
    double a1 = h - t / 2, b1 = b - t / 2;
    out->I_w = t * t * t / 36 * (a1 * a1 * a1 + b1 * b1 * b1);
    return true;
}

bool rhs_shape(const ProfilShape *sh, AreaSums *s, std::vector<Ring> *rings, ProfilGeoValues *out)
{
    double h = sh->h, b = sh->b, t = sh->tw, ro = sh->r1, ri = sh->r2;
    if (2 * t >= h || 2 * t >= b || 2 * ro > b || 2 * ro > h || ri > ro || ri < ro - t)
        return false;
    Add_Sums(s, Rect_Sums(0, b, 0, h), 1);
    Add_Sums(s, Spandrel_Sums(0, 0, 1, 1, ro), -1);
    Add_Sums(s, Spandrel_Sums(b, 0, -1, 1, ro), -1);
    Add_Sums(s, Spandrel_Sums(0, h, 1, -1, ro), -1);
    Add_Sums(s, Spandrel_Sums(b, h, -1, -1, ro), -1);
    Add_Sums(s, Rect_Sums(t, b - t, t, h - t), -1);
    Add_Sums(s, Spandrel_Sums(t, t, 1, 1, ri), 1);
    Add_Sums(s, Spandrel_Sums(b - t, t, -1, 1, ri), 1);
    Add_Sums(s, Spandrel_Sums(t, h - t, 1, -1, ri), 1);
    Add_Sums(s, Spandrel_Sums(b - t, h - t, -1, -1, ri), 1);
    double rc = (ro + ri) / 2;
    double hp = 2 * ((b - t) + (h - t)) - 2 * rc * (4 - PI);
    double Ah = (b - t) * (h - t) - rc * rc * (4 - PI);
    out->I_T = t * t * t * hp / 3 + 2 * (2 * Ah * t / hp) * Ah;
    rings->push_back(Rounded_Rect_Ring(0, b, 0, h, ro, false));
    rings->push_back(Rounded_Rect_Ring(t, b - t, t, h - t, ri, true));
    return true;
}

bool chs_shape(const ProfilShape *sh, AreaSums *s, std::vector<Ring> *rings, ProfilGeoValues *out)
{
    double h = sh->h, t = sh->tw, ro = h / 2, ri = h / 2 - t;
    if (2 * t > h)
        return false;
    double a = PI * (ro * ro - ri * ri);
    double I = PI / 4 * (ro * ro * ro * ro - ri * ri * ri * ri);
    s->A = a;
    s->Su = s->Sv = a * ro;
    s->Suu = s->Svv = I + a * ro * ro;
    s->Suv = a * ro * ro;
    Ring outer, inner;
    Add_Arc(&outer, ro, ro, ro, 0, 90);
    Add_Arc(&outer, ro, ro, ro, 90, 180);
    Add_Arc(&outer, ro, ro, ro, 180, 270);
    Add_Arc(&outer, ro, ro, ro, 270, 360);
    if (ri > 0) {
        Add_Arc(&inner, ro, ro, ri, 360, 270);
        Add_Arc(&inner, ro, ro, ri, 270, 180);
        Add_Arc(&inner, ro, ro, ri, 180, 90);
        Add_Arc(&inner, ro, ro, ri, 90, 0);
    }
    rings->push_back(outer);
    if (ri > 0)
        rings->push_back(inner);
    out->I_T = 2 * I;
    return true;
}

typedef bool (*ShapeValues)(const ProfilShape *sh, AreaSums *s, std::vector<Ring> *rings, ProfilGeoValues *out);
struct ShapeEntry {
    int kind;
    ShapeValues values;
};
const ShapeEntry SHAPES[] = {{PROFIL_SHAPE_I, i_shape},
                             {PROFIL_SHAPE_T, t_shape},
                             {PROFIL_SHAPE_L, l_shape},
                             {PROFIL_SHAPE_RHS, rhs_shape},
                             {PROFIL_SHAPE_CHS, chs_shape}};

// Centroid, second moments about it and the principal axes.
void principal_values(const AreaSums &s, ProfilGeoValues *out)
{
    double us = s.Su / s.A, vs = s.Sv / s.A;
    out->A = s.A;
    out->e_y = us;
    out->e_z = vs;
    // y = -(u - us), z = -(v - vs): the two sign changes cancel in I_yz.
    out->I_y = s.Svv - s.A * vs * vs;
    out->I_z = s.Suu - s.A * us * us;
    out->I_yz = s.Suv - s.A * us * vs;
    double Iy = out->I_y, Iz = out->I_z, Iyz = out->I_yz;
    double alpha = 0.5 * std::atan2(-2 * Iyz, Iy - Iz);
    if (std::fabs(Iyz) <= 1e-9 * (Iy + Iz))
        alpha = Iy >= Iz ? 0 : PI / 2;
    double c = std::cos(alpha), sn = std::sin(alpha);
    out->alpha = alpha;
    out->I_xi = Iy * c * c + Iz * sn * sn - Iyz * 2 * sn * c;
    out->I_eta = Iy * sn * sn + Iz * c * c + Iyz * 2 * sn * c;
}

// The extreme fibres of the outline about the principal axes.
void extreme_fibres(const std::vector<Ring> &rings, ProfilGeoValues *out)
{
    double us = out->e_y, vs = out->e_z, c = std::cos(out->alpha), sn = std::sin(out->alpha);
    out->xi_min = out->eta_min = 1e300;
    out->xi_max = out->eta_max = -1e300;
    for (const Ring &r : rings)
        for (const Pt &p : r) {
            double y = -(p.u - us), z = -(p.v - vs);
            double xi = y * c + z * sn, eta = z * c - y * sn;
            out->xi_min = std::fmin(out->xi_min, xi);
            out->xi_max = std::fmax(out->xi_max, xi);
            out->eta_min = std::fmin(out->eta_min, eta);
            out->eta_max = std::fmax(out->eta_max, eta);
        }
}

} // namespace

double Calc_I_Section_Warping(double h, double b, double tf)
{
    return tf * b * b * b * (h - tf) * (h - tf) / 24;
}

double Calc_Channel_Warping(double h, double b, double tw, double tf)
{
    double bb = b - tw / 2, hh = h - tf;
    return tf * bb * bb * bb * hh * hh / 12 * (3 * bb * tf + 2 * hh * tw) / (6 * bb * tf + hh * tw);
}

int Calc_Profil_Geo_Values(const ProfilShape *shape, ProfilGeoValues *out)
{
    if (!out)
        return 1;
    std::memset(out, 0, sizeof *out);
    if (!shape)
        return 1;
    if (!(shape->h > 0 && shape->b > 0 && shape->tw > 0 && shape->tf > 0 && shape->r1 >= 0 && shape->r2 >= 0))
        return 1;

    AreaSums s = {0, 0, 0, 0, 0, 0};
    std::vector<Ring> rings;
    ShapeValues values = nullptr;
    for (const ShapeEntry &e : SHAPES)
        if (e.kind == shape->kind)
            values = e.values;
    if (!values || !values(shape, &s, &rings, out))
        return 1;

    if (!(s.A > 0)) {
        std::memset(out, 0, sizeof *out);
        return 1;
    }
    principal_values(s, out);
    extreme_fibres(rings, out);
    out->W_pl_y = Plastic_Modulus(rings, 1);
    out->W_pl_z = Plastic_Modulus(rings, 0);
    if (shape->kind == PROFIL_SHAPE_CHS) {
        // The polygon of the rings lies inside the circles; the tube's own
        // closed form is exact.
        double D = shape->h, d = shape->h - 2 * shape->tw;
        out->W_pl_y = out->W_pl_z = (D * D * D - d * d * d) / 6;
    }
    return 0;
}
