// Readers of the material library's file blocks: each reads one field of a
// blank-separated block, refuses what does not convert, and answers a
// ReadResult (1 read, 0 refused).
#pragma once
#include "host/results.h"

#include <cstdio>

// Reads the block version and accepts it when it is not above the program's
// (a newer block is refused through the data-version check, kind 0).
[[nodiscard]] ReadResult Read_Block_Version(FILE *f, int program_version, int *version);
// A whole number of an int's range that is a word of its own: "1.5",
// "1e308", "12abc" and "99999999999" are refused, not read in part (a
// damaged number is never taken as another one). The word is read also when
// it is refused.
[[nodiscard]] ReadResult Read_Int(FILE *f, int *value);
// A finite number that is a word of its own: "nan", "inf", "1e400" and
// "1.5abc" are refused.
[[nodiscard]] ReadResult Read_Double(FILE *f, double *value);
// The same for a number as a person types it into a number field
// (Is_Decimal_Number_Word with a point): "0x10", "0x1p4" and "1,5" are
// refused besides.
[[nodiscard]] ReadResult Read_Decimal_Double(FILE *f, double *value);
// One blank-free token of at most size - 1 characters; a longer token is
// refused (nothing of it is taken).
[[nodiscard]] ReadResult Read_Token(FILE *f, char *buf, int size);
// The values v[from] to v[to - 1] (none when to <= from).
[[nodiscard]] ReadResult Read_Doubles(FILE *f, double *v, int from, int to);
// A count from 0 to max; a negative or a larger one is refused (and *count
// is left as it was).
[[nodiscard]] ReadResult Read_Count(FILE *f, int *count, int max);
