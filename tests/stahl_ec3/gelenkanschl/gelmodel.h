// The hinged connection of the side-check tests and benchmarks: an IPE 300
// connected to the web of an IPE 400 (S235, γM0 = 1.0, γM2 = 1.25) with M20
// 4.6 bolts in normal holes, as an end plate 200 x 150 x 10 mm (3 rows at
// 40 + 60 + 60, e_x,0 = 35 mm, thread in the shear plane) or as a pair of
// angle cleats L 100 x 10 (b_a = 150 mm, 2 rows at 40 + 70, one bolt per
// leg, e_x,0 = 40 mm, shank in the shear plane, without contact pressure).
#pragma once
#include "material/fastener.h"
#include "material/stprofval.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

#include <cstring>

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
    s.ht_fastener.size = 6;       // M20
    s.ht_fastener.bolt_class = 0; // 4.6
    (void)Check_Fastener(&s.ht_fastener, nullptr, 0);
    Set_Test_End_Plate(m);
}
