// Example lap joints shared by the tests and the benchmark of the complete
// bolted-joint check.
#pragma once
#include "material/bolt/boltjoint.h"
#include "material/bolt/fasttab.h"

// A partial-factor record of its own, not following the annex:
// gamma_M0 = 1.0, gamma_M2 = 1.25, gamma_M7 = 1.1, the others 0.
inline void Init_Basic_Partial_Factors(PartialFactorRecord *pf)
{
    Init_Partial_Factors(pf);
    pf->from_annex = 0;
    pf->gamma_M0 = 1.0;
    pf->gamma_M2 = 1.25;
    pf->gamma_M7 = 1.1;
}

// gamma_M0 = 1.0, gamma_M2 = 1.25, gamma_M3 = 1.25, gamma_M3,ser = 1.1,
// gamma_M4 = 1.0, gamma_M6,ser = 1.0, gamma_M7 = 1.1 as the user's values.
inline void Init_Test_Partial_Factors(PartialFactorRecord *pf)
{
    Init_Basic_Partial_Factors(pf);
    pf->gamma_M3 = 1.25;
    pf->gamma_M3_ser = 1.1;
    pf->gamma_M4 = 1.0;
    pf->gamma_M6_ser = 1.0;
}

// Two S235 plates of 10 mm (f_y = 235, f_u = 360 N/mm²) joined by four bolts
// of the size and class in two rows, e_1 = 40, p_1 = 60, e_2 = 35,
// p_2 = 70 mm, normal holes, one shear plane, category A without tension
// category, loads given (none set yet).
inline void Init_Test_Bolted_Joint(BoltedJointRecord *j, PartialFactorRecord *pf, BoltSize size, BoltClass cls)
{
    Init_Bolted_Joint(j);
    j->partial_factors = pf;
    j->fastener.kind = FASTENER_BOLT;
    Set_Bolt_Size(&j->fastener, size);
    Set_Bolt_Class(&j->fastener, cls);
    j->plate1.t = j->plate2.t = 10;
    j->e1 = j->e1_2 = 40;
    j->p1 = 60;
    j->e2 = 35;
    j->p2 = 70;
    j->tension_category = JOINT_TENSION_NONE;
    j->loads_given = 1;
}

// Block tearing of a symmetric group (A_nt = 480, A_nv = 1340 mm²) and an
// angle with two bolts per row (A_net,L = 800 mm²) switched on.
inline void Add_Test_Group_Checks(BoltedJointRecord *j)
{
    j->options |= JOINT_OPT_SYMMETRIC_CENTRIC;
    j->check_block_tearing = j->check_angle = 1;
    j->A_nt = 480;
    j->A_nv = 1340;
    j->bolts_per_row = 2;
    j->A_net_L = 800;
}

// A pin of diameter 29 mm in holes of 30 mm (pin material f_yp = 340,
// f_up = 420 N/mm²): eye bar 1 of 20 mm between two eye bars of 10 mm, no
// categories, loads given (none set yet).
inline void Init_Test_Pin_Joint(BoltedJointRecord *j, PartialFactorRecord *pf)
{
    Init_Bolted_Joint(j);
    j->partial_factors = pf;
    j->fastener.kind = FASTENER_PIN;
    j->fastener.material_index = 0;
    j->fastener.pin_d = 29;
    j->fastener.d0 = 30;
    j->plate1.t = 20;
    j->plate2.t = 10;
    j->shear_category = JOINT_SHEAR_NONE;
    j->tension_category = JOINT_TENSION_NONE;
    j->loads_given = 1;
}
