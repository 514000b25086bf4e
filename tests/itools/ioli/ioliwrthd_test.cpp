// Numbered headings, their bookmarks and the text column.
#include "itools/ioli/ioliwrthd.h"

#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtlay.h"
#include "itools/ioli/ioliwrtver.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ioliwrthd_test { namespace {

namespace {

// The settings of the print-list header: bookmarks down to level 6, groups at 1.
struct Headings : ::testing::Test {
    // Gathers what the headings write. Tests clear it when only the output of their next steps is
    // to be compared.
    testutil::Capture out;
    void SetUp() override
    {
        // Counters and levels are kept between calls, not in the fixture, so each test sets them
        // again. Later tests change both bookmark levels and rely on this to start from 6 and 1.
        Init_OLI_Headings(0, 0, 1);
        Set_OLI_Bookmark_Level(6);
        Set_OLI_Bookmark_Group_Level(1);
    }
    // The bookmark records written so far, one string each.
    std::vector<std::string> bookmarks()
    {
        std::vector<std::string> marks;
        std::string text = out.text();
        const std::string key = "#OLI_BOOKMARK ";
        // Each record is taken from behind the key to its line feed, so "#OLI_BOOKMARK 16 a" gives
        // "16 a". The order of writing is kept.
        for (size_t p = text.find(key); p != std::string::npos; p = text.find(key, p + 1))
            marks.push_back(text.substr(p + key.size(), text.find('\n', p) - p - key.size()));
        return marks;
    }
};

} // namespace

TEST_F(Headings, ParagraphFormMatchesGolden)
{
    Write_OLI_Heading(out.f, 1, "Anschluss %s", "IS");
    // Returns the number of the heading written last, with its closing dot.
    EXPECT_STREQ(Get_OLI_Heading_Number(), "1.");
    Write_OLI_Heading(out.f, 2, "Schrauben M%d", 20);
    Write_OLI_Heading(out.f, 1, "%s", "Zweite Seite");
    EXPECT_GOLDEN("oli/heading_para.oli", out.text());
}

TEST_F(Headings, DrawingFormMatchesGolden)
{
    Set_OLI_Format_Version(334);
    Init_OLI_Headings(0, 0, 0);
    // Set after the start call, which would put the counters back to zero. The level 2 heading is
    // then numbered 2.1. without a level 1 heading before it.
    Set_OLI_Heading_Counter(1, 2);
    Write_OLI_Heading(out.f, 2, "Bleche");
    EXPECT_GOLDEN("oli/heading_draw.oli", out.text());
}

TEST_F(Headings, NumbersRunAndResetDeeperLevels)
{
    // A heading raises its own counter and clears the deeper ones: after 2.1.1. a level 2 gives
    // 2.2., and after 3. it starts at 3.1. again. Skipped levels show as 0. Level 7 is treated as
    // 6, so the number never has more than six parts and the second one only raises the last.
    struct Step {
        int level;
        const char *number;
    } steps[] = {{1, "1."}, {1, "2."}, {2, "2.1."}, {3, "2.1.1."}, {2, "2.2."},
                 {1, "3."}, {2, "3.1."}, {7, "3.1.0.0.0.1."}, {7, "3.1.0.0.0.2."}};
    for (const Step &s : steps) {
        Write_OLI_Heading(out.f, s.level, "x");
        EXPECT_STREQ(Get_OLI_Heading_Number(), s.number) << s.level;
    }
    // Counting numbers the same way and prints nothing but the bookmark.
    Init_OLI_Headings(0, 0, 1);
    out.clear();
    // The percent sign goes through "%s" because the text is a format. The counted heading uses up
    // number 1, so the one written next gets 2.
    Count_OLI_Heading(out.f, 1, "%s", "100%");
    EXPECT_STREQ(Get_OLI_Heading_Number(), "1.");
    EXPECT_EQ(out.text(), "#OLI_BOOKMARK 16 \xCE@1. 100%\n");
    Write_OLI_Heading(out.f, 1, "y");
    EXPECT_STREQ(Get_OLI_Heading_Number(), "2.");
}

TEST_F(Headings, CounterAccessClampsTheLevel)
{
    // Levels below 1 act on counter 1 and levels above 6 on counter 6, so the 2 set for level 9 is
    // what the next line raises to 3.
    Set_OLI_Heading_Counter(0, 4);
    EXPECT_EQ(Get_OLI_Heading_Counter(1), 4);
    Set_OLI_Heading_Counter(9, 2);
    Increment_OLI_Heading_Counter(6);
    EXPECT_EQ(Get_OLI_Heading_Counter(6), 3);
    Increment_OLI_Heading_Counter(2);
    EXPECT_EQ(Get_OLI_Heading_Counter(2), 1);
    EXPECT_EQ(Get_OLI_Heading_Counter(3), 0); // deeper counters stay
}

TEST_F(Headings, TextColumnFollowsTheDeepestLevel)
{
    Init_OLI_Headings(0, 0, 0); // tab separator
    Write_OLI_Heading(out.f, 1, "Eins");
    // one wide level and its gap: 0.48 + 0.35
    EXPECT_NE(out.text().find("0x40\n5\n0x0 1\n1 0.83\n-1\n \xCE@1.\xCEtEins\n"), std::string::npos);
    EXPECT_NE(out.text().find("#OLI_MARGINS 1 0.830 0.000\n#OLI_YPOS 1 -0.190\n"), std::string::npos);
    Write_OLI_Heading(out.f, 3, "Drei");
    // The gap behind the number depends on the depth: 0.35 for one wide level, 0.30 for three.
    // Here 1.44 + 0.30 = 1.74.
    EXPECT_NEAR(Get_OLI_Heading_Text_Column(), 3 * 0.48 + 0.30, 1e-12);
    out.clear();
    Write_OLI_Heading(out.f, 2, "Zwei");
    // The level 2 heading keeps the column of the level 3 heading before it. The column grows with
    // the deepest level so far and does not shrink, which keeps the texts aligned.
    EXPECT_NE(out.text().find("\n1 1.74\n-1\n \xCEH\xCE@1.1.\xCEtZwei\xCEr\n"), std::string::npos);
    // narrow levels
    const int styles[] = {1, 1, 0};
    // One entry for each level, 1 for narrow (0.28) and 0 for wide (0.48): 0.28 + 0.28 + 0.48 +
    // 0.30 = 1.34.
    Set_OLI_Heading_Indent_Styles(styles);
    EXPECT_NEAR(Get_OLI_Heading_Text_Column(), 0.28 + 0.28 + 0.48 + 0.30, 1e-12);
    // The first argument gives the depth in advance, so the column is known before any heading is
    // written; the second makes the levels narrow. 6 x 0.28 + 0.35 = 2.03.
    Init_OLI_Headings(6, 1, 0);
    EXPECT_NEAR(Get_OLI_Heading_Text_Column(), 6 * 0.28 + 0.35, 1e-12);
    Init_OLI_Headings(4, 0, 0);
    EXPECT_NEAR(Get_OLI_Heading_Text_Column(), 4 * 0.48 + 0.20, 1e-12);
}

TEST_F(Headings, BookmarkGroupsOpenAndClose)
{
    Write_OLI_Heading(out.f, 1, "a");
    Write_OLI_Heading(out.f, 1, "b");
    Write_OLI_Heading(out.f, 2, "b1");
    Write_OLI_Heading(out.f, 1, "c");
    Close_OLI_Bookmark_Groups(out.f);
    // Code 16 is an entry that opens a group, 17 closes one and 0 is an entry inside it. A new
    // level 1 heading closes the open group before it opens its own; the last group stays open
    // until the explicit close.
    EXPECT_EQ(bookmarks(), (std::vector<std::string>{"16 \xCE@1. a", "17", "16 \xCE@2. b", "0 \xCE@2.1. b1", "17",
                                                     "16 \xCE@3. c", "17"}));
    // Deeper groups: closing at level 1 closes both open levels.
    Set_OLI_Bookmark_Group_Level(2);
    // With 3 as the last argument the bookmarks carry the text without its number.
    Init_OLI_Headings(0, 0, 3);
    out.clear();
    Write_OLI_Heading(out.f, 1, "a");
    Write_OLI_Heading(out.f, 2, "a1");
    Write_OLI_Heading(out.f, 1, "b");
    // No closing call is made here, so the group of "b" is still open and no last 17 is expected.
    EXPECT_EQ(bookmarks(), (std::vector<std::string>{"16 a", "16 a1", "17", "17", "16 b"}));
}

TEST_F(Headings, BookmarkLevelsAndKinds)
{
    Set_OLI_Bookmark_Level(2);
    Write_OLI_Heading(out.f, 1, "a");
    Write_OLI_Heading(out.f, 3, "tief"); // deeper than the bookmark level: no entry
    // Takes the next number like any heading but writes neither a bookmark nor the mark-up around
    // the line.
    Write_OLI_Heading_Plain(out.f, 1, "plain");
    // The caller's code 16 replaces the 0 that a level 2 entry gets at group level 1. No 17 comes
    // before it, since the plain heading did not close the group of "a".
    Write_OLI_Heading_Bookmark(out.f, 2, 16, "Lk %d", 1);
    EXPECT_EQ(bookmarks(), (std::vector<std::string>{"16 \xCE@1. a", "16 \xCE@2.1. Lk 1"}));
    EXPECT_NE(out.text().find(" \xCEH\xCE@1.0.1. tief\xCEr\n"), std::string::npos);
    EXPECT_NE(out.text().find(" \xCE@2. plain\n"), std::string::npos);
}

TEST_F(Headings, UnnumberedLineKeepsTheStyle)
{
    Set_OLI_Para_Style(3);
    Write_OLI_Heading(out.f, 0, "Hinweis %d%%", 5);
    // Level 0 writes the line in style 4 with no number and no bookmark, then puts back the
    // caller's style 3. The counters are left alone.
    EXPECT_EQ(out.text(), "#OLI_YPOS 1 0.114\n\n#SHOWPARA\n0x0\n4\n-1\n \xCEHHinweis 5%\xCEr\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(Get_OLI_Para_Style(), 3);
    EXPECT_EQ(Get_OLI_Heading_Counter(1), 0);
}

TEST_F(Headings, HiddenNumbersGiveTheBareText)
{
    // The 2 hides the numbers in the printed line and in the bookmark alike.
    Init_OLI_Headings(0, 0, 2);
    Write_OLI_Heading(out.f, 2, "Nur Text");
    std::string text = out.text();
    EXPECT_NE(text.find("#OLI_BOOKMARK 0 Nur Text\n"), std::string::npos);
    EXPECT_NE(text.find(" \xCEHNur Text\xCEr\n"), std::string::npos);
    // 27 is the length of this record with its line feed. It has to be the last output, so that
    // the text after the heading starts at the margin again.
    EXPECT_EQ(text.substr(text.size() - 27), "#OLI_MARGINS 1 0.000 0.000\n");
}

TEST_F(Headings, NothingWithoutFileOrForNegativeLevel)
{
    Write_OLI_Heading(nullptr, 1, "a");
    Write_OLI_Heading(out.f, -1, "a");
    Count_OLI_Heading(nullptr, 1, "a");
    // A refused call must not use up a number either, or the next real heading would skip one.
    EXPECT_EQ(Get_OLI_Heading_Counter(1), 0);
    EXPECT_EQ(out.text(), "");
}

TEST_F(Headings, LongTextIsCut)
{
    std::string t(300, 'x');
    Write_OLI_Heading(out.f, 2, "%s", t.c_str());
    std::string text = out.text();
    // 255 characters of the text, and the line is cut to 255 with its mark-up and number
    EXPECT_NE(text.find("#OLI_BOOKMARK 0 \xCE@0.1. " + std::string(255 - 7, 'x') + "\n"), std::string::npos);
}

} } // namespace ioliwrthd_test
