// Load combinations of the hinged connection: allocation, compaction, copy,
// row tests and the load-table block.
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelenklast.h"

#include "host/hostmsg.h"
#include "host/hostnum.h"
#include "tests/testutil.h"

#include <cmath>
#include <cstring>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gelenklast_test { namespace {

namespace {

struct Table {
    GelenklastenTable t{};
    ~Table() { Free_Gelenklasten(&t); }
};

void set_row(GelenklastenRow *r, const char *name, double n1, double v1z, double v1y, double n2, double v2z,
             double v2y)
{
    std::snprintf(r->name, sizeof r->name, "%s", name);
    r->N1 = n1;
    r->V1z = v1z;
    r->V1y = v1y;
    r->N2 = n2;
    r->V2z = v2z;
    r->V2y = v2y;
}

// The floating-point mode of the program's run (subnormals flushed to 0)
// while the guard lives, the default after it.
struct RunFloatMode {
    RunFloatMode() { Host_Flush_Subnormals(true); }
    ~RunFloatMode() { Host_Flush_Subnormals(false); }
};

// The block text read into t: the reader's result.
IoResult read_block(const std::string &text, GelenklastenTable *t)
{
    FILE *f = testutil::Stream_Of(text);
    const IoResult r = Read_Gelenklasten(f, t);
    std::fclose(f);
    return r;
}

TEST(Gelenklasten, AllocGivesAtLeastOneBlankRowAndReallocatesFreshRows)
{
    Table a;
    Alloc_Gelenklasten(&a.t, 0, 1);
    ASSERT_EQ(a.t.count, 1);
    EXPECT_EQ(a.t.mode, 1);
    EXPECT_STREQ(a.t.rows_a[0].name, " ");
    EXPECT_STREQ(a.t.rows_b[0].name, " ");
    set_row(&a.t.rows_a[0], "LK 1", 1, 2, 3, 4, 5, 6);
    Alloc_Gelenklasten(&a.t, 3, 0);
    ASSERT_EQ(a.t.count, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(a.t.rows_a[i].name, " ");
        EXPECT_EQ(a.t.rows_a[i].N1, 0.0);
        EXPECT_EQ(a.t.rows_b[i].V2y, 0.0);
    }
    Alloc_Gelenklasten(nullptr, 3, 0); // nothing happens
}

TEST(Gelenklasten, RowCarriesALoadAboveTheNoLoadLimit)
{
    Table a;
    Alloc_Gelenklasten(&a.t, 1, 0);
    EXPECT_EQ(Check_Gelenklasten_Row(&a.t, 0), 0);
    // Each of the six forces alone, at and just above the no-load limit
    // (0.01 N), either sign: the same limit as a force that counts as none.
    double GelenklastenRow::*forces[] = {&GelenklastenRow::N1, &GelenklastenRow::V1z, &GelenklastenRow::V1y,
                                         &GelenklastenRow::N2, &GelenklastenRow::V2z, &GelenklastenRow::V2y};
    for (auto f : forces) {
        for (double v : {0.01, -0.01, 0.011, -0.011, 0.005}) {
            a.t.rows_a[0] = GelenklastenRow{};
            a.t.rows_a[0].*f = v;
            EXPECT_EQ(Check_Gelenklasten_Row(&a.t, 0), std::fabs(v) > 0.01 ? 1 : 0) << v;
            EXPECT_EQ(Check_Gelenklasten_Row(&a.t, 0), Gelenkanschl_Force_Or_None(v) != 0.0 ? 1 : 0) << v;
        }
    }
    // The active array follows the mode.
    a.t.rows_a[0] = GelenklastenRow{};
    a.t.rows_b[0].N1 = 5000.0;
    EXPECT_EQ(Check_Gelenklasten_Row(&a.t, 0), 0);
    a.t.mode = 1;
    EXPECT_EQ(Check_Gelenklasten_Row(&a.t, 0), 1);
    // Outside the rows and without a table: no load.
    EXPECT_EQ(Check_Gelenklasten_Row(&a.t, 1), 0);
    EXPECT_EQ(Check_Gelenklasten_Row(&a.t, -1), 0);
    EXPECT_EQ(Check_Gelenklasten_Row(nullptr, 0), 0);
}

TEST(Gelenklasten, CompactionKeepsLoadedRowsOfTheActiveArrayInOrder)
{
    Table a;
    Alloc_Gelenklasten(&a.t, 2, 0);
    set_row(&a.t.rows_a[1], "LK 2", 5000.0, 0, 0, 0, 0, 0);
    set_row(&a.t.rows_b[0], "B1", 0, 0, 0, 0, 0, 0);
    set_row(&a.t.rows_b[1], "B2", 7, 0, 0, 0, 0, 0);
    Compact_Gelenklasten(&a.t);
    ASSERT_EQ(a.t.count, 1);
    EXPECT_STREQ(a.t.rows_a[0].name, "LK 2");
    EXPECT_EQ(a.t.rows_a[0].N1, 5000.0);
    EXPECT_STREQ(a.t.rows_b[0].name, "B1"); // the other array is not touched
    EXPECT_STREQ(a.t.rows_b[1].name, "B2");

    // Empty rows between and after loaded ones; mode 1 compacts rows_b.
    Alloc_Gelenklasten(&a.t, 6, 1);
    set_row(&a.t.rows_b[1], "b", 0, 1, 0, 0, 0, 0);
    set_row(&a.t.rows_b[2], "c", 0, 0, 0, 0, 0, 0.02);
    set_row(&a.t.rows_b[4], "e", 0, 0, -3, 0, 0, 0);
    set_row(&a.t.rows_a[0], "a0", 0, 0, 0, 0, 0, 0);
    Compact_Gelenklasten(&a.t);
    ASSERT_EQ(a.t.count, 3);
    EXPECT_STREQ(a.t.rows_b[0].name, "b");
    EXPECT_STREQ(a.t.rows_b[1].name, "c");
    EXPECT_EQ(a.t.rows_b[1].V2y, 0.02);
    EXPECT_STREQ(a.t.rows_b[2].name, "e");
    EXPECT_EQ(a.t.rows_b[2].V1y, -3.0);
    EXPECT_STREQ(a.t.rows_a[0].name, "a0");
}

TEST(Gelenklasten, CompactionOfATableWithoutLoadsKeepsOneRow)
{
    Table a;
    Alloc_Gelenklasten(&a.t, 3, 0);
    set_row(&a.t.rows_a[0], "erste", 0, 0, 0, 0, 0, 0);
    set_row(&a.t.rows_a[2], "letzte", 0.001, 0, 0, 0, 0, 0);
    Compact_Gelenklasten(&a.t);
    ASSERT_EQ(a.t.count, 1);
    EXPECT_STREQ(a.t.rows_a[0].name, "letzte"); // the last row examined stays

    // Mode 3 (no loads) is never compacted.
    Alloc_Gelenklasten(&a.t, 3, 3);
    Compact_Gelenklasten(&a.t);
    EXPECT_EQ(a.t.count, 3);
}

TEST(Gelenklasten, CopyTakesBothArraysAndIsIndependent)
{
    Table a, b;
    Alloc_Gelenklasten(&a.t, 2, 1);
    set_row(&a.t.rows_a[1], "A2", 1, 2, 3, 4, 5, 6);
    set_row(&a.t.rows_b[0], "B1", -1, -2, -3, -4, -5, -6);
    // The arrays of the larger table are reused; nothing of their old rows
    // stays: every byte is that of a new row with the source's values.
    Alloc_Gelenklasten(&b.t, 5, 0);
    GelenklastenRow *const reused = b.t.rows_a;
    std::memset(static_cast<void *>(b.t.rows_a), 0x5a, 5 * sizeof(GelenklastenRow));
    std::memset(static_cast<void *>(b.t.rows_b), 0x5a, 5 * sizeof(GelenklastenRow));
    Copy_Gelenklasten(&a.t, &b.t);
    ASSERT_EQ(b.t.count, 2);
    EXPECT_EQ(b.t.mode, 1);
    EXPECT_EQ(b.t.rows_a, reused);
    auto row = [](const char *name, double n1, double v1z, double v1y, double n2, double v2z, double v2y) {
        GelenklastenRow r;
        std::memset(static_cast<void *>(&r), 0, sizeof r);
        std::memcpy(r.name, name, std::strlen(name));
        r.N1 = n1, r.V1z = v1z, r.V1y = v1y, r.N2 = n2, r.V2z = v2z, r.V2y = v2y;
        return r;
    };
    const GelenklastenRow expected[2][2] = {{row(" ", 0, 0, 0, 0, 0, 0), row("A2", 1, 2, 3, 4, 5, 6)},
                                            {row("B1", -1, -2, -3, -4, -5, -6), row(" ", 0, 0, 0, 0, 0, 0)}};
    const GelenklastenRow *copied[2] = {b.t.rows_a, b.t.rows_b};
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(std::memcmp(&copied[k][i], &expected[k][i], sizeof(GelenklastenRow)), 0)
                << "array " << k << ", row " << i;
    EXPECT_NE(b.t.rows_a, a.t.rows_a);
    a.t.rows_a[1].N1 = 99;
    EXPECT_EQ(b.t.rows_a[1].N1, 1.0);
    Copy_Gelenklasten(nullptr, &b.t);
    Copy_Gelenklasten(&a.t, nullptr);
    EXPECT_EQ(b.t.count, 2);
}

TEST(Gelenklasten, BlockPadsNamesWithTildesAndReadsThemBack)
{
    Table a;
    Alloc_Gelenklasten(&a.t, 1, 0);
    set_row(&a.t.rows_a[0], "  LK 1 ", 1000.5, -2000.25, 0, 3, 4, 5);
    set_row(&a.t.rows_b[0], "LK 1", 0, 0, 7.5, 0, 0, -8.5);
    std::string text = testutil::Written([&](FILE *f) { ASSERT_EQ(Write_Gelenklasten(f, &a.t), IO_OK); });
    const std::string name = " LK~1" + std::string(36, '~');
    EXPECT_EQ(text, " 1\n 0 1 0\n ~~LK~1~" + std::string(33, '~') +
                        "\n 1000.500000 -2000.250000 3.000000 4.000000 0.000000 5.000000\n" + name +
                        "\n 0.000000 0.000000 0.000000 0.000000 7.500000 -8.500000\n");
    EXPECT_STREQ(a.t.rows_a[0].name, "  LK 1"); // writing drops the trailing blanks, the leading ones are the user's

    Table b;
    ASSERT_EQ(read_block(text, &b.t), IO_OK);
    ASSERT_EQ(b.t.count, 1);
    EXPECT_STREQ(b.t.rows_a[0].name, "  LK 1") << "read back as typed";
    EXPECT_EQ(b.t.rows_a[0].V1z, -2000.25);
    EXPECT_EQ(b.t.rows_a[0].V2y, 5.0);
    EXPECT_STREQ(b.t.rows_b[0].name, "LK 1");
    EXPECT_EQ(b.t.rows_b[0].V1y, 7.5);
    EXPECT_STREQ(Get_Gelenklasten_Read_Error(), "");
}

TEST(Gelenklasten, LongNamesAreCutAtFortyAndControlCharactersWrittenAsBlanks)
{
    Table a;
    Alloc_Gelenklasten(&a.t, 1, 0);
    std::memset(a.t.rows_a[0].name, 'x', sizeof a.t.rows_a[0].name - 1);
    a.t.rows_a[0].name[sizeof a.t.rows_a[0].name - 1] = '\0';
    std::snprintf(a.t.rows_b[0].name, sizeof a.t.rows_b[0].name, "A\tB\nC");
    std::string text = testutil::Written([&](FILE *f) { ASSERT_EQ(Write_Gelenklasten(f, &a.t), IO_OK); });
    auto lines = testutil::Lines_Of(text);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2], " " + std::string(40, 'x'));
    EXPECT_EQ(lines[4], " A~B~C" + std::string(35, '~'));
    Table b;
    ASSERT_EQ(read_block(text, &b.t), IO_OK);
    EXPECT_EQ(std::string(b.t.rows_a[0].name), std::string(40, 'x'));
    EXPECT_STREQ(b.t.rows_b[0].name, "A B C");
}

// A block from outside whose name holds a control character or is longer
// than 40 characters: the reader takes the name as the writer keeps it (the
// control character a blank, 40 characters), so read, written and read again
// it is the same table (before, "~~~\x05~~ï" read as "\x05  ï", was
// written as "~~~~~ï" and read the second time as "ï").
TEST(Gelenklasten, NamesFromOutsideReadBackAfterWriting)
{
    const std::string text = std::string(" 1\n 0 1 0\n ~~~\x05~~X") + std::string(34, '~') +
                             "\n 1 2 3 4 5 6\n " + std::string(45, 'y') + "\n 0 0 0 0 0 0\n";
    Table b, c;
    ASSERT_EQ(read_block(text, &b.t), IO_OK);
    EXPECT_STREQ(b.t.rows_a[0].name, "      X") << "the control character a blank, the leading blanks kept";
    EXPECT_EQ(std::string(b.t.rows_b[0].name), std::string(40, 'y'));
    const std::string written = testutil::Written([&](FILE *g) { ASSERT_EQ(Write_Gelenklasten(g, &b.t), IO_OK); });
    ASSERT_EQ(read_block(written, &c.t), IO_OK);
    EXPECT_STREQ(c.t.rows_a[0].name, b.t.rows_a[0].name);
    EXPECT_STREQ(c.t.rows_b[0].name, b.t.rows_b[0].name);
    EXPECT_EQ(testutil::Written([&](FILE *g) { ASSERT_EQ(Write_Gelenklasten(g, &c.t), IO_OK); }), written);
}

TEST(Gelenklasten, VersionZeroBlockHasNoTransverseForces)
{
    Table b;
    ASSERT_EQ(read_block(" 0\n 1 2 0\n a 1 2 3 4\n b 5 6 7 8\n c 9 10 11 12\n d 13 14 15 16\n", &b.t), IO_OK);
    ASSERT_EQ(b.t.count, 2);
    EXPECT_EQ(b.t.mode, 1);
    EXPECT_STREQ(b.t.rows_a[1].name, "b");
    EXPECT_EQ(b.t.rows_a[1].N1, 5.0);
    EXPECT_EQ(b.t.rows_a[1].V1z, 6.0);
    EXPECT_EQ(b.t.rows_a[1].N2, 7.0);
    EXPECT_EQ(b.t.rows_a[1].V2z, 8.0);
    EXPECT_EQ(b.t.rows_a[1].V1y, 0.0);
    EXPECT_EQ(b.t.rows_b[1].V2z, 16.0);
    EXPECT_EQ(b.t.rows_b[1].V2y, 0.0);
}

TEST(Gelenklasten, StoredCountOfZeroReadsAsOneBlankRow)
{
    Table b;
    ASSERT_EQ(read_block(" 1\n 3 0 0\n", &b.t), IO_OK);
    EXPECT_EQ(b.t.count, 1);
    EXPECT_EQ(b.t.mode, 3);
    EXPECT_STREQ(b.t.rows_a[0].name, " ");
}

// A block of no combination, read and written untouched (also through a
// copy), is the same block; once its row holds a name or a force it is
// written as one combination. A block the program wrote with one empty row
// keeps its row.
TEST(Gelenklasten, ABlockOfNoCombinationIsWrittenBackAsItWasRead)
{
    auto written = [](GelenklastenTable *t) {
        return testutil::Written([&](FILE *f) { ASSERT_EQ(Write_Gelenklasten(f, t), IO_OK); });
    };
    for (const char *block : {" 1\n 3 0 0\n", " 1\n 1 0 0\n", " 1\n 0 0 0\n"}) {
        SCOPED_TRACE(block);
        Table b, c;
        ASSERT_EQ(read_block(block, &b.t), IO_OK);
        EXPECT_EQ(written(&b.t), block);
        Copy_Gelenklasten(&b.t, &c.t);
        EXPECT_EQ(written(&c.t), block);
        c.t.rows_b[0].V1z = 1000.0;
        EXPECT_EQ(written(&c.t).substr(0, 10), std::string(block).substr(0, 5) + " 1 0\n");
        set_row(&b.t.rows_a[0], "LK", 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(written(&b.t).substr(0, 10), std::string(block).substr(0, 5) + " 1 0\n");
    }
    Table one, again;
    Alloc_Gelenklasten(&one.t, 1, 1);
    const std::string text = written(&one.t);
    EXPECT_EQ(text.substr(0, 10), " 1\n 1 1 0\n");
    ASSERT_EQ(read_block(text, &again.t), IO_OK);
    EXPECT_EQ(written(&again.t), text);
}

TEST(Gelenklasten, DamagedBlockLeavesTheTableAsItWasAndSaysWhere)
{
    Host_Set_Refresh_Mode(1);
    RunFloatMode run; // the program's own: a subnormal force would be 0 to it
    struct Case {
        std::string block;
        const char *error_part;
    } cases[] = {
        {"", "Blockversion"},
        {" 2\n 0 1 0\n", "Blockversion 2"},
        {" -1\n 0 1 0\n", "Blockversion -1"},
        {" 1\n 0 1\n", "Modus"},
        {" 1\n 2 1 0\n a 1 2 3 4 5 6\n b 1 2 3 4 5 6\n", "Modus 2"},
        {" 1\n 0 10001 0\n", "10001 Lastfälle, höchstens 10000"},
        {" 1\n 0 2 0\n a 1 2 3 4 5 6\n b 1 2 3\n", "(Bezugspunkt), Zeile 2"},
        {" 1\n 0 1 0\n a 1 2 3 4 5 6\n b 1 2 nan 4 5 6\n", "(Gelenk), Zeile 1"},
        {" 1\n 0 1 0\n a 1 2 3 4 5 inf\n", "(Bezugspunkt), Zeile 1"},
        // a force as the load page's fields take one: no hexadecimal, no comma
        {" 1\n 0 1 0\n a 1 0x10 3 4 5 6\n", "(Bezugspunkt), Zeile 1: Schnittgrößen fehlen"},
        {" 1\n 0 1 0\n a 1 2 3 4 5 6\n b 0x1p4 2 3 4 5 6\n", "(Gelenk), Zeile 1: Schnittgrößen fehlen"},
        {" 1\n 0 1 0\n a 1 2 3 4 5 6\n b 1 2 3 4 1,5 6\n", "(Gelenk), Zeile 1: Schnittgrößen fehlen"},
        // forces beyond 1e7 kN, which the print list cannot show
        {" 1\n 0 2 0\n a 1 2 3 4 5 6\n b 1 1e300 3 4 5 6\n", "(Bezugspunkt), Zeile 2: Schnittgröße 1e+297 kN"},
        {" 1\n 0 1 0\n a 1 2 3 4 5 6\n b 1 2 3 4 5 -1.00001e10\n", "(Gelenk), Zeile 1: Schnittgröße -1.00001e+07 kN"},
        {" 1\n 0 1 0\n a -2e10 2 3 4 5 6\n", "außerhalb von ±10000000 kN"},
        // spellings beyond a double's range, said as the load page says them
        {" 1\n 0 1 0\n a 1 1e309 3 4 5 6\n",
         "(Bezugspunkt), Zeile 1: Schnittgröße «1e309» N liegt außerhalb von ±10000000 kN"},
        {" 1\n 0 1 0\n a 1 2 3 4 5 6\n b 1 2 3 4 5 -1e-400\n",
         "(Gelenk), Zeile 1: Schnittgröße «-1e-400» N liegt zu nahe an 0, um als Zahl gelesen zu werden"},
        // a subnormal double, and a force whose kN would be one: 0 to the
        // run, which flushes them
        {" 1\n 0 1 0\n a 1 2 1e-320 4 5 6\n",
         "(Bezugspunkt), Zeile 1: Schnittgröße «1e-320» N liegt zu nahe an 0, um als Zahl gelesen zu werden"},
        {" 1\n 0 1 0\n a 1 2 3 4 5 6\n b 2e-305 2 3 4 5 6\n",
         "(Gelenk), Zeile 1: Schnittgröße «2e-305» N liegt zu nahe an 0, um als Zahl gelesen zu werden"},
        {" 1\n 0 1 0\n", "(Bezugspunkt), Zeile 1: Name"},
        {" 1\n 0 1 0\n " + std::string(48, 'n') + " 1 2 3 4 5 6\n", "länger als 47"},
    };
    for (const Case &c : cases) {
        const std::string &block = c.block;
        Table a;
        Alloc_Gelenklasten(&a.t, 2, 1);
        set_row(&a.t.rows_b[1], "alt", 1, 2, 3, 4, 5, 6);
        EXPECT_EQ(read_block(block, &a.t), IO_FAILED) << block;
        EXPECT_EQ(a.t.count, 2) << block;
        EXPECT_EQ(a.t.mode, 1) << block;
        EXPECT_STREQ(a.t.rows_b[1].name, "alt") << block;
        EXPECT_EQ(a.t.rows_b[1].V2y, 6.0) << block;
        EXPECT_NE(std::string(Get_Gelenklasten_Read_Error()).find(c.error_part), std::string::npos)
            << block << " -> " << Get_Gelenklasten_Read_Error();
    }
}

// The largest force the print list can show, 1e7 kN, is taken as written.
TEST(Gelenklasten, ForcesUpToTheBoundAreTaken)
{
    Table a;
    ASSERT_EQ(read_block(" 1\n 1 1 0\n a 1e10 -1e10 0 0 0 0\n b 0 1e10 0 -1e10 1e10 -1e10\n", &a.t), IO_OK)
        << Get_Gelenklasten_Read_Error();
    EXPECT_EQ(a.t.rows_a[0].N1, 1e10);
    EXPECT_EQ(a.t.rows_a[0].V1z, -1e10);
    EXPECT_EQ(a.t.rows_b[0].V1z, 1e10);
    EXPECT_EQ(a.t.rows_b[0].V2y, -1e10);
    // Zeros in any spelling, and the smallest force the load page's fields
    // take (the smallest normal double in kN), as they take them.
    ASSERT_EQ(read_block(" 1\n 1 1 0\n a 0e999 -0.000e-999 2.2250738585072014e-305 0 0 0\n b 0 0 0 0 0 0\n", &a.t),
              IO_OK)
        << Get_Gelenklasten_Read_Error();
    EXPECT_EQ(a.t.rows_a[0].N1, 0.0);
    EXPECT_EQ(a.t.rows_a[0].V1z, 0.0);
    EXPECT_EQ(a.t.rows_a[0].N2, 2.2250738585072014e-305);
}

// One smallest number for the fields, the block's reader and its writer,
// under the program's own floating-point mode (subnormals flushed): every
// force a field takes (down to the smallest normal double, in kN) is
// written so that it reads back as the same double, in the reference-point
// table and at the hinge; a force in N whose kN would be 0, or subnormal,
// is refused in the fields' words.
TEST(Gelenklasten, EveryForceTakenIsWrittenSoThatItReadsBack)
{
    Host_Set_Refresh_Mode(1);
    RunFloatMode run;
    for (double kn : {1e-100, -1e-20, 1e-41, 1.2345678901234567e-39, 2.2250738585072014e-308, -1e-300, 0.001,
                      123.456789, 1e7}) {
        SCOPED_TRACE(kn);
        Table a;
        Alloc_Gelenklasten(&a.t, 1, GELENKLASTEN_MODE_REFERENCE);
        set_row(&a.t.rows_a[0], "Bezug", kn * 1000.0, kn * 1000.0, 0, 0, -kn * 1000.0, kn * 1000.0);
        set_row(&a.t.rows_b[0], "Gelenk", 0, kn * 1000.0, 0, 0, 0, 0);
        FILE *f = std::tmpfile();
        ASSERT_EQ(Write_Gelenklasten(f, &a.t), IO_OK);
        std::rewind(f);
        Table b;
        ASSERT_EQ(Read_Gelenklasten(f, &b.t), IO_OK) << Get_Gelenklasten_Read_Error();
        std::fclose(f);
        EXPECT_EQ(b.t.rows_a[0].N1, kn * 1000.0);
        EXPECT_EQ(b.t.rows_a[0].V1z, kn * 1000.0);
        EXPECT_EQ(b.t.rows_a[0].V2z, -kn * 1000.0);
        EXPECT_EQ(b.t.rows_a[0].V2y, kn * 1000.0);
        EXPECT_EQ(b.t.rows_b[0].V1z, kn * 1000.0);
    }
    // Written as it always was where "%lf" reads back: no exponent.
    Table a;
    Alloc_Gelenklasten(&a.t, 1, GELENKLASTEN_MODE_HINGE);
    set_row(&a.t.rows_b[0], "a", 1e-30, 40000, 0, 0, 0, 0);
    FILE *f = std::tmpfile();
    ASSERT_EQ(Write_Gelenklasten(f, &a.t), IO_OK);
    std::rewind(f);
    std::string text(4096, '\0');
    text.resize(std::fread(&text[0], 1, text.size(), f));
    std::fclose(f);
    EXPECT_NE(text.find(" 0.000000000000000000000000000001 40000.000000 "), std::string::npos) << text;
    // A force in N that is 0 in kN.
    Table c;
    EXPECT_EQ(read_block(" 1\n 1 1 0\n a 0 0 0 0 0 0\n b 1e-322 0 0 0 0 0\n", &c.t), IO_FAILED);
    EXPECT_STREQ(Get_Gelenklasten_Read_Error(), "Lastfalltabelle (Gelenk), Zeile 1: Schnittgröße «1e-322» N liegt zu "
                                                "nahe an 0, um als Zahl gelesen zu werden");
    // A force in N that is a normal double, but whose kN is subnormal: 0 in
    // kN to the run, refused alike.
    EXPECT_EQ(read_block(" 1\n 1 1 0\n a 0 0 0 0 0 0\n b 0 1e-306 0 0 0 0\n", &c.t), IO_FAILED);
    EXPECT_STREQ(Get_Gelenklasten_Read_Error(), "Lastfalltabelle (Gelenk), Zeile 1: Schnittgröße «1e-306» N liegt zu "
                                                "nahe an 0, um als Zahl gelesen zu werden");
}

// A force of the block reads as the full number reader reads its word, in
// every column, whether the word takes the short way of a plain decimal or
// not: the same value to the bit, or the same refusal.
TEST(Gelenklasten, ForceSpellingsReadAsTheFullNumberReaderReadsThem)
{
    Host_Set_Refresh_Mode(1);
    const char *spellings[] = {"-12.5",
                               "150000.000000",
                               "-0.000000",
                               "+0.25",
                               "5.",
                               ".5",
                               "-.5",
                               "999999999999999",
                               "1234567890123456",
                               "0.1000000000000000055511151231257827",
                               "1.5e3",
                               "-2E-2",
                               "0e999",
                               "1e-320",
                               "1e309",
                               "-1e-400",
                               "12,5",
                               "1.2.3",
                               "0x10",
                               "nan",
                               "-",
                               "+-5",
                               "12.5kN",
                               "99999999999.99999"};
    // the columns of a row in the block's order, and where each lands
    static double GelenklastenRow::*const columns[6] = {&GelenklastenRow::N1,  &GelenklastenRow::V1z,
                                                        &GelenklastenRow::N2,  &GelenklastenRow::V2z,
                                                        &GelenklastenRow::V1y, &GelenklastenRow::V2y};
    for (const char *word : spellings)
        for (int k = 0; k < 6; ++k) {
            std::string row;
            for (int j = 0; j < 6; ++j)
                row += std::string(" ") + (j == k ? word : "7.25");
            Table a;
            const IoResult r = read_block(" 1\n 1 1 0\n a" + row + "\n b 0 0 0 0 0 0\n", &a.t);
            double expected = -77.0;
            const int outcome = Read_Decimal_Number_Word_Full(word, 0, &expected);
            const std::string error = Get_Gelenklasten_Read_Error();
            if (outcome == DECIMAL_WORD_TAKEN && std::fabs(expected) <= GELENKLASTEN_MAX_FORCE) {
                ASSERT_EQ(r, IO_OK) << word << " column " << k << ": " << error;
                const double got = a.t.rows_a[0].*columns[k];
                EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << word << " column " << k << ": " << got;
                EXPECT_EQ(a.t.rows_a[0].*columns[(k + 1) % 6], 7.25) << word;
                continue;
            }
            EXPECT_EQ(r, IO_FAILED) << word << " column " << k;
            const std::string quoted = std::string("«") + word + "» N liegt ";
            const std::string why = outcome == DECIMAL_WORD_TOO_LARGE   ? quoted + "außerhalb von ±10000000 kN"
                                    : outcome == DECIMAL_WORD_TOO_SMALL ? quoted + "zu nahe an 0"
                                    : outcome == DECIMAL_WORD_NONE
                                        ? "Schnittgrößen fehlen oder sind keine endlichen Zahlen"
                                        : "kN liegt außerhalb von ±10000000 kN";
            EXPECT_NE(error.find(why), std::string::npos) << word << " column " << k << " -> " << error;
            EXPECT_NE(error.find("(Bezugspunkt), Zeile 1"), std::string::npos) << error;
        }
    // by hand: the short way and the long one
    Table a;
    ASSERT_EQ(read_block(" 1\n 1 1 0\n a -12.5 150000.000000 5. .5 1.5e3 -2E-2\n b 0 0 0 0 0 0\n", &a.t), IO_OK);
    EXPECT_EQ(a.t.rows_a[0].N1, -12.5);
    EXPECT_EQ(a.t.rows_a[0].V1z, 150000.0);
    EXPECT_EQ(a.t.rows_a[0].N2, 5.0);
    EXPECT_EQ(a.t.rows_a[0].V2z, 0.5);
    EXPECT_EQ(a.t.rows_a[0].V1y, 1500.0);
    EXPECT_EQ(a.t.rows_a[0].V2y, -0.02);
}

// A table's two arrays come in one block; the load page, which replaces
// and frees one array at a time, first gives each a block of its own with
// the same rows, and a table of either layout is freed whole (the leak
// checker sees every block).
TEST(Gelenklasten, ArraysOfOneBlockAreSeparatedWithTheirRows)
{
    Table a;
    Alloc_Gelenklasten(&a.t, 3, GELENKLASTEN_MODE_HINGE);
    set_row(&a.t.rows_a[2], "LK 3 a", 1, 2, 3, 4, 5, 6);
    set_row(&a.t.rows_b[0], "LK 1 b", -1, -2, -3, -4, -5, -6);
    EXPECT_EQ(a.t.rows_b, a.t.rows_a + a.t.capacity);
    Separate_Gelenklasten_Arrays(&a.t);
    EXPECT_NE(a.t.rows_b, a.t.rows_a + a.t.capacity);
    ASSERT_EQ(a.t.count, 3);
    EXPECT_STREQ(a.t.rows_a[2].name, "LK 3 a");
    EXPECT_EQ(a.t.rows_a[2].V2y, 6.0);
    EXPECT_STREQ(a.t.rows_b[0].name, "LK 1 b");
    EXPECT_EQ(a.t.rows_b[0].N1, -1.0);
    EXPECT_STREQ(a.t.rows_b[2].name, " ");
    Separate_Gelenklasten_Arrays(&a.t); // already apart: nothing
    EXPECT_STREQ(a.t.rows_a[2].name, "LK 3 a");
    Separate_Gelenklasten_Arrays(nullptr);
}

TEST(Gelenklasten, TenThousandRowsRoundTrip)
{
    Table a;
    Alloc_Gelenklasten(&a.t, GELENKLASTEN_MAX_ROWS, 0);
    for (int i = 0; i < a.t.count; ++i) {
        std::snprintf(a.t.rows_a[i].name, sizeof a.t.rows_a[i].name, "LK %d", i + 1);
        a.t.rows_a[i].V1z = 1000.0 * i;
        a.t.rows_b[i].N2 = -0.5 * i;
    }
    Table b;
    testutil::Capture c;
    ASSERT_EQ(Write_Gelenklasten(c.f, &a.t), IO_OK);
    std::rewind(c.f);
    ASSERT_EQ(Read_Gelenklasten(c.f, &b.t), IO_OK);
    ASSERT_EQ(b.t.count, GELENKLASTEN_MAX_ROWS);
    EXPECT_STREQ(b.t.rows_a[9999].name, "LK 10000");
    EXPECT_EQ(b.t.rows_a[9999].V1z, 9999000.0);
    EXPECT_EQ(b.t.rows_b[9999].N2, -4999.5);
}

TEST(Gelenklasten, WriteFailsWithoutFileOrTable)
{
    Table a;
    Alloc_Gelenklasten(&a.t, 1, 0);
    EXPECT_EQ(Write_Gelenklasten(nullptr, &a.t), IO_FAILED);
    testutil::Capture c;
    EXPECT_EQ(Write_Gelenklasten(c.f, nullptr), IO_FAILED);
    EXPECT_EQ(Read_Gelenklasten(nullptr, &a.t), IO_FAILED);
    // More rows than any reader takes: nothing is written.
    Alloc_Gelenklasten(&a.t, GELENKLASTEN_MAX_ROWS + 1, 0);
    EXPECT_EQ(Write_Gelenklasten(c.f, &a.t), IO_FAILED);
    EXPECT_EQ(c.text(), "");
    EXPECT_NE(std::string(Get_Gelenklasten_Read_Error()).find("10001"), std::string::npos);
}

TEST(Gelenklasten, TransverseLoadsCountOnlyForEc3FinPlatesWithoutEccs)
{
    GelenkanschlRecord r{};
    Init_Gelenkanschl(&r);
    Alloc_Gelenklasten(&r.loads, 2, 0);
    r.model.kind = GELENKANSCHL_FIN_PLATE;
    r.model.side[0].present = 1;
    set_row(&r.loads.rows_a[1], "q", 0, 0, 500.0, 0, 0, 0);
    EXPECT_EQ(Check_Transverse_Loads(&r), 1);
    // V_1y belongs to side 0: without it present the force does not count.
    r.model.side[0].present = 0;
    r.model.side[1].present = 1;
    EXPECT_EQ(Check_Transverse_Loads(&r), 0);
    set_row(&r.loads.rows_a[1], "q", 0, 0, 0, 0, 0, -0.011);
    EXPECT_EQ(Check_Transverse_Loads(&r), 1);
    r.model.eccs_design = 1;
    EXPECT_EQ(Check_Transverse_Loads(&r), 0);
    r.model.eccs_design = 0;
    r.design_code = GELENKANSCHL_DESIGN_DIN18800;
    EXPECT_EQ(Check_Transverse_Loads(&r), 0);
    r.design_code = GELENKANSCHL_DESIGN_EC3;
    r.model.kind = GELENKANSCHL_END_PLATE;
    EXPECT_EQ(Check_Transverse_Loads(&r), 0);
    EXPECT_EQ(Check_Transverse_Loads(nullptr), 0);
    Free_Gelenkanschl(&r);
}

} // namespace

} } // namespace gelenklast_test
