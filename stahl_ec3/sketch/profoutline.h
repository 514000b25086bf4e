// Outline of a steel profile as a polygon in drawing coordinates, without
// drawing: the outer contour or, for hollow sections, the inner one, placed
// at a point, mirrored and turned. The placing point and one further point of
// the caller are turned with it, so that the caller can follow the section.
#pragma once
#include "material/stprof/stprof.h"

// The largest outline (an I-like section); a tube gives 32 points.
enum { PROFILE_OUTLINE_MAX_POINTS = 44 };

// Answer of Calc_Profile_Sketch_Outline.
enum [[nodiscard]] OutlineResult : int{OUTLINE_OK = 0, OUTLINE_FAILED = 1};

// profile: types 1..17. mirror_1 turns T-like sections upside down and
// mirrors angles left-right; mirror_2 mirrors flat bars (the reference moves
// by t_w) and angles top-bottom; channels ignore both. inner: the hollow of a
// tube, a rectangular hollow section or a box girder (other types give their
// outer contour). px, py: the placing point (both null: (0, 0)), the top left
// corner of the bounding box (the heel of an angle), turned in place. rotation
// in degrees. The points go to x_out, y_out, which hold capacity points; their
// number to *n_out. qx, qy: a further point turned in place when both are
// given. A round bar gives 0 points and turns nothing.
// OUTLINE_FAILED, with *n_out 0 (when given) and no point written or turned,
// for a missing profile or count, a type outside 1..17, a length, point or
// rotation that is not a finite number, a negative length, missing arrays,
// or a capacity below the number of points.
OutlineResult Calc_Profile_Sketch_Outline(const SteelProfile *profile, int mirror_1, int mirror_2, int inner,
                                          double *px, double *py, double rotation, int *n_out, double x_out[],
                                          double y_out[], int capacity, double *qx, double *qy);
