// The verification of one side at the secondary beam as the calculation runs
// it per load combination, without a print list: a fin plate with two rows of
// bolts on an IPE 300 under shear and normal force, by the EN 1993-1-8 rules
// and by the ECCS rules (with the plastic redistribution), a pair of cleats,
// and the model-safety checks of the side.
#include "stahl_ec3/gelenkanschl/ntbolted.h"
#include "host/hostmsg.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/modelsafe.h"

#include <benchmark/benchmark.h>

namespace {

void fill_side(GelenkanschlModel &m, GelenkanschlResult &r, int kind, int eccs)
{
    m = GelenkanschlModel{}; // the initialisation leaves the eccentricities alone
    Init_Gelenkanschl_Model(&m);
    r = GelenkanschlResult{};
    m.kind = kind;
    m.eccs_design = eccs;
    m.check_model_safety = 1;
    m.partial_factors.gamma_M0 = 1.0;
    m.partial_factors.gamma_M2 = 1.25;
    m.face_distance = 4.3;
    GelenkanschlSide &s = m.side[0];
    s.present = 1;
    s.nt_profile.type = PROFILE_I;
    s.nt_profile.h = 300.0;
    s.nt_profile.t_w = 7.1;
    s.nt_profile.A_vz = 2568.0;
    s.nt_profile.z_s = 150.0;
    s.nt_profile.d_w = 248.6;
    Init_Material_Defaults(&s.nt_profile.material);
    s.fin_plate.t = 10.0;
    s.fin_plate.b = 150.0;
    s.fin_plate.l = 100.0;
    Init_Material_Defaults(&s.fin_plate.mat);
    s.cleat_profile.type = PROFILE_ANGLE;
    s.cleat_profile.h = 100.0;
    s.cleat_profile.t_w = 10.0;
    s.cleat_profile.rolled = 1;
    s.cleat_profile.r = 12.0;
    Init_Material_Defaults(&s.cleat_profile.material);
    s.b_a = 150.0;
    s.ue_o = 75.0;
    s.ue_u = 75.0;
    s.s = 10.0;
    s.a_w = 5.0;
    Init_Fastener_Defaults(&s.nt_fastener);
    s.nt_fastener.bolt_class = 5;
    s.nt_fastener.large_width = 0;
    (void)Check_Fastener(&s.nt_fastener, nullptr, 0); // the M20 8.8 always passes
    s.nt_bolt_option = 1;
    s.nt_n_z = 2;
    s.nt_e_z0 = 40.0;
    s.nt_p_z[0] = 70.0;
    s.nt_n_x = 1;
    s.nt_e_x0 = 40.0;
    r.vz_ed[0] = 100e3;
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
        failed |= Check_Model_Safety_NT(&m, 0, nullptr, 0);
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
