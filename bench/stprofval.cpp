// Section values of a rolled I from the library: the dimension repair, the
// thin-walled model built and run through the solver, and the closed
// formulas (Calc_Profile_Values as every connection check calls it).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/benchprof.h"
#include "material/proflib.h"
#include "material/stprofdwqb.h"
#include "material/stprofval.h"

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

// The thin-walled model alone: building and solving.
void BM_RolledIModel(benchmark::State &state)
{
    SteelProfile p = Library_Profile("IPE300", PROFILE_I);
    for (auto _ : state)
        benchmark::DoNotOptimize(Calc_Profile_DWQB_Values(&p, nullptr, nullptr, 0, 0, nullptr));
}
BENCHMARK(BM_RolledIModel);

} // namespace
