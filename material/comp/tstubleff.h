// Effective lengths of a T-stub: sum l_eff,1 = min(l_eff,nc, l_eff,cp) for
// mode 1 and sum l_eff,2 = l_eff,nc for mode 2, of a single bolt row or of a
// group of rows (EN 1993-1-8 Tables 6.4 to 6.6, four-bolt rows by their
// method).
#pragma once
#include "material/comp/tstub.h"
#include "material/comp/tstubrow.h"

#include <cstdio>

// Fills sum_leff_1 and sum_leff_2 (-1 when refused; untouched with given
// lengths). With the pattern flag a single row gets the unreduced pattern
// lengths l_eff,cp and l_eff,nc and prints neither heading nor mode lines.
void Calc_TStub_Leff(TStub *t, int kind, double d_p, FILE *file, int level, int pattern);

// The row block of a T-stub for its kind.
void Fill_TStub_Row(const TStub *t, int kind, TStubRowLeff *row);
