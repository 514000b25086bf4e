// Tools library: sorting, extremes, rounding and interpolation on plain arrays.
// Sort comparisons treat doubles closer than 1e-5 as equal; the order among such
// values is not fixed (here they come out in exact order, ties by input index).
// 1e100 (or -1e100) stands for an infinite slope.
#pragma once

void Sort_Index_Doubles(int n, const double v[], int idx[], int ascending);
void Sort_Index_Doubles_Up(const double v[], int idx[], int n);
void Sort_Index_Ints(int n, const int v[], int idx[], int ascending);
void Sort_Doubles(int n, double v[], int ascending);
int Sort_Unique_Doubles(int n, double v[], int ascending, int decimals);
void Sort_Joint_Doubles(int n, double x[], int ascending, double y[], int sort_ties, int decimals);
void Swap_Doubles(double *a, double *b);
int Find_Extreme_Index(int n, const double v[], int largest);
double Round_To_Decimals(double x, int n);
// |x| + 5/9 truncated, with the sign of x: 0.45 gives 1, 0.44 gives 0.
int Round_To_Int(double x);
// Half away from zero: 2.5 gives 3, -2.5 gives -3; no number gives 0 and
// values beyond the int range stop at its ends.
int Round_Half_Away(double x);
// Exactly 0, 1 or -1 within 0.001 of it (tested in this order), else x.
double Snap_Unit_Value(double x);
double Calc_Power(double a, double b);
double Interpolate_Unsorted_Points(int n, const double x[], const double y[], double t);
double Interpolate_Table_Column(const double table[], int nrows, int stride, double t, int xcol, int ycol,
                                int extrapolate);
double Interpolate_Table_2D(const double table[], int nrows, int ncols, double s, double t, int extrapolate);
int Count_Digits(int a);
