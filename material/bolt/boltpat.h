// The pattern every check of the complete bolted-joint check follows: its
// heading by print level, the comparison of a design value E with a
// resistance R (error, zero and capacity lines, U = E/R with its verdict),
// the result flags and the largest utilisation. Forces in N (printed in kN),
// moments in N·m (printed in kNm), stresses in N/mm².
#pragma once
#include "host/consts.h"
#include "material/bolt/boltjoint.h"

#include <cstdio>

// JointResultFlags: every failure sets JOINT_FAILED with its own bit.
enum {
    JOINT_FAILED = 0x1,
    JOINT_FAIL_SHEAR = 0x2,   // shear or slip
    JOINT_FAIL_TENSION = 0x4, // tension or interaction
    JOINT_FAIL_PIN = 0x80,    // pin bending or pin tension
    JOINT_FAIL_BEARING = 0x100,
    JOINT_FAIL_GEOMETRY = 0x200, // eye-bar geometry
    JOINT_FAIL_PUNCHING = 0x400
};

// How one check prints its comparison.
struct JointCheckForm {
    const char *e_label; // the design value, e.g. "F╬\\v,Ed╬r/2"
    int e_decimals;
    const char *r_label; // the resistance, e.g. "F╬\\v,Rd╬r"
    int r_decimals;
    const char *unit;        // printed unit: "kN", "kNm", "N/mm²"
    double scale;            // stored unit to the printed one
    const char *error_label; // symbol of the "< 0" error line; none: the resistance's
    int bits;                // JointResultFlags of a failure
};

// Sets bits and JOINT_FAILED in the joint's result flags.
void Fail_Joint(BoltedJointRecord *j, int bits);
// U_max becomes the larger of U_max and U.
void Raise_Joint_U_Max(BoltedJointRecord *j, double U);
// The verdict of a utilisation: "ok" up to 1, else "nicht ok !!" (also for
// a U that is not a number).
[[nodiscard]] const char *Get_Joint_Verdict(double U);
// "" at level 1, ": " above: the text behind a resistance's name.
[[nodiscard]] const char *Get_Joint_Colon(int level);

// The heading of a check. At level 1 and above "╬_", the name, the addition
// and a line break, above level 1 followed by an indent of 0.3 cm; at level 0
// the name and ": " (the result follows on the line); below 0 the name and a
// line break. Returns the indent to restore with Close_Joint_Check.
double Open_Joint_Check(FILE *file, int level, const char *name, const char *addition);
// A section heading: above level 1 the bold text and an indent of 0.3 cm.
// Returns the indent to restore with Close_Joint_Check.
double Open_Joint_Section(FILE *file, int level, const char *text);
// Above level 1 the indent goes back to base.
void Close_Joint_Check(FILE *file, int level, double base);

// Concludes a check with E against R; failed is what the resistance
// operation returned (non-zero: its resistance could not be formed). The
// verdict goes into the joint's result flags and U_max. Without loads
// (capacities only) a failed or negative resistance sets the failure bits and
// level 0 prints the resistance. With loads: a failed or negative R gives the
// error line; an R below 0.001 gives "Nachweis wird nicht geführt" when E is 0
// and fails the check when a load acts on it (a check without resistance is
// never skipped as passed); otherwise U = E/R is printed with its verdict and
// enters U_max. A value that is not a finite number always fails.
void Conclude_Joint_Check(BoltedJointRecord *j, FILE *file, int level, const JointCheckForm &form, double E, double R,
                          int failed);
// Concludes an interaction: U below -0.001 gives "Ausnutzung U < 0", a U
// that is not a number "Ausnutzung U nicht ermittelbar" (both fail);
// otherwise the formula text, " = U  sign  1" and the verdict, and U enters
// U_max; the verdict goes into the joint's result flags.
void Conclude_Joint_Interaction(BoltedJointRecord *j, FILE *file, const char *formula, double U, int bits);

// A partial factor of the joint's record that a resistance can divide by
// (above 0.001, and finite): true with the factor in *gamma, else false with
// the red line of a missing factor (with a file) and *gamma = 0.
[[nodiscard]] bool Get_Joint_Gamma(const BoltedJointRecord *j, double PartialFactorRecord::*which,
                                   const char *subscript, FILE *file, double *gamma);
