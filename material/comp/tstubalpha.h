// Factor alpha of the equivalent T-stub for a bolt row next to a stiffener of
// a column flange or next to the tension flange of the beam on an end plate
// (EN 1993-1-8 Figure 6.11): the closed-form curves solved by bisection, the
// digitised chart, and a fine scan of the curves, tried in this order.
#pragma once
#include <cstdio>

// Ways that found alpha.
enum { TSTUB_ALPHA_NONE = 0, TSTUB_ALPHA_FORMULA = 1, TSTUB_ALPHA_CHART = 2, TSTUB_ALPHA_SCAN = 3 };

// What the factor alpha came to, as a record: Calc_TStub_Alpha works it
// out, Print_TStub_Alpha writes its line into the caller's block of the print
// list (nothing for missing distances; the error line at every level when no
// way yields a value).
struct TStubAlphaCheck {
    bool defined = false;              // e and m of 0.001 or more
    double lambda_1 = 0.0, lambda_2 = 0.0;
    int way = TSTUB_ALPHA_NONE;        // TSTUB_ALPHA_*
    double alpha = -1.0;               // -1 when it cannot be determined
};
// alpha of the row with the distances m, e and m_2 (mm), or -1 when it cannot
// be determined (e or m below 0.001, or no way yields a value). Contract: at
// most 8, the bound of the chart; a scan that finds a curve beyond it gives 8.
[[nodiscard]] TStubAlphaCheck Calc_TStub_Alpha(double m, double e, double m_2);
void Print_TStub_Alpha(FILE *file, int level, const TStubAlphaCheck &check);

// The curve of alpha (above 2.75) of Figure 6.11: its lambda_1 at lambda_2.
double Calc_TStub_Alpha_Curve(double alpha, double lambda_2);
// The chart alone: alpha at (lambda_1, lambda_2), or -1 where the chart has
// no value.
[[nodiscard]] double Read_TStub_Alpha_Chart(double lambda_1, double lambda_2);
