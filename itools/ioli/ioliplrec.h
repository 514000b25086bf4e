// Records of the print-list graphics and of the plot files built in place
// as a HostLine, without reading a format: a sketch writes thousands of
// lines, and each piece gives the bytes its printf conversion gives ("%lf"
// is fixed(v, 6), "%d" integer(v)).
#pragma once
#include "host/hostfmt.h"

#include <cmath>
#include <cstdio>

// Whether "%lf" of v is built in place: finite and below 1e9 in magnitude
// (17 bytes at most), so that a record of a few numbers fits a line. A
// caller writes other values through the format.
inline bool Plot_Number_Fits(double v)
{
    return std::fabs(v) < 1e9;
}

// Whether the line has room for one more point (" %lf %lf") and a text.
inline bool Plot_Line_Has_Room(const HostLine &line)
{
    return line.size() + 64 <= HOST_LINE_ROOM;
}

// Writes the line to the stream (nothing without one) and empties it.
inline void Flush_Plot_Line(HostLine &line, FILE *f)
{
    if (f && line.size() > 0)
        (void)std::fwrite(line.c_str(), 1, line.size(), f);
    line.clear();
}
