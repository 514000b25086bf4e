// Tools library: rounding a printed value towards its safe side.
#pragma once

// x rounded towards minus infinity at n decimals (0 to 13): the safe side of
// a capacity printed with n decimals, so that the printed number never
// exceeds what it stands for (207.59 gives 207.5, 44.58 gives 44.5). A value
// within 1e-12 of its own below a decimal keeps that decimal (207.6 computed
// as 207.5999999999999 stays 207.6). Not a number, beyond the range or n
// outside 0 to 13: x as it is.
double Round_Down_To_Decimals(double x, int n);

// x rounded towards plus infinity at n decimals (0 to 13): the safe side of
// a requirement printed with n decimals, so that the printed number never
// lies below what it stands for (4.4004 gives 4.41 at two decimals). A value
// within 1e-12 of its own above a decimal keeps that decimal (4.4 computed as
// 4.4000000000000004 stays 4.4). Not a number, beyond the range or n outside
// 0 to 13: x as it is.
double Round_Up_To_Decimals(double x, int n);

// The decimals (2 to 6) at which a capacity f is printed, rounded down, as
// the factor of a total "m·f" printed rounded down at one decimal, so that m
// times the printed factor, rounded down at one decimal, reads as the total
// m·f rounded down (f = 100.0199: 20·100.019 = 2000.3, where 100.01 gives
// 2000.2). The value's own line prints it with the same decimals, so that one
// value reads one way. m at or below 0 (no total): 2.
int Get_Total_Factor_Decimals(double m, double f);
