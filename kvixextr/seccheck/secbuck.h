// Flexural buckling of a compression member (EN 1993-1-1 6.3.1): the
// buckling curve of Table 6.2 for a section and the check about one or two
// axes, the last step of the section check (seccheck.h).
//
// Units: N in kN (compression negative), lengths of the check data in m,
// section values in cm, strengths in N/mm² (kN/cm² inside).
#pragma once
#include <cstdio>
#include <string>

struct SectionValues;

// Buckling curves (EN 1993-1-1 Table 6.1).
enum { BUCKLING_CURVE_UNKNOWN = -1, BUCKLING_CURVE_A0 = 0, BUCKLING_CURVE_A = 1, BUCKLING_CURVE_B = 2,
       BUCKLING_CURVE_C = 3, BUCKLING_CURVE_D = 4 };

// Result bits of the buckling check (bits of the section check's result word).
enum {
    BUCKLING_RESULT_FIRST = 0x10000,  // check about the first axis made
    BUCKLING_RESULT_SECOND = 0x20000, // check about the second axis made
    BUCKLING_RESULT_THIRD = 0x40000,  // carried only
    // The check could not be made (unknown curve, no section values, a moment
    // of inertia of practically 0, values that cannot be judged); U_b is then
    // BUCKLING_UNJUDGED. Always together with 0x8000, the section check's
    // "not verified" bit.
    BUCKLING_RESULT_FAILED = 0x80000 | 0x8000
};

// U_b of a buckling check that could not be made: a ratio that cannot be formed.
#define BUCKLING_UNJUDGED 1000.0

// The curve of Table 6.2. second_axis: 0 buckling about y (column y-y), 1
// about z. grade_id: S460 N/NL and S460 M/ML (rows 12 and 13) count as high
// strength. profile_class: Get_Profil_Class of a library profile or the
// request kind of a user-dimensioned shape (1 I, 2 T, 3 U, 4 rectangular
// hollow, 5 L, 6 Z, 7 circular hollow, 8 and 10 boxes, 9 Pi, 11 flat, 12
// round bar, 13 I with unequal flanges). h_b: h/b; t: flange thickness (mm);
// library_row > 0: a rolled profile of the library, else a welded shape.
// Hollow sections take curve c (cold formed). Returns the curve, or
// BUCKLING_CURVE_UNKNOWN for a section that Table 6.2 does not cover (Z, Pi,
// boxes, a rolled I with h/b > 1.2 and t > 100 mm).
[[nodiscard]] int Select_Buckling_Curve(int second_axis, int grade_id, int profile_class, double h_b, double t,
                                        int library_row);
// The imperfection factor alpha of a curve; 0 for BUCKLING_CURVE_UNKNOWN.
double Get_Buckling_Curve_Alpha(int curve);
// "a0", "a", "b", "c", "d"; "?" for any other index.
const char *Get_Buckling_Curve_Name(int curve);
// chi of the relative slenderness for alpha (6.49), at most 1; -1 for a
// slenderness or alpha that is negative or not finite.
double Calc_Buckling_Reduction(double lambda_bar, double alpha);
// The same with phi = 0.5 (1 + alpha (lambda_bar - lambda_0) + lambda_bar²):
// lambda_0 0.2 the steel curves, 0 the fire curve of EN 1993-1-2 4.2.3.2 and
// the aluminium class B, 0.1 class A (EN 1999-1-1 6.3.1.2); -1 for a value
// that is negative or not finite.
double Calc_Buckling_Reduction_Plateau(double lambda_bar, double alpha, double lambda_0);
// alpha of the fire curve, 0.65 sqrt(235/f_y) with f_y (N/mm²) at 20 °C; -1
// for an f_y that is not positive or not finite.
double Get_Fire_Buckling_Alpha(double fy);

// What the check takes from the section check.
struct SectionBucklingInput {
    double N;              // kN, compression negative
    int code_set;          // low 16 bits of options word 0 (1 steel EN 1993, 2 aluminium)
    int grade;             // the request's grade id
    int kind;              // request kind (99 imported)
    int library_row;       // the request's library row (> 0 rolled profile)
    const char *name;      // section name: profile name from the fifth character, '-' first: turned
    int methods;           // method word: 0x10000, 0x20000, 0x40000 and fire 0x400
    double gamma_M1;
    int three_d;           // 1: forces about the principal axes in space
    const SectionValues *values; // section values of the section; none without section model
    double beta_y, l_y;    // first axis, length in m
    double beta_z, l_z;    // second axis
    double k_y_theta, k_e_theta; // fire reductions of f_y and E
};

// The check (the method word holds 0x10000 and/or 0x20000; 0x40000 alone
// checks nothing). N >= 0 needs no check: U_b = 0 and the method word's
// buckling bits. Otherwise per axis: L_cr = beta·L, lambda_bar =
// L_cr/(i·lambda_1), chi of the curve, N_b,Rd = chi·A·f_y/gamma_M1, U =
// -N/N_b,Rd; U_b the larger of both. Contract: the curve is that of the
// material and the situation, not always Table 6.2: in fire (0x400, steel)
// the curve of EN 1993-1-2 4.2.3.2 with f_y·k_y,theta and E·k_E,theta
// (gamma_M1 is divided as given: the caller's factor of the situation),
// printed "alpha[fi]"; aluminium (code set 2) the curve of its alloy's
// buckling class A or B, printed "alpha[A]" or "alpha[B]"; aluminium in
// fire, or an alloy of neither class, is refused as a check that cannot be
// made. Answer: the result bits;
// BUCKLING_RESULT_FAILED with *u_b = BUCKLING_UNJUDGED when the check cannot
// be made. print (may be none) gets the account, each line beginning with
// prefix.
int Check_Section_Buckling(const SectionBucklingInput *in, double *u_b, FILE *print, const char *prefix);
// The same with the account appended to the text (none: no account).
int Check_Section_Buckling_Text(const SectionBucklingInput *in, double *u_b, std::string *print, const char *prefix);
