// Load increase of the partial-internal-forces method: the largest common
// load factor for which the direct check of the scaled forces is complete
// with its governing ratio between 0.995 and 1.
#pragma once
#include "kvixextr/seccheck/tsvplas.h"

struct TsvSearchContext {
    const TsvForces *forces; // unscaled
    const TsvStrength *strength;
    const TsvSectionInput *input;
    TsvResult *result;
    double target; // 0.9975
};

// U(lambda) - target; sets the fail flag and returns 10 when the check of
// lambda*F is not complete or there is no result record.
double Calc_TSV_Residual(const TsvSearchContext *context, int *fail, double lambda);
// The second half of Calc_TSV_Result: searches the factor after the direct
// check and leaves the direct check of the unscaled forces in the result,
// with U and bit 24 changed by the rules of the search. 1 when no search is
// needed (rectangle, governing ratio at most 0.005 or within [0.995, 1]) or
// the search reached a limit state; 0 when it ended without one (no factor,
// or only a lower point that was not accepted): bit 24 is then cleared, as
// the utilisation is not known.
[[nodiscard]] int Calc_TSV_Load_Increase(const TsvForces *forces, const TsvStrength *strength,
                                         const TsvSectionInput *input, TsvResult *result);
