// Tools library: concrete and reinforcing-steel grades.
//
// Two generations: the allowable-stress grades of DIN 1045 (7.88) (B15 to
// B55, BSt 220/340 to BSt 500 S) and the limit-state form (C12/15 to
// C100/115, LC12/13 to LC60/66, BSt 500 (A) and (B)). Stresses and moduli are
// in kN/m², strains are plain numbers with compression negative, densities in
// kg/m³. The limit-state concrete values of C12/15 to C90/105 (strengths,
// strains, parabola exponents, the mean modulus E_cm = 22 (f_cm / 10)^0.3 GPa,
// the tensile strengths) are those of EN 1992-1-1 Table 3.1, the lightweight
// ones those of Table 11.3.1 (E_cm · (ρ / 2200)², ε_lcu2 = η_1 ε_cu2 ≥ ε_lc2,
// ε_lcu3 = η_1 ε_cu3 ≥ ε_lc3); C100/115 keeps the strains of DIN 1045-1.
// B500A and B500B are ductility classes A and B of EN 1992-1-1 Annex C.
// The current records are stored as versioned records (itools/ubro/ubrodata.h).
#pragma once
#include "host/results.h"

enum {
    DIN1045_CONCRETE_COUNT = 5,
    DIN1045_REBAR_COUNT = 3,
    CONCRETE_GRADE_COUNT = 15,
    LIGHTWEIGHT_GRADE_COUNT = 11,
    GRADE_NAME_SIZE = 56,
};

// Program versions of the stored records.
constexpr double CONCRETE_GRADE_VERSION = 1.2;
constexpr double REBAR_GRADE_VERSION = 1.0;

struct Din1045Concrete {
    char name[24];
    double beta_WN;  // nominal strength
    double beta_R;   // design strength
    double tau011_1; // first basic shear-stress limit
    double tau011_2; // second basic shear-stress limit
    double tau02;    // basic shear-stress limit tau02
    double bond_1;   // allowed bond stress, bond area I
    double bond_2;   // allowed bond stress, bond area II
    double E_b;      // modulus of elasticity
};

struct Din1045Rebar {
    char name[24];
    double beta_S; // yield strength
    double strain_limit;
    double factor; // a dimensionless value of the grade, stored only
    double E_s;
};

struct ConcreteGrade {
    char name[GRADE_NAME_SIZE]; // at most 48 characters of text
    double f_ck;
    double alpha;    // 0.85 normal-weight, 0.80 lightweight
    double eps_c1;   // strain at peak stress, nonlinear law
    double eps_c1u;  // ultimate strain, nonlinear law
    double eps_c2;   // end of the parabola, parabola-rectangle law
    double eps_c2u;  // ultimate strain, parabola-rectangle law
    double n;        // exponent of the parabola
    int lightweight; // 0 normal-weight, else lightweight
    double density;  // dry density; 2200 for normal-weight concrete
    int auto_E;      // 1: E_cm derived from f_ck (and the density)
    double E_cm;
    // Not stored (as eps_c1 and eps_c1u): set by the initialisers, kept by
    // the reader.
    double f_ck_cube; // characteristic cube strength; 0 where none is given
    double eps_c3;    // end of the linear part of the bilinear law (negative)
    double eps_cu3;   // ultimate strain of the bilinear law (negative)
};

struct RebarGrade {
    char name[GRADE_NAME_SIZE];
    double f_yk;
    double f_tk;
    double eps_uk; // strain at maximum load, positive
    double E_s;
};

// --- DIN 1045 (7.88) ---
// Row index of the table; an index above the last row takes the last row.
void Init_Din1045_Concrete(Din1045Concrete *r, int index);
void Init_Din1045_Rebar(Din1045Rebar *r, int index);
// A user-defined old grade is not offered: reports so on standard output and
// fills B25 or BSt 500 S; returns 1.
int Define_Free_Din1045_Concrete(Din1045Concrete *r);
int Define_Free_Din1045_Rebar(Din1045Rebar *r);
// The entry points of the old records that do nothing; return 1.
int Edit_Din1045_Concrete(Din1045Concrete *r);
int Edit_Din1045_Rebar(Din1045Rebar *r);

// --- limit-state form ---
void Init_Concrete_Grade(ConcreteGrade *r, int index, int lightweight, double density);
void Copy_Concrete_Grade(ConcreteGrade *dst, const ConcreteGrade *src);
// Old grade B15..B55 (index 0..4; above 4 counts as 4) in the current form.
void Init_Legacy_Concrete_Grade(ConcreteGrade *r, int index);
void Interpolate_Concrete_Peak_Strains(double *eps_c1, double *eps_c1u, double f_ck);
double Calc_Peak_Strain(double k, double f, double E);
double Calc_Concrete_Ec0m(double f_ck);
double Calc_Concrete_Ecm(double f_ck);
double Calc_Lightweight_Eta1(double density);
double Calc_Concrete_Fctm(double f_ck, double density);
double Calc_Concrete_Fctk005(double f_ck, double density);
// Strength development with age t in days; cement class 1, 2, 3 (s = 0.38,
// 0.25, 0.20), any other 0.21.
double Calc_Concrete_Age_Factor(double t, int cement_class);
// γ = 1.3 for situation 1, 1.0 for situation 4, else 1.5; raised for high
// strengths by 1 / (1.1 − f_ck / 500000).
double Calc_Concrete_Gamma_C(double f_ck, int situation);
// 1.0 for situation 1, 1.15 for every other.
double Calc_Rebar_Gamma_S(int situation);

// Index 0 or 1: "BSt 500 (A)" / "BSt 500 (B)"; the _B500 form names them
// "B500A" / "B500B". Another index leaves r unchanged.
void Init_Rebar_Grade(RebarGrade *r, int index);
void Init_Rebar_Grade_B500(RebarGrade *r, int index);
// Old steel (index 0..2; above 2 counts as 2) in the current form.
void Init_Legacy_Rebar_Grade(RebarGrade *r, int index);

// Versioned records on the open data file (Begin_Data_Write /
// Begin_Data_Read). The writers answer IO_FAILED at the first field that
// cannot be written (a non-finite value among them). The readers answer
// IO_FAILED for a record that cannot be read whole, a newer one (after the
// message), a name that does not fit or a non-finite number; the record and
// the version stack are then as they were. eps_c1 and eps_c1u are not stored
// and keep their values.
[[nodiscard]] IoResult Write_Concrete_Grade(const ConcreteGrade *r);
[[nodiscard]] IoResult Read_Concrete_Grade(ConcreteGrade *r);
[[nodiscard]] IoResult Write_Rebar_Grade(const RebarGrade *r);
[[nodiscard]] IoResult Read_Rebar_Grade(RebarGrade *r);
