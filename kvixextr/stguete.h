// Steel grade table: built-in grade sets (EN 1993 and DIN 18800) and the
// process-wide list of user grades, addressed by 32-bit grade ids.
//
// Grade id layout: bits 0..15 select the row; bit 15 (0x8000) marks a user
// grade numbered by bits 0..14; bits 16..31, read as a signed value, select
// the set (exactly 1: EN 1993, anything else: DIN 18800). An id that names
// nothing yields the default row of its set, never an error.
#pragma once

#define STGUETE_USER_BIT 0x8000
#define STGUETE_ROW_COUNT 44        // built-in rows per set
#define STGUETE_DEFAULT_ID 44       // id carried by the default rows
#define STGUETE_EN_SET_ID(n) (0x10000 | (n))

struct StgueteGrade {
    int id;               // built-in row 0..43, user grade with 0x8000, default 44
    const char *name;     // grade name (CP850); "?????" when there is none
    double E;             // modulus of elasticity, N/mm²
    double G;             // shear modulus, N/mm²
    double nu;            // Poisson's ratio
    double alpha_T;       // thermal expansion, 1/K
    double fy1;           // yield strength up to t1, N/mm²
    double fy2;           // yield strength above t1, N/mm²
    double t1;            // limit thickness between fy1 and fy2, mm
    double t_max;         // largest thickness of the grade, mm (stored only)
    double fu;            // tensile strength, N/mm²
    double alpha_w;       // weld factor
};

const StgueteGrade *Get_Stguete_Row(int id);
double Get_Stguete_Fy(int id, double t);
double Get_Stguete_E_G(int id, double *G);
const char *Get_Stguete_Name(int id);
const StgueteGrade *Get_Stguete_Default_Row(int set);
int Calc_Stguete_Design_Strengths(int id, double t, double gamma, double *out);

int Add_Stguete_User_Grade(const StgueteGrade *row);
int Delete_Stguete_User_Grade(int id);
void Delete_All_Stguete_User_Grades(void);
int Get_Stguete_User_Grade_Count(void);
const StgueteGrade *Get_Stguete_User_Grade_Row(int index);

struct PSStringList;
// Appends the names of the count ids to a sheet string list; returns the
// position of the last id equal to key, 0 when none is.
int Fill_Stguete_Stringlist(PSStringList *list, const int *ids, int count, int key);
int Get_Stguete_Id_At_Index(int index, const int *ids, int count);
