// Row tables: a list of fixed-size records shown one row per record inside a
// view area. A cell callback places each row's fields; the table adds per-row
// buttons to delete or duplicate the row, a button under the last row to
// append a copy of the template row, optional row numbers, and optional
// column buttons whose menu sorts the column or fills it with a series.
//
// Tables are addressed by a handle 0 to ROW_TABLE_SLOTS - 1 into a fixed
// table of descriptors. Every operation does nothing (and answers 0 or none)
// for a handle out of range or a free descriptor. The table owns its rows'
// records; callers get pointers to them, valid until the row is deleted or
// the table cleared.
#pragma once

enum { ROW_TABLE_SLOTS = 55 };

// Button kinds of Set_Row_Table_Button.
enum { ROW_BUTTON_DELETE = 1, ROW_BUTTON_DUPLICATE = 2, ROW_BUTTON_APPEND = 3, ROW_BUTTON_NUMBERS = 4 };

// Column flags of Add_Row_Table_Column.
enum { ROW_COLUMN_SORTABLE = 1, ROW_COLUMN_FILLABLE = 2 };

// Results of Edit_Row_Table.
enum { ROW_EDIT_NOTHING = 0, ROW_EDIT_CELL = 1, ROW_EDIT_ROWS = 2 };

// Called with mode 1, the view area, the table's left x, the row's top y and
// the row's record: adds the row's fields to the area, bound to the record.
typedef void (*RowTableCellFct)(int mode, int area, int left_x, int row_y, void *record);
// Asked before a row goes by its delete button, with the table, the row's
// 1-based number and its record: 1 deletes it, 0 keeps it.
typedef int (*RowTableDeleteFct)(int table, int row, const void *record);

struct RowTableColumn {
    char format[36];  // printf format of the values, default "%14.8f"
    int x, y;         // the column button in the view area
    int user;         // kept for the caller
    int offset;       // of the column's double inside the row record
    int sortable;     // ROW_COLUMN_SORTABLE or 0
    int fillable;     // ROW_COLUMN_FILLABLE or 0
    RowTableColumn *next;
};

struct RowTableRow {
    void *record;
    RowTableRow *prev, *next;
};

struct RowTableButton {
    int enabled;
    int x, y; // offset from the row's left x and top y
};

struct RowTable {
    int in_use;
    int area;
    int count;
    int row_size;
    int top_y;
    int left_x, right_x;
    int row_height;
    int append_request; // set by the append button's hot zone
    int row_limit;      // from this count on no duplicate or append (0 none)
    RowTableButton delete_button, duplicate_button, append_button, numbers;
    // The hot zones of a view area store ints: the row whose delete or
    // duplicate button was clicked is kept by its 1-based number, the clicked
    // column by its 1-based place in the list (0: none).
    int row_to_delete;
    int row_to_duplicate;
    RowTableCellFct cell;
    RowTableDeleteFct ask_delete; // none: the delete button deletes at once
    RowTableDeleteFct offer_delete; // none: every row has its delete button
    RowTableColumn *first_column, *last_column;
    int clicked_column;
    RowTableRow *template_row;
    RowTableRow *first, *last;
    RowTableRow *cursor;
};

// The descriptor of a table in use, or none (for tests and the menu
// handlers).
RowTable *Get_Row_Table(int table);

// The handle, or -1 when all descriptors are in use (or the values cannot
// make a table: no view area, a row size or row height below 1).
int Create_Row_Table(int area, int top_y, int left_x, int right_x, int row_height, int row_size,
                     RowTableCellFct cell);
void Move_Row_Table(int table, int top_y, int left_x);
void Set_Row_Table_Button(int table, int kind, int x, int y);
void Set_Row_Table_Template(int table, const void *record);
void Set_Table_Row_Limit(int table, int limit);
// The question asked before a row is deleted by its button (none: no
// question).
void Set_Row_Table_Delete_Question(int table, RowTableDeleteFct ask);
// Which rows have a delete button: offer answers 1 for a row that has one,
// 0 for a row that shows none and cannot be deleted by its button (none:
// every row has one).
void Set_Row_Table_Delete_Offered(int table, RowTableDeleteFct offer);
// Appends a column; its 1-based place in the list, or 0 when it could not be
// added (also for an offset at which a double does not fit into the row).
int Add_Row_Table_Column(int table, int x, int y, int user, int flags, const char *format, int offset);
void Append_Table_Row(int table, const void *record);
void Clear_Table_Rows(int table);
int Get_Table_Row_Count(int table);
void *Get_First_Table_Row(int table);
void *Get_Next_Table_Row(int table);
// The 1-based place of the record in the table, 0 when it is not there.
int Get_Table_Row_Number(int table, const void *record);
// Adds the rows, buttons, row numbers and column buttons to the view area.
void Show_Row_Table(int table);
// Handles the mouse on the table: ROW_EDIT_NOTHING, ROW_EDIT_CELL (a cell or
// the column menu was handled) or ROW_EDIT_ROWS (rows deleted, duplicated or
// appended).
int Edit_Row_Table(int table);
// Carries out and clears the first request the hot zones left in the
// descriptor (row to delete, row to duplicate, append, clicked column, in
// this order, each only while its button kind is enabled): ROW_EDIT_ROWS
// when rows changed (a row that cannot be allocated is left out), ROW_EDIT_CELL
// after the column menu or a deletion its question kept back, -1 when none
// was pending.
int Handle_Row_Table_Requests(int table);
void Delete_Row_Table(int table);
void Delete_Row_Tables_of_View_Area(int area);

// The column operations of the column menu, on a column by its 1-based place.
// Sorting exchanges whole records by the column's value; rows whose value is
// not a number go to the end either way.
void Sort_Row_Table_Column(int table, int column, int ascending);
// Rows first to last (1-based, all rows for whole != 0) get start + k *
// increment, k counting from 0 at the first of them; the list's end stops it.
void Fill_Row_Table_Column(int table, int column, int whole, double first, double last, double start,
                           double increment);
// Menu handlers: work on the table and column whose menu is open.
void Sort_Table_Column_Ascending(void);
void Sort_Table_Column_Descending(void);
void Fill_Table_Column(void);
// The fill dialog "Tabellenspalte belegen" on a column: 1 when OK wrote the
// series, 0 when cancelled.
int Run_Table_Column_Fill_Dialog(int table, int column);

// The start of a run: every table deleted, the palettes and the fill
// dialog's place forgotten.
void Reset_Row_Table_State(void);
