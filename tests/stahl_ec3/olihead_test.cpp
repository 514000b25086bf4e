// The print list's head, its close, sketches, list separators and the number
// cells, byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <fstream>
#include <string>

#include "host/hostenv.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "stahl_ec3/olihead.h"
#include "tests/testutil.h"
#include "vyrlib/vyrfile.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace olihead_test { namespace {

namespace {

// Binary mode hands line ends and zero bytes over unchanged, which the byte-for-byte comparisons
// rely on. A file that cannot be opened gives an empty string instead of an error, so it shows up
// as a mismatch at the caller.
std::string File_Text(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces the whole file. The length comes from the string, so a zero byte inside the text is
// written too. The folder has to exist beforehand, because a failed open is not reported.
void Write_Text(const std::string &path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Prefix "EC3" and file number 3 together give the name EC3_03.OLI inside the temporary folder,
// which is where Head reads the list back.
class PrintListHead : public ::testing::Test {
protected:
    testutil::TempDir dir{"olihead"};
    // Declared after dir, because members are initialised in order and the path must exist when
    // EXEC is set to it. The product folder with its VERSION file is looked up below EXEC.
    testutil::EnvGuard exec{"EXEC", dir.path.c_str()};
    void SetUp() override
    {
        Set_File_Prefix(dir.File("EC3").c_str());
        Set_OLI_File_Number(3);
    }
    void TearDown() override { Set_File_Prefix(nullptr); }
    // Opens the list and closes it again without content, so the text returned is the head plus
    // whatever the close adds. Repeated calls within a test work because an opening starts the
    // file afresh: the exact comparisons leave no room for text of an earlier call.
    std::string Head(const char *number, const char *title, int new_page, double space, int no_numbering)
    {
        FILE *f = Open_OLI_File(number, title, new_page, space, no_numbering);
        EXPECT_NE(f, nullptr);
        // EXPECT_NE records the failure but lets the function run on, and ASSERT_NE cannot stand
        // in a function that returns a value; hence the explicit way out.
        if (!f)
            return "";
        EXPECT_EQ(Close_OLI_File(f), PRINT_OK);
        return File_Text(dir.File("EC3_03.OLI"));
    }
};

TEST_F(PrintListHead, ContentsLineWithoutProduct)
{
    struct Case {
        const char *number, *title, *line;
    } cases[] = {
        {"12", "Träger A", " POS. 12: Träger A"},
        {"12", "", " POS. 12"},
        {nullptr, "Dach", " Dach"},
        {"", nullptr, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Head(c.number, c.title, 1, 6.0, 0), "#OLI_RESERVE 6.000\n#CONTENTS\n" + std::string(c.line) + "\n")
            << c.line;
    // A title that would make the line longer than 255 characters is cut there.
    std::string title(300, 'x');
    // The lead " POS. 7: " takes 9 of the 255 characters, so 246 of the 300 x remain.
    std::string head = Head("7", title.c_str(), 1, 6.0, 0);
    EXPECT_EQ(head, "#OLI_RESERVE 6.000\n#CONTENTS\n POS. 7: " + std::string(255 - 9, 'x') + "\n");
}

TEST_F(PrintListHead, ProductLineAndNewPage)
{
    std::filesystem::create_directories(dir.File("KV150"));
    Write_Text(dir.File("KV150/VERSION"), "Version 2026.1 Stahl\n");
    Host_Set_Application_Number(150);
    testutil::EnvGuard day{"SOURCE_DATE_EPOCH", "1797390000"}; // 16.12.2026, 03:00 UTC
    std::string head = Head("1", "Pfette", 1, 16.0, 0);
    // "VersioS02026.1" comes from the product pair: "S0", the pair of application 150, is laid
    // over the characters at index 6 and 7 of the version text, here the "n" and the blank of
    // "Version 2026.1".
    EXPECT_EQ(head, "#OLI_RESERVE 16.000\n#CONTENTS\n POS. 1: Pfette\n"
                    "#OLI_STOREY 1\n#OLI_MARGINS 1 13.000 0.000\n"
                    "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬SVersioS02026.1 Stahl,  16.12.2026\n#END_OF_TEXT\n"
                    "#OLI_RESTOREY 1\n#OLI_MARGINS 1 0.000 0.000\n");

    // The new-page flag 0 starts the list with a page break as running text;
    // another application has another product folder, here without a file.
    Host_Set_Application_Number(44);
    head = Head("1", "Pfette", 0, 6.0, 1);
    ASSERT_NE(head.find(" #NEWPAGE\n#END_OF_TEXT\n"), std::string::npos) << head;
    EXPECT_LT(head.find("#SHOWPARA"), head.find("#OLI_RESERVE 6.000\n"));
    EXPECT_NE(head.find("#CONTENTS\n POS. 1: Pfette\n"), std::string::npos);
    EXPECT_EQ(head.find("#SHOWTABLE"), std::string::npos);
}

// The program's own version text, as the build puts it beside the program:
// the head names the program and its version, and the date of the run.
TEST_F(PrintListHead, ProgramLineNamesVersionAndDate)
{
    // Overrides the fixture's EXEC for this test, so that the version text is read from the build
    // folder and not from the empty temporary one.
    testutil::EnvGuard build{"EXEC", STAHL_BINARY_DIR};
    Host_Set_Application_Number(150);
    {
        // Second 0 of the epoch is 01.01.1970. The braces end this guard before the next one
        // changes the same variable.
        testutil::EnvGuard day{"SOURCE_DATE_EPOCH", "0"};
        EXPECT_NE(Head("1", "Pfette", 1, 16.0, 0).find("\n ╬SStahl S0 stahl_ec3 Version 1.0,  01.01.1970\n"),
                  std::string::npos);
    }
    // Without the variable, today's date (UTC) stands there.
    testutil::EnvGuard day{"SOURCE_DATE_EPOCH", nullptr};
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    ASSERT_NE(gmtime_r(&now, &t), nullptr);
    char date[32];
    // tm_mon counts from 0 and tm_year from 1900, hence the two additions. The comma, the two
    // blanks and the line break belong to the expected line and pin the date to its end.
    std::snprintf(date, sizeof date, ",  %02d.%02d.%04d\n", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
    const std::string head = Head("1", "Pfette", 1, 16.0, 0);
    EXPECT_NE(head.find(std::string("stahl_ec3 Version 1.0") + date), std::string::npos) << head;
}

TEST(PrintListHeadFailure, NoFileWithoutAFolder)
{
    testutil::TempDir dir{"olihead"};
    // The folder "missing" is never created, so the list file cannot be opened and the caller gets
    // a null pointer.
    Set_File_Prefix((dir.path + "/missing/EC3").c_str());
    EXPECT_EQ(Open_OLI_File("1", "x", 1, 6.0, 0), nullptr);
    Set_File_Prefix(nullptr);
    EXPECT_EQ(Close_OLI_File(nullptr), PRINT_OK);
}

TEST(ProductCodes, FoldersAndPairs)
{
    struct Case {
        int app;
        const char *folder, *pair;
    } cases[] = {{150, "KV150", "S0"}, {162, "KV162", "SC"}, {180, "KV180", "SU"}, {44, "KP044", "P0"},
                 {125, "KP125", "P1"}, {129, "KP129", "P5"}, {149, "??", "??"}, {130, "??", "??"}};
    for (const Case &c : cases) {
        // Two characters and the terminating zero.
        char pair[3];
        Copy_OLI_Product_Pair(c.app, pair);
        EXPECT_STREQ(Get_OLI_Product_Folder(c.app), c.folder) << c.app;
        EXPECT_STREQ(pair, c.pair) << c.app;
    }
}

std::string Cell(double governing, double value)
{
    return testutil::Written([&](FILE *f) { Print_OLI_Utilisation(f, governing, value); });
}

// A value within 0.0001 of the governing one is put between the marks, and a value above 1 is red;
// the two are independent, so 1.05 under a governing 1.2 is red without marks. Numbers, dashes and
// "Fehler" all fill 8 columns, colour codes and marks not counted, which keeps table columns
// aligned.
TEST(UtilisationCells, MarkTheGoverningValueAndFailures)
{
    const std::string red = Get_OLI_Red();
    const std::string reset = Get_OLI_Color_Reset();
    EXPECT_EQ(Cell(1.2, 1.2), " " + red + "╬u  1.200╬r" + reset);
    EXPECT_EQ(Cell(1.2, 1.05), " " + red + "  1.050" + reset);
    EXPECT_EQ(Cell(0.8, 0.8), " ╬u  0.800╬r");
    EXPECT_EQ(Cell(0.8, 0.80005), " ╬u  0.800╬r"); // within 0.0001
    EXPECT_EQ(Cell(0.8, 0.5), "   0.500");
    EXPECT_EQ(Cell(1.0, 1.0), " ╬u  1.000╬r");             // at 1: not red
    EXPECT_EQ(Cell(1.0009, 1.0009), " " + red + "╬u  1.001╬r" + reset);
    EXPECT_EQ(Cell(1.2, 1.0004), " " + red + " 1.0004" + reset); // four digits show it above 1
    EXPECT_EQ(Cell(0.8, 0.0), "   ---  ");
    EXPECT_EQ(Cell(0.8, -0.00005), "   ---  ");
    EXPECT_EQ(Cell(0.8, -1.0), red + "  Fehler" + reset);
    EXPECT_EQ(Cell(0.8, NAN), red + "  Fehler" + reset);
    // A governing value below -1.1: every value plainly.
    EXPECT_EQ(Cell(-2.0, 1.2), "   1.200");
    EXPECT_EQ(Cell(-2.0, -1.0), "  -1.000");
    EXPECT_EQ(Cell(-2.0, 0.0), "   0.000");
    EXPECT_EQ(testutil::Written([](FILE *) { Print_OLI_Utilisation(nullptr, 1, 1); }), "");
}

TEST(UtilisationCells, OfferedCellFormats)
{
    auto out = [](const std::function<void(FILE *)> &w) { return testutil::Written(w); };
    EXPECT_EQ(out([](FILE *f) { Print_OLI_Value_Cell_7_2(f, 1.5, 1.5); }), " ╬u   1.50╬r");
    EXPECT_EQ(out([](FILE *f) { Print_OLI_Value_Cell_7_2(f, 1.5, 1.2); }), "    1.20");
    EXPECT_EQ(out([](FILE *f) { Print_OLI_Value_Cell_7_2(f, 1.5, 0.0); }), "    --- ");
    EXPECT_EQ(out([](FILE *f) { Print_OLI_Value_Cell_7_2(f, -2.0, 2.0); }), "    2.00");
    // The value is compared with two reference values and marked if it meets either. With two
    // decimals a difference of 0.0005 still counts as equal, while 12.3 is too far from 12.3456.
    EXPECT_EQ(out([](FILE *f) { Print_OLI_Marked_Value_8_2(f, 12.3456, 0.0, 12.3451); }), " ╬u   12.35╬r");
    EXPECT_EQ(out([](FILE *f) { Print_OLI_Marked_Value_8_2(f, 12.3456, 12.3, 0.0); }), "    12.35");
    // With three decimals the comparison is narrower: the same difference of 0.0005 no longer
    // marks the value, 0.00005 does.
    EXPECT_EQ(out([](FILE *f) { Print_OLI_Marked_Value_8_3(f, 12.3456, 12.3451, 0.0); }), "   12.346");
    EXPECT_EQ(out([](FILE *f) { Print_OLI_Marked_Value_8_3(f, 12.3456, 12.34565, 0.0); }), " ╬u  12.346╬r");
    // Written one after the other, the cells show that a blank precedes the stated width: 7, 5, 8
    // and 10 characters, 30 in all.
    EXPECT_EQ(out([](FILE *f) {
                  Print_OLI_Value_6_1(f, 3.14159);
                  Print_OLI_Value_4_1(f, 3.14159);
                  Print_OLI_Value_7_1(f, -3.14159);
                  Print_OLI_Value_9_2(f, 3.14159);
              }),
              "    3.1  3.1    -3.1      3.14");
}

TEST(PrintListSketch, PreparedSketchBlock)
{
    EXPECT_EQ(testutil::Written([](FILE *f) { Print_OLI_Sketch(f, "EC3_IS", 8.0, 5.5); }),
              "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 8.000000 0 5.500000\n27 0 5.500000 %FONT%\\EC3_IS.ocm\n-1\n");
    // Too narrow, too low, no name, or a width that is not a number: nothing at all is written,
    // not even the block's opening. NAN needs its own case because ordered comparisons with it are
    // false, so a plain "smaller than" test would let it pass.
    const struct {
        const char *name;
        double w, h;
    } refused[] = {{"EC3_IS", 0.9, 5.0}, {"EC3_IS", 2.0, 0.4}, {"", 8.0, 5.0}, {nullptr, 8.0, 5.0},
                   {"EC3_IS", NAN, 5.0}};
    for (const auto &r : refused)
        EXPECT_EQ(testutil::Written([&](FILE *f) { Print_OLI_Sketch(f, r.name, r.w, r.h); }), "") << r.w << r.h;
}

TEST(PrintListSeparator, ItemsPerLine)
{
    // The writer keeps its state between calls and so between tests; this one has to start outside
    // any paragraph.
    Restart_OLI_Writer();
    std::string joined = testutil::Written([](FILE *f) {
        const char *items[] = {"M16", "M20", "M24", "10 %% mehr", "M30"};
        // The running index decides what goes before an item: nothing special at 0, a line break
        // at 3, a semicolon and blanks otherwise. The doubled percent sign comes out as a single
        // one.
        for (int i = 0; i < 5; ++i)
            Print_OLI_List_Separator(f, i, 0, items[i]); // 0 counts as 3 a line
        Print_OLI_List_Separator(f, 5, 2, "");           // nothing for an empty item
        End_OLI_Para(f);
    });
    EXPECT_NE(joined.find(" M16;  M20;  M24\n 10 % mehr;  M30\n"), std::string::npos) << joined;
}

TEST(PrintListPaths, DirectoryAndCopy)
{
    testutil::TempDir dir{"olipath"};
    EXPECT_EQ(std::string(Get_Full_Path_Directory((dir.path + "/sub/a.txt").c_str())), dir.path + "/sub/");
    EXPECT_STREQ(Get_Full_Path_Directory(nullptr), "");
    // The length 8 is given because a plain literal would end at the zero byte; the copy must
    // carry the "x" behind it as well.
    Write_Text(dir.File("a.txt"), std::string("Zeile\n\0x", 8));
    EXPECT_EQ(Copy_File_If_Exists(dir.File("a.txt").c_str(), dir.File("b.txt").c_str()), 0);
    EXPECT_EQ(File_Text(dir.File("b.txt")), std::string("Zeile\n\0x", 8));
    // A missing source and a target that cannot be created give the same answer, 1.
    EXPECT_EQ(Copy_File_If_Exists(dir.File("none.txt").c_str(), dir.File("c.txt").c_str()), 1);
    EXPECT_EQ(Copy_File_If_Exists(dir.File("a.txt").c_str(), dir.File("no/c.txt").c_str()), 1);
}

} // namespace

} } // namespace olihead_test
