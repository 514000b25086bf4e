// Plastic redistribution of a fin plate designed to the ECCS rules for simple
// joints: the plate's shear resistance must be governed by a ductile mode
// (bearing of the plate or of the beam web, bending of the plate), not by the
// bolts in shear or by buckling of the plate. Forces in N (printed in kN).
#pragma once
#include "host/results.h"

#include <cstdio>

// The shear resistances of the secondary-beam side as the shear part numbers
// them (V_Rd,1 bolts, 2 bearing of the plate, 6 bending, 7 buckling, 8
// bearing of the web) with their horizontal (h) and vertical (v) parts; 0
// where a resistance or part was not computed, -1 where it could not be
// determined, 1e20 where it does not limit.
struct FinPlateResistances {
    double v_min;  // the side's minimum V_Rd
    int governing; // number k of the minimum (0: none)
    double v1, v1h, v1v;
    double v2, v2h, v2v;
    double v6, v7;
    double v8, v8h, v8v;
};

// CHECK_FAILED when the redistribution is not ensured: the governing mode is
// brittle (k 1 or 7, or V_min above min(V_Rd,1, V_Rd,7) - 0.1 N), no ductile
// alternative holds, or, when the plate or web governs (k 3 to 6, 9 to 11),
// the bolts are not at least 0.1 N stronger than the bearing. A condition
// whose resistances could not be determined (-1) is not met. The bolt
// condition is judged by the governing mode alone, whatever is printed.
// letter is the index letter of the plate ("F" or "p"); headings and details
// are the print switches of the secondary-beam check; with a file the section
// "Sicherstellung der plastischen Umlagerungsfähigkeit" is written (lines of
// conditions that hold only with details) and a failure ends with the red
// line "Plastische Umlagerungsfähigkeit nicht gewährleistet !!".
[[nodiscard]] CheckResult Check_Fin_Plate_Redistribution(const FinPlateResistances *r, const char *letter, FILE *file,
                                                         int headings, int details);
