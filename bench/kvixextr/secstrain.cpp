// One plastic check of a rolled I under N, V_z and M_y: by the strain
// iteration (shear factor and normal load factor iterated to one value) and
// by the general method alone (one ultimate state of the general
// cross-section analysis, without shear), both on a calculated model.
#include <benchmark/benchmark.h>

#include "bench/kvixextr/dwqbmodels.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbres.h"
#include "kvixextr/seccheck/secstrain.h"

namespace {

PloMaterial steel(void)
{
    PloMaterial m = {};
    m.f_y = 23.5;
    m.E = 21000.0;
    m.eps_u = 150.0;
    m.hardening = 0.001;
    m.weight = 1.0;
    return m;
}

PloForces loads(void)
{
    PloForces f = {};
    f.n = -400.0;
    f.v_z = 300.0;
    f.m_y = 20000.0;
    return f;
}

bool calculated_rolled_i(benchmark::State &state)
{
    DWQB_Force_Outline = 1;
    build_rolled_i();
    if (Update_DWQB_Results() != 0) {
        state.SkipWithError("the rolled I did not calculate");
        return false;
    }
    return true;
}

void finish(void)
{
    Reset_DWQB_Model();
    DWQB_Force_Outline = 0;
}

void BM_RolledIStrainIteration(benchmark::State &state)
{
    if (!calculated_rolled_i(state)) return;
    const PloMaterial m = steel();
    const PloForces f = loads();
    for (auto _ : state) {
        PloResult r;
        const int rc = Calc_DWQB_PLO_Result(&f, &m, nullptr, &r, nullptr);
        if (!rc) state.SkipWithError("no limit state");
        benchmark::DoNotOptimize(r.u_pl);
    }
    finish();
}
BENCHMARK(BM_RolledIStrainIteration)->Unit(benchmark::kMillisecond);

void BM_RolledIGeneralUltimateState(benchmark::State &state)
{
    if (!calculated_rolled_i(state)) return;
    const PloMaterial m = steel();
    PloForces f = loads();
    f.v_z = 0.0;
    f.m_y += 15.0 * f.n; // about the origin at the top edge: N acts at the centroid
    const XmasqueIterCtl ctl = {0.0001, 100};
    for (auto _ : state) {
        XmasqueStrainResult r = {};
        int status = 0;
        const int rc = Calc_DWQB_PLO_Limit_State(&f, &m, &ctl, 0.0, 0, nullptr, 1.0, &r, 0, &status);
        if (!rc) state.SkipWithError("no ultimate state");
        benchmark::DoNotOptimize(r.load_factor);
    }
    finish();
}
BENCHMARK(BM_RolledIGeneralUltimateState)->Unit(benchmark::kMillisecond);

} // namespace
