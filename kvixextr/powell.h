// Powell hybrid solvers for n nonlinear equations in n unknowns.
//
// Subroutine form: every argument is passed by address. The numerical
// building blocks (QR factorisation, dogleg step, rank-one update) come from
// cminpack; the iteration loops are ours. Differences from the textbook
// routines:
//  - iter (last argument) counts 1 for the start point plus one per accepted
//    step; the limit maxfev applies to this count (info 2), not to the number
//    of function evaluations;
//  - the Jacobian solver calls the function with iflag 3 after every dogleg
//    step d (passed in the fvec position, the step taken is -d) so that the
//    caller may shorten it;
//  - a negative iflag at a trial point leaves x and fvec at that trial point;
//  - during the difference Jacobian a flag of -1 does not stop anything,
//    only a flag below -1 does.
// In this system a function sets iflag -1 when its residual is small enough,
// so callers count info 1 and info -1 as success.
#pragma once

// Function of the Jacobian solvers. iflag 1: fill fvec; 2: fill fjac
// (column-major, leading dimension *ldfjac); 3: fvec holds the dogleg vector
// d, which may be shortened in place; 0: printing call (only with nprint > 0).
typedef void (*HybridPowellJacFcn)(int *n, double *x, double *fvec, double *fjac, int *ldfjac,
                                   int *iflag);

// Function of the difference solvers. iflag 1: fill fvec at x; 2: the same at
// a perturbed x during the difference Jacobian; 0: printing call.
typedef void (*HybridPowellFcn)(int *n, double *x, double *fvec, int *iflag);

// Default for an iteration limit below 1 in the easy-call drivers.
constexpr int HYBRID_POWELL_DEFAULT_MAXFEV = 200;

void Solve_Hybrid_Powell_Jacobian(HybridPowellJacFcn fcn, int *n, double *x, double *fvec,
                                  double *fjac, int *ldfjac, double *xtol, int *maxfev,
                                  double *diag, int *mode, double *factor, int *nprint, int *info,
                                  int *nfev, int *njev, double *r, int *lr, double *qtf,
                                  double *wa1, double *wa2, double *wa3, double *wa4, int *iter);

// Easy-call driver: mode 2 with diag 1, factor 100, no printing. The work
// array needs at least n(n+13)/2 doubles. A maxfev below 1 becomes 200 and is
// written back. info 5 is reported as 4.
void Solve_Hybrid_Powell_Jacobian_Simple(HybridPowellJacFcn fcn, int *n, double *x, double *fvec,
                                         double *fjac, int *ldfjac, double *tol, int *maxfev,
                                         int *info, double *wa, int *lwa, int *iter);

void Solve_Hybrid_Powell(HybridPowellFcn fcn, int *n, double *x, double *fvec, double *xtol,
                         int *maxfev, int *ml, int *mu, double *epsfcn, double *diag, int *mode,
                         double *factor, int *nprint, int *info, int *nfev, double *fjac,
                         int *ldfjac, double *r, int *lr, double *qtf, double *wa1, double *wa2,
                         double *wa3, double *wa4, int *iter);

// Easy-call driver of the difference solver: dense Jacobian, the work array
// needs at least n(3n+13)/2 doubles. maxfev <= 0 becomes 200 and a negative
// epsfcn 0, both written back.
void Solve_Hybrid_Powell_Simple(HybridPowellFcn fcn, int *n, double *x, double *fvec, double *tol,
                                int *maxfev, double *epsfcn, int *info, double *wa, int *lwa,
                                int *iter);

// Forward-difference Jacobian (dense when ml + mu + 1 >= n, else banded).
// A flag of -1 from the function does not stop it; a flag below -1 does, with
// x restored. Exposed for the tests.
void Calc_Hybrid_Powell_Difference_Jacobian(HybridPowellFcn fcn, int n, double *x,
                                            const double *fvec, double *fjac, int ldfjac,
                                            int *iflag, int ml, int mu, double epsfcn, double *wa1,
                                            double *wa2);
