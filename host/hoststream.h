// The bytes a reading stream holds in its buffer, for readers that take a
// word or a line at a time: they scan the buffered bytes in one sweep and
// then stand the stream behind what they took, where a character at a time
// (getc) would cost a call and its checks for every byte. What a reader
// takes is the same either way: the window is exactly the bytes getc would
// give next, and the stream goes on from where the reader stood it.
#pragma once
#include <cstdio>

#include <cstring>

// The C library's stream record begins, in a layout that is part of its
// binary interface (the getc macros of every program read it), with an int
// of flags and then the places where the buffered bytes still to be read
// begin and end. They are read and written as bytes (no other type is laid
// over the record).
#if defined(__GLIBC__) && defined(__LP64__)
constexpr size_t HOST_STREAM_NEXT = 8; // after the flags and their padding
constexpr size_t HOST_STREAM_END = 16;
#define HOST_STREAM_WINDOW 1
#else
#define HOST_STREAM_WINDOW 0
#endif

// The bytes the stream gives next without reading more from its file:
// [*begin, *end), empty when its buffer is spent (or on a C library whose
// streams show no buffer). Valid until the next operation on the stream.
inline void Host_Stream_Window(FILE *f, const char **begin, const char **end)
{
#if HOST_STREAM_WINDOW
    char *next, *last;
    std::memcpy(&next, reinterpret_cast<const unsigned char *>(f) + HOST_STREAM_NEXT, sizeof next);
    std::memcpy(&last, reinterpret_cast<const unsigned char *>(f) + HOST_STREAM_END, sizeof last);
    *begin = next;
    *end = next < last ? last : next;
#else
    (void)f;
    *begin = *end = nullptr;
#endif
}

// Takes the bytes of the window up to `to` (a place in the window the last
// Host_Stream_Window call gave, its end included): the stream then gives the
// byte at `to` next, as after a getc for each byte taken.
inline void Host_Stream_Take(FILE *f, const char *to)
{
#if HOST_STREAM_WINDOW
    char *next = const_cast<char *>(to);
    std::memcpy(reinterpret_cast<unsigned char *>(f) + HOST_STREAM_NEXT, &next, sizeof next);
#else
    (void)f;
    (void)to;
#endif
}
