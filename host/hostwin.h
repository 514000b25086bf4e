// The host's window: the screen surface (hostpx.h) shown in an SDL2 window,
// and the window's mouse, key, text and close events fed into the script
// queue (hostevent.h), where the sheet editor and the waiting calls take them
// as they take scripted ones.
//
// The window is opened by Init_Grafik_Mode when the program asked for it
// (Host_Window_Enable, interactive runs only), refresh mode is off, the
// environment variable STAHL_EC3_HEADLESS is unset (or empty) and a display
// can be opened; otherwise the host stays headless, as every test that does
// not ask for a window. Drawing and events stay on the thread that opened the
// window: drawing from another thread (the busy animation) only marks the
// window as out of date, and the next wait shows it.
#pragma once

#include <string>

// The program's wish for a window (1) or none (0, the start).
void Host_Window_Enable(int on);
int Host_Window_Enabled(void);
// Opens the window when the conditions above hold; 1 when a window is open
// afterwards. Called by Init_Grafik_Mode; opening twice keeps the first.
int Host_Window_Open(void);
int Host_Window_Is_Open(void);
// Why the last Host_Window_Open stayed headless ("" when a window opened).
const char *Host_Window_Headless_Reason(void);
void Host_Window_Close(void);
// The function run when the display goes away while the window is open, just
// before the process ends with 0 (the X library ends it when its connection
// breaks): the program puts back what it must leave as it was, as a close
// without saving does. nullptr: none (the start). It must not draw.
void Host_Window_On_Display_Lost(void (*fct)(void));
// Shows the screen surface in the window now (on the window's thread; from
// another thread it marks the window out of date). Nothing without a window.
// Only the parts of the screen drawn since the last showing are copied into
// the window and sent to the display (Host_Take_Screen_Changes); all of it
// after the window was opened, resized, uncovered or scrolled.
void Host_Window_Present(void);
// Number of times the surface was shown (for tests and benchmarks).
long Host_Window_Present_Count(void);
// Moves the window's pending events into the script queue, waiting up to
// timeout_ms for the first one (0: only what is there, -1: until one comes,
// within the wait limit below). Shows the surface first when it is out of
// date. Returns the number of events queued; 0 at once without a window.
int Host_Window_Pump(int timeout_ms);
// Longest time a wait for the user may take (ms; 0, the start: no limit).
// When it runs out, the user counts as gone, as in a headless run. Tests
// that drive a real window set one, so that a lost event cannot hang them.
void Host_Window_Set_Wait_Limit(int ms);
// 1 when the last wait ran into the limit.
int Host_Window_Wait_Expired(void);
// Reads the window's shown picture back into rgb (width * height * 3 bytes,
// rows top to bottom) when it has the screen's size and all of it is shown;
// 1 on success.
int Host_Window_Read_Pixels(unsigned char *rgb, int width, int height);
// Reads back what the window shows of the screen rectangle (edges included)
// into rgb, 3 bytes a pixel; 0 when not all of it is in view.
int Host_Window_Read_Screen_Rect(int x1, int y1, int x2, int y2, unsigned char *rgb);
// Writes the window as it is shown (the part of the screen in view and the
// scroll bars) as a PNG; 1 on success.
int Host_Window_Save_PNG(const char *path);
// The window pixel that shows screen pixel (x, y) as the window stands; 0
// without a window or when the pixel is scrolled out of the window.
int Host_Window_From_Screen(int x, int y, int *wx, int *wy);
// Keeps the screen rectangle x1, y1 to x2, y2 (a toolbar) in view whatever
// the window's size and scroll position: where the window shows less than
// the whole screen, the rectangle is also shown at the window's top right
// (its top row as on the screen, its right edge at the window's, beside the
// scroll bar; in a direction in which the window shows the whole screen, in
// its own column or row of the centred screen: Host_Sdl_Pin_Place) and the
// pointer there is over it. Host_Window_From_Screen gives that place for its
// points. x2 < x1 takes the pin away. A window that shows the rectangle
// whole at its own place (as large as the screen or larger) shows it there
// only.
void Host_Window_Pin_Rect(int x1, int y1, int x2, int y2);
// The pinned rectangle now; 0 when none is pinned.
int Host_Window_Pinned_Rect(int *x1, int *y1, int *x2, int *y2);
// The screen is shown unscaled (every glyph as it was drawn); a window
// smaller than the screen shows a part of it with scroll bars. Show_Rect
// scrolls so that the screen rectangle is in view (boxes, dialogs and the
// pointer moved by the program come into view this way); 0 without a window.
int Host_Window_Show_Rect(int x1, int y1, int x2, int y2);
// The smallest size a person (and Host_Window_Set_Size) may give the window,
// in window pixels (0, 0: none, the start); a window smaller now is made
// that large. Kept for a window opened later.
void Host_Window_Set_Minimum_Size(int width, int height);
void Host_Window_Minimum_Size(int *width, int *height);
// The width of the window's scroll bars, in pixels.
int Host_Window_Scroll_Bar_Width(void);
// Gives the window a new size (tests, and a person's resize does the same).
int Host_Window_Set_Size(int width, int height);
// Puts the real pointer on screen pixel (x, y), scrolled into view.
void Host_Window_Warp_Pointer(int x, int y);
// The start of a run: the window closed, not enabled, no wait limit.
void Host_Reset_Window_State(void);

// The desktop's clipboard while the window is open (from the window's
// thread): its text in UTF-8 ("" when it holds none), or a text put on it.
// 0 without a window, or when the desktop refuses.
int Host_Window_Get_Clipboard(std::string *utf8);
int Host_Window_Set_Clipboard(const char *utf8);
// How much of the screen the window shows at once (its size without the
// scroll bars, at most the screen's); 0 without a window.
int Host_Window_Shown_Size(int *w, int *h);
// The window's place on the display (its inside, without the frame) and
// its size; 0 without a window.
int Host_Window_Frame(int *x, int *y, int *w, int *h);
