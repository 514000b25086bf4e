// Editor pages of the EN 1996 (masonry) and EN 1999 (aluminium) parts of a
// national-annex set. Each page fills a view area with the rows its rule
// flags (nadprt69.h) choose; its number fields and toggles are bound to the
// record, so that an edit in the area (Edit_View_Area) changes the record.
// Building a page never changes the record.
#pragma once

#include "nad/nadec6.h"
#include "nad/nadec9.h"
#include "nad/nadset.h"

// Rebuild the area from the record; editable 0 shows the values without
// accepting edits (the section's title still opens and closes it).
void Build_NAD_EC6_Page(int area, NadEC6Params *p, int editable);
void Build_NAD_EC9_Page(int area, NadEC9Params *p, int editable);

// The pages of a set's EC6 and EC9 parts for the set editor (nadedit.h,
// NadEditPageFct): 1 when built, 0 without a set or a usable area.
int Build_NAD_Edit_EC6_Page(int area, NadParamSet *set, int editable);
int Build_NAD_Edit_EC9_Page(int area, NadParamSet *set, int editable);

// One row of the grid (nadpage.h, form NAD_ROW_PLAIN): the bars of the chapter column (x 4 to 56) and of the
// meaning column (x 200 to 382) from y - 5 to y + height when the height is
// not 0, and the chapter (x 10), parameter (x 67) and meaning (x 206) in the
// font, each when it is not empty. Returns y + height.
int Add_NAD_EC6_Page_Row(int area, int y, int height, const char *chapter, const char *param, const char *meaning,
                         int font);
int Add_NAD_EC9_Page_Row(int area, int y, int height, const char *chapter, const char *param, const char *meaning,
                         int font);

// The start of a run: the EN 1996 section open, the style looked up anew.
void Reset_NAD_EC69_Page_State(void);
