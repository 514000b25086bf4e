// Text services: keyword lines, long quoted texts, static copies and conversions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "vyrlib/vyrtext.h"

namespace {

FILE *Stream_Of(const std::string &bytes)
{
    FILE *fp = tmpfile();
    fwrite(bytes.data(), 1, bytes.size(), fp);
    rewind(fp);
    return fp;
}

} // namespace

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
