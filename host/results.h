// Result types of the function families.
//
// The families of the port answer in plain ints, as the files and the callers
// expect them, but not all in the same sense: a check answers 1 when it
// failed, a file writer 1 when it wrote, a record block 1 when it failed, a
// print-list writer -1 when it failed. Each family has its own type here, with
// the same values, so that a declaration says which answer a caller gets and
// a caller names the value it tests. The types are unscoped enums over int:
// they convert to int and bool where callers store or test them, and a plain
// int never becomes one unnoticed.
//
// Readers, writers, checks and compares are [[nodiscard]]: a caller uses the
// answer, or says at the call why it is of no interest. Print-list writers are
// not: running text is written line by line, a failed write leaves the
// stream's error indicator set, and the code that closes the print list tests
// it (ferror) once.
#pragma once

// Checks of input and of design conditions: 0 passed, 1 failed. A check that
// cannot judge its input (no record, NaN, a zero resistance) fails.
enum [[nodiscard]] CheckResult : int { CHECK_PASSED = 0, CHECK_FAILED = 1 };

// Record blocks of the data files (Read_X, Write_X of a record) and the small
// text writers of the exchange formats: 0 done, 1 failed. A failed read
// leaves the record as it was.
enum [[nodiscard]] IoResult : int { IO_OK = 0, IO_FAILED = 1 };

// File and set writers: 1 written, 0 failed.
enum [[nodiscard]] WriteResult : int { WRITE_FAILED = 0, WRITE_OK = 1 };

// Readers of a field, a record or a file that answer whether they read it:
// 1 read, 0 refused or failed.
enum [[nodiscard]] ReadResult : int { READ_FAILED = 0, READ_OK = 1 };

// Equality compares of records (materials, plates, fasteners, welds, partial
// factors and some national-annex parts): 1 equal, 0 different.
enum [[nodiscard]] SameResult : int { COMPARE_DIFFERENT = 0, COMPARE_SAME = 1 };

// Difference compares of national-annex parts: 1 different, 0 equal.
enum [[nodiscard]] DiffResult : int { DIFF_NONE = 0, DIFF_FOUND = 1 };

// Ordering compares (qsort callbacks and sorting keys): negative, 0 or
// positive as with strcmp.
typedef int OrderResult;

// Print-list writers: 0 written, -1 a write failed (or no stream where the
// writer needs one).
enum PrintResult : int { PRINT_OK = 0, PRINT_FAILED = -1 };

// The answer of a condition, in each family's sense.
constexpr CheckResult Fail_If(bool failed) { return failed ? CHECK_FAILED : CHECK_PASSED; }
constexpr IoResult Io_Fail_If(bool failed) { return failed ? IO_FAILED : IO_OK; }
constexpr WriteResult Write_Ok_If(bool ok) { return ok ? WRITE_OK : WRITE_FAILED; }
constexpr ReadResult Read_Ok_If(bool ok) { return ok ? READ_OK : READ_FAILED; }
constexpr SameResult Same_If(bool same) { return same ? COMPARE_SAME : COMPARE_DIFFERENT; }
constexpr DiffResult Diff_If(bool differs) { return differs ? DIFF_FOUND : DIFF_NONE; }
constexpr PrintResult Print_Ok_If(bool ok) { return ok ? PRINT_OK : PRINT_FAILED; }

// Several checks in a row: failed when one of them failed.
constexpr CheckResult operator|(CheckResult a, CheckResult b)
{
    return Fail_If(a != CHECK_PASSED || b != CHECK_PASSED);
}
constexpr CheckResult &operator|=(CheckResult &a, CheckResult b)
{
    return a = a | b;
}
