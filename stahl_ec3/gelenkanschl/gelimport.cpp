// Section forces for the load-table editor imported from a frame or beam
// component or from a text file with the block '#S'.
#include "stahl_ec3/gelenkanschl/gelimport.h"

#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "kvixextr/widgets/rowtab.h"
#include "kvixextr/widgets/viewarea.h"
#include "material/keyfile.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/shelldlg.h"
#include "vyrlib/vyrbusy.h"
#include "vyrlib/vyrcut.h"
#include "vyrlib/vyrmem.h"
#include "vyrlib/vyrtool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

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

// A row that holds no values yet: all six below 0.01 in magnitude.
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

// A normal force as a hinged connection takes it: compression is refused
// (0; below -1 kN noted).
double tension_only(double n, int *negative)
{
    if (n < 0.0) {
        if (n < -GELENKLASTEN_IMPORT_LIMIT)
            *negative = 1;
        return 0.0;
    }
    return n;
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
    static const BoxLine lines[] = {
        {"Es werden die am Gelenkknoten wirkenden Schnittgrößen", nullptr, PLAIN, NORMAL_FONT, LINE_STEP},
        {"importiert.", nullptr, PLAIN, NORMAL_FONT, GAP_STEP},
        {"Die Schnittgrößen werden von einer Textdatei im Ascii-Format", nullptr, PLAIN, NORMAL_FONT, LINE_STEP},
        {"eingelesen und an die bestehende Tabelle angehängt.", nullptr, PLAIN, NORMAL_FONT, LINE_STEP},
        {"Die Datei muss zunächst das Steuerwort '#S' enthalten,", nullptr, PLAIN, EMPHASIS_FONT, LINE_STEP},
        {"anschließend werden die Einlesewerte erwartet.", nullptr, PLAIN, NORMAL_FONT, LINE_STEP},
        {"Es können maximal %d Lastkombinationen", nullptr, WITH_MAXIMUM, NORMAL_FONT, GAP_STEP},
        {"mit genau %d Wert je Kombination eingelesen werden.", "mit genau %d Werten je Kombination eingelesen werden.",
         WITH_VALUES, EMPHASIS_FONT, LINE_STEP},
        {"Die Trennung erfolgt durch Leerzeichen oder Semikola,", nullptr, PLAIN, NORMAL_FONT, LINE_STEP},
        {"die Reihenfolge entspricht der Zahlenfolge in der Tabelle.", nullptr, PLAIN, NORMAL_FONT, LINE_STEP},
    };
    draw_box_lines(area, x, y, info, lines, 10);
}

// --- conversion and placing ---

void Convert_Imported_Forces(const float *forces, int cuts, int number, GelenklastenListRow *row,
                             GelenklastenImportCheck *check)
{
    if (!forces || !row || !check || cuts < 1)
        return;
    const int vy_hidden = Get_Gelenklasten_Hide_Vy();
    for (int k = 0; k < cuts && k < 2; k++) {
        const float *f = forces + CUT_VALUES_PER_CUT * k;
        const int side = cuts == 1 ? (row->sides == GELENKLASTEN_SIDES_LEFT ? 2 : 1) : k + 1;
        SideFields s = side_fields(row, side);
        // A force the list does not show never reaches the table unseen.
        double n = f[0];
        if (row->hide_n) {
            if (std::fabs(n) > GELENKLASTEN_IMPORT_LIMIT)
                check->ignored_n = 1;
            n = 0.0;
        }
        *s.n = tension_only(n, &check->negative_n);
        double vz = f[2], vy = f[1];
        if (row->hide_v || vy_hidden) {
            if (vy_hidden && std::fabs(vy) > GELENKLASTEN_IMPORT_LIMIT)
                check->ignored_vy = 1;
            vy = 0.0;
        }
        if (row->hide_v)
            vz = 0.0;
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

void Show_Import_Refusals(const GelenklastenImportCheck *check)
{
    if (!check || !(check->moments || check->ignored_n || check->negative_n || check->ignored_vy))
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
        if (check->negative_n) {
            Fill_Message("*****************");
            Fill_Message("Negative Normalkräfte (Druckkräfte) werden ignoriert.");
        }
        if (check->ignored_vy) {
            Fill_Message("*****************");
            Fill_Message("Querkräfte V_y werden ignoriert.");
        }
    } else {
        if (check->ignored_n)
            Fill_Message("Normalkräfte werden ignoriert.");
        if (check->negative_n)
            Fill_Message("Negative Normalkräfte (Druckkräfte) werden ignoriert.");
        if (check->ignored_vy)
            Fill_Message("Querkräfte V_y werden ignoriert.");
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
    const int vy_hidden = Get_Gelenklasten_Hide_Vy();
    const int cuts = layout.sides == GELENKLASTEN_SIDES_BOTH ? 2 : 1;
    GelenklastenImportInfo info = {cuts, cuts * (vy_hidden ? 2 : 3), GELENKLASTEN_IMPORT_MAX};
    const int asked = cuts == 1 ? Show_Question_Box(1, 330, 140, nullptr, &info, Draw_Force_Import_Info)
                                : Show_Question_Box(1, 340, 160, nullptr, &info, Draw_Force_Import_Info);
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

int Gelenklasten_Text_Values(int sides, int hide_n, int hide_v)
{
    const int per_side = (hide_n ? 0 : 1) + (hide_v ? 0 : 1 + (Get_Gelenklasten_Hide_Vy() ? 0 : 1));
    if (sides == GELENKLASTEN_SIDES_BOTH)
        return 2 * per_side;
    if (sides == GELENKLASTEN_SIDES_RIGHT || sides == GELENKLASTEN_SIDES_LEFT)
        return per_side;
    return 0;
}

int Import_Gelenklasten_Text_File(void)
{
    const int list = Get_Gelenklasten_Active_List();
    GelenklastenListRow layout{};
    if (list < 0 || !active_layout(&layout) || Host_Get_Refresh_Mode())
        return 0;
    const int r = Gelenklasten_Text_Values(layout.sides, layout.hide_n, layout.hide_v);
    if (r < 1)
        return 0;
    GelenklastenImportInfo info = {1, r, GELENKLASTEN_IMPORT_MAX};
    if (!Show_Question_Box(1, 390, 210, nullptr, &info, Draw_Text_Import_Info))
        return 0;
    auto *values = alloc_block<double>("values", GELENKLASTEN_IMPORT_MAX * r);
    auto *names = alloc_block<char>("names", GELENKLASTEN_IMPORT_MAX * GELENKLASTEN_IMPORT_NAME);
    int count = 0;
    const int messages = Host_Message_Count();
    (void)Read_Keyword_Records(values, &count, r, r, GELENKLASTEN_IMPORT_MAX, names, GELENKLASTEN_IMPORT_NAME, 'S');
    count = std::clamp(count, 0, (int)GELENKLASTEN_IMPORT_MAX);
    int bad = 0, too_large = 0;
    for (int i = 0; i < count * r && !bad; i++)
        if (!std::isfinite(values[i]))
            bad = i / r + 1;
        else if (!too_large && std::fabs(values[i]) > MAX_IMPORT_FORCE_KN)
            too_large = i / r + 1;
    int placed = 0;
    if (bad) {
        PrintMessage("Kombination %d: Die Schnittgrößen sind keine gültigen Zahlen.\nEs wurden keine Daten "
                     "übernommen.",
                     bad);
    } else if (too_large) {
        PrintMessage(TOO_LARGE_MESSAGE, "Kombination", too_large, MAX_IMPORT_FORCE_KN);
    } else if (count == 0) {
        // A reader that failed has named its reason already.
        if (Host_Message_Count() == messages)
            PrintMessage("Es wurden keine Schnittgrößenkombinationen eingelesen.\nBitte überprüfen Sie das "
                         "Dateiformat.");
    } else {
        const int vy_hidden = Get_Gelenklasten_Hide_Vy();
        int negative = 0;
        auto *rows = alloc_block<GelenklastenListRow>("GelenklastenListRow", count);
        for (int k = 0; k < count; k++) {
            const double *v = values + (size_t)k * r;
            GelenklastenListRow &row = rows[k];
            row = layout;
            char *name = names + (size_t)k * GELENKLASTEN_IMPORT_NAME;
            name[GELENKLASTEN_IMPORT_NAME - 1] = 0;
            Pad_Gelenklasten_Name(row.name, name);
            int j = 0;
            const int first = layout.sides == GELENKLASTEN_SIDES_LEFT ? 2 : 1;
            const int last = layout.sides == GELENKLASTEN_SIDES_BOTH ? 2 : first;
            for (int side = first; side <= last; side++) {
                SideFields s = side_fields(&row, side);
                if (!layout.hide_n)
                    *s.n = tension_only(v[j++], &negative);
                if (!layout.hide_v) {
                    *s.vz = v[j++];
                    if (!vy_hidden)
                        *s.vy = v[j++];
                }
            }
        }
        while (placed < count && append_row(list, &rows[placed]))
            placed++;
        Free_Block(__FILE__, __LINE__, "GelenklastenListRow", rows);
        note_left_out(count, placed);
        if (negative)
            PrintMessage("Negative Normalkräfte (Druckkräfte) werden ignoriert.");
    }
    Free_Block(__FILE__, __LINE__, "names", names);
    Free_Block(__FILE__, __LINE__, "values", values);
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
