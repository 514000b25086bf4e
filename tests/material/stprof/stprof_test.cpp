// Steel profile record: reset, names, copy and compare, type families,
// thicknesses, mirrored flanges, and profiles filled from the library.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "host/consts.h"
#include "kvixextr/dwqb/dwqb.h"
#include "material/stprof/proflib.h"
#include "material/stprof/stprof.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace stprof_test { namespace {

namespace {

// Pads the text with blanks to width - 1 characters, the form in which the record keeps its names;
// with the default width, "IPE300" becomes 6 letters and digits plus 33 blanks. Longer text is cut
// to the same length. The width must be at least 1, because 0 would wrap round in the unsigned
// subtraction.
std::string Name_Of(const char *text, int width = PROFILE_NAME_SIZE)
{
    char buf[PROFILE_NAME_SIZE * 2];
    std::snprintf(buf, sizeof buf, "%s", text);
    std::string s(buf);
    s.resize((size_t)width - 1, ' ');
    return s;
}

// Starts from a reset record, so rolled stays 0 and the weld throats count in comparisons. The
// radius of 12 is set on purpose although the profile is welded: CompareByField changes it and
// expects no difference.
SteelProfile Welded_I(void)
{
    SteelProfile p;
    Reset_Profile(&p);
    p.type = PROFILE_I;
    p.h = 400;
    p.t_w = 10;
    p.b_fo = p.b_fu = 200;
    p.t_fo = p.t_fu = 20;
    p.a_o = p.a_u = 5;
    p.r = 12;
    return p;
}

TEST(SteelProfileRecord, ResetClearsEverythingAndPadsTheName)
{
    SteelProfile p;
    // A nonzero pattern in each byte makes a field that the reset forgets show up as a wrong value
    // instead of an accidental zero.
    std::memset(&p, 0x5a, sizeof p);
    Reset_Profile(&p);
    EXPECT_EQ(p.source, 0);
    EXPECT_EQ(p.type, 0);
    EXPECT_EQ(p.h, 0.0);
    EXPECT_EQ(p.W_pl_z, 0.0);
    EXPECT_EQ(p.doubly_symmetric, 0);
    EXPECT_EQ(p.full_pen_u, 0);
    EXPECT_EQ(std::string(p.name), std::string(39, ' '));
    EXPECT_EQ(p.database, 0);  // no profile manager installed
    // The first use of the library switches the solver to outline mode.
    EXPECT_EQ(DWQB_Force_Outline, 1);
    EXPECT_EQ(DWQB_Force_Face_Fibres, 1);
    // There is nothing to assert here; the call only has to return when given a null pointer.
    Reset_Profile(nullptr);
}

TEST(SteelProfileRecord, NormalizeNamesOfTheHeSeries)
{
    // The letters behind HE move behind the digits, so HEAA100 becomes HE100AA, and a blank before
    // the digits stays in front of them. Lower case is raised only in a name that gets rewritten:
    // hea200 changes, ipe200 does not. HEB has no digits and stays as it is.
    struct Case {
        const char *in, *out;
    } cases[] = {
        {"HEA200", "HE200A"},   {"HEM1000", "HE1000M"}, {"HEAA100", "HE100AA"}, {"hea200", "HE200A"},
        {"HEA 200", "HE 200A"}, {"HE200A", "HE200A"},   {"IPE200", "IPE200"},   {"ipe200", "ipe200"},
        {"HEB", "HEB"},         {"", ""},
    };
    for (const Case &c : cases) {
        char name[PROFILE_NAME_SIZE];
        std::snprintf(name, sizeof name, "%s", c.in);
        Normalize_Profile_Name(name);
        EXPECT_STREQ(name, c.out) << c.in;
    }
    // The padding behind a padded name stays.
    std::string padded = Name_Of("HEA200");
    char name[PROFILE_NAME_SIZE];
    std::snprintf(name, sizeof name, "%s", padded.c_str());
    Normalize_Profile_Name(name);
    EXPECT_EQ(std::string(name), Name_Of("HE200A"));
    // Behind leading blanks nothing of the old text is left doubled.
    std::snprintf(name, sizeof name, "  HEB300  ");
    // The length is kept: the 10 characters with two blanks at each end become the 6 of HE300B and
    // four blanks behind.
    Normalize_Profile_Name(name);
    EXPECT_STREQ(name, "HE300B    ");
    Normalize_Profile_Name(nullptr);
}

TEST(SteelProfileRecord, CopyTakesEveryFieldButTheLibraryFlag)
{
    SteelProfile a = Welded_I();
    a.source = PROFILE_SOURCE_LIBRARY;
    std::snprintf(a.name, sizeof a.name, "%s", Name_Of("IPE300").c_str());
    a.A = 5381;
    a.W_pl_z = 125200;
    a.I_yz = -3;
    a.doubly_symmetric = 1;
    a.hot_finished = 1;
    a.database = 7;
    a.material.fy = 355;
    SteelProfile b;
    // The fill pattern exposes fields the copy leaves out. It also shows that the library flag is
    // actively set to 0, neither left alone nor taken over as 7.
    std::memset(&b, 0x33, sizeof b);
    Copy_Profile(&a, &b);
    EXPECT_EQ(b.database, 0);
#define SAME_FIELD(f) EXPECT_EQ(a.f, b.f) << #f
    // The fields are checked one by one because Compare_Profile passes over derived values such as
    // A, so its COMPARE_SAME alone would not prove a full copy.
    SAME_FIELD(source); SAME_FIELD(type); SAME_FIELD(h); SAME_FIELD(t_w); SAME_FIELD(b_fo); SAME_FIELD(t_fo);
    SAME_FIELD(b_fu); SAME_FIELD(t_fu); SAME_FIELD(b_uo); SAME_FIELD(b_uu); SAME_FIELD(rolled); SAME_FIELD(r);
    SAME_FIELD(r2); SAME_FIELD(a_o); SAME_FIELD(a_u); SAME_FIELD(full_pen_o); SAME_FIELD(full_pen_u);
    SAME_FIELD(hot_finished); SAME_FIELD(d_w); SAME_FIELD(c_fo); SAME_FIELD(c_fu); SAME_FIELD(A_vy);
    SAME_FIELD(A_vz); SAME_FIELD(A); SAME_FIELD(U); SAME_FIELD(y_s); SAME_FIELD(z_s); SAME_FIELD(y_M);
    SAME_FIELD(z_M); SAME_FIELD(I_y); SAME_FIELD(I_z); SAME_FIELD(I_yz); SAME_FIELD(I_T); SAME_FIELD(I_w);
    SAME_FIELD(alpha); SAME_FIELD(W_pl_y); SAME_FIELD(W_pl_z); SAME_FIELD(doubly_symmetric);
#undef SAME_FIELD
    EXPECT_STREQ(a.name, b.name);
    EXPECT_EQ(b.material.fy, 355);
    EXPECT_EQ(Compare_Profile(&a, &b), COMPARE_SAME);

    Copy_Profile(nullptr, &b);  // a reset destination
    SteelProfile reset;
    Reset_Profile(&reset);
    EXPECT_EQ(Compare_Profile(&b, &reset), COMPARE_SAME);
    // Needs its own check, since the comparison with the reset record ignores A.
    EXPECT_EQ(b.A, 0.0);
    // A copy that reset its destination before reading the source would wipe the record here.
    Copy_Profile(&a, &a);  // onto itself: nothing lost
    EXPECT_EQ(a.A, 5381);
}

TEST(SteelProfileRecord, CompareByField)
{
    SteelProfile a = Welded_I();
    SteelProfile b = Welded_I();
    EXPECT_EQ(Compare_Profile(&a, &b), COMPARE_SAME);
    EXPECT_EQ(Compare_Profile(&a, nullptr), COMPARE_DIFFERENT);

    struct Change {
        const char *what;
        void (*apply)(SteelProfile *);
        int same;
    } changes[] = {
        {"radius of a welded profile", [](SteelProfile *p) { p->r = 20; }, 1},
        {"library flag", [](SteelProfile *p) { p->database = 1; }, 1},
        {"derived value", [](SteelProfile *p) { p->A = 1; }, 1},
        {"height within 0.01", [](SteelProfile *p) { p->h += 0.01; }, 1},
        {"height beyond 0.01", [](SteelProfile *p) { p->h += 0.011; }, 0},
        {"overhang", [](SteelProfile *p) { p->b_uu = 1; }, 0},
        {"throat", [](SteelProfile *p) { p->a_u = 6; }, 0},
        {"full penetration", [](SteelProfile *p) { p->full_pen_o = 2; }, 0},
        {"rolled", [](SteelProfile *p) { p->rolled = 1; }, 0},
        {"type", [](SteelProfile *p) { p->type = PROFILE_H; }, 0},
        {"name", [](SteelProfile *p) { p->name[0] = 'X'; }, 0},
        {"hot finished", [](SteelProfile *p) { p->hot_finished = 1; }, 0},
        {"material", [](SteelProfile *p) { p->material.grade = 3; }, 0},
    };
    for (const Change &c : changes) {
        SteelProfile x = Welded_I();
        c.apply(&x);
        EXPECT_EQ(Compare_Profile(&a, &x), c.same ? COMPARE_SAME : COMPARE_DIFFERENT) << c.what;
    }
    // Rolled profiles compare their radii, not their welds.
    a.rolled = b.rolled = 1;
    // The throats are now 5 and 9, which made a welded profile differ but must not matter for a
    // rolled one.
    b.a_o = 9;
    EXPECT_EQ(Compare_Profile(&a, &b), COMPARE_SAME);
    b.r2 = 3;
    EXPECT_EQ(Compare_Profile(&a, &b), COMPARE_DIFFERENT);
    // Imported sections compare only their source and material.
    a.source = b.source = PROFILE_SOURCE_IMPORTED;
    // The heights are now 400 and 1, and r2 still differs from the step before, yet neither counts
    // for this source.
    b.h = 1;
    EXPECT_EQ(Compare_Profile(&a, &b), COMPARE_SAME);
}

TEST(SteelProfileRecord, TypeFamilies)
{
    // The type numbers are written out so that a renumbered constant fails here too. Type 0 is
    // included and belongs to none of the four families.
    for (int t = 0; t < PROFILE_TYPE_COUNT; t++) {
        int i_like = t == 4 || t == 5 || t == 7 || t == 10 || t == 13;
        EXPECT_EQ(Is_Profile_Type_Family(PROFILE_I, t), i_like) << t;
        EXPECT_EQ(Is_Profile_Type_Family(PROFILE_T, t), t == 11 || t == 15) << t;
        EXPECT_EQ(Is_Profile_Type_Family(PROFILE_U, t), t == 6 || t == 12) << t;
        EXPECT_EQ(Is_Profile_Type_Family(PROFILE_TUBE, t), t == 8 || t == 9) << t;
    }
    EXPECT_EQ(Is_Profile_Type_Family(PROFILE_ANGLE, PROFILE_ANGLE), 1);
    EXPECT_EQ(Is_Profile_Type_Family(PROFILE_ANGLE, PROFILE_Z), 0);
    EXPECT_EQ(Is_Profile_Type_Family(PROFILE_BOX, PROFILE_BOX), 1);
}

TEST(SteelProfileRecord, PlateThicknessesByType)
{
    // A flat bar takes the smaller of h and t_w, whichever way round they are given, and a round
    // bar its h. Values that must be ignored are set to stand out: the angle's t_fu of 99 and the
    // tube's flanges of 9 must not reach the result. Types without plates give 0.
    struct Case {
        int type;
        double h, t_w, t_fo, t_fu, max, min;
    } cases[] = {
        {PROFILE_FLAT, 10, 200, 0, 0, 10, 10},      {PROFILE_FLAT, 200, 10, 0, 0, 10, 10},
        {PROFILE_ROUND, 30, 0, 0, 0, 30, 30},       {PROFILE_ANGLE, 100, 8, 12, 99, 12, 8},
        {PROFILE_I, 300, 7, 10, 15, 15, 7},          {PROFILE_BOX, 800, 12, 20, 25, 25, 12},
        {PROFILE_TUBE, 100, 5, 9, 9, 5, 5},          {PROFILE_TRAPEZOID, 100, 6, 4, 0, 6, 4},
        {PROFILE_DEFAULT, 100, 6, 4, 0, 0, 0},       {18, 100, 6, 4, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SteelProfile p;
        Reset_Profile(&p);
        p.type = c.type;
        p.h = c.h;
        p.t_w = c.t_w;
        p.t_fo = c.t_fo;
        p.t_fu = c.t_fu;
        EXPECT_EQ(Get_Profile_Max_Thickness(&p), c.max) << c.type;
        EXPECT_EQ(Get_Profile_Min_Thickness(&p), c.min) << c.type;
        // The dimensions stay as they were, so the 0 comes from the source alone.
        p.source = PROFILE_SOURCE_IMPORTED;
        EXPECT_EQ(Get_Profile_Max_Thickness(&p), 0.0);
    }
    EXPECT_EQ(Get_Profile_Max_Thickness(nullptr), 0.0);
}

TEST(SteelProfileRecord, MirrorFlanges)
{
    SteelProfile p = Welded_I();
    p.b_fu = 300;
    p.t_fu = 30;
    p.a_u = 7;
    // The top flange is copied onto the bottom one, so 300 x 30 with throat 7 becomes 200 x 20
    // with throat 5.
    Mirror_Profile_Flanges(&p);
    EXPECT_EQ(p.b_fu, 200);
    EXPECT_EQ(p.t_fu, 20);
    EXPECT_EQ(p.a_u, 5);

    SteelProfile angle;
    Reset_Profile(&angle);
    angle.type = PROFILE_ANGLE;
    angle.t_w = 8;
    angle.t_fo = 12;
    // For an angle the web thickness is the master: t_fo drops from 12 to 8 and t_fu is filled
    // with 8 as well.
    Mirror_Profile_Flanges(&angle);
    EXPECT_EQ(angle.t_fo, 8);
    EXPECT_EQ(angle.t_fu, 8);

    SteelProfile library = Welded_I();
    library.source = PROFILE_SOURCE_LIBRARY;
    library.b_fu = 300;
    // Dimensions from the library are not altered, so the unequal flange of 300 survives.
    Mirror_Profile_Flanges(&library);
    EXPECT_EQ(library.b_fu, 300);
}

// GoogleTest builds a new fixture for each test, so the guard member exists before the body first
// calls the library.
class ProfileLibrary : public ::testing::Test {
protected:
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
};

TEST_F(ProfileLibrary, LookupTrimsAndPadsTheName)
{
    // The lookup is left uninitialised; Init_Profile_Library has to clear the record pointer
    // before a search.
    ProfileLookup look;
    EXPECT_EQ(Init_Profile_Library(&look), 0);
    EXPECT_EQ(look.record, nullptr);
    Find_Profile_In_Library(&look, " IPE300 ");
    ASSERT_NE(look.record, nullptr);
    EXPECT_EQ(std::string(look.name), Name_Of("IPE300"));
    EXPECT_EQ(Init_Profile_Library(nullptr), 0);  // the same answer again
}

TEST_F(ProfileLibrary, FillConvertsToMillimetres)
{
    ProfileLookup look;
    (void)Init_Profile_Library(&look);
    Find_Profile_In_Library(&look, "IPE300");
    SteelProfile p;
    Reset_Profile(&p);
    Fill_Profile_From_Library(&look, &p);
    EXPECT_NEAR(p.h, 300.0, 1e-3);
    EXPECT_NEAR(p.b_fo, 150.0, 1e-3);
    EXPECT_NEAR(p.b_fu, 150.0, 1e-3);
    EXPECT_NEAR(p.t_w, 7.1, 1e-4);
    EXPECT_NEAR(p.t_fu, 10.7, 1e-4);
    EXPECT_NEAR(p.r, 15.0, 1e-4);
    EXPECT_EQ(p.rolled, 1);
    EXPECT_NEAR(p.A, 5381.0, 0.1);
    EXPECT_NEAR(p.I_y, 8356e4, 100.0);
    EXPECT_NEAR(p.z_s, 150.0, 1e-3);
    // The centroid lies at half the width, with a negative sign in y, and at half the height in z:
    // -75 and 150 for a 300 x 150 section.
    EXPECT_NEAR(p.y_s, -75.0, 1e-3);
    EXPECT_EQ(p.I_yz, 0.0);
    EXPECT_EQ(std::string(p.name), Name_Of("IPE300"));

    // An angle has a principal angle and a product moment.
    Find_Profile_In_Library(&look, "L100X10");
    // The profile is not reset in between, so the angle's values must replace those of the IPE.
    Fill_Profile_From_Library(&look, &p);
    // Equal legs put the principal axes at 45°; only the size is checked, not the sign.
    EXPECT_NEAR(std::fabs(p.alpha), 45.0, 1e-3);
    EXPECT_GT(std::fabs(p.I_yz), 1e5);

    // A name the library does not hold: "???" and nothing else.
    ProfileLookup missing;
    (void)Init_Profile_Library(&missing);
    // The name is written straight into the lookup without a search, so the record stays null. The
    // profile still holds the angle's values, and the zeros below show that they were cleared.
    std::snprintf(missing.name, sizeof missing.name, "XYZ999");
    Fill_Profile_From_Library(&missing, &p);
    EXPECT_EQ(std::string(p.name), Name_Of("???"));
    EXPECT_EQ(p.h, 0.0);
    EXPECT_EQ(p.A, 0.0);
    EXPECT_EQ(p.rolled, 0);
}

} // namespace

} } // namespace stprof_test
