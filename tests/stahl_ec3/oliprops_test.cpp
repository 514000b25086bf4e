// Print options record: defaults by application, copy, file block with its
// older versions, refused blocks and the preface section.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "host/hostenv.h"
#include "host/hostmsg.h"
#include "stahl_ec3/oliprops.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace oliprops_test { namespace {

namespace {

// Ties the record to a scope: Init_Oliprops fills it and Free_Oliprops runs at the end of each
// test or loop pass. Copying is deleted because the preface is a raw pointer, and two holders
// would both hand the same one to Free_Oliprops.
struct Props {
    OliProps p{};
    Props() { Init_Oliprops(&p); }
    ~Props() { Free_Oliprops(&p); }
    Props(const Props &) = delete;
    Props &operator=(const Props &) = delete;
};

// Runs the writer on a captured stream and returns its text. A failed write is recorded by the
// expectation inside the lambda, and the text is still returned for the caller to compare.
std::string Block_Of(const OliProps &p)
{
    return testutil::Written([&](FILE *f) { EXPECT_EQ(Write_Oliprops(f, &p), IO_OK); });
}

IoResult Read_From(const std::string &text, OliProps *p)
{
    FILE *f = testutil::Stream_Of(text);
    // The result is kept so that the stream is closed for refused blocks too.
    IoResult r = Read_Oliprops(f, p);
    std::fclose(f);
    return r;
}

TEST(OliProps, DefaultsDependOnTheApplication)
{
    // Mode and flag vary separately: 151 and 157 share mode 3, but only 157 sets the flag.
    struct Case {
        int app, mode, flag;
    } cases[] = {{150, 1, 0}, {152, 1, 0}, {162, 1, 0}, {151, 3, 0}, {157, 3, 1}, {170, 3, 1}, {44, 3, 0}};
    for (const Case &c : cases) {
        // Must come before the record is built, because the constructor of Props takes the
        // defaults for the number set at that moment.
        Host_Set_Application_Number(c.app);
        Props d;
        EXPECT_EQ(d.p.results_mode, c.mode) << c.app;
        EXPECT_EQ(d.p.application_flag, c.flag) << c.app;
        EXPECT_EQ(d.p.graphics, 1);
        EXPECT_EQ(d.p.extra_info, 0);
        EXPECT_EQ(d.p.nad_parameters, 0);
        EXPECT_EQ(d.p.tabular_detail, 1);
        EXPECT_EQ(d.p.sketch_scale, 0.0);
        EXPECT_EQ(d.p.preface, nullptr);
    }
}

TEST(OliProps, WritesTheBlockOfVersion7)
{
    Props d;
    // The fifth number is the results mode, the sixth the sketch scale and the last of that line
    // the tolerance. The third line is the length of the preface, 0 for none.
    EXPECT_EQ(Block_Of(d.p), " 7\n 1 0 1 1 1 0.000000 0 1 1 1 1 1 0 0 0.000000\n 0\n");
    Set_Oliprops_Preface(&d.p, "Hallo Welt");
    d.p.results_mode = 4;
    d.p.sketch_scale = 7.0;
    d.p.tolerance = 2.5;
    EXPECT_EQ(Block_Of(d.p), " 7\n 1 0 1 1 4 7.000000 0 1 1 1 1 1 0 0 2.500000\n 10 Hallo~Welt\n");
    EXPECT_EQ(Write_Oliprops(nullptr, &d.p), IO_FAILED);
    EXPECT_EQ(Write_Oliprops(stdout, nullptr), IO_FAILED);
}

TEST(OliProps, RoundTripKeepsEveryFieldAndThePrefaceByteForByte)
{
    Props a;
    // Filled by position, so the values follow the order in which OliProps declares its fields,
    // which is not the order of the block: the results mode 2 is tenth here and fifth there.
    a.p = OliProps{0, 1, 0, 0, 1, 0, 0, 0, 0, 2, -3, 1, 1, 12.5, 3.25, nullptr};
    // Blanks, a '~' of its own, line breaks, a blank at each end.
    const char preface[] = " Stahl S355 ~ geprüft\nzweite  Zeile~~\n ";
    Set_Oliprops_Preface(&a.p, preface);
    std::string block = Block_Of(a.p);
    // The text stands as one word after its length.
    const std::string length = " " + std::to_string(std::strlen(preface)) + " ";
    // The search runs from the back because the same number could stand among the fields. The
    // encoded text holds no blank, so the last match cannot lie inside it.
    size_t at = block.rfind(length);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(block.substr(at + length.size(), std::strlen(preface)).find(' '), std::string::npos);
    Props b;
    ASSERT_EQ(Read_From(block, &b.p), IO_OK);
    ASSERT_NE(b.p.preface, nullptr);
    EXPECT_STREQ(b.p.preface, preface);
    EXPECT_EQ(b.p.extra_info, 1);
    EXPECT_EQ(b.p.nad_parameters, 1);
    EXPECT_EQ(b.p.results_mode, 2);
    EXPECT_EQ(b.p.tabular_detail, -3);
    EXPECT_EQ(b.p.no_numbering, 1);
    EXPECT_EQ(b.p.application_flag, 1);
    EXPECT_EQ(b.p.sketch_scale, 12.5);
    EXPECT_EQ(b.p.tolerance, 3.25);
    // Writing the record again also covers the fields that have no expectation of their own above.
    EXPECT_EQ(Block_Of(b.p), block);
}

// The tolerance of the final result is taken only within what the dialog
// allows, 0 to 10 %: a file with 30 % would pass a utilisation of 1.2.
TEST(OliProps, ToleranceIsClampedToTheDialogsRange)
{
    // A finite value out of range is no reason for refusal: 30.0 is read as 10.0 and -5.0 as 0.0,
    // both with IO_OK. The limits themselves pass unchanged.
    const struct {
        const char *value;
        double tolerance;
    } cases[] = {{"30.0", 10.0}, {"10.0", 10.0}, {"7.5", 7.5}, {"0.0", 0.0}, {"-5.0", 0.0}};
    for (const auto &c : cases) {
        Props d;
        const std::string block = std::string(" 7\n 0 0 0 0 2 5.0 0 0 0 0 0 0 0 0 ") + c.value + " 0\n";
        ASSERT_EQ(Read_From(block.c_str(), &d.p), IO_OK) << block;
        EXPECT_EQ(d.p.tolerance, c.tolerance) << block;
    }
}

TEST(OliProps, OlderVersionsLeaveTheirMissingFields)
{
    // A record whose fields differ from everything the blocks hold.
    struct Case {
        // An expected 7, 9.0 or "alt" means the reader left the preset value alone. Version 0
        // holds nine numbers, version 1 adds the intermediate results, and version 4 has thirteen.
        // Version 5 appends the preface, version 6 puts the application flag before its length,
        // and version 7 puts the tolerance between those two.
        const char *block;
        int intermediate, sketches, detail, numbering, app_flag;
        double tolerance;
        const char *preface;
    } cases[] = {
        {" 0\n 0 0 0 0 2 5.0 0 0 0\n", 7, 7, 7, 7, 7, 9.0, "alt"},
        {" 1\n 0 0 0 0 2 5.0 0 0 0 0\n", 0, 7, 7, 7, 7, 9.0, "alt"},
        {" 4\n 0 0 0 0 2 5.0 0 0 0 0 0 0 0\n", 0, 0, 0, 0, 7, 9.0, "alt"},
        {" 5\n 0 0 0 0 2 5.0 0 0 0 0 0 0 0 3 a~b\n", 0, 0, 0, 0, 7, 9.0, "a b"},
        {" 6\n 0 0 0 0 2 5.0 0 0 0 0 0 0 0 0 0\n", 0, 0, 0, 0, 0, 9.0, nullptr},
        {" 7\n 0 0 0 0 2 5.0 0 0 0 0 0 0 0 0 1.5 0\n", 0, 0, 0, 0, 0, 1.5, nullptr},
    };
    for (const Case &c : cases) {
        Props d;
        d.p.intermediate_results = d.p.explanatory_sketches = d.p.tabular_detail = 7;
        d.p.no_numbering = d.p.application_flag = 7;
        d.p.tolerance = 9.0;
        Set_Oliprops_Preface(&d.p, "alt");
        ASSERT_EQ(Read_From(c.block, &d.p), IO_OK) << c.block;
        EXPECT_EQ(d.p.graphics, 0) << c.block;
        EXPECT_EQ(d.p.results_mode, 2) << c.block;
        EXPECT_EQ(d.p.sketch_scale, 5.0) << c.block;
        EXPECT_EQ(d.p.intermediate_results, c.intermediate) << c.block;
        EXPECT_EQ(d.p.explanatory_sketches, c.sketches) << c.block;
        EXPECT_EQ(d.p.tabular_detail, c.detail) << c.block;
        EXPECT_EQ(d.p.no_numbering, c.numbering) << c.block;
        EXPECT_EQ(d.p.application_flag, c.app_flag) << c.block;
        EXPECT_EQ(d.p.tolerance, c.tolerance) << c.block;
        // Null is expected where the block gives length 0, which removes the preset text. Blocks
        // of versions 0 to 4 carry no length at all, so "alt" stays.
        if (c.preface)
            EXPECT_STREQ(d.p.preface, c.preface) << c.block;
        else
            EXPECT_EQ(d.p.preface, nullptr) << c.block;
    }
}

// A refusal must leave the record as it was, even when the fault comes last: with "20 kurz" every
// number is valid and only the text falls short. The reader therefore may not change the record
// before the whole block has been accepted.
TEST(OliProps, DamagedBlocksAreRefusedAndLoseNothing)
{
    Host_Set_Refresh_Mode(1); // no message box for the newer version
    const char *blocks[] = {
        " 8\n 1 0 1 1 1 0.0 0 1 1 1 1 1 0 0 0.0 0\n",       // newer than the program
        " 7\n 1 0 1 1 1 nan 0 1 1 1 1 1 0 0 0.0 0\n",       // not a number
        " 7\n 1 0 1 1 1 0.0 0 1 1 1 1 1 0 0 inf 0\n",       // not finite
        " 7\n 1 0 1 1 9 0.0 0 1 1 1 1 1 0 0 0.0 0\n",       // no such results mode
        " 7\n 1 0 1 1 1 0.0 0 1 1 1 1 1 0 0 0.0 -4 abc\n",  // negative length
        " 7\n 1 0 1 1 1 0.0 0 1 1 1 1 1 0 0 0.0 2147483647 x\n", // far too long: never allocated
        " 7\n 1 0 1 1 1 0.0 0 1 1 1 1 1 0 0 0.0 20 kurz\n", // text cut short
        " 7\n 1 0 1 1 1 0.0 0 1 1\n",                       // fields missing
        "",
    };
    for (const char *block : blocks) {
        Props d;
        d.p.tolerance = 4.0;
        Set_Oliprops_Preface(&d.p, "bleibt");
        // A shallow copy, kept only to compare the pointer: the preface must still be the same
        // buffer, not an equal text in a new one. It must not be freed, since d owns that buffer.
        OliProps before = d.p;
        const std::string written = Block_Of(d.p);
        EXPECT_EQ(Read_From(block, &d.p), IO_FAILED) << block;
        EXPECT_EQ(d.p.tolerance, 4.0) << block;
        EXPECT_EQ(d.p.preface, before.preface) << block;
        EXPECT_STREQ(d.p.preface, "bleibt") << block;
        // Compares the fields not checked singly above, through their written form.
        EXPECT_EQ(Block_Of(d.p), written) << block;
    }
}

TEST(OliProps, CopyDuplicatesThePreface)
{
    Props a, b;
    Set_Oliprops_Preface(&a.p, "Vorwort");
    a.p.results_mode = 0;
    a.p.tolerance = 1.0;
    Set_Oliprops_Preface(&b.p, "alt");
    Copy_Oliprops(&a.p, &b.p);
    ASSERT_NE(b.p.preface, nullptr);
    // Each record needs a buffer of its own, as both are freed at the end of the test.
    EXPECT_NE(b.p.preface, a.p.preface);
    EXPECT_STREQ(b.p.preface, "Vorwort");
    EXPECT_EQ(b.p.results_mode, 0);
    EXPECT_EQ(b.p.tolerance, 1.0);

    // An empty preface is copied as none.
    Free_Oliprops(&a.p);
    // The old preface is freed first, because this assignment overwrites the only pointer to it.
    a.p.preface = (char *)"";
    Copy_Oliprops(&a.p, &b.p);
    // Taken out again before the destructor runs, since a string literal must not be freed.
    a.p.preface = nullptr;
    // The target still held "Vorwort" from the first copy, so null shows that the old text was
    // dropped.
    EXPECT_EQ(b.p.preface, nullptr);
}

TEST(OliProps, RemarksPrintTheHeadingAndTheText)
{
    // Without text the heading is left out as well.
    EXPECT_EQ(testutil::Written([](FILE *f) { Print_Oliprops_Remarks(f, ""); }), "");
    std::string out = testutil::Written([](FILE *f) { Print_Oliprops_Remarks(f, "Erste Zeile\nZweite Zeile"); });
    size_t heading = out.find("╬HVorbemerkungen\n");
    ASSERT_NE(heading, std::string::npos);
    size_t first = out.find("Erste Zeile");
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(heading, first);
    // Looked up apart from the first line, so the test does not fix how the line break between
    // them is printed.
    EXPECT_NE(out.find("Zweite Zeile"), std::string::npos);
}

} // namespace

} } // namespace oliprops_test
