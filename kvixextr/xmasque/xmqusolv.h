// General cross-section: the two solves of the ultimate state. Both look for
// a strain plane whose forces point in the direction of a force vector F at
// a given utilisation of the limit strains; the ratio of its forces to F is
// the load factor.
//
//  - Solve_Xmasque_Ultimate_Plane: the plane itself is the unknown (eps0 and
//    the curvature, with active initial strains also w); the equations ask
//    for no force component across F and the utilisation on its target.
//  - Search_Xmasque_Limit_Plane: the unknown is a point (domain t, angle) of
//    the family of limit strain planes; the equations ask for no force
//    component across F.
//
// Both share the iteration state of the equilibrium solve (a solve started
// while another one runs is refused) and clear its section and target on
// every way out. Moments are compared about a reference point (yr, zr):
// My' = My - N zr, Mz' = Mz + N yr.
#pragma once
#include "kvixextr/xmasque/xmqequi.h"
#include "kvixextr/xmasque/xmqlimit.h"

// The result of the ultimate-state operations.
struct XmasqueStrainResult {
    XmasqueStrainPlane plane; // angle in [0, 2π); in: the start plane with flags bit 0
    XmasqueForces forces;     // forces of the plane with the force factor
    double residual;          // norm of the residual at the end of the last solve
    int iterations;           // iterations of the solves, summed by the search
    double load_factor;       // λ with λ F the forces of the plane; -1.0 while none was found
    double utilisation;       // utilisation of the limit strains at the plane
    int status;               // XmasqueSolveStatus of the last solve; 1 on entry
};

// The result of the limit-plane search.
struct XmasqueLimitResult {
    XmasqueLimitPoint point; // angle in [0, 2π), domain (not clamped); in: the start with flags bit 0
    XmasqueForces forces;    // forces of the limit plane with the force factor
    double residual;
    int iterations;
    double load_factor; // projection on F over N, My, Mz
    int status;         // XmasqueSolveStatus; 1 on entry
};

// Flags bit 0: start from the result's plane, else from the estimated limit
// point. 1 when the solve converged (status 0). 0 for a missing section,
// force vector or result, for values that are not finite, and while another
// strain iteration runs (status 1). A trial plane whose forces cannot be
// integrated ends the solve with status 6 (XMASQUE_SOLVE_NOT_INTEGRATED) and
// the last plane whose forces could be integrated. The load factor is
// (F · forces)/|F|² over all four components, 1e10 when that would be larger;
// the utilisation is the target's. A converged solve whose forces point
// against F (load factor below 0) is no answer: status 7
// (XMASQUE_SOLVE_AGAINST_F) and 0, with the plane, forces and load factor
// found left in the result.
[[nodiscard]] int Solve_Xmasque_Ultimate_Plane(XmasqueSection *section, const XmasqueForces *forces,
                                               const XmasqueIterCtl *ctl, double factor, double yr, double zr,
                                               XmasqueStrainResult *result, int flags, double target_utilisation);
// Flags bit 0: start from the result's limit point. 1 when converged (status
// 0); 0 as for the ultimate plane. A limit plane that cannot be formed at a
// trial point ends the search with status 6 instead of counting as a zero
// residual. The load factor is the projection over N, My and Mz; forces
// against F (load factor below 0) give status 7 and 0, as for the ultimate
// plane.
[[nodiscard]] int Search_Xmasque_Limit_Plane(XmasqueSection *section, const XmasqueForces *forces,
                                             const XmasqueIterCtl *ctl, double factor, double yr, double zr,
                                             XmasqueLimitResult *result, int flags);
// A start point for the limit-plane search: the domain from the ratio of N to
// the moments, the angle from the bending response of the section, then a
// walk along the domain while the forces turn towards F. 1, or 0 when the
// section, F or out is missing.
int Estimate_Xmasque_Limit_Point(XmasqueSection *section, const XmasqueForces *forces, XmasqueLimitPoint *out,
                                 double factor, double yr, double zr);
// Builds the orthonormal basis e0 (the unit direction of the four values;
// (1, 0, 0, 0) for a zero vector) ... e3; null takes the running solve's
// target (the basis then stays as it was when there is none). Answers the
// axis (1 to 4) left out of the completion.
int Calc_Xmasque_Direction_Basis(const double *target);
// The basis vector i (0 to 3), null for another index.
const double *Get_Xmasque_Direction_Basis(int i);
// The residual of the forces {N, My, Mz} across the target direction: the
// moments are taken about the reference point in place, the unit vector of
// the three values is projected on e1 and e2. A zero vector counts as
// (1, 0, 0) when x[0] (the domain) is at least 16, else (-1, 0, 0). Nothing
// happens when an argument is missing.
void Calc_Xmasque_Direction_Residual(const double *x, double *forces, double out[2]);

// Objective functions in the Jacobian solver's form: variables (-eps0, ky,
// kz[, w]) and (t, angle).
void Calc_Xmasque_Ultimate_Residual(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag);
void Calc_Xmasque_Ultimate_Residual_Warping(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag);
void Calc_Xmasque_Limit_Residual(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag);

// ---- pieces shared by the solves of the ultimate state and the design factor

// Names the section in the iteration state while a solve runs (no target
// yet; the solve sets it) and clears section and target on every way out.
struct XmasqueSolveScope {
    explicit XmasqueSolveScope(XmasqueSection *section);
    XmasqueSolveScope(const XmasqueSolveScope &) = delete;
    XmasqueSolveScope &operator=(const XmasqueSolveScope &) = delete;
    ~XmasqueSolveScope();
};
// 1 when all n values are finite.
int Are_Xmasque_Values_Finite(const double *v, int n);
// The plane of the variables (-eps0, ky, kz[, w]): w = x[3] when n = 4, else
// 0; the angle as atan2 gives it (0 without curvature).
XmasqueStrainPlane Get_Xmasque_Variable_Plane(int n, const double *x);
// The angle brought into [0, 2π).
double Reduce_Xmasque_Angle(double angle);
// a + tau (b - a) in Cartesian components, returned in polar form.
XmasqueStrainPlane Interpolate_Xmasque_Strain_Planes(const XmasqueStrainPlane *a, const XmasqueStrainPlane *b,
                                                     double tau);
// The utilisation of the plane into *u; 0 (u untouched) when it cannot be
// computed.
[[nodiscard]] int Get_Xmasque_Plane_Utilisation(XmasqueSection *section, const XmasqueStrainPlane *plane, double *u);
// (F · f)/|F|² over the first m components (1 to 4); 0 when F is zero there.
double Project_Xmasque_Forces(const XmasqueForces *f, const XmasqueForces *target, int m);
// Notes a plane whose residual could be evaluated (squared norm sum) as the
// running solve's last good one, and sets iflag to -1 when the residual is
// within the tolerance.
void Note_Xmasque_Solve_Residual(const XmasqueStrainPlane *plane, double sum, int *iflag);
// Ends a solve from its objective function because an integration failed:
// the count values are zeroed, the iteration state marks the failure and
// iflag becomes -2.
void Stop_Xmasque_Solve_Not_Integrated(double *values, int count, int *iflag);

// The target utilisation of the running ultimate-plane solve (1.0 otherwise).
double Get_Xmasque_Target_Utilisation(void);
// Puts the target utilisation and the basis back to their start.
void Reset_Xmasque_Ultimate_Solve_State(void);
