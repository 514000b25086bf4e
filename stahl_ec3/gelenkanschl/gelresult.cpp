// Result sections of a hinged connection: the verdict of each load
// combination, the final result and the closing sections.
#include "stahl_ec3/gelenkanschl/gelresult.h"

#include "host/hostoli.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrthd.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "nad/nadnorm.h"
#include "nad/nadprt.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelenkchk.h"
#include "stahl_ec3/gelenkanschl/gelprint.h"
#include "stahl_ec3/oliprops.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// A pair of per-side values of a combination's result.
using PairField = double (GelenkanschlResult::*)[2];

const char *const P = OLI_Line_Prefix;

// A utilisation as the verdict reads it: a value that is not a number
// cannot be determined and counts as the failure mark -1.
double judged(double u)
{
    return std::isnan(u) ? -1.0 : u;
}

// The side value of a combination: the cross-section utilisation (when it is
// above 0 or a failure), raised to the side's connection utilisation.
double side_value(const GelenkanschlResult *r, int s)
{
    const double section = judged(r->u_section[s]);
    const double taken = section > 0 || section < -0.1 ? section : 0.0;
    if (taken < -0.1)
        return taken;
    const double side = judged(r->u_side[s]);
    return side > taken || side < -0.1 ? side : taken;
}

void print_error_lines(const GelenkanschlResult *r, FILE *file)
{
    struct Line {
        PairField field;
        const char *format;
    };
    static const Line lines[] = {
        {&GelenkanschlResult::u_shear, "%sFehler beim beim Querkraftnachweis (%s)\n"},
        {&GelenkanschlResult::u_normal, "%sFehler beim beim Normalkraftnachweis (%s)\n"},
        {&GelenkanschlResult::u_shear_tension, "%sFehler beim beim Nachweis Abscheren mit Zug (%s)\n"},
        {&GelenkanschlResult::u_nt_bolts, "%sFehler beim Nachweis der Schrauben (NT) mit N und V (%s)\n"},
        {&GelenkanschlResult::u_nt_sections,
         "%sFehler beim Nachweis der Nettoquerschnitte und Blockversagen (NT) mit N und V (%s)\n"},
        {&GelenkanschlResult::u_section, "%sFehler beim Querschnittsnachweis (%s)\n"},
        {&GelenkanschlResult::u_weld, "%sFehler beim Schweißnahtnachweis (%s)\n"},
    };
    Print_OLI_Calc_Error(file, "");
    Set_OLI_Para_Style(3);
    for (int s = 1; s >= 0; --s)
        for (const Line &l : lines)
            if (judged((r->*l.field)[s]) < -0.1)
                Print_OLI_Text(file, l.format, P, s == 0 ? "rechts" : "links");
    Set_OLI_Para_Style(4);
    Add_OLI_Space_Before(0.3);
}

// The decimals of a failed utilisation: those that show it above 1.
int digits(double u)
{
    return Get_OLI_Relation_Decimals(u, 1.0, 3, 9);
}

void print_failure_lines(const GelenkanschlResult *r, int s, FILE *file)
{
    const char *name = s == 0 ? "rechts" : "links";
    const double section = judged(r->u_section[s]), ct = judged(r->u_ct[s]);
    if (!(section > 1.0 || ct > 1.0 || judged(r->u_side[s]) > 1.0))
        return;
    // a failed check's line: its name, the side and U shown above 1
    auto line = [&](double u, const char *check) {
        if (u > 1.0)
            Print_OLI_Text(file, "%sVersagen beim %s (%s): U = %.*lf\n", P, check, name, digits(u), u);
    };
    line(r->u_shear[s], "Querkraftnachweis");
    line(r->u_normal[s], "Normalkraftnachweis");
    line(r->u_shear_tension[s], "Nachweis Abscheren mit Zug");
    line(r->u_nt_bolts[s], "Nachweis der Schrauben (NT) mit N und V");
    line(r->u_nt_sections[s], "Nachweis der Nettoquerschnitte und Blockversagen (NT) mit N und V");
    if (section > 1.0 || ct > 1.0) {
        Print_OLI_Text(file, "%sVersagen beim Querschnittsnachweis (%s): U = %.*lf", P, name, digits(section), section);
        if (ct > 0.1)
            Print_OLI_Text(file, ",  U╬\\c/t╬r = %.*lf", digits(ct), ct);
        Print_OLI_Text(file, "\n");
    }
    line(r->u_weld[s], "Schweißnahtnachweis");
}

// A level-1 section of the closing part: space reserved, the heading with a
// plain bookmark, the following headings one level deeper.
void open_level1_section(FILE *file, const char *title)
{
    End_OLI_Para(file);
    OLI_reserveSpaceCM(file, 3.0f);
    Gelenkanschl_Heading_Level = 1;
    Write_OLI_Heading_Bookmark(file, 1, OLI_BOOKMARK_PLAIN, "%s", title);
    Gelenkanschl_Heading_Level = 2;
}

// The literature lines of a standard, then 0.3 cm of space when there were
// any.
void print_literature(FILE *file, int code)
{
    const char *lines[NAD_LITERATURE_LINES] = {};
    const int n = Get_Literature_Text(code, lines);
    for (int i = 0; i < n && i < NAD_LITERATURE_LINES; ++i)
        Print_OLI_Text(file, "%s%s\n", P, lines[i] ? lines[i] : "");
    if (n > 0)
        Add_OLI_Space_Before(0.3);
}

} // namespace

void Print_Gelenkanschl_Combination_Result(const GelenkanschlRecord *record, const GelenkanschlResult *result,
                                           FILE *file)
{
    if (!file || !record || !result)
        return;
    // Only for verified loads, at a results mode above 0, and not for typed
    // connections or a connection plate, whose tables give the results.
    if (!record->loads_verified || record->print_options.results_mode <= 0 || record->model.required_thickness_mode ||
        record->model.connection_plate)
        return;
    // A combination without forces is not verified (it is said where it
    // stands); one whose forces stay below the checks' zero limits passes
    // with its U.
    if (result->result_flags & GELENKANSCHL_RESULT_UNLOADED)
        return;
    const double right = side_value(result, 0), left = side_value(result, 1);
    if (std::fabs(right) < 0.001 && std::fabs(left) < 0.001 && !(result->result_flags & GELENKANSCHL_RESULT_CHECKED))
        return; // nothing was computed
    End_OLI_Para(file);
    OLI_reserveSpaceCM(file, 3.0f);
    Write_OLI_Heading(file, Gelenkanschl_Heading_Level, "Nachweisergebnis");
    Add_OLI_Space_Before(0.3);

    if (right <= -0.1 || left <= -0.1) {
        print_error_lines(result, file);
        return;
    }
    const double u = right > left ? right : left;
    Print_OLI_Text(file, "%sMaximale Ausnutzung: max U = %s\n", P, Get_OLI_Utilisation_Verdict(u).c_str());
    Set_OLI_Para_Style(3);
    print_failure_lines(result, 1, file);
    print_failure_lines(result, 0, file);
    Set_OLI_Para_Style(4);
    if (result->result_flags & GELENKANSCHL_RESULT_WELD_OVER_PLATE)
        Print_OLI_Red_Note(file, "Die Tragfähigkeit der Schweißnaht überschreitet die Blechtragfähigkeit");
    Add_OLI_Space_Before(0.3);
}

// The weld of each side that its plates cannot take, with the limit it
// leaves: a connection of the record, not of a combination.
static void weld_over_limit_lines(const GelenkanschlRecord *record, std::vector<std::string> &lines)
{
    const GelenkanschlModel &m = record->model;
    for (int k = 0; k < 2; ++k) {
        double a_max = 0.0, t_min = 0.0;
        if (!Gelenkanschl_Weld_Over_Limit(&m, k, &a_max, &t_min))
            continue;
        // a throat the calculation requires is printed rounded up, as every
        // line that states it prints it
        int d = Get_OLI_Value_Decimals(m.side[k].a_w, 1, 2);
        const double a = m.required_thickness_mode ? Get_OLI_Requirement(m.side[k].a_w, 1, 2, &d) : m.side[k].a_w;
        char line[240];
        std::snprintf(line, sizeof line,
                      "%sSchweißnaht a = %.*lf mm > a╬\\max╬r = 0.7%st╬\\min╬r = 0.7%s%.1lf = %.*lf mm: als Kehlnaht "
                      "nicht ausführbar, die Schweißnaht ist nicht nachgewiesen",
                      m.side[0].present && m.side[1].present ? (k == 0 ? "Träger rechts: " : "Träger links: ") : "", d,
                      a, OLI_Mult_Dot, OLI_Value_Dot, t_min, Get_OLI_Value_Decimals(a_max, 1, 2), a_max);
        lines.push_back(line);
    }
}

std::string Gelenkanschl_Absent_Side_Note(int absent)
{
    char text[200];
    std::snprintf(text, sizeof text,
                  "Die Schnittgrößen der Seite %d (%s) werden ignoriert: der einseitige Anschluss ist nur für die "
                  "Seite %d (%s) nachgewiesen",
                  absent, absent == 2 ? "links" : "rechts", 3 - absent, absent == 2 ? "rechts" : "links");
    return text;
}

std::vector<std::string> Gelenkanschl_Open_Check_Lines(const GelenkanschlRecord *record, int name_combinations)
{
    std::vector<std::string> lines;
    if (!record || !(record->open_checks & GELENKANSCHL_RESULT_OPEN_CHECKS))
        return lines;
    const char *buckled_part =
        record->model.kind == GELENKANSCHL_FIN_PLATE ? "des Fahnenblechs" : "des Winkelschenkels";
    // the side the connection does not have (a typed connection's is side 2)
    const std::string absent_side = Gelenkanschl_Absent_Side_Note(record->model.side[0].present ? 2 : 1);
    char buckling[160];
    std::snprintf(buckling, sizeof buckling, "Das Beulen %s (z╬\\F╬r > t╬\\F╬r/0.15) ist nicht nachgewiesen",
                  buckled_part);
    const struct {
        int flag;
        const char *text;
    } notes[] = {
        {GELENKANSCHL_RESULT_VY_IGNORED, "Die Schnittgrößen V╬\\y╬r und M╬\\z╬r werden ignoriert (ECCS): der "
                                         "Anschluss ist nur für V╬\\z╬r und N nachgewiesen"},
        {GELENKANSCHL_RESULT_BUCKLING_OPEN, buckling},
        {GELENKANSCHL_RESULT_ABSENT_SIDE_IGNORED, absent_side.c_str()},
        {GELENKANSCHL_RESULT_NOTCH_STABILITY_OPEN, "Die Stabilität des ausgeklinkten Trägers ist nicht nachgewiesen"},
        {GELENKANSCHL_RESULT_WELD_OVER_LIMIT, ""},
    };
    for (const auto &note : notes) {
        if (!(record->open_checks & note.flag))
            continue;
        if (note.flag == GELENKANSCHL_RESULT_WELD_OVER_LIMIT) {
            weld_over_limit_lines(record, lines);
            continue;
        }
        // The combinations that carry the note, as far as a line holds them.
        std::string list;
        int listed = 0;
        for (int i = 0; name_combinations && record->loads_verified && record->results && i < record->loads.count;
             ++i) {
            if (!(record->results[i].result_flags & note.flag))
                continue;
            if (listed++ == 12) {
                list += ", ...";
                break;
            }
            list += (list.empty() ? "Lk " : ", ") + std::to_string(i + 1);
        }
        lines.push_back(list.empty() ? note.text : list + ": " + note.text);
    }
    return lines;
}

void Print_Gelenkanschl_Open_Checks(const GelenkanschlRecord *record, FILE *file, int name_combinations)
{
    if (!file)
        return;
    for (const std::string &line : Gelenkanschl_Open_Check_Lines(record, name_combinations))
        Print_OLI_Violet_Note(file, line.c_str());
}

void Print_Gelenkanschl_Result_Tables(const GelenkanschlRecord *record, FILE *file)
{
    if (!file || !record || record->print_options.results_mode != OLI_RESULTS_TABULAR)
        return;
    if (record->model.required_thickness_mode)
        Print_Result_Table(file);
    else
        Print_Utilisation_Table(file);
}

void Print_Gelenkanschl_Final_Result(const GelenkanschlRecord *record, FILE *file)
{
    if (!file || !record)
        return;
    if (record->loads_verified && record->loaded_count > 0) {
        open_level1_section(file, "Endergebnis");
        Add_OLI_Space_Before(0.3);
        Print_Max_Utilisation(file, record->print_options.results_mode);
        Add_OLI_Space_Before(0.3);
        Gelenkanschl_Heading_Level = 1; // the section closed
    }
}

void Print_Gelenkanschl_No_Loads_Result(FILE *file)
{
    if (!file)
        return;
    open_level1_section(file, "Endergebnis");
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(file, "%s╬B%sKein Nachweis geführt: keine Belastung vorhanden !!%s╬r\n", P, Get_OLI_Violet(),
                   Get_OLI_Color_Reset());
    Add_OLI_Space_Before(0.3);
    Gelenkanschl_Heading_Level = 1; // the section closed
}

void Print_Gelenkanschl_Closing(const GelenkanschlRecord *record, FILE *file)
{
    if (!file || !record)
        return;
    const OliProps *o = &record->print_options;
    if (o->nad_parameters) {
        open_level1_section(file, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
        Print_NAD_EC3_Joint_Table(file, record->model.eccs_design);
        Gelenkanschl_Heading_Level = 1;
    }
    if (!o->regulations)
        return;
    open_level1_section(file, "Vorschriften");
    Add_OLI_Space_Before(0.3);
    if (record->design_code == GELENKANSCHL_DESIGN_DIN18800) {
        print_literature(file, 25);
    } else {
        for (int code : {11, 12, 13})
            print_literature(file, code);
        Print_OLI_Text(file,
                       "%sECCS Document No. 126: European Recommendations for the Design of Simple Joints in Steel "
                       "Structures.\n",
                       P);
        Print_OLI_Text(file, "%s  ECCS TC10 - Structural Connections, 2009. Verfasser: Arbeitsgruppe TC10\n", P);
        Add_OLI_Space_Before(0.3);
    }
    if (record->model.required_thickness_mode) {
        Print_OLI_Text(file, "%sArbeitsausschuss Typisierte Anschlüsse: Typisierte Anschlüsse im Stahlhochbau nach DIN "
                             "EN 1993-1-8,\n",
                       P);
        Print_OLI_Text(file, "%s  IS - Gelenkige Stirnplattenanschlüsse, IW - Gelenkige Winkelanschlüsse\n", P);
        Print_OLI_Text(file, "%s  IG - Gelenkige Winkelanschlüsse mit großem Spalt, IK - Ausklinkungen,\n", P);
        Print_OLI_Text(file, "%s  Herausgeber des Katalogs, Ausgabe 2013\n", P);
        Add_OLI_Space_Before(0.3);
    }
    Gelenkanschl_Heading_Level = 1;
}
