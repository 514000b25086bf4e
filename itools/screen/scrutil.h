// Screen utilities: the zoom animation of an opening window, two pop-up
// pickers of picture buttons (a row and a column), a visual-check button,
// coloured bars and texts for simple screen lists, and the shading of a
// colour by a percentage of its lightness.
#pragma once

#include "host/sheet/hostsheet.h"

// Seven rectangles from the start to the end drawn and removed again in
// exclusive-or mode, 10 ms apart; the colour in force and copy mode after.
void Animate_Zoom_Rectangle(int sx1, int sy1, int sx2, int sy2, int ex1, int ey1, int ex2, int ey2);
// Width and height, bytes per row 0 and a zeroed raster of (width + 7) / 8
// bytes (free it with Free_Blank_Symbol). Returns 0, or 1 when the width or
// height is negative (then the record is empty).
int Init_Blank_Symbol(ButtonSymbol *symbol, int width, int height);
void Free_Blank_Symbol(ButtonSymbol *symbol);

// A bar from (x - 1, y + 3) to (x + 8 * length, y - 10) in the colour; the
// colour in force stays.
void Draw_Colour_Bar(int x, int y, double length, int colour);
// The same rectangle in the host background; the colour in force stays.
void Erase_Colour_Bar(int x, int y, double length);
// Text in the font and colour; the colour in force stays.
void Draw_Coloured_Screen_Text(int x, int y, const char *text, int font, int colour);
// The same in the host colour of the state: -6 for -1, -1 for 0, -9 else.
void Draw_Screen_State_Text(int x, int y, const char *text, int font, int state);

// What a picker offers.
struct PickerDescription {
    int anchor_x, anchor_y;       // the point from which the pop-up zooms open
    int x, y;                     // wanted top left corner
    const char *title;            // title line (CP850)
    int button_width, button_height;
    int count;                    // number of buttons
    const char *const *comments;  // count texts (may be null)
    const char *picture;          // bitmap file with all button faces
};

enum { PICKER_CLICK_OUTSIDE = 99, PICKER_CANCELLED = -1 };

// Result: the chosen button 1..count, PICKER_CLICK_OUTSIDE (99) for a click
// outside, PICKER_CANCELLED (-1) when the sheet answers count + 1, else the
// sheet's code. The mouse offset of the last pop-up of each kind is kept.
int Run_Picture_Row_Popup(PickerDescription picker);
int Run_Picture_List_Popup(PickerDescription picker);
// A single button with the visual-check symbol returning code on the current
// sheet, comment "optische Kontrolle"; returns the button handle.
int Add_Visual_Check_Button(int x, int y, int code);

// In place: each channel 0..255 shaded by the percentage of its lightness
// (HSL); no channel is limited to 255 (a lightness above 1 gives more).
void Shade_RGB_Values(int *red, int *green, int *blue, double percent);
// The host colour nearest to the colour index shaded by the percentage.
int Shade_Colour_Index(int index, double percent);

// The start of a run: the remembered mouse offsets 0.
void Reset_Screen_Utilities(void);
