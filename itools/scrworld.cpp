// Screen drawing in world coordinates. (not yet drawn: a first outline of the family)
#include "itools/scrworld.h"

void Set_World_Transform(double /*x0*/, double /*y0*/, double /*angle*/, double /*scale_x*/, double /*scale_y*/)
{
}

double Get_World_Scale_X(void)
{
    return 0.0;
}

double Get_World_Scale_Y(void)
{
    return 0.0;
}

void World_To_Screen(double * /*x*/, double * /*y*/)
{
}

void Screen_To_World(double * /*x*/, double * /*y*/)
{
}

double Get_Screen_Distance(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/)
{
    return 0.0;
}

void Set_World_Pen_Width(int /*width*/)
{
}

void Set_World_Line_Style(int /*style*/)
{
}

int Get_World_Line_Style(void)
{
    return -1;
}

void Set_Fill_Pattern_Dots(void)
{
}

void Set_Fill_Pattern_Tiles(void)
{
}

void Set_Fill_Pattern_Stripes(void)
{
}

void Draw_World_Dot(double /*x*/, double /*y*/)
{
}

void Draw_World_Line(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/)
{
}

void Fill_World_Band(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/, double /*width*/, const unsigned short * /*pattern*/)
{
}

void Draw_World_Rectangle(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/)
{
}

void Draw_World_Centred_Rectangle(double /*cx*/, double /*cy*/, double /*width*/, double /*height*/)
{
}

void Fill_World_Rectangle(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/)
{
}

void Fill_World_Centred_Rectangle(double /*cx*/, double /*cy*/, double /*width*/, double /*height*/)
{
}

void Erase_World_Rectangle(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/)
{
}

void Draw_World_Circle(double /*cx*/, double /*cy*/, double /*r*/)
{
}

void Fill_World_Circle(double /*cx*/, double /*cy*/, double /*r*/)
{
}

void Draw_World_Polygon(int /*n*/, const double /*x*/, const double /*y*/)
{
}

void Fill_World_Polygon(int /*n*/, const double /*x*/, const double /*y*/)
{
}

void Draw_World_Arrow(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/, double /*head_length*/, double /*head_width*/, int /*filled*/)
{
}

void Draw_World_Axes(double /*x0*/, double /*y0*/, const char * /*x_label*/, const char * /*y_label*/, double /*x_length*/, double /*y_length*/, double /*angle*/, double /*scale*/)
{
}

void Draw_World_Dimension(int /*mode*/, double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/, const char * /*text*/, const char * /*small_text*/, double /*extension*/)
{
}

void Draw_World_Length_Dimension(int /*mode*/, double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/, double /*extension*/)
{
}

void Draw_World_Text(double /*x*/, double /*y*/, const char * /*text*/, int /*font*/, int /*twice*/)
{
}

void Draw_World_Text_Plain(double /*x*/, double /*y*/, const char * /*text*/, int /*font*/)
{
}

void Draw_World_Text_Bold(double /*x*/, double /*y*/, const char * /*text*/, int /*font*/)
{
}

void Draw_World_Text_Right(double /*x*/, double /*y*/, const char * /*text*/, int /*font_code*/)
{
}

void Draw_World_Text_Aligned(double /*x*/, double /*y*/, const char * /*text*/, int /*font*/, int /*vertical*/, int /*horizontal*/)
{
}

int Get_Bold_Text_Width(const char * /*text*/, int /*font_code*/)
{
    return -1;
}

void Reset_World_Drawing(void)
{
}
