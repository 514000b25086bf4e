// Plastic cross-section check of a steel profile to EN 1993-1-1, 6.2: the
// plastic resistances, torsion, shear with the reduction factors rho, the
// axial force reduced for shear, the bending resistances reduced for shear
// and for axial force (6.2.8, 6.2.9) and bending about one axis or both.
// The plastic twin of the elastic stress check (profelast.h).
//
// Supported: the I-like types (4, 5, 7, 10, 13) with flanges that differ by
// at most 10 per cent, rectangular (8) and circular (9) hollow sections and
// the flat bar (1). Units: forces N, moments Nmm, bimoment Nmm², lengths mm;
// the print list shows kN, kNm and kNm².
#pragma once
#include <cstdio>

#include "material/stprof/stprof.h"

// Answers of the check.
enum {
    PLASTIC_CHECK_DONE = 0,         // checked (whatever the utilisations) or nothing to check
    PLASTIC_CHECK_NOT_POSSIBLE = 2  // this profile or these forces cannot be checked this way
};

// Checks the profile (its section values are recomputed with the plastic
// moduli, so it is written to) under N, M_y, M_z, V_y, V_z, T_t, M_w
// (warping torsion moment) and B (bimoment) with the partial factor
// gamma_M0; no_relief and use_E go to the c/t utilisation of the class-3
// limits. check 0 computes and prints only the plastic resistances.
// Outs (each may be none, each set to 0 first): the overall utilisation
// (maximum of the other two), the utilisation of the plastic checks, the c/t
// utilisation (computed only when its out is given; not for flat bars).
// A failed check shows only in the utilisations (above 1). Written with a
// file: the check lines at level 0, with headings and results at level 1,
// with the derivations from level 2 on.
//
// Contract beyond the plain formulas:
// - Forces, gamma_M0 or f_y that are not finite, a gamma_M0 or f_y that is
//   not positive, and a profile whose section values cannot be computed give
//   PLASTIC_CHECK_NOT_POSSIBLE with every given out at UTILISATION_UNJUDGED
//   and a line that says so (with any file).
// - A section left without axial resistance by the reduction for shear
//   (N_Rd below 0.001) fails: the check utilisation is UTILISATION_UNJUDGED
//   and the axial check line shows it.
// - A shear force above its (torsion-reduced) shear resistance, or a
//   torsional shear stress above tau_Rd, fails with its check line also while
//   a moment is present; the check ends there.
int Check_Profile_Plastic_Stress(SteelProfile *profile, double gamma_M0, int no_relief, int use_E, int check,
                                 double N, double M_y, double M_z, double V_y, double V_z, double T_t, double M_w,
                                 double B, double *out_u, double *out_u_check, double *out_u_ct, FILE *file,
                                 int level);
