// The check of the numbers a check is given: each must be finite and not
// below its lower limit (a thickness not negative, a load any finite value).
// A check runs it before it computes anything, so that a NaN or an infinity
// never reaches a comparison (where it would pass) and a negative thickness
// never the square that hides its sign.
#pragma once
#include "host/results.h"

#include <cmath>
#include <cstdio>

// One input value: its symbol in the print list and in a message box, the
// value and its lower limit (-INFINITY: any finite value).
struct CheckedInput {
    const char *symbol;   // print-list form ("t╬\\p╬r")
    const char *plain;    // message-box form ("tp")
    double value;
    double lower;
};

// Fails when one of the n values cannot be judged: not finite, or below its
// lower limit. Each such value gets a line in the print list (with a file)
// and a message box (with message); the label starts both.
[[nodiscard]] CheckResult Check_Input_Values(const CheckedInput *values, int n, FILE *file, int message, const char *label);
// True when Check_Input_Values accepts the value (finite, not below its limit).
[[nodiscard]] bool Is_Input_Value_Accepted(const CheckedInput &v);
// The print-list line of one value Check_Input_Values refuses, behind the
// label; nothing without a file.
void Print_Input_Value_Refusal(FILE *file, const CheckedInput &v, const char *label);
