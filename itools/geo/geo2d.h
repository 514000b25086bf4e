// Plane geometry, base: point transforms between a world and a local frame,
// direction angles of segments, points along segments, projection onto lines.
// Point sets are parallel arrays x[n], y[n] owned by the caller; y points up,
// angles are radians counted counter-clockwise. A segment whose x difference
// lies strictly within +-1e-5 counts as vertical.
#pragma once
#include "host/consts.h"

// Tolerance for vertical, horizontal and parallel.
constexpr double GEO_TOL = 1e-5;
// Slope standing for a vertical line.
constexpr double GEO_VERTICAL_SLOPE = 1e100;

// In place: shift by -(x0, y0), rotate by -angle, multiply by scale.
void Transform_Points(double *x, double *y, int n, double x0, double y0, double angle,
                      double scale);
// In place: the inverse of Transform_Points (scale must not be 0).
void Transform_Points_Back(double *x, double *y, int n, double x0, double y0, double angle,
                           double scale);
// Transform_Points in place, then each coordinate rounded half away from zero
// into ix, iy (clamped to the int range).
void Transform_Points_To_Int(double *x, double *y, int n, double x0, double y0, double angle,
                             double scale, int *ix, int *iy);

// Direction of (x1, y1) -> (x2, y2) in (-pi/2, 3pi/2); vertical: pi/2 up, 3pi/2 down
// (also for two equal points).
double Calc_Segment_Angle(double x1, double y1, double x2, double y2);
// Direction in [0, 2pi).
double Calc_Segment_Angle_0_2Pi(double x1, double y1, double x2, double y2);
// Angle in [0, pi] between the directions of two segments.
double Calc_Angle_Between_Segments(double x1, double y1, double x2, double y2, double x3,
                                   double y3, double x4, double y4);
// Direction halfway between a and b (degrees / radians).
double Calc_Mean_Angle_Deg(double a, double b);
double Calc_Mean_Angle_Rad(double a, double b);
// a plus as many 2pi as make it non-negative (no upper reduction).
double Normalize_Angle_Rad(double a);

// Point at signed distance c from the first point (from_second 0) or from the
// second point, along the direction first -> second.
void Calc_Point_Beyond_End(double x1, double y1, double x2, double y2, double c, int from_second,
                           double *px, double *py);
// c > 0: distance c from the first point towards the second; c <= 0: |c| back
// from the second point. Returns 1 when |c| exceeds the segment's length.
int Calc_Point_Along_Segment(double x1, double y1, double x2, double y2, double c, double *px,
                             double *py);
// Moves both end points by c along the left normal of first -> second.
void Offset_Segment(double *x1, double *y1, double *x2, double *y2, double c);
// max - min of x cos(angle) + y sin(angle) over the points; 2e100 for n <= 0.
double Calc_Extent_In_Direction(int n, const double *x, const double *y, double angle);
// In place: each point replaced by its orthogonal projection onto the line.
void Project_Points_On_Line(int n, double *x, double *y, double x1, double y1, double x2,
                            double y2);
// Distance of (x, y) from the line through (x1, y1) and (x2, y2).
double Calc_Point_Line_Distance(double x, double y, double x1, double y1, double x2, double y2);
// 2b - a.
double Mirror_Coordinate(double a, double b);
