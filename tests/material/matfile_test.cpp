// The field readers of the file blocks: a number is a word of its own, and a
// damaged one is refused rather than read in part.
#include "material/matfile.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace matfile_test { namespace {

namespace {

TEST(MatFile, IntIsAWholeWordOfAnIntsRange)
{
    struct Case {
        const char *text;
        bool taken;
        int value;
    } cases[] = {
        {" 7\n", true, 7},
        {"\n\t-2147483648 ", true, -2147483648},
        {"+2147483647", true, 2147483647},
        {"2147483648", false, 0},  // beyond an int
        {"99999999999", false, 0}, // was cut to another number
        {"1e308", false, 0},       // was read as 1
        {"1.5", false, 0},
        {"12abc", false, 0},
        {"0x10", false, 0},
        {"nan", false, 0},
        {"-", false, 0},
        {"", false, 0},
    };
    for (const Case &c : cases) {
        FILE *f = testutil::Stream_Of(c.text);
        int v = -5;
        EXPECT_EQ(Read_Int(f, &v), c.taken ? READ_OK : READ_FAILED) << c.text;
        EXPECT_EQ(v, c.taken ? c.value : -5) << c.text; // a refused word leaves the value
        std::fclose(f);
    }
}

TEST(MatFile, DoubleIsAFiniteWholeWord)
{
    struct Case {
        const char *text;
        bool taken;
        double value;
    } cases[] = {
        {" 1.500000\n", true, 1.5}, {"-1e300", true, -1e300}, {"2E3", true, 2000.0}, {"1e-320", true, 1e-320},
        {"1e400", false, 0},        {"nan", false, 0},        {"-inf", false, 0},    {"1.5abc", false, 0},
        {"1,5", false, 0},          {"", false, 0},
        // the forms beyond plain decimals are read as strtod reads them
        {"+2.25", true, 2.25},      {"0x1p3", true, 8.0},     {"-0X.8", true, -0.5}, {"1e-400", true, 0.0},
        {"\v\f\r 0.1\t", true, 0.1}, {".5", true, 0.5},       {"5.", true, 5.0},     {"1.5e", false, 0},
        {"--1", false, 0},          {"+-1", false, 0},        {"1e5x", false, 0},    {"infinity", false, 0},
        {"20012.370000", true, 20012.37},
    };
    // the largest double as "%lf" writes it is a number too
    char largest[400];
    std::snprintf(largest, sizeof largest, "%lf", -1.7e308);
    FILE *f = testutil::Stream_Of(largest);
    double v = 0;
    EXPECT_EQ(Read_Double(f, &v), READ_OK);
    EXPECT_EQ(v, -1.7e308);
    std::fclose(f);
    for (const Case &c : cases) {
        FILE *f = testutil::Stream_Of(c.text);
        double v = -5;
        EXPECT_EQ(Read_Double(f, &v), c.taken ? READ_OK : READ_FAILED) << c.text;
        EXPECT_EQ(v, c.taken ? c.value : -5.0) << c.text;
        std::fclose(f);
    }
}

TEST(MatFile, CountIsFromZeroToItsBound)
{
    const struct {
        const char *text;
        bool taken;
    } cases[] = {{"0", true}, {"12", true}, {"13", false}, {"-1", false}, {"-2147483648", false}, {"1e1", false}};
    for (const auto &c : cases) {
        FILE *f = testutil::Stream_Of(c.text);
        int n = 99;
        EXPECT_EQ(Read_Count(f, &n, 12), c.taken ? READ_OK : READ_FAILED) << c.text;
        EXPECT_EQ(n, c.taken ? std::stoi(c.text) : 99) << c.text;
        std::fclose(f);
    }
}

// The words after a number are read as they stand, the next field starts
// after the blank.
TEST(MatFile, FieldsFollowOneAnother)
{
    FILE *f = testutil::Stream_Of(" 3 2.5 IPE300~ -1\n");
    int i = 0, j = 0;
    double d = 0;
    char word[16];
    ASSERT_EQ(Read_Int(f, &i), READ_OK);
    ASSERT_EQ(Read_Double(f, &d), READ_OK);
    ASSERT_EQ(Read_Token(f, word, sizeof word), READ_OK);
    ASSERT_EQ(Read_Int(f, &j), READ_OK);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(d, 2.5);
    EXPECT_STREQ(word, "IPE300~");
    EXPECT_EQ(j, -1);
    EXPECT_EQ(Read_Int(f, &j), READ_FAILED); // the end
    std::fclose(f);
}

} // namespace

} } // namespace matfile_test
