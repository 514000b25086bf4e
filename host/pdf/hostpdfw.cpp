// The host's PDF writer.
#include "host/pdf/hostpdfw.h"
#include "host/hostcairoapi.h"
#include "host/hosttext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <initializer_list>
#include <mutex>
#include <zlib.h>

// --- the TrueType faces ---

// A TrueType font file as far as the writer needs it.
struct HostTrueType {
    std::string data; // the file
    // The tag has a terminating zero added by read(); offset counts from the start of the file,
    // and read() refuses a table that reaches beyond the file's end.
    struct Table {
        char tag[5];
        uint32_t offset, length;
    };
    std::vector<Table> tables;
    unsigned units = 2048; // per em
    unsigned glyphs = 0;
    std::vector<uint16_t> advances; // of each glyph, font units
    uint32_t hmtx = 0;              // the table of advances and left side bearings
    // Glyphs from this number on repeat the last advance and have just a 2-byte bearing in hmtx,
    // so both read() and subset_font() must treat them apart.
    unsigned metrics = 0;           // glyphs with an advance of their own
    // Glyph g lies between loca[g] and loca[g + 1]; the extra entry gives the last glyph its end.
    std::vector<uint32_t> loca;     // glyphs + 1 offsets into glyf
    uint32_t glyf = 0, glyf_length = 0;
    // Stays empty when no usable character map is found, which read() takes as failure; otherwise
    // it has 65536 entries, with 0 for a character the font lacks.
    std::vector<uint16_t> cmap; // U+0000 to U+FFFF to glyphs
    std::string name;           // PostScript name
    int bbox[4] = {0, 0, 0, 0};
    int ascent = 0, descent = 0, cap_height = 0;
    double italic_angle = 0;
    bool fixed_pitch = false;

    // Font files are big-endian. A place beyond the data reads as 0 instead of failing, so a
    // damaged font yields zeros and not a read outside the string.
    unsigned u16(size_t at) const
    {
        return at + 2 <= data.size() ? (unsigned)(unsigned char)data[at] << 8 | (unsigned char)data[at + 1] : 0;
    }
    // The way through int16_t brings back the sign: 0xFFFF becomes -1.
    int s16(size_t at) const
    {
        return (int16_t)(uint16_t)u16(at);
    }
    uint32_t u32(size_t at) const
    {
        return (uint32_t)u16(at) << 16 | u16(at + 2);
    }
    // The pointer leads into the tables vector and holds as long as no table is added.
    const Table *table(const char *tag) const
    {
        for (const Table &t : tables)
            if (memcmp(t.tag, tag, 4) == 0)
                return &t;
        return nullptr;
    }
    // Glyph 0, the font's missing glyph, stands for characters without one, and for those above
    // U+FFFF.
    unsigned glyph(unsigned cp) const
    {
        return cp < cmap.size() ? cmap[cp] : 0;
    }
    double advance(unsigned gid) const
    {
        return gid < advances.size() ? advances[gid] : 0;
    }
    // To be called once on a fresh object, since data and tables are appended to. After false the
    // fields are partly filled, and true_type() drops the object.
    bool read(const char *path);

private:
    void read_cmap(const Table &t);
    void read_name(const Table &t);
};

// Loads the whole file, checks the table directory, then takes the metrics and glyph offsets. The
// checks made here are what lets subset_font() and composite_parts() index loca, advances and the
// table bytes without tests of their own.
bool HostTrueType::read(const char *path)
{
    FILE *f = fopen(path, "rb");
    if (!f)
        return false;
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        data.append(buf, n);
    fclose(f);
    uint32_t version = u32(0);
    if (version != 0x00010000 && version != 0x74727565) // a single TrueType font
        return false;
    unsigned count = u16(4);
    for (unsigned i = 0; i < count; ++i) {
        size_t at = 12 + 16 * (size_t)i;
        Table t;
        if (at + 16 > data.size())
            return false;
        memcpy(t.tag, data.data() + at, 4);
        t.tag[4] = 0;
        t.offset = u32(at + 8);
        t.length = u32(at + 12);
        // Summed in size_t, as two large 32-bit values could wrap round in 32 bits and pass the
        // test.
        if ((size_t)t.offset + t.length > data.size())
            return false;
        tables.push_back(t);
    }
    const Table *head = table("head"), *hhea = table("hhea"), *maxp = table("maxp"), *hmtx_t = table("hmtx"),
                *loca_t = table("loca"), *glyf_t = table("glyf"), *cmap_t = table("cmap");
    // The least lengths cover the fields used later: head up to byte 51, hhea up to 35, maxp up to
    // 5. subset_font() overwrites bytes at these places and relies on them being there.
    if (!head || !hhea || !maxp || !hmtx_t || !loca_t || !glyf_t || !cmap_t || head->length < 54 || hhea->length < 36 ||
        maxp->length < 6)
        return false;
    // Widths and heights are divided by units, so a value of zero must not get past this point.
    units = u16(head->offset + 18);
    if (units < 16)
        return false;
    for (int k = 0; k < 4; ++k)
        bbox[k] = s16(head->offset + 36 + 2 * (size_t)k);
    bool long_loca = s16(head->offset + 50) == 1;
    glyphs = u16(maxp->offset + 4);
    ascent = s16(hhea->offset + 4);
    descent = s16(hhea->offset + 6);
    metrics = u16(hhea->offset + 34);
    hmtx = hmtx_t->offset;
    // Full entries take 4 bytes and the rest 2: 100 glyphs with 98 metrics need 98 * 4 + 2 * 2 =
    // 396 bytes. Zero metrics are refused because metrics - 1 is used as an index below.
    if (metrics == 0 || metrics > glyphs || (size_t)metrics * 4 + (size_t)(glyphs - metrics) * 2 > hmtx_t->length)
        return false;
    advances.resize(glyphs);
    // From the last metric on, std::min repeats its advance, so advances has a value for each
    // glyph.
    for (unsigned g = 0; g < glyphs; ++g)
        advances[g] = (uint16_t)u16(hmtx + 4 * (size_t)std::min(g, metrics - 1));
    if ((size_t)(glyphs + 1) * (long_loca ? 4 : 2) > loca_t->length)
        return false;
    loca.resize(glyphs + 1);
    // The short form stores offsets halved: a stored 150 means byte 300 of glyf.
    for (unsigned g = 0; g <= glyphs; ++g)
        loca[g] = long_loca ? u32(loca_t->offset + 4 * (size_t)g) : 2 * u16(loca_t->offset + 2 * (size_t)g);
    glyf = glyf_t->offset;
    glyf_length = glyf_t->length;
    // Rising offsets within glyf make every difference loca[g + 1] - loca[g] a valid length; a
    // falling pair would wrap to a huge one.
    for (unsigned g = 0; g < glyphs; ++g)
        if (loca[g] > loca[g + 1] || loca[g + 1] > glyf_length)
            return false;
    // Must come after glyphs is set, because read_cmap() turns glyph numbers beyond it into 0.
    read_cmap(*cmap_t);
    if (const Table *post = table("post"); post && post->length >= 16) {
        // A signed number with 16 bits of fraction: 0xFFF40000 gives -12 degrees.
        italic_angle = (int32_t)u32(post->offset + 4) / 65536.0;
        fixed_pitch = u32(post->offset + 12) != 0;
    }
    // The ascent stands in where the OS/2 table is too old or too short to hold a capital height.
    cap_height = ascent;
    if (const Table *os2 = table("OS/2"); os2 && os2->length >= 90 && u16(os2->offset) >= 2)
        cap_height = s16(os2->offset + 88);
    if (const Table *name_t = table("name"))
        read_name(*name_t);
    // Without a usable name in the font, the file's name up to its first dot serves:
    // "/fonts/Sans.ttf" gives "Sans".
    if (name.empty()) {
        const char *base = strrchr(path, '/');
        name = base ? base + 1 : path;
        name = name.substr(0, name.find('.'));
    }
    return !cmap.empty();
}

// Picks one subtable and spreads its segments into the flat cmap array, so that later lookups are
// a single index. On a missing or cut-off subtable it returns with cmap still empty.
void HostTrueType::read_cmap(const Table &t)
{
    // the Unicode subtable of format 4 (Windows, or Unicode platform)
    unsigned count = u16(t.offset + 2);
    // Zero can mean "none yet", as the file's first 16 bits belong to the version checked by
    // read() and so cannot pass for format 4.
    size_t best = 0;
    for (unsigned i = 0; i < count; ++i) {
        size_t rec = t.offset + 4 + 8 * (size_t)i;
        unsigned platform = u16(rec), encoding = u16(rec + 2);
        size_t sub = t.offset + u32(rec + 4);
        if (sub + 14 > (size_t)t.offset + t.length || u16(sub) != 4)
            continue;
        // The Windows subtable wins wherever it stands in the list; one of the Unicode platform is
        // taken just while nothing else has been found.
        if ((platform == 3 && encoding == 1) || (platform == 0 && !best))
            best = sub;
    }
    if (!best)
        return;
    // Bounded by the cmap table as well as by the subtable's own length, whichever ends first.
    size_t end = std::min((size_t)t.offset + t.length, best + u16(best + 2));
    unsigned segs = u16(best + 6) / 2;
    // Four parallel arrays with one 16-bit value per segment; the 2 extra bytes skip a padding
    // word between the ends and the starts. The subtable stores twice the segment count, hence the
    // halving above.
    size_t ends = best + 14, starts = ends + 2 * (size_t)segs + 2, deltas = starts + 2 * (size_t)segs,
           ranges = deltas + 2 * (size_t)segs;
    if (ranges + 2 * (size_t)segs > end)
        return;
    cmap.assign(0x10000, 0);
    for (unsigned s = 0; s < segs; ++s) {
        unsigned last = u16(ends + 2 * (size_t)s), first = u16(starts + 2 * (size_t)s);
        unsigned delta = u16(deltas + 2 * (size_t)s), range = u16(ranges + 2 * (size_t)s);
        // U+FFFF is left out: it is no character, and the closing segment of the format ends
        // there.
        for (unsigned c = first; c <= last && c < 0xFFFF; ++c) {
            unsigned g;
            if (range == 0) {
                // The delta works modulo 65536, so it can also lower a number: character 0x41 with
                // delta 0xFFE3 gives 0x10024, cut to glyph 0x24.
                g = (c + delta) & 0xFFFF;
            } else {
                // A range other than 0 is a distance in bytes from the segment's own range word to
                // the glyph number of its first character; each further character lies 2 bytes on.
                size_t at = ranges + 2 * (size_t)s + range + 2 * (size_t)(c - first);
                // A stored 0 means the missing glyph and must stay 0, so the delta is added to
                // other numbers only.
                g = at + 2 <= end ? u16(at) : 0;
                if (g)
                    g = (g + delta) & 0xFFFF;
            }
            // With this test each value in cmap is a valid index into the per-glyph vectors, which
            // PdfWriter::glyphs() relies on.
            cmap[c] = (uint16_t)(g < glyphs ? g : 0);
        }
    }
}

// Takes the first record with id 6 that holds an acceptable name; if there is none, name stays
// empty and read() falls back on the file name.
void HostTrueType::read_name(const Table &t)
{
    unsigned count = u16(t.offset + 2), strings = u16(t.offset + 4);
    for (unsigned i = 0; i < count; ++i) {
        size_t rec = t.offset + 6 + 12 * (size_t)i;
        if (rec + 12 > (size_t)t.offset + t.length)
            break;
        unsigned platform = u16(rec), id = u16(rec + 6), length = u16(rec + 8), at = u16(rec + 10);
        size_t from = t.offset + strings + at;
        if (id != 6 || from + length > (size_t)t.offset + t.length)
            continue;
        std::string s;
        if (platform == 3 || platform == 0) {
            // These platforms store 16-bit characters, of which the low byte is kept; an odd last
            // byte is left out.
            for (unsigned k = 0; k + 1 < length; k += 2)
                s.push_back((char)u16(from + k));
        } else {
            s.assign(data, from, length);
        }
        // a PostScript name has printable ASCII without delimiters only
        bool plain = !s.empty();
        for (char c : s)
            plain = plain && c > ' ' && c < 127 && !strchr("[](){}<>/%#", c);
        // The name is later written straight after a slash in the PDF without escapes, so an
        // unsuitable one is passed over and the search goes on.
        if (plain) {
            name = s;
            return;
        }
    }
}

namespace {

// The font file of a face as cairo's toy face finds it through fontconfig:
// read at the first use and kept for the run; null when it cannot be read.
const HostTrueType *true_type(int face)
{
    // The cache is shared by all writers of the process, hence the lock; it is held during the
    // reading too, so two threads cannot load the same face twice.
    static std::mutex lock;
    static std::unique_ptr<HostTrueType> fonts[HOST_FACES];
    static bool tried[HOST_FACES];
    std::lock_guard<std::mutex> guard(lock);
    // The mask keeps the index inside the arrays; it tells the faces apart as long as HOST_FACES
    // is a power of two.
    face &= HOST_FACES - 1;
    if (tried[face])
        return fonts[face].get();
    // Set before the attempt, so a face that cannot be read stays null and is not searched for
    // again.
    tried[face] = true;
    char pattern[96];
    snprintf(pattern, sizeof pattern, "%s:slant=%d:weight=%d", Host_Face_Family(face),
             face & HOST_FACE_ITALIC ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN,
             face & HOST_FACE_BOLD ? FC_WEIGHT_BOLD : FC_WEIGHT_MEDIUM);
    std::string file;
    if (Host_Font_Match(pattern, FC_FILE, &file) && !file.empty()) {
        auto font = std::make_unique<HostTrueType>();
        // Stored after a successful read, so callers get a fully checked font or null.
        if (font->read(file.c_str()))
            fonts[face] = std::move(font);
    }
    return fonts[face].get();
}

// The system's zlib, loaded at the first PDF; its functions are null without it.
struct Zlib {
    decltype(&::deflateInit_) init = nullptr;
    decltype(&::deflate) deflate = nullptr;
    decltype(&::deflateReset) reset = nullptr;
    decltype(&::deflateEnd) end = nullptr;
    decltype(&::deflateBound) bound = nullptr;
};
const Zlib &zlib()
{
    // A local static is set up once even with several threads. The library is not closed again,
    // because the function pointers stay in use until the end of the process.
    static const Zlib z = [] {
        Zlib r;
        if (void *lib = dlopen("libz.so.1", RTLD_NOW | RTLD_LOCAL)) {
            r.init = (decltype(r.init))dlsym(lib, "deflateInit_");
            r.deflate = (decltype(r.deflate))dlsym(lib, "deflate");
            r.reset = (decltype(r.reset))dlsym(lib, "deflateReset");
            r.end = (decltype(r.end))dlsym(lib, "deflateEnd");
            r.bound = (decltype(r.bound))dlsym(lib, "deflateBound");
            // All or nothing: PdfDeflater::run() tests init alone, so a partly found set must not
            // remain.
            if (!r.init || !r.deflate || !r.reset || !r.end || !r.bound)
                r = Zlib();
        }
        return r;
    }();
    return z;
}

// Indexed by the number of decimals, which must therefore lie between 0 and 6.
const long long Decimal_Scale[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// A number in units of 10^-decimals, rounded (within +-1e9 and 0 for one
// that is not finite).
long long scaled_int(double v, int decimals)
{
    if (!std::isfinite(v))
        v = 0;
    // With the clamp the largest result is 1e9 * 1e6 = 1e15, which a double holds exactly and a
    // long long has room for.
    double scaled = std::clamp(v, -1e9, 1e9) * (double)Decimal_Scale[decimals];
    // The cast cuts towards zero, so half a unit is added away from zero first: 1.5 becomes 2 and
    // -1.5 becomes -2 with no decimals.
    return (long long)(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
}

// A number given in units of 10^-decimals, without trailing zeros.
void put_scaled(std::string &out, long long n, int decimals)
{
    const long long p = Decimal_Scale[decimals];
    char buf[48];
    char *e = buf;
    // The sign is written apart, as the whole part alone would lose it: -500 with 3 decimals has
    // the whole part 0 and must come out as -0.5.
    if (n < 0) {
        *e++ = '-';
        n = -n;
    }
    e = std::to_chars(e, buf + 32, n / p).ptr;
    long long frac = n % p;
    if (frac) {
        char digits[8];
        // Filled from the right so that leading zeros of the fraction survive: 1050 with 3
        // decimals leaves 50, digits "050", and gives 1.05.
        for (int k = decimals - 1; k >= 0; --k) {
            digits[k] = (char)('0' + frac % 10);
            frac /= 10;
        }
        int len = decimals;
        // Ends in time because frac was not zero, so at least one digit is not '0'.
        while (digits[len - 1] == '0')
            --len;
        *e++ = '.';
        for (int k = 0; k < len; ++k)
            *e++ = digits[k];
    }
    out.append(buf, (size_t)(e - buf));
}

// A number with up to decimals places, without trailing zeros.
void put_num(std::string &out, double v, int decimals = 3)
{
    put_scaled(out, scaled_int(v, decimals), decimals);
}

// Numbers separated by blanks.
void put_nums(std::string &out, std::initializer_list<double> values, int decimals = 3)
{
    bool first = true;
    for (double v : values) {
        if (!first)
            out.push_back(' ');
        first = false;
        put_num(out, v, decimals);
    }
}

// A box (x1, y1, x2, y2) grown to hold a point.
void grow(double *box, double x, double y)
{
    // fmin and fmax pass over a NaN, so a coordinate that is not a number leaves the box as it
    // was.
    box[0] = fmin(box[0], x);
    box[1] = fmin(box[1], y);
    box[2] = fmax(box[2], x);
    box[3] = fmax(box[3], y);
}

void put_int(std::string &out, long long v)
{
    char buf[24];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// Writes the low 16 bits; larger characters have to be split by the caller, as text_string() does.
void put_hex4(std::string &out, unsigned v)
{
    static const char hex[] = "0123456789ABCDEF";
    char b[4] = {hex[(v >> 12) & 15], hex[(v >> 8) & 15], hex[(v >> 4) & 15], hex[v & 15]};
    out.append(b, 4);
}

// The next character of a UTF-8 text; U+FFFD for a byte that starts none
// (the text goes on behind that byte).
unsigned next_char(const unsigned char *&p, const unsigned char *end)
{
    const HostUTF8Char c = Host_Read_UTF8(p, end);
    // A malformed or cut-off sequence costs one byte, so the callers' loops still move on and pick
    // up at the next byte.
    if (c.length == 0 || c.read < c.length) {
        ++p;
        return 0xFFFD;
    }
    p += c.length;
    return c.cp;
}

// A PDF text string: ASCII as it is, anything else in UTF-16 with its mark.
std::string text_string(const std::string &utf8)
{
    bool ascii = true;
    // An empty text counts as ASCII and becomes "()".
    for (unsigned char c : utf8)
        ascii = ascii && c >= 0x20 && c < 0x7F;
    std::string s;
    if (ascii) {
        s = "(";
        for (char c : utf8) {
            // Parentheses and the backslash have a meaning inside a PDF string and need a
            // backslash before them.
            if (c == '(' || c == ')' || c == '\\')
                s.push_back('\\');
            s.push_back(c);
        }
        return s + ")";
    }
    s = "<FEFF";
    const unsigned char *p = (const unsigned char *)utf8.data(), *end = p + utf8.size();
    while (p < end) {
        unsigned cp = next_char(p, end);
        if (cp >= 0x10000) {
            // Characters above U+FFFF take two UTF-16 units: U+1F600 leaves 0xF600, whose upper
            // bits give D83D and whose lower ten bits give DE00.
            cp -= 0x10000;
            put_hex4(s, 0xD800 | (cp >> 10));
            put_hex4(s, 0xDC00 | (cp & 0x3FF));
        } else {
            put_hex4(s, cp);
        }
    }
    return s + ">";
}

// The check sum of a font table: its big-endian 32-bit words added modulo 2^32, a short last word
// filled with zeros. The bytes 00 00 00 01 02 give 1 + 0x02000000. This agrees with the zero
// padding subset_font() puts behind each table.
uint32_t table_sum(const std::string &t)
{
    uint32_t sum = 0;
    for (size_t i = 0; i < t.size(); i += 4) {
        uint32_t w = 0;
        for (size_t k = 0; k < 4; ++k)
            w = w << 8 | (i + k < t.size() ? (unsigned char)t[i + k] : 0);
        sum += w;
    }
    return sum;
}

// Appends the lowest bytes of v, high byte first, as fonts and the glyph map want it: 300 in 2
// bytes is 01 2C.
void put_be(std::string &out, uint32_t v, int bytes)
{
    for (int k = bytes - 1; k >= 0; --k)
        out.push_back((char)(v >> (8 * k)));
}

// Calls part(place of the part's glyph number in the file, glyph number)
// for each part of a composite glyph.
template <class Part> void composite_parts(const HostTrueType &tt, unsigned g, Part part)
{
    size_t at = tt.glyf + tt.loca[g], end = tt.glyf + tt.loca[g + 1];
    // Leaves for an empty glyph, which has no header, and for a simple outline, whose contour
    // count is not negative.
    if (end - at < 10 || tt.s16(at) >= 0)
        return;
    // The parts start behind the 10-byte glyph header.
    at += 10;
    while (at + 4 <= end) {
        unsigned flags = tt.u16(at);
        part(at + 2, tt.u16(at + 2));
        // The length of a part depends on its flags: 4 bytes of flags and glyph number, 2 or 4 of
        // placement, then up to 8 of scaling. Flags 0x29 make 4 + 4 + 2 = 10 bytes.
        at += 4 + (flags & 1 ? 4 : 2) + (flags & 8 ? 2 : flags & 0x40 ? 4 : flags & 0x80 ? 8 : 0);
        // This flag says that another part follows.
        if (!(flags & 0x20))
            break;
    }
}

// The font file with only the glyphs marked in used, and the parts of
// composite glyphs (marked as well), numbered anew in their order: number[g]
// is the new number of glyph g.
std::string subset_font(const HostTrueType &tt, std::vector<bool> &used, std::vector<unsigned> &number)
{
    // A list of glyphs still to be searched for parts, which finds parts of parts as well.
    std::vector<unsigned> todo;
    for (unsigned g = 0; g < tt.glyphs; ++g)
        if (used[g])
            todo.push_back(g);
    while (!todo.empty()) {
        unsigned g = todo.back();
        todo.pop_back();
        composite_parts(tt, g, [&](size_t, unsigned part) {
            // Marking a glyph before it is queued lets it in once, so the loop ends even if
            // composites refer to each other in a circle.
            if (part < tt.glyphs && !used[part]) {
                used[part] = true;
                todo.push_back(part);
            }
        });
    }
    number.assign(tt.glyphs, 0);
    unsigned kept = 0;
    // Numbers go up with the old ones, so glyph 0 stays 0 if it is marked, which write_font() sees
    // to. Dropped glyphs keep the 0 from assign().
    for (unsigned g = 0; g < tt.glyphs; ++g)
        if (used[g])
            number[g] = kept++;
    std::string glyf, loca, hmtx;
    for (unsigned g = 0; g < tt.glyphs; ++g) {
        if (!used[g])
            continue;
        // The glyph's offset is the size of glyf before it is appended; the entry after the loop
        // closes the last glyph.
        put_be(loca, (uint32_t)glyf.size(), 4);
        const size_t start = tt.glyf + tt.loca[g], base = glyf.size();
        glyf.append(tt.data, start, tt.loca[g + 1] - tt.loca[g]);
        composite_parts(tt, g, [&](size_t at, unsigned part) {
            unsigned n = part < tt.glyphs ? number[part] : 0;
            // composite_parts() reports places in the original file; base + at - start is the same
            // byte in the copy. The parts must be renamed here, because the old numbers mean other
            // glyphs in the new font.
            glyf[base + at - start] = (char)(n >> 8);
            glyf[base + at - start + 1] = (char)n;
        });
        while (glyf.size() % 4)
            glyf.push_back(0);
        // The bearing stands behind the advance in a full entry, or in the 2-byte list after
        // those. With 98 metrics, glyph 99 has it at 98 * 4 + 1 * 2 = 394. The new table gets full
        // entries throughout.
        size_t lsb = g < tt.metrics ? tt.hmtx + 4 * (size_t)g + 2 : tt.hmtx + 4 * (size_t)tt.metrics + 2 * (size_t)(g - tt.metrics);
        put_be(hmtx, tt.advances[g], 2);
        put_be(hmtx, tt.u16(lsb), 2);
    }
    put_be(loca, (uint32_t)glyf.size(), 4);
    struct Out {
        const char *tag;
        std::string data;
    };
    std::vector<Out> out;
    // The tags are in alphabetical order, as a font's table directory has to be sorted. Hinting
    // tables the font lacks are left out.
    for (const char *tag : {"cvt ", "fpgm", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "prep"}) {
        if (!strcmp(tag, "glyf")) {
            out.push_back({tag, glyf});
        } else if (!strcmp(tag, "loca")) {
            out.push_back({tag, loca});
        } else if (!strcmp(tag, "hmtx")) {
            out.push_back({tag, hmtx});
        } else if (const HostTrueType::Table *t = tt.table(tag)) {
            std::string d = tt.data.substr(t->offset, t->length);
            if (!strcmp(tag, "head")) {
                memset(&d[8], 0, 4); // the whole file's check sum: not kept
                d[50] = 0;           // long offsets in loca
                d[51] = 1;
            } else if (!strcmp(tag, "hhea")) {
                d[34] = (char)(kept >> 8); // every glyph has its advance
                d[35] = (char)kept;
            } else if (!strcmp(tag, "maxp")) {
                d[4] = (char)(kept >> 8);
                d[5] = (char)kept;
            }
            out.push_back({tag, d});
        }
    }
    std::string file;
    unsigned n = (unsigned)out.size(), power = 1, log = 0;
    // Finds the largest power of two up to n for the directory's search fields: 9 tables give
    // power 8 and log 3, so 128, 3 and 9 * 16 - 128 = 16 are written.
    while (power * 2 <= n) {
        power *= 2;
        ++log;
    }
    put_be(file, 0x00010000, 4);
    put_be(file, n, 2);
    put_be(file, power * 16, 2);
    put_be(file, log, 2);
    put_be(file, n * 16 - power * 16, 2);
    // The data starts behind 12 bytes of header and 16 per table. The offsets round each size up
    // to a multiple of 4, and the loop that writes the data must pad in the same way.
    uint32_t offset = 12 + 16 * n;
    for (const Out &o : out) {
        file.append(o.tag, 4);
        put_be(file, table_sum(o.data), 4);
        put_be(file, offset, 4);
        put_be(file, (uint32_t)o.data.size(), 4);
        offset += (uint32_t)((o.data.size() + 3) & ~(size_t)3);
    }
    for (const Out &o : out) {
        file += o.data;
        while (file.size() % 4)
            file.push_back(0);
    }
    return file;
}

} // namespace

// One deflate stream for the file's streams, set up at the first (zlib's
// fastest level: the contents are text of few kinds of operators).
struct PdfDeflater {
    // Zeroed, so that zlib uses its own memory functions.
    z_stream zs{};
    // True once init has succeeded; from then on the stream is reset for reuse and must be ended
    // by the destructor.
    bool ready = false;
    ~PdfDeflater()
    {
        if (ready)
            zlib().end(&zs);
    }
    // data deflated into out; false when it cannot be
    bool run(const std::string &data, std::string &out)
    {
        const Zlib &z = zlib();
        if (!z.init)
            return false;
        if (!ready) {
            // deflateInit is a macro and cannot be looked up by name, so the function behind it is
            // called with the version and structure size the macro would pass.
            if (z.init(&zs, 1, ZLIB_VERSION, (int)sizeof zs) != Z_OK)
                return false;
            ready = true;
        } else if (z.reset(&zs) != Z_OK) {
            return false;
        }
        // The bound is asked for after the stream is set up and makes room for the worst case, so
        // that the single deflate call below can finish.
        out.resize(z.bound(&zs, (uLong)data.size()));
        zs.next_in = (Bytef *)data.data();
        // The counter has 32 bits; write_stream() keeps larger data away from here.
        zs.avail_in = (uInt)data.size();
        zs.next_out = (Bytef *)out.data();
        zs.avail_out = (uInt)out.size();
        if (z.deflate(&zs, Z_FINISH) != Z_STREAM_END)
            return false;
        // Cuts the buffer from the bound to the bytes produced.
        out.resize(zs.total_out);
        return true;
    }
};

// --- the writer ---

PdfWriter::PdfWriter() = default;

// Closes a file that finish() was not called for; it then lacks its cross-reference table and is
// no complete PDF.
PdfWriter::~PdfWriter()
{
    if (file_)
        fclose(file_);
}

// Starts the file and sets aside the fixed object numbers, so pages can name the page tree (2) and
// the resources (3) long before finish() writes them. Entry 0 of offsets_ belongs to no object.
bool PdfWriter::open(const char *path)
{
    file_ = fopen(path, "wb");
    if (!file_)
        return false;
    path_name_ = path;
    offsets_.assign(5, 0); // 1 catalogue, 2 page tree, 3 resources, 4 information
    // The bytes above 127 in the second line mark the file as binary for programs that would
    // otherwise treat it as text.
    write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    return !failed_;
}

void PdfWriter::set_info(const char *title, const char *creator, const char *keywords)
{
    title_ = title ? title : "";
    creator_ = creator ? creator : "";
    keywords_ = keywords ? keywords : "";
}

// A failure sticks: later writes do nothing and finish() returns false, so callers in between need
// not check. offset_ counts the bytes for the cross-reference table, which is why output has to go
// through here.
void PdfWriter::write(const char *s, size_t n)
{
    if (!file_ || failed_)
        return;
    if (fwrite(s, 1, n, file_) != n)
        failed_ = true;
    offset_ += (long long)n;
}

void PdfWriter::write(const std::string &s)
{
    write(s.data(), s.size());
}

// Reserves a number without writing anything, so objects can refer to others that come later.
// begin_object() must follow for it before finish() lists the offsets.
int PdfWriter::new_object()
{
    offsets_.push_back(0);
    return (int)offsets_.size() - 1;
}

// Notes the place before the header is written, since the cross-reference table has to point at
// the object's number.
void PdfWriter::begin_object(int id)
{
    offsets_[(size_t)id] = offset_;
    std::string s;
    put_int(s, id);
    s += " 0 obj\n";
    write(s);
}

// A stream object's body after its begin_object: the dictionary with
// dict_extra, the data (deflated when asked and zlib is at hand), the end.
void PdfWriter::write_stream(const std::string &dict_extra, const std::string &data, bool compress)
{
    std::string head = "<< " + dict_extra;
    const std::string *body = &data;
    // The upper limit keeps the size within zlib's counters; a stream of up to 64 bytes goes out
    // as it is.
    if (compress && data.size() > 64 && data.size() < 0x40000000) {
        if (!deflater_)
            deflater_ = std::make_unique<PdfDeflater>();
        // If deflating fails the plain data is written, and the filter entry is left out to match.
        if (deflater_->run(data, zbuf_)) {
            body = &zbuf_;
            head += " /Filter /FlateDecode";
        }
    }
    head += " /Length ";
    put_int(head, (long long)body->size());
    head += " >>\nstream\n";
    write(head);
    write(*body);
    write("\nendstream\nendobj\n");
}

// Resets path, state, saved states and text, as nothing carries over between the content streams
// of two pages. em_, the record of what the stream has set so far, has to start afresh with them.
void PdfWriter::begin_page(double width, double height)
{
    page_w_ = width;
    page_h_ = height;
    content_.clear();
    path_.clear();
    has_point_ = has_ext_ = false;
    st_ = State();
    st_.clip[2] = width;
    st_.clip[3] = height;
    em_ = Emitted();
    stack_.clear();
    in_text_ = false;
    text_face_ = -1;
    // y downwards from the top left corner
    content_ = "1 0 0 -1 0 ";
    // PDF counts y from the bottom: on a page 800 high, y = 100 from the top lands at 700. The
    // flip goes into the content alone; ctm, extents and clip work in coordinates from the top
    // left.
    put_num(content_, height);
    content_ += " cm\n";
}

// Closes open text and unbalanced saves, then writes the content stream and the page object. The
// heights are kept because outline targets are turned over in finish().
void PdfWriter::end_page()
{
    end_text();
    while (!stack_.empty())
        restore();
    int contents = new_object();
    begin_object(contents);
    write_stream("", content_, true);
    int page = new_object();
    page_objects_.push_back(page);
    page_heights_.push_back(page_h_);
    begin_object(page);
    std::string s = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ";
    put_nums(s, {page_w_, page_h_});
    s += "] /Contents ";
    put_int(s, contents);
    s += " 0 R /Resources 3 0 R >>\nendobj\n";
    write(s);
}

// Returns the entry's number, to be passed as parent of later ones. An unknown parent puts the
// entry at the top level. As a parent must be older than its child, no circle can arise and
// write_outline_items() comes to an end.
int PdfWriter::add_outline(int parent, const char *title, int page, double x, double y, bool open)
{
    int id = (int)outline_.size();
    outline_.push_back(Outline{parent, title ? title : "", page, x, y, open, {}});
    if (parent >= 0 && parent < id)
        outline_[(size_t)parent].children.push_back(id);
    else
        outline_root_.push_back(id);
    return id;
}

// Asks true_type() once per face and writer, which spares the lock afterwards. A missing font is
// remembered and makes finish() return false.
const HostTrueType *PdfWriter::face(int f)
{
    FaceUse &use = faces_[f & (HOST_FACES - 1)];
    if (!use.looked_up) {
        use.looked_up = true;
        use.font = true_type(f);
    }
    if (!use.font)
        face_missing_ = true;
    return use.font;
}

// The width at size 1, or -1 without a font: two glyphs of 1024 units in a font of 2048 per em
// give 1.0.
double PdfWriter::advance(int f, const char *utf8, size_t length)
{
    const HostTrueType *tt = face(f);
    if (!tt)
        return -1;
    double units = 0;
    const unsigned char *p = (const unsigned char *)utf8, *end = p + length;
    while (p < end)
        units += tt->advance(tt->glyph(next_char(p, end)));
    return units / tt->units;
}

// --- state ---

void PdfWriter::end_text()
{
    // Matrix changes, saves and paths are not allowed inside a text object, so the methods that
    // write them call this first.
    if (in_text_) {
        content_ += "ET\n";
        in_text_ = false;
    }
}

// Keeps the wanted state together with the emitted one, since q saves the viewer's side at the
// same moment.
void PdfWriter::save()
{
    end_text();
    stack_.emplace_back(st_, em_);
    content_ += "q\n";
}

void PdfWriter::restore()
{
    if (stack_.empty())
        return;
    end_text();
    // Q takes the viewer back to its earlier colours and widths, so em_ has to go back too;
    // otherwise a needed operator would be left out as already set.
    st_ = stack_.back().first;
    em_ = stack_.back().second;
    stack_.pop_back();
    content_ += "Q\n";
    text_face_ = -1;
}

// Like the other setters below, this just records the value; an operator is written when something
// is painted with it and differs from what was emitted last.
void PdfWriter::set_rgb(double r, double g, double b)
{
    st_.rgb[0] = r;
    st_.rgb[1] = g;
    st_.rgb[2] = b;
}

void PdfWriter::set_line_width(double width)
{
    st_.width = width;
}

void PdfWriter::set_line_cap(HostLineCap cap)
{
    st_.cap = cap;
}

// A count of zero or less gives a solid line.
void PdfWriter::set_dash(const double *dashes, int count, double offset)
{
    st_.dash.assign(dashes, dashes + (count > 0 ? count : 0));
    st_.dash_offset = offset;
}

void PdfWriter::set_even_odd(bool even_odd)
{
    st_.even_odd = even_odd;
}

void PdfWriter::to_page(double x, double y, double *px, double *py) const
{
    const double *m = st_.ctm;
    *px = m[0] * x + m[2] * y + m[4];
    *py = m[1] * x + m[3] * y + m[5];
}

// The same step goes into ctm and into the content, and the two must stay alike for extents and
// clip tests to hold. It acts in the current axes: after a quarter turn, translate(10, 0) moves 10
// down the page.
void PdfWriter::translate(double x, double y)
{
    end_text();
    double *m = st_.ctm;
    m[4] += m[0] * x + m[2] * y;
    m[5] += m[1] * x + m[3] * y;
    content_ += "1 0 0 1 ";
    put_nums(content_, {x, y});
    content_ += " cm\n";
}

void PdfWriter::rotate(double radians)
{
    end_text();
    double c = cos(radians), s = sin(radians);
    double *m = st_.ctm;
    // The old values are copied first, as the new ones would otherwise mix in while being
    // computed.
    const double a = m[0], b = m[1], cc = m[2], d = m[3];
    m[0] = a * c + cc * s;
    m[1] = b * c + d * s;
    m[2] = cc * c - a * s;
    m[3] = d * c - b * s;
    // Six decimals, because these factors are multiplied by whole page distances and a coarser
    // rounding would shift far points.
    put_nums(content_, {c, s, -s, c}, 6);
    content_ += " 0 0 cm\n";
}

void PdfWriter::emit_fill_colour(const double *rgb)
{
    // PDF keeps separate colours for filling and stroking, so em_ has one record for each. Text
    // uses the fill colour.
    if (memcmp(em_.fill, rgb, sizeof em_.fill) == 0)
        return;
    memcpy(em_.fill, rgb, sizeof em_.fill);
    put_nums(content_, {rgb[0], rgb[1], rgb[2]});
    content_ += " rg\n";
}

void PdfWriter::emit_stroke_state()
{
    if (memcmp(em_.stroke, st_.rgb, sizeof em_.stroke) != 0) {
        memcpy(em_.stroke, st_.rgb, sizeof em_.stroke);
        put_nums(content_, {st_.rgb[0], st_.rgb[1], st_.rgb[2]});
        content_ += " RG\n";
    }
    if (em_.width != st_.width) {
        em_.width = st_.width;
        put_num(content_, st_.width);
        content_ += " w\n";
    }
    if (em_.cap != st_.cap) {
        em_.cap = st_.cap;
        // The enum's value is the operand itself, so HostLineCap has to keep to PDF's numbers 0, 1
        // and 2.
        put_int(content_, (int)st_.cap);
        content_ += " J\n";
    }
    std::string dash = "[";
    for (size_t k = 0; k < st_.dash.size(); ++k) {
        if (k)
            dash += ' ';
        put_num(dash, st_.dash[k]);
    }
    dash += "] ";
    // The offset of a solid line is written as 0, so that a change of it alone brings no new
    // operator. The comparison is made on the finished text.
    put_num(dash, st_.dash.empty() ? 0 : st_.dash_offset);
    if (dash != em_.dash) {
        em_.dash = dash;
        content_ += dash + " d\n";
    }
}

// --- the path ---

void PdfWriter::point(double ux, double uy)
{
    // The path keeps user coordinates, which the viewer reads under the matrix in force when it is
    // painted, while ext_ uses the matrix of this moment. The transform should therefore stay the
    // same between building a path and painting it.
    put_nums(path_, {ux, uy});
    double x, y;
    to_page(ux, uy, &x, &y);
    if (!has_ext_) {
        ext_[0] = ext_[2] = x;
        ext_[1] = ext_[3] = y;
        has_ext_ = true;
    }
    grow(ext_, x, y);
}

void PdfWriter::new_path()
{
    path_.clear();
    has_point_ = has_ext_ = false;
}

// Makes the next line_to() or arc() start with a move, so it is not joined to what came before.
void PdfWriter::new_sub_path()
{
    has_point_ = false;
}

void PdfWriter::move_to(double x, double y)
{
    point(x, y);
    path_ += " m\n";
    // sx_ and sy_ hold the start of the sub-path, where close_path() puts the current point back.
    cx_ = sx_ = x;
    cy_ = sy_ = y;
    has_point_ = true;
}

void PdfWriter::line_to(double x, double y)
{
    if (!has_point_) {
        move_to(x, y);
        return;
    }
    point(x, y);
    path_ += " l\n";
    cx_ = x;
    cy_ = y;
}

void PdfWriter::close_path()
{
    if (!has_point_)
        return;
    path_ += "h\n";
    cx_ = sx_;
    cy_ = sy_;
}

void PdfWriter::arc(double xc, double yc, double radius, double a1, double a2)
{
    // An infinite start angle would keep the loop below from ending.
    if (!std::isfinite(a1) || !std::isfinite(a2) || !std::isfinite(radius))
        return;
    // Angles run upwards: from 3 to 1 is taken as 3 to 1 + 2 pi. More than a full turn is cut to
    // one.
    while (a2 < a1)
        a2 += 2 * M_PI;
    if (a2 - a1 > 2 * M_PI)
        a2 = a1 + 2 * M_PI;
    double x0 = xc + radius * cos(a1), y0 = yc + radius * sin(a1);
    if (has_point_)
        line_to(x0, y0);
    else
        move_to(x0, y0);
    // One Bezier curve per quarter turn at most; the small amount taken off keeps rounding from
    // making five parts of a full circle. Equal angles still give one part.
    int parts = std::max(1, (int)ceil((a2 - a1) / (M_PI / 2) - 1e-9));
    // h is the length of the control arms along the tangents: about 0.5523 times the radius for a
    // quarter turn.
    double step = (a2 - a1) / parts, h = 4.0 / 3.0 * tan(step / 4) * radius;
    for (int k = 0; k < parts; ++k) {
        double t0 = a1 + k * step, t1 = t0 + step;
        double c0 = cos(t0), s0 = sin(t0), c1 = cos(t1), s1 = sin(t1);
        // Control points enlarge ext_ as well; the curve lies within them, so the box may be
        // larger than the arc but does not cut it.
        point(xc + radius * c0 - h * s0, yc + radius * s0 + h * c0);
        path_ += ' ';
        point(xc + radius * c1 + h * s1, yc + radius * s1 - h * c1);
        path_ += ' ';
        cx_ = xc + radius * c1;
        cy_ = yc + radius * s1;
        point(cx_, cy_);
        path_ += " c\n";
    }
}

void PdfWriter::rectangle(double x, double y, double width, double height)
{
    point(x, y);
    path_ += ' ';
    put_nums(path_, {width, height});
    path_ += " re\n";
    // Grows the box by the other three corners, (x + width, y), (x, y + height) and the opposite
    // one; under a rotation each of them may be the outermost.
    for (int k = 0; k < 3; ++k) {
        double px, py;
        to_page(x + (k != 1 ? width : 0), y + (k != 0 ? height : 0), &px, &py);
        grow(ext_, px, py);
    }
    cx_ = sx_ = x;
    cy_ = sy_ = y;
    has_point_ = true;
}

// In page coordinates; a path without points gives four zeros.
void PdfWriter::path_extents(double *x1, double *y1, double *x2, double *y2)
{
    bool e = has_ext_;
    *x1 = e ? ext_[0] : 0;
    *y1 = e ? ext_[1] : 0;
    *x2 = e ? ext_[2] : 0;
    *y2 = e ? ext_[3] : 0;
}

void PdfWriter::emit_path(const char *op)
{
    end_text();
    content_ += path_;
    content_ += op;
    content_ += '\n';
}

void PdfWriter::stroke()
{
    if (!path_.empty()) {
        end_text();
        // The state has to be written before the path: PDF allows no such operators between a
        // path's construction and its painting.
        emit_stroke_state();
        emit_path("S");
    }
    new_path();
}

void PdfWriter::fill()
{
    if (!path_.empty()) {
        end_text();
        emit_fill_colour(st_.rgb);
        emit_path(st_.even_odd ? "f*" : "f");
    }
    new_path();
}

void PdfWriter::clip_preserve()
{
    double x1, y1, x2, y2;
    path_extents(&x1, &y1, &x2, &y2);
    // Only the box around the clip is kept, cut down by the path's box. Where the two do not meet,
    // the far side is lifted to the near one: 0 to 100 with 150 to 200 gives 150 to 150, not a
    // negative width.
    st_.clip[0] = fmax(st_.clip[0], x1);
    st_.clip[1] = fmax(st_.clip[1], y1);
    st_.clip[2] = fmax(fmin(st_.clip[2], x2), st_.clip[0]);
    st_.clip[3] = fmax(fmin(st_.clip[3], y2), st_.clip[1]);
    // W marks the path as a clip and n ends it unpainted. path_ is left as it is, so it can still
    // be filled or stroked.
    emit_path(st_.even_odd ? "W* n" : "W n");
}

void PdfWriter::clip()
{
    clip_preserve();
    new_path();
}

void PdfWriter::clip_extents(double *x1, double *y1, double *x2, double *y2)
{
    *x1 = st_.clip[0];
    *y1 = st_.clip[1];
    *x2 = st_.clip[2];
    *y2 = st_.clip[3];
}

// --- text ---

void PdfWriter::set_font(int f, double size)
{
    st_.face = f & (HOST_FACES - 1);
    st_.font_size = size;
}

// The advance in user units at the current size; 0 when the face has no font.
double PdfWriter::text_advance(const char *utf8)
{
    double a = advance(st_.face, utf8, strlen(utf8));
    return a < 0 ? 0 : a * st_.font_size;
}

void PdfWriter::show_text(const char *utf8)
{
    size_t length = strlen(utf8);
    if (!has_point_ || !length)
        return;
    double a = advance(st_.face, utf8, length);
    // Text outside the clip's box is not written, but the current point below still moves on as if
    // it had been. advance() has to come first, since visible() uses the font it looks up.
    if (a >= 0 && visible(st_.face, st_.font_size, cx_, cy_, a)) {
        emit_fill_colour(st_.rgb);
        glyphs(st_.face, st_.font_size, cx_, cy_, utf8, length);
    }
    double x = cx_ + (a < 0 ? 0 : a * st_.font_size), y = cy_;
    // Drops the path and leaves the end of the text as the current point, so a following
    // show_text() continues on the same baseline.
    new_path();
    cx_ = x;
    cy_ = y;
    has_point_ = true;
}

// Uses neither the current point nor the state's colour and font. The colour is noted in em_, so a
// later fill() writes its own again if it differs. The text object stays open, letting many runs
// share one.
void PdfWriter::text_run(double x, double y, int f, double size, unsigned rgb, const char *utf8, size_t length)
{
    if (!length)
        return;
    f &= HOST_FACES - 1;
    const HostRGB rgb_c = Host_RGB_Fractions(rgb);
    double c[3] = {rgb_c.r, rgb_c.g, rgb_c.b};
    emit_fill_colour(c);
    glyphs(f, size, x, y, utf8, length);
}

void PdfWriter::flush_text()
{
    end_text();
}

// Whether a text of an advance (at size 1) may show inside the clip: its
// box from the start to the advance, between the face's ascent and descent,
// on the page.
bool PdfWriter::visible(int f, double size, double x, double y, double advance) const
{
    const HostTrueType *tt = faces_[f].font;
    // y goes downwards, so the ascent is subtracted; the descent is normally negative and puts the
    // bottom below the baseline.
    double top = y - size * tt->ascent / tt->units, bottom = y - size * tt->descent / tt->units;
    double left = x, right = x + size * advance;
    double box[4] = {HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    // All four corners go through the matrix, as a turned text has its extremes at other corners.
    for (int k = 0; k < 4; ++k) {
        double px, py;
        to_page(k & 1 ? right : left, k & 2 ? bottom : top, &px, &py);
        grow(box, px, py);
    }
    return box[2] >= st_.clip[0] && box[0] <= st_.clip[2] && box[3] >= st_.clip[1] && box[1] <= st_.clip[3];
}

// The glyphs of a text with the baseline starting at (x, y).
void PdfWriter::glyphs(int f, double size, double x, double y, const char *utf8, size_t length)
{
    const HostTrueType *tt = face(f);
    if (!tt)
        return;
    FaceUse &use = faces_[f];
    // The first use of a face sizes its tables by glyph and marks it for finish() to embed.
    if (!use.used) {
        use.used = true;
        use.unicode.assign(tt->glyphs, 0);
        use.shown.assign(tt->glyphs, false);
    }
    if (!in_text_) {
        content_ += "BT\n";
        in_text_ = true;
        text_placed_ = false;
        // Forces a Tf in each new text object, whatever font the last one ended with.
        text_face_ = -1;
    }
    if (text_face_ != f || text_size_ != size) {
        text_face_ = f;
        text_size_ = size;
        content_ += "/F";
        put_int(content_, f);
        content_ += ' ';
        put_num(content_, size, 4);
        content_ += " Tf\n";
    }
    // the first text of a text object is placed on the page, the others from
    // the one before in whole thousandths of a point, so that no rounding adds up
    const long long tx = scaled_int(x, 3), ty = scaled_int(y, 3);
    if (!text_placed_) {
        // The -1 turns the glyphs upright again, as the page's own flip would show them upside
        // down.
        content_.append("1 0 0 -1 ", 9);
        put_scaled(content_, tx, 3);
        content_ += ' ';
        put_scaled(content_, ty, 3);
        content_.append(" Tm <", 5);
        text_placed_ = true;
    } else {
        // Td counts from the start of the previous text, not from its end: after a text at (10,
        // 100), one at (10, 112) gets "0 -12 Td".
        put_scaled(content_, tx - text_x_, 3);
        content_ += ' ';
        put_scaled(content_, text_y_ - ty, 3); // text space goes upwards
        content_.append(" Td <", 5);
    }
    text_x_ = tx;
    text_y_ = ty;
    // the glyphs' numbers in hexadecimal, gathered before they go on
    static const char hex[] = "0123456789ABCDEF";
    char run[256];
    size_t n = 0;
    const unsigned char *p = (const unsigned char *)utf8, *end = p + length;
    while (p < end) {
        // Plain ASCII skips the decoder.
        unsigned cp = *p != 0 && *p < 0x80 ? *p++ : next_char(p, end);
        unsigned g = tt->glyph(cp);
        // The first character shown with a glyph is kept for the ToUnicode map, by which a viewer
        // copies and searches text.
        if (!use.unicode[g])
            use.unicode[g] = cp;
        use.shown[g] = true;
        // The buffer holds 64 glyphs and is emptied when the next one would not fit.
        if (n + 4 > sizeof run) {
            content_.append(run, n);
            n = 0;
        }
        // The font's original glyph number is written, as the subset is not known until the last
        // page; write_font() adds the map to the new numbers.
        run[n++] = hex[(g >> 12) & 15];
        run[n++] = hex[(g >> 8) & 15];
        run[n++] = hex[(g >> 4) & 15];
        run[n++] = hex[g & 15];
    }
    content_.append(run, n);
    content_.append("> Tj\n", 5);
}

// --- the end of the file ---

void PdfWriter::write_font(int f)
{
    // Writes the six objects of one embedded font. The number of the outer one is set by finish()
    // beforehand; the others are reserved here, as they refer to each other.
    FaceUse &use = faces_[f];
    const HostTrueType &tt = *use.font;
    // A copy, because subset_font() also marks the parts of composites, while use.shown has to
    // stay with the glyphs of the text.
    std::vector<bool> used = use.shown;
    // Glyph 0 has to be in a font, and with it shown is not empty, so shown.back() below is valid.
    used[0] = true;
    // the glyphs shown (their numbers are the CIDs of the contents), before
    // the parts of composites are added
    std::vector<unsigned> shown;
    for (unsigned g = 0; g < tt.glyphs; ++g)
        if (used[g])
            shown.push_back(g);
    std::vector<unsigned> number;
    std::string file = subset_font(tt, used, number);
    std::string cid_to_gid;
    // Two bytes for each number up to the highest shown: if 0, 36 and 72 are shown and have no
    // parts, the map has 73 entries, with 1 at 36, 2 at 72 and 0 elsewhere.
    for (unsigned g = 0; g <= shown.back(); ++g)
        put_be(cid_to_gid, use.shown[g] ? number[g] : 0, 2);
    // a tag of six capitals from the glyphs used
    uint32_t hash = 2166136261u;
    // The same glyphs of the same face give the same tag; the multiplication wraps at 32 bits.
    for (unsigned g : shown)
        hash = (hash ^ g) * 16777619u;
    hash ^= (uint32_t)f;
    std::string name;
    for (int k = 0; k < 6; ++k) {
        name.push_back((char)('A' + hash % 26));
        hash /= 26;
    }
    name += "+" + tt.name;

    int cid = new_object(), descriptor = new_object(), font_file = new_object(), to_unicode = new_object(),
        gid_map = new_object();
    begin_object(use.object);
    write("<< /Type /Font /Subtype /Type0 /BaseFont /" + name + " /Encoding /Identity-H /DescendantFonts [" +
          std::to_string(cid) + " 0 R] /ToUnicode " + std::to_string(to_unicode) + " 0 R >>\nendobj\n");
    // widths of the glyphs shown, in thousandths of the size
    std::string w = "[";
    // Neighbouring numbers share one list: glyphs 0, 36, 37 and 38 give "0 [..]" and "36 [.. ..
    // ..]".
    for (size_t k = 0; k < shown.size();) {
        size_t run = k + 1;
        while (run < shown.size() && shown[run] == shown[run - 1] + 1)
            ++run;
        put_int(w, shown[k]);
        w += " [";
        for (size_t j = k; j < run; ++j) {
            if (j > k)
                w += ' ';
            // An advance of 1229 in a font of 2048 units per em becomes 600.098.
            put_num(w, tt.advance(shown[j]) * 1000.0 / tt.units);
        }
        w += "]\n";
        k = run;
    }
    w += "]";
    begin_object(cid);
    write("<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
          " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " +
          std::to_string(descriptor) + " 0 R /CIDToGIDMap " + std::to_string(gid_map) + " 0 R /W " + w +
          " >>\nendobj\n");
    begin_object(gid_map);
    write_stream("", cid_to_gid, true);
    // Font units to thousandths of the size, cut to a whole number.
    auto scaled = [&](int v) { return std::to_string((long)(v * 1000.0 / tt.units)); };
    begin_object(descriptor);
    write("<< /Type /FontDescriptor /FontName /" + name + " /Flags " + std::to_string(tt.fixed_pitch ? 5 : 4) +
          " /FontBBox [" + scaled(tt.bbox[0]) + " " + scaled(tt.bbox[1]) + " " + scaled(tt.bbox[2]) + " " +
          scaled(tt.bbox[3]) + "] /ItalicAngle " + std::to_string((int)lround(tt.italic_angle)) + " /Ascent " +
          scaled(tt.ascent) + " /Descent " + scaled(tt.descent) + " /CapHeight " + scaled(tt.cap_height) +
          " /StemV 80 /FontFile2 " + std::to_string(font_file) + " 0 R >>\nendobj\n");
    begin_object(font_file);
    // Length1 is the size of the font before deflating, which write_stream() cannot know from the
    // compressed body.
    write_stream("/Length1 " + std::to_string(file.size()), file, true);
    // glyphs back to their characters
    std::vector<unsigned> mapped;
    // A glyph without a recorded character gets no entry, such as glyph 0 when it was merely added
    // above.
    for (unsigned g : shown)
        if (use.unicode[g])
            mapped.push_back(g);
    std::string cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                       "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                       "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                       "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // A block may hold 100 entries at most, so 250 glyphs make blocks of 100, 100 and 50.
    for (size_t k = 0; k < mapped.size(); k += 100) {
        size_t n = std::min(mapped.size() - k, (size_t)100);
        put_int(cmap, (long long)n);
        cmap += " beginbfchar\n";
        for (size_t j = k; j < k + n; ++j) {
            cmap += '<';
            put_hex4(cmap, mapped[j]);
            cmap += "> <";
            put_hex4(cmap, use.unicode[mapped[j]]);
            cmap += ">\n";
        }
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    begin_object(to_unicode);
    write_stream("", cmap, true);
}

// The outline entries of one level; the number of entries shown below them
// when their parent is open.
int PdfWriter::write_outline_items(const std::vector<int> &items, int parent_object, std::vector<int> &objects)
{
    int shown = 0;
    for (size_t k = 0; k < items.size(); ++k) {
        const Outline &e = outline_[(size_t)items[k]];
        int object = objects[(size_t)items[k]];
        // The children are written first, because the entry's own Count needs the number shown
        // below it.
        int below = write_outline_items(e.children, object, objects);
        // An open entry with three plain children counts as 4, a closed one as 1.
        shown += 1 + (e.open ? below : 0);
        std::string s = "<< /Title " + text_string(e.title) + " /Parent " + std::to_string(parent_object) + " 0 R";
        if (k > 0)
            s += " /Prev " + std::to_string(objects[(size_t)items[k - 1]]) + " 0 R";
        if (k + 1 < items.size())
            s += " /Next " + std::to_string(objects[(size_t)items[k + 1]]) + " 0 R";
        if (!e.children.empty())
            s += " /First " + std::to_string(objects[(size_t)e.children.front()]) + " 0 R /Last " +
                 std::to_string(objects[(size_t)e.children.back()]) + " 0 R /Count " +
                 std::to_string(e.open ? below : -below);
        // The page is tested here and not in add_outline(), so entries may name pages that are
        // added later; one that does not exist leaves the entry without a target.
        if (e.page >= 0 && e.page < (int)page_objects_.size()) {
            s += " /Dest [" + std::to_string(page_objects_[(size_t)e.page]) + " 0 R /XYZ ";
            put_num(s, e.x);
            s += ' ';
            // Back to PDF's direction: y = 100 on a page 800 high becomes 700. The closing 0
            // leaves the viewer's zoom as it is.
            put_num(s, page_heights_[(size_t)e.page] - e.y);
            s += " 0]";
        }
        s += " >>\nendobj\n";
        begin_object(object);
        write(s);
    }
    return shown;
}

// Writes what had to wait for the last page: fonts, the fixed objects 1 to 4, the outline and the
// cross-reference table. The table comes last because it needs the offset of each object.
bool PdfWriter::finish()
{
    if (!file_)
        return false;
    for (int f = 0; f < HOST_FACES; ++f)
        if (faces_[f].used)
            faces_[f].object = new_object();
    for (int f = 0; f < HOST_FACES; ++f)
        if (faces_[f].used)
            write_font(f);
    // The pages share this one resource object, so a font's name /F with its face number means the
    // same on each of them.
    begin_object(3);
    std::string s = "<< /Font <<";
    for (int f = 0; f < HOST_FACES; ++f)
        if (faces_[f].used)
            s += " /F" + std::to_string(f) + " " + std::to_string(faces_[f].object) + " 0 R";
    s += " >> >>\nendobj\n";
    write(s);
    begin_object(2);
    s = "<< /Type /Pages /Kids [";
    for (size_t k = 0; k < page_objects_.size(); ++k) {
        s += k % 10 ? " " : "\n";
        put_int(s, page_objects_[k]);
        s += " 0 R";
    }
    s += "] /Count " + std::to_string(page_objects_.size()) + " >>\nendobj\n";
    write(s);
    int outlines = 0;
    if (!outline_root_.empty()) {
        outlines = new_object();
        std::vector<int> objects(outline_.size());
        // Numbers for the whole outline are reserved first, as entries point forwards to their
        // next neighbour and their children.
        for (int &o : objects)
            o = new_object();
        int shown = write_outline_items(outline_root_, outlines, objects);
        begin_object(outlines);
        write("<< /Type /Outlines /First " + std::to_string(objects[(size_t)outline_root_.front()]) + " 0 R /Last " +
              std::to_string(objects[(size_t)outline_root_.back()]) + " 0 R /Count " + std::to_string(shown) +
              " >>\nendobj\n");
    }
    begin_object(1);
    s = "<< /Type /Catalog /Pages 2 0 R";
    if (outlines)
        s += " /Outlines " + std::to_string(outlines) + " 0 R /PageMode /UseOutlines";
    s += " >>\nendobj\n";
    write(s);
    begin_object(4);
    s = "<< /Title " + text_string(title_) + " /Creator " + text_string(creator_) + " /Producer " +
        text_string(creator_);
    if (!keywords_.empty())
        s += " /Keywords " + text_string(keywords_);
    s += " >>\nendobj\n";
    write(s);
    // Taken before the table is written, since startxref has to give the table's own place.
    long long xref = offset_;
    s = "xref\n0 " + std::to_string(offsets_.size()) + "\n0000000000 65535 f \n";
    char entry[24];
    for (size_t k = 1; k < offsets_.size(); ++k) {
        // An entry must be exactly 20 bytes long, so that a reader can jump to it by number: 10
        // digits, a blank, 5 digits, a blank, the letter, a blank and the line end.
        snprintf(entry, sizeof entry, "%010lld 00000 n \n", offsets_[k]);
        s += entry;
    }
    s += "trailer\n<< /Size " + std::to_string(offsets_.size()) + " /Root 1 0 R /Info 4 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
    write(s);
    bool ok = !failed_ && !face_missing_ && fflush(file_) == 0 && !ferror(file_);
    // fclose stands first so that the file is closed after an error as well; its result counts, as
    // buffered data may fail only here.
    ok = fclose(file_) == 0 && ok;
    // Keeps the destructor from closing the file again, and makes a second finish() return false.
    file_ = nullptr;
    return ok;
}
