// The national-annex parameter set in force: one set at a time, chosen by
// name ("Deutschland", the German annex, by default), and the getters through
// which every check takes its partial factors and other nationally determined
// parameters. The set is brought into force on the first use of a getter.
#pragma once
#include <cstdio>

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
// Name of a set stored in an old input file with its own values.
#define NAD_NAME_LOCAL "lokale Definitionen"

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

// The recommended values of every part that a set file holds (all but EC1).
void Init_NAD_Set_Parts(NadParamSet *set);

// The built-in German set: the German annex values of every part that has
// them, national code 1 in every part, flag row 18, the name "Deutschland".
void Init_NAD_Set_DE(NadParamSet *set);

// Size of the list of selectable sets.
#define NAD_SET_LIST_SIZE 300

// Rebuilds the list of selectable sets: the two built-in sets, then the user
// sets, every file DRAM\NADS\n.NAD in the order of n (a gap in the numbers
// ends nothing; at most NAD_SET_LIST_SIZE entries in all). Returns
// the chosen name ("Deutschland" when none is chosen), or none without DRAM
// (the list then holds the built-in sets only).
const char *Read_NAD_Set_List(void);
// The list: number of entries, and each entry's name, flag row and file
// number (0 for a built-in set); none / -1 for an index out of range.
int Get_NAD_Set_Count(void);
const char *Get_NAD_Set_Name(int index);
int Get_NAD_Set_Flag_Index(int index);
int Get_NAD_Set_File_Number(int index);

// Brings the chosen set into force: the set of that name in the list (a name
// not in the list chooses "Deutschland"), read from its file over the
// recommended values. 1 when a set file was read, 0 otherwise. When the file
// of a built-in set cannot be read, the built-in values of that set are in
// force; when a user set's file cannot be read, the recommended values are in
// force, the print list names them as such and the missing file is reported
// (a message box, in refresh mode a line on standard output).
[[nodiscard]] ReadResult Read_Active_NAD_Set(void);

// Chooses a set by name without bringing it into force (the selection
// dialog; Read_Active_NAD_Set brings the chosen set into force). No name
// chooses "Deutschland".
void Choose_NAD_Name(const char *name);

// Chooses a set by name and brings it into force. No name and an empty name
// choose "Deutschland", and so does the name of a set stored in an old input
// file ("lokale Definitionen") unless such a file's values are held
// (Set_NAD_Local_Set); so does a name that is not in the list, with a warning sheet
// (never in refresh mode) whose button opens the selection dialog. Returns 0,
// or the selection dialog's result.
int Set_NAD_By_Name(const char *name);

// Brings the values an old input file holds into force as a set of the
// file's own, named "lokale Definitionen" (flag row 17): its EN 1990 load
// factors, EN 1992, EN 1993 and EN 1995 parts, the German set's values for
// the parts such a file does not hold, the national code of its EN 1993 part.
// The set stays chosen under that name until another is chosen; choosing the
// name again (Set_NAD_By_Name) brings the same values back, and the key
// writer stores them whole, so that the file keeps its values.
void Set_NAD_Local_Set(const NadEC0Params *ec0, const NadEC2Params *ec2, const NadEC3Params *ec3,
                       const NadEC5Params *ec5);
// 1 while the chosen set is the file's own of Set_NAD_Local_Set.
int Is_NAD_Local_Set(void);

// When the chosen set's file exists but could not be read (a damaged block,
// a newer version), the line that names it and the values in force for the
// print list; none otherwise. The reading also reports it visibly (a message
// box, in refresh mode a line on standard error).
const char *Get_NAD_Read_Failure(void);

// The chosen set's name.
const char *Get_NAD_Name(void);
// The name of the values in force for print-list headings and tables: the
// chosen name, or "EC-Standardparameter" when the chosen user set's file
// could not be read.
const char *Get_NAD_Print_Name(void);
// The set in force for print-list headings: "Deutschland" and
// "EC-Standardparameter" as they are, the file's own set as "lokale
// Definitionen (Werte der Eingabedatei)", a user set's name followed by
// " (benutzerdefiniert)" (a static buffer that the next call overwrites).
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

// The key "ACTIV_NADNAME" of the input file: the reader finds it (from the
// start of the file) and chooses the stored set, "Deutschland" without the key
// or with an empty name; the writer writes the key and the chosen name, or,
// for the file's own set of an old input file, the old key "ACTIV_NAD_EC2"
// with the set's values in the old form, so that they are read again.
void Read_NAD_Name_Key(FILE *f);
void Write_NAD_Name_Key(FILE *f);

// Writes the set in force as base + "_EC2.NAD" (through a temporary file);
// 1 when written, 0 when the file cannot be written.
[[nodiscard]] WriteResult Write_Active_NAD_File(const char *base);

// Loads the EC1 values of the built-in entry "DIN 1055-(4+5)" into the set in
// force; 1 when an entry was read.
[[nodiscard]] ReadResult Read_NAD_EC1_DIN_1055(void);

// Entry points of the application shell: start-up hook (does nothing with
// the value the shell passes), the toolbar's selection dialog, the key writer
// after the typed-connection block.
void Init_NAD_Hook(int code);
int Edit_NAD_Selection(void);
void Write_NAD_Selection(FILE *f);

// Further entry points of the same interface: a second selection-dialog
// entry and a second key writer, two that print the EN 1990 tables when used,
// and one that does nothing (returns 0).
int Select_NAD_Set(void);
void Write_NAD_Key(FILE *f);
int Print_NAD_Load_Factors(FILE *f);
int Print_NAD_EC0_Tables(FILE *f);
int Exit_NAD_Hook(void);

// The print list's tables of the set in force. The EN 1990 tables when any
// part EN 1992 to EN 1999 is used (Count_NAD_*_Uses); the result of
// Print_NAD_EC0_Table, else 0.
int Print_NAD_EC0_If_Used(FILE *f);
// The tables of EN 1992, EN 1993, EN 1995, EN 1996 and EN 1999 in this order,
// each when its part is used.
void Print_NAD_Tables(FILE *f);

// The selection dialog that Edit_NAD_Selection and the warning sheet open;
// its result is passed on. Without one, they return 0.
typedef int (*NadSelectionDialogFct)(void);
void Set_NAD_Selection_Dialog(NadSelectionDialogFct fct);

// Back to the state of program start: no set chosen, none loaded, an empty
// list (the next getter loads "Deutschland" again).
void Unload_NAD_Set(void);
// Unload_NAD_Set and more: the values of the set cleared, the EC1 table
// definitions read again at the next reset, no selection dialog, and the
// missing built-in file noted again.
void Reset_NAD_Set_State(void);
