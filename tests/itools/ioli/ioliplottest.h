// Shared by the tests of the print-list graphics: a captured graphic stream
// and plot file, and record lines taken apart.
#pragma once
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplspf.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using testutil::Lines_Of;

// The numbers of a record line after its code, up to a text in guillemets.
inline std::vector<double> Numbers_Of(const std::string &line)
{
    std::vector<double> v;
    const char *p = line.c_str();
    char *end;
    strtol(p, &end, 10);
    p = end;
    for (;;) {
        double d = strtod(p, &end);
        if (end == p)
            break;
        v.push_back(d);
        p = end;
    }
    return v;
}

// Record code of a graphic line (" 1  ..." gives 1).
inline int Code_Of(const std::string &line)
{
    return atoi(line.c_str());
}

// The text between « and » (code page 850 bytes).
inline std::string Quoted_Of(const std::string &line)
{
    size_t a = line.find('\xAE'), b = line.rfind('\xAF');
    if (a == std::string::npos || b == std::string::npos || b < a)
        return "";
    return line.substr(a + 1, b - a - 1);
}

struct GrafTest : ::testing::Test {
    testutil::Capture out; // graphic stream
    testutil::Capture spf; // plot file, handed over by Open_Plot
    void TearDown() override
    {
        // the plot file belongs to the capture: forget it without closing
        Oliplot_State.plot_file = nullptr;
    }
    // A block on the frame with the scales; the head is cleared away.
    void Begin(double x1, double y1, double x2, double y2, double xs, double ys, double rotation = 0.0)
    {
        Begin_OLI_Graphic(out.f, x1, y1, x2, y2, xs, ys, rotation, nullptr);
        out.clear();
    }
    // The plot file opened on the same frame; its head is cleared away.
    void Open_Plot(double x1, double y1, double x2, double y2, double scale)
    {
        Begin_SPF_Plot(spf.f, x1, y1, x2, y2, scale, 0.0, "%s", "Test");
        spf.clear();
    }
    // A block and the plot file on the same frame, one scale for both axes.
    void Begin_With_Plot(double x1, double y1, double x2, double y2, double scale)
    {
        Begin(x1, y1, x2, y2, scale, scale);
        Open_Plot(x1, y1, x2, y2, scale);
    }
    std::vector<std::string> Records()
    {
        return Lines_Of(out.text());
    }
    // Records with the given code.
    std::vector<std::string> Records_With(int code)
    {
        std::vector<std::string> r;
        for (const std::string &line : Records())
            if (Code_Of(line) == code)
                r.push_back(line);
        return r;
    }
};
