// Weld line sections checked with a store of their lines: the lines of a
// section are taken again for the same section under other forces, and
// every check answers as the check without a store, in any order, also
// after the store dropped a section or a check failed.
#include "stahl_ec3/profile/weldline.h"

#include "host/consts.h"
#include "material/stprof/stprofval.h"
#include "material/weld/weld.h"
#include "tests/material/matworld.h"
#include "tests/stahl_ec3/sketchtest.h"
#include "tests/stahl_ec3/profile/weldlinetest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace weldline_store_test { namespace {

namespace {

void Profile(WeldLineSection &s, int type, double h, double t_w, double b = 0, double t_f = 0, double r = 0)
{
    s.profile = Sketch_Profile(type, h, t_w, b, t_f, b, t_f, 1, r);
    ASSERT_EQ(Calc_Profile_Values(&s.profile, nullptr, 0, nullptr), CHECK_PASSED);
}

// A flat bar 200 x 10 welded all round with a = 4 mm.
void Flat_All_Round(WeldLineSection &s)
{
    Profile(s, PROFILE_FLAT, 200, 10);
    s.all_round = 1;
    s.throat[0] = 4;
    ASSERT_EQ(Get_All_Round_Weld_Lines(&s.profile, s.length, s.weld_number), 4);
}

// The bar with welds of a = 4 mm on its two long faces, numbered 1 and 2.
void Flat_Two_Faces(WeldLineSection &s)
{
    Profile(s, PROFILE_FLAT, 200, 10);
    s.throat[1] = s.throat[2] = 4;
    s.weld_number[1] = 1;
    s.weld_number[2] = 2;
}

// An HE 300 A like section welded all round, 7 mm on the flanges, 5 on the web.
void H_All_Round(WeldLineSection &s)
{
    Profile(s, PROFILE_H, 390, 11, 300, 19, 27);
    s.all_round = 1;
    s.throat[0] = s.throat[1] = s.throat[3] = s.throat[4] = s.throat[5] = s.throat[7] = 7;
    s.throat[2] = s.throat[6] = 5;
    ASSERT_EQ(Get_All_Round_Weld_Lines(&s.profile, s.length, s.weld_number), 12);
}

struct Case {
    const char *name;
    void (*set)(WeldLineSection &);
};

// Sections in an order that takes kept lines, drops them (more sections than
// the store keeps) and mixes failures in: the same geometry under other
// forces, a half model that comes and goes with M_z, forces and inputs that
// cannot be judged, rules that drop lines, a share that the check cuts down.
const Case CASES[] = {
    {"flat all round, N", [](WeldLineSection &s) { Flat_All_Round(s); s.N_Ed = 100000; }},
    {"flat all round, V_z and M_y", [](WeldLineSection &s) { Flat_All_Round(s); s.Vz_Ed = 50000; s.My_Ed = 2e6; }},
    {"flat all round, torsion", [](WeldLineSection &s) { Flat_All_Round(s); s.Mx_Ed = 1e6; s.Vy_Ed = 2000; }},
    {"two faces, overloaded", [](WeldLineSection &s) { Flat_Two_Faces(s); s.N_Ed = 1e6; }},
    {"two faces, N not a number", [](WeldLineSection &s) { Flat_Two_Faces(s); s.N_Ed = NAN; }},
    {"two faces, V_y on lines along z", [](WeldLineSection &s) { Flat_Two_Faces(s); s.Vy_Ed = 10000; }},
    {"two faces, negative throat", [](WeldLineSection &s) { Flat_Two_Faces(s); s.throat[5] = -1; s.N_Ed = 1000; }},
    {"two faces, N", [](WeldLineSection &s) { Flat_Two_Faces(s); s.N_Ed = 80000; s.Vz_Ed = 30000; }},
    {"H, half model", [](WeldLineSection &s) { H_All_Round(s); s.N_Ed = 200000; s.My_Ed = 50e6; s.Vz_Ed = 1e5; }},
    {"H, M_z: no half model", [](WeldLineSection &s) { H_All_Round(s); s.N_Ed = 200000; s.Mz_Ed = 20e6; }},
    {"H, half model again", [](WeldLineSection &s) { H_All_Round(s); s.N_Ed = -150000; s.My_Ed = 80e6; }},
    {"H, elastic split",
     [](WeldLineSection &s) { H_All_Round(s); s.shear_split = WELD_SHEAR_ELASTIC; s.Vz_Ed = 1e5; s.Vy_Ed = 3e4; }},
    {"flat all round, lines", [](WeldLineSection &s) { Flat_All_Round(s); s.mode = -1; s.N_Ed = 50000; s.Mz_Ed = 1e6; }},
    {"flat all round, simplified", [](WeldLineSection &s) { Flat_All_Round(s); s.directional = 0; s.N_Ed = 100000; }},
    {"flat all round, thin plate",
     [](WeldLineSection &s) {
         Flat_All_Round(s);
         s.skip_thickness_check = 0;
         s.plate.t = 60; // the throat rules judge a = 4 mm against a 60 mm plate
         s.N_Ed = 100000;
     }},
    {"flat all round, contact", [](WeldLineSection &s) { Flat_All_Round(s); s.contact_share = 0.9; s.N_Ed = -100000; }},
    {"two faces, end craters", [](WeldLineSection &s) { Flat_Two_Faces(s); s.deduct_end_craters = 1; s.N_Ed = 1e5; }},
    {"flat all round, N again", [](WeldLineSection &s) { Flat_All_Round(s); s.N_Ed = 100000; }},
};

// The check of a section made with the store and without: the same answer and
// the same record, byte for byte (both start from the same bytes).
void Expect_Same_As_Without_Store(const Case &c, WeldLineStore &store, int level, int limits)
{
    SCOPED_TRACE(c.name);
    WeldLineSection a;
    Init_Test_Weld_Line_Section(&a);
    a.skip_thickness_check = 1;
    c.set(a);
    if (::testing::Test::HasFatalFailure())
        return;
    WeldLineSection b;
    std::memcpy(static_cast<void *>(&b), &a, sizeof b);
    const CheckResult with = Check_Weld_Line_Section(&a, nullptr, level, limits, 0, 0, &store);
    const CheckResult without = Check_Weld_Line_Section(&b, nullptr, level, limits, 0, 0);
    EXPECT_EQ(with, without);
    EXPECT_EQ(a.U_w, b.U_w);
    EXPECT_EQ(a.sigma_1w, b.sigma_1w);
    EXPECT_EQ(a.line_sigma_min[0], b.line_sigma_min[0]);
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

TEST(WeldLineStore, EveryCheckAnswersAsWithoutTheStoreInAnyOrder)
{
    Reset_Material_World();
    WeldLineStore store;
    // Twice through, then backwards: every section comes after others,
    // kept, dropped or never kept.
    for (int pass = 0; pass < 3; ++pass)
        for (int k = 0; k < (int)std::size(CASES); ++k) {
            const Case &c = CASES[pass < 2 ? k : (int)std::size(CASES) - 1 - k];
            for (int limits : {0, 1})
                Expect_Same_As_Without_Store(c, store, 0, limits);
        }
    store.Clear();
    for (const Case &c : CASES)
        Expect_Same_As_Without_Store(c, store, 1, 1);
}

// The flat bar all round under N = 100 kN after other sections and forces:
// A_w = 4 x (200 + 200 + 10 + 10) = 1680 mm², sigma_w,x = 100000 / 1680 at
// every end point; directional method at 90°: sigma_1 = sqrt 2 x sigma_w,x
// against f_1w,d = 360 / (0.8 x 1.25) = 360 N/mm². Then the same bar with a
// throat of 5 mm (a changed section): A_w = 2100 mm².
TEST(WeldLineStore, KeptLinesGiveTheHandValuesOfTheSection)
{
    Reset_Material_World();
    WeldLineStore store;
    auto check = [&store](double throat, double N, CheckResult expected = CHECK_PASSED) {
        WeldLineSection s;
        Init_Test_Weld_Line_Section(&s);
        s.skip_thickness_check = 1;
        Flat_All_Round(s);
        s.throat[0] = throat;
        s.N_Ed = N;
        EXPECT_EQ(Check_Weld_Line_Section(&s, nullptr, 0, 0, 0, 0, &store), expected);
        return s.U_w;
    };
    const double f_1wd = 360.0;
    for (int round = 0; round < 2; ++round) {
        EXPECT_NEAR(check(4, 100000), SQRT2 * 100000 / 1680 / f_1wd, 1e-12);
        EXPECT_NEAR(check(4, 50000), SQRT2 * 50000 / 1680 / f_1wd, 1e-12);
        EXPECT_NEAR(check(5, 100000), SQRT2 * 100000 / 2100 / f_1wd, 1e-12);
    }
    // A force that is not a number fails on kept lines too.
    EXPECT_EQ(check(4, INFINITY, CHECK_FAILED), -1.0);
    EXPECT_NEAR(check(4, 100000), SQRT2 * 100000 / 1680 / f_1wd, 1e-12);
}

} // namespace

} } // namespace weldline_store_test
