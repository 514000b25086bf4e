// Dialog kit: dialog pages, requests and the multi-page runners.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/dlg/dlgpage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "itools/dlg/dlghover.h"
#include "itools/dlg/dlgport.h"
#include "itools/dlg/dlgstate.h"
#include "itools/screen/scrprim.h"

namespace {

// What the two runners differ in.
struct PageLayout {
    // Stays 0 for the simple runner, which is told apart by the simple flag; test that flag before
    // the type.
    int type;          // dialog type (buttons, placement)
    // Height kept free for the title, 0 for the full-screen types.
    int title_band;
    int button_row;
    int register_band; // 0: no register
    // Height of the tabs themselves. In the multi-page runner the band is 10 higher than this.
    int tab_height;
    int side;          // margin around the page areas inside the register
    int extra_height;  // below the pages (simple runner)
    // Button codes that end the dialog. They differ between the runners, so the loop compares with
    // these and not with fixed numbers.
    int leave_code, confirm_code;
    int sheet_number;
    int simple;        // 1: the simple runner
};

// Per open level: the register and its members, the sheet's displacement
// that the host keeps up to date.
struct PageLevelExtra {
    // Stays -1 for a level without a register; select_member and Get_Dialog_Register depend on
    // that.
    int reg = -1;
    // Register member of each page, by page number; 0 for a page that got no tab.
    int member[64] = {};
    int member_count = 0;
    // The hover registration and the host both hold the addresses of these two, so the record must
    // stay in place while its level is open.
    int dx = 0, dy = 0;
    // Page numbers of the change; -1 when nothing is agreed.
    int agreed_from = -1, agreed_to = -1; // a change Select_Dialog_Page had agreed
    int tab_x[64] = {};                   // caption place of each tab
    int caption_y = 0;                    // base line of the captions; 0 no captions
};
// One record for each dialog depth, under the same index as the kit's levels.
PageLevelExtra g_extra[DIALOG_MAX_DEPTH];
// The simple runner keeps its own centre, apart from the one in the runner state. It is set on the
// first run and then follows where the user drags the sheet.
int g_simple_centre_set = 0;
int g_simple_cx = 0, g_simple_cy = 0;

DialogLevel *innermost()
{
    return Get_Innermost_Dialog_Level();
}

int innermost_index()
{
    return Get_Dialog_Depth() - 1;
}

bool valid_page(const DialogLevel *l, int page)
{
    return l && page >= 0 && page < l->page_count;
}

bool existing(const DialogPage &p)
{
    return p.kind != DIALOG_PAGE_ABSENT;
}

bool selectable(const DialogPage &p)
{
    // A greyed page has a tab but cannot become current; an absent one does not even have the tab.
    return p.kind != DIALOG_PAGE_ABSENT && p.kind != DIALOG_PAGE_GREYED;
}

int title_band_of(int type)
{
    return type == 4 || type == 8 ? 0 : 33;
}

int button_row_of(int type)
{
    // Types 2, 4 and 8 reserve no row. Type 8 still has a button, which add_type_buttons places
    // over the lower edge of the page.
    return type == 2 || type == 4 || type == 8 ? 0 : 27;
}

// The first selectable page from start on (wrapping), or start when none.
int nearest_selectable(const DialogPage *pages, int n, int start)
{
    // The search goes outward from start and tries the lower page first at each distance. From
    // page 2 of 5 the order is 2, 1, 3, 0, 4, so with 1 and 3 both selectable the result is 1.
    for (int d = 0; d < n; ++d) {
        if (start - d >= 0 && selectable(pages[start - d]))
            return start - d;
        if (start + d < n && selectable(pages[start + d]))
            return start + d;
    }
    // The caller gets start back even though it cannot be selected; there is nothing better to
    // offer.
    return start;
}

void select_member(int level, int page)
{
    // A dialog of one page has no register, so there is nothing to mark.
    if (level >= 0 && g_extra[level].reg > 0)
        Set_Selected_Register_Member(g_extra[level].reg, DIALOG_CODE_REGISTER + page);
}

int add_button(int x, int y, int code, const char *text, const ButtonSymbol *symbol, const char *comment)
{
    // The comment is attached only to a button that was really made, which a handle above 0 shows.
    int b = Add_Single_Button_to_PS(x, y, 1, code, text, symbol, 0);
    if (b > 0 && comment)
        Set_Comment_to_Button_PS(b, comment);
    return b;
}

// The buttons of a dialog type; returns the default button (or -1).
int add_type_buttons(const DialogFrame *f, int type, int x1, int x2, int y2)
{
    // The row is counted up from the lower edge of the sheet, 8 pixels higher for the full-screen
    // type 8.
    const int row = type == 8 ? y2 - 37 : y2 - 29;
    const int centre = (x1 + x2) / 2;
    const char *weiter = "Weiter      ";
    // Types 1, 3, 6 and 8 have a single button, types 2 and 4 none. The remaining types fall
    // through to cancel, optional help and, except for type 7, confirm.
    switch (type) {
    case 1:
        // The button reads "Weiter" like that of type 3 but sends the leave code, so the run ends
        // with result 0.
        return add_button(centre - 50, row, DIALOG_CODE_LEAVE, weiter, nullptr, nullptr);
    case 3:
    case 8:
        return add_button(centre - 50, row, DIALOG_CODE_CONFIRM, weiter, nullptr, nullptr);
    case 2:
    case 4:
        return -1;
    case 6:
        return add_button(x2 - f->right_margin - 23, row, DIALOG_CODE_CONFIRM, nullptr, SYMBOLIC_OK_RASTER, nullptr);
    default:
        break;
    }
    int cancel = add_button(x1 + f->left_margin - 3, row, DIALOG_CODE_LEAVE, nullptr, SYMBOLIC_BREAK_RASTER,
                            "abbrechen");
    // With a status callback the help button moves from the middle to the left, next to cancel;
    // run_pages works out the same two places for Draw_Dialog_Status.
    if (f->help_topic[0])
        Add_Help_to_PS(f->status ? x1 + f->left_margin + 32 : centre - 23, row, 1, 0, 0, f->help_topic);
    int confirm = -1;
    if (type != 7)
        confirm = add_button(x2 - f->right_margin - 23, row, DIALOG_CODE_CONFIRM, nullptr, SYMBOLIC_OK_RASTER,
                             "bestätigen");
    // Type 5 is the one type of this group whose default is confirm; the others default to cancel.
    return type == 5 ? confirm : cancel;
}

// 1 for the dialogs whose leave button is a cancel.
bool leave_cancels(const PageLayout &lay)
{
    // The simple runner has a cancel button in each of its dialogs.
    if (lay.simple)
        return true;
    switch (lay.type) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 8:
        return false;
    default:
        return true;
    }
}

// The bindings a closing level leaves: a confirmed level has applied them
// already. Left by a cancel, every value it showed is put back; left by
// "Weiter" (the only way out of a dialog without cancel) its values stand.
void close_bindings(int level, int result, bool cancels)
{
    // Both conditions are needed: a "Weiter" of type 1 also gives result 0, and there the values
    // must stand.
    if (result == 0 && cancels)
        Restore_Dialog_Values(level);
    else
        Write_Dialog_Level_Values(level);
    // The bindings are dropped after the values were put back or written, since those steps work
    // on the level's entries.
    Drop_Dialog_Scale_Bindings(level);
    Drop_Dialog_Int_Bindings(level);
    Drop_Dialog_Range_Bindings(level);
    Drop_Dialog_Values(level);
}

// What one run of the page loop works with: the frame and pages, the sheet's
// corners, the open level and the frame of the register and its pages.
struct PageRun {
    DialogFrame *f;
    int n;
    DialogPage *pages;
    // A reference to the layout in the calling runner, which lives until run_pages returns.
    const PageLayout &lay;
    DialogRunnerState *st;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int level = -1;
    // Level record of the kit and the matching entry of g_extra. Both are set once the level was
    // pushed, so define_page_sheet cannot use them.
    DialogLevel *l = nullptr;
    PageLevelExtra *ex = nullptr;
    // Left, right and upper edge of the frame that holds the register and the page areas.
    int rx1 = 0, rx2 = 0, ry1 = 0;
    // Margins above and below the page areas.
    int top = 0, bottom = 0;
};

// Places and defines the prop sheet (full screen or centred); false when the
// host refuses it.
bool define_page_sheet(PageRun &r, int centre_x, int centre_y, int content_height, int content_width)
{
    const PageLayout &lay = r.lay;
    const DialogFrame *f = r.f;
    const int side = lay.side;
    const int band = lay.register_band;
    // Types 4 and 8 take the whole screen, without frame or title, and ignore the centre and the
    // content size.
    const bool full = !lay.simple && (lay.type == 4 || lay.type == 8);
    if (full) {
        Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
        r.x1 = 0, r.y1 = 0, r.x2 = NPIXEL_X - 1, r.y2 = NPIXEL_Y - 1;
        // Holds for the next sheet defined, so it has to come directly before Define_Prop_Sheet.
        Set_NoFrameFlag_to_Next_PropSheet();
        if (lay.type == 8) {
            pxBgc(MENUE_CI);
            pxCls();
        }
        return Define_Prop_Sheet(r.x1, r.y1, r.x2, r.y2, 0, 0, "", lay.sheet_number, 1) >= 0;
    }
    int W, H;
    if (lay.simple) {
        // Two sides lie outside the register and two inside it. With side 10 a content of 400
        // gives 440.
        W = content_width + 4 * side;
        H = lay.extra_height + content_height + side + lay.title_band + lay.button_row;
    } else {
        W = f->left_margin + content_width + 2 * side + f->right_margin;
        // What is left for the content when the sheet may be at most the screen height less 30.
        // Content higher than this is cut to it, and on a screen of 768 the sheet ends up 738
        // high.
        int room = NPIXEL_Y - lay.title_band - band - f->top_margin - f->bottom_margin - lay.button_row - side - 30;
        H = lay.title_band + band + f->top_margin + std::min(content_height, room) + f->bottom_margin + side +
            lay.button_row;
    }
    // The corners are inclusive: W 440 around centre 512 gives 292 to 731.
    r.x1 = centre_x - W / 2;
    r.y1 = centre_y - H / 2;
    r.x2 = r.x1 + W - 1;
    r.y2 = r.y1 + H - 1;
    // The corners are passed by address and may come back changed, so later positions must be
    // taken from r and not worked out from the centre again.
    Check_Prop_Sheet_Frames(&r.x1, &r.y1, &r.x2, &r.y2);
    return Define_Prop_Sheet(r.x1, r.y1, r.x2, r.y2, 1, 0, f->title, lay.sheet_number, 1) >= 0;
}

// Esc leaves the dialog; Enter presses its confirm button.
void set_sheet_keys(const PageLayout &lay)
{
    Set_Windows_Break_Button(lay.leave_code);
    // Types 2, 4 and 7 have no confirm button and get no Enter key. Type 1 has only its leave
    // button, so Enter presses that.
    if (lay.simple || (lay.type != 1 && lay.type != 2 && lay.type != 4 && lay.type != 7))
        Set_Windows_OK_Button(lay.confirm_code);
    else if (lay.type == 1)
        Set_Windows_OK_Button(lay.leave_code);
}

// Draws the register with one tab per existing page and its captions.
void add_page_register(PageRun &r, int content_width)
{
    const PageLayout &lay = r.lay;
    const DialogFrame *f = r.f;
    DialogPage *pages = r.pages;
    PageLevelExtra &ex = *r.ex;
    const int n = r.n;
    const int band = lay.register_band;
    const int rx1 = r.rx1, rx2 = r.rx2, ry1 = r.ry1;
    // Number of pages that get a tab; absent pages take no room in the register.
    int v = 0;
    for (int p = 0; p < n; ++p)
        v += existing(pages[p]);
    // Without a fixed tab width the tabs share the register evenly. Content 400, side 10 and three
    // tabs give (420 - 3 + 1) / 3 = 139. The lower bound of 1 avoids a division by zero when all
    // pages are absent.
    int tab = !lay.simple && f->tab_width > 0 ? f->tab_width : (content_width + 2 * lay.side - v + 1) / std::max(v, 1);
    pxFgc(GetVYRColor(-1));
    pxRect(rx1, ry1, rx2, ry1 + band - 1);
    // The picture takes the place of the captions. No caption is drawn then, and caption_y stays
    // 0, which keeps refresh_register from drawing over the picture.
    bool picture = !lay.simple && f->register_picture[0];
    if (picture)
        pxDrawTransparentDIB(f->register_picture, rx1, ry1, rx2, ry1 + band - 1, 201, 0, 192, 192, 192);
    ex.reg = Add_Register_to_PS(rx1, ry1, rx2, r.y2 - r.bottom - lay.button_row, lay.tab_height);
    int k = 0;
    // p counts pages and k counts tabs. They differ once a page is absent, so places come from k
    // and codes from p. The limit is the size of the arrays in PageLevelExtra.
    for (int p = 0; p < n && p < 64; ++p) {
        if (!existing(pages[p]))
            continue;
        // The last tab takes the pixels lost in the division and ends exactly at the right edge.
        int tx1 = rx1 + k * tab, tx2 = k == v - 1 ? rx2 : tx1 + tab - 1;
        ex.tab_x[p] = tx1 + 8;
        if (!picture) {
            int foot = ry1 + lay.tab_height;
            ex.caption_y = foot - 10;
            if (lay.simple) {
                Draw_Screen_Text(tx1 + 8, foot - 10, pages[p].name, 0, GetVYRColor(pages[p].caption_colour[pages[p].kind == 0]),
                                 0);
            } else if (pages[p].second_caption[0]) {
                Draw_Funny_Text_to_PS(tx1 + 8, foot - 18, pages[p].second_caption, 0x1002, 0);
                Draw_Funny_Text_to_PS(tx1 + 8, foot - 6, pages[p].name, 0x1000, 0);
            } else {
                Draw_Funny_Text_to_PS(tx1 + 8, foot - 10, pages[p].name, 0x1000, 0);
            }
        }
        // The code carries the page number, so handle_page_code gets the page back by subtracting
        // DIALOG_CODE_REGISTER.
        ex.member[p] = Add_Member_to_Register(ex.reg, tx1, tx2, 0, DIALOG_CODE_REGISTER + p);
        if (pages[p].kind == DIALOG_PAGE_GREYED && ex.member[p] > 0)
            Change_Activity_PS(ex.member[p], 0);
        ++k;
    }
    ex.member_count = std::min(n, 64);
}

// Adds each existing page's escape area, view area and row table.
void add_page_areas(PageRun &r)
{
    const PageLayout &lay = r.lay;
    DialogLevel *l = r.l;
    const bool multi = r.n > 1;
    const int side = lay.side;
    // The inner margin exists only inside a register; a single page uses the full width between
    // the margins.
    const int inset = multi ? side : 0;
    for (int p = 0; p < r.n; ++p) {
        // Set for absent pages too, because the later steps tell from -1 that a page has no areas.
        l->area[p] = l->escape_area[p] = l->row_table[p] = -1;
        l->row_table_shown[p] = 1;
        DialogPage &page = r.pages[p];
        if (!existing(page) || !page.fill)
            continue;
        int ax1 = r.rx1 + inset, ax2 = r.rx2 - inset;
        int ay1 = r.ry1 + lay.register_band + r.top, ay2 = r.y2 - r.bottom - lay.button_row - (multi ? side : 0);
        if (lay.simple)
            ay2 = r.y2 - r.bottom - lay.button_row;
        // A page may ask for a part of the room, measured from its corner. From 100 to 500, x 50
        // and width 200 give 150 to 350; width 600 is cut to 150 to 500. A negative x or no width
        // leaves the full room.
        if (page.x >= 0 && page.width > 0) {
            ax1 += page.x;
            ax2 = std::min(ax2, ax1 + page.width);
        }
        if (page.y >= 0 && page.height > 0) {
            ay1 += page.y;
            ay2 = std::min(ay2, ay1 + page.height);
        }
        // A slider takes 17 pixels. The escape area ends before it, so that the sliders stay
        // outside.
        int hs = page.hslider ? 17 : 0, vs = page.vslider ? 17 : 0;
        l->escape_area[p] = Add_Escape_Area_to_PS(ax1, ay1, ax2 - vs, ay2 - hs, 0, DIALOG_CODE_PAGE_AREA + p);
        Set_Escape_Area_to_MouseMoveEvent(l->escape_area[p], 1);
        // Pages without a place of their own lie on top of each other, so their areas start
        // inactive.
        Change_Activity_PS(l->escape_area[p], 0);
        l->area[p] = Dlg_Add_View_Area(ax1, ay1, ax2, ay2, page.hslider, page.vslider);
        Dlg_Set_View_Area_Activity(l->area[p], 0);
        // Types 1 and 3 have no hover help. close_page_level hands the same condition to
        // Delete_Dialog_Page_Area, and the two must agree because registrations are dropped from
        // the end of a list.
        if (lay.simple || (lay.type != 1 && lay.type != 3))
            Register_Dialog_Area(l->escape_area[p], l->area[p], ax1, ay1, ax2, ay2, &r.ex->dx, &r.ex->dy);
        // Without a width of its own the table runs to 10 pixels before the right edge or the
        // slider: an area 400 wide with a slider gives 373.
        int right_x = page.row_table_width > 0 ? page.row_table_x + page.row_table_width : (ax2 - ax1) - 10 - vs;
        l->row_table[p] = Dlg_Create_Row_Table(l->area[p], page.row_table_y, page.row_table_x, right_x, 20,
                                               page.row_size, page.cell);
        // The owner can finish the new table here, before the dialog is shown.
        if (page.table)
            page.table(l->row_table[p]);
    }
}

// Adds the buttons of the runner (or of the dialog type); returns the
// default button (or -1).
int add_page_buttons(PageRun &r)
{
    const PageLayout &lay = r.lay;
    DialogFrame *f = r.f;
    int default_button;
    if (lay.simple) {
        const int side = lay.side;
        int row = r.y2 - 29;
        default_button = add_button(r.x1 + side - 3, row, lay.leave_code, nullptr, SYMBOLIC_BREAK_RASTER, "abbrechen");
        Add_Help_to_PS(f->status ? r.x1 + side + 30 : (r.x1 + r.x2) / 2, row, 1, 0, 0, f->help_topic);
        add_button(r.x2 - side - 20, row, lay.confirm_code, nullptr, SYMBOLIC_OK_RASTER, "bestätigen");
        // The simple runner moves the mouse to its cancel button each time; the multi-page runner
        // does so only when mouse_to_button is set.
        Move_Mouse_Cursor_to_Button_of_PS(default_button, 0, 0);
    } else {
        default_button = add_type_buttons(f, lay.type, r.x1, r.x2, r.y2);
        // Called with the final corners, after the standard buttons were added and before the
        // sheet is activated.
        if (f->placed)
            f->placed(r.x1, r.y1, r.x2, r.y2);
        if (r.st->mouse_to_button && default_button > 0)
            Move_Mouse_Cursor_to_Button_of_PS(default_button, 0, 0);
    }
    return default_button;
}

// Makes the last page shown (or the nearest selectable one) current.
void select_start_page(PageRun &r)
{
    // The remembered page may not fit this run: a negative number becomes 0, and one past the end
    // becomes the last page.
    int start = r.f->last_page < 0 ? 0 : r.f->last_page;
    if (start >= r.n)
        start = r.n - 1;
    start = nearest_selectable(r.pages, r.n, start);
    r.l->current_page = start;
    // With no page shown yet, show_current_page builds the first page without asking the owner's
    // page_change.
    r.l->shown_page = -1;
    if (r.lay.simple || (r.lay.type != 4 && r.lay.type != 8))
        select_member(r.level, start);
}

// Keeps the current page selectable and the tabs' captions and activity in
// step with the pages' kinds.
void refresh_register(PageRun &r)
{
    const PageLayout &lay = r.lay;
    DialogLevel *l = r.l;
    DialogPage *pages = r.pages;
    PageLevelExtra &ex = *r.ex;
    // A greyed or absent page never stays current.
    if (!selectable(pages[l->current_page])) {
        // The multi-page runner takes the first page that can be current;
        // the simple one the page before (the second for the first).
        int p = nearest_selectable(pages, r.n, 0);
        // The simple runner goes one page back, from page 3 to page 2, and from page 0 to page 1.
        // If that page cannot be selected or does not exist, the search from page 0 stands.
        if (lay.simple) {
            int q = l->current_page > 0 ? l->current_page - 1 : 1;
            if (q < r.n && selectable(pages[q]))
                p = q;
        }
        l->current_page = p;
        select_member(r.level, p);
    }
    // Greyed tabs get their caption in the second colour again.
    if (!lay.simple && ex.caption_y > 0)
        for (int p = 0; p < ex.member_count; ++p)
            if (pages[p].kind == DIALOG_PAGE_GREYED)
                Draw_Screen_Text(ex.tab_x[p], ex.caption_y, pages[p].name, 0, GetVYRColor(pages[p].caption_colour[1]),
                                          0);
    // Tabs whose kind changed since the register was made.
    for (int p = 0; p < ex.member_count; ++p)
        if (ex.member[p] > 0)
            Change_Activity_PS(ex.member[p], pages[p].kind == DIALOG_PAGE_GREYED ? 0 : 1);
}

// Hides the page shown before a change (unless the owner refuses the change)
// and builds the shown page, twice when a refill was asked for.
void show_current_page(PageRun &r)
{
    DialogLevel *l = r.l;
    PageLevelExtra &ex = *r.ex;
    if (l->current_page != l->shown_page) {
        int old = l->shown_page;
        Hide_Dialog_Page(l, old);
        // Select_Dialog_Page has already asked the owner about exactly this change, so page_change
        // is not called twice. The note is used up here and does not cover a later change.
        bool agreed = ex.agreed_from == old && ex.agreed_to == l->current_page;
        ex.agreed_from = ex.agreed_to = -1;
        // A refusal makes the old page current again and marks its tab. shown_page was not
        // touched, so the build below brings the hidden page back.
        if (old >= 0 && !agreed && r.f->page_change && r.f->page_change(old, l->current_page) != 0) {
            l->current_page = old;
            select_member(r.level, old);
        } else {
            l->shown_page = l->current_page;
        }
    }
    int p = l->shown_page;
    Build_Dialog_Page(l, p);
    if (r.st->refill_request) {
        // Cleared before the second build, so a request raised during that build waits for the
        // next pass instead of looping here.
        r.st->refill_request = 0;
        Build_Dialog_Page(l, p);
    }
}

// The next code: the preset one or the sheet's answer. The sheet's corner
// follows its displacement.
int next_page_code(PageRun &r)
{
    int code;
    if (!r.lay.simple && r.f->preset_code >= 0) {
        code = r.f->preset_code;
        // The preset code serves one pass; after that the sheet is asked again.
        r.f->preset_code = -1;
    } else {
        code = Edit_Prop_Sheet();
    }
    // Get_Dialog_Sheet_Corner reads these, so they are brought up to date after each answer.
    r.st->sheet_x1 = r.x1 + r.ex->dx;
    r.st->sheet_y1 = r.y1 + r.ex->dy;
    return code;
}

// Handles a code: the owner's callback, a tab or a page area. Returns
// 1 to leave, 2 to confirm, 0 to go on.
int handle_page_code(PageRun &r, int code)
{
    const PageLayout &lay = r.lay;
    DialogLevel *l = r.l;
    // The two closing codes are taken first, so the owner's callback does not get to see them.
    if (code == lay.leave_code)
        return 1;
    if (code == lay.confirm_code)
        return 2;
    int handled = 0;
    if (!lay.simple && r.f->code_callback) {
        // The hover handler is off while the owner's code runs. It comes back only if an area is
        // still registered afterwards.
        Activate_Call_Allways_Function(0);
        handled = r.f->code_callback(code);
        if (Get_Dialog_Hover_Installed())
            Activate_Call_Allways_Function(1);
    }
    if (!handled) {
        // Each family of codes is 1000 wide. DIALOG_CODE_REGISTER + 2 makes page 2 current if it
        // can be selected; the page itself is changed in the next pass.
        if (r.n > 1 && code >= DIALOG_CODE_REGISTER && code < DIALOG_CODE_REGISTER + 1000) {
            int q = code - DIALOG_CODE_REGISTER;
            if (q < r.n && selectable(r.pages[q]))
                l->current_page = q;
        } else if (code >= DIALOG_CODE_PAGE_AREA && code < DIALOG_CODE_PAGE_AREA + 1000) {
            int q = code - DIALOG_CODE_PAGE_AREA;
            // The row table has the first go. The view area is edited only if the page has no
            // table or the table returned 0.
            if (q < r.n && !(l->row_table[q] >= 0 && Dlg_Edit_Row_Table(l->row_table[q]) != 0) && l->area[q] >= 0)
                Dlg_Edit_View_Area(l->area[q]);
        }
    }
    // Requests are looked at after the callback and the editing, which may have raised them, even
    // if the callback handled the code. Leave wins when both are set.
    if (r.st->leave_request)
        return 1;
    if (r.st->confirm_request)
        return 2;
    return 0;
}

// Closes the level: the centre follows the sheet, the bindings are settled,
// the page areas go (keeping their scroll), then the sheet and the level.
void close_page_level(PageRun &r, int *centre_x, int *centre_y, int result)
{
    const PageLayout &lay = r.lay;
    DialogLevel *l = r.l;
    *centre_x += r.ex->dx;
    *centre_y += r.ex->dy;
    // Settled while the level is still open; leave_cancels decides whether a result of 0 puts the
    // old values back.
    close_bindings(r.level, result, leave_cancels(lay));
    for (int p = 0; p < r.n; ++p)
        if (l->area[p] >= 0)
            Delete_Dialog_Page_Area(l->area[p], &r.pages[p], lay.simple || (lay.type != 1 && lay.type != 3));
    End_Dialog_Frame(r.f, l->shown_page);
    *r.ex = PageLevelExtra{};
    // The level goes after the last use of l and its arrays.
    Pop_Dialog_Level();
    // A request meant for this dialog must not close the one below it, whose loop may be waiting
    // in a callback.
    r.st->leave_request = r.st->confirm_request = 0;
}

// The common loop of both runners.
int run_pages(DialogFrame *f, int n, DialogPage *pages, const PageLayout &lay, int *centre_x, int *centre_y,
              int content_height, int content_width)
{
    PageRun r{f, n, pages, lay, Get_Dialog_Runner_State()};
    DialogRunnerState *st = r.st;
    // One pass of the hover handler before the new sheet is drawn, so that a tip the mouse has
    // already left is taken off first.
    Track_Dialog_Hover();
    int buffered = pxBuff(-1);
    if (!define_page_sheet(r, *centre_x, *centre_y, content_height, content_width))
        return 0;
    set_sheet_keys(lay);
    r.level = Push_Dialog_Level(f, pages, n);
    if (r.level < 0) {
        Undefine_Prop_Sheet();
        return 0;
    }
    r.l = innermost();
    r.ex = &g_extra[r.level];
    PageLevelExtra &ex = *r.ex;
    // Clears what an earlier dialog at this depth left, before the register and the hover areas
    // are made from it.
    ex = PageLevelExtra{};
    st->sheet_x1 = r.x1;
    st->sheet_y1 = r.y1;

    const int left = lay.simple ? lay.side : f->left_margin;
    const int right = lay.simple ? lay.side : f->right_margin;
    r.top = lay.simple ? 0 : f->top_margin;
    r.bottom = lay.simple ? lay.side : f->bottom_margin;
    r.rx1 = r.x1 + left, r.rx2 = r.x2 - right;
    r.ry1 = r.y1 + lay.title_band;

    if (n > 1 && lay.register_band > 0)
        add_page_register(r, content_width);
    add_page_areas(r);
    const int default_button = add_page_buttons(r);
    Activate_Prop_Sheet();
    pxBuff(buffered);
    // Hands over the addresses, so dx and dy change while the user drags the sheet.
    Prop_Sheet_Displacement(&ex.dx, &ex.dy);
    select_start_page(r);

    const int help_x = f->status ? r.x1 + left + 32 : (r.x1 + r.x2) / 2 - 23;
    int result = 0;
    for (;;) {
        // Requests are cleared at the start of a pass. One raised by the pass or fill callback
        // below is acted on only after the next code was handled.
        st->leave_request = st->confirm_request = 0;
        Draw_Dialog_Status(f, help_x, (r.x1 + r.x2) / 2, r.y2, ex.dx, ex.dy);
        if (default_button > 0)
            Change_Activity_PS(default_button, 1);
        int pass_buffer = pxBuff(-1);
        // Runs before the register is brought up to date, so page kinds or a page changed by the
        // owner take effect in the same pass.
        if (f->pass)
            f->pass(r.l->current_page);
        refresh_register(r);
        show_current_page(r);
        pxBuff(pass_buffer);

        const int action = handle_page_code(r, next_page_code(r)); // 1 leave, 2 confirm
        if (action == 1) {
            // A check that returns nonzero keeps the dialog open and starts a new pass.
            if (f->leave_check && f->leave_check() != 0)
                continue;
            result = 0;
            break;
        }
        if (action == 2) {
            // The bindings are applied before the owner's check is asked. If they fail the check
            // is not called; if the check refuses, they have been applied already.
            if (Apply_Dialog_Bindings(r.level) != 0)
                continue;
            if (f->confirm_check && f->confirm_check() != 0)
                continue;
            result = 1;
            break;
        }
    }
    close_page_level(r, centre_x, centre_y, result);
    return result;
}

} // namespace

DialogFrame *Init_Dialog_Frame(DialogFrame *f)
{
    if (f)
        *f = DialogFrame{};
    return f;
}

void Init_Dialog_Pages(int n, DialogPage *pages)
{
    if (!pages)
        return;
    for (int i = 0; i < n; ++i)
        pages[i] = DialogPage{};
}

void Set_Dialog_Page_Kind(int page, int kind)
{
    DialogLevel *l = innermost();
    if (valid_page(l, page))
        l->pages[page].kind = kind;
}

int Get_Dialog_Page_Kind(int page)
{
    DialogLevel *l = innermost();
    return valid_page(l, page) ? l->pages[page].kind : -1;
}

void Select_Dialog_Page(int page)
{
    DialogLevel *l = innermost();
    if (!valid_page(l, page) || page == l->current_page)
        return;
    int old = l->current_page;
    // The new page is current while the owner is asked, so Get_Dialog_Page gives the new number
    // inside page_change. A refusal puts page and tab back.
    l->current_page = page;
    select_member(innermost_index(), page);
    if (l->frame && l->frame->page_change && l->frame->page_change(old, page) != 0) {
        l->current_page = old;
        select_member(innermost_index(), old);
        return;
    }
    // The runner does not ask a second time for the change agreed here.
    int level = innermost_index();
    // Noted only when the change starts from the page on the screen, as the runner compares with
    // that one. With page 0 shown, selecting 1 and then 2 notes just 0 to 1, and the runner asks
    // again for 0 to 2.
    if (level >= 0 && level < DIALOG_MAX_DEPTH && old == l->shown_page) {
        g_extra[level].agreed_from = old;
        g_extra[level].agreed_to = page;
    }
}

int Get_Dialog_Page(void)
{
    DialogLevel *l = innermost();
    return l ? l->current_page : -1;
}

void Set_Dialog_Page_Table_Shown(int page, int flag)
{
    DialogLevel *l = innermost();
    if (valid_page(l, page))
        l->row_table_shown[page] = flag;
}

int Apply_All_Dialog_Bindings(void)
{
    DialogRunnerState *st = Get_Dialog_Runner_State();
    // Switched off while the levels are applied and back on at the end, also after a failure.
    st->drop_int_bindings = 0;
    int result = 0;
    // Goes from the innermost level outward and stops at the first one that fails; the levels
    // further out are then not applied.
    for (int level = Get_Dialog_Depth() - 1; level >= 0 && result == 0; --level)
        result = Apply_Dialog_Bindings(level);
    st->drop_int_bindings = 1;
    return result;
}

void Get_Dialog_Sheet_Corner(int *x, int *y)
{
    DialogRunnerState *st = Get_Dialog_Runner_State();
    if (x)
        *x = st->sheet_x1;
    if (y)
        *y = st->sheet_y1;
}

void Request_Dialog_Leave(void)
{
    Get_Dialog_Runner_State()->leave_request = 1;
}

void Request_Dialog_Confirm(void)
{
    Get_Dialog_Runner_State()->confirm_request = 1;
}

void Request_Dialog_Refill(void)
{
    Get_Dialog_Runner_State()->refill_request = 1;
}

void Set_Dialog_Mouse_To_Button(int flag)
{
    Get_Dialog_Runner_State()->mouse_to_button = flag;
}

void Enable_Dialog_Mouse_To_Button(void)
{
    Set_Dialog_Mouse_To_Button(1);
}

void Disable_Dialog_Mouse_To_Button(void)
{
    Set_Dialog_Mouse_To_Button(0);
}

int Run_Dialog_Pages(DialogFrame *f, int n, DialogPage *pages)
{
    // 0 is also the result of a cancel, so a caller cannot tell a dialog that did not open from
    // one that was left.
    if (n < 1 || !f || !pages)
        return 0;
    DialogRunnerState *st = Get_Dialog_Runner_State();
    // The centre is shared by the runs of this function: a dragged dialog makes the next one open
    // around its new place.
    if (!st->centre_set) {
        st->centre_x = NPIXEL_X / 2;
        st->centre_y = NPIXEL_Y / 2;
        st->centre_set = 1;
    }
    PageLayout lay{};
    lay.type = f->type;
    lay.title_band = title_band_of(f->type);
    lay.button_row = button_row_of(f->type);
    if (n > 1) {
        // A register height of 50 gives a band of 60; without one it is 30 in a band of 40. With a
        // single page the band, the tab height and the side stay 0.
        lay.register_band = f->register_height > 0 ? f->register_height + 10 : 40;
        lay.tab_height = f->register_height > 0 ? f->register_height : 30;
        lay.side = 10;
    }
    lay.leave_code = DIALOG_CODE_LEAVE;
    lay.confirm_code = DIALOG_CODE_CONFIRM;
    // The number depends on the frame's code and the page count: code 2 with 3 pages gives 117.
    lay.sheet_number = f->code + 100 + 5 * n;
    // Cut to what the screen can hold: 1024 wide with side 10 and margins of 5 leaves 979.
    int width = std::min(f->content_width, NPIXEL_X - 2 * lay.side - f->left_margin - f->right_margin - 15);
    return run_pages(f, n, pages, lay, &st->centre_x, &st->centre_y, f->content_height, width);
}

int Run_Simple_Dialog_Pages(int content_height, int content_width, const char *title, int n, DialogPage *pages,
                            DialogStatusFct status, const char *help_topic)
{
    if (n < 1 || !pages)
        return 0;
    if (!g_simple_centre_set) {
        g_simple_cx = NPIXEL_X / 2;
        g_simple_cy = NPIXEL_Y / 2;
        g_simple_centre_set = 1;
    }
    const bool multi = n > 1;
    PageLayout lay{};
    lay.simple = 1;
    lay.side = multi ? 10 : 7;
    lay.title_band = multi ? 40 : 35;
    // Also the tab height, so here the page areas begin directly under the tabs.
    lay.register_band = multi ? 30 : 0;
    lay.tab_height = lay.register_band;
    lay.button_row = multi ? 35 : 30;
    lay.extra_height = multi ? 40 : 7;
    lay.leave_code = SIMPLE_DIALOG_LEAVE;
    lay.confirm_code = SIMPLE_DIALOG_CONFIRM;
    lay.sheet_number = SIMPLE_DIALOG_SHEET;
    const int inset = multi ? 20 : 14;
    // Leaves room for the sides and the frame: with several pages on a screen 1024 wide the
    // content is at most 974 and the sheet 1014.
    int w = std::min(content_width, NPIXEL_X - inset - 30);
    // On a screen 768 high several pages get at most 618, which makes the sheet 743 high.
    int h = std::min(content_height, NPIXEL_Y - lay.title_band - lay.button_row - lay.register_band - 45);
    // The frame carries what the common loop reads: title, status, help.
    static DialogFrame frames[DIALOG_MAX_DEPTH];
    // Each depth has its own frame, so a simple dialog opened from another one does not overwrite
    // the title and status of the outer dialog.
    int depth = std::clamp(Get_Dialog_Depth(), 0, DIALOG_MAX_DEPTH - 1);
    DialogFrame *f = Init_Dialog_Frame(&frames[depth]);
    std::snprintf(f->title, sizeof f->title, "%s", title ? title : "");
    std::snprintf(f->help_topic, sizeof f->help_topic, "%s", help_topic ? help_topic : "");
    f->status = status;
    // These runs begin at the first page that can be selected, whatever page was shown last time.
    f->last_page = 0;
    return run_pages(f, n, pages, lay, &g_simple_cx, &g_simple_cy, h, w);
}

int Get_Dialog_Register(void)
{
    int level = innermost_index();
    // Gives -1 when no dialog is open and also when the open one has no register.
    return level >= 0 && level < DIALOG_MAX_DEPTH ? g_extra[level].reg : -1;
}

void Reset_Dialog_Page_State(void)
{
    // This wipes the register handles and displacements that a running page loop works with, so
    // call it only with no dialog open.
    for (PageLevelExtra &e : g_extra)
        e = PageLevelExtra{};
    // The next simple run then takes its centre from the screen size again.
    g_simple_centre_set = 0;
    g_simple_cx = g_simple_cy = 0;
}
