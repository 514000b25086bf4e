// Tools library: text functions and German number words.
// Texts are returned in static buffers that the next call of the same family
// overwrites (number words: any number-word function; lists: the list functions).
#pragma once
#include "host/results.h"

int Trim_Right_Blanks(char *text);
int Get_MT_String_Length(const char *text);
// 1 when the tool is installed (asked once per run), else 0.
[[nodiscard]] int Check_VANO_Installed(void);
// The start of a run: an empty text list, the VANO check not yet made.
void Reset_Text_List_State(void);

void Clear_Text_List(void);
void Clear_Text_List_Twin(void);
void Add_Text_List_Item(const char *text);
void Add_Text_List_Number(int n);
void Add_Text_List_Last(const char *text);
void Add_Text_List_Last_Number(int n);
const char *Get_Text_List(void);
// The ints as a German list: runs of following numbers as "a bis b", the
// last pair joined by " und " ({1, 2, 3, 4, 7, 9}: "1 bis 4, 7 und 9";
// {1, 2, 3}: "1 bis 3"; {1, 2}: "1 und 2").
const char *Format_Int_List(int n, const int v[]);

const char *Get_Number_Word_19(unsigned n, int flag);
const char *Get_Tens_Word(unsigned n);
const char *Get_Number_Word_99(unsigned n, int flag);
const char *Get_Number_Word_999(unsigned n, int flag);
const char *Get_Number_Word_Thousands(unsigned n);
const char *Get_Number_Word_Millions(unsigned n);
const char *Get_Number_Word_Milliards(unsigned n);
const char *Get_Number_Word(unsigned n);
const char *Get_Count_Word(int n);

// Version tag: the text behind the last inner blank, read as "%d%c%d%c%4s";
// defaults 0, 0, "???". The tag is copied as 4 bytes (no terminator for 4 characters).
void Parse_Version_Tag(const char *text, int *first, int *second, char tag[4]);
[[nodiscard]] OrderResult Compare_Version_Tags(const char *a, const char *b);

// Replaces the pattern in every line of the file; returns the number of
// replacements, 0 when the file cannot be opened, -1 when the new file cannot
// be written (the file then stays as it was).
int Replace_Text_In_File(const char *name, const char *pattern, const char *replacement);
