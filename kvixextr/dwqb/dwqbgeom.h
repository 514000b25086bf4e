// Thin-walled solver: the shape of a line (straight or circular strip with a
// linearly varying thickness), points of a line, exact integrals of strip
// pieces, polygon (outline) integrals, second moments and principal axes.
#pragma once

struct DwqbLine;

// Shape of one line, derived from its end points, rise and thicknesses.
struct DwqbLineShape {
    double y_a, z_a, y_b, z_b;
    double f;        // signed rise of the arc over the chord, 0 straight
    double h_m;      // (t_A + t_B) / 4
    double h_d;      // (t_B - t_A) / 4
    double L;        // length (arc length for an arc)
    double L_half;   // half the length of a straight line, 0 for an arc
    double y_c, z_c; // chord midpoint (straight) or circle centre (arc)
    double R;        // signed radius, 0 straight
    double alpha;    // chord direction angle
    double theta;    // signed half opening angle, 0 straight
    double c, s;     // direction cosines of the chord
    double tol;      // 0.001
    int n_seg;       // polyline segments of an arc, 0 straight
};

// The ten region integrals and the extremes accumulated from outline segments.
enum {
    DWQB_RI_A = 0, DWQB_RI_Y, DWQB_RI_Z, DWQB_RI_YY, DWQB_RI_YZ, DWQB_RI_ZZ,
    DWQB_RI_YYY, DWQB_RI_YYZ, DWQB_RI_YZZ, DWQB_RI_ZZZ,
    DWQB_RI_YMIN, DWQB_RI_YMAX, DWQB_RI_ZMIN, DWQB_RI_ZMAX,
    DWQB_RI_TMIN, DWQB_RI_TMAX,
    DWQB_RI_COUNT
};
struct DwqbRegionIntegrals {
    double v[DWQB_RI_COUNT]; // the ten integrals, then y/z extremes, then the thickness pair
};

// Derived values of a part or of the whole section.
enum {
    DWQB_PV_A = 0, DWQB_PV_YC, DWQB_PV_ZC, DWQB_PV_SY, DWQB_PV_SZ,
    DWQB_PV_IY0, DWQB_PV_IZ0, DWQB_PV_IYZ0, DWQB_PV_IY, DWQB_PV_IZ, DWQB_PV_IYZ,
    DWQB_PV_ALPHA, DWQB_PV_I1, DWQB_PV_I2, DWQB_PV_QU, DWQB_PV_QV,
    DWQB_PV_DYMIN, DWQB_PV_DYMAX, DWQB_PV_DZMIN, DWQB_PV_DZMAX,
    DWQB_PV_TMIN, DWQB_PV_TMAX,
    DWQB_PV_WY_ZMIN, DWQB_PV_WY_ZMAX, DWQB_PV_WZ_YMIN, DWQB_PV_WZ_YMAX,
    DWQB_PV_COUNT = 38
};
struct DwqbPartValues {
    double v[DWQB_PV_COUNT];
};

// User record of Apply_Init_Line_Shear_Constants.
struct DwqbShearConstants {
    DwqbLine *line;
    int started;
    double position;
    double last_y, last_z;
    double A, Sy, Sz;
};

enum {
    DWQB_BV_A = 0, DWQB_BV_YC, DWQB_BV_ZC, DWQB_BV_SY, DWQB_BV_SZ,
    DWQB_BV_IY0, DWQB_BV_IZ0, DWQB_BV_IYZ0, DWQB_BV_IY, DWQB_BV_IZ, DWQB_BV_IYZ,
    DWQB_BV_ALPHA, DWQB_BV_I1, DWQB_BV_I2,
    DWQB_BV_COUNT
};
struct DwqbBlockSectionValues {
    double v[DWQB_BV_COUNT];
};

void Set_DWQB_Line_Shape(double y_a, double z_a, double y_b, double z_b, double f, double t_a, double t_b,
                         double tolerance, DwqbLineShape *shape);
void Calc_DWQB_Line_Point(const DwqbLineShape *shape, double xi, double *y, double *z);
void Calc_DWQB_Line_Piece_Integrals(const DwqbLine *line, double s, double *A, double *Sy, double *Sz, double *Syy,
                                    double *Szz, double *Syz);
void Calc_DWQB_Shape_Piece_Integrals(const DwqbLineShape *shape, double s, double *A, double *Sy, double *Sz,
                                     double *Syy, double *Szz, double *Syz);
void Calc_DWQB_Strip_Moments(double y_a, double y_b, double z_a, double z_b, double t, double *Iy12, double *Iz12,
                             double *Iyz12);
double Calc_DWQB_Edge_Moment(int m, int n, double y1, double z1, double y2, double z2);
void Accumulate_DWQB_Region_Integrals(DwqbRegionIntegrals *ri, int *started, double y1, double z1, double y2,
                                      double z2);
// Segment-callback form of the above; user points at a DwqbRegionAccumulator.
struct DwqbRegionAccumulator {
    DwqbRegionIntegrals *integrals;
    int started;
};
int Accumulate_DWQB_Region_Segment(double y1, double z1, double y2, double z2, double xi1, double xi2, void *user);
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double xi1, double xi2, void *user);
void Calc_DWQB_Second_Moments(void);
// The thin-walled centroidal I_yz of the last line-mode second moments (the
// warping steps use it).
void Set_DWQB_Thin_Central_Iyz(double v);
double Get_DWQB_Thin_Central_Iyz(void);
int Regularize_DWQB_Moment_Matrix(double *Ia, double *Ib, double *Iab, double *r);
int Calc_DWQB_Block_Section_Values(const double *block, DwqbBlockSectionValues *out);
int Calc_DWQB_Region_Section_Values(const DwqbRegionIntegrals *ri, DwqbPartValues *out);
// The principal-axes rule shared by the second-moment steps: from centroidal
// I_y, I_z, I_yz gives alpha (within -pi/4 .. pi/4), I_1 (about the axis at
// alpha) and I_2.
void Calc_DWQB_Principal_Axes(double Iy, double Iz, double Iyz, double *alpha, double *I1, double *I2);
// The part values that Calc_DWQB_Part_Stress_Coefficients reads (set by the results driver).
void Set_DWQB_Current_Part_Values(const DwqbPartValues *values);
// The part values set last (none before the first).
const DwqbPartValues *Get_DWQB_Current_Part_Values(void);
int Calc_DWQB_Part_Stress_Coefficients(double *out, double y, double z);
