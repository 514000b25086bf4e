// EN 1999 part of a national-annex parameter set: partial factors of aluminium
// members and joints and the constant C. The German annex keeps the
// recommended values.
#pragma once
#include "nad/nadio.h"

#include <cstdio>

struct NadEC9Params {
    int national_code;    // 0 recommended values, 1 German annex
    int version;          // 4 after init, the block version after a read
    double gamma_M0;      // resistance of cross-sections
    double gamma_M1;      // resistance of members to instability
    double gamma_M2;      // fracture in tension
    double gamma_Mp;      // pin connections
    double gamma_Mw;      // welded connections
    double gamma_M3_ser;  // slip resistance, SLS
    double gamma_M3_ult;  // slip resistance, ULS
    double gamma_Ma;      // adhesively bonded connections
    double gamma_Mp_ser;  // pins at the SLS
    double c_constant;    // 6.2.1(5): constant C of Eq. (6.15)
};

void Init_NAD_EC9(NadEC9Params *p);
void Init_NAD_EC9_DE(NadEC9Params *p);
// Writes the block (version 4); 1 when written.
[[nodiscard]] WriteResult Write_NAD_EC9(FILE *f, const NadEC9Params *p);
// Reads a block of version 1 to 4 (results NAD_READ_*); a block that cannot be
// read whole, or a newer one, leaves the record as it was.
[[nodiscard]] NadReadResult Read_NAD_EC9(FILE *f, NadEC9Params *p);
void Set_NAD_EC9_Code(NadEC9Params *p, int national_code);
// 1 when the records are EQUAL (codes equal, values within 0.0001); 0 when
// they differ or a pointer is null.
[[nodiscard]] SameResult Compare_NAD_EC9(const NadEC9Params *a, const NadEC9Params *b);
// Copies the national code and the ten values, not the version.
void Copy_NAD_EC9(NadEC9Params *dst, const NadEC9Params *src);
