// General cross-section: the strain plane in equilibrium with a force vector,
// with restarts from the ultimate state when the elastic start does not
// converge, and the global safety factor of the older reinforced-concrete
// code (DIN 1045, 1988) from the steel strain of a plane.
#pragma once
#include "kvixextr/xmasque/xmqult.h"

// Flags of the strain state.
enum {
    XMASQUE_STATE_START_PLANE = 0x1, // the solution's plane starts the first solve
    XMASQUE_STATE_NO_RESTARTS = 0x2
};

// 1 when an equilibrium plane was found (in the solution); 0 otherwise, also
// for a missing section, F or solution. When the direct solve fails, the
// ultimate state for the direction of F (load factor λ) is computed and the
// solve restarted from the ultimate plane scaled by 1/(λ k), k = 8, 4, 2, 1,
// with the laws' pre-strains scaled alike (the pre-strain factor is put back
// afterwards); a restart that converges is solved once more from its plane
// with the pre-strains unscaled, so that the plane handed out is in
// equilibrium with the section's own laws. A load factor of 0 or below (F cannot be carried in its
// direction at all) is a failure: the solution keeps the plane of the direct
// solve. The solution's iterations are the sum over every solve made.
[[nodiscard]] int Calc_Xmasque_Strain_State(XmasqueSection *section, const XmasqueForces *forces, double factor,
                                            const XmasqueIterCtl *ctl, XmasqueStrainSolution *solution, int flags);
// The safety factor: the given one when it is positive (the record, when
// given, receives the extreme strains of the plane); otherwise from the
// largest steel strain ε_s (per mille): 2.1 - 7/60 ε_s within 1.75 ... 2.1.
// A section without steel-like groups (no steel strain) gets 2.1.
// out (may be null) receives it. Answers 1, or the answer of the extreme
// strains when they are computed; 0 (out = the given factor) for a missing
// section or plane.
int Calc_Xmasque_DIN1045_Safety_Factor(XmasqueSection *section, const XmasqueStrainPlane *plane, double given,
                                       double *out, XmasqueExtremeStrains *extremes);
// The rule alone: the factor for the largest steel strain (per mille).
double Calc_Xmasque_DIN1045_Gamma(double steel_strain);
