// Geometry and result print sections of a hinged connection.
#include "stahl_ec3/gelenkanschl/gelprint.h"

#include "host/consts.h"
#include "host/hostfmt.h"
#include "host/hostoli.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrthd.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "itools/ubro/ubro.h"
#include "itools/ubro/ubrosafe.h"
#include "material/bolt/fastprt.h"
#include "material/plate.h"
#include "material/stprof/stprofio.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/geldemand.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelresult.h"
#include "stahl_ec3/olihead.h"
#include "vyrlib/names.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// A pair of per-side values of a combination's result.
using PairField = double (GelenkanschlResult::*)[2];

const char *const P = OLI_Line_Prefix;

// --- geometry of a side ------------------------------------------------------

// The items of a bolt line after n_z and e_z,0: item k stands after a line
// break when k is 3 or k - 3 a multiple of 5, else after ", ". A line that
// names the bolts' beam ("Schrauben am Hauptträger (HT): ") takes the room
// of an item more: its breaks stand before item 2 and every fourth after
// it, so that the renderer breaks none of its lines again (a break of its
// own would go on at another indent). The first break raises the indent by
// 0.3 cm for the rest of the line group: the raised indent opens a
// paragraph of its own, which ends the line, so the continuation begins
// there with the prefix alone (a "\n" of its own would leave an empty line
// first).
struct BoltLine {
    FILE *file;
    bool named_beam = false;
    int item = 0;
    bool indented = false;

    bool breaks_before(int k) const
    {
        if (named_beam)
            return k >= 2 && (k - 2) % 4 == 0;
        return k == 3 || (k > 3 && (k - 3) % 5 == 0);
    }
    void next()
    {
        const int k = item++;
        if (breaks_before(k)) {
            if (!indented) {
                Set_OLI_Indent(Get_OLI_Indent() + 0.3);
                indented = true;
                Print_OLI_Text(file, "%s", P);
            } else {
                Print_OLI_Text(file, "\n%s", P);
            }
        } else {
            Print_OLI_Text(file, ", ");
        }
    }
    void end()
    {
        Print_OLI_Text(file, "\n");
        if (indented)
            Set_OLI_Indent(Get_OLI_Indent() - 0.3);
    }
};

// Entries 0 .. n-2 of a pitch array, bounded by its size.
int pitch_count(int n)
{
    if (n < 2)
        return 0;
    return n - 1 > GELENKANSCHL_MAX_PITCHES ? GELENKANSCHL_MAX_PITCHES : n - 1;
}

// The pitches p_axis,i-(i+1) of n bolts along one axis, one item each.
void print_pitches(BoltLine &line, const char *axis, int n, const double *p)
{
    for (int i = 0; i < pitch_count(n); ++i) {
        line.next();
        Print_OLI_Text(line.file, "p╬\\%s,%d-%d╬r = %.1lf mm", axis, i + 1, i + 2, p[i]);
    }
}

// The opening of a bolt line: the rows n_z with e_z,0 and their pitches, the
// bolts' place (where) named for cleats bolted at both beams; the line then
// stands at its next item.
void print_bolt_rows(BoltLine &line, const char *where, int n_z, double e_z0, const double *p_z)
{
    Print_OLI_Text(line.file, "%sSchrauben%s: n╬\\z╬r = %d, e╬\\z,0╬r = %.1lf mm", P, where, n_z, e_z0);
    print_pitches(line, "z", n_z, p_z);
    line.next();
}

void print_ht_bolts(const GelenkanschlSide *s, int kind, int common_fastener, FILE *file, int extra_info)
{
    BoltLine line{file, kind == GELENKANSCHL_CLEATS_BOLTED};
    print_bolt_rows(line, kind == GELENKANSCHL_CLEATS_BOLTED ? " am Hauptträger (HT)" : "", s->ht_n_z, s->ht_e_z0,
                    s->ht_p_z);
    if (s->ht_n_x == 4)
        Print_OLI_Text(file, "n╬\\x╬r = %d, ", s->ht_n_x);
    Print_OLI_Text(file, "e╬\\x,0╬r = %.1lf mm", s->ht_e_x0);
    if (s->ht_n_x == 4)
        Print_OLI_Text(file, ", p╬\\x╬r = %.1lf mm", s->ht_p_x);
    line.end();
    if (!common_fastener)
        Print_Fastener(&s->ht_fastener, s->ht_bolt_option & 1, 22, file, extra_info);
}

void print_nt_bolts(const GelenkanschlSide *s, int kind, int common_fastener, FILE *file, int extra_info)
{
    BoltLine line{file, kind == GELENKANSCHL_CLEATS_BOLTED};
    print_bolt_rows(line, kind == GELENKANSCHL_CLEATS_BOLTED ? " am Nebenträger (NT)" : "", s->nt_n_z, s->nt_e_z0,
                    s->nt_p_z);
    Print_OLI_Text(file, "n╬\\x╬r = %d, e╬\\x,0╬r = %.1lf mm", s->nt_n_x, s->nt_e_x0);
    print_pitches(line, "x", s->nt_n_x, s->nt_p_x);
    line.end();
    if (!common_fastener)
        Print_Fastener(&s->nt_fastener, s->nt_bolt_option & 1, 22, file, extra_info);
}

void print_notch(const GelenkanschlSide *s, FILE *file)
{
    const bool top = s->notch_top_print, bottom = s->notch_bottom_print;
    if (!top && !bottom)
        return;
    const char *plural = top && bottom ? "en" : "";
    Print_OLI_Text(file, "%sAusklinkung%s: ", P, plural);
    if (top)
        Print_OLI_Text(file, "a╬\\o╬r = %.1lf mm, e╬\\o╬r = %.1lf mm", s->a_o, s->e_o);
    if (top && bottom)
        Print_OLI_Text(file, ",  ");
    if (bottom)
        Print_OLI_Text(file, "a╬\\u╬r = %.1lf mm, e╬\\u╬r = %.1lf mm", s->a_u, s->e_u);
    Print_OLI_Text(file, "\n");
    if (s->notch_bore)
        Print_OLI_Text(file, "%sAusführung der Ausklinkung%s mit Bohrung (Bohrradius r╬\\b╬r = %.1lf mm)\n", P, plural,
                       s->r_notch);
    else
        Print_OLI_Text(file, "%sAusgerundete Ausklinkung%s (Ausrundungsradius r╬\\a╬r = %.1lf mm)\n", P, plural,
                       s->r_notch);
}

// required: the throat a_w is the one the calculation requires, printed
// rounded up as every line that states it prints it.
void print_welds(const GelenkanschlSide *s, int kind, bool tee, bool required, FILE *file)
{
    Print_OLI_Text(file, "%sDicke je Schweißnaht:", P);
    if (kind == GELENKANSCHL_END_PLATE || kind == GELENKANSCHL_FIN_PLATE ||
        (kind == GELENKANSCHL_CLEATS_WELDED && !tee)) {
        int d = Get_OLI_Value_Decimals(s->a_w, 1, 2);
        const double a_w = required ? Get_OLI_Requirement(s->a_w, 1, 2, &d) : s->a_w;
        Print_OLI_Text(file, " a╬\\w╬r = %.*lf mm", d, a_w);
    }
    if (s->a_w_h > TOL_PRESENT) {
        if (tee && kind == GELENKANSCHL_FIN_PLATE)
            Print_OLI_Text(file, " (am Hauptträger), a╬\\w,h╬r = %.1lf mm (Hohlprofil)", s->a_w_h);
        else if (tee && (kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_CLEATS_BOLTED))
            Print_OLI_Text(file, " a╬\\w,h╬r = %.1lf mm (Hohlprofil)", s->a_w_h);
        else if (!tee && kind == GELENKANSCHL_CLEATS_WELDED)
            Print_OLI_Text(file, " (am Winkelschenkel), a╬\\w,s╬r = %.1lf mm (Stirnnaht)", s->a_w_h);
    }
    Print_OLI_Text(file, "\n");
}

// --- load combinations -------------------------------------------------------

const GelenklastenRow *active_rows(const GelenklastenTable *t)
{
    return t->mode == GELENKLASTEN_MODE_HINGE ? t->rows_b : t->rows_a;
}

// The row's name without blanks at its ends.
void trimmed_name(const GelenklastenRow *row, char (&name)[GELENKLASTEN_NAME_SIZE])
{
    std::memcpy(name, row->name, sizeof name);
    name[sizeof name - 1] = 0;
    (void)Trim_Both_Ends(name); // an empty name stays empty
}

// In the order of page 1: the shear force before the normal force.
enum { COL_V1Z, COL_N1, COL_V1Y, COL_V2Z, COL_N2, COL_V2Y, LOAD_COLUMNS };

double load_value(const GelenklastenRow *row, int column)
{
    switch (column) {
    case COL_N1: return row->N1;
    case COL_V1Z: return row->V1z;
    case COL_V1Y: return row->V1y;
    case COL_N2: return row->N2;
    case COL_V2Z: return row->V2z;
    default: return row->V2y;
    }
}

bool column_side_present(const GelenkanschlModel *m, int column)
{
    return m->side[column < COL_V2Z ? 0 : 1].present != 0;
}

bool is_transverse_column(int column)
{
    return column == COL_V1Y || column == COL_V2Y;
}

// "  (Seite 2 ignoriert)" after a row that gives forces to a side the
// connection does not have (the checks ignore them and say so), else "".
const char *absent_side_mark(const GelenkanschlModel *m, const GelenklastenRow *row)
{
    for (int c = 0; c < LOAD_COLUMNS; ++c)
        if (!column_side_present(m, c) && Gelenkanschl_Force_Or_None(load_value(row, c)) != 0.0)
            return c < COL_V2Z ? "  (Seite 1 ignoriert)" : "  (Seite 2 ignoriert)";
    return "";
}

// A row of the load table (" %-4d", " %8.2lf" for each column used, "---"
// where the row carries no force in it, as page 1 prints it, "  %s" for a
// name, the line end) built in place, without reading a format; false, with
// nothing written, for a row with a number too long for a line.
bool print_load_row(FILE *file, int number, const GelenklastenRow *row, const bool (&used)[LOAD_COLUMNS],
                    const char *mark)
{
    HostLine line;
    line.text(" ", 1).integer(number);
    while (line.size() < 5)
        line.text(" ", 1);
    for (int c = 0; c < LOAD_COLUMNS; ++c) {
        if (!used[c])
            continue;
        const double kn = load_value(row, c) * 0.001;
        if (std::fabs(kn) >= 1e15 && std::isfinite(kn))
            return false;
        HostLine value;
        if (Gelenkanschl_Force_Or_None(load_value(row, c)) == 0.0)
            value.text("---", 3);
        else
            value.fixed(kn, Gelenkanschl_Load_Decimals(kn, 2));
        line.text(" ", 1);
        for (size_t k = value.size(); k < 8; ++k)
            line.text(" ", 1);
        line.text(value.c_str(), value.size());
    }
    char name[GELENKLASTEN_NAME_SIZE];
    trimmed_name(row, name);
    if (*name)
        line.text("  ", 2).text(name);
    line.text(mark);
    line.text("\n", 1);
    Print_To_File(file, "%s", line.c_str());
    return true;
}

void print_load_table(const GelenkanschlRecord *record, FILE *file, bool transverse)
{
    const GelenklastenTable *t = &record->loads;
    const GelenklastenRow *rows = active_rows(t);
    bool used[LOAD_COLUMNS] = {};
    for (int c = 0; c < LOAD_COLUMNS; ++c) {
        if (!column_side_present(&record->model, c) || (is_transverse_column(c) && !transverse))
            continue;
        for (int i = 0; i < t->count && !used[c]; ++i)
            used[c] = Check_Gelenklasten_Row(t, i) && Gelenkanschl_Force_Or_None(load_value(&rows[i], c)) != 0.0;
    }
    int side0_columns = 0;
    for (int c = COL_V1Z; c < COL_V2Z; ++c)
        side0_columns += used[c];
    // the names get their head, as on page 1
    bool named = false;
    for (int i = 0; i < t->count && !named; ++i) {
        char name[GELENKLASTEN_NAME_SIZE];
        trimmed_name(&rows[i], name);
        named = *name || !Check_Gelenklasten_Row(t, i);
    }

    static const char *const heads[LOAD_COLUMNS] = {"   V╬\\1z,Ed╬r", "    N╬\\1,Ed╬r", "   V╬\\1y,Ed╬r",
                                                    "   V╬\\2z,Ed╬r", "    N╬\\2,Ed╬r", "   V╬\\2y,Ed╬r"};
    End_OLI_Para(file);
    // The rules stand in the blanks: after Lk's four characters and after
    // the left side's columns of nine (a blank and eight), off the last digit.
    Print_To_File(file, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n4.5 %lf\n", 9.0 * side0_columns + 5.5);
    Print_To_File(file, " Lk  ");
    for (int c = 0; c < LOAD_COLUMNS; ++c) {
        if (!used[c])
            continue;
        if (!transverse && c == COL_V1Z)
            Print_To_File(file, "    V╬\\1,Ed╬r");
        else if (!transverse && c == COL_V2Z)
            Print_To_File(file, "    V╬\\2,Ed╬r");
        else
            Print_To_File(file, "%s", heads[c]);
    }
    if (named)
        Print_To_File(file, "  Bezeichnung");
    Print_To_File(file, "\n     ");
    for (int c = 0; c < LOAD_COLUMNS; ++c)
        if (used[c])
            Print_To_File(file, "    kN   ");
    Print_To_File(file, "\n");
    for (int i = 0; i < t->count; ++i) {
        if (!Check_Gelenklasten_Row(t, i)) {
            // a combination without forces keeps its row, as page 1 lists it
            Print_To_File(file, " %-4d", i + 1);
            for (int c = 0; c < LOAD_COLUMNS; ++c)
                if (used[c])
                    Print_To_File(file, "      ---");
            char name[GELENKLASTEN_NAME_SIZE];
            trimmed_name(&rows[i], name);
            Print_To_File(file, "  %s\n", *name ? name : "keine Schnittgrößen");
            continue;
        }
        const char *mark = absent_side_mark(&record->model, &rows[i]);
        if (print_load_row(file, i + 1, &rows[i], used, mark))
            continue;
        Print_To_File(file, " %-4d", i + 1);
        for (int c = 0; c < LOAD_COLUMNS; ++c) {
            if (!used[c])
                continue;
            if (Gelenkanschl_Force_Or_None(load_value(&rows[i], c)) == 0.0)
                Print_To_File(file, "      ---");
            else
                Print_To_File(file, " %8.2lf", load_value(&rows[i], c) * 0.001);
        }
        char name[GELENKLASTEN_NAME_SIZE];
        trimmed_name(&rows[i], name);
        if (*name)
            Print_To_File(file, "  %s", name);
        Print_To_File(file, "%s\n", mark);
    }
    Print_To_File(file, "#END_OF_TEXT\n");
    OLI_setYPositionCM(file, OLI_YPOS_RELATIVE, -0.5f);
}

// One force of the list form, when it counts (beyond the no-load limit),
// with the digits that show it; forces after the first of a line (*listed)
// follow a comma.
void print_listed_force(FILE *file, const char *symbol, double force_n, bool *listed)
{
    const double kn = force_n * 0.001;
    if (Gelenkanschl_Force_Or_None(force_n) != 0.0) {
        Print_OLI_Text(file, "%s%s = %.*lf kN", *listed ? ",  " : "", symbol, Gelenkanschl_Load_Decimals(kn, 2), kn);
        *listed = true;
    }
}

bool row_loads_present_side(const GelenkanschlModel *m, const GelenklastenRow *row)
{
    for (int c = 0; c < LOAD_COLUMNS; ++c)
        if (column_side_present(m, c) && Gelenkanschl_Force_Or_None(load_value(row, c)) != 0.0)
            return true;
    return false;
}

void print_load_list(const GelenkanschlRecord *record, FILE *file, int level, bool transverse)
{
    const GelenklastenTable *t = &record->loads;
    const GelenklastenRow *rows = active_rows(t);
    const GelenkanschlModel *m = &record->model;
    Set_OLI_Tab_Step(2, 5);
    for (int i = 0; i < t->count; ++i) {
        const GelenklastenRow *row = &rows[i];
        const bool loaded = row_loads_present_side(m, row);
        char name[GELENKLASTEN_NAME_SIZE];
        trimmed_name(row, name);
        Print_OLI_Text(file, "%sLk %d", P, i + 1);
        if (level == 3 || !*name)
            Print_OLI_Text(file, ":");
        else
            Print_OLI_Text(file, ": ╬t%s\n%s", Format_OLI_Grey(name), P);
        Print_OLI_Text(file, " ╬t");
        // a combination without forces keeps its line, said in words
        const char *mark = absent_side_mark(m, row);
        if (!loaded) {
            Print_OLI_Text(file, "keine Schnittgrößen%s\n", mark);
            continue;
        }
        bool listed = false;
        for (int s = 0; s < 2; ++s) {
            if (!m->side[s].present)
                continue;
            // V before N, as page 1 lists them
            const bool right = s == 0;
            if (transverse)
                print_listed_force(file, right ? "V╬\\1z,Ed╬r" : "V╬\\2z,Ed╬r", right ? row->V1z : row->V2z,
                                   &listed);
            else
                print_listed_force(file, right ? "V╬\\1,Ed╬r" : "V╬\\2,Ed╬r", right ? row->V1z : row->V2z, &listed);
            print_listed_force(file, right ? "N╬\\1,Ed╬r" : "N╬\\2,Ed╬r", right ? row->N1 : row->N2, &listed);
            if (transverse)
                print_listed_force(file, right ? "V╬\\1y,Ed╬r" : "V╬\\2y,Ed╬r", right ? row->V1y : row->V2y,
                                   &listed);
        }
        Print_OLI_Text(file, "%s\n", mark);
    }
}

// --- tables of all combinations ----------------------------------------------

// A utilisation above 1 that the declared tolerance (a fraction) lets pass.
bool is_tolerated(double u, double tolerance)
{
    return tolerance > 0.0 && u >= UTILISATION_LIMIT && u < 1.0 + tolerance;
}

// A utilisation that cannot be judged (a failure mark or not a number).
bool is_failure(double u)
{
    return !(u >= -TOL_PRESENT);
}

// The decimals of a utilisation cell: those that show the value's side of 1
// (as the final result prints it: 1.0000002 takes 7), and above 1 with a
// declared tolerance (a fraction) also its side of 1 + tolerance (1.010002
// against 1.01 takes 6, never "1.01000").
int utilisation_cell_decimals(double u, double tolerance)
{
    int d = Get_OLI_Utilisation_Decimals(u);
    if (tolerance > 0.0 && u > 1.0)
        d = std::max(d, Get_OLI_Relation_Decimals(u, 1.0 + tolerance, 3, 9));
    return d;
}

// Whether U is the governing (highest) value m as the cells print them, each
// with the digits that show its side of the limit: 0.9996 beside 1.0005 is
// not.
bool is_governing(double u, double m, double tolerance = 0.0)
{
    return Get_OLI_Printed_Relation(u, utilisation_cell_decimals(u, tolerance), m,
                                    utilisation_cell_decimals(m, tolerance)) == '=';
}

// The width of a utilisation cell's number ("%*.*lf") and of its marks.
struct UtilisationCellWidth {
    int number = 7;
    int marks = 1;
};

// The widths a column needs for the values us (failure marks and values
// not shown included) against its governing value m: the number as wide
// as its widest, the marks two wide where a governing value passes within
// the tolerance ("*T").
UtilisationCellWidth utilisation_cell_width(const std::vector<double> &us, double m, double tolerance)
{
    UtilisationCellWidth w;
    for (double u : us) {
        if (is_failure(u) || u <= TOL_PRESENT)
            continue;
        char text[64];
        const int n = std::snprintf(text, sizeof text, "%.*lf", utilisation_cell_decimals(u, tolerance), u);
        w.number = std::max(w.number, n);
        if (is_governing(u, m, tolerance) && is_tolerated(u, tolerance))
            w.marks = 2;
    }
    return w;
}

// The cell of a U column against its governing value m: red above 1
// with "!" (or "*" when governing), blue with "*" when governing. A failure
// mark is the red "Fehler!" so that a check that could not be made never
// looks like one that does not apply. Above 1 but below 1 + tolerance (the
// declared tolerance as a fraction, 0 without one) the value passes: blue
// with "T", and "*T" when it governs, so that the row the legend's "*" names
// carries it. The digits show the value's side of each limit; the widths
// are the column's (utilisation_cell_width).
std::string utilisation_cell_text(double u, double m, double tolerance = 0.0,
                                  UtilisationCellWidth width = UtilisationCellWidth{})
{
    const int pad = width.number + width.marks - 8; // beyond the cell of 7 and one mark
    char text[160];
    if (is_failure(u)) {
        std::snprintf(text, sizeof text, "%*s%s Fehler╬H!╬r%s", pad, "", Get_OLI_Red(), Get_OLI_Color_Reset());
        return text;
    }
    if (u <= TOL_PRESENT) {
        std::snprintf(text, sizeof text, "%*s  ---   ", pad, "");
        return text;
    }
    const bool governing = is_governing(u, m, tolerance);
    const int d = utilisation_cell_decimals(u, tolerance);
    const int n = width.number;
    // the marks, padded to their width
    auto marks = [&](const char *mark) {
        char padded[32];
        std::snprintf(padded, sizeof padded, "╬H%s╬r%*s", mark, width.marks - (int)std::strlen(mark), "");
        return std::string(padded);
    };
    std::string cell;
    if (is_tolerated(u, tolerance)) {
        std::snprintf(text, sizeof text, "%s%*.*lf", Get_OLI_Blue(), n, d, u);
        cell = text + marks(governing ? "*T" : "T");
    } else if (u >= UTILISATION_LIMIT) { // below it a utilisation counts as 1
        std::snprintf(text, sizeof text, "%s%*.*lf", Get_OLI_Red(), n, d, u);
        cell = text + marks(governing ? "*" : "!");
    } else if (governing) {
        std::snprintf(text, sizeof text, "%s%*.*lf", Get_OLI_Blue(), n, d, u);
        cell = text + marks("*");
    } else {
        std::snprintf(text, sizeof text, "%*.*lf%*s", n, d, u, width.marks, "");
        cell = text;
    }
    return cell + Get_OLI_Color_Reset();
}

void print_utilisation_cell(FILE *file, double u, double m, double tolerance = 0.0)
{
    Print_To_File(file, "%s", utilisation_cell_text(u, m, tolerance).c_str());
}

// The larger of two utilisations; a failure mark wins.
double governing_of(double a, double b)
{
    if (is_failure(a))
        return a;
    if (is_failure(b))
        return b;
    return a > b ? a : b;
}

// The running maximum of a column over the values that could be judged.
void raise_to(double &m, double u)
{
    if (!is_failure(u) && u > m)
        m = u;
}

int combination_count(const GelenkanschlRecord *w)
{
    if (!w->results || w->loads.count < 1)
        return 0;
    return w->loads.count;
}

// The head of a table block; last_bound is the index of the last column
// rule the layout line gives (the renderer reads that many and one more).
void print_table_head(FILE *file, bool long_table, int last_bound = 7)
{
    OLI_setFlags(file, OLI_FLAGS_KEEP_TABLE);
    Print_To_File(file, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", last_bound);
    if (long_table)
        Print_To_File(file, " 0 0 0 0 0 0 0 %d", 2);
}

void print_table_end(FILE *file)
{
    Print_To_File(file, "#END_OF_TEXT\n");
    OLI_setYPositionCM(file, OLI_YPOS_RELATIVE, -0.5f);
    OLI_setFlags(file, OLI_FLAGS_TEXT);
    Set_OLI_Para_Style(3);
}

// The marks of the utilisation cells; the "!" of a cell that fails (above 1
// or not computed) only when a cell of the table shows it.
// The marks' legend; with tolerated_percent > 0 some cell passes within
// that declared tolerance (in %).
void print_legend_end(FILE *file, bool failing_marks = false, double tolerated_percent = 0.0)
{
    Print_OLI_Text(file, "\n%s╬H*╬r) maximale Ausnutzung\n", P);
    if (failing_marks)
        Print_OLI_Text(file, "%s╬H!╬r) Ausnutzung größer als 1 oder nicht ermittelbar\n", P);
    if (tolerated_percent > 0.0) {
        const int pd = Get_OLI_Value_Decimals(tolerated_percent, 0, 3);
        Print_OLI_Text(file, "%s╬HT╬r) Ausnutzung größer als 1, kleiner als %.*lf: innerhalb der Toleranz (%.*lf%%)\n",
                       P, pd + 2, 1.0 + tolerated_percent * 0.01, pd, tolerated_percent);
    }
    Set_OLI_Para_Style(4);
    Add_OLI_Space_Before(0.3);
}

bool is_unloaded(const GelenkanschlRecord *w, int i)
{
    return (w->results[i].result_flags & GELENKANSCHL_RESULT_UNLOADED) != 0;
}

// The combinations without forces, under their numbers ("Lk 2, 5: keine
// Schnittgrößen"): a table leaves their rows out.
void print_unloaded_note(FILE *file, const GelenkanschlRecord *w, int n)
{
    std::string list;
    for (int i = 0; i < n; ++i)
        if (is_unloaded(w, i))
            list += (list.empty() ? "Lk " : ", ") + std::to_string(i + 1);
    if (list.empty())
        return;
    Print_OLI_Text(file, "%s%s: keine Schnittgrößen\n", P, list.c_str());
    Add_OLI_Space_Before(0.3);
}

// Some loaded combination of the table carries the force of the column
// (N1 or V1y of the active rows) beyond the no-load limit.
bool any_force(const GelenkanschlRecord *w, int n, int column)
{
    const GelenklastenRow *rows = active_rows(&w->loads);
    for (int i = 0; rows && i < n; ++i)
        if (!is_unloaded(w, i) && Gelenkanschl_Force_Or_None(load_value(&rows[i], column)) != 0.0)
            return true;
    return false;
}

// A force cell of the result table in kN, with the digits the force has
// (Gelenkanschl_Load_Decimals), or "---" for none.
std::string force_cell(double kn)
{
    if (Gelenkanschl_Force_Or_None(kn * 1000.0) == 0.0)
        return "---";
    char text[64];
    std::snprintf(text, sizeof text, "%.*lf", Gelenkanschl_Load_Decimals(kn, 1), kn);
    return text;
}

// A capacity in kN as a force cell shows it, rounded down at its decimals:
// the printed capacity, run as a load, is carried.
std::string capacity_cell(double kn)
{
    if (Gelenkanschl_Force_Or_None(kn * 1000.0) == 0.0)
        return "---";
    const int d = Gelenkanschl_Force_Decimals(kn, 1);
    char text[64];
    std::snprintf(text, sizeof text, "%.*lf", d, Round_Down_To_Decimals(kn, d));
    return text;
}

// The check of side 0 that gives a combination's U_j (u_side), by its short
// name: "V" (V_Ed/V_Rd), "N" (N_Ed/N_Rd), "N+V" (a check of normal and shear
// force together: the web, the bolts in shear with tension, or the cleats'
// bolts, net sections and blocks under N and V) or "a" (the
// welds); "" when none of them is the value (no check made).
const char *governing_check(const GelenkanschlResult *r)
{
    const double u = r->u_side[0];
    if (!(u > TOL_PRESENT))
        return "";
    const struct {
        double value;
        const char *name;
    } checks[] = {{r->u_shear[0], "V"}, {r->u_normal[0], "N"}, {r->u_shear_tension[0], "N+V"},
                  {r->u_nt_bolts[0], "N+V"},      {r->u_nt_sections[0], "N+V"},
                  {r->u_weld[0], "a"}};
    for (const auto &c : checks)
        if (std::fabs(c.value - u) < 0.0005)
            return c.name;
    return "";
}

// A required thickness of the result table in mm, "--" for none, rounded up
// at two decimals as the lines that state it print it, with the decimals of
// its column: the most that a value of the column needs there (3.92 stays
// 3.92, and 4.2 beside it reads 4.20).
std::string requirement_cell(double mm, int decimals)
{
    if (!(mm > TOL_PRESENT))
        return "--";
    char text[64];
    std::snprintf(text, sizeof text, "%.*lf", decimals, Get_OLI_Requirement(mm, 1, 2));
    return text;
}

// The decimals a requirement is printed with, rounded up (one or two).
int requirement_decimals(double mm)
{
    int d = 1;
    (void)Get_OLI_Requirement(mm, 1, 2, &d);
    return d;
}

bool any_above(const GelenkanschlRecord *w, int n, PairField field, int side)
{
    for (int i = 0; i < n; ++i)
        if ((w->results[i].*field)[side] > TOL_PRESENT)
            return true;
    return false;
}

} // namespace

void Print_Side_Geometry(const GelenkanschlSide *side, int kind, int common_fastener, int common_material,
                         int required_thickness_mode, int connection_plate, FILE *file, int level, int extra_info)
{
    if (!file || !side || !side->present)
        return;
    const bool tee = Is_Side_Hollow_Section(side);
    const int plate_bits = common_material ? 112 : 115;

    switch (kind) {
    case GELENKANSCHL_CLEATS_WELDED:
    case GELENKANSCHL_CLEATS_BOLTED:
        Print_OLI_Text(file, "%s%s", P, tee ? "T-Profil: " : "2 x Winkel: ");
        Print_Profile(&side->cleat_profile, file, level, extra_info, common_material ? 0 : 1);
        Print_OLI_Text(file, tee ? "%sLänge des T-Profils b╬\\a╬r = %.1lf mm\n" : "%sLänge der Winkel b╬\\a╬r = %.1lf mm\n",
                       P, side->b_a);
        break;
    case GELENKANSCHL_END_PLATE:
        Print_OLI_Text(file, "%sStirnblech: ", P);
        Print_Plate(&side->end_plate, file, plate_bits, extra_info, "p");
        break;
    case GELENKANSCHL_FIN_PLATE:
        Print_OLI_Text(file, "%s%s", P, connection_plate ? "Anschlussblech: " : "Fahnenblech: ");
        Print_Plate(&side->fin_plate, file, plate_bits, extra_info, connection_plate ? "p" : "F");
        break;
    default:
        break;
    }

    // A notched beam sits without a plate: its distances are no plate's, and
    // the plate's distances ü_o, ü_u from the beam's edges have no part to
    // measure (the sketches leave them out as well).
    Print_OLI_Text(file, kind == GELENKANSCHL_SEATED ? "%sAbstände: " : "%sBlechabstände: ", P);
    if (kind == GELENKANSCHL_SEATED) {
        if (!required_thickness_mode)
            Print_OLI_Text(file, "h╬\\o╬r = %.1lf mm (h╬\\u╬r = %.1lf mm), ", side->h_o, side->h_u);
        Print_OLI_Text(file, "s = %.1lf mm\n", side->s);
    } else if (required_thickness_mode)
        Print_OLI_Text(file, "ü╬\\o╬r = %.1lf mm (", side->ue_o);
    else
        Print_OLI_Text(file, "h╬\\o╬r = %.1lf mm, ü╬\\o╬r = %.1lf mm (h╬\\u╬r = %.1lf mm, ", side->h_o, side->ue_o,
                       side->h_u);
    if (kind != GELENKANSCHL_SEATED) {
        Print_OLI_Text(file, "ü╬\\u╬r = %.1lf mm)", side->ue_u);
        if (kind != GELENKANSCHL_END_PLATE)
            Print_OLI_Text(file, ", s = %.1lf mm", side->s);
        Print_OLI_Text(file, "\n");
    }

    print_notch(side, file);

    if (kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_CLEATS_BOLTED || kind == GELENKANSCHL_END_PLATE)
        print_ht_bolts(side, kind, common_fastener, file, extra_info);
    if ((kind == GELENKANSCHL_CLEATS_BOLTED || kind == GELENKANSCHL_FIN_PLATE) && !tee)
        print_nt_bolts(side, kind, common_fastener, file, extra_info);

    if (connection_plate)
        return;
    if ((kind == GELENKANSCHL_CLEATS_BOLTED || kind == GELENKANSCHL_SEATED) && !tee)
        return;
    print_welds(side, kind, tee, required_thickness_mode != 0, file);
}

void Print_Gelenklasten(const GelenkanschlRecord *record, FILE *file, int level)
{
    if (!file || !record)
        return;
    const GelenklastenTable *t = &record->loads;
    if (t->count < 1 || !active_rows(t))
        return;
    bool loaded = false;
    for (int i = 0; i < t->count && !loaded; ++i)
        loaded = Check_Gelenklasten_Row(t, i) != 0;
    if (!loaded)
        return;
    const GelenkanschlModel *m = &record->model;
    const bool transverse = Check_Transverse_Loads(record) != 0;

    if (record->print_options.explanatory_sketches && (m->side[0].present || m->side[1].present)) {
        char name[32];
        std::snprintf(name, sizeof name, "gelenkanschl_%s%s%s",
                      m->kind == GELENKANSCHL_FIN_PLATE && !m->eccs_design ? "f" : "s",
                      m->side[0].present && m->side[1].present ? "" : m->side[0].present ? "1" : "2",
                      transverse ? "x" : "");
        End_OLI_Para(file);
        OLI_storeYPosition(file, 1);
        OLI_setMarginsCM(file, OLI_MARGINS_OFFSET, 14.0f, 0.0f);
        Print_OLI_Sketch(file, name, 3.0, 2.5);
        OLI_restoreYPosition(file, 1);
        OLI_setMarginsCM(file, OLI_MARGINS_OFFSET, 0.0f, 0.0f);
    }

    // A V_y that the design does not take is shown all the same: every force
    // the engineer gave is in the list (the final result says what is ignored).
    bool with_vy = transverse;
    const GelenklastenRow *rows = active_rows(t);
    for (int i = 0; i < t->count && !with_vy; ++i)
        with_vy =
            Check_Gelenklasten_Row(t, i) && ((m->side[0].present && Gelenkanschl_Force_Or_None(rows[i].V1y) != 0.0) ||
                                             (m->side[1].present && Gelenkanschl_Force_Or_None(rows[i].V2y) != 0.0));
    Print_OLI_Text(file, "%s╬HSchnittgrößen im Gelenk╬r (in der Achse des Nebenträgers)\n", P);
    if (t->count > 4)
        print_load_table(record, file, with_vy);
    else
        print_load_list(record, file, level, with_vy);
    // The checks name the shear force of a one-sided connection by its side
    // (V_1,Ed or V_2,Ed); the input calls the same force V_Ed, and V_j,Ed in
    // the tables of more than four combinations.
    if (m->side[0].present != m->side[1].present) {
        const int s = m->side[0].present ? 1 : 2;
        Print_OLI_Text(file, "%sV╬\\%d,Ed╬r = %s: Querkraft im Gelenk, Anschluss %s (Seite %d)\n", P, s,
                       t->count > 4 ? "V╬\\j,Ed╬r" : "V╬\\Ed╬r", s == 1 ? "rechts" : "links", s);
    }
}

namespace {

bool any_refused(const GelenkanschlRecord *w)
{
    const int n = combination_count(w);
    for (int i = 0; i < n; ++i)
        if (w->results[i].result_flags & GELENKANSCHL_RESULT_REFUSED)
            return true;
    return false;
}

// The declared tolerance as a fraction, as the verdict takes it: none where
// an input error or a refused combination fails the verdict anyway.
double verdict_tolerance(const GelenkanschlRecord *w)
{
    return w->input_error || any_refused(w) ? 0.0 : w->print_options.tolerance * 0.01;
}

// The tolerance (a fraction) that the marks of a table's U cells take: the
// declared one also beside a refused combination, whose refusal fails the
// verdict but leaves the marks of the combinations checked; none where the
// data check failed.
double marks_tolerance(const GelenkanschlRecord *w)
{
    return w->input_error && !any_refused(w) ? 0.0 : w->print_options.tolerance * 0.01;
}

// The largest U of the combinations checked beside a refused one (whose
// refusal stops the summary at 0) and its combination (from 1): the larger
// of the section's and the connection's U of each side, as the summary takes
// them. lc 0 where none was checked, or where one could not be judged (its
// error is said where it stands).
struct CheckedMax {
    double u = 0.0;
    int lc = 0;
};

CheckedMax checked_max(const GelenkanschlRecord *w)
{
    CheckedMax m;
    const int n = combination_count(w);
    for (int i = 0; i < n; ++i) {
        const GelenkanschlResult &r = w->results[i];
        if (r.result_flags & (GELENKANSCHL_RESULT_UNLOADED | GELENKANSCHL_RESULT_REFUSED))
            continue;
        for (int s = 0; s < 2; ++s)
            for (double u : {r.u_section[s], r.u_side[s], r.u_ht_extra}) {
                if (is_failure(u))
                    return CheckedMax{};
                if (u > m.u || (m.lc == 0 && (r.result_flags & GELENKANSCHL_RESULT_CHECKED))) {
                    m.u = std::max(m.u, u);
                    m.lc = i + 1;
                }
            }
    }
    return m;
}

// The declared tolerance in %, as the verdict takes it (see above).
double verdict_percent(const GelenkanschlRecord *w)
{
    return verdict_tolerance(w) > 0.0 ? w->print_options.tolerance : 0.0;
}

} // namespace

std::vector<std::string> Gelenkanschl_Refusal_Lines(const GelenkanschlRecord *w)
{
    std::vector<std::string> lines;
    if (!w || !(w->input_error || any_refused(w)))
        return lines;
    const int n = combination_count(w);
    for (int i = 0; i < n; ++i) {
        const int flags = w->results[i].result_flags;
        char note[200];
        if (flags & (GELENKANSCHL_RESULT_COMPRESSION_SIDE0 | GELENKANSCHL_RESULT_COMPRESSION_SIDE1)) {
            std::snprintf(note, sizeof note,
                          "Lk %d: Druckkraft (ECCS: es werden nur Zugkräfte berücksichtigt), der Lastfall wird "
                          "nicht nachgewiesen",
                          i + 1);
            lines.push_back(note);
        }
        if (flags & GELENKANSCHL_RESULT_MOMENT_UNCARRIED) {
            // a combination that could not be calculated, with the reason
            // its check printed
            std::snprintf(note, sizeof note,
                          "Lk %d: Das Exzentrizitätsmoment am Hauptträger ist weder von den Schrauben noch durch "
                          "Kontaktpressung aufnehmbar: die Anschlusstragfähigkeit ist nicht berechenbar",
                          i + 1);
            lines.push_back(note);
        }
        if (!(flags & GELENKANSCHL_RESULT_WELD_OVER_PLATE))
            continue;
        std::snprintf(note, sizeof note,
                      "Lk %d: Die Tragfähigkeit der Schweißnaht überschreitet die Blechtragfähigkeit", i + 1);
        lines.push_back(note);
    }
    return lines;
}

double Gelenkanschl_Verdict_Tolerance(const GelenkanschlRecord *w)
{
    return w ? verdict_percent(w) : 0.0;
}

int Gelenkanschl_Verdict_Failed(const GelenkanschlRecord *w)
{
    if (!w)
        return 0;
    const double u = w->max_util;
    if (u >= -TOL_PRESENT && u <= 1.0 && !w->input_error && !any_refused(w))
        return 0;
    // (no tolerance where the verdict fails anyway)
    return u > 1.0 && Is_OLI_Utilisation_Passed(u, verdict_percent(w)) ? 0 : 1;
}

// The forces an incomplete verdict ignores, in brackets after it:
// "  (V_y und M_z ignoriert)", "  (Schnittgrößen der Seite 2 ignoriert)" or
// both; empty when it ignores none.
static std::string ignored_forces_note(const GelenkanschlRecord *w, int open)
{
    std::string note;
    if (open & GELENKANSCHL_RESULT_VY_IGNORED)
        note = "V╬\\y╬r und M╬\\z╬r ignoriert";
    if (open & GELENKANSCHL_RESULT_ABSENT_SIDE_IGNORED)
        note += std::string(note.empty() ? "" : ", ") + "Schnittgrößen der Seite " +
                (w->model.side[0].present ? "2" : "1") + " ignoriert";
    return note.empty() ? note : "  (" + note + ")";
}

// The combinations refused under compression after a failed verdict, which
// they fail without a check: "  (Lk 2, 5 nicht nachgewiesen)" (as far as a
// line holds them); empty without one.
static std::string unchecked_note(const GelenkanschlRecord *w)
{
    std::string list;
    int listed = 0;
    const int n = combination_count(w);
    for (int i = 0; i < n; ++i) {
        if (!(w->results[i].result_flags &
              (GELENKANSCHL_RESULT_COMPRESSION_SIDE0 | GELENKANSCHL_RESULT_COMPRESSION_SIDE1)))
            continue;
        if (listed++ == 12) {
            list += ", ...";
            break;
        }
        list += (list.empty() ? "Lk " : ", ") + std::to_string(i + 1);
    }
    return list.empty() ? list : "  (" + list + " nicht nachgewiesen)";
}

void Print_Max_Utilisation(FILE *file, int level, int name_combinations)
{
    const GelenkanschlRecord *w = Get_Gelenkanschl_Work();
    if (!file || !w)
        return;
    const double u = w->max_util;
    const char *emphasis = level > 0 ? "╬H" : "";

    // A refused combination (plastic redistribution, compression, weld over
    // plate) stops the summary with max_util 0: it never reads as passed.
    const bool refused = any_refused(w);

    // A verified combination whose forces stay below the checks' zero limits
    // governs with U = 0: it is printed and passes.
    const bool verified_zero = u >= 0.0 && w->governing_lc > 0 && !w->input_error && !refused;
    // Beside a refused combination the largest U of those checked stands
    // with its combination, judged as their lines judge it (with the
    // declared tolerance): the refusal fails the verdict, not their checks.
    double shown_u = u, percent = verdict_percent(w);
    int shown_lc = w->governing_lc;
    bool shown = u > TOL_PRESENT || verified_zero;
    if (refused) {
        const CheckedMax checked = checked_max(w);
        shown = checked.lc > 0;
        shown_u = checked.u;
        shown_lc = checked.lc;
        percent = marks_tolerance(w) > 0.0 ? w->print_options.tolerance : 0.0;
    }
    if (shown) {
        static const double stops[2] = {23, 34};
        Set_OLI_Tab_Stops(2, nullptr, stops, 2);
        Print_OLI_Text(file, "%s%sMaximale Ausnutzung", P, emphasis);
        if (w->loads.count > 1 && shown_lc > 0)
            Print_OLI_Text(file, " [Lk %d]", shown_lc);
        // With the digits that show on which side of 1 the value lies, and the
        // sign true of the printed numbers (a capacity's 0.9998 never reads
        // "1.000 < 1"). Above 1 with a declared tolerance the line states the
        // relation the verdict uses, against 1 + tolerance, with the digits
        // that show its side (1.0098 ¾ 1.01 ok with 1 %, 1.0101 > 1.01 fails),
        // as every line that judges a U does.
        Print_OLI_Text(file, ":╬r ╬tTragfähigkeit  ╬tmax U = %s\n",
                       Get_OLI_Utilisation_Verdict(shown_u, false, percent).c_str());
        const double ct = w->max_ct_util;
        if (ct > TOL_PRESENT)
            Print_OLI_Text(file, "%s╬tc/t-Verhältnis ╬tmax U = %s  %s\n", P, Get_OLI_Relation_To_One(ct).c_str(),
                           ct <= 1.0 ? Get_OLI_Ok() : Get_OLI_Not_Ok());
    }
    if (!(u >= -0.1)) // also a value that is not a number
        Print_OLI_Calc_Error(file, "der maximalen Ausnutzung");

    // Open checks are named whatever the utilisation; while one is open the
    // verdict is never a plain "Nachweis erbracht".
    const int open = w->open_checks & GELENKANSCHL_RESULT_OPEN_CHECKS;
    if (open) {
        Add_OLI_Space_Before(0.3);
        Print_Gelenkanschl_Open_Checks(w, file, name_combinations);
    }
    Print_Gelenkanschl_Demands(w, file, true);
    auto print_passed = [&](const char *tolerance_note) {
        // An open check, or an ignored V_y (and its M_z), leaves the proof
        // incomplete, and the verdict names ignored forces.
        // A pass of a connection whose fasteners nothing checks names its scope.
        const std::string scope =
            Gelenkanschl_Fasteners_Unchecked(w) ? "  (" GELENKANSCHL_UNCHECKED_SCOPE ")" : std::string();
        if (open)
            Print_OLI_Text(file, "%s╬B%sNachweis nicht vollständig erbracht%s╬r%s%s%s\n", P, Get_OLI_Violet(),
                           Get_OLI_Color_Reset(), ignored_forces_note(w, open).c_str(), tolerance_note,
                           scope.c_str());
        else if (*tolerance_note || !scope.empty())
            Print_OLI_Text(file, "%s╬B%s╬r%s%s\n", P, Get_OLI_Proof_Done(), tolerance_note, scope.c_str());
        else
            Print_OLI_Text(file, "%s╬B%s\n", P, Get_OLI_Proof_Done());
    };

    // The overall verdict at every print level, the lowest included.
    if (u >= -TOL_PRESENT && u <= 1.0 && !w->input_error && !refused) {
        Add_OLI_Space_Before(0.3);
        print_passed("");
        Print_OLI_EC3_Condition_Note(file);
        return;
    }
    for (const std::string &note : Gelenkanschl_Refusal_Lines(w))
        Print_OLI_Red_Note(file, note.c_str());
    Add_OLI_Space_Before(0.3);
    if (u > 1.0 && Is_OLI_Utilisation_Passed(u, verdict_percent(w)))
        print_passed(Get_OLI_Tolerance_Note(w->print_options.tolerance).c_str());
    else if (const std::string note = unchecked_note(w); !note.empty())
        Print_OLI_Text(file, "%s╬B%s╬r%s\n", P, Get_OLI_Capacity_Failed(), note.c_str());
    else
        Print_OLI_Text(file, "%s╬B%s\n", P, Get_OLI_Capacity_Failed());
    Print_OLI_EC3_Condition_Note(file);
}

namespace {

// What the result table shows, as its rows need it: the columns present,
// the decimals of t_u, the capacity and the governing U_j.
struct ResultTable {
    const GelenkanschlRecord *w;
    int n;
    bool by_section; // a notched beam: U_j is the section's (V_j,Rd = V_j,Ed/U_j where no capacity was searched)
    bool v_cols, t_col, a_col, n_col, vy_col, check_col;
    bool divisor_col; // a row's V_j,Ed/V_j,Rd does not give its U_j: the divisor U_j was worked out with
    int t_decimals;
    double a_w;
    const GelenklastenRow *rows;
    double governing;      // the highest U_j that could be judged
    double tolerance;      // of the marks, as a fraction
    bool failing_marks;    // a cell shows "!"
    bool tolerated;        // a cell passes within the tolerance
    UtilisationCellWidth u_width;
};

// t_u of row i: the web that the capacity beside it needs where its caller
// searched it, else the row's own.
double result_t_req(const ResultTable &t, int i)
{
    const GelenkanschlModel &m = t.w->model;
    return m.capacity_searched && m.capacity_t_req > 0.0 ? m.capacity_t_req : t.w->results[i].t_req[0];
}

double result_u(const ResultTable &t, int i)
{
    return t.by_section ? t.w->results[i].u_section[0] : t.w->results[i].u_side[0];
}

// V_j,Ed of row i in kN.
double result_v_ed(const ResultTable &t, int i)
{
    return t.rows ? std::fabs(t.rows[i].V1z) * 0.001 : 0.0;
}

// V_j,Rd of row i in kN: the connection's capacity without a normal force
// where its caller searched it (0 when none was found), one value for every
// row and every kind, a notched beam's too; else for a notched beam
// V_j,Ed/U_j (its stresses grow with N and V alike, so the row takes V_j,Rd
// with its N raised in the same ratio), else the side's resistance at the
// row.
double result_v_rd(const ResultTable &t, int i)
{
    const GelenkanschlModel &m = t.w->model;
    if (m.capacity_searched)
        return m.capacity_v0 * 0.001;
    if (t.by_section) {
        const double u = result_u(t, i);
        return u > TOL_PRESENT ? result_v_ed(t, i) / u : 0.0;
    }
    return t.w->results[i].min_v_rd[0] * 0.001;
}

// The shear force in kN that row i's U_j divides its V_j,Ed by (U_j =
// V_j,Ed/min V_Rd): where V_Ed/V_Rd governs the row (its resistance at this
// load), or for a notched beam without N (its stresses grow with V alone).
// 0 where U_j divides no shear force (N, N and V together, the weld, no U).
double result_divisor(const ResultTable &t, int i)
{
    const double u = result_u(t, i), v_ed = result_v_ed(t, i);
    if (is_failure(u) || u <= TOL_PRESENT || Gelenkanschl_Force_Or_None(v_ed * 1000.0) == 0.0)
        return 0.0;
    if (t.by_section ? !t.rows || Gelenkanschl_Force_Or_None(t.rows[i].N1) != 0.0
                     : std::strcmp(governing_check(&t.w->results[i]), "V") != 0)
        return 0.0;
    return v_ed / u;
}

// The decimals of row i's U_j cell.
int result_u_decimals(const ResultTable &t, int i)
{
    return utilisation_cell_decimals(result_u(t, i), t.tolerance);
}

// The divisor cell of row i, rounded down as a resistance is, with the
// digits with which V_j,Ed as printed gives U_j as printed
// (76.55/75.054 = 1.0199); "---" where U_j divides no shear force.
std::string divisor_cell(const ResultTable &t, int i)
{
    const double b = result_divisor(t, i);
    if (b <= 0.0)
        return "---";
    const double v_ed = result_v_ed(t, i);
    const OliRatioDigits d = Get_OLI_Load_Ratio_Digits(v_ed, Gelenkanschl_Load_Decimals(v_ed, 1), b, result_u(t, i),
                                                       result_u_decimals(t, i), 1, 6, true);
    char text[64];
    std::snprintf(text, sizeof text, "%.*lf", d.b_decimals, d.b_printed);
    return text;
}

// The V_j,Rd cell of row i: the capacity rounded down at one decimal where
// its caller searched it; else the row's own resistance, which U_j divides
// where it divides a shear force, with the digits that give U_j (100.0/100.04
// = 0.9996, where 100.0 would give 1.0000).
std::string v_rd_cell(const ResultTable &t, int i)
{
    if (!t.w->model.capacity_searched && result_divisor(t, i) > 0.0)
        return divisor_cell(t, i);
    return capacity_cell(result_v_rd(t, i));
}

// Whether row i's printed V_j,Ed and V_j,Rd give its printed U_j (where U_j
// divides a shear force): their quotient at U_j's decimals is U_j's number.
bool cells_give_u(const ResultTable &t, int i)
{
    if (result_divisor(t, i) <= 0.0)
        return true;
    const double a = std::atof(force_cell(result_v_ed(t, i)).c_str());
    const double b = std::atof(v_rd_cell(t, i).c_str());
    if (!(b > 0.0))
        return false;
    const int d = result_u_decimals(t, i);
    char quotient[64], u[64];
    std::snprintf(quotient, sizeof quotient, "%.*lf", d, a / b);
    std::snprintf(u, sizeof u, "%.*lf", d, result_u(t, i));
    return std::strcmp(quotient, u) == 0;
}

ResultTable result_table_of(const GelenkanschlRecord *w)
{
    ResultTable t{};
    t.w = w;
    t.n = combination_count(w);
    const int n = t.n;
    t.by_section = any_above(w, n, &GelenkanschlResult::u_section, 0);
    t.v_cols = t.by_section || any_above(w, n, &GelenkanschlResult::u_side, 0);
    t.t_col = any_above(w, n, &GelenkanschlResult::t_req, 0);
    t.t_decimals = 1;
    for (int i = 0; t.t_col && i < n; ++i)
        if (!is_unloaded(w, i) && w->results[i].t_req[0] > TOL_PRESENT)
            t.t_decimals = std::max(t.t_decimals, requirement_decimals(result_t_req(t, i)));
    t.a_w = w->model.side[0].a_w;
    t.a_col = t.a_w != 0.0;
    // Every force the engineer gave stands in the table: N, and V_y where a
    // combination has one (the final result says that it is not verified).
    t.n_col = any_force(w, n, COL_N1);
    t.vy_col = any_force(w, n, COL_V1Y);
    t.rows = active_rows(&w->loads);
    // U_j is V_j,Ed/V_j,Rd unless another check governs a combination: then
    // a column names the governing check of each, so that U_j can be traced.
    for (int i = 0; !t.by_section && t.v_cols && i < n; ++i) {
        const char *check = governing_check(&w->results[i]);
        if (!is_unloaded(w, i) && *check && std::strcmp(check, "V") != 0)
            t.check_col = true;
    }
    // U_j of every row and its governing value; whether a cell shows the
    // failing mark "!". A row above 1 passes within the declared tolerance
    // as the verdict does, where the verdict can pass at all.
    for (int i = 0; i < n; ++i)
        raise_to(t.governing, result_u(t, i));
    t.tolerance = marks_tolerance(w);
    std::vector<double> shown;
    for (int i = 0; t.v_cols && i < n; ++i) {
        if (is_unloaded(w, i))
            continue;
        const double u = result_u(t, i);
        shown.push_back(u);
        if (is_tolerated(u, t.tolerance))
            t.tolerated = true;
        else
            t.failing_marks = t.failing_marks || is_failure(u) ||
                              (u >= UTILISATION_LIMIT && !is_governing(u, t.governing, t.tolerance));
    }
    t.u_width = utilisation_cell_width(shown, t.governing, t.tolerance);
    // Where a row's V_j,Ed/V_j,Rd as printed does not give its U_j (V_j,Rd
    // is the capacity, U_j divides the row's own resistance), the divisor
    // stands beside it: no row's mark contradicts its cells.
    for (int i = 0; t.v_cols && i < n; ++i)
        if (!is_unloaded(w, i) && !cells_give_u(t, i))
            t.divisor_col = true;
    return t;
}

// A column of the result table: its head, its unit and the texts of its
// cells (print-list mark-up) in the order of the printed rows.
struct ResultColumn {
    const char *label;
    const char *unit;
    std::vector<std::string> cells;
    bool left = false; // set left (the numbers of the combinations), else right
};

// The characters a text shows: its mark-up left out. A table counts a raised
// or lowered character as a whole one.
int shown_width(const std::string &s)
{
    const unsigned char markup = 0xCE;
    int n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((unsigned char)s[i] != markup) {
            ++n;
        } else if (i + 1 < s.size() && s[i + 1] == '{') {
            const size_t end = s.find('}', i);
            i = end == std::string::npos ? s.size() : end;
        } else {
            ++i;
        }
    }
    return n;
}

std::vector<ResultColumn> result_columns(const ResultTable &t)
{
    std::vector<ResultColumn> cols;
    cols.push_back({"Lk", "--", {}, true});
    if (t.v_cols)
        cols.push_back({"V╬\\j,Ed╬r", "kN", {}});
    if (t.n_col)
        cols.push_back({"N╬\\Ed╬r", "kN", {}});
    if (t.vy_col)
        cols.push_back({"V╬\\y,Ed╬r", "kN", {}});
    if (t.v_cols)
        cols.push_back({"V╬\\j,Rd╬r", "kN", {}});
    if (t.divisor_col)
        cols.push_back({"min V╬\\Rd╬r", "kN", {}});
    if (t.t_col)
        cols.push_back({"t╬\\u╬r", "mm", {}});
    if (t.a_col)
        cols.push_back({"a", "mm", {}});
    if (t.v_cols)
        cols.push_back({"U╬\\j╬r", "---", {}});
    if (t.check_col)
        cols.push_back({"maßg.", "", {}});
    for (int i = 0; i < t.n; ++i) {
        if (is_unloaded(t.w, i))
            continue;
        size_t c = 0;
        cols[c++].cells.push_back(std::to_string(i + 1));
        if (t.v_cols)
            cols[c++].cells.push_back(force_cell(result_v_ed(t, i)));
        if (t.n_col)
            cols[c++].cells.push_back(force_cell(t.rows[i].N1 * 0.001));
        if (t.vy_col)
            cols[c++].cells.push_back(force_cell(t.rows[i].V1y * 0.001));
        if (t.v_cols)
            cols[c++].cells.push_back(v_rd_cell(t, i));
        if (t.divisor_col)
            cols[c++].cells.push_back(divisor_cell(t, i));
        if (t.t_col)
            cols[c++].cells.push_back(requirement_cell(result_t_req(t, i), t.t_decimals));
        if (t.a_col)
            cols[c++].cells.push_back(requirement_cell(t.a_w, requirement_decimals(t.a_w)));
        if (t.v_cols)
            cols[c++].cells.push_back(utilisation_cell_text(result_u(t, i), t.governing, t.tolerance, t.u_width));
        if (t.check_col)
            cols[c++].cells.push_back(governing_check(&t.w->results[i]));
    }
    return cols;
}

// The table: each column as wide as its widest text (head, unit or cell),
// with a blank on either side of it and the column's rule in the middle of
// the character after that blank, a double rule after Lk. The renderer
// counts the bounds from the character after a line's first blank (which it
// leaves out) and draws a bound b's rule in the middle of character b - 1.
void print_result_block(FILE *file, const ResultTable &t, const std::vector<ResultColumn> &cols)
{
    print_table_head(file, t.n > 20, std::max(7, (int)cols.size()));
    std::string bounds;
    std::vector<std::string> lines(2 + cols[0].cells.size(), " ");
    int rule = -1; // the character of the rule before the column
    for (size_t c = 0; c < cols.size(); ++c) {
        const ResultColumn &col = cols[c];
        int width = std::max(shown_width(col.label), shown_width(col.unit));
        for (const std::string &cell : col.cells)
            width = std::max(width, shown_width(cell));
        for (size_t l = 0; l < lines.size(); ++l) {
            const std::string &text = l == 0   ? std::string(col.label)
                                      : l == 1 ? std::string(col.unit)
                                               : col.cells[l - 2];
            const std::string blanks((size_t)(width - shown_width(text)), ' ');
            lines[l] += ' ' + (col.left ? text + blanks : blanks + text) + ' ';
            if (c + 1 < cols.size())
                lines[l] += ' '; // where the rule stands
        }
        rule += width + 3;
        if (c + 1 == cols.size())
            break;
        char bound[64];
        if (c == 0)
            std::snprintf(bound, sizeof bound, "%.1lf %.1lf", rule + 0.9, rule + 1.1);
        else
            std::snprintf(bound, sizeof bound, " %.1lf", rule + 1.0);
        bounds += bound;
    }
    Print_To_File(file, "\n%s\n", bounds.c_str());
    for (const std::string &line : lines)
        Print_To_File(file, "%s\n", line.c_str());
}

void print_result_legend(FILE *file, const ResultTable &t)
{
    int item = 0;
    // V_j,Rd is the shear resistance the connection has without a normal
    // force (its N and V are verified apart, and together where U_j names
    // it): beside an N it is named as that, never as what the row with its
    // N can take (V_j,Ed/U_j would overstate that where U_j exceeds 1).
    // A notched beam's V_j,Rd, where no capacity was searched, is
    // V_j,Ed/U_j: its stresses grow with N and V alike, so beside an N it is
    // the shear force the row takes with its N raised in the same ratio, and
    // named so.
    if (t.v_cols && t.n_col && (!t.by_section || t.w->model.capacity_searched))
        Print_OLI_List_Separator(file, item++, 3,
                                 "V╬\\j,Ed╬r: einwirkende Querkraft,  V╬\\j,Rd╬r: aufnehmbare Querkraft bei N = 0");
    else if (t.v_cols && t.n_col)
        Print_OLI_List_Separator(file, item++, 3,
                                 "V╬\\j,Ed╬r: einwirkende Querkraft,  V╬\\j,Rd╬r = V╬\\j,Ed╬r/U╬\\j╬r: aufnehmbare "
                                 "Querkraft bei N╬\\Ed╬r im gleichen Verhältnis gesteigert");
    else if (t.v_cols)
        Print_OLI_List_Separator(file, item++, 3, "V╬\\j,Ed╬r: einwirkende Querkraft,  V╬\\j,Rd╬r: aufnehmbare Querkraft");
    if (t.n_col)
        Print_OLI_List_Separator(file, item++, 3, "N╬\\Ed╬r: einwirkende Normalkraft");
    if (t.vy_col)
        Print_OLI_List_Separator(file, item++, 3, "V╬\\y,Ed╬r: einwirkende Querkraft in y-Richtung");
    if (t.divisor_col) { // on a line of its own: the items before it are long
        item += (3 - item % 3) % 3;
        Print_OLI_List_Separator(file, item++, 3,
                                 "min V╬\\Rd╬r: Querkrafttragfähigkeit bei V╬\\j,Ed╬r, U╬\\j╬r = "
                                 "V╬\\j,Ed╬r/min V╬\\Rd╬r");
    }
    if (t.t_col)
        Print_OLI_List_Separator(file, item++, 3, "t╬\\u╬r: minimale Stegdicke des Hauptträgers");
    if (t.a_col)
        Print_OLI_List_Separator(file, item++, 3, "a: minimale Schweißnahtdicke");
    if (t.v_cols)
        Print_OLI_List_Separator(file, item++, 3, "U╬\\j╬r: Ausnutzung");
    if (t.check_col)
        Print_OLI_List_Separator(file, item++, 3,
                                 "maßg.: maßgebender Nachweis (V: V╬\\Ed╬r/V╬\\Rd╬r, N: N╬\\Ed╬r/N╬\\Rd╬r, N+V: "
                                 "Normal- und Querkraft zusammen, a: Schweißnaht)");
    print_legend_end(file, t.failing_marks, t.tolerated ? t.w->print_options.tolerance : 0.0);
}

} // namespace

void Print_Result_Table(FILE *file)
{
    const GelenkanschlRecord *w = Get_Gelenkanschl_Work();
    if (!file || !w)
        return;
    const ResultTable t = result_table_of(w);
    End_OLI_Para(file);
    OLI_reserveSpaceCM(file, 3.0f);
    Write_OLI_Heading_Bookmark(file, 1, OLI_BOOKMARK_PLAIN, "Ergebnistabelle");
    Gelenkanschl_Heading_Level = 2;
    // The table's one legend stands under it: the columns are not explained
    // above it a second time.
    print_result_block(file, t, result_columns(t));
    print_table_end(file);
    print_result_legend(file, t);
    print_unloaded_note(file, w, t.n);
    Gelenkanschl_Heading_Level = 1; // the section closed
}

void Print_Utilisation_Table(FILE *file)
{
    const GelenkanschlRecord *w = Get_Gelenkanschl_Work();
    if (!file || !w)
        return;
    const int n = combination_count(w);
    const bool one_side = w->model.connection_plate != 0;

    // The detail columns in the order of the table: σ of both sides, then
    // v, t, vt, w of the right and of the left side, then a of both sides.
    struct Column {
        PairField field;
        int side;
        const char *label_two_sides;
        const char *label_one_side;
        bool used;
    };
    Column columns[] = {
        {&GelenkanschlResult::u_section, 0, "  U╬\\╠,1╬r  ", "    U╬\\╠╬r  ", false},
        {&GelenkanschlResult::u_section, 1, "  U╬\\╠,2╬r  ", "    U╬\\╠╬r  ", false},
        {&GelenkanschlResult::u_shear, 0, "  U╬\\v,1╬r  ", "    U╬\\v╬r  ", false},
        {&GelenkanschlResult::u_normal, 0, "  U╬\\t,1╬r  ", "    U╬\\t╬r  ", false},
        {&GelenkanschlResult::u_shear_tension, 0, "  U╬\\vt,1╬r ", "    U╬\\vt╬r ", false},
        {&GelenkanschlResult::u_weld, 0, "  U╬\\w,1╬r  ", "    U╬\\w╬r  ", false},
        {&GelenkanschlResult::u_shear, 1, "  U╬\\v,2╬r  ", "    U╬\\v╬r  ", false},
        {&GelenkanschlResult::u_normal, 1, "  U╬\\t,2╬r  ", "    U╬\\t╬r  ", false},
        {&GelenkanschlResult::u_shear_tension, 1, "  U╬\\vt,2╬r ", "    U╬\\vt╬r ", false},
        {&GelenkanschlResult::u_weld, 1, "  U╬\\w,2╬r  ", "    U╬\\w╬r  ", false},
        {&GelenkanschlResult::u_side, 0, "  U╬\\a,1╬r  ", "    U╬\\a╬r  ", false},
        {&GelenkanschlResult::u_side, 1, "  U╬\\a,2╬r  ", "    U╬\\a╬r  ", false},
    };
    int sigma_count = 0, detail_count = 0, all_count = 0;
    for (Column &c : columns) {
        c.used = any_above(w, n, c.field, c.side);
        if (!c.used)
            continue;
        ++all_count;
        if (c.field == &GelenkanschlResult::u_section)
            ++sigma_count;
        if (c.field != &GelenkanschlResult::u_side)
            ++detail_count;
    }
    const bool total[2] = {w->model.side[0].present != 0, w->model.side[1].present != 0};
    const int total_count = total[0] + total[1];

    // The governing U_k of each side over all combinations.
    auto side_u = [&](int i, int k) { return governing_of(w->results[i].u_section[k], w->results[i].u_side[k]); };
    double governing[2] = {0, 0};
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 2; ++k)
            raise_to(governing[k], side_u(i, k));

    Print_OLI_Text(file, "%s╬HAusnutzungen\n", P);
    if (!one_side)
        Print_OLI_Text(file, "%s╬S1 = Anschluss rechts, 2 = Anschluss links\n", P);
    End_OLI_Para(file);

    print_table_head(file, all_count + 1 > 9 || n > 20);
    Print_To_File(file, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf %.1lf\n", 8.0 * sigma_count + 4.4, 8.0 * sigma_count + 4.6,
                  8.0 * detail_count + 4.5, 8.0 * all_count + 4.4, 8.0 * all_count + 4.6);
    Print_To_File(file, " Lk  ");
    for (const Column &c : columns)
        if (c.used)
            Print_To_File(file, "%s", one_side ? c.label_one_side : c.label_two_sides);
    for (int k = 0; k < 2; ++k)
        if (total[k])
            Print_To_File(file, "%s", one_side ? "    U   " : k == 0 ? "   U╬\\1╬r   " : "   U╬\\2╬r   ");
    Print_To_File(file, "\n --  ");
    for (int c = 0; c < all_count + total_count; ++c)
        Print_To_File(file, "   ---  ");
    Print_To_File(file, "\n");

    // a total above 1 passes within the declared tolerance as the verdict
    // does (beside a refused combination too: its marks stand)
    const double tolerance = marks_tolerance(w);
    bool tolerated = false;
    for (int i = 0; i < n; ++i) {
        if (is_unloaded(w, i))
            continue;
        Print_To_File(file, " %-4d", i + 1);
        for (const Column &c : columns)
            if (c.used)
                Print_OLI_Utilisation(file, governing[c.side], (w->results[i].*c.field)[c.side]);
        for (int k = 0; k < 2; ++k)
            if (total[k]) {
                tolerated = tolerated || is_tolerated(side_u(i, k), tolerance);
                print_utilisation_cell(file, side_u(i, k), governing[k], tolerance);
            }
        Print_To_File(file, "\n");
    }
    print_table_end(file);

    static const char *const legend[] = {
        "U╬\\╠╬r: Spannungsausnutzung am Querschnitt", "U╬\\v╬r: Querkraftausnutzung", "U╬\\t╬r: Zugkraftausnutzung",
        "U╬\\vt╬r: Ausnutzung aus Abscheren/Zug",      "U╬\\w╬r: Ausnutzung aus Schweißnaht",
        "U╬\\a╬r: Ausnutzung des Anschlusses"};
    static const PairField legend_fields[] = {
        &GelenkanschlResult::u_section, &GelenkanschlResult::u_shear, &GelenkanschlResult::u_normal,
        &GelenkanschlResult::u_shear_tension, &GelenkanschlResult::u_weld, &GelenkanschlResult::u_side};
    int item = 0;
    for (int l = 0; l < 6; ++l) {
        bool present = false;
        for (const Column &c : columns)
            present = present || (c.used && c.field == legend_fields[l]);
        if (present)
            Print_OLI_List_Separator(file, item++, 3, legend[l]);
    }
    if (total_count)
        Print_OLI_List_Separator(file, item++, 3, "U: Gesamtausnutzung");
    print_legend_end(file, false, tolerated ? w->print_options.tolerance : 0.0);
    print_unloaded_note(file, w, n);
}
