// Flexural buckling of a compression member to EN 1993-1-1 6.3.1 with the
// buckling curves of Table 6.2, the last step of the section check.
#pragma once
#include "kvixextr/secchkdata.h"

#include <cstdio>

// Curve index 0 a0, 1 a, 2 b, 3 c, 4 d; -1 none. second_axis: 0 y-y, 1 z-z.
int Select_Buckling_Curve(int second_axis, int grade_id, int profile_class, double h_b, double t, int library_row);

// The buckling step for the current section values: n in kN (compression
// negative), method the method word with its buckling and fire bits. Writes
// U_b and returns the buckling bits of the checks that were made.
int Check_Section_Buckling(const int *options, double n, const SectionRequest *request, const char *name,
                           const SectionCheckData *data, int method, double gamma_m1, int three_d, double *u_b,
                           FILE *print);
