// One calculation of an end plate in bending with four bolt rows (the row in
// the extension and three rows between the flanges, with automatic groups),
// as the verification of a connection runs it per load combination: the
// input check and the calculation, without a print list.
#include "host/hostmsg.h"
#include "material/comp/compendpl.h"

#include <benchmark/benchmark.h>

namespace {

void Four_Row_End_Plate(EndPlateBendingComponent *c)
{
    Init_End_Plate_Bending_Example(c);
    c->n = c->n_g = 4;
    c->end_plate.l = 480.0;
    c->profile_source = 0;
    c->h_b = 400.0;
    c->automatic_groups = 1;
    c->group_mode = 1;
    c->p[0] = 95.0;
    c->p[1] = c->p[2] = 80.0;
    for (int i = 0; i < 4; ++i)
        c->bolts[i] = 2;
}

void BM_End_Plate_Four_Rows(benchmark::State &state)
{
    Host_Set_Message_Echo(0);
    EndPlateBendingComponent c;
    Four_Row_End_Plate(&c);
    if (Check_End_Plate_Bending(&c, nullptr, 0, 0) || Calc_End_Plate_Bending(&c, nullptr, 0)) {
        state.SkipWithError("the end plate of the benchmark does not pass");
        return;
    }
    for (auto _ : state) {
        const bool failed =
            Check_End_Plate_Bending(&c, nullptr, 0, 0) != 0 || Calc_End_Plate_Bending(&c, nullptr, 0) != 0;
        benchmark::DoNotOptimize(failed);
        benchmark::DoNotOptimize(c.F_row[3]);
    }
}
BENCHMARK(BM_End_Plate_Four_Rows);

} // namespace
