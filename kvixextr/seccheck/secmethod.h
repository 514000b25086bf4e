// Selection of the methods of a section check from its options word, the
// section request and the option values of the check data.
#pragma once
#include "kvixextr/seccheck/secchkdata.h"

// Bits of the method word.
constexpr int SECMETH_INTERACTION = 0x1; // plate-part N-V-M interaction
constexpr int SECMETH_SIGMA = 0x4; // sigma against f_y,d
constexpr int SECMETH_TAU = 0x8; // tau against tau_R,d
constexpr int SECMETH_SIGMA_V = 0x10; // sigma_v against sigma_v,R,d
constexpr int SECMETH_EL747 = 0x20; // DIN 18800-1 element 747
constexpr int SECMETH_EL749 = 0x40; // element 749
constexpr int SECMETH_EL750 = 0x80; // element 750
constexpr int SECMETH_COMPRESSION = 0x100;
constexpr int SECMETH_TENSION = 0x200;
constexpr int SECMETH_ELASTIC = 0x3fc; // any elastic check
constexpr int SECMETH_FIRE = 0x400;
constexpr int SECMETH_CT = 0x1000; // c/t classification
constexpr int SECMETH_BUCKLING_1 = 0x10000;
constexpr int SECMETH_BUCKLING_2 = 0x20000;
constexpr int SECMETH_BUCKLING_3 = 0x40000;
constexpr int SECMETH_BUCKLING = 0x70000;
constexpr int SECMETH_TSV = 0x100000; // partial internal forces, I-type sections
constexpr int SECMETH_NO_EL755 = 0x200000; // no limitation of the limit moments by element 755
constexpr int SECMETH_PLO = 0x400000; // strain iteration
constexpr int SECMETH_TSV_EX = 0x1000000; // partial internal forces, general thin-walled sections
constexpr int SECMETH_PLASTIC = 0x1500001; // interaction or any plastic method

// Elastic fallback set of a code set: 0x10 for code set 1, else 0x3fc.
int Get_Elastic_Fallback_Methods(int code_set);

// options: two ints or none; name: the section name (profile name from its
// fifth character); three_d: 1 for forces about the principal axes in space.
int Select_Section_Check_Methods(const int *options, const SectionRequest *request, const char *name,
                                 const SectionCheckData *data, int three_d);
