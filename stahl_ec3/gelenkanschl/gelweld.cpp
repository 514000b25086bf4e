// Weld checks of the hinged connection.
#include "stahl_ec3/gelenkanschl/gelweld.h"

#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

// Not built yet: no weld reads as verified.
static CheckResult not_checked(GelenkanschlResult *result)
{
    if (result)
        for (double &u : result->u_weld)
            u = -1.0;
    return CHECK_FAILED;
}

CheckResult Check_Angle_Welds(GelenkanschlResult *result, FILE *file, int level, int calc_section, int details)
{
    (void)file;
    (void)level;
    (void)calc_section;
    (void)details;
    return not_checked(result);
}

CheckResult Check_End_Plate_Welds(GelenkanschlResult *result, FILE *file, int level, int calc_section, int details)
{
    (void)file;
    (void)level;
    (void)calc_section;
    (void)details;
    return not_checked(result);
}

CheckResult Check_Fin_Plate_Welds(GelenkanschlResult *result, FILE *file, int level, int calc_section, int details)
{
    (void)file;
    (void)level;
    (void)calc_section;
    (void)details;
    return not_checked(result);
}
