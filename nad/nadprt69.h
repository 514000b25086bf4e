// Print-list tables of the EN 1996 (masonry) and EN 1999 (aluminium) parts of
// the national-annex set, with their rule flags.
#pragma once
#include <cstdio>

// EN 1996:
enum {
    NAD_EC6_RULE_FACTORS = 0,    // the rows of 2.4.3 and 2.4.4
    NAD_EC6_RULE_ACCIDENTAL = 1  // the accidental and seismic rows
};
#define NAD_EC6_RULE_COUNT 2
extern int NadEC6RuleFlags[NAD_EC6_RULE_COUNT];
// EN 1999:
enum {
    NAD_EC9_RULE_FACTORS = 0,   // the partial factors of 6.1.3
    NAD_EC9_RULE_GAMMA_M2 = 1,  // the gamma_M2 row
    NAD_EC9_RULE_JOINTS = 2     // the joint factors of 8.1.1 (shown with rule 0 only)
};
#define NAD_EC9_RULE_COUNT 3
extern int NadEC9RuleFlags[NAD_EC9_RULE_COUNT];

// Recompute the flags from the application registry.
void Set_NAD_EC6_Rule_Flags(void);
void Set_NAD_EC9_Rule_Flags(void);
// The flags of the start: all 0.
void Reset_NAD_EC69_Rule_Flags(void);

// The tables of the values of the set in force; nothing without a file.
void Print_NAD_EC6_Table(FILE *f);
void Print_NAD_EC9_Table(FILE *f);
