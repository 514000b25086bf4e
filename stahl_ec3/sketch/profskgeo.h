// Geometry of the profile sketches by profile type: the lengths a sketch
// reads, outline points with root fillets and toe radii, the hollows of
// closed sections, the fitted reference point and extent of a self-fitted
// sketch, the reference of the marks S and M, and quarter-arc points.
//
// Points are (u, v) in the profile's units (mm) from the reference point of
// the type: u to the right, v in the direction of the section's z axis (from
// the top flange towards the bottom flange). Contours hold at most
// PROFILE_SKETCH_POINTS points; a builder never writes past them.
#pragma once
#include "host/results.h"
#include "material/stprof/stprof.h"

enum { PROFILE_SKETCH_POINTS = 50 };

// The lengths of a profile as the sketches use them, with the fillets of
// Get_Profile_Fillets: f_o, f_u at the top and bottom root, r2 the toe or
// inner-corner radius.
struct ProfileSketchDims {
    int type, rolled;
    double h, t_w, b_fo, t_fo, b_fu, t_fu, b_uo, b_uu, a_o;
    double f_o, f_u, r2;
    double web_angle; // Get_Profile_Web_Angle, radians
};

// CHECK_FAILED (the dims zeroed) for a null profile or a length that is
// negative or not a finite number (the web angle may be negative).
[[nodiscard]] CheckResult Get_Profile_Sketch_Dims(const SteelProfile *profile, ProfileSketchDims *d);

struct SketchContour {
    int n;
    double u[PROFILE_SKETCH_POINTS], v[PROFILE_SKETCH_POINTS];
};

void Clear_Sketch_Contour(SketchContour *c);
// Appends a point; beyond the capacity nothing is written.
void Add_Sketch_Point(SketchContour *c, double u, double v);
// u -> -u (mirror_u), v -> -v (mirror_v) for every point.
void Mirror_Sketch_Contour(SketchContour *c, int mirror_u, int mirror_v);

// Kinds of the quarter arcs of the outlines.
enum SketchArcKind {
    SKETCH_ARC_ROUND = 0, // five points on the arc
    SKETCH_ARC_TOE = 1,   // all five on the sharp corner when the radius is 0.01 or less
    SKETCH_ARC_WELDED = 2 // the three inner points on the corner (root of a welded section)
};
// Five points of the quarter arc about (cu, cv) from (u1, v1) to (u5, v5):
// the two tangent points and between them C + cos p (P1 - C) + sin p (P5 - C)
// for p = 22.5°, 45°, 67.5°; the sharp corner is P1 + P5 - C.
void Add_Sketch_Arc(SketchContour *c, double u1, double v1, double cu, double cv, double u5, double v5,
                    SketchArcKind kind, double radius);

// Outlines of the print sketch (about the type's reference point).
void Build_Sketch_I_Outline(const ProfileSketchDims *d, SketchContour *c); // 44 points
void Build_Sketch_T_Outline(const ProfileSketchDims *d, SketchContour *c); // 24 points
void Build_Sketch_Angle_Outline(const ProfileSketchDims *d,
                                SketchContour *c); // 18, heel at the reference, leg 1 along +u
void Build_Sketch_Channel_Outline(const ProfileSketchDims *d, SketchContour *c); // 24, back of the web at mid-height
void Build_Sketch_Z_Outline(const ProfileSketchDims *d, SketchContour *c);       // 24
void Build_Sketch_Flat_Outline(const ProfileSketchDims *d, SketchContour *c);    // 4
// A rounded rectangle of 20 points from the top right, clockwise on the
// page: half-width p, top and bottom edge, corner radius (the outer contour
// of a rectangular hollow section is (b_fo/2, 0, h, f_o)).
void Build_Sketch_Rounded_Box(double p, double top, double bottom, double radius, SketchContour *c);
void Build_Sketch_RHS_Hollow(const ProfileSketchDims *d, SketchContour *c);  // 20, against the outer contour
void Build_Sketch_Box_Outline(const ProfileSketchDims *d, SketchContour *c); // 12
// 4 points top left, top right, bottom right, bottom left.
void Build_Sketch_Box_Hollow(const ProfileSketchDims *d, SketchContour *c);
void Build_Sketch_Trapezoid_Outline(const ProfileSketchDims *d, SketchContour *c); // 8
// Horizontal width of the inclined webs of a box girder and their angle
// (radians); CHECK_FAILED when the clear web depth is below 0.001.
[[nodiscard]] CheckResult Calc_Sketch_Box_Web(const ProfileSketchDims *d, double *t_w1, double *gamma);

// Reference point and extent w x d of a self-fitted sketch.
void Get_Profile_Sketch_Frame(const ProfileSketchDims *d, int mirror_top_bottom, int mirror_left_right, double *x_r,
                              double *y_r, double *w, double *depth);
// Largest flange width, and the box girder's overall width.
double Get_Sketch_Width(const ProfileSketchDims *d);

// n points of an ellipse arc: step (pi/2)/(n + 1), angle (start + k + 1) step,
// x = cx + rx sin, y = cy - ry cos; order < 0 reverses the points. Nothing for
// n < 1 or missing arrays; the caller's arrays hold at least n points.
void Calc_Quarter_Arc_Points(double cx, double cy, double rx, double ry, double x[], double y[], int start, int n,
                             int order);
