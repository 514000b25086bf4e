// Editing in a view area: hovering (cursor shapes, button highlights,
// tooltips), the short keys bound to an area, and clicks on its items.
#pragma once

struct ViewAreaItem;

// 1 when the user did something to an item or a bound short key fired, else 0
// (also after the multi-line text editor, whose text the caller reads when its
// own sheet ends). A bad or free area gives 0 at once. A wheel turn over an
// area with a vertical slider scrolls it by a tenth of its height a notch
// (0: the content moved, no value changed).
int Edit_View_Area(int area);
// Opens the area's (first) multi-line text again without a click, the caret
// where its last editing left it, and goes on as Edit_View_Area after that
// editor (a click that ends it outside the text is the area's); for an editor
// whose person chose to go on typing. 0 when the area has no such text.
int Resume_View_Area_Text(int area);
// Runs the hover loop alone until the mouse leaves the area, a button goes
// down or a breaking key or wheel event comes, or a key it does not take or
// a close request of the window waits for the sheet editor (left queued for
// it: the sheet has the focus, whatever the mouse hovers over).
void Track_View_Area_Hover(int area);
// A tooltip box below the mouse (lines end at newlines); it stays until
// Hide_Tooltip.
void Show_Tooltip(const char *text);
// The box of a tooltip: the lines of text (ending at newlines) in the
// tooltip font, white with a black outline, 20 pixels below the mouse and
// moved so that it ends margin + 1 pixels inside the screen's right and
// bottom edges; the screen under it is saved first (Restore_Screen_Rectangle
// takes it away). The colour in force stays; the box is written back.
void Draw_Tooltip_Box(const char *text, int margin, int white, int black, int *x1, int *y1, int *x2, int *y2);
void Hide_Tooltip(void);
// 1 while a tooltip is shown, with its screen rectangle.
int Tooltip_Shown(int *x1, int *y1, int *x2, int *y2);

// The next call of Edit_View_Area opens the field at the mouse point for a
// key (Tab, Shift+Tab, the arrows of a row table), not for a click: with its
// whole text selected, as after Tab, instead of the caret where the mouse is;
// the shift keys held are not looked at, no button is waited for (M_LEFT is
// 0 after it) and nothing but a field opens there. The request is that call's
// alone: it ends with it whatever it met (no area, no field there).
void Open_Next_View_Area_Field_By_Key(void);
// 1 while such a request waits for Edit_View_Area.
int Next_View_Area_Field_By_Key(void);

// The field handoff of one area (-1: none, the start): there a field left
// with a changed value by Tab or Shift+Tab (or, in a row table, by the up
// and down arrows) ends the edit, so that the caller takes the value as
// after Enter (and computes with it); the field the key went to is left
// open, and the caller opens it after that with the point that
// Take_View_Area_Field_Left_Open gives (a click there after
// Open_Next_View_Area_Field_By_Key). Fields of other areas go on from one to
// the next at once.
void Set_View_Area_Field_Handoff(int area);
int View_Area_Field_Handoff(int area);
// 1 when the last edit of fields (Edit_View_Area) changed a value.
int View_Area_Edit_Changed(void);
// The field at screen point x, y of the area waits to be opened.
void Leave_View_Area_Field_Open(int area, int x, int y);
// 1 with its screen point when a field of the area waits to be opened; the
// wait is over then.
int Take_View_Area_Field_Left_Open(int area, int *x, int *y);

// The area (-1: none, the start) whose caller leads the keys from one
// control to the next: there a field left by Tab or Shift+Tab ends the edit
// (no other field opens), the key read by Host_Field_Exit_Key.
void Set_View_Area_Own_Tab_Order(int area);
// The field the last Edit_View_Area ended in (null when it edited none);
// valid until its area is cleared.
const ViewAreaItem *View_Area_Last_Field(void);

void Reset_View_Area_Edit_State(void);
