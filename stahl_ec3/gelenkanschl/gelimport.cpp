// Section forces for the load-table editor imported from a frame or beam
// component or from a text file with the block '#S'.
#include "stahl_ec3/gelenkanschl/gelimport.h"

#include "host/hostmsg.h"
#include "host/hostnum.h"
#include "host/hosttext.h"
#include "host/px/hostpx.h"
#include "kvixextr/widgets/rowtab.h"
#include "kvixextr/widgets/viewarea.h"
#include "material/keyfile.h"
#include "material/keysheet.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/shelldlg.h"
#include "vyrlib/vyrbusy.h"
#include "vyrlib/vyrcut.h"
#include "vyrlib/vyrmem.h"
#include "vyrlib/vyrtool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

const int NORMAL_FONT = 0x1000;
const int EMPHASIS_FONT = NORMAL_FONT | VA_FONT_BOLD;
const int LINE_STEP = 18;
const int GAP_STEP = 23;

// The largest force an import takes, in kN: what the load table's reader
// takes back from the stored file.
const double MAX_IMPORT_FORCE_KN = GELENKLASTEN_MAX_FORCE * 0.001;
#define TOO_LARGE_MESSAGE                                                                                              \
    "%s %d: Eine Schnittgröße überschreitet den zulässigen Betrag von %.0lf kN.\nEs wurden keine Daten übernommen."

// The layout of the active list, from its template row; 0 without one.
int active_layout(GelenklastenListRow *layout)
{
    const RowTable *t = Get_Row_Table(Get_Gelenklasten_Active_List());
    if (!t || !t->template_row || !t->template_row->record)
        return 0;
    *layout = *static_cast<const GelenklastenListRow *>(t->template_row->record);
    return 1;
}

// A row that holds no values yet: all six below 0.01 in magnitude (what
// the page shows as 0.00). An import fills such rows at the list's head
// before it appends.
int row_is_empty(const GelenklastenListRow *r)
{
    const double v[6] = {r->N1, r->N2, r->V1z, r->V2z, r->V1y, r->V2y};
    for (double x : v)
        if (!(std::fabs(x) < 0.01))
            return 0;
    return 1;
}

template <typename T> T *alloc_block(const char *name, int n)
{
    T *block = static_cast<T *>(Alloc_Zeroed_Block(__FILE__, __LINE__, name, static_cast<size_t>(n), sizeof(T)));
    if (!block)
        Abort_Session_No_Memory();
    return block;
}

void text_line(int area, int x, int *y, const char *text, int font, int step)
{
    (void)Add_Text_to_View_Area(area, x, *y, text, font, Nearest_RGB_Color(0, 0, 0), 0);
    *y += step;
}

// The force and the side of a list row that a cut's values go to.
struct SideFields {
    double *n, *vz, *vy;
};

SideFields side_fields(GelenklastenListRow *row, int side)
{
    if (side == 2)
        return {&row->N2, &row->V2z, &row->V2y};
    return {&row->N1, &row->V1z, &row->V1y};
}

// A force as the component writes it: its single-precision value read as
// the shortest decimal that gives it back (40.1, not 40.099998), as the
// number would have been typed.
double as_written(float f)
{
    char text[32];
    for (int digits = 6; digits <= 9; digits++) {
        std::snprintf(text, sizeof text, "%.*g", digits, (double)f);
        if (std::strtof(text, nullptr) == f)
            return std::strtod(text, nullptr);
    }
    return f; // not a finite number: refused by the import
}

// Whether a normal force (kN) is a compression that the calculation refuses:
// below 0 beyond the no-load limit. Both imports take it as it comes and
// count its combination.
bool is_compression(double n)
{
    return Gelenkanschl_Force_Or_None(n * 1000.0) < 0.0;
}

// Appends a row while the list holds fewer than 10000 (a longer table could
// not be saved): 0 when it is full. The out-of-memory stop when the table
// could not take the row.
int append_row(int list, const GelenklastenListRow *row)
{
    const int before = Get_Table_Row_Count(list);
    if (before >= GELENKLASTEN_MAX_ROWS)
        return 0;
    Append_Gelenklasten_List_Row(list, row);
    return 1;
}

// The message when rows were left out because the list is full.
void note_left_out(int n, int placed)
{
    if (placed < n)
        PrintMessage("Die Tabelle fasst höchstens %d Lastkombinationen.\nNicht übernommen: %d.",
                     GELENKLASTEN_MAX_ROWS, n - placed);
}

} // namespace

// --- the question boxes ---

namespace {

// One line of a question box: a text, or a format of the box's maximum
// (WITH_MAXIMUM) or of its values per combination (WITH_VALUES, the second
// format for more than one value); emphasised or not; the step to the next.
enum { PLAIN = 0, WITH_MAXIMUM = 1, WITH_VALUES = 2 };
struct BoxLine {
    const char *text;
    const char *plural;
    int number;
    int font;
    int step;
};

void draw_box_lines(int area, int x, int *y, const GelenklastenImportInfo *info, const BoxLine *lines, int n)
{
    for (int i = 0; i < n; i++) {
        const BoxLine &l = lines[i];
        char text[128];
        if (l.number == WITH_MAXIMUM)
            std::snprintf(text, sizeof text, l.text, info->maximum);
        else if (l.number == WITH_VALUES)
            std::snprintf(text, sizeof text, info->values == 1 ? l.text : l.plural, info->values);
        else
            std::snprintf(text, sizeof text, "%s", l.text);
        text_line(area, x, y, text, l.font, l.step);
    }
}

} // namespace

void Draw_Force_Import_Info(int area, int x, int *y, void *user)
{
    const auto *info = static_cast<const GelenklastenImportInfo *>(user);
    if (!info || !y || info->cuts <= 0)
        return;
    static const BoxLine head[] = {
        {"Es werden die am Gelenkknoten wirkenden", nullptr, PLAIN, NORMAL_FONT, LINE_STEP},
        {"Schnittgrößen importiert.", nullptr, PLAIN, NORMAL_FONT, GAP_STEP},
    };
    static const BoxLine one_cut[] = {
        {"Dazu muss im exportierenden 7K-Programm", nullptr, PLAIN, NORMAL_FONT, LINE_STEP},
        {"ein Schnitt festgelegt sein.", nullptr, PLAIN, EMPHASIS_FONT, LINE_STEP},
    };
    static const BoxLine two_cuts[] = {
        {"Dazu müssen im exportierenden 7K-Programm", nullptr, PLAIN, NORMAL_FONT, LINE_STEP},
        {"zwei Schnitte (links und rechts des Gelenkknotens)", nullptr, PLAIN, EMPHASIS_FONT, LINE_STEP},
        {"festgelegt sein.", nullptr, PLAIN, NORMAL_FONT, LINE_STEP},
    };
    static const BoxLine tail[] = {
        {"Es können maximal %d Lastkombinationen", nullptr, WITH_MAXIMUM, NORMAL_FONT, LINE_STEP},
        {"mit je %d Wert in die Tabelle übernommen werden.", "mit je %d Werten in die Tabelle übernommen werden.",
         WITH_VALUES, EMPHASIS_FONT, LINE_STEP},
    };
    draw_box_lines(area, x, y, info, head, 2);
    if (info->cuts == 1)
        draw_box_lines(area, x, y, info, one_cut, 2);
    else
        draw_box_lines(area, x, y, info, two_cuts, 3);
    draw_box_lines(area, x, y, info, tail, 2);
}

void Draw_Text_Import_Info(int area, int x, int *y, void *user)
{
    const auto *info = static_cast<const GelenklastenImportInfo *>(user);
    if (!info || !y || info->cuts <= 0)
        return;
    static const BoxLine head[] = {
        {"Es werden die am Gelenkknoten wirkenden Schnittgrößen", nullptr, PLAIN, NORMAL_FONT, LINE_STEP},
        {"importiert.", nullptr, PLAIN, NORMAL_FONT, GAP_STEP},
        {"Die Schnittgrößen werden von einer Textdatei im Ascii-Format", nullptr, PLAIN, NORMAL_FONT, LINE_STEP},
        {"eingelesen und an die Tabelle angehängt; leere Zeilen am Anfang", nullptr, PLAIN, NORMAL_FONT,
         LINE_STEP},
        {"der Tabelle werden zuerst gefüllt.", nullptr, PLAIN, NORMAL_FONT, LINE_STEP},
        {"Die Datei muss zunächst das Steuerwort '#S' enthalten,", nullptr, PLAIN, EMPHASIS_FONT, LINE_STEP},
        {"anschließend werden die Einlesewerte erwartet.", nullptr, PLAIN, NORMAL_FONT, LINE_STEP},
        {"Es können maximal %d Lastkombinationen eingelesen werden,", nullptr, WITH_MAXIMUM, NORMAL_FONT, GAP_STEP},
    };
    draw_box_lines(area, x, y, info, head, 8);
    // The layouts the page takes: its values without V_y, or with it.
    char line[160];
    const char *named = info->named ? info->named : "";
    if (info->values == 1)
        std::snprintf(line, sizeof line, "mit je %d Wert (%s) in einer Zeile%s", info->values, named,
                      info->values_vy > 0 ? "" : ",");
    else
        std::snprintf(line, sizeof line, "mit je %d Werten (%s) in einer Zeile%s", info->values, named,
                      info->values_vy > 0 ? "" : ",");
    text_line(area, x, y, line, EMPHASIS_FONT, LINE_STEP);
    if (info->values_vy > 0) {
        std::snprintf(line, sizeof line, "oder mit je %d Werten (%s),", info->values_vy,
                      info->named_vy ? info->named_vy : "");
        text_line(area, x, y, line, EMPHASIS_FONT, LINE_STEP);
    }
    static const BoxLine tail[] = {
        {"danach der Name der Kombination.", nullptr, PLAIN, NORMAL_FONT, LINE_STEP},
        {"Die Trennung erfolgt durch Leerzeichen oder Semikola,", nullptr, PLAIN, NORMAL_FONT, LINE_STEP},
        {"die Reihenfolge entspricht der Zahlenfolge in der Tabelle.", nullptr, PLAIN, NORMAL_FONT, GAP_STEP},
        {"Fasst die Tabelle (höchstens %d Zeilen) nicht alle Kombinationen,", nullptr, WITH_MAXIMUM, NORMAL_FONT,
         LINE_STEP},
        {"werden die ersten übernommen und die übrigen mit ihren Zeilen genannt.", nullptr, PLAIN, NORMAL_FONT,
         LINE_STEP},
    };
    draw_box_lines(area, x, y, info, tail, 5);
}

// --- conversion and placing ---

void Convert_Imported_Forces(const float *forces, int cuts, int number, GelenklastenListRow *row,
                             GelenklastenImportCheck *check)
{
    if (!forces || !row || !check || cuts < 1)
        return;
    bool compression = false;
    for (int k = 0; k < cuts && k < 2; k++) {
        const float *f = forces + CUT_VALUES_PER_CUT * k;
        const int side = cuts == 1 ? (row->sides == GELENKLASTEN_SIDES_LEFT ? 2 : 1) : k + 1;
        SideFields s = side_fields(row, side);
        // A force the list does not show never reaches the table unseen.
        double n = as_written(f[0]);
        if (row->hide_n) {
            if (std::fabs(n) > GELENKLASTEN_IMPORT_LIMIT)
                check->ignored_n = 1;
            n = 0.0;
        }
        *s.n = n;
        compression = compression || is_compression(n);
        // V_y is taken as the component gives it, whether its column is
        // shown or not: the page shows it for a row that holds one, and the
        // calculation judges it as it judges one typed.
        double vz = as_written(f[2]), vy = as_written(f[1]);
        if (row->hide_v)
            vz = vy = 0.0;
        *s.vz = vz;
        *s.vy = vy;
        const double m[3] = {f[3], f[4], f[5]};
        if (std::fabs(m[0]) > GELENKLASTEN_IMPORT_LIMIT || std::fabs(m[1]) > GELENKLASTEN_IMPORT_LIMIT ||
            std::fabs(m[2]) > GELENKLASTEN_IMPORT_LIMIT) {
            check->moments = 1;
            char piece[16];
            std::snprintf(piece, sizeof piece, " %d,", number);
            const size_t len = std::strlen(check->moment_list);
            // A number once in the list is not repeated for the second cut.
            const int repeated = k > 0 && len >= std::strlen(piece) &&
                                 std::strcmp(check->moment_list + len - std::strlen(piece), piece) == 0;
            if (!repeated && len + std::strlen(piece) <= GELENKLASTEN_MOMENT_LIST)
                std::memcpy(check->moment_list + len, piece, std::strlen(piece) + 1);
        }
    }
    if (compression && check->negative_n++ == 0)
        check->negative_first = number;
}

int Add_Imported_Gelenklasten_Rows(int list, const GelenklastenListRow *rows, int n)
{
    if (!Get_Row_Table(list) || !rows)
        return 0;
    auto *at = static_cast<GelenklastenListRow *>(Get_First_Table_Row(list));
    int placed = 0;
    for (int i = 0; i < n; i++) {
        if (at && row_is_empty(at)) {
            std::memcpy(at->name, rows[i].name, sizeof at->name);
            at->name[GELENKLASTEN_NAME_SIZE - 1] = 0;
            at->N1 = rows[i].N1;
            at->N2 = rows[i].N2;
            at->V1z = rows[i].V1z;
            at->V2z = rows[i].V2z;
            at->V1y = rows[i].V1y;
            at->V2y = rows[i].V2y;
            at = static_cast<GelenklastenListRow *>(Get_Next_Table_Row(list));
            placed++;
            continue;
        }
        at = nullptr; // from the first row with values on, everything is appended
        if (!append_row(list, &rows[i]))
            break;
        placed++;
    }
    return placed;
}

namespace {

// The two lines on the combinations taken with a compression.
void fill_compression_lines(const GelenklastenImportCheck *check)
{
    char line[200];
    if (check->negative_n == 1)
        std::snprintf(line, sizeof line, "1 Kombination hat eine Druckkraft N < 0 (Import Lk %d)",
                      check->negative_first);
    else
        std::snprintf(line, sizeof line, "%d Kombinationen haben eine Druckkraft N < 0 (die erste: Import Lk %d)",
                      check->negative_n, check->negative_first);
    Fill_Message((std::string(line) + ": übernommen, wie das Bauteil sie liefert.").c_str());
    Fill_Message(check->negative_n == 1
                     ? "Der Anschluss nimmt nur Zugkräfte auf; die Berechnung weist diese Kombination nicht nach."
                     : "Der Anschluss nimmt nur Zugkräfte auf; die Berechnung weist diese Kombinationen nicht nach.");
}

} // namespace

void Show_Import_Refusals(const GelenklastenImportCheck *check)
{
    if (!check || !(check->moments || check->ignored_n || check->negative_n > 0))
        return;
    Init_Message();
    if (check->moments) {
        char line[GELENKLASTEN_MOMENT_LIST + 8];
        std::snprintf(line, sizeof line, "Lk %s", check->moment_list);
        Fill_Message(line);
        std::snprintf(line, sizeof line, "Achtung: Biegemoment überschreitet den zulässigen Wert von %.0lf kNm!",
                      GELENKLASTEN_IMPORT_LIMIT);
        Fill_Message(line);
        Fill_Message("Der Anschluss sollte biegesteif ausgeführt werden.");
        if (check->ignored_n) {
            Fill_Message("*****************");
            Fill_Message("Normalkräfte werden ignoriert.");
        }
        if (check->negative_n > 0) {
            Fill_Message("*****************");
            fill_compression_lines(check);
        }
    } else {
        if (check->ignored_n)
            Fill_Message("Normalkräfte werden ignoriert.");
        if (check->negative_n > 0)
            fill_compression_lines(check);
    }
    (void)Draw_Message(); // an information: no answer is asked for
}

// --- the component import ---

int Import_Gelenklasten(void)
{
    const int list = Get_Gelenklasten_Active_List();
    GelenklastenListRow layout{};
    if (list < 0 || !active_layout(&layout) || Host_Get_Refresh_Mode())
        return 0;
    const int cuts = layout.sides == GELENKLASTEN_SIDES_BOTH ? 2 : 1;
    // N, V_z and V_y of each cut (those of a layout without normal or shear
    // forces are left out with a word).
    GelenklastenImportInfo info = {cuts, cuts * 3, GELENKLASTEN_IMPORT_MAX, 0, nullptr, nullptr};
    const int k = cuts == 1 ? 0 : 1;
    const int asked = Show_Question_Box(1, GELENKLASTEN_FORCE_BOX_W[k], GELENKLASTEN_FORCE_BOX_H[k], nullptr, &info,
                                        Draw_Force_Import_Info);
    if (!asked)
        return 0;
    HostComponentInfo *picked = Select_Host_Component(3);
    if (!picked)
        return 0;
    // The picker's record is overwritten by the next selection: keep what the log needs.
    char component[HOST_COMPONENT_TEXT], last_action[HOST_COMPONENT_TEXT];
    std::snprintf(component, sizeof component, "%s", picked->name);
    std::snprintf(last_action, sizeof last_action, "%s", picked->last_action);
    static const char *const labels[2] = {"Träger (rechts)", "Träger (links)"};
    const int rows = cuts == 1 ? Import_BeamCutResults0(picked, GELENKLASTEN_IMPORT_MAX, 4159, 1, 58)
                               : Import_BeamCutMultiResults0(picked, GELENKLASTEN_IMPORT_MAX, 28735, 0, 58, 2, labels);
    if (rows <= 0) {
        Free_Cut_Import();
        return 0;
    }
    const char *texts[2] = {nullptr, nullptr};
    if (cuts == 1) {
        texts[0] = Get_Cut_Result_Info(0);
    } else {
        for (int k = 0; k < 2; k++) {
            const VYRExportObject *cut = Get_Cut_Object(k);
            if (!cut) {
                Free_Cut_Import();
                return 0;
            }
            texts[k] = cut->text ? cut->text : cut->name;
        }
    }
    const int n = std::min(rows, (int)GELENKLASTEN_IMPORT_MAX);
    auto *imported = alloc_block<GelenklastenListRow>("GelenklastenListRow", n);
    GelenklastenImportCheck check{};
    int bad_row = 0, too_large_row = 0;
    for (int i = 0; i < n && !bad_row && !too_large_row; i++) {
        float forces[CUT_VALUES_PER_CUT * 2] = {};
        (void)Get_Cut_Result_Forces(i, forces, CUT_VALUES_PER_CUT * cuts);
        for (int v = 0; v < CUT_VALUES_PER_CUT * cuts; v++)
            if (!std::isfinite(forces[v]))
                bad_row = i + 1;
            else if (!too_large_row && std::fabs(forces[v]) > MAX_IMPORT_FORCE_KN)
                too_large_row = i + 1;
        imported[i] = layout;
        char name[GELENKLASTEN_IMPORT_NAME];
        std::snprintf(name, sizeof name, "Import Lk %d", i + 1);
        Pad_Gelenklasten_Name(imported[i].name, name);
        Convert_Imported_Forces(forces, cuts, i + 1, &imported[i], &check);
    }
    if (bad_row || too_large_row) {
        Free_Cut_Import();
        Free_Block(__FILE__, __LINE__, "GelenklastenListRow", imported);
        if (bad_row)
            PrintMessage("Lk %d: Die Schnittgrößen sind keine gültigen Zahlen.\nEs wurden keine Daten übernommen.",
                         bad_row);
        else
            PrintMessage(TOO_LARGE_MESSAGE, "Lk", too_large_row, MAX_IMPORT_FORCE_KN);
        return 0;
    }
    const WriteResult logged = Append_EXP_Import_Info(component, last_action, cuts, labels, texts, std::time(nullptr));
    Free_Cut_Import();
    const int placed = Add_Imported_Gelenklasten_Rows(list, imported, n);
    note_left_out(n, placed);
    Free_Block(__FILE__, __LINE__, "GelenklastenListRow", imported);
    if (logged != WRITE_OK)
        PrintMessage("Die Informationen zum Import konnten nicht gespeichert werden.");
    Show_Import_Refusals(&check);
    return placed > 0;
}

// --- the text-file import ---

namespace {

// The values per combination of a layout with or without the transverse
// force V_y.
int text_values(int sides, int hide_n, int hide_v, int with_vy)
{
    const int per_side = (hide_n ? 0 : 1) + (hide_v ? 0 : 1 + (with_vy ? 1 : 0));
    if (sides == GELENKLASTEN_SIDES_BOTH)
        return 2 * per_side;
    if (sides == GELENKLASTEN_SIDES_RIGHT || sides == GELENKLASTEN_SIDES_LEFT)
        return per_side;
    return 0;
}

// The values a combination of a text file holds, by name in their order:
// "N, Vz" or "N, Vz, Vy" for one side, both sides one after the other.
std::string text_values_named(int sides, int hide_n, int hide_v, int with_vy)
{
    std::string one;
    auto add = [&one](const char *name) { one += (one.empty() ? "" : ", ") + std::string(name); };
    if (!hide_n)
        add("N");
    if (!hide_v) {
        add("Vz");
        if (with_vy)
            add("Vy");
    }
    if (sides != GELENKLASTEN_SIDES_BOTH)
        return one;
    return one + " (rechts), " + one + " (links)";
}

// The layouts a text file may have: "je Kombination 2 Werte (N, Vz) oder 3
// Werte (N, Vz, Vy)", or the one without V_y where there is no other.
std::string text_layouts_named(const GelenklastenListRow &layout, int r0, int r1)
{
    const std::string without = text_values_named(layout.sides, layout.hide_n, layout.hide_v, 0);
    char text[300];
    if (r1 > r0)
        std::snprintf(text, sizeof text, "je Kombination %d Werte (%s) oder %d Werte (%s)", r0, without.c_str(), r1,
                      text_values_named(layout.sides, layout.hide_n, layout.hide_v, 1).c_str());
    else
        std::snprintf(text, sizeof text, "je Kombination %d %s (%s)", r0, r0 == 1 ? "Wert" : "Werte", without.c_str());
    return text;
}

// The bytes of a name as the reader keeps them: the rest of its line.
const int TEXT_NAME_ROOM = KEYWORD_LINE_SIZE;

// One reading of a '#S' file with n values a combination, made without a
// box, and what it found.
struct TextRecords {
    double *values;
    char *names; // TEXT_NAME_ROOM bytes a record
    int n;
    int count;              // the records kept (at most GELENKLASTEN_IMPORT_MAX)
    int total;              // the records of the block
    std::vector<int> lines; // the file's line of each record
    int status;         // KEYWORD_READ_*
    int refused;        // DECIMAL_WORD_* of a token that is no number
    int refused_record; // its combination, from 1
    std::string word;   // the token
    std::string message_text; // the reader's reason, empty when in order
    int refused_line;
    int most_line;      // the most numbers a line held
    int over_lines;     // combinations whose numbers ran over a line end
    int odd;            // the first combination (from 0) whose name begins with a number; -1 none
    int all_odd;        // every name begins with a number
    bool ok() const { return (status == KEYWORD_READ_OK || status == KEYWORD_READ_CAPPED) && count > 0; }
    // Every line one combination, and no name that begins with a number.
    bool clean() const { return ok() && odd < 0 && over_lines == 0; }
};

const char *record_name(const TextRecords &t, int k)
{
    char *name = t.names + (size_t)k * TEXT_NAME_ROOM;
    name[TEXT_NAME_ROOM - 1] = 0;
    return name;
}

// Sets the file to its start, past a UTF-8 byte order mark.
void rewind_past_mark(FILE *f)
{
    std::rewind(f);
    unsigned char mark[3] = {0, 0, 0};
    if (std::fread(mark, 1, 3, f) != 3 || mark[0] != 0xEF || mark[1] != 0xBB || mark[2] != 0xBF)
        std::rewind(f);
}

void read_text_records(FILE *f, TextRecords *t)
{
    rewind_past_mark(f);
    t->count = 0;
    std::memset(t->names, 0, (size_t)GELENKLASTEN_IMPORT_MAX * TEXT_NAME_ROOM);
    (void)Read_Keyword_Records_In(f, t->values, &t->count, t->n, t->n, GELENKLASTEN_IMPORT_MAX, t->names,
                                  TEXT_NAME_ROOM, 'S', KEYWORD_QUIET | KEYWORD_FIELD_NUMBERS | KEYWORD_COUNT_ALL);
    t->count = std::clamp(t->count, 0, (int)GELENKLASTEN_IMPORT_MAX);
    t->status = Get_Keyword_Read_Status(&t->refused_line);
    const char *word = "";
    t->refused = Get_Keyword_Refusal(&t->refused_record, &word);
    t->word = word;
    t->total = std::max(Get_Keyword_Block_Records(), t->count);
    t->lines.resize((size_t)t->total);
    for (int k = 0; k < t->total; k++)
        t->lines[(size_t)k] = Get_Keyword_Record_Line(k);
    t->most_line = Get_Keyword_Most_Line_Values();
    t->over_lines = Get_Keyword_Records_Over_Lines();
    t->odd = -1;
    t->all_odd = t->count > 0;
    for (int k = 0; k < t->count; k++) {
        const int leading = Count_Keyword_Leading_Numbers(record_name(*t, k)) > 0;
        if (leading && t->odd < 0)
            t->odd = k;
        t->all_odd = t->all_odd && leading;
    }
}

// One box of the text import, its lines split at '\n', titled as the
// page's button names the import.
void say(const std::string &text)
{
    Init_Message();
    Set_Message_Title("Schnittgrößen aus Text-Datei");
    for (size_t from = 0; from <= text.size();) {
        const size_t end = std::min(text.find('\n', from), text.size());
        Fill_Message(text.substr(from, end - from).c_str());
        from = end + 1;
    }
    (void)Draw_Message();
}

// The box of a number the import does not take, in the words of the number
// fields: the file's line, the combination it would be and the word.
void refuse_number(int line, int combination, const std::string &word, int kind)
{
    char head[400];
    std::snprintf(head, sizeof head, "Zeile %d (Kombination %d): «%.60s»", line, combination, word.c_str());
    std::string text = head;
    if (kind == DECIMAL_WORD_TOO_LARGE) {
        char limit[120];
        std::snprintf(limit, sizeof limit,
                      " liegt außerhalb des Bereichs: eine Schnittgröße liegt innerhalb von ±%.0f kN.",
                      MAX_IMPORT_FORCE_KN);
        text += limit;
    } else if (kind == DECIMAL_WORD_TOO_SMALL) {
        text += " liegt zu nahe an 0, um als Zahl gelesen zu werden.\nFür 0 bitte 0 schreiben.";
    } else {
        text += " ist keine gültige Zahl.";
    }
    say(text + "\nEs wurden keine Daten übernommen.");
}

// A file whose combinations hold more numbers than either layout, or some
// the one and some the other: refused with the layouts named, never a force
// taken for the start of a name.
void refuse_numbers_in_name(const TextRecords &t, const GelenklastenListRow &layout, int r0, int r1)
{
    std::string first = record_name(t, t.odd);
    first = first.substr(first.find_first_not_of(" \t;"));
    first = first.substr(0, first.find_first_of(" \t;"));
    char text[800];
    std::snprintf(text, sizeof text,
                  "Kombination %d: der Name beginnt mit der Zahl «%s»: die Zeile hält mehr Zahlen, als die Tabelle\n"
                  "nimmt, oder die Kombinationen der Datei halten ungleich viele.\n"
                  "Erwartet werden in jeder Zeile %s, danach der Name.\n"
                  "Es wurden keine Daten übernommen.",
                  t.odd + 1, first.c_str(), text_layouts_named(layout, r0, r1).c_str());
    say(text);
}

// The first combination of a reading as "N 0, V_z 40, Bezeichnung «1 OG
// Decke»": its values by name in the layout (with V_y or not), then its name.
std::string first_row_read(const TextRecords &t, const GelenklastenListRow &layout, int with_vy)
{
    std::vector<std::string> labels;
    const int sides = layout.sides == GELENKLASTEN_SIDES_BOTH ? 2 : 1;
    for (int side = 0; side < sides; side++) {
        const char *where = sides == 1 ? "" : side == 0 ? " (rechts)" : " (links)";
        if (!layout.hide_n)
            labels.push_back(std::string("N") + where);
        if (!layout.hide_v) {
            labels.push_back(std::string("V_z") + where);
            if (with_vy)
                labels.push_back(std::string("V_y") + where);
        }
    }
    std::string text;
    for (int j = 0; j < t.n && j < (int)labels.size(); j++) {
        char value[64];
        std::snprintf(value, sizeof value, " %.15g, ", t.values[j]);
        text += labels[(size_t)j] + value;
    }
    std::string name = record_name(t, 0);
    name = name.substr(0, std::min(name.size(), (size_t)(GELENKLASTEN_IMPORT_NAME - 1)));
    return text + "Bezeichnung «" + name + "»";
}

// The one reading of the question: a file whose lines all hold three
// numbers before the name while the page shows no V_y. The third number is
// a transverse force or the start of the name ("1 OG Decke"): the person is
// asked, the name the answer without a word (Enter, Esc); with nobody to ask
// the name is kept and *unasked set.
int ask_transverse_reading(const TextRecords &without, const TextRecords &with, const GelenklastenListRow &layout,
                           int *unasked)
{
    Init_Message();
    Set_Message_Title("Nachfrage");
    Fill_Message("Jede Zeile der Datei hält eine Zahl mehr, als die Tabelle ohne Querkraft V_y nimmt:");
    Fill_Message("die letzte Zahl kann zum Namen gehören (\"1 OG\") oder eine Querkraft V_y sein.");
    char line[400];
    std::snprintf(line, sizeof line, "Die erste Kombination (Zeile %d der Datei), gelesen",
                  without.lines.empty() ? 0 : without.lines[0]);
    Fill_Message(line);
    Fill_Message(("  ohne V_y:  " + first_row_read(without, layout, 0)).c_str());
    Fill_Message(("  mit V_y:   " + first_row_read(with, layout, 1)).c_str());
    Fill_Message("Soll die Zahl als Querkraft V_y gelesen werden? (Nein: sie bleibt Teil des Namens.)");
    const int yes = Answer_is_Yes(0);
    *unasked = Host_Question_Unanswered();
    return *unasked ? 0 : yes;
}

// Of two readings that met a token that is no number, the one that read
// further (the shown one where both stopped on the same line): the other
// stopped at a name its layout took for a number. Null when neither did.
const TextRecords *refused_further(const TextRecords &shown, const TextRecords *other)
{
    auto refused = [](const TextRecords *t) { return t && t->status == KEYWORD_READ_BAD_TOKEN; };
    if (refused(&shown) && !(refused(other) && other->refused_line > shown.refused_line))
        return &shown;
    return refused(other) ? other : nullptr;
}

// Of the file read in the layout the page shows (shown) and in the other
// one (other, null when there is none), the reading the file's own count
// of numbers gives: the one with a combination a line and no name that
// begins with a number, the shown one first; a shown one whose
// combinations run over lines as the format allows. With V_y hidden, a file
// each of whose names in the shown reading begins with the number the other
// takes as V_y is asked about (ask_transverse_reading). Null when neither
// fits: the reason is said.
const TextRecords *fitting_reading(const TextRecords &shown, const TextRecords *other,
                                   const GelenklastenListRow &layout, int r0, int r1, int *unasked)
{
    if (shown.clean())
        return &shown;
    if (other && other->clean()) {
        if (other->n > shown.n && shown.ok() && shown.all_odd && shown.over_lines == 0)
            return ask_transverse_reading(shown, *other, layout, unasked) ? other : &shown;
        return other;
    }
    if (shown.ok() && shown.odd < 0)
        return &shown;
    // The wider reading names the number that is too many.
    const TextRecords *wide = other && other->n > shown.n ? other : &shown;
    const TextRecords *narrow = wide == &shown ? other : &shown;
    if (wide->ok() && wide->odd >= 0)
        refuse_numbers_in_name(*wide, layout, r0, r1);
    else if (narrow && narrow->ok() && narrow->odd >= 0)
        refuse_numbers_in_name(*narrow, layout, r0, r1);
    else if (const TextRecords *r = refused_further(shown, other))
        refuse_number(r->refused_line, r->refused_record, r->word, r->refused);
    else if (shown.status != KEYWORD_READ_OK)
        say(shown.message_text);
    else
        say("Es wurden keine Schnittgrößenkombinationen eingelesen.\nBitte überprüfen Sie das Dateiformat.");
    return nullptr;
}

// Reads the chosen file in the layout its own count of numbers gives:
// without V_y (r0 values), or with it (r1). The reading taken (*with_vy
// set), or null when nothing is read; every refusal is said.
const TextRecords *read_text_file_layout(FILE *f, TextRecords reads[2], const GelenklastenListRow &layout, int *with_vy,
                                         int *unasked)
{
    const int r0 = text_values(layout.sides, layout.hide_n, layout.hide_v, 0);
    const int r1 = text_values(layout.sides, layout.hide_n, layout.hide_v, 1);
    const int shown_vy = !Get_Gelenklasten_Hide_Vy() && r1 > r0;
    reads[0].n = r0;
    reads[1].n = r1;
    read_text_records(f, &reads[0]);
    reads[0].message_text = Get_Keyword_Read_Message();
    if (r1 > r0) {
        read_text_records(f, &reads[1]);
        reads[1].message_text = Get_Keyword_Read_Message();
    }
    const TextRecords &shown = reads[shown_vy];
    const TextRecords *other = r1 > r0 ? &reads[!shown_vy] : nullptr;
    const TextRecords *t = fitting_reading(shown, other, layout, r0, r1, unasked);
    if (!t)
        return nullptr;
    *with_vy = t == &reads[1] && r1 > r0;
    // A file of the earlier layout holds one number a line (the shear force
    // of a combination). Read as records of several values, its shear forces
    // would become normal forces and half its combinations would be lost;
    // taken as V alone, a file of the present layout written one value a
    // line would be misread the other way. Neither is guessed: such a file
    // is refused and the layouts named.
    if (t->n > 1 && t->most_line == 1) {
        say("Die Datei enthält je Zeile nur einen Wert (wie das frühere Format mit einer Querkraft je\n"
            "Kombination). Erwartet werden in einer Zeile " +
            text_layouts_named(layout, r0, r1) + ".\nEs wurden keine Daten übernommen.");
        return nullptr;
    }
    return t;
}

// The first combination (from 0) with a force beyond the load table's
// limit; -1 for none.
int too_large_value(const TextRecords &t, int *column)
{
    for (int i = 0; i < t.count * t.n; i++)
        if (std::fabs(t.values[i]) > MAX_IMPORT_FORCE_KN) {
            *column = i % t.n;
            return i / t.n;
        }
    return -1;
}

// Whether the whole file is UTF-8 with at least one character beyond ASCII
// (a byte order mark counts): its names are then converted to the program's
// code page. Overlong forms and surrogates are no UTF-8.
bool file_is_utf8(FILE *f)
{
    std::rewind(f);
    bool beyond_ascii = false;
    int need = 0, length = 0;
    unsigned cp = 0;
    for (int c; (c = std::fgetc(f)) != EOF;) {
        if (need > 0) {
            if ((c & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (unsigned)(c & 0x3F);
            if (--need == 0 && ((length == 2 && cp < 0x80) || (length == 3 && cp < 0x800) ||
                                (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF)))
                return false;
            continue;
        }
        if (c < 0x80)
            continue;
        beyond_ascii = true;
        if ((c & 0xE0) == 0xC0)
            need = 1, cp = (unsigned)(c & 0x1F);
        else if ((c & 0xF0) == 0xE0)
            need = 2, cp = (unsigned)(c & 0x0F);
        else if ((c & 0xF8) == 0xF0)
            need = 3, cp = (unsigned)(c & 0x07);
        else
            return false;
        length = need + 1;
    }
    std::clearerr(f);
    return need == 0 && beyond_ascii;
}

// What the closing box of a text import says.
struct TextImportNotes {
    int compression = 0;      // rows taken with a compression N < 0
    int compression_line = 0; // the file's line of the first
    std::string lacking;      // characters without a form in CP850: " U+20AC (Zeile 3),"
    int lacking_count = 0;
    int unasked = 0; // the three numbers of each line read as N, V_z and the name, unasked
    std::string unasked_example;
};

// A name of the file as the table keeps it (at most 40 characters): UTF-8
// converted to the code page (a character it lacks becomes '?' and is noted
// with its line), other bytes as they stand.
void import_name(const char *raw, bool utf8, int line, char *out, TextImportNotes *notes)
{
    const int room = GELENKLASTEN_IMPORT_NAME - 1;
    int n = 0;
    if (!utf8) {
        Host_Copy_Text(out, raw, room + 1);
        return;
    }
    const auto *p = reinterpret_cast<const unsigned char *>(raw);
    const auto *end = p + std::strlen(raw);
    while (p < end && n < room) {
        const unsigned char *start = p;
        const int c = Host_Next_UTF8_As_CP850(&p, end);
        if (c > 0) {
            out[n++] = (char)c;
            continue;
        }
        if (c == 0)
            continue;
        out[n++] = '?';
        const HostUTF8Char u = Host_Read_UTF8(start, end);
        notes->lacking_count++;
        if (notes->lacking_count <= 8) {
            char piece[40];
            std::snprintf(piece, sizeof piece, " U+%04X (Zeile %d),", u.cp, line);
            notes->lacking += piece;
        }
    }
    out[n] = 0;
}

// The list rows of the records read with r values (with V_y or not), every
// force as the file writes it: a compression stays, the calculation refuses
// it as it refuses one typed.
void text_rows(const TextRecords &t, const GelenklastenListRow &layout, int with_vy, bool utf8,
               GelenklastenListRow *rows, int n, TextImportNotes *notes)
{
    const int r = t.n;
    for (int k = 0; k < n; k++) {
        const double *v = t.values + (size_t)k * r;
        GelenklastenListRow &row = rows[k];
        row = layout;
        char name[GELENKLASTEN_IMPORT_NAME];
        import_name(record_name(t, k), utf8, t.lines[(size_t)k], name, notes);
        Pad_Gelenklasten_Name(row.name, name);
        int j = 0;
        bool compression = false;
        const int first = layout.sides == GELENKLASTEN_SIDES_LEFT ? 2 : 1;
        const int last = layout.sides == GELENKLASTEN_SIDES_BOTH ? 2 : first;
        for (int side = first; side <= last; side++) {
            SideFields s = side_fields(&row, side);
            if (!layout.hide_n) {
                *s.n = v[j++];
                compression = compression || is_compression(*s.n);
            }
            if (!layout.hide_v) {
                *s.vz = v[j++];
                if (with_vy)
                    *s.vy = v[j++];
            }
        }
        if (compression && notes->compression++ == 0)
            notes->compression_line = t.lines[(size_t)k];
    }
}

// The one closing box of a text import, when it has something to say: the
// combinations the table could not take, compressions, characters the code
// page lacks, a reading nobody was asked about.
void show_text_import_notes(const TextRecords &t, int placed, const TextImportNotes &notes)
{
    std::string text;
    char line[400];
    if (placed < t.total) {
        const int from = placed + 1, to = t.total;
        std::snprintf(line, sizeof line,
                      "Die Tabelle fasst höchstens %d Lastkombinationen: übernommen wurden %d der %d Kombinationen "
                      "der Datei.\n",
                      GELENKLASTEN_MAX_ROWS, placed, t.total);
        text += line;
        if (from == to)
            std::snprintf(line, sizeof line, "Nicht übernommen: Kombination %d (Zeile %d der Datei).\n", from,
                          t.lines[(size_t)from - 1]);
        else
            std::snprintf(line, sizeof line, "Nicht übernommen: Kombination %d bis %d (Zeile %d bis %d der Datei).\n",
                          from, to, t.lines[(size_t)from - 1], t.lines[(size_t)to - 1]);
        text += line;
    }
    if (notes.compression > 0) {
        if (notes.compression == 1)
            std::snprintf(line, sizeof line, "1 Kombination hat eine Druckkraft N < 0 (Zeile %d)",
                          notes.compression_line);
        else
            std::snprintf(line, sizeof line, "%d Kombinationen haben eine Druckkraft N < 0 (die erste in Zeile %d)",
                          notes.compression, notes.compression_line);
        text += std::string(line) + ": übernommen, wie die Datei sie schreibt.\n" +
                "Der Anschluss nimmt nur Zugkräfte auf; die Berechnung weist " +
                (notes.compression == 1 ? "diese Kombination" : "diese Kombinationen") + " nicht nach.\n";
    }
    if (notes.lacking_count > 0) {
        std::string list = notes.lacking.substr(0, notes.lacking.size() - 1);
        if (notes.lacking_count > 8)
            list += " und weitere";
        std::snprintf(line, sizeof line,
                      "%d Zeichen der Namen %s in der Codepage 850 keine Form und %s durch «?» ersetzt:\n%s.\n",
                      notes.lacking_count, notes.lacking_count == 1 ? "hat" : "haben",
                      notes.lacking_count == 1 ? "wurde" : "wurden", list.c_str() + 1);
        text += line;
    }
    if (notes.unasked)
        text += "Jede Zeile hält eine Zahl mehr, als die Tabelle ohne Querkraft V_y nimmt. Ohne Rückfrage gelesen\n"
                "wie die Tabelle es vorsieht, die Zahl als Teil des Namens: " +
                notes.unasked_example + ".\n";
    if (!text.empty())
        say(text.substr(0, text.size() - 1));
}

} // namespace

int Gelenklasten_Text_Values(int sides, int hide_n, int hide_v)
{
    return text_values(sides, hide_n, hide_v, !Get_Gelenklasten_Hide_Vy());
}

namespace {

// Reads the chosen file and appends its rows to the list (what is refused
// is said); the rows placed.
int import_text_rows(FILE *f, int list, const GelenklastenListRow &layout, TextRecords reads[2])
{
    const bool utf8 = file_is_utf8(f);
    int with_vy = 0;
    TextImportNotes notes;
    const TextRecords *t = read_text_file_layout(f, reads, layout, &with_vy, &notes.unasked);
    if (!t)
        return 0;
    if (t->count == 0) {
        say("Es wurden keine Schnittgrößenkombinationen eingelesen.\nBitte überprüfen Sie das Dateiformat.");
        return 0;
    }
    int column = 0;
    const int large = too_large_value(*t, &column);
    if (large >= 0) {
        char word[64];
        std::snprintf(word, sizeof word, "%.15g", t->values[(size_t)large * t->n + column]);
        refuse_number(t->lines[(size_t)large], large + 1, word, DECIMAL_WORD_TOO_LARGE);
        return 0;
    }
    if (notes.unasked)
        notes.unasked_example = first_row_read(*t, layout, 0);
    // Empty rows at the table's head (a cleared table's one) are filled
    // first, as the component import fills them; the rest is appended while
    // the table has room.
    int empty = 0;
    for (auto *r = static_cast<const GelenklastenListRow *>(Get_First_Table_Row(list));
         r && row_is_empty(r); r = static_cast<const GelenklastenListRow *>(Get_Next_Table_Row(list)))
        empty++;
    const int room = std::max(0, (int)GELENKLASTEN_MAX_ROWS - Get_Table_Row_Count(list) + empty);
    const int n = std::min(t->count, room);
    int placed = 0;
    if (n > 0) {
        auto *rows = alloc_block<GelenklastenListRow>("GelenklastenListRow", n);
        text_rows(*t, layout, with_vy, utf8, rows, n, &notes);
        placed = Add_Imported_Gelenklasten_Rows(list, rows, n);
        Free_Block(__FILE__, __LINE__, "GelenklastenListRow", rows);
    }
    show_text_import_notes(*t, placed, notes);
    return placed;
}

} // namespace

int Import_Gelenklasten_Text_File(void)
{
    const int list = Get_Gelenklasten_Active_List();
    GelenklastenListRow layout{};
    if (list < 0 || !active_layout(&layout) || Host_Get_Refresh_Mode())
        return 0;
    const int r0 = text_values(layout.sides, layout.hide_n, layout.hide_v, 0);
    const int r1 = text_values(layout.sides, layout.hide_n, layout.hide_v, 1);
    if (r0 < 1)
        return 0;
    const std::string named0 = text_values_named(layout.sides, layout.hide_n, layout.hide_v, 0);
    const std::string named1 = text_values_named(layout.sides, layout.hide_n, layout.hide_v, 1);
    GelenklastenImportInfo info = {1, r0, GELENKLASTEN_IMPORT_MAX, r1 > r0 ? r1 : 0, named0.c_str(), named1.c_str()};
    if (!Show_Question_Box(1, GELENKLASTEN_TEXT_BOX_W, GELENKLASTEN_TEXT_BOX_H, nullptr, &info, Draw_Text_Import_Info))
        return 0;
    // Cancelled, nothing to say; a file that could not be opened the sheet has named.
    FILE *f = Open_Keyword_File(0);
    if (!f)
        return 0;
    TextRecords reads[2] = {};
    for (TextRecords &t : reads) {
        t.values = alloc_block<double>("values", GELENKLASTEN_IMPORT_MAX * r1);
        t.names = alloc_block<char>("names", GELENKLASTEN_IMPORT_MAX * TEXT_NAME_ROOM);
    }
    const int placed = import_text_rows(f, list, layout, reads);
    std::fclose(f);
    for (TextRecords &r : reads) {
        Free_Block(__FILE__, __LINE__, "names", r.names);
        Free_Block(__FILE__, __LINE__, "values", r.values);
    }
    return placed > 0;
}

// --- the information box ---

void Show_Gelenklasten_Import_Info(void)
{
    if (Host_Get_Refresh_Mode())
        return;
    const int lines = std::min(Count_EXP_Lines(), (int)EXP_INFO_MAX_LINES + 2);
    const int height = std::max(544, LINE_STEP * lines + 44);
    (void)Show_Question_Box(-1, 700, height, nullptr, nullptr, Draw_EXP_Info); // information only
}

void Reset_Gelenklasten_Import_State(void) {}
