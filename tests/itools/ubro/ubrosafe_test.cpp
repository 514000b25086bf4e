// Rounding a printed value towards its safe side.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "itools/ubro/ubrosafe.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ubrosafe_test { namespace {

// A capacity printed with its decimals never reads above itself: the text of
// the rounded value, read back, is at most the value.
TEST(UbroSafe, RoundDownKeepsThePrintedNumberAtOrBelowTheValue)
{
    const struct {
        double x;
        int n;
        const char *printed;
    } cases[] = {
        {207.59, 1, "207.5"}, {207.6, 1, "207.6"},   {44.58, 1, "44.5"},       {44.58, 2, "44.58"},
        {27.85, 1, "27.8"},   {0.0999, 1, "0.0"},    {116.69999, 1, "116.6"}, {2.0 * 407.05, 1, "814.1"},
        {-3.21, 1, "-3.3"},   {12345.6, 0, "12345"}, {0.1 + 0.2, 1, "0.3"},
    };
    for (const auto &c : cases) {
        const double r = Round_Down_To_Decimals(c.x, c.n);
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", c.n, r);
        EXPECT_STREQ(text, c.printed) << c.x << " at " << c.n;
        EXPECT_LE(std::strtod(text, nullptr), c.x + std::fabs(c.x) * 1e-12) << c.x;
    }
    EXPECT_TRUE(std::isnan(Round_Down_To_Decimals(std::nan(""), 1)));
    EXPECT_DOUBLE_EQ(Round_Down_To_Decimals(1e300, 13), 1e300);
    EXPECT_DOUBLE_EQ(Round_Down_To_Decimals(1.23456, 14), 1.23456); // beyond 13 decimals: as it is
}

} } // namespace ubrosafe_test
