// Name helpers of the text blocks.
#include "vyrlib/names.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace names_test { namespace {

namespace {

struct NameCase {
    const char *in;
    const char *out;
    int result;
};

// Each case through fn in place: its result and the changed name; a null
// name is refused with 0.
template <size_t N, typename F> void Check(const NameCase (&cases)[N], F fn, const char *what)
{
    for (const NameCase &c : cases) {
        char buf[64];
        strcpy(buf, c.in);
        EXPECT_EQ(fn(buf), c.result) << what << " '" << c.in << "'";
        EXPECT_STREQ(buf, c.out) << what << " '" << c.in << "'";
    }
    EXPECT_EQ(fn(nullptr), 0) << what << " of null";
}

} // namespace

TEST(Names, TildeAndBlank)
{
    const NameCase to_blank[] = {
        {"~~", "  ", 0},
        {"", "", 0},
        {"HEA~200", "HEA 200", 1},
        {"~x~", " x ", 1},
    };
    Check(to_blank, Convert_Tilde_To_Blank, "tilde to blank");
    const NameCase to_tilde[] = {
        {"IPE 300 S", "IPE~300~S", 1},
        {"", "", 1},
    };
    Check(to_tilde, Convert_Blank_To_Tilde, "blank to tilde");
}

TEST(Names, TrimmingAndRemoving)
{
    const NameCase trim[] = {
        {"  Lk 12  ", "Lk 12", 1},
        {"\tx ", "\tx", 1}, // only blanks are blanks
        {"", "", 0},
        {"   ", "", 1},
    };
    Check(trim, Trim_Both_Ends, "trim");
    const NameCase remove[] = {
        {"  Lk 12  ", "Lk12", 1},
        {"   ", "", 0},
        {"", "", 0},
    };
    Check(remove, Remove_Blanks, "remove");
}

TEST(Names, PaddingToAFixedWidth)
{
    struct Case {
        const char *in;
        int width;
        const char *out;
    } cases[] = {
        {"ABCDEF", 5, "ABCD"}, // cut to width - 1
        {"M20", 5, "M20 "},    // padded to width - 1
        {"", 4, "   "},
        {"xy", 1, ""},
    };
    for (const Case &c : cases) {
        char buf[16];
        memset(buf, 'Z', sizeof buf);
        strcpy(buf, c.in);
        EXPECT_EQ(Pad_String(buf, c.width), 1);
        EXPECT_STREQ(buf, c.out) << c.in << " " << c.width;
    }
    char buf[8] = "abc";
    EXPECT_EQ(Pad_String(buf, 0), 0);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(Pad_String(nullptr, 5), 0);
}

TEST(Names, UpperCaseTouchesOnlyLetters)
{
    char buf[] = "hea200a-äß~z";
    Convert_To_Upper(buf);
    EXPECT_STREQ(buf, "HEA200A-äß~Z");
    Convert_To_Upper(nullptr);
}

TEST(Names, FileWordsKeepTheirTilde)
{
    const char *texts[] = {"IPE 300", "a~b", " ~ x ~~ ", "", "~"};
    for (const char *text : texts) {
        char buf[64];
        strcpy(buf, text);
        Encode_File_Word(buf);
        EXPECT_EQ(strchr(buf, ' '), nullptr) << text;
        EXPECT_EQ(strlen(buf), strlen(text)) << text;
        Decode_File_Word(buf);
        EXPECT_STREQ(buf, text);
    }
    // Words of older files: every '~' a blank.
    char old[] = "HEA~200~~x";
    Decode_File_Word(old);
    EXPECT_STREQ(old, "HEA 200  x");
    Encode_File_Word(nullptr);
    Decode_File_Word(nullptr);
}

} } // namespace names_test
