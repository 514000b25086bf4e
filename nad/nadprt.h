// Print-list tables of the national-annex parameters: the common layout
// (heading block, header block of one standard, three-column body), the
// partial-factor rows, the EN 1993 rule flags and the EN 1993 tables.
#pragma once
#include <cstdio>

// Rule flags of the EN 1993 tables and pages (0 or 1), rewritten by every
// Set_NAD_EC3_Rule_Flags, indexed by the rules of part 3 in the application
// registry:
enum {
    NAD_EC3_RULE_GAMMA_M0_M1 = 0,   // the partial factors of 6.1(1) (also the accidental block, gamma_M2, EN 1993-1-8)
    NAD_EC3_RULE_GAMMA_M2 = 1,      // the gamma_M2 row
    NAD_EC3_RULE_JOINT_WORDING = 2, // the wording for joints
    NAD_EC3_RULE_TABLE_1_8 = 3,     // the EN 1993-1-8 table
    NAD_EC3_RULE_ACCIDENTAL = 4,    // the accidental situation
    NAD_EC3_RULE_LTB = 5,           // lateral-torsional buckling
    NAD_EC3_RULE_TABLE_1_5 = 6,     // EN 1993-1-5
    NAD_EC3_RULE_TABLE_1_9 = 7,     // EN 1993-1-9
    NAD_EC3_RULE_TABLE_6 = 8,       // EN 1993-6
    NAD_EC3_RULE_TABLE_1_2 = 9      // EN 1993-1-2 (fire)
};
#define NAD_EC3_RULE_COUNT 10
extern int NadEC3RuleFlags[NAD_EC3_RULE_COUNT];

// Recomputes the flags from the application registry.
void Set_NAD_EC3_Rule_Flags(void);
// The flags of the start: all 0.
void Reset_NAD_EC3_Rule_Flags(void);

// The heading block "Ausgewählte Bemessungsparameter des nationalen Anhangs"
// with the set's name, then the five EN 1993 tables.
void Print_NAD_EC3_Tables(FILE *f);
// EN 1993-1-1 (partial factors, lateral-torsional buckling) and, with its
// rule, EN 1993-1-2 (fire).
void Print_NAD_EC3_1_Table(FILE *f);
void Print_NAD_EC3_8_Table(FILE *f);   // EN 1993-1-8, joints
// The partial factors of EN 1993-1-1 that the checks of a joint print
// (gamma_M0, gamma_M1, gamma_M2 with the joints' wording), without the rows
// that do not apply to a joint (accidental situation, lateral-torsional
// buckling, fire); with tying set, also the fixed gamma_Mu of the tying rule
// (ECCS 126), which takes the place of gamma_M2 for a tie.
void Print_NAD_EC3_Joint_Table(FILE *f, int tying);
// gamma_Mu of the tying rule: fixed, no value of an annex.
#define NAD_EC3_GAMMA_MU 1.10
void Print_NAD_EC3_1_5_Table(FILE *f); // EN 1993-1-5, shear lag and shear buckling
void Print_NAD_EC3_1_9_Table(FILE *f); // EN 1993-1-9, fatigue
void Print_NAD_EC3_6_Table(FILE *f);   // EN 1993-6, crane supporting structures

// The decimals a partial factor is shown and printed with: 2, or 3 when the
// value has a third one (1.125), so that the number shown is the one used.
int NAD_Factor_Decimals(double value);

// --- the common layout, shared by the tables of every part ---
// The text of a heading block: the title line (" " and the title) and the
// name of the set in force, then the closing position step.
void Print_NAD_Heading_Text(FILE *f, const char *title);
// Header block of one standard: its designation (norm code, long form without
// edition) and ", NA " with the name of the set in force.
void Print_NAD_Table_Header(FILE *f, int norm_code);
// Header block of one standard with its designation alone (no set name).
void Print_NAD_Norm_Block(FILE *f, int norm_code);
// Start of the three-column body with its column titles.
void Print_NAD_Table_Body_Start(FILE *f);
// A partial-factor row: gamma with the subscript, " = ", the value with two
// decimals and the meaning.
void Print_NAD_Factor_Row(FILE *f, const char *subscript, double value, const char *meaning);
