// Code page 850 to UTF-8, checked against the C library's converter.
#include "host/host.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <iconv.h>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace text_test { namespace {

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

// The print font draws some bytes as symbols; the screen's dialog and
// reporting fonts belong to its family, the edit font does not.
TEST(HostText, PrintFontBytesBecomeTheirSymbols)
{
    char out[32];
    Host_Print_Font_To_UTF8("\xC0M0 \xC5 \xBB \xBC \xC1", -1, out, (int)sizeof out);
    EXPECT_STREQ(out, "\xce\xb3M0 \xce\xbb \xce\xb2 \xcf\x87 \xce\xb7");
    // Umlauts and plain letters stay code page 850.
    Host_Print_Font_To_UTF8("\x84\x94\x81\xE1" "a", -1, out, (int)sizeof out);
    EXPECT_STREQ(out, "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f" "a");
    EXPECT_EQ(Host_Print_Font_Symbol('a'), 0u);

    // On the screen: the reporting font shows a gamma where code page 850
    // has a box corner, so ten of them no longer measure like ten of the
    // sibling corner 0xDA; the edit font keeps the corner.
    ASSERT_EQ(Init_RFont(), 1);
    int x1, y1, y2, gamma_w, corner_w, edit_a, edit_b;
    Set_RFont(0x1000);
    const std::string gammas(10, '\xC0'), corners(10, '\xDA');
    pxQTxX(gammas.c_str(), 10, &x1, &y1, &gamma_w, &y2);
    pxQTxX(corners.c_str(), 10, &x1, &y1, &corner_w, &y2);
    Set_RFont(0);
    pxQTxX(gammas.c_str(), 10, &x1, &y1, &edit_a, &y2);
    pxQTxX(corners.c_str(), 10, &x1, &y1, &edit_b, &y2);
    Set_RFont(0x1000);
    EXPECT_GT(gamma_w, 0);
    EXPECT_NE(gamma_w, corner_w);
    EXPECT_EQ(edit_a, edit_b);
}

// Every byte that the print font draws as a symbol, the Greek letters of the
// annex tables and the checks and the comparison signs among them, becomes
// that symbol; the code page's own character of the byte does not show.
TEST(HostText, EachPrintFontSymbolByteHasItsSymbol)
{
    struct Case {
        unsigned char byte;
        unsigned symbol;
    } cases[] = {
        {0xC0, 0x03B3}, {0xBC, 0x03C7}, {0xC5, 0x03BB}, {0xBB, 0x03B2}, {0xC1, 0x03B7}, {0xB8, 0x03C8},
        {0xE0, 0x03B1}, {0xC7, 0x03BD}, {0xC6, 0x03BC}, {0xCB, 0x03C1}, {0xBE, 0x03B5}, {0xA3, 0x0394},
        {0xB0, 0x03B8}, {0xF2, 0x2265}, {0xF3, 0x2264}, {0xF7, 0x2248},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Host_Print_Font_Symbol(c.byte), c.symbol) << std::hex << (int)c.byte;
        EXPECT_NE(Host_CP850_Codepoint(c.byte), c.symbol) << std::hex << (int)c.byte;
    }
}

// One UTF-8 sequence: the code point, the length its lead announces and the
// bytes read, for whole, cut, broken and odd sequences.
TEST(HostText, Utf8SequencesAreReadAsTheirLeadAnnounces)
{
    struct Case {
        const char *bytes;
        size_t size;
        unsigned cp;
        int length, read;
        bool odd_lead;
    } cases[] = {
        {"A", 1, 0x41, 1, 1, false},
        {"\xC3\xBC", 2, 0xFC, 2, 2, false},             // ü
        {"\xE2\x82\xAC", 3, 0x20AC, 3, 3, false},       // the euro sign
        {"\xF0\x9F\x98\x80", 4, 0x1F600, 4, 4, false}, // beyond the 16-bit plane
        {"\xC0\x80", 2, 0, 2, 2, false},                 // an overlong form stands as read
        {"\xBC", 1, 0xBC, 0, 1, false},                   // a byte that leads none
        {"\xE2\x82", 2, 0x82, 3, 2, false},              // cut by the end
        {"\xE2" "A", 2, 0x2, 3, 1, false},               // a byte that continues none
        {"\xF8\x80\x80\x80", 4, 0, 4, 4, true},        // an odd lead
    };
    for (const Case &c : cases) {
        const unsigned char *p = (const unsigned char *)c.bytes;
        const HostUTF8Char got = Host_Read_UTF8(p, p + c.size);
        EXPECT_EQ(got.cp, c.cp) << c.bytes;
        EXPECT_EQ(got.length, c.length) << c.bytes;
        EXPECT_EQ(got.read, c.read) << c.bytes;
        EXPECT_EQ(got.odd_lead, c.odd_lead) << c.bytes;
    }
}

// To code page 850: malformed bytes and odd leads are left out, a broken
// sequence up to the byte that breaks it, which is read again.
TEST(HostText, Utf8ToCp850LeavesMalformedBytesOut)
{
    char out[32];
    // ä, x, y and z: the stray byte, the odd lead with the bytes behind it,
    // the sequence broken by z and the one cut by the end are left out.
    EXPECT_EQ(Host_UTF8_To_CP850("\xC3\xA4\xBCx\xF8\x80\x80\x80y\xE2\x82z\xC3", out, (int)sizeof out), 4);
    EXPECT_STREQ(out, "\x84xyz");
}

// Typed characters that code page 850 lacks: dashes, quotes and spaces become
// the nearest it has; any other is left out and counted, so that the user
// can be told.
TEST(HostText, Utf8ToCp850ReplacesByTheNearestOrCountsWhatItLeavesOut)
{
    struct Case {
        const char *utf8, *cp850;
        int dropped;
    };
    const Case cases[] = {
        {"Wind \xE2\x80\x93 Schnee", "Wind - Schnee", 0}, // en dash
        {"a\xE2\x80\x94"
         "b\xE2\x88\x92"
         "c",
         "a-b-c", 0},                                                       // em dash, minus sign
        {"\xE2\x80\x9EZitat\xE2\x80\x9C \xE2\x80\x99s", "\"Zitat\" 's", 0}, // quotes
        {"5\xE2\x80\xAFmm", "5 mm", 0},                                     // narrow no-break space
        {"100 \xE2\x82\xAC", "100 ", 1},                                    // no euro sign in the code page
        {"\xE2\x86\x92\xE2\x89\xA4", "", 2},                                // arrow, less or equal
        {"\xC3\xA4\xC3\x9F", "\x84\xE1", 0},                                // ä and ß are there
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.utf8);
        char out[64];
        const int before = Host_Dropped_Character_Count();
        Host_UTF8_To_CP850(c.utf8, out, (int)sizeof out);
        EXPECT_STREQ(out, c.cp850);
        EXPECT_EQ(Host_Dropped_Character_Count() - before, c.dropped);
    }
    // Each character left out is known by its code point, for the box that
    // names it: the last two cases' arrow and less-or-equal sign.
    const int n = Host_Dropped_Character_Count();
    EXPECT_EQ(Host_Dropped_Character_Codepoint(n - 2), 0x2192u);
    EXPECT_EQ(Host_Dropped_Character_Codepoint(n - 1), 0x2264u);
    EXPECT_EQ(Host_Dropped_Character_Codepoint(n), 0u) << "none counted there yet";
}

} // namespace

} } // namespace text_test
