// Toolbar: a row of bitmap buttons drawn on the full-screen sheet. Each button
// has four sprites in the bar's bitmap file (normal, hover, disabled,
// pressed), an action code, an optional tooltip and an optional child toolbar
// that drops down below it. The main loop draws the bar on every pass; when
// the mouse enters the bar's escape area it calls Track_Toolbar, which follows
// the mouse while it stays on the bar (hover sprites, tooltips, sub-bars) and
// returns the action code of the button clicked, or 0.
#pragma once

struct Toolbar;

struct ToolbarButton {
    int width, height;          // pixels
    int normal_x, normal_y;     // sprite origins in the bitmap
    int hover_x, hover_y;
    int disabled_x, disabled_y;
    int pressed_x, pressed_y;
    int x, y;                   // offset in the bar (added to its left and top)
    int enabled;                // > 0: enabled
    int action;                 // returned when the button is clicked
    const char *tooltip;        // lines separated by '\n', or none
    Toolbar *child;             // drops down below the button, or none
};

struct Toolbar {
    int count;
    int left, top, right, bottom; // screen pixels, edges included
    const char *bitmap;           // file of all the buttons' sprites
    ToolbarButton *buttons;       // count of them, owned by the caller
};

// Button states of Draw_Toolbar_Button.
enum { TOOLBAR_NORMAL = 1, TOOLBAR_HOVER = 2, TOOLBAR_DISABLED = 3, TOOLBAR_PRESSED = 4 };

// Draws every button (normal sprite, or the disabled one); returns the count
// (0 for no bar).
int Draw_Toolbar(const Toolbar *bar);
// Draws one button in a state; a button that is not enabled is always drawn
// disabled.
void Draw_Toolbar_Button(int bar_left, int bar_top, const ToolbarButton *button, const char *bitmap, int state);
// Follows the mouse on the bar until it leaves the bar or a click ends the
// tracking; returns the clicked button's action code, or 0. The mouse leaving
// the screen (the host's sign that nobody is at it) ends the tracking too,
// also while a clicked sub-bar is held open. A key or a close request of the
// window ends it with 0 and stays queued for the sheet editor (the sheet has
// the focus); a left button already down when the tracking starts (the press
// that made the sheet editor report the bar) is the click looked for, not
// waited for again.
int Track_Toolbar(Toolbar *bar);
// Sets the background flag (buttons are filled with the host's background
// colour before their sprite is drawn) and returns it.
int Set_Toolbar_Background(int flag);

// The tooltip box below the mouse: shown (the screen under it saved) and
// removed again. Show does nothing for no text or while a tooltip is shown.
void Show_Toolbar_Tooltip(const char *text);
void Remove_Toolbar_Tooltip(void);
// How many tooltips were shown in the run; the box of the last one.
int Get_Toolbar_Tooltip_Count(int *x1, int *y1, int *x2, int *y2);

// The start of a run: background flag 1, no tooltip or sub-bar shown,
// colours looked up anew.
void Reset_Toolbar_State(void);
