// Small reader of Windows BMP files: uncompressed 1, 4, 8, 24 and 32 bits per
// pixel (32 bits also with the usual bit fields), bottom-up or top-down.
#pragma once
#include "host/results.h"

struct HostBitmap {
    int width, height;
    unsigned char *rgb; // width * height * 3 bytes, rows top to bottom
};

// Reads the file into bmp: READ_OK, or READ_FAILED for a missing, damaged or
// unsupported file or one larger than 16384 pixels in either direction (bmp
// is then empty).
[[nodiscard]] ReadResult Host_Read_BMP(const char *path, HostBitmap *bmp);
void Host_Free_BMP(HostBitmap *bmp);
// Writes the picture (rgb as in HostBitmap) as an uncompressed 24-bit BMP,
// through a temporary name in the same folder renamed over path: WRITE_OK, or
// WRITE_FAILED (nothing of an old file lost) for a bad picture or a failed
// write.
[[nodiscard]] WriteResult Host_Write_BMP(const char *path, const HostBitmap *bmp);
