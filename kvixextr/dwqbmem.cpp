#include "kvixextr/dwqbmem.h"

#include <cstdlib>

// TODO(tools): replace the standard calls by Alloc_Block / Realloc_Block /
// Free_Block of the memory wrappers once they are on main.
static int fail_countdown = 0;

static int take_failure(void)
{
    if (fail_countdown <= 0) return 0;
    return --fail_countdown == 0;
}

void Set_DWQB_Alloc_Failure(int n)
{
    fail_countdown = n > 0 ? n : 0;
}

void *DWQB_Alloc(const char *file, int line, size_t size)
{
    (void)file;
    (void)line;
    if (take_failure()) return nullptr;
    return std::malloc(size ? size : 1);
}

void *DWQB_Realloc(const char *file, int line, void *block, size_t size)
{
    (void)file;
    (void)line;
    if (take_failure()) return nullptr;
    return std::realloc(block, size ? size : 1);
}

void DWQB_Free(const char *file, int line, void *block)
{
    (void)file;
    (void)line;
    std::free(block);
}
