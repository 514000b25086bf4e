// One elastic stress check of a rolled I from the library under N, M_y and
// V_z without print list, as the notched-beam check of the hinged connection
// calls it for every section and load combination.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/material/benchprof.h"
#include "material/stprof/stprofval.h"
#include "stahl_ec3/profile/profelast.h"

namespace {

void BM_ElasticStressRolledI(benchmark::State &state)
{
    SteelProfile p = Library_Profile("IPE300", PROFILE_I);
    if (Calc_Profile_Values(&p, nullptr, 0, nullptr) != CHECK_PASSED) {
        state.SkipWithError("IPE300 has no section values");
        return;
    }
    double u = 0.0, u_sigma = 0.0, u_ct = 0.0;
    for (auto _ : state) {
        const int r = Check_Profile_Elastic_Stress(&p, 1.0, 0, 0, 1, 0, 50.0, 80.0, 0.0, 0.0, 120.0, 0.0, 0.0, 0.0,
                                                   &u, &u_sigma, &u_ct, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                   nullptr, 0);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(u);
    }
}
BENCHMARK(BM_ElasticStressRolledI);

} // namespace
