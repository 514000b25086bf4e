// Tools library: progress window and wait box.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/dlg/dlgprog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "itools/dlg/dlgdraw.h"
#include "itools/dlg/dlgtext.h"
#include "itools/dlg/dlgstate.h"
#include "itools/dlg/dlgport.h"
#include "itools/screen/scrutil.h"
#include "itools/ubro/ubromsg.h"
#include "vyrlib/vyrbusy.h"

namespace {

// Keeps one progress window with up to PROGRESS_BARS bars and one wait box, both in file-level
// state. Open_Progress_Window ties the state to the caller's record array, where entry 0 describes
// the window and entry i + 1 bar i, and builds a sheet with a view area. The setters change a bar
// and then have Draw_Progress_Window refill that area. Captions are read from the record at each
// redraw, so it must live until Close_Progress_Window. The wait box is independent: its first text
// opens it, later ones repaint the text strip.
struct ProgressBar {
    int max;
    int position;
    char text[PROGRESS_TEXT_SIZE];
};

struct ProgressState {
    int on = 1;
    ProgressRecord *record = nullptr;
    int area = -1;
    // 0 until the first window opens; from then on cx and cy carry the centre from one window to
    // the next.
    int centre_set = 0;
    int cx = 0, cy = 0;
    int dx = 0, dy = 0; // the sheet's displacement, kept up by the host
    int width = 200;
    int height = 31; // of the bars' room, as the sheet was made for it
    int bars = 0;
    int bar_colour = 0, background = 0;
    ProgressBar bar[PROGRESS_BARS] = {};
};

ProgressState g_progress;
int g_wait_open = 0;

// Checks against the array size, not the bars in use: a bar beyond g_progress.bars takes values
// but is not drawn.
bool valid_bar(int bar)
{
    return bar >= 0 && bar < PROGRESS_BARS;
}

void redraw()
{
    if (Is_Progress_Window_Open())
        Draw_Progress_Window();
}

// Null becomes an empty text, and a long one is cut to PROGRESS_TEXT_SIZE - 1 characters.
void copy_text(char *dst, const char *src)
{
    std::snprintf(dst, PROGRESS_TEXT_SIZE, "%s", src ? src : "");
}

// The refresh run has no screen: nothing of this module opens there.
bool screen_available()
{
    return !Host_Get_Refresh_Mode();
}

void draw_bar(int i, int W)
{
    const ProgressBar &b = g_progress.bar[i];
    const int y = 30 + 47 * i;
    Set_Dialog_Font(0x1000);
    Set_Dialog_Text_Colour(b.max > 0 ? BLACK_CI : Nearest_RGB_Color(120, 120, 120));
    Add_Text_Item(20, y, g_progress.record[i + 1].text, nullptr);
    // A max of 0 or less marks an idle bar: grey, without counter, and kept away from the division
    // by b.max below.
    if (b.max <= 0) {
        Set_Dialog_Text_Colour(Nearest_RGB_Color(80, 80, 80));
        Add_Dialog_Rect_Outline(20, y + 7, W - 40, y + 22);
        Set_Dialog_Fill_Colour(Nearest_RGB_Color(225, 225, 225));
        Add_Dialog_Filled_Rect(22, y + 9, W - 42, y + 20);
        return;
    }
    Set_Dialog_Text_Colour(BLACK_CI);
    if (b.text[0]) {
        Set_Dialog_Font(0x1002);
        Add_Aligned_Text_Item((int)std::lround((W - 60) / 2.0) + 20, y, b.text, 1, 4, nullptr);
    }
    char counter[64];
    // In a bar's record count is a flag, while in record[0] it is the number of bars.
    if (g_progress.record[i + 1].count == 1)
        std::snprintf(counter, sizeof counter, "%d von maximal %d", b.position, b.max);
    else
        std::snprintf(counter, sizeof counter, "%d von %d", b.position, b.max);
    Set_Dialog_Font(0);
    Add_Aligned_Text_Item(W - 40, y, counter, 1, 1, nullptr);
    Set_Dialog_Font(0x1000);
    Set_Dialog_Fill_Colour(Nearest_RGB_Color(255, 255, 225));
    Add_Dialog_Filled_Rect(20, y + 7, W - 40, y + 22);
    Add_Dialog_Rect_Outline(20, y + 7, W - 40, y + 22);
    // The fill starts at x = 22 and has W - 64 pixels for the full range. With W = 200, position 5
    // of 10 gives 68 + 22 = 90, and 10 of 10 gives 158, which is W - 42.
    int p = (int)std::lround((double)b.position / b.max * (W - 64)) + 22;
    for (int j = 0; j < 7; ++j) {
        Set_Dialog_Fill_Colour(j == 0 ? g_progress.bar_colour : Shade_Colour_Index(g_progress.bar_colour, 10 * j));
        Add_Dialog_Filled_Rect(22, y + 9 + j, p, y + 20 - j);
    }
}

void draw_wait_text(const char *text)
{
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    if (!g_wait_open) {
        Init_Message();
        for (int i = 0; i < 6; ++i)
            Fill_Message(" ");
        Fill_Message("................... Bitte etwas Geduld ...................");
        Fill_Message(" ");
        Show_Message();
        Start_Busy_Animation(cx - 48, cy - 62);
    }
    // Wipes the previous text first, or the new one would be drawn over it.
    pxFgc(GetVYRColor(-1));
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    pxFgc(BLACK_CI);
    pxSFnt(0x1002);
    pxBTxt(cx, cy + 53, cx, cy + 53, text, (int)std::strlen(text), 210);
    pxFlsh();
    g_wait_open = 1;
}

int show_wait(const char *format, va_list ap)
{
    if (!Get_Messages_Enabled() || !format)
        return 0;
    char text[256];
    std::vsnprintf(text, sizeof text, format, ap);
    if (!screen_available())
        return 0;
    Draw_Wait_Box_Text(text);
    return 1;
}

} // namespace

void Init_Progress_Record(ProgressRecord *record, int n)
{
    if (!record)
        return;
    if (n < 0)
        n = 0;
    // The array needs n + 1 entries: n = 3 clears four, and a negative n still clears record[0].
    std::memset(record, 0, sizeof(ProgressRecord) * (size_t)(n + 1));
    // Below the minimum width, so the window opens 200 wide unless the caller sets more.
    record[0].value = -1;
    record[0].count = n;
}

void Enable_Progress_Window(void)
{
    g_progress.on = 1;
}

void Disable_Progress_Window(void)
{
    // An open window stays on the screen but is no longer redrawn; bar values still change
    // meanwhile.
    g_progress.on = 0;
}

int Is_Progress_Window_Open(void)
{
    return g_progress.record && g_progress.on ? 1 : 0;
}

int Get_Progress_Window_Area(void)
{
    return Is_Progress_Window_Open() ? g_progress.area : -1;
}

void Open_Progress_Window(ProgressRecord *record)
{
    if (!g_progress.on || !record || !screen_available())
        return;
    if (g_progress.record)
        Close_Progress_Window();
    g_progress.record = record;
    g_progress.bars = std::clamp(record[0].count, 0, (int)PROGRESS_BARS);
    g_progress.bar_colour = Nearest_RGB_Color(0, 88, 176);
    g_progress.background = Nearest_RGB_Color(233, 240, 245);
    for (int i = 0; i < PROGRESS_BARS; ++i) {
        ProgressBar &b = g_progress.bar[i];
        b.position = 0;
        b.text[0] = '\0';
        b.max = i < g_progress.bars ? record[i + 1].value : 0;
    }
    if (!g_progress.centre_set) {
        g_progress.cx = NPIXEL_X / 2;
        g_progress.cy = NPIXEL_Y / 2;
        g_progress.centre_set = 1;
    }
    // The inner max keeps the upper bound from falling below 200 on a narrow screen, as std::clamp
    // requires.
    const int w = std::clamp(record[0].value, 200, std::max(200, NPIXEL_X - 44));
    const int h = std::min(48 * g_progress.bars + 31, NPIXEL_Y - 87);
    g_progress.width = w;
    g_progress.height = h;
    // The sheet is 14 wider and 42 taller than w and h: one bar at width 200 has h = 79 and a
    // sheet of 214 by 121.
    int x1 = g_progress.cx - (w + 14) / 2, y1 = g_progress.cy - (h + 42) / 2;
    int x2 = x1 + w + 14 - 1, y2 = y1 + h + 42 - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The check may have moved the corners, so the centre is taken again from the result.
    g_progress.cx = x1 + (w + 14) / 2;
    g_progress.cy = y1 + (h + 42) / 2;
    int buffered = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, record[0].text, 40, 1);
    g_progress.area = Dlg_Add_View_Area(x1 + 14, y1 + 42, x2 - 14, y2 - 14, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffered);
    // Zeroed before their addresses are handed over, so they hold only this window's movement,
    // which closing adds to the centre.
    g_progress.dx = g_progress.dy = 0;
    Prop_Sheet_Displacement(&g_progress.dx, &g_progress.dy);
}

void Set_Progress_Text(int bar, const char *text)
{
    if (!valid_bar(bar))
        return;
    copy_text(g_progress.bar[bar].text, text);
    redraw();
}

void Set_Progress_Max(int bar, int max)
{
    if (!valid_bar(bar))
        return;
    g_progress.bar[bar].max = max;
    // A new max restarts the count but keeps the bar's text.
    g_progress.bar[bar].position = 0;
    redraw();
}

void Step_Progress(int bar)
{
    if (!valid_bar(bar) || g_progress.bar[bar].max <= 0)
        return;
    g_progress.bar[bar].position++;
    redraw();
}

void Step_Progress_Text(int bar, const char *text)
{
    if (!valid_bar(bar))
        return;
    if (text)
        copy_text(g_progress.bar[bar].text, text);
    // An idle bar stores the text without a redraw, since its text is not drawn anyway.
    if (g_progress.bar[bar].max > 0) {
        g_progress.bar[bar].position++;
        redraw();
    }
}

void Set_Progress_Position(int bar, int position)
{
    if (!valid_bar(bar) || g_progress.bar[bar].max <= 0)
        return;
    g_progress.bar[bar].position = position;
    redraw();
}

void Reset_Progress_Bar(int bar)
{
    if (!valid_bar(bar))
        return;
    g_progress.bar[bar].position = 0;
    // Makes the bar idle until Set_Progress_Max gives it a positive max again.
    g_progress.bar[bar].max = -1;
    redraw();
}

void Close_Progress_Window(void)
{
    // A window switched off while open is still taken down.
    if (g_progress.record && g_progress.area >= 0) {
        // The user may have moved the window: the next one opens there.
        g_progress.cx += g_progress.dx;
        g_progress.cy += g_progress.dy;
        Dlg_Delete_View_Area(g_progress.area);
        Undefine_Prop_Sheet();
        g_progress.area = -1;
    }
    g_progress.record = nullptr;
}

void Draw_Progress_Window(void)
{
    if (!Is_Progress_Window_Open() || g_progress.area < 0)
        return;
    const int area = g_progress.area;
    // Items are rebuilt on each redraw; without clearing they would pile up.
    Dlg_Clear_View_Area(area);
    Begin_Dialog_Area(area);
    // The window's background: one rectangle under the bars.
    Dlg_Add_Filled_Rect(area, 0, 0, g_progress.width - 15, g_progress.height - 15, g_progress.background);
    for (int i = 0; i < g_progress.bars; ++i)
        draw_bar(i, g_progress.width);
    Dlg_Set_View_Area_Activity(area, 1);
    Dlg_Update_View_Area(area);
}

int Show_Wait_Box(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int r = show_wait(format, ap);
    va_end(ap);
    return r;
}

int Update_Wait_Box(const char *format, ...)
{
    // Never opens a box; only Show_Wait_Box or Draw_Wait_Box_Text does.
    if (!g_wait_open)
        return 0;
    va_list ap;
    va_start(ap, format);
    int r = show_wait(format, ap);
    va_end(ap);
    return r;
}

void Draw_Wait_Box_Text(const char *text)
{
    if (!screen_available())
        return;
    // Takes finished text, not a format, so percent signs are drawn as they are.
    draw_wait_text(text ? text : "");
}

void Close_Wait_Box(void)
{
    if (!Get_Messages_Enabled() || !g_wait_open)
        return;
    Stop_Busy_Animation();
    Quit_Message();
    g_wait_open = 0;
}

int Is_Wait_Box_Open(void)
{
    return g_wait_open;
}

void Reset_Progress_State(void)
{
    if (g_wait_open)
        Stop_Busy_Animation();
    // Only forgets the window: no sheet or area is deleted, while switch, centre and bars return
    // to their defaults.
    g_progress = ProgressState{};
    g_wait_open = 0;
}
