// Dialog kit: hover help over open dialogs.
//
// While a dialog's page area is registered, Track_Dialog_Hover runs as the
// host's call-always function: it shows a tooltip box while the mouse rests
// over a registered tooltip rectangle and swaps a button's picture for its
// hover picture while the mouse is over the button, drawing straight on the
// screen and putting back what it covered when the mouse leaves.
#pragma once

#include "itools/dlg/dlgstate.h"

// Appends the registration; the first installs and activates the handler.
// 1 added, 0 when 20 are registered (an error message says so).
int Register_Dialog_Area(int escape_area, int view_area, int x1, int y1, int x2, int y2, int *dx, int *dy);
// Drops the last registration; with none left the handler is switched off.
void Unregister_Dialog_Area(void);
// Switches the installed handler on or off.
void Set_Dialog_Hover_Active(int on);
// 1 while the handler is installed (some area registered).
int Get_Dialog_Hover_Installed(void);

void Track_Dialog_Hover(void);

// What the handler shows (for tests and the window front end): the index of
// the shown tooltip and of the highlighted hover item, -1 for none; the
// tooltip's box.
int Get_Dialog_Hover_Tooltip(int *x1, int *y1, int *x2, int *y2);
int Get_Dialog_Hover_Item(void);

void Reset_Dialog_Hover_State(void);
