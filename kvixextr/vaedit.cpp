// Not yet built: every call reports failure where it has a result.
#include "kvixextr/viewarea.h"
#include "kvixextr/vaedit.h"

int Edit_View_Area([[maybe_unused]] int area)
{
    return 0;
}

void Track_View_Area_Hover([[maybe_unused]] int area)
{
    
}

void Show_Tooltip([[maybe_unused]] const char *text)
{
    
}

void Hide_Tooltip()
{
    
}

int Tooltip_Shown([[maybe_unused]] int *x1, [[maybe_unused]] int *y1, [[maybe_unused]] int *x2, [[maybe_unused]] int *y2)
{
    return 0;
}

void Reset_View_Area_Edit_State()
{
    
}
