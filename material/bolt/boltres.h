// Design resistances of one fastener of a bolted joint after EN 1993-1-8
// section 3: shear per shear plane, bearing, tension, punching, slip, the
// serviceability bearing of pins and block tearing. Each reads the joint's
// input and partial factors, stores its result in the joint's results and,
// with a print-list file and a level of 1 or more, writes its formula lines.
// Forces in N (printed in kN), lengths in mm, areas in mm², stresses in N/mm².
#pragma once
#include "material/bolt/boltjoint.h"

#include <cstdio>

// Each returns 1 when its resistance cannot be formed (no partial-factor
// record, or a factor that is NaN, infinite or 0.001 or less, with a red line
// in the print list) or comes out negative, NaN or infinite, else 0.
// Contract: each also refuses the numbers it reads from the joint when one
// is NaN or infinite, or negative where it cannot be (a length, area,
// strength, distance or the joint length L_j; a load may be negative), with
// a line for each in the print list; a refused or negative resistance is
// stored as 0. Zero distances e_1, p_1, e_2, p_2 are "not given" (the rows
// and edges they stand for are absent).
int Calc_Joint_Shear_Resistance(BoltedJointRecord *j, FILE *file, int level);
int Calc_Joint_Bearing_Resistance(BoltedJointRecord *j, FILE *file, int level, int plate);
int Calc_Joint_Tension_Resistance(BoltedJointRecord *j, FILE *file, int level);
int Calc_Joint_Punching_Resistance(BoltedJointRecord *j, FILE *file, int level);
// Also 1 for a fastener that is not slip-resistant (with a red note).
int Calc_Joint_Slip_Resistance(BoltedJointRecord *j, FILE *file, int level);
int Calc_Pin_Bearing_Resistance_SLS(BoltedJointRecord *j, FILE *file, int level, int plate);
int Calc_Pin_Bearing_Stress_SLS(BoltedJointRecord *j, FILE *file, int level, int plate);

// 1 when the reduced shear resistance of an M12 bolt in a hole up to 2 mm
// larger applies; its factor (0.85, or 1.0 for 4.6, 5.6 and stainless) goes
// to *factor when one is given, 1.0 otherwise.
[[nodiscard]] int Check_M12_Clearance_Hole(const FastenerRecord *f, double *factor);

// V_eff,Rd of EN 1993-1-8 3.10.2 with A_nt = m a_nt and A_nv = m a_nv (m the
// thickness for net lengths, 1 for net areas). Contract: 0 (no resistance)
// for gamma_M0 or gamma_M2 NaN, infinite or 0.001 or less, and for m, a_nt,
// a_nv, f_y or f_u NaN, infinite or negative; at a level of 1 or more the
// refused value gets its line in the print list.
double Calc_Block_Tearing_Resistance(int centric, double m, double a_nt, double a_nv, double fy, double fu,
                                     double gamma_M0, double gamma_M2, FILE *file, int level);
