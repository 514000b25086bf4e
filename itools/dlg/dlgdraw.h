// Dialog kit: drawing aids in the caller's own coordinates.
//
// A point (x, y) becomes the pixel (X, Y) of the current area with
//   u = scale x - offset_x, v = scale y - offset_y,
//   X = cos(angle) u + sin(angle) v, Y = -sin(angle) u + cos(angle) v,
// rounded half away from zero. Lines take the kit's text colour, filled
// shapes its fill colour. While the drawing switch is off, lines, rectangle
// outlines, circles, arcs and polygon outlines add nothing; filled shapes and
// dimension lines are added all the same.
#pragma once

void Set_Dialog_Transform(double offset_x, double offset_y, double angle, double scale);
double Get_Dialog_Scale(void);
void Set_Dialog_Drawing(int on);
void Transform_Dialog_Point(double *x, double *y);
void Transform_Dialog_Point_Back(double *x, double *y);
double Calc_Dialog_Distance(double x1, double y1, double x2, double y2);
void Add_Dialog_Line(double x1, double y1, double x2, double y2);
void Add_Dialog_Rect_Outline(double x1, double y1, double x2, double y2);
void Add_Dialog_Filled_Rect(double x1, double y1, double x2, double y2);
void Add_Dialog_Circle(double cx, double cy, double r);
void Add_Dialog_Arc(double cx, double cy, double r, double a0, double a1);
void Add_Dialog_Polygon_Outline(int n, const double *x, const double *y);
void Add_Dialog_Disc(double cx, double cy, double r);
void Add_Dialog_Filled_Polygon(int n, const double *x, const double *y);
// mode 0: the y values are pixels, 1: the x values, 3: all four; other modes:
// all in the caller's units.
void Add_Dialog_Dimension_Line(int mode, double x1, double y1, double x2, double y2, double size);

void Reset_Dialog_Draw_State(void);
