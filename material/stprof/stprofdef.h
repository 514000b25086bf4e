// Complete steel profiles in one call: the default profiles that other
// records start from, a profile taken from the library by name, a flat bar
// made from a plate, the net area of an angle with holes, and the rule that
// turns the section type of a library name into a profile type.
#pragma once
#include "material/plate.h"
#include "material/stprof/stprof.h"

#include "host/results.h"

// Library defaults: each resets the profile, makes it the named library
// profile with the default material and computes its values. The angles'
// names depend on the library in use ("L 150 X 100 X 10" in the profile
// manager's database, "L150X100X10" in the rolled-profile table). A name the
// library lacks leaves the name "???" and no dimensions. Nothing for a null
// profile.
void Init_Profile_HE280A(SteelProfile *p);
void Init_Profile_L150x100x10(SteelProfile *p);
void Init_Profile_L120x10(SteelProfile *p);
void Init_Profile_L100x10(SteelProfile *p);
void Init_Profile_T100(SteelProfile *p);
void Init_Profile_R88x5(SteelProfile *p);
// A parametrised flat bar 100 x 10 mm of the default material with its values;
// the answer of the values' check (CHECK_PASSED when the material is in order).
[[nodiscard]] CheckResult Init_Profile_Flat100x10(SteelProfile *p);

// Resets the profile and fills it from the library entry of the name as a
// library profile of the given type with the default material; its values
// are not computed. 1 when the library holds the name, else 0 (the profile
// is then reset with the source, type and material set).
int Load_Library_Profile(SteelProfile *p, const char *name, int type);
// Makes the profile the library profile of the name, keeping the caller's
// material, and computes its values: IO_OK; IO_FAILED for a null profile or a
// name of no supported section type (the profile is then left reset and
// filled as far as the lookup went, type 0, with an initial material).
[[nodiscard]] IoResult Set_Profile_From_Library(SteelProfile *p, const char *name);
// The lookup half of Set_Profile_From_Library: the profile reset and filled
// from the library entry of the name, as a library profile (source and
// library flag set), type 0, the initial material, its values not computed.
// 1 when the library holds the name, else 0 (the name "???", zero values);
// 0 for a null profile.
int Fill_Library_Profile(SteelProfile *p, const char *name);
// The other half: the profile becomes the filled one (Fill_Library_Profile)
// with the caller's material kept, its type from the name and its values
// computed. Set_Profile_From_Library(p, name) is Fill_Library_Profile into a
// profile f, then this with f; so one lookup can serve several profiles.
// Answers as Set_Profile_From_Library; IO_FAILED also without filled.
[[nodiscard]] IoResult Set_Profile_From_Filled(SteelProfile *p, const SteelProfile *filled);
// The type rule of the library: with *type 0, sets it from the name's section
// type and first letter and answers 1; with a type set, 1 when it fits the
// name's section type, else 0; 0 for a name of no known section type (and for
// a null name or type).
[[nodiscard]] int Check_Profile_Type_Of_Name(const char *name, int *type);
// A parametrised flat bar of the plate's width and thickness and material,
// with its values. Nothing when either is null.
void Set_Profile_From_Plate(const PlateRecord *plate, SteelProfile *p);
// Area less n holes of diameter d in a plate of thickness t; an unequal angle
// counts as the equal angle of the chosen leg (leg != 0: the second) when that
// leg is the shorter one by more than 0.1 mm. 0 for a null profile.
double Calc_Angle_Net_Area(const SteelProfile *p, int leg, double n, double d, double t);
