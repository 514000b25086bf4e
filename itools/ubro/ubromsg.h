// Tools library: message output and the message collector.
// Every message goes through Output_Message, routed by the process-wide
// message mode: 1 console, 2 collect into the current slot, 3 drop, 4 the
// message window, any other value the host's message line (PrintMessage).
// Messages may begin with code pairs (caret and one character: ^b bold, ^p the
// other font, ^2 half line step); only the message window and the collector keep them.
#pragma once
#include <cstdio>

enum {
    MSG_MODE_HOST = 0,
    MSG_MODE_CONSOLE = 1,
    MSG_MODE_COLLECT = 2,
    MSG_MODE_DROP = 3,
    MSG_MODE_WINDOW = 4,
};

enum { MESSAGE_SLOTS = 10, MESSAGE_LINE_SIZE = 500, MESSAGE_TEXT_MAX = 500 };

struct MessageSlot {
    int free_flag;   // 1 closed, 0 open
    int line_count;
    int capacity;    // lines the line block holds; grows by 10
    char *lines;     // capacity x 500 bytes: text, newline, terminator
    char title[200];
    int symbol;      // host message-box symbol, -1 none
};

struct MessageCollector {
    MessageSlot slot[MESSAGE_SLOTS];
};

void Output_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Routes an already formatted text as Output_Message does, without allocating;
// in collect mode a text that needs a larger line block goes to the console.
// The out-of-memory stop reports through it.
void Output_Message_Static(const char *text);
int Set_Message_Mode(int mode);
int Get_Message_Mode(void);
void Disable_Messages(void);
void Enable_Messages(void);
// 1 while messages are on (the default), 0 after Disable_Messages.
int Get_Messages_Enabled(void);
const void *Set_Message_Console_Fallback(const void *on);
int Output_Message_In_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Collect_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Show_Error_Message_In_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Show_Warning_Message_In_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Show_Hint_Message_In_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Show_Error_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Show_Warning_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Show_Hint_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));

int Open_Message_Slot(void);
int Select_Message_Slot(int slot);
int Set_Message_Slot_Title(int slot, const char *title);
int Get_Message_Slot_Count(int slot);
int Get_Current_Message_Count(void);
int Get_Current_Message_Slot(void);
void Set_Message_Slot_Symbol(int slot, int symbol);
int Show_Message_Slot(int slot, int mode);
int Show_Current_Message_Slot(int mode);
int Show_Message_Slot_In_Mode(int slot, int mode);
int Ask_Message_Slot(void);
int Ask_Message_Slot_Default_No(void);
// Writes the current slot's lines into the print list as a framed text block
// (block 4), each line bold, without its newline and its leading code pairs.
// Nothing without a file or when the current slot is closed.
void Print_Message_Slot(FILE *file);
void Close_Message_Slot(int slot);
// The start of a run: messages on in host mode, every slot closed (its lines
// freed), no console fallback, the message window's functions, the window at
// 15, 20.
void Reset_Message_Output_State(void);
// Line k of an open slot (text with its newline), or null.
const char *Get_Message_Slot_Line(int slot, int k);
// The collector itself, for the message window that shows a slot.
const MessageCollector *Get_Message_Collector(void);

// Message window: the text position of the next line drawn in mode 4.
void Get_Message_Window_Position(int *x, int *y);
void Set_Message_Window_Position(int x, int y);
// How mode 4 draws one line and shows a whole slot: the message window of
// itools/dlg/dlgmsg.h unless others are set; with none set, mode 4 goes to the
// console.
typedef void (*MessageWindowLineFct)(const char *text);
typedef int (*MessageWindowSlotFct)(int slot);
void Set_Message_Window_Functions(MessageWindowLineFct line, MessageWindowSlotFct slot);

// Leading code pairs (caret and one character) skipped.
const char *Skip_Message_Codes(const char *text);
