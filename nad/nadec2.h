// EN 1992 part of a national-annex parameter set: concrete structures
// (EN 1992-1-1 buildings, EN 1992-1-2 fire, EN 1992-2 bridges).
//
// Many parameters are coefficients of a formula of the standard; their option
// field says how the value is meant: 1 the value is the parameter itself,
// 2 the value is the coefficient of the clause's formula.
#pragma once
#include "nad/nadio.h"

#include <cstdio>

struct NadEC2Params {
    int national_code;             // 0 recommended values, 1 German annex
    int version;                   // 1 after init, the block version after a read
    char exposure_class[12][5];    // names of the exposure classes
    char joint_surface[4][11];     // names of the joint surfaces of 6.2.5
    char situation_name[4][21];    // names of the design situations
    double c_min_dur[12];          // 4.4.1.2(5) minimum cover for durability [cm]
    double dc_dur_gamma[12];       // 4.4.1.2(6) additive safety element [cm]
    double gamma_c[4];             // persistent/transient, fatigue, seismic, accidental
    double gamma_s[4];
    double gamma_c_bridge[4];      // EN 1992-2, same order
    double gamma_s_bridge[4];
    double gamma_c_sls, gamma_s_sls;
    double dc_dev;                 // 4.4.1.3(1)P [cm]
    double dc_dur_st;              // 4.4.1.2(7) [cm]
    double dc_dur_add;             // 4.4.1.2(8) [cm]
    double alpha_cc, alpha_ct;
    double alpha_cc_pl, alpha_ct_pl;
    double alpha_lcc, alpha_lct;
    double gamma_cE;
    double as_min_beam;            // 9.2.1.1(1)
    double as_min_column;          // 9.5.2(2)
    double as_vmin_wall;           // 9.6.2(1)
    double as_min_beam_lower;
    double as_min_column_lower;
    double k1_redist, k2_redist, k3_redist, k4_redist, k5_redist, k6_redist; // 5.5(4)
    double k_extra;
    double c_rd_c;                 // 6.2.2(1)
    double v_min;
    double k1_shear;
    double nu_v;                   // 6.2.2(6)
    double nu_t;                   // 6.3.2(4)
    double c_lrd_c;                // 11.6.1(1)
    double v_l_min;
    double k_l1;
    double nu_l_shear, nu_l_torsion;
    double cot_theta_min, cot_theta_max;
    double nu_1;                   // 6.2.3(3)
    double nu_1l;                  // 11.6.2(1)
    double alpha_cw;
    double k_flange;               // 6.2.4(6)
    double joint_c[4], joint_mu[4], joint_nu[4]; // 6.2.5(1) per joint surface
    double rho_w_min;              // 9.2.2(5)
    double cot_theta_f_tension, cot_theta_f_compression;
    double k_p;                    // 12.6.3(2)
    double k3_crack, k4_crack;     // 7.3.4(3)
    double k1_fatigue;             // 6.8.7(1)
    double gamma_F_fat;            // 6.8.4(1)
    double K_system[5];            // 7.4.2(2)
    double k1_spacing;             // 8.2(2)
    double beta_1;                 // 9.2.1.2(1)
    double beta_2;                 // 9.2.1.4(1)
    double inclination_base;       // 5.2(6): theta0 = 1 / value
    double lambda_c_factor;        // EN 1992-1-2 3.3.3(1)
    double k_hsc_section;          // EN 1992-1-2 6.4.2.1(3)
    double k_m_hsc;                // EN 1992-1-2 6.4.2.2(2)
    double lambda_lim;             // 5.8.3.1(1)
    double bridge_alpha_cc, bridge_alpha_ct;
    double bridge_c_rd_c, bridge_v_min, bridge_k1_shear;
    double bridge_cot_theta_min, bridge_cot_theta_max;
    double bridge_alpha_cw, bridge_nu_1;
    double bridge_k1_fatigue;
    double bridge_k1_stress, bridge_k2_stress, bridge_k3_stress, bridge_k4_stress,
        bridge_k5_stress;
    double bridge_as_min_column, bridge_as_min_column_lower;
    double r_sup[2];               // 5.10.9(1)P pre-tensioned/unbonded, post-tensioned bonded
    double r_inf[2];
    int opt_as_min_beam, opt_as_min_column, opt_as_vmin_wall, opt_k2, opt_k4, opt_v_min,
        opt_nu_v, opt_v_l_min, opt_nu_l, opt_nu_1, opt_nu_1l, opt_rho_w_min;
    int opt_lambda_c;              // 1 limits of the design options, 2 the formula
    int steel_class_fire;          // 0 class N, 1 class X
    int hsc_class;                 // 1 to 3
    int opt_lambda_lim;
    int opt_bridge_as_min_column, opt_bridge_v_min, opt_bridge_nu_1;
    double spare_value[2];         // kept with the block, not interpreted
    int spare_option;              // 0 to 2, kept with the block, not interpreted
};

// The recommended values, version 1, national code 0.
void Init_NAD_EC2(NadEC2Params *p);
// alpha_cc of the German annex (DIN EN 1992-1-1/NA 3.1.6(1)P), in the
// shipped German set and in its built-in values; the recommended value is 1.0.
constexpr double NAD_EC2_GERMAN_ALPHA_CC = 0.85;
// The EC2 part of the built-in German set (while that set cannot be read the
// recommended values with Set_NAD_EC2_German_Values and national code 1).
// Init_NAD_EC2_DE reads the German values again at its next call.
void Forget_NAD_EC2_German_Values(void);
void Init_NAD_EC2_DE(NadEC2Params *p);
// Sets the values of the German annex (DIN EN 1992-1-1/NA, and the bridge
// values below) where they differ from the recommended ones; the national
// code is left as it is.
void Set_NAD_EC2_German_Values(NadEC2Params *p);
// The EN 1992-2 values of the German annex that blocks of a German set get
// when they are too old to hold them: the bridge shear, fatigue and column
// values with their options, the stress factors k1 to k5, gamma_c and
// gamma_s of bridges and the prestress factors r_sup and r_inf.
void Set_NAD_EC2_German_Bridge_Values(NadEC2Params *p);
// Norm codes 4 (DIN EN 1992-1-1) and 21 (DIN EN 1992-2): the recommended
// values; every other code: the values of the older German concrete standard.
void Init_NAD_EC2_For_Norm(int norm_code, NadEC2Params *p);

// Writes the block (always version 18); 1 when written.
[[nodiscard]] WriteResult Write_NAD_EC2(FILE *f, const NadEC2Params *p);
// Reads a block of version 0 to 18 (results NAD_READ_*); a block that cannot
// be read whole, or a newer one, leaves the record as it was.
[[nodiscard]] NadReadResult Read_NAD_EC2(FILE *f, NadEC2Params *p);

void Set_NAD_EC2_Code(NadEC2Params *p, int national_code);
// 1 when different, 0 when equal (a record of version 0 equals any other).
[[nodiscard]] DiffResult Compare_NAD_EC2(const NadEC2Params *a, const NadEC2Params *b);
// Copies everything but the version and the spare values.
void Copy_NAD_EC2(NadEC2Params *dst, const NadEC2Params *src);
// Counts the option fields outside their range and, with repair, sets them to
// their fallbacks. With a nonzero national code the two high-strength factors
// of EN 1992-1-2 are set to 1.0.
[[nodiscard]] int Check_NAD_EC2_Options(NadEC2Params *p, int repair);
