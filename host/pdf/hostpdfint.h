// What the parts of the print-list renderer share (host/pdf/hostpdf.h): the
// page geometry, the mark-up of a text line, the fonts and their widths, the
// laid-out pages with the layout's state, the placing of lines of text, and
// the entries of reading, drawing and writing. Only the renderer's own files
// include it.
#pragma once
#include "host/hostdraw.h"
#include "host/hostgraf.h"

#include <cairo.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace oli_pdf {

// --- page geometry (cm) ---
// A portrait A4 page; a landscape page is turned, and keeps the margins.
constexpr double PAGE_WIDTH = 21.0, PAGE_HEIGHT = 29.7;
constexpr double TEXT_LEFT = 2.5, TEXT_WIDTH = 17.0; // the text width of the print-list writer
constexpr double BODY_TOP = 2.2, BODY_BOTTOM = 27.6; // between header and footer
// A section is laid again from a new page only where the room it leaves
// empty below its beginning is at most this share of the page's body.
constexpr double SECTION_MOVE_ROOM = 0.25;
constexpr double HEADER_BASELINE = 1.45, HEADER_RULE = 1.65, FOOTER_BASELINE = 28.5;

inline double page_width(bool landscape)
{
    return landscape ? PAGE_HEIGHT : PAGE_WIDTH;
}
inline double page_height(bool landscape)
{
    return landscape ? PAGE_WIDTH : PAGE_HEIGHT;
}
// The right edge of the text area and the bottom of the body of a page.
inline double text_right(bool landscape)
{
    return page_width(landscape) - (PAGE_WIDTH - TEXT_LEFT - TEXT_WIDTH);
}
inline double body_bottom(bool landscape)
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
// A heading and the lead-in lines right under it are kept as one while they
// take no more than this height.
constexpr double KEEP_ALONG_CM = 3.0;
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

constexpr unsigned BLACK = 0x000000, RED = 0xE60000;

enum { FONT_BOLD = 1, FONT_ITALIC = 2, FONT_MONO = 4, FONT_FACES = 8 };

// Font size of the paragraph styles in points: a style of n characters per
// line over the text width gets 9 pt x 96 / n (style 4, the body text, is
// 9 pt with lines of 0.38 cm).
inline double style_points(int style)
{
    static const int chars[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
    int n = style >= 0 && style <= 10 ? chars[style] : 96;
    return 9.0 * 96.0 / n;
}

// --- text: code page 850, the print font's own codes and the mark-up ---

// The character shown for a byte of a text: a control byte becomes the
// replacement character, a tab a blank; convert: the print font's own codes
// become their symbols.
unsigned shown_codepoint(unsigned char c, bool convert);
void append_utf8(std::string &out, unsigned cp);
// The next character of a UTF-8 text of up to three bytes a character, as
// append_utf8 writes it, and the place behind it. false at anything else (a
// longer or an overlong form, a surrogate, a cut sequence).
bool next_codepoint(const unsigned char *&p, const unsigned char *end, unsigned &cp);
// A number as strtod reads it in the "C" locale, whatever locale the process
// has; *end behind it, p when there is none.
double read_number(const char *p, const char **end);
// Numbers of a record or a brace group, read as read_number reads them; a
// number that is not finite ends them.
std::vector<double> numbers_of(const char *p, size_t limit = 4096);
// The same into v (room for limit), p moved behind the last number read;
// the count read.
size_t numbers_into(const char *&p, double *v, size_t limit);

// A code (a unit, a fill, a mode) read as a number, cut to its whole part;
// -1, a code of no meaning, when it lies beyond an int (a damaged number).
inline int code_of(double v)
{
    return v > -2147483649.0 && v < 2147483648.0 ? (int)v : -1;
}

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
    int blanks = 1; // a blank: the blanks in a row it stands for
};

// Splits a line of the print list into words, blanks, tabs, rules and fills.
// The spans end with the line; the colour goes on (it is switched back by
// its own reset).
void parse_markup(const char *s, size_t n, bool convert, unsigned &colour, std::vector<Frag> &out);
// A text without its mark-up, in UTF-8 (bookmarks, the header line).
std::string plain_text(const std::string &cp850);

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
    ~GlyphCache();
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
    void look_up(unsigned cp, Glyph &g);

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

    Fonts();
    ~Fonts();
    Fonts(const Fonts &) = delete;
    Fonts &operator=(const Fonts &) = delete;

    // Width of a text in cm: the sum of the advances of its characters,
    // added up from the left as cairo places the glyphs of a text.
    double width(int font, double pt, const char *utf8, size_t length);
    double width(int font, double pt, const std::string &utf8)
    {
        return width(font, pt, utf8.data(), utf8.size());
    }

private:
    // The glyphs of a font in a size (sizes told apart to 1/100 pt).
    GlyphCache &cache(int font, double pt);
    int last_font = -1;
    double last_pt = 0;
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

inline bool later(const Pos &a, const Pos &b)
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
    bool keep_line = false;  // the line being placed is a heading (or a lead-in line)
    bool lead_in = false;    // ... a lead-in line (it ends with a colon), no heading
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
    // for each outline entry, a page that none of the entries up to it lies
    // beyond (it only grows): the entries on a page are looked for from the
    // first that may reach it
    std::vector<int> outline_reach;
    bool any_block = false; // the file holds a block (is a print list at all)
    Mark block_mark;   // at the start of the block being laid
    Mark section_mark; // at the start of the block of the open section's heading
    // the headings of the sections laid from a new page: each is laid again
    // once at most, so the layout ends
    std::set<int> laid_again;
};

// A new outline entry.
void add_entry(Layout &L, const OutlineEntry &e);
// Outline entry i goes to (page, y); one of before a mark keeps its place
// there.
void place_entry(Layout &L, size_t i, int page, double y);
// The outline's entries from n on are dropped.
void cut_outline(Layout &L, size_t n);

inline Page &current(Layout &L)
{
    return L.pages[(size_t)L.page];
}

inline double bottom(Layout &L)
{
    return body_bottom(current(L).landscape);
}

// Goes on on another page: the right margins (also those on the stack) keep
// their distance from the right edge of the text when the page is turned
// another way.
void switch_page(Layout &L, int page, bool landscape);
void new_page(Layout &L);
// Starts a new page when h cm do not fit below the position (a block higher
// than a page starts at the top of one).
void ensure(Layout &L, double h);
void mark_end(Layout &L);
// The current position is where the next block's content starts: bookmarks
// waiting for it point here, and the first line of a block marks its top.
void resolve_pending(Layout &L);
void block_placed(Layout &L);
void move_to(Layout &L, const Pos &p);
void add_line(Layout &L, double x1, double y1, double x2, double y2, double width, unsigned rgb);
void add_rect(Layout &L, double x1, double y1, double x2, double y2, unsigned rgb);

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

double frag_points(const LineStyle &ls, const Frag &f);
// Puts one finished line on the page: fills, words with their underlines,
// rules. x0 and x1 are the edges that rules and fills span.
void emit_line(Layout &L, const LineStyle &ls, const std::vector<Placed> &placed,
               const std::vector<const Frag *> &marks, double x0, double x1, double height);
// The tab stops of a paragraph in cm from the block's left margin: stops
// beyond the line are pulled in proportionally, so that the last one keeps
// 2.5 cm for its text.
std::vector<double> fitted_tabs(const std::vector<double> &tabs, double width);
// Lays one line of text out between the block's margins, breaking it where
// it is too long (lines laid counted in *emitted).
void lay_line(Layout &L, const LineStyle &ls, const ParaFormat &pf, const std::vector<double> &tabs,
              const std::vector<Frag> &frags, int *emitted = nullptr);
LineStyle para_style(const ParaFormat &pf);
// A line of the renderer's own (the damage mark).
void lay_own_line(Layout &L, const char *cp850, unsigned rgb);

// --- reading the print list ---

// Lays the print list out, up to its damage (told in L); false when it
// cannot be held in memory (nothing laid out).
bool lay_out(Layout &L, FILE *in);

// --- drawing ---

// The PDF through the host's own writer; false when it could not be written.
bool write_pdf(const Layout &L, Fonts &fonts, const char *path, const std::string &name, const char *mark);
// The PDF through cairo's PDF surface.
bool write_pdf_cairo(const Layout &L, Fonts &fonts, const char *path, const std::string &name, const char *mark);
// Page index (from 0) of the layout drawn by cairo at s device units per cm.
void draw_page_cairo(cairo_t *cr, Fonts &fonts, const Layout &L, int index, double s, const std::string &name);

} // namespace oli_pdf
