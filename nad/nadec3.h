// EN 1993 part of a national-annex parameter set: partial safety factors and
// the other nationally determined parameters of steel structures.
#pragma once
#include "nad/nadio.h"

#include <cstdio>

// EN 1993-1-1 and EN 1993-1-2.
struct NadEC3_1Params {
    int version;             // format version: 4 after init, the version read after a read
    double gamma_M0;         // resistance of cross-sections
    double gamma_M1;         // resistance of members to instability
    double gamma_M2;         // fracture in tension; bolts, welds, plates in bearing
    double gamma_M0_acc;     // the same three in the accidental situation
    double gamma_M1_acc;
    double gamma_M2_acc;
    int use_f_general_case;  // 6.3.2.2(2): f also modifies chi_LT in the general case
    double gamma_M_fi;       // EN 1993-1-2: mechanical failure in fire
    double lambda_LT0;       // 6.3.2.3(1): plateau slenderness
    double beta_LT;          // 6.3.2.3(1): correction factor beta
    int f_given;             // 1: f given by f_value; 0: f from k_c
    double f_value;
    int kc_from_table;       // 1: k_c from Table 6.6; 0: k_c given by kc
    double kc;
};

// EN 1993-1-8, EN 1993-1-5, EN 1993-1-9 and EN 1993-6.
struct NadEC3_8Params {
    int version;             // format version: 4 after init, the version read after a read
    double gamma_M3;         // slip resistance, ultimate limit state (category C)
    double gamma_M4;         // injection bolts
    double gamma_M5;         // joints of hollow sections in lattice girders
    double gamma_M6_ser;     // pins at the serviceability limit state
    double gamma_M7;         // preload of high-strength bolts
    double gamma_M3_ser;     // slip resistance, serviceability limit state (category B)
    int shear_lag_note;      // EN 1993-1-5 3.1(1): note 2 or 3
    double eta;              // EN 1993-1-5 5.1(2): shear buckling factor
    double gamma_Mf_dt_low;  // EN 1993-1-9 fatigue: damage tolerant, low consequence
    double gamma_Mf_sl_low;  // safe life, low consequence
    double gamma_Mf_dt_high; // damage tolerant, high consequence
    double gamma_Mf_sl_high; // safe life, high consequence
    double gamma_M_ser;      // EN 1993-6: serviceability of crane runways
};

struct NadEC3Params {
    int national_code;       // 0 recommended values, 1 German annex; others kept as they are
    NadEC3_1Params ec3_1;
    NadEC3_8Params ec3_8;
};

void Init_NAD_EC3(NadEC3Params *p);
void Init_NAD_EC3_DE(NadEC3Params *p);
void Init_NAD_EC3_1(NadEC3_1Params *p);
void Init_NAD_EC3_1_DE(NadEC3_1Params *p);
void Init_NAD_EC3_8(NadEC3_8Params *p);
void Init_NAD_EC3_8_DE(NadEC3_8Params *p);

// Writers: 1 when everything was written, 0 for a null argument or a failed write.
// The national code is not written (the set file's header carries it).
[[nodiscard]] WriteResult Write_NAD_EC3(FILE *f, const NadEC3Params *p);
[[nodiscard]] WriteResult Write_NAD_EC3_1(FILE *f, const NadEC3_1Params *p);
[[nodiscard]] WriteResult Write_NAD_EC3_8(FILE *f, const NadEC3_8Params *p);

// Readers (results NAD_READ_*). A block that cannot be read whole, or whose
// version is newer than 4, leaves the record as it was.
// in_section nonzero: inside the "#EC3" section of a set file; 0: an entry of
// the older set files (three layouts).
[[nodiscard]] NadReadResult Read_NAD_EC3(FILE *f, NadEC3Params *p, int in_section);
[[nodiscard]] NadReadResult Read_NAD_EC3_1(FILE *f, NadEC3_1Params *p);
[[nodiscard]] NadReadResult Read_NAD_EC3_8(FILE *f, NadEC3_8Params *p);

// 1 when different, 0 when equal (tolerance 0.0001; sub-records of an old
// version count as equal, see the source).
[[nodiscard]] DiffResult Compare_NAD_EC3(const NadEC3Params *a, const NadEC3Params *b);
[[nodiscard]] DiffResult Compare_NAD_EC3_1(const NadEC3_1Params *a, const NadEC3_1Params *b);
[[nodiscard]] DiffResult Compare_NAD_EC3_8(const NadEC3_8Params *a, const NadEC3_8Params *b);

// Copies values; the destination keeps its national code and versions.
void Copy_NAD_EC3(NadEC3Params *dst, const NadEC3Params *src);
void Copy_NAD_EC3_1(NadEC3_1Params *dst, const NadEC3_1Params *src);
void Copy_NAD_EC3_8(NadEC3_8Params *dst, const NadEC3_8Params *src);

void Set_NAD_EC3_Code(NadEC3Params *p, int national_code);
