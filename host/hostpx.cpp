/*
 * Draws lines, shapes, texts and pictures in palette colours into one cairo image in memory, from
 * which the window is fed. The drawing calls turn colour indexes into RGB and either write pixels
 * directly, between begin_pixels and end_pixels, or let cairo draw the text; both are cut at the
 * viewport and add the touched rectangle to a short list of changes. The window side reads the
 * image between Host_Lock_Screen and Host_Unlock_Screen and empties the list with
 * Host_Take_Screen_Changes. Colours, viewport, patterns, raster operation and font stay set from
 * call to call, guarded by one recursive lock. The image is made on first need; a change of size
 * or a full reset drops it.
 */
#include "host/hostpx.h"
#include "host/hostcairoapi.h"

#include "host/consts.h"
#include "host/hostbmp.h"
#include "host/hostenv.h"
#include "host/hostfile.h"
#include "host/hostpxlog.h"
#include "host/hosttext.h"
#include "host/hostwin.h"

#include <cairo.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

// These sizes must agree with the image, because pixel loops and clipping are bounded by them.
// Change them through Host_Set_Screen_Size, which drops the old image as well.
int NPIXEL_X = 1280, NPIXEL_Y = 1024;
int BLACK_CI = 0, WHITE_CI = 15, BUTTON_CI = 16, MENUE_CI = 17;

// The busy animation draws from a thread of its own: every entry point that
// touches the screen or the drawing state holds this lock.
static std::recursive_mutex px_mutex;
// Atomic because Host_Screen_Serial reads it without taking the lock.
static std::atomic<long> screen_serial{0};
// These are two statements, so the macro belongs at the start of a block, not alone under an if;
// the lock lasts to the end of that block. The serial rises with each use, queries and nested
// calls included: a new value means that something may have changed, not that it did.
#define PX_LOCK                                                                                                    \
    std::lock_guard<std::recursive_mutex> px_guard(px_mutex);                                                      \
    screen_serial++

// Null means that there is no image yet; whoever destroys it must set it back to null, or
// ensure_screen would not make a new one.
static cairo_surface_t *screen = nullptr;
// Its pixels, set when it is made.
static unsigned char *screen_data = nullptr;
static int screen_stride = 0;

// An entry with used 0 is free: find_colour passes over it in its search and may later give it a
// new colour. Until then it reads as medium grey.
struct PaletteEntry {
    unsigned char r, g, b, used;
};
static PaletteEntry palette[256];
static int palette_ready = 0;

enum { BACKGROUND_CI = 18, DARK_FRAME_CI = 19, SHADOW_CI = 20 };

// A raster_op of 3 combines new pixels with the old ones by XOR; with any other value they
// overwrite.
static int fg = 0, bg = BACKGROUND_CI, raster_op = 0;
// All four edges belong to the viewport. When clip_x1 is greater than clip_x2, or clip_y1 than
// clip_y2, it is empty and nothing is drawn.
static int clip_x1, clip_y1, clip_x2, clip_y2;
static unsigned line_pattern = 0xFFFFFFFFu;
// One word for each of 16 rows, the highest bit at the left; used while fill_style is not 0.
static unsigned short fill_pattern[16];
static int fill_style = 0;
static int buffer_mode = 0;
static long flush_count = 0;

// The corners are kept as the caller gave them, even swapped or off the screen, while pixels holds
// the rows of the clamped rectangle without gaps.
struct SavedRect {
    int x1, y1, x2, y2;
    std::vector<uint32_t> pixels;
};
static std::vector<SavedRect> saved_rects;

// The parts of the screen drawn since the window last took them: a few
// rectangles, merged where there would be more.
static HostScreenRect changes[HOST_SCREEN_CHANGES_MAX];
static int change_count = 0;

// Edges are included: (0, 0)-(9, 9) has 10 * 10 = 100 pixels.
static long rect_area(const HostScreenRect &r)
{
    return (long)(r.x2 - r.x1 + 1) * (r.y2 - r.y1 + 1);
}

static HostScreenRect rect_union(const HostScreenRect &a, const HostScreenRect &b)
{
    return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

// Marks the rectangle (edges included, in any order) as changed, cut at the
// rectangle (cx1, cy1)-(cx2, cy2).
static void mark_within(int x1, int y1, int x2, int y2, int cx1, int cy1, int cx2, int cy2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    // Nothing left after the cut, including the case of an empty viewport, is not entered in the
    // list.
    HostScreenRect r = {std::max(x1, cx1), std::max(y1, cy1), std::min(x2, cx2), std::min(y2, cy2)};
    if (r.x1 > r.x2 || r.y1 > r.y2)
        return;
    // Taken in by a rectangle already marked, or taking some in.
    for (int i = 0; i < change_count; i++) {
        const HostScreenRect &c = changes[i];
        if (c.x1 <= r.x1 && c.y1 <= r.y1 && c.x2 >= r.x2 && c.y2 >= r.y2)
            return;
    }
    // The rectangles that r covers are dropped in place: kept never overtakes i, so no entry is
    // overwritten before it was read.
    int kept = 0;
    for (int i = 0; i < change_count; i++) {
        const HostScreenRect &c = changes[i];
        if (!(r.x1 <= c.x1 && r.y1 <= c.y1 && r.x2 >= c.x2 && r.y2 >= c.y2))
            changes[kept++] = c;
    }
    change_count = kept;
    if (change_count < HOST_SCREEN_CHANGES_MAX) {
        changes[change_count++] = r;
        return;
    }
    // Full: joined to the rectangle that grows least by it.
    int best = 0;
    long best_growth = -1;
    for (int i = 0; i < change_count; i++) {
        // Growth is the area added by the join. For a new (10, 0)-(19, 9), the entry (0, 0)-(9, 9)
        // grows from 100 to 200 pixels, but (100, 0)-(109, 9) from 100 to 1000, so the first one
        // is taken.
        long growth = rect_area(rect_union(changes[i], r)) - rect_area(changes[i]);
        if (best_growth < 0 || growth < best_growth) {
            best_growth = growth;
            best = i;
        }
    }
    changes[best] = rect_union(changes[best], r);
}

// Drawing through the viewport: nothing outside it changes.
static void mark_drawn(int x1, int y1, int x2, int y2)
{
    mark_within(x1, y1, x2, y2, clip_x1, clip_y1, clip_x2, clip_y2);
}

// Pixels copied in whatever the viewport.
static void mark_copied(int x1, int y1, int x2, int y2)
{
    mark_within(x1, y1, x2, y2, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

// One rectangle for the whole screen replaces the list, as it contains whatever was marked before.
static void mark_all_changed(void)
{
    changes[0] = {0, 0, NPIXEL_X - 1, NPIXEL_Y - 1};
    change_count = 1;
}

static void init_palette(void)
{
    if (palette_ready)
        return;
    static const unsigned char std16[16][3] = {
        {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128}, {128, 0, 0},     {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},     {0, 255, 255},
        {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    for (int i = 0; i < 256; i++)
        palette[i] = {128, 128, 128, 0};
    for (int i = 0; i < 16; i++)
        palette[i] = {std16[i][0], std16[i][1], std16[i][2], 1};
    palette[BUTTON_CI] = {212, 208, 200, 1};
    palette[MENUE_CI] = {236, 233, 216, 1};
    palette[BACKGROUND_CI] = {219, 213, 203, 1};
    palette[DARK_FRAME_CI] = {64, 64, 64, 1};
    palette[SHADOW_CI] = {160, 160, 160, 1};
    palette_ready = 1;
}

// The result has the layout of a CAIRO_FORMAT_RGB24 pixel, 0x00RRGGBB: index 4 with its first
// colours (128, 0, 0) gives 0x800000. Only the low byte of ci counts, so the table cannot be
// overrun.
static uint32_t rgb_of(int ci)
{
    init_palette();
    const PaletteEntry &p = palette[ci & 0xFF];
    return ((uint32_t)p.r << 16) | ((uint32_t)p.g << 8) | p.b;
}

static void reset_clip(void)
{
    clip_x1 = 0;
    clip_y1 = 0;
    clip_x2 = NPIXEL_X - 1;
    clip_y2 = NPIXEL_Y - 1;
}

// Cairo asks for a flush before its pixels are touched directly and for mark_dirty afterwards. The
// fill takes no notice of viewport or raster operation, so the whole screen is marked as changed.
static void fill_screen(uint32_t colour)
{
    Host_Cairo().surface_flush(screen);
    unsigned char *data = Host_Cairo().image_surface_get_data(screen);
    int stride = Host_Cairo().image_surface_get_stride(screen);
    for (int y = 0; y < NPIXEL_Y; y++) {
        uint32_t *row = (uint32_t *)(data + (size_t)y * stride);
        for (int x = 0; x < NPIXEL_X; x++)
            row[x] = colour;
    }
    Host_Cairo().surface_mark_dirty(screen);
    mark_all_changed();
}

// Makes the image in the current size when there is none and fills it with the background. Making
// it also resets the viewport to the whole screen, so a viewport set earlier does not survive.
// Cairo reports failure by a surface in an error state, not by null; it is destroyed here so that
// a later call can try again.
static int ensure_screen(void)
{
    if (screen)
        return 1;
    init_palette();
    screen = Host_Cairo().image_surface_create(CAIRO_FORMAT_RGB24, NPIXEL_X, NPIXEL_Y);
    if (Host_Cairo().surface_status(screen) != CAIRO_STATUS_SUCCESS) {
        Host_Cairo().surface_destroy(screen);
        screen = nullptr;
        return 0;
    }
    screen_data = Host_Cairo().image_surface_get_data(screen);
    screen_stride = Host_Cairo().image_surface_get_stride(screen);
    reset_clip();
    fill_screen(rgb_of(BACKGROUND_CI));
    return 1;
}

// A size outside 1 to 8192 is ignored. The saved rectangles have to go with the image, since their
// pixels were cut to the old size; the new image comes with the next ensure_screen.
void Host_Set_Screen_Size(int width, int height)
{
    PX_LOCK;
    if (width < 1 || height < 1 || width > 8192 || height > 8192)
        return;
    if (screen) {
        Host_Cairo().surface_destroy(screen);
        screen = nullptr;
    }
    saved_rects.clear();
    NPIXEL_X = width;
    NPIXEL_Y = height;
    reset_clip();
}

int Init_Grafik_Mode(void)
{
    {
        PX_LOCK;
        if (!ensure_screen())
            return 0;
    }
    // The window, when the program asked for one (outside the lock: the
    // window reads the screen under it).
    Host_Window_Open();
    return 1;
}

void Exit_Grafik_Mode(void) { Host_Window_Close(); }

// The lock stays held on return, also when the result is nullptr, so each call needs its
// Host_Unlock_Screen on the same thread. The pixels may be read only until then.
const unsigned char *Host_Lock_Screen(int *width, int *height, int *stride)
{
    px_mutex.lock();
    if (!screen)
        return nullptr;
    Host_Cairo().surface_flush(screen);
    if (width)
        *width = NPIXEL_X;
    if (height)
        *height = NPIXEL_Y;
    if (stride)
        *stride = Host_Cairo().image_surface_get_stride(screen);
    return Host_Cairo().image_surface_get_data(screen);
}

void Host_Unlock_Screen(void) { px_mutex.unlock(); }

// Hands the changes over and empties the list, so the caller must show what it took. out needs
// room for max rectangles; with three changes and a max of 2 the caller gets one rectangle around
// all three.
int Host_Take_Screen_Changes(HostScreenRect *out, int max)
{
    // Taking them draws nothing: the serial stays.
    std::lock_guard<std::recursive_mutex> guard(px_mutex);
    if (!out || max <= 0)
        return 0;
    int n = change_count;
    if (n > max) {
        // Fewer asked for: all in one.
        for (int i = 1; i < n; i++)
            changes[0] = rect_union(changes[0], changes[i]);
        n = 1;
    }
    std::copy(changes, changes + n, out);
    change_count = 0;
    return n;
}

long Host_Screen_Serial(void) { return screen_serial.load(); }

// Gives an empty screen of the same size. Palette entries added since, fonts, the fill pattern and
// the rulers stay as they are; Host_Reset_Px_State resets those as well, though not the cached
// scaled fonts.
void Host_Reset_Screen(void)
{
    PX_LOCK;
    if (!ensure_screen())
        return;
    fg = 0;
    bg = BACKGROUND_CI;
    raster_op = 0;
    line_pattern = 0xFFFFFFFFu;
    fill_style = 0;
    reset_clip();
    saved_rects.clear();
    fill_screen(rgb_of(BACKGROUND_CI));
}

int Host_Save_PNG(const char *path)
{
    PX_LOCK;
    if (!path || !ensure_screen())
        return 0;
    Host_Cairo().surface_flush(screen);
    return Host_Cairo().surface_write_to_png(screen, path) == CAIRO_STATUS_SUCCESS;
}

// There is no range check here: callers cut x and y to the screen first. The stride counts bytes,
// so it is applied before the cast to 32-bit pixels, and x after it.
static inline uint32_t *pixel_ptr(int x, int y)
{
    return (uint32_t *)(screen_data + (size_t)y * screen_stride) + x;
}

int Host_Get_Pixel(int x, int y, int *r, int *g, int *b)
{
    PX_LOCK;
    if (!ensure_screen() || x < 0 || y < 0 || x >= NPIXEL_X || y >= NPIXEL_Y)
        return 0;
    Host_Cairo().surface_flush(screen);
    uint32_t v = *pixel_ptr(x, y);
    if (r)
        *r = (int)((v >> 16) & 0xFF);
    if (g)
        *g = (int)((v >> 8) & 0xFF);
    if (b)
        *b = (int)(v & 0xFF);
    return 1;
}

// --- colours ---

static int find_colour(int r, int g, int b)
{
    init_palette();
    r = std::clamp(r, 0, 255);
    g = std::clamp(g, 0, 255);
    b = std::clamp(b, 0, 255);
    int best = 0;
    long best_d = -1;
    // An exact match ends the search at once; otherwise the nearest used entry, by squared
    // distance in RGB, is remembered in case the table is full.
    for (int i = 0; i < 256; i++) {
        if (!palette[i].used)
            continue;
        long dr = palette[i].r - r, dg = palette[i].g - g, db = palette[i].b - b;
        long d = dr * dr + dg * dg + db * db;
        if (d == 0)
            return i;
        if (best_d < 0 || d < best_d) {
            best_d = d;
            best = i;
        }
    }
    // A colour that is not in the table gets the first free entry. At the start 0 to 20 are taken,
    // so 235 further colours fit, and only after that does the nearest one have to do.
    for (int i = 16; i < 256; i++)
        if (!palette[i].used) {
            palette[i] = {(unsigned char)r, (unsigned char)g, (unsigned char)b, 1};
            return i;
        }
    return best;
}

int Nearest_RGB_Color(int r, int g, int b)
{
    PX_LOCK;
    return find_colour(r, g, b);
}

int Nearest_Color_Index(int r, int g, int b)
{
    PX_LOCK;
    return find_colour(r, g, b);
}

// Codes from 0 up are palette indexes, of which the low byte counts. Four negative codes stand for
// fixed entries, and every other negative one gives the background.
int GetVYRColor(int code)
{
    if (code >= 0)
        return code & 0xFF;
    switch (code) {
    case -2:
        return DARK_FRAME_CI;
    case -3:
        return 15;
    case -4:
        return SHADOW_CI;
    case -15:
        return 8;
    default:
        return BACKGROUND_CI;
    }
}

void pxQCR(int ci, int *r, int *g, int *b)
{
    PX_LOCK;
    uint32_t v = rgb_of(ci);
    if (r)
        *r = (int)((v >> 16) & 0xFF);
    if (g)
        *g = (int)((v >> 8) & 0xFF);
    if (b)
        *b = (int)(v & 0xFF);
}

void pxFgc(int ci)
{
    PX_LOCK;
    fg = ci & 0xFF;
}

int pxQFgc(void)
{
    PX_LOCK;
    return fg;
}

void pxBgc(int ci)
{
    PX_LOCK;
    bg = ci & 0xFF;
}

// Returns the old operation so that the caller can put it back after drawing.
int pxSBop(int op)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxSBop", {op}, fg);
    int old = raster_op;
    raster_op = op;
    return old;
}

// --- viewport ---

void pxView(int x1, int y1, int x2, int y2)
{
    PX_LOCK;
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    // The corners are cut to the screen but not moved onto it: on a screen 1280 wide, 2000 to 2100
    // becomes 2000 to 1279, an empty viewport.
    clip_x1 = std::max(x1, 0);
    clip_y1 = std::max(y1, 0);
    clip_x2 = std::min(x2, NPIXEL_X - 1);
    clip_y2 = std::min(y2, NPIXEL_Y - 1);
}

void pxQVwp(int *x1, int *y1, int *x2, int *y2)
{
    PX_LOCK;
    if (x1)
        *x1 = clip_x1;
    if (y1)
        *y1 = clip_y1;
    if (x2)
        *x2 = clip_x2;
    if (y2)
        *y2 = clip_y2;
}

int pxBuff(int mode)
{
    PX_LOCK;
    int old = buffer_mode;
    buffer_mode = mode;
    return old;
}

// The lock is given up before the window is called, as in Init_Grafik_Mode.
void pxFlsh(void)
{
    {
        PX_LOCK;
        flush_count++;
    }
    // The end of a drawing batch: the window shows it (from another thread
    // it is only marked, see hostwin.h).
    Host_Window_Present();
}

// --- pixel level ---

static inline void put_pixel(int x, int y, uint32_t colour)
{
    // This test is what keeps pixel_ptr within the image, since the viewport itself was cut to the
    // screen.
    if (x < clip_x1 || x > clip_x2 || y < clip_y1 || y > clip_y2)
        return;
    uint32_t *p = pixel_ptr(x, y);
    // Drawing the same thing twice with XOR restores the picture: 0x00FF00 with 0xFFFFFF gives
    // 0xFF00FF, and once more 0x00FF00. The mask keeps the unused top byte at 0.
    if (raster_op == 3)
        *p = (*p ^ colour) & 0xFFFFFFu;
    else
        *p = colour;
}

// The pattern is anchored to the screen, not to the shape, so neighbouring areas join without a
// seam. Pixel (18, 33) takes row 33 & 15 = 1 and column 18 & 15 = 2, which is bit 13.
static inline int fill_bit(int x, int y)
{
    if (!fill_style)
        return 1;
    return (fill_pattern[y & 15] >> (15 - (x & 15))) & 1;
}

// Must come before any direct access through pixel_ptr, as it makes the image on first use and
// lets cairo finish its own drawing; after writing, end_pixels tells cairo that the pixels have
// changed.
static void begin_pixels(void)
{
    ensure_screen();
    Host_Cairo().surface_flush(screen);
}

static void end_pixels(void) { Host_Cairo().surface_mark_dirty(screen); }

// Fills the part of the box inside the viewport, edges included. With patterned set and a fill
// style chosen, pixels whose pattern bit is 0 keep what was there.
static void fill_box(int x1, int y1, int x2, int y2, uint32_t colour, int patterned)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    x1 = std::max(x1, clip_x1);
    y1 = std::max(y1, clip_y1);
    x2 = std::min(x2, clip_x2);
    y2 = std::min(y2, clip_y2);
    mark_drawn(x1, y1, x2, y2);
    if (x1 > x2)
        return;
    // Whole rows can be filled at once when neither a pattern nor XOR needs to look at single
    // pixels. The slow branch below has to follow the same raster rule as put_pixel.
    const int plain = !(patterned && fill_style) && raster_op != 3;
    for (int y = y1; y <= y2; y++) {
        uint32_t *row = pixel_ptr(x1, y);
        if (plain) {
            std::fill_n(row, x2 - x1 + 1, colour);
            continue;
        }
        for (int x = x1; x <= x2; x++, row++)
            if (!patterned || fill_bit(x, y))
                *row = raster_op == 3 ? (*row ^ colour) & 0xFFFFFFu : colour;
    }
}

void pxCls(void)
{
    PX_LOCK;
    begin_pixels();
    // Under XOR the clearing would mix the background into the old picture, so the operation is
    // set aside and put back. Only the viewport is cleared.
    int op = raster_op;
    raster_op = 0;
    fill_box(clip_x1, clip_y1, clip_x2, clip_y2, rgb_of(bg), 0);
    raster_op = op;
    end_pixels();
}

// Each bit of a pattern is one pixel of the line, the highest first. Style 1 repeats 12 pixels on
// and 4 off, style 2 sets every second pixel, and the default repeats 11 on, 2 off, 1 on, 2 off.
void pxSLn(int style)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxSLn", {style}, fg);
    switch (style) {
    case 0:
        line_pattern = 0xFFFFFFFFu;
        break;
    case 1:
        line_pattern = 0xFFF0FFF0u;
        break;
    case 2:
        line_pattern = 0xAAAAAAAAu;
        break;
    default:
        line_pattern = 0xFFE4FFE4u;
        break;
    }
}

void pxSULn(unsigned pattern)
{
    PX_LOCK;
    // An empty pattern would make lines invisible, so 0 means a solid line.
    line_pattern = pattern ? pattern : 0xFFFFFFFFu;
}

// Only 0 or not 0 matters: any other style turns on the pattern last given to pxSUFA.
void pxSFA(int style)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxSFA", {style}, fg);
    fill_style = style;
}

void pxSUFA(const unsigned short pattern[16])
{
    PX_LOCK;
    if (pattern)
        memcpy(fill_pattern, pattern, sizeof fill_pattern);
}

void pxDot(int x, int y)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxDot", {x, y}, fg);
    begin_pixels();
    put_pixel(x, y, rgb_of(fg));
    mark_drawn(x, y, x, y);
    end_pixels();
}

// Bresenham's line in whole numbers for every direction, both ends included; a line from a point
// to itself sets that one pixel. From (0, 0) to (3, 1), err starts at 3 - 1 = 2 and the pixels are
// (0, 0), (1, 0), (2, 1) and (3, 1).
static void line_pixels(int x1, int y1, int x2, int y2, uint32_t colour)
{
    mark_drawn(x1, y1, x2, y2);
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int step = 0;
    for (;;) {
        // The pattern starts anew with each line and repeats after 32 pixels. step also counts
        // pixels outside the viewport, so clipping does not shift the dashes.
        if ((line_pattern >> (31 - (step & 31))) & 1)
            put_pixel(x1, y1, colour);
        step++;
        if (x1 == x2 && y1 == y2)
            break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

void pxLine(int x1, int y1, int x2, int y2)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxLine", {x1, y1, x2, y2}, fg);
    begin_pixels();
    line_pixels(x1, y1, x2, y2, rgb_of(fg));
    end_pixels();
}

void pxRect(int x1, int y1, int x2, int y2)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxRect", {x1, y1, x2, y2}, fg);
    begin_pixels();
    fill_box(x1, y1, x2, y2, rgb_of(fg), 1);
    end_pixels();
}

// Shapes that cairo rasterises: the path is built by the caller on a mask
// the size of the viewport; covered pixels are then set like all others.
typedef void (*PathFct)(cairo_t *cr, const void *data);

// Lets cairo draw the shape into a mask and then sets each covered pixel once through put_pixel,
// so viewport and XOR work as for other drawing, even where a shape crosses itself. The box bx1 to
// by2 must include the width of a stroke, because whatever lies outside it is cut off.
static void fill_shape(PathFct path, const void *data, int stroke, double width, double bx1, double by1,
                       double bx2, double by2)
{
    begin_pixels();
    // The mask covers the shape's bounding box within the viewport.
    int mx1 = std::max(clip_x1, (int)floor(bx1) - 2), my1 = std::max(clip_y1, (int)floor(by1) - 2);
    int mx2 = std::min(clip_x2, (int)ceil(bx2) + 2), my2 = std::min(clip_y2, (int)ceil(by2) + 2);
    // A shape wholly outside the viewport gives a width or height of 0 or less and ends here.
    int w = mx2 - mx1 + 1, h = my2 - my1 + 1;
    if (w <= 0 || h <= 0)
        return;
    cairo_surface_t *mask = Host_Cairo().image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t *cr = Host_Cairo().create(mask);
    Host_Cairo().set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // Moves the origin so that mask pixel (0, 0) is screen pixel (mx1, my1); path functions can
    // use screen coordinates.
    Host_Cairo().translate(cr, -mx1, -my1);
    path(cr, data);
    Host_Cairo().set_source_rgba(cr, 0, 0, 0, 1);
    if (stroke) {
        Host_Cairo().set_line_width(cr, width);
        Host_Cairo().set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        Host_Cairo().stroke(cr);
    } else {
        Host_Cairo().fill(cr);
    }
    Host_Cairo().destroy(cr);
    Host_Cairo().surface_flush(mask);
    const unsigned char *m = Host_Cairo().image_surface_get_data(mask);
    // Cairo pads the rows of an image, so they may be longer than w bytes.
    int stride = Host_Cairo().image_surface_get_stride(mask);
    uint32_t colour = rgb_of(fg);
    mark_drawn(mx1, my1, mx2, my2);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            if (m[(size_t)y * stride + x] >= 128 && (stroke || fill_bit(x + mx1, y + my1)))
                put_pixel(x + mx1, y + my1, colour);
    Host_Cairo().surface_destroy(mask);
    end_pixels();
}

// Borrows the caller's arrays for the length of one fill_shape call.
struct PolyData {
    int n;
    const int *x, *y;
};

static void poly_path(cairo_t *cr, const void *d)
{
    const PolyData *p = (const PolyData *)d;
    // Pixel centres: a polygon covers the pixels whose centres lie inside.
    for (int i = 0; i < p->n; i++) {
        if (i == 0)
            Host_Cairo().move_to(cr, p->x[i] + 0.5, p->y[i] + 0.5);
        else
            Host_Cairo().line_to(cr, p->x[i] + 0.5, p->y[i] + 0.5);
    }
    Host_Cairo().close_path(cr);
}

void pxFill(int n, const int *x, const int *y)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxFill", n, x, y, fg);
    if (n < 3 || !x || !y)
        return;
    PolyData d = {n, x, y};
    int bx1 = x[0], by1 = y[0], bx2 = x[0], by2 = y[0];
    for (int i = 1; i < n; i++) {
        bx1 = std::min(bx1, x[i]);
        by1 = std::min(by1, y[i]);
        bx2 = std::max(bx2, x[i]);
        by2 = std::max(by2, y[i]);
    }
    fill_shape(poly_path, &d, 0, 0, bx1, by1, bx2, by2);
    // The outline belongs to the polygon as well.
    begin_pixels();
    // With XOR the outline is left out, because it would flip back pixels that the filling has
    // just set. Otherwise edge i runs to point (i + 1) % n, so the last one closes the polygon;
    // the edges follow the current line pattern.
    int saved = raster_op;
    for (int i = 0; i < n && saved != 3; i++)
        line_pixels(x[i], y[i], x[(i + 1) % n], y[(i + 1) % n], rgb_of(fg));
    end_pixels();
}

void pxTri(int x1, int y1, int x2, int y2, int x3, int y3)
{
    HostPxLogScope log_scope("pxTri", {x1, y1, x2, y2, x3, y3}, fg);
    int x[3] = {x1, x2, x3}, y[3] = {y1, y2, y3};
    pxFill(3, x, y);
}

struct SegData {
    double x1, y1, x2, y2;
};

static void seg_path(cairo_t *cr, const void *d)
{
    const SegData *s = (const SegData *)d;
    Host_Cairo().move_to(cr, s->x1, s->y1);
    Host_Cairo().line_to(cr, s->x2, s->y2);
}

void pxTkLn(int x1, int y1, int x2, int y2, int width)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxTkLn", {x1, y1, x2, y2, width}, fg);
    // Thin lines go through pxLine and follow the line pattern; thicker ones are solid. pxLine
    // takes the lock a second time, which the recursive mutex allows.
    if (width <= 1) {
        pxLine(x1, y1, x2, y2);
        return;
    }
    SegData s = {x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5};
    fill_shape(seg_path, &s, 1, width, std::min(x1, x2) - width, std::min(y1, y2) - width,
               std::max(x1, x2) + width, std::max(y1, y2) + width);
}

// Centre and radii are in pixels, the angles in radians, running from a1 down to a2.
struct ArcData {
    double cx, cy, rx, ry, a1, a2;
};

static void arc_path(cairo_t *cr, const void *d)
{
    const ArcData *a = (const ArcData *)d;
    if (a->rx <= 0 || a->ry <= 0)
        return;
    Host_Cairo().save(cr);
    Host_Cairo().translate(cr, a->cx, a->cy);
    Host_Cairo().scale(cr, a->rx, a->ry);
    Host_Cairo().new_sub_path(cr);
    // Screen y runs downwards: anticlockwise on the screen is a negative
    // angle in cairo's space.
    Host_Cairo().arc_negative(cr, 0, 0, 1, a->a1, a->a2);
    // The scaling is undone before fill_shape strokes the path. The path keeps its shape, but the
    // pen is not stretched by the radii, so the line has the same width all round.
    Host_Cairo().restore(cr);
}

void pxCrcl(int x, int y, int r)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxCrcl", {x, y, r}, fg);
    if (r <= 0) {
        pxDot(x, y);
        return;
    }
    // From 0 to -2 * PI is one full turn in the direction that arc_path draws; the half pixel puts
    // the centre in the middle of pixel (x, y).
    ArcData a = {x + 0.5, y + 0.5, (double)r, (double)r, 0, -2 * PI};
    fill_shape(arc_path, &a, 1, 1.0, x - r - 1, y - r - 1, x + r + 1, y + r + 1);
}

void pxArc(int a, int b, int x, int y, int x1, int y1, int x2, int y2, int width)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxArc", {a, b, x, y, x1, y1, x2, y2, width}, fg);
    // The two points only give directions from the centre; their distance from it does not matter.
    double t1 = atan2((double)(y1 - y), (double)(x1 - x));
    double t2 = atan2((double)(y2 - y), (double)(x2 - x));
    // arc_negative runs towards smaller angles, so the end must lie below the start. From a point
    // at the right (0) to one above the centre (-PI / 2) is a quarter; to one below it, PI / 2
    // becomes -3 * PI / 2, three quarters. Equal directions give the full ellipse.
    if (t2 >= t1)
        t2 -= 2 * PI;
    ArcData d = {x + 0.5, y + 0.5, (double)a, (double)b, t1, t2};
    double wd = width < 1 ? 1.0 : (double)width;
    fill_shape(arc_path, &d, 1, wd, x - a - wd, y - b - wd, x + a + wd, y + b + wd);
}

// Sets the pixels whose bit is 1 in the foreground colour and leaves the others alone. bits must
// hold bytes_per_row bytes for each row of the rectangle.
void pxMask(int x1, int y1, int x2, int y2, const unsigned char *bits, int bytes_per_row)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxMask", {x1, y1, x2, y2}, fg);
    if (!bits || bytes_per_row <= 0)
        return;
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    // A row has no more than bytes_per_row * 8 bits, so a wider rectangle is cut there. The
    // highest bit is at the left: column 10 is bit 5 of byte 1.
    int w = std::min(x2 - x1 + 1, bytes_per_row * 8);
    begin_pixels();
    uint32_t colour = rgb_of(fg);
    mark_drawn(x1, y1, x1 + w - 1, y2);
    for (int row = 0; row <= y2 - y1; row++)
        for (int col = 0; col < w; col++)
            if ((bits[(size_t)row * bytes_per_row + col / 8] >> (7 - col % 8)) & 1)
                put_pixel(x1 + col, y1 + row, colour);
    end_pixels();
}

// --- saving rectangles ---

static void clamp_rect(int &x1, int &y1, int &x2, int &y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    // The corners are moved onto the screen, so the result has at least one pixel: on a screen
    // 1280 wide, 1300 to 1400 becomes 1279 to 1279. Callers rely on this when they work out sizes
    // and addresses.
    x1 = std::clamp(x1, 0, NPIXEL_X - 1);
    x2 = std::clamp(x2, 0, NPIXEL_X - 1);
    y1 = std::clamp(y1, 0, NPIXEL_Y - 1);
    y2 = std::clamp(y2, 0, NPIXEL_Y - 1);
}

static void copy_out(int x1, int y1, int x2, int y2, uint32_t *dst)
{
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++)
            *dst++ = *pixel_ptr(x, y);
}

// Writes back what copy_out read, in the same row order and without regard to viewport or raster
// operation. The corners must have been through clamp_rect.
static void copy_in(int x1, int y1, int x2, int y2, const uint32_t *src)
{
    mark_copied(x1, y1, x2, y2);
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++)
            *pixel_ptr(x, y) = *src++;
}

void Save_Screen_Rectangle(int x1, int y1, int x2, int y2)
{
    PX_LOCK;
    begin_pixels();
    SavedRect s;
    // Taken before the clamping, because Restore_Screen_Rectangle finds the entry by the same four
    // numbers the caller gave.
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    clamp_rect(x1, y1, x2, y2);
    s.pixels.resize((size_t)(x2 - x1 + 1) * (size_t)(y2 - y1 + 1));
    copy_out(x1, y1, x2, y2, s.pixels.data());
    saved_rects.push_back(std::move(s));
}

void Restore_Screen_Rectangle(int x1, int y1, int x2, int y2)
{
    PX_LOCK;
    // The newest entry is tried first, so nested savings of the same rectangle come back in
    // reverse order. Each saving can be restored once; without a match nothing happens.
    for (size_t i = saved_rects.size(); i-- > 0;) {
        SavedRect &s = saved_rects[i];
        if (s.x1 != x1 || s.y1 != y1 || s.x2 != x2 || s.y2 != y2)
            continue;
        begin_pixels();
        clamp_rect(x1, y1, x2, y2);
        copy_in(x1, y1, x2, y2, s.pixels.data());
        end_pixels();
        saved_rects.erase(saved_rects.begin() + (long)i);
        return;
    }
}

// Bytes that pxSvRc writes and pxStRc reads for the same corners, clamped in the same way: (0,
// 0)-(9, 9) needs 10 * 10 * 4 = 400.
int pxQSvR(int x1, int y1, int x2, int y2)
{
    PX_LOCK;
    clamp_rect(x1, y1, x2, y2);
    return (x2 - x1 + 1) * (y2 - y1 + 1) * (int)sizeof(uint32_t);
}

void pxSvRc(int x1, int y1, int x2, int y2, void *buffer)
{
    PX_LOCK;
    if (!buffer)
        return;
    begin_pixels();
    clamp_rect(x1, y1, x2, y2);
    copy_out(x1, y1, x2, y2, (uint32_t *)buffer);
}

void pxStRc(int x1, int y1, int x2, int y2, const void *buffer)
{
    PX_LOCK;
    if (!buffer)
        return;
    begin_pixels();
    clamp_rect(x1, y1, x2, y2);
    copy_in(x1, y1, x2, y2, (const uint32_t *)buffer);
    end_pixels();
}

// --- fonts and texts ---

struct FontSpec {
    const char *family;
    int bold;
    double size;
};

static int current_font = 0x1000;
static std::vector<int> font_stack;
// These four affect only the scalable texts, pxGBTt and pxQGTX; pxText and pxBTxt take their size
// from font_spec.
static double text_height = 12.0, text_expansion = 1.0, text_spacing = 0.0, text_angle = 0.0;
static int fonts_checked = 0, fonts_ok = 0;

// Code 0 is the fixed-width font; for the others the two lowest bits choose small, bold or normal.
// 0x1000 has both bits at 0 and gives the normal font at size 12.
static FontSpec font_spec(int font)
{
    font &= 0xFFFF;
    if (font == 0)
        return {"DejaVu Sans Mono", 0, 12.0};
    if ((font & 3) == 2)
        return {"DejaVu Sans", 0, 10.0};
    if ((font & 3) == 1)
        return {"DejaVu Sans", 1, 12.0};
    return {"DejaVu Sans", 0, 12.0};
}

// 1 when the current font draws the print font's symbol bytes as symbols.
static bool symbol_font() { return (current_font & 0xFFFF) != 0; }

// The caller destroys the context. Measuring and drawing both get their font here, with hinting
// off, so that measured widths agree with what is drawn.
static cairo_t *text_context(cairo_surface_t *target, const FontSpec &f)
{
    cairo_t *cr = Host_Cairo().create(target);
    Host_Cairo().select_font_face(cr, f.family, CAIRO_FONT_SLANT_NORMAL,
                           f.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    Host_Cairo().set_font_size(cr, f.size);
    cairo_font_options_t *opt = Host_Cairo().font_options_create();
    Host_Cairo().font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
    Host_Cairo().font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
    Host_Cairo().font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
    Host_Cairo().set_font_options(cr, opt);
    Host_Cairo().font_options_destroy(opt);
    return cr;
}

// A scratch surface for measuring.
static cairo_surface_t *measure_surface(void)
{
    // Made once and kept: cairo needs some target for a context, but measuring draws nothing on
    // it.
    static cairo_surface_t *s = nullptr;
    if (!s)
        s = Host_Cairo().image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    return s;
}

// Text of the current font in UTF-8: the dialog and reporting fonts belong to
// the print font's family and draw its symbol bytes as symbols (γ, λ, χ ...);
// the edit font and the scalable font show plain code page 850.
static std::string utf8_of(const char *text, int len, bool print_font = false)
{
    if (!text)
        return std::string();
    // A length beyond the text's end stops at its terminator.
    len = len < 0 ? (int)strlen(text) : (int)strnlen(text, (size_t)len);
    // Leaves room for three UTF-8 bytes for each input byte and a terminator; the string is then
    // cut to the length that was really written.
    std::string out((size_t)len * 3 + 1, '\0');
    int n = print_font ? Host_Print_Font_To_UTF8(text, len, &out[0], (int)out.size())
                       : Host_CP850_To_UTF8(text, len, &out[0], (int)out.size());
    out.resize((size_t)n);
    return out;
}

// Scaled fonts for measuring, kept for the run (the most recent 32 sizes).
struct ScaledFont {
    const char *family;
    int bold;
    double size;
    cairo_scaled_font_t *font;
};
static std::vector<ScaledFont> scaled_fonts;

static cairo_scaled_font_t *scaled_font(const FontSpec &f)
{
    for (auto &s : scaled_fonts)
        if (s.family == f.family && s.bold == f.bold && s.size == f.size)
            return s.font;
    cairo_t *cr = text_context(measure_surface(), f);
    // The context owns its scaled font, so the cache takes a reference of its own before the
    // context is destroyed.
    cairo_scaled_font_t *sf = Host_Cairo().scaled_font_reference(Host_Cairo().get_scaled_font(cr));
    Host_Cairo().destroy(cr);
    // When full, the entry added first is given up. The font returned belongs to the cache, so
    // callers use it at once and neither keep nor destroy it.
    if (scaled_fonts.size() >= 32) {
        Host_Cairo().scaled_font_destroy(scaled_fonts.front().font);
        scaled_fonts.erase(scaled_fonts.begin());
    }
    scaled_fonts.push_back({f.family, f.bold, f.size, sf});
    return sf;
}

static const HostFontMetrics DEFAULT_METRICS = {7, 14, 1};
static HostFontMetrics font_metrics = DEFAULT_METRICS;
static bool metrics_stale = false; // the current font changed since they were measured

// The current font changed: its metrics are measured when next read.
static void update_metrics(void)
{
    metrics_stale = true;
}

// Measures only when the font has changed since the last call, so switching fonts costs nothing
// until someone asks. Before the first change the default of 7 by 14 is returned. The pointer
// stays the same, but later calls may change the values behind it.
const HostFontMetrics *Host_Font_Metrics(void)
{
    PX_LOCK;
    if (metrics_stale) {
        metrics_stale = false;
        FontSpec f = font_spec(current_font);
        cairo_scaled_font_t *sf = scaled_font(f);
        cairo_font_extents_t fe;
        Host_Cairo().scaled_font_extents(sf, &fe);
        cairo_text_extents_t te;
        Host_Cairo().scaled_font_text_extents(sf, "0", &te);
        font_metrics = {(int)lround(te.x_advance), (int)lround(fe.ascent + fe.descent), 1};
    }
    return &font_metrics;
}

// Runs once; the answer is kept for the life of the process, and Host_Reset_Px_State does not
// clear it.
static int check_fonts(void)
{
    if (fonts_checked)
        return fonts_ok;
    fonts_checked = 1;
    fonts_ok = 1;
    const char *families[] = {"DejaVu Sans", "DejaVu Sans Mono"};
    for (const char *fam : families) {
        std::string got;
        if (!Host_Font_Match(fam, FC_FAMILY, &got)) {
            fonts_ok = 0;
            continue;
        }
        // Fontconfig offers a substitute for a missing font, so a match alone proves nothing: the
        // family found must be the one asked for.
        if (got != fam) {
            fprintf(stderr, "host: font \"%s\" not found through fontconfig\n", fam);
            fonts_ok = 0;
        }
    }
    return fonts_ok;
}

int Host_Check_Fonts(void)
{
    PX_LOCK;
    return check_fonts();
}

void Reset_RFont(void)
{
    PX_LOCK;
    font_stack.clear();
    current_font = 0x1000;
    update_metrics();
}

int Init_RFont(void)
{
    PX_LOCK;
    Reset_RFont();
    int ok = check_fonts();
    (void)Host_Font_Metrics();
    return ok;
}

void Set_RFont(int font)
{
    PX_LOCK;
    current_font = font & 0xFFFF;
    update_metrics();
}

void pxSFnt(int font) { Set_RFont(font); }

// Puts the current font on the stack and sets the new one; Push_RFont is the counterpart that
// takes the old one back. With 0x1000 current, Pop_RFont(0) followed by Push_RFont ends at 0x1000
// again. At most 256 fonts are kept; beyond that the new font is set without saving the old.
void Pop_RFont(int font)
{
    PX_LOCK;
    if (font_stack.size() < 256)
        font_stack.push_back(current_font);
    current_font = font & 0xFFFF;
    update_metrics();
}

void Push_RFont(void)
{
    PX_LOCK;
    // With nothing saved the current font stays.
    if (font_stack.empty())
        return;
    current_font = font_stack.back();
    font_stack.pop_back();
    update_metrics();
}

int Host_Current_Font(void)
{
    PX_LOCK;
    return current_font;
}

// The advance belongs to the string, but ascent and descent belong to the font, so lines of text
// keep the same height whatever letters they contain.
static void measure(const FontSpec &f, const std::string &s, double *advance, double *ascent, double *descent)
{
    cairo_scaled_font_t *sf = scaled_font(f);
    cairo_font_extents_t fe;
    Host_Cairo().scaled_font_extents(sf, &fe);
    cairo_text_extents_t te;
    Host_Cairo().scaled_font_text_extents(sf, s.c_str(), &te);
    *advance = te.x_advance;
    *ascent = fe.ascent;
    *descent = fe.descent;
}

// Cairo draws straight onto the screen here, with smoothed edges and its own clipping; put_pixel
// is not involved and the raster operation has no effect. (x, y) is the start of the baseline.
static void draw_utf8(double x, double y, const FontSpec &f, const std::string &s, double angle, double expansion)
{
    if (s.empty())
        return;
    ensure_screen();
    cairo_t *cr = text_context(screen, f);
    Host_Cairo().rectangle(cr, clip_x1, clip_y1, clip_x2 - clip_x1 + 1, clip_y2 - clip_y1 + 1);
    Host_Cairo().clip(cr);
    uint32_t c = rgb_of(fg);
    Host_Cairo().set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    Host_Cairo().translate(cr, x, y);
    // With y running downwards cairo turns clockwise for a positive angle; the minus makes
    // text_angle count anticlockwise as seen on the screen.
    if (angle != 0.0)
        Host_Cairo().rotate(cr, -angle);
    if (expansion != 1.0 && expansion > 0)
        Host_Cairo().scale(cr, expansion, 1.0);
    // The ink of the glyphs, in screen pixels (with a margin for the
    // shading of their edges), is what changes.
    cairo_text_extents_t te;
    Host_Cairo().text_extents(cr, s.c_str(), &te);
    double bx1 = 0, by1 = 0, bx2 = 0, by2 = 0;
    // All four corners are converted because a turned text has a slanted box; the smallest and
    // largest coordinates give the upright rectangle around it.
    for (int corner = 0; corner < 4; corner++) {
        double cx = te.x_bearing + ((corner & 1) ? te.width : 0.0);
        double cy = te.y_bearing + ((corner & 2) ? te.height : 0.0);
        Host_Cairo().user_to_device(cr, &cx, &cy);
        bx1 = corner ? std::min(bx1, cx) : cx;
        by1 = corner ? std::min(by1, cy) : cy;
        bx2 = corner ? std::max(bx2, cx) : cx;
        by2 = corner ? std::max(by2, cy) : cy;
    }
    // Coordinates are limited to a million before the conversion to int, which could not hold
    // extreme values. If one is not finite the whole viewport counts as changed.
    if (std::isfinite(bx1) && std::isfinite(by1) && std::isfinite(bx2) && std::isfinite(by2))
        mark_drawn((int)std::max(-1e6, floor(bx1)) - 2, (int)std::max(-1e6, floor(by1)) - 2,
                   (int)std::min(1e6, ceil(bx2)) + 2, (int)std::min(1e6, ceil(by2)) + 2);
    else
        mark_drawn(clip_x1, clip_y1, clip_x2, clip_y2);
    Host_Cairo().move_to(cr, 0, 0);
    Host_Cairo().show_text(cr, s.c_str());
    Host_Cairo().destroy(cr);
}

void pxText(int x, int y, const char *text, int len)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxText", {x, y}, fg, text, len);
    draw_utf8(x, y, font_spec(current_font), utf8_of(text, len, symbol_font()), 0.0, 1.0);
}

// The box is relative to the start of the baseline, so y1 is negative: an ascent of 11.1 and a
// descent of 2.8 give -11 and 3.
void pxQTxX(const char *text, int len, int *x1, int *y1, int *x2, int *y2)
{
    PX_LOCK;
    double adv, asc, desc;
    measure(font_spec(current_font), utf8_of(text, len, symbol_font()), &adv, &asc, &desc);
    if (x1)
        *x1 = 0;
    if (y1)
        *y1 = -(int)lround(asc);
    if (x2)
        *x2 = (int)lround(adv);
    if (y2)
        *y2 = (int)lround(desc);
}

// Position of a text in its box by the box code (see hostpx.h); gives the
// start of the baseline and the angle.
static void box_text_origin(int x1, int y1, int x2, int y2, int code, double adv, double asc, double desc,
                            double *x, double *y, double *angle)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    // The lowest three bits place the text horizontally, the next three vertically. Without a bit
    // that is tested below, the text is centred in that direction.
    int h = code & 7, v = code & 56;
    *angle = 0.0;
    if (h == 0 && v == 0 && !(code & 0xC0)) {
        // Direction codes: the text starts at the box's corner.
        static const double quarter = PI / 2;
        *angle = (code & 0x100) ? quarter : (code & 0x200) ? 2 * quarter : (code & 0x400) ? 3 * quarter : 0.0;
        *x = x1;
        *y = y1;
        return;
    }
    // Bit 1 means left and bit 4 right. In a box from 10 to 109, a text 40 wide starts at 10 on
    // the left, at 110 - 40 = 70 on the right and at 60 - 20 = 40 centred.
    if (h & 1)
        *x = x1;
    else if (h & 4)
        *x = x2 + 1 - adv;
    else
        *x = (x1 + x2 + 1) / 2.0 - adv / 2;
    // y is the baseline, not the top, so the ascent is added at the top and the descent taken off
    // at the bottom. From 0 to 19 with ascent 11 and descent 3, the centred baseline is 10 + 4 =
    // 14.
    if (v & 8)
        *y = y1 + asc;
    else if (v & 32)
        *y = y2 + 1 - desc;
    else
        *y = (y1 + y2 + 1) / 2.0 + (asc - desc) / 2;
    *x = floor(*x + 0.5);
    *y = floor(*y + 0.5);
}

void pxBTxt(int x1, int y1, int x2, int y2, const char *text, int len, int code)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxBTxt", {x1, y1, x2, y2, code}, fg, text, len);
    FontSpec f = font_spec(current_font);
    std::string s = utf8_of(text, len, symbol_font());
    double adv, asc, desc, x, y, angle;
    measure(f, s, &adv, &asc, &desc);
    box_text_origin(x1, y1, x2, y2, code, adv, asc, desc, &x, &y, &angle);
    draw_utf8(x, y, f, s, angle, 1.0);
}

// A height of 0 or less is ignored and the old one stays; pxExpF treats its factor in the same
// way.
void pxChH(double height)
{
    PX_LOCK;
    if (height > 0)
        text_height = height;
}

void pxExpF(double factor)
{
    PX_LOCK;
    if (factor > 0)
        text_expansion = factor;
}

// The spacing is a share of the text height: 0.1 at height 12 adds 1.2 pixels after a character.
void pxSpac(double spacing)
{
    PX_LOCK;
    text_spacing = spacing;
}

// The angle is in radians, anticlockwise on the screen; the second argument is not used.
void pxOrnt(double angle, double)
{
    PX_LOCK;
    text_angle = angle;
}

// Family and weight come from the current font, the size from pxChH.
static FontSpec scalable_font(void)
{
    FontSpec f = font_spec(current_font);
    f.size = text_height;
    return f;
}

// Width of a scalable text: glyph advances times the expansion plus the
// spacing between characters.
static double scalable_width(const FontSpec &f, const std::string &s, int chars, double *asc, double *desc)
{
    double adv;
    measure(f, s, &adv, asc, desc);
    // Three characters with an advance of 30, an expansion of 1.5, a spacing of 0.1 and a height
    // of 12 are 45 + 2 * 1.2 = 47.4 wide; nothing is added after the last one.
    return adv * text_expansion + (chars > 1 ? (chars - 1) * text_spacing * text_height : 0.0);
}

// Works out the start of the text in an unturned frame around the box centre, then draws one
// character after the other and turns each position about that centre.
void pxGBTt(int x1, int y1, int x2, int y2, const char *text, int len, int code)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxGBTt", {x1, y1, x2, y2, code}, fg, text, len);
    if (!text)
        return;
    len = len < 0 ? (int)strlen(text) : (int)strnlen(text, (size_t)len);
    FontSpec f = scalable_font();
    double asc, desc;
    double w = scalable_width(f, utf8_of(text, len), len, &asc, &desc);
    double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    double hw = std::abs(x2 - x1) / 2.0, hh = std::abs(y2 - y1) / 2.0;
    // Start of the baseline relative to the box centre, in the text's own
    // direction, placed by the box code as pxBTxt does.
    int h = code & 7, v = code & 56;
    double ux = (h & 1) ? -hw : (h & 4) ? hw - w : -w / 2;
    double uy = (v & 8) ? -hh + asc : (v & 32) ? hh - desc : (asc - desc) / 2;
    double ca = cos(text_angle), sa = sin(text_angle);
    double pen = 0.0;
    // One byte is one character in code page 850. Drawing them singly is what allows the extra
    // spacing; pen must advance by the same terms as scalable_width, or the alignment would be
    // off.
    for (int i = 0; i < len; i++) {
        std::string g = utf8_of(text + i, 1);
        double gx = ux + pen, gy = uy;
        // Turns (gx, gy) anticlockwise about the centre. At PI / 2 the point (10, 0) lands 10
        // pixels above it, so the text runs upwards.
        double sx = cx + gx * ca + gy * sa, sy = cy - gx * sa + gy * ca;
        draw_utf8(sx, sy, f, g, text_angle, text_expansion);
        double adv, a, d;
        measure(f, g, &adv, &a, &d);
        pen += adv * text_expansion + text_spacing * text_height;
    }
}

// Gives the size of the text before turning, relative to the start of its baseline. A null text
// counts as empty.
void pxQGTX(const char *text, int len, int *x1, int *y1, int *x2, int *y2)
{
    PX_LOCK;
    if (!text)
        len = 0;
    else
        len = len < 0 ? (int)strlen(text) : (int)strnlen(text, (size_t)len);
    FontSpec f = scalable_font();
    double asc, desc;
    double w = scalable_width(f, utf8_of(text, len), len, &asc, &desc);
    if (x1)
        *x1 = 0;
    if (y1)
        *y1 = -(int)lround(asc);
    if (x2)
        *x2 = (int)lround(w);
    if (y2)
        *y2 = (int)lround(desc);
}

// --- bitmaps ---

// Pictures read before, kept while their file stays as it was (size, time of
// the last change and file number): the toolbar draws all its buttons from
// one file on every pass. At most 8, the one used last at the end.
struct CachedBitmap {
    std::string path;
    off_t size;
    struct timespec changed;
    ino_t inode;
    int width, height;
    std::vector<unsigned char> rgb;
};
static std::vector<CachedBitmap> bitmap_cache;

// The picture of the file (a resolved path) into *view, which stays valid
// until the next picture is read; 0 when it cannot be read.
static int read_bitmap(const char *path, HostBitmap *view)
{
    struct stat st;
    if (stat(path, &st) != 0)
        return 0;
    auto same_file = [&](const CachedBitmap &c) {
        return c.size == st.st_size && c.inode == st.st_ino && c.changed.tv_sec == st.st_mtim.tv_sec &&
               c.changed.tv_nsec == st.st_mtim.tv_nsec;
    };
    auto kept =
        std::find_if(bitmap_cache.begin(), bitmap_cache.end(), [&](const CachedBitmap &c) { return c.path == path; });
    // The path is known but the file has changed since, so the old picture is dropped and read
    // again below.
    if (kept != bitmap_cache.end() && !same_file(*kept)) {
        bitmap_cache.erase(kept);
        kept = bitmap_cache.end();
    }
    if (kept != bitmap_cache.end()) {
        // Moves the picture just used to the end, so that the one at the front is the one unused
        // for longest, which goes when a ninth arrives.
        std::rotate(kept, kept + 1, bitmap_cache.end());
    } else {
        HostBitmap bmp;
        if (Host_Read_BMP(path, &bmp) != READ_OK)
            return 0;
        if (bitmap_cache.size() >= 8)
            bitmap_cache.erase(bitmap_cache.begin());
        // The cache copies the pixels, three bytes each, so the buffer of Host_Read_BMP can be
        // freed straight afterwards.
        bitmap_cache.push_back({path, st.st_size, st.st_mtim, st.st_ino, bmp.width, bmp.height,
                                std::vector<unsigned char>(bmp.rgb, bmp.rgb + (size_t)bmp.width * bmp.height * 3)});
        Host_Free_BMP(&bmp);
    }
    CachedBitmap &c = bitmap_cache.back();
    *view = HostBitmap{c.width, c.height, c.rgb.data()};
    return 1;
}

// Tries the name as given and then below three folders in turn. The first path that resolves
// decides: if that file cannot be read, the search does not go on. The picture belongs to the
// cache.
static int load_bitmap(const char *file, HostBitmap *view)
{
    if (!file || !*file)
        return 0;
    char path[4096];
    if (Host_Resolve_Path(file, path, (int)sizeof path))
        return read_bitmap(path, view);
    // a name with a folder ("NAD\\Buttons.bmp") is looked for below the data
    // folders as well; an absolute one only where it says
    if (file[0] == '/' || file[0] == '\\' || (file[0] && file[1] == ':'))
        return 0;
    const char *dirs[3] = {CurOb_Privat_Datapath(), VYRGetEnv("EXEC"), VYRGetEnv("DATA")};
    for (const char *d : dirs) {
        // A folder that is not set is passed over.
        if (!d)
            continue;
        std::string p = std::string(d) + "/" + file;
        if (Host_Resolve_Path(p.c_str(), path, (int)sizeof path))
            return read_bitmap(path, view);
    }
    return 0;
}

static int draw_bitmap(const char *file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2, int y2,
                       int mode, int r, int g, int b)
{
    HostBitmap bmp;
    if (!load_bitmap(file, &bmp))
        return 0;
    // A negative right or lower edge stands for the last column or row; the callers that draw a
    // whole picture pass -1.
    if (sx2 < 0)
        sx2 = bmp.width - 1;
    if (sy2 < 0)
        sy2 = bmp.height - 1;
    sx1 = std::clamp(sx1, 0, bmp.width - 1);
    sy1 = std::clamp(sy1, 0, bmp.height - 1);
    sx2 = std::clamp(sx2, 0, bmp.width - 1);
    sy2 = std::clamp(sy2, 0, bmp.height - 1);
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    int sw = sx2 - sx1 + 1, sh = sy2 - sy1 + 1;
    int dw = x2 - x1 + 1, dh = y2 - y1 + 1;
    if (sw <= 0 || sh <= 0)
        return 0;
    double scale = 1.0;
    int ox = x1, oy = y1, w = std::min(sw, dw), h = std::min(sh, dh);
    // Mode 210 scales the picture to fit the box, keeps its proportions and centres it: 40 by 20
    // in a box of 100 by 100 gets the scale 2.5, becomes 100 by 50 and starts 25 pixels down. In
    // any other mode it is drawn in its own size from the top left corner and cut at the box.
    if (mode == 210) {
        scale = std::min((double)dw / sw, (double)dh / sh);
        w = std::max(1, (int)(sw * scale));
        h = std::max(1, (int)(sh * scale));
        ox = x1 + (dw - w) / 2;
        oy = y1 + (dh - h) / 2;
    }
    begin_pixels();
    int op = raster_op;
    // Pictures are copied even while XOR is set; the operation is put back afterwards.
    raster_op = 0;
    mark_drawn(ox, oy, ox + w - 1, oy + h - 1);
    for (int y = 0; y < h; y++) {
        // Goes from each target row back to its source row, so enlarging leaves no gaps. At scale
        // 2.5, row 49 comes from 49 / 2.5, row 19; the limit guards against rounding past the last
        // row.
        int syy = sy1 + std::min(sh - 1, (int)(y / scale));
        for (int x = 0; x < w; x++) {
            int sxx = sx1 + std::min(sw - 1, (int)(x / scale));
            const unsigned char *p = bmp.rgb + ((size_t)syy * bmp.width + sxx) * 3;
            // Pixels of exactly the transparent colour are left out; a negative r turns this off.
            if (r >= 0 && p[0] == r && p[1] == g && p[2] == b)
                continue;
            put_pixel(ox + x, oy + y, ((uint32_t)p[0] << 16) | ((uint32_t)p[1] << 8) | p[2]);
        }
    }
    raster_op = op;
    end_pixels();
    return 1;
}

int pxDrawDIB(const char *file, int x1, int y1, int x2, int y2, int mode, int)
{
    PX_LOCK;
    return draw_bitmap(file, 0, 0, -1, -1, x1, y1, x2, y2, mode, -1, -1, -1);
}

int pxDrawTransparentDIB(const char *file, int x1, int y1, int x2, int y2, int mode, int, int r, int g, int b)
{
    PX_LOCK;
    return draw_bitmap(file, 0, 0, -1, -1, x1, y1, x2, y2, mode, r, g, b);
}

int pxDrawPartialTransparentDIB(const char *file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2,
                                int y2, int mode, int, int r, int g, int b)
{
    PX_LOCK;
    return draw_bitmap(file, sx1, sy1, sx2, sy2, x1, y1, x2, y2, mode, r, g, b);
}

int Draw_RPC_File(const char *file, int x1, int y1, int x2, int y2)
{
    PX_LOCK;
    if (!file)
        return 0;
    begin_pixels();
    uint32_t c = rgb_of(8);
    line_pixels(x1, y1, x2, y1, c);
    line_pixels(x2, y1, x2, y2, c);
    line_pixels(x2, y2, x1, y2, c);
    line_pixels(x1, y2, x1, y1, c);
    end_pixels();
    return 1;
}

// Draws a box of 9 by 9 pixels around (x, y) with a minus in it; image 0 adds the upright stroke
// that makes it a plus.
void Draw_TreeViewImage(int image, int x, int y, int colour)
{
    PX_LOCK;
    begin_pixels();
    uint32_t c = rgb_of(colour);
    // The lines are only a few pixels long, so a dashed pattern would break them up; a solid one
    // is used meanwhile.
    unsigned saved = line_pattern;
    line_pattern = 0xFFFFFFFFu;
    line_pixels(x - 4, y - 4, x + 4, y - 4, c);
    line_pixels(x + 4, y - 4, x + 4, y + 4, c);
    line_pixels(x + 4, y + 4, x - 4, y + 4, c);
    line_pixels(x - 4, y + 4, x - 4, y - 4, c);
    line_pixels(x - 2, y, x + 2, y, c);
    if (image == 0)
        line_pixels(x, y - 2, x, y + 2, c);
    line_pattern = saved;
    end_pixels();
}

// --- rulers ---

static int lineal_type = 0, lineal_c1 = 0, lineal_c2 = 0, lineal_w = 1;
static int lineal_x1, lineal_y1, lineal_x2, lineal_y2;
// The first pair turns values into pixels, the second pixels into values. Draw_Lineal needs both
// directions and draws nothing unless all four are set.
static LinealToPixel lineal_xp = nullptr, lineal_yp = nullptr;
static LinealFromPixel lineal_px = nullptr, lineal_py = nullptr;

void Set_Lineal_Type(int type) { lineal_type = type; }

void Set_Lineal_Color(int colour1, int colour2, int width)
{
    lineal_c1 = colour1;
    lineal_c2 = colour2;
    lineal_w = width;
}

void Set_Lineal_Viewport(int, int x1, int y1, int x2, int y2)
{
    lineal_x1 = x1;
    lineal_y1 = y1;
    lineal_x2 = x2;
    lineal_y2 = y2;
}

void Set_Lineal_Transform(LinealToPixel x_to_pixel, LinealToPixel y_to_pixel, LinealFromPixel pixel_to_x,
                          LinealFromPixel pixel_to_y)
{
    lineal_xp = x_to_pixel;
    lineal_yp = y_to_pixel;
    lineal_px = pixel_to_x;
    lineal_py = pixel_to_y;
}

// Round step of about a tenth of the span.
static double tick_step(double span)
{
    // An empty or non-finite span gives 0, on which Draw_Lineal leaves out the ticks instead of
    // looping with a useless step.
    span = fabs(span);
    if (span <= 0 || !std::isfinite(span))
        return 0;
    // The tenth is rounded down to 1, 2 or 5 times a power of ten: a span of 300 gives 30, which
    // is 3 * 10, so the step is 20; a span of 94 gives 9.4 and the step 5.
    double raw = span / 10.0;
    double p = pow(10.0, floor(log10(raw)));
    double m = raw / p;
    return (m < 2 ? 1 : m < 5 ? 2 : 5) * p;
}

void Draw_Lineal(void)
{
    PX_LOCK;
    if (!lineal_xp || !lineal_yp || !lineal_px || !lineal_py)
        return;
    (void)lineal_type;
    (void)lineal_w;
    begin_pixels();
    uint32_t c1 = rgb_of(lineal_c1), c2 = rgb_of(lineal_c2);
    // Both strips are 9 pixels thick, along the lower and the left edge. The ticks reach 4 pixels
    // to either side of the strip's middle line and so span it exactly.
    int base_y = lineal_y2 - 4, base_x = lineal_x1 + 4;
    fill_box(lineal_x1, lineal_y2 - 8, lineal_x2, lineal_y2, c1, 0);
    fill_box(lineal_x1, lineal_y1, lineal_x1 + 8, lineal_y2, c1, 0);
    double a = lineal_px(lineal_x1), b = lineal_px(lineal_x2);
    // The ends of the strip are turned into values, and ticks stand at multiples of the step: from
    // 3 to 97 the step is 5 and the first tick is at 5. Taking the smaller end first also serves
    // an axis that runs the other way.
    double step = tick_step(b - a);
    if (step > 0)
        for (double v = ceil(std::min(a, b) / step) * step; v <= std::max(a, b); v += step) {
            int px = lineal_xp(v);
            line_pixels(px, base_y - 4, px, base_y + 4, c2);
        }
    a = lineal_py(lineal_y1);
    b = lineal_py(lineal_y2);
    step = tick_step(b - a);
    if (step > 0)
        for (double v = ceil(std::min(a, b) / step) * step; v <= std::max(a, b); v += step) {
            int py = lineal_yp(v);
            line_pixels(base_x - 4, py, base_x + 4, py, c2);
        }
    end_pixels();
}

// Back to the state at program start, without an image; the next drawing call makes one.
void Host_Reset_Px_State(void)
{
    PX_LOCK;
    if (screen) {
        Host_Cairo().surface_destroy(screen);
        screen = nullptr;
    }
    saved_rects.clear();
    bitmap_cache.clear();
    // The size has to be set before reset_clip, which derives the viewport from it.
    NPIXEL_X = 1280;
    NPIXEL_Y = 1024;
    // Forces init_palette to write the table afresh, which frees the entries that find_colour has
    // assigned.
    palette_ready = 0;
    init_palette();
    fg = 0;
    bg = BACKGROUND_CI;
    raster_op = 0;
    reset_clip();
    line_pattern = 0xFFFFFFFFu;
    memset(fill_pattern, 0, sizeof fill_pattern);
    fill_style = 0;
    buffer_mode = 0;
    flush_count = 0;
    current_font = 0x1000;
    font_stack.clear();
    text_height = 12.0;
    text_expansion = 1.0;
    text_spacing = 0.0;
    text_angle = 0.0;
    font_metrics = DEFAULT_METRICS;
    metrics_stale = false;
    lineal_type = lineal_c1 = lineal_c2 = 0;
    lineal_w = 1;
    lineal_x1 = lineal_y1 = lineal_x2 = lineal_y2 = 0;
    lineal_xp = lineal_yp = nullptr;
    lineal_px = lineal_py = nullptr;
}
