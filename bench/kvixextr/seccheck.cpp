// One full section check of a rolled I (IPE 300, S235, EN 1993) under N,
// V_z and M_y: section values from the cache, stresses at every point, the
// elastic checks, the partial-internal-forces method, the c/t
// classification and flexural buckling about both axes, without print.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "kvixextr/seccheck/seccheck.h"
#include "kvixextr/seccheck/secdef.h"
#include "kvixextr/seccheck/tsvparts.h"

namespace {

void BM_SectionCheckRolledI(benchmark::State &state)
{
    setenv("DATA", STAHL_BINARY_DIR "/data", 1);
    SectionDefinition def;
    (void)Init_Section_Definition(&def);
    (void)Set_Section_Definition_Profile(&def, 5, 100, "IPE300");
    SectionRequest request{};
    SectionCheckData data{};
    char name[SECTION_REQUEST_NAME_SIZE] = {};
    if (!Make_Section_Request(&def, &request, &data.dims, 0.5, name) || request.record_number <= 0) {
        state.SkipWithError("IPE300 is not in the library");
        return;
    }
    const int plastic = Set_TSV_Section_Parts_Checked(1, &request, &data, name);
    auto both = [](int v) { return v * 65536 + v; };
    data.options[SECCHK_OPT_PLASTIC] = both(plastic == 3 ? 3 : 2);
    data.options[SECCHK_OPT_CT] = both(1);
    data.options[SECCHK_OPT_ELASTIC] = both(7);
    data.options[SECCHK_OPT_ELEMENTS] = both(0x1000 | 0x300);
    data.beta_y = data.beta_z = 1.0f;
    data.l_y = 6.0f;
    data.l_z = 3.0f;
    const int options[2] = {1, 0};
    double r[9];
    double *outs[9];
    for (int i = 0; i < 9; i++)
        outs[i] = &r[i];
    SectionCheckContext context;
    double u_b = 0.0;
    for (auto _ : state) {
        const int result = Check_Section(options, -300.0, 0.0, 80.0, 0.0, 90.0, 0.0, 0.0, 0.0, &request, name, &data,
                                         1.0, outs, 1.1, &u_b, 0, 0, nullptr, nullptr, &context);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(r[SECCHK_OUT_U]);
    }
    (void)Release_Section_Definition(&def);
}
BENCHMARK(BM_SectionCheckRolledI);

} // namespace
