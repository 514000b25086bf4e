// Preload of a bolt from its strength and tensile stress area (forces in N,
// printed in kN): the design preload F_p,C of EN 1993-1-8, the standard
// preload F_p,C* of the German rules and half of it against loosening. With a
// print-list file each writes its formula, without a closing line break: the
// caller's line goes on.
#pragma once
#include <cstdio>

double Calc_Bolt_Preload_Design(double fub, double As, double gamma_M7, FILE *file, int level);
double Calc_Bolt_Preload_Yield(double fyb, double As, FILE *file, int level);
double Calc_Bolt_Preload_Loosening(double fyb, double As, FILE *file, int level);
