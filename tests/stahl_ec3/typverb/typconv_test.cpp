// Conversion of a typed connection into a hinged connection: the options,
// the main beam made from the secondary beam, plate, cleats, notches and
// bolts of each type, the mirrored connection and the refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/typverb/typconv.h"
#include "tests/stahl_ec3/typverb/typtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typconv_test { namespace {

namespace {

// One line per type and the subtypes the sample lacks.
const char Entries[] = "10\n"
                       " 1 IPE300 1 M20 4.6 6 0.0 200.0 IS 0 0\n"       // 1: 3 rows
                       " 2 IPE600 1 M20 4.6 4 0.0 300.0 IS 0 0\n"       // 2: h 600
                       " 3 IPE300 1 M20 4.6 3 127.0 220.0 IW 0 0\n"     // 3: equal cleats
                       " 4 IPE300 2 M20 4.6 3 125.0 220.0 IW 0 0\n"     // 4: two NT columns
                       " 5 IPE300 1 M20 4.6 1 3.0 220.0 IG 0 0\n"       // 5: gap 100
                       " 6 IPE300 2 M20 4.6 2 3.0 220.0 IG 0 0\n"       // 6: gap 150, L250x90x12
                       " 7 IPE300 4 - - 0 30.0 200.0 IK 0 0\n"          // 7: both notches, rounded
                       " 8 IPE300 1 - - 0 30.0 200.0 IK 0 0\n"          // 8: top notch, drilled
                       " 9 IPE300 1 - - 0 0.0 200.0 IK 0 0\n"           // 9: no notch depth
                       " 10 IPE999 1 M20 4.6 4 0.0 200.0 IS 0 0\n";     // 10: unknown beam

class Conversion : public typtest::TypedFixture {
protected:
    GelenkanschlRecord h{};
    ~Conversion() override { Free_Gelenkanschl(&h); }
    int Convert() { return Convert_Typverb_To_Gelenkanschl(&rec, &h); }
    const GelenkanschlSide &S() { return h.model.side[0]; }
};

TEST_F(Conversion, DefaultEndPlateEntryBecomesOneSidedEndPlateConnection)
{
    Sample_Catalog();
    Use(TYPVERB_DEFAULT_ENTRY, 100.0); // HE300A, M24 4.6, 4 bolts, h_p 180
    ASSERT_EQ(Convert(), TYPVERB_CONVERT_OK);
    const GelenkanschlModel &m = h.model;
    EXPECT_EQ(h.design_code, GELENKANSCHL_DESIGN_EC3);
    EXPECT_EQ(m.kind, GELENKANSCHL_END_PLATE);
    EXPECT_EQ(h.check_connection, 1);
    EXPECT_EQ(h.check_nt_section, 0);
    EXPECT_EQ(h.check_welds, 0);
    EXPECT_EQ(h.check_loads, 1);
    EXPECT_DOUBLE_EQ(m.gamma_M, 1.1);
    EXPECT_EQ(m.eccs_design, 1);
    EXPECT_EQ(m.required_thickness_mode, 1);
    EXPECT_EQ(m.check_model_safety, 1);
    EXPECT_EQ(m.check_bolt_spacing, 0);
    EXPECT_EQ(m.thread_in_shear_plane, 0);
    EXPECT_EQ(m.weld_method, 0);
    EXPECT_EQ(m.partial_factors.from_annex, 1);
    EXPECT_GT(m.partial_factors.gamma_M2, 1.0); // the set in force
    EXPECT_EQ(S().present, 1);
    EXPECT_EQ(m.side[1].present, 0);
    EXPECT_EQ(m.common_fastener.size, 8); // M24
    EXPECT_EQ(m.common_fastener.bolt_class, 0);
    EXPECT_EQ(S().ht_fastener.size, 8); // copied into the bolt groups
    EXPECT_STREQ(S().nt_profile.name, "HE300A");
    // Main beam: the HE300A (h 290) made 1.5 times as high with a 3 mm web.
    EXPECT_EQ(m.ht_profile.source, PROFILE_SOURCE_PARAMETRIC);
    EXPECT_DOUBLE_EQ(m.ht_profile.h, 435.0);
    EXPECT_DOUBLE_EQ(m.ht_profile.t_w, 3.0);
    EXPECT_DOUBLE_EQ(S().h_o, 72.5);
    EXPECT_DOUBLE_EQ(S().ue_o, 5.0);
    EXPECT_EQ(S().centre_connector, 0);
    // Plate 10 x (100 + 2 x 50) x 180; two rows of M24 at 50 / 80 / 50.
    EXPECT_DOUBLE_EQ(S().end_plate.t, 10.0);
    EXPECT_DOUBLE_EQ(S().end_plate.b, 200.0);
    EXPECT_DOUBLE_EQ(S().end_plate.l, 180.0);
    EXPECT_EQ(S().ht_n_z, 2);
    EXPECT_EQ(S().ht_n_x, 2);
    EXPECT_DOUBLE_EQ(S().ht_e_z0, 50.0);
    EXPECT_DOUBLE_EQ(S().ht_p_z[0], 80.0);
    EXPECT_DOUBLE_EQ(S().ht_e_x0, 50.0);
    // The print options come with the connection.
    EXPECT_EQ(h.print_options.results_mode, rec.props.results_mode);
}

TEST_F(Conversion, EndPlateHeightsRowsAndOverhang)
{
    Catalog(Entries);
    Use(1, 100.0);
    ASSERT_EQ(Convert(), TYPVERB_CONVERT_OK);
    EXPECT_DOUBLE_EQ(h.model.ht_profile.h, 450.0); // IPE300
    EXPECT_DOUBLE_EQ(S().h_o, 75.0);
    EXPECT_DOUBLE_EQ(S().ue_o, 5.0);
    EXPECT_EQ(S().ht_n_z, 3); // 6 bolts, two a row
    EXPECT_EQ(S().nt_n_z, 3);
    Use(2, 100.0); // IPE600: h = 600.0 is still below 600.001
    ASSERT_EQ(Convert(), TYPVERB_CONVERT_OK);
    EXPECT_DOUBLE_EQ(S().ue_o, 5.0);
}

TEST_F(Conversion, AngleCleatsAndTheLargeGap)
{
    Catalog(Entries);
    Use(3, 0.0); // IW 1: L100X10, M20 4.6: 40 / 70 / 40 in both legs
    ASSERT_EQ(Convert(), TYPVERB_CONVERT_OK);
    EXPECT_EQ(h.model.kind, GELENKANSCHL_CLEATS_BOLTED);
    EXPECT_DOUBLE_EQ(h.model.ht_profile.h, 450.0);
    EXPECT_DOUBLE_EQ(h.model.ht_profile.t_w, 3.0);
    EXPECT_DOUBLE_EQ(S().h_o, 75.0);
    EXPECT_DOUBLE_EQ(S().b_a, 220.0);
    EXPECT_DOUBLE_EQ(S().s, 10.0);
    EXPECT_EQ(S().centre_connector, 1);
    EXPECT_STREQ(S().cleat_profile.name, "L100X10");
    EXPECT_EQ(S().ht_n_z, 3);
    EXPECT_EQ(S().nt_n_z, 3);
    EXPECT_EQ(S().nt_n_x, 1);
    EXPECT_DOUBLE_EQ(S().nt_p_z[1], 70.0);

    Use(4, 0.0); // IW 2: a second bolt column in the NT leg
    ASSERT_EQ(Convert(), TYPVERB_CONVERT_OK);
    EXPECT_EQ(S().nt_n_x, 2);
    EXPECT_DOUBLE_EQ(S().nt_e_x0, 50.0);
    EXPECT_DOUBLE_EQ(S().nt_p_x[0], 70.0);

    Use(5, 0.0); // IG 1: gap 100, flanges 2 x 100 - 17
    ASSERT_EQ(Convert(), TYPVERB_CONVERT_OK);
    EXPECT_DOUBLE_EQ(S().s, 100.0);
    EXPECT_DOUBLE_EQ(h.model.ht_profile.b_fo, 183.0);
    EXPECT_DOUBLE_EQ(h.model.ht_profile.h, 300.0); // IG keeps the height
    EXPECT_DOUBLE_EQ(S().h_o, 0.0);

    Use(6, 0.0); // IG 2: gap 150, the cleat the library lacks made from L200X100X12
    ASSERT_EQ(Convert(), TYPVERB_CONVERT_OK);
    EXPECT_DOUBLE_EQ(h.model.ht_profile.b_fo, 283.0);
    EXPECT_DOUBLE_EQ(h.model.ht_profile.b_fu, 283.0);
    EXPECT_STREQ(S().cleat_profile.name, "L250x90x12");
    EXPECT_EQ(S().cleat_profile.source, PROFILE_SOURCE_PARAMETRIC);
    EXPECT_DOUBLE_EQ(S().cleat_profile.h, 250.0);
    EXPECT_DOUBLE_EQ(S().cleat_profile.b_fo, 90.0);
    EXPECT_DOUBLE_EQ(S().cleat_profile.t_w, 12.0);
}

TEST_F(Conversion, NotchedBeams)
{
    Catalog(Entries);
    struct Case {
        int number;
        int top, bottom, bore;
        double ht_h; // IPE300 (t_w 7.1) on the main beam
    } cases[] = {
        {7, 1, 1, 0, 300.0},  // subtype 4: both notches, rounded, height unchanged
        {8, 1, 0, 1, 330.0},  // subtype 1: top only, drilled, height + e
        {9, 0, 0, 1, 300.0},  // e = 0: no notch (subtype 1 adds nothing)
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        Use(c.number, 100.0);
        (void)Convert(); // an IK without notch may be refused by the data check
        EXPECT_EQ(h.model.kind, GELENKANSCHL_SEATED);
        EXPECT_EQ(h.check_connection, 0);
        EXPECT_EQ(h.check_nt_section, 1);
        EXPECT_EQ(h.nt_section_notch_only, 1);
        EXPECT_EQ(S().notch_top, c.top);
        EXPECT_EQ(S().notch_bottom, c.bottom);
        EXPECT_EQ(S().notch_bore, c.bore);
        EXPECT_DOUBLE_EQ(S().r_notch, 8.5);
        EXPECT_DOUBLE_EQ(S().s, 10.0);
        EXPECT_DOUBLE_EQ(h.model.ht_profile.h, c.ht_h);
        EXPECT_NEAR(h.model.ht_profile.b_fo, 2 * 100.0 + 7.1, 1e-9);
        EXPECT_NEAR(h.model.ht_profile.b_fu, 2 * 100.0 + 7.1, 1e-9);
    }
    Use(7, 100.0);
    ASSERT_EQ(Convert(), TYPVERB_CONVERT_OK);
    EXPECT_DOUBLE_EQ(S().e_o, 30.0);
    EXPECT_DOUBLE_EQ(S().a_o, 100.0);
    EXPECT_DOUBLE_EQ(S().e_u, 30.0);
    EXPECT_DOUBLE_EQ(S().a_u, 100.0);
}

TEST_F(Conversion, MirroredConnectionCountsItsBoltsFromTheOtherEnd)
{
    Catalog(" 1\n 3 IPE300 1 M20 4.6 3 127.0 220.0 IW 0 0\n");
    Use(1, 0.0);
    ASSERT_EQ(Convert(), TYPVERB_CONVERT_OK);
    GelenkanschlRecord plain{};
    Copy_Gelenkanschl(&h, &plain);
    rec.mirrored = 1;
    rec.entry.layout[TV_EZ_HT] = rec.entry.layout[TV_EZ_NT] = 30.0;
    ASSERT_EQ(Convert(), TYPVERB_CONVERT_OK);
    // 220 - 30 - 2 x 70 = 50 from the other end, in both legs of the cleats.
    EXPECT_DOUBLE_EQ(S().ht_e_z0, 50.0);
    EXPECT_DOUBLE_EQ(S().nt_e_z0, 50.0);
    EXPECT_DOUBLE_EQ(S().ht_p_z[0], 70.0);
    // Top and bottom distances swapped against the plain connection.
    EXPECT_DOUBLE_EQ(S().h_o, plain.model.side[0].h_u);
    Free_Gelenkanschl(&plain);
}

TEST_F(Conversion, RefusalsAreToldApart)
{
    Catalog(Entries);
    Use(10, 100.0); // IPE999
    EXPECT_EQ(Convert(), TYPVERB_CONVERT_NO_PROFILE);
    rec.type = 5;
    EXPECT_EQ(Convert(), TYPVERB_CONVERT_NO_CONNECTION);
    EXPECT_EQ(h.model.side[0].present, 0); // only initialised
    EXPECT_EQ(h.check_welds, 1);
    EXPECT_EQ(Convert_Typverb_To_Gelenkanschl(nullptr, &h), TYPVERB_CONVERT_NO_CONNECTION);
    EXPECT_EQ(Convert_Typverb_To_Gelenkanschl(&rec, nullptr), TYPVERB_CONVERT_NO_CONNECTION);
    // A gauge the data check cannot accept: an end plate narrower than its bolts.
    Use(1, 0.0);
    rec.entry.chosen = -100.0;
    EXPECT_EQ(Convert(), TYPVERB_CONVERT_DATA_ERROR);
}

// The conversion reads an entry's bolt size as the selection page does: in
// either case, within the catalogue's sizes.
TEST(TypverbBoltSize, IndexOfTheFastenerTables)
{
    struct {
        const char *size;
        int index;
    } cases[] = {{"M12", 4}, {"M16", 5}, {"M20", 6}, {"M22", 7}, {"M24", 8},  {"M27", 9},   {"M30", 10},
                 {"M36", -1}, {"16", -1}, {"", -1},  {nullptr, -1}, {"m20", 6}, {"m36", -1}, {"m10", -1}};
    for (const auto &c : cases) {
        EXPECT_EQ(Get_Typverb_Bolt_Size_Index(c.size), c.index) << (c.size ? c.size : "null");
        const std::optional<BoltSize> s = Typverb_Bolt_Size(c.size);
        EXPECT_EQ(s ? Bolt_Size_Number(*s) : -1, c.index) << (c.size ? c.size : "null");
    }
}

} // namespace

} } // namespace typconv_test
