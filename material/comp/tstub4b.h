// Effective lengths of an end-plate bolt row with four bolts (two inner bolts
// beside the beam web, one outer bolt on each side), which EN 1993-1-8 does
// not treat: three methods from the literature, 0 research report,
// 1 dissertation, 2 textbook (the default).
#pragma once
#include "material/comp/tstubrow.h"

#include <cstdio>

// Method of the four-bolt rows.
enum { TSTUB_FOUR_BOLT_REPORT = 0, TSTUB_FOUR_BOLT_DISSERTATION = 1, TSTUB_FOUR_BOLT_TEXTBOOK = 2 };

// The row's e holds w_3 (outer bolt to the plate edge) and w holds w_2 (inner
// to outer bolt); the extended part derives w_1 = b_p - 2 (w_2 + w_3). All
// results are cleared first; a method not provided for the row kind leaves
// them 0 and prints nothing.
void Calc_TStub_Leff_Four_Bolts(TStubRowLeff *row, int method, FILE *file, int level);

// Name of the source of a four-bolt method (dative, for "nach ..."); empty
// for an unknown method.
const char *Get_TStub_Four_Bolt_Source(int method);
