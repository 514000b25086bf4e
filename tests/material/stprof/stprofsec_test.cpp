// Steel profiles as section definitions: grade ids, the user grade "frei" and
// the shape of each profile type.
#include "material/stprof/stprofsec.h"

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/seccheck/secbuf.h"
#include "kvixextr/seccheck/secvals.h"
#include "kvixextr/stguete.h"
#include "material/stprof/stprofdef.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <cmath>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace stprofsec_test { namespace {

namespace {

SteelProfile Parametric(int type, double h, double t_w, double b_fo, double t_fo, double b_fu, double t_fu)
{
    SteelProfile p;
    Reset_Profile(&p);
    p.type = type;
    p.h = h, p.t_w = t_w, p.b_fo = b_fo, p.t_fo = t_fo, p.b_fu = b_fu, p.t_fu = t_fu;
    return p;
}

TEST(ProfileSection, UserGradeIsRegisteredAndReplaced)
{
    SteelProfile p = Parametric(PROFILE_FLAT, 200, 10, 0, 0, 0, 0);
    p.material.user_values = 1;
    p.material.fy = 240;
    p.material.fu = 360;
    SectionDefinition *d = Make_Profile_Section_Definition(&p, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->grade_id, 101 | 0x18000);
    EXPECT_EQ(Get_Material_Section_Grade_Id(&p.material), 101 | 0x18000);
    const StgueteGrade *row = Get_Stguete_Row(101 | 0x18000);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->name, "frei");
    EXPECT_EQ(row->fy1, 240.0);
    EXPECT_EQ(row->fy2, 240.0);
    EXPECT_EQ(row->fu, 360.0);
    EXPECT_EQ(row->t1, 40.0);
    int count = Get_Stguete_User_Grade_Count();

    p.material.fy = 250;
    ASSERT_NE(Make_Profile_Section_Definition(&p, 0), nullptr);
    EXPECT_EQ(Get_Stguete_Row(101 | 0x18000)->fy1, 250.0);
    EXPECT_EQ(Get_Stguete_User_Grade_Count(), count);  // replaced, not added

    // A table grade: its catalogue id in the first set.
    MaterialRecord m;
    Init_Material(&m);
    m.grade = 0;
    EXPECT_EQ(Get_Material_Section_Grade_Id(&m), (Get_Stguete_Id_Of_Grade(0) & 0xFFFF) | 0x10000);
    m.kind = MATERIAL_ALUMINIUM;
    EXPECT_EQ(Get_Material_Section_Grade_Id(&m), -1);
}

// A section asked for again keeps the solver's values; another grade, or a
// user grade whose row changed, has it solved anew.
TEST(ProfileSection, SectionIsSolvedOncePerSectionAndGrade)
{
    SteelProfile p = Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7);
    p.material.user_values = 1;
    p.material.fy = 240;
    p.material.fu = 360;
    ASSERT_NE(Calc_Profile_Section_Definition(&p, 0), nullptr);
    const double area = DWQB_Values.v[SV_A];
    // 2·15·1.07 + (30 - 2·1.07)·0.71 cm² by the centre lines, within the model's share of the corners.
    EXPECT_NEAR(area, 2 * 15 * 1.07 + (30 - 2 * 1.07) * 0.71, 1.0);
    DWQB_Values.v[SV_A] = -1; // a new solution would overwrite it
    ASSERT_NE(Calc_Profile_Section_Definition(&p, 0), nullptr);
    EXPECT_EQ(DWQB_Values.v[SV_A], -1);
    p.material.fy = 250; // the user grade's row changes
    ASSERT_NE(Calc_Profile_Section_Definition(&p, 0), nullptr);
    EXPECT_DOUBLE_EQ(DWQB_Values.v[SV_A], area);
    DWQB_Values.v[SV_A] = -1;
    p.material.user_values = 0; // a table grade
    p.material.grade = 0;
    ASSERT_NE(Calc_Profile_Section_Definition(&p, 0), nullptr);
    EXPECT_DOUBLE_EQ(DWQB_Values.v[SV_A], area);
    p.t_w = 8.0; // another section
    DWQB_Values.v[SV_A] = -1;
    ASSERT_NE(Calc_Profile_Section_Definition(&p, 0), nullptr);
    EXPECT_NEAR(DWQB_Values.v[SV_A], area + (30 - 2 * 1.07) * 0.09, 0.05);
}

TEST(ProfileSection, ShapesOfTheProfileTypes)
{
    struct Case {
        const char *what;
        SteelProfile p;
        int mode, type;
        double d[7];
    } cases[] = {
        {"flat bar", Parametric(PROFILE_FLAT, 200, 10, 0, 0, 0, 0), 0, 10, {20, 1, 0, 0, 0, 0, 0}},
        {"flat bar as webs", Parametric(PROFILE_FLAT, 200, 10, 0, 0, 0, 0), 2, 1, {20, 1, 0, 0, 0, 0.001, 0.5}},
        {"flat bar as flanges", Parametric(PROFILE_FLAT, 200, 10, 0, 0, 0, 0), 3, 1, {20, 1, 0, 0, 0, 10, 0.001}},
        {"equal flanges", Parametric(PROFILE_I, 300, 7, 150, 11, 150, 11), 0, 0, {30, 15, 0, 0, 0, 1.1, 0.7}},
        {"unequal by a hair", Parametric(PROFILE_I, 300, 7, 300, 11, 300.0001, 11), 0, 12,
         {30, 30, 30.00001, 0, 1.1, 1.1, 0.7}},
        {"trapezoid on its back", Parametric(PROFILE_TRAPEZOID, 300, 8, 200, 10, 400, 0), 0, 2, {20, 30, 0, 0, 0, 0.8, 1}},
        {"Z", Parametric(PROFILE_Z, 160, 8, 70, 10, 0, 0), 0, 5, {16, 3.9, 0, 0, 0, 1, 0.8}},
        {"tube", Parametric(PROFILE_TUBE, 88.9, 5, 0, 0, 0, 0), 0, 6, {8.89, 8.89, 0, 0, 0, 0.5, 0.5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SectionDefinition *d = Make_Profile_Section_Definition(&c.p, c.mode);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->type, c.type);
        EXPECT_EQ(d->user_dims, 1);
        EXPECT_EQ(d->aux_code, 100);
        for (int i = 0; i < 7; ++i)
            EXPECT_NEAR(d->start[i], c.d[i], 1e-9) << i;
    }
    SteelProfile none = Parametric(PROFILE_DEFAULT, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Make_Profile_Section_Definition(&none, 0), nullptr);
    none.type = 18;
    EXPECT_EQ(Make_Profile_Section_Definition(&none, 0), nullptr);
}


TEST(ProfileSection, StressesOfALibraryProfileAreMOverW)
{
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    SteelProfile p;
    Reset_Profile(&p);
    ASSERT_EQ(Set_Profile_From_Library(&p, "IPE300"), IO_OK);
    double s_max = -1, s_min = -1, t_max = -1, angle = -1;
    // No forces: nothing is computed, every output 0.
    ASSERT_EQ(Calc_Profile_Section_Stresses(&p, 0, 0.0005, 0, 0, 0, 0, 0, 0, &s_max, &s_min, &t_max, &angle), 0);
    EXPECT_EQ(s_max, 0);
    EXPECT_EQ(s_min, 0);
    EXPECT_EQ(angle, 0);
    // M_y 100 kNm on W_el,y = 557.1 cm³ of the tables: 179.5 N/mm².
    ASSERT_EQ(Calc_Profile_Section_Stresses(&p, 0, 100, 0, 0, 0, 0, 0, 0, &s_max, &s_min, &t_max, &angle), 0);
    EXPECT_NEAR(s_max, 100e6 / 557.1e3, 0.1);
    EXPECT_NEAR(s_min, -100e6 / 557.1e3, 0.1);
    EXPECT_EQ(GivenValuesOptions, GIVEN_VALUES_PROFILE);
    // N 538.1 kN on A = 53.81 cm²: 100 N/mm² everywhere.
    ASSERT_EQ(Calc_Profile_Section_Stresses(&p, 538.1, 0, 0, 0, 0, 0, 0, 0, &s_max, &s_min, nullptr, nullptr), 0);
    EXPECT_NEAR(s_max, 100, 1e-3);
    EXPECT_NEAR(s_min, 100, 1e-3);
    // A force that is not a number is refused.
    EXPECT_EQ(Calc_Profile_Section_Stresses(&p, NAN, 0, 0, 0, 0, 0, 0, 0, &s_max, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(s_max, 0);
    // A parametrised profile of type 0 makes no definition.
    SteelProfile none;
    Reset_Profile(&none);
    EXPECT_EQ(Calc_Profile_Section_Definition(&none, 0), nullptr);
    EXPECT_EQ(Calc_Profile_Section_Stresses(&none, 1, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr), 1);
}

} // namespace

} } // namespace stprofsec_test
