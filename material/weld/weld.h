// Weld record (fillet, slot, butt and plug welds) and the detailing rules of
// EN 1993-1-8 4.3 to 4.5 that every weld check applies before a resistance is
// computed: effective length, plate thickness, minimum and maximum throat
// (with the German bands when that annex is in force), the throat limit of a
// partially penetrated butt weld and the hole sizes of slot and plug welds.
// Lengths in mm, angles in degrees.
#pragma once
#include "host/results.h"

#include <cstdio>

// WeldType
enum {
    WELD_FILLET = 0,  // "Kehlnaht"
    WELD_SLOT = 1,    // "Schlitznaht"
    WELD_BUTT = 2,    // "Stumpfnaht"
    WELD_PLUG = 3     // "Lochschweißung"
};

// Weld sides of a weld-joint: both welds of plate 2 together, the left one,
// the right one.
enum { WELD_SIDE_BOTH = 0, WELD_SIDE_LEFT = 1, WELD_SIDE_RIGHT = 2 };

// Forms of Print_Weld.
enum {
    WELD_PRINT_ALL = 0,         // every type with kind and side words
    WELD_PRINT_FILLET_BARE = 1, // fillet welds only, without the kind word
    WELD_PRINT_FILLET_BUTT = 2, // fillet and butt welds as form 0
    WELD_PRINT_NO_SIDES = 3     // fillet and butt welds; no side words for fillet welds
};

#define WELD_BLOCK_VERSION 2

struct WeldRecord {
    int type;          // WeldType
    double a;          // throat; plug weld: its thickness; fillet with penetration: the effective throat
    double e;          // penetration depth of a fillet weld, 0 for none
    double l_w;        // length as executed
    double theta;      // opening angle between the plates; below 0.1 an in-line joint ("Stoß")
    double d;          // width of the slot, diameter of the plug hole
    double l;          // length of the slot or plug hole
    int full_pen;      // butt weld: 1 fully penetrated
    int full_length;   // fillet weld: 1 full size over the whole length (no end deduction)
};

// The record family answers as the material's (material.h): the compare
// SameResult (1 equal within 0.01), the file block IoResult (1 failed), the
// detailing checks CheckResult (1 failed: the weld or its plates break a rule;
// a weld too short to count is a failed check too, printed blue).
WeldRecord *Init_Weld(WeldRecord *w);
void Init_Weld_Defaults(WeldRecord *w);
void Copy_Weld(const WeldRecord *src, WeldRecord *dst);
[[nodiscard]] SameResult Compare_Weld(const WeldRecord *a, const WeldRecord *b);
[[nodiscard]] IoResult Write_Weld(FILE *f, const WeldRecord *w);
[[nodiscard]] IoResult Read_Weld(FILE *f, WeldRecord *w);

double Calc_Weld_Effective_Length(const WeldRecord *w, FILE *file);
[[nodiscard]] CheckResult Check_Weld_Effective_Length(int type, int full_pen, double a, double l_eff, FILE *file,
                                                      const char *label, int verbose);
[[nodiscard]] CheckResult Check_Weld_Thickness(WeldRecord *w, double t1, double t2, int side, int hollow, FILE *file,
                                               int message, const char *label, int verbose);
void Print_Weld(const WeldRecord *w, int side, int no_penetration_line, FILE *file, int form);
// The largest fillet throat that plates of t1 and t2 mm take under the German
// rules, a_max = 0.7·t_min (the thinner plate of at least 2.5 mm), with the
// thinner plate in *t_min when given; 0 where no such limit applies (no
// German rules, a hollow section, no plate). A throat counts as over it above
// a_max + 0.1 mm, as Check_Weld_Thickness reports it (Is_Fillet_Throat_Over).
double Get_Fillet_Throat_Limit(double t1, double t2, int hollow, double *t_min);
bool Is_Fillet_Throat_Over(double a, double a_max);

// 1 while the German national annex is in force (national code not 0).
[[nodiscard]] int Check_Weld_German_Rules(void);
