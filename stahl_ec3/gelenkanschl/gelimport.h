// Section forces for the load-table editor (gellastpg.h) from outside: from a
// component of the frame and beam programs through the host's component
// picker and section-force selection tool (vyrlib/vyrcut.h), and from a text
// file with the block '#S' (material/keyfile.h). Both imports explain
// themselves first in a question box "Nachfrage" and add the combinations
// to the active list. Both keep a normal force as it comes: a compression
// (N < 0) stays, the calculation then says of that combination what it says
// of one typed, and a box counts such combinations. The component import
// keeps V_y as the component gives it (the page then shows its column, as
// for a typed row that holds one), leaves out with a message the normal
// forces of a layout that enters none, warns of bending moments and names
// its combinations "Import Lk %d" counted from 1; the text import takes its
// names from the file. Both fill empty rows at the head of the list before
// they append. In refresh mode no box is shown and nothing is imported.
// Values are in kN and kNm.
#pragma once
#include "stahl_ec3/gelenkanschl/gellastpg.h"

enum {
    GELENKLASTEN_IMPORT_MAX = GELENKLASTEN_MAX_ROWS, // combinations an import takes
    GELENKLASTEN_IMPORT_NAME = 41,                   // a combination's name with its terminator
    GELENKLASTEN_MOMENT_LIST = 240                   // the list of combinations with moments
};

// Largest magnitude of a refused force or moment that passes without a word
// (kN, kNm).
#define GELENKLASTEN_IMPORT_LIMIT 1.0

// Parameters of the two question boxes.
struct GelenklastenImportInfo {
    int cuts;    // cuts (component) or 1 (text file)
    int values;  // values per combination
    int maximum; // combinations at most
    // The text file only: the values per combination with the transverse
    // forces V_y (0: the page takes none), and both layouts by name
    // ("N, Vz" and "N, Vz, Vy").
    int values_vy;
    const char *named;
    const char *named_vy;
};

// The content of the text import's question box, in pixels (its lines fit
// in it).
enum { GELENKLASTEN_TEXT_BOX_W = 520, GELENKLASTEN_TEXT_BOX_H = 313 };
// The component import's question box, for one cut and for two: wide enough
// for its longest line in the bold font.
constexpr int GELENKLASTEN_FORCE_BOX_W[2] = {350, 350}, GELENKLASTEN_FORCE_BOX_H[2] = {140, 160};

// What a component import left out or has to say.
struct GelenklastenImportCheck {
    int moments;        // a moment above 1 kNm
    int ignored_n;      // normal forces ignored (the list shows none)
    int negative_n;     // combinations taken with a compression (N < 0 beyond the no-load limit)
    int negative_first; // the number of the first of them
    char moment_list[GELENKLASTEN_MOMENT_LIST + 1]; // " %d," per combination with moments
};

// Import from a component: 1 when combinations were added to the active
// list, else 0 (no active list, refresh mode, cancelled, no component, no
// rows, two cuts of which one has no object). A successful import appends
// its record to the import information file.
int Import_Gelenklasten(void);
// Import from a '#S' text file chosen on the file sheet: 1 when rows were
// appended to the active list, else 0 (also when the sheet was cancelled:
// then without a box). Every force is taken as the file writes it, in double
// precision as the number fields read it: a compression (N < 0) stays, and
// the calculation then says of that combination what it says of one typed
// (the closing box counts such rows). The file's own count of numbers a line
// decides its layout: the values of the list without the transverse force
// V_y, or with it (then the rows get it and the page shows its column); the
// rest of the line is the name. Where the page hides V_y and every line holds
// the one number more, the person is asked (Answer_is_Yes, "Nachfrage",
// default: the number is part of the name, as the list without V_y reads
// it); with nobody to ask that reading is taken and the closing box says so.
// A file whose combinations hold more numbers than either layout, or some
// the one and some the other, is refused with the layouts named
// ("Kombination %d: der Name beginnt mit der Zahl ..."): no name begins with
// a force. A token that is no number, beyond a double's range or nearer to
// 0 than a double holds, and a force beyond GELENKLASTEN_MAX_FORCE (1e7 kN,
// which the load table's reader refuses) refuse the whole file in the words
// of the number fields, naming the file's line and the combination ("Zeile
// %d (Kombination %d): «...» liegt außerhalb des Bereichs ..."). The list
// takes rows up to 10000: of a file that does not fit, the first
// combinations are taken and the closing box names the rest with their
// lines; empty rows at the list's head are filled first. Names of a file
// that is UTF-8 throughout are converted to code page
// 850 (a character it lacks becomes '?', named with its line in the closing
// box); other bytes stand as they are. The component import refuses forces
// beyond the limit the same way ("Lk %d: ...").
int Import_Gelenklasten_Text_File(void);
// The information box about the imports so far ("Info", 700 pixels wide).
void Show_Gelenklasten_Import_Info(void);

// Content callbacks of the question boxes; user is a GelenklastenImportInfo.
// Nothing without parameters or with a cut count below 1.
void Draw_Force_Import_Info(int area, int x, int *y, void *user);
void Draw_Text_Import_Info(int area, int x, int *y, void *user);

// The values per combination of the list's layout as it is shown (the V_y
// flag of gelcalc.h); a text file may hold those without V_y as well.
int Gelenklasten_Text_Values(int sides, int hide_n, int hide_v);
// Converts the forces of one result row (six values N, V_y, V_z, M_x, M_y,
// M_z per cut) of combination number into the list row of the layout
// (sides, hide_n, hide_v of the row), noting in check what was left out
// and a compression, which is kept as it comes. V_y is kept whether the
// page shows its column or not (a layout with hide_v takes no V_z and V_y).
// A force is taken as the decimals the component wrote (the shortest that
// give its single-precision value: 40.1f becomes 40.1, as typed). Values
// not delivered stay as they are.
void Convert_Imported_Forces(const float *forces, int cuts, int number, GelenklastenListRow *row,
                             GelenklastenImportCheck *check);
// Puts the rows into the list: empty rows (all six values below 0.01 in
// magnitude) from the first on take the rows until a row with values comes;
// the rest is appended while the list holds fewer than 10000. The number of
// rows placed.
int Add_Imported_Gelenklasten_Rows(int list, const GelenklastenListRow *rows, int n);
// The message box of a component import's notes (none when there is
// nothing to say): moments, normal forces ignored, the combinations taken
// with a compression ("1 Kombination hat eine Druckkraft N < 0 (Import Lk
// 3): übernommen, wie das Bauteil sie liefert." and that the calculation
// does not verify them).
void Show_Import_Refusals(const GelenklastenImportCheck *check);

// The start of a run: nothing kept (the work buffers live only for an import).
void Reset_Gelenklasten_Import_State(void);
