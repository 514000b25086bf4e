// Thin-walled solver: the result buffer of an outline-mode calculation (the
// result tree with its shear order) and the static accumulators that the
// calculation steps share: the section's part values and warping values.
#pragma once
#include "kvixextr/dwqb/dwqbgeom.h"
#include "kvixextr/dwqb/dwqbtree.h"

// Shear centre, warping constant and warping extremes of a part or section.
enum {
    DWQB_WV_YM = 0,    // shear centre y
    DWQB_WV_ZM,        // shear centre z
    DWQB_WV_OMEGA_MIN, // smallest warping ordinate
    DWQB_WV_OMEGA_MAX, // largest warping ordinate
    DWQB_WV_IW,        // warping constant about the shear centre
    DWQB_WV_IW_C,      // referred to the centroid
    DWQB_WV_C1,        // the two sectorial products of that reference
    DWQB_WV_C2,
    DWQB_WV_R,         // r_ω = ∫ω ρ² dA / I_w
    DWQB_WV_COUNT
};
struct DwqbWarpingValues {
    double v[DWQB_WV_COUNT];
};

// Builds the result tree of the current model: the first root (the section,
// its children the parts), the second root (all line results in line-list
// order and the whole shear order), one composite per part (lines grouped by
// their part head) and one line result per line, with the shear order of
// every part. Also clears the step accumulators and every node's flags,
// warping ordinate and outline work, and sets each node's scratch index to
// its use count. The winged-edge structure (part heads) must be in place.
// Returns 0; 7 when a buffer cannot grow (the roots are then left unset) or
// 12 when the tree or the shear order does not hold every line once (traced
// on standard output); both are also left in the error word unless it holds
// an earlier problem.
[[nodiscard]] int Init_DWQB_Result_Buffer(void);
// Releases the buffers and unsets the roots.
void Free_DWQB_Result_Buffer(void);

// The static accumulators of the steps (cleared by Init_DWQB_Result_Buffer).
DwqbPartValues *Get_DWQB_Section_Part_Values(void);
DwqbWarpingValues *Get_DWQB_Section_Warping_Values(void);
void Clear_DWQB_Step_Accumulators(void);
