// Print-list table of the EN 1995 part of the national-annex set (timber),
// with the rule flags that choose its blocks per application.
#pragma once
#include <cstdio>

// Rule flags of the EN 1995 table and page (0 or 1; all 1 at start):
enum {
    NAD_EC5_RULE_HEADING = 0,         // the heading of the page, the relative-slenderness factor, tables side by side
    NAD_EC5_RULE_GAMMA_M = 1,         // material safety factors
    NAD_EC5_RULE_KMOD = 2,            // kmod
    NAD_EC5_RULE_KDEF = 3,            // kdef
    NAD_EC5_RULE_DEFLECTION = 4,      // deflection limits
    NAD_EC5_RULE_KCR = 5,             // the crack factor
    NAD_EC5_RULE_NET_DEFLECTION = 6,  // the net final deflection
    NAD_EC5_RULE_BASE_NORM = 7,       // the EN 1995-1-1 rows
    NAD_EC5_RULE_KSHAPE = 8           // the torsion factor kshape
};
#define NAD_EC5_RULE_COUNT 9
extern int NadEC5RuleFlags[NAD_EC5_RULE_COUNT];

// Recomputes the flags from the application registry.
void Set_NAD_EC5_Rule_Flags(void);
// The flags of the start: all 1.
void Reset_NAD_EC5_Rule_Flags(void);

// Writes the blocks of the EN 1995 values of the set in force; nothing
// without a file.
void Print_NAD_EC5_Table(FILE *f);
