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
    ProfileStressInput in{};
    in.profile = &p;
    in.gamma = 1.0;
    in.check = 1;
    const double forces[8] = {50.0, 80.0, 0.0, 0.0, 120.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < 8; i++)
        in.forces[i] = forces[i];
    in.report_u_sigma = in.report_u_ct = 1;
    for (auto _ : state) {
        const ProfileStressResult r = Check_Profile_Elastic_Stress(in, false).result;
        benchmark::DoNotOptimize(r.answer);
        benchmark::DoNotOptimize(r.u);
    }
}
BENCHMARK(BM_ElasticStressRolledI);

} // namespace
