// Arrows of the print-list graphics: a labelled direction arrow sized on the
// page, arrows of given world sizes with three head kinds, the same with a text
// beyond the tail, an arrow between two points, an arc arrow for a moment, and
// vertical and horizontal force arrows with a value text. Each is one drawing
// between Save_Plot_State and Restore_Plot_State.
//
// Arrow geometry in its local frame: tip at the origin, shaft along -x; head
// corners (-hl, -hw/2) and (-hl, hw/2), tail (-L, 0), head base (-hl, 0).
// Angles are radians. Texts are written as they are (never as formats).
#pragma once

enum {
    ARROW_OPEN = 0,     // three lines from the tip: to the tail and both corners
    ARROW_OUTLINED = 1, // shaft from the head base, head as a closed outline
    ARROW_FILLED = 2,   // shaft from the head base, filled head (pattern 55)
};

// L: length in page cm; a: direction. A tick across the base, the label
// beyond the tip (in the current text rotation).
void Plot_Labelled_Arrow(double x0, double y0, double L, double a, const char *label);
// Tip at (x, y), pointing in the direction angle; L, hl, hw in world units.
// A kind other than 0..2 draws nothing.
void Plot_Arrow(double x, double y, double angle, double L, double hl, double hw, int kind);
// Plot_Arrow and a text of the given height (cm) beyond the tail.
void Plot_Arrow_With_Text(double x, double y, double angle, double L, double hl, double hw, int kind,
                          double text_height, const char *text);
// Tip at the first point, tail at the second.
void Plot_Arrow_Between_Points(double x1, double y1, double x2, double y2, double hl, double hw, int kind);
// Arc of radius r about (cx, cy) from a1 to a2 with a head standing on its end.
void Plot_Arc_Arrow(double cx, double cy, double r, double a1, double a2, double hl, double hw, int kind,
                    double text_height, const char *text);
// Force arrows ending at the point of action (x, y), tail c world units away
// (above, or to the right; on the page also when the axis is reversed).
void Plot_Vertical_Force_Arrow(double x, double y, double c, const char *text);
void Plot_Horizontal_Force_Arrow(double x, double y, double c, const char *text);
