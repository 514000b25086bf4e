// Shapes of the print-list sketches: a point rotation, closed shapes
// (hexagon, 16-gon circle, polygon, rectangle, band, rotated rectangle),
// filled triangles as arrow heads and corner marks, and the weld and radius
// marks with their labels. Colour slots, fill indices and line kinds follow
// plotcol.h. Lengths are world units of the current graphic, angles radians
// turning clockwise in a y-up frame, directions 0..3 mean 0°, 90°, 180°, 270°.
//
// Size thresholds: shapes below them write nothing at all, not even the
// state records (0.1 for the hexagon, the 16-gon and Plot_Circle_Shape, 0.001
// for arrow heads, weld marks and the radius label). Sizes and coordinates
// that are not finite numbers write nothing either.
#pragma once
#include <cstddef>

enum { PLOT_SHAPE_FILL_SOLID = 64 }; // fill index of triangles and arrow heads

// Turns n points in place about (cx, cy) by phi: (cx + c dx + s dy,
// cy - s dx + c dy). Within 0.001 of 0, pi, pi/2 or 3pi/2 (in this order, on
// the raw angle) the sine and cosine of exactly that angle are used. n <= 0 or
// missing arrays leave everything as it is.
void Rotate_Plot_Points(double x[], double y[], int n, double cx, double cy, double phi);
// The sine and cosine that Rotate_Plot_Points uses for phi.
void Snap_Plot_Angle(double phi, double *s, double *c);

// Hexagon with a corner straight above the centre; 16-gon from the top, clockwise.
void Plot_Hexagon(double x, double y, double r, int fill_slot, int fill_index, int line_kind, int line_slot);
void Plot_Polygon_Circle(double x, double y, double r, int fill_slot, int fill_index, int line_kind, int line_slot);
// Plot_Polygon_Circle when r > 0.1.
void Plot_Circle_Shape(double x, double y, double r, int fill_slot, int fill_index, int line_kind, int line_slot);
// The arrays are turned for the fill and back (see Fill_Plot_Polygon).
void Plot_Polygon_Shape(int n, double x[], double y[], int fill_slot, int fill_index, int line_kind, int line_slot);
void Plot_Rectangle_Shape(double x1, double y1, double x2, double y2, int fill_slot, int fill_index, int line_kind,
                          int line_slot);
// A strip from point 1 to point 2, its width given by the offset (w/2, h/2).
void Plot_Band_Shape(double x1, double y1, double x2, double y2, double w, double h, int fill_slot, int fill_index,
                     int line_kind, int line_slot);
void Plot_Rotated_Rectangle(double x, double y, double w, double h, double phi, int fill_slot, int fill_index,
                            int line_kind, int line_slot);
// Right triangle with its tip at (x, y) and the right angle at the end of
// leg a; quadrants 0, 1, 2, any other value 3. Always filled.
void Plot_Right_Triangle(double x, double y, double a, double b, double phi, int quadrant, int fill_slot,
                         int line_slot);
// Filled triangle from the tip (x, y) with two legs of length s at the
// angles alpha and alpha + delta.
void Plot_Arrow_Head_At_Angle(double x, double y, double s, double alpha, double delta, int fill_slot, int line_kind,
                              int line_slot);
// Right-angled arrow head, legs along direction * 90° and the next quarter.
void Plot_Arrow_Head(double x, double y, double s, int direction, int fill_slot, int line_kind, int line_slot);
// The label of a fillet weld of throat a: the throat in hundredths of a
// millimetre as the checks print it (rounded), without trailing zeros: "a4",
// "a3.9", "a3.92" (a = 3.9178), never a tenth that reads thinner than the text.
void Format_Weld_Throat_Label(double a, char *out, size_t size);
// Fillet-weld mark of throat a at (x, y): leader, reference line, the label
// of Format_Weld_Throat_Label and the triangle; s is the symbol size (unit t = 0.1 s).
// Directions other than 0..3 write nothing.
void Plot_Fillet_Weld_Symbol(double x, double y, double a, int direction, double s, int fill_slot, int line_kind,
                             int line_slot);
// Where Plot_Fillet_Weld_Symbol puts its label: the anchor (lx, ly) and the
// alignment (v, h as Plot_Aligned_Text takes them). False where it draws
// nothing.
bool Get_Fillet_Weld_Label_Place(double x, double y, double a, int direction, double s, double *lx, double *ly,
                                 int *v, int *h);
// The mark pointing down (directions 2 and 3) with its leader reaching reach
// further out and its reference line drop below the point (at least the 3 t
// of the plain mark), so that the label clears what lies next to the weld;
// other directions draw the plain mark.
void Plot_Fillet_Weld_Symbol_Clear(double x, double y, double a, int direction, double s, double reach, double drop,
                                   int fill_slot, int line_kind, int line_slot);
// Where Plot_Fillet_Weld_Symbol_Clear puts its label, as Get_Fillet_Weld_Label_Place.
bool Get_Fillet_Weld_Label_Place_Clear(double x, double y, double a, int direction, double s, double reach, double drop,
                                       double *lx, double *ly, int *v, int *h);
void Plot_Double_Fillet_Weld_Symbol(double x, double y, double a, int direction, double s, int fill_slot, int line_kind,
                                    int line_slot);
// The same, upward (directions 0 and 1 only) with its leader reaching reach
// further out and its reference line lift above the point (at least the 3 t
// of the plain mark), so that the label clears what lies next to the weld.
void Plot_Double_Fillet_Weld_Symbol_Clear(double x, double y, double a, int direction, double s, double reach,
                                          double lift, int fill_slot, int line_kind, int line_slot);
// The label "r%.0lf" where the weld mark puts its label.
void Plot_Radius_Label(double x, double y, double r, int direction, double s);
