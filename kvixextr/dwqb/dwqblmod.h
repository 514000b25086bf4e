// Thin-walled solver, line mode: the classical centre-line model. Every line
// is a straight strip of its mean thickness along its chord; shear flows are
// sampled at eleven points per line and closed cells are found from a
// spanning tree of the node graph and closed with Bredt's conditions.
#pragma once

// The line-mode results of the current model (the line checks of the
// results driver have passed and the line lengths are set): area, centroid
// and extent, second moments and principal axes, shear flows for unit shear
// forces, St Venant torsion with closed cells, shear factors, shear centre,
// warping with the secondary shear flows and the plastic values, all into
// SectionValues; the settings bits that keep given values are honoured (see
// Calc_DWQB_Results). Returns 0, or 4 when the lines do not connect all nodes
// (nothing is computed then), also left in the error word. Problems on the
// way are left in the error word and the calculation goes on: 7 when the
// spanning tree, the cells or the cell system cannot be held, 13 when a cell
// system is singular (the cells then add nothing).
[[nodiscard]] int Calc_DWQB_Line_Mode_Results(void);
// Releases the spanning tree and the cell system.
void Free_DWQB_Line_Mode_Buffers(void);
