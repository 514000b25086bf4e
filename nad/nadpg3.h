// The EN 1993 page of the national-annex editor: the NadEC3Params of a set in
// the sections EN 1993-1-1, EN 1993-1-2 (NadEC3_1Params) and EN 1993-1-8,
// EN 1993-1-5, EN 1993-1-9, EN 1993-6 (NadEC3_8Params), showing the rows the
// EN 1993 rule flags (nadprt.h) choose, as the print tables do.
#pragma once
#include "nad/nadec3.h"

// Clears the area, builds both parts from y 20 with the same editable value
// and ends the page; 1 when the area is in use, else 0. The record is only
// bound to the fields: building never changes it.
int Build_NAD_EC3_Page(int area, NadEC3Params *p, int editable);
// The sections of one part from *y on; *y is left below the last section.
// Both recompute the rule flags first.
void Build_NAD_EC3_1_Page(int area, int *y, NadEC3_1Params *p, int editable);
void Build_NAD_EC3_8_Page(int area, int *y, NadEC3_8Params *p, int editable);

// Rows of the two parts (nadpage.h, form NAD_ROW_EC3).
int Add_NAD_EC3_1_Page_Row(int area, int y, int height, const char *chapter, const char *param, const char *meaning,
                           int font);
int Add_NAD_EC3_8_Page_Row(int area, int y, int height, const char *chapter, const char *param, const char *meaning,
                           int font);

// The expanded ints of the sections (the editor keeps them between builds).
enum {
    NAD_EC3_SECTION_1_1 = 0,
    NAD_EC3_SECTION_1_2 = 1,
    NAD_EC3_SECTION_1_8 = 2,
    NAD_EC3_SECTION_1_5 = 3,
    NAD_EC3_SECTION_1_9 = 4,
    NAD_EC3_SECTION_6 = 5,
    NAD_EC3_SECTION_COUNT = 6,
};
int *NAD_EC3_Page_Expanded(int section);

// The start: styles looked up again, sections open and closed as at the start.
void Reset_NAD_EC3_Page_State(void);
