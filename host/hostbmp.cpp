// Reading and writing Windows BMP files (the formats in hostbmp.h).
#include "host/hostbmp.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Converts between BMP files and a bitmap in memory that holds R, G, B bytes, top row first and
// without row padding. The reader loads the file whole, checks the headers and sizes against the
// bytes present, and only then allocates and decodes the pixels. That buffer comes from malloc and
// belongs to the caller until Host_Free_BMP releases it. The writer builds a 24-bit file in memory
// and puts it in place by a rename. Small helpers assemble and split the little-endian numbers
// byte by byte, so neither alignment nor the byte order of the machine matters.
static unsigned u16(const unsigned char *p) { return p[0] | (p[1] << 8); }
// The top byte is made unsigned before the shift, since 128 or more shifted by 24 does not fit a
// signed int.
static unsigned u32(const unsigned char *p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((unsigned)p[3] << 24); }

static int shift_of(unsigned mask)
{
    // Counts the zero bits below the mask, e.g. 8 for 0xFF00. A zero mask must leave early, or the
    // loop would never end.
    int s = 0;
    if (!mask)
        return 0;
    while (!(mask & 1)) {
        mask >>= 1;
        s++;
    }
    return s;
}

static unsigned char channel(unsigned px, unsigned mask)
{
    if (!mask)
        return 0;
    unsigned v = (px & mask) >> shift_of(mask);
    unsigned max = mask >> shift_of(mask);
    // Scales to 0..255 with rounding: a 5-bit value 16 of 31 gives (4080 + 15) / 31 = 132, and an
    // 8-bit value stays as it is.
    return (unsigned char)(max ? (v * 255u + max / 2) / max : 0);
}

ReadResult Host_Read_BMP(const char *path, HostBitmap *bmp)
{
    if (!bmp)
        return READ_FAILED;
    // The old rgb pointer is dropped without being freed, so a filled bitmap must go through
    // Host_Free_BMP first. After this point every failure leaves the bitmap empty.
    bmp->width = bmp->height = 0;
    bmp->rgb = nullptr;
    if (!path)
        return READ_FAILED;
    FILE *f = fopen(path, "rb");
    if (!f)
        return READ_FAILED;
    std::vector<unsigned char> d;
    unsigned char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) {
        d.insert(d.end(), buf, buf + n);
        if (d.size() > (size_t)1 << 30)
            break;
    }
    fclose(f);
    // 26 bytes are the 14-byte file header plus the shortest info header of 12, which covers the
    // fixed offsets read before the header size is known.
    if (d.size() < 26 || d[0] != 'B' || d[1] != 'M')
        return READ_FAILED;
    size_t offset = u32(&d[10]);
    unsigned hsize = u32(&d[14]);
    if (hsize < 12 || 14 + (size_t)hsize > d.size())
        return READ_FAILED;
    long w, h;
    unsigned bpp, compression = 0, colours = 0;
    if (hsize == 12) {
        w = (short)u16(&d[18]);
        h = (short)u16(&d[20]);
        bpp = u16(&d[24]);
    } else {
        if (hsize < 40)
            return READ_FAILED;
        // The casts to int keep the sign, because a negative height marks rows stored from the top
        // down.
        w = (int)u32(&d[18]);
        h = (int)u32(&d[22]);
        bpp = u16(&d[28]);
        compression = u32(&d[30]);
        colours = u32(&d[46]);
    }
    int top_down = h < 0;
    if (h < 0)
        h = -h;
    // The limit also bounds the later products: 16384 * 16384 * 3 is about 805 million bytes.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384)
        return READ_FAILED;
    // Defaults for 32 bits without masks: the bytes B, G, R, x read as a little-endian number give
    // R in bits 16 to 23.
    unsigned rmask = 0xFF0000, gmask = 0xFF00, bmask = 0xFF;
    if (compression == 3 && bpp == 32) {
        // The masks follow a 40-byte header and stand inside a longer one.
        size_t m = 14 + 40;
        if (m + 12 > d.size())
            return READ_FAILED;
        rmask = u32(&d[m]);
        gmask = u32(&d[m + 4]);
        bmask = u32(&d[m + 8]);
    } else if (compression != 0) {
        return READ_FAILED;
    }
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
        return READ_FAILED;
    // Palette.
    unsigned char pal[256][3];
    // Pixels whose index lies beyond the stored colours come out black.
    memset(pal, 0, sizeof pal);
    if (bpp <= 8) {
        unsigned max = 1u << bpp;
        if (colours == 0 || colours > max)
            colours = max;
        // Entries after the 12-byte header have 3 bytes, the others 4, of which the last is
        // ignored.
        size_t entry = hsize == 12 ? 3 : 4;
        size_t p = 14 + hsize;
        for (unsigned i = 0; i < colours; i++) {
            if (p + i * entry + 3 > d.size())
                return READ_FAILED;
            pal[i][0] = d[p + i * entry + 2];
            pal[i][1] = d[p + i * entry + 1];
            pal[i][2] = d[p + i * entry + 0];
        }
    }
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, 16 bytes.
    size_t stride = (((size_t)w * bpp + 31) / 32) * 4;
    // Testing offset first keeps the subtraction from wrapping below zero.
    if (offset > d.size() || stride * (size_t)h > d.size() - offset)
        return READ_FAILED;
    unsigned char *rgb = (unsigned char *)malloc((size_t)w * (size_t)h * 3);
    if (!rgb)
        return READ_FAILED;
    for (long y = 0; y < h; y++) {
        const unsigned char *row = &d[offset + stride * (size_t)(top_down ? y : h - 1 - y)];
        unsigned char *out = rgb + (size_t)y * (size_t)w * 3;
        for (long x = 0; x < w; x++) {
            unsigned char *o = out + x * 3;
            switch (bpp) {
            case 1:
            case 4:
            case 8: {
                unsigned bit = (unsigned)x * bpp;
                unsigned byte = row[bit / 8];
                // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x
                // = 1 by 0.
                unsigned idx = (byte >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
                memcpy(o, pal[idx], 3);
                break;
            }
            case 24:
                o[0] = row[x * 3 + 2];
                o[1] = row[x * 3 + 1];
                o[2] = row[x * 3 + 0];
                break;
            case 32: {
                unsigned px = u32(row + x * 4);
                o[0] = channel(px, rmask);
                o[1] = channel(px, gmask);
                o[2] = channel(px, bmask);
                break;
            }
            }
        }
    }
    bmp->width = (int)w;
    bmp->height = (int)h;
    bmp->rgb = rgb;
    return READ_OK;
}

void Host_Free_BMP(HostBitmap *bmp)
{
    if (!bmp)
        return;
    free(bmp->rgb);
    // Clearing the pointer makes a second call harmless.
    bmp->rgb = nullptr;
    bmp->width = bmp->height = 0;
}

static void put16(unsigned char *p, unsigned v)
{
    p[0] = (unsigned char)v;
    p[1] = (unsigned char)(v >> 8);
}

static void put32(unsigned char *p, unsigned v)
{
    put16(p, v & 0xFFFF);
    put16(p + 2, v >> 16);
}

WriteResult Host_Write_BMP(const char *path, const HostBitmap *bmp)
{
    if (!path || !*path || !bmp || !bmp->rgb || bmp->width < 1 || bmp->height < 1 || bmp->width > 16384 ||
        bmp->height > 16384)
        return WRITE_FAILED;
    const unsigned row = ((unsigned)bmp->width * 3 + 3) & ~3u;
    // Fits 32 bits because of the size limits tested above.
    const unsigned image = row * (unsigned)bmp->height;
    // The zero fill supplies the row padding and the header fields not set below, among them
    // compression 0.
    std::vector<unsigned char> file(54 + (size_t)image, 0);
    unsigned char *h = file.data();
    h[0] = 'B';
    h[1] = 'M';
    put32(h + 2, 54 + image);
    put32(h + 10, 54);
    put32(h + 14, 40);
    put32(h + 18, (unsigned)bmp->width);
    put32(h + 22, (unsigned)bmp->height); // bottom-up
    put16(h + 26, 1);
    put16(h + 28, 24);
    put32(h + 34, image);
    put32(h + 38, 2835); // 72 dpi
    put32(h + 42, 2835);
    for (int y = 0; y < bmp->height; y++) {
        unsigned char *out = h + 54 + (size_t)(bmp->height - 1 - y) * row;
        const unsigned char *in = bmp->rgb + (size_t)y * bmp->width * 3;
        for (int x = 0; x < bmp->width; x++) {
            out[3 * x] = in[3 * x + 2];
            out[3 * x + 1] = in[3 * x + 1];
            out[3 * x + 2] = in[3 * x];
        }
    }
    // Written beside the target first, so a failed write leaves an existing file at path
    // untouched.
    std::string tmp = std::string(path) + ".tmp";
    FILE *f = fopen(tmp.c_str(), "wb");
    if (!f)
        return WRITE_FAILED;
    int ok = fwrite(file.data(), 1, file.size(), f) == file.size();
    // fclose comes first in the expression so that it runs even after a short write; it can also
    // report buffered data that failed to reach the file.
    ok = (fclose(f) == 0) && ok;
    if (!ok || rename(tmp.c_str(), path) != 0) {
        remove(tmp.c_str());
        return WRITE_FAILED;
    }
    return WRITE_OK;
}
