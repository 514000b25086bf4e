// Editor pages of the national-annex parts: what every page shares.
//
// A page shows one part record of a national-annex set on a view area
// (kvixextr/widgets/viewarea.h) and lets the user edit its values in place: number
// fields are bound to the record's doubles, toggles and options to its ints.
// A page computes nothing from the values; the owner of the area hands clicks
// to Edit_View_Area and builds the page again after a change.
//
// The layout is a three-column grid (chapter, parameter, meaning) with
// background bars behind the chapter and meaning columns, grouped into
// collapsible sections whose title is a toggle. Coordinates are content
// pixels of the view area.
//
// Every page module keeps a NadPageStyle of its own at file scope (colours
// looked up once, the editable int rewritten at every build) and its own
// expanded ints, and resets both with its reset function.
#pragma once

// Fonts of the pages.
enum {
    NAD_PAGE_TITLE_FONT = 0x11000,  // section titles and column titles (struck twice)
    NAD_PAGE_CHAPTER_FONT = 0x1000, // chapter numbers, Greek symbols, parameter letters
    NAD_PAGE_TEXT_FONT = 0x1002,    // meanings, subscripts, option labels
};

// The row grid.
enum {
    NAD_PAGE_LEFT = 4,            // left end of the chapter bar, the section head bar and the column line
    NAD_PAGE_CHAPTER_BAR_X2 = 56, // right end of the chapter bar
    NAD_PAGE_MEANING_BAR_X1 = 200,
    NAD_PAGE_RIGHT = 382, // right end of the meaning bar, the section head bar and the column line
    NAD_PAGE_CHAPTER_X = 10,
    NAD_PAGE_PARAM_X = 67,
    NAD_PAGE_FIELD_X = 136,
    NAD_PAGE_MEANING_X = 206,
    NAD_PAGE_TITLE_X = 26,        // section title toggle
    NAD_PAGE_SUBSCRIPT_DX = 8,    // a subscript stands 8 px right of its symbol
    NAD_PAGE_SUBSCRIPT_DY = 2,    // and 2 px lower
    NAD_PAGE_LINE_PITCH = 11,     // a two-line text: 5 px above and 6 px below the row's y
    NAD_PAGE_SECTION_STEP = 30,   // next title below a collapsed title or an expanded body's last row
    NAD_PAGE_COLUMN_TITLES_DY = 30, // column titles below the section title
    NAD_PAGE_COLUMN_LINE_DY = 36,   // the black line under the column titles
    NAD_PAGE_BODY_DY = 60,          // first chapter head below the section title
    NAD_PAGE_CHAPTER_HEAD_HEIGHT = 23,
    NAD_PAGE_ROW_STEP = 18,         // parameter rows of the EN 1993, 1996 and 1999 pages
};

// Greek symbols as the print font's bytes.
#define NAD_GLYPH_GAMMA "└"   // 0xC0
#define NAD_GLYPH_LAMBDA "┼"  // 0xC5
#define NAD_GLYPH_BETA "╗"    // 0xBB
#define NAD_GLYPH_ETA "┴"     // 0xC1
#define NAD_GLYPH_CHI "╝"     // 0xBC
#define NAD_GLYPH_ALPHA "Ó"   // 0xE0
#define NAD_GLYPH_THETA "░"   // 0xB0
#define NAD_GLYPH_MU "ã"      // 0xC6
#define NAD_GLYPH_NU "Ã"      // 0xC7
#define NAD_GLYPH_RHO "╦"     // 0xCB
#define NAD_GLYPH_PSI "©"     // 0xB8
#define NAD_GLYPH_DELTA "ú"   // 0xA3

// The style of a page module.
struct NadPageStyle {
    int ready;       // 1 once the colours have been looked up
    int bar_colour;  // background of the chapter and meaning columns (nearest to 234, 255, 251)
    int head_colour; // bar behind a section title (nearest to 205, 254, 244)
    int grey;        // separator lines, disabled texts (nearest to 130, 130, 130)
    int editable;    // 1 when the page is built with a non-zero editable argument
    int always_on;   // always 1: enables the section title toggles
    int always_off;  // always 0: items that are shown but never enabled
};

// Looks the colours up on the first call (ready 0) and sets the editable int
// to 1 for a non-zero editable, else 0; always_on and always_off are set at
// every call.
void Init_NAD_Page_Style(NadPageStyle *s, int editable);
// Back to the start: ready 0 (the colours are looked up again).
void Reset_NAD_Page_Style(NadPageStyle *s);

// Forms of the rows' background bars (the row functions of the pages).
enum {
    // Bars when the height is not 0, from y - 5 to y + height; result
    // y + height (EN 1992, 1996, 1999).
    NAD_ROW_PLAIN = 0,
    // Bars when the height is not 0, from y - 8 in the text font or y - 10 in
    // any other font, to y + height (y + 2 for height 1); result the bars'
    // bottom, or y without bars (EN 1993).
    NAD_ROW_EC3 = 1,
    // Bars when the height is positive, from y - 10 to y + height (y + 2 for
    // height 1); result the bars' bottom, or y + height without bars
    // (EN 1995).
    NAD_ROW_EC5 = 2,
};

// Begins a page: clears the area (its scroll position is kept).
void Begin_NAD_Page(int area);
// Ends a page: passes the content extent to the host area and activates it.
// 1 when the area is in use, else 0.
int End_NAD_Page(int area);

// The two bars of the row grid in the bar colour, from top to bottom: the
// chapter column (x 4 to 56) and the meaning column (x 200 to 382).
void Add_NAD_Page_Bars(int area, const NadPageStyle *s, int top, int bottom);
// The texts of a row in black at y: chapter at x 10, parameter at x 67,
// meaning at x 206, all in the font; null and empty texts are left out.
void Add_NAD_Page_Row_Texts(int area, int y, const char *chapter, const char *param, const char *meaning, int font);
// One row of the grid: its bars by the form and its texts. The result as the
// form says.
int Add_NAD_Page_Row(int area, const NadPageStyle *s, int form, int y, int height, const char *chapter,
                     const char *param, const char *meaning, int font);

// A text of two lines at x: the first 5 px above y, the second 6 px below;
// null or empty lines are left out.
void Add_NAD_Page_Two_Lines(int area, int x, int y, const char *first, const char *second, int font);

// A symbol: the glyph or letter in the chapter font at (x, y), in black, and
// its subscript (null or empty for none) 8 px right and 2 px lower in the
// text font in the colour given.
void Add_NAD_Page_Symbol(int area, int x, int y, const char *glyph, const char *subscript, int subscript_colour);

// The format a field shows the value with: the format given, but for "%5.2f"
// (or null) "%5.3f" when the value has a third decimal that five places hold
// (1.125), so that the field shows the digits the value has.
const char *NAD_Page_Field_Format(double value, const char *format);

// A number field bound to the double: format "%5.2f" when null (with a third
// decimal as NAD_Page_Field_Format says), black,
// enabled by enable, or by the style's editable int when enable is null.
int Add_NAD_Page_Field(int area, NadPageStyle *s, int x, int y, double *value, const char *format, int *enable);

// A section head at the title's y: a bar in the head colour from x 4 to 382,
// 13 px above to 6 px below y, and the title as a toggle at x 26 in the title
// font bound to *expanded and enabled by the always-1 int. When *expanded:
// the spacer bars from 6 px below the title down to the column titles' bars,
// the column titles "Kapitel", "Parameter", "Erläuterung" in the title font
// 30 px below the title with bars of height 30 (the form's bars) and the
// black line from x 4 to 382 at 36 px below the title.
// Returns the y of the body's first row (title + 60) when the section is
// open, else the y of the next section's title (title + 30).
int Add_NAD_Page_Section(int area, NadPageStyle *s, int form, int y, const char *title, int *expanded);

// A text in the text font at (x, y), black, that may hold the print list's
// mark-up: ╬\ lowers the text after it, ╬/ raises it, ╬r ends either (γ_M
// as "└╬\M╬r"); blanks before a mark and at the end are left out.
void Add_NAD_Page_Label(int area, int x, int y, const char *text);
