// Check of the notched secondary beam.
#include "stahl_ec3/gelenkanschl/gelnotch.h"

#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

// Not built yet: no section reads as verified.
CheckResult Check_Notched_Beam(GelenkanschlResult *result, FILE *file, int level, int sketch)
{
    (void)file;
    (void)level;
    (void)sketch;
    if (result)
        for (double &u : result->u_section)
            u = -1.0;
    return CHECK_FAILED;
}
