// Thin-walled solver, outline mode: warping ordinates of the lines, their
// continuity over a part, the shear centre and warping constant from summed
// integrals, the warping step and the second pass (sectorial static moments
// and secondary shear flows).
#pragma once
#include "kvixextr/dwqb/dwqbrbuf.h"
#include "kvixextr/dwqb/dwqbshr.h"
#include "kvixextr/dwqb/dwqbtree.h"

struct DwqbLine;

// ω of a line on its own with the pole at the origin, from 0 at node A.
double Calc_DWQB_Open_Warping_Increment(const DwqbLine *line, double xi);
// ω at xi of a line: the open increment from node A with the pole at the
// origin, plus the line result's ω_A, minus ψ times the integral of ds/t from
// A (0 without a line result).
double Calc_DWQB_Warping_Ordinate_At(const DwqbLine *line, double xi);
// Makes ω continuous over the lines of a part along its shear order (lines
// in a closed cell meet at the cell's cut only after the cells are closed).
// Returns 1, or 0 when lines of the part stay unreached (traced "mlines !=
// nlines" and left in the error word as 14 unless it holds an earlier
// problem; their ω stays).
int Calc_Part_Warping(DwqbPartResult *part);

// on_shear_entry callback: moves the line's ω by -d with its sectorial
// integrals, and those of the section's block when it is given, and records
// the reference point (y_P, z_P) of the line's ω. Returns 1.
struct DwqbShiftRecord {
    double *section; // the section's value block, or none
    double d, y_p, z_p;
};
int Shift_DWQB_Line_Warping(DwqbShearOrderEntry *entry, void *record);

// Shear centre, warping constant about it and about the centroid, sectorial
// products and r_ω of a result record. block is the record's whole value
// block (line integrals, sectorial integrals, ω extremes, torsion sums).
// Returns 0 (also without an output).
int Calc_DWQB_Shear_Centre_Values(const double *block, DwqbWarpingValues *out);

// User record of the warping step: pass 1 normalises every part, pass 2 (two
// or more parts) refers them to the common shear centre.
struct DwqbWarpingStepRecord {
    DwqbShiftRecord shift; // user of the shear-entry callback
    int pass;
    int n_parts;
    double cross[5]; // sums over the parts: ∫ω y, ∫ω z about each part, own I_zz, I_yy, I_yz
    double y_m, z_m; // shear centre of pass 2
    DwqbPartValues part_values;
    DwqbWarpingValues part_warping;
};
// on_part_begin callback of the warping step; returns 1.
int Calc_DWQB_Part_Warping_Values(DwqbPartResult *part, void *record);
// Sectorial integrals of every line, their sums, the normalisation of ω and
// the section's warping values. Returns 1.
int Calc_DWQB_Warping_Results(void);

// User record of the second pass.
struct DwqbPassTwoRecord {
    DwqbWarpingValues section; // with I_w 0 below 1e-6 |A|^3
    DwqbWarpingValues part;
    double *section_block;
    int section_started, part_started;
    double part_omega_min, part_omega_max;
    double sums[4]; // M about the shear centre, F_y, F_z, ∫q_ω²/t ds
};
int Begin_DWQB_Section_Warping_Pass(DwqbPartResult *section, void *record);
int Begin_DWQB_Part_Warping_Pass(DwqbPartResult *part, void *record);
int Calc_DWQB_Line_Sectorial_Moments(DwqbShearOrderEntry *entry, void *record);
int Finish_DWQB_Part_Warping_Shear(DwqbPartResult *part, void *record);
// The second pass over the parts with its four callbacks; returns as
// Walk_DWQB_Parts.
int Walk_DWQB_Warping_Pass(DwqbPassTwoRecord *record);

// At xi of a line: ω about the pole Q (mode 0: Q = (y, z); 1: (y, z) plus
// the current part's centroid; 2: plus the section's shear centre), Q, q_ω
// and 1/t (0 for zero thickness). With flag 1 Q is the shear centre, the
// first value ω/I_w (0 unless I_w > 0) and the fourth q_ω/t. Returns 1.
int Calc_DWQB_Warping_Values_At(const DwqbLine *line, int mode, double xi, double y, double z, int flag, double out[5]);
// The same with q_ω evaluated by eval (Eval_DWQB_Line_Values when none).
int Calc_DWQB_Warping_Values_With(const DwqbLine *line, int mode, double xi, double y, double z, int flag,
                                  DwqbLineValuesEval eval, double out[5]);
// on_line callback: extremes of ω, q_ω and 1/t over n points of each line.
struct DwqbWarpingExtremesState {
    int started;
    int mode;
    int n;
    int flag;
    double y, z;
    double *min; // five values
    double *max;
    DwqbLineValuesEval eval; // none: Eval_DWQB_Line_Values
};
int Update_DWQB_Warping_Extremes(DwqbLine *line, int kind, void *state);
