// Pin joints after EN 1993-1-8 3.13: eye bar 1 (plate 1) between the two eye
// bars 2 (plate 2, each of thickness t_2), joined by a pin or a bolt used as a
// pin; F_Ed is the force of eye bar 1, each eye bar 2 carries F_Ed/2. Checks
// the geometry of the eye bars (Table 3.9, option A or B), shear, bearing
// (with the serviceability checks of a replaceable pin), bending and tension
// of the pin and their interactions (Table 3.10). A step of the complete
// check Calc_Bolted_Joint: results, failure bits and U_max go into the joint;
// the pin's M_Ed and M_Ed,ser (N·m) into its load fields.
#pragma once
#include "material/bolt/boltjoint.h"

#include <cstdio>

// Contracts: the eye-bar geometry is checked also
// without loads (then under F = 0, which leaves the minimum dimensions that
// the hole alone demands); every interaction passes up to a utilisation of
// 1.001, also shear with tension; a contact stress that cannot be formed
// fails the check and is not compared.
void Check_Pin_Joint(BoltedJointRecord *j, FILE *file, int level);
