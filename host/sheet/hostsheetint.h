// What the property-sheet files (hostsheet*.cpp) share and nothing else
// includes: the records of sheets and elements, the one record of the sheets'
// state (kept by hostsheet.cpp), and the helpers one of those files gives the
// others.
#pragma once
#include "host/sheet/hostsheet.h"

#include <string>
#include <vector>

namespace hostsheet {

enum {
    EL_BUTTON = 1,
    EL_TOGGLE,
    EL_HELP,
    EL_ESCAPE,
    EL_REGISTER,
    EL_MEMBER,
    EL_TEXT,
    EL_FLOAT,
    EL_SCROLL,
    EL_SLIDER,
};

struct Element {
    int handle;
    int kind;
    int depth; // sheet it belongs to
    int x1, y1, x2, y2;
    int code;
    int active;       // 1 active, 0 inactive, -1 hidden
    int action_state; // pressed look on clicks
    int mouse_move;   // escape area reacts to movement
    int takes_keys;   // escape area takes the keys nothing else takes, wherever the mouse is
    const ButtonSymbol *symbol;
    std::string text, comment, topic;
    int reg;       // member: its register; register: selected member code
    char *buffer;  // text field
    int size, visible, max_length;
    double *value; // number field
    std::string format;
    double min, max, step;
    int has_range;
    int *state; // toggle button
    ScrollAreaDrawFct fct;
    int user;
    int ox, oy, ex, ey;
    int frame;
    int vslider, hslider;
    double speed;
};

struct Sheet {
    int x1, y1, x2, y2;
    int frame;
    int number;
    std::string title;
    int ok_code, break_code, outside_code;
    int has_ok, has_break, has_outside;
    int help_code, has_help; // F1 on a sheet without a help key
    int *dx, *dy;       // the caller's displacement, kept up to date
    int moved_x, moved_y; // displacement so far
    // A framed sheet: the screen under it, saved when it is defined (and
    // again at its new place after the user moved it), given back when it
    // closes or moves.
    std::vector<unsigned char> under;
    int under_x1, under_y1, under_x2, under_y2;
};

// The state of the sheets: the stack of sheets (the last one the current
// sheet), the elements of all of them (each knows its sheet by depth) in the
// order they were added, the handle the next element gets, and the functions
// the sheet editor calls while it waits. hostsheet.cpp keeps the one record;
// the other sheet files reach it through sheet_state().
struct SheetState {
    std::vector<Sheet> sheets;
    std::vector<Element> elements;
    int next_handle = 1;
    PSCallFct call_sometimes = nullptr;
    PSCallFct call_always = nullptr;
    int call_always_on = 0;
};

// hostsheet.cpp
SheetState &sheet_state(void);
Sheet *current_sheet(void);
// Depth of the current sheet (its index among the open sheets); -1 without one.
int current_depth(void);
Element *find(int handle);
// A new element of the current sheet; null without a sheet.
Element *add_element(int kind);
void set_rect(Element *e, int x1, int y1, int x2, int y2);
int drag_goes_on(void);
void relocate_sheet(Sheet *s, int dx, int dy);
int drag_sheet(Sheet *s, int x, int y);
// hostsheetdraw.cpp
int text_width(const char *text, int font);
void draw_element(const Element &e);
// hostsheetscroll.cpp
void draw_slider(const Element &a, int vertical);
int press_on_slider(int x, int y);
void scroll_area(Element *a, int notches);
// The area scrolled back to its top left corner, and drawn.
void scroll_area_home(Element *a);
// hostsheetedit.cpp
void reset_screenshots(void);
// hostsheetfield.cpp
// Edits the field, the caret at the screen column click_x (< 0: opened by a
// key, the whole text selected).
int edit_text_field(Element *e, int click_x);
void edit_float_field(Element *e);
void reset_field_editors(void);
// hostsheetmenu.cpp
void reset_menu_script(void);

} // namespace hostsheet
