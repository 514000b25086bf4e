// Bolted joint record: a lap joint of two plates joined by fasteners of one
// kind, with its categories, geometry, check switches, loads and results; its
// init, copy, file block and the input check that enforces the joint
// categories and the edge distances and spacings of EN 1993-1-8 Table 3.3.
// Lengths in mm, areas in mm², forces in N, stresses in N/mm².
#pragma once
#include "material/bolt/fastener.h"
#include "material/gammam.h"
#include "material/plate.h"

#include <cstdio>

#define BOLTED_JOINT_BLOCK_VERSION 5

// Shear categories and tension categories (the letter is 64 plus the value).
enum { JOINT_SHEAR_NONE = 0, JOINT_SHEAR_A = 1, JOINT_SHEAR_B = 2, JOINT_SHEAR_C = 3 };
enum { JOINT_TENSION_NONE = 0, JOINT_TENSION_D = 4, JOINT_TENSION_E = 5 };

// JointOptionFlags
enum {
    JOINT_OPT_THREAD_IN_SHEAR = 0x8,
    JOINT_OPT_SINGLE_LAP_ONE_ROW = 0x10,
    JOINT_OPT_SYMMETRIC_CENTRIC = 0x40,
    JOINT_OPT_PLATE2_NO_CHECK = 0x800,
    JOINT_OPT_PIN_NO_SHEAR = 0x1000,
    JOINT_OPT_PIN_NO_BEARING = 0x2000,
    JOINT_OPT_PIN_NO_BENDING = 0x4000,
    JOINT_OPT_PIN_IS_BOLT = 0x8000,
    JOINT_OPT_PLATE1_NO_CHECK = 0x10000
};

struct BoltedJointResults {
    double Fv_Rd;         // shear per shear plane
    double Fb_Rd1;        // bearing, plate 1
    double Fb_Rd_ser1;    // bearing at serviceability, plate 1
    double Fb_Rd2;        // bearing, plate 2
    double Fb_Rd_ser2;    // bearing at serviceability, plate 2
    double Ft_Rd;         // tension
    double Bp_Rd;         // punching
    double U_vt;          // shear and tension together
    double Fp_C;          // preload used for slip
    double Fs_Rd;         // slip, ultimate limit state
    double Fs_Rd_ser;     // slip, serviceability
    double Nnet_Rd;       // net section
    double Veff_Rd;       // block tearing
    double Nu_Rd;         // angle
    double Fb_Rd_resin;   // bearing of the resin of injection bolts
    double M_Rd;          // bending of the pin
    double M_Rd_ser;      // bending of the pin at serviceability
    double U_vm;          // shear and bending of the pin together
    double sigma_h_Ed1;   // bearing stress of the pin, plate 1
    double fh_Rd1;
    double sigma_h_Ed2;   // bearing stress of the pin, plate 2
    double fh_Rd2;
    double U_max;
};

struct BoltedJointRecord {
    FastenerRecord fastener;
    PlateRecord plate1;            // inner plate
    PlateRecord plate2;            // outer plate(s)
    int packing;                   // 1: a packing plate lies in the shear plane
    double t_packing;              // its thickness
    int shear_category;            // JOINT_SHEAR_*
    int tension_category;          // JOINT_TENSION_*
    int options;                   // JointOptionFlags
    double e1;                     // end distance in plate 1
    double e1_2;                   // end distance in plate 2
    double e2;                     // edge distance
    double p1;                     // spacing in the direction of the force
    double p2;                     // spacing across the force
    int no_distance_check;         // 1: distances are not checked
    double A_net;                  // net area for the net-section check of category C
    int shear_planes;              // 1 or 2
    int friction_class;            // 0..3 = A..D
    double gap;                    // gap between the eye bars of a pin joint
    int eye_bar_geometry;          // 0 none, 1 thickness and hole, 2 whole geometry
    int check_punching;
    int check_shear;
    int check_bearing;
    int check_slip;
    int check_net_section;
    int check_tension;
    int check_block_tearing;
    double A_nt, A_nv;             // net areas of block tearing
    int check_angle;
    int bolts_per_row;
    double A_net_L;                // net area of the angle
    double L_j;                    // length of the joint
    double slot_bearing_share;     // percent of bearing that counts in slots along the force; not stored
    double F_Ed;                   // design shear force per fastener
    double F_Ed_ser;
    double sum_Fv_Ed;
    double Ft_Ed;
    double Ft_Ed_ser;
    double Veff_Ed;
    double N_Ed;
    double M_Ed;                   // pin bending moment, written by the complete check
    double M_Ed_ser;
    int common_material;
    int loads_given;               // 0: capacities only
    int summary;
    PartialFactorRecord *partial_factors;   // owned by the caller
    int rupture;                   // 1: tension resistance with k2 = 1
    int result_flags;              // JointResultFlags
    double total_multiplier;       // > 0: the caller prints m·F_v,Rd or m·F_t,Rd, whose F the lines
                                   // print rounded down at Get_Total_Factor_Decimals; not stored
    BoltedJointResults results;
};

// The record family answers as the material's (material.h): the file block
// IoResult (1 failed; a failed read leaves the record as it was), the input
// check CheckResult (1 failed).
int Init_Bolted_Joint(BoltedJointRecord *j);
void Copy_Bolted_Joint(const BoltedJointRecord *src, BoltedJointRecord *dst);
[[nodiscard]] IoResult Write_Bolted_Joint(FILE *file, const BoltedJointRecord *j);
[[nodiscard]] IoResult Read_Bolted_Joint(FILE *file, BoltedJointRecord *j, int show_messages);
[[nodiscard]] CheckResult Check_Bolted_Joint(BoltedJointRecord *j, FILE *file, int show_messages);
