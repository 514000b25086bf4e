// Plane geometry: making, orienting, cutting and changing whole polygons.
// Polygons are closed implicitly; counter-clockwise order (y up) has a
// positive signed area. Results by reference (double **) are null or
// allocator blocks on entry and are sized, shrunk or released by the
// operation; the caller frees them with Free_Mem.
#pragma once

// Largest polyline that Offset_Polyline accepts.
constexpr int GEO_MAX_OFFSET_VERTICES = 99;

// In place: reverses the order when it differs from the one asked for
// (flags bit 0 set: counter-clockwise, clear: clockwise).
void Orient_Polygon(int n, double *x, double *y, int flags);
void Make_Polygon_CCW(int n, double *x, double *y);
void Make_Polygon_CW(int n, double *x, double *y);
// xd = xs, yd = c - ys, then made counter-clockwise.
void Copy_Polygon_Mirrored_Y(int n, const double *xs, const double *ys, double c, double *xd,
                             double *yd);
// Regular n-gon about (cx, cy) with the area of the circle of radius r,
// counter-clockwise from angle 0.
void Make_Circle_Polygon(double r, double cx, double cy, int n, double *x, double *y);
// Corners of the w x h rectangle centred on (cx, cy), counter-clockwise from lower left.
void Make_Rectangle_Polygon(double w, double h, double cx, double cy, double *x, double *y);
void Calc_Polygon_Bounds(int n, const double *x, const double *y, double *xmin, double *ymin,
                         double *xmax, double *ymax);
// The part left of the directed line lx[0], ly[0] -> lx[1], ly[1] with the
// crossing points inserted; returns 1 when a crossing point was inserted.
int Clip_Polygon_By_Line(int n, const double *x, const double *y, const double *lx,
                         const double *ly, int *count, double **px, double **py);
int Scale_Polygon_About_Centroid(int n, double *x, double *y, double factor);
// Moves each vertex away from the centroid by a in x and b in y.
int Grow_Polygon_About_Centroid(int n, double *x, double *y, double a, double b);
// Moves each vertex by d along its corner bisector, outward.
int Offset_Polygon_Vertices(int n, double *x, double *y, double d);
// Parallel offset by d along the left normals (inward for a counter-clockwise
// polygon and d > 0). n > 0: closed polygon, n < 0: open polyline of -n
// vertices. Nothing for fewer than 2 or more than 99 vertices or |d| < 1e-5.
void Offset_Polyline(double *x, double *y, int n, double d);
// Drops the vertices where the outline turns right; returns the number kept
// at the front of the arrays.
int Remove_Reflex_Vertices(int n, double *x, double *y);
// Drops each vertex equal (5 decimals) to its successor; returns the number
// kept at the front (0 and the arrays untouched when none is kept).
int Remove_Duplicate_Vertices(int n, double *x, double *y);
