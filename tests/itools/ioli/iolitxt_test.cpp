// Text blocks and framed blocks.
#include "itools/ioli/iolitxt.h"

#include "itools/ioli/ioliplot.h"
#include "tests/itools/tabfix.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace iolitxt_test { namespace {

namespace {

// Checks the text blocks that are gathered line by line in numbered slots and then written to a
// stream. Each test opens a slot, adds printf-style lines, asks for count, width or height, and
// compares the captured bytes with the expected ones. Writing closes the slot, so a slot has to be
// opened and filled again before the next write. The slots outlive a single test, while the
// capture belongs to the fixture and starts anew with each one.
struct TextBlocks : ::testing::Test {
    testutil::Capture out;
    // Four lines, one of each sort: plain, continued with a leading "+", blank, and formatted with
    // arguments. The expected texts below depend on this order.
    void Fill(unsigned slot)
    {
        Open_OLI_Text_Block(slot);
        Add_OLI_Text_Block_Line(slot, "eins");
        Add_OLI_Text_Block_Line(slot, "+plus");
        Add_OLI_Text_Block_Line(slot, "   ");
        Add_OLI_Text_Block_Line(slot, "%s %d", "zwei", 2);
    }
};

std::string Small_Line(const std::string &text)
{
    // One complete paragraph in style 3 with its own end mark. The blank before the text is added
    // here, so callers pass the bare text.
    return "\n#SHOWPARA\n0x0\n3\n-1\n " + text + "\n#END_OF_TEXT\n0x0\n-1\n";
}

const std::string Table_Head = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n";

} // namespace

// The leading "+" is never printed: it marks a line that continues the one before, so it gets the
// indent of a bullet, number or arrow but not the mark itself. Style 2 numbers by position in the
// slot, which is why "zwei 2" gets 3 and not 1. In style 4 each line is a paragraph of its own,
// and the "+" line is expected to give none. Styles 7 and -1 come out as style 0.
TEST_F(TextBlocks, StylesOfPlainBlocks)
{
    struct Case {
        int style;
        std::string text;
    } cases[] = {
        {0, Table_Head + " eins\n plus\n \n zwei 2\n#END_OF_TEXT\n"},
        {1, Table_Head + " ╬/o╬r eins\n   plus\n \n ╬/o╬r zwei 2\n#END_OF_TEXT\n"},
        {2, Table_Head + "  0 eins\n    plus\n \n  3 zwei 2\n#END_OF_TEXT\n"},
        {3, Table_Head + " >>> eins !\n     plus !\n \n >>> zwei 2 !\n#END_OF_TEXT\n"},
        {4, Small_Line("eins") + Small_Line(" ") + Small_Line("zwei 2")},
        {7, Table_Head + " eins\n plus\n \n zwei 2\n#END_OF_TEXT\n"},
        {-1, Table_Head + " eins\n plus\n \n zwei 2\n#END_OF_TEXT\n"},
    };
    for (const Case &c : cases) {
        // Filled anew on each pass, because the write below closes the slot. The count of 4
        // includes the blank and the "+" line.
        Fill(3);
        EXPECT_EQ(Get_OLI_Text_Block_Line_Count(3), 4);
        out.clear();
        Write_OLI_Text_Block(3, c.style, out.f);
        EXPECT_EQ(out.text(), c.text) << "style " << c.style;
        EXPECT_EQ(Is_OLI_Text_Block_Open(3), 0);
    }
    // An empty block, and a closed one.
    Open_OLI_Text_Block(3);
    out.clear();
    // The first call writes the empty frame of the block and closes the slot; the second finds it
    // closed and adds nothing, so the head appears once.
    Write_OLI_Text_Block(3, 0, out.f);
    Write_OLI_Text_Block(3, 0, out.f);
    EXPECT_EQ(out.text(), Table_Head + "#END_OF_TEXT\n");
}

TEST_F(TextBlocks, LinesCountsAndLimits)
{
    EXPECT_STREQ(Get_OLI_Text_Block_Line(2, 0), "?????");
    Open_OLI_Text_Block(2);
    char empty[1] = "";
    Add_OLI_Text_Block_Line(2, empty);
    Add_OLI_Text_Block_Line(2, "%s", "   "); // the format is not blank
    Add_OLI_Text_Block_Line(2, "╬bfett╬r %d", 12);
    EXPECT_STREQ(Get_OLI_Text_Block_Line(2, 2), "╬bfett╬r 12");
    // Mark-up does not count towards the width: without its two-character codes the longest line
    // is "fett 12", 7 characters.
    EXPECT_EQ(Get_OLI_Text_Block_Width(2), 7);
    // Two lines count as text and the empty one adds a blank line's 0.38: 2.8 x 0.38 + 0.38 =
    // 1.444.
    EXPECT_NEAR(Get_OLI_Framed_Block_Height(2, 0), (2 + 0.8) * 0.38 + 0.38, 1e-12);
    for (int i = 0; i < 120; ++i)
        Add_OLI_Text_Block_Line(2, "Zeile %d", i);
    EXPECT_EQ(Get_OLI_Text_Block_Line_Count(2), OLI_TEXT_BLOCK_LINES);
    EXPECT_STREQ(Get_OLI_Text_Block_Line(2, 99), "Zeile 96");
    EXPECT_STREQ(Get_OLI_Text_Block_Line(2, 100), "?????");
    std::string wide(400, 'w');
    Open_OLI_Text_Block(2);
    Add_OLI_Text_Block_Line(2, "%s", wide.c_str());
    EXPECT_EQ(std::string(Get_OLI_Text_Block_Line(2, 0)), std::string(299, 'w'));
    // Slots beyond 10 are ignored.
    Open_OLI_Text_Block(11);
    Add_OLI_Text_Block_Line(11, "x");
    EXPECT_EQ(Is_OLI_Text_Block_Open(11), 0);
    EXPECT_EQ(Get_OLI_Text_Block_Line_Count(11), 0);
}

TEST_F(TextBlocks, ColumnBlocks)
{
    // Lines fill the columns in turn, so "a" and "bb" make the first row and "ccc" and "dddd" the
    // second. The blank line stands between the rows and takes no column.
    Open_OLI_Text_Block2(1, 0.0, 4.0);
    Add_OLI_Text_Block_Line(1, "a");
    Add_OLI_Text_Block_Line(1, "bb");
    Add_OLI_Text_Block_Line(1, " ");
    Add_OLI_Text_Block_Line(1, "ccc");
    Add_OLI_Text_Block_Line(1, "dddd");
    // Only the second column's lines widen the block, by their stop.
    EXPECT_EQ(Get_OLI_Text_Block_Width(1), 8);
    // Four lines in two columns are 2 rows. The blank line adds only 0.19 here, half of what it
    // adds in a plain block: 2.8 x 0.38 + 0.19 = 1.254.
    EXPECT_NEAR(Get_OLI_Framed_Block_Height(1, 0), (4 / 2.0 + 0.8) * 0.38 + 0.19, 1e-12);
    Write_OLI_Text_Block(1, 0, out.f);
    // The blank line is not printed as text; it becomes the 0.19 of space in the record between
    // the two paragraphs. Only the stop at 4 is listed, as the first column starts at 0.
    EXPECT_EQ(out.text(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 4\n-1\n a╬tbb\n"
                          "#END_OF_TEXT\n0x1004\n2 0.19\n0x40\n7\n0x0 1\n2 4\n-1\n ccc╬tdddd\n"
                          "#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(Get_OLI_Text_Block_Kind(1), 1);
    Open_OLI_Text_Block3(4, 1.0, 3.0, 6.0);
    for (const char *t : {"x", "y", "zz", "u", "v", "w"})
        Add_OLI_Text_Block_Line(4, "%s", t);
    // "zz" is in the third column, so 2 characters plus its stop at 6 give 8; "y" in the second
    // reaches only 1 + 3 = 4.
    EXPECT_EQ(Get_OLI_Text_Block_Width(4), 8);
    // The second argument selects the small line height, 0.286 in place of 0.38. Six lines in
    // three columns are 2 rows.
    EXPECT_NEAR(Get_OLI_Framed_Block_Height(4, 1), (6 * 0.3333333333333333 + 0.8) * 0.286, 1e-12);
    // Written, the slot is a plain block again for whoever opens it next.
    Write_OLI_Text_Block(4, 0, out.f);
    EXPECT_EQ(Get_OLI_Text_Block_Kind(4), 1);
}

TEST_F(TextBlocks, BlankIsDecidedByTheFormatOnce)
{
    // A line whose format is not blank counts as a line even when it prints as
    // blanks; it is written as a line, so the frame's height matches what is written.
    Open_OLI_Text_Block2(2, 0.0, 4.0);
    Add_OLI_Text_Block_Line(2, "%s", "  ");
    Add_OLI_Text_Block_Line(2, "b");
    EXPECT_NEAR(Get_OLI_Framed_Block_Height(2, 0), (2 / 2.0 + 0.8) * 0.38, 1e-12);
    Write_OLI_Text_Block(2, 0, out.f);
    // The two printed blanks fill the first column behind the line's own leading blank, and "b"
    // still lands in the second column.
    EXPECT_EQ(out.text(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 4\n-1\n   ╬tb\n#END_OF_TEXT\n0x0\n-1\n");
    out.clear();
    Open_OLI_Text_Block(3);
    Add_OLI_Text_Block_Line(3, "%s", " ");
    Add_OLI_Text_Block_Line(3, "  ");
    Write_OLI_Text_Block(3, 3, out.f);
    // The first line gets the marks of style 3 around its printed blank, while the line with a
    // blank format stays a bare blank without marks.
    EXPECT_EQ(out.text(), Table_Head + " >>>   !\n \n#END_OF_TEXT\n");
}

TEST_F(TextBlocks, FramedBlock)
{
    Open_OLI_Text_Block(0);
    Add_OLI_Text_Block_Line(0, "a");
    char empty[1] = "";
    Add_OLI_Text_Block_Line(0, empty);
    Add_OLI_Text_Block_Line(0, "b");
    Add_OLI_Text_Block_Line(0, "c");
    // 3 lines and a blank line: (3 + 0.8) x 0.38 + 0.38 = 1.824 cm, 2.324 cm reserved.
    EXPECT_NEAR(Get_OLI_Framed_Block_Height(0, 0), 1.824, 1e-12);
    Write_OLI_Framed_Block(out.f, 0, 5.0);
    // The reserved height is the frame's height plus 0.5. The left margin of 0.300 holds for the
    // text only and is set back to 0 at the end; otherwise whatever follows would be indented too.
    EXPECT_EQ(out.text(), "#OLI_RESERVE 2.324\n#OLI_STOREY 0\n"
                          "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 5.000000 0.000000 1.824000\n"
                          " 1  0.000000 0.000000 0.000000 1.824000\n"
                          " 1  0.000000 1.824000 5.000000 1.824000\n"
                          " 1  5.000000 1.824000 5.000000 0.000000\n"
                          " 1  5.000000 0.000000 0.000000 0.000000\n"
                          " -1\n#OLI_RESTOREY 0\n#OLI_YPOS 1 0.190\n#OLI_MARGINS 1 0.300 0.000\n" +
                              Table_Head + " a\n \n b\n c\n#END_OF_TEXT\n#OLI_MARGINS 1 0.000 0.000\n");
    EXPECT_EQ(Is_OLI_Text_Block_Open(0), 0);
    EXPECT_EQ(Get_OLI_Left_Margin(), 0.0);
}

TEST_F(TextBlocks, SmallFramedBlockTakesItsWidthFromTheLines)
{
    Open_OLI_Text_Block(5);
    Add_OLI_Text_Block_Line(5, "%s", std::string(50, 'x').c_str());
    Add_OLI_Text_Block_Line(5, " ");
    Add_OLI_Text_Block_Line(5, "kurz");
    // (2 + 0.8) x 0.286 + 0.38; width 50 x 0.18 = 9 cm.
    Write_OLI_Framed_Block_Small(out.f, 5, -1.0);
    std::string text = out.text();
    // rfind with position 0 can match only at the very start, so the reserve record must be the
    // first output.
    EXPECT_EQ(text.rfind("#OLI_RESERVE 1.681\n", 0), 0u) << text;
    EXPECT_NE(text.find("\n0.000000 9.000000 0.000000 1.180800\n"), std::string::npos) << text;
    EXPECT_NE(text.find(Small_Line(std::string(50, 'x')) + Small_Line(" ") + Small_Line("kurz")),
              std::string::npos);
    // A closed slot writes nothing; without a file only the slot is closed.
    out.clear();
    // The small write above has already closed slot 5. The slot is opened again below so that the
    // call without a file has something to close.
    Write_OLI_Framed_Block(out.f, 5, 3.0);
    Open_OLI_Text_Block(5);
    Add_OLI_Text_Block_Line(5, "a");
    Write_OLI_Framed_Block(nullptr, 5, 3.0);
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(Is_OLI_Text_Block_Open(5), 0);
}

} } // namespace iolitxt_test
