// Print text of a partial-internal-forces result (not yet built).
#include "kvixextr/tsvprint.h"

int Print_TSV_Result(FILE *, int, const char *, const TsvResult *)
{
    return 0;
}
