// Basic component 4 of EN 1993-1-8 table 6.1, column flange in transverse
// bending: bolted (an end plate or flange cleat bolted to the flange) by
// equivalent T-stubs for every bolt row and for groups of rows (6.2.6.4,
// with web stiffeners, backing plates and rows of four bolts), or welded (a
// beam flange welded to an unstiffened flange, 6.2.6.4.3 with b_eff of 4.10).
// Lengths in mm, stresses in N/mm², forces in N.
#pragma once
#include "host/results.h"
#include "material/bolt/fastener.h"
#include "material/comp/compmeth.h"
#include "material/plate.h"
#include "material/stprof/stprofio.h"

#include <cstdio>

#define COLUMN_FLANGE_BENDING_BLOCK_VERSION 17

// Group modes of the automatic groups.
enum { GROUPS_GOVERNING = 0, GROUPS_DISTRIBUTE = 1, GROUPS_ALL = 2 };
// Bolt position codes of a row.
enum { ROW_OUTER_BOLTS = 0, ROW_INNER_BOLTS = 1, ROW_NO_BOLTS = 2 };

// The results per row and group are those of TStubRowResults.
struct ColumnFlangeBendingComponent : TStubRowResults {
    int standardised; // 1: the partial factors of the national-annex set in force
    double gamma_M0, gamma_M2, gamma_M7;
    double t_wc;               // column web thickness
    PlateRecord column_flange; // index "fc": t_fc, b_fc, material
    double s_c;                // root radius, or the weld leg √2·a of a welded column
    int column_as_profile;     // 1: t_wc, s_c and the flange come from the profile
    SteelProfile profile;
    int bolted; // 1 bolted kind, 0 welded kind
    int n;      // bolt rows, at most 20
    int n_g;    // rows (from the first) that may form groups
    FastenerRecord bolt;
    int backing_plate_flag;
    PlateRecord backing_plate;    // index "bp"
    double e_1s;                  // first row to the free end of the column (0.1 or less: none)
    double p[COMPONENT_MAX_ROWS]; // p[i]: row i+1 to row i+2
    double e_2s;                  // outer bolts to the side edge of the flange
    int stiffened;                // transverse web stiffeners
    int n_st;                     // stiffeners, at most 20
    PlateRecord stiffener;        // index "st"
    double d_st;                  // distance of two stiffeners (fewer than 2 listed); after the check the sum of p_st
    double e_st;                  // topmost stiffener below the first row (negative: above)
    double a_st_1;                // weld throat of the topmost stiffener
    double a_st;                  // weld throat of the other stiffeners
    double p_st[COMPONENT_MAX_ROWS]; // p_st[j]: stiffener j+1 to j+2
    double t_st_z;                   // intermediate stiffeners; below 0.1: t_st
    int last_row_flag;               // the last effective row is not examined for a stiffener; not in the file
    double b_ep;                     // end plate or flange cleat width; below 0.1: b_fc
    double t_ep;                     // its thickness
    int alternative_method;          // 1 the alternative method of table 6.2
    int automatic_groups;
    int group_mode;                   // GROUPS_*
    int bolts_per_row;                // 2 or 4
    double w_2;                       // outer to inner bolt with four bolts per row
    int four_bolt_method;             // TSTUB_FOUR_BOLT_*
    int bolts[COMPONENT_MAX_ROWS];    // bolts of each row (0 or less: none)
    int position[COMPONENT_MAX_ROWS]; // ROW_*_BOLTS
    double stored_length;             // kept for the caller, used by no operation
    PlateRecord beam_flange;          // index "b": welded kind
    double a;                         // weld throat beam flange to column
    // Results besides those of TStubRowResults.
    int n_above;
    double F_min_row, leff_above, F_welded, b_eff_welded;
    // Set by the caller, not in the file.
    int ultimate;         // F_t,fc,Rd with f_u (the T-stub's rupture)
    int single_row_index; // -1 every row, else only this row
    int geometry_check;   // the T-stubs' position_check
};

// 1 when the component failed or a resistance could not be determined, else
// 0. Runs on a checked record; it raises a stiffener count below 2 to 2 and
// keeps row bolt counts reduced from 4 to 2. Automatic groups are every group
// of consecutive rows of the field (not only those from its first row), up to
// COMPONENT_MAX_GROUPS, listed by first row and size. In the distributing
// group mode each row is limited by every group ending at it (EN 1993-1-8
// 6.2.7.2) and no row resistance becomes negative; in the governing mode the
// group may start below the field's first row (first_row_group). A group's
// resistance is never taken above the sum of its rows' resistances.
[[nodiscard]] CheckResult Calc_Column_Flange_Bending(ColumnFlangeBendingComponent *c, FILE *file, int level);
void Clear_Column_Flange_Bending_Results(ColumnFlangeBendingComponent *c);
void Init_Column_Flange_Bending(ColumnFlangeBendingComponent *c);
void Set_Column_Flange_Bending_NAD_Gammas(ColumnFlangeBendingComponent *c);
void Init_Column_Flange_Bending_Example(ColumnFlangeBendingComponent *c);
// Besides the rules of the component it refuses row and stiffener counts
// above 20, numbers that are not finite and a missing gamma_M0 (gamma_M2 for
// the bolted kind or welds that count).
[[nodiscard]] CheckResult Check_Column_Flange_Bending(ColumnFlangeBendingComponent *c, FILE *file, int level,
                                                      int interactive);
// The part of the check that the calculation repeats: numbers that are not
// finite, missing partial factors and counts above 20 fail (with a line each
// and, when interactive, a box); nothing is changed.
[[nodiscard]] CheckResult Check_Column_Flange_Bending_Values(const ColumnFlangeBendingComponent *c, FILE *file,
                                                             int interactive);
void Copy_Column_Flange_Bending(const ColumnFlangeBendingComponent *src, ColumnFlangeBendingComponent *dst);
[[nodiscard]] IoResult Write_Column_Flange_Bending(FILE *f, const ColumnFlangeBendingComponent *c);
// A block that cannot be read whole (or holds counts above 20) leaves the
// input as it was; the ultimate flag becomes 0 on every path.
[[nodiscard]] IoResult Read_Column_Flange_Bending(FILE *f, ColumnFlangeBendingComponent *c);
// Thickness t[j] and weld throat a[j] of each stiffener: the topmost t_st
// and a_st,1, the others a_st and t_st,z (t_st for the last one or without
// t_st,z); entries beyond the count 0.
void Fill_Column_Flange_Stiffeners(const ColumnFlangeBendingComponent *c, double t[], double a[]);
void Print_Column_Flange_Bending_Input(const ColumnFlangeBendingComponent *c, FILE *file, int level);
