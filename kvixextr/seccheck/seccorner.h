// Normal stresses at the four corners of a cross-section under N, M_y and
// M_z, from the section values of the section model or, without one, from
// the area and two moduli of the check data.
#pragma once
#include "kvixextr/seccheck/secchkdata.h"

#include <cstdio>

// Every term gets the factor 0.001 (forces kN, moments kNm and values in m
// give MN/m²; the caller's units otherwise). The request code (its first
// int) must be 2, 5 or 8. placement: none or y shift, z shift, angle (unused
// by the no-offset driver); store: the VANO.EIN store for imported sections.
// 1 when computed, 0 otherwise; the four outputs are set to 0 first.
[[nodiscard]] int Calc_Section_Corner_Stresses(const int *options, double n, double m_y, double m_z,
                                               const SectionRequest *request, const char *name,
                                               const SectionCheckData *data, double *sigma_1, double *sigma_2,
                                               double *sigma_3, double *sigma_4, int three_d, const double *placement,
                                               FILE *store);
