// Basic component 8 of EN 1993-1-8 table 6.1, beam web in tension (6.2.6.8):
// the tension resistance of a beam web over its effective width, optionally
// limited by the welds that join the plate to the web. Lengths in mm,
// stresses in N/mm², forces in N.
#pragma once
#include "material/material.h"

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
