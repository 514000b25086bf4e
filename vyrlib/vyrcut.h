// Section forces from the host's selection tool (EXEC/Kelvrin.exe): the tool
// is started for a component chosen with the picker, and its result file
// (TEMP/Kelvrin.res) is read into result rows kept until the next import or
// Free_Cut_Import.
//
// The result file is removed before the tool starts: a tool that does not
// start or writes nothing gives a message, 0 rows and no rows of an earlier
// run. Counts from the file are bounded: at most CUT_MAX_CUTS cuts (a larger
// n is refused), CUT_MAX_VALUES values in a one-cut row, CUT_MAX_ROWS rows.
#pragma once
#include "vyrlib/vyrexport.h"
#include "vyrlib/vyrtool.h"

#include <cstdio>

enum { CUT_MAX_CUTS = 10, CUT_VALUES_PER_CUT = 6, CUT_MAX_VALUES = 12, CUT_MAX_ROWS = 10000 };

struct CutResultRow {
    int int_value;
    float float_value;
    float *values;
    char *text1;
    char *text2;
    char *info[5];
};

// 1 when EXEC/Kelvrin.exe exists, 0 when not or EXEC is not set.
int Check_Force_Selection_Tool(void);
// Number of rows read, 0 on any failure. n: 1 to CUT_MAX_CUTS cuts.
int Import_BeamCutMultiResults0(HostComponentInfo *component, int a, int b, int c, int d, int n,
                                const char *const *labels);
int Import_BeamCutMultiResults_Ask(int a, int b, int c, int d, int n, const char *const *labels);
int Import_BeamCutResults0(HostComponentInfo *component, int a, int b, int c, int d);
int Import_BeamCutResults_Ask(int a, int b, int c, int d);

// The result-file parsers (the import calls them after the tool): rows read,
// 0 on failure; a refused file leaves the results empty (no rows, cuts or
// row counts).
[[nodiscard]] int Read_Cut_Multi_Results(FILE *fp, int n);
[[nodiscard]] int Read_Cut_Results(FILE *fp);

// Values of row (values per row of them) into floats, which holds size
// entries; answers the count copied (at most size), 0 for no such row.
int Get_Cut_Result_Forces(int row, float *floats, int size);
int Get_Cut_Values_Per_Row(void);
int Get_Cut_Result_Int(int row);
float Get_Cut_Result_Float(int row);
const char *Get_Cut_Result_Text1(int row);
const char *Get_Cut_Result_Text2(int row);
const char *Get_Cut_Result_Info(int row);
const char *Get_Cut_Result_Info2(int row);
const char *Get_Cut_Result_Info3(int row);
const char *Get_Cut_Result_Info4(int row);
const char *Get_Cut_Result_Info5(int row);
VYRExportObject *Get_Cut_Object(int k);
int Get_Cut_Row_Count(int k);
const char *Get_Cut_Component_Path(void);
void Free_Cut_Results(void);
void Free_Cut_Import(void);
// Module reset: Free_Cut_Import and forget the last component.
void Reset_Cut_Import(void);
