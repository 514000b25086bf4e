// Load increase of the partial-internal-forces method (not yet built).
#include "kvixextr/tsvload.h"

double Calc_TSV_Residual(const TsvSearchContext *, int *fail, double)
{
    if (fail)
        *fail = 1;
    return 10.0;
}

int Calc_TSV_Load_Increase(const TsvForces *, const TsvStrength *, const TsvSectionInput *, TsvResult *)
{
    return 0;
}
