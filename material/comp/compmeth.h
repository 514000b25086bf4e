// Routines of the component method (EN 1993-1-8 6.2) that the basic
// components share: positions of bolt rows and stiffeners along a column or
// an end plate, the checks of rows against stiffeners, the effective row
// count, the distance m_2 of a row from a stiffener, the two lines for a
// T-stub that cannot be determined, the names of the components, and the
// formulas of the column web (shear area with a web plate, the interaction
// factor omega, the buckling factor rho), the detailing of a web plate, the
// minimum length of a stiffener or plate and the section moduli of a plate.
//
// Lengths in mm, stresses in N/mm², forces in N, areas in mm² (printed in
// cm²). Positions are measured downward from the free end (column) or the
// tension edge (end plate); rows and stiffeners are counted from 0 in the
// arrays and from 1 in the texts. Every array of rows holds at most
// COMPONENT_MAX_ROWS values: counts above it are taken as that many. The
// arrays of groups hold COMPONENT_MAX_GROUPS values, one for every group of
// consecutive rows (first row below the last) that so many rows can form.
#pragma once
#include "host/results.h"
#include "material/comp/tstub.h"
#include "material/plate.h"
#include "material/stprof/stprof.h"

#include <algorithm>
#include <cstdio>

#define COMPONENT_MAX_ROWS 20
#define COMPONENT_MAX_GROUPS (COMPONENT_MAX_ROWS * (COMPONENT_MAX_ROWS - 1) / 2)

// 0.8·√2: the leg of a fillet weld of throat a as a band beside a plate.
#define COMPONENT_WELD_LEG 1.1313708498984762

struct FastenerRecord;

// Washer diameter d_p of a bolt: the size table's for a standard size
// (whether or not the bolt was checked), the given one otherwise.
double Get_Bolt_Washer_Diameter(const FastenerRecord *bolt);

double Calc_Plate_W_El(double t, double b);
double Calc_Plate_W_Pl(double t, double b);

// omega of EN 1993-1-8 table 6.3 as a record: omega -1 when beta lies
// outside 0 to 2 (each bound widened by 0.001) or the shear area is not
// positive; the range of beta picks the formula, omega_1 and omega_2 beside
// it. Its lines above level 0 (the formula and omega_1, omega_2 above
// level 1).
enum WebShearRange {
    WEB_SHEAR_OUTSIDE,
    WEB_SHEAR_UP_TO_HALF,
    WEB_SHEAR_HALF_TO_ONE,
    WEB_SHEAR_ONE,
    WEB_SHEAR_ONE_TO_TWO,
    WEB_SHEAR_TWO
};
struct WebShearOmegaCheck {
    int range = WEB_SHEAR_OUTSIDE;
    double beta = 0.0;
    double omega = -1.0, w1 = 0.0, w2 = 0.0;
};
[[nodiscard]] WebShearOmegaCheck Calc_Web_Shear_Omega(double b_eff, double t_w, double A_v, double beta);
void Print_Web_Shear_Omega(FILE *file, int level, const WebShearOmegaCheck &check);
// rho of EN 1993-1-8 6.2.6.2 as a record: 1 up to lambda_p = 0.721; 0 (and
// no line) when E, t_w or f_y is not positive. Its lines above level 0.
struct WebBucklingRhoCheck {
    bool formed = false;
    double E = 0.0, lambda = 0.0;
    bool reduced = false; // lambda_p above 0.721
    double rho = 0.0;
};
[[nodiscard]] WebBucklingRhoCheck Calc_Web_Buckling_Rho(double b_eff_c, double d_w, double E, double t_w, double f_y);
void Print_Web_Buckling_Rho(FILE *file, int level, const WebBucklingRhoCheck &check);
// A_v raised by one supplementary web plate (EN 1993-1-8 6.2.6.1 (6)) as a
// record: the plate's thickness t at most t_wc, A = A_v + b_s t. Its lines:
// above level 1 the derivation (A_v alone without a plate), at level 1 A.
struct WebShearAreaCheck {
    int n_s = 0;
    double A_v = 0.0, A = 0.0;
    double b_s = 0.0, t = 0.0, t_wc = 0.0;
    bool t_limited = false; // t_s above t_wc
};
[[nodiscard]] WebShearAreaCheck Calc_Web_Shear_Area_With_Plate(double A_v, int n_s, double b_s, double t_s,
                                                               double t_wc);
void Print_Web_Shear_Area_With_Plate(FILE *file, int level, const WebShearAreaCheck &check);
// Detailing of a supplementary web plate as a record: each rule with its
// value and limit and whether it is broken, in the order of the lines.
// result 1 with the verdict flag when one of the rules 2 to 6 is broken (the
// thickness is told, not judged), else 0; without a plate or column 1 with
// the verdict flag, no line. The lines: a broken rule's, every rule's with
// print_always, its verdict with the verdict flag; without it the note to
// check the plate. The boxes: the broken rules' with the verdict flag.
enum WebPlateRule {
    WEB_PLATE_THICKNESS,        // t_s against t_wc
    WEB_PLATE_THICKNESS_OF_WEB, // no plate thickness: t_wc (limit)
    WEB_PLATE_WIDTH_SLENDER,    // b_s against 40 epsilon t_s
    WEB_PLATE_WIDTH_WELDED,     // b_s against d_c - 2 sqrt(2) a_s
    WEB_PLATE_WIDTH_DEPTH,      // b_s against d_c
    WEB_PLATE_LENGTH_WIDTHS,    // l_s against b_eff,c + b_eff,t
    WEB_PLATE_LENGTH_MIN,       // l_s against min l_s
    WEB_PLATE_STRENGTH          // the plate's steel weaker than the column's
};
struct WebPlateFinding {
    WebPlateRule rule = WEB_PLATE_THICKNESS;
    bool broken = false;
    double value = 0.0, limit = 0.0;
};
#define WEB_PLATE_MAX_FINDINGS 8
struct WebPlateCheck {
    bool formed = false;
    bool verdict = false;
    double eps = 0.0;
    int count = 0;
    WebPlateFinding finding[WEB_PLATE_MAX_FINDINGS];
    bool any_broken = false;
    int result = 0;
};
[[nodiscard]] WebPlateCheck Check_Web_Plate_Dimensions(const PlateRecord *plate, double a_s, double t_wc, double d_c,
                                                       const MaterialRecord *column, double b_eff_c, double b_eff_t,
                                                       double min_length, int verdict);
void Print_Web_Plate_Dimensions(FILE *file, int print_always, const WebPlateCheck &check);
void Show_Web_Plate_Dimensions_Boxes(int interactive, const WebPlateCheck &check);

// Failed when a row lies in the band of a stiffener or more than one row
// lies above the first one; passed without rows or stiffeners. The record
// holds what was found (the rows in a band counted from 1); its lines and,
// when interactive, its boxes follow from it.
struct RowsAgainstStiffenersCheck {
    CheckResult result = CHECK_PASSED;
    bool several_above = false; // more than one row above the first stiffener
    bool first_in_band = false; // the first row in the first stiffener's band
    int rows_in_band = 0;
    int row_in_band[COMPONENT_MAX_ROWS] = {};
};
[[nodiscard]] RowsAgainstStiffenersCheck Check_Rows_Against_Stiffeners(const int *n, const double p[], double e_1s,
                                                                       int n_st, const double p_st[], double e_st,
                                                                       const double t[], const double a[], double d_p);
void Print_Rows_Against_Stiffeners(FILE *file, const RowsAgainstStiffenersCheck &check);
void Show_Rows_Against_Stiffeners_Boxes(int interactive, const RowsAgainstStiffenersCheck &check);
// Lowers *n to the rows above the band of the lowest stiffener.
void Count_Rows_Above_Last_Stiffener(int *n, const double p[], double e_1s, int n_st, const double p_st[], double e_st,
                                     const double t[], const double a[], double d_p);
// m_2 of row i (0 when no stiffener qualifies).
double Calc_Row_Stiffener_Distance(int i, int n, const double y[], const double h[], int n_st, const double s[]);
// The minimum length l_min = 0.5 F_Rd / (tau_Rd t) + r of a stiffener (index
// "st") or plate ("R") against its length l, as a record: failed when l lies
// below l_min; without a plate, or with t, gamma_M0 or f_y missing, the
// record is not formed (it fails, with no line). Its line above level 0 with
// the formula and tau_Rd.
struct MinLengthCheck {
    bool formed = false;
    bool stiffener = false;
    char index[16] = {}; // the index of t and f_y in the lines
    double r = 0.0, t = 0.0, F_Rd = 0.0, tau = 0.0;
    double l_min = 0.0, l = 0.0;
    bool failed = true;
};
[[nodiscard]] MinLengthCheck Check_Min_Length(int stiffener, const PlateRecord *plate, double r, double t, double F_Rd,
                                              double f_y, double gamma_M0, const char *index);
void Print_Min_Length(FILE *file, int level, const MinLengthCheck &check);
// 1 when 0.001 < x < 2.499: a stiffener too thin to count as a band.
[[nodiscard]] int Is_Thin_Thickness(double x);
// out[0] = start, out[k] = out[k-1] + d[k-1]; nothing for a count below 1.
void Calc_Cumulative_Positions(int count, double out[], double start, const double d[]);
// The name of a basic component of EN 1993-1-8 table 6.1, long or short
// (short flag not 0); "Grundkomponente %d" for other numbers. The text lives
// in a buffer that the next call overwrites.
const char *Get_Component_Name(unsigned number, int short_form);
void Reset_Component_Name_State(void);

// A group's excess over its rows (F below the sum of F_row[start..last])
// comes off the last row first, then the rows above; no row becomes
// negative.
void Distribute_Group_Excess(double F_row[], int start, int last, double F);

// The rows' resistances limited by the groups (EN 1993-1-8 6.2.7.2 (7) to
// (9)): row r keeps the least of its own value and, for every group of the
// lists ending at r, the group's F_grp less what the group's rows above r
// already take. The groups are taken by their last row from the top (of two
// ending at the same row the smaller first), each through
// Distribute_Group_Excess, so that no row becomes negative. Entries with a
// first row below 0, a last row not below the first or beyond the rows are
// no groups; the order of the lists does not matter.
void Limit_Rows_By_Groups(double F_row[], const double F_grp[], const int first_row_grp[], const int last_row_grp[],
                          int count);

// Continues a line with the n - 1 distances " p_<index>i-(i+1) = ... mm",
// separated by commas, four to a line, and ends it.
void Print_Component_Distances(FILE *file, const char *index, const double d[], int n);

// The start of a capacity heading: "Tragfähigkeit(en)", bold when asked, with
// " und effektive Länge(n)" when lengths are given; the caller ends the line.
void Print_Capacity_Heading(FILE *file, bool bold, bool plural, bool lengths);

// The effective lengths of a group of rows (level above 0): the heading
// "wirksame Länge des T-Stummelflanschs (<part>)" and the lines of modes 1
// and 2.
void Print_Group_Leff(FILE *file, int level, const char *part, double leff_1, double sum_cp, double leff_2);

// The list of the groups (COMPONENT_MAX_GROUPS entries) with a resistance
// F_grp[g] of at least min_F, their lengths and, at a level above rows_level,
// their row counts; what names the component ("eines Stützenflanschs").
void Print_Group_List(FILE *file, int level, const char *what, const double F_grp[], const double leff_grp[],
                      const int first_row_grp[], const int last_row_grp[], double min_F, int rows_level);
// The rows' resistances after the distributing groups, five on the first
// line and four on each further one; symbol names the resistance ("fc").
void Print_Distributed_Rows(FILE *file, int level, const char *what, const char *symbol, const double F_row[], int n);

// The heading of a group of rows as one T-stub (level above 0): numbered
// "Schraubengruppe <number>" or, for number 0, "Gruppe von Schraubenreihen",
// and "hier: Anzahl Schraubenreihen n_b = <rows>", after a space when asked;
// the caller continues and ends the line.
void Print_Group_Heading(FILE *file, int level, int number, int rows, bool space);

// The spacing p of row r in the group start..last (EN 1993-1-8 6.2.6.4.1(2),
// Table 6.4): the first row takes the spacing below, the last the one above,
// a row between the mean of both, however uneven they are; no spacing closes
// a group. With headed the spacing is printed, one of 0.001 or less only
// with show_zero.
[[nodiscard]] double Group_Row_Spacing(FILE *file, bool headed, const double p[], int r, int start, int last,
                                       bool show_zero);

// A group's resistance F, never above the sum of its rows' resistances when
// every row start..last has one of its own (computed); the note with the row
// symbol ("ep") and the group symbol ("t,ep") when it is lowered (level
// above 0).
[[nodiscard]] double Cap_Group_Resistance(FILE *file, int level, const bool computed[], const double F_row[], int start,
                                          int last, double F, const char *row_symbol, const char *group_symbol);

// The resistance and effective length of the one group of rows when groups
// are not automatic; what names the component ("eines Stirnblechs"), symbol
// the resistance ("ep"). Nothing without a file or a length.
void Print_Single_Group(FILE *file, int level, const char *what, const char *symbol, double F, double leff, int rows);

// The resistance of the governing group (F, leff, its rows first..first +
// rows - 1, counted from 0) with `decimals` decimals of kN; what and symbol
// as for Print_Single_Group.
void Print_Governing_Group(FILE *file, int level, const char *what, const char *symbol, int decimals, double F,
                           double leff, int first, int rows);

// The resistances of the rows first..end-1 of a T-stub component (symbol
// "ep,Rd"), under the heading of the capacities continued by heading.
void Print_Row_Capacities(FILE *file, int level, const char *heading, const char *symbol, const double F_row[],
                          const double leff_row[], int first, int end);

// The group options of a T-stub component's input print, only when groups
// are formed automatically: "Schraubengruppen automatisch bilden", the note
// for four bolts per row and the groups considered.
void Print_Group_Options(FILE *file, int automatic, int group_mode, bool four);

// "Anzahl Schrauben je Schraubenreihe n_sr = 4", "(maximal)" unless each of
// the n rows has four bolts; true when each has.
bool Print_Four_Bolt_Count(FILE *file, const int bolts[], int n);

// The line of the four-bolt method's source.
void Print_Four_Bolt_Method(FILE *file, int method);

// The bolts a row shows in the layout of the input print (*count) and the
// start of their name: "Außens", "Innens" or "S" (every bolt of the row).
const char *Get_Row_Bolt_Kind(int bolts, int position, int *count);

// The row minima of the effective lengths still open (above 1e9) set to 0.
void Close_Leff_Min_Rows(double leff_min_row[]);

// The bolts and positions of the rows from n on, as a fresh row: bolts per
// row, the outer bolts.
void Reset_Unused_Bolt_Rows(int bolts[], int position[], int n, int bolts_per_row);

// A copy keeps the rows in use only: distances from n - 1 on and the bolts
// and positions from n on cleared.
void Clear_Rows_Beyond(double p[], int bolts[], int position[], int n);

// How one row of a group of rows as one T-stub ended: its lengths in the
// T-stub, left out (no bolts the methods know), or a T-stub that cannot be
// determined or has no resistance.
enum TStubRowOutcome { TSTUB_ROW_DONE, TSTUB_ROW_SKIPPED, TSTUB_ROW_UNDETERMINED, TSTUB_ROW_NO_RESISTANCE };

// How a group of rows as one T-stub ended: its resistance in the T-stub, a
// T-stub that cannot be determined, or a T-stub without a resistance.
enum TStubGroupOutcome { TSTUB_GROUP_RESISTANCE, TSTUB_GROUP_UNDETERMINED, TSTUB_GROUP_NO_RESISTANCE };

// The summed lengths of a group's rows (modes 1 and 2) and the geometry of
// its last row that counted.
struct GroupRowSums {
    double sum_1 = 0.0, sum_2 = 0.0, e = 0.0, e_1 = 0.0, m = 0.0, p = 0.0;
};

// What a group of rows stands on: the T-stub kind and the widths of its two
// parts, the part named in the lengths' heading ("(Stirnblech)"), and whether
// the T-stub takes the spacing of the last row that counted.
struct GroupTStubKind {
    int kind;
    double b_1, b_2;
    const char *part;
    bool keep_spacing;
};

// The group's lengths printed and its resistance in *t from the row sums.
[[nodiscard]] TStubGroupOutcome Calc_Group_TStub_Resistance(TStub *t, FILE *file, int level, int rows,
                                                            const GroupTStubKind &kind, const GroupRowSums &sums);

// The rows start..last as one T-stub: row(r) sets row r up in *t and says how
// it ended; the lengths of the rows that counted are summed. After
// TSTUB_GROUP_RESISTANCE *t holds the group's resistance.
template <typename Row>
[[nodiscard]] TStubGroupOutcome Calc_Group_TStub(TStub *t, FILE *file, int level, int start, int last,
                                                 const GroupTStubKind &kind, Row row)
{
    GroupRowSums s;
    for (int r = start; r <= last; ++r) {
        const TStubRowOutcome o = row(r);
        if (o == TSTUB_ROW_UNDETERMINED)
            return TSTUB_GROUP_UNDETERMINED;
        if (o == TSTUB_ROW_DONE) {
            s.sum_1 += t->sum_leff_1;
            s.sum_2 += t->sum_leff_2;
            s.e = t->e;
            s.e_1 = t->e_1;
            s.m = t->m;
            s.p = t->p;
        }
    }
    return Calc_Group_TStub_Resistance(t, file, level, last - start + 1, kind, s);
}

// The copy of a record of bolt rows on a plate (end plate, column flange):
// nothing without a destination; the destination initialised; with a source
// every field, the profile copied as a profile, and the rows in use only (as
// Clear_Rows_Beyond). True when a source was copied; the caller clears the
// results.
template <typename Record>
bool Copy_Bolt_Row_Component(const Record *src, Record *dst, void (*init)(Record *))
{
    if (!dst)
        return false;
    init(dst);
    if (!src)
        return false;
    *dst = *src;
    Copy_Profile(&src->profile, &dst->profile);
    Clear_Rows_Beyond(dst->p, dst->bolts, dst->position, std::clamp(src->n, 0, COMPONENT_MAX_ROWS));
    return true;
}

// Failed where the spacing w_2 of the outer and inner bolt of a row of four
// lies below the washer diameter d_p: the record, its line and, when
// interactive, its box.
struct FourBoltSpacingCheck {
    CheckResult result = CHECK_PASSED;
    double w_2 = 0.0, d_p = 0.0;
};
[[nodiscard]] FourBoltSpacingCheck Check_Four_Bolt_Spacing(double w_2, double d_p);
void Print_Four_Bolt_Spacing(FILE *file, const FourBoltSpacingCheck &check);
void Show_Four_Bolt_Spacing_Box(int interactive, const FourBoltSpacingCheck &check);

// Failed where a spacing of the rows p[0..n-2] lies below the washer
// diameter d_p: the record (each such spacing with its first row, counted
// from 1), a line each and, when interactive, a box each. The record's check
// clears the spacings from n - 1 on.
struct RowSpacingsCheck {
    CheckResult result = CHECK_PASSED;
    double d_p = 0.0;
    int count = 0;
    int first_row[COMPONENT_MAX_ROWS] = {};
    double p[COMPONENT_MAX_ROWS] = {};
};
[[nodiscard]] RowSpacingsCheck Check_Row_Spacings(double p[], int n, double d_p);
void Print_Row_Spacings(FILE *file, const RowSpacingsCheck &check);
void Show_Row_Spacings_Boxes(int interactive, const RowSpacingsCheck &check);

// The bolts of the n rows as the calculation takes them, then the rows from
// n on as fresh rows (Reset_Unused_Bolt_Rows). With four bolts per row the
// rows of four become inner rows and, unless by the textbook method, groups
// are not formed (the note when *automatic or could_group); otherwise every
// row with bolts has two outer bolts.
void Settle_Row_Bolts(int bolts[], int position[], int n, int bolts_per_row, bool four, int four_bolt_method,
                      bool could_group, int *automatic, FILE *file);

// The results per row and per group that the T-stub components of a plate
// with bolt rows (end plate, column flange) share. The group lists hold every
// group formed, in the order formed (by first row, then by size); entries of
// groups not formed are 0, 0, -1, -1.
struct TStubRowResults {
    int n_group;         // rows of the group in force
    int first_row_group; // its first row (0-based), -1 without one
    double F_row[COMPONENT_MAX_ROWS];
    double leff_row[COMPONENT_MAX_ROWS];
    double F_group, leff_group;
    double leff_min_row[COMPONENT_MAX_ROWS];
    double omega_F_row[COMPONENT_MAX_ROWS];
    double m2_row[COMPONENT_MAX_ROWS];
    double m_row[COMPONENT_MAX_ROWS];
    double leff_grp[COMPONENT_MAX_GROUPS];
    double F_grp[COMPONENT_MAX_GROUPS];
    int first_row_grp[COMPONENT_MAX_GROUPS];
    int last_row_grp[COMPONENT_MAX_GROUPS];
};

// Every result cleared but m_row: the values 0, the groups' first and last
// rows -1.
void Clear_TStub_Row_Results(TStubRowResults *r);

// Group g of the rows start..last with the resistance F and the length and
// rows of the T-stub t, kept in the group lists and as the group in force.
void Keep_Group_Result(TStubRowResults *c, int g, int start, int last, double F, const TStub &t);

// No group in force: the rows stand alone.
void Clear_Group_In_Force(TStubRowResults *c);

// The kept group governing (below 0: none) as the group in force; false
// without one (no group in force).
bool Take_Governing_Group(TStubRowResults *c, int governing);

// The last steps of row i as a T-stub of its own (its geometry and m set in
// *t): its least edge distance e_min and its m taken, its tension
// resistance (named "Reihe <i+1>" where headed), kept in F_row, leff_row
// and omega_F_row of the results and marked in computed. TSTUB_ROW_DONE;
// TSTUB_ROW_UNDETERMINED for an e_min not above 0.001 (or not a number),
// TSTUB_ROW_NO_RESISTANCE without a resistance.
[[nodiscard]] TStubRowOutcome Finish_Single_Row(TStub *t, TStubRowResults *results, bool computed[], int i,
                                                double e_min, FILE *file, int level, bool headed);

void Print_TStub_Leff_Undetermined(FILE *file);
// Ends a component's calculation at a T-stub that cannot be determined: the
// red line for the effective length or (resistance) for the resistance, the
// row minima of the effective lengths still open (above 1e9) set to 0, and
// CHECK_FAILED.
[[nodiscard]] CheckResult End_Undetermined_TStub(FILE *file, bool resistance, double leff_min_row[]);
void Print_TStub_Resistance_Undetermined(FILE *file);
