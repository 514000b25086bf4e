// Dialog kit: the state its item makers, fields, hover handler and dialog
// runner share.
//
// One set of process-wide state: the current settings every item operation
// draws with (area, font code, colours, the last item's box), the depth of
// open dialogs with the value bindings each level registers while its page is
// built, the registrations of the page areas of open dialogs, and the tooltip
// and hover lists of the page being shown.
//
// All tables are bounded. A writer that finds its table full adds nothing,
// writes nothing beyond the table and says so through the message output
// ("^bFEHLER: ...!" texts); the caller goes on.
#pragma once

enum {
    DIALOG_MAX_DEPTH = 5,     // dialogs open at the same time
    DIALOG_MAX_BINDINGS = 99, // entries of each binding table, over all levels
    DIALOG_MAX_AREAS = 20,    // registrations of open page areas
    DIALOG_MAX_TOOLTIPS = 100,
    DIALOG_MAX_HOVER_ITEMS = 100,
    DIALOG_TOOLTIP_LINES = 5,
    DIALOG_TOOLTIP_LINE_SIZE = 100,
    DIALOG_MAX_SAVED = 200,  // values kept for a cancel, over all levels
    DIALOG_SAVED_SIZE = 272, // bytes kept of one value
};

// Font codes: the host font number in the low 16 bits plus the style flags.
enum {
    DIALOG_FONT = 0x1000,       // the dialog font
    DIALOG_FONT_SMALL = 0x1002, // the same in its small size
    DIALOG_STYLE_BOLD = 0x10000,
    DIALOG_STYLE_SOFT = 0x20000,
    DIALOG_STYLE_SOFTER = 0x40000,
    DIALOG_STYLE_FLAGS = 0x70000,
};

// A value range that a density field keeps its double in.
struct DialogRangeBinding {
    double *value;
    double min;
    double max;
    int level; // dialog level that registered it (-1: none open)
};

// A double shown in other units: divided by factor when the level confirms or
// closes.
struct DialogScaleBinding {
    double *value;
    double factor;
    int level;
};

// An int edited through a double shadow: the shadow rounded half away from
// zero is written back when the level confirms or closes.
struct DialogIntBinding {
    int *value;
    double shadow;
    int level;
};

// A binding table (one for the process each): new entries go to the end and
// count for the dialog level that added them, so a level's entries are the
// last ones; at most DIALOG_MAX_BINDINGS entries over all levels.
template <typename Binding>
struct DialogBindingTable {
    int count;
    Binding entries[DIALOG_MAX_BINDINGS];
};
// Density fields: the value is clamped to [min, max] on each change.
using DialogRangeTable = DialogBindingTable<DialogRangeBinding>;
// Scaled number fields: the value is divided by the factor at confirmation
// and at closing.
using DialogScaleTable = DialogBindingTable<DialogScaleBinding>;
// Int fields: the shadow rounded half away from zero is written to the int at
// confirmation and at closing.
using DialogIntTable = DialogBindingTable<DialogIntBinding>;

// A bound value as it was when its level first showed it: a cancel puts it
// back.
struct DialogSavedValue {
    void *value;
    int size;
    int level;
    unsigned char saved[DIALOG_SAVED_SIZE];
};

// Registration of an open dialog's page area for the hover handler.
struct DialogAreaRecord {
    int escape_area;
    int view_area;
    int x1, y1, x2, y2; // on the screen when the dialog opened
    int *dx, *dy;       // the sheet's displacement, kept up to date by the host
};

struct DialogTooltip {
    int button;         // sheet element whose activity gates the entry
    int x1, x2, y1, y2; // trigger rectangle in content coordinates (this order)
    int line_count;     // at most 5
    char lines[DIALOG_TOOLTIP_LINES][DIALOG_TOOLTIP_LINE_SIZE];
    int width, height; // of the box in pixels
    int below;         // 0: the box stands above the rectangle
    int alignment;     // 3: the box ends at the rectangle's middle
};

struct DialogHoverItem {
    int button;
    const char *normal_picture; // null: the saved screen is put back
    const char *hover_picture;
    int x1, x2, y1, y2;
    int transparent_colour;
    const char *text; // caption drawn over the hover picture, or null
    int font;
    int text_x, text_y;
    int text_colour;
};

struct DialogKitState {
    int area;        // current view area, -1 none
    int font;        // font code
    int text_colour; // -1 until Begin_Dialog_Area
    int fill_colour;
    int last_x1, last_y1, last_x2, last_y2;
    int last_enable;
    int fixed_disabled; // always 0
    int always_enabled; // always 1
    int format_enable[2];
    int escape_area; // of the current area's registration
    int origin_x, origin_y;
    int *dx, *dy;

    int area_serial; // counts the builds begun (Begin_Dialog_Area)

    int depth; // open dialogs

    DialogRangeTable range;
    DialogScaleTable scale;
    DialogIntTable ints;

    int saved_count;
    DialogSavedValue saved[DIALOG_MAX_SAVED];

    int area_count;
    DialogAreaRecord areas[DIALOG_MAX_AREAS];
    int tooltip_count;
    DialogTooltip tooltips[DIALOG_MAX_TOOLTIPS];
    int hover_count;
    DialogHoverItem hover[DIALOG_MAX_HOVER_ITEMS];
};

// The kit's state (one for the process).
DialogKitState *Get_Dialog_Kit_State(void);
void Reset_Dialog_Kit_State(void);

// Makes the area the kit's target and resets the settings: empty tooltip and
// hover lists, font 0x1000, black text, white fill, origin (-1000, -1000);
// then takes escape area, origin and displacement pointers from the last
// registration of the area (left as they were when there is none).
void Begin_Dialog_Area(int area);

// Grows with every Begin_Dialog_Area: what was kept for an area's items of an
// older build may go.
int Get_Dialog_Area_Serial(void);

// The level new bindings count for: depth - 1 (-1 while no dialog is open).
int Get_Dialog_Level(void);
int Get_Dialog_Depth(void);

// Binding tables. The finders look at the current level's entries only and
// return the entry or null; the adders return the new entry, or null (with an
// error message) when the table holds 99 entries.
DialogScaleBinding *Find_Dialog_Scale_Binding(const double *value);
DialogScaleBinding *Add_Dialog_Scale_Binding(double *value, double factor);
DialogIntBinding *Find_Dialog_Int_Binding(const int *value);
DialogIntBinding *Add_Dialog_Int_Binding(int *value);
DialogRangeBinding *Find_Dialog_Range_Binding(const double *value);
DialogRangeBinding *Add_Dialog_Range_Binding(double *value, double min, double max);
// Drops the entries that the level registered (they are the last ones).
void Drop_Dialog_Scale_Bindings(int level);
void Drop_Dialog_Int_Bindings(int level);
void Drop_Dialog_Range_Bindings(int level);
// Keeps the size bytes at value (at most DIALOG_SAVED_SIZE) for the current
// level unless the level keeps them already; nothing while no dialog is open.
void Save_Dialog_Value(void *value, int size);
// Puts the level's kept values back (latest first) and drops them.
void Restore_Dialog_Values(int level);
// Drops the level's kept values.
void Drop_Dialog_Values(int level);
// Half away from zero, as the int fields write their shadows back; values
// beyond the int range are held at its ends.
int Round_Dialog_Shadow(double shadow);

// Area registrations for the hover handler (the registering operations that
// install the handler are in dlghover.h). 1 added, 0 when full.
int Push_Dialog_Area_Record(const DialogAreaRecord *rec);
// Drops the last registration; 1 when one was there.
int Pop_Dialog_Area_Record(void);
