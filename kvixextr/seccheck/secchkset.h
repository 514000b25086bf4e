// Module-level settings of the section checks and the grade lookups that
// read grade values for the options word of a check. The options word is
// two ints; the low 16 bits of the first are the code set: 1 steel to
// EN 1993, 2 aluminium to EN 1999, any other value steel to DIN 18800.
#pragma once

struct PloPartList;
struct TsvExLines;

// The result lists kept from the last check (strain iteration, general
// partial-internal-forces method) while the keep flag is set.
struct SectionCheckKeptResults {
    PloPartList *plo;
    TsvExLines *tsv_ex;
};

// Code set of an options word: low 16 bits of its first int; -1 without one.
int Get_Check_Code_Set(const int *options);

// Constant C of the aluminium yield criterion (EN 1999-1-1 6.2.1(5)), 1.2.
double Get_Alu_Yield_Criterion_C(void);
// Returns the previous C; a value <= 0 (or not finite) sets 1.2.
double Set_Alu_Yield_Criterion_C(double value);
// For code sets other than 1 and 2: 1 selects the EN symbol set. Returns the previous flag.
int Set_Section_Check_EN_Symbols(int flag);
int Get_Section_Check_EN_Symbols(void);
// The mode for the section-values driver: the set mode unless it is 4096;
// else 4 for a plane member, 7 for a 3D member of kind 12, 1 for other 3D members.
int Resolve_Section_Values_Mode(int kind, int three_d);
// Returns the previous mode; a change invalidates the section-values cache.
int Set_Section_Values_Mode(int mode);
int Get_Section_Values_Mode(void);
// Returns the previous flag; any nonzero value stores 1.
int Set_Keep_Plastic_Results(int flag);
int Get_Keep_Plastic_Results(void);
// The two kept list heads while the keep flag is set, else none.
SectionCheckKeptResults *Get_Kept_Plastic_Results(void);

// Low 16 bits of the grade, bit 16 set for code set 1 or without options word.
int Make_Check_Grade_Id(const int *options, int grade);
// Low 16 bits of the grade, bit 16 set for code set 1.
int Make_Grade_Id_For_Code(int code_set, int grade);
// f_o of the aluminium grade (code set 2), else f_y of the steel grade for
// the thickness (mm); 235 without options word. N/mm².
double Get_Check_Fy(const int *options, int grade_id, double thickness);
// E (N/mm²); G, when given, preset to 81000 and filled from the grade table;
// without options word E = 210000.
double Get_Check_E_G(const int *options, int grade_id, double *G);
// Grade name, "?????" without options word.
const char *Get_Check_Grade_Name(const int *options, int grade_id);
// 1 when the grade id names a row of its table (steel: built-in row 0..43 or
// a stored user grade; aluminium: a known row), 0 for an id that only finds
// the default row.
[[nodiscard]] int Check_Check_Grade_Known(const int *options, int grade_id);

// Settings to their initial values, kept lists dropped.
void Reset_Section_Check_Settings(void);
