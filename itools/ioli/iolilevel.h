// Level marks and support symbols of the print-list graphics: a level mark
// (triangle on its apex on a level line, with two texts), the bare level
// triangle, the level triangle with two bars, a triangle support with optional
// base line and hinge, and a hatched support line.
//
// All sizes are page cm times the size factor s, so a symbol looks the same at
// every drawing scale; offsets follow the axis directions of the drawing, so it
// keeps its look on the page when an axis is reversed. Texts must not be null.
#pragma once

// w: length of the level line in cm per unit of s; fill: pattern of the triangle.
void Plot_Level_Mark(double x, double y, double w, const char *text1, const char *text2, int fill, double s);
void Plot_Level_Triangle(double x, double y, const char *text, int filled, double s);
void Plot_Level_Triangle_Barred(double x, double y, const char *text, double s);
// angle in degrees, clockwise.
void Plot_Triangle_Support(double x, double y, double angle, int fill, int hinge, int base, double s);
void Plot_Hatched_Support(double x, double y, double angle, double s);
