// Comparison lines of the print list: the relation sign of two rounded
// values, the text of a comparison with an optional naming of the governing
// value, and a check line with its verdict and a "!!" in the right margin
// when the check fails. Operators: "<=", "=<", ">=", "=>", "<", ">".
#pragma once
#include "host/results.h"

#include <cstdio>
#include <string>

enum {
    OLI_RELATION_LESS_TOL = -9,   // the byte 0xF7: less, but within the tolerance
    OLI_COMPARISON_SIZE = 512,    // the static comparison text
};

// '=', '>', '<' or OLI_RELATION_LESS_TOL.
int Get_OLI_Relation_Char_Tol(double a, double b, int decimals, double tolerance);
// '=', '>' or '<'.
int Get_OLI_Relation_Char(double a, double b, int decimals);
// The comparison in one static buffer that the next call overwrites. Name and
// unit are texts (null: empty); the mode chooses when the naming is appended.
const char *Format_OLI_Comparison(double a, double b, int decimals, double tolerance, int mode, const char *name,
                                  const char *unit);
// The comparison of a with b into buffer (size bytes), with the naming of b
// appended when the relation op is violated. Returns buffer.
char *Format_OLI_Relation_Line(const char *name, double a, const char *op, double b, int decimals, char *buffer,
                               int size);
// 1 when a op b holds at the decimals, else 0 (also for an unknown op): a
// test, not a CheckResult.
[[nodiscard]] int Check_OLI_Relation(double a, const char *op, double b, int decimals);
// The relation between two values as the print list shows them: a printed
// with decimals_a and b with decimals_b ("%.*f"), and the two printed numbers
// compared, so that the sign is true of what a reader sees ("3.00 = 3.0",
// never "3.00 < 3.0"). '<', '=' or '>'; '?' when either is not a finite
// number. Decimals are taken from 0 to 9.
int Get_OLI_Printed_Relation(double a, int decimals_a, double b, int decimals_b);
// The same relation as the sign of a check a <= b (Le) or a >= b (Ge): "<" or
// ">", and for printed numbers that are equal the print font's
// less-or-equal (0xF3) or greater-or-equal (0xF2); "?" for no number.
const char *Get_OLI_Printed_Sign_Le(double a, int decimals_a, double b, int decimals_b);
const char *Get_OLI_Printed_Sign_Ge(double a, int decimals_a, double b, int decimals_b);
// The number of decimals, from result_decimals up to result_decimals + 3, with
// which a factor is printed in a product line "n·factor = result" so that n
// times the printed factor, printed with result_decimals, reads as the
// printed result (2·64.85 = 129.7, not 2·64.8 = 129.7); result_decimals + 3
// when none agrees, result_decimals for a value that is not finite.
int Get_OLI_Factor_Decimals(double multiplier, double factor, int result_decimals);
// The decimals, from least up to most, with which a is printed beside a limit
// b so that the printed numbers stand in the values' relation: a utilisation
// of 1.0004 against 1 takes 4 ("1.0004 > 1", never "1.000 > 1"), 0.9996
// takes 4 as well, 0.85 keeps least. least when either is not a number.
int Get_OLI_Relation_Decimals(double a, double b, int least, int most);
// A utilisation against 1 as the verdict lines print it: the value with 3 to
// 9 decimals (Get_OLI_Relation_Decimals) and the sign of a <= check true of
// the printed numbers: "0.850  <  1", "0.9998  <  1", "1.000  ¾  1",
// "1.0004  >  1", "1.0000002  >  1"; a value above 1 always takes ">", as
// the verdicts judge it.
std::string Get_OLI_Relation_To_One(double u);
// How the two numbers a and b of a check are printed beside the utilisation
// u that judges them (normally a/b): a to the nearest with a_decimals, b as
// the value b_printed (rounded down at the decimals when it is a resistance)
// with b_decimals.
struct OliRatioDigits {
    int a_decimals;
    int b_decimals;
    double b_printed;
};
// The digits, from least up to most, with which a check's two numbers a and b
// are printed so that they show the relation its verdict u gives them: the
// printed a above the printed b when u exceeds 1, below it when u is below 1
// (equal only when neither shows otherwise at most). With u_decimals of 0 or
// more the line prints "a/b = u" with u at those decimals, and the printed
// numbers also give the printed u in its last digit (80/58.1 = 1.377, so a
// U of 1.376 takes 80.0/58.12, and 151.4146/151.4206 gives 0.99996 where
// 151.4/151.4 gives 1). b_down rounds b down, as a resistance is printed.
// Each number keeps fewer decimals where it reads the same with them (355.00,
// not 355.0000), never fewer than least. most when no decimals up to it
// agree; least for values that are not numbers.
OliRatioDigits Get_OLI_Ratio_Digits(double a, double b, double u, int u_decimals, int least, int most, bool b_down);
// The same for a ratio whose a is a force as the user gave it: a keeps at
// least a_least decimals (those it has), b starts at least, and the search
// goes on until the printed a and b give the printed u ("58.25/116.5 =
// 0.500", never "58.2/116.5" beside a force of 58.25).
OliRatioDigits Get_OLI_Load_Ratio_Digits(double a, int a_least, double b, double u, int u_decimals, int least, int most,
                                         bool b_down);
// How a check "a/b = u" is printed whose b is a resistance that the list
// prints with b_decimals, rounded down, wherever it stands (its own line and
// every check that divides by it): b so, a with a_decimals (the decimals it
// has) and u with u_decimals, or with the fewest more decimals up to 9 with
// which the printed a over the printed b reads as the printed u, the ratio's
// last digit taking what the divisor's would ("27.09/207.58 = 0.1305", where
// u = 27.09/207.58628 prints 0.130 and 27.09/207.58 gives 0.13050). A ratio
// of the printed terms that lies on a half of u's last place reads either
// way and takes a place more (10.0/160.00 = 0.0625, never 0.062). Where no
// digits of u up to 9 agree, or the printed a and b would not stand in the
// relation u gives them (a force within b's last place below it), b takes
// the fewest more decimals up to most (a more only where b's alone do not
// do) with which the terms give u at u_decimals, and u keeps them: such a b
// reads with more decimals than its other lines, the price of a line whose
// terms give its verdict (203.5/203.515 = 0.9999, where 203.5/203.51 gives
// 0.99995 beside U = 0.99993).
struct OliResistanceRatio {
    OliRatioDigits digits;
    int u_decimals;
};
OliResistanceRatio Get_OLI_Resistance_Ratio_Digits(double a, int a_decimals, double b, int b_decimals, double u,
                                                   int u_decimals, int most);
// The decimals, from least up to most, with which a is printed in a ratio
// "a/b = u" whose b stands as b_printed, so that the printed ratio reads as
// u printed with u_decimals (10.04 / 86.86 = 0.116, where 10.0 would give
// 0.115). most when none does; least for values that are not numbers.
int Get_OLI_Numerator_Decimals(double a, double b_printed, double u, int u_decimals, int least, int most);
// The decimals, from least up to most, with which a divisor u is printed in
// "a / u = r", where a stands printed as a_printed and r is printed rounded
// down with r_decimals as r_printed: the fewest whose printed u gives r
// (5.50 / 0.0091183 = 603.1, where 0.009118 gives 603.2), so that the
// dividend keeps the digits it has. most when none does; least for values
// that are not numbers.
int Get_OLI_Divisor_Decimals(double a_printed, double u, double r_printed, int r_decimals, int least, int most);
// "a / u" of a result r worked out as a over u: a with a_decimals, u with
// the Get_OLI_Divisor_Decimals (least 4, most 9) that give r as it is
// printed (r_printed, rounded down with r_decimals). Empty for u not above 0.
std::string Format_OLI_Quotient_Terms(double a, int a_decimals, double u, double r_printed, int r_decimals);
// The sign of a check a <= b printed with those digits, as its verdict u
// judges it: ">" when u exceeds 1 (the check fails), else "<" where the
// printed a is below the printed b, otherwise the print font's less-or-equal
// (0xF3).
const char *Get_OLI_Verdict_Sign_Le(double a, const OliRatioDigits &digits, double u);
// The decimals a utilisation is printed with in a line that judges it:
// those of Get_OLI_Relation_To_One, and above 1 with the tolerance in force
// (Get_OLI_Verdict_Tolerance) also those that show its side of 1 + tolerance
// (1.0098 with 1 %, where 1.010 would read as the limit), so that one U reads
// the same in each line of the list that judges it.
int Get_OLI_Utilisation_Decimals(double u);
// "  (1% Toleranz)": the note of a verdict that passes within a declared
// tolerance, the tolerance as declared (0.5 %, never "0%").
std::string Get_OLI_Tolerance_Note(double percent);
// Whether a utilisation passes with the tolerance in % (0: none): u up to 1,
// or above 1 and below 1 + tolerance. A value that is not a number fails.
bool Is_OLI_Utilisation_Passed(double u, double percent);
// The relation and verdict of a line that judges a utilisation u, with the
// tolerance in % (by default the one in force): "0.850  <  1  ok" and
// "1.004  >  1  nicht ok !!" as Get_OLI_Relation_To_One and the verdict
// words give them without a tolerance; above 1 with a tolerance the relation
// the verdict uses, against 1 + tolerance, with the digits that show its side
// (Get_OLI_Utilisation_Decimals): "1.0098  <  1.01  ok  (1% Toleranz)",
// "1.0101  >  1.01  nicht ok !!". failed: the caller judges the check failed
// whatever u (a negative U that stands for a failure): the relation to 1 and
// "nicht ok !!". The verdict words are those of Get_OLI_Ok/Get_OLI_Not_Ok
// (empty while the verdicts are off; the tolerance note stays, as it says
// what the limit is).
std::string Get_OLI_Utilisation_Verdict(double u, bool failed = false, double percent = -1.0);
// The same with u printed with at least least_decimals (a ratio whose
// printed terms need more digits than the verdict does: "0.1305  <  1  ok").
std::string Get_OLI_Utilisation_Verdict_At(double u, int least_decimals, bool failed = false, double percent = -1.0);
// Its two parts, for a line that sets them apart: the relation ("1.0098  <
// 1.01") and the verdict word ("ok", "ok╬r  (1% Toleranz)", "nicht ok !!");
// the verdict is the relation, two blanks and the word.
std::string Get_OLI_Utilisation_Relation(double u, bool failed = false, double percent = -1.0);
std::string Get_OLI_Utilisation_Word(double u, bool failed = false, double percent = -1.0);
// The fewest decimals, from least to most, that print x as it reads with most
// decimals (3.9 and 4.0 take least = 1, 3.92 takes 2): a required value is
// printed so that it never reads smaller than it is. least for no number.
int Get_OLI_Value_Decimals(double x, int least, int most);
// A requirement (a thickness, a throat) as the list prints it: x rounded up
// at most decimals, its safe side, so that the printed number is never below
// the value it stands for; *decimals (when given) gets the fewest decimals
// from least that show it (Get_OLI_Value_Decimals). 4.4004 mm prints 4.41,
// 6.5013 mm 6.51, 4.4 mm 4.4, 3.0 mm 3.0. Not a number: x as it is.
double Get_OLI_Requirement(double x, int least, int most, int *decimals = nullptr);
// Writes the check line; 1 when the check holds, 0 when it fails. Unlike
// Check_OLI_Relation it judges the values as computed, not as rounded to the
// decimals: 1.0004 <= 1 fails and prints "1.0004 > 1.000" (a takes the
// digits that show its relation to b, up to 9), never "1.000 = 1.000 ok".
// A value that is not a number fails and prints its relation as '?'.
[[nodiscard]] int Print_OLI_Check_Line(FILE *file, const char *prefix, double a, const char *op, double b, int decimals,
                                       const char *middle, const char *ok_text, const char *fail_text);
