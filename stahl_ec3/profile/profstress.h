// Stress model of a steel profile: the profile with the web stiffeners and
// holes of its thin-walled model and up to 50 points at which stresses are
// wanted; the print of the section values of the thin-walled model and the
// stresses at the points for a set of section forces.
#pragma once
#include <cstdio>

#include "material/stprof/stprof.h"
#include "material/stprof/stprofstif.h"

#define PROFILE_STRESS_POINTS 50

struct ProfileStressModel {
    SteelProfile profile;
    ProfileStiffenerSet stiffeners[3];  // the thin-walled model reads the first (web stiffeners)
    ProfileHoleSet holes;
    int mirror;
    int point_count;                    // points in use, at most PROFILE_STRESS_POINTS
    ProfileStressPoint points[PROFILE_STRESS_POINTS];
};

// N (N), M_y, M_z (Nmm), V_y, V_z (N) and a sixth value that only counts in
// the test whether there are forces at all.
struct ProfileForces {
    double N, M_y, M_z, V_y, V_z, extra;
};

void Reset_Profile_Stress_Model(ProfileStressModel *model);
void Reset_Profile_Forces(ProfileForces *forces);

// Prints the section values of the thin-walled model ("Querschnittswerte",
// with W_pl when asked and present) of profile; model gives the stiffeners,
// holes and mirror flag. 0 done (also without file or at level 0), the error
// of Calc_Profile_Values when that fails, 1 when the thin-walled model fails.
int Print_Profile_Section_Values(const ProfileStressModel *model, SteelProfile *profile, FILE *file, int level,
                                 int with_W_pl);

// Without forces: prepares the points (builds the model of the profile, finds
// each point's line and keeps the solver's stress coefficients of the point:
// loads at the centroid, moments about the section's y and z axes, torsion
// about the shear centre). With forces: the stresses sigma, tau, sigma_v
// (N/mm²) of every point with an id of 0 or more, from the coefficients of
// the last preparation and the section the solver holds (nothing when all
// six forces are below 0.001). 0 done, 1 failed (a point that could not be
// prepared, a point count above PROFILE_STRESS_POINTS, a model that does not
// come out, a force that is not a finite number). An imported profile has no
// model of its own: its points are prepared against the section the solver
// holds.
int Calc_Profile_Point_Stresses(ProfileStressModel *model, const ProfileForces *forces, FILE *file);

// The start of a run: no prepared points.
void Reset_Profile_Point_State(void);
