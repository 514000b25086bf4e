// Column flange in bending: the calculation. Bolted: one equivalent T-stub
// for every bolt row alone, then for groups of rows (above the first
// stiffener, between stiffeners, or automatically every group of consecutive
// rows of the field).
// Welded: the effective width of an unstiffened flange.
#include "material/comp/compflange.h"

#include "host/consts.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "material/comp/compbase.h"
#include "material/comp/tstub.h"
#include "material/comp/tstub4b.h"
#include "material/comp/tstubleff.h"
#include "material/comp/tstubrec.h"
#include "material/comp/tstubten.h"
#include "material/weld/weldjnt.h"

#include <algorithm>
#include <cmath>

namespace {

// Start value for the searches of a smallest length or force, so it must exceed every real value.
// It must also stay above 1e9, the limit from which Close_Leff_Min_Rows turns an untouched entry
// into 0.
const double NO_LENGTH = 1e10;

// Working state of one bolted calculation. The component and the file are only pointed to. The one
// T-stub t serves every single row and every group in turn, so whatever is needed of a result has
// to be copied into the component before the next row or group starts.
struct FlangeCalc {
    ColumnFlangeBendingComponent *c;
    FILE *file;
    int level;
    PartialFactorRecord psf;
    TStub t;
    double y[COMPONENT_MAX_ROWS];      // row positions
    double s[COMPONENT_MAX_ROWS];      // stiffener positions
    double h[COMPONENT_MAX_ROWS];      // stiffener half bands
    bool computed[COMPONENT_MAX_ROWS]; // the row has a resistance of its own
    // n is the row count clamped to the arrays, n_g (at most n) the rows that may form groups,
    // n_eff (at most n) the rows above the last stiffener's band. n_st stays 0 without stiffeners.
    int n, n_g, n_eff, n_st;
    bool four, stiffened;
    double w_s, d_p, b_fc;
    // Set by set_row_bolts, possibly changed by reduce_four_bolts, and copied to t.e only after
    // both have run.
    double e; // the current row's edge distance
};

// Common exit when a T-stub cannot be judged: prints which of the two quantities is missing, turns
// the untouched NO_LENGTH entries into 0 and returns CHECK_FAILED.
CheckResult undetermined(FlangeCalc &k, bool resistance)
{
    return End_Undetermined_TStub(k.file, resistance, k.c->leff_min_row);
}

// Bolts, w and e of row i; false for a bolt count the methods do not know.
bool set_row_bolts(FlangeCalc &k, int i)
{
    ColumnFlangeBendingComponent *c = k.c;
    TStub &t = k.t;
    // Without rows of four bolts the bolts array is not consulted: two bolts at e_2s for every
    // row.
    if (!k.four) {
        t.bolts_per_row = 2;
        t.w = 0.0;
        k.e = c->e_2s;
        return true;
    }
    t.bolts_per_row = c->bolts[i];
    if (c->bolts[i] == 4) {
        t.w = c->w_2;
        t.four_bolt_method = c->four_bolt_method;
        k.e = c->e_2s;
        return true;
    }
    if (c->bolts[i] == 2) {
        t.w = 0.0;
        // Where rows of four occur, a row of two sits either on the outer bolt line or on the
        // inner one, w_2 further from the edge. With e_2s = 40 and w_2 = 60 that is e = 40 or e =
        // 100.
        k.e = c->e_2s + (c->position[i] != ROW_OUTER_BOLTS ? c->w_2 : 0.0);
        return true;
    }
    // Any other count is no error. The caller skips the row, its computed flag stays false, and it
    // then enters the minimum of the row resistances with 0.
    if (k.file && k.level > 0)
        Print_OLI_Text(k.file, "%s%d Schrauben je Reihe: Schraubenreihe %d wird ignoriert\n", OLI_Line_Prefix,
                       c->bolts[i], i + 1);
    return false;
}

// m_2 of row i and whether the row counts as next to a stiffener.
void set_stiffener_distance(FlangeCalc &k, int i)
{
    ColumnFlangeBendingComponent *c = k.c;
    TStub &t = k.t;
    // Leaves m_2 and next_to_stiffener as the reset left them. The flag for the last row refers to
    // the last effective row, not to the last row entered.
    if (!k.stiffened || (i == k.n_eff - 1 && c->last_row_flag))
        return;
    // Used only for the comparison below and not kept in t.m. For four bolts it is measured from
    // the inner bolt, so bolts_per_row must be set before this call.
    const double m1 = Calc_TStub_M(TSTUB_COLUMN_FLANGE, k.b_fc, c->t_wc, k.w_s,
                                   c->e_2s + (t.bolts_per_row == 4 ? c->w_2 : 0.0), 0.0, 0.0)
                          .m;
    double m2 = Calc_Row_Stiffener_Distance(i, k.n_eff, k.y, k.h, k.n_st, k.s);
    if (m2 > 0.001) {
        const bool show = k.file && k.level > 1;
        if (show)
            Print_OLI_Text(k.file, "%sAbstand der Schraubenachse von der Steife m╬\\2╬r = %.1lf mm", OLI_Line_Prefix,
                           m2);
        // A stiffener further away than 2 m no longer counts. With m = 30 a distance of 70 is set
        // to 0, while 55 marks the row as next to a stiffener. When m itself is unusable, the
        // distance found is kept.
        if (m1 > 0.001 && m2 > 2.0 * m1 + 0.001) {
            if (show)
                Print_OLI_Text(k.file, " > 2%sm = %.1lf mm  ê  m╬\\2╬r = 0", OLI_Mult_Dot, 2.0 * m1);
            m2 = 0.0;
        } else {
            t.next_to_stiffener = 1;
        }
        if (show)
            Print_OLI_Text(k.file, "\n");
    }
    // Groups pass through here as well, so a later group overwrites the distance noted by the
    // single row.
    c->m2_row[i] = m2;
    t.m_2 = m2;
}

// A row of four bolts away from a stiffener counts with two (unless the
// textbook method takes all four); the record keeps 2 for it.
void reduce_four_bolts(FlangeCalc &k, int i)
{
    ColumnFlangeBendingComponent *c = k.c;
    TStub &t = k.t;
    // Needs the result of set_stiffener_distance: next to a stiffener all four bolts stay, so
    // calling this earlier would reduce such rows too.
    if (t.bolts_per_row != 4 || t.next_to_stiffener || c->four_bolt_method == TSTUB_FOUR_BOLT_TEXTBOOK)
        return;
    const bool inner = c->position[i] != ROW_OUTER_BOLTS;
    // From here the row is an ordinary row of two. The second bolt line is gone (w = 0) and e goes
    // to the line that is kept: with e_2s = 40 and w_2 = 60 it becomes 100 for inner bolts and 40
    // for outer ones.
    t.bolts_per_row = 2;
    t.w = 0.0;
    k.e = c->e_2s + (inner ? c->w_2 : 0.0);
    if (k.file && k.level > 1)
        Print_OLI_Text(k.file, "%s4 Schrauben je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n",
                       OLI_Line_Prefix, inner ? "Innen" : "Außen");
    // This changes the component itself. The position entry is left alone because set_row_bolts
    // derives the same e from it when it meets the row again with two bolts.
    c->bolts[i] = 2;
}

// An end row next to a stiffener without a free end counts as an inner row.
void end_row_at_stiffener(FlangeCalc &k)
{
    // Has to follow set_stiffener_distance, which sets next_to_stiffener. Either a missing end
    // distance e_1 or an e_st that is not positive is enough for the change.
    TStub &t = k.t;
    if (!t.inner_row && t.next_to_stiffener && (t.e_1 < 0.001 || k.c->e_st < 0.001))
        t.inner_row = 1;
}

// The position check and the effective lengths of the row's T-stub (alone or
// as a member of a group); false when undeterminable.
bool row_lengths(FlangeCalc &k, int i, FILE *leff_file, int pattern)
{
    TStub &t = k.t;
    t.position_check = k.c->geometry_check;
    const TStubGeometryCheck geometry = Check_TStub_Geometry(&t, TSTUB_COLUMN_FLANGE, k.d_p);
    Print_TStub_Geometry(k.file, geometry);
    // A failed position check does not just drop the row; the callers pass it on and the whole
    // calculation ends as undetermined.
    if (geometry.result)
        return false;
    Print_TStub_Leff(leff_file, k.level, Calc_TStub_Leff(&t, TSTUB_COLUMN_FLANGE, k.d_p, pattern));
    // Written as negated comparisons so that a length that is not a number is rejected too.
    if (!(t.sum_leff_1 >= 0.001) || !(t.sum_leff_2 >= 0.001))
        return false;
    // Keeps the smallest length over every T-stub the row belongs to. The single row comes first,
    // and each group containing the row can lower the value further.
    double &l = k.c->leff_min_row[i];
    l = std::min({l, t.sum_leff_1, t.sum_leff_2});
    return true;
}

// Part B: row i as a T-stub of its own.
TStubRowOutcome single_row(FlangeCalc &k, int i)
{
    ColumnFlangeBendingComponent *c = k.c;
    TStub &t = k.t;
    FILE *file = k.file;
    const char *P = OLI_Line_Prefix;
    // With a single effective row the heading and the indent are left out. The indent is taken
    // back when the row is skipped or done; after an undetermined row the entry function restores
    // it.
    const bool headed = k.n_eff != 1 && k.level > 0 && file;
    if (headed) {
        Print_OLI_Text(file, "%s", P);
        if (k.level > 1)
            Print_OLI_Text(file, "╬H");
        Print_OLI_Text(file, "Reihe %d\n", i + 1);
        Shift_OLI_Indent_If(file, 0.3);
    }
    // The T-stub still carries the geometry of the row before, so it is reset before any value of
    // this row is written.
    Reset_TStub_Geometry(&t);
    t.rows = 1;
    t.single_row = 1;
    if (!set_row_bolts(k, i)) {
        if (headed)
            Shift_OLI_Indent_If(file, -0.3);
        return TSTUB_ROW_SKIPPED;
    }
    // The order matters: the stiffener distance needs the bolt count, the reduction to two bolts
    // needs the stiffener distance, and end_row_at_stiffener below needs e_1 and inner_row as
    // well.
    set_stiffener_distance(k, i);
    reduce_four_bolts(k, i);
    // Only the first row can have a free end, and e_1s up to 0.1 counts as none. With n_g = 3, row
    // 0 is an end row with e_1, row 1 an inner row and row 2 an end row without e_1.
    if (i == 0) {
        t.e_1 = c->e_1s > 0.1 ? c->e_1s : 0.0;
        t.inner_row = 0;
    } else if (i == k.n_g - 1) {
        t.e_1 = 0.0;
        t.inner_row = 0;
    } else {
        t.e_1 = 0.0;
        t.inner_row = 1;
    }
    end_row_at_stiffener(k);
    t.e = k.e;
    t.b_p = k.b_fc;
    if (t.next_to_stiffener)
        t.b_st = k.b_fc;
    if (file && k.level > 1)
        Print_OLI_Text(file, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n", P, k.e);
    // The distance is taken to the bolt nearest the web: e + w for four bolts, while w is 0 for
    // two.
    const TStubMCheck m_check = Calc_TStub_M(TSTUB_COLUMN_FLANGE, k.b_fc, c->t_wc, k.w_s, k.e + t.w, 0.0, 0.0);
    Print_TStub_M(file, k.level > 1 ? 1 : 0, m_check);
    const double m = m_check.m;
    // Also true for a value that is not a number. No lever arm means no T-stub, and the
    // calculation stops.
    if (!(m >= 0.001))
        return TSTUB_ROW_UNDETERMINED;
    t.m = m;
    c->m_row[i] = m;
    if (!row_lengths(k, i, file, 0))
        return TSTUB_ROW_UNDETERMINED;
    const TStubEMinCheck e_min_check = Calc_TStub_E_Min(TSTUB_COLUMN_FLANGE, k.b_fc, c->b_ep, k.e, t.e_1);
    Print_TStub_E_Min(file, 0, e_min_check);
    const double e_min = e_min_check.e_min;
    // Copies resistance and length into the component and sets the computed flag, which the cap on
    // group resistances relies on later.
    const TStubRowOutcome o = Finish_Single_Row(&t, c, k.computed, i, e_min, file, k.level, headed);
    if (o == TSTUB_ROW_DONE && headed && k.n_eff >= 2)
        Shift_OLI_Indent_If(file, -0.3);
    return o;
}

// Part C, step 4: row r of the group start..last.
TStubRowOutcome group_row(FlangeCalc &k, int r, int start, int last, bool above)
{
    // Computes no resistance. It leaves the row's geometry and effective lengths in the shared
    // T-stub, from which the group calculation takes its share.
    ColumnFlangeBendingComponent *c = k.c;
    TStub &t = k.t;
    FILE *file = k.file;
    const char *P = OLI_Line_Prefix;
    const bool headed = k.level > 1 && file;
    if (headed) {
        Print_OLI_Text(file, "%s╬HReihe %d\n", P, r + 1);
        Shift_OLI_Indent_If(file, 0.3);
    }
    Reset_TStub_Geometry(&t);
    if (!set_row_bolts(k, r)) {
        if (headed)
            Shift_OLI_Indent_If(file, -0.3);
        return TSTUB_ROW_SKIPPED;
    }
    t.single_row = 0;
    // End and inner rows are judged within the group, not within the joint: row 2 is an inner row
    // in the group 1 to 3 but an end row in the group 2 to 3. Only row 0 can bring an end distance
    // e_1.
    if (r == start || r == last) {
        t.inner_row = 0;
        t.e_1 = r == 0 && c->e_1s > 0.1 ? c->e_1s : 0.0;
    } else {
        t.inner_row = 1;
    }
    if (headed)
        Print_OLI_Text(file, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n", P, k.e);
    const TStubMCheck m_check = Calc_TStub_M(TSTUB_COLUMN_FLANGE, k.b_fc, c->t_wc, k.w_s + t.w, k.e, 0.0, 0.0);
    Print_TStub_M(file, k.level > 1 ? 1 : 0, m_check);
    const double m = m_check.m;
    if (!(m >= 0.001))
        return TSTUB_ROW_UNDETERMINED;
    t.m = m;

    // The share of the group's length that this row stands for, not simply the distance to the
    // next row.
    t.p = Group_Row_Spacing(file, headed, c->p, r, start, last, false);
    // Above the first stiffener only the lowest row of the group is next to it, so the other rows
    // get no m_2. Between stiffeners each row is examined.
    if (!above || r == last)
        set_stiffener_distance(k, r);
    end_row_at_stiffener(k);
    reduce_four_bolts(k, r);
    t.e = k.e;
    t.b_p = k.b_fc;
    if (t.next_to_stiffener)
        t.b_st = k.b_fc;
    // Pattern 1 asks for the lengths of a row within a group; single_row passes 0. For the group
    // above the stiffener the lengths are printed from level 2 on only.
    if (!row_lengths(k, r, above && k.level <= 1 ? nullptr : file, 1))
        return TSTUB_ROW_UNDETERMINED;
    if (headed)
        Shift_OLI_Indent_If(file, -0.3);
    return TSTUB_ROW_DONE;
}

// The rows start..last as one group. The T-stub holds the group's resistance
// after TSTUB_GROUP_RESISTANCE.
TStubGroupOutcome group_tstub(FlangeCalc &k, int start, int last, bool above)
{
    // The callback fills the same k.t that is handed over as the group's T-stub, so rows and group
    // cannot be worked on separately.
    return Calc_Group_TStub(&k.t, k.file, k.level, start, last,
                            {TSTUB_COLUMN_FLANGE, k.b_fc, k.c->b_ep, "(Stützenflansch)", false},
                            [&](int r) { return group_row(k, r, start, last, above); });
}

// A group's resistance never exceeds the sum of its rows' resistances (when
// every row has one of its own); the note says so when it is lowered.
double capped_group_resistance(FlangeCalc &k, int start, int last, double F)
{
    // Relies on F_row as the single rows left it, so it has to run before Limit_Rows_By_Groups
    // lowers those values.
    return Cap_Group_Resistance(k.file, k.level, k.computed, k.c->F_row, start, last, F, "t,fc", "t,fc");
}

// The heading of the group of the rows start..last; at level 1, where the
// rows are not headed one by one, with their list " (R2+R3)".
void group_heading(FlangeCalc &k, int number, int start, int last, const char *where, bool space)
{
    FILE *file = k.file;
    if (!file || k.level <= 0)
        return;
    Print_Group_Heading(file, k.level, number, last - start + 1, space);
    if (k.level == 1) {
        Print_OLI_Text(file, " (");
        for (int r = start; r <= last; ++r)
            Print_OLI_Text(file, r == start ? "R%d" : "+R%d", r + 1);
        Print_OLI_Text(file, ")");
    }
    Print_OLI_Text(file, "%s", where);
    Print_OLI_Text(file, "\n");
}

// Part C, step 1: the group of the rows above the first stiffener.
CheckResult group_above_stiffener(FlangeCalc &k, bool *failed)
{
    ColumnFlangeBendingComponent *c = k.c;
    FILE *file = k.file;
    const char *P = OLI_Line_Prefix;
    // Stays n_g when no row lies below the first stiffener. With rows at 40, 110 and 200 and the
    // stiffener at 150 the search stops at index 2, so two rows are above.
    int n_above = k.n_g;
    for (int i = 0; i < k.n_g; ++i) {
        if (k.y[i] > k.s[0]) {
            n_above = i;
            break;
        }
    }
    // One row is no group: only the count is kept, and the resistance fields stay as they were.
    if (n_above < 2) {
        c->n_above = n_above;
        return CHECK_PASSED;
    }
    group_heading(k, 0, 0, n_above - 1, " (oberhalb einer Steife)", true);
    const TStubGroupOutcome o = group_tstub(k, 0, n_above - 1, true);
    if (o == TSTUB_GROUP_UNDETERMINED || o == TSTUB_GROUP_NO_RESISTANCE)
        return undetermined(k, o == TSTUB_GROUP_NO_RESISTANCE);
    const double F = capped_group_resistance(k, 0, n_above - 1, k.t.F_T_Rd);
    // This group has fields of its own in the component, so the groups of the field, calculated
    // later, do not overwrite it.
    c->F_min_row = F;
    c->n_above = n_above;
    c->leff_above = k.t.leff_used;
    if (file) {
        Print_Capacity_Heading(file, k.level > 0, false, c->leff_above > 0.001);
        Print_OLI_Text(file, " eines Stützenflanschs mit Biegung (Schraubengruppe, %d Reihen)\n", n_above);
        Shift_OLI_Indent_If(file, 0.3);
        Print_OLI_Text(file, "%s", P);
        Print_OLI_Text(file, "F╬\\t,fc,Rd╬r = %.2lf kN", F * 0.001);
        if (c->leff_above > 0.001)
            Print_OLI_Text(file, ",  l╬\\eff╬r = %.1lf mm", c->leff_above);
        Print_OLI_Text(file, "\n");
        Shift_OLI_Indent_If(file, -0.3);
    }
    // An insufficient resistance is only noted in the flag, so the remaining groups are still
    // calculated and printed. A failing return is kept for undeterminable T-stubs.
    if (Check_Component_Resistance(file, F))
        *failed = true;
    return CHECK_PASSED;
}

// Part C, steps 3 to 6: the groups of the field of N rows from r0. Without
// automatic groups one group of all N rows; with them every group of
// consecutive rows of the field, by first row and then by size (rows r0 to
// r0 + 1, r0 to r0 + 2, ..., then from r0 + 1 on), N (N - 1) / 2 in all.
CheckResult groups_of_field(FlangeCalc &k, int r0, int N, bool *failed)
{
    ColumnFlangeBendingComponent *c = k.c;
    FILE *file = k.file;
    const bool automatic = c->automatic_groups != 0;
    const int field_last = r0 + N - 1;
    int governing = -1;
    double governing_per_row = 0.0;
    int g = 0;
    // Stops before the last row so that every group has at least two rows. For r0 = 1 and N = 3
    // the groups are rows 1-2, 1-3 and 2-3. Groups beyond COMPONENT_MAX_GROUPS are not formed.
    for (int start = r0; start < field_last && g < COMPONENT_MAX_GROUPS; ++start) {
        for (int last = automatic ? start + 1 : field_last; last <= field_last && g < COMPONENT_MAX_GROUPS; ++last) {
            group_heading(k, automatic ? g + 1 : 0, start, last, k.stiffened ? " (zwischen den Steifen)" : "",
                          g == 0 || k.level > 1);
            // Cleared before the calculation, so that a group that fails does not leave the values
            // of the previous one standing as the group in force.
            c->leff_grp[g] = 0.0;
            Clear_Group_In_Force(c);
            const TStubGroupOutcome o = group_tstub(k, start, last, false);
            if (o == TSTUB_GROUP_UNDETERMINED || o == TSTUB_GROUP_NO_RESISTANCE)
                return undetermined(k, o == TSTUB_GROUP_NO_RESISTANCE);
            const double F = capped_group_resistance(k, start, last, k.t.F_T_Rd);
            // Must come before the next group reuses the T-stub, since the length used and the row
            // count are read from it.
            Keep_Group_Result(c, g, start, last, F, k.t);
            if (!automatic) {
                Print_Single_Group(file, k.level, "eines Stützenflanschs", "fc", F, c->leff_group, c->n_group);
                if (Check_Component_Resistance(file, c->F_group))
                    *failed = true;
                return CHECK_PASSED;
            }
            if (c->group_mode <= GROUPS_GOVERNING) {
                // Groups of different size are compared by resistance per row: 300 kN on two rows
                // gives 150, 390 kN on three rows gives 130, so the larger group governs. The
                // first group is always taken as the start, and a later one with practically no
                // resistance does not replace it.
                const double per_row = F / k.t.rows;
                if (governing < 0 || (per_row > 0.001 && per_row < governing_per_row)) {
                    governing = g;
                    governing_per_row = per_row;
                }
            }
            ++g;
        }
    }
    if (c->group_mode <= GROUPS_GOVERNING) {
        if (!Take_Governing_Group(c, governing))
            return CHECK_PASSED; // no group: the rows stand alone
        Print_Governing_Group(file, k.level, "eines Stützenflanschs", "fc", 1, c->F_group, c->leff_group,
                              c->first_row_group, c->n_group);
        if (Check_Component_Resistance(file, c->F_group))
            *failed = true;
        return CHECK_PASSED;
    }
    // Distributing: each row limited by every group ending at it, from the top.
    if (c->group_mode == GROUPS_DISTRIBUTE)
        Limit_Rows_By_Groups(c->F_row, c->F_grp, c->first_row_grp, c->last_row_grp, g);
    // When all groups count, none of them is the one in force; the results are in the arrays per
    // group and, when distributing, in F_row.
    Clear_Group_In_Force(c);
    Print_Group_List(file, k.level, "eines Stützenflanschs", c->F_grp, c->leff_grp, c->first_row_grp, c->last_row_grp,
                     0.001, 1);
    return CHECK_PASSED;
}

// Prepares the shared T-stub, calculates every row alone and then the groups, which need the row
// results. A resistance that fails its check is remembered to the end, while an undeterminable
// T-stub stops at once.
CheckResult calc_bolted(FlangeCalc &k)
{
    ColumnFlangeBendingComponent *c = k.c;
    FILE *file = k.file;
    const int level = k.level;
    const char *P = OLI_Line_Prefix;
    TStub &t = k.t;

    // The clamps keep every later index inside the fixed arrays, and n_g never exceeds n.
    k.n = std::clamp(c->n, 0, COMPONENT_MAX_ROWS);
    k.n_g = std::clamp(c->n_g, 0, k.n);
    k.w_s = 0.8 * c->s_c;
    k.b_fc = c->column_flange.b;
    k.four = c->bolts_per_row == 4;
    k.stiffened = c->stiffened != 0;
    for (int i = 0; i < k.n; ++i)
        c->leff_min_row[i] = NO_LENGTH;
    // Stays -1 unless the dissertation method is used; there a negative e_st, which puts the first
    // stiffener above the first row, selects the IH2 connection.
    int connection = -1;
    if (k.four) {
        if (c->four_bolt_method == TSTUB_FOUR_BOLT_DISSERTATION)
            connection = c->e_st < -0.001 ? TSTUB_CONNECTION_IH2 : TSTUB_CONNECTION_IH4;
        Print_TStub_Four_Bolt_Note(c->four_bolt_method, connection, file, level);
    }
    const bool groups_allowed = !k.four || c->four_bolt_method == TSTUB_FOUR_BOLT_TEXTBOOK;

    Init_TStub(&t);
    Copy_Plate(&c->column_flange, &t.flange);
    t.backing_plate = c->backing_plate_flag;
    t.t_bp = c->backing_plate.t;
    Copy_Fastener(&c->bolt, &t.bolt);
    // Needs the bolt copied into the T-stub just before. The diameter is used by the position
    // checks and by the count of effective rows.
    k.d_p = Get_TStub_Washer_Diameter(&t);

    Calc_Cumulative_Positions(k.n, k.y, c->e_1s, c->p);
    k.n_eff = k.n;
    if (k.stiffened) {
        // A stiffened flange is calculated with at least two stiffeners. The missing one is
        // completed in the component itself, which therefore comes back changed.
        if (c->n_st < 2) {
            c->n_st = 2;
            c->a_st_1 = c->a_st;
        }
        k.n_st = std::min(c->n_st, COMPONENT_MAX_ROWS);
        Calc_Cumulative_Positions(k.n_st, k.s, c->e_1s + c->e_st, c->p_st);
        double th[COMPONENT_MAX_ROWS], aw[COMPONENT_MAX_ROWS];
        Fill_Column_Flange_Stiffeners(c, th, aw);
        Count_Rows_Above_Last_Stiffener(&k.n_eff, c->p, c->e_1s, k.n_st, c->p_st, c->e_st, th, aw, k.d_p);
        if (k.n_eff < k.n && level > 0 && file) {
            Print_OLI_Text(file, "%swirksame Anzahl Schraubenreihen n = %d\n", P, k.n_eff);
            Add_OLI_Space_Before(0.3);
        }
        // Half the stiffener plus its weld leg. A half band of 0, given to very thin stiffeners,
        // makes Calc_Row_Stiffener_Distance ignore that stiffener.
        for (int j = 0; j < k.n_st; ++j)
            k.h[j] = Is_Thin_Thickness(th[j]) ? 0.0 : 0.5 * th[j] + COMPONENT_WELD_LEG * aw[j];
    }

    t.t_2 = c->t_ep;
    t.ih2_connection = connection;
    t.t_w = c->t_wc;
    if (k.stiffened) {
        double t_st = c->stiffener.t;
        // With intermediate stiffeners the thinner plate is used for every row: 12 at the flanges
        // and 10 between them gives 10.
        if (k.n_st > 2 && c->t_st_z > 0.001 && c->t_st_z < t_st)
            t_st = c->t_st_z;
        t.stiffener.t = t_st;
        t.stiffener.l = k.b_fc;
        Copy_Material(&c->stiffener.mat, &t.stiffener.mat);
    }
    t.kind = TSTUB_COLUMN_FLANGE;
    t.alternative_method = k.four ? 1 : c->alternative_method;
    t.owner_flag = t.loads_given = 0;
    // Points into the same FlangeCalc, so a copy of the structure would still refer to the factors
    // of the original.
    t.partial_factors = &k.psf;
    t.rupture = c->ultimate;

    if (file && level > 0) {
        Print_OLI_Text(file, "%s╬HÄquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):\n", P);
        Print_OLI_Text(file, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = 1\n", P);
    }
    int first = -1;
    for (int i = 0; i < k.n_eff; ++i) {
        // Rows without bolts are passed over, and a single_row_index of 0 or more restricts the
        // calculation to that one row.
        if (c->bolts[i] <= 0 || (c->single_row_index >= 0 && c->single_row_index != i))
            continue;
        const TStubRowOutcome o = single_row(k, i);
        if (o == TSTUB_ROW_UNDETERMINED || o == TSTUB_ROW_NO_RESISTANCE)
            return undetermined(k, o == TSTUB_ROW_NO_RESISTANCE);
        if (first < 0)
            first = i;
    }
    if (first < 0)
        first = k.n_eff; // no row computed: nothing to judge

    Print_Row_Capacities(file, level, " eines Stützenflanschs mit Biegung (je Schraubenreihe)\n", "t,fc,Rd", c->F_row,
                         c->leff_row, first, k.n_eff);
    // From the first treated row on, each row without a resistance of its own pulls the minimum
    // down to 0. With no row treated at all it is 0 as well.
    double F_min = first < k.n_eff ? NO_LENGTH : 0.0;
    for (int i = first; i < k.n_eff; ++i)
        F_min = std::min(F_min, k.computed[i] ? c->F_row[i] : 0.0);
    bool failed = Check_Component_Resistance(file, F_min) != CHECK_PASSED;
    c->F_min_row = 0.0;

    if (k.n_g >= 2 && groups_allowed) {
        if (k.stiffened && k.s[0] - 0.001 > k.y[0]) {
            if (group_above_stiffener(k, &failed))
                return CHECK_FAILED;
        }
        // Without stiffeners all n_g rows form one field. With them the first field between two
        // neighbouring stiffeners that holds at least two rows is taken. For stiffeners at 100 and
        // 400 and rows at 50, 150, 250 and 450 this gives r0 = 1 and end = 3.
        int r0 = 0, end = k.n_g;
        bool field = true;
        if (k.stiffened) {
            field = false;
            for (int j = 0; j + 1 < k.n_st && !field; ++j) {
                int lo = k.n_g, hi = k.n_g;
                for (int i = 0; i < k.n_g; ++i) {
                    if (k.y[i] >= k.s[j]) {
                        lo = i;
                        break;
                    }
                }
                for (int i = 0; i < k.n_g; ++i) {
                    if (k.y[i] > k.s[j + 1]) {
                        hi = i;
                        break;
                    }
                }
                if (hi - lo >= 2) {
                    r0 = lo;
                    end = hi;
                    field = true;
                }
            }
        }
        if (field && groups_of_field(k, r0, end - r0, &failed))
            return CHECK_FAILED;
    }

    // Only now, because the groups still lower the smallest lengths and need the large start value
    // for that.
    Close_Leff_Min_Rows(c->leff_min_row);
    if (c->group_mode == GROUPS_DISTRIBUTE && c->automatic_groups && k.n_g >= 2 && groups_allowed)
        Print_Distributed_Rows(file, level, "eines Stützenflanschs", "fc", c->F_row, k.n_eff);
    return failed ? CHECK_FAILED : CHECK_PASSED;
}

// Part D: a beam flange welded to an unstiffened column flange.
CheckResult calc_welded(ColumnFlangeBendingComponent *c, FILE *file, int level)
{
    const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
    const double t_f = c->column_flange.t, f_yf = c->column_flange.mat.fy;
    const PlateRecord &bf = c->beam_flange;
    const double t_p = bf.t, b_p = bf.b, f_yp = bf.mat.fy, f_up = bf.mat.fu;
    const double s = c->s_c, t_w = c->t_wc, a = c->a;
    // The ultimate strength enters only the final resistance; the factor k and the weld check keep
    // the yield strength.
    const double f = c->ultimate ? f_up : f_yp;

    const double k0 = (t_f / t_p) * (f_yf / f_yp);
    // A flange stronger than the welded plate brings no gain: t_f = 15 and t_p = 10 in the same
    // steel give 1.5, which is limited to 1.
    const double k = std::min(k0, 1.0);
    if (file && level > 1) {
        Print_OLI_Text(file, "%sBeiwert k = (t╬\\f╬r/t╬\\p╬r)%s(f╬\\y,f╬r/f╬\\y,p╬r) = %.2lf %s 1.0  ê  k = %.2lf", P,
                       D, k0, Get_Sign_Le_Plain((float)k0, 1.0f), k);
        Print_OLI_Text(file, ",  f╬\\y,f╬r = %.1lf N/mm²,  f╬\\y,p╬r = %.1lf N/mm²", f_yf, f_yp);
        Print_OLI_Text(file, ",  t╬\\p╬r = %.1lf mm", t_p);
        Print_OLI_Text(file, "\n");
    }
    // With t_w = 10, s = 20, k = 1 and t_f = 15 the width is 10 + 40 + 105 = 155, afterwards
    // limited to the plate width.
    double b_eff = t_w + 2.0 * s + 7.0 * k * t_f;
    if (file && level > 0) {
        Print_OLI_Text(file,
                       "%swirksame Breite für steifenlose Anschlüsse an Flansche b╬\\eff╬r = t╬\\w╬r + 2%ss + "
                       "7%sk%st╬\\f╬r = %.1lf mm",
                       P, D, D, D, b_eff);
        Print_OLI_Text(file, ",  s = %.1lf mm", s);
        if (level == 1)
            Print_OLI_Text(file, ",  k = %.2lf", k);
        Print_OLI_Text(file, "\n");
    }
    if (b_eff > b_p) {
        b_eff = b_p;
        if (file && level > 0) {
            Shift_OLI_Indent_If(file, 0.3);
            Print_OLI_Text(file, "%sb╬\\eff╬r > b╬\\p╬r  ê  b╬\\eff╬r = b╬\\p╬r = %.1lf mm\n", P, b_p);
            Shift_OLI_Indent_If(file, -0.3);
        }
    }
    // The smallest width for which the method applies without stiffeners. For f_y = 235, f_u = 360
    // and b_p = 200 it is 130.6; a smaller b_eff ends the calculation with b_eff_welded = 0.
    const double b_min = (f_yp / f_up) * b_p;
    if (b_eff < b_min - 0.001) {
        if (file) {
            Print_OLI_Text(file, "%sb╬\\eff╬r = %.2lf mm ╬H<╬r (f╬\\y,p╬r/f╬\\u,p╬r)%sb╬\\p╬r = %.1lf mm", P, b_eff, D,
                           b_min);
            if (level > 1) {
                Print_OLI_Text(file, ",  f╬\\u,p╬r = %.1lf N/mm²", f_up);
                Print_OLI_Text(file, ",  b╬\\p╬r = %.1lf mm", b_p);
            }
            Print_OLI_Text(file, "  ê  Verfahren nicht anwendbar %s\n", Get_OLI_Alert());
        }
        c->b_eff_welded = 0.0;
        (void)Print_OLI_Red_Note(file, "Der Anschluss ist auszusteifen (Stegsteifen)"); // note only; failed below
        return CHECK_FAILED;
    }
    // The weld check takes place only if the weld size and both partial factors are given;
    // otherwise the resistance follows directly.
    if (a > 0.1 && c->gamma_M0 > 0.1 && c->gamma_M2 > 0.1) {
        // The welds are judged against the full yield force of the plate, not against an acting
        // force: 200 x 10 x 235 / 1.0 = 470000 N.
        const double F_Ed = b_p * t_p * f_yp / c->gamma_M0;
        if (file && level > 0) {
            Print_OLI_Text(file, "%s", P);
            if (level != 1)
                Print_OLI_Text(file, "╬H");
            Print_OLI_Text(file, "Nachweis der Schweißnähte\n");
            Print_OLI_Text(
                file,
                "%sFließbeanspruchbarkeit des Flanschs F╬\\Ed╬r = b╬\\p╬r%st╬\\p╬r%sf╬\\yp╬r/└╬\\M0╬r = %.2lf "
                "kN\n",
                P, D, D, F_Ed * 0.001);
        }
        const double f_w = Calc_Weld_Design_Strength(&bf, &bf, c->gamma_M2, level > 0 ? file : nullptr, level);
        const double F_Rd = SQRT2 * a * b_p * f_w;
        // A negative value marks a ratio that could not be formed. It covers a missing weld
        // resistance and a quotient that is not a number, and is rejected below together with
        // values above 1.
        double U = F_Rd > 0.001 ? Round_Utilisation(F_Ed / F_Rd) : -1.0;
        if (std::isnan(U))
            U = -1.0;
        if (file && level > 0) {
            Print_OLI_Text(file, "%sTragfähigkeit der Schweißnähte:  F╬\\Rd╬r", P);
            Print_OLI_Text(file, " = 2╬/1/2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r", D, D, D);
            Print_OLI_Text(file, " = %.2lf kN", F_Rd * 0.001);
            if (level != 1)
                Print_OLI_Text(file, ",  l╬\\eff╬r = b╬\\p╬r = %.1lf mm,  a = %.1lf mm", b_p, a);
            Print_OLI_Text(file, "\n");
            Print_OLI_Text(file, "%sNachweis: ", P);
            Print_OLI_Text(file, "F╬\\Ed╬r/F╬\\Rd╬r");
            Print_OLI_Text(file, " = %s  %s\n", Get_OLI_Relation_To_One(U).c_str(),
                           U >= 0.0 && U <= 1.0 ? Get_OLI_Ok() : Get_OLI_Not_Ok());
        }
        // A weld that cannot be judged (no capacity) fails as an overloaded one.
        if (U > 1.0 || U < 0.0) {
            if (file) {
                Print_OLI_Text(file, "%sU > 1", P);
                Print_OLI_Text(file, "  ê  Verfahren nicht anwendbar %s\n", Get_OLI_Alert());
            }
            c->b_eff_welded = 0.0;
            (void)Print_OLI_Red_Note(file, "Der Anschluss ist auszusteifen (Stegsteifen)"); // note; failed below
            return CHECK_FAILED;
        }
    }
    c->b_eff_welded = b_eff;
    // Also catches a width that is not a number, which passes the comparisons above.
    if (!(b_eff > 0.001)) {
        (void)Print_OLI_Red_Note(file, "Der Anschluss ist auszusteifen (Stegsteifen)"); // note; failed below
        return CHECK_FAILED;
    }
    // In N, printed in kN: a width of 155 with t_p = 10 and a strength of 235 gives 364250 N for a
    // factor of 1.0.
    c->F_welded = b_eff * t_p * f / c->gamma_M0;
    if (file) {
        Print_OLI_Text(file, "%s", P);
        if (level <= 0) {
            Print_OLI_Text(file, "Tragfähigkeit");
            Print_OLI_Text(file, " eines Stützenflanschs mit Biegung╬r  ");
            Print_OLI_Text(file, "F╬\\t,fc,Rd╬r = ");
            Print_OLI_Text(file, "%.1lf kN", c->F_welded * 0.001);
            Print_OLI_Text(file, "\n");
        } else {
            Print_OLI_Text(file, "╬H");
            Print_OLI_Text(file, "Tragfähigkeit");
            if (level > 1)
                Print_OLI_Text(file, " und effektive Länge");
            Print_OLI_Text(file, " eines Stützenflanschs mit Biegung╬r  ");
            Print_OLI_Text(file, "\n");
            Shift_OLI_Indent_If(file, 0.3);
            Print_OLI_Text(file, "%s", P);
            Print_OLI_Text(file, "F╬\\t,fc,Rd╬r = ");
            if (c->ultimate)
                Print_OLI_Text(file, "(b╬\\eff,b,fc╬r%st╬\\fb╬r%sf╬\\u,fb╬r) / └╬\\Mu╬r = ", D, D);
            else
                Print_OLI_Text(file, "(b╬\\eff,b,fc╬r%st╬\\fb╬r%sf╬\\y,fb╬r) / └╬\\M0╬r = ", D, D);
            Print_OLI_Text(file, "%.1lf kN", c->F_welded * 0.001);
            if (level >= 2)
                Print_OLI_Text(file, ",  b╬\\eff,b,fc╬r = b╬\\eff╬r = %.1lf mm", b_eff);
            Print_OLI_Text(file, "\n");
            Shift_OLI_Indent_If(file, -0.3);
        }
    }
    return Check_Component_Resistance(file, c->F_welded);
}

} // namespace

// Entry point for both kinds of joint. The component is input and output at once; a null component
// fails, while without a file the calculation runs and prints nothing.
CheckResult Calc_Column_Flange_Bending(ColumnFlangeBendingComponent *c, FILE *file, int level)
{
    if (!c)
        return CHECK_FAILED;
    // Cleared before the values are checked, so that rejected input does not leave older results
    // in the component.
    Clear_Column_Flange_Bending_Results(c);
    if (Check_Column_Flange_Bending_Values(c, file, 0))
        return CHECK_FAILED;
    // Some early returns of the helpers leave their indent shifted, so it is remembered here and
    // restored once at the end.
    const double base = Get_OLI_Indent();
    CheckResult r;
    if (!c->bolted) {
        r = calc_welded(c, file, level);
    } else {
        // Value initialisation sets every computed flag to false and the stiffener count to 0; the
        // helpers rely on both.
        FlangeCalc k{};
        k.c = c;
        k.file = file;
        k.level = level;
        Init_Partial_Factors(&k.psf);
        k.psf.gamma_M0 = c->gamma_M0;
        k.psf.gamma_M2 = c->gamma_M2;
        k.psf.gamma_M7 = c->gamma_M7;
        r = calc_bolted(k);
    }
    if (file)
        Set_OLI_Indent(base);
    return r;
}
