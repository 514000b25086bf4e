// Bolt preload against EN 1993-1-8 3.9(2), F_p,C = 0.7 f_ub A_s.
#include "material/bolt/preload.h"
#include "tests/material/paralines.h"

#include <gtest/gtest.h>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace preload_test { namespace {

namespace {

struct Preload : ::testing::Test {
    testutil::Capture out;
    std::string Line()
    {
        Print_OLI_Text(out.f, "\n");
        auto l = Para_Lines(out);
        return l.empty() ? std::string() : l[0];
    }
};

// M20, class 10.9: f_ub = 1000 N/mm², A_s = 245 mm².
//   F_p,C = 0.7 * 1000 * 245 = 171500 N; with gamma_M7 = 1.1: 155909.09 N.
TEST_F(Preload, DesignPreloadOfAnM20Bolt)
{
    EXPECT_DOUBLE_EQ(Calc_Bolt_Preload(1000, 245, out.f, 1), 171500.0);
    EXPECT_EQ(Line(), "F╬\\p,C╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 171.5 kN");
    EXPECT_NEAR(Calc_Bolt_Preload_Design(1000, 245, 1.1, out.f, 2), 155909.0909, 1e-4);
    EXPECT_EQ(Line(), "F╬\\p,Cd╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r / └╬\\M7╬r = 155.9 kN"
                      ",  f╬\\ub╬r = 1000.0 N/mm²,  A╬\\s╬r = 245.0 mm²");
    // A zero gamma_M7 is no factor to leave out: like 0.001 or less it
    // cannot divide, and there is no design preload (not F_p,C = 171.5 kN).
    EXPECT_EQ(Calc_Bolt_Preload_Design(1000, 245, 0.0, out.f, 1), 0.0);
    EXPECT_EQ(Line(), "F╬\\p,Cd╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r / └╬\\M7╬r = 0.0 kN");
    EXPECT_EQ(Calc_Bolt_Preload_Design(1000, 245, 0.001, nullptr, 1), 0.0);
}

// M20, class 10.9: f_yb = 900 N/mm²: F_p,C* = 0.7 * 900 * 245 = 154350 N.
// M16, class 8.8: f_yb = 640 N/mm², A_s = 157 mm²: 0.35 * 640 * 157 = 35168 N.
TEST_F(Preload, GermanStandardPreloadAndLoosening)
{
    EXPECT_DOUBLE_EQ(Calc_Bolt_Preload_Yield(900, 245, out.f, 2), 154350.0);
    EXPECT_EQ(Line(), "F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 154.3 kN,  f╬\\yb╬r = 900.0 N/mm²,  A╬\\s╬r = 245.0 mm²");
    Calc_Bolt_Preload_Yield(900, 245, out.f, 1);
    EXPECT_EQ(Line(), "F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 154.3 kN");

    EXPECT_DOUBLE_EQ(Calc_Bolt_Preload_Loosening(640, 157, out.f, 1), 35168.0);
    Print_OLI_Text(out.f, "\n");
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], "0.5╬/.╬rF╬\\p,C╬r* = 35.2 kN");
    EXPECT_EQ(l[1], "  F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 70.3 kN");
    Calc_Bolt_Preload_Loosening(640, 157, out.f, 0);
    EXPECT_EQ(Line(), "0.5╬/.╬rF╬\\p,C╬r* = 35.2 kN");
}
} // namespace

} } // namespace preload_test
