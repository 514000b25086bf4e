// Captures what the print-list writers put into a stream.
#pragma once
#include <cstdio>
#include <unistd.h>
#include <fstream>
#include <sstream>
#include <string>

struct OliCapture {
    FILE *f = tmpfile();
    OliCapture() = default;
    OliCapture(const OliCapture &) = delete;
    OliCapture &operator=(const OliCapture &) = delete;
    ~OliCapture()
    {
        if (f)
            fclose(f);
    }
    // Everything written so far; the stream stays open for more.
    std::string text()
    {
        fflush(f);
        long end = ftell(f);
        std::string s((size_t)end, '\0');
        rewind(f);
        size_t n = fread(s.data(), 1, s.size(), f);
        s.resize(n);
        fseek(f, 0, SEEK_END);
        return s;
    }
    // Forget what was written so far.
    void clear()
    {
        fflush(f);
        if (ftruncate(fileno(f), 0) == 0)
            rewind(f);
    }
};

// A fixture file of tests/fixtures/oli, byte for byte.
inline std::string Oli_Fixture(const char *name)
{
    std::ifstream in(std::string(STAHL_FIXTURES) + "/oli/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
