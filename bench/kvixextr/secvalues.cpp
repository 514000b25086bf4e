// The section-values driver: a request answered from its cache, and one
// computed afresh (model, solver and stress buffer) each time.
#include "kvixextr/dwqb/dwqbops.h"
#include "kvixextr/seccheck/secbuf.h"
#include "kvixextr/seccheck/secvals.h"
#include "stahl_ec3/reset.h"

#include <benchmark/benchmark.h>

static SectionDefinition ipe300(void)
{
    SectionDefinition d;
    Init_Section_Definition(&d);
    SectionShapeValues s{30, 15, 0.71, 1.07, 0, 0, 0, 0, 0, 0};
    (void)Set_Section_Definition_User(&d, 5, 100, 0, 0, &s, &s);
    return d;
}

static void BM_Section_Values_Cached(benchmark::State &state)
{
    Reset_All_State();
    SectionDefinition d = ipe300();
    // This untimed call does the full calculation, so the loop measures repeats only.
    if (!Calc_Section_Definition_Values(&d, 0.5, nullptr, 2))
        state.SkipWithError("section not computed");
    for (auto _ : state)
        benchmark::DoNotOptimize(Calc_Section_Definition_Values(&d, 0.5, nullptr, 2));
}
BENCHMARK(BM_Section_Values_Cached);

static void BM_Section_Values_Fresh(benchmark::State &state)
{
    Reset_All_State();
    SectionDefinition d = ipe300();
    for (auto _ : state) {
        // Without this, the rounds after the first would be answered from the cache.
        Invalidate_Section_Values_Cache();
        benchmark::DoNotOptimize(Calc_Section_Definition_Values(&d, 0.5, nullptr, 2));
        benchmark::DoNotOptimize(Calc_Section_Stresses(10, 0, 5, 0, 1000, 0, 0, 0));
    }
}
BENCHMARK(BM_Section_Values_Fresh);
