// Thin-walled solver: the section values of an outline-mode calculation
// (SectionValues and the wider section summary), the values a caller gave
// before the calculation, and the plastic values of both modes.
#pragma once
#include "kvixextr/dwqb/dwqbgeom.h"

// The doubles of the section summary, in order.
enum {
    DWQB_SS_YMIN = 0, DWQB_SS_YMAX, DWQB_SS_ZMIN, DWQB_SS_ZMAX,       // absolute extent
    DWQB_SS_DYMIN, DWQB_SS_DYMAX, DWQB_SS_DZMIN, DWQB_SS_DZMAX,       // relative to the centroid
    DWQB_SS_XIMIN, DWQB_SS_XIMAX, DWQB_SS_ETAMIN, DWQB_SS_ETAMAX,     // principal extent
    DWQB_SS_WIDTH, DWQB_SS_HEIGHT, DWQB_SS_XI_SPAN, DWQB_SS_ETA_SPAN,
    DWQB_SS_TMIN, DWQB_SS_TMAX,
    DWQB_SS_LEN_OUTER, DWQB_SS_LEN_INNER, DWQB_SS_LEN,                // outline lengths
    DWQB_SS_A, DWQB_SS_YS, DWQB_SS_ZS, DWQB_SS_ALPHA,
    DWQB_SS_IY0, DWQB_SS_IZ0, DWQB_SS_IYZ0,                           // about the section's axes
    DWQB_SS_IY, DWQB_SS_IZ, DWQB_SS_IYZ,                              // about the centroid
    DWQB_SS_IY_R, DWQB_SS_IZ_R, DWQB_SS_IYZ_R,                        // radii of gyration
    DWQB_SS_WY_ZMAX, DWQB_SS_WY_ZMIN, DWQB_SS_WZ_YMAX, DWQB_SS_WZ_YMIN, DWQB_SS_WY, DWQB_SS_WZ,
    DWQB_SS_I1, DWQB_SS_I2, DWQB_SS_IP, DWQB_SS_IM, DWQB_SS_I1_R, DWQB_SS_I2_R, DWQB_SS_IP_R,
    DWQB_SS_W1_MAX, DWQB_SS_W1_MIN, DWQB_SS_W2_MAX, DWQB_SS_W2_MIN, DWQB_SS_W1, DWQB_SS_W2,
    DWQB_SS_YM, DWQB_SS_ZM, DWQB_SS_YM_REL, DWQB_SS_ZM_REL, DWQB_SS_XIM, DWQB_SS_ETAM,
    DWQB_SS_IW_C, DWQB_SS_IW, DWQB_SS_IW_R, DWQB_SS_SECT1, DWQB_SS_SECT2,
    DWQB_SS_OMEGA_MIN, DWQB_SS_OMEGA_MAX, DWQB_SS_WW_MIN, DWQB_SS_WW_MAX, DWQB_SS_WW,
    DWQB_SS_IT, DWQB_SS_IT_OPEN, DWQB_SS_IT_CLOSED,
    DWQB_SS_KY, DWQB_SS_KZ, DWQB_SS_KYZ, DWQB_SS_AY, DWQB_SS_AZ,      // shear factors and areas
    DWQB_SS_KXI, DWQB_SS_KETA, DWQB_SS_AXI, DWQB_SS_AETA,
    DWQB_SS_IM_R, DWQB_SS_BETA_XI, DWQB_SS_BETA_ETA, DWQB_SS_R_OMEGA,
    DWQB_SS_COUNT
};

// The 86 values of the section summary: the counts, then 85 doubles.
struct DwqbSectionSummary {
    int n_parts;
    int n_cells;
    double v[DWQB_SS_COUNT];
};

// Keeps the twenty values of SectionValues that a caller may have given
// (0, 1, 2, 8, 13 to 19, 22, 23, 25 to 29, 34, 35); the results driver calls
// it before anything is computed.
void Save_DWQB_User_Values(void);
// A kept value by its SectionValues number (0 for a number not kept).
double Get_DWQB_User_Value(int index);

// Fills SectionValues and the static summary at the end of an outline-mode
// calculation, from the section's part values, warping values and first
// root, honouring the settings bits that keep given values. Without a first
// root SectionValues keeps what it had.
void Calc_DWQB_Section_Values(void);
// The summary of the last calculation without the given values: zeroed, and
// filled when a first root exists. Nothing without an output.
void Get_DWQB_Section_Summary(DwqbSectionSummary *out);
// The summary that the last Calc_DWQB_Section_Values filled (with the given
// values).
const DwqbSectionSummary *Get_DWQB_Static_Section_Summary(void);

// The plastic neutral axes and moduli (values 30, 31, 34, 35): with outline
// set from the outlines of the lines (the true plate geometry), else (or when
// the outlines cannot give them) from the centre lines with SectionValues 0
// to 2; with settings bit 0x10 and both given values 34 and 35 non-zero
// those two are kept.
void Calc_DWQB_Plastic_Values(int outline);

// No kept values and an empty summary.
void Reset_DWQB_Section_Values_State(void);
