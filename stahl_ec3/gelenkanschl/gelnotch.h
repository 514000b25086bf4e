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

// Centroid of a section's tee or web strip from its top edge (mm), as the
// stress check models it: flange b_fo x t_fo and web (h - t_fo) x t_w as
// plain rectangles, without the root fillets or welds of the profile's own
// values; h/2 for a flat bar. NaN when the dimensions give no area.
double Calc_Notch_Section_Centroid(const SteelProfile *p);

// The limits within which a notched end needs no check of its local
// stability (the rules for simple joints, for a secondary beam restrained
// against lateral-torsional buckling): the depth of a single notch at most
// h/2, of each of two notches at most h/5; the length of each notch at most h
// while h/t_w is at most 54.3 (f_y up to 275 N/mm², S235 included) or 48.0
// (f_y up to 355 N/mm²), beyond that at most 160000·h/(h/t_w)³ or
// 110000·h/(h/t_w)³ (h and t_w of the secondary beam). They compare the
// notch as cut: a notch with a corner bore is cut r_b deeper and longer than
// its e and a (the bore's centre). No such rule is known for f_y above
// 355 N/mm²: a notch of such a beam lies outside.
struct NotchStabilityLimits {
    int notches;              // effective notches of the side (0, 1 or 2)
    int grade;                // 275 or 355: whose limits apply; 0 none
    double slenderness;       // h/t_w
    double slenderness_limit; // 54.3 or 48.0
    double bore;              // r_b of the corner bore, 0 without (mm)
    double depth, depth_limit;   // the deepest cut (e + r_b) and its limit (mm)
    double length, length_limit; // the longest cut (a + r_b) and its limit (mm)
    int inside;               // 1 within every limit (always for a side without notches)
};

// The precondition of those limits, as the notch check and the final result
// print it.
extern const char *const NOTCH_RESTRAINT_NOTE;

// 1 when a present side of the model has a notch that those limits judge
// (f_y up to 355 N/mm²), so that its verdict rests on the precondition.
int Check_Notch_Restraint_Needed(const GelenkanschlModel *model);

// The limits of side s of the model, from its effective notches. Values that
// are not finite, or a beam without height or web, lie outside.
NotchStabilityLimits Calc_Notch_Stability_Limits(const GelenkanschlModel *model, int s);

// Checks the sections of every present, loaded side of the calculation's
// working record (gelcalc.h) with the elastic (or plastic,
// nt_section_plastic) stress check of the profile and raises
// u_section (the stress utilisations) and u_ct (c/t, full section only) of
// the result by their maximum; a section that cannot be checked sets
// u_section to -1, and that failure mark stays for the combination (a later
// section of the side does not raise it again). level is
// the results mode of the print, sketch (bit 0) draws each section's profile.
// A mirrored section says so ("Profilquerschnitt an der y-Achse gespiegelt
// ⇒") at every level above 0, not only at the detailed ones: the forces of
// its check carry the other sign than the moment line above them.
// Each notched, loaded side prints the limits of Calc_Notch_Stability_Limits
// with their precondition; one whose notches lie outside them gets
// GELENKANSCHL_RESULT_NOTCH_STABILITY_OPEN in the result's flags, and the
// combination says so; that is no failure of the call. The c/t of the tee's
// stem beside one notch is printed as information only: within the limits
// they cover the stem's local stability, and the elastic check of the gross
// tee decides.
// The plastic check is the partial-internal-forces method of the section
// check; sections it cannot take (the web strip between two notches is a
// flat bar) are refused and count as not checked.
// CHECK_FAILED when a section could not be checked (no working record,
// values that are not finite numbers, a section without values) or failed
// its check; a utilisation above 1 is no failure of the call, it is the
// result.
[[nodiscard]] CheckResult Check_Notched_Beam(GelenkanschlResult *result, FILE *file, int level, int sketch);
