// Text blocks (TXB) in the host's exchange files.
#include <gtest/gtest.h>

#include "tests/testutil.h"

#include <string>

#include "vyrlib/vyrtxb.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace vyrtxb_test { namespace {

using testutil::Stream_Of;
using testutil::Stream_Text;

TEST(TextBlock, FormatOfChunks)
{
    // The header gives the text's length with the newline counted, here 2 + 1 + 2 = 5, and the
    // newline itself is stored as \x01. The literals are split because a hex escape would
    // otherwise swallow the letters a to d that follow it.
    FILE *fp = tmpfile();
    Write_TXB_Text(fp, "ab\ncd");
    EXPECT_EQ(Stream_Text(fp), std::string("TXB5\n\xAE" "ab\x01" "cd\xAF\n"));
    fclose(fp);

    // A chunk takes up to 100 characters, so 250 of them make chunks of 100, 100 and 50.
    struct {
        size_t length;
        int chunks;
    } cases[] = {{100, 1}, {101, 2}, {250, 3}};
    for (const auto &c : cases) {
        std::string text(c.length, 'x');
        fp = tmpfile();
        Write_TXB_Text(fp, text.c_str());
        std::string all = Stream_Text(fp);
        rewind(fp);
        int lines = 0;
        for (char ch : all)
            lines += ch == '\n';
        // One line for the header and one for each chunk: 250 characters give 4 lines.
        EXPECT_EQ(lines, 1 + c.chunks) << c.length;
        char *back = Read_TXB_Text(fp);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(std::string(back), text);
        Free_Text(back);
        fclose(fp);
    }
}

TEST(TextBlock, RoundTripsNewlinesAndCodePage)
{
    const char *text = "Zeile 1\nÜberschrift «x\n";
    FILE *fp = tmpfile();
    Write_TXB_Text(fp, text);
    // A line after the block, so that the end of the file is not what stops the reader.
    fputs("#END\n", fp);
    rewind(fp);
    char *back = Read_TXB_Text(fp);
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back, text);
    Free_Text(back);
    fclose(fp);
}

TEST(TextBlock, EmptyMissingAndBadHeaders)
{
    FILE *fp = tmpfile();
    // Null and empty text are written alike, and both are read back as null, not as "".
    Write_TXB_Text(fp, nullptr);
    Write_TXB_Text(fp, "");
    EXPECT_EQ(Stream_Text(fp), "TXB0\nTXB0\n");
    rewind(fp);
    EXPECT_EQ(Read_TXB_Text(fp), nullptr);
    EXPECT_EQ(Read_TXB_Text(fp), nullptr);
    fclose(fp);

    // Blank lines before the header are skipped, but a tab in front of it, as in the next case,
    // makes the read return null.
    fp = Stream_Of("\n  \nTXB2\n\xAE" "ab\xAF\n");
    char *back = Read_TXB_Text(fp);
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back, "ab");
    Free_Text(back);
    fclose(fp);

    fp = Stream_Of("\tTXB2\n\xAE" "ab\xAF\n");
    EXPECT_EQ(Read_TXB_Text(fp), nullptr);
    fclose(fp);

    // More chunk bytes than announced: only the announced length is kept.
    fp = Stream_Of("TXB3\n\xAE" "abcdef\xAF\n");
    back = Read_TXB_Text(fp);
    EXPECT_STREQ(back, "abc");
    Free_Text(back);
    fclose(fp);

    // Fewer chunks than announced: the shorter text.
    fp = Stream_Of("TXB150\n\xAE" "abc\xAF\n#END\n");
    back = Read_TXB_Text(fp);
    EXPECT_STREQ(back, "abc");
    Free_Text(back);
    fclose(fp);

    // A text holding » ends its chunk there on reading.
    fp = tmpfile();
    Write_TXB_Text(fp, "a\xAF" "b");
    back = Read_TXB_Text(fp);
    EXPECT_STRNE(back, "a\xAF" "b");
    Free_Text(back);
    fclose(fp);
}

TEST(TextBlock, CopiesAndSizes)
{
    // Without a source the copy is a lone newline, zeroed up to and including index 10.
    char *c = Alloc_Text_Copy(nullptr, 10);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c[0], '\n');
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(c[i], 0);
    Free_Text(c);
    c = Alloc_Text_Copy("abc", 2);
    EXPECT_STREQ(c, "ab");
    Free_Text(c);
    // The size includes the terminating zero, so 0 is left to mean null.
    EXPECT_EQ(Get_Text_Size(""), 1);
    EXPECT_EQ(Get_Text_Size("abc"), 4);
    EXPECT_EQ(Get_Text_Size(nullptr), 0);
    Free_Text(nullptr);
}

} } // namespace vyrtxb_test
