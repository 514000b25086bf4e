// General cross-section: evaluation of a prepared stress-strain law and the
// integration kernels of the four group kinds (points with areas, polygon
// areas, full circles, thin-walled lines).
//
// A kernel works in the section's current axes (the nodes' working
// coordinates y', z') and reads only eps0 and kappa of the law block's working
// plane: the strain is eps0 + kappa y'. The caller turns the axes so that y'
// points along the plane's direction (kappa >= 0); a negative kappa is
// integrated correctly all the same. Forces come out in stress times length²,
// moments in stress times length³. A kernel adds into the record; the caller
// clears it first.
#pragma once
#include "kvixextr/xmasque/xmasque.h"

// The forces of a group and their derivatives by the plane parameters:
//   0 N  = ∫σ dA      1 My = ∫σ z dA      2 Mz = -∫σ y dA      3 B = ∫σ ω dA
//   4..7   d/deps0: ∫Et, ∫Et z, -∫Et y, ∫Et ω
//   8..11  d/dky:   ∫Et y, ∫Et y z, -∫Et y², ∫Et ω y
//   12..15 d/dkz:   ∫Et z, ∫Et z², -∫Et y z, ∫Et ω z
//   16..19 d/dw:    -∫Et ω, -∫Et ω z, ∫Et ω y, -∫Et ω²
// (Et the tangent modulus, ω the value of the group's initial-strain plane).
struct XmasqueIntegrals {
    double v[20];
};
enum {
    XMASQUE_I_N = 0,
    XMASQUE_I_MY = 1,
    XMASQUE_I_MZ = 2,
    XMASQUE_I_B = 3,
    XMASQUE_I_D_EPS0 = 4, // first index of each derivative group of four
    XMASQUE_I_D_KY = 8,
    XMASQUE_I_D_KZ = 12,
    XMASQUE_I_D_W = 16,
    XMASQUE_INTEGRAL_COUNT = 20
};

// Flags of a kernel: 1 the forces (0 to 3), 2 the derivatives (4 to 19).
enum { XMASQUE_INT_FORCES = 1, XMASQUE_INT_DERIVATIVES = 2 };

// The class of a law by its type bits alone: 1 concrete-like, 2 steel-like,
// anything else a law of another type (which the limit strains, the extreme
// strains and the force factor do not count). 0 without a law.
int Get_Xmasque_Law_Type(const XmasqueLaw *law);

// Points {node, area}. The initial-strain record (may be null) counts when it
// is active (Is_Xmasque_Initial_Strain_Active); its coefficients are taken in
// the current axes, and it fills the ω entries. Answers 1.
int Integrate_Xmasque_Point_Group(const XmasquePrestrain *prestrain, const XmasqueLawBlock *block,
                                  const PtrArr *members, double factor, XmasqueIntegrals *out, int flags);
// Polygon bounded by its edges (counter-clockwise positive, clockwise a
// hole); edges are straight chords. Initial strain as for points. Answers 1.
int Integrate_Xmasque_Polygon_Group(const XmasquePrestrain *prestrain, const XmasqueLawBlock *block,
                                    const PtrArr *edges, double factor, XmasqueIntegrals *out, int flags);
// Full disc of the radius around the centre; a negative radius is a hole.
// Fills the forces 0 to 2 and the derivatives without ω. Answers 1.
int Integrate_Xmasque_Circle_Group(const XmasqueLawBlock *block, const XmasqueNode *centre, double radius,
                                   double factor, XmasqueIntegrals *out, int flags);
// Strips of a thickness along edges {edge, thickness}. Fills the forces 0 to
// 2 and the derivatives without ω. Answers 1.
int Integrate_Xmasque_Line_Group(const XmasqueLawBlock *block, const PtrArr *members, double factor,
                                 XmasqueIntegrals *out, int flags);

// out = a + b element by element; one missing: the other copied; both
// missing: zeros. 0 without out.
int Add_Xmasque_Integrals(const XmasqueIntegrals *a, const XmasqueIntegrals *b, XmasqueIntegrals *out);

// factor σ(ε) and factor Et(ε) of the law table (either output may be null).
// No segment reaches the strain, or a segment of negative kind: 0 and 0.
// Answers 1 (0 without a block).
int Calc_Xmasque_Segment_Stress(const XmasqueLawBlock *block, double factor, double strain, double *stress,
                                double *tangent);
// The stress of the law at the strain, from a private copy whose table is
// built with the default options {0, 0}; the law is not changed. 0 (stress 0)
// when the table cannot be built or the law is missing.
int Calc_Xmasque_Law_Stress(const XmasqueLaw *law, double strain, double *stress);
