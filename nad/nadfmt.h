// Writing and reading the number lines of the national-annex blocks: each
// call does nothing once a previous one failed, so a block is written or read
// as a plain sequence and checked once at its end.
#pragma once
#include "nad/nadio.h"

#include <cstdio>

struct NadOut {
    FILE *f;
    int ok;
};

struct NadIn {
    FILE *f;
    int ok;
};

// Writes text as it stands (format strings without conversions only).
void Nad_Put(NadOut *o, const char *text);
// " %d" and " %lf".
void Nad_Put_Int(NadOut *o, int value);
void Nad_Put_Double(NadOut *o, double value);
// Writes count values with " %lf" each, then a line end.
void Nad_Put_Doubles_Line(NadOut *o, const double *values, int count);
// The opening of a block: the version and the national code, a line each.
void Nad_Put_Opening(NadOut *o, int version, int national_code);
// WRITE_OK when everything was written.
[[nodiscard]] WriteResult Nad_Out_Done(NadOut *o);

// Reads the opening of a block (the version and the national code):
// NAD_READ_OK, NAD_READ_FAILED, or NAD_READ_NEWER above newest.
[[nodiscard]] NadReadResult Nad_Get_Opening(NadIn *in, int *version, int *national_code, int newest);

// Reads the next number; a failure sticks.
void Nad_Get_Int(NadIn *in, int *value);
void Nad_Get_Double(NadIn *in, double *value);
void Nad_Get_Doubles(NadIn *in, double *values, int count);
