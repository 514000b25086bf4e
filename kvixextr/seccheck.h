// The section check: classification by c/t ratios, elastic stresses of the
// section model, at most one plastic method or the plate-part interaction,
// and flexural buckling, for one set of eight section forces.
#pragma once
#include "kvixextr/secmethod.h"
#include "kvixextr/secstrain.h"
#include "kvixextr/tsvgen.h"
#include "kvixextr/tsvplas.h"

#include <cstdio>

// Bits of the result word.
constexpr int SECCHK_MADE = 0x100;
constexpr int SECCHK_STRESSES = 0x700;
constexpr int SECCHK_UTILISATION = 0x800;
constexpr int SECCHK_CLASSIFIED = 0x1000;
constexpr int SECCHK_GOVERNING = 0x2000;
constexpr int SECCHK_NO_MODEL_ELASTIC = 0x2900;
constexpr int SECCHK_PLASTIC = 0x4000;
constexpr int SECCHK_FALLBACK = 0x11008000;
constexpr int SECCHK_NO_VALUES = 0x1f008000;

// y - y_s, z - z_s (cm), sigma, tau, sigma_v (kN/cm²).
struct SectionCheckStressPoint {
    double y, z, sigma, tau, sigma_v;
};

enum {
    SECCHK_POINT_SIGMA_MIN = 0, SECCHK_POINT_SIGMA_MAX, SECCHK_POINT_SIGMA_ABS, SECCHK_POINT_TAU_MIN,
    SECCHK_POINT_TAU_MAX, SECCHK_POINT_TAU_ABS, SECCHK_POINT_SIGMA_V, SECCHK_POINTS
};

// What Check_Section fills for its caller (none of it is read).
struct SectionCheckContext {
    int method_selected;
    int method;       // after the run
    int result;
    int class_position; // 0 class 1, 1 class 2, 2 class 3, -1 not classified
    int options[2];
    TsvResult tsv;
    TsvExResult tsv_ex;
    int reserved[2];
    SectionCheckStressPoint points[SECCHK_POINTS];
    double f_y_d, tau_r_d, sigma_v_r_d; // kN/cm²
    double u_sigma, u_tau, u_sigma_v, u_elastic;
    PloResult plo;
    double ct_internal, ct_outstand, u, ct_max, u_b, u_overall;
};
using SectionCheckResult = SectionCheckContext;

// The context template: all 0 but the class position -1.
void Init_Section_Check_Context(SectionCheckContext *context);

// The check print stream (none: the checks only compute).
FILE *Set_Section_Check_Print_Stream(FILE *file);
FILE *Get_Section_Check_Print_Stream(void);

// options: two ints or none. Forces N, V_y, V_z (kN), T_t, M_y, M_z, T_w (kNm),
// B (kNm²). out: nine outputs (sigma_o, sigma_u, tau_max, sigma_v,max in MN/m²,
// governing stress, M_gr in kNm, c/t internal, c/t outstand, U), each may be
// none. u_b: buckling utilisation. member_flags bit 2: a used plastic
// reserve demands class 1. Returns the result word.
int Check_Section(const int *options, double n, double v_y, double v_z, double t_t, double m_y, double m_z,
                  double t_w, double b, const SectionRequest *request, const char *name, SectionCheckData *data,
                  double gamma_m, double *out[9], double gamma_m1, double *u_b, int member_flags, int three_d,
                  const double *placement, FILE *store, SectionCheckContext *context);
int Check_Section_With_Context(const int *options, double n, double v_y, double v_z, double t_t, double m_y,
                               double m_z, double t_w, double b, const SectionRequest *request, const char *name,
                               SectionCheckData *data, double gamma_m, double *out[9], int member_flags,
                               int three_d, const double *placement, FILE *store, SectionCheckContext *context);
int Check_Section_No_Context(const int *options, double n, double v_y, double v_z, double t_t, double m_y,
                             double m_z, double t_w, double b, const SectionRequest *request, const char *name,
                             SectionCheckData *data, double gamma_m, double *out[9], int member_flags, int three_d,
                             const double *placement, FILE *store);
int Check_Section_No_Warping_Torsion(const int *options, double n, double v_y, double v_z, double t_t, double m_y,
                                     double m_z, double b, const SectionRequest *request, const char *name,
                                     SectionCheckData *data, double gamma_m, double *out[9], int member_flags,
                                     int three_d, const double *placement, FILE *store);

// Module state to its start (print stream none, list heads freed).
void Reset_Section_Check_State(void);
