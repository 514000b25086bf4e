// Tools library: the progress window (up to five labelled bars with counters
// in a framed sheet) and the wait box (the host's message box with a busy
// animation and one replaceable text line). Both are silent while switched
// off, so library code may report progress with or without a screen, and
// neither ever waits for a person.
#pragma once
#include <cstdarg>

enum {
    PROGRESS_TEXT_SIZE = 100,
    PROGRESS_BARS = 5,
};

// One entry of a progress record. A record is 1 + n entries: entry 0
// describes the window (title, width in pixels or -1, bar count n), entry
// i = 1 ... n bar i - 1 (label, maximum, flag 1: "von maximal").
struct ProgressRecord {
    char text[PROGRESS_TEXT_SIZE];
    char second_text[PROGRESS_TEXT_SIZE];
    int value;
    int count;
};

void Init_Progress_Record(ProgressRecord *record, int n);
void Enable_Progress_Window(void);
void Disable_Progress_Window(void);
int Is_Progress_Window_Open(void);
// The record must stay alive until Close_Progress_Window.
void Open_Progress_Window(ProgressRecord *record);
void Set_Progress_Text(int bar, const char *text);
void Set_Progress_Max(int bar, int max);
void Step_Progress(int bar);
void Step_Progress_Text(int bar, const char *text);
void Set_Progress_Position(int bar, int position);
void Reset_Progress_Bar(int bar);
void Close_Progress_Window(void);
// The redraw of the open window (each setter calls it).
void Draw_Progress_Window(void);
// The view area of the open window; -1 when none.
int Get_Progress_Window_Area(void);

// Wait box. The two show functions return 1 when they drew, else 0.
int Show_Wait_Box(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Update_Wait_Box(const char *format, ...) __attribute__((format(printf, 1, 2)));
void Draw_Wait_Box_Text(const char *text);
void Close_Wait_Box(void);
int Is_Wait_Box_Open(void);

void Reset_Progress_State(void);
