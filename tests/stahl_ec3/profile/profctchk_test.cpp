// c/t check of a profile from its section forces: the utilisation against
// the class the method requires, the fire situation and the print.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "itools/ioli/verdict.h"
#include "material/stprof/stprofval.h"
#include "stahl_ec3/profile/profctchk.h"
#include "tests/material/paralines.h"
#include "tests/stahl_ec3/profile/profhelp.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace profctchk_test { namespace {

namespace {

SteelProfile ipe300()
{
    return Rolled_I(PROFILE_I, 300, 150, 7.1, 10.7, 15);
}

TEST(ProfileCtCheck, UtilisationByMethodAndFire)
{
    SteelProfile p = ipe300();
    // The web governs in compression. Its c/t is the flat width of the web strip of the solver's
    // line model (37.2 here), between EN's h - 2t_f - 2r (35.0) and the flange-to-flange centre
    // line (40.7).
    double u = -1;
    // Compression of 500 kN, no raise of the class-3 limit: elastic c/t / 42, plastic c/t / 38.
    EXPECT_EQ(Check_Profile_Ct(&p, 1.0, 1, 0, 0, 0, -500, 0, 0, 0, 0, 0, 0, 0, &u, nullptr, 0), 0);
    const double web = 42 * u;
    EXPECT_GT(web, p.d_w / p.t_w);
    EXPECT_LT(web, (300 - 10.7) / 7.1);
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
    // The web strip's c/t of 37.2 exceeds 0.85·42 = 35.7 in the fire situation.
    char total[80];
    std::snprintf(total, sizeof total, "gesamt: Ausnutzung U╬\\c/t╬r = %.3lf  >  1  ", u);
    EXPECT_GT(u, 1.0);
    EXPECT_NE(l[3].find(std::string(total) + Get_OLI_Not_Ok()), std::string::npos) << l[3];
    EXPECT_NE(l[3].find("(bzgl. Querschnittsklasse 3)"), std::string::npos);
}

TEST(ProfileCtCheck, TubeWordsMethodClassAndNoSection)
{
    SteelProfile t;
    Reset_Profile(&t);
    Init_Material_Defaults(&t.material);
    t.type = PROFILE_TUBE;
    t.h = 219.1;
    t.t_w = 4;
    ASSERT_EQ(Calc_Profile_Values(&t, nullptr, 0, nullptr), CHECK_PASSED);
    testutil::Capture out;
    double u = 0;
    EXPECT_EQ(Check_Profile_Ct(&t, 1.0, 1, 0, 0, 1, -500, 0, 0, 0, 0, 0, 0, 0, &u, out.f, 2), 0);
    auto l = Para_Lines(out);
    EXPECT_GT(u, 0.0);
    EXPECT_TRUE(Has_Text(l, "(bzgl. Querschnittsklasse 2)"));
    EXPECT_FALSE(Has_Text(l, "gestützt") || Has_Text(l, "gesamt: "));
    // A profile without a section of its own cannot be judged: never another section's limits.
    SteelProfile none;
    Reset_Profile(&none);
    Init_Material_Defaults(&none.material);
    EXPECT_EQ(Check_Profile_Ct(&none, 1.0, 1, 0, 0, 0, -500, 0, 0, 0, 0, 0, 0, 0, &u, nullptr, 0), 1);
    EXPECT_EQ(u, 0.0);
}

} // namespace

} } // namespace profctchk_test
