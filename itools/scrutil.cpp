// Screen utilities. (not yet drawn: a first outline of the family)
#include "itools/scrutil.h"

void Animate_Zoom_Rectangle(int /*sx1*/, int /*sy1*/, int /*sx2*/, int /*sy2*/, int /*ex1*/, int /*ey1*/, int /*ex2*/, int /*ey2*/)
{
}

int Init_Blank_Symbol(ButtonSymbol * /*symbol*/, int /*width*/, int /*height*/)
{
    return 1;
}

void Free_Blank_Symbol(ButtonSymbol * /*symbol*/)
{
}

void Draw_Colour_Bar(int /*x*/, int /*y*/, double /*length*/, int /*colour*/)
{
}

void Erase_Colour_Bar(int /*x*/, int /*y*/, double /*length*/)
{
}

void Draw_Coloured_Screen_Text(int /*x*/, int /*y*/, const char * /*text*/, int /*font*/, int /*colour*/)
{
}

void Draw_Screen_State_Text(int /*x*/, int /*y*/, const char * /*text*/, int /*font*/, int /*state*/)
{
}

int Run_Picture_Row_Popup(PickerDescription /*picker*/)
{
    return -1;
}

int Run_Picture_List_Popup(PickerDescription /*picker*/)
{
    return -1;
}

int Add_Visual_Check_Button(int /*x*/, int /*y*/, int /*code*/)
{
    return -1;
}

void Shade_RGB_Values(int * /*red*/, int * /*green*/, int * /*blue*/, double /*percent*/)
{
}

int Shade_Colour_Index(int /*index*/, double /*percent*/)
{
    return -1;
}

void Reset_Screen_Utilities(void)
{
}
