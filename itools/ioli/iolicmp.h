// Comparison lines of the print list: the relation sign of two rounded
// values, the text of a comparison with an optional naming of the governing
// value, and a check line with its verdict and a "!!" in the right margin
// when the check fails. Operators: "<=", "=<", ">=", "=>", "<", ">".
#pragma once
#include "host/results.h"

#include <cstdio>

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
// Writes the check line; 1 when the check holds, 0 when it fails (the answer
// of Check_OLI_Relation).
[[nodiscard]] int Print_OLI_Check_Line(FILE *file, const char *prefix, double a, const char *op, double b, int decimals,
                                       const char *middle, const char *ok_text, const char *fail_text);
