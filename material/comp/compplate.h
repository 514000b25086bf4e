// Basic component 9 of EN 1993-1-8 table 6.1: a plate (cleat leg, fin plate,
// T-stem) in tension, compression or shear; each resistance is switched on by
// its own flag: N_t,Rd, N_c,Rd by cross-section class, V_Rd. Lengths in mm,
// stresses in N/mm², forces in N.
#pragma once
#include "material/comp/compbase.h"
#include "material/material.h"
#include "material/plate.h"

#include "host/results.h"

#include <cstdio>

#define PLATE_AXIAL_SHEAR_BLOCK_VERSION 4

// The texts of the cross-section classes 1 to 4 (index class - 1).
extern const char Plate_Section_Class_Texts[4][101];

struct PlateAxialShearComponent {
    int standardised;          // 1: the partial factors of the national-annex set in force
    double gamma_M0, gamma_M2;
    double t;                  // plate thickness
    double b;                  // plate width; the height h of the plate for shear
    double length;             // stored, copied and checked only
    MaterialRecord mat;        // current f_y and f_u used
    int tension, compression, shear;
    double b_net;              // net width (net height for shear)
    int section_class;         // 1 to 4, compression only
    double b_eff;              // effective width of class 4
    double N_t_Rd, N_c_Rd, V_Rd;
};

// One resistance of the plate (tension, compression or shear) as the record
// holds it: asked for, the factors refused (nothing computed then), the
// verdict on the resistance.
struct PlateResistanceBlock {
    bool asked = false;
    ComponentRefusals refused;
    bool computed = false;
    ComponentResistanceVerdict verdict = COMPONENT_RESISTANCE_UNDETERMINED;
};

// What the plate in tension, compression or shear came to, as a record:
// Calc_Plate_Axial_Shear_Check works it out from the component (nothing
// written), Print_Plate_Axial_Shear prints it at a level (the lines of
// Calc_Plate_Axial_Shear, which is the two in one pass). The print works
// nothing out again.
struct PlateAxialShearCheck {
    CheckResult result = CHECK_FAILED;
    ComponentRefusals numbers; // input values refused: nothing further is valid
    bool judged = false;       // false: no component or numbers refused
    PlateResistanceBlock tension, compression, shear;
    PlateTensionCheck t; // the tension resistance (tension.computed)
    int section_class = 0;
    bool class4 = false;              // compression with b_eff·t
    bool class4_undetermined = false; // class 4 without an effective width: N_c,Rd 0
    double A_c = 0.0;                 // the area in compression (b or b_eff times t), mm²
    ShearResistanceCheck v;           // the shear resistance (shear.computed)
    double N_t_Rd = 0.0, N_c_Rd = 0.0, V_Rd = 0.0;
};

// Record form of Calc_Plate_Axial_Shear: result CHECK_PASSED exactly when the
// one-pass form answers 0; the three resistances are those it stores.
[[nodiscard]] PlateAxialShearCheck Calc_Plate_Axial_Shear_Check(const PlateAxialShearComponent &c);
void Print_Plate_Axial_Shear(FILE *file, int level, const PlateAxialShearCheck &check);

// 1 when a resistance asked for could not be formed (a partial factor
// missing) or is not positive, else 0.
[[nodiscard]] CheckResult Calc_Plate_Axial_Shear(PlateAxialShearComponent *c, FILE *file, int level);
PlateAxialShearComponent *Clear_Plate_Axial_Shear_Results(PlateAxialShearComponent *c);
void Init_Plate_Axial_Shear(PlateAxialShearComponent *c);
void Set_Plate_Axial_Shear_NAD_Gammas(PlateAxialShearComponent *c);
void Init_Plate_Axial_Shear_Example(PlateAxialShearComponent *c);
// Also refuses a missing gamma_M0 (with any flag), a missing gamma_M2 (with
// the tension or the shear flag) and numbers that are not finite.
[[nodiscard]] CheckResult Check_Plate_Axial_Shear(PlateAxialShearComponent *c, FILE *file, int level, int interactive);
// What the data check of the plate came to, as a record: the numbers and
// the partial factors refused, a cross-section class not allowed, a net width
// above the gross, and whether the material was refused (with its check's
// lines). A thickness or width below 0.01 mm fails without a line.
struct PlateAxialShearDataCheck {
    CheckResult result = CHECK_FAILED;
    ComponentRefusals numbers;
    bool class_refused = false;
    int section_class = 0;
    bool net_above_gross = false;
    bool material_refused = false;
    InputCheckReport material_check; // its lines printed only when refused
    ComponentRefusals gammas;
};
// Record form of Check_Plate_Axial_Shear without messages: sets the
// component's missing length and its material's values in force for t as that
// does; nothing written. Without a component the result is CHECK_FAILED.
[[nodiscard]] PlateAxialShearDataCheck Check_Plate_Axial_Shear_Data(PlateAxialShearComponent *c);
// The lines of Check_Plate_Axial_Shear from the record (the material's only
// when it was refused).
void Print_Plate_Axial_Shear_Data(FILE *file, const PlateAxialShearDataCheck &check);
void Copy_Plate_Axial_Shear(const PlateAxialShearComponent *src, PlateAxialShearComponent *dst);
[[nodiscard]] IoResult Write_Plate_Axial_Shear(FILE *f, const PlateAxialShearComponent *c);
// A block that cannot be read whole leaves the input as it was.
[[nodiscard]] IoResult Read_Plate_Axial_Shear(FILE *f, PlateAxialShearComponent *c);
void Print_Plate_Axial_Shear_Input(const PlateAxialShearComponent *c, FILE *file, int level);
