// End plate in bending: the calculation. The row in the extended part as a
// T-stub of its own, every row between the flanges alone, then groups of
// consecutive rows between the flanges.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "material/comp/compendpl.h"

#include "host/consts.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/comp/compbase.h"
#include "material/comp/tstub.h"
#include "material/comp/tstub4b.h"
#include "material/comp/tstubleff.h"
#include "material/comp/tstubrec.h"
#include "material/comp/tstubten.h"

#include <algorithm>
#include <cmath>

namespace {

// Start value for the minimum searches, larger than the lengths in mm and forces in N met here, so
// the first std::min replaces it. calc_plate fills leff_min_row with it and also starts F_min from
// it.
const double NO_LENGTH = 1e10;

// Working state of one calculation, handed by reference through every step. The one TStub t is
// reused: setup_tstub prepares it for a kind of T-stub, then each row overwrites its geometry, so
// a result must be copied out of t before the next row or group starts.
struct PlateCalc {
    EndPlateBendingComponent *c;
    FILE *file;
    int level;
    PartialFactorRecord psf;
    TStub t;
    EndPlateBands bands;
    // Row positions measured from the tension edge like h_pu and the band positions, so the three
    // can be compared directly.
    double y[COMPONENT_MAX_ROWS];
    // True once row i has a resistance of its own in F_row; the smallest row resistance and the
    // cap on groups depend on it.
    bool computed[COMPONENT_MAX_ROWS];
    // n is the clamped input count, n_p the leading rows that count, n_g (at most n_p) those open
    // to groups. start is the zero-based first row between the flanges: 1 once the extension has
    // taken row 0, else 0.
    int n, n_p, n_g, start;
    // four describes the layout of the whole plate; a single row in it may still hold only two
    // bolts.
    bool four, extension;
    int connection;
    double b_p, e; // plate width and edge distance of every T-stub
    double d_p;
    double row_e; // the current row's edge distance
};

// Shared way out when a T-stub fails. resistance is false when the geometry or effective lengths
// failed and true when only the resistance did. It hands over leff_min_row because this path skips
// the Close_Leff_Min_Rows calls in calc_plate.
CheckResult undetermined(PlateCalc &k, bool resistance)
{
    return End_Undetermined_TStub(k.file, resistance, k.c->leff_min_row);
}

// A row of two inner bolts in a layout of four bolts per row.
bool inner_pair(const PlateCalc &k, int i)
{
    // The bound i < k.n lets extension_row ask about row 1 on a plate with a single row.
    return k.four && i < k.n && k.c->bolts[i] == 2 && k.c->position[i] == ROW_INNER_BOLTS;
}

// The T-stub settings that every T-stub of the plate shares.
void setup_tstub(PlateCalc &k, int kind)
{
    EndPlateBendingComponent *c = k.c;
    TStub &t = k.t;
    // Runs once for the extension and again for the rows between the flanges. Values that differ
    // between the two, such as stiffener.t and ih2_connection, are set by the caller afterwards.
    Init_TStub(&t);
    t.kind = kind;
    t.flange.t = c->end_plate.t;
    Copy_Material(&c->end_plate.mat, &t.flange.mat);
    // plate_width must have set b_p before this.
    t.flange.l = k.b_p;
    Copy_Fastener(&c->bolt, &t.bolt);
    t.t_2 = c->t_fc;
    t.t_w = c->t_wb;
    Copy_Material(&c->beam_material, &t.stiffener.mat);
    t.no_weld_check = c->welds_ignored;
    // A layout of four bolts per row switches the alternative method on whatever the record says.
    t.alternative_method = k.four ? 1 : c->alternative_method;
    // t keeps a pointer into the same PlateCalc, so a copied PlateCalc would still refer to the
    // factors of the original.
    t.partial_factors = &k.psf;
    t.rupture = c->rupture;
    t.weld_kind = c->weld_kind;
    t.owner_flag = t.loads_given = 0;
}

// A nonzero result means the resistance does not pass. Callers only note it in their failed flag
// and carry on, so the remaining rows and groups are still calculated and printed.
CheckResult verdict_line(FILE *file, double F)
{
    return Check_Component_Resistance(file, F);
}

// Step 5: the row in the extended part of the plate.
CheckResult extension_row(PlateCalc &k, bool *failed)
{
    // Two separate outcomes: the return value fails only when the T-stub cannot be determined,
    // which ends the whole calculation, while *failed records a resistance that was found but does
    // not pass.
    EndPlateBendingComponent *c = k.c;
    TStub &t = k.t;
    FILE *file = k.file;
    const int level = k.level;
    const char *P = OLI_Line_Prefix;
    if (file && level > 0) {
        Print_OLI_Text(file, "%s╬HÜberstehender Teil des Stirnblechs\n", P);
        Print_OLI_Text(file,
                       "%s╬SIm überstehenden Teil des Stirnblechs wird nur eine Schraubenreihe (n╬\\b╬r╬S = 1) "
                       "betrachtet",
                       P);
        if (k.four)
            Print_OLI_Text(file, " (%d Schrauben je Reihe)", c->bolts[0]);
        Print_OLI_Text(file, ".\n");
    }
    setup_tstub(k, TSTUB_END_PLATE_EXTENDED);
    t.stiffener.t = c->t_fb;
    // The beam flange supports the plate only over the width that both share.
    t.stiffener.l = std::min(c->b_fb, k.b_p);
    t.ih2_connection = 0;
    Reset_TStub_Geometry(&t);
    t.bolts_per_row = c->bolts[0];
    t.rows = 1;
    t.single_row = 1;
    t.inner_row = 0;
    if (k.four) {
        t.w = c->w_2;
        t.four_bolt_method = c->four_bolt_method;
    }
    // With only the inner pair present, the outermost bolt lies w_2 further from the side edge.
    t.e = k.e + (inner_pair(k, 0) ? c->w_2 : 0.0);
    t.e_1 = c->e_1;
    t.extension_stiffened = c->extension_stiffened;
    // Clear distance from the bolt axis to the weld of the tension flange. With h_pu = 90, e_1 =
    // 40 and a weld share of 6 mm, m_x = 90 - 40 - 6 = 44 mm.
    const double m_x = c->h_pu - c->e_1 - COMPONENT_WELD_LEG * c->a_f;
    if (file && level > 1)
        Print_OLI_Text(file, "%sAbstand der Schraubenachse vom Trägerflansch m╬\\1╬r = %.1lf mm\n", P, m_x);
    // Written as a negated comparison so that a NaN is refused too, along with a row that sits on
    // or inside the weld.
    if (!(m_x >= 0.001))
        return undetermined(k, false);
    t.m_x = m_x;
    // For the extended row m_row holds m_x, the distance to the flange; for the rows between the
    // flanges it holds m, the distance to the web.
    c->m_row[0] = m_x;
    t.position_check = c->position_check;
    t.next_to_stiffener = 1;
    t.b_p = k.b_p;
    t.b_st = std::min(c->b_fb, k.b_p);
    t.a_st = c->a_f;
    const TStubGeometryCheck geometry = Check_TStub_Geometry(&t, TSTUB_END_PLATE_EXTENDED, k.d_p);
    Print_TStub_Geometry(file, geometry);
    if (geometry.result)
        return undetermined(k, false);
    Print_TStub_Leff(file, level, Calc_TStub_Leff(&t, TSTUB_END_PLATE_EXTENDED, k.d_p, 0));
    if (!(t.sum_leff_1 >= 0.001) || !(t.sum_leff_2 >= 0.001))
        return undetermined(k, false);
    c->leff_min_row[0] = std::min({c->leff_min_row[0], t.sum_leff_1, t.sum_leff_2});
    // The extension ends at the tension edge, so the distance beyond the bolts is e_1 and not the
    // side distance e.
    t.e_min = c->e_1;
    t.m_calc = m_x;

    if (c->h_pu > c->e_1 + 0.01) {
        // Compares this row with its partner on the other side of the tension flange. m_a and m_b
        // are the distances to the two flange faces: h_pu = 90, e_1 = 40, p[0] = 110 and t_fb = 15
        // give m_a = 50 and m_b = 110 - 50 - 15 = 45, so dm = 5 and the partner is accepted if the
        // edge distances agree. With a single row the plate length stands in for m_b, which
        // normally makes dm too large.
        const double m_a = c->h_pu - c->e_1;
        const double m_b = k.n > 1 ? c->p[0] - m_a - c->t_fb : c->end_plate.l;
        const double e_a = k.e + (inner_pair(k, 0) ? c->w_2 : 0.0);
        const double e_b = k.e + (inner_pair(k, 1) ? c->w_2 : 0.0);
        const double dm = std::fabs(m_b - m_a), de = std::fabs(e_b - e_a);
        // The partner counts when dm is at most m_a and the edge distances differ by at most a
        // quarter of e_a.
        if (!(dm <= m_a && de <= 0.25 * e_a)) {
            // Without a partner the T-stub becomes an L-stub only if the record asks for this
            // control; otherwise the result is unchanged and the output just carries a note.
            if (c->corresponding_row_control) {
                t.l_stub = 1;
            } else if (file) {
                const bool by_m = dm > 0.5 * m_a;
                Print_OLI_Text(
                    file, "%sT-Stummel-Modell: korrespondierende Schraubenreihe nicht vorhanden (%.2lf > %.2lf) %s\n",
                    P, by_m ? dm : de, by_m ? m_a : 0.25 * e_a, Get_OLI_Alert());
            }
        }
    }
    // The lengths are already found here, so a failure is reported as a missing resistance.
    if (Calc_TStub_Tension(&t, file, level, 1))
        return undetermined(k, true);
    c->F_row[0] = t.F_T_Rd;
    c->leff_row[0] = t.leff_used;
    c->omega_F_row[0] = t.omega_F;
    k.computed[0] = true;
    if (file) {
        Print_Capacity_Heading(file, level > 1, false, c->leff_row[0] > 0.001);
        Print_OLI_Text(file, " eines Stirnblechs mit Biegung (Überstand)\n");
        Shift_OLI_Indent_If(file, 0.3);
        Print_OLI_Text(file, "%s", P);
        Print_OLI_Text(file, "F╬\\t,ep,Rd,%d╬r = %.2lf kN", 1, c->F_row[0] * 0.001);
        if (c->leff_row[0] > 0.001)
            Print_OLI_Text(file, ",  l╬\\eff,%d╬r = %.1lf mm", 1, c->leff_row[0]);
        Print_OLI_Text(file, "\n");
        Shift_OLI_Indent_If(file, -0.3);
    }
    if (verdict_line(file, c->F_row[0]))
        *failed = true;
    return CHECK_PASSED;
}

// Bolts, w and the edge distance of row i; false for a count the methods do
// not know.
bool set_row_bolts(PlateCalc &k, int i, int skip_level)
{
    EndPlateBendingComponent *c = k.c;
    TStub &t = k.t;
    t.bolts_per_row = c->bolts[i];
    // Also catches a count of zero or less when a group reaches such a row. The caller gets false
    // before w and the edge distance are set.
    if (c->bolts[i] != 2 && c->bolts[i] != 4) {
        if (k.file && k.level > skip_level)
            Print_OLI_Text(k.file, "%s%d Schrauben je Reihe: Schraubenreihe %d wird ignoriert\n", OLI_Line_Prefix,
                           c->bolts[i], i + 1);
        return false;
    }
    if (k.four) {
        // w is zero for a pair, so that row_lengths adds the step to the inner bolts only for a
        // full row of four.
        t.w = c->bolts[i] == 4 ? c->w_2 : 0.0;
        t.four_bolt_method = c->four_bolt_method;
    }
    k.row_e = k.e + (inner_pair(k, i) ? c->w_2 : 0.0);
    return true;
}

// m_2 of row i next to a band, the reduction of a row of four away from any
// band, and the end of the plate for its last row.
void row_position(PlateCalc &k, int i, bool last, const char *two_bolt_note)
{
    EndPlateBendingComponent *c = k.c;
    TStub &t = k.t;
    FILE *file = k.file;
    const char *P = OLI_Line_Prefix;
    // Measured with the half widths of the bands, which include their welds. Needs k.bands and the
    // final n_p.
    double m2 = Calc_Row_Stiffener_Distance(i, k.n_p, k.y, k.bands.half, k.bands.count, k.bands.position);
    if (m2 > 0.001) {
        const bool show = file && k.level > 1;
        if (show)
            Print_OLI_Text(file, "%sAbstand der Schraubenachse von der Steife m╬\\2╬r = %.1lf mm", P, m2);
        // Reference m for the limit, taken with the plate's edge distance k.e and not with that of
        // the current row.
        const double m0 = Calc_TStub_M(TSTUB_END_PLATE, k.b_p, c->t_wb, COMPONENT_WELD_LEG * c->a_w, k.e, 0.0, 0.0).m;
        // A band stiffens the row only within 2m. With m0 = 40 the limit is 80: m2 = 75 marks the
        // row as next to a stiffener, m2 = 95 is set to 0. If m0 is not positive there is no
        // usable limit and the band is accepted.
        if (m0 <= 0.001 || m2 <= 2.0 * m0 + 0.001) {
            t.next_to_stiffener = 1;
        } else {
            if (show)
                Print_OLI_Text(file, " > 2%sm = %.1lf mm  ê  m╬\\2╬r = 0", OLI_Mult_Dot, 2.0 * m0);
            m2 = 0.0;
        }
        if (show)
            Print_OLI_Text(file, "\n");
    }
    c->m2_row[i] = m2;
    t.m_2 = m2;
    // Outside the textbook method a row of four counts fully only next to a band. Elsewhere it is
    // reduced to one pair: the outer bolts if position says so, else the inner ones with w_2 added
    // to the edge distance.
    if (t.bolts_per_row == 4 && !t.next_to_stiffener && c->four_bolt_method != TSTUB_FOUR_BOLT_TEXTBOOK) {
        const bool inner = c->position[i] != ROW_OUTER_BOLTS;
        t.bolts_per_row = 2;
        t.w = 0.0;
        k.row_e = k.e + (inner ? c->w_2 : 0.0);
        if (file && k.level > 1)
            Print_OLI_Text(file, two_bolt_note, P, inner ? "Innen" : "Außen");
        // Written back to the record, so the group steps start from two bolts. For a row marked
        // ROW_INNER_BOLTS inner_pair then becomes true and set_row_bolts arrives at the same edge
        // distance, e + w_2.
        c->bolts[i] = 2;
    }
    if (last) {
        t.inner_row = 0;
        t.e_1 = 0.0;
        // Plate left beyond the row. It becomes e_1 only when shorter than the spacing above: l =
        // 400, y = 350 and a spacing of 80 leave 50 mm, so e_1 = 50. The test i > 0 comes first
        // because p[i - 1] is read.
        const double rest = c->end_plate.l - k.y[i];
        // Only the plate's last row lies at its free end; a group ending
        // above it has rows below.
        if (c->last_row_free_edge && i > 0 && i == k.n_p - 1 && rest > 0.1 && rest < c->p[i - 1]) {
            t.e_1 = rest;
            if (file && k.level > 1)
                Print_OLI_Text(file, "%sAbstand der Schraubenachse vom freien Rand e╬\\1╬r = %.1lf mm\n", P, rest);
        }
        // A last row held by a band and without a free end counts as an inner row, since the band
        // and not the plate's end bounds it.
        if (t.next_to_stiffener && t.e_1 < 0.001)
            t.inner_row = 1;
    } else {
        t.inner_row = 1;
        t.e_1 = 0.0;
    }
}

// m, the position check and the effective lengths of row i.
bool row_lengths(PlateCalc &k, int i, int pattern)
{
    // Shared by single rows (pattern 0) and group rows (pattern 1). set_row_bolts and row_position
    // must have run for this row, as they supply row_e, w, m_2, inner_row and e_1.
    EndPlateBendingComponent *c = k.c;
    TStub &t = k.t;
    FILE *file = k.file;
    t.b_p = k.b_p;
    t.e = k.row_e;
    if (file && k.level > 1)
        Print_OLI_Text(file, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n", OLI_Line_Prefix, k.row_e);
    // m runs from the web to the nearest bolts. For a row of four with e = 35 and w_2 = 60 these
    // lie 35 + 60 = 95 mm from the side edge; for an inner pair row_e is already 95 and w is 0.
    const TStubMCheck m_check =
        Calc_TStub_M(TSTUB_END_PLATE, k.b_p, c->t_wb, COMPONENT_WELD_LEG * c->a_w, k.row_e + t.w, 0.0, 0.0);
    Print_TStub_M(file, k.level > 1 ? 1 : 0, m_check);
    const double m = m_check.m;
    if (!(m >= 0.001))
        return false;
    t.m = m;
    // The group pass leaves the value of the single row in place.
    if (!pattern)
        c->m_row[i] = m;
    t.position_check = c->position_check;
    t.b_st = c->b_fb;
    t.a_st = c->a_w;
    const TStubGeometryCheck geometry = Check_TStub_Geometry(&t, TSTUB_END_PLATE, k.d_p);
    Print_TStub_Geometry(file, geometry);
    if (geometry.result)
        return false;
    Print_TStub_Leff(file, k.level, Calc_TStub_Leff(&t, TSTUB_END_PLATE, k.d_p, pattern));
    if (!(t.sum_leff_1 >= 0.001) || !(t.sum_leff_2 >= 0.001))
        return false;
    double &l = c->leff_min_row[i];
    // Runs for both patterns, so the smallest length of a row can come from a group it belongs to.
    l = std::min({l, t.sum_leff_1, t.sum_leff_2});
    return true;
}

// Step 7: row i between the flanges alone.
TStubRowOutcome single_row(PlateCalc &k, int i)
{
    EndPlateBendingComponent *c = k.c;
    TStub &t = k.t;
    FILE *file = k.file;
    const char *P = OLI_Line_Prefix;
    // A plate with one counting row gets neither a heading nor an indent, so every shift back
    // depends on the same flag.
    const bool headed = k.n_p > 1 && file && k.level > 0;
    if (headed) {
        Print_OLI_Text(file, "%s", P);
        if (k.level != 1)
            Print_OLI_Text(file, "╬H");
        Print_OLI_Text(file, "Reihe %d", i + 1);
        if (k.four)
            Print_OLI_Text(file, "  ╬r╬S(%d Schrauben je Reihe)", c->bolts[i]);
        Print_OLI_Text(file, "\n");
        Shift_OLI_Indent_If(file, 0.3);
    }
    Reset_TStub_Geometry(&t);
    t.rows = 1;
    t.single_row = 1;
    if (!set_row_bolts(k, i, 0)) {
        if (headed)
            Shift_OLI_Indent_If(file, -0.3);
        return TSTUB_ROW_SKIPPED;
    }
    row_position(k, i, i == k.n_p - 1,
                 "%s4 Schrauben je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n");
    // The indent stays shifted on this path; Calc_End_Plate_Bending restores it at the end.
    if (!row_lengths(k, i, 0))
        return TSTUB_ROW_UNDETERMINED;
    const TStubEMinCheck e_min_check = Calc_TStub_E_Min(TSTUB_END_PLATE, k.b_p, c->b_fc, t.e, t.e_1);
    Print_TStub_E_Min(file, 0, e_min_check);
    const double e_min = e_min_check.e_min;
    // Receives k.computed along with the record, because the later steps use only rows marked
    // there.
    const TStubRowOutcome o = Finish_Single_Row(&t, c, k.computed, i, e_min, file, k.level, headed);
    if (o == TSTUB_ROW_DONE && headed)
        Shift_OLI_Indent_If(file, -0.3);
    return o;
}

// Step 9: row r of the group start..last.
TStubRowOutcome group_row(PlateCalc &k, int r, int start, int last)
{
    EndPlateBendingComponent *c = k.c;
    TStub &t = k.t;
    FILE *file = k.file;
    const char *P = OLI_Line_Prefix;
    const bool headed = file && k.level > 1;
    if (headed) {
        Print_OLI_Text(file, "%s╬HReihe %d\n", P, r + 1);
        Shift_OLI_Indent_If(file, 0.3);
    }
    Reset_TStub_Geometry(&t);
    t.rows = 1;
    // Tells the T-stub that the row is part of a group, matching pattern 1 in row_lengths below.
    t.single_row = 0;
    if (!set_row_bolts(k, r, 0)) {
        if (headed)
            Shift_OLI_Indent_If(file, -0.3);
        return TSTUB_ROW_SKIPPED;
    }
    t.p = Group_Row_Spacing(file, headed, c->p, r, start, last, true);
    row_position(k, r, r == last, "%s4 Schraube je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n");
    // The group's first row is an end row of the group (pi m + p and 2m +
    // 0.625e + 0.5p) unless it lies next to a band, where alpha rules.
    if (r == start && r != last && !t.next_to_stiffener) {
        // Must follow row_position, which has just made this row an inner row because it is not
        // the group's last.
        t.inner_row = 0;
        t.e_1 = 0.0;
    }
    if (!row_lengths(k, r, 1))
        return TSTUB_ROW_UNDETERMINED;
    if (headed)
        Shift_OLI_Indent_If(file, -0.3);
    return TSTUB_ROW_DONE;
}

// A group's resistance never exceeds the sum of its rows' resistances (when
// every row has one of its own).
double capped_group_resistance(PlateCalc &k, int start, int last, double F)
{
    // For example, rows of 180 and 150 kN limit a group calculated at 350 kN to 330 kN.
    return Cap_Group_Resistance(k.file, k.level, k.computed, k.c->F_row, start, last, F, "ep", "t,ep");
}

// The rows start..last as one group.
TStubGroupOutcome group_tstub(PlateCalc &k, int start, int last)
{
    // The callback prepares each row in the shared T-stub. Afterwards k.t holds the group's F_T_Rd
    // and row count, which groups() reads before the next group overwrites them.
    return Calc_Group_TStub(&k.t, k.file, k.level, start, last,
                            {TSTUB_END_PLATE, k.b_p, k.c->b_fc, "(Stirnblech)", true},
                            [&](int r) { return group_row(k, r, start, last); });
}

// Steps 9 and 10: the groups of rows between the flanges.
CheckResult groups(PlateCalc &k, bool *failed)
{
    EndPlateBendingComponent *c = k.c;
    FILE *file = k.file;
    const int level = k.level;
    const bool automatic = c->automatic_groups != 0;
    // The last row for groups: above an intermediate stiffener, if there is one.
    int last_row = k.n_g - 1;
    if (c->intermediate_stiffener && k.bands.count > 1) {
        // Band 0 is the tension flange, so with an intermediate stiffener band 1 is its centre
        // line.
        const double s = k.bands.position[1];
        if (k.y[k.start] > s)
            return CHECK_PASSED; // the rows start below the stiffener: no group
        // With s = 250 and rows at 130, 210, 290 and 370, last_row drops from 3 to 1 and only the
        // first two rows can form groups.
        while (last_row > k.start && k.y[last_row] > s)
            --last_row;
    }
    if (last_row - k.start + 1 < 2)
        return CHECK_PASSED;

    // Without automatic groups one group of all rows; with them every group
    // of consecutive rows, by first row and then by size.
    int governing = -1;
    double governing_per_row = 0.0;
    int g = 0;
    // With start = 1 and last_row = 3 the automatic groups are rows 1-2, 1-3 and 2-3, counted from
    // zero. Both loops also stop at COMPONENT_MAX_GROUPS, because g indexes the stored group
    // results.
    for (int start = k.start; start < last_row && g < COMPONENT_MAX_GROUPS; ++start) {
        for (int last = automatic ? start + 1 : last_row; last <= last_row && g < COMPONENT_MAX_GROUPS; ++last) {
            const int size = last - start + 1;
            if (file && level > 0) {
                Print_Group_Heading(file, level, automatic ? g + 1 : 0, size, level > 1 || g == 0);
                if (level == 1) {
                    Print_OLI_Text(file, " (");
                    for (int r = start; r <= last; ++r)
                        Print_OLI_Text(file, r == start ? "R%d" : "+R%d", r + 1);
                    Print_OLI_Text(file, ")");
                }
                Print_OLI_Text(file, "\n");
            }
            const TStubGroupOutcome o = group_tstub(k, start, last);
            // One group that cannot be determined fails the whole component, even if earlier
            // groups gave results.
            if (o == TSTUB_GROUP_UNDETERMINED || o == TSTUB_GROUP_NO_RESISTANCE)
                return undetermined(k, o == TSTUB_GROUP_NO_RESISTANCE);
            // The cap comes before storing and comparing, so the kept results and the choice of
            // the governing group use the limited value.
            const double F = capped_group_resistance(k, start, last, k.t.F_T_Rd);
            Keep_Group_Result(c, g, start, last, F, k.t);
            // The single group is judged by itself and ends the function; group_mode plays no part
            // here.
            if (!automatic) {
                Print_Single_Group(file, level, "eines Stirnblechs", "ep", F, c->leff_group, c->n_group);
                if (verdict_line(file, F))
                    *failed = true;
                return CHECK_PASSED;
            }
            // The group with the least resistance per row governs. Two rows with 300 kN give 150
            // each, three rows with 390 kN give 130, so the larger group governs despite its
            // higher total. On a tie the earlier group stays, and groups with practically no
            // resistance are passed over.
            if (c->group_mode <= GROUPS_GOVERNING) {
                const double per_row = F / k.t.rows;
                if (per_row > 0.001 && (governing < 0 || per_row < governing_per_row)) {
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
        Print_Governing_Group(file, level, "eines Stirnblechs", "ep", 2, c->F_group, c->leff_group, c->first_row_group,
                              c->n_group);
        return CHECK_PASSED;
    }
    // Distributing: each row limited by every group ending at it, from the top.
    if (c->group_mode == GROUPS_DISTRIBUTE)
        Limit_Rows_By_Groups(c->F_row, c->F_grp, c->first_row_grp, c->last_row_grp, g);
    // Beyond the governing mode no single group stands for the result: either the rows have been
    // limited by the groups, or the groups are only listed.
    Clear_Group_In_Force(c);
    Print_Group_List(file, level, "eines Stirnblechs", c->F_grp, c->leff_grp, c->first_row_grp, c->last_row_grp, 1e-300,
                     0);
    return CHECK_PASSED;
}

// Step 4: the plate width and edge distance of the T-stubs.
void plate_width(PlateCalc &k)
{
    EndPlateBendingComponent *c = k.c;
    FILE *file = k.file;
    const char *P = OLI_Line_Prefix;
    const double b_ep = c->end_plate.b;
    k.b_p = b_ep;
    k.e = c->e_2;
    // The full plate width stays in use for layouts of four bolts per row and when no beam flange
    // width is given.
    if (k.four || !(c->b_fb > 0.1))
        return;
    // Distance from the bolt axis to the edge of the beam flange, negative when the bolts lie
    // outside it. b_fb = 120, b_ep = 200 and e_2 = 30 give (120 - 140) / 2 = -10 mm.
    const double gap = (c->b_fb - (b_ep - 2.0 * c->e_2)) / 2.0;
    if (!(gap < -0.001))
        return;
    const double e_reduced = (c->b_fb - b_ep) / 2.0 + c->e_2;
    const bool show = file && k.level > 0;
    if (show)
        Print_OLI_Text(
            file,
            "%sDer seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt úe╬\\2╬r = %.1lf "
            "mm < 0.\n",
            P, gap);
    if (e_reduced <= 1.2 * (c->bolt.d + c->bolt.dd) - 0.001) {
        if (show)
            Print_OLI_Text(file, "%sDie Gültigkeit des Verfahrens ist nicht gewährleistet %s\n", P, Get_OLI_Alert());
        return;
    }
    k.b_p = c->b_fb + 2.0 * COMPONENT_WELD_LEG * c->a_f;
    k.e = e_reduced;
    if (show)
        Print_OLI_Text(file, "%s ê reduz. Stirnblechbreite b╬\\p╬r = b╬\\b╬r + 2%sa╬\\f╬r = %.1lf mm\n", P,
                       OLI_Mult_Dot, k.b_p);
}

// The order matters: positions and plate width first, then the extension, which decides start,
// then the bands and the final n_p, then the single rows, whose resistances the groups need for
// their cap. An undetermined T-stub returns at once; a resistance that does not pass only sets
// failed.
CheckResult calc_plate(PlateCalc &k)
{
    EndPlateBendingComponent *c = k.c;
    FILE *file = k.file;
    const int level = k.level;
    const char *P = OLI_Line_Prefix;
    TStub &t = k.t;
    bool failed = false;

    // Keeps the loops within the fixed arrays of COMPONENT_MAX_ROWS entries.
    k.n = std::clamp(c->n, 0, COMPONENT_MAX_ROWS);
    k.four = c->bolts_per_row == 4;
    for (double &l : c->leff_min_row)
        l = NO_LENGTH;
    k.connection = -1;
    if (k.four) {
        // e_1 > h_pu means that the first row already lies past the outer face of the tension
        // flange, so the extension holds no bolts.
        if (c->four_bolt_method == TSTUB_FOUR_BOLT_DISSERTATION)
            k.connection = c->e_1 > c->h_pu ? TSTUB_CONNECTION_IH2 : TSTUB_CONNECTION_IH4;
        Print_TStub_Four_Bolt_Note(c->four_bolt_method, k.connection, file, level);
    }
    // With four bolts per row, groups are formed only under the textbook method.
    const bool groups_allowed = !k.four || c->four_bolt_method == TSTUB_FOUR_BOLT_TEXTBOOK;

    Calc_Cumulative_Positions(k.n, k.y, c->e_1, c->p);
    k.n_p = k.n;
    for (int i = 0; i < k.n; ++i) {
        // The first row beyond the far face of the beam ends the count, together with all rows
        // after it. With h_pu = 90 and h_b = 300 the limit is 390 mm.
        if (k.y[i] > c->h_pu + c->h_b) {
            k.n_p = i;
            break;
        }
    }
    k.d_p = Get_Bolt_Washer_Diameter(&c->bolt);
    plate_width(k);

    k.start = 0;
    k.extension = false;
    // Row 0 is treated as an extended row only if it lies outside the tension flange, has bolts
    // and is not excluded by row_selector.
    if (c->h_pu > c->e_1 && k.n_p > 0 && c->bolts[0] > 0 && (c->row_selector == -1 || c->row_selector == 0)) {
        k.extension = true;
        if (extension_row(k, &failed))
            return CHECK_FAILED;
        // Keeps the extended row out of the rows and groups between the flanges.
        k.start = 1;
        if (k.n_p < 2 || c->row_selector == 0) {
            Close_Leff_Min_Rows(c->leff_min_row);
            return failed ? CHECK_FAILED : CHECK_PASSED;
        }
    }

    if (file && level > 0)
        Print_OLI_Text(file, "%s╬HTeil des Stirnblechs zwischen den Trägerflanschen\n", P);
    // Needed from here on by row_position and groups(); the extension does without the bands.
    Get_End_Plate_Bands(c, &k.bands);
    // Rows below the lowest band do not count; with the last row at the free
    // edge there is no band below the rows.
    if (!c->last_row_free_edge) {
        // May lower n_p further. The distance passed for the first band runs from the first row to
        // the centre of the tension flange: a band at 97.5 and e_1 = 40 give 57.5 mm.
        Count_Rows_Above_Last_Stiffener(&k.n_p, c->p, c->e_1, k.bands.count, k.bands.spacing,
                                        k.bands.position[0] - std::max(c->e_1, 0.0), k.bands.t, k.bands.a, k.d_p);
        if (k.n_p < k.n && file && level > 0) {
            Print_OLI_Text(file, "%swirksame Anzahl Schraubenreihen n = %d\n", P, k.n_p);
            Add_OLI_Space_Before(0.3);
        }
    }
    // Taken after n_p is final, so no group reaches a row that does not count; a negative input
    // becomes 0.
    k.n_g = std::min(k.n_p, std::max(c->n_g, 0));

    setup_tstub(k, TSTUB_END_PLATE);
    t.stiffener.t = c->t_wb;
    t.ih2_connection = k.connection;
    if (file && level > 0) {
        Print_OLI_Text(file, "%s╬HÄquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):\n", P);
        Print_OLI_Text(file, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = 1", P);
        Print_OLI_Text(file, "\n");
    }
    for (int i = k.start; i < k.n_p; ++i) {
        if (c->bolts[i] <= 0 || (c->row_selector >= 0 && c->row_selector != i))
            continue;
        const TStubRowOutcome o = single_row(k, i);
        // A skipped row ends the loop, so the rows after it stay unmarked in computed.
        if (o == TSTUB_ROW_SKIPPED)
            break;
        if (o == TSTUB_ROW_UNDETERMINED || o == TSTUB_ROW_NO_RESISTANCE)
            return undetermined(k, o == TSTUB_ROW_NO_RESISTANCE);
    }

    double F_min = NO_LENGTH;
    bool any = false;
    for (int i = k.start; i < k.n_p; ++i) {
        // Rows left out by row_selector or without bolts have no result and must not pull the
        // minimum down.
        if (k.computed[i]) {
            F_min = std::min(F_min, c->F_row[i]);
            any = true;
        }
    }
    Print_Row_Capacities(file, level,
                         level == 0 && k.extension ? " eines Stirnblechs mit Biegung (je weitere Schraubenreihe):\n"
                                                   : " eines Stirnblechs mit Biegung (je Schraubenreihe):\n",
                         "ep,Rd", c->F_row, c->leff_row, k.start, k.n_p);
    // No row between the flanges computed: nothing there to judge.
    if (any && verdict_line(file, F_min))
        failed = true;

    // At least two rows from start on are needed for a group.
    if (k.n_g > k.start + 1 && groups_allowed) {
        if (groups(k, &failed))
            return CHECK_FAILED;
    }
    if (c->group_mode == GROUPS_DISTRIBUTE && c->automatic_groups && groups_allowed && k.n_g > (k.extension ? 2 : 1))
        Print_Distributed_Rows(file, level, "eines Stirnblechs", "ep", c->F_row, k.n_p);
    Close_Leff_Min_Rows(c->leff_min_row);
    return failed ? CHECK_FAILED : CHECK_PASSED;
}

} // namespace

CheckResult Calc_End_Plate_Bending(EndPlateBendingComponent *c, FILE *file, int level)
{
    if (!c)
        return CHECK_FAILED;
    // Cleared before the check, so that a record that is refused does not keep the results of an
    // earlier run.
    Clear_End_Plate_Bending_Results(c);
    if (Check_End_Plate_Bending_Values(c, file, 0))
        return CHECK_FAILED;
    // The steps may return with the indent still shifted, so it is saved here and restored on the
    // one way out after calc_plate.
    const double base = Get_OLI_Indent();
    // Value initialisation sets every computed flag to false and the counts to zero.
    PlateCalc k{};
    k.c = c;
    k.file = file;
    k.level = level;
    Init_Partial_Factors(&k.psf);
    k.psf.gamma_M0 = c->gamma_M0;
    k.psf.gamma_M2 = c->gamma_M2;
    k.psf.gamma_M7 = c->gamma_M7;
    const CheckResult r = calc_plate(k);
    if (file)
        Set_OLI_Indent(base);
    return r;
}
