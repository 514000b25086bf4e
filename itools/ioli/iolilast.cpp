// Load-combination table.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/ioli/iolilast.h"

#include "host/hostoli.h"
#include "itools/ioli/iolitab.h"
#include "itools/ioli/ioliwrtln.h"
#include "itools/ubro/ubro.h"

#include <cstring>
#include <string>

// A name's row holds its mark-up besides its characters: the cell cuts it
// to OLI_COMBINATION_NAME_MAX characters.
enum { NAME_ROW = 8 * OLI_COMBINATION_NAME_MAX + 1, NUMBER_SIZE = 64, TABLE_COLUMNS = 7 };

static const char Raised_Dot[] = "╬/.╬r";

// Texts of the last table, side by side at a common length.
static char *Texts = nullptr;
static int Text_Count = 0;
// Bytes per row with the terminating zero, so the text of combination i starts at i times this
// length.
static int Text_Length = 0;

// Until the caller changes them, the load cases are numbered from 1 and both factors are 1.0, so
// each combination reads as the plain sum "Lf1+Lf2+...". Negative counts are taken as 0.
void Init_OLI_Combination_Table(int load_cases, int combinations, OliCombinationTable *table)
{
    if (!table)
        return;
    if (load_cases < 0)
        load_cases = 0;
    if (combinations < 0)
        combinations = 0;
    // Overwrites the pointers without freeing them: a table that already holds arrays has to go
    // through Free_OLI_Combination_Table first.
    memset(table, 0, sizeof *table);
    // The name column is off until the caller clears this; the situation column is on, since its
    // flag stays 0 from the memset.
    table->no_names = 1;
    table->load_cases = load_cases;
    table->combinations = combinations;
    table->load_case_number = (int *)Realloc_Mem(nullptr, load_cases * (int)sizeof(int), 0);
    for (int j = 0; j < load_cases; ++j)
        table->load_case_number[j] = j + 1;
    // Zeroed so that each name starts as null, which Set_OLI_Combination_Name and the free routine
    // rely on when they release it.
    table->combination =
        (OliCombination *)Realloc_Mem(nullptr, combinations * (int)sizeof(OliCombination), 1);
    for (int i = 0; i < combinations; ++i) {
        OliCombination *c = &table->combination[i];
        c->factor1 = (double *)Realloc_Mem(nullptr, load_cases * (int)sizeof(double), 0);
        c->factor2 = (double *)Realloc_Mem(nullptr, load_cases * (int)sizeof(double), 0);
        for (int j = 0; j < load_cases; ++j)
            c->factor1[j] = c->factor2[j] = 1.0;
    }
}

// Releases what the table owns, not the record itself. The names and factors hang on the
// combinations, so they go before the array that holds them. With the counts at 0 a later print
// finds no rows.
void Free_OLI_Combination_Table(OliCombinationTable *table)
{
    if (!table)
        return;
    Free_Mem(&table->load_case_number);
    for (int i = 0; table->combination && i < table->combinations; ++i) {
        OliCombination *c = &table->combination[i];
        Free_Mem(&c->name);
        Free_Mem(&c->factor1);
        Free_Mem(&c->factor2);
    }
    Free_Mem(&table->combination);
    table->load_cases = 0;
    table->combinations = 0;
    table->load_case_label = nullptr;
    table->situation_label = nullptr;
}

// The table keeps its own copy, so the caller's string may go afterwards. A null name just drops
// the stored one; an index out of range changes nothing.
void Set_OLI_Combination_Name(OliCombinationTable *table, int i, const char *name)
{
    if (!table || i < 0 || i >= table->combinations)
        return;
    OliCombination *c = &table->combination[i];
    Free_Mem(&c->name);
    if (!name)
        return;
    size_t n = strlen(name);
    c->name = (char *)Realloc_Mem(nullptr, (int)n + 1, 0);
    memcpy(c->name, name, n + 1);
}

// The number -1 takes a load case out of every combination; a zero in either factor takes it out
// of this one only, since the product would be zero.
static bool takes_part(const OliCombinationTable *t, const OliCombination *c, int j)
{
    return t->load_case_number[j] != -1 && c->factor1[j] != 0.0 && c->factor2[j] != 0.0;
}

// The dot follows every factor, so two factors and a label join without further separators: first
// factor, dot, second factor, dot, label.
static void append_factor(std::string &text, double factor)
{
    char number[NUMBER_SIZE];
    text += formatNumber(factor, 882, 20, 5, 2, number);
    text += Raised_Dot;
}

// The callback gets the index j, not the load case number; without a callback, or when it gives
// null, the label is "Lf" and the number. Every label ends in '+', and build_text removes the
// surplus one.
static void append_label(std::string &text, const OliCombinationTable *t, int j)
{
    const char *label = t->load_case_label ? t->load_case_label(j) : nullptr;
    if (label) {
        text += label;
    } else {
        char number[NUMBER_SIZE];
        snprintf(number, sizeof number, "Lf%d", t->load_case_number[j]);
        text += number;
    }
    text += '+';
}

// The combination written out: factors, then the load cases that share them.
static void build_text(const OliCombinationTable *t, const OliCombination *c, char *used, std::string &text)
{
    // Example: factors 1.35 and 1 for cases 1 and 2, 1.5 and 0.7 for case 3 give the form
    // 1.35·(Lf1+Lf2)+1.5·0.7·Lf3. Groups stand in the order of their first load case.
    text.clear();
    if (!c->factor1 || !c->factor2 || !t->load_case_number)
        return;
    // Marks the load cases already written in a group; the buffer is shared by all combinations,
    // so it is cleared for each.
    memset(used, 0, (size_t)t->load_cases);
    for (int b = 0; b < t->load_cases; ++b) {
        if (used[b] || !takes_part(t, c, b))
            continue;
        used[b] = 1;
        int group = 1;
        // Counted ahead because the bracket opens before the first label. The factors must be
        // exactly equal to share a group.
        for (int j = b + 1; j < t->load_cases; ++j)
            if (!used[j] && takes_part(t, c, j) && c->factor1[j] == c->factor1[b] && c->factor2[j] == c->factor2[b])
                ++group;
        bool factor = false;
        if (c->factor1[b] != 1.0) {
            append_factor(text, c->factor1[b]);
            factor = true;
        }
        if (c->factor2[b] != 1.0) {
            append_factor(text, c->factor2[b]);
            factor = true;
        }
        // Without a printed factor the members simply join the sum: Lf1+Lf2 needs no bracket.
        bool bracket = group > 1 && factor;
        if (bracket)
            text += '(';
        append_label(text, t, b);
        for (int j = b + 1; j < t->load_cases; ++j) {
            // The same condition as in the count above; if the two differ, the bracket no longer
            // fits the members written. Only this loop marks them as used, otherwise it would find
            // none left.
            if (!used[j] && takes_part(t, c, j) && c->factor1[j] == c->factor1[b] &&
                c->factor2[j] == c->factor2[b]) {
                used[j] = 1;
                append_label(text, t, j);
            }
        }
        text.pop_back(); // the last '+'
        if (bracket)
            text += ')';
        text += '+';
    }
    // Empty when no load case takes part, and pop_back on an empty string is undefined.
    if (!text.empty())
        text.pop_back();
}

static void build_texts(const OliCombinationTable *t)
{
    // Two passes: the first finds the longest text, which sets the common row length, the second
    // writes the rows.
    char *used = (char *)Realloc_Mem(nullptr, t->load_cases, 0);
    std::string text;
    size_t longest = 0;
    for (int i = 0; i < t->combinations; ++i) {
        build_text(t, &t->combination[i], used, text);
        longest = text.size() > longest ? text.size() : longest;
    }
    int length = (int)longest + 1;
    // The limits count the terminating zero; a text that does not fit the upper one is cut by the
    // snprintf below.
    length = length < OLI_COMBINATION_TEXT_MIN ? OLI_COMBINATION_TEXT_MIN
             : length > OLI_COMBINATION_TEXT_MAX ? OLI_COMBINATION_TEXT_MAX
                                                 : length;
    // Pointers handed out by Get_OLI_Combination_Text for the previous table end here.
    Free_Mem(&Texts);
    Texts = (char *)Realloc_Mem(nullptr, t->combinations * length, 1);
    for (int i = 0; i < t->combinations; ++i) {
        build_text(t, &t->combination[i], used, text);
        snprintf(Texts + (size_t)i * (size_t)length, (size_t)length, "%s", text.c_str());
    }
    Text_Count = t->combinations;
    Text_Length = length;
    Free_Mem(&used);
}

const char *Get_OLI_Combination_Text(int i)
{
    if (i < 0 || i >= Text_Count || !Texts)
        return "???";
    return Texts + (size_t)i * (size_t)Text_Length;
}

// Bytes, not printed characters; 0 before the first table and after a reset.
int Get_OLI_Combination_Text_Length(void)
{
    return Text_Length;
}

// Texts in rows of NAME_ROW bytes; returns the longest printed length in
// characters, at most the name length (the cell cuts a longer text there).
static int fill_names(const OliCombinationTable *t, bool situations, char *rows)
{
    int longest = 0;
    for (int i = 0; i < t->combinations; ++i) {
        const OliCombination *c = &t->combination[i];
        const char *text = situations ? (t->situation_label ? t->situation_label(c->situation) : nullptr) : c->name;
        char *row = rows + (size_t)i * NAME_ROW;
        snprintf(row, NAME_ROW, "%s", text ? text : "???");
        int len = MT_String_Length(row); // a cell holds its characters, raised ones included
        len = len > OLI_COMBINATION_NAME_MAX ? OLI_COMBINATION_NAME_MAX : len;
        longest = len > longest ? len : longest;
    }
    return longest;
}

// For a text column the decimals field carries the text length. The column refers to the rows,
// stride bytes apart, so they must live until the table is printed.
static void text_column(OliTableColumn *col, const char *label, int width, int length, const void *data, int stride)
{
    snprintf(col->label, sizeof col->label, "%s", label);
    snprintf(col->unit, sizeof col->unit, "TXT");
    col->width = width;
    col->decimals = length;
    col->data = data;
    col->stride = stride;
}

PrintResult Print_OLI_Combination_Table(FILE *file, OliCombinationTable *table)
{
    if (!table)
        return PRINT_OK;
    // Done even without a file, so that the texts can be fetched after a call that prints nothing.
    build_texts(table);
    PrintResult result = PRINT_OK;
    int n = table->combinations;
    if (file && n > 0) {
        if (n > 10)
            OLI_setFlags(file, OLI_FLAGS_KEEP_TABLE);
        // The caller's allocated column count stays in force for its own tables.
        int allocated = Get_OLI_Table_Allocated_Columns();
        OliTableColumn *cols = nullptr;
        Alloc_OLI_Table_Columns(TABLE_COLUMNS, &cols);
        char *names = nullptr, *situations = nullptr;
        int k = 0;
        snprintf(cols[k].label, sizeof cols[k].label, "LK");
        snprintf(cols[k].unit, sizeof cols[k].unit, "ZZ");
        cols[k].width = 3;
        cols[k].decimals = 1;
        ++k;
        if (!table->no_names) {
            // The rows stay allocated until OliTabelle has read them; the width is the longest
            // name plus one place.
            names = (char *)Realloc_Mem(nullptr, n * NAME_ROW, 1);
            int width = fill_names(table, false, names) + 1;
            text_column(&cols[k++], "Bezeichnung", width, OLI_COMBINATION_NAME_MAX, names, NAME_ROW);
        }
        if (!table->no_situations) {
            situations = (char *)Realloc_Mem(nullptr, n * NAME_ROW, 1);
            int width = fill_names(table, true, situations) + 1;
            text_column(&cols[k++], "Bemessungssit.", width, OLI_COMBINATION_NAME_MAX, situations, NAME_ROW);
        }
        int longest = 0;
        for (int i = 0; i < n; ++i) {
            // every character counts: a raised dot takes a place of the cell
            int len = MT_String_Length(Get_OLI_Combination_Text(i));
            longest = len > longest ? len : longest;
        }
        int width = longest + 1 > OLI_COMBINATION_TEXT_MAX ? OLI_COMBINATION_TEXT_MAX : longest + 1;
        // Width is in printed characters, Text_Length in bytes with mark-up, so the two differ.
        // The column reads Texts directly, without a copy.
        text_column(&cols[k++], "Faktorisierung", width, Text_Length, Texts, Text_Length);
        result = OliTabelle(file, k, n, cols, nullptr, nullptr, 0, table->plain_layout ? 9u : 1u, nullptr, nullptr,
                            0, nullptr);
        Free_Mem(&names);
        Free_Mem(&situations);
        Free_OLI_Table_Columns(&cols);
        Set_OLI_Table_Allocated_Columns(allocated);
    }
    OLI_setFlags(file, OLI_FLAGS_TEXT);
    return result;
}

void Reset_OLI_Combination_State(void)
{
    Free_Mem(&Texts);
    Text_Count = 0;
    Text_Length = 0;
}
