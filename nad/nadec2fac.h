// EC2 partial factors of the national-annex set in force, in the tools
// library's numbering of design situations:
//   0 persistent/transient, 1 accidental, 2 seismic, 3 fatigue, 4 accidental.
// The cache is a copy of the EN 1992-1-1 part of the set (nad/nadec2.h) and
// is refreshed from the set in force by the functions that say so.
#pragma once
#include "nad/nadec2.h"

enum { EC2_SITUATION_COUNT = 5 };

struct EC2FactorCache {
    int national_code;
    double gamma_c[EC2_SITUATION_COUNT];
    double gamma_s[EC2_SITUATION_COUNT];
    double gamma_c_sls, gamma_s_sls;
    double alpha_cc;  // reduction factor of the concrete compressive strength
    double alpha_lct; // reduction factor of the tensile strength of lightweight concrete
};

// Copies the factors of the set in force into the cache; returns the set's
// EN 1992 record.
NadEC2Params *Refresh_EC2_Factor_Cache(void);
NadEC2Params *Refresh_EC2_Factors(void);
// Refreshes the cache and returns it.
const EC2FactorCache *Get_EC2_Factor_Cache(void);
// γc and γs of a situation as last copied (the cache is filled first when it
// never was); NaN for a situation outside 0 ... 4, so that no check can pass
// on it.
double Get_EC2_Gamma_C(int situation);
double Get_EC2_Gamma_S(int situation);
// Refreshes the cache, then x · αcc / γc of the situation; NaN for an unknown
// situation or a γc that is not a positive finite number.
double Calc_EC2_Design_Strength(double x, int situation);
// The start of a run: the cache empty, to be filled at the next use.
void Reset_EC2_Factor_Cache(void);
