#pragma once
// Steel profile: the file block (version 10, older versions read), a short
// input print and the HE 280 A that the component examples start from.
#include "material/stprof.h"
#include "material/stprofval.h"

#include "host/results.h"

#include <cstdio>

#define PROFILE_BLOCK_VERSION 10

// HE 280 A of the library with its dimensions set directly (no library lookup).
void Init_Profile_HE280A(SteelProfile *p);
[[nodiscard]] IoResult Write_Profile(FILE *f, const SteelProfile *p);
// Reads into a scratch record and commits only a whole block.
[[nodiscard]] IoResult Read_Profile(FILE *f, SteelProfile *p);
void Print_Profile(const SteelProfile *p, FILE *file, int form, int level, int flag);
