// A whole drawing as the connection drawings make it: a graphic block of the
// print list and its plot file written together, compared byte for byte with
// the reviewed files, and rendered into a PNG under the build folder
// (gallery/).
#include "itools/ioli/iolipldim.h"
#include "itools/ioli/ioliplnum.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplprim.h"
#include "itools/ioli/ioliplspf.h"
#include "itools/ioli/iolipltext.h"
#include "host/hostgraf.h"
#include "itools/ubro/ubro.h"
#include "tests/itools/ioli/ioliplottest.h"

#include <cairo.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ioliplotdraw_test { namespace {

// Where a test writes its files: a folder of this process's own, so that two
// runs of the tests side by side never read each other's files half written.
static std::string Work(const char *name)
{
    static testutil::TempDir dir{"grafdraw"};
    return dir.File(name);
}

// A picture for a person to look at, put into the gallery under the build
// folder whole: copied under a name of this process's own, then renamed.
static void Publish(const std::string &path)
{
    const std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    mkdir(dir.c_str(), 0755);
    const std::string name = std::filesystem::path(path).filename().string();
    const std::string part = dir + "/." + name + "." + std::to_string(getpid());
    std::error_code ec;
    std::filesystem::copy_file(path, part, std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec)
        std::filesystem::rename(part, dir + "/" + name, ec);
}

using testutil::File_Text;

// A plate of 200 x 150 with four bolt holes on a beam web, dimensioned, with
// a section cut line, axes and labels: y grows down the page, 1:25 (0.04 cm
// per mm), 16 x 12 cm.
static void Draw_Test_Plate(FILE *oli, FILE *spf)
{
    Begin_OLI_Graphic(oli, 0, 300, 400, 0, 0.04, 0.04, 0.0, nullptr);
    Set_Plot_Colour_Mode(1);
    Print_To_File(Get_Graphic_File(), " 8 %d\n", 6);
    Print_To_File(Get_Graphic_File(), " 7 %d\n", 9);
    Print_To_File(Get_Graphic_File(), " 4 %d\n", 1);
    Print_To_File(Get_Graphic_File(), " 38 %d %s %d\n", 0, " ", 0);
    Set_Dimension_Style(DIM_DOT_MARKS);
    Save_Plot_State();
    Begin_SPF_Plot(spf, 0, 300, 400, 0, 0.04, 0.0, "%s", "Pos 1: Anschluss (HT)");
    Set_SPF_Font(0);
    Set_SPF_Layer(0);
    Set_SPF_Linetype(0);
    Set_SPF_Pen(0);
    Set_SPF_Filling(-1);

    // beam web behind the plate, as a thick grey line
    Set_Plot_Colour_RGB({160, 160, 160});
    Set_Plot_Fill_Colour(64);
    Plot_Thick_Line(150, 10, 150, 290, 12, 1);
    // the plate, solid blue, with its outline
    Set_Plot_Colour_RGB({40, 60, 200});
    Set_Plot_Fill_Colour(64);
    Plot_Filled_Rectangle(50, 50, 250, 200);
    Set_Plot_Colour_RGB({0, 0, 0});
    Plot_Rectangle(50, 50, 250, 200);
    // four holes of 22 mm: white, outlined
    const double hx[2] = {100, 200}, hy[2] = {90, 160};
    for (double x : hx)
        for (double y : hy) {
            Set_Plot_Fill_Colour(0);
            Plot_Filled_Circle(x, y, 22);
            Plot_Arc(x, y, 22, 0, 360);
        }
    // dimensions below and at the right
    Plot_Length_Dimension(50, 230, 250, 230, 0.1, 0);
    Plot_Length_Dimension(100, 215, 200, 215, 0.1, 0);
    Plot_Length_Dimension(270, 50, 270, 90, 0.1, 2);
    Plot_Length_Dimension(270, 90, 270, 160, 0.1, 0);
    Plot_Length_Dimension(270, 160, 270, 200.25, 0.1, -2);
    // cut line, axes, labels
    Plot_Section_Cut_Line(20, 125, 280, 125, 0.2, "A", "A");
    Plot_Axis_Arrows(330, 250, "y", "z", 1.0, 0.0);
    Plot_Aligned_Text(20, 20, 2, 3, "%s", "Schnitt A-A:");
    Plot_Circled_Number(320, 60, 0.25, 0.04, 1);
    Plot_Boxed_Text(320, 120, 0.25, "Bl 10");
    Plot_Arrow_Dimension(300, 280, 390, 280, "", "4.20");

    Restore_Plot_State();
    Print_To_File(Get_Graphic_File(), " -1\n");
    End_SPF_Plot();
}

// Colour of a pixel of an RGB24 PNG.
struct Png {
    cairo_surface_t *surface;
    explicit Png(const std::string &path) : surface(cairo_image_surface_create_from_png(path.c_str())) {}
    ~Png() { cairo_surface_destroy(surface); }
    bool ok() const { return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface); }
    int height() const { return cairo_image_surface_get_height(surface); }
    void rgb(int x, int y, int *r, int *g, int *b) const
    {
        const unsigned char *row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        uint32_t p = ((const uint32_t *)row)[x];
        *r = (p >> 16) & 0xFF;
        *g = (p >> 8) & 0xFF;
        *b = p & 0xFF;
    }
    // Darkest grey level in the square of half side d around (x, y).
    int darkest(int x, int y, int d) const
    {
        int best = 255 * 3;
        for (int j = y - d; j <= y + d; ++j)
            for (int i = x - d; i <= x + d; ++i) {
                int r, g, b;
                rgb(i, j, &r, &g, &b);
                best = std::min(best, r + g + b);
            }
        return best / 3;
    }
};

TEST_F(GrafTest, TestPlateDrawingAndPlotFile)
{
    std::string oli_path = Work("graf_plate.OLI"), spf_path = Work("graf_plate.SPF");
    FILE *oli = fopen(oli_path.c_str(), "wb");
    FILE *spf_file = fopen(spf_path.c_str(), "wb");
    ASSERT_NE(oli, nullptr);
    ASSERT_NE(spf_file, nullptr);
    Draw_Test_Plate(oli, spf_file);
    fclose(oli);
    EXPECT_EQ(Get_SPF_File(), nullptr); // closed by the end

    std::string drawing = File_Text(oli_path), plot = File_Text(spf_path);
    EXPECT_GOLDEN("graf/plate.oli", drawing);
    EXPECT_GOLDEN("graf/plate.spf", plot);
    // saves and restores pair up, with their colour records
    std::vector<std::string> r = Lines_Of(drawing);
    int depth = 0, saves = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        if (r[i] == " 30") {
            ++depth;
            ++saves;
            ASSERT_LT(i + 1, r.size());
            EXPECT_EQ(r[i + 1], " 52");
        }
        if (r[i] == " 31") {
            --depth;
            EXPECT_GE(depth, 0);
            ASSERT_LT(i + 1, r.size());
            EXPECT_EQ(r[i + 1], " 53");
        }
    }
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(saves, 11); // the drawing, five dimensions, cut line, axes, two labels, arrow dimension
    EXPECT_EQ(r.back(), " -1");

    // the PNG a reviewer can open: 40 pixels per cm, the frame 0.5 cm in
    std::string png_path = Work("graf_plate.png");
    ASSERT_EQ(Render_OLI_Graphics_PNG(oli_path.c_str(), png_path.c_str(), 40.0), 1);
    Png png(png_path);
    Publish(png_path);
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width(), 17 * 40);
    EXPECT_EQ(png.height(), 13 * 40);
    auto px = [](double world) { return (int)lround(20 + world * 0.04 * 40); };
    int cr, cg, cb;
    png.rgb(px(70), px(60), &cr, &cg, &cb); // inside the plate: its blue
    EXPECT_EQ(cr, 40);
    EXPECT_EQ(cg, 60);
    EXPECT_EQ(cb, 200);
    png.rgb(px(100), px(90), &cr, &cg, &cb); // a hole: white
    EXPECT_EQ(cr + cg + cb, 3 * 255);
    png.rgb(px(350), px(150), &cr, &cg, &cb); // nothing drawn there
    EXPECT_EQ(cr + cg + cb, 3 * 255);
    png.rgb(px(150), px(250), &cr, &cg, &cb); // the web below the plate: grey
    EXPECT_EQ(cr, 160);
    EXPECT_LT(png.darkest(px(150), px(230), 1), 100); // the 200 dimension line
    EXPECT_LT(png.darkest(px(50), px(230), 2), 100);  // its dot at the plate's corner
    EXPECT_LT(png.darkest(px(330), px(250), 1), 100); // origin of the axes
}

TEST_F(GrafTest, WithoutStreamsTheDrawingIsDropped)
{
    Draw_Test_Plate(nullptr, nullptr);
    EXPECT_EQ(Get_Graphic_File(), nullptr);
    EXPECT_EQ(Get_SPF_File(), nullptr);
    // the state is kept up all the same: the box holds the whole drawing
    double x0, y0, x1, y1;
    Get_Plot_Bounding_Box(&x0, &y0, &x1, &y1);
    EXPECT_NEAR(x0, 20 - 3.25, 1e-9); // the cut line's head: half its side of 0.26 cm at 1:25
    EXPECT_NEAR(x1, 390, 1e-9); // the arrow dimension's end
    EXPECT_LT(y0, 20);
    EXPECT_GT(y1, 280);
    EXPECT_EQ(Oliplot_State.x_scale, 0.04);
}

TEST_F(GrafTest, FillPatternLegendPicture)
{
    std::string oli_path = Work("graf_legend.OLI"), png_path = Work("graf_legend.png");
    FILE *oli = fopen(oli_path.c_str(), "wb");
    ASSERT_NE(oli, nullptr);
    Write_Fill_Pattern_Legend(oli);
    fclose(oli);
    ASSERT_EQ(Render_OLI_Graphics_PNG(oli_path.c_str(), png_path.c_str(), 30.0), 1);
    Png png(png_path);
    Publish(png_path);
    ASSERT_TRUE(png.ok());
    // sample 64 (solid) at x 10 .. 12.5, y 20 .. 22 cm: black off its number
    EXPECT_LT(png.darkest((int)(15 + 30 * 10.3), (int)(15 + 30 * 20.3), 0), 10);
    // sample 0 is white, apart from its outline
    int r, g, b;
    png.rgb((int)(15 + 30 * 0.3), (int)(15 + 30 * 0.3), &r, &g, &b);
    EXPECT_EQ(r + g + b, 3 * 255);
}

} } // namespace ioliplotdraw_test
