// Thin-walled solver: point functions for callers outside this program. They
// read the results of the last calculation (outline mode) by line id; the
// program itself uses the line-pointer forms in dwqbshr.h, dwqbwarp.h and
// dwqbqry.h. Each _Alt form evaluates the line's stored samples by
// Lagrange's form through them (Eval_DWQB_Line_Samples) instead of the
// solver's own interpolation; both give the same curve.
#pragma once

// The shear-flow values of a line at xi (as Calc_DWQB_Line_Shear_Flow_At,
// unit forces, no division by t): q_1, q_2 turned by angle (relative to the
// principal axis for angle kind 1), the torsional flow q_T, the St Venant
// share of the line over I_T·L and 1/t. Returns 0 (out all 0) when no line
// has the id, else 1; 0 without an output.
int Calc_DWQB_Line_Shear_Flows(int line_id, double xi, int angle_kind, double angle, double out[5]);
int Calc_DWQB_Line_Shear_Flows_Alt(int line_id, double xi, int angle_kind, double angle, double out[5]);

// Minima and maxima of the five shear-flow values over count points of the
// line (11 when count is below 2), by the part walker. Returns 0 (both
// records all 0) when no line has the id, else 1.
int Scan_DWQB_Shear_Entries(int line_id, double angle, int count, double min[5], double max[5]);
int Scan_DWQB_Shear_Entries_Alt(int line_id, double angle, int count, double min[5], double max[5]);

// The warping values of a line at xi (as Calc_DWQB_Warping_Values_At with
// flag 0): ω about the reference (y, z) of its kind (0 section axes, 1 the
// current part's centroid, 2 the shear centre), the reference, q_ω and 1/t.
// Returns 0 (out all 0) when no line has the id, else 1.
int Calc_DWQB_Point_Warping(int line_id, double xi, int kind, double y, double z, double out[5]);
int Calc_DWQB_Point_Warping_Alt(int line_id, double xi, int kind, double y, double z, double out[5]);

// Minima and maxima over count points of the line (11 when count is below
// 2) of ω about the reference (y, z) of kind 0, the reference, q_ω and 1/t;
// the reference is the same at every point. Returns 0 (both records all 0)
// when no line has the id, else 1.
int Scan_DWQB_Warping_Entries(int line_id, double y, double z, int count, double min[5], double max[5]);
int Scan_DWQB_Warping_Entries_Alt(int line_id, double y, double z, int count, double min[5], double max[5]);

// The outline across the wall of a line at xi, by the part walker with the
// outline scan: count points (at least 2) from side -1 to +1. first = {y_min,
// y_max, z_min, z_max, xi, side}; second = the outline point at side (y, z),
// the centre-line point (y, z), the count used and the wall's width between
// the faces at xi. Returns 0 (both records all 0) when no line with area has
// the id, else 1.
int Scan_DWQB_Line_Stresses(int line_id, double xi, double side, int count, double first[6], double second[6]);
