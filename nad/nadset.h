// The national-annex parameter set in force: one set at a time, chosen by
// name ("Deutschland", the German annex, by default), and the getters through
// which every check takes its partial factors and other nationally determined
// parameters. The set is brought into force on the first use of a getter.
#pragma once
#include "nad/nadec3.h"

// Names of the two built-in sets.
#define NAD_NAME_RECOMMENDED "EC-Standardparameter"
#define NAD_NAME_GERMAN "Deutschland"

struct NadParamSet {
    int flag_index;    // row of the set's flag; 19 European, 18 German; -1: no set loaded
    int user_set;      // 1 read from a user file, 0 built-in; -1 at program start
    int national_code; // 0 recommended values, 1 German annex; -1 at program start
    char name[28];     // the set's name, at most 27 characters
    NadEC3Params ec3;  // EN 1993
};

// Resets a set to the built-in defaults: the recommended values of every part,
// flag row 19, national code 0, the name "EC-Standard".
void Reset_NAD_Set(NadParamSet *set);

// The built-in German set: the German annex values of every part that has
// them, national code 1 in every part, flag row 18, the name "Deutschland".
void Init_NAD_Set_DE(NadParamSet *set);

// Brings the chosen set into force; 1 when a set file was read, 0 otherwise.
int Read_Active_NAD_Set(void);

// Chooses a set by name and brings it into force. No name, and the name of a
// set stored in an old input file ("lokale Definitionen"), choose
// "Deutschland"; so does a name that is not in the list of sets.
// "EC-Standardparameter" switches to the recommended values. Returns 0.
int Set_NAD_By_Name(const char *name);

// The chosen set's name.
const char *Get_NAD_Name(void);
// The chosen set's name for print-list headings: the built-in names as they
// are, any other name followed by " (benutzerdefiniert)" (a static buffer that
// the next call overwrites).
const char *Get_NAD_Display_Name(void);
// The flag row of the chosen set.
int Get_NAD_Flag_Index(void);
// The national code of the set in force.
int Get_NAD_National_Code(void);

// The part records of the set in force; never null. A pointer stays valid for
// the whole run, but its contents change when another set is chosen.
NadEC3Params *Get_NAD_EC3_Params(void);
