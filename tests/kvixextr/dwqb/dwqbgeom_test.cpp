// Line shapes, strip and polygon integrals, second moments and principal axes.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqbfix.h"
#include "kvixextr/dwqb/dwqb.h"
#include "host/consts.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dwqbgeom_test { namespace {

namespace {

TEST(DwqbGeom, StraightOrArcByRise)
{
    DwqbLineShape g;
    Set_DWQB_Line_Shape(0, 0, 10, 0, 0.01, 1, 1, 0.001, &g);  // |f| = 0.001 L
    EXPECT_EQ(g.n_seg, 0);
    EXPECT_DOUBLE_EQ(g.L_half, 5.0);
    Set_DWQB_Line_Shape(0, 0, 10, 0, 0.0101, 1, 1, 0.001, &g);
    EXPECT_EQ(g.n_seg, 1);  // a very flat arc
    EXPECT_DOUBLE_EQ(g.L_half, 0.0);
    Set_DWQB_Line_Shape(3, 3, 3, 3, 1.0, 1, 1, 0.001, &g);  // zero chord keeps the defaults
    EXPECT_DOUBLE_EQ(g.c, 1.0);
    EXPECT_DOUBLE_EQ(g.L, 0.0);
}

TEST(DwqbGeom, QuarterArcInTenSegments)
{
    // Quarter circle of radius 5 about the origin from (5, 0) to (0, 5); a
    // positive rise bends to the left of the chord (towards the origin here),
    // so this arc has a negative rise.
    const double R = 5, chord = R * std::sqrt(2.0), f = -(R - R * std::cos(PI / 4));
    DwqbLineShape g;
    Set_DWQB_Line_Shape(R, 0, 0, R, f, 1, 1, 0.001, &g);
    EXPECT_EQ(g.n_seg, 10);
    EXPECT_NEAR(g.theta, -PI / 4, 1e-12);
    EXPECT_NEAR(g.R, -R, 1e-12);
    EXPECT_NEAR(g.y_c, 0, 1e-12);
    EXPECT_NEAR(g.z_c, 0, 1e-12);
    EXPECT_NEAR(g.L, R * PI / 2, 1e-12);
    EXPECT_NEAR(chord, std::hypot(g.y_b - g.y_a, g.z_b - g.z_a), 1e-12);
    double y, z;
    for (double xi : {-1.0, -0.3, 0.0, 0.7, 1.0}) {
        Calc_DWQB_Line_Point(&g, xi, &y, &z);
        EXPECT_NEAR(std::hypot(y, z), R, 1e-12) << xi;
    }
    Calc_DWQB_Line_Point(&g, -1, &y, &z);
    EXPECT_NEAR(y, R, 1e-12);
    EXPECT_NEAR(z, 0, 1e-12);
    Calc_DWQB_Line_Point(&g, 0, &y, &z);  // apex
    EXPECT_NEAR(y, R * std::cos(PI / 4), 1e-12);
    // The opposite rise bends the other way: centre on the far side of the chord.
    Set_DWQB_Line_Shape(R, 0, 0, R, -f, 1, 1, 0.001, &g);
    EXPECT_NEAR(g.y_c, R, 1e-12);
    EXPECT_NEAR(g.z_c, R, 1e-12);
    EXPECT_GT(g.R, 0);
    EXPECT_EQ(g.n_seg, 10);
}

// Thin-walled integrals of a strip piece by brute-force quadrature.
static void quadrature(const DwqbLineShape &g, double s, double out[6])
{
    const int n = 20000;
    for (int k = 0; k < 6; k++) out[k] = 0;
    double ds = g.L * (s + 1) / 2 / n;
    for (int i = 0; i < n; i++) {
        double xi = -1 + (s + 1) * (i + 0.5) / n;
        double y, z;
        Calc_DWQB_Line_Point(&g, xi, &y, &z);
        double dA = 2 * (g.h_m + g.h_d * xi) * ds;
        out[0] += dA;
        out[1] += y * dA;
        out[2] += z * dA;
        out[3] += y * y * dA;
        out[4] += z * z * dA;
        out[5] += y * z * dA;
    }
}

TEST(DwqbGeom, PieceIntegralsAgreeWithQuadrature)
{
    struct Case {
        double ya, za, yb, zb, f, ta, tb, s;
    } cases[] = {
        {1, 2, 7, -3, 0, 1, 1, 1},        // straight, constant
        {1, 2, 7, -3, 0, 1, 3, 0.4},      // straight, tapered, partial
        {4, 0, 0, 4, 1.2, 0.5, 0.5, 1},   // arc
        {4, 0, 0, 4, -1.2, 0.5, 2, -0.2}, // arc the other way, tapered, partial
        {4, 0, 0, 4, 0.05, 1, 1, 0.5},    // flat arc (small half angle series)
    };
    for (const Case &c : cases) {
        DwqbLineShape g;
        Set_DWQB_Line_Shape(c.ya, c.za, c.yb, c.zb, c.f, c.ta, c.tb, 0.001, &g);
        double r[6], q[6];
        Calc_DWQB_Shape_Piece_Integrals(&g, c.s, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5]);
        quadrature(g, c.s, q);
        for (int k = 0; k < 6; k++) EXPECT_NEAR(r[k], q[k], 1e-6 * (1 + std::fabs(q[k]))) << "f=" << c.f << " k=" << k;
    }
}

TEST(DwqbGeom, TaperedStripCentroidMovesToTheThickEnd)
{
    DwqbLineShape g;
    const double L = 6, ta = 1, tb = 3;
    Set_DWQB_Line_Shape(0, 0, L, 0, 0, ta, tb, 0.001, &g);
    double A, Sy;
    Calc_DWQB_Shape_Piece_Integrals(&g, 1, &A, &Sy, nullptr, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(A, 2 * L);
    // Trapezoid: centroid at L (ta + 2 tb) / (3 (ta + tb)) from A.
    EXPECT_NEAR(Sy / A, L * (ta + 2 * tb) / (3 * (ta + tb)), 1e-12);
    Calc_DWQB_Line_Piece_Integrals(nullptr, 1, &A, &Sy, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(A, 0);
}

TEST(DwqbGeom, EdgeMomentsOfASquareHaveTheSenseOfTheWalk)
{
    // Square [1, 3] x [2, 4]: closed-form integrals of y^m z^n.
    const double y[5] = {1, 3, 3, 1, 1}, z[5] = {2, 2, 4, 4, 2};
    auto exact = [](int m, int n) {
        return (std::pow(3.0, m + 1) - 1) / (m + 1) * (std::pow(4.0, n + 1) - std::pow(2.0, n + 1)) / (n + 1);
    };
    for (int m = 0; m <= 3; m++)
        for (int n = 0; n <= 3; n++) {
            double ccw = 0, cw = 0;
            for (int i = 0; i < 4; i++) {
                ccw += Calc_DWQB_Edge_Moment(m, n, y[i], z[i], y[i + 1], z[i + 1]);
                cw += Calc_DWQB_Edge_Moment(m, n, y[i + 1], z[i + 1], y[i], z[i]);
            }
            EXPECT_NEAR(ccw, exact(m, n), 1e-9 * exact(m, n)) << m << n;
            EXPECT_NEAR(cw, -exact(m, n), 1e-9 * exact(m, n)) << m << n;
        }
    EXPECT_EQ(Calc_DWQB_Edge_Moment(4, 0, 0, 0, 1, 1), 0.0);
}

TEST(DwqbGeom, RegionIntegralsGiveSectionValuesOfARectangle)
{
    // Rectangle b x h with its lower left corner at (2, 1).
    const double b = 4, h = 10, y0 = 2, z0 = 1;
    const double py[5] = {y0, y0 + b, y0 + b, y0, y0}, pz[5] = {z0, z0, z0 + h, z0 + h, z0};
    DwqbRegionIntegrals ri = {};
    int started = 0;
    for (int i = 0; i < 4; i++) Accumulate_DWQB_Region_Integrals(&ri, &started, py[i], pz[i], py[i + 1], pz[i + 1]);
    ri.v[DWQB_RI_TMIN] = 0.5;
    ri.v[DWQB_RI_TMAX] = 0.7;
    DwqbPartValues pv;
    Calc_DWQB_Region_Section_Values(&ri, &pv);
    const double *v = pv.v;
    EXPECT_NEAR(v[DWQB_PV_A], b * h, 1e-9);
    EXPECT_NEAR(v[DWQB_PV_YC], y0 + b / 2, 1e-12);
    EXPECT_NEAR(v[DWQB_PV_ZC], z0 + h / 2, 1e-12);
    EXPECT_NEAR(v[DWQB_PV_IY], b * h * h * h / 12, 1e-9);
    EXPECT_NEAR(v[DWQB_PV_IZ], h * b * b * b / 12, 1e-9);
    EXPECT_NEAR(v[DWQB_PV_IYZ], 0, 1e-9);
    EXPECT_EQ(v[DWQB_PV_ALPHA], 0);  // no ordering by size: I_1 = I_y although I_z < I_y
    EXPECT_NEAR(v[DWQB_PV_I1], b * h * h * h / 12, 1e-9);
    EXPECT_NEAR(v[DWQB_PV_QU], 0, 1e-9);  // symmetric
    EXPECT_NEAR(v[DWQB_PV_DZMAX], h / 2, 1e-12);
    EXPECT_NEAR(v[DWQB_PV_WY_ZMAX], b * h * h / 6, 1e-9);
    EXPECT_NEAR(v[DWQB_PV_WZ_YMIN], -h * b * b / 6, 1e-9);
    EXPECT_EQ(v[DWQB_PV_TMAX], 0.7);
    EXPECT_EQ(v[26], 0);
}

TEST(DwqbGeom, AsymmetryRatioOfATriangle)
{
    // Right triangle (0,0), (3,0), (0,3): the third moment about the
    // centroid along y is known in closed form: Q_y = int y'(y'^2 + z'^2) dA.
    DwqbRegionIntegrals ri = {};
    int st = 0;
    Accumulate_DWQB_Region_Integrals(&ri, &st, 0, 0, 3, 0);
    Accumulate_DWQB_Region_Integrals(&ri, &st, 3, 0, 0, 3);
    Accumulate_DWQB_Region_Integrals(&ri, &st, 0, 3, 0, 0);
    DwqbPartValues pv;
    Calc_DWQB_Region_Section_Values(&ri, &pv);
    // Brute force over a fine grid.
    const int n = 1500;
    double A = 0, Qy = 0, Qz = 0;
    const double h = 3.0 / n;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n - i; j++) {
            double y = (i + 0.5) * h, z = (j + 0.5) * h;
            if (y + z > 3) continue;
            double yy = y - 1, zz = z - 1, w = h * h;
            A += w;
            Qy += yy * (yy * yy + zz * zz) * w;
            Qz += zz * (yy * yy + zz * zz) * w;
        }
    const double *v = pv.v;
    EXPECT_NEAR(v[DWQB_PV_A], 4.5, 1e-12);
    EXPECT_NEAR(std::fabs(v[DWQB_PV_ALPHA]), PI / 4, 1e-12);  // I_y = I_z, I_yz != 0
    double a = v[DWQB_PV_ALPHA];
    double Qu = Qy * std::cos(a) + Qz * std::sin(a);
    EXPECT_NEAR(v[DWQB_PV_QU] * v[DWQB_PV_I2], Qu, 0.02 * std::fabs(Qu) + 1e-3);
}

TEST(DwqbGeom, PrincipalAxesRule)
{
    double a, i1, i2;
    Calc_DWQB_Principal_Axes(2, 5, 0, &a, &i1, &i2);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(i1, 2);
    EXPECT_EQ(i2, 5);
    Calc_DWQB_Principal_Axes(4, 4, 1, &a, &i1, &i2);
    EXPECT_NEAR(a, -PI / 4, 1e-15);
    EXPECT_NEAR(i1, 5, 1e-12);
    // Rotated rectangle: I_1 about the axis at alpha is the larger moment here.
    const double I1 = 10, I2 = 3;
    double phi = 0.3;
    double Iy = I1 * std::cos(phi) * std::cos(phi) + I2 * std::sin(phi) * std::sin(phi);
    double Iz = I1 * std::sin(phi) * std::sin(phi) + I2 * std::cos(phi) * std::cos(phi);
    double Iyz = (I2 - I1) * std::sin(phi) * std::cos(phi);
    Calc_DWQB_Principal_Axes(Iy, Iz, Iyz, &a, &i1, &i2);
    EXPECT_NEAR(a, phi, 1e-12);
    EXPECT_NEAR(i1, I1, 1e-12);
    EXPECT_NEAR(i2, I2, 1e-12);
    // Turned by 60 degrees the angle folds to -30 with the moments exchanged.
    phi = PI / 3;
    Iy = I1 * std::cos(phi) * std::cos(phi) + I2 * std::sin(phi) * std::sin(phi);
    Iz = I1 * std::sin(phi) * std::sin(phi) + I2 * std::cos(phi) * std::cos(phi);
    Iyz = (I2 - I1) * std::sin(phi) * std::cos(phi);
    Calc_DWQB_Principal_Axes(Iy, Iz, Iyz, &a, &i1, &i2);
    EXPECT_NEAR(a, -PI / 6, 1e-12);
    EXPECT_NEAR(i1, I2, 1e-12);
    EXPECT_NEAR(i2, I1, 1e-12);
}

TEST(DwqbGeom, RegularizeMomentMatrix)
{
    double a = 1, b = 0, ab = 0, r = 0;
    EXPECT_EQ(Regularize_DWQB_Moment_Matrix(&a, &b, &ab, &r), 0);
    EXPECT_NEAR(r, 1e6, 1e-3);
    EXPECT_NEAR(b, 1e-6, 1e-18);
    EXPECT_NEAR(a, 1, 1e-15);
    a = 4, b = 2, ab = 1;
    EXPECT_EQ(Regularize_DWQB_Moment_Matrix(&a, &b, &ab, &r), 1);
    EXPECT_NEAR(r, 1.0 / 7.0, 1e-15);
    EXPECT_EQ(a, 4);
}

TEST(DwqbGeom, StripMomentsOfATiltedRectangle)
{
    // Strip of width t around the chord (0,0)-(6,8): about its own centroid,
    // I along the chord direction is L t^3/12 and across it t L^3/12.
    const double t = 0.5, L = 10, c = 0.6, s = 0.8;
    double iy, iz, iyz;
    Calc_DWQB_Strip_Moments(-3, 3, -4, 4, t, &iy, &iz, &iyz);
    double I_long = t * L * L * L / 12, I_short = L * t * t * t / 12;
    // Point (y, z) = u (c, s) + v (-s, c): I_y = int z^2 = s^2 I_u + c^2 I_v ...
    EXPECT_NEAR(iy / 12, s * s * I_long + c * c * I_short, 1e-9);
    EXPECT_NEAR(iz / 12, c * c * I_long + s * s * I_short, 1e-9);
    EXPECT_NEAR(iyz / 12, c * s * (I_long - I_short), 1e-9);
    Calc_DWQB_Strip_Moments(1, 1, 1, 1, t, &iy, &iz, &iyz);
    EXPECT_EQ(iy, 0);
}

// Line-mode second moments of the centre-line model against the classical
// thin-walled formulas.
TEST(DwqbGeom, LineModeSecondMomentsOfAnI)
{
    const double h = 30, b = 15, tw = 0.7, tf = 1.1;
    dwqbfix::build_i(h, b, tw, tf, 0.0);
    const double hm = h - tf;  // centre-line height
    const double A = 2 * b * tf + hm * tw;
    DWQB_Values.v[SV_A] = A;
    DWQB_Values.v[SV_YS] = 0;
    DWQB_Values.v[SV_ZS] = h / 2;
    Calc_DWQB_Second_Moments();
    const double *sv = DWQB_Values.v;
    const double Iy = 2 * b * tf * (hm / 2) * (hm / 2) + tw * hm * hm * hm / 12;
    const double Iz = 2 * tf * b * b * b / 12;
    EXPECT_NEAR(sv[SV_IY], Iy, 1e-9 * Iy);
    EXPECT_NEAR(sv[SV_IZ], Iz, 1e-9 * Iz);
    EXPECT_NEAR(sv[SV_IYZ], 0, 1e-9);
    EXPECT_NEAR(sv[SV_IY0], Iy + A * (h / 2) * (h / 2), 1e-9 * Iy);
    EXPECT_EQ(sv[SV_ALPHA], 0);
    EXPECT_NEAR(sv[SV_I1], Iy, 1e-9 * Iy);
    EXPECT_NEAR(sv[SV_W1MAX], Iy / (hm / 2), 1e-9 * Iy);
    EXPECT_NEAR(sv[SV_W1MIN], -Iy / (hm / 2), 1e-9 * Iy);
    EXPECT_NEAR(sv[SV_W2MAX], Iz / (b / 2), 1e-9 * Iz);
    EXPECT_NEAR(sv[SV_R1], 0, 1e-9);  // doubly symmetric
    EXPECT_NEAR(sv[SV_R2], 0, 1e-9);
    EXPECT_EQ(DWQB_Error, 0);

    // Face fibres: the strips' exact moments and the extremes at the faces.
    DWQB_Force_Face_Fibres = 1;
    Calc_DWQB_Second_Moments();
    DWQB_Force_Face_Fibres = 0;
    const double Iy_face = Iy + 2 * b * tf * tf * tf / 12;
    const double Iz_face = Iz + hm * tw * tw * tw / 12;
    EXPECT_NEAR(sv[SV_IY], Iy_face, 1e-9 * Iy);
    EXPECT_NEAR(sv[SV_IZ], Iz_face, 1e-9 * Iz);
    EXPECT_NEAR(sv[SV_W1MAX], Iy_face / (h / 2), 1e-9 * Iy);
}

TEST(DwqbGeom, LineModeSecondMomentsFlagErrorFiveAndGivenValues)
{
    dwqbfix::build_line(0, 0, 10, 0, 1.0);
    DWQB_Values.v[SV_YS] = 5;
    Calc_DWQB_Second_Moments();  // a single line has no moment about its own axis
    EXPECT_EQ(DWQB_Error, DWQB_ERR_PRINCIPAL);
    EXPECT_NEAR(DWQB_Values.v[SV_IZ], 1000.0 / 12, 1e-9);
    EXPECT_EQ(DWQB_Values.v[SV_W1MAX], 0);  // distance 0 on that side

    // Given values (settings 0x2): the moments follow from A, centroid, angle, I_1, I_2.
    dwqbfix::build_line(0, 0, 10, 0, 1.0);
    DWQB_Header.settings = 0x2;
    double *sv = DWQB_Values.v;
    sv[SV_A] = 10, sv[SV_YS] = 1, sv[SV_ZS] = 2, sv[SV_ALPHA] = 0.25, sv[SV_I1] = 8, sv[SV_I2] = 3;
    sv[SV_W1MAX] = 77;
    Calc_DWQB_Second_Moments();
    double c = std::cos(0.25), s = std::sin(0.25);
    EXPECT_NEAR(sv[SV_IY], 3 * s * s + 8 * c * c, 1e-12);
    EXPECT_NEAR(sv[SV_IYZ], c * s * (3 - 8), 1e-12);
    EXPECT_NEAR(sv[SV_IZ0], sv[SV_IZ] + 10 * 1 * 1, 1e-12);
    EXPECT_NEAR(sv[SV_IP], 11, 1e-12);
    EXPECT_EQ(sv[SV_W1MAX], 77);  // moduli stay as given
}

TEST(DwqbGeom, BlockSectionValuesAndPartStressCoefficients)
{
    // Thin-walled integrals of a rectangle outline b x h (wall t) summed
    // from its four lines.
    dwqbfix::build_box(8, 12, 0.5);
    double block[10] = {};
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        double r[6];
        Calc_DWQB_Line_Piece_Integrals(l, 1, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5]);
        block[0] += r[0], block[1] += r[1], block[2] += r[2], block[3] += r[3], block[5] += r[4], block[4] += r[5];
    }
    DwqbBlockSectionValues bv;
    EXPECT_EQ(Calc_DWQB_Block_Section_Values(block, &bv), 0);
    const double t = 0.5, b = 8, h = 12;
    EXPECT_NEAR(bv.v[DWQB_BV_A], 2 * (b + h) * t, 1e-12);
    EXPECT_NEAR(bv.v[DWQB_BV_YC], b / 2, 1e-12);
    EXPECT_NEAR(bv.v[DWQB_BV_ZC], h / 2, 1e-12);
    const double Iy = 2 * t * h * h * h / 12 + 2 * b * t * (h / 2) * (h / 2);
    const double Iz = 2 * t * b * b * b / 12 + 2 * h * t * (b / 2) * (b / 2);
    EXPECT_NEAR(bv.v[DWQB_BV_IY], Iy, 1e-9);
    EXPECT_NEAR(bv.v[DWQB_BV_IZ], Iz, 1e-9);
    EXPECT_NEAR(bv.v[DWQB_BV_IYZ], 0, 1e-9);
    EXPECT_EQ(Calc_DWQB_Block_Section_Values(block, nullptr), 0);

    DwqbPartValues pv = {};
    pv.v[DWQB_PV_A] = 4, pv.v[DWQB_PV_YC] = 1, pv.v[DWQB_PV_ZC] = 2, pv.v[DWQB_PV_I1] = 10, pv.v[DWQB_PV_I2] = 5;
    double out[3] = {9, 9, 9};
    Set_DWQB_Current_Part_Values(nullptr);
    EXPECT_EQ(Calc_DWQB_Part_Stress_Coefficients(out, 3, 5), 1);
    EXPECT_EQ(out[0], 0);
    Set_DWQB_Current_Part_Values(&pv);
    Calc_DWQB_Part_Stress_Coefficients(out, 3, 5);
    EXPECT_DOUBLE_EQ(out[0], 0.25);
    EXPECT_DOUBLE_EQ(out[1], 3.0 / 10);
    EXPECT_DOUBLE_EQ(out[2], -2.0 / 5);
    pv.v[DWQB_PV_ALPHA] = PI / 2;  // turned axes: (dy, dz) = (2, 3) becomes (3, -2)
    Calc_DWQB_Part_Stress_Coefficients(out, 3, 5);
    EXPECT_NEAR(out[1], -2.0 / 10, 1e-15);
    EXPECT_NEAR(out[2], -3.0 / 5, 1e-15);
    Set_DWQB_Current_Part_Values(nullptr);
    EXPECT_EQ(Calc_DWQB_Part_Stress_Coefficients(nullptr, 0, 0), 0);
}

TEST(DwqbGeom, ShearConstantsReportAGap)
{
    DwqbShearConstants sc = {};
    testing::internal::CaptureStdout();
    Apply_Init_Line_Shear_Constants(0, 0, 1, 0, -1, 0, &sc);
    Apply_Init_Line_Shear_Constants(1, 0, 1, 1, 0, 0.5, &sc);
    std::string quiet = testing::internal::GetCapturedStdout();
    EXPECT_EQ(quiet, "");
    testing::internal::CaptureStdout();
    Apply_Init_Line_Shear_Constants(1, 2, 0, 0, 0.5, 1, &sc);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Sprung (1.00e+00)"), std::string::npos) << out;
    EXPECT_NEAR(sc.A, 0.5, 1e-12);  // (1,2)->(0,0) passes through the origin: no area
}

}  // namespace

} } // namespace dwqbgeom_test
