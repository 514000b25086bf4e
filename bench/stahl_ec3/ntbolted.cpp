// The verification of one side at the secondary beam as the calculation runs
// it per load combination, without a print list: a fin plate with two rows of
// bolts on an IPE 300 under shear and normal force, by the EN 1993-1-8 rules
// and by the ECCS rules (with the plastic redistribution), a pair of cleats,
// and the model-safety checks of the side.
#include "stahl_ec3/gelenkanschl/ntbolt/ntbolted.h"
#include "host/hostmsg.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/modelsafe.h"
#include "tests/stahl_ec3/gelenkanschl/gelmodel.h"

#include <benchmark/benchmark.h>

namespace {

// The side of the bolted-part tests with the ECCS rules on or off, the model
// safety checked, ü_u 75, a weld of 5 mm and a tension of 20 kN.
void fill_side(GelenkanschlModel &m, GelenkanschlResult &r, int kind, int eccs)
{
    (void)Set_Test_NT_Side(&m, &r, kind); // the M20 8.8 always passes
    m.eccs_design = eccs;
    m.check_model_safety = 1;
    GelenkanschlSide &s = m.side[0];
    s.ue_u = 75.0;
    s.a_w = 5.0;
    r.n_ed[0] = 20e3;
}

void Run_Side(benchmark::State &state, int kind, int eccs)
{
    Host_Set_Message_Echo(0);
    GelenkanschlModel m;
    GelenkanschlResult r;
    fill_side(m, r, kind, eccs);
    for (auto _ : state) {
        r.u_shear[0] = r.u_normal[0] = 0.0;
        CheckResult failed = Calc_NT_Bolted_Resistance(&m, &r, 0, nullptr, 0, 0, 0);
        failed |= Calc_Side_Model_Safety_NT(&m, 0).result;
        benchmark::DoNotOptimize(failed);
        benchmark::DoNotOptimize(m.side[0].v_rd_nt);
    }
}

void BM_NT_Side_Fin_Plate(benchmark::State &state)
{
    Run_Side(state, GELENKANSCHL_FIN_PLATE, 0);
}
BENCHMARK(BM_NT_Side_Fin_Plate);

void BM_NT_Side_Fin_Plate_ECCS(benchmark::State &state)
{
    Run_Side(state, GELENKANSCHL_FIN_PLATE, 1);
}
BENCHMARK(BM_NT_Side_Fin_Plate_ECCS);

void BM_NT_Side_Cleats(benchmark::State &state)
{
    Run_Side(state, GELENKANSCHL_CLEATS_BOLTED, 0);
}
BENCHMARK(BM_NT_Side_Cleats);

} // namespace
