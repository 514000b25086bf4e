// What the property-sheet files (hostsheet*.cpp) share and nothing else
// includes: the records of sheets and elements, the stack of sheets and the
// state of the editors, and the helpers one of those files gives the others.
#pragma once
#include "host/hostsheet.h"

#include <deque>
#include <string>
#include <utility>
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

// Where an edit shows its text: the field's frame, the text's baseline start
// and font, and where the click that opened it was (-1: no click).
struct EditBox {
    int x1, y1, x2, y2;
    int tx, ty, font;
    int click_x;
};

// The stack of sheets (the last one the current sheet) and the elements of all
// of them (each knows its sheet by depth), in the order they were added.
extern std::vector<Sheet> sheets;
extern std::vector<Element> elements;
extern int next_handle;
extern PSCallFct call_sometimes;
extern PSCallFct call_always;
extern int call_always_on;
// The field editors' state: see hostsheetfield.cpp.
extern int short_edit_scroll;
extern int short_edit_float_refused;
extern std::string short_edit_float_refused_text;
extern int pasted_cut;
extern int typed_over, said_typed, full_limit;
extern HostLeftOutFct left_out_fct;
extern int said_dropped, said_cut;
extern HostPasteRest paste_rest;
extern int next_box_set;
extern EditBox next_box;
// Scripted answers of menus and the file dialog.
extern std::deque<std::pair<int, int>> menu_choices;
extern std::deque<std::string> file_names;
extern int screenshot_count;

// hostsheet.cpp
Sheet *current_sheet(void);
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
// hostsheetfield.cpp
int edit_text_field(Element *e);
void edit_float_field(Element *e);

} // namespace hostsheet
