// The toolbar: bitmap buttons drawn on the sheet, followed under the mouse
// with hover sprites, tooltips and dropping sub-bars.
#include "kvixextr/widgets/toolbar.h"
#include "kvixextr/widgets/vaedit.h"

#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "host/hostwin.h"
#include "vyrlib/vyrbusy.h"

#include <algorithm>
#include <cstring>

namespace {

int background_flag = 1;

// The rectangle saved under the open tooltip and the one under the open
// sub-bar (the recursion into sub-bars shares them).
int tip_shown = 0;
int tip_x1, tip_y1, tip_x2, tip_y2;
int tip_count = 0;
// The window's pinned rectangle before the tooltip widened it (pin_widened).
struct PinRect {
    int x1, y1, x2, y2;
};
PinRect pin_before{0, 0, -1, -1};
int pin_widened = 0;
int sub_saved = 0;
int sub_x1, sub_y1, sub_x2, sub_y2;

int white_ci = -1;
int grey_ci = -1;

const int TRACK_EVENTS = VYR_EV_TIMEOUT | VYR_EV_MOVE | VYR_EV_LEFT_DOWN; // 0x40000022
// A key or a close request of the window ends the tracking: it belongs to the
// sheet, which has the focus.
const int TRACK_WAIT = TRACK_EVENTS | VYR_EV_SHEET_INPUT;

} // namespace

int Set_Toolbar_Background(int flag)
{
    background_flag = flag;
    return background_flag;
}

void Draw_Toolbar_Button(int bar_left, int bar_top, const ToolbarButton *button, const char *bitmap, int state)
{
    if (!button)
        return;
    if (button->enabled <= 0)
        state = TOOLBAR_DISABLED;
    int sx, sy;
    switch (state) {
    case TOOLBAR_HOVER:
        sx = button->hover_x;
        sy = button->hover_y;
        break;
    case TOOLBAR_DISABLED:
        sx = button->disabled_x;
        sy = button->disabled_y;
        break;
    case TOOLBAR_PRESSED:
        sx = button->pressed_x;
        sy = button->pressed_y;
        break;
    default:
        sx = button->normal_x;
        sy = button->normal_y;
        break;
    }
    const int x1 = bar_left + button->x, y1 = bar_top + button->y;
    const int x2 = x1 + button->width - 1, y2 = y1 + button->height - 1;
    if (background_flag) {
        pxFgc(GetVYRColor(-1));
        pxRect(x1, y1, x2, y2);
    }
    if (bitmap)
        (void)pxDrawPartialTransparentDIB(bitmap, sx, sy, sx + button->width - 1, sy + button->height - 1, x1, y1,
                                          x2, y2, 201, -1, 192, 192, 192); // a missing bitmap leaves the fill
}

int Draw_Toolbar(const Toolbar *bar)
{
    if (!bar || !bar->buttons)
        return 0;
    for (int i = 0; i < bar->count; i++)
        Draw_Toolbar_Button(bar->left, bar->top, &bar->buttons[i], bar->bitmap, TOOLBAR_NORMAL);
    return bar->count;
}

static void look_up_colours(void)
{
    if (white_ci < 0)
        white_ci = Nearest_RGB_Color(255, 255, 255);
    if (grey_ci < 0)
        grey_ci = Nearest_RGB_Color(158, 158, 158);
}

void Show_Toolbar_Tooltip(const char *text)
{
    if (!text || tip_shown)
        return;
    look_up_colours();
    Draw_Tooltip_Box(text, 4, white_ci, BLACK_CI, &tip_x1, &tip_y1, &tip_x2, &tip_y2);
    tip_shown = 1;
    tip_count++;
    // A toolbar kept in view at the window's top right (a window smaller than
    // the screen) takes its tooltip along while it shows: else the tooltip,
    // below the toolbar, stays at its own place, out of view or under the
    // window's scroll bar.
    int x1, y1, x2, y2;
    if (Host_Window_Pinned_Rect(&x1, &y1, &x2, &y2) && tip_x1 >= x1 && tip_x2 <= x2 && tip_y1 <= y2 + 1) {
        pin_before = {x1, y1, x2, y2};
        pin_widened = 1;
        Host_Window_Pin_Rect(x1, y1, x2, std::max(y2, tip_y2));
        Host_Window_Present();
    }
}

void Remove_Toolbar_Tooltip(void)
{
    if (!tip_shown)
        return;
    Restore_Screen_Rectangle(tip_x1, tip_y1, tip_x2, tip_y2);
    tip_shown = 0;
    if (pin_widened) {
        Host_Window_Pin_Rect(pin_before.x1, pin_before.y1, pin_before.x2, pin_before.y2);
        Host_Window_Present();
        pin_widened = 0;
    }
}

int Get_Toolbar_Tooltip_Count(int *x1, int *y1, int *x2, int *y2)
{
    if (x1)
        *x1 = tip_x1;
    if (y1)
        *y1 = tip_y1;
    if (x2)
        *x2 = tip_x2;
    if (y2)
        *y2 = tip_y2;
    return tip_count;
}

static int inside_with_edges(int x1, int y1, int x2, int y2, int x, int y)
{
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

static int inside_strictly(int x1, int y1, int x2, int y2, int x, int y)
{
    return x > x1 && x < x2 && y > y1 && y < y2;
}

static int off_screen(void)
{
    return M_XPOS < 0 || M_YPOS < 0;
}

static void wait_release(void)
{
    while (M_LEFT)
        Get_Mouse_Event();
}

// The first enabled button whose rectangle, without its edges, holds the mouse.
static ToolbarButton *button_under_mouse(Toolbar *bar)
{
    for (int i = 0; i < bar->count; i++) {
        ToolbarButton *b = &bar->buttons[i];
        if (b->enabled <= 0)
            continue;
        const int bx = bar->left + b->x, by = bar->top + b->y;
        if (M_XPOS > bx && M_XPOS < bx + b->width - 1 && M_YPOS > by && M_YPOS < by + b->height - 1)
            return b;
    }
    return nullptr;
}

static void close_sub_bar(void)
{
    if (!sub_saved)
        return;
    Restore_Screen_Rectangle(sub_x1, sub_y1, sub_x2, sub_y2);
    sub_saved = 0;
}

// Rolls the child bar down in four steps below its parent button and draws
// its buttons.
static void open_sub_bar(const Toolbar *child)
{
    look_up_colours();
    const int left = child->left - 7, top = child->top - 2, right = child->right + 7, bottom = child->bottom + 2;
    close_sub_bar();
    Save_Screen_Rectangle(left, top, right, bottom);
    sub_x1 = left;
    sub_y1 = top;
    sub_x2 = right;
    sub_y2 = bottom;
    sub_saved = 1;
    for (int j = 1; j <= 4; j++) {
        const int vb = top + (bottom - top) * j / 4;
        pxFgc(GetVYRColor(-1));
        pxRect(left, top + 1, right, vb);
        pxFgc(GetVYRColor(-15));
        pxLine(left + 1, vb - 1, right - 1, vb - 1);
        pxLine(right - 1, top + 1, right - 1, vb - 1);
        pxLine(left, top, right, top);
        pxFgc(GetVYRColor(-3));
        pxLine(left, vb, right, vb);
        pxLine(right, top, right, vb);
        pxFgc(GetVYRColor(-2));
        pxLine(left + 1, top + 1, left + 1, bottom - 1);
        pxFgc(grey_ci);
        pxLine(left + 1, top + 1, right - 2, top + 1);
        pxLine(left + 1, top + 2, right - 2, top + 2);
        pxFlsh();
        Wait_Seconds(0.05);
    }
    Draw_Toolbar(child);
}

// Follows the mouse while it is on one button; returns the action code taken
// (a click on the button or in its sub-bar), or 0.
static int hover_button(Toolbar *bar, ToolbarButton *b, VYRMessage *msg)
{
    const int bx1 = bar->left + b->x, by1 = bar->top + b->y;
    const int bx2 = bx1 + b->width - 1, by2 = by1 + b->height - 1;
    int result = 0;
    int sub_open = 0, clicked = 0, tip_done = 0;
    for (;;) {
        const int px = M_XPOS, py = M_YPOS;
        if (sub_open && inside_strictly(sub_x1, sub_y1, sub_x2, sub_y2, px, py)) {
            const int r = Track_Toolbar(b->child);
            if (r) {
                result = r;
                break;
            }
        }
        // A button already down is the event waited for.
        if (!M_LEFT && GetVYRMessage(TRACK_WAIT, msg) == VYR_EV_SHEET_INPUT)
            break; // else the state is read from the mouse variables
        const int moved = M_XPOS != px || M_YPOS != py;
        const int left = !inside_with_edges(bx1, by1, bx2, by2, M_XPOS, M_YPOS);
        if (b->child && !sub_open) {
            open_sub_bar(b->child);
            Start_Delay_Clock(1.0);
            sub_open = 1;
        }
        if (sub_open && off_screen())
            break;
        if (sub_open && !clicked && left) {
            const int away = M_YPOS < py || M_XPOS < sub_x1 - 7 || M_XPOS > sub_x2 + 7;
            if (away || Delay_Clock_Expired())
                break;
        }
        if (b->child) {
            if (M_LEFT) {
                if (clicked && left)
                    break;
                wait_release();
                clicked = 1;
            }
        } else {
            if (left)
                break;
            if (M_LEFT) {
                result = b->action;
                break;
            }
            if (!moved && !tip_done) {
                Show_Toolbar_Tooltip(b->tooltip);
                tip_done = 1;
            }
        }
        if (left && !sub_open)
            break;
    }
    Remove_Toolbar_Tooltip();
    if (sub_open)
        close_sub_bar();
    Draw_Toolbar_Button(bar->left, bar->top, b, bar->bitmap, result ? TOOLBAR_PRESSED : TOOLBAR_NORMAL);
    return result;
}

int Track_Toolbar(Toolbar *bar)
{
    if (!bar || !bar->buttons)
        return 0;
    const int old_timer = VYRSetTimer(1);
    VYRMessage msg;
    InitVYRMessage(&msg);
    msg.wait = 100;
    int result = 0;
    ToolbarButton *taken = nullptr;
    for (;;) {
        if (!inside_with_edges(bar->left, bar->top, bar->right, bar->bottom, M_XPOS, M_YPOS)) {
            wait_release();
            break;
        }
        // The click that brought the sheet editor here (a press on the bar
        // before the mouse moved on it) is the event waited for.
        if (!M_LEFT && GetVYRMessage(TRACK_WAIT, &msg) == VYR_EV_SHEET_INPUT)
            break; // else the state is read from the mouse variables
        ToolbarButton *b = button_under_mouse(bar);
        if (!b) {
            if (M_LEFT) {
                wait_release();
                break;
            }
            continue;
        }
        Draw_Toolbar_Button(bar->left, bar->top, b, bar->bitmap, TOOLBAR_HOVER);
        const int r = hover_button(bar, b, &msg);
        if (r) {
            result = r;
            taken = b;
        }
        if (M_LEFT || result) {
            wait_release();
            break;
        }
    }
    if (taken)
        Draw_Toolbar_Button(bar->left, bar->top, taken, bar->bitmap, TOOLBAR_NORMAL);
    VYRSetTimer(old_timer);
    return result;
}

void Reset_Toolbar_State(void)
{
    background_flag = 1;
    tip_shown = 0;
    tip_count = 0;
    tip_x1 = tip_y1 = tip_x2 = tip_y2 = 0;
    pin_before = PinRect{0, 0, -1, -1};
    pin_widened = 0;
    sub_saved = 0;
    sub_x1 = sub_y1 = sub_x2 = sub_y2 = 0;
    white_ci = grey_ci = -1;
}
