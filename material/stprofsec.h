#pragma once
// A steel profile as a section definition of the section solver: a library
// profile by its name, a parametrised profile by shape type and dimensions in
// cm, and a user-defined steel grade of the profile's material registered as
// the user row "frei" of the grade tables.
#include "kvixextr/secdef.h"
#include "material/material.h"
#include "material/stprof.h"

// Grade id of a material for the solver: kind 0 (steel table) a user material
// or grade 26 the kind-0 user grade | 0x18000, else the catalogue id of the
// grade | 0x10000; kind 1 a user material the kind-1 user grade | 0x8000, else
// the catalogue id; -1 for a grade without catalogue id and for other kinds.
[[nodiscard]] int Get_Material_Section_Grade_Id(const MaterialRecord *material);
// Flat bars: mode 0 and 1 a flat bar, 2 a hollow rectangle with webs of half
// the thickness and (nearly) no flanges, 3 one with flanges of half the height
// and (nearly) no webs.
enum { PROFILE_FLAT_BAR_SOLID = 0, PROFILE_FLAT_BAR_WEBS = 2, PROFILE_FLAT_BAR_FLANGES = 3 };
// Registers a user-defined grade of the material, then turns the profile into
// the program-wide definition (valid until the next call): a library profile
// by name, a parametrised one by its shape. None for a null profile, a
// parametrised profile of type 0 or a code outside the table. An imported
// profile leaves the definition as it was. The definition's section values
// are not computed here.
SectionDefinition *Make_Profile_Section_Definition(const SteelProfile *profile, int flat_bar_mode);
// The start of a run: the definition not yet made, no user grade numbers.
void Reset_Profile_Section_State(void);
