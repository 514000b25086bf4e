// The verification of one side of a hinged connection for one load
// combination, as the calculation runs it for every combination, without a
// print list: an end plate (bolts, bearing, block tearing, bending, the
// secondary beam's web, bolts in tension and the end plate in bending) and a
// pair of angle cleats whose bolt group turns about the contact point found
// by the search over the contact height.
#include "host/hostmsg.h"
#include "stahl_ec3/gelenkanschl/gelside.h"
#include "tests/stahl_ec3/gelenkanschl/gelmodel.h"

#include <benchmark/benchmark.h>
#include <cstring>

namespace {

void Run_Side(benchmark::State &state, bool cleats)
{
    Host_Set_Message_Echo(0);
    GelenkanschlModel m;
    Init_Test_Connection(&m);
    if (cleats) {
        // The group turns about the contact point found over the contact height.
        Set_Test_Cleats(&m);
        m.no_contact_pressure = 0;
        m.side[0].s = 10;
    }
    GelenkanschlResult r;
    std::memset(&r, 0, sizeof r);
    r.vz_ed[0] = 100000;
    r.n_ed[0] = 20000;
    if (Check_Gelenkanschl_Side(&m, &r, 0, nullptr, 0, 0, 0)) {
        state.SkipWithError("the side of the benchmark does not pass");
        return;
    }
    for (auto _ : state) {
        const bool failed = Check_Gelenkanschl_Side(&m, &r, 0, nullptr, 0, 0, 0) != CHECK_PASSED;
        benchmark::DoNotOptimize(failed);
        benchmark::DoNotOptimize(r.min_v_rd[0]);
    }
}

void BM_Side_End_Plate(benchmark::State &state)
{
    Run_Side(state, false);
}
BENCHMARK(BM_Side_End_Plate);

void BM_Side_Angle_Cleats(benchmark::State &state)
{
    Run_Side(state, true);
}
BENCHMARK(BM_Side_Angle_Cleats);

} // namespace
