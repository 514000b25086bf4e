// Busy animation and screen services: a busy picture animated by a thread of
// its own while the caller works, a polled sand clock, a delay clock, up to six
// progress bars, one saved screen box, a zoom-rectangle animation, a rubber
// band, a line hit test, a picture box, the deactivation of a sheet button, a
// sign function and the stop of the session when memory runs out.
#pragma once

enum { PROGRESS_BAR_SLOTS = 6, BUSY_FRAMES = 12, SAND_CLOCK_FRAMES = 12 };

struct ProgressBarSlot {
    int used;
    int x, y, width; // pixels
    int framed;
    int length;      // current length in pixels
    double delay;    // seconds
};

void Start_Busy_Animation(int x, int y);
// Clears the busy flag and waits until the animation thread has restored the
// screen and ended; returns at once when no animation runs.
void Stop_Busy_Animation(void);
int Busy_Animation_Running(void);

void Start_Delay_Clock(double seconds);
int Delay_Clock_Expired(void);
void Start_Sand_Clock(int x, int y, int colour);
void Step_Sand_Clock(void);
int Get_Sand_Clock_Frame(void);

int Start_Progress_Bar(int x, int y, int width, int framed);
void Set_Progress_Bar(int slot, double fraction);
void Set_Progress_Bar_Delay(int slot, double seconds);
void End_Progress_Bar(int slot);
const ProgressBarSlot *Get_Progress_Bar(int slot);

void Save_Box(int x1, int y1, int x2, int y2);
void Restore_Box(void);

void Set_Zoom_Animation(int steps, int delay);
void Get_Zoom_Animation(int *steps, int *delay);
void Animate_Zoom_Rect(int x1, int y1, int x2, int y2, int tx1, int ty1, int tx2, int ty2);
void Drag_Rubber_Band(int x0, int y0, int *x, int *y);

void Set_Hit_Tolerance(int pixels);
int Get_Hit_Tolerance(void);
int Is_Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py);

void Show_Picture_Box(const char *title, const char *bitmap, int width, int height);
void Deactivate_Sheet_Button(int button, int redraw, const char *comment);
int Sign_Of_Double(double x);
// The session's stop when memory runs out: its box, then Exit_No_Memory
// (vyrmem.h).
[[noreturn]] void Abort_Session_No_Memory(void);

// The start of a run: the animation stopped, the clocks, progress bars, saved
// box, zoom animation (10 steps of 15 ms) and hit tolerance (3 pixels) as at
// start.
void Reset_Busy_State(void);
