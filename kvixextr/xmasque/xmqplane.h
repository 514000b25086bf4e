// General cross-section: module settings (component factors, pre-strain
// factor), the two forms of a strain plane with their conversions and
// transformations, force vectors between axes, and the pointwise results of a
// plane: strain, stress of a group at a point, neutral axis.
//
// A polar plane {angle, eps0, kappa, w} gives eps0 + kappa (y cos angle +
// z sin angle) - w ω; a Cartesian plane {eps0, ky, kz, w} gives eps0 + ky y +
// kz z - w ω (ω the value of the group's initial-strain plane).
#pragma once
#include "kvixextr/xmasque/xmasque.h"

// {N, My, Mz, B} with My = ∫σ z dA, Mz = -∫σ y dA, B = ∫σ ω dA. The component
// factors have the same layout.
struct XmasqueForces {
    double v[4];
};
enum { XMASQUE_F_N = 0, XMASQUE_F_MY = 1, XMASQUE_F_MZ = 2, XMASQUE_F_B = 3 };

// Neutral axis of a plane: its direction (rad) and a point on it.
struct XmasqueNeutralAxis {
    double direction;
    double y, z;
};

// Extent of the section's nodes.
struct XmasqueNodeBounds {
    double ymin, ymax, zmin, zmax;
};

// ---- initial strains

// 1 when the mode has bit 0x10000 and the section's flag 0x20000 (a group has
// an active initial strain, set by Update_Xmasque_Section) is set.
int Has_Xmasque_Initial_Strains(const XmasqueSection *section);
// e0 + y ky + z kz when the record is active, else 0.
double Calc_Xmasque_Initial_Strain(const XmasquePrestrain *prestrain, double y, double z);

// ---- component factors and the pre-strain factor (process-wide)

// Given: the four values are stored and apply. Null: they no longer apply and
// are reset to 1.0. Answers 1; 0 (nothing changes) for a value that is not
// finite.
int Set_Xmasque_Component_Factors(const XmasqueForces *factors);
// Copies the stored values into out (also when they do not apply); answers
// out when they apply, else null. With out null: non-null when they apply.
const XmasqueForces *Get_Xmasque_Component_Factors(XmasqueForces *out);
// Multiplies the components by the factors when they apply. 0 for null.
int Apply_Xmasque_Component_Factors(XmasqueForces *forces);
// The factor by which eps0 and kappa of every law's pre-strain plane are
// multiplied wherever the pre-strain enters (1.0 normally). The setter
// answers the previous value and refuses (keeping the old one) a value that
// is not finite.
double Set_Xmasque_Prestrain_Factor(double factor);
double Get_Xmasque_Prestrain_Factor(void);
// Puts the component factors and the pre-strain factor back to their start.
void Reset_Xmasque_Plane_State(void);

// ---- force vectors

// a[i] *= b[i]; 0 when either is null.
int Multiply_Xmasque_Forces(XmasqueForces *a, const XmasqueForces *b);
// out = a + b (one null: the other copied; both null: zeros); 0 without out.
int Add_Xmasque_Forces(const XmasqueForces *a, const XmasqueForces *b, XmasqueForces *out);
// Moments about the new origin (y0, z0), then turned by alpha; with flags
// bit 0 the axes are inverted first. out may be in. 0 when in or out is null.
int Transform_Xmasque_Forces_To_Axes(const XmasqueForces *in, double y0, double z0, double alpha,
                                     XmasqueForces *out, int flags);
int Transform_Xmasque_Forces_To_Axes_Record(const XmasqueForces *in, const XmasqueAxes *axes, XmasqueForces *out,
                                            int flags);
// The inverse: turned back by alpha, then moments about the old origin.
int Transform_Xmasque_Forces_From_Axes(const XmasqueForces *in, double y0, double z0, double alpha,
                                       XmasqueForces *out, int flags);
int Transform_Xmasque_Forces_From_Axes_Record(const XmasqueForces *in, const XmasqueAxes *axes, XmasqueForces *out,
                                              int flags);

// ---- strain planes

// kappa = sqrt(ky² + kz²), angle = atan2(kz, ky) in [0, 2π) (0 without
// curvature). 0 when either is null.
int Convert_Xmasque_Plane_To_Polar(const XmasqueStrainPlane *cartesian, XmasqueStrainPlane *polar);
int Convert_Xmasque_Plane_To_Cartesian(const XmasqueStrainPlane *polar, XmasqueStrainPlane *cartesian);
// The polar form of -s times the Cartesian plane (eps0, ky, kz), w = 0.
int Convert_Xmasque_Scaled_Plane_To_Polar(const XmasqueStrainPlane *cartesian, double s, XmasqueStrainPlane *polar);
// Sum of two polar planes (a missing one counts as zeros); the angle of the
// sum lies in (-π, π]. 0 without out.
int Add_Xmasque_Strain_Planes(const XmasqueStrainPlane *a, const XmasqueStrainPlane *b, XmasqueStrainPlane *out);
// The plane seen from axes {y0, z0, alpha}: eps0 becomes the strain at the
// new origin, the angle drops by alpha. With flags bit 0 the axes are
// inverted first. out may be the plane.
int Transform_Xmasque_Plane_To_Axes(const XmasqueStrainPlane *plane, double y0, double z0, double alpha,
                                    XmasqueStrainPlane *out, int flags);
int Transform_Xmasque_Plane_To_Axes_Record(const XmasqueStrainPlane *plane, const XmasqueAxes *axes,
                                           XmasqueStrainPlane *out, int flags);
// out = eps0 + kappa (y cos angle + z sin angle). 0 when plane or out is null.
int Calc_Xmasque_Plane_Strain(const XmasqueSection *section, const XmasqueStrainPlane *plane, double y, double z,
                              double *out);
// Direction angle + π/2 (+ 5π/2 below -π/2) and the point at distance
// -eps0/kappa along the plane's direction (±1e10 when that is farther). A
// plane without any strain (eps0 = kappa = 0) has no neutral axis of its
// own: the axis then runs through the origin. 0 when an argument is missing
// or the plane is not finite.
int Calc_Xmasque_Neutral_Axis(const XmasqueSection *section, const XmasqueStrainPlane *plane,
                              XmasqueNeutralAxis *out);
// Strain and stress at (y, z) of a group: the plane's strain, plus the
// pre-strain factor times the law's pre-strain plane, less w times the
// group's initial-strain plane; the stress from the law's table. Without a
// group only the plane's strain (stress 0); without a plane all zeros.
// Either output may be null. Answers 1.
int Calc_Xmasque_Point_Stress(const XmasqueGroup *group, const XmasqueStrainPlane *plane, double y, double z,
                              double *strain, double *stress);
// Extent of the nodes in working coordinates (local != 0) or section
// coordinates; without nodes out stays as it is. 0 when an argument is null.
int Get_Xmasque_Node_Bounds(const XmasqueSection *section, XmasqueNodeBounds *out, int local);
