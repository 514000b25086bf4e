// Tools library: versioned text data files.
//
// A file starts with its data version; every record starts with its own
// structure version, and each field is read with the structure version since
// which it exists, so that an older file yields the field's default instead of
// misreading the fields behind it. Fields are blank-separated tokens:
//   c  one character      " %c "
//   d  a double           " %e "   (7 significant digits)
//   i  an int             " %d "
//   s  one word           " %s "   (written unchanged)
//   t  a coded text       " %s "   (blanks as the byte 0x8C, the empty text as
//                                   the marker "!º$%&/()=?")
// Before each field, bytes up to 0x20 are skipped and a '#' starts a comment
// that runs to the end of its line. Numbers are written and read in the C
// locale whatever the process's locale is.
//
// Contracts beyond the plain format:
// - Readers are bounded: c, s and t destinations of Read_Data_Field and
//   Read_Data_Text hold DATA_TEXT_SIZE bytes (the _Sized forms take the size);
//   a word that does not fit fails the read. The version stack holds
//   DATA_VERSION_DEPTH entries; a push beyond it fails. Raw texts longer than
//   DATA_RAW_TEXT_MAX bytes are refused.
// - A d field that is not a finite number (nan, inf) is refused by the reader
//   and by the writer.
// - A t field that the plain coding cannot carry (a text holding the byte 0x8C,
//   a control byte, equal to or beginning with the marker, beginning with '#',
//   or a text of one blank) is written as the marker followed by the text's
//   bytes in hexadecimal; it reads back as written. Every other text keeps the
//   plain coding, so files of older programs read as before.
// - c and s fields that cannot be read back as one token (a byte up to 0x20 or
//   a leading '#', an empty or over-long word) are refused by the writer.
// - The int readers report a failed read through their status, apart from the
//   value (which is 1 then, as the callers of old expect).
#pragma once
#include "host/results.h"

#include <cstdio>

enum {
    DATA_VERSION_DEPTH = 20,     // entries of the version stack
    DATA_TEXT_SIZE = 256,        // c, s and t destinations of the plain readers
    DATA_TEXT_MAX = 255,         // characters of a t field written
    DATA_RAW_TEXT_MAX = 1 << 24, // bytes of a raw text read
};

// Answers of Begin_Data_Read and Push_Data_Version.
enum [[nodiscard]] DataVersionResult : int {
    DATA_VERSION_UNSET = -1, // the file's data version is -1 (Begin_Data_Read only)
    DATA_VERSION_OK = 0,
    DATA_VERSION_FAILED = 1, // no version could be read (or the stack is full)
    DATA_VERSION_NEWER = 2,  // written by a newer program: refused, after the message
};

// versions[0] is the file's data version, versions[1 ...] the structure
// versions of the records being read, innermost on top (versions[depth]).
struct DataVersionStack {
    int depth;
    double versions[DATA_VERSION_DEPTH];
};

// --- reading ---
// Sets the reader file, empties the stack and reads the data version.
DataVersionResult Begin_Data_Read(FILE *f, double program_version);
// Reads the structure version of the next record onto the stack.
DataVersionResult Push_Data_Version(double program_version);
// Puts a known structure version onto the stack without reading (a record of
// a generation that wrote none); IO_FAILED when the stack is full.
[[nodiscard]] IoResult Push_Known_Data_Version(double version);
void Pop_Data_Version(void);
double Get_Data_Version(void);
void Set_Data_Version(double v);
int Get_Data_Version_Depth(void);

// One field of the type letter; absent when since > the record's version
// (then c, s, t give the empty text, d the default, i the default rounded half
// away from zero). IO_FAILED for a failed read or another type letter. c
// stores one byte (no terminator when read).
[[nodiscard]] IoResult Read_Data_Field(void *dst, int type, double since, double def);
[[nodiscard]] IoResult Read_Data_Field_Sized(void *dst, int size, int type, double since, double def);
[[nodiscard]] IoResult Skip_Data_Field(int type, double since);
[[nodiscard]] IoResult Skip_Data_Field_Now(int type);
// A t field, present when the record's version less since, rounded to 2
// decimals, is 0 or more; absent: the default (or the empty text).
[[nodiscard]] IoResult Read_Data_Text(char *dst, double since, const char *def);
[[nodiscard]] IoResult Read_Data_Text_Sized(char *dst, int size, double since, const char *def);
// A raw text: frees *text (a block of the tools library's allocator, or null)
// and reads a new one, null for a length of 0; absent: a copy of the default
// or null. On a failed read *text is null.
[[nodiscard]] IoResult Read_Data_Raw_Text(char **text, double since, const char *def);
// The int read, or 1 when the read fails; *status (may be null) says which.
[[nodiscard]] int Read_Data_Int(IoResult *status);
[[nodiscard]] int Read_Data_Int_Since(double since, double def, IoResult *status);
// Decodes a t field in place; returns its length before a text of one blank
// becomes the empty text.
int Decode_Data_Text(char *text);
FILE *Get_Data_Read_File(void);
long Tell_Data_Read(void);
int Seek_Data_Read(long offset); // 0 done, as fseek

// --- writing (IO_FAILED when the write fails or there is no writer file) ---
[[nodiscard]] IoResult Begin_Data_Write(FILE *f, double data_version);
[[nodiscard]] IoResult Write_Structure_Version(double version);
void End_Structure_Write(void);
[[nodiscard]] IoResult Write_Data_Field(const void *src, int type);
[[nodiscard]] IoResult Write_Data_Placeholder(int type);
// "# %s\n"; the text is cut at its first line end, which would end the comment.
[[nodiscard]] IoResult Write_Data_Comment(const char *text);
[[nodiscard]] IoResult Write_Data_Newline(void);
[[nodiscard]] IoResult Write_Data_Raw_Text(char *const *text);
// The plain coding in place: an empty text becomes one blank, blanks become
// 0x8C; returns the length.
int Encode_Data_Text(char *text);
FILE *Get_Data_Write_File(void);

// The start of a run: no reader or writer file, an empty stack.
void Reset_Data_File_State(void);
