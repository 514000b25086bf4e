// printf-style formatting of the print list and plot files with the C
// library's bytes, and the line builder HostLine.
#include "host/hostfmt.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The text made so far: a growing byte buffer whose appends are inline
// (a print line is a few pieces of a few bytes each).
class Text {
  public:
    Text() = default;
    Text(const Text &) = delete;
    Text &operator=(const Text &) = delete;
    ~Text() { std::free(bytes); }
    void clear() { used = 0; }
    // Never null: an empty text that has never held a byte is "".
    const char *data() const { return bytes ? bytes : ""; }
    size_t size() const { return used; }
    bool empty() const { return used == 0; }
    void append(const char *s, size_t n)
    {
        if (n == 0)
            return;
        if (n > room - used)
            grow(n);
        std::memcpy(bytes + used, s, n);
        used += n;
    }
    void append(size_t n, char c)
    {
        if (n == 0)
            return;
        if (n > room - used)
            grow(n);
        std::memset(bytes + used, c, n);
        used += n;
    }
    void push_back(char c) { append(1, c); }
    // n bytes at the end to be written by the caller (a conversion of the C
    // library with its terminator).
    char *extend(size_t n)
    {
        if (n > room - used)
            grow(n);
        used += n;
        return bytes + used - n;
    }
    void resize(size_t n)
    {
        if (n > used)
            (void)extend(n - used);
        used = n;
    }

  private:
    void grow(size_t n)
    {
        size_t want = room < 256 ? 256 : room;
        while (want - used < n)
            want *= 2;
        char *p = static_cast<char *>(std::realloc(bytes, want));
        if (!p)
            throw std::bad_alloc();
        bytes = p;
        room = want;
    }
    char *bytes = nullptr;
    size_t used = 0, room = 0;
};

// The buffer of the calling thread, emptied: reused from call to call.
Text &out_buffer()
{
    static thread_local Text buffer;
    buffer.clear();
    return buffer;
}

struct Spec {
    bool left = false, plus = false, blank = false, zero = false;
    int width = 0;
    int precision = -1; // none
    int longs = 0;           // "l" 1, "ll" 2
    bool size_t_arg = false; // "z"
};

void pad(Text &out, size_t n, char c)
{
    if (n > 0)
        out.append(n, c);
}

// sign: "", "-", "+" or " "; digits: the number without its sign.
void put_number(Text &out, const Spec &s, const char *sign, const char *digits, size_t n, bool zero_ok)
{
    const size_t sign_n = sign[0] ? 1 : 0; // signs are one character
    const size_t len = sign_n + n;
    const size_t fill = s.width > 0 && (size_t)s.width > len ? (size_t)s.width - len : 0;
    if (s.left) {
        out.append(sign, sign_n);
        out.append(digits, n);
        pad(out, fill, ' ');
    } else if (s.zero && zero_ok) {
        out.append(sign, sign_n);
        pad(out, fill, '0');
        out.append(digits, n);
    } else {
        pad(out, fill, ' ');
        out.append(sign, sign_n);
        out.append(digits, n);
    }
}

const char *sign_of(bool negative, const Spec &s)
{
    return negative ? "-" : s.plus ? "+" : s.blank ? " " : "";
}

// A signed conversion writes its sign (or the + or blank its flags ask for);
// an unsigned one has none.
template <class U> void put_integer(Text &out, const Spec &s, bool is_signed, bool negative, U magnitude)
{
    char digits[80];
    char *end = digits;
    if (!(s.precision == 0 && magnitude == 0))
        end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    size_t n = (size_t)(end - digits);
    const char *sign = is_signed ? sign_of(negative, s) : "";
    char padded[160];
    const char *text = digits;
    if (s.precision > 0 && (size_t)s.precision > n) {
        const size_t zeros = (size_t)s.precision - n;
        if (zeros + n > sizeof padded)
            return put_number(out, s, sign, digits, n, false);
        std::memset(padded, '0', zeros);
        std::memcpy(padded + zeros, digits, n);
        text = padded;
        n += zeros;
    }
    put_number(out, s, sign, text, n, s.precision < 0);
}

template <class T> void put_signed(Text &out, const Spec &s, T v)
{
    using U = std::make_unsigned_t<T>;
    const bool negative = v < 0;
    const U magnitude = negative ? (U)(U(0) - (U)v) : (U)v;
    put_integer(out, s, true, negative, magnitude);
}

// The print list's numbers are small and have few decimals: they are
// converted here in integers, as exactly as to_chars converts them and
// several times faster; anything else goes to to_chars.

const uint64_t POWERS_OF_TEN[] = {1ull,
                                  10ull,
                                  100ull,
                                  1000ull,
                                  10000ull,
                                  100000ull,
                                  1000000ull,
                                  10000000ull,
                                  100000000ull,
                                  1000000000ull,
                                  10000000000ull,
                                  100000000000ull,
                                  1000000000000ull,
                                  10000000000000ull,
                                  100000000000000ull,
                                  1000000000000000ull,
                                  10000000000000000ull,
                                  100000000000000000ull,
                                  1000000000000000000ull,
                                  10000000000000000000ull};
const int POWERS_COUNT = (int)(sizeof POWERS_OF_TEN / sizeof POWERS_OF_TEN[0]);
const int SCALE_LIMIT = 9;       // decimals of the integer conversion
const double VALUE_LIMIT = 1e9; // magnitudes it converts (below)

// v · 10^p as an integer, rounded as printf rounds (the exact binary value,
// a tie to even) or, with truncate set, cut; for 0 <= v < VALUE_LIMIT and
// 0 <= p <= SCALE_LIMIT the result is below 10^18.
uint64_t scaled(double v, int p, bool truncate)
{
    if (v == 0.0)
        return 0;
    // v = mantissa / 2^shift, from the bits of the double (shift >= 23 below
    // VALUE_LIMIT).
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    const int biased = (int)(bits >> 52) & 0x7ff;
    uint64_t mantissa = bits & ((1ull << 52) - 1);
    if (biased != 0)
        mantissa |= 1ull << 52; // a normal number's leading bit
    const int shift = 1075 - (biased != 0 ? biased : 1);
    if (shift >= 100)
        return 0; // below 2^-46 · 10^9: less than half a unit
    const unsigned __int128 one = 1;
    const unsigned __int128 n = (unsigned __int128)mantissa * POWERS_OF_TEN[p];
    uint64_t whole = (uint64_t)(n >> shift);
    if (!truncate) {
        const unsigned __int128 rest = n & ((one << shift) - 1), half = one << (shift - 1);
        if (rest > half || (rest == half && (whole & 1)))
            ++whole;
    }
    return whole;
}

// q as a number with p decimals ("0.005" for 5 and 3) into out; the count.
// The digits are written from the last, straight into their places.
size_t put_scaled(char *out, uint64_t q, int p)
{
    const uint64_t whole = q / POWERS_OF_TEN[p];
    uint64_t fraction = q - whole * POWERS_OF_TEN[p];
    size_t whole_digits = 1;
    while ((int)whole_digits < POWERS_COUNT && whole >= POWERS_OF_TEN[whole_digits])
        ++whole_digits;
    const size_t n = whole_digits + (p > 0 ? (size_t)p + 1 : 0);
    char *o = out + n;
    for (int i = 0; i < p; ++i) {
        *--o = (char)('0' + fraction % 10);
        fraction /= 10;
    }
    if (p > 0)
        *--o = '.';
    for (uint64_t rest = whole; o > out; rest /= 10)
        *--o = (char)('0' + rest % 10);
    return n;
}

// %.pf of a magnitude v into out; 0 when the integer conversion cannot.
size_t fixed_digits(char *out, double v, int p)
{
    if (!(v < VALUE_LIMIT) || p > SCALE_LIMIT)
        return 0;
    return put_scaled(out, scaled(v, p, false), p);
}

// %.pg (p at least 1) of a magnitude v into out; 0 when the integer
// conversion cannot (the exponent form among others).
size_t general_digits(char *out, double v, int p)
{
    if (!(v < VALUE_LIMIT) || p > SCALE_LIMIT + 1)
        return 0;
    if (v == 0.0) {
        *out = '0';
        return 1;
    }
    // The decimal exponent of v, then of v rounded to p digits.
    int x = 0;
    if (v >= 1.0) {
        for (uint64_t whole = (uint64_t)v; whole >= 10; whole /= 10)
            ++x;
    } else {
        x = 1;
        for (int j = 1; j <= 4 && x > 0; ++j)
            if (scaled(v, j, true) >= 1)
                x = -j;
        if (x > 0)
            return 0; // below 10^-4: the exponent form
    }
    if (x >= p || p - 1 - x > SCALE_LIMIT)
        return 0;
    uint64_t q = scaled(v, p - 1 - x, false);
    if (q >= POWERS_OF_TEN[p]) { // rounded up to the next power of ten
        ++x;
        if (x >= p)
            return 0;
        q = scaled(v, p - 1 - x, false);
    }
    size_t n = put_scaled(out, q, p - 1 - x);
    if (p - 1 - x > 0) { // without the trailing zeros of the fraction, nor a bare point
        while (out[n - 1] == '0')
            --n;
        if (out[n - 1] == '.')
            --n;
    }
    return n;
}

// Whether the n digits read back as the magnitude v.
bool reads_back(const char *digits, size_t n, double v)
{
    double back = 0.0;
    const std::from_chars_result r = std::from_chars(digits, digits + n, back);
    return r.ec == std::errc() && r.ptr == digits + n && back == v;
}

// %f (fixed), %g (general) or, exact only, %e (scientific); false for a value
// the C library must write (infinite, NaN, too long). Exact, a conversion
// without a precision whose six digits do not read back as v takes the
// fewest digits that do.
bool put_double(Text &out, const Spec &s, double v, std::chars_format style, bool exact)
{
    if (!std::isfinite(v))
        return false;
    int precision = s.precision < 0 ? 6 : s.precision;
    if (style == std::chars_format::general && precision == 0)
        precision = 1;
    exact = exact && s.precision < 0;
    // Exact, a fixed text has room for every double: at most 309 digits
    // before the point, 330 behind it at the fewest that read back.
    if (precision > 60 || (std::fabs(v) >= 1e300 && !exact))
        return false;
    char digits[400];
    const double magnitude = std::fabs(v);
    size_t n = style == std::chars_format::fixed     ? fixed_digits(digits, magnitude, precision)
               : style == std::chars_format::general ? general_digits(digits, magnitude, precision)
                                                     : 0;
    if (n == 0) {
        const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, magnitude, style, precision);
        if (r.ec != std::errc())
            return false;
        n = (size_t)(r.ptr - digits);
    }
    if (exact && !reads_back(digits, n, magnitude)) {
        const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, magnitude, style);
        if (r.ec != std::errc())
            return false;
        n = (size_t)(r.ptr - digits);
    }
    put_number(out, s, sign_of(std::signbit(v), s), digits, n, true);
    return true;
}

// Reads the flags, width, precision and size of a conversion (f after its
// "%") into s; where the conversion letter stands, or null when the format
// needs the C library (a positional argument, a width or precision past
// 100000).
const char *read_spec(const char *f, va_list *ap, Spec &s)
{
    for (;; ++f) {
        if (*f == '-')
            s.left = true;
        else if (*f == '+')
            s.plus = true;
        else if (*f == ' ')
            s.blank = true;
        else if (*f == '0')
            s.zero = true;
        else
            break;
    }
    if (*f == '*') {
        const int w = va_arg(*ap, int);
        if (w < 0) {
            s.left = true;
            s.width = w == -2147483647 - 1 ? 0 : -w;
        } else {
            s.width = w;
        }
        ++f;
    } else {
        while (*f >= '0' && *f <= '9') {
            if (s.width > 100000)
                return nullptr;
            s.width = s.width * 10 + (*f++ - '0');
        }
        if (*f == '$')
            return nullptr; // a positional argument
    }
    if (*f == '.') {
        ++f;
        if (*f == '*') {
            const int p = va_arg(*ap, int);
            s.precision = p < 0 ? -1 : p;
            ++f;
        } else {
            s.precision = 0;
            while (*f >= '0' && *f <= '9') {
                if (s.precision > 100000)
                    return nullptr;
                s.precision = s.precision * 10 + (*f++ - '0');
            }
        }
    }
    if (*f == 'l') {
        s.longs = 1;
        if (*++f == 'l') {
            s.longs = 2;
            ++f;
        }
    } else if (*f == 'z') {
        s.size_t_arg = true;
        ++f;
    }
    return f;
}

// %d and %i of the argument in its size.
void put_signed_arg(Text &out, const Spec &s, va_list *ap)
{
    if (s.size_t_arg)
        put_signed(out, s, (long)va_arg(*ap, size_t));
    else if (s.longs == 2)
        put_signed(out, s, va_arg(*ap, long long));
    else if (s.longs == 1)
        put_signed(out, s, va_arg(*ap, long));
    else
        put_signed(out, s, va_arg(*ap, int));
}

// %u of the argument in its size.
void put_unsigned_arg(Text &out, const Spec &s, va_list *ap)
{
    if (s.size_t_arg)
        put_integer(out, s, false, false, va_arg(*ap, size_t));
    else if (s.longs == 2)
        put_integer(out, s, false, false, va_arg(*ap, unsigned long long));
    else if (s.longs == 1)
        put_integer(out, s, false, false, va_arg(*ap, unsigned long));
    else
        put_integer(out, s, false, false, va_arg(*ap, unsigned int));
}

// %x (X upper) of an unsigned int; false for what the C library must write.
bool put_hex_arg(Text &out, const Spec &s, bool upper, va_list *ap)
{
    if (s.longs || s.size_t_arg || s.plus || s.blank)
        return false;
    const unsigned v = va_arg(*ap, unsigned);
    char digits[16];
    char *end = digits;
    if (!(s.precision == 0 && v == 0))
        end = std::to_chars(digits, digits + sizeof digits, v, 16).ptr;
    if (upper)
        for (char *c = digits; c < end; ++c)
            if (*c >= 'a' && *c <= 'f')
                *c = (char)(*c - 'a' + 'A');
    if (s.precision > (int)(end - digits))
        return false;
    put_number(out, s, "", digits, (size_t)(end - digits), s.precision < 0);
    return true;
}

// n bytes of text in the width, blanks on the side the flags ask for.
void put_padded(Text &out, const Spec &s, const char *text, size_t n)
{
    const size_t fill = s.width > 0 && (size_t)s.width > n ? (size_t)s.width - n : 0;
    if (!s.left)
        pad(out, fill, ' ');
    out.append(text, n);
    if (s.left)
        pad(out, fill, ' ');
}

// One conversion c of the argument; false for what the C library must write.
// Exact: %f and %e without a precision read back as their values.
bool put_conversion(Text &out, const Spec &s, char c, va_list *ap, bool exact)
{
    switch (c) {
    case 'd':
    case 'i':
        put_signed_arg(out, s, ap);
        return true;
    case 'u':
        put_unsigned_arg(out, s, ap);
        return true;
    case 'f':
    case 'F':
    case 'g':
        if (s.longs == 2 || s.size_t_arg)
            return false;
        return put_double(out, s, va_arg(*ap, double), c == 'g' ? std::chars_format::general : std::chars_format::fixed,
                          exact && c != 'g');
    case 'e':
        if (!exact || s.longs == 2 || s.size_t_arg)
            return false;
        return put_double(out, s, va_arg(*ap, double), std::chars_format::scientific, true);
    case 'x':
    case 'X':
        return put_hex_arg(out, s, c == 'X', ap);
    case 's': {
        if (s.longs || s.size_t_arg || s.zero)
            return false;
        const char *text = va_arg(*ap, const char *);
        if (!text)
            return false;
        put_padded(out, s, text, s.precision >= 0 ? strnlen(text, (size_t)s.precision) : std::strlen(text));
        return true;
    }
    case 'c': {
        if (s.longs || s.size_t_arg || s.zero)
            return false;
        const char ch = (char)va_arg(*ap, int);
        put_padded(out, s, &ch, 1);
        return true;
    }
    case '%':
        if (s.left || s.plus || s.blank || s.zero || s.width || s.precision >= 0 || s.longs || s.size_t_arg)
            return false;
        out.push_back('%');
        return true;
    default:
        return false;
    }
}

// Formats into out; false when the format needs the C library.
bool format_into(Text &out, const char *f, va_list *ap, bool exact)
{
    for (;;) {
        const char *pct = strchrnul(f, '%');
        out.append(f, (size_t)(pct - f));
        if (!*pct)
            return true;
        Spec s;
        f = read_spec(pct + 1, ap, s);
        if (!f || !put_conversion(out, s, *f, ap, exact))
            return false;
        ++f;
    }
}

// The text of the format into out, by the C library where it must be;
// false when the C library fails. Exact as put_conversion says (what the C
// library writes, a NaN or an infinity among others, is its text).
bool format(Text &out, const char *format, va_list ap, bool exact = false)
{
    va_list fast;
    va_copy(fast, ap);
    const bool done = format_into(out, format, &fast, exact);
    va_end(fast);
    if (done)
        return true;
    out.clear();
    va_list again;
    va_copy(again, ap);
    char small[512];
    const int n = std::vsnprintf(small, sizeof small, format, again);
    va_end(again);
    if (n < 0)
        return false;
    if ((size_t)n < sizeof small) {
        out.append(small, (size_t)n);
        return true;
    }
    char *whole = out.extend((size_t)n + 1);
    va_copy(again, ap);
    std::vsnprintf(whole, (size_t)n + 1, format, again);
    va_end(again);
    out.resize((size_t)n);
    return true;
}

} // namespace

int Host_Vsnprintf(char *buf, size_t size, const char *fmt, va_list ap)
{
    if (!fmt)
        return -1;
    Text &out = out_buffer();
    if (!format(out, fmt, ap)) {
        if (buf && size > 0)
            buf[0] = '\0';
        return -1;
    }
    if (buf && size > 0) {
        const size_t n = out.size() < size - 1 ? out.size() : size - 1;
        std::memcpy(buf, out.data(), n);
        buf[n] = '\0';
    }
    return (int)out.size();
}

int Host_Format_Fixed(char *buf, size_t size, double v, int precision)
{
    char digits[40];
    const size_t n = std::isfinite(v) && precision >= 0 ? fixed_digits(digits + 1, std::fabs(v), precision) : 0;
    if (n == 0)
        return Host_Snprintf(buf, size, "%.*f", precision, v);
    const size_t sign = std::signbit(v) ? 1 : 0;
    digits[0] = '-';
    const char *text = digits + 1 - sign;
    const size_t length = n + sign;
    if (buf && size > 0) {
        const size_t k = length < size - 1 ? length : size - 1;
        std::memcpy(buf, text, k);
        buf[k] = '\0';
    }
    return (int)length;
}

void HostLine::append_cut(const char *piece, size_t n)
{
    if (n > HOST_LINE_ROOM - used)
        n = HOST_LINE_ROOM - used;
    std::memcpy(bytes + used, piece, n);
    used += n;
    bytes[used] = '\0';
}

HostLine &HostLine::integer(long long v)
{
    if (v >= 0 && v < 10 && used < HOST_LINE_ROOM) { // codes, modes and counts
        bytes[used++] = (char)('0' + v);
        bytes[used] = '\0';
        return *this;
    }
    char digits[24]; // the longest: "-9223372036854775808"
    const size_t n = (size_t)(std::to_chars(digits, digits + sizeof digits, v).ptr - digits);
    if (HOST_LINE_ROOM - used >= sizeof digits) { // a move of a known size, cheaper than one of n bytes
        std::memcpy(bytes + used, digits, sizeof digits);
        used += n;
        bytes[used] = '\0';
        return *this;
    }
    return text(digits, n);
}

HostLine &HostLine::hex(unsigned v)
{
    char digits[16];
    return text(digits, (size_t)(std::to_chars(digits, digits + sizeof digits, v, 16).ptr - digits));
}

namespace {

// The latest pieces of numbers made for lines, by the bits of the value,
// the precision and the kind of conversion: the records repeat a few
// lengths over and over (3.000 cm, 0.3 cm). Each thread has its own; an
// entry that was never filled has kind 0 and is never found.
struct RecentPiece {
    uint64_t bits;
    int precision;
    char kind; // 'f' or 'g'
    unsigned char size;
    char text[32];
};
enum { RECENT_PIECES = 256 };
thread_local RecentPiece recent_pieces[RECENT_PIECES];

RecentPiece &recent_piece(double v, int precision, char kind, uint64_t &bits)
{
    std::memcpy(&bits, &v, sizeof bits);
    // Every bit of the key stirred into the low ones (the values' low bits
    // are often all zero).
    uint64_t key = bits ^ ((uint64_t)(unsigned)precision << 40) ^ ((uint64_t)(unsigned char)kind << 48);
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdull;
    key ^= key >> 33;
    key *= 0xc4ceb9fe1a85ec53ull;
    key ^= key >> 33;
    return recent_pieces[key % RECENT_PIECES];
}

bool is_recent(const RecentPiece &r, uint64_t bits, int precision, char kind)
{
    return r.kind == kind && r.bits == bits && r.precision == precision;
}

void keep_recent(RecentPiece &r, uint64_t bits, int precision, char kind, const char *text, size_t n)
{
    if (n > sizeof r.text)
        return;
    r.bits = bits;
    r.precision = precision;
    r.kind = kind;
    r.size = (unsigned char)n;
    std::memcpy(r.text, text, n);
}

} // namespace

size_t Host_Fixed_Piece(char *out, double v, int precision)
{
    uint64_t bits = 0;
    RecentPiece &recent = recent_piece(v, precision, 'f', bits);
    if (is_recent(recent, bits, precision, 'f')) {
        std::memcpy(out, recent.text, recent.size);
        return recent.size;
    }
    // The integer conversion (at most a sign, ten whole digits, the point and
    // nine decimals).
    if (precision < 0 || !std::isfinite(v))
        return 0;
    const size_t sign = std::signbit(v) ? 1 : 0;
    const size_t n = fixed_digits(out + sign, std::fabs(v), precision);
    if (n == 0)
        return 0;
    if (sign)
        out[0] = '-';
    keep_recent(recent, bits, precision, 'f', out, n + sign);
    return n + sign;
}

HostLine &HostLine::fixed(double v, int precision)
{
    char piece[HOST_FIXED_PIECE_ROOM];
    const size_t n = Host_Fixed_Piece(piece, v, precision);
    if (n > 0)
        return text(piece, n);
    char digits[HOST_LINE_ROOM + 1];
    if (Host_Format_Fixed(digits, sizeof digits, v, precision) > 0)
        text(digits);
    return *this;
}

HostLine &HostLine::general(double v, int precision)
{
    uint64_t bits = 0;
    RecentPiece &recent = recent_piece(v, precision, 'g', bits);
    if (is_recent(recent, bits, precision, 'g'))
        return text(recent.text, recent.size);
    char digits[HOST_LINE_ROOM + 1];
    const int p = precision == 0 ? 1 : precision;
    size_t n = std::isfinite(v) && p > 0 ? general_digits(digits + 1, std::fabs(v), p) : 0;
    if (n > 0) {
        const size_t sign = std::signbit(v) ? 1 : 0;
        digits[0] = '-';
        keep_recent(recent, bits, precision, 'g', digits + 1 - sign, n + sign);
        text(digits + 1 - sign, n + sign);
    } else if (Host_Snprintf(digits, sizeof digits, "%.*g", precision, v) > 0) {
        text(digits);
    }
    return *this;
}

int Host_Snprintf(char *buf, size_t size, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    const int n = Host_Vsnprintf(buf, size, fmt, ap);
    va_end(ap);
    return n;
}

namespace {
struct BoundBlock {
    FILE *stream;
    HostStreamBlock *block;
};
BoundBlock bound_blocks[HOST_STREAM_BLOCKS];
int bound_count = 0; // the slots in use are the first ones
} // namespace

bool Host_Bind_Stream_Block(FILE *fp, HostStreamBlock *block)
{
    if (!fp)
        return false;
    for (int i = 0; i < bound_count; ++i) {
        if (bound_blocks[i].stream != fp)
            continue;
        if (block) {
            bound_blocks[i].block = block;
        } else {
            bound_blocks[i] = bound_blocks[--bound_count];
            bound_blocks[bound_count] = BoundBlock{};
        }
        return true;
    }
    if (!block)
        return true;
    if (bound_count == HOST_STREAM_BLOCKS)
        return false;
    bound_blocks[bound_count++] = BoundBlock{fp, block};
    return true;
}

int Host_Fwrite(FILE *fp, const char *text, size_t n)
{
    if (n == 0)
        return 0;
    const int written = n <= INT_MAX ? (int)n : INT_MAX;
    for (int i = 0; i < bound_count; ++i) {
        if (bound_blocks[i].stream != fp)
            continue;
        HostStreamBlock &b = *bound_blocks[i].block;
        if (n <= b.size - b.used) {
            std::memcpy(b.bytes + b.used, text, n);
            b.used += n;
            return written;
        }
        return b.spill(b.cookie, text, n) == (long)n ? written : -1;
    }
    if (std::fwrite(text, 1, n, fp) != n)
        return -1;
    return written;
}

// The bytes of text to the stream, as vfprintf returns them.
static int write_bytes(FILE *fp, const char *text, size_t n)
{
    return Host_Fwrite(fp, text, n);
}

int Host_Vfprintf(FILE *fp, const char *fmt, va_list ap)
{
    if (!fp || !fmt)
        return -1;
    // The writer's most frequent formats need no formatting: a text without
    // a conversion, and a text alone ("%s", "%.*s"), go straight to the
    // stream.
    if (fmt[0] == '%' && fmt[1] == 's' && fmt[2] == '\0') {
        va_list args;
        va_copy(args, ap);
        const char *text = va_arg(args, const char *);
        va_end(args);
        if (text)
            return write_bytes(fp, text, std::strlen(text));
    }
    if (fmt[0] == '%' && fmt[1] == '.' && fmt[2] == '*' && fmt[3] == 's' && fmt[4] == '\0') {
        va_list args;
        va_copy(args, ap);
        const int precision = va_arg(args, int);
        const char *text = va_arg(args, const char *);
        va_end(args);
        if (text)
            return write_bytes(fp, text, precision >= 0 ? strnlen(text, (size_t)precision) : std::strlen(text));
    }
    const char *pct = strchrnul(fmt, '%');
    if (!*pct)
        return write_bytes(fp, fmt, (size_t)(pct - fmt));
    Text &out = out_buffer();
    if (!format(out, fmt, ap))
        return -1;
    return write_bytes(fp, out.data(), out.size());
}

int Host_Fprintf_Exact(FILE *fp, const char *fmt, ...)
{
    if (!fp || !fmt)
        return -1;
    va_list ap;
    va_start(ap, fmt);
    Text &out = out_buffer();
    const bool done = format(out, fmt, ap, true);
    va_end(ap);
    if (!done)
        return -1;
    return write_bytes(fp, out.data(), out.size());
}
