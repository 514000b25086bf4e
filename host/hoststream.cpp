// Input files read into memory once (hoststream.h).
#include "host/hoststream.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <stdio_ext.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A memory input: the bytes, and the place from which the C library's
// reads of its stream fetch next. The stream's own buffer may hold bytes
// fetched but not yet read (or given back by ungetc): the place of a reader
// is then behind the fetched place, which fflush sets back to it, as it
// sets an input file's offset to the stream's place.
struct MemoryInput {
    FILE *stream; // null: a free slot
    char *data;
    size_t size;
    size_t fetched; // the next byte the stream fetches
    bool moved;     // the stream fetched or sought since the last sync
};

// The memory inputs open at once (the input file, and any a reader opens
// beside it); further files are read from their files.
constexpr int MEMORY_INPUT_MAX = 4;
MemoryInput inputs[MEMORY_INPUT_MAX];
MemoryInput *last_used = inputs;

ssize_t read_bytes(void *cookie, char *buf, size_t n)
{
    MemoryInput &in = *static_cast<MemoryInput *>(cookie);
    const size_t left = in.fetched < in.size ? in.size - in.fetched : 0;
    const size_t k = n < left ? n : left;
    std::memcpy(buf, in.data + in.fetched, k);
    in.fetched += k;
    in.moved = true;
    return (ssize_t)k;
}

int seek_bytes(void *cookie, off64_t *offset, int whence)
{
    MemoryInput &in = *static_cast<MemoryInput *>(cookie);
    const off64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? (off64_t)in.fetched : (off64_t)in.size;
    if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) {
        errno = EINVAL;
        return -1;
    }
    const off64_t to = base + *offset;
    if (to < 0) {
        errno = EINVAL;
        return -1;
    }
    in.fetched = (size_t)to; // beyond the end: reads there give nothing
    in.moved = true;
    *offset = to;
    return 0;
}

int close_bytes(void *cookie)
{
    MemoryInput &in = *static_cast<MemoryInput *>(cookie);
    std::free(in.data);
    in = MemoryInput{};
    return 0;
}

MemoryInput *input_of(FILE *f)
{
    if (f && last_used->stream == f)
        return last_used;
    for (MemoryInput &in : inputs)
        if (f && in.stream == f)
            return last_used = &in;
    return nullptr;
}

// The size of a huge page of the system (where it has none, the buffers
// below lie in pages of the usual size), and the least last part of a
// buffer that takes one (at most a quarter of the page unused).
constexpr size_t HUGE_PAGE = size_t{2} << 20;
constexpr size_t HUGE_TAIL_MIN = HUGE_PAGE / 4 * 3;

// Maps the whole pages of [block, block + n) at once (a hint: where the
// system cannot, the first writes map them).
void populate(char *block, size_t n)
{
    const uintptr_t page = (uintptr_t)getpagesize();
    const uintptr_t begin = ((uintptr_t)block + page - 1) / page * page, end = ((uintptr_t)block + n) / page * page;
    if (page > 1 && end > begin)
        (void)madvise(reinterpret_cast<void *>(begin), end - begin, MADV_POPULATE_WRITE);
}

// A buffer of n bytes (free and realloc take it) whose pages are mapped at
// once, not one a fault as the read fills them: its whole huge pages, and
// a last part of three quarters of one or more, lie in huge pages; a
// smaller last part, or a buffer of 256 KB or more without a huge page, is
// mapped by one call. Null when it cannot be held.
char *fresh_buffer(size_t n)
{
    size_t huge = n / HUGE_PAGE * HUGE_PAGE;
    if (n - huge >= HUGE_TAIL_MIN)
        huge += HUGE_PAGE;
    if (huge == 0) {
        char *block = static_cast<char *>(std::malloc(n));
        if (block && n >= (size_t{256} << 10))
            populate(block, n);
        return block;
    }
    void *block = nullptr;
    if (posix_memalign(&block, HUGE_PAGE, huge > n ? huge : n) != 0)
        return nullptr;
    (void)madvise(block, huge, MADV_HUGEPAGE); // a hint: without it the buffer is as good
    if (n > huge)
        populate(static_cast<char *>(block) + huge, n - huge);
    return static_cast<char *>(block);
}

// A buffer of room bytes grown to twice its size (room doubled), its bytes
// kept; null, the buffer freed, when it cannot be held.
char *doubled(char *data, size_t *room)
{
    char *more = static_cast<char *>(std::realloc(data, 2 * *room));
    if (!more) {
        std::free(data);
        return nullptr;
    }
    *room *= 2;
    return more;
}

// The rest of a plain file from byte `from` on, read by its descriptor into
// one buffer of the size fstat gave (one byte more, to see a file that grew
// since: it is then read to its end): the bytes (malloc'ed) and their count,
// null when they cannot be held or read. The stream's own place and
// buffer are left as they were.
char *read_plain(int fd, off_t from, size_t expected, size_t *size)
{
    size_t room = expected + 1, n = 0;
    char *data = fresh_buffer(room);
    while (data) {
        const ssize_t k = pread(fd, data + n, room - n, from + (off_t)n);
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0) {
            if (k < 0) {
                std::free(data);
                data = nullptr;
            }
            break;
        }
        n += (size_t)k;
        if (n < room)
            continue;
        data = doubled(data, &room);
    }
    *size = n;
    return data;
}

// The rest of a stream that is no plain file (a pipe) into memory through
// the stream: the bytes (malloc'ed) and their count, null when they cannot
// be held or read.
char *read_stream(FILE *file, size_t *size)
{
    const long here = std::ftell(file);
    size_t room = 4096;
    char *data = static_cast<char *>(std::malloc(room));
    size_t n = 0;
    while (data) {
        n += std::fread(data + n, 1, room - n, file);
        if (n < room)
            break;
        data = doubled(data, &room);
    }
    if (data && std::ferror(file)) {
        std::free(data);
        data = nullptr;
    }
    if (!data && here >= 0)
        (void)std::fseek(file, here, SEEK_SET); // read from the file after all
    *size = n;
    return data;
}

// The rest of the file from the stream's place on into memory: the bytes
// (malloc'ed) and their count, null when they cannot be held or read.
char *read_rest(FILE *file, size_t *size)
{
    struct stat st;
    const int fd = fileno(file);
    const long here = std::ftell(file);
    if (fd >= 0 && here >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        return read_plain(fd, (off_t)here, st.st_size > here ? (size_t)(st.st_size - here) : 0, size);
    return read_stream(file, size);
}

} // namespace

FILE *Host_Memory_Input(FILE *file)
{
    if (!file)
        return nullptr;
    MemoryInput *slot = nullptr;
    for (MemoryInput &in : inputs)
        if (!in.stream && !in.data) {
            slot = &in;
            break;
        }
    if (!slot)
        return file;
    size_t size = 0;
    const long here = std::ftell(file);
    char *data = read_rest(file, &size);
    if (!data)
        return file;
    *slot = MemoryInput{nullptr, data, size, 0, true}; // the first window asks the stream its place
    FILE *stream = fopencookie(slot, "r", cookie_io_functions_t{read_bytes, nullptr, seek_bytes, close_bytes});
    if (!stream) {
        (void)close_bytes(slot);
        if (here >= 0)
            (void)std::fseek(file, here, SEEK_SET);
        return file;
    }
    slot->stream = stream;
    std::fclose(file);
    return stream;
}

// The bytes given back by ungetc that the window compares with the input's.
constexpr int GIVEN_BACK_COMPARED = 8;

// The place in the input of the next byte the stream gives its reader (the
// C library's ftell counts back the bytes its buffer holds unread and those
// ungetc gave back into it), when the first bytes the stream gives are the
// input's there (at least one is asked for: a byte given back to a stream
// that has read nothing yet is not counted by ftell). False where ungetc
// gave back bytes other than the input's (a reader that writes its own bytes
// back): the stream then gives them as before.
static bool reader_place(MemoryInput &in, FILE *f, size_t *at)
{
    const long place = std::ftell(f);
    const size_t fetched = in.fetched < in.size ? in.fetched : in.size;
    if (place < 0 || (size_t)place > fetched)
        return false;
    const size_t held = fetched - (size_t)place;
    unsigned char bytes[GIVEN_BACK_COMPARED];
    int n = 0;
    while (n < GIVEN_BACK_COMPARED && ((size_t)n < held || n == 0)) {
        const int c = getc_unlocked(f); // the stream is read by one reader at a time
        if (c == EOF)
            break;
        bytes[n++] = (unsigned char)c;
    }
    const bool same = (size_t)place + (size_t)n <= in.size && std::memcmp(bytes, in.data + place, (size_t)n) == 0;
    if (!same)
        while (n > 0)
            (void)std::ungetc(bytes[--n], f);
    *at = (size_t)place;
    return same;
}

// The stream moved (it fetched or sought): its unread bytes (and those
// ungetc gave back) back to the input, its place then the reader's place.
// False where bytes given back are not the input's there: no window can
// show them. Out of line: the window of a stream that did not move is asked
// for every word.
[[gnu::noinline]] static bool sync_place(MemoryInput &in, FILE *f)
{
    size_t at = 0;
    if (!reader_place(in, f, &at))
        return false;
    __fpurge(f);          // the buffer's bytes and those given back dropped
    (void)std::fflush(f); // and the stream asks its place anew (ftell)
    in.fetched = at;
    in.moved = false;
    return true;
}

void Host_Stream_Window(FILE *f, const char **begin, const char **end)
{
    MemoryInput *in = input_of(f);
    if (!in || (in->moved && !sync_place(*in, f))) {
        // not a memory input, or bytes given back that the reader takes a
        // character at a time
        *begin = *end = nullptr;
        return;
    }
    const size_t at = in->fetched < in->size ? in->fetched : in->size;
    *begin = in->data + at;
    *end = in->data + in->size;
}

void Host_Stream_Take(FILE *f, const char *to)
{
    MemoryInput *in = input_of(f);
    if (in && to)
        in->fetched = (size_t)(to - in->data);
}

// The blanks of the C locale, the program's only one (it never sets
// another), by byte.
static constexpr struct Blanks {
    bool of[256];
    constexpr Blanks() : of{}
    {
        for (int c : {' ', '\t', '\n', '\v', '\f', '\r'})
            of[c] = true;
    }
} BLANKS;

static inline bool blank(char c)
{
    return BLANKS.of[(unsigned char)c];
}

HostWordResult Host_Stream_Word(FILE *f, char *buf, int size)
{
    MemoryInput *window = input_of(f);
    if (!window || (window->moved && !sync_place(*window, f)))
        return HOST_WORD_NOT_IN_MEMORY; // read a character at a time
    MemoryInput &in = *window;
    const char *p = in.data + (in.fetched < in.size ? in.fetched : in.size), *e = in.data + in.size;
    while (p < e && blank(*p))
        ++p;
    const char *const s = p;
    while (p < e && !blank(*p))
        ++p;
    const size_t n = (size_t)(p - s), room = (size_t)size - 1;
    HostWordResult result = n == 0 ? HOST_WORD_NONE : HOST_WORD_TAKEN;
    if (n > room) {
        p = s + room + 1;
        result = HOST_WORD_TOO_LONG;
    }
    const size_t kept = n > room ? room : n;
    std::memcpy(buf, s, kept);
    buf[kept] = '\0';
    in.fetched = (size_t)(p - in.data);
    return result;
}
