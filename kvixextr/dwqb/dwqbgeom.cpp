// Line shapes, line points, strip and polygon integrals, second moments.
#include "kvixextr/dwqb/dwqbgeom.h"

#include "host/consts.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "kvixextr/dwqb/dwqb.h"

// Turns straight lines, arcs and closed outlines into areas and first to third moments, and these
// into principal axes, section moduli and stress factors. A shape built from end points, rise and
// thicknesses feeds the point and piece integrals, where xi and s run from -1 at end a to 1 at end
// b. Outlines instead arrive edge by edge, and their accumulated integrals are reduced to part
// values afterwards. Calc_DWQB_Second_Moments works on the shared model and needs the centroid in
// DWQB_Values beforehand. Throughout, Iy is the integral of z squared, Iz that of y squared, but
// Sy that of y.
void Set_DWQB_Line_Shape(double y_a, double z_a, double y_b, double z_b, double f, double t_a, double t_b,
                         double tolerance, DwqbLineShape *shape)
{
    if (!shape) return;
    std::memset(shape, 0, sizeof *shape);
    shape->tol = 0.001;
    shape->c = 1.0;
    shape->y_a = y_a;
    shape->z_a = z_a;
    shape->y_b = y_b;
    shape->z_b = z_b;
    shape->f = f;
    // The thickness at s is 2 (h_m + h_d s). With t_a = 1 and t_b = 3, h_m = 1 and h_d = 0.5 give
    // 1 at s = -1 and 3 at s = 1.
    shape->h_m = (t_a + t_b) / 4.0;
    shape->h_d = (t_b - t_a) / 4.0;
    double dy = y_b - y_a, dz = z_b - z_a;
    double ym = (y_a + y_b) * 0.5, zm = (z_a + z_b) * 0.5;
    shape->y_c = ym;
    shape->z_c = zm;
    double L = std::sqrt(dy * dy + dz * dz);
    shape->L = L;
    // A zero-length line keeps direction (1, 0) and n_seg 0, so it counts as straight and all its
    // points fall on the midpoint.
    if (L == 0.0) return;
    shape->alpha = std::atan2(dz, dy);
    shape->c = dy / L;
    shape->s = dz / L;
    if (std::fabs(f) <= tolerance * L) {
        shape->L_half = L * 0.5;
        return;
    }
    double q = L * L, p = 4.0 * f * f;
    // w is the cosine of the half opening angle, since the tangent of half that angle is 2 f / L.
    // For L = 2 and f = 1, w = 0, theta = pi/2 and R = 1, a half circle.
    double w = (q - p) / (q + p);
    double rad = 1.0 - w * w;
    double theta = std::atan2(std::sqrt(rad > 0.0 ? rad : 0.0), w);
    // theta and R both take the sign of f, so R times theta stays positive and the point formula
    // serves either side of the chord.
    if (f < 0.0) theta = -theta;
    double R = (q + p) / (8.0 * f);
    shape->theta = theta;
    shape->R = R;
    // The centre lies on the chord's left normal (-dz, dy) / L at the signed distance f - R from
    // the midpoint, so a positive f bulges to the left of the direction a to b.
    shape->y_c = ym - dz * (f - R) / L;
    shape->z_c = zm + dy * (f - R) / L;
    int n = static_cast<int>(std::fabs(theta) / 2.0 / std::sqrt(6.0 * tolerance));
    // An arc gets at least one segment because n_seg >= 1 is also the test for an arc elsewhere.
    // The half circle above with tolerance 0.001 gives n = 10 and 20 segments.
    shape->n_seg = n > 0 ? 2 * n : 1;
    shape->L = std::fabs(2.0 * R * theta);
}

// Finds the centre-line point at xi by turning xi * theta from the middle of an arc, or by moving
// xi half lengths from the midpoint of a straight line. A null shape gives (0, 0), and either
// output may be null.
void Calc_DWQB_Line_Point(const DwqbLineShape *shape, double xi, double *y, double *z)
{
    double py = 0.0, pz = 0.0;
    if (shape) {
        if (shape->n_seg >= 1) {
            double b = xi * shape->theta, sb = std::sin(b), cb = std::cos(b);
            py = shape->y_c + shape->R * (sb * shape->c - cb * shape->s);
            pz = shape->z_c + shape->R * (sb * shape->s + cb * shape->c);
        } else {
            py = shape->y_c + xi * shape->L_half * shape->c;
            pz = shape->z_c + xi * shape->L_half * shape->s;
        }
    }
    if (y) *y = py;
    if (z) *z = pz;
}

// Integrates over the piece from end a to s, with the area concentrated on the centre line.
// Moments are first taken about a handy point P and then shifted to the origin. Syy is the
// integral of y squared, and outputs that are null are skipped.
void Calc_DWQB_Shape_Piece_Integrals(const DwqbLineShape *g, double s, double *A, double *Sy, double *Sz,
                                     double *Syy, double *Szz, double *Syz)
{
    double a = 0, sy = 0, sz = 0, syy = 0, szz = 0, syz = 0;
    if (g) {
        double u = (s + 1.0) * 0.5;
        double t_start = 2.0 * (g->h_m - g->h_d);
        double t_end = 2.0 * (g->h_m + g->h_d * s);
        double tbar = (t_start + t_end) * 0.5;
        double Lp = g->L * u;
        double Ap = tbar * Lp;
        // Along the piece the thickness is tbar (1 + k x) with x from -1 to 1. A zero mean
        // thickness would divide by zero here, so k is then 0.
        double k = tbar != 0.0 ? (t_end - t_start) / (t_start + t_end) : 0.0;
        double Py, Pz, my, mz, Tyy, Tzz, Tyz;
        if (g->n_seg >= 1) {
            // phi is the half angle of the piece alone. The middle of the piece sits psi before
            // the middle of the arc, so (ey, ez) is the tangent there and (by, bz) its normal.
            double phi = u * g->theta;
            double psi = g->theta - phi;
            double ey = g->c * std::cos(psi) - g->s * std::sin(psi);
            double ez = g->s * std::cos(psi) + g->c * std::sin(psi);
            double by = -ez, bz = ey;
            double S1, S2, F1, F2;
            // S1 and S2 are the means of cos(phi x) and cos(2 phi x), F1 and F2 those of x sin(phi
            // x) and x sin(2 phi x). Near zero the closed forms lose digits to cancellation, and
            // at s = -1 they would be 0/0, so their series take over.
            if (std::fabs(phi) >= 1e-6) {
                S1 = std::sin(phi) / phi;
                S2 = std::sin(2.0 * phi) / (2.0 * phi);
                F1 = (S1 - std::cos(phi)) / phi;
                F2 = (S2 - std::cos(2.0 * phi)) / (2.0 * phi);
            } else {
                S1 = 1.0 - phi * phi / 6.0;
                S2 = 1.0 - (2.0 / 3.0) * phi * phi;
                F1 = (1.0 / 3.0) * phi * (1.0 - 0.1 * phi * phi);
                F2 = (2.0 / 3.0) * phi * (1.0 - 0.4 * phi * phi);
            }
            double R = g->R;
            my = Ap * R * (S1 * by + k * F1 * ey);
            mz = Ap * R * (S1 * bz + k * F1 * ez);
            // These are the thickness-weighted means of cosine squared, sine squared and sine
            // times cosine. A varying thickness enters the second moments of an arc only through
            // the mixed term cx.
            double cb = (1.0 + S2) * 0.5, ce = (1.0 - S2) * 0.5, cx = k * F2 * 0.5;
            double f = Ap * R * R;
            Tyy = f * (cb * by * by + ce * ey * ey + cx * 2.0 * by * ey);
            Tzz = f * (cb * bz * bz + ce * ez * ez + cx * 2.0 * bz * ez);
            Tyz = f * (cb * by * bz + ce * ey * ez + cx * (by * ez + ey * bz));
            // For an arc, my, mz and the T values are about the circle centre, so that is the
            // point to shift from.
            Py = g->y_c;
            Pz = g->z_c;
        } else {
            // For a straight line P is the middle of the piece: end a for s = -1, the line's
            // midpoint for s = 1.
            Py = g->y_c + (u - 1.0) * g->L_half * g->c;
            Pz = g->z_c + (u - 1.0) * g->L_half * g->s;
            double m = Ap * Lp * k / 6.0;
            my = m * g->c;
            mz = m * g->s;
            double T = Ap * Lp * Lp / 12.0;
            Tyy = T * g->c * g->c;
            Tzz = T * g->s * g->s;
            Tyz = T * g->c * g->s;
        }
        a = Ap;
        // P is in general not the centroid of the piece, so the shift needs the terms with my and
        // mz too. A line from (0, 0) to (2, 0) with thickness 1 to 3 has Ap = 4, my = 2/3 and Tyy
        // = 4/3, hence Sy = 4.667 and Syy = 6.667.
        sy = Ap * Py + my;
        sz = Ap * Pz + mz;
        syy = Ap * Py * Py + 2.0 * Py * my + Tyy;
        szz = Ap * Pz * Pz + 2.0 * Pz * mz + Tzz;
        syz = Ap * Py * Pz + Py * mz + Pz * my + Tyz;
    }
    if (A) *A = a;
    if (Sy) *Sy = sy;
    if (Sz) *Sz = sz;
    if (Syy) *Syy = syy;
    if (Szz) *Szz = szz;
    if (Syz) *Syz = syz;
}

void Calc_DWQB_Line_Piece_Integrals(const DwqbLine *line, double s, double *A, double *Sy, double *Sz, double *Syy,
                                    double *Szz, double *Syz)
{
    Calc_DWQB_Shape_Piece_Integrals(line ? &line->shape : nullptr, s, A, Sy, Sz, Syy, Szz, Syz);
}

// Gives twelve times the moments about the origin of a rectangle of width t around the line, so
// the caller divides by 12. Both y values come before the z values in the parameters. A
// zero-length line gives zeros.
void Calc_DWQB_Strip_Moments(double y_a, double y_b, double z_a, double z_b, double t, double *Iy12, double *Iz12,
                             double *Iyz12)
{
    double iy = 0.0, iz = 0.0, iyz = 0.0;
    double dy = y_b - y_a, dz = z_b - z_a;
    double L = std::sqrt(dy * dy + dz * dz);
    if (L != 0.0) {
        double ny = (t * 0.5) * (-dz) / L, nz = (t * 0.5) * dy / L;
        // The corners run counterclockwise for a positive t, which makes the sums positive, and
        // the fifth repeats the first to close the outline. From (0, 0) to (2, 0) with t = 1 they
        // give Iy12 = 2 and Iz12 = 32.
        double py[5] = {y_a + ny, y_a - ny, y_b - ny, y_b + ny, 0};
        double pz[5] = {z_a + nz, z_a - nz, z_b - nz, z_b + nz, 0};
        py[4] = py[0];
        pz[4] = pz[0];
        for (int i = 0; i < 4; i++) {
            double y1 = py[i], z1 = pz[i], y2 = py[i + 1], z2 = pz[i + 1];
            double c = y1 * z2 - y2 * z1;
            iy += c * (z1 * z1 + z1 * z2 + z2 * z2);
            iz += c * (y1 * y1 + y1 * y2 + y2 * y2);
            iyz += c * ((y1 + y2) * (z1 + z2) - (y1 * z2 + y2 * z1) / 2.0);
        }
    }
    if (Iy12) *Iy12 = iy;
    if (Iz12) *Iz12 = iz;
    if (Iyz12) *Iyz12 = iyz;
}

// Gives one edge's share of the area integral of y^m z^n by Green's theorem. Only the sum over a
// closed outline has that meaning; counterclockwise outlines count positive and clockwise ones,
// such as holes, negative.
double Calc_DWQB_Edge_Moment(int m, int n, double y1, double z1, double y2, double z2)
{
    static const double binom[4][4] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 3, 1}};
    // The binomial table ends at the third power, so other exponents give 0.
    if (m < 0 || n < 0 || m > 3 || n > 3) return 0.0;
    double ym = (y1 + y2) * 0.5, zm = (z1 + z2) * 0.5;
    double dy = (y2 - y1) * 0.5, dz = (z2 - z1) * 0.5;
    // (ym + dy x)^m (zm + dz x)^n as a polynomial in x, averaged over [-1, 1].
    double py[4] = {0, 0, 0, 0}, pz[4] = {0, 0, 0, 0};
    // Powers 0 to 3 by products (this runs for every outline piece).
    const double pym[4] = {1.0, ym, ym * ym, ym * ym * ym}, pdy[4] = {1.0, dy, dy * dy, dy * dy * dy};
    const double pzm[4] = {1.0, zm, zm * zm, zm * zm * zm}, pdz[4] = {1.0, dz, dz * dz, dz * dz * dz};
    for (int k = 0; k <= m; k++) py[k] = binom[m][k] * pym[m - k] * pdy[k];
    for (int k = 0; k <= n; k++) pz[k] = binom[n][k] * pzm[n - k] * pdz[k];
    double mean = 0.0;
    for (int i = 0; i <= m; i++)
        for (int j = 0; j <= n; j++)
            if (((i + j) & 1) == 0) mean += py[i] * pz[j] / (i + j + 1);
    // Odd powers of x average to zero and even ones to 1 / (i + j + 1). On the unit square the
    // edge (1, 0) to (1, 1) adds 0.5 to the area, and so does (1, 1) to (0, 1); the edges through
    // the origin add nothing.
    return 2.0 * (dz * ym - dy * zm) / (m + n + 2) * mean;
}

// Adds one edge to the integrals and widens the extremes. The sums in v are not reset here, so
// they must be zero before the first edge, and the thickness pair is left untouched.
void Accumulate_DWQB_Region_Integrals(DwqbRegionIntegrals *ri, int *started, double y1, double z1, double y2,
                                      double z2)
{
    if (!ri) return;
    // The ten edge moments of Calc_DWQB_Edge_Moment for (m, n) = (0,0), (1,0),
    // (0,1), (2,0), (1,1), (0,2), (3,0), (2,1), (1,2), (0,3) at once: the
    // means over the edge of the products of (ym + dy x) and (zm + dz x),
    // where x has the means 0 and 1/3 for its first and second power.
    const double ym = (y1 + y2) * 0.5, zm = (z1 + z2) * 0.5;
    const double dy = (y2 - y1) * 0.5, dz = (z2 - z1) * 0.5;
    const double f = 2.0 * (dz * ym - dy * zm);
    const double yy = ym * ym + dy * dy / 3.0, zz = zm * zm + dz * dz / 3.0, yz = ym * zm + dy * dz / 3.0;
    double *v = ri->v;
    // The indexes follow the DWQB_RI order, and the divisors 2 to 5 are the m + n + 2 of Green's
    // theorem.
    v[0] += f / 2.0;
    v[1] += f / 3.0 * ym;
    v[2] += f / 3.0 * zm;
    v[3] += f / 4.0 * yy;
    v[4] += f / 4.0 * yz;
    v[5] += f / 4.0 * zz;
    v[6] += f / 5.0 * (ym * ym * ym + ym * dy * dy);
    v[7] += f / 5.0 * (ym * ym * zm + (2.0 * ym * dy * dz + dy * dy * zm) / 3.0);
    v[8] += f / 5.0 * (ym * zm * zm + (2.0 * zm * dz * dy + dz * dz * ym) / 3.0);
    v[9] += f / 5.0 * (zm * zm * zm + zm * dz * dz);
    double ylo = y1 < y2 ? y1 : y2, yhi = y1 < y2 ? y2 : y1;
    double zlo = z1 < z2 ? z1 : z2, zhi = z1 < z2 ? z2 : z1;
    // The first edge sets the extremes outright, since zeros as starting values would wrongly
    // count the origin as a point of the outline.
    if (!started || !*started) {
        ri->v[DWQB_RI_YMIN] = ylo;
        ri->v[DWQB_RI_YMAX] = yhi;
        ri->v[DWQB_RI_ZMIN] = zlo;
        ri->v[DWQB_RI_ZMAX] = zhi;
        if (started) *started = 1;
        return;
    }
    if (ylo < ri->v[DWQB_RI_YMIN]) ri->v[DWQB_RI_YMIN] = ylo;
    if (yhi > ri->v[DWQB_RI_YMAX]) ri->v[DWQB_RI_YMAX] = yhi;
    if (zlo < ri->v[DWQB_RI_ZMIN]) ri->v[DWQB_RI_ZMIN] = zlo;
    if (zhi > ri->v[DWQB_RI_ZMAX]) ri->v[DWQB_RI_ZMAX] = zhi;
}

int Accumulate_DWQB_Region_Segment(double y1, double z1, double y2, double z2, double, double, void *user)
{
    DwqbRegionAccumulator *acc = static_cast<DwqbRegionAccumulator *>(user);
    if (acc) Accumulate_DWQB_Region_Integrals(acc->integrals, &acc->started, y1, z1, y2, z2);
    return 1;
}

// Adds a segment to the area and first moments of an outline and checks that it starts where the
// last one ended. A null user is ignored, and the result is 1 either way.
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double xi1, double xi2, void *user)
{
    DwqbShearConstants *sc = static_cast<DwqbShearConstants *>(user);
    if (!sc) return 1;
    sc->A += Calc_DWQB_Edge_Moment(0, 0, y1, z1, y2, z2);
    sc->Sy += Calc_DWQB_Edge_Moment(1, 0, y1, z1, y2, z2);
    sc->Sz += Calc_DWQB_Edge_Moment(0, 1, y1, z1, y2, z2);
    if (!sc->started) {
        sc->started = 1;
    } else {
        // A jump of more than 1e-6, measured as the sum of both coordinate differences, is only
        // reported; the segment has already been added.
        double gap = std::fabs(y1 - sc->last_y) + std::fabs(z1 - sc->last_z);
        if (gap > 1e-6)
            std::printf("Apply_Init_Line_Shear_Constants(%d, %.2f): Sprung (%.2e)\n    vor (%.2f: %.2f,%.2f) --> "
                        "(%.2f: %.2f,%.2f)\n",
                        sc->line ? sc->line->id : 0, sc->position, gap, xi1, y1, z1, xi2, y2, z2);
    }
    sc->last_y = y2;
    sc->last_z = z2;
    return 1;
}

// I1 belongs to the axis nearest to y and need not be the larger value. For Iy = 1, Iz = 3, Iyz =
// 1 the raw angle is -3 pi/8; adding pi/2 gives pi/8 with I1 = 0.586 and I2 = 3.414.
void Calc_DWQB_Principal_Axes(double Iy, double Iz, double Iyz, double *alpha, double *I1, double *I2)
{
    double a = 0.0, i1 = Iy, i2 = Iz;
    // A product moment that is negligible against the other two leaves the axes unturned, so
    // rounding noise cannot turn a section with Iy close to Iz.
    if (std::fabs(Iyz) > (std::fabs(Iy) + std::fabs(Iz)) * 1e-6) {
        a = 0.5 * std::atan2(-2.0 * Iyz, Iy - Iz);
        double r = std::sqrt((Iy - Iz) * (Iy - Iz) + 4.0 * Iyz * Iyz);
        double imax = (Iy + Iz + r) * 0.5, imin = (Iy + Iz - r) * 0.5;
        i1 = imax;
        i2 = imin;
        // Turning by a quarter circle exchanges the axes, so the two values must be swapped
        // together with the angle.
        if (a > PI / 4.0) {
            a -= PI / 2.0;
            i1 = imin;
            i2 = imax;
        } else if (a < -PI / 4.0) {
            a += PI / 2.0;
            i1 = imin;
            i2 = imax;
        }
    }
    if (alpha) *alpha = a;
    if (I1) *I1 = i1;
    if (I2) *I2 = i2;
}

// Second moments of the centre lines about the origin (Iy0, ...) and about
// the centroid, as sums of the lines (face: the strips' exact moments).
struct LineMoments {
    // These are raw sums: iy and iz values still need a division by 3, iyz values by 6.
    double iy0, iz0, iyz0, iy, iz, iyz;
    // Twelvefold values from Calc_DWQB_Strip_Moments, zero unless strips were asked for.
    double fiy0, fiz0, fiyz0, fiy, fiz, fiyz;
};

// Takes each line as the straight segment between its nodes with the constant thickness t_m, and
// skips lines that lack a node.
static LineMoments sum_line_moments(double ys, double zs, int strips)
{
    LineMoments m = {};
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        if (!l->node_a || !l->node_b) continue;
        double ya = l->node_a->y, za = l->node_a->z, yb = l->node_b->y, zb = l->node_b->z;
        double len = std::sqrt((yb - ya) * (yb - ya) + (zb - za) * (zb - za));
        double a = l->t_m * len;
        m.iy0 += a * (za * za + za * zb + zb * zb);
        m.iz0 += a * (ya * ya + ya * yb + yb * yb);
        m.iyz0 += a * (za * yb + zb * ya + 2.0 * (ya * za + yb * zb));
        double ra = ya - ys, sa = za - zs, rb = yb - ys, sb = zb - zs;
        m.iy += a * (sa * sa + sa * sb + sb * sb);
        m.iz += a * (ra * ra + ra * rb + rb * rb);
        m.iyz += a * (sa * rb + sb * ra + 2.0 * (ra * sa + rb * sb));
        if (strips) {
            double p, q, r;
            Calc_DWQB_Strip_Moments(ya, yb, za, zb, l->t_m, &p, &q, &r);
            m.fiy0 += p;
            m.fiz0 += q;
            m.fiyz0 += r;
            Calc_DWQB_Strip_Moments(ra, rb, sa, sb, l->t_m, &p, &q, &r);
            m.fiy += p;
            m.fiz += q;
            m.fiyz += r;
        }
    }
    return m;
}

// The moments about the axes from given principal values, angle and centroid.
static void set_given_moments(double *sv, double ys, double zs)
{
    double A = sv[SV_A], alpha = sv[SV_ALPHA], I1 = sv[SV_I1], I2 = sv[SV_I2];
    if (alpha == 0.0 && ys == 0.0 && zs == 0.0) {
        sv[SV_IY] = sv[SV_IY0] = I1;
        sv[SV_IZ] = sv[SV_IZ0] = I2;
        sv[SV_IYZ] = sv[SV_IYZ0] = 0.0;
    } else {
        double sa = std::sin(alpha), ca = std::cos(alpha);
        sv[SV_IY] = I2 * sa * sa + I1 * ca * ca;
        sv[SV_IZ] = I1 * sa * sa + I2 * ca * ca;
        sv[SV_IYZ] = ca * sa * (I2 - I1);
        sv[SV_IY0] = sv[SV_IY] + A * zs * zs;
        sv[SV_IZ0] = sv[SV_IZ] + A * ys * ys;
        sv[SV_IYZ0] = sv[SV_IYZ] + A * ys * zs;
    }
}

// The extremes of the principal coordinates u, v (also stored in each node's
// work values) over the nodes, and over the strips' corners with face fibres.
struct PrincipalExtent {
    double umin, umax, vmin, vmax;
};

// Turns each point about the centroid, with u along the axis at alpha and v across it. Without any
// points the extremes stay 0.
static PrincipalExtent principal_extent(double ys, double zs, double ca, double sa, int face)
{
    PrincipalExtent e = {0, 0, 0, 0};
    int first = 1;
    for (DwqbNode *n = DWQB_Model.node_head; n; n = n->next) {
        double u = ca * (n->y - ys) + sa * (n->z - zs);
        double v = ca * (n->z - zs) - sa * (n->y - ys);
        n->work[0] = u;
        n->work[1] = v;
        if (first) {
            e.umin = e.umax = u;
            e.vmin = e.vmax = v;
            first = 0;
        } else {
            if (u < e.umin) e.umin = u;
            if (u > e.umax) e.umax = u;
            if (v < e.vmin) e.vmin = v;
            if (v > e.vmax) e.vmax = v;
        }
    }
    if (!face)
        return e;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        if (!l->node_a || !l->node_b) continue;
        double ya = l->node_a->y, za = l->node_a->z, yb = l->node_b->y, zb = l->node_b->z;
        double dy = yb - ya, dz = zb - za, len = std::sqrt(dy * dy + dz * dz);
        // A line without length has no normal, so it has no corners to add.
        if (len == 0.0) continue;
        double ny = 0.5 * l->t_m * (-dz) / len, nz = 0.5 * l->t_m * dy / len;
        const double cy[4] = {ya + ny, ya - ny, yb + ny, yb - ny};
        const double cz[4] = {za + nz, za - nz, zb + nz, zb - nz};
        for (int i = 0; i < 4; i++) {
            double u = ca * (cy[i] - ys) + sa * (cz[i] - zs);
            double v = ca * (cz[i] - zs) - sa * (cy[i] - ys);
            if (first) {
                e.umin = e.umax = u;
                e.vmin = e.vmax = v;
                first = 0;
            }
            if (u < e.umin) e.umin = u;
            if (u > e.umax) e.umax = u;
            if (v < e.vmin) e.vmin = v;
            if (v > e.vmax) e.vmax = v;
        }
    }
    return e;
}

// The values r_1 and r_2 of the principal axes from the cubic moments of the
// lines (0 for a principal moment of 0.001 or less).
static void set_principal_radii(double *sv, double ys, double zs, double ca, double sa, double I1, double I2)
{
    double r1 = 0.0, r2 = 0.0;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        if (!l->node_a || !l->node_b) continue;
        double ya = l->node_a->y, za = l->node_a->z, yb = l->node_b->y, zb = l->node_b->z;
        double a = l->t_m * std::sqrt((yb - ya) * (yb - ya) + (zb - za) * (zb - za));
        double uA = ca * (ya - ys) + sa * (za - zs), vA = ca * (za - zs) - sa * (ya - ys);
        double uB = ca * (yb - ys) + sa * (zb - zs), vB = ca * (zb - zs) - sa * (yb - ys);
        r1 += a * (2.0 * (vB * uB * uB + vA * uA * uA) + ((uA + uB) * (uA + uB) + 3.0 * (vA * vA + vB * vB)) * (vA + vB));
        r2 += a * (2.0 * (uB * vB * vB + uA * vA * vA) + ((vA + vB) * (vA + vB) + 3.0 * (uA * uA + uB * uB)) * (uA + uB));
    }
    sv[SV_R1] = std::fabs(I1) > 0.001 ? r1 / (12.0 * I1) : 0.0;
    sv[SV_R2] = std::fabs(I2) > 0.001 ? r2 / (12.0 * I2) : 0.0;
}

// Fills the second moments, principal values, section moduli and radii in DWQB_Values. Settings
// bit 0x1 selects strips with real thickness; bit 0x2 takes alpha, I1 and I2 as input from the
// same array and overrides the strips.
void Calc_DWQB_Second_Moments(void)
{
    double *sv = DWQB_Values.v;
    const int settings = DWQB_Header.settings;
    const int face = (settings & 0x1) || DWQB_Force_Face_Fibres;
    const int given = (settings & 0x2) != 0;
    const double ys = sv[SV_YS], zs = sv[SV_ZS];
    const LineMoments m = sum_line_moments(ys, zs, face && !given);
    double Iy = m.iy / 3.0, Iz = m.iz / 3.0, Iyz = m.iyz / 6.0;
    sv[SV_IY0] = m.iy0 / 3.0;
    sv[SV_IZ0] = m.iz0 / 3.0;
    sv[SV_IYZ0] = m.iyz0 / 6.0;
    if (face && !given) {
        sv[SV_IY0] = m.fiy0 / 12.0;
        sv[SV_IZ0] = m.fiz0 / 12.0;
        sv[SV_IYZ0] = m.fiyz0 / 12.0;
        Iy = m.fiy / 12.0;
        Iz = m.fiz / 12.0;
        Iyz = m.fiyz / 12.0;
    }
    sv[SV_IY] = Iy;
    sv[SV_IZ] = Iz;
    sv[SV_IYZ] = Iyz;
    // Stored from the centre lines in every mode, even when the strips or given values supply the
    // section's own Iyz.
    Set_DWQB_Thin_Central_Iyz(m.iyz / 6.0);

    double alpha, I1, I2;
    if (!given) {
        Calc_DWQB_Principal_Axes(Iy, Iz, Iyz, &alpha, &I1, &I2);
    } else {
        alpha = sv[SV_ALPHA];
        I1 = sv[SV_I1];
        I2 = sv[SV_I2];
        // Replaces the line sums written above, so it has to come after them.
        set_given_moments(sv, ys, zs);
    }
    sv[SV_ALPHA] = alpha;
    sv[SV_IP] = I1 + I2;
    sv[SV_I1] = I1;
    sv[SV_I2] = I2;

    const double ca = std::cos(alpha), sa = std::sin(alpha);
    // Needed with given values too, because it leaves u and v in the nodes' work values; the
    // extremes are then not used and the section moduli stay as they were.
    const PrincipalExtent e = principal_extent(ys, zs, ca, sa, face);
    if (!given) {
        // The moduli carry the sign of their extreme: I1 = 100 with vmin = -5 gives -20. An
        // extreme close to the axis gives 0 instead of a huge value.
        sv[SV_W1MAX] = std::fabs(e.vmax) > 0.001 ? I1 / e.vmax : 0.0;
        sv[SV_W1MIN] = std::fabs(e.vmin) > 0.001 ? I1 / e.vmin : 0.0;
        sv[SV_W2MAX] = std::fabs(e.umax) > 0.001 ? I2 / e.umax : 0.0;
        sv[SV_W2MIN] = std::fabs(e.umin) > 0.001 ? I2 / e.umin : 0.0;
    }
    // The error is recorded, but the calculation goes on.
    if (std::fabs(I1) < 0.0001 || std::fabs(I2) < 0.0001) Set_DWQB_Error(DWQB_ERR_PRINCIPAL);
    set_principal_radii(sv, ys, zs, ca, sa, I1, I2);
}

static double thin_central_iyz = 0.0;

void Set_DWQB_Thin_Central_Iyz(double v)
{
    thin_central_iyz = v;
}

double Get_DWQB_Thin_Central_Iyz(void)
{
    return thin_central_iyz;
}

// Keeps the symmetric matrix of Ia, Ib and Iab invertible. Returns 1 if it was left alone and 0 if
// it was changed. r may be null, the other three pointers may not.
int Regularize_DWQB_Moment_Matrix(double *Ia, double *Ib, double *Iab, double *r)
{
    double a = *Ia, b = *Ib, ab = *Iab;
    double d = a - b;
    double rr = std::sqrt(d * d + 4.0 * ab * ab);
    double l1 = (a + b + rr) * 0.5, l2 = (a + b - rr) * 0.5;
    // Both eigenvalues are within a factor of a million of each other. A zero matrix also passes,
    // and *r is then 0; a negative product is handed out as it is, not inverted.
    if (std::fabs(l1) >= 1e-6 * std::fabs(l2) && std::fabs(l2) >= 1e-6 * std::fabs(l1)) {
        double p = l1 * l2;
        if (r) *r = p > 0.0 ? 1.0 / p : p;
        return 1;
    }
    // The smaller eigenvalue is raised to a millionth of the larger and keeps its sign. Ia = 4
    // with Ib = Iab = 0 becomes Ib = 4e-6, with *r = 62500.
    if (std::fabs(l2) < std::fabs(l1))
        l2 = std::copysign(1e-6 * std::fabs(l1), l2);
    else
        l1 = std::copysign(1e-6 * std::fabs(l2), l1);
    double p = l1 * l2;
    if (r) *r = p > 0.0 ? 1.0 / p : p;
    // The matrix is rebuilt from the changed eigenvalues in its old principal directions, so only
    // the weak direction gets stiffer.
    double phi = std::atan2(-2.0 * ab, d);
    double C = std::cos(phi / 2.0), S = std::sin(phi / 2.0);
    *Ia = S * S * l2 + C * C * l1;
    *Ib = S * S * l1 + C * C * l2;
    *Iab = C * S * (l2 - l1);
    return 0;
}

// Reads six origin integrals in the order area, y, z, yy, yz, zz, which is why Iy0 comes from
// block[5] and Iz0 from block[3]. The result is 0 in every case.
int Calc_DWQB_Block_Section_Values(const double *block, DwqbBlockSectionValues *out)
{
    if (!out) return 0;
    std::memset(out, 0, sizeof *out);
    if (!block) return 0;
    double *v = out->v;
    double A = block[0];
    v[DWQB_BV_A] = A;
    v[DWQB_BV_SY] = block[1];
    v[DWQB_BV_SZ] = block[2];
    v[DWQB_BV_IY0] = block[5];
    v[DWQB_BV_IZ0] = block[3];
    v[DWQB_BV_IYZ0] = block[4];
    double Iy = block[5], Iz = block[3], Iyz = block[4];
    // Without a positive area the centroid stays at the origin and the moments are used unshifted.
    if (A > 0.0) {
        double yc = block[1] / A, zc = block[2] / A;
        v[DWQB_BV_YC] = yc;
        v[DWQB_BV_ZC] = zc;
        Iy -= A * zc * zc;
        Iz -= A * yc * yc;
        Iyz -= A * yc * zc;
    }
    v[DWQB_BV_IY] = Iy;
    v[DWQB_BV_IZ] = Iz;
    v[DWQB_BV_IYZ] = Iyz;
    Calc_DWQB_Principal_Axes(Iy, Iz, Iyz, &v[DWQB_BV_ALPHA], &v[DWQB_BV_I1], &v[DWQB_BV_I2]);
    return 0;
}

// Reduces accumulated outline integrals to values about the centroid and the principal axes. The
// output is cleared first, so what is skipped below reads as 0, and the result is always 0.
int Calc_DWQB_Region_Section_Values(const DwqbRegionIntegrals *ri, DwqbPartValues *out)
{
    if (!out) return 0;
    std::memset(out, 0, sizeof *out);
    if (!ri) return 0;
    const double *r = ri->v;
    double *v = out->v;
    double A = r[DWQB_RI_A];
    v[DWQB_PV_A] = A;
    v[DWQB_PV_SY] = r[DWQB_RI_Y];
    v[DWQB_PV_SZ] = r[DWQB_RI_Z];
    v[DWQB_PV_IY0] = r[DWQB_RI_ZZ];
    v[DWQB_PV_IZ0] = r[DWQB_RI_YY];
    v[DWQB_PV_IYZ0] = r[DWQB_RI_YZ];
    double Iy = r[DWQB_RI_ZZ], Iz = r[DWQB_RI_YY], Iyz = r[DWQB_RI_YZ];
    double yc = 0.0, zc = 0.0, Qy = 0.0, Qz = 0.0;
    // The unit square with a corner at the origin has A = 1, Z = 0.5 and ZZ = 1/3, so Iy becomes
    // 1/3 - 1/4 = 1/12.
    if (A > 0.0) {
        yc = r[DWQB_RI_Y] / A;
        zc = r[DWQB_RI_Z] / A;
        Iy -= A * zc * zc;
        Iz -= A * yc * yc;
        Iyz -= A * yc * zc;
        // Third moments about the centroid from the origin integrals.
        double Y3 = r[DWQB_RI_YYY] - 3 * yc * r[DWQB_RI_YY] + 3 * yc * yc * r[DWQB_RI_Y] - yc * yc * yc * A;
        double Z3 = r[DWQB_RI_ZZZ] - 3 * zc * r[DWQB_RI_ZZ] + 3 * zc * zc * r[DWQB_RI_Z] - zc * zc * zc * A;
        double YZ2 = r[DWQB_RI_YZZ] - 2 * zc * r[DWQB_RI_YZ] + zc * zc * r[DWQB_RI_Y] - yc * r[DWQB_RI_ZZ] +
                     2 * yc * zc * r[DWQB_RI_Z] - yc * zc * zc * A;
        double Y2Z = r[DWQB_RI_YYZ] - 2 * yc * r[DWQB_RI_YZ] + yc * yc * r[DWQB_RI_Z] - zc * r[DWQB_RI_YY] +
                     2 * yc * zc * r[DWQB_RI_Y] - zc * yc * yc * A;
        // Qy and Qz are the integrals of y r^2 and z r^2 about the centroid. As r does not change
        // under rotation, the pair turns like a plain vector below.
        Qy = Y3 + YZ2;
        Qz = Z3 + Y2Z;
    }
    v[DWQB_PV_YC] = yc;
    v[DWQB_PV_ZC] = zc;
    v[DWQB_PV_IY] = Iy;
    v[DWQB_PV_IZ] = Iz;
    v[DWQB_PV_IYZ] = Iyz;
    double alpha, I1, I2, Qu = Qy, Qv = Qz;
    Calc_DWQB_Principal_Axes(Iy, Iz, Iyz, &alpha, &I1, &I2);
    if (alpha != 0.0) {
        Qu = Qy * std::cos(alpha) + Qz * std::sin(alpha);
        Qv = -Qy * std::sin(alpha) + Qz * std::cos(alpha);
    }
    v[DWQB_PV_ALPHA] = alpha;
    v[DWQB_PV_I1] = I1;
    v[DWQB_PV_I2] = I2;
    // Qu weights by u, so it goes with I2, the integral of u squared; Qv goes with I1 in the same
    // way.
    v[DWQB_PV_QU] = I2 > 0.0 ? Qu / I2 : 0.0;
    v[DWQB_PV_QV] = I1 > 0.0 ? Qv / I1 : 0.0;
    double dymin = r[DWQB_RI_YMIN] - yc, dymax = r[DWQB_RI_YMAX] - yc;
    double dzmin = r[DWQB_RI_ZMIN] - zc, dzmax = r[DWQB_RI_ZMAX] - zc;
    v[DWQB_PV_DYMIN] = dymin;
    v[DWQB_PV_DYMAX] = dymax;
    v[DWQB_PV_DZMIN] = dzmin;
    v[DWQB_PV_DZMAX] = dzmax;
    v[DWQB_PV_TMIN] = r[DWQB_RI_TMIN];
    v[DWQB_PV_TMAX] = r[DWQB_RI_TMAX];
    // These moduli refer to axes parallel to y and z, not to the principal ones, and take the sign
    // of the distance. An extreme level with the centroid leaves the 0 from the clearing.
    if (dzmin != 0.0) v[DWQB_PV_WY_ZMIN] = Iy / dzmin;
    if (dzmax != 0.0) v[DWQB_PV_WY_ZMAX] = Iy / dzmax;
    if (dymin != 0.0) v[DWQB_PV_WZ_YMIN] = Iz / dymin;
    if (dymax != 0.0) v[DWQB_PV_WZ_YMAX] = Iz / dymax;
    return 0;
}

// Only the pointer is kept, so the values must outlive their use here, and later changes to them
// are seen.
static const DwqbPartValues *current_part_values = nullptr;

void Set_DWQB_Current_Part_Values(const DwqbPartValues *values)
{
    current_part_values = values;
}

const DwqbPartValues *Get_DWQB_Current_Part_Values(void)
{
    return current_part_values;
}

// Fills three factors for the point (y, z) from the current part values: 1/A, zh/I1 and -yh/I2.
// Without current values they are 0 and the result is still 1; only a null out gives 0.
int Calc_DWQB_Part_Stress_Coefficients(double *out, double y, double z)
{
    if (!out) return 0;
    out[0] = out[1] = out[2] = 0.0;
    const DwqbPartValues *pv = current_part_values;
    if (!pv) return 1;
    const double *v = pv->v;
    double dy = y - v[DWQB_PV_YC], dz = z - v[DWQB_PV_ZC];
    double a = v[DWQB_PV_ALPHA];
    // The point is turned into the part's principal axes about its centroid. With alpha = 0, the
    // centroid at the origin, A = 2, I1 = 4 and I2 = 8, the point (2, 1) gives 0.5, 0.25 and
    // -0.25.
    double yh = dy * std::cos(a) + dz * std::sin(a);
    double zh = dz * std::cos(a) - dy * std::sin(a);
    out[0] = v[DWQB_PV_A] != 0.0 ? 1.0 / v[DWQB_PV_A] : 0.0;
    out[1] = v[DWQB_PV_I1] != 0.0 ? zh / v[DWQB_PV_I1] : 0.0;
    out[2] = v[DWQB_PV_I2] != 0.0 ? -yh / v[DWQB_PV_I2] : 0.0;
    return 1;
}
