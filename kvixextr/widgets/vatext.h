// Multi-line text areas (view-area item kind 19): a caller's buffer wrapped
// into lines, with a caret, a mouse selection, scrolling by lines, the
// clipboard and a menu that inserts special characters. The editor runs
// inside Edit_View_Area from a click in the box until a click outside it.
//
// The buffer holds the text, zero-terminated, with room for size characters
// and a terminator and zeros behind the text (Alloc_Text_Copy gives such a
// buffer). The text's last character is its end mark (normally a newline):
// the caret never moves past it and Del does not remove it.
#pragma once

struct ViewAreaItem;

enum {
    TEXT_AREA_PITCH = 14,
    TEXT_AREA_LINES_START = 50,
    TEXT_AREA_DEFAULT_FONT = 4099,
};

struct TextAreaState {
    int capacity;   // entries of the line table
    int count;      // entries in use; the last is the end of the text
    int caret_x, caret_y; // screen position of the caret as drawn; x 0: none shown
    int bx1, by1, bx2, by2; // the box on the screen
    int font;
    int background, text_colour;
    int size;       // maximum text length
    int length;     // strlen of the buffer
    int span;       // visible span: lines first to first + span are shown
    int first;      // first visible line
    char **lines;   // line starts
    char *caret;
    char *buffer;
    char *sel_start, *sel_end; // selection [start, end), none when equal or null
    ViewAreaItem *item;
    int changed; // the text changed since editing started
};

// A new state for a buffer (null when out of memory); freed with
// Free_Text_Area_State.
TextAreaState *New_Text_Area_State(char *buffer, int size);
void Free_Text_Area_State(TextAreaState *st);

// Wraps and draws the item's text into the screen box and rebuilds its line
// table.
void Draw_Text_Area_Text(ViewAreaItem *item, int x1, int y1, int x2, int y2);
// The editor for a click inside the item's box (area's screen rectangle and
// origin as drawn); returns when the user clicks outside the box, or presses
// Esc or Ctrl+Enter (Enter makes a line), which the editor keeps for its
// sheet (Take_Text_Area_Exit_Key). Returns 1 when the text changed (the
// buffer is the caller's).
// Keys typed before the click (while no text was open) go nowhere.
int Edit_Text_Area(int area, ViewAreaItem *item);
// The editor opened again without a click, the caret where the last editing
// left it (for an editor whose person chose to go on typing); as above.
int Resume_Text_Area(int area, ViewAreaItem *item);
// How many times the editor ran (opened by a click or resumed) in this run:
// a caller compares it before and after an edit of its area.
int Text_Area_Runs(void);
// The key that ended the last text area's editing (HOST_KEY_ESC, or 10 for
// Ctrl+Enter), 0 when a click ended it or it was taken; taking it clears it.
int Take_Text_Area_Exit_Key(void);
// The state being edited, null when none.
TextAreaState *Edited_Text_Area(void);

// The editor's parts (on the state being edited unless a state is given).
void Erase_Text_Area_Caret(TextAreaState *st);
void Draw_Text_Area_Caret(TextAreaState *st);
void Scroll_Text_Area_to_Caret(TextAreaState *st);
void Place_Text_Area_Caret_at_Mouse(TextAreaState *st);
void Move_Text_Area_Caret(TextAreaState *st, int chars, int lines);
void Clear_Text_Area_Selection(TextAreaState *st);
void Delete_Text_Area_Selection(TextAreaState *st);
void Insert_Text_Area_Char(int c, TextAreaState *st);
void Copy_Text_Area_Selection(const char *start, const char *end);
void Insert_Special_Character(void);
void Draw_Text_Area_Bars(TextAreaState *st);
// Line index of the caret.
int Text_Area_Caret_Line(const TextAreaState *st);
// Handles one key of the editor (host key codes). HOST_KEY_NOT_IN_CODE_PAGE
// (a typed character the code page lacks) is refused and counted as left
// out; Edit_Text_Area says it as soon as the keys typed with it are in.
void Text_Area_Key(TextAreaState *st, int key);

void Reset_View_Area_Text_State(void);
