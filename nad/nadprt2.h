// Print-list tables of the EN 1992 part of the national-annex set: EN 1992-1-1
// (buildings), EN 1992-1-2 (fire) and EN 1992-2 (concrete bridges), with the
// rule flags that choose their rows per application.
#pragma once
#include <cstdio>

// One flag per rule of part 2 (0 or 1), rewritten by Set_NAD_EC2_Rule_Flags.
// Rules 30 and 31 choose the building or the other set of partial factors
// and gate the rows that belong to one of them; the others gate one block.
enum {
    NAD_EC2_RULE_GAMMA_C_S = 0,            // 2.4.2.4(1) gamma_c, gamma_s (persistent/transient), 2.4.2.4(2)
    NAD_EC2_RULE_GAMMA_OTHER = 1,          // 2.4.2.4(1) fatigue, seismic and accidental rows
    NAD_EC2_RULE_ALPHA_CC = 2,             // 3.1.6(1)P alpha_cc; the bridge table's alpha_cc and k1 to k5 of 7.2
    NAD_EC2_RULE_ALPHA_CT = 3,             // 3.1.6(2)P alpha_ct
    NAD_EC2_RULE_LIGHTWEIGHT_ALPHA = 4,    // 11.3.5 alpha_lcc, alpha_lct
    NAD_EC2_RULE_PLAIN_ALPHA = 5,          // 12.3.1(1) alpha_cc,pl, alpha_ct,pl
    NAD_EC2_RULE_COVER = 6,                // 4.4.1.2 and 4.4.1.3 concrete cover
    NAD_EC2_RULE_REDISTRIBUTION = 7,       // 5.5(4) k1 to k6
    NAD_EC2_RULE_LAMBDA_LIM = 8,           // 5.8.3.1(1) lambda_lim
    NAD_EC2_RULE_GAMMA_CE = 9,             // 5.8.6(3) gamma_cE
    NAD_EC2_RULE_SHEAR = 10,               // 6.2.2(1), 6.2.3, 6.2.2(6) nu_V; the bridge table's shear rows
    NAD_EC2_RULE_NU_T = 11,                // 6.3.2(4) nu_T
    NAD_EC2_RULE_LIGHTWEIGHT_TORSION = 12, // 11.6.1(2) nu_l
    NAD_EC2_RULE_PLAIN_KP = 13,            // 12.6.3(2) k_p
    NAD_EC2_RULE_LIGHTWEIGHT_SHEAR = 14,   // 11.6.1 and 11.6.2
    NAD_EC2_RULE_FLANGE_JOINTS = 15,       // 6.2.4(4), 6.2.4(6) (with the shear rule)
    NAD_EC2_RULE_JOINT_ROUGHNESS = 16,     // 6.2.5(1) (with the shear rule)
    NAD_EC2_RULE_FATIGUE = 17,             // 6.8.4(1) gamma_F,fat, 6.8.7(1) k1
    NAD_EC2_RULE_CRACK_K3_K4 = 18,         // 7.3.4(3) k3, k4
    NAD_EC2_RULE_DEFLECTION_K = 19,        // 7.4.2(2) K
    NAD_EC2_RULE_BOND_K1 = 20,             // 8.2(2) k1
    NAD_EC2_RULE_AS_MIN_BEAM = 21,         // 9.2.1.1(1) A_s,min
    NAD_EC2_RULE_BETA_1 = 22,              // 9.2.1.2(1) beta_1
    NAD_EC2_RULE_BETA_2 = 23,              // 9.2.1.4(1) beta_2
    NAD_EC2_RULE_RHO_W_MIN = 24,           // 9.2.2(5) rho_w,min
    NAD_EC2_RULE_AS_MIN_COLUMN = 25,       // 9.5.2(2) A_s,min of columns
    NAD_EC2_RULE_AS_V_MIN_WALL = 26,       // 9.6.2(1) A_s,vmin
    NAD_EC2_RULE_FIRE_TABLE = 27,          // the EN 1992-1-2 table
    NAD_EC2_RULE_FIRE_K = 28,              // EN 1992-1-2 6.4.2.1(3) k
    NAD_EC2_RULE_FIRE_KM = 29,             // EN 1992-1-2 6.4.2.2(2) k_m
    NAD_EC2_RULE_BUILDING = 30,            // the building set of partial factors
    NAD_EC2_RULE_OTHER_SET = 31,           // the other set, 5.10.9(1)P, the EN 1992-2 bridge table
    NAD_EC2_RULE_THETA_0 = 32              // 5.2(6) theta_0
};
#define NAD_EC2_RULE_COUNT 33
extern int NadEC2RuleFlags[NAD_EC2_RULE_COUNT];

void Set_NAD_EC2_Rule_Flags(void);
// The flags of the start: all 0.
void Reset_NAD_EC2_Rule_Flags(void);

// The heading block, the building table, the fire table (rule 27) and the
// bridge table (rule 31). Nothing without a file.
void Print_NAD_EC2_Table(FILE *f);
// The EN 1992-1-1 table.
void Print_NAD_EC2_Building_Table(FILE *f);
