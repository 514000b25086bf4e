// The check data of a member section: what the section checks read beside
// the section request (secdef.h). The section name made by
// Make_Section_Request has four leading characters (the first one '-' for a
// section turned by 90 degrees) followed by the profile name.
#pragma once
#include "kvixextr/seccheck/secdef.h"

#include <string>

enum {
    SECCHK_PLATE_VALUES = 6, // values of the plate-part N-V-M interaction
    SECCHK_OPTION_VALUES = 4,
    SECCHK_PART_BLOCK = 16
};

// Indices of the four option values. Each holds the DIN 18800 choices in its
// low 16 bits and the EN choices (steel and aluminium) in its high 16 bits.
enum {
    SECCHK_OPT_PLASTIC = 0, // plastic method: 1 interaction, 2 none, 3 partial internal forces (I-type),
                            // 4 strain iteration, 5 partial internal forces (general sections)
    SECCHK_OPT_CT = 1,      // nonzero: c/t classification
    SECCHK_OPT_ELASTIC = 2, // bit 0 sigma, bit 1 tau, bit 2 sigma_v
    SECCHK_OPT_ELEMENTS = 3 // bit 0 el. 747, bit 1 el. 749, bit 2 el. 750, bits 8..10 buckling (first axis,
                            // second axis, third), bit 12 no limitation by el. 755, bit 13 fire
};

struct SectionCheckData {
    // Plate-part interaction, units as the caller keeps them (areas m²,
    // lengths m, W_pl m³, strength kN/m²); [4] is the yield strength.
    float plate[SECCHK_PLATE_VALUES];
    // The option values are kept as ints: a float cannot hold every bit
    // pattern of both halves.
    int options[SECCHK_OPTION_VALUES];
    // d1..d8 of Make_Section_Request; without section model (request kind
    // negative): area (m²), a value not read, W_o and W_u (m³).
    SectionCheckDimensions dims;
    // Bits 0..3 part type (model code), bits 4..23 redistribution option or
    // option flags, bit 24 parts given. Read through the accessors of secparts.h.
    int part_code;
    float part_block[SECCHK_PART_BLOCK];
    float beta_y, l_y; // buckling about the first axis, length in m
    float beta_z, l_z; // about the second axis
    float k_y_theta;   // strength reduction in fire
    float k_e_theta;   // modulus reduction in fire
    float fire_temperature; // degrees C
    // Factor on the c/t utilisations of the classification (0 counts as 1):
    // a plate modelled by thinner parts of the same area (a flat bar as a
    // hollow rectangle of two webs of half its thickness) gives the ratio of
    // the parts' thickness to the plate's, so that the classification, its
    // line and the overall utilisation are those of the plate itself.
    float ct_factor;
    // Where the check appends the account of its steps, the print list's
    // lines (none: the check only computes).
    std::string *account;
};
