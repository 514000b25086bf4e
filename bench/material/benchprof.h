// A rolled profile of the library with the default material, as the
// benchmarks of the steel profiles start from (DATA points at the build's
// data folder).
#pragma once
#include <cstdlib>

#include "material/stprof/stprof.h"
#include "material/stprof/stprofdef.h"

inline SteelProfile Library_Profile(const char *name, int type)
{
    setenv("DATA", STAHL_BINARY_DIR "/data", 1);
    SteelProfile p;
    (void)Load_Library_Profile(&p, name, type);
    return p;
}
