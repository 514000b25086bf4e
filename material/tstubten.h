// Tension resistance F_T,Rd of an equivalent T-stub (EN 1993-1-8 Table 6.2):
// modes 1 to 3 with method 1 or 2, backing plates, the prying check and three
// methods for four bolts per row, then the L-stub halving, the limits of the
// beam flange and of the welds, the load check and the verdict.
#pragma once
#include "material/tstub.h"

#include <cstdio>

// Computes F_T_Rd, leff_used, omega_F, U_max and status; 1 when the check
// failed. The caller sets sum_leff_1, sum_leff_2, e_min, m_calc and
// partial_factors first. With the component flag an input error returns 1 at
// once, without a verdict.
int Calc_TStub_Tension(TStub *t, FILE *file, int level, int component);

// The preparation that the tension check and the record check share: result
// and widths cleared, the four-bolt settings, the kind of a T-stub with given
// lengths, the bolt made an ordinary bolt in a normal hole.
void Prepare_TStub(TStub *t);
// Washer diameter d_p of the T-stub's bolt (the size table's for a standard
// size, whether or not the bolt was checked before).
double Get_TStub_Washer_Diameter(const TStub *t);
// The dimension, row-count, plate and bolt checks of the
// input: fails when one fails. Message boxes only with the interactive flag.
[[nodiscard]] CheckResult Check_TStub_Input(TStub *t, FILE *file, int interactive, const char *box_title,
                                            const char *line_title);
