// Rounding a printed value towards its safe side.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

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

// The rounding is that of the scaled value floored, 10^n taken as the power
// the C library gives: the same numbers over values of every size.
TEST(UbroSafe, RoundDownAgreesWithTheScaledFloorForAnyValue)
{
    std::mt19937_64 random(121);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-6, 12);
    int wrong = 0;
    for (int i = 0; i < 100000; ++i) {
        const double x = mantissa(random) * std::pow(10.0, exponent(random));
        for (int n = 0; n <= 13; ++n) {
            const double scaled = x * std::pow(10.0, n);
            const double expected = std::floor(scaled + std::fabs(scaled) * 1e-12) / std::pow(10.0, n);
            if (Round_Down_To_Decimals(x, n) != expected && wrong++ < 10)
                ADD_FAILURE() << x << " at " << n;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// A requirement printed with its decimals never reads below itself: 4.4004
// mm at two decimals reads 4.41, and a value a hair above its own decimal
// (4.4 computed as 4.4000000000000004) keeps it.
TEST(UbroSafe, RoundUpKeepsThePrintedNumberAtOrAboveTheValue)
{
    const struct {
        double x;
        int n;
        const char *printed;
    } cases[] = {
        {4.4004, 2, "4.41"}, {6.5013, 2, "6.51"},   {3.234, 2, "3.24"}, {3.9235, 2, "3.93"},   {3.872, 2, "3.88"},
        {4.4, 2, "4.40"},    {0.1 + 0.2, 1, "0.3"}, {-3.21, 1, "-3.2"}, {12345.2, 0, "12346"},
    };
    for (const auto &c : cases) {
        const double r = Round_Up_To_Decimals(c.x, c.n);
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", c.n, r);
        EXPECT_STREQ(text, c.printed) << c.x << " at " << c.n;
        EXPECT_GE(std::strtod(text, nullptr), c.x - std::fabs(c.x) * 1e-12) << c.x;
    }
    EXPECT_TRUE(std::isnan(Round_Up_To_Decimals(std::nan(""), 1)));
    EXPECT_DOUBLE_EQ(Round_Up_To_Decimals(1.23456, 14), 1.23456);
}

// The factor of a total "m·f" takes the fewest decimals (from 2) at which m
// times f rounded down, rounded down at one decimal, is m·f rounded down.
TEST(UbroSafe, TotalFactorTakesTheDecimalsThatGiveTheTotal)
{
    const struct {
        double m, f;
        int decimals;
    } cases[] = {
        {6.4, 86.85875, 2},  // 555.896 → 555.8; 86.85 gives 555.84
        {12, 86.85875, 4},   // 1042.305 → 1042.3; 86.85 gives 1042.2, 86.858 gives 1042.296
        {20, 100.0199, 3},   // 2000.398 → 2000.3; 100.01 gives 2000.2, 100.019 gives 2000.38
        {12, 115.527273, 3}, // 1386.327 → 1386.3; 115.52 gives 1386.24
        {0, 86.85875, 2},    // no total
    };
    for (const auto &c : cases)
        EXPECT_EQ(Get_Total_Factor_Decimals(c.m, c.f), c.decimals) << c.m << " * " << c.f;
}

} } // namespace ubrosafe_test
