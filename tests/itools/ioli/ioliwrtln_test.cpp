// Free text lines, single lines, tabbed lists and the mark-up tools.
#include "itools/ioli/ioliwrtln.h"

#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtlay.h"
#include "itools/ioli/ioliwrtver.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ioliwrtln_test { namespace {

namespace {

// Checks how free text, single lines and lists become paragraph blocks in the print list, and how
// the mark-up helpers read and change text. Expected output is put together from a header, lines
// with a leading blank, and this closing part. Number tidying, styles, format version, margin and
// the open list are settings that outlast a call, so the tests set them before the writing calls
// that depend on them. Many cases pass a null file and read the formatted text back instead.
const std::string Tail = "#END_OF_TEXT\n0x0\n-1\n";

// Builds the block without tab stops. Lines must bring their own leading blank and line feed; a
// tabbed block has 0x40 in place of 0x0 and lists its stops before the -1, so those tests spell
// the header out.
std::string Block(int style, const std::string &lines)
{
    return "\n#SHOWPARA\n0x0\n" + std::to_string(style) + "\n-1\n" + lines + Tail;
}

struct Lines : ::testing::Test {
    testutil::Capture out;
};

} // namespace

TEST_F(Lines, NumberTidying)
{
    struct Case {
        const char *in, *out;
    } cases[] = {
        {"12.50 kN", "12.5 kN"},   {"3.00 m", "3 m"},     {"1.0", "1"},           {"5. Text", "5 Text"},
        {"2.3. Text", "2.3. Text"}, {"0.125", "0.125"},   {"x. y", "x. y"},       {"Ende 5.", "Ende 5."},
        {"t = 10.0, b = 2.50", "t = 10, b = 2.5"},         {".50", ".50"},         {"", ""},
    };
    Set_OLI_Number_Tidying(1);
    for (const Case &c : cases) {
        Print_OLI_Free_Text(nullptr, "%s", c.in);
        EXPECT_STREQ(Get_OLI_Free_Text(), c.out) << c.in;
    }
    Set_OLI_Number_Tidying(0);
    Print_OLI_Free_Text(nullptr, "%s", "12.50 kN");
    EXPECT_STREQ(Get_OLI_Free_Text(), "12.50 kN");
}

TEST_F(Lines, RaisedDigitsKeepTheSpansOpen)
{
    // A hex escape swallows every hex digit that follows, so the mark byte and a following b have
    // to be separate literals.
    struct Case {
        const char *in, *out;
    } cases[] = {
        {"A = 5 cm²", "A = 5 cm\xCE/2\xCEr"},
        {"\xCE" "bA = 5 cm² gro\xE1", "\xCE" "bA = 5 cm\xCE/2\xCEr\xCE" "b gro\xE1"},
        {"\xCE_\xCE" "bW = 3 cm·\xCEr, V", "\xCE_\xCE" "bW = 3 cm\xCE/3\xCEr\xCE_\xCE" "b\xCEr, V"},
        {"\xCE" "bx\xCEr y²", "\xCE" "bx\xCEr y\xCE/2\xCEr"},
    };
    for (const Case &c : cases) {
        Print_OLI_Free_Text(nullptr, "%s", c.in);
        EXPECT_EQ(std::string(Get_OLI_Free_Text()), c.out) << c.in;
    }
    // Many raised digits inside spans are all kept.
    Print_OLI_Free_Text(nullptr, "%s", "\xCE" "b\xCE_²²²²²²²²");
    // The mark that ends a raised digit also ends bold and underline, so both are opened again
    // after each digit. They come back as underline, then bold, although the input opened them the
    // other way round. Each digit thus gives 9 bytes, and the whole text 4 + 8 · 9 = 76.
    std::string many = "\xCE" "b\xCE_";
    for (int i = 0; i < 8; ++i)
        many += "\xCE/2\xCEr\xCE_\xCE" "b";
    EXPECT_EQ(std::string(Get_OLI_Free_Text()), many);
}

TEST_F(Lines, FreeTextParagraphs)
{
    // Every call gives a closed block of its own. Empty text still prints a line with the leading
    // blank, and a line feed already in the text is not doubled.
    Print_OLI_Free_Text(out.f, "Text %d%%", 1);
    Print_OLI_Free_Text(out.f, "%s", "");
    Set_OLI_Free_Text_Style(6);
    Print_OLI_Free_Text(out.f, "%s", "zwei\n");
    EXPECT_EQ(out.text(), Block(7, " Text 1%\n") + Block(7, " \n") + Block(6, " zwei\n"));
}

TEST_F(Lines, FlaggedFreeTextPutsAlertInTheMargin)
{
    Set_OLI_Left_Margin(nullptr, 1.0);
    // A flag of 1 prints the text alone, 0 adds the alert. For that the position goes back up one
    // line of 0.38 cm, the left margin jumps to 17 and afterwards returns to the stored 1.0. The
    // text is no format, so the single percent sign survives.
    Print_OLI_Free_Text_Flagged(out.f, "e = 20 mm < 24 mm", 1);
    Print_OLI_Free_Text_Flagged(out.f, "50%", 0);
    EXPECT_EQ(out.text(), Block(7, " e = 20 mm < 24 mm\n") + Block(7, " 50%\n") +
                              "#OLI_YPOS 1 -0.380\n#OLI_MARGINS 1 17.000 0.000\n" + Block(7, " \xCE" "b!!\n") +
                              "#OLI_MARGINS 1 1.000 0.000\n");
    EXPECT_FLOAT_EQ(Get_OLI_Left_Margin(), 1.0f);
}

TEST_F(Lines, SingleLinesInBothForms)
{
    struct Case {
        const char *name;
        void (*write)(FILE *);
        std::string para, table;
    } cases[] = {
        {"free text with underline", [](FILE *f) { Print_OLI_Free_Text(f, "a\xCE_b"); },
         Block(7, " a\xCE_b\n"),
         "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n a\xCE_b\n \n#END_OF_TEXT\n#OLI_YPOS 1 -0.380\n#OLI_YPOS 1 -0.601\n"},
        {"free text", [](FILE *f) { Print_OLI_Free_Text(f, "a\n"); }, Block(7, " a\n"),
         "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n a\n#END_OF_TEXT\n#OLI_YPOS 1 -0.601\n"},
        {"small line", [](FILE *f) { Print_OLI_Line(f, "klein %d", 3); }, Block(3, " klein 3\n"),
         "#SHOWTABLE\n 0 0 1\n klein 3\n 0 0 0 0\n#OLI_YPOS 1 -0.850\n"},
        {"forced line", [](FILE *f) { Print_OLI_Line_Forced(f, "k\n"); }, Block(3, " k\n"),
         "#SHOWTABLE\n 0 0 1\n k\n 0 0 0 0\n#OLI_YPOS 1 -0.850\n"},
        {"title", [](FILE *f) { Print_OLI_Title_Line(f, "Titel"); }, Block(5, " Titel\n"),
         "#SHOWTABLE\n 1 0 0\n Titel\n 0 0 0 0\n#OLI_YPOS 1 -0.900\n"},
    };
    for (const Case &c : cases) {
        // The version has to be set for each case, because the case before left it at 334, which
        // selects the table form.
        Set_OLI_Format_Version(OLI_FORMAT_VERSION);
        out.clear();
        c.write(out.f);
        EXPECT_EQ(out.text(), c.para) << c.name;
        Set_OLI_Format_Version(334);
        out.clear();
        c.write(out.f);
        EXPECT_EQ(out.text(), c.table) << c.name;
    }
}

TEST_F(Lines, TabbedText)
{
    Print_OLI_Tabbed_Textf(out.f, 4.5, "%s\xCEt%d", "a", 2);
    EXPECT_EQ(out.text(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 4.5\n-1\n a\xCEt" "2\n" + Tail);
}

TEST_F(Lines, VersionLineRightAligned)
{
    char dir[] = "/tmp/oli_exec_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    setenv("EXEC", dir, 1);
    std::string folder = std::string(dir) + "/STAHL";
    mkdir(folder.c_str(), 0700);
    FILE *v = fopen((folder + "/VERSION").c_str(), "w");
    ASSERT_NE(v, nullptr);
    // The expected line shows that the part after < in the second line takes the place of the last
    // word in the first: 17 becomes ab.
    fputs("STAHL 2026.1 Build 17\nx<ab\n", v);
    fclose(v);

    // No folder exists for this name, so the question marks appear, after the name in capitals.
    // The margin shrinks with the text: the 21 characters of the next version line give 18 -
    // 0.13333 · 21 = 15.2.
    Print_OLI_Version_Line(out.f, "ecx");
    // "ECX Version: ???": 17 + 1 - 0.13333 · 16 cm
    EXPECT_EQ(out.text(), "#OLI_MARGINS 1 15.867 0.000\n" + Block(3, " ECX Version: ???\n") +
                              "#OLI_MARGINS 1 0.000 0.000\n");
    out.clear();
    Print_OLI_Version_Line(out.f, "STAHL");
    EXPECT_EQ(out.text(), "#OLI_MARGINS 1 15.200 0.000\n" + Block(3, " STAHL 2026.1 Build ab\n") +
                              "#OLI_MARGINS 1 0.000 0.000\n");
    // The file goes first, since rmdir removes only empty folders.
    remove((folder + "/VERSION").c_str());
    rmdir(folder.c_str());
    rmdir(dir);
    unsetenv("EXEC");
}

TEST_F(Lines, TwoColumnListStartingAtTheMargin)
{
    // A first column at 0.001 counts as the margin itself: it gets no tab stop and its cell no tab
    // mark. A cell returns 1 while its row is still open and 0 when it fills the last column;
    // ending the list closes the half-filled row.
    Begin_OLI_List2(0.001, 5.0);
    EXPECT_EQ(Print_OLI_List_Cell(out.f, "%s", "a"), 1);
    EXPECT_EQ(Print_OLI_List_Cell(out.f, "%d%%", 5), 0);
    EXPECT_EQ(Print_OLI_List_Cell(out.f, "c"), 1);
    End_OLI_List(out.f);
    EXPECT_EQ(out.text(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 5\n-1\n a\xCEt" "5%\n c\n" + Tail);
    out.clear();
    EXPECT_EQ(Print_OLI_List_Cell(out.f, "x"), 0); // no list open
    EXPECT_EQ(out.text(), "");
}

TEST_F(Lines, NewListWhileOneIsOpen)
{
    Set_OLI_List_Style(3);
    Begin_OLI_List3(1, 4, 8);
    Print_OLI_List_Cell(out.f, "x");
    // The first list has a stop at 1, so its row begins with a tab mark. Starting another list
    // completes that row and block before the new header appears, and the list style holds for
    // both.
    Begin_OLI_List2(0, 6);
    Print_OLI_List_Cell(out.f, "a");
    Print_OLI_List_Cell(out.f, "b");
    End_OLI_List(out.f);
    EXPECT_EQ(out.text(), "\n#SHOWPARA\n0x40\n3\n0x0 3\n2 1\n2 4\n2 8\n-1\n \xCEtx\n" + Tail +
                              "\n#SHOWPARA\n0x40\n3\n0x0 1\n2 6\n-1\n a\xCEtb\n" + Tail);
}

TEST_F(Lines, MarkupSpansOpenAtAPlace)
{
    // Places count bytes, marks included: 3 is inside the bold word, 12 after bold has ended, and
    // 22 is the blank just before the raised mark at 23.
    const char *t = "\xCE" "bfett\xCEr normal \xCE\\tief \xCE/hoch x";
    struct Case {
        int (*open)(const char *, const char *);
        size_t place;
        int result;
    } cases[] = {
        {Is_OLI_Bold_Open, 3, 1},      {Is_OLI_Bold_Open, 12, 0},   {Is_OLI_Lowered_Open, 12, 0},
        {Is_OLI_Lowered_Open, 22, 1},  {Is_OLI_Raised_Open, 22, 0}, {Is_OLI_Raised_Open, strlen(t), 1},
        {Is_OLI_Underscore_Open, strlen(t), 0}, {Is_OLI_S_Open, 5, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.open(t, t + c.place), c.result) << c.place;
    EXPECT_EQ(Is_OLI_Markup_Open(nullptr, "\xCE" "b", t), 0);
}

TEST_F(Lines, ReplacingIsCutToTheSize)
{
    char text[32] = "a*b*c";
    // The size includes the closing zero byte: a--b--c would need 8 bytes, so 6 keeps only five
    // characters.
    Replace_OLI_Char_Markup(text, "*", "--", 6);
    EXPECT_STREQ(text, "a--b-");
    char whole[32] = "a*b";
    Replace_OLI_Char_Markup(whole, "*", "", 32);
    EXPECT_STREQ(whole, "ab");
}

TEST_F(Lines, PrintedLengths)
{
    struct Case {
        const char *text;
        int printed;
    } cases[] = {
        {"abc", 3},
        {"\xCE" "bab\xCEr", 2},
        {"x\xCE/abcdef\xCEr", 6},  // six raised characters save one place
        {"A\xCE\\s,max\xCEr = 5", 9},  // five lowered characters take four places
        {"A\xCE\\s,ma\xCEr = 5", 9},   // four take four
        {"\xCE{C 1 230 0 0}rot\xCE{C 768}", 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Get_OLI_Printed_Length(c.text), c.printed) << c.text;
    EXPECT_EQ(Get_OLI_Printed_Length(nullptr), 0);
    // Bold inside a raised span does not end it, so 1 and 2 count; 3 stands after the closing
    // mark, and 4 and 5 are lowered.
    EXPECT_EQ(Count_OLI_Small_Chars("a\xCE/1\xCE" "b2\xCEr3\xCE\\45"), 4);

    // Only blanks at the end are cut; a leading one counts.
    EXPECT_EQ(Get_Trimmed_Length("ab  "), 2);
    EXPECT_EQ(Get_Trimmed_Length("   "), 0);
    EXPECT_EQ(Get_Trimmed_Length(" a"), 2);
    EXPECT_EQ(Get_Trimmed_Length(nullptr), 0);
}

} } // namespace ioliwrtln_test
