// The notes under the typed connection's result table: what the verdict
// leaves open and what it rests on.
#include "stahl_ec3/typverb/typnotes.h"

#include "host/px/hostpx.h"
#include "itools/screen/scrpal.h"
#include "kvixextr/widgets/viewarea.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/geldemand.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelresult.h"
#include "stahl_ec3/typverb/typcalc.h"

TypverbNotes Get_Typverb_Notes(const TypverbRecord *record)
{
    TypverbNotes notes{0, {}};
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
    return notes;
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

void Draw_Typverb_Notes(const TypverbRecord *record, int area, int x, int *y, int row_step, int width)
{
    if (!y)
        return;
    const TypverbNotes notes = Get_Typverb_Notes(record);
    if (notes.lines.empty())
        return;
    const ScreenPalette &p = Screen_Palette;
    const int violet = Typverb_Notes_Colour();
    if (notes.incomplete) {
        Add_Text_to_View_Area(area, x, *y, TYPVERB_INCOMPLETE_TEXT ":", p.font_normal | VA_FONT_BOLD, violet, 0);
        *y += row_step;
    }
    for (const std::string &line : notes.lines) {
        size_t pos = 0;
        for (int first = 1; pos < line.size(); first = 0) {
            // Continued lines stand indented under their first.
            const int indent = first ? 0 : 12;
            const std::string piece = next_piece(line, &pos, width - indent, p.font_normal);
            Add_Text_to_View_Area(area, x + indent, *y, piece.c_str(), p.font_normal, violet, 0);
            *y += row_step - 4;
        }
        *y += 4;
    }
}
