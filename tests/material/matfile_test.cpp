// The field readers of the file blocks: a number is a word of its own, and a
// damaged one is refused rather than read in part.
#include "material/matfile.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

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

TEST(MatFile, ShortDecimalsAsStrtodReadsThem)
{
    // The load rows' words: every one read to the same bits as strtod's,
    // the short ones and those just beyond them.
    const char *words[] = {"0",       "-0",        "-0.0",        "0.000",         "20.01",          "-20.05",
                           "0.1",     "0.3",       "2.675",       "1.005",         "69.99",          "1234.5678",
                           "007.50",  "99999.999", "123456789012345", "1234567890.12345", "0.000000000000001",
                           "1234567890123456", "9007199254740993", "0.1000000000000000055511151231257827",
                           "12345678.901234567", "-999999999999999",  "5e-324",   "1.5E2",
                           "5.",      ".5",        "-.5",         "+5",            "+0.25"};
    for (const char *w : words) {
        char *end = nullptr;
        const double expected = std::strtod(w, &end);
        ASSERT_EQ(*end, '\0') << w;
        FILE *f = testutil::Stream_Of((std::string(" ") + w + "\n").c_str());
        double v = -5;
        EXPECT_EQ(Read_Double(f, &v), READ_OK) << w;
        EXPECT_EQ(std::memcmp(&v, &expected, sizeof v), 0) << w << " " << v << " " << expected;
        std::fclose(f);
    }
    // Near misses of the short form are still refused.
    for (const char *w : {"1.2.3", "-", "-.", ".", "1-2", "12..5", "1.5-", "0.1x", "- 1"}) {
        FILE *f = testutil::Stream_Of(w);
        double v = -5;
        EXPECT_EQ(Read_Double(f, &v), READ_FAILED) << w;
        EXPECT_EQ(v, -5.0) << w;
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

// A word read a character at a time, as the reader did before it scanned
// the stream's buffer: the reference for what it takes and where it leaves
// the stream.
ReadResult token_by_characters(FILE *f, char *buf, int size)
{
    if (size < 2)
        return READ_FAILED;
    const auto separator = [](int c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    int c;
    do
        c = std::fgetc(f);
    while (c != EOF && separator(c));
    int n = 0;
    while (c != EOF && !separator(c)) {
        if (n >= size - 1)
            return READ_FAILED;
        buf[n++] = static_cast<char>(c);
        c = std::fgetc(f);
    }
    if (c != EOF)
        std::ungetc(c, f);
    buf[n] = '\0';
    return n > 0 ? READ_OK : READ_FAILED;
}

// A stream of the bytes with a buffer of `buffer` bytes (0: the library's
// own), so that words and runs of separators cross its refills.
FILE *stream_with_buffer(const std::string &bytes, std::vector<char> &storage, size_t buffer)
{
    FILE *f = std::tmpfile();
    if (!f)
        return nullptr;
    if (buffer > 0) {
        storage.assign(buffer, '\0');
        std::setvbuf(f, storage.data(), _IOFBF, buffer);
    }
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}

// Every word of a text, read word by word, is the word the character-wise
// reader takes, with the same outcome and the stream at the same place
// (the byte read next the same): over words that cross the buffer's
// refills, every separator, bytes above 127, a word that just fits, one
// byte too long (refused, the byte that did not fit taken) and the end
// with and without a separator after the last word.
TEST(MatFile, WordsAreTakenAsCharacterByCharacter)
{
    std::mt19937 rng(121);
    const char separators[] = {' ', '\t', '\n', '\v', '\f', '\r'};
    std::vector<std::string> texts = {"",         " ",         "a",
                                      " a",       "a ",        "abcdefg",
                                      "abcdefgh", "abcdefghi", " \t\n\v\f\r x\xb5\xe4y \x85 \n"};
    for (int t = 0; t < 60; ++t) {
        std::string s;
        const int words = 1 + static_cast<int>(rng() % 40);
        for (int w = 0; w < words; ++w) {
            for (int k = static_cast<int>(rng() % 4); k > 0; --k)
                s += separators[rng() % sizeof separators];
            for (int k = 1 + static_cast<int>(rng() % 12); k > 0; --k)
                s += static_cast<char>(rng() % 3 == 0 ? 0x80 + rng() % 0x80 : '!' + rng() % 90);
        }
        if (rng() & 1)
            s += separators[rng() % sizeof separators];
        texts.push_back(s);
    }
    for (const std::string &text : texts)
        for (size_t buffer : {size_t{0}, size_t{1}, size_t{2}, size_t{3}, size_t{7}, size_t{8}, size_t{13}})
            for (int size : {1, 2, 8, 9, 64}) {
                std::vector<char> storage;
                FILE *f = stream_with_buffer(text, storage, buffer);
                FILE *g = testutil::Stream_Of(text);
                ASSERT_TRUE(f && g);
                for (int k = 0; k < 80; ++k) {
                    char a[64], b[64];
                    std::memset(a, '#', sizeof a);
                    std::memset(b, '#', sizeof b);
                    const ReadResult ra = Read_Token(f, a, size);
                    const ReadResult rb = token_by_characters(g, b, size);
                    ASSERT_EQ(ra, rb) << "buffer " << buffer << " size " << size << " word " << k;
                    ASSERT_EQ(std::memcmp(a, b, sizeof a), 0) << "buffer " << buffer << " size " << size;
                    ASSERT_EQ(std::ftell(f), std::ftell(g)) << "buffer " << buffer << " size " << size;
                    const int ca = std::fgetc(f), cb = std::fgetc(g);
                    ASSERT_EQ(ca, cb) << "buffer " << buffer << " size " << size;
                    if (ca == EOF)
                        break;
                    std::ungetc(ca, f);
                    std::ungetc(cb, g);
                }
                std::fclose(f);
                std::fclose(g);
            }
}

} // namespace

} } // namespace matfile_test
