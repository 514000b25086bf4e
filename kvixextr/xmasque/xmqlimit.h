// General cross-section: the extreme strains of a plane over the concrete-like
// and steel-like groups, the utilisation of the limit strains by a plane (1.0
// on the limit), and the family of limit strain planes: for a direction
// angle, the domain d from 0 to 33 runs from uniform compression at the
// concrete's peak strain over bending to uniform tension at the steel's
// highest strain (a section without concrete-like laws starts at the steel's
// compression limit, Update_Xmasque_Limit_Strains).
//
// Groups count by their law's type bits (1 concrete-like, 2 steel-like);
// groups of other types take no part here. The operations turn the section's
// axes to the plane's direction and put them back before they answer.
#pragma once
#include "kvixextr/xmasque/xmqhull.h"
#include "kvixextr/xmasque/xmqplane.h"

struct XmasqueExtremeStrains {
    double angle; // the plane's direction
    double concrete_min, concrete_max, steel_min, steel_max;
    // Positions along the plane's direction (the local y of the turned axes).
    double concrete_min_at, concrete_max_at, steel_min_at, steel_max_at;
};

struct XmasqueUtilisation {
    double most_negative; // most negative strain ratio (<= 0)
    double largest;       // largest positive strain ratio (>= 0)
    double utilisation;   // = largest
};

// Strains prescribed at two fibres of a direction.
struct XmasqueEdgeStrains {
    double angle;
    double s1, s2;
};

// Flags of Calc_Xmasque_Plane_From_Edge_Strains.
enum {
    XMASQUE_EDGE_FIRST_STEEL = 0x2,     // fibre 1 the smallest steel position (else concrete)
    XMASQUE_EDGE_SECOND_CONCRETE = 0x10 // fibre 2 the largest concrete position (else steel)
};

// The group's extent along the current working y: its points' nodes, the end
// nodes of its edges or lines, or centre ± radius of a circle (a hole has
// none). 1 with the range, 0 (outputs untouched) without one.
int Get_Xmasque_Group_Y_Range(const XmasqueGroup *group, double *ymin, double *ymax);
// Widens the record by the group's strain range for the plane (the section's
// axes already turned to its direction, so eps0 + kappa y): the laws'
// pre-strains join with section flag 0x4000, the initial strain times w with
// law option 0x2000 and mode 0x10000. Answers 1 (0 for a missing argument).
int Update_Xmasque_Group_Extreme_Strains(XmasqueSection *section, const XmasqueStrainPlane *plane,
                                         XmasqueGroup *group, XmasqueExtremeStrains *rec);
// Extreme strains of the polar plane; without concrete-like groups the
// concrete fields take the steel ones and the other way round; without both
// all strains are 0. 0 when an argument is missing, the plane is not finite
// or the section's update fails.
[[nodiscard]] int Calc_Xmasque_Extreme_Strains(XmasqueSection *section, const XmasqueStrainPlane *plane,
                                               XmasqueExtremeStrains *out);
// The strain ratios of the plane against the section's limit strains; a plane
// exactly on the limit strains has utilisation 1.0. 0 when an argument is
// missing or the extreme strains fail.
[[nodiscard]] int Calc_Xmasque_Strain_Utilisation(XmasqueSection *section, const XmasqueStrainPlane *plane,
                                                  XmasqueUtilisation *out);
// The limit strain plane of the point (d clamped to 0 ... 33), or of the hull
// when the section's flag 0x8000 is set. 0 when an argument is missing or
// not finite, or the plane cannot be formed.
[[nodiscard]] int Calc_Xmasque_Limit_Strain_Plane(XmasqueSection *section, const XmasqueLimitPoint *point,
                                                  XmasqueStrainPlane *out);
// The section forces of the limit plane with the force factor (the answer of
// the section forces); 0 when the plane cannot be formed.
[[nodiscard]] int Calc_Xmasque_Limit_Plane(XmasqueSection *section, const XmasqueLimitPoint *point, double factor,
                                           XmasqueForces *out);
// The extreme strains of the limit plane.
[[nodiscard]] int Calc_Xmasque_Limit_Plane_Extreme_Strains(XmasqueSection *section, const XmasqueLimitPoint *point,
                                                           XmasqueExtremeStrains *out);
// The plane {angle, eps0, kappa, 0} with s1 at fibre 1 and s2 at fibre 2 (flags
// above). 0 (out {angle, 0, 0, 0}) without concrete-like and steel-like
// groups or when the fibres coincide.
[[nodiscard]] int Calc_Xmasque_Plane_From_Edge_Strains(XmasqueSection *section, const XmasqueEdgeStrains *in,
                                                       int flags, XmasqueStrainPlane *out);
// Central differences of the limit planes by angle and domain (step s, <= 0
// counts as 1e-4) inverted: out[1] = dd/deps0, out[2] = dd/dkappa, out[0] =
// out[3] = 0. 0 when an argument is missing or a limit plane fails.
[[nodiscard]] int Calc_Xmasque_Limit_Plane_Sensitivity(XmasqueSection *section, const XmasqueLimitPoint *point,
                                                       double step, double out[4]);
