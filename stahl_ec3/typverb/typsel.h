// The selection of a typed connection on the page of the typed connection:
// the engineer chooses by profile series, nominal height, subtype, bolt size
// and bolt rows (IS also the gauge w, IK the notch length a and depth e), the
// choices are narrowed to what the catalogue holds, the matching catalogue
// entries (the candidates) are listed with their dimensions, and the chosen
// candidate is taken into the record's entry. Also the input block and the
// result table of the page.
//
// One selection state for the run. The texts of the choice lists are made on
// the first drawing of the input block (or the first Update_Typverb_Choice);
// their colours (Screen_Palette indices: black available, red not in the
// catalogue for the current choices, blue and green the heights and series
// that exist only for IPE or only for HE profiles) change with every
// Update_Typverb_Choice and are never reset during a run.
#pragma once
#include "kvixextr/widgets/viewarea.h"
#include "stahl_ec3/typverb/typverb.h"

// The choice lists of the page.
enum {
    TYPSEL_LIST_SERIES = 0, // IPE, IPEa, IPEo, IPEv, HEAA, HEA, HEB, HEM
    TYPSEL_LIST_HEIGHT,     // 100 ... 1000 (26 heights)
    TYPSEL_LIST_SUBTYPE,    // 1 to 4
    TYPSEL_LIST_BOLT,       // M12, M16, M20, M22, M24, M27, M30
    TYPSEL_LIST_ROWS_IS,    // 1 to 5 bolt rows of an end plate (2, 4 ... 10 bolts)
    TYPSEL_LIST_ROWS_IW,    // 1 to 5 bolt rows of angle cleats (IW, IG)
    TYPSEL_LIST_GAUGE,      // IS gauge w: 60, 80, 100, 120, 150, 200
    TYPSEL_LIST_NOTCH_A,    // IK notch length a: 40, 60, 80, 100, 120, 150
    TYPSEL_LIST_NOTCH_E,    // IK notch depth e: 20, 25 ... 70
    TYPSEL_LIST_COUNT
};

// Series indices of the series list.
enum {
    TYPSEL_IPE = 0,
    TYPSEL_IPEA,
    TYPSEL_IPEO,
    TYPSEL_IPEV,
    TYPSEL_HEAA,
    TYPSEL_HEA,
    TYPSEL_HEB,
    TYPSEL_HEM,
    TYPSEL_SERIES_COUNT
};

enum { TYPSEL_HEIGHT_COUNT = 26, TYPSEL_MAX_CANDIDATES = 1000 };

struct TypverbSelectState {
    int type;         // type code of the entry as last built: 0 IS, 1 IW, 2 IG, 3 IK, -1 none
    int series;       // index into the series list, -1 none
    int height;       // index into the height list, -1 none
    int subtype;      // subtype - 1
    int bolt;         // index into the bolt list
    int rows;         // index into the rows lists
    int width;        // IS: index into the gauge list
    int notch_length; // IK: index into the notch length list
    int notch_depth;  // IK: index into the notch depth list
    int selected;     // index of the chosen candidate
    int count;        // candidates
    TypverbEntry candidates[TYPSEL_MAX_CANDIDATES];
};

// The one selection state of the run.
TypverbSelectState *Get_Typverb_Select_State(void);
// The entries of a choice list (TYPSEL_LIST_*) and their count; null for an
// unknown list. The texts are made when this is first asked.
const ChoiceListEntry *Get_Typverb_Choice_List(int list, int *count);
// The values behind the lists: heights (mm), bolt sizes (12 ... 30), gauges,
// notch lengths and depths (mm).
int Get_Typverb_Height_Value(int index);
int Get_Typverb_Bolt_Value(int index);
double Get_Typverb_Gauge_Value(int index);
double Get_Typverb_Notch_Length_Value(int index);
double Get_Typverb_Notch_Depth_Value(int index);

// Sets the page's choices from the entry and rebuilds the candidate list
// (the catalogue's entries that match the entry in type, profile, bolt
// grade, subtype, bolt size and rows, or for IK notch depth); the entry's
// own candidate becomes the selected one (the first when it is not listed).
// A value that lies outside its list (bolt rows, bolt size, notch depth)
// leaves that choice as it was; an IS gauge or IK notch length that the list
// does not offer takes the nearest offered one (the IS gauge, in the
// narrowing that follows, the nearest the matching entries allow). Nothing
// for no entry.
void Build_Typverb_Candidates(TypverbEntry *entry);
// Takes the selected candidate into the entry: its running number, filled
// from the catalogue, with the chosen dimension of the page (IS the gauge,
// IK the notch length); IW and IG, which have none on the page, keep the
// entry's own while the candidate is the same entry (an input file's value
// other than the catalogue's 0 is saved as the file had it). Nothing for no
// entry.
void Take_Typverb_Candidate(TypverbEntry *entry);
// After the engineer changed a choice: corrects impossible combinations,
// writes the choices into the entry, fills the entry with the first matching
// catalogue entry (the entry's own, taken from the candidates, when it
// matches all choices) and colours the choice lists by availability for the
// entry filled: the bolt sizes of its subtype, the rows of its subtype and
// size and (IS) the gauges it allows are black, whatever the choices were
// before the fill moved them. When only an entry of another subtype, bolt
// size or row count matches, that one is taken and Get_Typverb_Change_Note
// says what was changed, as it says a corrected series or height. A bolt
// size chosen stays: one the catalogue lacks for the choices is asked for
// again at each later change (of the grade: in any subtype; else in the
// subtype chosen) until another size is chosen, and taken where the
// catalogue holds it. When
// the catalogue holds nothing of the chosen profile for the type and grade,
// no other profile is taken: the choices stay in the entry (type code,
// profile, grade, subtype, bolt size, rows, IK notch depth, chosen
// dimension) with running number 0 and every catalogue value cleared, and
// the page shows the hint "Kein Katalogeintrag für diese Auswahl.".
// The subtype, bolt and rows of the entry filled are never coloured red.
// Profile names are written in the catalogue's form ("HEA300"), or in the
// library's ("HE300A") when the catalogue holds only that. The entry keeps
// the page's chosen dimension (IS gauge, IK notch length; IW and IG their
// own while the entry filled is the same, as Take_Typverb_Candidate does).
// Returns the fill's
// answer (Fill_Typverb_Entry: 0 found, 1 not); 1 for no entry.
[[nodiscard]] int Update_Typverb_Choice(TypverbEntry *entry);
// What the last Update_Typverb_Choice changed of the choices to reach an
// entry ("Kein Katalogeintrag für diese Auswahl, daher geändert: Schraube M16
// statt M20"); empty when it kept them.
const char *Get_Typverb_Change_Note(void);
// The note ends when the user makes another choice of the page that the
// entry does not hold (the steel grade): what it says was the answer to an
// earlier choice.
void Clear_Typverb_Change_Note(void);
// A line the page shows in red below the input block about the chosen
// dimension (the input file's, calculated without being offered); empty for
// none. It stands until it is set again or the run starts anew.
void Set_Typverb_Dimension_Note(const char *text);
const char *Get_Typverb_Dimension_Note(void);

// Draws the input block (heads, choice lists, candidate rows) into the view
// area from x and *y on and moves *y below it. row_step is the pitch of the
// candidate rows, head_step that of the head rows; width is not used;
// enabled 0 shows the choice lists display only.
void Draw_Typverb_Input(int area, int x, int *y, int row_step, int head_step, int width, int enabled);
// Draws the result table of the online calculation (capacity mode or load
// mode by the record's load table) from x and *y on and moves *y below it.
// The button "maßgeb. Lk anzeigen" sets *quick_view (latched, Add_Action_Button)
// when given. Nothing for no record.
void Draw_Typverb_Results(TypverbRecord *record, int area, int x, int *y, int row_step, int head_step, int width,
                          int enabled, int *quick_view);

// The order in which result view 1 ("U") lists the combinations of the
// record: first those whose result is flagged failed, then the others by
// falling utilisation, equal ones (within 0.001 of the largest still
// unlisted) in combination order. Combinations without forces (flagged
// unloaded) are left out; a small U is listed as any other. Writes at most
// max indices into order; returns the count. Result view 0 lists them in
// combination order.
int Get_Typverb_Result_Order(const TypverbRecord *record, int order[], int max);

// The start of a run: connection type -1, every choice 0, no candidates,
// list texts not yet made.
void Reset_Typverb_Select_State(void);
