// '#'-keyword text files: blocks of numbers under control lines that begin
// with '#' and a key letter ("steuerwortbezogen"). The section forces of the
// hinged-connection load table come in under the key 'S'. Readers of one
// block (from a file the user names, or from an open file block after
// block), a block writer, the template of a circular reinforced section and a
// line reader.
//
// A data line holds numbers separated by blanks, tabs or ';', with ',' read
// as the decimal point. Numbers form records of n values; a record may run
// over several lines; with names the rest of the line after a record's n-th
// number is its name. A token that is not a number, a record cut short by
// the end of its block, a data line longer than 255 characters and a read
// error are errors that name the line: the reader shows them in a message
// box and returns 0 with a count of 0. A request of n values a record and a
// maximum holds maximum records (n * maximum values). Reaching the cap while
// the block holds more data is shown as well; the records up to the cap are
// kept.
//
// The readers answer a ReadResult: 1 when records were read, 0 when none were
// (an error, nothing of the block, a request out of range). Without a file
// (none chosen) Read_Keyword_Records answers 1 and leaves the count as it was.
// The writers answer a WriteResult (1 written).
#pragma once
#include "host/results.h"

#include <cstdio>

enum {
    KEYWORD_LINE_SIZE = 256,      // a line of at most 255 characters
    KEYWORD_MAX_VALUES = 20,      // values per record
    KEYWORD_COLUMN_BUFFER = 30000 // values of the column reader
};

// Outcome of the last read.
enum {
    KEYWORD_READ_OK = 0,
    KEYWORD_READ_BAD_TOKEN = 1,  // a token that is not a number
    KEYWORD_READ_CUT_SHORT = 2,  // the last record of the block is incomplete
    KEYWORD_READ_LONG_LINE = 3,  // a data line longer than 255 characters
    KEYWORD_READ_IO_ERROR = 4,   // the file could not be read
    KEYWORD_READ_CAPPED = 5      // the record cap was reached with more data in the block
};

[[nodiscard]] ReadResult Read_Keyword_Records(double *values, int *count, int n, int stride, int maximum, char *names,
                                              int name_width, char key);
// Options of Read_Keyword_Records_In, as bits.
enum {
    // An error is recorded (Get_Keyword_Read_Status, Get_Keyword_Read_Message)
    // but shows no box, so that a caller that tries layouts shows only the
    // reason of the one it keeps.
    KEYWORD_QUIET = 1,
    // Numbers are read as the number fields read them (host/hostnum.h,
    // Read_Decimal_Number_Word with ',' or '.'): in double precision, down
    // to the smallest a double holds; a token refused is told apart
    // (Get_Keyword_Refusal: no number, beyond a double's range, nearer to 0
    // than a double holds).
    KEYWORD_FIELD_NUMBERS = 2,
    // Records beyond the cap are read on and counted
    // (Get_Keyword_Block_Records, their lines by Get_Keyword_Record_Line)
    // but not kept; a token of theirs that is no number is an error as well.
    KEYWORD_COUNT_ALL = 4
};
// Read_Keyword_Records from an open file's position (the caller opens it,
// may set it back and read again, and closes it): the count is 0 on every
// failure, also for a request out of range. flags: KEYWORD_* above.
[[nodiscard]] ReadResult Read_Keyword_Records_In(FILE *f, double *values, int *count, int n, int stride, int maximum,
                                                 char *names, int name_width, char key, int flags);
[[nodiscard]] ReadResult Read_Keyword_Columns(FILE *f, double *column1, double *column2, double *column3, int n,
                                              int maximum, int *count, char key);
[[nodiscard]] WriteResult Write_Keyword_Columns(FILE *f, const double *column1, const double *column2,
                                                const double *column3, int n, int records, const char *title);
[[nodiscard]] WriteResult Write_Ring_Section_Template(double R, double r_i, double c_a, double c_i,
                                                      int line_reinforcement, int points);
[[nodiscard]] char *Read_Text_Line(FILE *f, int maximum);
int Show_Read_Not_Possible(void);

// KEYWORD_READ_* of the last read, with the line it names (0 for none) and
// its message (empty when the read was in order).
int Get_Keyword_Read_Status(int *line);
const char *Get_Keyword_Read_Message(void);
// The most numbers one data line of the block of the last record read held
// (a name after a record's numbers not counted); 0 before a read.
int Get_Keyword_Most_Line_Values(void);
// The records of the last read whose numbers ran over a line end (a record
// of n values written on two lines); 0 before a read.
int Get_Keyword_Records_Over_Lines(void);
// The line of the file (from 1) where record (from 0) of the last read
// began; 0 for a record it did not read.
int Get_Keyword_Record_Line(int record);
// The records the block of the last read held: its count, or with
// KEYWORD_COUNT_ALL and the cap reached all of them.
int Get_Keyword_Block_Records(void);
// The token the last read refused as no number: how it read (DECIMAL_WORD_*
// of host/hostnum.h; DECIMAL_WORD_TAKEN when none was refused), the record
// (from 1) it would have belonged to and the token (at most 255 bytes).
int Get_Keyword_Refusal(int *record, const char **word);
// The numbers a text begins with, its tokens taken as a data line's are
// (blanks, tabs and ';' between them, ',' as the decimal point): 0 when its
// first token is no number or it holds none. A record's name that begins
// with a number is a line with more numbers than the record takes.
int Count_Keyword_Leading_Numbers(const char *text);
// The start of a run: no read made (KEYWORD_READ_OK, line 0, no message).
void Reset_Keyword_Read_State(void);
