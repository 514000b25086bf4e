// Numeric helpers shared by the checks: rounding to whole numbers, snapping
// near 0 and ±1, point-group values and the eccentric shear load on a bolt
// group (the steel factor epsilon lives in material/epsilon.h). Lengths in mm,
// forces in N, moments in Nmm; the print list shows kN, kNm and cm².
#pragma once
#include "itools/ubro/ubrosort.h" // Round_To_Int, Snap_Unit_Value
#include "material/epsilon.h"

#include <cstdio>

// Reference point of the point-group sums.
enum { POINT_GROUP_CENTROID = 0, POINT_GROUP_ORIGIN = 1, POINT_GROUP_GIVEN = 2 };

// Centroid, weight sum A, Sy = Σw(z - zr)², Sz = Σw(y - yr)² and Ip = Sy + Sz
// of n points (weights none: all 1); each result is stored only where a place
// is given. The reference point is the centroid (mode 0), the origin (mode 1)
// or (y0, z0) (any other mode).
void Calc_Point_Group_Inertia(int n, const double y[], const double z[], const double w[], double *yc, double *zc,
                              double *area, double *sy, double *sz, double *ip, int mode, double y0, double z0);

// The moment of the forces Vy, Vz acting at (yl, zl) about the point (yr,
// zr), with the moment mx (Nmm) of the load: "M_x' = M_Ed + V_z'·(y_F - y_r)
// - V_y'·(z_F - z_r) = ..." with the terms that are not zero, each force
// times its lever from the printed coordinates, and the sum in kNm with the
// given decimals (the reference's names in y_ref, z_ref), with a lever the
// note "(F: Lastangriffspunkt)". The terms have two decimals, more where the
// printed terms would not give the printed sum in its last digit (M_Ed
// first, then the forces, then the coordinates). No line end.
void Print_Lever_Moment(FILE *file, double mx, double vy, double vz, double yl, double zl, double yr, double zr,
                        const char *y_ref, const char *z_ref, int decimals);

// Distribution modes of the bolt-group load.
enum { BOLT_GROUP_POLAR = 0, BOLT_GROUP_Y_ONLY = 1, BOLT_GROUP_Z_ONLY = 2 };

// One bolt's force in a loaded bolt group: the bolt (0-based) with its
// coordinates y_i', z_i' from the group's reference point (mm), its
// components T_y,i, T_z,i and resultant T_i (N). Bolt -1 stands for the
// largest resultant of the group (components 0), reached first at bolt
// `largest`.
struct GroupBoltForce {
    int bolt = -1, largest = 0;
    double dy = 0.0, dz = 0.0, ty = 0.0, tz = 0.0, t = 0.0;
};

// The violet note that a bolt group cannot take the moment m (Nmm; printed
// in kNm): "I_p' = 0: Das Exzentrizitätsmoment M' = ... kann nicht
// aufgenommen werden (n_x·n_z < 2) !". Nothing without a file.
void Print_Unresisted_Moment_Note(FILE *file, double m);

// What the forces Vy, Vz and the moment Mx acting at (yL, zL) work out to on
// a group of n bolts (at y[i], z[i], weighted by the factors f, none: all 1)
// turning about its centroid, the same for every bolt: the centroid, A', I_p'
// and the sum the mode shares the moment by, M_x' about the centroid, and
// the moment the group cannot take (no lever arms: not_taken, rest = M_x',
// else 0). resolved false (no force, no moment or no bolts): every bolt's
// force 0 and nothing to print.
struct BoltGroupForces {
    bool resolved = false, factors = false, not_taken = false;
    int n = 0, mode = BOLT_GROUP_POLAR;
    double yc = 0.0, zc = 0.0, a = 0.0, ip = 0.0, ipg = 0.0;
    double vy = 0.0, vz = 0.0, mx = 0.0, yl = 0.0, zl = 0.0, m = 0.0, rest = 0.0;
};
BoltGroupForces Calc_Bolt_Group_Forces(int n, const double y[], const double z[], const double f[], double vy,
                                       double vz, double mx, double yl, double zl, int mode);
// The force of bolt `index` of the group (the same arrays as the group's),
// its coordinates taken from the centroid; an index outside the group gives
// the largest force.
GroupBoltForce Calc_Group_Bolt_Force(const BoltGroupForces &g, const double y[], const double z[], const double f[],
                                     int index);
// The lines of one bolt: with the polar mode above level 0 first the
// group's (centroid, A', I_p', the forces and M_x' with its terms), then the
// bolt's line (or the largest force's) and the note of a moment not taken.
void Print_Bolt_Group_Force(FILE *file, int level, const BoltGroupForces &g, const GroupBoltForce &b);
