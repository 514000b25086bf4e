// Basic component 5 of EN 1993-1-8 table 6.1, end plate in bending
// (6.2.6.5): equivalent T-stubs for the row in the extended part of the
// plate, for every row between the beam flanges and for groups of
// consecutive rows. Rows are counted from the tension edge of the plate.
// Lengths in mm, stresses in N/mm², forces in N.
#pragma once
#include "host/results.h"
#include "material/bolt/fastener.h"
#include "material/comp/compflange.h"
#include "material/comp/compmeth.h"
#include "material/plate.h"
#include "material/stprof/stprofio.h"

#include <cstdio>

#define END_PLATE_BENDING_BLOCK_VERSION 16

// The results (n_group, F_row and the others) are those of TStubRowResults.
struct EndPlateBendingComponent : TStubRowResults {
    int standardised; // 1: the partial factors of the national-annex set in force
    double gamma_M0, gamma_M2, gamma_M7;
    PlateRecord end_plate; // index "ep": t_ep, b_ep, l_ep, material
    int n;                 // bolt rows, at most 20
    int n_g;               // rows taken into account for groups
    FastenerRecord bolt;
    double e_1;                   // first row to the tension edge of the plate
    double p[COMPONENT_MAX_ROWS]; // p[i]: row i+1 to row i+2
    double e_2;                   // outer bolts to the side edge of the plate
    double h_b;                   // beam height
    double t_fb, t_fb2, t_wb;     // tension flange, other flange, web
    double a_f, a_w, a_f2;        // welds at the tension flange, the web, the other flange
    double h_pu;                  // extension of the plate beyond the tension flange ("Überstand")
    double b_fc, t_fc;            // column flange on the other side
    int last_row_free_edge;       // the last row lies at the free end; no second flange below it
    int bolts_per_row;            // 2 or 4
    double w_2;                   // outer to inner bolt of a row of four
    double b_fb;                  // beam flange width
    MaterialRecord beam_material;
    int four_bolt_method; // TSTUB_FOUR_BOLT_*
    int profile_source;   // 1: the beam's dimensions and material come from the profile
    SteelProfile profile;
    int welds_ignored;             // the welds are left out of the T-stub resistance
    int corresponding_row_control; // 1: a missing corresponding row makes the extension an L-stub
    int alternative_method;        // 1 the alternative method of table 6.2
    int intermediate_stiffener;
    double t_st, p_st, a_st; // its thickness, distance below the tension flange, welds
    int automatic_groups;
    int group_mode; // GROUPS_*
    int bolts[COMPONENT_MAX_ROWS];
    int position[COMPONENT_MAX_ROWS];
    // Set by the caller; the reader sets 0, 1 and -1.
    int rupture;
    int weld_kind;
    int extension_stiffened;
    int row_selector;   // -1 every row, else only this row
    int position_check; // the T-stubs' position_check
};

// 1 when a T-stub could not be determined or a resistance is not positive,
// else 0. Runs on a checked record; it keeps row bolt counts reduced from 4
// to 2. Automatic groups are every group of consecutive rows between the
// flanges (above an intermediate stiffener), listed by first row and size; a
// group's first row away from the flanges is an end row of the group. A
// group's resistance is never taken above the sum of its rows' resistances;
// in the distributing mode each row is limited by every group ending at it
// (EN 1993-1-8 6.2.7.2) and no row resistance becomes negative; in the
// governing mode the group may start below the first row (first_row_group).
[[nodiscard]] CheckResult Calc_End_Plate_Bending(EndPlateBendingComponent *c, FILE *file, int level);
void Clear_End_Plate_Bending_Results(EndPlateBendingComponent *c);
void Init_End_Plate_Bending(EndPlateBendingComponent *c);
void Set_End_Plate_Bending_NAD_Gammas(EndPlateBendingComponent *c);
void Init_End_Plate_Bending_Example(EndPlateBendingComponent *c);
// Besides the rules of the component it refuses row counts above 20,
// numbers that are not finite and missing partial factors gamma_M0 and
// gamma_M2.
[[nodiscard]] CheckResult Check_End_Plate_Bending(EndPlateBendingComponent *c, FILE *file, int level, int interactive);
// The part of the check that the calculation repeats, changing nothing.
[[nodiscard]] CheckResult Check_End_Plate_Bending_Values(const EndPlateBendingComponent *c, FILE *file,
                                                         int interactive);
void Copy_End_Plate_Bending(const EndPlateBendingComponent *src, EndPlateBendingComponent *dst);
[[nodiscard]] IoResult Write_End_Plate_Bending(FILE *f, const EndPlateBendingComponent *c);
// A block that cannot be read whole (or holds counts above 20) leaves the
// input as it was; the rupture flag becomes 0, the weld kind 1 and the row
// selector -1 on every path.
[[nodiscard]] IoResult Read_End_Plate_Bending(FILE *f, EndPlateBendingComponent *c);
void Print_End_Plate_Bending_Input(const EndPlateBendingComponent *c, FILE *file, int level);

// The stiffening bands of the plate between the flanges, measured from the
// tension edge: the tension flange, the intermediate stiffener (when
// present) and the other flange (not with the last row at the free edge).
struct EndPlateBands {
    int count;
    double position[3]; // band centre lines
    double spacing[3];  // spacing[j]: band j to band j+1 (below 0.001: 0)
    double t[3], a[3];  // thickness and weld throat of each band
    double half[3];     // half width t/2 + 0.8·√2·a
};
void Get_End_Plate_Bands(const EndPlateBendingComponent *c, EndPlateBands *bands);
