// The sources are UTF-8; the program's texts must be code page 850 bytes.
#include <gtest/gtest.h>
#include <cstring>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace charset_test { namespace {

TEST(Charset, LiteralsAreCodePage850)
{
    const unsigned char *s = reinterpret_cast<const unsigned char *>("äöüÄÖÜß╬└▓¾‗«»");
    const unsigned char expected[] = {0x84, 0x94, 0x81, 0x8E, 0x99, 0x9A, 0xE1,
                                      0xCE, 0xC0, 0xB2, 0xF3, 0xF2, 0xAE, 0xAF, 0};
    ASSERT_EQ(std::strlen(reinterpret_cast<const char *>(s)), sizeof(expected) - 1);
    for (size_t i = 0; i + 1 < sizeof(expected); ++i)
        EXPECT_EQ(s[i], expected[i]) << "at " << i;
}

} } // namespace charset_test
