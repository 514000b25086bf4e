// What the files of the host's screen share among themselves (not for use
// outside them): the lock every drawing entry point holds, the record of the
// screen image with its drawing state, and the pixel-level drawing through
// the viewport that the texts, bitmaps and rulers draw with.
#pragma once

#include <cairo.h>

#include <cstdint>

// The busy animation draws from a thread of its own: every entry point that
// touches the screen or the drawing state holds the screen's lock while it is
// in scope (PX_LOCK), which also counts the screen's changes for the window.
class PxLock {
  public:
    PxLock();
    ~PxLock();
    PxLock(const PxLock &) = delete;
    PxLock &operator=(const PxLock &) = delete;
};
#define PX_LOCK PxLock px_guard

// The screen and its drawing state: the image and its pixels (set when it is
// made), the foreground colour, the raster operation (3 exclusive or), the
// viewport (edges included) and the line pattern (bits from the highest
// down). hostpx.cpp keeps the one record; the other screen files reach it
// through px_state(), under the lock.
struct PxScreen {
    cairo_surface_t *surface = nullptr;
    unsigned char *data = nullptr;
    int stride = 0;
    int fg = 0, raster_op = 0;
    int clip_x1 = 0, clip_y1 = 0, clip_x2 = 0, clip_y2 = 0;
    unsigned line_pattern = 0xFFFFFFFFu;
};
PxScreen &px_state(void);

// Makes the screen when there is none yet; 0 when it cannot be made.
int px_ensure_screen(void);
// The colour of a palette index as 0xRRGGBB.
uint32_t px_rgb_of(int ci);
// Marks a rectangle (edges included, in any order) drawn through the
// viewport as changed for the window.
void px_mark_drawn(int x1, int y1, int x2, int y2);
// Around direct access to the pixels: the screen flushed before, marked dirty
// after.
void px_begin_pixels(void);
void px_end_pixels(void);
// A box of the colour cut at the viewport, with the fill pattern when
// patterned; marks it drawn.
void px_fill_box(int x1, int y1, int x2, int y2, uint32_t colour, int patterned);
// A line of the colour in the line pattern; marks it drawn.
void px_line_pixels(int x1, int y1, int x2, int y2, uint32_t colour);

// A pixel of the colour through the viewport and the raster operation.
void px_put_pixel(int x, int y, uint32_t colour);

// The state of the fonts and texts, of the bitmaps read and of the rulers
// back to that of a fresh run (called under the lock).
void px_reset_fonts(void);
void px_reset_bitmaps(void);
void px_reset_rulers(void);
