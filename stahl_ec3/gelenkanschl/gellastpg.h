// The load-table editor of the register page "Schnittgrößen im Gelenk": the
// load combinations of the typed connection as an editable row table (kN on
// the screen, N in the GelenklastenTable), with the header picture and the
// sketch that match the list's layout, rows that can be edited, appended,
// duplicated and deleted, a request to clear the table and the requests of
// the section-force imports (gelimport.h).
//
// Two lists may exist: list A for rows_a and list B for rows_b; the editor
// builds the list of the table's active array: list B (forces at the hinge),
// or list A when the table holds its forces at the reference point (mode 0). The lists persist between passes
// of the main loop until Store_Gelenklasten_Lists takes them into the table.
// All state is static for the run (one thread).
#pragma once
#include "stahl_ec3/gelenkanschl/gelenklast.h"

enum {
    GELENKLASTEN_LIST_ROW_HEIGHT = 22,
    GELENKLASTEN_NUMBER_COLUMN = 47,  // the row numbers
    GELENKLASTEN_VALUE_COLUMN = 82,   // one value column
    GELENKLASTEN_NAME_COLUMN = 340,   // the name
    GELENKLASTEN_PAGE_CODE = 100      // edit events of the page
};

// The titles of the boxes an import shows (its refusals and its counts).
#define GELENKLASTEN_IMPORT_TEXT_TITLE "Schnittgrößen aus Text-Datei"
#define GELENKLASTEN_IMPORT_COMPONENT_TITLE "Schnittgrößen aus Bauteil"

// Layouts of a list (sides).
enum {
    GELENKLASTEN_SIDES_BOTH = 1,
    GELENKLASTEN_SIDES_RIGHT = 2, // side 1 only
    GELENKLASTEN_SIDES_LEFT = 3   // side 2 only
};

// One row of a list: the values in kN, the name padded with blanks to 40
// characters, and the layout with which it is drawn.
struct GelenklastenListRow {
    char name[GELENKLASTEN_NAME_SIZE];
    double N1;
    double N2;
    double V1z;
    double V2z;
    double V1y;
    double V2y;
    int sides;  // GELENKLASTEN_SIDES_*
    int hide_n; // 1: no normal forces shown
    int hide_v; // 1: no shear and transverse forces shown
};

// The requests of the page's buttons: each is set by its button (the page
// builds them with these addresses) and cleared by Handle_Gelenklasten_Event.
struct GelenklastenRequests {
    int import_component; // section forces from a component
    int import_info;      // the information box about the last import
    int import_text;      // section forces from a '#S' text file
    int clear_table;      // "Tabelle löschen"
};
GelenklastenRequests *Get_Gelenklasten_Requests(void);

// Adds the header picture at (x, *y) and the sketch for the layout to the
// view area (in the box (590, 400) to (930, 630) for one value column, moved
// right by 82 for each further one), then builds list B from the table's rows_b (list A from rows_a in
// mode 0) unless it exists with the same layout (the V_y flag of gelcalc.h included). A list of another
// layout, or the other array's list after a change of mode, is first taken back into the table (both
// arrays then have the list's count; the other array keeps its leading rows and gains blank ones) and
// deleted. The new list lies at top *y + 70,
// left x + 5, right edge x + the value columns + 340, with the row limit
// 10000. picture_kind 3 selects the fin-plate pictures. *y and width are not
// changed or used otherwise. Nothing without a table.
void Draw_Gelenklasten_Editor(GelenklastenTable *table, int sides, int picture_kind, int hide_n, int hide_v,
                              int area, int x, int *y, int width);
// 1 when a row of the active array's list (list A in mode 0, else list B),
// or without it of the array itself, holds a
// transverse force V_1y (one that is not below the zero limit of a force).
int Gelenklasten_Rows_Hold_Vy(const GelenklastenTable *table);
// Shows list B (without one list A; Activate_Gelenklasten_List_A list A) in
// its view area and makes it the active list; nothing when it does not exist.
void Activate_Gelenklasten_List(void);
void Activate_Gelenklasten_List_A(void);
// A row table of list rows (cells by Draw_Gelenklasten_Row) with its
// template (name of 40 blanks, zeros, the layout), its buttons and one row per
// table row (name padded to 40 characters, values in kN: N / 1000). A row that
// holds a force or a name goes by its delete button only after the question
// "Lastkombination <n> «<name>» löschen?" ("Lastkombination <n> löschen?"
// without a name), no by default; a blank row goes at once. The handle,
// or -1 when no table could be made.
int Create_Gelenklasten_List(int area, int top_y, int left_x, int right_x, int count, const GelenklastenRow *rows,
                             int sides, int hide_n, int hide_v);
int Create_Empty_Gelenklasten_List(int area, int top_y, int left_x, int right_x, int sides, int hide_n, int hide_v);
// A row name cut at 40 characters and padded with blanks to exactly 40 (dst
// holds GELENKLASTEN_NAME_SIZE bytes).
void Pad_Gelenklasten_Name(char *dst, const char *src);
// Appends a row to a list; the out-of-memory stop when the table could not
// take it.
void Append_Gelenklasten_List_Row(int list, const GelenklastenListRow *row);
// The cell callback: the row's value fields ("%8.2f", 82 pixels apart from
// x + 47) in the layout's order, then the name as a text field; 1. A force
// with a third decimal (whole newtons, 60.125 kN) takes "%8.3f" where it
// fits, so that the field shows the force the print list prints; one wider
// than eight places "%9.0f".
int Draw_Gelenklasten_Row(int area, int x, int y, GelenklastenListRow *row);
// Frees *rows and allocates n rows (the list's row count when n < 0; at
// least 1) with names of 40 blanks, then copies the list's rows in order
// (kN to N: a value the page still shows as it showed the old row's force at
// the same index keeps that force to the bit; a decimal of three places
// becomes its whole newtons). A list that does not exist gives blank rows.
void Copy_List_To_Gelenklasten(int list, int *count, GelenklastenRow **rows, int n);
// Takes the active list into its array (count from the list) and the other
// list into the other array with the same count (without another list the
// other array keeps its leading rows and gains blank ones: what a file holds
// there is never lost), deletes both lists and clears the handles. Nothing
// without an active list or table.
void Store_Gelenklasten_Lists(GelenklastenTable *table);
// An edit event of the page: the first pending request (component import,
// import information, text import, clearing the table after the question
// "Alle Lastkombinationen löschen?", no by default) is carried out and
// -1 returned; without one the event goes to the active list
// (Edit_Row_Table) and its result is returned, 1 answered with -1. 0 when no
// list is active. A force typed into a cell beyond ±1e7 kN (the input file's
// limit, GELENKLASTEN_MAX_FORCE) or not finite is refused: a box says so and
// the cell gets back the value it had before the event.
int Handle_Gelenklasten_Event(void);

// The handle of the active list, of list A and of list B (-1 when none).
int Get_Gelenklasten_Active_List(void);
int Get_Gelenklasten_List_A(void);
int Get_Gelenklasten_List_B(void);
// Width of the value columns with the row numbers: 47 + 82 per value column
// shown (the V_y flag of gelcalc.h decides on the transverse forces).
int Gelenklasten_Value_Columns_Width(int sides, int hide_n, int hide_v);
// The header picture (its width in *width) and the sketch of a layout; static
// texts.
const char *Gelenklasten_Header_Picture(int sides, int hide_n, int hide_v, int *width);
const char *Gelenklasten_Sketch_Picture(int sides, int picture_kind, int hide_n, int hide_v);

// The start of a run: both lists deleted, no requests, no layout.
void Reset_Gelenklasten_Page_State(void);
