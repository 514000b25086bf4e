// The interactive sheet: set-up, the main loop and the toolbar's table.
#include "stahl_ec3/typverb/typsheet.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/hosttext.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "host/hostwin.h"
#include "itools/screen/scrpal.h"
#include "kvixextr/widgets/vaedit.h"
#include "kvixextr/widgets/viewarea.h"
#include "nad/nadset.h"
#include "stahl_ec3/shelldlg.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "stahl_ec3/gelenkanschl/gellastpg.h"
#include "stahl_ec3/typverb/typpage.h"
#include "vyrlib/vyrerror.h"

namespace {

enum { BUTTON_COUNT = 8 };

struct SheetState {
    int page;         // 1 typed connection, 4 section forces, 2, 3, 5 empty
    int area;         // view area of the page content, -1 none
    int content;      // the content escape area
    int register_id;  // the register of the two pages
    int disp_x, disp_y; // displacement kept up to date by the host
    int pass_x, pass_y; // what the page builders get: 0, 0 at first
    int ask_many;     // ask once before printing many load combinations
    ToolbarButton buttons[BUTTON_COUNT];
    Toolbar bar;
    // Each page keeps its own scroll position (index: the page number).
    int origin_x[6], origin_y[6];
    int restore_origin; // the page changed: its position is set after it is built
};

SheetState sheet = {1, -1, -1, -1, 0, 0, 0, 0, 1, {}, {}, {}, {}, 0};

// One row of the toolbar's table.
struct ButtonRow {
    int action;
    const char *tooltip;
    int x;        // in the bar
    int sprite_x; // column of the four sprites in the bitmap
};

const ButtonRow button_rows[BUTTON_COUNT] = {
    {TYPSHEET_ONLINE, "Online-Berechnung an/aus", 45, TYPSHEET_ONLINE_OFF_X},
    {TYPSHEET_NAD, "nationaler Anhang zum EC", 100, 302},
    {TYPSHEET_PRINT_OPTIONS, "Druckeinstellung", 155, 259},
    {TYPSHEET_PREVIEW, "Vorschau", 200, 216},
    {TYPSHEET_PRINT, "drucken", 245, 1},
    {TYPSHEET_PLOT, "plotten", 290, 44},
    {TYPSHEET_HELP, "Hilfe", 335, 130},
    {TYPSHEET_END, "Ende", 380, 173},
};

void set_sprite_column(ToolbarButton *b, int x)
{
    b->normal_x = b->hover_x = b->disabled_x = b->pressed_x = x;
}

void make_toolbar(int screen_w)
{
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        ToolbarButton &b = sheet.buttons[i];
        b = ToolbarButton{};
        b.width = i == 0 ? 45 : 42;
        b.height = 37;
        set_sprite_column(&b, button_rows[i].sprite_x);
        b.normal_y = 51;
        b.hover_y = 89;
        b.disabled_y = 127;
        b.pressed_y = 165;
        b.x = button_rows[i].x;
        b.y = 6;
        b.enabled = 1;
        b.action = button_rows[i].action;
        b.tooltip = button_rows[i].tooltip;
        b.child = nullptr;
    }
    sheet.bar = Toolbar{BUTTON_COUNT, screen_w - 428, 3, screen_w - 6, 42, "Buttons.bmp", sheet.buttons};
}

void setup_sheet(void)
{
    (void)Init_Grafik_Mode();
    (void)Init_Prop_Sheets();
    Set_Position_Frame_Title();
    const int w = NPIXEL_X, h = NPIXEL_Y;
    WHITE_CI = Nearest_Color_Index(255, 255, 255);
    Init_Mouse_Move_Restriction(0, 0, w - 1, h - 1);
    Init_Mouse_Position(w / 2, h / 2);
    Set_Prop_Sheet_Screen_Base(2, 2, w - 10, h - 10);
    Init_NAD_Hook(4);
    VYRSetCloseFct(Confirm_Close_Sheet);
    Init_Helpview(Get_Private_Data_Path(), "KRVA_406.HLP");
    Host_Set_Help_Viewer(Show_Help_Topic); // the program's own help, shipped in its data

    Set_NoFrameFlag_to_Next_PropSheet();
    (void)Define_Prop_Sheet(0, 0, w - 1, h - 1, 0, 0, "", 120, 1);
    Set_Windows_Help_Button(TYPSHEET_CODE_HELP);
    pxFgc(GetVYRColor(-1));
    pxRect(0, 0, w - 1, h - 1);
    (void)pxDrawPartialTransparentDIB("Buttons.bmp", 0, 0, -1, -1, 6, 7, 557, 54, 201, -1, 219, 213, 203);

    sheet.register_id = Add_Register_to_PS(4, 6, w - 6, h - 6, 50);
    (void)Add_Member_to_Register(sheet.register_id, 4, 74, 1, TYPSHEET_PAGE_TYPVERB);
    (void)Add_Member_to_Register(sheet.register_id, 75, TYPSHEET_LAST_TAB_X2, 1, TYPSHEET_PAGE_LOADS);
    Set_Selected_Register_Member(sheet.register_id, sheet.page == 4 ? TYPSHEET_PAGE_LOADS : TYPSHEET_PAGE_TYPVERB);

    make_toolbar(w);
    // The toolbar ("Ende" included) stays in view in a window smaller than the sheet.
    Host_Window_Pin_Rect(sheet.bar.left - 4, 0, w - 1, 48);
    // Every tab and every button stays within reach: the window keeps the
    // tabs (up to x 145) left of the pinned toolbar beside its scroll bar.
    Host_Window_Set_Minimum_Size(TYPSHEET_LAST_TAB_X2 + 1 + 4 + (w - 1 - (sheet.bar.left - 4) + 1) +
                                     Host_Window_Scroll_Bar_Width(),
                                 TYPSHEET_MIN_WINDOW_HEIGHT);
    const int bar_area = Add_Escape_Area_to_PS(sheet.bar.left, 3, sheet.bar.right, 42, 1, TYPSHEET_CODE_TOOLBAR);
    Set_Escape_Area_to_MouseMoveEvent(bar_area, 1);

    sheet.content = Add_Escape_Area_to_PS(9, 55, w - 26, h - 26, 1, TYPSHEET_CODE_CONTENT);
    sheet.area = Add_View_Area_to_PS(9, 55, w - 14, h - 14, 1, 1);
    // A value left with Tab is taken (and computed online) as one left with Enter.
    Set_View_Area_Field_Handoff(sheet.area);
    Set_Escape_Area_to_MouseMoveEvent(sheet.content, 1);
    Set_View_Area_Activity(sheet.area, 0);

    Init_Screen_Palette();
}

// Builds the current page into the content area.
void build_page(void)
{
    const int x1 = NPIXEL_X - 1, y1 = NPIXEL_Y - 1;
    TypverbRecord *rec = Get_Typverb_Record();
    switch (sheet.page) {
    case 1: Draw_Typverb_Page(rec, sheet.area, sheet.pass_x, sheet.pass_y, x1, y1); break;
    case 2: Draw_Empty_Page_2(rec, sheet.area, sheet.pass_x, sheet.pass_y, x1, y1); break;
    case 3: Draw_Empty_Page_3(rec, sheet.area, sheet.pass_x, sheet.pass_y, x1, y1); break;
    case 4: Draw_Gelenklasten_Page(rec, sheet.area, sheet.pass_x, sheet.pass_y, x1, y1); break;
    case 5: Draw_Empty_Page_5(rec, sheet.area, sheet.pass_x, sheet.pass_y, x1, y1); break;
    default: break;
    }
}

// After an edit in the page: the page into the record, and the connection
// recomputed when online.
void take_edit(TypverbRecord *rec)
{
    Apply_Sheet_Edit(rec);
    if (rec->online)
        Recompute_Typverb_Sheet();
}

// The load page's event handling: 1 when it took the event (the load table
// changed: recomputed when online), 0 when the event is the view area's.
int load_page_event(TypverbRecord *rec)
{
    const int loads = Handle_Gelenklasten_Event();
    if (loads == 1)
        return 1;
    if (loads != 0) { // the load table changed
        if (rec->online)
            Recompute_Typverb_Sheet();
        return 1;
    }
    return 0;
}

// A click latched a request of the load page (import, clear the table).
int load_request_latched(void)
{
    const GelenklastenRequests *q = Get_Gelenklasten_Requests();
    return q->import_component || q->import_info || q->import_text || q->clear_table;
}

// An event in the page content.
void content_event(TypverbRecord *rec)
{
    if (sheet.page == 4 && load_page_event(rec))
        return;
    const int mode_before = rec->loads.mode;
    if (!Edit_View_Area(sheet.area))
        return;
    // The page is built again so that the edited items are the ones the
    // record takes (page 1 and the load page; the empty pages hold nothing).
    if (sheet.page == 1 || sheet.page == 4) {
        Clear_View_Area(sheet.area);
        build_page();
    }
    // The table of the other load mode holds rows of its own: shown and
    // computed behind a box that says so and offers to take over the rows
    // shown before.
    if (sheet.page == 4 && rec->loads.mode != mode_before && mode_before != GELENKLASTEN_MODE_NO_LOADS &&
        rec->loads.mode != GELENKLASTEN_MODE_NO_LOADS) {
        take_edit(rec);
        Clear_View_Area(sheet.area);
        build_page();
        Update_View_Area(sheet.area);
        Report_Load_Mode_Change(rec, mode_before);
    }
    // A button of the load page acts on its click, not on the next event
    // (while its lists are the page's; the edit below takes them).
    if (sheet.page == 4 && load_request_latched())
        (void)Handle_Gelenklasten_Event(); // whatever it did, the record takes the page next
    take_edit(rec);
}

// Nobody is left at the screen: the script is used up, or the window's wait
// for the user ran out.
int user_gone(void)
{
    if (Host_Window_Is_Open())
        return Host_Window_Wait_Expired();
    return Host_Script_Pending() == 0;
}

// A common word for a character the print list's code page lacks, or none.
const char *lacking_character_word(unsigned cp)
{
    switch (cp) {
    case 0x20AC:
        return "Euro-Zeichen";
    case 0x2022:
        return "Aufzählungspunkt";
    case 0x2026:
        return "Auslassungspunkte";
    case 0x2122:
        return "Markenzeichen";
    case 0x2264:
        return "Kleiner-gleich-Zeichen";
    case 0x2265:
        return "Größer-gleich-Zeichen";
    case 0x2260:
        return "Ungleich-Zeichen";
    default:
        return nullptr;
    }
}

// Typed characters the print list's code page lacks (and has no near one
// for) were left out, or a paste was longer than its field: the user is told
// how many, not left to find out, by the field while it is open (in the
// dialog where it happened).
void report_left_out(int dropped, int cut, int typed_over, int limit, const HostPasteRest *rest)
{
    // The characters by name: the box cannot show them (the code page lacks
    // them), so by a word where there is a common one, and by their number.
    std::string names;
    const int count = Host_Dropped_Character_Count();
    for (int i = count - dropped; i < count; i++) {
        const unsigned cp = Host_Dropped_Character_Codepoint(i);
        if (!cp)
            continue;
        char name[64];
        const char *word = lacking_character_word(cp);
        std::snprintf(name, sizeof name, word ? "%s, U+%04X" : "%s U+%04X", word ? word : "Zeichen", cp);
        if (names.find(name) == std::string::npos)
            names += (names.empty() ? "" : "; ") + std::string(name);
    }
    const std::string which = names.empty() ? std::string() : " (" + names + ")";
    // Each box is input not taken whole: under the title of every refusal
    // of a field.
    if (dropped == 1) {
        Set_Message_Title(VIEW_AREA_REFUSED_TITLE);
        PrintMessage("Ein eingegebenes Zeichen%s kann in der Druckliste nicht dargestellt werden\n"
                     "und wurde weggelassen.",
                     which.c_str());
    } else if (dropped > 1) {
        Set_Message_Title(VIEW_AREA_REFUSED_TITLE);
        PrintMessage("%d eingegebene Zeichen%s können in der Druckliste nicht dargestellt werden\n"
                     "und wurden weggelassen.",
                     dropped, which.c_str());
    }
    if (cut > 0) {
        Set_Message_Title(VIEW_AREA_REFUSED_TITLE);
        PrintMessage("Der eingefügte Text ist länger, als das Feld fasst:\n"
                     "%d Zeichen am Ende wurden abgeschnitten.",
                     cut);
    }
    if (rest && rest->values > 0) {
        // A spreadsheet's cells pasted at once: the field took the first.
        char left[96];
        if (rest->values == 1)
            std::snprintf(left, sizeof left, "Ein weiterer Wert wurde nicht übernommen");
        else
            std::snprintf(left, sizeof left, "%d weitere Werte wurden nicht übernommen", rest->values);
        Set_Message_Title(VIEW_AREA_REFUSED_TITLE);
        PrintMessage("Die Zwischenablage hält mehrere Werte (%d %s): das Feld nahm nur den ersten, «%s».\n"
                     "%s; ein Feld nimmt einen Wert.",
                     rest->lines, rest->lines == 1 ? "Zeile" : "Zeilen", rest->first, left);
    }
    if (typed_over > 0) {
        Set_Message_Title(VIEW_AREA_REFUSED_TITLE);
        if (typed_over == 1)
            PrintMessage("Das Feld fasst höchstens %d Zeichen:\n"
                         "ein weiteres getipptes Zeichen wurde nicht übernommen.",
                         limit);
        else
            PrintMessage("Das Feld fasst höchstens %d Zeichen:\n"
                         "%d weitere getippte Zeichen wurden nicht übernommen.",
                         limit, typed_over);
    }
}

// A chosen dimension of the input file the page does not offer: said once
// the sheet is drawn, over the page it concerns, not over an empty screen.
bool chosen_to_report = false;
double chosen_from_file = 0.0;

int run_loop(void)
{
    TypverbRecord *rec = Get_Typverb_Record();
    for (;;) {
        // The set in force may have changed; a user set shows the flag of
        // the set it was made from (row 18: the German one).
        Set_Annex_Button(Get_NAD_Flag_Index() == 18 ? NAD_NAME_GERMAN : Get_NAD_Name());
        (void)Draw_Toolbar(&sheet.bar);
        Set_View_Area_Activity(sheet.area, 1);
        Clear_View_Area(sheet.area);
        build_page();
        if (sheet.restore_origin) {
            sheet.restore_origin = 0;
            int ox = 0, oy = 0;
            Get_View_Area_Origin(sheet.area, &ox, &oy);
            int dx = sheet.origin_x[sheet.page] - ox, dy = sheet.origin_y[sheet.page] - oy;
            Scroll_View_Area_By(sheet.area, &dx, &dy);
        }
        (void)Change_Activity_PS(sheet.content, 1);
        Update_View_Area(sheet.area);
        if (chosen_to_report) {
            chosen_to_report = false;
            Report_Typverb_Entry_Disagreement();
            Report_Typverb_Chosen_Dimension(chosen_from_file);
            if (rec->online)
                Recompute_Typverb_Sheet(); // with the value the answer chose
            continue;
        }
        int field_x = 0, field_y = 0;
        if (Take_View_Area_Field_Left_Open(sheet.area, &field_x, &field_y)) {
            // The field Tab or an arrow went to, once the value left is taken.
            Open_Next_View_Area_Field_By_Key();
            M_LEFT = 1;
            M_XPOS = field_x;
            M_YPOS = field_y;
            content_event(rec);
            continue;
        }
        const int code = Edit_Prop_Sheet();
        sheet.pass_x = sheet.disp_x;
        sheet.pass_y = sheet.disp_y;
        if (code >= TYPSHEET_PAGE_TYPVERB && code <= TYPSHEET_PAGE_TYPVERB + 4) {
            const int next = code - 10000;
            if (next != sheet.page) {
                Get_View_Area_Origin(sheet.area, &sheet.origin_x[sheet.page], &sheet.origin_y[sheet.page]);
                sheet.restore_origin = 1;
            }
            sheet.page = next;
        } else if (code == TYPSHEET_CODE_TOOLBAR) {
            const int action = Track_Toolbar(&sheet.bar);
            // The second click of a double click on preview, print or plot
            // would start the viewer, the printer or the plan tool again:
            // the first click's start is the one.
            if ((action == TYPSHEET_PREVIEW || action == TYPSHEET_PRINT || action == TYPSHEET_PLOT) &&
                Host_Press_Is_Double_Click())
                continue;
            const int result = Do_Typverb_Sheet_Action(action);
            if (result != TYPSHEET_GO_ON)
                return result;
        } else if (code == TYPSHEET_CODE_HELP) {
            (void)Do_Typverb_Sheet_Action(TYPSHEET_HELP); // the help goes on
        } else if (code == TYPSHEET_CODE_CONTENT) {
            content_event(rec);
        } else if (user_gone()) {
            // The close handler was asked and kept the run going, yet
            // nobody is there to go on with it.
            Restore_Sheet_Output_Files();
            Leave_Typverb_Sheet();
            return TYPSHEET_LEAVE_NOT_SAVED;
        }
    }
}

} // namespace

void Set_Online_Button(int online)
{
    set_sprite_column(&sheet.buttons[0], online ? TYPSHEET_ONLINE_ON_X : TYPSHEET_ONLINE_OFF_X);
}

void Set_Annex_Button(const char *set_name)
{
    const int german = set_name && strcasecmp(set_name, "Deutschland") == 0;
    set_sprite_column(&sheet.buttons[1], german ? TYPSHEET_ANNEX_GERMAN_X : TYPSHEET_ANNEX_OTHER_X);
    sheet.buttons[1].tooltip = Get_Annex_Button_Tooltip();
}

const char *Get_Annex_Button_Tooltip(void)
{
    // An old file's own set has no entry in the selection: the button names it.
    static char tip[96];
    if (!Is_NAD_Local_Set())
        return button_rows[1].tooltip;
    std::snprintf(tip, sizeof tip, "%s: %s", button_rows[1].tooltip, Get_NAD_Display_Name());
    return tip;
}

int Get_Typverb_Sheet_Page(void) { return sheet.page; }
Toolbar *Get_Typverb_Toolbar(void) { return &sheet.bar; }
int Get_Typverb_Sheet_Area(void) { return sheet.area; }
int Get_Many_Combinations_Flag(void) { return sheet.ask_many; }
void Clear_Many_Combinations_Flag(void) { sheet.ask_many = 0; }

void Leave_Typverb_Sheet(void)
{
    if (sheet.area >= 0)
        Delete_View_Area(sheet.area);
    sheet.area = -1;
    Set_View_Area_Field_Handoff(-1);
    Host_Window_Pin_Rect(0, 0, -1, -1);
    Host_Window_Set_Minimum_Size(0, 0);
    Undefine_Prop_Sheet();
}

int Run_Typverb_Sheet(void)
{
    setup_sheet();
    // The display going away ends the run as a close without saving does.
    Host_Window_On_Display_Lost(Restore_Sheet_Output_Files);
    Host_Set_Left_Out_Fct(report_left_out);
    TypverbRecord *rec = Get_Typverb_Record();
    // A missing or unreadable file leaves the record set up, the reader told the user.
    const int input = Read_Input_File();
    const double chosen = rec->entry.chosen;
    Note_Typverb_Entry_As_Read(rec);
    Apply_Sheet_Edit(rec);
    chosen_to_report = input == STAHL_INPUT_READ;
    chosen_from_file = chosen;
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&sheet.disp_x, &sheet.disp_y);
    sheet.pass_x = sheet.pass_y = 0;
    Set_Online_Button(rec->online);
    if (rec->online)
        Recompute_Typverb_Sheet();
    return run_loop();
}

void Reset_Typverb_Sheet_State(void)
{
    sheet = SheetState{1, -1, -1, -1, 0, 0, 0, 0, 1, {}, {}, {}, {}, 0};
    chosen_to_report = false;
    chosen_from_file = 0.0;
    Reset_Kept_Sheet_Output_Files();
}
