// General cross-section: one ultimate-state search (load direction N with
// bending about both axes) for a reinforced rectangle and for a circular
// column outlined by many nodes.
#include <benchmark/benchmark.h>

#include <cmath>

#include "host/consts.h"
#include "kvixextr/xmasque/xmqrc.h"

namespace {

// Builds a reinforced-concrete section from plain coordinate arrays and times the ultimate-state
// search on it. The section is made once per run before the loop and freed after it, so only the
// search is measured.
XmasqueSection *make_section(int n, int m)
{
    std::vector<double> y(n), z(n), by(m), bz(m), area(m, 3.14e-4);
    for (int i = 0; i < n; i++) {
        // Four nodes mean the rectangle: i = 0 to 3 gives (-0.15, -0.25), (0.15, -0.25), (0.15,
        // 0.25), (-0.15, 0.25), the same sense of rotation as the circle.
        if (n == 4) {
            y[i] = (i == 1 || i == 2) ? 0.15 : -0.15;
            z[i] = i >= 2 ? 0.25 : -0.25;
        } else {
            y[i] = 0.3 * std::cos(TWO_PI * i / n);
            z[i] = 0.3 * std::sin(TWO_PI * i / n);
        }
    }
    // The bars lie on an ellipse with half-axes 0.1 and 0.2, which fits inside both outlines.
    for (int i = 0; i < m; i++) {
        by[i] = 0.1 * std::cos(TWO_PI * i / m);
        bz[i] = 0.2 * std::sin(TWO_PI * i / m);
    }
    return Create_Xmasque_RC_Section(1, n, y.data(), z.data(), m, by.data(), bz.data(), area.data(),
                                     Find_Xmasque_Builtin_Law("C30/37"), Find_Xmasque_Builtin_Law("BSt 500 SA"));
}

void BM_UltimateState(benchmark::State &state)
{
    XmasqueSection *s = make_section((int)state.range(0), (int)state.range(1));
    const XmasqueForces f = {{-800.0, 120.0, -40.0, 0.0}};
    const XmasqueIterCtl ctl = {1e-6, 100};
    for (auto _ : state) {
        // Zeroed in every round, so no search starts with the previous result.
        XmasqueStrainResult r = {};
        if (!Calc_Xmasque_Ultimate_State(s, &f, 1.0, &ctl, &r, 0))
            state.SkipWithError("no ultimate state");
        benchmark::DoNotOptimize(r.load_factor);
    }
    Free_Xmasque_Section(s);
}
BENCHMARK(BM_UltimateState)->Args({4, 8})->Args({64, 16})->Unit(benchmark::kMicrosecond);

} // namespace
