// Weld checks of a hinged connection for one load combination: the welds of
// angle cleats (or of the tee at a hollow secondary beam), of end plates and
// of fin plates, each side's welds checked as a line cross-section under the
// design forces moved to the weld group. They act on the calculation's
// working record (gelcalc.h) and write u_weld (u_weld_hollow), u_side and
// result_flags of the result.
#pragma once
#include "host/results.h"

#include <cstdio>

struct GelenkanschlResult;

// level: the print level; calc_section: print the calculation section;
// details: print the details. CHECK_FAILED when a weld check fails or cannot
// be made.
[[nodiscard]] CheckResult Check_Angle_Welds(GelenkanschlResult *result, FILE *file, int level, int calc_section,
                                            int details);
[[nodiscard]] CheckResult Check_End_Plate_Welds(GelenkanschlResult *result, FILE *file, int level, int calc_section,
                                                int details);
[[nodiscard]] CheckResult Check_Fin_Plate_Welds(GelenkanschlResult *result, FILE *file, int level, int calc_section,
                                                int details);
