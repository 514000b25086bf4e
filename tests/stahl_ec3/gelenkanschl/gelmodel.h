// The hinged connection of the side-check tests and benchmarks: an IPE 300
// connected to the web of an IPE 400 (S235, γM0 = 1.0, γM2 = 1.25) with M20
// 4.6 bolts in normal holes, as an end plate 200 x 150 x 10 mm (3 rows at
// 40 + 60 + 60, e_x,0 = 35 mm, thread in the shear plane) or as a pair of
// angle cleats L 100 x 10 (b_a = 150 mm, 2 rows at 40 + 70, one bolt per
// leg, e_x,0 = 40 mm, shank in the shear plane, without contact pressure).
#pragma once
#include "material/bolt/fastener.h"
#include "material/bolt/fasttab.h"
#include "material/stprof/stprofval.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

#include <cstring>

// A hinged-connection record in zeroed storage, initialised for a test and
// freed at its end.
struct Test_Gelenkanschl_Record {
    GelenkanschlRecord r{};
    Test_Gelenkanschl_Record() { Init_Gelenkanschl(&r); }
    ~Test_Gelenkanschl_Record() { Free_Gelenkanschl(&r); }
    Test_Gelenkanschl_Record(const Test_Gelenkanschl_Record &) = delete;
    Test_Gelenkanschl_Record &operator=(const Test_Gelenkanschl_Record &) = delete;
};

// A rolled I profile with its section values.
inline void Init_Test_I_Profile(SteelProfile *p, double h, double b, double tw, double tf, double r)
{
    Reset_Profile(p);
    p->type = PROFILE_I;
    p->h = h;
    p->b_fo = p->b_fu = b;
    p->t_w = tw;
    p->t_fo = p->t_fu = tf;
    p->rolled = 1;
    p->r = r;
    Init_Material_Defaults(&p->material);
    // The section values (shear areas, web depth, centroid) from the dimensions.
    (void)Calc_Profile_Values(p, nullptr, 0, "");
}

// Side 0 connected by the end plate.
inline void Set_Test_End_Plate(GelenkanschlModel *m)
{
    GelenkanschlSide &s = m->side[0];
    m->kind = GELENKANSCHL_END_PLATE;
    Init_Plate(&s.end_plate);
    Init_Material_Defaults(&s.end_plate.mat);
    s.end_plate.t = 10;
    s.end_plate.b = 150;
    s.end_plate.l = 200;
    s.ue_o = 50;
    s.ue_u = 50;
    s.a_w = 4;
    s.ht_n_z = 3;
    s.ht_e_z0 = 40;
    s.ht_p_z[0] = s.ht_p_z[1] = 60;
    s.ht_n_x = 2;
    s.ht_e_x0 = 35;
    s.ht_bolt_option = 1; // thread in the shear plane: A_s = 245 mm²
}

// Side 0 connected by the angle cleats.
inline void Set_Test_Cleats(GelenkanschlModel *m)
{
    GelenkanschlSide &s = m->side[0];
    m->kind = GELENKANSCHL_CLEATS_WELDED;
    m->no_contact_pressure = 1;
    Reset_Profile(&s.cleat_profile);
    s.cleat_profile.type = PROFILE_ANGLE;
    s.cleat_profile.h = s.cleat_profile.b_fo = 100;
    s.cleat_profile.t_w = s.cleat_profile.t_fo = 10;
    s.cleat_profile.rolled = 1;
    s.cleat_profile.r = 12;
    Init_Material_Defaults(&s.cleat_profile.material);
    s.b_a = 150;
    s.ue_o = 75; // the bolt group's centroid level with the beam's
    s.ht_n_z = 2;
    s.ht_e_z0 = 40;
    s.ht_p_z[0] = 70;
    s.ht_p_z[1] = 0;
    s.ht_n_x = 2;
    s.ht_e_x0 = 40;
    s.ht_bolt_option = 0; // shank in the shear plane: A = 314.2 mm²
}

// The model with side 0 present and connected by the end plate.
inline void Init_Test_Connection(GelenkanschlModel *m)
{
    std::memset(m, 0, sizeof *m);
    Init_Gelenkanschl_Model(m);
    m->partial_factors.from_annex = 0;
    m->partial_factors.gamma_M0 = 1.0;
    m->partial_factors.gamma_M2 = 1.25;
    Init_Test_I_Profile(&m->ht_profile, 400, 180, 8.6, 13.5, 21);
    GelenkanschlSide &s = m->side[0];
    s.present = 1;
    Init_Test_I_Profile(&s.nt_profile, 300, 150, 7.1, 10.7, 15);
    Init_Fastener(&s.ht_fastener);
    s.ht_fastener.kind = FASTENER_BOLT;
    Set_Bolt_Size(&s.ht_fastener, BoltSize::M20);
    Set_Bolt_Class(&s.ht_fastener, BoltClass::Bc_4_6);
    (void)Check_Fastener(&s.ht_fastener, nullptr, 0);
    Set_Test_End_Plate(m);
}

// Side 0 of a model started afresh, for the parts bolted to the secondary
// beam (N, mm): S235, γM0 1.0, γM2 1.25; an IPE 300 (t_w 7.1, h 300, A_v
// 2568 mm², z_s 150, d_w 248.6) with a fin plate 150 x 100 x 10 or angle
// cleats L 100 x 10 (b_a 150 mm), ü_o 75 (the part centred on the beam), gap
// s 10, the main-beam face 4.3 mm from its axis; bolts M20 8.8 with the
// thread in the shear plane in two rows e_z,0 40, p_z 70 and one column
// e_x,0 40; V_z,Ed = 100 kN and nothing else in the result. Returns the
// fastener check's result.
inline CheckResult Set_Test_NT_Side(GelenkanschlModel *m, GelenkanschlResult *r, int kind)
{
    // The model's initialisation leaves the eccentricities of the input
    // check alone: start from zeros.
    *m = GelenkanschlModel{};
    Init_Gelenkanschl_Model(m);
    *r = GelenkanschlResult{};
    m->kind = kind;
    m->partial_factors.gamma_M0 = 1.0;
    m->partial_factors.gamma_M2 = 1.25;
    m->face_distance = 4.3;
    GelenkanschlSide &s = m->side[0];
    s.present = 1;
    SteelProfile &nt = s.nt_profile;
    nt.type = PROFILE_I;
    nt.h = 300.0;
    nt.t_w = 7.1;
    nt.A_vz = 2568.0;
    nt.z_s = 150.0;
    nt.d_w = 248.6;
    Init_Material_Defaults(&nt.material);
    s.fin_plate.t = 10.0;
    s.fin_plate.b = 150.0;
    s.fin_plate.l = 100.0;
    Init_Material_Defaults(&s.fin_plate.mat);
    SteelProfile &cp = s.cleat_profile;
    cp.type = PROFILE_ANGLE;
    cp.h = 100.0;
    cp.t_w = 10.0;
    cp.b_fo = 100.0;
    cp.t_fo = 10.0;
    cp.rolled = 1;
    cp.r = 12.0;
    Init_Material_Defaults(&cp.material);
    s.b_a = 150.0;
    s.ue_o = 75.0;
    s.s = 10.0;
    Init_Fastener_Defaults(&s.nt_fastener);
    Set_Bolt_Class(&s.nt_fastener, BoltClass::Bc_8_8);
    s.nt_fastener.large_width = 0;
    const CheckResult bolts = Check_Fastener(&s.nt_fastener, nullptr, 0);
    s.nt_bolt_option = 1;
    s.nt_n_z = 2;
    s.nt_e_z0 = 40.0;
    s.nt_p_z[0] = 70.0;
    s.nt_n_x = 1;
    s.nt_e_x0 = 40.0;
    r->vz_ed[0] = 100e3;
    return bolts;
}
