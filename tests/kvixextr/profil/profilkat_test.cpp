// Tube catalogue and profile-series catalogue.
#include "profil_testenv.h"
#include "host/consts.h"
#include "host/sheet/hostsheet.h"

#include <gtest/gtest.h>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace profilkat_test { namespace {

using namespace proftest;

namespace {

// Checks the tube catalogue and the profile-series catalogue against each other and against the
// PROFIL table found through the DATA variable. Tubes are addressed by a diameter number and a
// thickness number. The tests turn these into a table name, parse the name back and compare the
// table's values with the ring's geometry. Tests that need a table point DATA at the built data
// folder or at a small table of their own. The fixture holds no state, so each test sets up its
// own environment.
class ProfilKatTest : public ::testing::Test {};

TEST_F(ProfilKatTest, TubeNamesByDiameterAndThicknessNumbers)
{
    EnvGuard data("DATA", Built_Data_Dir().c_str());
    char name[16];
    Find_Tube_Profile_Name(34, 17, name);
    // All 16 bytes are compared: ten characters of name, five blanks of padding and the
    // terminating NUL. EXPECT_STREQ would not look past the NUL.
    EXPECT_EQ(std::string(name, 16), std::string("R168.3X8.0     \0", 16));
    // Pairs just outside the valid ranges: diameter 34 offers thickness numbers 8 to 34, diameter
    // numbers run from 0 to 54, and diameter 0 ends at thickness 7.
    const struct {
        int d, t;
    } refused[] = {{34, 7}, {34, 35}, {-1, 0}, {55, 12}, {0, 8}};
    for (const auto &c : refused) {
        Find_Tube_Profile_Name(c.d, c.t, name);
        EXPECT_STREQ(name, " ??? ") << c.d << " " << c.t;
    }
    // The same pair that matched above must now fail, so the search may not answer from a table it
    // read earlier.
    EnvGuard no_data("DATA", nullptr);
    Find_Tube_Profile_Name(34, 17, name);
    EXPECT_STREQ(name, " ??? ");
}

TEST_F(ProfilKatTest, EveryTubeOfTheCatalogueIsInTheTable)
{
    EnvGuard data("DATA", Built_Data_Dir().c_str());
    int count = 0;
    for (int d = 0; d < TUBE_DIAMETER_COUNT; d++)
        for (int t = TUBE_DIAMETERS[d].first; t <= TUBE_DIAMETERS[d].last; t++) {
            char name[16];
            Find_Tube_Profile_Name(d, t, name);
            // An assertion, because the checks below need a real name to parse and look up.
            ASSERT_STRNE(name, " ??? ") << d << " " << t;
            int pd, pp, pt;
            EXPECT_EQ(Parse_Tube_Profile_Name(name, &pd, &pp, &pt), 1) << name;
            EXPECT_EQ(pd, d) << name;
            EXPECT_EQ(pt, t) << name;
            // The position counts from the diameter's first thickness: for R168.3X8.0 it is 17 - 8
            // = 9.
            EXPECT_EQ(pp, t - TUBE_DIAMETERS[d].first) << name;
            float v[PROFIL_VALUE_COUNT];
            char code[5];
            ASSERT_GT(Get_Profil_Values(name, v, code), 0) << name;
            // The catalogue texts are in mm and the table values in cm: 168.3 and 8.0 become 16.83
            // and 0.8.
            const double D = std::atof(TUBE_DIAMETERS[d].text) / 10, s = std::atof(TUBE_THICKNESS_TEXT[t]) / 10;
            EXPECT_FLOAT_EQ(v[PV_H], (float)D) << name;
            EXPECT_FLOAT_EQ(v[PV_TW], (float)s) << name;
            // Published or computed, the area is the ring's within the tables' rounding.
            const double A = PI / 4 * (D * D - (D - 2 * s) * (D - 2 * s));
            // For R168.3X8.0 the ring has about 40.29 cm², so the table may differ by about 0.21.
            // The fixed 0.005 covers rounding of small areas.
            EXPECT_NEAR(v[PV_A], A, 0.005 * A + 0.005) << name;
            EXPECT_EQ(Get_Profil_Class(name), 7) << name;
            count++;
        }
    // Pins the catalogue's size. A diameter whose thickness range shrank would still pass every
    // check inside the loop.
    EXPECT_EQ(count, 1237);
}

TEST_F(ProfilKatTest, ParsingAndClamping)
{
    const struct {
        const char *name;
        int result, d, p, t;
    } cases[] = {
        {"R168.3X8.0", 1, 34, 9, 17},
        {"R168.3X2.9", 1, 34, 0, 8},
        {"R168.3X2.6", 0, 34, -1, -1},     // thickness not offered for the diameter
        {"R1016X40", 1, 54, 20, 32},
        {"R999X8.0", 0, -1, -1, -1},
        {"IPE300", 0, -1, -1, -1},
        {"r168.3X8.0", 0, -1, -1, -1},
        {"R", 0, -1, -1, -1},
    };
    for (const auto &c : cases) {
        // Starting at 7 shows that the parser writes all three outputs even when it fails. A known
        // diameter is kept when only the thickness is refused.
        int d = 7, p = 7, t = 7;
        EXPECT_EQ(Parse_Tube_Profile_Name(c.name, &d, &p, &t), c.result) << c.name;
        EXPECT_EQ(d, c.d) << c.name;
        EXPECT_EQ(p, c.p) << c.name;
        EXPECT_EQ(t, c.t) << c.name;
    }
    int d = 34, t = 7, p = -5;
    Clamp_Tube_Indexes(&d, &t, &p);
    EXPECT_EQ(t, 8);
    EXPECT_EQ(p, 0);
    // The position goes in as 0 and comes out as 7, so it follows from the clamped thickness. The
    // diameter has to be clamped first, since it decides the thickness range: -3 becomes 0, whose
    // last thickness is 7.
    d = -3, t = 99;
    Clamp_Tube_Indexes(&d, &t, &p);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(t, 7);
    EXPECT_EQ(p, 7);
    d = 80, t = 0;
    Clamp_Tube_Indexes(&d, &t, &p);
    EXPECT_EQ(d, 54);
    EXPECT_EQ(t, 12);
}

TEST_F(ProfilKatTest, TubeSearchEndsWithTheTubeRegion)
{
    TempDir dir;
    EnvGuard data("DATA", dir.path.c_str());
    char name[16];
    // A name inside the region that does not read as R<d>X<t> ends it.
    Write_Table(dir.File("PROFIL"), {{"L100X10", 0, "000L"}, {"R1-BAD", 0, "000K"}, {"R168.3X8.0", 0, "000K"}});
    // The wanted tube is in the table, but behind R1-BAD, so the search must stop before reaching
    // it.
    Find_Tube_Profile_Name(34, 17, name);
    EXPECT_STREQ(name, " ??? ");
    // The region ends before a match.
    Write_Table(dir.File("PROFIL"), {{"R10.2X1.0", 0, "000K"}, {"RR100", 0, "000R"}, {"U100", 0, "000U"}});
    Find_Tube_Profile_Name(34, 17, name);
    EXPECT_STREQ(name, " ??? ");
    // An entry ahead of the region's end is still found. PROFIL is rewritten between the searches,
    // so each one has to read the file afresh.
    Find_Tube_Profile_Name(0, 0, name);
    EXPECT_STREQ(name, "R10.2X1.0      ");
    // Tubes only, ending with the file.
    Write_Table(dir.File("PROFIL"), {{"R10.2X1.0", 0, "000K"}, {"R168.3X8", 0, "000K"}});
    // The table's R168.3X8 matches the catalogue thickness 8.0 and is returned in the table's own
    // spelling, padded to 15 characters.
    Find_Tube_Profile_Name(34, 17, name);
    EXPECT_STREQ(name, "R168.3X8       ");
}

TEST_F(ProfilKatTest, StringListsOfTheTubeCatalogue)
{
    PSStringList list = {0, nullptr, nullptr};
    Fill_Tube_Diameter_Stringlist(&list, 3);
    ASSERT_EQ(list.count, TUBE_DIAMETER_COUNT);
    EXPECT_STREQ(list.text[0], "  10.2");
    EXPECT_STREQ(list.text[34], " 168.3");
    EXPECT_STREQ(list.text[54], "1016.0");
    EXPECT_EQ(list.colour[0], 3);
    Free_Stringlist_of_PS(&list);
    // Reset only after the free above; clearing the pointers first would lose the list's memory.
    list = {0, nullptr, nullptr};
    Fill_Tube_Thickness_Stringlist(34, &list, 1);
    // Thickness numbers 8 to 34 of diameter 34 make 27 entries.
    ASSERT_EQ(list.count, 27);
    EXPECT_STREQ(list.text[0], " 2.9");
    EXPECT_STREQ(list.text[26], "50.0");
    // Diameter 55 does not exist, and the filled list must keep its 27 entries.
    Fill_Tube_Thickness_Stringlist(55, &list, 1);
    EXPECT_EQ(list.count, 27);
    Free_Stringlist_of_PS(&list);
}

TEST_F(ProfilKatTest, SeriesCatalogue)
{
    const struct {
        int series, count;
        const char *first, *last;
    } cases[] = {
        {1, 43, "1/2I300", "1/2IPE600"},   {2, 22, "C150X51X12.2", "C380X86X74"},
        {3, 19, "DIL100", "DIL600"},       {4, 194, "HD210X210X100", "HP360X410X194"},
        {5, 114, "I100", "IPN550"},        {6, 109, "L20X3", "L200X24"},
        {7, 3, "M100X100X19.3", "M100X100X24.2"}, {8, 390, "MSH40X40X2.6", "MSH260X260X8.8"},
        {9, 6, "S100X70X11.5", "S75X60X8.5"}, {10, 19, "T20", "TB60"},
        {11, 24, "U30", "U400"},           {12, 175, "W130X130X23.8", "W1000X450X488"},
        {13, 9, "Z30", "Z160"},
    };
    int total = 0;
    for (const auto &c : cases) {
        EXPECT_EQ(Get_Profile_Series_Count(c.series), c.count) << c.series;
        EXPECT_STREQ(Get_Profile_Series_Name(c.series, 0), c.first);
        // An index outside the series is clamped to its first or last name, while an unknown
        // series gives nullptr.
        EXPECT_STREQ(Get_Profile_Series_Name(c.series, -4), c.first);
        EXPECT_STREQ(Get_Profile_Series_Name(c.series, c.count - 1), c.last);
        EXPECT_STREQ(Get_Profile_Series_Name(c.series, 5000), c.last);
        // Fifteen characters and the NUL fit the 16-byte name buffers used for profiles.
        for (int i = 0; i < c.count; i++)
            EXPECT_LE(std::strlen(Get_Profile_Series_Name(c.series, i)), 15u) << c.series << " " << i;
        total += c.count;
    }
    EXPECT_EQ(total, 1127);
    EXPECT_STREQ(Get_Profile_Series_Name(5, 32), "IPE300");
    EXPECT_STREQ(Get_Profile_Series_Name(4, 185), "HP360X410X176");
    // The order is the catalogue's own, not ascending: 213 follows 176 here, yet the series ends
    // with 194. Sorting the names would shift the indexes.
    EXPECT_STREQ(Get_Profile_Series_Name(4, 186), "HP360X410X213");
    EXPECT_EQ(Get_Profile_Series_Name(0, 0), nullptr);
    EXPECT_EQ(Get_Profile_Series_Name(14, 0), nullptr);
    EXPECT_EQ(Get_Profile_Series_Count(14), 0);
}

// The catalogue's names of the families the shipped table holds are the
// table's own names.
TEST_F(ProfilKatTest, CatalogueNamesOfTheShippedFamiliesAreInTheTable)
{
    EnvGuard data("DATA", Built_Data_Dir().c_str());
    const struct {
        int series;
        const char *prefix;
        int expected;
    } families[] = {
        {1, "1/2IPE", 8}, {1, "1/2I", 7}, {1, "1/2IPB", 9}, {1, "1/2IPBL", 9}, {1, "1/2IPBV", 9},
        {4, "HE", 96}, {10, "T", 14}, {5, "IPE", 18}, {5, "IPEA", 16}, {5, "IPEO", 13}, {5, "IPN", 16}, {5, "I", 21},
        {6, "L", 109}, {8, "MSH", 390}, {11, "U", 16},
    };
    for (const auto &f : families) {
        int found = 0;
        for (int i = 0; i < Get_Profile_Series_Count(f.series); i++) {
            const char *n = Get_Profile_Series_Name(f.series, i);
            size_t len = std::strlen(f.prefix);
            // The digit after the prefix keeps families apart: IPE300 counts for IPE but not for
            // I, where a P follows. A name that ends at the prefix has its NUL there and is
            // skipped too.
            if (std::strncmp(n, f.prefix, len) != 0 || n[len] < '0' || n[len] > '9')
                continue;
            float v[PROFIL_VALUE_COUNT];
            char code[5];
            if (Get_Profil_Values(n, v, code) > 0)
                found++;
        }
        // Counts only names the table could supply. For L and MSH, 109 and 390 are the whole
        // series; for U it is 16 of the 24 names in series 11.
        EXPECT_EQ(found, f.expected) << f.series << " " << f.prefix;
    }
}

} // namespace

} } // namespace profilkat_test
