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

// What the redistribution check came to: each condition with the values its
// line shows and the bound the line's sign compares with (the limit with its
// tolerance). The print reads it and works nothing out again.
struct FinPlateRedistributionCheck {
    // One comparison of a condition: the value, the limit printed beside it,
    // the bound the sign compares with and whether it holds.
    struct Term {
        bool checked = false;
        double value = 0.0, limit = 0.0, bound = 0.0;
        bool met = false;
    };
    // A bearing alternative (the plate k 2, the web k 8): with one bolt
    // column the horizontal part against min(V_Rd,1,h, V_Rd,7); with several
    // the sums of the inverse squares 1e10/V² (the bolts' vertical part in
    // the sum when there is one).
    struct Bearing {
        Term term;
        int k = 0;
        bool columns = false, bolts_vertical = false;
    };
    bool given = false; // false: no resistances, nothing to print
    int governing = 0;
    bool brittle = false; // the governing mode is the bolts (1) or buckling (7)
    double v_min = 0.0;
    Term not_brittle;     // condition 1: V_min against min(V_Rd,1, V_Rd,7)
    Bearing bearing[2];   // condition 2: the plate's and the web's bearing
    Term bending;         //   and the bending against 2/3 min(V_Rd,1, V_Rd,7)
    bool any_alternative = false;
    Term bolts_stronger;  // condition 3: V_Rd,1 against min(V_Rd,2, V_Rd,8)
    bool bearing_undetermined = false;
    CheckResult result = CHECK_FAILED;
};

// result CHECK_FAILED when the redistribution is not ensured (or no
// resistances are given): the governing mode is brittle (k 1 or 7, or V_min
// above min(V_Rd,1, V_Rd,7) - 0.1 N), no ductile alternative holds, or, when
// the plate or web governs (k 3 to 6, 9 to 11), the bolts are not at least
// 0.1 N stronger than the bearing. A condition whose resistances could not be
// determined (-1) is not met. The bolt condition is judged by the governing
// mode alone, whatever is printed. Nothing is written.
[[nodiscard]] FinPlateRedistributionCheck Calc_Fin_Plate_Redistribution(const FinPlateResistances *r);
// letter is the index letter of the plate ("F" or "p"); headings and details
// are the print switches of the secondary-beam check; with a file the section
// "Sicherstellung der plastischen Umlagerungsfähigkeit" is written (lines of
// conditions that hold only with details; the ductile alternatives of a
// brittle mode only with details) and a failure ends with the red line
// "Plastische Umlagerungsfähigkeit nicht gewährleistet !!".
void Print_Fin_Plate_Redistribution(FILE *file, int headings, int details, const char *letter,
                                    const FinPlateRedistributionCheck &check);
