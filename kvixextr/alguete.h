// Aluminium grade table: 97 built-in rows of EN 1999-1-1 and the process-wide
// list of user grades. Bit 0x8000 of an id marks a user grade numbered by the
// low 15 bits; otherwise the low 16 bits number a built-in row (the high half
// is ignored). An id that names nothing yields the default row.
#pragma once

#define ALGUETE_USER_BIT 0x8000
#define ALGUETE_ROW_COUNT 97
#define ALGUETE_DEFAULT_ID 97

struct AlgueteGrade {
    int id;               // built-in row 0..96, user grade with 0x8000, default 97
    const char *name;     // designation, e.g. "3004 H14" (CP850, ¾ is the print font's ≤)
    const char *alloy;    // alloy, e.g. "3004"
    const char *temper;   // temper and thickness range in words
    double t_min;         // lower thickness bound, mm
    double t_max;         // upper thickness bound, mm
    double E;             // N/mm²
    double G;             // N/mm²
    double nu;
    double alpha_T;       // 1/K
    double fo;            // 0.2 % proof strength, N/mm²
    double fu;            // ultimate tensile strength, N/mm²
    double A50;           // minimum elongation, %
    double fo_haz;        // heat-affected zone, N/mm²
    double fu_haz;        // heat-affected zone, N/mm²
    double rho_o_haz;     // fo_haz / fo
    double rho_u_haz;     // fu_haz / fu
    const char *buckling_class;  // "A" or "B"
    double n_p;           // exponent of the material law
};

const AlgueteGrade *Get_Alguete_Row(int id);
const AlgueteGrade *Get_Alguete_Default_Row(void);
double Get_Alguete_T_Min(int id);
double Get_Alguete_T_Max(int id);
double Get_Alguete_Fo(int id);
double Get_Alguete_Fu(int id);
double Get_Alguete_E_G(int id, double *G);
const char *Get_Alguete_Name(int id);
const char *Get_Alguete_Alloy(int id);
const char *Get_Alguete_Temper(int id);
[[nodiscard]] int Check_Alguete_Buckling_Class_B(int id);
// 1 when the id names a built-in or stored user row (not the default row).
[[nodiscard]] int Check_Alguete_Id_Known(int id);

int Add_Alguete_User_Grade(const AlgueteGrade *row);
int Delete_Alguete_User_Grade(int id);
void Delete_All_Alguete_User_Grades(void);
int Get_Alguete_User_Grade_Count(void);
const AlgueteGrade *Get_Alguete_User_Grade_Row(int index);
