// Thin-walled solver: the results driver. It checks the lines of the
// current model, chooses the calculation mode and runs the steps that leave
// the section values in SectionValues.
//
// Settings bits of DWQB_Header.settings read here (the section-values driver
// sets them; Reset_DWQB_Model clears them):
//   0x1    line mode: extreme fibres at the line faces (or DWQB_Force_Face_Fibres)
//   0x2    keep the given A, y_s, z_s, principal angle, principal moments and
//          the four principal moduli (values 0, 1, 2, 13 to 19)
//   0x4    keep the given I_T (value 8) when it is positive
//   0x8    keep the given warping constant (value 29) when it is positive
//   0x10   keep the given values 34 and 35 when both are non-zero
//   0x20   keep the given shear centre and warping values (22, 23, 25 to 28)
//   0x1000 outline mode (or DWQB_Force_Outline)
// The given values are those in SectionValues when the calculation starts;
// both modes honour every bit.
#pragma once

// Runs the calculation of the current model. Returns 0 when the results were
// computed, else an error code, which is also left in DWQB_Error:
//   the code the error word already held (nothing is checked or computed);
//   1 no node or no line; 2 a line of zero length, or of a length not above
//   1e-6 of the model's extent (the larger side of the box around its
//   nodes); 3 a line whose mean thickness is 0 or negative, or not above
//   1e-6 of the extent, or a thickness that is not finite; 15 a node
//   coordinate, rise, end angle or fillet radius of a line that is not
//   finite; 16 two lines whose centre lines (arcs as their polylines) run
//   along each other, or cross or touch at a point that is not an end of
//   both (within 1e-9 of the extent; nodes at one place count as one);
//   4 (line mode) the lines do not connect all nodes;
//   7 or 12 the result tree or its shear order could not be built (nothing
//   is computed);
//   on all of these the model is refused: SectionValues keeps what the
//   caller gave since the last reset, but when it still holds the results
//   of an earlier calculation (no reset since) it is cleared, so that no
//   value of an earlier section is left;
//   8, 9 or 10 the winged-edge structure or a line outline is inconsistent,
//   13 a closed-cell system is singular, 14 the warping ordinates of a part
//   could not be made continuous: the calculation went on as far as it
//   could, so SectionValues holds values that must not be trusted.
// A principal second moment below 0.0001 (line mode) leaves 5 in the error
// word and still returns 0: the values are stored and valid.
[[nodiscard]] int Calc_DWQB_Results(void);
// Calc_DWQB_Results, then the input cache of the section-values driver is
// invalidated; returns what Calc_DWQB_Results returned.
[[nodiscard]] int Update_DWQB_Results(void);
