// Fastener record: one bolt, rivet, injection bolt or pin of a connection,
// with its size, strength, hole, preload and dimensions, and its family of
// functions (init, defaults, check, spacing check, copy, compare, write, read).
// Lengths in mm, areas in mm², stresses in N/mm², forces in N.
#pragma once
#include "material/inputchk.h"
#include "material/material.h"

#include <cstdio>

// FastenerKind
enum {
    FASTENER_BOLT = 0,
    FASTENER_RIVET = 1,
    FASTENER_INJECTION_BOLT = 2,
    FASTENER_PIN = 3
};

// HoleType
enum {
    HOLE_NORMAL = 0,
    HOLE_OVERSIZE = 1,
    HOLE_SHORT_SLOT_PERP = 2,   // not slip-resistant: slot horizontal
    HOLE_SHORT_SLOT_PAR = 3,    // not slip-resistant: slot vertical
    HOLE_LONG_SLOT_PERP = 4,
    HOLE_LONG_SLOT_PAR = 5
};

#define FASTENER_BLOCK_VERSION 5

// Result bits of Check_Fastener_Spacing (0: every distance kept).
enum {
    FASTENER_SPACING_SHORT = 0x1,   // a distance below its minimum (k d0)
    FASTENER_SPACING_OVER = 0x2     // a distance above its maximum
};

struct FastenerRecord {
    int kind;                  // FastenerKind
    int size;                  // BoltSize number (fasttab.h); the nearest size for a non-standard one
    int bolt_class;            // BoltClass number (fasttab.h)
    int hole_type;             // HoleType
    double hole_extra;         // type 1: oversize clearance; types 2..5: slot extension
    int large_width;           // 1: set with large width across flats
    int fitted;                // 1: fitted bolt
    int slip_resistant;        // 1: slip-resistant with controlled preload
    int countersunk;           // 1: countersunk bolt
    double tks;                // countersunk depth, head side
    double tms;                // countersunk depth, nut side
    double countersunk_head;   // bearing diameter of a countersunk head
    int material_index;        // rivet or pin material: 0, 1 from the tables, 2 a steel grade
    int pin_replaceable;       // 1: replaceable pin
    MaterialRecord mat;        // rivet or pin material
    double d0;                 // hole diameter of a rivet or pin
    double pin_d;              // pin diameter
    double fb_resin;           // strength of the injection resin
    double given_preload;      // F_p,C per bolt given by the user (0: computed)
    int user_strengths;        // 1: f_yb and f_ub are the user's
    double fyb, fub;
    double elongation;         // elongation at rupture, percent
    int non_standard;          // 1: dimensions given by the user
    double spare;              // never used or written
    double d;                  // shank diameter
    double dd;                 // nominal hole clearance
    double A;                  // gross shank area
    double As;                 // tensile stress area
    double s;                  // width across flats
    double e;                  // width across corners
    double tp;                 // washer thickness
    double dp;                 // washer outer diameter
    double tk;                 // head height
    double tm;                 // nut height
    int washers;               // 1: washer on one side, 2: on both sides
    int derived_class;         // class index in force after Check_Fastener; -1 before
    int derived_size;          // size index in force after Check_Fastener; -1 before
    int preloaded;             // 1: the bolt is preloaded
};

// The record family answers as the material's (material.h): the check
// CheckResult (1 failed; it also derives the size and class in force), the
// compare SameResult (1 equal within 0.01), the file block IoResult (1
// failed).
int Init_Fastener(FastenerRecord *f);
int Init_Fastener_Defaults(FastenerRecord *f);
// The numbers of the record a check can judge: every value finite, the
// diameters, strengths, preload and countersink depths not negative; fails
// (with a line and a box per value) when one is not. The fastener check
// runs it first.
InputCheckReport Calc_Fastener_Values_Check(const FastenerRecord *f);
// The data check of the fastener: it derives the size and class in force
// and sets the options the kind admits; the report holds whether it failed
// (a record whose numbers cannot be judged, a size, class, grade or kind
// refused, a missing diameter; without a record it passes), its print-list lines and
// its boxes (Print_Input_Check_Report, Show_Input_Check_Boxes).
// User strengths of a carbon-steel bolt stand for the class of the nearest
// f_ub and, among equal f_ub, of the nearest f_yb/f_ub (320/400 is 4.8,
// 640/800 is 8.8); that class sets alpha_v and the M12 factor, and under the
// German annex a derived 4.8, 5.8 or 6.8 is refused as the chosen class is.
InputCheckReport Calc_Fastener_Check(FastenerRecord *f);
// Calc_Fastener_Check with its boxes shown (show_messages) and its lines
// printed (with a file).
[[nodiscard]] CheckResult Check_Fastener(FastenerRecord *f, FILE *file, int show_messages);
// The edge distance e and the spacing p (those above 0.01 mm) of holes in a
// plate of thickness t against their minimum k·d0 and, with check_maximum,
// their maximum; bits the FASTENER_SPACING_* of what is broken (a shortfall
// fails the report, an excess is a blue note); lines for broken distances,
// for every distance with print_always; a box for each shortfall. label:
// null "Randabstand: "/"Lochabstand: ", "" nothing and no index, else the
// label before each line.
struct FastenerSpacingCheck {
    bool made = false; // a fastener was given
    int bits = 0;
    InputCheckReport report;
};
FastenerSpacingCheck Check_Fastener_Spacing(const FastenerRecord *f, double t, double e, double p, int first_direction,
                                            int weathering, const char *label, int print_always, int check_maximum);
// Its lines with the print list's tab step of the distance lines.
void Print_Fastener_Spacing(FILE *file, const FastenerSpacingCheck &check);
void Copy_Fastener(const FastenerRecord *src, FastenerRecord *dst);
[[nodiscard]] SameResult Compare_Fastener(const FastenerRecord *a, const FastenerRecord *b);
[[nodiscard]] IoResult Write_Fastener(FILE *file, const FastenerRecord *f);
// The reader refuses a block whose class or size number names no row of
// its table (the record is left as it was).
[[nodiscard]] IoResult Read_Fastener(FILE *file, FastenerRecord *f);
