// Property sheets: scrollable areas and their sliders: the areas' origin and
// extent, the sliders' geometry and drawing, and the mouse and the wheel on
// them.
#include "host/sheet/hostsheet.h"
#include "host/sheet/hostsheetint.h"

#include "host/hostevent.h"
#include "host/px/hostpx.h"
#include "host/hostwin.h"

#include <algorithm>

using namespace hostsheet;

// --- sliders of scrollable areas ---
//
// A slider lies in the 17 pixels that the caller left beside its area: the
// vertical one right of the area's frame, the horizontal one below it. It has
// an arrow button at each end and a thumb whose length is the shown part of
// the content and whose place is the origin. A slider that is not active
// (the content fits) is not drawn and its strip is cleared.

enum { SLIDER_ARROW = 15 };

struct SliderGeometry {
    int x1, y1, x2, y2;   // the strip
    int t1, t2;           // the track between the arrows (along the slider)
    int k1, k2;           // the thumb (along the slider)
    int vertical;
    int shown, extent, origin;
};

static int slider_geometry(const Element &a, int vertical, SliderGeometry *g)
{
    const Element *sl = find(vertical ? a.vslider : a.hslider);
    if (!sl || sl->kind != EL_SLIDER)
        return 0;
    g->vertical = vertical;
    // Along the slider (y of the vertical one, x of the horizontal one) it
    // spans the area with its frame; across it lies beside the frame.
    const int along1 = (vertical ? a.y1 : a.x1) - 2, along2 = (vertical ? a.y2 : a.x2) + 2;
    const int across1 = (vertical ? a.x2 : a.y2) + 3, across2 = across1 + 14;
    g->x1 = vertical ? across1 : along1;
    g->x2 = vertical ? across2 : along2;
    g->y1 = vertical ? along1 : across1;
    g->y2 = vertical ? along2 : across2;
    g->t1 = along1 + SLIDER_ARROW;
    g->t2 = along2 - SLIDER_ARROW;
    g->shown = vertical ? a.y2 - a.y1 : a.x2 - a.x1;
    g->extent = vertical ? a.ey : a.ex;
    g->origin = vertical ? a.oy : a.ox;
    const int track = std::max(1, g->t2 - g->t1 + 1);
    const int room = std::max(0, g->extent - g->shown);
    const int size = room > 0 ? std::clamp((int)((long)track * g->shown / std::max(1, g->extent)), 12, track) : track;
    const int pos = room > 0 ? (int)((long)(track - size) * std::clamp(g->origin, 0, room) / room) : 0;
    g->k1 = g->t1 + pos;
    g->k2 = g->k1 + size - 1;
    return 1;
}

static int slider_active(const Element &a, int vertical)
{
    const Element *sl = find(vertical ? a.vslider : a.hslider);
    return sl && sl->active == 1;
}

static void draw_arrow_button(int x1, int y1, int x2, int y2, int direction)
{
    pxFgc(BUTTON_CI);
    pxRect(x1, y1, x2, y2);
    Draw_Funny_Area_to_PS(1, x1, y1, x2, y2, 0);
    pxFgc(BLACK_CI);
    const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    for (int i = 0; i < 4; i++) // a small triangle pointing its way
        switch (direction) {
        case 0: pxLine(cx - i, cy - 2 + i, cx + i, cy - 2 + i); break; // up
        case 1: pxLine(cx - i, cy + 2 - i, cx + i, cy + 2 - i); break; // down
        case 2: pxLine(cx - 2 + i, cy - i, cx - 2 + i, cy + i); break; // left
        default: pxLine(cx + 2 - i, cy - i, cx + 2 - i, cy + i); break; // right
        }
}

void hostsheet::draw_slider(const Element &a, int vertical)
{
    SliderGeometry g;
    if (!slider_geometry(a, vertical, &g))
        return;
    const int fg = pxQFgc();
    if (!slider_active(a, vertical) || a.active != 1) {
        const std::vector<Sheet> &sheets = sheet_state().sheets;
        const Sheet *s = a.depth < (int)sheets.size() ? &sheets[(size_t)a.depth] : nullptr;
        pxFgc(s && s->frame ? BUTTON_CI : GetVYRColor(-1));
        pxRect(g.x1, g.y1, g.x2, g.y2);
        pxFgc(fg);
        return;
    }
    pxFgc(MENUE_CI);
    pxRect(g.x1, g.y1, g.x2, g.y2);
    if (vertical) {
        draw_arrow_button(g.x1, g.y1, g.x2, g.t1 - 1, 0);
        draw_arrow_button(g.x1, g.t2 + 1, g.x2, g.y2, 1);
        pxFgc(BUTTON_CI);
        pxRect(g.x1, g.k1, g.x2, g.k2);
        Draw_Funny_Area_to_PS(1, g.x1, g.k1, g.x2, g.k2, 0);
    } else {
        draw_arrow_button(g.x1, g.y1, g.t1 - 1, g.y2, 2);
        draw_arrow_button(g.t2 + 1, g.y1, g.x2, g.y2, 3);
        pxFgc(BUTTON_CI);
        pxRect(g.k1, g.y1, g.k2, g.y2);
        Draw_Funny_Area_to_PS(1, g.k1, g.y1, g.k2, g.y2, 0);
    }
    pxFgc(fg);
}

// --- scrollable areas ---

static void clamp_origin(Element *e)
{
    int maxx = std::max(0, e->ex - (e->x2 - e->x1));
    int maxy = std::max(0, e->ey - (e->y2 - e->y1));
    e->ox = std::clamp(e->ox, 0, maxx);
    e->oy = std::clamp(e->oy, 0, maxy);
}

int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int, int, int, int, ScrollAreaDrawFct fct,
                              int user, int)
{
    Element *e = add_element(EL_SCROLL);
    if (!e)
        return -1;
    set_rect(e, x1, y1, x2, y2);
    e->fct = fct;
    e->user = user;
    e->frame = 1;
    return e->handle;
}

static Element *area(int handle)
{
    Element *e = find(handle);
    return e && e->kind == EL_SCROLL ? e : nullptr;
}

void Set_Scrollable_Area_PS(int handle, int ox, int oy)
{
    if (Element *e = area(handle)) {
        e->ox = ox;
        e->oy = oy;
        clamp_origin(e);
    }
}

void Inquire_Scrollable_Area_PS(int handle, int *ox, int *oy)
{
    Element *e = area(handle);
    if (ox)
        *ox = e ? e->ox : 0;
    if (oy)
        *oy = e ? e->oy : 0;
}

void Resize_Origin_of_Scrollable_Area_PS(int handle, int extent_x, int extent_y)
{
    if (Element *e = area(handle)) {
        e->ex = std::max(0, extent_x);
        e->ey = std::max(0, extent_y);
        clamp_origin(e);
    }
}

void Reshape_Scrollable_Area_PS(int handle, int x1, int y1, int x2, int y2, int, int, int, int)
{
    if (Element *e = area(handle)) {
        set_rect(e, x1, y1, x2, y2);
        clamp_origin(e);
    }
}

void Set_Scrollable_Area_PS_Frameflag(int handle, int flag)
{
    if (Element *e = area(handle))
        e->frame = flag;
}

static int add_slider(int handle, int vertical)
{
    Element *a = area(handle);
    if (!a)
        return -1;
    int depth = a->depth;
    int ah = a->handle;
    Element e{};
    e.handle = sheet_state().next_handle++;
    e.kind = EL_SLIDER;
    e.depth = depth;
    e.active = 1;
    e.reg = ah;
    e.speed = 0.1;
    sheet_state().elements.push_back(e);
    int sh = e.handle;
    if ((a = area(ah)) != nullptr) {
        if (vertical)
            a->vslider = sh;
        else
            a->hslider = sh;
    }
    return sh;
}

int Add_HSlider_to_Scrollable_Area(int handle, int, int, int, int) { return add_slider(handle, 0); }
int Add_VSlider_to_Scrollable_Area(int handle, int, int, int, int) { return add_slider(handle, 1); }

static void slider_speed(int slider, double speed)
{
    Element *e = find(slider);
    if (e && e->kind == EL_SLIDER && speed > 0)
        e->speed = speed;
}

void Set_HSlider_Speed(int slider, double speed, double) { slider_speed(slider, speed); }
void Set_VSlider_Speed(int slider, double speed, double) { slider_speed(slider, speed); }

// The area's origin along a slider moved to v (kept within the content) and
// the area drawn again with its sliders.
static void set_origin_along(Element *a, int vertical, int v)
{
    (vertical ? a->oy : a->ox) = v;
    clamp_origin(a);
    draw_element(*a);
    Host_Window_Present();
}

// A left press at x, y on a slider of an area of the current sheet: the
// arrows scroll by the slider's step, the track beside the thumb by the
// shown size, and the thumb follows the mouse until the button is released.
// 1 when the press was a slider's.
int hostsheet::press_on_slider(int x, int y)
{
    std::vector<Element> &elements = sheet_state().elements;
    const int depth = current_depth();
    for (size_t i = elements.size(); i-- > 0;) {
        if (elements[i].kind != EL_SCROLL || elements[i].depth != depth || elements[i].active != 1)
            continue;
        for (int vertical = 1; vertical >= 0; vertical--) {
            const int handle = elements[i].handle;
            SliderGeometry g;
            if (!slider_active(elements[i], vertical) || !slider_geometry(elements[i], vertical, &g) ||
                x < g.x1 || x > g.x2 || y < g.y1 || y > g.y2)
                continue;
            const Element *sl = find(vertical ? elements[i].vslider : elements[i].hslider);
            const int step = std::max(1, (int)(g.shown * (sl ? sl->speed : 0.1)));
            const int at = vertical ? y : x;
            if (at < g.t1) {
                set_origin_along(&elements[i], vertical, g.origin - step);
            } else if (at > g.t2) {
                set_origin_along(&elements[i], vertical, g.origin + step);
            } else if (at < g.k1) {
                set_origin_along(&elements[i], vertical, g.origin - g.shown);
            } else if (at > g.k2) {
                set_origin_along(&elements[i], vertical, g.origin + g.shown);
            } else {
                const int room = std::max(0, g.extent - g.shown), free = (g.t2 - g.t1 + 1) - (g.k2 - g.k1 + 1);
                for (;;) {
                    const int more = drag_goes_on();
                    Element *a = find(handle);
                    if (a && free > 0 && M_XPOS >= 0 && M_YPOS >= 0) {
                        const int moved = (vertical ? M_YPOS : M_XPOS) - at;
                        const int v = g.origin + (int)((long)moved * room / free);
                        if (v != (vertical ? a->oy : a->ox))
                            set_origin_along(a, vertical, v);
                    }
                    if (!more)
                        break;
                }
            }
            return 1;
        }
    }
    return 0;
}

void hostsheet::scroll_area_home(Element *a)
{
    a->ox = a->oy = 0;
    clamp_origin(a);
    draw_element(*a);
    Host_Window_Present();
}

void hostsheet::scroll_area(Element *a, int notches)
{
    Element *slider = find(a->vslider);
    int step = slider ? std::max(1, (int)((a->y2 - a->y1) * slider->speed)) : 30;
    set_origin_along(a, 1, a->oy - notches * step);
}
