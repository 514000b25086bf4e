// EN 1993 part of the national-annex sets: initial values, block text,
// versions, compare and copy.
#include <cstring>

#include "nad/nadec3.h"
#include "nad/nadio.h"
#include "nad/nadsect.h"
#include "nadtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ec3_test { namespace {

namespace {

// The number after each title is the version of the sub-record, not a factor. Later tests cut and
// patch this string by searching for " EC3-8" and for the 20 characters " 4 1.000000 1.000000",
// and by dropping its last 10 characters, so a change of spacing here reaches them too.
const char *const kRecommendedBlock =
    " EC3-1 Parameter\n"
    " 4 1.000000 1.000000 1.250000 1.000000 1.000000 1.250000 0 1.000000\n"
    " 0.400000 0.750000 0 1.000000 1 1.000000\n"
    " EC3-8 Parameter\n"
    " 4 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
    " 3 1.200000\n"
    " 1.000000 1.150000 1.150000 1.350000\n"
    " 1.000000\n";

// Fixes the third argument at 1, for text that begins directly with the part's own block, and so
// gives the reader the two-argument shape the read helpers take. The tests on older set files call
// the reader with 0 instead.
int Read3(FILE *f, NadEC3Params *p) { return Read_NAD_EC3(f, p, 1); }

} // namespace

// The partial factors of EN 1993-1-1 and the German annex (NA to DIN EN
// 1993-1-1: gamma_M1 = 1.10, accidental gamma_M2 = 1.15, f also in the
// general case).
TEST(NadEC3, InitialValuesRecommendedAndGerman)
{
    // Both records are filled with 0x55 bytes first, so a field that an initialiser forgets holds
    // an absurd value instead of passing by chance on whatever lay on the stack.
    NadEC3Params ec, de;
    std::memset(&ec, 0x55, sizeof ec);
    std::memset(&de, 0x55, sizeof de);
    Init_NAD_EC3(&ec);
    Init_NAD_EC3_DE(&de);
    EXPECT_EQ(ec.national_code, 0);
    EXPECT_EQ(de.national_code, 1);
    // A pointer to member lets one table row name a field, so a single loop reads the same field
    // from both records, and the name identifies the row in a failure message.
    struct Row { const char *name; double NadEC3_1Params::*field; double ec, de; };
    // Rows with equal columns matter as well: they catch a German initialiser that changes more
    // than the factors its annex sets.
    const Row rows[] = {
        {"gamma_M0", &NadEC3_1Params::gamma_M0, 1.00, 1.00},
        {"gamma_M1", &NadEC3_1Params::gamma_M1, 1.00, 1.10},
        {"gamma_M2", &NadEC3_1Params::gamma_M2, 1.25, 1.25},
        {"gamma_M0_acc", &NadEC3_1Params::gamma_M0_acc, 1.00, 1.00},
        {"gamma_M1_acc", &NadEC3_1Params::gamma_M1_acc, 1.00, 1.00},
        {"gamma_M2_acc", &NadEC3_1Params::gamma_M2_acc, 1.25, 1.15},
        {"gamma_M_fi", &NadEC3_1Params::gamma_M_fi, 1.00, 1.00},
        {"lambda_LT0", &NadEC3_1Params::lambda_LT0, 0.40, 0.40},
        {"beta_LT", &NadEC3_1Params::beta_LT, 0.75, 0.75},
        {"f_value", &NadEC3_1Params::f_value, 1.0, 1.0},
        {"kc", &NadEC3_1Params::kc, 1.0, 1.0},
    };
    for (const Row &r : rows) {
        EXPECT_DOUBLE_EQ(ec.ec3_1.*r.field, r.ec) << r.name;
        EXPECT_DOUBLE_EQ(de.ec3_1.*r.field, r.de) << r.name;
    }
    EXPECT_EQ(ec.ec3_1.use_f_general_case, 0);
    EXPECT_EQ(de.ec3_1.use_f_general_case, 1);
    // From here on both records must agree: the German initialiser keeps the recommended joint
    // values and the newest version number, 4, in each sub-record.
    for (const NadEC3Params *p : {&ec, &de}) {
        EXPECT_EQ(p->ec3_1.version, 4);
        EXPECT_EQ(p->ec3_1.f_given, 0);
        EXPECT_EQ(p->ec3_1.kc_from_table, 1);
        const NadEC3_8Params &e = p->ec3_8;
        EXPECT_EQ(e.version, 4);
        // The values stand in the order of the EC3-8 block: six joint factors, eta, the four
        // gamma_Mf factors, then gamma_M_ser. The array of expected values is matched by index, so
        // the two lists can only be reordered together; the integer note between them is checked
        // on its own.
        const double joints[] = {e.gamma_M3, e.gamma_M4, e.gamma_M5, e.gamma_M6_ser,
                                 e.gamma_M7, e.gamma_M3_ser, e.eta, e.gamma_Mf_dt_low,
                                 e.gamma_Mf_sl_low, e.gamma_Mf_dt_high, e.gamma_Mf_sl_high,
                                 e.gamma_M_ser};
        const double expected[] = {1.25, 1.00, 1.00, 1.00, 1.10, 1.10, 1.20,
                                   1.00, 1.15, 1.15, 1.35, 1.00};
        for (int i = 0; i < 12; i++)
            EXPECT_DOUBLE_EQ(joints[i], expected[i]) << "EC3-8 value " << i;
        EXPECT_EQ(e.shear_lag_note, 3);
    }
}

// Pins the written text character by character, then sends a changed German record through writer
// and reader, and last tries null arguments.
TEST(NadEC3, BlockTextAndRoundTrip)
{
    NadEC3Params ec;
    Init_NAD_EC3(&ec);
    ec.national_code = 7; // not written: the set file header carries it
    EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC3(f, &ec), WRITE_OK); }), kRecommendedBlock);

    NadEC3Params de;
    Init_NAD_EC3_DE(&de);
    de.ec3_1.version = 1; // the writers always write version 4
    // Six decimals are what the block's format holds, so this value comes back unchanged; a
    // seventh would be rounded off and fail the comparison below.
    de.ec3_8.gamma_Mf_sl_high = 1.234567;
    de.ec3_8.shear_lag_note = 2;
    NadEC3Params back;
    Expect_Round_Trip<NadEC3Params>(de, Write_NAD_EC3, Read3, &back);
    EXPECT_EQ(back.ec3_1.version, 4);
    EXPECT_EQ(back.ec3_8.version, 4);
    EXPECT_EQ(back.national_code, 0); // stays 0 until the set's header sets it
    EXPECT_DOUBLE_EQ(back.ec3_1.gamma_M1, 1.10);
    EXPECT_DOUBLE_EQ(back.ec3_8.gamma_Mf_sl_high, 1.234567);
    EXPECT_EQ(back.ec3_8.shear_lag_note, 2);

    // A null stream or a null record gives 0, and with a null record not a single character
    // reaches the stream.
    EXPECT_EQ(Write_NAD_EC3(nullptr, &de), 0);
    EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC3(f, nullptr), 0); }), "");
}

// Calls the sub-record readers directly. A version that lacks a value must still leave a complete
// record, with the recommended value in the gap.
TEST(NadEC3, OlderSubRecordVersions)
{
    NadEC3_1Params a;
    // Starting from the German record makes leftovers visible: its general-case flag is 1, so the
    // 0 expected below can only come from the reader resetting what version 1 does not hold.
    Init_NAD_EC3_1_DE(&a);
    // Version 1: the persistent and accidental factors only.
    ASSERT_EQ(Read_Text(" 1 1.05 1.1 1.3 1.01 1.02 1.2\n", &a, Read_NAD_EC3_1), NAD_READ_OK);
    // The version stays as read and is not raised to 4; the compare rules depend on it.
    EXPECT_EQ(a.version, 1);
    // The six numbers are M0, M1, M2 and then the same three for the accidental situation, so 1.05
    // is the first and 1.2 the last.
    EXPECT_DOUBLE_EQ(a.gamma_M0, 1.05);
    EXPECT_DOUBLE_EQ(a.gamma_M2_acc, 1.2);
    EXPECT_EQ(a.use_f_general_case, 0); // recommended, also over a German record
    EXPECT_DOUBLE_EQ(a.gamma_M_fi, 1.0);
    EXPECT_DOUBLE_EQ(a.lambda_LT0, 0.4);

    // Version 4 whose buckling line holds two values still counts as read.
    ASSERT_EQ(Read_Text(" 4 1 1.1 1.25 1 1 1.15 1 1\n 0.2 0.9\n EC3-8 Parameter\n", &a,
                        Read_NAD_EC3_1),
              NAD_READ_OK);
    // The second line supplies only 0.2 and 0.9. The next thing in the text is the EC3-8 title,
    // where no number can be read, so the four values still due take their recommended 0, 1.0, 1
    // and 1.0.
    EXPECT_DOUBLE_EQ(a.lambda_LT0, 0.2);
    EXPECT_DOUBLE_EQ(a.beta_LT, 0.9);
    EXPECT_EQ(a.f_given, 0);
    EXPECT_DOUBLE_EQ(a.f_value, 1.0);
    EXPECT_EQ(a.kc_from_table, 1);
    EXPECT_DOUBLE_EQ(a.kc, 1.0);

    // Left uninitialised on purpose of the checks: every value expected below has to come from the
    // text or from the reader's own defaults.
    NadEC3_8Params b;
    ASSERT_EQ(Read_Text(" 1 1.3 1.1 1.2 1.3 1.4 1.5", &b, Read_NAD_EC3_8), NAD_READ_OK);
    EXPECT_EQ(b.version, 1);
    EXPECT_DOUBLE_EQ(b.gamma_M3, 1.3);
    EXPECT_DOUBLE_EQ(b.gamma_M3_ser, 1.5);
    EXPECT_EQ(b.shear_lag_note, 3);
    EXPECT_DOUBLE_EQ(b.eta, 1.2);
    EXPECT_DOUBLE_EQ(b.gamma_Mf_sl_high, 1.35);
    // After the six joint factors come the note 2, eta 1.1 and the gamma_Mf factors 1, 2, 3, 4, so
    // gamma_Mf_sl_high is 4. Version 3 ends there, and gamma_M_ser becomes 1.0. The values may
    // share one line although the writer spreads them over several.
    ASSERT_EQ(Read_Text(" 3 1 1 1 1 1 1 2 1.1 1 2 3 4\n", &b, Read_NAD_EC3_8), NAD_READ_OK);
    EXPECT_EQ(b.version, 3);
    EXPECT_EQ(b.shear_lag_note, 2);
    EXPECT_DOUBLE_EQ(b.gamma_Mf_sl_high, 4.0);
    EXPECT_DOUBLE_EQ(b.gamma_M_ser, 1.0);
}

// A block that is newer than the program, damaged or cut short leaves the
// record as it was.
TEST(NadEC3, RefusedBlocksLeaveTheRecord)
{
    struct Case { const char *text; int result; };
    // A newer version has a result of its own, distinct from damage. Each remaining text breaks
    // off or goes wrong at a different place, so a reader that stored values while still parsing
    // would be caught halfway.
    const Case ec3_1[] = {
        {" 5 1 1 1 1 1 1 1 1\n 0.4 0.75 0 1 1 1\n", NAD_READ_NEWER},
        {" 3 1 1.1 1.25 1 1 1.15 1\n", NAD_READ_FAILED},    // gamma_M_fi missing
        {" 2 1 1.1 abc 1 1 1.15 1\n", NAD_READ_FAILED},     // not a number
        {" 2 1 1.1 nan 1 1 1.15 1\n", NAD_READ_FAILED},     // not finite
        {" 99999999999 1 1 1\n", NAD_READ_FAILED},         // int out of range
        {" 4 1 1.1 1.25 1 1 1.15 1 1\n", NAD_READ_FAILED},  // ends before the last line
        {"", NAD_READ_FAILED},
    };
    NadEC3_1Params a;
    Init_NAD_EC3_1_DE(&a);
    // A value neither initialiser gives, so a record reset to defaults by a refused read is
    // noticed as well as one partly overwritten.
    a.gamma_M0 = 0.5;
    Expect_Read_Results(ec3_1, a, Read_NAD_EC3_1);
    // The second text has the note but no eta, which version 2 requires; the third stops after the
    // four gamma_Mf factors, without the gamma_M_ser of version 4.
    const Case ec3_8[] = {
        {" 5 1 1 1 1 1 1 3 1.2 1 1 1 1 1 7\n", NAD_READ_NEWER},
        {" 2 1 1 1 1 1 1 3\n", NAD_READ_FAILED},
        {" 4 1 1 1 1 1 1 3 1.2 1 1 1 1\n", NAD_READ_FAILED},
    };
    NadEC3_8Params b;
    Init_NAD_EC3_8(&b);
    b.eta = 1.0;
    Expect_Read_Results(ec3_8, b, Read_NAD_EC3_8);
    // A damaged EC3-8 sub-record refuses the whole part.
    std::string text = kRecommendedBlock;
    // Ten characters are exactly the last line, " 1.000000" and its line end, which holds
    // gamma_M_ser. The EC3-1 half is still complete, yet none of it may reach the record.
    text.resize(text.size() - 10);
    NadEC3Params p;
    Init_NAD_EC3_DE(&p);
    EXPECT_EQ(Read_Leaves_Record(text, p, Read3), NAD_READ_FAILED);
}

// A block that ends after EC3-1 is read successfully, unlike one whose EC3-8 part has begun and is
// damaged.
TEST(NadEC3, SectionWithoutEC3_8Block)
{
    std::string text = kRecommendedBlock;
    text = text.substr(0, text.find(" EC3-8"));
    // Swaps 20 characters for 20, changing only gamma_M1 from 1.0 to 1.1, to show that the value
    // came from the text.
    text.replace(text.find(" 4 1.000000 1.000000"), 20, " 4 1.000000 1.100000");
    NadEC3Params p;
    Init_NAD_EC3_DE(&p);
    ASSERT_EQ(Read_Text(text, &p, Read3), NAD_READ_OK);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M1, 1.1);
    EXPECT_EQ(p.ec3_8.version, 0);
    NadEC3_8Params other;
    Init_NAD_EC3_8(&other);
    other.eta = 2.0;
    // Version 0 marks the joint part as not given, and the compare then reports no difference,
    // even against a version 4 record with eta 2.0.
    EXPECT_EQ(Compare_NAD_EC3_8(&p.ec3_8, &other), 0);
}

// Entries of the older set files: three layouts, found before the next "#NAD".
TEST(NadEC3, OlderSetFileLayouts)
{
    FILE *f = Stream_Of(Fixture_Text("nad/ec3_old_sets.txt"));
    ASSERT_NE(f, nullptr);

    // Entry 1: " EC3-8 Parameter", national code, untitled EC3-1, six joint factors.
    ASSERT_EQ(Find_NAD_Section(f, "#NAD", nullptr, nullptr), NAD_SECTION_FOUND);
    NadEC3Params p;
    Init_NAD_EC3(&p);
    // With 0 as third argument the reader looks for the part's title itself, starting from where
    // the section search left the file.
    ASSERT_EQ(Read_NAD_EC3(f, &p, 0), NAD_READ_OK);
    EXPECT_EQ(p.national_code, 1);
    EXPECT_EQ(p.ec3_1.version, 2);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M1, 1.1);
    EXPECT_EQ(p.ec3_1.use_f_general_case, 1);
    // This layout carries no version for its joint factors, so the version is 0 although six
    // factors were read; the values it lacks are the recommended ones.
    EXPECT_EQ(p.ec3_8.version, 0);
    const double joints[] = {p.ec3_8.gamma_M3, p.ec3_8.gamma_M4, p.ec3_8.gamma_M5,
                             p.ec3_8.gamma_M6_ser, p.ec3_8.gamma_M7, p.ec3_8.gamma_M3_ser};
    const double expected[] = {1.3, 1.05, 1.15, 1.2, 1.0, 1.15};
    for (int i = 0; i < 6; i++)
        EXPECT_DOUBLE_EQ(joints[i], expected[i]) << i;
    EXPECT_EQ(p.ec3_8.shear_lag_note, 3);
    EXPECT_DOUBLE_EQ(p.ec3_8.eta, 1.2);
    EXPECT_DOUBLE_EQ(p.ec3_8.gamma_Mf_sl_low, 1.15);
    EXPECT_DOUBLE_EQ(p.ec3_8.gamma_M_ser, 1.0);

    // Entry 2 has no EC3 part: recommended values, and the file stays before "#NAD".
    ASSERT_EQ(Find_NAD_Section(f, "#NAD 2", nullptr, nullptr), NAD_SECTION_FOUND);
    // The German gamma_M1 of 1.1 has to turn into 1.0 below: an absent part resets the record,
    // whereas a refused block leaves it alone.
    Init_NAD_EC3_DE(&p);
    // The position is compared after the call because the search for the missing part must not run
    // into the next entry or use up its header line.
    long at = std::ftell(f);
    EXPECT_EQ(Read_NAD_EC3(f, &p, 0), NAD_READ_ABSENT);
    EXPECT_EQ(std::ftell(f), at);
    EXPECT_EQ(p.national_code, 0);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M1, 1.0);

    // Entry 3: " EC3 Parameter" with its code, then both titled blocks.
    Find_NAD_Section(f, "#NAD 3", nullptr, nullptr);
    ASSERT_EQ(Read_NAD_EC3(f, &p, 0), NAD_READ_OK);
    EXPECT_EQ(p.national_code, 1);
    // The two titled blocks carry their versions independently: 3 brings gamma_M_fi, here 1.05,
    // and 2 brings the note and eta, here 2 and 1.1.
    EXPECT_EQ(p.ec3_1.version, 3);
    EXPECT_DOUBLE_EQ(p.ec3_1.gamma_M_fi, 1.05);
    EXPECT_EQ(p.ec3_8.version, 2);
    EXPECT_DOUBLE_EQ(p.ec3_8.eta, 1.1);
    EXPECT_EQ(p.ec3_8.shear_lag_note, 2);
    std::fclose(f);
}

// These compares answer 1 when records differ and 0 when they agree, the reverse of the EN 1996
// and EN 1999 ones.
TEST(NadEC3, CompareRules)
{
    NadEC3_1Params a, b;
    Init_NAD_EC3_1(&a);
    Init_NAD_EC3_1_DE(&b);
    EXPECT_EQ(Compare_NAD_EC3_1(&a, &b), 1);
    a.version = b.version = 1; // too old to compare
    EXPECT_EQ(Compare_NAD_EC3_1(&a, &b), 0);

    // The lambdas capture nothing and so convert to plain function pointers. Each applies one
    // change to a record otherwise equal to its partner.
    struct Case { const char *what; void (*change)(NadEC3_1Params *); int differs; };
    const Case cases[] = {
        {"equal", [](NadEC3_1Params *) {}, 0},
        {"0.0001 apart", [](NadEC3_1Params *p) { p->gamma_M2 = 1.2501; }, 0},
        {"gamma_M1", [](NadEC3_1Params *p) { p->gamma_M1 = 1.1; }, 1},
        {"0.00011 apart", [](NadEC3_1Params *p) { p->kc = 1.00011; }, 1},
        {"flag", [](NadEC3_1Params *p) { p->f_given = 1; }, 1},
        {"fire factor", [](NadEC3_1Params *p) { p->gamma_M_fi = 1.1; }, 1},
    };
    for (const Case &c : cases) {
        // Both records are reset in each pass, so one case's change cannot carry over into the
        // next.
        Init_NAD_EC3_1(&a);
        Init_NAD_EC3_1(&b);
        c.change(&b);
        EXPECT_EQ(Compare_NAD_EC3_1(&a, &b), c.differs) << c.what;
    }
    // Exactly 0.0001 apart counts as equal also where binary rounding makes
    // the difference a little larger.
    Init_NAD_EC3_1(&a);
    Init_NAD_EC3_1(&b);
    a.gamma_M1 = 2.0;
    b.gamma_M1 = 2.0001;
    // Together with the 0.00011 case above this bounds the tolerance from both sides: any
    // allowance for rounding has to stay below 0.00001.
    EXPECT_EQ(Compare_NAD_EC3_1(&a, &b), 0);

    NadEC3_8Params c8, d8;
    Init_NAD_EC3_8(&c8);
    Init_NAD_EC3_8(&d8);
    // A null partner counts as different.
    EXPECT_EQ(Compare_NAD_EC3_8(&c8, nullptr), 1);
    d8.shear_lag_note = 2;
    EXPECT_EQ(Compare_NAD_EC3_8(&c8, &d8), 1);

    NadEC3Params x, y;
    Init_NAD_EC3(&x);
    Init_NAD_EC3(&y);
    EXPECT_EQ(Compare_NAD_EC3(&x, &y), 0);
    // In the compare of the whole part the national code alone is enough to make two records
    // differ.
    y.national_code = 1;
    EXPECT_EQ(Compare_NAD_EC3(&x, &y), 1);
}

// Copying moves the values only; the target's national code and both of its versions stay.
TEST(NadEC3, CopyKeepsCodeAndVersions)
{
    NadEC3Params dst, src;
    Init_NAD_EC3(&dst);
    // Versions 2 and 0 differ from the source's 4, so an assignment of the whole record would
    // show.
    dst.ec3_1.version = 2;
    dst.ec3_8.version = 0;
    Init_NAD_EC3_DE(&src);
    src.ec3_8.eta = 1.0;
    Copy_NAD_EC3(&dst, &src);
    EXPECT_EQ(dst.national_code, 0);
    EXPECT_EQ(dst.ec3_1.version, 2);
    EXPECT_EQ(dst.ec3_8.version, 0);
    EXPECT_DOUBLE_EQ(dst.ec3_1.gamma_M1, 1.1);
    EXPECT_EQ(dst.ec3_1.use_f_general_case, 1);
    EXPECT_DOUBLE_EQ(dst.ec3_8.eta, 1.0);
    Copy_NAD_EC3(&dst, nullptr); // ignored
    // The code has its own setter because the copy does not carry it.
    Set_NAD_EC3_Code(&dst, 5);
    EXPECT_EQ(dst.national_code, 5);
}

} } // namespace ec3_test
