// Thin-walled solver: stress points. A point of the section is prepared once
// after a calculation: its record keeps the stress that a unit value of each
// of the eight section forces causes there. Any set of section forces then
// gives the normal, shear and comparison stress at the point by a weighted
// sum.
#pragma once

// The eight section forces in the caller's consistent units.
struct SectionForces {
    double N;
    double M_y;
    double M_z;
    double V_y;
    double V_z;
    double T_t; // St Venant torsion
    double B;   // bimoment
    double T_w; // warping torsion
};

// Flags of a stress point.
enum {
    DWQB_SP_NO_NORMAL = 0x1,  // no normal stresses from N, M_y, M_z
    DWQB_SP_NO_SHEAR = 0x2,   // no shear stresses from V_y, V_z, T_t
    DWQB_SP_NO_WARPING = 0x4  // no warping stresses from B and T_w
};

// Kinds of the reference points: 0 section axes, 1 relative to the centroid,
// 2 relative to the shear centre. Angle kind 1: relative to the principal
// axis, otherwise relative to y.
enum { DWQB_REF_SECTION = 0, DWQB_REF_CENTROID = 1, DWQB_REF_SHEAR_CENTRE = 2 };
enum { DWQB_ANGLE_Y = 0, DWQB_ANGLE_PRINCIPAL = 1 };

// Stress coefficients of a point, in order.
enum { DWQB_C_N = 0, DWQB_C_MY, DWQB_C_MZ, DWQB_C_VY, DWQB_C_VZ, DWQB_C_TT, DWQB_C_B, DWQB_C_TW, DWQB_C_COUNT };

struct DwqbStressPoint {
    int flags;
    int line_id;
    double y, z;   // the place on the line's outline
    double xi;     // line parameter: -1 node A, +1 node B
    double side;   // across the thickness: -1 one face, +1 the other, 0 centre line
    int load_kind;
    int angle_kind;
    int torsion_kind;
    double load_y, load_z; // where N acts and about which M_y, M_z are taken
    double phi;            // moment-axes angle
    double torsion_y, torsion_z; // pole of T_t, T_w and B
    double load_y_s, load_z_s;       // load reference in the section's axes
    double torsion_y_s, torsion_z_s; // torsion reference in the section's axes
    double t;      // wall thickness at the point
    double inv_t;  // 1/t, 0 when t is 0
    double omega;  // unit warping ordinate at the point
    double c[DWQB_C_COUNT];
};

// Prepares a point on a line of the current (calculated) model. Returns 0
// without an output record, or when the line does not exist and the flags do
// not exclude both shear and warping stresses; else 1.
int Calc_DWQB_Point_Stress_Coefficients(int line_id, double y, double z, int flags, int load_kind, double load_y,
                                        double load_z, int angle_kind, double phi, int torsion_kind, double torsion_y,
                                        double torsion_z, DwqbStressPoint *out);
// c_N, c_My, c_Mz of the point (y, z) in the section's axes: σ = N/A +
// M_y·η/I_ξ − M_z·ξ/I_η in principal axes, with the moments about the load
// reference and turned by φ. The values come from the outline calculation's
// section values, or from SectionValues after a centre-line calculation;
// zeros when there are none. 0 without an output array, else 1.
int Calc_DWQB_Normal_Stress_Coefficients(double y, double z, int load_kind, double load_y, double load_z,
                                         int angle_kind, double phi, double out[3]);
// out = {σ, τ, σ_v}. 0 (out all 0) without point or forces, 0 without out;
// else 1.
int Calc_DWQB_Point_Stresses(const DwqbStressPoint *point, const SectionForces *forces, double out[3]);

// Reference point of a kind in the section's axes: kind 0 as given, 1 plus
// the centroid, 2 plus the shear centre; 1. Any other kind: 0 and the
// coordinates unchanged.
int Convert_DWQB_Point_To_Section_Axes(int kind, double y, double z, double *out_y, double *out_z);
// Angle kind 0 unchanged, kind 1 plus the principal angle; 1. Any other
// kind: 0 and the angle unchanged.
int Convert_DWQB_Angle_To_Section_Axes(int kind, double angle, double *out);
