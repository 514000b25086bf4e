// Description prints of a section check: material, cross-section, the
// interaction or the plate model, and the methods. They write into the
// description print stream and get the section of a check object through
// the check callback hook.
#pragma once
#include "kvixextr/secchkdata.h"

#include <cstdio>

struct NchwdataRecord;

// Gives the request, the check data and the section name of a check object.
typedef int (*CheckHookFunction)(int object, void *out_1, void *out_2, void *out_3);

FILE *Set_Section_Check_Description_Stream(FILE *file);
FILE *Get_Section_Check_Description_Stream(void);
CheckHookFunction Set_Check_Hook(CheckHookFunction hook);
// The hook's result; 0 without a hook (outputs untouched).
int Call_Check_Hook(int object, void *out_1, void *out_2, void *out_3);
void Reset_Check_Hook_Tables(void);

int Print_Check_Section(const int *options, int unused, const SectionRequest *request, const SectionCheckData *data,
                        const char *name, int three_d);
int Print_Check_Material_And_Section(const int *options, int object, int three_d);
int Print_Check_Material_Diameter(const int *options, int object);
void Print_Check_Method_Description(int object, const NchwdataRecord *record, int unused_1, int unused_2,
                                    int unused_3, int three_d);
int Print_Check_Elastic_Header(int object, const NchwdataRecord *record);
