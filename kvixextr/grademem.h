// Memory calls of the grade tables.
// TEMPORARY: plain stand-ins until the memory wrappers of vyrlib are on main;
// then these forward to Realloc_Block, Strdup_Block and Free_Block.
#pragma once
#include <cstdlib>
#include <cstring>

inline void *Grade_Realloc(const char *, int, const char *, void *block, size_t size)
{
    return std::realloc(block, size);
}

inline char *Grade_Strdup(const char *, int, const char *, const char *text)
{
    return text ? strdup(text) : nullptr;
}

inline void Grade_Free(const char *, int, const char *, void *block)
{
    std::free(block);
}
