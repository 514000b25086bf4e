// Preload of a bolt from its strength and tensile stress area (forces in N,
// printed in kN): the design preload F_p,C of EN 1993-1-8, the standard
// preload F_p,C* of the German rules and half of it against loosening. With a
// print-list file each writes its formula, without a closing line break: the
// caller's line goes on.
#pragma once
#include <cstdio>

// F_p,C = 0.7 f_ub A_s of EN 1993-1-8 (3.7), without a partial factor; 0 for
// f_ub or A_s NaN, infinite or negative.
double Calc_Bolt_Preload(double fub, double As, FILE *file, int level);
// The text of Calc_Bolt_Preload for a preload F it worked out (N); nothing
// without a file.
void Print_Bolt_Preload(FILE *file, int level, double F, double fub, double As);
// F_p,Cd = 0.7 f_ub A_s / gamma_M7. Contract: gamma_M7 must be a usable
// partial factor (finite and above 0.001); a zero or any other unusable one
// is refused, never read as "no factor": there is no preload, 0, printed as
// 0 with the divided formula. The same for f_ub or A_s NaN, infinite or
// negative. A preload without the factor is Calc_Bolt_Preload.
double Calc_Bolt_Preload_Design(double fub, double As, double gamma_M7, FILE *file, int level);
// The text of Calc_Bolt_Preload_Design for a preload F it worked out (N):
// its formula and value and, above level 1, f_ub and A_s; nothing without a
// file.
void Print_Bolt_Preload_Design(FILE *file, int level, double F, double fub, double As);
// 0.7 f_yb A_s and its half; 0 for f_yb or A_s NaN, infinite or negative.
double Calc_Bolt_Preload_Yield(double fyb, double As, FILE *file, int level);
double Calc_Bolt_Preload_Loosening(double fyb, double As, FILE *file, int level);
