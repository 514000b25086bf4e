// Basic component 11 of EN 1993-1-8 table 6.1, bolts in shear: n equal bolts
// with one or more shear planes, bearing-type (category A) or, preloaded and
// slip-resistant, by their slip resistance (category C); optionally also
// their tension resistance. Lengths in mm, stresses in N/mm², forces in N.
#pragma once
#include "material/bolt/boltres.h"
#include "material/bolt/fastener.h"
#include "material/comp/compbase.h"

#include "host/results.h"

#include <cstdio>

#define BOLTS_SHEAR_BLOCK_VERSION 8

// Option bits.
enum { BOLTS_SHEAR_THREADS = 4 };   // the threads lie in the shear plane

struct BoltsShearComponent {
    int standardised;          // 1: the partial factors of the national-annex set in force
    double gamma_M2, gamma_M3;
    int options;               // BOLTS_SHEAR_THREADS; other bits make the check fail
    FastenerRecord bolt;
    int shear_planes;          // per bolt
    double t_p;                // packing plate thickness; counts above 0.001
    int n;                     // number of bolts
    int slip_class;            // 0..3 = A..D
    int tension;               // 1: F_t,Rd is computed as well
    double L_j;                // length of a long joint; 0 for none
    double shear_result;       // F_v,Rd or F_s,Rd of the group
    double tension_result;     // F_t,Rd of the group
    double total_multiplier;   // > 0: the caller prints m·F_v,Rd of one bolt (n = 1, one shear
                               // plane), whose F the lines print rounded down at the decimals of
                               // Get_Total_Factor_Decimals; not in the file
};

// What the bolts in shear came to, as a record: Calc_Bolts_Shear_Check works
// it out from the component (nothing written), Print_Bolts_Shear prints it at
// a level (the lines of Calc_Bolts_Shear, which is the two in one pass). The
// print works nothing out again.
struct BoltsShearCheck {
    CheckResult result = CHECK_FAILED;
    ComponentRefusals refused;     // numbers or factors refused: nothing further is valid
    bool computed = false;
    bool slip = false;             // preloaded slip-resistant: category C, F_s,Rd
    int slip_class = 0;
    JointSlipCheck slip_check;     // category C
    JointShearCheck shear_check;   // category A
    int routine = 0;               // the single-bolt routine failed
    double per_bolt = 0.0;
    bool no_resistance = false;    // per bolt below 0.001: the group carries nothing
    int n = 1, shear_planes = 1;
    double total_multiplier = 0.0;
    double shear_result = 0.0;     // F_v,Rd or F_s,Rd of the group (0 with no resistance)
    ComponentResistanceVerdict verdict = COMPONENT_RESISTANCE_UNDETERMINED; // per bolt when
                                   // no_resistance, else on the group
    // F_t,Rd as well
    bool tension = false;
    bool category_E = false;       // the tension category's line: E, else D
    JointTensionCheck tension_check;
    double tension_result = 0.0;   // F_t,Rd of the group (0 when the single bolt failed)
    ComponentResistanceVerdict tension_verdict = COMPONENT_RESISTANCE_UNDETERMINED;
};
[[nodiscard]] BoltsShearCheck Calc_Bolts_Shear_Check(const BoltsShearComponent &c);
void Print_Bolts_Shear(FILE *file, int level, const BoltsShearCheck &check);

// 1 when a resistance failed or is not positive. A resistance per bolt below
// 0.001 N ends the calculation with the verdict "Widerstand = 0" (or "< 0"),
// both results staying 0, and gives 1 whatever the single-bolt routine
// returned.
[[nodiscard]] CheckResult Calc_Bolts_Shear(BoltsShearComponent *c, FILE *file, int level);
BoltsShearComponent *Clear_Bolts_Shear_Results(BoltsShearComponent *c);
void Init_Bolts_Shear(BoltsShearComponent *c);
void Set_Bolts_Shear_NAD_Gammas(BoltsShearComponent *c);
void Init_Bolts_Shear_Example(BoltsShearComponent *c);
// Also refuses a missing gamma_M2 (bearing-type bolts, or with the tension
// flag), a missing gamma_M3 (preloaded slip-resistant bolts) and lengths that
// are not finite.
[[nodiscard]] CheckResult Check_Bolts_Shear(BoltsShearComponent *c, FILE *file, int level, int interactive);
// The same data check as a record: what it refused, its lines and boxes
// (n below 1 set to 1 and the bolt's strengths taken for its class, as
// Check_Bolts_Shear does); Check_Bolts_Shear is this with its boxes shown
// when interactive (not in refresh mode) and its lines printed.
[[nodiscard]] InputCheckReport Calc_Bolts_Shear_Data_Check(BoltsShearComponent *c);
void Copy_Bolts_Shear(const BoltsShearComponent *src, BoltsShearComponent *dst);
[[nodiscard]] IoResult Write_Bolts_Shear(FILE *f, const BoltsShearComponent *c);
// A block that cannot be read whole leaves the input as it was.
[[nodiscard]] IoResult Read_Bolts_Shear(FILE *f, BoltsShearComponent *c);
void Print_Bolts_Shear_Input(const BoltsShearComponent *c, FILE *file, int level);
