// Single lines of the print list (free text with tidied numbers and raised ²
// and ³, a line with one tab stop, small print, titles, a right-aligned
// version line), tabbed lists of columns, and tools for mark-up spans. Each
// writer writes a paragraph from format version 335 on, else a one-line
// "#SHOWTABLE" block. Texts are formatted into at most 255 characters; with
// no file a writer only formats.
#pragma once
#include <cstdint>
#include <cstdio>

// Free text and single lines.
void Print_OLI_Free_Text(FILE *file, const char *format, ...) __attribute__((format(printf, 2, 3)));
// The text taken literally; with ok 0 a bold "!!" goes into the right margin.
void Print_OLI_Free_Text_Flagged(FILE *file, const char *text, int ok);
void Print_OLI_Tabbed_Text(FILE *file, double stop, const char *text);
void Print_OLI_Tabbed_Textf(FILE *file, double stop, const char *format, ...) __attribute__((format(printf, 3, 4)));
void Print_OLI_Line(FILE *file, const char *format, ...) __attribute__((format(printf, 2, 3)));
void Print_OLI_Line_Forced(FILE *file, const char *format, ...) __attribute__((format(printf, 2, 3)));
void Print_OLI_Title_Line(FILE *file, const char *format, ...) __attribute__((format(printf, 2, 3)));
void Print_OLI_Version_Line(FILE *file, const char *name);
// The last free text as it went to the print list.
const char *Get_OLI_Free_Text(void);

void Set_OLI_Free_Text_Style(int style);
int Get_OLI_Free_Text_Style(void);
// Any non-null value switches the tidying of trailing decimal zeros on.
void Set_OLI_Number_Tidying(intptr_t on);
intptr_t Get_OLI_Number_Tidying(void);

// Tabbed lists.
void Set_OLI_List_Style(int style);
// The start of a run: free-text and list style 7, no number tidying, no free
// text kept, no list open.
void Reset_OLI_Line_State(void);
int Get_OLI_List_Style(void);
void Begin_OLI_List(int n, const double *stops);
void Begin_OLI_List2(double a, double b);
void Begin_OLI_List3(double a, double b, double c);
// Writes the next cell; returns the next column index.
int Print_OLI_List_Cell(FILE *file, const char *format, ...) __attribute__((format(printf, 2, 3)));
void End_OLI_List(FILE *file);

// Mark-up spans: 1 when the last code before place in text is not followed by
// the reset before place.
int Is_OLI_Markup_Open(const char *text, const char *code, const char *place);
int Is_OLI_Lowered_Open(const char *text, const char *place);
int Is_OLI_Raised_Open(const char *text, const char *place);
int Is_OLI_Underscore_Open(const char *text, const char *place);
int Is_OLI_Bold_Open(const char *text, const char *place);
int Is_OLI_S_Open(const char *text, const char *place);
// Replaces every pattern by the replacement and opens again the spans that were
// open there; the result is cut to size - 1 characters.
void Replace_OLI_Char_Markup(char *text, const char *pattern, const char *replacement, int size);
// Characters inside raised and lowered spans.
int Count_OLI_Small_Chars(const char *text);
// Printed length less the width saved by raised and lowered characters.
int Get_OLI_Printed_Length(const char *text);
int Get_Trimmed_Length(const char *text);
