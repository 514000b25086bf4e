// Effective lengths of an end-plate bolt row with four bolts (two inner bolts
// beside the beam web, one outer bolt on each side), which EN 1993-1-8 does
// not treat: three methods from the literature, 0 research report,
// 1 dissertation, 2 textbook (the default).
#pragma once
#include "material/comp/tstubrow.h"

#include <cstdio>

// Method of the four-bolt rows.
enum { TSTUB_FOUR_BOLT_REPORT = 0, TSTUB_FOUR_BOLT_DISSERTATION = 1, TSTUB_FOUR_BOLT_TEXTBOOK = 2 };

// The shapes of row the methods know: in the extended part, the first inner
// row next to the tension flange or stiffener, the others (textbook only).
enum { TSTUB_FOUR_NONE = 0, TSTUB_FOUR_EXTENSION = 1, TSTUB_FOUR_FIRST_INNER = 2, TSTUB_FOUR_OTHER = 3 };

// What a four-bolt row came to, as a record: the row block with its
// results, the candidate lengths by their number (index 1 on) and, in the
// extended part, which of them joined the minimum; the dissertation's angles;
// alpha with the inner bolt's edge distance where the row asked for it.
struct TStubFourBoltCheck {
    TStubRowLeff row{};
    int method = TSTUB_FOUR_BOLT_TEXTBOOK;
    int shape = TSTUB_FOUR_NONE;      // none: no lengths, no line
    double w1 = 0.0;                  // extended part: b_p - 2 (w_2 + w_3)
    double cp[7] = {}, nc[7] = {};
    bool cp_in[7] = {}, nc_in[7] = {};
    bool nc_formed = false;           // first inner row: m and m_2 above 0
    double sin_b = 0.0, cos_a = 0.0, sin_g = 0.0;
    bool alpha_asked = false;
    double e_inner = 0.0;             // w_2 + w_3
    TStubAlphaCheck alpha;
};

// The row's e holds w_3 (outer bolt to the plate edge) and w holds w_2 (inner
// to outer bolt); the extended part derives w_1 = b_p - 2 (w_2 + w_3). All
// results are cleared first; a method not provided for the row kind leaves
// them 0 (shape none).
[[nodiscard]] TStubFourBoltCheck Calc_TStub_Leff_Four_Bolts(const TStubRowLeff &row, int method);
// The row's lines (heading and results above level 0, the candidates above
// level 1, alpha's line at its own levels).
void Print_TStub_Four_Bolt_Row(FILE *file, int level, const TStubFourBoltCheck &check);

// Name of the source of a four-bolt method (dative, for "nach ..."); empty
// for an unknown method.
const char *Get_TStub_Four_Bolt_Source(int method);
