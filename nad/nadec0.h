// EN 1990 part of a national-annex parameter set: partial factors of the
// actions and combination factors, for buildings and for bridges. It carries
// no national code.
#pragma once
#include "nad/nadio.h"

#include <cstdio>

// Design situations (first index of the gamma_F arrays).
enum {
    NAD_EC0_PERSISTENT = 0, // persistent and transient
    NAD_EC0_ACCIDENTAL = 1,
    NAD_EC0_SEISMIC = 2,
    NAD_EC0_SLS = 3         // serviceability and fatigue checks
};

#define NAD_EC0_VALUE_COUNT 383

struct NadEC0Params {
    int version;                    // block version last read; 0 after init
    double build_gamma_F[4][7][2];  // situation x action x (sup, inf)
    double build_psi[12][4];        // category x (psi0, psi1, psi2, psi2E)
    double bridge_gamma_F[4][15][2];
    double road_psi[14][3];
    double foot_psi[7][3];
    double rail_psi[31][3];         // rows 1, 2 and 9 hold markers for the factor a in psi1
    double rail_a[3];               // factor a with 1, 2, 3 and more tracks loaded
};

void Init_NAD_EC0(NadEC0Params *p);

// Writes the block (always version 5) with two decimals; 1 when written.
[[nodiscard]] WriteResult Write_NAD_EC0(FILE *f, const NadEC0Params *p);

// Reads a block over the record (results NAD_READ_*): what the block's version
// does not hold keeps the record's value. A block that cannot be read whole,
// or is newer than version 5, leaves the record as it was. in_section 0: an
// entry of the older set files, where the block follows the title " Lastfaktoren".
[[nodiscard]] NadReadResult Read_NAD_EC0(FILE *f, NadEC0Params *p, int in_section);

// 1 when any of the 383 values differ by more than 0.0001, else 0.
[[nodiscard]] DiffResult Compare_NAD_EC0(const NadEC0Params *a, const NadEC0Params *b);

// Copies the 383 values, not the version.
void Copy_NAD_EC0(NadEC0Params *dst, const NadEC0Params *src);
