// Drawing of a view area (viewarea.h) and the stand-alone text box.
//
// The host calls View_Area_Draw_Callback whenever it needs the content of an
// area; Edit_View_Area redraws an active area after every change. The items
// are drawn in list order with the values they are bound to at that moment.
#pragma once

struct ViewAreaItem;

// The host's drawing callback of a scrollable area: draws the slot when its
// active flag is exactly 1 (the first argument is not used).
void View_Area_Draw_Callback(int ignored, int ox, int oy, int x1, int y1, int x2, int y2, int slot);
// Draws the slot into the screen rectangle (x1, y1, x2, y2) scrolled to the
// origin (ox, oy).
void Draw_View_Area(int ox, int oy, int x1, int y1, int x2, int y2, int slot);
// Redraws an active area with the host's current origin (nothing otherwise).
void Redraw_View_Area(int area);
// The dotted frame of a field in the current colour; solid lines again afterwards.
void Draw_Dotted_Frame(int x1, int y1, int x2, int y2);
// Draws frame 0 to 3 of a sprite button at its screen box (sx1, sy1, sx2, sy2).
void Draw_Sprite_Button_Frame(const ViewAreaItem *item, int frame, int sx1, int sy1, int sx2, int sy2);
// A framed, filled box with a text into the screen rectangle. -10000 as the
// fill or text colour means none; a negative font the current one.
enum { DRAW_TEXT_BOX_NONE = -10000 };
void Draw_Text_Box(int x1, int y1, int x2, int y2, const char *text, int align, int frame, int font, int text_colour,
                   int fill_colour);

// The built-in masks (13 or 14 rows of 2 bytes).
extern const unsigned char VA_MASK_CHECK_ON[28], VA_MASK_CHECK_OFF[28];
extern const unsigned char VA_MASK_RADIO_ON[24], VA_MASK_RADIO_OFF[24];
extern const unsigned char VA_MASK_DROP_ARROW[26];

// Display width in pixels of the text a number field shows, and that text
// (at most its display width in characters) in buf of 512 bytes. A value
// whose text is longer than the display width shows as that many '*': a cut
// text would read as another number.
int View_Area_Number_Text(const ViewAreaItem *item, char *buf);
// The text a text field shows (its buffer cut to the visible width).
int View_Area_Field_Text(const ViewAreaItem *item, char *buf);

void Reset_View_Area_Draw_State(void);
