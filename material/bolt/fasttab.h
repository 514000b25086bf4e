// Fastener tables (bolt sizes M5 to M36, strength classes, rivet and pin
// materials, hole types, friction classes), their accessors, and the fastener
// formulas every bolted check uses: hole diameter, minimum edge distances and
// spacings, the tension resistance F_t,Rd and the elongation length L_b.
// Lengths in mm, areas in mm², stresses in N/mm², forces in N.
#pragma once
#include "material/bolt/fastener.h"

#include <cstdio>

#define BOLT_SIZE_COUNT 12
#define BOLT_CLASS_COUNT 10
#define BOLT_CLASS_FIRST_STAINLESS 7
#define BOLT_SIZE_FIRST_LARGE 4   // M12: the first size with large-width dimensions

// One row of the bolt size table; A_s is kept in cm² and used times 100.
struct BoltSizeRow {
    double d, dd, As_cm2, s, e, tp, dp, tk, tm;
};
// Large width across flats (high-strength structural sets), M12 to M36.
struct BoltLargeRow {
    double s, e, tp, dp, tk, tm;
};
struct BoltClassRow {
    double value;        // 4.6 ... 80
    double fyb, fub;
    double elongation;   // percent; stainless classes: the factor k of k d / L
};

extern const BoltSizeRow Bolt_Size_Table[BOLT_SIZE_COUNT];
extern const BoltLargeRow Bolt_Large_Table[BOLT_SIZE_COUNT - BOLT_SIZE_FIRST_LARGE];
extern const BoltClassRow Bolt_Class_Table[BOLT_CLASS_COUNT];
extern const char Fastener_Kind_Names[4][20];

// Accessors: an index outside its table gives the caller's default or an
// empty text; each text lives in a static buffer of its own accessor.
const char *Get_Fastener_Kind_Name(int kind);
const char *Get_Bolt_Class_Name(int cls);
const char *Get_Bolt_Size_Name(int size);
const char *Get_Rivet_Material_Name(int index);
const char *Get_Pin_Material_Name(int index);
double Get_Bolt_Class_Fyb(int cls, double def);
double Get_Bolt_Class_Fub(int cls, double def);
double Get_Rivet_Material_Fyr(int index, double def);
double Get_Rivet_Material_Fur(int index, double def);
double Get_Pin_Material_Fyp(int index, double def);
double Get_Pin_Material_Fup(int index, double def);
double Get_Bolt_Class_Elongation(int cls, double d, double L, double def);
double Get_Bolt_Clearance(int size, double def, int fitted);
double Get_Bolt_Shank_Diameter(int size, double def, int fitted);
double Get_Bolt_Shank_Area(int size, double def, int fitted);
double Get_Bolt_Stress_Area(int size, double def);
double Get_Bolt_Width_Across_Flats(int size, double def, int large);
double Get_Bolt_Width_Across_Corners(int size, double def, int large);
double Get_Washer_Thickness(int size, double def, int large);
double Get_Washer_Diameter(int size, double def, int large);
double Get_Bolt_Head_Height(int size, double def, int large);
double Get_Nut_Height(int size, double def, int large);
// Slip factor k_s of a hole type and friction coefficient mu of a friction
// class (0..3 = A..D); the default outside the tables.
double Get_Hole_Slip_Factor(int hole_type, double def);
double Get_Friction_Class_Factor(int friction_class, double def);
const char *Get_Friction_Class_Name(int friction_class);

// Hole diameter d0: the rivet hole for a rivet, else d plus the clearance
// (the oversize clearance for hole type 1, the nominal one otherwise).
double Calc_Fastener_Hole_Clearance(const FastenerRecord *f);
double Calc_Fastener_Hole_Diameter(const FastenerRecord *f);
double Calc_Min_Edge_Distance_E1(const FastenerRecord *f);
double Calc_Min_Edge_Distance_E2(const FastenerRecord *f);
double Calc_Min_Edge_Distance(const FastenerRecord *f);
double Calc_Min_Spacing_P1(const FastenerRecord *f);
double Calc_Min_Spacing_P2(const FastenerRecord *f);

// 1 for a bolt whose tension resistance its design preload caps: preloaded
// and slip-resistant.
[[nodiscard]] int Is_Preload_Capped_Bolt(const FastenerRecord *f);
// F_t,Rd of a bolt or rivet. The print text has no closing line break: the
// caller ends the line. Contract: 0 (no resistance, printed as 0) when
// gamma_M2 is no usable partial factor (NaN, infinite, 0.001 or less), when
// the preload caps the bolt and gamma_M7 is none, and when a strength, area,
// hole or given preload it uses is NaN, infinite or negative.
double Calc_Fastener_Tension_Resistance(const FastenerRecord *f, int rupture, double gamma_M2, double gamma_M7,
                                        FILE *file, int level);
// L_b of EN 1993-1-8 Table 6.2 for the grip length t_ges.
double Calc_Bolt_Elongation_Length(const FastenerRecord *f, double t_ges, FILE *file, int level);
