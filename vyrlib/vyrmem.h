// Memory wrappers of the host-framework client.
// Every allocation of the program goes through these functions. Each takes the
// caller's source file, source line and a block name, so that a build with
// allocation tracking could record them; this build records nothing and calls
// the standard allocator. A null result goes back to the caller.
#pragma once
#include <cstddef>

void *Alloc_Block(const char *src, int line, const char *name, size_t size);
void *Alloc_Zeroed_Block(const char *src, int line, const char *name, size_t count, size_t size);
void *Realloc_Block(const char *src, int line, const char *name, void *block, size_t size);
char *Strdup_Block(const char *src, int line, const char *name, const char *text);
void Free_Block(const char *src, int line, const char *name, void *block);

// Test hook: after n further successful allocations (Alloc_Block,
// Alloc_Zeroed_Block, Realloc_Block, Strdup_Block), the next one fails and
// returns null. A negative n (the default) never fails.
void Vyr_Set_Alloc_Failure(int n);
