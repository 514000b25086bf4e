// General cross-section: the section forces {N, My, Mz, B} of a strain plane
// (the function of the strain iterations), their Jacobian by eps0, ky, kz
// and w, and the resultants of the tension and the compression part.
//
// The operations turn the section's axes to the plane's direction for the
// integration and put them back before they answer, on every path; the
// nodes' working coordinates are then stale and the next
// Update_Xmasque_Section recomputes them. The working plane of each law keeps
// the last group's values. One calculation per section at a time.
#pragma once
#include "kvixextr/xmasque/xmqint.h"
#include "kvixextr/xmasque/xmqplane.h"

// The integration of one group with the law (its own or the referenced one)
// for the polar plane (its angle is already the section's axes' direction, so
// only eps0, kappa and w are read; null counts as zeros): the law's
// pre-strain plane (times the pre-strain factor, taken into the current axes)
// and, with law option 0x2000 and mode 0x10000, the group's active initial
// strain (times w) are folded into the plane; the axes are turned further
// when that changes the direction; the kernel of the group's kind runs and
// its record, with the ω entries formed from the initial strain, is added to
// out. Factor 0 adds nothing (1). 0 for a kind other than 0 to 3, a missing
// argument, or a section whose update fails.
[[nodiscard]] int Integrate_Xmasque_Group(XmasqueSection *section, XmasqueLaw *law, const XmasqueStrainPlane *plane,
                                          XmasqueGroup *group, double factor, XmasqueIntegrals *out, int flags);

// Forces of the polar plane. The force factor applies to steel-like groups
// (type 2) whose weight flag is set; every group's weight multiplies its
// factor; a law's reference adds the group once more with the referenced law
// and the factor times the reference value. The component factors apply when
// set. 1 when every group was integrated. 0 when one was not (the others are
// still summed into out), when the section's update fails (a law table
// cannot be built), when the result is not finite, and, with out set to
// zeros, for a missing section or plane or a plane or factor that is not
// finite; 0 without out.
[[nodiscard]] int Calc_Xmasque_Section_Forces(XmasqueSection *section, const XmasqueStrainPlane *plane, double factor,
                                              XmasqueForces *out);
// The worker of Calc_Xmasque_Section_Forces (same contract).
[[nodiscard]] int Integrate_Xmasque_Section_Forces(XmasqueSection *section, const XmasqueStrainPlane *plane,
                                                   double factor, XmasqueForces *out);
// Forces and their derivatives by eps0, ky, kz and w (ky = kappa cos angle,
// kz = kappa sin angle) in the section's axes; out is cleared first. With
// component factors c: force i times c_i, its derivative by a variable times
// c_i c_p with the variable's partner p (eps0 N, ky Mz, kz My, w B), and a
// switched-off partner (c_p = 0) gets the diagonal derivative 1e-6. Results
// as for the forces.
[[nodiscard]] int Calc_Xmasque_Force_Jacobian(XmasqueSection *section, const XmasqueStrainPlane *plane, double factor,
                                              XmasqueIntegrals *out);
// {N, y, z} of the tension part and {N, y, z} of the compression part (y, z
// the point of the resultant; all 0 for a part without force). The law
// tables are built one-sided for the two integrations and rebuilt whole
// afterwards, on every path. 1; 0 for a missing argument and when a table or
// an integration fails.
[[nodiscard]] int Calc_Xmasque_Part_Resultants(XmasqueSection *section, const XmasqueStrainPlane *plane,
                                               double factor, double out[6]);

// The plane with which a group is integrated, in the section's current axes:
// {0, eps0, kappa, 0} of the plane (null counts as zeros), plus the law's
// pre-strain plane (given in section coordinates, taken into the current
// axes, times the pre-strain factor) when with_prestrain is set, plus -w
// times the group's initial strain when law option 0x2000 and mode 0x10000
// make it active. The initial strain in the current axes is handed out
// whenever it is active, also with w = 0.
struct XmasqueGroupPlane {
    XmasqueStrainPlane plane; // polar; the angle is relative to the current axes
    XmasquePrestrain initial; // ω of the group in the current axes
    int has_initial;
    int shifted; // a pre-strain or the initial strain joined the plane
};
void Calc_Xmasque_Group_Plane(const XmasqueSection *section, const XmasqueLaw *law, const XmasqueGroup *group,
                              const XmasqueStrainPlane *plane, int with_prestrain, XmasqueGroupPlane *out);

// The factor with which a group is integrated: the force factor for a
// steel-like group with the weight flag set, else 1.0, times its weight.
double Get_Xmasque_Group_Force_Factor(const XmasqueGroup *group, double factor);
