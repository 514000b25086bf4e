// c/t check of a steel profile under eight section forces: the class the
// section reaches and the c/t utilisation with respect to the class the
// verification method requires (3 elastic, 2 plastic), optionally for the
// fire situation with a reduced epsilon.
#pragma once
#include <cstdio>

#include "material/stprof/stprof.h"

// Forces N, M_y, M_z, V_y, V_z, T_t, T_w, B in kN, kNm, kNm² (N positive in
// tension). no_relief switches the raise of the class-3 limit off; fire with
// k_fire (0 or below 0.001: 0.85) multiplies epsilon by k_fire. u_ct (when
// given) receives the total utilisation. Answer 0, or 1 when the limits
// cannot be computed (no profile, forces that are not finite, a profile that
// gives no section of its own, a failed limit calculation). The profile's
// section and its stresses are computed by the section solver (it stays the
// solver's current section); the utilisations of the parts supported on one
// side, on both sides and in total come from the c/t limits of its lines
// (Calc_Line_Ct_Limits) for the classes 1, 2 and 3.
int Check_Profile_Ct(const SteelProfile *profile, double gamma_M0, int no_relief, int fire, double k_fire, int method,
                     double N, double M_y, double M_z, double V_y, double V_z, double T_t, double T_w, double B,
                     double *u_ct, FILE *file, int level);
