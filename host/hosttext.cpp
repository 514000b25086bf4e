// Conversions between code page 850 (and the print font's symbol bytes) and
// UTF-8, with the count of characters that code page 850 lacks.
#include "host/hosttext.h"

#include <deque>

#include <cstring>

static const unsigned short cp850_high[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

unsigned Host_CP850_Codepoint(unsigned char c)
{
    return c < 0x80 ? c : cp850_high[c - 0x80];
}

// The real symbol of a byte that the print font draws as a symbol; 0 for the
// bytes it draws as code page 850 characters.
unsigned Host_Print_Font_Symbol(unsigned char c)
{
    // clang-format off
    static const struct {
        unsigned char byte;
        unsigned symbol;
    } symbols[] = {
        {0xB2, 0x03A3}, // Σ
        {0xC9, 0x03C0}, // π
        {0xBA, 0x03B1}, // α
        {0xBB, 0x03B2}, // β
        {0xBC, 0x03C7}, // χ
        {0xC0, 0x03B3}, // γ
        {0xEC, 0x221E}, // ∞
        {0xF3, 0x2264}, // ≤
        {0xF2, 0x2265}, // ≥
        {0x88, 0x21D2}, // ⇒
        {0xCC, 0x03C3}, // σ
        {0xD6, 0x03C4}, // τ
        {0xD2, 0x03C8}, // ψ
        {0xBE, 0x03B5}, // ε
        {0xC1, 0x03B7}, // η
        {0xD3, 0x03B6}, // ζ
        {0xD0, 0x03C9}, // ω
        {0xBD, 0x03C9}, // ω of the weighting factors
        {0xA3, 0x0394}, // Δ
        {0x8C, 0x2300}, // diameter
        {0x89, 0x2030}, // per mille
        {0xCA, 0x03D1}, // ϑ, the twist
        {0xC5, 0x03BB}, // λ
        {0xCB, 0x03C1}, // ρ, also the shear reduction of the plastic check
        {0xE0, 0x03B1}, // α of the concrete and timber tables
        {0xC7, 0x03BD}, // ν
        {0xC6, 0x03BC}, // µ, the friction coefficient
        {0xB0, 0x03B8}, // θ
        {0xB8, 0x03C8}, // ψ of the combination factors
        {0xF7, 0x2248}, // ≈: less, but within the tolerance
        {0xFA, 0x00B3}, // the raised 3
        {0xE8, 0x03C6}, // φ, the rotation
    };
    // clang-format on
    for (const auto &s : symbols)
        if (s.byte == c)
            return s.symbol;
    return 0;
}

static int to_utf8(const char *in, int len, char *out, int size, bool print_font)
{
    if (!out || size <= 0)
        return 0;
    int n = 0;
    if (!in) {
        out[0] = 0;
        return 0;
    }
    if (len < 0)
        len = (int)strlen(in);
    for (int i = 0; i < len; i++) {
        unsigned cp = print_font ? Host_Print_Font_Symbol((unsigned char)in[i]) : 0;
        if (!cp)
            cp = Host_CP850_Codepoint((unsigned char)in[i]);
        char buf[3];
        int k;
        if (cp < 0x80) {
            buf[0] = (char)cp;
            k = 1;
        } else if (cp < 0x800) {
            buf[0] = (char)(0xC0 | (cp >> 6));
            buf[1] = (char)(0x80 | (cp & 0x3F));
            k = 2;
        } else {
            buf[0] = (char)(0xE0 | (cp >> 12));
            buf[1] = (char)(0x80 | ((cp >> 6) & 0x3F));
            buf[2] = (char)(0x80 | (cp & 0x3F));
            k = 3;
        }
        if (n + k >= size)
            break;
        memcpy(out + n, buf, k);
        n += k;
    }
    out[n] = 0;
    return n;
}

int Host_CP850_To_UTF8(const char *in, int len, char *out, int size)
{
    return to_utf8(in, len, out, size, false);
}

int Host_Print_Font_To_UTF8(const char *in, int len, char *out, int size)
{
    return to_utf8(in, len, out, size, true);
}

void Host_Copy_Text(char *dst, const char *src, int size)
{
    if (!dst || size <= 0)
        return;
    if (!src) {
        dst[0] = 0;
        return;
    }
    size_t n = strnlen(src, (size_t)size - 1);
    memcpy(dst, src, n);
    dst[n] = 0;
}

unsigned char Host_Codepoint_To_CP850(unsigned cp)
{
    if (cp < 0x80)
        return (unsigned char)cp;
    for (int i = 0; i < 128; i++)
        if (cp850_high[i] == cp)
            return (unsigned char)(0x80 + i);
    return 0;
}

HostUTF8Char Host_Read_UTF8(const unsigned char *p, const unsigned char *end)
{
    HostUTF8Char c{*p, 1, false, 1};
    if (*p < 0x80)
        return c;
    const int more = *p >= 0xF0 ? 3 : *p >= 0xE0 ? 2 : *p >= 0xC0 ? 1 : -1;
    if (more < 0) {
        c.length = 0;
        return c;
    }
    c.length = more + 1;
    c.odd_lead = *p >= 0xF8;
    c.cp = *p & (0x3Fu >> more);
    while (c.read < c.length && p + c.read < end && (p[c.read] & 0xC0) == 0x80) {
        c.cp = c.cp << 6 | (p[c.read] & 0x3Fu);
        ++c.read;
    }
    return c;
}

// The characters typed most often that CP850 lacks, by the nearest it has.
static unsigned char nearest_cp850(unsigned cp)
{
    switch (cp) {
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2015:
    case 0x2212:
        return '-';
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x2032:
        return '\'';
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x2033:
        return '"';
    case 0x2002:
    case 0x2003:
    case 0x2009:
    case 0x202F:
        return ' ';
    default:
        return 0;
    }
}

static int dropped_characters = 0;
// The code points of the last characters left out (0: not known), for the
// box that names them; and the one met last, which the next count takes.
enum { DROPPED_KEPT = 64 };
static std::deque<unsigned> dropped_codepoints;
static unsigned lacking_codepoint = 0;

int Host_Dropped_Character_Count(void)
{
    return dropped_characters;
}
void Host_Reset_Text_State(void)
{
    dropped_characters = 0;
    std::deque<unsigned>().swap(dropped_codepoints);
    lacking_codepoint = 0;
}

void Host_Note_Lacking_Codepoint(unsigned cp) { lacking_codepoint = cp; }

void Host_Count_Dropped_Character(void)
{
    ++dropped_characters;
    dropped_codepoints.push_back(lacking_codepoint);
    if (dropped_codepoints.size() > DROPPED_KEPT)
        dropped_codepoints.pop_front();
    lacking_codepoint = 0;
}

unsigned Host_Dropped_Character_Codepoint(int index)
{
    const int first = dropped_characters - (int)dropped_codepoints.size();
    if (index < first || index >= dropped_characters)
        return 0;
    return dropped_codepoints[(size_t)(index - first)];
}

int Host_Next_UTF8_As_CP850(const unsigned char **p, const unsigned char *end)
{
    const HostUTF8Char c = Host_Read_UTF8(*p, end);
    if (c.length == 0 || c.odd_lead) {
        ++*p; // a stray continuation byte or an invalid lead
        return 0;
    }
    *p += c.read; // a sequence cut short is left out up to the byte that cut it
    if (c.read < c.length || !c.cp)
        return 0;
    unsigned char b = Host_Codepoint_To_CP850(c.cp);
    if (!b)
        b = nearest_cp850(c.cp);
    if (!b)
        lacking_codepoint = c.cp;
    return b ? b : -1;
}

int Host_UTF8_To_CP850(const char *in, char *out, int size)
{
    if (!out || size <= 0)
        return 0;
    int n = 0;
    const unsigned char *p = (const unsigned char *)(in ? in : ""), *end = p + strlen((const char *)p);
    while (p < end && n < size - 1) {
        const int b = Host_Next_UTF8_As_CP850(&p, end);
        if (b > 0)
            out[n++] = (char)b;
        else if (b < 0)
            Host_Count_Dropped_Character();
    }
    out[n] = 0;
    return n;
}
