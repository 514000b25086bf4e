// Tension resistance F_T,Rd of an equivalent T-stub (EN 1993-1-8 Table 6.2):
// modes 1 to 3 with method 1 or 2, backing plates, the prying check and three
// methods for four bolts per row, then the L-stub halving, the limits of the
// beam flange and of the welds, the load check and the verdict.
#pragma once
#include "material/comp/tstub.h"

#include <cstdio>

// Computes F_T_Rd, leff_used, omega_F, U_max and status; 1 when the check
// failed. The caller sets sum_leff_1, sum_leff_2, e_min, m_calc and
// partial_factors first. With the component flag an input error returns 1 at
// once, without a verdict. A label (a row's "Reihe 2") is repeated in the
// heading of the tension check, so that the check still names its row where
// a page breaks between the row's effective lengths and it.
int Calc_TStub_Tension(TStub *t, FILE *file, int level, int component, const char *label = nullptr);

// Outcomes of Calc_TStub_Group_Tension.
enum TStubGroupResult { TSTUB_GROUP_DONE = 0, TSTUB_GROUP_NO_E_MIN = 1, TSTUB_GROUP_TENSION_FAILED = 2 };
// Puts a group of rows on the T-stub and computes its tension resistance:
// the group's effective lengths and row count, the geometry e, e_1, m of its
// rows, e_min between the widths b_1 and b_2 (kind as Calc_TStub_E_Min), then
// Calc_TStub_Tension as a component (with the label, none by default). The
// resistance is in the T-stub after TSTUB_GROUP_DONE.
TStubGroupResult Calc_TStub_Group_Tension(TStub *t, int kind, double b_1, double b_2, int rows, double leff_1,
                                          double leff_2, double e, double e_1, double m, FILE *file, int level,
                                          const char *label = nullptr);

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
