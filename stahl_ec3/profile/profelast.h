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
#include "stahl_ec3/profile/profsect.h"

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

// The way the check of a profile went.
enum ProfileStressWay {
    PROFILE_STRESS_NO_PROFILE = 0,   // no profile: nothing made, nothing printed
    PROFILE_STRESS_UNJUDGED,         // forces, partial factor or strength not judgeable
    PROFILE_STRESS_ZERO_FORCES,      // every force below its zero limit: U = 0
    PROFILE_STRESS_IMPORTED_PLASTIC, // an imported section under the plastic method 1
    PROFILE_STRESS_NO_PLASTIC,       // the plastic method for a profile it cannot handle
    PROFILE_STRESS_CLOSED_FORM,      // a flat or round bar's closed form
    PROFILE_STRESS_NO_SECTION,       // no section definition of its own
    PROFILE_STRESS_GRADE_MISMATCH,   // the grade table disagrees with the material
    PROFILE_STRESS_GENERAL           // the general section stress check
};

// Everything the check works out, for its print: the result, the way, the
// warping note (the profile word of a tube, flat or round bar whose warping
// forces were set to 0; null: none), the grade table's f_y against the
// material's at the largest thickness t, and the record of the way taken.
// The section input keeps no definition (the print needs only its type).
struct ProfileStressCheck {
    ProfileStressResult result{};
    int way = PROFILE_STRESS_NO_PROFILE;
    int check = 0;
    const char *warping_profile = nullptr; // a string literal
    bool grade_row = false;
    double fy = 0.0, fy_table = 0.0, t = 0.0;
    ProfileClosedForm closed;
    SectionStressInput section_input{};
    int section_type = 0;
    SectionStressResult section{};
};
// The check of the profile without print; account: keep the section
// check's account of its steps (its print at level 2 and above shows it).
// The comparison stress of the closed form is sqrt(sigma_x² + 3·tau²).
ProfileStressCheck Check_Profile_Elastic_Stress(const ProfileStressInput &input, bool account);
// Its print-list section at the level (nothing without a file).
void Print_Profile_Elastic_Stress(FILE *file, int level, const ProfileStressCheck &check);

// The suffix number of stress names: stores n and returns it.
int Set_Stress_Suffix_Number(int n);
// "_<n>" of the stored number (a static buffer of 12 characters).
const char *Get_Stress_Suffix(void);
// The start of a run: suffix number 0.
void Reset_Stress_Suffix_State(void);
