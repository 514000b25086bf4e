// Weld-joint record: a weld joining plate 2 (which carries the design forces)
// to plate 1, with an optional packing plate, the method, the loads in one of
// three forms and the results of the resistance check (weldchk.h). Around it
// the weld design strengths of EN 1993-1-8 4.5.3, the input check that runs
// before every resistance check, the file block and the input print.
// Units: mm, degrees, N, N·m, N/m per length, N/mm²; printed as kN, kNm, kN/cm.
#pragma once
#include "material/gammam.h"
#include "material/plate.h"
#include "material/weld/weld.h"

#include <cstdio>

// Option bits.
enum {
    WELD_OPT_NO_RULES = 4,      // the detailing rules are not applied
    WELD_OPT_DIRECTIONAL = 8,   // directional method, else the simplified method
    WELD_OPT_NO_CHECK = 16,     // no resistance check, only the summary
    WELD_OPT_ONE_SIDED = 32     // the weld lies on one side of plate 2 only
};

// Load kinds.
enum {
    WELD_LOAD_SECTION = 0,      // section forces in plate 2
    WELD_LOAD_PER_LENGTH = 1,   // forces per length in the weld
    WELD_LOAD_STRESS = 2        // stresses in the weld
};

// Result bits.
enum {
    WELD_RESULT_FAILED = 1,      // the check failed (input, calculation or resistance exceeded)
    WELD_RESULT_CALC_FAILED = 2, // the calculation failed
    WELD_RESULT_OVERLOADED = 4   // the check was made and a resistance is exceeded (U_max > 1)
};

#define WELD_JOINT_BLOCK_VERSION 6

struct WeldJointRecord {
    WeldRecord weld;
    int side;              // WELD_SIDE_*: 0 both welds together ("gesamt"), 1 left, 2 right
    PlateRecord plate1;    // the plate plate 2 is welded to; slot and plug welds: the plate with the hole
    PlateRecord plate2;    // the connected plate carrying the design forces
    int packing;           // 1: a packing plate lies in the joint (fillet welds)
    double t_p;            // thickness of the packing plate
    int options;           // WELD_OPT_* bits
    int load_kind;         // WELD_LOAD_*
    double N_Ed;           // normal force in plate 2
    double M_par_Ed;       // bending moment about the weld axis
    double M_perp_Ed;      // bending moment about the axis perpendicular to the weld
    double V_par_Ed;       // shear force parallel to the weld axis
    double V_perp_Ed;      // shear force perpendicular to the weld axis
    double F_sigma_perp;   // force per length perpendicular to the throat plane
    double F_tau_perp;     // force per length in the throat plane, perpendicular to the weld axis
    double F_tau_par;      // force per length in the throat plane, parallel to the weld axis
    double sigma_perp;     // normal stress on the throat
    double tau_perp;       // shear stress perpendicular to the weld axis
    double tau_par;        // shear stress parallel to the weld axis
    double F_w_Ed_input;   // resultant force per length (load kind 1; written back by the check)
    double sigma_w_Ed;     // resultant stress (load kind 2; written back by the check)
    int print_bands;       // the input print adds the material's thickness bands
    int check_loads;       // 1: loads given and utilisations computed; 0: resistances only
    int print_summary;     // the check ends with the summary lines
    int input_checked;     // 1: the input check is skipped
    PartialFactorRecord *psf; // not owned; supplies gamma_M2
    double l_eff;          // effective weld length, set by the input check
    int result_bits;       // WELD_RESULT_* bits
    double sigma_1_w_Ed;   // equivalent stress of condition 1
    double sigma_2_w_Ed;   // |sigma_perp|, condition 2
    double f_1w_d;         // strength of condition 1
    double f_2w_d;         // strength of condition 2
    double F_w_Ed;         // resultant weld force per length
    double F_w_Rd;         // weld resistance per length
    double f_vw_d;         // shear strength of the weld
    double A_w;            // effective area of a plug weld, mm²
    double U_max;          // largest utilisation; -1 after a failed input check or calculation
};

// The design strength of a weld between the plates a and b (the weaker
// plate's f_u and beta_w), as a record: f_1w,d = f_u / (beta_w·gamma_M2), or
// with shear f_vw,d = (f_u/√3) / (beta_w·gamma_M2). Calc_Weld_Strength_Check
// works it out (nothing written), Print_Weld_Strength prints its line (level 1
// and above; above 1 with f_u and beta_w).
struct WeldStrengthCheck {
    bool shear = false;
    double fu = 0.0, beta_w = 0.0;
    double f = 0.0;
};
[[nodiscard]] WeldStrengthCheck Calc_Weld_Strength_Check(const PlateRecord *a, const PlateRecord *b, double gamma_M2,
                                                         bool shear);
void Print_Weld_Strength(FILE *file, int level, const WeldStrengthCheck &check);
// One pass (the record, then its line): f_1w,d and f_vw,d.
double Calc_Weld_Design_Strength(const PlateRecord *a, const PlateRecord *b, double gamma_M2, FILE *file, int level);
double Calc_Weld_Shear_Strength(const PlateRecord *a, const PlateRecord *b, double gamma_M2, FILE *file, int level);
// f_u and beta_w of the plate that governs a weld between plates a and b (the
// German annex takes the t <= 40 mm band of a plate above 40 mm).
void Get_Weld_Governing_Strength(const PlateRecord *a, const PlateRecord *b, double *f_u, double *beta_w);
// gamma_M2 of the joint's partial-factor record, reloaded from the annex set
// when the record follows it; -1 (with the red line when a file is given)
// when the record is missing or its factor is 0.001 or less.
double Get_Weld_Gamma_M2(WeldJointRecord *j, FILE *file);

// The record family answers as the material's (material.h): the file block
// IoResult (1 failed; a failed read leaves the record as it was), the input
// check CheckResult (1 failed: the input cannot be used; a weld too short to
// count is only reported).
void Init_Weld_Joint(WeldJointRecord *j);
void Copy_Weld_Joint(const WeldJointRecord *src, WeldJointRecord *dst);
[[nodiscard]] IoResult Write_Weld_Joint(FILE *f, const WeldJointRecord *j);
[[nodiscard]] IoResult Read_Weld_Joint(FILE *f, WeldJointRecord *j);
// The numbers of the joint a check can judge: dimensions, thicknesses and
// strengths finite and not negative, the loads of the load kind finite (with
// loads). Fails (with a line per value) when one is not; the input check
// runs it first.
[[nodiscard]] CheckResult Check_Weld_Joint_Values(const WeldJointRecord *j, FILE *file, int message);
[[nodiscard]] CheckResult Check_Weld_Joint_Input(WeldJointRecord *j, FILE *file, int message, int verbose);
int Calc_Weld_Simplified_Resistance(WeldJointRecord *j, FILE *file, int level);
int Calc_Weld_Joint_Simplified_Resistance(WeldJointRecord *j, FILE *file, int level);
void Print_Weld_Joint_Input(const WeldJointRecord *j, FILE *file, int level);
// Clears the result bits and every result value.
void Clear_Weld_Joint_Results(WeldJointRecord *j);
