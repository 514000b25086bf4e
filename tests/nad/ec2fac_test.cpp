// EC2 partial factors of the set in force in the tools library's numbering of
// design situations.
#include <cmath>

#include "nad/nadec2fac.h"
#include "nad/nadset.h"
#include "nadtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ec2fac_test { namespace {

namespace {
class EC2FactorCacheTest : public NadWorldTest {};
} // namespace

// The set's situations (persistent/transient, fatigue, seismic, accidental)
// land in the cache's order 0 persistent, 1 accidental, 2 seismic, 3 fatigue,
// 4 accidental.
TEST_F(EC2FactorCacheTest, SituationsInTheirOrder)
{
    NadEC2Params *p = Get_NAD_EC2_Params();
    const double gc[4] = {1.51, 1.52, 1.53, 1.54}, gs[4] = {1.11, 1.12, 1.13, 1.14};
    for (int k = 0; k < 4; ++k) {
        p->gamma_c[k] = gc[k];
        p->gamma_s[k] = gs[k];
    }
    p->gamma_c_sls = 1.01;
    p->gamma_s_sls = 1.02;
    p->alpha_cc = 0.85;
    p->alpha_lct = 0.75;
    const EC2FactorCache *c = Get_EC2_Factor_Cache();
    const int from[5] = {0, 3, 2, 1, 3};
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(c->gamma_c[s], gc[from[s]]) << s;
        EXPECT_EQ(c->gamma_s[s], gs[from[s]]) << s;
        EXPECT_EQ(Get_EC2_Gamma_C(s), gc[from[s]]) << s;
        EXPECT_EQ(Get_EC2_Gamma_S(s), gs[from[s]]) << s;
    }
    EXPECT_EQ(c->gamma_c_sls, 1.01);
    EXPECT_EQ(c->gamma_s_sls, 1.02);
    EXPECT_EQ(c->alpha_lct, 0.75);
    EXPECT_EQ(c->national_code, p->national_code);
    // f_cd = α_cc f_ck / γ_c: C30/37 in the accidental situation.
    EXPECT_NEAR(Calc_EC2_Design_Strength(30.0, 1), 30.0 * 0.85 / 1.54, 1e-12);

    // The getters give what was copied last; the strength refreshes first.
    p->gamma_c[0] = 1.4;
    EXPECT_EQ(Get_EC2_Gamma_C(0), 1.51);
    EXPECT_NEAR(Calc_EC2_Design_Strength(30.0, 0), 30.0 * 0.85 / 1.4, 1e-12);
    EXPECT_EQ(Get_EC2_Gamma_C(0), 1.4);
    EXPECT_EQ(Refresh_EC2_Factors(), p);
}

TEST_F(EC2FactorCacheTest, RecommendedSet)
{
    Set_NAD_By_Name("EC-Standardparameter");
    EXPECT_EQ(Get_EC2_Gamma_C(0), 1.5);
    EXPECT_EQ(Get_EC2_Gamma_C(1), 1.2);
    EXPECT_EQ(Get_EC2_Gamma_C(4), 1.2);
    EXPECT_EQ(Get_EC2_Gamma_S(0), 1.15);
    EXPECT_EQ(Get_EC2_Gamma_S(4), 1.0);
    EXPECT_NEAR(Calc_EC2_Design_Strength(25.0, 0), 25.0 / 1.5, 1e-12); // α_cc 1.0
    Set_NAD_By_Name("Deutschland");
}

// The German set: Table 2.1DE gives gamma_c 1.3 and gamma_s 1.0 in the
// accidental situation, so that C30/37 has f_cd = 0.85 · 30 / 1.3 there.
TEST_F(EC2FactorCacheTest, GermanSetByTable21DE)
{
    Set_NAD_By_Name("Deutschland");
    struct {
        int situation;
        double gamma_c, gamma_s;
    } const cases[] = {{0, 1.5, 1.15}, {1, 1.3, 1.0}, {3, 1.5, 1.15}, {4, 1.3, 1.0}};
    for (const auto &c : cases) {
        EXPECT_EQ(Get_EC2_Gamma_C(c.situation), c.gamma_c) << c.situation;
        EXPECT_EQ(Get_EC2_Gamma_S(c.situation), c.gamma_s) << c.situation;
        EXPECT_NEAR(Calc_EC2_Design_Strength(30.0, c.situation), 0.85 * 30.0 / c.gamma_c, 1e-12) << c.situation;
    }
    EXPECT_NEAR(Calc_EC2_Design_Strength(30.0, 1), 19.615384615384615, 1e-12);
}

// No partial factor for a situation the cache does not know, nor a design
// strength with a factor that cannot be divided by.
TEST_F(EC2FactorCacheTest, UnknownSituationsAndBadFactors)
{
    for (int s : {-1, 5}) {
        EXPECT_TRUE(std::isnan(Get_EC2_Gamma_C(s)));
        EXPECT_TRUE(std::isnan(Get_EC2_Gamma_S(s)));
        EXPECT_TRUE(std::isnan(Calc_EC2_Design_Strength(30.0, s)));
    }
    Get_NAD_EC2_Params()->gamma_c[0] = 0.0;
    EXPECT_TRUE(std::isnan(Calc_EC2_Design_Strength(30.0, 0)));
    Get_NAD_EC2_Params()->gamma_c[0] = NAN;
    EXPECT_TRUE(std::isnan(Calc_EC2_Design_Strength(30.0, 0)));
}

} } // namespace ec2fac_test
