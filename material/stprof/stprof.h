// Steel profile of a member: a rolled profile of the profile library by its
// name, or a profile described by a type code and its plate dimensions, with
// the material and the section values computed from them (stprofval.h).
// Lengths in mm, areas mm², second moments and torsion constant mm⁴, warping
// constant mm⁶, plastic moduli mm³, angles in degrees; z from the top edge
// downwards, y from the left edge with the section on the negative side.
#pragma once
#include "host/results.h"
#include "material/material.h"

// Where a profile's shape comes from.
enum ProfileSource {
    PROFILE_SOURCE_PARAMETRIC = 0,  // type code and dimensions
    PROFILE_SOURCE_LIBRARY = 1,     // rolled profile of the library by name
    PROFILE_SOURCE_IMPORTED = 2     // section of the sibling cross-section program: no shape of its own
};

enum ProfileType {
    PROFILE_DEFAULT = 0,
    PROFILE_FLAT = 1,        // flat bar
    PROFILE_ROUND = 2,       // solid circular bar
    PROFILE_ANGLE = 3,
    PROFILE_I = 4,
    PROFILE_H = 5,
    PROFILE_C = 6,           // channel
    PROFILE_DIL = 7,         // I-section of the DIL series
    PROFILE_RHS = 8,         // rectangular hollow section
    PROFILE_TUBE = 9,        // circular hollow section
    PROFILE_S = 10,          // I-section of the S series
    PROFILE_T = 11,          // tee
    PROFILE_U = 12,          // channel
    PROFILE_W = 13,          // I-section of the W series
    PROFILE_Z = 14,
    PROFILE_HALF_I = 15,     // half I-section (cut tee)
    PROFILE_BOX = 16,        // welded box girder with two webs
    PROFILE_TRAPEZOID = 17,  // top plate and two inclined webs, open at the bottom
    PROFILE_TYPE_COUNT = 18
};

#define PROFILE_NAME_SIZE 40
#define PROFILE_TYPE_NAME_SIZE 12

// The names of the types, blank-padded to 10 characters.
extern const char Profile_Type_Names[PROFILE_TYPE_COUNT][PROFILE_TYPE_NAME_SIZE];

struct SteelProfile {
    int source;            // ProfileSource
    int type;              // ProfileType
    double h;              // height; first leg of an angle; diameter of a bar or tube
    double t_w;            // web (each web of a box or hollow section); flat bar, first leg, tube wall
    double b_fo;           // top flange width (whole width of channel, tee, Z, hollow section, trapezoid top); second leg
    double t_fo;           // top flange thickness; second leg thickness
    double b_fu;           // bottom flange width; bottom width of a trapezoid
    double t_fu;           // bottom flange thickness
    double b_uo;           // box girder: overhang of the top flange beyond each web
    double b_uu;           // box girder: overhang of the bottom flange beyond each web
    int rolled;            // 1 rolled (fillets r), 0 welded (fillet welds a_o, a_u)
    double r;              // root radius; outer corner radius of a hollow section
    double r2;             // toe radius of an angle or channel; inner corner radius of a hollow section
    double a_o;            // throat of the top flange-to-web welds
    double a_u;            // throat of the bottom flange-to-web welds
    int full_pen_o;        // top flange-to-web weld full penetration
    int full_pen_u;        // bottom flange-to-web weld full penetration
    int hot_finished;      // hollow sections: 1 hot-finished, 0 cold-formed
    // Derived values (stprofval.h).
    double d_w;            // web depth without fillets or welds
    double c_fo;           // one top flange outstand without fillet or weld
    double c_fu;           // one bottom flange outstand
    double A_vy, A_vz;     // shear areas
    double A;
    double U;              // perimeter
    double y_s;            // centroid from the left edge, negative
    double z_s;            // centroid below the top edge
    double y_M, z_M;       // shear centre relative to the centroid
    double I_y, I_z, I_yz;
    double I_T;
    double I_w;
    double alpha;          // principal-axis angle, degrees
    double W_pl_y, W_pl_z;
    int doubly_symmetric;
    int database;          // 1: the profile manager's database serves as the library
    MaterialRecord material;
    char name[PROFILE_NAME_SIZE];  // library name, blank-padded to 39 characters
};

// Every function takes pointers; reset, copy, compare, the family test and
// the accessors do nothing for a null profile and answer 0.

// Source and type 0, every value and flag 0, the material initialised, the
// library flag read from the library, the name 39 blanks.
void Reset_Profile(SteelProfile *profile);
// Rewrites an HE name with its letters in front of the number to the library
// form in place (HEA200 -> HE200A, hea 200 -> HE 200A); other names stay
// exactly as they are.
void Normalize_Profile_Name(char *name);
// The destination is reset, then takes every field of the source but the
// library flag; a null source leaves the destination reset.
void Copy_Profile(const SteelProfile *src, SteelProfile *dst);
// COMPARE_SAME when source, type, name, dimensions (within 0.01 mm), the
// radii of a rolled or the welds of a welded profile, the flags and the
// material agree; derived values and the library flag are not compared.
[[nodiscard]] SameResult Compare_Profile(const SteelProfile *a, const SteelProfile *b);
// 1 when the type belongs to the family: family 4 holds the I-like types (4, 5, 7, 10, 13),
// 11 the tee-like (11, 15), 12 the channels (6, 12), 9 the hollow sections
// (8, 9); every other type only to the family of its own code.
[[nodiscard]] int Is_Profile_Type_Family(int family, int type);
// 1 for the I-like types 4, 5, 7, 10, 13.
[[nodiscard]] int Is_Profile_I_Like(int type);
// Largest and smallest plate thickness; 0 for an imported profile, type 0
// and codes outside the table.
double Get_Profile_Max_Thickness(const SteelProfile *profile);
double Get_Profile_Min_Thickness(const SteelProfile *profile);
// Parametric profiles only: the bottom flange takes the top flange's
// dimensions (and weld), angles and trapezoids take t_w for both flanges.
void Mirror_Profile_Flanges(SteelProfile *profile);
