// The profile library as the steel profiles use it: switched on once per run,
// a lookup record per lookup (the trimmed name and the library entry found for
// it), and a profile filled from the entry, the library's centimetre values
// turned into the profile's millimetre values.
#pragma once
#include "kvixextr/profil/profildb.h"
#include "material/stprof/stprof.h"

struct ProfileLookup {
    char name[PROFILE_NAME_SIZE];        // trimmed, blank-padded to 39 characters
    const ProfilLibraryEntry *record;    // the library's static entry, none when not found
};

// Switches the library on at the first call (the profile manager's database,
// the solver's outline and face-fibre switches); clears a given lookup;
// returns 1 when the profile manager's database is in use, else 0.
int Init_Profile_Library(ProfileLookup *lookup);
// Looks the trimmed name up; a hit stores it; the stored name is always padded
// to 39 characters. Nothing without lookup or name.
void Find_Profile_In_Library(ProfileLookup *lookup, const char *name);
// Fills the profile's dimensions and section values from the lookup's entry
// (looked up by the lookup's name when it has none); a name the library does
// not hold gives the name "???" and zero dimensions and values.
void Fill_Profile_From_Library(ProfileLookup *lookup, SteelProfile *profile);
// The start of a run: the library not yet switched on.
void Reset_Profile_Library_State(void);
