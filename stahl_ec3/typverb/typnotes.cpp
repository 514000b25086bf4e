// The notes under the typed connection's result table: what the verdict
// leaves open and what it rests on.
#include "stahl_ec3/typverb/typnotes.h"

#include "host/consts.h"
#include "host/px/hostpx.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/verdict.h"
#include "itools/screen/scrpal.h"
#include "kvixextr/widgets/viewarea.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/geldemand.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelenklast.h"
#include "stahl_ec3/gelenkanschl/gelprint.h"
#include "stahl_ec3/gelenkanschl/gelresult.h"
#include "stahl_ec3/typverb/typcalc.h"

#include <algorithm>

TypverbNotes Get_Typverb_Notes(const TypverbRecord *record)
{
    TypverbNotes notes{0, 0, {}, 0, 0.0, {}, 0.0};
    const GelenkanschlRecord *w = Get_Gelenkanschl_Work();
    // A calculation that stopped before the hinged one leaves the working
    // record of an earlier one: it has no notes.
    if (!record || !w || (record->error != TYPVERB_CALC_OK && record->error != TYPVERB_CALC_FAILED))
        return notes;
    const int with_loads = record->loads.mode != GELENKLASTEN_MODE_NO_LOADS;
    for (const std::string &line : Gelenkanschl_Open_Check_Lines(w, with_loads)) {
        notes.incomplete = 1;
        notes.lines.push_back(Typverb_Screen_Text(line) + " !");
    }
    for (const GelenkanschlDemand &d : Gelenkanschl_Demand_Lines(w, true))
        notes.lines.push_back(Typverb_Screen_Text(d.text) + (d.red_note ? std::string(d.red_note) : "  !!"));
    // The final verdict of a run over load combinations (a capacity search
    // has none of its own here: its capacity is its result).
    if (with_loads && Count_Loaded_Gelenklasten_Rows(&record->loads) > 0) {
        notes.failed = Gelenkanschl_Verdict_Failed(w);
        notes.tolerance = Gelenkanschl_Verdict_Tolerance(w);
        notes.declared = w->print_options.tolerance;
        const double u = w->max_util;
        if (!notes.failed && u > 1.0 && Is_OLI_Utilisation_Passed(u, notes.tolerance))
            notes.tolerated = Typverb_Screen_Text("max U = " + Get_OLI_Utilisation_Relation(u, false, notes.tolerance) +
                                                  Get_OLI_Tolerance_Note(notes.tolerance));
        for (const std::string &line : Gelenkanschl_Refusal_Lines(w)) {
            notes.lines.push_back(Typverb_Screen_Text(line) + " !!");
            ++notes.refusals;
        }
    }
    return notes;
}

std::string Typverb_Ignored_Side_Line(const TypverbRecord *record)
{
    if (!record)
        return "";
    const GelenklastenTable &t = record->loads;
    const GelenklastenRow *rows = t.mode == GELENKLASTEN_MODE_HINGE       ? t.rows_b
                                  : t.mode == GELENKLASTEN_MODE_REFERENCE ? t.rows_a
                                                                          : nullptr;
    std::string list;
    int listed = 0;
    for (int i = 0; rows && i < t.count; ++i) {
        const GelenklastenRow &r = rows[i];
        if (Gelenkanschl_Force_Or_None(r.N2) == 0.0 && Gelenkanschl_Force_Or_None(r.V2z) == 0.0 &&
            Gelenkanschl_Force_Or_None(r.V2y) == 0.0)
            continue;
        if (listed++ == 12) {
            list += ", ...";
            break;
        }
        list += (list.empty() ? "Lk " : ", ") + std::to_string(i + 1);
    }
    return list.empty() ? list : list + ": " + Gelenkanschl_Absent_Side_Note(2);
}

std::string Typverb_Screen_Text(const std::string &line)
{
    const unsigned char markup = 0xCE; // the print list's mark-up byte
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        if ((unsigned char)line[i] != markup || i + 1 >= line.size()) {
            out += line[i];
            continue;
        }
        const char code = line[++i];
        if (code == '{') { // a colour or a rule, up to its brace
            const size_t end = line.find('}', i);
            i = end == std::string::npos ? line.size() : end;
        } else if (code == '\\') {
            out += '_';
        } else if (code == '/') {
            out += '^';
        }
    }
    return out;
}

int Typverb_Notes_Colour(void)
{
    return Nearest_RGB_Color(165, 75, 165);
}

int Typverb_Utilisation_Colour(double u, double tolerance, int colour)
{
    if (u < UTILISATION_LIMIT)
        return colour;
    return Is_OLI_Utilisation_Passed(u, tolerance) ? Screen_Palette.blue : Screen_Palette.red;
}

const char *Typverb_Utilisation_Format(char *buf, size_t size, double u, int width, double tolerance)
{
    // The list judges its U with the print options' tolerance in force.
    const double outer = Set_OLI_Verdict_Tolerance(tolerance);
    const int decimals = Get_OLI_Utilisation_Decimals(u);
    (void)Set_OLI_Verdict_Tolerance(outer);
    // Room for a U below 10 at those decimals, where they tell its side of 1.
    const int fit = decimals + (u < 0.0 ? 3 : 2);
    return Fit_Float_Format(buf, size, u, std::max(width, fit), decimals);
}

const char *Typverb_Notes_Head(const TypverbNotes &notes)
{
    if (notes.failed)
        return TYPVERB_FAILED_TEXT;
    return notes.incomplete ? TYPVERB_INCOMPLETE_TEXT : nullptr;
}

// The words of text that fit into width pixels from pos on, with the blanks
// between them as they stand; pos moved past them and the blanks after them.
// A word wider than the width stands alone.
static std::string next_piece(const std::string &text, size_t *pos, int width, int font)
{
    const size_t from = *pos;
    size_t taken = from, p = from;
    while (p < text.size()) {
        size_t end = text.find(' ', p);
        if (end == std::string::npos)
            end = text.size();
        if (taken > from && View_Area_Text_Width_In_Font(text.substr(from, end - from).c_str(), font) > width)
            break;
        taken = end;
        p = end;
        while (p < text.size() && text[p] == ' ')
            ++p;
    }
    *pos = p;
    return text.substr(from, taken - from);
}

// One line in pieces within width pixels, the continued ones indented; *y
// moved below it.
static void draw_wrapped(const std::string &line, int area, int x, int *y, int row_step, int width, int colour)
{
    size_t pos = 0;
    for (int first = 1; pos < line.size(); first = 0) {
        const int indent = first ? 0 : 12;
        const std::string piece = next_piece(line, &pos, width - indent, Screen_Palette.font_normal);
        Add_Text_to_View_Area(area, x + indent, *y, piece.c_str(), Screen_Palette.font_normal, colour, 0);
        *y += row_step - 4;
    }
    *y += 4;
}

void Draw_Typverb_Ignored_Side(const TypverbRecord *record, int area, int x, int *y, int row_step, int width)
{
    const std::string line = Typverb_Ignored_Side_Line(record);
    if (!y || line.empty())
        return;
    draw_wrapped(Typverb_Screen_Text(line) + " !", area, x, y, row_step, width, Typverb_Notes_Colour());
}

void Draw_Typverb_Notes(const TypverbRecord *record, int area, int x, int *y, int row_step, int width)
{
    if (!y)
        return;
    const TypverbNotes notes = Get_Typverb_Notes(record);
    const char *head = Typverb_Notes_Head(notes);
    const ScreenPalette &p = Screen_Palette;
    if (!notes.tolerated.empty()) {
        Add_Text_to_View_Area(area, x, *y, notes.tolerated.c_str(), p.font_normal | VA_FONT_BOLD, p.blue, 0);
        *y += row_step;
    }
    if (notes.lines.empty() && !head)
        return;
    const int violet = Typverb_Notes_Colour();
    if (head) {
        const std::string text = std::string(head) + ":";
        Add_Text_to_View_Area(area, x, *y, text.c_str(), p.font_normal | VA_FONT_BOLD, notes.failed ? p.red : violet,
                              0);
        *y += row_step;
    }
    const size_t first_refusal = notes.lines.size() - std::min(notes.refusals, notes.lines.size());
    for (size_t k = 0; k < notes.lines.size(); ++k) {
        // continued lines stand indented under their first
        draw_wrapped(notes.lines[k], area, x, y, row_step, width, k >= first_refusal ? p.red : violet);
    }
}
