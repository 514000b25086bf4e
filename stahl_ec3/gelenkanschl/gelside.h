// The verification of one side of a hinged connection: the part checks its
// connection kind calls for (the parts bolted at the main beam and at the
// secondary beam), the side's minimum shear and normal-force resistances,
// and the required plate thickness; and the capacity of one side without
// loads. Forces in N, lengths in mm.
#pragma once
#include "host/results.h"

#include <cstdio>

struct GelenkanschlModel;
struct GelenkanschlResult;

// Verifies side 0 or 1 for one load combination. level is the print level,
// intermediate and info two print options (info goes to the check at the
// secondary beam only). CHECK_PASSED when the side is absent or unloaded (all
// five design forces within ±0.001; then nothing is printed or changed);
// CHECK_FAILED when a part check failed. The minima go into min_v_rd and
// min_n_rd of the result only when the part checks passed; a minimum of 0
// under load makes the caller's utilisation "nicht ermittelbar". A minimum
// one of whose members is V_Ed/U at this load only sets the result's
// GELENKANSCHL_RESULT_V_QUOTIENT_SIDE0/1 and prints as "min (V_Ed/U)" under
// "Minimale Tragfähigkeit" (and in the comparison line of the caller);
// there min N_Rd of a combination with a shear force reads "(bei V = 0)".
[[nodiscard]] CheckResult Check_Gelenkanschl_Side(GelenkanschlModel *model, GelenkanschlResult *result, int side,
                                                  FILE *file, int level, int intermediate, int info);

// The resistance of side 0 or 1 without a load combination (the main-beam
// check only) and, for an end plate in the required-thickness mode, the
// required thickness from bearing. With n_with_v (a combination carries a
// tension and a shear force on the side) an ECCS end plate also gets its
// tension resistance for a normal force with shear (Calc_HT_Steady_Tension,
// after the main-beam check). Answers the main-beam check, and fails also
// when that second resistance fails.
[[nodiscard]] CheckResult Calc_Gelenkanschl_Side_Capacity(GelenkanschlModel *model, int side, int no_loads,
                                                          int n_with_v, FILE *file, int level, int intermediate);

// The required thickness of the main beam's part (web, column flange or
// plate) of an end-plate side from the bearing of one bolt under the shear
// force v: t_req = V·t/(n·F_b,Rd), at least 3 mm, into the side's t_req. A
// refused bearing input prints the red data-check line and leaves t_req as
// it was; so does a bearing resistance of 0 (with a red line), where the
// quotient has no meaning.
void Calc_Required_Bearing_Thickness(GelenkanschlModel *model, int side, double v, FILE *file, int level);
