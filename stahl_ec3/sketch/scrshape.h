// Screen shapes in integer pixels for the joint views and profile sections:
// point rotation, regular polygons (bolts seen end-on), right triangles (fillet
// welds), the side-view outlines of hexagon heads, nuts and bolt ends, thick
// lines, polygons and boxes with separate fill and outline colours, and a
// whole bolt seen from the side at any angle.
//
// x to the right, y downwards; angles in radians, positive counter-clockwise
// on the screen, 0 to the right. Angles within 0.001 of 0, pi/2, pi and 3pi/2
// turn by the exact values of that multiple. Colours are screen colour
// indices; a negative fill, outline or width leaves that part out unless a
// function says otherwise. Every shape leaves the colour in force as it found
// it.
#pragma once

// Cosine and sine of the angle (radians); exact (the rounded values of
// cos and sin there) for angles within 0.001 of 0, pi/2, pi and 3pi/2.
void Snapped_Cos_Sin(double angle, double *c, double *s);

// In place: n points turned about (cx, cy), each rounded with Round_To_Int.
void Rotate_Screen_Points(int x[], int y[], int n, int cx, int cy, double angle);
void Rotate_Screen_Point(int *x, int *y, int cx, int cy, double angle);
void Rotate_Screen_Quad(int x[4], int y[4], int cx, int cy, double angle);

// Hexagon of circumradius r, the first corner straight below the centre.
void Draw_Screen_Hexagon(int x, int y, int r, int fill, int width, int outline);
// Circle as a 16-gon.
void Draw_Screen_16gon(int x, int y, int r, int fill, int width, int outline);
// Right triangle with its tip at (x, y) and legs a (to the left) and b
// (down), the right angle below the tip (corner flag 0) or left of it (1),
// turned about the tip; always filled and outlined (width 1), whatever the
// colours.
void Draw_Screen_Right_Triangle(int x, int y, int a, int b, double angle, int corner, int fill, int outline);
// Side view of a hexagon head or nut of width w from its base point: the
// straight part h1, the chamfer band s1 at the far end and s2 at the base.
// Direction 0 or 2 points right, any other up. The width flag < 0 outlines in
// the fill colour.
void Draw_Screen_Hex_Side_View(int x, int y, int h1, int s1, int s2, int w, int direction, int fill, int width_flag,
                               int outline);
// The same outline pointing along the angle.
void Draw_Screen_Hex_Side_View_Rotated(int x, int y, int h1, int s1, int s2, int w, double angle, int fill,
                                       int width_flag, int outline);
// Side view of the bolt end beyond the nut: width w, length h (grows down
// for h >= 0, in directions 0 and 2 to the left), chamfered by 3w/20.
void Draw_Screen_Bolt_End(int x, int y, int w, int h, int direction, int fill, int width_flag, int outline);
void Draw_Screen_Thick_Line(int x1, int y1, int x2, int y2, int colour, int width);
void Draw_Screen_Polygon(int n, const int x[], const int y[], int fill, int width, int outline);
void Draw_Screen_Box(int x1, int y1, int x2, int y2, int fill, int width, int outline);
// Triangle with the tip (x, y) and two sides of length r along the angles a
// and a + da.
void Draw_Screen_Triangle(int x, int y, int r, double a, double da, int fill, int width, int outline);
// Right isosceles triangle at a corner: legs right and up (0), up and left
// (1), left and down (2), down and right (3); other directions nothing.
void Draw_Screen_Corner_Triangle(int x, int y, int r, int direction, int fill, int width, int outline);
// A whole bolt from the side: (x, y) the plate face on the head side, the
// axis against the angle's direction; clamp length L, shank radius r, head
// half-width e, head height g, nut height h, washer thicknesses l (head
// side) and m (nut side), washer radius o.
void Draw_Screen_Bolt_Side_View_Rotated(int x, int y, int L, int r, int e, int g, int h, int l, int m, int o,
                                        double angle, int fill, int width_flag, int outline);
