// Memory wrappers of the host-framework client.
#include "vyrlib/vyrmem.h"

#include <cstdlib>
#include <cstring>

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

void *Alloc_Zeroed_Block(const char *, int, const char *, size_t count, size_t size)
{
    if (Injected_Failure())
        return nullptr;
    return std::calloc(count, size);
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
