// Reading a print list for the renderer: the blocks (paragraphs with their
// formats, tables, drawings) and the layout records between them, laid out
// page by page in one pass. A section that fits on one page stands whole on
// one: where it did not fit below the place it began, the layout goes back
// to the mark at the start of its heading's block and lays it again from a
// new page. Damage is told with its line and ends the reading.
#include "host/hostoli.h"
#include "host/pdf/hostpdfint.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/types.h>
#include <vector>

namespace oli_pdf {

namespace {

// A text line that lies ahead of the place being laid out.
struct AheadLine {
    bool heading, verdict;
    int lines;         // the lines it takes, about (a long line breaks); 0 for a record
    bool stop = false; // a page break: what follows is apart
};

// The print list, read whole into memory, line by line.
struct Reader {
    const char *data;
    size_t size;
    FILE *in; // the same bytes as a stream, for the drawings' reader
    int line_no = 0;
    long offset = 0; // of the next line
    std::string line;
    // the text lines looked at ahead by their offset: the style they were
    // looked at in and what was found
    std::unordered_map<long, std::pair<int, AheadLine>> ahead;

    Reader(const std::string &text, FILE *stream) : data(text.data()), size(text.size()), in(stream) {}
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;
    // The line at offset at without its line end, and the offset behind it;
    // false at the end.
    bool line_at(size_t at, std::string &out, size_t &behind) const
    {
        if (at >= size)
            return false;
        const char *b = data + at;
        const char *nl = (const char *)memchr(b, '\n', size - at);
        size_t n = nl ? (size_t)(nl - b) + 1 : size - at;
        behind = at + n;
        while (n > 0 && (b[n - 1] == '\n' || b[n - 1] == '\r'))
            n--;
        out.assign(b, n);
        return true;
    }
    // The next line without its line end; false at the end of the file.
    bool next()
    {
        size_t behind;
        if (!line_at((size_t)offset, line, behind))
            return false;
        line_no++;
        offset = (long)behind;
        return true;
    }
    // Hands the lines that follow and their offsets to look, one by one
    // while it answers true, without taking them.
    template <class Look>
    void peek(Look look) const
    {
        std::string l;
        size_t at = (size_t)offset, behind;
        while (line_at(at, l, behind) && look(l, (long)at))
            at = behind;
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

template <size_t N>
bool starts(const std::string &s, const char (&word)[N])
{
    return s.size() >= N - 1 && memcmp(s.data(), word, N - 1) == 0;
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
// (L.replay), but only where that leaves no more than a quarter of the page
// empty: a section that begins higher goes on to the next page where it
// breaks (its heading keeps its first lines, a check its verdict, by the
// rules of the lines). A section longer than two pages stays where it is.
void close_section(Layout &L)
{
    Layout::Section &s = L.section;
    if (s.on && L.section_mark.on && !s.begin_empty && (L.page == s.page || L.page == s.page + 1) &&
        !L.laid_again.count(s.line)) {
        const double height = L.page == s.page ? L.y - s.top : (s.foot - s.top) + (L.y - BODY_TOP);
        const double page_height = s.begin_bottom - BODY_TOP;
        if (s.begin + height > s.begin_bottom + 1e-6 && height <= page_height &&
            s.begin_bottom - s.begin <= SECTION_MOVE_ROOM * page_height + 1e-6) {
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

// A line that leads in what follows: its last word ends with a colon. It,
// a heading and a block's title keep the first lines after them on their page.
bool leads_in(const std::vector<Frag> &frags)
{
    for (auto f = frags.rbegin(); f != frags.rend(); ++f)
        if (f->kind == Frag::WORD)
            return !f->text.empty() && f->text.back() == ':';
    return false;
}

AheadLine ahead_line(const std::string &text, int style)
{
    ParaFormat pf;
    pf.style = style;
    const LineStyle ls = para_style(pf);
    unsigned colour = BLACK;
    // one list for all the lines: its fragments keep their room
    static thread_local std::vector<Frag> frags;
    parse_markup(text.data(), text.size(), true, colour, frags);
    size_t characters = 0;
    for (const Frag &f : frags)
        if (f.kind == Frag::WORD)
            for (unsigned char c : f.text)
                characters += (c & 0xC0) != 0x80;
        else if (f.kind == Frag::BLANK)
            characters += (size_t)f.blanks;
        else if (f.kind == Frag::TAB)
            characters++;
    return AheadLine{heading_line(ls, frags), verdict_line(frags), 1 + (int)(characters / 100)};
}

// The text line at offset at (text, without the blank before it) in a
// style as lines_ahead looks at it, read once.
const AheadLine &ahead_line(Reader &r, long at, const std::string &text, int style)
{
    auto [it, fresh] = r.ahead.try_emplace(at);
    if (fresh || it->second.first != style)
        it->second = {style, ahead_line(text, style)};
    return it->second.second;
}

// The lines of a paragraph (at their offsets) as lines_ahead looks at them.
std::vector<AheadLine> paragraph_ahead(Reader &r, const std::vector<std::string> &lines,
                                       const std::vector<bool> &records, const std::vector<long> &offsets, int style)
{
    std::vector<AheadLine> para;
    para.reserve(lines.size());
    for (size_t k = 0; k < lines.size(); ++k)
        if (records[k])
            para.push_back(AheadLine{false, false, 0});
        else if (lines[k] == "#NEWPAGE")
            para.push_back(AheadLine{false, false, 0, true});
        else
            para.push_back(ahead_line(r, offsets[k], lines[k], style));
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
    std::string stripped;
    auto add = [&](long at, const std::string &line, int st) {
        const bool blank = !line.empty() && line[0] == ' ';
        if (blank)
            stripped.assign(line, 1);
        ahead.push_back(ahead_line(r, at, blank ? stripped : line, st));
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
    r.peek([&](const std::string &line, long at) {
        if (starts(line, "#SHOWTABLE") || starts(line, "#SHOWGRAFIC") || starts(line, "#NEWPAGE"))
            return false;
        if (starts(line, "#SHOWPARA")) {
            state = FLAGS;
        } else if (state == TEXT) {
            if (starts(line, "#END_OF_TEXT"))
                state = END;
            else if (!starts(line, " #OLI_") && !add(at, line, style))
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
    // one list for all the paragraphs: its fragments keep their room
    static thread_local std::vector<Frag> frags;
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
        std::vector<long> offsets;
        for (long at = r.offset; (got = r.next_text(&text, &n)) == Reader::TEXT_LINE; at = r.offset) {
            line_nos.push_back(r.line_no);
            offsets.push_back(at);
            records.push_back(starts(r.line, "#OLI_"));
            lines.push_back(records.back() ? r.line : std::string(text, n));
        }
        // the lines ahead are looked at only near the foot of a page: a check
        // or a section that cannot reach the foot stands on one page anyway
        std::vector<AheadLine> para;
        bool para_read = false;
        auto ahead = [&]() -> const std::vector<AheadLine> & {
            if (!para_read)
                para = paragraph_ahead(r, lines, records, offsets, pf.style);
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
            const bool heading = heading_line(ls, frags), title = title_line(frags);
            L.lead_in = !heading && !title && leads_in(frags);
            L.keep_line = heading || title || L.lead_in;
            // a chapter's heading (the title style) only ends the section before it
            if ((heading && pf.style != 5) || title)
                (void)open_section(L, line_nos[k]);
            else if (heading)
                close_section(L);
            if (L.replay)
                return;
            if (heading && L.y > BODY_TOP + 1e-6)
                move_y(L, HEADING_GAP_CM);
            if (heading)
                L.check.on = false; // a new section
            else if (!L.check.on && near_foot(CHECK_LINES, 0.0))
                arm_check(L, r, ahead(), k, pf.style);
            lay_line(L, ls, pf, tabs, frags);
            L.keep_line = L.lead_in = false;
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
            for (int k = 0; k < (f.kind == Frag::BLANK ? f.blanks : 1); ++k)
                w += blank; // added one by one, as the line is laid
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
            for (int k = 0; k < (f.kind == Frag::BLANK ? f.blanks : 1); ++k)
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
    (void)fseek(r.in, r.offset, SEEK_SET);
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
            add_entry(L, OutlineEntry{parent, code == 16, title, L.page, L.y});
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
    cut_outline(L, m.outline);
    L.graphics.resize(m.graphics);
    static_cast<Flow &>(L) = std::move(m.flow);
    L.replay = false;
    r.offset = m.offset;
    r.line_no = m.line_no;
}

} // namespace

bool lay_out(Layout &L, FILE *in)
{
    // the print list is read whole: the layout looks ahead and goes back in it
    std::string text;
    char chunk[65536];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, in)) > 0;)
        text.append(chunk, n);
    FILE *stream = text.empty() ? nullptr : fmemopen(text.data(), text.size(), "r");
    if (!text.empty() && !stream)
        return false;
    L.pages.push_back(Page{});
    Reader r(text, stream);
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
            L.any_block = true;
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
    if (stream)
        fclose(stream);
    return true;
}

} // namespace oli_pdf
