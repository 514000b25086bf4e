// The fastener of the input sheet drawn in side view on the screen: pin,
// rivet, or bolt with head, nut, washers and countersinking, in pixels of a
// scale (pixels per mm) about a centre line.
#pragma once
#include "material/bolt/fastener.h"

// The fastener in side view about the centre line x = cx through the clamp
// package at the reference line y: scale in pixels per mm; l1, l2 the plates
// above and below the reference line, l3 a gap between them, l4 the extra
// length of a pin (pixels).
void Draw_Fastener_Side_View(int cx, int y, const FastenerRecord *f, double scale, int l1, int l2, int l3, int l4);
void Draw_Fastener(int cx, int y, double scale, const FastenerRecord *f, int l1, int l2, int l3, int l4);
// The threaded shank from the bottom y upwards: its length, top and bottom
// chamfer heights and diameter in pixels, filled with the colour.
void Draw_Bolt_Shank(int cx, int y_bottom, int length, int top_chamfer, int bottom_chamfer, int d, int fill_colour);
