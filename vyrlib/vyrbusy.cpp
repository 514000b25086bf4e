// Busy animation and screen services.
#include "vyrlib/vyrbusy.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"

namespace {

// --- busy animation -----------------------------------------------------------
// The flag is shared with the animation thread; the position is written before
// the thread starts and only read by it.
std::atomic<int> g_busy{0};
int g_busy_x = 0, g_busy_y = 0;
// Must be joined before a new thread is assigned to it, since assigning over a joinable
// std::thread ends the program.
std::thread g_busy_thread;

const int BUSY_SIZE = 84;

// Body of the animation thread. It keeps the ground under the picture, puts it back before each
// frame so that transparent parts do not pile up, and restores it a last time once the flag is
// cleared.
void Run_Busy_Animation()
{
    int x = g_busy_x, y = g_busy_y;
    int x2 = x + BUSY_SIZE - 1, y2 = y + BUSY_SIZE - 1;
    Save_Screen_Rectangle(x, y, x2, y2);
    while (g_busy.load()) {
        for (int f = 0; f < BUSY_FRAMES; ++f) {
            int kept = pxBuff(-1);
            Restore_Screen_Rectangle(x, y, x2, y2);
            Save_Screen_Rectangle(x, y, x2, y2);
            // The frames lie side by side in the bitmap, 85 pixels apart for a width of 84: frame
            // 0 starts at 1, frame 2 at 171.
            int left = 1 + 85 * f;
            pxDrawPartialTransparentDIB("Anima2.bmp", left, 1, BUSY_SIZE, BUSY_SIZE, x, y, x2, y2, 0, 0, 255, 255, 0);
            pxBuff(kept);
            pxFlsh();
            // Testing after each frame lets Stop_Busy_Animation return without waiting for the
            // rest of the sequence.
            if (!g_busy.load())
                break;
            VYRSleep(100);
        }
    }
    Restore_Screen_Rectangle(x, y, x2, y2);
    pxFlsh();
}

// --- clocks --------------------------------------------------------------------
const std::chrono::steady_clock::time_point g_zero = std::chrono::steady_clock::now();
// Shared by the delay clock and the sand clock: starting or stepping one moves the deadline of the
// other, so they cannot run side by side.
double g_deadline = 0;
int g_sand_x = 0, g_sand_y = 0, g_sand_colour = 0, g_sand_frame = 0;

// Seconds since program start from the steady clock, so that a change of the system time does not
// disturb the deadlines.
double Now_Seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_zero).count();
}

// --- progress bars ----------------------------------------------------------------
ProgressBarSlot g_bars[PROGRESS_BAR_SLOTS];
// Indexes both BAR_RGB and g_bar_colour, so the order here must match the rows of BAR_RGB;
// BAR_COLOURS stays last as their number.
enum { SHADE1, SHADE2, SHADE3, CENTRE, LOWER_EDGE, DARK, LIGHT, TRACK, BAR_COLOURS };
int g_bar_colour[BAR_COLOURS];
const int BAR_RGB[BAR_COLOURS][3] = {{32, 96, 192},  {0, 127, 207}, {113, 175, 229}, {166, 202, 240},
                                     {32, 64, 128},  {0, 0, 0},     {255, 251, 240}, {235, 245, 225}};
// Colour of each of the eight pixel rows of a bar.
const int ROW_COLOUR[8] = {SHADE1, SHADE2, SHADE3, CENTRE, SHADE3, SHADE2, SHADE1, LOWER_EDGE};

void Line_In(int colour, int x1, int y1, int x2, int y2)
{
    pxFgc(colour);
    pxLine(x1, y1, x2, y2);
}

void Rect_In(int colour, int x1, int y1, int x2, int y2)
{
    pxFgc(colour);
    pxRect(x1, y1, x2, y2);
}

// --- saved box, zoom, hit test ------------------------------------------------------
int g_box[4] = {0, 0, 0, 0};
int g_zoom_steps = 10, g_zoom_delay = 15;
int g_hit_tolerance = 3;

void Frame_Rect(int x1, int y1, int x2, int y2)
{
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

} // namespace

void Start_Busy_Animation(int x, int y)
{
    // Only one animation at a time: a running one is stopped first.
    Stop_Busy_Animation();
    // One negative coordinate is enough to centre both: on a screen 1024 pixels wide, x becomes
    // 471 and the picture covers 471 to 554.
    if (x < 0 || y < 0) {
        x = NPIXEL_X / 2 - 41;
        y = NPIXEL_Y / 2 - 41;
    }
    g_busy_x = x;
    g_busy_y = y;
    // Position and flag must be set before the thread starts: it copies the position at once and
    // ends its loop when it finds the flag at 0.
    g_busy.store(1);
    try {
        g_busy_thread = std::thread(Run_Busy_Animation);
    } catch (const std::exception &) {
        // No thread to be had: the caller works on without the animation.
        g_busy.store(0);
    }
}

void Stop_Busy_Animation(void)
{
    // The joinable test catches a thread whose flag is already cleared but which has not been
    // joined.
    if (!g_busy.exchange(0) && !g_busy_thread.joinable())
        return;
    if (g_busy_thread.joinable())
        g_busy_thread.join();
}

int Busy_Animation_Running(void)
{
    return g_busy.load();
}

void Start_Delay_Clock(double seconds)
{
    g_deadline = Now_Seconds() + seconds;
}

int Delay_Clock_Expired(void)
{
    return Now_Seconds() >= g_deadline ? 1 : 0;
}

void Start_Sand_Clock(int x, int y, int colour)
{
    g_sand_x = x;
    g_sand_y = y;
    g_sand_colour = colour;
    g_sand_frame = 0;
    // A deadline of now makes the first Step_Sand_Clock draw at once.
    g_deadline = Now_Seconds();
}

// Meant to be called again and again from the caller's own work; calls before the deadline return
// without drawing.
void Step_Sand_Clock(void)
{
    double now = Now_Seconds();
    if (now < g_deadline)
        return;
    int x = g_sand_x, y = g_sand_y;
    Rect_In(g_sand_colour, x, y, x + 31, y + 61);
    pxDrawPartialTransparentDIB("animsandclock.bmp", 31 * g_sand_frame, 0, -1, -1, x, y, x + 31, y + 61, 201, -1,
                                192, 192, 192);
    pxFlsh();
    g_sand_frame = g_sand_frame >= SAND_CLOCK_FRAMES - 1 ? 0 : g_sand_frame + 1;
    // Counted from this call, not from the old deadline, so after a long pause the frames do not
    // rush to catch up.
    g_deadline = now + 0.05;
}

int Get_Sand_Clock_Frame(void)
{
    return g_sand_frame;
}

// Returns the slot that the other progress bar calls take, or -1 when all are in use. A slot stays
// taken until End_Progress_Bar or Reset_Busy_State.
int Start_Progress_Bar(int x, int y, int width, int framed)
{
    int slot = -1;
    for (int i = 0; i < PROGRESS_BAR_SLOTS; ++i) {
        if (!g_bars[i].used) {
            slot = i;
            break;
        }
    }
    if (slot < 0)
        return -1;
    g_bars[slot] = ProgressBarSlot{1, x, y, width, framed, 0, 0.0};
    if (framed) {
        // The saved area reaches 10 pixels further right and down than the box drawn next.
        Save_Box(x - 10, y - 10, x + width + 20, y + 28);
        Draw_Prop_Sheet_Box(x - 10, y - 10, x + width + 10, y + 18);
    }
    for (int c = 0; c < BAR_COLOURS; ++c)
        g_bar_colour[c] = Nearest_Color_Index(BAR_RGB[c][0], BAR_RGB[c][1], BAR_RGB[c][2]);
    Rect_In(g_bar_colour[TRACK], x, y, x + width, y + 7);
    // Dark lines above and left, light ones below and right, make the track look sunken; they lie
    // just outside its eight pixel rows.
    Line_In(g_bar_colour[DARK], x - 1, y - 1, x + width, y - 1);
    Line_In(g_bar_colour[DARK], x - 1, y - 1, x - 1, y + 7);
    Line_In(g_bar_colour[LIGHT], x, y + 8, x + width + 1, y + 8);
    Line_In(g_bar_colour[LIGHT], x + width + 1, y, x + width + 1, y + 7);
    return slot;
}

void Set_Progress_Bar(int slot, double fraction)
{
    if (slot < 0 || slot >= PROGRESS_BAR_SLOTS || !g_bars[slot].used)
        return;
    ProgressBarSlot &b = g_bars[slot];
    double wanted = b.width * fraction;
    // Clamped to the bar before the conversion to int, and NaN counts as 0, since converting a
    // value out of range is undefined: width 200 at 0.333 gives 66, at 1.5 gives 200.
    int length = std::isnan(wanted) ? 0 : (int)std::fmax(0.0, std::fmin((double)b.width, std::trunc(wanted)));
    if (length == b.length)
        return;
    // Just the difference to the old length is drawn, which avoids flicker; the new part starts on
    // the old end line and paints over it.
    if (length > b.length) {
        for (int row = 0; row < 8; ++row)
            Line_In(g_bar_colour[ROW_COLOUR[row]], b.x + b.length, b.y + row, b.x + length, b.y + row);
        Line_In(g_bar_colour[DARK], b.x + length, b.y, b.x + length, b.y + 7);
    } else {
        Rect_In(g_bar_colour[TRACK], b.x + length, b.y, b.x + b.length, b.y + 7);
        // The end line moves with the shorter bar.
        if (length > 0)
            Line_In(g_bar_colour[DARK], b.x + length, b.y, b.x + length, b.y + 7);
    }
    b.length = length;
    pxFlsh();
    // Holds the caller for the delay set for this bar, after the new length is already on the
    // screen.
    if (b.delay > 0) {
        double until = Now_Seconds() + b.delay;
        while (Now_Seconds() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void Set_Progress_Bar_Delay(int slot, double seconds)
{
    if (slot >= 0 && slot < PROGRESS_BAR_SLOTS && g_bars[slot].used)
        g_bars[slot].delay = seconds;
}

void End_Progress_Bar(int slot)
{
    if (slot < 0 || slot >= PROGRESS_BAR_SLOTS || !g_bars[slot].used)
        return;
    ProgressBarSlot &b = g_bars[slot];
    // A framed bar brings back the ground kept by Save_Box, so no other box may be saved while it
    // stands. An unframed one is painted over, including its edge lines one pixel outside the
    // track.
    if (b.framed)
        Restore_Box();
    else
        Rect_In(GetVYRColor(-1), b.x - 1, b.y - 1, b.x + b.width + 1, b.y + 8);
    b.used = 0;
}

// Points into the live table and also answers for free slots, so check the used field; the
// contents change with later calls.
const ProgressBarSlot *Get_Progress_Bar(int slot)
{
    return slot >= 0 && slot < PROGRESS_BAR_SLOTS ? &g_bars[slot] : nullptr;
}

void Save_Box(int x1, int y1, int x2, int y2)
{
    g_box[0] = x1;
    g_box[1] = y1;
    g_box[2] = x2;
    g_box[3] = y2;
    // The screen must be saved before the fill, or Restore_Box would bring back the empty
    // rectangle.
    Save_Screen_Rectangle(x1, y1, x2, y2);
    Rect_In(GetVYRColor(-1), x1, y1, x2, y2);
}

void Restore_Box(void)
{
    Restore_Screen_Rectangle(g_box[0], g_box[1], g_box[2], g_box[3]);
}

// Negative steps bring back the defaults 10 and 15, and the delay given is then ignored.
void Set_Zoom_Animation(int steps, int delay)
{
    if (steps < 0) {
        g_zoom_steps = 10;
        g_zoom_delay = 15;
    } else {
        g_zoom_steps = steps;
        g_zoom_delay = delay;
    }
}

void Get_Zoom_Animation(int *steps, int *delay)
{
    if (steps)
        *steps = g_zoom_steps;
    if (delay)
        *delay = g_zoom_delay;
}

// Each frame is drawn twice in mode 3, the second time to remove it, so the picture below is left
// as it was.
void Animate_Zoom_Rect(int x1, int y1, int x2, int y2, int tx1, int ty1, int tx2, int ty2)
{
    int old_colour = pxQFgc();
    pxFgc(100);
    pxSBop(3);
    for (int i = 0; i <= g_zoom_steps; ++i) {
        // Dividing by steps + 1 stops short of the target: with 10 steps, t runs from 0 to 10/11,
        // and with 0 steps the start rectangle alone is shown.
        double t = (double)i / (g_zoom_steps + 1);
        int a = (int)(x1 + t * (tx1 - x1)), b = (int)(y1 + t * (ty1 - y1));
        int c = (int)(x2 + t * (tx2 - x2)), d = (int)(y2 + t * (ty2 - y2));
        Frame_Rect(a, b, c, d);
        pxFlsh();
        VYRSleep(g_zoom_delay);
        Frame_Rect(a, b, c, d);
    }
    pxFgc(old_colour);
    pxSBop(0);
}

// Follows the mouse while the left button is held, so call it with the button down; otherwise the
// frame vanishes at once and the current position is returned. Either result pointer may be null.
void Drag_Rubber_Band(int x0, int y0, int *x, int *y)
{
    Get_Mouse_Event();
    int mx = M_XPOS, my = M_YPOS;
    pxFgc(2);
    msVisi(-1);
    pxSBop(3);
    Frame_Rect(x0, y0, mx, my);
    while (M_LEFT) {
        // Normal drawing mode is set while events are handled, so that anything drawn there is not
        // combined with the screen.
        pxSBop(0);
        Get_Mouse_Event();
        pxSBop(3);
        int nx = M_XPOS, ny = M_YPOS;
        if (x)
            *x = nx;
        if (y)
            *y = ny;
        if (nx != mx || ny != my) {
            // Drawing the old frame again removes it; this and the final call need mx and my to be
            // exactly the corner last drawn.
            Frame_Rect(x0, y0, mx, my);
            Frame_Rect(x0, y0, nx, ny);
            mx = nx;
            my = ny;
        }
    }
    Frame_Rect(x0, y0, mx, my);
    pxSBop(0);
    msVisi(0);
    if (x)
        *x = mx;
    if (y)
        *y = my;
}

void Set_Hit_Tolerance(int pixels)
{
    g_hit_tolerance = pixels;
}

int Get_Hit_Tolerance(void)
{
    return g_hit_tolerance;
}

// First rejects points outside the segment's bounding box widened by the tolerance, then measures
// the distance to the infinite line. For (0,0) to (10,0) and tolerance 3, (5,3) and (12,0) hit,
// while (14,0) fails the box test.
int Is_Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py)
{
    int h = g_hit_tolerance;
    if ((px < x1 - h && px < x2 - h) || (px > x1 + h && px > x2 + h))
        return 0;
    if ((py < y1 - h && py < y2 - h) || (py > y1 + h && py > y2 + h))
        return 0;
    double dx = x2 - x1, dy = y2 - y1;
    double length = std::sqrt(dx * dx + dy * dy);
    // Avoids a division by zero; a segment without length gives no hit.
    if (length == 0)
        return 0;
    return std::fabs(dx * (py - y1) - dy * (px - x1)) / length <= h ? 1 : 0;
}

void Show_Picture_Box(const char *title, const char *bitmap, int width, int height)
{
    int kept = pxBuff(-1);
    // The sheet is the picture plus 4 pixels in width and 66 in height: 2 at each side, 32 above
    // for the title and 34 below for the button.
    int x1 = NPIXEL_X / 2 - (width + 4) / 2;
    int y1 = NPIXEL_Y / 2 - (height + 66) / 2;
    Define_Prop_Sheet(x1, y1, x1 + width + 3, y1 + height + 65, 1, 1, title, 1, 1);
    pxDrawDIB(bitmap, x1 + 2, y1 + 32, x1 + width + 1, y1 + height + 31, 0, 0);
    int button = Add_Single_Button_to_PS(NPIXEL_X / 2 - 18, y1 + height + 37, 1, 1, " ", nullptr, 0);
    Change_Action_State_PS(button, 0);
    Reset_Button_Frame(button);
    Move_Mouse_Cursor_to_Button_of_PS(button, 10, 5);
    Activate_Prop_Sheet();
    pxBuff(kept);
    Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
}

void Deactivate_Sheet_Button(int button, int redraw, const char *comment)
{
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    if (redraw)
        Snap_Colored_Layout_of_Single_Button(button);
    if (comment)
        Set_Comment_to_Button_PS(button, comment);
}

// Zero counts as positive, so the result is never 0 and can serve as a factor; NaN gives -1.
int Sign_Of_Double(double x)
{
    return x >= 0 ? 1 : -1;
}

// Does not return: the process ends here, so nothing after a call to it runs.
void Abort_Session_No_Memory(void)
{
    Init_Message();
    Fill_Message("Die Aktion erfordert eine Speicherkapazität, die");
    Fill_Message("vom Rechner zur Zeit nicht zur Verfügung gestellt");
    Fill_Message("wird. Die Sitzung muß leider abgebrochen werden.");
    Draw_Message();
    fflush(stdout);
    exit(0);
}

void Reset_Busy_State(void)
{
    // Comes first because the thread reads the position that is cleared next.
    Stop_Busy_Animation();
    g_busy_x = g_busy_y = 0;
    g_deadline = 0;
    g_sand_x = g_sand_y = g_sand_colour = g_sand_frame = 0;
    // Frees the slots without erasing bars still on the screen.
    for (ProgressBarSlot &bar : g_bars)
        bar = ProgressBarSlot{};
    for (int &colour : g_bar_colour)
        colour = 0;
    for (int &corner : g_box)
        corner = 0;
    g_zoom_steps = 10;
    g_zoom_delay = 15;
    g_hit_tolerance = 3;
}
