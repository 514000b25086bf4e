// The print-list renderer: layout of the blocks on pages, then drawing of the
// pages into a PDF (or one page into a PNG).
#include "host/hostpdf.h"
#include "host/hostcairoapi.h"
#include "host/hostdraw.h"
#include "host/hostpdfw.h"

#include "host/hostfile.h"
#include "host/hostgraf.h"
#include "host/hostoli.h"
#include "host/hostpx.h"
#include "host/hosttext.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// --- page geometry (cm) ---
// A portrait A4 page; a landscape page is turned, and keeps the margins.
constexpr double PAGE_WIDTH = 21.0, PAGE_HEIGHT = 29.7;
constexpr double TEXT_LEFT = 2.5, TEXT_WIDTH = 17.0; // the text width of the print-list writer
constexpr double BODY_TOP = 2.2, BODY_BOTTOM = 27.6; // between header and footer
constexpr double HEADER_BASELINE = 1.45, HEADER_RULE = 1.65, FOOTER_BASELINE = 28.5;

double page_width(bool landscape)
{
    return landscape ? PAGE_HEIGHT : PAGE_WIDTH;
}
double page_height(bool landscape)
{
    return landscape ? PAGE_WIDTH : PAGE_HEIGHT;
}
// The right edge of the text area and the bottom of the body of a page.
double text_right(bool landscape)
{
    return page_width(landscape) - (PAGE_WIDTH - TEXT_LEFT - TEXT_WIDTH);
}
double body_bottom(bool landscape)
{
    return page_height(landscape) - (PAGE_HEIGHT - BODY_BOTTOM);
}
constexpr double PT_PER_CM = 72.0 / 2.54;
// A tab position of unit code 2 counts in columns of 0.3 cm; unit code 1 in cm.
constexpr double TAB_COLUMN_CM = 0.3;
constexpr double LINE_UNIT_CM = 0.38; // spaces of unit code 4 count in normal lines
constexpr double HEADING_TEXT_PT = 8.0;
constexpr double TABLE_PT = 8.5;     // tables are set in the monospaced font
constexpr double RULE_ROW_CM = 0.15; // height of a table line that holds only a rule
// Room below a table or a drawing; the writers move up by 0.3 to 0.5 cm after
// one where they want it closer.
constexpr double BLOCK_GAP_CM = 0.5;
// Room a table keeps below its frame even where the writer moves up by the
// room after it (a legend under the table stays clear of its rule).
constexpr double TABLE_CLEARANCE_CM = 0.1;
// A table kept together that goes to the next page takes the heading above
// it along when no more than this many lines stand between them.
constexpr int KEEP_WITH_TABLE = 4;
// A check goes to the next page whole (its lines with the verdict that ends
// it) when it holds no more than this many lines; a section under a heading
// (up to the next heading, table or drawing) when it holds no more than
// SECTION_LINES. Longer ones break between their lines.
constexpr int CHECK_LINES = 10;
constexpr int SECTION_LINES = 24;
// A table of no more lines than this below its head rows stands whole on one
// page (a table written to be kept together does at any length).
constexpr int SHORT_TABLE_ROWS = 12;
// Room a heading keeps above itself besides what the print list moves.
constexpr double HEADING_GAP_CM = 0.1;
constexpr double MAX_LENGTH_CM = 1000.0;
constexpr int MAX_TAB_STOPS = 100;
constexpr int MAX_HEAD_LINES = 50;
constexpr int MAX_HEAD_ROWS = 10; // head rows of a table
constexpr int MAX_COLUMNS = 1000; // columns of a table

const unsigned BLACK = 0x000000, RED = 0xE60000;

enum { FONT_BOLD = 1, FONT_ITALIC = 2, FONT_MONO = 4, FONT_FACES = 8 };

// Font size of the paragraph styles in points: a style of n characters per
// line over the text width gets 9 pt x 96 / n (style 4, the body text, is
// 9 pt with lines of 0.38 cm).
double style_points(int style)
{
    static const int chars[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
    int n = style >= 0 && style <= 10 ? chars[style] : 96;
    return 9.0 * 96.0 / n;
}

// --- text: code page 850 and the print font's own codes ---

// The character shown for a byte: a control byte becomes the replacement
// character, a tab a blank.
unsigned looked_up_codepoint(unsigned char c, bool convert)
{
    if (c == '\t')
        return ' ';
    if (c < 0x20 || c == 0x7F)
        return 0xFFFD;
    if (convert) {
        unsigned u = Host_Print_Font_Symbol(c);
        if (u)
            return u;
    }
    return Host_CP850_Codepoint(c);
}

// The same from a table made at the first call (a text is shown byte by byte).
unsigned shown_codepoint(unsigned char c, bool convert)
{
    static const auto table = [] {
        std::array<std::array<unsigned, 256>, 2> t;
        for (int k = 0; k < 256; ++k)
            for (int conv = 0; conv < 2; ++conv)
                t[(size_t)conv][(size_t)k] = looked_up_codepoint((unsigned char)k, conv != 0);
        return t;
    }();
    return table[convert ? 1 : 0][c];
}

void append_utf8(std::string &out, unsigned cp)
{
    if (cp < 0x80) {
        out.push_back((char)cp);
    } else if (cp < 0x800) {
        out.push_back((char)(0xC0 | (cp >> 6)));
        out.push_back((char)(0x80 | (cp & 0x3F)));
    } else {
        out.push_back((char)(0xE0 | (cp >> 12)));
        out.push_back((char)(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back((char)(0x80 | (cp & 0x3F)));
    }
}

// The next character of a UTF-8 text of up to three bytes a character, as
// append_utf8 writes it, and the place behind it. false at anything else (a
// longer or an overlong form, a surrogate, a cut sequence).
bool next_codepoint(const unsigned char *&p, const unsigned char *end, unsigned &cp)
{
    if (p >= end)
        return false;
    const HostUTF8Char c = Host_Read_UTF8(p, end);
    if (c.length == 0 || c.length > 3 || c.read < c.length)
        return false;
    cp = c.cp;
    p += c.length;
    if (c.length == 2)
        return cp >= 0x80;
    if (c.length == 3)
        return cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF);
    return true;
}

// Numbers of a record or a brace group; a number that is not finite ends them.
std::vector<double> numbers_of(const char *p, size_t limit = 4096)
{
    std::vector<double> v;
    char *end;
    while (v.size() < limit) {
        double d = strtod(p, &end);
        if (end == p || !std::isfinite(d))
            break;
        v.push_back(d);
        p = end;
    }
    return v;
}

// A code (a unit, a fill, a mode) read as a number, cut to its whole part;
// -1, a code of no meaning, when it lies beyond an int (a damaged number).
int code_of(double v)
{
    return v > -2147483649.0 && v < 2147483648.0 ? (int)v : -1;
}

// --- mark-up ---

struct Span {
    int font = 0;  // FONT_BOLD, FONT_ITALIC
    int shift = 0; // 1 raised, -1 lowered
    bool underline = false;
    bool small = false;
    unsigned rgb = BLACK;
};

struct Frag {
    enum Kind { WORD, BLANK, TAB, RULE, FILL } kind;
    Span span;
    std::string text; // UTF-8 of a word
    double v[4] = {-1, -1, 0,
                   0}; // rule and fill: left, right (fractions of the width, -1 all), top, bottom (of the line)
    unsigned fill = 0;
};

unsigned pack_rgb(double r, double g, double b)
{
    auto c = [](double v) { return (unsigned)fmin(fmax(v, 0.0), 255.0); };
    return c(r) << 16 | c(g) << 8 | c(b);
}

unsigned fill_colour(int code)
{
    if (code >= 3840)
        code -= 3840;
    if (code >= 49 && code <= 63) {
        unsigned g = (unsigned)(240 - (code - 49) * 14);
        return g << 16 | g << 8 | g;
    }
    return 0xE6E6E6;
}

// A brace group "╬{...}": colour switches, rules and fills.
void brace_group(const std::string &group, Span &span, unsigned &colour, std::vector<Frag> &out)
{
    size_t i = 0;
    while (i < group.size() && ((unsigned char)group[i] == 0xCE || group[i] == ' '))
        i++;
    if (i >= group.size())
        return;
    char kind = group[i];
    std::vector<double> n = numbers_of(group.c_str() + i + 1, 16);
    if (kind == 'C') {
        if (n.size() >= 4 && n[0] == 1)
            colour = pack_rgb(n[1], n[2], n[3]);
        else
            colour = BLACK;
        span.rgb = colour;
    } else if ((kind == 'L' || kind == 'R') && n.size() >= 5) {
        Frag f{kind == 'L' ? Frag::RULE : Frag::FILL, span, {}};
        for (int k = 0; k < 4; ++k)
            f.v[k] = n[(size_t)k + 1];
        f.fill = kind == 'R' ? fill_colour(code_of(n[0])) : 0;
        out.push_back(f);
    }
}

bool same_span(const Span &a, const Span &b)
{
    return a.font == b.font && a.shift == b.shift && a.underline == b.underline && a.small == b.small && a.rgb == b.rgb;
}

// Splits a line of the print list into words, blanks, tabs, rules and fills.
// The spans end with the line; the colour goes on (it is switched back by
// its own reset).
void parse_markup(const char *s, size_t n, bool convert, unsigned &colour, std::vector<Frag> &out)
{
    out.clear();
    Span span;
    span.rgb = colour;
    for (size_t i = 0; i < n; ++i) {
        unsigned char c = (unsigned char)s[i];
        if (c == 0xCE) {
            if (i + 1 >= n)
                break;
            char m = s[++i];
            switch (m) {
            case '{': {
                size_t close = i + 1;
                while (close < n && s[close] != '}')
                    close++;
                brace_group(std::string(s + i + 1, close - i - 1), span, colour, out);
                i = close;
                break;
            }
            case 'b':
            case 'B':
            case 'H':
                span.font |= FONT_BOLD;
                break;
            case 'i':
            case 'I':
                span.font |= FONT_ITALIC;
                break;
            case 'u':
            case '_':
                span.underline = true;
                break;
            case 's':
            case 'S':
                span.small = true;
                break;
            case '/':
                span.shift = 1;
                break;
            case '\\':
                span.shift = -1;
                break;
            case 'r':
                span = Span();
                span.rgb = colour;
                break;
            case 't':
                out.push_back(Frag{Frag::TAB, span, {}});
                break;
            default:
                break; // '@' (a heading number follows) and others show nothing
            }
            continue;
        }
        if (c == ' ' || c == '\t') {
            out.push_back(Frag{Frag::BLANK, span, {}});
            continue;
        }
        if (out.empty() || out.back().kind != Frag::WORD || !same_span(out.back().span, span))
            out.push_back(Frag{Frag::WORD, span, {}});
        append_utf8(out.back().text, shown_codepoint(c, convert));
    }
}

// A text without its mark-up, in UTF-8 (bookmarks, the header line).
std::string plain_text(const std::string &cp850)
{
    unsigned colour = BLACK;
    std::vector<Frag> frags;
    parse_markup(cp850.data(), cp850.size(), true, colour, frags);
    std::string s;
    for (const Frag &f : frags) {
        if (f.kind == Frag::WORD)
            s += f.text;
        else if ((f.kind == Frag::BLANK || f.kind == Frag::TAB) && !s.empty() && s.back() != ' ')
            s += ' ';
    }
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// --- fonts ---

// The glyphs of a scaled font, looked up once for each character. A text
// becomes the glyphs cairo would make of it: the glyph of each character,
// placed at the sum of the advances before it.
class GlyphCache {
public:
    struct Glyph {
        unsigned long index = 0;
        double x_advance = 0, y_advance = 0;
        bool known = false; // looked up
        bool valid = false; // cairo made one glyph of the character
    };

    explicit GlyphCache(cairo_scaled_font_t *scaled) : scaled_(scaled) {}
    ~GlyphCache()
    {
        Host_Cairo().scaled_font_destroy(scaled_);
    }
    GlyphCache(const GlyphCache &) = delete;
    GlyphCache &operator=(const GlyphCache &) = delete;

    cairo_scaled_font_t *scaled() const
    {
        return scaled_;
    }

    const Glyph &glyph(unsigned cp)
    {
        Glyph *g;
        if (cp < 0x100) {
            if (latin_.empty())
                latin_.resize(0x100);
            g = &latin_[cp];
        } else {
            g = &other_[cp];
        }
        if (!g->known)
            look_up(cp, *g);
        return *g;
    }

    // The glyph of the character at p, p moved behind it; nullptr where the
    // text is not as append_utf8 writes it or cairo makes no single glyph of
    // the character: such a text goes to cairo whole.
    const Glyph *next(const unsigned char *&p, const unsigned char *end)
    {
        unsigned cp;
        if (!next_codepoint(p, end, cp) || cp == 0)
            return nullptr;
        const Glyph &g = glyph(cp);
        return g.valid ? &g : nullptr;
    }

private:
    void look_up(unsigned cp, Glyph &g)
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

    cairo_scaled_font_t *scaled_;
    std::vector<Glyph> latin_;                  // below U+0100
    std::unordered_map<unsigned, Glyph> other_; // the others
};

struct Fonts {
    cairo_font_face_t *face[FONT_FACES] = {};
    cairo_font_options_t *options = nullptr;
    std::map<std::pair<int, long>, GlyphCache> scaled;
    std::pair<int, long> last_key{-1, 0};
    GlyphCache *last = nullptr;

    Fonts()
    {
        options = Host_Cairo().font_options_create();
        Host_Cairo().font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        Host_Cairo().font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        for (int f = 0; f < FONT_FACES; ++f)
            face[f] = Host_Cairo().toy_font_face_create(f & FONT_MONO ? "DejaVu Sans Mono" : "DejaVu Sans",
                                                 f & FONT_ITALIC ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                                                 f & FONT_BOLD ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    }
    ~Fonts()
    {
        for (cairo_font_face_t *f : face)
            Host_Cairo().font_face_destroy(f);
        Host_Cairo().font_options_destroy(options);
    }
    Fonts(const Fonts &) = delete;
    Fonts &operator=(const Fonts &) = delete;

    // Width of a text in cm: the sum of the advances of its characters,
    // added up from the left as cairo places the glyphs of a text.
    double width(int font, double pt, const std::string &utf8)
    {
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
        double x = 0;
        const unsigned char *p = (const unsigned char *)utf8.data(), *end = p + utf8.size();
        while (p < end) {
            const GlyphCache::Glyph *g = last->next(p, end);
            if (!g) {
                // not written by append_utf8: cairo measures it
                cairo_text_extents_t e;
                Host_Cairo().scaled_font_text_extents(last->scaled(), utf8.c_str(), &e);
                return e.x_advance / PT_PER_CM;
            }
            x += g->x_advance;
        }
        return x / PT_PER_CM;
    }
};

// --- the laid-out pages ---

// A line, a fill or a drawing.
struct Item {
    enum Kind { LINE, RECT, GRAPHIC } kind;
    double x, y, x2, y2; // LINE: ends; RECT, GRAPHIC: corners
    double size;         // LINE: width in cm
    unsigned rgb;
    int graphic; // GRAPHIC: index in Layout::graphics
};

struct TextStyle {
    int font;
    double pt;
    unsigned rgb;
};

// The styles of the words, each once.
class TextStyles {
public:
    unsigned find(int font, double pt, unsigned rgb)
    {
        // the words of a line mostly share their style
        if (last_ < list_.size() && list_[last_].font == font && list_[last_].pt == pt && list_[last_].rgb == rgb)
            return last_;
        auto it = index_.emplace(std::make_tuple(font, pt, rgb), (unsigned)list_.size()).first;
        if (it->second == list_.size())
            list_.push_back(TextStyle{font, pt, rgb});
        last_ = it->second;
        return last_;
    }
    const TextStyle &operator[](unsigned k) const
    {
        return list_[k];
    }

private:
    std::vector<TextStyle> list_;
    std::map<std::tuple<int, double, unsigned>, unsigned> index_;
    unsigned last_ = 0;
};

// A word on a page: a long print list has hundreds of thousands of them, so
// a word is small and keeps its text in its page's text.
struct Word {
    double x, y;            // start and baseline
    unsigned style;         // index in Layout::styles
    unsigned start, length; // its UTF-8 in Page::text
    unsigned after;         // the number of the page's items drawn before it
};

struct Page {
    std::vector<Item> items;
    std::string contents; // the position line of the header, UTF-8
    bool landscape = false;
    std::vector<Word> words = {};
    std::string text = {}; // of the words

    bool empty() const
    {
        return items.empty() && words.empty();
    }
};

struct OutlineEntry {
    int parent; // index of the group entry, -1 at the root
    bool group;
    std::string title;
    int page;
    double y;
};

struct Pos {
    int page = 0;
    double y = BODY_TOP;
    bool set = false;
};

bool later(const Pos &a, const Pos &b)
{
    return a.page > b.page || (a.page == b.page && a.y > b.y);
}

struct ParaFormat {
    int style = 4;
    double space = 0, indent = 0, indent2 = 0, factor = 1.0;
    std::vector<double> tabs; // cm from the block's left margin
    double step = 0;          // a regular tab step in cm
};

// Where the layout stands and what it carries along: all of the layout but
// its pages, drawings, word styles and outline (a mark copies it whole).
struct Flow {
    std::vector<int> groups;  // open bookmark groups
    std::vector<int> pending; // bookmarks waiting for the next block's position
    int page = 0;
    double y = BODY_TOP;
    double left = TEXT_LEFT, right = TEXT_LEFT + TEXT_WIDTH;
    std::vector<std::pair<double, double>> margin_stack;
    std::vector<Pos> lowest_stack;
    Pos slots[10];
    Pos lowest;
    Pos last_block;             // top of the block placed last (its first line)
    bool block_started = false; // the block being read has placed something
    int flags = 0x380;
    int convert = 1;
    bool landscape = false; // the orientation of new pages
    std::string contents;
    // A heading (or a line that leads in what follows) keeps the first
    // lines after it on its page: when the page ends before two of them,
    // the heading goes on to the next page with what follows it.
    struct Keep {
        bool on = false;
        int page = 0;
        double top = 0;                        // of the heading's first line
        size_t items = 0, words = 0, text = 0; // of its page, before it
        int lines = 0;                         // placed after it
    } keep;
    bool keep_line = false;  // the line being placed is a heading
    // The start of a check or of a short section that is to stand on one
    // page: when the page ends before its end, what was placed since goes
    // on to the next page (with a heading right above it).
    Keep check;
    bool check_section = false; // the whole section, not only up to a verdict
    int section_left = 0;       // its text lines not yet placed
    bool table_move = false; // a table kept together goes to the next page
    // A section (from a heading or a block's title up to the next one: a
    // check with its drawings and its verdict) that fits on one page stands
    // whole on one. It is laid where it begins, its height measured as it
    // is laid (once); when it did not fit below that place but fits on a
    // page, the layout goes back to the mark at the start of its heading's
    // block and lays it again from a new page.
    struct Section {
        bool on = false;
        int line = 0; // of its heading in the file
        int page = 0;
        double top = 0;  // of its heading
        double foot = 0; // where its first page ended
        // where it began: the place, the page's foot, nothing on the page yet
        double begin = 0, begin_bottom = 0;
        bool begin_empty = false;
    } section;
    bool replay = false; // the section that ended did not fit where it began: back to its mark
    // damage
    int damaged = 0;
    int damage_line = 0;
    std::string damage;
};

// The state of the layout at the start of a block, to go back to: the flow,
// the sizes of what only grows, the page then open by its sizes and the
// pages and outline entries of before that were changed since (kept as they
// were at the mark when first changed). The file is read again from offset.
struct Mark {
    bool on = false;
    Flow flow;
    long offset = 0;
    int line_no = 0;
    size_t pages = 0, outline = 0, graphics = 0;
    int page = 0;
    size_t items = 0, words = 0, text = 0;
    bool landscape = false;
    std::string contents;
    std::vector<std::pair<int, Page>> saved_pages;
    std::vector<std::pair<size_t, std::pair<int, double>>> saved_entries;
    // the page then open cut below its size then (a heading from before the
    // mark carried on to the next page): what stood on it from from[] up to
    // the mark's sizes
    bool cut = false;
    size_t from[3] = {};
    Page removed;

    bool page_saved(int p) const
    {
        for (const auto &sp : saved_pages)
            if (sp.first == p)
                return true;
        return false;
    }
};

struct Layout : Flow {
    Fonts *fonts;
    std::vector<Page> pages;
    std::vector<OliGraphic> graphics;
    TextStyles styles; // of the words
    std::vector<OutlineEntry> outline;
    Mark block_mark;   // at the start of the block being laid
    Mark section_mark; // at the start of the block of the open section's heading
    // the headings of the sections laid from a new page: each is laid again
    // once at most, so the layout ends
    std::set<int> laid_again;
};

// A page that stood at the mark is about to change beyond what the mark
// restores by itself (another page than the one then open, or that page
// cut below its size then: cut, its items, words and text left): it is kept
// as it was.
void save_page(Mark &m, const std::vector<Page> &pages, int p, const size_t *cut)
{
    if (!m.on || p >= (int)m.pages || m.page_saved(p))
        return;
    if (p != m.page) {
        m.saved_pages.emplace_back(p, pages[(size_t)p]);
        return;
    }
    if (!cut)
        return;
    // the part of the mark's page that goes, as far as it stood at the mark
    const Page &a = pages[(size_t)p];
    const size_t to[3] = {m.cut ? m.from[0] : m.items, m.cut ? m.from[1] : m.words, m.cut ? m.from[2] : m.text};
    if (cut[0] >= to[0] && cut[1] >= to[1] && cut[2] >= to[2])
        return;
    const size_t from[3] = {std::min(cut[0], to[0]), std::min(cut[1], to[1]), std::min(cut[2], to[2])};
    m.removed.items.insert(m.removed.items.begin(), a.items.begin() + (long)from[0], a.items.begin() + (long)to[0]);
    m.removed.words.insert(m.removed.words.begin(), a.words.begin() + (long)from[1], a.words.begin() + (long)to[1]);
    m.removed.text.insert(0, a.text, from[2], to[2] - from[2]);
    std::copy(from, from + 3, m.from);
    m.cut = true;
}

void save_page(Layout &L, int p, const size_t *cut = nullptr)
{
    save_page(L.block_mark, L.pages, p, cut);
    save_page(L.section_mark, L.pages, p, cut);
}

// Outline entry i goes to (page, y); one of before a mark keeps its place
// there.
void place_entry(Layout &L, size_t i, int page, double y)
{
    OutlineEntry &e = L.outline[i];
    for (Mark *m : {&L.block_mark, &L.section_mark})
        if (m->on && i < m->outline)
            m->saved_entries.push_back({i, {e.page, e.y}});
    e.page = page;
    e.y = y;
}

Page &current(Layout &L)
{
    return L.pages[(size_t)L.page];
}

double bottom(Layout &L)
{
    return body_bottom(current(L).landscape);
}

// Goes on on another page: the right margins (also those on the stack) keep
// their distance from the right edge of the text when the page is turned
// another way.
void switch_page(Layout &L, int page, bool landscape)
{
    double shift = text_right(landscape) - text_right(current(L).landscape);
    L.page = page;
    save_page(L, page);
    current(L).landscape = landscape;
    if (shift != 0) {
        L.right = fmax(L.right + shift, L.left + 0.5);
        for (auto &m : L.margin_stack)
            m.second = fmax(m.second + shift, m.first + 0.5);
    }
}

void carry_kept(Layout &L, const Layout::Keep &k, int from, int to);

void new_page(Layout &L)
{
    int from = L.page;
    int next = L.page + 1;
    if (next >= (int)L.pages.size()) {
        // a page holds about as much as the one before: its room is taken at
        // once, with a quarter more, so that it is seldom moved while it fills
        const Page &before = L.pages.back();
        auto room = [](size_t n) { return n + n / 4 + 16; };
        Page page{{}, L.contents, L.landscape};
        page.items.reserve(room(before.items.size()));
        page.words.reserve(room(before.words.size()));
        page.text.reserve(room(before.text.size()));
        L.pages.push_back(std::move(page));
    }
    double y_before = L.y;
    if (L.section.on && L.section.page == from)
        L.section.foot = y_before;
    switch_page(L, next, L.pages[(size_t)next].landscape);
    L.y = BODY_TOP;
    const bool heading = L.keep.on && L.keep.page == from && L.keep.lines < (L.table_move ? KEEP_WITH_TABLE + 1 : 2) &&
                         L.keep.top > BODY_TOP + 1e-6;
    // a check or a section is carried while it takes no more than half a page
    const bool check = L.check.on && L.check.page == from && L.check.top > BODY_TOP + 1e-6 &&
                       y_before - L.check.top < 0.5 * (body_bottom(L.pages[(size_t)from].landscape) - BODY_TOP);
    if (heading || check) {
        L.y = y_before;
        carry_kept(L, heading && (!check || L.keep.top <= L.check.top) ? L.keep : L.check, from, next);
    }
    L.keep.on = false;
    L.check.on = false;
}

// Moves what was placed since the kept place k on page from to the top of
// page to, which is empty (a heading left at the foot of a page, a check
// whose verdict would stand on the next page).
void carry_kept(Layout &L, const Layout::Keep &k, int from, int to)
{
    Page &a = L.pages[(size_t)from], &b = L.pages[(size_t)to];
    double shift = BODY_TOP - k.top;
    bool movable = k.items <= a.items.size() && k.words <= a.words.size() && k.text <= a.text.size();
    // the next page may already hold a drawing placed beside this text:
    // what is moved must stay clear of it
    double moved_height = L.y - k.top, moved_right = 0;
    for (size_t i = k.words; movable && i < a.words.size(); ++i) {
        const Word &w = a.words[i];
        const TextStyle &ts = L.styles[w.style];
        moved_right = fmax(moved_right, w.x + L.fonts->width(ts.font, ts.pt, a.text.substr(w.start, w.length)));
    }
    for (size_t i = k.items; movable && i < a.items.size(); ++i)
        moved_right = fmax(moved_right, fmax(a.items[i].x, a.items[i].x2));
    for (const Item &it : b.items)
        movable = movable && (fmin(it.x, it.x2) >= moved_right || fmin(it.y, it.y2) >= BODY_TOP + moved_height);
    for (const Word &w : b.words)
        movable = movable && (w.x >= moved_right || w.y >= BODY_TOP + moved_height + 0.5);
    for (size_t i = k.items; movable && i < a.items.size(); ++i)
        movable = fmin(a.items[i].y, a.items[i].y2) >= k.top - 1e-6;
    for (size_t i = k.words; movable && i < a.words.size(); ++i)
        movable = a.words[i].y >= k.top - 1e-6;
    if (!movable) {
        L.y = BODY_TOP;
        return;
    }
    const size_t cut[3] = {k.items, k.words, k.text};
    save_page(L, from, cut);
    const unsigned text_base = (unsigned)b.text.size(), item_base = (unsigned)b.items.size();
    for (size_t i = k.items; i < a.items.size(); ++i) {
        Item it = a.items[i];
        it.y += shift;
        it.y2 += shift;
        b.items.push_back(it);
    }
    for (size_t i = k.words; i < a.words.size(); ++i) {
        Word w = a.words[i];
        w.y += shift;
        w.start = (unsigned)(w.start - k.text) + text_base;
        w.after = (unsigned)(w.after >= k.items ? w.after - k.items : 0) + item_base;
        b.words.push_back(w);
    }
    b.text += a.text.substr(k.text);
    a.items.resize(k.items);
    a.words.resize(k.words);
    a.text.resize(k.text);
    auto moved = [&](int &page, double &y) {
        if (page == from && y >= k.top - 1e-6) {
            page = to;
            y += shift;
        }
    };
    for (size_t i = 0; i < L.outline.size(); ++i) {
        int page = L.outline[i].page;
        double y = L.outline[i].y;
        moved(page, y);
        if (page != L.outline[i].page)
            place_entry(L, i, page, y);
    }
    moved(L.lowest.page, L.lowest.y);
    moved(L.last_block.page, L.last_block.y);
    for (Pos &p : L.slots)
        if (p.set)
            moved(p.page, p.y);
    if (L.section.on)
        moved(L.section.page, L.section.top);
    L.y += shift;
}

// Starts a new page when h cm do not fit below the position (a block higher
// than a page starts at the top of one).
void ensure(Layout &L, double h)
{
    if (L.y + h > bottom(L) + 1e-9 && L.y > BODY_TOP + 1e-9)
        new_page(L);
}

void mark_end(Layout &L)
{
    Pos p{L.page, L.y, true};
    if (later(p, L.lowest))
        L.lowest = p;
}

// The current position is where the next block's content starts: bookmarks
// waiting for it point here, and the first line of a block marks its top.
void resolve_pending(Layout &L)
{
    for (int i : L.pending)
        place_entry(L, (size_t)i, L.page, L.y);
    L.pending.clear();
}

void block_placed(Layout &L)
{
    resolve_pending(L);
    if (!L.block_started) {
        L.last_block = Pos{L.page, L.y, true};
        L.block_started = true;
    }
}

void move_to(Layout &L, const Pos &p)
{
    switch_page(L, p.page, L.pages[(size_t)p.page].landscape);
    L.y = p.y;
}

void add_text(Layout &L, double x, double baseline, int font, double pt, unsigned rgb, const std::string &text)
{
    Page &p = current(L);
    p.words.push_back(Word{x, baseline, L.styles.find(font, pt, rgb), (unsigned)p.text.size(), (unsigned)text.size(),
                           (unsigned)p.items.size()});
    p.text += text;
}

void add_line(Layout &L, double x1, double y1, double x2, double y2, double width, unsigned rgb)
{
    current(L).items.push_back(Item{Item::LINE, x1, y1, x2, y2, width, rgb, -1});
}

void add_rect(Layout &L, double x1, double y1, double x2, double y2, unsigned rgb)
{
    current(L).items.push_back(Item{Item::RECT, x1, y1, x2, y2, 0, rgb, -1});
}

// --- lines of text ---

struct Placed {
    const Frag *frag;
    double x, w, pt;
    int font;
};

struct LineStyle {
    double pt;     // base size
    int font;      // base font bits (FONT_MONO for tables, FONT_BOLD for titles)
    double height; // line height in cm
};

double frag_points(const LineStyle &ls, const Frag &f)
{
    double pt = ls.pt;
    if (f.span.shift)
        pt *= ls.font & FONT_MONO ? 0.8 : 0.7;
    else if (f.span.small)
        pt *= 0.85;
    return pt;
}

// Puts one finished line on the page: fills, words with their underlines,
// rules. x0 and x1 are the edges that rules and fills span.
void emit_line(Layout &L, const LineStyle &ls, const std::vector<Placed> &placed,
               const std::vector<const Frag *> &marks, double x0, double x1, double height)
{
    ensure(L, height);
    block_placed(L);
    if (L.keep_line) {
        // headings stacked with no line between them are kept as one
        if (!L.keep.on || L.keep.page != L.page || L.keep.lines > 0) {
            Page &p = current(L);
            L.keep = Layout::Keep{true, L.page, L.y, p.items.size(), p.words.size(), p.text.size(), 0};
        }
        L.keep.lines = 0;
    } else if (L.keep.on && ++L.keep.lines > KEEP_WITH_TABLE) {
        L.keep.on = false;
    }
    double top = L.y;
    double pt_cm = ls.pt / PT_PER_CM;
    double baseline = top + height - (height - pt_cm) / 2.0 - 0.24 * pt_cm;
    auto span_x = [&](double f, double fallback) { return f < 0 || f > 1 ? fallback : x0 + f * (x1 - x0); };
    for (const Frag *m : marks)
        if (m->kind == Frag::FILL) {
            double a = fmin(fmax(m->v[2], 0.0), 1.0), b = fmin(fmax(m->v[3], 0.0), 1.0);
            add_rect(L, span_x(m->v[0], x0), top + a * height, span_x(m->v[1], x1), top + (b > a ? b : 1.0) * height,
                     m->fill);
        }
    for (const Placed &p : placed) {
        double shift = p.frag->span.shift > 0 ? -0.38 * pt_cm : p.frag->span.shift < 0 ? 0.18 * pt_cm : 0.0;
        add_text(L, p.x, baseline + shift, p.font, p.pt, p.frag->span.rgb, p.frag->text);
        if (p.frag->span.underline)
            add_line(L, p.x, baseline + shift + 0.12 * pt_cm, p.x + p.w, baseline + shift + 0.12 * pt_cm, 0.06 * pt_cm,
                     p.frag->span.rgb);
    }
    for (const Frag *m : marks)
        if (m->kind == Frag::RULE) {
            double a = fmin(fmax(m->v[2], 0.0), 1.0), b = fmin(fmax(m->v[3], 0.0), 1.0);
            add_line(L, span_x(m->v[0], x0), top + a * height, span_x(m->v[1], x1), top + b * height, 0.02, BLACK);
        }
    L.y = top + height;
    mark_end(L);
}

// The tab stops of a paragraph in cm from the block's left margin: stops
// beyond the line are pulled in proportionally, so that the last one keeps
// 2.5 cm for its text.
std::vector<double> fitted_tabs(const std::vector<double> &tabs, double width)
{
    std::vector<double> t = tabs;
    double last = 0;
    for (double s : t)
        last = fmax(last, s);
    double room = width - 2.5;
    if (last > room && room > 1.0)
        for (double &s : t)
            s *= room / last;
    return t;
}

// A word of a line with the separation before it.
struct LineWord {
    size_t from, to;   // its fragments
    int blanks = 0;    // blanks before it
    bool tab = false;  // a tab before it
    double w = 0;      // its width
    std::string plain; // its text
};

// The text of a word without its trailing punctuation.
std::string word_core(const std::string &s)
{
    size_t n = s.size();
    while (n > 0 && strchr(",;:)", s[n - 1]))
        n--;
    return s.substr(0, n);
}

bool is_number_word(const std::string &s)
{
    std::string t = word_core(s);
    size_t i = t.size() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    bool digit = false;
    for (; i < t.size(); ++i) {
        if (isdigit((unsigned char)t[i]))
            digit = true;
        else if (t[i] != '.')
            return false;
    }
    return digit;
}

bool is_unit_word(const std::string &s)
{
    // UTF-8, as the words are
    static const char8_t *const units[] = {u8"mm",     u8"cm",  u8"m",     u8"kN",   u8"N",     u8"kNm",
                                           u8"kNcm",   u8"Nmm", u8"N/mm²", u8"N/mm", u8"MN/m²", u8"kN/m",
                                           u8"kN/cm²", u8"cm²", u8"cm³",   u8"cm⁴",  u8"mm²",   u8"mm³",
                                           u8"m²",     u8"%",   u8"°",     u8"‰"};
    std::string t = word_core(s);
    for (const char8_t *u : units)
        if (t == reinterpret_cast<const char *>(u))
            return true;
    return false;
}

// A relation or an equals sign that binds the words on both sides.
bool is_relation_word(const std::string &s)
{
    static const char8_t *const signs[] = {u8"=", u8"<",  u8">", u8"≤", u8"≥", u8"≈", u8"⇒",
                                           u8"!", u8"!!", u8"+", u8"-", u8"·", u8"/", u8"x"};
    for (const char8_t *r : signs)
        if (s == reinterpret_cast<const char *>(r))
            return true;
    return false;
}

// Whether a line may break between two words: never between a value and
// its symbol, its unit or its relation sign.
bool may_break_between(const std::string &before, const std::string &after)
{
    if (is_relation_word(before) || is_relation_word(after))
        return false;
    if (!before.empty() && strchr("=<>", before.back()))
        return false;
    if (!after.empty() && strchr("=<>", after[0]))
        return false;
    if (is_unit_word(after) && (is_number_word(before) || isdigit((unsigned char)before.back())))
        return false;
    if (after == "ok" || after == "!!" || after.compare(0, 4, "nicht") == 0)
        return false;
    return true;
}

// A separation between two parts of a line: a tab, two blanks or a blank
// after a comma, a colon or a semicolon.
bool strong_gap(const LineWord &before, const LineWord &w)
{
    return w.tab || w.blanks >= 2 || (!before.plain.empty() && strchr(",;:", before.plain.back()));
}

// The end of a line's lead (a label before its text): a tab or two blanks.
bool lead_gap(const LineWord &w)
{
    return w.tab || w.blanks >= 2;
}

// Lays one line of text out between the block's margins, breaking it where
// it is too long: at a separation between parts of the line where there is
// one, else between words that do not hold a value together. A broken line
// goes on under the text after its lead (the first part of the line), or at
// the second indent where the format gives one, and stays on one page when
// it fits there.
void lay_line(Layout &L, const LineStyle &ls, const ParaFormat &pf, const std::vector<double> &tabs,
              const std::vector<Frag> &frags, int *emitted = nullptr)
{
    Fonts &fonts = *L.fonts;
    double first = L.left + pf.indent;
    double right = L.right;
    double blank = fonts.width(ls.font, ls.pt, " ");
    std::vector<LineWord> words;
    std::vector<const Frag *> marks;
    std::vector<double> small_blank; // the width of each blank of a word's gap
    {
        LineWord pending{0, 0, 0, false, 0, {}};
        for (size_t i = 0; i < frags.size();) {
            const Frag &f = frags[i];
            if (f.kind == Frag::BLANK) {
                pending.blanks++;
                i++;
            } else if (f.kind == Frag::TAB) {
                pending.tab = true;
                pending.blanks = 0;
                i++;
            } else if (f.kind != Frag::WORD) {
                marks.push_back(&f);
                i++;
            } else {
                LineWord w = pending;
                w.from = i;
                while (i < frags.size() && frags[i].kind == Frag::WORD) {
                    w.w += fonts.width(ls.font | frags[i].span.font, frag_points(ls, frags[i]), frags[i].text);
                    w.plain += frags[i].text;
                    i++;
                }
                w.to = i;
                small_blank.push_back(f.span.shift || f.span.small ? blank * 0.8 : blank);
                words.push_back(std::move(w));
                pending = LineWord{0, 0, 0, false, 0, {}};
            }
        }
    }
    // x of word k when a line starts at word s at x0
    auto advance = [&](size_t k, double x, bool line_start) {
        const LineWord &w = words[k];
        if (line_start)
            return x;
        if (w.tab) {
            double rel = x - L.left, next = -1;
            for (double s : tabs)
                if (s > rel + 0.01 && (next < 0 || s < next))
                    next = s;
            if (next < 0 && pf.step > 0.01)
                next = (floor(rel / pf.step + 1e-9) + 1.0) * pf.step;
            return next >= 0 ? L.left + next : x + blank;
        }
        return x + w.blanks * small_blank[k];
    };
    struct Row {
        size_t from, to;
        double x0;
    };
    std::vector<Row> rows;
    double cont = first + pf.indent2;
    size_t s = 0;
    double x0 = first;
    // leading blanks and tabs of the first line stand as they are
    double x_first = first;
    if (!words.empty()) {
        double x = first;
        const LineWord &w = words[0];
        if (w.tab)
            x = advance(0, first, false);
        else
            x = first + w.blanks * small_blank[0];
        x_first = x;
    }
    while (s < words.size()) {
        double x = s == 0 ? x_first : x0;
        size_t k = s;
        std::vector<double> xs;
        for (; k < words.size(); ++k) {
            double at = k == s ? x : advance(k, x, false);
            if (k > s && at + words[k].w > right + 1e-9)
                break;
            xs.push_back(at);
            x = at + words[k].w;
        }
        if (k >= words.size()) {
            rows.push_back(Row{s, k, s == 0 ? x_first : x0});
            break;
        }
        // choose the break before word b, s < b <= k
        double row_start = s == 0 ? x_first : x0;
        size_t b = 0;
        for (size_t c = k; c > s; --c)
            if (strong_gap(words[c - 1], words[c]) && may_break_between(words[c - 1].plain, words[c].plain) &&
                xs[c - s - 1] + words[c - 1].w > row_start + 0.4 * (right - row_start)) {
                b = c;
                break;
            }
        if (!b)
            for (size_t c = k; c > s; --c)
                if (may_break_between(words[c - 1].plain, words[c].plain)) {
                    b = c;
                    break;
                }
        if (!b)
            b = k;
        rows.push_back(Row{s, b, s == 0 ? x_first : x0});
        if (s == 0 && pf.indent2 <= 0) {
            // under the text after the line's lead, when that leaves room
            cont = x_first + 0.6;
            for (size_t c = 1; c < b; ++c)
                if (lead_gap(words[c])) {
                    if (xs[c] <= x_first + 0.45 * (right - x_first))
                        cont = xs[c];
                    break;
                }
            cont = fmin(cont, first + 0.45 * (right - first));
        }
        s = b;
        x0 = cont;
    }
    if (rows.size() > 1 && rows.size() <= 8)
        ensure(L, ls.height * (double)rows.size());
    if (rows.empty()) {
        std::vector<Placed> none;
        emit_line(L, ls, none, marks, L.left, L.right, ls.height);
        if (emitted)
            ++*emitted;
        return;
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        std::vector<Placed> placed;
        double x = rows[r].x0;
        for (size_t k = rows[r].from; k < rows[r].to; ++k) {
            if (k > rows[r].from)
                x = advance(k, x, false);
            for (size_t j = words[k].from; j < words[k].to; ++j) {
                double pt = frag_points(ls, frags[j]);
                int font = ls.font | frags[j].span.font;
                double fw = fonts.width(font, pt, frags[j].text);
                placed.push_back(Placed{&frags[j], x, fw, pt, font});
                x += fw;
            }
        }
        std::vector<const Frag *> none;
        emit_line(L, ls, placed, r == 0 ? marks : none, L.left, L.right, ls.height);
        if (emitted)
            ++*emitted;
    }
}

LineStyle para_style(const ParaFormat &pf)
{
    double pt = style_points(pf.style);
    double factor = std::isfinite(pf.factor) ? fmin(fmax(pf.factor, 0.5), 3.0) : 1.0;
    return LineStyle{pt, pf.style == 5 ? FONT_BOLD : 0, pt * 1.2 * factor / PT_PER_CM};
}

// A line of the renderer's own (the damage mark).
void lay_own_line(Layout &L, const char *cp850, unsigned rgb)
{
    unsigned colour = rgb;
    std::vector<Frag> frags;
    parse_markup(cp850, strlen(cp850), false, colour, frags);
    for (Frag &f : frags)
        f.span.font |= FONT_BOLD;
    ParaFormat pf;
    lay_line(L, para_style(pf), pf, {}, frags);
}

// --- reading the print list ---

struct Reader {
    FILE *in;
    int line_no = 0;
    long offset = 0; // of the next line in the file
    char *buf = nullptr;
    size_t cap = 0;
    std::string line;

    explicit Reader(FILE *file) : in(file) {}
    ~Reader()
    {
        free(buf);
    }
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;
    // The next line without its line end; false at the end of the file.
    bool next()
    {
        ssize_t n = getline(&buf, &cap, in);
        if (n < 0)
            return false;
        line_no++;
        offset += (long)n;
        size_t len = (size_t)n;
        while (len > 0 && (buf[len - 1] == '\n' || buf[len - 1] == '\r'))
            len--;
        line.assign(buf, len);
        return true;
    }
    // Hands the lines that follow to look, one by one while it answers
    // true, without taking them (nothing where the file cannot go back).
    template <class Look>
    void peek(Look look)
    {
        const long at = ftell(in);
        if (at < 0)
            return;
        char *b = nullptr;
        size_t c = 0;
        ssize_t n;
        while ((n = getline(&b, &c, in)) >= 0) {
            size_t len = (size_t)n;
            while (len > 0 && (b[len - 1] == '\n' || b[len - 1] == '\r'))
                len--;
            if (!look(std::string(b, len)))
                break;
        }
        free(b);
        clearerr(in);
        (void)fseek(in, at, SEEK_SET); // the file was read from here: it goes back
    }
    // The next text line of a block without the blank the writers put before
    // it (in text, n): TEXT_LINE, TEXT_END at "#END_OF_TEXT", TEXT_CUT at
    // the end of the file.
    enum { TEXT_LINE, TEXT_END, TEXT_CUT };
    int next_text(const char **text, size_t *n)
    {
        if (!next())
            return TEXT_CUT;
        if (line.compare(0, 12, "#END_OF_TEXT") == 0)
            return TEXT_END;
        *text = line.c_str();
        *n = line.size();
        if (*n && **text == ' ')
            ++*text, --*n;
        return TEXT_LINE;
    }
};

bool starts(const std::string &s, const char *word)
{
    return s.compare(0, strlen(word), word) == 0;
}

bool is_blank(const std::string &s)
{
    return s.find_first_not_of(" \t") == std::string::npos;
}

void set_damage(Layout &L, int line, const char *what)
{
    if (L.damaged)
        return;
    L.damaged = 1;
    L.damage_line = line;
    L.damage = what;
}

// Reads a flag word or a count of a block head.
bool read_int(const std::string &s, long *v)
{
    const char *p = s.c_str();
    char *end;
    errno = 0;
    long x = strtol(p, &end, 0);
    if (end == p || errno)
        return false;
    while (*end == ' ')
        end++;
    *v = x;
    return true;
}

bool sane(double v)
{
    return std::isfinite(v) && fabs(v) <= MAX_LENGTH_CM;
}

// "unit value" pairs of a format line, converted to cm. tab: a tab position.
bool read_lengths(const std::string &s, int pairs, double *out, bool tab = false)
{
    std::vector<double> n = numbers_of(s.c_str(), 8);
    if ((int)n.size() < 2 * pairs)
        return false;
    for (int k = 0; k < pairs; ++k) {
        int unit = code_of(n[(size_t)(2 * k)]);
        double v = n[(size_t)(2 * k + 1)];
        if (!sane(v))
            return false;
        out[k] = unit == 4 ? v * LINE_UNIT_CM : (tab && unit == 2) ? v * TAB_COLUMN_CM : v;
    }
    return true;
}

// The format lines of a paragraph up to and including the "-1" that ends
// them. false when they cannot be read.
bool read_format(Reader &r, ParaFormat *pf)
{
    *pf = ParaFormat();
    long flags;
    if (!r.next() || !read_int(r.line, &flags))
        return false;
    if (flags & 0x3) {
        // lines of writer callbacks: their meaning is unknown here
        while (r.next())
            if (r.line == "-1")
                return true;
        return false;
    }
    long style;
    if (!r.next() || !read_int(r.line, &style))
        return false;
    pf->style = (int)style;
    double v[2];
    if (flags & 0x10) {
        if (!r.next() || !read_lengths(r.line, 1, v))
            return false;
        pf->space = v[0];
    }
    if (flags & 0x20) {
        if (!r.next() || !read_lengths(r.line, 2, v))
            return false;
        pf->indent = v[0];
        pf->indent2 = v[1];
    }
    if (flags & 0x40) {
        std::vector<double> head;
        if (!r.next())
            return false;
        head = numbers_of(r.line.c_str(), 4);
        long kind;
        if (!read_int(r.line, &kind))
            return false;
        if (kind == 2) {
            if (!r.next() || !read_lengths(r.line, 1, v, true))
                return false;
            pf->step = v[0];
        } else {
            if (head.size() < 2 || head[1] < 0 || head[1] > MAX_TAB_STOPS)
                return false;
            for (int k = 0; k < (int)head[1]; ++k) {
                if (!r.next() || !read_lengths(r.line, 1, v, true))
                    return false;
                pf->tabs.push_back(v[0]);
            }
        }
    }
    if (flags & 0x400) {
        std::vector<double> n;
        if (!r.next() || (n = numbers_of(r.line.c_str(), 1)).empty())
            return false;
        pf->factor = n[0];
    }
    if (flags & 0x800) {
        if (!r.next() || !read_lengths(r.line, 1, v))
            return false;
    }
    if (flags & 0x200) {
        if (!r.next() || numbers_of(r.line.c_str(), 2).size() < 2)
            return false;
    }
    return r.next() && r.line == "-1";
}

void move_y(Layout &L, double cm)
{
    L.y += cm;
    if (L.y < BODY_TOP)
        L.y = BODY_TOP;
    if (L.y > bottom(L))
        new_page(L);
}

bool page_empty(Layout &L)
{
    return current(L).empty() && L.y <= BODY_TOP + 1e-9;
}

void layout_record(Layout &L, const std::string &line);

// The section open ends here (before the next heading or title, at a page
// break of the list, at the end). When it did not fit below the place where
// it began (it went on to the next page, or was carried there whole, or ran
// below the foot) but fits on a page, and something stood on its page
// before it, the layout is to go back to its mark and lay it from a new page
// (L.replay). A section longer than two pages stays where it is.
void close_section(Layout &L)
{
    Layout::Section &s = L.section;
    if (s.on && L.section_mark.on && !s.begin_empty && (L.page == s.page || L.page == s.page + 1) &&
        !L.laid_again.count(s.line)) {
        const double height = L.page == s.page ? L.y - s.top : (s.foot - s.top) + (L.y - BODY_TOP);
        if (s.begin + height > s.begin_bottom + 1e-6 && height <= s.begin_bottom - BODY_TOP) {
            L.replay = true;
            L.laid_again.insert(s.line);
        }
    }
    s.on = false;
    if (!L.replay)
        L.section_mark.on = false;
}

// A heading or a block's title at file line `line` is about to be laid: the
// section before it ends and its own begins (on a new page when it was laid
// before and went on to the next one); false when the layout is to go back
// to the mark of the section before.
bool open_section(Layout &L, int line)
{
    close_section(L);
    if (L.replay)
        return false;
    if (L.laid_again.count(line)) {
        if (!page_empty(L)) {
            L.check.on = false; // what stands above stays where it is (a heading right above goes along)
            new_page(L);
        }
    }
    L.section = Layout::Section{true, line, L.page, L.y, 0, L.y, bottom(L), page_empty(L)};
    L.section_mark = L.block_mark;
    return true;
}

// A line that ends a check: its verdict ("ok", "nicht ok !!") or the final
// "Nachweis erbracht".
bool verdict_line(const std::vector<Frag> &frags)
{
    const Frag *last = nullptr;
    for (const Frag &f : frags)
        if (f.kind == Frag::WORD) {
            last = &f;
            if (f.text.find("erbracht") != std::string::npos)
                return true;
        }
    return last && (last->text == "ok" || last->text == "!!");
}

// A heading: a line that begins bold with a letter or a digit (or a line of
// the title style) and is neither a result ("... = value") nor a verdict.
bool heading_line(const LineStyle &ls, const std::vector<Frag> &frags)
{
    const Frag *first = nullptr;
    for (const Frag &f : frags)
        if (f.kind == Frag::WORD) {
            if (!first)
                first = &f;
            if (f.text.find('=') != std::string::npos)
                return false;
        }
    if (!first || !((ls.font | first->span.font) & FONT_BOLD))
        return false;
    // a mark of a legend ("*) maximale Ausnutzung") is no heading
    const unsigned char lead = (unsigned char)first->text[0];
    if (lead < 0x80 && !isalnum(lead))
        return false;
    return !verdict_line(frags);
}

// The title of a block: its words underlined, no result and no verdict
// ("Sicherheit der Modellbildung (NT)").
bool title_line(const std::vector<Frag> &frags)
{
    bool words = false;
    for (const Frag &f : frags)
        if (f.kind == Frag::WORD) {
            if (!f.span.underline || f.text.find('=') != std::string::npos)
                return false;
            words = true;
        }
    return words && !verdict_line(frags);
}

// A line that keeps the first lines after it on its page: a heading, or a
// line that leads in what follows (it ends with a colon).
bool keeps_next_lines(const LineStyle &ls, const std::vector<Frag> &frags)
{
    if (heading_line(ls, frags))
        return true;
    for (auto f = frags.rbegin(); f != frags.rend(); ++f)
        if (f->kind == Frag::WORD)
            return !f->text.empty() && f->text.back() == ':';
    return false;
}

// A text line that lies ahead of the place being laid out.
struct AheadLine {
    bool heading, verdict;
    int lines;         // the lines it takes, about (a long line breaks); 0 for a record
    bool stop = false; // a page break: what follows is apart
};

AheadLine ahead_line(const std::string &text, int style)
{
    ParaFormat pf;
    pf.style = style;
    const LineStyle ls = para_style(pf);
    unsigned colour = BLACK;
    std::vector<Frag> frags;
    parse_markup(text.data(), text.size(), true, colour, frags);
    size_t characters = 0;
    for (const Frag &f : frags)
        if (f.kind == Frag::WORD)
            for (unsigned char c : f.text)
                characters += (c & 0xC0) != 0x80;
        else if (f.kind == Frag::BLANK || f.kind == Frag::TAB)
            characters++;
    return AheadLine{heading_line(ls, frags), verdict_line(frags), 1 + (int)(characters / 100)};
}

// The lines of a paragraph as lines_ahead looks at them, each read once.
std::vector<AheadLine> paragraph_ahead(const std::vector<std::string> &lines, const std::vector<bool> &records,
                                       int style)
{
    std::vector<AheadLine> para;
    para.reserve(lines.size());
    for (size_t k = 0; k < lines.size(); ++k)
        if (records[k])
            para.push_back(AheadLine{false, false, 0});
        else if (lines[k] == "#NEWPAGE")
            para.push_back(AheadLine{false, false, 0, true});
        else
            para.push_back(ahead_line(lines[k], style));
    return para;
}

// The text lines ahead: the rest of the paragraph being laid out (its lines
// from index from on, in the style given) and, with follow, those of the
// paragraphs that follow in the file, up to the first heading (included),
// table, drawing or page break (not included) or the limit of lines.
std::vector<AheadLine> lines_ahead(Reader &r, const std::vector<AheadLine> &para, size_t from, int style, int limit,
                                   bool follow)
{
    std::vector<AheadLine> ahead;
    int taken = 0;
    auto add = [&](const std::string &text, int st) {
        ahead.push_back(ahead_line(text, st));
        taken += ahead.back().lines;
        return taken <= limit && !ahead.back().heading;
    };
    for (size_t k = from; k < para.size(); ++k) {
        if (para[k].stop)
            return ahead;
        if (para[k].lines == 0)
            continue;
        ahead.push_back(para[k]);
        taken += para[k].lines;
        if (taken > limit || para[k].heading)
            return ahead;
    }
    if (!follow)
        return ahead;
    // the file: a format (flags, the style, its lines up to "-1") opens the
    // text of a paragraph, "#END_OF_TEXT" closes it; the end of a paragraph
    // may hold the format of the next one (flag 0x4)
    enum { OUTSIDE, FLAGS, STYLE, FORMAT, TEXT, END, END_SPACE } state = OUTSIDE;
    long flags = 0, end_flags = 0;
    r.peek([&](const std::string &line) {
        if (starts(line, "#SHOWTABLE") || starts(line, "#SHOWGRAFIC") || starts(line, "#NEWPAGE"))
            return false;
        if (starts(line, "#SHOWPARA")) {
            state = FLAGS;
        } else if (state == TEXT) {
            if (starts(line, "#END_OF_TEXT"))
                state = END;
            else if (!starts(line, " #OLI_") && !add(line.empty() || line[0] != ' ' ? line : line.substr(1), style))
                return false;
        } else if (state == FLAGS) {
            state = read_int(line, &flags) && !(flags & 0x3) ? STYLE : FORMAT;
        } else if (state == STYLE) {
            long st = 4;
            style = read_int(line, &st) ? (int)st : 4;
            state = line == "-1" ? TEXT : FORMAT;
        } else if (state == FORMAT) {
            state = line == "-1" ? TEXT : FORMAT;
        } else if (state == END) {
            state = read_int(line, &end_flags) && (end_flags & 0x1000) ? END_SPACE : OUTSIDE;
            if (state == OUTSIDE && (end_flags & 0x4))
                state = FLAGS;
        } else if (state == END_SPACE) {
            state = end_flags & 0x4 ? FLAGS : OUTSIDE;
        }
        return true;
    });
    return ahead;
}

// The place where the line about to be laid out starts, or the heading
// right above it, which goes with it.
Layout::Keep place_here(Layout &L)
{
    if (L.keep.on && L.keep.page == L.page && L.keep.lines == 0)
        return L.keep;
    const Page &p = current(L);
    return Layout::Keep{true, L.page, L.y, p.items.size(), p.words.size(), p.text.size(), 0};
}

// Before a line that is no heading: when a verdict follows within a few
// lines of the paragraph (before a heading), the lines up to it are one
// check, kept on one page.
void arm_check(Layout &L, Reader &r, const std::vector<AheadLine> &para, size_t k, int style)
{
    int taken = 0;
    for (const AheadLine &a : lines_ahead(r, para, k, style, CHECK_LINES, false)) {
        if (a.heading)
            return;
        taken += a.lines;
        if (a.verdict) {
            if (taken <= CHECK_LINES) {
                L.check = place_here(L);
                L.check_section = false;
            }
            return;
        }
    }
}

// After a heading: a short section (up to the next heading, table or
// drawing) stands whole on one page with its heading.
void arm_section(Layout &L, Reader &r, const std::vector<AheadLine> &para, size_t k, int style)
{
    if (!L.keep.on || L.keep.page != L.page)
        return;
    int taken = 0, count = 0;
    for (const AheadLine &a : lines_ahead(r, para, k, style, SECTION_LINES + 1, true)) {
        if (a.heading)
            break;
        taken += a.lines;
        count++;
    }
    if (taken > 0 && taken <= SECTION_LINES) {
        L.check = L.keep;
        L.check_section = true;
        L.section_left = count;
    }
}

// "#SHOWPARA" up to the "-1" after its last "#END_OF_TEXT".
void para_block(Layout &L, Reader &r)
{
    ParaFormat pf;
    int head_line = r.line_no;
    if (!read_format(r, &pf)) {
        set_damage(L, head_line, "Absatzformat nicht lesbar");
        return;
    }
    unsigned colour = BLACK;
    std::vector<Frag> frags;
    for (;;) {
        move_y(L, pf.space);
        LineStyle ls = para_style(pf);
        std::vector<double> tabs = fitted_tabs(pf.tabs, L.right - L.left);
        const char *text;
        size_t n;
        int got;
        // the paragraph's lines are read first: an entry (a line and the
        // lines indented under it) stays on one page
        std::vector<std::string> lines;
        std::vector<bool> records;
        std::vector<int> line_nos;
        while ((got = r.next_text(&text, &n)) == Reader::TEXT_LINE) {
            line_nos.push_back(r.line_no);
            records.push_back(starts(r.line, "#OLI_"));
            lines.push_back(records.back() ? r.line : std::string(text, n));
        }
        // the lines ahead are looked at only near the foot of a page: a check
        // or a section that cannot reach the foot stands on one page anyway
        std::vector<AheadLine> para;
        bool para_read = false;
        auto ahead = [&]() -> const std::vector<AheadLine> & {
            if (!para_read)
                para = paragraph_ahead(lines, records, pf.style);
            para_read = true;
            return para;
        };
        auto near_foot = [&](int lines_ahead_of_it, double gap) {
            return bottom(L) - L.y < lines_ahead_of_it * (ls.height + gap) + 1.0;
        };
        auto indented = [&](size_t k) { return k < lines.size() && !records[k] && lines[k].compare(0, 2, "  ") == 0; };
        for (size_t k = 0; k < lines.size(); ++k) {
            const std::string &line = lines[k];
            if (line == "#NEWPAGE") {
                close_section(L);
                if (L.replay)
                    return;
                if (!page_empty(L))
                    new_page(L);
                continue;
            }
            // A spacing or margin record written while the paragraph was
            // open: the writers put a blank before every text line, so a line
            // that begins with the record's key is the record. It acts where
            // it stands and the paragraph goes on below it.
            if (records[k]) {
                layout_record(L, line);
                continue;
            }
            if (!indented(k) && !line.empty() && line[0] != ' ') {
                size_t under = 0;
                while (indented(k + 1 + under))
                    under++;
                if (under > 0 && under < 8)
                    ensure(L, ls.height * (double)(under + 1));
            }
            parse_markup(line.c_str(), line.size(), true, colour, frags);
            L.keep_line = keeps_next_lines(ls, frags);
            const bool heading = heading_line(ls, frags);
            // a chapter's heading (the title style) only ends the section before it
            if ((heading && pf.style != 5) || title_line(frags))
                (void)open_section(L, line_nos[k]);
            else if (heading)
                close_section(L);
            if (L.replay)
                return;
            if (L.keep_line && heading && L.y > BODY_TOP + 1e-6)
                move_y(L, HEADING_GAP_CM);
            if (heading)
                L.check.on = false; // a new section
            else if (!L.check.on && near_foot(CHECK_LINES, 0.0))
                arm_check(L, r, ahead(), k, pf.style);
            lay_line(L, ls, pf, tabs, frags);
            L.keep_line = false;
            if (heading) {
                if (near_foot(SECTION_LINES, 0.4)) // a gap between its paragraphs
                    arm_section(L, r, ahead(), k + 1, pf.style);
            } else if (L.check.on && (L.check_section ? --L.section_left <= 0 : verdict_line(frags))) {
                L.check.on = false; // the section or the check ends here
            }
        }
        if (!L.check_section)
            L.check.on = false; // a check ends with its paragraph
        if (got == Reader::TEXT_CUT) {
            set_damage(L, r.line_no + 1, "Absatz ohne Ende");
            return;
        }
        long flags;
        int end_line = r.line_no + 1;
        if (!r.next() || !read_int(r.line, &flags)) {
            set_damage(L, end_line, "Absatzende nicht lesbar");
            return;
        }
        if (flags & 0x1000) {
            double v[1];
            if (!r.next() || !read_lengths(r.line, 1, v)) {
                set_damage(L, r.line_no, "Absatzende nicht lesbar");
                return;
            }
            move_y(L, v[0]);
        }
        if (!(flags & 0x4)) {
            if (!r.next() || r.line != "-1")
                set_damage(L, r.line_no, "Absatzende nicht lesbar");
            return;
        }
        if (!read_format(r, &pf)) {
            set_damage(L, r.line_no, "Absatzformat nicht lesbar");
            return;
        }
    }
}

// The frame of the part of a table on one page.
struct TableSegment {
    double top = 0, bottom = 0, header_bottom = -1;
};

void frame_segment(Layout &L, const TableSegment &seg, double x0, double x1, const std::vector<double> &bounds)
{
    if (seg.bottom <= seg.top)
        return;
    const double w = 0.02;
    add_line(L, x0, seg.top, x1, seg.top, w, BLACK);
    add_line(L, x0, seg.bottom, x1, seg.bottom, w, BLACK);
    add_line(L, x0, seg.top, x0, seg.bottom, w, BLACK);
    add_line(L, x1, seg.top, x1, seg.bottom, w, BLACK);
    for (double b : bounds)
        if (b > x0 && b < x1)
            add_line(L, b, seg.top, b, seg.bottom, w, BLACK);
    if (seg.header_bottom > seg.top && seg.header_bottom < seg.bottom)
        add_line(L, x0, seg.header_bottom, x1, seg.header_bottom, w, BLACK);
}

// The head lines above a table: its titles, normal and small lines, as many
// of each as the counts line says. False when the block is damaged (told).
bool lay_table_head_lines(Layout &L, Reader &r, bool raw)
{
    int head_line = r.line_no;
    std::vector<double> counts;
    if (!r.next() || (counts = numbers_of(r.line.c_str(), 3)).size() < 3) {
        set_damage(L, head_line + 1, "Tabellenkopf nicht lesbar");
        return false;
    }
    for (int kind = 0; kind < 3; ++kind) {
        if (counts[(size_t)kind] < 0 || counts[(size_t)kind] > MAX_HEAD_LINES) {
            set_damage(L, head_line + 1, "Tabellenkopf nicht lesbar");
            return false;
        }
        ParaFormat pf;
        pf.style = kind == 0 ? 5 : kind == 1 ? 4 : 3;
        unsigned colour = BLACK;
        std::vector<Frag> frags;
        for (int k = 0; k < (int)counts[(size_t)kind]; ++k) {
            const char *t;
            size_t n;
            if (r.next_text(&t, &n) != Reader::TEXT_LINE) {
                set_damage(L, r.line_no, "Tabelle ohne Ende");
                return false;
            }
            parse_markup(t, n, !raw, colour, frags);
            lay_line(L, para_style(pf), pf, {}, frags);
        }
    }
    return true;
}

// The shape of a table as its layout line and column line give it.
struct TableShape {
    int header_rows = 0, columns = 0;
    std::vector<double> bounds; // the column bounds in characters
};

// Reads the layout line and the column bounds of a table. False when the
// table ends here or is damaged (told).
bool read_table_shape(Layout &L, Reader &r, TableShape &shape)
{
    std::vector<double> layout;
    if (!r.next() || (layout = numbers_of(r.line.c_str(), 16)).size() < 2) {
        if (!starts(r.line, "#END_OF_TEXT"))
            set_damage(L, r.line_no, "Tabellenkopf nicht lesbar");
        return false;
    }
    // the counts are checked as read, before they become ints: a damaged
    // count of any size is refused here
    const double head_a = layout[0], head_b = layout[1], last_column = layout.size() >= 5 ? layout[4] : 0.0;
    if (!(head_a <= MAX_HEAD_ROWS && head_b <= MAX_HEAD_ROWS && last_column >= 0 && last_column < MAX_COLUMNS)) {
        set_damage(L, r.line_no, "Tabellenkopf nicht lesbar");
        return false;
    }
    shape.header_rows = (int)(fmax(head_a, 0.0) + fmax(head_b, 0.0));
    shape.columns = (int)last_column + 1;
    if (shape.header_rows > MAX_HEAD_ROWS) {
        set_damage(L, r.line_no, "Tabellenkopf nicht lesbar");
        return false;
    }
    if (shape.columns >= 2) {
        if (!r.next() || starts(r.line, "#END_OF_TEXT")) {
            set_damage(L, r.line_no, "Tabellenkopf nicht lesbar");
            return false;
        }
        shape.bounds = numbers_of(r.line.c_str(), (size_t)shape.columns);
    }
    return true;
}

// The lines of a table up to its end line, as fragments.
std::vector<std::vector<Frag>> read_table_rows(Layout &L, Reader &r, bool raw)
{
    std::vector<std::vector<Frag>> rows;
    unsigned colour = BLACK;
    const char *t;
    size_t n;
    int got;
    while ((got = r.next_text(&t, &n)) == Reader::TEXT_LINE) {
        rows.emplace_back();
        parse_markup(t, n, !raw, colour, rows.back());
    }
    if (got == Reader::TEXT_CUT)
        set_damage(L, r.line_no + 1, "Tabelle ohne Ende");
    return rows;
}

// Where a table stands on the page and in which size its lines are written.
struct TablePlace {
    LineStyle ls{TABLE_PT, FONT_MONO, 0};
    bool framed = false;
    double x0 = 0, text_x = 0, x1 = 0;
    std::vector<double> bx; // the column rules' x
};

// The advance of a word of a table line: a table's columns are counted in
// characters, so a raised or lowered character, set smaller, still takes a
// whole character's place.
double table_word_width(Fonts &fonts, const Frag &f, const LineStyle &s)
{
    const double w = fonts.width(s.font | f.span.font, frag_points(s, f), f.text);
    if (!f.span.shift)
        return w;
    int characters = 0;
    for (unsigned char c : f.text)
        characters += (c & 0xC0) != 0x80;
    return fmax(w, characters * fonts.width(s.font, s.pt, " "));
}

// The width of a table line in a style, tabs counting as blanks.
double table_row_width(Fonts &fonts, const std::vector<Frag> &row, const LineStyle &s)
{
    double w = 0, blank = fonts.width(s.font, s.pt, " ");
    for (const Frag &f : row)
        if (f.kind == Frag::WORD)
            w += table_word_width(fonts, f, s);
        else if (f.kind == Frag::BLANK || f.kind == Frag::TAB)
            w += blank;
    return w;
}

// Sizes a table so that its widest line fits between the margins, and
// places its frame and column rules.
TablePlace size_table(Layout &L, const TableShape &shape, const std::vector<std::vector<Frag>> &rows)
{
    Fonts &fonts = *L.fonts;
    TablePlace tp;
    double widest = 0;
    for (const auto &row : rows)
        widest = fmax(widest, table_row_width(fonts, row, tp.ls));
    double column = fonts.width(FONT_MONO, tp.ls.pt, "0");
    // a column rule more than a character beyond the widest line would frame
    // an empty column: the table ends with its text there
    const double text_columns = widest / column;
    std::vector<double> bounds;
    for (double b : shape.bounds)
        if (std::isfinite(b) && b > 0 && b < text_columns + 1.0)
            bounds.push_back(b);
    if (!bounds.empty())
        widest = fmax(widest, (bounds.back() + 1) * column);
    double room = L.right - L.left - 0.2;
    if (widest > room && room > 1.0) {
        tp.ls.pt = fmax(TABLE_PT * room / widest, 4.0);
        column = fonts.width(FONT_MONO, tp.ls.pt, "0");
        widest = widest * tp.ls.pt / TABLE_PT;
    }
    tp.ls.height = tp.ls.pt * 1.25 / PT_PER_CM;
    tp.framed = shape.columns >= 2 || shape.header_rows > 0;
    tp.x0 = L.left;
    tp.text_x = L.left + 0.1;
    tp.x1 = tp.text_x + widest + 0.1;
    for (double b : bounds)
        tp.bx.push_back(tp.text_x + b * column - 0.5 * column);
    return tp;
}

// Whether a table line holds a rule and no word.
bool rule_only(const std::vector<Frag> &row)
{
    bool rule = false;
    for (const Frag &f : row) {
        if (f.kind == Frag::WORD)
            return false;
        rule = rule || f.kind == Frag::RULE;
    }
    return rule;
}

// The height of a table line.
double table_row_height(const TablePlace &tp, const std::vector<Frag> &row)
{
    return rule_only(row) ? RULE_ROW_CM : tp.ls.height;
}

// One line of the table: as lay_line without breaks, tabs counting as
// blanks; a head row is filled grey in a framed table.
void place_table_row(Layout &L, const TablePlace &tp, const std::vector<Frag> &row, bool head, double h)
{
    Fonts &fonts = *L.fonts;
    if (head && tp.framed)
        add_rect(L, tp.x0, L.y, tp.x1, L.y + h, 0xEEEEEE);
    std::vector<Placed> placed;
    std::vector<const Frag *> marks;
    double x = tp.text_x, blank = fonts.width(FONT_MONO, tp.ls.pt, " ");
    for (const Frag &f : row) {
        if (f.kind == Frag::WORD) {
            double pt = frag_points(tp.ls, f);
            double w = fonts.width(FONT_MONO | f.span.font, pt, f.text);
            placed.push_back(Placed{&f, x, w, pt, FONT_MONO | f.span.font});
            x += table_word_width(fonts, f, tp.ls);
        } else if (f.kind == Frag::BLANK || f.kind == Frag::TAB) {
            x += blank;
        } else {
            marks.push_back(&f);
        }
    }
    emit_line(L, tp.ls, placed, marks, tp.x0, tp.x1, h);
}

// Frames the part of a table on the page it stood on, from whatever page
// the layout is on now.
void frame_segment_on(Layout &L, const TablePlace &tp, const TableSegment &seg, int seg_page)
{
    int now = L.page;
    L.page = seg_page;
    frame_segment(L, seg, tp.x0, tp.x1, tp.bx);
    L.page = now;
}

// Lays the lines of a table down the pages, framing the part on each page
// and repeating the head rows where the table is broken below them.
void lay_table_rows(Layout &L, const TablePlace &tp, int header_rows, const std::vector<std::vector<Frag>> &rows)
{
    TableSegment seg;
    bool open = false;
    int seg_page = -1;
    for (size_t k = 0; k < rows.size(); ++k) {
        double h = table_row_height(tp, rows[k]);
        int page_before = L.page;
        ensure(L, h);
        bool broken = open && L.page != page_before;
        if (broken) {
            if (tp.framed)
                frame_segment_on(L, tp, seg, seg_page);
            open = false;
        }
        if (!open) {
            seg = TableSegment();
            seg.top = L.y;
            seg_page = L.page;
            open = true;
        }
        // a table broken below its head rows repeats them on the new page
        if (broken && (int)k >= header_rows && header_rows > 0) {
            for (size_t j = 0; j < (size_t)header_rows && j < rows.size(); ++j)
                place_table_row(L, tp, rows[j], (int)j < header_rows, table_row_height(tp, rows[j]));
            seg.header_bottom = L.y;
        }
        place_table_row(L, tp, rows[k], (int)k < header_rows, h);
        seg.bottom = L.y;
        if ((int)k == header_rows - 1)
            seg.header_bottom = L.y;
    }
    if (open && tp.framed)
        frame_segment_on(L, tp, seg, seg_page);
}

// "#SHOWTABLE" up to its "#END_OF_TEXT".
void table_block(Layout &L, Reader &r)
{
    bool raw = L.convert == 0;
    const Layout::Keep title = place_here(L);
    if (!lay_table_head_lines(L, r, raw))
        return;
    TableShape shape;
    if (!read_table_shape(L, r, shape))
        return;
    const std::vector<std::vector<Frag>> rows = read_table_rows(L, r, raw);
    if (rows.empty()) {
        // a table of head lines alone titles what follows: it keeps the room
        // below it that a table keeps (the writers' -0.5 cm leaves the title
        // clear of the next table) and stays with the first rows of that one
        if (L.block_started) {
            if (L.page == title.page)
                L.keep = title; // (one at the top of a page has nowhere to go)
            L.y += BLOCK_GAP_CM + TABLE_CLEARANCE_CM;
            mark_end(L);
        }
        return;
    }
    L.check.on = false; // a table keeps its own lines together
    const TablePlace tp = size_table(L, shape, rows);
    // a table that is to be kept together starts on a new page when it fits there
    double total = 0;
    for (const auto &row : rows)
        total += table_row_height(tp, row);
    // ... with room for the legend that may follow it (its lines of names,
    // an empty line and the line of its marks)
    // A short table stands whole on one page as well (without that room).
    const bool kept = !(L.flags & 0x100);
    const bool whole = kept || (int)rows.size() - shape.header_rows <= SHORT_TABLE_ROWS;
    const double legend = kept ? 4.0 * para_style(ParaFormat()).height : 0.0;
    if (whole && L.y + total + legend > bottom(L) && total + legend <= bottom(L) - BODY_TOP) {
        L.table_move = true; // the heading and the few lines that lead in the table go with it
        new_page(L);
        L.table_move = false;
    }
    // a heading or a lead-in line before the table keeps its first rows with it
    if (L.keep.on && L.keep.lines < 2) {
        double first_rows = 0;
        for (size_t k = 0; k < rows.size() && (int)k < shape.header_rows + 2; ++k)
            first_rows += table_row_height(tp, rows[k]);
        ensure(L, first_rows);
    }
    lay_table_rows(L, tp, shape.header_rows, rows);
    L.y += BLOCK_GAP_CM + TABLE_CLEARANCE_CM;
    mark_end(L);
}

// The caption lines of a drawing, in the paragraph style of the body text.
void lay_captions(Layout &L, const OliGraphic &g, int from, int to)
{
    ParaFormat pf;
    LineStyle ls = para_style(pf);
    unsigned colour = BLACK;
    std::vector<Frag> frags;
    for (int k = from; k < to; ++k) {
        parse_markup(g.caption[k], strlen(g.caption[k]), true, colour, frags);
        lay_line(L, ls, pf, {}, frags);
    }
}

// "#SHOWGRAFIC" up to its end line. The drawing stands at the block's left
// margin with the size of its frame, its captions 1 to 3 above it and 4 to 6
// below it; all of it moves to the next page as a whole.
void graphic_block(Layout &L, Reader &r)
{
    OliGraphic g;
    int head_line = r.line_no;
    ReadResult ok = Read_OLI_Graphic(r.in, &g);
    r.offset = ftell(r.in);
    bool no_records = g.records.empty();
    r.line_no += (g.head_lines ? g.head_lines : 4 + g.caption_count) + (int)g.records.size() + (ok ? 1 : 0);
    double w = Get_OLI_Graphic_Width(&g), h = Get_OLI_Graphic_Height(&g);
    if (w > 0 && h > 0 && w < 1e4 && h < 1e4) {
        double caption_h = g.caption_count * para_style(ParaFormat()).height;
        const Pos at{L.page, L.y, true};
        ensure(L, h + caption_h);
        lay_captions(L, g, 0, g.captions_above);
        ensure(L, h);
        // a drawing that went on to the next page takes the place stored
        // where it was to stand along: the text to be set beside it follows
        for (Pos &p : L.slots)
            if (p.set && at.page != L.page && p.page == at.page && fabs(p.y - at.y) < 1e-6)
                p = Pos{L.page, L.y, true};
        block_placed(L);
        L.graphics.push_back(std::move(g));
        const OliGraphic &placed = L.graphics.back();
        current(L).items.push_back(
            Item{Item::GRAPHIC, L.left, L.y, L.left + w, L.y + h, 0, 0, (int)L.graphics.size() - 1});
        L.y += h;
        mark_end(L);
        if (L.left <= TEXT_LEFT + 1e-6) {
            L.keep.on = false; // a heading above it went with it (one beside it keeps waiting for its text)
            L.check.on = false;
        }
        lay_captions(L, placed, placed.captions_above, placed.caption_count);
        // the room below a drawing belongs to it: a move below the lowest
        // block (mode 4) lands after it, as the writers' -0.5 cm expects
        L.y += BLOCK_GAP_CM;
        mark_end(L);
    }
    if (!ok)
        set_damage(L, no_records ? head_line : r.line_no, "Grafik unvollständig");
}

// The layout records between the blocks.
void layout_record(Layout &L, const std::string &line)
{
    size_t blank = line.find(' ');
    std::string key = line.substr(0, blank);
    const char *rest = blank == std::string::npos ? "" : line.c_str() + blank + 1;
    std::vector<double> n = numbers_of(rest, 4);
    if (key == "#OLI_RESERVE") {
        if (!n.empty() && n[0] > 0 && n[0] < MAX_LENGTH_CM)
            ensure(L, n[0]);
    } else if (key == "#OLI_FLAGS") {
        long f;
        if (read_int(rest, &f))
            L.flags = (int)f;
    } else if (key == "#OLI_YPOS") {
        if (n.size() < 2 || !sane(n[1]))
            return;
        if (code_of(n[0]) == 1) {
            move_y(L, n[1]);
        } else if (code_of(n[0]) == 4) {
            if (later(L.lowest, Pos{L.page, L.y, true}))
                move_to(L, L.lowest);
            move_y(L, n[1]);
        }
    } else if (key == "#OLI_STOREY") {
        // the lowest block end is kept: a line of drawings stored after a
        // return to an earlier position still ends below what stands there
        if (!n.empty() && n[0] >= 0 && n[0] <= 9)
            L.slots[(int)n[0]] = Pos{L.page, L.y, true};
    } else if (key == "#OLI_RESTOREY") {
        if (!n.empty() && n[0] >= 0 && n[0] <= 9 && L.slots[(int)n[0]].set)
            move_to(L, L.slots[(int)n[0]]);
    } else if (key == "#OLI_MARGINS") {
        if (n.size() >= 3 && sane(n[1]) && sane(n[2])) {
            double left = TEXT_LEFT + fmax(n[1], 0.0), right = text_right(current(L).landscape) - fmax(n[2], 0.0);
            if (right - left >= 0.5) {
                L.left = left;
                L.right = right;
            }
        }
    } else if (key == "#OLI_PUSHMARGINS") {
        if (L.margin_stack.size() < 64) {
            L.margin_stack.push_back({L.left, L.right});
            L.lowest_stack.push_back(L.lowest);
            L.lowest = Pos{L.page, L.y, true};
        }
    } else if (key == "#OLI_POPMARGINS") {
        long f = 0;
        (void)read_int(rest, &f); // without flags: no move
        if (!L.margin_stack.empty()) {
            L.left = L.margin_stack.back().first;
            L.right = L.margin_stack.back().second;
            L.margin_stack.pop_back();
            Pos below = L.lowest;
            L.lowest = L.lowest_stack.back();
            L.lowest_stack.pop_back();
            if ((f & 0x100000) && later(below, Pos{L.page, L.y, true}))
                move_to(L, below);
            if (later(below, L.lowest))
                L.lowest = below;
        }
    } else if (key == "#OLI_BOOKMARK") {
        if (n.empty())
            return;
        int code = code_of(n[0]);
        const char *text = rest;
        while (*text && *text != ' ')
            text++;
        std::string title = plain_text(*text ? text + 1 : "");
        int parent = L.groups.empty() ? -1 : L.groups.back();
        if (code == 17) {
            if (!L.groups.empty())
                L.groups.pop_back();
        } else if (code == 15) {
            // the bookmarks just set belong to the block before them (a
            // heading drawn as a graphic block sets its bookmark after it)
            if (L.last_block.set)
                for (int i : L.pending)
                    place_entry(L, (size_t)i, L.last_block.page, L.last_block.y);
            L.pending.clear();
        } else if (code == 19 || code == 20) {
            // a load combination's sections begin or end: its entries stand
            // at the outline's root, not inside a group a heading before it
            // left open, and nothing it opened reaches beyond its end
            L.groups.clear();
        } else if ((code == 0 || code == 16) && !title.empty()) {
            L.outline.push_back(OutlineEntry{parent, code == 16, title, L.page, L.y});
            L.pending.push_back((int)L.outline.size() - 1);
            if (code == 16)
                L.groups.push_back((int)L.outline.size() - 1);
        } else if (code == 16) {
            L.groups.push_back(parent); // a group without a title: its entries stay where they are
        }
    } else if (key == "#OLI_LAYOUT") {
        long layout;
        if (read_int(rest, &layout)) {
            // the pages from here on; the page being filled as well while it is empty
            L.landscape = (layout & OLI_LAYOUT_LANDSCAPE) != 0;
            if (page_empty(L))
                switch_page(L, L.page, L.landscape);
        }
    } else if (key == "#OLI_CONVERT") {
        if (!n.empty())
            L.convert = n[0] == 1 ? 0 : 1;
    }
    // #OLI_RESETMAXMARGIN and unknown
    // records: nothing to do
}

bool text_bytes(const std::string &s)
{
    for (unsigned char c : s)
        if ((c < 0x20 && c != '\t') || c == 0x7F)
            return false;
    return true;
}

// The mark at the start of a block: the block's first line is at offset,
// after line line_no.
void set_mark(Layout &L, long offset, int line_no)
{
    Mark &m = L.block_mark;
    m.on = true;
    m.flow = static_cast<const Flow &>(L);
    m.offset = offset;
    m.line_no = line_no;
    m.pages = L.pages.size();
    m.outline = L.outline.size();
    m.graphics = L.graphics.size();
    m.page = L.page;
    const Page &p = current(L);
    m.items = p.items.size();
    m.words = p.words.size();
    m.text = p.text.size();
    m.landscape = p.landscape;
    m.contents = p.contents;
    m.saved_pages.clear();
    m.saved_entries.clear();
    m.cut = false;
    m.removed.items.clear();
    m.removed.words.clear();
    m.removed.text.clear();
}

// Back to the mark of the open section: what was laid since is undone and
// the file is read again from the start of its heading's block.
void go_back(Layout &L, Reader &r)
{
    Mark m = std::move(L.section_mark);
    L.section_mark = Mark();
    L.block_mark.on = false;
    L.pages.resize(m.pages);
    Page &p = L.pages[(size_t)m.page];
    if (m.cut) {
        p.items.resize(m.from[0]);
        p.words.resize(m.from[1]);
        p.text.resize(m.from[2]);
        p.items.insert(p.items.end(), m.removed.items.begin(), m.removed.items.end());
        p.words.insert(p.words.end(), m.removed.words.begin(), m.removed.words.end());
        p.text += m.removed.text;
    }
    p.items.resize(m.items);
    p.words.resize(m.words);
    p.text.resize(m.text);
    p.landscape = m.landscape;
    p.contents = m.contents;
    for (auto &sp : m.saved_pages)
        L.pages[(size_t)sp.first] = std::move(sp.second);
    for (auto e = m.saved_entries.rbegin(); e != m.saved_entries.rend(); ++e) {
        L.outline[e->first].page = e->second.first;
        L.outline[e->first].y = e->second.second;
    }
    L.outline.resize(m.outline);
    L.graphics.resize(m.graphics);
    static_cast<Flow &>(L) = std::move(m.flow);
    L.replay = false;
    clearerr(r.in);
    (void)fseek(r.in, m.offset, SEEK_SET); // the file was read from there: it goes back
    r.offset = m.offset;
    r.line_no = m.line_no;
}

void lay_out(Layout &L, FILE *in)
{
    L.pages.push_back(Page{});
    Reader r(in);
    for (;;) {
        const long at = r.offset;
        const int at_line = r.line_no;
        if (L.damaged || !r.next()) {
            close_section(L);
            if (!L.replay)
                break;
            go_back(L, r);
            continue;
        }
        const std::string &s = r.line;
        if (starts(s, "#SHOW")) {
            set_mark(L, at, at_line);
            L.block_started = false;
        }
        if (starts(s, "#SHOWPARA")) {
            para_block(L, r);
        } else if (starts(s, "#SHOWTABLE")) {
            table_block(L, r);
        } else if (starts(s, "#SHOWGRAFIC")) {
            graphic_block(L, r);
        } else if (starts(s, "#NEWPAGE")) {
            close_section(L);
            if (!L.replay && !page_empty(L))
                new_page(L);
        } else if (starts(s, "#CONTENTS")) {
            if (r.next()) {
                L.contents = plain_text(r.line);
                if (page_empty(L))
                    current(L).contents = L.contents;
            }
        } else if (starts(s, "#OLI_")) {
            layout_record(L, s);
        } else if (s[0] == '#' && text_bytes(s)) {
            // a record of another kind: not shown
        } else if (!is_blank(s) || !text_bytes(s)) {
            set_damage(L, r.line_no,
                       text_bytes(s) ? "Text außerhalb eines Blocks" : "Steuerzeichen außerhalb eines Textes");
        }
        if (L.replay)
            go_back(L, r);
    }
    resolve_pending(L);
    if (L.damaged) {
        char mark[200];
        snprintf(mark, sizeof mark, "Druckliste ab Zeile %d beschädigt (%s): der Rest wird nicht dargestellt",
                 L.damage_line, L.damage.c_str());
        L.left = TEXT_LEFT;
        L.right = text_right(current(L).landscape);
        move_y(L, 0.3);
        lay_own_line(L, mark, RED);
    }
    // pages restored to and left empty at the end are still pages: drop a
    // trailing page that holds nothing
    while (L.pages.size() > 1 && L.pages.back().empty())
        L.pages.pop_back();
}

// --- drawing ---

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

void fill_report(OliPdfReport *report, const Layout *L, const char *error)
{
    if (!report)
        return;
    memset(report, 0, sizeof *report);
    if (L) {
        report->pages = (int)L->pages.size();
        report->outline = (int)L->outline.size();
        report->damaged = L->damaged;
        report->damage_line = L->damage_line;
        Host_Copy_Text(report->damage, L->damage.c_str(), (int)sizeof report->damage);
    }
    if (error)
        Host_Copy_Text(report->error, error, (int)sizeof report->error);
}

// The print list's file name in UTF-8 for the header.
std::string shown_name(const char *path)
{
    const char *base = path;
    for (const char *p = path; *p; ++p)
        if (*p == '/' || *p == '\\')
            base = p + 1;
    std::string s;
    for (const char *p = base; *p; ++p)
        append_utf8(s, shown_codepoint((unsigned char)*p, false));
    return s;
}

// Opens the print list and lays it out; the reason in *error when it cannot.
bool lay_out_file(const char *oli_path, Layout &L, const char **error)
{
    if (!oli_path || !*oli_path) {
        *error = "keine Druckliste angegeben";
        return false;
    }
    if (!Host_Check_Fonts()) {
        *error = "Schriften DejaVu Sans und DejaVu Sans Mono nicht gefunden";
        return false;
    }
    char path[1024];
    (void)Host_Resolve_Path(oli_path, path, (int)sizeof path); // a missing file fails at the open
    FILE *in = fopen(path, "rb");
    if (!in) {
        *error = "Druckliste nicht lesbar";
        return false;
    }
    lay_out(L, in);
    fclose(in);
    return true;
}

// The PDF through cairo's PDF surface, kept for comparisons: chosen by
// STAHL_EC3_PDF_WRITER=cairo.
bool use_cairo_pdf()
{
    const char *v = getenv("STAHL_EC3_PDF_WRITER");
    return v && strcmp(v, "cairo") == 0;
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

bool write_pdf_cairo(const Layout &L, Fonts &fonts, const char *path, const std::string &name)
{
    const double s = PT_PER_CM;
    cairo_surface_t *surface = Host_Cairo().pdf_surface_create(path, PAGE_WIDTH * s, PAGE_HEIGHT * s);
    Host_Cairo().pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, name.c_str());
    Host_Cairo().pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "stahl_ec3");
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

// The PDF through the host's own writer; false when it could not be written.
bool write_pdf(const Layout &L, Fonts &fonts, const char *path, const std::string &name)
{
    PdfWriter pdf;
    if (!pdf.open(path))
        return false;
    pdf.set_info(name.c_str(), "stahl_ec3");
    HostPdfDocument doc(pdf);
    write_pages_and_outline(doc, fonts, L, name);
    return pdf.finish();
}

} // namespace

WriteResult Host_Render_OLI_PDF(const char *oli_path, const char *pdf_path, OliPdfReport *report)
{
    Fonts fonts;
    Layout L;
    L.fonts = &fonts;
    const char *error = nullptr;
    if (!pdf_path || !*pdf_path) {
        fill_report(report, nullptr, "kein Name für das PDF");
        return WRITE_FAILED;
    }
    if (!lay_out_file(oli_path, L, &error)) {
        fill_report(report, nullptr, error);
        return WRITE_FAILED;
    }
    char target[1024], source[1024];
    (void)Host_Resolve_Path(pdf_path, target, (int)sizeof target); // a new file: the folder's case is found
    (void)Host_Resolve_Path(oli_path, source, (int)sizeof source); // it was read: it exists
    struct stat a, b;
    if (stat(target, &a) == 0 && stat(source, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino) {
        fill_report(report, &L, "das PDF würde die Druckliste überschreiben");
        return WRITE_FAILED;
    }
    std::string temp = std::string(target) + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) {
        fill_report(report, &L, "PDF kann nicht geschrieben werden");
        return WRITE_FAILED;
    }
    // the PDF gets the permissions of a file created in the usual way
    mode_t mask = umask(0);
    umask(mask);
    (void)fchmod(fd, 0666 & ~mask); // a PDF only its owner may read is still a PDF
    close(fd);
    std::string name = shown_name(oli_path);
    bool written = use_cairo_pdf() ? write_pdf_cairo(L, fonts, temp.c_str(), name) : write_pdf(L, fonts, temp.c_str(), name);
    if (!written || rename(temp.c_str(), target) != 0) {
        unlink(temp.c_str());
        fill_report(report, &L, "PDF kann nicht geschrieben werden");
        return WRITE_FAILED;
    }
    fill_report(report, &L, nullptr);
    return WRITE_OK;
}

WriteResult Host_Render_OLI_Page_PNG(const char *oli_path, int page, const char *png_path, double pixels_per_cm,
                                     OliPdfReport *report)
{
    Fonts fonts;
    Layout L;
    L.fonts = &fonts;
    const char *error = nullptr;
    if (!png_path || !(pixels_per_cm > 0.0 && pixels_per_cm <= 200.0)) {
        fill_report(report, nullptr, "kein Name oder Maßstab für das Bild");
        return WRITE_FAILED;
    }
    if (!lay_out_file(oli_path, L, &error)) {
        fill_report(report, nullptr, error);
        return WRITE_FAILED;
    }
    if (page < 1 || page > (int)L.pages.size()) {
        fill_report(report, &L, "keine solche Seite");
        return WRITE_FAILED;
    }
    const double s = pixels_per_cm;
    bool landscape = L.pages[(size_t)page - 1].landscape;
    cairo_surface_t *surface = Host_Cairo().image_surface_create(CAIRO_FORMAT_RGB24, (int)ceil(page_width(landscape) * s),
                                                          (int)ceil(page_height(landscape) * s));
    cairo_t *cr = Host_Cairo().create(surface);
    Host_Cairo().set_source_rgb(cr, 1, 1, 1);
    Host_Cairo().paint(cr);
    {
        CairoPage d(cr, fonts);
        draw_page(d, fonts, L, page - 1, s, shown_name(oli_path));
    }
    Host_Cairo().destroy(cr);
    char target[1024];
    (void)Host_Resolve_Path(png_path, target, (int)sizeof target); // a new file: the folder's case is found
    cairo_status_t status = Host_Cairo().surface_write_to_png(surface, target);
    Host_Cairo().surface_destroy(surface);
    fill_report(report, &L, status == CAIRO_STATUS_SUCCESS ? nullptr : "Bild kann nicht geschrieben werden");
    return Write_Ok_If(status == CAIRO_STATUS_SUCCESS);
}

int Host_OLI_Picture_Areas(const char *oli_path, OliPictureArea *areas, int max)
{
    Fonts fonts;
    Layout L;
    L.fonts = &fonts;
    const char *error = nullptr;
    if (!lay_out_file(oli_path, L, &error))
        return -1;
    int n = 0;
    for (size_t p = 0; p < L.pages.size(); ++p)
        for (const Item &it : L.pages[p].items)
            if (it.kind == Item::GRAPHIC) {
                if (areas && n < max)
                    areas[n] = OliPictureArea{(int)p + 1, it.x, it.y, it.x2, it.y2};
                n++;
            }
    return n;
}

int Host_OLI_PDF_Name(const char *oli_path, char *out, int size)
{
    if (!oli_path || !out || size <= 0)
        return 0;
    std::string s = oli_path;
    size_t base = s.find_last_of("/\\");
    size_t dot = s.rfind('.');
    if (dot != std::string::npos && (base == std::string::npos || dot > base + 1))
        s.erase(dot);
    s += ".pdf";
    if ((int)s.size() >= size)
        return 0;
    memcpy(out, s.c_str(), s.size() + 1);
    return 1;
}

const char *Host_PDF_Viewer(void)
{
    const char *v = getenv("STAHL_EC3_PDF_VIEWER");
    return v ? v : "";
}
