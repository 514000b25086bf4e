// The text of a print-list line as the renderer shows it: the bytes of code
// page 850 and the print font's own codes as characters in UTF-8, the numbers
// of records and brace groups, and the mark-up that splits a line into words,
// blanks, tabs, rules and fills with their fonts, shifts and colours.
#include "host/pdf/hostpdfint.h"
#include "host/hosttext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <vector>

namespace oli_pdf {

namespace {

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
// group[size] is a zero byte.
template <class Add> void brace_group(const char *group, size_t size, Span &span, unsigned &colour, Add &&add)
{
    size_t i = 0;
    while (i < size && ((unsigned char)group[i] == 0xCE || group[i] == ' '))
        i++;
    if (i >= size)
        return;
    char kind = group[i];
    const char *p = group + i + 1;
    double n[16];
    const size_t got = numbers_into(p, n, 16);
    if (kind == 'C') {
        if (got >= 4 && n[0] == 1)
            colour = pack_rgb(n[1], n[2], n[3]);
        else
            colour = BLACK;
        span.rgb = colour;
    } else if ((kind == 'L' || kind == 'R') && got >= 5) {
        Frag &f = add(kind == 'L' ? Frag::RULE : Frag::FILL);
        for (int k = 0; k < 4; ++k)
            f.v[k] = n[(size_t)k + 1];
        f.fill = kind == 'R' ? fill_colour(code_of(n[0])) : 0;
    }
}

bool same_span(const Span &a, const Span &b)
{
    return a.font == b.font && a.shift == b.shift && a.underline == b.underline && a.small == b.small && a.rgb == b.rgb;
}

} // namespace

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

// A number as strtod reads it in the "C" locale, whatever locale the process
// has: white space, a sign, digits with a decimal point and an exponent (the
// common spellings, read by from_chars with the same rounding), else
// (hexadecimal, "inf", "nan", a value beyond the range of a double) strtod
// of the "C" locale itself. *end at the first character not read, p when no
// number was read.
double read_number(const char *p, const char **end)
{
    const char *s = p;
    while (*s == ' ' || (*s >= '\t' && *s <= '\r'))
        s++;
    const char *digits = *s == '+' || *s == '-' ? s + 1 : s;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const bool hexadecimal = digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    if (!hexadecimal && (digit(digits[0]) || (digits[0] == '.' && digit(digits[1])))) {
        const char *stop = digits;
        while (digit(*stop) || *stop == '.' || *stop == 'e' || *stop == 'E' || *stop == '+' || *stop == '-')
            stop++;
        double v;
        // from_chars takes a minus but no plus
        const std::from_chars_result r = std::from_chars(*s == '-' ? s : digits, stop, v, std::chars_format::general);
        if (r.ec == std::errc()) {
            *end = r.ptr;
            return v;
        }
    }
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    char *e;
    const double v = strtod_l(p, &e, c_locale);
    *end = e;
    return v;
}

size_t numbers_into(const char *&p, double *v, size_t limit)
{
    size_t got = 0;
    const char *end;
    while (got < limit) {
        double d = read_number(p, &end);
        if (end == p || !std::isfinite(d))
            break;
        v[got++] = d;
        p = end;
    }
    return got;
}

std::vector<double> numbers_of(const char *p, size_t limit)
{
    std::vector<double> v;
    double part[16];
    for (;;) {
        const size_t want = std::min(limit - v.size(), sizeof part / sizeof part[0]);
        const size_t got = numbers_into(p, part, want);
        v.insert(v.end(), part, part + got);
        if (got < want || v.size() == limit)
            return v;
    }
}

// The UTF-8 of the character shown for each byte, with and without the
// print font's own codes, made at the first call.
struct ShownBytes {
    char utf8[3];
    unsigned char length;
};
static_assert(sizeof(ShownBytes) == 4);

const ShownBytes *shown_bytes(bool convert)
{
    static const auto table = [] {
        std::array<std::array<ShownBytes, 256>, 2> t{};
        for (int k = 0; k < 256; ++k)
            for (int conv = 0; conv < 2; ++conv) {
                std::string s;
                append_utf8(s, shown_codepoint((unsigned char)k, conv != 0));
                ShownBytes &b = t[(size_t)conv][(size_t)k];
                b.length = (unsigned char)s.size();
                std::copy(s.begin(), s.end(), b.utf8);
            }
        return t;
    }();
    return table[convert ? 1 : 0].data();
}

// Splits a line of the print list into words, blanks, tabs, rules and fills.
// The spans end with the line; the colour goes on (it is switched back by
// its own reset).
void parse_markup(const char *s, size_t n, bool convert, unsigned &colour, std::vector<Frag> &out)
{
    // the fragments already in out are used again, with the room their
    // texts have; those left over go at the end
    size_t used = 0;
    Span span;
    span.rgb = colour;
    if (out.capacity() < 16)
        out.reserve(16);
    auto add = [&](Frag::Kind kind) -> Frag & {
        if (used == out.size())
            out.emplace_back();
        Frag &f = out[used++];
        f.kind = kind;
        f.span = span;
        f.text.clear();
        f.v[0] = f.v[1] = -1;
        f.v[2] = f.v[3] = 0;
        f.fill = 0;
        f.blanks = 1;
        return f;
    };
    // the word that the next character goes on, when it is known; found
    // again after a mark-up code or a blank
    Frag *word = nullptr;
    const ShownBytes *shown = shown_bytes(convert);
    char group[128]; // a brace group, ended by a zero byte
    // the bytes that end a word: a blank, a tab and the lead of a mark-up code
    static constexpr auto ends_run = [] {
        std::array<bool, 256> t{};
        t[0xCE] = t[' '] = t['\t'] = true;
        return t;
    }();
    for (size_t i = 0; i < n; ++i) {
        unsigned char c = (unsigned char)s[i];
        if (c == 0xCE) {
            word = nullptr;
            if (i + 1 >= n)
                break;
            char m = s[++i];
            switch (m) {
            case '{': {
                size_t close = i + 1;
                while (close < n && s[close] != '}')
                    close++;
                const size_t size = close - i - 1;
                if (size < sizeof group) {
                    memcpy(group, s + i + 1, size);
                    group[size] = 0;
                    brace_group(group, size, span, colour, add);
                } else {
                    const std::string long_group(s + i + 1, size);
                    brace_group(long_group.c_str(), size, span, colour, add);
                }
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
                add(Frag::TAB);
                break;
            default:
                break; // '@' (a heading number follows) and others show nothing
            }
            continue;
        }
        if (c == ' ' || c == '\t') {
            // the blanks in a row at once
            size_t end = i + 1;
            while (end < n && (s[end] == ' ' || s[end] == '\t'))
                end++;
            const int blanks = (int)(end - i);
            if (used > 0 && out[used - 1].kind == Frag::BLANK)
                out[used - 1].blanks += blanks;
            else
                add(Frag::BLANK).blanks = blanks;
            i = end - 1;
            word = nullptr;
            continue;
        }
        if (!word) {
            if (used == 0 || out[used - 1].kind != Frag::WORD || !same_span(out[used - 1].span, span))
                add(Frag::WORD);
            word = &out[used - 1];
        }
        // the characters up to the next blank or mark-up code at once
        char run[192];
        size_t length = 0;
        for (; i < n && length + sizeof(ShownBytes) <= sizeof run; ++i) {
            c = (unsigned char)s[i];
            if (ends_run[c])
                break;
            // all four bytes go over; those behind the character's are
            // written over by the next one
            const ShownBytes &b = shown[c];
            memcpy(run + length, &b, sizeof b);
            length += b.length;
        }
        word->text.append(run, length);
        --i; // the loop steps on to the byte that ended the run
    }
    out.erase(out.begin() + (std::ptrdiff_t)used, out.end());
}

// A text without its mark-up, in UTF-8 (bookmarks, the header line).
std::string plain_text(const std::string &cp850)
{
    unsigned colour = BLACK;
    static thread_local std::vector<Frag> frags;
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

} // namespace oli_pdf
