// Result point arrays of the plane geometry: two arrays of doubles passed by
// reference, each null or a block of the tools library's allocator. The
// caller owns them afterwards and releases them with Free_Mem.
#pragma once

// Resizes both arrays to count points (the out-of-memory stop applies); a
// count of 0 or less releases both and leaves them null.
void Resize_Point_Arrays(double **px, double **py, long long count);
