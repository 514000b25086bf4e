// General cross-section: the design factor search of the older reinforced-
// concrete code (DIN 1045, 1988). It finds the force factor f (the factor of
// the weighted steel groups in the stress integration) for which the section
// at its ultimate state carries exactly γ times a force vector F; γ is given,
// or follows from the steel strain of the ultimate plane (2.1 ... 1.75).
//
// A regula falsi over f, driven by the ultimate state, is combined with a
// direct solve in which the plane and ln f are the unknowns.
#pragma once
#include "kvixextr/xmasque/xmqstst.h"

struct XmasqueDesignParams {
    double f_min, f_max;
    double unused;
    double gamma; // <= 0: the DIN 1045 rule
};

enum {
    XMASQUE_DESIGN_FOUND = 0,        // λ/γ = 1 within 0.001
    XMASQUE_DESIGN_AT_MIN = 1,       // f_min already gives λ/γ > 1
    XMASQUE_DESIGN_AT_MAX = 2,       // even f_max gives λ/γ < 0.999
    XMASQUE_DESIGN_NO_STATE = 0x1000 // an ultimate state could not be computed, or the search stalled
};

struct XmasqueDesignResult {
    XmasqueStrainResult state;
    double factor; // the force factor found, or the bound where the search stopped
    int outcome;   // XMASQUE_DESIGN_*
};

// 1 when the last solve's status is 0 (outcomes 0, 1 and 2); else 0, also
// for a missing section, F, parameters or result and for values that are not
// finite. f_min < 0 counts as 0, f_max < f_min as f_min. A search that has
// not closed in after 100 passes stops with outcome 0x1000 and answers 0.
// The iterations of every solve are summed in the result (0 when the first
// ultimate state fails).
[[nodiscard]] int Calc_Xmasque_DIN1045_Design_Factor(XmasqueSection *section, const XmasqueForces *forces,
                                                     const XmasqueDesignParams *params, const XmasqueIterCtl *ctl,
                                                     XmasqueDesignResult *result);
// The direct solve alone (for the tests), with the bounds of the parameters:
// from the plane and factor f, the plane and ln f such that the forces at f
// equal γ F and the utilisation is 1. 1 when converged (status 0).
[[nodiscard]] int Solve_Xmasque_DIN1045_Factor(XmasqueSection *section, const XmasqueForces *forces,
                                               const XmasqueDesignParams *params, const XmasqueIterCtl *ctl, double f,
                                               const XmasqueStrainPlane *start, XmasqueDesignResult *result);
// Objective function in the Jacobian solver's form: variables (-eps0, ky,
// kz, ln f).
void Calc_Xmasque_DIN1045_Residual(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag);

// Puts the bounds and the given factor of the search back to their start.
void Reset_Xmasque_Design_State(void);
