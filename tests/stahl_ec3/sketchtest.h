// Shared by the tests of the print-list sketches: a graphic block at scale 1
// (records in world units, y up) with colour records on, and the record
// stream compared line by line.
#pragma once
#include "itools/ioliplot.h"
#include "tests/itools/drawtest.h"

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
