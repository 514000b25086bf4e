// Small stream helpers shared by the tests of this folder.
#pragma once
#include <cstdio>
#include <string>

#include "tests/testutil.h"

// A temporary stream holding the bytes, positioned at its start.
using testutil::Stream_Of;

// The rest of the stream from its current position.
using testutil::Rest_Of;

// The whole stream from its start; the stream is left at its start.
inline std::string Contents(FILE *fp)
{
    rewind(fp);
    std::string s = Rest_Of(fp);
    rewind(fp);
    return s;
}
