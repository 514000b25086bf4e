// Section definitions: defaults, shapes, type changes, cuts, the request and
// the text form; the imported-section list they refer to.
#include "kvixextr/seccheck/secdef.h"

#include "kvixextr/profil/profil.h"
#include "kvixextr/profil/profilkat.h"
#include "kvixextr/qimport/qimport.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace secdef_test { namespace {

namespace {

using testutil::Stream_Of;
using testutil::Written;

// Gives each test an initialised definition to alter. A failed initialiser is reported by EXPECT,
// which does not stop the test.
SectionDefinition Fresh()
{
    SectionDefinition d;
    EXPECT_EQ(Init_Section_Definition(&d), 1);
    return d;
}

// Builds an I-section (type 0) by its dimensions, with grade 5 and auxiliary code 100. The shape
// values start with h, b, web thickness and flange thickness; the two ends differ in h alone, so
// that interpolation and cuts show up in place 0 only. With haunch 0 the setter takes the start
// shape for both ends and h_end has no effect.
SectionDefinition I_Section(int haunch, double h_start, double h_end)
{
    SectionDefinition d = Fresh();
    SectionShapeValues a{h_start, 15, 0.7, 1.1, 0, 0, 0, 0, 0, 0}, b = a;
    b.h = h_end;
    EXPECT_EQ(Set_Section_Definition_User(&d, 5, 100, 0, haunch, &a, &b), 1);
    return d;
}

// Adds an imported section to the list that Count_Qimport_Sections counts; the caller gets a
// pointer into that list and no reference is counted yet. The list is shared by the whole process,
// so the positions the tests expect hold only if it is empty when they start.
QimportSection *New_Section(const char *name, const char *text)
{
    QimportSection *s = New_Qimport_Section();
    s->kind = 1;
    // The name is filled up with blanks to 24 characters.
    std::snprintf(s->name, sizeof s->name, "%-24s", name);
    // The size includes the terminating zero, so the memcpy below takes it along and text stays a
    // C string.
    s->size = (int)std::strlen(text) + 1;
    s->text = static_cast<char *>(std::malloc(s->size));
    std::memcpy(s->text, text, s->size);
    return s;
}

TEST(SectionDefinition, Defaults)
{
    // The defaults describe a catalogue profile (user_dims 0), not a shape by dimensions. Series
    // and entry, the name and the record number have to name the same profile; the check against
    // the catalogue below guards that.
    SectionDefinition d = Fresh();
    EXPECT_EQ(d.type, 0);
    EXPECT_EQ(d.grade_id, 5);
    EXPECT_EQ(d.aux_code, 110);
    EXPECT_EQ(d.user_dims, 0);
    EXPECT_EQ(d.series, 5);
    EXPECT_EQ(d.entry, 32);
    EXPECT_EQ(d.record_number, SECTION_DEFAULT_RECORD);
    EXPECT_EQ(d.option_word, 7319);
    EXPECT_EQ(d.params[0], 180.0);
    EXPECT_EQ(d.params[1], 1.0);
    EXPECT_EQ(d.params[2], 0.0);
    EXPECT_STREQ(d.name, "IPE300");
    EXPECT_EQ(d.imported, nullptr);
    // The default name is the catalogue's entry 32 of series 5.
    EXPECT_STREQ(Get_Profile_Series_Name(d.series, d.entry), "IPE300");
    EXPECT_EQ(Init_Section_Definition(nullptr), 0);
}

// The positions passed here are fractions of the length, 0 at the start and 1 at the end. They are
// binary fractions, so the interpolated values come out exact and EXPECT_EQ can be used.
TEST(SectionDefinition, HaunchInterpolatesTheRequestAndCuts)
{
    SectionDefinition d = I_Section(1, 30, 50);
    SectionRequest r{};
    SectionCheckDimensions k{};
    // A marker text: the request must leave the buffer alone for a shape by dimensions, so a
    // caller cannot count on finding a name there.
    char name[SECTION_REQUEST_NAME_SIZE] = "untouched";
    // At the middle h = 30 + 0.5 * (50 - 30) = 40; the other three dimensions are equal at both
    // ends and pass through unchanged.
    ASSERT_EQ(Make_Section_Request(&d, &r, &k, 0.5, name), 1);
    EXPECT_EQ(r.kind, 1);
    EXPECT_EQ(r.record_number, 0);
    EXPECT_EQ(r.grade_id, 5);
    EXPECT_FLOAT_EQ(k.k[0], 40.0f);
    EXPECT_FLOAT_EQ(k.k[1], 15.0f);
    EXPECT_FLOAT_EQ(k.k[2], 0.7f);
    EXPECT_FLOAT_EQ(k.k[3], 1.1f);
    EXPECT_STREQ(name, "untouched");  // a shape by dimensions is named by the driver
    EXPECT_EQ(d.start[0], 30.0);      // the definition itself is not changed

    SectionDefinition c;
    Init_Section_Definition(&c);
    // The copy takes the shape at one position, h = 30 + 0.25 * 20 = 35, for both of its ends, yet
    // keeps the haunch flag at 1.
    ASSERT_EQ(Copy_Section_Definition_At(&c, &d, 0.25), 1);
    EXPECT_EQ(c.haunch, 1);
    EXPECT_EQ(c.start[0], 35.0);
    EXPECT_EQ(c.end[0], 35.0);

    // Both new ends come from the old ones: 30 + 0.25 * 20 = 35 and 30 + 0.75 * 20 = 45. Were the
    // start overwritten first and the end worked out from it, the end would be 35 + 0.75 * 15 =
    // 46.25.
    ASSERT_EQ(Cut_Section_Definition(&d, 0.25, 0.75), 1);
    EXPECT_EQ(d.start[0], 35.0);
    EXPECT_EQ(d.end[0], 45.0);
    // Fractions refer to the piece left by the previous cut, now 35 to 45, so its middle is 40 and
    // no longer the 40 of the first length by coincidence of the numbers only.
    ASSERT_EQ(Cut_Section_Definition(&d, 0.0, 0.5), 1);  // from the start: only the end moves
    EXPECT_EQ(d.start[0], 35.0);
    EXPECT_EQ(d.end[0], 40.0);
    // The piece now runs from 35 to 40, which puts the new start at 37.5.
    ASSERT_EQ(Cut_Section_Definition(&d, 0.5, 1.0), 1);  // to the end: only the start moves
    EXPECT_EQ(d.start[0], 37.5);
    EXPECT_EQ(d.end[0], 40.0);

    // Without haunch nothing is interpolated or cut.
    SectionDefinition plain = I_Section(0, 30, 50);
    // The setter was given h = 50 for the end and dropped it.
    EXPECT_EQ(plain.end[0], 30.0);
    ASSERT_EQ(Cut_Section_Definition(&plain, 0.2, 0.4), 1);
    EXPECT_EQ(plain.start[0], 30.0);
}

TEST(SectionDefinition, DimensionBlocksByType)
{
    // d0..d9 = 1..10; the block as the checks read it.
    struct Case {
        // The kind is type + 1 up to type 12 and type + 2 for types 13 and 14, so one fixed offset
        // does not turn a type into a kind.
        int type, kind;
        // Since start[i] holds i + 1, a number names the place it was read from. Type 0 expects 1,
        // 2, 7, 6: h and b from places 0 and 1, then the web thickness from place 6 before the
        // flange thickness from place 5.
        float k[8];
    } cases[] = {
        {0, 1, {1, 2, 7, 6, 0, 0, 0, 0}},  {2, 3, {1, 2, 7, 6, 0, 0, 0, 0}},
        {6, 7, {1, 0, 6, 0, 0, 0, 0, 0}},  {7, 8, {3, 1, 5, 0, 3, 1, 4, 4}},
        {8, 9, {3, 6, 7, 8, 2, 5, 8, 1}},  {9, 10, {2, 5, 6, 7, 2, 4, 6, 1}},
        {10, 11, {1, 2, 0, 0, 0, 0, 0, 0}}, {11, 12, {1, 0, 0, 0, 0, 0, 0, 0}},
        {12, 13, {1, 6, 5, 7, 2, 3, 0, 0}}, {13, 15, {1, 2, 3, 4, 5, 6, 7, 8}},
        {14, 16, {1, 2, 3, 4, 5, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        SectionDefinition d = Fresh();
        // The type is set directly instead of by Change_Section_Definition_Type, which would
        // convert the dimensions.
        d.type = c.type;
        // Selects the dimensions as the source of the request; with 0 it would be made from the
        // profile name.
        d.user_dims = 1;
        for (int i = 0; i < 10; ++i)
            d.start[i] = i + 1;
        SectionRequest r{};
        SectionCheckDimensions k{};
        char name[SECTION_REQUEST_NAME_SIZE];
        ASSERT_EQ(Get_Section_Definition_Request(&d, 0, &r, &k, name), 1);
        EXPECT_EQ(r.kind, c.kind);
        for (int i = 0; i < 8; ++i)
            EXPECT_FLOAT_EQ(k.k[i], c.k[i]) << i;
    }
    SectionDefinition d = Fresh();
    // One past the last type. The request is refused and its kind becomes -1, which differs from
    // the 0 it started with, the kind of a profile given by name.
    d.type = SECTION_TYPE_COUNT;
    d.user_dims = 1;
    SectionRequest r{};
    SectionCheckDimensions k{};
    char name[SECTION_REQUEST_NAME_SIZE];
    EXPECT_EQ(Make_Section_Request(&d, &r, &k, 0, name), 0);
    EXPECT_EQ(r.kind, -1);
    EXPECT_EQ(Get_Section_Definition_Request(&d, 0, &r, nullptr, name), 0);
}

TEST(SectionDefinition, RolledAndImportedRequestNames)
{
    SectionDefinition d = Fresh();
    std::snprintf(d.name, sizeof d.name, "HEA200");
    d.turned = 1;
    // The stored record number goes into the request as it stands; it is not looked up again from
    // the name.
    d.record_number = 77;
    SectionRequest r{};
    SectionCheckDimensions k{};
    char name[SECTION_REQUEST_NAME_SIZE];
    ASSERT_EQ(Make_Section_Request(&d, &r, &k, 0, name), 1);
    // Four characters stand before the profile name, the first being '-' when the section is
    // turned. The name is filled up to 35 characters, so "-   " with HEA200 and 29 blanks makes 39
    // in all.
    EXPECT_EQ(std::string(name), "-   HEA200" + std::string(29, ' '));
    EXPECT_EQ(r.kind, 0);
    EXPECT_EQ(r.record_number, 77);
    d.turned = 0;
    ASSERT_EQ(Make_Section_Request(&d, &r, &k, 0, name), 1);
    EXPECT_EQ(std::string(name).substr(0, 10), "    HEA200");

    // Six sections ahead of the one under test put it at position 7, the number its request name
    // carries in six digits.
    for (int i = 0; i < 6; ++i)
        New_Section("filler", "\nx");
    QimportSection *s = New_Section("seventh", "\nVALUES");
    SectionDefinition imp;
    Init_Section_Definition(&imp);
    ASSERT_EQ(Set_Section_Definition_Imported(&imp, 5, 100, s), 1);
    // The setter itself counts the reference; the caller must not add another.
    EXPECT_EQ(s->references, 1);
    ASSERT_EQ(Make_Section_Request(&imp, &r, &k, 0, name), 1);
    EXPECT_STREQ(name, "    #Q000007");
    EXPECT_EQ(r.kind, 99);

    // Copies count; a section without users goes with the next clean-up, and a
    // definition whose section is gone gives no request.
    SectionDefinition copy;
    Init_Section_Definition(&copy);
    ASSERT_EQ(Copy_Section_Definition(&copy, &imp), 1);
    EXPECT_EQ(s->references, 2);
    // Releasing drops one reference and returns the section, which stays in the list even at zero
    // references.
    EXPECT_EQ(Release_Section_Definition(&copy), s);
    EXPECT_EQ(Release_Section_Definition(&imp), s);
    EXPECT_EQ(s->references, 0);
    // The six fillers never had a user, so they go as well and the count falls to 0. From here on
    // s must not be used.
    Free_Unused_Qimport_Sections();
    EXPECT_EQ(Count_Qimport_Sections(), 0);
    // A null section is accepted by the setter; the failure shows up only when a request is made.
    ASSERT_EQ(Set_Section_Definition_Imported(&imp, 5, 100, nullptr), 1);
    EXPECT_EQ(Make_Section_Request(&imp, &r, &k, 0, name), 0);
    EXPECT_EQ(r.kind, -1);
}

TEST(SectionDefinition, ShapesAndTypeChanges)
{
    // A tube never keeps end dimensions of its own.
    SectionDefinition tube = Fresh();
    SectionShapeValues a{20, 20, 0.5, 0.5, 0, 0, 0, 0, 0, 0}, b{30, 30, 0.8, 0.8, 0, 0, 0, 0, 0, 0};
    // A haunch is asked for with a second shape of 30 x 30 x 0.8. The flag stays 1, but the end
    // dimensions are overwritten with those of the start.
    ASSERT_EQ(Set_Section_Definition_User(&tube, 5, 100, 6, 1, &a, &b), 1);
    EXPECT_EQ(tube.haunch, 1);
    EXPECT_EQ(0, std::memcmp(tube.start, tube.end, sizeof tube.start));
    EXPECT_EQ(tube.start[0], 20.0);
    EXPECT_EQ(tube.start[5], 0.5);

    // An I-section turned into an upper flange on two webs with lower plates:
    // the missing widths in proportion to the width.
    SectionDefinition d = I_Section(0, 30, 30);
    ASSERT_EQ(Change_Section_Definition_Type(8, &d), 1);
    EXPECT_EQ(d.type, 8);
    // Type 8 orders its places differently: the web thickness 0.7 moves to place 3, and the flange
    // thickness 1.1 fills places 4 and 5. The I-section has no value for places 2, 6 and 7; with b
    // = 15 they become 0.4 * 15 = 6 and 0.2 * 15 = 3.
    double expect[8] = {30, 15, 6, 0.7, 1.1, 1.1, 3, 3};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(d.start[i], expect[i], 1e-12) << i;
    // ... and back keeps what the two share.
    ASSERT_EQ(Change_Section_Definition_Type(0, &d), 1);
    EXPECT_NEAR(d.start[0], 30, 1e-12);
    EXPECT_NEAR(d.start[1], 15, 1e-12);
    EXPECT_NEAR(d.start[5], 1.1, 1e-12);
    EXPECT_NEAR(d.start[6], 0.7, 1e-12);

    // Shape of each type and back: the type's own dimensions survive.
    for (int type = 0; type < SECTION_TYPE_COUNT; ++type) {
        SCOPED_TRACE(type);
        SectionDefinition e = Fresh();
        e.type = type;
        e.user_dims = 1;
        for (int i = 0; i < 10; ++i)
            e.start[i] = e.end[i] = i + 1;
        SectionShapeValues s, t;
        ASSERT_EQ(Get_Section_Definition_Shape(&e, &s, &t), 1);
        SectionDefinition f = e;
        // Clears the start dimensions of the copy, so that what is read back from them must have
        // come through the shape.
        std::memset(f.start, 0, sizeof f.start);
        ASSERT_EQ(Set_Section_Definition_Shape(&f, &s, &t), 1);
        SectionShapeValues s2, t2;
        ASSERT_EQ(Get_Section_Definition_Shape(&f, &s2, &t2), 1);
        // The shapes are compared and not the start arrays, because places the type does not use
        // need not survive. As s and s2 are not initialised, the getter must also fill the values
        // a type has no use for, or the bytes would differ at random.
        EXPECT_EQ(0, std::memcmp(&s, &s2, sizeof s));
    }
}

TEST(SectionDefinition, TextFormRoundTrip)
{
    SectionDefinition d = I_Section(1, 30, 50);
    d.turned = 1, d.wall_entry = 4, d.reserved1 = 0, d.option_word = 123;
    d.params[5] = -2.5;
    // The blanks in the name test that the reader goes by the quotes and does not stop at the
    // first word.
    std::snprintf(d.name, sizeof d.name, "%s", "Q 22 mit Voute");
    // A failed ASSERT inside the lambda leaves only the lambda; the test goes on with whatever was
    // written.
    std::string text = Written([&](FILE *f) { ASSERT_EQ(Write_Section_Definition(f, &d), 1); });
    auto lines = testutil::Lines_Of(text);
    // One line each for type with grade and code, the whole-number fields, the parameters, the
    // start, the end, the quoted name and the position of the imported section, where 0 means
    // none.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "0 5 100");
    EXPECT_EQ(lines[6], "0");

    SectionDefinition r = Fresh();
    FILE *f = Stream_Of(text);
    ASSERT_EQ(Read_Section_Definition(f, &r), 1);
    std::fclose(f);
    // Fields placed ahead of params must agree byte for byte, while the floating-point values pass
    // through decimal text and get a tolerance. Moving a field behind params in the struct takes
    // it out of this comparison.
    EXPECT_EQ(0, std::memcmp(&d, &r, offsetof(SectionDefinition, params)));
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(r.params[i], d.params[i], 1e-6);
        EXPECT_NEAR(r.start[i], d.start[i], 1e-6);
        EXPECT_NEAR(r.end[i], d.end[i], 1e-6);
    }
    EXPECT_STREQ(r.name, d.name);
    EXPECT_EQ(r.imported, nullptr);

    // An imported section is written by its position and read back with a
    // reference of its own.
    New_Section("first", "\na");
    // Placed second, so that the position written is 2 and cannot be mistaken for a flag.
    QimportSection *s = New_Section("second", "\nb");
    SectionDefinition imp = Fresh();
    ASSERT_EQ(Set_Section_Definition_Imported(&imp, 5, 100, s), 1);
    text = Written([&](FILE *g) { ASSERT_EQ(Write_Section_Definition(g, &imp), 1); });
    EXPECT_EQ(testutil::Lines_Of(text).back(), "2");
    SectionDefinition back = Fresh();
    f = Stream_Of(text);
    ASSERT_EQ(Read_Section_Definition(f, &back), 1);
    std::fclose(f);
    EXPECT_EQ(back.imported, s);
    // One reference belongs to imp and one to back: the reader must count its own, or releasing
    // both would count too far down.
    EXPECT_EQ(s->references, 2);
}

// A definition's text with the given parameter and start lines.
std::string Text(const std::string &params, const std::string &start)
{
    // The characters \xAE and \xAF are the quotes around the name. A hex escape in C++ takes in
    // each hex digit that follows, so a name beginning with a digit or A to F must go into a
    // string literal of its own.
    return "0 5 100\n 1 5 32 0 0 311 0 0 0 7319\n " + params + "\n " + start +
           "\n 30 15 0 0 0 1.1 0.7 0 0 0\n\xAEI\xAF\n0\n";
}

TEST(SectionDefinition, DamagedTextIsRefusedWhole)
{
    SectionDefinition d = I_Section(0, 30, 30);
    std::string good = Written([&](FILE *f) { ASSERT_EQ(Write_Section_Definition(f, &d), 1); });
    size_t quote = good.find('\xAE');
    ASSERT_NE(quote, std::string::npos);
    // The five lines of numbers, left intact, so that a text built on them fails because of its
    // name alone. The case with the imported section replaces the leading type digit 0 by 999 and
    // refers to position 5.
    std::string head = good.substr(0, quote);
    std::string close = "\xAF\n0\n";
    struct Case {
        const char *what;
        std::string text;
    } cases[] = {
        {"name of 36 characters", head + "\xAE" + std::string(36, 'N') + close},
        {"empty name", head + "\xAE" + close},
        {"name not closed", head + "\xAEIPE300"},
        {"no quote", head + "IPE300\n0\n"},
        {"imported section that is not there", "999" + good.substr(1, quote - 1) + "\xAEX" + "\xAF\n5\n"},
        {"not a number", Text("180 nan 0 0 0 0 0 0 0 0", "30 15 0 0 0 1.1 0.7 0 0 0")},
        {"negative dimension", Text("180 1 0 0 0 0 0 0 0 0", "30 15 0 0 0 -1.1 0.7 0 0 0")},
        {"short", good.substr(0, 30)},
    };
    SectionDefinition ok = Fresh();
    FILE *g = Stream_Of(Text("180 1 0 0 0 0 0 0 0 0", "30 15 0 0 0 1.1 0.7 0 0 0"));
    EXPECT_EQ(Read_Section_Definition(g, &ok), 1);  // the pattern of the damaged texts reads
    std::fclose(g);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SectionDefinition r = Fresh();
        // A marker that is neither the default 5 nor the grade in the texts: a refused read must
        // leave the target as it was, including fields that stood ahead of the damage.
        r.grade_id = 42;
        FILE *f = Stream_Of(c.text);
        EXPECT_EQ(Read_Section_Definition(f, &r), 0);
        std::fclose(f);
        EXPECT_EQ(r.grade_id, 42);
        EXPECT_STREQ(r.name, "IPE300");
    }
    // A name of 35 characters is the longest.
    SectionDefinition r = Fresh();
    FILE *f = Stream_Of(head + "\xAE" + std::string(35, 'N') + close);
    EXPECT_EQ(Read_Section_Definition(f, &r), 1);
    std::fclose(f);
    EXPECT_EQ(std::string(r.name), std::string(35, 'N'));
}

// gtest builds a new fixture for each test, so DATA points to the library in the build tree before
// the test body starts, and the guard goes away with the fixture.
class SectionLibrary : public ::testing::Test {
protected:
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
};

TEST_F(SectionLibrary, RolledProfilesTakeTheLibrarysDimensions)
{
    SectionDefinition d = Fresh();
    ASSERT_EQ(Set_Section_Definition_Profile(&d, 7, 100, "IPE300"), 1);
    // The library hands out float values, hence the tolerance of 1e-5 for the dimensions below.
    float v[PROFIL_VALUE_COUNT];
    char code[PROFIL_CODE_SIZE + 1];
    EXPECT_EQ(d.record_number, Get_Profil_Values("IPE300", v, code));
    EXPECT_EQ(d.record_number, SECTION_DEFAULT_RECORD);
    EXPECT_EQ(d.grade_id, 7);
    EXPECT_NEAR(d.start[0], 30.0, 1e-5);
    EXPECT_NEAR(d.start[1], 15.0, 1e-5);
    EXPECT_NEAR(d.start[5], 1.07, 1e-5);
    EXPECT_NEAR(d.start[6], 0.71, 1e-5);
    EXPECT_EQ(0, std::memcmp(d.start, d.end, sizeof d.start));

    // A name the library lacks: the default shape.
    ASSERT_EQ(Set_Section_Definition_Profile(&d, 7, 100, "NOPROFILE"), 1);
    // The setter still returns 1 for an unknown name, so a caller has to look at the record number
    // to tell that the 20 x 10 default shape was taken.
    EXPECT_LE(d.record_number, 0);
    EXPECT_EQ(d.start[0], 20.0);
    EXPECT_EQ(d.start[1], 10.0);

    // An I-section of the catalogue becomes an angle of the angle series,
    // with the new name's record and dimensions.
    ASSERT_EQ(Set_Section_Definition_Profile(&d, 7, 100, "IPE300"), 1);
    // Lies beyond the end of the angle series: the change of type must limit the entry to the last
    // one there before it fetches the new name.
    d.entry = 500;
    ASSERT_EQ(Change_Section_Definition_Type(4, &d), 1);
    EXPECT_EQ(d.series, 6);
    EXPECT_EQ(d.entry, Get_Profile_Series_Count(6) - 1);
    EXPECT_STREQ(d.name, Get_Profile_Series_Name(6, d.entry));
    EXPECT_EQ(d.record_number, Get_Profil_Values(d.name, v, code));
    EXPECT_NEAR(d.start[0], v[0], 1e-5);
}

TEST_F(SectionLibrary, SectionTypeOfNames)
{
    struct Case {
        const char *name;
        int type;
    } cases[] = {{"IPE300", 0}, {"HE200A", 0}, {"T100", 3}, {"L100X10", 4}, {"UPN200", 2}, {"NOPROFILE", -1}};
    for (const Case &c : cases)
        EXPECT_EQ(Get_Section_Type_Of_Profile(c.name), c.type) << c.name;

    SectionDefinition d = Fresh();
    // The web thickness, third in the shape, serves as the thickness of the flat bar (type 10).
    SectionShapeValues s{20, 0, 1.2, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(Set_Section_Definition_User(&d, 5, 100, 10, 0, &s, &s), 1);
    double a, b;
    ASSERT_EQ(Get_Flat_Bar_Size(&d, 0.3, &a, &b), 1);
    EXPECT_EQ(a, 20.0);
    EXPECT_EQ(b, 1.2);
    d = I_Section(0, 30, 30);
    // For another type the outputs are set to 0 as well, so the 20 and 1.2 of the call before do
    // not linger.
    EXPECT_EQ(Get_Flat_Bar_Size(&d, 0.3, &a, &b), 0);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, 0.0);
}

TEST(QimportList, MergeAndPositions)
{
    QimportSection *a = New_Section("A", "\nsame");
    QimportSection *b = New_Section("B", "\nsame");
    QimportSection *c = New_Section("A", "\nsame");
    // 0 means equal and 1 different. Name and text both count: b has the same text as a and still
    // differs.
    EXPECT_EQ(Compare_Qimport_Sections(a, c), 0);
    EXPECT_EQ(Compare_Qimport_Sections(a, b), 1);
    Add_Qimport_Section_Ref(c, 2);
    // The duplicate leaves the list and its two references pass to the earlier section a, which
    // had none. Go on with the returned pointer, not with c.
    EXPECT_EQ(Merge_Qimport_Section_Duplicate(c), a);
    EXPECT_EQ(a->references, 2);
    EXPECT_EQ(Count_Qimport_Sections(), 2);
    // Positions count from 1, and b moves up to 2 only because c is gone.
    EXPECT_EQ(Get_Qimport_Section_Index(b), 2);
    EXPECT_EQ(Get_Qimport_Section_By_Index(3), nullptr);
    EXPECT_EQ(Get_Qimport_Section_By_Index(0), nullptr);
    QimportSection *copy = Copy_Qimport_Section(b);
    ASSERT_NE(copy, nullptr);
    // A copy goes to the end of the list and starts without users, whatever the original had.
    EXPECT_EQ(copy->references, 0);
    EXPECT_STREQ(copy->text, "\nsame");
    EXPECT_EQ(Get_Qimport_Section_Index(copy), 3);
    Free_Unused_Qimport_Sections();  // b and the copy have no users
    EXPECT_EQ(Count_Qimport_Sections(), 1);
    EXPECT_EQ(Get_Qimport_Section_By_Index(1), a);
}

} // namespace

} } // namespace secdef_test
