// Steel profile in files and print lists: the profile's block of the input
// and export files (version 10 written, versions 0 to 10 read, library
// profiles of the oldest versions rebuilt from the library) and its
// description in the print list.
#pragma once
#include "material/stprof/stprof.h"
#include "material/stprof/stprofdef.h"
#include "material/stprof/stprofval.h"

#include "host/results.h"

#include <cstdio>

#define PROFILE_BLOCK_VERSION 10

// Writes the block: version, dimensions, the name (padded to 39 characters,
// every blank as '~'), the material block, r2 and the library flag, the box
// overhangs and weld flags, the hot-finished flag. IO_FAILED for a null file
// or profile or at the first failed write.
[[nodiscard]] IoResult Write_Profile(FILE *f, const SteelProfile *p);
// Reads a block of any version up to 10 into a scratch record and commits it
// only when the whole block was read: a refused version, a short or damaged
// line or a name longer than 39 characters gives IO_FAILED and leaves the
// caller's profile as it was. A library profile of versions 0 and 1 is
// rebuilt from the library by its name; parametrised profiles of those
// versions get today's type numbering. A library profile of the profile
// manager's database read while that database is not in use goes on as a
// parametrised profile. The two notes on a changed profile library are shown
// once per run each, never in refresh mode. The section values are not
// computed (Calc_Profile_Values).
[[nodiscard]] IoResult Read_Profile(FILE *f, SteelProfile *p);
// Print-list description: the name or the type's parameters, the dimensions
// (short form one line, long form named items), the manufacturing line (long
// form), the section values when with_values is set (and the dimensions of a
// library profile), the material when flags bit 1 is set (bits 2 and 4 go on
// to the material print). Nothing for a null profile or file. The values are
// computed on a copy: the caller's profile is not changed.
void Print_Profile(const SteelProfile *p, FILE *file, int long_form, int with_values, int flags);
// The type a switch over the profile's shape takes: every I-like type
// (Is_Profile_I_Like) as PROFILE_I, any other type as it is.
[[nodiscard]] int Profile_Shape(int type);
// The start of a run: both notes on a changed profile library not yet shown.
void Reset_Profile_File_State(void);
