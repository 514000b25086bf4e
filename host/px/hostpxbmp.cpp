// The host's screen, bitmaps: BMP pictures drawn from their files (whole or
// in part, fitted into a box, with a transparent colour) and kept while their
// file stays as it was, the frame that stands for a prepared picture file and
// the open and closed marks of a tree view.
#include "host/px/hostpx.h"
#include "host/px/hostpxint.h"

#include "host/hostbmp.h"
#include "host/hostenv.h"
#include "host/hostfile.h"

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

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
    if (kept != bitmap_cache.end() && !same_file(*kept)) {
        bitmap_cache.erase(kept);
        kept = bitmap_cache.end();
    }
    if (kept != bitmap_cache.end()) {
        std::rotate(kept, kept + 1, bitmap_cache.end());
    } else {
        HostBitmap bmp;
        if (Host_Read_BMP(path, &bmp) != READ_OK)
            return 0;
        if (bitmap_cache.size() >= 8)
            bitmap_cache.erase(bitmap_cache.begin());
        bitmap_cache.push_back({path, st.st_size, st.st_mtim, st.st_ino, bmp.width, bmp.height,
                                std::vector<unsigned char>(bmp.rgb, bmp.rgb + (size_t)bmp.width * bmp.height * 3)});
        Host_Free_BMP(&bmp);
    }
    CachedBitmap &c = bitmap_cache.back();
    *view = HostBitmap{c.width, c.height, c.rgb.data()};
    return 1;
}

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
    if (mode == 210) {
        scale = std::min((double)dw / sw, (double)dh / sh);
        w = std::max(1, (int)(sw * scale));
        h = std::max(1, (int)(sh * scale));
        ox = x1 + (dw - w) / 2;
        oy = y1 + (dh - h) / 2;
    }
    px_begin_pixels();
    PxScreen &screen = px_state();
    int op = screen.raster_op;
    screen.raster_op = 0;
    px_mark_drawn(ox, oy, ox + w - 1, oy + h - 1);
    for (int y = 0; y < h; y++) {
        int syy = sy1 + std::min(sh - 1, (int)(y / scale));
        for (int x = 0; x < w; x++) {
            int sxx = sx1 + std::min(sw - 1, (int)(x / scale));
            const unsigned char *p = bmp.rgb + ((size_t)syy * bmp.width + sxx) * 3;
            if (r >= 0 && p[0] == r && p[1] == g && p[2] == b)
                continue;
            px_put_pixel(ox + x, oy + y, ((uint32_t)p[0] << 16) | ((uint32_t)p[1] << 8) | p[2]);
        }
    }
    screen.raster_op = op;
    px_end_pixels();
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
    px_begin_pixels();
    uint32_t c = px_rgb_of(8);
    px_line_pixels(x1, y1, x2, y1, c);
    px_line_pixels(x2, y1, x2, y2, c);
    px_line_pixels(x2, y2, x1, y2, c);
    px_line_pixels(x1, y2, x1, y1, c);
    px_end_pixels();
    return 1;
}

void Draw_TreeViewImage(int image, int x, int y, int colour)
{
    PX_LOCK;
    px_begin_pixels();
    uint32_t c = px_rgb_of(colour);
    PxScreen &screen = px_state();
    unsigned saved = screen.line_pattern;
    screen.line_pattern = 0xFFFFFFFFu;
    px_line_pixels(x - 4, y - 4, x + 4, y - 4, c);
    px_line_pixels(x + 4, y - 4, x + 4, y + 4, c);
    px_line_pixels(x + 4, y + 4, x - 4, y + 4, c);
    px_line_pixels(x - 4, y + 4, x - 4, y - 4, c);
    px_line_pixels(x - 2, y, x + 2, y, c);
    if (image == 0)
        px_line_pixels(x, y - 2, x, y + 2, c);
    screen.line_pattern = saved;
    px_end_pixels();
}

void px_reset_bitmaps(void) { bitmap_cache.clear(); }
