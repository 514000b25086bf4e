// Drawing into the screen surface, colours, fonts and bitmaps.
#include "host/host.h"
#include "tests/testutil.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace px_test { namespace {

namespace {

std::string temp_dir()
{
    char tmpl[] = "/tmp/hostpxXXXXXX";
    const char *d = mkdtemp(tmpl);
    return d ? d : "/tmp";
}

struct Rgb {
    int r, g, b;
};

// Pixel of a PNG file as cairo reads it back.
Rgb png_pixel(cairo_surface_t *png, int x, int y)
{
    const unsigned char *data = cairo_image_surface_get_data(png);
    int stride = cairo_image_surface_get_stride(png);
    uint32_t v = *(const uint32_t *)(data + (size_t)y * stride + (size_t)x * 4);
    return {(int)((v >> 16) & 0xFF), (int)((v >> 8) & 0xFF), (int)(v & 0xFF)};
}

struct PxTest : ::testing::Test {
    void SetUp() override
    {
        Host_Set_Screen_Size(320, 200);
        Host_Reset_Screen();
        ASSERT_EQ(Init_RFont(), 1);
    }
};

TEST_F(PxTest, LinesRectanglesAndTextReachThePng)
{
    int red = Nearest_RGB_Color(255, 0, 0);
    int blue = Nearest_RGB_Color(0, 0, 255);
    int green = Nearest_RGB_Color(0, 160, 0);
    pxFgc(WHITE_CI);
    pxRect(0, 0, 319, 199);
    pxFgc(red);
    pxLine(10, 10, 100, 10);   // horizontal
    pxLine(10, 20, 10, 80);    // vertical
    pxLine(20, 20, 60, 60);    // diagonal
    pxFgc(blue);
    pxRect(150, 30, 199, 69);  // filled, both corners included
    pxFgc(green);
    pxText(20, 150, "Tragf\x84higkeit", -1);

    std::string dir = temp_dir();
    std::string png = dir + "/screen.png";
    ASSERT_EQ(Host_Save_PNG(png.c_str()), 1);
    cairo_surface_t *s = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(s), 320);
    ASSERT_EQ(cairo_image_surface_get_height(s), 200);

    struct Case {
        int x, y;
        Rgb c;
    } cases[] = {
        {10, 10, {255, 0, 0}},   {100, 10, {255, 0, 0}},  {101, 10, {255, 255, 255}}, {10, 80, {255, 0, 0}},
        {11, 50, {255, 255, 255}}, {40, 40, {255, 0, 0}}, {41, 40, {255, 255, 255}},  {150, 30, {0, 0, 255}},
        {199, 69, {0, 0, 255}},  {175, 50, {0, 0, 255}},  {200, 50, {255, 255, 255}}, {175, 70, {255, 255, 255}},
        {149, 30, {255, 255, 255}},
    };
    for (const Case &c : cases) {
        Rgb p = png_pixel(s, c.x, c.y);
        EXPECT_EQ(p.r, c.c.r) << c.x << "," << c.y;
        EXPECT_EQ(p.g, c.c.g) << c.x << "," << c.y;
        EXPECT_EQ(p.b, c.c.b) << c.x << "," << c.y;
    }
    // The text left green pixels between its baseline and its cap height,
    // and none below its descent or right of its extent.
    int x1, y1, x2, y2;
    pxQTxX("Tragf\x84higkeit", -1, &x1, &y1, &x2, &y2);
    int inside = 0, outside = 0;
    for (int y = 130; y < 170; y++)
        for (int x = 15; x < 200; x++) {
            Rgb p = png_pixel(s, x, y);
            int greenish = p.g > p.r + 40 && p.g > p.b + 40;
            int in_box = x >= 20 + x1 && x <= 20 + x2 && y >= 150 + y1 && y <= 150 + y2;
            if (greenish)
                (in_box ? inside : outside)++;
        }
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);
    cairo_surface_destroy(s);
    unlink(png.c_str());
    rmdir(dir.c_str());
}

TEST_F(PxTest, TextExtentsComeFromTheFontMetrics)
{
    // DejaVu Sans Mono advances every glyph by 1233/2048 of the em; font 0 is
    // 12 pixels: ten digits are 72.2 pixels wide.
    Pop_RFont(0);
    int x1, y1, x2, y2;
    pxQTxX("0123456789", -1, &x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 72);
    EXPECT_LT(y1, 0);
    EXPECT_GT(y2, 0);
    EXPECT_EQ(RFONT_WIDTH, 7);
    Push_RFont();
    // Proportional font: the extent of a text is the same when asked again
    // after other fonts were used, and a longer text is wider.
    Pop_RFont(0x1000);
    int a1, b1, a2, b2, w1, w2;
    pxQTxX("Schnittgr\x94\xe1" "en im Gelenk", -1, &a1, &b1, &a2, &b2);
    w1 = a2 - a1;
    Pop_RFont(0x1002);
    pxQTxX("x", 1, &a1, &b1, &a2, &b2);
    Push_RFont();
    pxQTxX("Schnittgr\x94\xe1" "en im Gelenk", -1, &a1, &b1, &a2, &b2);
    w2 = a2 - a1;
    EXPECT_EQ(w1, w2);
    pxQTxX("Schnittgr\x94\xe1" "en", 12, &a1, &b1, &a2, &b2);
    EXPECT_LT(a2 - a1, w1);
    EXPECT_GT(a2 - a1, 0);
    Push_RFont();
}

TEST_F(PxTest, FontStackRestoresThePreviousFont)
{
    Set_RFont(0x1000);
    int height = RFONT_HEIGHT;
    Pop_RFont(0);
    EXPECT_EQ(Host_Current_Font(), 0);
    Pop_RFont(0x1002);
    EXPECT_EQ(Host_Current_Font(), 0x1002);
    EXPECT_LT(RFONT_HEIGHT, height);
    Push_RFont();
    EXPECT_EQ(Host_Current_Font(), 0);
    Push_RFont();
    EXPECT_EQ(Host_Current_Font(), 0x1000);
    EXPECT_EQ(RFONT_HEIGHT, height);
    Push_RFont(); // nothing kept: stays
    EXPECT_EQ(Host_Current_Font(), 0x1000);
    Pop_RFont(0x11000); // style bits are not part of the font number
    EXPECT_EQ(Host_Current_Font(), 0x1000);
    Push_RFont();
}

TEST_F(PxTest, ColourIndicesAreExactWhileFreeThenNearest)
{
    EXPECT_EQ(Nearest_Color_Index(255, 255, 255), WHITE_CI);
    EXPECT_EQ(Nearest_RGB_Color(0, 0, 0), BLACK_CI);
    int a = Nearest_RGB_Color(240, 240, 240);
    EXPECT_EQ(Nearest_Color_Index(240, 240, 240), a);
    int r, g, b;
    pxQCR(a, &r, &g, &b);
    EXPECT_EQ(r, 240);
    EXPECT_EQ(g, 240);
    EXPECT_EQ(b, 240);
    pxQCR(GetVYRColor(-1), &r, &g, &b);
    EXPECT_EQ(r, 219);
    EXPECT_EQ(g, 213);
    EXPECT_EQ(b, 203);
    EXPECT_EQ(GetVYRColor(42), 42);
    // Fill the palette; the next new colour is the nearest one there is.
    for (int i = 0; i < 300; i++)
        Nearest_RGB_Color(i % 256, (i * 7) % 256, 3);
    int n = Nearest_RGB_Color(241, 241, 241);
    pxQCR(n, &r, &g, &b);
    EXPECT_LE(std::abs(r - 241) + std::abs(g - 241) + std::abs(b - 241), 3);
}

TEST_F(PxTest, ExclusiveOrDrawingTwiceRestoresTheScreen)
{
    pxFgc(Nearest_RGB_Color(10, 200, 30));
    pxRect(0, 0, 50, 50);
    int r0, g0, b0, r, g, b;
    Host_Get_Pixel(25, 10, &r0, &g0, &b0);
    pxFgc(100);
    EXPECT_EQ(pxSBop(3), 0);
    pxLine(0, 10, 50, 10);
    Host_Get_Pixel(25, 10, &r, &g, &b);
    EXPECT_FALSE(r == r0 && g == g0 && b == b0);
    pxLine(0, 10, 50, 10);
    EXPECT_EQ(pxSBop(0), 3);
    Host_Get_Pixel(25, 10, &r, &g, &b);
    EXPECT_EQ(r, r0);
    EXPECT_EQ(g, g0);
    EXPECT_EQ(b, b0);
}

TEST_F(PxTest, ViewportClipsAndSavedRectanglesComeBack)
{
    pxFgc(WHITE_CI);
    pxRect(0, 0, 319, 199);
    Save_Screen_Rectangle(10, 10, 60, 60);
    pxView(20, 20, 40, 40);
    pxFgc(BLACK_CI);
    pxRect(0, 0, 100, 100);
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 20);
    EXPECT_EQ(y2, 40);
    pxView(0, 0, 319, 199);
    int r, g, b;
    Host_Get_Pixel(30, 30, &r, &g, &b);
    EXPECT_EQ(r + g + b, 0);
    Host_Get_Pixel(19, 30, &r, &g, &b);
    EXPECT_EQ(r + g + b, 3 * 255);
    Restore_Screen_Rectangle(10, 10, 60, 60);
    Host_Get_Pixel(30, 30, &r, &g, &b);
    EXPECT_EQ(r + g + b, 3 * 255);

    std::vector<unsigned char> buf((size_t)pxQSvR(0, 0, 9, 9));
    pxSvRc(0, 0, 9, 9, buf.data());
    pxFgc(BLACK_CI);
    pxRect(0, 0, 9, 9);
    pxStRc(0, 0, 9, 9, buf.data());
    Host_Get_Pixel(5, 5, &r, &g, &b);
    EXPECT_EQ(r + g + b, 3 * 255);
}

TEST_F(PxTest, PolygonsMasksAndPatternsSetTheirPixels)
{
    pxFgc(WHITE_CI);
    pxRect(0, 0, 319, 199);
    pxFgc(BLACK_CI);
    int xs[3] = {10, 50, 10}, ys[3] = {10, 10, 50};
    pxFill(3, xs, ys);
    const unsigned char disc[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    pxMask(100, 100, 104, 104, disc, 1);
    pxSULn(0xAAAAAAAAu);
    pxLine(200, 5, 209, 5);
    pxSLn(0);
    struct Case {
        int x, y, black;
    } cases[] = {
        {15, 15, 1}, {45, 12, 1}, {45, 45, 0}, {30, 30, 1}, {10, 50, 1},  // triangle and its corners
        {102, 102, 1}, {100, 100, 0}, {104, 102, 1}, {104, 104, 0},        // 5 x 5 disc
        {200, 5, 1}, {201, 5, 0}, {202, 5, 1},                            // dotted line
    };
    for (const Case &c : cases) {
        int r, g, b;
        Host_Get_Pixel(c.x, c.y, &r, &g, &b);
        EXPECT_EQ(r + g + b == 0, c.black == 1) << c.x << "," << c.y;
    }
}

// A 24-bit BMP of w x h with a pixel function, bottom-up as BMP files are.
void write_bmp24(const std::string &path, int w, int h, Rgb (*px)(int x, int y))
{
    int stride = (w * 3 + 3) & ~3;
    int size = 54 + stride * h;
    std::vector<unsigned char> d((size_t)size, 0);
    auto put32 = [&](int off, unsigned v) {
        for (int i = 0; i < 4; i++)
            d[(size_t)off + i] = (unsigned char)(v >> (8 * i));
    };
    d[0] = 'B';
    d[1] = 'M';
    put32(2, (unsigned)size);
    put32(10, 54);
    put32(14, 40);
    put32(18, (unsigned)w);
    put32(22, (unsigned)h);
    d[26] = 1;
    d[28] = 24;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            Rgb c = px(x, y);
            size_t o = 54 + (size_t)(h - 1 - y) * stride + (size_t)x * 3;
            d[o] = (unsigned char)c.b;
            d[o + 1] = (unsigned char)c.g;
            d[o + 2] = (unsigned char)c.r;
        }
    FILE *f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fwrite(d.data(), 1, d.size(), f);
    fclose(f);
}

// Left half red, right half the transparent colour; one blue pixel at (1, 0).
Rgb test_pixel(int x, int y)
{
    if (x == 1 && y == 0)
        return {0, 0, 255};
    return x < 4 ? Rgb{255, 0, 0} : Rgb{255, 251, 240};
}

TEST_F(PxTest, BitmapsAreDrawnWithTheirTransparentColour)
{
    std::string dir = temp_dir();
    write_bmp24(dir + "/Zelle.bmp", 8, 4, test_pixel);
    setenv("STAHL_EC3_PRIVATE", dir.c_str(), 1);
    pxFgc(WHITE_CI);
    pxRect(0, 0, 319, 199);
    // Found by its bare name, case-blind, in the private data path.
    EXPECT_EQ(pxDrawPartialTransparentDIB("ZELLE.BMP", 0, 0, -1, -1, 10, 20, 40, 40, 201, -1, 255, 251, 240), 1);
    struct Case {
        int x, y;
        Rgb c;
    } cases[] = {
        {10, 20, {255, 0, 0}}, {11, 20, {0, 0, 255}}, {13, 23, {255, 0, 0}},
        {14, 20, {255, 255, 255}}, {17, 23, {255, 255, 255}}, {10, 24, {255, 255, 255}},
    };
    for (const Case &c : cases) {
        int r, g, b;
        Host_Get_Pixel(c.x, c.y, &r, &g, &b);
        EXPECT_EQ(r, c.c.r) << c.x << "," << c.y;
        EXPECT_EQ(g, c.c.g) << c.x << "," << c.y;
        EXPECT_EQ(b, c.c.b) << c.x << "," << c.y;
    }
    // A cell of the bitmap: source columns 1 to 2 at 100, 100.
    EXPECT_EQ(pxDrawPartialTransparentDIB((dir + "/Zelle.bmp").c_str(), 1, 0, 2, 0, 100, 100, 110, 110, 201, -1,
                                          -1, -1, -1),
              1);
    int r, g, b;
    Host_Get_Pixel(100, 100, &r, &g, &b);
    EXPECT_EQ(b, 255);
    Host_Get_Pixel(101, 100, &r, &g, &b);
    EXPECT_EQ(r, 255);
    Host_Get_Pixel(102, 100, &r, &g, &b);
    EXPECT_EQ(r + g + b, 3 * 255);
    // Fitted into a larger box: scaled up keeping the proportions.
    EXPECT_EQ(pxDrawTransparentDIB((dir + "/Zelle.bmp").c_str(), 200, 100, 279, 139, 210, -1, -1, -1, -1), 1);
    Host_Get_Pixel(200, 100, &r, &g, &b);
    EXPECT_EQ(r, 255);
    Host_Get_Pixel(279, 139, &r, &g, &b);
    EXPECT_EQ(g, 251);
    // Missing and damaged files draw nothing.
    EXPECT_EQ(pxDrawDIB("fehlt.bmp", 0, 0, 10, 10, 0, 0), 0);
    FILE *f = fopen((dir + "/kaputt.bmp").c_str(), "wb");
    fputs("BM\x10\0\0\0", f);
    fclose(f);
    EXPECT_EQ(pxDrawDIB((dir + "/kaputt.bmp").c_str(), 0, 0, 10, 10, 0, 0), 0);
    unsetenv("STAHL_EC3_PRIVATE");
    // A name with a folder, as the annex sheets give theirs, is found below
    // DATA; an absolute name only where it says.
    ASSERT_EQ(mkdir((dir + "/NAD").c_str(), 0777), 0);
    write_bmp24(dir + "/NAD/Zelle.bmp", 8, 4, test_pixel);
    {
        testutil::EnvGuard data("DATA", dir.c_str());
        EXPECT_EQ(pxDrawPartialTransparentDIB("NAD\\Zelle.bmp", 1, 0, 1, 0, 150, 150, 150, 150, 201, -1, -1, -1, -1),
                  1);
        Host_Get_Pixel(150, 150, &r, &g, &b);
        EXPECT_EQ(b, 255);
        EXPECT_EQ(pxDrawDIB("/NAD/Zelle.bmp", 0, 0, 10, 10, 0, 0), 0);
    }
    unlink((dir + "/NAD/Zelle.bmp").c_str());
    rmdir((dir + "/NAD").c_str());
    unlink((dir + "/Zelle.bmp").c_str());
    unlink((dir + "/kaputt.bmp").c_str());
    rmdir(dir.c_str());
}

TEST_F(PxTest, SheetDrawingShowsItsElements)
{
    Init_Prop_Sheets();
    Define_Prop_Sheet(20, 20, 200, 150, 1, 0, "Titel", 10, 1);
    int ok = Add_Single_Button_to_PS(150, 110, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    int x1, y1, x2, y2, r, g, b;
    Host_Element_Rect(ok, &x1, &y1, &x2, &y2);
    // Button face inside, the sheet's box colour around it.
    Host_Get_Pixel(x1 + 2, y1 + 2, &r, &g, &b);
    int fr, fg, fb;
    pxQCR(BUTTON_CI, &fr, &fg, &fb);
    EXPECT_EQ(r, fr);
    EXPECT_EQ(g, fg);
    // The tick of the OK symbol is black somewhere inside the button.
    int black = 0;
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) {
            Host_Get_Pixel(x, y, &r, &g, &b);
            black += r + g + b == 0;
        }
    EXPECT_GT(black, 10);
    Exit_Prop_Sheets();
}

} // namespace

namespace {

// Bounding box of the pixels that are not white.
struct Ink {
    int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;
};

Ink ink_in(int bx1, int by1, int bx2, int by2)
{
    Ink k;
    for (int y = by1; y <= by2; y++)
        for (int x = bx1; x <= bx2; x++) {
            int r, g, b;
            Host_Get_Pixel(x, y, &r, &g, &b);
            if (r + g + b < 3 * 200) {
                k.x1 = std::min(k.x1, x);
                k.y1 = std::min(k.y1, y);
                k.x2 = std::max(k.x2, x);
                k.y2 = std::max(k.y2, y);
            }
        }
    return k;
}

TEST_F(PxTest, BoxCodesPlaceTheText)
{
    // The box is 40..279 x 40..99; each code's text must stand where it says.
    struct Case {
        int code;
        int left, centre_x, right, top, middle_y, bottom; // which edges the ink must touch (within 4 px)
    } cases[] = {
        {209, 1, 0, 0, 0, 1, 0}, {210, 0, 1, 0, 0, 1, 0}, {212, 0, 0, 1, 0, 1, 0},
        {200 + 1, 1, 0, 0, 1, 0, 0}, {192 + 32 + 4, 0, 0, 1, 0, 0, 1}, {192, 0, 1, 0, 0, 1, 0},
    };
    for (const Case &c : cases) {
        pxFgc(WHITE_CI);
        pxRect(0, 0, 319, 199);
        pxFgc(BLACK_CI);
        Set_RFont(0x1000);
        pxBTxt(40, 40, 279, 99, "HHHH", 4, c.code);
        Ink k = ink_in(0, 0, 319, 199);
        ASSERT_GE(k.x2, 0) << c.code;
        if (c.left) {
            EXPECT_LE(std::abs(k.x1 - 40), 4) << c.code;
        }
        if (c.right) {
            EXPECT_LE(std::abs(k.x2 - 279), 4) << c.code;
        }
        if (c.centre_x) {
            EXPECT_LE(std::abs((k.x1 + k.x2) / 2 - 160), 3) << c.code;
        }
        if (c.top) {
            EXPECT_LE(std::abs(k.y1 - 40), 4) << c.code;
        }
        if (c.bottom) {
            EXPECT_LE(std::abs(k.y2 - 99), 5) << c.code;
        }
        if (c.middle_y) {
            EXPECT_LE(std::abs((k.y1 + k.y2) / 2 - 70), 3) << c.code;
        }
    }
    // Direction codes: the text starts at the point and runs that way.
    struct Dir {
        int code, dx, dy;
    } dirs[] = {{0, 1, 0}, {256, 0, -1}, {512, -1, 0}, {1024, 0, 1}};
    for (const Dir &d : dirs) {
        pxFgc(WHITE_CI);
        pxRect(0, 0, 319, 199);
        pxFgc(BLACK_CI);
        pxBTxt(160, 100, 160, 100, "HHHHHH", 6, d.code);
        Ink k = ink_in(0, 0, 319, 199);
        int w = k.x2 - k.x1, h = k.y2 - k.y1;
        if (d.dx) {
            EXPECT_GT(w, 2 * h) << d.code;
            EXPECT_EQ(d.dx > 0 ? k.x1 >= 158 : k.x2 <= 162, true) << d.code;
        } else {
            EXPECT_GT(h, 2 * w) << d.code;
            EXPECT_EQ(d.dy > 0 ? k.y1 >= 98 : k.y2 <= 102, true) << d.code;
        }
    }
}

// The screen's pixels as they are now (0x00RRGGBB, rows top to bottom).
std::vector<uint32_t> screen_pixels(void)
{
    int w = 0, h = 0, stride = 0;
    const unsigned char *data = Host_Lock_Screen(&w, &h, &stride);
    std::vector<uint32_t> px;
    if (data)
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                px.push_back(*(const uint32_t *)(data + (size_t)y * stride + (size_t)x * 4));
    Host_Unlock_Screen();
    return px;
}

Rgb green_pixel(int, int)
{
    return {0, 200, 0};
}

TEST_F(PxTest, ChangedRectanglesCoverEveryPixelDrawnAndLittleMore)
{
    // Each drawing on a screen with the changes taken before it: every pixel
    // that changed lies in a rectangle handed over, and the rectangles cover
    // no more than the drawing's neighbourhood (area at most `most`).
    std::string dir = temp_dir();
    write_bmp24(dir + "/Gruen.bmp", 6, 5, green_pixel);
    const std::string bmp = dir + "/Gruen.bmp";
    static const unsigned char mask[2 * 4] = {0xF0, 0x0F, 0x81, 0x18, 0xFF, 0xFF, 0x01, 0x80};
    static const int px_x[] = {100, 160, 130, 90}, px_y[] = {40, 60, 120, 90};
    struct Case {
        const char *what;
        std::function<void()> draw;
        long most;
    } cases[] = {
        {"dot", [] { pxDot(5, 7); }, 1},
        {"line", [] { pxLine(300, 10, 200, 150); }, 101 * 141},
        {"dashed line",
         [] {
             pxSLn(1);
             pxLine(10, 190, 300, 190);
             pxSLn(0);
         },
         291},
        {"box", [] { pxRect(20, 30, 60, 50); }, 41 * 21},
        {"polygon", [] { pxFill(4, px_x, px_y); }, 75 * 85},
        {"thick line", [] { pxTkLn(50, 50, 150, 100, 5); }, 130 * 80},
        {"circle", [] { pxCrcl(160, 100, 30); }, 70 * 70},
        {"arc", [] { pxArc(40, 20, 200, 100, 240, 100, 160, 100, 3); }, 100 * 60},
        {"mask", [] { pxMask(250, 150, 265, 153, mask, 2); }, 16 * 4},
        {"text", [] { pxText(40, 150, "Tragf\x84higkeit", -1); }, 100 * 25},
        {"text upwards", [] { pxBTxt(300, 190, 300, 190, "Schnitt", -1, 256); }, 25 * 70},
        {"text at an angle",
         [] {
             pxChH(20);
             pxOrnt(0.5, 0);
             pxGBTt(100, 80, 200, 120, "Winkel", -1, 2 | 16);
             pxOrnt(0, 0);
             pxChH(12);
         },
         150 * 110},
        {"exclusive or",
         [] {
             int old = pxSBop(3);
             pxRect(0, 0, 9, 9);
             pxSBop(old);
         },
         100},
        {"picture", [bmp] { pxDrawDIB(bmp.c_str(), 200, 20, 219, 39, 0, 0); }, 6 * 5},
        {"viewport cleared",
         [] {
             pxView(10, 10, 29, 19);
             pxBgc(4);
             pxCls();
             pxView(0, 0, 319, 199);
         },
         20 * 10},
        {"drawing cut at the viewport",
         [] {
             pxView(100, 100, 109, 109);
             pxRect(0, 0, 319, 199);
             pxView(0, 0, 319, 199);
         },
         100},
        {"tree mark", [] { Draw_TreeViewImage(1, 50, 100, 12); }, 81},
    };
    HostScreenRect r[32];
    for (const Case &c : cases) {
        Host_Reset_Screen();
        pxFgc(WHITE_CI);
        pxRect(0, 0, 319, 199);
        pxFgc(Nearest_RGB_Color(200, 0, 0));
        const std::vector<uint32_t> before = screen_pixels();
        (void)Host_Take_Screen_Changes(r, 32);
        c.draw();
        const std::vector<uint32_t> after = screen_pixels();
        const int n = Host_Take_Screen_Changes(r, 32);
        long changed = 0, outside = 0, area = 0;
        for (int y = 0; y < 200; y++)
            for (int x = 0; x < 320; x++) {
                if (before[(size_t)y * 320 + x] == after[(size_t)y * 320 + x])
                    continue;
                changed++;
                bool in = false;
                for (int i = 0; i < n && !in; i++)
                    in = x >= r[i].x1 && x <= r[i].x2 && y >= r[i].y1 && y <= r[i].y2;
                outside += !in;
            }
        for (int i = 0; i < n; i++)
            area += (long)(r[i].x2 - r[i].x1 + 1) * (r[i].y2 - r[i].y1 + 1);
        EXPECT_GT(changed, 0) << c.what;
        EXPECT_EQ(outside, 0) << c.what;
        EXPECT_LE(area, c.most) << c.what;
    }
    unlink(bmp.c_str());
    rmdir(dir.c_str());
}

TEST_F(PxTest, ChangedRectanglesAreTakenOnceAndJoinedWhenMoreThanAsked)
{
    HostScreenRect r[4];
    // A cleared screen is all changed.
    Host_Reset_Screen();
    ASSERT_EQ(Host_Take_Screen_Changes(r, 4), 1);
    EXPECT_EQ(r[0].x1, 0);
    EXPECT_EQ(r[0].y1, 0);
    EXPECT_EQ(r[0].x2, 319);
    EXPECT_EQ(r[0].y2, 199);
    // Taken: nothing left; setting colours and measuring draws nothing.
    EXPECT_EQ(Host_Take_Screen_Changes(r, 4), 0);
    pxFgc(12);
    int x1, y1, x2, y2;
    pxQTxX("Nichts", -1, &x1, &y1, &x2, &y2);
    EXPECT_EQ(Host_Take_Screen_Changes(r, 4), 0);
    // A box within another is not handed over twice.
    pxRect(10, 10, 50, 50);
    pxRect(20, 20, 30, 30);
    ASSERT_EQ(Host_Take_Screen_Changes(r, 4), 1);
    EXPECT_EQ(r[0].x1, 10);
    EXPECT_EQ(r[0].y2, 50);
    // Three apart, two asked for: one rectangle around all.
    pxDot(5, 5);
    pxDot(300, 10);
    pxDot(100, 190);
    ASSERT_EQ(Host_Take_Screen_Changes(r, 2), 1);
    EXPECT_EQ(r[0].x1, 5);
    EXPECT_EQ(r[0].y1, 5);
    EXPECT_EQ(r[0].x2, 300);
    EXPECT_EQ(r[0].y2, 190);
    // Many apart: never more than the host keeps, still covering all.
    for (int i = 0; i < 100; i++)
        pxDot(3 * i, 2 * (i % 90));
    HostScreenRect all[64];
    const int n = Host_Take_Screen_Changes(all, 64);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 32);
    for (int i = 0; i < 100; i++) {
        bool in = false;
        for (int k = 0; k < n && !in; k++)
            in = 3 * i >= all[k].x1 && 3 * i <= all[k].x2 && 2 * (i % 90) >= all[k].y1 && 2 * (i % 90) <= all[k].y2;
        EXPECT_TRUE(in) << i;
    }
    // A rectangle given back is changed whatever the viewport.
    pxView(0, 0, 9, 9);
    Save_Screen_Rectangle(100, 100, 120, 110);
    pxFgc(3);
    pxView(0, 0, 319, 199);
    pxRect(100, 100, 120, 110);
    (void)Host_Take_Screen_Changes(r, 4);
    pxView(0, 0, 9, 9);
    Restore_Screen_Rectangle(100, 100, 120, 110);
    pxView(0, 0, 319, 199);
    ASSERT_EQ(Host_Take_Screen_Changes(r, 4), 1);
    EXPECT_EQ(r[0].x1, 100);
    EXPECT_EQ(r[0].y1, 100);
    EXPECT_EQ(r[0].x2, 120);
    EXPECT_EQ(r[0].y2, 110);
}

Rgb blue_pixel(int, int)
{
    return {0, 0, 255};
}

TEST_F(PxTest, APictureRewrittenUnderItsNameIsReadAgain)
{
    // Pictures are kept once read; a file written anew (or gone) is not
    // drawn from the kept copy.
    std::string dir = temp_dir();
    const std::string bmp = dir + "/Knopf.bmp";
    write_bmp24(bmp, 4, 4, green_pixel);
    int r, g, b;
    ASSERT_EQ(pxDrawDIB(bmp.c_str(), 10, 10, 13, 13, 0, 0), 1);
    Host_Get_Pixel(11, 11, &r, &g, &b);
    EXPECT_EQ(g, 200);
    // The same size and written within the same second: still told apart.
    write_bmp24(bmp + ".neu", 4, 4, blue_pixel);
    ASSERT_EQ(rename((bmp + ".neu").c_str(), bmp.c_str()), 0);
    ASSERT_EQ(pxDrawDIB(bmp.c_str(), 10, 10, 13, 13, 0, 0), 1);
    Host_Get_Pixel(11, 11, &r, &g, &b);
    EXPECT_EQ(b, 255);
    EXPECT_EQ(g, 0);
    unlink(bmp.c_str());
    EXPECT_EQ(pxDrawDIB(bmp.c_str(), 10, 10, 13, 13, 0, 0), 0);
    rmdir(dir.c_str());
}

} // namespace

} } // namespace px_test
