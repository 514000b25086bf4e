// Section values of a plane polygon from sums over its edges: centroid, area,
// perimeter, first and second moments about the coordinate axes, product
// moment and the equivalent rectangle of the principal axes. The polygon is
// closed implicitly (vertex n-1 joins vertex 0). Moments are signed by the
// orientation: counter-clockwise (y up) positive, clockwise negative, so a
// hole listed clockwise subtracts. Area and perimeter are never negative.
#pragma once

struct PlanePoint
{
    double x;
    double y;
};

// 0; the centroid in *xs, *ys (NaN for n < 1).
int Calc_Polygon_Centroid(int n, const double *x, const double *y, double *xs, double *ys);
PlanePoint Calc_Polygon_Centroid_Point(int n, const double *x, const double *y);
double Calc_Polygon_Area(int n, const double *x, const double *y);
double Calc_Polygon_Perimeter(int n, const double *x, const double *y);
// Integral of y dA (about the x axis).
double Calc_Polygon_Static_Moment_X(int n, const double *x, const double *y);
// Integral of x dA (about the y axis).
double Calc_Polygon_Static_Moment_Y(int n, const double *x, const double *y);
// Integral of y^2 dA.
double Calc_Polygon_Inertia_X(int n, const double *x, const double *y);
// Integral of x^2 dA.
double Calc_Polygon_Inertia_Y(int n, const double *x, const double *y);
// Integral of x y dA.
double Calc_Polygon_Product_Inertia(int n, const double *x, const double *y);
// Moves the polygon (in place) so that its centroid lies at the origin;
// the centroid it had in *xs, *ys. Nothing for n < 1.
void Move_Polygon_To_Centroid(int n, double *x, double *y, double *xs, double *ys);
// 0; moves the polygon to its centroid (in place), writes the principal angle
// (radians, clockwise from the x axis to the principal axis u) and the
// rectangle with the polygon's area whose side ratio matches the principal
// moments: *width along u, *height across. A polygon without a principal
// direction (equal moments, no product moment) gives angle 0 and a square.
int Calc_Polygon_Equivalent_Rectangle(int n, double *x, double *y, double *width, double *height,
                                      double *angle);
