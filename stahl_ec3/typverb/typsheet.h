// The interactive sheet: one frameless sheet over the whole screen with the
// toolbar, the register of the two pages (10001 typed connection, 10004
// section forces at the joint) and the view area of the page content, and
// the main loop that builds the current page, lets the host's sheet editor
// wait for the user and carries out what the user chose: a page change, an
// edit in the page (recomputed at once when the online switch is on) or one
// of the toolbar's actions.
//
// Toolbar actions (the button's action code):
//     9 online on/off, 8 national annex, 1 print options, 2 preview,
//     3 print, 4 plot, 6 help, 7 end.
//
// Unlike the plain form of the loop:
// - saving ("speichern und beenden") writes the input file through a
//   temporary file that is renamed over the old one only when every write
//   succeeded; when it fails, a box says so, the old file stays as it was
//   and the loop goes on (it never ends with "saved" when nothing was saved);
// - a print list that cannot be written is reported in a box and no viewer,
//   printer or plan tool is started on the old one;
// - F1 shows the page's help, as the toolbar's "Hilfe" does;
// - preview, print and plot act once on a double click: its second click,
//   which would start the viewer, the printer or the plan tool again, is
//   not taken (Host_Press_Is_Double_Click);
// - when the host's sheet editor comes back because nobody is left at the
//   screen (headless with the script used up, or a window whose wait limit
//   ran out) and the close handler did not end the run, the loop ends
//   without saving.
#pragma once

#include "kvixextr/widgets/toolbar.h"

// Action codes of the toolbar.
enum {
    TYPSHEET_PRINT_OPTIONS = 1,
    TYPSHEET_PREVIEW = 2,
    TYPSHEET_PRINT = 3,
    TYPSHEET_PLOT = 4,
    TYPSHEET_HELP = 6,
    TYPSHEET_END = 7,
    TYPSHEET_NAD = 8,
    TYPSHEET_ONLINE = 9
};

// The title of the boxes that follow a save ("Die Eingabe ist gespeichert. ...").
#define TYPSHEET_SAVED_TITLE "Eingabe gespeichert"

// Register members and the codes of the sheet's areas.
enum {
    TYPSHEET_PAGE_TYPVERB = 10001,
    TYPSHEET_PAGE_LOADS = 10004,
    TYPSHEET_CODE_TOOLBAR = 1,
    TYPSHEET_CODE_CONTENT = 100,
    TYPSHEET_CODE_HELP = 200 // F1: the page's help, as the toolbar's "Hilfe"
};

// The right edge of the register's last tab ("Lasten"), and the lowest
// window the sheet can be worked in: its width keeps that tab left of the
// pinned toolbar (Host_Window_Set_Minimum_Size).
enum { TYPSHEET_LAST_TAB_X2 = 145, TYPSHEET_MIN_WINDOW_HEIGHT = 300 };

// Sprite columns of the online button.
enum { TYPSHEET_ONLINE_ON_X = 345, TYPSHEET_ONLINE_OFF_X = 391 };
// Content of the question before printing more than 10 load combinations:
// wide enough for its longest line ("'Ausdrucksteuerung' 'minimal' oder
// 'maßgebende Lastkombination'." from x 20).
enum { TYPSHEET_MANY_BOX_W = 450, TYPSHEET_MANY_BOX_H = 115 };
// Sprite columns of the annex button: the German annex, any other set.
enum { TYPSHEET_ANNEX_GERMAN_X = 302, TYPSHEET_ANNEX_OTHER_X = 437 };

// Results of one action or one pass: go on, or leave the loop with 0 (not
// saved), 1 (saved) or 3 (saved, but the saved input is no verification:
// the connection cannot be calculated, or its load table holds no combination
// with forces; its print list says why, as the batch refresh of the saved
// file does, which ends with the same 3).
enum {
    TYPSHEET_GO_ON = -1,
    TYPSHEET_LEAVE_NOT_SAVED = 0,
    TYPSHEET_LEAVE_SAVED = 1,
    TYPSHEET_LEAVE_SAVED_NOT_CALCULATED = 3
};

// Sets up the sheet (after the start-up has read the command line and the
// environment), reads the input file and runs the loop until the user ends
// the work: 1 when the input was saved, 3 when it was saved but cannot be
// calculated or holds no combination with forces (the exit code of its batch
// refresh; a box said so), 0 otherwise.
int Run_Typverb_Sheet(void);

// Carries out a toolbar action on the record of the run; TYPSHEET_GO_ON, or
// the loop's result when the action ends it. Codes 0, 5 and above 9 do
// nothing.
int Do_Typverb_Sheet_Action(int action);

// The content of the question before printing many load combinations: five
// lines from x on at the running y, which ends at the top of the last line.
void Draw_Many_Combinations_Hint(int area, int x, int *y, void *user);

// The state of the loop: the current page (1 typed connection, 4 section
// forces; 2, 3 and 5 empty pages), the toolbar, the view area of the page
// content (-1 none) and the ask-once flag of the question about many load
// combinations.
int Get_Typverb_Sheet_Page(void);
Toolbar *Get_Typverb_Toolbar(void);
int Get_Typverb_Sheet_Area(void);
int Get_Many_Combinations_Flag(void);

// Pieces the loop and its actions share: the recomputation without a print
// list (page into record, calculation, record back into the page), the
// online button's sprites, the ask-once flag cleared, and the sheet taken
// down when the loop ends.
void Recompute_Typverb_Sheet(void);
void Set_Online_Button(int online);
// Shows on the annex button the flag of the set in force: the German flag for
// a set named "Deutschland" (any case), the other annex icon for every other;
// the set of an old input file's own values is named in its tooltip.
void Set_Annex_Button(const char *set_name);
// That tooltip: "nationaler Anhang zum EC", for an old file's own set
// followed by ": " and its name (a static text).
const char *Get_Annex_Button_Tooltip(void);
void Clear_Many_Combinations_Flag(void);
void Leave_Typverb_Sheet(void);

// The files the sheet writes besides the input: the print list and its PDF,
// the plot files, and the quick view's print list and PDF. Keep takes them as
// they are (or that they are missing) the first time it is called in a run,
// before the sheet first writes one of them; later calls keep nothing new.
// Restore puts back what Keep took: a kept file gets its old bytes again, one
// that was missing is removed. A run that ends without saving restores them,
// so that the project's print list always belongs to its saved input.
void Keep_Sheet_Output_Files(void);
// Restore then writes the print list anew from the saved input when the
// national-annex set of that input changed in the run
// (Refresh_Print_List_For_Changed_Set), and says so.
void Restore_Sheet_Output_Files(void);
// Forgets what Keep took (the start of a run).
void Reset_Kept_Sheet_Output_Files(void);

// At the start, after the input file was read and taken into the page: the
// chosen dimension of the file (IS gauge w, IK notch length a) that the page
// does not offer is said in a box with the reason (the page's range,
// Typverb_Chosen_Range) and the value the page took for it, the nearest it
// offers (IS: that the entry allows). The box asks whether that value is to
// be calculated and saved ("Ja") or not ("Nein", the default): without the
// yes, the calculation and saving take the file's own value as long as the
// page's choice is the replacement (Chosen_Dimension_To_Save), so that the
// print list saved beside the input is the one its batch refresh writes; a
// red line of the page says so.
void Report_Typverb_Chosen_Dimension(double from_file);
// The chosen dimension that the calculation takes and saving writes for the
// page's value (see above): the file's own while it stands unconfirmed, else
// the page's (a dimension the user chose ends the file's, and the red line).
double Chosen_Dimension_To_Save(double page_value);
// The other way: the page's choice for the dimension the calculation took.
double Chosen_Dimension_On_Page(double in_force);
// The user chose in the list of the dimension (also the value it showed):
// the file's own value ends, and its red line; the page's choice is taken.
void Take_Chosen_Dimension_Of_Page(void);

// At the start, after the input file was read and before the page takes it:
// whether the batch would refuse the file for its entry
// (Check_Typverb_Entry_Data: the typed texts, or the values, are not those
// of the catalogue's entry of its running number). Nothing is said yet.
void Note_Typverb_Entry_As_Read(const struct TypverbRecord *record);
// Once the sheet is drawn: such a file is said in a box "Datencheck" with
// the batch's words, and which entry the page shows (the one its texts name,
// or the running number's with the catalogue's values), and that nothing is
// saved until the user saves; nothing for a file that agrees with its entry.
void Report_Typverb_Entry_Disagreement(void);

// The start of a run: page 1, no sheet, the question not yet asked, no
// output files kept.
void Reset_Typverb_Sheet_State(void);
