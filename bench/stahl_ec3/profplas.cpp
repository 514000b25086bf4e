// One plastic cross-section check of a rolled I from the library under N,
// M_y and V_z without print list: the section values with the plastic moduli
// are recomputed in every call.
#include <benchmark/benchmark.h>

#include "bench/material/benchprof.h"
#include "material/stprof/stprofval.h"
#include "stahl_ec3/profile/profplas.h"

namespace {

void BM_PlasticStressRolledI(benchmark::State &state)
{
    SteelProfile p = Library_Profile("IPE300", PROFILE_I);
    if (Calc_Profile_Values(&p, nullptr, 0, nullptr) != CHECK_PASSED) {
        state.SkipWithError("IPE300 has no section values");
        return;
    }
    double u = 0.0, u_check = 0.0, u_ct = 0.0;
    for (auto _ : state) {
        const int r = Check_Profile_Plastic_Stress(&p, 1.0, 0, 0, 1, -200e3, 80e6, 0.0, 0.0, 150e3, 0.0, 0.0, 0.0,
                                                   &u, &u_check, &u_ct, nullptr, 0);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(u);
    }
}
BENCHMARK(BM_PlasticStressRolledI);

} // namespace
