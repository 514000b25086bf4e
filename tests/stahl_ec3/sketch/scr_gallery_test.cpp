// Gallery of the screen drawings: every primitive, shape and bolt view drawn
// onto the host's screen and saved as PNG files under the build folder
// (gallery/) for a reviewer to look at.
#include "host/consts.h"
#include "host/px/hostpx.h"
#include "itools/screen/scrpal.h"
#include "itools/screen/scrprim.h"
#include "itools/screen/scrutil.h"
#include "itools/screen/scrworld.h"
#include "stahl_ec3/sketch/scrbolt.h"
#include "stahl_ec3/sketch/scrshape.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace scr_gallery_test { namespace {

namespace {

// Collects one sheet of drawings per test. SetUp clears the host screen to white, Cell draws each
// entry and records its centre, and Save checks those centres for ink before writing the PNG. Save
// therefore has to come after the last Cell, or the later drawings are neither checked nor in the
// picture.
struct ScreenGallery : ::testing::Test {
    void SetUp() override
    {
        // The size has to hold the whole 5 x 3 sheet. The last centre is at 90 + 4 * 180 = 810 and
        // 90 + 2 * 170 = 430, so its ink search reaches 870 and 490, still on the screen.
        Host_Set_Screen_Size(900, 600);
        // A fatal failure here makes googletest skip the test body, so nothing is drawn without a
        // graphics mode.
        ASSERT_EQ(Init_Grafik_Mode(), 1);
        Init_RFont();
        Init_Screen_Palette();
        // The background must be pure white, because Ink_Near takes any other colour for ink.
        pxBgc(Screen_Palette.white);
        pxCls();
        pxFgc(Screen_Palette.black);
    }
    // Saves the screen and checks that the drawing left ink in every cell of
    // the sheet that was drawn into.
    void Save(const char *name)
    {
        // These checks are not fatal, so the picture is still written when a cell is empty and can
        // be looked at.
        for (auto [cx, cy] : cells)
            EXPECT_TRUE(Ink_Near(cx, cy)) << name << " cell at " << cx << ", " << cy;
        std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
        // The result is ignored because the folder usually exists from an earlier run. Only the
        // last level is created, so the build folder itself must be there.
        mkdir(dir.c_str(), 0755);
        std::string png = dir + "/" + name + ".png";
        // A picture left from an earlier run would let the stat check below pass even if nothing
        // was written now.
        remove(png.c_str());
        EXPECT_EQ(Host_Save_PNG(png.c_str()), 1) << png;
        struct stat st;
        EXPECT_EQ(stat(png.c_str(), &st), 0) << png;
    }
    // Some pixel that is not white within 60 pixels of a cell's centre.
    static bool Ink_Near(int cx, int cy)
    {
        // The search ends at the first inked pixel. Windows of neighbouring cells don't overlap:
        // columns are 180 apart and each window reaches 60 to either side, so one cell's window
        // ends at 150 and the next begins at 210.
        for (int y = cy - 60; y <= cy + 60; y++)
            for (int x = cx - 60; x <= cx + 60; x++) {
                int r, g, b;
                // The return value is tested first, so r, g and b are not read when the pixel
                // could not be fetched.
                if (Host_Get_Pixel(x, y, &r, &g, &b) && (r != 255 || g != 255 || b != 255))
                    return true;
            }
        return false;
    }
    // One cell of a 5 x 3 sheet: its label and its drawing about its centre.
    void Cell(int col, int row, const char *label, const std::function<void(int, int)> &draw)
    {
        // Column 2, row 1 gives the centre 450, 260.
        int cx = 90 + col * 180, cy = 90 + row * 170;
        Draw_Screen_Text(cx - 80, cy - 70, label, 0, Screen_Palette.black, 1);
        // The drawing runs at once, within this call, so the callers' lambdas may capture their
        // locals by reference.
        draw(cx, cy);
        cells.emplace_back(cx, cy);
    }
    // Centres of the cells drawn so far, added by Cell and read by Save. Googletest builds a new
    // fixture for each test, so the list starts empty.
    std::vector<std::pair<int, int>> cells;
};

} // namespace

TEST_F(ScreenGallery, Primitives)
{
    const ScreenPalette &p = Screen_Palette;
    Cell(0, 0, "Polygon", [&](int x, int y) {
        const int px[5] = {x - 50, x + 40, x + 55, x - 10, x - 45}, py[5] = {y - 40, y - 50, y + 20, y + 50, y + 30};
        Draw_Filled_Polygon(5, px, py, p.pale_lavender, 2, p.blue);
    });
    Cell(1, 0, "Circle n = 16, 4", [&](int x, int y) {
        Draw_Screen_Circle(x - 25, y, 35, 16, p.pale_sage, 1, p.green);
        Draw_Screen_Circle(x + 45, y, 25, 4, p.pink, 1, p.red);
    });
    Cell(2, 0, "Ring", [&](int x, int y) { Draw_Screen_Ring(x, y, 50, 25, 24, p.silver, 1, p.black); });
    Cell(3, 0, "Rectangle, texts", [&](int x, int y) {
        Fill_Screen_Rectangle(x - 60, y - 40, x + 60, y - 10, p.pale_yellow);
        Draw_Screen_Text(x - 55, y - 20, "Normal", 0, p.black, 0);
        Draw_Screen_Text(x + 70, y + 10, "rechts", 1, p.red, 0);
        Draw_Screen_Text(x - 55, y + 35, "klein", 0, p.blue, 1);
        Draw_Screen_Text(x + 10, y + 35, "groß", 0, p.green, 2);
    });
    Cell(4, 0, "Axis arrows", [&](int x, int y) {
        Draw_Axis_Arrow(x + 50, y + 40, 90, "y", 0.0);
        Draw_Axis_Arrow(x - 40, y - 50, 90, "z", -HALF_PI);
    });
    Cell(0, 1, "Force arrows", [&](int x, int y) {
        Draw_Force_Arrow(x, y - 30, 80, 0, "N", 0.0);
        Draw_Force_Arrow(x, y + 20, 80, 1, "V", 2.4);
    });
    Cell(1, 1, "Moment arrow, head", [&](int x, int y) {
        Draw_Moment_Arrow(x - 20, y, 70, 0, "M", 0.0);
        Draw_Screen_Arrow_Head(x + 60, y, 0.5);
    });
    Cell(2, 1, "Fillet corners", [&](int x, int y) {
        // Alternating fills keep adjoining quadrants apart: 0 and 2 are mint grey, 1 and 3
        // lavender.
        for (int q = 0; q < 4; q++)
            Draw_Fillet_Corner(x, y, 30, q, q % 2 ? p.lavender : p.mint_grey, 1);
    });
    Cell(3, 1, "Dimension lines", [&](int x, int y) {
        // The labels are the true pixel lengths. The slanted line spans 80 across and 40 up, and
        // the root of 8000 is about 89.
        Draw_Dimension_Line(x - 60, y - 30, x + 60, y - 30, "120", 0);
        Draw_Dimension_Line(x - 60, y - 10, x - 60, y + 50, "60", 1);
        Draw_Dimension_Line(x - 20, y + 50, x + 60, y + 10, "89", 2);
    });
    Cell(4, 1, "Arcs 90, 250, 720", [&](int x, int y) {
        Draw_Arc_Polygon(x - 40, y - 20, 30, 0.0, 90.0, p.peach, 1);
        Draw_Arc_Polygon(x + 30, y - 20, 30, 45.0, 250.0, -1, 2);
        Draw_Arc_Polygon(x, y + 35, 20, 0.0, 720.0, p.blue_grey, 1);
    });
    Cell(0, 2, "World: lines, band, dots", [&](int x, int y) {
        // The offset is the centre divided by the scale, which puts world 0, 0 on the cell's
        // centre. With x = 90, world 25 lands at (25 + 45) * 2 = 140.
        Set_World_Transform(-x / 2.0, -y / 2.0, 0.0, 2.0, 2.0); // millimetres at 2 pixels
        pxFgc(p.black);
        Set_World_Pen_Width(1);
        Draw_World_Line(-25, -25, 25, -25);
        Set_World_Pen_Width(3);
        Set_World_Line_Style(1);
        Draw_World_Line(-25, -15, 25, -15);
        // The line style is set back so that the drawings after this one don't inherit it.
        Set_World_Line_Style(0);
        Set_World_Pen_Width(8);
        Draw_World_Dot(-20, 20);
        pxFgc(p.dark_grey);
        static const unsigned short stripes[16] = {0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111,
                                                   0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111};
        Fill_World_Band(-5, 0, 25, 20, 8.0, stripes);
    });
    Cell(1, 2, "World: shapes, arrows", [&](int x, int y) {
        Set_World_Transform(-x / 2.0, -y / 2.0, 0.0, 2.0, 2.0);
        Set_World_Pen_Width(1);
        pxFgc(p.green);
        // The fill comes before the outline, which it would otherwise partly cover. Both use the
        // colour in force, hence the pxFgc before each.
        Fill_World_Circle(-15, -10, 12);
        pxFgc(p.black);
        Draw_World_Circle(-15, -10, 12);
        Draw_World_Centred_Rectangle(15, -10, 20, 14);
        Draw_World_Arrow(-25, 20, 25, 10, 8.0, 6.0, 1);
        Draw_World_Arrow(-25, 28, 25, 28, 8.0, 6.0, 0);
    });
    Cell(2, 2, "World: axes, dimension", [&](int x, int y) {
        // Each world cell sets its own transform because its centre differs. At scale 1 the offset
        // is simply the negated centre.
        Set_World_Transform(-x, -y, 0.0, 1.0, 1.0);
        Set_World_Pen_Width(1);
        pxFgc(p.black);
        Draw_World_Axes(-50, -40, "y", "z", 60.0, 50.0, 0.0, 1.0);
        Draw_World_Length_Dimension(2, -40, 40, 45, 40, 12.0);
    });
    Cell(3, 2, "World: texts", [&](int x, int y) {
        Set_World_Transform(-x, -y, 0.0, 1.0, 1.0);
        pxFgc(p.black);
        Draw_World_Text_Plain(-60, -30, "plain", 0x1000);
        Draw_World_Text_Bold(-60, -5, "bold", 0x1000);
        Draw_World_Text_Right(60, 20, "rechts", 0x1000);
        Draw_World_Text_Aligned(0, 45, "mitte", 0x1000, 4, 4);
    });
    Cell(4, 2, "Bars, shading", [&](int x, int y) {
        // The third argument runs 2, 4.5, 7, 9.5, 12 and the shade -40, -15, 10, 35, 60, so
        // shading is shown on both sides of zero.
        for (int k = 0; k < 5; k++)
            Draw_Colour_Bar(x - 60, y - 30 + 18 * k, 2.0 + 2.5 * k, Shade_Colour_Index(p.blue, -40.0 + 25.0 * k));
        Draw_Coloured_Screen_Text(x + 10, y - 30, "Farbe", 0x1000, p.red);
    });
    Save("screen-primitives");
    // The transform outlives the fixture and SetUp doesn't reset it, so it is put back for
    // whatever test runs next.
    Set_World_Transform(0, 0, 0, 1, 1);
}

// Only twelve of the fifteen places are used. Save looks at recorded centres alone, so the empty
// end of the last row doesn't fail.
TEST_F(ScreenGallery, ShapesAndBolts)
{
    const ScreenPalette &p = Screen_Palette;
    Cell(0, 0, "Hexagon, 16-gon", [&](int x, int y) {
        Draw_Screen_Hexagon(x - 35, y, 30, p.lavender, 1, p.black);
        Draw_Screen_16gon(x + 40, y, 30, p.mint_grey, 1, p.black);
    });
    Cell(1, 0, "Triangles", [&](int x, int y) {
        Draw_Screen_Right_Triangle(x - 20, y - 30, 30, 20, 0.0, 0, p.red, p.black);
        Draw_Screen_Right_Triangle(x + 50, y - 30, 30, 20, 0.8, 1, p.red, p.black);
        Draw_Screen_Triangle(x - 50, y + 40, 40, 0.3, 0.7, p.pale_sage, 1, p.green);
        for (int d = 0; d < 4; d++)
            Draw_Screen_Corner_Triangle(x + 30, y + 30, 20, d, d % 2 ? p.silver : p.pale_grey, 1, p.black);
    });
    Cell(2, 0, "Hex side views", [&](int x, int y) {
        Draw_Screen_Hex_Side_View(x - 50, y + 20, 20, 6, 6, 48, 1, p.silver, 1, p.black);
        Draw_Screen_Hex_Side_View(x, y - 10, 20, 6, 0, 48, 0, p.silver, 1, p.black);
        Draw_Screen_Hex_Side_View_Rotated(x + 40, y + 50, 20, 6, 6, 36, 0.7, p.dark_grey, -1, p.black);
    });
    Cell(3, 0, "Bolt ends, lines, box", [&](int x, int y) {
        Draw_Screen_Bolt_End(x - 50, y - 20, 24, 15, 1, p.silver, 1, p.black);
        Draw_Screen_Bolt_End(x - 10, y - 20, 24, 15, 0, p.silver, 1, p.black);
        Draw_Screen_Thick_Line(x + 20, y - 40, x + 70, y + 10, p.red, 4);
        Draw_Screen_Box(x - 60, y + 20, x + 60, y + 50, p.pale_yellow, 2, p.blue);
    });
    Cell(4, 0, "Rotated bolts", [&](int x, int y) {
        for (int k = 0; k < 3; k++)
            Draw_Screen_Bolt_Side_View_Rotated(x - 30 + 40 * k, y - 10 + 20 * k, 50, 6, 11, 12, 10, 2, 2, 12,
                                               0.5 * k, p.silver, 1, p.black);
    });
    Cell(0, 1, "Bolt side 0, 2", [&](int x, int y) {
        // Both calls pass the same two plate faces, and the direction decides where the head goes:
        // 0 puts it at the right face, 2 at the left. The shank runs through both washers, so with
        // x = 90 the faces are 60 and 120 and the shank spans 57 to 123.
        Draw_Screen_Bolt_Side_View(x + 30, y - 30, x - 30, y - 30, 8, 12, 10, 6, 3, 3, 13, 0, p.silver, 1, p.black);
        Draw_Screen_Bolt_Side_View(x + 30, y + 30, x - 30, y + 30, 8, 12, 10, 6, 3, 3, 13, 2, p.silver, 1, p.black);
        pxFgc(p.blue);
        // The blue lines mark the plate faces handed to the calls above, so a washer that leaves a
        // gap or cuts into the plate shows up.
        pxLine(x - 30, y - 60, x - 30, y + 60);
        pxLine(x + 30, y - 60, x + 30, y + 60);
    });
    Cell(1, 1, "Bolt side 1, 3", [&](int x, int y) {
        Draw_Screen_Bolt_Side_View(x - 30, y - 30, x - 30, y + 30, 8, 12, 10, 6, 3, 3, 13, 1, p.silver, 1, p.black);
        // Direction 3 has its head at the lower face. The head washer thickness of 0 seats the
        // head directly on the plate, and width flag -1 outlines all but the washers in the fill
        // colour.
        Draw_Screen_Bolt_Side_View(x + 30, y - 30, x + 30, y + 30, 8, 12, 10, 6, 0, 3, 13, 3, p.silver, -1,
                                   p.black);
        pxFgc(p.blue);
        pxLine(x - 70, y - 30, x + 70, y - 30);
        pxLine(x - 70, y + 30, x + 70, y + 30);
    });
    Cell(2, 1, "Bolt top views", [&](int x, int y) {
        // With a hole radius the hexagon takes the outline colour, the washer turns dark grey and
        // the hole is dashed. With 0 the two colours swap and no hole is drawn.
        Draw_Screen_Bolt_Top_View(x - 40, y, 11, 18, 22, p.silver, p.black);
        Draw_Screen_Bolt_Top_View(x + 40, y, 0, 18, 22, p.silver, p.black);
    });
    Cell(3, 1, "Outline view, circle", [&](int x, int y) {
        Draw_Screen_Bolt_Outline_Top_View(x - 40, y, 11, 18, 22, 1, p.blue);
        Draw_Screen_Circle_Shape(x + 40, y, 20, p.pink, 1, p.red);
    });
    Cell(4, 1, "Slotted holes", [&](int x, int y) {
        // The length counts between the centres of the end arcs, so the slot is 70 + 2 * 12 = 94
        // pixels long overall. The angle is in degrees, unlike that of the rotated rectangles.
        Draw_Screen_Slotted_Hole(x, y - 30, 12, 70, 0.0, p.pale_grey, 1, p.black);
        Draw_Screen_Slotted_Hole(x, y + 25, 12, 70, 30.0, -1, 1, p.red);
    });
    Cell(0, 2, "Rotated rectangles", [&](int x, int y) {
        // Angles are in radians, here 0, 22.5, 45 and 67.5 degrees. Only the first rectangle is
        // filled, so it doesn't hide the outlines drawn over it.
        for (int k = 0; k < 4; k++)
            Draw_Screen_Rotated_Rectangle(x, y, 100, 30, k * PI / 8.0, k == 0 ? p.pale_lavender : -1, 1, p.blue);
    });
    Cell(1, 2, "Quarter-arc corners", [&](int x, int y) {
        // A plate with rounded corners: the straight edges joined by the
        // inner points of each quadrant.
        const int n = 5, r = 20, hw = 60, hh = 40;
        std::vector<int> px, py;
        // Corner centres run clockwise from the top right, matching the quadrant numbers. At x =
        // 270, y = 430 the first is 310, 410.
        const int cxs[4] = {x + hw - r, x + hw - r, x - hw + r, x - hw + r};
        const int cys[4] = {y - hh + r, y + hh - r, y + hh - r, y - hh + r};
        for (int q = 0; q < 4; q++) {
            int ax[n], ay[n];
            // A quadrant has n + 1 = 6 steps of 15 degrees, so the starts are 0, 6, 12 and 18.
            // Exactly n points are written, which the arrays just hold. The final 1 keeps them
            // clockwise, and -1 would reverse them and make the outline cross itself.
            Calc_Screen_Quarter_Arc_Points(cxs[q], cys[q], r, r, ax, ay, q * (n + 1), n, 1);
            // The quadrant's first point on its axis, then its inner points.
            const int sx[4] = {0, r, 0, -r}, sy[4] = {-r, 0, r, 0};
            px.push_back(cxs[q] + sx[q]);
            py.push_back(cys[q] + sy[q]);
            for (int k = 0; k < n; k++) {
                px.push_back(ax[k]);
                py.push_back(ay[k]);
            }
        }
        // Four quadrants of one axis point and five inner points make 24 corners. The data
        // pointers are taken only now, since push_back may move the storage.
        Draw_Filled_Polygon((int)px.size(), px.data(), py.data(), p.mint_grey, 1, p.black);
    });
    Save("screen-shapes-and-bolts");
}

} } // namespace scr_gallery_test
