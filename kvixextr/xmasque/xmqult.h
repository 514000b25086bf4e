// General cross-section: the ultimate state of a section under a load
// direction. For a force vector F the search finds the strain plane at which
// the section reaches a target utilisation of its limit strains with forces
// in the direction of F, and the load factor λ by which F is multiplied to
// get there (λ > 1: F is carried with a reserve).
//
// It tries the direct ultimate-plane solve, then the limit-plane search, then
// a bracketing of λ over equilibrium solves; each later method starts from
// what the earlier ones left. A force vector far below the section's
// capacities is scaled up (by at most 1e6) for the solves, and the load
// factor refers to F itself again.
#pragma once
#include "kvixextr/xmasque/xmqusolv.h"

// Flags of the ultimate state.
enum {
    XMASQUE_ULT_START_PLANE = 0x1, // the result's plane starts the first solve
    XMASQUE_ULT_DIRECT_ONLY = 0x2, // only the direct solve
    XMASQUE_ULT_NO_LIMIT = 0x4     // no limit-plane search
};

// Non-zero on success, with plane, forces, load factor and utilisation in the
// result; result iterations = the sum over every solve made.
// 0 for a missing section, F or result, for a force vector that is zero or
// not finite (it has no direction; load factor -1.0), for a target
// utilisation that is not positive, and when no method finds the state:
//  - without any trial at or below the target utilisation: load factor =
//    that of the direct solve (times the pre-scaling);
//  - when the bracketing ran through its trials without closing in on the
//    target (stalled): the last trial below the target is in the result, with
//    status 3 (XMASQUE_SOLVE_ITERATION_LIMIT).
// The limit-plane search counts only when its plane has the target
// utilisation (within 0.001).
[[nodiscard]] int Calc_Xmasque_Ultimate_State_Weighted(XmasqueSection *section, const XmasqueForces *forces,
                                                       double factor, const XmasqueIterCtl *ctl,
                                                       XmasqueStrainResult *result, int flags,
                                                       double target_utilisation);
// The same with the target utilisation 1.0 (the limit strains themselves).
[[nodiscard]] int Calc_Xmasque_Ultimate_State(XmasqueSection *section, const XmasqueForces *forces, double factor,
                                              const XmasqueIterCtl *ctl, XmasqueStrainResult *result, int flags);
// Only the limit-plane search (after the same references and pre-scaling);
// the search's answer, its load factor referring to F. 0 for a missing
// section, F or result and for a zero or non-finite F.
[[nodiscard]] int Calc_Xmasque_Limit_State(XmasqueSection *section, const XmasqueForces *forces, double factor,
                                           const XmasqueIterCtl *ctl, XmasqueLimitResult *result, int flags);

// The bracketing of λ alone (for the tests): trials of H F from start factor
// h, each an equilibrium solve; once a trial's utilisation u lies within
// close_band of the target (|u_t - u| <= close_band), every later trial
// tries the ultimate-plane solve from its plane. The reference point is
// (yr, zr). The contract of the search above.
[[nodiscard]] int Bracket_Xmasque_Ultimate_State(XmasqueSection *section, const XmasqueForces *forces, double factor,
                                                 const XmasqueIterCtl *ctl, double yr, double zr, double h,
                                                 double target_utilisation, double close_band,
                                                 XmasqueStrainResult *result);
