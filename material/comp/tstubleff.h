// Effective lengths of a T-stub: sum l_eff,1 = min(l_eff,nc, l_eff,cp) for
// mode 1 and sum l_eff,2 = l_eff,nc for mode 2, of a single bolt row or of a
// group of rows (EN 1993-1-8 Tables 6.4 to 6.6, four-bolt rows by their
// method).
#pragma once
#include "material/comp/tstub.h"
#include "material/comp/tstub4b.h"
#include "material/comp/tstubrow.h"

#include <cstdio>

// One row's lengths in the form its T-stub takes: four bolts by their
// method, else by the kind's table.
struct TStubLeffRow {
    bool four = false;
    TStubRowCheck plain;
    TStubFourBoltCheck bolts4;
    const TStubRowLeff &result() const { return four ? bolts4.row : plain.row; }
};

// What the effective lengths of a T-stub came to, as a record: the row (a
// single row) or the end row, the inner row and the plain inner rows of a
// group, the patterns' sums and Σl_eff,1, Σl_eff,2.
struct TStubLeffCheck {
    bool formed = false;          // worked out: neither given nor refused (no line)
    int kind = TSTUB_COLUMN_FLANGE;
    bool pattern = false;         // a single row's unreduced pattern lengths
    bool single = true;
    bool four = false;            // four bolts per row (a group of them: 0)
    char part[48] = {};           // the flange named in the heading
    int rows = 1;
    bool next = false;            // a group next to a stiffener or the beam flange
    bool of_single_rows = false;  // the group's lengths from the single rows' values
    int inner = 0;                // plain inner rows of a group
    TStubLeffRow row;             // a single row
    TStubLeffRow end, in, plain;  // a group's end row, inner row, plain inner row
    bool plain_used = false;
    double cp = 0.0, nc = 0.0;    // the patterns (a single row's pair)
    double sum_leff_1 = -1.0, sum_leff_2 = -1.0;
};

// Fills t's sum_leff_1 and sum_leff_2 (-1 when refused; untouched with given
// lengths) and normalises its rows; nothing written. With the pattern flag a
// single row gets the unreduced pattern lengths l_eff,cp and l_eff,nc (and
// prints neither heading nor mode lines).
[[nodiscard]] TStubLeffCheck Calc_TStub_Leff(TStub *t, int kind, double d_p, int pattern);
// Its lines: the heading above level 0 (none for a single row's pattern),
// the rows' lines (above level 1; alpha's error line at every level), the
// group's sums above level 1 and the mode lines above level 0.
void Print_TStub_Leff(FILE *file, int level, const TStubLeffCheck &check);

// The row block of a T-stub for its kind.
void Fill_TStub_Row(const TStub *t, int kind, TStubRowLeff *row);
