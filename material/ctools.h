// Geometry toolbox of the material library: interpolation on chart segments,
// drawing scale, polygon offset, intersections of lines, segments, circles and
// polygons, point tests, polygon properties, Simpson's rule, quadratic roots
// and a few one-line operations. Polygons are open (the closing edge runs
// from the last vertex back to the first).
#pragma once

int Interpolate_Linear_In_Range(double x1, double y1, double x2, double y2, double x, double *y);
int Interpolate_Linear_In_Range_Twin(double x1, double y1, double x2, double y2, double x, double *y);
// Chart of two lines: line 1 from (b, d) to (c, e) for the parameter a, line 2
// from (h, m) to (l, o) for the parameter g, read for the parameter r.
// Mode 1: x given, y read; any other mode: y given, x read.
int Interpolate_Between_Curves(double a, double b, double c, double d, double e, double g, double h,
                               double l, double m, double o, double r, double *y, double *x, int mode);
double Calc_Drawing_Scale(double w, double h, double W, double H, int exact);
int Offset_Polygon(int n, double *x, double *y, double d);
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double *x, double *y);
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, double *x, double *y);
// The point tests answer 1 (yes) or 0 (no).
[[nodiscard]] int Check_Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                       double y4);
void Calc_Polygon_Properties(int n, const double *x, const double *y, double *xs, double *ys, double *area,
                             double *perimeter);
[[nodiscard]] int Check_Point_In_Polygon(int n, const double *x, const double *y, double px, double py, double tol);
[[nodiscard]] int Check_Point_On_Line(double xa, double ya, double xb, double yb, double px, double py, double tol);
[[nodiscard]] int Check_Point_Inside_Segment(double xa, double ya, double xb, double yb, double px, double py,
                                             double tol);
double Calc_Point_Segment_Distance(double xa, double ya, double xb, double yb, double px, double py);
int Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2, int side, double *x,
                      double *y);
void Intersect_Polygons(int na, const double *xa, const double *ya, int nb, const double *xb,
                        const double *yb, double *xo, double *yo, int *count, int capacity);
// The integral over [a, b] of n samples y[0] ... y[n-1] taken at equal steps
// from a to b: Simpson's rule, the last three intervals by the three-eighths
// rule when their number is odd; two samples by the trapezoid, one sample as
// a constant over [a, b]. 0 when a = b or n < 1.
double Integrate_Simpson(double a, double b, int n, const double *y);

// St Venant torsion constant of a solid rectangle a x b, beta L S³ (L the
// longer, S the shorter side, n = L/S), with the torsional section modulus
// gamma L S² to modulus when it is given. Up to n = 10 beta and gamma are read
// from the table of ratios 1 ... 10 (0.313 up to n = 10.001); above that both
// are (1 - 0.63/n)/3, the thin-strip series, so a flat bar never counts more
// than its own stiffness. 0 when a side is below 0.001 or not a number (the
// modulus is then left alone).
double Calc_Rect_Torsion_Constant(double a, double b, double *modulus);

double Calc_Square(double x);
double Calc_Cube(double x);
double Calc_Point_Distance(double x1, double y1, double x2, double y2);
void Exchange_Doubles(double *a, double *b);
int Get_Sign_Tol(double x);
double Round_To_Step(double a, double s);
// The roots of x² + p x + q = 0, x1 >= x2, with result 0; 1 (both 0) when
// they are not real. The smaller root in magnitude comes from x1 x2 = q, free
// of cancellation.
int Solve_Quadratic(double p, double q, double *x1, double *x2);
