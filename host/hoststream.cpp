// Input files read into memory once (hoststream.h).
#include "host/hoststream.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <sys/mman.h>
#include <sys/stat.h>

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
    size_t mapped; // the bytes of the file's mapping that data lies in, 0: data is malloc'ed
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
    if (in.mapped)
        (void)munmap(in.data - (in.mapped - in.size), in.mapped);
    else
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

// The rest of a plain file mapped into memory from its place on (read from
// the page cache as the bytes are scanned, none copied): the bytes, their
// count and the length of the mapping; null for a file that cannot be
// mapped (its readers then read it).
char *map_rest(FILE *file, size_t *size, size_t *mapped)
{
    struct stat st;
    const int fd = fileno(file);
    const long here = std::ftell(file);
    if (fd < 0 || here < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= here)
        return nullptr;
    // the whole file (a mapping starts at a page), its bytes from here on
    const size_t length = (size_t)st.st_size;
    void *m = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, 0);
    if (m == MAP_FAILED)
        return nullptr;
    *size = (size_t)(st.st_size - here);
    *mapped = length;
    return static_cast<char *>(m) + here;
}

// The rest of the file into memory: the bytes (malloc'ed) and their count,
// null when they cannot be held or read.
char *read_rest(FILE *file, size_t *size)
{
    struct stat st;
    const long here = std::ftell(file);
    size_t room = fstat(fileno(file), &st) == 0 && S_ISREG(st.st_mode) && here >= 0 && st.st_size > here
                      ? (size_t)(st.st_size - here) + 1 // one more, to see the end
                      : 4096;
    char *data = static_cast<char *>(std::malloc(room));
    size_t n = 0;
    while (data) {
        n += std::fread(data + n, 1, room - n, file);
        if (n < room)
            break;
        char *more = static_cast<char *>(std::realloc(data, 2 * room));
        if (!more) {
            std::free(data);
            data = nullptr;
        } else {
            data = more;
            room *= 2;
        }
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
    size_t size = 0, mapped = 0;
    const long here = std::ftell(file);
    char *data = map_rest(file, &size, &mapped);
    if (!data)
        data = read_rest(file, &size);
    if (!data)
        return file;
    *slot = MemoryInput{nullptr, data, size, mapped, 0, false};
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

void Host_Stream_Window(FILE *f, const char **begin, const char **end)
{
    MemoryInput *in = input_of(f);
    if (!in) {
        *begin = *end = nullptr;
        return;
    }
    if (in->moved) {
        // The stream's buffered bytes (and those ungetc gave back) back to
        // the input: its place is then the fetched place.
        (void)std::fflush(f);
        in->moved = false;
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
    const char *p, *e;
    Host_Stream_Window(f, &p, &e);
    if (!p)
        return HOST_WORD_NOT_IN_MEMORY;
    MemoryInput &in = *last_used; // the window's input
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
