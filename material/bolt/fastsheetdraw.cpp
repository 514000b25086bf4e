// The fastener of the input sheet in side view.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
//
// The clamp package: l1 pixels of plate above the reference line y, a gap of
// l3 below it, then l2 pixels of plate; a pin passes a further l4 (the plate
// of a fork). The head sits on top, the nut at the bottom.
#include "material/bolt/fastsheetdraw.h"

#include "host/px/hostpx.h"
#include "itools/screen/scrpal.h"
#include "itools/screen/scrprim.h"
#include "itools/ubro/ubrosort.h"

#include <cmath>
#include <initializer_list>

namespace {

int px(double scale, double mm)
{
    double v = scale * mm;
    return std::isfinite(v) && std::fabs(v) < 1e6 ? Round_To_Int(v) : 0;
}

// A filled polygon outlined in black with thick lines.
void outlined(int n, const int *x, const int *y, int fill)
{
    pxFgc(fill);
    pxFill(n, x, y);
    pxFgc(Screen_Palette.black);
    for (int i = 0; i < n; i++)
        pxTkLn(x[i], y[i], x[(i + 1) % n], y[(i + 1) % n], 1);
}

void box(int x1, int y1, int x2, int y2, int fill)
{
    const int x[4] = {x1, x2, x2, x1}, y[4] = {y1, y1, y2, y2};
    outlined(4, x, y, fill);
}

// A hexagon's side view (head or nut) of width w and height h from y1 down,
// its corners on the side away from the package (up: the top) chamfered by
// 0.15 of the width.
void hexagon(int cx, int y1, int w, int h, int up, int fill)
{
    int c = Round_To_Int(0.15 * w);
    if (c * 2 > h)
        c = h / 2;
    int l = cx - w / 2, r = l + w, y2 = y1 + h;
    if (up) {
        const int x[6] = {l + c, r - c, r, r, l, l}, y[6] = {y1, y1, y1 + c, y2, y2, y1 + c};
        outlined(6, x, y, fill);
    } else {
        const int x[6] = {l, r, r, r - c, l + c, l}, y[6] = {y1, y1, y2 - c, y2, y2, y2 - c};
        outlined(6, x, y, fill);
    }
}

// A countersunk head (or nut) in the plate: wide at the surface, d at depth.
void countersink(int cx, int surface, int depth, int wide, int d, int fill)
{
    const int x[4] = {cx - wide / 2, cx + wide / 2, cx + d / 2, cx - d / 2};
    const int y[4] = {surface, surface, surface + depth, surface + depth};
    outlined(4, x, y, fill);
}

void draw_pin(int cx, int top, int bottom, int d, int fill)
{
    int c = Round_To_Int(3.0 * d / 20.0);
    int t = top - d / 2, b = bottom + d / 2, l = cx - d / 2, r = l + d;
    const int x[8] = {l + c, r - c, r, r, r - c, l + c, l, l};
    const int y[8] = {t, t, t + c, b - c, b, b, b - c, t + c};
    outlined(8, x, y, fill);
    Draw_Dimension_Line(l, (top + bottom) / 2, r, (top + bottom) / 2, "d", 0);
}

void draw_rivet(int cx, int top, int bottom, int d0, int fill)
{
    int r = d0 / 2 + d0 / 5;
    Draw_Arc_Polygon(cx, top, r, 180.0, 180.0, fill, 1);
    Draw_Arc_Polygon(cx, bottom, r, 0.0, 180.0, fill, 1);
    box(cx - d0 / 2, top, cx - d0 / 2 + d0, bottom, fill);
    pxFgc(Screen_Palette.black);
    for (int y : {top, bottom}) {
        pxTkLn(cx - d0 / 2 - d0 / 5, y, cx - d0 / 2, y, 1);
        pxTkLn(cx - d0 / 2 + d0, y, cx - d0 / 2 + d0 + d0 / 5, y, 1);
    }
    Draw_Dimension_Line(cx - d0 / 2, top - r - 5, cx - d0 / 2 + d0, top - r - 5, "d0", 0);
}

void draw_bolt(int cx, int top, int bottom, const FastenerRecord *f, double scale, int fill, int washer)
{
    int d = px(scale, f->d), e = px(scale, f->e > 0 ? f->e : 1.8 * f->d);
    int tk = px(scale, f->tk), tm = px(scale, f->tm), tp = px(scale, f->tp), dp = px(scale, f->dp);
    int wide = px(scale, f->countersunk_head > 0 ? f->countersunk_head : 2.0 * f->d);
    int sunk_head = f->countersunk && f->tks > 0;
    int sunk_nut = f->countersunk && f->tms > 0;
    // Head side: the countersunk head in the plate, else washer and head on it.
    int head_bottom = top;
    if (!sunk_head && f->washers == 2)
        head_bottom -= tp;
    // Nut side likewise.
    int nut_top = bottom;
    if (!sunk_nut)
        nut_top += tp;
    int nut_bottom = sunk_nut ? bottom : nut_top + tm;
    int end = nut_bottom + d / 3;
    int chamfer = d / 8;
    Draw_Bolt_Shank(cx, end, end - head_bottom, 0, chamfer, d, fill);
    if (sunk_head)
        countersink(cx, top, px(scale, f->tks), wide, d, fill);
    else {
        if (f->washers == 2)
            box(cx - dp / 2, head_bottom, cx - dp / 2 + dp, top, washer);
        hexagon(cx, head_bottom - tk, e, tk, 1, fill);
    }
    if (sunk_nut) {
        int depth = px(scale, f->tms);
        const int x[4] = {cx - d / 2, cx + d / 2, cx + wide / 2, cx - wide / 2};
        const int y[4] = {bottom - depth, bottom - depth, bottom, bottom};
        outlined(4, x, y, fill);
    } else {
        box(cx - dp / 2, bottom, cx - dp / 2 + dp, nut_top, washer);
        hexagon(cx, nut_top, e, tm, 0, fill);
    }
}

} // namespace

void Draw_Bolt_Shank(int cx, int y_bottom, int length, int top_chamfer, int bottom_chamfer, int d, int fill_colour)
{
    int c = d / 12;
    int l = cx - d / 2, r = l + d, yb = y_bottom, yt = y_bottom - length;
    const int x[8] = {l + c, r - c, r, r, r - c, l + c, l, l};
    const int y[8] = {yb, yb, yb - bottom_chamfer, yt + top_chamfer, yt, yt, yt + top_chamfer, yb - bottom_chamfer};
    outlined(8, x, y, fill_colour);
    // Thread roots along the whole shank, into the chamfers.
    pxFgc(Screen_Palette.black);
    pxLine(cx - d / 4, yb, cx - d / 4, yt);
    pxLine(cx + d / 4, yb, cx + d / 4, yt);
}

void Draw_Fastener_Side_View(int cx, int y, const FastenerRecord *f, double scale, int l1, int l2, int l3, int l4)
{
    if (!f || !std::isfinite(scale) || scale <= 0.0)
        return;
    int keep = pxQFgc();
    const ScreenPalette &pal = Screen_Palette;
    int top = y - l1, bottom = y + l3 + l2;
    switch (f->kind) {
    case FASTENER_PIN:
        draw_pin(cx, top, bottom + l4, px(scale, f->pin_d), pal.pale_sage);
        break;
    case FASTENER_RIVET:
        draw_rivet(cx, top, bottom, px(scale, f->d0), pal.pale_sage);
        break;
    default:
        draw_bolt(cx, top, bottom, f, scale, pal.pale_sage, pal.pink);
        break;
    }
    pxFgc(keep);
}

void Draw_Fastener(int cx, int y, double scale, const FastenerRecord *f, int l1, int l2, int l3, int l4)
{
    Draw_Fastener_Side_View(cx, y, f, scale, l1, l2, l3, l4);
}
