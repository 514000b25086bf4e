// Print-list text lines, tabbed lists and mark-up tools.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/ioli/ioliwrtln.h"

#include "host/hostfmt.h"
#include "host/hostoli.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtlay.h"
#include "itools/ioli/ioliwrtver.h"
#include "itools/ubro/ubro.h"
#include "itools/ubro/ubrosort.h"
#include "vyrlib/names.h"
#include "vyrlib/vyrtext.h"
#include "vyrlib/vyrvers.h"

#include <cstdarg>
#include <cstring>
#include <string>

// Formats single lines and list cells into local buffers and hands them to the print list, as
// paragraphs or as "#SHOWTABLE" blocks depending on the format version. Free text also passes
// through number tidying and the raising of ² and ³, and its final form is kept in a module buffer
// even when there is no file. A list is begun with its tab stops, filled cell by cell and then
// ended, with the current column held in static state between the calls. The mark-up tools at the
// end find open spans, which the free text needs when it replaces characters inside them.
enum { TEXT_SIZE = 256, MAX_LIST_STOPS = 100 };

static const char Reset_Code[] = "╬r";
static const char Tab_Code[] = "╬t";

static int Free_Text_Style = 7;
static int List_Style = 7;
static intptr_t Number_Tidying = 0;
static char *Free_Text = nullptr;

struct OliListState {
    int columns;     // columns of the current list
    // Runs from 0 to columns - 1 and starts again at 0 after the last cell of a row.
    int column;      // next column to write; -1 none
    int open;
    // Set when a list begins while another is open. Begin_OLI_List has no file to end the old
    // paragraph with, so the next cell does it.
    int close_pending;
    // The first column starts at the left margin, has no tab stop of its own and is written
    // without a tab code.
    int first_at_margin;
    int stop_count;  // tab stops of the list
    double stops[MAX_LIST_STOPS];
};
static const OliListState Initial_List = {0, -1, 0, 0, 0, 0, {0}};
static OliListState List = Initial_List;
static double List_Stops_Module[3];

static bool paragraph_form(void)
{
    return Get_OLI_Format_Version() >= OLI_FIRST_PARA_VERSION;
}

static void vformat(char *text, size_t size, const char *format, va_list ap)
{
    // A missing format or a failed formatting gives an empty text, so the callers can go on
    // without a check.
    if (!format || Host_Vsnprintf(text, size, format, ap) < 0)
        text[0] = '\0';
}

static bool ends_with_line_feed(const char *text)
{
    size_t n = strlen(text);
    return n > 0 && text[n - 1] == '\n';
}

// --- settings ------------------------------------------------------------

void Set_OLI_Free_Text_Style(int style)
{
    Free_Text_Style = style;
}

int Get_OLI_Free_Text_Style(void)
{
    return Free_Text_Style;
}

void Set_OLI_Number_Tidying(intptr_t on)
{
    Number_Tidying = on;
}

intptr_t Get_OLI_Number_Tidying(void)
{
    return Number_Tidying;
}

const char *Get_OLI_Free_Text(void)
{
    return Free_Text ? Free_Text : "";
}

// --- free text -----------------------------------------------------------

static bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Drops trailing zeros of decimal numbers and a point without decimals.
static void tidy_numbers(const char *src, char *dst)
{
    size_t len = strlen(src), i = 0;
    char *to = dst;
    // The first character is copied unseen, so that src[i - 1] in the loop exists.
    if (len > 0)
        *to++ = src[i++];
    while (i < len) {
        // Only a point after a digit can begin a decimal part. A point at the very end of the text
        // is kept, so "12." stays as it is.
        if (src[i] != '.' || !is_digit(src[i - 1]) || i + 1 == len) {
            *to++ = src[i++];
            continue;
        }
        size_t j = i + 1;
        while (j < len && is_digit(src[j]))
            ++j;
        if (j == i + 1) { // no digit follows: the point goes
            ++i;
            continue;
        }
        size_t end = j;
        // Steps back over the zeros but not past the point. For "2.500" end stops behind the 5,
        // for "3.000" directly behind the point.
        while (end > i + 1 && src[end - 1] == '0')
            --end;
        if (end > i + 1) { // otherwise all decimals were zeros: the point goes with them
            memcpy(to, src + i, end - i);
            to += end - i;
        }
        i = j;
        // This character skips the test for a point, so "1.50.25" becomes "1.5.25" and its second
        // number is not tidied.
        if (i < len) // the character after a decimal part is taken as it is
            *to++ = src[i++];
    }
    *to = '\0';
}

static int count_bytes(const char *text, char c)
{
    int n = 0;
    for (; *text; ++text)
        n += *text == c;
    return n;
}

static void write_free_text(FILE *file, const char *text)
{
    if (paragraph_form()) {
        Set_OLI_Para_Style(Free_Text_Style);
        Print_OLI_Text(file, "%s", text);
        if (!*text || !ends_with_line_feed(text))
            Print_OLI_Text(file, "\n");
        End_OLI_Para(file);
        return;
    }
    // A text with underscored spans gets an extra blank line in the block, and the move up by 0.38
    // cm after the block makes up for it.
    bool underscore = strstr(text, "╬_") != nullptr;
    Print_To_File(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    Print_To_File(file, " %s%s", text, ends_with_line_feed(text) ? "" : "\n");
    if (underscore)
        Print_To_File(file, " \n");
    Print_To_File(file, "#END_OF_TEXT\n");
    if (underscore)
        Move_OLI_Y_CM(file, -0.38);
    // Moves back up after the block, with or without underscores. With them the two moves add up
    // to 0.9811333 cm.
    Move_OLI_Y_CM(file, -0.6011333);
}

static void free_text(FILE *file, const char *text)
{
    size_t len = strlen(text);
    // Room for the raised digits and the spans opened again after them.
    int raised = count_bytes(text, (char)0xFD) + count_bytes(text, (char)0xFA);
    // Each replaced byte can grow by 16: five bytes of raised digit and reset, plus six span codes
    // of two bytes opened again, less the byte itself. The buffer must have its full size
    // beforehand, since the replacement works in place.
    int size = (int)len + 20 + 16 * raised;
    Free_Text = (char *)Realloc_Mem(Free_Text, size, 1);
    if (Number_Tidying)
        tidy_numbers(text, Free_Text);
    else
        memcpy(Free_Text, text, len + 1);
    // The bytes 0xFD (²) and 0xFA become a raised 2 and a raised 3.
    Replace_OLI_Char_Markup(Free_Text, "²", "╬/2╬r", size);
    // Runs on the result of the first replacement, so a span opened again after a raised 2 is seen
    // as open here too.
    Replace_OLI_Char_Markup(Free_Text, "·", "╬/3╬r", size);
    // Without a file the text is still prepared and kept for Get_OLI_Free_Text.
    if (file)
        write_free_text(file, Free_Text);
}

void Print_OLI_Free_Text(FILE *file, const char *format, ...)
{
    char text[TEXT_SIZE];
    va_list ap;
    va_start(ap, format);
    vformat(text, sizeof text, format, ap);
    va_end(ap);
    free_text(file, text);
}

void Print_OLI_Free_Text_Flagged(FILE *file, const char *text, int ok)
{
    char cut[TEXT_SIZE];
    // The text goes through "%s", so percent signs in it are printed and not taken as a format.
    snprintf(cut, sizeof cut, "%s", text ? text : "");
    free_text(file, cut);
    if (ok || !file)
        return;
    double left = Get_OLI_Left_Margin();
    // Goes back up one normal line, so that the "!!" stands beside the text just written. The left
    // margin is moved to the text width for it and put back afterwards.
    Move_OLI_Y_CM(file, -0.38);
    Set_OLI_Left_Margin(file, Get_OLI_Text_Width());
    // This call replaces the kept free text as well, so Get_OLI_Free_Text then returns the marker
    // and not the flagged text.
    free_text(file, "╬b!!");
    Set_OLI_Left_Margin(file, left);
}

// Uses the paragraph calls whatever the format version. Neither a tab code nor a line feed is
// added, so the text must bring its own.
void Print_OLI_Tabbed_Text(FILE *file, double stop, const char *text)
{
    if (!file)
        return;
    char cut[TEXT_SIZE];
    snprintf(cut, sizeof cut, "%s", text ? text : "");
    Set_OLI_Para_Style(Free_Text_Style);
    Set_OLI_Tab_Stops(50, nullptr, &stop, 1);
    Print_OLI_Text(file, "%s", cut);
    // The tab stop holds for this one text and is taken away before the paragraph ends.
    Clear_OLI_Tab_Stops();
    End_OLI_Para(file);
}

void Print_OLI_Tabbed_Textf(FILE *file, double stop, const char *format, ...)
{
    char text[TEXT_SIZE];
    va_list ap;
    va_start(ap, format);
    vformat(text, sizeof text, format, ap);
    va_end(ap);
    Print_OLI_Tabbed_Text(file, stop, text);
}

static void small_line(FILE *file, const char *text)
{
    if (!file)
        return;
    if (paragraph_form()) {
        Set_OLI_Para_Style(3);
        Print_OLI_Text(file, "%s", text);
        if (!ends_with_line_feed(text))
            Print_OLI_Text(file, "\n");
        End_OLI_Para(file);
        return;
    }
    Print_To_File(file, "#SHOWTABLE\n 0 0 1\n");
    Print_To_File(file, " %s%s", text, ends_with_line_feed(text) ? "" : "\n");
    Print_To_File(file, " 0 0 0 0\n");
    Move_OLI_Y_CM(file, -0.85);
}

static void small_line_v(FILE *file, const char *format, va_list ap)
{
    char text[TEXT_SIZE];
    vformat(text, sizeof text, format, ap);
    small_line(file, text);
}

void Print_OLI_Line(FILE *file, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    small_line_v(file, format, ap);
    va_end(ap);
}

// Takes the same path as Print_OLI_Line and gives the same output.
void Print_OLI_Line_Forced(FILE *file, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    small_line_v(file, format, ap);
    va_end(ap);
}

void Print_OLI_Title_Line(FILE *file, const char *format, ...)
{
    // One byte more than the formatting may use, so that the line feed still fits after 255
    // characters.
    char text[TEXT_SIZE + 1];
    va_list ap;
    va_start(ap, format);
    vformat(text, TEXT_SIZE, format, ap);
    va_end(ap);
    if (!file)
        return;
    if (!ends_with_line_feed(text))
        strcat(text, "\n");
    if (paragraph_form()) {
        Set_OLI_Para_Style(5);
        Print_OLI_Text(file, "%s", text);
        End_OLI_Para(file);
        return;
    }
    Print_To_File(file, "#SHOWTABLE\n 1 0 0\n");
    Print_To_File(file, " %s", text);
    Print_To_File(file, " 0 0 0 0\n");
    Move_OLI_Y_CM(file, -0.9);
}

void Print_OLI_Version_Line(FILE *file, const char *name)
{
    char folder[100];
    // Works on a copy because the name is turned into capitals when no version is found.
    snprintf(folder, sizeof folder, "%s", name ? name : "");
    char text[TEXT_SIZE];
    const char *version = Read_Version_File(folder);
    if (version) {
        snprintf(text, sizeof text, "%s", version);
    } else {
        Convert_To_Upper(folder);
        snprintf(text, sizeof text, "%s Version: ???", folder);
    }
    if (!*text || !file)
        return;
    double left = Get_OLI_Left_Margin();
    // Shifts the left margin so that the line ends about 1 cm right of the text width, counting
    // 0.13333 cm for each character. With margin 0, width 17 and 30 characters the line starts at
    // 18 - 4 = 14 cm.
    Set_OLI_Left_Margin(file, left + Get_OLI_Text_Width() + 1.0 - 0.13333 * (double)strlen(text));
    small_line(file, text);
    Set_OLI_Left_Margin(file, left);
}

// --- lists ---------------------------------------------------------------

void Reset_OLI_Line_State(void)
{
    Free_Text_Style = 7;
    List_Style = 7;
    Number_Tidying = 0;
    Free_Mem(&Free_Text);
    List = Initial_List;
    for (double &stop : List_Stops_Module)
        stop = 0.0;
}

void Set_OLI_List_Style(int style)
{
    List_Style = style;
}

int Get_OLI_List_Style(void)
{
    return List_Style;
}

static void set_list_format(void)
{
    Set_OLI_Para_Style(List_Style);
    Set_OLI_Tab_Stops(2, nullptr, List.stops, List.stop_count);
}

void Begin_OLI_List(int n, const double *stops)
{
    // An unusable call leaves a list that is already open as it was.
    if (n < 1 || !stops)
        return;
    if (n > MAX_LIST_STOPS)
        n = MAX_LIST_STOPS;
    List.columns = n;
    // A first stop that rounds to 0.00 means the margin itself. Stops of 0, 3 and 8 cm give three
    // columns but only the two tab stops 3 and 8, while 2 and 5 give two columns with two stops.
    List.first_at_margin = Round_To_Decimals(stops[0], 2) == 0.0;
    const double *first = List.first_at_margin ? stops + 1 : stops;
    List.stop_count = List.first_at_margin ? n - 1 : n;
    memmove(List.stops, first, (size_t)List.stop_count * sizeof(double));
    set_list_format();
    if (List.open)
        List.close_pending = 1;
    List.open = 1;
    List.column = 0;
}

void Begin_OLI_List2(double a, double b)
{
    List_Stops_Module[0] = a;
    List_Stops_Module[1] = b;
    Begin_OLI_List(2, List_Stops_Module);
}

void Begin_OLI_List3(double a, double b, double c)
{
    List_Stops_Module[0] = a;
    List_Stops_Module[1] = b;
    List_Stops_Module[2] = c;
    Begin_OLI_List(3, List_Stops_Module);
}

// Without an open list nothing is written and 0 is returned, the same value as after the last cell
// of a row. In a list of three columns the calls return 1, 2, 0 and so on.
int Print_OLI_List_Cell(FILE *file, const char *format, ...)
{
    if (!List.open)
        return 0;
    // Must come before the first cell of the new list, or that cell would join the old paragraph.
    if (List.close_pending) {
        // The old list's paragraph ends; the new list keeps its own format.
        End_OLI_Para(file);
        List.close_pending = 0;
        set_list_format();
    }
    char cell[TEXT_SIZE + 1];
    va_list ap;
    va_start(ap, format);
    vformat(cell, TEXT_SIZE, format, ap);
    va_end(ap);
    // The last cell of a row carries the line feed, and the buffer has one spare byte for it.
    bool last = List.column >= List.columns - 1;
    if (last)
        strcat(cell, "\n");
    Set_OLI_Para_Style(List_Style);
    if (List.column == 0 && List.first_at_margin)
        Print_OLI_Text(file, "%s", cell);
    else
        Print_OLI_Text(file, "%s%s", Tab_Code, cell);
    List.column = last ? 0 : List.column + 1;
    return List.column;
}

// Ends the paragraph and closes the list. Cells printed afterwards are ignored until another list
// begins.
void End_OLI_List(FILE *file)
{
    End_OLI_Para(file);
    List.columns = 0;
    List.column = -1;
    List.open = 0;
    List.close_pending = 0;
    List.first_at_margin = 0;
    List.stop_count = 0;
}

// --- mark-up tools -------------------------------------------------------

int Is_OLI_Markup_Open(const char *text, const char *code, const char *place)
{
    // The place has to point into the text or to its end. A place before the text counts as
    // nothing open.
    if (!text || !code || !*code || !place || place < text)
        return 0;
    size_t n = strlen(code);
    const char *last = nullptr;
    // Only the last code before the place matters, because a reset after it closes the earlier
    // ones too.
    for (const char *p = strstr(text, code); p && p < place; p = strstr(p + 1, code))
        last = p;
    if (!last)
        return 0;
    // In "╬bx╬ry" a place at the y gives 0, because the reset lies between code and place. At the
    // x it gives 1.
    const char *reset = strstr(last + n, Reset_Code);
    return reset && reset < place ? 0 : 1;
}

int Is_OLI_Lowered_Open(const char *text, const char *place)
{
    return Is_OLI_Markup_Open(text, "╬\\", place);
}

int Is_OLI_Raised_Open(const char *text, const char *place)
{
    return Is_OLI_Markup_Open(text, "╬/", place);
}

int Is_OLI_Underscore_Open(const char *text, const char *place)
{
    return Is_OLI_Markup_Open(text, "╬_", place);
}

int Is_OLI_Bold_Open(const char *text, const char *place)
{
    return Is_OLI_Markup_Open(text, "╬b", place);
}

int Is_OLI_S_Open(const char *text, const char *place)
{
    return Is_OLI_Markup_Open(text, "╬s", place);
}

// Builds the result in a separate string and copies it back over the text, so the text's buffer
// must hold at least size bytes.
void Replace_OLI_Char_Markup(char *text, const char *pattern, const char *replacement, int size)
{
    static const char *const Spans[] = {"╬\\", "╬/", "╬_", "╬u", "╬b", "╬s"};
    if (!text || !pattern || !*pattern || !replacement || size < 1)
        return;
    size_t n = strlen(pattern);
    std::string out;
    for (const char *p = text; *p;) {
        if (strncmp(p, pattern, n) != 0) {
            out += *p++;
            continue;
        }
        bool open[6];
        // Looks at the output so far and not at the source, so spans opened again by an earlier
        // replacement count as well.
        for (int i = 0; i < 6; ++i)
            open[i] = Is_OLI_Markup_Open(out.c_str(), Spans[i], out.c_str() + out.size());
        out += replacement;
        // The reset in a replacement closes the surrounding spans too, so they are opened again
        // behind it, in the order of the table. "╬bm²" with the raised 2 becomes "╬bm╬/2╬r╬b".
        for (int i = 0; i < 6; ++i)
            if (open[i])
                out += Spans[i];
        p += n;
    }
    size_t keep = std::min(out.size(), (size_t)size - 1);
    memcpy(text, out.data(), keep);
    text[keep] = '\0';
}

int Count_OLI_Small_Chars(const char *text)
{
    if (!text)
        return 0;
    int count = 0;
    bool small = false;
    const unsigned char *p = (const unsigned char *)text;
    while (*p) {
        // The mark-up byte and the byte after it take no place in print. Raised and lowered codes
        // start the counting and a reset ends it, so "m╬/2╬r" counts one character.
        if (*p == 0xCE) {
            if (!p[1])
                break;
            if (p[1] == '/' || p[1] == '\\')
                small = true;
            else if (p[1] == 'r')
                small = false;
            // Skips a brace group without counting it. A group that is not closed ends at the line
            // feed, and the raised or lowered state goes on after it.
            if (p[1] == '{') {
                p += 2;
                while (*p && *p != '}' && *p != '\n')
                    ++p;
                if (*p == '}')
                    ++p;
                continue;
            }
            p += 2;
            continue;
        }
        if (small && *p != '\n' && *p != '\r')
            ++count;
        ++p;
    }
    return count;
}

int Get_OLI_Printed_Length(const char *text)
{
    if (!text)
        return 0;
    // Raised and lowered characters are a fifth narrower: every five of them save one
    // place (5 take 4, 4 take 4). Counted in whole numbers, since the factor
    // 0.19999999999999996 times a multiple of five truncates one short.
    return MT_String_Length(text) - Count_OLI_Small_Chars(text) / 5;
}

int Get_Trimmed_Length(const char *text)
{
    return Length_Without_Trailing_Blanks(text);
}
