// Thin-walled solver: the outline integrals of every line (area inside its
// true outline, centre-line integrals, thickness pair, outline lengths, St
// Venant share) with the sums up the result tree, and the Gauss rule along a
// line that the shear and warping steps share.
#pragma once

struct DwqbLine;

// Fills the value block of every line result of the second root, sums the
// lines up to the parts and the section and derives the section's part
// values (Get_DWQB_Section_Part_Values); stores the thin-walled centroidal
// I_yz of the section (Set_DWQB_Thin_Central_Iyz). Returns 1.
int Calc_DWQB_Outline_Integrals(void);

// St Venant share of the fillet corner of a line at outline place 1, 3, 6
// or 8 (0 when the corner has no fillet arc).
double Calc_DWQB_Fillet_Torsion(const DwqbLine *line, int place);

// One point of the five-point Gauss-Legendre rule along a line: the line
// parameter and the weight of ds (the piece length is included).
struct DwqbGaussPoint {
    double xi;
    double w;
};
enum { DWQB_GAUSS_MAX = 20 };
// The points of the rule over [-1, xi_end] of the line: n intervals (n < 1:
// the line's arc segment count clamped to 1 ... 4), five points each. Returns
// the number of points (0 without a line).
int Get_DWQB_Line_Gauss_Points(const DwqbLine *line, int n, double xi_end, DwqbGaussPoint *out);

// Thickness of a line at xi (t_A at -1, t_B at +1).
double Calc_DWQB_Line_Thickness(const DwqbLine *line, double xi);
// Unit tangent of a line at xi, in the direction from A to B.
void Calc_DWQB_Line_Tangent(const DwqbLine *line, double xi, double *ey, double *ez);
