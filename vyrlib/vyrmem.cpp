// Memory wrappers of the host-framework client.
#include "vyrlib/vyrmem.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

namespace {
int g_fail_after = -1;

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

// Zeroed blocks from this size on (a table of many load combinations or
// their results) lie in huge pages where the system gives them on request:
// one page fault for 2 MB in place of 512, which is most of the cost of
// fresh memory in a large batch run.
constexpr size_t HUGE_PAGE = size_t{2} << 20;
constexpr size_t HUGE_BLOCK_MIN = HUGE_PAGE; // a smaller block would zero more than it holds

void *Alloc_Zeroed_Block(const char *, int, const char *, size_t count, size_t size)
{
    if (Injected_Failure())
        return nullptr;
    if (size == 0 || count < HUGE_BLOCK_MIN / size || count > SIZE_MAX / size)
        return std::calloc(count, size);
    const size_t bytes = (count * size + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
    void *block = nullptr;
    if (posix_memalign(&block, HUGE_PAGE, bytes) != 0)
        return std::calloc(count, size);
    (void)madvise(block, bytes, MADV_HUGEPAGE); // a hint: without it the block is as good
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
