// A steel profile as a section definition of the section solver: a library
// profile by its name, a parametrised profile by shape type and dimensions in
// cm, and a user-defined steel grade of the profile's material registered as
// the user row "frei" of the grade tables.
#pragma once
#include "kvixextr/seccheck/secdef.h"
#include "material/material.h"
#include "material/stprof/stprof.h"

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
// are not computed here. A box girder (type 16) becomes the box of shape type
// 13 (each flange with its whole width b + 2 overhangs, the web axes t_w/2
// inside the overhangs), not the box with a lower plate between the webs
// (type 9), which would lose the lower flange's width and overhangs; a
// trapezoid (type 17) becomes the trapezoid of shape type 14 as it stands,
// not a channel turned by 90 degrees.
SectionDefinition *Make_Profile_Section_Definition(const SteelProfile *profile, int flat_bar_mode);
// Makes the profile's definition (as above) with the section-values driver
// set to take the library's and the closed-form values, and computes it at
// the member's middle in stress mode 2; the definition, or none when none was
// made or its computation failed. The values stand in the solver's current
// model and the section-values buffer until the next section is computed.
SectionDefinition *Calc_Profile_Section_Definition(const SteelProfile *profile, int flat_bar_mode);
// Extreme stresses of the profile for the forces (kN, kNm, bimoment kNm²):
// largest and smallest normal stress and largest shear stress in N/mm², and
// the principal angle of the section; every output may be none and is 0
// first. 0, also when every force is below 0.001; 1 when no definition could
// be made or a force is not a finite number.
[[nodiscard]] int Calc_Profile_Section_Stresses(const SteelProfile *profile, double n, double m_y, double m_z,
                                                double v_y, double v_z, double t_t, double t_w, double b,
                                                double *sigma_max, double *sigma_min, double *tau_max, double *angle);
// The start of a run: the definition not yet made, no user grade numbers.
void Reset_Profile_Section_State(void);
