// Design resistances of one fastener of a bolted joint after EN 1993-1-8
// section 3: shear per shear plane, bearing, tension, punching, slip, the
// serviceability bearing of pins and block tearing. Each reads the joint's
// input and partial factors, stores its result in the joint's results and,
// with a print-list file and a level of 1 or more, writes its formula lines.
// Forces in N (printed in kN), lengths in mm, areas in mm², stresses in N/mm².
#pragma once
#include "material/bolt/boltjoint.h"
#include "material/bolt/fasttab.h"
#include "material/inputchk.h"

#include <cstdio>

// Each returns 1 when its resistance cannot be formed (no partial-factor
// record, or a factor that is NaN, infinite or 0.001 or less, with a red line
// in the print list) or comes out negative, NaN or infinite, else 0.
// Contract: each also refuses the numbers it reads from the joint when one
// is NaN or infinite, or negative where it cannot be (a length, area,
// strength, distance or the joint length L_j; a load may be negative), with
// a line for each in the print list; a refused or negative resistance is
// stored as 0. Zero distances e_1, p_1, e_2, p_2 are "not given" (the rows
// and edges they stand for are absent).
int Calc_Joint_Shear_Resistance(BoltedJointRecord *j, FILE *file, int level);
// One pass of Calc_Joint_Bearing (below): works the bearing resistance out,
// prints its lines and stores it in the joint's results.
int Calc_Joint_Bearing_Resistance(BoltedJointRecord *j, FILE *file, int level, int plate);
int Calc_Joint_Tension_Resistance(BoltedJointRecord *j, FILE *file, int level);
int Calc_Joint_Punching_Resistance(BoltedJointRecord *j, FILE *file, int level);
// Also 1 for a fastener that is not slip-resistant (with a red note).
int Calc_Joint_Slip_Resistance(BoltedJointRecord *j, FILE *file, int level);
// The shear resistance per shear plane of one fastener (EN 1993-1-8 Table
// 3.4, a rivet's hole area, a pin's Table 3.10) with what its lines print.
struct JointShearCheck {
    enum Refusal { NONE, GAMMA, INPUTS, LARGE_HOLE, KIND };   // LARGE_HOLE: no resistance, not failed
    int refusal = NONE;
    int failed = 0;              // as Calc_Joint_Shear_Resistance returns it
    double F = 0.0;              // the resistance stored (0 when refused or negative)
    bool finite = true;          // false: the resistance came out NaN or infinite (value in raw)
    double raw = 0.0;            // the resistance before it was judged
    double gamma = 0.0;          // γ_M2
    CheckedInput inputs[8] = {}; // the numbers judged before the resistance is formed
    int n_inputs = 0;
    enum Kind { BOLT, RIVET, PIN };
    int kind = BOLT;
    bool thread = false;         // a bolt's thread in the shear plane
    bool class_name = false;     // its α_v names the bolt class (no strengths of the user's)
    int bolt_class = 0;
    bool pin_bolt = false;       // a pin that is a bolt: "Trennschicht", "der Schraube"
    double alpha = 0.0, A = 0.0; // α_v and the area sheared (a rivet: A_0)
    double f = 0.0;              // f_ub of a bolt, f_ur of a rivet, f_up of a pin
    bool long_joint = false;     // L_j above 15·d: β_Lf
    double beta_Lf = 1.0, L_j = 0.0;
    double F0 = 0.0;             // before packing and the M12 rule
    double shown_F0 = 0.0;       // F0 in kN as its line prints it: rounded down at the
    int dec_F0 = 2;              // digits of the caller's total m·F_v,Rd, or at 2 decimals
    // the packing plate's beta_p
    bool packing = false, packing_reduces = false;
    double tp = 0.0, d_3 = 0.0, beta_p = 1.0, F_packing = 0.0;
    // the M12 rule
    bool m12_rule = false;
    double m12 = 1.0, F_m12 = 0.0;
};
// Works the shear resistance out into *r (nothing written, the joint not
// changed). Contract as Calc_Joint_Shear_Resistance, without a print list.
void Calc_Joint_Shear(const BoltedJointRecord *j, JointShearCheck *r);
// Its lines at a level (refusals at every level).
void Print_Joint_Shear(FILE *file, int level, const JointShearCheck &r);

// The slip resistance of one preloaded bolt (EN 1993-1-8 3.9) with what its
// lines print.
struct JointSlipCheck {
    enum Refusal { NONE, RIVET, NOT_SLIP, INPUTS, GAMMA };   // RIVET: nothing, not failed
    int refusal = NONE;
    int failed = 0;              // as Calc_Joint_Slip_Resistance returns it
    bool stored = false;         // the joint's F_s,Rd is set (not for RIVET and NOT_SLIP)
    double F = 0.0, raw = 0.0;
    bool finite = true;
    double gamma = 0.0;          // γ_M3
    CheckedInput inputs[4] = {};
    int n_inputs = 0;
    int hole_type = 0;
    double ks = 0.0, mu = 0.0;
    int n = 0;                   // friction surfaces
    bool given = false;          // F_p,C given, else 0.7·f_ub·A_s
    double Fp_C = 0.0, fub = 0.0, As = 0.0;
    bool combined = false;       // with F_t,Ed (category C with tension)
};
void Calc_Joint_Slip(const BoltedJointRecord *j, JointSlipCheck *r);
void Print_Joint_Slip(FILE *file, int level, const JointSlipCheck &r);

// The tension resistance of one fastener (EN 1993-1-8 Table 3.4) with what
// its lines print.
struct JointTensionCheck {
    enum Refusal { NONE, INJECTION, GAMMA_M2, GAMMA_M7, INPUTS };   // INJECTION: nothing, not failed
    int refusal = NONE;
    int failed = 0;              // as Calc_Joint_Tension_Resistance returns it
    double F = 0.0, raw = 0.0;
    bool finite = true;
    double gamma = 0.0;          // the factor refused
    CheckedInput inputs[3] = {};
    int n_inputs = 0;
    bool rivet = false;
    FastenerTensionCheck fastener;
};
void Calc_Joint_Tension(const BoltedJointRecord *j, JointTensionCheck *r);
void Print_Joint_Tension(FILE *file, int level, const JointTensionCheck &r);

// The punching shear resistance of one bolt (EN 1993-1-8 Table 3.4) with
// what its line prints.
struct JointPunchingCheck {
    enum Refusal { NONE, RIVET, GAMMA, INPUTS };   // RIVET: nothing, not failed
    int refusal = NONE;
    int failed = 0;              // as Calc_Joint_Punching_Resistance returns it
    double F = 0.0, raw = 0.0;
    bool finite = true;
    double gamma = 0.0;          // γ_M2
    CheckedInput inputs[6] = {};
    int n_inputs = 0;
    double d_m = 0.0, t_p = 0.0, f_u = 0.0;
};
void Calc_Joint_Punching(const BoltedJointRecord *j, JointPunchingCheck *r);
void Print_Joint_Punching(FILE *file, int level, const JointPunchingCheck &r);

int Calc_Pin_Bearing_Resistance_SLS(BoltedJointRecord *j, FILE *file, int level, int plate);
int Calc_Pin_Bearing_Stress_SLS(BoltedJointRecord *j, FILE *file, int level, int plate);

// 1 when the reduced shear resistance of an M12 bolt in a hole up to 2 mm
// larger applies; its factor (0.85, or 1.0 for 4.6, 5.6 and stainless) goes
// to *factor when one is given, 1.0 otherwise.
[[nodiscard]] int Check_M12_Clearance_Hole(const FastenerRecord *f, double *factor);

// What block tearing after EN 1993-1-8 3.10.2 works out, with A_nt = m a_nt
// and A_nv = m a_nv (m the thickness for net lengths, 1 for net areas):
// the tension term (centric: 1, else 0.5)·A_nt·f_u/γ_M2, the shear term
// A_nv·f_y/(3^1/2·γ_M0) and V_eff,Rd, their sum. Contract: V_eff,Rd 0 (no
// resistance) for γ_M0 or γ_M2 NaN, infinite or 0.001 or less (refusal
// GAMMA, both factors judged), and for m, a_nt, a_nv, f_y or f_u NaN,
// infinite or negative (refusal INPUTS).
struct BlockTearingResistanceCheck {
    enum Refusal { NONE, GAMMA, INPUTS };
    int refusal = NONE;
    bool centric = false;            // the governing form: centric, else eccentric
    double m = 0.0, a_nt = 0.0, a_nv = 0.0, fy = 0.0, fu = 0.0, gamma_M0 = 0.0, gamma_M2 = 0.0;
    double A_nt = 0.0, A_nv = 0.0;   // mm²
    double tension = 0.0, shear = 0.0, V_eff = 0.0;   // N
};
BlockTearingResistanceCheck Calc_Block_Tearing_Resistance(bool centric, double m, double a_nt, double a_nv, double fy,
                                                          double fu, double gamma_M0, double gamma_M2);
// Its lines at a level of 1 or more: the red line of each refused factor or
// value, else the form (above level 1) and V_eff,Rd with its formula.
void Print_Block_Tearing(FILE *file, int level, const BlockTearingResistanceCheck &r);

// The bearing resistance of one fastener in plate 1 or 2 of a joint
// (EN 1993-1-8 Table 3.4; a pin: Table 3.10) with what its lines print.
struct JointBearingCheck {
    enum Refusal { NONE, GAMMA, INPUTS, UNUSABLE };   // UNUSABLE: no diameter or no plate strength
    int refusal = NONE;
    int failed = 0;              // as Calc_Joint_Bearing_Resistance returns it
    double F = 0.0;              // the resistance stored (0 when refused or negative)
    bool finite = true;          // false: the resistance came out NaN or infinite (value in raw)
    double raw = 0.0;            // the resistance before it was judged
    double gamma = 0.0;          // γ_M2, of a pin γ_M0
    CheckedInput inputs[9] = {}; // the numbers judged before the resistance is formed
    int n_inputs = 0;
    bool pin = false, rivet = false, stainless = false, countersink = false;
    const char *who = "";        // "r Niet" or " Schraube"
    double d = 0.0, d0 = 0.0, t = 0.0, fub = 0.0, fu = 0.0;   // fu: the plate's, reduced for stainless
    double fy_min = 0.0;         // a pin: the smaller yield strength of pin and plate
    // α_b in the direction of the force
    bool inner = false, edge = false;
    double alpha_i = 0.0, alpha_a = 0.0, fub_fu = 0.0, alpha_b = 0.0;
    // k_1 across it
    bool has_i = false, has_a = false, k1_min = false;
    double k1i = 0.0, k1a = 0.0, k1 = 0.0;
    // the limit k_1·α_b ≤ 1.5 of a single-lap joint with one row
    bool single_lap = false, limited = false;
    double k1ab_before = 0.0, k1ab = 0.0;
    double F0 = 0.0;             // (k_1·α_b·f_u·d·t) / γ_M2
    // the digits of the lines: level 1 k_1 and α_b; above it the factor
    // lines' k (dk) and α (da) and t's
    int dk1 = 2, da1 = 2, dk = 2, da = 2, t_dec = 1;
    // F_b,Rd in kN as the lines print it before and after the reductions:
    // the last one rounded down at the digits of the caller's total m·F_b,Rd
    // (joint's total_multiplier above 0), the others at two decimals
    double shown_F0 = 0.0, shown_hole = 0.0, shown_packing = 0.0;
    int dec_F0 = 2, dec_hole = 2, dec_packing = 2;
    bool down_F0 = false;
    // reductions of slotted and oversize holes
    enum Hole { HOLE_FULL, HOLE_PERP, HOLE_PAR_FULL, HOLE_PAR_SHARE, HOLE_PAR_NONE, HOLE_LARGE };
    int hole = HOLE_FULL;
    double share = 0.0, F_hole = 0.0;
    // the packing plate's beta_p
    bool packing = false, packing_reduces = false;
    double tp = 0.0, d_3 = 0.0, beta_p = 1.0, F_packing = 0.0;
};

// Works the bearing resistance of plate 1 or 2 out into *r (the digits of
// the lines for the given print level; 0: none). Contract as
// Calc_Joint_Bearing_Resistance, without a print list; the joint is not
// changed.
void Calc_Joint_Bearing(const BoltedJointRecord *j, int plate, int level, JointBearingCheck *r);
// The lines of a worked-out bearing resistance at the level its digits were
// worked out for (refusals at every level).
void Print_Joint_Bearing(FILE *file, int level, const JointBearingCheck &r);
