// Dialog kit: the modal dialog runner.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/dlg/dlgrun.h"

#include <cstring>

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "itools/dlg/dlghover.h"
#include "itools/dlg/dlgtext.h"
#include "itools/ubro/ubro.h"
#include "itools/ubro/ubromsg.h"

// Shows one dialog on a host property sheet and loops until it is left or confirmed. Run_Dialog
// defines the sheet, opens a level, adds the page area and buttons, then repeats a pass: build the
// page, fetch a code, act on it. Callbacks steer the loop through the requests, the refill flag
// and the page numbers kept in this shared state and its levels. Closing settles the bound values
// first, then removes the page area, the sheet and the level, in that order.
static DialogRunnerState runner;
static int runner_ready = 0;

static void init_runner(void)
{
    std::memset(&runner, 0, sizeof runner);
    runner.mouse_to_button = 1;
    runner.drop_int_bindings = 1;
}

// Sets the nonzero defaults on first use. Pop_Dialog_Level and apply_level_values read runner
// directly, so they rely on an earlier call of this function.
DialogRunnerState *Get_Dialog_Runner_State(void)
{
    if (!runner_ready) {
        init_runner();
        runner_ready = 1;
    }
    return &runner;
}

static void free_level_tables(DialogLevel *lv)
{
    Free_Mem(&lv->register_members);
    Free_Mem(&lv->row_table_shown);
    Free_Mem(&lv->row_table);
    Free_Mem(&lv->area);
    Free_Mem(&lv->escape_area);
}

void Reset_Dialog_Runner_State(void)
{
    // The tables go before init_runner zeroes the state, because zeroing first would lose the
    // pointers to them. The kit's depth is not changed here.
    if (runner_ready)
        for (DialogLevel &lv : runner.level)
            free_level_tables(&lv);
    init_runner();
    runner_ready = 1;
}

DialogLevel *Get_Innermost_Dialog_Level(void)
{
    int level = Get_Dialog_Level();
    if (level < 0 || level >= DIALOG_MAX_DEPTH)
        return nullptr;
    return &Get_Dialog_Runner_State()->level[level];
}

static int *int_table(int n, int value)
{
    int *t = (int *)Alloc_Zeroed_Mem(n * (int)sizeof(int));
    for (int i = 0; i < n; i++)
        t[i] = value;
    return t;
}

int Push_Dialog_Level(DialogFrame *frame, DialogPage *pages, int n)
{
    DialogKitState *k = Get_Dialog_Kit_State();
    if (k->depth >= DIALOG_MAX_DEPTH) {
        Show_Error_Message("Es sind schon %d Dialoge geöffnet, ein weiterer kann nicht geöffnet werden",
                           DIALOG_MAX_DEPTH);
        return -1;
    }
    // Keeps entry 0 of every table present, which the one-page runner indexes without a check.
    if (n < 1)
        n = 1;
    DialogLevel *lv = &Get_Dialog_Runner_State()->level[k->depth];
    free_level_tables(lv);
    std::memset(lv, 0, sizeof *lv);
    lv->frame = frame;
    lv->pages = pages;
    lv->page_count = n;
    lv->current_page = 0;
    lv->shown_page = 0;
    lv->register_members = nullptr;
    lv->row_table_shown = int_table(n, 1);
    lv->row_table = int_table(n, -1);
    lv->area = int_table(n, -1);
    lv->escape_area = int_table(n, -1);
    // The depth before the increment is the new level's index: with two dialogs open the new one
    // uses level[2], 2 is returned and the depth becomes 3.
    return k->depth++;
}

void Pop_Dialog_Level(void)
{
    DialogKitState *k = Get_Dialog_Kit_State();
    if (k->depth <= 0)
        return;
    DialogLevel *lv = &Get_Dialog_Runner_State()->level[k->depth - 1];
    free_level_tables(lv);
    std::memset(lv, 0, sizeof *lv);
    k->depth--;
    // A request raised inside a nested dialog must not close the outer one, whose callback may
    // still be running. It follows that a callback wanting to close its own dialog has to set its
    // request after the nested dialog has returned.
    runner.leave_request = runner.confirm_request = 0;
}

void Restore_Dialog_Page_Scroll(int area, DialogPage *page)
{
    // Nothing to restore leaves the area's present scroll alone, which is the usual case on every
    // pass after the first.
    if (!page || (page->scroll_x <= 0 && page->scroll_y <= 0))
        return;
    int cw, ch, vw, vh;
    double fx = -1, fy = -1;
    if (Dlg_Get_View_Area_Extent(area, &cw, &ch, &vw, &vh)) {
        // The fraction is the saved origin over the scrollable distance: content 500 wide in a
        // view of 300 with origin 50 gives 50 / 200 = 0.25. Content that fits its view has no such
        // distance, so the fraction stays -1 and no division by zero can occur.
        if (page->scroll_x > 0 && cw > vw)
            fx = (double)page->scroll_x / (cw - vw);
        if (page->scroll_y > 0 && ch > vh)
            fy = (double)page->scroll_y / (ch - vh);
    }
    // The content may have shrunk since the origin was saved: origin 250 over a distance of 200
    // gives 1.25, which becomes 1.
    if (fx > 1)
        fx = 1;
    if (fy > 1)
        fy = 1;
    Dlg_Set_View_Area_Scroll_Fraction(area, fx, fy);
    // The saved origin is used up, so that the next rebuild of the page does not throw the user
    // back from where they have scrolled since.
    page->scroll_x = page->scroll_y = -1;
}

void Delete_Dialog_Page_Area(int area, DialogPage *page, bool registered)
{
    // The origin has to be read while the area still exists; a later run with the same page record
    // picks it up again in Restore_Dialog_Page_Scroll.
    Dlg_Get_View_Area_Origin(area, &page->scroll_x, &page->scroll_y);
    Dlg_Delete_Row_Tables_of_View_Area(area);
    Dlg_Delete_View_Area(area);
    if (registered)
        Unregister_Dialog_Area();
}

void End_Dialog_Frame(DialogFrame *frame, int shown_page)
{
    // The callback runs while the sheet is still defined; in close_dialog the level is still open
    // too, but the values are settled and the page area is gone.
    if (frame->end)
        frame->end();
    frame->last_page = shown_page;
    Undefine_Prop_Sheet();
}

void Write_Dialog_Level_Values(int level)
{
    DialogKitState *k = Get_Dialog_Kit_State();
    for (int i = 0; i < k->scale.count; i++) {
        DialogScaleBinding &b = k->scale.entries[i];
        // A value shown as 250 with factor 100 goes back as 2.5.
        if (b.level == level && b.value)
            *b.value /= b.factor;
    }
    // Dropping the bindings at once keeps a second call from dividing the same values again.
    // Confirming depends on this, since Apply_Dialog_Bindings and close_dialog both come through
    // here.
    Drop_Dialog_Scale_Bindings(level);
    for (int i = 0; i < k->ints.count; i++) {
        DialogIntBinding &b = k->ints.entries[i];
        // The shadow is compared with itself to skip NaN, which is unequal to itself; the int then
        // keeps its former value.
        if (b.level == level && b.value && b.shadow == b.shadow)
            *b.value = Round_Dialog_Shadow(b.shadow);
    }
}

// Writes the level's bindings back; its int bindings go too when the flag
// says so.
static void apply_level_values(int level)
{
    Write_Dialog_Level_Values(level);
    if (runner.drop_int_bindings)
        Drop_Dialog_Int_Bindings(level);
}

int Apply_Dialog_Bindings(int level)
{
    // Called for its initialisation alone, as runner is used directly below.
    Get_Dialog_Runner_State();
    if (level < 0 || level >= Get_Dialog_Depth())
        return 0;
    // The values are written before the checks, so a check sees the caller's variables in their
    // own units. A refusal does not undo the writing; the dialog stays open and its next pass
    // calls fill again.
    apply_level_values(level);
    DialogLevel *lv = &runner.level[level];
    for (int p = 0; p < lv->page_count && lv->pages; p++)
        if (lv->pages[p].check) {
            int r = lv->pages[p].check(lv->row_table ? lv->row_table[p] : -1);
            if (r)
                return r;
        }
    return 0;
}

// --- layout by type ---

struct TypeLayout {
    int full_screen;
    int title_band;
    int button_row;
};

// Sizes in pixels that the sheet gives up above and below the page. Type 8 reserves no button row
// although add_dialog_buttons places a button at y2 - 37.
static TypeLayout layout_of(int type)
{
    switch (type) {
    case 2:
        return {0, 33, 0};
    case 4:
    case 8:
        return {1, 0, 0};
    default:
        return {0, 33, 27};
    }
}

// True for types 5 and 7 and for those outside 1 to 8, such as the default 0. Besides the button,
// this decides in close_dialog whether leaving restores the old values.
static int has_cancel(int type)
{
    return !(type >= 1 && type <= 4) && type != 6 && type != 8;
}

// Differs from has_cancel in two types: 6 has just the confirm button, 7 just the cancel button.
static int has_confirm(int type)
{
    return !(type >= 1 && type <= 4) && type != 7 && type != 8;
}

static const char WEITER[] = "Weiter      ";

void Build_Dialog_Page(DialogLevel *l, int p)
{
    DialogPage &page = l->pages[p];
    int area = l->area[p];
    if (area < 0 || !page.fill)
        return;
    Dlg_Clear_View_Area(area);
    Begin_Dialog_Area(area);
    page.fill(area, l->row_table[p]);
    // The table is drawn after fill, so fill can still prepare its contents or clear the page's
    // shown flag.
    if (l->row_table_shown[p] && l->row_table[p] >= 0)
        Dlg_Show_Row_Table(l->row_table[p]);
    // Comes after fill because the fractions are worked out from the content's extent.
    Restore_Dialog_Page_Scroll(area, &page);
    Dlg_Set_View_Area_Activity(area, 1);
    (void)Dlg_Update_View_Area(area); // the host's activity answer is of no use here
    if (l->escape_area[p] > 0)
        Change_Activity_PS(l->escape_area[p], 1);
}

void Hide_Dialog_Page(DialogLevel *l, int p)
{
    if (!l || p < 0 || p >= l->page_count)
        return;
    // The area is switched off, not deleted, and Build_Dialog_Page switches it on again. View area
    // handles count from 0, while escape area handles are used only when above 0.
    if (l->area[p] >= 0)
        Dlg_Set_View_Area_Activity(l->area[p], 0);
    if (l->escape_area[p] > 0)
        Change_Activity_PS(l->escape_area[p], 0);
}

void Draw_Dialog_Status(const DialogFrame *f, int help_x, int centre, int y2, int dx, int dy)
{
    if (!f->status)
        return;
    char buffer[200] = {};
    f->status(buffer);
    // The buffer starts zeroed, so a callback that writes nothing yields an empty text; this last
    // byte ends a text that fills all 200 characters.
    buffer[sizeof buffer - 1] = '\0';
    Dlg_Draw_Text_Box(help_x + 30 + dx, y2 - 26 + dy, centre - 20 + dx, y2 - 9 + dy, buffer, 209, 1, DIALOG_FONT,
                      BLACK_CI, BUTTON_CI);
}

// What one run of a dialog works with: frame, page, the sheet's corners, the
// open level and the places the loop draws at.
struct DialogRun {
    // Run_Dialog initialises the first five members by position, so their order must match its
    // initialiser.
    DialogFrame *frame;
    DialogPage *pages;
    DialogRunnerState *rs;
    int type;
    TypeLayout tl;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int level = -1;
    DialogLevel *lv = nullptr;
    // Remembers whether the area was registered, so that closing unregisters only what was
    // registered.
    int registered = 0;
    int centre = 0, help_x = 0;
};

// Places and defines the prop sheet (centred or full screen); says so and
// returns false when the host refuses it.
static bool define_dialog_sheet(DialogRun &r)
{
    const DialogFrame *frame = r.frame;
    const TypeLayout &tl = r.tl;
    if (!tl.full_screen) {
        // The content is cut to what the screen can hold. With the default record, w = 8 + 200 + 8
        // = 216 and h = 33 + 8 + 150 + 8 + 27 = 226; around a centre of 640, 512 the sheet spans
        // 532 to 747 and 399 to 624.
        int cw = frame->content_width, ch = frame->content_height;
        int max_w = NPIXEL_X - frame->left_margin - frame->right_margin - 15;
        int max_h = NPIXEL_Y - tl.title_band - frame->top_margin - frame->bottom_margin - tl.button_row - 30;
        int w = frame->left_margin + (cw < max_w ? cw : max_w) + frame->right_margin;
        int h = tl.title_band + frame->top_margin + (ch < max_h ? ch : max_h) + frame->bottom_margin + tl.button_row;
        r.x1 = r.rs->centre_x - w / 2;
        r.y1 = r.rs->centre_y - h / 2;
        r.x2 = r.x1 + w - 1;
        r.y2 = r.y1 + h - 1;
        // The corners are passed by address and may come back changed, so later steps work from
        // r's corners and not from w and h.
        Check_Prop_Sheet_Frames(&r.x1, &r.y1, &r.x2, &r.y2);
        if (Define_Prop_Sheet(r.x1, r.y1, r.x2, r.y2, 1, 0, frame->title, frame->code + 105, 1) < 0) {
            Show_Error_Message("Der Dialog kann nicht geöffnet werden");
            return false;
        }
        return true;
    }
    Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
    if (r.type == 8)
        VYRSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
    r.x1 = 0;
    r.y1 = 0;
    r.x2 = NPIXEL_X - 1;
    r.y2 = NPIXEL_Y - 1;
    // Applies to the next sheet defined, so no other sheet may be defined between this call and
    // Define_Prop_Sheet.
    Set_NoFrameFlag_to_Next_PropSheet();
    if (r.type == 8) {
        pxBgc(MENUE_CI);
        pxCls();
    }
    if (Define_Prop_Sheet(r.x1, r.y1, r.x2, r.y2, 0, 0, "", frame->code + 105, 1) < 0) {
        Show_Error_Message("Der Dialog kann nicht geöffnet werden");
        return false;
    }
    return true;
}

// Esc and the window's close leave the dialog; Enter presses its confirm
// button (or its only button).
static void set_dialog_keys(int type)
{
    Set_Windows_Break_Button(DIALOG_CODE_LEAVE);
    // Types 3 and 8 answer Enter with the confirm code, type 1 with the leave code, so their
    // results are 1 and 0. Types 2, 4 and 7 get no Enter code here.
    if (has_confirm(type) || type == 3 || type == 8)
        Set_Windows_OK_Button(DIALOG_CODE_CONFIRM);
    else if (type == 1)
        Set_Windows_OK_Button(DIALOG_CODE_LEAVE);
}

// Adds the page's escape area, view area and row table.
static void add_dialog_area(DialogRun &r)
{
    const DialogFrame *frame = r.frame;
    DialogLevel *lv = r.lv;
    DialogPage *pg = &r.pages[0];
    const int registers = r.type != 1 && r.type != 3;
    // The level's handles then stay at -1 as Push_Dialog_Level set them, and building, hiding and
    // closing skip the page.
    if (pg->kind == -2 || !pg->fill)
        return;
    int ax1 = r.x1 + frame->left_margin, ax2 = r.x2 - frame->right_margin;
    // Offset and width count only together. With the margins leaving 108 to 491, x = 50 and width
    // = 200 give 158 to 358; a width reaching past 491 is cut there.
    if (pg->x >= 0 && pg->width > 0) {
        ax1 += pg->x;
        if (ax1 + pg->width < ax2)
            ax2 = ax1 + pg->width;
    }
    int ay1 = r.y1 + r.tl.title_band + frame->top_margin, ay2 = r.y2 - frame->bottom_margin - r.tl.button_row;
    if (pg->y >= 0 && pg->height > 0) {
        ay1 += pg->y;
        if (ay1 + pg->height < ay2)
            ay2 = ay1 + pg->height;
    }
    // The escape area leaves out the 17 pixel strips of the sliders, while the view area includes
    // them.
    int hs = pg->hslider == 1 ? 17 : 0, vs = pg->vslider == 1 ? 17 : 0;
    lv->escape_area[0] = Add_Escape_Area_to_PS(ax1, ay1, ax2 - vs, ay2 - hs, 0, DIALOG_CODE_PAGE_AREA);
    Set_Escape_Area_to_MouseMoveEvent(lv->escape_area[0], 1);
    lv->area[0] = Dlg_Add_View_Area(ax1, ay1, ax2, ay2, pg->hslider == 1, pg->vslider == 1);
    if (registers && lv->area[0] >= 0)
        r.registered = Register_Dialog_Area(lv->escape_area[0], lv->area[0], ax1, ay1, ax2, ay2, &lv->dx, &lv->dy);
    lv->row_table_shown[0] = 1;
    // Measured from the area's left edge: x 30 and width 200 end at 230. Without a width the table
    // runs to 10 pixels before the edge, less the slider strip.
    int right = pg->row_table_width > 0 ? pg->row_table_x + pg->row_table_width : (ax2 - ax1) - 10 - vs;
    if (lv->area[0] >= 0)
        lv->row_table[0] =
            Dlg_Create_Row_Table(lv->area[0], pg->row_table_y, pg->row_table_x, right, 20, pg->row_size, pg->cell);
}

// Adds the buttons of the dialog type; returns the default button (or -1).
static int add_dialog_buttons(const DialogRun &r)
{
    const DialogFrame *frame = r.frame;
    const int type = r.type;
    const int by = type == 8 ? r.y2 - 37 : r.y2 - 29;
    int default_button = -1;
    if (type == 1 || type == 3 || type == 8) {
        default_button =
            Add_Single_Button_to_PS(r.centre - 50, by, 1, type == 1 ? DIALOG_CODE_LEAVE : DIALOG_CODE_CONFIRM, WEITER,
                                    nullptr, 0);
    } else if (type != 2 && type != 4) {
        int cancel = -1, confirm = -1;
        if (has_cancel(type)) {
            cancel = Add_Single_Button_to_PS(r.x1 + frame->left_margin - 3, by, 1, DIALOG_CODE_LEAVE, nullptr,
                                             SYMBOLIC_BREAK_RASTER, 0);
            if (cancel > 0)
                Set_Comment_to_Button_PS(cancel, "abbrechen");
            // Help hangs on the cancel button's branch, so a help topic has no effect in a type
            // without cancel, such as 6.
            if (frame->help_topic[0])
                Add_Help_to_PS(r.help_x, by, 1, 0, 0, frame->help_topic);
        }
        if (has_confirm(type)) {
            confirm = Add_Single_Button_to_PS(r.x2 - frame->right_margin - 23, by, 1, DIALOG_CODE_CONFIRM, nullptr,
                                              SYMBOLIC_OK_RASTER, 0);
            if (confirm > 0 && type != 6)
                Set_Comment_to_Button_PS(confirm, "bestätigen");
        }
        // Types 5 and 6 prefer confirm, the remaining ones here cancel. The caller ignores a
        // handle that is not above 0.
        default_button = (type == 5 || type == 6) ? confirm : cancel;
    }
    return default_button;
}

// Hides the page shown before a change (unless the owner refuses it) and
// builds the shown page, twice when a refill was asked for.
static void show_dialog_page(DialogRun &r)
{
    DialogLevel *lv = r.lv;
    // Callbacks ask for a page change by setting current_page; the difference from shown_page is
    // noticed here. After a refusal the old page, already hidden, is built and activated again
    // below.
    if (lv->current_page != lv->shown_page) {
        int shown = lv->shown_page;
        Hide_Dialog_Page(lv, shown);
        if (r.frame->page_change && r.frame->page_change(shown, lv->current_page))
            lv->current_page = shown;
        else
            lv->shown_page = lv->current_page;
    }
    int sp = lv->shown_page;
    if (sp >= 0 && sp < lv->page_count && lv->area[sp] >= 0 && r.pages[sp].fill) {
        Build_Dialog_Page(lv, sp);
        if (r.rs->refill_request) {
            // Cleared before the second build, so a fill that asks every time gets two builds in a
            // pass and not an endless loop. A request made during the second build waits for the
            // next pass.
            r.rs->refill_request = 0;
            Build_Dialog_Page(lv, sp);
        }
    }
}

// The next code: the preset one or the sheet's answer. The sheet's corner
// follows its displacement.
static int next_dialog_code(DialogRun &r)
{
    int code;
    if (r.frame->preset_code >= 0) {
        code = r.frame->preset_code;
        // The preset code counts once: a preset 200 confirms after the first build of the page,
        // and if a check refuses, the next pass asks the sheet.
        r.frame->preset_code = -1;
    } else {
        code = Edit_Prop_Sheet();
    }
    // A sheet defined at 532 and moved by 40 is reported at 572. The outer dialog refreshes these
    // shared corners at its next code, after a nested one has overwritten them.
    r.rs->sheet_x1 = r.lv->sheet_x1 + r.lv->dx;
    r.rs->sheet_y1 = r.lv->sheet_y1 + r.lv->dy;
    return code;
}

// What the dialog does after a code.
enum class DialogStep { go_on, leave, confirm };

// Handles a code: the owner's callback, else the page area's row table or
// view. Returns what the dialog does next.
static DialogStep handle_dialog_code(DialogRun &r, int code)
{
    DialogLevel *lv = r.lv;
    // Leave and confirm are taken out before the callback, which therefore never receives 100 or
    // 200.
    if (code == DIALOG_CODE_LEAVE)
        return DialogStep::leave;
    if (code == DIALOG_CODE_CONFIRM)
        return DialogStep::confirm;
    int handled = 0;
    if (r.frame->code_callback) {
        // Hover handling pauses while the callback runs, as that may open a dialog of its own, and
        // resumes only if a handler is installed.
        Set_Dialog_Hover_Active(0);
        handled = r.frame->code_callback(code);
        if (Get_Dialog_Hover_Installed())
            Set_Dialog_Hover_Active(1);
    }
    // Codes 2000 to 2999 name a page, so 2000 is page 0. A nonzero answer from the callback
    // suppresses this default handling.
    if (!handled && code >= DIALOG_CODE_PAGE_AREA && code < DIALOG_CODE_PAGE_AREA + 1000) {
        int p = code - DIALOG_CODE_PAGE_AREA;
        if (p < lv->page_count) {
            int changed = 0;
            if (lv->row_table[p] >= 0)
                changed = Dlg_Edit_Row_Table(lv->row_table[p]);
            // The view area gets its turn only when the row table is absent or reported no change.
            if (changed == 0 && lv->area[p] >= 0)
                (void)Dlg_Edit_View_Area(lv->area[p]); // the page is built anew either way
        }
    }
    // Requests set by the pass or fill callback count here as well, once a code has arrived. Leave
    // wins when both are set.
    if (r.rs->leave_request)
        return DialogStep::leave;
    if (r.rs->confirm_request)
        return DialogStep::confirm;
    return DialogStep::go_on;
}

// Closes the level: the centre follows the sheet, the bindings are written
// back (confirmed) or put back (left), the page area goes (keeping its
// scroll), then the sheet and the level.
static void close_dialog(DialogRun &r, int result)
{
    DialogLevel *lv = r.lv;
    const int level = r.level;
    // The next dialog opens centred where the user moved this one.
    r.rs->centre_x += lv->dx;
    r.rs->centre_y += lv->dy;
    if (result == 1 || !has_cancel(r.type)) {
        // Confirmed, or left by "Weiter" (or Esc) of a dialog without a
        // cancel: nothing cancels there, the edits stand as the multi-page
        // runner keeps them.
        apply_level_values(level);
        Drop_Dialog_Values(level);
    } else {
        // Leaving writes nothing back: every shown value as it was.
        Drop_Dialog_Scale_Bindings(level);
        Drop_Dialog_Int_Bindings(level);
        Restore_Dialog_Values(level);
    }
    // Catches what the branches above left over, such as int bindings kept because
    // drop_int_bindings is off.
    Drop_Dialog_Scale_Bindings(level);
    Drop_Dialog_Int_Bindings(level);
    Drop_Dialog_Range_Bindings(level);
    if (lv->area[0] >= 0)
        Delete_Dialog_Page_Area(lv->area[0], &r.pages[0], r.registered != 0);
    End_Dialog_Frame(r.frame, lv->shown_page);
    Pop_Dialog_Level();
}

int Run_Dialog(DialogFrame *frame, DialogPage *pages)
{
    DialogRunnerState *rs = Get_Dialog_Runner_State();
    DialogKitState *k = Get_Dialog_Kit_State();
    if (!frame || !pages)
        return 0;
    // Tested before a sheet is defined, so that a refused dialog leaves nothing on the screen.
    if (k->depth >= DIALOG_MAX_DEPTH) {
        (void)Push_Dialog_Level(frame, pages, 1); // says why it refuses
        return 0;
    }

    // 1. hover handler, centre, buffering
    Track_Dialog_Hover();
    if (!rs->centre_set) {
        rs->centre_x = NPIXEL_X / 2;
        rs->centre_y = NPIXEL_Y / 2;
        rs->centre_set = 1;
    }
    int buff = pxBuff(-1);

    // 2. the sheet
    DialogRun r{frame, pages, rs, frame->type, layout_of(frame->type)};
    if (!define_dialog_sheet(r))
        return 0;
    set_dialog_keys(r.type);

    // 3. the level
    r.level = Push_Dialog_Level(frame, pages, 1);
    if (r.level < 0) {
        Undefine_Prop_Sheet();
        return 0;
    }
    DialogLevel *lv = &rs->level[r.level];
    r.lv = lv;
    lv->sheet_x1 = r.x1;
    lv->sheet_y1 = r.y1;
    lv->sheet_x2 = r.x2;
    lv->sheet_y2 = r.y2;
    rs->sheet_x1 = r.x1;
    rs->sheet_y1 = r.y1;

    // 4. the page area, 5. the buttons
    add_dialog_area(r);
    r.centre = (r.x1 + r.x2) / 2;
    // With a status text the help button moves left to free the space up to the centre: for x1 =
    // 532 and x2 = 747 it stands at 572, otherwise at 616.
    r.help_x = frame->status ? r.x1 + frame->left_margin + 32 : r.centre - 23;
    const int default_button = add_dialog_buttons(r);

    // 6. placed, table callbacks, activation
    if (frame->placed)
        frame->placed(r.x1, r.y1, r.x2, r.y2);
    // The callback is also called with -1 when the page has no row table.
    if (pages[0].table)
        pages[0].table(lv->row_table[0]);
    if (rs->mouse_to_button && default_button > 0)
        Move_Mouse_Cursor_to_Button_of_PS(default_button, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buff);
    // The addresses lie in the static level array, so they stay valid while nested dialogs open
    // and close.
    Prop_Sheet_Displacement(&lv->dx, &lv->dy);
    lv->shown_page = 0;

    int result = 0;
    for (;;) {
        // 7. the pass, 8. page change, 9. the page
        rs->leave_request = rs->confirm_request = 0;
        Draw_Dialog_Status(frame, r.help_x, r.centre, r.y2, lv->dx, lv->dy);
        if (default_button > 0)
            Change_Activity_PS(default_button, 1);
        int pass_buff = pxBuff(-1);
        // Runs before the page is shown, so a page change it asks for takes effect in the same
        // pass.
        if (frame->pass)
            frame->pass(lv->current_page);
        show_dialog_page(r);
        pxBuff(pass_buff);

        // 10. the next code, 11. what it means
        const DialogStep step = handle_dialog_code(r, next_dialog_code(r));
        if (step == DialogStep::leave) {
            // A nonzero answer keeps the dialog open. The old values are not restored yet, so the
            // check still sees the edited state.
            if (frame->leave_check && frame->leave_check())
                continue;
            result = 0;
            break;
        }
        if (step == DialogStep::confirm) {
            if (Apply_Dialog_Bindings(r.level))
                continue;
            // Runs after the values are written and the page checks have passed. If it refuses, a
            // later cancel can still restore the old values, since close_dialog alone discards
            // them.
            if (frame->confirm_check && frame->confirm_check())
                continue;
            result = 1;
            break;
        }
    }

    // 12. closing
    close_dialog(r, result);
    return result;
}
