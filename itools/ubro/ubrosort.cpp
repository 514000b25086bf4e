// Tools library: sorting, extremes, rounding and interpolation.
#include "itools/ubro/ubrosort.h"

#include "host/consts.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "itools/ubro/ubro.h"

namespace {

const double POW10[14] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13};
const double INFINITE_SLOPE = 1e100;

// Exact ascending order with NaN last: a strict weak ordering, and a refinement
// of the 1e-5 tolerance order (values that differ by more keep their order).
bool Less_Double(double a, double b)
{
    if (std::isnan(a))
        return false;
    if (std::isnan(b))
        return true;
    return a < b;
}

void Sort_Index_By(int n, const double v[], int idx[], bool ascending)
{
    for (int i = 0; i < n; ++i)
        idx[i] = i;
    if (ascending)
        std::stable_sort(idx, idx + n, [v](int a, int b) { return Less_Double(v[a], v[b]); });
    else
        std::stable_sort(idx, idx + n, [v](int a, int b) { return Less_Double(v[b], v[a]); });
}

double Slope_Sign(double t)
{
    return t >= 0 ? INFINITE_SLOPE : -INFINITE_SLOPE;
}

// The positions k1 and k2 = k1 + 1 of the sorted abscissae x[0], x[stride],
// ... x[last * stride] (last >= 1) between which t lies, the last pair when t
// lies beyond every one. Without extrapolation a t beyond an end by more
// than 1e-5 takes that end's position for both.
void Bracket(const double *x, size_t stride, int last, bool ascending, double t, int extrapolate, int *k1, int *k2)
{
    auto X = [&](int k) { return x[(size_t)k * stride]; };
    int a = last - 1;
    for (int k = 0; k < last; ++k) {
        if (ascending ? t <= X(k + 1) : t >= X(k + 1)) {
            a = k;
            break;
        }
    }
    *k1 = a;
    *k2 = a + 1;
    if (!extrapolate) {
        if (ascending ? t > X(last) + 1e-5 : t < X(last) - 1e-5)
            *k1 = *k2 = last;
        else if (ascending ? t < X(0) - 1e-5 : t > X(0) + 1e-5)
            *k1 = *k2 = 0;
    }
}

// The straight line through (x1, y1) and (x2, y2) at t; y1 when the two
// values agree to 1e-5, an infinite slope of t's sign when the abscissae are
// equal.
double Line_Through(double x1, double y1, double x2, double y2, double t)
{
    if (std::fabs(y1 - y2) < 1e-5)
        return y1;
    if (x1 != x2)
        return y1 + (y2 - y1) / (x2 - x1) * (t - x1);
    return Slope_Sign(t);
}

} // namespace

void Sort_Index_Doubles(int n, const double v[], int idx[], int ascending)
{
    if (n <= 0 || !v || !idx)
        return;
    Sort_Index_By(n, v, idx, ascending != 0);
}

void Sort_Index_Doubles_Up(const double v[], int idx[], int n)
{
    Sort_Index_Doubles(n, v, idx, 1);
}

void Sort_Index_Ints(int n, const int v[], int idx[], int ascending)
{
    if (n <= 0 || !v || !idx)
        return;
    for (int i = 0; i < n; ++i)
        idx[i] = i;
    if (ascending)
        std::stable_sort(idx, idx + n, [v](int a, int b) { return v[a] < v[b]; });
    else
        std::stable_sort(idx, idx + n, [v](int a, int b) { return v[b] < v[a]; });
}

void Sort_Doubles(int n, double v[], int ascending)
{
    if (n <= 0 || !v)
        return;
    if (ascending)
        std::sort(v, v + n, Less_Double);
    else
        std::sort(v, v + n, [](double a, double b) { return Less_Double(b, a); });
}

int Sort_Unique_Doubles(int n, double v[], int ascending, int decimals)
{
    if (n <= 0 || !v)
        return 0;
    Sort_Doubles(n, v, ascending);
    // Each value is compared with its sorted predecessor, kept or not.
    double previous = v[0];
    int kept = 1;
    for (int k = 1; k < n; ++k) {
        double value = v[k];
        if (Round_To_Decimals(std::fabs(value - previous), decimals) != 0)
            v[kept++] = value;
        previous = value;
    }
    return kept;
}

void Sort_Joint_Doubles(int n, double x[], int ascending, double y[], int sort_ties, int decimals)
{
    if (n <= 0 || !x || !y)
        return;
    double *wx = static_cast<double *>(Realloc_Mem(nullptr, n * (int)sizeof(double), 0));
    double *wy = static_cast<double *>(Realloc_Mem(nullptr, n * (int)sizeof(double), 0));
    int *idx = static_cast<int *>(Realloc_Mem(nullptr, n * (int)sizeof(int), 0));
    std::copy(x, x + n, wx);
    std::copy(y, y + n, wy);
    Sort_Index_By(n, wx, idx, ascending != 0);
    if (sort_ties > 0) {
        int start = 0;
        for (int k = 1; k <= n; ++k) {
            bool ends = k == n || Round_To_Decimals(std::fabs(wx[idx[k]] - wx[idx[k - 1]]), decimals) != 0;
            if (!ends)
                continue;
            if (k - start >= 2)
                std::stable_sort(idx + start, idx + k, [wy](int a, int b) { return Less_Double(wy[a], wy[b]); });
            start = k;
        }
    }
    for (int k = 0; k < n; ++k) {
        x[k] = wx[idx[k]];
        y[k] = wy[idx[k]];
    }
    Free_Mem(&idx);
    Free_Mem(&wy);
    Free_Mem(&wx);
}

void Swap_Doubles(double *a, double *b)
{
    double t = *a;
    *a = *b;
    *b = t;
}

int Find_Extreme_Index(int n, const double v[], int largest)
{
    if (n < 2 || !v)
        return 0;
    int best = 0;
    for (int i = 1; i < n; ++i) {
        if (largest ? v[i] > v[best] : v[i] < v[best])
            best = i;
    }
    return best;
}

double Round_To_Decimals(double x, int n)
{
    if (n < 0) {
        // Rounding to tens, hundreds ...: not used by the callers, kept sound.
        double p = n >= -13 ? POW10[-n] : std::pow(10.0, -n);
        return std::floor(x / p + 0.5) * p;
    }
    if (n <= 13) {
        double p = POW10[n];
        double scaled = x * p;
        if (!std::isfinite(scaled))
            return x; // too large to carry any decimals
        return std::floor(scaled + 0.5) / p;
    }
    char text[200];
    int len = snprintf(text, sizeof text, "%.*f", n, x + std::pow(10.0, -n - 6));
    if (len < 0 || len >= (int)sizeof text)
        return x; // more digits than any double carries: nothing to round
    return std::strtod(text, nullptr);
}

double Calc_Power(double a, double b)
{
    if (a <= 0)
        return 0;
    if (b == 2)
        return a * a;
    return std::pow(a, b);
}

double Interpolate_Unsorted_Points(int n, const double x[], const double y[], double t)
{
    if (n < 1 || !x || !y)
        return 0;
    if (n == 1)
        return y[0];
    int *idx = static_cast<int *>(Realloc_Mem(nullptr, n * (int)sizeof(int), 0));
    Sort_Index_Doubles_Up(x, idx, n);
    // Equal abscissae (to 4 decimals) keep their input order.
    for (int k = 0; k + 1 < n; ++k) {
        if (Round_To_Decimals(std::fabs(x[idx[k + 1]] - x[idx[k]]), 4) == 0 && idx[k + 1] < idx[k])
            std::swap(idx[k], idx[k + 1]);
    }
    int k = 0;
    if (!(t <= x[idx[0]])) {
        k = n - 2;
        for (int j = 0; j + 1 < n; ++j) {
            if (x[idx[j]] <= t && t <= x[idx[j + 1]]) {
                k = j;
                break;
            }
        }
    }
    double x1 = x[idx[k]], y1 = y[idx[k]];
    double x2 = x[idx[k + 1]], y2 = y[idx[k + 1]];
    Free_Mem(&idx);
    if (x1 != x2)
        return y1 + (y2 - y1) / (x2 - x1) * (t - x1);
    if (y1 != y2)
        return Slope_Sign(t);
    return y2;
}

double Interpolate_Table_Column(const double table[], int nrows, int stride, double t, int xcol, int ycol,
                                int extrapolate)
{
    if (!table || nrows < 1)
        return 0;
    auto X = [&](int r) { return table[(size_t)r * stride + xcol]; };
    auto Y = [&](int r) { return table[(size_t)r * stride + ycol]; };
    int last = nrows - 1;
    int r1 = 0, r2 = 0;
    if (nrows >= 2)
        Bracket(table + xcol, (size_t)stride, last, X(last) > X(0), t, extrapolate, &r1, &r2);
    return Line_Through(X(r1), Y(r1), X(r2), Y(r2), t);
}

double Interpolate_Table_2D(const double table[], int nrows, int ncols, double s, double t, int extrapolate)
{
    if (!table || nrows < 1 || ncols < 1)
        return 0;
    auto H = [&](int c) { return table[c]; };
    int ca = 1, cb = 1;
    if (ncols >= 2) {
        // The column heads stand at H(1) .. H(ncols).
        bool descending = H(1) > H(2);
        Bracket(table + 1, 1, ncols - 1, !descending, t, extrapolate, &ca, &cb);
        ca++;
        cb++;
    }
    const double *rows = table + ncols + 1;
    double wa = Interpolate_Table_Column(rows, nrows, ncols + 1, s, 0, ca, extrapolate);
    double wb = Interpolate_Table_Column(rows, nrows, ncols + 1, s, 0, cb, extrapolate);
    return Line_Through(H(ca), wa, H(cb), wb, t);
}

int Count_Digits(int a)
{
    double x = a;
    int count = 0;
    do {
        x = x * 0.1;
        count++;
    } while (!(std::floor((x - 1) * 1e8 + 0.5) * 1e-8 < 0));
    return count;
}

int Round_To_Int(double x)
{
    // No number gives 0; values beyond the int range stop at its ends.
    if (std::isnan(x))
        return 0;
    double r = fabs(x) + 5.0 / 9.0;
    if (r >= (double)INT_MAX + 1.0)
        return x < 0.0 ? -INT_MAX : INT_MAX;
    int n = (int)r;
    return x < 0.0 ? -n : n;
}

int Round_Half_Away(double x)
{
    if (std::isnan(x))
        return 0;
    double r = x >= 0 ? x + 0.5 : x - 0.5;
    if (r >= (double)INT_MAX)
        return INT_MAX;
    if (r <= (double)INT_MIN)
        return INT_MIN;
    return (int)r;
}

double Snap_Unit_Value(double x)
{
    if (fabs(x) < TOL_PRESENT)
        return 0.0;
    if (fabs(x - 1.0) < TOL_PRESENT)
        return 1.0;
    if (fabs(x + 1.0) < TOL_PRESENT)
        return -1.0;
    return x;
}
