// Plastic resistance of a rolled I by partial internal forces: one check
// of normal force, shear and bending with its load increase on the plate
// model of the section, and the plate model with its shape factors.
#include <benchmark/benchmark.h>

#include "kvixextr/seccheck/secdef.h"
#include "kvixextr/seccheck/secvals.h"
#include "kvixextr/seccheck/tsvparts.h"
#include "kvixextr/seccheck/tsvplas.h"

#include <cstdlib>

namespace {

struct RolledI {
    SectionRequest request{};
    SectionCheckData check{};
    char name[SECTION_REQUEST_NAME_SIZE] = {};
    bool ok = false;
    RolledI()
    {
        setenv("DATA", STAHL_BINARY_DIR "/data", 1);
        SectionDefinition def;
        Init_Section_Definition(&def);
        ok = Set_Section_Definition_Profile(&def, 5, 100, "IPE300") == 1 &&
             Make_Section_Request(&def, &request, &check.dims, 0.0, name) == 1 && request.record_number > 0;
    }
};

void BM_RolledIPartialInternalForcesCheck(benchmark::State &state)
{
    RolledI s;
    if (!s.ok || Set_TSV_Section_Parts_Checked(1, &s.request, &s.check, s.name) != TSV_PARTS_BUILT) {
        state.SkipWithError("IPE300 has no plate model");
        return;
    }
    // N, V_z and M_y (kN, kNcm) beyond the resistance: the load increase
    // reduces the load to the limit.
    TsvForces f{};
    f.n = 400, f.v_z = 250, f.m_y = 18000, f.m_z = 500;
    const TsvStrength strength{23.5, 23.5 / 1.1};
    for (auto _ : state) {
        TsvResult r;
        const int rc = Calc_TSV_Section(&f, &strength, &s.request, &s.check, s.name, &r);
        benchmark::DoNotOptimize(rc + r.u);
    }
}
BENCHMARK(BM_RolledIPartialInternalForcesCheck)->Unit(benchmark::kMicrosecond);

void BM_RolledIPlateModelAndShapeFactors(benchmark::State &state)
{
    RolledI s;
    if (!s.ok) {
        state.SkipWithError("IPE300 not in the library");
        return;
    }
    for (auto _ : state) {
        const int rc = Set_TSV_Section_Parts_Checked(1, &s.request, &s.check, s.name);
        benchmark::DoNotOptimize(rc + s.check.part_block[14]);
    }
}
BENCHMARK(BM_RolledIPlateModelAndShapeFactors)->Unit(benchmark::kMicrosecond);

} // namespace
