// Drawing primitives of the print-list graphics: lines, polylines,
// rectangles, filled polygons (also with holes), thick lines, circles, rings,
// arcs, sectors and oblongs. Each takes world coordinates, widens the bounding
// box, writes its graphic records in page centimetres and, while a plot file
// is open, the same shape as plot-file entities. Angles of arcs and sectors are
// degrees. No primitive saves or restores the drawing state.
#pragma once

void Plot_Line(double x1, double y1, double x2, double y2);
void Plot_Rectangle(double x1, double y1, double x2, double y2);
void Plot_Centred_Rectangle(double x, double y, double width, double height);
void Plot_Filled_Rectangle(double x1, double y1, double x2, double y2);
void Plot_Filled_Centred_Rectangle(double x, double y, double width, double height);
void Plot_Filled_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double x3, double y3,
                                     double x4, double y4);
// The arrays are turned in place and turned back before the return.
void Plot_Filled_Polygon(int n, double x[], double y[]);
void Plot_Filled_Triangle(double x[3], double y[3]);
// Plot_Filled_Polygon while the fill flag is on.
void Fill_Plot_Polygon(int n, double x[], double y[]);
// n > 1 closed outline, n < -1 open polyline of -n points, else nothing.
void Plot_Polyline(int n, const double x[], const double y[]);
void Plot_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline);
// Polygonal holes: m holes of sizes[j] points, one after the other in hx, hy;
// circular holes: k centres with their areas.
void Plot_Polygon_With_Holes(int n, double x[], double y[], int m, const int sizes[], double hx[],
                             double hy[], int k, const double cx[], const double cy[],
                             const double areas[]);
void Plot_Arc(double x, double y, double diameter, double start, double sweep);
void Plot_Round_Arc(double x, double y, double diameter, double start, double sweep);
void Plot_Filled_Circle(double x, double y, double diameter);
void Plot_Filled_Round_Circle(double x, double y, double diameter);
void Plot_Filled_Ring(double x, double y, double outer_diameter, double inner_diameter);
void Plot_Filled_Sector(double x, double y, double diameter, double start, double sweep);
void Plot_Oblong(double x, double y, double width, double height);
void Plot_Filled_Oblong(double x, double y, double width, double height);
