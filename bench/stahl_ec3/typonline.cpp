// Online recomputation of the sheet: after every edit the page is taken into
// the typed connection, the connection is calculated without a print list
// and the record goes back into the page. The default connection (end plate
// IS, catalogue entry 123) with three load combinations; goal: one
// recomputation under 20 ms, so that the sheet answers an edit at once.
#include "material/bolt/fasttab.h"
#include "stahl_ec3/reset.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "stahl_ec3/typverb/typpage.h"
#include "stahl_ec3/typverb/typverb.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

void BM_Typverb_Online_Recompute_3(benchmark::State &state)
{
    Reset_All_State();
    setenv("EXEC", STAHL_BINARY_DIR, 1);
    setenv("DATA", STAHL_BINARY_DIR "/data", 1);
    unsetenv("STAHL_EC3_PRIVATE");
    if (Read_Typverb_Catalog() != 0) {
        state.SkipWithError("no catalogue");
        return;
    }
    TypverbRecord *rec = Get_Typverb_Record();
    Reset_Typverb(rec);
    rec->bolt_class = Bolt_Class_Number(BoltClass::Bc_4_6);
    rec->online = 1;
    Alloc_Gelenklasten(&rec->loads, 3, GELENKLASTEN_MODE_HINGE);
    const double kn[3] = {40.0, 80.0, 120.0};
    for (int i = 0; i < 3; ++i) {
        std::snprintf(rec->loads.rows_b[i].name, sizeof rec->loads.rows_b[i].name, "LK %d", i + 1);
        rec->loads.rows_b[i].V1z = kn[i] * 1000.0;
    }
    Copy_Typverb_To_Sheet(rec);
    Recompute_Typverb_Sheet();
    if (rec->error != TYPVERB_CALC_OK || rec->governing_index < 0) {
        state.SkipWithError(Get_Typverb_Calc_Error());
        return;
    }
    for (auto _ : state) {
        Recompute_Typverb_Sheet();
        benchmark::DoNotOptimize(rec->governing);
    }
    Reset_All_State();
}
BENCHMARK(BM_Typverb_Online_Recompute_3)->Unit(benchmark::kMillisecond);

} // namespace
