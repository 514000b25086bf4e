// Equivalent T-stub: record, distances m and e_min, bolt position check.
#include "material/comp/tstub.h"

#include "host/hostmsg.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"

#include <cmath>
#include <cstring>

// Puts every input of the record at its starting value. The geometry part is left to
// Reset_TStub_Geometry, so defaults for distances and row flags live in one place. A null t is
// ignored.
void Init_TStub(TStub *t)
{
    if (!t)
        return;
    Reset_TStub_Geometry(t);
    // Zero is no usable bolt count; Normalise_TStub_Rows turns it into 2 before the geometry check
    // looks at it.
    t->bolts_per_row = 0;
    Init_Plate(&t->flange);
    Init_Plate(&t->stiffener);
    t->backing_plate = 0;
    t->t_bp = 0.0;
    Init_Fastener(&t->bolt);
    t->kind = TSTUB_COLUMN_FLANGE;
    t->alternative_method = 0;
    t->t_2 = 0.0;
    t->t_w = 0.0;
    t->ih2_connection = 0;
    t->no_weld_check = 0;
    t->l_stub = 0;
    t->one_bolt_in_extension = 0;
    for (double &f : t->F_t_Ed)
        f = 0.0;
    t->owner_flag = 0;
    t->loads_given = 0;
    t->print_utilisation = 0;
    // The factor record belongs to the caller, so the pointer is only dropped here. Whoever
    // initialises a record already in use must still hold that pointer elsewhere.
    t->partial_factors = nullptr;
    t->e_min = 0.0;
    t->m_calc = 0.0;
    t->rupture = 0;
    t->weld_kind = 1;
    t->bolt_ratio = 0.0;
    // The ratio, its form and its m, n and e values are cleared together, because the form tells a
    // reader which of the three values count.
    t->bolt_ratio_form = TSTUB_RATIO_NONE;
    t->bolt_ratio_m = t->bolt_ratio_n = t->bolt_ratio_e = 0.0;
}

// Resets only rows, distances, given lengths and the check setting; plates, bolt, loads and
// partial factors keep their values. It can therefore be called on a filled record to enter new
// geometry. The argument is handed back, null included.
TStub *Reset_TStub_Geometry(TStub *t)
{
    if (!t)
        return t;
    t->bolts_per_row = 0;
    t->flange_name = nullptr;
    t->rows = 1;
    t->single_row = t->inner_row = t->next_to_stiffener = 0;
    t->extension_stiffened = 0;
    t->e = t->p = t->m = t->m_2 = t->e_1 = t->m_x = t->w_x = t->b_p = t->w = t->b_st = t->a_st = 0.0;
    t->four_bolt_method = 2;
    // With this flag at 0 the zero sums below are harmless; set to 1 while they are still 0, it
    // makes check_given_lengths refuse the record.
    t->leff_given = 0;
    t->position_check = TSTUB_POSITION_CHECK;
    t->sum_leff_1 = t->sum_leff_2 = 0.0;
    return t;
}

// Takes m from one of three sources in fixed order: m_1 for the extended part, then a given m,
// then the formula. For b_f = 200, t_w = 9, w_s = 18 and e = 45 the formula gives 0.5 * 191 - 18 -
// 45 = 32.5 mm.
TStubMCheck Calc_TStub_M(int kind, double b_f, double t_w, double w_s, double e, double m_1, double m_given)
{
    TStubMCheck c;
    c.kind = kind;
    c.e = e;
    c.w_s = w_s;
    if (kind == TSTUB_END_PLATE_EXTENDED) {
        c.m = m_1;
        return c;
    }
    // A zero or negative m_given counts as not given and leads to the formula, so such an input
    // can't override the computed distance.
    if (m_given >= 0.001) {
        c.given = true;
        c.m = m_given;
        return c;
    }
    c.m = 0.5 * (b_f - t_w) - w_s - e;
    // Only rounding noise around zero is flattened. A clearly negative m, from a flange too narrow
    // for its web, weld and edge distance, stays negative and later triggers the error line.
    if (std::fabs(c.m) < 0.001)
        c.m = 0.0;
    return c;
}

// Prints from the record alone, so the text can't differ from the value used in the calculation.
// The extended part is handled first because its line appears only above level 1, while a computed
// m already appears at level 1.
void Print_TStub_M(FILE *file, int level, const TStubMCheck &check)
{
    const char *P = OLI_Line_Prefix;
    const double m = check.m;
    if (!file)
        return;
    if (check.kind == TSTUB_END_PLATE_EXTENDED) {
        if (level > 1)
            Print_OLI_Text(file, "%sAbstand der Schraubenachse vom Stummelsteg m = m╬\\1╬r = %.1lf mm\n", P, m);
        return;
    }
    if (check.given || level <= 0)
        return;
    Print_OLI_Text(file, "%sAbstand der Schraubenachse vom Stummelsteg m = ", P);
    // as it is, up to four decimals, as the T-stub's own lines print it
    // (37.7333 mm, never 37.7 here and 37.7333 there)
    const int d = Get_OLI_Value_Decimals(m, 1, 4);
    if (level == 1) {
        Print_OLI_Text(file, "%.*lf mm", d, m);
        Print_OLI_Text(file, "\n");
    } else {
        Print_OLI_Text(file, "0.5%s(b╬\\f╬r-t╬\\w╬r)-w╬\\s╬r-e = ", OLI_Mult_Dot);
        Print_OLI_Text(file, "%.*lf mm", d, m);
        Print_OLI_Text(file, ",  e = %.1lf mm,  w╬\\s╬r = %.1lf mm", check.e, check.w_s);
        Print_OLI_Text(file, "\n");
        // Catches both the flattened zero and a negative m. The line appears only in the detailed
        // output; at level 1 the bare value is all that is printed.
        if (m < 0.001)
            Print_OLI_Text(file, "%sAbstand m ¾ 0  ê  Fehler %s\n", P, Get_OLI_Alert());
    }
}

// The smaller edge distance when two plates of different width are bolted together. If b_1 = 300,
// b_2 = 200 and e = 80, the wider plate stands out by 50 on each side, so the narrower one leaves
// 80 - 50 = 30 mm.
TStubEMinCheck Calc_TStub_E_Min(int kind, double b_1, double b_2, double e, double e_1)
{
    TStubEMinCheck c;
    c.kind = kind;
    if (kind == TSTUB_END_PLATE_EXTENDED) {
        c.e_min = e_1;
        return c;
    }
    c.e_min = e;
    // A b_2 below 0.001 means there is no second width to compare. Without that test, half of b_1
    // would be taken off e. When b_2 is equal or wider, e itself governs.
    if (b_2 >= 0.001 && b_1 > b_2)
        c.e_min = e - (b_1 - b_2) / 2.0;
    // As in Calc_TStub_M, only noise near zero is flattened; bolts outside the narrower plate keep
    // their negative distance.
    if (std::fabs(c.e_min) < 0.001)
        c.e_min = 0.0;
    return c;
}

// The extended part prints nothing at level 1, whereas the other kinds print their value there.
// The error line needs a level above 1 for both.
void Print_TStub_E_Min(FILE *file, int level, const TStubEMinCheck &check)
{
    const char *P = OLI_Line_Prefix;
    const double e_min = check.e_min;
    if (!file)
        return;
    if (check.kind == TSTUB_END_PLATE_EXTENDED) {
        if (level > 1) {
            Print_OLI_Text(file, "%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = e╬\\1╬r = %.1lf mm\n",
                           P, e_min);
            if (e_min < 0.001)
                Print_OLI_Text(file, "%sAbstand e╬\\min╬r ¾ 0  ê  Fehler %s\n", P, Get_OLI_Alert());
        }
        return;
    }
    if (level > 0) {
        Print_OLI_Text(file, "%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = ", P);
        Print_OLI_Text(file, "%.1lf mm\n", e_min);
        if (level > 1 && e_min < 0.001)
            Print_OLI_Text(file, "%sAbstand e╬\\min╬r = 0  ê  Fehler %s\n", P, Get_OLI_Alert());
    }
}

// Brings the row flags into a combination the checks can rely on, and overwrites the caller's
// values in t. The bolt count is settled first, so that the branches below see only 2 or 4.
void Normalise_TStub_Rows(TStub *t, int kind)
{
    if (t->bolts_per_row != 2 && t->bolts_per_row != 4)
        t->bolts_per_row = 2;
    // The extended part is treated as one row beside the beam flange, so whatever the caller had
    // set for these four flags is replaced.
    if (kind == TSTUB_END_PLATE_EXTENDED) {
        t->rows = 1;
        t->single_row = 1;
        t->inner_row = 0;
        t->next_to_stiffener = 1;
    } else if (kind == TSTUB_END_PLATE) {
        // An end row loses its stiffener flag, so its m_2 is not checked, and with four bolts it
        // also fails the stiffener rule in check_four_bolt_rows.
        if (!t->inner_row)
            t->next_to_stiffener = 0;
    } else {
        // A column flange is reduced to two bolts per row even when 4 was entered, so the distance
        // w plays no part for it.
        t->bolts_per_row = 2;
    }
}

// Gives one verdict for the whole set of limits and leaves t unchanged. It reads the row flags as
// they stand and looks at neither leff_given nor position_check, so the caller decides whether the
// limits for computed lengths apply.
CheckResult Check_TStub_Distances_Quiet(const TStub *t, int kind, double d_p)
{
    // The 0.001 lets a distance equal to the limit pass despite rounding. With d_p = 30 the limit
    // is 14.999, so 14.9995 passes and 14.99 fails.
    double limit = d_p / 2.0 - 0.001;
    int bad = 0;
    if (kind == TSTUB_END_PLATE_EXTENDED) {
        bad |= t->e_1 < limit || t->m_x < limit;
    } else {
        bad |= t->e < limit || t->m < limit;
        // For these kinds an e_1 of 0.001 or less means there is no free end to check. In the
        // extended part above, e_1 is always needed, so zero fails there.
        bad |= t->e_1 > 0.001 && t->e_1 < limit;
        bad |= t->next_to_stiffener && t->m_2 < limit;
        bad |= t->rows > 1 && t->p < d_p - 0.001;
    }
    if (t->bolts_per_row == 4)
        bad |= t->w < limit;
    return Fail_If(bad);
}

namespace {

void add_line(TStubGeometryCheck &c, TStubGeometryRule rule, double value = 0.0, double limit = 0.0)
{
    // A finding beyond the array's size is dropped without notice, but the verdict is kept
    // separately in the result and doesn't depend on the finding being stored.
    if (c.lines < TSTUB_GEOMETRY_MAX_FINDINGS)
        c.line[c.lines++] = {rule, value, limit};
}

void add_box(TStubGeometryCheck &c, bool input, TStubGeometryRule rule, double value = 0.0, double limit = 0.0)
{
    if (c.boxes >= TSTUB_GEOMETRY_MAX_FINDINGS)
        return;
    // The flag and the finding share one index, so the flag must be stored before the counter
    // moves on in the next statement.
    c.box_of_input[c.boxes] = input;
    c.box[c.boxes++] = {rule, value, limit};
}

// Given effective lengths must be positive, whatever the position check says.
CheckResult check_given_lengths(const TStub *t, TStubGeometryCheck &c)
{
    // The sums matter only when they are input. One of them below 0.001 is enough to refuse, and a
    // single finding covers both.
    if (!t->leff_given || !(t->sum_leff_1 < 0.001 || t->sum_leff_2 < 0.001))
        return CHECK_PASSED;
    add_box(c, true, TSTUB_RULE_GIVEN_LENGTHS);
    add_line(c, TSTUB_RULE_GIVEN_LENGTHS);
    return CHECK_FAILED;
}

// Four bolts per row of the first two methods: single rows next to a
// stiffener (inner rows of an end plate).
CheckResult check_four_bolt_rows(TStub *t, int kind, TStubGeometryCheck &c)
{
    // Relies on Normalise_TStub_Rows having run: the extended part then already has its stiffener
    // flag set and passes both rules below. Method 2 has no such restriction.
    if (t->bolts_per_row != 4 || kind == TSTUB_COLUMN_FLANGE || t->four_bolt_method == 2)
        return CHECK_PASSED;
    CheckResult result = CHECK_PASSED;
    // Forcing a single row here also switches off the later check of the spacing p, which applies
    // only to more than one row.
    t->rows = 1;
    // An end row of an end plate breaks both rules, since normalisation has cleared its stiffener
    // flag; it gets two findings.
    if (kind == TSTUB_END_PLATE && !t->inner_row) {
        result = CHECK_FAILED;
        add_box(c, true, TSTUB_RULE_FOUR_INNER);
        add_line(c, TSTUB_RULE_FOUR_INNER);
    }
    if (!t->next_to_stiffener) {
        result = CHECK_FAILED;
        add_box(c, true, TSTUB_RULE_FOUR_STIFFENER);
        add_line(c, TSTUB_RULE_FOUR_STIFFENER);
    }
    return result;
}

// e1, m2 and p of computed lengths against d_p/2 and d_p: 1 when one is too small.
CheckResult check_row_distances(const TStub *t, double d_p, TStubGeometryCheck &c)
{
    // Two numbers are kept on purpose: the comparison uses the limit with its tolerance, while the
    // finding carries the exact half so that the printed text shows d_p/2.
    double half = d_p / 2.0, limit = half - 0.001;
    CheckResult bad = CHECK_PASSED;
    if (t->e_1 > 0.001 && t->e_1 < limit) {
        bad = CHECK_FAILED;
        add_box(c, false, TSTUB_RULE_E_1, t->e_1, half);
        add_line(c, TSTUB_RULE_E_1, t->e_1, half);
    }
    if (t->next_to_stiffener && t->m_2 < limit) {
        bad = CHECK_FAILED;
        add_box(c, false, TSTUB_RULE_M_2, t->m_2, half);
        add_line(c, TSTUB_RULE_M_2, t->m_2, half);
    }
    if (t->rows > 1 && t->p < d_p - 0.001) {
        bad = CHECK_FAILED;
        add_box(c, false, TSTUB_RULE_P, t->p, d_p);
        add_line(c, TSTUB_RULE_P, t->p, d_p);
    }
    return bad;
}

// e and m of a column flange or an end plate between the flanges (e1, m2 and
// p too for computed lengths): 1 when one is too small.
CheckResult check_flange_distances(const TStub *t, double d_p, TStubGeometryCheck &c)
{
    double half = d_p / 2.0, limit = half - 0.001;
    CheckResult bad = CHECK_PASSED;
    int bad_e = t->e < limit, bad_m = t->m < limit;
    if (bad_e || bad_m) {
        bad = CHECK_FAILED;
        // One box covers e and m together, so the user has one message to confirm, while the print
        // list names each distance that is too small on its own line. The value stays 0 because
        // the box text shows only the limit.
        add_box(c, false, TSTUB_RULE_FLANGE_BOX, 0.0, half);
        if (bad_e)
            add_line(c, TSTUB_RULE_E, t->e, half);
        if (bad_m)
            add_line(c, TSTUB_RULE_M, t->m, half);
    }
    // Given lengths skip e_1, m_2 and p; e and m above are checked in either case.
    if (!t->leff_given && check_row_distances(t, d_p, c))
        bad = CHECK_FAILED;
    return bad;
}

// e1 and m1 of the extended part: 1 when one is too small.
CheckResult check_extension_distances(const TStub *t, double d_p, TStubGeometryCheck &c)
{
    double half = d_p / 2.0, limit = half - 0.001;
    int bad_e1 = t->e_1 < limit, bad_mx = t->m_x < limit;
    if (!bad_e1 && !bad_mx)
        return CHECK_PASSED;
    // The two box rules differ only in wording. Both distances share the box, as with e and m of
    // the flange.
    add_box(c, false, t->leff_given ? TSTUB_RULE_EXTENSION_GIVEN_BOX : TSTUB_RULE_EXTENSION_BOX, 0.0, half);
    if (bad_e1)
        add_line(c, TSTUB_RULE_E_1, t->e_1, half);
    if (bad_mx)
        add_line(c, TSTUB_RULE_M_X, t->m_x, half);
    return CHECK_FAILED;
}

// w of four bolts per row with computed lengths: 1 when too small.
CheckResult check_bolt_distance_w(const TStub *t, double d_p, TStubGeometryCheck &c)
{
    double half = d_p / 2.0, limit = half - 0.001;
    if (t->bolts_per_row != 4 || t->leff_given || !(t->w < limit))
        return CHECK_PASSED;
    add_box(c, false, TSTUB_RULE_W, t->w, half);
    add_line(c, TSTUB_RULE_W, t->w, half);
    return CHECK_FAILED;
}

// The text of a finding in a box behind the box title.
void format_box(char *text, size_t size, const TStubGeometryFinding &f)
{
    // The rules for e, m and m_x have no text here because they reach the user through the
    // combined boxes. A new rule passed to add_box needs its own case.
    switch (f.rule) {
    case TSTUB_RULE_GIVEN_LENGTHS:
        std::snprintf(text, size, "wirksame Längen ▓leff,1 ¾ 0  oder  ▓leff,2 ¾ 0");
        break;
    case TSTUB_RULE_FOUR_INNER:
        std::snprintf(text, size, "4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!");
        break;
    case TSTUB_RULE_FOUR_STIFFENER:
        std::snprintf(text, size, "4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!");
        break;
    case TSTUB_RULE_E_1:
        std::snprintf(text, size, "Abstand der Schraubenachse zum freien Rand e1 < dp/2 = %.1lf mm", f.limit);
        break;
    case TSTUB_RULE_M_2:
        std::snprintf(text, size, "Abstand der Schraubenachse zur Steife m2 < dp/2 = %.1lf mm", f.limit);
        break;
    case TSTUB_RULE_P:
        std::snprintf(text, size, "Abstand der Schraubenachsen untereinander p < dp = %.1lf mm", f.limit);
        break;
    case TSTUB_RULE_FLANGE_BOX:
        std::snprintf(text, size,
                      "Abstand der Schraubenachse zum freien Rand oder Steganschnitt überprüfen:\nAbstand e < dp/2  "
                      "oder  Abstand m < dp/2,  dp/2 = %.1lf mm",
                      f.limit);
        break;
    case TSTUB_RULE_EXTENSION_GIVEN_BOX:
        std::snprintf(
            text, size,
            "Abstand der Schraubenachse zum freien Rand oder Flanschanschnitt überprüfen:\nAbstand e1 < dp/2  "
            "oder  Abstand m1 < dp/2,  dp/2 = %.1lf mm",
            f.limit);
        break;
    case TSTUB_RULE_EXTENSION_BOX:
        std::snprintf(text, size,
                      "Abstand der Schraubenachse zum freien Rand oder Flansch überprüfen:\nAbstand e1 < dp/2  oder  "
                      "Abstand m1 < dp/2,  dp/2 = %.1lf mm",
                      f.limit);
        break;
    case TSTUB_RULE_W:
        std::snprintf(text, size, "Abstand der Schraubenachsen nebeneinander w = %.1lf mm < dp/2 = %.1lf mm", f.value,
                      f.limit);
        break;
    default:
        // Ends the buffer for a rule without text, so the caller never reads uninitialised
        // characters.
        text[0] = '\0';
        break;
    }
}

// The print-list line of a finding behind the prefix and the label.
void print_line(FILE *file, const TStubGeometryFinding &f)
{
    const char *L = "%s%s";
    // Prefix and label are written before the rule is looked at, so each case has to finish the
    // line with its own line break, the default included.
    Print_OLI_Text(file, L, OLI_Line_Prefix, "Äquivalenter T-Stummel: ");
    switch (f.rule) {
    case TSTUB_RULE_GIVEN_LENGTHS:
        Print_OLI_Text(file, "wirksame Längen ▓l╬\\eff,1╬r ¾ 0  oder  ▓l╬\\eff,2╬r ¾ 0\n");
        break;
    case TSTUB_RULE_FOUR_INNER:
        Print_OLI_Text(file, "4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!\n");
        break;
    case TSTUB_RULE_FOUR_STIFFENER:
        Print_OLI_Text(file, "4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!\n");
        break;
    case TSTUB_RULE_E:
        Print_OLI_Text(file, "Abstand der Schraubenachse zum freien Rand e = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n",
                       f.value, f.limit);
        break;
    case TSTUB_RULE_M:
        Print_OLI_Text(file, "Abstand der Schraubenachse zum Steganschnitt m = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n",
                       f.value, f.limit);
        break;
    case TSTUB_RULE_E_1:
        Print_OLI_Text(file, "Abstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n",
                       f.value, f.limit);
        break;
    case TSTUB_RULE_M_2:
        Print_OLI_Text(file, "Abstand der Schraubenachse zur Steife m╬\\2╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n",
                       f.value, f.limit);
        break;
    case TSTUB_RULE_P:
        Print_OLI_Text(file, "Abstand der Schraubenachsen untereinander p = %.1lf mm < d╬\\p╬r = %.1lf mm\n", f.value,
                       f.limit);
        break;
    case TSTUB_RULE_M_X:
        Print_OLI_Text(file,
                       "Abstand der Schraubenachse zum Flanschanschnitt m╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n",
                       f.value, f.limit);
        break;
    case TSTUB_RULE_W:
        Print_OLI_Text(file, "Abstand der Schraubenachsen nebeneinander w = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n", f.value,
                       f.limit);
        break;
    default:
        Print_OLI_Text(file, "\n");
        break;
    }
}

} // namespace

// Collects the findings in a record and leaves output to Print_TStub_Geometry and
// Show_TStub_Geometry_Boxes. Input errors count under every setting of position_check; distance
// errors count only when that setting asks for refusal. The row fields of t may be changed, even
// when the check fails. A null t returns the default record, which holds no findings.
TStubGeometryCheck Check_TStub_Geometry(TStub *t, int kind, double d_p)
{
    TStubGeometryCheck c;
    if (!t)
        return c;
    if (t->bolts_per_row != 2 && t->bolts_per_row != 4)
        t->bolts_per_row = 2;
    c.part = kind == TSTUB_COLUMN_FLANGE ? "Stützenflansch"
             : kind == TSTUB_END_PLATE   ? "Stirnblech (zw. den Flanschen)"
                                         : "Stirnblech (Überstand)";
    // Must come before the checks, which depend on the corrected row flags; otherwise an end row
    // could be measured against a stiffener it doesn't have.
    Normalise_TStub_Rows(t, kind);
    c.result = check_given_lengths(t, c);
    // Both input checks run even if the first has failed, so the user sees all input errors at
    // once.
    c.result |= check_four_bolt_rows(t, kind, c);
    // The return comes after the input checks, so switching off the position check doesn't let
    // missing lengths or a forbidden four-bolt row through.
    if (t->position_check == TSTUB_POSITION_NONE)
        return c;
    // Report only keeps the distance lines for the print list but suppresses their boxes; boxes
    // for input errors are marked one by one and don't depend on this flag.
    c.boxes_of_position = t->position_check != TSTUB_POSITION_REPORT;
    CheckResult bad =
        kind != TSTUB_END_PLATE_EXTENDED ? check_flange_distances(t, d_p, c) : check_extension_distances(t, d_p, c);
    // Added to the earlier verdict rather than replacing it, so a wide enough w can't hide a
    // failed edge distance.
    bad |= check_bolt_distance_w(t, d_p, c);
    // Any setting but "none" and "report only" checks and refuses.
    if (bad && t->position_check != TSTUB_POSITION_REPORT)
        c.result = CHECK_FAILED;
    return c;
}

// Writes the findings in the order in which the checks added them. It doesn't look at the verdict,
// so lines from a check that only reports are printed too.
void Print_TStub_Geometry(FILE *file, const TStubGeometryCheck &check)
{
    if (!file)
        return;
    for (int i = 0; i < check.lines && i < TSTUB_GEOMETRY_MAX_FINDINGS; ++i)
        print_line(file, check.line[i]);
}

// Without interaction nothing is shown, so a caller in a batch run must take the outcome from the
// record's result.
void Show_TStub_Geometry_Boxes(int interactive, const TStubGeometryCheck &check)
{
    if (!interactive)
        return;
    for (int i = 0; i < check.boxes && i < TSTUB_GEOMETRY_MAX_FINDINGS; ++i) {
        // Skips distance boxes when the check only reports, but goes on with the loop, since the
        // input errors in the same list still have to be shown.
        if (!check.box_of_input[i] && !check.boxes_of_position)
            continue;
        char text[512];
        format_box(text, sizeof text, check.box[i]);
        PrintMessage("Äquivalenter T-Stummel - %s:\n%s", check.part, text);
    }
}
