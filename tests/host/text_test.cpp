// Code page 850 to UTF-8, checked against the C library's converter.
#include "host/host.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iconv.h>

namespace {

TEST(HostText, Cp850AgreesWithIconv)
{
    iconv_t cd = iconv_open("UTF-8", "CP850");
    ASSERT_NE(cd, (iconv_t)-1);
    for (int c = 1; c < 256; c++) {
        char in[2] = {(char)c, 0};
        char want[8] = {0};
        char *ip = in, *op = want;
        size_t il = 1, ol = sizeof want - 1;
        ASSERT_NE(iconv(cd, &ip, &il, &op, &ol), (size_t)-1) << c;
        char got[8];
        Host_CP850_To_UTF8(in, 1, got, (int)sizeof got);
        EXPECT_STREQ(got, want) << "byte " << c;
    }
    iconv_close(cd);
}

TEST(HostText, ConversionStopsAtTheBufferEndWithWholeCharacters)
{
    char out[6];
    // Three two-byte characters do not fit into 5 bytes and a terminator.
    EXPECT_EQ(Host_CP850_To_UTF8("\x84\x94\x81", -1, out, (int)sizeof out), 4);
    EXPECT_STREQ(out, "\xc3\xa4\xc3\xb6");
    EXPECT_EQ(Host_CP850_To_UTF8(nullptr, -1, out, (int)sizeof out), 0);
    EXPECT_STREQ(out, "");
    char copy[4];
    Host_Copy_Text(copy, "abcdef", (int)sizeof copy);
    EXPECT_STREQ(copy, "abc");
    Host_Copy_Text(copy, nullptr, (int)sizeof copy);
    EXPECT_STREQ(copy, "");
}

} // namespace
