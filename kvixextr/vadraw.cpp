// Not yet built: every call reports failure where it has a result.
#include "kvixextr/viewarea.h"
#include "kvixextr/vadraw.h"

// Leaves the screen as it is: the drawing functions return at once, and the two text functions
// answer 0. The masks at the end are constant arrays filled with zeros.
void View_Area_Draw_Callback([[maybe_unused]] int ignored, [[maybe_unused]] int ox, [[maybe_unused]] int oy, [[maybe_unused]] int x1, [[maybe_unused]] int y1, [[maybe_unused]] int x2, [[maybe_unused]] int y2, [[maybe_unused]] int slot)
{
    
}

void Draw_View_Area([[maybe_unused]] int ox, [[maybe_unused]] int oy, [[maybe_unused]] int x1, [[maybe_unused]] int y1, [[maybe_unused]] int x2, [[maybe_unused]] int y2, [[maybe_unused]] int slot)
{
    
}

void Redraw_View_Area([[maybe_unused]] int area)
{
    
}

void Draw_Sprite_Button_Frame([[maybe_unused]] const ViewAreaItem *item, [[maybe_unused]] int frame, [[maybe_unused]] int sx1, [[maybe_unused]] int sy1, [[maybe_unused]] int sx2, [[maybe_unused]] int sy2)
{
    
}

void Draw_Text_Box([[maybe_unused]] int x1, [[maybe_unused]] int y1, [[maybe_unused]] int x2, [[maybe_unused]] int y2, [[maybe_unused]] const char *text, [[maybe_unused]] int align, [[maybe_unused]] int frame, [[maybe_unused]] int font, [[maybe_unused]] int text_colour, [[maybe_unused]] int fill_colour)
{
    
}

int View_Area_Number_Text([[maybe_unused]] const ViewAreaItem *item, [[maybe_unused]] char *buf)
{
    // buf does not even get a terminator, so it is no valid string unless the caller prepared it.
    return 0;
}

int View_Area_Field_Text([[maybe_unused]] const ViewAreaItem *item, [[maybe_unused]] char *buf)
{
    // As with the number text, the 0 has to be tested before buf is used.
    return 0;
}

void Reset_View_Area_Draw_State()
{
    
}
// A const array at namespace scope is local to its file unless an extern declaration comes first,
// so the includes above matter for users elsewhere.
const unsigned char VA_MASK_CHECK_ON[28] = {};
const unsigned char VA_MASK_CHECK_OFF[28] = {};
const unsigned char VA_MASK_RADIO_ON[24] = {};
const unsigned char VA_MASK_RADIO_OFF[24] = {};
const unsigned char VA_MASK_DROP_ARROW[26] = {};
