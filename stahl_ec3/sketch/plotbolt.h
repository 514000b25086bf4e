// Print-list sketches of bolts and holes: the bolt in section through its
// plate package (shank, washers, head, nut and the protruding end), head and
// nut seen across their corners, the bolt seen from above, and slotted holes.
// Built from the shapes of plotshape.h in the colour slots of plotcol.h;
// lengths are world units of the current graphic.
//
// Bolt parameters: the package lies between the faces (x1, y1) and (x2, y2);
// e half the shank diameter, g half the width of head and nut, h the head
// height, l the nut height, m and o the washer thicknesses under head and
// nut, r half the washer width. outline >= 0: washers are filled in `brown`
// and every outline is `black`; outline < 0: both take the fill slot.
// Directions: 0 and 2 a horizontal axis (x2 < x1), 1 and 3 a vertical one
// (y1 < y2); the head sits on the first face in 0 and 1, on the second in 2
// and 3. Coordinates or sizes that are not finite numbers write nothing.
#pragma once

void Plot_Bolt_Side_View(double x1, double y1, double x2, double y2, double e, double g, double h, double l, double m,
                         double o, double r, int direction, int fill_slot, int fill_index, int outline);
// The bolt along a local axis through (x, y), the package between x - L and
// x, turned about (x, y) by phi (radians, clockwise as Rotate_Plot_Points).
void Plot_Bolt_Side_View_Rotated(double x, double y, double L, double e, double g, double h, double l, double m,
                                 double o, double r, double phi, int fill_slot, int fill_index, int outline);
// Head or nut of width d across its corners standing on (x, y), reaching
// over C (chamfer), A (straight) and B (chamfer); directions 0 and 2 turn it
// a quarter counter-clockwise so that it reaches towards +x.
void Plot_Hex_Side_View(double x, double y, double A, double B, double C, double d, int direction, int fill_slot,
                        int fill_index, int outline);
// The threaded end beyond the nut: width a, length b (negative: the other way).
void Plot_Bolt_End(double x, double y, double a, double b, int direction, int fill_slot, int fill_index, int outline);
// Washer (16-gon), hexagon and the dashed hole, each when its radius exceeds
// 0.1; no state records of its own.
void Plot_Bolt_Top_View(double x, double y, double r_hole, double r_hex, double r_washer, int fill_slot, int fill_index,
                        int line_slot, int line_kind);
void Plot_Bolt_Outline_Top_View(double x, double y, double r_hole, double r_hex, double r_washer, int line_kind,
                                int line_slot);
// Slot of radius r and centre distance L, turned clockwise by the angle in
// degrees; nothing for r < 0.1 or L < r - 0.01.
void Plot_Slotted_Hole(double x, double y, double r, double L, double angle, int fill_slot, int fill_index,
                       int line_kind, int line_slot);
