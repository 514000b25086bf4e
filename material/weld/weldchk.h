// Weld resistance check of a weld joint to EN 1993-1-8 4.5.3: fillet and slot
// welds by the directional method (conditions 1 and 2) or the simplified
// method (F_w,Ed <= F_w,Rd per length), butt welds fully or partially
// penetrated, plug welds by their effective area, fillet welds across packing
// plates. The results stay in the record (weldjnt.h).
#pragma once
#include "material/weld/weldjnt.h"

#include <cstdio>

// Results of Check_Weld_Joint.
enum [[nodiscard]] WeldCheckResult : int {
    WELD_CHECK_OK = 0,         // checked, no resistance exceeded
    WELD_CHECK_FAILED = 1,     // the check could not be made (U_max = -1)
    WELD_CHECK_OVERLOADED = 2  // checked, and U_max > 1: a resistance is exceeded
};

// Runs the input check (unless the record says it was done), the check of the
// weld's type and the summary. WELD_CHECK_* as above; an overloaded weld
// also sets WELD_RESULT_FAILED and WELD_RESULT_OVERLOADED in the result bits.
[[nodiscard]] WeldCheckResult Check_Weld_Joint(WeldJointRecord *j, FILE *file, int level, int message,
                                               const char *label);
// The resistance checks of one weld (directional or simplified method, butt
// weld): CheckResult, 1 when a check failed or could not be made.
[[nodiscard]] CheckResult Check_Weld_Directional(WeldJointRecord *j, FILE *file, int level, const char *label);
[[nodiscard]] CheckResult Check_Weld_Butt(WeldJointRecord *j, FILE *file, int level, const char *label);
// Forces per length at the weld root (N/m) from the given force, stress or
// the section forces of plate 2; 1 when they cannot be determined. From the
// section forces:
// - a fully penetrated butt weld adds N and both moments on the worse face,
//   F_N = (|N| + 6 |M_par|/t2 + 6 |M_perp|/l_eff) / l_eff, so a moment
//   against N never relieves the weld;
// - the welds on both sides of plate 2 carry M_perp together with the modulus
//   2 l_eff²/6: F_N = (|N| + 2 |M_par|/t2 + 6 |M_perp|/l_eff) / (2 l_eff);
// - for them F_V,perp loads the two throats opposite ways (sigma = F_N sin psi
//   -/+ F_V,perp cos psi, tau = F_N cos psi +/- F_V,perp sin psi); the pair that
//   loads its weld more by the directional method is kept, in each run of an
//   oblique weld;
// - so for a single weld (side 1 or 2, one of a pair or on one side only) and
//   a butt weld too: with F_N and F_V,perp taken by their amounts, the sign of
//   V_perp against the side is not known, and the worse pair is kept.
int Calc_Weld_Root_Forces(WeldJointRecord *j, FILE *file, int level);
