// Sorting, extremes, rounding and interpolation of the tools library.
#include <gtest/gtest.h>

#include <vector>

#include "itools/ubro/ubro.h"
#include "itools/ubro/ubrosort.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ubrosort_test { namespace {

// Halves move towards plus infinity, not away from zero: -2.5 gives -2 and -14.5 gives -14, as a
// floor of the scaled value plus 0.5 would. 1.005 and 0.285 are stored slightly below their
// decimals, so at two decimals they are no halves and go down.
TEST(UbroRound, HalvesGoUpAndStoredDoublesDecide)
{
    struct {
        double x;
        int n;
        double expected;
    } cases[] = {
        {2.5, 0, 3.0},       {-2.5, 0, -2.0},     {-14.5, 0, -14.0}, {1.23456, 2, 1.23},
        {1.235, 2, 1.24},    {1.005, 2, 1.0},     {0.285, 2, 0.28},  {-1.23456, 3, -1.235},
        {123.456, 13, 123.456}, {0.0, 5, 0.0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Round_To_Decimals(c.x, c.n), c.expected) << c.x << " at " << c.n;
    // Above 13 decimals the value goes through its text with that many decimals.
    EXPECT_DOUBLE_EQ(Round_To_Decimals(0.123456789012345678, 15), 0.123456789012346);
    EXPECT_DOUBLE_EQ(Round_To_Decimals(1e300, 20), 1e300);
    // Scaling by 10^13 would give 1e313, past the largest double of about 1.8e308, so a value this
    // large has to come back without the scaling.
    EXPECT_DOUBLE_EQ(Round_To_Decimals(1e300, 13), 1e300); // no overflow to infinity
}

TEST(UbroSort, IndexSortsLeaveValuesInPlace)
{
    const double v[] = {3.0, -1.0, 2.0, 10.0};
    int idx[4];
    // Flag 1 sorts ascending and 0 descending. idx starts uninitialised, so the sort must fill it
    // itself: idx[k] is the position of the k-th value, and -1, 2, 3, 10 sit at 1, 2, 0, 3.
    Sort_Index_Doubles(4, v, idx, 1);
    EXPECT_EQ(std::vector<int>(idx, idx + 4), (std::vector<int>{1, 2, 0, 3}));
    Sort_Index_Doubles(4, v, idx, 0);
    EXPECT_EQ(std::vector<int>(idx, idx + 4), (std::vector<int>{3, 0, 2, 1}));
    const int w[] = {5, 1, 4};
    int iw[3];
    Sort_Index_Ints(3, w, iw, 1);
    EXPECT_EQ(std::vector<int>(iw, iw + 3), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(v[0], 3.0);
}

// A comparison with a tolerance is not transitive: a may equal b and b equal c while a is less
// than c, and a sort built on it may deliver any order.
TEST(UbroSort, CloseValuesStayAConsistentOrder)
{
    // A chain of values each within 1e-5 of its neighbour: the sort must still
    // deliver an ordered result (no tolerance breaks the sort's ordering).
    std::vector<double> v;
    // 37 and 200 share no factor, so each multiple from 0 to 199 occurs once, shuffled. Neighbours
    // lie 0.6e-5 apart, within 1e-5, but values two steps apart differ by 1.2e-5.
    for (int i = 0; i < 200; ++i)
        v.push_back(((i * 37) % 200) * 0.6e-5);
    Sort_Doubles((int)v.size(), v.data(), 1);
    for (size_t i = 1; i < v.size(); ++i)
        EXPECT_LE(v[i - 1], v[i]);
}

TEST(UbroSort, UniqueCollapsesChainsIntoFirstMember)
{
    // Closeness decides here, not rounding: at two decimals 1.004 reads 1.00 and 1.008 reads 1.01,
    // yet both fall into 1.0. The input is unsorted, so sorting comes before collapsing.
    double v[] = {2.0, 1.008, 1.0, 1.004};
    EXPECT_EQ(Sort_Unique_Doubles(4, v, 1, 2), 2);
    EXPECT_DOUBLE_EQ(v[0], 1.0);
    EXPECT_DOUBLE_EQ(v[1], 2.0);
    // Flag 0 leaves the distinct values in descending order. Only the first 3 elements, the
    // returned count, are checked.
    double d[] = {1.0, 3.0, 2.0, 3.0};
    EXPECT_EQ(Sort_Unique_Doubles(4, d, 0, 3), 3);
    EXPECT_EQ(std::vector<double>(d, d + 3), (std::vector<double>{3.0, 2.0, 1.0}));
    EXPECT_EQ(Sort_Unique_Doubles(0, d, 1, 2), 0);
}

TEST(UbroSort, JointSortOrdersTiesByYAscending)
{
    // The count starts at zero here so that the check at the end sees only what this sort
    // allocates and frees.
    Reset_Alloc_Count();
    double x[] = {2.0, 1.0, 2.0, 1.0, 3.0};
    double y[] = {5.0, 9.0, 4.0, 8.0, 0.0};
    // x goes down (0) and y goes up (1) among equal x, each pair moving together: (2,5) and (2,4)
    // become (2,4), (2,5).
    Sort_Joint_Doubles(5, x, 0, y, 1, 3);
    EXPECT_EQ(std::vector<double>(x, x + 5), (std::vector<double>{3, 2, 2, 1, 1}));
    EXPECT_EQ(std::vector<double>(y, y + 5), (std::vector<double>{0, 4, 5, 8, 9}));
    EXPECT_EQ(Get_Alloc_Count(), 0); // work arrays freed
}

TEST(UbroSort, ExtremeIndexTakesFirstOfEquals)
{
    const double a[] = {3, 7, 7};
    const double b[] = {5, 2, 2};
    // Flag 1 looks for the largest value, 0 for the smallest.
    EXPECT_EQ(Find_Extreme_Index(3, a, 1), 1);
    EXPECT_EQ(Find_Extreme_Index(3, b, 0), 1);
    EXPECT_EQ(Find_Extreme_Index(1, a, 1), 0);
    double p = 1, q = 2;
    Swap_Doubles(&p, &q);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(q, 1);
}

TEST(UbroInterpolate, UnsortedPoints)
{
    const double x[] = {2, 0};
    const double y[] = {20, 0};
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted_Points(2, x, y, 1), 10);
    // Outside the two points the line y = 10x is continued, not cut off at its ends.
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted_Points(2, x, y, 3), 30);
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted_Points(2, x, y, -1), -10);
    // Both points share x = 1, so there is no finite slope; the answer is a huge finite number
    // instead of a division by zero.
    const double vx[] = {1, 1};
    const double vy[] = {0, 5};
    EXPECT_EQ(Interpolate_Unsorted_Points(2, vx, vy, 1), 1e100);
    EXPECT_EQ(Interpolate_Unsorted_Points(2, vx, vy, -1), -1e100);
    EXPECT_EQ(Interpolate_Unsorted_Points(1, x, y, 7), 20);
    EXPECT_EQ(Interpolate_Unsorted_Points(0, x, y, 7), 0);
    // Three points: the middle pair is taken.
    const double tx[] = {10, 0, 5};
    // In order of x the points are (0,0), (5,10), (10,0); 7.5 lies halfway between the last two,
    // which gives 5.
    const double ty[] = {0, 0, 10};
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted_Points(3, tx, ty, 7.5), 5);
}

TEST(UbroInterpolate, TableColumnEndsAndDirection)
{
    // rows of {x, y}: ascending x
    const double up[] = {0, 0, 1, 10, 3, 30};
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(up, 3, 2, 2, 0, 1, 0), 20);
    // The last argument chooses what happens past the ends: 0 holds the end row's value (30), 1
    // continues the last segment, 30 + 10 = 40.
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(up, 3, 2, 4, 0, 1, 0), 30);
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(up, 3, 2, 4, 0, 1, 1), 40);
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(up, 3, 2, -1, 0, 1, 0), 0);
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(up, 3, 2, -1, 0, 1, 1), -10);
    // descending x
    const double down[] = {3, 30, 1, 10, 0, 0};
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(down, 3, 2, 2, 0, 1, 0), 20);
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(down, 3, 2, 5, 0, 1, 0), 30);
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(down, 3, 2, -2, 0, 1, 1), -20);
    // One row has no slope to continue, so even with flag 1 the result is 0, which is also that
    // row's y.
    EXPECT_DOUBLE_EQ(Interpolate_Table_Column(up, 1, 2, 9, 0, 1, 1), 0);
}

TEST(UbroInterpolate, TwoWayTable)
{
    // corner, headers 10 and 20; rows s = 0 and s = 1
    const double t[] = {0, 10, 20,
                        0, 1, 2,
                        1, 3, 6};
    // Halfway between the rows the columns give (1+3)/2 = 2 and (2+6)/2 = 4; 15 lies midway
    // between the headers, hence 3. The counts 2, 2 leave out the header row and column.
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(t, 2, 2, 0.5, 15, 0), (2.0 + 4.0) / 2);
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(t, 2, 2, 1, 25, 0), 6);
    // Past the last header the row s = 1 is continued: 3 + (6 - 3) * 1.5 = 7.5.
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(t, 2, 2, 1, 25, 1), 7.5);
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(t, 2, 2, 0, 5, 0), 1);
}

TEST(UbroNumbers, PowerAndDigits)
{
    // A negative base with a fractional exponent would give NaN from the C library's pow; here the
    // answer is 0.
    EXPECT_EQ(Calc_Power(-8, 1.0 / 3), 0);
    EXPECT_EQ(Calc_Power(3, 2), 9);
    EXPECT_DOUBLE_EQ(Calc_Power(8, 1.0 / 3), 2);
    struct {
        int a, digits;
    } cases[] = {{0, 1}, {9, 1}, {10, 2}, {99, 2}, {999, 3}, {1000, 4}, {999999999, 10}, {-5, 1}, {-500, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(Count_Digits(c.a), c.digits) << c.a;
}

} } // namespace ubrosort_test
