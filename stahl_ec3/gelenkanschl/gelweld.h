// Weld checks of a hinged connection for one load combination: the welds of
// the angle cleats (or of the tee on a hollow secondary beam), of the end
// plate on the secondary beam's web and of the fin plate on the main beam,
// each side's welds as a weld line section (weldline.h) under the design
// forces moved to the weld group, with the print-list section
// "Schweißnahtnachweis".
#pragma once
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

#include <cstdio>

// Each check reads the model and the print options of the record and the
// design forces of the result, writes u_weld (u_weld_hollow for the tee on a
// hollow secondary beam) and raises u_side; the end-plate and fin-plate
// checks set GELENKANSCHL_RESULT_WELD_OVER_PLATE when the weld is weaker than
// the plate. level is the results mode of the print, calc_section prints the
// weld line section's sketch, details its detail lines. A check that does not
// apply to the connection's kind returns 0 at once.
//
// Answer: 0, or 1 when a weld check failed or could not be made (an
// overloaded weld, U_w outside -0.001 .. 1.001, a weld line section that
// refused its input, a weld weaker than the plate, a record or model value
// that is not a finite number). A side without a weld (throat below 0.1 mm)
// is reported and passes.
[[nodiscard]] int Check_Angle_Welds(const GelenkanschlRecord *record, GelenkanschlResult *result, FILE *file,
                                    int level, int calc_section, int details);
[[nodiscard]] int Check_End_Plate_Welds(const GelenkanschlRecord *record, GelenkanschlResult *result, FILE *file,
                                        int level, int calc_section, int details);
[[nodiscard]] int Check_Fin_Plate_Welds(const GelenkanschlRecord *record, GelenkanschlResult *result, FILE *file,
                                        int level, int calc_section, int details);
