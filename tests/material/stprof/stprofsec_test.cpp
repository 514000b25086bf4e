// Steel profiles as section definitions: grade ids, the user grade "frei" and
// the shape of each profile type.
#include "material/stprof/stprofsec.h"

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/seccheck/secbuf.h"
#include "kvixextr/seccheck/secvals.h"
#include "kvixextr/stguete.h"
#include "host/consts.h"
#include "material/stprof/stprofdef.h"
#include "material/stprof/stprofval.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace stprofsec_test { namespace {

namespace {

SteelProfile Parametric(int type, double h, double t_w, double b_fo, double t_fo, double b_fu, double t_fu,
                        double b_uo = 0, double b_uu = 0)
{
    SteelProfile p;
    Reset_Profile(&p);
    p.type = type;
    p.h = h, p.t_w = t_w, p.b_fo = b_fo, p.t_fo = t_fo, p.b_fu = b_fu, p.t_fu = t_fu;
    p.b_uo = b_uo, p.b_uu = b_uu;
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
        double d[8];
    } cases[] = {
        {"flat bar", Parametric(PROFILE_FLAT, 200, 10, 0, 0, 0, 0), 0, 10, {20, 1, 0, 0, 0, 0, 0}},
        {"flat bar as webs", Parametric(PROFILE_FLAT, 200, 10, 0, 0, 0, 0), 2, 1, {20, 1, 0, 0, 0, 0.001, 0.5}},
        {"flat bar as flanges", Parametric(PROFILE_FLAT, 200, 10, 0, 0, 0, 0), 3, 1, {20, 1, 0, 0, 0, 10, 0.001}},
        {"equal flanges", Parametric(PROFILE_I, 300, 7, 150, 11, 150, 11), 0, 0, {30, 15, 0, 0, 0, 1.1, 0.7}},
        {"unequal by a hair", Parametric(PROFILE_I, 300, 7, 300, 11, 300.0001, 11), 0, 12,
         {30, 30, 30.00001, 0, 1.1, 1.1, 0.7}},
        // h, top and bottom width, t_w, t_o as they stand.
        {"trapezoid", Parametric(PROFILE_TRAPEZOID, 300, 8, 200, 10, 400, 0), 0, 14, {30, 20, 40, 0.8, 1, 0, 0}},
        // h, both flanges' whole widths, t_w, t_o, t_u, the web axes 4 + 0.5 and 2 + 0.5 cm inside the edges.
        {"box girder", Parametric(PROFILE_BOX, 600, 10, 300, 20, 280, 25, 40, 20), 0, 13,
         {60, 38, 32, 1, 2, 2.5, 4.5, 2.5}},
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
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(d->start[i], c.d[i], 1e-9) << i;
    }
    SteelProfile none = Parametric(PROFILE_DEFAULT, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Make_Profile_Section_Definition(&none, 0), nullptr);
    none.type = 18;
    EXPECT_EQ(Make_Profile_Section_Definition(&none, 0), nullptr);
}

// A part of a section for the hand values: area, centroid below the top edge
// and second moment about its own horizontal axis (mm).
struct Part {
    double area, z, own;
};

Part Rect(double b, double t, double z_top)
{
    return {b * t, z_top + t / 2, b * t * t * t / 12};
}

// A trapezoid of height H, width a at its top (z_top) and b at its bottom;
// a negative sign takes it away.
Part Trap(double H, double a, double b, double z_top, double sign = 1)
{
    return {sign * H * (a + b) / 2, z_top + H * (a + 2 * b) / (3 * (a + b)),
            sign * H * H * H * (a * a + 4 * a * b + b * b) / (36 * (a + b))};
}

// Centroid below the top edge and I_y about it of the parts.
void Hand_Values(std::initializer_list<Part> parts, double *z_s, double *I_y)
{
    double A = 0, S = 0, I = 0;
    for (const Part &q : parts)
        A += q.area, S += q.area * q.z;
    *z_s = S / A;
    for (const Part &q : parts)
        I += q.own + q.area * (q.z - *z_s) * (q.z - *z_s);
    *I_y = I;
}

// M_y alone on parametric sections: the stresses at the top and the bottom
// edge against M z / I_y with the centroid and I_y of hand formulas, and
// against the profile's own z_s and I_y, within 0.2 % (the tube is a polygon
// of 16 sides in the solver: 0.1 %). The trapezoids are solved on their
// thin-walled centre lines: an inclined web ends at the bottom edge in
// fibres normal to it, the lower one t_w/2 sin(alpha) below that edge, which
// raises the bottom stress by some 0.8 % here; their tolerance is 1.2 %.
TEST(ProfileSection, BendingStressesOfParametricSections)
{
    const double M = 50;                           // kNm
    const double tan_up = (200.0 - 120.0) / 2 / 150;  // web slope of the trapezoids 150 high
    const double t_h = 6 * std::sqrt(1 + tan_up * tan_up);  // their webs' width across, t_w / cos
    const double tan_box = (360.0 - 300.0) / 2 / (600 - 40);  // the box whose bottom is narrower
    const double t_box = 10 * std::sqrt(1 + tan_box * tan_box);
    struct Case {
        const char *what;
        SteelProfile p;
        std::initializer_list<Part> parts;
        double tolerance;
    } cases[] = {
        {"I equal flanges", Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7),
         {Rect(150, 10.7, 0), Rect(7.1, 300 - 21.4, 10.7), Rect(150, 10.7, 289.3)}, 0.002},
        {"I unequal flanges", Parametric(PROFILE_I, 400, 8, 200, 12, 300, 20),
         {Rect(200, 12, 0), Rect(8, 368, 12), Rect(300, 20, 380)}, 0.002},
        {"box equal flanges", Parametric(PROFILE_BOX, 600, 10, 300, 20, 300, 20, 40, 40),
         {Rect(380, 20, 0), Rect(20, 560, 20), Rect(380, 20, 580)}, 0.002},
        {"box, bottom flange thinner without overhangs", Parametric(PROFILE_BOX, 600, 10, 300, 25, 300, 15, 60, 0),
         {Rect(420, 25, 0), Rect(20, 560, 25), Rect(300, 15, 585)}, 0.002},
        {"box, bottom narrower", Parametric(PROFILE_BOX, 600, 10, 360, 20, 300, 20, 30, 10),
         {Rect(420, 20, 0), Rect(2 * t_box, 560, 20), Rect(320, 20, 580)}, 0.002},
        {"trapezoid widening downwards", Parametric(PROFILE_TRAPEZOID, 150, 6, 120, 8, 200, 0),
         {Trap(150, 120, 200, 0), Trap(142, 120 + 16 * tan_up - 2 * t_h, 200 - 2 * t_h, 8, -1)}, 0.012},
        {"trapezoid narrowing downwards", Parametric(PROFILE_TRAPEZOID, 150, 6, 200, 8, 120, 0),
         {Trap(150, 200, 120, 0), Trap(142, 200 - 16 * tan_up - 2 * t_h, 120 - 2 * t_h, 8, -1)}, 0.012},
        {"tube", Parametric(PROFILE_TUBE, 168.3, 8, 0, 0, 0, 0), {}, 0.002},
        {"hollow rectangle", Parametric(PROFILE_RHS, 200, 8, 100, 10, 0, 0),
         {Rect(100, 10, 0), Rect(16, 180, 10), Rect(100, 10, 190)}, 0.002},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.what);
        SteelProfile &p = c.p;
        double z_s, I_y;
        if (p.type == PROFILE_TUBE) {
            const double D = p.h, d = p.h - 2 * p.t_w;
            z_s = D / 2, I_y = PI * (D * D * D * D - d * d * d * d) / 64;
        } else {
            Hand_Values(c.parts, &z_s, &I_y);
        }
        ASSERT_EQ(Calc_Profile_Plain_Values(&p, nullptr, 0, nullptr), CHECK_PASSED);
        double top = 1, bottom = -1;
        ASSERT_EQ(Calc_Profile_Section_Stresses(&p, 0, M, 0, 0, 0, 0, 0, 0, &bottom, &top, nullptr, nullptr), 0);
        const double hand_top = -M * 1e6 * z_s / I_y, hand_bottom = M * 1e6 * (p.h - z_s) / I_y;
        EXPECT_NEAR(top, hand_top, c.tolerance * std::fabs(hand_top));
        EXPECT_NEAR(bottom, hand_bottom, c.tolerance * std::fabs(hand_bottom));
        const double own_top = -M * 1e6 * p.z_s / p.I_y, own_bottom = M * 1e6 * (p.h - p.z_s) / p.I_y;
        EXPECT_NEAR(top, own_top, c.tolerance * std::fabs(own_top));
        EXPECT_NEAR(bottom, own_bottom, c.tolerance * std::fabs(own_bottom));
        // The profile's own closed forms are the hand values.
        EXPECT_NEAR(p.z_s, z_s, 1e-3 * p.h);
        EXPECT_NEAR(p.I_y, I_y, 2e-3 * I_y);
    }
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
