// Fixture of the view-area tests: a screen, one sheet over it and helpers to
// look at pixels and to write a strip bitmap with coloured columns.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/hostbmp.h"
#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "kvixextr/widgets/vadraw.h"
#include "kvixextr/widgets/viewarea.h"

struct ViewAreaFixture : ::testing::Test {
    void SetUp() override
    {
        Host_Set_Screen_Size(640, 480);
        ASSERT_EQ(Init_Grafik_Mode(), 1);
        ASSERT_EQ(Init_Prop_Sheets(), 1);
        ASSERT_EQ(Define_Prop_Sheet(0, 0, 639, 479, 1, 0, "Test", 10, 1), 0);
    }
    void TearDown() override { Exit_Prop_Sheets(); }

    static std::vector<int> Rgb(int x, int y)
    {
        int r = -1, g = -1, b = -1;
        Host_Get_Pixel(x, y, &r, &g, &b);
        return {r, g, b};
    }
    // Pixels in the rectangle whose colour differs from (r, g, b).
    static int Other(int x1, int y1, int x2, int y2, int r, int g, int b)
    {
        int n = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++)
                if (Rgb(x, y) != std::vector<int>{r, g, b})
                    n++;
        return n;
    }
    // Pixels in the rectangle of exactly (r, g, b).
    static int Count(int x1, int y1, int x2, int y2, int r, int g, int b)
    {
        return (x2 - x1 + 1) * (y2 - y1 + 1) - Other(x1, y1, x2, y2, r, g, b);
    }
    // A strip of column bands: band i (width w) filled with colour[i].
    static void Write_Strip(const std::string &path, int w, int h, const std::vector<std::vector<int>> &colour)
    {
        HostBitmap bmp{w * (int)colour.size(), h, nullptr};
        std::vector<unsigned char> rgb((size_t)bmp.width * h * 3);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < bmp.width; x++)
                for (int c = 0; c < 3; c++)
                    rgb[((size_t)y * bmp.width + x) * 3 + c] = (unsigned char)colour[(size_t)(x / w)][(size_t)c];
        bmp.rgb = rgb.data();
        ASSERT_EQ(Host_Write_BMP(path.c_str(), &bmp), WRITE_OK);
    }
    // Draws the area as the host does (its rectangle and origin).
    static void Draw(int area) { Redraw_View_Area(area); }
};
