// General cross-section: the convex hull of the limit strains over the
// section's working y axis, and the limit strain planes taken from it when a
// section is switched to hull limit planes.
//
// Every group point gives a compression limit (-|epsu| of its law, less the
// law's pre-strain at the point when flag 0x4000 admits pre-strains), and the
// points of steel-like laws also a tension limit (|epsu|). The compression
// hull is the upper hull of the compression limits, the tension hull the
// lower hull of the tension limits; the diagonal joins them. A limit strain
// plane of the domain d (0 to 33) pivots about the compression hull for
// d <= 16 and about the tension hull above.
#pragma once
#include "host/results.h"
#include "kvixextr/xmasque/xmasque.h"

struct XmasqueHullPoint {
    double y;            // working axes
    double limit;        // the law's limit strain less its pre-strain at the point
    XmasqueNode *node;   // null for the added pivot point
    XmasqueGroup *group; // null for the added pivot point
};

struct XmasqueHull {
    double angle;                  // the section's alpha of the build
    XmasqueHullPoint *compression; // vertices in ascending y after the build
    XmasqueHullPoint *tension;
    double *compression_slopes; // count + 1 values
    double *tension_slopes;
    double start_slope;    // 0
    double diagonal_slope; // 1.0 when the diagonal's vertices have the same y
    double end_slope;      // 0
    int capacity;          // room of each list
    int compression_count, tension_count;
    int compression_apex;     // first index of the largest compression limit; -1 before a build
    int diagonal_compression; // -1 before a build
    int diagonal_tension;     // -1 before a build
    int tension_apex;         // last index of the largest tension limit; -1 before a build
};

// A point of the family of limit strain planes: direction angle (rad) and
// domain d (0 to 33).
struct XmasqueLimitPoint {
    double angle;
    double domain;
};

void Free_Xmasque_Hull(XmasqueHull *hull);

// Appends the point {y, limit, node, group} to a list of hull points that has
// room for capacity points; 0 (the list unchanged) when it is full or no list
// or count is given, else 1.
int Add_Xmasque_Hull_Point(XmasqueHullPoint *list, int *count, int capacity, double y, double limit, XmasqueNode *node,
                           XmasqueGroup *group);

// Orders hull points by y, then by limit (qsort callback).
OrderResult Compare_Xmasque_Hull_Points(const void *a, const void *b);

// Builds the hull for the section's current working coordinates and sets
// flag 0x800; 0 when memory runs out (the hull is then freed) or a group has
// a missing edge or member (flag 0x800 stays clear). The two trace lines
// "Convex_Hull: Druck > Zug !!!" and "Convex_Hull: Keine Diagonale gefunden
// !!!" go to standard output and do not stop the build.
[[nodiscard]] int Convex_Hull(XmasqueSection *section);
[[nodiscard]] int Update_Xmasque_Hull(XmasqueSection *section);
// Keeps the hull when flag 0x800 is set, it exists and its angle equals the
// section's alpha; otherwise builds it. 1 when a valid hull is there.
[[nodiscard]] int Check_Xmasque_Hull(XmasqueSection *section);

// The limit strain plane of the point from the hull, in polar form
// {angle, eps0, kappa, 0} of the working axes. With an angle other than 0 the
// section's alpha is raised by it for the call and put back before the
// answer. The section is brought up to date and the hull checked first.
// Unlike the plain rule, answers 0 (out untouched) when the update fails, the
// hull cannot be built, or the angle or domain is not finite; a plane from a
// stale or partial hull is never handed out.
[[nodiscard]] int Calc_Xmasque_Hull_Limit_Plane(XmasqueSection *section, const XmasqueLimitPoint *point,
                                                XmasqueStrainPlane *out);

// Sets (on != 0) or clears flag 0x8000 and clears 0x800; answers the previous
// state of 0x8000 (0 or 1), 0 without a section.
int Set_Xmasque_Hull_Limit_Mode(XmasqueSection *section, int on);
