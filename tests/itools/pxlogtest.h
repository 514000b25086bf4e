// Shared by the tests of the screen drawings: the px calls a drawing makes,
// read back from the host's call log.
#pragma once
#include "host/px/hostpx.h"
#include "host/px/hostpxlog.h"
#include "itools/screen/scrpal.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <utility>
#include <vector>

using PxPoints = std::vector<std::pair<int, int>>;

struct PxLogTest : ::testing::Test {
    void SetUp() override
    {
        Host_Set_Screen_Size(640, 480);
        Init_Grafik_Mode();
        Init_Screen_Palette();
        Host_Px_Log_Start();
    }
    // Calls of one name, in their order.
    static std::vector<PxLogCall> Calls(const char *name)
    {
        std::vector<PxLogCall> v;
        for (const PxLogCall &c : Host_Px_Log())
            if (c.name == name)
                v.push_back(c);
        return v;
    }
    // Names of all calls, in their order.
    static std::vector<std::string> Names()
    {
        std::vector<std::string> v;
        for (const PxLogCall &c : Host_Px_Log())
            v.push_back(c.name);
        return v;
    }
    static PxPoints Points(const PxLogCall &c)
    {
        PxPoints p;
        for (size_t i = 0; i < c.x.size(); i++)
            p.emplace_back(c.x[i], c.y[i]);
        return p;
    }
    // Smallest and largest x (or y) of the points of a fill.
    static std::pair<int, int> Range_X(const PxLogCall &c)
    {
        int lo = c.x.at(0), hi = c.x.at(0);
        for (int v : c.x)
            lo = std::min(lo, v), hi = std::max(hi, v);
        return {lo, hi};
    }
    static std::pair<int, int> Range_Y(const PxLogCall &c)
    {
        int lo = c.y.at(0), hi = c.y.at(0);
        for (int v : c.y)
            lo = std::min(lo, v), hi = std::max(hi, v);
        return {lo, hi};
    }
    // Each drawing leaves the colour in force (11) as it found it.
    static void Expect_Colour_Kept(const std::vector<std::function<void()>> &draws)
    {
        for (size_t k = 0; k < draws.size(); k++) {
            pxFgc(11);
            draws[k]();
            EXPECT_EQ(pxQFgc(), 11) << "drawing " << k;
        }
    }
};
