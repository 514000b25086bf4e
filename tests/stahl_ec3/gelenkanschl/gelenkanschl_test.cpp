// Hinged-connection record: initialisation, results, copy, compare, common
// grade and bolts, accessors.
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "material/bolt/fasttab.h"

#include "tests/stahl_ec3/gelenkanschl/gelmodel.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gelenkanschl_test { namespace {

namespace {

using Record = Test_Gelenkanschl_Record;

// No initialising call appears before the checks, so they show that the constructor of
// Test_Gelenkanschl_Record leaves a fully initialised record, results array included.
TEST(Gelenkanschl, InitialisationSetsTheInitialValues)
{
    Record a;
    const GelenkanschlRecord &r = a.r;
    EXPECT_EQ(r.design_code, 0);
    EXPECT_EQ(r.check_loads, 1);
    EXPECT_EQ(r.check_connection, 1);
    EXPECT_EQ(r.check_nt_section, 1);
    EXPECT_EQ(r.nt_section_plastic, 0);
    EXPECT_EQ(r.nt_section_notch_only, 1);
    EXPECT_EQ(r.check_welds, 1);
    EXPECT_EQ(r.model.weld_method, 1);
    EXPECT_EQ(r.model.fin_hinge_at_face, 1);
    EXPECT_EQ(r.model.common_material_flag, 1);
    EXPECT_EQ(r.model.common_fastener_flag, 1);
    EXPECT_EQ(r.model.check_model_safety, 0);
    EXPECT_EQ(r.model.check_bolt_spacing, 0);
    EXPECT_EQ(r.model.gamma_M, 0.0);
    EXPECT_EQ(r.model.side[0].present, 0);
    EXPECT_EQ(r.model.side[1].present, 0);
    // A fresh record is never without loads: it holds one row, whose name is a single blank rather
    // than an empty string.
    EXPECT_EQ(r.loads.count, 1);
    EXPECT_EQ(r.loads.mode, 0);
    EXPECT_STREQ(r.loads.rows_a[0].name, " ");
    ASSERT_NE(r.results, nullptr);
    // The value -1 means that no combination governs yet; a reset of the results restores it.
    EXPECT_EQ(r.governing_lc, -1);
    Init_Gelenkanschl(nullptr); // nothing happens
}

// Puts values into the results array, the record's totals and the results of side 1, then shows
// that one reset clears all three places. The option flag counts as input there, so only the full
// initialisation sets it back to 0.
TEST(Gelenkanschl, ReinitialisationFreesTheResultsAndClearsExtraOptionButResetKeepsIt)
{
    Record a;
    GelenkanschlRecord &r = a.r;
    Alloc_Gelenklasten(&r.loads, 4, 0);
    // The reset sizes the results by loads.count, so it must follow the allocation of the four
    // rows; without it the write to results[3] would run past the single initial result.
    Reset_Gelenkanschl_Results(&r);
    r.results[3].u_side[1] = 0.7; // the fourth result exists
    r.extra_option = 1;
    r.max_util = 0.9;
    r.governing_lc = 2;
    r.model.side[1].v_rd_nt = 1e5;
    r.model.side[1].side_max_util = 0.8;
    r.model.side[1].t_req = 6.0;
    Reset_Gelenkanschl_Results(&r);
    EXPECT_EQ(r.extra_option, 1);
    EXPECT_EQ(r.results[3].u_side[1], 0.0);
    EXPECT_EQ(r.max_util, 0.0);
    EXPECT_EQ(r.governing_lc, -1);
    EXPECT_EQ(r.model.side[1].v_rd_nt, 0.0);
    EXPECT_EQ(r.model.side[1].side_max_util, 0.0);
    EXPECT_EQ(r.model.side[1].t_req, 0.0);
    Init_Gelenkanschl(&r); // frees the old results (the leak checker would see a lost array)
    EXPECT_EQ(r.extra_option, 0);
    // The load table also shrinks from four rows back to the initial one.
    EXPECT_EQ(r.loads.count, 1);
}

// The rest of the code may rely on results[0] existing after a reset, even when the load table was
// freed before it.
TEST(Gelenkanschl, ResetRaisesAnEmptyTableToOneZeroedResult)
{
    Record a;
    GelenkanschlRecord &r = a.r;
    Free_Gelenklasten(&r.loads);
    ASSERT_EQ(r.loads.count, 0);
    Reset_Gelenkanschl_Results(&r);
    // The reset changes the input here: the count goes from 0 to 1, so that the table and the
    // results keep the same length.
    EXPECT_EQ(r.loads.count, 1);
    ASSERT_NE(r.results, nullptr);
    EXPECT_EQ(r.results[0].u_side[0], 0.0);
    EXPECT_EQ(r.results[0].result_flags, 0);
}

TEST(Gelenkanschl, SideCopyTakesPitchesOverTheirUsedLengthOnly)
{
    // Both sides are value-initialised, so fields not set below are zero in source and destination
    // alike.
    GelenkanschlSide src{}, dst{};
    for (int i = 0; i < GELENKANSCHL_MAX_PITCHES; ++i) {
        src.ht_p_z[i] = 10.0 + i;
        src.nt_p_z[i] = 20.0 + i;
        src.nt_p_x[i] = 30.0 + i;
        // The -1 marks entries the copy has not touched: a 0 afterwards proves that an entry was
        // cleared, and a value from 10 upwards that it was copied.
        dst.ht_p_z[i] = dst.nt_p_z[i] = dst.nt_p_x[i] = -1.0;
    }
    src.present = 1;
    // A count of n rows or columns uses n - 1 pitches. Three rows here take over the entries 0 and
    // 1 (10 and 11 mm), and entry 2 becomes 0 although the source holds 12 there.
    src.ht_n_z = 3;
    src.nt_n_z = 1;
    src.nt_n_x = 2;
    src.b_a = 150.0;
    src.ecc[0] = 5.0;
    dst.ecc[0] = 7.0;
    // An old result in the destination, which must not outlive the copy of new inputs.
    dst.v_rd_ht = 3.0;
    Copy_Gelenkanschl_Side(&src, &dst);
    EXPECT_EQ(dst.present, 1);
    EXPECT_EQ(dst.b_a, 150.0);
    EXPECT_EQ(dst.ht_p_z[0], 10.0);
    EXPECT_EQ(dst.ht_p_z[1], 11.0);
    EXPECT_EQ(dst.ht_p_z[2], 0.0);
    EXPECT_EQ(dst.nt_p_z[0], 0.0); // one row: no pitch
    EXPECT_EQ(dst.nt_p_x[0], 30.0);
    EXPECT_EQ(dst.nt_p_x[1], 0.0);
    EXPECT_EQ(dst.ecc[0], 7.0); // neither copied nor cleared
    EXPECT_EQ(dst.v_rd_ht, 0.0);
}

// Gives the inputs values that differ from the initial ones, so that a field forgotten by the copy
// shows up. Two calls on fresh records must yield equal models, since the comparison test starts
// from such a pair.
void fill_model(GelenkanschlRecord &r)
{
    r.design_code = 1;
    r.check_welds = 0;
    r.extra_option = 1;
    GelenkanschlModel &m = r.model;
    m.gamma_M = 1.1;
    m.kind = GELENKANSCHL_FIN_PLATE;
    m.ht_support = 1;
    m.eccs_design = 1;
    m.contact_height = 55.0;
    m.required_thickness_mode = 1;
    m.connection_plate = 1;
    m.reference_height = 400.0;
    m.face_distance = 4.3;
    m.ht_profile.type = PROFILE_I;
    m.ht_profile.h = 400.0;
    GelenkanschlSide &s = m.side[1];
    s.present = 1;
    s.nt_profile.type = PROFILE_I;
    s.nt_profile.h = 300.0;
    s.fin_plate.t = 12.0;
    s.fin_plate.b = 150.0;
    s.b_a = 150.0;
    s.nt_n_z = 3;
    s.nt_p_z[0] = 70.0;
    s.nt_p_z[1] = 60.0;
    s.a_w = 4.0;
    // The rows must be allocated before they are written. With 1 as the last argument they lie in
    // rows_b, and index 2 is the last of the three.
    Alloc_Gelenklasten(&r.loads, 3, 1);
    std::snprintf(r.loads.rows_b[2].name, sizeof r.loads.rows_b[2].name, "LK 3");
    r.loads.rows_b[2].V2z = 80000.0;
}

TEST(Gelenkanschl, CopyTakesEveryInputAndResetsTheResults)
{
    Record a, b;
    fill_model(a.r);
    // This result and the one on side 1 are set in the source only to show that they do not arrive
    // in the copy.
    a.r.max_util = 0.5;
    a.r.model.side[1].v_rd_ht = 1e4;
    Copy_Gelenkanschl(&a.r, &b.r);
    EXPECT_EQ(b.r.design_code, 1);
    EXPECT_EQ(b.r.check_welds, 0);
    EXPECT_EQ(b.r.extra_option, 1);
    EXPECT_EQ(b.r.model.gamma_M, 1.1);
    EXPECT_EQ(b.r.model.contact_height, 55.0);
    EXPECT_EQ(b.r.model.required_thickness_mode, 1);
    EXPECT_EQ(b.r.model.connection_plate, 1);
    EXPECT_EQ(b.r.model.side[1].nt_p_z[1], 60.0);
    EXPECT_EQ(b.r.model.side[1].v_rd_ht, 0.0);
    EXPECT_EQ(b.r.max_util, 0.0);
    ASSERT_EQ(b.r.loads.count, 3);
    EXPECT_STREQ(b.r.loads.rows_b[2].name, "LK 3");
    // The rows are copied, not the pointer; with a shared array, a change or release through one
    // record would reach the other.
    EXPECT_NE(b.r.loads.rows_b, a.r.loads.rows_b);
    b.r.results[2].u_side[0] = 1.0; // one result per combination
    // Side 1 of the source still has v_rd_ht = 1e4 while the copy has 0, so equality here also
    // shows that this result takes no part in the comparison.
    EXPECT_EQ(Compare_Gelenkanschl(&a.r.model, &b.r.model), COMPARE_SAME);
    // A null on either side must leave the other record alone, and copying a record onto itself
    // must not free its own rows first. The count of 3 afterwards covers these cases for the
    // source.
    Copy_Gelenkanschl(&a.r, nullptr);
    Copy_Gelenkanschl(nullptr, &b.r);
    Copy_Gelenkanschl(&a.r, &a.r);
    EXPECT_EQ(a.r.loads.count, 3);
}

// A deviation of 0.009 mm still counts as the same and one of 0.02 mm as different, so values that
// differ only by rounding do not make two connections differ.
TEST(Gelenkanschl, CompareUsesAHundredthOfAMillimetre)
{
    Record a, b;
    fill_model(a.r);
    fill_model(b.r);
    EXPECT_EQ(Compare_Gelenkanschl(&a.r.model, &b.r.model), COMPARE_SAME);
    b.r.model.side[1].b_a = 150.009;
    EXPECT_EQ(Compare_Gelenkanschl(&a.r.model, &b.r.model), COMPARE_SAME);
    b.r.model.side[1].b_a = 150.02;
    EXPECT_EQ(Compare_Gelenkanschl(&a.r.model, &b.r.model), COMPARE_DIFFERENT);
    // Set back because this record serves again for the unused pitch at the end of the test.
    b.r.model.side[1].b_a = 150.0;

    // Each of these inputs alone makes a difference.
    struct Change {
        // Printed when the comparison misses the change, since the loop's failures would otherwise
        // look alike.
        const char *what;
        void (*apply)(GelenkanschlModel &);
    } changes[] = {
        {"kind", [](GelenkanschlModel &m) { m.kind = 2; }},
        {"ht_support", [](GelenkanschlModel &m) { m.ht_support = 0; }},
        {"present", [](GelenkanschlModel &m) { m.side[0].present = 1; }},
        {"pitch", [](GelenkanschlModel &m) { m.side[1].nt_p_z[1] = 61.0; }},
        {"nt_n_z", [](GelenkanschlModel &m) { m.side[1].nt_n_z = 2; }},
        {"ht_p_x", [](GelenkanschlModel &m) { m.side[1].ht_p_x = 1.0; }},
        {"a_w_h", [](GelenkanschlModel &m) { m.side[1].a_w_h = 3.0; }},
        {"notch_bottom_print", [](GelenkanschlModel &m) { m.side[1].notch_bottom_print = 1; }},
        {"ue_u", [](GelenkanschlModel &m) { m.side[1].ue_u = 0.5; }},
        {"fin plate", [](GelenkanschlModel &m) { m.side[1].fin_plate.t = 10.0; }},
        {"nt profile", [](GelenkanschlModel &m) { m.side[1].nt_profile.h = 270.0; }},
        {"nt bolts", [](GelenkanschlModel &m) { m.side[1].nt_fastener.size += 1; }},
        {"reference_height", [](GelenkanschlModel &m) { m.reference_height = 300.0; }},
        {"face_distance", [](GelenkanschlModel &m) { m.face_distance = 0.0; }},
    };
    for (const Change &c : changes) {
        // A new record for each change keeps the changes from adding up, so a field that the
        // comparison skips cannot hide behind an earlier one.
        Record d;
        fill_model(d.r);
        c.apply(d.r.model);
        EXPECT_EQ(Compare_Gelenkanschl(&a.r.model, &d.r.model), COMPARE_DIFFERENT) << c.what;
    }
    // A pitch beyond the used length is no difference.
    b.r.model.side[1].nt_p_z[2] = 99.0;
    // With nt_n_z = 3 only the pitches 0 and 1 count, so the 99 mm at index 2 is ignored.
    EXPECT_EQ(Compare_Gelenkanschl(&a.r.model, &b.r.model), COMPARE_SAME);
    // A missing model never compares as the same.
    EXPECT_EQ(Compare_Gelenkanschl(nullptr, &b.r.model), COMPARE_DIFFERENT);
}

TEST(Gelenkanschl, CommonGradeAndBoltsGoToEveryPart)
{
    Record a;
    GelenkanschlModel &m = a.r.model;
    // Both flags clear: nothing changes.
    m.common_material_flag = 0;
    m.common_fastener_flag = 0;
    m.thread_in_shear_plane = 1;
    // M24 has the size index 8, the number the secondary beam's bolts must not show after the
    // call.
    Set_Bolt_Size(&m.common_fastener, BoltSize::M24);
    // The return value tells whether anything was handed on: 0 with both flags clear, 1 with both
    // set.
    EXPECT_EQ(Copy_Common_Material_And_Bolts(&m), 0);
    EXPECT_NE(m.side[0].nt_fastener.size, 8);
    EXPECT_EQ(m.side[1].nt_bolt_option, 0);

    m.common_material_flag = 1;
    m.common_fastener_flag = 1;
    Init_Material_Defaults(&m.common_material);
    m.common_material.grade = 3;
    (void)Init_Fastener_Defaults(&m.common_fastener);
    // A hole type other than normal, to show that it reaches the bolts at the secondary beam but
    // not those at the main beam.
    m.common_fastener.hole_type = 2;
    // The thicknesses must be set before the copy, which looks up the strength for each plate. At
    // 50 and 10 mm they lie on either side of the 40 mm limit, so the same grade must give two
    // different fy.
    m.side[0].end_plate.t = 50.0;
    m.side[1].fin_plate.t = 10.0;
    EXPECT_EQ(Copy_Common_Material_And_Bolts(&m), 1);
    // Neither side is marked present in this record, yet both receive the grade and the bolts; a
    // side switched on later therefore already has them.
    for (const GelenkanschlSide &s : m.side) {
        EXPECT_EQ(s.end_plate.mat.grade, 3);
        EXPECT_EQ(s.fin_plate.mat.grade, 3);
        EXPECT_EQ(s.nt_profile.material.grade, 3);
        EXPECT_EQ(s.cleat_profile.material.grade, 3);
        EXPECT_EQ(s.nt_fastener.size, m.common_fastener.size);
        EXPECT_EQ(s.nt_fastener.hole_type, 2);
        EXPECT_EQ(s.ht_fastener.hole_type, 0); // normal holes at the main beam
        EXPECT_EQ(s.ht_bolt_option, 1);
        EXPECT_EQ(s.nt_bolt_option, 1);
    }
    EXPECT_EQ(m.ht_profile.material.grade, 3);
    // The strength of the thickness band: above 40 mm it is lower.
    EXPECT_LT(m.side[0].end_plate.mat.fy, m.side[1].fin_plate.mat.fy);
}

// Uses a different dimension for almost every field, so that an accessor reading the wrong one
// gives a wrong number. The tee's web of 10 mm and flange of 11 mm, for instance, tell the
// thicknesses at the two beams apart.
TEST(Gelenkanschl, AccessorsByKind)
{
    GelenkanschlSide s{};
    s.present = 1;
    s.b_a = 150.0;
    s.nt_profile.type = PROFILE_I;
    s.nt_profile.t_w = 7.1;
    s.cleat_profile.h = 100.0;
    s.cleat_profile.b_fo = 90.0;
    s.cleat_profile.t_w = 10.0;
    s.cleat_profile.t_fo = 11.0;
    s.end_plate = PlateRecord{};
    s.end_plate.t = 20.0;
    s.end_plate.b = 160.0;
    s.end_plate.l = 230.0;
    s.fin_plate.t = 12.0;
    s.fin_plate.b = 180.0;
    s.fin_plate.l = 110.0;
    // Expected values per kind. A cleat takes its length from b_a, and its half width is the 90 mm
    // leg plus half the beam's web, 90 + 7.1 / 2 = 93.55 mm. An end plate is centred, 160 / 2 = 80
    // mm, while a fin plate lies beside the web, 3.55 + 12 = 15.55 mm. A zero thickness means that
    // the kind has no such part at that beam; kinds 4 and 7 give zero throughout.
    struct Row {
        int kind;
        double z, x, y, nt, ht;
    } rows[] = {
        {0, 150.0, 100.0, 90.0 + 3.55, 10.0, 11.0},
        {1, 150.0, 100.0, 90.0 + 3.55, 10.0, 11.0},
        {2, 230.0, 20.0, 80.0, 0.0, 20.0},
        {3, 180.0, 110.0, 3.55 + 12.0, 12.0, 0.0},
        {4, 0.0, 0.0, 0.0, 0.0, 0.0},
        {7, 0.0, 0.0, 0.0, 0.0, 0.0},
    };
    for (const Row &r : rows) {
        EXPECT_DOUBLE_EQ(Get_Connector_Length_Z(r.kind, &s), r.z) << r.kind;
        EXPECT_DOUBLE_EQ(Get_Connector_Length_X(r.kind, &s), r.x) << r.kind;
        EXPECT_DOUBLE_EQ(Get_Connector_Half_Width_Y(r.kind, &s), r.y) << r.kind;
        EXPECT_DOUBLE_EQ(Get_NT_Connector_Thickness(r.kind, &s), r.nt) << r.kind;
        EXPECT_DOUBLE_EQ(Get_HT_Connector_Thickness(r.kind, &s), r.ht) << r.kind;
    }
    EXPECT_EQ(Get_Connector_Length_Z(0, nullptr), 0.0);
    // A hollow secondary beam: the tee's half width, without the web.
    EXPECT_EQ(Is_Side_Hollow_Section(&s), 0);
    s.nt_profile.type = PROFILE_RHS;
    EXPECT_EQ(Is_Side_Hollow_Section(&s), 1);
    // The flange width of 90 mm is now halved about the beam's axis, and the web thickness still
    // stored in the profile must not be added.
    EXPECT_DOUBLE_EQ(Get_Connector_Half_Width_Y(0, &s), 45.0);
    // The profile is still hollow, so the 0 comes from the missing side alone.
    s.present = 0;
    EXPECT_EQ(Is_Side_Hollow_Section(&s), 0);
    EXPECT_EQ(Is_Side_Hollow_Section(nullptr), 0);
}

TEST(Gelenkanschl, HollowBeamsAndSlottedHolesOfTheModel)
{
    Record a;
    GelenkanschlModel &m = a.r.model;
    EXPECT_EQ(Has_Hollow_Secondary_Beam(&m), 0);
    m.side[1].present = 1;
    m.side[1].nt_profile.type = PROFILE_TUBE;
    EXPECT_EQ(Has_Hollow_Secondary_Beam(&m), 1);
    EXPECT_EQ(Has_Hollow_Secondary_Beam(nullptr), 0);

    m.kind = GELENKANSCHL_FIN_PLATE;
    m.common_fastener.hole_type = 1; // oversize holes are no slots
    EXPECT_EQ(Has_Slotted_NT_Holes(&m), 0);
    // Types 2, 3 and 4 serve as slotted holes in this test, while 1 does not count.
    m.common_fastener.hole_type = 3;
    EXPECT_EQ(Has_Slotted_NT_Holes(&m), 1);
    m.kind = GELENKANSCHL_END_PLATE;
    // The common bolts still have hole type 3, so it is the kind of connection alone that turns
    // the answer to 0.
    EXPECT_EQ(Has_Slotted_NT_Holes(&m), 0);
    m.kind = GELENKANSCHL_CLEATS_BOLTED;
    // From here each side's own bolts decide. The common bolts keep their slotted type, so the 0
    // below shows that they are no longer read and that the absent side 0 is skipped.
    m.common_fastener_flag = 0;
    m.side[0].nt_fastener.hole_type = 4; // side 0 is not present
    EXPECT_EQ(Has_Slotted_NT_Holes(&m), 0);
    // Side 1 was marked present at the start of the test, so its bolts count.
    m.side[1].nt_fastener.hole_type = 2;
    EXPECT_EQ(Has_Slotted_NT_Holes(&m), 1);
}

} // namespace

namespace {

class GelenkanschlDefaults : public ::testing::Test {
protected:
    // As a member of the fixture this sets DATA before the test body runs, hence before
    // Set_Gelenkanschl_Defaults is called.
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
};

TEST_F(GelenkanschlDefaults, DefaultConnectionIsTwoBoltedCleatsOnTheRightAndPassesTheCheck)
{
    Record a;
    GelenkanschlRecord &r = a.r;
    // Everything below reads what this call leaves behind, including the values derived by the
    // check, so the test stops here if it fails.
    ASSERT_EQ(Set_Gelenkanschl_Defaults(&r), CHECK_PASSED);
    const GelenkanschlModel &m = r.model;
    EXPECT_EQ(m.kind, GELENKANSCHL_CLEATS_BOLTED);
    EXPECT_DOUBLE_EQ(m.gamma_M, 1.1);
    EXPECT_EQ(m.partial_factors.from_annex, 1);
    EXPECT_EQ(m.check_bolt_spacing, 1);
    EXPECT_EQ(m.check_model_safety, 1);
    EXPECT_EQ(m.common_fastener.bolt_class, 0);
    EXPECT_EQ(m.common_fastener.size, 6); // M20
    EXPECT_DOUBLE_EQ(m.ht_profile.h, 400.0);
    const GelenkanschlSide &s = m.side[0];
    EXPECT_EQ(s.present, 1);
    EXPECT_DOUBLE_EQ(s.nt_profile.h, 300.0);
    EXPECT_DOUBLE_EQ(s.cleat_profile.h, 100.0);
    EXPECT_DOUBLE_EQ(s.cleat_profile.t_w, 10.0);
    EXPECT_EQ(m.side[1].present, 0);
    // The absent side is filled all the same, so switching it on gives a usable mirror of side 0.
    EXPECT_DOUBLE_EQ(m.side[1].b_a, 150.0); // a copy of side 0
    EXPECT_DOUBLE_EQ(m.side[1].nt_p_z[0], 70.0);

    // Derived by the check, by hand: IPE 400 on its web (t_w 8.6), IPE 300
    // with a 150 mm cleat 60 mm below its top.
    EXPECT_DOUBLE_EQ(m.reference_height, 400.0);
    // Half the web of the IPE 400, 8.6 / 2 = 4.3 mm, is the distance from the main beam's axis to
    // the face where the cleats sit.
    EXPECT_NEAR(m.face_distance, 4.3, 1e-6);
    // The overhang below the cleat is what remains of the beam's height, 90 mm; the next line
    // likewise leaves 100 mm between the undersides of the two beams.
    EXPECT_DOUBLE_EQ(s.ue_u, 300.0 - 60.0 - 150.0);
    EXPECT_DOUBLE_EQ(s.h_u, 400.0 - 0.0 - 300.0);
    EXPECT_EQ(s.notch_top_print, 1);
    EXPECT_EQ(s.notch_bottom_print, 0);
    // Main-beam rows at 40 and 110 mm: centroid 75 mm below the cleat's top,
    // 60 + 75 - 150 = -15 mm from the beam's centroid; the bolt at the
    // secondary beam 40 mm from the cleat's outer edge, 100 mm leg.
    EXPECT_NEAR(s.ecc[0], 4.3, 1e-6);
    EXPECT_NEAR(s.ecc[1], -15.0, 1e-9);
    // This gives 64.3 mm: from the web's face out along the 100 mm leg, then back by the bolt's
    // edge distance of 40 mm.
    EXPECT_NEAR(s.ecc[2], 4.3 - 40.0 + 100.0, 1e-6);
    EXPECT_NEAR(s.ecc[3], -15.0, 1e-9);
}

} // namespace

} } // namespace gelenkanschl_test
