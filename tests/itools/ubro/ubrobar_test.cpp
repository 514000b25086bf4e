// Reinforcing bars: counts, diameters, spacings, and the area sheet.
#include <cmath>
#include <limits>

#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "itools/ubro/ubrobar.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ubrobar_test { namespace {

namespace {
const double NaN = std::numeric_limits<double>::quiet_NaN();
// Area of one bar, by hand: π d² / 4.
double Bar(double d)
{
    return 3.14159265358979 * d * d / 4.0;
}
} // namespace

TEST(RebarTest, StandardDiameters)
{
    struct Case {
        double d, down;
    } cases[] = {{0.040, 0.032},  {0.032, 0.028}, {0.030, 0.028}, {0.0201, 0.020}, {0.020, 0.016},
                 {0.0061, 0.006}, {0.006, -1.0},  {0.0, -1.0},    {NaN, -1.0}};
    for (const Case &c : cases)
        EXPECT_EQ(Round_Down_Bar_Diameter(c.d), c.down) << c.d;
    EXPECT_EQ(Get_Bar_Diameter(9), 0.032);
    EXPECT_EQ(Get_Bar_Diameter(11), 0.022);
    EXPECT_EQ(Get_Bar_Diameter(12), -1.0);
    EXPECT_EQ(Calc_Bar_Axis_Distance(0.03, 0.01, 1, 0.02), 0.05);
    EXPECT_EQ(Calc_Bar_Axis_Distance(0.03, 0.01, 2, 0.02), 0.06);
}

TEST(RebarTest, CountsAndAreas)
{
    EXPECT_EQ(Calc_Bar_Count(3.14e-4, 0.02), 1);
    EXPECT_EQ(Calc_Bar_Count(3.15e-4, 0.02), 2);
    EXPECT_EQ(Calc_Bar_Count(10 * Bar(0.012) - 1e-9, 0.012), 10);
    // Bundles of two: the area still missing, over two bars each.
    EXPECT_EQ(Calc_Bundle_Count(20e-4, 0.016, 2, 4e-4), 4); // 16 cm² / 4.02 cm² = 3.98
    EXPECT_EQ(Calc_Bundle_Count(20e-4, 0.016, -2, 4e-4), 4);
    // n π d² / 4 to the last digit: the bar tables' cm² (Ø10 0.785, not 0.79).
    struct {
        int n;
        double d, table_cm2;
    } const areas[] = {{1, 0.006, 0.283}, {1, 0.008, 0.503}, {1, 0.010, 0.785},  {1, 0.012, 1.131},
                       {1, 0.014, 1.539}, {1, 0.016, 2.011}, {1, 0.020, 3.142},  {1, 0.025, 4.909},
                       {1, 0.028, 6.158}, {1, 0.032, 8.042}, {4, 0.020, 12.566}, {3, 0.010, 2.356}};
    for (const auto &a : areas) {
        EXPECT_NEAR(Calc_Bars_Area(a.n, a.d), a.n * std::acos(-1.0) * a.d * a.d / 4.0, 1e-18) << a.n << " " << a.d;
        EXPECT_NEAR(Calc_Bars_Area(a.n, a.d) * 1e4, a.table_cm2, 0.0005) << a.n << " " << a.d;
    }
    EXPECT_NEAR(Calc_Bundles_Area(3, 2, 0.02), 6 * Bar(0.02), 1e-12);
    EXPECT_EQ(Calc_Bundles_Area(-3, 2, 0.02), 0.0);
    // Counts that cannot be formed are -1, never a wrapped number.
    EXPECT_EQ(Calc_Bar_Count(1.0, 0.0), -1);
    EXPECT_EQ(Calc_Bar_Count(NaN, 0.02), -1);
    EXPECT_EQ(Calc_Bar_Count(1e300, 0.02), -1);
    EXPECT_EQ(Calc_Bundle_Count(1.0, 0.02, 0, 0.0), -1);
}

TEST(RebarTest, Spacings)
{
    // The raw spacing d²π/4 / a in the cases of the rule, a set by hand.
    struct Case {
        double raw, spacing;
    } cases[] = {{0.1270, 0.125}, {0.1299, 0.125}, {0.12499, 0.12}, {0.1249995, 0.125}, {0.2, 0.2}};
    const double d = 0.01;
    for (const Case &c : cases)
        EXPECT_NEAR(Calc_Bar_Spacing(Bar(d) / c.raw, d), c.spacing, 1e-12) << c.raw;
    EXPECT_EQ(Calc_Bar_Spacing(5e-9, d), 0.0);
    EXPECT_EQ(Calc_Bar_Spacing(-5e-9, d), 0.0);
    EXPECT_EQ(Calc_Bar_Spacing_Exact(1e-8, d), 0.0);
    EXPECT_EQ(Calc_Bar_Spacing_Exact(Bar(d) / 0.1234567, d), 0.123457);

    EXPECT_EQ(Calc_Bars_Over_Length(1.0, 0.25), 5);
    EXPECT_EQ(Calc_Bars_Over_Length(0.1, 1.0), 2);
    EXPECT_EQ(Calc_Bars_Over_Length(1.0, 0.0), -1);
    EXPECT_EQ(Calc_Bar_Gaps_In_Width(0.3, 0.03, 0.02, 0.02), 5);
    EXPECT_EQ(Calc_Bar_Gaps_In_Width(0.1, 0.03, 0.02, 0.02), 0);
    EXPECT_EQ(Calc_Bar_Pitch(5, 1.0), 0.25);
    EXPECT_EQ(Calc_Bar_Pitch(1, 1.0), 1e100);
    EXPECT_NEAR(Calc_Circle_Bar_Spacing(4, 0.1), 0.1414213562, 1e-10);
    EXPECT_EQ(Calc_Circle_Bar_Spacing(0, 0.1), 1e100);
    EXPECT_EQ(Calc_Circle_Bar_Count(0.14, 0.1), 4); // π / asin(0.7) = 4.05
    EXPECT_EQ(Calc_Circle_Bar_Count(0.15, 0.1), 3); // π / asin(0.75) = 3.70
    EXPECT_EQ(Calc_Circle_Bar_Count(0.2, 0.1), 2);
    EXPECT_EQ(Calc_Circle_Bar_Count(0.25, 0.1), 1); // longer than the diameter
    EXPECT_EQ(Calc_Circle_Bar_Count(0.0, 0.1), -1);
}

TEST(RebarTest, DiameterSearches)
{
    // 3 bars in 2 groups: 6 bars; 6 Ø12 = 6.79 cm², 6 Ø14 = 9.24 cm².
    EXPECT_EQ(Find_Bar_Diameter_Index(8e-4, 3, 2), 4);
    EXPECT_EQ(Find_Bar_Diameter_Index(6.78e-4, 3, 2), 3); // 2 × 3.393 cm²
    EXPECT_EQ(Find_Bar_Diameter_Index(6.79e-4, 3, 2), 4);
    // 6 Ø12 are 6.7858 cm²: 6.786 cm² is not covered, however little is short.
    EXPECT_EQ(Find_Bar_Diameter_Index(6.786e-4, 3, 2), 4);
    EXPECT_EQ(Find_Bar_Diameter_Index(6 * Bar(0.012) - 1e-12, 3, 2), 3);
    EXPECT_EQ(Find_Bar_Diameter_Index(1.0, 3, 2), -1);

    int n = -1, i = -1;
    // 20 cm² with Ø20 ... Ø32 from 2 bars on: 2 Ø32 = 16.1 cm² is short; of
    // 3 bars only Ø32 (24.1 cm²) reaches it (3 Ø28 = 18.5 cm²).
    ASSERT_EQ(Find_Bar_Count_And_Diameter(20e-4, 2, 6, 9, 1, &n, &i), 1);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(i, 9);
    ASSERT_EQ(Find_Bar_Count_And_Diameter(20e-4, 2, 0, 11, 2, &n, &i), 1);
    EXPECT_EQ(n, 2); // 4 Ø28 = 24.6 cm²; 4 Ø25 = 19.6 cm² is short
    EXPECT_EQ(i, 8);
    // The table's last entries are reached through the index range.
    ASSERT_EQ(Find_Bar_Count_And_Diameter(2.5e-4, 1, 10, 11, 1, &n, &i), 1);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(i, 10); // Ø18 = 2.54 cm²

    n = i = -7;
    EXPECT_EQ(Find_Bar_Count_And_Diameter(NaN, 1, 0, 9, 1, &n, &i), 0);
    EXPECT_EQ(Find_Bar_Count_And_Diameter(1e9, 1, 0, 9, 1, &n, &i), 0);
    EXPECT_EQ(Find_Bar_Count_And_Diameter(1e-4, 1, 0, 12, 1, &n, &i), 0);
    EXPECT_EQ(Find_Bar_Count_And_Diameter(1e-4, 1, 0, 9, 0, &n, &i), 0);
    EXPECT_EQ(n, -7);
    EXPECT_EQ(i, -7);
}

// The area sheet: counts typed into the fields, the total taken over in m²;
// the counts stay for the next opening, and cancel answers -1.
TEST(RebarTest, AreaSheet)
{
    // Fields at (left + 13, top + 42 + 25 k); the sheet around the screen's
    // centre: left = cx − 109, top = cy − 165.
    const int left = NPIXEL_X / 2 - 109, top = NPIXEL_Y / 2 - 165;
    auto type_count = [&](int k, const char *text) {
        Host_Script_Click(left + 16, top + 45 + 25 * k);
        Host_Script_Key(1); // Ctrl+A: the typed text replaces the old one
        Host_Script_Text(text);
        Host_Script_Key('\r');
    };
    type_count(0, "2");                       // 2 Ø6
    type_count(8, "3");                       // 3 Ø28
    Host_Script_Click(left + 185, top + 308); // übernehmen
    const double total = Edit_Rebar_Area_Dialog();
    EXPECT_NEAR(total, Calc_Bars_Area(2, 0.006) + Calc_Bars_Area(3, 0.028), 1e-12);
    EXPECT_NEAR(total, 2 * Bar(0.006) + 3 * Bar(0.028), 1e-6);
    EXPECT_EQ(Get_Rebar_Area_Counts()[0], 2.0);
    EXPECT_EQ(Get_Rebar_Area_Counts()[8], 3.0);

    Host_Script_Click(left + 16, top + 305); // abbrechen
    EXPECT_EQ(Edit_Rebar_Area_Dialog(), -1.0);
    EXPECT_EQ(Get_Rebar_Area_Counts()[8], 3.0);
}

} } // namespace ubrobar_test
