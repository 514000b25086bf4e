// General cross-section: reinforced-concrete convenience functions. One call
// builds a section from a concrete polygon and a list of bars, one call gives
// the strain plane for a force vector, and a dispatcher runs one of five
// capacity calculations on the current section and fills one flat result
// record: forces, strain plane, extreme strains, neutral axis, and the
// strains and stresses at the section's points.
#pragma once
#include "kvixextr/xmasque/xmqdin.h"

// Fields of the result record (cases 1 to 4 unless noted).
enum {
    XMASQUE_RC_N_IN = 0, // 0 ... 2: N, My, Mz of the input, moments about the centroid
    XMASQUE_RC_N = 3,    // 3 ... 5: forces of the result plane about the centroid
    XMASQUE_RC_LOAD_FACTOR = 6,
    XMASQUE_RC_ANGLE = 8,         // angle of the strain plane, degrees
    XMASQUE_RC_AXIS_ANGLE = 9,    // direction of the neutral axis, degrees (cases 1 to 3)
    XMASQUE_RC_AXIS_Y = 10,       // 10, 11: a point of the neutral axis (cases 1 to 3)
    XMASQUE_RC_EPS0 = 12,         // eps0 of the strain plane
    XMASQUE_RC_STEEL_MIN = 14,    // 14 ... 17: steel minimum, concrete minimum, concrete maximum, steel maximum
    XMASQUE_RC_FORCE_FACTOR = 18, // force factor of the weighted steel groups (case 4)
    XMASQUE_RC_YC = 20,           // 20, 21: centroid of the concrete groups
    XMASQUE_RC_STRESS = 22,       // stresses at up to 256 points
    XMASQUE_RC_STRAIN = 278,      // strains at the same points
    XMASQUE_RC_POINTS = 256,
    XMASQUE_RC_FIELDS = 535
};
// Case 5: 3 ... 5 tension resultant (force, y, z), 6 ... 8 compression
// resultant, 9 lever arm, 10 compression depth, 11 effective depth.
enum { XMASQUE_RC_LEVER_ARM = 9, XMASQUE_RC_DEPTH = 10, XMASQUE_RC_EFFECTIVE_DEPTH = 11 };

struct XmasqueSectionResult {
    double v[XMASQUE_RC_FIELDS];
};

// A section of a concrete polygon (n > 2 points, counter-clockwise) and m
// bars with their areas; copies of the two laws are added (without a
// polygon the concrete law defaults to "B25", without bars the steel law to
// "BSt 500 SA"). Null when a required argument is missing, a coordinate or
// area is not finite or an area is negative, or memory runs out.
XmasqueSection *Create_Xmasque_RC_Section(int number, int n, const double *y, const double *z, int m, const double *by,
                                          const double *bz, const double *area, const XmasqueLaw *concrete,
                                          const XmasqueLaw *steel);
// The plane in equilibrium with the forces (strain state with restarts,
// force factor 1.0, tolerance 1e-6, 100 iterations); out only on success.
[[nodiscard]] int Calc_Xmasque_Strain_Plane(XmasqueSection *section, const XmasqueForces *forces,
                                            XmasqueStrainPlane *out);

// The current section of the dispatcher. Set: a null section answers 0;
// with release != 0 a current section is forgotten first; mode 1: input
// moments about the centroid of the concrete groups, else about the origin.
int Set_Xmasque_Current_Section(XmasqueSection *section, int mode, int release);
// 1 when a section was current.
int Release_Xmasque_Current_Section(void);
// Called when a section is freed: it is no longer current.
void Forget_Xmasque_Current_Section(const XmasqueSection *section);

// Runs calculation 1 to 5 on the current section with the input I0 ... I5:
//  1 plane from two edge strains {angle (degrees), s1, s2}; I3 = 1: both
//    fibres on the concrete, else the second at the outermost steel;
//  2 plane for the forces {N, My, Mz};
//  3 ultimate state for the forces;
//  4 design factor for the forces with γ = I3, reinforcement ratios I4 (%)
//    and I5;
//  5 tension and compression resultants of the plane of case 1.
// The record is zeroed first. Answers 1 on success; 0 (the record zeroed)
// without a current section or output, for an unknown case, for input that
// is not finite, and when the calculation fails, also for a section with
// more than 256 points.
[[nodiscard]] int Calc_Xmasque_Current_Section_Result(int which, const double input[6], XmasqueSectionResult *out);

// The calculations (forces about the centroid of the concrete groups); 1 or 0.
[[nodiscard]] int Calc_Xmasque_Edge_Strain_Result(XmasqueSection *section, const XmasqueEdgeStrains *edges, int flags,
                                                  XmasqueSectionResult *out);
[[nodiscard]] int Calc_Xmasque_Force_Result(XmasqueSection *section, const XmasqueForces *forces,
                                            XmasqueSectionResult *out);
[[nodiscard]] int Calc_Xmasque_Ultimate_Result(XmasqueSection *section, const XmasqueForces *forces,
                                               XmasqueSectionResult *out);
// Parameters {f_a, f_b, As, γ}.
[[nodiscard]] int Calc_Xmasque_Factor_Result(XmasqueSection *section, const XmasqueForces *forces,
                                             const XmasqueDesignParams *params, XmasqueSectionResult *out);
// Values {A, yc, zc} of the concrete groups given; without the fallback to
// the design factor search (0 where it would begin).
[[nodiscard]] int Calc_Xmasque_Factor_Result_From_Values(XmasqueSection *section, const XmasqueForces *forces,
                                                         const XmasqueDesignParams *params, const double values[3],
                                                         XmasqueSectionResult *out);
[[nodiscard]] int Calc_Xmasque_Resultant_Result(XmasqueSection *section, const XmasqueEdgeStrains *edges, int flags,
                                                XmasqueSectionResult *out);
// Strains and stresses (without pre-strains) at the section's points: the
// start node of every polygon edge, every bar, 32 points of the equal-area
// 32-gon of a circle, both ends of every line. 0 for a missing member, an
// unknown group kind and more than 256 points (nothing written beyond).
[[nodiscard]] int Fill_Xmasque_Point_Results(XmasqueSection *section, const XmasqueStrainPlane *plane,
                                             XmasqueSectionResult *out);
// The most compressed polygon or circle point into fields 13, 14 and the most
// stretched bar or line point into 15, 16 (working storage of case 5).
[[nodiscard]] int Find_Xmasque_Extreme_Strain_Points(XmasqueSection *section, const XmasqueStrainPlane *plane,
                                                     XmasqueSectionResult *out);

// Forgets the current section and sets the moment mode back to 1.
void Reset_Xmasque_RC_State(void);
