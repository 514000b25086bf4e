// One check of each basic component as the verification of a connection runs
// it per load combination: the input check and the calculation of the
// component's example, without a print list; and the T-stub in compression.
#include "host/hostmsg.h"
#include "material/comp/compbear.h"
#include "material/comp/compbshear.h"
#include "material/comp/compbtens.h"
#include "material/comp/compplate.h"
#include "material/comp/compweb.h"
#include "material/comp/compweld.h"
#include "material/comp/tstubcomp.h"
#include "tests/material/comp/tstubhand.h"

#include <benchmark/benchmark.h>

namespace {

// Check and calculation of one component record, the way its callers run them.
template <typename Record, auto Check, auto Calc>
void Run_Component(benchmark::State &state, void (*example)(Record *), double Record::*result)
{
    Host_Set_Message_Echo(0);
    Record r;
    example(&r);
    for (auto _ : state) {
        const bool failed = Check(&r, nullptr, 0, 0) != 0 || Calc(&r, nullptr, 0) != 0;
        benchmark::DoNotOptimize(failed);
        benchmark::DoNotOptimize(r.*result);
    }
}

void BM_Beam_Web_Tension(benchmark::State &state)
{
    Run_Component<BeamWebTensionComponent, Check_Beam_Web_Tension, Calc_Beam_Web_Tension>(
        state, Init_Beam_Web_Tension_Example, &BeamWebTensionComponent::F_t_wb_Rd);
}
BENCHMARK(BM_Beam_Web_Tension);

void BM_Plate_Axial_Shear(benchmark::State &state)
{
    Run_Component<PlateAxialShearComponent, Check_Plate_Axial_Shear, Calc_Plate_Axial_Shear>(
        state, Init_Plate_Axial_Shear_Example, &PlateAxialShearComponent::N_t_Rd);
}
BENCHMARK(BM_Plate_Axial_Shear);

void BM_Bolts_Tension(benchmark::State &state)
{
    Run_Component<BoltsTensionComponent, Check_Bolts_Tension, Calc_Bolts_Tension>(state, Init_Bolts_Tension_Example,
                                                                                  &BoltsTensionComponent::result);
}
BENCHMARK(BM_Bolts_Tension);

void BM_Bolts_Shear(benchmark::State &state)
{
    Run_Component<BoltsShearComponent, Check_Bolts_Shear, Calc_Bolts_Shear>(state, Init_Bolts_Shear_Example,
                                                                            &BoltsShearComponent::shear_result);
}
BENCHMARK(BM_Bolts_Shear);

void BM_Plate_Bearing(benchmark::State &state)
{
    Run_Component<PlateBearingComponent, Check_Plate_Bearing, Calc_Plate_Bearing>(state, Init_Plate_Bearing_Example,
                                                                                  &PlateBearingComponent::result);
}
BENCHMARK(BM_Plate_Bearing);

void BM_Weld_Component(benchmark::State &state)
{
    Run_Component<WeldComponent, Check_Weld_Component, Calc_Weld_Component>(state, Init_Weld_Component_Example,
                                                                            &WeldComponent::F_w_Rd);
}
BENCHMARK(BM_Weld_Component);

// A base plate of 300 x 400 x 20 mm under a column plate of 200 x 20 mm on
// C20/25, with a design force to check.
void BM_TStub_Compression(benchmark::State &state)
{
    Host_Set_Message_Echo(0);
    TStubCompressionOwner owner;
    Init_Partial_Factors(&owner.partial_factors);
    owner.partial_factors.from_annex = 1;   // the factors of the annex set in force
    owner.owner_setting = 0;
    owner.check = 1;
    TStubCompression *t = &owner.tstub;
    Init_Base_Plate_Example(t);
    t->F_C_Ed = 250000.0;
    Link_TStub_Compression(&owner);
    for (auto _ : state) {
        int failed = Calc_TStub_Compression(t, nullptr, 0);
        benchmark::DoNotOptimize(failed);
        benchmark::DoNotOptimize(t->F_C_Rd);
    }
}
BENCHMARK(BM_TStub_Compression);

} // namespace
