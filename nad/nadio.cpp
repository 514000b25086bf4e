// Reading numbers, words and lines of the national-annex blocks in the C
// locale, with a defined answer for bad input.
#include "nad/nadio.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

#include "host/hostnum.h"
#include "vyrlib/vyrstdio.h"

namespace {

// Skips blanks and line ends; returns the first other character (not consumed)
// or EOF.
int skip_space(FILE *f)
{
    int c;
    do {
        c = getc(f);
    } while (c != EOF && std::isspace(c));
    // The pushed-back character is the first one of the number or word that the scanner then
    // reads.
    if (c != EOF)
        ungetc(c, f);
    return c;
}

int is_digit(int c) { return c >= '0' && c <= '9'; }

} // namespace

// Accumulates digits in a long long and checks the int range at the end; value is written only on
// success.
NadScanResult Nad_Scan_Int(FILE *f, int *value)
{
    if (!f || !value)
        return NAD_SCAN_NO_MATCH;
    if (skip_space(f) == EOF)
        return NAD_SCAN_EOF;
    int c = getc(f);
    int negative = 0;
    if (c == '+' || c == '-') {
        negative = (c == '-');
        c = getc(f);
    }
    long long n = 0;
    int digits = 0, overflow = 0;
    while (c != EOF && is_digit(c)) {
        if (!overflow) {
            n = n * 10 + (c - '0');
            // One more than INT_MAX is let through because the sign is applied later:
            // "-2147483648" reaches 2147483648 here and still fits once negated, while the same
            // digits without the minus fail the range check below.
            if (n > (long long)INT_MAX + 1)
                overflow = 1;
        }
        // Digits are consumed even after an overflow, so the next read starts behind the whole
        // number and not in its middle.
        digits++;
        c = getc(f);
    }
    if (c != EOF)
        ungetc(c, f);
    if (!digits || overflow)
        return NAD_SCAN_NO_MATCH;
    if (negative)
        n = -n;
    if (n > INT_MAX || n < INT_MIN)
        return NAD_SCAN_NO_MATCH;
    *value = (int)n;
    return NAD_SCAN_OK;
}

ReadResult Nad_Parse_Double(const char *word, double *value)
{
    return Read_Ok_If(Parse_Finite_Double(word, value));
}

NadScanResult Nad_Scan_Double(FILE *f, double *value)
{
    if (!f || !value)
        return NAD_SCAN_NO_MATCH;
    if (skip_space(f) == EOF)
        return NAD_SCAN_EOF;
    // Take the longest run of characters that can belong to a decimal number:
    // sign, digits, point, exponent with its sign.
    // Room for every value "%lf" writes (up to 309 digits before the point).
    char buf[400];
    size_t n = 0;
    int c = getc(f);
    int too_long = 0;
    // Keeps one byte free for the terminator. Characters beyond that are dropped but still
    // consumed, and too_long then rejects the number rather than parse a cut one.
    auto take = [&](int ch) {
        if (n + 1 < sizeof(buf))
            buf[n++] = (char)ch;
        else
            too_long = 1;
    };
    if (c == '+' || c == '-') {
        take(c);
        c = getc(f);
    }
    // Counts digits on both sides of the point: "5." and ".5" pass, a lone "." or sign does not.
    int mantissa_digits = 0;
    while (c != EOF && is_digit(c)) {
        take(c);
        mantissa_digits++;
        c = getc(f);
    }
    if (c == '.') {
        take(c);
        c = getc(f);
        while (c != EOF && is_digit(c)) {
            take(c);
            mantissa_digits++;
            c = getc(f);
        }
    }
    // Without a mantissa digit an "e" is no exponent and stays in the file.
    if (mantissa_digits && (c == 'e' || c == 'E')) {
        take(c);
        c = getc(f);
        if (c == '+' || c == '-') {
            take(c);
            c = getc(f);
        }
        while (c != EOF && is_digit(c)) {
            take(c);
            c = getc(f);
        }
    }
    if (c != EOF)
        ungetc(c, f);
    buf[n] = '\0';
    if (!mantissa_digits || too_long)
        return NAD_SCAN_NO_MATCH;
    return Nad_Parse_Double(buf, value) ? NAD_SCAN_OK : NAD_SCAN_NO_MATCH;
}

NadScanResult Nad_Scan_Word(FILE *f, char *word, size_t size)
{
    if (!f || !word || size == 0)
        return NAD_SCAN_NO_MATCH;
    if (skip_space(f) == EOF)
        return NAD_SCAN_EOF;
    size_t n = 0;
    int c;
    while ((c = getc(f)) != EOF && !std::isspace(c)) {
        // With size 4, "Lastfaktoren" is stored as "Las", yet read to its end.
        if (n + 1 < size)
            word[n++] = (char)c;
    }
    if (c != EOF)
        ungetc(c, f);
    word[n] = '\0';
    return NAD_SCAN_OK;
}

ReadResult Nad_Parse_Int(const char *text, int *value)
{
    if (!text || !value)
        return READ_FAILED;
    while (*text && std::isspace((unsigned char)*text))
        text++;
    const char *p = text;
    // std::from_chars accepts a minus but no plus, so the plus is skipped by hand.
    if (*p == '+')
        p++;
    int v = 0;
    auto r = std::from_chars(p, p + std::strlen(p), v, 10);
    // Text after the digits is ignored: "12abc" gives 12. A number outside int fails and leaves
    // value alone.
    if (r.ec != std::errc() || r.ptr == p)
        return READ_FAILED;
    *value = v;
    return READ_OK;
}

ReadResult Nad_Read_Line(FILE *f, char *buf, size_t size)
{
    if (!f || !buf || size == 0)
        return READ_FAILED;
    size_t n = 0;
    int c, any = 0;
    while ((c = getc(f)) != EOF) {
        // Tells an empty line, which counts as read, from the end of the file.
        any = 1;
        if (c == '\n')
            break;
        if (n + 1 < size)
            buf[n++] = (char)c;
    }
    if (n > 0 && buf[n - 1] == '\r')
        n--;
    buf[n] = '\0';
    return Read_Ok_If(any);
}

int Nad_Differs(double a, double b)
{
    return std::fabs(a - b) > 0.0001 + 1e-9;
}

ReadResult Nad_Read_Quoted(FILE *f, char *buf)
{
    if (!buf)
        return READ_FAILED;
    // Emptied before the file is checked, so that each failure with a buffer leaves an empty text.
    buf[0] = '\0';
    if (!f)
        return READ_FAILED;
    int c;
    do {
        c = getc(f);
    } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    if (c == EOF)
        return READ_FAILED;
    ungetc(c, f);
    // getc answers the byte as an unsigned value, so 174 compares directly; in a signed char it
    // would be negative.
    if (c != 174)
        return READ_FAILED;
    (void)Read_Quoted_String(f, buf);   // the opening quote is there: the text, however short, is read
    return READ_OK;
}
