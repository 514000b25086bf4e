// Paragraph writer: the bytes of the paragraph blocks.
#include "itools/ioli/ioliwrt.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ioliwrt_test { namespace {

namespace {

// Every test starts from a closed paragraph and the default format.
struct ParaWriter : ::testing::Test {
    testutil::Capture out;
    void SetUp() override
    {
        End_OLI_Para(nullptr);
    }
};

const char *Block_Head = "\n#SHOWPARA\n0x0\n4\n-1\n";
const char *Block_End = "#END_OF_TEXT\n0x0\n-1\n";

} // namespace

TEST(ParaWriterStart, FirstNewPageBlockOfTheRun)
{
    Restart_OLI_Writer();
    testutil::Capture out;
    EXPECT_EQ(Print_OLI_Text(out.f, "#NEWPAGE\n"), 0);
    EXPECT_EQ(End_OLI_Para(out.f), 0);
    EXPECT_GOLDEN("oli/newpage.oli", out.text());
}

TEST(ParaWriterStart, TabStopsBeforeFirstUseAreDropped)
{
    Restart_OLI_Writer();
    testutil::Capture out;
    const double stops[] = {3.0};
    Set_OLI_Tab_Stops(2, nullptr, stops, 1);
    Print_OLI_Text(out.f, "x\n");
    End_OLI_Para(out.f);
    EXPECT_EQ(out.text(), std::string(Block_Head) + " x\n" + Block_End);
}

TEST_F(ParaWriter, SectionWithFormatChangesMatchesGolden)
{
    Set_OLI_Para_Style(5);
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(out.f, "Bolzen %d\n", 3);
    Set_OLI_Para_Style(4);
    Set_OLI_Indent(0.3);
    const double tabs[] = {2.5, 10.0};
    Set_OLI_Tab_Stops(2, nullptr, tabs, 2);
    Print_OLI_Text(out.f, "a╬tb");
    Print_OLI_Text(out.f, " = %.2lf kN\n", 12.5);
    Add_OLI_Space_Before(0.19);
    Set_OLI_Para_Flags(0x80);
    Print_OLI_Text(out.f, "x");
    Force_OLI_New_Para();
    Set_OLI_Para_Flags(0x80);
    EXPECT_EQ(End_OLI_Para(out.f), 0);
    EXPECT_GOLDEN("oli/section.oli", out.text());
}

TEST_F(ParaWriter, TextLinesAndLineFeeds)
{
    struct Case {
        const char *first, *second, *body;
    } cases[] = {
        {"abc", "def\n", " abcdef\n"},         // an open line goes on without a blank
        {"a\n\nb\n", "", " a\n \n b\n"},        // an empty line is one blank
        {"a", "\n", " a\n"},                     // a lone line feed closes the open line
        {"", "", ""},                            // empty texts open the block, write nothing
        {"50% sicher\n", "", " 50% sicher\n"},   // an argument is text, not a format
    };
    for (const Case &c : cases) {
        End_OLI_Para(nullptr);
        out.clear();
        EXPECT_EQ(Print_OLI_Text(out.f, "%s", c.first), 0);
        EXPECT_EQ(Print_OLI_Text(out.f, "%s", c.second), 0);
        End_OLI_Para(out.f);
        std::string body = c.body;
        // A block whose last line is open gets its line feed from the end.
        EXPECT_EQ(out.text(), std::string(Block_Head) + body + Block_End) << c.first << "|" << c.second;
    }
}

// A number that prints as zero never reads "-0.0": the sign of a tiny
// negative value goes, wherever the number stands alone. A minus that is an
// operator or part of a word, and a number that is not zero, keep theirs.
TEST_F(ParaWriter, NoNumberReadsAsNegativeZero)
{
    const double tiny = -1e-5;
    struct Case {
        const char *format;
        double value;
        const char *line;
    } cases[] = {
        {"V = %.1lf kN\n", tiny, " V = 0.0 kN\n"},
        {"(V = %.1lf, x)\n", -0.0, " (V = 0.0, x)\n"},
        {"\xCEt%.2lf\n", tiny, " \xCEt0.00\n"},
        {"e = %.0lf mm\n", tiny, " e = 0 mm\n"},
        {"e = %.1lf mm\n", -0.05, " e = -0.1 mm\n"},
        {"e = %.2lf mm\n", -0.05, " e = -0.05 mm\n"},
        {"(4-0.5)=%.1lf\n", 3.5, " (4-0.5)=3.5\n"},
        {"R1-0 = %.1lf\n", 1.0, " R1-0 = 1.0\n"},
        {"a = -0.0.1 %.0lf\n", 1.0, " a = -0.0.1 1\n"},
        {"-%.3lf\n", 0.0, " 0.000\n"},
    };
    for (const Case &c : cases) {
        End_OLI_Para(nullptr);
        out.clear();
        EXPECT_EQ(Print_OLI_Text(out.f, c.format, c.value), 0);
        End_OLI_Para(out.f);
        EXPECT_EQ(out.text(), std::string(Block_Head) + c.line + Block_End) << c.format;
    }
}

TEST_F(ParaWriter, SpaceBeforeInsideParagraphGoesIntoEndRecord)
{
    Print_OLI_Text(out.f, "a\n");
    Add_OLI_Space_Before(0.3);
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(out.f, "b\n");
    End_OLI_Para(out.f);
    EXPECT_EQ(out.text(), std::string(Block_Head) + " a\n#END_OF_TEXT\n0x1004\n2 0.6\n0x0\n4\n-1\n b\n" + Block_End);
}

TEST_F(ParaWriter, WhatStartsANewParagraph)
{
    // Same value again: no new paragraph.
    Set_OLI_Indent(0.6);
    Print_OLI_Text(out.f, "a\n");
    Set_OLI_Indent(0.6);
    Print_OLI_Text(out.f, "b\n");
    // A reset with nothing changed still starts one, with the same format.
    Reset_OLI_Para_Format();
    Set_OLI_Indent(0.6);
    Print_OLI_Text(out.f, "c\n");
    End_OLI_Para(out.f);
    const std::string fmt = "0x20\n4\n2 0.6 2 0\n";
    EXPECT_EQ(out.text(), "\n#SHOWPARA\n" + fmt + "-1\n a\n b\n#END_OF_TEXT\n0x4\n" + fmt + "-1\n c\n" + Block_End);
}

TEST_F(ParaWriter, TabStopForms)
{
    struct Case {
        const char *name;
        void (*set)();
        const char *tab_lines;
    } cases[] = {
        {"step", [] { Set_OLI_Tab_Step(2, 3.0); }, "0x2\n2 3\n"},
        {"list with own units", [] {
             const double pos[] = {1.5, 4.0};
             const int32_t units[] = {17, 8};
             Set_OLI_Tab_Stops(2, units, pos, 2);
         }, "0x0 2\n1 1.5\n4 4\n"},
        {"cleared after stops", [] {
             Set_OLI_Tab_Step(2, 5.0);
             Clear_OLI_Tab_Stops();
         }, "0x0 0\n"},
        {"removed by count 0", [] {
             const double pos[] = {1.0};
             Set_OLI_Tab_Stops(2, nullptr, pos, 1);
             Set_OLI_Tab_Stops(2, nullptr, pos, 0);
         }, "0x0 0\n"},
    };
    for (const Case &c : cases) {
        End_OLI_Para(nullptr);
        out.clear();
        c.set();
        Print_OLI_Text(out.f, "x\n");
        End_OLI_Para(out.f);
        EXPECT_EQ(out.text(), std::string("\n#SHOWPARA\n0x40\n4\n") + c.tab_lines + "-1\n x\n" + Block_End) << c.name;
    }
}

TEST_F(ParaWriter, ClearWithoutStopsChangesNothing)
{
    Print_OLI_Text(out.f, "a\n");
    Clear_OLI_Tab_Stops();
    Set_OLI_Tab_Step(2, 0.0); // a step of 0 without stops: nothing either
    Print_OLI_Text(out.f, "b\n");
    End_OLI_Para(out.f);
    EXPECT_EQ(out.text(), std::string(Block_Head) + " a\n b\n" + Block_End);
}

TEST_F(ParaWriter, AtMostHundredTabStops)
{
    double pos[150];
    for (int i = 0; i < 150; ++i)
        pos[i] = i + 1;
    Set_OLI_Tab_Stops(2, nullptr, pos, 150);
    const OliWriterState *s = Get_OLI_Writer_State();
    ASSERT_EQ(s->tab_count, 100);
    Print_OLI_Text(out.f, "x\n");
    End_OLI_Para(out.f);
    std::string text = out.text();
    EXPECT_NE(text.find("0x0 100\n"), std::string::npos);
    EXPECT_NE(text.find("\n2 100\n-1\n"), std::string::npos);
    EXPECT_EQ(text.find("\n2 101\n"), std::string::npos);
}

TEST_F(ParaWriter, EndOfAnOpenLineWithSpaceAfterIt)
{
    // The open line's end, the end record with its space, the terminator.
    Print_OLI_Text(out.f, "a");
    Add_OLI_Space_Before(0.25);
    End_OLI_Para(out.f);
    EXPECT_EQ(out.text(), std::string(Block_Head) + " a\n#END_OF_TEXT\n0x1000\n2 0.25\n-1\n");
}

TEST_F(ParaWriter, LongestTextOfEmptyLines)
{
    // 999 line feeds: every one an empty line of its own blank.
    EXPECT_EQ(Print_OLI_Text(out.f, "%s", std::string(999, '\n').c_str()), 0);
    End_OLI_Para(out.f);
    std::string lines;
    for (int i = 0; i < 999; ++i)
        lines += " \n";
    EXPECT_EQ(out.text(), std::string(Block_Head) + lines + Block_End);
}

TEST_F(ParaWriter, TextOfThousandCharactersIsRefused)
{
    std::string t999(999, 'x'), t1000(1000, 'x');
    EXPECT_EQ(Print_OLI_Text(out.f, "%s", t1000.c_str()), -1);
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(Get_OLI_Writer_State()->state, 1); // nothing changed
    EXPECT_EQ(Print_OLI_Text(out.f, "%s", t999.c_str()), 0);
    EXPECT_EQ(out.text(), std::string(Block_Head) + " " + t999);
}

TEST_F(ParaWriter, FailuresAreReported)
{
    EXPECT_EQ(Print_OLI_Text(nullptr, "x"), -1);
    EXPECT_EQ(Get_OLI_Writer_State()->state, 1);
    // End without an open paragraph: -1, nothing written, the format reset.
    Set_OLI_Indent(1.0);
    EXPECT_EQ(End_OLI_Para(out.f), -1);
    EXPECT_EQ(Get_OLI_Indent(), 0.0);
    Print_OLI_Text(out.f, "x\n");
    EXPECT_EQ(End_OLI_Para(out.f), 0);
    EXPECT_EQ(End_OLI_Para(out.f), -1);
    EXPECT_EQ(out.text(), std::string(Block_Head) + " x\n" + Block_End);
    // A stream that cannot be written.
    FILE *ro = fopen(STAHL_SOURCE_DIR "/CMakeLists.txt", "r");
    ASSERT_NE(ro, nullptr);
    EXPECT_EQ(Print_OLI_Text(ro, "x\n"), -1);
    EXPECT_EQ(End_OLI_Para(ro), -1);
    fclose(ro);
    // A format callback that fails fails the write.
    End_OLI_Para(nullptr);
    OliParaFormat f = OLI_Default_Para_Format;
    f.writer1 = [](FILE *, void *) { return WRITE_FAILED; };
    EXPECT_EQ(Write_OLI_Para_Format(out.f, &f, 0), -1);
}

TEST_F(ParaWriter, ForcedParagraphMarksEndRecord)
{
    Print_OLI_Text(out.f, "a\n");
    Force_OLI_New_Para();
    Print_OLI_Text(out.f, "b\n");
    Force_OLI_New_Para();
    End_OLI_Para(out.f);
    EXPECT_EQ(out.text(),
              std::string(Block_Head) + " a\n#END_OF_TEXT\n0x2004\n0x0\n4\n-1\n b\n#END_OF_TEXT\n0x2000\n-1\n");
}

TEST_F(ParaWriter, FormatLinesOfAllFields)
{
    OliParaFormat f = OLI_Default_Para_Format;
    f.flags = 0x8 | 0x10000; // other bits pass as they stand
    f.writer1 = [](FILE *s, void *u) { return Write_Ok_If(fprintf(s, "W1 %s\n", (const char *)u) > 0); };
    f.writer2 = [](FILE *s, void *) { return Write_Ok_If(fprintf(s, "W2\n") > 0); };
    f.user = (void *)"u";
    f.style = 3;
    f.space_before = 0.25;
    f.space_units = 1;
    f.second_indent = 1.5;
    f.indent_units = 0;
    f.factor = 0.5;
    f.second_spacing = 0.1;
    f.second_spacing_units = 17;
    f.extra2 = 7;
    EXPECT_EQ(Write_OLI_Para_Header(out.f, &f), 0);
    EXPECT_EQ(out.text(), "\n#SHOWPARA\n0x10e3b\nW1 u\nW2\n3\n1 0.25\n4 0 2 1.5\n0.5\n1 0.1\n0 7\n");
}

TEST_F(ParaWriter, FormatLinesInTheirOrderAroundTheCallersTabWriter)
{
    // The caller's tab writer writes to the stream itself: its lines stand
    // between the style and the factor, as the order of the record asks.
    OliParaFormat f = OLI_Default_Para_Format;
    f.tab_writer = [](FILE *s, void *) { return Write_Ok_If(fprintf(s, "T\n") > 0); };
    f.style = 6;
    f.factor = 2.0;
    EXPECT_EQ(Write_OLI_Para_Header(out.f, &f), 0);
    EXPECT_EQ(out.text(), "\n#SHOWPARA\n0x440\n6\nT\n2\n");
    out.clear();
    f.tab_writer = [](FILE *, void *) { return WRITE_FAILED; };
    EXPECT_EQ(Write_OLI_Para_Header(out.f, &f), -1);
}

TEST_F(ParaWriter, HundredTabStopsOfAParagraphByteForByte)
{
    // More lines than the writer gathers at once: written whole, in order.
    double pos[100];
    std::string stops = "0x0 100\n";
    for (int i = 0; i < 100; ++i) {
        pos[i] = -0.000123456789 * (i + 1);
        char line[64];
        std::snprintf(line, sizeof line, "2 %.6g\n", pos[i]);
        stops += line;
    }
    Print_OLI_Text(out.f, "a\n");
    Set_OLI_Tab_Stops(2, nullptr, pos, 100);
    Print_OLI_Text(out.f, "b\n");
    End_OLI_Para(out.f);
    EXPECT_EQ(out.text(), std::string(Block_Head) + " a\n#END_OF_TEXT\n0x4\n0x40\n4\n" + stops + "-1\n b\n" +
                              Block_End);
}

TEST_F(ParaWriter, HandWrittenRecords)
{
    struct Case {
        const char *name;
        PrintResult (*write)(FILE *);
        const char *bytes;
    } cases[] = {
        {"break without record", [](FILE *s) { return Write_OLI_Para_Break(s, nullptr, nullptr); },
         "0x4\n0x0\n4\n"},
        {"break with space", [](FILE *s) {
             OliParaBreak b = {0x100, 0.5, 1};
             return Write_OLI_Para_Break(s, &b, nullptr);
         }, "0x1104\n1 0.5\n0x0\n4\n"},
        {"break without space", [](FILE *s) {
             OliParaBreak b = {0x1000, 0.0, 2};
             return Write_OLI_Para_Break(s, &b, nullptr);
         }, "0x4\n0x0\n4\n"},
        {"end without record", [](FILE *s) { return Write_OLI_Para_End(s, nullptr); }, "0x0\n-1\n"},
        {"end with space", [](FILE *s) {
             OliParaBreak b = {0x4, 0.3, 2};
             return Write_OLI_Para_End(s, &b);
         }, "0x1000\n2 0.3\n-1\n"},
        {"tab list", [](FILE *s) {
             const double p[] = {1, 2};
             return Print_Ok_If(Write_OLI_Tab_List(s, 1, nullptr, p, 2) == WRITE_OK);
         }, "0x0 2\n1 1\n1 2\n"},
        {"tab list of negative count", [](FILE *s) {
             const double p[] = {1};
             return Print_Ok_If(Write_OLI_Tab_List(s, 1, nullptr, p, -3) == WRITE_OK);
         }, "0x0 0\n"},
        {"tab step", [](FILE *s) { return Print_Ok_If(Write_OLI_Tab_Step(s, 4, 0.75) == WRITE_OK); }, "0x2\n4 0.75\n"},
        {"terminator", Write_OLI_Terminator, "-1\n"},
        {"end of text", Write_OLI_End_Of_Text, "#END_OF_TEXT\n"},
    };
    for (const Case &c : cases) {
        out.clear();
        EXPECT_EQ(c.write(out.f), 0) << c.name;
        EXPECT_EQ(out.text(), c.bytes) << c.name;
    }
    EXPECT_EQ(Write_OLI_Terminator(nullptr), -1);
    EXPECT_EQ(Write_OLI_End_Of_Text(nullptr), -1);
    EXPECT_EQ(Write_OLI_Para_End(nullptr, nullptr), -1);
}

TEST(ParaUnits, UnitCodes)
{
    const int cases[][2] = {{2, 2}, {17, 1}, {50, 2}, {1, 1}, {3, 2}, {0, 4}, {8, 4}};
    for (const auto &c : cases)
        EXPECT_EQ(Get_OLI_Unit_Code(c[0]), c[1]) << c[0];
}

TEST_F(ParaWriter, WritesThroughTheTableTheHostHolds)
{
    testutil::StdioTap tap;
    int &calls = tap.calls;
    Print_OLI_Text(out.f, "x\n");
    End_OLI_Para(out.f);
    tap.release();
    EXPECT_GT(calls, 0);
    EXPECT_EQ(out.text(), std::string(Block_Head) + " x\n" + Block_End);
    int before = calls;
    Print_OLI_Text(out.f, "y\n");
    EXPECT_EQ(calls, before);
}

} } // namespace ioliwrt_test
