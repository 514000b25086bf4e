// Cells of the print-list tables: reading a column's value of a row, the
// marker values printed as texts, and the formatting of one cell (the text a
// table line carries for it, its separating blank included).
#pragma once
#include "itools/ioli/iolitab.h"

enum {
    OLI_TABLE_CELL_SIZE = 4096, // buffer of one formatted cell
    OLI_TABLE_MAX_WIDTH = 999,  // widths beyond it are cut to it
    OLI_TABLE_MAX_TEXT = 1000,  // longer texts print as "?????"
};

enum OliColumnKind {
    OLI_KIND_NUMBER = 0,
    OLI_KIND_TEXT,       // "TXT..."
    OLI_KIND_CHAR,       // "CHAR"
    OLI_KIND_REBAR,      // "GEW..."
    OLI_KIND_ROW_NUMBER, // "ZZ"
};

int Get_OLI_Table_Kind(const char *unit);
// The unit text printed in the unit line: the unit of a numeric column, the
// text from the fifth character of "TXT" and "GEW" kinds, else empty.
const char *Get_OLI_Table_Unit_Text(const char *unit);

// Value of a row of a numeric column; a missing data array gives the blank marker.
double Get_OLI_Table_Value(const void *data, int stride, int row);
// Marker text of a marker value, or null for an ordinary value.
const char *Get_OLI_Table_Marker(double value);
// 1 for the markers 2e100, -2e100, 3e100 and -3e100, which the extremes ignore.
int Is_OLI_Table_Ignored_Value(double value);

// The cell of a row of a column of OliTabelle: column_width is the computed
// width, width and decimals the declared ones; key points to the row's key
// number or is null. Returns buffer (OLI_TABLE_CELL_SIZE bytes).
char *Format_OLI_Table_Cell(const OliTableColumn *column, const void *data, int row, int column_width, int width,
                            int decimals, double factor, int underline, int bold, char *buffer, const int *key);
// The cell formatter of Write_OLI_Record_Table: dense data, no bold, no keys.
char *Format_OLI_Table_Cell_Plain(const char *kind, const void *data, int row, int column_width, int width,
                                  int decimals, double factor, int underline, char *buffer);
