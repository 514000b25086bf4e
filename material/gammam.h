// Partial safety factor record: one complete set of the factors gamma_M of
// EN 1993-1-8 Table 2.1 and its neighbours for a connection or a check,
// either following the national-annex set in force or the user's own.
#pragma once
#include "host/results.h"

#include <cstdio>

// Set kinds: the steel set (EC3) and the aluminium set (EC9).
enum { PSF_SET_STEEL = 0, PSF_SET_ALUMINIUM = 2 };

#define PSF_BLOCK_VERSION 2
#define PSF_JOINT_FACTORS 9

struct PartialFactorRecord {
    int from_annex;       // 1: follows the national-annex set in force; 0: user values
    double gamma_M0;      // resistance of cross-sections
    double gamma_M1;      // members, instability
    double gamma_M2;      // bolts, welds, plates in bearing, net sections
    double gamma_M3;      // slip resistance, ultimate limit state (category C)
    double gamma_M4;      // bearing of injection bolts
    double gamma_M5;      // joints of hollow section lattice girders
    double gamma_M6_ser;  // pins, serviceability
    double gamma_M7;      // preload of high-strength bolts
    double gamma_M3_ser;  // slip resistance, serviceability (category B)
    double gamma_M_ser;   // serviceability
    double gamma_M_fi;    // members in fire
    int set_kind;         // PSF_SET_STEEL, PSF_SET_ALUMINIUM; others: no set
};

// Fills the nine joint factors (gamma_M0 .. gamma_M3_ser) from the set in
// force; returns the part record used (NadEC3Params or NadEC9Params) or none.
const void *Get_NAD_Partial_Factors(int set_kind, double *factors);
double Get_NAD_Gamma_M_Ser(void);
double Get_NAD_Gamma_M_Fi(void);
// The record family answers as the material's (material.h): the compare
// SameResult (1 equal within 0.01), the file block IoResult (1 failed).
void Refresh_Partial_Factors(PartialFactorRecord *p);
void Init_Partial_Factors(PartialFactorRecord *p);
void Copy_Partial_Factors(const PartialFactorRecord *src, PartialFactorRecord *dst);
[[nodiscard]] SameResult Compare_Partial_Factors(const PartialFactorRecord *a, const PartialFactorRecord *b);
[[nodiscard]] IoResult Write_Partial_Factors(FILE *f, const PartialFactorRecord *p);
[[nodiscard]] IoResult Read_Partial_Factors(FILE *f, PartialFactorRecord *p);
void Print_Partial_Factors(const PartialFactorRecord *p, FILE *file, int flags);

// A partial factor a check can divide by: finite and above 0.001
// (TOL_PRESENT). Fails for a missing factor, NaN, an infinity or a factor of
// 0.001 or less, and then writes a red verdict line with a file; the
// subscript names the factor ("M2").
[[nodiscard]] CheckResult Check_Partial_Factor(FILE *file, const char *subscript, double gamma);
// The red line of a factor Check_Partial_Factor refuses; nothing without a
// file.
void Print_Partial_Factor_Refusal(FILE *file, const char *subscript, double gamma);
// The same red line into a data check's report (nothing for a usable
// factor; the report failed otherwise); answers as Check_Partial_Factor.
struct InputCheckReport;
[[nodiscard]] CheckResult Note_Partial_Factor(InputCheckReport *report, const char *subscript, double gamma);
// 1 for a partial factor a check can divide by: finite and above 0.001.
int Is_Usable_Partial_Factor(double gamma);
