// General stress check of a profile section: the elastic stresses of the
// section under eight section forces at points along its thin-walled model,
// checked against the design strengths, with the c/t utilisations of its
// parts, the eight results of the elastic stress check and its print-list
// section.
#pragma once
#include <cstdio>

#include "material/stprof.h"

// The context the elastic stress check hands over, ten ints in order.
struct StressCheckContext {
    int method;       // below 1 elastic, 1 and above plastic
    int option_a;     // not read by the section check of profiles
    int option_b;     // not read by the section check of profiles
    int reserved_3;
    int reserved_4;
    int reserved_5;
    int reserved_6;
    int reserved_7;
    int reserved_8;
    int check_code;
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

// Flat-bar modes of the section: 1 as it stands, 2 an upright plate bent
// about its strong axis, 3 a plate lying flat, 0 for the plastic method.
enum { SECTION_FLAT_MODE_PLASTIC = 0, SECTION_FLAT_MODE_ELASTIC = 1, SECTION_FLAT_MODE_UPRIGHT = 2,
       SECTION_FLAT_MODE_LYING = 3 };

// Checks the section of the profile under N, M_y, M_z, V_y, V_z, T_t, T_w, B
// (kN, kNm, kNm²). Forces in this order; outs (each may be none): U, U_sigma,
// U_c/t, sigma_x,max, sigma_x,min, tau, sigma_v (N/mm²), M_pl,N,Q (kNm).
// Answer: 0 when no check was made ("Nachweis wurde nicht geführt"), else
// SECTION_CHECK_MADE with SECTION_CHECK_NOT_VERIFIABLE when the section
// cannot be verified (no thin-walled model, a non-positive or non-finite
// strength or partial factor, warping torsion or a bimoment, which the
// elastic check of the profile does not carry).
//
// The section is the profile's own thin-walled model (stprofdwqb.h), not a
// section definition of the section-values driver: flat_mode only tells how
// a flat bar is read (its c/t utilisations are those of the plate itself).
// The stresses are computed at eleven points along every line of the model,
// on both faces: sigma from N and the bending moments with the section's
// second moments, tau from the solver's shear flows of V_y and V_z and the
// torsion flows, sigma_v = sqrt(sigma² + 3·tau²). A plastic request (method
// 1 and above) finds no plastic resistance here: the answer is
// SECTION_CHECK_MADE without SECTION_CHECK_PLASTIC_RESULT, and the print list
// says that the section cannot be verified plastically.
int Check_Section_Stress(const SteelProfile *profile, int flat_mode, const StressCheckContext *context, int check,
                         double gamma, int tube, double N, double M_y, double M_z, double V_y, double V_z,
                         double T_t, double T_w, double B, double *out_u, double *out_u_sigma, double *out_u_ct,
                         double *out_sigma_max, double *out_sigma_min, double *out_tau, double *out_sigma_v,
                         double *out_m_pl, FILE *file, int level);
