// The old world of national-annex sets: all user sets in one file
// DRAM\NADs-EC2.DEF, and input files that carry a complete copy of their set
// behind the key "ACTIV_NAD_EC2". Reading such an input file matches its set
// against the old list and names the set to choose.
#pragma once
#include <cstdio>

#include "nad/nadec2.h"
#include "nad/nadec3.h"
#include "nad/nadec5.h"

// The old load-factor block: 4 situations x 7 actions x (sup, inf), then 12
// rows x (psi0, psi1, psi2).
#define NAD_LEGACY_LOAD_FACTORS 92

struct NadLegacySet {
    int flag_index;       // 19 the built-in node, 17 a set read from an input file
    int user_set;         // 0 built-in, 1 a set of the old list, 2 from an input file
    char name[32];
    NadEC2Params ec2;
    NadEC3Params ec3;
    NadEC5Params ec5;
    double load_factors[NAD_LEGACY_LOAD_FACTORS];
    NadLegacySet *prev, *next;
};

// Appends a node with the recommended values, makes it the selected node and
// returns it; none when memory runs out.
NadLegacySet *Add_Legacy_NAD_Node(void);
// Builds the old list: the built-in node, then the sets of DRAM\NADs-EC2.DEF.
// Returns the first node with the German flag (18), or none.
NadLegacySet *Read_Legacy_NAD_List(void);
// Reads an old load-factor block (version, then the values) into the 92
// factors; 1 when read whole.
[[nodiscard]] ReadResult Read_Legacy_Load_Factors(FILE *f, double *load_factors);
// Reads the set stored in an input file behind the key, matches it against
// the list and selects the match (a set of equal values in every part, load
// factor and national code) or the stored set; returns 1. A stored set that
// cannot be read whole (or held) is not kept and selects nothing:
// Is_Legacy_Local_NAD_Unreadable then answers 1.
[[nodiscard]] ReadResult Read_Legacy_Local_NAD(FILE *f);
// Builds the list when not yet read; when the file has the key
// "ACTIV_NAD_EC2", reads the set behind it (result of Read_Legacy_Local_NAD),
// else 0.
[[nodiscard]] ReadResult Read_Legacy_NAD_Key(FILE *f);
// Builds the list when not yet read; the selected node's name, or
// "*** unbekannt ***".
const char *Get_Legacy_NAD_Name(void);
// The list: number of nodes and the first node.
int Get_Legacy_NAD_Count(void);
const NadLegacySet *Get_Legacy_NAD_First(void);
// Frees the list; the next use builds it again.
void Free_Legacy_NAD_List(void);

int Is_Legacy_Local_NAD_Unreadable(void);

// Reads the national-annex choice of an input file: the old key chooses the
// set of the old list with the stored set's values, or brings the stored
// values into force as the file's own set (Set_NAD_Local_Set); otherwise the
// key "ACTIV_NADNAME" (or "Deutschland" without it) chooses. READ_FAILED,
// with no set chosen, when the old key's set cannot be read whole: the caller
// refuses the file rather than calculate with other values.
[[nodiscard]] ReadResult Read_NAD_Selection(FILE *f);
