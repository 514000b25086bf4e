// Stress model of a steel profile: section values print, and point stresses
// of a flat bar against M/W and 1.5·V/A.
#include <gtest/gtest.h>

#include <cmath>

#include "material/stprof/stprofval.h"
#include "stahl_ec3/profile/profstress.h"
#include "tests/material/paralines.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace profstress_test { namespace {

namespace {

void flat_model(ProfileStressModel *m, double h, double t)
{
    Reset_Profile_Stress_Model(m);
    Init_Material_Defaults(&m->profile.material);
    m->profile.type = PROFILE_FLAT;
    m->profile.h = h;
    m->profile.t_w = t;
    ASSERT_EQ(Calc_Profile_Values(&m->profile, nullptr, 0, nullptr), CHECK_PASSED);
}

void add_point(ProfileStressModel *m, int id, double y, double z)
{
    ProfileStressPoint &p = m->points[m->point_count++];
    p.id = id;
    p.part_flags = PROFILE_POINT_WEB;
    p.y = y;
    p.z = z;
}

TEST(ProfileStressModel, FlatBarPointsByHand)
{
    static ProfileStressModel m;
    flat_model(&m, 100, 10);
    add_point(&m, 1, 0, 0);    // top edge
    add_point(&m, 2, 0, 50);   // middle
    add_point(&m, -1, 0, 100); // not used
    m.points[0].sigma = 7;
    ASSERT_EQ(Calc_Profile_Point_Stresses(&m, nullptr, nullptr), 0);
    EXPECT_EQ(m.points[0].sigma, 0.0);  // the preparation clears the results
    m.points[2].sigma = 7;
    ProfileForces f;
    Reset_Profile_Forces(&f);
    f.M_y = 1e6;  // M/W = 1e6 / (10·100²/6) = 60
    f.V_z = 1e4;  // 1.5 V/A = 15
    ASSERT_EQ(Calc_Profile_Point_Stresses(&m, &f, nullptr), 0);
    EXPECT_NEAR(std::fabs(m.points[0].sigma), 60.0, 1e-9);
    EXPECT_NEAR(m.points[0].tau, 0.0, 1e-9);
    EXPECT_NEAR(m.points[1].sigma, 0.0, 1e-9);
    EXPECT_NEAR(std::fabs(m.points[1].tau), 15.0, 1e-9);
    EXPECT_NEAR(m.points[1].sigma_v, std::sqrt(3.0) * 15.0, 1e-9);
    EXPECT_EQ(m.points[2].sigma, 7);  // negative id: untouched
    // Forces below 0.001: nothing computed.
    Reset_Profile_Forces(&f);
    f.N = 0.0005;
    m.points[0].sigma = 3;
    EXPECT_EQ(Calc_Profile_Point_Stresses(&m, &f, nullptr), 0);
    EXPECT_EQ(m.points[0].sigma, 3);
    // More points than the table holds fail.
    m.point_count = PROFILE_STRESS_POINTS + 1;
    EXPECT_EQ(Calc_Profile_Point_Stresses(&m, nullptr, nullptr), 1);
}

TEST(ProfileStressModel, SectionValuesPrint)
{
    static ProfileStressModel m;
    flat_model(&m, 100, 10);
    testutil::Capture out;
    EXPECT_EQ(Print_Profile_Section_Values(&m, &m.profile, out.f, 1, 1), 0);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], "Querschnittswerte: A = 10.00 cm²,  z╬\\s╬r = 50.0 mm, I╬\\y╬r = 83.33 cm╬/4╬r,  "
                    "y╬\\s╬r = 0.0 mm, I╬\\z╬r = 0.83 cm╬/4╬r");
    // An imported profile prints nothing.
    m.profile.source = PROFILE_SOURCE_IMPORTED;
    EXPECT_EQ(Print_Profile_Section_Values(&m, &m.profile, out.f, 2, 1), 0);
    EXPECT_TRUE(Para_Lines(out).empty());
}

} // namespace

} } // namespace profstress_test
