// Weld checks of a hinged connection for one load combination: the welds of
// the angle cleats (or of the tee on a hollow secondary beam), of the end
// plate on the secondary beam's web and of the fin plate on the main beam,
// each side's welds as a weld line section (weldline.h) under the design
// forces moved to the weld group, with the print-list section
// "Schweißnahtnachweis".
#pragma once
#include "host/results.h"

#include <cstdio>

struct GelenkanschlResult;

// Each check acts on the calculation's working record (gelcalc.h): it reads
// its model and print options and the design forces of the result, writes
// u_weld (u_weld_hollow for the tee on a hollow secondary beam) and raises
// u_side; the end-plate and fin-plate checks set
// GELENKANSCHL_RESULT_WELD_OVER_PLATE when the weld is weaker than the plate
// (a plate without a utilisation of its own, 0 or a failure mark, gives no
// comparison). level is the results mode of the print, calc_section prints
// the weld line section's sketch, details its detail lines. A check that
// does not apply to the connection's kind passes at once. The result may be
// none: the welds are then checked without forces and nothing is stored.
//
// CHECK_FAILED when a weld check failed or could not be made: an overloaded
// weld (U_w above 1.001; a U_w above 1 and below 1.001 counts as 1), a weld
// line section that refused its input or could not be built, a weld weaker
// than the plate, a value that is not a finite number, no working record. A
// side without a weld (throat from 0 to below 0.1 mm) is reported and passes.
[[nodiscard]] CheckResult Check_Angle_Welds(GelenkanschlResult *result, FILE *file, int level, int calc_section,
                                            int details);
[[nodiscard]] CheckResult Check_End_Plate_Welds(GelenkanschlResult *result, FILE *file, int level, int calc_section,
                                                int details);
[[nodiscard]] CheckResult Check_Fin_Plate_Welds(GelenkanschlResult *result, FILE *file, int level, int calc_section,
                                                int details);
