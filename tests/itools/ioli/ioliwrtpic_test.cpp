// Graphic heads, picture records, plain relation signs, mark-up removal.
#include "itools/ioli/ioliwrtpic.h"
#include "tests/testutil.h"

#include "host/hostmsg.h"
#include "host/hostproc.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <set>
#include <cmath>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ioliwrtpic_test { namespace {

TEST(PlainSigns, ExactComparisonInSinglePrecision)
{
    struct Case {
        float a, b;
        const char *le, *ge;
    } cases[] = {
        {1.0f, 1.0f, "\xF3", "\xF2"},
        {1.0f, 2.0f, "<", "<"},
        {2.0f, 1.0f, ">", ">"},
        {NAN, 1.0f, ">", "<"},
    };
    for (const Case &c : cases) {
        EXPECT_STREQ(Get_Sign_Le_Plain(c.a, c.b), c.le) << c.a << " " << c.b;
        EXPECT_STREQ(Get_Sign_Ge_Plain(c.a, c.b), c.ge) << c.a << " " << c.b;
    }
    // Doubles that differ only beyond single precision count as equal.
    double a = 1.0, b = 1.0 + 1e-12;
    EXPECT_STREQ(Get_Sign_Le_Plain((float)a, (float)b), "\xF3");
}

TEST(StaticText, FitsIntoNinetyNineCharacters)
{
    std::string t99(99, 'a'), t100(100, 'a');
    EXPECT_EQ(Format_Static_Text("%s", t99.c_str()), t99);
    EXPECT_STREQ(Format_Static_Text("%s", t100.c_str()), "");
    EXPECT_STREQ(Format_Static_Text("M%d %s", 20, "8.8"), "M20 8.8");
}

TEST(MarkupStrip, RemovesMarksAndBraceGroups)
{
    struct Case {
        const char *in, *out;
    } cases[] = {
        {"\xCE\\y,i\xCEr = 5", "y,i = 5"},                    // subscript: exactly the two-byte marks
        {"a\xCE{C 1 230 0 0}rot\xCE{C 768}b", "arotb"},       // colour groups removed whole
        {"a\xCE{C 1\nb}c", "a\nb}c"},                           // cut by a line feed: the line feed stays
        {"ab\xCE", "ab"},                                       // mark-up byte at the end
        {"ab\xCE{C 1 2", "ab"},                                  // open brace group at the end
        {"\xCE\xCE" "x", "x"},                                   // the byte after the mark is removed with it
        {"", ""},
    };
    for (const Case &c : cases) {
        char buf[64];
        strcpy(buf, c.in);
        EXPECT_STREQ(Convert_OLI_Text(buf, 1, 0), c.out) << c.in;
    }
    EXPECT_EQ(Convert_OLI_Text(nullptr, 1, 1), nullptr);
}

TEST(MarkupStrip, ConvertsToWindows1252)
{
    // umlauts, sharp s, a box corner, a shade, no-break space, the currency and pilcrow controls
    char buf[] = "\x84\x94\x81\xE1\xC0\xB2\xFF\x0F\x14\x15\x8E" "A\n";
    Convert_OLI_Text(buf, 0, 1);
    EXPECT_EQ(std::string(buf), "\xE4\xF6\xFC\xDF+_ \xA4\xB6\xA7\xC4" "A\n");
    // Every byte maps; control bytes other than the three above and ASCII stay.
    for (int b = 1; b < 0x80; ++b) {
        if (b != 0x0F && b != 0x14 && b != 0x15) {
            EXPECT_EQ(Get_OLI_Ansi_Byte((unsigned char)b), b) << b;
        }
    }
    EXPECT_EQ(Get_OLI_Ansi_Byte(0xD5), 'i');
    EXPECT_EQ(Get_OLI_Ansi_Byte(0xDF), 0xB7);
    EXPECT_EQ(Get_OLI_Ansi_Byte(0xCE), '+');
    EXPECT_EQ(Get_OLI_Ansi_Byte(0xCD), '-');
    EXPECT_EQ(Get_OLI_Ansi_Byte(0xBA), 0xA6);
    // Strip and convert together: the mark-up byte never reaches the conversion.
    char both[] = "\xCE" "b\x94l\xCEr";
    EXPECT_STREQ(Convert_OLI_Text(both, 1, 1), "\xF6l");
}

// Every byte without a listed exception becomes the Windows-1252 byte of the
// same character, as the C library's own code-page tables give it.
TEST(MarkupStrip, ConversionAgreesWithTheCodePages)
{
    iconv_t cd = iconv_open("CP1252", "IBM850");
    if (cd == (iconv_t)-1)
        GTEST_SKIP() << "no code-page tables";
    std::set<int> exceptions = {0x0F, 0x14, 0x15, 0xB0, 0xB1, 0xB2, 0xDB, 0xDC, 0xF2, 0xFE, 0xB3, 0xB4, 0xB9,
                                0xBA, 0xCC, 0xBB, 0xBC, 0xBF, 0xC0, 0xC3, 0xC5, 0xC8, 0xC9, 0xCE, 0xD9, 0xDA,
                                0xC1, 0xC2, 0xC4, 0xCA, 0xCB, 0xCD, 0xD5, 0xDF, 0xFF};
    int compared = 0;
    for (int b = 0x80; b < 0x100; ++b) {
        if (exceptions.count(b))
            continue;
        char in = (char)b, out = 0;
        char *pin = &in, *pout = &out;
        size_t nin = 1, nout = 1;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &pin, &nin, &pout, &nout) == (size_t)-1)
            continue; // no Windows-1252 character: the table keeps a choice of its own
        EXPECT_EQ(Get_OLI_Ansi_Byte((unsigned char)b), (unsigned char)out) << std::hex << b;
        ++compared;
    }
    iconv_close(cd);
    EXPECT_GT(compared, 90);
}

TEST(GraphicHeader, DefaultAndFullHeads)
{
    testutil::Capture out;
    EXPECT_EQ(Write_OLI_Graphic_Header(out.f, nullptr), 0);
    EXPECT_EQ(out.text(), "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");
    out.clear();
    OliGraphicHeader h = OLI_Default_Graphic_Header;
    h.flags = 0x10000;
    h.type = 3;
    h.window[1] = 17.5;
    h.window2[3] = 2.25;
    h.caption2 = [](FILE *s, void *u) { return Write_Ok_If(fprintf(s, "1 0 0\n %s\n", (const char *)u) > 0); };
    h.user = (void *)"Titel";
    EXPECT_EQ(Write_OLI_Graphic_Header(out.f, &h), 0);
    EXPECT_EQ(out.text(), "\n\n#SHOWGRAFIC\n0 0 0\n1 0 0\n Titel\n-999 65536 3\n0 0 0 2.25\n0 17.5 0 5\n50\n");
    EXPECT_EQ(Write_OLI_Graphic_Header(nullptr, nullptr), -1);
    out.clear();
    EXPECT_EQ(Write_OLI_Zero_Record(out.f), 0);
    EXPECT_EQ(out.text(), "0\n\n");
}

TEST(Picture, RecordsWithTheirOptions)
{
    testutil::Capture out;
    EXPECT_EQ(Write_OLI_Picture(out.f, 1.5, 2, "C:\\bild\\Träger.bmp", nullptr), 0);
    EXPECT_EQ(out.text(), "75 0 1.5 2 \xAE" "C:\\bild\\Tr\x84ger.bmp\xAF\n");
    out.clear();
    OliPictureOptions o = OLI_Default_Picture_Options;
    o.flags = 0x10 | 0x1 | 0x2;
    EXPECT_EQ(Write_OLI_Picture(out.f, 0, 0, "a.bmp", &o), 0);
    EXPECT_EQ(out.text(), "75 19 0 0 300 1 1 10 10 \xAE" "a.bmp\xAF\n");
    EXPECT_EQ(Write_OLI_Picture(nullptr, 0, 0, "a.bmp", nullptr), -1);
    EXPECT_EQ(Write_OLI_Picture(out.f, 0, 0, nullptr, nullptr), -1);
}

TEST(Picture, EmbeddedBytesSixtyFourToALine)
{
    struct Case {
        size_t size;
        const char *path;
    } cases[] = {{130, "/tmp/oli_pic_130.bmp"}, {64, "/tmp/oli_pic_64.bin"}, {0, "/tmp/oli_pic_0"}};
    for (const Case &c : cases) {
        FILE *f = fopen(c.path, "wb");
        ASSERT_NE(f, nullptr);
        std::string expected = "{";
        for (size_t i = 0; i < c.size; ++i) {
            fputc((int)(i * 7 % 256), f);
            char hex[3];
            snprintf(hex, sizeof hex, "%02x", (unsigned)(i * 7 % 256));
            expected += hex;
            if (i % 64 == 63)
                expected += "\n";
        }
        fclose(f);
        expected += "}\n";
        testutil::Capture out;
        OliPictureOptions o = OLI_Default_Picture_Options;
        o.flags = 0x1000;
        EXPECT_EQ(Write_OLI_Picture(out.f, 1, 1, c.path, &o), 0) << c.path;
        const char *dot = strrchr(c.path, '.');
        std::string ext = dot ? dot : "";
        EXPECT_EQ(out.text(), "75 4096 1 1 \xAE" + ext + "\xAF\n" + expected) << c.path;
        remove(c.path);
    }
    testutil::Capture out;
    OliPictureOptions o = OLI_Default_Picture_Options;
    o.flags = 0x1000;
    EXPECT_EQ(Write_OLI_Picture(out.f, 1, 1, "/tmp/oli_no_such_picture.bmp", &o), -1);
}

TEST(Picture, InformationRecordRoundTrip)
{
    testutil::Capture out;
    OliPictureInfo info = {"foto.jpg", 640, 480, 72, {22.5, 16.93}};
    EXPECT_EQ(Write_OLI_Picture_Info(out.f, &info), 1);
    EXPECT_EQ(out.text(), "OLI_GRAPHIC_Picture_Info\n\xAE" "foto.jpg\xAF\n640 480\n72\n22.5000 16.9300\n");
    rewind(out.f);
    OliPictureInfo back;
    EXPECT_EQ(Read_OLI_Picture_Info(out.f, &back), 1);
    EXPECT_STREQ(back.name, "foto.jpg");
    EXPECT_EQ(back.value1, 640);
    EXPECT_EQ(back.value2, 480);
    EXPECT_EQ(back.resolution, 72);
    EXPECT_DOUBLE_EQ(back.size[1], 16.93);

    struct Bad {
        const char *text;
        const char *name_left;
    } bad[] = {
        {"OLI_GRAPHIC_Other \xAE" "x\xAF 1 2 3 4 5", "???"},
        {"OLI_GRAPHIC_Picture_Info \xAE\xAF 1 2 3 4 5", "???"}, // an empty name fails
        {"OLI_GRAPHIC_Picture_Info \xAE" "abc\xAF 1 2 x", "abc"},
        {"", "???"},
    };
    for (const Bad &b : bad) {
        testutil::Capture in;
        fputs(b.text, in.f);
        rewind(in.f);
        OliPictureInfo r;
        EXPECT_EQ(Read_OLI_Picture_Info(in.f, &r), 0) << b.text;
        EXPECT_STREQ(r.name, b.name_left) << b.text;
    }
    // A long name is kept to 19 characters.
    testutil::Capture in;
    fputs("OLI_GRAPHIC_Picture_Info \xAE" "abcdefghijklmnopqrstuvwxyz\xAF 1 2 3 4 5", in.f);
    rewind(in.f);
    OliPictureInfo r;
    EXPECT_EQ(Read_OLI_Picture_Info(in.f, &r), 1);
    EXPECT_STREQ(r.name, "abcdefghijklmnopqrs");
}

TEST(Picture, InformationFromTheHostTool)
{
    char exec[] = "/tmp/oli_pinfo_XXXXXX";
    ASSERT_NE(mkdtemp(exec), nullptr);
    char temp[] = "/tmp/oli_ptemp_XXXXXX";
    ASSERT_NE(mkdtemp(temp), nullptr);
    setenv("TEMP", temp, 1);
    std::string tool = std::string(exec) + "/ncvtinfo.exe";
    FILE *f = fopen(tool.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The stand-in tool writes the record about the picture it is given.
    fputs("#!/bin/sh\nprintf 'OLI_GRAPHIC_Picture_Info\\n\\256%s\\257\\n800 600\\n96\\n21.1667 15.8750\\n' "
          "\"$(basename \"$1\")\" > \"$2\"\n",
          f);
    fclose(f);
    chmod(tool.c_str(), 0755);

    OliPictureInfo info;
    unsetenv("EXEC");
    EXPECT_EQ(Get_Picture_Info("/bilder/foto 1.jpg", &info), 0);
    EXPECT_STREQ(info.name, "???");
    setenv("EXEC", exec, 1);
    EXPECT_EQ(Get_Picture_Info("/bilder/foto 1.jpg", &info), 1);
    EXPECT_STREQ(info.name, "foto 1.jpg");
    EXPECT_EQ(info.value1, 800);
    EXPECT_EQ(info.resolution, 96);
    EXPECT_DOUBLE_EQ(info.size[1], 15.875);
    EXPECT_EQ(Get_Picture_Info(nullptr, &info), 0);
    // A converter that hangs (here: writes its record, then waits for ever)
    // is stopped at the tool limit and its answer is not taken.
    f = fopen(tool.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs("#!/bin/sh\nprintf 'OLI_GRAPHIC_Picture_Info\\n\\256x\\257\\n1 2\\n3\\n4 5\\n' > \"$2\"\nsleep 60\n", f);
    fclose(f);
    Host_Clear_Messages();
    Host_Set_Message_Echo(0);
    Host_Set_Wait_Limits(300, 0);
    EXPECT_EQ(Get_Picture_Info("/bilder/foto 1.jpg", &info), 0);
    Host_Set_Wait_Limits(0, 0);
    Host_Set_Message_Echo(1);
    EXPECT_STREQ(info.name, "???");
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_NE(std::string(Host_Get_Message(0)->text).find("ncvtinfo antwortet nicht"), std::string::npos);
    unsetenv("EXEC");
    remove(tool.c_str());
    rmdir(exec);
    // The temporary result files are gone.
    EXPECT_EQ(rmdir(temp), 0);
    unsetenv("TEMP");
}

} } // namespace ioliwrtpic_test
