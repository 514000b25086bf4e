// Dialog kit: the header rows and legend of a table of factors, and the page
// on which the user sees how many program hints are switched off and switches
// them on again. Both draw into the kit's current view area.
#pragma once

enum {
    FACTOR_TITLE_SIZE = 101,
    FACTOR_SYMBOL_SIZE = 51,
    FACTOR_INDEX_SIZE = 11,
    FACTOR_UNIT_SIZE = 21,
    PROGRAM_HINT_COUNT = 4,
};

struct FactorColumn {
    char title[FACTOR_TITLE_SIZE];   // long name, shown in the legend
    char symbol[FACTOR_SYMBOL_SIZE]; // formula symbol in the header
    char index[FACTOR_INDEX_SIZE];   // index of the symbol
    char unit[FACTOR_UNIT_SIZE];     // unit in the second header row
    int x;                           // left edge from the table's left edge
    int format;                      // kept for the caller
    int width;                       // column width in pixels
    int gap;                         // space after the column
};

struct FactorColumnTable {
    int setting0;
    int left_margin;
    int settings[5];
    int count;
    int capacity; // columns the table has room for
    FactorColumn *columns;
    int rule_end; // right end of the header rule; -1 none
};

// Settings and margin reset, room for n default columns, count 0.
void Init_Factor_Column_Table(FactorColumnTable *t, int n);
// The settings but the margin and the first one reset, count 0, the table's
// own columns dropped (not freed: they belong to whoever had them); n default
// columns go to *columns, grown from its old value.
void Init_Factor_Column_Array(FactorColumnTable *t, int n, FactorColumn **columns);
void Free_Factor_Column_Table(FactorColumnTable *t);
int Get_Factor_Table_Width(const FactorColumnTable *t);
// Fills the next column, its x at the table's width so far. A table that is
// full takes no further column: returns 0 then, else 1.
int Add_Factor_Column(FactorColumnTable *t, const char *title, const char *symbol, const char *index,
                      const char *unit, int format, int width, int gap);

void Add_Factor_Column_Headers(int x, int y, int unused, int n, const FactorColumn *columns);
void Add_Factor_Table_Header(int x, int y, const FactorColumnTable *t);
void Add_Factor_Legend(int x, int y, int n, const FactorColumn *columns);

// Builds the hints page into the area; flags are the caller's four hint
// switches (1 shown, 0 off). A click on its button asks for all hints to be
// switched on at the next build.
void Add_Program_Hints_Panel(int area, int *flags, int width);
// The further entry point of the family; does nothing.
void Program_Hints_Panel_Idle(void);
// The reactivation request of the panel (1 after a click on its button).
int *Get_Program_Hints_Request(void);
void Reset_Factor_Table_State(void);
