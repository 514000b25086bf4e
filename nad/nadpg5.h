// Editor page of the EN 1995 part (timber) of a national-annex set: sections
// that open and close, over pictures of the standard's tables cut from the
// strip NAD\EC5TalvoNads.bmp, and the rows of EN 1995-1-1 with the German
// annex's options. The rule flags of the EN 1995 table (nadprt5.h) choose the
// sections. Fields, toggles and options are bound to the record; building the
// page never changes it.
#pragma once

#include "nad/nadec5.h"
#include "nad/nadset.h"

// Rebuilds the area from the record; editable 0 shows the values without
// accepting edits (the section titles still open and close them).
void Build_NAD_EC5_Page(int area, NadEC5Params *p, int editable);

// One row of the EN 1995 grid: with a positive height the bars of the
// chapter (x 4 to 56) and meaning (x 200 to 382) columns from y - 10 to
// y + height (y + 2 for height 1); the texts (chapter x 10, parameter x 67,
// meaning x 206; absent or empty ones left out) in the font. Returns the
// bars' bottom, or y + height without bars.
int Add_NAD_EC5_Page_Row(int area, int y, int height, const char *chapter, const char *param, const char *meaning,
                         int font);

// Draw callback of a picture box: picture n (1 to 9) of the strip, user
// pointing to n, at the box's top-left corner. Where the strip cannot be
// read, a grey frame of the picture's size stands in for it.
void Draw_NAD_EC5_Picture(int x1, int y1, int x2, int y2, void *user);

// The page of a set's EC5 part for the set editor (nadedit.h,
// NadEditPageFct): 1 when built, 0 without a set or a usable area.
int Build_NAD_Edit_EC5_Page(int area, NadParamSet *set, int editable);

// The start of a run: every section open.
void Reset_NAD_EC5_Page_State(void);
