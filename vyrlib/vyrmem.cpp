// Memory wrappers of the host-framework client.
#include "vyrlib/vyrmem.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace {
int g_fail_after = -1;
int g_no_memory_code = 0;
void (*g_no_memory_cleanup)(void) = nullptr;

// True when the test hook asks this allocation to fail.
bool Injected_Failure()
{
    if (g_fail_after < 0)
        return false;
    if (g_fail_after == 0) {
        g_fail_after = -1;
        return true;
    }
    --g_fail_after;
    return false;
}
} // namespace

void Set_No_Memory_Exit(int code, void (*cleanup)(void))
{
    g_no_memory_code = code;
    g_no_memory_cleanup = cleanup;
}

void Exit_No_Memory(void)
{
    void (*cleanup)(void) = g_no_memory_cleanup;
    g_no_memory_cleanup = nullptr; // once, also when it runs out again
    if (cleanup)
        cleanup();
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(g_no_memory_code);
}

void Reset_No_Memory_Exit(void)
{
    Set_No_Memory_Exit(0, nullptr);
}

void Vyr_Set_Alloc_Failure(int n)
{
    g_fail_after = n < 0 ? -1 : n;
}

void *Alloc_Block(const char *, int, const char *, size_t size)
{
    if (Injected_Failure())
        return nullptr;
    return std::malloc(size);
}

// Large zeroed blocks (a table of many load combinations or their results)
// lie in huge pages where the system gives them on request:
// one page fault for 2 MB in place of 512, which is most of the cost of
// fresh memory in a large batch run.
constexpr size_t HUGE_PAGE = size_t{2} << 20;
// A block, or the last part of one beyond its whole huge pages, of at least
// three quarters of a huge page lies in a huge page too: the page holds at
// most a quarter more than the block's bytes, and one page fault maps what
// would take 384 or more. A smaller block or last part lies in pages of the
// usual size (a huge page would hold more than it uses).
constexpr size_t HUGE_TAIL_MIN = HUGE_PAGE / 4 * 3;

// Zeroed blocks from this size on up to a huge page come with their pages
// mapped in one call, not a fault each at the first write.
constexpr size_t POPULATE_BLOCK_MIN = size_t{256} << 10;

// Maps the whole pages of a fresh block at once (a hint: where the system
// cannot, the first writes map them as before).
static void populate(void *block, size_t bytes)
{
    const uintptr_t page = static_cast<uintptr_t>(getpagesize());
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(block) + page - 1) / page * page;
    const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + bytes) / page * page;
    if (page > 1 && end > begin)
        (void)madvise(reinterpret_cast<void *>(begin), end - begin, MADV_POPULATE_WRITE);
}

void *Alloc_Zeroed_Block(const char *, int, const char *, size_t count, size_t size)
{
    if (Injected_Failure())
        return nullptr;
    if (size == 0 || count > SIZE_MAX / size || count * size < HUGE_TAIL_MIN) {
        void *block = std::calloc(count, size);
        if (block && size > 0 && count >= POPULATE_BLOCK_MIN / size && count <= SIZE_MAX / size)
            populate(block, count * size);
        return block;
    }
    // The whole huge pages of the block lie in huge pages, and so does a
    // last part of three quarters of one or more; a smaller last part lies
    // in pages of the usual size.
    const size_t bytes = count * size;
    size_t huge = bytes / HUGE_PAGE * HUGE_PAGE;
    if (bytes - huge >= HUGE_TAIL_MIN)
        huge += HUGE_PAGE;
    void *block = nullptr;
    if (posix_memalign(&block, HUGE_PAGE, huge > bytes ? huge : bytes) != 0)
        return std::calloc(count, size);
    (void)madvise(block, huge, MADV_HUGEPAGE); // a hint: without it the block is as good
    if (bytes > huge)
        populate(static_cast<char *>(block) + huge, bytes - huge);
    std::memset(block, 0, bytes);
    return block;
}

void *Realloc_Block(const char *, int, const char *, void *block, size_t size)
{
    if (Injected_Failure())
        return nullptr;
    return std::realloc(block, size);
}

char *Strdup_Block(const char *, int, const char *, const char *text)
{
    if (!text || Injected_Failure())
        return nullptr;
    size_t n = std::strlen(text) + 1;
    char *copy = static_cast<char *>(std::malloc(n));
    if (copy)
        std::memcpy(copy, text, n);
    return copy;
}

void Free_Block(const char *, int, const char *, void *block)
{
    std::free(block);
}
