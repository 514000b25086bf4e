// Shared by the tests of the structural drawing functions: the records of a
// drawing read back in world coordinates (rotation 0).
#pragma once
#include "itools/geo/geo2d.h"
#include "tests/itools/ioli/ioliplottest.h"

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

struct WorldLine {
    double x1, y1, x2, y2;
};

struct WorldText {
    int code;     // record code: 2, 3, 9 or 10
    int align;    // alignment code of records 9 and 10, else 0
    double x, y;  // anchor in world units
    std::string text;
};

struct DrawTest : GrafTest {
    // Lines (record 1) in world units.
    std::vector<WorldLine> Lines()
    {
        std::vector<WorldLine> v;
        double xs = Oliplot_State.x_scale, ys = Oliplot_State.y_scale;
        for (const std::string &r : Records_With(1)) {
            std::vector<double> n = Numbers_Of(r);
            v.push_back({n[0] / xs, n[1] / ys, n[2] / xs, n[3] / ys});
        }
        return v;
    }
    // Texts (records 2, 3, 9, 10) in world units.
    std::vector<WorldText> Texts()
    {
        std::vector<WorldText> v;
        double xs = Oliplot_State.x_scale, ys = Oliplot_State.y_scale;
        for (const std::string &r : Records()) {
            int code = Code_Of(r);
            if (code != 2 && code != 3 && code != 9 && code != 10)
                continue;
            std::vector<double> n = Numbers_Of(r.substr(0, r.find('\xAE')));
            int align = code >= 9 ? (int)n[4] : 0;
            v.push_back({code, align, n[0] / xs, n[1] / ys, Quoted_Of(r)});
        }
        return v;
    }
    // The texts alone, in order.
    std::vector<std::string> Text_Strings()
    {
        std::vector<std::string> v;
        for (const WorldText &t : Texts())
            v.push_back(t.text);
        return v;
    }
    // Points of the filled polygons (record 18) in world units.
    std::vector<std::vector<std::pair<double, double>>> Polygons()
    {
        std::vector<std::vector<std::pair<double, double>>> v;
        double xs = Oliplot_State.x_scale, ys = Oliplot_State.y_scale;
        for (const std::string &r : Records_With(18)) {
            std::vector<double> n = Numbers_Of(r);
            std::vector<std::pair<double, double>> p;
            for (size_t i = 1; i + 1 < n.size(); i += 2)
                p.push_back({n[i] / xs, n[i + 1] / ys});
            v.push_back(p);
        }
        return v;
    }
    // The records that carry no coordinates (settings), in order.
    std::vector<std::string> Settings()
    {
        std::vector<std::string> v;
        for (const std::string &r : Records()) {
            int code = Code_Of(r);
            if (code != 1 && code != 2 && code != 3 && code != 9 && code != 10 && code != 14 && code != 18 &&
                code != 24)
                v.push_back(r);
        }
        return v;
    }
};

#define EXPECT_POINT(px, py, ex, ey)                                                                          \
    do {                                                                                                      \
        EXPECT_NEAR(px, ex, 2e-5);                                                                            \
        EXPECT_NEAR(py, ey, 2e-5);                                                                            \
    } while (0)

#define EXPECT_LINE(l, ex1, ey1, ex2, ey2)                                                                    \
    do {                                                                                                      \
        EXPECT_POINT((l).x1, (l).y1, ex1, ey1);                                                               \
        EXPECT_POINT((l).x2, (l).y2, ex2, ey2);                                                               \
    } while (0)

// Share of non-white pixels of a PNG file (0 when it cannot be read): the
// gallery tests' check that a sheet shows something.
inline double Ink_Share(const std::string &png)
{
    cairo_surface_t *s = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return 0.0;
    }
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char *data = cairo_image_surface_get_data(s);
    long ink = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char *p = data + y * stride + 4 * x;
            if (p[0] < 200 || p[1] < 200 || p[2] < 200)
                ++ink;
        }
    cairo_surface_destroy(s);
    return w > 0 && h > 0 ? (double)ink / ((double)w * h) : 0.0;
}
