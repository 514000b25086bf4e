// The section check: one member cross-section under eight section forces.
// It classifies the section by its c/t ratios, computes the elastic
// stresses at the stress points of the section model, checks them
// elastically (EN 1993-1-1, EN 1999-1-1 or the elements 747, 749 and 750 of
// DIN 18800-1), runs at most one plastic method (partial internal forces
// for I-type sections, partial internal forces for general thin-walled
// sections, the strain iteration) or the N-V-M interaction of a single
// plate part, and checks flexural buckling (secbuck.h).
//
// Forces: N (kN, tension positive), V_y, V_z (kN), T_t (kNm), M_y, M_z (kNm),
// T_w (kNm), B (kNm²), always in this order. Stresses of the outputs in
// MN/m², stresses of the context in kN/cm², coordinates in cm. The account
// of every step is appended to the text the check data names (none: the
// check only computes), as the print list's lines.
#pragma once
#include "kvixextr/seccheck/secmethod.h"
#include "kvixextr/seccheck/secstrain.h"
#include "kvixextr/seccheck/tsvgen.h"
#include "kvixextr/seccheck/tsvplas.h"

#include <cstdarg>
#include <cstdio>
#include <initializer_list>

// Bits of the result word.
enum : unsigned {
    SECCHK_MADE = 0x100,
    SECCHK_STRESSES = 0x700,
    SECCHK_UTILISATION = 0x800,
    SECCHK_CLASSIFIED = 0x1000,
    SECCHK_GOVERNING = 0x2000,
    SECCHK_NO_MODEL_ELASTIC = 0x2900,
    SECCHK_PLASTIC = 0x4000,
    SECCHK_NOT_VERIFIED = 0x8000, // part of every failure below
    // A plastic method or the interaction failed (no result, not converged,
    // no resistance); the elastic fallback set took over.
    SECCHK_FALLBACK = 0x11008000,
    // The section values could not be computed; nothing else was done.
    SECCHK_NO_VALUES = 0x1f008000,
    // Forces or a partial factor that cannot be judged (not finite, a partial
    // factor not above 0), or a strength not above 0: nothing was done.
    SECCHK_REFUSED = 0x20008000
};

// The output values (all set to 0 at the start).
enum {
    SECCHK_OUT_SIGMA_O,     // upper-edge stress (plane) or sigma_max (3D)
    SECCHK_OUT_SIGMA_U,     // lower-edge stress (plane) or sigma_min (3D)
    SECCHK_OUT_TAU_MAX,     // largest |tau|
    SECCHK_OUT_SIGMA_V_MAX, // largest comparison stress
    SECCHK_OUT_GOVERNING,   // U·f_y,d (without interaction and plastic method)
    SECCHK_OUT_M_GR,        // limit moment of the interaction or plastic method, kNm
    SECCHK_OUT_CT_INTERNAL, // c/t utilisation of internal parts
    SECCHK_OUT_CT_OUTSTAND, // c/t utilisation of outstands
    SECCHK_OUT_U            // utilisation of the cross-section
};

// Member flags: a used plastic reserve demands class 1 instead of class 2.
enum { SECCHK_MEMBER_PLASTIC_CLASS_1 = 0x4 };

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
    // eps of the part whose c/t governs the classification and the eps its
    // limit took: for class 3 raised by (f_y,d/sigma_com,Ed)^1/2 where the
    // part's compression stays below the design strength (0 when not classified).
    double ct_eps, ct_eps_used;
};
using SectionCheckResult = SectionCheckContext;

// The context template: all 0 but the class position -1.
void Init_Section_Check_Context(SectionCheckContext *context);

// The axes η and ζ of the force lines ("Schnittkräfte: … V_η … V_ζ",
// "Momente: … M_η … M_ζ") are named once in a print list, on the line after
// the first "Momente:" line the list gets: "η = y, ζ = z (Achsen des
// Querschnitts)". A new print list names them again; 1 while the current
// one has named them.
void Begin_Section_Check_Print_List(void);
int Get_Section_Check_Axes_Named(void);

// options: two ints or none. Forces N, V_y, V_z (kN), T_t, M_y, M_z, T_w (kNm),
// B (kNm²). out: nine outputs (sigma_o, sigma_u, tau_max, sigma_v,max in MN/m²,
// governing stress, M_gr in kNm, c/t internal, c/t outstand, U), each may be
// none (out itself may be none). gamma_m1 and u_b: the buckling check (u_b
// may be none). member_flags bit 2: a used plastic reserve demands class 1.
// three_d: 1 for forces about the principal axes in space, 0 for a plane
// member. placement (none: no offset) and store (the VANO.EIN store of an
// imported section; none: opened here when needed) go to the section-values
// driver. Returns the result word; a check that gives no "made" bit
// (SECCHK_REFUSED, SECCHK_NO_VALUES) was not made. Failures of a plastic
// method (no result, no limit state found, not converged) carry
// SECCHK_FALLBACK; a buckling check that cannot be made carries 0x88000
// (secbuck.h).
// With_Context: gamma_m1 = gamma_m, the buckling utilisation dropped;
// No_Context: without context; No_Warping_Torsion: T_w = 0 as well.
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

// The print symbols of a code set: c/t, shear force, St Venant torsion,
// warping torsion, bimoment. Code sets 1 and 2 take the EN set, others the
// EN set when the EN-symbols flag is set (secchkset.h), else the DIN set.
// The choice stays in force after the call (the description prints use it).
struct SectionCheckSymbols {
    const char *ct, *shear, *torsion, *warping, *bimoment;
};
const SectionCheckSymbols *Select_Section_Check_Symbols(int code_set);
const SectionCheckSymbols *Get_Section_Check_Symbols(void);

// Writes into the stream as fprintf does; nothing and 0 without stream.
int Print_Check_Stream(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Print_Check_Stream_V(FILE *stream, const char *format, va_list ap);
// True when every value is a finite number.
bool Check_Values_Finite(std::initializer_list<double> values);

// Module state to its start (DIN symbols, list heads
// freed, the axes not yet named).
void Reset_Section_Check_State(void);
