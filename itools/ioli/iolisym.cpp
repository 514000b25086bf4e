// Symbol explanations and the literature list.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/ioli/iolisym.h"

#include "host/hostfmt.h"
#include "host/hostoli.h"
#include "itools/ioli/ioliwrtlay.h"
#include "itools/ioli/ioliwrtln.h"
#include "itools/ubro/ubro.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

// Collects symbols and literature in two fixed static tables and prints them on request. The add
// calls format their strings and end in store_symbol, which rejects repeated names and prepares
// the entry used for packed lines; literature variants first obtain a number from
// Add_OLI_Literature and format it into the explanation. Clearing, marking and removing only move
// counters, and the print calls read the slots below the count without emptying them. Since all
// callers share the tables, Reset_OLI_Symbol_State has to come before an independent collection.
enum { SYMBOL_TEXT_BUFFER = 513 };

// Three parallel tables: slot i of each belongs to the same symbol, and only slots below count are
// valid. mark is a remembered count, not a slot.
struct OliSymbols {
    char name[OLI_SYMBOL_MAX][OLI_SYMBOL_NAME_SIZE];
    char text[OLI_SYMBOL_MAX][OLI_SYMBOL_TEXT_SIZE];
    char entry[OLI_SYMBOL_MAX][OLI_SYMBOL_ENTRY_SIZE];
    int count;
    int mark;
};

struct OliLiterature {
    char text[OLI_LITERATURE_MAX][OLI_LITERATURE_SIZE];
    int count;
};

static OliSymbols Symbols;
static OliLiterature Literature;

static bool valid(int i)
{
    return i >= 0 && i < Symbols.count;
}

// Stores a symbol whose explanation is already formatted.
static int store_symbol(const char *name, const char *text)
{
    char cut[OLI_SYMBOL_NAME_SIZE];
    // The name is cut before the comparison, so names that agree in their first 25 characters
    // count as the same symbol. The explanation collected first stays.
    snprintf(cut, sizeof cut, "%s", name ? name : "");
    for (int i = 0; i < Symbols.count; ++i)
        if (strcmp(Symbols.name[i], cut) == 0)
            return 0;
    if (Symbols.count >= OLI_SYMBOL_MAX)
        return 0;
    int i = Symbols.count++;
    memcpy(Symbols.name[i], cut, sizeof cut);
    snprintf(Symbols.text[i], OLI_SYMBOL_TEXT_SIZE, "%s", text ? text : "");
    // Built from the cut name and at most 200 characters of text, so the entry agrees with the
    // other two tables.
    snprintf(Symbols.entry[i], OLI_SYMBOL_ENTRY_SIZE, "%s╬r - %.*s╬r", cut, OLI_SYMBOL_TEXT_SIZE - 1, text ? text : "");
    return (int)strlen(Symbols.entry[i]);
}

int Add_OLI_Symbol(const char *name, const char *format, ...)
{
    char text[SYMBOL_TEXT_BUFFER] = "";
    if (format) {
        va_list ap;
        va_start(ap, format);
        // A failed format still stores the symbol, with an empty explanation.
        if (Host_Vsnprintf(text, sizeof text, format, ap) < 0)
            text[0] = '\0';
        va_end(ap);
    }
    return store_symbol(name, text);
}

// A format printed with one int.
static void print_int(char *out, size_t size, const char *format, int n)
{
    // The format may hold at most one int conversion; printf ignores the argument if there is
    // none.
    if (!format || snprintf(out, size, format, n) < 0)
        out[0] = '\0';
}

// A format printed without arguments: "%%" gives '%', everything else stays.
static void print_alone(char *out, size_t size, const char *format)
{
    size_t k = 0;
    // One place is kept for the terminator. "a%%b" gives "a%b", while a single '%' is copied as it
    // is.
    for (const char *p = format ? format : ""; *p && k + 1 < size; ++p) {
        if (p[0] == '%' && p[1] == '%')
            ++p;
        out[k++] = *p;
    }
    out[k] = '\0';
}

int Add_OLI_Symbol_Indexed(const char *name_format, const char *text_format, int n)
{
    char name[SYMBOL_TEXT_BUFFER], text[SYMBOL_TEXT_BUFFER];
    print_int(name, sizeof name, name_format, n);
    print_int(text, sizeof text, text_format, n);
    return store_symbol(name, text);
}

int Add_OLI_Literature_Symbol(const char *name_format, const char *text_format, const char *literature)
{
    char name[SYMBOL_TEXT_BUFFER], text[SYMBOL_TEXT_BUFFER];
    print_alone(name, sizeof name, name_format);
    // The literature is entered before the symbol is checked, so it stays listed even if the name
    // is a repeat. With a full list the text is printed with 0.
    print_int(text, sizeof text, text_format, Add_OLI_Literature(literature));
    return store_symbol(name, text);
}

int Add_OLI_Literature_Symbol_Indexed(const char *name_format, const char *text_format, int n,
                                      const char *literature)
{
    char name[SYMBOL_TEXT_BUFFER], text[SYMBOL_TEXT_BUFFER];
    // n goes only into the name; the explanation gets the literature number.
    print_int(name, sizeof name, name_format, n);
    print_int(text, sizeof text, text_format, Add_OLI_Literature(literature));
    return store_symbol(name, text);
}

int Get_OLI_Symbol_Count(void)
{
    return Symbols.count;
}

const char *Get_OLI_Symbol_Name(int i)
{
    return valid(i) ? Symbols.name[i] : "";
}

const char *Get_OLI_Symbol_Text(int i)
{
    return valid(i) ? Symbols.text[i] : "";
}

const char *Get_OLI_Symbol_Entry(int i)
{
    return valid(i) ? Symbols.entry[i] : "";
}

void Clear_OLI_Symbols(void)
{
    // The mark keeps its value here; Reset_OLI_Symbol_State sets it to zero as well.
    Symbols.count = 0;
}

void Mark_OLI_Symbols(void)
{
    // There is one mark, so a second call replaces the first and marks cannot be nested.
    Symbols.mark = Symbols.count;
}

void Reset_OLI_Symbols_To_Mark(void)
{
    if (Symbols.mark >= 0 && Symbols.mark <= OLI_SYMBOL_MAX)
        Symbols.count = Symbols.mark;
}

void Remove_Last_OLI_Symbols(int n)
{
    // An n above the count empties the collection: 5 symbols less 7 leave 0.
    Symbols.count = Symbols.count - n > 0 ? Symbols.count - n : 0;
    if (Symbols.count > OLI_SYMBOL_MAX)
        Symbols.count = OLI_SYMBOL_MAX;
}

// Ends a packed line: it loses its last three characters.
static void end_line(char *line)
{
    size_t len = strlen(line);
    // Packed entries are followed by five blanks, so two of them remain at the end.
    size_t end = len >= 3 ? len - 3 : 0;
    if (end > OLI_SYMBOL_LINE_SIZE - 2)
        end = OLI_SYMBOL_LINE_SIZE - 2;
    line[end] = '\0';
}

void Print_OLI_Symbol_Lines(FILE *file)
{
    if (!file || Symbols.count <= 0)
        return;
    double width = Get_OLI_Text_Width();
    // The left margin reduces the 160 characters in proportion: width 16 with margin 2 gives 160 *
    // 14 / 16 = 140. A zero width would divide by zero and takes the full 160.
    int limit = width != 0.0 ? (int)lround(160.0 * (width - Get_OLI_Left_Margin()) / width) : 160;
    static char line[OLI_SYMBOL_MAX][OLI_SYMBOL_LINE_SIZE];
    int lines = 1, sum = 0;
    line[0][0] = '\0';
    for (int i = 0; i < Symbols.count; ++i) {
        int len = (int)strlen(Symbols.entry[i]);
        sum += len + 4;
        // With a limit of 140, entries of 60, 60 and 30 characters bring sum to 64, 128 and 162,
        // so the third starts a new line with sum 34. The test for a non-empty line keeps an
        // overlong first entry from leaving a blank line. Each line gets at least one entry, so
        // lines never exceeds the symbol count.
        if (sum > limit && line[lines - 1][0]) {
            end_line(line[lines - 1]);
            line[lines++][0] = '\0';
            sum = len + 4;
        }
        char *cur = line[lines - 1];
        size_t used = strlen(cur);
        // An entry can be longer than the line buffer; snprintf cuts it to the room left.
        snprintf(cur + used, OLI_SYMBOL_LINE_SIZE - used, "%s     ", Symbols.entry[i]);
    }
    end_line(line[lines - 1]);
    Move_OLI_Y_CM(file, 0.1);
    for (int k = 0; k < lines; ++k)
        Print_OLI_Line(file, "%s", line[k]);
    Move_OLI_Y_CM(file, 0.4);
}

void Print_OLI_Symbol_List(FILE *file)
{
    if (!file || Symbols.count <= 0)
        return;
    int longest = 0;
    for (int i = 0; i < Symbols.count; ++i) {
        // The printed length, not the stored one, sets where the second column starts.
        int len = Get_OLI_Printed_Length(Symbols.name[i]);
        longest = len > longest ? len : longest;
    }
    Move_OLI_Y_CM(file, 0.1);
    Set_OLI_List_Style(3);
    Begin_OLI_List2(0.0, longest + 1.0);
    for (int i = 0; i < Symbols.count; ++i) {
        // Name and explanation must alternate, as the cells fill the two columns in turn.
        Print_OLI_List_Cell(file, "%s", Symbols.name[i]);
        Print_OLI_List_Cell(file, "%s", Symbols.text[i]);
    }
    End_OLI_List(file);
}

int Add_OLI_Literature(const char *text)
{
    char cut[OLI_LITERATURE_SIZE];
    snprintf(cut, sizeof cut, "%s", text ? text : "");
    for (int i = 0; i < Literature.count; ++i)
        if (strcmp(Literature.text[i], cut) == 0)
            return i + 1;
    if (Literature.count >= OLI_LITERATURE_MAX)
        return 0;
    memcpy(Literature.text[Literature.count], cut, sizeof cut);
    // The raised count is also the new entry's number: with 3 entries, slot 3 is filled and 4
    // returned.
    return ++Literature.count;
}

int Get_OLI_Literature_Count(void)
{
    return Literature.count;
}

void Clear_OLI_Literature(void)
{
    // Numbering starts again at 1, but explanations already collected keep the numbers formatted
    // into them.
    Literature.count = 0;
}

void Reset_OLI_Symbol_State(void)
{
    Symbols.count = 0;
    Symbols.mark = 0;
    Literature.count = 0;
}

void Print_OLI_Literature(FILE *file)
{
    if (!file || Literature.count <= 0)
        return;
    Reserve_OLI_Small_Lines(file, Literature.count + 3);
    Print_To_File(file, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n");
    Print_To_File(file, "0 0 -1 -1\n");
    Print_To_File(file, "#END_OF_TEXT\n");
    Move_OLI_Y_CM(file, -0.8);
    OLI_setConvertionFlags(file, OLI_CONVERT_RAW);
    // The row count in the table head must match the rows written by the loop.
    Print_To_File(file, "#SHOWTABLE\n 0 0 %d\n", Literature.count);
    // i + 1 is the number Add_OLI_Literature returned, so the citations match the rows.
    for (int i = 0; i < Literature.count; ++i)
        Print_To_File(file, "  [%d] %s\n", i + 1, Literature.text[i]);
    Print_To_File(file, "0 0 -1 -1\n");
    Print_To_File(file, "#END_OF_TEXT\n");
    // Raw conversion is meant for the rows alone; later output needs the normal setting back.
    OLI_setConvertionFlags(file, OLI_CONVERT_NORMAL);
}
