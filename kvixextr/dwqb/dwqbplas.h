// Thin-walled solver: the plastic neutral axes parallel to the coordinate
// axes and the plastic section moduli about them, from the centre lines of
// the current model with each line's mean thickness.
#pragma once

// Finds the axis y = y_pl that halves the area (SectionValues value 30) and
// the axis z = z_pl (value 31), starting the search at start_y and start_z,
// and the plastic moduli W_pl,y = ∫|z - z_pl| dA (value 34) and
// W_pl,z = ∫|y - y_pl| dA (value 35). A is the total area the balance is
// judged against. An arc line counts as the pieces of its polyline. Lines
// without both nodes are left out; without lines both moduli are 0. When the
// pieces cannot be held the error word gets 7 and the moduli are 0.
void Calc_DWQB_Plastic_Axes(double A, double start_y, double start_z);
// The same from the outlines of the lines (the area inside their faces, end
// cuts and fillets; arcs as fine polylines), after an outline-mode
// calculation: the axes halve the outline area and the moduli integrate over
// it. 1 when done; 0 (values untouched) when a line has no outline or the
// pieces cannot be held.
int Calc_DWQB_Outline_Plastic_Axes(void);
// Releases the pieces the last calls kept.
void Free_DWQB_Plastic_Buffer(void);
