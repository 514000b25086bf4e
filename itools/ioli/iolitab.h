// Print-list tables: a table of numbers and texts described column by column
// (OliTableColumn) written as one "#SHOWTABLE" block, with row selection,
// computed column widths, header lines, emphasis of extreme values, an
// optional sum line and the explanations of the keys used in the cells; and
// a table described line by line (OliTableLine).
#pragma once
#include "host/results.h"

#include <cstdio>

enum {
    OLI_TABLE_TITLE_SIZE = 100,
    OLI_TABLE_LABEL_SIZE = 75,
    OLI_TABLE_UNIT_SIZE = 45,
    OLI_TABLE_LINE_NAME_SIZE = 45,
    OLI_TABLE_LINE_UNIT_SIZE = 15,
    OLI_TABLE_HEAD_MAX = 256, // printed places of a header line
};

// Flags of OliTabelle (only the low 16 bits count).
enum {
    OLI_TAB_NO_UNITS = 0x1,      // no unit line
    OLI_TAB_SKIP_ZERO = 0x2,     // rows whose numeric cells are all zero are left out
    OLI_TAB_NO_MOVES = 0x4,      // no vertical moves before and after the table
    OLI_TAB_LAYOUT2 = 0x8,       // extra layout record " 0 0 0 0 0 0 0 2"
    OLI_TAB_EVENTS = 0x10,       // only the rows where something happens
    OLI_TAB_FIT = 0x20,          // numeric columns widened to their widest value
    OLI_TAB_KEEP = 0x40,         // OLI_setFlags 640 before and 896 after the table
    OLI_TAB_NO_HEAD_WIDTH = 0x80, // labels and units do not widen the columns
    OLI_TAB_EXTREMES = 0x100,    // the rows of each numeric column's extremes
    OLI_TAB_REVERSE = 0x200,     // rows in reverse order
    OLI_TAB_KEEP896 = 0x400,     // OLI_setFlags 896 before the table instead of 640
};

// Marker values of numeric data, printed as texts.
#define OLI_VALUE_INFINITE 1e100   // " ý  " (the print font's infinity), "-ý  " when negative
#define OLI_VALUE_NOT_GIVEN 2e100  // "n.e. "
#define OLI_VALUE_AUTO 3e100       // "auto"
#define OLI_VALUE_NONE (-2e100)    // "---"
#define OLI_VALUE_BLANK (-3e100)   // four blanks

// One reinforcement layer of a "GEW" column.
struct OliRebarLayer {
    int bars;     // 0 empty cell, negative "---  "
    int bundle;   // bars per bundle
    int diameter; // index 0..11 into the bar diameters
};

struct OliTableColumn {
    char title[OLI_TABLE_TITLE_SIZE]; // group title; "=" joins the group title of the column before
    char label[OLI_TABLE_LABEL_SIZE]; // heading; a first '-' left-aligns it, '+' right-aligns it
    char unit[OLI_TABLE_UNIT_SIZE];   // "TXT", "CHAR", "GEW", "ZZ" or the unit of a numeric column
    int width;                        // minimum width in characters
    int decimals;                     // decimals; first number of "ZZ"; text length of "TXT"
    const void *data;                 // doubles, texts, chars or OliRebarLayer records per row
    int stride;                       // > 0: bytes from one row's value to the next
    double factor;                    // numeric values are multiplied by it
    int underline_mark;               // which row is underlined (mark codes)
    int bold_mark;                    // which row is bold (mark codes)
    const int *row_bold;              // per row: nonzero makes the numeric cell bold
    int sum;                          // nonzero: the column is summed
    const int *row_keys;              // per row: the number of a key shown after the cell
};

// Options of Write_OLI_Table_With_Options.
struct OliTableOptions {
    int flags;
    int *row_mask;         // per row, 0: never printed; owned
    const int *separators; // per row, or none
    const int *groups;     // per output line, or none
    int reference_column;  // -1 none
};

// One print line of Write_OLI_Record_Table.
struct OliTableLine {
    char name[OLI_TABLE_LINE_NAME_SIZE];
    char unit[OLI_TABLE_LINE_UNIT_SIZE]; // unit or kind as for the columns
    int width;
    int decimals;
    const void *data; // the values of all columns
    double factor;
};

// Reallocates *array to count columns with their defaults and remembers count
// as the allocated column count. Returns *array.
OliTableColumn *Alloc_OLI_Table_Columns(int count, OliTableColumn **array);
void Free_OLI_Table_Columns(OliTableColumn **array);
int Get_OLI_Table_Allocated_Columns(void);
// Sets the allocated column count again (after a writer allocated columns of
// its own for a while).
void Set_OLI_Table_Allocated_Columns(int count);
void Init_OLI_Table_Column(OliTableColumn *column);
// 0 for the kinds "TXT", "CHAR", "GEW" and "ZZ", 1 otherwise.
int Is_OLI_Table_Numeric_Column(const OliTableColumn *column);

void Set_OLI_Table_Long_Rows(int rows);
int Get_OLI_Table_Long_Rows(void);
// The start of a run: no columns counted as allocated, long tables from 100
// rows.
void Reset_OLI_Table_State(void);

void Init_OLI_Table_Options(OliTableOptions *options, int rows);
void Free_OLI_Table_Options(OliTableOptions *options);
// The table writers answer a PrintResult: PRINT_FAILED when more columns are
// given than were allocated (the table is refused with a message and nothing
// is written), else PRINT_OK (also for a table without rows, columns or file,
// of which nothing is written).
[[nodiscard]] PrintResult Write_OLI_Table_With_Options(FILE *file, int rows, int columns, const OliTableColumn *column,
                                                       const OliTableOptions *options);
[[nodiscard]] PrintResult OliTabelle(FILE *file, int columns, int rows, const OliTableColumn *column,
                                     const int *row_mask, const int *separators, int selector, unsigned flags,
                                     const int *head_counts, char **head_lines, int note_count, char **notes);

// A table with one print line per record.
void Write_OLI_Record_Table(FILE *file, int lines, int columns, const OliTableLine *line);
