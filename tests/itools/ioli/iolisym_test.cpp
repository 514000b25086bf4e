// Symbol explanations and the literature list.
#include "itools/ioli/iolisym.h"

#include "tests/itools/tabfix.h"

#include <gtest/gtest.h>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace iolisym_test { namespace {

namespace {

// Checks the list of symbol explanations and the numbered list of sources, then the print-list
// text written from them. The tests add entries, read them back by an index from 0, and have the
// print functions write what was collected into the capture for comparison. Both lists are state
// shared by these calls, not an argument, so the order of the adds decides indices and source
// numbers. The expected counts hold only when a test begins with empty lists.
struct Symbols : ::testing::Test {
    testutil::Capture out;
};

// The block has nine lines with the text as the sixth, behind one blank; the tests that index into
// the output count on this.
std::string Small_Line(const std::string &text)
{
    return "\n#SHOWPARA\n0x0\n3\n-1\n " + text + "\n#END_OF_TEXT\n0x0\n-1\n";
}

} // namespace

TEST_F(Symbols, CollectingKeepsTheFirstExplanation)
{
    // The result is the length of the stored entry, here 3 + 5 + 12 + 2 = 22. A name already in
    // the list gives 0 and the first text stays.
    EXPECT_EQ(Add_OLI_Symbol("f_y", "Streckgrenze"), (int)strlen("f_y╬r - Streckgrenze╬r"));
    EXPECT_EQ(Add_OLI_Symbol("f_y", "andere Erklärung"), 0);
    EXPECT_EQ(Add_OLI_Symbol("n", "%d Schrauben", 4), (int)strlen("n╬r - 4 Schrauben╬r"));
    EXPECT_EQ(Get_OLI_Symbol_Count(), 2);
    EXPECT_STREQ(Get_OLI_Symbol_Text(0), "Streckgrenze");
    EXPECT_STREQ(Get_OLI_Symbol_Entry(1), "n╬r - 4 Schrauben╬r");
    // Names are texts: a '%' in them stays as it is.
    Add_OLI_Symbol("100%", "%s", "Text mit %d");
    EXPECT_STREQ(Get_OLI_Symbol_Entry(2), "100%╬r - Text mit %d╬r");
}

TEST_F(Symbols, CountMarkAndRemoval)
{
    Add_OLI_Symbol("a", "1");
    Mark_OLI_Symbols();
    Add_OLI_Symbol("b", "2");
    Add_OLI_Symbol("c", "3");
    // The mark was set at one entry, so b and c go and a stays.
    Reset_OLI_Symbols_To_Mark();
    EXPECT_EQ(Get_OLI_Symbol_Count(), 1);
    EXPECT_EQ(Add_OLI_Symbol("b", "neu") > 0, true); // removed names can come back
    // Asking for more than the two entries left empties the list; the count does not go below
    // zero.
    Remove_Last_OLI_Symbols(5);
    EXPECT_EQ(Get_OLI_Symbol_Count(), 0);
    for (int i = 0; i < 80; ++i)
        Add_OLI_Symbol_Indexed("s%d", "Text %d", i);
    EXPECT_EQ(Get_OLI_Symbol_Count(), OLI_SYMBOL_MAX);
    EXPECT_STREQ(Get_OLI_Symbol_Entry(74), "s74╬r - Text 74╬r");
    // A full list answers 0, as it does to a duplicate, so 0 alone does not tell the two apart.
    EXPECT_EQ(Add_OLI_Symbol("voll", "x"), 0);
}

TEST_F(Symbols, LongTextsAreCutToTheirFields)
{
    std::string name(40, 'n'), text(300, 't');
    EXPECT_GT(Add_OLI_Symbol(name.c_str(), "%s", text.c_str()), 0);
    EXPECT_EQ(std::string(Get_OLI_Symbol_Name(0)), std::string(25, 'n'));
    EXPECT_EQ(std::string(Get_OLI_Symbol_Text(0)), std::string(200, 't'));
    // The entry is built from the cut name and text: 232 bytes, which holds only if ╬ is a single
    // byte in the compiled strings.
    EXPECT_EQ(strlen(Get_OLI_Symbol_Entry(0)), 25u + 5 + 200 + 2);
}

TEST_F(Symbols, LiteratureNumbersAreStable)
{
    EXPECT_EQ(Add_OLI_Literature_Symbol("╬└╬r_M2", "Teilsicherheitsbeiwert nach [%d]", "DIN EN 1993-1-8"),
              (int)strlen("╬└╬r_M2╬r - Teilsicherheitsbeiwert nach [1]╬r"));
    // The index 1 goes into the name, while the %d of the text takes the number of the source, 2
    // for the second one.
    EXPECT_EQ(Add_OLI_Literature_Symbol_Indexed("e_%d", "Randabstand [%d]", 1, "DIN EN 1993-1-1") > 0, true);
    // Here the name is a format too, so a percent sign must be doubled, unlike in Add_OLI_Symbol.
    // The known source gets its number 1 again.
    Add_OLI_Literature_Symbol("100%%", "Ausnutzung [%d]", "DIN EN 1993-1-8");
    EXPECT_EQ(Get_OLI_Literature_Count(), 2);
    EXPECT_STREQ(Get_OLI_Symbol_Text(0), "Teilsicherheitsbeiwert nach [1]");
    EXPECT_STREQ(Get_OLI_Symbol_Name(1), "e_1");
    EXPECT_STREQ(Get_OLI_Symbol_Text(1), "Randabstand [2]");
    EXPECT_STREQ(Get_OLI_Symbol_Name(2), "100%");
    EXPECT_STREQ(Get_OLI_Symbol_Text(2), "Ausnutzung [1]");
    for (int i = 0; i < 25; ++i)
        Add_OLI_Literature(("Buch " + std::to_string(i)).c_str());
    EXPECT_EQ(Get_OLI_Literature_Count(), OLI_LITERATURE_MAX);
    // Two sources came before the books, so Buch 0 is number 3 and Buch 3 number 6. A full list
    // still finds known titles and gives 0 for new ones.
    EXPECT_EQ(Add_OLI_Literature("Buch 3"), 6);
    EXPECT_EQ(Add_OLI_Literature("noch eins"), 0);
}

TEST_F(Symbols, PackedLines)
{
    // Entries of 20 characters: six fill a line (sum 144), the seventh starts the next.
    for (int i = 0; i < 8; ++i) {
        char name[8];
        snprintf(name, sizeof name, "x%d", i);
        ASSERT_EQ(Add_OLI_Symbol(name, "%s", "12345678901"), 20);
    }
    Print_OLI_Symbol_Lines(out.f);
    std::string first, second;
    for (int i = 0; i < 8; ++i) {
        // Five blanks part the entries and two follow the last one of a line.
        std::string entry = std::string("x").append(std::to_string(i)).append("╬r - 12345678901╬r");
        (i < 6 ? first : second) += entry + (i == 5 || i == 7 ? "  " : "     ");
    }
    EXPECT_EQ(out.text(), "#OLI_YPOS 1 0.100\n" + Small_Line(first) + Small_Line(second) + "#OLI_YPOS 1 0.400\n");
    // A left margin shortens the line: 160 x 12.75 / 17 = 120 places.
    out.clear();
    Set_OLI_Left_Margin(nullptr, 4.25);
    Print_OLI_Symbol_Lines(out.f);
    std::vector<std::string> lines = Lines_Of(out.text());
    // One move line, two blocks of nine and a closing move. At 24 places an entry, five fill 120,
    // so x5 opens the second text line, at index 1 + 9 + 5 = 15.
    ASSERT_EQ(lines.size(), 1 + 2 * 9 + 1u);
    EXPECT_EQ(lines[15].rfind(" x5╬r", 0), 0u) << lines[15];
    Print_OLI_Symbol_Lines(nullptr);
}

TEST_F(Symbols, LongEntriesNeverPassTheLine)
{
    std::string text(200, 'a');
    Add_OLI_Symbol("A", "%s", text.c_str());
    Print_OLI_Symbol_Lines(out.f);
    std::vector<std::string> lines = Lines_Of(out.text());
    // The name with its separator takes 6 of the 157 characters kept, which leaves 151 of the
    // text.
    ASSERT_EQ(lines.size(), 11u);
    // Cut at 160 characters, less the last three; one blank from the line writer.
    EXPECT_EQ(lines[6], " A╬r - " + std::string(157 - 6, 'a'));
}

TEST_F(Symbols, TwoColumnList)
{
    // The list keeps the order of adding: this name is printed before A.
    Add_OLI_Symbol("╬└╬r_M0", "%s", "Teilsicherheitsbeiwert");
    Add_OLI_Symbol("A", "%s", "Fläche");
    Print_OLI_Symbol_List(out.f);
    EXPECT_EQ(out.text(), "#OLI_YPOS 1 0.100\n\n#SHOWPARA\n0x40\n3\n0x0 1\n2 4\n-1\n"
                          " ╬└╬r_M0╬tTeilsicherheitsbeiwert\n"
                          " A╬tFläche\n"
                          "#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(Get_OLI_List_Style(), 3);
}

TEST_F(Symbols, LiteratureTable)
{
    // Without sources nothing is written, not even the line that reserves room.
    Print_OLI_Literature(out.f);
    EXPECT_EQ(out.text(), "");
    Add_OLI_Literature("DIN EN 1993-1-8");
    Add_OLI_Literature("Schneider, 100 % Bautabellen");
    Print_OLI_Literature(out.f);
    EXPECT_EQ(out.text(), "#OLI_RESERVE 1.430\n"
                          "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n"
                          "#OLI_YPOS 1 -0.800\n#OLI_CONVERT 1\n"
                          "#SHOWTABLE\n 0 0 2\n  [1] DIN EN 1993-1-8\n  [2] Schneider, 100 % Bautabellen\n"
                          "0 0 -1 -1\n#END_OF_TEXT\n#OLI_CONVERT 0\n");
}

} } // namespace iolisym_test
