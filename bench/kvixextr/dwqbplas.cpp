// Plastic capacities of a rolled I in four directions through the general
// cross-section analysis: the whole road (model, calculation, strain-analysis
// section, eight ultimate states) and the evaluations alone on a kept section.
#include <benchmark/benchmark.h>

#include "bench/kvixextr/dwqbmodels.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbres.h"
#include "kvixextr/dwqb/dwqbxmq.h"

namespace {

void BM_RolledIPlasticCapacities(benchmark::State &state)
{
    DWQB_Force_Outline = 1;
    for (auto _ : state) {
        build_rolled_i();
        DwqbCapacityResult r[DWQB_CAPACITY_RESULTS];
        const int rc = Update_DWQB_Results() == 0 ? Calc_DWQB_Plastic_Capacities(r) : 0;
        benchmark::DoNotOptimize(rc + r[0].W);
    }
    Reset_DWQB_Model();
    DWQB_Force_Outline = 0;
}
BENCHMARK(BM_RolledIPlasticCapacities)->Unit(benchmark::kMillisecond);

void BM_RolledIPlasticCapacitiesKeptSection(benchmark::State &state)
{
    DWQB_Force_Outline = 1;
    build_rolled_i();
    if (Update_DWQB_Results() != 0) state.SkipWithError("the rolled I did not calculate");
    for (auto _ : state) {
        DwqbCapacityResult r[DWQB_CAPACITY_RESULTS];
        const int rc = Calc_DWQB_Plastic_Capacities(r);
        benchmark::DoNotOptimize(rc + r[1].W);
    }
    Reset_DWQB_Model();
    DWQB_Force_Outline = 0;
}
BENCHMARK(BM_RolledIPlasticCapacitiesKeptSection)->Unit(benchmark::kMillisecond);

} // namespace
