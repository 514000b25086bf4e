// Scrollable view areas: the table of slots, their display lists and the
// operations that create, fill, scroll and remove them.
#include "kvixextr/widgets/viewarea.h"

#include "host/hostenv.h"
#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "kvixextr/widgets/vacomment.h"
#include "kvixextr/widgets/vadraw.h"
#include "kvixextr/widgets/vadrop.h"
#include "kvixextr/widgets/vaedit.h"
#include "kvixextr/widgets/vatext.h"
#include "vyrlib/vyrtext.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

// The code keeps a fixed table of scrollable areas, each with a linked list of items to draw and a
// host area that shows them. An area is added to a sheet directly, or reserved first and placed
// later; items can be added in either state. The Add functions append an item and enlarge the
// extent, and Update_View_Area then hands extent and origin to the host. Changes to the last item
// work on the item at the end of the list. A slot is free when its handle is negative.
static ScrollableViewArea slots[VIEW_AREA_SLOTS];
static int slots_ready = 0;     // slots set to free
static int settings_read = 0;   // first creation done
static int default_background = -1;
static int break_setting = 0, ok_setting = 0, help_setting = 0, jump_setting = 0;

// Zeroed slots would count as in use, because used_slot accepts handles from 0 up; each handle is
// therefore set to -1 before the table is first used.
static void init_slots(void)
{
    if (slots_ready)
        return;
    slots_ready = 1;
    for (ScrollableViewArea &s : slots) {
        s = ScrollableViewArea{};
        s.handle = -1;
    }
}

// Only the index is checked, so free slots are returned as well; callers that need a living area
// have to look at the handle.
ScrollableViewArea *View_Area_Slot(int area)
{
    init_slots();
    if (area < 0 || area >= VIEW_AREA_SLOTS)
        return nullptr;
    return &slots[area];
}

// The slot when it is in use or reserved, else null.
static ScrollableViewArea *used_slot(int area)
{
    ScrollableViewArea *s = View_Area_Slot(area);
    return s && s->handle >= 0 ? s : nullptr;
}

// The slot when it holds a host area (in use, not reserved).
static ScrollableViewArea *placed_slot(int area)
{
    ScrollableViewArea *s = used_slot(area);
    return s && s->handle != VIEW_AREA_RESERVED ? s : nullptr;
}

int View_Area_Valid(int area) { return used_slot(area) != nullptr; }

int View_Area_Break_Setting(void) { return break_setting; }
int View_Area_Ok_Setting(void) { return ok_setting; }
int View_Area_Help_Setting(void) { return help_setting; }
int View_Area_Jump_Setting(void) { return jump_setting; }
int View_Area_Any_Short_Key(void) { return break_setting || ok_setting || help_setting || jump_setting; }

// The colour index is looked up once and kept until Reset_View_Area_State; -1 stands for not yet
// looked up.
int View_Area_Default_Background(void)
{
    if (default_background < 0)
        default_background = Nearest_Color_Index(255, 251, 240);
    return default_background;
}

static int read_setting(const char *key)
{
    char buf[21] = "";
    int v = 0;
    // A missing entry, or one that does not start with a number, gives 0, which the callers treat
    // as switched off.
    if (VYRGetUserString(key, buf, (int)sizeof buf) && std::sscanf(buf, "%d", &v) == 1)
        return v;
    return 0;
}

// Runs at the first Add or Reserve after a reset. Later changes to the user's settings are not
// seen until Reset_View_Area_State clears settings_read.
static void first_creation(void)
{
    if (settings_read)
        return;
    settings_read = 1;
    (void)View_Area_Default_Background();
    break_setting = read_setting("UseSheetBreakShortKey");
    ok_setting = read_setting("UseSheetOkShortKey");
    help_setting = read_setting("UseSheetHelpShortKey");
    jump_setting = read_setting("UseSheetJumpShortKey");
}

// Slots hold coordinates relative to the sheet; the sheet's present displacement is added at each
// call. Null pointers are skipped, and a bad or free area leaves the outputs as they were.
void View_Area_Screen_Rect(int area, int *x1, int *y1, int *x2, int *y2)
{
    const ScrollableViewArea *s = used_slot(area);
    if (!s)
        return;
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (x1)
        *x1 = s->x1 + dx;
    if (y1)
        *y1 = s->y1 + dy;
    if (x2)
        *x2 = s->x2 + dx;
    if (y2)
        *y2 = s->y2 + dy;
}

int View_Area_Text_Width_In_Font(const char *text, int font)
{
    if (!text || !*text)
        return 0;
    return Get_Text_Width_In_Font(text, font);
}

// An item without an enable pointer counts as enabled. Otherwise the caller's variable is read at
// each call, so it has to live as long as the item.
int View_Area_Item_Enabled(const ViewAreaItem *item) { return !item->enable || *item->enable != 0; }

// --- freeing ---

static void free_item(ViewAreaItem *it)
{
    // Which pointers belong to the item depends on its kind. A text field's text and a text area's
    // text are the caller's buffers and must not be freed here; a new kind that copies strings
    // needs its own case. Masks, choice entries and value pointers are borrowed too.
    switch (it->kind) {
    case VA_TEXT:
    case VA_BITMAP:
    case VA_ROTATED_TEXT:
    case VA_TOGGLE:
    case VA_OPTION:
    case VA_SELECTABLE_LABEL:
    case VA_HOT_ZONE:
    case VA_PICTURE_LIST:
        std::free(it->text);
        break;
    case VA_NUMBER_FIELD:
    case VA_SPRITE_BUTTON:
        std::free(it->text2);
        std::free(it->text);
        break;
    case VA_TEXT_FIELD:
        std::free(it->text2);
        break;
    case VA_TEXT_AREA:
        Free_Text_Area_State(it->text_area);
        break;
    default:
        break;
    }
    delete it;
}

static void free_items(ViewAreaItem *it)
{
    while (it) {
        // The successor is read before the item that holds it is deleted.
        ViewAreaItem *next = it->next;
        free_item(it);
        it = next;
    }
}

// --- areas ---

static void create_host_area(ScrollableViewArea *s, int index, int hslider, int vslider)
{
    // The slot index is registered with the draw callback, so one callback serves all the areas.
    // The rectangle must already be stored in the slot.
    s->handle = Add_Scrollable_Area_to_PS(s->x1, s->y1, s->x2, s->y2, 1, 0, 10, 10, View_Area_Draw_Callback, index,
                                          1);
    // A slider handle of 0 means that the area has none; scrolling and activity changes test for
    // it.
    s->vslider = 0;
    s->hslider = 0;
    if (vslider) {
        s->vslider = Add_VSlider_to_Scrollable_Area(s->handle, 5, 10, -1, 0);
        Set_VSlider_Speed(s->vslider, 0.1, 0.0);
    }
    if (hslider) {
        s->hslider = Add_HSlider_to_Scrollable_Area(s->handle, 5, 10, -1, 0);
        Set_HSlider_Speed(s->hslider, 0.1, 0.0);
    }
}

static void store_rect(ScrollableViewArea *s, int x1, int y1, int x2, int y2, int hslider, int vslider)
{
    s->x1 = x1;
    s->y1 = y1;
    // A slider takes its strip from the given rectangle, so the slot describes only the part in
    // which items are drawn. The vertical slider narrows it, the horizontal one lowers its height.
    s->x2 = vslider ? x2 - VIEW_AREA_SLIDER_WIDTH : x2;
    s->y2 = hslider ? y2 - VIEW_AREA_SLIDER_WIDTH : y2;
}

static int first_free_slot(void)
{
    init_slots();
    for (int i = 0; i < VIEW_AREA_SLOTS; i++)
        if (slots[i].handle < 0)
            return i;
    // With the table full a message is printed and -1 returned, which both creating functions pass
    // on to their caller.
    std::printf("maximale Anzahl Scrollable_View_Areas erreicht\n");
    return -1;
}

int Add_View_Area_to_PS(int x1, int y1, int x2, int y2, int hslider, int vslider)
{
    // Must come before the slot is filled, since it sets default_background.
    first_creation();
    int i = first_free_slot();
    if (i < 0)
        return -1;
    ScrollableViewArea *s = &slots[i];
    *s = ScrollableViewArea{};
    // The rectangle goes in before the host area is created, which reads it from the slot.
    store_rect(s, x1, y1, x2, y2, hslider, vslider);
    s->background = default_background;
    s->frame = 1;
    s->active = 1;
    create_host_area(s, i, hslider, vslider);
    if (s->handle < 0) // no sheet to hold it: the slot stays free
        s->handle = -1;
    return s->handle < 0 ? -1 : i;
}

// Takes a slot without a host area, so that items can be collected before there is a sheet. The
// rectangle stays 0 and the area inactive until Place_Reserved_View_Area.
int Reserve_View_Area(void)
{
    first_creation();
    int i = first_free_slot();
    if (i < 0)
        return -1;
    ScrollableViewArea *s = &slots[i];
    *s = ScrollableViewArea{};
    s->background = default_background;
    s->frame = 1;
    s->handle = VIEW_AREA_RESERVED;
    return i;
}

// The slot is not cleared here: items, extent, background and settings made while it was reserved
// remain. An area that is already placed is left alone.
void Place_Reserved_View_Area(int area, int x1, int y1, int x2, int y2, int hslider, int vslider)
{
    ScrollableViewArea *s = used_slot(area);
    if (!s || s->handle != VIEW_AREA_RESERVED)
        return;
    store_rect(s, x1, y1, x2, y2, hslider, vslider);
    s->active = 1;
    create_host_area(s, area, hslider, vslider);
    if (s->handle < 0) // no sheet: stays reserved
        s->handle = VIEW_AREA_RESERVED;
}

void Set_View_Area_Background(int area, int colour)
{
    if (ScrollableViewArea *s = used_slot(area))
        s->background = colour;
}

int Get_View_Area_Background(int area)
{
    const ScrollableViewArea *s = used_slot(area);
    return s ? s->background : -1;
}

void Set_View_Area_Frameflag(int area, int flag)
{
    ScrollableViewArea *s = used_slot(area);
    if (!s)
        return;
    // The flag is kept in the slot in either state; a reserved area has no host area to pass it
    // to.
    s->frame = flag;
    if (s->handle != VIEW_AREA_RESERVED)
        Set_Scrollable_Area_PS_Frameflag(s->handle, flag);
}

// Passes the state to the sliders as well as the area, so that they do not differ. Setting the
// state the area already has does nothing, and a reserved area only stores it.
void Set_View_Area_Activity(int area, int flag)
{
    ScrollableViewArea *s = used_slot(area);
    if (!s || s->active == flag)
        return;
    s->active = flag;
    if (s->handle == VIEW_AREA_RESERVED)
        return;
    if (s->vslider)
        (void)Change_Activity_PS(s->vslider, flag); // the previous state is not needed
    if (s->hslider)
        (void)Change_Activity_PS(s->hslider, flag);
    (void)Change_Activity_PS(s->handle, flag);
}

// Extent and origin to the host, origin read back, sliders (in)active.
static void apply_origin(ScrollableViewArea *s)
{
    // The extent goes first because the origin lies within it. Reading back gives the slot the
    // position the host really uses.
    Resize_Origin_of_Scrollable_Area_PS(s->handle, s->extent_x, s->extent_y);
    Set_Scrollable_Area_PS(s->handle, s->origin_x, s->origin_y);
    Inquire_Scrollable_Area_PS(s->handle, &s->origin_x, &s->origin_y);
    // A slider is active only where there is something to scroll: an extent of 500 in a visible
    // height of 300 gives 1, one of 250 gives -1.
    if (s->vslider)
        (void)Change_Activity_PS(s->vslider, s->extent_y > s->y2 - s->y1 ? 1 : -1);
    if (s->hslider)
        (void)Change_Activity_PS(s->hslider, s->extent_x > s->x2 - s->x1 ? 1 : -1);
}

// To be called after items were added or a new origin was stored; until then the host works with
// the old extent and origin.
void Update_View_Area(int area)
{
    ScrollableViewArea *s = placed_slot(area);
    if (!s)
        return;
    apply_origin(s);
    (void)Change_Activity_PS(s->handle, 1);
}

static void clear_list(ScrollableViewArea *s)
{
    // The position the user scrolled to is saved before the list goes, so that clearing, refilling
    // and Update_View_Area show the same place again. Reserved or inactive areas keep the origin
    // they have stored.
    if (s->active && s->handle != VIEW_AREA_RESERVED)
        Inquire_Scrollable_Area_PS(s->handle, &s->origin_x, &s->origin_y);
    ViewAreaItem *head = s->head;
    // The list is unhooked from the slot before its items are freed. Key bindings, hover settings
    // and colours are not touched and hold for the next filling.
    s->head = nullptr;
    s->last = nullptr;
    s->extent_x = 0;
    s->extent_y = 0;
    s->dropped = 0;
    s->number_limit = nullptr;
    // A text area of this list may be the one being edited.
    for (ViewAreaItem *it = head; it; it = it->next)
        if (it->kind == VA_TEXT_AREA && it->text_area && it->text_area == Edited_Text_Area())
            Reset_View_Area_Text_State();
    free_items(head);
}

void Clear_View_Area(int area)
{
    if (ScrollableViewArea *s = used_slot(area))
        clear_list(s);
}

void Set_View_Area_Number_Limit(int area, ViewAreaNumberLimitFct fct)
{
    if (ScrollableViewArea *s = used_slot(area))
        s->number_limit = fct;
}

// The list is cleared while the handle is still valid, as clear_list asks the host for the origin
// with it. After that the slot can be given out again.
void Delete_View_Area(int area)
{
    ScrollableViewArea *s = used_slot(area);
    if (!s)
        return;
    clear_list(s);
    s->handle = -1;
}

void Delete_All_View_Areas(void)
{
    init_slots();
    for (int i = 0; i < VIEW_AREA_SLOTS; i++) {
        Delete_View_Area(i);
        slots[i].handle = -1;
    }
}

// Takes screen coordinates and stores them relative to the sheet: with a displacement of 50, x1 =
// 250 is kept as 200. Unlike store_rect it cuts off no slider strip, so the rectangle must be the
// drawing part alone.
void Reshape_View_Area(int area, int x1, int y1, int x2, int y2)
{
    ScrollableViewArea *s = placed_slot(area);
    if (!s)
        return;
    Reshape_Scrollable_Area_PS(s->handle, x1, y1, x2, y2, 5, 10, 5, 10);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    s->x1 = x1 - dx;
    s->y1 = y1 - dy;
    s->x2 = x2 - dx;
    s->y2 = y2 - dy;
}

// Only sets the origin in the slot; Update_View_Area brings it to the screen. It depends on the
// extent, so the items have to be in the list first.
void Set_View_Area_Scroll_Fraction(int area, double fx, double fy)
{
    ScrollableViewArea *s = used_slot(area);
    if (!s)
        return;
    // The way an axis can scroll: extent 800 in a width of 300 leaves 500, so a fraction of 0.5
    // gives 250. Content that fits leaves 0.
    int rx = std::max(0, s->extent_x - (s->x2 - s->x1));
    int ry = std::max(0, s->extent_y - (s->y2 - s->y1));
    // NaN fails both tests and leaves the origin.
    if (fx >= 0 && s->hslider)
        s->origin_x = (int)(rx * std::min(fx, 1.0));
    if (fy >= 0 && s->vslider)
        s->origin_y = (int)(ry * std::min(fy, 1.0));
}

// Works from the origin stored in the slot, without asking the host; Save_View_Area_Origin brings
// that up to date first. An axis with no slider or nothing to scroll gives 0.
void Get_View_Area_Scroll_Fraction(int area, double *fx, double *fy)
{
    const ScrollableViewArea *s = used_slot(area);
    if (!s)
        return;
    int rx = s->extent_x - (s->x2 - s->x1);
    int ry = s->extent_y - (s->y2 - s->y1);
    if (fx)
        *fx = s->hslider && rx > 0 ? (double)s->origin_x / rx : 0.0;
    if (fy)
        *fy = s->vslider && ry > 0 ? (double)s->origin_y / ry : 0.0;
}

// Adds *d to *origin, clamped at 0 and then at the largest origin; *d loses
// what the clamps took.
static void scroll_axis(int *origin, int *d, int largest)
{
    // From 30 a step of -50 reaches -20: the origin becomes 0 and *d becomes -30. From 90 a step
    // of 20 with 100 as the largest leaves 100 and 10.
    int v = *origin + *d;
    if (v < 0) {
        *d -= v;
        v = 0;
    }
    if (v > largest) {
        *d -= v - largest;
        v = largest;
    }
    *origin = v;
}

// The origin is fetched from the host first, since the user may have moved a slider. The new one
// is only stored, and the caller gets back in dx and dy the distance really gone.
void Scroll_View_Area_By(int area, int *dx, int *dy)
{
    ScrollableViewArea *s = placed_slot(area);
    if (!s)
        return;
    Inquire_Scrollable_Area_PS(s->handle, &s->origin_x, &s->origin_y);
    if (s->hslider && dx)
        scroll_axis(&s->origin_x, dx, s->extent_x - (s->x2 - s->x1));
    if (s->vslider && dy)
        scroll_axis(&s->origin_y, dy, s->extent_y - (s->y2 - s->y1));
}

// Brings a rectangle in item coordinates into view in ten small steps, starting from the origin
// held in the slot. A rectangle that is wholly visible changes nothing.
void Scroll_View_Area_to_Rect(int area, int x1, int y1, int x2, int y2)
{
    ScrollableViewArea *s = placed_slot(area);
    if (!s)
        return;
    int w = s->x2 - s->x1, h = s->y2 - s->y1;
    int ox = s->origin_x, oy = s->origin_y;
    int tx = std::max(x1, 0), ty = std::max(y1, 0);
    int r = std::min(x2, s->extent_x), b = std::min(y2, s->extent_y);
    if (tx >= ox) {
        if (r <= ox + w && ty >= oy && b <= oy + h)
            return;
        // A part that fits the view and lies to the right is put against the right edge: with w =
        // 300, a range from 350 to 450 gives 150, so 150 to 450 is shown. One wider than the view
        // is shown from its left edge.
        if (r - tx < w)
            tx = r - w;
    }
    if (b - ty < h && ty >= oy)
        ty = b - h;
    tx = std::min(std::max(tx, 0), s->extent_x - w);
    ty = std::min(std::max(ty, 0), s->extent_y - h);
    for (int k = 1; k <= 10; k++) {
        // Each step is reckoned from the starting point, so rounding does not add up and step 10
        // lands on the target. From 0 to 150 the steps are 15, 30 and so on.
        s->origin_x = ox + k * (tx - ox) / 10;
        s->origin_y = oy + k * (ty - oy) / 10;
        apply_origin(s);
        (void)Change_Activity_PS(s->handle, 1);
        VYRSleep(30);
    }
}

// Asks the host directly and leaves the slot's stored origin unchanged; Save_View_Area_Origin is
// the call that stores it.
void Get_View_Area_Origin(int area, int *x, int *y)
{
    const ScrollableViewArea *s = placed_slot(area);
    if (s)
        Inquire_Scrollable_Area_PS(s->handle, x, y);
}

void Save_View_Area_Origin(int area)
{
    if (ScrollableViewArea *s = placed_slot(area))
        Inquire_Scrollable_Area_PS(s->handle, &s->origin_x, &s->origin_y);
}

void Get_View_Area_Position(int area, int *x, int *y)
{
    if (used_slot(area))
        View_Area_Screen_Rect(area, x, y, nullptr, nullptr);
}

// The size of the visible part, not of the contents. A reserved area gives 0 by 0 until it is
// placed.
void Get_View_Area_Size(int area, int *w, int *h)
{
    const ScrollableViewArea *s = used_slot(area);
    if (!s)
        return;
    if (w)
        *w = s->x2 - s->x1;
    if (h)
        *h = s->y2 - s->y1;
}

void Get_View_Area_Extent(int area, int *w, int *h)
{
    const ScrollableViewArea *s = used_slot(area);
    if (!s)
        return;
    if (w)
        *w = s->extent_x;
    if (h)
        *h = s->extent_y;
}

// Counts what was lost for lack of memory since the last clearing, so a caller can fill an area
// and check once at the end.
int Get_View_Area_Dropped_Items(int area)
{
    const ScrollableViewArea *s = used_slot(area);
    return s ? s->dropped : 0;
}

void Set_View_Area_Key_Breaks_Hover(int area, int flag)
{
    if (ScrollableViewArea *s = used_slot(area))
        s->key_breaks_hover = flag;
}

void Set_View_Area_Right_Breaks_Hover(int area, int flag)
{
    if (ScrollableViewArea *s = used_slot(area))
        s->right_breaks_hover = flag;
}

// The pointer itself is kept, so the caller's variable must live as long as the setting.
void Set_View_Area_Hover_Stop_Flag(int area, int *flag)
{
    if (ScrollableViewArea *s = used_slot(area))
        s->hover_stop = flag;
}

// The corners are stored as given, without adding the displacement or sorting them.
void Set_View_Area_Hover_Zone(int area, int x1, int y1, int x2, int y2)
{
    ScrollableViewArea *s = used_slot(area);
    if (!s)
        return;
    s->hover_zone = 1;
    s->zone_x1 = x1;
    s->zone_y1 = y1;
    s->zone_x2 = x2;
    s->zone_y2 = y2;
}

// The member pointer chooses which of the three bindings is replaced, value and target together.
static void set_binding(int area, ViewAreaKeyBinding ScrollableViewArea::*which, int value, int *target)
{
    if (ScrollableViewArea *s = used_slot(area))
        s->*which = ViewAreaKeyBinding{value, target};
}

void Set_View_Area_Break_Key(int area, int value, int *target)
{
    set_binding(area, &ScrollableViewArea::break_key, value, target);
}

void Set_View_Area_Ok_Key(int area, int value, int *target)
{
    set_binding(area, &ScrollableViewArea::ok_key, value, target);
}

void Set_View_Area_Help_Key(int area, int value, int *target)
{
    set_binding(area, &ScrollableViewArea::help_key, value, target);
}

// --- items ---

static void grow(ScrollableViewArea *s, int x, int y)
{
    s->extent_x = std::max(s->extent_x, x);
    s->extent_y = std::max(s->extent_y, y);
}

// A new item of the kind (null when the area is bad or memory is short; a
// short memory is counted in the slot).
static ViewAreaItem *new_item(ScrollableViewArea *s, int kind)
{
    ViewAreaItem *it = new (std::nothrow) ViewAreaItem{};
    if (!it) {
        s->dropped++;
        return nullptr;
    }
    it->kind = kind;
    // Zero may be a real image number, so -1 marks an item without images.
    it->image_on = -1;
    it->image_off = -1;
    return it;
}

// Copy of a text (null for none); *ok turns 0 when memory is short.
static char *copy_text(const char *text, int *ok)
{
    if (!text)
        return nullptr;
    char *c = strdup(text);
    // Only ever turned to 0, so one flag starting at 1 can collect the result of several copies. A
    // null text is no failure.
    if (!c)
        *ok = 0;
    return c;
}

// Appends the item, or drops it (with its copies) when a copy failed.
static int append(ScrollableViewArea *s, ViewAreaItem *it, int ok)
{
    if (!ok) {
        // The item is freed with the copies that did succeed; since free also takes null, the
        // failed one needs no care.
        s->dropped++;
        free_item(it);
        return 0;
    }
    // The last pointer saves walking the list and keeps the items in the order they were added.
    if (s->last)
        s->last->next = it;
    else
        s->head = it;
    s->last = it;
    return 1;
}

static int text_style(int font)
{
    // One style is chosen when several bits are set: dark shadow before light shadow, and both
    // before bold.
    if ((font & VA_FONT_DARK_SHADOW))
        return VA_STYLE_DARK_SHADOW;
    if ((font & VA_FONT_LIGHT_SHADOW)) // also with the bold bit
        return VA_STYLE_LIGHT_SHADOW;
    return (font & VA_FONT_BOLD) ? VA_STYLE_BOLD : VA_STYLE_PLAIN;
}

static int plain_font(int font) { return font & 0xFFFF; }

// A text-like item: colour, font without its style bits, position and the
// style (bold or plain).
static ViewAreaItem *text_item(ScrollableViewArea *s, int kind, int x, int y, int font, int colour)
{
    ViewAreaItem *it = new_item(s, kind);
    if (!it)
        return nullptr;
    it->colour = colour;
    it->font = plain_font(font);
    it->x1 = x;
    it->y1 = y;
    // For text items x2 holds the style, not a coordinate, so code that treats an item as a box
    // must look at its kind first.
    it->x2 = (font & VA_FONT_BOLD) ? VA_STYLE_BOLD : VA_STYLE_PLAIN;
    return it;
}

int Add_Text_to_View_Area(int area, int x, int y, const char *text, int font, int colour, int align)
{
    ScrollableViewArea *s = used_slot(area);
    if (!s)
        return 0;
    ViewAreaItem *it = text_item(s, VA_TEXT, x, y, font, colour);
    if (!it)
        return 0;
    int ok = 1;
    // Replaces the plain or bold style set by text_item, because only this kind also takes the
    // shadow styles.
    it->x2 = text_style(font);
    it->text = copy_text(text ? text : "", &ok);
    int w = View_Area_Text_Width_In_Font(text, it->font);
    // For align 1 the given x is the right edge: a text 60 wide at x = 200 starts at 140.
    if (align == 1)
        it->x1 = x - w;
    if (!append(s, it, ok))
        return 0;
    // Done only once the item is in the list, so a dropped text does not enlarge the area.
    grow(s, it->x1 + w + 10, y + 10);
    return 1;
}

int Add_Line_to_View_Area(int area, int x1, int y1, int x2, int y2, int colour)
{
    ScrollableViewArea *s = used_slot(area);
    ViewAreaItem *it = s ? new_item(s, VA_LINE) : nullptr;
    if (!it)
        return 0;
    it->colour = colour;
    it->x1 = x1;
    it->y1 = y1;
    it->x2 = x2;
    it->y2 = y2;
    // No text was copied, so appending cannot fail and its result is not needed.
    append(s, it, 1);
    grow(s, std::max(x1, x2) + 10, std::max(y1, y2) + 10);
    return 1;
}

// A box item of the kind with its box; the extent grows by margin beyond both
// corners.
static ViewAreaItem *box_item(ScrollableViewArea *s, int kind, int x1, int y1, int x2, int y2)
{
    ViewAreaItem *it = new_item(s, kind);
    if (!it)
        return nullptr;
    it->x1 = x1;
    it->y1 = y1;
    it->x2 = x2;
    it->y2 = y2;
    return it;
}

static void grow_box(ScrollableViewArea *s, const ViewAreaItem *it, int margin)
{
    // The larger coordinate of each pair is used, so the corners may be given in either order.
    grow(s, std::max(it->x1, it->x2) + margin, std::max(it->y1, it->y2) + margin);
}

int Add_Bitmap_to_View_Area(int area, const char *file, int x1, int y1, int x2, int y2, int colour)
{
    ScrollableViewArea *s = used_slot(area);
    ViewAreaItem *it = s ? box_item(s, VA_BITMAP, x1, y1, x2, y2) : nullptr;
    if (!it)
        return 0;
    int ok = 1;
    it->colour = colour;
    it->text = copy_text(file ? file : "", &ok);
    if (!append(s, it, ok))
        return 0;
    grow_box(s, it, 10);
    return 1;
}

int Add_Drawn_Box_to_View_Area(int area, int x1, int y1, int x2, int y2, void *user, ViewAreaDrawFct draw)
{
    ScrollableViewArea *s = used_slot(area);
    ViewAreaItem *it = s ? box_item(s, VA_DRAWN_BOX, x1, y1, x2, y2) : nullptr;
    if (!it)
        return 0;
    // Both pointers are handed on as they are and not freed with the item; the user data must stay
    // valid until the item is gone.
    it->user = user;
    it->draw = draw;
    append(s, it, 1);
    grow_box(s, it, 10);
    return 1;
}

int Add_Mask_Icon_to_View_Area(int area, int x, int y, const ViewAreaMask *mask, int colour)
{
    ScrollableViewArea *s = used_slot(area);
    if (!s || !mask)
        return 0;
    // The far corner is the last pixel, hence the -1: a mask 16 wide at x = 10 ends at 25. The
    // mask is borrowed, not copied.
    ViewAreaItem *it = box_item(s, VA_MASK_ICON, x, y, x + mask->width - 1, y + mask->height - 1);
    if (!it)
        return 0;
    it->colour = colour;
    it->mask = mask;
    append(s, it, 1);
    grow_box(s, it, 10);
    return 1;
}

int Add_Rotated_Text_to_View_Area(int area, int x, int y, const char *text, int font, int colour, int angle)
{
    ScrollableViewArea *s = used_slot(area);
    ViewAreaItem *it = s ? text_item(s, VA_ROTATED_TEXT, x, y, font, colour) : nullptr;
    if (!it)
        return 0;
    int ok = 1;
    // The direction is coded into y2; an angle other than 90, 180 or 270 is drawn as level text.
    it->y2 = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
    it->text = copy_text(text ? text : "", &ok);
    if (!append(s, it, ok))
        return 0;
    int w = View_Area_Text_Width_In_Font(text, it->font);
    // Text turned by 90 or 180 degrees runs up or to the left from its start, so only the starting
    // point counts. At 270 it runs down and its width adds to the height.
    if (angle == 90 || angle == 180)
        grow(s, x + 10, y + 10);
    else if (angle == 270)
        grow(s, x + 10, y + w + 10);
    else
        grow(s, x + w + 10, y + 10);
    return 1;
}

// Toggles and options: a label (or none) with a mark left of it.
static ViewAreaItem *mark_item(ScrollableViewArea *s, int kind, int x, int y, const char *label, int font, int colour,
                               int *value, int *enable, int *ok)
{
    ViewAreaItem *it = text_item(s, kind, x, y, font, colour);
    if (!it)
        return nullptr;
    // The caller's variables are referred to, not copied, and have to outlive the item.
    it->value = value;
    it->enable = enable;
    it->text = copy_text(label, ok);
    return it;
}

static int append_labelled(ScrollableViewArea *s, ViewAreaItem *it, int ok)
{
    if (!append(s, it, ok))
        return 0;
    // Uses the item's own x1, so a shift for right alignment must be made before this. A missing
    // label has width 0.
    grow(s, it->x1 + View_Area_Text_Width_In_Font(it->text, it->font) + 10, it->y1 + 10);
    return 1;
}

int Add_Toggle_to_View_Area(int area, int x, int y, const char *label, int font, int colour, int *value,
                            int *enable)
{
    ScrollableViewArea *s = used_slot(area);
    if (!s)
        return 0;
    int ok = 1;
    ViewAreaItem *it = mark_item(s, VA_TOGGLE, x, y, label, font, colour, value, enable, &ok);
    return it ? append_labelled(s, it, ok) : 0;
}

int Add_Option_to_View_Area(int area, int x, int y, const char *label, int font, int colour, int value,
                            int *target, int *enable)
{
    ScrollableViewArea *s = used_slot(area);
    if (!s)
        return 0;
    int ok = 1;
    ViewAreaItem *it = mark_item(s, VA_OPTION, x, y, label, font, colour, target, enable, &ok);
    if (!it)
        return 0;
    // The value this option stands for; several options can share one target and differ only here.
    it->param = value;
    return append_labelled(s, it, ok);
}

int Add_Selectable_Label_to_View_Area(int area, int x, int y, const char *label, int font, int colour, int align,
                                      int highlight, int value, int *target)
{
    ScrollableViewArea *s = used_slot(area);
    ViewAreaItem *it = s ? text_item(s, VA_SELECTABLE_LABEL, x, y, font, colour) : nullptr;
    if (!it)
        return 0;
    int ok = 1;
    it->aux = highlight;
    it->text = copy_text(label ? label : "", &ok);
    // As with plain text, x is the right edge here; the shift comes before append_labelled reads
    // x1.
    if (align == 1)
        it->x1 = x - View_Area_Text_Width_In_Font(label, it->font);
    it->data_value = value;
    it->data_target = target;
    return append_labelled(s, it, ok);
}

// Gives up decimals until the number fits the width: 123.456 in width 6 with 3 decimals needs 7
// characters, so two are kept and the result is "%6.2f".
const char *Fit_Float_Format(char *buf, size_t size, double v, int width, int decimals)
{
    char probe[400];
    for (int d = decimals; d >= 0; --d) {
        const int n = std::snprintf(probe, sizeof probe, "%*.*f", width, d, v);
        // Without decimals the width is enlarged instead: 1234567 in width 5 gives "%7.0f".
        // snprintf returns the full length even if probe is too small, so the comparison still
        // holds.
        if (n <= width || d == 0) {
            std::snprintf(buf, size, "%%%d.%df", n > width ? n : width, d);
            return buf;
        }
    }
    // Reached only with a negative number of decimals, when the loop does not run.
    std::snprintf(buf, size, "%%%d.0f", width);
    return buf;
}

// The format is copied but the number is referred to, so later changes of *value are seen. The
// format must take exactly one double.
int Add_Float_to_View_Area(int area, int x, int y, double *value, const char *format, int font, int colour,
                           int *enable)
{
    ScrollableViewArea *s = used_slot(area);
    if (!s || !value || !format)
        return 0;
    ViewAreaItem *it = text_item(s, VA_NUMBER_FIELD, x, y, font & ~VA_FONT_FIELD_BIT, colour);
    if (!it)
        return 0;
    int ok = 1;
    it->number = value;
    it->enable = enable;
    it->text = copy_text(format, &ok);
    char buf[512];
    // The field's length in characters is that of a formatted zero: "%8.2f" gives 8. The clamp
    // turns a formatting error into 0 and stays within the buffer.
    int n = std::snprintf(buf, sizeof buf, format, 0.0);
    it->param = std::clamp(n, 0, (int)sizeof buf - 1);
    if (!append(s, it, ok))
        return 0;
    (void)View_Area_Number_Text(it, buf); // the width of the value as shown now
    grow(s, x + View_Area_Text_Width_In_Font(buf, it->font) + 10, y + 10);
    return 1;
}

int Add_Filled_Rect_to_View_Area(int area, int x1, int y1, int x2, int y2, int colour)
{
    ScrollableViewArea *s = used_slot(area);
    ViewAreaItem *it = s ? box_item(s, VA_FILLED_RECT, x1, y1, x2, y2) : nullptr;
    if (!it)
        return 0;
    it->colour = colour;
    append(s, it, 1);
    // No margin here, unlike most items: a rectangle that fills the view exactly does not make it
    // scroll.
    grow_box(s, it, 0);
    return 1;
}

int Add_Hot_Zone_to_View_Area(int area, int x1, int y1, int x2, int y2, int value, int *target)
{
    ScrollableViewArea *s = used_slot(area);
    ViewAreaItem *it = s ? box_item(s, VA_HOT_ZONE, x1, y1, x2, y2) : nullptr;
    if (!it)
        return 0;
    it->data_value = value;
    it->data_target = target;
    append(s, it, 1);
    // The top edge counts, not the bottom.
    grow(s, x2 + 10, y1 + 10);
    return 1;
}

// A mark draws no box and leaves the extent alone; its id is what Cut_View_Area_at_Mark looks for.
int Add_Mark_to_View_Area(int area, int id)
{
    ScrollableViewArea *s = used_slot(area);
    ViewAreaItem *it = s ? new_item(s, VA_MARK) : nullptr;
    if (!it)
        return 0;
    it->param = id;
    return append(s, it, 1);
}

int Add_Image_to_View_Area(int area, int image, int x1, int y1, int x2, int y2, int colour)
{
    ScrollableViewArea *s = used_slot(area);
    ViewAreaItem *it = s ? box_item(s, VA_IMAGE, x1, y1, x2, y2) : nullptr;
    if (!it)
        return 0;
    it->image_on = image;
    it->colour = colour;
    append(s, it, 1);
    grow_box(s, it, 10);
    return 1;
}

// The field edits the caller's buffer in place, so the buffer must outlive the item and is not
// freed with it.
int Add_Text_Field_to_View_Area(int area, int x, int y, char *buffer, int font, int colour, int *enable)
{
    ScrollableViewArea *s = used_slot(area);
    if (!s || !buffer)
        return 0;
    ViewAreaItem *it = text_item(s, VA_TEXT_FIELD, x, y, font & ~VA_FONT_FIELD_BIT, colour);
    if (!it)
        return 0;
    it->text = buffer;
    it->enable = enable;
    // The length at this moment becomes the field's limit: a buffer filled with 20 blanks gives a
    // field of 20 characters. y2 starts equal to it and can be lowered by
    // Set_Last_Item_Text_Length.
    it->param = (int)std::strlen(buffer);
    it->y2 = it->param;
    append(s, it, 1);
    grow(s, x + View_Area_Text_Width_In_Font(buffer, it->font) + 10, y + 10);
    return 1;
}

int Add_Choice_List_to_View_Area(int area, int x, int y, const ChoiceListEntry *entries, int font, int width,
                                 int count, int *index, int *enable)
{
    ScrollableViewArea *s = used_slot(area);
    if (!s || !entries || !index || count <= 0)
        return 0;
    ViewAreaItem *it = text_item(s, VA_CHOICE_LIST, x, y, font, width);
    if (!it)
        return 0;
    // An index out of range is corrected in the caller's variable itself, not just in the item.
    if (*index < 0 || *index >= count)
        *index = 0;
    // The list's width is reckoned in character cells of font 0, whatever font its entries use.
    Pop_RFont(0);
    it->param = width * (RFONT_WIDTH + RFONT_SPACE);
    Push_RFont();
    it->aux = count; // the width in characters is kept in the colour
    it->value = index;
    it->enable = enable;
    it->entries = entries;
    append(s, it, 1);
    grow(s, x + it->param + 10, y + 10);
    return 1;
}

int Add_Picture_List_to_View_Area(int area, int x, int y, const char *strip, int width, int height, int count,
                                  int spare, int *index, int *enable)
{
    ScrollableViewArea *s = used_slot(area);
    if (!s || !index || count <= 0)
        return 0;
    ViewAreaItem *it = new_item(s, VA_PICTURE_LIST);
    if (!it)
        return 0;
    if (*index < 0 || *index >= count)
        *index = 0;
    int ok = 1;
    it->x1 = x;
    it->y1 = y;
    // Width and height are stored here, not a second corner as in box items.
    it->x2 = width;
    it->y2 = height;
    it->aux = count;
    it->param = spare;
    it->value = index;
    it->enable = enable;
    it->text = copy_text(strip ? strip : "", &ok);
    if (!append(s, it, ok))
        return 0;
    // The extra 31 and 16 leave more room than the picture itself takes.
    grow(s, x + width + 31, y + height + 16);
    return 1;
}

int Add_Bitmap_Button_to_View_Area(int area, int x, int y, int width, int height, const char *strip, int offset,
                                   int transparent, int cursor, const char *tooltip, int result, int *target,
                                   int *enable)
{
    ScrollableViewArea *s = used_slot(area);
    ViewAreaItem *it = s ? box_item(s, VA_SPRITE_BUTTON, x, y, x + width, y + height) : nullptr;
    if (!it)
        return 0;
    int ok = 1;
    // A sprite button has no text colour or font, so these fields carry the cursor and the result
    // value.
    it->colour = cursor;
    it->font = result;
    it->param = offset;
    it->aux = transparent;
    it->value = target;
    it->enable = enable;
    it->text = copy_text(strip ? strip : "", &ok);
    // A button without a tooltip passes null, which copy_text does not count as a failure.
    it->text2 = copy_text(tooltip, &ok);
    if (!append(s, it, ok))
        return 0;
    grow_box(s, it, 0);
    return 1;
}

int Add_Text_Area_to_View_Area(int area, int x1, int y1, int x2, int y2, char *buffer, int size, int text_colour,
                               int background, int frame, int *enable)
{
    ScrollableViewArea *s = used_slot(area);
    if (!s || !buffer || size < 1)
        return 0;
    ViewAreaItem *it = box_item(s, VA_TEXT_AREA, x1, y1, x2, y2);
    if (!it)
        return 0;
    it->colour = text_colour;
    it->aux = background;
    it->param = frame;
    it->enable = enable;
    it->text = buffer;
    it->text_area = New_Text_Area_State(buffer, size);
    // Without a state the item is dropped; free_item then frees only the item and leaves the
    // caller's buffer alone.
    if (!append(s, it, it->text_area != nullptr))
        return 0;
    grow(s, x2 + 4, y2 + 4);
    return 1;
}

// --- changes to the last item ---

static ViewAreaItem *last_of(int area, int kind1, int kind2 = -1)
{
    // Only the item at the end of the list can be changed, and only if its kind fits. A setter
    // therefore has to follow the successful Add of its item directly; otherwise the call does
    // nothing or meets another item of that kind.
    ScrollableViewArea *s = used_slot(area);
    if (!s || !s->last)
        return nullptr;
    return s->last->kind == kind1 || s->last->kind == kind2 ? s->last : nullptr;
}

void Set_Last_Item_Bitmap_Fixed(int area)
{
    if (ViewAreaItem *it = last_of(area, VA_BITMAP))
        it->param = 1;
}

void Set_Last_Item_Images(int area, int on_image, int off_image)
{
    if (ViewAreaItem *it = last_of(area, VA_TOGGLE, VA_OPTION)) {
        it->image_on = on_image;
        it->image_off = off_image;
    }
}

void Set_Last_Item_Cursor(int area, int cursor)
{
    if (ViewAreaItem *it = last_of(area, VA_HOT_ZONE))
        it->param = cursor;
}

// The three numbers are accepted but not used. The new copy is made before the old tooltip is
// freed.
void Set_Last_Item_Tooltip(int area, const char *text, int, int, int)
{
    ViewAreaItem *it = last_of(area, VA_HOT_ZONE);
    if (!it)
        return;
    int ok = 1;
    char *c = copy_text(text, &ok);
    if (!ok) { // no memory: the old tooltip stays
        used_slot(area)->dropped++;
        return;
    }
    std::free(it->text);
    it->text = c;
}

void Set_Last_Item_Text_Length(int area, int n)
{
    if (ViewAreaItem *it = last_of(area, VA_TEXT_FIELD))
        it->y2 = std::min(n, it->param);
}

void Set_Last_Item_Disabled_Text(int area, const char *text)
{
    ViewAreaItem *it = last_of(area, VA_NUMBER_FIELD, VA_TEXT_FIELD);
    if (!it)
        return;
    int ok = 1;
    char *c = copy_text(text, &ok);
    if (!ok) {
        used_slot(area)->dropped++;
        return;
    }
    // Null as the new text simply removes the old one; free_item releases what is stored here.
    std::free(it->text2);
    it->text2 = c;
}

void Set_Last_Item_Callback(int area, ViewAreaChangeFct callback)
{
    ScrollableViewArea *s = used_slot(area);
    if (!s || !s->last)
        return;
    // Only kinds that hold a value to change take a callback; for others the call is ignored.
    switch (s->last->kind) {
    case VA_TOGGLE:
    case VA_OPTION:
    case VA_NUMBER_FIELD:
    case VA_CHOICE_LIST:
    case VA_PICTURE_LIST:
        s->last->callback = callback;
        break;
    default:
        break;
    }
}

// Takes effect with the next drawing, which wraps the text anew in this font.
void Set_Last_Text_Area_Font(int area, int font)
{
    ViewAreaItem *it = last_of(area, VA_TEXT_AREA);
    if (it && it->text_area)
        it->text_area->font = font;
}

// Removes the first mark with this id and everything added after it, so the tail of a list can be
// built again without the rest. The extent stays as it has grown.
void Cut_View_Area_at_Mark(int area, int id)
{
    ScrollableViewArea *s = used_slot(area);
    if (!s)
        return;
    ViewAreaItem *prev = nullptr;
    for (ViewAreaItem *it = s->head; it; prev = it, it = it->next) {
        if (it->kind != VA_MARK || it->param != id)
            continue;
        if (prev)
            prev->next = nullptr;
        else
            s->head = nullptr;
        // With the mark at the head prev is null, the list becomes empty, and the next append
        // starts it afresh.
        s->last = prev;
        // The check has to run before the items are freed, since it reads their kinds and states.
        for (ViewAreaItem *c = it; c; c = c->next)
            if (c->kind == VA_TEXT_AREA && c->text_area && c->text_area == Edited_Text_Area())
                Reset_View_Area_Text_State();
        free_items(it);
        return;
    }
}

void Reset_View_Area_State(void)
{
    // Items of a previous run are freed; the host's areas went with its sheets.
    if (slots_ready)
        for (ScrollableViewArea &s : slots)
            free_items(s.head);
    // Clearing the flag makes init_slots wipe the table again, which also drops the pointers to
    // the items just freed.
    slots_ready = 0;
    init_slots();
    settings_read = 0;
    default_background = -1;
    break_setting = ok_setting = help_setting = jump_setting = 0;
    Reset_View_Area_Draw_State();
    Reset_View_Area_Edit_State();
    Reset_View_Area_Drop_State();
    Reset_View_Area_Text_State();
    Reset_User_Comment_State();
}
