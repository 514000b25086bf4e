// Field readers of the material library's file blocks.
#include "material/matfile.h"

#include "host/hostnum.h"
#include "host/hoststream.h"
#include "vyrlib/filever.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <charconv>
#include <cstdlib>
#include <cstring>

ReadResult Read_Block_Version(FILE *f, int program_version, int *version)
{
    if (!Read_Int(f, version))
        return READ_FAILED;
    return Read_Ok_If(Check_File_Version(*version, program_version, FILE_VERSION_INPUT) == VERSION_ACCEPTED);
}

// The longest word of a number: any double as the writers' "%lf" writes it
// (up to 309 digits before the point).
constexpr int NUMBER_WORD_SIZE = 400;

// The next blank-separated word of a number.
static bool read_number_word(FILE *f, char (&word)[NUMBER_WORD_SIZE])
{
    return Read_Token(f, word, NUMBER_WORD_SIZE);
}

ReadResult Read_Int(FILE *f, int *value)
{
    char word[NUMBER_WORD_SIZE];
    if (!read_number_word(f, word))
        return READ_FAILED;
    char *end;
    errno = 0;
    const long v = std::strtol(word, &end, 10);
    if (end == word || *end || errno || v < INT_MIN || v > INT_MAX)
        return READ_FAILED;
    *value = (int)v;
    return READ_OK;
}

static ReadResult convert_double(const char *word, double *value)
{
    if (Parse_Plain_Decimal(word, value))
        return READ_OK;
    // Any other decimal word is converted by from_chars (the same correctly
    // rounded value as strtod's, without its locale); strtod takes the rest
    // (a leading '+', hexadecimal, beyond the range of a double).
    const char *last = word + std::strlen(word);
    double v = 0.0;
    const std::from_chars_result r = std::from_chars(word, last, v);
    if (r.ec != std::errc() || r.ptr != last) {
        char *end;
        v = std::strtod(word, &end);
        if (end == word || *end)
            return READ_FAILED;
    }
    if (!std::isfinite(v))
        return READ_FAILED;
    *value = v;
    return READ_OK;
}

ReadResult Read_Double(FILE *f, double *value)
{
    char word[NUMBER_WORD_SIZE];
    if (!read_number_word(f, word))
        return READ_FAILED;
    return convert_double(word, value);
}

ReadResult Read_Decimal_Double(FILE *f, double *value)
{
    char word[NUMBER_WORD_SIZE];
    if (!read_number_word(f, word) || !Is_Decimal_Number_Word(word, 0))
        return READ_FAILED;
    return convert_double(word, value);
}

// A separator between words: the blanks of the "C" locale, the program's
// only one (it never sets another).
static inline bool separator(int c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A word is scanned in place where the stream is an input file read into
// memory (host/hoststream.h: a load table is some 140,000 words); from any
// other stream it is read a character at a time (its lock is not taken for
// every character: input files are read by one thread at a time). The word,
// the bytes taken and the stream's place afterwards are the same either
// way: a separator that ends the word stays for the next reader, and a word
// too long for the buffer takes the byte that did not fit and is refused.
ReadResult Read_Token(FILE *f, char *buf, int size)
{
    if (size < 2)
        return READ_FAILED;
    switch (Host_Stream_Word(f, buf, size)) {
    case HOST_WORD_TAKEN:
        return READ_OK;
    case HOST_WORD_NONE:
    case HOST_WORD_TOO_LONG:
        return READ_FAILED;
    case HOST_WORD_NOT_IN_MEMORY:
        break;
    }
    int n = 0;
    for (;;) {
        const int c = getc_unlocked(f);
        if (c == EOF) {
            buf[n] = '\0';
            return Read_Ok_If(n > 0);
        }
        if (separator(c)) {
            if (n == 0)
                continue;
            std::ungetc(c, f);
            buf[n] = '\0';
            return READ_OK;
        }
        if (n >= size - 1)
            return READ_FAILED;
        buf[n++] = static_cast<char>(c);
    }
}

ReadResult Read_Doubles(FILE *f, double *v, int from, int to)
{
    for (int i = from; i < to; ++i)
        if (!Read_Double(f, &v[i]))
            return READ_FAILED;
    return READ_OK;
}

ReadResult Read_Count(FILE *f, int *count, int max)
{
    int n;
    if (!Read_Int(f, &n) || n < 0 || n > max)
        return READ_FAILED;
    *count = n;
    return READ_OK;
}
