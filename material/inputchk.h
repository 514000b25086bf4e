// The check of the numbers a check is given: each must be finite and not
// below its lower limit (a thickness not negative, a load any finite value).
// A check runs it before it computes anything, so that a NaN or an infinity
// never reaches a comparison (where it would pass) and a negative thickness
// never the square that hides its sign.
#pragma once
#include "host/results.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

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

// What a data check decided and says, worked out before anything is shown:
// whether it failed, the pieces of its print-list lines (the bytes as they
// are printed, with line prefix, marks and line breaks; a line may come in
// several pieces) and the texts of its message boxes, each in order.
struct InputCheckPiece {
    std::string text;
    double space_after = 0.0; // space before the next paragraph (cm), 0: none
};
struct InputCheckReport {
    CheckResult result = CHECK_PASSED;
    std::vector<InputCheckPiece> pieces;
    std::vector<std::string> boxes;
};

// A piece of a line, formatted as the print list formats its text.
void Note_Input_Line(InputCheckReport *report, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Space before the next paragraph after the last piece.
void Note_Input_Space_After(InputCheckReport *report, double length);
// A message box's text, formatted as a box formats it.
void Note_Input_Box(InputCheckReport *report, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Check_Input_Values into the report (its lines and boxes; the result
// failed when a value is refused, else left as it was; a null report only
// judges); answers as it does.
[[nodiscard]] CheckResult Note_Input_Values(const CheckedInput *values, int n, const char *label,
                                            InputCheckReport *report);
// The lines and boxes of part appended to report's, and report failed when
// part failed (a check made of several data checks).
void Add_Input_Check(InputCheckReport *report, const InputCheckReport &part);
// The report's lines into the print list (nothing without a file).
void Print_Input_Check_Report(FILE *file, const InputCheckReport &report);
// The report's message boxes, one after another.
void Show_Input_Check_Boxes(const InputCheckReport &report);
// Both as a data check shows them: its boxes first when boxes is set (the
// interactive path), then its lines with a file.
void Report_Input_Check(FILE *file, int boxes, const InputCheckReport &report);
