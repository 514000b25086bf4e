// A member as a solid of polygons for a three-dimensional view: the
// section's contours extruded from the start point to the end point, one
// four-sided face per contour edge and two end caps whose outlines carry the
// holes. Section coordinates (cm, relative to the centroid) become metres
// (factor 0.01) placed with the member's axes.
#pragma once
#include <cstdio>

#include "host/results.h"

struct ProfilModel;

// With a model the contour set is rebuilt from it at the resolution mode;
// without one the current set is written. p0, p1: start and end point (m);
// axes: X (along the member), Y and Z (the section's y and z), three doubles
// each. The contour set is freed afterwards in every case. WRITE_OK when the
// solid was written; WRITE_FAILED, nothing written, without stream or
// contours, when the model's contours cannot be built or a point or axis is
// not finite; WRITE_FAILED too when the stream reports an error.
WriteResult Write_Section_Contour_Solid(ProfilModel *model, FILE *stream, int id, int mode, const double p0[3],
                                        const double p1[3], const double axes[9]);
