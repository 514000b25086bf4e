// Material record of every plate, profile, fastener and weld check, with the
// built-in steel grade table (EN 1993-1-1 Table 3.1, the correlation factor
// beta_w of EN 1993-1-8 Table 4.1 and its German values), the legacy mode
// that reads the steel grade catalogue, aluminium alloys from the aluminium
// grade catalogue, and user values. Strengths are in N/mm².
#pragma once
#include "host/results.h"
#include "material/inputchk.h"

#include <cstdio>

// MaterialKind
enum {
    MATERIAL_STEEL_TABLE = 0,      // steel from the steel grade table
    MATERIAL_STEEL_CATALOGUE = 1,  // steel from the steel grade catalogue (legacy, grades 0..10)
    MATERIAL_ALUMINIUM = 2         // aluminium alloy from the aluminium grade catalogue
};

// Selection bits shared with the plate record.
enum {
    MATERIAL_SEL_MATERIAL = 0x01,
    MATERIAL_SEL_BETA_W = 0x02,
    MATERIAL_SEL_E = 0x04,
    MATERIAL_SEL_ALPHA_T = 0x80
};

#define STEEL_GRADE_COUNT 26         // table grades 0..25
#define STEEL_GRADE_STAINLESS 26     // first stainless row, "Edelstahl" in the print list
#define MATERIAL_NAME_WIDTH 25       // the name is kept blank-padded to 25 characters
#define MATERIAL_BLOCK_VERSION 2

struct MaterialRecord {
    int grade;            // steel table row 0..25, 26 stainless, above user material; kind 2: aluminium id
    char name[28];        // designation of the user's choice, blank-padded to 25 characters
    int user_values;      // 1: the strengths below are the user's own
    double fy1, fu1;      // t <= 40 mm (aluminium: fy1 is the 0.2 % proof strength f_o)
    double fy2, fu2;      // 40 < t <= 80 mm
    double fy3, fu3;      // t > 80 mm
    double E;
    double beta_w;        // correlation factor of fillet welds (kind 1: alpha_w of the catalogue; kind 2: 0)
    int current_grade;    // grade index in force after the last check
    int kind;             // MaterialKind
    double fy, fu;        // strengths in force for the thickness of the last check
    double G;             // E * 0.3846153846153846
    double nu;
    double alpha_T;       // 10^-5 / K
};

// One row of the steel grade table; rows 26..30 are stainless steels.
struct SteelGradeRow {
    char name[16];        // designation, blank-padded to 15 characters
    double fy40, fu40;    // t <= 40 mm
    double fy80, fu80;    // 40 < t <= 80 mm (0 for the cold-formed hollow sections 22..25)
    double beta_w;
    double E;             // stainless rows only; 0 in the steel rows
};
extern const SteelGradeRow Steel_Grade_Table[31];

// The record family answers in the sense of host/results.h: the check
// CheckResult (1 failed; it also sets the strengths in force for t; without a
// record there is nothing to judge: 1), the compare SameResult (1 equal within
// 0.01), the file block's writer and reader IoResult (1 failed; a failed read
// leaves the record as it was).
void Init_Material(MaterialRecord *m);
void Init_Material_Defaults(MaterialRecord *m);
// The data check of the material for thickness t (it sets the strengths in
// force): what it refused and says go into the report, its lines and boxes
// starting with the label; the report fails with the check (and keeps
// what it held before).
[[nodiscard]] CheckResult Note_Material_Check(MaterialRecord *m, double t, const char *label, InputCheckReport *report);
// The same into a report of its own (Print_Input_Check_Report and
// Show_Input_Check_Boxes show it).
InputCheckReport Calc_Material_Check(MaterialRecord *m, double t, const char *label);
// Calc_Material_Check with its boxes shown (screen) and its lines printed
// (with a file).
[[nodiscard]] CheckResult Check_Material(MaterialRecord *m, double t, FILE *file, int screen, const char *label);
void Copy_Material(const MaterialRecord *src, MaterialRecord *dst);
void Copy_Material_For_Thickness(const MaterialRecord *src, MaterialRecord *dst, double t);
[[nodiscard]] SameResult Compare_Material(const MaterialRecord *a, const MaterialRecord *b);
[[nodiscard]] IoResult Write_Material(FILE *f, const MaterialRecord *m);
[[nodiscard]] IoResult Read_Material(FILE *f, MaterialRecord *m);
void Print_Material(const MaterialRecord *m, FILE *file, int flags, int values, const char *suffix);
void Print_Material_Bands(const MaterialRecord *m, FILE *file, int flags, int values, const char *suffix);

// The material steps of Check_Material without messages, thickness warning or
// error result (the plate check with its material bit clear). Fails only
// when no yield strength is left in force for t.
[[nodiscard]] CheckResult Update_Material_For_Thickness(MaterialRecord *m, double t);

const char *Get_Steel_Grade_Name(int user_values, int grade);
int Get_Stguete_Id_Of_Grade(int grade);
int Get_Grade_Of_Stguete_Id(int id);
// 1 when the table grade belongs to the family (or is a weathering steel),
// else 0.
[[nodiscard]] int Check_Grade_S235_Family(int grade);
[[nodiscard]] int Check_Grade_S275_Family(int grade);
[[nodiscard]] int Check_Grade_S355_Family(int grade);
[[nodiscard]] int Check_Grade_S420_Family(int grade);
[[nodiscard]] int Check_Grade_S460_Family(int grade);
[[nodiscard]] int Check_Weathering_Grade(int grade);
double Get_Grade_Limit(int user_values, int grade, double value);
// f / gamma and f / (sqrt(3) gamma). Contract: 0 (no design strength) when
// f is NaN, infinite or negative or gamma is no usable partial factor (NaN,
// infinite, 0.001 or less); never a NaN, infinite or negative value.
double Calc_Design_Strength(double f, double gamma);
double Calc_Shear_Design_Strength(double f, double gamma);

// The legacy list of catalogue grade names (eleven entries of 16 characters,
// "---" separating the three families); filled once.
void Build_Stguete_Name_List(void);
// The list is built again at its next use (after the grades changed).
void Forget_Stguete_Name_List(void);
const char *Get_Stguete_Name_List_Entry(int index);
