// Dialog kit: hover help (tooltips and hover pictures) over open dialogs.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/dlg/dlghover.h"

#include <cstring>

#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "itools/dlg/dlgport.h"
#include "itools/ubro/ubro.h"

// Keeps at most one tooltip box and one highlighted item on the screen, drawn straight over the
// dialog by Track_Dialog_Hover. The first registered area installs that handler and dropping the
// last one switches it off. In between, a pass compares the mouse with the entries in the kit
// state and moves the two groups of variables below between shown and not shown. The covered
// pixels are saved before drawing, and the place is remembered so that a later pass can put them
// back.
static int hover_installed = 0;

// What the handler has on the screen.
static int tip_shown = 0;
static int tip_index = -1;
static int tip_x1, tip_y1, tip_x2, tip_y2;
static void *tip_buffer = nullptr;
static int tip_buffer_size = 0;

static int item_shown = 0;
static int item_index = -1;
static DialogHoverItem item_current;
static char item_picture[260];
static int item_x1, item_y1, item_x2, item_y2;
static void *item_buffer = nullptr;
static int item_buffer_size = 0;

int Register_Dialog_Area(int escape_area, int view_area, int x1, int y1, int x2, int y2, int *dx, int *dy)
{
    DialogAreaRecord rec = {escape_area, view_area, x1, y1, x2, y2, dx, dy};
    if (!Push_Dialog_Area_Record(&rec))
        return 0;
    // Only the step from no area to one installs the handler; further areas share it.
    if (Get_Dialog_Kit_State()->area_count == 1) {
        Define_Call_Allways_Function(Track_Dialog_Hover);
        Activate_Call_Allways_Function(1);
        hover_installed = 1;
    }
    return 1;
}

void Unregister_Dialog_Area(void)
{
    if (!Pop_Dialog_Area_Record())
        return;
    if (Get_Dialog_Kit_State()->area_count == 0) {
        Activate_Call_Allways_Function(0);
        hover_installed = 0;
    }
}

void Set_Dialog_Hover_Active(int on)
{
    // A request to switch on counts only while the handler is installed, so with no area
    // registered the result is off.
    Activate_Call_Allways_Function(on && hover_installed ? 1 : 0);
}

int Get_Dialog_Hover_Installed(void)
{
    return hover_installed;
}

// Saves the screen under the rectangle into the growing buffer.
static void save_rect(void **buffer, int *size, int x1, int y1, int x2, int y2)
{
    int need = pxQSvR(x1, y1, x2, y2);
    if (need <= 0)
        return;
    // The buffer grows but does not shrink, so a smaller rectangle reuses it without a new
    // allocation.
    if (need > *size) {
        *buffer = Realloc_Mem(*buffer, need, 0);
        *size = need;
    }
    pxSvRc(x1, y1, x2, y2, *buffer);
}

// An entry counts while its button is active and the mouse strictly inside.
static int counts(int button, int x1, int x2, int y1, int y2, int mx, int my)
{
    // The parameters come as x1, x2, y1, y2, unlike the other helpers here. The borders do not
    // count: for 10 to 50 the mouse must be at 11 to 49.
    return ActivState_of_Button_PS(button) == 1 && x1 < mx && mx < x2 && y1 < my && my < y2;
}

static void draw_picture(const char *file, int x1, int y1, int x2, int y2, int colour)
{
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    (void)pxDrawPartialTransparentDIB(file, 0, 0, -1, -1, x1, y1, x2, y2, 201, -1, r, g,
                                      b); // a missing picture leaves the box
}

static void show_tooltip(const DialogTooltip &t, int mdx, int mdy)
{
    // The box starts at the middle of the rectangle, or ends there for alignment 3. With x1 100,
    // x2 140, width 80 and no offset it covers 120 to 200, or 40 to 120.
    int left = (t.x1 + t.x2) / 2 + mdx;
    if (t.alignment == 3)
        left -= t.width;
    int right = left + t.width;
    // A gap of 5 pixels stays free. With y1 200, y2 220 and height 30 the box begins at 165 above
    // the rectangle or at 225 below it.
    int top = t.below == 0 ? t.y1 - 5 - t.height + mdy : t.y2 + 5 + mdy;
    int bottom = top + t.height;
    // The pixels must be saved before the first drawing call, or the box itself would be put back
    // later.
    save_rect(&tip_buffer, &tip_buffer_size, left, top, right, bottom);
    tip_x1 = left;
    tip_y1 = top;
    tip_x2 = right;
    tip_y2 = bottom;
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(left, top, right, bottom);
    pxFgc(Nearest_Color_Index(64, 64, 64));
    pxLine(left, top, right, top);
    pxLine(right, top, right, bottom);
    pxLine(right, bottom, left, bottom);
    pxLine(left, bottom, left, top);
    pxSFnt(DIALOG_FONT);
    for (int k = 0; k < t.line_count && k < DIALOG_TOOLTIP_LINES; k++)
        pxText(left + 3, top + 12 * (k + 1), t.lines[k], -1);
    tip_shown = 1;
}

void Track_Dialog_Hover(void)
{
    const DialogKitState *k = Get_Dialog_Kit_State();
    int sx = 0, sy = 0;
    if (k->area >= 0)
        Dlg_Get_View_Area_Origin(k->area, &sx, &sy);
    int dx = k->dx ? *k->dx : 0, dy = k->dy ? *k->dy : 0;
    // Entries are in page coordinates; mdx and mdy carry them to the screen. With displacement 20,
    // area origin 100 and view origin 30, mdx is 90, so page x 50 lies at screen x 140, and a
    // mouse at 140 gives mx 50.
    int mdx = dx + k->origin_x - sx, mdy = dy + k->origin_y - sy;
    int mx = M_XPOS - mdx, my = M_YPOS - mdy;

    // tooltips
    int counted = 0;
    for (int i = 0; i < k->tooltip_count; i++) {
        const DialogTooltip &t = k->tooltips[i];
        if (!counts(t.button, t.x1, t.x2, t.y1, t.y2, mx, my))
            continue;
        counted = 1;
        // A box already on the screen is not drawn again, which also keeps its own pixels out of
        // the save buffer.
        if (!tip_shown) {
            show_tooltip(t, mdx, mdy);
            tip_index = i;
        }
        break;
    }
    if (!counted && tip_shown) {
        if (tip_buffer)
            pxStRc(tip_x1, tip_y1, tip_x2, tip_y2, tip_buffer);
        tip_shown = 0;
        tip_index = -1;
    }

    // hover items
    counted = 0;
    for (int i = 0; i < k->hover_count; i++) {
        const DialogHoverItem &h = k->hover[i];
        if (!counts(h.button, h.x1, h.x2, h.y1, h.y2, mx, my))
            continue;
        counted = 1;
        if (!item_shown) {
            item_x1 = h.x1 + mdx;
            item_x2 = h.x2 + mdx;
            item_y1 = h.y1 + mdy;
            item_y2 = h.y2 + mdy;
            save_rect(&item_buffer, &item_buffer_size, item_x1, item_y1, item_x2, item_y2);
            if (h.hover_picture)
                draw_picture(h.hover_picture, item_x1, item_y1, item_x2, item_y2, h.transparent_colour);
            if (h.text) {
                // The bold bit is not part of the font number; bold is made by drawing the text a
                // second time one pixel to the right.
                pxSFnt(h.font & ~DIALOG_STYLE_BOLD);
                pxFgc(h.text_colour);
                pxText(h.text_x + mdx, h.text_y + mdy, h.text, -1);
                if (h.font & DIALOG_STYLE_BOLD)
                    pxText(h.text_x + mdx + 1, h.text_y + mdy, h.text, -1);
            }
            item_shown = 1;
        }
        item_current = h;
        // The file name is copied because the picture is needed in a later pass, when the mouse
        // has left the entry.
        item_picture[0] = '\0';
        if (h.normal_picture) {
            std::strncpy(item_picture, h.normal_picture, sizeof item_picture - 1);
            item_picture[sizeof item_picture - 1] = '\0';
        }
        item_index = i;
    }
    if (!counted && item_shown) {
        // The button's normal picture is preferred; the saved pixels serve items that have none.
        if (item_picture[0])
            draw_picture(item_picture, item_x1, item_y1, item_x2, item_y2, item_current.transparent_colour);
        else if (item_buffer)
            pxStRc(item_x1, item_y1, item_x2, item_y2, item_buffer);
        item_shown = 0;
        item_index = -1;
    }
}

int Get_Dialog_Hover_Tooltip(int *x1, int *y1, int *x2, int *y2)
{
    if (tip_shown) {
        if (x1)
            *x1 = tip_x1;
        if (y1)
            *y1 = tip_y1;
        if (x2)
            *x2 = tip_x2;
        if (y2)
            *y2 = tip_y2;
    }
    // With no box shown the four outputs are left as they were, so look at the index first.
    return tip_shown ? tip_index : -1;
}

int Get_Dialog_Hover_Item(void)
{
    return item_shown ? item_index : -1;
}

void Reset_Dialog_Hover_State(void)
{
    hover_installed = 0;
    tip_shown = item_shown = 0;
    tip_index = item_index = -1;
    Free_Mem(&tip_buffer);
    Free_Mem(&item_buffer);
    // The sizes must go to zero with the buffers, or save_rect would take the freed memory for
    // large enough.
    tip_buffer_size = item_buffer_size = 0;
    item_picture[0] = '\0';
    std::memset(&item_current, 0, sizeof item_current);
}
