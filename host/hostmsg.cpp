#include "host/hostmsg.h"

#include "host/hosttext.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <deque>
#include <new>
#include <vector>

static int refresh_mode = 0;
static int echo_on = 1;
static std::deque<int> answers;
static std::vector<HostMessage> message_log;

// The box being filled.
static char pending_title[HOST_MSG_TITLE_SIZE];
static char pending_text[HOST_MSG_TEXT_SIZE];
static int pending_lines = 0;
static int pending_symbol = -1;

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
    refresh_mode = 0;
    echo_on = 1;
    answers.clear();
    Host_Clear_Messages();
    reset_pending();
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
    // PrintMessage is a box of its own: a box being filled keeps its lines.
    char saved_text[HOST_MSG_TEXT_SIZE];
    int saved_lines = pending_lines;
    memcpy(saved_text, pending_text, sizeof saved_text);
    log_box(HOST_MSG_PRINT, text, 1);
    memcpy(pending_text, saved_text, sizeof pending_text);
    pending_lines = saved_lines;
}

int Answer_is_Yes(int default_answer)
{
    int answer = default_answer ? 1 : 0;
    if (!refresh_mode && !answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    log_box(HOST_MSG_QUESTION, pending_text, answer);
    return answer;
}

void Show_Message(void)
{
    log_box(HOST_MSG_SHOW, pending_text, 1);
}

// The box of Show_Message is gone at once headless.
void Quit_Message(void) {}

void Set_Message_Symbol(int symbol, int, int, int) { pending_symbol = symbol; }
