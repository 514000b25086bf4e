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

// Which label NAD_EC0_Label gives.
enum {
    NAD_EC0_LABEL_BUILD_ACTION = 0,   // rows 0 to 6
    NAD_EC0_LABEL_BRIDGE_ACTION = 1,  // rows 0 to 14 (none for 11, 13 and 14)
    NAD_EC0_LABEL_BUILD_CATEGORY = 2, // rows 0 to 11
    NAD_EC0_LABEL_BUILD_CATEGORY_CODE = 3,
    NAD_EC0_LABEL_ROAD = 4,      // rows 0 to 13
    NAD_EC0_LABEL_FOOT = 5,      // rows 0 to 6 (print-list mark-up)
    NAD_EC0_LABEL_RAIL = 6,      // rows 0 to 30 (print-list mark-up)
    NAD_EC0_LABEL_RAIL_MORE = 7, // the railway row's second line, or none
};
// The label of a row of the tables as the print list writes it; none for a
// row without one or out of range. The editor page shows the same labels.
const char *NAD_EC0_Label(int which, int row);
