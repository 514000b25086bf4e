// The digits of a printed number: a number printed with "%.*f" and read
// back, how two printed numbers stand to each other, and the fewest digits
// that show the side of another number a value lies on. One rule for every
// layer that prints a utilisation beside its verdict (the print list's
// verdict lines, the section check's ratios), so that one U reads the same
// in each line that shows it.
#pragma once

// The value x printed with the decimals (0 to 15) and read back, as
// "%.*f" rounds it (the exact x·10^d to the nearest integer, half to even).
double Host_Printed_Value(double x, int decimals);

// How a printed with decimals_a and b printed with decimals_b (each 0 to 9,
// clamped) read as numbers: '<', '=' or '>'; '?' for a value that is not
// finite or above 1e15 in magnitude.
int Host_Printed_Relation(double a, int decimals_a, double b, int decimals_b);

// The fewest decimals from least up to most (0 to 9, clamped) with which a,
// printed, reads on the side of b (b with 9 decimals) that a lies on: below,
// equal or above; most when none does, least for values that are not
// finite.
int Host_Relation_Decimals(double a, double b, int least, int most);

// The tolerance (in %, 0 for none; above 0 and below 100, else none) that the
// verdicts of utilisations above 1 declare while a calculation prints;
// Host_Set_Verdict_Tolerance answers the one it replaces.
double Host_Set_Verdict_Tolerance(double percent);
double Host_Get_Verdict_Tolerance(void);

// The decimals a utilisation u is printed with in a line that judges it:
// from 3 up to 9, those that print it on its side of 1 (0.9996, never 1.000;
// 1.0000003, never 1.000000), and above 1 with a tolerance in % also those
// that show its side of 1 + tolerance (1.0098 with 1 %, where 1.010 would
// read as the limit). Host_Utilisation_Decimals takes the tolerance in force.
int Host_Utilisation_Decimals_At(double u, double percent);
int Host_Utilisation_Decimals(double u);

// The tolerance back to none, as at the start of a run.
void Host_Reset_Digits_State(void);
