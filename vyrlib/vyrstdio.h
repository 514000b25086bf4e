// Stdio function table handed to the host library, the one door to project
// files, and the small text-file routines of the host's exchange formats
// («»-quoted strings, delimited strings, trimming, keyword lines, line reads).
#pragma once
#include "host/hostenv.h"
#include "host/results.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>

// The module's table (constant for the whole run); the record is the host's
// StdioFctTable (host/hostenv.h).
const StdioFctTable *Get_Stdio_Table(void);
// Hands the table to the host library (VYRSetStdioFctPtr).
void Register_Stdio_Table(void);
// Start-up: registers the table and switches the mouse wheel on.
void Init_Host_Interface(void);

// Opens a project file: '\' counts as '/', and when the name does not exist with
// its exact case, a case-insensitive match is used (Host_Resolve_Path).
FILE *Stdio_Fopen(const char *name, const char *mode);
// Maps a project file name as Stdio_Fopen does, into out (size bytes). Returns 1
// when out names an existing file, 0 when not (out then holds the name with '/'
// separators), -1 when the name does not fit.
int Stdio_Resolve_Path(const char *name, char *out, size_t size);
// The formatted write behind the table's fprintf entry.
int Stdio_Vfprintf(FILE *fp, const char *format, va_list ap);
int Stdio_Fprintf(FILE *fp, const char *format, ...) __attribute__((format(printf, 2, 3)));

// The quotes around the texts of the files, « and », as the bytes of the
// code page (a character literal of them would hold the source's bytes).
inline constexpr unsigned char Quote_Open_Char = (unsigned char)"«"[0];
inline constexpr unsigned char Quote_Close_Char = (unsigned char)"»"[0];

// Quoted strings and text-file routines.
int Skip_Stream_Blanks(FILE *fp);
// The text between « and » after blanks (at most 99 characters) into buf; its
// length, 0 (with an empty text) when no opening quote comes.
[[nodiscard]] int Read_Quoted_String(FILE *fp, char buf[100]);
// Writes «text» (IoResult: 1 failed).
[[nodiscard]] IoResult Write_Quoted_String(FILE *fp, const char *text);
// The text between the two characters after blanks, cut to size - 1; its
// length kept, 0 without the opening character, -1 without a file or buffer.
[[nodiscard]] int Read_Delimited_String(FILE *fp, char *buf, int size, int open_char, int close_char);
// Writes the text between the two characters (IoResult: 1 failed).
[[nodiscard]] IoResult Write_Delimited_String(FILE *fp, const char *text, int open_char, int close_char);
int Trim_String(char *text, int flags);
int Copy_Trimmed_String(const char *src, char *buf, int size, int flags);
int Find_Keyword_Line(FILE *fp, const char *keyword, int from_start);
// The bytes between the file's position and its end; -1 when the stream
// cannot tell (not seekable). The position is kept.
long Get_Stream_Bytes_Left(FILE *fp);
int Skip_Rest_Of_Line(FILE *fp);
// One line without its end, cut to size - 1 (the rest is skipped): the bytes
// kept plus 1; 1 without a file, -1 without a buffer.
[[nodiscard]] int Read_Line(FILE *fp, char *buf, int size);
// Reads one line (with its '\n' when it has one) into buf, at most size - 1
// bytes: 1 read, 0 end of the file, -1 the line is longer than the buffer
// (the file then stands at the start of the next line; buf holds the cut
// piece, which no caller may take for the line).
[[nodiscard]] int Read_Whole_Line(FILE *fp, char *buf, int size);
