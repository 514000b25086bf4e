// The register pages of the sheet and the exchange between the page
// variables and the typed record.
#include "stahl_ec3/typverb/typpage.h"
#include "host/consts.h"

#include "host/hostenv.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "host/px/hostpx.h"
#include "itools/ioli/iolicmp.h"
#include "itools/screen/scrpal.h"
#include "itools/screen/scrprim.h"
#include "kvixextr/widgets/viewarea.h"
#include "material/bolt/fasttab.h"
#include "material/material.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gellastpg.h"
#include "stahl_ec3/gelenkanschl/gelscreen.h"
#include "stahl_ec3/olihead.h"
#include "stahl_ec3/shelldlg.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "stahl_ec3/typverb/typconv.h"
#include "stahl_ec3/typverb/typexport.h"
#include "stahl_ec3/typverb/typnotes.h"
#include "stahl_ec3/typverb/typsel.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "vyrlib/vyrcut.h"
#include "vyrlib/vyrerror.h"
#include "vyrlib/vyrfile.h"
#include "vyrlib/vyrtext.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

TypverbPageState page;

// The picture's own hinged record (distinct from the calculation's).
GelenkanschlRecord picture;

const char *const type_texts[4] = {"IS", "IW", "IG", "IK"};
// The grades the catalogue's connections are made of, by their grade index.
const char *const steel_texts[3] = {"S 235", "S 275", "S 355"};
// The bolt grades of the catalogue, as the page lists them.
const BoltClass bolt_grades[2] = {BoltClass::Bc_4_6, BoltClass::Bc_10_9};

ChoiceListEntry type_entries[4];
ChoiceListEntry steel_entries[4];
ChoiceListEntry bolt_entries[3];
char bolt_texts[2][8];
char kept_class_text[8];
char kept_grade_text[24];

// The utilisations the load page shows (display-only number fields point
// into it until the page is built again).
std::vector<double> load_utils;

void start_values(void)
{
    page = TypverbPageState{};
    page.bolt_class_kept = -1;
    page.steel_grade_kept = -1;
    page.tool_available = -1;
    page.steel_grade_shown = -1; // none yet
}

struct Started {
    Started() { start_values(); }
} started;

// The steel list's entries: the three grades, and the kept grade of the file
// as a fourth (its name as the grade table has it, "S450" shown "S 450").
// Returns the count; *width the characters of the widest.
int fill_steel_list(int black, int *width)
{
    for (int i = 0; i < 3; ++i)
        steel_entries[i] = {black, steel_texts[i]};
    *width = 4; // as wide as "S 235" has always stood
    if (page.steel_grade_kept < 0)
        return 3;
    const char *name = Get_Steel_Grade_Name(0, page.steel_grade_kept);
    if (!name)
        name = "";
    if (name[0] == 'S' && name[1] >= '0' && name[1] <= '9')
        std::snprintf(kept_grade_text, sizeof kept_grade_text, "S %s", name + 1);
    else
        std::snprintf(kept_grade_text, sizeof kept_grade_text, "%s", name);
    steel_entries[3] = {black, kept_grade_text};
    const int len = (int)std::strlen(kept_grade_text);
    *width = len > *width ? len : *width;
    return 4;
}

// The choice lists in black; the bolt list with the kept class as its third
// entry. Returns the bolt list's count.
int fill_lists(void)
{
    const int black = Screen_Palette.black;
    for (int i = 0; i < 4; ++i)
        type_entries[i] = {black, type_texts[i]};
    for (int i = 0; i < 2; ++i) {
        std::snprintf(bolt_texts[i], sizeof bolt_texts[i], "%-4s", Bolt_Class_Name(bolt_grades[i]));
        bolt_entries[i] = {black, bolt_texts[i]};
    }
    if (!Bolt_Class_From_Number(page.bolt_class_kept))
        return 2;
    std::snprintf(kept_class_text, sizeof kept_class_text, "%-4s", Get_Bolt_Class_Name(page.bolt_class_kept));
    bolt_entries[2] = {black, kept_class_text};
    return 3;
}

} // namespace

TypverbPageState *Get_Typverb_Page_State(void)
{
    return &page;
}

void Set_Position_Frame_Title(void)
{
    char title[128];
    std::snprintf(title, sizeof title, "Position %s: %s", Get_Position_Number(), Get_Position_Title());
    VYRSetFrameTitle(title);
}

int Follow_Type_In_Position_Title(int type)
{
    // The host names a new position after the connection it was made for.
    static const char *const standard[4] = {"Typisierter Stirnplattenanschluss", "Typisierter Winkelanschluss",
                                            "Typisierter Winkelanschluss mit Spalt",
                                            "Typisierter Anschluss mit Ausklinkung"};
    if (type < 0 || type > 3)
        return 0;
    const std::string title = Get_Position_Title();
    const size_t begin = title.find_first_not_of(' ');
    if (begin == std::string::npos)
        return 0;
    const size_t end = title.find_last_not_of(' ') + 1;
    const std::string core = title.substr(begin, end - begin);
    bool is_standard = false;
    for (const char *s : standard)
        is_standard = is_standard || core == s;
    if (!is_standard || core == standard[type])
        return 0;
    Set_Position_Title((title.substr(0, begin) + standard[type] + title.substr(end)).c_str());
    Set_Position_Frame_Title();
    return 1;
}

void Copy_Sheet_To_Typverb(TypverbRecord *record)
{
    if (!record)
        return;
    TypverbEntry &e = record->entry;
    Take_Typverb_Candidate(&e);
    // A dimension of the input file that the page does not offer stays what
    // the calculation takes until the user confirms the page's or chooses one.
    e.chosen = Chosen_Dimension_To_Save(e.chosen);
    if (page.type_choice == TYPVERB_IK) {
        // A notched beam has no bolts: the page shows no bolt list, and the
        // record keeps its class and the entry its empty grade, as the
        // catalogue and the input file have them.
    } else if (page.bolt_choice == 1) {
        record->bolt_class = Bolt_Class_Number(bolt_grades[1]);
        std::snprintf(e.bolt_grade, sizeof e.bolt_grade, "%s", Bolt_Class_Name(bolt_grades[1]));
    } else if (page.bolt_choice == 2 && Bolt_Class_From_Number(page.bolt_class_kept)) {
        // A class of its own (8.8 by default) stays; the catalogue's grade
        // text of the entry is left for the search.
        record->bolt_class = page.bolt_class_kept;
    } else {
        record->bolt_class = Bolt_Class_Number(bolt_grades[0]);
        std::snprintf(e.bolt_grade, sizeof e.bolt_grade, "%s", Bolt_Class_Name(bolt_grades[0]));
    }
    // The entry's position is the grade index (S 235, S 275, S 355); the
    // fourth is the file's own grade, kept as it is.
    if (page.steel_choice >= 0 && page.steel_choice < 3)
        record->steel_grade = page.steel_choice;
    else if (page.steel_choice == 3 && page.steel_grade_kept >= 0)
        record->steel_grade = page.steel_grade_kept;
    record->type = page.type_choice;
    if (page.type_choice >= 0 && page.type_choice < 4)
        std::snprintf(e.type_code, sizeof e.type_code, "%s", type_texts[page.type_choice]);
    (void)Follow_Type_In_Position_Title(record->type);
    Store_Gelenklasten_Lists(&record->loads);
}

void Copy_Typverb_To_Sheet(TypverbRecord *record)
{
    if (!record)
        return;
    page.steel_grade_shown = record->steel_grade;
    const std::optional<BoltClass> bolt_class = Bolt_Class_From_Number(record->bolt_class);
    if (bolt_class == bolt_grades[1]) {
        page.bolt_choice = 1;
    } else if (bolt_class == bolt_grades[0]) {
        page.bolt_choice = 0;
    } else {
        page.bolt_class_kept = record->bolt_class;
        page.bolt_choice = 2;
    }
    if (record->steel_grade >= 0 && record->steel_grade < 3) {
        page.steel_choice = record->steel_grade;
    } else {
        page.steel_grade_kept = record->steel_grade;
        page.steel_choice = 3;
    }
    page.type_choice = record->type >= 0 && record->type < 4 ? record->type : 0;
    // The page shows its own choice for the file's dimension it calculated with.
    record->entry.chosen = Chosen_Dimension_On_Page(record->entry.chosen);
    Build_Typverb_Candidates(&record->entry);
}

void Apply_Sheet_Edit(TypverbRecord *record)
{
    if (!record)
        return;
    if (page.export_request == 1)
        Export_Typverb_Data(record);
    page.export_request = 0;
    if (page.quick_view_request == 1)
        Show_Decisive_Combination(record);
    page.quick_view_request = 0;
    const int grade_before = page.steel_grade_shown;
    Copy_Sheet_To_Typverb(record);
    (void)Update_Typverb_Choice(&record->entry); // a failed fill leaves the running number; the page shows it
    // Another grade is a choice of the user's: a change made for an earlier
    // choice is no longer the news of the page.
    if (grade_before >= 0 && record->steel_grade != grade_before)
        Clear_Typverb_Change_Note();
    Copy_Typverb_To_Sheet(record);
}

void Draw_Typverb_Page(TypverbRecord *record, int area, int x0, int y0, int x1, int y1)
{
    (void)y1;
    if (!record)
        return;
    const ScreenPalette &p = Screen_Palette;
    const int w = x1 - x0;
    Reset_Field_Id_Ring();
    int *on = Take_Field_Id_Cell(1);
    const int bolt_count = fill_lists();
    int steel_width = 4;
    const int steel_count = fill_steel_list(p.black, &steel_width);

    Add_Text_to_View_Area(area, x1 - 90, y0 + 10, "7K-MV415", p.font_small, p.dark_grey, 0);

    int y = y0 + 50;
    const int lx = x0 + 30, cx = x0 + 160;
    Add_Text_to_View_Area(area, lx, y, "Code", p.font_normal, p.black, 0);
    Add_Choice_List_to_View_Area(area, cx, y, type_entries, p.font_normal, 2, 4, &page.type_choice, on);
    y += 22;
    Add_Text_to_View_Area(area, lx, y, "Stahlfestigkeit", p.font_normal, p.black, 0);
    Add_Choice_List_to_View_Area(area, cx, y, steel_entries, p.font_normal, steel_width, steel_count,
                                 &page.steel_choice, on);
    y += 22;
    if (page.type_choice != TYPVERB_IK) {
        Add_Text_to_View_Area(area, lx, y, "Schraubenfestigkeit", p.font_normal, p.black, 0);
        Add_Choice_List_to_View_Area(area, cx, y, bolt_entries, p.font_normal, 3, bolt_count, &page.bolt_choice, on);
        y += 22;
    }

    const int xm = x0 + 30 + (w - 40) / 2;
    Add_Filled_Rect_to_View_Area(area, xm - 5, y0 + 36, xm + 170, y0 + 55, p.pale_yellow);
    Add_Action_Button(area, xm + 20, y0 + 50, "Daten exportieren", 0, &page.export_request);
    Add_Toggle_to_View_Area(area, xm + 20, y0 + 94, "Anschluss gespiegelt", p.font_normal, p.black, &record->mirrored,
                            on);

    y = (y > y0 + 116 ? y : y0 + 116) + 5;
    Add_Line_to_View_Area(area, 10, y, w - 50, y, p.dark_grey);
    y += 27;
    Draw_Typverb_Input(area, x0 + 30, &y, 22, 18, w - 40, 1);

    y += 5;
    const int line2 = y;
    Add_Line_to_View_Area(area, 10, line2, w - 50, line2, p.dark_grey);
    const int top = line2 + 5;
    const int height = (w - 540 < 340 ? w - 540 : 340) - 40;
    // The picture starts right of the result table and its button "maßgeb. Lk
    // anzeigen" (IS: up to x0 + 596).
    Add_Drawn_Box_to_View_Area(area, x0 + TYPPAGE_PICTURE_X, top, w - 50, top + height, record, Draw_Typverb_Picture);

    if (record->online) {
        y = line2 + 27;
        Add_Text_to_View_Area(area, x0 + 30, y, "Tragfähigkeit:", p.font_normal | VA_FONT_BOLD, p.black, 0);
        y += 22;
        Draw_Typverb_Results(record, area, x0 + 30, &y, 22, 18, w - 40, 1, &page.quick_view_request);
        // What the verdict leaves open or rests on, left of the picture.
        y += 4;
        Draw_Typverb_Notes(record, area, x0 + 30, &y, 22, TYPPAGE_PICTURE_X - 50);
    } else {
        // Forces the one-sided connection ignores are said without a
        // calculation too (online the notes name them).
        y = line2 + 27;
        Draw_Typverb_Ignored_Side(record, area, x0 + 30, &y, 22, TYPPAGE_PICTURE_X - 50);
    }
    // A load table without forces is no verification, online or not.
    if (Typverb_Has_No_Loads(record)) {
        y = record->online ? y + 4 : line2 + 27;
        Add_Text_to_View_Area(area, x0 + 30, y, TYPVERB_NO_LOADS_TEXT ".", p.font_normal | VA_FONT_BOLD, p.red, 0);
    }
}

void Draw_Typverb_Picture(int x1, int y1, int x2, int y2, void *user)
{
    TypverbRecord *record = static_cast<TypverbRecord *>(user);
    if (!record)
        return;
    Copy_Sheet_To_Typverb(record);
    const int converted = Convert_Typverb_To_Gelenkanschl(record, &picture);
    if (converted == TYPVERB_CONVERT_OK) {
        Draw_Gelenkanschl_View(x1, y1, x2, y2, &picture.model);
        return;
    }
    // Why there is nothing to draw, as the page above it and the print
    // list say it: a choice the catalogue holds no entry for is no missing
    // profile.
    const char *why = "Profil nicht verfügbar";
    if (converted == TYPVERB_CONVERT_NO_CONNECTION || !record->entry.profile[0])
        why = "Kein typisierter Anschluss gewählt";
    else if (record->entry.number == 0) // the choices stand, with no catalogue values
        why = "Kein Katalogeintrag für diese Auswahl";
    else if (converted == TYPVERB_CONVERT_DATA_ERROR)
        why = "Fehler beim Datencheck des Anschlusses";
    Fill_Gelenkanschl_View_Box(x1, y1, x2, y2);
    const int width = Get_Text_Width_In_Font(why, 4097); // the font of Draw_Screen_Text's kind 2
    Draw_Screen_Text((x1 + x2) / 2 - width / 2, (y1 + y2) / 2, why, 0, Screen_Palette.red, 2);
}

// The line of the forces of side 2 (Draw_Typverb_Ignored_Side) from y on:
// the room it takes with the space under it, 0 without one.
static int ignored_side_room(const TypverbRecord *record, int area, int x, int y, int width)
{
    int below = y;
    Draw_Typverb_Ignored_Side(record, area, x, &below, 22, width);
    return below > y ? below - y + 10 : 0;
}

// The options of the load mode from y0 + 20 on: forces at the reference
// point (once the table held them), at the hinge, or none (capacities
// only). The y of the last option.
static int draw_load_mode_options(GelenklastenTable &t, int area, int x0, int y0, int *on)
{
    const ScreenPalette &p = Screen_Palette;
    const int bold = p.font_normal | VA_FONT_BOLD;
    int y = y0 + 20;
    // Forces at the reference point, as a file may hold them, are offered
    // (and calculated, shown and edited) for the rest of the run once the
    // table held them.
    if (t.mode == GELENKLASTEN_MODE_REFERENCE)
        page.reference_offered = 1;
    if (page.reference_offered) {
        Add_Option_to_View_Area(area, x0 + 30, y, TYPPAGE_REFERENCE_OPTION_TEXT,
                                t.mode == GELENKLASTEN_MODE_REFERENCE ? bold : p.font_normal, p.black,
                                GELENKLASTEN_MODE_REFERENCE, &t.mode, on);
        y += 18;
    }
    Add_Option_to_View_Area(area, x0 + 30, y, "Schnittgrößen im Gelenk", t.mode == 1 ? bold : p.font_normal, p.black,
                            1, &t.mode, on);
    Add_Option_to_View_Area(area, x0 + 30, y + 18, "keine Schnittgrößen, nur Tragfähigkeiten ermitteln",
                            t.mode == 3 ? bold : p.font_normal, p.black, 3, &t.mode, on);
    return y;
}

// The row of the imports and "Tabelle löschen" under the options (y0 their
// top, moved down by an extra option): the import buttons where the host's
// force-selection tool is there and the table holds forces at the hinge,
// else "Tabelle löschen" alone. The table's reference line.
static int draw_table_buttons(const GelenklastenTable &t, int area, int x0, int y0, int *on)
{
    const ScreenPalette &p = Screen_Palette;
    GelenklastenRequests &req = *Get_Gelenklasten_Requests();
    if (page.tool_available > 0 && t.mode == GELENKLASTEN_MODE_HINGE) {
        const int yr = y0 + 68;
        // "Schnittgrößen aus <the programs' mark> Bauteil importieren": the
        // mark (56 x 15) between the two texts, each as wide as its font
        // draws it; the buttons right of it, moved on when the texts need it.
        const int lead = x0 + 10 + Get_Text_Width_In_Font("Schnittgrößen aus", p.font_normal) + 6;
        const int tail = lead + TYPPAGE_MARK_WIDTH + 6;
        const int text_end = tail + Get_Text_Width_In_Font("Bauteil importieren", p.font_normal);
        const int shift = text_end + 8 > x0 + 255 ? text_end + 8 - (x0 + 255) : 0;
        Add_Text_to_View_Area(area, x0 + 10, yr, "Schnittgrößen aus", p.font_normal, p.black, 0);
        Add_Bitmap_to_View_Area(area, "Sni7K.bmp", lead, yr - 12, lead + TYPPAGE_MARK_WIDTH - 1, yr + 2, WHITE_CI);
        Add_Text_to_View_Area(area, tail, yr, "Bauteil importieren", p.font_normal, p.black, 0);
        Add_Bitmap_Button_to_View_Area(area, x0 + 255 + shift, yr - 17, 51, 33, "SniGrImportButton.bmp", 0, WHITE_CI,
                                       0, Get_Force_Import_Help(), 1, &req.import_component, on);
        Add_Text_to_View_Area(area, x0 + 370 + shift, yr, "Schnittgrößen aus Text-Datei einlesen", p.font_normal,
                              p.black, 0);
        Add_Bitmap_Button_to_View_Area(area, x0 + 605 + shift, yr - 23, 51, 36, "SniGrImportButton.bmp", 76, WHITE_CI,
                                       0, "Schnittgrößen\naus Text-Datei\neinlesen", 1, &req.import_text, on);
        Add_Text_to_View_Area(area, x0 + 710 + shift, yr, "Tabelle löschen", p.font_normal, p.black, 0);
        Add_Bitmap_Button_to_View_Area(area, x0 + 810 + shift, yr - 23, 51, 36, "SniGrImportButton.bmp", 36, WHITE_CI,
                                       0, "Tabelle löschen", 1, &req.clear_table, on);
        return yr + 10;
    }
    req.import_component = req.import_text = 0;
    const int yr = y0 + 48;
    Add_Filled_Rect_to_View_Area(area, x0 + 400, yr - 4, x0 + 525, yr + 15, p.pale_yellow);
    Add_Action_Button(area, x0 + 425, yr, "Tabelle löschen", 0, &req.clear_table);
    return yr;
}

// Online: right of the list (its left edge lx, its reference line ye) the
// print list's verdict beside the list's head and, beside each row, the
// utilisation of its combination in the colour its line of the print list
// judges it with.
static void draw_utilisation_column(const TypverbRecord *record, int area, int lx, int ye)
{
    const ScreenPalette &p = Screen_Palette;
    const int bold = p.font_normal | VA_FONT_BOLD;
    const GelenklastenTable &t = record->loads;
    // The U column right of the list's name column.
    const int ux = lx + Gelenklasten_Value_Columns_Width(GELENKLASTEN_SIDES_RIGHT, 0, 0) + GELENKLASTEN_NAME_COLUMN + 10;
    Add_Text_to_View_Area(area, ux + 30, ye + 65, "U", bold, p.black, 0);
    const int n = t.count < record->result_count ? t.count : record->result_count;
    load_utils.assign(n > 0 ? static_cast<size_t>(n) : 0, 0.0);
    int *off = Take_Field_Id_Cell(0);
    const bool ik = Get_Typverb_Type_Code(&record->entry) == TYPVERB_IK;
    // A pass whose verdict is not complete is never drawn as a plain one.
    const TypverbNotes notes = Get_Typverb_Notes(record);
    const int pass_colour = notes.incomplete ? Typverb_Notes_Colour() : p.green;
    if (const char *head = Typverb_Notes_Head(notes)) {
        // Right of the list's head: the verdict of the print list.
        int head_width = 0;
        (void)Gelenklasten_Header_Picture(GELENKLASTEN_SIDES_RIGHT, 0, 0, &head_width);
        // A U above 1 passed within the declared tolerance says so, as
        // the list's verdict and the Typ page do, an open check beside it.
        const std::string text =
            std::string(head) +
            (notes.failed || notes.tolerated.empty() ? std::string() : Get_OLI_Tolerance_Note(notes.tolerance)) +
            " (s. Seite Typ)";
        Add_Text_to_View_Area(area, lx + head_width + 10, ye + 65, text.c_str(), bold,
                              notes.failed ? p.red : pass_colour, 0);
    } else if (!notes.tolerated.empty()) {
        // a pass within the declared tolerance says so, in its colour
        int head_width = 0;
        (void)Gelenklasten_Header_Picture(GELENKLASTEN_SIDES_RIGHT, 0, 0, &head_width);
        const std::string text =
            std::string("Nachweis erbracht") + Get_OLI_Tolerance_Note(notes.tolerance) + " (s. Seite Typ)";
        Add_Text_to_View_Area(area, lx + head_width + 10, ye + 65, text.c_str(), bold, p.blue, 0);
    }
    // Each U beside its own force (the results keep the user's
    // combination numbers): "Fehler" for a combination whose result is
    // flagged failed, nothing for a row without forces, which never
    // governs; a small U is a U like any other.
    for (int i = 0; i < n; ++i) {
        const TypverbResult &res = record->results[i];
        load_utils[i] = ik ? res.section_util : res.util;
        if (res.unloaded)
            continue;
        if (res.failed) {
            Add_Text_to_View_Area(area, ux, ye + 90 + 22 * i, "  Fehler", p.font_normal, p.red, 0);
            continue;
        }
        // Every failing U is red, one above 1 within the declared
        // tolerance blue, as its combination's own line of the list
        // judges it (also where another, refused combination fails the
        // verdict); the governing one of a pass is green (violet while a
        // check stays open).
        int colour = p.black;
        if (load_utils[i] >= UTILISATION_LIMIT)
            colour = Typverb_Utilisation_Colour(load_utils[i], notes.declared, p.red);
        else if (record->governing_index >= 1 && std::fabs(load_utils[i] - record->governing) <= 0.001)
            colour = record->governing >= UTILISATION_LIMIT
                         ? Typverb_Utilisation_Colour(record->governing, notes.declared, p.red)
                         : pass_colour;
        char format[16];
        Add_Float_to_View_Area(area, ux, ye + 90 + 22 * i, &load_utils[i],
                               Typverb_Utilisation_Format(format, sizeof format, load_utils[i], 8, notes.declared),
                               p.font_normal, colour, off);
    }
}

void Draw_Gelenklasten_Page(TypverbRecord *record, int area, int x0, int y0, int x1, int y1)
{
    (void)y1;
    if (!record)
        return;
    if (page.tool_available == -1)
        page.tool_available = Check_Force_Selection_Tool();
    Reset_Field_Id_Ring();
    int *on = Take_Field_Id_Cell(1);
    GelenklastenTable &t = record->loads;

    const int y = draw_load_mode_options(t, area, x0, y0, on);
    if (t.mode == 3) {
        GelenklastenRequests &req = *Get_Gelenklasten_Requests();
        req.import_component = req.import_text = 0;
        return;
    }
    // The rows below move down by the extra option.
    y0 += y - (y0 + 20);
    int ye = draw_table_buttons(t, area, x0, y0, on);
    if (t.mode != GELENKLASTEN_MODE_HINGE && t.mode != GELENKLASTEN_MODE_REFERENCE)
        return;

    // Forces of side 2, which the table does not show and the one-sided
    // connection ignores, are said above it; the table moves down by them.
    ye += ignored_side_room(record, area, x0 + 30, ye + 20, x1 - x0 - 60);
    int ey = ye + 10;
    // The table stands far enough right that the row numbers ("1:" right
    // aligned before it) stay in the area.
    const int lx = x0 + TYPPAGE_LOAD_TABLE_X;
    // Every force the calculation takes from the table stands on the page
    // and can be changed there: the normal force always, the transverse
    // force whenever a combination holds one.
    Set_Gelenklasten_Hide_Vy(Gelenklasten_Rows_Hold_Vy(&t) ? 0 : 1);
    Draw_Gelenklasten_Editor(&t, GELENKLASTEN_SIDES_RIGHT, record->type == TYPVERB_IS ? 2 : 1, 0, 0, area, lx, &ey,
                             x1 - x0 - 40);
    if (record->online)
        draw_utilisation_column(record, area, lx, ye);
    Activate_Gelenklasten_List();
}

namespace {

// 1 when the two rows hold the same forces (names aside).
bool same_forces(const GelenklastenRow &a, const GelenklastenRow &b)
{
    const double d[6] = {a.N1 - b.N1, a.N2 - b.N2, a.V1z - b.V1z, a.V2z - b.V2z, a.V1y - b.V1y, a.V2y - b.V2y};
    for (double x : d)
        if (!(std::fabs(x) < 0.5)) // N: below the hundredths of a kN the table shows
            return false;
    return true;
}

} // namespace

void Report_Load_Mode_Change(TypverbRecord *record, int before)
{
    if (!record)
        return;
    GelenklastenTable &t = record->loads;
    const int now = t.mode;
    const bool between = (before == GELENKLASTEN_MODE_REFERENCE && now == GELENKLASTEN_MODE_HINGE) ||
                         (before == GELENKLASTEN_MODE_HINGE && now == GELENKLASTEN_MODE_REFERENCE);
    if (!between)
        return;
    Store_Gelenklasten_Lists(&t); // both arrays as the page held them
    GelenklastenRow *left = before == GELENKLASTEN_MODE_REFERENCE ? t.rows_a : t.rows_b;
    GelenklastenRow *shown = now == GELENKLASTEN_MODE_REFERENCE ? t.rows_a : t.rows_b;
    if (!left || !shown)
        return;
    bool differ = false;
    int loaded = 0;
    for (int i = 0; i < t.count; ++i) {
        differ = differ || !same_forces(left[i], shown[i]);
        loaded += Check_Gelenklasten_Row(&t, i) ? 1 : 0; // rows of the array in force now
    }
    if (!differ)
        return;
    const char *here = now == GELENKLASTEN_MODE_HINGE ? "im Gelenk" : "im Bezugspunkt";
    const char *there = now == GELENKLASTEN_MODE_HINGE ? "im Bezugspunkt" : "im Gelenk";
    char line[200];
    Init_Message();
    std::snprintf(line, sizeof line, "Schnittgrößen %s", here);
    Set_Message_Title(line);
    if (loaded > 0) {
        std::snprintf(line, sizeof line, "Die Tabelle zeigt jetzt die Schnittgrößen %s, die die Eingabe eigens hält:",
                      here);
        Fill_Message(line);
        std::snprintf(line, sizeof line, "sie sind nicht aus den bisher gezeigten Schnittgrößen %s umgerechnet.",
                      there);
        Fill_Message(line);
    } else {
        std::snprintf(line, sizeof line, "Die Tabelle zeigt jetzt die Schnittgrößen %s: sie hält keine Kräfte.",
                      here);
        Fill_Message(line);
    }
    Fill_Message("Gerechnet und gespeichert wird mit der Tabelle, die jetzt gezeigt wird.");
    std::snprintf(line, sizeof line, "Sollen die bisher gezeigten Werte (%s) in diese Tabelle übernommen werden?", there);
    Fill_Message(line);
    Fill_Message("(Ja: sie ersetzen die Zeilen der Tabelle. Nein: die Tabelle bleibt, wie sie ist.)");
    if (!Answer_is_Yes(0))
        return;
    for (int i = 0; i < t.count; ++i)
        shown[i] = left[i];
}

void Draw_Empty_Page_2(TypverbRecord *, int, int, int, int, int) {}
void Draw_Empty_Page_3(TypverbRecord *, int, int, int, int, int) {}
void Draw_Empty_Page_5(TypverbRecord *, int, int, int, int, int) {}

void Export_Typverb_Data(TypverbRecord *record)
{
    if (!record)
        return;
    Copy_Sheet_To_Typverb(record);
    (void)Export_Typverb_With_Message(record); // every outcome is shown in its box
    Copy_Typverb_To_Sheet(record);
}

void Show_Decisive_Combination(TypverbRecord *record)
{
    if (!record)
        return;
    OliProps saved{};
    Copy_Oliprops(&record->props, &saved);
    OliProps &o = record->props;
    o.graphics = o.extra_info = o.partial_factors = o.input_data = o.nad_parameters = o.regulations = 0;
    o.results_mode = OLI_RESULTS_GOVERNING;

    char suffix[32];
    std::snprintf(suffix, sizeof suffix, TYPVERB_QUICK_VIEW_SUFFIX, Get_OLI_File_Number());
    Keep_Sheet_Output_Files(); // ending without saving puts them back
    Copy_Sheet_To_Typverb(record);
    FILE *file = Open_OLI_File_As(suffix, Get_Position_Number(), Get_Position_Title(), 1, 6.0, o.no_numbering);
    bool written = false;
    if (file) {
        Calc_Typverb(record, file);
        written = Close_OLI_File(file) == PRINT_OK;
    }
    Copy_Typverb_To_Sheet(record);

    char name[FILE_NAME_MAX + 1];
    Copy_Prefixed_File_Name(name, suffix, sizeof name);
    if (written)
        (void)Quick_OLI_View(Get_Component_Code(), name); // the viewer shows its own failures
    else {
        Set_Message_Title("Schreibfehler");
        PrintMessage("Die Ausgabeliste %s kann nicht geschrieben werden.", name);
    }

    Copy_Oliprops(&saved, &record->props);
    Free_Oliprops(&saved);
}

void Show_No_Import_Message(void)
{
    Set_Message_Title("Import");
    PrintMessage("%s", "In dieses Programm können keine Daten importiert werden!");
}

void Reset_Typverb_Page_State(void)
{
    start_values();
    Free_Gelenkanschl(&picture);
    std::memset(static_cast<void *>(&picture), 0, sizeof picture);
    std::vector<double>().swap(load_utils);
}
