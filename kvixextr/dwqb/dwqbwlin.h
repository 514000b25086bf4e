// Thin-walled solver, line mode: warping ordinates over the whole node and
// line graph with the closed-cell terms, warping constant, its reference to
// the centroid and the shear centre, r_ω and i_p².
#pragma once

// The centroid of the line-mode calculation (the pole of the first
// ordinates), set by the line-mode results before the warping step.
void Set_DWQB_Line_Mode_Centroid(double y_s, double z_s);
// Line-mode warping of the current model. Reads SectionValues 0 to 2, 8, 14,
// 15, 22, 23 and 29, the nodes' principal coordinates (work 0 and 1) and the
// line-mode cells with their circulations; writes the lines' end ordinates
// and torsional terms and SectionValues 24 to 29 and 36 to 39.
void Calc_DWQB_Line_Mode_Warping(void);
// The warping constant the last line-mode warping step computed (before a
// given value replaced it).
double Get_DWQB_Line_Mode_Warping_Constant(void);
// Centroid and kept warping constant back to 0.
void Reset_DWQB_Line_Mode_Warping_State(void);
