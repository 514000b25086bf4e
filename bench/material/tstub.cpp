// One T-stub resistance as the column-flange and end-plate components compute
// it per bolt row: m, e_min, the position check, the effective lengths (with
// alpha) and F_T,Rd; and the slowest way to alpha, the scan of the curves.
#include "host/hostmsg.h"
#include "material/bolt/fastener.h"
#include "material/comp/tstubalpha.h"
#include "material/comp/tstubleff.h"
#include "material/comp/tstubten.h"

#include <benchmark/benchmark.h>

static void BM_TStub_Resistance(benchmark::State &state)
{
    Host_Set_Message_Echo(0);
    PartialFactorRecord psf;
    Init_Partial_Factors(&psf);
    psf.from_annex = 1;   // the factors of the annex set in force
    TStub t;
    Init_TStub(&t);
    t.flange.t = 20;
    Init_Fastener_Defaults(&t.bolt);
    t.partial_factors = &psf;
    for (auto _ : state) {
        Reset_TStub_Geometry(&t);
        t.bolts_per_row = 2;
        t.single_row = 1;
        t.inner_row = 1;
        t.next_to_stiffener = 1;
        t.e = 45;
        t.m_2 = 60;
        t.m = Calc_TStub_M(TSTUB_COLUMN_FLANGE, 280, 8, 12, 45, 0, 0).m;
        t.m_calc = t.m;
        t.e_min = Calc_TStub_E_Min(TSTUB_COLUMN_FLANGE, 280, 250, 45, 0).e_min;
        benchmark::DoNotOptimize(Check_TStub_Geometry(&t, TSTUB_COLUMN_FLANGE, 37).result);
        (void)Calc_TStub_Leff(&t, TSTUB_COLUMN_FLANGE, 37, 0);
        Calc_TStub_Tension(&t, nullptr, 0, 1);
        benchmark::DoNotOptimize(t.F_T_Rd);
    }
}
BENCHMARK(BM_TStub_Resistance);

// lambda_2 = 0.05 lies outside the chart and lambda_1 = 0.7 below the
// alpha = 8 curve: alpha comes from the scan.
static void BM_TStub_Alpha_Scan(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Calc_TStub_Alpha(70, 30, 5).alpha);
}
BENCHMARK(BM_TStub_Alpha_Scan);
