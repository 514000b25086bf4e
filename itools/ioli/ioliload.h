// Distributed quantities along a line in the print-list graphics: uniform and
// trapezoidal line loads (filled arrows standing on a base line under an
// outline, with a label in a blank box) and rows of open value arrows along a
// segment whose values change linearly from one end to the other.
#pragma once

// Base line (x1, y1)-(x2, y2) in world coordinates; the load height h is a world
// length in +y, the text height t in page cm. A base line with x1 = x2 draws
// nothing.
void Plot_Uniform_Line_Load(double x1, double y1, double x2, double y2, double h, double t, const char *label);
void Plot_Trapezoid_Line_Load(double x1, double y1, double x2, double y2, double h1, double h2, double t,
                              const char *label);

// The rows take their segment and values with y pointing downwards: every
// point (x, y) is drawn at (x, -y). One station per 200 world units; a segment
// shorter than that gets its lines but no arrows.
//
// Arrows along the segment, one step long, pointing forward for positive values.
void Plot_Segment_Flow_Arrows(double x1, double y1, double x2, double y2, double q1, double q2);
// Arrows from the value line to the base line: values along -x, along -y, and
// along the left normal of the drawn segment.
void Plot_Value_Arrows_X(double x1, double y1, double x2, double y2, double q1, double q2);
void Plot_Value_Arrows_Y(double x1, double y1, double x2, double y2, double q1, double q2);
void Plot_Value_Arrows_Normal(double x1, double y1, double x2, double y2, double q1, double q2);
