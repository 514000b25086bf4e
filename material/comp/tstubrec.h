// Record family of the equivalent T-stub: the input check, the copy, the file
// block (version 8) and its reader of the older versions, the link to an
// owning record, the L-stub rule, the input print and the note on the
// methods for four bolts per row.
#pragma once
#include "material/comp/tstub.h"

#include <cstdio>

#define TSTUB_BLOCK_VERSION 8
#define TSTUB_GEOMETRY_VERSION 5

// An owning record that begins with its partial factors and two ints, the
// owner's flag and its loads switch, and embeds a T-stub.
struct TStubOwner {
    PartialFactorRecord partial_factors;
    int owner_flag;
    int loads_given;
    TStub tstub;
};

// Connection types of the four-bolt note.
enum { TSTUB_CONNECTION_IH4 = 0, TSTUB_CONNECTION_IH2 = 1 };

// The record family answers as the material's (material.h): the input check
// CheckResult (1 failed), the file block IoResult (1 failed; a failed read
// leaves the record as it was).
[[nodiscard]] CheckResult Check_TStub(TStub *t, FILE *file, int interactive, int tension);
void Copy_TStub(const TStub *src, TStub *dst);
[[nodiscard]] IoResult Write_TStub(FILE *f, const TStub *t);
[[nodiscard]] IoResult Read_TStub(FILE *f, TStub *t);
void Link_TStub_Owner(TStubOwner *owner);
// 1 when the T-stub is an L-stub whose resistance is halved, else 0.
[[nodiscard]] int Is_TStub_Halved(const TStub *t);
void Print_TStub_Input(const TStub *t, FILE *file, int level);
void Print_TStub_Four_Bolt_Note(int method, int connection, FILE *file, int level);
