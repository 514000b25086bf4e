// Screen drawing primitives shared by the pictures of the input sheet:
// polygons, circles and rings, rectangles, texts in the reporting fonts,
// arrows with labels, a fillet corner, a dimension line and an arc.
//
// Integer screen pixels, x to the right and y downwards; computed points are
// truncated toward zero unless a shape says otherwise. Colours are screen
// colour indices (usually of Screen_Palette); a negative colour or width
// leaves that part out. Every primitive leaves the foreground colour in force
// as it found it, also those that draw in black (dimension line, arc, fillet
// corner). Texts are CP850 bytes; a null text draws no text.
#pragma once

// Fill in fill_colour (>= 0), then the closed outline with lines of the
// width in line_colour (both >= 0). Nothing for n < 1 or null arrays.
void Draw_Filled_Polygon(int n, const int x[], const int y[], int fill_colour, int width, int line_colour);
// A regular n-gon of radius r about (x, y), point k at the angle k*2pi/n
// (y downwards). Nothing for n < 1 or n > 64.
void Draw_Screen_Circle(int x, int y, int r, int n, int fill_colour, int width, int line_colour);
// The n-gon with a concentric hole when 0 < r_inner < r or r < r_inner < 0
// (one polygon of 2n + 2 points). Nothing for n < 1 or n > 64.
void Draw_Screen_Ring(int x, int y, int r, int r_inner, int n, int fill_colour, int width, int line_colour);
// The corners of a regular n-gon of radius r about (x, y), the first at
// (x + r, y), point k at the angle k*2pi/n, into px, py (room for 2n + 2
// points); with a hole (0 < r_inner < r or r < r_inner < 0) then (x + r, y),
// (x + r_inner, y) and the inner corners in reverse, so that one polygon
// cuts the hole out. Returns the count: n, or 2n + 2 with a hole.
int Calc_Ring_Points(double x, double y, double r, double r_inner, int n, double px[], double py[]);
// Filled rectangle between two corners; nothing for a negative colour.
void Fill_Screen_Rectangle(int x1, int y1, int x2, int y2, int colour);
// Text with its box anchored at (x, y); align 1 ends it at x (estimated
// width). font_kind 1: the small font 4098, 2: 4097, other: 4096. A colour
// >= 0 draws it in that colour, else in the colour in force.
void Draw_Screen_Text(int x, int y, const char *text, int align, int colour, int font_kind);
// An axis arrow ending at (x, y) + L/9 beyond, shaft of width 2 and length L
// along phi (radians, counter-clockwise on the screen), head L/3 long, label
// 8 pixels beyond the tip; in the colour in force.
void Draw_Axis_Arrow(int x, int y, int L, const char *text, double phi);
// A force arrow of length L centred on (x, y) along phi; the head at the
// start (flag set) or at the end; in the colour in force.
void Draw_Force_Arrow(int x, int y, int L, int flag, const char *text, double phi);
// A curved moment arrow of the size about (x, y) for an axis along phi; the
// head at one end or the other (flag); in the colour in force.
void Draw_Moment_Arrow(int x, int y, int size, int flag, const char *text, double phi);
// A filled arrow head with its tip at (x, y), 15 long, pointing against phi
// reduced to at most pi/2.
void Draw_Screen_Arrow_Head(int x, int y, double phi);
// Fills the concave corner at (x, y) of the quadrant 0..3 with a quarter
// circle of radius r; outlines its straight edges in the colour in force and
// its arc in black when width >= 0. Other quadrants draw nothing.
void Draw_Fillet_Corner(int x, int y, int r, int quadrant, int fill_colour, int width);
// A black dimension line with round end marks and the text above the middle
// (mode 0), right of the start (1), beside the middle (2) or none (other).
// Selects the screen font 4096 (pxSFnt) for it, which stays selected.
void Draw_Dimension_Line(int x1, int y1, int x2, int y2, const char *text, int mode);
// An arc of radius r about (cx, cy) from start through sweep degrees (both
// counted counter-clockwise from the left, y downwards), snapped outward to
// whole steps of 11.25 degrees: filled in fill_colour (>= 0), outlined in
// black with lines of the width (>= 0). Nothing for a sweep below 0.001 or
// values that are not finite; a sweep beyond 64 full turns is cut there (the
// points would only repeat).
void Draw_Arc_Polygon(int cx, int cy, int r, double start, double sweep, int fill_colour, int width);
