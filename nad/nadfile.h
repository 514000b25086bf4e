// National-annex set files ("NAD/Version 1"): reading a set by its number or
// name.
#pragma once
#include "nad/nadset.h"

// Reads the user set file n (n != 0) or the built-in set file of the name
// (n == 0) over the set and completes it; 1 when a set was read, 0 otherwise.
int Read_NAD_Set_File(int file_number, const char *name, NadParamSet *set);
