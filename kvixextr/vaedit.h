// Editing in a view area: hovering (cursor shapes, button highlights,
// tooltips), the short keys bound to an area, and clicks on its items.
#pragma once

// 1 when the user did something to an item or a bound short key fired, else 0
// (also after the multi-line text editor, whose text the caller reads when its
// own sheet ends). A bad or free area gives 0 at once. A wheel turn over an
// area with a vertical slider scrolls it by a tenth of its height a notch
// (0: the content moved, no value changed).
int Edit_View_Area(int area);
// Runs the hover loop alone until the mouse leaves the area, a button goes
// down or a breaking key or wheel event comes.
void Track_View_Area_Hover(int area);
// A tooltip box below the mouse (lines end at newlines); it stays until
// Hide_Tooltip.
void Show_Tooltip(const char *text);
void Hide_Tooltip(void);
// 1 while a tooltip is shown, with its screen rectangle.
int Tooltip_Shown(int *x1, int *y1, int *x2, int *y2);

void Reset_View_Area_Edit_State(void);
