// The host's screen, fonts and texts: the current font and its stack, the
// font's metrics, texts drawn and measured at a point or in a box, and the
// scalable texts with their height, expansion, spacing and direction. The
// fonts are DejaVu faces found through fontconfig; the texts are code page
// 850, the symbol bytes of the print font drawn as symbols.
#include "host/px/hostpx.h"
#include "host/hostcairoapi.h"
#include "host/hostdraw.h"
#include "host/px/hostpxint.h"

#include "host/consts.h"
#include "host/px/hostpxlog.h"
#include "host/hosttext.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

struct FontSpec {
    const char *family;
    int bold;
    double size;
};

static int current_font = 0x1000;
static std::vector<int> font_stack;
static double text_height = 12.0, text_expansion = 1.0, text_spacing = 0.0, text_angle = 0.0;
static int fonts_checked = 0, fonts_ok = 0;

static FontSpec font_spec(int font)
{
    font &= 0xFFFF;
    if (font == 0)
        return {Host_Face_Family(HOST_FACE_MONO), 0, 12.0};
    if ((font & 3) == 2)
        return {Host_Face_Family(0), 0, 10.0};
    if ((font & 3) == 1)
        return {Host_Face_Family(0), 1, 12.0};
    return {Host_Face_Family(0), 0, 12.0};
}

// 1 when the current font draws the print font's symbol bytes as symbols.
static bool symbol_font() { return (current_font & 0xFFFF) != 0; }

static cairo_t *text_context(cairo_surface_t *target, const FontSpec &f)
{
    cairo_t *cr = Host_Cairo().create(target);
    Host_Cairo().select_font_face(cr, f.family, CAIRO_FONT_SLANT_NORMAL,
                           f.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    Host_Cairo().set_font_size(cr, f.size);
    cairo_font_options_t *opt = Host_Cairo().font_options_create();
    Host_Cairo().font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
    Host_Cairo().font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
    Host_Cairo().font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
    Host_Cairo().set_font_options(cr, opt);
    Host_Cairo().font_options_destroy(opt);
    return cr;
}

// A scratch surface for measuring.
static cairo_surface_t *measure_surface(void)
{
    static cairo_surface_t *s = nullptr;
    if (!s)
        s = Host_Cairo().image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    return s;
}

// Text of the current font in UTF-8: the dialog and reporting fonts belong to
// the print font's family and draw its symbol bytes as symbols (γ, λ, χ ...);
// the edit font and the scalable font show plain code page 850.
static std::string utf8_of(const char *text, int len, bool print_font = false)
{
    if (!text)
        return std::string();
    // A length beyond the text's end stops at its terminator.
    len = len < 0 ? (int)strlen(text) : (int)strnlen(text, (size_t)len);
    std::string out((size_t)len * 3 + 1, '\0');
    int n = print_font ? Host_Print_Font_To_UTF8(text, len, &out[0], (int)out.size())
                       : Host_CP850_To_UTF8(text, len, &out[0], (int)out.size());
    out.resize((size_t)n);
    return out;
}

// Scaled fonts for measuring, kept for the run (the most recent 32 sizes).
struct ScaledFont {
    const char *family;
    int bold;
    double size;
    cairo_scaled_font_t *font;
};
static std::vector<ScaledFont> scaled_fonts;

static cairo_scaled_font_t *scaled_font(const FontSpec &f)
{
    for (auto &s : scaled_fonts)
        if (s.family == f.family && s.bold == f.bold && s.size == f.size)
            return s.font;
    cairo_t *cr = text_context(measure_surface(), f);
    cairo_scaled_font_t *sf = Host_Cairo().scaled_font_reference(Host_Cairo().get_scaled_font(cr));
    Host_Cairo().destroy(cr);
    if (scaled_fonts.size() >= 32) {
        Host_Cairo().scaled_font_destroy(scaled_fonts.front().font);
        scaled_fonts.erase(scaled_fonts.begin());
    }
    scaled_fonts.push_back({f.family, f.bold, f.size, sf});
    return sf;
}

static const HostFontMetrics DEFAULT_METRICS = {7, 14, 1};
static HostFontMetrics font_metrics = DEFAULT_METRICS;
static bool metrics_stale = false; // the current font changed since they were measured

// The current font changed: its metrics are measured when next read.
static void update_metrics(void)
{
    metrics_stale = true;
}

const HostFontMetrics *Host_Font_Metrics(void)
{
    PX_LOCK;
    if (metrics_stale) {
        metrics_stale = false;
        FontSpec f = font_spec(current_font);
        cairo_scaled_font_t *sf = scaled_font(f);
        cairo_font_extents_t fe;
        Host_Cairo().scaled_font_extents(sf, &fe);
        cairo_text_extents_t te;
        Host_Cairo().scaled_font_text_extents(sf, "0", &te);
        font_metrics = {(int)lround(te.x_advance), (int)lround(fe.ascent + fe.descent), 1};
    }
    return &font_metrics;
}

static int check_fonts(void)
{
    if (fonts_checked)
        return fonts_ok;
    fonts_checked = 1;
    fonts_ok = 1;
    const char *families[] = {Host_Face_Family(0), Host_Face_Family(HOST_FACE_MONO)};
    for (const char *fam : families) {
        std::string got;
        if (!Host_Font_Match(fam, FC_FAMILY, &got)) {
            fonts_ok = 0;
            continue;
        }
        if (got != fam) {
            fprintf(stderr, "host: font \"%s\" not found through fontconfig\n", fam);
            fonts_ok = 0;
        }
    }
    return fonts_ok;
}

int Host_Check_Fonts(void)
{
    PX_LOCK;
    return check_fonts();
}

void Reset_RFont(void)
{
    PX_LOCK;
    font_stack.clear();
    current_font = 0x1000;
    update_metrics();
}

int Init_RFont(void)
{
    PX_LOCK;
    Reset_RFont();
    int ok = check_fonts();
    (void)Host_Font_Metrics();
    return ok;
}

void Set_RFont(int font)
{
    PX_LOCK;
    current_font = font & 0xFFFF;
    update_metrics();
}

void pxSFnt(int font) { Set_RFont(font); }

void Pop_RFont(int font)
{
    PX_LOCK;
    if (font_stack.size() < 256)
        font_stack.push_back(current_font);
    current_font = font & 0xFFFF;
    update_metrics();
}

void Push_RFont(void)
{
    PX_LOCK;
    if (font_stack.empty())
        return;
    current_font = font_stack.back();
    font_stack.pop_back();
    update_metrics();
}

int Host_Current_Font(void)
{
    PX_LOCK;
    return current_font;
}

static void measure(const FontSpec &f, const std::string &s, double *advance, double *ascent, double *descent)
{
    cairo_scaled_font_t *sf = scaled_font(f);
    cairo_font_extents_t fe;
    Host_Cairo().scaled_font_extents(sf, &fe);
    cairo_text_extents_t te;
    Host_Cairo().scaled_font_text_extents(sf, s.c_str(), &te);
    *advance = te.x_advance;
    *ascent = fe.ascent;
    *descent = fe.descent;
}

static void draw_utf8(double x, double y, const FontSpec &f, const std::string &s, double angle, double expansion)
{
    if (s.empty())
        return;
    px_ensure_screen();
    const PxScreen &screen = px_state();
    cairo_t *cr = text_context(screen.surface, f);
    Host_Cairo().rectangle(cr, screen.clip_x1, screen.clip_y1, screen.clip_x2 - screen.clip_x1 + 1,
                           screen.clip_y2 - screen.clip_y1 + 1);
    Host_Cairo().clip(cr);
    uint32_t c = px_rgb_of(screen.fg);
    Host_Cairo().set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    Host_Cairo().translate(cr, x, y);
    if (angle != 0.0)
        Host_Cairo().rotate(cr, -angle);
    if (expansion != 1.0 && expansion > 0)
        Host_Cairo().scale(cr, expansion, 1.0);
    // The ink of the glyphs, in screen pixels (with a margin for the
    // shading of their edges), is what changes.
    cairo_text_extents_t te;
    Host_Cairo().text_extents(cr, s.c_str(), &te);
    double bx1 = 0, by1 = 0, bx2 = 0, by2 = 0;
    for (int corner = 0; corner < 4; corner++) {
        double cx = te.x_bearing + ((corner & 1) ? te.width : 0.0);
        double cy = te.y_bearing + ((corner & 2) ? te.height : 0.0);
        Host_Cairo().user_to_device(cr, &cx, &cy);
        bx1 = corner ? std::min(bx1, cx) : cx;
        by1 = corner ? std::min(by1, cy) : cy;
        bx2 = corner ? std::max(bx2, cx) : cx;
        by2 = corner ? std::max(by2, cy) : cy;
    }
    if (std::isfinite(bx1) && std::isfinite(by1) && std::isfinite(bx2) && std::isfinite(by2))
        px_mark_drawn((int)std::max(-1e6, floor(bx1)) - 2, (int)std::max(-1e6, floor(by1)) - 2,
                   (int)std::min(1e6, ceil(bx2)) + 2, (int)std::min(1e6, ceil(by2)) + 2);
    else
        px_mark_drawn(screen.clip_x1, screen.clip_y1, screen.clip_x2, screen.clip_y2);
    Host_Cairo().move_to(cr, 0, 0);
    Host_Cairo().show_text(cr, s.c_str());
    Host_Cairo().destroy(cr);
}

void pxText(int x, int y, const char *text, int len)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxText", {x, y}, px_state().fg, text, len);
    draw_utf8(x, y, font_spec(current_font), utf8_of(text, len, symbol_font()), 0.0, 1.0);
}

void pxQTxX(const char *text, int len, int *x1, int *y1, int *x2, int *y2)
{
    PX_LOCK;
    double adv, asc, desc;
    measure(font_spec(current_font), utf8_of(text, len, symbol_font()), &adv, &asc, &desc);
    if (x1)
        *x1 = 0;
    if (y1)
        *y1 = -(int)lround(asc);
    if (x2)
        *x2 = (int)lround(adv);
    if (y2)
        *y2 = (int)lround(desc);
}

// Position of a text in its box by the box code (see hostpx.h); gives the
// start of the baseline and the angle.
static void box_text_origin(int x1, int y1, int x2, int y2, int code, double adv, double asc, double desc,
                            double *x, double *y, double *angle)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    int h = code & 7, v = code & 56;
    *angle = 0.0;
    if (h == 0 && v == 0 && !(code & 0xC0)) {
        // Direction codes: the text starts at the box's corner.
        static const double quarter = PI / 2;
        *angle = (code & 0x100) ? quarter : (code & 0x200) ? 2 * quarter : (code & 0x400) ? 3 * quarter : 0.0;
        *x = x1;
        *y = y1;
        return;
    }
    if (h & 1)
        *x = x1;
    else if (h & 4)
        *x = x2 + 1 - adv;
    else
        *x = (x1 + x2 + 1) / 2.0 - adv / 2;
    if (v & 8)
        *y = y1 + asc;
    else if (v & 32)
        *y = y2 + 1 - desc;
    else
        *y = (y1 + y2 + 1) / 2.0 + (asc - desc) / 2;
    *x = floor(*x + 0.5);
    *y = floor(*y + 0.5);
}

void pxBTxt(int x1, int y1, int x2, int y2, const char *text, int len, int code)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxBTxt", {x1, y1, x2, y2, code}, px_state().fg, text, len);
    FontSpec f = font_spec(current_font);
    std::string s = utf8_of(text, len, symbol_font());
    double adv, asc, desc, x, y, angle;
    measure(f, s, &adv, &asc, &desc);
    box_text_origin(x1, y1, x2, y2, code, adv, asc, desc, &x, &y, &angle);
    draw_utf8(x, y, f, s, angle, 1.0);
}

void pxChH(double height)
{
    PX_LOCK;
    if (height > 0)
        text_height = height;
}

void pxExpF(double factor)
{
    PX_LOCK;
    if (factor > 0)
        text_expansion = factor;
}

void pxSpac(double spacing)
{
    PX_LOCK;
    text_spacing = spacing;
}

void pxOrnt(double angle, double)
{
    PX_LOCK;
    text_angle = angle;
}

static FontSpec scalable_font(void)
{
    FontSpec f = font_spec(current_font);
    f.size = text_height;
    return f;
}

// Width of a scalable text: glyph advances times the expansion plus the
// spacing between characters.
static double scalable_width(const FontSpec &f, const std::string &s, int chars, double *asc, double *desc)
{
    double adv;
    measure(f, s, &adv, asc, desc);
    return adv * text_expansion + (chars > 1 ? (chars - 1) * text_spacing * text_height : 0.0);
}

void pxGBTt(int x1, int y1, int x2, int y2, const char *text, int len, int code)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxGBTt", {x1, y1, x2, y2, code}, px_state().fg, text, len);
    if (!text)
        return;
    len = len < 0 ? (int)strlen(text) : (int)strnlen(text, (size_t)len);
    FontSpec f = scalable_font();
    double asc, desc;
    double w = scalable_width(f, utf8_of(text, len), len, &asc, &desc);
    double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    double hw = std::abs(x2 - x1) / 2.0, hh = std::abs(y2 - y1) / 2.0;
    // Start of the baseline relative to the box centre, in the text's own
    // direction, placed by the box code as pxBTxt does.
    int h = code & 7, v = code & 56;
    double ux = (h & 1) ? -hw : (h & 4) ? hw - w : -w / 2;
    double uy = (v & 8) ? -hh + asc : (v & 32) ? hh - desc : (asc - desc) / 2;
    double ca = cos(text_angle), sa = sin(text_angle);
    double pen = 0.0;
    for (int i = 0; i < len; i++) {
        std::string g = utf8_of(text + i, 1);
        double gx = ux + pen, gy = uy;
        double sx = cx + gx * ca + gy * sa, sy = cy - gx * sa + gy * ca;
        draw_utf8(sx, sy, f, g, text_angle, text_expansion);
        double adv, a, d;
        measure(f, g, &adv, &a, &d);
        pen += adv * text_expansion + text_spacing * text_height;
    }
}

void pxQGTX(const char *text, int len, int *x1, int *y1, int *x2, int *y2)
{
    PX_LOCK;
    if (!text)
        len = 0;
    else
        len = len < 0 ? (int)strlen(text) : (int)strnlen(text, (size_t)len);
    FontSpec f = scalable_font();
    double asc, desc;
    double w = scalable_width(f, utf8_of(text, len), len, &asc, &desc);
    if (x1)
        *x1 = 0;
    if (y1)
        *y1 = -(int)lround(asc);
    if (x2)
        *x2 = (int)lround(w);
    if (y2)
        *y2 = (int)lround(desc);
}

void px_reset_fonts(void)
{
    current_font = 0x1000;
    font_stack.clear();
    text_height = 12.0;
    text_expansion = 1.0;
    text_spacing = 0.0;
    text_angle = 0.0;
    font_metrics = DEFAULT_METRICS;
    metrics_stale = false;
}
