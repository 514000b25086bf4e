// The fonts of the print-list renderer: the faces of DejaVu Sans and DejaVu
// Sans Mono through cairo, unhinted, and the widths of texts in them, from
// the advances of glyphs looked up once for each character.
#include "host/hostcairoapi.h"
#include "host/hostdraw.h"
#include "host/pdf/hostpdfint.h"

#include <cmath>
#include <string>
#include <tuple>
#include <utility>

namespace oli_pdf {

// The renderer's font bits are the host's face bits (the PDF writer embeds a
// face by them).
static_assert((int)FONT_BOLD == (int)HOST_FACE_BOLD && (int)FONT_ITALIC == (int)HOST_FACE_ITALIC &&
              (int)FONT_MONO == (int)HOST_FACE_MONO && (int)FONT_FACES == (int)HOST_FACES);

GlyphCache::~GlyphCache()
{
    Host_Cairo().scaled_font_destroy(scaled_);
}

void GlyphCache::look_up(unsigned cp, Glyph &g)
{
    g.known = true;
    std::string one;
    append_utf8(one, cp);
    cairo_glyph_t *glyphs = nullptr;
    int n = 0;
    if (Host_Cairo().scaled_font_text_to_glyphs(scaled_, 0, 0, one.data(), (int)one.size(), &glyphs, &n, nullptr, nullptr,
                                         nullptr) == CAIRO_STATUS_SUCCESS &&
        n == 1) {
        cairo_text_extents_t e;
        Host_Cairo().scaled_font_glyph_extents(scaled_, glyphs, 1, &e);
        g.index = glyphs[0].index;
        g.x_advance = e.x_advance;
        g.y_advance = e.y_advance;
        g.valid = Host_Cairo().scaled_font_status(scaled_) == CAIRO_STATUS_SUCCESS;
    }
    Host_Cairo().glyph_free(glyphs);
}

Fonts::Fonts()
{
    if (Host_Cairo_Missing())
        return; // no faces: the layout stops at once and says why
    options = Host_Cairo().font_options_create();
    Host_Cairo().font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    Host_Cairo().font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    for (int f = 0; f < FONT_FACES; ++f)
        face[f] = Host_Cairo().toy_font_face_create(Host_Face_Family(f),
                                             f & FONT_ITALIC ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                                             f & FONT_BOLD ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}
Fonts::~Fonts()
{
    if (!options)
        return; // nothing was made
    for (cairo_font_face_t *f : face)
        Host_Cairo().font_face_destroy(f);
    Host_Cairo().font_options_destroy(options);
}

GlyphCache &Fonts::cache(int font, double pt)
{
    // the same font and size as the text before: the same key for certain
    if (last && font == last_font && pt == last_pt)
        return *last;
    auto key = std::make_pair(font, lround(pt * 100.0));
    if (!last || key != last_key) {
        auto it = scaled.find(key);
        if (it == scaled.end()) {
            cairo_matrix_t m, ctm;
            Host_Cairo().matrix_init_scale(&m, pt, pt);
            Host_Cairo().matrix_init_identity(&ctm);
            it = scaled
                     .emplace(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(
                                  Host_Cairo().scaled_font_create(face[font & (FONT_FACES - 1)], &m, &ctm, options)))
                     .first;
        }
        last_key = key;
        last = &it->second;
    }
    last_font = font;
    last_pt = pt;
    return *last;
}

double Fonts::width(int font, double pt, const char *utf8, size_t length)
{
    GlyphCache &glyphs = cache(font, pt);
    double x = 0;
    const unsigned char *p = (const unsigned char *)utf8, *end = p + length;
    while (p < end) {
        const GlyphCache::Glyph *g;
        if (*p != 0 && *p < 0x80) {
            // a character of one byte
            g = &glyphs.glyph(*p++);
            if (!g->valid)
                g = nullptr;
        } else {
            g = glyphs.next(p, end);
        }
        if (!g) {
            // not written by append_utf8: cairo measures it
            cairo_text_extents_t e;
            Host_Cairo().scaled_font_text_extents(glyphs.scaled(), std::string(utf8, length).c_str(), &e);
            return e.x_advance / PT_PER_CM;
        }
        x += g->x_advance;
    }
    return x / PT_PER_CM;
}

} // namespace oli_pdf
