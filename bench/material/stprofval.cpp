// Section values of a rolled I from the library: the dimension repair, the
// thin-walled model built and run through the solver, and the closed
// formulas (Calc_Profile_Values as every connection check calls it).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/material/benchprof.h"
#include "material/stprof/proflib.h"
#include "material/stprof/stprofdwqb.h"
#include "material/stprof/stprofval.h"

namespace {

void BM_RolledIValues(benchmark::State &state)
{
    const SteelProfile ipe = Library_Profile("IPE300", PROFILE_I);
    for (auto _ : state) {
        SteelProfile p = ipe;
        benchmark::DoNotOptimize(Calc_Profile_Values(&p, nullptr, 0, nullptr));
        benchmark::DoNotOptimize(p.I_T);
    }
}
BENCHMARK(BM_RolledIValues);

// The same without the remembered shapes: every round builds and solves the
// thin-walled model (a profile seen for the first time), for a rolled I with
// parallel flanges and one with tapered flanges.
void BM_RolledIValuesWithModel(benchmark::State &state)
{
    const SteelProfile ipe = Library_Profile(state.range(0) ? "IPN300" : "IPE300", PROFILE_I);
    for (auto _ : state) {
        Forget_Profile_DWQB_Values();
        SteelProfile p = ipe;
        benchmark::DoNotOptimize(Calc_Profile_Values(&p, nullptr, 0, nullptr));
        benchmark::DoNotOptimize(p.I_T);
    }
}
BENCHMARK(BM_RolledIValuesWithModel)->Arg(0)->Arg(1);

// The thin-walled model alone: building and solving.
void BM_RolledIModel(benchmark::State &state)
{
    SteelProfile p = Library_Profile("IPE300", PROFILE_I);
    for (auto _ : state)
        benchmark::DoNotOptimize(Calc_Profile_DWQB_Values(&p, nullptr, nullptr, 0, 0, nullptr));
}
BENCHMARK(BM_RolledIModel);

} // namespace
