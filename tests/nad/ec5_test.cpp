// EN 1995 part of the national-annex sets.
#include <cstring>

#include "nad/nadec5.h"
#include "nad/nadio.h"
#include "nad/nadsect.h"
#include "nadtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ec5_test { namespace {

namespace {

// Fixes the third argument at 1, for text that starts at the block itself, which also gives the
// reader the signature the read helpers expect.
int Read_Section(FILE *f, NadEC5Params *p) { return Read_NAD_EC5(f, p, 1); }

int Read_Fixture(const char *name, NadEC5Params *p)
{
    return Read_Text(Fixture_Text(std::string("nad/") + name), p, Read_Section);
}

} // namespace

TEST(NadEC5, DefaultsAndBlockText)
{
    NadEC5Params p;
    std::memset(&p, 0x55, sizeof p);
    EXPECT_EQ(Init_NAD_EC5(&p), &p);
    EXPECT_EQ(p.version, 17);
    // EN 1995-1-1 Table 2.3, 3.1 and 3.2, 7.2.
    EXPECT_DOUBLE_EQ(p.gamma_M_solid, 1.30);
    EXPECT_DOUBLE_EQ(p.gamma_M_glulam, 1.25);
    EXPECT_DOUBLE_EQ(p.gamma_M_lvl, 1.20);
    EXPECT_DOUBLE_EQ(p.gamma_M_punched_plates, 1.25);
    // The first index is the load duration and the second the service class, while the block
    // prints one line per service class. So k_mod[2][0] is the third number of the first k_mod
    // line and k_mod[4][2] the last of the third.
    EXPECT_DOUBLE_EQ(p.k_mod[2][0], 0.80); // medium-term, service class 1
    EXPECT_DOUBLE_EQ(p.k_mod[4][2], 0.90); // instantaneous, service class 3
    EXPECT_DOUBLE_EQ(p.k_def[2], 2.00);
    // The block prints the three limits with second index 0 first, 300 200 300, and then those
    // with index 1, 150 100 150; this one is the fifth number.
    EXPECT_DOUBLE_EQ(p.deflection_limit[1][1], 100); // w_fin of a cantilever
    EXPECT_EQ(p.aux_flag_2, 1);

    // Unlike the EN 1993 block, this one carries the national code itself, on its second line.
    p.national_code = 1;
    std::string text = Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC5(f, &p), 1); });
    // Decimals vary by line: six for most factors, two for k_mod and k_def, none for the
    // deflection limits. A value with more decimals than its line prints would not survive a round
    // trip.
    const char *expected =
        " 17\n 1\n 0\n 0 0.670000 0.670000 1.000000\n 0\n"
        " 1.300000 1.250000 1.200000 1.300000 1.300000 1.300000\n"
        " 1.300000 1.300000 1.300000 1.250000 1.000000\n"
        " 1.300000 1.300000\n 0\n 0\n 0\n 0 0\n"
        " 0 1.30 1.25 1.00\n"
        " 0.60 0.70 0.80 0.90 1.10\n 0.60 0.70 0.80 0.90 1.10\n 0.50 0.55 0.65 0.70 0.90\n"
        " 0.60 0.80 2.00\n"
        " 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00\n"
        " 0  \n 0  \n 0  \n 0  \n"
        " 0.150000 2.000000 1.000000\n"
        " 1.300000 \n";
    EXPECT_EQ(text, expected);
    NadEC5Params back;
    Expect_Round_Trip<NadEC5Params>(p, Write_NAD_EC5, Read_Section, &back);
    // Comparing bytes also covers the fields no line here names, and padding if there is any, so
    // both records need the same bytes throughout.
    EXPECT_EQ(std::memcmp(&back, &p, sizeof p), 0);
}

// Rules of the German annex that a version-10 block lacks follow from its code.
TEST(NadEC5, Version10GermanBlock)
{
    NadEC5Params p;
    ASSERT_EQ(Read_Fixture("ec5_v10.txt", &p), NAD_READ_OK);
    EXPECT_EQ(p.version, 10);
    EXPECT_EQ(p.national_code, 1);
    EXPECT_EQ(p.na21, 1);
    EXPECT_EQ(p.na20, 1);
    EXPECT_EQ(p.na8_1_6, 1);
    EXPECT_EQ(p.na7, 1);
    EXPECT_DOUBLE_EQ(p.k_shape_factor, 0.05);
    EXPECT_DOUBLE_EQ(p.k_shape_max, 1.3);
    EXPECT_DOUBLE_EQ(p.ltb_factor, 1.0);
    EXPECT_DOUBLE_EQ(p.gamma_M_clt, 1.30);
    EXPECT_DOUBLE_EQ(p.gamma_M_solid, 1.31); // from line 13, not from line 6
    EXPECT_DOUBLE_EQ(p.gamma_M_accidental, 1.05);
    // The default is 1.20. The slightly shifted values here and below, such as 1.26, 0.72 and 301,
    // show that each number reached its own field from the file.
    EXPECT_DOUBLE_EQ(p.gamma_M_lvl, 1.21);
    EXPECT_DOUBLE_EQ(p.gamma_M_punched_plates, 1.26);
    EXPECT_DOUBLE_EQ(p.gamma_M_gypsum, 1.38);
    EXPECT_DOUBLE_EQ(p.k_mod[1][1], 0.72);
    EXPECT_DOUBLE_EQ(p.k_mod[4][2], 0.93);
    EXPECT_DOUBLE_EQ(p.deflection_limit[0][0], 301);
    EXPECT_DOUBLE_EQ(p.deflection_limit[2][1], 151);
    EXPECT_EQ(p.kcr_option, 2);
    EXPECT_EQ(p.wnet_option, 2);
    EXPECT_EQ(p.aux_flag_2, 0);
    EXPECT_DOUBLE_EQ(p.gamma_M_fire, 1.10);
}

// A version 6 block replaces only some factors: gamma_M_lvl comes from the file as 1.21, while
// others keep the values the reader resets them to.
TEST(NadEC5, Version6KeepsResetFactors)
{
    NadEC5Params p;
    ASSERT_EQ(Read_Fixture("ec5_v6.txt", &p), NAD_READ_OK);
    EXPECT_EQ(p.version, 6);
    EXPECT_DOUBLE_EQ(p.gamma_M_solid, 1.30);
    EXPECT_DOUBLE_EQ(p.gamma_M_glulam, 1.25); // the reset value: Table 2.3
    EXPECT_DOUBLE_EQ(p.gamma_M_accidental, 1.00);
    EXPECT_DOUBLE_EQ(p.gamma_M_lvl, 1.21);
    EXPECT_EQ(p.ltb_na, 1);
    EXPECT_EQ(p.fastener_simplified_na, 1);
    EXPECT_DOUBLE_EQ(p.k_mod[0][0], 0.60);
}

TEST(NadEC5, OlderSetEntries)
{
    NadEC5Params d;
    Init_NAD_EC5(&d);
    // Differs from the recommended 1.30, so a record read from the entry can be told from one
    // merely reset.
    d.gamma_M_steel = 1.25;
    std::string block = Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC5(f, &d), WRITE_OK); });
    // The first entry puts an EC3 title before the EC5 one, which the reader must pass over. The
    // second has no EC5 part, and the bare "#NAD" after it gives the search an end.
    FILE *f = Stream_Of("#NAD\n 18 x\n EC3 Parameter\n EC5 Parameter\n" + block +
                        "#NAD\n 19 y\n EC3 Parameter\n#NAD\n");
    Find_NAD_Section(f, "#NAD", nullptr, nullptr);
    NadEC5Params p;
    ASSERT_EQ(Read_NAD_EC5(f, &p, 0), NAD_READ_OK);
    EXPECT_DOUBLE_EQ(p.gamma_M_steel, 1.25);
    // The next entry has no EC5 part: the recommended values, file not moved.
    Find_NAD_Section(f, "#NAD", nullptr, nullptr);
    long at = std::ftell(f);
    EXPECT_EQ(Read_NAD_EC5(f, &p, 0), NAD_READ_ABSENT);
    EXPECT_EQ(std::ftell(f), at);
    // The record still held 1.25 from the first entry, so 1.30 proves that an absent part resets
    // it.
    EXPECT_DOUBLE_EQ(p.gamma_M_steel, 1.30);
    std::fclose(f);
}

TEST(NadEC5, RefusedBlocksLeaveTheRecord)
{
    NadEC5Params d;
    Init_NAD_EC5(&d);
    std::string good = Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC5(f, &d), WRITE_OK); });
    // The first three characters are the version " 17"; only they change, so the refusal rests on
    // the version alone.
    std::string newer = " 18" + good.substr(3);
    // The second text loses just its final value, the third everything after the version.
    const struct { std::string text; int result; } cases[] = {
        {newer, NAD_READ_NEWER},
        {good.substr(0, good.rfind(" 1.300000")), NAD_READ_FAILED},
        {" 17\n", NAD_READ_FAILED},
    };
    NadEC5Params p;
    Init_NAD_EC5(&p);
    p.gamma_M_clt = 2.0;
    Expect_Read_Results(cases, p, Read_Section);
}

// Doubles are compared exactly here, without the 0.0001 tolerance of EN 1993: 0.00001 already
// counts as a difference. The fire factor and aux_flag_2 are left out, and a version 9 record is
// reported as not different whatever it holds.
TEST(NadEC5, CompareAndCopy)
{
    NadEC5Params a, b;
    Init_NAD_EC5(&a);
    Init_NAD_EC5(&b);
    struct Case { const char *what; void (*change)(NadEC5Params *); int differs; };
    const Case cases[] = {
        {"fire factor not compared", [](NadEC5Params *p) { p->gamma_M_fire = 1.2; }, 0},
        {"aux flag 2 not compared", [](NadEC5Params *p) { p->aux_flag_2 = 0; }, 0},
        {"exact doubles", [](NadEC5Params *p) { p->gamma_M_lvl += 0.00001; }, 1},
        {"k_mod", [](NadEC5Params *p) { p->k_mod[3][1] = 0.95; }, 1},
        {"deflection", [](NadEC5Params *p) { p->deflection_limit[2][0] = 250; }, 1},
        {"switch", [](NadEC5Params *p) { p->na7 = 1; }, 1},
        {"code", [](NadEC5Params *p) { p->national_code = 1; }, 1},
        {"old version", [](NadEC5Params *p) { p->version = 9; p->gamma_M_lvl = 9; }, 0},
    };
    for (const Case &c : cases) {
        Init_NAD_EC5(&b);
        c.change(&b);
        EXPECT_EQ(Compare_NAD_EC5(&a, &b), c.differs) << c.what;
    }
    Init_NAD_EC5(&b);
    // The copy takes the factor 1.4 but not the 12: the target stays at version 17.
    b.version = 12;
    b.gamma_M_clt = 1.4;
    Copy_NAD_EC5(&a, &b);
    EXPECT_EQ(a.version, 17);
    EXPECT_DOUBLE_EQ(a.gamma_M_clt, 1.4);
    Set_NAD_EC5_Code(&a, 1);
    EXPECT_EQ(a.national_code, 1);
}

} } // namespace ec5_test
