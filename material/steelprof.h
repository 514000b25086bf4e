// Steel profile record of a member (a beam or a column): a rolled profile of
// the profile library by its name, or a profile given by a type code and its
// plate dimensions, with its material. The components of the component
// method embed one by value and take the dimensions they need from it.
//
// This is the part of the profile family that the components use: the record
// with all its fields, reset, copy, the dimension check, the library profile
// HE 280 A of the examples, the file block (version 10) and a short input
// print. The section values, the thin-walled model and the full print belong
// to the profile family and are filled in there. Lengths in mm.
#pragma once
#include "material/material.h"

#include "host/results.h"

#include <cstdio>

#define PROFILE_BLOCK_VERSION 10
#define PROFILE_NAME_SIZE 40 // the name is kept blank-padded to 39 characters

// Where the profile comes from.
enum { PROFILE_PARAMETRISED = 0, PROFILE_LIBRARY = 1, PROFILE_FOREIGN = 2 };

// ProfileType codes used here (the others keep their numbers in the family).
enum { PROFILE_TYPE_DEFAULT = 0, PROFILE_TYPE_I = 4, PROFILE_TYPE_H = 5 };

struct SteelProfile {
    int source;        // PROFILE_PARAMETRISED, PROFILE_LIBRARY, PROFILE_FOREIGN
    int type;          // ProfileType 0..17
    double h;          // total height
    double t_w;        // web thickness
    double b_fo, t_fo; // upper flange width and thickness
    double b_fu, t_fu; // lower flange width and thickness
    double b_uo, b_uu; // box girder: overhangs of the flanges
    int rolled;        // 1 rolled (root radius r), 0 welded (throats a_o, a_u)
    double r, r2;      // root radius, second radius
    double a_o, a_u;   // throats of the upper and lower flange-to-web welds
    int full_pen_o, full_pen_u;
    int hot_finished;
    // Derived values (section values of the profile family).
    double d_w, c_fo, c_fu, A_vy, A_vz, A, U, y_s, z_s, y_M, z_M;
    double I_y, I_z, I_yz, I_T, I_w, alpha, W_pl_y, W_pl_z;
    int doubly_symmetric;
    int database; // 1: the profile manager's database served the library
    MaterialRecord material;
    char name[PROFILE_NAME_SIZE];
};

// Answers in the sense of host/results.h: the check CheckResult (1 failed),
// the file block IoResult (1 failed).

// Everything 0, the initial material, the name 39 blanks; 0.
int Reset_Profile(SteelProfile *p);
// The destination reset, then the source's fields and material (its
// database flag stays the reset's).
void Copy_Profile(const SteelProfile *src, SteelProfile *dst);
// The profile made usable for the components: a profile of its own shape
// (not foreign) needs finite dimensions, a height, a web and an upper flange
// above 0; the lower flange of an I or H section without one of its own
// takes the upper one's. Failed otherwise (with a file a line, with the
// message flag a box, each headed by the label).
[[nodiscard]] CheckResult Calc_Profile_Values(SteelProfile *p, FILE *file, int message, const char *label);
// The library profile HE 280 A (h 270, b 280, t_w 8, t_f 13, r 24 mm).
void Init_Profile_HE280A(SteelProfile *p);
[[nodiscard]] IoResult Write_Profile(FILE *f, const SteelProfile *p);
// Reads the blocks of versions 0 to 10; a newer version, a short line or a
// name longer than 39 characters is refused and leaves the profile as it
// was.
[[nodiscard]] IoResult Read_Profile(FILE *f, SteelProfile *p);
// The name (library) or the dimensions (parametrised) and the material, one
// line each, indented by 0.3 cm; the caller takes the indent back. The form
// and the flag are kept for the full print of the family.
void Print_Profile(const SteelProfile *p, FILE *file, int form, int level, int flag);
