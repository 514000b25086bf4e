// printf-style formatting for the print list and the plot files. The
// conversions they use (d i u with l, ll or z; x X; f F g with any precision;
// s c %; the flags - + blank 0; widths and precisions, also *) are made here
// with std::to_chars, several times faster than the C library and with the
// same bytes (to_chars is defined as printf's conversion: both convert a
// double exactly and round half to even). A format with any other
// conversion, length, flag or argument (o, e, G, a, p, h, L, #,
// positional arguments, a null string, infinities and NaNs) is handed whole
// to the C library, so that the result is always the C library's.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>

// As vsnprintf: at most size - 1 bytes and a terminator into buf (nothing
// when size is 0); returns the length of the whole text, negative on error.
int Host_Vsnprintf(char *buf, size_t size, const char *format, va_list ap);
int Host_Snprintf(char *buf, size_t size, const char *format, ...) __attribute__((format(printf, 3, 4)));
// As vfprintf: the bytes written, negative on a write error.
int Host_Vfprintf(FILE *fp, const char *format, va_list ap);
// The n bytes of text to the stream as fwrite(text, 1, n, fp) writes them:
// n (at most INT_MAX), or negative when they were not all written. A stream
// bound to a block (below) gets them into the block.
int Host_Fwrite(FILE *fp, const char *text, size_t n);
// The block in which a stream's bytes are gathered before they go to its
// file, and the sink that takes what does not fit: spill(cookie, bytes, n)
// keeps the n bytes after those of the block (writing the block first) and
// answers n, or less when they could not all be kept (a write error).
struct HostStreamBlock {
    char *bytes;
    size_t size, used;
    long (*spill)(void *cookie, const char *bytes, size_t n);
    void *cookie;
};
// Binds the stream to the block that its own writes fill (a stream of the
// C library without a buffer, over a sink of the program's own, such as
// the print list's): the host's writers (Host_Fwrite, Host_Vfprintf and
// what writes through them) then put their bytes into the block themselves,
// without a call into the C library for every piece, in the order of every
// write to the stream. At most HOST_STREAM_BLOCKS streams are bound at once
// (false beyond them: the stream is written as any other). A null block
// unbinds the stream (before it is closed).
enum { HOST_STREAM_BLOCKS = 8 };
bool Host_Bind_Stream_Block(FILE *fp, HostStreamBlock *block);
// As fprintf, for the file blocks of the records: a %f (%lf) or %e without
// a precision writes its value so that it reads back as the same double:
// the six digits of the C library when they do (a block keeps the bytes it
// always had), else the fewest that do ("100.0000007" where %f gave
// "100.000001"). What the formatter above leaves to the C library (a NaN,
// an infinity, other conversions) is written as fprintf writes it. Negative
// for a write error.
int Host_Fprintf_Exact(FILE *fp, const char *format, ...) __attribute__((format(printf, 2, 3)));
// As snprintf(buf, size, "%.*f", precision, v), without reading a format:
// the records of the print list write their lengths so.
int Host_Format_Fixed(char *buf, size_t size, double v, int precision);
// The bytes of "%.*f" of v into out, which has room for
// HOST_FIXED_PIECE_ROOM bytes (no terminator), for a finite v below 1e9 in
// magnitude and a precision from 0 to 9; their count, or 0 (nothing
// written) for any other value or precision, which the caller then formats
// otherwise. The latest pieces of the calling thread are kept by the value's
// bits: the records repeat their lengths and coordinates.
enum { HOST_FIXED_PIECE_ROOM = 32 };
size_t Host_Fixed_Piece(char *out, double v, int precision);

// A line of the print list's records built in place from its pieces,
// without reading a format: each piece gives the bytes of its conversion.
// A line holds at most HOST_LINE_ROOM bytes: pieces beyond are cut (the
// records are a keyword and a few numbers).
enum { HOST_LINE_ROOM = 255 };
class HostLine {
  public:
    HostLine() { bytes[0] = '\0'; }
    // "%s"; inline, so that a literal's length is known where it is written.
    HostLine &text(const char *s) { return text(s, std::strlen(s)); }
    HostLine &text(const char *s, size_t n) // "%.*s" of the first n bytes of s
    {
        if (n <= HOST_LINE_ROOM - used) {
            std::memcpy(bytes + used, s, n);
            used += n;
            bytes[used] = '\0';
        } else {
            append_cut(s, n);
        }
        return *this;
    }
    HostLine &integer(long long v);             // "%lld"
    HostLine &hex(unsigned v);                  // "%x"
    HostLine &fixed(double v, int precision);   // "%.*f"
    HostLine &general(double v, int precision); // "%.*g"
    const char *c_str() const { return bytes; }
    void clear()
    {
        used = 0;
        bytes[0] = '\0';
    }
    size_t size() const { return used; }

  private:
    void append_cut(const char *piece, size_t n);
    char bytes[HOST_LINE_ROOM + 1];
    size_t used = 0;
};
