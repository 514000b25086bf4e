// All section values of a rolled I through the results driver in outline
// mode, model building included (goal: under 100 µs a section), and the same
// in line mode.
#include <benchmark/benchmark.h>

#include "bench/kvixextr/dwqbmodels.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbres.h"

namespace {

void run(benchmark::State &state, int outline)
{
    DWQB_Force_Outline = outline;
    for (auto _ : state) {
        build_rolled_i();
        const int rc = Calc_DWQB_Results();
        benchmark::DoNotOptimize(rc + DWQB_Values.v[SV_PL34]);
    }
    DWQB_Force_Outline = 0;
}

void BM_RolledISectionValuesOutline(benchmark::State &state)
{
    run(state, 1);
}
BENCHMARK(BM_RolledISectionValuesOutline)->Unit(benchmark::kMicrosecond);

void BM_RolledISectionValuesLine(benchmark::State &state)
{
    run(state, 0);
}
BENCHMARK(BM_RolledISectionValuesLine)->Unit(benchmark::kMicrosecond);

} // namespace
