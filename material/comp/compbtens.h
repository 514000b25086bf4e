// Basic component 10 of EN 1993-1-8 table 6.1, bolts in tension: n equal
// bolts, each limited by its tension resistance F_t,Rd and, where asked, by
// the punching shear resistance B_p,Rd of the connected plate (Table 3.4).
// Lengths in mm, stresses in N/mm², forces in N.
#pragma once
#include "material/bolt/boltres.h"
#include "material/bolt/fastener.h"
#include "material/comp/compbase.h"
#include "material/plate.h"

#include "host/results.h"

#include <cstdio>

#define BOLTS_TENSION_BLOCK_VERSION 5

struct BoltsTensionComponent {
    int standardised;          // 1: the partial factors of the national-annex set in force
    double gamma_M2, gamma_M7;
    FastenerRecord bolt;
    int n;                     // number of bolts
    PlateRecord plate;         // the connected plate ("Anschlussblech")
    int rupture;               // 1: k_2 = 1.0 (failure by rupture); not in the file
    int tension;               // F_t,Rd counts
    int punching;              // B_p,Rd counts
    double result;             // tension resistance of all n bolts
    double total_multiplier;   // > 0: the caller prints m·F_t,Rd of one bolt (n = 1), whose F the
                               // lines print rounded down at the decimals of
                               // Get_Total_Factor_Decimals; not in the file
};

// What the bolts in tension came to, as a record: Calc_Bolts_Tension_Check
// works it out from the component (nothing written), Print_Bolts_Tension
// prints it at a level (the lines of Calc_Bolts_Tension, which is the two in
// one pass). The print works nothing out again.
struct BoltsTensionCheck {
    CheckResult outcome = CHECK_FAILED;
    ComponentRefusals refused;     // factors refused: nothing further is valid
    bool computed = false;
    bool tension = false, punching = false;
    bool category_E = false;       // the tension category's line: E, else D
    JointTensionCheck tension_check;
    JointPunchingCheck punching_check;
    bool failed = false;           // a single-bolt resistance failed: the result stays 0
    int n = 1;
    double total_multiplier = 0.0;
    double result = 0.0;           // the resistance of all n bolts
    ComponentResistanceVerdict verdict = COMPONENT_RESISTANCE_UNDETERMINED; // on the result
};
[[nodiscard]] BoltsTensionCheck Calc_Bolts_Tension_Check(const BoltsTensionComponent &c);
void Print_Bolts_Tension(FILE *file, int level, const BoltsTensionCheck &check);

// 1 when a single-bolt resistance failed or the result is not positive.
[[nodiscard]] CheckResult Calc_Bolts_Tension(BoltsTensionComponent *c, FILE *file, int level);
BoltsTensionComponent *Clear_Bolts_Tension_Results(BoltsTensionComponent *c);
void Init_Bolts_Tension(BoltsTensionComponent *c);
void Set_Bolts_Tension_NAD_Gammas(BoltsTensionComponent *c);
void Init_Bolts_Tension_Example(BoltsTensionComponent *c);
// Also refuses a missing gamma_M2 and, for a preloaded slip-resistant bolt
// in tension (whose resistance is capped by the design preload), a missing
// gamma_M7.
[[nodiscard]] CheckResult Check_Bolts_Tension(BoltsTensionComponent *c, FILE *file, int level, int interactive);
// The same data check as a record: what it refused, its lines and boxes (n
// below 1 set to 1, the bolt's and the plate's strengths taken as their
// checks take them); Check_Bolts_Tension is this with its boxes shown when
// interactive (not in refresh mode) and its lines printed.
[[nodiscard]] InputCheckReport Calc_Bolts_Tension_Data_Check(BoltsTensionComponent *c);
void Copy_Bolts_Tension(const BoltsTensionComponent *src, BoltsTensionComponent *dst);
[[nodiscard]] IoResult Write_Bolts_Tension(FILE *f, const BoltsTensionComponent *c);
// A block that cannot be read whole leaves the input as it was.
[[nodiscard]] IoResult Read_Bolts_Tension(FILE *f, BoltsTensionComponent *c);
void Print_Bolts_Tension_Input(const BoltsTensionComponent *c, FILE *file, int level);
