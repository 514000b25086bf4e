// Section search in national-annex set files and the module's two switches.
#pragma once
#include <cstdio>

// Verbose trace of the national-annex readers on standard output; off, and
// nothing in the program switches it on.
extern int nad_verbose;

// Result of Find_NAD_Section.
enum {
    NAD_SECTION_EOF = 0,    // end of file; the file is back where the search began
    NAD_SECTION_FOUND = 1,  // the file stands behind the title line
    NAD_SECTION_STOPPED = 2 // a stop line came first; the file is back where it began
};

// Searches from the current position for the line that begins with title
// (compared over the title's length). When version is given and a number
// follows the title on its line, the number is stored there. Lines of up to
// 299 characters are compared; longer lines are cut.
int Find_NAD_Section(FILE *f, const char *title, const char *stop_keyword, int *version);

// Selects the older edition texts of the German concrete standards (1 at
// program start).
void Set_Norm_Name_Variant(int variant);
// The start of a run: not verbose, norm-name variant 1.
void Reset_NAD_Section_State(void);
int Get_Norm_Name_Variant(void);
