// Editor page of the EN 1990 part of a national-annex set: the partial
// factors of the actions and the combination factors, for buildings and for
// bridges, as number fields over pictures of the tables (NAD\NAD-Kbws.bmp and
// NAD\NAD_bridge_*.bmp in the data folder). The rules of part 0 in the
// application registry choose the building and the bridge part. The fields
// are bound to the record; building the page never changes it.
#pragma once

#include "nad/nadec0.h"
#include "nad/nadset.h"

// Rebuilds the area from the record; editable 0 shows the values without
// accepting edits (the two heads still open and close their parts).
void Build_NAD_EC0_Page(int area, NadEC0Params *p, int editable);

// The page of a set's EC0 part for the set editor (nadedit.h,
// NadEditPageFct): 1 when built, 0 without a set or a usable area.
int Build_NAD_Edit_EC0_Page(int area, NadParamSet *set, int editable);

// The start of a run: both parts open.
void Reset_NAD_EC0_Page_State(void);
