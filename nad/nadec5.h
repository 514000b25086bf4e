// EN 1995 part of a national-annex parameter set: timber structures
// (EN 1995-1-1 and EN 1995-1-2). Switches are 0 (rule not applied) or 1.
#pragma once
#include "nad/nadio.h"

#include <cstdio>

struct NadEC5Params {
    int national_code;          // 0 recommended values, 1 German annex
    int version;                // 17 after init, the block version after a read
    int use_na1;                // load-duration classes by Table NA.1
    int use_na11;               // nailed joints with deep penetration by NA.11
    double gamma_M_lvl;         // LVL, plywood, OSB
    double gamma_M_particle;    // particle boards
    double gamma_M_hard_fibre;
    double gamma_M_medium_fibre;
    double gamma_M_mdf;
    double gamma_M_soft_fibre;
    double gamma_M_connections;
    double gamma_M_punched_plates;
    double gamma_M_steel;       // steel in connections
    double gamma_M_gypsum;
    int use_na4;                // modification factors by Table NA.4
    int use_na15;               // profiled nails by Table NA.15
    int threaded_rods_na;       // threaded rods by the annex (1) or none (0)
    int ltb_na;                 // lateral-torsional buckling by the annex
    int fastener_simplified_na; // simplified fastener method by the annex
    int aux_flag_1;             // kept with the block, not interpreted
    int aux_flag_2;             // kept with the fire factor, not interpreted
    double gamma_M_solid;
    double gamma_M_glulam;
    double gamma_M_accidental;
    double gamma_M_fire;
    double k_mod[5][3];         // load-duration class x service class
    double k_def[3];
    double deflection_limit[3][2]; // x of l/x: w_inst, w_fin, w_net,fin x span, cantilever
    int kcr_option;             // 1 by kcr_timber/kcr_other, 2 by the German annex
    int wnet_option;            // 1 characteristic, 2 quasi-permanent combination
    double kcr_timber;
    double kcr_other;
    int na20, na21, na8_1_6, na7;
    double k_shape_factor;
    double k_shape_max;
    double ltb_factor;
    double gamma_M_clt;         // cross-laminated timber
};

// The recommended values, version 17, national code 0; returns p.
NadEC5Params *Init_NAD_EC5(NadEC5Params *p);
// The German annex as the program knows it when the German set's file is
// missing: the recommended values, national code 1 and the German rules that
// older blocks of a German set get from their national code; returns p.
NadEC5Params *Init_NAD_EC5_DE(NadEC5Params *p);
// Writes the block (always version 17); 1 when written.
[[nodiscard]] WriteResult Write_NAD_EC5(FILE *f, const NadEC5Params *p);
// Reads a block of version 0 to 17 (results NAD_READ_*); a block that cannot
// be read whole, or a newer one, leaves the record as it was. in_section 0:
// an entry of the older set files, where the block follows " EC5 Parameter".
[[nodiscard]] NadReadResult Read_NAD_EC5(FILE *f, NadEC5Params *p, int in_section);
void Set_NAD_EC5_Code(NadEC5Params *p, int national_code);
// 1 when different (exact comparison), 0 when equal; records of a version
// below 10 count as equal.
[[nodiscard]] DiffResult Compare_NAD_EC5(const NadEC5Params *a, const NadEC5Params *b);
// Copies every field but the version.
void Copy_NAD_EC5(NadEC5Params *dst, const NadEC5Params *src);
