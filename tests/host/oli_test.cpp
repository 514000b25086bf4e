// Print-list layout records, text lengths and number formats.
#include "host/host.h"
#include "tests/testutil.h"
#include "vyrlib/vyrstdio.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace oli_test { namespace {

namespace {

using testutil::Written;

// The calls of one side of a connection's print, in the order the print
// sections make them.
void connection_print(FILE *f)
{
    OLI_setFlags(f, 896);
    OLI_reserveSpaceCM(f, 3.0f);
    OLI_setFlags(f, 0x280);
    OLI_setFlags(f, 0x380);
    OLI_setYPositionCM(f, 1, -0.5f);
    OLI_storeYPosition(f, 2);
    OLI_restoreYPosition(f, 2);
    OLI_setMarginsCM(f, 1, 14.0f, 0.0f);
    OLI_setYPositionCM(f, 4, 0.0f);
    OLI_setMarginsCM(f, 1, 0.0f, 0.0f);
    OLI_setBookmark(f, 19, nullptr);
    OLI_setBookmark(f, 16, "Seite 1 (rechts)");
    OLI_setBookmark(f, 17, nullptr);
    OLI_setBookmark(f, 20, nullptr);
}

TEST(OliRecords, LayoutCallsWriteOneRecordLineEach)
{
    EXPECT_EQ(Written(connection_print), "#OLI_FLAGS 0x380\n"
                                         "#OLI_RESERVE 3.000\n"
                                         "#OLI_FLAGS 0x280\n"
                                         "#OLI_FLAGS 0x380\n"
                                         "#OLI_YPOS 1 -0.500\n"
                                         "#OLI_STOREY 2\n"
                                         "#OLI_RESTOREY 2\n"
                                         "#OLI_MARGINS 1 14.000 0.000\n"
                                         "#OLI_YPOS 4 0.000\n"
                                         "#OLI_MARGINS 1 0.000 0.000\n"
                                         "#OLI_BOOKMARK 19\n"
                                         "#OLI_BOOKMARK 16 Seite 1 (rechts)\n"
                                         "#OLI_BOOKMARK 17\n"
                                         "#OLI_BOOKMARK 20\n");
}

TEST(OliRecords, LengthsAndNumbersAsTheCLibraryWritesThem)
{
    // Rounding, signs, the largest float and values that are no numbers: as
    // snprintf writes the records' formats.
    const float lengths[] = {0.0005f, -0.0005f, 2.5e-4f, -0.0f, 1234567.875f, -29.7f, 3.4e38f, -3.4e38f,
                             1e-30f,  0.1f,     __builtin_inff(), __builtin_nanf("")};
    const int modes[] = {0, -1, 2147483647, -2147483647 - 1};
    for (float cm : lengths) {
        for (int mode : modes) {
            char expected[512];
            std::snprintf(expected, sizeof expected, "#OLI_RESERVE %.3f\n#OLI_YPOS %d %.3f\n#OLI_MARGINS %d %.3f %.3f\n"
                                                     "#OLI_BOOKMARK %d\n",
                          (double)cm, mode, (double)cm, mode, (double)cm, (double)-cm, mode);
            const std::string written = Written([cm, mode](FILE *f) {
                OLI_reserveSpaceCM(f, cm);
                OLI_setYPositionCM(f, mode, cm);
                OLI_setMarginsCM(f, mode, cm, -cm);
                OLI_setBookmark(f, mode, nullptr);
            });
            EXPECT_EQ(written, expected) << cm << " " << mode;
        }
    }
}

void other_calls(FILE *f)
{
    OLI_pushMargins(f);
    OLI_popMargins(f, 0x100000);
    OLI_resetMaxMargin(f);
    OLI_setLayout(f, 4115);
    OLI_setConvertionFlags(f, 1);
    OLI_setFlags(f, 0x8000000);
    OLI_setBookmark(f, 0, "zwei\nZeilen");
    OLI_storeYPosition(f, 10);  // no such slot
    OLI_restoreYPosition(f, -1);
}

TEST(OliRecords, OtherLayoutCallsAndBadSlots)
{
    EXPECT_EQ(Written(other_calls), "#OLI_PUSHMARGINS\n"
                                    "#OLI_POPMARGINS 0x100000\n"
                                    "#OLI_RESETMAXMARGIN\n"
                                    "#OLI_LAYOUT 4115\n"
                                    "#OLI_CONVERT 1\n"
                                    "#OLI_FLAGS 0x8000000\n"
                                    "#OLI_BOOKMARK 0 zwei Zeilen\n");
    // No stream: nothing happens.
    connection_print(nullptr);
    other_calls(nullptr);
}

// The records reach the stream through the stdio table the program handed
// over, as every write of the host to the program's streams does.
TEST(OliRecords, WrittenThroughTheRegisteredStdioTable)
{
    testutil::StdioTap tap;
    std::string out = Written(connection_print);
    int via_table = tap.calls;
    std::string long_mark(600, 'x');
    std::string mark = Written([&](FILE *f) { OLI_setBookmark(f, 16, long_mark.c_str()); });
    tap.release();
    EXPECT_EQ(via_table, 14);
    EXPECT_EQ(tap.calls, 15);
    EXPECT_EQ(out, Written(connection_print)); // the same records without the table
    EXPECT_EQ(mark, "#OLI_BOOKMARK 16 " + long_mark + "\n");
}

// A bookmark's text is one line: every line end in it, first, last or
// several in a row, becomes a blank.
TEST(OliRecords, BookmarkLineEndsBecomeBlanks)
{
    const struct {
        const char *text, *line;
    } cases[] = {{"plain", "#OLI_BOOKMARK 3 plain\n"}, {"a\r\nb", "#OLI_BOOKMARK 3 a  b\n"},
                 {"\nx", "#OLI_BOOKMARK 3  x\n"},      {"y\n", "#OLI_BOOKMARK 3 y \n"},
                 {"\r", "#OLI_BOOKMARK 3  \n"},        {"", "#OLI_BOOKMARK 3\n"}};
    for (const auto &c : cases)
        EXPECT_EQ(Written([&](FILE *f) { OLI_setBookmark(f, 3, c.text); }), c.line) << c.text;
}

// A text goes through the fprintf of the table in force unless that fprintf
// is the one declared plain: then straight, with the same bytes. Without a
// table it is written as fwrite writes it.
TEST(OliRecords, TextsGoStraightOnlyPastAPlainFprintf)
{
    const std::string text = "#OLI_YPOS 1 0.254\n ╬Hzwei╬r\n";
    EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Host_Write_Text(f, text.data(), text.size()), (int)text.size()); }),
              text);
    testutil::StdioTap tap;
    for (const bool plain : {false, true, false}) {
        Host_Declare_Plain_Fprintf(plain ? tap.table.fct_fprintf : nullptr);
        const int before = tap.calls;
        EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Host_Write_Text(f, text.data(), 9), 9); }), text.substr(0, 9))
            << plain;
        EXPECT_EQ(tap.calls - before, plain ? 0 : 1) << plain;
    }
    // a fresh run's state forgets the declaration with the table: a table
    // set after it goes through its fprintf, whatever that is
    Host_Declare_Plain_Fprintf(tap.table.fct_fprintf);
    Host_Reset_Env_State();
    VYRSetStdioFctPtr(&tap.table);
    const int before = tap.calls;
    (void)Written([&](FILE *f) { EXPECT_EQ(Host_Write_Text(f, text.data(), 9), 9); });
    EXPECT_EQ(tap.calls - before, 1);
    tap.release();
    Host_Declare_Plain_Fprintf(nullptr);
}

// Every record keyword the calls write is described in docs/oli-records.md.
TEST(OliRecords, EveryRecordIsDocumented)
{
    std::string text = testutil::File_Text(std::string(STAHL_SOURCE_DIR) + "/docs/oli-records.md");
    ASSERT_FALSE(text.empty());
    std::set<std::string> keywords;
    for (const std::string &out : {Written(connection_print), Written(other_calls)}) {
        std::istringstream lines(out);
        std::string line;
        while (std::getline(lines, line))
            keywords.insert(line.substr(0, line.find(' ')));
    }
    EXPECT_EQ(keywords.size(), 12u);
    for (const std::string &k : keywords)
        EXPECT_NE(text.find("`" + k), std::string::npos) << k << " is not described";
}

TEST(OliText, PrintedLengthLeavesMarkupOut)
{
    struct Case {
        const char *text;
        int length;
    } cases[] = {
        {"", 0},
        {"Tragf\x84higkeit", 13},
        {"\xce" "bfett\xce" "r", 4},
        {"\xce{C 1 255 0 0}rot\xce{C 768}", 3},
        {"\xce/.\xce" "r", 1},          // the raised dot is one character
        {"a\xce" "tb", 2},             // tab jump
        {"Zeile\n", 5},
        {"\xce{offen\nweiter", 6},      // a group ends at the line end
        {"Ende\xce", 4},                // lone mark-up byte at the end
        {"\xce{offen", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MT_String_Length(c.text), c.length) << c.text;
    EXPECT_EQ(MT_String_Length(nullptr), 0);
}

TEST(OliText, NumbersAreFormattedIntoTheirWidth)
{
    struct Case {
        double value;
        int flags, width, digits, decimals;
        const char *text;
    } cases[] = {
        {12.3456, 0, 8, 0, 2, "   12.35"},
        {-3.0, 16, 6, 0, 0, "    -3"},
        {-0.004, 16, 6, 0, 2, "  0.00"},
        {-0.004, 0, 6, 0, 2, " -0.00"},
        {1.35, 882, 20, 5, 2, "1.35"},
        {1.5, 882, 20, 5, 2, "1.5"},
        {2.0, 882, 20, 5, 2, "2"},
        {0.0012, 882, 20, 5, 2, "0.001"}, // more places until a digit shows
        {0.0012, 882, 20, 0, 2, "0"},
        {123456.0, 0, 3, 0, 1, "123456.0"},
        {1e20, 0, 4, 0, 2, "1.00e+20"},
    };
    for (const Case &c : cases) {
        char buf[80];
        EXPECT_STREQ(formatNumber(c.value, c.flags, c.width, c.digits, c.decimals, buf), c.text) << c.value;
    }
}

TEST(OliTable, TablesAreReadBackAndShown)
{
    Host_Clear_Views();
    FILE *f = testutil::Stream_Of("#SHOWTABLE\n0 0 0\n0 0 -1 -1\nFehler 1\nFehler 2\n#END_OF_TEXT\n");
    OLITable *t = readOLITableFromFILE(f);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows, 2);
    EXPECT_STREQ(t->line[1], "Fehler 2");
    EXPECT_STREQ(t->head[1], "0 0 -1 -1");
    int layout[13] = {512, 5, 5};
    EXPECT_EQ(OLITablePropSheet("Fehlermeldungen", 0, t, layout), 0);
    deleteOLITable(t);
    EXPECT_EQ(readOLITableFromFILE(f), nullptr); // nothing more
    fclose(f);
    ASSERT_EQ(Host_View_Count(), 1);
    EXPECT_EQ(Host_Get_View(0)->kind, HOST_VIEW_TABLE);
    EXPECT_STREQ(Host_Get_View(0)->code, "Fehlermeldungen");
    EXPECT_EQ(Host_Get_View(0)->rows, 2);

    OLITableColours c;
    ASSERT_EQ(getOLITableColours(&c), 1);
    c.colour[0] = 3;
    EXPECT_EQ(setOLITableColours(&c), 1);
    OLITableColours d;
    getOLITableColours(&d);
    EXPECT_EQ(d.colour[0], 3);
}

TEST(OliViewer, PreviewAndPrintAreRecorded)
{
    Host_Clear_Views();
    Quick_OLI_View("TR01", "/proj/TR01_01.OLI");
    Quick_OLI_Print("TR01", "/proj/TR01_01.OLI");
    ASSERT_EQ(Host_View_Count(), 2);
    EXPECT_EQ(Host_Get_View(0)->kind, HOST_VIEW_PREVIEW);
    EXPECT_EQ(Host_Get_View(1)->kind, HOST_VIEW_PRINT);
    EXPECT_STREQ(Host_Get_View(1)->code, "TR01");
    EXPECT_STREQ(Host_Get_View(1)->file, "/proj/TR01_01.OLI");
}

} // namespace

} } // namespace oli_test
