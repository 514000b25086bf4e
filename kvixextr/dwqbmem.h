// Thin-walled solver: the allocation calls of the solver, in one place, so
// that every one of them is checked and a test can make one of them fail.
#pragma once
#include <cstddef>

void *DWQB_Alloc(const char *file, int line, size_t size);
void *DWQB_Realloc(const char *file, int line, void *block, size_t size);
void DWQB_Free(const char *file, int line, void *block);
// Makes the n-th next allocation or reallocation of the solver fail (0 = none).
void Set_DWQB_Alloc_Failure(int n);
