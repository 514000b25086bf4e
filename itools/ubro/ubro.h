// Tools library: memory layer and formatted output.
// Every allocation of the tools library goes through these wrappers: they add a
// configurable reserve to each request, count the blocks handed out and stop the
// program ("Speicher nicht aussreichend!", then Exit_No_Memory of vyrmem.h: exit
// code 0 unless the run set another) when memory runs out, so
// that no caller ever sees a null block for a non-zero request.
#pragma once
#include <cstdio>

[[noreturn]] void Exit_Out_Of_Memory(void);
void *Check_Alloc(void *p);
int Set_Alloc_Reserve(int n);
void Reset_Alloc_Count(void);
// The start of a run: no reserve, the console on, the block count at 0.
void Reset_Alloc_State(void);
int Get_Alloc_Count(void);

// Resizes p (null: a new block, counted) to size + reserve bytes; a total of 0
// gives null and leaves p alone. With zero set the whole block is cleared.
void *Realloc_Mem(void *p, int size, int zero);
void *Alloc_Zeroed_Mem(int size);
// Row-pointer vector of a rows x cols array of doubles, one block; null when
// rows or cols is 0.
double **Alloc_2D_Array(void *p, int rows, int cols);
// A counted copy of s; null when the copy cannot be made (no stop on this path).
char *Alloc_String_Copy(const char *s);
double *Copy_Double_Array(int n, double **pp, const double *values);
// Frees *pp (when set), counts one block less and nulls the caller's pointer.
void Free_Mem(void *pp);

// printf-style output to a file; without a file nothing is written and 0 returned.
int Print_To_File(FILE *fp, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Console switch: null switches Print_Console off. Returns the switch.
const void *Set_Console_Output(const void *on);
// printf-style output to standard output (flushed) while the console switch is on.
int Print_Console(const char *format, ...) __attribute__((format(printf, 1, 2)));
