// Shear joints of a bolted lap joint after EN 1993-1-8 Table 3.2: category A
// (shear and bearing), B (shear, bearing and slip at the serviceability limit
// state) and C (slip at the ultimate limit state, bearing and the net
// section); the rule for M12 bolts in holes of up to 2 mm clearance and the
// bearing of the resin of injection bolts (3.6.2, Table 3.5). Steps of the
// complete check Calc_Bolted_Joint: each writes its results, failure bits and
// U_max into the joint and, with a print-list file, its lines.
#pragma once
#include "material/bolt/boltjoint.h"

#include <cstdio>

void Check_Joint_Category_A(BoltedJointRecord *j, FILE *file, int level);
void Check_Joint_Category_B(BoltedJointRecord *j, FILE *file, int level);
// Contract: the slip check of category C is made when
// the slip switch is set (EN 1993-1-8 Table 3.2 names slip as a check of the
// category); the shear switch does not govern it.
void Check_Joint_Category_C(BoltedJointRecord *j, FILE *file, int level);
// Bolts only; with or without loads. A smaller bearing resistance that is not
// above F_v,Rd fails the joint (shear bits).
void Check_Joint_M12_Rule(BoltedJointRecord *j, FILE *file, int level);
// Injection bolts: F_b,Rd,resin = k_t k_s d t_b,resin beta f_b,resin / gamma_M4.
void Check_Joint_Resin_Bearing(BoltedJointRecord *j, FILE *file, int level);
