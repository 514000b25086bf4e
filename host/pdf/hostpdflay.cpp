// The layout of the print-list renderer: the pages as they fill, with a
// heading, a check or a short section carried whole to the next page, the
// places of bookmarks, and the lines of text with their words, fills and
// rules, broken where they are too long between words that do not hold a
// value together.
#include "host/pdf/hostpdfint.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace oli_pdf {

namespace {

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
        moved_right = fmax(moved_right, w.x + L.fonts->width(ts.font, ts.pt, a.text.data() + w.start, w.length));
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
    const size_t first = (size_t)(std::lower_bound(L.outline_reach.begin(), L.outline_reach.end(), from) -
                                  L.outline_reach.begin());
    for (size_t i = first; i < L.outline.size(); ++i) {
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

void add_text(Layout &L, double x, double baseline, int font, double pt, unsigned rgb, const std::string &text)
{
    Page &p = current(L);
    p.words.push_back(Word{x, baseline, L.styles.find(font, pt, rgb), (unsigned)p.text.size(), (unsigned)text.size(),
                           (unsigned)p.items.size()});
    p.text += text;
}

// A word of a line with the separation before it.
struct LineWord {
    size_t from, to;   // its fragments
    int blanks = 0;    // blanks before it
    bool tab = false;  // a tab before it
    double w = 0;      // its width
    std::string plain; // its text when it has more than one fragment, joined where a break is looked for
};

// A line of a broken line: its words and where it starts.
struct LineRow {
    size_t from, to;
    double x0;
};

// What a line is laid with.
struct LineLists {
    std::vector<LineWord> words;
    std::vector<const Frag *> marks;
    std::vector<double> small_blank, frag_w, xs;
    std::vector<LineRow> rows;
    std::vector<Placed> placed;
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
bool strong_gap(const std::string &before, const LineWord &w)
{
    return w.tab || w.blanks >= 2 || (!before.empty() && strchr(",;:", before.back()));
}

// The end of a line's lead (a label before its text): a tab or two blanks.
bool lead_gap(const LineWord &w)
{
    return w.tab || w.blanks >= 2;
}

} // namespace

// Outline entry i goes to (page, y); one of before a mark keeps its place
// there.
void add_entry(Layout &L, const OutlineEntry &e)
{
    L.outline.push_back(e);
    L.outline_reach.push_back(L.outline_reach.empty() ? e.page : std::max(L.outline_reach.back(), e.page));
}

void place_entry(Layout &L, size_t i, int page, double y)
{
    OutlineEntry &e = L.outline[i];
    for (Mark *m : {&L.block_mark, &L.section_mark})
        if (m->on && i < m->outline)
            m->saved_entries.push_back({i, {e.page, e.y}});
    e.page = page;
    e.y = y;
    for (size_t k = i; k < L.outline_reach.size() && L.outline_reach[k] < page; ++k)
        L.outline_reach[k] = page;
}

void cut_outline(Layout &L, size_t n)
{
    L.outline.resize(n);
    L.outline_reach.resize(n);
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

void add_line(Layout &L, double x1, double y1, double x2, double y2, double width, unsigned rgb)
{
    current(L).items.push_back(Item{Item::LINE, x1, y1, x2, y2, width, rgb, -1});
}

void add_rect(Layout &L, double x1, double y1, double x2, double y2, unsigned rgb)
{
    current(L).items.push_back(Item{Item::RECT, x1, y1, x2, y2, 0, rgb, -1});
}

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
        // headings stacked with no line between them are kept as one, and a
        // line that leads in what follows (no heading) among a heading's
        // first two lines keeps that heading with it (while they take a few
        // lines)
        const bool along = L.lead_in && L.keep.on && L.keep.page == L.page && L.keep.lines < 2 &&
                           L.y - L.keep.top < KEEP_ALONG_CM;
        if (!L.keep.on || L.keep.page != L.page || (L.keep.lines > 0 && !along)) {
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

namespace {

// One line while it is laid: what it is laid with and where.
struct LineLay {
    Layout &L;
    const LineStyle &ls;
    const ParaFormat &pf;
    const std::vector<double> &tabs;
    const std::vector<Frag> &frags;
    LineLists &lists;
    double blank; // the width of a blank
    double first; // x of the line's start
    double right; // x of the block's right margin
};

// The line's words (runs of word fragments, each with the blanks or the tab
// before it and its width), the widths of its fragments and of the blanks
// before each word, and its marks (fills and rules).
void collect_words(LineLay &c)
{
    Fonts &fonts = *c.L.fonts;
    const std::vector<Frag> &frags = c.frags;
    LineLists &lists = c.lists;
    lists.words.clear();
    lists.marks.clear();
    lists.small_blank.clear();
    lists.frag_w.assign(frags.size(), 0.0);
    LineWord pending{0, 0, 0, false, 0, {}};
    for (size_t i = 0; i < frags.size();) {
        const Frag &f = frags[i];
        if (f.kind == Frag::BLANK) {
            pending.blanks += f.blanks;
            i++;
        } else if (f.kind == Frag::TAB) {
            pending.tab = true;
            pending.blanks = 0;
            i++;
        } else if (f.kind != Frag::WORD) {
            lists.marks.push_back(&f);
            i++;
        } else {
            LineWord w = pending;
            w.from = i;
            while (i < frags.size() && frags[i].kind == Frag::WORD) {
                lists.frag_w[i] =
                    fonts.width(c.ls.font | frags[i].span.font, frag_points(c.ls, frags[i]), frags[i].text);
                w.w += lists.frag_w[i];
                i++;
            }
            w.to = i;
            lists.small_blank.push_back(f.span.shift || f.span.small ? c.blank * 0.8 : c.blank);
            lists.words.push_back(std::move(w));
            pending = LineWord{0, 0, 0, false, 0, {}};
        }
    }
}

// The text of word k.
const std::string &word_text(LineLay &c, size_t k)
{
    LineWord &w = c.lists.words[k];
    if (w.to - w.from == 1)
        return c.frags[w.from].text;
    if (w.plain.empty())
        for (size_t j = w.from; j < w.to; ++j)
            w.plain += c.frags[j].text;
    return w.plain;
}

// x of word k after a word that ends at x: at the next tab stop (of the
// paragraph, else of its step) after a tab, else after its blanks.
double word_x(const LineLay &c, size_t k, double x)
{
    const LineWord &w = c.lists.words[k];
    if (w.tab) {
        double rel = x - c.L.left, next = -1;
        for (double s : c.tabs)
            if (s > rel + 0.01 && (next < 0 || s < next))
                next = s;
        if (next < 0 && c.pf.step > 0.01)
            next = (floor(rel / c.pf.step + 1e-9) + 1.0) * c.pf.step;
        return next >= 0 ? c.L.left + next : x + c.blank;
    }
    return x + w.blanks * c.lists.small_blank[k];
}

// x of the first word: leading blanks and tabs of the first line stand as
// they are.
double first_word_x(const LineLay &c)
{
    return c.lists.words.empty() ? c.first : word_x(c, 0, c.first);
}

// The break of a row that starts with word s at row_start and holds the
// words before k (at the x of xs): before word b, s < b <= k. A separation
// between parts of the line past 40 % of the row comes first, then any gap
// between words that do not hold a value together, else the break before k.
size_t choose_break(LineLay &c, size_t s, size_t k, double row_start)
{
    const std::vector<LineWord> &words = c.lists.words;
    const std::vector<double> &xs = c.lists.xs;
    for (size_t b = k; b > s; --b)
        if (strong_gap(word_text(c, b - 1), words[b]) && may_break_between(word_text(c, b - 1), word_text(c, b)) &&
            xs[b - s - 1] + words[b - 1].w > row_start + 0.4 * (c.right - row_start))
            return b;
    for (size_t b = k; b > s; --b)
        if (may_break_between(word_text(c, b - 1), word_text(c, b)))
            return b;
    return k;
}

// Where the rows after the first start when the format gives no second
// indent: under the text after the first row's lead, when that leaves room.
double continuation_x(LineLay &c, size_t b, double x_first)
{
    const std::vector<double> &xs = c.lists.xs;
    double cont = x_first + 0.6;
    for (size_t k = 1; k < b; ++k)
        if (lead_gap(c.lists.words[k])) {
            if (xs[k] <= x_first + 0.45 * (c.right - x_first))
                cont = xs[k];
            break;
        }
    return fmin(cont, c.first + 0.45 * (c.right - c.first));
}

// The line's words broken into rows that fit between the margins.
void break_into_rows(LineLay &c)
{
    const std::vector<LineWord> &words = c.lists.words;
    std::vector<LineRow> &rows = c.lists.rows;
    rows.clear();
    double cont = c.first + c.pf.indent2;
    size_t s = 0;
    const double x_first = first_word_x(c);
    double x0 = x_first; // where the row starts
    while (s < words.size()) {
        const double row_start = x0;
        double x = row_start;
        size_t k = s;
        std::vector<double> &xs = c.lists.xs;
        xs.clear();
        for (; k < words.size(); ++k) {
            double at = k == s ? x : word_x(c, k, x);
            if (k > s && at + words[k].w > c.right + 1e-9)
                break;
            xs.push_back(at);
            x = at + words[k].w;
        }
        if (k >= words.size()) {
            rows.push_back(LineRow{s, k, row_start});
            break;
        }
        const size_t b = choose_break(c, s, k, row_start);
        rows.push_back(LineRow{s, b, row_start});
        if (s == 0 && c.pf.indent2 <= 0)
            cont = continuation_x(c, b, x_first);
        s = b;
        x0 = cont;
    }
}

// The rows placed and drawn, the line's marks with the first; a line
// without words is drawn with its marks alone.
void emit_rows(LineLay &c, int *emitted)
{
    Layout &L = c.L;
    const std::vector<LineRow> &rows = c.lists.rows;
    const std::vector<LineWord> &words = c.lists.words;
    std::vector<Placed> &placed = c.lists.placed;
    placed.clear();
    if (rows.empty()) {
        emit_line(L, c.ls, placed, c.lists.marks, L.left, L.right, c.ls.height);
        if (emitted)
            ++*emitted;
        return;
    }
    static const std::vector<const Frag *> no_marks;
    for (size_t r = 0; r < rows.size(); ++r) {
        placed.clear();
        double x = rows[r].x0;
        for (size_t k = rows[r].from; k < rows[r].to; ++k) {
            if (k > rows[r].from)
                x = word_x(c, k, x);
            for (size_t j = words[k].from; j < words[k].to; ++j) {
                double pt = frag_points(c.ls, c.frags[j]);
                int font = c.ls.font | c.frags[j].span.font;
                placed.push_back(Placed{&c.frags[j], x, c.lists.frag_w[j], pt, font});
                x += c.lists.frag_w[j];
            }
        }
        emit_line(L, c.ls, placed, r == 0 ? c.lists.marks : no_marks, L.left, L.right, c.ls.height);
        if (emitted)
            ++*emitted;
    }
}

} // namespace

// Lays one line of text out between the block's margins, breaking it where
// it is too long: at a separation between parts of the line where there is
// one, else between words that do not hold a value together. A broken line
// goes on under the text after its lead (the first part of the line), or at
// the second indent where the format gives one, and stays on one page when
// it fits there.
void lay_line(Layout &L, const LineStyle &ls, const ParaFormat &pf, const std::vector<double> &tabs,
              const std::vector<Frag> &frags, int *emitted)
{
    // the lists of a line are kept from one line to the next (a line lays
    // no other line while it is laid)
    static thread_local LineLists lists;
    LineLay c{L, ls, pf, tabs, frags, lists, L.fonts->width(ls.font, ls.pt, " "), L.left + pf.indent, L.right};
    collect_words(c);
    break_into_rows(c);
    if (lists.rows.size() > 1 && lists.rows.size() <= 8)
        ensure(L, ls.height * (double)lists.rows.size());
    emit_rows(c, emitted);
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

} // namespace oli_pdf
