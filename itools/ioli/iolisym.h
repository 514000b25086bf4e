// Symbol explanations and the literature list of the print list: symbols
// (a name, a dash and its meaning) are collected while the sections are
// written and printed packed into lines or as a two-column list; the
// literature is a numbered "Literatur und Normen:" table that explanations
// cite by number.
#pragma once
#include <cstdio>

enum {
    OLI_SYMBOL_MAX = 75,
    OLI_SYMBOL_NAME_SIZE = 26,
    OLI_SYMBOL_TEXT_SIZE = 201,
    OLI_SYMBOL_ENTRY_SIZE = 236,
    OLI_LITERATURE_MAX = 20,
    OLI_LITERATURE_SIZE = 201,
    OLI_SYMBOL_LINE_SIZE = 161, // packed lines hold 160 characters
};

// Collects a symbol: the name is taken as it stands, the explanation is the
// format printed with the further arguments. Nothing and 0 when the name is
// already collected or the collection is full; otherwise the length of the
// entry "name╬r - text╬r".
int Add_OLI_Symbol(const char *name, const char *format, ...) __attribute__((format(printf, 2, 3)));
// The name format and the text format are each printed with n.
int Add_OLI_Symbol_Indexed(const char *name_format, const char *text_format, int n);
// The text format is printed with the number of the literature entry.
int Add_OLI_Literature_Symbol(const char *name_format, const char *text_format, const char *literature);
int Add_OLI_Literature_Symbol_Indexed(const char *name_format, const char *text_format, int n,
                                      const char *literature);

int Get_OLI_Symbol_Count(void);
const char *Get_OLI_Symbol_Name(int i);
const char *Get_OLI_Symbol_Text(int i);
const char *Get_OLI_Symbol_Entry(int i);
void Clear_OLI_Symbols(void);
void Mark_OLI_Symbols(void);
void Reset_OLI_Symbols_To_Mark(void);
void Remove_Last_OLI_Symbols(int n);

void Print_OLI_Symbol_Lines(FILE *file);
void Print_OLI_Symbol_List(FILE *file);

// The 1-based number of the text in the list, appended when new; 0 when the
// list is full.
int Add_OLI_Literature(const char *text);
int Get_OLI_Literature_Count(void);
void Clear_OLI_Literature(void);
// The start of a run: no symbols, no mark and no literature.
void Reset_OLI_Symbol_State(void);
void Print_OLI_Literature(FILE *file);
