// The EN 1992 page of the national-annex editor: the NadEC2Params of a set in
// three sections (EN 1992-1-1 buildings, EN 1992-1-2 fire, EN 1992-2
// bridges), showing the parameter groups the EN 1992 rule flags (nadprt2.h)
// choose. Parameters that a national annex may give as a plain value or as
// the factor of a formula get a choice between both (their option ints).
#pragma once
#include "nad/nadec2.h"

// Recomputes the rule flags, clears the area, adds the sections and ends the
// page; 1 when the area is in use, else 0. The record is only bound to the
// fields: building never changes it (the two high-strength factors of
// EN 1992-1-2 that a national annex fixes at 1.0 are shown, never enabled).
int Build_NAD_EC2_Page(int area, NadEC2Params *p, int editable);

// One row of the page (nadpage.h, form NAD_ROW_PLAIN).
int Add_NAD_EC2_Page_Row(int area, int y, int height, const char *chapter, const char *param, const char *meaning,
                         int font);

// The expanded ints of the sections.
enum {
    NAD_EC2_SECTION_BUILDING = 0,
    NAD_EC2_SECTION_FIRE = 1,
    NAD_EC2_SECTION_BRIDGE = 2,
    NAD_EC2_SECTION_COUNT = 3,
};
int *NAD_EC2_Page_Expanded(int section);

void Reset_NAD_EC2_Page_State(void);
