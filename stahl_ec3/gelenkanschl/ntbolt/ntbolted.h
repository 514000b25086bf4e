// The parts of a hinged connection that are bolted to the secondary beam: the
// connecting part there (a cleat leg, the stem of a tee at a hollow beam, or
// a fin plate) and the secondary beam's web. For one side and one load
// combination the shear resistances V_Rd,k and the normal-force resistances
// N_Rd,k are computed (bolts in shear, bearing per bolt, plate shear, block
// tearing, bending, buckling, the web), their minima stored in the side's
// v_rd_nt and n_rd_nt, and, with an open print-list file, printed. Under the
// ECCS rules (eccs_design) shear and normal force are verified apart and a
// fin plate must redistribute plastically. Forces in N, moments in Nmm,
// lengths in mm; the print list shows kN, kNm, cm² and cm³.
#pragma once
#include "host/results.h"

#include <cstdio>

struct GelenkanschlModel;
struct GelenkanschlResult;

// The most bolts of one side's pattern at the secondary beam.
enum { NT_BOLT_LIMIT = 100 };

// Verifies the parts at the secondary beam of side 0 or 1 for connection
// kinds 1 and 3, and kind 0 with a hollow secondary beam (checked as kind 1;
// the model's kind is restored before return). CHECK_PASSED for an absent
// side or another kind (nothing printed or changed). CHECK_FAILED when the
// bolt group cannot take the eccentricity moment, a component's input is
// refused, the plastic redistribution of a fin plate is not ensured (unless
// the ECCS conditions are ignored), or a value the checks need is missing,
// not finite or not positive (partial factors, thicknesses, widths,
// strengths, design forces; printed as a calculation error, v_rd_nt and
// n_rd_nt then 0). A pattern of more than NT_BOLT_LIMIT bolts is refused the
// same way. level is the print level, intermediate the option for formula and
// per-bolt lines, explanation the option for explanation lines. Angle cleats
// under the ECCS rules whose tension acts with a shear force also have each
// bolt in the web checked for the summed forces of both (shear, bearing of
// the legs and of the web), the governing U in the result's u_nt_bolts; their
// net sections then take γ_M2, not the tying force's γ_Mu, their blocks are
// checked under N too, and the net sections and blocks that carry both are
// checked for both together (u_nt_sections). Where a normal force acts
// with V on the bolts (not under the ECCS rules), the bolt checks' V_Ed/U
// holds at this load only: their lines and the governing line name it
// "(V_Ed/U)" (Gelenkanschl_V_Symbol) and v_rd_nt_quotient says so.
[[nodiscard]] CheckResult Calc_NT_Bolted_Resistance(GelenkanschlModel *model, GelenkanschlResult *result, int side,
                                                    FILE *file, int level, int intermediate, int explanation);

// A step of the checks that has nothing to do.
void Skip_Nachweis_Step(void);

// The bolt coordinates of the last call cleared.
void Reset_NT_Bolted_State(void);
