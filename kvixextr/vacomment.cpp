// Not yet built: every call reports failure where it has a result.
#include "kvixextr/viewarea.h"
#include "kvixextr/vacomment.h"

int Add_Wrapped_Text_to_View_Area([[maybe_unused]] int area, [[maybe_unused]] int x, [[maybe_unused]] int width, [[maybe_unused]] int *y, [[maybe_unused]] const char *text, [[maybe_unused]] int font, [[maybe_unused]] int colour, [[maybe_unused]] int line_height)
{
    return 0;
}

char * Edit_User_Comment([[maybe_unused]] char *text, [[maybe_unused]] const char *title)
{
    return text;
}

void Reset_User_Comment_State()
{
    
}
