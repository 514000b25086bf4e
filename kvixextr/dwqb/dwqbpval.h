// Thin-walled solver: the derived values of a part or of the whole section
// from the summed integrals of its result record.
#pragma once
#include "kvixextr/dwqb/dwqbgeom.h"

// Fills out from a composite's block (the ten region integrals, then y_min,
// y_max, z_min, z_max and the thickness pair): centroid, second moments,
// principal axes, asymmetry ratios, extremes and moduli (values 0 to 25);
// with with_outline_extremes set and A > 0 also the stress extremes and the
// principal extremes and moduli over the outlines of the record's kind-1
// lines (values 26 to 37; left 0 when the block is not one of the current
// result tree). Returns 0 without an output record, else 1.
int Calc_DWQB_Part_Values(DwqbPartValues *out, const double *integrals, int with_outline_extremes);
