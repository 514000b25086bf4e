// Helpers shared by the national-annex part records, most of them for reading.
//
// The part blocks are read number by number, the way "%d" and "%lf" conversions
// read them (blanks and line ends before a number are skipped), but with a
// well-defined answer for bad input: an int out of range or a value that is not
// a finite number counts as "cannot be read". Numbers are parsed in the C
// locale whatever the process locale is.
#pragma once
#include "host/results.h"
#include "vyrlib/vyrfile.h"

#include <cstddef>
#include <cstdio>

// Results of the scanners, in the sense of fscanf: 1 read, 0 no number here,
// -1 end of the input before a number.
enum [[nodiscard]] NadScanResult : int { NAD_SCAN_OK = 1, NAD_SCAN_NO_MATCH = 0, NAD_SCAN_EOF = -1 };

// Results of the part readers: 0 the block was read and taken over; otherwise
// the record was left as it was. (The part writers answer a WriteResult, 1
// written; the compares a DiffResult, 1 different, except those of EN 1996 and
// EN 1999, which answer a SameResult, 1 equal, as their callers expect.)
enum [[nodiscard]] NadReadResult : int {
    NAD_READ_OK = 0,
    NAD_READ_FAILED = 1,  // no record, no file, or a value could not be read
    NAD_READ_NEWER = 2,   // the block's version is newer than this program knows
    NAD_READ_ABSENT = 3   // the block's title was not found; the record holds
                          // what a missing block gives (see each reader)
};

[[nodiscard]] NadScanResult Nad_Scan_Int(FILE *f, int *value);
[[nodiscard]] NadScanResult Nad_Scan_Double(FILE *f, double *value);

// Reads a blank-separated word of at most size-1 bytes (the rest of a longer
// word is skipped); the same results as the number scanners.
[[nodiscard]] NadScanResult Nad_Scan_Word(FILE *f, char *word, size_t size);

// Parses a whole word as a finite number; 1 when it is one.
[[nodiscard]] ReadResult Nad_Parse_Double(const char *word, double *value);

// Parses an int at the start of a text, after blanks; 1 when there is one.
[[nodiscard]] ReadResult Nad_Parse_Int(const char *text, int *value);

// Reads one line into buf (at most size-1 bytes; the rest of a longer line is
// skipped), without its line end ("\n" or "\r\n"). 1 when a line was read,
// 0 at the end of the file.
[[nodiscard]] ReadResult Nad_Read_Line(FILE *f, char *buf, size_t size);

// 1 when the absolute difference of a and b exceeds 0.0001, the tolerance of
// the national-annex compare operations. Two decimal values that differ by
// exactly 0.0001 count as equal whatever their binary rounding (a slack of
// 1e-9 absorbs it).
[[nodiscard]] int Nad_Differs(double a, double b);

// The copy of a part record: everything but the version, which stays that of
// the block the destination was read from. Nothing happens without both.
template <class Params>
void Nad_Copy_Keeping_Version(Params *dst, const Params *src)
{
    if (!dst || !src || dst == src)
        return;
    int version = dst->version;
    *dst = *src;
    dst->version = version;
}

// Writing a set file over an old one (vyrlib/vyrfile.h): a failed write
// loses nothing.
typedef FileReplace NadReplace;
inline FILE *Nad_Replace_Open(NadReplace *r, const char *path) { return Replace_File_Open(r, path); }
[[nodiscard]] inline WriteResult Nad_Replace_Commit(NadReplace *r, int ok) { return Replace_File_Commit(r, ok); }

// Reads a text between the bytes 174 and 175 after blanks, tabs and line ends
// (at most 99 characters) into buf[100]; 1 when an opening quote was there,
// else 0 with an empty text and the file at the first other character.
[[nodiscard]] ReadResult Nad_Read_Quoted(FILE *f, char *buf);
