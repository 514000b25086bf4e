// Tools library: message output and the message collector.
#include "itools/ubro/ubromsg.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>

#include "host/hostmsg.h"
#include "itools/dlg/dlgmsg.h"
#include "itools/ioli/iolitxt.h"
#include "itools/ubro/ubro.h"

namespace {

// Checked before formatting, so while it is 0 nothing is collected either. It is a flag and not a
// counter: one Enable_Messages ends several Disable_Messages calls.
int g_output_on = 1;
// The route of messages given without a mode of their own. The functions with a mode switch it for
// one text and put it back.
int g_mode = MSG_MODE_HOST;
// Only compared with null and never dereferenced. While it is set, host and window output goes to
// the console.
const void *g_console_fallback = nullptr;
// Can name a slot that is free, as at the start or after the slot was closed; collected lines are
// then dropped.
int g_current_slot = 0;
int g_window_x = 15, g_window_y = 20;
// The text passed to this function may be freed right after the call, so a replacement has to copy
// what it wants to keep. Null sends window lines to the console.
MessageWindowLineFct g_window_line = Message_Window_Line;
MessageWindowSlotFct g_window_slot = Message_Window_Show_Slot;

MessageCollector g_collector = [] {
    // A zeroed slot would count as open, so each one is marked free before the first message;
    // symbol -1 means that none is set.
    MessageCollector c{};
    for (MessageSlot &s : c.slot) {
        s.free_flag = 1;
        s.symbol = -1;
    }
    return c;
}();

// The host's message line. When even that fails for want of memory, the text
// goes straight to stderr, which needs none.
void Host_Print_Message(const char *text)
{
    try {
        PrintMessage("%s", text);
    } catch (const std::bad_alloc &) {
        fputs(text, stderr);
        fputc('\n', stderr);
    }
}

void Console_Line(const char *text)
{
    // Written with fputs, so a '%' in the finished text is not read as a format. The flush makes
    // the line appear at once.
    fputs(Skip_Message_Codes(text), stdout);
    fputc('\n', stdout);
    fflush(stdout);
}

// Stores text as the next line of the current slot. With may_grow 0 a full
// line block is not grown and 0 is returned.
int Collect_Line(const char *text, int may_grow)
{
    MessageSlot &s = g_collector.slot[g_current_slot];
    // Answers 1 although nothing is stored: a 0 would make Route_Text print the line on the
    // console.
    if (s.free_flag)
        return 1;
    size_t len = strlen(text);
    if (len > MESSAGE_LINE_SIZE - 2)
        len = MESSAGE_LINE_SIZE - 2; // room for the newline and the terminator
    // A message that is already in the slot is not stored again, while texts of up to two
    // characters, such as empty lines, may repeat. Only len characters are compared, so the stored
    // newline does not count, and a text that merely begins a stored line is dropped too.
    if (len > 2) {
        for (int k = 0; k < s.line_count; ++k)
            if (strncmp(s.lines + (size_t)k * MESSAGE_LINE_SIZE, text, len) == 0)
                return 1;
    }
    if (s.line_count >= s.capacity) {
        if (!may_grow)
            return 0;
        int capacity = s.capacity + 10;
        // The block grows by 10 lines and may move, so pointers from Get_Message_Slot_Line must
        // not be kept while further messages are collected.
        s.lines = static_cast<char *>(Realloc_Mem(s.lines, capacity * MESSAGE_LINE_SIZE, 0));
        s.capacity = capacity;
    }
    char *line = s.lines + (size_t)s.line_count * MESSAGE_LINE_SIZE;
    memcpy(line, text, len);
    line[len] = '\n';
    line[len + 1] = '\0';
    s.line_count++;
    return 1;
}

// Routes one formatted text by the current mode.
void Route_Text(const char *text, int may_grow)
{
    // This changes the mode itself and not just the route of one text: the console stays selected
    // after the fallback is cleared, until a mode is set again or Route_In_Mode restores the
    // earlier one.
    if (g_console_fallback && (g_mode == MSG_MODE_HOST || g_mode == MSG_MODE_WINDOW))
        g_mode = MSG_MODE_CONSOLE;
    switch (g_mode) {
    case MSG_MODE_CONSOLE:
        Console_Line(text);
        break;
    case MSG_MODE_COLLECT:
        if (!Collect_Line(text, may_grow))
            Console_Line(text);
        break;
    case MSG_MODE_DROP:
        break;
    case MSG_MODE_WINDOW:
        if (g_window_line)
            g_window_line(text);
        else
            Console_Line(text);
        break;
    // The host mode and any unknown mode value end here. The leading codes are removed, whereas
    // the window function above receives them.
    default:
        Host_Print_Message(Skip_Message_Codes(text));
        break;
    }
}

// Formats into a fresh block of 501 bytes and routes it.
void Format_And_Route(const char *format, va_list ap)
{
    char *text = static_cast<char *>(Realloc_Mem(nullptr, MESSAGE_TEXT_MAX + 1, 0));
    vsnprintf(text, MESSAGE_TEXT_MAX + 1, format, ap);
    Route_Text(text, 1);
    Free_Mem(&text);
}

// Shows an already formatted text in a mode and restores the mode.
void Route_In_Mode(int mode, const char *text)
{
    // The restore also undoes a switch to the console made by Route_Text. Both changes go through
    // Set_Message_Mode, so entering or returning to the window mode resets the window position.
    int previous = g_mode;
    Set_Message_Mode(mode);
    Route_Text(text, 1);
    Set_Message_Mode(previous);
}

// Formats the message and shows it in a mode; 0 when the output is off or the
// format is empty.
int Show_Formatted_In_Mode(int mode, const char *format, va_list ap)
{
    if (!g_output_on || !format || !*format)
        return 0;
    char text[MESSAGE_TEXT_MAX + 1];
    vsnprintf(text, sizeof text, format, ap);
    Route_In_Mode(mode, text);
    return 1;
}

// Wraps the text as "^b<word>: <text><end>" ("^bFEHLER: %s!"), cut to 499 characters.
int Show_Wrapped(int mode, const char *word, char end, const char *format, va_list ap)
{
    if (!g_output_on || !format || !*format)
        return 0;
    char inner[MESSAGE_TEXT_MAX + 1];
    vsnprintf(inner, sizeof inner, format, ap);
    // The 16 extra bytes take the prefix, at most 11 characters as in "^bHINWEIS: ", the end mark
    // and the terminator around a full inner text.
    char text[MESSAGE_TEXT_MAX + 16];
    snprintf(text, sizeof text, "^b%s: %s%c", word, inner, end);
    // Cuts a long message and lets a short one be, since the byte then lies behind its terminator.
    // With "^bFEHLER: " the end mark survives for texts of up to 488 characters: 10 + 488 + 1 =
    // 499.
    text[MESSAGE_TEXT_MAX - 1] = '\0';
    // A negative mode means the current one; nothing is restored afterwards, so a switch to the
    // console lasts.
    if (mode < 0)
        Route_Text(text, 1);
    else
        Route_In_Mode(mode, text);
    return 1;
}

bool Slot_Open(int slot)
{
    // The range is tested first, so any int may be passed, and a closed slot is treated like one
    // that does not exist.
    return slot >= 0 && slot < MESSAGE_SLOTS && !g_collector.slot[slot].free_flag;
}

// Line k of the slot without its trailing newline, into buf.
void Line_Without_Newline(const MessageSlot &s, int k, char *buf, size_t size)
{
    snprintf(buf, size, "%s", s.lines + (size_t)k * MESSAGE_LINE_SIZE);
    size_t n = strlen(buf);
    if (n > 0 && buf[n - 1] == '\n')
        buf[n - 1] = '\0';
}

int Ask(int preset)
{
    // Without a dialog the answer is 0, whatever the preset. A caller cannot tell this from a real
    // refusal.
    if (!g_output_on || !Slot_Open(g_current_slot) || g_mode == MSG_MODE_CONSOLE)
        return 0;
    const MessageSlot &s = g_collector.slot[g_current_slot];
    // The lines must be filled between Init_Message and the question, which shows what has been
    // gathered up to then. The slot stays open and keeps its lines.
    Init_Message();
    char line[MESSAGE_LINE_SIZE];
    for (int k = 0; k < s.line_count; ++k) {
        Line_Without_Newline(s, k, line, sizeof line);
        Fill_Message(line);
    }
    Set_Message_Symbol(0, 1, 0, 0);
    return Answer_is_Yes(preset);
}

} // namespace

const char *Skip_Message_Codes(const char *text)
{
    if (!text)
        return "";
    // Removes leading pairs only: "^b^uText" gives "Text", while a '^' further inside or alone at
    // the end stays. The result points into the text passed in.
    while (text[0] == '^' && text[1] != '\0')
        text += 2;
    return text;
}

void Output_Message(const char *format, ...)
{
    if (!g_output_on || !format || !*format)
        return;
    va_list ap;
    va_start(ap, format);
    Format_And_Route(format, ap);
    va_end(ap);
}

void Output_Message_Static(const char *text)
{
    if (!g_output_on || !text || !*text)
        return;
    // The text is neither formatted nor copied to a new block, so a '%' is harmless. With 0 a full
    // slot is not grown either, and the line goes to the console instead.
    Route_Text(text, 0);
}

int Set_Message_Mode(int mode)
{
    g_mode = mode;
    // Each switch to the window mode puts the window back to its starting position, even if that
    // mode was already set.
    if (mode == MSG_MODE_WINDOW) {
        g_window_x = 15;
        g_window_y = 20;
    }
    return mode;
}

int Get_Message_Mode(void)
{
    return g_mode;
}

void Disable_Messages(void)
{
    g_output_on = 0;
}

void Enable_Messages(void)
{
    g_output_on = 1;
}

int Get_Messages_Enabled(void)
{
    return g_output_on;
}

const void *Set_Message_Console_Fallback(const void *on)
{
    g_console_fallback = on;
    return on;
}

int Output_Message_In_Mode(int mode, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int r = Show_Formatted_In_Mode(mode, format, ap);
    va_end(ap);
    return r;
}

// Stores in the current slot whatever the mode is. The result 1 means that the text was processed;
// it is also given when the slot is closed and the line was dropped.
int Collect_Message(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int r = Show_Formatted_In_Mode(MSG_MODE_COLLECT, format, ap);
    va_end(ap);
    return r;
}

// Has to be expanded in the variadic function itself, whose last named parameter must be called
// format, because va_start refers to it. The expansion ends with the return.
#define WRAPPED_MESSAGE(word, end, mode_expr)                                                   \
    va_list ap;                                                                                    \
    va_start(ap, format);                                                                          \
    int r = Show_Wrapped(mode_expr, word, end, format, ap);                                        \
    va_end(ap);                                                                                    \
    return r;

int Show_Error_Message_In_Mode(int mode, const char *format, ...) { WRAPPED_MESSAGE("FEHLER", '!', mode) }
int Show_Warning_Message_In_Mode(int mode, const char *format, ...) { WRAPPED_MESSAGE("WARNUNG", '!', mode) }
int Show_Hint_Message_In_Mode(int mode, const char *format, ...) { WRAPPED_MESSAGE("HINWEIS", '.', mode) }
int Show_Error_Message(const char *format, ...) { WRAPPED_MESSAGE("FEHLER", '!', -1) }
int Show_Warning_Message(const char *format, ...) { WRAPPED_MESSAGE("WARNUNG", '!', -1) }
int Show_Hint_Message(const char *format, ...) { WRAPPED_MESSAGE("HINWEIS", '.', -1) }

#undef WRAPPED_MESSAGE

int Open_Message_Slot(void)
{
    for (int i = 0; i < MESSAGE_SLOTS; ++i) {
        MessageSlot &s = g_collector.slot[i];
        // Takes the lowest free slot and makes it current. A free slot owns no block, so lines can
        // be set to null without losing memory; the first collected line allocates one. If all
        // slots are taken, the current slot stays as it was.
        if (s.free_flag) {
            s.free_flag = 0;
            s.line_count = 0;
            s.capacity = 0;
            s.lines = nullptr;
            s.symbol = -1;
            g_current_slot = i;
            return i;
        }
    }
    return -1;
}

int Select_Message_Slot(int slot)
{
    if (slot > 9)
        return 2;
    // A negative number also ends here with 1, since only numbers above 9 give 2.
    if (!Slot_Open(slot))
        return 1;
    g_current_slot = slot;
    return 0;
}

int Set_Message_Slot_Title(int slot, const char *title)
{
    if (slot > 9)
        return 2;
    if (!Slot_Open(slot))
        return 1;
    snprintf(g_collector.slot[slot].title, sizeof g_collector.slot[slot].title, "%s", title ? title : "");
    return 0;
}

int Get_Message_Slot_Count(int slot)
{
    return Slot_Open(slot) ? g_collector.slot[slot].line_count : 0;
}

int Get_Current_Message_Count(void)
{
    // Needs no check for an open slot, because closing one sets its line count to 0.
    return g_collector.slot[g_current_slot].line_count;
}

int Get_Current_Message_Slot(void)
{
    return g_current_slot;
}

// Also accepts a free slot, but Open_Message_Slot sets the symbol back to -1, so it has to be set
// after opening.
void Set_Message_Slot_Symbol(int slot, int symbol)
{
    if (slot >= 0 && slot < MESSAGE_SLOTS)
        g_collector.slot[slot].symbol = symbol;
}

int Show_Message_Slot_In_Mode(int slot, int mode)
{
    if (slot < 0 || slot >= MESSAGE_SLOTS)
        return 0;
    // The mode stays in force after the call, unlike with Output_Message_In_Mode. This function
    // itself checks neither the output flag nor whether the slot is open; Show_Message_Slot does
    // both.
    Set_Message_Mode(mode);
    const MessageSlot &s = g_collector.slot[slot];
    if (mode == MSG_MODE_WINDOW && g_window_slot && !g_console_fallback)
        return g_window_slot(slot);
    // The window mode comes here without a slot function or with the console fallback set;
    // Route_Text then picks the way for each line. Modes other than console and window go on to
    // the dialog below.
    if (mode == MSG_MODE_CONSOLE || mode == MSG_MODE_WINDOW) {
        // Stored lines are shown as they are: no second formatting.
        for (int k = 0; k < s.line_count; ++k)
            Output_Message_Static(s.lines + (size_t)k * MESSAGE_LINE_SIZE);
        return 0;
    }
    Init_Message();
    char line[MESSAGE_LINE_SIZE];
    for (int k = 0; k < s.line_count; ++k) {
        Line_Without_Newline(s, k, line, sizeof line);
        Fill_Message(Skip_Message_Codes(line));
    }
    if (s.symbol > 0)
        Set_Message_Symbol(s.symbol, 1, 0, 0);
    return Draw_Message();
}

int Show_Message_Slot(int slot, int mode)
{
    if (!g_output_on || !Slot_Open(slot))
        return 0;
    return Show_Message_Slot_In_Mode(slot, mode);
}

int Show_Current_Message_Slot(int mode)
{
    return Show_Message_Slot(g_current_slot, mode);
}

int Ask_Message_Slot(void)
{
    return Ask(1);
}

int Ask_Message_Slot_Default_No(void)
{
    return Ask(0);
}

void Print_Message_Slot(FILE *file)
{
    if (!file || !Slot_Open(g_current_slot))
        return;
    const unsigned block = 4;
    const MessageSlot &s = g_collector.slot[g_current_slot];
    Open_OLI_Text_Block(block);
    char line[MESSAGE_LINE_SIZE];
    for (int k = 0; k < s.line_count; ++k) {
        Line_Without_Newline(s, k, line, sizeof line);
        // The line is passed as an argument and not as the format, so a '%' in a message stays as
        // it is. Its own leading codes give way to the prefix used here.
        Add_OLI_Text_Block_Line(block, "╬b%s", Skip_Message_Codes(line));
    }
    Write_OLI_Framed_Block(file, (int)block, -1.0);
}

// Frees the lines and makes the slot available again; a second call does nothing. The current slot
// number is not changed, so after closing that slot further lines are dropped until another is
// opened or selected.
void Close_Message_Slot(int slot)
{
    if (!Slot_Open(slot))
        return;
    MessageSlot &s = g_collector.slot[slot];
    s.title[0] = '\0';
    if (s.capacity > 0)
        Free_Mem(&s.lines);
    s.lines = nullptr;
    s.line_count = 0;
    s.capacity = 0;
    s.free_flag = 1;
}

void Reset_Message_Output_State(void)
{
    for (MessageSlot &s : g_collector.slot) {
        // The block has to be freed before the slot is overwritten, which would lose the pointer
        // to it.
        if (s.capacity > 0)
            Free_Mem(&s.lines);
        s = MessageSlot{};
        s.free_flag = 1;
        s.symbol = -1;
    }
    g_output_on = 1;
    g_mode = MSG_MODE_HOST;
    g_console_fallback = nullptr;
    g_current_slot = 0;
    g_window_x = 15;
    g_window_y = 20;
    g_window_line = Message_Window_Line;
    g_window_slot = Message_Window_Show_Slot;
}

const char *Get_Message_Slot_Line(int slot, int k)
{
    if (!Slot_Open(slot) || k < 0 || k >= g_collector.slot[slot].line_count)
        return nullptr;
    // Points into the slot's own block, with codes and trailing newline. It is valid until the
    // slot grows or is closed.
    return g_collector.slot[slot].lines + (size_t)k * MESSAGE_LINE_SIZE;
}

const MessageCollector *Get_Message_Collector(void)
{
    return &g_collector;
}

void Get_Message_Window_Position(int *x, int *y)
{
    if (x)
        *x = g_window_x;
    if (y)
        *y = g_window_y;
}

// Must follow the switch to the window mode, since Set_Message_Mode would overwrite the position.
void Set_Message_Window_Position(int x, int y)
{
    g_window_x = x;
    g_window_y = y;
}

// Either pointer may be null: lines then go to the console, and a whole slot is shown line by
// line. Reset_Message_Output_State brings back the standard functions.
void Set_Message_Window_Functions(MessageWindowLineFct line, MessageWindowSlotFct slot)
{
    g_window_line = line;
    g_window_slot = slot;
}
