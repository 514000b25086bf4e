// Section values of a rolled I from the library: the dimension repair, the
// thin-walled model built and run through the solver, and the closed
// formulas (Calc_Profile_Values as every connection check calls it).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "material/proflib.h"
#include "material/stprofdwqb.h"
#include "material/stprofval.h"

namespace {

SteelProfile Library_Profile(const char *name, int type)
{
    setenv("DATA", STAHL_BINARY_DIR "/data", 1);
    ProfileLookup look;
    SteelProfile p;
    Reset_Profile(&p);
    p.database = Init_Profile_Library(&look);
    p.source = PROFILE_SOURCE_LIBRARY;
    p.type = type;
    Find_Profile_In_Library(&look, name);
    Fill_Profile_From_Library(&look, &p);
    Init_Material_Defaults(&p.material);
    return p;
}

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
