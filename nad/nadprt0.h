// Print-list tables of the EN 1990 part of the national-annex set: partial
// factors of the actions and combination factors, for buildings and for
// bridges.
#pragma once
#include <cstdio>

// Rules of part 0 in the application registry.
enum {
    NAD_EC0_RULE_BUILDING = 0,  // the building tables
    NAD_EC0_RULE_BRIDGE = 1     // the bridge tables
};

// The building tables, then the bridge tables, each with its rule. 1 when a
// table was written; 0 without a file, or when no part applies.
int Print_NAD_EC0_Table(FILE *f);
