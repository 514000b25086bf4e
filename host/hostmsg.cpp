// Message boxes of the host: logged and echoed, answered from the answer
// queue or, with a window, drawn and waited for.
#include "host/hostmsg.h"

#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "host/hosttext.h"
#include "host/hostwin.h"

#include <algorithm>
#include <string>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <deque>
#include <new>
#include <vector>

static int refresh_mode = 0;
static int echo_on = 1;
static std::deque<int> answers;
static int nobody_answered = 0; // the last question was answered by nobody
static std::vector<HostMessage> message_log;

// The box being filled.
static char pending_title[HOST_MSG_TITLE_SIZE];
// The title of every box shown without one of its own (Set_Message_Default_Title).
static char default_title[HOST_MSG_TITLE_SIZE];
static char pending_text[HOST_MSG_TEXT_SIZE];
static int pending_lines = 0;
static int pending_symbol = -1;

// Drawn boxes.
static int wait_forced = 0;
struct BoxRect {
    int x1, y1, x2, y2;
};
static BoxRect box_buttons[2];
static int box_button_count = 0;
static BoxRect shown_box;
static int box_shown = 0;

void Host_Set_Refresh_Mode(int on) { refresh_mode = on ? 1 : 0; }
int Host_Get_Refresh_Mode(void) { return refresh_mode; }
void Host_Script_Answer(int yes) { answers.push_back(yes ? 1 : 0); }
void Host_Clear_Answers(void) { answers.clear(); }
int Host_Message_Count(void) { return (int)message_log.size(); }

const HostMessage *Host_Get_Message(int index)
{
    if (index < 0 || index >= (int)message_log.size())
        return nullptr;
    return &message_log[(size_t)index];
}

void Host_Clear_Messages(void)
{
    // The memory of the log goes too.
    std::vector<HostMessage>().swap(message_log);
}
void Host_Set_Message_Echo(int on) { echo_on = on ? 1 : 0; }

static void echo(const HostMessage *m, int force)
{
    if (!echo_on && !force)
        return;
    static const char *kinds[] = {"", "message", "message", "question", "notice"};
    char title[HOST_MSG_TITLE_SIZE * 3];
    char text[HOST_MSG_TEXT_SIZE * 3];
    Host_CP850_To_UTF8(m->title, -1, title, (int)sizeof title);
    Host_CP850_To_UTF8(m->text, -1, text, (int)sizeof text);
    fprintf(stderr, "host %s%s%s%s: %s", kinds[m->kind], title[0] ? " [" : "", title, title[0] ? "]" : "",
            text);
    if (m->kind == HOST_MSG_QUESTION)
        fprintf(stderr, " -> %s", m->answer ? "yes" : "no");
    fputc('\n', stderr);
    fflush(stderr);
}

static void reset_pending(void)
{
    pending_title[0] = 0;
    pending_text[0] = 0;
    pending_lines = 0;
    pending_symbol = -1;
}

static const HostMessage *log_box(int kind, const char *text, int answer)
{
    HostMessage m;
    memset(&m, 0, sizeof m);
    m.kind = kind;
    Host_Copy_Text(m.title, pending_title, (int)sizeof m.title);
    Host_Copy_Text(m.text, text, (int)sizeof m.text);
    m.symbol = pending_symbol;
    m.answer = answer;
    m.refresh = refresh_mode;
    // A box shown when memory has run out (the out-of-memory stops) must still
    // reach the user: when the log cannot grow, the box is only echoed.
    static HostMessage unlogged;
    const HostMessage *shown = &unlogged;
    try {
        message_log.push_back(m);
        shown = &message_log.back();
    } catch (const std::bad_alloc &) {
        unlogged = m;
    }
    echo(shown, shown == &unlogged);
    reset_pending();
    return shown;
}

void Host_Reset_Message_State(void)
{
    wait_forced = 0;
    box_button_count = 0;
    box_shown = 0;
    refresh_mode = 0;
    echo_on = 1;
    answers.clear();
    nobody_answered = 0;
    Host_Clear_Messages();
    reset_pending();
    default_title[0] = 0;
}

// A box about to be shown without a title of its own takes the default one.
static void take_default_title(void)
{
    if (!pending_title[0])
        Host_Copy_Text(pending_title, default_title, (int)sizeof pending_title);
}

void Set_Message_Default_Title(const char *title)
{
    Host_Copy_Text(default_title, title ? title : "", (int)sizeof default_title);
}

void Host_Set_Message_Wait(int on) { wait_forced = on ? 1 : 0; }

int Host_Message_Button_Rect(int index, int *x1, int *y1, int *x2, int *y2)
{
    if (index < 0 || index >= box_button_count)
        return 0;
    const BoxRect &r = box_buttons[index];
    if (x1)
        *x1 = r.x1;
    if (y1)
        *y1 = r.y1;
    if (x2)
        *x2 = r.x2;
    if (y2)
        *y2 = r.y2;
    return 1;
}

static int boxes_wait(void) { return !refresh_mode && (wait_forced || Host_Window_Is_Open()); }

static int box_text_width(const char *text)
{
    int x1, y1, x2, y2;
    pxQTxX(text, -1, &x1, &y1, &x2, &y2);
    return x2 - x1;
}

enum { BOX_TITLE_H = 22, BOX_LINE_H = 16, BOX_BUTTON_W = 80, BOX_BUTTON_H = 24, BOX_MARGIN = 16 };

// Draws a box with the title and text (lines split at '\n') centred on the
// screen, with no, one (OK) or two (Ja, Nein) buttons, the one Enter answers
// with (marked_button: its index) framed in black; the screen under it is
// saved first. Returns the box.
static BoxRect draw_box(const char *title, const char *text, int buttons, int marked_button = 0)
{
    std::vector<std::string> lines;
    std::string t = text ? text : "";
    size_t start = 0;
    for (;;) {
        size_t nl = t.find('\n', start);
        lines.push_back(t.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos)
            break;
        start = nl + 1;
    }
    int fg = pxQFgc();
    // A box stands over whatever it interrupts (a field or a text being
    // edited clips the drawing to itself): the whole screen is its own.
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Pop_RFont(0x1000);
    int w = std::max(260, box_text_width(title) + 2 * BOX_MARGIN);
    for (const std::string &l : lines)
        w = std::max(w, box_text_width(l.c_str()) + 2 * BOX_MARGIN);
    int h = BOX_TITLE_H + BOX_MARGIN + (int)lines.size() * BOX_LINE_H + BOX_MARGIN;
    if (buttons)
        h += BOX_BUTTON_H + BOX_MARGIN;
    w = std::min(w, NPIXEL_X - 4);
    h = std::min(h, NPIXEL_Y - 4);
    BoxRect b;
    b.x1 = std::max(0, (NPIXEL_X - w) / 2);
    b.y1 = std::max(0, (NPIXEL_Y - h) / 2);
    b.x2 = b.x1 + w - 1;
    b.y2 = b.y1 + h - 1;
    Save_Screen_Rectangle(b.x1, b.y1, b.x2, b.y2);
    Draw_Prop_Sheet_Box(b.x1, b.y1, b.x2, b.y2);
    pxFgc(1); // dark blue title bar
    pxRect(b.x1 + 3, b.y1 + 3, b.x2 - 3, b.y1 + BOX_TITLE_H);
    pxFgc(WHITE_CI);
    pxText(b.x1 + 8, b.y1 + BOX_TITLE_H - 6, title, -1);
    pxFgc(BLACK_CI);
    int y = b.y1 + BOX_TITLE_H + BOX_MARGIN + BOX_LINE_H - 4;
    for (const std::string &l : lines) {
        pxText(b.x1 + BOX_MARGIN, y, l.c_str(), -1);
        y += BOX_LINE_H;
    }
    static const char *labels[2][2] = {{"OK", ""}, {"Ja", "Nein"}};
    box_button_count = buttons;
    int by1 = b.y2 - BOX_MARGIN - BOX_BUTTON_H + 1;
    int total = buttons * BOX_BUTTON_W + (buttons - 1) * BOX_MARGIN;
    int bx = b.x1 + (w - total) / 2;
    for (int i = 0; i < buttons; i++) {
        BoxRect &r = box_buttons[i];
        r = {bx, by1, bx + BOX_BUTTON_W - 1, by1 + BOX_BUTTON_H - 1};
        pxFgc(BUTTON_CI);
        pxRect(r.x1, r.y1, r.x2, r.y2);
        Draw_Funny_Area_to_PS(1, r.x1, r.y1, r.x2, r.y2, 0);
        pxFgc(BLACK_CI);
        pxBTxt(r.x1, r.y1, r.x2, r.y2, labels[buttons - 1][i], -1, HOST_TEXT_CENTRED);
        if (i == marked_button)
            Host_Mark_Default_Button(r.x1, r.y1, r.x2, r.y2);
        bx += BOX_BUTTON_W + BOX_MARGIN;
    }
    Push_RFont();
    pxFgc(fg);
    pxView(vx1, vy1, vx2, vy2);
    // In a window smaller than the screen the box comes into view.
    Host_Window_Show_Rect(b.x1, b.y1, b.x2, b.y2);
    Host_Window_Present();
    return b;
}

static void remove_box(const BoxRect &b)
{
    Restore_Screen_Rectangle(b.x1, b.y1, b.x2, b.y2);
    Host_Window_Present();
}

static int in_rect(const BoxRect &r, int x, int y) { return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2; }

enum { SWITCH_MARK = 2 }; // wait_answer: Tab or an arrow moved the mark

// Waits for the answer to a drawn box: 1 OK or yes, 0 no (Enter: the marked
// button's); the default when the user is gone; SWITCH_MARK when Tab,
// Shift+Tab, Left or Right moved the mark to the other button of a question.
static int wait_answer(int question, int default_answer, int marked_answer)
{
    int buttons = box_button_count;
    int armed = -1;
    for (;;) {
        HostEvent ev;
        if (!Host_Wait_Event(-1) || !Host_Next_Event(&ev)) {
            nobody_answered = 1;
            return question ? default_answer : 1;
        }
        if (ev.kind != HOST_EV_KEY) // a key answers this box and no one else
            Host_Apply_Event(&ev);
        switch (ev.kind) {
        case HOST_EV_PRESS:
            armed = -1;
            if (ev.value == 1)
                for (int i = 0; i < buttons; i++)
                    if (in_rect(box_buttons[i], ev.x, ev.y))
                        armed = i;
            break;
        case HOST_EV_RELEASE:
            if (ev.value == 1 && armed >= 0 && in_rect(box_buttons[armed], ev.x, ev.y))
                return armed == 0 ? 1 : 0;
            armed = -1;
            break;
        case HOST_EV_KEY: {
            const int k = ev.value;
            if (k == HOST_KEY_ENTER)
                return question ? marked_answer : 1;
            if (question && (k == HOST_KEY_TAB || k == HOST_KEY_SHIFT_TAB || k == HOST_KEY_LEFT || k == HOST_KEY_RIGHT))
                return SWITCH_MARK;
            if (k == HOST_KEY_ESC)
                return question ? 0 : 1;
            if (question && (k == 'j' || k == 'J'))
                return 1;
            if (question && (k == 'n' || k == 'N'))
                return 0;
            break;
        }
        default:
            break; // a close request stays for the sheet editor
        }
    }
}

// Shows the box being filled (or text) and waits for its answer.
static int ask_user(const char *text, int question, int default_answer)
{
    BoxRect b;
    int marked = question && !default_answer ? 1 : 0; // the button Enter takes
    try {
        b = draw_box(pending_title, text, question ? 2 : 1, marked);
    } catch (const std::bad_alloc &) {
        // No memory left to lay out the box (the out-of-memory stops): it is
        // still logged and echoed, and answered by its default.
        nobody_answered = 1;
        return question ? default_answer : 1;
    }
    Host_Save_Wait_Screenshot();
    // Keys pressed before the box was there do not answer it.
    Host_Drop_Pending_Keys();
    int answer;
    while ((answer = wait_answer(question, default_answer, marked == 0 ? 1 : 0)) == SWITCH_MARK) {
        // The box drawn again with the other button marked.
        remove_box(b);
        marked = 1 - marked;
        try {
            b = draw_box(pending_title, text, 2, marked);
        } catch (const std::bad_alloc &) {
            nobody_answered = 1;
            return default_answer;
        }
    }
    remove_box(b);
    return answer;
}

void Init_Message(void)
{
    pending_text[0] = 0;
    pending_lines = 0;
}

void Set_Message_Title(const char *title) { Host_Copy_Text(pending_title, title, (int)sizeof pending_title); }

void Fill_Message(const char *line)
{
    if (pending_lines >= HOST_MSG_MAX_LINES)
        return;
    size_t used = strlen(pending_text);
    if (pending_lines > 0 && used + 1 < sizeof pending_text)
        pending_text[used++] = '\n';
    Host_Copy_Text(pending_text + used, line ? line : "", (int)(sizeof pending_text - used));
    pending_lines++;
}

int Draw_Message(void)
{
    take_default_title();
    if (boxes_wait())
        (void)ask_user(pending_text, 0, 1); // OK is the only answer
    log_box(HOST_MSG_DRAW, pending_text, 1);
    return 1;
}

void PrintMessage(const char *format, ...)
{
    char text[HOST_MSG_TEXT_SIZE];
    text[0] = 0;
    if (format) {
        va_list ap;
        va_start(ap, format);
        vsnprintf(text, sizeof text, format, ap);
        va_end(ap);
    }
    take_default_title();
    // PrintMessage is a box of its own: a box being filled keeps its lines.
    char saved_text[HOST_MSG_TEXT_SIZE];
    int saved_lines = pending_lines;
    memcpy(saved_text, pending_text, sizeof saved_text);
    if (boxes_wait())
        (void)ask_user(text, 0, 1); // OK is the only answer
    log_box(HOST_MSG_PRINT, text, 1);
    memcpy(pending_text, saved_text, sizeof pending_text);
    pending_lines = saved_lines;
}

int Answer_is_Yes(int default_answer)
{
    int answer = default_answer ? 1 : 0;
    nobody_answered = 0;
    take_default_title();
    if (!refresh_mode && !answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    } else if (boxes_wait()) {
        answer = ask_user(pending_text, 1, answer);
    } else {
        nobody_answered = 1; // nobody is there to be asked
    }
    log_box(HOST_MSG_QUESTION, pending_text, answer);
    return answer;
}

int Answer_is_Yes_Unless_Gone(int gone_answer)
{
    const int answer = Answer_is_Yes(0);
    return nobody_answered ? (gone_answer ? 1 : 0) : answer;
}

int Host_Question_Unanswered(void)
{
    return nobody_answered;
}

void Show_Message(void)
{
    take_default_title();
    if (boxes_wait()) {
        if (box_shown)
            Restore_Screen_Rectangle(shown_box.x1, shown_box.y1, shown_box.x2, shown_box.y2);
        shown_box = draw_box(pending_title, pending_text, 0);
        box_shown = 1;
    }
    log_box(HOST_MSG_SHOW, pending_text, 1);
}

// The box of Show_Message is gone at once headless.
void Quit_Message(void)
{
    if (box_shown) {
        box_shown = 0;
        remove_box(shown_box);
    }
}

void Set_Message_Symbol(int symbol, int, int, int) { pending_symbol = symbol; }
