// A utilisation is printed with the digits that show its side of 1 (and of
// 1 + tolerance), judged by what the C library prints, also for the doubles
// right beside the halves where a rounding of its own would differ.
#include "host/hostdigits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace digits_test { namespace {

// The value as printf prints it with d decimals, read back.
double printed(double x, int d)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", d, x);
    return std::strtod(text, nullptr);
}

int side(double a, double b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

// The doubles within 8 steps of 1 ± ½·10^-d and of limit ± ½·10^-d, d = 3 to 8.
std::vector<double> near_halves(double limit)
{
    std::vector<double> values;
    for (int d = 3; d <= 8; ++d)
        for (double sign : {-1.0, 1.0}) {
            double x = limit + sign * 0.5 * std::pow(10.0, -d);
            for (int k = 0; k < 8; ++k)
                x = std::nextafter(x, 0.0);
            for (int k = 0; k < 17; ++k, x = std::nextafter(x, 2.0))
                values.push_back(x);
        }
    return values;
}

TEST(UtilisationDigits, PrintEachValueOnItsSideOfOne)
{
    for (double u : near_halves(1.0)) {
        const int d = Host_Utilisation_Decimals_At(u, 0.0);
        ASSERT_GE(d, 3);
        ASSERT_LE(d, 9);
        // no value above 1 reads as 1.000..., none below as 1 or more
        EXPECT_EQ(side(printed(u, d), 1.0), side(u, 1.0)) << std::to_string(u) << " with " << d;
        // and no fewer digits do
        if (d > 3) {
            EXPECT_NE(side(printed(u, d - 1), 1.0), side(u, 1.0)) << u << " with " << d - 1;
        }
    }
    EXPECT_EQ(Host_Utilisation_Decimals_At(1.0, 0.0), 3);
    EXPECT_EQ(Host_Utilisation_Decimals_At(0.5, 0.0), 3);
    EXPECT_EQ(Host_Utilisation_Decimals_At(1.0000003, 0.0), 7); // 1.0000003, not 1.000000
    EXPECT_EQ(Host_Utilisation_Decimals_At(NAN, 0.0), 3);
}

// With a tolerance, a value above 1 also shows its side of 1 + tolerance
// (1.0098 with 1 %, where 1.010 would read as the limit); the tolerance in
// force is the one the verdicts declare.
TEST(UtilisationDigits, ShowTheSideOfTheToleratedLimit)
{
    for (double u : near_halves(1.01)) {
        const int d = Host_Utilisation_Decimals_At(u, 1.0);
        EXPECT_EQ(side(printed(u, d), 1.01), side(u, 1.01)) << u << " with " << d;
        EXPECT_EQ(side(printed(u, d), 1.0), 1) << u;
    }
    EXPECT_EQ(Host_Utilisation_Decimals_At(1.0098, 1.0), 4);
    EXPECT_EQ(Host_Utilisation_Decimals_At(1.0098, 0.0), 3);
    EXPECT_EQ(Host_Set_Verdict_Tolerance(1.0), 0.0);
    EXPECT_EQ(Host_Utilisation_Decimals(1.0098), 4);
    EXPECT_EQ(Host_Set_Verdict_Tolerance(150.0), 1.0); // no tolerance of 100 % or more
    EXPECT_EQ(Host_Get_Verdict_Tolerance(), 0.0);
    EXPECT_EQ(Host_Utilisation_Decimals(1.0098), 3);
}

// A printed value read back is printf's, half to even on the exact double.
TEST(UtilisationDigits, PrintedValuesAreTheCLibrarys)
{
    for (double x : {0.125, 0.375, 2.5, 1.0005, 0.9995, 123.45, -0.0004, 1e16 + 2.0})
        for (int d = 0; d <= 9; ++d)
            EXPECT_EQ(Host_Printed_Value(x, d), printed(x, d) == 0.0 ? 0.0 : printed(x, d)) << x << " " << d;
    EXPECT_EQ(Host_Printed_Relation(0.125, 2, 0.12, 2), '=');
    EXPECT_EQ(Host_Printed_Relation(0.135, 2, 0.13, 2), '>'); // 0.135 lies above the half
    EXPECT_EQ(Host_Printed_Relation(INFINITY, 2, 0.13, 2), '?');
}

} } // namespace digits_test
