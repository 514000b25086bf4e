// Plate record (a material with thickness, width and length) and the plate
// resistances: shear V_Rd of a plate section (gross and net), tension N_t,Rd
// (gross yielding and net-section rupture) and the torsion value of a plate
// section. Lengths in mm, strengths in N/mm², forces in N (printed in kN).
#pragma once
#include "material/material.h"

#include <cstdio>
#include <string>

// Selection bits of Check_Plate and Print_Plate (with 0x01, 0x02, 0x04 of the
// material).
enum {
    PLATE_SEL_L = 0x10,
    PLATE_SEL_B = 0x20,
    PLATE_SEL_T = 0x40,
    // The usual selections: thickness and material (the plates of a bolted or
    // welded joint), also beta_w (printed welded plates), also the length (an
    // extended end plate, a stiffener of a T-stub).
    PLATE_SEL_T_MATERIAL = PLATE_SEL_T | MATERIAL_SEL_MATERIAL,
    PLATE_SEL_T_MATERIAL_BETA_W = PLATE_SEL_T | MATERIAL_SEL_MATERIAL | MATERIAL_SEL_BETA_W,
    PLATE_SEL_T_L_MATERIAL = PLATE_SEL_T | PLATE_SEL_L | MATERIAL_SEL_MATERIAL
};

#define PLATE_BLOCK_VERSION 0

struct PlateRecord {
    MaterialRecord mat;
    double t;   // thickness, mm
    double b;   // width, mm
    double l;   // length, mm
};

// The record family answers as the material's (material.h): the check
// CheckResult (1 failed: a selected dimension below 1 mm or the material, or
// no record),
// the compare SameResult (1 equal within 0.01), the file block IoResult
// (1 failed).
void Init_Plate(PlateRecord *p);
[[nodiscard]] CheckResult Check_Plate(PlateRecord *p, FILE *file, int screen, int bits, const char *label);
// The same check as a record: what it refused, its lines and boxes (the
// material's strengths taken for the thickness as Check_Plate does);
// Check_Plate is this with its boxes shown (screen) and its lines printed.
[[nodiscard]] InputCheckReport Calc_Plate_Check(PlateRecord *p, int bits, const char *label);
void Copy_Plate(const PlateRecord *src, PlateRecord *dst);
[[nodiscard]] SameResult Compare_Plate(const PlateRecord *a, const PlateRecord *b);
[[nodiscard]] IoResult Write_Plate(FILE *f, const PlateRecord *p);
[[nodiscard]] IoResult Read_Plate(FILE *f, PlateRecord *p);
void Print_Plate(const PlateRecord *p, FILE *file, int bits, int values, const char *suffix);
// Plates above 80 mm need the user's strengths: fails (and switches the
// record to user values) when t exceeds 80.1 mm; up to that t is cut to 80.
[[nodiscard]] CheckResult Check_Plate_Thickness_Limit(PlateRecord *p, const char *label, int screen);

// What the shear resistance of a section works out: V_pl,Rd = A_v·f_y /
// (3^1/2·γ_M0) and V_u,Rd = A_v,net·f_u / (3^1/2·γ_M2), each counting when
// its factor exceeds 0.01 and it exceeds 0.01 N, and V_Rd, the smaller of
// those that count (0 for none: nothing to print); with the inputs the lines
// show (h and h_net of a plate).
struct ShearResistanceCheck {
    double fy = 0.0, fu = 0.0, a_v = 0.0, a_v_net = 0.0, gamma_M0 = 0.0, gamma_M2 = 0.0, h = 0.0, h_net = 0.0;
    double v_pl = 0.0, v_u = 0.0, v_rd = 0.0;
    bool has_pl = false, has_u = false;
};
// A plate section t x h (net height h_net), worked out without print;
// Print_Plate_Shear prints it (symbol: the height's one letter, else "h").
ShearResistanceCheck Calc_Plate_Shear_Resistance(double fy, double fu, double t, double h, double h_net,
                                                 double gamma_M0, double gamma_M2);
// A member's section by its shear areas A_v and A_v,net (mm²), worked out
// without print; Print_Area_Shear prints it. The areas are given rather than
// formed from a height, and printed as areas with their formulas (texts in
// the print list's mark-up, e.g. "A - 2b·t_f + (t_w + 2r)·t_f" for a rolled
// I section; none or empty: "A_v" and "A_v,net"), so that no height is
// back-computed from an area ("  mit A_v = <formula> = 37.28 cm²"). The
// lines, levels and limits are those of the plate's.
ShearResistanceCheck Calc_Area_Shear_Resistance(double fy, double fu, double Av, double Av_net, double gamma_M0,
                                                double gamma_M2);
// The lines of a worked-out check.
void Print_Plate_Shear(FILE *file, int level, const ShearResistanceCheck &r, const char *symbol);
void Print_Area_Shear(FILE *file, int level, const ShearResistanceCheck &r, const char *av_formula,
                      const char *av_net_formula);
// The same resistance of a member's section as a record that keeps its
// formulas: Calc_Area_Shear_Check works it out (the formulas copied in, none
// or empty: "A_v" and "A_v,net"), Print_Area_Shear prints the same lines.
struct AreaShearCheck {
    double fy = 0.0, fu = 0.0, gamma_M0 = 0.0, gamma_M2 = 0.0;
    double Av = 0.0, Av_net = 0.0; // mm²
    std::string av_formula, av_net_formula;
    double V_pl = 0.0, V_u = 0.0, V = 0.0;
    bool has_pl = false, has_u = false;
};
[[nodiscard]] AreaShearCheck Calc_Area_Shear_Check(double fy, double fu, double Av, double Av_net, double gamma_M0,
                                                   double gamma_M2, const char *av_formula, const char *av_net_formula);
void Print_Area_Shear(FILE *file, int level, const AreaShearCheck &check);
// The tension resistance of a plate b x t (net width b_net) as a record:
// N_pl,Rd = A·f_y/gamma_M0 (gamma_M0 above 0.01), N_u,Rd = 0.9·A_net·f_u/gamma_M2
// (gamma_M2 above 0.01); each counts above 0.01 N; N_t,Rd is the smaller of
// those that count (N_pl,Rd, also 0, when none does). Calc_Plate_Tension_Check
// works it out, Print_Plate_Tension prints its lines (none when neither
// counts).
struct PlateTensionCheck {
    double b = 0.0, b_net = 0.0, gamma_M2 = 0.0;
    double A = 0.0, A_net = 0.0; // mm²
    double N_pl = 0.0, N_u = 0.0, N = 0.0;
    bool has_pl = false, has_u = false;
};
[[nodiscard]] PlateTensionCheck Calc_Plate_Tension_Check(double fy, double fu, double t, double b, double b_net,
                                                         double gamma_M0, double gamma_M2);
void Print_Plate_Tension(FILE *file, int level, const PlateTensionCheck &check);
// The torsional moment (Nmm) the plate section t x h takes at the design shear
// strength f_y/(sqrt(3) gamma_M0): the torsional section modulus of the solid
// rectangle (Calc_Rect_Torsion_Constant, h t²/3 (1 - 0.63 t/h) for a thin
// strip), not its in-plane modulus t h²/6. 0 without a resistance (gamma_M0
// up to 0.01, a strength up to 0.01 or not a number, a side below 0.001).
double Calc_Plate_Torsion_Resistance(double fy, double t, double h, double gamma_M0, FILE *file, int level,
                                     const char *symbol);
