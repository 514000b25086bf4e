// Screen drawing in world coordinates: one world-to-screen transform (origin,
// rotation, two scales) and one pen (width in pixels, line style) for dots,
// lines, bands, rectangles, circles, polygons, arrows, axes, dimension lines
// and texts drawn at once with the host's pixel functions.
//
// World to screen: with c = cos(angle), s = sin(angle),
//   X = sx * (c*(x - x0) + s*(y - y0)),  Y = sy * (c*(y - y0) - s*(x - x0)).
// Drawings round screen values half away from zero. The state lives for the
// whole run (Reset_World_Drawing at its start: origin 0, angle 0, scales 1,
// pen 1, solid).
#pragma once

void Set_World_Transform(double x0, double y0, double angle, double scale_x, double scale_y);
double Get_World_Scale_X(void);
double Get_World_Scale_Y(void);
// In place: a world point becomes its unrounded screen point; with one
// pointer null the other value is only multiplied by its scale (a length).
void World_To_Screen(double *x, double *y);
// In place: a screen point becomes its world point. A scale of 0 leaves the
// point as it is.
void Screen_To_World(double *x, double *y);
// Unrounded pixel distance of the two transformed points.
double Get_Screen_Distance(double x1, double y1, double x2, double y2);

// Pen width in pixels (0 draws no lines; negative counts as 0).
void Set_World_Pen_Width(int width);
// Sets the host line style (pxSLn) and keeps it.
void Set_World_Line_Style(int style);
int Get_World_Line_Style(void);
// The host's user fill pattern: dots, tiles, stripes (16 rows of 16 bits);
// later fills use it until the fill style is set back (pxSFA(0)).
void Set_Fill_Pattern_Dots(void);
void Set_Fill_Pattern_Tiles(void);
void Set_Fill_Pattern_Stripes(void);

void Draw_World_Dot(double x, double y);
void Draw_World_Line(double x1, double y1, double x2, double y2);
// A band of the width (world units) along the segment, filled; with a
// pattern (16 rows) filled in it, then solid fills again.
void Fill_World_Band(double x1, double y1, double x2, double y2, double width, const unsigned short *pattern);
void Draw_World_Rectangle(double x1, double y1, double x2, double y2);
void Draw_World_Centred_Rectangle(double cx, double cy, double width, double height);
void Fill_World_Rectangle(double x1, double y1, double x2, double y2);
void Fill_World_Centred_Rectangle(double cx, double cy, double width, double height);
// Fills in the host background (colour -1); the colour in force stays.
void Erase_World_Rectangle(double x1, double y1, double x2, double y2);
void Draw_World_Circle(double cx, double cy, double r);
void Fill_World_Circle(double cx, double cy, double r);
// Closed outline of n points; nothing for n <= 0 or null arrays.
void Draw_World_Polygon(int n, const double x[], const double y[]);
void Fill_World_Polygon(int n, const double x[], const double y[]);
// Arrow towards (x2, y2); filled head for flag 1, two lines otherwise.
void Draw_World_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width,
                      int filled);
// Two axes from (x0, y0) turned by angle, of the lengths in pixels (k = 1 /
// scale world units each), with filled heads and their labels.
void Draw_World_Axes(double x0, double y0, const char *x_label, const char *y_label, double x_length,
                     double y_length, double angle, double scale);
// Dimension line between two points with extension lines (extension in
// pixels) and the text (small text after it, smaller). Mode 0: the y values
// of the points are screen rows, mode 1: the x values are screen columns;
// both are turned into world values first. The texts run along the line as
// it stands on the screen and are never upside down.
void Draw_World_Dimension(int mode, double x1, double y1, double x2, double y2, const char *text,
                          const char *small_text, double extension);
// Dimension labelled with the length of the segment in hundredths ("25" and
// a small "5" for 0.255); nothing below 0.01.
void Draw_World_Length_Dimension(int mode, double x1, double y1, double x2, double y2, double extension);

// Texts at the transformed point in a font (Pop_RFont ... Push_RFont).
void Draw_World_Text(double x, double y, const char *text, int font, int twice);
void Draw_World_Text_Plain(double x, double y, const char *text, int font);
void Draw_World_Text_Bold(double x, double y, const char *text, int font);
// Ends about at the point: drawn at X - (Get_Bold_Text_Width - 5).
void Draw_World_Text_Right(double x, double y, const char *text, int font_code);
// In a 10-pixel box about the point: vertical code 0 top, 4 middle, other
// bottom; horizontal code 1 left, 4 right, other centred.
void Draw_World_Text_Aligned(double x, double y, const char *text, int font, int vertical, int horizontal);
// Width of the text in the font without the style flag 0x10000, plus 5 with
// the flag, else plus 3.
int Get_Bold_Text_Width(const char *text, int font_code);

// The start of a run.
void Reset_World_Drawing(void);
