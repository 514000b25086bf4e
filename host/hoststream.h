// Input files read into memory once. A reader that takes a word or a line
// at a time scans the file's bytes in place, where a character at a time
// (getc) would cost a call and its checks for every byte, and a search that
// starts at the top again (a keyword) reads no byte of the file twice.
//
// Host_Memory_Input gives a stream of the C library over the bytes, so
// that every reader of the program reads it as it read the file: getc,
// fgets, fscanf, ungetc, rewind, fseek and ftell see the same bytes at the
// same places. The program's own scanning readers ask for the bytes from
// the stream's place on (Host_Stream_Window) and stand the stream behind
// what they took (Host_Stream_Take); on any other stream the window is
// empty and they read a character at a time.
#pragma once
#include <cstddef>
#include <cstdio>

// Takes what is left of the open file into memory (read whole, a plain
// file by its descriptor into one buffer of the size it has) and closes it:
// the stream over those bytes (closed with fclose, which lets them go). The
// bytes are a copy: a file that another process truncates or rewrites while
// they are scanned reads on as it was taken (never a fault of a mapping
// whose pages are gone). When the bytes cannot be held (no memory) or
// read, the file itself, as it stands: its readers then take it from the
// file.
[[nodiscard]] FILE *Host_Memory_Input(FILE *file);

// The bytes the stream gives next: [*begin, *end), the rest of a memory
// input from the stream's place on (bytes the stream had taken into its own
// buffer or had been given back by ungetc count as not read); empty for any
// other stream, and while the stream holds bytes that ungetc gave back where
// the input has others (no window can show them: the reader takes them a
// character at a time, and the window is there again once they are read; of
// the bytes given back the first 8 are compared). A reader gives back a
// byte with ungetc after a read of the stream, not straight after it took
// bytes of the window (which the stream has not read). Valid until the stream is closed; the place moves only by
// Host_Stream_Take or a read of the stream.
void Host_Stream_Window(FILE *f, const char **begin, const char **end);

// Stands the stream at `to`, a place in the window the last
// Host_Stream_Window call gave (its end included): the stream gives the byte
// at `to` next, as after a getc for each byte before it. Null takes nothing.
void Host_Stream_Take(FILE *f, const char *to);

// The next word of a memory input (its bytes up to a blank of the C
// locale: ' ', '\t' to '\r'), the blanks before it passed over, as a reader
// that takes a character at a time and gives back the blank after the word
// reads it:
enum HostWordResult {
    HOST_WORD_TAKEN,         // the word in buf (a terminator after it); the stream at the blank after it
    HOST_WORD_NONE,          // the input ends before a word (the blanks taken; buf empty)
    HOST_WORD_TOO_LONG,      // longer than size - 1 bytes: these in buf and the one after them taken
    HOST_WORD_NOT_IN_MEMORY, // not a memory input: nothing taken
};
// buf has size bytes (at least 2).
HostWordResult Host_Stream_Word(FILE *f, char *buf, int size);
