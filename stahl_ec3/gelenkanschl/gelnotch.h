// Check of the notched secondary beam for one load combination: the sections
// at the end of the notches and, unless the record limits the check to the
// notches, the full section behind them, through the elastic stress check of
// the profile. Acts on the calculation's working record (gelcalc.h) and
// writes u_section and u_ct of the result.
#pragma once
#include "host/results.h"

#include <cstdio>

struct GelenkanschlResult;

// sketch: bit 0 draws the sections. CHECK_FAILED when a section check cannot
// be made or fails.
[[nodiscard]] CheckResult Check_Notched_Beam(GelenkanschlResult *result, FILE *file, int level, int sketch);
