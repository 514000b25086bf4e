// Reading graphic blocks back and placing them on a cairo surface.
#include "host/hostgraf.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>
#include <cairo.h>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace iolirender_test { namespace {

TEST(OliRender, ReadsBlocksBack)
{
    testutil::Capture in;
    fputs(" 1 0 1\n Oben\n Rechts\n 0 0 0\n-1\n0.000000 4.000000 3.000000 0.000000\n 20  64\n"
          " 9 1 1 1 1 210 «A b»\n -1\nrest\n",
          in.f);
    rewind(in.f);
    OliGraphic g;
    ASSERT_EQ(Read_OLI_Graphic(in.f, &g), 1);
    EXPECT_EQ(g.caption_count, 2);
    EXPECT_EQ(g.captions_above, 2); // texts 1 and 3: above the drawing
    EXPECT_STREQ(g.caption[1], "Rechts");
    EXPECT_EQ(g.frame[1], 4.0);
    EXPECT_EQ(g.frame[2], 3.0);
    EXPECT_EQ(Get_OLI_Graphic_Width(&g), 4.0);
    EXPECT_EQ(Get_OLI_Graphic_Height(&g), 3.0);
    ASSERT_EQ(g.records.size(), 2u);
    EXPECT_EQ(g.records[1], " 9 1 1 1 1 210 «A b»");
    char rest[8] = "";
    EXPECT_NE(fgets(rest, sizeof rest, in.f), nullptr);
    EXPECT_STREQ(rest, "rest\n"); // the stream stands after the block

    // the head of a picture block: a second window before the window, the
    // value of type 3 after it; a caption of the second line stands below
    testutil::Capture picture;
    fputs(" 0 0 0\n 0 1 0\n Unten\n-999 65536 3\n0 1 0 1\n0 6 0 4\n50\n 75 0 1 1 «a.png»\n -1\n", picture.f);
    rewind(picture.f);
    ASSERT_EQ(Read_OLI_Graphic(picture.f, &g), 1);
    EXPECT_EQ(g.captions_above, 0);
    EXPECT_EQ(g.caption_count, 1);
    EXPECT_EQ(Get_OLI_Graphic_Width(&g), 6.0);
    EXPECT_EQ(Get_OLI_Graphic_Height(&g), 4.0);
    EXPECT_EQ(g.records, std::vector<std::string>{" 75 0 1 1 «a.png»"});
    EXPECT_EQ(g.head_lines, 7);

    // line ends of two bytes
    testutil::Capture crlf;
    fputs(" 0 0 0\r\n 0 0 0\r\n-1\r\n0 1 0 1\r\n 1  0 0 1 1\r\n -1\r\n", crlf.f);
    rewind(crlf.f);
    ASSERT_EQ(Read_OLI_Graphic(crlf.f, &g), 1);
    EXPECT_EQ(g.records, std::vector<std::string>{" 1  0 0 1 1"});

    // a block without its end line, or with a broken head, is not complete
    testutil::Capture cut, broken;
    fputs(" 0 0 0\n 0 0 0\n-1\n0 1 0 1\n 1  0 0 1 1\n", cut.f);
    fputs(" 0 0\n", broken.f);
    rewind(cut.f);
    rewind(broken.f);
    EXPECT_EQ(Read_OLI_Graphic(cut.f, &g), 0);
    EXPECT_EQ(Read_OLI_Graphic(broken.f, &g), 0);
    EXPECT_EQ(Read_OLI_Graphic(nullptr, &g), 0);
}

// A 4 x 3 cm block of the given frame line and records, drawn at 10 pixels
// per cm on a white 40 x 30 picture; null when the block cannot be read.
static cairo_surface_t *Rendered_Block(const char *frame, const char *records)
{
    testutil::Capture in;
    fprintf(in.f, " 0 0 0\n 0 0 0\n-1\n%s\n%s -1\n", frame, records);
    rewind(in.f);
    OliGraphic g;
    if (!Read_OLI_Graphic(in.f, &g))
        return nullptr;
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 30);
    cairo_t *cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    Draw_OLI_Graphic(cr, &g, 0, 0, 10);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

static uint32_t Pixel_At(cairo_surface_t *s, int x, int y)
{
    const unsigned char *row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return ((const uint32_t *)row)[x] & 0xFFFFFF;
}

// Draws a solid red square of page (0, 0)-(1, 1) in a 4 x 3 cm frame and
// tells which quarter of the picture it landed in.
static std::string Quarter_Of_Square(const char *frame)
{
    cairo_surface_t *s = Rendered_Block(frame, "50 255 0 0\n 20  64\n 24  0 1 1 0\n");
    if (!s)
        return "unread";
    std::string where;
    struct {
        int x, y;
        const char *name;
    } probes[] = {{5, 5, "top left"}, {35, 5, "top right"}, {5, 25, "bottom left"}, {35, 25, "bottom right"}};
    for (auto &p : probes)
        if (Pixel_At(s, p.x, p.y) == 0xFF0000)
            where += p.name;
    cairo_surface_destroy(s);
    return where;
}

TEST(OliRender, FrameOrderGivesTheAxes)
{
    EXPECT_EQ(Quarter_Of_Square("0 4 0 3"), "bottom left");  // x right, y up
    EXPECT_EQ(Quarter_Of_Square("0 4 3 0"), "top left");     // y down the page
    EXPECT_EQ(Quarter_Of_Square("4 0 0 3"), "bottom right"); // x to the left
}

TEST(OliRender, PngOfAPrintList)
{
    EXPECT_EQ(Render_OLI_Graphics_PNG("/nonexistent/x.OLI", "/tmp/x.png", 10), -1);
    char name[] = "/tmp/grafrenderXXXXXX";
    int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    const char text[] = "#NEWPAGE\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2 0 1\n 1  0 0 2 1\n -1\n"
                        "text\n\n\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 3 2 0\n -1\n";
    ASSERT_EQ(write(fd, text, sizeof text - 1), (ssize_t)(sizeof text - 1));
    close(fd);
    std::string png = std::string(name) + ".png";
    EXPECT_EQ(Render_OLI_Graphics_PNG(name, png.c_str(), 10), 2);
    cairo_surface_t *s = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(s), 40);  // the wider block and two margins of 0.5 cm
    EXPECT_EQ(cairo_image_surface_get_height(s), 45); // 1 + 2 cm and three margins
    cairo_surface_destroy(s);
    unlink(png.c_str());
    unlink(name);
}

// A prepared sketch of the host stands as a diameter mark of the text height
// with its top left corner at the record's point.
TEST(OliRender, SketchRecordLeavesAMark)
{
    auto ink_at = [](const char *records, int x, int y) {
        cairo_surface_t *s = Rendered_Block("0 4 0 3\n 13 1.0", records);
        if (!s)
            return false;
        bool ink = (Pixel_At(s, x, y) & 0xFF) < 200;
        cairo_surface_destroy(s);
        return ink;
    };
    const char *sketch = " 27 1.0 2.0 %FONT%\\DURCHM.OCM\n";
    EXPECT_TRUE(ink_at(sketch, 15, 15));  // the slash through the middle of the mark
    EXPECT_TRUE(ink_at(sketch, 15, 11));  // its circle
    EXPECT_FALSE(ink_at(sketch, 30, 25)); // nothing elsewhere
    EXPECT_FALSE(ink_at("", 15, 15));
}

// Records of a damaged drawing that reach far beyond its frame (and beyond
// cairo's coordinates) are drawn where they cross the frame, and only there:
// a solid fill, a hatching and lines with dashes of no length, 10 km long.
TEST(OliRender, RecordsFarBeyondTheFrameAreDrawnWhereTheyCrossIt)
{
    auto ink = [](cairo_surface_t *s, int x, int y) { return (Pixel_At(s, x, y) & 0xFF) < 200; };
    // a red fill of everything below 1.5 cm: the lower half of the 3 cm frame
    cairo_surface_t *s = Rendered_Block("0 4 0 3", "50 255 0 0\n 20  64\n 24  -1e6 -1e6 1e6 1.5\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Pixel_At(s, 20, 25), 0xFF0000u);
    EXPECT_EQ(Pixel_At(s, 2, 17), 0xFF0000u);
    EXPECT_EQ(Pixel_At(s, 20, 5), 0xFFFFFFu);
    cairo_surface_destroy(s);
    // a horizontal hatching (every 3 px) of the same area: lines in the lower
    // half, none in the upper
    s = Rendered_Block("0 4 0 3", " 20  1\n 18 4 -1e6 -1e6 1e6 -1e6 1e6 1.5 -1e6 1.5\n");
    ASSERT_NE(s, nullptr);
    int lower = 0, upper = 0;
    for (int y = 0; y < 30; ++y)
        (y < 14 ? upper : lower) += ink(s, 20, y);
    EXPECT_GE(lower, 3);
    EXPECT_EQ(upper, 0);
    cairo_surface_destroy(s);
    // the diagonal y = x from (-1e6, -1e6) to (1e6, 1e6) passes (1, 1) and
    // (2, 2) cm; a dashed line of dashes of no length along y = 2.5 cm is
    // drawn with dashes of half a pixel (grey)
    s = Rendered_Block("0 4 0 3", " 6 0.1\n 1  -1e6 -1e6 1e6 1e6\n 38 2 0 0\n 1  -1e6 2.5 1e6 2.5\n");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(ink(s, 10, 19) || ink(s, 10, 20));
    EXPECT_TRUE(ink(s, 20, 9) || ink(s, 20, 10));
    EXPECT_FALSE(ink(s, 30, 20));
    EXPECT_TRUE((Pixel_At(s, 20, 5) & 0xFF) < 0xFF);
    EXPECT_FALSE(ink(s, 20, 25));
    cairo_surface_destroy(s);
}

} } // namespace iolirender_test
