// Elastic stress check of a steel profile under eight section forces: flat
// and round bars under the elastic method with closed-form stresses and their
// c/t check, every other profile (and every profile under the plastic method)
// through the general section stress check (profsect.h).
//
// Units: forces kN, moments kNm, bimoment kNm²; stresses N/mm².
#pragma once
#include <cstdio>

#include "material/stprof/stprof.h"
#include "stahl_ec3/profile/profclass.h"

// Answer bits.
enum {
    ELASTIC_CHECK_MADE = 0x100,
    ELASTIC_CHECK_PLASTIC_RESULT = 0x4000,
    ELASTIC_CHECK_NOT_VERIFIABLE = 0x8000,
    ELASTIC_CHECK_GRADE_MISMATCH = 0x80000
};

// What the check of a profile is asked: gamma the partial factor of the
// resistance; no_relief and use_E go to the section class; check 0: stresses
// only; method 0 elastic, 1 plastic, below 0 elastic, above 1 plastic; the
// forces N, M_y, M_z, V_y, V_z, T_t, T_w, B (kN, kNm, kNm²) in this order;
// report_u_sigma and report_u_ct: U_sigma and U_c/t answered and printed
// (else they read 0; the c/t of a flat or round bar is worked out only then).
struct ProfileStressInput {
    const SteelProfile *profile;
    double gamma;
    int no_relief, use_E, check, method;
    double forces[8];
    int report_u_sigma, report_u_ct;
};

// What it found. answer: 0 no check made (a profile the method cannot
// handle, no section); with check set and every force below its zero limit
// ("Schnittgrößen = 0"), a check made with every value 0
// (ELASTIC_CHECK_MADE, with ELASTIC_CHECK_PLASTIC_RESULT for the plastic
// method): such forces pass; ELASTIC_CHECK_MADE with the further bits of the
// general check; ELASTIC_CHECK_GRADE_MISMATCH alone when the grade table's
// f_y at the profile's largest thickness differs from the material's by more
// than 1 N/mm² (the reason is printed with a file at level above 0). Forces
// or a partial factor that are not finite numbers, and a partial factor or
// strength that is not positive, cannot be judged: ELASTIC_CHECK_MADE |
// ELASTIC_CHECK_NOT_VERIFIABLE, utilisations UTILISATION_UNJUDGED, with a
// line that says so. Values: U, U_sigma, U_c/t, sigma_x,max, sigma_x,min,
// tau, sigma_v (N/mm²), M_pl,N,Q (kNm); the c/t utilisation found by the
// general check whether reported or not, with the epsilons of its governing
// part (profsect.h; 0 where the general check made no classification).
struct ProfileStressResult {
    int answer;
    double u, u_sigma, u_ct, sigma_max, sigma_min, tau, sigma_v, m_pl;
    double u_ct_found, ct_eps, ct_eps_used;
};

// Checks the profile; with a file its print-list section at the level.
// The comparison stress of the closed form is sqrt(sigma_x² + 3·tau²).
ProfileStressResult Check_Profile_Elastic_Stress(const ProfileStressInput &input, FILE *file, int level);

// The closed form of a flat bar (W = b·h²/6 about each axis, tau = 1.5·V/A)
// or a solid round bar (W = pi·d³/32 and tau = 4/3·V/A for the resultants
// of M and V) under the elastic method, with the St. Venant torsion stress:
// what its print shows. Stresses in N/mm², utilisations rounded.
struct ProfileClosedForm {
    bool round = false;
    double N = 0.0, T_t = 0.0;
    double M_y = 0.0, M_z = 0.0, V_y = 0.0, V_z = 0.0;  // as printed (a round bar's resultants in M_y and V_z)
    double sigma_1 = 0.0, sigma_2 = 0.0;  // N/A + M/W and N/A - M/W
    double tau = 0.0, sigma_v = 0.0;      // tau of V and T_t; (max|sigma|² + 3·tau²)^1/2
    double sigma_rd = 0.0;                // f_y/gamma
    double u_sigma = 0.0, u_ct = 0.0;     // sigma_v/sigma_rd; the c/t utilisation (0 when not asked)
    bool classified = false;              // the c/t check was made (report_u_ct)
    SectionClassRecord cls;
};
// The closed form of the input's flat or round bar for its forces as they
// stand (Check_Profile_Elastic_Stress first sets those below their zero
// limits to 0); the input's profile and gamma must be valid.
ProfileClosedForm Calc_Profile_Closed_Form(const ProfileStressInput &input);
// Its print-list section at the level: the force line, the stresses, the
// class block and the check.
void Print_Profile_Closed_Form(FILE *file, int level, int check, const ProfileClosedForm &form);

// The suffix number of stress names: stores n and returns it.
int Set_Stress_Suffix_Number(int n);
// "_<n>" of the stored number (a static buffer of 12 characters).
const char *Get_Stress_Suffix(void);
// The start of a run: suffix number 0.
void Reset_Stress_Suffix_State(void);
