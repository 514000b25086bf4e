// EN 1990 part of the national-annex sets: defaults, block text and versions.
#include <cstring>

#include "nad/nadec0.h"
#include "nad/nadio.h"
#include "nad/nadsect.h"
#include "nadtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ec0_test { namespace {

namespace {

// Fixes the third argument at 1, which gives the reader the two-argument form that the round-trip
// and record helpers of this file are called with. With 1 the block is read from where the stream
// stands; OlderSetEntryAndShortBlock passes 0 to read an entry that begins with a title.
int Read_Section(FILE *f, NadEC0Params *p) { return Read_NAD_EC0(f, p, 1); }

// The text must have at least n lines: a failed find gives npos, and npos + 1 wraps to 0, so the
// count would start again at the first line.
std::string Line_Of(const std::string &text, int n) // 1-based
{
    size_t pos = 0;
    for (int i = 1; i < n; i++)
        pos = text.find('\n', pos) + 1;
    return text.substr(pos, text.find('\n', pos) - pos);
}

// A record whose every value differs from the defaults.
NadEC0Params Scrambled()
{
    NadEC0Params p;
    // The loops below touch the tables alone, so the reset comes first to leave no member
    // undefined.
    Init_NAD_EC0(&p);
    // References at each level are needed to change the record itself and not copies. 9.99 is
    // expected of no default or fixture value, so finding it after a read proves that the reader
    // left that place alone.
    for (auto &s : p.build_gamma_F) for (auto &a : s) for (double &x : a) x = 9.99;
    for (auto &r : p.build_psi) for (double &x : r) x = 9.99;
    for (auto &s : p.bridge_gamma_F) for (auto &a : s) for (double &x : a) x = 9.99;
    for (auto &r : p.road_psi) for (double &x : r) x = 9.99;
    for (auto &r : p.foot_psi) for (double &x : r) x = 9.99;
    for (auto &r : p.rail_psi) for (double &x : r) x = 9.99;
    for (double &x : p.rail_a) x = 9.99;
    // 77 is no block version, so a version set by a read can be told from one left alone.
    p.version = 77;
    return p;
}

} // namespace

// Spot values of EN 1990 Tables A1.1, A1.2(B), A2.1 to A2.3 as the defaults hold them.
TEST(NadEC0, DefaultValues)
{
    NadEC0Params p;
    // A pattern that is not zero makes a member forgotten by the reset visible, where fresh memory
    // might happen to hold the expected 0.
    std::memset(&p, 0x55, sizeof p);
    Init_NAD_EC0(&p);
    // Version 0 marks a record filled by the reset; a read puts in the version of the block it
    // found.
    EXPECT_EQ(p.version, 0);
    struct Row { const char *what; double value, expected; };
    // The factor tables are indexed by situation, action and then 0 for the unfavourable (sup) or
    // 1 for the favourable (inf) value. In the psi tables the last index picks psi0, psi1, psi2
    // and, for buildings, psi2E. The negative rail entries are markers kept among the factors, so
    // code using them must test the sign first.
    const Row rows[] = {
        {"gamma_G,sup persistent", p.build_gamma_F[0][0][0], 1.35},
        {"gamma_G,inf persistent", p.build_gamma_F[0][0][1], 1.00},
        {"gamma_Q persistent", p.build_gamma_F[0][1][0], 1.50},
        {"accidental action, accidental sup", p.build_gamma_F[1][5][0], 1.00},
        {"earthquake, seismic inf", p.build_gamma_F[2][6][1], 1.00},
        {"earthquake, persistent", p.build_gamma_F[0][6][0], 0.00},
        {"psi0 storage", p.build_psi[2][0], 1.00},
        {"psi2 storage", p.build_psi[2][2], 0.80},
        {"psi2E snow below 1000 m", p.build_psi[6][3], 0.50},
        {"psi1 wind", p.build_psi[8][1], 0.20},
        {"bridge prestress local", p.bridge_gamma_F[0][3][0], 1.20},
        {"bridge rail 11 to 31", p.bridge_gamma_F[0][8][0], 1.45},
        {"bridge settlement nonlinear sup", p.bridge_gamma_F[0][5][0], 1.35},
        {"road gr1a TS psi0", p.road_psi[0][0], 0.75},
        {"road thermal psi2", p.road_psi[11][2], 0.50},
        {"foot wind psi0", p.foot_psi[3][0], 0.30},
        {"rail LM71 psi1 marker", p.rail_psi[0][1], -0.10},
        {"rail earth pressure marker", p.rail_psi[8][1], -0.20},
        {"rail gr31 psi1", p.rail_psi[23][1], 0.60},
        {"rail wind F**W psi0", p.rail_psi[27][0], 1.00},
        {"rail a, three tracks", p.rail_a[2], 0.60},
    };
    for (const Row &r : rows)
        EXPECT_DOUBLE_EQ(r.value, r.expected) << r.what;
}

TEST(NadEC0, BlockTextAndRoundTrip)
{
    NadEC0Params d;
    Init_NAD_EC0(&d);
    std::string text = Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC0(f, &d), 1); });
    EXPECT_EQ(Line_Of(text, 1), " 1.35 1.00");
    EXPECT_EQ(Line_Of(text, 29), " 0.70 0.50 0.30");  // psi of A, B without psi2E
    EXPECT_EQ(Line_Of(text, 41), " 5");
    EXPECT_EQ(Line_Of(text, 42), " 1.35 1.00");
    EXPECT_EQ(Line_Of(text, 154), " 0.80 0.70 0.60");
    // The twelve psi2E values come at the very end, one for each building psi row. The seventh,
    // 0.50, is build_psi[6][3], snow below 1000 m.
    EXPECT_EQ(Line_Of(text, 155),
              " 0.30 0.60 0.80 0.60 0.30 0.00 0.50 0.50 0.00 0.00 1.00 0.50");
    EXPECT_NE(text.back(), '\n');

    // Starting from 9.99 everywhere makes a value skipped by the reader show up as a difference
    // from the defaults.
    NadEC0Params back = Scrambled();
    Expect_Round_Trip<NadEC0Params>(d, Write_NAD_EC0, Read_Section, &back);
    EXPECT_EQ(back.version, 5);
    // The versions differ here, 5 against 0, so equality also shows that the comparison leaves the
    // version out.
    EXPECT_EQ(Compare_NAD_EC0(&back, &d), 0);
    // Values with more decimals are rounded to two in the file.
    d.rail_a[1] = 0.6789;
    ASSERT_EQ(Read_Text(Written([&](FILE *o) { EXPECT_EQ(Write_NAD_EC0(o, &d), WRITE_OK); }), &back, Read_Section),
              NAD_READ_OK);
    EXPECT_DOUBLE_EQ(back.rail_a[1], 0.68);
}

// Version 3 has no pedestrian-traffic row in the bridge factors and no psi2E.
TEST(NadEC0, Version3Block)
{
    NadEC0Params p = Scrambled();
    ASSERT_EQ(Read_Text(Fixture_Text("nad/ec0_v3.txt"), &p, Read_Section), NAD_READ_OK);
    EXPECT_EQ(p.version, 3);
    // The missing row 7 takes the factors of row 6, and the rows after it move up by one. For s =
    // 2, rows 6 and 7 both hold 2.26 and row 8 holds 2.28. Storing the rows straight through would
    // put 2.28 into row 7.
    for (int s = 0; s < 4; s++) {
        EXPECT_DOUBLE_EQ(p.bridge_gamma_F[s][7][0], p.bridge_gamma_F[s][6][0]) << s;
        EXPECT_DOUBLE_EQ(p.bridge_gamma_F[s][7][1], p.bridge_gamma_F[s][6][1]) << s;
        EXPECT_DOUBLE_EQ(p.bridge_gamma_F[s][6][0], 2.06 + 0.1 * s) << s;
        EXPECT_DOUBLE_EQ(p.bridge_gamma_F[s][8][0], 2.08 + 0.1 * s) << s; // row 9 follows
    }
    // The last row of the last situation would be wrong if any earlier row had been counted once
    // too often or too seldom.
    EXPECT_DOUBLE_EQ(p.bridge_gamma_F[3][14][0], 2.44);
    EXPECT_DOUBLE_EQ(p.build_gamma_F[3][6][1], 1.86);
    for (auto &row : p.build_psi) {
        EXPECT_DOUBLE_EQ(row[2], 0.33);
        EXPECT_DOUBLE_EQ(row[3], 9.99); // psi2E keeps its previous value
    }
    EXPECT_DOUBLE_EQ(p.rail_a[2], 0.73);
}

TEST(NadEC0, OlderSetEntryAndShortBlock)
{
    // Title " Lastfaktoren 0": situation 0 and the psi triples only.
    NadEC0Params p = Scrambled();
    // The stream stays open over two reads, because the second call has to go on where the first
    // one stopped.
    FILE *f = Stream_Of(Fixture_Text("nad/ec0_old_set.txt"));
    Find_NAD_Section(f, "#NAD", nullptr, nullptr);
    ASSERT_EQ(Read_NAD_EC0(f, &p, 0), NAD_READ_OK);
    EXPECT_EQ(p.version, 2);
    EXPECT_DOUBLE_EQ(p.build_gamma_F[0][6][0], 1.06);
    // Situation 1 is not in this entry and keeps its old value; the reader does not fill it from
    // the defaults.
    EXPECT_DOUBLE_EQ(p.build_gamma_F[1][0][0], 9.99);
    EXPECT_DOUBLE_EQ(p.build_psi[11][2], 0.71);
    EXPECT_DOUBLE_EQ(p.bridge_gamma_F[0][0][0], 9.99);
    // The next entry has no title before its end: nothing read.
    NadEC0Params q = p;
    EXPECT_EQ(Read_NAD_EC0(f, &q, 0), NAD_READ_ABSENT);
    // A byte comparison covers the version as well, which Compare_NAD_EC0 would pass over.
    EXPECT_EQ(std::memcmp(&p, &q, sizeof p), 0);
    std::fclose(f);

    // A section that ends after the building psi table: version 2, bridges unchanged.
    NadEC0Params d;
    Init_NAD_EC0(&d);
    std::string text = Written([&](FILE *o) { EXPECT_EQ(Write_NAD_EC0(o, &d), WRITE_OK); });
    // The cut keeps the newline that ends the last psi row and drops the version line with all
    // that follows. The next section's header then stands where a version would be, and the reader
    // must take that as the end of an old block.
    text = text.substr(0, text.find("\n 5\n") + 1) + "\n\n#EC2\n";
    p = Scrambled();
    ASSERT_EQ(Read_Text(text, &p, Read_Section), NAD_READ_OK);
    EXPECT_EQ(p.version, 2);
    // Unlike the titled entry above, this block holds all four situations, so situation 3 is
    // filled as well.
    EXPECT_DOUBLE_EQ(p.build_gamma_F[3][0][0], 1.00);
    EXPECT_DOUBLE_EQ(p.bridge_gamma_F[0][0][0], 9.99);
}

TEST(NadEC0, RefusedBlocksLeaveTheRecord)
{
    NadEC0Params d;
    Init_NAD_EC0(&d);
    std::string good = Written([&](FILE *o) { EXPECT_EQ(Write_NAD_EC0(o, &d), WRITE_OK); });
    std::string newer = good;
    // The factors are written with two decimals, so a line holding just 5 can be nothing but the
    // version. The new text has the same length and leaves everything else in place.
    newer.replace(newer.find("\n 5\n"), 4, "\n 6\n");
    // The third case relies on the block ending without a newline or blank: the last blank then
    // stands right before the last value. The fourth fails at the second word of the first line,
    // after one good number.
    const std::string cases[] = {
        newer,
        good.substr(0, good.size() / 2),           // cut inside the bridge values
        good.substr(0, good.rfind(' ')),           // the last psi2E missing
        std::string(" 1.35 x\n"),
    };
    // The record differs from the defaults in every value, so even one number stored before the
    // refusal would be noticed.
    const NadEC0Params p = Scrambled();
    for (const std::string &text : cases)
        EXPECT_NE(Read_Leaves_Record(text, p, Read_Section), NAD_READ_OK);
}

TEST(NadEC0, CompareAndCopy)
{
    NadEC0Params a, b;
    Init_NAD_EC0(&a);
    Init_NAD_EC0(&b);
    b.version = 5;
    EXPECT_EQ(Compare_NAD_EC0(&a, &b), 0);
    // The comparison allows for small differences: 0.0001 counts as equal, while 0.001 in the next
    // step counts as a change.
    b.rail_a[2] = 0.6001;
    EXPECT_EQ(Compare_NAD_EC0(&a, &b), 0);
    b.rail_a[2] = 0.601;
    EXPECT_EQ(Compare_NAD_EC0(&a, &b), 1);
    Init_NAD_EC0(&b);
    b.build_gamma_F[0][0][0] = 1.36;
    EXPECT_EQ(Compare_NAD_EC0(&a, &b), 1);
    // A missing record counts as different, so a caller gets a result and not a crash.
    EXPECT_EQ(Compare_NAD_EC0(&a, nullptr), 1);

    NadEC0Params c = Scrambled();
    Copy_NAD_EC0(&c, &b);
    // The copy carries the values across but leaves the target its own version.
    EXPECT_EQ(c.version, 77);
    EXPECT_EQ(Compare_NAD_EC0(&c, &b), 0);
}

} } // namespace ec0_test
