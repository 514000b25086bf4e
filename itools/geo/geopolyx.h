// Plane geometry: polygons and polylines against lines, segments and other
// polygons; point containment; boundary length inside another polygon; the
// common area of two polygons estimated on a grid.
// closed != 0: the edges include Pn-1 -> P0. Results by reference (double **)
// are null or allocator blocks on entry and are sized, shrunk or released
// (null when nothing was found) by the operation; the caller frees them with
// Free_Mem. The fixed forms hold at most GEO_FIXED_POINTS points; a result
// that does not fit is reported as -1 (the first GEO_FIXED_POINTS points are
// written).
#pragma once

constexpr int GEO_FIXED_POINTS = 10;

int Intersect_Polygon_Line_Alloc(int n, const double *x, const double *y, int closed,
                                 const double *lx, const double *ly, double **px, double **py);
int Intersect_Polygon_Line(int n, const double *x, const double *y, int closed, const double *lx,
                           const double *ly, double *px, double *py);
int Intersect_Polygon_Segment_Alloc(int n, const double *x, const double *y, int closed,
                                    double x1, double y1, double x2, double y2, double **px,
                                    double **py);
int Intersect_Polygon_Segment(int n, const double *x, const double *y, int closed, double x1,
                              double y1, double x2, double y2, double *px, double *py);
int Intersect_Polygons_Alloc(int na, const double *xa, const double *ya, int closed_a, int nb,
                             const double *xb, const double *yb, int closed_b, double **px,
                             double **py);
// 0 outside, 1 inside, 2 on an edge.
int Classify_Point_Polygon(int n, const double *x, const double *y, double px, double py);
// Length of polygon A's boundary that lies inside polygon B.
double Calc_Boundary_Length_Inside(int na, const double *xa, const double *ya, int nb,
                                   const double *xb, const double *yb);
// 1 when a common area was found; the area and the extents of the common part.
int Calc_Polygon_Overlap_Grid(int na, const double *xa, const double *ya, int nb,
                              const double *xb, const double *yb, double *area, double *width,
                              double *height);
double Calc_Polygon_Overlap_Area(int na, const double *xa, const double *ya, int nb,
                                 const double *xb, const double *yb);
