// The hinged-connection block: round trips of every connection kind, the
// older versions and their conversions, refusals that leave the record as it
// was.
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gelenkchk.h"
#include "stahl_ec3/gelenkanschl/gelenkio.h"

#include "host/hostmsg.h"
#include "material/stprof/stprofio.h"
#include "tests/stahl_ec3/gelenkanschl/gelcalcfix.h"
#include "tests/stahl_ec3/gelenkanschl/gelmodel.h"
#include "tests/testutil.h"

#include <functional>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gelenkio_test { namespace {

namespace {

using Record = Test_Gelenkanschl_Record;

// The guard for DATA is a member, so the variable is set before SetUp and the test body run. The
// test framework builds a new fixture object for each test, so the tests do not depend on their
// order.
class GelenkanschlBlock : public ::testing::Test {
protected:
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    void SetUp() override { Host_Set_Refresh_Mode(1); }
};

// Runs the real writer and returns its output as text, so whole blocks can be compared as strings.
// A failing ASSERT inside the lambda leaves only the lambda: the test is marked as failed but goes
// on with whatever text was written.
std::string write_text(GelenkanschlRecord &r)
{
    return testutil::Written([&](FILE *f) { ASSERT_EQ(Write_Gelenkanschl(f, &r), IO_OK); });
}

// Feeds a string to the real reader. The result is kept until the stream is closed, so a refused
// block closes its stream as well. The reason of a refusal is not returned here; callers fetch it
// with Get_Gelenklasten_Read_Error.
GelenkanschlReadResult read_text(const std::string &text, GelenkanschlRecord &r)
{
    FILE *f = testutil::Stream_Of(text);
    GelenkanschlReadResult res = Read_Gelenkanschl(f, &r);
    std::fclose(f);
    return res;
}

// A connection of the kind on one or two sides, normalised by the silent
// check as every reader leaves it, with three load combinations.
void make_connection(GelenkanschlRecord &r, int kind, bool two_sides)
{
    // An ASSERT here ends only this helper, not the calling test, and it needs a function
    // returning void. That is why the record is filled through a reference and not returned.
    ASSERT_EQ(Set_Gelenkanschl_Defaults(&r), CHECK_PASSED);
    GelenkanschlModel &m = r.model;
    Set_Test_Connection_Kind(&m, kind);
    GelenkanschlSide &s = m.side[0];
    // Only the values in which a kind departs from the common test model are set. Kinds that are
    // not listed keep what the two calls above gave them.
    switch (kind) {
    case GELENKANSCHL_CLEATS_WELDED:
        s.a_w_h = 3.0;
        break;
    case GELENKANSCHL_END_PLATE:
        s.notch_top = 0;
        break;
    case GELENKANSCHL_FIN_PLATE:
        s.fin_plate.t = 10.0;
        s.fin_plate.b = 150.0;
        s.fin_plate.l = 110.0;
        // Two bolt columns use a single pitch, nt_p_x[0]. Later tests change that pitch and expect
        // it back, so this kind has to keep at least two columns.
        s.nt_n_x = 2;
        s.nt_e_x0 = 30.0;
        s.nt_p_x[0] = 50.0;
        s.nt_fastener.washers = 2;
        m.fin_hinge_at_face = 0;
        break;
    default: break;
    }
    if (two_sides) {
        // The copy comes first so that the values set below stand over what it brings. They make
        // the second side differ from the first, so a reader or writer that mixed up the sides
        // would show in the comparisons.
        Copy_Gelenkanschl_Side(&m.side[0], &m.side[1]);
        GelenkanschlSide &l = m.side[1];
        l.present = 1;
        l.notch_bottom = kind != GELENKANSCHL_SEATED;
        l.e_u = 40.0;
        l.a_u = 95.0;
        l.ue_o = 65.0;
        l.side_option = 3;
    }
    m.thread_in_shear_plane = 1;
    m.contact_height = 12.5;
    m.slot_bearing_percent = 20.0;
    r.design_code = 0;
    r.check_welds = 0;
    r.nt_section_plastic = 1;
    (void)Copy_Common_Material_And_Bolts(&m);
    (void)Check_Gelenkanschl_Data(r.design_code, &m, nullptr, 0, 0);
    // The rows must exist before they are filled. Three rows and mode 1 are what the round trip
    // expects to find again.
    Alloc_Gelenklasten(&r.loads, 3, 1);
    for (int i = 0; i < 3; ++i) {
        // The name holds a blank on purpose. In the block it stands as "LK~1", as the search in
        // the test of damaged blocks shows, and it has to come back with the blank.
        std::snprintf(r.loads.rows_b[i].name, sizeof r.loads.rows_b[i].name, "LK %d", i + 1);
        r.loads.rows_b[i].V1z = 10000.0 * (i + 1);
        // The rows get 0, -500.25 and -1000.5. These have few decimals and are exact in binary, so
        // the last one can be checked against a literal after reading.
        r.loads.rows_b[i].N2 = -500.25 * i;
    }
    r.print_options.results_mode = 2;
    // A fresh bolt record holds no material of its own; a read completes it.
    ASSERT_EQ(read_text(write_text(r), r), GELENKANSCHL_READ_OK) << Get_Gelenklasten_Read_Error();
}

TEST_F(GelenkanschlBlock, EveryKindSurvivesWriteAndRead)
{
    // Five kinds, each with one and with two sides, give ten connections. The trace names the
    // combination, because the expectations below do not say which one failed.
    for (int kind = 0; kind <= 4; ++kind)
        for (bool two : {false, true}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << (two ? ", two sides" : ", one side"));
            Record a, b, c;
            make_connection(a.r, kind, two);
            // The first read takes a into b, and the text of b is the reference for the second
            // round. From there on nothing may change: c must write the same text and compare
            // equal to b.
            ASSERT_EQ(read_text(write_text(a.r), b.r), GELENKANSCHL_READ_OK) << Get_Gelenklasten_Read_Error();
            const std::string text = write_text(b.r);
            ASSERT_EQ(read_text(text, c.r), GELENKANSCHL_READ_OK) << Get_Gelenklasten_Read_Error();
            EXPECT_EQ(write_text(c.r), text);
            EXPECT_EQ(Compare_Gelenkanschl(&b.r.model, &c.r.model), COMPARE_SAME);
            // These fields are compared between a and c, across both round trips. A value lost in
            // the first read would be missing from b and c alike, and comparing those two would
            // not show it. The second side is compared even when it is absent.
            for (int k = 0; k < 2; ++k) {
                const GelenkanschlSide &x = a.r.model.side[k], &y = c.r.model.side[k];
                EXPECT_EQ(Compare_Profile(&x.nt_profile, &y.nt_profile), COMPARE_SAME);
                EXPECT_EQ(Compare_Plate(&x.fin_plate, &y.fin_plate), COMPARE_SAME);
                EXPECT_EQ(x.nt_fastener.size, y.nt_fastener.size);
                EXPECT_EQ(x.ht_n_z, y.ht_n_z);
                EXPECT_DOUBLE_EQ(x.ht_e_x0, y.ht_e_x0);
                EXPECT_DOUBLE_EQ(x.nt_p_x[0], y.nt_p_x[0]);
                EXPECT_EQ(x.notch_bottom, y.notch_bottom);
                EXPECT_EQ(x.side_option, y.side_option);
            }
            EXPECT_EQ(c.r.model.side[1].present, two ? 1 : 0);
            EXPECT_EQ(c.r.nt_section_plastic, 1);
            EXPECT_EQ(c.r.check_welds, 0);
            EXPECT_EQ(c.r.model.fin_hinge_at_face, a.r.model.fin_hinge_at_face);
            EXPECT_DOUBLE_EQ(c.r.model.contact_height, 12.5);
            EXPECT_DOUBLE_EQ(c.r.model.slot_bearing_percent, 20.0);
            EXPECT_EQ(c.r.print_options.results_mode, 2);
            // This has to be an ASSERT: the lines below index the third row, which does not exist
            // if fewer were read.
            ASSERT_EQ(c.r.loads.count, 3);
            EXPECT_EQ(c.r.loads.mode, 1);
            EXPECT_STREQ(c.r.loads.rows_b[2].name, "LK 3");
            EXPECT_DOUBLE_EQ(c.r.loads.rows_b[2].N2, -1000.5);
            // The eccentricities are not among the fields of a block, as write_old below shows;
            // they are derived again on reading. They are therefore compared within a tolerance
            // and not digit for digit.
            for (int k = 0; k < 2; ++k)
                for (int i = 0; i < 4; ++i)
                    EXPECT_NEAR(c.r.model.side[k].ecc[i], a.r.model.side[k].ecc[i], 1e-6) << k << " " << i;
        }
}

// A block that the final adjustments change (a secondary beam or cleat of a
// section the receiving program does not take, a grade above the first
// stainless one, the main beam on a plate): read, written and read again it
// gives the same record and the same block. The silent check derived the
// plates and strengths from the values before the adjustments, so a second
// read derived them anew (a plate 207.1 mm wide became 208.0 mm).
TEST_F(GelenkanschlBlock, AdjustedConnectionsReadBackAfterWriting)
{
    struct Mutation {
        const char *what;
        std::function<void(GelenkanschlRecord &)> change;
    };
    const Mutation mutations[] = {
        {"secondary beam of another section", [](GelenkanschlRecord &r) { r.model.side[0].nt_profile.type = 56; }},
        {"cleat of another section", [](GelenkanschlRecord &r) { r.model.side[0].cleat_profile.type = 56; }},
        {"stainless grade",
         [](GelenkanschlRecord &r) {
             r.model.side[0].end_plate.mat.grade = 30;
             r.model.side[0].fin_plate.mat.grade = 30;
             r.model.common_material.grade = 30;
         }},
        {"main beam on a plate", [](GelenkanschlRecord &r) { r.model.ht_support = GELENKANSCHL_HT_PLATE; }},
    };
    // Five kinds with four changes give twenty cases. Kinds 1 and 3 are built with two sides, the
    // others with one, so both layouts occur without doubling the number of cases.
    for (int kind = 0; kind <= 4; ++kind)
        for (const auto &mu : mutations) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", " << mu.what);
            Record a, b, c;
            make_connection(a.r, kind, kind % 2 == 1);
            // The change has to follow make_connection, which ends with a read of its own: a
            // change made earlier would already be adjusted there. Since the first read below
            // alters the record, a is not compared with b; only b and c have to agree.
            mu.change(a.r);
            ASSERT_EQ(read_text(write_text(a.r), b.r), GELENKANSCHL_READ_OK) << Get_Gelenklasten_Read_Error();
            const std::string text = write_text(b.r);
            ASSERT_EQ(read_text(text, c.r), GELENKANSCHL_READ_OK) << Get_Gelenklasten_Read_Error();
            EXPECT_EQ(write_text(c.r), text);
            EXPECT_EQ(Compare_Gelenkanschl(&b.r.model, &c.r.model), COMPARE_SAME);
        }
}

// A cleat 1e308 mm wide is a finite number, but the plate the check derives
// from it is not: the block written from such a record could not be read.
// The block is refused, and the record stays as it was.
TEST_F(GelenkanschlBlock, DerivedValuesWithoutAFiniteNumberAreRefused)
{
    Record a, b;
    make_connection(a.r, GELENKANSCHL_CLEATS_WELDED, true);
    // The width itself passes as a number. A plate spanning two legs, as in 207.1 = 2 x 100 + 7.1,
    // would need 2e308, beyond the largest double of about 1.8e308. It is set after
    // make_connection, whose own read would otherwise meet it.
    a.r.model.side[1].cleat_profile.b_fo = 1e308;
    const std::string text = write_text(a.r);
    ASSERT_EQ(Set_Gelenkanschl_Defaults(&b.r), CHECK_PASSED);
    // The record is compared through its written text, taken before and after the refused read.
    // This covers every stored field without naming them one by one.
    const std::string before = write_text(b.r);
    EXPECT_EQ(read_text(text, b.r), GELENKANSCHL_READ_FAILED);
    EXPECT_NE(std::string(Get_Gelenklasten_Read_Error()).find("abgeleitete Maße ohne endlichen Zahlenwert"),
              std::string::npos)
        << Get_Gelenklasten_Read_Error();
    EXPECT_EQ(write_text(b.r), before);
}

TEST_F(GelenkanschlBlock, LayoutOfTheFirstLinesAndThePitches)
{
    Record a;
    make_connection(a.r, GELENKANSCHL_END_PLATE, false);
    a.r.model.side[0].ht_p_z[2] = 33.0; // beyond the used pitches: written as the third value
    auto lines = testutil::Lines_Of(write_text(a.r));
    ASSERT_GT(lines.size(), 5u);
    // The block starts with its outer version, 5. The model carries a version of its own, 9, two
    // lines further down, and the reader treats the two independently.
    EXPECT_EQ(lines[0], " 5");
    // In the order of write_old these are design_code 0, check_nt_section 1, nt_section_plastic 1,
    // check_welds 0, check_connection 1 and check_loads 1. The first, third and fourth were set by
    // make_connection.
    EXPECT_EQ(lines[1], " 0 1 1 0 1 1");
    EXPECT_EQ(lines[2], " 9");
    EXPECT_EQ(lines[3], " 1 1 2 1 1.100000");
    bool found = false;
    // Read in order: 3 rows, first edge distance 40, slot bearing 20 percent, 2 columns, edge
    // distance 35, column pitch 40, then the row pitches 70, 60 and 33. As many pitches are
    // written as there are rows, although three rows use only two. The line is found by its
    // content, so the length of the blocks before it does not matter.
    for (const std::string &l : lines)
        if (l == " 3 40.000000 20.000000 2 35.000000 40.000000 70.000000 60.000000 33.000000")
            found = true;
    EXPECT_TRUE(found) << "line of the main-beam bolts of side 0";
}

// Every stored number is written with the digits that read back as it: a
// block written and read again is the same block. Values whose six decimals
// read back keep them (the lines above).
TEST_F(GelenkanschlBlock, DimensionsBeyondSixDecimalsReadBackTheSame)
{
    // The accessor returns a reference, so one function both sets the value in a and reads it back
    // from b and c.
    struct Field {
        const char *what;
        double value;
        std::function<double &(GelenkanschlRecord &)> at;
    };
    // None of these values would survive six decimals: 100.0000007 would come back as 100.000001,
    // and 10 + 1e-9 as plain 10.
    const Field fields[] = {
        {"fin plate width", 100.0000007, [](GelenkanschlRecord &r) -> double & { return r.model.side[0].fin_plate.b; }},
        {"fin plate thickness", 10.0 + 1e-9, [](GelenkanschlRecord &r) -> double & { return r.model.side[0].fin_plate.t; }},
        {"edge distance of the bolts", 30.0 + 1.0 / 3.0,
         [](GelenkanschlRecord &r) -> double & { return r.model.side[0].nt_e_x0; }},
        {"column pitch", 0.1 + 0.2 + 50.0, [](GelenkanschlRecord &r) -> double & { return r.model.side[0].nt_p_x[0]; }},
        {"contact height", 12.5000001, [](GelenkanschlRecord &r) -> double & { return r.model.contact_height; }},
        {"shear force of a load", 10000.00000001, [](GelenkanschlRecord &r) -> double & { return r.loads.rows_b[0].V1z; }},
        {"gap to the main beam", 10.0 + 1e-12, [](GelenkanschlRecord &r) -> double & { return r.model.side[0].s; }},
        {"weld throat", 1e-7 + 4.0, [](GelenkanschlRecord &r) -> double & { return r.model.side[0].a_w; }},
    };
    for (const Field &f : fields) {
        SCOPED_TRACE(f.what);
        Record a, b, c;
        // The fin plate is used because this kind sets plate dimensions of its own and has a
        // second bolt column, so the plate fields and the column pitch below are all in use.
        make_connection(a.r, GELENKANSCHL_FIN_PLATE, false);
        f.at(a.r) = f.value;
        ASSERT_EQ(read_text(write_text(a.r), b.r), GELENKANSCHL_READ_OK) << Get_Gelenklasten_Read_Error();
        // The comparison is exact on purpose. EXPECT_DOUBLE_EQ accepts a difference of a few units
        // in the last place, which would hide a digit lost in writing.
        EXPECT_EQ(f.at(b.r), f.value);
        const std::string text = write_text(b.r);
        ASSERT_EQ(read_text(text, c.r), GELENKANSCHL_READ_OK) << Get_Gelenklasten_Read_Error();
        EXPECT_EQ(f.at(c.r), f.value);
        EXPECT_EQ(write_text(c.r), text);
        EXPECT_EQ(Compare_Gelenkanschl(&b.r.model, &c.r.model), COMPARE_SAME);
    }
}

// An older block written field by field as the program versions did.
std::string write_old(GelenkanschlRecord &r, int outer, int inner)
{
    // The outer version governs the switches at the start and at the end of the block, the inner
    // one the model between them. The fields are read by position, so each condition must match
    // the version in which its field appeared. Plain %lf gives six decimals, enough for the
    // dimensions make_connection sets.
    return testutil::Written([&](FILE *f) {
        const GelenkanschlModel &m = r.model;
        std::fprintf(f, " %d\n %d %d %d %d", outer, r.design_code, r.check_nt_section, r.nt_section_plastic,
                     r.check_welds);
        // The second line grows with the outer version: four numbers in version 0, five in version
        // 1, six from version 2 on.
        if (outer > 0)
            std::fprintf(f, " %d", r.check_connection);
        if (outer > 1)
            std::fprintf(f, " %d", r.check_loads);
        std::fprintf(f, "\n %d\n %d %d %d %d %lf\n", inner, m.check_model_safety, m.common_material_flag, m.kind,
                     m.weld_method, m.gamma_M);
        ASSERT_EQ(Write_Partial_Factors(f, &m.partial_factors), IO_OK);
        ASSERT_EQ(Write_Material(f, &m.common_material), IO_OK);
        ASSERT_EQ(Write_Profile(f, &m.ht_profile), IO_OK);
        // Both sides are written even if one is absent, so the number of lines does not depend on
        // the connection, only on the versions.
        for (const GelenkanschlSide &s : m.side) {
            std::fprintf(f, " %d %lf %lf %lf %lf %lf %lf %lf %lf\n", s.present, s.b_a, s.e_o, s.e_u, s.a_o, s.a_u, s.s,
                         s.ue_o, s.h_o);
            ASSERT_EQ(Write_Profile(f, &s.nt_profile), IO_OK);
            ASSERT_EQ(Write_Profile(f, &s.cleat_profile), IO_OK);
            ASSERT_EQ(Write_Plate(f, &s.end_plate), IO_OK);
            ASSERT_EQ(Write_Plate(f, &s.fin_plate), IO_OK);
            // The count stands before the pitches and tells how many follow. Two rows with edge
            // distance 40 and pitch 70 give " 2 40.000000 70.000000 0.000000"; the last pitch is
            // not used.
            std::fprintf(f, " %d %lf", s.nt_n_z, s.nt_e_z0);
            for (int i = 0; i < s.nt_n_z; ++i)
                std::fprintf(f, " %lf", s.nt_p_z[i]);
            std::fprintf(f, "\n %d %lf", s.nt_n_x, s.nt_e_x0);
            for (int i = 0; i < s.nt_n_x; ++i)
                std::fprintf(f, " %lf", s.nt_p_x[i]);
            // The fixed 0 fills a column that is not taken from the record. Without it the values
            // after it would move one place forward and be read into the wrong fields.
            std::fprintf(f, "\n %lf 0 %lf %d %lf %d\n", s.a_w, s.a_w_h, s.notch_bore, s.r_notch, s.side_option);
            // Sides have fasteners of their own from version 2 on. A block of version 0 or 1
            // carries only the common fastener further down.
            if (inner > 1) {
                std::fprintf(f, " %d %d %d\n", s.centre_connector, s.ht_bolt_option, s.nt_bolt_option);
                ASSERT_EQ(Write_Fastener(f, &s.ht_fastener), IO_OK);
                ASSERT_EQ(Write_Fastener(f, &s.nt_fastener), IO_OK);
            }
            if (inner > 3)
                std::fprintf(f, " %d\n", s.web_reinforcement);
            // The notch flags appear with version 8. For version 7 and older they have to be
            // derived from the notch dimensions.
            if (inner > 7)
                std::fprintf(f, " %d %d\n", s.notch_top, s.notch_bottom);
        }
        ASSERT_EQ(Write_Fastener(f, &m.common_fastener), IO_OK);
        std::fprintf(f, " %d %d %d %d\n", m.thread_in_shear_plane, m.eccs_design, m.ht_support, m.check_bolt_spacing);
        // The main-beam bolts follow after both sides and not within them. The slot bearing
        // percentage stands once, in the line of side 0; the line of side 1 has one number fewer.
        const GelenkanschlSide &s0 = m.side[0];
        std::fprintf(f, " %d %lf %lf %d %lf %lf", s0.ht_n_z, s0.ht_e_z0, m.slot_bearing_percent, s0.ht_n_x,
                     s0.ht_e_x0, s0.ht_p_x);
        for (int i = 0; i < s0.ht_n_z; ++i)
            std::fprintf(f, " %lf", s0.ht_p_z[i]);
        std::fprintf(f, "\n");
        // Version 0 stores the main-beam bolts of side 0 only, so the reader has to work out those
        // of the other side.
        if (inner > 0) {
            const GelenkanschlSide &s1 = m.side[1];
            std::fprintf(f, " %d %lf %d %lf %lf", s1.ht_n_z, s1.ht_e_z0, s1.ht_n_x, s1.ht_e_x0, s1.ht_p_x);
            for (int i = 0; i < s1.ht_n_z; ++i)
                std::fprintf(f, " %lf", s1.ht_p_z[i]);
            std::fprintf(f, "\n");
        }
        if (inner > 2)
            std::fprintf(f, " %d", m.common_fastener_flag);
        if (inner > 4)
            std::fprintf(f, " %d", m.no_contact_pressure);
        if (inner > 5)
            std::fprintf(f, " %d %lf", m.fin_hinge_at_face, m.contact_height);
        if (inner > 6)
            std::fprintf(f, " %d", m.ignore_eccs_conditions);
        if (inner > 8)
            std::fprintf(f, " %d", m.no_bearing_limit_one_row);
        std::fprintf(f, "\n");
        ASSERT_EQ(Write_Gelenklasten(f, &r.loads), IO_OK);
        ASSERT_EQ(Write_Oliprops(f, &r.print_options), IO_OK);
        // The later outer switches stand at the very end, after the loads and the print options. A
        // block cut off in its last characters therefore fails here, with all the rest already
        // read.
        if (outer > 2)
            std::fprintf(f, " %d", r.nt_section_notch_only);
        if (outer > 4)
            std::fprintf(f, " %d", r.extra_option);
        std::fprintf(f, "\n");
    });
}

// Ties write_old to the real writer: a block of the newest versions built by hand must read as the
// same connection. The tests of older versions below rely on this agreement.
TEST_F(GelenkanschlBlock, CurrentVersionsWrittenFieldByFieldReadLikeTheWriters)
{
    Record a, b;
    make_connection(a.r, GELENKANSCHL_CLEATS_BOLTED, true);
    ASSERT_EQ(read_text(write_old(a.r, 5, 9), b.r), GELENKANSCHL_READ_OK) << Get_Gelenklasten_Read_Error();
    EXPECT_EQ(write_text(b.r), write_text(a.r));
}

TEST_F(GelenkanschlBlock, OlderModelVersionsDeriveTheirMissingSwitches)
{
    Record a;
    make_connection(a.r, GELENKANSCHL_CLEATS_BOLTED, false);
    GelenkanschlSide &s = a.r.model.side[0];
    s.notch_top = 0; // a block of version 7 knows no notch flags: e_o and a_o decide
    a.r.model.no_bearing_limit_one_row = 0;
    a.r.model.check_model_safety = 1;
    a.r.model.eccs_design = 0;
    // Version 9 returns both flags as stored. Version 8 lacks no_bearing_limit_one_row, which
    // becomes 1. Version 7 also lacks the notch flags: a_o = 90 gives a top notch, a_o = 0.005
    // counts as none. In version 5 the stored check_model_safety of 1 is turned into 0.
    struct Case {
        int inner;
        double a_o;
        int notch_top, no_bearing_limit, model_safety;
    } cases[] = {
        {9, 90.0, 0, 0, 1}, {8, 90.0, 0, 1, 1}, {7, 90.0, 1, 1, 1}, {7, 0.005, 0, 1, 1}, {5, 90.0, 1, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.inner);
        s.a_o = c.a_o;
        Record b;
        ASSERT_EQ(read_text(write_old(a.r, 5, c.inner), b.r), GELENKANSCHL_READ_OK) << Get_Gelenklasten_Read_Error();
        EXPECT_EQ(b.r.model.side[0].notch_top, c.notch_top);
        EXPECT_EQ(b.r.model.no_bearing_limit_one_row, c.no_bearing_limit);
        EXPECT_EQ(b.r.model.check_model_safety, c.model_safety);
    }
}

TEST_F(GelenkanschlBlock, OlderOuterVersionsSwitchOnTheSectionCheck)
{
    Record a;
    make_connection(a.r, GELENKANSCHL_FIN_PLATE, false);
    // The switches are stored with the opposite of what older versions are to yield, so a derived
    // value cannot be mistaken for one that was merely read.
    a.r.check_nt_section = 0;
    a.r.nt_section_plastic = 1;
    a.r.nt_section_notch_only = 0;
    a.r.check_loads = 0;
    a.r.check_connection = 0;
    // Version 0 lacks check_connection and check_loads, and both become 1. Version 3 stores them
    // as 0 and keeps that, but its section switches are overridden, even the stored
    // nt_section_notch_only of 0. Version 4 keeps all of them as stored.
    for (int outer : {0, 3, 4}) {
        SCOPED_TRACE(outer);
        Record b;
        ASSERT_EQ(read_text(write_old(a.r, outer, 9), b.r), GELENKANSCHL_READ_OK) << Get_Gelenklasten_Read_Error();
        EXPECT_EQ(b.r.check_connection, outer > 0 ? 0 : 1);
        EXPECT_EQ(b.r.check_loads, outer > 1 ? 0 : 1);
        EXPECT_EQ(b.r.check_nt_section, outer <= 3 ? 1 : 0);
        EXPECT_EQ(b.r.nt_section_notch_only, outer <= 3 ? 1 : 0);
        EXPECT_EQ(b.r.nt_section_plastic, outer <= 3 ? 0 : 1);
        EXPECT_EQ(b.r.extra_option, 0); // cleared by every read
    }
}

TEST_F(GelenkanschlBlock, ModelVersionZeroMeasuredTheEdgeDistanceFromTheOtherEdge)
{
    Record a;
    make_connection(a.r, GELENKANSCHL_CLEATS_BOLTED, false);
    GelenkanschlSide &s0 = a.r.model.side[0];
    GelenkanschlSide &s1 = a.r.model.side[1];
    s0.ht_e_x0 = 50.0; // from the outer edge of the cleat
    s0.ht_e_z0 = 45.0;
    s0.nt_e_z0 = 42.0;
    // The sums ue_o + h_o are 60 + 5 = 65 on this side and 70 + 0 = 70 on the other. They are
    // unequal so that the shift between the sides becomes visible.
    s0.ue_o = 60.0;
    s0.h_o = 5.0;
    s1.ue_o = 70.0;
    s1.h_o = 0.0;
    Record b;
    ASSERT_EQ(read_text(write_old(a.r, 5, 0), b.r), GELENKANSCHL_READ_OK) << Get_Gelenklasten_Read_Error();
    // Half width of the cleats: leg 100 mm plus half the IPE 300 web, 7.1/2.
    const double w = 100.0 + 3.55;
    // The stored 50 is turned round within the half width: 103.55 - 50 = 53.55.
    EXPECT_NEAR(b.r.model.side[0].ht_e_x0, w - 50.0, 1e-9);
    // The absent side takes the main-beam bolt lines of the present one,
    // shifted by the difference of ü_o + h_o (65 against 70).
    const GelenkanschlSide &t = b.r.model.side[1];
    EXPECT_EQ(t.ht_n_z, 2);
    EXPECT_DOUBLE_EQ(t.ht_p_z[0], 70.0);
    EXPECT_EQ(t.ht_n_x, 2);
    EXPECT_NEAR(t.ht_e_x0, w - 50.0, 1e-9);
    // The sum on the absent side is 5 larger, so its edge distances become 5 smaller: 45 gives 40
    // for the main-beam bolts and 42 gives 37 for those of the secondary beam.
    EXPECT_NEAR(t.ht_e_z0, 45.0 - 5.0, 1e-9);
    EXPECT_NEAR(t.nt_e_z0, 42.0 - 5.0, 1e-9);
}

TEST_F(GelenkanschlBlock, NegativeVersionGivesTheDefaultConnection)
{
    Record b;
    // A negative version has a result of its own, so a caller can tell the default connection from
    // a block that was read and from one that was refused. Nothing needs to follow the version.
    ASSERT_EQ(read_text(" -1\n", b.r), GELENKANSCHL_READ_DEFAULTS);
    EXPECT_EQ(b.r.model.kind, GELENKANSCHL_CLEATS_BOLTED);
    EXPECT_EQ(b.r.model.side[0].present, 1);
    EXPECT_DOUBLE_EQ(b.r.model.side[0].nt_profile.h, 300.0);
    EXPECT_DOUBLE_EQ(b.r.print_options.sketch_scale, 7.5);
}

TEST_F(GelenkanschlBlock, FinalAdjustmentsForTheReceivingProgram)
{
    Record a;
    make_connection(a.r, GELENKANSCHL_CLEATS_BOLTED, false);
    GelenkanschlModel &m = a.r.model;
    // All changes are made after make_connection, whose own read would already have adjusted them.
    // They are independent of each other and are checked together after one read.
    m.ht_support = GELENKANSCHL_HT_PLATE;
    m.ht_profile.type = PROFILE_RHS;
    m.ht_profile.source = PROFILE_SOURCE_PARAMETRIC;
    // Grades beyond the table are read only as the user's own values.
    m.common_material.grade = 30;
    m.common_material.user_values = 1;
    // Two different grades, 30 and 31, both have to end at 26: the grade is limited and not
    // shifted by a fixed amount.
    m.side[0].cleat_profile.material.grade = 31;
    m.side[0].cleat_profile.material.user_values = 1;
    m.side[0].nt_fastener.hole_type = HOLE_OVERSIZE;
    m.common_fastener.hole_type = HOLE_LONG_SLOT_PAR;
    a.r.print_options.application_flag = 1;
    m.side[0].nt_profile.type = PROFILE_C;
    Record b;
    ASSERT_EQ(read_text(write_text(a.r), b.r), GELENKANSCHL_READ_OK) << Get_Gelenklasten_Read_Error();
    EXPECT_EQ(b.r.model.ht_support, GELENKANSCHL_HT_WEB);
    EXPECT_DOUBLE_EQ(b.r.model.ht_profile.h, 270.0); // HE 280 A
    EXPECT_EQ(b.r.model.common_material.grade, 26);
    EXPECT_EQ(b.r.model.side[0].cleat_profile.material.grade, 26);
    EXPECT_EQ(b.r.model.side[0].fin_plate.mat.grade, 26); // the cleat's leg
    EXPECT_EQ(b.r.model.common_fastener.hole_type, 0);
    EXPECT_EQ(b.r.model.side[0].nt_fastener.hole_type, 0);
    EXPECT_EQ(b.r.print_options.application_flag, 0);
    // The channel is replaced as well: the secondary beam comes back 270 high instead of the 300
    // of the default connection.
    EXPECT_DOUBLE_EQ(b.r.model.side[0].nt_profile.h, 270.0);
}

TEST_F(GelenkanschlBlock, DamagedBlocksLeaveTheRecordAsItWasAndSayWhere)
{
    Record a;
    make_connection(a.r, GELENKANSCHL_FIN_PLATE, true);
    const std::string good = write_text(a.r);
    auto lines = testutil::Lines_Of(good);
    // Cuts the block after its first n lines and restores the line ends that splitting removed. An
    // n beyond the last line gives the whole block.
    auto join = [](const std::vector<std::string> &ls, size_t n) {
        std::string t;
        for (size_t i = 0; i < n && i < ls.size(); ++i)
            t += ls[i] + "\n";
        return t;
    };
    // The first fastener block (the right side's bolts at the main beam, a copy
    // of the common ones) with a class number beyond the table.
    const std::string bolts =
        testutil::Written([&](FILE *f) { ASSERT_EQ(Write_Fastener(f, &a.r.model.common_fastener), IO_OK); });
    // The search starts two characters after the first line end, past the leading blank of the
    // second line, and so finds the blank before that line's second number. class_at counts from
    // the start of the fastener block and not of the whole text.
    const size_t bolts_at = good.find(bolts), class_at = bolts.find(' ', bolts.find('\n') + 2);
    ASSERT_NE(bolts_at, std::string::npos);
    // Makes sure that this second number really is the bolt class. If the layout of the fastener
    // block changed, the test would stop here and not damage some other field.
    ASSERT_EQ(good.substr(bolts_at + class_at, 2), " " + std::to_string(a.r.model.common_fastener.bolt_class));
    std::string bad_class = good;
    bad_class.replace(bolts_at + class_at, 1 + std::to_string(a.r.model.common_fastener.bolt_class).size(), " 12");
    std::string bad_count = good;
    // Two rows, edge distance 40, pitch 70 and the unused pitch 0. The first match belongs to side
    // 0, the right side in the messages. Only the count is changed, to 21, one more than allowed,
    // so the refusal has to name the count and not the missing pitches.
    const std::string nt_rows = "\n 2 40.000000 70.000000 0.000000\n";
    const size_t at = bad_count.find(nt_rows);
    ASSERT_NE(at, std::string::npos);
    bad_count.replace(at, nt_rows.size(), "\n 21 40.000000 70.000000 0.000000\n");
    // The cases run from the start of the block to its end: versions one above the newest, cuts
    // after whole lines, single wrong numbers, a cut in the last switches and one before the first
    // load name. Each expected text is part of the message and names the place where reading
    // stopped.
    struct Case {
        std::string text;
        const char *where;
    } cases[] = {
        {"", "Blockversion"},
        {" 6\n", "Blockversion 6"},
        {" 5\n 0 1 0 1 1 1\n 10\n", "Modellversion 10"},
        {join(lines, 4), "Teilsicherheitsbeiwerte"},
        {join(lines, 12), "Profil des Hauptträgers"},
        {join(lines, 24), "Seite rechts: Profil des Nebenträgers"},
        {bad_class, "Seite rechts: Schrauben am Hauptträger"},
        {bad_count, "Seite rechts: Schraubenreihen am Nebenträger (Schraubenanzahl 21"},
        {good.substr(0, good.size() - 5), "Querschnittsnachweis"},
        {good.substr(0, good.find(" LK~1")), "Lastfalltabelle (Gelenk), Zeile 1: Name"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        Record b;
        // The record holds an end plate while the damaged blocks describe a fin plate on two
        // sides. If anything from a failed read were taken over, the text written afterwards would
        // differ.
        make_connection(b.r, GELENKANSCHL_END_PLATE, false);
        const std::string before = write_text(b.r);
        EXPECT_EQ(read_text(c.text, b.r), GELENKANSCHL_READ_FAILED);
        EXPECT_EQ(write_text(b.r), before);
        EXPECT_NE(std::string(Get_Gelenklasten_Read_Error()).find(c.where), std::string::npos)
            << Get_Gelenklasten_Read_Error();
    }
    Record b;
    EXPECT_EQ(Read_Gelenkanschl(nullptr, &b.r), GELENKANSCHL_READ_FAILED);
    EXPECT_EQ(Read_Gelenkanschl(nullptr, nullptr), GELENKANSCHL_READ_FAILED);
}

TEST_F(GelenkanschlBlock, WriterRefusesBoltCountsBeyondThePitchArrays)
{
    Record a;
    make_connection(a.r, GELENKANSCHL_CLEATS_BOLTED, false);
    // Side 1 is absent here, yet its count is checked too, because both sides are written. A count
    // of 21 would read past the end of the pitch array.
    a.r.model.side[1].ht_n_z = 21;
    testutil::Capture c;
    EXPECT_EQ(Write_Gelenkanschl(c.f, &a.r), IO_FAILED);
    // The first count is put back so that the next refusal can come only from the negative one.
    a.r.model.side[1].ht_n_z = 2;
    a.r.model.side[0].nt_n_x = -1;
    EXPECT_EQ(Write_Gelenkanschl(c.f, &a.r), IO_FAILED);
    EXPECT_EQ(Write_Gelenkanschl(nullptr, &a.r), IO_FAILED);
    EXPECT_EQ(Write_Gelenkanschl(c.f, nullptr), IO_FAILED);
}

} // namespace

// Every read leaves the load page's transverse forces V_y hidden, as its final
// adjustments say, also a read that fails or gives the default connection;
// the values themselves are read as they stand.
TEST_F(GelenkanschlBlock, ReadingHidesTheTransverseForces)
{
    Record a;
    make_connection(a.r, GELENKANSCHL_END_PLATE, true);
    // Forces other than zero show that hiding concerns only the display: they have to come back
    // unchanged although the flag is set.
    a.r.loads.rows_b[1].V1y = 2500.0;
    a.r.loads.rows_b[2].V2y = -1250.0;
    const std::string block = write_text(a.r);
    struct Case {
        const char *what;
        std::string text;
        GelenkanschlReadResult result;
    } cases[] = {
        {"a block with transverse forces", block, GELENKANSCHL_READ_OK},
        {"a negative version", " -1\n", GELENKANSCHL_READ_DEFAULTS},
        {"a damaged block", block.substr(0, block.size() / 2), GELENKANSCHL_READ_FAILED},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The flag is global and outlives a read; make_connection above has already set it.
        // Without this reset a case would pass on the value left by the one before.
        Set_Gelenklasten_Hide_Vy(0);
        Record b;
        EXPECT_EQ(read_text(c.text, b.r), c.result);
        EXPECT_EQ(Get_Gelenklasten_Hide_Vy(), 1);
        if (c.result == GELENKANSCHL_READ_OK) {
            EXPECT_DOUBLE_EQ(b.r.loads.rows_b[1].V1y, 2500.0);
            EXPECT_DOUBLE_EQ(b.r.loads.rows_b[2].V2y, -1250.0);
        }
    }
    // Cleared once more, so that the call without a stream has to set the flag itself. It must do
    // so even though there is nothing to read.
    Set_Gelenklasten_Hide_Vy(0);
    Record b;
    EXPECT_EQ(Read_Gelenkanschl(nullptr, &b.r), GELENKANSCHL_READ_FAILED);
    EXPECT_EQ(Get_Gelenklasten_Hide_Vy(), 1);
}

} } // namespace gelenkio_test
