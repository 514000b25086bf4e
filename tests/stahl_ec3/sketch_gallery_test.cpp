// Gallery of the print-list sketches: every profile type as a self-fitted
// sketch, the bolt views and the weld marks, written into print-list files
// and rendered by the test renderer into PNG sheets under the build folder
// (gallery/) for a reviewer to look at.
#include "itools/ioli/iolipldim.h"
#include "itools/ioli/ioliplot.h"
#include "host/hostgraf.h"
#include "stahl_ec3/sketch/plotbolt.h"
#include "stahl_ec3/sketch/plotcol.h"
#include "stahl_ec3/sketch/plotshape.h"
#include "stahl_ec3/sketch/profsketch.h"
#include "material/stprof/stprofval.h"
#include "tests/stahl_ec3/sketchtest.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace sketch_gallery_test { namespace {

namespace {

std::string Gallery_Path(const char *name)
{
    std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    mkdir(dir.c_str(), 0755);
    return dir + "/" + name;
}

// Writes name.oli with what draw puts into it and renders name.png; the
// number of graphic blocks must come back.
void Sheet(const char *name, int blocks, const std::function<void(FILE *)> &draw)
{
    std::string oli = Gallery_Path(name) + ".oli", png = Gallery_Path(name) + ".png";
    FILE *f = fopen(oli.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    Init_Plot_Colour_Table();
    draw(f);
    fclose(f);
    remove(png.c_str());
    EXPECT_EQ(Render_OLI_Graphics_PNG(oli.c_str(), png.c_str(), 60.0), blocks) << name;
    EXPECT_GT(Ink_Share(png), 0.005) << name;
}

// A block of 16 x h cm at scale 1 (world units are cm), y down the page.
void Block(FILE *f, double height, const std::function<void()> &draw)
{
    Begin_OLI_Graphic(f, 0, height, 16, 0, 1, 1, 0.0, nullptr);
    Set_Plot_Colour_Mode(1);
    Set_Dimension_Style(DIM_DOT_MARKS);
    draw();
    fprintf(f, " -1\n");
}

} // namespace

TEST(SketchGallery, EveryProfileType)
{
    SteelProfile sections[] = {
        Sketch_Profile(PROFILE_FLAT, 120, 12, 0, 0, 0, 0, 1),
        Sketch_Profile(PROFILE_ROUND, 60, 0, 0, 0, 0, 0, 1),
        Sketch_Profile(PROFILE_ANGLE, 100, 10, 60, 10, 0, 0, 1, 12, 6),
        Sketch_Profile(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15),
        Sketch_Profile(PROFILE_H, 200, 9, 200, 15, 200, 15, 1, 18),
        Sketch_Profile(PROFILE_C, 200, 8.5, 75, 11.5, 75, 11.5, 1, 11.5, 6),
        Sketch_Profile(PROFILE_DIL, 300, 10, 200, 16, 240, 20, 0),
        Sketch_Profile(PROFILE_RHS, 200, 8, 100, 8, 100, 8, 1, 16, 8),
        Sketch_Profile(PROFILE_TUBE, 168.3, 8, 0, 0, 0, 0, 1),
        Sketch_Profile(PROFILE_S, 240, 8.7, 106, 13.1, 106, 13.1, 1, 8.7, 5.2),
        Sketch_Profile(PROFILE_T, 100, 11, 100, 11, 0, 0, 1, 11, 3),
        Sketch_Profile(PROFILE_U, 160, 7.5, 65, 10.5, 65, 10.5, 1, 10.5, 5.5),
        Sketch_Profile(PROFILE_W, 310, 9, 250, 14, 250, 14, 1, 15),
        Sketch_Profile(PROFILE_Z, 160, 8, 150, 10, 150, 10, 0),
        Sketch_Profile(PROFILE_HALF_I, 150, 7.1, 150, 10.7, 0, 0, 1, 15),
        Sketch_Profile(PROFILE_BOX, 600, 12, 400, 20, 300, 25, 0),
        Sketch_Profile(PROFILE_TRAPEZOID, 200, 8, 300, 10, 200, 0, 0),
    };
    sections[15].b_uo = 40;
    sections[15].b_uu = 20;
    PlateRecord plate{};
    plate.t = 10;
    plate.b = 60;
    plate.l = 150;
    int drawn = 0;
    Sheet("sketch_profiles", 17 + 3, [&](FILE *f) {
        for (SteelProfile &p : sections) {
            if (Calc_Profile_Values(&p, nullptr, 0, nullptr) != CHECK_PASSED)
                ADD_FAILURE() << "section values of type " << p.type;
            ProfileSketch s;
            Clear_Profile_Sketch(&s);
            s.profile = &p;
            s.fill_slot = Plot_Colour_Table.light_blue;
            s.line_kind = 1;
            s.line_slot = Plot_Colour_Table.black;
            if (p.type == PROFILE_H) {
                s.stiffeners = 1;
                s.stiffener_plate = &plate;
            }
            if (p.type == PROFILE_W) {
                s.web_plate = &plate;
                s.web_plate_sides = 2;
                s.web_plate_throat = 4;
            }
            drawn += Plot_Profile_Sketch(&s, f, PROFILE_SKETCH_LEG_NUMBERS, 1, 1) > 1.0;
        }
        // Mirrored and turned ones: an angle upside down, a tee upside down, a channel turned.
        ProfileSketch s;
        Clear_Profile_Sketch(&s);
        s.fill_slot = Plot_Colour_Table.light_green;
        s.line_kind = 1;
        s.mirror_top_bottom = 1;
        for (int i : {2, 10}) {
            s.profile = &sections[i];
            drawn += Plot_Profile_Sketch(&s, f, 0, 2, 1) > 1.0;
        }
        s.mirror_top_bottom = 0;
        s.rotation = 90;
        s.profile = &sections[5];
        drawn += Plot_Profile_Sketch(&s, f, 0, 3, 0) > 1.0;
    });
    EXPECT_EQ(drawn, 20);
}

TEST(SketchGallery, BoltsAndHoles)
{
    Sheet("sketch_bolts", 3, [](FILE *f) {
        // Shank 16, head and nut 26 wide, washers 36 wide and 3 thick, package 40 (world units are cm / 20).
        const double e = 0.4, g = 0.65, h = 0.5, l = 0.6, m = 0.15, o = 0.15, r = 0.9;
        Block(f, 5, [&] {
            const PlotColourTable &t = Plot_Colour_Table;
            Plot_Bolt_Side_View(3.5, 2.5, 1.5, 2.5, e, g, h, l, m, o, r, 0, t.grey, 64, 0);
            Plot_Bolt_Side_View(7.0, 2.5, 5.0, 2.5, e, g, h, l, m, o, r, 2, t.grey, 64, 0);
            Plot_Bolt_Side_View(10.0, 1.5, 10.0, 3.5, e, g, h, l, m, o, r, 1, t.grey, 64, 0);
            Plot_Bolt_Side_View(13.5, 1.5, 13.5, 3.5, e, g, h, l, m, o, r, 3, t.blue, 64, -1);
        });
        Block(f, 5, [&] {
            const PlotColourTable &t = Plot_Colour_Table;
            Plot_Bolt_Side_View_Rotated(5.0, 2.5, 2.0, e, g, h, l, m, o, r, 0.0, t.grey, 64, 0);
            Plot_Bolt_Side_View_Rotated(12.0, 2.5, 2.0, e, g, h, l, m, o, r, 0.6, t.light_blue, 64, 0);
        });
        Block(f, 5, [] {
            const PlotColourTable &t = Plot_Colour_Table;
            Plot_Bolt_Top_View(1.5, 2, 0.65, 1.1, 1.5, t.grey, 64, t.black, 1);
            Plot_Bolt_Top_View(5.0, 2, 0.65, 1.1, 1.5, t.grey, 64, -1, 1);
            Plot_Bolt_Top_View(8.5, 2, 0, 1.1, 1.5, t.grey, 64, t.black, 1);
            Plot_Bolt_Outline_Top_View(11.5, 2, 0.65, 1.1, 1.5, 1, t.black);
            Plot_Slotted_Hole(14.5, 1.2, 0.5, 1.6, 0, t.light_grey, 64, 1, t.black);
            Plot_Slotted_Hole(14.5, 3.6, 0.5, 1.2, 30, -1, 64, 2, t.red);
        });
    });
}

TEST(SketchGallery, WeldMarksAndShapes)
{
    Sheet("sketch_welds", 2, [](FILE *f) {
        Block(f, 5, [] {
            const PlotColourTable &t = Plot_Colour_Table;
            // the four directions, each beside its point; a double mark, an outlined one, a radius
            const double x[4] = {1.0, 6.0, 8.5, 12.0};
            for (int d = 0; d < 4; ++d) {
                Plot_Fillet_Weld_Symbol(x[d], 1.5, 4 + 2 * d, d, 2, t.grey, 1, t.black);
                Plot_Coloured_Circle(x[d], 1.5, 0.05, t.red, 64, 1, t.red);
            }
            Plot_Double_Fillet_Weld_Symbol(1.0, 4.0, 6, 0, 2, t.grey, 1, t.black);
            Plot_Double_Fillet_Weld_Symbol(8.0, 4.0, 10, 1, 2, -1, 1, t.black);
            Plot_Radius_Label(12.0, 3.0, 15, 0, 2);
        });
        Block(f, 4, [] {
            const PlotColourTable &t = Plot_Colour_Table;
            Plot_Hexagon(1.5, 2, 1, t.yellow, 64, 2, t.black);
            Plot_Polygon_Circle(4.0, 2, 1, t.light_red, 64, 1, t.red);
            Plot_Coloured_Ring(6.5, 2, 1, 0.5, 12, t.olive, 64, 1, t.black);
            Plot_Coloured_Circle(9.0, 2, 1, t.violet, 64, 1, t.black);
            for (int d = 0; d < 4; ++d)
                Plot_Arrow_Head(11.5, 2, 0.8, d, t.dark_green, 1, t.black);
            Plot_Right_Triangle(14.0, 1.0, 1.0, 2.0, 0.3, 0, t.brown, t.black);
        });
    });
}

} } // namespace sketch_gallery_test
