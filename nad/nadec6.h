// EN 1996 part of a national-annex parameter set: partial factors of masonry.
#pragma once
#include "nad/nadio.h"

#include <cstdio>

struct NadEC6Params {
    int national_code;             // 0 recommended values, 1 German annex
    double gamma_M_masonry[3];     // ULS: persistent/transient, accidental, seismic
    double gamma_M_masonry_sls;    // SLS
};

void Init_NAD_EC6(NadEC6Params *p);
void Init_NAD_EC6_DE(NadEC6Params *p);
// Writes the block (version 1); 1 when written.
[[nodiscard]] WriteResult Write_NAD_EC6(FILE *f, const NadEC6Params *p);
// Reads a block (results NAD_READ_*); a block that cannot be read whole, or a
// newer one, leaves the record as it was.
[[nodiscard]] NadReadResult Read_NAD_EC6(FILE *f, NadEC6Params *p);
void Set_NAD_EC6_Code(NadEC6Params *p, int national_code);
// 1 when the records are EQUAL (codes equal, factors within 0.0001); 0 when
// they differ or a pointer is null.
[[nodiscard]] SameResult Compare_NAD_EC6(const NadEC6Params *a, const NadEC6Params *b);
void Copy_NAD_EC6(NadEC6Params *dst, const NadEC6Params *src);
