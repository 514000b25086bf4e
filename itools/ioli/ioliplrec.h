// Records of the print-list graphics and of the plot files built in place,
// without reading a format: a sketch writes thousands of lines, and each
// piece here gives the bytes its printf conversion gives ("%lf" through
// Host_Fixed_Piece, "%d" through to_chars).
#pragma once
#include "host/hostfmt.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

class PlotRecord {
public:
    // Whether a "%lf" of v fits the room a record keeps for a number: finite
    // and below 1e9 in magnitude (17 bytes at most). A caller writes other
    // values through the format.
    static bool Fits(double v)
    {
        return std::fabs(v) < 1e9;
    }

    // A text of at most 40 bytes.
    template <size_t N>
    PlotRecord &text(const char (&s)[N])
    {
        static_assert(N - 1 <= 40, "a record's text is short");
        std::memcpy(bytes + used, s, N - 1);
        used += N - 1;
        return *this;
    }
    // "%d".
    PlotRecord &integer(int v)
    {
        used = (size_t)(std::to_chars(bytes + used, bytes + used + 12, v).ptr - bytes);
        return *this;
    }
    // "%lf" of a value for which Fits holds (the drawings repeat their
    // coordinates: Host_Fixed_Piece copies the ones it has made lately).
    PlotRecord &fixed(double v)
    {
        size_t n = Host_Fixed_Piece(bytes + used, v, 6);
        if (n == 0) { // not for a value that fits; cut to the room if it comes
            const int m = Host_Format_Fixed(bytes + used, HOST_FIXED_PIECE_ROOM, v, 6);
            n = m > 0 ? std::min((size_t)m, (size_t)HOST_FIXED_PIECE_ROOM - 1) : 0;
        }
        used += n;
        return *this;
    }
    // Room for the next pieces: true while at least a number and a text fit.
    bool has_room() const
    {
        return used + 64 <= sizeof bytes;
    }
    // Writes the record and starts a new one; nothing without a stream.
    void flush(FILE *f)
    {
        if (f && used)
            (void)std::fwrite(bytes, 1, used, f);
        used = 0;
    }

private:
    char bytes[512];
    size_t used = 0;
};
