// Verdict and colour texts of the print list: colour switches, the verdict
// words, relation signs whose violated side is red, and whole verdict lines.
// Every snippet lives in a static buffer of its own, valid until the same
// snippet is asked for again, so one line may use several snippets at once.
#pragma once
#include "host/results.h"

#include <cstdio>

// Shared texts of the formula lines.
extern const char OLI_Line_Prefix[];  // starts every line of the checks; empty
extern const char OLI_Mult_Dot[];     // raised multiplication dot
extern const char OLI_Raised_Dot[];   // the same dot
// The dot between two printed numbers, with a blank on each side: set close
// it reads as a decimal point ("1.692·60.0" as "1.692.60.0").
extern const char OLI_Value_Dot[];
extern const char OLI_Perp_Text[];    // subscript for "perpendicular"
extern const char OLI_Sub_Perpendicular[];
extern const char OLI_Par_Text[];     // subscript for "parallel"
extern const char OLI_Sub_Parallel[];
extern const double OLI_Tab_Column_Width; // cm of one tab column

// Set by checks when a condition of EN 1993-1-8 is not kept; the condition
// note prints once and clears it.
extern int EC3_Condition_Flag;

// Colour switches.
const char *Get_OLI_Grey(void);
const char *Get_OLI_Violet(void);
const char *Get_OLI_Blue(void);
const char *Get_OLI_Red(void);
const char *Get_OLI_Color_Reset(void);

// Verdict words; empty while the verdicts are off.
const char *Get_OLI_Ok(void);
const char *Get_OLI_Not_Ok(void);
const char *Get_OLI_EC3_Condition(void);
const char *Get_OLI_Alert(void);
const char *Get_OLI_Alert_Blue(void);
// The warning "!!" of an open demand or an open check (what the engineer
// still has to show): violet, as the open notes of the final result.
const char *Get_OLI_Alert_Violet(void);
int Set_OLI_Verdicts_Off(int off);
// The tolerance in % that the user declared for the verdict of the
// calculation being printed (0: none): a utilisation above 1 but below
// 1 + tolerance passes, in every line that judges one, and the line says so
// (Get_OLI_Utilisation_Verdict). Set by the calculation for its print list;
// answers the one it replaces. A value that is not a positive number is none.
double Set_OLI_Verdict_Tolerance(double percent);
double Get_OLI_Verdict_Tolerance(void);
// The start of a run: the verdicts on, no tolerance and the condition flag clear.
void Reset_Verdict_State(void);

// A text of up to 200 characters in colour; a longer one gives the
// "nicht ok !!" verdict in its place.
const char *Format_OLI_Red_Alert(const char *text);
const char *Format_OLI_Violet(const char *text);
const char *Format_OLI_Grey(const char *text);

// Relation signs with the tolerance TOL_PRESENT (0.001); the violated side is
// red.
const char *Get_OLI_Sign_Le(double a, double b);
const char *Get_OLI_Sign_Ge(double a, double b);

const char *Get_OLI_Proof_Done(void);
const char *Get_OLI_Capacity_Failed(void);

// Verdict lines into the open paragraph: PrintResult, PRINT_OK without a file
// (nothing written), else what the paragraph writer returns.
PrintResult Print_OLI_Proof_Failed(FILE *file, const char *reference);
PrintResult Print_OLI_Calc_Error(FILE *file, const char *what);
PrintResult Print_OLI_Red_Note(FILE *file, const char *message);
PrintResult Print_OLI_Ok_Note(FILE *file, const char *text);
PrintResult Print_OLI_EC3_Condition_Note(FILE *file);
PrintResult Print_OLI_Not_Calculated(FILE *file, const char *name);
PrintResult Print_OLI_Datacheck_Error(FILE *file, const char *what);
PrintResult Print_OLI_Violet_Note(FILE *file, const char *message);

// Page sizes of the section plots in cm: 18 wide, 24 high.
void Get_Plot_Page_Size(int unused, double *width, double *height);
