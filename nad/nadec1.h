// EN 1991 part of a national-annex parameter set: up to ten numeric tables of
// wind and snow loads. Their shape comes from the definition file
// DATA\NAD\WUSL-Tabs.def; the values of a set come from the built-in values
// file DATA\NAD\WUSL-Tabs.val or the user values file DRAM\WUSL-NADs.def,
// found by the set's name. Nothing of this part is stored in a set file.
#pragma once
#include "nad/nadio.h"

#include <cstdio>

#define NAD_EC1_TABLE_COUNT 10
// Limits of a table's shape in the definition file.
#define NAD_EC1_MAX_DIM 1000
#define NAD_EC1_MAX_CELLS 100000

struct NadEC1Table {
    char *title;        // first line of the definition (owned)
    char *unit;         // second line of the definition (owned)
    char *values_title; // title of the values last read or copied (owned); none when unloaded
    char *name;         // word after the column and row counts (owned)
    int columns;
    int rows;
    int loaded;         // 1 when values were read or copied into the table
    int layout[8];      // two groups of four; the 5th and 6th hold their differences
                        // to the 1st and 2nd
    double *values;     // rows x columns, row by row (owned)
};

struct NadEC1Tables {
    int variant;                       // 1 for national code 0, else 2
    int data_info[2];                  // from the "~DATA" line; 2, 2 before a set is read
    int table_flags[NAD_EC1_TABLE_COUNT];
    NadEC1Table *tables[NAD_EC1_TABLE_COUNT]; // table n (1 to 10) at index n-1; none when undefined
};

// Reads the definition file and allocates the tables, releasing the tables
// held before (the record must be zero-initialised or read by this module);
// the number of tables read, 0 when the file cannot be opened or is damaged
// (the record is then left as it was).
[[nodiscard]] int Read_NAD_EC1_Table_Defs(NadEC1Tables *t);
// data_info 2, 2, then the values of the built-in set "EC-Standardparameter".
void Init_NAD_EC1(NadEC1Tables *t);
// Loads the values of the named set from the user values file (user flag
// nonzero) or the built-in one; 1 when an entry of that name was read.
[[nodiscard]] ReadResult Read_NAD_EC1_By_Name(int user_flag, const char *name, NadEC1Tables *t);
// Opens a values file and reads every entry of exactly that name, a later one
// over an earlier one; 1 when one was read.
[[nodiscard]] ReadResult Find_NAD_EC1_Set(const char *path, const char *name, NadEC1Tables *t);
// Reads one entry's values from the current position up to the next line
// beginning with "#NAD" (consumed) or the end of the file. Results NAD_READ_*;
// a damaged entry leaves the tables as they were.
[[nodiscard]] NadReadResult Read_NAD_EC1_Values(FILE *f, NadEC1Tables *t);
// Writes the values block of all loaded tables; 1 when written.
[[nodiscard]] WriteResult Write_NAD_EC1_Values(FILE *f, const NadEC1Tables *t);
// Writes one set into the user values file, appended (flag nonzero) or as the
// only entry; 1 when written.
[[nodiscard]] WriteResult Write_NAD_EC1_User_Set(int append, const char *name, const NadEC1Tables *t);
// variant 1 and table 8 unloaded for code 0; variant 2 and table 9 unloaded otherwise.
void Set_NAD_EC1_Code(NadEC1Tables *t, int national_code);
// 1 when different, 0 when equal (the variant is not compared).
[[nodiscard]] DiffResult Compare_NAD_EC1(const NadEC1Tables *a, const NadEC1Tables *b);
// Copies the loaded tables (as "benutzerdefiniert, editierbar"), the flags and
// data_info into the tables the destination has; not the variant.
void Copy_NAD_EC1(NadEC1Tables *dst, const NadEC1Tables *src);
// Releases every table and sets its pointer to none.
void Free_NAD_EC1_Tables(NadEC1Tables *t);
