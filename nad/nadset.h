// The national-annex parameter set in force: one set at a time, chosen by
// name ("Deutschland", the German annex, by default), and the getters through
// which every check takes its partial factors and other nationally determined
// parameters. The set is brought into force on the first use of a getter.
#pragma once
#include "nad/nadec0.h"
#include "nad/nadec1.h"
#include "nad/nadec2.h"
#include "nad/nadec3.h"
#include "nad/nadec5.h"
#include "nad/nadec6.h"
#include "nad/nadec9.h"

// Names of the two built-in sets.
#define NAD_NAME_RECOMMENDED "EC-Standardparameter"
#define NAD_NAME_GERMAN "Deutschland"

// A set owns the EC1 tables it points to: start a set zero-initialised, and
// do not copy a set by assignment (use the parts' copy operations).
struct NadParamSet {
    int flag_index;    // row of the set's flag; 19 European, 18 German; -1: no set loaded
    int user_set;      // 1 read from a user file, 0 built-in; -1 at program start
    int national_code; // 0 recommended values, 1 German annex; -1 at program start
    char name[28];     // the set's name, at most 27 characters
    NadEC0Params ec0;  // EN 1990 load factors
    NadEC1Tables ec1;  // EN 1991 wind and snow tables
    NadEC2Params ec2;  // EN 1992 concrete
    NadEC3Params ec3;  // EN 1993 steel
    NadEC5Params ec5;  // EN 1995 timber
    NadEC6Params ec6;  // EN 1996 masonry
    NadEC9Params ec9;  // EN 1999 aluminium
};

// Resets a set to the built-in defaults: the recommended values of every part,
// flag row 19, national code 0, the name "EC-Standard". The set's EC1 tables
// keep their definitions and get the values of the recommended set.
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
NadEC0Params *Get_NAD_EC0_Params(void);
NadEC1Tables *Get_NAD_EC1_Tables(void);
NadEC2Params *Get_NAD_EC2_Params(void);
NadEC3Params *Get_NAD_EC3_Params(void);
NadEC5Params *Get_NAD_EC5_Params(void);
NadEC6Params *Get_NAD_EC6_Params(void);
NadEC9Params *Get_NAD_EC9_Params(void);
