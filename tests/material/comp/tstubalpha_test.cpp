// Factor alpha of the equivalent T-stub: the closed-form curves of
// EN 1993-1-8 Figure 6.11, the digitised chart and the scan.
#include "material/comp/tstubalpha.h"
#include "tests/material/paralines.h"

#include <gtest/gtest.h>
#include <cmath>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace tstubalpha_test { namespace {

namespace {

// alpha's record, then its lines; alpha as the record has it.
double Alpha_Way(FILE *file, int level, double m, double e, double m_2, int *way)
{
    const TStubAlphaCheck a = Calc_TStub_Alpha(m, e, m_2);
    Print_TStub_Alpha(file, level, a);
    if (way)
        *way = a.way;
    return a.alpha;
}

double Alpha(FILE *file, int level, double m, double e, double m_2)
{
    return Alpha_Way(file, level, m, e, m_2, nullptr);
}

// The curve of Figure 6.11 for alpha, written out independently:
//   lambda_1,lim = 1.25 / (alpha - 2.75), lambda_2,lim = alpha lambda_1,lim / 2,
//   lambda_1 = lambda_1,lim + (1 - lambda_1,lim) ((lambda_2,lim - lambda_2) / lambda_2,lim)^(alpha / sqrt 2).
double Figure_Curve(double alpha, double l2)
{
    double l1lim = 1.25 / (alpha - 2.75), l2lim = alpha * l1lim / 2;
    if (l2 >= l2lim)
        return l1lim;
    return l1lim + (1 - l1lim) * std::pow((l2lim - l2) / l2lim, alpha / std::sqrt(2.0));
}

struct TStubAlphaTest : ::testing::Test {
    testutil::Capture out;
};

TEST_F(TStubAlphaTest, MissingDistancesGiveNoValueAndNoLine)
{
    EXPECT_EQ(Alpha(out.f, 2, 20, 0, 40), -1.0);
    EXPECT_EQ(Alpha(out.f, 2, 0, 30, 40), -1.0);
    EXPECT_TRUE(Para_Lines(out).empty());
}

// lambda_1 = 90/100 = 0.9 lies above the alpha = 4.45 curve, whose limit is
// 1.25/1.7 = 0.7353 for lambda_2 = 1.7 >= lambda_2,lim = 1.636.
TEST_F(TStubAlphaTest, PointAboveTheLowestCurveIsExactly445)
{
    int way = -1;
    EXPECT_EQ(Alpha_Way(out.f, 1, 90, 10, 170, &way), 4.45);
    EXPECT_EQ(way, TSTUB_ALPHA_FORMULA);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], "Beiwert für ausgesteifte Stützenflansche/Stirnbleche ║ = 4.45 (berechnet)");

    // Above level 1 the ratios come first, indented; the indent goes back.
    double indent = Get_OLI_Indent();
    Alpha(out.f, 2, 90, 10, 170);
    EXPECT_DOUBLE_EQ(Get_OLI_Indent(), indent);
    l = Para_Lines(out);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], "Beiwert für ausgesteifte Stützenflansche/Stirnbleche:");
    EXPECT_EQ(l[1], "Eingabewerte ┼╬\\1╬r = m / (m+e) = 0.900,  ┼╬\\2╬r = m╬\\2╬r / (m+e) = 1.700  ê  ║ = 4.45 "
                    "(berechnet)");
}

// Points between the curves 4.45 and 8 are solved on the curve equation to
// 0.1 % of lambda_1, and land between the chart's neighbouring curves.
TEST_F(TStubAlphaTest, PointsBetweenTheCurvesSolveTheCurveEquation)
{
    struct {
        double m, e, m2, lo, hi;
    } cases[] = {
        // lambda_1 = 0.444, lambda_2 = 0.5: the chart puts it between 6 (0.46) and 2 pi (0.40).
        {40, 50, 45, 5.8, 6.6},
        // lambda_1 = 0.6, lambda_2 = 0.3: between 5.5 (0.64) and 6 (0.58).
        {60, 40, 30, 5.4, 6.2},
        // lambda_1 = 0.3, lambda_2 = 0.8: between 7 (0.29) and 6.2832 (0.35).
        {30, 70, 80, 6.4, 7.4},
    };
    for (auto &c : cases) {
        int way = -1;
        double l1 = c.m / (c.m + c.e), l2 = c.m2 / (c.m + c.e);
        double a = Alpha_Way(nullptr, 0, c.m, c.e, c.m2, &way);
        EXPECT_EQ(way, TSTUB_ALPHA_FORMULA) << c.m;
        EXPECT_LT(std::fabs(Figure_Curve(a, l2) - l1) / l1, 0.001) << c.m;
        EXPECT_GT(a, c.lo) << c.m;
        EXPECT_LT(a, c.hi) << c.m;
    }
}

// lambda_1 = 0.245, lambda_2 = 0.5 lies below the closed-form alpha = 8 curve
// (0.2494 there), so only the chart gives a value: between the chart's
// columns 8 (0.23) and 7 (0.30 at lambda_2 = 0.5):
//   alpha = 7 + (0.30 - 0.245) / (0.30 - 0.23) = 7.7857.
TEST_F(TStubAlphaTest, ChartOnlyPointIsInterpolatedBetweenColumns)
{
    ASSERT_LT(0.245, Figure_Curve(8, 0.5));
    int way = -1;
    EXPECT_NEAR(Alpha_Way(out.f, 1, 24.5, 75.5, 50, &way), 7.0 + 0.055 / 0.07, 1e-9);
    EXPECT_EQ(way, TSTUB_ALPHA_CHART);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], "Beiwert für ausgesteifte Stützenflansche/Stirnbleche ║ = 7.79 (s. Bild 6.11)");
}

TEST_F(TStubAlphaTest, ChartLimitsAndCurves)
{
    struct {
        double l1, l2, alpha;
        const char *what;
    } cases[] = {
        {0.455, 0.5, 6.0, "within 0.01 of the alpha = 6 column: exactly 6"},
        // lambda_2 = 1.4 (the last row, inside), lambda_1 = 0.5: columns 5 (0.55)
        // and 5.5 (0.46): alpha = 5 + 0.5 (0.55 - 0.5) / (0.55 - 0.46) = 5.2778.
        {0.5, 1.4, 5.0 + 0.5 * 0.05 / 0.09, "last row is inside"},
        {0.5, 1.41, -1, "beyond lambda_2 = 1.4"},
        {0.95, 0.5, -1, "lambda_1 above 0.9"},
        {0.5, 0.05, -1, "below lambda_2 = 0.1 the chart has no curve"},
        {0.5, 0.01, -1, "below lambda_2 = 0.02"},
        {0.855, 0.15, -1, "right of the last column with a point (5: 0.84)"},
        // Below the alpha = 8 column (0.34 at lambda_2 = 0.25) the chart gives
        // its largest alpha and reads no column left of it.
        {0.30, 0.25, 8.0, "below the alpha = 8 column"},
    };
    for (auto &c : cases)
        EXPECT_NEAR(Read_TStub_Alpha_Chart(c.l1, c.l2), c.alpha, 1e-9) << c.what;
}

// lambda_1 = 0.30, lambda_2 = 0.25 lies below the closed-form alpha = 8 curve
// (0.374) and below the chart's alpha = 8 column: alpha = 8 from the chart.
TEST_F(TStubAlphaTest, PointBelowTheLargestCurveTakesItsAlpha)
{
    ASSERT_LT(0.30, Figure_Curve(8, 0.25));
    int way = -1;
    EXPECT_EQ(Alpha_Way(nullptr, 0, 30, 70, 25, &way), 8.0);
    EXPECT_EQ(way, TSTUB_ALPHA_CHART);
}

// The scan as EN 1993-1-8's curves are scanned by hand: every alpha from 2.76
// in steps of 0.0001, the power form only below lambda_2,lim - 0.001, the
// first candidate within 0.0001 or else the nearest within 0.001.
double Reference_Scan(double l1, double l2)
{
    double best_error = 1000.0, best = 0.0;
    for (int j = 0; j < 100000; ++j) {
        double a = 2.76 + j * 0.0001;
        double l1lim = 1.25 / (a - 2.75), l2lim = a * l1lim / 2.0, c = l1lim;
        if (l2 < l2lim - 0.001)
            c = l1lim + (1.0 - l1lim) * std::pow((l2lim - l2) / l2lim, a * 0.7071067811865475);
        double error = std::fabs(c - l1);
        if (error < best_error) {
            best_error = error;
            best = a;
            if (error < 0.0001)
                break;
        }
    }
    return best_error < 0.001 ? best : -1.0;
}

// Points below the alpha = 8 curve where the chart has no value: the scan
// finds a curve beyond 8, and alpha takes the chart's bound 8.
//   lambda_2 = 0.05 has no chart row, lambda_1 = 0.7 lies below the alpha = 8
//   curve (0.80 there); m 20, e 70, m_2 130 lies beyond the chart's last row
//   (lambda_2 = 1.444), where the curves give 8.373.
TEST_F(TStubAlphaTest, ScanBeyondTheChartIsBoundedBy8)
{
    struct {
        double m, e, m_2;
    } cases[] = {{70, 30, 5}, {20, 70, 130}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.m_2);
        const double l1 = c.m / (c.m + c.e), l2 = c.m_2 / (c.m + c.e);
        ASSERT_GT(Reference_Scan(l1, l2), 8.0);
        int way = -1;
        EXPECT_EQ(Alpha_Way(out.f, 1, c.m, c.e, c.m_2, &way), 8.0);
        EXPECT_EQ(way, TSTUB_ALPHA_SCAN);
        auto l = Para_Lines(out);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0], "Beiwert für ausgesteifte Stützenflansche/Stirnbleche ║ = 8.00 (Suchlauf über die Kurvengleichung)");
    }
    EXPECT_NEAR(Reference_Scan(20.0 / 90, 130.0 / 90), 8.373, 0.001);
}

// Wherever the scan decides, it finds what the full scan finds (bounded by
// 8): below the
// chart, beyond its end (lambda_2 above 1.4) and with a negative m_2, where
// the curves below alpha = 4 come under lambda_1 = 1.
TEST_F(TStubAlphaTest, ScanAgreesWithTheFullScan)
{
    int scanned = 0;
    for (double l2 : {-0.5, -0.2, -0.05, 0.0, 0.01, 0.05, 0.09, 1.45, 2.0}) {
        for (int k = 5; k < 100; k += 3) {
            double m = k, e = 100 - k;
            int way = -1;
            double a = Alpha_Way(nullptr, 0, m, e, l2 * 100, &way);
            if (way != TSTUB_ALPHA_SCAN && way != TSTUB_ALPHA_NONE)
                continue;
            ++scanned;
            const double ref = Reference_Scan(m / 100, l2);
            EXPECT_EQ(a, ref > 8.0 ? 8.0 : ref) << m << " " << l2;
        }
    }
    EXPECT_GT(scanned, 60);
}

// m_2 = 0 (lambda_2 = 0): every curve gives lambda_1 = 1, nothing fits.
TEST_F(TStubAlphaTest, NoWayGivesAValue)
{
    struct {
        int level;
        std::vector<std::string> lines;
    } cases[] = {
        {1, {"Beiwert für ausgesteifte Stützenflansche/Stirnbleche", "Beiwert ║ nicht ermittelbar !"}},
        {0, {"Beiwert ║ für ausgesteifte Stützenflansche/Stirnbleche nicht ermittelbar !"}},
        {-1, {"Beiwert ║ nicht ermittelbar !"}},
    };
    for (auto &c : cases) {
        EXPECT_EQ(Alpha(out.f, c.level, 50, 50, 0), -1.0);
        EXPECT_EQ(Para_Lines(out), c.lines) << c.level;
    }
    EXPECT_EQ(Alpha(nullptr, 1, 50, 50, 0), -1.0);
}

} // namespace

} } // namespace tstubalpha_test
