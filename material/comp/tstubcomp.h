// Equivalent T-stub in compression of EN 1993-1-8 6.2.5: a base plate under a
// column plate, or a T-stub flange, in contact with concrete or grout. The
// design bearing strength of the joint f_jd, the additional bearing width c,
// the effective length and width and the resistance F_C,Rd, the check of a
// design compression force, and the record's family. Lengths in mm,
// stresses in N/mm², forces in N.
#pragma once
#include "host/results.h"
#include "material/gammam.h"
#include "material/plate.h"

#include <cstdio>

#define TSTUB_COMPRESSION_BLOCK_VERSION 1

// Result flag: the calculation failed.
enum { TSTUB_COMPRESSION_FAILED = 2 };

struct TStubCompression {
    PlateRecord plate;         // the base plate (index "p") or the T-stub flange (index "f")
    double beta_j;             // joint coefficient
    double A_ratio;            // A_c1 / A_c0
    double f_ck;               // characteristic concrete or grout strength
    double c_1;                // projection beyond the column plate, or on the first side
    double c_2;                // projection on the second side; below 0.1: base plate
    double t_s;                // thickness of the column plate or of the web
    double b_s;                // width of the column plate
    double F_C_Ed;             // design compression force
    int owner_setting;         // copied from the owning record; not read here
    int check;                 // check F_C,Ed against F_C,Rd
    int summary;               // print the largest utilisation and the verdict
    PartialFactorRecord *partial_factors; // gamma_M0 is read; owned by the owning record
    double l_eff, b_eff;       // results
    int flags;                 // TSTUB_COMPRESSION_FAILED
    double F_C_Rd;
    double c;                  // additional bearing width c_max
    double U;                  // largest utilisation; -1 after refused input
};

// An owning record that begins with its partial factors and two int
// settings (the owner's own and its check switch) and embeds the T-stub.
struct TStubCompressionOwner {
    PartialFactorRecord partial_factors;
    int owner_setting;
    int check;
    TStubCompression tstub;
};

// The results flags, F_C,Rd, c and U are left as they are.
void Init_TStub_Compression(TStubCompression *t);
// Passed when the input is usable (or without a record). Besides the
// geometry and f_ck it refuses numbers that are not finite, a joint
// coefficient or area ratio of 0 or less, a missing gamma_M0 and the
// concrete factors of the national annex (gamma_c, alpha_cc) when they are
// missing. Message boxes only with the interactive flag, never in refresh
// mode.
[[nodiscard]] CheckResult Check_TStub_Compression(TStubCompression *t, FILE *file, int interactive, int label);
void Copy_TStub_Compression(const TStubCompression *src, TStubCompression *dst);
[[nodiscard]] IoResult Write_TStub_Compression(FILE *f, const TStubCompression *t);
// A block that cannot be read whole leaves the record as it was.
[[nodiscard]] IoResult Read_TStub_Compression(FILE *f, TStubCompression *t);
void Link_TStub_Compression(TStubCompressionOwner *owner);
// Non-zero (TSTUB_COMPRESSION_FAILED) when the input was refused or the
// check failed; a resistance of 0 under a design force fails as well. The
// concrete's gamma_c is that of the persistent and transient design
// situations of the EC2 part of the national-annex set in force.
[[nodiscard]] int Calc_TStub_Compression(TStubCompression *t, FILE *file, int level);
void Print_TStub_Compression_Input(const TStubCompression *t, FILE *file, int level);

// gamma_c and alpha_cc of the concrete in f_cd = alpha_cc f_ck / gamma_c,
// from the EC2 part of the national-annex set in force.
void Get_TStub_Concrete_Factors(double *gamma_c, double *alpha_cc);
