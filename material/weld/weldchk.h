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
int Calc_Weld_Root_Forces(WeldJointRecord *j, FILE *file, int level);
