// Shared by the tests of the print-list sketches: a graphic block at scale 1
// (records in world units, y up) with colour records on, and the record
// stream compared line by line.
#pragma once
#include "itools/ioli/ioliplot.h"
#include "material/stprof/stprof.h"
#include "tests/itools/drawtest.h"
#include "tests/stahl_ec3/profile/profhelp.h"

#include <string>
#include <vector>

struct SketchTest : DrawTest {
    void SetUp() override
    {
        Begin(-100, -100, 100, 100, 1, 1);
        Set_Plot_Colour_Mode(1);
    }
    // The records written since the last clear, and a fresh start.
    std::vector<std::string> Take()
    {
        std::vector<std::string> r = Records();
        out.clear();
        return r;
    }
    // Number of records with the code.
    int Count(int code)
    {
        return (int)Records_With(code).size();
    }
};

// The lines of a stream written as one text.
inline std::vector<std::string> Stream(std::initializer_list<const char *> lines)
{
    return std::vector<std::string>(lines.begin(), lines.end());
}

// A parametric profile by its dimensions (centroid and shear centre left at
// 0 for the caller to set); welded ones have throats of 5 mm.
inline SteelProfile Sketch_Profile(int type, double h, double t_w, double b_fo, double t_fo, double b_fu, double t_fu,
                                   int rolled, double r = 0, double r2 = 0)
{
    SteelProfile p = Parametric_Profile(type, h, t_w, b_fo, t_fo, b_fu, t_fu);
    p.rolled = rolled;
    p.r = r;
    p.r2 = r2;
    p.a_o = p.a_u = rolled ? 0 : 5;
    return p;
}
