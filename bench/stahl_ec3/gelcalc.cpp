// The calculation of one hinged connection (a fin plate on one side of an
// IPE 400) with 10,000 load combinations: without a print list, as the online
// calculation and the capacity search run it, and with the print list of every
// combination at the standard results mode; and with every check on (welds,
// the secondary beam's section, a notch at the top), given per combination
// (goal: under 5 µs a combination).
#include "host/hostmsg.h"
#include "itools/ioli/ioliwrt.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "tests/stahl_ec3/gelenkanschl/gelcalcfix.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

const int COMBINATIONS = GELENKANSCHL_MAX_COMBINATIONS;

bool Make_Connection(GelenkanschlRecord *r, bool all_checks = false)
{
    setenv("DATA", STAHL_BINARY_DIR "/data", 1);
    Host_Set_Message_Echo(0);
    Host_Set_Refresh_Mode(1);
    if (Set_Gelenkanschl_Defaults(r) != CHECK_PASSED)
        return false;
    GelenkanschlModel &m = r->model;
    Set_Test_Fin_Plate(&m);
    r->check_welds = all_checks;
    r->check_nt_section = all_checks;
    if (all_checks) {
        m.side[0].notch_top = 1;
        m.side[0].e_o = 40.0;  // depth
        m.side[0].a_o = 120.0; // length
    }
    (void)Copy_Common_Material_And_Bolts(&m);
    Alloc_Gelenklasten(&r->loads, COMBINATIONS, GELENKLASTEN_MODE_HINGE);
    for (int i = 0; i < COMBINATIONS; ++i) {
        std::snprintf(r->loads.rows_b[i].name, sizeof r->loads.rows_b[i].name, "LK %d", i + 1);
        r->loads.rows_b[i].V1z = 10000.0 + 5.0 * i;
    }
    r->print_options.results_mode = OLI_RESULTS_STANDARD;
    r->print_options.graphics = 0;
    Calc_Gelenkanschl(r, nullptr);
    return r->input_error == 0 && r->governing_lc == COMBINATIONS;
}

// The calculation without a print list; all_checks as Make_Connection takes it.
void calc_without_print(benchmark::State &state, bool all_checks)
{
    GelenkanschlRecord r{};
    Init_Gelenkanschl(&r);
    if (!Make_Connection(&r, all_checks)) {
        state.SkipWithError("the connection of the benchmark does not pass");
        Free_Gelenkanschl(&r);
        return;
    }
    for (auto _ : state) {
        Calc_Gelenkanschl(&r, nullptr);
        benchmark::DoNotOptimize(r.max_util);
    }
    state.SetItemsProcessed(state.iterations() * COMBINATIONS);
    // combinations a second, inverted: the time of one combination
    state.counters["combination"] = benchmark::Counter(
        (double)COMBINATIONS, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Free_Gelenkanschl(&r);
}

void BM_Calc_Without_Print(benchmark::State &state)
{
    calc_without_print(state, false);
}
BENCHMARK(BM_Calc_Without_Print)->Unit(benchmark::kMillisecond);

void BM_Calc_With_Print(benchmark::State &state)
{
    GelenkanschlRecord r{};
    Init_Gelenkanschl(&r);
    FILE *f = std::tmpfile();
    if (!f || !Make_Connection(&r)) {
        state.SkipWithError("the connection of the benchmark does not pass");
        Free_Gelenkanschl(&r);
        if (f)
            std::fclose(f);
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::fflush(f);
        if (ftruncate(fileno(f), 0) != 0)
            state.SkipWithError("the print list cannot be emptied");
        std::rewind(f);
        Restart_OLI_Writer();
        state.ResumeTiming();
        Calc_Gelenkanschl(&r, f);
        End_OLI_Para(f);
        benchmark::DoNotOptimize(r.max_util);
    }
    state.SetItemsProcessed(state.iterations() * COMBINATIONS);
    std::fclose(f);
    Free_Gelenkanschl(&r);
}
BENCHMARK(BM_Calc_With_Print)->Unit(benchmark::kMillisecond);

void BM_Calc_All_Checks(benchmark::State &state)
{
    calc_without_print(state, true);
}
BENCHMARK(BM_Calc_All_Checks)->Unit(benchmark::kMillisecond);

} // namespace
