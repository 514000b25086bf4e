// Thin-walled solver: the two-variable nonlinear solve of face intersections.
#pragma once

typedef void (*DwqbSolveFunction)(int *n, double *x, double *f, double *jac, int *ld, int *flag);

// Solves f(x) = 0 for two variables from the start x (the last iterate is
// left in x). Returns the solver's info: 1 converged, -1 stopped as converged
// by the function, other values failure.
int DWQB_Solve_2x2(DwqbSolveFunction fcn, double x[2], double tol, int max_iterations);
