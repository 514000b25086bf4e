// Parameter lists of the host's export blocks (three growable tables of ints,
// doubles and texts) and the header line of an export object.
//
// Answers: 1 done, 0 failed or a missing argument (WriteResult, ReadResult),
// as the export blocks expect them; element reads give 0, 0.0 or the empty
// text for what is not there.
#pragma once
#include "host/results.h"

#include <cstdio>

struct VYRParamList {
    int ni;          // number of ints
    int nd;          // number of doubles
    int ns;          // number of texts
    int *ints;       // null while ni is 0
    double *doubles; // null while nd is 0
    char **texts;    // null while ns is 0; each entry owned or null
};

struct VYRExportObject;

// Object header (type, ID, value, name, comment) of an export object.
int Init_Export_Object_Header(VYRExportObject *obj);
[[nodiscard]] int Set_Export_Object_Header(int type, int id, int value, const char *name, VYRExportObject *obj);
void Free_Export_Object_Header(VYRExportObject *obj);
// The comment is taken over, not copied.
int Set_Export_Object_Comment(char *text, VYRExportObject *obj);
[[nodiscard]] WriteResult Write_Export_Object_Header(FILE *fp, const VYRExportObject *obj);
// Reads "type ID «name» value flag" (type in decimal, 0x hexadecimal or 0
// octal, its 32 bits as written by the writer; value and flag may be
// missing and then count 0) and, with flag 1, the comment. READ_FAILED when
// the line does not begin with two numbers, and when a field holds what the
// object cannot hold, so that every header read is written back the same:
// a type beyond 32 bits, an ID or value beyond an int, a comment flag other
// than 0 and 1; these name the line and the field in a message.
[[nodiscard]] ReadResult Read_Export_Object_Header(FILE *fp, VYRExportObject *obj);
// Refuses the rest of an object whose header was read: the message of the
// header's refusals, with the header as written and the field named;
// READ_FAILED.
[[nodiscard]] ReadResult Refuse_Export_Object_Field(const VYRExportObject *obj, const char *field);
// One decimal word of up to 31 signs and digits after blanks, the word kept
// in word: 1 with *value set when it is a whole number of an int's range,
// -1 for a number beyond an int, 0 for no number there.
[[nodiscard]] int Read_Export_Int_Word(FILE *fp, int *value, char (&word)[32]);

int Init_Param_List(VYRParamList *list);
[[nodiscard]] int Resize_Param_List(VYRParamList *list, int ni, int nd, int ns);
void Free_Param_List(VYRParamList *list);
void Clear_Param_List(VYRParamList *list);
[[nodiscard]] int Copy_Param_List(VYRParamList *dst, const VYRParamList *src);
// The most entries of one table that a list read from a file may claim.
enum { PARAM_LIST_MAX_ENTRIES = 1000000 };

// The list must own nothing; a negative count argument is not read.
// Contract: counts from the file are bounded: a count above
// PARAM_LIST_MAX_ENTRIES, or more entries than the rest of the file can hold
// (a number takes at least two bytes, a blank and a digit, and a text its
// two quotes), is refused at once with a message, before anything is
// allocated; the list is then empty.
// An int beyond an int's range is refused (READ_FAILED), so that every int
// read is written back as read.
[[nodiscard]] ReadResult Read_Param_List(FILE *fp, int ni, int nd, int ns, VYRParamList *list, int take_file_counts);
// The doubles as "%e" writes them when those digits read back as the same
// value, else with the fewest digits that do.
[[nodiscard]] WriteResult Write_Param_List(FILE *fp, const VYRParamList *list);
int Get_Param_Int(const VYRParamList *list, int i);
double Get_Param_Double(const VYRParamList *list, int i);
// Null when that entry is null; the static empty text when out of range.
const char *Get_Param_String(const VYRParamList *list, int i);
int Has_Param_Values(const VYRParamList *list);
int Get_Param_Values(const VYRParamList *list, int *ints, const int *def_ints, int n_ints, double *doubles,
                     const double *def_doubles, int n_doubles, const char **texts, const char *const *def_texts,
                     int n_texts);
[[nodiscard]] int Set_Param_Values(VYRParamList *list, const int *ints, const int *int_src, int n_ints,
                                   const int *int_dst, const double *doubles, const int *dbl_src, int n_doubles,
                                   const int *dbl_dst, const char *const *texts, const int *txt_src, int n_texts,
                                   const int *txt_dst);
