// One Powell solve of a 2-unknown system, and the section values of a
// 100-vertex polygon.
#include <benchmark/benchmark.h>

#include <cmath>

#include "itools/geo/geopoly.h"
#include "itools/geo/geosect.h"
#include "kvixextr/powell.h"

namespace {

// Rosenbrock's system: 1 - x = 0, 10 (y - x^2) = 0.
void rosenbrock(int *, double *x, double *f, double *j, int *ld, int *iflag)
{
    // One callback serves both requests: iflag 1 fills the residuals f, iflag 2 the derivatives j,
    // and each call leaves the other array untouched.
    if (*iflag == 1) {
        f[0] = 1.0 - x[0];
        f[1] = 10.0 * (x[1] - x[0] * x[0]);
    } else if (*iflag == 2) {
        // Stored column by column with stride ld: j[0] and j[1] are the derivatives of both
        // equations by x[0], those by x[1] start at j[ld]. At x[0] = -1.2, j[1] is 24.
        j[0] = -1.0;
        j[1] = -20.0 * x[0];
        j[*ld] = 0.0;
        j[*ld + 1] = 10.0;
    }
}

void BM_PowellSolve2(benchmark::State &state)
{
    for (auto _ : state) {
        // Set anew in each iteration, so that every solve starts at (-1.2, 1), with residuals 2.2
        // and -4.4, and not at an earlier result.
        double x[2] = {-1.2, 1.0}, f[2], fjac[4], wa[15];
        int n = 2, ld = 2, maxfev = 50, info = 0, lwa = 15, iter = 0;
        double tol = 1e-8;
        Solve_Hybrid_Powell_Jacobian_Simple(rosenbrock, &n, x, f, fjac, &ld, &tol, &maxfev, &info,
                                            wa, &lwa, &iter);
        benchmark::DoNotOptimize(x);
        if (info != 1)
            state.SkipWithError("solve failed");
    }
}
BENCHMARK(BM_PowellSolve2);

void BM_PolygonSectionValues100(benchmark::State &state)
{
    double x[100], y[100];
    Make_Circle_Polygon(50.0, 10.0, 20.0, 100, x, y);
    for (auto _ : state) {
        double xs, ys;
        Calc_Polygon_Centroid(100, x, y, &xs, &ys);
        double a = Calc_Polygon_Area(100, x, y);
        double ix = Calc_Polygon_Inertia_X(100, x, y);
        double iy = Calc_Polygon_Inertia_Y(100, x, y);
        double ixy = Calc_Polygon_Product_Inertia(100, x, y);
        // The sum uses all six values, so none of the calculations can be dropped as unused.
        benchmark::DoNotOptimize(xs + ys + a + ix + iy + ixy);
    }
}
BENCHMARK(BM_PolygonSectionValues100);

}  // namespace
