// The host's screen, rulers: the bars along the bottom and the left edge of
// a view with ticks at round steps of its own coordinates, set by type,
// colours, viewport and the transformation between the view's values and
// pixels.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "host/px/hostpx.h"
#include "host/px/hostpxint.h"

#include <algorithm>
#include <cmath>

static int lineal_type = 0, lineal_c1 = 0, lineal_c2 = 0, lineal_w = 1;
static int lineal_x1, lineal_y1, lineal_x2, lineal_y2;
static LinealToPixel lineal_xp = nullptr, lineal_yp = nullptr;
static LinealFromPixel lineal_px = nullptr, lineal_py = nullptr;

void Set_Lineal_Type(int type) { lineal_type = type; }

void Set_Lineal_Color(int colour1, int colour2, int width)
{
    lineal_c1 = colour1;
    lineal_c2 = colour2;
    lineal_w = width;
}

void Set_Lineal_Viewport(int, int x1, int y1, int x2, int y2)
{
    lineal_x1 = x1;
    lineal_y1 = y1;
    lineal_x2 = x2;
    lineal_y2 = y2;
}

void Set_Lineal_Transform(LinealToPixel x_to_pixel, LinealToPixel y_to_pixel, LinealFromPixel pixel_to_x,
                          LinealFromPixel pixel_to_y)
{
    lineal_xp = x_to_pixel;
    lineal_yp = y_to_pixel;
    lineal_px = pixel_to_x;
    lineal_py = pixel_to_y;
}

// Round step of about a tenth of the span.
static double tick_step(double span)
{
    span = fabs(span);
    if (span <= 0 || !std::isfinite(span))
        return 0;
    double raw = span / 10.0;
    double p = pow(10.0, floor(log10(raw)));
    double m = raw / p;
    return (m < 2 ? 1 : m < 5 ? 2 : 5) * p;
}

void Draw_Lineal(void)
{
    PX_LOCK;
    if (!lineal_xp || !lineal_yp || !lineal_px || !lineal_py)
        return;
    (void)lineal_type;
    (void)lineal_w;
    px_begin_pixels();
    uint32_t c1 = px_rgb_of(lineal_c1), c2 = px_rgb_of(lineal_c2);
    int base_y = lineal_y2 - 4, base_x = lineal_x1 + 4;
    px_fill_box(lineal_x1, lineal_y2 - 8, lineal_x2, lineal_y2, c1, 0);
    px_fill_box(lineal_x1, lineal_y1, lineal_x1 + 8, lineal_y2, c1, 0);
    double a = lineal_px(lineal_x1), b = lineal_px(lineal_x2);
    double step = tick_step(b - a);
    if (step > 0)
        for (double v = ceil(std::min(a, b) / step) * step; v <= std::max(a, b); v += step) {
            int px = lineal_xp(v);
            px_line_pixels(px, base_y - 4, px, base_y + 4, c2);
        }
    a = lineal_py(lineal_y1);
    b = lineal_py(lineal_y2);
    step = tick_step(b - a);
    if (step > 0)
        for (double v = ceil(std::min(a, b) / step) * step; v <= std::max(a, b); v += step) {
            int py = lineal_yp(v);
            px_line_pixels(base_x - 4, py, base_x + 4, py, c2);
        }
    px_end_pixels();
}

void px_reset_rulers(void)
{
    lineal_type = lineal_c1 = lineal_c2 = 0;
    lineal_w = 1;
    lineal_x1 = lineal_y1 = lineal_x2 = lineal_y2 = 0;
    lineal_xp = lineal_yp = nullptr;
    lineal_px = lineal_py = nullptr;
}
