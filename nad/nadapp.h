// Application registry: every installed program describes in a file
// APP<number>.DEF in its folder under EXEC which Eurocode parts and which rules
// of each part it uses. The registry is read once per run; the entry of the
// current program (by the host's application number) decides which rows the
// national-annex pages and tables show. Also the part-use counts.
#pragma once

#define APP_REGISTRY_SIZE 300
// Part mask of a program without registry entry: parts 0, 1, 2, 3, 5, 6, 9.
#define APP_DEFAULT_PART_MASK 623

struct AppRegistryEntry {
    char *name;          // "#NAME" text or the folder's name, upper case (owned)
    char *service;       // "#SERVICE" or "#GROUP" text, or "Bauteil" (owned)
    char *rule_words[10]; // rule word of each Eurocode part 0 to 9 (owned), or none
    int part_mask;       // bit n: the program uses Eurocode part n
    int app_number;      // the number in the file name
    int has_rule_words;  // 1 when "#NADS" was negative
};

// Scans the registry files once per run (again after a run without EXEC or
// without any folder under it) and makes the current program's entry current.
void Read_App_Registry(void);
// The current application number; 0 when the program has no entry.
int Get_App_Number(void);
// 1 when the rule (position from 0) of the Eurocode part (0 to 9) applies to
// the current program, 0 when its rule word switches it off or is too short.
[[nodiscard]] int Check_NAD_Rule(int part, int rule);
// 1 when the current entry carries rule words or no entry is current; 0 when
// it gives only a part mask.
[[nodiscard]] int Check_App_Rule_Words(void);
// Clears count rule flags; when the rule words decide (Check_App_Rule_Words),
// sets flag i to Check_NAD_Rule of the part and rule i and returns 1, else
// returns 0 and the caller decides by the application number.
int Set_Rule_Flags_From_Words(int part, int *flags, int count);
// Sets all count rule flags to value.
void Set_All_Rule_Flags(int *flags, int count, int value);
// 1 when all rules of all parts are to be shown (no entry for the program).
int App_All_Rules_Flag(void);
// The current part mask.
int Get_App_Part_Mask(void);

// The table of registry entries (for the display options).
int Get_App_Registry_Count(void);
const AppRegistryEntry *Get_App_Registry_Entry(int index);

// Forgets the scan and its entries, so that the next call scans again (the
// registry of another EXEC folder, another application number).
void Forget_App_Registry(void);
// The start of a run: Forget_App_Registry, no part-use answer, and the
// display-options dialog centred again at its next showing.
void Reset_NAD_App_State(void);

// Whether a declared use of a national-annex part is present: the answer of
// the function set by Set_NAD_Part_Use_Answer, 1 for every use without one
// (the answer of this program).
int Count_NAD_Part_Use(int use_id);
typedef int (*NadPartUseFct)(int use_id);
void Set_NAD_Part_Use_Answer(NadPartUseFct fct);
int Count_NAD_EC0_Uses(void);
int Count_NAD_EC2_Uses(void);
int Count_NAD_EC3_Uses(void);
int Count_NAD_EC5_Uses(void);
int Count_NAD_EC6_Uses(void);
int Count_NAD_EC9_Uses(void);

// The choice of the display options: all rules (has_entry 0) or the rules of
// the registry entry at index. The choice is in force for the rule tests at
// once; with take nonzero (OK) the part mask, the application number and the
// all-rules flag follow it.
void Set_App_Display_Choice(int has_entry, int index, int take);
// The dialog "Darstellungsoptionen": show all rules or optimise the display
// for one registered program. 1 after OK, 0 after cancel.
int Edit_Display_Options(void);
// The dialog shows centred on the screen at its next showing.
void Reset_Display_Options_Position(void);
