// c/t check of a profile from its section forces: the utilisation against
// the class the method requires, the fire situation and the print.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "material/stprofval.h"
#include "stahl_ec3/profctchk.h"
#include "tests/material/paralines.h"
#include "tests/stahl_ec3/profhelp.h"
#include "tests/testutil.h"

namespace {

SteelProfile ipe300()
{
    return Rolled_I(PROFILE_I, 300, 150, 7.1, 10.7, 15);
}

TEST(ProfileCtCheck, UtilisationByMethodAndFire)
{
    SteelProfile p = ipe300();
    const double web = p.d_w / p.t_w;  // 35.0: the web governs in compression
    double u = -1;
    // Compression of 500 kN, no raise of the class-3 limit: elastic 35/42, plastic 35/38.
    EXPECT_EQ(Check_Profile_Ct(&p, 1.0, 1, 0, 0, 0, -500, 0, 0, 0, 0, 0, 0, 0, &u, nullptr, 0), 0);
    EXPECT_NEAR(u, web / 42, 1e-9);
    EXPECT_EQ(Check_Profile_Ct(&p, 1.0, 1, 0, 0, 1, -500, 0, 0, 0, 0, 0, 0, 0, &u, nullptr, 0), 0);
    EXPECT_NEAR(u, web / 38, 1e-9);
    // Fire with k_fire 0 (0.85): epsilon times 0.85.
    EXPECT_EQ(Check_Profile_Ct(&p, 1.0, 1, 1, 0, 0, -500, 0, 0, 0, 0, 0, 0, 0, &u, nullptr, 0), 0);
    EXPECT_NEAR(u, web / (42 * 0.85), 1e-9);
    // Tension: nothing to classify, u stays 0; all forces zero: nothing to check.
    EXPECT_EQ(Check_Profile_Ct(&p, 1.0, 1, 0, 0, 0, 500, 0, 0, 0, 0, 0, 0, 0, &u, nullptr, 0), 0);
    EXPECT_EQ(u, 0.0);
    EXPECT_EQ(Check_Profile_Ct(&p, 1.0, 1, 0, 0, 0, NAN, 0, 0, 0, 0, 0, 0, 0, &u, nullptr, 0), 1);
}

TEST(ProfileCtCheck, PrintOfFireSituation)
{
    SteelProfile p = ipe300();
    testutil::Capture out;
    double u = 0;
    Check_Profile_Ct(&p, 1.0, 1, 1, 0, 0, -500, 0, 0, 0, 0, 0, 0, 0, &u, out.f, 2);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], "Querschnitt in Klasse 3,  Materialbeiwert ¥ = (235/235)╬/0.5╬r = 1.000,  Brandfall: "
                    "0.85╬/.╬r¥ = 0.850");
    EXPECT_NE(l[3].find("gesamt: Ausnutzung U╬\\c/t╬r = 0.981  <  1"), std::string::npos);
    EXPECT_NE(l[3].find("(bzgl. Querschnittsklasse 3)"), std::string::npos);
}

} // namespace
