// Fastener tables (bolt sizes M5 to M36, strength classes, rivet and pin
// materials, hole types, friction classes), their accessors, and the fastener
// formulas every bolted check uses: hole diameter, minimum edge distances and
// spacings, the tension resistance F_t,Rd and the elongation length L_b.
// Lengths in mm, areas in mm², stresses in N/mm², forces in N.
#pragma once
#include "material/bolt/fastener.h"

#include <cstdio>
#include <optional>
#include <string_view>

#define BOLT_SIZE_COUNT 12
#define BOLT_CLASS_COUNT 10
#define BOLT_CLASS_CARBON_COUNT 7   // the carbon-steel classes come first, the stainless ones follow

// The standard bolt sizes, numbered as the record and the files keep them.
enum class BoltSize : int { M5, M6, M8, M10, M12, M16, M20, M22, M24, M27, M30, M36 };

// The strength classes of bolts, numbered as the record and the files keep
// them: the carbon-steel classes of EN ISO 898-1, then the stainless ones
// of EN ISO 3506-1.
enum class BoltClass : int { Bc_4_6, Bc_4_8, Bc_5_6, Bc_5_8, Bc_6_8, Bc_8_8, Bc_10_9, Bc_50, Bc_70, Bc_80 };

// One row of the bolt size table; A_s is kept in cm² and used times 100.
struct BoltSizeRow {
    double d, dd, As_cm2, s, e, tp, dp, tk, tm;
};
// Large width across flats (high-strength structural sets), M12 to M36.
struct BoltLargeRow {
    double s, e, tp, dp, tk, tm;
};

// The sets a class belongs to (BoltClassRow::sets).
enum : unsigned {
    BOLT_CLASS_STAINLESS = 0x1,       // 50, 70, 80
    BOLT_CLASS_HIGH_STRENGTH = 0x2,   // 8.8 and 10.9: the HV bolts, the injection bolts
    BOLT_CLASS_PRELOADABLE = 0x4,     // 8.8, 10.9 and 80: preloaded with large width across flats
    BOLT_CLASS_CATEGORY_HIGH = 0x8,   // 8.8 and up: what the categories B, C and E ask for
    BOLT_CLASS_GERMAN_REFUSED = 0x10  // 4.8, 5.8 and 6.8, which the German annex does not admit
};

struct BoltClassRow {
    BoltClass cls;
    const char *name;    // "4.6" ... "80"
    double value;        // 4.6 ... 80
    double fyb, fub;
    double elongation;   // percent; stainless classes: the factor k of k d / L
    double alpha_v;      // shear with the thread in the shear plane
    double m12_factor;   // shear of an M12 in a hole of up to 2 mm clearance
    double max_d;        // a bolt of a larger shank is refused in the class (mm); 0: no limit
    unsigned sets;       // BOLT_CLASS_* bits
};

extern const BoltSizeRow Bolt_Size_Table[BOLT_SIZE_COUNT];
extern const BoltLargeRow Bolt_Large_Table[BOLT_SIZE_COUNT - (int)BoltSize::M12];
extern const BoltClassRow Bolt_Class_Table[BOLT_CLASS_COUNT];
extern const char Fastener_Kind_Names[4][20];

// The typed classes and sizes. From_Number refuses a number outside its
// table (an empty answer); the name is the one text of a class or size
// ("10.9", "50", "M20"), and From_Name its inverse.
[[nodiscard]] std::optional<BoltClass> Bolt_Class_From_Number(int number);
[[nodiscard]] int Bolt_Class_Number(BoltClass c);
[[nodiscard]] const BoltClassRow &Bolt_Class_Row(BoltClass c);
[[nodiscard]] const char *Bolt_Class_Name(BoltClass c);
[[nodiscard]] std::optional<BoltClass> Bolt_Class_From_Name(std::string_view name);
// Membership of a set; a class outside the table belongs to none.
[[nodiscard]] bool Is_Stainless(std::optional<BoltClass> c);
[[nodiscard]] bool Is_High_Strength(std::optional<BoltClass> c);
[[nodiscard]] bool Is_Preloadable(std::optional<BoltClass> c);
[[nodiscard]] bool Is_Category_High(std::optional<BoltClass> c);
[[nodiscard]] bool Is_German_Refused(std::optional<BoltClass> c);

[[nodiscard]] std::optional<BoltSize> Bolt_Size_From_Number(int number);
[[nodiscard]] int Bolt_Size_Number(BoltSize s);
[[nodiscard]] const BoltSizeRow &Bolt_Size_Row(BoltSize s);
[[nodiscard]] const char *Bolt_Size_Name(BoltSize s);
[[nodiscard]] std::optional<BoltSize> Bolt_Size_From_Name(std::string_view name);
// M12 and up: the sizes with large-width dimensions.
[[nodiscard]] bool Has_Large_Width(std::optional<BoltSize> s);

// The record's class and size: the chosen ones, and the ones in force (the
// derived ones once the fastener was checked, the chosen ones before).
[[nodiscard]] std::optional<BoltClass> Bolt_Class_Of(const FastenerRecord *f);
[[nodiscard]] std::optional<BoltClass> Rule_Class_Of(const FastenerRecord *f);
[[nodiscard]] std::optional<BoltSize> Bolt_Size_Of(const FastenerRecord *f);
[[nodiscard]] std::optional<BoltSize> Derived_Size_Of(const FastenerRecord *f);
void Set_Bolt_Class(FastenerRecord *f, BoltClass c);
void Set_Bolt_Size(FastenerRecord *f, BoltSize s);

// Accessors by number: an index outside its table gives the caller's default
// or an empty text; a material's text lives in a static buffer of its own
// accessor, a class's or size's is its name.
const char *Get_Fastener_Kind_Name(int kind);
const char *Get_Bolt_Class_Name(int cls);
const char *Get_Bolt_Size_Name(int size);
const char *Get_Rivet_Material_Name(int index);
const char *Get_Pin_Material_Name(int index);
double Get_Bolt_Class_Fyb(int cls, double def);
double Get_Bolt_Class_Fub(int cls, double def);
// The class as a number (4.6 ... 10.9, 50, 70, 80), for "%.1lf".
double Get_Bolt_Class_Value(int cls, double def);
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
// hole or given preload it uses is NaN, infinite or negative. With a
// total_multiplier m > 0 (the caller prints the total m·F_t,Rd) the line
// prints F_t,Rd rounded down at Get_Total_Factor_Decimals, as the total does.
// The same F_t,Rd as a record: Calc_Fastener_Tension_Check works it out
// (nothing written), Print_Fastener_Tension prints its text (no closing line
// break); Calc_Fastener_Tension_Resistance is the two in one pass.
struct FastenerTensionCheck {
    bool refused = true; // no resistance ("F_t,Rd = 0.00 kN"); nothing below is valid
    bool rivet = false, rupture = false, countersunk = false;
    bool unit = false;         // gamma_M2 is 1: the characteristic F_t,Rk is printed
    double fu = 0.0;           // f_ur of a rivet, f_ub of a bolt
    double As = 0.0, A0 = 0.0; // stress area of a bolt, hole area of a rivet (mm²)
    double k2 = 0.0;
    double F = 0.0;      // the uncapped resistance
    bool capped = false; // the design preload F_p,Cd caps F
    bool given = false;  // F_p,C given (F_p,Cd = F_p,C / gamma_M7), else 0.7·f_ub·A_s / gamma_M7
    double given_preload = 0.0, cap = 0.0;
    double total_multiplier = 0.0; // > 0: F printed rounded down at the digits of the total
    double result = 0.0;           // F_t,Rd: cap when capped, else F (0 when refused)
};
[[nodiscard]] FastenerTensionCheck Calc_Fastener_Tension_Check(const FastenerRecord *f, int rupture, double gamma_M2,
                                                               double gamma_M7, double total_multiplier);
void Print_Fastener_Tension(FILE *file, int level, const FastenerTensionCheck &check);
double Calc_Fastener_Tension_Resistance(const FastenerRecord *f, int rupture, double gamma_M2, double gamma_M7,
                                        FILE *file, int level, double total_multiplier = 0.0);
// L_b of EN 1993-1-8 Table 6.2 for the grip length t_ges.
double Calc_Bolt_Elongation_Length(const FastenerRecord *f, double t_ges, FILE *file, int level);
