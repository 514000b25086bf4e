// Dialog kit: the modal dialog runner.
//
// Run_Dialog shows one modal dialog: a host property sheet with a title band,
// a page area that the caller's fill callback builds anew on every pass, an
// optional row table, the standard buttons of the dialog's type and an
// optional status line. Fields are bound to the caller's variables directly.
//
// Dialogs nest (a callback of an open dialog may run another one) up to five
// deep; a sixth is refused with an error message and the result 0. Each level
// keeps the bindings its page registers: doubles shown in other units, ints
// edited as doubles, value ranges.
//
// Result of Run_Dialog: 1 confirmed (code 200), 0 left (code 100, or a refused
// sixth level). Leaving by a cancel writes nothing back: every value that a
// field of the level showed is put back as it was when the level first
// showed it (doubles in their own units, ints, texts, toggles, options and
// choices). Confirming divides the scaled values back and writes the ints
// from their shadows; so does leaving a dialog without a cancel button
// (types 1 to 4, 6 and 8: "Weiter", Enter or Esc leave it with result 0 and
// its edits standing), as Run_Dialog_Pages keeps them.
#pragma once

#include "itools/dlg/dlgport.h"
#include "itools/dlg/dlgstate.h"

typedef void (*DialogStatusFct)(char buffer[200]);
typedef void (*DialogPlacedFct)(int x1, int y1, int x2, int y2);
typedef int (*DialogCodeFct)(int code);
typedef int (*DialogCheckFct)(void);
typedef int (*DialogPageChangeFct)(int old_page, int new_page);
typedef void (*DialogPassFct)(int page);
typedef void (*DialogEndFct)(void);
typedef void (*DialogTableFct)(int row_table);
typedef void (*DialogFillFct)(int area, int row_table);
typedef int (*DialogPageCheckFct)(int row_table);

enum {
    DIALOG_CODE_LEAVE = 100,
    DIALOG_CODE_CONFIRM = 200,
    DIALOG_CODE_PAGE_AREA = 2000, // + page: the page's escape area
};

// The description of a dialog; the initial values are those of a fresh record.
struct DialogFrame {
    int type = 0;
    int code = 40;
    char title[100] = "";
    int content_height = 150;
    int content_width = 200;
    int top_margin = 8, bottom_margin = 8, left_margin = 8, right_margin = 8;
    int register_height = 0;
    int tab_width = 0;
    char register_picture[100] = "";
    char help_topic[52] = "";
    DialogStatusFct status = nullptr;
    DialogPlacedFct placed = nullptr;
    DialogCodeFct code_callback = nullptr;
    DialogCheckFct confirm_check = nullptr;
    DialogCheckFct leave_check = nullptr;
    DialogPageChangeFct page_change = nullptr;
    DialogPassFct pass = nullptr;
    DialogEndFct end = nullptr;
    int last_page = -1;
    int preset_code = -1;
};

struct DialogPage {
    int kind = 1; // -2: no page area
    char name[50] = "";
    char second_caption[50] = "";
    int caption_colour[2] = {-9, -6};
    int x = -1, y = -1;
    int width = -1, height = -1;
    int hslider = 0, vslider = 0;
    int scroll_x = -1, scroll_y = -1;
    int row_size = 0;
    int row_table_width = -1;
    int row_table_x = 30, row_table_y = 10;
    DialogCellFct cell = nullptr;
    DialogTableFct table = nullptr;
    DialogFillFct fill = nullptr;
    DialogPageCheckFct check = nullptr;
};

// One open dialog.
struct DialogLevel {
    DialogFrame *frame;
    DialogPage *pages;
    int page_count;
    int current_page;
    int shown_page;
    int *register_members;                      // multi-page dialogs; null otherwise
    int *row_table_shown;                       // one flag per page
    int *row_table;                             // one handle per page (-1 none)
    int *area;                                  // one view area per page (-1 none)
    int *escape_area;                           // one escape area per page (-1 none)
    int dx, dy;                                 // the sheet's displacement, kept up to date by the host
    int sheet_x1, sheet_y1, sheet_x2, sheet_y2; // where the sheet was defined
};

// Process-wide values of the runner.
struct DialogRunnerState {
    int centre_set;
    int centre_x, centre_y;
    int sheet_x1, sheet_y1;
    int leave_request, confirm_request, refill_request;
    int mouse_to_button;   // 1
    int drop_int_bindings; // 1
    DialogLevel level[DIALOG_MAX_DEPTH];
};

DialogRunnerState *Get_Dialog_Runner_State(void);
void Reset_Dialog_Runner_State(void);

// The innermost open level, or null.
DialogLevel *Get_Innermost_Dialog_Level(void);

// 1 confirmed, 0 left.
int Run_Dialog(DialogFrame *frame, DialogPage *pages);
// Writes the scaled values of the level (0 = outermost) back in their own
// units and drops those bindings; writes its int fields back, rounded.
void Write_Dialog_Level_Values(int level);
// Applies the scale and int bindings of the level (0 = outermost) and asks
// the check callback of each of its pages; the first nonzero result, else 0.
int Apply_Dialog_Bindings(int level);

// Pieces of the runner that the multi-page runners share.
// Opens a level for the frame and its n pages (tables allocated, flags 1,
// handles -1); returns the level, or -1 with an error message when five are
// open already.
int Push_Dialog_Level(DialogFrame *frame, DialogPage *pages, int n);
// Closes the innermost level: frees its tables, depth - 1, clears the leave
// and confirm requests.
void Pop_Dialog_Level(void);
// Converts a scroll origin into the fractions Set_View_Area_Scroll_Fraction
// takes, from the area's extent.
void Restore_Dialog_Page_Scroll(int area, DialogPage *page);
// Takes a page's view area away: its scroll origin kept in page, its row
// tables and the area deleted, its registration dropped when it has one.
void Delete_Dialog_Page_Area(int area, DialogPage *page, bool registered);
// The frame's end callback, the shown page kept for the next run, the sheet
// undefined.
void End_Dialog_Frame(DialogFrame *frame, int shown_page);
// Builds page p of the level (area cleared and begun, fill callback, row
// table, scroll, activity); nothing for a page without area or fill.
void Build_Dialog_Page(DialogLevel *l, int p);
// Makes page p of the level (when it is one) inactive: its view area and
// its escape area.
void Hide_Dialog_Page(DialogLevel *l, int p);
// Draws the frame's status text (when it has one) beside the help button at
// help_x, up to the centre, in the button row above y2, displaced by dx, dy.
void Draw_Dialog_Status(const DialogFrame *f, int help_x, int centre, int y2, int dx, int dy);
