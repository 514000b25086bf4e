// Plastic resistance of a cross-section by partial internal forces on a
// model of at most three rectangular plates (top flange, bottom flange,
// web), one circular tube or one rectangle. cm, kN, kNcm, kN/cm².
#pragma once
#include "kvixextr/seccheck/secparts.h"

using TsvForces = SectionCheckForces;

struct TsvStrength {
    double f_y_k; // not read
    double f_y_d;
};

// Model codes.
enum { TSV_CODE_TUBE = 1, TSV_CODE_ONE_FLANGE = 2, TSV_CODE_TWO_FLANGES = 3, TSV_CODE_BAR = 14, TSV_CODE_RECT = 15 };

struct TsvSectionInput {
    int mode; // 0 "ohne Umlagerung", 1 "mit Umlagerung"; carried only
    int code;
    double alpha;
    double y_s, z_s;
    double y_m, z_m;
    double y_r, z_r; // reference point: web centre
    double y_o, z_o, b_o, t_o;
    double y_u, z_u, b_u, t_u;
    double y_w, z_w, h_w, t_w; // tube: D and t; rectangle: h and t
};

// State bits of a result.
enum {
    TSV_STATE_SHEAR = 0x1,
    TSV_STATE_FLANGES = 0x2,
    TSV_STATE_NORMAL = 0x4,
    TSV_STATE_COMPLETE = 0x8,
    TSV_STATE_DISTRIBUTED = 0x10,
    TSV_STATE_RECT = 0x80000,
    TSV_STATE_TOP = 0x100000,
    TSV_STATE_BOTTOM = 0x200000,
    TSV_STATE_WEB = 0x400000,
    TSV_STATE_TUBE = 0x800000,
    TSV_STATE_VALID = 0x1000000
};

struct TsvResult {
    int state;
    double v_o, v_u, v_s;
    double m_xp_o, m_xp_u, m_xp_s;
    double m_sa_o, m_sa_u;
    double n;
    double m_y_r, m_y_s;
    double n_o_min, n_o_max, n_u_min, n_u_max, n_s_min, n_s_max, n_min, n_max;
    double m_min_r, m_max_r, m_min, m_max;
    double f_y_d, tau_r;
    double eta_o, eta_u, eta_s;
    double u_tau_max, u_tau_o, u_tau_u, u_tau_s;
    double u_ms, u_ms_o, u_ms_u;
    double u_n, u_my;
    double u;
};

// A ratio that cannot be formed (the range is empty on the side of the value).
constexpr double TSV_NO_RATIO = 1000.0;

// Every value 0 but the ten from eta_s to U_My, which hold -1 (not computed).
void Reset_TSV_Result(TsvResult *result);
// 1 when the check went through all its stages (state bits 0 to 3).
int Is_TSV_Result_Complete(const TsvResult *result);
// Governing ratio: U when complete and U >= 0, else the largest of U_N,
// U_My, U_tau,max, U_MS and 0.
double Get_TSV_Governing_Ratio(const TsvResult *result);

// Builds the input from the current section values (SectionValues: principal
// angle, centroid, shear centre) and the part block of the check data;
// returns what Calc_TSV_Result returns. The name is not read.
[[nodiscard]] int Calc_TSV_Section(const TsvForces *forces, const TsvStrength *strength, const SectionRequest *request,
                                   SectionCheckData *data, const char *name, TsvResult *result);
// Direct check, then the load increase (not for the rectangle). 1; 0 without
// result record, and 0 when the load increase reached no limit state (its
// result then has no bit 24, see Calc_TSV_Load_Increase). A result with bit
// 24 is the only one whose U counts.
[[nodiscard]] int Calc_TSV_Result(const TsvForces *forces, const TsvStrength *strength, const TsvSectionInput *input,
                                  TsvResult *result);
// The direct check alone. 1, 0 without result; flag: 0 rectangle, 1 otherwise.
// Forces, an input or a design strength that are not finite, and a negative
// design strength, leave the result reset (state 0, U = 0): no check.
[[nodiscard]] int Calc_TSV_Core(const TsvForces *forces, const TsvStrength *strength, const TsvSectionInput *input,
                                TsvResult *result, int *flag);
