// Basic component 19 of EN 1993-1-8 table 6.1, welds: the resistance of a
// weld between two plates through the weld-joint check (weldchk.h), by the
// simplified method (per unit length, times the effective length when the
// weld has one, doubled for a fillet weld on both sides) or by the
// directional method. Lengths in mm, stresses in N/mm², forces in N.
#pragma once
#include "material/plate.h"
#include "material/weld/weld.h"

#include "host/results.h"

#include <cstdio>

#define WELD_COMPONENT_BLOCK_VERSION 3

struct WeldComponent {
    int standardised;          // 1: the partial factors of the national-annex set in force
    double gamma_M2;
    WeldRecord weld;
    PlateRecord plate1, plate2;
    int packing;               // packing plate; counts with t_p above 0.1
    double t_p;
    int side;                  // WELD_SIDE_BOTH (of plate 2), WELD_SIDE_LEFT, WELD_SIDE_RIGHT
    int check_only;            // the weld-joint check alone, no resistance taken over; not in the file
    int directional;           // 1: directional method; 0: simplified method
    double F_w_Rd;             // simplified method: N with a weld length, else N per metre
    double f_1w_d, f_2w_d;     // directional method: the strengths of conditions 1 and 2
};

// Non-zero when the check failed: the result bits of the weld joint
// (WELD_RESULT_FAILED 1, WELD_RESULT_CALC_FAILED 2, WELD_RESULT_OVERLOADED 4,
// weldjnt.h), with bit 1 set as well when the joint check reported a failure
// or the resistance is not positive. Test for non-zero, never for 1 alone.
// The resistance of a weld with a length counts its effective length by the
// weld's own full-length flag (l_w, or l_w - 2a for a fillet weld without
// it), as the weld record does everywhere.
[[nodiscard]] int Calc_Weld_Component(WeldComponent *c, FILE *file, int level);
// Sets all three results to 0.
WeldComponent *Clear_Weld_Component_Results(WeldComponent *c);
void Init_Weld_Component(WeldComponent *c);
void Set_Weld_Component_NAD_Gammas(WeldComponent *c);
void Init_Weld_Component_Example(WeldComponent *c);
// The third argument is the verbose flag of the weld thickness check. Also
// refuses a missing gamma_M2 (unless only the weld-joint check runs) and a
// packing thickness that is not finite.
[[nodiscard]] CheckResult Check_Weld_Component(WeldComponent *c, FILE *file, int verbose, int interactive);
void Copy_Weld_Component(const WeldComponent *src, WeldComponent *dst);
[[nodiscard]] IoResult Write_Weld_Component(FILE *f, const WeldComponent *c);
// A block that cannot be read whole leaves the input as it was.
[[nodiscard]] IoResult Read_Weld_Component(FILE *f, WeldComponent *c);
void Print_Weld_Component_Input(const WeldComponent *c, FILE *file, int level);
