// Section values of parametric shapes.
#include "kvixextr/seccheck/secparam.h"

#include "host/consts.h"

#include <cmath>
#include <cstring>

static const double PI_POW5 = 306.01968478528136;
static const double EIGHT_OVER_PI2 = 0.8105694691387022;
static const double PI_QUARTER = 0.785398163397448279;

// Sums the series solution for a solid rectangle in torsion: the inertia goes to it, the modulus
// is returned. A square of side 1 gives about 0.1406 and 0.208. The pointer may be null, and a
// side that is not positive (or is NaN) gives 0 for both.
double Calc_Rect_Torsion_Series(double a, double b, double *it)
{
    if (it)
        *it = 0.0;
    if (!(a > 0.0) || !(b > 0.0))
        return 0.0;
    // The series needs b as the shorter side; the swap lets callers pass the sides in either
    // order.
    if (a < b) {
        const double t = a;
        a = b;
        b = t;
    }
    const double e = HALF_PI * a / b;
    double s1 = 0.0, s2 = 0.0;
    // Only odd terms occur in the series.
    for (int i = 1; i <= 29; i += 2) {
        const double i2 = double(i) * i;
        const double t1 = std::tanh(i * e) / (i2 * i2 * i);
        const double t2 = 1.0 / (std::cosh(i * e) * i2);
        s1 += t1;
        s2 += t2;
        // Tested after adding, so the last small term still counts. Since a >= b, tanh is
        // practically 1 from the third term on and t1 is about 1/i^5: 0.000017 at i = 9, 0.000006
        // at i = 11, where the loop ends.
        if (std::fabs(t1) < 0.00001 && t2 < 0.00001)
            break;
    }
    const double i_t = a * b * b * b * (1.0 - 192.0 * b * s1 / (PI_POW5 * a)) / 3.0;
    if (it)
        *it = i_t;
    return i_t / (b * (1.0 - EIGHT_OVER_PI2 * s2));
}

// The 17 values of the shapes with formulas.
static void rectangle(const float *p, double *v)
{
    // a runs along y and j along z, so the bending inertia about y takes j cubed. A rectangle 30
    // wide and 50 deep gives 312500, and 12500 as modulus.
    const double a = p[0], j = p[1];
    v[PARAM_A] = a * j;
    v[PARAM_WT] = Calc_Rect_Torsion_Series(a, j, &v[PARAM_IT]);
    v[PARAM_IY] = a * j * j * j / 12.0;
    v[PARAM_IZ] = a * a * a * j / 12.0;
    const double u = j / 2.0, vv = -j / 2.0, t = a / 2.0, r = -a / 2.0;
    v[PARAM_WY_U] = u != 0.0 ? v[PARAM_IY] / u : 0.0;
    // The fibre distance on this side is negative and so is the modulus; the sign tells the two
    // edges apart.
    v[PARAM_WY_V] = vv != 0.0 ? v[PARAM_IY] / vv : 0.0;
    v[PARAM_WZ_T] = t != 0.0 ? v[PARAM_IZ] / t : 0.0;
    v[PARAM_WZ_R] = r != 0.0 ? v[PARAM_IZ] / r : 0.0;
    // The peak shear stress in a rectangle is 1.5 times the mean, hence two thirds of the area.
    v[PARAM_SHEAR_E] = v[PARAM_SHEAR_F] = 2.0 * v[PARAM_A] / 3.0;
    v[PARAM_HC] = j / 2.0;
    v[PARAM_HALF_E_NEG] = -a / 2.0;
    v[PARAM_HALF_E] = a / 2.0;
    v[PARAM_G] = j;
}

// Lets degenerate dimensions yield 0 where a plain division would give infinity or NaN.
static double over(double num, double den)
{
    return den != 0.0 ? num / den : 0.0;
}

// Moduli, extent and shear areas from the four fibre distances.
static void finish(double *v, double u, double vv, double t, double r, double hc, double e, double g)
{
    // Both inertias must already be in v when this is called. The distances carry their sign into
    // the moduli, and a distance of 0 gives a modulus of 0. Shear areas and torsion are left to
    // the shape routines.
    v[PARAM_WY_U] = over(v[PARAM_IY], u);
    v[PARAM_WY_V] = over(v[PARAM_IY], vv);
    v[PARAM_WZ_T] = over(v[PARAM_IZ], t);
    v[PARAM_WZ_R] = over(v[PARAM_IZ], r);
    v[PARAM_HC] = hc;
    v[PARAM_HALF_E_NEG] = -e / 2.0;
    v[PARAM_HALF_E] = e / 2.0;
    v[PARAM_G] = g;
}

static void circle(const float *p, double *v)
{
    const double D = p[0], d = p[1], R = D / 2.0, ri = d / 2.0;
    v[PARAM_IY] = v[PARAM_IZ] = PI_QUARTER * (R * R * R * R - ri * ri * ri * ri);
    // For a circular section the torsion inertia is the polar one, Iy + Iz.
    v[PARAM_IT] = 2.0 * v[PARAM_IY];
    v[PARAM_A] = PI * (R * R - ri * ri);
    v[PARAM_WT] = over(v[PARAM_IT], R);
    // Three quarters of the area is the solid bar's value, one half that of a thin ring; any inner
    // diameter above 0 selects the ring factor.
    v[PARAM_SHEAR_E] = v[PARAM_SHEAR_F] = (d > 0.0 ? 0.5 : 0.75) * v[PARAM_A];
    finish(v, R, -R, R, -R, R, D, D);
}

static void two_rectangles(const float *p, double *v)
{
    // The a x J rectangle starts at depth 0 and the P x K rectangle follows from J to J + K; zc is
    // measured from the outer edge of the first.
    const double a = p[0], K = p[1], P = p[2], J = p[3];
    const double A = a * J + P * K;
    v[PARAM_A] = A;
    v[PARAM_WT] = Calc_Rect_Torsion_Series(J + K, a, &v[PARAM_IT]);
    const double zc = over(a * J * J / 2.0 + P * K * (J + K / 2.0), A);
    v[PARAM_IY] = a * J * (J * J / 12.0 + (zc - J / 2.0) * (zc - J / 2.0)) +
                  P * K * (K * K / 12.0 + (zc - J - K / 2.0) * (zc - J - K / 2.0));
    v[PARAM_IZ] = (P * P * P * K + a * a * a * J) / 12.0;
    const double C = std::fmax(a, P);
    finish(v, J + K - zc, -zc, C / 2.0, -C / 2.0, zc, C, J + K);
    v[PARAM_SHEAR_E] = 2.0 * A / 3.0;
    // V equals J + K - zc, the distance from the centroid to the outer edge of the P x K part.
    // With a = 100, J = 10, P = 30, K = 40, zc is 18.64 and V is 31.36.
    const double V = over(a * J * (J + 2.0 * K) + K * K * P, 2.0 * A);
    // This is Iy P / S with the static moment S = P V^2 / 2, in which P cancels. It describes the
    // stress at the centroid when that lies within the P x K part.
    v[PARAM_SHEAR_F] = over(2.0 * v[PARAM_IY], V * V);
}

static void three_rectangles(const float *p, double *v)
{
    const double a = p[0], X = p[1], S = p[2], J = p[3], U = p[4], W = p[5];
    const double A = W * U + J * S + X * a;
    v[PARAM_A] = A;
    // Depth is counted from the outer edge of the W x U rectangle, followed by J x S and then X x
    // a.
    const double zc = over(X * a * (U + S + a / 2.0) + J * S * (U + S / 2.0) + W * U * U / 2.0, A);
    const double d1 = zc - U - S / 2.0, d2 = zc - U - S - a / 2.0, d3 = zc - U / 2.0;
    v[PARAM_IY] = J * S * (S * S / 12.0 + d1 * d1) + X * a * (a * a / 12.0 + d2 * d2) + W * U * (U * U / 12.0 + d3 * d3);
    v[PARAM_IZ] = (S * J * J * J + a * X * X * X + U * W * W * W) / 12.0;
    v[PARAM_WT] = Calc_Rect_Torsion_Series(J, U + S + a, &v[PARAM_IT]);
    const double C = std::fmax(J, std::fmax(X, W)), g = U + S + a;
    finish(v, zc, zc - g, C / 2.0, -C / 2.0, zc, C, g);
    v[PARAM_SHEAR_E] = 2.0 * A / 3.0;
    // V equals zc - U, the part of the J strip between the W x U rectangle and the centroid. With
    // W = X = 100, U = a = 10, J = 10 and S = 80, zc is 50 and V is 40.
    const double V = over(X * a * (a + 2.0 * S) + S * J * S - W * U * U, 2.0 * A);
    // Iy J / S at the centroid, with the static moment made up of W U (V + U / 2) and J V^2 / 2.
    // The numbers above give 2 * 4493333 / (9000 + 1600), about 848, close to the 800 of the J x S
    // strip.
    v[PARAM_SHEAR_F] = over(2.0 * v[PARAM_IY], over((2.0 * V + U) * S * (W * U), J * S) + V * V);
}

static void given(const float *p, double *v)
{
    // Lengths are scaled by 100, so areas take 1e4 and inertias 1e8, as from metres to
    // centimetres. The routine reads up to p[12], so p needs 13 entries for this shape.
    const double Iy = p[1] * 1e8, Iz = p[2] * 1e8, e = p[4] * 100.0, g = p[5] * 100.0;
    v[PARAM_A] = p[0] * 1e4;
    v[PARAM_IY] = Iy;
    v[PARAM_IZ] = Iz;
    v[PARAM_IT] = p[3] * 1e8;
    // A given modulus is turned into the fibre distance that makes finish reproduce it. With p[1]
    // = 0.0001 and p[9] = 0.001, Iy is 10000, u is 10 and the modulus comes out as 1000. A modulus
    // of 0 counts as not given and half the extent is used.
    const double u = p[9] != 0.0f ? std::fabs(Iy * 1e-6 / p[9]) : g / 2.0;
    const double vv = p[10] != 0.0f ? -std::fabs(Iy * 1e-6 / p[10]) : -g / 2.0;
    const double t = p[11] != 0.0f ? std::fabs(Iz * 1e-6 / p[11]) : e / 2.0;
    const double r = p[12] != 0.0f ? -std::fabs(Iz * 1e-6 / p[12]) : -e / 2.0;
    finish(v, u, vv, t, r, g / 2.0, e, g);
    v[PARAM_SHEAR_E] = v[PARAM_SHEAR_F] = 2.0 * v[PARAM_A] / 3.0;
    v[PARAM_WT] = 0.0;
}

int Calc_Parametric_Section_Values(int shape, const float *p, double *out, int count)
{
    if (!out || count <= 0)
        return 0;
    // Without parameters all count slots are cleared, even those beyond the 17 values.
    if (!p) {
        for (int i = 0; i < count; ++i)
            out[i] = 0.0;
        return 0;
    }
    // Starts at zero, so a slot that a shape does not set comes out as 0.
    double v[PARAM_VALUE_COUNT] = {};
    switch (shape) {
    case PARAM_SHAPE_RECTANGLE: rectangle(p, v); break;
    case PARAM_SHAPE_CIRCLE: circle(p, v); break;
    case PARAM_SHAPE_TWO_RECTANGLES: two_rectangles(p, v); break;
    case PARAM_SHAPE_THREE_RECTANGLES: three_rectangles(p, v); break;
    case PARAM_SHAPE_GIVEN: given(p, v); break;
    default:
        // An unknown shape writes straight to out and not through v, so each slot needs its own
        // test against count.
        out[0] = p[0] * 1e4;
        if (count > 1) out[1] = 0.0;
        if (count > 2) out[2] = p[3] * 1e6;
        if (count > 3) out[3] = p[2] * 1e6;
        for (int i = 4; i < count && i < PARAM_VALUE_COUNT; ++i)
            out[i] = 0.0;
        return 0;
    }
    // A count above the 17 values writes the 17 values: never past them.
    const int n = count < PARAM_VALUE_COUNT ? count : PARAM_VALUE_COUNT;
    for (int i = 0; i < n; ++i)
        out[i] = v[i];
    return 0;
}

// A rectangle of the split shapes: centre (y, z) and its size.
struct Rect {
    // w is the size along y, h the size along z.
    double y, z, w, h;
};

static void principal(double Iy, double Iz, double Iyz, double *alpha, double *i1, double *i2)
{
    // A product of inertia this small relative to the others counts as none: the axes are kept and
    // i1 stays the value about y, even when it is the smaller one.
    if (std::fabs(Iyz) <= 1e-6 * (std::fabs(Iy) + std::fabs(Iz))) {
        *alpha = 0.0, *i1 = Iy, *i2 = Iz;
        return;
    }
    // Half the atan2 result gives the direction of the larger inertia.
    double a = 0.5 * std::atan2(-2.0 * Iyz, Iy - Iz);
    const double m = (Iy + Iz) / 2.0, r = std::sqrt(4.0 * Iyz * Iyz + (Iy - Iz) * (Iy - Iz)) / 2.0;
    double big = m + r, small = m - r;
    if (a >= HALF_PI) {
        *i1 = small, *i2 = big, a -= PI;
    } else if (a <= -HALF_PI) {
        *i1 = small, *i2 = big, a += PI;
    } else {
        *i1 = big, *i2 = small;
    }
    // Folds the angle into -45 to 45 degrees and swaps the inertias with it, so that i1 belongs to
    // the axis nearer y. Iy = 100, Iz = 300, Iyz = -50 give 76.7 degrees with 311.8 and 88.2
    // first, then -13.3 degrees with i1 = 88.2 and i2 = 311.8.
    if (a < -PI / 4.0 || a > PI / 4.0) {
        const double t = *i1;
        *i1 = *i2, *i2 = t;
        a += a > PI / 4.0 ? -HALF_PI : HALF_PI;
    }
    *alpha = a;
}

// Section values of the kinds split into rectangles (I, T, channel, angle, Z).
static void split_values(int kind, const float *p, double *out)
{
    const double h = p[0], b = p[1], tw = p[2], tf = p[3];
    Rect r[3];
    int n = 0;
    // Bounding box from (-b/2, -h/2) to (b/2, h/2); z downwards.
    switch (kind) {
    case 1:
        r[n++] = {0.0, -h / 2 + tf / 2, b, tf};
        r[n++] = {0.0, h / 2 - tf / 2, b, tf};
        // The web is only the clear height between the flanges, so no area is counted twice.
        r[n++] = {0.0, 0.0, tw, h - 2 * tf};
        break;
    case 2:
        r[n++] = {0.0, -h / 2 + tf / 2, b, tf};
        r[n++] = {0.0, tf / 2, tw, h - tf};
        break;
    case 3:
        r[n++] = {0.0, -h / 2 + tf / 2, b, tf};
        r[n++] = {0.0, h / 2 - tf / 2, b, tf};
        r[n++] = {b / 2 - tw / 2, 0.0, tw, h - 2 * tf};
        break;
    case 5: // a vertical leg tw x h at y = b/2 and a horizontal leg at z = h/2
        r[n++] = {b / 2 - tw / 2, 0.0, tw, h};
        // The horizontal leg stops at the vertical one, which leaves the corner to the vertical
        // leg alone.
        r[n++] = {-tw / 2, h / 2 - tf / 2, b - tw, tf};
        break;
    case 6: {
        // Each flange reaches from its outer edge across the full web thickness. With b = 100 and
        // tw = 10 it is 55 wide, the upper one running from y = -5 to 50.
        const double fw = (b + tw) / 2;
        r[n++] = {b / 2 - fw / 2, -h / 2 + tf / 2, fw, tf};
        r[n++] = {-b / 2 + fw / 2, h / 2 - tf / 2, fw, tf};
        r[n++] = {0.0, 0.0, tw, h - 2 * tf};
        break;
    }
    default: return;
    }
    double A = 0, Sy = 0, Sz = 0;
    for (int i = 0; i < n; ++i) {
        const double a = r[i].w * r[i].h;
        A += a, Sy += a * r[i].y, Sz += a * r[i].z;
    }
    const double ys = over(Sy, A), zs = over(Sz, A);
    double Iy = 0, Iz = 0, Iyz = 0;
    for (int i = 0; i < n; ++i) {
        const double a = r[i].w * r[i].h, dy = r[i].y - ys, dz = r[i].z - zs;
        // Own inertia plus area times squared distance from the common centroid; the product sum
        // below has no own term because the rectangles lie parallel to the axes.
        Iy += r[i].w * r[i].h * r[i].h * r[i].h / 12.0 + a * dz * dz;
        Iz += r[i].w * r[i].w * r[i].w * r[i].h / 12.0 + a * dy * dy;
        Iyz += a * dy * dz;
    }
    out[CF_WIDTH] = b, out[CF_HEIGHT] = h, out[CF_A] = A;
    double alpha = 0.0, i1 = Iy, i2 = Iz;
    // The other kinds are symmetric about an axis, so their product of inertia vanishes and alpha
    // stays 0.
    if (kind == 5 || kind == 6)
        principal(Iy, Iz, Iyz, &alpha, &i1, &i2);
    double eta_max, eta_min, xi_max, xi_min;
    if (kind == 5 || kind == 6) {
        // The farthest fibre of a polygon is at a corner in any direction, so testing the outline
        // corners is enough once the axes are turned.
        const double angle[6][2] = {{b / 2, -h / 2},           {b / 2, h / 2},           {-b / 2, h / 2},
                                    {-b / 2, h / 2 - tf},      {b / 2 - tw, h / 2 - tf}, {b / 2 - tw, -h / 2}};
        const double zee[8][2] = {{b / 2, -h / 2},       {b / 2, tf - h / 2},       {tw / 2, tf - h / 2},
                                  {tw / 2, h / 2},       {-b / 2, h / 2},           {-b / 2, h / 2 - tf},
                                  {-tw / 2, h / 2 - tf}, {-tw / 2, -h / 2}};
        const double(*c)[2] = kind == 5 ? angle : zee;
        const int m = kind == 5 ? 6 : 8;
        const double co = std::cos(alpha), si = std::sin(alpha);
        for (int i = 0; i < m; ++i) {
            const double dy = c[i][0] - ys, dz = c[i][1] - zs;
            // Coordinates of the corner in the turned axes, relative to the centroid: eta goes
            // with i1, xi with i2.
            const double eta = co * dz - si * dy, xi = co * dy + si * dz;
            if (i == 0) {
                eta_max = eta_min = eta, xi_max = xi_min = xi;
            } else {
                eta_max = std::fmax(eta_max, eta), eta_min = std::fmin(eta_min, eta);
                xi_max = std::fmax(xi_max, xi), xi_min = std::fmin(xi_min, xi);
            }
        }
    } else {
        // With unturned axes the edges of the bounding box are the extreme fibres.
        eta_max = h / 2 - zs, eta_min = -h / 2 - zs, xi_max = b / 2 - ys, xi_min = -b / 2 - ys;
    }
    out[CF_I1] = i1, out[CF_I2] = i2;
    out[CF_W1_MAX] = over(i1, eta_max), out[CF_W1_MIN] = over(i1, eta_min);
    out[CF_W2_MAX] = over(i2, xi_max), out[CF_W2_MIN] = over(i2, xi_min);
    out[CF_YS] = ys, out[CF_ZS] = zs, out[CF_ALPHA] = alpha;
}

static double split_torsion(int kind, const float *p)
{
    const double h = p[0], b = p[1], tw = p[2], tf = p[3];
    const double tmax = std::fmax(tw, tf), tmin = std::fmin(tw, tf);
    if (kind == 1 || kind == 2) {
        // Each plate contributes length times thickness cubed over 3, and each web-flange junction
        // adds aT D^4, D being the diameter of the circle inscribed there. With tw = tf = 10, D is
        // 12.5.
        const double aT = 0.145 * over(tmin, tmax), D = over(tf * tf + tw * tw / 4.0, tf), D4 = D * D * D * D;
        if (kind == 1)
            return (2 * tf * tf * tf * (b - 0.63 * tf) + tw * tw * tw * (h - 2 * tf)) / 3.0 + 2 * aT * D4;
        return (tw * tw * tw * (h - tf - 0.315 * tw) + tf * tf * tf * (b - 0.63 * tf)) / 3.0 + aT * D4;
    }
    // Corner junctions of channel, angle and Z have a smaller inscribed circle: 11.72 for two
    // thicknesses of 10.
    const double aT = 0.076 * over(tmin, tmax), D = 2.0 * (tf + tw - std::sqrt(2.0 * std::fabs(tf * tw)));
    const double D4 = D * D * D * D;
    if (kind == 3)
        return (2 * tf * tf * tf * (b - 0.315 * tf) + tw * tw * tw * (h - 2 * tf)) / 3.0 + 2 * aT * D4;
    if (kind == 5)
        return (tw * tw * tw * (h - tf - 0.315 * tw) + tf * tf * tf * (b - 0.315 * tf)) / 3.0 + aT * D4;
    return (2 * tf * tf * tf * ((b + tw) / 2 - 0.315 * tf) + tw * tw * tw * (h - 2 * tf)) / 3.0 + 2 * aT * D4;
}

static void hollow_rect(const float *p, int flags, double *out)
{
    const double h = p[0], b = p[1], ts = p[2], tt = p[3];
    if (flags & CLOSED_FORM_VALUES) {
        out[CF_WIDTH] = b, out[CF_HEIGHT] = h;
        out[CF_A] = b * h - (b - 2 * ts) * (h - 2 * tt);
        // Inertias are the outer rectangle minus the inner one, which works because both share a
        // centre.
        const double bi = b - 2 * ts, hi = h - 2 * tt;
        out[CF_I2] = (h * b * b * b - hi * bi * bi * bi) / 12.0;
        out[CF_I1] = (b * h * h * h - bi * hi * hi * hi) / 12.0;
        out[CF_W1_MAX] = over(out[CF_I1], h / 2), out[CF_W1_MIN] = -out[CF_W1_MAX];
        out[CF_W2_MAX] = over(out[CF_I2], b / 2), out[CF_W2_MIN] = -out[CF_W2_MAX];
    }
    if (flags & CLOSED_FORM_TORSION) {
        // Torsion of a closed cell by the area inside the wall mid-lines. For a 100 x 100 box with
        // walls of 10, m is 8100 and the result 7290000.
        const double m = (b - ts) * (h - tt);
        out[CF_IT] = over(2 * ts * tt * m * m, ts * (b - ts) + tt * (h - tt));
    }
}

static void tube(const float *p, int flags, double *out)
{
    // The wall thickness is taken from p[2]; p[1] is not read.
    const double D = p[0], t = p[2], d = D - 2 * t, D4 = D * D * D * D, d4 = d * d * d * d;
    if (flags & CLOSED_FORM_VALUES) {
        out[CF_WIDTH] = out[CF_HEIGHT] = D;
        out[CF_A] = PI * (D * D - d * d) / 4.0;
        out[CF_I1] = out[CF_I2] = PI * (D4 - d4) / 64.0;
        out[CF_W1_MAX] = out[CF_W2_MAX] = over(out[CF_I1], D / 2);
        out[CF_W1_MIN] = out[CF_W2_MIN] = -out[CF_W1_MAX];
    }
    if (flags & CLOSED_FORM_TORSION)
        out[CF_IT] = PI * (D4 - d4) / 32.0;
}

static void unequal_i(const float *p, int flags, double *out)
{
    const double h = p[0], tu = p[1], tl = p[2], tw = p[3], bu = p[4], bl = p[5], hw = h - tu - tl;
    if (flags & CLOSED_FORM_VALUES) {
        const double w = std::fmax(bu, bl);
        out[CF_WIDTH] = w, out[CF_HEIGHT] = h;
        // Depths count from mid-height, downwards positive. With h = 100, tu = 20 and tl = 10 the
        // web centre lies at 5, shifted towards the thinner flange.
        const double a[3] = {bu * tu, tw * hw, bl * tl}, z[3] = {-(h - tu) / 2, (tu - tl) / 2, (h - tl) / 2};
        const double A = a[0] + a[1] + a[2];
        out[CF_A] = A;
        double s = 0, s2 = 0;
        for (int i = 0; i < 3; ++i)
            s += a[i] * z[i], s2 += a[i] * z[i] * z[i];
        const double zs = over(s, A);
        out[CF_I2] = (tu * bu * bu * bu + tl * bl * bl * bl + hw * tw * tw * tw) / 12.0;
        // The moments are summed about mid-height first, then A zs^2 moves the result to the
        // centroid.
        out[CF_I1] = (bu * tu * tu * tu + bl * tl * tl * tl + tw * hw * hw * hw) / 12.0 + s2 - A * zs * zs;
        out[CF_ZS] = zs;
        out[CF_W1_MAX] = over(out[CF_I1], h / 2 - zs), out[CF_W1_MIN] = over(out[CF_I1], -h / 2 - zs);
        out[CF_W2_MAX] = over(out[CF_I2], w / 2), out[CF_W2_MIN] = over(out[CF_I2], -w / 2);
    }
    if (flags & CLOSED_FORM_TORSION) {
        double it = (tu * tu * tu * (bu - 0.63 * tu) + tl * tl * tl * (bl - 0.63 * tl) + hw * tw * tw * tw) / 3.0;
        const double t[2] = {tu, tl};
        for (double ti : t) {
            // Each flange gets its own junction term, since its thickness sets both the factor and
            // the inscribed circle.
            const double al = 0.145 * over(std::fmin(ti, tw), std::fmax(ti, tw)), D = over(ti * ti + tw * tw / 4, ti);
            it += al * D * D * D * D;
        }
        out[CF_IT] = it;
    }
}

int Calc_Shape_Closed_Form_Values(int kind, const float *p, int flags, double *out)
{
    if (!out)
        return 0;
    // The slots are cleared before the kind is checked, so a refused call leaves zeros. out must
    // hold CLOSED_FORM_SLOTS values.
    for (int i = 0; i < CLOSED_FORM_SLOTS; ++i)
        out[i] = 0.0;
    if (!p || kind <= 0 || kind > 13 || (kind >= 8 && kind <= 12))
        return 0;
    const int asked = flags & (CLOSED_FORM_VALUES | CLOSED_FORM_TORSION);
    // These two kinds answer 1 even when neither flag is set, whereas the others return 0 in that
    // case.
    if (kind == 4 || kind == 7) {
        if (kind == 4)
            hollow_rect(p, asked, out);
        else
            tube(p, asked, out);
        out[0] = asked;
        return 1;
    }
    if (!asked)
        return 0;
    if (kind == 13) {
        unequal_i(p, asked, out);
    } else {
        if (asked & CLOSED_FORM_VALUES)
            split_values(kind, p, out);
        if (asked & CLOSED_FORM_TORSION)
            out[CF_IT] = split_torsion(kind, p);
    }
    // Slot 0 tells the caller which of the two groups were computed; flag bits other than these
    // have been masked out.
    out[0] = asked;
    return 1;
}
