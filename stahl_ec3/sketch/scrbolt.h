// Bolts of the screen views of a hinged connection, seen from the side
// through the plate package or end-on, the points of rounded corners, and a
// few small shapes of the same kit: an outline-only end view, a circle with
// a size guard, a slotted hole and a turned rectangle.
//
// Integer screen pixels, x to the right, y downwards. Colours are screen
// colour indices; a negative fill or outline leaves that part out unless a
// function says otherwise. Every function leaves the colour in force as it
// found it.
#pragma once

// A bolt between the plate faces (x1, y1) and (x2, y2). Direction 0: head at
// (x1, y1) pointing right, 1: head at (x1, y1) pointing up, 2: head at
// (x2, y2) pointing left, 3: head at (x2, y2) pointing down; other
// directions draw nothing. e shank radius, g half the width across the
// hexagon, h head height, l nut height, m washer under the head (0: none),
// o washer under the nut, t washer radius. Width flag < 0 outlines shank,
// head, nut and end in the fill colour.
void Draw_Screen_Bolt_Side_View(int x1, int y1, int x2, int y2, int e, int g, int h, int l, int m, int o, int t,
                                int direction, int fill, int width_flag, int outline);
// End-on: washer of radius e, hexagon of circumradius d, dashed hole of
// radius c in the hole colour.
void Draw_Screen_Bolt_Top_View(int x, int y, int c, int d, int e, int colour, int hole_colour);
// The end-on view as outlines only.
void Draw_Screen_Bolt_Outline_Top_View(int x, int y, int c, int d, int e, int width, int colour);
// A 16-gon when r >= 1.
void Draw_Screen_Circle_Shape(int x, int y, int r, int fill, int width, int outline);
// Slotted hole of radius r and length L about (x, y), turned by the angle
// in degrees; nothing for r < 1 or L < r.
void Draw_Screen_Slotted_Hole(int x, int y, int r, int L, double angle, int fill, int width, int outline);
// Rectangle of w by h centred on (x, y), turned by the angle in radians.
void Draw_Screen_Rotated_Rectangle(int x, int y, int w, int h, double angle, int fill, int width, int outline);
// n points of a quarter of an ellipse of radii rx, ry about (cx, cy) into
// x[0..n-1], y[0..n-1]: the inner points of quadrant q for start =
// q*(n + 1) (clockwise on the screen from the top); reversed for order < 0.
// Nothing for n <= 0.
void Calc_Screen_Quarter_Arc_Points(int cx, int cy, int rx, int ry, int x[], int y[], int start, int n, int order);
