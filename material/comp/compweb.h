// Basic component 8 of EN 1993-1-8 table 6.1, beam web in tension (6.2.6.8):
// the tension resistance of a beam web over its effective width, optionally
// limited by the welds that join the plate to the web. Lengths in mm,
// stresses in N/mm², forces in N.
#pragma once
#include "material/comp/compbase.h"
#include "material/material.h"
#include "material/weld/weldjnt.h"

#include "host/results.h"

#include <cstdio>

#define BEAM_WEB_TENSION_BLOCK_VERSION 3

struct BeamWebTensionComponent {
    int standardised;          // 1: the partial factors of the national-annex set in force
    double gamma_M0, gamma_M2;
    double t_wb;               // web thickness
    double b_eff_t_wb;         // effective width of the web in tension
    MaterialRecord mat;        // web material; its current f_y and f_u are used
    int ultimate;              // 1: f_u,wb / gamma_M2; 0: f_y,wb / gamma_M0
    int welds_ignored;         // 1: the welds are left out of the resistance
    int weld_kind;             // 1: weld capacity from f_vw,d; otherwise from f_1w,d
    double a_w;                // throat of the welds between plate and web; counts above 0.1
    int result_flag;           // cleared, never set
    double F_t_wb_Rd;          // result
};

// What the beam web in tension came to, as a record: Calc_Beam_Web_Tension_Check
// works it out from the component (nothing written), Print_Beam_Web_Tension
// prints it at a level (the lines of Calc_Beam_Web_Tension, which is the two
// in one pass). The print works nothing out again.
struct BeamWebTensionCheck {
    CheckResult result = CHECK_FAILED;
    ComponentRefusals refused; // input values or factors refused: the calculation stopped there
    bool computed = false;     // false: refused (or no component), nothing further is valid
    bool ultimate = false;     // f_u,wb / gamma_M2; otherwise f_y,wb / gamma_M0
    double b_eff_t_wb = 0.0, fy = 0.0, fu = 0.0, gamma_M2 = 0.0;
    double F_web = 0.0;         // b_eff,t,wb·t_wb·f / gamma of the web alone
    bool welds = false;         // the welds count (not ignored, a_w above 0.1)
    int weld_kind = 0;          // 1: f_vw,d; otherwise f_1w,d
    WeldStrengthCheck strength; // the weld strength (of the web with itself)
    double a_w = 0.0;
    double F_weld = 0.0; // a_w·b_eff,t,wb·(2·f_vw,d or √2·f_1w,d)
    double F = 0.0;      // F_t,wb,Rd: the smaller (a weld capacity that is no number stands)
    ComponentResistanceVerdict verdict = COMPONENT_RESISTANCE_UNDETERMINED; // on F
};

// Record form of Calc_Beam_Web_Tension: result CHECK_PASSED with F valid
// exactly when the one-pass form answers 0.
[[nodiscard]] BeamWebTensionCheck Calc_Beam_Web_Tension_Check(const BeamWebTensionComponent &c);
void Print_Beam_Web_Tension(FILE *file, int level, const BeamWebTensionCheck &check);

// 1 when the resistance could not be formed (a partial factor missing) or is
// not positive, else 0; F_t_wb_Rd is valid after 0. The print shows the
// web's resistance rounded down at its one decimal (785.47 kN prints 785.4),
// as a total or governing line prints a resistance; the result keeps it as
// it is.
[[nodiscard]] CheckResult Calc_Beam_Web_Tension(BeamWebTensionComponent *c, FILE *file, int level);
BeamWebTensionComponent *Clear_Beam_Web_Tension_Results(BeamWebTensionComponent *c);
void Init_Beam_Web_Tension(BeamWebTensionComponent *c);
void Set_Beam_Web_Tension_NAD_Gammas(BeamWebTensionComponent *c);
void Init_Beam_Web_Tension_Example(BeamWebTensionComponent *c);
// Also refuses a missing gamma_M0 (gamma_M2 with the ultimate flag or welds
// that count) and numbers that are not finite.
[[nodiscard]] CheckResult Check_Beam_Web_Tension(BeamWebTensionComponent *c, FILE *file, int level, int interactive);
void Copy_Beam_Web_Tension(const BeamWebTensionComponent *src, BeamWebTensionComponent *dst);
[[nodiscard]] IoResult Write_Beam_Web_Tension(FILE *f, const BeamWebTensionComponent *c);
// A block that cannot be read whole leaves the input as it was; the ultimate
// flag becomes 0 and the weld kind 1 on every path.
[[nodiscard]] IoResult Read_Beam_Web_Tension(FILE *f, BeamWebTensionComponent *c);
void Print_Beam_Web_Tension_Input(const BeamWebTensionComponent *c, FILE *file, int level);
