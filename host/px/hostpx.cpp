// The host's screen: the image the program draws into and the window shows,
// its palette and colours, the viewport and drawing state, the pixel-level
// drawing (dots, lines, boxes, shapes that cairo rasterises, masks), saving
// and restoring rectangles, and what of the screen changed since the window
// last took it. Texts, bitmaps and rulers are in files of their own
// (hostpxfont, hostpxbmp, hostpxruler).
#include "host/px/hostpx.h"
#include "host/hostcairoapi.h"
#include "host/px/hostpxint.h"

#include "host/consts.h"
#include "host/px/hostpxlog.h"
#include "host/hostwin.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

// The image is created with this size and the viewport is cut at it, so a change of size must also
// drop the image and reset the viewport, as Host_Set_Screen_Size and Host_Reset_Px_State do.
// Otherwise pixels would be addressed outside the image's memory.
int NPIXEL_X = 1280, NPIXEL_Y = 1024;
int BLACK_CI = 0, WHITE_CI = 15, BUTTON_CI = 16, MENUE_CI = 17;

// Recursive because drawing calls nest within one thread: pxCrcl calls pxDot and pxTkLn calls
// pxLine with the lock held, which would block for good on a plain mutex.
static std::recursive_mutex screen_mutex;
// Atomic so that Host_Screen_Serial can read it without waiting for a drawing call that holds the
// mutex.
static std::atomic<long> screen_serial{0};

static PxScreen screen;

PxScreen &px_state(void) { return screen; }

// Each lock taken raises the serial, nested ones and mere queries too, so a new serial means that
// the screen may have changed, not that it did. Readers that must not raise it lock screen_mutex
// directly, as Host_Lock_Screen does.
PxLock::PxLock()
{
    screen_mutex.lock();
    screen_serial++;
}

PxLock::~PxLock() { screen_mutex.unlock(); }

// The stride counts bytes, so the row is added before the cast and x after it. Nothing is checked
// here: the caller must have cut the coordinates at the screen.
static inline uint32_t *pixel_ptr(int x, int y)
{
    return (uint32_t *)(screen.data + (size_t)y * screen.stride) + x;
}

// The viewport's edges are inclusive. Raster operation 3 is exclusive or, so drawing the same
// thing twice restores the screen: 0xDBD5CB with white gives 0x242A34, and with white again
// 0xDBD5CB. The mask keeps the unused top byte at zero.
static inline void put_pixel(int x, int y, uint32_t colour)
{
    if (x < screen.clip_x1 || x > screen.clip_x2 || y < screen.clip_y1 || y > screen.clip_y2)
        return;
    uint32_t *p = pixel_ptr(x, y);
    if (screen.raster_op == 3)
        *p = (*p ^ colour) & 0xFFFFFFu;
    else
        *p = colour;
}

void px_put_pixel(int x, int y, uint32_t colour) { put_pixel(x, y, colour); }

// An entry with used at 0 is free: find_colour does not match it and may give it to a new colour.
struct PaletteEntry {
    unsigned char r, g, b, used;
};
static PaletteEntry palette[256];
static int palette_ready = 0;

// These continue after MENUE_CI; init_palette fills them in, so find_colour does not hand them
// out.
enum { BACKGROUND_CI = 18, DARK_FRAME_CI = 19, SHADOW_CI = 20 };

static int bg = BACKGROUND_CI;
// One word for each of 16 rows, the highest bit leftmost; looked at only while fill_style is not
// 0.
static unsigned short fill_pattern[16];
static int fill_style = 0;
static int buffer_mode = 0;
static long flush_count = 0;

struct SavedRect {
    int x1, y1, x2, y2;
    std::vector<uint32_t> pixels;
};
static std::vector<SavedRect> saved_rects;

// The parts of the screen drawn since the window last took them: a few
// rectangles, merged where there would be more.
static HostScreenRect changes[HOST_SCREEN_CHANGES_MAX];
static int change_count = 0;

// Both edges belong to the rectangle, hence the + 1: (0, 0)-(9, 9) has an area of 100.
static long rect_area(const HostScreenRect &r)
{
    return (long)(r.x2 - r.x1 + 1) * (r.y2 - r.y1 + 1);
}

// The result may hold pixels that neither rectangle covers. For marking changes that costs some
// needless copying but loses nothing.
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
    HostScreenRect r = {std::max(x1, cx1), std::max(y1, cy1), std::min(x2, cx2), std::min(y2, cy2)};
    // Nothing is left after the cut, so the rectangle lay wholly outside.
    if (r.x1 > r.x2 || r.y1 > r.y2)
        return;
    // Taken in by a rectangle already marked, or taking some in.
    for (int i = 0; i < change_count; i++) {
        const HostScreenRect &c = changes[i];
        if (c.x1 <= r.x1 && c.y1 <= r.y1 && c.x2 >= r.x2 && c.y2 >= r.y2)
            return;
    }
    // The list is closed up in place. kept never runs ahead of i, so no entry is overwritten
    // before it has been looked at, and a full list may get room again.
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
    // -1 stands for no candidate yet, as a real growth is never negative. Joining (10, 0)-(19, 9)
    // to (0, 0)-(9, 9) makes an area of 200 out of 100, a growth of 100; on a tie the earlier
    // entry stays.
    long best_growth = -1;
    for (int i = 0; i < change_count; i++) {
        long growth = rect_area(rect_union(changes[i], r)) - rect_area(changes[i]);
        if (best_growth < 0 || growth < best_growth) {
            best_growth = growth;
            best = i;
        }
    }
    changes[best] = rect_union(changes[best], r);
}

// Drawing through the viewport: nothing outside it changes.
void px_mark_drawn(int x1, int y1, int x2, int y2)
{
    mark_within(x1, y1, x2, y2, screen.clip_x1, screen.clip_y1, screen.clip_x2, screen.clip_y2);
}

// Pixels copied in whatever the viewport.
static void mark_copied(int x1, int y1, int x2, int y2)
{
    mark_within(x1, y1, x2, y2, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

static void mark_all_changed(void)
{
    // The whole screen takes in whatever was marked before, so the list can be replaced by this
    // one rectangle.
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
    // All entries start as free and grey, so an index that was never given a colour still yields
    // 0x808080. The fixed colours must come after this loop, which clears their used marks.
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

// Only the low byte of the index counts: 256 gives entry 0 and -1 gives entry 255. The result is
// 0xRRGGBB, the layout of a pixel in the RGB24 image.
uint32_t px_rgb_of(int ci)
{
    init_palette();
    const PaletteEntry &p = palette[ci & 0xFF];
    return ((uint32_t)p.r << 16) | ((uint32_t)p.g << 8) | p.b;
}

static void reset_clip(void)
{
    screen.clip_x1 = 0;
    screen.clip_y1 = 0;
    screen.clip_x2 = NPIXEL_X - 1;
    screen.clip_y2 = NPIXEL_Y - 1;
}

static void fill_screen(uint32_t colour)
{
    // cairo must finish its own drawing before the memory is written directly, and be told
    // afterwards that the pixels changed. Viewport and raster operation are passed over here,
    // unlike in pxCls.
    Host_Cairo().surface_flush(screen.surface);
    unsigned char *data = Host_Cairo().image_surface_get_data(screen.surface);
    int stride = Host_Cairo().image_surface_get_stride(screen.surface);
    for (int y = 0; y < NPIXEL_Y; y++) {
        uint32_t *row = (uint32_t *)(data + (size_t)y * stride);
        for (int x = 0; x < NPIXEL_X; x++)
            row[x] = colour;
    }
    Host_Cairo().surface_mark_dirty(screen.surface);
    mark_all_changed();
}

// Creates the image at the first need. After a failure the surface is null again, so that the next
// call makes a new attempt. Creating it also resets the viewport, so one set earlier is lost.
int px_ensure_screen(void)
{
    if (screen.surface)
        return 1;
    init_palette();
    screen.surface = Host_Cairo().image_surface_create(CAIRO_FORMAT_RGB24, NPIXEL_X, NPIXEL_Y);
    // cairo reports a failed creation through the status of the surface it returns, not with a
    // null pointer.
    if (Host_Cairo().surface_status(screen.surface) != CAIRO_STATUS_SUCCESS) {
        Host_Cairo().surface_destroy(screen.surface);
        screen.surface = nullptr;
        return 0;
    }
    // Kept for pixel_ptr; both hold only as long as this surface exists.
    screen.data = Host_Cairo().image_surface_get_data(screen.surface);
    screen.stride = Host_Cairo().image_surface_get_stride(screen.surface);
    reset_clip();
    fill_screen(px_rgb_of(BACKGROUND_CI));
    return 1;
}

void Host_Set_Screen_Size(int width, int height)
{
    PX_LOCK;
    // A size outside 1 to 8192 changes nothing, and the old image stays. With a valid one the
    // picture is dropped, and px_ensure_screen creates the new image when it is next needed.
    if (width < 1 || height < 1 || width > 8192 || height > 8192)
        return;
    if (screen.surface) {
        Host_Cairo().surface_destroy(screen.surface);
        screen.surface = nullptr;
    }
    // Saved pixels were cut at the old size. Columns 0 to 1500 saved on a screen 1280 wide hold
    // 1280 pixels a row, but restoring them on one 1600 wide would read 1501.
    saved_rects.clear();
    NPIXEL_X = width;
    NPIXEL_Y = height;
    reset_clip();
}

int Init_Grafik_Mode(void)
{
    {
        PX_LOCK;
        if (!px_ensure_screen())
            return 0;
    }
    // The window, when the program asked for one (outside the lock: the
    // window reads the screen under it).
    Host_Window_Open();
    return 1;
}

void Exit_Grafik_Mode(void) { Host_Window_Close(); }

const unsigned char *Host_Lock_Screen(int *width, int *height, int *stride)
{
    // The mutex stays locked on return, even when the result is null, so each call needs its
    // Host_Unlock_Screen. The pointer may be used only until then, as another thread could replace
    // the image afterwards.
    screen_mutex.lock();
    if (!screen.surface)
        return nullptr;
    Host_Cairo().surface_flush(screen.surface);
    if (width)
        *width = NPIXEL_X;
    if (height)
        *height = NPIXEL_Y;
    if (stride)
        *stride = Host_Cairo().image_surface_get_stride(screen.surface);
    return Host_Cairo().image_surface_get_data(screen.surface);
}

void Host_Unlock_Screen(void) { screen_mutex.unlock(); }

int Host_Take_Screen_Changes(HostScreenRect *out, int max)
{
    // Taking them draws nothing: the serial stays.
    std::lock_guard<std::recursive_mutex> guard(screen_mutex);
    // With nowhere to put them, the changes stay marked for the next call.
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
    // Emptied under the same lock as the copying, so that no rectangle marked in between gets
    // lost.
    change_count = 0;
    return n;
}

long Host_Screen_Serial(void) { return screen_serial.load(); }

// Size, palette (with the colours added by find_colour) and fill pattern are kept;
// Host_Reset_Px_State resets those as well.
void Host_Reset_Screen(void)
{
    PX_LOCK;
    if (!px_ensure_screen())
        return;
    screen.fg = 0;
    bg = BACKGROUND_CI;
    screen.raster_op = 0;
    screen.line_pattern = 0xFFFFFFFFu;
    fill_style = 0;
    reset_clip();
    saved_rects.clear();
    fill_screen(px_rgb_of(BACKGROUND_CI));
}

int Host_Save_PNG(const char *path)
{
    PX_LOCK;
    if (!path || !px_ensure_screen())
        return 0;
    Host_Cairo().surface_flush(screen.surface);
    return Host_Cairo().surface_write_to_png(screen.surface, path) == CAIRO_STATUS_SUCCESS;
}

int Host_Get_Pixel(int x, int y, int *r, int *g, int *b)
{
    PX_LOCK;
    // Tested against the screen, not the viewport: pixels outside the viewport can be read too.
    if (!px_ensure_screen() || x < 0 || y < 0 || x >= NPIXEL_X || y >= NPIXEL_Y)
        return 0;
    Host_Cairo().surface_flush(screen.surface);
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
    // An exact match wins. Otherwise the first free entry takes the colour, and only when none is
    // free is the nearest one returned, by squared distance. In a fresh palette (1, 2, 3) is
    // nearest to black, with 1 + 4 + 9 = 14, yet it gets entry 21 of its own.
    init_palette();
    r = std::clamp(r, 0, 255);
    g = std::clamp(g, 0, 255);
    b = std::clamp(b, 0, 255);
    int best = 0;
    long best_d = -1;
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
    for (int i = 16; i < 256; i++)
        if (!palette[i].used) {
            palette[i] = {(unsigned char)r, (unsigned char)g, (unsigned char)b, 1};
            return i;
        }
    return best;
}

int Nearest_RGB_Color(int r, int g, int b)
{
    // Needed although this looks like a query: find_colour may add an entry to the palette.
    PX_LOCK;
    return find_colour(r, g, b);
}

int Nearest_Color_Index(int r, int g, int b)
{
    PX_LOCK;
    return find_colour(r, g, b);
}

int GetVYRColor(int code)
{
    // Codes from 0 up are palette indices cut to a byte (300 gives 44); negative ones name fixed
    // entries, and those not listed, such as -1, give the background.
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
    uint32_t v = px_rgb_of(ci);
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
    // Only the index is kept; its colour is looked up at each drawing call.
    screen.fg = ci & 0xFF;
}

int pxQFgc(void)
{
    PX_LOCK;
    return screen.fg;
}

void pxBgc(int ci)
{
    PX_LOCK;
    bg = ci & 0xFF;
}

int pxSBop(int op)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxSBop", {op}, screen.fg);
    // The old value is returned so that a caller can put it back. The drawing here tells only 3
    // (exclusive or) from the rest, which all overwrite.
    int old = screen.raster_op;
    screen.raster_op = op;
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
    // Cutting at the screen is what lets put_pixel write without a check of its own. A viewport
    // wholly off the screen becomes empty: 2000 to 2100 on a width of 1280 leaves x from 2000 to
    // 1279, which no pixel satisfies.
    screen.clip_x1 = std::max(x1, 0);
    screen.clip_y1 = std::max(y1, 0);
    screen.clip_x2 = std::min(x2, NPIXEL_X - 1);
    screen.clip_y2 = std::min(y2, NPIXEL_Y - 1);
}

void pxQVwp(int *x1, int *y1, int *x2, int *y2)
{
    PX_LOCK;
    if (x1)
        *x1 = screen.clip_x1;
    if (y1)
        *y1 = screen.clip_y1;
    if (x2)
        *x2 = screen.clip_x2;
    if (y2)
        *y2 = screen.clip_y2;
}

int pxBuff(int mode)
{
    PX_LOCK;
    int old = buffer_mode;
    buffer_mode = mode;
    return old;
}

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

static inline int fill_bit(int x, int y)
{
    if (!fill_style)
        return 1;
    // The pattern is fixed to the screen and not to the shape, so neighbouring shapes join without
    // a seam. The row word 0x8000 sets the pixels at x = 0, 16, 32 and so on.
    return (fill_pattern[y & 15] >> (15 - (x & 15))) & 1;
}

// Comes before any direct access to the pixels, and px_end_pixels after writing, so that cairo and
// the direct writes see each other's results.
void px_begin_pixels(void)
{
    px_ensure_screen();
    Host_Cairo().surface_flush(screen.surface);
}

void px_end_pixels(void) { Host_Cairo().surface_mark_dirty(screen.surface); }

void px_fill_box(int x1, int y1, int x2, int y2, uint32_t colour, int patterned)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    x1 = std::max(x1, screen.clip_x1);
    y1 = std::max(y1, screen.clip_y1);
    x2 = std::min(x2, screen.clip_x2);
    y2 = std::min(y2, screen.clip_y2);
    px_mark_drawn(x1, y1, x2, y2);
    if (x1 > x2)
        return;
    // Whole rows can be filled at once only if each pixel gets the same value, whatever it held
    // and wherever it lies.
    const int plain = !(patterned && fill_style) && screen.raster_op != 3;
    for (int y = y1; y <= y2; y++) {
        uint32_t *row = pixel_ptr(x1, y);
        if (plain) {
            std::fill_n(row, x2 - x1 + 1, colour);
            continue;
        }
        // Where the pattern has a 0 the pixel stays as it was; the background colour is not
        // painted there.
        for (int x = x1; x <= x2; x++, row++)
            if (!patterned || fill_bit(x, y))
                *row = screen.raster_op == 3 ? (*row ^ colour) & 0xFFFFFFu : colour;
    }
}

void pxCls(void)
{
    PX_LOCK;
    px_begin_pixels();
    int op = screen.raster_op;
    // Clearing must overwrite: with exclusive or still set, the background would be mixed with the
    // old picture.
    screen.raster_op = 0;
    px_fill_box(screen.clip_x1, screen.clip_y1, screen.clip_x2, screen.clip_y2, px_rgb_of(bg), 0);
    screen.raster_op = op;
    px_end_pixels();
}

void pxSLn(int style)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxSLn", {style}, screen.fg);
    // A pattern holds 32 pixels, the highest bit first. 0xFFF0 twice means 12 pixels drawn and 4
    // left out, 0xAAAAAAAA every other pixel, and 0xFFE4 twice 11 drawn, 2 left out, 1 drawn, 2
    // left out.
    switch (style) {
    case 0:
        screen.line_pattern = 0xFFFFFFFFu;
        break;
    case 1:
        screen.line_pattern = 0xFFF0FFF0u;
        break;
    case 2:
        screen.line_pattern = 0xAAAAAAAAu;
        break;
    default:
        screen.line_pattern = 0xFFE4FFE4u;
        break;
    }
}

void pxSULn(unsigned pattern)
{
    PX_LOCK;
    // A pattern of 0 would make lines invisible, so it is taken as a solid line.
    screen.line_pattern = pattern ? pattern : 0xFFFFFFFFu;
}

void pxSFA(int style)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxSFA", {style}, screen.fg);
    // Any value other than 0 switches on the pattern last given to pxSUFA; the number itself
    // selects none.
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
    HostPxLogScope log_scope("pxDot", {x, y}, screen.fg);
    px_begin_pixels();
    put_pixel(x, y, px_rgb_of(screen.fg));
    px_mark_drawn(x, y, x, y);
    px_end_pixels();
}

void px_line_pixels(int x1, int y1, int x2, int y2, uint32_t colour)
{
    // Marked before the loop, which moves x1 and y1 along the line.
    px_mark_drawn(x1, y1, x2, y2);
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    // Bresenham's method in whole numbers for all directions, with both ends drawn. From (0, 0) to
    // (3, 1) err starts at 3 - 1 = 2, and the pixels are (0, 0), (1, 0), (2, 1) and (3, 1).
    int err = dx + dy;
    int step = 0;
    for (;;) {
        if ((screen.line_pattern >> (31 - (step & 31))) & 1)
            put_pixel(x1, y1, colour);
        // Pixels left out count too, and each line starts the pattern anew at its first point, so
        // a dashed line drawn backwards may differ.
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
    HostPxLogScope log_scope("pxLine", {x1, y1, x2, y2}, screen.fg);
    px_begin_pixels();
    px_line_pixels(x1, y1, x2, y2, px_rgb_of(screen.fg));
    px_end_pixels();
}

void pxRect(int x1, int y1, int x2, int y2)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxRect", {x1, y1, x2, y2}, screen.fg);
    px_begin_pixels();
    px_fill_box(x1, y1, x2, y2, px_rgb_of(screen.fg), 1);
    px_end_pixels();
}

// Shapes that cairo rasterises: the path is built by the caller on a mask
// the size of the viewport; covered pixels are then set like all others.
typedef void (*PathFct)(cairo_t *cr, const void *data);

// cairo only decides which pixels are covered. Each of them is then put once on the screen, so
// exclusive or does not cancel itself where a shape crosses itself, and the fill pattern applies
// to fills but not to strokes. The box bx1 to by2 must enclose the shape including its line width,
// or parts are cut off.
static void fill_shape(PathFct path, const void *data, int stroke, double width, double bx1, double by1,
                       double bx2, double by2)
{
    px_begin_pixels();
    // The mask covers the shape's bounding box within the viewport.
    int mx1 = std::max(screen.clip_x1, (int)floor(bx1) - 2), my1 = std::max(screen.clip_y1, (int)floor(by1) - 2);
    int mx2 = std::min(screen.clip_x2, (int)ceil(bx2) + 2), my2 = std::min(screen.clip_y2, (int)ceil(by2) + 2);
    int w = mx2 - mx1 + 1, h = my2 - my1 + 1;
    if (w <= 0 || h <= 0)
        return;
    cairo_surface_t *mask = Host_Cairo().image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t *cr = Host_Cairo().create(mask);
    // Without antialiasing a pixel is either covered or not, which suits the test against 128
    // below.
    Host_Cairo().set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // Lets the path use screen coordinates: the pixel (mx1, my1) falls on the mask's (0, 0).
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
    int stride = Host_Cairo().image_surface_get_stride(mask);
    uint32_t colour = px_rgb_of(screen.fg);
    px_mark_drawn(mx1, my1, mx2, my2);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            if (m[(size_t)y * stride + x] >= 128 && (stroke || fill_bit(x + mx1, y + my1)))
                put_pixel(x + mx1, y + my1, colour);
    Host_Cairo().surface_destroy(mask);
    px_end_pixels();
}

// The arrays are the caller's and are only borrowed while fill_shape runs.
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
    HostPxLogScope log_scope("pxFill", n, x, y, screen.fg);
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
    px_begin_pixels();
    int saved = screen.raster_op;
    // Not drawn with exclusive or: edge pixels already set by the fill would be inverted back, and
    // so would corners shared by two edges.
    for (int i = 0; i < n && saved != 3; i++)
        px_line_pixels(x[i], y[i], x[(i + 1) % n], y[(i + 1) % n], px_rgb_of(screen.fg));
    px_end_pixels();
}

void pxTri(int x1, int y1, int x2, int y2, int x3, int y3)
{
    HostPxLogScope log_scope("pxTri", {x1, y1, x2, y2, x3, y3}, screen.fg);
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
    HostPxLogScope log_scope("pxTkLn", {x1, y1, x2, y2, width}, screen.fg);
    // Thin lines go through pxLine and follow the line pattern; thicker ones are solid.
    if (width <= 1) {
        pxLine(x1, y1, x2, y2);
        return;
    }
    SegData s = {x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5};
    // Widened by the full width on each side, more than the half that the stroke reaches out.
    fill_shape(seg_path, &s, 1, width, std::min(x1, x2) - width, std::min(y1, y2) - width,
               std::max(x1, x2) + width, std::max(y1, y2) + width);
}

struct ArcData {
    double cx, cy, rx, ry, a1, a2;
};

static void arc_path(cairo_t *cr, const void *d)
{
    const ArcData *a = (const ArcData *)d;
    // A scale of 0 would put the cairo context into an error state.
    if (a->rx <= 0 || a->ry <= 0)
        return;
    // The scaling is undone before fill_shape strokes the path, so the line keeps an even width
    // also when rx and ry differ.
    Host_Cairo().save(cr);
    Host_Cairo().translate(cr, a->cx, a->cy);
    Host_Cairo().scale(cr, a->rx, a->ry);
    Host_Cairo().new_sub_path(cr);
    // Screen y runs downwards: anticlockwise on the screen is a negative
    // angle in cairo's space.
    Host_Cairo().arc_negative(cr, 0, 0, 1, a->a1, a->a2);
    Host_Cairo().restore(cr);
}

void pxCrcl(int x, int y, int r)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxCrcl", {x, y, r}, screen.fg);
    if (r <= 0) {
        pxDot(x, y);
        return;
    }
    ArcData a = {x + 0.5, y + 0.5, (double)r, (double)r, 0, -2 * PI};
    fill_shape(arc_path, &a, 1, 1.0, x - r - 1, y - r - 1, x + r + 1, y + r + 1);
}

void pxArc(int a, int b, int x, int y, int x1, int y1, int x2, int y2, int width)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxArc", {a, b, x, y, x1, y1, x2, y2, width}, screen.fg);
    // Only the directions from the centre to the two points count, not their distances.
    double t1 = atan2((double)(y1 - y), (double)(x1 - x));
    double t2 = atan2((double)(y2 - y), (double)(x2 - x));
    // arc_negative runs towards smaller angles, so the end must lie below the start. Starting at
    // the right (0), an end straight up is -PI/2 and gives a quarter; an end straight down is
    // PI/2, becomes -3*PI/2 and gives three quarters. Equal directions give the full ellipse.
    if (t2 >= t1)
        t2 -= 2 * PI;
    ArcData d = {x + 0.5, y + 0.5, (double)a, (double)b, t1, t2};
    double wd = width < 1 ? 1.0 : (double)width;
    fill_shape(arc_path, &d, 1, wd, x - a - wd, y - b - wd, x + a + wd, y + b + wd);
}

void pxMask(int x1, int y1, int x2, int y2, const unsigned char *bits, int bytes_per_row)
{
    PX_LOCK;
    HostPxLogScope log_scope("pxMask", {x1, y1, x2, y2}, screen.fg);
    if (!bits || bytes_per_row <= 0)
        return;
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    // Columns beyond what a row of bits holds are left out: 2 bytes a row give at most 16 columns,
    // even for a rectangle 20 wide. The number of rows is not checked, so bits must hold y2 - y1 +
    // 1 of them.
    int w = std::min(x2 - x1 + 1, bytes_per_row * 8);
    px_begin_pixels();
    uint32_t colour = px_rgb_of(screen.fg);
    px_mark_drawn(x1, y1, x1 + w - 1, y2);
    for (int row = 0; row <= y2 - y1; row++)
        for (int col = 0; col < w; col++)
            if ((bits[(size_t)row * bytes_per_row + col / 8] >> (7 - col % 8)) & 1)
                put_pixel(x1 + col, y1 + row, colour);
    px_end_pixels();
}

// --- saving rectangles ---

static void clamp_rect(int &x1, int &y1, int &x2, int &y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    // Both edges are clamped, so the result always has at least one pixel: 2000 to 2100 on a width
    // of 1280 becomes the single column 1279.
    x1 = std::clamp(x1, 0, NPIXEL_X - 1);
    x2 = std::clamp(x2, 0, NPIXEL_X - 1);
    y1 = std::clamp(y1, 0, NPIXEL_Y - 1);
    y2 = std::clamp(y2, 0, NPIXEL_Y - 1);
}

static void copy_out(int x1, int y1, int x2, int y2, uint32_t *dst)
{
    // Rows follow one another without gaps, in the order in which copy_in reads them back. The
    // rectangle must have gone through clamp_rect.
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++)
            *dst++ = *pixel_ptr(x, y);
}

static void copy_in(int x1, int y1, int x2, int y2, const uint32_t *src)
{
    // Neither viewport nor raster operation applies to the copy, so the change is cut at the
    // screen alone.
    mark_copied(x1, y1, x2, y2);
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++)
            *pixel_ptr(x, y) = *src++;
}

void Save_Screen_Rectangle(int x1, int y1, int x2, int y2)
{
    PX_LOCK;
    px_begin_pixels();
    SavedRect s;
    // Stored before clamp_rect alters them, because Restore_Screen_Rectangle compares them with
    // the corners its caller gives, which must be the same and in the same order.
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
    // Searched from the newest, so that repeated saves of one rectangle come back in reverse
    // order, each once. Without a match nothing happens.
    for (size_t i = saved_rects.size(); i-- > 0;) {
        SavedRect &s = saved_rects[i];
        if (s.x1 != x1 || s.y1 != y1 || s.x2 != x2 || s.y2 != y2)
            continue;
        px_begin_pixels();
        clamp_rect(x1, y1, x2, y2);
        copy_in(x1, y1, x2, y2, s.pixels.data());
        px_end_pixels();
        saved_rects.erase(saved_rects.begin() + (long)i);
        return;
    }
}

int pxQSvR(int x1, int y1, int x2, int y2)
{
    PX_LOCK;
    clamp_rect(x1, y1, x2, y2);
    // The bytes that pxSvRc writes for the same corners: 5242880 for a full screen of 1280 by
    // 1024. Even at 8192 by 8192 this fits an int.
    return (x2 - x1 + 1) * (y2 - y1 + 1) * (int)sizeof(uint32_t);
}

void pxSvRc(int x1, int y1, int x2, int y2, void *buffer)
{
    PX_LOCK;
    if (!buffer)
        return;
    px_begin_pixels();
    clamp_rect(x1, y1, x2, y2);
    copy_out(x1, y1, x2, y2, (uint32_t *)buffer);
}

void pxStRc(int x1, int y1, int x2, int y2, const void *buffer)
{
    PX_LOCK;
    if (!buffer)
        return;
    px_begin_pixels();
    clamp_rect(x1, y1, x2, y2);
    // The buffer must come from pxSvRc with the same corners and screen size, since the number of
    // pixels read follows from the clamped rectangle.
    copy_in(x1, y1, x2, y2, (const uint32_t *)buffer);
    px_end_pixels();
}

void Host_Reset_Px_State(void)
{
    PX_LOCK;
    if (screen.surface) {
        Host_Cairo().surface_destroy(screen.surface);
        screen.surface = nullptr;
    }
    saved_rects.clear();
    px_reset_bitmaps();
    NPIXEL_X = 1280;
    NPIXEL_Y = 1024;
    // Makes init_palette build the table again, which drops the colours added by find_colour.
    palette_ready = 0;
    init_palette();
    screen.fg = 0;
    bg = BACKGROUND_CI;
    screen.raster_op = 0;
    // Must follow the new size above, from which the viewport is taken. The image itself is
    // created again only when next needed.
    reset_clip();
    screen.line_pattern = 0xFFFFFFFFu;
    memset(fill_pattern, 0, sizeof fill_pattern);
    fill_style = 0;
    buffer_mode = 0;
    flush_count = 0;
    px_reset_fonts();
    px_reset_rulers();
}
