// Building the true outline of a rolled I section (model, winged edges,
// outlines with root fillets) as every outline-mode calculation does.
#include <benchmark/benchmark.h>

#include "bench/kvixextr/dwqbmodels.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbwing.h"

namespace {

void BM_RolledIOutlines(benchmark::State &state)
{
    for (auto _ : state) {
        build_rolled_i();
        int rc = Winged_Edge_Structure();
        rc |= Set_Line_Outlines();
        benchmark::DoNotOptimize(rc);
        benchmark::DoNotOptimize(DWQB_Model.line_head->seg[4].y0);
    }
}
BENCHMARK(BM_RolledIOutlines);

void BM_RolledIModelOnly(benchmark::State &state)
{
    for (auto _ : state) {
        build_rolled_i();
        benchmark::DoNotOptimize(DWQB_Model.line_tail);
    }
}
BENCHMARK(BM_RolledIModelOnly);

}  // namespace
