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

// The end of a run whose memory has run out, after the stop's message (the
// tools library's Exit_Out_Of_Memory, the session's Abort_Session_No_Memory):
// the function set here, when there is one, removes what the run leaves
// unfinished, and the process ends with the exit code set here (0, the
// stop's own, unless a run sets another: a batch refresh does). The function
// runs with no memory to spare and must allocate nothing.
void Set_No_Memory_Exit(int code, void (*cleanup)(void));
// Runs that function, flushes standard output and error and ends the
// process with that code.
[[noreturn]] void Exit_No_Memory(void);
// Back to exit code 0 and no function.
void Reset_No_Memory_Exit(void);
