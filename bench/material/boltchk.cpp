// One complete check of a bolted lap joint as the connection checks make it
// per load combination: the input check with its distances, a category A
// shear joint with category D tension, the interaction, block tearing and an
// angle; and a pin joint with its eye-bar geometry and serviceability checks.
#include "material/bolt/boltchk.h"
#include "host/hostmsg.h"
#include "tests/material/bolt/boltex.h"

#include <benchmark/benchmark.h>

static void Run_Joint(benchmark::State &state, BoltedJointRecord *j)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(Calc_Bolted_Joint(j, nullptr, 1));
        benchmark::DoNotOptimize(j->results.U_max);
    }
}

static void BM_Bolted_Lap_Joint(benchmark::State &state)
{
    Host_Set_Message_Echo(0);
    PartialFactorRecord pf;
    Init_Test_Partial_Factors(&pf);
    BoltedJointRecord j;
    Init_Test_Bolted_Joint(&j, &pf, BoltSize::M20, BoltClass::Bc_8_8);
    j.options = JOINT_OPT_THREAD_IN_SHEAR;
    j.tension_category = JOINT_TENSION_D;
    Add_Test_Group_Checks(&j);
    j.F_Ed = 60000;
    j.Ft_Ed = 20000;
    j.Veff_Ed = 150000;
    j.N_Ed = 90000;
    Run_Joint(state, &j);
}
BENCHMARK(BM_Bolted_Lap_Joint);

static void BM_Pin_Joint(benchmark::State &state)
{
    Host_Set_Message_Echo(0);
    PartialFactorRecord pf;
    Init_Test_Partial_Factors(&pf);
    BoltedJointRecord j;
    Init_Test_Pin_Joint(&j, &pf);
    j.fastener.pin_replaceable = 1;
    j.plate2.t = 12;
    j.eye_bar_geometry = 2;
    j.e1 = 60;
    j.e2 = 40;
    j.F_Ed = 100000;
    j.F_Ed_ser = 60000;
    Run_Joint(state, &j);
}
BENCHMARK(BM_Pin_Joint);
