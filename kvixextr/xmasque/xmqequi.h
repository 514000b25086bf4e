// General cross-section: the strain plane in equilibrium with given forces
// {N, My, Mz, B}, solved with the Powell hybrid solver and the analytic
// Jacobian: three unknowns (eps0 and the two curvature components), four when
// the section carries active initial strains (with the warping term w).
//
// The solve routines share one process-wide iteration state with their
// objective functions (the solver's function has no room for a context): a
// strain iteration is not reentrant, and a solve started while another one
// runs is refused. The state names the section only while a solve runs, so
// sections can be solved one after the other with identical results.
#pragma once
#include "kvixextr/xmasque/xmqforce.h"
#include "kvixextr/xmasque/xmqval.h"

// Iteration control; without one: tolerance 1e-4, 100 iterations.
struct XmasqueIterCtl {
    double tolerance;
    int max_iterations;
};

// Status of a solve: the solver's info + 1, and the integration failure.
enum XmasqueSolveStatus : int {
    XMASQUE_SOLVE_CONVERGED = 0,       // the residual fell below the tolerance
    XMASQUE_SOLVE_IMPROPER = 1,        // improper input (also: not finite, a solve already running)
    XMASQUE_SOLVE_SMALL_STEP = 2,      // step bound below xtol or zero residual
    XMASQUE_SOLVE_ITERATION_LIMIT = 3, // the iteration limit was reached
    XMASQUE_SOLVE_XTOL_TOO_SMALL = 4,  // no further improvement possible
    XMASQUE_SOLVE_NO_PROGRESS = 5,     // no progress over five Jacobians or ten steps
    XMASQUE_SOLVE_NOT_INTEGRATED = 6,  // the forces or the Jacobian could not be integrated at a trial plane
    XMASQUE_SOLVE_AGAINST_F = 7        // converged, but the forces found point against F (load factor below 0)
};

struct XmasqueStrainSolution {
    XmasqueStrainPlane plane; // in: start plane (flags bit 0); out: the last accepted plane, angle in [0, 2π)
    double residual;          // Euclidean norm of the scaled residual at the end
    int iterations;           // 1 + accepted steps
    int status;               // XmasqueSolveStatus
};

// The state shared by the objective functions of the strain iterations.
struct XmasqueIterState {
    XmasqueSection *section; // set while a solve runs, else null
    double factor;           // force factor handed to the section forces
    double squared_tolerance;
    const double *target; // the scaled target (four values) while a solve runs, else null
    double yr, zr;        // reference point of the moments: My' = My - N zr, Mz' = Mz + N yr
    double scale[4];      // sN, sMy, sMz, sB
    int counting;         // evaluations are counted while not 0
    int force_evaluations, jacobian_evaluations;
    // Set by an objective function whose integration failed; the solve then
    // ends at once and reports XMASQUE_SOLVE_NOT_INTEGRATED.
    int integration_failed;
    // The last plane (polar) whose forces could be integrated and its
    // residual norm (-1 while there is none).
    XmasqueStrainPlane last_good_plane;
    double last_good_residual;
};

// Finds the plane whose forces (with the force factor) equal the target.
// flags bit 0: the solution's plane is the start plane, else the elastic
// start plane. 1 when the solve converged (status 0), else 0; the solution
// is filled in every case (status 1 without section or target). After a
// failed integration (status 6) the solution holds the last plane whose
// forces could be integrated, and its residual (-1 when there was none).
[[nodiscard]] int Solve_Xmasque_Equilibrium_Plane(XmasqueSection *section, const XmasqueForces *target,
                                                  const XmasqueIterCtl *ctl, double factor,
                                                  XmasqueStrainSolution *solution, int flags);
// The component scales that make the scaled force vector a unit vector
// (about the centroid of all groups), for the section of the running solve.
// 0 without a section or forces.
int Calc_Xmasque_Residual_Scales(const XmasqueForces *forces);
// The elastic start plane (unit modulus) for the forces and the section of
// the running solve. 0 without a section, forces or out.
int Calc_Xmasque_Start_Plane(const XmasqueForces *forces, XmasqueStrainPlane *out);
// The scaled forces (sN N, sMy (My - N zr), sMz (Mz + N yr), sB B) of the
// iteration state; nothing without forces or out.
void Calc_Xmasque_Scaled_Forces(const XmasqueForces *forces, double out[4]);

// Objective functions in the Jacobian solver's form: variables (-eps0, ky,
// kz) and (-eps0, ky, kz, w).
void Calc_Xmasque_Equilibrium_Residual(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag);
void Calc_Xmasque_Equilibrium_Residual_Warping(int *n, double *x, double *fvec, double *fjac, int *ldfjac,
                                               int *iflag);

// Evaluation counters: the switch answers its previous value.
int Set_Xmasque_Eval_Counting(int on);
void Reset_Xmasque_Eval_Counts(void);
void Get_Xmasque_Eval_Counts(int *force_evaluations, int *jacobian_evaluations);

// The shared iteration state (for the solve routines of the ultimate state).
XmasqueIterState *Get_Xmasque_Iter_State(void);
// Puts the iteration state back to its start.
void Reset_Xmasque_Iter_State(void);
