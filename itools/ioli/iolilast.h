// Load-combination table of the print list: one line per combination with
// its number, optionally its name and its design situation, and the
// combination written out as factors and load-case names, such as
// 1.35·Lf1+1.5·(Lf2+Lf3).
#pragma once
#include "host/results.h"

#include <cstdio>

enum {
    OLI_COMBINATION_TEXT_MIN = 10, // common length of the texts, the end included
    OLI_COMBINATION_TEXT_MAX = 75,
    OLI_COMBINATION_NAME_MAX = 30, // names and situations are cut to it
};

typedef const char *(*OliLoadCaseLabel)(int index);
typedef const char *(*OliSituationLabel)(int situation);

struct OliCombination {
    char *name;       // owned; null prints "???"
    int situation;
    double *factor1;  // per load case, initially 1.0
    double *factor2;  // per load case, initially 1.0
};

struct OliCombinationTable {
    int plain_layout;   // nonzero: OliTabelle flags 9, else 1
    int no_names;       // nonzero: no name column
    int no_situations;  // nonzero: no design-situation column
    int load_cases;
    int *load_case_number; // -1 leaves the load case out
    int combinations;
    OliCombination *combination;
    OliLoadCaseLabel load_case_label;   // none: "Lf" and the number
    OliSituationLabel situation_label;  // none: "???"
};

void Init_OLI_Combination_Table(int load_cases, int combinations, OliCombinationTable *table);
void Free_OLI_Combination_Table(OliCombinationTable *table);
// Sets the owned name of combination i (a copy).
void Set_OLI_Combination_Name(OliCombinationTable *table, int i, const char *name);
// Builds the combination texts and, with a file, writes the table; ends with
// OLI_setFlags 896. Returns the result of the table writer (PRINT_OK, or
// PRINT_FAILED when it refused the table).
PrintResult Print_OLI_Combination_Table(FILE *file, OliCombinationTable *table);
// Combination text i of the last table, or "???".
const char *Get_OLI_Combination_Text(int i);
// Common length of the texts of the last table (the end included).
int Get_OLI_Combination_Text_Length(void);

// Frees the texts of the last table: none is kept.
void Reset_OLI_Combination_State(void);
