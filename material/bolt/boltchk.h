// Complete check of a bolted lap joint of two plates after EN 1993-1-8 3.4 to
// 3.13: bolts, rivets or injection bolts in a shear joint of category A, B or
// C and a tension joint of category D or E, with the M12 rule, the resin
// bearing of injection bolts, the interaction of shear and tension, block
// tearing and angles connected by one leg; or a pin joining eye bars.
// Forces in N (printed in kN), lengths in mm, moments in N·m (printed in kNm).
#pragma once
#include "material/bolt/boltjoint.h"
#include "material/bolt/boltpat.h"

#include <cstdio>

// Checks the joint the record describes, stores every resistance, the
// utilisations, U_max and the result flags (JointResultFlags) in it and, with
// a print-list file, writes the joint's verification section at the given
// print level (below 0 shortest, 0 short, 1 normal, above 1 long).
// Answers CHECK_FAILED when a check failed or could not be made (JOINT_FAILED
// in the flags), else CHECK_PASSED; CHECK_FAILED for no record.
// Contract:
// - a check whose resistance is below 0.001 while a load acts on it fails
//   ("Widerstand = 0, Nachweis nicht möglich"); only a check without load is
//   skipped with "Nachweis wird nicht geführt";
// - the joint's own numbers (distances, areas, loads, the gap and the pin
//   moments) must be finite numbers and a partial-factor record must be set,
//   else the input check fails (U_max = -1); a resistance or utilisation that
//   is not a finite number fails its check;
// - design shear forces (F_Ed, F_Ed,ser, the sum of the shear forces, V_eff,Ed)
//   enter by their magnitude, and a compressive F_t,Ed counts as 0 in the
//   interactions of shear and tension;
// - the slip check of category C follows the slip switch (EN 1993-1-8
//   Table 3.2), not the shear switch;
// - a pin's geometry is checked also without loads, and all its interactions
//   pass up to 1.001 (see boltpin.h).
CheckResult Calc_Bolted_Joint(BoltedJointRecord *j, FILE *file, int level);
