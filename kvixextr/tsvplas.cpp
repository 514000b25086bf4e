// Partial internal forces of I-type sections (not yet built: no result).
#include "kvixextr/tsvplas.h"

#include <cstring>

// Returns zero from each function; the three calculations also zero the result when one is given,
// so its reader finds no leftovers from an earlier call.
double Get_TSV_Governing_Ratio(const TsvResult *)
{
    return 0.0;
}

int Calc_TSV_Section(const TsvForces *, const TsvStrength *, const SectionRequest *, SectionCheckData *, const char *,
                     TsvResult *result)
{
    if (result)
        std::memset(result, 0, sizeof *result);
    return 0;
}

int Calc_TSV_Result(const TsvForces *, const TsvStrength *, const TsvSectionInput *, TsvResult *result)
{
    if (result)
        std::memset(result, 0, sizeof *result);
    return 0;
}

int Calc_TSV_Core(const TsvForces *, const TsvStrength *, const TsvSectionInput *, TsvResult *result, int *flag)
{
    if (result)
        std::memset(result, 0, sizeof *result);
    // Set along with the 0 return; a null pointer skips it.
    if (flag)
        *flag = 1;
    return 0;
}
