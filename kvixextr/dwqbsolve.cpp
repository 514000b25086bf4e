#include "kvixextr/dwqbsolve.h"

#include <cmath>

// TODO(powell): replace by the Powell hybrid solver (easy-call driver with the
// analytic Jacobian, n = 2, work area of 15 doubles) once it is on main.
int DWQB_Solve_2x2(DwqbSolveFunction fcn, double x[2], double tol, int max_iterations)
{
    int n = 2, ld = 2;
    double f[2], jac[4];
    for (int it = 0; it < max_iterations; it++) {
        int flag = 1;
        fcn(&n, x, f, jac, &ld, &flag);
        if (flag < 0) return flag;
        flag = 2;
        fcn(&n, x, f, jac, &ld, &flag);
        if (flag < 0) return flag;
        double det = jac[0] * jac[3] - jac[2] * jac[1];
        if (det == 0.0) return 4;
        double dx0 = (f[0] * jac[3] - jac[2] * f[1]) / det;
        double dx1 = (jac[0] * f[1] - jac[1] * f[0]) / det;
        x[0] -= dx0;
        x[1] -= dx1;
        if (std::sqrt(dx0 * dx0 + dx1 * dx1) <= tol * (tol + std::sqrt(x[0] * x[0] + x[1] * x[1]))) return 1;
    }
    return 2;
}
