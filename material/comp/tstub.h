// Equivalent T-stub of EN 1993-1-8 6.2.4: one record per bolt row or group of
// rows of a column flange or an end plate, its initialisation, the distances
// m and e_min and the bolt position check. Lengths in mm, forces in N.
#pragma once
#include "material/bolt/fastener.h"
#include "material/gammam.h"
#include "material/plate.h"

#include <cstdio>

// Where the T-stub lies.
enum {
    TSTUB_COLUMN_FLANGE = 0,    // column flange
    TSTUB_END_PLATE = 1,        // end plate between the beam flanges
    TSTUB_END_PLATE_EXTENDED = 2 // extended part of the end plate
};

// Bolt position check.
enum { TSTUB_POSITION_NONE = 0, TSTUB_POSITION_CHECK = 1, TSTUB_POSITION_REPORT = 2 };

#define TSTUB_MAX_ROWS 20

// How a T-stub's bolt_ratio was formed.
enum TStubRatioForm {
    TSTUB_RATIO_NONE = 0,      // not formed (no resistance) or without prying: 1
    TSTUB_RATIO_MODE1_METHOD1, // (m + 2n)/(2n)
    TSTUB_RATIO_MODE1_METHOD2, // 2·(m + 2n)/(4n - e_w)
    TSTUB_RATIO_MODE1_OTHER,   // (F_T,1,Rd + 2·M_pl,1,Rd/n) / F_T,1,Rd (backing plates, flange and web parts)
    TSTUB_RATIO_MODE2,         // ΣF_t,Rd / F_T,2,Rd
    TSTUB_RATIO_MODE3,         // 1
    TSTUB_RATIO_MODE3_LIMITED, // ΣF_t,Rd / F_T,4,Rd
};

struct TStub {
    int bolts_per_row;          // n_sr: 2, or 4 for the four-bolt methods; others count as 2
    int rows;                   // n_b: 1 a single row, 2 or more a group
    int single_row;             // 1: the row alone; 0: as part of a group of rows
    int inner_row;              // 1: inner row; 0: end row
    int next_to_stiffener;      // next to a stiffener (column) or the beam tension flange (end plate)
    int extension_stiffened;    // the extended part of the end plate is stiffened
    double e;                   // bolt axis to the free edge of the flange
    double p;                   // spacing of the rows
    double m;                   // bolt axis to the web
    double m_2;                 // bolt axis to the stiffener or the beam flange
    double e_1;                 // end row to the free end (0.1 or less: none); extended part: e_x
    double m_x;                 // extended part: bolt axis to the beam tension flange (m_1)
    double w_x;                 // extended part: distance of the two bolts when given (above 0.1)
    double b_p;                 // width of the end plate
    double w;                   // distance of the bolt axes in a row (four bolts: inner to outer)
    double b_st;                // width of the tension stiffener or beam flange (four bolts)
    double a_st;                // weld throat at the beam tension flange or stiffener
    int four_bolt_method;       // 0 research report, 1 dissertation, 2 textbook
    int leff_given;             // 1: sum_leff_1 and sum_leff_2 are input
    int position_check;         // TSTUB_POSITION_*
    double sum_leff_1;          // effective length of mode 1
    double sum_leff_2;          // effective length of mode 2
    PlateRecord flange;         // t_f, l_f (extended part), material
    PlateRecord stiffener;      // t_st, length b_st, material f_y,st
    int backing_plate;          // backing plates on the column flange
    double t_bp;                // their thickness
    FastenerRecord bolt;
    int kind;                   // TSTUB_COLUMN_FLANGE ...
    const char *flange_name;    // the part the flange is, for the headings ("Winkelschenkel 2"); none: by kind
    int alternative_method;     // 0 method 1, 1 method 2 (with e_w) of Table 6.2
    double t_2;                 // plate clamped with the flange; 0.1 or less: none
    double t_w;                 // web thickness (four bolts per row)
    int ih2_connection;         // four bolts: 1 flush (IH2), 0 extended (IH4)
    int no_weld_check;          // skip the weld capacity
    int l_stub;                 // L-stub: resistances halved
    int one_bolt_in_extension;  // check one bolt in the extended part
    double F_t_Ed[TSTUB_MAX_ROWS]; // design tension per bolt of each row, N
    int owner_flag;             // kept for the owning record
    int loads_given;            // check the loads against the resistance
    int print_utilisation;      // print the largest utilisation and the verdict
    PartialFactorRecord *partial_factors; // owned by the caller; refreshed from the annex set when it follows it
    double e_min;               // e_min of Table 6.2, set by the caller
    double m_calc;              // m of Table 6.2, set by the caller
    int rupture;                // plastic moments with f_u and gamma_M2
    int weld_kind;              // 1: weld capacity from f_vw,d; 0: from f_1w,d
    // Results of Calc_TStub_Tension.
    int status;                 // bit 0: the check failed
    double F_T_Rd;
    double leff_used;
    double omega_F;
    double U_max;               // -1 when no resistance could be found
    // The bolts' total tension per unit of the T-stub's load in its governing
    // mode, prying included (at least 1), by the mechanism of the method that
    // gave F_T,1,Rd: mode 1 with method 1 (F_T,1,Rd + 2·M_pl,1,Rd/n) / F_T,1,Rd
    // = (m + 2n)/(2n) (the prying force M_pl,1,Rd/n beside each web half);
    // mode 1 with method 2 (e_w, or e' of the dissertation method) the bolt
    // forces of the mechanism whose moments at the web, B·m - Q·(m + n) =
    // M_pl,1,Rd, and at the bolt line, Q·n - B·e_w/2 = M_pl,1,Rd, give
    // F_T,1,Rd: 2·(m + 2n)/(4n - e_w); mode 2 ΣF_t,Rd / F_T,2,Rd, mode 3
    // limited by its additional condition ΣF_t,Rd / F_T,4,Rd, mode 3 and a
    // T-stub without prying 1. A load below the resistance is taken to pry in
    // the same proportion (for mode 1 an upper bound). 0 when no resistance
    // was found.
    double bolt_ratio;
    // How bolt_ratio was formed, for its formula in the print list: a
    // TStubRatioForm, and m, n and e_w (e') of the mode-1 forms.
    int bolt_ratio_form;
    double bolt_ratio_m, bolt_ratio_n, bolt_ratio_e;
};

void Init_TStub(TStub *t);
TStub *Reset_TStub_Geometry(TStub *t);
// The distance m of a T-stub as a record: what Calc_TStub_M works out
// and Print_TStub_M prints (the print works nothing out again).
struct TStubMCheck {
    int kind = TSTUB_COLUMN_FLANGE;
    bool given = false; // m_given of 0.001 or more taken as it is: no line
    double m = 0.0;     // the extended part's m_1, the given m, or 0.5·(b_f - t_w) - w_s - e (|m| < 0.001: 0)
    double e = 0.0, w_s = 0.0;
};

// The distance m worked out, nothing written. An extended end
// plate takes m_1; otherwise a given m (0.001 or more) stands, else
// m = 0.5·(b_f - t_w) - w_s - e.
[[nodiscard]] TStubMCheck Calc_TStub_M(int kind, double b_f, double t_w, double w_s, double e, double m_1,
                                       double m_given);
// The lines of m: an extended end plate's "m = m_1" above level 1; a computed
// m at level 1 its value, above it its formula, e and w_s, and the error line
// for m below 0.001; nothing for a given m or at level 0.
void Print_TStub_M(FILE *file, int level, const TStubMCheck &check);
// The distance e_min of a T-stub as a record: Calc_TStub_E_Min works it
// out (an extended end plate's e_1; otherwise e, less half the overhang of
// b_1 beyond a narrower b_2 of 0.001 or more; |e_min| < 0.001: 0),
// Print_TStub_E_Min prints its lines (an extended end plate's above level 1,
// the others' above level 0, each with the error line for e_min at 0 where
// its record asks for it).
struct TStubEMinCheck {
    int kind = TSTUB_COLUMN_FLANGE;
    double e_min = 0.0;
};
[[nodiscard]] TStubEMinCheck Calc_TStub_E_Min(int kind, double b_1, double b_2, double e, double e_1);
void Print_TStub_E_Min(FILE *file, int level, const TStubEMinCheck &check);
// The broken rules the geometry check of a T-stub can find.
enum TStubGeometryRule {
    TSTUB_RULE_GIVEN_LENGTHS,      // given Σl_eff,1 or Σl_eff,2 not above 0
    TSTUB_RULE_FOUR_INNER,         // four bolts per row: only inner rows
    TSTUB_RULE_FOUR_STIFFENER,     // four bolts per row: next to a stiffener only
    TSTUB_RULE_E,                  // e < d_p/2
    TSTUB_RULE_M,                  // m < d_p/2
    TSTUB_RULE_E_1,                // e_1 < d_p/2
    TSTUB_RULE_M_2,                // m_2 < d_p/2
    TSTUB_RULE_P,                  // p < d_p
    TSTUB_RULE_M_X,                // extended part: m_1 < d_p/2
    TSTUB_RULE_W,                  // four bolts per row: w < d_p/2
    TSTUB_RULE_FLANGE_BOX,         // the one box of e or m (column flange, end plate)
    TSTUB_RULE_EXTENSION_BOX,      // the one box of e_1 or m_1 of the extended part (computed lengths)
    TSTUB_RULE_EXTENSION_GIVEN_BOX // the same with given lengths
};

// One finding of the geometry check: its rule, the distance found (none for
// the rules without one) and the limit it falls short of.
struct TStubGeometryFinding {
    TStubGeometryRule rule = TSTUB_RULE_GIVEN_LENGTHS;
    double value = 0.0;
    double limit = 0.0;
};

#define TSTUB_GEOMETRY_MAX_FINDINGS 12

// What the geometry check of a T-stub came to, as a record: the verdict, the
// print-list lines (in their order) and the message boxes it asks for, each
// a rule with its numbers. Check_TStub_Geometry works it out,
// Print_TStub_Geometry writes the lines, Show_TStub_Geometry_Boxes the boxes.
struct TStubGeometryCheck {
    CheckResult result = CHECK_PASSED;
    const char *part = ""; // the T-stub's part, named in the boxes' title (a fixed text)
    int lines = 0;
    TStubGeometryFinding line[TSTUB_GEOMETRY_MAX_FINDINGS];
    int boxes = 0;
    TStubGeometryFinding box[TSTUB_GEOMETRY_MAX_FINDINGS];
    bool box_of_input[TSTUB_GEOMETRY_MAX_FINDINGS] = {}; // true: an input error (shown whenever interactive)
    bool boxes_of_position = false;                      // the position check asks for its boxes (not "report only")
};

// The position and row checks of the geometry, with the normalisation of t's
// rows, nothing written and no box shown (result CHECK_FAILED: refused; a
// position check set to "report only" keeps its lines and passes).
[[nodiscard]] TStubGeometryCheck Check_TStub_Geometry(TStub *t, int kind, double d_p);
// Each line of the record behind "Äquivalenter T-Stummel: "; nothing without
// a file.
void Print_TStub_Geometry(FILE *file, const TStubGeometryCheck &check);
// The record's boxes, only when interactive: those of input errors always,
// those of the position check unless it only reports.
void Show_TStub_Geometry_Boxes(int interactive, const TStubGeometryCheck &check);

// Shared by the checks of the T-stub: the row flags normalised by kind (a
// bolts_per_row other than 2 or 4 becomes 2; kind 0 gets two bolts per row).
void Normalise_TStub_Rows(TStub *t, int kind);
// The distance limits of the position check for computed lengths, without
// any message: fails when a distance lies below its limit.
[[nodiscard]] CheckResult Check_TStub_Distances_Quiet(const TStub *t, int kind, double d_p);
