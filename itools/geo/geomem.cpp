// Result point arrays of the plane geometry.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.

#include "itools/geo/geomem.h"

#include <climits>

#include "itools/ubro/ubro.h"

void Resize_Point_Arrays(double **px, double **py, long long count)
{
    if (count <= 0) {
        Free_Mem(px);
        Free_Mem(py);
        return;
    }
    if (count > INT_MAX / (long long)sizeof(double) - 64)
        Exit_Out_Of_Memory();
    int size = (int)count * (int)sizeof(double);
    *px = (double *)Realloc_Mem(*px, size, 0);
    *py = (double *)Realloc_Mem(*py, size, 0);
}
