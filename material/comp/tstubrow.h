// Effective lengths of one bolt row of an equivalent T-stub: the circular
// (cp) and non-circular (nc) yield patterns of a column flange
// (EN 1993-1-8 Tables 6.4 and 6.5) and of an end plate (Table 6.6), for a row
// taken alone or as part of a group. Lengths in mm.
#pragma once
#include "material/comp/tstubalpha.h"

#include <cstdio>

// Parameter and result block of one bolt row.
struct TStubRowLeff {
    int single_row;           // 1: the row alone; 0: as part of a group
    int next_to_stiffener;    // next to a stiffener or the beam tension flange
    int inner_row;            // 1: inner row; 0: end row
    int extension_stiffened;  // end plates: the extended part is stiffened
    double m, e, e_1, m_2, p;
    double m_x, b_p, w_x;     // end plates (m_x, b_p also for four bolts per row)
    double w, b_st, a_st;     // four bolts per row
    // Results: alpha, then the pairs of the row positions.
    double alpha;
    double leff_nc_i, leff_cp_i;    // inner row
    double leff_nc_si, leff_cp_si;  // inner row next to a stiffener or the beam flange
    double leff_nc_a, leff_cp_a;    // end row
    double leff_nc_sa, leff_cp_sa;  // end row next to a stiffener; end plates: the extended part
};

void Clear_TStub_Row_Results(TStubRowLeff *row);

// What one row's lengths came to, as a record: the row block with its
// results, alpha where the row asked for it, and what picks the lines.
struct TStubRowCheck {
    TStubRowLeff row{};            // distances and lengths (cleared first)
    bool end_plate = false;        // Table 6.6, else a column flange
    bool alpha_asked = false;      // next to a stiffener (or the beam flange)
    TStubAlphaCheck alpha;
    bool stopped = false;          // alpha not found: no lengths, no further line
    bool has_e1 = false;           // e_1 above 0.1
    bool w_given = false;          // extended part: w as given
    double w = 0.0;                // extended part: w between the bolts
};
// The lengths of a column-flange row (Tables 6.4, 6.5) and of an end-plate
// row (Table 6.6) worked out into a record; nothing written.
[[nodiscard]] TStubRowCheck Calc_TStub_Leff_Column_Flange(const TStubRowLeff &row);
[[nodiscard]] TStubRowCheck Calc_TStub_Leff_End_Plate(const TStubRowLeff &row);
// The row's lines: alpha's line (its error line even at level 0), then above
// level 0 the row's heading and lengths, indented above level 1.
void Print_TStub_Row(FILE *file, int level, const TStubRowCheck &check);

// The pair of the row's position: end row next to a stiffener sa, end row a,
// inner row next to a stiffener si, inner row i.
void Get_TStub_Row_Pair(const TStubRowLeff *row, double *leff_cp, double *leff_nc);
