// Print-list tables of the EN 1990 part of the national-annex set: partial
// factors of the actions and combination factors, for buildings and for
// bridges.
#pragma once
#include <cstdio>

// The building tables (rule 0 of part 0), then the bridge tables (rule 1 of
// part 0). 1 when a table was written; 0 without a file, or when no part
// applies.
int Print_NAD_EC0_Table(FILE *f);
