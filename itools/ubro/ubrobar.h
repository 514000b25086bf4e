// Tools library: reinforcing bars.
//
// Required reinforcement areas are turned into bar counts, diameters and
// spacings over the standard bar diameters. Lengths are in one unit
// throughout (the callers use metres and m²); π/4 is the fasteners' 15-digit
// value. Counts come back as ints; a count that cannot be formed (a zero or
// negative diameter, spacing or radius, a non-finite value, more than an int
// holds) is -1, never a wrapped number.
#pragma once

enum {
    BAR_DIAMETER_COUNT = 10,        // standard diameters 6 ... 32 mm
    BAR_DIAMETER_TABLE = 12,        // the table goes on with 18 and 22 mm
    REBAR_AREA_SHEET_ROWS = 9,      // diameters 6 ... 28 mm of the area sheet
    BAR_COUNT_SEARCH_MAX = 1000000, // bars per group tried by the count search
};

// Standard diameter i (0 ... 11) in metres; -1 outside the table.
double Get_Bar_Diameter(int index);
// The largest standard diameter that d exceeds; -1 for d ≤ 0.006.
double Round_Down_Bar_Diameter(double d);
// cover + stirrup + d/2, or + d for a bundle of 2 bars or more.
double Calc_Bar_Axis_Distance(double cover, double stirrup, unsigned bundle, double d);
int Calc_Bar_Count(double area, double d);
int Calc_Bundle_Count(double area, double d, int n, double present);
// Spacing for an area per length, rounded down to a multiple of 0.005;
// 0 for an area within ±1e-8.
double Calc_Bar_Spacing(double area, double d);
double Calc_Bar_Spacing_Exact(double area, double d);
// n π d² / 4, unrounded (a unit of m² holds 0.01 cm² in its sixth decimal).
double Calc_Bars_Area(int n, double d);
double Calc_Bundles_Area(int n, int m, double d);
// The first standard diameter (index 0 ... 9) whose n bars in groups cover the
// area (not short of it by any amount); -1 when none.
int Find_Bar_Diameter_Index(double area, int n, int groups);
// The smallest count from n on, and for it the first diameter of first ...
// last, whose bars in groups cover the area; stored into n_out and i_out.
// Returns 1 when such a pair was found, 0 when none can be (an index range
// outside the table, no positive group count, an area that is not finite or
// that BAR_COUNT_SEARCH_MAX bars do not cover); the outputs are then
// untouched.
[[nodiscard]] int Find_Bar_Count_And_Diameter(double area, int n, int first, int last, int groups, int *n_out,
                                              int *i_out);
// trunc(length / spacing + 1), at least 2.
int Calc_Bars_Over_Length(double length, double spacing);
// Gaps of d + clear that fit into width − 2 cover − d; 0 when none.
int Calc_Bar_Gaps_In_Width(double width, double cover, double clear, double d);
// length / (n − 1); 1e100 for n < 2.
double Calc_Bar_Pitch(int n, double length);
// Chord between n bars on a circle of radius r; 1e100 for n ≤ 0.
double Calc_Circle_Bar_Spacing(int n, double r);
// Bars at spacing s on a circle of radius r: trunc(π / asin(s / 2r)); 1 when
// the spacing exceeds the diameter (no second bar fits).
int Calc_Circle_Bar_Count(double s, double r);

// The modal sheet that adds up the area of a choice of bars: the total in m²
// after "übernehmen", -1 after "abbrechen". The counts and the sheet's centre
// are kept for the next opening.
double Edit_Rebar_Area_Dialog(void);
// The counts of the sheet (REBAR_AREA_SHEET_ROWS values).
double *Get_Rebar_Area_Counts(void);
// The start of a run: counts 0, the centre not yet placed.
void Reset_Rebar_Area_Dialog(void);
