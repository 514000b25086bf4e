// Print-list tables: golden tables, row selection, emphasis, flags, cells,
// keys and the refusal of a table with too few columns.
#include "itools/ioli/iolitab.h"

#include "itools/ioli/iolitabcel.h"
#include "itools/ioli/iolitabkey.h"
#include "tests/itools/tabfix.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace iolitab_test { namespace {

namespace {

// Writes print-list tables into a capture and compares the text with golden files or single lines.
// A test allocates columns, fills them with Numeric or by hand, and passes them to Write or to a
// table writer directly; Rows and Printed_Rows then pick the data lines out of the output. The
// columns only point to their values, so the arrays must live until the table is written. The keys
// and the limit for long tables are set by calls of their own before the writing, not passed with
// the table.
struct Table : ::testing::Test {
    testutil::Capture out;
    OliTableColumn *col = nullptr;
    // The columns belong to the fixture, and Free gets the address of the pointer; a test
    // therefore never frees them itself.
    void TearDown() override
    {
        Free_OLI_Table_Columns(&col);
    }
    // Has to run before Numeric, which writes into col without checking it. Tests that loop over
    // cases call it again in each round so that marks and widths of the round before do not carry
    // over.
    OliTableColumn *Columns(int n)
    {
        return Alloc_OLI_Table_Columns(n, &col);
    }
    // Sets only these five fields; factor, stride, sum and marks keep what the allocation or an
    // earlier line gave them. The data pointer is stored, not the values.
    void Numeric(int i, const char *label, const char *unit, int width, int decimals, const double *data)
    {
        snprintf(col[i].label, sizeof col[i].label, "%s", label);
        snprintf(col[i].unit, sizeof col[i].unit, "%s", unit);
        col[i].width = width;
        col[i].decimals = decimals;
        col[i].data = data;
    }
    // Empties the capture first, so each result holds one table only. It expects PRINT_OK; a test
    // of a refused table has to call OliTabelle itself. The mask comes before the separators, and
    // both are int arrays the compiler cannot tell apart.
    std::string Write(int columns, int rows, unsigned flags = 0, const int *mask = nullptr,
                      const int *separators = nullptr, int selector = 0)
    {
        out.clear();
        EXPECT_EQ(
            OliTabelle(out.f, columns, rows, col, mask, separators, selector, flags, nullptr, nullptr, 0, nullptr),
            PRINT_OK);
        return out.text();
    }
};

// The row lines: after the last header line (all begin with " ╬r") up to
// the end of the block.
std::vector<std::string> Rows(const std::string &text)
{
    std::vector<std::string> all = Lines_Of(text), rows;
    size_t first = 0, end = all.size();
    for (size_t i = 0; i < all.size(); ++i) {
        // The last match wins, so both the label line and the unit line are skipped. Group lines
        // begin with " ╬{" and therefore count as rows.
        if (all[i].rfind(" ╬r", 0) == 0)
            first = i + 1;
        // Stopping at the first end mark keeps notes and moves written after the table out of the
        // result.
        if (all[i] == "#END_OF_TEXT") {
            end = i;
            break;
        }
    }
    for (size_t i = first; i < end; ++i)
        rows.push_back(all[i]);
    return rows;
}

// Numbers of the printed rows, read from a leading row-number column.
std::vector<int> Printed_Rows(const std::string &text)
{
    std::vector<int> numbers;
    // Works only while column 0 is the default row-number column. The numbers are those of the
    // data rows, counted from 1, even when rows are left out or reversed; a sum or group line
    // would read as 0.
    for (const std::string &r : Rows(text))
        numbers.push_back(atoi(r.c_str()));
    return numbers;
}

} // namespace

TEST_F(Table, BasicTableMatchesGolden)
{
    static const double force[] = {1.5, -12.25, 3.0};
    static const char types[] = "IPE\0\0HEA\0\0XY\0\0\0";
    Columns(3);
    Numeric(1, "N", "kN", 6, 2, force);
    // Code 2 underlines the largest absolute value, here -12.25 in the second row.
    col[1].underline_mark = 2;
    col[1].sum = 1;
    snprintf(col[2].label, sizeof col[2].label, "-Typ");
    snprintf(col[2].unit, sizeof col[2].unit, "TXT");
    col[2].width = 5;
    // For a TXT column this field is the length of one text record in bytes, not a number of
    // decimals: row 1 starts at byte 5 with HEA. Short texts must be padded with zeros to that
    // length.
    col[2].decimals = 5;
    col[2].data = types;
    EXPECT_EQ(OliTabelle(out.f, 3, 3, col, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr), 0);
    EXPECT_GOLDEN("tables/basic.oli", out.text());
}

TEST_F(Table, MarkersKeysAndGroupTitleMatchGolden)
{
    static const char names[] = "Lk1\0\0\0Lk2\0\0\0Lk3\0\0\0Lk4\0\0\0";
    static const double force[] = {1e100, 2e100, -2e100, 12345.0};
    static const double moment[] = {3e100, -3e100, -1e100, 0.5};
    static const int keys[] = {1, 2, 0, 1};
    Add_OLI_Table_Key(1, "a", "Erklärung a");
    Add_OLI_Table_Key(2, "bb", "Text b");
    Add_OLI_Table_Key(3, "c", "unbenutzt");
    Add_OLI_Table_Key(1, "x", "gleiche Nummer");
    Add_OLI_Table_Key(4, "a", "gleicher Name");
    // Five adds leave three keys, because a number or a name already taken is refused.
    ASSERT_EQ(Get_OLI_Table_Key_Count(), 3);
    Columns(3);
    snprintf(col[0].label, sizeof col[0].label, "-Name");
    snprintf(col[0].unit, sizeof col[0].unit, "TXT");
    col[0].width = col[0].decimals = 6;
    col[0].data = names;
    Numeric(1, "V", "kN", 7, 1, force);
    snprintf(col[1].title, sizeof col[1].title, "Kraft");
    // 12345.0 is scaled to 12.345 before it is printed with one decimal.
    col[1].factor = 0.001;
    // One key number per data row; 0 stands for no key. With 1, 2, 0, 1 the first key is used
    // twice, the second once and the third not at all, which the use counts after the writing
    // confirm.
    col[1].row_keys = keys;
    Numeric(2, "+M", "kNm", 6, 2, moment);
    snprintf(col[2].title, sizeof col[2].title, "=");
    col[2].bold_mark = 1;
    EXPECT_GOLDEN("tables/markers.oli", Write(3, 4));
    EXPECT_EQ(Get_OLI_Table_Key_Uses(Find_OLI_Table_Key(1)), 2);
    EXPECT_EQ(Get_OLI_Table_Key_Uses(Find_OLI_Table_Key(2)), 1);
    EXPECT_EQ(Get_OLI_Table_Key_Uses(Find_OLI_Table_Key(3)), 0);
}

TEST_F(Table, RecordTableMatchesGolden)
{
    static const double area[] = {1.5, 12.25};
    static const OliRebarLayer bars[] = {{4, 1, 5}, {-1, 0, 0}};
    OliTableLine line[2] = {};
    snprintf(line[0].name, sizeof line[0].name, "As");
    snprintf(line[0].unit, sizeof line[0].unit, "cm2");
    line[0].width = 5;
    line[0].decimals = 2;
    line[0].data = area;
    // The lines start zero-filled, so the factor has to be set here; allocated columns come with
    // 1.0.
    line[0].factor = 1.0;
    snprintf(line[1].name, sizeof line[1].name, "Stab");
    snprintf(line[1].unit, sizeof line[1].unit, "GEW");
    line[1].width = 5;
    line[1].data = bars;
    line[1].factor = 1.0;
    Write_OLI_Record_Table(out.f, 2, 2, line);
    EXPECT_GOLDEN("tables/record.oli", out.text());
}

TEST_F(Table, BoundariesFollowTheColumnWidths)
{
    static const double v[] = {1.0};
    Columns(3);
    Numeric(0, "a", "", 4, 0, v);
    Numeric(1, "b", "", 6, 0, v);
    Numeric(2, "c", "", 5, 0, v);
    std::vector<std::string> lines = Lines_Of(Write(3, 1));
    ASSERT_GE(lines.size(), 5u);
    // The last number counts the boundaries, one fewer than the columns.
    EXPECT_EQ(lines[3], " 1 1 -1 -1 2");
    // Each column takes its width plus one leading blank: 4 + 1 = 5, then 5 + 6 + 1 = 12. The
    // right edge of the last column is not listed.
    EXPECT_EQ(lines[4], " 5.000000 12.000000");
    // One column has no boundary line: the label line follows the layout record.
    lines = Lines_Of(Write(1, 1));
    EXPECT_EQ(lines[3], " 1 1 -1 -1 0");
    EXPECT_EQ(lines[4].rfind(" ╬r", 0), 0u) << lines[4];
}

TEST_F(Table, RowSelection)
{
    // In the second case row 2 is the turning point, rows 4 and 5 stand on both sides of the
    // change of sign from 1.5 to -1, and rows 1 and 7 are the ends. Extremes alone do not bring in
    // the ends. At two decimals 0.004 and -0.002 print as zero and are skipped. The mask only
    // takes rows away: with row 1 masked out, row 2 does not move up as the new first row, so just
    // row 6 is left.
    struct Case {
        const char *what;
        unsigned flags;
        std::vector<double> values;
        std::vector<int> mask; // empty: none
        std::vector<int> printed;
    } cases[] = {
        {"monotone, events", OLI_TAB_EVENTS, {1, 2, 3, 4, 5, 6}, {}, {1, 6}},
        {"turning point and change of sign", OLI_TAB_EVENTS, {1, 3, 2, 1.5, -1, -2, -3}, {}, {1, 2, 4, 5, 7}},
        {"extremes only", OLI_TAB_EXTREMES, {4, 9, 1, 5}, {}, {2, 3}},
        {"row mask", 0, {4, 9, 1, 5}, {1, 0, 1, 1}, {1, 3, 4}},
        {"reverse", OLI_TAB_REVERSE, {4, 9, 1, 5}, {}, {4, 3, 2, 1}},
        {"zero rows at their decimals", OLI_TAB_SKIP_ZERO, {0.004, 1, 0, -0.002}, {}, {2}},
        {"events and mask", OLI_TAB_EVENTS, {1, 2, 3, 4, 5, 6}, {0, 1, 1, 1, 1, 1}, {6}},
    };
    for (const Case &c : cases) {
        Columns(2);
        Numeric(1, "v", "kN", 6, 2, c.values.data());
        int rows = (int)c.values.size();
        // An empty vector has to become a null pointer, since the writer takes the mask as one int
        // per row.
        std::string text = Write(2, rows, c.flags, c.mask.empty() ? nullptr : c.mask.data());
        EXPECT_EQ(Printed_Rows(text), c.printed) << c.what;
    }
}

TEST_F(Table, ReferenceColumnSelectsChangesWhileItStays)
{
    static const double ref[] = {0, 0, 1, 1, 2};
    static const double v[] = {5, 6, 7, 7, 8};
    Columns(3);
    Numeric(1, "x", "m", 5, 1, ref);
    Numeric(2, "N", "kN", 5, 1, v);
    OliTableOptions options;
    Init_OLI_Table_Options(&options, 5);
    options.flags = OLI_TAB_EVENTS;
    // Row 2 is printed because N goes from 5 to 6 while x stays 0. Between rows 2 and 3 both
    // change, and between rows 3 and 4 neither does, so rows 3 and 4 are left out.
    options.reference_column = 1;
    // This writer takes the rows before the columns, the reverse of OliTabelle; swapped numbers
    // would still compile.
    EXPECT_EQ(Write_OLI_Table_With_Options(out.f, 5, 3, col, &options), 0);
    EXPECT_EQ(Printed_Rows(out.text()), (std::vector<int>{1, 2, 5}));
    // Without the reference column only the ends and extremes remain.
    out.clear();
    // A negative column number switches the reference off.
    options.reference_column = -1;
    EXPECT_EQ(Write_OLI_Table_With_Options(out.f, 5, 3, col, &options), PRINT_OK);
    EXPECT_EQ(Printed_Rows(out.text()), (std::vector<int>{1, 5}));
    Free_OLI_Table_Options(&options);
    // Free also resets the pointer, so the options do not keep an address that is no longer valid.
    EXPECT_EQ(options.row_mask, nullptr);
}

TEST_F(Table, SeparatorsAndGroupLinesInOutputOrder)
{
    static const double v[] = {1, 2, 3};
    static const int separators[] = {1, 1, 1};
    static const int groups[] = {0, 1, 0};
    Columns(2);
    Numeric(1, "v", "", 3, 0, v);
    // Reversed: the last printed line (row 1) gets no separator.
    std::vector<std::string> rows = Rows(Write(2, 3, OLI_TAB_REVERSE, nullptr, separators));
    // A separator is added to the end of its row and makes no line of its own. The last line is
    // judged by output order, so here data row 1 goes without one.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "    3   3 ╬{╬L 0 -1 -1 1.000000 1.000000 }");
    EXPECT_EQ(rows[1], "    2   2 ╬{╬L 0 -1 -1 1.000000 1.000000 }");
    EXPECT_EQ(rows[2], "    1   1");
    OliTableOptions options;
    Init_OLI_Table_Options(&options, 3);
    // The array is static, so Free_OLI_Table_Options must leave it alone.
    options.groups = groups;
    out.clear();
    EXPECT_EQ(Write_OLI_Table_With_Options(out.f, 3, 2, col, &options), PRINT_OK);
    Free_OLI_Table_Options(&options);
    rows = Rows(out.text());
    // A group line is a line of its own after the flagged row: three rows and one group line make
    // four.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1], "    2   2");
    EXPECT_EQ(rows[2], " ╬{╬L 0 -1 -1 0.500000 0.500000 }");
    // The group flags live only while the options writer runs.
    rows = Rows(Write(2, 3));
    EXPECT_EQ(rows.size(), 3u);
}

TEST_F(Table, MarkCodes)
{
    // With -7, 2, 5, -1 the absolute values are 7, 2, 5, 1, so code 2 takes row 0 and code -2 row
    // 3, while code 1 compares signed values and takes 5 in row 2. Markers such as 2e100 would
    // otherwise win every search for the largest value.
    struct Case {
        int code;
        std::vector<double> values;
        std::vector<int> underlined; // row indices
    } cases[] = {
        {0, {-7, 2, 5, -1}, {}},
        {2, {-7, 2, 5, -1}, {0}},     // largest absolute value
        {3, {-7, 2, 5, -1}, {0, 3}},  // smallest and largest absolute value
        {-2, {-7, 2, 5, -1}, {3}},    // smallest absolute value
        {-1, {-7, 2, 5, -1}, {0}},    // smallest value
        {1, {-7, 2, 5, -1}, {2}},     // largest value
        {7, {5, 5, 1}, {0}},          // ties keep the first row
        {1, {2e100, 3, -2e100, 1}, {1}}, // markers are ignored
        {-1, {3e100, 3, -3e100, 1}, {3}},
    };
    for (const Case &c : cases) {
        Columns(2);
        Numeric(1, "v", "", 4, 0, c.values.data());
        col[1].underline_mark = c.code;
        std::vector<std::string> rows = Rows(Write(2, (int)c.values.size()));
        std::vector<int> underlined;
        // No row is left out here, so the index of a printed row is also its data index.
        for (size_t r = 0; r < rows.size(); ++r)
            if (rows[r].find("╬u") != std::string::npos)
                underlined.push_back((int)r);
        EXPECT_EQ(underlined, c.underlined) << "code " << c.code;
    }
}

TEST_F(Table, SelectorEmphasisesTheWholeTableExtremes)
{
    static const double a[] = {3, -4, 8};
    static const double b[] = {-9, 5, 1};
    // The largest value of the table is 8 and the smallest is -9, in different columns, so each
    // selector shows which of the two it reaches. The limits 4 and -4 depend on the three columns
    // of this table: with four or more columns 4 would name a column.
    struct Case {
        int selector;
        const char *max_cell, *min_cell; // row 2 of column a, row 0 of column b
    } cases[] = {
        {0, "   8", "  -9"},
        {999, "╬b   8╬r", "  -9"},
        {-999, "   8", "╬b  -9╬r"},
        {999999, "╬b   8╬r", "╬b  -9╬r"},
        {9999, "╬u   8╬r", "╬u  -9╬r"},
        {4, "╬u   8╬r", "  -9"},  // above the column count
        {-4, "   8", "╬u  -9╬r"}, // below minus the column count
        {2, "   8", "  -9"},      // one column's extreme: nothing more
    };
    for (const Case &c : cases) {
        Columns(3);
        Numeric(1, "a", "", 4, 0, a);
        Numeric(2, "b", "", 4, 0, b);
        std::vector<std::string> rows = Rows(Write(3, 3, 0, nullptr, nullptr, c.selector));
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_NE(rows[2].find(std::string(" ") + c.max_cell), std::string::npos) << c.selector << rows[2];
        // The row number and column a take 4 + 1 places each, so column b starts at 10. The value
        // 3 of column a in this row is not an extreme and carries no mark-up that would shift the
        // position.
        EXPECT_EQ(rows[0].substr(10), std::string(" ") + c.min_cell) << c.selector;
    }
}

TEST_F(Table, FlagsOfTheLayout)
{
    static const double v[] = {1, 2, 3};
    Columns(2);
    Numeric(1, "v", "kN", 3, 0, v);
    std::string plain = Write(2, 3);
    // OLI_TAB_KEEP sets 0x280 before the table and 0x380 after it; OLI_TAB_KEEP896 raises the
    // first to 0x380, which is 896. The bit 0x10000 changes nothing in the lines checked here:
    // that case expects the same as OLI_TAB_NO_UNITS alone.
    struct Case {
        unsigned flags;
        const char *layout;
        bool unit_line, moves;
        const char *first, *last; // first and last line of the output
    } cases[] = {
        {0, " 1 1 -1 -1 1", true, true, "#OLI_YPOS 1 0.100", "#OLI_YPOS 1 -0.400"},
        {OLI_TAB_NO_UNITS, " 1 0 -1 -1 1", false, true, "#OLI_YPOS 1 0.100", "#OLI_YPOS 1 -0.400"},
        {OLI_TAB_LAYOUT2, " 1 1 -1 -1 1 0 0 0 0 0 0 0 2", true, true, "#OLI_YPOS 1 0.100", "#OLI_YPOS 1 -0.400"},
        {OLI_TAB_NO_MOVES, " 1 1 -1 -1 1", true, false, "#SHOWTABLE", "#END_OF_TEXT"},
        {OLI_TAB_KEEP, " 1 1 -1 -1 1", true, true, "#OLI_FLAGS 0x280", "#OLI_FLAGS 0x380"},
        {OLI_TAB_KEEP | OLI_TAB_KEEP896, " 1 1 -1 -1 1", true, true, "#OLI_FLAGS 0x380", "#OLI_FLAGS 0x380"},
        {0x10000 | OLI_TAB_NO_UNITS, " 1 0 -1 -1 1", false, true, "#OLI_YPOS 1 0.100", "#OLI_YPOS 1 -0.400"},
    };
    for (const Case &c : cases) {
        std::string text = Write(2, 3, c.flags);
        std::vector<std::string> lines = Lines_Of(text);
        EXPECT_EQ(lines.front(), c.first) << c.flags;
        EXPECT_EQ(lines.back(), c.last) << c.flags;
        // The line ends on both sides make this a match of the whole line; otherwise the short
        // layout would also be found inside the long one of OLI_TAB_LAYOUT2.
        EXPECT_NE(text.find(std::string("\n").append(c.layout).append("\n")), std::string::npos) << c.flags;
        EXPECT_EQ(text.find("╬r kN ") != std::string::npos, c.unit_line) << c.flags;
        EXPECT_EQ(Rows(text).size(), 3u) << c.flags;
    }
    // A long table asks the host to keep it together.
    Set_OLI_Table_Long_Rows(3);
    // The limit is inclusive: three rows reach it and two do not. It stays in force for both
    // tables.
    EXPECT_EQ(Lines_Of(Write(2, 3)).front(), "#OLI_FLAGS 0x280");
    EXPECT_EQ(Lines_Of(Write(2, 2)).front(), "#OLI_YPOS 1 0.100");
}

TEST_F(Table, WidthsFromValuesLabelsAndUnits)
{
    static const double v[] = {123456.78, -5};
    Columns(2);
    Numeric(1, "Normalkraft", "kN", 3, 2, v);
    // Label "Normalkraft" + 1 = 12 places.
    std::vector<std::string> rows = Rows(Write(2, 2));
    // The cell takes 12 + 1 = 13 places, four blanks and nine characters.
    EXPECT_EQ(rows[0], "    1    123456.78");
    rows = Rows(Write(2, 2, OLI_TAB_NO_HEAD_WIDTH));
    // Without the label's width the column has 3 places. The number is printed in full behind its
    // one blank and pushes the row wider; no digit is cut.
    EXPECT_EQ(rows[0], "    1 123456.78"); // stands wider than its 3 places
    // Fitted to the widest value: 9 characters + 1.
    Numeric(1, "N", "kN", 3, 2, v);
    rows = Rows(Write(2, 2, OLI_TAB_FIT));
    // The fitted width is 10, so the cells take 11 places: two blanks before 123456.78 and six
    // before -5.00.
    EXPECT_EQ(rows[0], "    1  123456.78");
    EXPECT_EQ(rows[1], "    2      -5.00");
}

TEST_F(Table, SumLine)
{
    static const double with_none[] = {1.25, -2e100, 2.0, -3e100};
    static const double with_not_given[] = {1.0, 2e100, 2.0, 1.0};
    Columns(3);
    Numeric(1, "a", "", 6, 2, with_none);
    Numeric(2, "b", "", 6, 2, with_not_given);
    col[1].sum = col[2].sum = 1;
    col[1].factor = 2.0;
    std::vector<std::string> rows = Rows(Write(3, 4));
    ASSERT_EQ(rows.size(), 5u);
    // The two markers of column a are left out: (1.25 + 2.0) x 2 = 6.50. In column b the marker
    // 2e100 makes the whole sum n.e., although the other values could be added.
    EXPECT_EQ(rows[4], "    ▓   6.50  n.e.  ╬{╬L 0 -1 -1 0.000000 0.000000 }");
    // The first column without a sum carries the sum sign at its second place.
    Numeric(0, "x", "m", 4, 1, with_none);
    col[1].sum = 0;
    rows = Rows(Write(3, 4));
    EXPECT_EQ(rows[4], "  ▓           n.e.  ╬{╬L 0 -1 -1 0.000000 0.000000 }");
}

TEST_F(Table, CellsOfEachKind)
{
    static const double zero[] = {0.0, 0.25};
    static const char flags[] = {'x', 'y'};
    static const OliRebarLayer bars[] = {{3, 2, 7}, {0, 0, 0}};
    static std::string long_text(1200, 'a');
    static const char short_texts[] = "abcdefghij\0";
    char buffer[OLI_TABLE_CELL_SIZE];
    OliTableColumn c;
    // A cell opens with one blank outside any mark-up and fills column_width + 1 places. When
    // underline and bold are both asked for, underline wins. The bar text has 15 visible
    // characters, so width 16 leaves two blanks and width 20 leaves six. A row number is the first
    // number plus the row: 5 + 4 = 9. Texts start after two blanks, which leaves 5 places in a
    // column of 6: abcdefghij becomes abcde.
    struct Case {
        const char *unit;
        const void *data;
        int row, column_width, width, decimals, underline, bold;
        const char *cell;
    } cases[] = {
        {"cm╬/2", zero, 0, 5, 5, 2, 0, 0, "   -  "},
        {"cm╬/2", zero, 1, 5, 5, 2, 0, 0, "  0.25"},
        {"kN", zero, 1, 5, 5, 2, 1, 1, " ╬u 0.25╬r"},
        {"kN", zero, 1, 5, 5, 2, 0, 1, " ╬b 0.25╬r"},
        {"ZZ", nullptr, 0, 3, 3, 0, 0, 0, "   1"}, // a first number of 0 counts as 1
        {"ZZ", nullptr, 4, 3, 3, 5, 0, 0, "   9"},
        {"CHAR", flags, 1, 4, 4, 0, 0, 0, "   y "},
        {"GEW", bars, 0, 16, 4, 0, 0, 0, "  ╬b╬u3 î 25 2er Bnd.╬r"},
        {"GEW", bars, 0, 20, 4, 0, 0, 0, "      ╬b╬u3 î 25 2er Bnd.╬r"},
        {"GEW", bars, 1, 4, 4, 0, 0, 0, "     "},
        {"TXT", long_text.c_str(), 0, 6, 2000, 0, 0, 0, "  ?????"},
        // Longer than the declared width: cut back to the column.
        {"TXT", short_texts, 0, 6, 4, 11, 0, 0, "  abcde"},
        {"TXT mm", short_texts, 0, 12, 11, 11, 0, 0, "  abcdefghij "},
        // Mark-up takes no room; a cut never leaves half a mark-up pair.
        {"TXT", "╬bab╬r\0", 0, 6, 7, 7, 0, 0, "  ╬bab╬r   "},
        {"TXT", "╬bab╬rcd\0", 0, 4, 9, 9, 0, 0, "  ╬bab╬rc"},
        {"TXT", "╬babcd╬r\0", 0, 4, 9, 9, 0, 0, "  ╬babc╬r"},
        {"TXT", "ab╬{╬L 0 -1 -1 1 1 }cd\0", 0, 5, 30, 30, 0, 0, "  ab╬{╬L 0 -1 -1 1 1 }cd"},
    };
    for (const Case &k : cases) {
        Init_OLI_Table_Column(&c);
        snprintf(c.unit, sizeof c.unit, "%s", k.unit);
        // The explicit widths and decimals are used in place of those in the column, so only the
        // unit has to be set.
        Format_OLI_Table_Cell(&c, k.data, k.row, k.column_width, k.width, k.decimals, 1.0, k.underline, k.bold,
                              buffer, nullptr);
        EXPECT_STREQ(buffer, k.cell) << k.unit << " row " << k.row;
    }
}

TEST_F(Table, WideColumnsKeepTheirWidth)
{
    // A long label widens the column beyond what a number field pads by itself:
    // every cell still takes width + 1 places, so the column stays aligned.
    static const double v[] = {1.5, -12.25};
    Columns(2);
    std::string label(70, 'L');
    Numeric(1, label.c_str(), "kN", 6, 2, v);
    std::vector<std::string> rows = Rows(Write(2, 2));
    ASSERT_EQ(rows.size(), 2u);
    // The label gives a width of 71, so the cell has 72 places, of which 1.50 takes four.
    EXPECT_EQ(rows[0], "    1" + std::string(72 - 4, ' ') + "1.50");
    EXPECT_EQ(rows[1], "    2" + std::string(72 - 6, ' ') + "-12.25");
    char buffer[OLI_TABLE_CELL_SIZE];
    OliTableColumn c;
    Init_OLI_Table_Column(&c); // "ZZ"
    Format_OLI_Table_Cell(&c, nullptr, 6, 100, 4, 1, 1.0, 0, 0, buffer, nullptr);
    // 101 characters: 100 blanks and the digit, first number 1 plus row 6.
    EXPECT_EQ(std::string(buffer), std::string(100, ' ') + "7");
}

TEST_F(Table, MarkerTextsAreNeverUnderlined)
{
    char buffer[OLI_TABLE_CELL_SIZE];
    OliTableColumn c;
    Init_OLI_Table_Column(&c);
    snprintf(c.unit, sizeof c.unit, "kN");
    // The factor of 1000 in the call shows that markers are recognised on the raw value; scaled
    // first, 2e100 would no longer match. Bold still applies to a marker text, and with both marks
    // asked for only bold is left.
    struct Case {
        double value;
        int underline, bold;
        const char *cell;
    } cases[] = {
        {2e100, 1, 0, "  n.e. "},   {3e100, 1, 1, " ╬b  auto╬r"}, {-2e100, 0, 0, "    ---"},
        {-3e100, 0, 0, "       "}, {1e100, 0, 0, "    ý  "},     {-1e100, 0, 0, "   -ý  "},
    };
    for (const Case &k : cases)
        EXPECT_STREQ(Format_OLI_Table_Cell(&c, &k.value, 0, 6, 6, 2, 1000.0, k.underline, k.bold, buffer, nullptr),
                     k.cell)
            << k.value;
}

TEST_F(Table, TooFewAllocatedColumnsAreRefused)
{
    static const double v[] = {1.0};
    Columns(2);
    Numeric(1, "v", "", 3, 0, v);
    // The count is checked before the first output: not even the flag line of OLI_TAB_KEEP is
    // written, so a refused table leaves no half-open block.
    EXPECT_EQ(OliTabelle(out.f, 3, 1, col, nullptr, nullptr, 0, OLI_TAB_KEEP, nullptr, nullptr, 0, nullptr), -1);
    EXPECT_EQ(out.text(), "");
    // The table writer is still usable afterwards.
    EXPECT_EQ(OliTabelle(out.f, 2, 1, col, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr), 0);
    EXPECT_NE(out.text().find("#SHOWTABLE"), std::string::npos);
}

TEST_F(Table, EmptyTablesWriteNothing)
{
    static const double v[] = {1.0};
    Columns(2);
    Numeric(1, "v", "", 3, 0, v);
    EXPECT_EQ(Write(2, 0), "");
    EXPECT_EQ(Write(0, 1), "");
    // With no rows the closing flag line still comes, so the keep state is ended even though no
    // table was written.
    EXPECT_EQ(Write(2, 0, OLI_TAB_KEEP), "#OLI_FLAGS 0x380\n");
    out.clear();
    // A null stream counts as success, not as an error.
    EXPECT_EQ(OliTabelle(nullptr, 2, 1, col, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr), PRINT_OK);
    Write_OLI_Record_Table(out.f, 0, 2, nullptr);
    EXPECT_EQ(out.text(), "");
}

TEST_F(Table, HeadLinesAndNotes)
{
    static const double v[] = {1.0};
    // Head lines per group, taken from heads in order; the counts must add up to the number of
    // texts given, here 1 + 0 + 2 = 3.
    const int counts[] = {1, 0, 2};
    char head1[] = "Kopf %d", head2[] = "zwei", head3[] = "drei";
    char *heads[] = {head1, head2, head3};
    char note1[] = "Hinweis 100 %";
    char *notes[] = {note1};
    Columns(2);
    Numeric(1, "v", "", 3, 0, v);
    EXPECT_EQ(OliTabelle(out.f, 2, 1, col, nullptr, nullptr, 0, OLI_TAB_NO_MOVES, counts, heads, 1, notes), PRINT_OK);
    std::string text = out.text();
    // Searching backwards from position 0 can match only at the start of the text. The %d of the
    // first head line comes out unchanged, so heads are not used as formats.
    EXPECT_EQ(text.rfind("#SHOWTABLE\n 1 0 2\n Kopf %d\n zwei\n drei\n 1 1 -1 -1 1\n", 0), 0u) << text;
    // OLI_TAB_NO_MOVES covers the moves around the table only; the note keeps its own pair, -0.190
    // and 0.190, which cancel out.
    EXPECT_NE(text.find("#END_OF_TEXT\n#OLI_RESERVE 0.286\n#OLI_YPOS 1 -0.190\n\n#SHOWPARA\n0x0\n3\n-1\n"
                        " Hinweis 100 %\n#END_OF_TEXT\n0x0\n-1\n#OLI_YPOS 1 0.190\n"),
              std::string::npos)
        << text;
}

TEST_F(Table, KeysAreStoredOnceAndCleared)
{
    Add_OLI_Table_Key(7, "k1", "eins");
    Add_OLI_Table_Key(7, "k2", "gleiche Nummer");
    Add_OLI_Table_Key(8, "k1", "gleicher Name");
    Add_OLI_Table_Key(9, "langername", "Name wird gekürzt");
    for (int i = 10; i < 23; ++i) // grows beyond its first blocks
        Add_OLI_Table_Key(i, std::to_string(i).c_str(), "");
    // Numbers 7 and 9 and the thirteen from 10 to 22. Number 8 was refused because its name was
    // taken, so looking it up gives -1.
    EXPECT_EQ(Get_OLI_Table_Key_Count(), 15);
    EXPECT_STREQ(Get_OLI_Table_Key_Text(Find_OLI_Table_Key(7)), "eins");
    // Names are cut to nine characters, which is also the longest length reported.
    EXPECT_STREQ(Get_OLI_Table_Key_Name(Find_OLI_Table_Key(9)), "langernam");
    EXPECT_EQ(Get_OLI_Table_Key_Name_Length(), 9);
    EXPECT_EQ(Find_OLI_Table_Key(8), -1);
    Clear_OLI_Table_Keys();
    EXPECT_EQ(Get_OLI_Table_Key_Count(), 0);
    EXPECT_EQ(Find_OLI_Table_Key(7), -1);
}

TEST_F(Table, ColumnDefaultsAndKinds)
{
    Columns(2);
    EXPECT_STREQ(col[1].label, "Nr");
    EXPECT_STREQ(col[1].unit, "ZZ");
    EXPECT_EQ(col[1].width, 4);
    // -1 means closely packed values: other tests read plain double arrays with it.
    EXPECT_EQ(col[1].stride, -1);
    EXPECT_EQ(col[1].factor, 1.0);
    EXPECT_EQ(Get_OLI_Table_Allocated_Columns(), 2);
    // TXT and GEW count as text kinds even with a unit behind them, while CHAR and ZZ must be the
    // whole unit: CHARS and ZZZ are taken as ordinary units of numbers, and so is an empty one.
    struct Case {
        const char *unit;
        int numeric;
    } cases[] = {{"TXT", 0}, {"TXT kN", 0}, {"GEW cm", 0}, {"CHAR", 0}, {"ZZ", 0}, {"kN", 1}, {"CHARS", 1},
                 {"ZZZ", 1}, {"", 1}};
    for (const Case &c : cases) {
        snprintf(col[0].unit, sizeof col[0].unit, "%s", c.unit);
        EXPECT_EQ(Is_OLI_Table_Numeric_Column(&col[0]), c.numeric) << c.unit;
    }
}

TEST_F(Table, ValuesReadThroughTheStride)
{
    struct Row {
        int id;
        double value;
        char name[12];
    };
    static const Row data[] = {{1, 2.5, "erste"}, {2, -1.25, "zweite"}};
    Columns(3);
    Numeric(1, "v", "", 6, 2, &data[0].value);
    // The step is in bytes from one record to the next, and data points at the member in the first
    // record. Without it the second value would be read from the bytes right after the first.
    col[1].stride = sizeof(Row);
    snprintf(col[2].unit, sizeof col[2].unit, "TXT");
    snprintf(col[2].label, sizeof col[2].label, "n");
    col[2].width = 7;
    // The size of the name member; with a stride set it no longer gives the step between texts.
    col[2].decimals = 12;
    col[2].data = data[0].name;
    col[2].stride = sizeof(Row);
    std::vector<std::string> rows = Rows(Write(3, 2));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "    1   2.50  erste ");
    EXPECT_EQ(rows[1], "    2  -1.25  zweite");
}

} } // namespace iolitab_test
