// Message boxes of the host.
//
// Every box is logged (Host_Message_Count / Host_Get_Message, cleared with
// Host_Clear_Messages) and echoed on stderr in UTF-8. Headless nothing waits:
// a question takes its answer from the answer queue (Host_Script_Answer) and
// otherwise the default the caller gave; in refresh mode it returns the
// default at once without touching the queue.
//
// With a window (hostwin.h), or with Host_Set_Message_Wait (1), a box that
// the answer queue does not answer is drawn centred on the screen and waits
// for the user in the event queue: a click on its button ("OK"; "Ja" or
// "Nein" for a question, pressed and released on the same button), Enter (OK,
// or the answer whose button is framed in black: at first the default; Tab,
// Shift+Tab and the left and right arrows move the frame to the other
// button of a question), Esc (OK, or no), j or n. When the user is gone (the
// queue runs dry headless, the window's wait limit ends) the box takes its
// default. The screen under the box is restored afterwards. Refresh mode
// never waits.
//
// A box is built with Init_Message, optional Set_Message_Title and
// Set_Message_Symbol, lines by Fill_Message, and shown by Draw_Message
// (modal), Answer_is_Yes (yes/no question) or Show_Message (shown without
// waiting, removed by Quit_Message). Title and symbol belong to the next box
// shown, whether they are set before or after Init_Message.
#pragma once

enum {
    HOST_MSG_TITLE_SIZE = 128,
    HOST_MSG_TEXT_SIZE = 2048,
    HOST_MSG_MAX_LINES = 64,
};

// How a box was shown.
enum {
    HOST_MSG_DRAW = 1,     // Draw_Message
    HOST_MSG_PRINT = 2,    // PrintMessage
    HOST_MSG_QUESTION = 3, // Answer_is_Yes
    HOST_MSG_SHOW = 4,     // Show_Message
};

struct HostMessage {
    int kind;                           // HOST_MSG_*
    char title[HOST_MSG_TITLE_SIZE];    // CP850, empty without a title
    char text[HOST_MSG_TEXT_SIZE];      // CP850, lines joined by '\n'
    int symbol;                         // last Set_Message_Symbol value, -1 none
    int answer;                         // answer of a question (1 yes, 0 no), else 1
    int refresh;                        // 1 when shown in refresh mode
};

// Refresh (batch) mode of the host: set by the program shell at start-up.
void Host_Set_Refresh_Mode(int on);
int Host_Get_Refresh_Mode(void);

// Queue of answers for questions: 1 yes, 0 no.
void Host_Script_Answer(int yes);
void Host_Clear_Answers(void);

int Host_Message_Count(void);
const HostMessage *Host_Get_Message(int index); // null when out of range
void Host_Clear_Messages(void);
// Echo of the boxes on stderr: on (1, the default) or off (0).
void Host_Set_Message_Echo(int on);
// Everything above back to the start: interactive mode, echo on, no answers,
// no messages, no box being filled.
void Host_Reset_Message_State(void);
// Boxes wait for the user in the event queue also without a window (1), or
// only with one (0, the start).
void Host_Set_Message_Wait(int on);
// Rectangle of button index (0 OK or Ja, 1 Nein) of the box drawn last (also
// after it is gone); 0 when it had no such button.
int Host_Message_Button_Rect(int index, int *x1, int *y1, int *x2, int *y2);

// --- host calls ---
void Init_Message(void);
void Set_Message_Title(const char *title);
// Every box shown from now on without a title of its own (Set_Message_Title)
// takes this one, until it is set again (null or "": none), so that the
// boxes of one action carry its name wherever they are raised.
void Set_Message_Default_Title(const char *title);
void Fill_Message(const char *line);
// Shows the filled box modally; returns 1 (the box's OK).
int Draw_Message(void);
// One box with a printf text that may hold "\n".
void PrintMessage(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Asks the filled box as a yes/no question; returns 1 for yes, 0 for no.
int Answer_is_Yes(int default_answer);
// Asks the filled box as a yes/no question whose default is "Nein", the
// answer that loses nothing (Enter and Esc say no). When nobody answers it
// (headless without a scripted answer, refresh mode, the user gone from the
// window) it returns gone_answer instead: what the caller does for a user
// who has left. The log records the box's own answer, "Nein".
int Answer_is_Yes_Unless_Gone(int gone_answer);
// 1 when the last question (Answer_is_Yes and the above) was answered by
// nobody (headless without a scripted answer, refresh mode, the user gone):
// its default was taken, which a caller may have to say.
int Host_Question_Unanswered(void);
// Shows the filled box without waiting; Quit_Message removes it.
void Show_Message(void);
void Quit_Message(void);
void Set_Message_Symbol(int symbol, int a, int b, int c);
