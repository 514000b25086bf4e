// Stdio table, the project-file door and the quoted-string routines.
#include <gtest/gtest.h>

#include "tests/testutil.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <filesystem>

#include "vyrlib/vyrstdio.h"
#include "host/hostenv.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace vyrstdio_test { namespace {

using testutil::Stream_Of;
using testutil::Rest_Of;

namespace fs = std::filesystem;

namespace {

// A fresh folder for a test, removed with all it holds at its end.
struct TempDir : testutil::TempDir {
    // The base class is constructed before this member, so path is already set when dir is made
    // from it.
    fs::path dir{path};
    TempDir() : testutil::TempDir("vyrstdio") {}
};

} // namespace

TEST(StdioTable, HoldsEighteenEntriesInOrder)
{
    const StdioFctTable *t = Get_Stdio_Table();
    EXPECT_EQ(t->count, 18);
    // The entries are the library's own wrappers, not the C functions of similar names.
    EXPECT_EQ(t->fct_fopen, &Stdio_Fopen);
    EXPECT_EQ(t->fct_fprintf, &Stdio_Fprintf);
    // Through the table a file is written and read back.
    TempDir tmp;
    std::string name = (tmp.dir / "a.txt").string();
    FILE *fp = t->fct_fopen(name.c_str(), "w");
    ASSERT_NE(fp, nullptr);
    t->fct_fprintf(fp, "%d %s\n", 42, "x");
    t->fct_fputs("end\n", fp);
    EXPECT_EQ(t->fct_fclose(fp), 0);
    fp = t->fct_fopen(name.c_str(), "r");
    int n = 0;
    char word[8];
    // The width 7 leaves room for the terminator in word[8], and 2 is the number of conversions
    // made.
    EXPECT_EQ(t->fct_fscanf(fp, "%d %7s", &n, word), 2);
    EXPECT_EQ(n, 42);
    t->fct_fclose(fp);
}

TEST(StdioTable, FopenMapsBackslashesAndMatchesCaseBlind)
{
    TempDir tmp;
    fs::create_directory(tmp.dir / "Proj");
    {
        // Plain fopen creates the file, so its mixed-case name is exactly the one the lookups
        // below must find.
        FILE *fp = fopen((tmp.dir / "Proj" / "Abc1_01.INP").c_str(), "w");
        fputs("data", fp);
        fclose(fp);
    }
    // The path differs from the real one in two ways, backslashes and letter case, and the part
    // from tmp.dir keeps its forward slashes.
    std::string back = tmp.dir.string() + "\\Proj\\abc1_01.inp";
    FILE *fp = Stdio_Fopen(back.c_str(), "r");
    ASSERT_NE(fp, nullptr);
    EXPECT_EQ(Rest_Of(fp), "data");
    fclose(fp);

    // Writing a name that exists in another case writes over that file.
    fp = Stdio_Fopen((tmp.dir / "Proj" / "ABC1_01.inp").c_str(), "w");
    ASSERT_NE(fp, nullptr);
    fputs("new", fp);
    fclose(fp);
    // Where the file system tells case apart, a plain open for writing would have made a second
    // file and the count would be 2.
    int files = 0;
    for (auto &e : fs::directory_iterator(tmp.dir / "Proj")) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);

    // A name that matches nothing opens as it is (or fails for reading).
    EXPECT_EQ(Stdio_Fopen((tmp.dir / "Proj" / "none.txt").c_str(), "r"), nullptr);
    EXPECT_EQ(Stdio_Fopen(nullptr, "r"), nullptr);
}

TEST(QuotedString, ReadsCodePage850TextBetweenQuotes)
{
    FILE *fp = Stream_Of("  \n«Stütze HEB 300»rest");
    char buf[100];
    // White space and line breaks before the opening quote are skipped. The length counts bytes: ü
    // takes one in code page 850, giving 14, where UTF-8 would give 15.
    EXPECT_EQ(Read_Quoted_String(fp, buf), 14);
    EXPECT_STREQ(buf, "Stütze HEB 300");
    EXPECT_EQ((unsigned char)buf[2], 0x81); // ü in code page 850
    EXPECT_EQ(Rest_Of(fp), "rest");
    fclose(fp);
}

TEST(QuotedString, LongTextKeeps99AndLeavesRest)
{
    std::string text;
    for (int i = 0; i < 120; ++i)
        text += (char)('A' + i % 26);
    FILE *fp = Stream_Of("«" + text + "»");
    char buf[100];
    EXPECT_EQ(Read_Quoted_String(fp, buf), 99);
    EXPECT_EQ(std::string(buf), text.substr(0, 99));
    // The 100th letter, at index 99, is lost: it is taken from the stream but does not fit beside
    // the terminator. Reading resumes at index 100.
    EXPECT_EQ(Rest_Of(fp), text.substr(100) + "»");
    fclose(fp);
}

TEST(QuotedString, MissingOpeningQuoteAndEndOfFile)
{
    FILE *fp = Stream_Of(" x«abc»");
    char buf[100] = "junk";
    // A wrong first character gives length 0 and an emptied buffer, so the "junk" from before
    // cannot be taken for a result.
    EXPECT_EQ(Read_Quoted_String(fp, buf), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(fgetc(fp), (unsigned char)'«'); // the x is gone
    fclose(fp);

    fp = Stream_Of("«abc");
    // The end of the file closes a text as a quote would: the three characters count and no error
    // is told.
    EXPECT_EQ(Read_Quoted_String(fp, buf), 3);
    EXPECT_STREQ(buf, "abc");
    fclose(fp);
}

TEST(QuotedString, WriteAndDelimitedRead)
{
    FILE *fp = tmpfile();
    EXPECT_EQ(Write_Quoted_String(fp, "Träger"), 0);
    // A null text is written as an empty pair of quotes. The second read below returns 0 for it
    // and leaves the text after it in place.
    EXPECT_EQ(Write_Quoted_String(fp, nullptr), 0);
    EXPECT_EQ(Write_Quoted_String(nullptr, "x"), 1);
    // 174 and 175 are 0xAE and 0xAF, the quote marks « and » in code page 850.
    EXPECT_EQ(Write_Delimited_String(fp, "abcdefg", 174, 175), 0);
    fputs("tail", fp);
    // A stream open for both needs a repositioning between writing and reading.
    rewind(fp);
    char buf[100];
    EXPECT_EQ(Read_Quoted_String(fp, buf), 6);
    EXPECT_STREQ(buf, "Träger");
    EXPECT_EQ(Read_Quoted_String(fp, buf), 0);
    char small[5];
    // Four characters fit beside the terminator. Unlike Read_Quoted_String with a text too long,
    // this passes over the remainder "efg" and the closing mark, so "tail" comes next.
    EXPECT_EQ(Read_Delimited_String(fp, small, 5, 174, 175), 4);
    EXPECT_STREQ(small, "abcd");
    EXPECT_EQ(Rest_Of(fp), "tail");
    EXPECT_EQ(Read_Delimited_String(nullptr, small, 5, 174, 175), -1);
    fclose(fp);
}

TEST(TextRoutines, TrimAndCopyTrimmed)
{
    char buf[36];
    EXPECT_EQ(Copy_Trimmed_String("  IPE 300   ", buf, 36, 3), 7);
    EXPECT_STREQ(buf, "IPE 300");
    // Mode 4 keeps the leading blanks and fills up to size - 1: the nine characters of "  IPE 300"
    // and 26 blanks make 35. Mode 3 above trims both ends.
    EXPECT_EQ(Copy_Trimmed_String("  IPE 300   ", buf, 36, 4), 35);
    EXPECT_EQ(std::string(buf), "  IPE 300" + std::string(26, ' '));
    EXPECT_EQ(Copy_Trimmed_String(nullptr, buf, 36, 3), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(Copy_Trimmed_String("abcdef", buf, 4, 0), 3);
    EXPECT_STREQ(buf, "abc");

    char t[] = " \t \n";
    EXPECT_EQ(Trim_String(t, 1), 0);
    EXPECT_STREQ(t, "");
    char u[] = "  ab  ";
    // Mode 2 trims the end alone, so the two leading blanks still count in the 4.
    EXPECT_EQ(Trim_String(u, 2), 4);
    EXPECT_STREQ(u, "  ab");
}

TEST(TextRoutines, FindKeywordLineOnlyAtLineStart)
{
    FILE *fp = Stream_Of("x #EOC\nabc\n#EOCX more\nnext\n#EOC\nlast\n");
    // "x #EOC" is passed over because the keyword is not at the line start, while "#EOCX more"
    // matches as a prefix. The whole matching line is consumed.
    EXPECT_EQ(Find_Keyword_Line(fp, "#EOC", 1), 1);
    EXPECT_EQ(Rest_Of(fp), "next\n#EOC\nlast\n");
    // With 1 the search starts over from the top and finds "#EOCX" again; with 0, as below, it
    // goes on from the current place.
    EXPECT_EQ(Find_Keyword_Line(fp, "#EOC", 1), 1);
    char line[20];
    EXPECT_EQ(Read_Line(fp, line, sizeof line), 5);
    EXPECT_STREQ(line, "next");
    EXPECT_EQ(Find_Keyword_Line(fp, "#EOC", 0), 1);
    EXPECT_EQ(Read_Line(fp, line, sizeof line), 5);
    EXPECT_STREQ(line, "last");
    EXPECT_EQ(Find_Keyword_Line(fp, "#EOC", 0), 0);
    EXPECT_EQ(Find_Keyword_Line(fp, "", 1), 0);
    fclose(fp);
}

TEST(TextRoutines, ReadLineCutsAndSkipsRest)
{
    FILE *fp = Stream_Of("abcdef\nxy\n\n");
    char buf[4];
    // The result is the length of the kept text plus one: 4 for "abc" and 3 for "xy". An empty
    // line gives 1, the same as the end of the file, so callers cannot tell the two apart by it.
    EXPECT_EQ(Read_Line(fp, buf, 4), 4);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(Read_Line(fp, buf, 4), 3);
    EXPECT_STREQ(buf, "xy");
    EXPECT_EQ(Read_Line(fp, buf, 4), 1);
    EXPECT_EQ(Read_Line(fp, buf, 4), 1); // end of file
    EXPECT_EQ(Read_Line(fp, nullptr, 4), -1);
    EXPECT_EQ(Read_Line(nullptr, buf, 4), 1);
    fclose(fp);
}


TEST(StdioTable, RegisteredWithTheHost)
{
    Init_Host_Interface();
    // The pointer is compared after Init_Host_Interface has run, since that call is what registers
    // the table.
    EXPECT_EQ(VYR_STDIO_FCT, Get_Stdio_Table());
}

} } // namespace vyrstdio_test
