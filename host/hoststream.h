// The bytes a reading stream holds in its buffer, for readers that take a
// word or a line at a time: they scan the buffered bytes in one sweep and
// then stand the stream behind what they took, where a character at a time
// (getc) would cost a call and its checks for every byte. What a reader
// takes is the same either way: the window is exactly the bytes getc would
// give next, and the stream goes on from where the reader stood it.
#pragma once
#include <cstdio>

// The bytes the stream gives next without reading more from its file:
// [*begin, *end), empty when its buffer is spent (or on a C library whose
// streams show no buffer). Valid until the next operation on the stream.
inline void Host_Stream_Window(FILE *f, const char **begin, const char **end)
{
#if defined(__GLIBC__)
    *begin = f->_IO_read_ptr;
    *end = f->_IO_read_ptr < f->_IO_read_end ? f->_IO_read_end : f->_IO_read_ptr;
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
#if defined(__GLIBC__)
    f->_IO_read_ptr = const_cast<char *>(to);
#else
    (void)f;
    (void)to;
#endif
}
