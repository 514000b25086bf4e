// Not yet built: every call reports failure where it has a result.
#include "kvixextr/viewarea.h"
#include "kvixextr/vadrop.h"

// Ends both popups before they open: the two Run functions return 0 without touching the item, and
// placing, drawing and resetting have no effect.
int Run_Choice_List_Popup([[maybe_unused]] int sx, [[maybe_unused]] int sy, [[maybe_unused]] ViewAreaItem *item)
{
    return 0;
}

int Run_Picture_List_Popup([[maybe_unused]] int area_top, [[maybe_unused]] int area_bottom, [[maybe_unused]] int sx, [[maybe_unused]] int sy, [[maybe_unused]] ViewAreaItem *item)
{
    return 0;
}

// st is not filled in, so its fields hold what the caller put there.
void Place_Choice_List_Popup([[maybe_unused]] DropDownState *st, [[maybe_unused]] int sx, [[maybe_unused]] int sy, [[maybe_unused]] const ViewAreaItem *item)
{
    
}

// The area limits do not influence st either; it stays as passed in.
void Place_Picture_List_Popup([[maybe_unused]] DropDownState *st, [[maybe_unused]] int area_top, [[maybe_unused]] int area_bottom, [[maybe_unused]] int sx, [[maybe_unused]] int sy, [[maybe_unused]] const ViewAreaItem *item)
{
    
}

void Draw_Choice_List_Popup([[maybe_unused]] const DropDownState *st)
{
    
}

void Draw_Picture_List_Popup([[maybe_unused]] const DropDownState *st)
{
    
}

void Reset_View_Area_Drop_State()
{
    
}
