// Section values of a steel profile: the dimensions checked and completed by
// type, too thin flange-to-web welds raised to 3 mm, the thin-walled model run
// through the section solver (stprofdwqb.h) for the shear centre, torsion
// constant, principal angle and plastic moduli, and the area, perimeter,
// shear areas, centroid and second moments by closed formulas of rectangles,
// trapezoids and fillet spandrels. The tapered flanges of library channels
// (UPN) and IPN sections (Get_Profile_Flange_Taper) add to the rectangles of
// their nominal thickness a wedge between the web face and the point where
// the nominal thickness holds and take one away from there to the tip; their
// root fillets and their toe roundings both sit in obtuse corners, each
// spandrel with its own area and its centroid on the corner's bisector
// (Calc_Spandrel_Area_Factor, Calc_Spandrel_Centroid_Factor). An IPN keeps
// the toe radius r2 of the library (every other I-section has r2 cleared).
// The library tees (Get_Profile_Tee_Taper) are their tapered outline as one
// polygon, with the root fillets and toe roundings in its obtuse corners.
// A trapezoid section narrowing downwards (bottom width below the top width)
// counts its top plate and its outer and inner trapezoids as one widening
// downwards does, each with its own two widths (Calc_Trapezoid_Area).
#pragma once
#include <cstdio>

#include "host/results.h"
#include "material/stprof/stprof.h"

// Area factor of a fillet spandrel, 1 - π/4, and the distance of its centroid
// from its two straight edges as a multiple of its size.
constexpr double SPANDREL_AREA = 0.21460183660255172;
constexpr double SPANDREL_CENTROID = 0.22337;

// Smallest flange-to-web throat (mm); thinner welds above 0.01 mm are raised to it.
constexpr double PROFILE_MIN_THROAT = 3.0;

// Computes the section values. CHECK_PASSED when they were computed, and
// when there is nothing to compute (null profile, imported profile, type 0);
// CHECK_FAILED for a library name of fewer than 3 characters, dimensions that
// are missing, inconsistent, negative or not finite (also a trapezoid whose
// webs overlap at its bottom, b_fu below 2 t_w / cos α: its plates would not
// make the outline whose values the closed forms give; the print list and the
// box say so with both widths), a type code outside the
// table, or a material error. Warnings and errors go to the print list with a
// file, errors also to a message box with message set; prefix (none: empty)
// starts each of them. The repairs of the dimensions stay in the record also
// when the check fails; the derived values then keep their old contents.
// The thin-walled model's values are remembered per shape
// (Recall_Profile_DWQB_Values): the solver's current model is not a result
// of this function; code that reads it builds it itself.
[[nodiscard]] CheckResult Calc_Profile_Values(SteelProfile *profile, FILE *file, int message, const char *prefix);
// Calc_Profile_Values without the thin-walled model, for a caller that reads
// no more than the dimensions, the material, the area, the perimeter and the
// shear areas. What only the model gives (the shear centre y_M/z_M, the
// torsion constant I_T, the principal angle alpha, the plastic moduli
// W_pl_y/W_pl_z, and the centroid y_s/z_s where no closed form sets it)
// keeps its old contents, and the second moments of area are taken about
// that centroid; I_w is cleared as there.
[[nodiscard]] CheckResult Calc_Profile_Plain_Values(SteelProfile *profile, FILE *file, int message,
                                                    const char *prefix);
// One flange outstand without fillet or weld: the top (top 1) or the bottom one.
double Calc_Profile_Flange_Outstand(const SteelProfile *profile, int top);
// Shear area for shear in z from the current A.
double Calc_Profile_Shear_Area_Z(const SteelProfile *profile);
// The formula of that shear area for the print list, in its mark-up (for a
// rolled I section with equal flanges "A - 2b·t_f + (t_w + 2r)·t_f", the
// web's "h_w·t_w" where that governs): the rule Calc_Profile_Shear_Area_Z
// takes for the profile's type, rolled or welded. "A_v,z" when the profile
// has no rule (none, an unknown type); never null. The text is static.
const char *Get_Profile_Shear_Area_Z_Formula(const SteelProfile *profile);
// Second moments about the centroidal axes from the current z_s and y_s.
double Calc_Profile_I_y(const SteelProfile *profile);
double Calc_Profile_I_z(const SteelProfile *profile);
