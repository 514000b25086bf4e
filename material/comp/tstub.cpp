// Equivalent T-stub: record, distances m and e_min, bolt position check.
#include "material/comp/tstub.h"

#include "host/hostmsg.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

void Init_TStub(TStub *t)
{
    if (!t)
        return;
    Reset_TStub_Geometry(t);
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
    t->partial_factors = nullptr;
    t->e_min = 0.0;
    t->m_calc = 0.0;
    t->rupture = 0;
    t->weld_kind = 1;
    t->bolt_ratio = 0.0;
    t->bolt_ratio_form = TSTUB_RATIO_NONE;
    t->bolt_ratio_m = t->bolt_ratio_n = t->bolt_ratio_e = 0.0;
}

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
    t->leff_given = 0;
    t->position_check = TSTUB_POSITION_CHECK;
    t->sum_leff_1 = t->sum_leff_2 = 0.0;
    return t;
}

double Calc_TStub_M(int kind, double b_f, double t_w, double w_s, double e, double m_1, double m_given, FILE *file,
                    int level)
{
    const char *P = OLI_Line_Prefix;
    if (kind == TSTUB_END_PLATE_EXTENDED) {
        if (file && level > 1)
            Print_OLI_Text(file, "%sAbstand der Schraubenachse vom Stummelsteg m = m╬\\1╬r = %.1lf mm\n", P, m_1);
        return m_1;
    }
    if (m_given >= 0.001)
        return m_given;
    double m = 0.5 * (b_f - t_w) - w_s - e;
    if (std::fabs(m) < 0.001)
        m = 0.0;
    if (file && level > 0) {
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
            Print_OLI_Text(file, ",  e = %.1lf mm,  w╬\\s╬r = %.1lf mm", e, w_s);
            Print_OLI_Text(file, "\n");
            if (m < 0.001)
                Print_OLI_Text(file, "%sAbstand m ¾ 0  ê  Fehler %s\n", P, Get_OLI_Alert());
        }
    }
    return m;
}

double Calc_TStub_E_Min(int kind, double b_1, double b_2, double e, double e_1, FILE *file, int level)
{
    const char *P = OLI_Line_Prefix;
    if (kind == TSTUB_END_PLATE_EXTENDED) {
        if (file && level > 1) {
            Print_OLI_Text(file,
                           "%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = e╬\\1╬r = %.1lf mm\n", P,
                           e_1);
            if (e_1 < 0.001)
                Print_OLI_Text(file, "%sAbstand e╬\\min╬r ¾ 0  ê  Fehler %s\n", P, Get_OLI_Alert());
        }
        return e_1;
    }
    double e_min = e;
    if (b_2 >= 0.001 && b_1 > b_2)
        e_min = e - (b_1 - b_2) / 2.0;
    if (std::fabs(e_min) < 0.001)
        e_min = 0.0;
    if (file && level > 0) {
        Print_OLI_Text(file, "%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = ", P);
        Print_OLI_Text(file, "%.1lf mm\n", e_min);
        if (level > 1 && e_min < 0.001)
            Print_OLI_Text(file, "%sAbstand e╬\\min╬r = 0  ê  Fehler %s\n", P, Get_OLI_Alert());
    }
    return e_min;
}

void Normalise_TStub_Rows(TStub *t, int kind)
{
    if (t->bolts_per_row != 2 && t->bolts_per_row != 4)
        t->bolts_per_row = 2;
    if (kind == TSTUB_END_PLATE_EXTENDED) {
        t->rows = 1;
        t->single_row = 1;
        t->inner_row = 0;
        t->next_to_stiffener = 1;
    } else if (kind == TSTUB_END_PLATE) {
        if (!t->inner_row)
            t->next_to_stiffener = 0;
    } else {
        t->bolts_per_row = 2;
    }
}

CheckResult Check_TStub_Distances_Quiet(const TStub *t, int kind, double d_p)
{
    double limit = d_p / 2.0 - 0.001;
    int bad = 0;
    if (kind == TSTUB_END_PLATE_EXTENDED) {
        bad |= t->e_1 < limit || t->m_x < limit;
    } else {
        bad |= t->e < limit || t->m < limit;
        bad |= t->e_1 > 0.001 && t->e_1 < limit;
        bad |= t->next_to_stiffener && t->m_2 < limit;
        bad |= t->rows > 1 && t->p < d_p - 0.001;
    }
    if (t->bolts_per_row == 4)
        bad |= t->w < limit;
    return Fail_If(bad);
}

namespace {

// Where the messages of the position check go: boxes with their title, lines
// with their label.
struct GeometryReport {
    const char *part; // the T-stub's part, named in the boxes' title
    const char *lt;    // label of the lines
    FILE *file;
    int interactive;   // boxes of the input errors
    int boxes;         // boxes of the position check
};

// The text of a broken rule in a box behind the box title, or in a
// print-list line behind the label.
void report_text(const GeometryReport &r, bool box, const char *format, va_list ap)
{
    char text[512];
    vsnprintf(text, sizeof text, format, ap);
    if (box)
        PrintMessage("Äquivalenter T-Stummel - %s:\n%s", r.part, text);
    else
        Print_OLI_Text(r.file, "%s%s%s", OLI_Line_Prefix, r.lt, text);
}

// A box of a broken rule, when shown.
void report_box(const GeometryReport &r, int show, const char *format, ...) __attribute__((format(printf, 3, 4)));
void report_box(const GeometryReport &r, int show, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    if (show)
        report_text(r, true, format, ap);
    va_end(ap);
}

// The print-list line of a broken rule, when there is a file.
void report_line(const GeometryReport &r, const char *format, ...) __attribute__((format(printf, 2, 3)));
void report_line(const GeometryReport &r, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    if (r.file)
        report_text(r, false, format, ap);
    va_end(ap);
}

// Given effective lengths must be positive, whatever the position check says.
CheckResult check_given_lengths(const TStub *t, const GeometryReport &r)
{
    if (!t->leff_given || !(t->sum_leff_1 < 0.001 || t->sum_leff_2 < 0.001))
        return CHECK_PASSED;
    report_box(r, r.interactive, "wirksame Längen ▓leff,1 ¾ 0  oder  ▓leff,2 ¾ 0");
    report_line(r, "wirksame Längen ▓l╬\\eff,1╬r ¾ 0  oder  ▓l╬\\eff,2╬r ¾ 0\n");
    return CHECK_FAILED;
}

// Four bolts per row of the first two methods: single rows next to a
// stiffener (inner rows of an end plate).
CheckResult check_four_bolt_rows(TStub *t, int kind, const GeometryReport &r)
{
    if (t->bolts_per_row != 4 || kind == TSTUB_COLUMN_FLANGE || t->four_bolt_method == 2)
        return CHECK_PASSED;
    CheckResult result = CHECK_PASSED;
    t->rows = 1;
    if (kind == TSTUB_END_PLATE && !t->inner_row) {
        result = CHECK_FAILED;
        report_box(r, r.interactive, "4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!");
        report_line(r, "4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!\n");
    }
    if (!t->next_to_stiffener) {
        result = CHECK_FAILED;
        report_box(r, r.interactive, "4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!");
        report_line(r, "4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!\n");
    }
    return result;
}

// e1, m2 and p of computed lengths against d_p/2 and d_p: 1 when one is too small.
CheckResult check_row_distances(const TStub *t, double d_p, const GeometryReport &r)
{
    double half = d_p / 2.0, limit = half - 0.001;
    CheckResult bad = CHECK_PASSED;
    if (t->e_1 > 0.001 && t->e_1 < limit) {
        bad = CHECK_FAILED;
        report_box(r, r.boxes, "Abstand der Schraubenachse zum freien Rand e1 < dp/2 = %.1lf mm", half);
        report_line(r, "Abstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n", t->e_1,
                    half);
    }
    if (t->next_to_stiffener && t->m_2 < limit) {
        bad = CHECK_FAILED;
        report_box(r, r.boxes, "Abstand der Schraubenachse zur Steife m2 < dp/2 = %.1lf mm", half);
        report_line(r, "Abstand der Schraubenachse zur Steife m╬\\2╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n", t->m_2, half);
    }
    if (t->rows > 1 && t->p < d_p - 0.001) {
        bad = CHECK_FAILED;
        report_box(r, r.boxes, "Abstand der Schraubenachsen untereinander p < dp = %.1lf mm", d_p);
        report_line(r, "Abstand der Schraubenachsen untereinander p = %.1lf mm < d╬\\p╬r = %.1lf mm\n", t->p, d_p);
    }
    return bad;
}

// e and m of a column flange or an end plate between the flanges (e1, m2 and
// p too for computed lengths): 1 when one is too small.
CheckResult check_flange_distances(const TStub *t, double d_p, const GeometryReport &r)
{
    double half = d_p / 2.0, limit = half - 0.001;
    CheckResult bad = CHECK_PASSED;
    int bad_e = t->e < limit, bad_m = t->m < limit;
    if (bad_e || bad_m) {
        bad = CHECK_FAILED;
        report_box(r, r.boxes,
                   "Abstand der Schraubenachse zum freien Rand oder Steganschnitt überprüfen:\nAbstand e < dp/2  oder  "
                   "Abstand m < dp/2,  dp/2 = %.1lf mm",
                   half);
        if (bad_e)
            report_line(r, "Abstand der Schraubenachse zum freien Rand e = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n", t->e, half);
        if (bad_m)
            report_line(r, "Abstand der Schraubenachse zum Steganschnitt m = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n", t->m,
                        half);
    }
    if (!t->leff_given && check_row_distances(t, d_p, r))
        bad = CHECK_FAILED;
    return bad;
}

// e1 and m1 of the extended part: 1 when one is too small.
CheckResult check_extension_distances(const TStub *t, double d_p, const GeometryReport &r)
{
    double half = d_p / 2.0, limit = half - 0.001;
    int bad_e1 = t->e_1 < limit, bad_mx = t->m_x < limit;
    if (!bad_e1 && !bad_mx)
        return CHECK_PASSED;
    if (t->leff_given)
        report_box(r, r.boxes,
                   "Abstand der Schraubenachse zum freien Rand oder Flanschanschnitt überprüfen:\nAbstand e1 < dp/2  "
                   "oder  Abstand m1 < dp/2,  dp/2 = %.1lf mm",
                   half);
    else
        report_box(r, r.boxes,
                   "Abstand der Schraubenachse zum freien Rand oder Flansch überprüfen:\nAbstand e1 < dp/2  oder  "
                   "Abstand m1 < dp/2,  dp/2 = %.1lf mm",
                   half);
    if (bad_e1)
        report_line(r, "Abstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n", t->e_1,
                    half);
    if (bad_mx)
        report_line(r, "Abstand der Schraubenachse zum Flanschanschnitt m╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n",
                    t->m_x, half);
    return CHECK_FAILED;
}

// w of four bolts per row with computed lengths: 1 when too small.
CheckResult check_bolt_distance_w(const TStub *t, double d_p, const GeometryReport &r)
{
    double half = d_p / 2.0, limit = half - 0.001;
    if (t->bolts_per_row != 4 || t->leff_given || !(t->w < limit))
        return CHECK_PASSED;
    report_box(r, r.boxes, "Abstand der Schraubenachsen nebeneinander w = %.1lf mm < dp/2 = %.1lf mm", t->w, half);
    report_line(r, "Abstand der Schraubenachsen nebeneinander w = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n", t->w, half);
    return CHECK_FAILED;
}

} // namespace

CheckResult Check_TStub_Geometry(TStub *t, int kind, double d_p, FILE *file, int interactive)
{
    if (!t)
        return CHECK_PASSED;
    if (t->bolts_per_row != 2 && t->bolts_per_row != 4)
        t->bolts_per_row = 2;

    GeometryReport r = {};
    r.part = kind == TSTUB_COLUMN_FLANGE ? "Stützenflansch"
             : kind == TSTUB_END_PLATE   ? "Stirnblech (zw. den Flanschen)"
                                         : "Stirnblech (Überstand)";
    r.lt = file ? "Äquivalenter T-Stummel: " : "";
    r.file = file;
    r.interactive = interactive;

    Normalise_TStub_Rows(t, kind);
    CheckResult result = check_given_lengths(t, r);
    result |= check_four_bolt_rows(t, kind, r);
    if (t->position_check == TSTUB_POSITION_NONE)
        return result;

    r.boxes = interactive && t->position_check != TSTUB_POSITION_REPORT;
    CheckResult bad = kind != TSTUB_END_PLATE_EXTENDED ? check_flange_distances(t, d_p, r)
                                                       : check_extension_distances(t, d_p, r);
    bad |= check_bolt_distance_w(t, d_p, r);
    // Any setting but "none" and "report only" checks and refuses.
    if (bad && t->position_check != TSTUB_POSITION_REPORT)
        result = CHECK_FAILED;
    return result;
}
