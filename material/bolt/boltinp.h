// Input print of a bolted lap joint: the fastener, the plates (or eye bars),
// the packing plate and, under "Nachweise", the categories with the checks
// the record selects, the design loads per fastener and the geometry the
// checks use. Forces printed in kN, lengths in mm, areas in mm² or cm².
#pragma once
#include "host/results.h"
#include "material/bolt/boltjoint.h"

#include <cstdio>

// Writes the description into the print list and leaves the indent as it
// found it. Nothing is written without a file or a record; the answer is
// always PRINT_OK (the print list's stream keeps any write error).
PrintResult Print_Bolted_Joint_Input(const BoltedJointRecord *j, FILE *file, int level);
