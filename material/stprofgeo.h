// Small geometry of steel profiles: the fillet sizes (rolled root and toe
// radii or the legs of flange-to-web fillet welds), the web inclination of box
// and trapezoid sections, the St Venant torsion of a solid rectangle and the
// area of a trapezoid. None of them changes the profile.
#pragma once
#include "material/stprof.h"

// Fillet sizes at the top and bottom flange-to-web junctions and the second
// radius (toe or inner corner), by the type's rules; all 0 for a null or an
// imported profile. Any output may be none.
void Get_Profile_Fillets(const SteelProfile *profile, double *top, double *bottom, double *second);
// Web inclination (radians) of a box girder or trapezoid, 0 for the other
// types and for flanges of one width.
double Get_Profile_Web_Angle(const SteelProfile *profile);
// St Venant torsion constant of a solid rectangle a x b (0 when a side is
// below 0.001 or not a number; the modulus is then left alone); the torsional
// section modulus goes to modulus when it is given.
double Calc_Rect_Torsion_Constant(double a, double b, double *modulus);
// height (width_1 + width_2) / 2 when width_2 exceeds width_1 by more than
// 0.001, else height width_1.
double Calc_Trapezoid_Area(double height, double width_1, double width_2);
