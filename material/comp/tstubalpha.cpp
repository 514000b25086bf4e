// Factor alpha of the equivalent T-stub (EN 1993-1-8 Figure 6.11).
#include "material/comp/tstubalpha.h"

#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/ctools.h"

#include <cmath>

namespace {

// Digitised chart: lambda_1 of the curves alpha_i at lambda_2 = 0.1 k; -1 where
// a curve has no point.
const int CHART_ROWS = 15;
const int CHART_COLUMNS = 9;
const double Chart_Alpha[CHART_COLUMNS] = {8.0, 7.0, 6.2832, 6.0, 5.5, 5.0, 4.75, 4.5, 4.45};
const double Chart_Lambda1[CHART_ROWS][CHART_COLUMNS] = {
    {-1, -1, -1, -1, -1, -1, -1, -1, -1},
    {0.58, 0.68, 0.75, 0.82, 0.84, 0.88, -1, -1, -1},
    {0.39, 0.50, 0.60, 0.68, 0.73, 0.80, 0.84, 0.90, -1},
    {0.29, 0.40, 0.51, 0.58, 0.64, 0.73, 0.78, 0.84, 0.86},
    {0.24, 0.34, 0.44, 0.51, 0.58, 0.68, 0.75, 0.81, 0.83},
    {0.23, 0.30, 0.40, 0.46, 0.54, 0.63, 0.71, 0.79, 0.81},
    {0.23, 0.29, 0.37, 0.43, 0.51, 0.61, 0.69, 0.77, 0.79},
    {0.23, 0.29, 0.35, 0.40, 0.48, 0.59, 0.67, 0.76, 0.78},
    {0.23, 0.29, 0.35, 0.39, 0.47, 0.57, 0.66, 0.74, 0.76},
    {0.23, 0.29, 0.35, 0.39, 0.47, 0.56, 0.65, 0.73, 0.76},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.56, 0.64, 0.72, 0.75},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.56, 0.64, 0.72, 0.74},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.63, 0.71, 0.74},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.62, 0.71, 0.73},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.62, 0.70, 0.73},
};

const double SQRT_HALF = 0.7071067811865475;

// The curve alpha = 4.45 with its constants in evaluated form.
const double L1LIM_445 = 0.7352941176470588;
const double ONE_MINUS_L1LIM_445 = 0.26470588235294124;
const double L2LIM_445 = 1.6360294117647058;
const double INV_L2LIM_445 = 0.6112359550561798;
const double EXPONENT_445 = 3.1466251762801365;

double Curve_445(double lambda_2)
{
    if (lambda_2 < L2LIM_445)
        return L1LIM_445 + ONE_MINUS_L1LIM_445 * std::pow((L2LIM_445 - lambda_2) * INV_L2LIM_445, EXPONENT_445);
    return L1LIM_445;
}

// lambda_1 of the curve alpha at lambda_2; the power form applies below
// lambda_2,lim - margin.
double Curve(double alpha, double lambda_2, double margin)
{
    double l1lim = 1.25 / (alpha - 2.75);
    double l2lim = alpha * l1lim / 2.0;
    if (lambda_2 < l2lim - margin)
        return l1lim + (1.0 - l1lim) * std::pow((l2lim - lambda_2) / l2lim, alpha * SQRT_HALF);
    return l1lim;
}

// Way 1: the closed form by bisection on [4.45, 8]; -1 without a value.
double Alpha_By_Formula(double l1, double l2)
{
    if (l1 >= Curve_445(l2))
        return 4.45;
    double lower = 4.45, upper = 8.0;
    for (int round = 0; round < 100; ++round) {
        double alpha = (lower + upper) / 2.0;
        double c = Curve(alpha, l2, 0.0);
        if (std::fabs(c - l1) / l1 < 0.001)
            return alpha;
        if (c > l1)
            lower = alpha;
        else
            upper = alpha;
    }
    return -1.0;
}

// lambda_1 of chart column i at lambda_2 within band k (rows k-1 and k); -1
// when the column has no point there.
double Chart_Column(int i, int k, double l2)
{
    double y1 = Chart_Lambda1[k][i], y2 = Chart_Lambda1[k - 1][i], f;
    if (y1 < 0.0 || y2 < 0.0)
        return -1.0;
    Interpolate_Linear_In_Range_Twin(0.1 * k, y1, 0.1 * (k - 1), y2, l2, &f);
    return f;
}

// Way 3: the scan of the curves alpha_j = 2.76 + 0.0001 j (j = 0..99999) for
// the first alpha_j whose lambda_1 lies within 0.0001 of the point, else the
// nearest one within 0.001; -1 without a value. For lambda_2 >= 0 a curve's
// lambda_1 falls as alpha grows above 4 (lambda_1,lim and lambda_2,lim fall,
// the power rises), and the curves up to alpha = 4 lie at lambda_1 >= 1,
// above every point: the distance to the point falls until the curves pass
// it and rises after, so the first candidate within 0.0001 and the nearest
// one both lie at the crossing, which a bisection over j finds in place of
// the 100000 steps.
double Scan_Alpha(int j)
{
    return 2.76 + j * 0.0001;
}

double Scan_Error(int j, double l1, double l2)
{
    return std::fabs(Curve(Scan_Alpha(j), l2, 0.001) - l1);
}

// The scan candidate by candidate, as the rule reads; needed where the
// curves are not ordered in alpha (a negative lambda_2, where the power
// exceeds 1 and the curves below alpha = 4 fall under lambda_1 = 1).
double Alpha_By_Full_Scan(double l1, double l2)
{
    double best_error = 1000.0, best = 0.0;
    for (int j = 0; j <= 99999; ++j) {
        double error = Scan_Error(j, l1, l2);
        if (error < best_error) {
            best_error = error;
            best = Scan_Alpha(j);
            if (error < 0.0001)
                break;
        }
    }
    return best_error < 0.001 ? best : -1.0;
}

double Alpha_By_Scan(double l1, double l2)
{
    if (l2 < 0.0)
        return Alpha_By_Full_Scan(l1, l2);
    const int last = 99999;
    // First j whose curve lies below l1 + 0.0001 (last + 1 when none does).
    int lo = 0, hi = last + 1;
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        if (Curve(Scan_Alpha(mid), l2, 0.001) < l1 + 0.0001)
            hi = mid;
        else
            lo = mid + 1;
    }
    int j0 = lo;
    if (j0 <= last && Scan_Error(j0, l1, l2) < 0.0001)
        return Scan_Alpha(j0);
    // Nearest candidate: the one before the crossing or the crossing itself;
    // on equal distance the earlier one, as a scan keeps it.
    int best = j0 > last ? last : j0;
    if (j0 > 0 && Scan_Error(j0 - 1, l1, l2) <= Scan_Error(best, l1, l2))
        best = j0 - 1;
    return Scan_Error(best, l1, l2) < 0.001 ? Scan_Alpha(best) : -1.0;
}

} // namespace

double Calc_TStub_Alpha_Curve(double alpha, double lambda_2)
{
    return Curve(alpha, lambda_2, 0.0);
}

double Read_TStub_Alpha_Chart(double l1, double l2)
{
    if (l1 > 0.9 || l2 < 0.02 || l2 > 1.4)
        return -1.0;
    double w = l1 < 0.23 ? 0.23 : l1;
    int k = 14;
    for (int b = 1; b <= 13; ++b) {
        if (l2 < 0.1 * b) {
            k = b;
            break;
        }
    }
    for (int i = 0; i < CHART_COLUMNS; ++i) {
        double f = Chart_Column(i, k, l2);
        if (f < 0.0)
            continue;
        if (std::fabs(f - w) < 0.01)
            return Chart_Alpha[i];
        if (f > w) {
            // Below the curve of the largest alpha the chart holds nothing
            // further: it yields that curve's alpha, its upper end.
            if (i == 0)
                return Chart_Alpha[0];
            double g = Chart_Column(i - 1, k, l2), alpha;
            if (g < 0.0)
                return -1.0;
            Interpolate_Linear_In_Range_Twin(f, Chart_Alpha[i], g, Chart_Alpha[i - 1], w, &alpha);
            return alpha;
        }
    }
    return -1.0;
}

constexpr double ALPHA_MAX = 8.0;

TStubAlphaCheck Calc_TStub_Alpha(double m, double e, double m_2)
{
    TStubAlphaCheck a;
    if (e < 0.001 || m < 0.001)
        return a;
    a.defined = true;
    a.lambda_1 = m / (m + e);
    a.lambda_2 = m_2 / (m + e);
    const double l1 = a.lambda_1, l2 = a.lambda_2;
    int found = TSTUB_ALPHA_FORMULA;
    double alpha = Alpha_By_Formula(l1, l2);
    if (alpha < 0.0) {
        found = TSTUB_ALPHA_CHART;
        alpha = Read_TStub_Alpha_Chart(l1, l2);
    }
    if (alpha < 0.001) {
        found = TSTUB_ALPHA_SCAN;
        alpha = Alpha_By_Scan(l1, l2);
        if (alpha < 0.0)
            found = TSTUB_ALPHA_NONE;
    }
    // The chart ends at alpha = 8: a scan beyond its curves (a point below
    // the alpha = 8 curve) takes that bound, as the chart does.
    if (alpha > ALPHA_MAX)
        alpha = ALPHA_MAX;
    a.way = found;
    a.alpha = found == TSTUB_ALPHA_NONE ? -1.0 : alpha;
    return a;
}

void Print_TStub_Alpha(FILE *file, int level, const TStubAlphaCheck &a)
{
    if (!a.defined || !file)
        return;
    double indent = Get_OLI_Indent();
    if (level >= 1) {
        Print_OLI_Text(file, "%sBeiwert für ausgesteifte Stützenflansche/Stirnbleche", OLI_Line_Prefix);
        if (level >= 2) {
            Print_OLI_Text(file, ":\n");
            Set_OLI_Indent(indent + 0.3);
            Print_OLI_Text(file, "%sEingabewerte ┼╬\\1╬r = m / (m+e) = %.3lf,  ┼╬\\2╬r = m╬\\2╬r / (m+e) = %.3lf",
                           OLI_Line_Prefix, a.lambda_1, a.lambda_2);
            Print_OLI_Text(file, "  ê ");
        }
    }
    if (a.way != TSTUB_ALPHA_NONE) {
        if (level >= 1) {
            static const char *const label[] = {"", " (berechnet)", " (s. Bild 6.11)",
                                                " (Suchlauf über die Kurvengleichung)"};
            Print_OLI_Text(file, " ║ = %.2lf%s\n", a.alpha, label[a.way]);
        }
    } else if (level >= 1) {
        Print_OLI_Text(file, "\n");
        Print_OLI_Text(file, "%sBeiwert ║ ", OLI_Line_Prefix);
        Print_OLI_Text(file, "nicht ermittelbar !\n");
    } else if (level == 0) {
        Print_OLI_Text(file, "%sBeiwert ║ ", OLI_Line_Prefix);
        Print_OLI_Text(file, "für ausgesteifte Stützenflansche/Stirnbleche ");
        Print_OLI_Text(file, "nicht ermittelbar !\n");
    } else {
        Print_OLI_Text(file, "%sBeiwert ║ ", OLI_Line_Prefix);
        Print_OLI_Text(file, "nicht ermittelbar !\n");
    }
    if (level >= 2)
        Set_OLI_Indent(indent);
}

