// Print-list tables of the EN 1992 part of the national-annex set: EN 1992-1-1
// (buildings), EN 1992-1-2 (fire) and EN 1992-2 (concrete bridges), with the
// rule flags that choose their rows per application.
#pragma once
#include <cstdio>

// One flag per rule of part 2 (0 or 1), rewritten by Set_NAD_EC2_Rule_Flags.
// Rules 30 and 31 choose the building or the other set of partial factors.
#define NAD_EC2_RULE_COUNT 33
extern int NadEC2RuleFlags[NAD_EC2_RULE_COUNT];

void Set_NAD_EC2_Rule_Flags(void);
// The flags of the start: all 0.
void Reset_NAD_EC2_Rule_Flags(void);

// The heading block, the building table, the fire table (rule 27) and the
// bridge table (rule 31). Nothing without a file.
void Print_NAD_EC2_Table(FILE *f);
// The EN 1992-1-1 table.
void Print_NAD_EC2_Building_Table(FILE *f);
