// The selection dialog of the national-annex sets and the drawing of the
// sets' flags.
#include "nad/nadseldlg.h"

#include <cstdio>
#include <cstring>

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/hostproc.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "host/hosttext.h"
#include "kvixextr/widgets/vaedit.h"
#include "kvixextr/widgets/viewarea.h"
#include "vyrlib/vyrtool.h"
#include "nad/nadedit.h"
#include "nad/nadpg3.h"
#include "nad/nadsect.h"
#include "nad/nadset.h"
#include "vyrlib/vyrtext.h"

// The column of buttons right of the list, in pixels.
enum { SEL_BUTTON_COLUMN = 110 };

// The title of the dialog's boxes, as of the dialog.
#define SEL_TITLE "Nationale Anwendungsdokumente"

// Codes of the sheet's elements.
enum {
    SEL_CODE_LIST = 1,
    SEL_CODE_OK = 2,
    SEL_CODE_CANCEL = 3,
    SEL_CODE_HEADER = 4,
    SEL_CODE_NEW = 5,
    SEL_CODE_EDIT = 6,
    SEL_CODE_DELETE = 7,
    SEL_CODE_KEYS = 8,
};

// The buttons the keys go over, in the order Tab goes (from OK, the default,
// framed at the opening): the one framed is the one Enter and Space press.
// (The small button beside "Auswahl:" is the pointer's: it has no frame.)
static const int key_stops[] = {SEL_CODE_NEW, SEL_CODE_EDIT, SEL_CODE_DELETE, SEL_CODE_CANCEL, SEL_CODE_OK};
enum { KEY_STOP_COUNT = sizeof key_stops / sizeof key_stops[0] };

// Centre of the sheet, kept between openings; -1 until the first.
static int sheet_cx = -1, sheet_cy = -1;
// The list row clicked since the last redraw, -1 none.
static int clicked_row = -1;
// Colours of the list, looked up once: the frame's fill and the built-in sets' names.
static int list_white = -1, list_built_in = -1;
// The flag rows the list's drawn boxes point to.
static int list_flags[NAD_SET_LIST_SIZE];

void Reset_NAD_Selection_Dialog_State(void)
{
    sheet_cx = sheet_cy = -1;
    clicked_row = -1;
    list_white = list_built_in = -1;
}

// The strip's row of a flag: the neutral flag for a row the strip lacks.
static int strip_row(int k) { return k < 0 || k >= 20 ? 17 : k; }

static void draw_flag_row(int k, int x, int y)
{
    const char *data = VYRGetEnv("DATA");
    if (!data)
        return;
    char path[1100];
    if (std::snprintf(path, sizeof path, "%s\\NAD\\EuroFlags.bmp", data) >= (int)sizeof path)
        return;
    const int top = 19 * strip_row(k);
    (void)pxDrawPartialTransparentDIB(path, 0, top, 25, top + 18, x, y, x + 24, y + 18, 201, -1, 255, 251, 240);
}

void Draw_NAD_List_Flag(int x1, int y1, int, int, void *user)
{
    if (user)
        draw_flag_row(*static_cast<const int *>(user), x1, y1);
}

void Draw_NAD_Flag(int x, int y) { draw_flag_row(Get_NAD_Flag_Index(), x, y); }
void Draw_Active_NAD_Flag(int x, int y) { Draw_NAD_Flag(x, y); }
void Draw_NAD_Set_Flag(int x, int y) { Draw_NAD_Flag(x, y); }

void Draw_NAD_Flag_Cell(int a, int b, int c, int d, int e, int k)
{
    // The source cell is the flag's 26 x 19 pixels (its last column and the
    // gap row below it are the strip's background, drawn transparent).
    const int top = 19 * strip_row(k);
    (void)pxDrawPartialTransparentDIB("NAD\\EuroFlags.bmp", 0, top, 25, top + 18, a, b, c, d, e, -1, 255, 251, 240);
}

// The name shortened until it is at most 180 pixels wide in the list font,
// ending in "..." when it had to be cut.
static void fit_name(const char *name, char *out, size_t size)
{
    std::snprintf(out, size, "%s", name);
    Pop_RFont(4096);
    size_t keep = std::strlen(out);
    while (keep > 0 && Get_Text_Width(out) > 180) {
        keep--;
        char cut[128];
        std::snprintf(cut, sizeof cut, "%.*s...", (int)keep, name);
        Host_Copy_Text(out, cut, (int)size);
    }
    Push_RFont();
}

void Draw_NAD_Set_List(int area)
{
    if (list_white < 0) {
        list_white = Nearest_RGB_Color(255, 255, 255);
        list_built_in = Nearest_RGB_Color(0, 100, 150);
    }
    if (clicked_row >= 0) {
        if (const char *name = Get_NAD_Set_Name(clicked_row))
            Choose_NAD_Name(name);
        clicked_row = -1;
    }
    Clear_View_Area(area);
    const char *chosen = Get_NAD_Name();
    int mark = 0;
    const int count = Get_NAD_Set_Count();
    for (int i = 0; i < count; i++) {
        const int y = 5 + 25 * i;
        const char *name = Get_NAD_Set_Name(i);
        if (std::strcmp(name, chosen) == 0) {
            (void)Add_Filled_Rect_to_View_Area(area, 2, y - 1, 240, y + 23, list_white);
            (void)Add_Line_to_View_Area(area, 2, y - 1, 240, y - 1, BLACK_CI);
            (void)Add_Line_to_View_Area(area, 2, y + 23, 240, y + 23, BLACK_CI);
            (void)Add_Line_to_View_Area(area, 2, y - 1, 2, y + 23, BLACK_CI);
            (void)Add_Line_to_View_Area(area, 240, y - 1, 240, y + 23, BLACK_CI);
            mark = y + 25;
        }
        list_flags[i] = Get_NAD_Set_Flag_Index(i);
        (void)Add_Drawn_Box_to_View_Area(area, 5, y + 2, 220, y + 27, &list_flags[i], Draw_NAD_List_Flag);
        char shown[112];
        fit_name(name, shown, sizeof shown);
        (void)Add_Text_to_View_Area(area, 37, y + 14, shown, 0x11000, i < 2 ? list_built_in : BLACK_CI, 0);
        (void)Add_Hot_Zone_to_View_Area(area, 2, y - 1, 220, y + 23, i, &clicked_row);
    }
    Scroll_View_Area_to_Rect(area, 0, mark - 35, 100, mark + 35);
    Update_View_Area(area);
}

// Starts the editor program with the chosen name and waits for its user,
// within the host's limit for a person (never in refresh mode). Returns 0
// when the program could not be started (it is not installed, or EXEC is not
// set): the caller opens the program's own editor instead; 1 otherwise.
static int run_editor(void)
{
    if (Host_Get_Person_Wait_Limit() <= 0)
        return 1;
    const char *exec = VYRGetEnv("EXEC");
    if (!exec)
        return 0;
    char program[1100];
    if (std::snprintf(program, sizeof program, "%s\\Quelvar", exec) >= (int)sizeof program)
        return 0;
    char name[100];
    std::snprintf(name, sizeof name, "%s", Get_NAD_Name());
    const char *argv[] = {program, name, nullptr};
    const int pid = VYRSpawnv(VYR_SPAWN_NOWAIT, program, argv);
    if (pid < 0)
        return 0;
    int status = 0;
    if (Host_Wait_Tool(pid, Host_Get_Person_Wait_Limit(), &status) == HOST_WAIT_TIMED_OUT) {
        Set_Message_Title(SEL_TITLE);
        PrintMessage("Der Editor der Anwendungsdokumente hat nach %d min nicht geantwortet und wurde beendet.",
                     Host_Get_Person_Wait_Limit() / 60000);
    }
    return 1;
}

// 1 when the chosen name is a set of the list (a row is marked).
static int chosen_listed(void)
{
    const char *chosen = Get_NAD_Name();
    for (int i = 0; i < Get_NAD_Set_Count(); i++)
        if (std::strcmp(Get_NAD_Set_Name(i), chosen) == 0)
            return 1;
    return 0;
}

// The set before (step -1) or after (1) the chosen one in the list chosen,
// the first without a chosen one; 1 when the choice moved.
static int choose_neighbour(int step)
{
    const int count = Get_NAD_Set_Count();
    const char *chosen = Get_NAD_Name();
    int at = -1;
    for (int i = 0; i < count; i++)
        if (std::strcmp(Get_NAD_Set_Name(i), chosen) == 0)
            at = i;
    const int to = at < 0 ? 0 : at + step;
    if (to < 0 || to >= count || to == at)
        return 0;
    Choose_NAD_Name(Get_NAD_Set_Name(to));
    return 1;
}

// A key on the dialog: the arrows move the list's mark (the page keys and
// Home, End by a page and to its ends), Tab and Shift+Tab frame the next or
// the previous button (*stop its index), Space presses the framed one (its
// code returned); 0 for every other key, which goes nowhere.
static int selection_key(int key, int list, int *stop)
{
    int moved = 0;
    switch (key) {
    case HOST_KEY_UP:
    case HOST_KEY_DOWN:
        moved = choose_neighbour(key == HOST_KEY_DOWN ? 1 : -1);
        break;
    case HOST_KEY_PGUP:
    case HOST_KEY_PGDN:
    case HOST_KEY_HOME:
    case HOST_KEY_END: {
        const int step = key == HOST_KEY_PGUP ? -1 : key == HOST_KEY_PGDN ? 1 : key == HOST_KEY_HOME ? -1 : 1;
        const int times = key == HOST_KEY_PGUP || key == HOST_KEY_PGDN ? 8 : NAD_SET_LIST_SIZE;
        for (int i = 0; i < times && choose_neighbour(step); i++)
            moved = 1;
        break;
    }
    case HOST_KEY_TAB:
    case HOST_KEY_SHIFT_TAB:
        *stop = (*stop + (key == HOST_KEY_TAB ? 1 : KEY_STOP_COUNT - 1)) % KEY_STOP_COUNT;
        Set_Windows_OK_Button(key_stops[*stop]);
        Activate_Prop_Sheet(); // the frame moved
        return 0;
    case ' ':
        return key_stops[*stop];
    default:
        return 0;
    }
    if (moved)
        Draw_NAD_Set_List(list);
    return 0;
}

// 1 when the chosen set is a built-in one.
static int chosen_built_in(void)
{
    const char *chosen = Get_NAD_Name();
    return std::strcmp(chosen, NAD_NAME_RECOMMENDED) == 0 || std::strcmp(chosen, NAD_NAME_GERMAN) == 0;
}

// The buttons beside the list, on the marked set: "Neu..." edits a copy as a
// new user set, "Bearbeiten..." edits a user set (a built-in set, which stays
// as it is, as a copy), "Löschen" deletes a user set after a question. The
// set chosen at the opening (before) follows a new name given to it.
static void manage_set(int code, char *before, size_t before_size)
{
    if (Host_Get_Person_Wait_Limit() <= 0)
        return;
    char marked[100];
    std::snprintf(marked, sizeof marked, "%s", Get_NAD_Name());
    if (!chosen_listed()) {
        Set_Message_Title(SEL_TITLE);
        PrintMessage("Kein Parametersatz der Liste ist ausgewählt.\nBitte einen Parametersatz auswählen.");
        return;
    }
    if (code == SEL_CODE_DELETE) {
        if (chosen_built_in()) {
            Set_Message_Title("Parametersatz löschen");
            PrintMessage("Die vordefinierten Parametersätze können nicht gelöscht werden.");
            return;
        }
        char question[160];
        std::snprintf(question, sizeof question, "Den Parametersatz «%s» löschen?", marked);
        Init_Message();
        Set_Message_Title("Parametersatz löschen");
        Fill_Message(question);
        // Whoever uses the set loses it: the open project first, when it is
        // the one in force.
        if (std::strcmp(marked, before) == 0) {
            Fill_Message("Das geöffnete Projekt verwendet diesen Parametersatz: es rechnet");
            Fill_Message("danach mit «Deutschland», auch wenn Sie es nicht speichern");
            Fill_Message("(seine gespeicherte Ausgabeliste wird dann neu berechnet).");
        }
        Fill_Message("Auch andere Projekte können ihn verwenden.");
        if (Answer_is_Yes(0) && !Delete_NAD_User_Set(marked)) {
            Set_Message_Title("Parametersatz löschen");
            PrintMessage("Der Parametersatz «%s» konnte nicht gelöscht werden.", marked);
        }
        return;
    }
    NadEditor editor{};
    const int copy = code == SEL_CODE_NEW || chosen_built_in();
    if (!(copy ? Begin_NAD_Copy(&editor, marked) : Begin_NAD_Edit(&editor, marked))) {
        Set_Message_Title(SEL_TITLE);
        PrintMessage("Der Parametersatz «%s» kann nicht gelesen werden.", marked);
        End_NAD_Edit(&editor);
        return;
    }
    editor.in_use = !copy && std::strcmp(marked, before) == 0;
    // A saved set is chosen and in force under the name it was saved with.
    if (Run_NAD_Editor(&editor, Build_NAD_Edit_EC3_Page) == NAD_EDIT_SAVED && editor.in_use)
        std::snprintf(before, before_size, "%s", Get_NAD_Name());
    End_NAD_Edit(&editor);
}

int Show_NAD_Selection_Dialog(void)
{
    // Refresh mode never waits for a person: the set in force stays.
    if (Host_Get_Refresh_Mode())
        return 0;
    if (sheet_cx < 0) {
        sheet_cx = NPIXEL_X / 2;
        sheet_cy = NPIXEL_Y / 2;
    }
    // A set is chosen and in force before the list is read, so that cancel
    // leaves a set in force.
    (void)Get_NAD_Name();
    Read_NAD_Set_List();
    char before[100];
    std::snprintf(before, sizeof before, "%s", Get_NAD_Name());
    clicked_row = -1;

    const int button_bg = Nearest_RGB_Color(212, 208, 200);
    const int buffering = pxBuff(-1);
    int x1 = sheet_cx - 145, x2 = sheet_cx + 145 + SEL_BUTTON_COLUMN, y1 = sheet_cy - 145, y2 = sheet_cy + 144;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    sheet_cx = x1 + 145;
    sheet_cy = y1 + 145;
    if (Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Nationale Anwendungsdokumente", 16, 1) < 0) {
        pxBuff(buffering);
        return 0;
    }
    // The keys that no element takes (the arrows, Tab, Space), wherever the
    // mouse is, below the title band, which moves the sheet; the elements
    // added after it are on top.
    const int keys = Add_Escape_Area_to_PS(x1 + 1, y1 + 31, x2 - 1, y2 - 1, 0, SEL_CODE_KEYS);
    Set_Escape_Area_to_KeyEvent(keys, 1);
    const int cancel =
        Add_Single_Button_to_PS(x1 + 16, y1 + 261, 1, SEL_CODE_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    (void)Add_Single_Button_to_PS(x1 + 250, y1 + 261, 1, SEL_CODE_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    (void)Add_Single_Button_to_PS(x1 + 237, y1 + 113, 0, SEL_CODE_HEADER, nullptr, SYMBOLIC_MORE_RASTER, 0);
    (void)Add_Help_to_PS(x1 + 133, y1 + 261, 1, 0, 0, "NAD_SELECTION_SHEET");
    // The sets are made, edited and deleted in the program's own editor.
    (void)Add_Single_Button_to_PS(x1 + 290, y1 + 60, 0, SEL_CODE_NEW, "Neu...", nullptr, 0);
    (void)Add_Single_Button_to_PS(x1 + 290, y1 + 90, 0, SEL_CODE_EDIT, "Bearbeiten...", nullptr, 0);
    (void)Add_Single_Button_to_PS(x1 + 290, y1 + 120, 0, SEL_CODE_DELETE, "Löschen", nullptr, 0);
    Set_Windows_OK_Button(SEL_CODE_OK);
    Set_Windows_Break_Button(SEL_CODE_CANCEL);

    (void)Add_Escape_Area_to_PS(x1 + 12, y1 + 60, x1 + 260, y2 - 37, 0, SEL_CODE_LIST);
    const int list = Add_View_Area_to_PS(x1 + 12, y1 + 60, x1 + 275, y2 - 37, 0, 1);

    const int header_escape = Add_Escape_Area_to_PS(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 0, SEL_CODE_HEADER);
    Set_Escape_Area_to_MouseMoveEvent(header_escape, 1);
    const int header = Add_View_Area_to_PS(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 0, 0);
    static int always = 1;
    int editor_pressed = 0;
    Set_View_Area_Background(header, GetVYRColor(-1));
    Set_View_Area_Frameflag(header, 0);
    Clear_View_Area(header);
    (void)Add_Text_to_View_Area(header, 3, 13, "Auswahl:", 0x1000, BLACK_CI, 0);
    // The wide box beside the arrow looks like the arrow's button and does
    // what it does.
    (void)Add_Bitmap_Button_to_View_Area(header, 206, 6, 42, 8, "NAD\\Buttons.bmp", 577, button_bg, 0,
                                         "Anwendungs-\ndokumente\nbearbeiten", 1, &editor_pressed, &always);
    (void)Add_Bitmap_Button_to_View_Area(header, 251, 7, 9, 7, "NAD\\Buttons.bmp", 587, button_bg, 0,
                                         "Anwendungs-\ndokumente\nbearbeiten", 1, &editor_pressed, &always);
    Update_View_Area(header);

    Draw_NAD_Set_List(list);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffering);

    int code;
    int stop = KEY_STOP_COUNT - 1; // OK
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == SEL_CODE_LIST || code == SEL_CODE_HEADER || code == SEL_CODE_KEYS) {
            // A key comes with the escape area under the mouse, or the one
            // of the whole sheet.
            const int key = M_LEFT ? -1 : hitkey();
            if (key != -1) {
                (void)getkey(); // the dialog's, whatever it does
                code = selection_key(key, list, &stop);
                if (code == 0)
                    continue;
            } else if (code == SEL_CODE_KEYS) {
                continue; // a click beside the elements
            }
        }
        if (code == SEL_CODE_LIST) {
            if (Edit_View_Area(list))
                Draw_NAD_Set_List(list);
        } else if (code == SEL_CODE_HEADER) {
            if (Edit_View_Area(header) && editor_pressed) {
                // Without the outside editor the button edits the marked
                // set in the program's own, as "Bearbeiten..." does.
                if (!run_editor())
                    manage_set(SEL_CODE_EDIT, before, sizeof before);
                Read_NAD_Set_List();
                Draw_NAD_Set_List(list);
                editor_pressed = 0;
            }
        } else if (code == SEL_CODE_NEW || code == SEL_CODE_EDIT || code == SEL_CODE_DELETE) {
            manage_set(code, before, sizeof before);
            Read_NAD_Set_List();
            Draw_NAD_Set_List(list);
        } else if (code == SEL_CODE_OK && !chosen_listed()) {
            // No row is marked (the chosen set was renamed or deleted): OK
            // would bring another set into force without a word.
            Set_Message_Title(SEL_TITLE);
            PrintMessage("Kein Parametersatz der Liste ist ausgewählt.\nBitte einen Parametersatz auswählen.");
        } else if (code == SEL_CODE_OK || code == SEL_CODE_CANCEL || code == 0) {
            // 0: the window was closed or the user is gone; that cancels.
            break;
        }
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    sheet_cx += dx;
    sheet_cy += dy;
    Delete_View_Area(list);
    Delete_View_Area(header);
    Undefine_Prop_Sheet();
    if (code != SEL_CODE_OK) {
        // The set of before is chosen again and read from its file, as it is
        // on file now (the editor may have changed or deleted it).
        Choose_NAD_Name(before);
        (void)Read_Active_NAD_Set(); // an unreadable file is reported by the reader
        if (std::strcmp(Get_NAD_Name(), before) != 0) {
            Set_Message_Title(SEL_TITLE);
            PrintMessage("Der Parametersatz «%s» ist nicht mehr vorhanden.\nJetzt gilt der Parametersatz «%s».", before,
                         Get_NAD_Name());
        }
        return 0;
    }
    if (nad_verbose)
        std::printf("\nSELECT: Preparing %s ...\n", Get_NAD_Name());
    return Read_Active_NAD_Set();
}

void Install_NAD_Selection_Dialog(void) { Set_NAD_Selection_Dialog(Show_NAD_Selection_Dialog); }
