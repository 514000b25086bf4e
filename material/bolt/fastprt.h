// The fastener's description in the print list.
#pragma once
#include "material/bolt/fastener.h"

#include <cstdio>

// Print_Fastener flag bits.
enum {
    FASTENER_PRINT_NO_WIDTH = 0x08,   // leaves out the width-across-flats and preload part
    FASTENER_PRINT_NO_SIZE = 0x20,    // leaves out size and dimensions
    FASTENER_PRINT_ELONGATION = 0x40  // adds the elongation at rupture
};

// shear_plane: below 0 no shear-plane line, 0 the shank, otherwise the thread.
void Print_Fastener(const FastenerRecord *f, int shear_plane, int flags, FILE *file, int level);
