// Drawing the laid-out pages of the print-list renderer: the header, the
// footer, the words and the items of a page on a drawing surface (the host's
// PDF writer or cairo), the pages and the outline into a PDF.
#include "host/hostcairoapi.h"
#include "host/pdf/hostpdfint.h"
#include "host/pdf/hostpdfw.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace oli_pdf {

namespace {

void set_rgb(HostDraw &d, unsigned rgb)
{
    const HostRGB c = Host_RGB_Fractions(rgb);
    d.set_rgb(c.r, c.g, c.b);
}

// The words of a page drawn by cairo (cairo's PDF surface) that follow each
// other in one font, size and colour, drawn with one call. cairo records, analyses and replays every
// call of a page, so that a call per word made most of the cost of a page.
// The glyphs, their places and the text they stand for are those of a call
// per word, and the PDF gets the same text operators: cairo joins the glyphs
// of such calls into one text run as well.
class PageText {
public:
    PageText(cairo_t *cr, Fonts &fonts)
        : cr_(cr), fonts_(fonts), with_text_(Host_Cairo().surface_has_show_text_glyphs(Host_Cairo().get_target(cr)) != 0)
    {
    }
    PageText(const PageText &) = delete;
    PageText &operator=(const PageText &) = delete;

    // Whether drawing calls are joined: for a PDF, which records them. An
    // image gets a call for each word and line as it comes: the glyphs or
    // lines of one call are laid into one mask, which shades the pixels
    // where two words or lines meet a little differently.
    bool joined() const
    {
        return with_text_;
    }

    // A text whose baseline starts at (x, y) device units, of size device
    // units, drawn at the next flush() at the latest.
    void add(double x, double y, int font, double size, unsigned rgb, const char *text, size_t length)
    {
        if (length == 0)
            return;
        font &= FONT_FACES - 1;
        if (!glyphs_.empty() && !(font == font_ && size == size_ && rgb == rgb_))
            flush();
        font_ = font;
        size_ = size;
        rgb_ = rgb;
        GlyphCache &cache = glyph_cache(font, size);
        // the start as the context keeps it: a point of a path
        double gx, gy;
        Host_Cairo().move_to(cr_, x, y);
        Host_Cairo().get_current_point(cr_, &gx, &gy);
        const size_t glyphs_before = glyphs_.size(), clusters_before = clusters_.size();
        const unsigned char *p = (const unsigned char *)text, *end = p + length;
        while (p < end) {
            const unsigned char *start = p;
            const GlyphCache::Glyph *g = cache.next(p, end);
            if (!g) {
                // not written by append_utf8: the word's own call, which
                // reports what is wrong with it
                glyphs_.resize(glyphs_before);
                clusters_.resize(clusters_before);
                flush();
                select();
                Host_Cairo().move_to(cr_, x, y);
                Host_Cairo().show_text(cr_, std::string(text, length).c_str());
                return;
            }
            glyphs_.push_back(cairo_glyph_t{g->index, gx, gy});
            gx += g->x_advance;
            gy += g->y_advance;
            clusters_.push_back(cairo_text_cluster_t{(int)(p - start), 1});
        }
        if (with_text_)
            utf8_.append(text, length);
        else
            flush();
    }

    // Draws the texts added so far.
    void flush()
    {
        if (glyphs_.empty())
            return;
        select();
        if (with_text_)
            Host_Cairo().show_text_glyphs(cr_, utf8_.data(), (int)utf8_.size(), glyphs_.data(), (int)glyphs_.size(),
                                   clusters_.data(), (int)clusters_.size(), (cairo_text_cluster_flags_t)0);
        else
            Host_Cairo().show_glyphs(cr_, glyphs_.data(), (int)glyphs_.size());
        glyphs_.clear();
        utf8_.clear();
        clusters_.clear();
    }

private:
    struct Face {
        int font;
        double size;
        std::unique_ptr<GlyphCache> glyphs;
    };

    void select()
    {
        Host_Cairo().set_font_face(cr_, fonts_.face[font_]);
        Host_Cairo().set_font_size(cr_, size_);
        const HostRGB c = Host_RGB_Fractions(rgb_);
        Host_Cairo().set_source_rgb(cr_, c.r, c.g, c.b);
    }

    // The glyphs of the scaled font the context makes of a face and a size.
    GlyphCache &glyph_cache(int font, double size)
    {
        for (const Face &f : faces_)
            if (f.font == font && f.size == size)
                return *f.glyphs;
        Host_Cairo().set_font_face(cr_, fonts_.face[font]);
        Host_Cairo().set_font_size(cr_, size);
        faces_.push_back(
            Face{font, size, std::make_unique<GlyphCache>(Host_Cairo().scaled_font_reference(Host_Cairo().get_scaled_font(cr_)))});
        return *faces_.back().glyphs;
    }

    cairo_t *cr_;
    Fonts &fonts_;
    bool with_text_; // the surface keeps the text of its glyphs (a PDF does)
    std::vector<Face> faces_;
    // the text waiting to be drawn, in one font, size and colour
    int font_ = 0;
    double size_ = 0;
    unsigned rgb_ = BLACK;
    std::string utf8_;
    std::vector<cairo_glyph_t> glyphs_;
    std::vector<cairo_text_cluster_t> clusters_;
};

// The cairo back end of a page: the host's drawing calls with the words
// joined as PageText joins them.
class CairoPage : public HostCairoDraw {
public:
    CairoPage(cairo_t *cr, Fonts &fonts) : HostCairoDraw(cr), text_(cr, fonts)
    {
        Host_Cairo().set_font_options(cr, fonts.options);
    }
    void text_run(double x, double y, int face, double size, unsigned rgb, const char *utf8, size_t length) override
    {
        text_.add(x, y, face, size, rgb, utf8, length);
    }
    void flush_text() override
    {
        text_.flush();
    }
    bool joins_lines() const override
    {
        return text_.joined();
    }

private:
    PageText text_;
};

bool same_stroke(const Item &a, const Item &b)
{
    return a.kind == Item::LINE && b.kind == Item::LINE && a.size == b.size && a.rgb == b.rgb;
}

// One page at s device units per cm.
void draw_page(HostDraw &d, Fonts &fonts, const Layout &L, int index, double s, const std::string &name)
{
    const Page &p = L.pages[(size_t)index];
    const double right = text_right(p.landscape);
    const double footer_baseline = page_height(p.landscape) - (PAGE_HEIGHT - FOOTER_BASELINE);
    auto text = [&](double x, double y, int font, double pt, unsigned rgb, const char *utf8, size_t length) {
        d.text_run(x * s, y * s, font, pt * s / PT_PER_CM, rgb, utf8, length);
    };
    d.save();
    // header and footer
    text(TEXT_LEFT, HEADER_BASELINE, 0, HEADING_TEXT_PT, BLACK, p.contents.data(), p.contents.size());
    double w = fonts.width(0, HEADING_TEXT_PT, name);
    text(right - w, HEADER_BASELINE, 0, HEADING_TEXT_PT, BLACK, name.data(), name.size());
    d.flush_text();
    d.set_rgb(0, 0, 0);
    d.set_line_width(0.02 * s);
    d.move_to(TEXT_LEFT * s, HEADER_RULE * s);
    d.line_to(right * s, HEADER_RULE * s);
    d.stroke();
    // the words and the items in the order they were laid out
    auto add_words = [&](size_t &w, size_t items) {
        for (; w < p.words.size() && p.words[w].after <= items; ++w) {
            const Word &word = p.words[w];
            const TextStyle &style = L.styles[word.style];
            text(word.x, word.y, style.font, style.pt, style.rgb, p.text.data() + word.start, word.length);
        }
    };
    size_t next = 0;
    bool open_path = false; // lines waiting for their stroke
    for (size_t k = 0; k < p.items.size(); ++k) {
        add_words(next, k);
        // what is drawn after a text stays above it
        d.flush_text();
        const Item &it = p.items[k];
        switch (it.kind) {
        case Item::LINE: {
            // in a PDF, lines that follow each other in one width and
            // colour, such as the frame of a table, are one path
            if (!open_path) {
                set_rgb(d, it.rgb);
                d.set_line_width(fmax(it.size * s, 0.3));
            }
            d.move_to(it.x * s, it.y * s);
            d.line_to(it.x2 * s, it.y2 * s);
            // words between two lines stand above the first one
            open_path = d.joins_lines() && k + 1 < p.items.size() && same_stroke(it, p.items[k + 1]) &&
                        !(next < p.words.size() && p.words[next].after == k + 1);
            if (!open_path)
                d.stroke();
            break;
        }
        case Item::RECT:
            set_rgb(d, it.rgb);
            d.rectangle(it.x * s, it.y * s, (it.x2 - it.x) * s, (it.y2 - it.y) * s);
            d.fill();
            break;
        case Item::GRAPHIC:
            Draw_OLI_Graphic_On(d, &L.graphics[(size_t)it.graphic], it.x * s, it.y * s, s);
            break;
        }
    }
    add_words(next, p.items.size());
    char footer[64];
    int n = snprintf(footer, sizeof footer, "Seite %d von %d", index + 1, (int)L.pages.size());
    w = fonts.width(0, HEADING_TEXT_PT, footer);
    text((TEXT_LEFT + right - w) / 2, footer_baseline, 0, HEADING_TEXT_PT, BLACK, footer, (size_t)n);
    d.flush_text();
    d.restore();
}

// A PDF being written, as the loop over the pages and the outline sees it:
// the drawing surface of the page open now, pages, outline entries.
class PdfDocument {
public:
    virtual ~PdfDocument() = default;
    virtual HostDraw &page() = 0;
    // A page of width x height points, drawn on until end_page.
    virtual void begin_page(double width, double height) = 0;
    virtual void end_page() = 0;
    // An outline entry below parent (an entry's id, -1 for the root) pointing
    // at (x, y) in points on page (from 0); an open entry shows its
    // children. The entry's id.
    virtual int add_outline(int parent, const std::string &title, int page, double x, double y, bool open) = 0;
};

// Draws every page of the layout into the document, then its outline.
void write_pages_and_outline(PdfDocument &doc, Fonts &fonts, const Layout &L, const std::string &name)
{
    const double s = PT_PER_CM;
    for (int p = 0; p < (int)L.pages.size(); ++p) {
        bool landscape = L.pages[(size_t)p].landscape;
        doc.begin_page(page_width(landscape) * s, page_height(landscape) * s);
        draw_page(doc.page(), fonts, L, p, s, name);
        doc.end_page();
    }
    std::vector<int> ids(L.outline.size(), -1);
    for (size_t k = 0; k < L.outline.size(); ++k) {
        const OutlineEntry &e = L.outline[k];
        int parent = e.parent >= 0 ? ids[(size_t)e.parent] : -1;
        ids[k] = doc.add_outline(parent, e.title, e.page, TEXT_LEFT * s, e.y * s, e.group);
    }
}

// The PDF through cairo's PDF surface.
class CairoPdfDocument : public PdfDocument {
public:
    CairoPdfDocument(cairo_surface_t *surface, cairo_t *cr, Fonts &fonts) : surface_(surface), cr_(cr), page_(cr, fonts) {}
    HostDraw &page() override
    {
        return page_;
    }
    void begin_page(double width, double height) override
    {
        Host_Cairo().pdf_surface_set_size(surface_, width, height);
    }
    void end_page() override
    {
        Host_Cairo().show_page(cr_);
    }
    int add_outline(int parent, const std::string &title, int page, double x, double y, bool open) override
    {
        char dest[96];
        snprintf(dest, sizeof dest, "page=%d pos=[%.2f %.2f]", page + 1, x, y);
        return Host_Cairo().pdf_surface_add_outline(surface_, parent >= 0 ? parent : CAIRO_PDF_OUTLINE_ROOT,
                                                    title.c_str(), dest,
                                                    open ? CAIRO_PDF_OUTLINE_FLAG_OPEN : (cairo_pdf_outline_flags_t)0);
    }

private:
    cairo_surface_t *surface_;
    cairo_t *cr_;
    CairoPage page_;
};

// The PDF through the host's own writer.
class HostPdfDocument : public PdfDocument {
public:
    explicit HostPdfDocument(PdfWriter &pdf) : pdf_(pdf) {}
    HostDraw &page() override
    {
        return pdf_;
    }
    void begin_page(double width, double height) override
    {
        pdf_.begin_page(width, height);
    }
    void end_page() override
    {
        pdf_.end_page();
    }
    int add_outline(int parent, const std::string &title, int page, double x, double y, bool open) override
    {
        return pdf_.add_outline(parent, title.c_str(), page, x, y, open);
    }

private:
    PdfWriter &pdf_;
};

} // namespace

bool write_pdf_cairo(const Layout &L, Fonts &fonts, const char *path, const std::string &name, const char *mark)
{
    const double s = PT_PER_CM;
    cairo_surface_t *surface = Host_Cairo().pdf_surface_create(path, PAGE_WIDTH * s, PAGE_HEIGHT * s);
    Host_Cairo().pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, name.c_str());
    Host_Cairo().pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "stahl_ec3");
    if (mark && *mark)
        Host_Cairo().pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_KEYWORDS, mark);
    cairo_t *cr = Host_Cairo().create(surface);
    {
        CairoPdfDocument doc(surface, cr, fonts);
        write_pages_and_outline(doc, fonts, L, name);
    }
    cairo_status_t status = Host_Cairo().status(cr);
    Host_Cairo().destroy(cr);
    Host_Cairo().surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS)
        status = Host_Cairo().surface_status(surface);
    Host_Cairo().surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS;
}

// The PDF through the host's own writer; false when it could not be written.
bool write_pdf(const Layout &L, Fonts &fonts, const char *path, const std::string &name, const char *mark)
{
    PdfWriter pdf;
    if (!pdf.open(path))
        return false;
    pdf.set_info(name.c_str(), "stahl_ec3", mark);
    HostPdfDocument doc(pdf);
    write_pages_and_outline(doc, fonts, L, name);
    return pdf.finish();
}

void draw_page_cairo(cairo_t *cr, Fonts &fonts, const Layout &L, int index, double s, const std::string &name)
{
    CairoPage d(cr, fonts);
    draw_page(d, fonts, L, index, s, name);
}

} // namespace oli_pdf
