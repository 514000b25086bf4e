// Tools library: the message window (message mode 4).
#include "itools/dlg/dlgmsg.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "itools/dlg/dlgfield.h"
#include "itools/dlg/dlgtext.h"
#include "itools/dlg/dlgpage.h"
#include "itools/dlg/dlgrun.h"
#include "itools/dlg/dlgstate.h"
#include "itools/dlg/dlgport.h"
#include "itools/ubro/ubromsg.h"

namespace {

// Byte that both opens and closes a marked stretch in a line.
const unsigned char MARK = 0xCE;
const char *const HINT_TEXT = "Diesen Hinweis nicht nochmal anzeigen";
const long RELEASE_WAIT_MS = 10000; // longest wait for the mouse button to go up

// -1 stands for the default background, which Paint_Message_Window looks up when it paints.
int g_background = -1;
// Slot being shown. It is set before the dialog runs because the fill callback gets only an area
// and has to find the slot here.
int g_slot = -1;
int g_text_width = 0;
int g_hint_box = 0;
// Borrowed from the caller of Ask_Message_Slot_Check and set only for the length of that call.
const char *g_check_text = nullptr;
int g_check_answer = 0;
// The items of the window get the address of this variable, so it has to outlive the function that
// adds them.
int g_enabled = 1;
// The page is set up once and then reused for later windows, while the frame is set up anew for
// each.
int g_pages_ready = 0;
int g_painting = 0; // the window is being built: mode-4 lines land in it
DialogFrame g_frame;
DialogPage g_page;

// The line without its newline and its leading code pairs.
std::string plain_line(const char *line)
{
    std::string s = Skip_Message_Codes(line);
    if (!s.empty() && s.back() == '\n')
        s.pop_back();
    return s;
}

int window_width(int slot)
{
    int lines = Get_Message_Slot_Count(slot);
    if (lines <= 0)
        return 40;
    // The widest line plus 40 gives the width: the text starts at x 15, which leaves 25 on the
    // right. A widest line of 500 gives 540, one of 790 is cut to 800.
    int widest = 0;
    for (int k = 0; k < lines; ++k) {
        const char *line = Get_Message_Slot_Line(slot, k);
        if (line)
            widest = std::max(widest, Get_Item_Text_Width(plain_line(line).c_str(), 0x1000));
    }
    return std::min(widest + 40, (int)MESSAGE_WINDOW_MAX_WIDTH);
}

int window_height(int slot)
{
    // Sixteen pixels a line plus the margins, with 20 more for a check box: three lines need 98,
    // or 118 with the box. Lines with a half step take less, so the result is enough for them too.
    return 16 * Get_Message_Slot_Count(slot) + (g_hint_box || g_check_text ? 70 : 50);
}

// Waits until the left mouse button is up, at most RELEASE_WAIT_MS.
void wait_for_release()
{
    // The time limit keeps a button that stays down from holding up the window for good.
    long start = Host_Clock_Ms();
    while (M_LEFT && Host_Clock_Ms() - start < RELEASE_WAIT_MS)
        Get_Mouse_Event();
}

int show_current_slot()
{
    // Returns 0 without opening anything when messages are off or the slot cannot be selected. The
    // callers do not look at the result; they rely on having cleared g_check_answer first.
    if (!Get_Messages_Enabled())
        return 0;
    int slot = Get_Current_Message_Slot();
    if (Select_Message_Slot(slot) != 0) // closed
        return 0;
    Show_Message_Slot_In_Mode(slot, MSG_MODE_WINDOW);
    return 1;
}

} // namespace

void Set_Message_Window_Background(int colour)
{
    g_background = colour;
}

void Draw_Message_Window_Text(int x, int y, const char *text)
{
    if (!text)
        return;
    const char *p = text;
    for (;;) {
        // Text is added piece by piece, and x moves on by the width each added item returns, so
        // the pieces join up on one line.
        const char *open = std::strchr(p, (char)MARK);
        if (!open) {
            if (*p)
                x += Add_Text_Item(x, y, p, &g_enabled);
            return;
        }
        if (open > p)
            x += Add_Text_Item(x, y, std::string(p, open).c_str(), &g_enabled);
        const char *start = open + 1;
        const char *close = std::strchr(start, (char)MARK);
        // A stretch without a closing byte runs to the end of the text.
        std::string run = close ? std::string(start, close) : std::string(start);
        // The character behind the closing byte belongs to the mark-up; the
        // terminator is never stepped over.
        if (!close)
            p = start + run.size();
        else
            p = close[1] ? close + 2 : close + 1;
        if (run.empty())
            continue;
        // The code letter may be in either case. A stretch with a letter other than C or B is
        // dropped together with its text.
        char code = (char)std::toupper((unsigned char)run[0]);
        if (code == 'C') {
            const char *num = run.c_str() + 1;
            char *end = nullptr;
            // For "C12 Hello" the number is 12, end stands on the blank and "Hello" is added in
            // colour 12. Without a number the text keeps the colour in force.
            long colour = std::strtol(num, &end, 10);
            int previous = Get_Dialog_Text_Colour();
            if (end != num)
                Set_Dialog_Text_Colour((int)colour);
            const char *blank = std::strchr(end, ' ');
            if (blank && blank[1])
                x += Add_Text_Item(x, y, blank + 1, &g_enabled);
            // The colour holds for this stretch only; the text behind it goes on in the previous
            // one.
            Set_Dialog_Text_Colour(previous);
        } else if (code == 'B') {
            x += Add_Bold_Text_Item(x, y, run.c_str() + 1, &g_enabled);
        }
    }
}

void Message_Window_Line(const char *text)
{
    if (!text)
        return;
    if (!g_painting) {
        // No window is open to take the line: it goes to the console, without
        // allocating (the out-of-memory stop reports this way too).
        fputs(Skip_Message_Codes(text), stdout);
        if (!*text || text[std::strlen(text) - 1] != '\n')
            fputc('\n', stdout);
        fflush(stdout);
        return;
    }
    std::string line = text;
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    // Each line starts from the normal font and a full step, so codes do not carry over to the
    // next line.
    int font = 0x1000, step = 16;
    size_t i = 0;
    // Codes are read in pairs from the start of the line, and unknown ones are skipped. "^b^2Text"
    // sets bold and step 8, and leaves i at 4, where the text begins.
    while (i + 1 < line.size() && line[i] == '^') {
        switch (line[i + 1]) {
        case 'b':
            font |= 0x10000;
            break;
        case 'p':
            font ^= 0x1000;
            break;
        case '2':
            step = 8;
            break;
        default:
            break;
        }
        i += 2;
    }
    Set_Dialog_Font(font);
    int x, y;
    Get_Message_Window_Position(&x, &y);
    Draw_Message_Window_Text(x, y, line.c_str() + i);
    Set_Message_Window_Position(x, y + step);
}

void Get_Message_Window_Size(int slot, int *height, int *width)
{
    if (height)
        *height = window_height(slot);
    if (width)
        *width = window_width(slot);
}

int Message_Window_Show_Slot(int slot)
{
    if (Host_Get_Refresh_Mode()) {
        // No person to read it: the lines go to the console.
        for (int k = 0; k < Get_Message_Slot_Count(slot); ++k)
            Output_Message_In_Mode(MSG_MODE_CONSOLE, "%s", plain_line(Get_Message_Slot_Line(slot, k)).c_str());
        return 0;
    }
    Set_Message_Window_Position(15, 20);
    Init_Dialog_Frame(&g_frame);
    if (!g_pages_ready) {
        Init_Dialog_Pages(1, &g_page);
        g_pages_ready = 1;
    }
    g_slot = slot;
    g_frame.type = 1;
    const MessageCollector *c = Get_Message_Collector();
    // The title is cut to 99 characters.
    std::snprintf(g_frame.title, sizeof g_frame.title, "%.99s", c->slot[slot].title);
    g_frame.content_height = window_height(slot);
    g_text_width = window_width(slot);
    g_frame.content_width = g_text_width;
    g_page.vslider = 1;
    // A width at the limit may mean that the lines were cut, so the window gets a horizontal
    // slider.
    g_page.hslider = g_text_width >= MESSAGE_WINDOW_MAX_WIDTH ? 1 : 0;
    g_page.fill = Paint_Message_Window;
    // The button press that led to this message should not act on the new window.
    wait_for_release();
    int result = Run_Dialog_Pages(&g_frame, 1, &g_page);
    g_slot = -1;
    return result;
}

void Paint_Message_Window(int area, int)
{
    Begin_Dialog_Area(area);
    int background = g_background == -1 ? Nearest_RGB_Color(255, 245, 220) : g_background;
    Set_Dialog_Fill_Colour(background);
    // The background under the lines, as large as the window's content.
    Dlg_Add_Filled_Rect(area, 0, 0, g_frame.content_width, g_frame.content_height, background);
    Set_Dialog_Text_Colour(BLACK_CI);
    Set_Message_Window_Position(15, 20);
    // The lines are sent through the message output, so the mode is switched to the window for the
    // loop and put back after it. g_painting must be set as well, or Message_Window_Line would
    // print them to the console.
    int mode = Get_Message_Mode();
    Set_Message_Mode(MSG_MODE_WINDOW);
    g_painting = 1;
    for (int k = 0; k < Get_Message_Slot_Count(g_slot); ++k)
        Output_Message_Static(Get_Message_Slot_Line(g_slot, k));
    g_painting = 0;
    int x, y;
    Get_Message_Window_Position(&x, &y);
    Set_Message_Mode(mode);
    Set_Message_Window_Position(x, y);
    if (!g_hint_box && !g_check_text)
        return;
    // The box goes 25 below the position after the last line. After three full lines that is 20 +
    // 48 + 25 = 93, inside the content height of 118.
    y += 25;
    // Centres a box taken as 245 wide: a window of 540 gives 147.5, rounded to 148.
    x = (int)std::lround((g_text_width - 245) / 2.0);
    Set_Dialog_Font(0x1000);
    if (g_hint_box) {
        Set_Dialog_Text_Colour(Nearest_RGB_Color(130, 130, 130));
        Add_Check_Box_Item(x, y, HINT_TEXT, &g_check_answer, &g_enabled);
    } else {
        Add_Check_Box_Item(x, y, g_check_text, &g_check_answer, &g_enabled);
    }
    Set_Dialog_Text_Colour(BLACK_CI);
}

int Show_Message_Slot_Hint(void)
{
    // Cleared first, so a window that does not open counts as not ticked and gives 1.
    g_check_answer = 0;
    g_hint_box = 1;
    show_current_slot();
    g_hint_box = 0;
    return g_check_answer ? 0 : 1;
}

int Ask_Message_Slot_Check(const char *text)
{
    // Cleared first, so a window that does not open gives 0.
    g_check_answer = 0;
    g_check_text = text;
    show_current_slot();
    g_check_text = nullptr;
    return g_check_answer ? 1 : 0;
}

void Reset_Message_Window_State(void)
{
    g_background = -1;
    g_slot = -1;
    g_text_width = 0;
    g_hint_box = 0;
    g_check_text = nullptr;
    g_check_answer = 0;
    g_enabled = 1;
    // The next window then sets up its page afresh.
    g_pages_ready = 0;
    g_painting = 0;
}
