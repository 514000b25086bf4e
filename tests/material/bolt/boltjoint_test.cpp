// Bolted joint record: the input check with the joint categories and the
// distances of EN 1993-1-8 Table 3.3, copy, file block and its older versions.
#include "material/bolt/boltjoint.h"
#include "material/bolt/fasttab.h"
#include "tests/material/paralines.h"
#include "tests/material/matworld.h"

#include "host/hostmsg.h"
#include "nad/nadset.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace boltjoint_test { namespace {

namespace {

// Each test starts with a joint that has bolt size, class and plates but no edge or hole distance,
// and such a joint fails the check. A test that expects a pass therefore first sets a distance or
// turns the distance check off, or uses a pin. The checks whose host message is read afterwards
// pass 1 as the last argument; a null stream is passed where the print does not matter.
struct JointTest : ::testing::Test {
    testutil::Capture out;
    BoltedJointRecord j;
    void SetUp() override
    {
        Reset_Material_World();
        Init_Bolted_Joint(&j);
        // M20 8.8 in normal holes (d0 = 22) between two S235 plates of 10 mm.
        Set_Bolt_Size(&j.fastener, BoltSize::M20);
        Set_Bolt_Class(&j.fastener, BoltClass::Bc_8_8);
        j.plate1.t = j.plate2.t = 10;
        j.plate1.b = j.plate2.b = 100;
        j.plate1.l = j.plate2.l = 200;
    }
    // Writes into a capture of its own, so the text holds nothing but the file block and leaves
    // out untouched. Two records can then be compared through their blocks as plain strings.
    static std::string Block(const BoltedJointRecord *r)
    {
        testutil::Capture b;
        EXPECT_EQ(Write_Bolted_Joint(b.f, r), 0);
        return b.text();
    }
    // Reading the lines also empties the capture, so each call gives only what was printed since
    // the previous one. Tests that check the same joint twice depend on this.
    std::string All()
    {
        std::string s;
        for (auto &l : Para_Lines(out))
            s += l + "\n";
        return s;
    }
};

TEST_F(JointTest, Defaults)
{
    EXPECT_EQ(j.shear_category, JOINT_SHEAR_A);
    EXPECT_EQ(j.tension_category, JOINT_TENSION_D);
    EXPECT_EQ(j.shear_planes, 1);
    // With each switch holding 0 or 1, a sum of 6 means that all six are on.
    EXPECT_EQ(j.check_punching + j.check_shear + j.check_bearing + j.check_slip + j.check_net_section
                  + j.check_tension,
              6);
    EXPECT_EQ(j.check_block_tearing, 0);
    EXPECT_EQ(j.partial_factors, nullptr);
    // The fixture has already set size and class, yet -1 remains: the setters derive nothing. The
    // class index appears here only after a check, for example 6 for 10.9 in the last test.
    EXPECT_EQ(j.fastener.derived_class, -1);
}

// e_1 = 25 < 1.2 d0 = 26.4: an error; e_1 = 30 <= 4 t + 40 = 80: nothing but the minimum.
TEST_F(JointTest, EndDistance)
{
    j.e1 = 25;
    EXPECT_EQ(Check_Bolted_Joint(&j, out.f, 1), 1);
    std::string l = All();
    // rfind with position 0 matches only at the start of the text, so the distance line must be
    // the first thing printed.
    EXPECT_EQ(l.rfind("Randabstand: ╬te╬\\1╬r = 25.0 mm ", 0), 0u) << l;
    EXPECT_NE(l.find("Minimale Rand- und Lochabstände müssen immer eingehalten werden"), std::string::npos);
    EXPECT_NE(l.find("Fehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden"), std::string::npos);
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text, "Schraubenabstand e1 < 1.2 d0 = 26.4 mm");
    j.e1 = 30;
    EXPECT_EQ(Check_Bolted_Joint(&j, out.f, 0), 0);
    EXPECT_EQ(All(), "Randabstand: ╬te╬\\1╬r = 30.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm\n");
}

// S355 W plates, t_min = 12: p_1 at most min(14 * 12, 175) = 168 mm; 180 is a warning.
TEST_F(JointTest, WeatheringSteelSpacingIsAWarning)
{
    // The grade has to change in both plates along with the thicknesses. With t_min = 12 the first
    // term governs, 14 * 12 = 168; from 12.5 mm upwards 175 mm would govern and the expected text
    // would be different.
    j.plate1.mat.grade = j.plate2.mat.grade = 13;
    j.plate1.t = 12;
    j.plate2.t = 15;
    j.p1 = 180;
    // A distance above its maximum still returns 0 and prints no error, unlike one below its
    // minimum. The spacing p_1 alone is also enough for the distances to count as given.
    EXPECT_EQ(Check_Bolted_Joint(&j, out.f, 0), 0);
    std::string l = All();
    EXPECT_NE(l.find(",  ╬tp╬\\1╬r = 180.0 mm > min(14╬/.╬rt╬\\min╬r, 175 mm) = 168.0 mm  "), std::string::npos) << l;
    EXPECT_NE(l.find("Maximale Rand- und Lochabstände sollten"), std::string::npos);
    EXPECT_EQ(l.find("Fehler"), std::string::npos);
}

TEST_F(JointTest, DistancesGivenOrNot)
{
    EXPECT_EQ(Check_Bolted_Joint(&j, out.f, 1), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text, "Fehler bei den Schraubenabständen !!");
    // The result is thrown away on purpose: it clears the print of the first check, so that the
    // comparison with an empty string below sees only the second one.
    All();
    j.e2 = 10;   // far too small, but not checked
    j.no_distance_check = 1;
    EXPECT_EQ(Check_Bolted_Joint(&j, out.f, 0), 0);
    EXPECT_EQ(All(), "");
    // e_1,2 is checked when it differs from e_1: against t_2.
    j.no_distance_check = 0;
    // The distance check is on again, so the value of 10 mm from above has to go.
    j.e2 = 30;
    j.e1 = 40;
    j.e1_2 = 90;
    // The thicknesses must differ to show which plate is used: t_2 = 11 gives 4 * 11 + 40 = 84 mm,
    // while t_1 = 10 would give 80 mm. The 90 mm exceeds this maximum, which is only a warning, so
    // the check returns 0.
    j.plate2.t = 11;
    EXPECT_EQ(Check_Bolted_Joint(&j, out.f, 0), 0);
    EXPECT_NE(All().find("╬te╬\\1╬r = 90.0 mm > 4╬/.╬rt╬\\2╬r + 40 mm = 84.0 mm"), std::string::npos);
}

TEST_F(JointTest, KindRules)
{
    // A rivet joint of category C becomes A, E becomes D; one rivet in a single lap is refused.
    j.fastener.kind = FASTENER_RIVET;
    j.fastener.d0 = 21;
    j.fastener.material_index = 1;
    j.shear_category = JOINT_SHEAR_C;
    j.tension_category = JOINT_TENSION_E;
    j.e1 = 40;
    EXPECT_EQ(Check_Bolted_Joint(&j, nullptr, 1), 1);
    // The check corrects the categories in the caller's record itself, even when it returns 1 for
    // another reason. The later steps of this test go on with the corrected values.
    EXPECT_EQ(j.shear_category, JOINT_SHEAR_A);
    EXPECT_EQ(j.tension_category, JOINT_TENSION_D);
    EXPECT_STREQ(Host_Get_Message(0)->text, "Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden!");
    j.shear_planes = 2;
    EXPECT_EQ(Check_Bolted_Joint(&j, nullptr, 0), 0);
    // A pin always has two shear planes and no distance check.
    Init_Fastener(&j.fastener);
    j.fastener.kind = FASTENER_PIN;
    j.fastener.pin_d = 30;
    j.fastener.d0 = 31;
    j.shear_planes = 1;
    // Far below 1.2 * 31 = 37.2 mm, so the check could not pass if the distances of a pin joint
    // were looked at.
    j.e1 = 1;
    EXPECT_EQ(Check_Bolted_Joint(&j, out.f, 0), 0);
    EXPECT_EQ(j.shear_planes, 2);
    EXPECT_EQ(All().find("Randabstand"), std::string::npos);
    // An injection bolt never has its thread in the shear plane.
    Init_Fastener(&j.fastener);
    j.fastener.kind = FASTENER_INJECTION_BOLT;
    Set_Bolt_Size(&j.fastener, BoltSize::M20);
    Set_Bolt_Class(&j.fastener, BoltClass::Bc_10_9);
    // Two bits are set to show that the check clears only the thread bit and keeps the other.
    j.options = JOINT_OPT_THREAD_IN_SHEAR | JOINT_OPT_SYMMETRIC_CENTRIC;
    j.e1 = 40;
    EXPECT_EQ(Check_Bolted_Joint(&j, nullptr, 0), CHECK_PASSED);
    EXPECT_EQ(j.options, JOINT_OPT_SYMMETRIC_CENTRIC);
}

// One row of the category table. The number in cls goes straight into bolt_class, where 0 is 4.6,
// 2 is 5.6 and 6 is 10.9; box is the first host message, or null where none is compared.
struct CategoryCase {
    const char *what;
    int cls, large, slip, shear, tension;
    int result;
    const char *box;
};

TEST_F(JointTest, Categories)
{
    // The 10.9 rows differ in width and slip resistance: without the large width the bolt does not
    // count as preloaded and category E fails; with it but without slip resistance category B
    // fails. The 4.6 row lacks all three conditions, and the strength class is the one reported
    // first.
    const CategoryCase cases[] = {
        {"A 4.6 D", 0, 0, 0, JOINT_SHEAR_A, JOINT_TENSION_D, 0, nullptr},
        {"C 10.9 slip E", 6, 1, 1, JOINT_SHEAR_C, JOINT_TENSION_E, 0, nullptr},
        {"C 4.6", 0, 0, 0, JOINT_SHEAR_C, JOINT_TENSION_D, 1, "Kategorie B/C: Fehler Festigkeitsklasse !!"},
        {"B 10.9 not slip", 6, 1, 0, JOINT_SHEAR_B, JOINT_TENSION_E, 1,
         "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt !!"},
        {"E 10.9 small width", 6, 0, 0, JOINT_SHEAR_A, JOINT_TENSION_E, 1,
         "Kategorie E: Fehler - Schraube nicht vorgespannt !!"},
        {"E 5.6", 2, 1, 0, JOINT_SHEAR_A, JOINT_TENSION_E, 1, "Kategorie E: Fehler Festigkeitsklasse !!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Messages pile up across rows, so without this index 0 would still be the text of an
        // earlier row.
        Host_Clear_Messages();
        Init_Fastener(&j.fastener);
        Set_Bolt_Size(&j.fastener, BoltSize::M20);
        j.fastener.bolt_class = c.cls;
        j.fastener.large_width = c.large;
        j.fastener.slip_resistant = c.slip;
        j.shear_category = c.shear;
        j.tension_category = c.tension;
        // Deliberately out of range. For categories B and C the check brings it down to 3, also in
        // the rows where it returns 1.
        j.friction_class = 7;
        j.e1 = 40;
        EXPECT_EQ(Check_Bolted_Joint(&j, nullptr, 1), c.result);
        if (c.box) {
            ASSERT_GE(Host_Message_Count(), 1);
            EXPECT_STREQ(Host_Get_Message(0)->text, c.box);
        }
        if (c.shear >= JOINT_SHEAR_B) {
            EXPECT_EQ(j.friction_class, 3);
        }
    }
    // Notes are no errors.
    Init_Fastener(&j.fastener);
    Set_Bolt_Size(&j.fastener, BoltSize::M20);
    Set_Bolt_Class(&j.fastener, BoltClass::Bc_10_9);
    j.fastener.large_width = 1;
    j.fastener.slip_resistant = 1;
    j.shear_category = JOINT_SHEAR_A;
    j.tension_category = JOINT_TENSION_D;
    // The bolt is better than categories A and D demand, which gives two printed notes and still a
    // result of 0.
    EXPECT_EQ(Check_Bolted_Joint(&j, out.f, 0), 0);
    std::string l = All();
    EXPECT_NE(l.find("gleitfeste Verbindung: i.A. Schernachweis nach Kategorie B oder C erforderlich"), std::string::npos);
    EXPECT_NE(l.find("vorgespannte Verbindung: i.A. Zugnachweis nach Kategorie E erforderlich"), std::string::npos);
}

TEST_F(JointTest, CountersunkAndFittedRules)
{
    j.e1 = 40;
    j.fastener.countersunk = 1;
    j.fastener.tks = 9.5;   // t_1 = 10 < 9.5 + 1
    EXPECT_EQ(Check_Bolted_Joint(&j, nullptr, 1), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text, "Senkschraube: tk,s > t1 - 1 mm !!");
    // The limit itself is allowed: 9.0 + 1 = 10 equals t_1, whereas 9.5 + 1 = 10.5 exceeds it.
    j.fastener.tks = 9.0;
    EXPECT_EQ(Check_Bolted_Joint(&j, nullptr, 0), 0);
    Init_Fastener(&j.fastener);
    Set_Bolt_Size(&j.fastener, BoltSize::M20);
    Set_Bolt_Class(&j.fastener, BoltClass::Bc_8_8);
    j.fastener.fitted = 1;
    j.options = JOINT_OPT_THREAD_IN_SHEAR;
    Host_Clear_Messages();
    EXPECT_EQ(Check_Bolted_Joint(&j, nullptr, 1), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text, "Bei Passschrauben liegt der Schaft in der Scherfuge !");
    // Cleared so that the thread rule cannot be the cause of the next failure, which is meant to
    // come from the plate of 0.5 mm.
    j.options = 0;
    j.plate2.t = 0.5;
    Host_Clear_Messages();
    EXPECT_EQ(Check_Bolted_Joint(&j, nullptr, 1), 1);
}

TEST_F(JointTest, FileBlockRoundTripAndCopy)
{
    // Distances and forces get values that differ among themselves, so that two fields swapped
    // between writer and reader would show up.
    j.fastener.large_width = 1;
    Set_Bolt_Class(&j.fastener, BoltClass::Bc_10_9);
    j.packing = 1;
    j.t_packing = 4.5;
    j.shear_category = JOINT_SHEAR_C;
    j.tension_category = JOINT_TENSION_E;
    j.options = JOINT_OPT_SINGLE_LAP_ONE_ROW | JOINT_OPT_PLATE2_NO_CHECK;
    j.e1 = 40;
    j.e1_2 = 45;
    j.e2 = 30;
    j.p1 = 70;
    j.p2 = 75;
    j.no_distance_check = 1;
    j.A_net = 1234.5;
    j.shear_planes = 2;
    j.friction_class = 2;
    j.gap = 1.5;
    j.eye_bar_geometry = 2;
    j.check_slip = 0;
    j.check_tension = 0;
    j.check_block_tearing = 1;
    j.A_nt = 500;
    j.A_nv = 900;
    j.check_angle = 1;
    j.bolts_per_row = 3;
    j.A_net_L = 800;
    j.L_j = 420;
    j.F_Ed = 50000;
    j.F_Ed_ser = 35000;
    j.sum_Fv_Ed = 150000;
    j.Ft_Ed = 20000;
    j.Ft_Ed_ser = 14000;
    j.Veff_Ed = 90000;
    j.N_Ed = 120000;
    ASSERT_EQ(Check_Plate(&j.plate1, nullptr, 0, PLATE_SEL_T_MATERIAL, ""),
              0);   // strengths as the reader derives them
    ASSERT_EQ(Check_Plate(&j.plate2, nullptr, 0, PLATE_SEL_T_MATERIAL, ""), 0);
    EXPECT_EQ(Check_Material(&j.fastener.mat, 0.0, nullptr, 0, nullptr), CHECK_PASSED);
    const std::string block = Block(&j);
    FILE *t = testutil::Stream_Of(block);
    BoltedJointRecord g;
    ASSERT_EQ(Read_Bolted_Joint(t, &g, 1), 0);
    fclose(t);
    // Equal blocks prove nothing about a field that the writer leaves out, since it would be
    // missing from both. The direct comparisons below cover some fields separately; a new field in
    // the block needs one as well.
    EXPECT_EQ(Block(&g), block);
    EXPECT_EQ(Compare_Fastener(&g.fastener, &j.fastener), 1);
    EXPECT_EQ(Compare_Plate(&g.plate2, &j.plate2), 1);
    EXPECT_EQ(g.t_packing, 4.5);
    EXPECT_EQ(g.e1_2, 45.0);
    EXPECT_EQ(g.L_j, 420.0);
    EXPECT_EQ(g.check_slip, 0);
    EXPECT_EQ(g.bolts_per_row, 3);
    BoltedJointRecord c;
    Copy_Bolted_Joint(&j, &c);
    EXPECT_EQ(Block(&c), block);
    // The copy leaves out the results, the pointer and the print switches.
    PartialFactorRecord pf;
    // Only the address of pf matters here. These four values are set after the first copy, and c
    // is reused, so the second copy must leave them at null or zero while L_j still comes across.
    j.partial_factors = &pf;
    j.results.Fv_Rd = 5;
    j.summary = 1;
    j.M_Ed = 7;
    Copy_Bolted_Joint(&j, &c);
    EXPECT_EQ(c.partial_factors, nullptr);
    EXPECT_EQ(c.results.Fv_Rd, 0.0);
    EXPECT_EQ(c.summary, 0);
    EXPECT_EQ(c.M_Ed, 0.0);
    EXPECT_EQ(c.L_j, 420.0);
}

TEST_F(JointTest, VersionZeroPinJointHalvesT2)
{
    FILE *in = testutil::Open_Fixture("fast/joint_v0_pin.txt");
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(Read_Bolted_Joint(in, &j, 1), 0);
    fclose(in);
    EXPECT_EQ(j.fastener.kind, FASTENER_PIN);
    EXPECT_EQ(j.plate1.t, 20.0);
    EXPECT_EQ(j.plate2.t, 15.0);
    EXPECT_EQ(j.no_distance_check, 0);
    EXPECT_EQ(j.check_shear + j.check_bearing + j.check_slip + j.check_net_section + j.check_tension, 5);
    EXPECT_EQ(j.packing, 0);
    EXPECT_EQ(j.e1_2, 50.0);
    EXPECT_EQ(j.gap, 2.0);
    ASSERT_EQ(Host_Message_Count(), 1);
    // Only the heading of the box is compared, so the rest of its text may change freely.
    EXPECT_EQ(std::string(Host_Get_Message(0)->text).rfind("*** Bolzenverbindung ***\n", 0), 0u);
    // In refresh mode the same file reads without a box.
    Host_Clear_Messages();
    Host_Set_Refresh_Mode(1);
    in = testutil::Open_Fixture("fast/joint_v0_pin.txt");
    ASSERT_EQ(Read_Bolted_Joint(in, &j, 1), 0);
    fclose(in);
    EXPECT_EQ(Host_Message_Count(), 0);
    // The mode belongs to the host and not to the fixture object, so it is set back here for the
    // tests that follow.
    Host_Set_Refresh_Mode(0);
}

// A joint fresh from a file has no derived fastener values yet: its check
// derives them before the categories read them.
TEST_F(JointTest, CategoryEOfAJointReadBack)
{
    Set_Bolt_Class(&j.fastener, BoltClass::Bc_10_9);
    j.fastener.large_width = 1;
    j.fastener.user_strengths = 1;
    j.fastener.fyb = 900;
    j.fastener.fub = 1000;
    j.tension_category = JOINT_TENSION_E;
    j.e1 = 40;
    FILE *t = tmpfile();
    ASSERT_EQ(Write_Bolted_Joint(t, &j), 0);
    // The stream must be repositioned between writing and reading, and the reader has to start at
    // the beginning of the block.
    rewind(t);
    BoltedJointRecord g;
    ASSERT_EQ(Read_Bolted_Joint(t, &g, 0), 0);
    fclose(t);
    EXPECT_EQ(g.fastener.preloaded, 0);
    // Class 10.9 with the large width makes the bolt preloaded, but only once the check has
    // derived it. If the category were tested first, preloaded would still be 0 and category E
    // would be refused.
    EXPECT_EQ(Check_Bolted_Joint(&g, nullptr, 0), 0);
    EXPECT_EQ(g.fastener.preloaded, 1);
    EXPECT_EQ(g.fastener.derived_class, 6);
}

} // namespace

} } // namespace boltjoint_test
