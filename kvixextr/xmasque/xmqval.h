// General cross-section: section values (area, centroid, second moments,
// principal values, warping integral) from the group kernels with fixed unit
// laws, and the weighted mean of the laws' pre-strains.
//
// Values are taken in the section's current axes; each group counts with its
// weight. The unit laws are local to each call, so sections can be worked on
// one after the other (or in turn) without influencing each other.
#pragma once
#include "kvixextr/xmasque/xmqplane.h"

struct XmasqueSectionValues {
    double v[10];
};
enum {
    XMASQUE_SV_A = 0,     // Σ weight ∫dA
    XMASQUE_SV_YC = 1,    // centroid y
    XMASQUE_SV_ZC = 2,    // centroid z
    XMASQUE_SV_ZZ = 3,    // Σ weight ∫z² dA about the reference axes
    XMASQUE_SV_YY = 4,    // Σ weight ∫y² dA about the reference axes
    XMASQUE_SV_YZ = 5,    // Σ weight ∫y z dA about the reference axes
    XMASQUE_SV_I1 = 6,    // principal value continuing Iy (axis within ±45° of y)
    XMASQUE_SV_I2 = 7,    // principal value continuing Iz
    XMASQUE_SV_PHI = 8,   // principal angle in [-π/4, π/4]
    XMASQUE_SV_OMEGA = 9, // Σ weight ∫ω² dA of point and polygon groups with an active initial strain
    XMASQUE_SV_COUNT = 10
};

// Group mask: which groups count.
enum {
    XMASQUE_SV_CONCRETE = 0x1,         // laws of type 1
    XMASQUE_SV_STEEL_WEIGHTED = 0x2,   // laws of type 2 whose group has the weight flag set
    XMASQUE_SV_STEEL_UNWEIGHTED = 0x4, // laws of type 2 whose group has the weight flag clear
    XMASQUE_SV_OTHER = 0x10000,        // laws of any other type
    XMASQUE_SV_ALL_GROUPS = 0xfffffff
};

// Option: 1 area and centroid; 2 also second moments and principal values;
// any other value also the warping integral; <= 0 counts as 1000.
// 1 when every selected group was integrated; 0 when one was not (a kind
// other than 0 to 3; the others still count) or the section is missing (out
// zeroed when given). A group without a law or of weight 0 never counts.
[[nodiscard]] int Calc_Xmasque_Section_Values(XmasqueSection *section, int mask, int option,
                                              XmasqueSectionValues *out);
// Weighted mean of the laws' pre-strain planes over the selected groups, in
// the section's current axes: eps0 = ∫ε dA / A, and from a = ∫ε y dA / A,
// b = ∫ε z dA / A the polar kappa = sqrt(a² + b²), angle = atan2(b, a) in
// [0, 2π); w = 0. 0 when out or section is missing, a selected group was not
// integrated, or the total weighted area is not positive (out then zeros).
[[nodiscard]] int Calc_Xmasque_Mean_Prestrain(XmasqueSection *section, int mask, XmasqueStrainPlane *out);

// 1 when the group counts under the mask (rules above).
int Is_Xmasque_Group_Selected(const XmasqueGroup *group, int mask);
