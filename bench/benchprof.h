// A rolled profile of the library with the default material, as the
// benchmarks of the steel profiles start from (DATA points at the build's
// data folder).
#pragma once
#include <cstdlib>

#include "material/proflib.h"
#include "material/stprof.h"

inline SteelProfile Library_Profile(const char *name, int type)
{
    setenv("DATA", STAHL_BINARY_DIR "/data", 1);
    ProfileLookup look;
    SteelProfile p;
    Reset_Profile(&p);
    p.database = Init_Profile_Library(&look);
    p.source = PROFILE_SOURCE_LIBRARY;
    p.type = type;
    Find_Profile_In_Library(&look, name);
    Fill_Profile_From_Library(&look, &p);
    Init_Material_Defaults(&p.material);
    return p;
}
