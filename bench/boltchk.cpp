// One complete check of a bolted lap joint as the connection checks make it
// per load combination: the input check with its distances, a category A
// shear joint with category D tension, the interaction, block tearing and an
// angle; and a pin joint with its eye-bar geometry and serviceability checks.
#include "host/hostmsg.h"
#include "material/boltchk.h"

#include <benchmark/benchmark.h>

static void Init_Bench_Factors(PartialFactorRecord *pf)
{
    Init_Partial_Factors(pf);
    pf->from_annex = 0;
    pf->gamma_M0 = 1.0;
    pf->gamma_M2 = 1.25;
    pf->gamma_M3 = 1.25;
    pf->gamma_M3_ser = 1.1;
    pf->gamma_M4 = 1.0;
    pf->gamma_M6_ser = 1.0;
    pf->gamma_M7 = 1.1;
}

static void BM_Bolted_Lap_Joint(benchmark::State &state)
{
    Host_Set_Message_Echo(0);
    PartialFactorRecord pf;
    Init_Bench_Factors(&pf);
    BoltedJointRecord j;
    Init_Bolted_Joint(&j);
    j.partial_factors = &pf;
    j.fastener.size = 6;        // M20
    j.fastener.bolt_class = 5;  // 8.8
    j.plate1.t = j.plate2.t = 10;
    j.e1 = j.e1_2 = 40;
    j.p1 = 60;
    j.e2 = 35;
    j.p2 = 70;
    j.options = JOINT_OPT_THREAD_IN_SHEAR | JOINT_OPT_SYMMETRIC_CENTRIC;
    j.check_block_tearing = j.check_angle = 1;
    j.A_nt = 480;
    j.A_nv = 1340;
    j.bolts_per_row = 2;
    j.A_net_L = 800;
    j.loads_given = 1;
    j.F_Ed = 60000;
    j.Ft_Ed = 20000;
    j.Veff_Ed = 150000;
    j.N_Ed = 90000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Calc_Bolted_Joint(&j, nullptr, 1));
        benchmark::DoNotOptimize(j.results.U_max);
    }
}
BENCHMARK(BM_Bolted_Lap_Joint);

static void BM_Pin_Joint(benchmark::State &state)
{
    Host_Set_Message_Echo(0);
    PartialFactorRecord pf;
    Init_Bench_Factors(&pf);
    BoltedJointRecord j;
    Init_Bolted_Joint(&j);
    j.partial_factors = &pf;
    j.fastener.kind = FASTENER_PIN;
    j.fastener.pin_d = 29;
    j.fastener.d0 = 30;
    j.fastener.pin_replaceable = 1;
    j.plate1.t = 20;
    j.plate2.t = 12;
    j.shear_category = 0;
    j.tension_category = 0;
    j.eye_bar_geometry = 2;
    j.e1 = 60;
    j.e2 = 40;
    j.loads_given = 1;
    j.F_Ed = 100000;
    j.F_Ed_ser = 60000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Calc_Bolted_Joint(&j, nullptr, 1));
        benchmark::DoNotOptimize(j.results.U_max);
    }
}
BENCHMARK(BM_Pin_Joint);
