// General stress check of a profile section: the section check of the
// section library (seccheck.h) for the cross-section definition of a profile
// under eight section forces, elastic or plastic by partial internal forces,
// with the c/t utilisations of its parts, the eight results of the elastic
// stress check and its print-list section.
#pragma once
#include <cstdio>

#include "kvixextr/seccheck/secdef.h"
// The context the elastic stress check hands over, ten ints in order.
struct StressCheckContext {
    int method;       // below 1 elastic, 1 and above plastic
    int option_a;     // adds the check of sigma_x
    int option_b;     // adds the check of tau
    int reserved_3;
    int reserved_4;
    int reserved_5;
    int reserved_6;
    int reserved_7;
    int reserved_8;
    int check_code;   // nonzero: c/t classification
};

// Bits of the answer and of the section check's result flags.
enum {
    SECTION_CHECK_MADE = 0x100,
    SECTION_CHECK_PLASTIC_RESULT = 0x4000,
    SECTION_CHECK_NOT_VERIFIABLE = 0x8000,
    SECTION_CHECK_PARTIAL_FORCES = 0x100000,
    SECTION_CHECK_PLASTIC_FOUND = 0x1500001,   // any of these
    SECTION_CHECK_PLASTIC_FAILURE = 0x31c      // any of these
};

// Flat-bar modes of the definition (stprofsec.h): 1 as it stands, 2 an
// upright plate bent about its strong axis, 3 a plate lying flat, 0 for the
// plastic method.
enum { SECTION_FLAT_MODE_PLASTIC = 0, SECTION_FLAT_MODE_ELASTIC = 1, SECTION_FLAT_MODE_UPRIGHT = 2,
       SECTION_FLAT_MODE_LYING = 3 };

// Checks the section of the definition (its section values made by
// Calc_Profile_Section_Definition) under N, M_y, M_z, V_y, V_z, T_t, T_w, B
// (kN, kNm, kNm²). Forces in this order; outs (each may be none): U,
// U_sigma, U_c/t, sigma_x,max, sigma_x,min, tau, sigma_v (N/mm²), M_pl,N,Q
// (kNm). check 0: stresses only. tube: 1 for a circular hollow section (the
// wording of the c/t lines). Answer: 0 when no check was made ("Nachweis
// wurde nicht geführt"), else the result word of the section check:
// SECTION_CHECK_MADE, SECTION_CHECK_NOT_VERIFIABLE when the section cannot
// be verified (also when a plastic method failed), SECTION_CHECK_PLASTIC_RESULT
// when a plastic resistance is present (and for a plastic request whose
// plastic check failed in a way that is reported).
// With a file at level 2 and above the section check's own account of its
// steps is written into the print list, before the results.
int Check_Section_Stress(const SectionDefinition *definition, const StressCheckContext *context, int check,
                         double gamma, int tube, double N, double M_y, double M_z, double V_y, double V_z,
                         double T_t, double T_w, double B, double *out_u, double *out_u_sigma, double *out_u_ct,
                         double *out_sigma_max, double *out_sigma_min, double *out_tau, double *out_sigma_v,
                         double *out_m_pl, FILE *file, int level);

// The epsilon of the plate part whose c/t governed the classification of the
// last Check_Section_Stress, and the epsilon its class-3 limit took: raised by
// (f_y/(gamma_M0 sigma_com,Ed))^1/2 where that part's compression stays below
// the design strength (EN 1993-1-1, 5.5.2(9)). Both 0 when the last check made
// no classification. Either may be none.
void Get_Section_Stress_Ct_Eps(double *eps, double *eps_used);
