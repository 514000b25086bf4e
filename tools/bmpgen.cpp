// bmpgen: draws the program's own button, toolbar and animation bitmaps with
// cairo and writes them as BMP files into a folder:
//   bmpgen <folder>
// The files are shipped in data/; a test checks that they are what this tool
// draws. Sizes and sprite places are those the program cuts them at.
#include <cairo.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "host/consts.h"
#include "host/hostbmp.h"

namespace {

struct Rgb {
    double r, g, b;
};

const Rgb KEY_GREY = {192 / 255.0, 192 / 255.0, 192 / 255.0};
const Rgb SCREEN_BG = {219 / 255.0, 213 / 255.0, 203 / 255.0};
const Rgb WHITE = {1, 1, 1};
const Rgb YELLOW_KEY = {1, 1, 0};
const Rgb FACE = {212 / 255.0, 208 / 255.0, 200 / 255.0};
const Rgb FACE_LIGHT = {236 / 255.0, 233 / 255.0, 226 / 255.0};
const Rgb DARK = {64 / 255.0, 64 / 255.0, 64 / 255.0};
const Rgb STEEL = {70 / 255.0, 98 / 255.0, 140 / 255.0};
const Rgb RED = {190 / 255.0, 30 / 255.0, 30 / 255.0};
const Rgb GREEN = {30 / 255.0, 150 / 255.0, 50 / 255.0};
const Rgb GOLD = {230 / 255.0, 180 / 255.0, 20 / 255.0};
const Rgb GREY = {128 / 255.0, 128 / 255.0, 128 / 255.0};

struct Canvas {
    cairo_surface_t *surface;
    cairo_t *cr;
    int w, h;
};

Canvas make_canvas(int w, int h, Rgb bg)
{
    Canvas c;
    c.w = w;
    c.h = h;
    c.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    c.cr = cairo_create(c.surface);
    // Hard edges: a keyed colour must stay exactly the key or not at all.
    cairo_set_antialias(c.cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(c.cr, bg.r, bg.g, bg.b);
    cairo_paint(c.cr);
    cairo_font_options_t *fo = cairo_font_options_create();
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(c.cr, fo);
    cairo_font_options_destroy(fo);
    cairo_select_font_face(c.cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    return c;
}

int save_canvas(Canvas &c, const std::string &path)
{
    cairo_surface_flush(c.surface);
    std::vector<unsigned char> rgb((size_t)c.w * c.h * 3);
    const unsigned char *data = cairo_image_surface_get_data(c.surface);
    int stride = cairo_image_surface_get_stride(c.surface);
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            uint32_t px = *(const uint32_t *)(data + (size_t)y * stride + 4 * x);
            unsigned char *o = &rgb[((size_t)y * c.w + x) * 3];
            o[0] = (unsigned char)(px >> 16);
            o[1] = (unsigned char)(px >> 8);
            o[2] = (unsigned char)px;
        }
    cairo_destroy(c.cr);
    cairo_surface_destroy(c.surface);
    HostBitmap bmp = {c.w, c.h, rgb.data()};
    if (Host_Write_BMP(path.c_str(), &bmp) != WRITE_OK) {
        fprintf(stderr, "bmpgen: cannot write %s\n", path.c_str());
        return 0;
    }
    return 1;
}

void colour(cairo_t *cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

void box(cairo_t *cr, double x, double y, double w, double h, Rgb c)
{
    colour(cr, c);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

void frame(cairo_t *cr, double x, double y, double w, double h, Rgb light, Rgb dark)
{
    colour(cr, light);
    cairo_rectangle(cr, x, y, w - 1, 1);
    cairo_rectangle(cr, x, y, 1, h - 1);
    cairo_fill(cr);
    colour(cr, dark);
    cairo_rectangle(cr, x + w - 1, y, 1, h);
    cairo_rectangle(cr, x, y + h - 1, w, 1);
    cairo_fill(cr);
}

// A raised square: the button face, lit at the top left and shaded at the
// bottom right.
void raised(cairo_t *cr, double x, double y, double w, double h)
{
    box(cr, x, y, w, h, FACE);
    frame(cr, x, y, w, h, WHITE, DARK);
}

// A closed triangle added to the path, to be filled or stroked.
void triangle(cairo_t *cr, double x1, double y1, double x2, double y2, double x3, double y3)
{
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_line_to(cr, x3, y3);
    cairo_close_path(cr);
}

void text(cairo_t *cr, double x, double y, double size, const char *s, Rgb c)
{
    colour(cr, c);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, s);
}

// --- toolbar icons, drawn into a 32 x 28 box at x, y --------------------------

void icon_page(cairo_t *cr, double x, double y, Rgb ink)
{
    box(cr, x + 6, y + 2, 17, 23, WHITE);
    colour(cr, ink);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x + 6.5, y + 2.5, 16, 22);
    cairo_stroke(cr);
    for (int i = 0; i < 5; i++) {
        cairo_move_to(cr, x + 9, y + 7.5 + 3.5 * i);
        cairo_line_to(cr, x + 20, y + 7.5 + 3.5 * i);
    }
    cairo_stroke(cr);
}

void icon_print(cairo_t *cr, double x, double y, Rgb ink)
{
    box(cr, x + 9, y + 2, 14, 9, WHITE);
    box(cr, x + 3, y + 11, 26, 10, ink);
    box(cr, x + 9, y + 17, 14, 9, WHITE);
    colour(cr, ink);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x + 9.5, y + 2.5, 13, 8);
    cairo_rectangle(cr, x + 9.5, y + 17.5, 13, 8);
    cairo_stroke(cr);
    box(cr, x + 24, y + 13, 3, 2, GREEN);
}

void icon_plot(cairo_t *cr, double x, double y, Rgb ink)
{
    icon_page(cr, x - 3, y, ink);
    colour(cr, RED);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x + 6, y + 22);
    cairo_line_to(cr, x + 12, y + 12);
    cairo_line_to(cr, x + 17, y + 18);
    cairo_stroke(cr);
    colour(cr, ink);
    cairo_move_to(cr, x + 29, y + 3);
    cairo_line_to(cr, x + 19, y + 17);
    cairo_stroke(cr);
}

void icon_preview(cairo_t *cr, double x, double y, Rgb ink)
{
    icon_page(cr, x - 4, y, ink);
    colour(cr, ink);
    cairo_set_line_width(cr, 2);
    cairo_arc(cr, x + 19, y + 14, 6, 0, 2 * PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x + 23, y + 18);
    cairo_line_to(cr, x + 29, y + 25);
    cairo_stroke(cr);
}

void icon_options(cairo_t *cr, double x, double y, Rgb ink)
{
    icon_page(cr, x - 4, y, ink);
    colour(cr, GREEN);
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 3; i++) {
        cairo_move_to(cr, x + 21, y + 9 + 6 * i);
        cairo_line_to(cr, x + 24, y + 12 + 6 * i);
        cairo_line_to(cr, x + 29, y + 5 + 6 * i);
    }
    cairo_stroke(cr);
}

void icon_help(cairo_t *cr, double x, double y, Rgb ink)
{
    colour(cr, ink);
    cairo_arc(cr, x + 16, y + 14, 12, 0, 2 * PI);
    cairo_fill(cr);
    text(cr, x + 10, y + 22, 20, "?", WHITE);
}

void icon_end(cairo_t *cr, double x, double y, Rgb ink)
{
    box(cr, x + 4, y + 2, 14, 24, ink);
    box(cr, x + 6, y + 4, 10, 20, FACE_LIGHT);
    colour(cr, RED);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x + 12, y + 14);
    cairo_line_to(cr, x + 27, y + 14);
    cairo_stroke(cr);
    triangle(cr, x + 22, y + 8, x + 30, y + 14, x + 22, y + 20);
    cairo_fill(cr);
}

// The pole of an annex flag; the flag's cloth is the caller's; "NA" below.
void annex_pole_and_label(cairo_t *cr, double x, double y, Rgb ink)
{
    colour(cr, ink);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x + 5, y + 27);
    cairo_line_to(cr, x + 5, y + 2);
    cairo_stroke(cr);
    text(cr, x + 13, y + 27, 9, "NA", ink);
}

void icon_annex(cairo_t *cr, double x, double y, Rgb ink)
{
    annex_pole_and_label(cr, x, y, ink);
    box(cr, x + 6, y + 3, 22, 5, ink);
    box(cr, x + 6, y + 8, 22, 5, RED);
    box(cr, x + 6, y + 13, 22, 5, GOLD);
}

// Another annex set (the recommended values or a set of the user's): a blue
// flag with a ring of gold dots.
void icon_annex_other(cairo_t *cr, double x, double y, Rgb ink)
{
    annex_pole_and_label(cr, x, y, ink);
    const Rgb blue = {0, 0.2, 0.6};
    box(cr, x + 6, y + 3, 22, 15, blue);
    colour(cr, GOLD);
    for (int i = 0; i < 8; i++) {
        cairo_arc(cr, x + 17 + 5 * cos(i * PI / 4), y + 10.5 + 5 * sin(i * PI / 4), 0.9, 0, 2 * PI);
        cairo_fill(cr);
    }
}

void icon_online(cairo_t *cr, double x, double y, Rgb ink, int on)
{
    Rgb bolt = on ? GOLD : FACE_LIGHT;
    colour(cr, bolt);
    cairo_move_to(cr, x + 19, y + 1);
    cairo_line_to(cr, x + 8, y + 16);
    cairo_line_to(cr, x + 15, y + 16);
    cairo_line_to(cr, x + 11, y + 28);
    cairo_line_to(cr, x + 25, y + 11);
    cairo_line_to(cr, x + 17, y + 11);
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    colour(cr, ink);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (on) {
        colour(cr, GREEN);
        cairo_arc(cr, x + 27, y + 23, 4, 0, 2 * PI);
        cairo_fill(cr);
    } else {
        colour(cr, RED);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, x + 23, y + 19);
        cairo_line_to(cr, x + 31, y + 27);
        cairo_move_to(cr, x + 31, y + 19);
        cairo_line_to(cr, x + 23, y + 27);
        cairo_stroke(cr);
    }
}

enum { ST_NORMAL, ST_HOVER, ST_DISABLED, ST_PRESSED };

// One sprite of w x 37 at x, y: the icon on the transparent grey, raised
// under the mouse, sunken and shifted when pressed, grey when disabled.
void toolbar_sprite(cairo_t *cr, int x, int y, int w, int state, void (*icon)(cairo_t *, double, double, Rgb),
                    int online)
{
    const int h = 37;
    if (state == ST_HOVER) {
        box(cr, x, y, w, h, FACE_LIGHT);
        frame(cr, x, y, w, h, WHITE, GREY);
    } else if (state == ST_PRESSED) {
        box(cr, x, y, w, h, FACE);
        frame(cr, x, y, w, h, GREY, WHITE);
    }
    double ix = x + (w - 32) / 2.0 + (state == ST_PRESSED ? 1 : 0);
    double iy = y + 4.0 + (state == ST_PRESSED ? 1 : 0);
    Rgb ink = state == ST_DISABLED ? GREY : DARK;
    if (icon)
        icon(cr, ix, iy, ink);
    else
        icon_online(cr, ix, iy, ink, online);
    if (state == ST_DISABLED) {
        // Washed out: every other pixel of the icon in the key colour.
        colour(cr, KEY_GREY);
        for (int yy = y; yy < y + h; yy++)
            for (int xx = x + (yy & 1); xx < x + w; xx += 2)
                cairo_rectangle(cr, xx, yy, 1, 1);
        cairo_fill(cr);
    }
}

// The two register tabs that the banner of the main sheet labels: an end plate
// connection and the section forces at the joint.
void banner(cairo_t *cr)
{
    box(cr, 0, 0, 552, 48, SCREEN_BG);
    // Tab 1 (screen x 4 to 74): a beam with its end plate at a column.
    box(cr, 8, 6, 6, 28, STEEL);
    box(cr, 16, 10, 4, 20, DARK);
    box(cr, 20, 13, 26, 3, STEEL);
    box(cr, 20, 24, 26, 3, STEEL);
    box(cr, 20, 16, 26, 8, FACE_LIGHT);
    box(cr, 20, 19, 26, 2, STEEL);
    colour(cr, RED);
    for (int i = 0; i < 2; i++) {
        cairo_arc(cr, 18, 14.5 + 11 * i, 1.5, 0, 2 * PI);
        cairo_fill(cr);
    }
    text(cr, 6, 42, 10, "Typ", DARK);
    // Tab 2 (screen x 75 to 145): forces at the joint.
    box(cr, 80, 18, 40, 4, STEEL);
    colour(cr, RED);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 118, 4);
    cairo_line_to(cr, 118, 15);
    cairo_stroke(cr);
    triangle(cr, 114, 11, 118, 17, 122, 11);
    cairo_fill(cr);
    cairo_move_to(cr, 126, 20);
    cairo_line_to(cr, 136, 20);
    cairo_stroke(cr);
    triangle(cr, 132, 16, 138, 20, 132, 24);
    cairo_fill(cr);
    text(cr, 76, 42, 10, "Lasten", DARK);
}

int write_buttons(const std::string &dir)
{
    Canvas c = make_canvas(552, 202, KEY_GREY);
    banner(c.cr);
    struct Column {
        int x, w;
        void (*icon)(cairo_t *, double, double, Rgb);
        int online;
    } cols[] = {{1, 42, icon_print, 0},    {44, 42, icon_plot, 0},    {130, 42, icon_help, 0},
                {173, 42, icon_end, 0},    {216, 42, icon_preview, 0}, {259, 42, icon_options, 0},
                {302, 42, icon_annex, 0},  {345, 45, nullptr, 1},      {391, 45, nullptr, 0},
                {437, 42, icon_annex_other, 0}};
    const int rows[4] = {51, 89, 127, 165}; // normal, hover, disabled, pressed
    for (const Column &col : cols)
        for (int s = 0; s < 4; s++)
            toolbar_sprite(c.cr, col.x, rows[s], col.w, s, col.icon, col.online);
    return save_canvas(c, dir + "/Buttons.bmp");
}

// --- small buttons of the pages --------------------------------------------------

int write_small_buttons(const std::string &dir)
{
    int ok = 1;
    // Action button: 14 x 14 on white, a raised square with an arrow.
    Canvas a = make_canvas(14, 14, WHITE);
    raised(a.cr, 0, 0, 14, 14);
    colour(a.cr, STEEL);
    triangle(a.cr, 4, 3, 11, 7, 4, 11);
    cairo_fill(a.cr);
    ok &= save_canvas(a, dir + "/act_but.bmp");
    // Work button: the same square with three dots.
    Canvas w = make_canvas(14, 14, WHITE);
    raised(w.cr, 0, 0, 14, 14);
    for (int i = 0; i < 3; i++)
        box(w.cr, 3 + 3 * i, 6, 2, 2, DARK);
    ok &= save_canvas(w, dir + "/work_but.bmp");
    // Up and down: 16 x 18, the upper zone 10 rows, the lower 8.
    Canvas u = make_canvas(16, 18, KEY_GREY);
    raised(u.cr, 0, 0, 16, 9);
    raised(u.cr, 0, 9, 16, 9);
    colour(u.cr, DARK);
    triangle(u.cr, 4, 7, 8, 2, 12, 7);
    triangle(u.cr, 4, 11, 8, 16, 12, 11);
    cairo_fill(u.cr);
    ok &= save_canvas(u, dir + "/updown_but.bmp");
    return ok;
}

// The face of a sprite: drawn into the w x h frame whose top left is x, y
// (shifted by a pixel when pressed), in grey when disabled.
using SpriteFace = std::function<void(cairo_t *, double x, double y, int w, int h, Rgb ink)>;

// Sprite-button strips: four frames of w x h side by side (disabled, normal,
// under the mouse, pressed), rows of buttons at the strip offsets.
void sprite_row(cairo_t *cr, int y, int w, int h, const SpriteFace &face)
{
    for (int f = 0; f < 4; f++) {
        int x = f * w;
        box(cr, x, y, w, h, f == 2 ? FACE_LIGHT : FACE);
        if (f == 3)
            frame(cr, x, y, w, h, GREY, WHITE);
        else
            frame(cr, x, y, w, h, WHITE, GREY);
        int shift = f == 3 ? 1 : 0;
        face(cr, x + shift, y + shift, w, h, f == 0 ? GREY : DARK);
    }
}

// A row of sprites with a 32 x 28 icon in the middle.
void strip_button(cairo_t *cr, int y, int w, int h, void (*icon)(cairo_t *, double, double, Rgb))
{
    sprite_row(cr, y, w, h, [icon](cairo_t *c, double x, double top, int fw, int fh, Rgb ink) {
        icon(c, x + (fw - 32) / 2.0, top + (fh - 28) / 2.0, ink);
    });
}

void icon_import(cairo_t *cr, double x, double y, Rgb ink)
{
    box(cr, x + 2, y + 14, 20, 4, STEEL);
    colour(cr, RED);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x + 28, y + 4);
    cairo_line_to(cr, x + 28, y + 22);
    cairo_stroke(cr);
    triangle(cr, x + 23, y + 18, x + 28, y + 26, x + 33, y + 18);
    cairo_fill(cr);
    (void)ink;
}

void icon_delete(cairo_t *cr, double x, double y, Rgb ink)
{
    icon_page(cr, x - 4, y, ink);
    colour(cr, RED);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x + 18, y + 10);
    cairo_line_to(cr, x + 30, y + 24);
    cairo_move_to(cr, x + 30, y + 10);
    cairo_line_to(cr, x + 18, y + 24);
    cairo_stroke(cr);
}

void icon_textfile(cairo_t *cr, double x, double y, Rgb ink)
{
    icon_page(cr, x - 4, y, ink);
    text(cr, x + 18, y + 25, 10, "txt", RED);
}

void icon_cancel(cairo_t *cr, double x, double y, Rgb)
{
    colour(cr, RED);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, x + 8, y + 6);
    cairo_line_to(cr, x + 24, y + 22);
    cairo_move_to(cr, x + 24, y + 6);
    cairo_line_to(cr, x + 8, y + 22);
    cairo_stroke(cr);
}

void icon_ok(cairo_t *cr, double x, double y, Rgb)
{
    colour(cr, GREEN);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, x + 6, y + 14);
    cairo_line_to(cr, x + 13, y + 21);
    cairo_line_to(cr, x + 27, y + 6);
    cairo_stroke(cr);
}

void icon_help_small(cairo_t *cr, double x, double y, Rgb ink) { icon_help(cr, x, y, ink); }

int write_strips(const std::string &dir)
{
    int ok = 1;
    // Section-force buttons: import at offset 0 (51 x 33), delete at 36 and
    // text file at 76 (51 x 36).
    Canvas s = make_canvas(4 * 51, 112, WHITE);
    strip_button(s.cr, 0, 51, 33, icon_import);
    strip_button(s.cr, 36, 51, 36, icon_delete);
    strip_button(s.cr, 76, 51, 36, icon_textfile);
    ok &= save_canvas(s, dir + "/SniGrImportButton.bmp");
    // Comment dialog: cancel, help, confirm at offsets 0, 36, 72 (36 x 36).
    Canvas g = make_canvas(4 * 36, 108, WHITE);
    strip_button(g.cr, 0, 36, 36, icon_cancel);
    strip_button(g.cr, 36, 36, 36, icon_help_small);
    strip_button(g.cr, 72, 36, 36, icon_ok);
    ok &= save_canvas(g, dir + "/Glory3.bmp");
    return ok;
}

// --- animations --------------------------------------------------------------------

// A ring of twelve dots with a bright one at position f of n.
void spinner(cairo_t *cr, double cx, double cy, double r, double dot, int f, int n)
{
    for (int i = 0; i < 12; i++) {
        double a = 2 * PI * i / 12.0;
        int age = ((f * 12 / n) - i + 12) % 12;
        double shade = age < 4 ? 0.15 + 0.2 * age : 0.85;
        Rgb c = age < 4 ? Rgb{STEEL.r + (1 - STEEL.r) * shade * 0.5, STEEL.g + (1 - STEEL.g) * shade * 0.5,
                              STEEL.b + (1 - STEEL.b) * shade * 0.5}
                        : Rgb{0.8, 0.8, 0.82};
        colour(cr, c);
        cairo_arc(cr, cx + r * sin(a), cy - r * cos(a), dot, 0, 2 * PI);
        cairo_fill(cr);
    }
}

int write_animations(const std::string &dir)
{
    int ok = 1;
    // Busy picture: 12 frames of 84 x 84 at x = 1 + 85 f, y = 1, keyed yellow.
    Canvas a2 = make_canvas(1 + 85 * 12, 86, YELLOW_KEY);
    for (int f = 0; f < 12; f++)
        spinner(a2.cr, 1 + 85 * f + 42, 43, 30, 6, f, 12);
    ok &= save_canvas(a2, dir + "/Anima2.bmp");
    // Waiting picture: 18 frames of 63 x 63 side by side, not keyed.
    Canvas a1 = make_canvas(63 * 18, 63, WHITE);
    for (int f = 0; f < 18; f++)
        spinner(a1.cr, 63 * f + 31.5, 31.5, 22, 4.5, f, 18);
    ok &= save_canvas(a1, dir + "/Anima1.bmp");
    // Sand clock: 12 frames 31 pixels apart, 32 x 62 each, keyed grey.
    Canvas sc = make_canvas(31 * 11 + 32, 62, KEY_GREY);
    for (int f = 0; f < 12; f++) {
        double x = 31 * f;
        cairo_t *cr = sc.cr;
        box(cr, x + 4, 2, 24, 4, DARK);
        box(cr, x + 4, 56, 24, 4, DARK);
        double top = 10 + 18 * f / 11.0; // the upper sand sinks
        colour(cr, GOLD);
        triangle(cr, x + 7 + (top - 8) * 0.4, top, x + 25 - (top - 8) * 0.4, top, x + 16, 30);
        if (f < 11)
            cairo_fill(cr);
        else
            cairo_new_path(cr);
        double bottom = 54 - 20 * f / 11.0; // the lower heap grows
        triangle(cr, x + 7, 54, x + 25, 54, x + 16, bottom);
        cairo_fill(cr);
        colour(cr, DARK);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, x + 6.5, 6);
        cairo_line_to(cr, x + 15.5, 31);
        cairo_line_to(cr, x + 6.5, 56);
        cairo_move_to(cr, x + 25.5, 6);
        cairo_line_to(cr, x + 16.5, 31);
        cairo_line_to(cr, x + 25.5, 56);
        cairo_stroke(cr);
    }
    ok &= save_canvas(sc, dir + "/animsandclock.bmp");
    return ok;
}


// --- national annexes ------------------------------------------------------------

const Rgb ANNEX_KEY = {255 / 255.0, 251 / 255.0, 240 / 255.0};

// A stroke through points given as fractions of the w x h box at x, y; a
// point with pen 0 starts a new line there.
struct PenPoint {
    int pen;
    double u, v;
};

void stroke_in_box(cairo_t *cr, double x, double y, double w, double h, double width, Rgb ink,
                   std::initializer_list<PenPoint> points)
{
    colour(cr, ink);
    cairo_set_line_width(cr, width);
    for (const PenPoint &p : points)
        (p.pen ? cairo_line_to : cairo_move_to)(cr, x + p.u * w, y + p.v * h);
    cairo_stroke(cr);
}

void cross(cairo_t *cr, double x, double y, double w, double h, double width, Rgb ink)
{
    stroke_in_box(cr, x, y, w, h, width, ink, {{0, 0.3, 0.25}, {1, 0.7, 0.75}, {0, 0.7, 0.25}, {1, 0.3, 0.75}});
}

void tick(cairo_t *cr, double x, double y, double w, double h, double width, Rgb ink)
{
    stroke_in_box(cr, x, y, w, h, width, ink, {{0, 0.22, 0.52}, {1, 0.42, 0.74}, {1, 0.8, 0.26}});
}

// The buttons of the annex sheets, rows of four sprites at the strip offsets
// 435 (cancel, 20 x 20), 458 (ok, 20 x 21), 577 (the list head's decoration,
// 42 x 8), 587 (edit the sets, 9 x 7) and 598 (choose a set, 40 x 41).
int write_annex_buttons(const std::string &dir)
{
    Canvas c = make_canvas(4 * 42, 640, KEY_GREY);
    sprite_row(c.cr, 435, 20, 20, [](cairo_t *cr, double x, double y, int w, int h, Rgb ink) {
        cross(cr, x, y, w, h, 2.5, ink.r == GREY.r ? GREY : RED);
    });
    sprite_row(c.cr, 458, 20, 21, [](cairo_t *cr, double x, double y, int w, int h, Rgb ink) {
        tick(cr, x, y, w, h, 2.5, ink.r == GREY.r ? GREY : GREEN);
    });
    sprite_row(c.cr, 577, 42, 8, [](cairo_t *cr, double x, double y, int, int, Rgb ink) {
        for (int i = 0; i < 3; i++)
            box(cr, x + 8 + 10 * i, y + 3, 6, 2, ink);
    });
    sprite_row(c.cr, 587, 9, 7, [](cairo_t *cr, double x, double y, int, int, Rgb ink) {
        colour(cr, ink);
        triangle(cr, x + 3, y + 1, x + 7, y + 3.5, x + 3, y + 6);
        cairo_fill(cr);
    });
    sprite_row(c.cr, 598, 40, 41, [](cairo_t *cr, double x, double y, int w, int h, Rgb ink) {
        icon_annex(cr, x + (w - 32) / 2.0, y + (h - 28) / 2.0, ink);
    });
    return save_canvas(c, dir + "/NAD/Buttons.bmp");
}

// The flags of the annex sets: one flag of 25 x 18 pixels a row, 19 pixels
// apart, on the annexes' transparent colour. Rows 0 to 16 are countries,
// row 17 the flag of a set of unknown origin, 18 Germany, 19 Europe.
struct Flag {
    char kind; // 'h' horizontal stripes, 'v' vertical stripes, 'n' a cross, '?' unknown, 'e' Europe
    Rgb c[3];
};

void draw_flag(cairo_t *cr, double x, double y, const Flag &f)
{
    const double w = 25, h = 18;
    switch (f.kind) {
    case 'h':
        for (int i = 0; i < 3; i++)
            box(cr, x, y + i * h / 3, w, h / 3, f.c[i]);
        break;
    case 'v':
        for (int i = 0; i < 3; i++)
            box(cr, x + round(i * w / 3), y, round((i + 1) * w / 3) - round(i * w / 3), h, f.c[i]);
        break;
    case 'n':
        box(cr, x, y, w, h, f.c[0]);
        box(cr, x + 7, y, 4, h, f.c[1]);
        box(cr, x, y + 7, w, 4, f.c[1]);
        if (f.c[2].r != f.c[1].r || f.c[2].g != f.c[1].g || f.c[2].b != f.c[1].b) {
            box(cr, x + 8, y, 2, h, f.c[2]);
            box(cr, x, y + 8, w, 2, f.c[2]);
        }
        break;
    case 'e':
        box(cr, x, y, w, h, f.c[0]);
        for (int i = 0; i < 12; i++) {
            double a = 2 * PI * i / 12;
            box(cr, round(x + 12 + 6 * sin(a)), round(y + 8.5 - 6 * cos(a)), 1, 1, f.c[1]);
        }
        break;
    default:
        box(cr, x, y, w, h, f.c[0]);
        text(cr, x + 9, y + 14, 12, "?", f.c[1]);
        break;
    }
    colour(cr, DARK);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    cairo_stroke(cr);
}

int write_flags(const std::string &dir)
{
    const Rgb red = {0.8, 0.1, 0.15}, white = {0.99, 0.99, 0.99}, blue = {0, 0.2, 0.6}, green = {0, 0.55, 0.3},
              yellow = {1, 0.8, 0}, black = {0.05, 0.05, 0.05}, orange = {1, 0.5, 0.1}, sky = {0.3, 0.65, 0.9},
              maroon = {0.6, 0.15, 0.2}, light = {0.85, 0.85, 0.85};
    const Flag flags[20] = {
        {'h', {red, white, red}},       // Austria
        {'v', {black, yellow, red}},    // Belgium
        {'h', {white, green, red}},     // Bulgaria
        {'n', {red, white, white}},     // Denmark
        {'h', {blue, black, white}},    // Estonia
        {'n', {white, blue, blue}},     // Finland
        {'v', {blue, white, red}},      // France
        {'v', {green, white, orange}},  // Ireland
        {'v', {green, white, red}},     // Italy
        {'h', {maroon, white, maroon}}, // Latvia
        {'h', {yellow, green, red}},    // Lithuania
        {'h', {red, white, sky}},       // Luxembourg
        {'h', {red, white, blue}},      // the Netherlands
        {'n', {red, white, blue}},      // Norway
        {'v', {blue, yellow, red}},     // Romania
        {'n', {blue, yellow, yellow}},  // Sweden
        {'h', {red, white, green}},     // Hungary
        {'?', {light, DARK, DARK}},     // unknown
        {'h', {black, red, yellow}},    // Germany
        {'e', {blue, yellow, yellow}},  // Europe
    };
    Canvas c = make_canvas(26, 19 * 20, ANNEX_KEY);
    for (int k = 0; k < 20; k++)
        draw_flag(c.cr, 0, 19 * k, flags[k]);
    return save_canvas(c, dir + "/NAD/EuroFlags.bmp");
}

// --- pictures of the dialogs and pages ---------------------------------------------

// The comment dialog's picture (62 x 66): a sheet of notes and a pencil.
int write_comment_picture(const std::string &dir)
{
    Canvas c = make_canvas(62, 66, WHITE);
    cairo_t *cr = c.cr;
    box(cr, 8, 4, 38, 52, FACE_LIGHT);
    frame(cr, 8, 4, 38, 52, GREY, DARK);
    colour(cr, STEEL);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 7; i++) {
        cairo_move_to(cr, 13, 12.5 + 6 * i);
        cairo_line_to(cr, i == 6 ? 28 : 41, 12.5 + 6 * i);
    }
    cairo_stroke(cr);
    colour(cr, GOLD);
    cairo_move_to(cr, 56, 22);
    cairo_line_to(cr, 60, 26);
    cairo_line_to(cr, 36, 56);
    cairo_line_to(cr, 31, 58);
    cairo_line_to(cr, 32, 52);
    cairo_close_path(cr);
    cairo_fill(cr);
    colour(cr, DARK);
    triangle(cr, 31, 58, 33, 54, 35, 56);
    cairo_fill(cr);
    return save_canvas(c, dir + "/UComment.bmp");
}

// The logo of the program family in its gap of a label (56 x 15).
int write_family_logo(const std::string &dir)
{
    Canvas c = make_canvas(56, 15, WHITE);
    box(c.cr, 1, 1, 54, 13, STEEL);
    text(c.cr, 19, 12, 11, "7K", WHITE);
    return save_canvas(c, dir + "/Sni7K.bmp");
}

// The desk's buttons: the button that finds a file (38 x 38 at strip offset 250).
int write_desk_buttons(const std::string &dir)
{
    Canvas c = make_canvas(4 * 38, 288, ANNEX_KEY);
    sprite_row(c.cr, 250, 38, 38, [](cairo_t *cr, double x, double y, int, int, Rgb ink) {
        Rgb folder = ink.r == GREY.r ? FACE_LIGHT : GOLD;
        box(cr, x + 5, y + 10, 12, 4, folder);
        box(cr, x + 5, y + 13, 24, 16, folder);
        colour(cr, ink);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, x + 5.5, y + 13.5, 23, 15);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 2);
        cairo_arc(cr, x + 24, y + 20, 5, 0, 2 * PI);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, x + 27.5, y + 24);
        cairo_line_to(cr, x + 33, y + 31);
        cairo_stroke(cr);
    });
    return save_canvas(c, dir + "/deskbuts.bmp");
}

// The backgrounds of the text buttons (stretched over the button's box): a
// vertical gradient that never reaches white, the buttons' transparent colour.
int write_text_button_backgrounds(const std::string &dir)
{
    const struct {
        const char *name;
        Rgb top, bottom;
    } files[] = {
        {"textbuttonbg.bmp", {0.97, 0.97, 0.95}, {0.80, 0.79, 0.76}},
        {"TextButtonBg.bmp", {0.97, 0.97, 0.95}, {0.80, 0.79, 0.76}},
        {"TextButtonBg_ro.bmp", {0.93, 0.96, 0.99}, {0.66, 0.78, 0.90}},
        {"TextButtonBgInaktive.bmp", {0.93, 0.93, 0.93}, {0.86, 0.86, 0.86}},
        {"TextButtonBgInaktive_ro.bmp", {0.93, 0.93, 0.93}, {0.86, 0.86, 0.86}},
    };
    int ok = 1;
    for (const auto &f : files) {
        Canvas c = make_canvas(120, 19, f.bottom);
        for (int y = 0; y < 19; y++) {
            double t = y / 18.0;
            box(c.cr, 0, y, 120, 1,
                Rgb{f.top.r + (f.bottom.r - f.top.r) * t, f.top.g + (f.bottom.g - f.top.g) * t,
                    f.top.b + (f.bottom.b - f.top.b) * t});
        }
        ok &= save_canvas(c, dir + "/" + f.name);
    }
    return ok;
}

// The button that brings hidden notes back (212 x 21, strip offset 0).
int write_notes_button(const std::string &dir)
{
    Canvas c = make_canvas(4 * 212, 21, ANNEX_KEY);
    sprite_row(c.cr, 0, 212, 21, [](cairo_t *cr, double x, double y, int w, int, Rgb ink) {
        colour(cr, ink);
        cairo_set_font_size(cr, 11);
        const char *label = "Hinweise reaktivieren";
        cairo_text_extents_t e;
        cairo_text_extents(cr, label, &e);
        cairo_move_to(cr, x + round((w - e.x_advance) / 2), y + 15);
        cairo_show_text(cr, label);
    });
    return save_canvas(c, dir + "/but_hinweise_reaktivieren.bmp");
}

// The profile manager's picture (76 x 49: an I-section and an angle) and its
// button (50 x 24, strip offset 0).
int write_profile_manager(const std::string &dir)
{
    int ok = 1;
    Canvas p = make_canvas(76, 49, SCREEN_BG);
    box(p.cr, 6, 4, 30, 6, STEEL);
    box(p.cr, 18, 10, 6, 30, STEEL);
    box(p.cr, 6, 40, 30, 6, STEEL);
    box(p.cr, 46, 8, 6, 36, STEEL);
    box(p.cr, 46, 38, 26, 6, STEEL);
    ok &= save_canvas(p, dir + "/bmp_t/Prof_ManagerS.bmp");
    Canvas b = make_canvas(4 * 50, 24, WHITE);
    sprite_row(b.cr, 0, 50, 24, [](cairo_t *cr, double x, double y, int, int, Rgb ink) {
        for (int i = 0; i < 3; i++) {
            colour(cr, ink);
            cairo_arc(cr, x + 17 + 8 * i, y + 12, 2.5, 0, 2 * PI);
            cairo_fill(cr);
        }
    });
    ok &= save_canvas(b, dir + "/bmp_t/but_options.bmp");
    return ok;
}

// --- the load table's pictures ---------------------------------------------------

// An arrow from (x1, y1) to (x2, y2) with its head at the end.
void arrow(cairo_t *cr, double x1, double y1, double x2, double y2, Rgb c)
{
    colour(cr, c);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_stroke(cr);
    double a = atan2(y2 - y1, x2 - x1);
    triangle(cr, x2, y2, x2 - 9 * cos(a - 0.4), y2 - 9 * sin(a - 0.4), x2 - 9 * cos(a + 0.4), y2 - 9 * sin(a + 0.4));
    cairo_fill(cr);
}

// A symbol with an index below it, e.g. V with "z,Ed".
void symbol(cairo_t *cr, double x, double y, const char *name, const char *index, Rgb c)
{
    colour(cr, c);
    cairo_set_font_size(cr, 13);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, name);
    cairo_text_extents_t e;
    cairo_text_extents(cr, name, &e);
    cairo_set_font_size(cr, 9);
    cairo_move_to(cr, x + e.x_advance, y + 4);
    cairo_show_text(cr, index);
}

// One value column of a load table's head: the symbol and its index.
struct LoadColumn {
    const char *name, *index;
};

// The head of a load table of the right beam as the program shows it (65
// high, width wide): the list starts 5 pixels right of the head with the row
// numbers (47), then a column of 82 for each force and the name (340).
Canvas load_table_head(int width, const std::vector<LoadColumn> &columns)
{
    Canvas h = make_canvas(width, 65, FACE);
    cairo_t *cr = h.cr;
    frame(cr, 0, 0, width, 65, WHITE, GREY);
    const double value_x = 5 + 47, name_x = value_x + 82 * (double)columns.size(), end_x = name_x + 340;
    box(cr, value_x + 1, 2, name_x - value_x - 1, 18, FACE_LIGHT);
    text(cr, value_x + 4, 15, 10, "Tr\xC3\xA4ger rechts", DARK);
    text(cr, 14, 42, 11, "Lk", DARK);
    for (size_t i = 0; i < columns.size(); i++) {
        const double x = value_x + 82 * (double)i;
        box(cr, x, 20, 1, 45, GREY);
        symbol(cr, x + 22, 42, columns[i].name, columns[i].index, DARK);
        text(cr, x + 28, 59, 10, "[kN]", GREY);
    }
    box(cr, name_x, 2, 1, 63, GREY);
    text(cr, name_x + 130, 42, 11, "Bezeichnung", DARK);
    box(cr, end_x, 2, 1, 63, GREY);
    return h;
}

// The sketch beside the table (341 x 231): the main beam in section with the
// secondary beam at its right and the forces acting on it (the normal force
// along the beam, the transverse force drawn across it).
Canvas load_table_sketch(bool normal, bool transverse)
{
    Canvas s = make_canvas(341, 231, WHITE);
    cairo_t *cr = s.cr;
    box(cr, 150, 40, 40, 8, STEEL); // main beam: flanges and web
    box(cr, 167, 48, 6, 124, STEEL);
    box(cr, 150, 172, 40, 8, STEEL);
    box(cr, 190, 70, 120, 6, STEEL); // right beam
    box(cr, 190, 76, 120, 48, FACE_LIGHT);
    box(cr, 190, 124, 120, 6, STEEL);
    arrow(cr, 230, 20, 230, 66, RED);
    symbol(cr, 238, 30, "V", "1z,Ed", RED);
    if (normal) {
        arrow(cr, 312, 100, 338, 100, RED);
        symbol(cr, 280, 62, "N", "1,Ed", RED);
    }
    if (transverse) {
        arrow(cr, 236, 175, 206, 205, RED);
        symbol(cr, 240, 205, "V", "1y,Ed", RED);
    }
    text(cr, 250, 110, 11, "rechts", DARK);
    return s;
}

// The load table's pictures of the right beam: the shear force only, the
// normal and the shear force, and those with the transverse force.
int write_load_table_pictures(const std::string &dir)
{
    int ok = 1;
    const struct {
        const char *name;
        Canvas canvas;
    } pictures[] = {
        {"EC3_gelenkiglasten_1a.bmp", load_table_head(715, {{"V", "1z,Ed"}})},
        {"EC3_gelenkiglasten_1.bmp", load_table_head(715, {{"N", "1,Ed"}, {"V", "1z,Ed"}})},
        {"EC3_gelenkiglasten_1x.bmp", load_table_head(875, {{"N", "1,Ed"}, {"V", "1z,Ed"}, {"V", "1y,Ed"}})},
        {"EC3_gelenkiglasten_1a_pic.bmp", load_table_sketch(false, false)},
        {"EC3_gelenkiglasten_s1_pic.bmp", load_table_sketch(true, false)},
        {"EC3_gelenkiglasten_s1x_pic.bmp", load_table_sketch(true, true)},
    };
    for (auto p : pictures)
        ok &= save_canvas(p.canvas, dir + "/" + p.name);
    return ok;
}

// --- the material panels' formula pictures -----------------------------------

const Rgb PANEL_GREEN = {239 / 255.0, 253 / 255.0, 238 / 255.0}; // the panels' background, drawn transparent

// Width of a symbol with its index as symbol() draws it.
double symbol_width(cairo_t *cr, const char *name, const char *index)
{
    cairo_text_extents_t e;
    cairo_set_font_size(cr, 13);
    cairo_text_extents(cr, name, &e);
    double w = e.x_advance;
    cairo_set_font_size(cr, 9);
    cairo_text_extents(cr, index, &e);
    return w + e.x_advance;
}

// A design value as a fraction: "name_index =" at the height of the bar,
// the numerator's symbols (name, index pairs joined by a dot) above it and
// the partial factor below it.
void design_formula(cairo_t *cr, double x, double y, const char *name, const char *index,
                    std::initializer_list<std::pair<const char *, const char *>> numerator, const char *factor,
                    const char *factor_index)
{
    symbol(cr, x, y + 4, name, index, DARK);
    double left = x + symbol_width(cr, name, index) + 4;
    text(cr, left, y + 4, 13, "=", DARK);
    left += 16;
    double w = 0;
    for (const auto &s : numerator)
        w += symbol_width(cr, s.first, s.second) + (w > 0 ? 12 : 0);
    double nx = left;
    for (const auto &s : numerator) {
        if (nx > left) {
            text(cr, nx + 3, y - 9, 13, "\xC2\xB7", DARK);
            nx += 12;
        }
        symbol(cr, nx, y - 9, s.first, s.second, DARK);
        nx += symbol_width(cr, s.first, s.second);
    }
    box(cr, left, y, w + 2, 1, DARK);
    symbol(cr, left + (w - symbol_width(cr, factor, factor_index)) / 2, y + 17, factor, factor_index, DARK);
}

// Concrete (220 x 192) and reinforcing steel (216 x 141): the design values
// the panels' inputs lead to, drawn as formulas.
int write_material_pictures(const std::string &dir)
{
    int ok = 1;
    Canvas c = make_canvas(220, 192, PANEL_GREEN);
    text(c.cr, 8, 16, 10, "Beton: Bemessungswerte", STEEL);
    design_formula(c.cr, 12, 52, "f", "cd", {{"\xCE\xB1", "cc"}, {"f", "ck"}}, "\xCE\xB3", "c");
    design_formula(c.cr, 12, 104, "f", "ctd", {{"\xCE\xB1", "ct"}, {"f", "ctk;0,05"}}, "\xCE\xB3", "c");
    text(c.cr, 8, 150, 10, "Rechenwert der Festigkeit", GREY);
    text(c.cr, 8, 164, 10, "aus dem charakteristischen Wert", GREY);
    text(c.cr, 8, 178, 10, "und dem Teilsicherheitsbeiwert", GREY);
    ok &= save_canvas(c, dir + "/tools/bemop_fcd.bmp");

    Canvas s = make_canvas(216, 141, PANEL_GREEN);
    text(s.cr, 8, 16, 10, "Betonstahl: Bemessungswerte", STEEL);
    design_formula(s.cr, 12, 50, "f", "yd", {{"f", "yk"}}, "\xCE\xB3", "s");
    design_formula(s.cr, 110, 50, "k", "", {{"f", "tk"}}, "f", "yk");
    symbol(s.cr, 12, 104, "\xCE\xB5", "yd", DARK);
    text(s.cr, 12 + symbol_width(s.cr, "\xCE\xB5", "yd") + 4, 104, 13, "=", DARK);
    symbol(s.cr, 40 + symbol_width(s.cr, "\xCE\xB5", "yd"), 93, "f", "yd", DARK);
    box(s.cr, 38 + symbol_width(s.cr, "\xCE\xB5", "yd"), 100, symbol_width(s.cr, "f", "yd") + 4, 1, DARK);
    symbol(s.cr, 41 + symbol_width(s.cr, "\xCE\xB5", "yd"), 116, "E", "s", DARK);
    symbol(s.cr, 110, 104, "\xCE\xB5", "ud", DARK);
    text(s.cr, 110 + symbol_width(s.cr, "\xCE\xB5", "ud") + 4, 104, 13, "\xE2\x89\xA4", DARK);
    symbol(s.cr, 130 + symbol_width(s.cr, "\xCE\xB5", "ud"), 104, "\xCE\xB5", "uk", DARK);
    ok &= save_canvas(s, dir + "/tools/bemop_fyk.bmp");
    return ok;
}

// --- the annex pages' formula pictures ----------------------------------------

// A line of a formula: text with "_{...}" for an index and "^{...}" for an
// exponent, drawn from x on the base line y; returns the x where it ends.
double formula_line(cairo_t *cr, double x, double y, const std::string &f, Rgb c)
{
    colour(cr, c);
    size_t i = 0;
    while (i < f.size()) {
        double size = 12, dy = 0;
        std::string run;
        if ((f[i] == '_' || f[i] == '^') && i + 1 < f.size() && f[i + 1] == '{') {
            const size_t end = f.find('}', i);
            run = f.substr(i + 2, end - i - 2);
            size = 8;
            dy = f[i] == '_' ? 3 : -6;
            i = end + 1;
        } else {
            const size_t end = std::min(f.find("_{", i), f.find("^{", i));
            run = f.substr(i, end == std::string::npos ? std::string::npos : end - i);
            i = end == std::string::npos ? f.size() : end;
        }
        cairo_set_font_size(cr, size);
        cairo_move_to(cr, x, y + dy);
        cairo_show_text(cr, run.c_str());
        cairo_text_extents_t e;
        cairo_text_extents(cr, run.c_str(), &e);
        x += e.x_advance;
    }
    return x;
}

// The annex pages draw a formula picture of 176 x 56 beside a value that is
// a function of other values (the meaning column, on white): the formula of
// the recommended value, one or two lines.
int write_annex_formulas(const std::string &dir)
{
    const char *const nu = "\xCE\xBD", *const eta = "\xCE\xB7", *const eps = "\xCE\xB5", *const rho = "\xCF\x81";
    const char *const lambda = "\xCE\xBB", *const theta = "\xCE\xB8", *const ge = " \xE2\x89\xA5 ";
    const char *const dot = " \xC2\xB7 ", *const minus = " \xE2\x88\x92 ", *const root = "\xE2\x88\x9A";
    const std::string N(nu), E(eta), S(" = ");
    const struct {
        const char *file;
        std::string line1, line2;
    } pictures[] = {
        {"NAD_Func1.bmp", "k_{2} = k_{4} =", std::string("1,25 (0,6 + 0,0014 / ") + eps + "_{cu2})"},
        {"NAD_Func2a.bmp", N + "_{min}" + S + "0,035" + dot + "k^{3/2}" + dot + "f_{ck}^{1/2}", ""},
        {"NAD_Func2b.bmp", N + S + "0,6 (1" + minus + "f_{ck} / 250)", "(f_{ck} in MN/m\xC2\xB2)"},
        {"NAD_Func2c.bmp", N + "_{l,min}" + S + "0,028" + dot + "k^{3/2}" + dot + "f_{lck}^{1/2}", ""},
        {"NAD_Func2d.bmp", N + "_{l}" + S + "0,5" + dot + E + "_{1}" + dot + "(1" + minus + "f_{lck} / 250)", ""},
        {"NAD_Func3a.bmp", "A_{s,min}" + S + "0,10 N_{Ed} / f_{yd}", std::string(ge) + "0,002 A_{c}"},
        {"NAD_Func3b.bmp", "A_{s,vmin}" + S + "0,002 A_{c}", ""},
        {"NAD_Func4.bmp", std::string(lambda) + "_{c}" + S + "2" + minus + "0,2451 (" + theta + "/100)",
         std::string("        + 0,0107 (") + theta + "/100)\xC2\xB2"},
        {"NAD_Func5.bmp", "A_{s,min}" + S + "0,26 (f_{ctm} / f_{yk}) b_{t} d", std::string(ge) + "0,0013 b_{t} d"},
        {"NAD_Func6.bmp", std::string(rho) + "_{w,min}" + S + "0,08 " + root + "f_{ck} / f_{yk}", ""},
        {"NAD_Func7a.bmp", N + "_{1}" + S + N + S + "0,6 (1" + minus + "f_{ck} / 250)", ""},
        {"NAD_Func7b.bmp", N + "_{1l}" + S + "0,5" + dot + E + "_{1}" + dot + "(1" + minus + "f_{lck} / 250)", ""},
        {"NAD_Func8.bmp", std::string(lambda) + "_{lim}" + S + "20" + dot + "A" + dot + "B" + dot + "C / " + root +
                              "n",
         ""},
    };
    int ok = 1;
    for (const auto &p : pictures) {
        Canvas c = make_canvas(176, 56, WHITE);
        cairo_select_font_face(c.cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        if (p.line2.empty()) {
            formula_line(c.cr, 4, 33, p.line1, DARK);
        } else {
            formula_line(c.cr, 4, 23, p.line1, DARK);
            formula_line(c.cr, 4, 45, p.line2, DARK);
        }
        ok &= save_canvas(c, dir + "/NAD/" + p.file);
    }
    return ok;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 || !*argv[1]) {
        fprintf(stderr, "usage: bmpgen <folder>\n");
        return 2;
    }
    std::string dir = argv[1];
    for (const char *sub : {"/NAD", "/bmp_t", "/tools"})
        if (mkdir((dir + sub).c_str(), 0777) != 0 && errno != EEXIST) {
            fprintf(stderr, "bmpgen: cannot make %s%s\n", dir.c_str(), sub);
            return 1;
        }
    int ok = write_buttons(dir) & write_small_buttons(dir) & write_strips(dir) & write_animations(dir) &
             write_annex_buttons(dir) & write_flags(dir) & write_comment_picture(dir) & write_family_logo(dir) &
             write_desk_buttons(dir) & write_text_button_backgrounds(dir) & write_notes_button(dir) &
             write_profile_manager(dir) & write_load_table_pictures(dir) & write_material_pictures(dir) &
             write_annex_formulas(dir);
    return ok ? 0 : 1;
}
