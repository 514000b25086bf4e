// Thin-walled solver, outline mode: shear flows for unit shear forces along
// the shear order, the closed cells for shear and St Venant torsion, the
// torsional shear flow, shear flows at a point and their extremes, and the
// shear and torsion steps of a calculation.
#pragma once
#include "kvixextr/dwqb/dwqbgeom.h"
#include "kvixextr/dwqb/dwqbtree.h"

struct DwqbLine;

// q at xi from six values: start, end and the deviations from the straight
// interpolation at -0.6, -0.2, 0.2, 0.6.
double Eval_DWQB_Line_Values(const double values[6], double xi);
// The same curve evaluated from the six samples it passes through (the
// values at xi = -1, -0.6, -0.2, 0.2, 0.6, 1) by Lagrange's form.
double Eval_DWQB_Line_Samples(const double values[6], double xi);
// An evaluation of six stored values of a line at xi (one of the two above).
typedef double (*DwqbLineValuesEval)(const double values[6], double xi);

// User record of the first pass.
enum {
    DWQB_P1_F1Y = 0,
    DWQB_P1_F2Y,
    DWQB_P1_F1Z,
    DWQB_P1_F2Z, // ∫q e ds
    DWQB_P1_E11,
    DWQB_P1_E12,
    DWQB_P1_E22, // ∫q q/t ds
    DWQB_P1_MT,  // torque of the cell flows
    DWQB_P1_COUNT
};
struct DwqbPassOneRecord {
    DwqbPartValues section;
    DwqbPartValues part;
    double sums[DWQB_P1_COUNT];
    int n_cells;
};
int Begin_DWQB_Shear_Pass(DwqbPartResult *section, void *record);
int Begin_DWQB_Part_Shear_Pass(DwqbPartResult *part, void *record);
// on_shear_entry: the partial static moments of the part's principal
// coordinates along the line, continued from the entry's start node, and the
// open warping increment of the line on its own.
int Calc_DWQB_Entry_Shear_Flows(DwqbShearOrderEntry *entry, void *record);
// on_part_end: shear flows per unit V_y and V_z, closed cells (with the
// torsion flows), the part's warping continuity and the line and part
// integrals. Returns 1; a part whose cells or warping fail leaves the error
// word set (7, 13 or 14).
int Finish_DWQB_Part_Shear(DwqbPartResult *part, void *record);

// At xi of a line: q_1, q_2 (turned by -angle, plus the current part's
// principal angle in mode 1), q_T, the St Venant factor and 1/t; with the
// stress flag the flows divided by t. The fourth value is left 0 unless the
// section's I_T is positive, the fifth 0 for zero thickness. Returns 1.
int Calc_DWQB_Line_Shear_Flow_At(const DwqbLine *line, int mode, double xi, double angle, int stress, double out[5]);
// The same with the flows evaluated by eval (Eval_DWQB_Line_Values when none).
int Calc_DWQB_Line_Shear_Flow_With(const DwqbLine *line, int mode, double xi, double angle, int stress,
                                   DwqbLineValuesEval eval, double out[5]);

struct DwqbShearExtremesState {
    int started;
    int mode;
    int n;
    int stress;
    double angle;
    double *min; // five values
    double *max;
    DwqbLineValuesEval eval; // none: Eval_DWQB_Line_Values
};
int Update_DWQB_Shear_Flow_Extremes(DwqbLine *line, int kind, void *state);
// Extremes of the five values over n points of every line (n < 2: 11); each
// output may be absent. Returns 1.
int Calc_DWQB_Shear_Flow_Extremes(int mode, int n, double angle, int stress, double *min5, double *max5);

// The shear step: the first pass, the values stored at the first root, the
// scaling of the torsional flows to a unit torque and the warping step.
// Returns 1 (failures of a part are left in the error word).
int Calc_DWQB_Shear_Results(void);
// The torsion step: the second pass and its values at the first root.
// Returns 1.
int Calc_DWQB_Torsion_Results(void);
