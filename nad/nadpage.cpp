// Editor pages of the national-annex parts: style, row grid, sections.
#include "nad/nadpage.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/px/hostpx.h"
#include "kvixextr/widgets/viewarea.h"
#include "nad/nadprt.h"

// Builds the shared pieces of an editor page as items on a view area, with the y coordinate as the
// thread: sections and rows return the y where the caller continues. A page sets its style first,
// clears the area, adds sections, rows, fields and labels, then passes the result on at the end.
// Toggles and number fields are handed addresses inside the style and the caller's data, so both
// must outlive the page's display.
void Init_NAD_Page_Style(NadPageStyle *s, int editable)
{
    if (!s)
        return;
    if (!s->ready) {
        s->bar_colour = Nearest_RGB_Color(234, 255, 251);
        s->head_colour = Nearest_RGB_Color(205, 254, 244);
        s->grey = Nearest_RGB_Color(130, 130, 130);
        s->ready = 1;
    }
    s->editable = editable != 0;
    s->always_on = 1;
    s->always_off = 0;
}

void Reset_NAD_Page_Style(NadPageStyle *s)
{
    // Zeroes always_on too, so the style must be initialised again before a section is built from
    // it.
    if (s)
        *s = NadPageStyle{};
}

void Begin_NAD_Page(int area)
{
    Clear_View_Area(area);
}

int End_NAD_Page(int area)
{
    if (!View_Area_Valid(area))
        return 0;
    Update_View_Area(area);
    return 1;
}

void Add_NAD_Page_Bars(int area, const NadPageStyle *s, int top, int bottom)
{
    Add_Filled_Rect_to_View_Area(area, NAD_PAGE_LEFT, top, NAD_PAGE_CHAPTER_BAR_X2, bottom, s->bar_colour);
    Add_Filled_Rect_to_View_Area(area, NAD_PAGE_MEANING_BAR_X1, top, NAD_PAGE_RIGHT, bottom, s->bar_colour);
}

static void add_text(int area, int x, int y, const char *text, int font)
{
    if (text && text[0])
        Add_Text_to_View_Area(area, x, y, text, font, BLACK_CI, 0);
}

void Add_NAD_Page_Row_Texts(int area, int y, const char *chapter, const char *param, const char *meaning, int font)
{
    add_text(area, NAD_PAGE_CHAPTER_X, y, chapter, font);
    add_text(area, NAD_PAGE_PARAM_X, y, param, font);
    add_text(area, NAD_PAGE_MEANING_X, y, meaning, font);
}

// Top and bottom of a row's bars by the form; 0 when the row has none.
static int row_bars(int form, int y, int height, int font, int *top, int *bottom)
{
    switch (form) {
    case NAD_ROW_PLAIN:
        // Only exactly 0 suppresses the bars here; a negative height still yields them, unlike in
        // the EC5 form.
        if (height == 0)
            return 0;
        *top = y - 5;
        *bottom = y + height;
        return 1;
    case NAD_ROW_EC3:
        if (height == 0)
            return 0;
        *top = font == NAD_PAGE_TEXT_FONT ? y - 8 : y - 10;
        *bottom = height == 1 ? y + 2 : y + height;
        return 1;
    default: // NAD_ROW_EC5
        // Height 1 marks a row whose bars end just under the text: y 100 gives 90 to 102, while
        // height 18 gives 90 to 118.
        if (height <= 0)
            return 0;
        *top = y - 10;
        *bottom = height == 1 ? y + 2 : y + height;
        return 1;
    }
}

int Add_NAD_Page_Row(int area, const NadPageStyle *s, int form, int y, int height, const char *chapter,
                     const char *param, const char *meaning, int font)
{
    int top = 0, bottom = 0;
    int bars = row_bars(form, y, height, font, &top, &bottom);
    if (bars)
        Add_NAD_Page_Bars(area, s, top, bottom);
    Add_NAD_Page_Row_Texts(area, y, chapter, param, meaning, font);
    if (bars)
        return bottom;
    // The forms differ here only for a negative height in the EC5 form: y 100 with height -10
    // returns 90.
    return form == NAD_ROW_EC3 ? y : y + height;
}

void Add_NAD_Page_Two_Lines(int area, int x, int y, const char *first, const char *second, int font)
{
    add_text(area, x, y - 5, first, font);
    add_text(area, x, y + 6, second, font);
}

void Add_NAD_Page_Symbol(int area, int x, int y, const char *glyph, const char *subscript, int subscript_colour)
{
    add_text(area, x, y, glyph, NAD_PAGE_CHAPTER_FONT);
    if (subscript && subscript[0])
        Add_Text_to_View_Area(area, x + NAD_PAGE_SUBSCRIPT_DX, y + NAD_PAGE_SUBSCRIPT_DY, subscript,
                              NAD_PAGE_TEXT_FONT, subscript_colour, 0);
}

const char *NAD_Page_Field_Format(double value, const char *format)
{
    if (format && std::strcmp(format, "%5.2f") != 0)
        return format;
    // A third decimal (1.125) is shown, as long as the five places hold it.
    char three[64];
    // 1.125 prints as five characters and can keep its third decimal; 12.125 needs six and stays
    // with two. A huge value is cut to the buffer but is still longer than five.
    std::snprintf(three, sizeof three, "%.3f", value);
    return NAD_Factor_Decimals(value) == 3 && std::strlen(three) <= 5 ? "%5.3f" : "%5.2f";
}

int Add_NAD_Page_Field(int area, NadPageStyle *s, int x, int y, double *value, const char *format, int *enable)
{
    // The format is picked from the value at build time, so a later edit changes it only when the
    // page is built again.
    return Add_Float_to_View_Area(area, x, y, value, NAD_Page_Field_Format(value ? *value : 0.0, format),
                                  NAD_PAGE_CHAPTER_FONT, BLACK_CI, enable ? enable : &s->editable);
}

int Add_NAD_Page_Section(int area, NadPageStyle *s, int form, int y, const char *title, int *expanded)
{
    Add_Filled_Rect_to_View_Area(area, NAD_PAGE_LEFT, y - 13, NAD_PAGE_RIGHT, y + 6, s->head_colour);
    Add_Toggle_to_View_Area(area, NAD_PAGE_TITLE_X, y, title, NAD_PAGE_TITLE_FONT, BLACK_CI, expanded, &s->always_on);
    // A null expanded counts as collapsed.
    if (!expanded || !*expanded)
        return y + NAD_PAGE_SECTION_STEP;
    int column_y = y + NAD_PAGE_COLUMN_TITLES_DY;
    int top = 0, bottom = 0;
    // For a title at y 100 the column titles stand at 130, so the spacer runs from 106 to 125 in
    // the plain form and to 120 in the others.
    if (row_bars(form, column_y, 30, NAD_PAGE_TITLE_FONT, &top, &bottom) && top > y + 6)
        Add_NAD_Page_Bars(area, s, y + 6, top); // the spacer between the head bar and the column titles
    Add_NAD_Page_Row(area, s, form, column_y, 30, "Kapitel", "Parameter", "Erläuterung", NAD_PAGE_TITLE_FONT);
    Add_Line_to_View_Area(area, NAD_PAGE_LEFT, y + NAD_PAGE_COLUMN_LINE_DY, NAD_PAGE_RIGHT,
                          y + NAD_PAGE_COLUMN_LINE_DY, BLACK_CI);
    // Matches the bottom of the column titles' bars: 30 px down plus their height of 30.
    return y + NAD_PAGE_BODY_DY;
}

// Collects bytes into a run until a mark or the end, then draws the run and moves x past it.
void Add_NAD_Page_Label(int area, int x, int y, const char *text)
{
    if (!text)
        return;
    int shift = 0;
    char part[128];
    size_t n = 0;
    auto flush = [&]() {
        // A run of blanks alone draws nothing and leaves x unchanged.
        while (n > 0 && part[n - 1] == ' ')
            n--;
        part[n] = 0;
        if (n > 0) {
            const int font = NAD_PAGE_TEXT_FONT;
            (void)Add_Text_to_View_Area(area, x, y + shift, part, font, BLACK_CI, 0);
            x += View_Area_Text_Width_In_Font(part, font) + 1;
        }
        n = 0;
    };
    for (const char *c = text; *c; c++) {
        // Without one of these three followers the byte is ordinary text; at the end of the text
        // c[1] is the terminator, so the test stays in bounds.
        if ((unsigned char)*c == 0xCE && (c[1] == '\\' || c[1] == '/' || c[1] == 'r')) {
            // Must precede the new shift, since flush draws with the current one: in "└╬\M╬r" the
            // first glyph stays at y and M lands at y + 3.
            flush();
            shift = c[1] == '\\' ? 3 : c[1] == '/' ? -4 : 0;
            c++;
            continue;
        }
        // Bytes beyond 127 in one run are dropped, keeping room for the terminator.
        if (n + 1 < sizeof part)
            part[n++] = *c;
    }
    flush();
}
