// Check of a notched secondary beam for one load combination: the web strip
// between two notches, the tee beside one notch and (unless the record asks
// only for the notches) the full section behind them, each under the design
// forces moved from the reference point to the section, with the
// print-list section "Querschnittsnachweis des Nebenträgers".
#pragma once
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

#include <cstdio>

// The sections of the check, in the order they run.
enum {
    NOTCH_SECTION_BOTH = 0,  // both notches: the web strip alone
    NOTCH_SECTION_ONE = 1,   // one notch (or the longer of two): a tee
    NOTCH_SECTION_FULL = 2   // the full section behind the notches
};

// One section of the check: the modified profile of the secondary beam with
// its section values, the notch length l at which it lies (its distance
// from the main beam's axis is l + s + t_w/2 of the main beam), the offset
// dz of its centroid below the full beam's centroid (mm), whether the
// profile is turned upside down (a tee whose remaining flange is the bottom
// one), and the web reinforcement added to its web (mm, 0 without).
struct NotchSection {
    SteelProfile profile;
    double l;
    double dz;
    int mirrored;
    double reinforcement;
};

// Builds section kind (NOTCH_SECTION_*) of side s from the effective notches
// of the model (the input data check derives them). Returns 1 when the
// section exists for the side's notches (and the record's notch-only switch
// for the full section, notch_only), else 0. *valid (may be none) is 0 when
// the section values of the modified profile could not be computed (a notch
// deeper than the beam, values that are not finite numbers).
[[nodiscard]] int Build_Notch_Section(const GelenkanschlModel *model, int s, int kind, int notch_only,
                                      NotchSection *section, int *valid);

// Checks the sections of every present, loaded side of the calculation's
// working record (gelcalc.h) with the elastic (or plastic,
// nt_section_plastic) stress check of the profile and raises
// u_section (the stress utilisations) and u_ct (c/t, full section only) of
// the result by their maximum; a section that cannot be checked sets
// u_section to -1, and that failure mark stays for the combination (a later
// section of the side does not raise it again). level is
// the results mode of the print, sketch (bit 0) draws each section's profile.
// The plastic check is the partial-internal-forces method of the section
// check; sections it cannot take (the web strip between two notches is a
// flat bar) are refused and count as not checked.
// CHECK_FAILED when a section could not be checked (no working record,
// values that are not finite numbers, a section without values) or failed
// its check; a utilisation above 1 is no failure of the call, it is the
// result.
[[nodiscard]] CheckResult Check_Notched_Beam(GelenkanschlResult *result, FILE *file, int level, int sketch);
