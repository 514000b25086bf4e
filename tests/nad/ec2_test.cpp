// EN 1992 part of the national-annex sets: defaults, block text, the 18 block
// versions, option checks, compare and copy.
#include <cstring>

#include "nad/nadec2.h"
#include "nad/nadio.h"
#include "nad/nadsect.h"
#include "nadtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ec2_test { namespace {

// Hands back the reader's result, so a test can stop before it looks at a record that was not
// filled. The EC2 reader already takes just a stream and a record and needs no wrapper like the
// EC0 one.
static int Read_Fixture(const char *name, NadEC2Params *p)
{
    return Read_Text(Fixture_Text(std::string("nad/") + name), p, Read_NAD_EC2);
}

// Recommended values of EN 1992-1-1, by clause, in the program's defaults and
// in the shipped recommended set.
TEST(NadEC2, RecommendedValuesByClause)
{
    using P = NadEC2Params;
    // Each row pairs a clause with a small function that picks the value. The lambdas capture
    // nothing, so they convert to plain function pointers, and the same list serves both records.
    struct {
        const char *clause;
        double (*get)(const P &);
        double value;
    } const cases[] = {
        {"5.10.9(1)P r_sup pre-tensioned or unbonded", [](const P &p) { return p.r_sup[0]; }, 1.05},
        {"5.10.9(1)P r_inf pre-tensioned or unbonded", [](const P &p) { return p.r_inf[0]; }, 0.95},
        {"5.10.9(1)P r_sup post-tensioned, bonded", [](const P &p) { return p.r_sup[1]; }, 1.10},
        {"5.10.9(1)P r_inf post-tensioned, bonded", [](const P &p) { return p.r_inf[1]; }, 0.90},
        {"7.2(2) k1", [](const P &p) { return p.bridge_k1_stress; }, 0.6},
        {"7.2(3) k2", [](const P &p) { return p.bridge_k2_stress; }, 0.45},
        {"7.2(5) k3", [](const P &p) { return p.bridge_k3_stress; }, 0.8},
        {"7.2(5) k4", [](const P &p) { return p.bridge_k4_stress; }, 1.0},
        {"7.2(5) k5", [](const P &p) { return p.bridge_k5_stress; }, 0.75},
        {"11.6.1(1) v_l,min = 0.028 k^3/2 f_lck^1/2", [](const P &p) { return p.v_l_min; }, 0.028},
        {"11.6.1(1) C_lRd,c gamma_c", [](const P &p) { return p.c_lrd_c; }, 0.15},
        {"2.4.2.4(1) gamma_c accidental", [](const P &p) { return p.gamma_c[3]; }, 1.2},
        {"3.1.6(2)P alpha_ct", [](const P &p) { return p.alpha_ct; }, 1.0},
        {"12.3.1(1) alpha_cc,pl", [](const P &p) { return p.alpha_cc_pl; }, 0.8},
    };
    NadEC2Params init, shipped;
    Init_NAD_EC2(&init);
    const std::string text = Shipped_NAD("Standard.NAD");
    const size_t at = text.find("#EC2\n");
    // Without this stop a missing header would go unnoticed: npos + 5 wraps to 4, and the reader
    // would start in the middle of the first line.
    ASSERT_NE(at, std::string::npos);
    // The five characters of "#EC2\n" are skipped, because the reader expects to stand on the
    // first line of the block.
    ASSERT_EQ(Read_Text(text.substr(at + 5), &shipped, Read_NAD_EC2), NAD_READ_OK);
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(c.get(init), c.value) << c.clause;
        // The shipped values have been through decimal text, so they get a small tolerance; the
        // built-in ones must match to the last few bits.
        EXPECT_NEAR(c.get(shipped), c.value, 1e-9) << c.clause << " (Standard.NAD)";
    }
}

// Recommended values of EN 1992-1-1 2.4.2.4, 3.1.6, 11.3.5 and 6.2.3.
TEST(NadEC2, DefaultValues)
{
    NadEC2Params p;
    // As in the EC0 test, the pattern exposes members that the reset does not set.
    std::memset(&p, 0x55, sizeof p);
    Init_NAD_EC2(&p);
    EXPECT_EQ(p.national_code, 0);
    // The reset gives version 1 and not 0, because the comparison treats version 0 as a record
    // that was never read whole.
    EXPECT_EQ(p.version, 1);
    // The last of the four design situations is the accidental one, with lower factors for both
    // concrete and steel.
    const double gamma_c[4] = {1.5, 1.5, 1.5, 1.2}, gamma_s[4] = {1.15, 1.15, 1.15, 1.0};
    for (int i = 0; i < 4; i++) {
        EXPECT_DOUBLE_EQ(p.gamma_c[i], gamma_c[i]);
        EXPECT_DOUBLE_EQ(p.gamma_s[i], gamma_s[i]);
    }
    EXPECT_DOUBLE_EQ(p.alpha_cc, 1.0);
    EXPECT_DOUBLE_EQ(p.alpha_lcc, 0.85);
    EXPECT_DOUBLE_EQ(p.cot_theta_max, 2.5);
    EXPECT_DOUBLE_EQ(p.c_min_dur[5], 3.0); // XC4, S4
    // The blank after X0 is part of the stored text, so code comparing class names must allow for
    // it.
    EXPECT_STREQ(p.exposure_class[1], "X0 ");
    EXPECT_STREQ(p.joint_surface[3], "sehr glatt");
    // The names are held in code page 850, where 0x84 is a-umlaut. The letter n after each escape
    // is no hex digit, so the escape ends where it should.
    EXPECT_STREQ(p.situation_name[0], "st\x84ndig/ver\x84nderlich"); // code page 850
    EXPECT_EQ(p.opt_lambda_c, 1);
    EXPECT_EQ(p.opt_nu_1l, 2);
    EXPECT_EQ(p.hsc_class, 1);
}

TEST(NadEC2, RoundTripAndBlockText)
{
    NadEC2Params p;
    Init_NAD_EC2(&p);
    // The members changed here move away from their defaults, so a reader that skipped them and
    // kept its reset values would fail the comparison.
    p.national_code = 1;
    p.spare_option = 2;
    p.spare_value[0] = 0.5;
    p.spare_value[1] = 0.25;
    p.inclination_base = 150;
    p.r_inf[1] = 0.8;
    p.gamma_c_bridge[3] = 1.3;
    p.bridge_k5_stress = 0.7;
    // The reader forces both factors to 1.0 for a German code. Left at their reset values, they
    // could come back different from p and break the round trip.
    p.k_hsc_section = p.k_m_hsc = 1.0; // what a German code makes of them
    NadEC2Params back;
    Expect_Round_Trip<NadEC2Params>(p, Write_NAD_EC2, Read_NAD_EC2, &back);
    // The writer puts out the newest version, 18, whatever the record says; p itself still carries
    // the 1 of the reset.
    EXPECT_EQ(back.version, 18);
    EXPECT_EQ(back.national_code, 1);
    EXPECT_EQ(back.spare_option, 2);
    EXPECT_DOUBLE_EQ(back.spare_value[0], 0.5);
    EXPECT_DOUBLE_EQ(back.spare_value[1], 0.25);
    EXPECT_DOUBLE_EQ(back.inclination_base, 150);
    EXPECT_DOUBLE_EQ(back.r_inf[1], 0.8);
    EXPECT_EQ(Compare_NAD_EC2(&back, &p), 0);

    std::string text = Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC2(f, &p), WRITE_OK); });
    // The nine options come first as whole numbers and the decimals after them, all on one line.
    // The position gives each number its meaning, so a new member cannot be put in between without
    // a new block version.
    EXPECT_EQ(text.substr(0, text.find('\n')),
              " 2 2 2 2 2 2 2 2 2 1.000000 0.000000 0.000000 1.000000 1.000000");
    EXPECT_NE(text.find("\n 18\n 2 0.500000 0.500000\n"), std::string::npos);
    EXPECT_NE(text.find("\n 2 1\n"), std::string::npos); // spare option, national code
    // The uneven blanks belong to the format: two before the middle values, one before the last.
    EXPECT_NE(text.find("\n 0.600000  0.450000  0.800000  1.000000 0.700000\n"),
              std::string::npos);
    EXPECT_NE(text.find("\n 1.050000 0.950000 1.100000 0.800000\n 150.000000\n"),
              std::string::npos);
}

// After any read of a block with a German code the two high-strength factors
// of EN 1992-1-2 are 1.0, whatever the block held.
TEST(NadEC2, GermanCodeResetsHighStrengthFactors)
{
    NadEC2Params p;
    Init_NAD_EC2(&p);
    // The two factors stay as the reset left them, unlike in the round-trip test, so it is the
    // reader that has to make them 1.0.
    p.national_code = 1;
    NadEC2Params back;
    ASSERT_EQ(Read_Text(Written([&](FILE *o) { EXPECT_EQ(Write_NAD_EC2(o, &p), WRITE_OK); }), &back, Read_NAD_EC2),
              NAD_READ_OK);
    EXPECT_DOUBLE_EQ(back.k_hsc_section, 1.0);
    EXPECT_DOUBLE_EQ(back.k_m_hsc, 1.0);
}

TEST(NadEC2, Version6ScalesVminAndSharesNu)
{
    NadEC2Params p;
    // The record is not initialised beforehand. Members that a version 6 block lacks must be
    // filled by the reader itself, or the checks further down would see undefined values.
    ASSERT_EQ(Read_Fixture("ec2_v6.txt", &p), NAD_READ_OK);
    EXPECT_EQ(p.version, 6);
    EXPECT_NEAR(p.v_min, 0.0525, 1e-12);
    // The older block has one value for shear and torsion together, and the reader gives it to
    // both members: 0.7 for nu_v and nu_t, 0.45 for the two nu_l members.
    EXPECT_DOUBLE_EQ(p.nu_v, 0.7);
    EXPECT_DOUBLE_EQ(p.nu_t, 0.7);
    EXPECT_DOUBLE_EQ(p.nu_l_shear, 0.45);
    EXPECT_DOUBLE_EQ(p.nu_l_torsion, 0.45);
    EXPECT_EQ(p.national_code, 0); // not held before version 7
    EXPECT_DOUBLE_EQ(p.k_p, 1.5);
    EXPECT_DOUBLE_EQ(p.gamma_c_bridge[3], 1.2);
    EXPECT_DOUBLE_EQ(p.r_sup[0], 1.0);
    EXPECT_DOUBLE_EQ(p.r_sup[1], 1.0);
    EXPECT_DOUBLE_EQ(p.r_inf[0], 1.0);
    EXPECT_DOUBLE_EQ(p.r_inf[1], 0.90); // the reset value: the recommended one
}

TEST(NadEC2, Version12SkipsItsWords)
{
    NadEC2Params p;
    ASSERT_EQ(Read_Fixture("ec2_v12.txt", &p), NAD_READ_OK);
    EXPECT_EQ(p.version, 12);
    // The spare values come out as 0 for this version, so any words the block has in their place
    // must be passed over without shifting the numbers behind them.
    EXPECT_DOUBLE_EQ(p.spare_value[0], 0.0);
    EXPECT_DOUBLE_EQ(p.spare_value[1], 0.0);
    EXPECT_DOUBLE_EQ(p.gamma_c_sls, 1.0);
    EXPECT_DOUBLE_EQ(p.gamma_s_sls, 1.0);
    // These values show that the reading is still in step after the skipped words.
    EXPECT_DOUBLE_EQ(p.nu_l_torsion, 0.55);
    EXPECT_DOUBLE_EQ(p.k_extra, 0.7);
    // The national code is held from version 7 on, so here it comes from the block and decides the
    // values checked next.
    EXPECT_EQ(p.national_code, 1);
    EXPECT_DOUBLE_EQ(p.k_hsc_section, 1.0); // German code
    EXPECT_DOUBLE_EQ(p.k_m_hsc, 1.0);
    // Older German blocks get the German bridge values.
    EXPECT_DOUBLE_EQ(p.bridge_cot_theta_max, 1.75);
    EXPECT_DOUBLE_EQ(p.bridge_k1_shear, 0.12);
    EXPECT_EQ(p.opt_bridge_nu_1, 1);
}

TEST(NadEC2, Version16BridgeFactorsByNationalCode)
{
    NadEC2Params de, ec;
    // The two blocks have the same version, so the differences below come from their national
    // code.
    ASSERT_EQ(Read_Fixture("ec2_v16_de.txt", &de), NAD_READ_OK);
    ASSERT_EQ(Read_Fixture("ec2_v16_ec.txt", &ec), NAD_READ_OK);
    EXPECT_EQ(de.version, 16);
    // Version 16 leaves the bridge factors to the reader, which picks them by national code. The
    // two sets differ in the accidental situation alone: 1.3 for the German code, 1.2 otherwise.
    const double de_c[4] = {1.5, 1.5, 1.5, 1.3}, ec_c[4] = {1.5, 1.5, 1.5, 1.2};
    for (int i = 0; i < 4; i++) {
        EXPECT_DOUBLE_EQ(de.gamma_c_bridge[i], de_c[i]);
        EXPECT_DOUBLE_EQ(ec.gamma_c_bridge[i], ec_c[i]);
    }
    EXPECT_DOUBLE_EQ(de.r_sup[0], 1.05);
    EXPECT_DOUBLE_EQ(de.r_sup[1], 1.10);
    EXPECT_DOUBLE_EQ(de.r_inf[0], 0.95);
    EXPECT_DOUBLE_EQ(de.r_inf[1], 0.90);
    EXPECT_DOUBLE_EQ(ec.r_sup[0], 1.0);
    EXPECT_DOUBLE_EQ(ec.r_sup[1], 1.0);
    EXPECT_DOUBLE_EQ(ec.r_inf[0], 1.0);
    EXPECT_DOUBLE_EQ(ec.r_inf[1], 0.90); // the reset value: the recommended one
    EXPECT_DOUBLE_EQ(ec.k_hsc_section, 1.1); // only a German code resets it
    EXPECT_DOUBLE_EQ(ec.inclination_base, 200);
}

TEST(NadEC2, RefusedBlocksLeaveTheRecord)
{
    NadEC2Params d;
    Init_NAD_EC2(&d);
    std::string good = Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC2(f, &d), WRITE_OK); });
    std::string newer = good, bad_word = good;
    // Version 19 is one above the newest known. It gets a result of its own, so that a caller can
    // tell a file from a later program from a damaged one.
    newer.replace(newer.find("\n 18\n"), 5, "\n 19\n");
    size_t at = bad_word.find(" 0.000000 0.600000 1.000000"); // the second spare value
    // The nine characters are replaced by nine others, so every later number keeps its place and
    // the word is the one thing wrong.
    bad_word.replace(at, 9, " zero    ");
    // The third text lacks its last number, the inclination base, and the fourth stops right
    // before the version line. EC2 refuses a block without a version, whereas EC0 accepts one as
    // version 2.
    const struct { std::string text; int result; } cases[] = {
        {newer, NAD_READ_NEWER},
        {bad_word, NAD_READ_FAILED},
        {good.substr(0, good.rfind(" 200")), NAD_READ_FAILED},
        {good.substr(0, good.find("\n 18\n")), NAD_READ_FAILED},
    };
    NadEC2Params p;
    // Norm code 1 fills the record from another source than the block in good, so numbers stored
    // before a refusal can show up as a change.
    Init_NAD_EC2_For_Norm(1, &p);
    Expect_Read_Results(cases, p, Read_NAD_EC2);
}

TEST(NadEC2, CheckOptions)
{
    // A case damages a reset record, gives the number of faults to be found, and then looks at the
    // repaired value.
    struct Case {
        const char *what;
        void (*change)(NadEC2Params *);
        int count;
        void (*expect)(const NadEC2Params &);
    };
    // The value put in by a repair depends on the option: 2 for the formula options, 0 for the
    // steel class, 1 for the high-strength class and the spare option. The thermal option is not
    // tested, so its 9 stays and is not counted.
    const Case cases[] = {
        {"in range", [](NadEC2Params *) {}, 0, [](const NadEC2Params &) {}},
        {"negative option", [](NadEC2Params *p) { p->opt_nu_1l = -1; }, 1,
         [](const NadEC2Params &p) { EXPECT_EQ(p.opt_nu_1l, 2); }},
        {"bridge option 3", [](NadEC2Params *p) { p->opt_bridge_nu_1 = 3; }, 1,
         [](const NadEC2Params &p) { EXPECT_EQ(p.opt_bridge_nu_1, 2); }},
        {"steel class", [](NadEC2Params *p) { p->steel_class_fire = -1; }, 1,
         [](const NadEC2Params &p) { EXPECT_EQ(p.steel_class_fire, 0); }},
        {"hsc class", [](NadEC2Params *p) { p->hsc_class = 4; }, 1,
         [](const NadEC2Params &p) { EXPECT_EQ(p.hsc_class, 1); }},
        {"spare option", [](NadEC2Params *p) { p->spare_option = 3; }, 1,
         [](const NadEC2Params &p) { EXPECT_EQ(p.spare_option, 1); }},
        {"thermal option not tested", [](NadEC2Params *p) { p->opt_lambda_c = 9; }, 0,
         [](const NadEC2Params &p) { EXPECT_EQ(p.opt_lambda_c, 9); }},
        {"two faults", [](NadEC2Params *p) { p->opt_k2 = 0; p->opt_lambda_lim = 5; }, 2,
         [](const NadEC2Params &p) { EXPECT_EQ(p.opt_k2, 2); EXPECT_EQ(p.opt_lambda_lim, 2); }},
    };
    for (const Case &c : cases) {
        NadEC2Params p;
        Init_NAD_EC2(&p);
        c.change(&p);
        NadEC2Params unrepaired = p;
        // With 0 the check counts but does not repair, and the byte comparison after it proves
        // that the record stayed as it was.
        EXPECT_EQ(Check_NAD_EC2_Options(&unrepaired, 0), c.count) << c.what;
        EXPECT_EQ(std::memcmp(&unrepaired, &p, sizeof p), 0) << c.what;
        // With 1 it returns the number of faults found, not the number left, so a caller can still
        // report what was wrong.
        EXPECT_EQ(Check_NAD_EC2_Options(&p, 1), c.count) << c.what;
        c.expect(p);
        // A second check finding nothing shows that the repaired values are themselves in range.
        EXPECT_EQ(Check_NAD_EC2_Options(&p, 0), 0) << c.what;
    }
    NadEC2Params de;
    Init_NAD_EC2(&de);
    de.national_code = 1;
    // For a German code the two factors are set to 1.0 even with repair off, and this is not
    // counted as a fault. Callers must not rely on a check with 0 leaving such a record untouched.
    EXPECT_EQ(Check_NAD_EC2_Options(&de, 0), 0);
    EXPECT_DOUBLE_EQ(de.k_hsc_section, 1.0);
    EXPECT_DOUBLE_EQ(de.k_m_hsc, 1.0);
    // A missing record has no faults to count, so the result is 0, whereas the comparison below
    // returns 1 for one.
    EXPECT_EQ(Check_NAD_EC2_Options(nullptr, 1), 0);
}

TEST(NadEC2, CompareAndCopy)
{
    NadEC2Params a, b;
    Init_NAD_EC2(&a);
    Init_NAD_EC2(&b);
    b.spare_value[0] = 5; // never compared
    EXPECT_EQ(Compare_NAD_EC2(&a, &b), 0);
    b.spare_option = 1;
    EXPECT_EQ(Compare_NAD_EC2(&a, &b), 1);
    // The spare option still differs here; version 0 overrides it. A caller that needs a true
    // comparison must make sure that both records have a version.
    b.version = 0; // a record that was never read whole equals any other
    EXPECT_EQ(Compare_NAD_EC2(&a, &b), 0);
    Init_NAD_EC2(&b);
    b.inclination_base = 200.0001;
    EXPECT_EQ(Compare_NAD_EC2(&a, &b), 0);
    // The inclination base from the line before is still off by 0.0001 and within the tolerance,
    // so the 1 comes from r_inf.
    b.r_inf[1] = 0.001;
    EXPECT_EQ(Compare_NAD_EC2(&a, &b), 1);
    EXPECT_EQ(Compare_NAD_EC2(&a, nullptr), 1);

    NadEC2Params dst;
    Init_NAD_EC2(&dst);
    // Version and second spare value get numbers that the source does not have, to show that the
    // copy leaves both alone.
    dst.version = 7;
    dst.spare_value[1] = 3;
    Init_NAD_EC2_For_Norm(1, &b);
    b.national_code = 1;
    // The changed text is in no default set, so finding it in dst proves that the name arrays are
    // copied too.
    std::strcpy(b.joint_surface[0], "anders");
    Copy_NAD_EC2(&dst, &b);
    EXPECT_EQ(dst.version, 7);
    EXPECT_DOUBLE_EQ(dst.spare_value[1], 3);
    EXPECT_EQ(dst.national_code, 1);
    EXPECT_STREQ(dst.joint_surface[0], "anders");
    // The copy does not carry the version, so it is matched by hand before the two records are
    // compared.
    dst.version = b.version;
    EXPECT_EQ(Compare_NAD_EC2(&dst, &b), 0);
}

TEST(NadEC2, OlderGermanStandardByNormCode)
{
    NadEC2Params ec, norm4, old;
    Init_NAD_EC2(&ec);
    Init_NAD_EC2_For_Norm(4, &norm4);
    // Norm codes 4 and 21 must give the plain defaults, down to the last byte.
    EXPECT_EQ(std::memcmp(&ec, &norm4, sizeof ec), 0);
    Init_NAD_EC2_For_Norm(21, &norm4);
    EXPECT_EQ(std::memcmp(&ec, &norm4, sizeof ec), 0);

    // The name variant is a setting of the whole program and not of the record. It is saved here
    // and put back at the end, or later tests would get other values for norm code 1.
    int variant = Get_Norm_Name_Variant();
    Set_Norm_Name_Variant(1);
    // The variant is looked up during this call, so it has to be set before.
    Init_NAD_EC2_For_Norm(1, &old);
    EXPECT_DOUBLE_EQ(old.gamma_c[3], 1.3);
    EXPECT_DOUBLE_EQ(old.gamma_s_bridge[0], 1.5);
    EXPECT_DOUBLE_EQ(old.alpha_cc, 0.85);
    EXPECT_DOUBLE_EQ(old.bridge_alpha_cc, 0.85);
    // This is the cotangent of 60 degrees, 1 / sqrt(3), rounded to seven decimals. The stored
    // number is the rounded one, so a computed root would fail this comparison.
    EXPECT_DOUBLE_EQ(old.cot_theta_min, 0.5773503);
    EXPECT_DOUBLE_EQ(old.bridge_cot_theta_max, 3.0);
    EXPECT_DOUBLE_EQ(old.bridge_k3_stress, 0.0);
    EXPECT_DOUBLE_EQ(old.c_min_dur[2], 1.0);
    EXPECT_EQ(old.opt_k2, 1);
    EXPECT_DOUBLE_EQ(old.joint_c[0], 2.4);
    EXPECT_DOUBLE_EQ(old.joint_nu[3], 0.75);
    Set_Norm_Name_Variant(0);
    // The same norm code under the other variant gives different joint values: joint_c[0] is 0.5
    // now and was 2.4 before.
    Init_NAD_EC2_For_Norm(1, &old);
    EXPECT_DOUBLE_EQ(old.joint_c[0], 0.5);
    EXPECT_DOUBLE_EQ(old.joint_nu[1], 0.5);
    Set_Norm_Name_Variant(variant);
}

} } // namespace ec2_test
