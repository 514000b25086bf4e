// Tension joints of a bolted lap joint after EN 1993-1-8 Table 3.2 (category
// D not preloaded, E preloaded: tension and punching), the interaction of
// shear and tension (Table 3.4), block tearing of the bolt group (3.10.2) and
// the angle connected by one leg with one row of bolts (3.10.3). Steps of the
// complete check Calc_Bolted_Joint: each writes its results, failure bits and
// U_max into the joint and, with a print-list file, its lines.
#pragma once
#include "material/bolt/boltjoint.h"

#include <cstdio>

// Categories D and E; any other tension category checks nothing. Category D
// clears the fastener's preloaded flag, also without a file.
void Check_Joint_Tension_Category(BoltedJointRecord *j, FILE *file, int level);
// With loads, F_v,Rd and F_t,Rd above 0.001: U = f F_v,Ed/F_v,Rd +
// F_t,Ed/(1.4 F_t,Rd), f = 1/2 with two shear planes. Contract: a
// compressive F_t,Ed counts as 0 (the interaction is one of tension), and
// F_Ed enters by its magnitude.
void Check_Joint_Shear_Tension(BoltedJointRecord *j, FILE *file, int level);
// V_eff,Rd with the strengths of plate 1 against V_eff,Ed.
void Check_Joint_Block_Tearing(BoltedJointRecord *j, FILE *file, int level);
// N_u,Rd of EN 1993-1-8 (3.11) to (3.13) with the strength and thickness of
// plate 1 against N_Ed.
void Check_Joint_Angle(BoltedJointRecord *j, FILE *file, int level);

// The reduction factor beta_2 (bolts = 2) or beta_3 (3 and more) of
// EN 1993-1-8 Table 3.8 for the spacing p1 and the hole diameter d0:
// 0.4 (0.5) up to 2.5 d0, 0.7 from 5 d0, straight between.
[[nodiscard]] double Calc_Angle_Reduction_Factor(int bolts, double p1, double d0);
