// Inputs a check can judge: a NaN, an infinity or a value below its lower
// limit is never taken for a sound input (a comparison with NaN is always
// false, so a plain "x < limit" would let it through). The utilisations go
// through Round_Utilisation (host/consts.h).
#pragma once
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <pmmintrin.h>
#include <xmmintrin.h>

// The floating-point mode of a run of the program: subnormal numbers (those
// nearer to 0 than the smallest normal double, 2.2e-308) are flushed to 0,
// as results and as operands, for speed. A number a reader would take as
// such a value would be 0 to every calculation: the readers of numbers as a
// person writes them refuse it as too close to 0 (Read_Decimal_Number_Word).
// The mode is the thread's; on restores the default (subnormals kept).
inline void Host_Flush_Subnormals(bool on)
{
    _MM_SET_FLUSH_ZERO_MODE(on ? _MM_FLUSH_ZERO_ON : _MM_FLUSH_ZERO_OFF);
    _MM_SET_DENORMALS_ZERO_MODE(on ? _MM_DENORMALS_ZERO_ON : _MM_DENORMALS_ZERO_OFF);
}

// Whether a double is subnormal, read from its bits: a comparison would take
// a subnormal for 0 where the run flushes them.
inline bool Host_Is_Subnormal(double x)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return (bits & 0x7FF0000000000000ull) == 0 && (bits & 0x000FFFFFFFFFFFFFull) != 0;
}

// 1 when the value is finite and not below the lower limit (no limit: pass
// -INFINITY); a NaN and an infinity are never judgeable.
inline int Is_Judgeable(double x, double lower)
{
    return std::isfinite(x) && x >= lower;
}

// A whole word as a finite number, in the C locale whatever the process's
// locale (a leading '+' is taken); false for anything else (an empty word,
// trailing bytes, "nan", "inf", a value beyond the range of a double), and
// *value is then left alone.
inline bool Parse_Finite_Double(const char *word, double *value)
{
    if (!word || !value)
        return false;
    const char *p = *word == '+' ? word + 1 : word;
    const char *end = p + std::strlen(p);
    double v = 0.0;
    auto r = std::from_chars(p, end, v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

// A plain decimal word (an optional sign, at most 15 digits with or without
// a point: "180.0", "-2.95", "5.", ".5") read as strtod reads it in the C
// locale, without strtod: its digits as a whole number (exact below 2^53)
// divided by a power of ten (exact up to 10^22) is rounded once, to the
// nearest double. False for any other word, and *value is then left alone:
// the caller converts such words its own way (exponents, more digits,
// hexadecimal, refusals).
inline bool Parse_Plain_Decimal(const char *word, double *value)
{
    static const double tens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char *p = word + (*word == '-' || *word == '+');
    const char *const first = p;
    uint64_t m = 0; // wraps for a long word, which is then refused below
    for (; *p >= '0' && *p <= '9'; ++p)
        m = m * 10 + (uint64_t)(*p - '0');
    const long whole = p - first;
    long decimals = 0;
    if (*p == '.') {
        const char *const fraction = ++p;
        for (; *p >= '0' && *p <= '9'; ++p)
            m = m * 10 + (uint64_t)(*p - '0');
        decimals = p - fraction;
    }
    if (*p || whole + decimals == 0 || whole + decimals > 15)
        return false;
    const double v = decimals > 0 ? (double)m / tens[decimals] : (double)m;
    *value = *word == '-' ? -v : v;
    return true;
}

// A whole word as a person writes a number: an optional sign, decimal
// digits with at most one decimal separator (a point; with comma != 0 a
// point or a comma) and at least one digit, then at most an exponent ("e" or
// "E", an optional sign, at least one digit). Hexadecimal ("0x10",
// "0x1p4"), "inf", "nan", digit groups ("1.234,5", "1 000") and a second
// separator are no such word. Says nothing of the value's size.
inline bool Is_Decimal_Number_Word(const char *word, int comma)
{
    if (!word)
        return false;
    const char *p = word + (*word == '-' || *word == '+');
    int digits = 0, separators = 0;
    for (;; ++p) {
        if (*p >= '0' && *p <= '9')
            digits++;
        else if (*p == '.' || (comma && *p == ','))
            separators++;
        else
            break;
    }
    if (digits == 0 || separators > 1)
        return false;
    if (*p == 'e' || *p == 'E') {
        ++p;
        p += *p == '-' || *p == '+';
        if (*p < '0' || *p > '9')
            return false;
        while (*p >= '0' && *p <= '9')
            ++p;
    }
    return *p == '\0';
}

// What a number word as a person writes it (Is_Decimal_Number_Word) reads
// as, for the number fields and the readers of what they take: taken (the
// value in *value), no number at all, or a number whose size a double
// cannot hold: too large ("1e309") or too close to 0 ("1e-400"; a word of
// zeros is 0, "0e999" too). A number that reads as a subnormal double
// ("1e-320") is too close to 0 as well: the run flushes it to 0
// (Host_Flush_Subnormals). *value is left alone unless taken.
// Read_Decimal_Number_Word_Full reads every such word; Read_Decimal_Number_Word
// reads a plain decimal (Parse_Plain_Decimal: the most a file or a field
// holds) by its digits and gives every other word to the full reader, with
// the same outcome and value for every word.
enum { DECIMAL_WORD_TAKEN = 0, DECIMAL_WORD_NONE = 1, DECIMAL_WORD_TOO_LARGE = 2, DECIMAL_WORD_TOO_SMALL = 3 };
inline int Read_Decimal_Number_Word_Full(const char *word, int comma, double *value)
{
    if (!Is_Decimal_Number_Word(word, comma))
        return DECIMAL_WORD_NONE;
    char text[128];
    const size_t n = std::strlen(word);
    if (n >= sizeof text)
        return DECIMAL_WORD_NONE; // no field or file takes a number this long
    for (size_t i = 0; i <= n; ++i)
        text[i] = word[i] == ',' ? '.' : word[i];
    double read = 0.0;
    if (Parse_Finite_Double(text, &read)) {
        if (Host_Is_Subnormal(read))
            return DECIMAL_WORD_TOO_SMALL;
        *value = read;
        return DECIMAL_WORD_TAKEN;
    }
    // Beyond a double's range: the power of ten of its first digit that is
    // not 0 tells which end (digit i of the k before the point stands for
    // 10^(k - 1 - i), the digits after the point counting on).
    const char *p = text + (*text == '-' || *text == '+');
    long before_point = 0, i = 0, first = -1;
    for (bool point = false; (*p >= '0' && *p <= '9') || *p == '.'; ++p) {
        if (*p == '.') {
            point = true;
            continue;
        }
        if (!point)
            before_point++;
        if (first < 0 && *p != '0')
            first = i;
        i++;
    }
    if (first < 0) { // zeros, whatever the exponent
        *value = 0.0;
        return DECIMAL_WORD_TAKEN;
    }
    long exponent = 0;
    if (*p == 'e' || *p == 'E') {
        const bool negative = p[1] == '-';
        for (const char *q = p + 1 + (p[1] == '-' || p[1] == '+'); *q >= '0' && *q <= '9'; ++q)
            exponent = exponent > 100000 ? exponent : exponent * 10 + (*q - '0');
        if (negative)
            exponent = -exponent;
    }
    const long power = exponent + before_point - 1 - first;
    return power > 0 ? DECIMAL_WORD_TOO_LARGE : DECIMAL_WORD_TOO_SMALL;
}

inline int Read_Decimal_Number_Word(const char *word, int comma, double *value)
{
    if (word && Parse_Plain_Decimal(word, value))
        return DECIMAL_WORD_TAKEN;
    return Read_Decimal_Number_Word_Full(word, comma, value);
}

// A text direction in degrees folded into (-90, 90]: a text that would read
// upside down is turned by 180 degrees, as the renderer draws it.
inline double Host_Readable_Angle(double degrees)
{
    double a = std::fmod(degrees, 360.0);
    if (a <= -90.0)
        a += 360.0;
    if (a > 90.0 && a <= 270.0)
        a -= 180.0;
    else if (a > 270.0)
        a -= 360.0;
    return a;
}
