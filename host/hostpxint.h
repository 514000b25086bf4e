// What the files of the host's screen share among themselves (not for use
// outside them): the lock every drawing entry point holds, the screen image
// with its drawing state, and the pixel-level drawing through the viewport
// that the texts, bitmaps and rulers draw with.
#pragma once

#include <cairo.h>

#include <atomic>
#include <cstdint>
#include <mutex>

// The busy animation draws from a thread of its own: every entry point that
// touches the screen or the drawing state holds this lock.
extern std::recursive_mutex px_mutex;
extern std::atomic<long> px_screen_serial;
#define PX_LOCK                                                                                                    \
    std::lock_guard<std::recursive_mutex> px_guard(px_mutex);                                                      \
    px_screen_serial++

extern cairo_surface_t *px_screen;
// Its pixels, set when it is made.
extern unsigned char *px_screen_data;
extern int px_screen_stride;

// The foreground colour, the raster operation (3 exclusive or), the viewport
// (edges included) and the line pattern (bits from the highest down).
extern int px_fg, px_raster_op;
extern int px_clip_x1, px_clip_y1, px_clip_x2, px_clip_y2;
extern unsigned px_line_pattern;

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

inline uint32_t *px_pixel_ptr(int x, int y)
{
    return (uint32_t *)(px_screen_data + (size_t)y * px_screen_stride) + x;
}

inline void px_put_pixel(int x, int y, uint32_t colour)
{
    if (x < px_clip_x1 || x > px_clip_x2 || y < px_clip_y1 || y > px_clip_y2)
        return;
    uint32_t *p = px_pixel_ptr(x, y);
    if (px_raster_op == 3)
        *p = (*p ^ colour) & 0xFFFFFFu;
    else
        *p = colour;
}

// The state of the fonts and texts, of the bitmaps read and of the rulers
// back to that of a fresh run (called under the lock).
void px_reset_fonts(void);
void px_reset_bitmaps(void);
void px_reset_rulers(void);
