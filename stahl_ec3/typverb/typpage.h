// The two register pages of the sheet: 10001, the typed connection (code,
// steel, bolt grade, the catalogue block, a picture of the connection and,
// online, its capacities), and 10004, the section forces at the joint
// ("Schnittgrößen im Gelenk": the load mode, the import buttons and the
// load-table editor); the page variables between the pages and the typed
// record with their exchange, the actions that page 10001's buttons request
// (data export, the quick view of the governing load combination) and the
// empty pages 2, 3 and 5.
//
// Every page is rebuilt from scratch into the content view area on each pass
// of the main loop; x0, y0 are the sheet displacement handed on by the loop,
// x1, y1 the screen's last pixel column and row.
#pragma once
#include "stahl_ec3/typverb/typverb.h"

// The page variables (one set for the run).
struct TypverbPageState {
    int type_choice;  // 0..3: "IS", "IW", "IG", "IK"
    int steel_choice; // 0 "S 235", 1 "S 275", 2 "S 355" (the grade index), 3 the file's own grade
    // A steel grade of the file the three entries cannot show (the reader
    // takes every grade of the grade table): shown as a fourth entry and
    // kept as it is; -1 none. Set by Copy_Typverb_To_Sheet, kept for the run.
    int steel_grade_kept;
    int bolt_choice;  // 0 "4.6 ", 1 "10.9", 2 the record's own class (bolt_class_kept)
    // A bolt class the two entries cannot show (the record's default 8.8 and
    // any other but 4.6 and 10.9): shown as a third entry and kept as it is;
    // -1 none. Set by Copy_Typverb_To_Sheet, kept for the run.
    int bolt_class_kept;
    int export_request;     // 1: "Daten exportieren" was clicked
    int quick_view_request; // 1: "maßgeb. Lk anzeigen" was clicked
    // The load page's buttons set the requests of the load-table editor
    // (Get_Gelenklasten_Requests), whose event handler consumes them.
    int tool_available; // -1 not yet known, else Check_Force_Selection_Tool's answer
    // 1 once the load table held forces at the reference point (load mode 0,
    // as a file may hold them): the load page offers that mode for the run.
    int reference_offered;
    // The steel grade the page was last filled from (Copy_Typverb_To_Sheet):
    // a choice of another ends the change note, whoever copied the page into
    // the record before (the picture, drawn as the list closes).
    int steel_grade_shown;
};

// The one set of page variables.
TypverbPageState *Get_Typverb_Page_State(void);

// The page variables into the record: the selected candidate, bolt class and
// grade text (not for IK: a notched beam keeps its bolt class and the
// entry's empty grade), steel grade, connection type and type code, the
// load-table editor's rows. Nothing for no record.
void Copy_Sheet_To_Typverb(TypverbRecord *record);
// The position title follows the connection type (0..3) where it is the
// standard title of a type ("Typisierter Stirnplattenanschluss" for IS and
// IK, "Typisierter Winkelanschluss" for IW, "Typisierter Winkelanschluss mit
// Spalt" for IG; blanks around it are kept); a title of the user's own stays
// as it is. When it changed, the frame title is set anew. 1 when it changed.
int Follow_Type_In_Position_Title(int type);
// The frame title: "Position <number>: <title>", the ": " always.
void Set_Position_Frame_Title(void);
// The record into the page variables; rebuilds the candidate list. Nothing
// for no record.
void Copy_Typverb_To_Sheet(TypverbRecord *record);
// After an edit: a pending data export or quick view, then the page into the
// record, the narrowing of the catalogue choice, the record back into the
// page. Nothing for no record.
void Apply_Sheet_Edit(TypverbRecord *record);

// Left edges on the pages, from the page's x0: the connection's picture on
// page 10001 (right of the result table and its button "maßgeb. Lk
// anzeigen", which reaches x0 + 596), and the load table on page 10004 (its
// row numbers stand right aligned before it, inside the area).
enum { TYPPAGE_PICTURE_X = 600, TYPPAGE_LOAD_TABLE_X = 24 };
// The width of the frame and beam programs' mark (Sni7K.bmp) in the load
// page's "Schnittgrößen aus <mark> Bauteil importieren".
enum { TYPPAGE_MARK_WIDTH = 56 };

// The load page's option of forces at the reference point.
#define TYPPAGE_REFERENCE_OPTION_TEXT "Schnittgrößen im Bezugspunkt (Schnittpunkt der Trägerachsen)"

// Page 10001 and page 10004 into the view area (see above). The load page
// shows the rows of the array the calculation takes: at the hinge, or at the
// reference point (without the imports, which bring forces at the hinge).
void Draw_Typverb_Page(TypverbRecord *record, int area, int x0, int y0, int x1, int y1);
void Draw_Gelenklasten_Page(TypverbRecord *record, int area, int x0, int y0, int x1, int y1);
// After an edit of the load page that switched the load mode between the
// forces at the reference point (mode 0) and at the hinge (mode 1), with the
// page built anew: when the two arrays of the table hold other forces, the
// table now shows rows of their own, not the forces shown before carried
// over. A question box "Schnittgrößen im Gelenk" (or "... im Bezugspunkt")
// says so and asks whether the rows shown before are to be taken over into
// the table now shown; "Nein" (the default, Enter and Esc) keeps both
// arrays as they are, "Ja" copies the rows shown before (names and forces)
// over the shown array's. The lists are taken into the table first
// (Store_Gelenklasten_Lists): the next build shows the array. Nothing for
// another change of mode or no record.
void Report_Load_Mode_Change(TypverbRecord *record, int before);
// The empty pages: they build nothing.
void Draw_Empty_Page_2(TypverbRecord *record, int area, int x0, int y0, int x1, int y1);
void Draw_Empty_Page_3(TypverbRecord *record, int area, int x0, int y0, int x1, int y1);
void Draw_Empty_Page_5(TypverbRecord *record, int area, int x0, int y0, int x1, int y1);

// The draw callback of page 10001's picture box (a ViewAreaDrawFct): the
// screen rectangle of the box and the typed record as user data. Draws the
// connection, or on a grey box why it cannot: "Kein Katalogeintrag für diese
// Auswahl" (the page's choices match no catalogue entry), "Profil nicht
// verfügbar" (the library lacks the beam or the cleat), "Fehler beim
// Datencheck des Anschlusses" or "Kein typisierter Anschluss gewählt".
void Draw_Typverb_Picture(int x1, int y1, int x2, int y2, void *record);

// "Daten exportieren": the record exported for the hinged-connection program
// into the TEMP folder, each outcome in a message box. Nothing for no record.
void Export_Typverb_Data(TypverbRecord *record);
// "maßgeb. Lk anzeigen": the governing load combination alone, without
// graphics, written into a print list of its own (prefix and
// TYPVERB_QUICK_VIEW_SUFFIX), never over the component's print list, and
// shown with the print-list viewer; the record's print options stay exactly
// as they were. Nothing for no record.
void Show_Decisive_Combination(TypverbRecord *record);
#define TYPVERB_QUICK_VIEW_SUFFIX "_%02d_MLK.OLI"
// "In dieses Programm können keine Daten importiert werden!" (for modules
// that take no imports; this one does not call it).
void Show_No_Import_Message(void);

// The start of a run: the page variables at their start values, the
// picture record freed.
void Reset_Typverb_Page_State(void);
