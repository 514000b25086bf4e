// General stress check of a profile section: the section check of the
// section library (seccheck.h) for the cross-section definition of a profile
// under eight section forces, elastic or plastic by partial internal forces,
// with the c/t utilisations of its parts. The check works its numbers (and,
// when asked, the section check's account of its steps) out into a result
// record; the print-list section is printed from that record.
#pragma once
#include <cstdio>
#include <string>

#include "kvixextr/seccheck/secdef.h"
#include "kvixextr/seccheck/tsvplas.h"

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

// What the check is asked. Forces N, M_y, M_z, V_y, V_z, T_t, T_w, B (kN,
// kNm, kNm²) in this order.
struct SectionStressInput {
    const SectionDefinition *definition; // its section values made by Calc_Profile_Section_Definition
    int method;                          // below 1 elastic, 1 and above plastic
    int check_sigma, check_tau;          // add the checks of sigma_x and of tau
    int ct_code;                         // nonzero: c/t classification
    int check;                           // 0: stresses only
    double gamma;
    int tube;                            // a circular hollow section (the wording of the c/t lines)
    double forces[8];
    int report_u_sigma;                  // U_sigma answered and printed (else 0)
    int report_u_ct;                     // U_c/t answered and printed (else 0)
    int account;                         // keep the section check's account (a print at level 2 and above)
};

// A stress point as the print takes it: coordinates in mm, stresses in N/mm².
struct SectionStressPoint {
    double y, z, sigma, tau, sigma_v;
};

// What the check found. answer: 0 when no check was made ("Nachweis wurde
// nicht geführt"), else the result word of the section check:
// SECTION_CHECK_MADE, SECTION_CHECK_NOT_VERIFIABLE when the section cannot
// be verified (also when a plastic method failed), SECTION_CHECK_PLASTIC_RESULT
// when a plastic resistance is present (and for a plastic request whose
// plastic check failed in a way that is reported).
struct SectionStressResult {
    int answer;
    // U, U_sigma, U_c/t (rounded; U_sigma and U_c/t 0 where not reported),
    // sigma_x,max, sigma_x,min, tau, sigma_v (N/mm²), M_pl,N,Q (kNm); all 0
    // with check 0 but M_pl,N,Q.
    double u, u_sigma, u_ct, sigma_max, sigma_min, tau, sigma_v, m_pl;
    // The c/t utilisation found (rounded), reported or not; the epsilon of
    // the plate part whose c/t governed the classification and the epsilon
    // its class-3 limit took: raised by (f_y/(gamma_M0 sigma_com,Ed))^1/2
    // where that part's compression stays below the design strength
    // (EN 1993-1-1, 5.5.2(9)); both 0 without classification.
    double u_ct_found, ct_eps, ct_eps_used;

    // What the print reads beside them.
    bool ran;          // a definition was there and the section check ran
    int result;        // its result word
    int methods;       // its method word after the run
    int class_index;   // 0-based class of the section, -1 none
    SectionStressPoint s_min, s_max, t_min, t_max, v_max;
    double sx_rd, tau_rd, sv_rd;
    double u_sx, u_tau, u_sv, u_elastic;
    double u_ct_both, u_ct_one;
    double edge_1, edge_2, tau_max, sigma_v_max; // the section check's outputs (N/mm²)
    TsvResult tsv;     // the partial-internal-forces result
    std::string account; // the section check's account of its steps, when asked
};

// Checks the section of the input's definition.
SectionStressResult Check_Section_Stress(const SectionStressInput &input);
// Its print-list section from the result: the heading and (at level 2 and
// above) the section check's account, which the input must have asked for.
void Print_Section_Stress(FILE *file, int level, const SectionStressInput &input, const SectionStressResult &result);
