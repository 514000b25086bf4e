// Small geometry of steel profiles: the fillet sizes (rolled root and toe
// radii or the legs of flange-to-web fillet welds), the web inclination of box
// and trapezoid sections, the St Venant torsion of a solid rectangle and the
// area of a trapezoid. None of them changes the profile.
#pragma once
#include "material/ctools.h"
#include "material/stprof/stprof.h"

// Fillet sizes at the top and bottom flange-to-web junctions and the second
// radius (toe or inner corner), by the type's rules; all 0 for a null or an
// imported profile. Any output may be none.
void Get_Profile_Fillets(const SteelProfile *profile, double *top, double *bottom, double *second);
// Web inclination (radians) of a box girder or trapezoid, 0 for the other
// types and for flanges of one width.
double Get_Profile_Web_Angle(const SteelProfile *profile);
// The St Venant torsion of a solid rectangle, Calc_Rect_Torsion_Constant,
// lives in material/ctools.h, where the plate resistances reach it too.
// height (width_1 + width_2) / 2 when the two widths differ by more than
// 0.001, else height width_1: a trapezoid narrowing from width_1 to width_2
// counts as well as one that widens.
double Calc_Trapezoid_Area(double height, double width_1, double width_2);

// Tapered flanges of the rolled library channels (UPN, U) and I-sections
// (IPN, I): the flanges' inner faces slope by `slope` (rise per run: 8 % for
// channels up to 300 mm high, 5 % above, 14 % for I-sections), and the table's
// flange thickness t_fo holds at `from_tip` from the flange tip (b/2 for a
// channel up to 300 mm high, (b - t_w)/2 above, b/4 for an I-section: the
// places where the section tables' areas and second moments come out of the
// outline with its root fillets and toe roundings); the thickness at a distance d from the tip
// is t_fo + slope (d - from_tip). Returns 1 for such a profile; 0, with both
// outputs 0, for every other profile (parametrised ones, welded ones and all
// other series have parallel flanges). Any output may be none.
int Get_Profile_Flange_Taper(const SteelProfile *profile, double *slope, double *from_tip);
// Tapered flange and web of the rolled library tees (T100 ...): the flange's
// inner face slopes by `flange_slope` (2 tan(atan(0.02)/2), the 2 % of the
// tables with the flange's mid-line inclined by half the angle), and t_fo
// holds b_fo/4 from the tip, so the face lies t_fo + flange_slope (b_fo/4 - u)
// below the top at the distance u from the web's axis; each face of the web
// slopes by `web_slope` (2 %) and t_w holds at `web_mid`, the middle between
// the flange's mid-line at the web's axis and the stem's tip, so the web is
// t_w + 2 web_slope (web_mid - z) thick at the depth z. Returns 1 for such a
// profile; 0, with all outputs 0, for every other one (parametrised and welded
// tees and the half I-sections have parallel faces). Any output may be none.
int Get_Profile_Tee_Taper(const SteelProfile *profile, double *flange_slope, double *web_slope, double *web_mid);
// Area factor of the spandrel between two faces that meet at the angle
// theta (radians, inside the spandrel) and a fillet of radius 1 tangent to
// both: cot(theta/2) - (pi - theta)/2 (1 - pi/4 at a right angle).
double Calc_Spandrel_Area_Factor(double theta);
// Distance of that spandrel's centroid from the corner along the bisector,
// for a fillet of radius 1 (0.3159 at a right angle, e = 0.22337 from each
// face).
double Calc_Spandrel_Centroid_Factor(double theta);
// St Venant torsion constant (mm⁴) of a rolled I-section or channel as the
// section tables count it: the flanges as strips that lose 0.105 t⁴ at each
// free tip, the web between the flanges, and at each flange-to-web junction
// the bulk of the root fillet through the diameter D of the circle inscribed
// in the junction: I-sections (t_w/t_f)(0.145 + 0.1 r/t_f) D⁴ with
// D = ((r + t_w/2)² + (r + t_f)² - r²)/(2r + t_f); channels, an L-shaped
// junction, a D⁴ with D = 2 (3r + t_w + t_f - sqrt(2 (2r + t_w)(2r + t_f)))
// and, by x = t_w/t_f and p = r/t_f,
// a = -0.0908 + 0.2621 x + 0.1231 p - 0.0752 x p - 0.0945 x² (not below 0),
// so I_t = 2/3 b t_f³ + 1/3 (h - 2 t_f) t_w³ + 2 a D⁴ - 0.42 t_f⁴.
// Tapered I-flanges count their varying thickness (t_f at the web face in
// the junction); channels count their flanges at t_fo. -1 for every other
// profile (other types, welded ones, imported ones).
double Calc_Rolled_Profile_Torsion_Constant(const SteelProfile *profile);
