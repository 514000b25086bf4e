// Text services of the host-framework client: keyword lines and long quoted
// texts in files, static-buffer copies (512 bytes, at most 511 characters, one
// buffer per function, overwritten by the next call), code-page conversions of
// the German letters, pixel widths and file-name checks. Word-wrapped texts of
// the print list are in itools/ioli/ioliwrap.h.
#pragma once
#include <cstdio>

enum { TEXT_SERVICE_BUFFER = 512 };

int Find_Keyword_and_Int(const char *keyword, FILE *fp, int *out);
// The text between « and » (at most 255 characters) into buf: its length, -1
// (with an empty text) without an opening quote.
[[nodiscard]] int Read_Long_Quoted_String(FILE *fp, char *buf);
int Skip_Blanks(FILE *fp);
[[nodiscard]] char *Read_Line_No_Newline(char *buf, int size, FILE *fp);

const char *Trim_Blanks(const char *text);
const char *Format_Padded_String(const char *text, int n);
const char *Convert_Ansi_To_Oem(const char *text);
const char *Convert_Oem_To_Ansi(const char *text);
const char *Convert_Oem_To_Html(const char *text);
const char *Replace_Apostrophes(const char *text);

int Blanks_To_Question_Marks(char *text);
int Question_Marks_To_Blanks(char *text);
int Length_Without_Trailing_Blanks(const char *text);

// Width in pixels of the first n characters (all of them for n < 0) in the
// current font.
int Get_Text_Prefix_Width(const char *text, int n);
int Get_Text_Width(const char *text);
int Get_Text_Width_In_Font(const char *text, int font);

// 1 when the name may name a file (an empty name may), 0 when not, with a
// message box when show is set. Unlike a CheckResult, 1 is the good answer.
[[nodiscard]] int Check_File_Name(const char *name, int show);
