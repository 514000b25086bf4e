// The selection of a typed connection: choices from a profile name, the
// corrections and the narrowing by the catalogue, the candidates and the
// order of the result table.
#include "stahl_ec3/typverb/typsel.h"

#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "itools/screen/scrpal.h"
#include "kvixextr/widgets/viewarea.h"
#include "tests/stahl_ec3/typverb/typtest.h"

#include <cstdlib>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typsel_test { namespace {

namespace {

// Three end plates of one kind (different numbers and heights), one of another.
const char *const three_plates = "4\n"
                                 "11 IPE300 1 M20 10.9 4 0 200 IS 0 0\n"
                                 "12 IPE300 1 M20 10.9 4 0 240 IS 0 0\n"
                                 "13 IPE300 1 M20 10.9 4 0 280 IS 0 0\n"
                                 "14 IPE300 1 M16 10.9 4 0 200 IS 0 0\n";

struct Selection : typtest::TypedFixture {
    TypverbSelectState &s = *Get_Typverb_Select_State();
    void SetUp() override
    {
        Host_Set_Screen_Size(1024, 768);
        ASSERT_EQ(Init_Grafik_Mode(), 1);
        Init_Screen_Palette();
    }
    // The colours of a list as letters: k black, r red, b blue, g green.
    static std::string Colours(int list)
    {
        int n = 0;
        const ChoiceListEntry *e = Get_Typverb_Choice_List(list, &n);
        const ScreenPalette &p = Screen_Palette;
        std::string out;
        for (int i = 0; i < n; ++i)
            out += e[i].colour == p.black ? 'k' : e[i].colour == p.red ? 'r' : e[i].colour == p.blue ? 'b'
                   : e[i].colour == p.green ? 'g' : '?';
        return out;
    }
    static int Height_Index(int h)
    {
        for (int i = 0; i < TYPSEL_HEIGHT_COUNT; ++i)
            if (Get_Typverb_Height_Value(i) == h)
                return i;
        return -1;
    }
    // The colour letter of the filled entry's own bolt size in the bolt list.
    char bolt_colour_of_entry()
    {
        const int d = std::atoi(rec.entry.bolt_size + 1);
        for (int i = 0; i < 7; ++i)
            if (Get_Typverb_Bolt_Value(i) == d)
                return Colours(TYPSEL_LIST_BOLT)[(size_t)i];
        return '-';
    }
    // The page's choices for a type code and bolt grade, then the narrowing.
    int Choose(const char *type, const char *grade, int series, int height, int subtype, int bolt, int rows)
    {
        Init_Typverb(&rec);
        std::snprintf(rec.entry.type_code, sizeof rec.entry.type_code, "%s", type);
        std::snprintf(rec.entry.bolt_grade, sizeof rec.entry.bolt_grade, "%s", grade);
        s.series = series;
        s.height = Height_Index(height);
        s.subtype = subtype - 1;
        s.bolt = bolt;
        s.rows = rows;
        return Update_Typverb_Choice(&rec.entry);
    }
};

TEST_F(Selection, ListTextsAndFirstColours)
{
    int n = 0;
    const ChoiceListEntry *series = Get_Typverb_Choice_List(TYPSEL_LIST_SERIES, &n);
    ASSERT_EQ(n, 8);
    EXPECT_STREQ(series[1].text, "IPEa");
    EXPECT_STREQ(series[7].text, "HEM");
    EXPECT_EQ(Colours(TYPSEL_LIST_SERIES), "brbbrggg");
    const ChoiceListEntry *heights = Get_Typverb_Choice_List(TYPSEL_LIST_HEIGHT, &n);
    ASSERT_EQ(n, 26);
    EXPECT_STREQ(heights[0].text, " 100");
    EXPECT_STREQ(heights[25].text, "1000");
    // 100, 270, 330 only IPE; 260, 280, 320, 340 and 650 up only HE.
    EXPECT_EQ(Colours(TYPSEL_LIST_HEIGHT), "bkkkkkkkgbgkgbgkkkkkkggggg");
    EXPECT_STREQ(Get_Typverb_Choice_List(TYPSEL_LIST_BOLT, &n)[2].text, "M 20");
    EXPECT_STREQ(Get_Typverb_Choice_List(TYPSEL_LIST_SUBTYPE, &n)[0].text, "1 ");
    EXPECT_STREQ(Get_Typverb_Choice_List(TYPSEL_LIST_GAUGE, &n)[0].text, "60 ");
    EXPECT_STREQ(Get_Typverb_Choice_List(TYPSEL_LIST_NOTCH_E, &n)[10].text, "70 ");
    EXPECT_EQ(n, 11);
    EXPECT_EQ(Get_Typverb_Choice_List(TYPSEL_LIST_COUNT, &n), nullptr);
    EXPECT_EQ(n, 0);
}

TEST_F(Selection, SeriesAndHeightFromTheProfileName)
{
    struct Case {
        const char *name;
        int series, height; // height -1: not in the list
    };
    const Case cases[] = {
        {"IPE300", TYPSEL_IPE, 300},   {"IPEA200", TYPSEL_IPEA, 200}, {"IPEO400", TYPSEL_IPEO, 400},
        {"IPEV500", TYPSEL_IPEV, 500}, {"HEA300", TYPSEL_HEA, 300},   {"HEAA200", TYPSEL_HEAA, 200},
        {"HEB240", TYPSEL_HEB, 240},   {"HEM1000", TYPSEL_HEM, 1000}, {"IPE250", TYPSEL_IPE, -1},
        // The library's own form of the HE names.
        {"HE300A", TYPSEL_HEA, 300},   {"HE280AA", TYPSEL_HEAA, 280}, {"HE200B", TYPSEL_HEB, 200},
        {"HE650M", TYPSEL_HEM, 650},
    };
    for (const Case &c : cases) {
        TypverbEntry e{};
        std::snprintf(e.profile, sizeof e.profile, "%s", c.name);
        std::snprintf(e.type_code, sizeof e.type_code, "IS");
        Build_Typverb_Candidates(&e);
        EXPECT_EQ(s.series, c.series) << c.name;
        EXPECT_EQ(s.height, c.height < 0 ? -1 : Height_Index(c.height)) << c.name;
    }
    // A name of another series sets neither choice.
    TypverbEntry e{};
    std::snprintf(e.profile, sizeof e.profile, "UPN200");
    Build_Typverb_Candidates(&e);
    EXPECT_EQ(s.series, -1);
    EXPECT_EQ(s.height, -1);
}

TEST_F(Selection, ImpossibleSeriesAndHeightsAreCorrected)
{
    Sample_Catalog();
    struct Case {
        int series, height, series_out, height_out;
        const char *profile; // the name written into the entry before the fill
    };
    const Case cases[] = {
        {TYPSEL_IPEA, 200, TYPSEL_IPE, 200, "IPE200"}, {TYPSEL_IPE, 1000, TYPSEL_IPE, 600, "IPE600"},
        {TYPSEL_IPE, 260, TYPSEL_IPE, 240, "IPE240"},  {TYPSEL_IPE, 280, TYPSEL_IPE, 270, "IPE270"},
        {TYPSEL_IPE, 320, TYPSEL_IPE, 300, "IPE300"},  {TYPSEL_IPE, 340, TYPSEL_IPE, 330, "IPE330"},
        {TYPSEL_IPEV, 300, TYPSEL_IPEV, 400, nullptr}, {TYPSEL_IPEO, 160, TYPSEL_IPEO, 180, nullptr},
        {TYPSEL_HEB, 270, TYPSEL_HEB, 260, nullptr},   {TYPSEL_HEAA, 330, TYPSEL_HEA, 320, nullptr},
        {TYPSEL_HEM, 1000, TYPSEL_HEM, 1000, nullptr},
    };
    for (const Case &c : cases) {
        (void)Choose("IW", "10.9", c.series, c.height, 1, 2, 1);
        EXPECT_EQ(s.series, c.series_out) << c.series << " " << c.height;
        EXPECT_EQ(Get_Typverb_Height_Value(s.height), c.height_out) << c.series << " " << c.height;
        // The page says what it moved.
        const std::string note = Get_Typverb_Change_Note();
        EXPECT_EQ(note.find("Profilreihe") != std::string::npos, c.series != c.series_out) << note;
        EXPECT_EQ(note.find("Nennhöhe " + std::to_string(c.height_out) + " statt " + std::to_string(c.height)) !=
                      std::string::npos,
                  c.height != c.height_out)
            << note;
        if (c.profile) {
            EXPECT_STREQ(rec.entry.profile, c.profile);
        }
    }
}

// The narrowing on the sample catalogue: which subtypes, bolt sizes and rows
// stay black, and the entry that the choices end in.
TEST_F(Selection, NarrowingOnTheSampleCatalogue)
{
    Sample_Catalog();
    struct Case {
        const char *type, *grade;
        int series, height, subtype, bolt, rows;
        const char *subtypes, *bolts, *rows_colours; // null: not looked at
        int list;                                     // the rows list
        int number;                                   // the entry filled
    };
    const Case cases[] = {
        // IW IPE300 10.9: subtypes 1 and 2; subtype 2 has M16, M20, M24
        // (M22, M27, M30 never black); with M20 one row.
        {"IW", "10.9", TYPSEL_IPE, 300, 2, 2, 0, "kkrr", "rkkrkrr", "krrrr", TYPSEL_LIST_ROWS_IW, 95},
        // Subtype 1 with M20: two rows; a choice of one row finds no entry
        // with rows, and takes the first of size (entry 93).
        {"IW", "10.9", TYPSEL_IPE, 300, 1, 2, 0, "kkrr", "rkkrrrr", "rkrrr", TYPSEL_LIST_ROWS_IW, 93},
        // IS IPE300 10.9 M20 with four bolts (rows choice 1).
        {"IS", "10.9", TYPSEL_IPE, 300, 1, 2, 1, "krrr", "rkkrrrr", "rkrrr", TYPSEL_LIST_ROWS_IS, 6},
        // IS in grade 4.6: only M24 in the sample.
        {"IS", "4.6", TYPSEL_IPE, 300, 1, 4, 1, "krrr", "rrrrkrr", "rkrrr", TYPSEL_LIST_ROWS_IS, 4},
        // The HE series are found under the library's names (HE300A).
        {"IS", "4.6", TYPSEL_HEA, 300, 1, 4, 1, nullptr, nullptr, nullptr, 0, 123},
        // Nothing of IPE 100 with angle cleats, an end plate or gap cleats: no
        // other profile is taken, no entry (0).
        {"IW", "10.9", TYPSEL_IPE, 100, 1, 2, 0, nullptr, nullptr, nullptr, 0, 0},
        {"IS", "10.9", TYPSEL_IPE, 100, 1, 2, 0, nullptr, nullptr, nullptr, 0, 0},
        {"IG", "10.9", TYPSEL_IPE, 100, 1, 2, 0, nullptr, nullptr, nullptr, 0, 0},
    };
    for (const Case &c : cases) {
        Reset_Typverb_Select_State();
        const std::string what = std::string(c.type) + " " + c.grade + " " + std::to_string(c.height) + " subtype " +
                                 std::to_string(c.subtype);
        EXPECT_EQ(Choose(c.type, c.grade, c.series, c.height, c.subtype, c.bolt, c.rows), c.number ? 0 : 1) << what;
        EXPECT_EQ(rec.entry.number, c.number) << what;
        if (c.subtypes) {
            EXPECT_EQ(Colours(TYPSEL_LIST_SUBTYPE), c.subtypes) << what;
            EXPECT_EQ(Colours(TYPSEL_LIST_BOLT), c.bolts) << what;
            EXPECT_EQ(Colours(c.list), c.rows_colours) << what;
        }
    }
}

// A choice the catalogue lacks: another profile is never taken (the choices
// stay, no entry, the page's hint); a missing subtype, size or row count
// moves to the nearest entry of the profile, keeping what was chosen last
// longest, and the note says what changed.
TEST_F(Selection, AChoiceWithoutEntryKeepsTheChoicesOrSaysWhatChanged)
{
    Sample_Catalog();
    struct Case {
        const char *what, *type;
        int series, height, subtype, bolt, rows;
        int number;       // the entry filled, 0 none
        const char *note; // the change note
    };
    const Case cases[] = {
        {"HEB 1000", "IW", TYPSEL_HEB, 1000, 2, 1, 0, 0, ""},
        {"HEM 300", "IS", TYPSEL_HEM, 300, 1, 4, 1, 0, ""},
        // IW IPE240 has subtype 2 only (M16, M20, M24): Typ 1 with M20 keeps M20.
        {"IW IPE240 Typ 1 M20", "IW", TYPSEL_IPE, 240, 1, 2, 0, 86,
         "Kein Katalogeintrag für diese Auswahl, daher geändert: Typ 2 statt 1"},
        {"IW IPE240 Typ 2 M20", "IW", TYPSEL_IPE, 240, 2, 2, 0, 86, ""},
        {"IW IPE300 Typ 1 M20 one row", "IW", TYPSEL_IPE, 300, 1, 2, 0, 93,
         "Kein Katalogeintrag für diese Auswahl, daher geändert: 2 statt 1 Reihen"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Typverb_Select_State();
        EXPECT_EQ(Choose(c.type, "10.9", c.series, c.height, c.subtype, c.bolt, c.rows), c.number ? 0 : 1);
        EXPECT_EQ(rec.entry.number, c.number);
        EXPECT_STREQ(Get_Typverb_Change_Note(), c.note);
        if (c.number == 0) {
            // The choices stay in the entry, so that the page shows them again.
            Build_Typverb_Candidates(&rec.entry);
            EXPECT_EQ(s.series, c.series);
            EXPECT_EQ(Get_Typverb_Height_Value(s.height), c.height);
            EXPECT_EQ(s.subtype, c.subtype - 1);
            EXPECT_EQ(s.bolt, c.bolt);
            EXPECT_EQ(s.count, 0) << "no candidate: the page's hint";
        } else {
            EXPECT_EQ(bolt_colour_of_entry(), 'k') << "the entry's own bolt is never red";
        }
    }
}

// After a change of code or grade the entry shown never has its own bolt,
// subtype or rows drawn red.
TEST_F(Selection, TheEntryShownIsNeverRed)
{
    Sample_Catalog();
    for (const char *type : {"IS", "IW", "IG"})
        for (const char *grade : {"4.6", "10.9", "4.6"})
            for (int bolt = 0; bolt < 7; ++bolt) {
                SCOPED_TRACE(std::string(type) + " " + grade + " bolt " + std::to_string(bolt));
                if (Choose(type, grade, TYPSEL_IPE, 300, 1, bolt, 1) != 0)
                    continue;
                EXPECT_EQ(bolt_colour_of_entry(), 'k');
                EXPECT_EQ(Colours(TYPSEL_LIST_SUBTYPE)[(size_t)rec.entry.subtype - 1], 'k');
            }
}

// The bolt list as the page shows it after each change, driven as the page
// drives it (the narrowing, then the candidates of the entry filled): its
// marks are those of the entry the page landed on, and a size chosen stays
// where the catalogue holds it. Sample catalogue: IW HE300A 10.9 has Typ 1
// M16 (155) and Typ 2 M16, M20, M24 (156 to 158), nothing in 4.6; IS IPE300
// has M24 in 4.6 (4) and M16, M20 in 10.9 (5, 6).
TEST_F(Selection, TheBoltListMarksTheSizesOfTheEntryShown)
{
    Sample_Catalog();
    struct Step {
        const char *type, *grade; // null: as they were
        int subtype;              // the subtype chosen, 0 none
        int size;                 // the size chosen in the bolt list, 0 none
        int number;               // the entry the page lands on (0 none)
        const char *bolts;        // M12 M16 M20 M22 M24 M27 M30
    };
    struct Case {
        const char *what;
        int start; // the entry the page shows first
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"IW HEA 300, then 10.9: Typ 2 and its sizes",
         123,
         {{"IW", nullptr, 0, 0, 0, "rrrrrrr"},
          {nullptr, "10.9", 0, 0, 158, "rkkrkrr"},
          {nullptr, nullptr, 0, 20, 157, "rkkrkrr"},
          {nullptr, nullptr, 0, 16, 156, "rkkrkrr"}}},
        {"IS IPE300: M20 asked in 4.6 is taken in 10.9",
         4,
         {{nullptr, nullptr, 0, 20, 4, "rrrrkrr"},
          {nullptr, "10.9", 0, 0, 6, "rkkrrrr"},
          {nullptr, "4.6", 0, 0, 4, "rrrrkrr"},
          {nullptr, "10.9", 0, 0, 6, "rkkrrrr"},
          {nullptr, nullptr, 0, 16, 5, "rkkrrrr"},
          {nullptr, "4.6", 0, 0, 4, "rrrrkrr"},
          {nullptr, "10.9", 0, 0, 5, "rkkrrrr"}}},
        // IW IPE300 10.9: Typ 1 has M16, M20 (92, 93), Typ 2 M16, M20, M24
        // (94 to 96); M24 chosen on Typ 1 moves to Typ 2 and comes back there.
        {"IW IPE300 10.9: M24 kept through Typ 1",
         93,
         {{nullptr, nullptr, 0, 24, 96, "rkkrkrr"},
          {nullptr, nullptr, 1, 0, 92, "rkkrrrr"},
          {nullptr, nullptr, 2, 0, 96, "rkkrkrr"}}},
    };
    for (const Case &c : cases) {
        Reset_Typverb_Select_State();
        Init_Typverb(&rec);
        rec.entry.number = c.start;
        ASSERT_EQ(Fill_Typverb_Entry(&rec.entry), 0) << c.what;
        rec.entry.chosen = 100.0;
        Build_Typverb_Candidates(&rec.entry);
        int k = 0;
        for (const Step &st : c.steps) {
            SCOPED_TRACE(std::string(c.what) + ", step " + std::to_string(++k));
            if (st.type)
                std::snprintf(rec.entry.type_code, sizeof rec.entry.type_code, "%s", st.type);
            if (st.grade)
                std::snprintf(rec.entry.bolt_grade, sizeof rec.entry.bolt_grade, "%s", st.grade);
            if (st.subtype)
                s.subtype = st.subtype - 1;
            for (int i = 0; st.size && i < 7; ++i)
                if (Get_Typverb_Bolt_Value(i) == st.size)
                    s.bolt = i;
            EXPECT_EQ(Update_Typverb_Choice(&rec.entry), st.number ? 0 : 1);
            EXPECT_EQ(rec.entry.number, st.number);
            EXPECT_EQ(Colours(TYPSEL_LIST_BOLT), st.bolts);
            if (st.number) {
                const TypverbEntry *e = Get_Typverb_Catalog_Entry(st.number);
                ASSERT_NE(e, nullptr);
                EXPECT_STREQ(rec.entry.bolt_size, e->bolt_size);
            }
            Build_Typverb_Candidates(&rec.entry);
        }
    }
}

TEST_F(Selection, NotchDepthMovesToTheNextOneTheCatalogueHas)
{
    Sample_Catalog();
    Init_Typverb(&rec);
    std::snprintf(rec.entry.type_code, sizeof rec.entry.type_code, "IK");
    s.series = TYPSEL_IPE;
    s.height = Height_Index(300);
    s.notch_depth = 8; // 60, past the only depth of IPE300 (35)
    s.notch_length = 2;
    ASSERT_EQ(Update_Typverb_Choice(&rec.entry), 0);
    EXPECT_EQ(Get_Typverb_Notch_Depth_Value(s.notch_depth), 35.0) << "wrapped to the start";
    EXPECT_STREQ(Get_Typverb_Change_Note(), "Kein Katalogeintrag für diese Auswahl, daher geändert: Höhe 35 statt 60");
    EXPECT_EQ(Colours(TYPSEL_LIST_NOTCH_E), "rrrkrrrrrrr");
    EXPECT_EQ(rec.entry.number, 308);
    EXPECT_EQ(rec.entry.dim1, 35.0);
    EXPECT_EQ(rec.entry.chosen, 80.0) << "the notch length of the page";
}

// Gauges of an end plate by grade, size and bolt count (a catalogue of the
// test's own with two-bolt plates, which the sample lacks).
TEST_F(Selection, EndPlateGaugesFollowGradeSizeAndBolts)
{
    Catalog("6\n"
            "1 IPE300 1 M20 10.9 2 0 150 IS 0 0\n"
            "2 IPE300 1 M20 10.9 4 0 200 IS 0 0\n"
            "3 IPE300 1 M20 10.9 6 0 250 IS 0 0\n"
            "4 IPE300 1 M16 4.6 2 0 150 IS 0 0\n"
            "5 IPE300 1 M24 4.6 8 0 300 IS 0 0\n"
            "6 IPE300 1 M22 4.6 4 0 300 IS 0 0\n");
    struct Case {
        const char *grade;
        int bolt, rows, width; // indices of the page
        const char *gauges;    // 60 80 100 120 150 200
        double chosen;         // the gauge the choice ends on
        int number;
    };
    const Case cases[] = {
        {"10.9", 2, 0, 5, "rkkrrr", 80, 1},  // 2 bolts: 80, 100; 200 moves on to 80 (wrapping)
        {"10.9", 2, 1, 0, "rkkkrr", 80, 2},  // 4 bolts: 80, 100, 120; 60 moves to 80
        {"10.9", 2, 2, 4, "rkkkkr", 150, 3}, // 6 bolts: up to 150, which stays
        {"4.6", 1, 0, 0, "kkkrrr", 60, 4},   // M16 4.6 with 2 bolts: 60, 80, 100
        {"4.6", 4, 3, 5, "rrkkkk", 200, 5},  // M24 4.6 with 8 bolts: 100 to 200
    };
    for (const Case &c : cases) {
        Reset_Typverb_Select_State();
        s.width = c.width;
        ASSERT_EQ(Choose("IS", c.grade, TYPSEL_IPE, 300, 1, c.bolt, c.rows), 0) << c.number;
        EXPECT_EQ(Colours(TYPSEL_LIST_GAUGE), c.gauges) << c.number;
        EXPECT_EQ(Get_Typverb_Gauge_Value(s.width), c.chosen) << c.number;
        EXPECT_EQ(rec.entry.number, c.number);
        EXPECT_EQ(rec.entry.chosen, c.chosen);
        // A gauge moved is said.
        const bool moved = Get_Typverb_Gauge_Value(c.width) != c.chosen;
        EXPECT_EQ(std::string(Get_Typverb_Change_Note()).find("w = ") != std::string::npos, moved) << c.number;
    }
    // A size without a gauge rule (M22) allows none: all red, the choice stays.
    Reset_Typverb_Select_State();
    s.width = 2;
    ASSERT_EQ(Choose("IS", "4.6", TYPSEL_IPE, 300, 1, 3, 1), 0);
    EXPECT_EQ(Colours(TYPSEL_LIST_GAUGE), "rrrrrr");
    EXPECT_EQ(s.width, 2);
}

TEST_F(Selection, AngleCleatsWithALargeGapLoseTheSmallHeights)
{
    Sample_Catalog();
    (void)Choose("IG", "10.9", TYPSEL_IPE, 300, 1, 2, 6);
    const std::string ipe = Colours(TYPSEL_LIST_HEIGHT);
    EXPECT_EQ(ipe.substr(0, 3), "rrk") << "100 and 120 red";
    (void)Choose("IG", "10.9", TYPSEL_HEB, 300, 1, 2, 0);
    EXPECT_EQ(Colours(TYPSEL_LIST_HEIGHT).substr(0, 3), "rrr") << "140 as well for HE";
    (void)Choose("IW", "10.9", TYPSEL_IPE, 300, 1, 2, 0);
    EXPECT_EQ(Colours(TYPSEL_LIST_HEIGHT).substr(0, 3), "rrr") << "the colours stay for the run";
}

TEST_F(Selection, CandidatesListTheMatchesAndOneIsTaken)
{
    Catalog(three_plates);
    Init_Typverb(&rec);
    rec.entry.number = 2;
    ASSERT_EQ(Fill_Typverb_Entry(&rec.entry), 0);
    rec.entry.chosen = 120.0;
    Build_Typverb_Candidates(&rec.entry);
    ASSERT_EQ(s.count, 3);
    EXPECT_EQ(s.candidates[0].number, 1);
    EXPECT_EQ(s.candidates[2].catalog_number, 13);
    EXPECT_EQ(s.candidates[2].dim2, 280.0);
    EXPECT_EQ(s.candidates[1].chosen, 120.0) << "the page's gauge";
    EXPECT_EQ(Get_Typverb_Bolt_Value(s.bolt), 20);
    EXPECT_EQ(s.rows, 1);
    EXPECT_EQ(Get_Typverb_Gauge_Value(s.width), 120.0);

    s.selected = 2;
    s.width = 1; // 80
    Take_Typverb_Candidate(&rec.entry);
    EXPECT_EQ(rec.entry.number, 3);
    EXPECT_EQ(rec.entry.catalog_number, 13);
    EXPECT_EQ(rec.entry.chosen, 80.0);

    // No candidate (an entry the catalogue lacks): the entry stays.
    TypverbEntry odd = rec.entry;
    std::snprintf(odd.profile, sizeof odd.profile, "IPE999");
    Build_Typverb_Candidates(&odd);
    EXPECT_EQ(s.count, 0);
    Take_Typverb_Candidate(&odd);
    EXPECT_STREQ(odd.profile, "IPE999");
    EXPECT_EQ(odd.number, 3);
}

// An angle cleat has no dimension chosen on the page: the one its entry
// holds (an input file's 75 mm, where the catalogue has 0) stays while the
// entry stays, taken again or updated with unchanged choices; another entry
// has the catalogue's 0.
TEST_F(Selection, AnAngleCleatKeepsItsChosenDimensionWhileItsEntryStays)
{
    Sample_Catalog();
    Init_Typverb(&rec);
    rec.entry.number = 155; // IW
    ASSERT_EQ(Fill_Typverb_Entry(&rec.entry), 0);
    ASSERT_EQ(rec.entry.chosen, 0.0) << "the catalogue's";
    rec.entry.chosen = 75.0;
    Build_Typverb_Candidates(&rec.entry);
    ASSERT_EQ(s.candidates[s.selected].number, 155);
    Take_Typverb_Candidate(&rec.entry);
    EXPECT_EQ(rec.entry.chosen, 75.0) << "taken again";
    EXPECT_EQ(Update_Typverb_Choice(&rec.entry), 0);
    EXPECT_EQ(rec.entry.number, 155);
    EXPECT_EQ(rec.entry.chosen, 75.0) << "updated with the same choices";
    s.height = Height_Index(200); // HE200A
    EXPECT_EQ(Update_Typverb_Choice(&rec.entry), 0);
    EXPECT_NE(rec.entry.number, 155);
    EXPECT_STRNE(rec.entry.profile, "HE300A");
    EXPECT_EQ(rec.entry.chosen, 0.0) << "another entry: " << rec.entry.number << " " << rec.entry.profile;
}

// Draws the input block into a fresh view area.
struct InputBlock : Selection {
    int area = -1;
    void SetUp() override
    {
        Selection::SetUp();
        ASSERT_EQ(Init_Prop_Sheets(), 1);
        ASSERT_EQ(Define_Prop_Sheet(0, 0, 1023, 767, 1, 0, "Test", 10, 1), 0);
        area = Add_View_Area_to_PS(0, 0, 1023, 767, 0, 0);
        ASSERT_GE(area, 0);
    }
    void TearDown() override { Exit_Prop_Sheets(); }
    int Draw()
    {
        Clear_View_Area(area);
        Reset_Field_Id_Ring();
        int y = 100;
        Draw_Typverb_Input(area, 30, &y, 22, 18, 900, 1);
        return y;
    }
    std::vector<const ViewAreaItem *> Items(int kind) const
    {
        std::vector<const ViewAreaItem *> out;
        for (const ViewAreaItem *it = View_Area_Slot(area)->head; it; it = it->next)
            if (it->kind == kind)
                out.push_back(it);
        return out;
    }
    bool Has_Text(const char *t) const
    {
        for (const ViewAreaItem *it : Items(VA_TEXT))
            if (std::strcmp(it->text, t) == 0)
                return true;
        return false;
    }
};

TEST_F(InputBlock, OptionsOnlyForTwoOrMoreCandidates)
{
    Catalog(three_plates);
    Init_Typverb(&rec);
    rec.entry.number = 4;
    ASSERT_EQ(Fill_Typverb_Entry(&rec.entry), 0);
    Build_Typverb_Candidates(&rec.entry);
    ASSERT_EQ(s.count, 1);
    int y = Draw();
    EXPECT_TRUE(Items(VA_OPTION).empty());
    EXPECT_EQ(y, 100 + 18 + 22 + 22);

    rec.entry.number = 1;
    ASSERT_EQ(Fill_Typverb_Entry(&rec.entry), 0);
    Build_Typverb_Candidates(&rec.entry);
    y = Draw();
    const auto options = Items(VA_OPTION);
    ASSERT_EQ(options.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(options[i]->param, i);
        EXPECT_EQ(options[i]->value, &s.selected);
        EXPECT_EQ(options[i]->y1, 100 + 18 + 22 + 22 * i);
    }
    EXPECT_EQ(y, 100 + 18 + 22 + 3 * 22);
    // IS: heads of the end plate, no subtype list, the gauge list; the
    // plate heights 200, 240, 280 under h_p at 386.
    EXPECT_TRUE(Has_Text("Schraube"));
    EXPECT_TRUE(Has_Text("Reihen"));
    EXPECT_TRUE(Has_Text("p")); // the index of h_p
    EXPECT_EQ(Items(VA_CHOICE_LIST).size(), 5u);
    std::vector<double> heights;
    for (const ViewAreaItem *it : Items(VA_NUMBER_FIELD))
        if (it->x1 == 30 + 386)
            heights.push_back(*it->number);
    EXPECT_EQ(heights, (std::vector<double>{200, 240, 280}));
    for (const ViewAreaItem *it : Items(VA_NUMBER_FIELD))
        EXPECT_EQ(*it->enable, 0) << "display only";
}

TEST_F(InputBlock, NotchedBeamShowsDepthAndLength)
{
    Sample_Catalog();
    Init_Typverb(&rec);
    rec.entry.number = 308;
    ASSERT_EQ(Fill_Typverb_Entry(&rec.entry), 0);
    rec.entry.chosen = 100.0;
    Build_Typverb_Candidates(&rec.entry);
    Draw();
    EXPECT_TRUE(Has_Text("Höhe"));
    EXPECT_TRUE(Has_Text("Länge"));
    // Each with its unit below it, as the dimensions beside them.
    for (const char *head : {"Höhe", "Länge"}) {
        const ViewAreaItem *h = nullptr;
        for (const ViewAreaItem *it : Items(VA_TEXT))
            if (std::strcmp(it->text, head) == 0)
                h = it;
        ASSERT_NE(h, nullptr);
        bool unit = false;
        for (const ViewAreaItem *it : Items(VA_TEXT))
            unit |= std::strcmp(it->text, "mm") == 0 && it->x1 == h->x1 && it->y1 > h->y1;
        EXPECT_TRUE(unit) << "mm under " << head;
    }
    EXPECT_FALSE(Has_Text("Schraube"));
    EXPECT_FALSE(Has_Text("Reihen"));
    const auto lists = Items(VA_CHOICE_LIST);
    ASSERT_EQ(lists.size(), 5u); // series, height, subtype, depth, length
    EXPECT_EQ(lists[3]->value, &s.notch_depth);
    EXPECT_EQ(Get_Typverb_Notch_Depth_Value(s.notch_depth), 35.0);
    EXPECT_EQ(Get_Typverb_Notch_Length_Value(s.notch_length), 100.0);
}

// Results of three combinations in the order of result view 1.
TEST_F(Selection, ResultViewOrdersByFallingUtilisation)
{
    Init_Typverb(&rec);
    Alloc_Gelenklasten(&rec.loads, 5, GELENKLASTEN_MODE_HINGE);
    Alloc_Typverb_Results(&rec, 5);
    const double v[] = {50e3, 60e3, 70e3, 0.0, 40e3}; // N; the fourth carries no force
    const double u[] = {0.95, 0.9995, 0.9991, 1.5, 0.0};
    for (int i = 0; i < 5; ++i) {
        rec.loads.rows_b[i].V1z = -v[i];
        rec.results[i].util = u[i];
    }
    // The results' own flags, as the calculation sets them: the fifth
    // failed, the fourth has no forces.
    rec.results[3].unloaded = 1;
    rec.results[4].failed = 1;
    std::snprintf(rec.entry.type_code, sizeof rec.entry.type_code, "IW");
    int order[8];
    rec.result_view = 1;
    ASSERT_EQ(Get_Typverb_Result_Order(&rec, order, 8), 4);
    EXPECT_EQ(std::vector<int>(order, order + 4), (std::vector<int>{4, 1, 2, 0})) << "failed first";
    rec.result_view = 0;
    ASSERT_EQ(Get_Typverb_Result_Order(&rec, order, 8), 4);
    EXPECT_EQ(std::vector<int>(order, order + 4), (std::vector<int>{0, 1, 2, 4}));
    // IK orders by the section's utilisation.
    std::snprintf(rec.entry.type_code, sizeof rec.entry.type_code, "IK");
    rec.results[0].section_util = 2.0;
    rec.result_view = 1;
    ASSERT_EQ(Get_Typverb_Result_Order(&rec, order, 8), 4);
    EXPECT_EQ(std::vector<int>(order, order + 4), (std::vector<int>{4, 0, 1, 2}))
        << "the failed one first; a section utilisation of 0 is a result, no failure";
    EXPECT_EQ(Get_Typverb_Result_Order(nullptr, order, 8), 0);
}

TEST_F(InputBlock, ResultTableRowsAndTheGoverningButton)
{
    Init_Typverb(&rec);
    std::snprintf(rec.entry.type_code, sizeof rec.entry.type_code, "IS");
    Alloc_Gelenklasten(&rec.loads, 3, GELENKLASTEN_MODE_HINGE);
    Alloc_Typverb_Results(&rec, 3);
    const double u[] = {0.5, 1.2, 0.0};
    for (int i = 0; i < 3; ++i) {
        rec.loads.rows_b[i].V1z = 100e3 * (i + 1);
        rec.results[i] = {200e3, 6.5, 0.3, 0.0, u[i], i == 2 ? 1 : 0, 0}; // combination 3 failed
    }
    rec.weld_a = 4.0;
    rec.result_view = 1;
    int quick = 0;
    Clear_View_Area(area);
    int y = 200;
    Draw_Typverb_Results(&rec, area, 30, &y, 22, 18, 900, 1, &quick);
    EXPECT_EQ(y, 200 + 18 + 22 + 3 * 22);
    EXPECT_TRUE(Has_Text("---  Fehler, s. Druckliste ---")) << "combination 3 first";
    EXPECT_TRUE(Has_Text("maßgeb. Lk anzeigen"));
    // The U column of IS lies at 114 + 3 * 64; 1.2 in red, 0.5 in black.
    std::vector<std::pair<double, int>> us;
    for (const ViewAreaItem *it : Items(VA_NUMBER_FIELD))
        if (it->x1 == 30 + 114 + 3 * 64)
            us.push_back({*it->number, it->colour});
    ASSERT_EQ(us.size(), 2u);
    EXPECT_EQ(us[0], std::make_pair(1.2, Screen_Palette.red));
    EXPECT_EQ(us[1], std::make_pair(0.5, Screen_Palette.black));
    // V_j,Rd in kN and the weld throat.
    std::vector<double> at114;
    for (const ViewAreaItem *it : Items(VA_NUMBER_FIELD))
        if (it->x1 == 30 + 114 || it->x1 == 30 + 242)
            at114.push_back(*it->number);
    EXPECT_EQ(at114, (std::vector<double>{200.0, 4.0, 200.0, 4.0}));

    // Capacity mode: the candidates, the chosen one with V_j,Rd.
    Catalog("2\n"
            "11 IPE300 1 M20 10.9 4 0 200 IS 0 0\n"
            "12 IPE300 1 M20 10.9 4 0 240 IS 0 0\n");
    rec.entry.number = 2;
    ASSERT_EQ(Fill_Typverb_Entry(&rec.entry), 0);
    Build_Typverb_Candidates(&rec.entry);
    rec.loads.mode = GELENKLASTEN_MODE_NO_LOADS;
    rec.capacity = 123.4;
    Clear_View_Area(area);
    y = 200;
    Draw_Typverb_Results(&rec, area, 30, &y, 22, 18, 900, 1, &quick);
    EXPECT_TRUE(Has_Text("---------"));
    std::vector<double> cap;
    for (const ViewAreaItem *it : Items(VA_NUMBER_FIELD))
        if (it->x1 == 30 + 50)
            cap.push_back(*it->number);
    EXPECT_EQ(cap, (std::vector<double>{123.4}));
    // A capacity shows rounded down at its digits: 207.59 kN as 207.5, so
    // that the value run back as a load is carried.
    rec.capacity = 207.59;
    Clear_View_Area(area);
    y = 200;
    Draw_Typverb_Results(&rec, area, 30, &y, 22, 18, 900, 1, &quick);
    cap.clear();
    for (const ViewAreaItem *it : Items(VA_NUMBER_FIELD))
        if (it->x1 == 30 + 50)
            cap.push_back(*it->number);
    ASSERT_EQ(cap.size(), 1u);
    char shown[16];
    std::snprintf(shown, sizeof shown, "%.1f", cap[0]);
    EXPECT_STREQ(shown, "207.5");
}

} // namespace

} } // namespace typsel_test
