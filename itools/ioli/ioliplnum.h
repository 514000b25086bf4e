// Dimensions labelled with their length (whole part and tenths, a unit of
// their own, metres), coordinate axes with arrow heads, section cut lines and
// arrow dimensions of the print-list graphics. All need an open graphic block
// and leave the drawing state as they found it.
//
// Placement codes: -2 before the first point when the text does not fit, else
// centred; -1 before the first point; 0 centred (staggered when too long); 1
// after the second point; 2 after the second point when it does not fit.
#pragma once

double Plot_Length_Dimension(double x1, double y1, double x2, double y2, double t, int placement);
// The points moved by d (world units) to the left of first -> second.
double Plot_Offset_Length_Dimension(double x1, double y1, double x2, double y2, double d, double t,
                                    int placement);
// g: world units per shown unit; g > 0 labels halves ("5"), g < 0 tenths.
double Plot_Unit_Dimension(int placement, double x1, double y1, double x2, double y2, double t, double g);
double Plot_Guarded_Unit_Dimension(double x1, double y1, double x2, double y2, double t, double g,
                                   int placement);
// World units of metres: centimetres below 1 m, else metres with two decimals.
double Plot_Metre_Dimension(double x1, double y1, double x2, double y2, double t);
// length: axis length in cm; rotation in radians. A null label leaves the
// label of its axis out (the caller places it).
void Plot_Axis_Arrows(double x0, double y0, const char *label1, const char *label2, double length,
                      double rotation);
// d: stub length unit in cm (negative: stubs on the right). A null label
// leaves out the stub, the head and the label at its end. Each label stands
// on the stub's line beyond its head (0.26 sin 60 cm), 0.06 cm clear of it,
// never under the head.
void Plot_Section_Cut_Line(double x1, double y1, double x2, double y2, double d, const char *label1,
                           const char *label2);
void Plot_Arrow_Dimension(double x1, double y1, double x2, double y2, const char *text1, const char *text2);
