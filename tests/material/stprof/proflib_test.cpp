// Profiles filled from the library arrive in millimetres: an IPE 300 against
// the published section table, and an unequal angle whose product moment is
// checked against the principal moments (Mohr's circle) and a hand
// calculation of its two legs.
#include <gtest/gtest.h>

#include <cmath>

#include "host/consts.h"
#include "kvixextr/profil/profil.h"
#include "material/stprof/proflib.h"
#include "material/stprof/stprof.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace proflib_test { namespace {

namespace {

class LibraryUnits : public ::testing::Test {
protected:
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    ProfileLookup look{};
    SteelProfile p{};
    void Fill(const char *name)
    {
        (void)Init_Profile_Library(&look);
        Find_Profile_In_Library(&look, name);
        ASSERT_NE(look.record, nullptr) << name;
        Reset_Profile(&p);
        Fill_Profile_From_Library(&look, &p);
    }
};

TEST_F(LibraryUnits, Ipe300AsThePublishedTable)
{
    Fill("IPE300");
    const struct {
        const char *what;
        double value, published, tolerance;
    } cases[] = {
        {"h mm", p.h, 300.0, 0.01},
        {"b mm", p.b_fo, 150.0, 0.01},
        {"t_w mm", p.t_w, 7.1, 0.001},
        {"t_f mm", p.t_fo, 10.7, 0.001},
        {"r mm", p.r, 15.0, 0.001},
        {"A mm2", p.A, 5381.0, 2.0},
        {"I_y mm4", p.I_y, 8356e4, 0.01e4 * 100},
        {"I_z mm4", p.I_z, 603.8e4, 0.1e4},
        {"W_pl,y mm3", p.W_pl_y, 628.4e3, 0.1e3},
        {"W_pl,z mm3", p.W_pl_z, 125.2e3, 0.1e3},
        {"I_T mm4", p.I_T, 20.12e4, 0.05e4},
        {"I_w mm6", p.I_w, 125.9e9, 0.1e9},
        {"z_s mm", p.z_s, 150.0, 0.01},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(c.value, c.published, c.tolerance) << c.what;
    EXPECT_EQ(p.alpha, 0.0);
    EXPECT_EQ(p.I_yz, 0.0);
    EXPECT_EQ(p.rolled, 1);
}

TEST_F(LibraryUnits, UnequalAngleProductMoment)
{
    Fill("L150X75X9");
    EXPECT_NEAR(p.h, 150.0, 0.01);
    EXPECT_NEAR(p.b_fo, 75.0, 0.01);
    EXPECT_NEAR(p.t_w, 9.0, 0.001);
    EXPECT_NEAR(p.A, 1960.0, 20.0);   // 19.6 cm² with the fillets
    EXPECT_NEAR(p.I_y, 456e4, 6e4);   // about the axis parallel to the short leg
    EXPECT_NEAR(p.I_z, 78.3e4, 2e4);
    EXPECT_NEAR(std::tan(std::fabs(p.alpha) * DEG_TO_RAD), 0.261, 0.01);

    // Mohr's circle: the principal moments (library, cm⁴) are the mean plus
    // and minus the radius sqrt(((I_y - I_z) / 2)² + I_yz²).
    const double i_xi = 1e4 * look.record->values[PV_I_XI], i_eta = 1e4 * look.record->values[PV_I_ETA];
    const double radius = 0.5 * (i_xi - i_eta);
    EXPECT_NEAR(std::hypot(0.5 * (p.I_y - p.I_z), p.I_yz), radius, 0.002 * radius);
    EXPECT_NEAR(p.I_y + p.I_z, i_xi + i_eta, 0.002 * (i_xi + i_eta));

    // Two rectangles, 9 x 150 and 66 x 9, without the fillets:
    // A = 1944 mm², centroid 15.96 / 53.46 mm from the heel, I_yz = -109.1 cm⁴.
    const double a1 = 9.0 * 150.0, a2 = 66.0 * 9.0;
    const double ys = (a1 * 4.5 + a2 * 42.0) / (a1 + a2), zs = (a1 * 75.0 + a2 * 4.5) / (a1 + a2);
    const double i_yz_legs = a1 * (4.5 - ys) * (75.0 - zs) + a2 * (42.0 - ys) * (4.5 - zs);
    EXPECT_NEAR(i_yz_legs, -109.05e4, 0.05e4);
    EXPECT_NEAR(std::fabs(p.I_yz), std::fabs(i_yz_legs), 0.03 * std::fabs(i_yz_legs));
    // The sign follows the principal-axis angle: I_yz = (I_xi - I_eta) / 2 sin(-2 alpha).
    EXPECT_GT(p.I_yz * -std::sin(2.0 * p.alpha * DEG_TO_RAD), 0.0);
}

} // namespace

} } // namespace proflib_test
