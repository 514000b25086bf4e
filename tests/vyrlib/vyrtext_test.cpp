// Text services: keyword lines, long quoted texts, static copies, conversions,
// file names and text widths.
#include <gtest/gtest.h>

#include "tests/testutil.h"

#include <cstring>
#include <string>

#include "vyrlib/vyrtext.h"
#include "host/hostmsg.h"
#include "host/px/hostpx.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace vyrtext_test { namespace {

using testutil::Stream_Of;

TEST(TextServices, KeywordAndIntAlwaysRewinds)
{
    FILE *fp = Stream_Of("HEAD\nRESULTSX 12\nnext line\n" + std::string(600, 'a') + "\nCOUNT 7\nafter\n");
    EXPECT_EQ(Find_Keyword_and_Int("RESULTS", fp, nullptr), 1);
    char line[64];
    EXPECT_STREQ(Read_Line_No_Newline(line, sizeof line, fp), "next line");
    // Found again from behind it; the int behind the keyword is read.
    int value = -1;
    EXPECT_EQ(Find_Keyword_and_Int("COUNT", fp, &value), 1);
    EXPECT_EQ(value, 7);
    EXPECT_STREQ(Read_Line_No_Newline(line, sizeof line, fp), "after");
    value = -1;
    EXPECT_EQ(Find_Keyword_and_Int("HEAD", fp, &value), 1);
    EXPECT_EQ(value, -1); // no int behind it
    EXPECT_EQ(Find_Keyword_and_Int("MISSING", fp, &value), 0);
    EXPECT_EQ(Read_Line_No_Newline(line, sizeof line, fp), nullptr);
    fclose(fp);
}

TEST(TextServices, LongQuotedString)
{
    FILE *fp = Stream_Of(" \t\n«»«" + std::string(300, 'q') + "»x");
    char buf[256];
    EXPECT_EQ(Read_Long_Quoted_String(fp, buf), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(Read_Long_Quoted_String(fp, buf), 255);
    EXPECT_EQ(std::string(buf), std::string(255, 'q'));
    EXPECT_EQ(fgetc(fp), 'q'); // the rest stays unread
    fclose(fp);
    fp = Stream_Of("x«a»");
    EXPECT_EQ(Read_Long_Quoted_String(fp, buf), -1);
    fclose(fp);
}

TEST(TextServices, StaticCopies)
{
    EXPECT_STREQ(Trim_Blanks("  a b \t  "), "a b \t");
    EXPECT_STREQ(Format_Padded_String("ab", 5), "ab   ");
    EXPECT_EQ(strlen(Format_Padded_String("ab", 600)), 511u);
    EXPECT_STREQ(Format_Padded_String("abcdef", 3), "abc");
    EXPECT_EQ(strlen(Trim_Blanks(std::string(700, 'z').c_str())), 511u);
    EXPECT_STREQ(Replace_Apostrophes("it's"), "it\xB4s");
}

TEST(TextServices, GermanLettersBetweenCodePages)
{
    const char ansi[] = "\xE4\xF6\xFC\xC4\xD6\xDC\xDF!";
    EXPECT_STREQ(Convert_Ansi_To_Oem(ansi), "äöüÄÖÜß!");
    EXPECT_STREQ(Convert_Oem_To_Ansi("äöüÄÖÜß!"), ansi);
    EXPECT_STREQ(Convert_Oem_To_Html("Maß"), "Ma&szlig;");
    EXPECT_STREQ(Convert_Oem_To_Html("Größe Ü"), "Gr&ouml;&szlig;e &Uuml;");
    // Copying stops once more than 503 characters are out.
    std::string many(200, '\x84'); // ä
    EXPECT_LE(strlen(Convert_Oem_To_Html(many.c_str())), 511u);
    EXPECT_EQ(strlen(Convert_Oem_To_Html(many.c_str())), 504u);
}

TEST(TextServices, InPlaceAndLengths)
{
    char t[] = "a b  c";
    EXPECT_EQ(Blanks_To_Question_Marks(t), 6);
    EXPECT_STREQ(t, "a?b??c");
    EXPECT_EQ(Question_Marks_To_Blanks(t), 6);
    EXPECT_STREQ(t, "a b  c");
    EXPECT_EQ(Length_Without_Trailing_Blanks("ab  "), 2);
    EXPECT_EQ(Length_Without_Trailing_Blanks("   "), 0);
    EXPECT_EQ(Length_Without_Trailing_Blanks(nullptr), 0);
}


TEST(TextServices, FileNameCheck)
{
    Host_Clear_Messages();
    EXPECT_EQ(Check_File_Name("", 1), 1);
    EXPECT_EQ(Check_File_Name("Stütze 1.txt", 1), 1);
    EXPECT_EQ(Check_File_Name("a:b", 0), 0);
    EXPECT_EQ(Host_Message_Count(), 0);
    EXPECT_EQ(Check_File_Name("..", 1), 0);
    EXPECT_EQ(Check_File_Name("a|b", 1), 0);
    ASSERT_EQ(Host_Message_Count(), 2);
    EXPECT_STREQ(Host_Get_Message(0)->text, "Eine Datei darf weder '.' noch '..' heißen!");
    EXPECT_STREQ(Host_Get_Message(1)->text, "Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!");
    Host_Clear_Messages();
}

TEST(TextServices, WidthsFollowTheFont)
{
    EXPECT_EQ(Get_Text_Width(nullptr), 0);
    int w = Get_Text_Width("Kopfplatte");
    EXPECT_GT(w, 0);
    EXPECT_LT(Get_Text_Width("Kopf"), w);
    EXPECT_GT(Get_Text_Width_In_Font("Kopfplatte", 0x1001), 0);
    EXPECT_EQ(Get_Text_Width("Kopfplatte"), w); // the font is restored
}

} } // namespace vyrtext_test
