// The bytes a reading stream holds in its buffer, for readers that take a
// word or a line at a time: they scan the buffered bytes in one sweep and
// then stand the stream behind what they took, where a character at a time
// (getc) would cost a call and its checks for every byte. What a reader
// takes is the same either way: the window is exactly the bytes getc would
// give next, and the stream goes on from where the reader stood it.
#pragma once
#include <cstdio>

// The C library's stream record (struct _IO_FILE) names the places where
// the buffered bytes still to be read begin and end; its getc_unlocked reads
// them as these readers do. Elsewhere the readers take a character at a time.
#if defined(__GLIBC__)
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
    const char *next = f->_IO_read_ptr, *last = f->_IO_read_end;
    if (f->_mode > 0 || !next) { // a wide stream, or one that has not read yet
        *begin = *end = nullptr;
        return;
    }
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
    if (to) // an empty window of a stream that shows none takes nothing
        f->_IO_read_ptr = const_cast<char *>(to);
#else
    (void)f;
    (void)to;
#endif
}
