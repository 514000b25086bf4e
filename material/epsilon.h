// The steel factor epsilon of EN 1993-1-1 Table 5.2, shared by the section
// checks and the detailing rules of the component method.
#pragma once
#include <cstdio>

// epsilon = sqrt(235/fy · E/210000); 0 for fy below 0.001, E below 0.001
// counts as 210000. With a file it continues the caller's line with the
// formula and " = %.3lf".
double Calc_Epsilon(double fy, double e, FILE *file);
