// Text services: keyword lines, long quoted texts, static copies, conversions,
// file names and text widths.
#include <gtest/gtest.h>

#include "tests/testutil.h"

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "vyrlib/vyrstdio.h"
#include "vyrlib/vyrtext.h"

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

// The keyword search as it read every piece of a line with fgets: the
// reference for the search that passes over pieces in the stream's buffer.
int keyword_by_pieces(const char *keyword, FILE *fp, int *out)
{
    const size_t n = strlen(keyword);
    rewind(fp);
    char line[511];
    while (fgets(line, sizeof line, fp)) {
        const size_t got = strlen(line);
        const bool whole = got > 0 && line[got - 1] == '\n';
        if (strncmp(line, keyword, n) == 0) {
            int value;
            if (out && sscanf(line + n, "%d", &value) == 1)
                *out = value;
            if (!whole)
                Skip_Rest_Of_Line(fp);
            return 1;
        }
    }
    return 0;
}

// Found or not, the int behind it, and the stream's place afterwards are
// those of the piece-by-piece search: over files with the keyword at a line
// start, inside a line, behind 510 bytes of a long line (where fgets starts
// a piece of its own), cut short by the file's end, after a zero byte, as
// the prefix of a longer word, and over stream buffers that end inside
// lines.
TEST(TextServices, KeywordFoundAsPieceByPiece)
{
    std::mt19937 rng(121);
    const std::string key = "ACTIV_NADNAME";
    std::vector<std::string> files = {
        "",
        key,
        key + "\n",
        key.substr(0, 5),
        "x" + key + "\n" + key + " 5\n",
        std::string(510, 'a') + key + " 7\nrest\n",
        std::string(509, 'a') + key + " 7\n" + key + " 8\n",
        std::string(1020, 'b') + key + " 9\n",
        std::string(3, '\0') + "\n" + key + std::string("\0 4\n", 4) + key + " 6\n",
        key.substr(0, 4) + std::string(1, '\0') + key.substr(5) + " 2\n" + key + " 3",
        key + "X 3\n\n" + key + "\n",
    };
    for (int t = 0; t < 80; ++t) {
        std::string f;
        for (int line = static_cast<int>(rng() % 30); line > 0; --line) {
            const int kind = static_cast<int>(rng() % 8);
            if (kind == 0)
                f += key + " " + std::to_string(rng() % 1000);
            else if (kind == 1)
                f += std::string(500 + rng() % 30, 'c') + key + " 12";
            else if (kind == 2)
                f += key.substr(0, rng() % key.size());
            else
                for (int k = static_cast<int>(rng() % 60); k > 0; --k)
                    f += static_cast<char>(rng() % 7 == 0 ? '\0' : ' ' + rng() % 95);
            if (rng() % 6 != 0)
                f += '\n';
        }
        files.push_back(f);
    }
    for (const std::string &text : files)
        for (size_t buffer : {size_t{0}, size_t{1}, size_t{100}, size_t{511}, size_t{600}, size_t{1500}})
            for (const char *word : {key.c_str(), "ACTIV", "", "NOWHERE"}) {
                std::vector<char> storage;
                FILE *f = std::tmpfile();
                ASSERT_TRUE(f);
                if (buffer > 0) {
                    storage.assign(buffer, '\0');
                    setvbuf(f, storage.data(), _IOFBF, buffer);
                }
                fwrite(text.data(), 1, text.size(), f);
                FILE *g = Stream_Of(text);
                int a = -1, b = -1;
                ASSERT_EQ(Find_Keyword_and_Int(word, f, &a), keyword_by_pieces(word, g, &b)) << word << " " << buffer;
                EXPECT_EQ(a, b) << word << " " << buffer;
                EXPECT_EQ(ftell(f), ftell(g)) << word << " " << buffer;
                EXPECT_EQ(testutil::Rest_Of(f), testutil::Rest_Of(g)) << word << " " << buffer;
                fclose(f);
                fclose(g);
                if (HasFailure())
                    return;
            }
}
} } // namespace vyrtext_test
