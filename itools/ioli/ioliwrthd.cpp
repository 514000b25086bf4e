// Numbered headings and bookmarks.
#include "itools/ioli/ioliwrthd.h"

#include "host/hostfmt.h"
#include "host/hostoli.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtlay.h"
#include "itools/ioli/ioliwrtver.h"
#include "itools/ubro/ubro.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

// Writes numbered headings and their bookmarks into a print list, as paragraphs or, for format
// versions below OLI_FIRST_PARA_VERSION, as small drawings. The public writers format their text
// and pass it to write_heading, which advances the counters, decides on the bookmark, builds the
// number and picks the form. All of this is carried from heading to heading in the one static
// state H, so headings have to be written in document order. Init_OLI_Headings comes before them,
// as it zeroes the counters and computes the indent widths.
static const OliwrtHeadingState Initial_H = {
    {0, 0, 0, 0, 0, 0}, 3, {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}, 0, 0, "???", 2, 3, -1, 1};
static OliwrtHeadingState H = Initial_H;

// Gap between the number columns and the text, by the deepest level.
static const double Text_Gap[OLI_HEADING_LEVELS] = {0.35, 0.35, 0.30, 0.20, 0.35, 0.35};

enum { TEXT_SIZE = 256 }; // texts and lines of at most 255 characters

// How a heading gets its bookmark.
enum { BM_AUTO, BM_CALLER, BM_NONE };

static double indent_width(int style)
{
    return style == 1 ? 0.28 : 0.48;
}

// Levels count from 1 while the arrays count from 0; a level of 0 becomes 1 and a level of 9
// becomes 6, so the result minus 1 is a valid index.
static int clamp_level(int level)
{
    return std::clamp(level, 1, (int)OLI_HEADING_LEVELS);
}

const OliwrtHeadingState *Get_OLI_Heading_State(void)
{
    return &H;
}

void Reset_OLI_Heading_State(void)
{
    H = Initial_H;
}

// Bit 0 of flags puts a blank between number and text, bit 1 hides the numbers. The bookmark
// levels, the print switch and the last number text keep their values.
void Init_OLI_Headings(int depth, int indent_style, unsigned flags)
{
    for (int i = 0; i < OLI_HEADING_LEVELS; ++i) {
        H.counters[i] = 0;
        H.indent_styles[i] = indent_style;
        H.indent_widths[i] = indent_width(indent_style);
    }
    H.deepest = std::min(depth, (int)OLI_HEADING_LEVELS);
    H.last_group = -1;
    H.blank_separator = flags & 1;
    H.hide_numbers = (flags >> 1) & 1;
}

void Set_OLI_Bookmark_Level(int level)
{
    H.bookmark_level = level;
}

void Set_OLI_Bookmark_Group_Level(int level)
{
    H.group_level = level;
}

// Reads H.deepest entries, so the array must hold at least that many and the depth must be set
// beforehand. A null array changes nothing.
void Set_OLI_Heading_Indent_Styles(const int styles[])
{
    if (!styles)
        return;
    for (int i = 0; i < H.deepest; ++i)
        H.indent_styles[i] = styles[i];
    if (H.deepest <= 0)
        return;
    for (int i = 0; i < OLI_HEADING_LEVELS; ++i)
        H.indent_widths[i] = indent_width(H.indent_styles[i]);
}

void Hide_OLI_Heading_Numbers(void)
{
    H.hide_numbers = 1;
}

void Show_OLI_Heading_Numbers(void)
{
    H.hide_numbers = 0;
}

int Get_OLI_Heading_Counter(int level)
{
    return H.counters[clamp_level(level) - 1];
}

// The next heading of this level counts up before it prints, so a value of 4 gives 5 there. Deeper
// counters are not cleared here.
void Set_OLI_Heading_Counter(int level, int value)
{
    H.counters[clamp_level(level) - 1] = value;
}

void Increment_OLI_Heading_Counter(int level)
{
    H.counters[clamp_level(level) - 1]++;
}

// Points into H, so the text changes with the next heading that is written with numbers shown.
const char *Get_OLI_Heading_Number(void)
{
    return H.number;
}

// Depends on the deepest level in use, not on the heading's own, so that the texts of all levels
// line up. Depth 3 with style 1 gives 3 * 0.28 + 0.30 = 1.14.
double Get_OLI_Heading_Text_Column(void)
{
    int d = clamp_level(H.deepest);
    double column = 0.0;
    for (int i = 0; i < d; ++i)
        column += H.indent_widths[i];
    return column + Text_Gap[d - 1];
}

// --- writing -------------------------------------------------------------

static void count(int level, int m)
{
    // A heading deeper than the announced depth raises it, which also moves the text column from
    // then on. Counters below the heading's level restart: 1, 2, 3 followed by a level 2 heading
    // becomes 1, 3, 0.
    H.deepest = std::max({H.deepest, 1, m});
    H.counters[m - 1]++;
    if (level <= 5)
        for (int i = m; i < OLI_HEADING_LEVELS; ++i)
            H.counters[i] = 0;
}

// The counters of the levels up to m, each with its point ("1.2."), cut to
// the size of number.
static void number_text(int m, char *number, size_t size)
{
    HostLine line;
    for (int i = 0; i < m; ++i)
        line.integer(H.counters[i]).text(".");
    const size_t n = line.size() < size - 1 ? line.size() : size - 1;
    std::memcpy(number, line.c_str(), n);
    number[n] = '\0';
}

struct HeadingBookmark {
    bool wanted;
    int code;
    int closes; // groups to close before the entry
};

static void set_bookmark(FILE *file, const HeadingBookmark &bm, const char *text)
{
    // The closes go first, so that the new entry does not land inside the group that has just
    // ended.
    for (int i = 0; i < bm.closes; ++i)
        OLI_setBookmark(file, OLI_BOOKMARK_CLOSE, nullptr);
    OLI_setBookmark(file, bm.code, text);
}

static void paragraph_form(FILE *file, int level, int m, const char *text, const HeadingBookmark &bm)
{
    // With H.print at 0 only the bookmark is written, and margin, position and paragraph settings
    // stay untouched.
    if (H.print) {
        Set_OLI_Left_Margin(file, 0.0);
        Move_OLI_Y_CM(file, 0.254);
        OLI_reserveSpaceCM(file, 3.0f);
    }
    // The heading's line and its bookmark's text, each cut to TEXT_SIZE - 1
    // characters.
    static_assert(HOST_LINE_ROOM == TEXT_SIZE - 1, "a heading's line is cut where its text is");
    HostLine line, mark;
    bool tab_mode = !H.hide_numbers && !H.blank_separator;
    if (H.hide_numbers) {
        line.text(text);
        mark.text(text);
    } else {
        line.text("╬@").text(H.number).text(H.blank_separator ? " " : "╬t").text(text);
        // The bookmark text takes a plain blank where the printed line may have a tab.
        mark.text("╬@").text(H.number).text(" ").text(text);
    }
    if (bm.wanted && m <= H.bookmark_level)
        set_bookmark(file, bm, mark.c_str());
    if (!H.print)
        return;
    double column = Get_OLI_Heading_Text_Column();
    Set_OLI_Para_Style(level == 1 ? 5 : 4);
    if (tab_mode)
        Set_OLI_Tab_Stops(17, nullptr, &column, 1);
    if (level == 1) {
        Print_OLI_Text(file, "%s\n", line.c_str());
        Add_OLI_Space_Before(0.1);
        End_OLI_Para(file);
        Move_OLI_Y_CM(file, 0.1);
    } else {
        Print_OLI_Text(file, "╬H%s╬r\n", line.c_str());
        End_OLI_Para(file);
    }
    // In tab mode the text that follows the heading starts under the heading's text, not under its
    // number.
    Set_OLI_Left_Margin(file, tab_mode ? column : 0.0);
}

// Bold is made by writing the same text four times, shifted by 0.01 in x, in y and in both.
static void text_record(FILE *file, double x, double y, const char *text, bool bold)
{
    Print_To_File(file, " 2 %lf %lf «%s»\n", x, y, text);
    if (bold) {
        Print_To_File(file, " 2 %lf %lf «%s»\n", x + 0.01, y, text);
        Print_To_File(file, " 2 %lf %lf «%s»\n", x, y + 0.01, text);
        Print_To_File(file, " 2 %lf %lf «%s»\n", x + 0.01, y + 0.01, text);
    }
}

static void drawing_form(FILE *file, int level, int m, const char *text, const HeadingBookmark &bm)
{
    int size = level == 1 ? 5 : 4;
    double y = level == 1 ? 0.2 : 0.1;
    double height = level == 1 ? 0.8 : 0.7;
    bool bold = level == 2 || level == 3;
    bool tab_mode = !H.hide_numbers && !H.blank_separator;
    double column = Get_OLI_Heading_Text_Column();

    Set_OLI_Left_Margin(file, 0.0);
    OLI_reserveSpaceCM(file, 3.0f);
    Print_To_File(file, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Print_To_File(file, "%d\n", -1);
    Print_To_File(file, " %lf %lf %lf %lf\n", 0.0, 17.0, 0.0, height);
    Print_To_File(file, " 7 %d\n", size);
    char last[TEXT_SIZE];
    if (H.hide_numbers) {
        Host_Snprintf(last, sizeof last, "%s", text);
        text_record(file, 0.0, y, last, bold);
    } else if (H.blank_separator) {
        Host_Snprintf(last, sizeof last, "%s %s", H.number, text);
        text_record(file, 0.0, y, last, bold);
    } else {
        // Each level's number stands in a column of its own: with widths of 0.28, "1.", "2." and
        // "3." go to 0, 0.28 and 0.56. The text follows separately at the common column.
        for (int i = 0; i < m; ++i) {
            char number[16];
            Host_Snprintf(number, sizeof number, "%d.", H.counters[i]);
            text_record(file, i * H.indent_widths[i], y, number, bold);
        }
        Host_Snprintf(last, sizeof last, "%s", text);
        text_record(file, column, y, last, bold);
    }
    Print_To_File(file, " -1\n");
    if (bm.wanted && m <= H.bookmark_level) {
        // last holds what the chosen branch wrote last, so with separate number columns the
        // bookmark carries the text without its number.
        set_bookmark(file, bm, last);
        OLI_setBookmark(file, OLI_BOOKMARK_DRAWN, "");
    }
    Move_OLI_Y_CM(file, -0.6);
    Set_OLI_Left_Margin(file, tab_mode ? column : 0.0);
}

// Level 0 headings touch neither counters nor bookmarks. The caller's paragraph style is put back
// once the paragraph has ended.
static void unnumbered_line(FILE *file, const char *text)
{
    if (!H.print)
        return;
    Move_OLI_Y_CM(file, 0.114);
    int style = Get_OLI_Para_Style();
    if (style != 4)
        Set_OLI_Para_Style(4);
    Print_OLI_Text(file, "╬H%s╬r\n", text);
    End_OLI_Para(file);
    if (style != 4)
        Set_OLI_Para_Style(style);
}

static void write_heading(FILE *file, int level, int mode, int code, const char *text)
{
    if (!file || level < 0)
        return;
    if (level == 0) {
        unnumbered_line(file, text);
        return;
    }
    // Levels beyond the sixth share the sixth counter.
    int m = std::min(level, (int)OLI_HEADING_LEVELS);
    count(level, m);

    HeadingBookmark bm = {mode != BM_NONE, code, 0};
    if (mode == BM_AUTO) {
        // Only levels above the bookmark limit can open a group, since a group needs room for
        // entries below it. With bookmark_level 2 and group_level 3 the limit is 1: level 1 opens
        // groups and level 2 gives plain entries.
        int limit = std::min(H.bookmark_level - 1, H.group_level);
        if (level <= limit) {
            if (H.last_group == level)
                bm.closes = 1;
            else if (H.last_group > level)
                bm.closes = H.last_group - level + 1;
            H.last_group = level;
            bm.code = OLI_BOOKMARK_OPEN;
        } else {
            bm.code = OLI_BOOKMARK_PLAIN;
        }
    }
    // Has to follow count, as the number is built from the counters just advanced. While numbers
    // are hidden, counting goes on but H.number keeps its last text.
    if (!H.hide_numbers)
        number_text(m, H.number, sizeof H.number);

    bool drawing = Get_OLI_Format_Version() < OLI_FIRST_PARA_VERSION;
    if (drawing)
        drawing_form(file, level, m, text, bm);
    else
        paragraph_form(file, level, m, text, bm);
    // The drawing form does not look at H.print, so its move is made in either case; a paragraph
    // heading that is only counted has printed nothing to move after.
    if (level == 1 && (drawing || H.print))
        Move_OLI_Y_CM(file, -0.19);
}

// A macro because va_start must run in the variadic function itself, and because it declares the
// text buffer in that function's scope. Longer texts are cut to 255 characters, and a formatting
// failure gives an empty text.
#define FORMAT_TEXT(text, format)                                                                                      \
    char text[TEXT_SIZE];                                                                                              \
    do {                                                                                                               \
        va_list ap;                                                                                                    \
        va_start(ap, format);                                                                                          \
        if (Host_Vsnprintf(text, sizeof text, format, ap) < 0)                                                              \
            text[0] = '\0';                                                                                            \
        va_end(ap);                                                                                                    \
    } while (0)

void Write_OLI_Heading(FILE *file, int level, const char *format, ...)
{
    if (!file || level < 0 || !format)
        return;
    FORMAT_TEXT(text, format);
    write_heading(file, level, BM_AUTO, 0, text);
}

// The caller's code is used as it is: no groups are closed and last_group stays unchanged. The
// entry is still left out for levels deeper than bookmark_level.
void Write_OLI_Heading_Bookmark(FILE *file, int level, int code, const char *format, ...)
{
    if (!file || level < 0 || !format)
        return;
    FORMAT_TEXT(text, format);
    write_heading(file, level, BM_CALLER, code, text);
}

// Counts and prints like the others but writes no bookmark, so the group bookkeeping is not
// disturbed.
void Write_OLI_Heading_Plain(FILE *file, int level, const char *format, ...)
{
    if (!file || level < 0 || !format)
        return;
    FORMAT_TEXT(text, format);
    write_heading(file, level, BM_NONE, 0, text);
}

void Count_OLI_Heading(FILE *file, int level, const char *format, ...)
{
    if (!file || level < 0 || !format)
        return;
    FORMAT_TEXT(text, format);
    // Counters, number and bookmarks advance as for a printed heading. The switch is set back to 1
    // afterwards, whatever it was before.
    H.print = 0;
    write_heading(file, level, BM_AUTO, 0, text);
    H.print = 1;
}

void Close_OLI_Bookmark_Groups(FILE *file)
{
    if (!file)
        return;
    // One close for each level down to the last group's; a last_group of -1, when no group has
    // been opened, writes nothing.
    for (int i = 0; i < H.last_group; ++i)
        OLI_setBookmark(file, OLI_BOOKMARK_CLOSE, nullptr);
}
