// Flexural buckling check (not yet built: no curve, no check made).
#include "kvixextr/secbuck.h"

int Select_Buckling_Curve(int, int, int, double, double, int)
{
    return -1;
}

int Check_Section_Buckling(const int *, double, const SectionRequest *, const char *, const SectionCheckData *, int,
                           double, int, double *u_b, FILE *)
{
    if (u_b)
        *u_b = 0.0;
    return 0;
}
