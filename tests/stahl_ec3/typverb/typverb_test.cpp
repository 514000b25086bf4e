// The typed-connection record: defaults, the default connection, and its
// input-file block with the older versions and the refused ones.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/hostmsg.h"
#include "stahl_ec3/typverb/typverb.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typverb_test { namespace {

namespace {

// Takes one typed connection through writing, reading and refusal of its input-file block. Most
// tests fill record a with Cleats, turn it into text with Block, alter that text and hand it to
// Read, which fills b. Each test starts in refresh mode with both records zeroed, and both are
// freed at its end. Tests that expect a message must first switch refresh mode off and clear the
// message list.
class TypverbBlock : public ::testing::Test {
protected:
    // The catalogue is found through these variables; MissingCatalogueIsShownAndReadingGoesOn sets
    // the second one again to hide it.
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    testutil::EnvGuard priv{"STAHL_EC3_PRIVATE", STAHL_BINARY_DIR "/data"};
    // Zeroed because TearDown frees both, also in tests that never fill one of them.
    TypverbRecord a{}, b{};
    void SetUp() override { Host_Set_Refresh_Mode(1); }
    void TearDown() override
    {
        Free_Typverb(&a);
        Free_Typverb(&b);
    }
    std::string Block(TypverbRecord *r)
    {
        return testutil::Written([&](FILE *f) { EXPECT_EQ(Write_Typverb(f, r), IO_OK); });
    }
    // The stream is closed whatever the result. Some tests read into the same record several times
    // without freeing it in between.
    IoResult Read(const std::string &text, TypverbRecord *r)
    {
        FILE *f = testutil::Stream_Of(text);
        IoResult result = Read_Typverb(f, r);
        std::fclose(f);
        return result;
    }
    // A cleat connection of IPE 300 with two rows of M20 bolts, grade 4.6.
    void Cleats(TypverbRecord *r)
    {
        // Must come first, as it supplies the loads, print options and results. The values set
        // below differ from its defaults (bolt class 0 instead of 5, grade 2 instead of 0,
        // mirrored 1, online 0), so a field lost in the block shows up.
        Init_Typverb(r);
        r->type = TYPVERB_IW;
        r->bolt_class = 0;
        r->steel_grade = 2;
        r->result_view = 0;
        r->mirrored = 1;
        r->online = 0;
        TypverbEntry &e = r->entry;
        e.number = 77;
        std::snprintf(e.type_code, sizeof e.type_code, "IW");
        std::snprintf(e.profile, sizeof e.profile, "IPE300");
        std::snprintf(e.bolt_size, sizeof e.bolt_size, "M20");
        std::snprintf(e.bolt_grade, sizeof e.bolt_grade, "4.6");
        e.catalog_number = 12;
        e.subtype = 1;
        // Rows and bolt size are set before the layout is calculated from the entry.
        // WritesTheBlockOfVersion2 shows the outcome: 40, 70 and 40 mm on each side, which add up
        // to the 150 mm of dim2.
        e.bolt_rows = 2;
        e.dim1 = 127.0;
        e.dim2 = 150.0;
        (void)Calc_Typverb_Bolt_Layout(&e);
    }
};

// The load part of a record that Init_Typverb has just filled. Tildes fill the unused width of a
// text, so a row of them is an empty text.
const std::string Empty_Loads = " 1\n 3 1 0\n"
                                " ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n"
                                " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
                                " ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n"
                                " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n";
// DamagedBlocksAreRefused finds the start of this part by its first characters, so a change of
// format has to be made there too.
const std::string Typverb_Props = " 7\n 1 0 1 1 4 7.000000 0 1 1 0 1 1 0 0 0.000000\n 0\n";

TEST_F(TypverbBlock, InitSetsTheDefaults)
{
    // A wrong value put in beforehand, so that the -1 expected below can only come from
    // Init_Typverb.
    a.governing_index = 5;
    Init_Typverb(&a);
    EXPECT_EQ(a.bolt_class, 5);
    EXPECT_EQ(a.steel_grade, 0);
    EXPECT_EQ(a.type, TYPVERB_IS);
    EXPECT_EQ(a.result_view, 1);
    EXPECT_EQ(a.mirrored, 0);
    EXPECT_EQ(a.entry.number, 0);
    EXPECT_STREQ(a.entry.profile, "");
    EXPECT_EQ(a.loads.count, 1);
    EXPECT_EQ(a.loads.mode, GELENKLASTEN_MODE_NO_LOADS);
    EXPECT_EQ(a.props.results_mode, OLI_RESULTS_GOVERNING);
    EXPECT_EQ(a.props.intermediate_results, 0);
    EXPECT_EQ(a.props.sketch_scale, 7.0);
    EXPECT_EQ(a.online, 1);
    ASSERT_NE(a.results, nullptr);
    EXPECT_EQ(a.result_count, 1);
    EXPECT_EQ(a.results[0].util, 0.0);
    // With one result allocated, 0 would already name an entry; -1 names none.
    EXPECT_EQ(a.governing_index, -1);
    EXPECT_EQ(a.governing, 0.0);
}

TEST_F(TypverbBlock, WritesTheBlockOfVersion2)
{
    Cleats(&a);
    // The line after the version holds type, bolt class, steel grade and result view; " 12 1 2
    // 0.000000" holds catalogue number, subtype, bolt rows and chosen dimension. The closing " 0
    // 1" is online, then mirrored.
    EXPECT_EQ(Block(&a), " 2\n 1 0 2 0\n 77\n"
                         " IW~~ IPE300~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ M20~ 4.6~\n"
                         " 12 1 2 0.000000\n"
                         " 127.000000 150.000000 40.000000 70.000000 40.000000\n"
                         " 40.000000 70.000000 40.000000 0.000000\n" +
                             Empty_Loads + Typverb_Props + " 0 1\n");
    EXPECT_EQ(Write_Typverb(nullptr, &a), IO_FAILED);
}

TEST_F(TypverbBlock, RoundTripWithBlanksAndTildesInTheTexts)
{
    Cleats(&a);
    // Blank and tilde are also the block's separator and fill character, so the text must come
    // back with both intact.
    std::snprintf(a.entry.profile, sizeof a.entry.profile, "HE 200~A");
    Set_Oliprops_Preface(&a.props, "Hinweis ~ zu S235");
    const std::string block = Block(&a);
    ASSERT_EQ(Read(block, &b), IO_OK) << Get_Typverb_Read_Error();
    EXPECT_STREQ(b.entry.profile, "HE 200~A");
    EXPECT_STREQ(b.entry.type_code, "IW");
    EXPECT_STREQ(b.entry.bolt_size, "M20");
    EXPECT_STREQ(b.entry.bolt_grade, "4.6");
    EXPECT_STREQ(b.props.preface, "Hinweis ~ zu S235");
    EXPECT_EQ(b.type, TYPVERB_IW);
    EXPECT_EQ(b.steel_grade, 2);
    EXPECT_EQ(b.mirrored, 1);
    EXPECT_EQ(b.online, 0);
    EXPECT_EQ(b.entry.number, 77);
    EXPECT_EQ(b.entry.bolt_rows, 2);
    EXPECT_EQ(b.entry.dim1, 127.0);
    // The cleat comes with the entry, also in refresh mode.
    EXPECT_STREQ(b.entry.cleat, "L100X10");
    // Writing b again also covers the fields not compared one by one above.
    EXPECT_EQ(Block(&b), block);
}

TEST_F(TypverbBlock, OlderVersionsReadWithTheirDefaults)
{
    Cleats(&a);
    std::string block = Block(&a);
    // Cuts the three characters " 2\n" and the closing flags. The line break goes too, so the
    // older version number below stands on the same line as the type, which the reader accepts.
    std::string body = block.substr(3, block.size() - 3 - std::strlen(" 0 1\n"));
    // Version 1 ends with the online flag alone, so mirrored falls back to 0 although a was
    // written with 1.
    ASSERT_EQ(Read(" 1" + body + " 0\n", &b), IO_OK) << Get_Typverb_Read_Error();
    EXPECT_EQ(b.online, 0);
    EXPECT_EQ(b.mirrored, 0);
    // Version 0 has neither flag. The read before left online at 0, so the 1 expected here is set
    // by this read.
    ASSERT_EQ(Read(" 0" + body, &b), IO_OK) << Get_Typverb_Read_Error();
    EXPECT_EQ(b.online, 1);
    EXPECT_EQ(b.mirrored, 0);
    EXPECT_EQ(b.entry.layout[TV_PZ_HT], 70.0);
}

TEST_F(TypverbBlock, NegativeVersionGivesTheDefaultConnection)
{
    // The version alone is enough; nothing has to follow it.
    ASSERT_EQ(Read(" -1\n", &b), IO_OK);
    EXPECT_EQ(b.entry.number, TYPVERB_DEFAULT_ENTRY);
    EXPECT_EQ(b.entry.chosen, 100.0);
    const TypverbEntry *e = Get_Typverb_Catalog_Entry(TYPVERB_DEFAULT_ENTRY);
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(b.entry.profile, e->profile);
    EXPECT_STREQ(b.entry.type_code, e->type_code);
    // Reset_Typverb has to give the same connection as a negative version, compared through the
    // written text.
    Reset_Typverb(&a);
    EXPECT_EQ(Block(&a), Block(&b));
}

TEST_F(TypverbBlock, NewerVersionIsRefusedWithTheMessage)
{
    // Messages are shown only outside refresh mode.
    Host_Set_Refresh_Mode(0);
    Host_Clear_Messages();
    EXPECT_EQ(Read(" 3\n 0 5 0 1\n", &b), IO_FAILED);
    // Stops the test here, since the next line dereferences the first message.
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_NE(std::string(Host_Get_Message(0)->text).find("!! ACHTUNG !!"), std::string::npos);
    EXPECT_NE(std::string(Get_Typverb_Read_Error()), "");
    Host_Clear_Messages();
}

TEST_F(TypverbBlock, MissingCatalogueIsShownAndReadingGoesOn)
{
    testutil::TempDir empty("nocat");
    // Declared after the directory, so it is destroyed before it.
    testutil::EnvGuard none{"STAHL_EC3_PRIVATE", empty.path.c_str()};
    Cleats(&a);
    const std::string block = Block(&a);
    Host_Set_Refresh_Mode(0);
    Host_Clear_Messages();
    EXPECT_EQ(Read(block, &b), IO_OK);
    ASSERT_EQ(Host_Message_Count(), 1);
    const HostMessage *m = Host_Get_Message(0);
    EXPECT_STREQ(m->title, "Lesefehler");
    // rfind with position 0 compares only the beginning of the message; whatever follows it is
    // left open.
    EXPECT_EQ(std::string(m->text).rfind("Die Daten der 'Typisierten Verbindungen nach EC 3'\n"
                                         "können nicht eingelesen werden.\n"
                                         "Eine Berechnung ist nicht möglich!\n"
                                         "EC3_TypVIS.dat kann nicht geöffnet werden",
                                         0),
              0u)
        << m->text;
    // In refresh mode nothing is shown.
    Host_Set_Refresh_Mode(1);
    // Removes the message of the first read, which would otherwise be counted below.
    Host_Clear_Messages();
    EXPECT_EQ(Read(block, &b), IO_OK);
    EXPECT_EQ(Host_Message_Count(), 0);
}

TEST_F(TypverbBlock, DamagedBlocksAreRefused)
{
    Cleats(&a);
    const std::string good = Block(&a);
    // Works on a fresh copy, so each case carries only its own damage. Only the first match is
    // replaced, so the pattern must not occur earlier in the block.
    auto replaced = [&](const std::string &from, const std::string &to) {
        std::string s = good;
        size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    };
    // In the case of coinciding rows the position is taken from the undamaged text; it still fits
    // because " 4.6~" and " 10.9" are equally long. 4294967298 is 2^32 + 2, which cut to 32 bits
    // would leave 2. Dropping the last three characters removes " 1\n".
    const std::string cases[] = {
        replaced(" 1 0 2 0\n", " 7 0 2 0\n"),                        // no such type
        replaced(" 1 0 2 0\n", " 1 12 2 0\n"),                       // no such bolt class
        replaced(" 1 0 2 0\n", " 1 0 -1 0\n"),                       // no such steel grade
        replaced("IPE300~", "IPE300~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"), // longer than its field
        replaced(" 12 1 2 0.000000\n", " 12 1 2 nan\n"),             // not a number
        replaced(" 12 1 2 0.000000\n", " 12 1 99 0.000000\n"),       // too many rows
        replaced(" M20~ 4.6~\n", " M20~ 10.9\n").replace(good.find(" 12 1 2"), 7, " 12 2 2"), // rows coincide
        replaced(" 0 1\n", " 5 1\n"),                                // online neither 0 nor 1
        replaced(" 0 1\n", " 0 1e308\n"),                            // a flag with an exponent, was read as 1
        replaced(" 0 1\n", " 0.5 1\n"),                              // a flag with a fraction
        replaced(" 1 0 2 0\n", " 1 0 4294967298 0\n"),              // beyond an int, was read as grade 2
        good.substr(0, good.size() - 3),                             // the mirrored flag missing
        good.substr(0, good.find(" 7\n 1 0 1 1 4")),                 // the print options missing
        "",
    };
    for (const std::string &text : cases) {
        EXPECT_EQ(Read(text, &b), IO_FAILED) << text;
        EXPECT_NE(std::string(Get_Typverb_Read_Error()), "") << text;
    }
}

// Dimensions beyond what the print list can show are refused, each with a
// message that names it; the largest that is taken reads as written.
TEST_F(TypverbBlock, DimensionsBeyondTheBoundAreRefusedByName)
{
    Cleats(&a);
    const std::string good = Block(&a);
    // Each case swaps one piece of the good block and names a part of the expected message. The
    // message shows six significant digits, so -100000.5 is refused as out of range but printed as
    // -100000.
    struct Case {
        std::string from, to;
        const char *error_part;
    } cases[] = {
        {" 12 1 2 0.000000\n", " 12 1 2 1e300\n", "gewähltes Maß = 1e+300 mm der Verbindung 77"},
        {" 127.000000 150.000000", " 127.000000 -100000.5", "Maß 2 = -100000 mm"},
        {" 127.000000 150.000000 40.000000", " 127.000000 150.000000 2e5", "e_z,HT = 200000 mm"},
        {" 40.000000 0.000000\n", " 40.000000 1e9\n", "p_x,NT = 1e+09 mm der Verbindung 77 liegt außerhalb von ±100000 mm"},
        // negative lengths: the cleat's gauge w_t of IW was shown as -1 mm
        // in the print list's head beside the verdicts of the derived gauge
        {" 127.000000 150.000000", " -1 150.000000", "Maß 1 = -1 mm der Verbindung 77 ist negativ"},
        {" 40.000000 0.000000\n", " 40.000000 -50\n", "p_x,NT = -50 mm der Verbindung 77 ist negativ"},
        {" 12 1 2 0.000000\n", " 12 1 2 -0.5\n", "gewähltes Maß = -0.5 mm der Verbindung 77 ist negativ"},
    };
    for (const Case &c : cases) {
        std::string text = good;
        const size_t at = text.find(c.from);
        // Has to stop the test, because replace throws for a position beyond the text.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        EXPECT_EQ(Read(text, &b), IO_FAILED) << text;
        EXPECT_NE(std::string(Get_Typverb_Read_Error()).find(c.error_part), std::string::npos)
            << Get_Typverb_Read_Error();
    }
    std::string text = good;
    // 11 is the length of " 127.000000" with its leading blank. The bound itself still counts as
    // allowed: 100000 is read, while 100000.5 in size is refused above.
    text.replace(text.find(" 127.000000"), 11, " 100000.000000");
    ASSERT_EQ(Read(text, &b), IO_OK) << Get_Typverb_Read_Error();
    EXPECT_EQ(b.entry.dim1, 1e5);
}

} // namespace

} } // namespace typverb_test
