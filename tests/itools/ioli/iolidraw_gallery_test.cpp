// Gallery of the structural drawing functions: every function drawn into a
// print-list file and rendered by the test renderer into PNG files under the
// build folder (gallery/) for a reviewer to look at.
#include "itools/ioli/ioliannot.h"
#include "itools/ioli/ioliarrow.h"
#include "itools/ioli/iolichain.h"
#include "itools/ioli/iolichart.h"
#include "itools/ioli/iolidiag.h"
#include "itools/ioli/iolilevel.h"
#include "itools/ioli/ioliload.h"
#include "itools/ioli/iolipldim.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplprim.h"
#include "host/hostgraf.h"
#include "tests/itools/drawtest.h"

#include <cairo.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace iolidraw_gallery_test { namespace {

namespace {

// One drawing of a gallery sheet: frame, scales and what to draw.
struct Drawing {
    // The frame corners and scales go to Begin_OLI_Graphic in this order. The scale is page cm per
    // drawing unit, so large frames take small scales: 440 units at 0.025 give 11 cm. A frame with
    // y1 above y2 turns the y axis downwards.
    double x1, y1, x2, y2, xs, ys;
    // Sheet calls this after the graphic has been opened, so the plot calls inside need no file or
    // frame of their own.
    std::function<void()> draw;
};

struct GalleryTest : DrawTest {
    // Writes the drawings into name.oli and renders them into name.png.
    void Sheet(const char *name, const std::vector<Drawing> &drawings, int extra_blocks = 0,
               const std::function<void(FILE *)> &more = nullptr)
    {
        std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
        // The result is ignored because the folder already exists once an earlier sheet or run has
        // made it. Should it really be absent, the fopen check below reports that.
        mkdir(dir.c_str(), 0755);
        std::string oli = dir + "/" + name + ".oli", png = dir + "/" + name + ".png";
        FILE *f = fopen(oli.c_str(), "wb");
        // A fatal assertion leaves Sheet but not the test that called it, so cleanup after a Sheet
        // call still runs.
        ASSERT_NE(f, nullptr);
        for (const Drawing &d : drawings) {
            Begin_OLI_Graphic(f, d.x1, d.y1, d.x2, d.y2, d.xs, d.ys, 0.0, nullptr);
            // The style is set anew for each drawing, after its graphic is opened, so one drawing
            // does not depend on what another left behind.
            Set_Dimension_Style(DIM_DOT_MARKS);
            d.draw();
            fprintf(f, " -1\n");
        }
        // The callback gets the bare file and must open its graphics itself. The number it writes
        // has to be passed as extra_blocks, or the count below fails.
        if (more)
            more(f);
        // The file is closed before rendering because the renderer opens it by name and must find
        // all buffered records on disk.
        fclose(f);
        // Without this, a picture from an earlier run could satisfy the ink check although nothing
        // was rendered now.
        remove(png.c_str());
        // The renderer returns the number of graphics it drew. The diagram sheet, for example,
        // expects 2 drawings + 2 extra blocks = 4.
        EXPECT_EQ(Render_OLI_Graphics_PNG(oli.c_str(), png.c_str(), 60.0), (int)drawings.size() + extra_blocks)
            << name;
        EXPECT_GT(Ink_Share(png), 0.005) << name; // something was drawn
    }
};

} // namespace

TEST_F(GalleryTest, Chains)
{
    Sheet("chains", {
        {-0.5, -0.5, 6, 1.5, 2, 2, [] {
             double x[4] = {0, 1.25, 3.5, 5.2}, y[4] = {0.3, 0.8, 0.1, 0.5};
             Plot_Projected_Dimension_Chain(4, x, y, 0, 0, 6, 0, 0.1);
         }},
        {-20, -10, 420, 60, 0.025, 0.025, [] {
             PtrArr p{};
             // The gaps of 125, 175 and 100 differ, so a dimension figure at the wrong gap shows
             // in the picture.
             for (double x : {0.0, 125.0, 300.0, 400.0})
                 Add_Dimension_Point(&p, x, 0);
             Plot_Dimension_Chain(&p, "cm", DIM_CHAIN_X_ASCENDING, 20, 0.1, 10, 0);
             for (double y : {0.0, 12.0, 40.0})
                 Add_Dimension_Point(&p, 0, y);
             Plot_Dimension_Chain_On_Line(&p, "mm", 400, 0, HALF_PI, 0.1, 0, 2);
         }},
    });
}

TEST_F(GalleryTest, Arrows)
{
    Sheet("arrows", {
        {0, 0, 30, 12, 0.5, 0.5, [] {
             Plot_Labelled_Arrow(1, 1, 1.5, 0, "x");
             Plot_Labelled_Arrow(1, 1, 1.5, HALF_PI, "y");
             // These three calls differ in x and head style alone, which puts the styles side by
             // side for comparison.
             Plot_Arrow(9, 6, 0.5, 5, 1.2, 0.8, ARROW_OPEN);
             Plot_Arrow(12, 6, 0.5, 5, 1.2, 0.8, ARROW_OUTLINED);
             Plot_Arrow(15, 6, 0.5, 5, 1.2, 0.8, ARROW_FILLED);
             Plot_Arrow_With_Text(19, 9, HALF_PI, 5, 1.2, 0.8, ARROW_FILLED, 0.3, "N = 12 kN");
             Plot_Arrow_Between_Points(21, 10, 28, 8, 1.2, 0.8, ARROW_OUTLINED);
             Plot_Arc_Arrow(26, 4, 2.5, 0, 4.5, 1, 0.8, ARROW_FILLED, 0.3, "M");
         }},
        {-10, -6, 10, 6, 0.25, 0.25, [] {
             Plot_Vertical_Force_Arrow(-4, 0, 4, "V = 85 kN");
             Plot_Horizontal_Force_Arrow(0, 0, 4, "N = 40 kN");
         }},
    });
}

TEST_F(GalleryTest, Loads)
{
    Sheet("loads", {
        {-1, -1, 21, 8, 0.5, 0.5, [] {
             Plot_Uniform_Line_Load(0, 0, 9, 0, 2, 0.25, "q = 5 kN/m");
             Plot_Trapezoid_Line_Load(11, 0, 20, 0, 1, 4, 0.25, "q = 2..8");
         }},
        {-100, -300, 1300, 300, 0.008, 0.008, [] {
             // Values of opposite sign are used here and in most of the value arrows below, so the
             // picture shows arrows pointing both ways.
             Plot_Segment_Flow_Arrows(0, -200, 1000, -200, 40, -40);
             Plot_Value_Arrows_X(0, 100, 1200, 300, 100, -80);
             Plot_Value_Arrows_Normal(200, 0, 1000, 100, 120, 60);
         }},
        {-100, -150, 1300, 300, 0.008, 0.008, [] { Plot_Value_Arrows_Y(0, 0, 1200, 0, 250, -100); }},
    });
}

TEST_F(GalleryTest, LevelsAndSupports)
{
    Sheet("levels", {
        {0, 0, 12, 4, 1, 1, [] {
             Plot_Level_Mark(1, 2, 2, "+3.50", "OK Decke", 64, 1);
             Plot_Level_Triangle(5, 2, "0.00", 1, 1);
             Plot_Level_Triangle_Barred(7, 2, "-1.20", 1);
             Plot_Triangle_Support(9, 2, 0, 64, 1, 1, 1.5);
             Plot_Triangle_Support(10.5, 2, 90, 0, 0, 1, 1.5);
             Plot_Hatched_Support(11.5, 1, 0, 2);
         }},
        {0, 4, 12, 0, 1, 1, [] { // y downwards: the symbols keep their look
             Plot_Level_Mark(1, 2, 2, "+3.50", "y down", 64, 1);
             Plot_Triangle_Support(9, 2, 0, 64, 1, 1, 1.5);
         }},
    });
}

TEST_F(GalleryTest, Annotations)
{
    // Sheet does not touch the fill flag, so it is set before the drawings run. With the flag at 0
    // a symbol such as the level triangle is drawn as an outline.
    Set_Plot_Fill_Flag(1);
    Sheet("annotations", {
        {0, 0, 300, 120, 0.05, 0.05, [] {
             Plot_Rebar_Label(20, 80, 180, 80, 0.12, 2, 8, 15, 3.27, 0.035, 12, 3);
             Plot_Bold_Text(200, 100, "Bold");
             Plot_Hatched_Strip(200, 40, 290, 40, 12, 1);
             Plot_Leader_Text(200, 20, 230, 60, 0.3, "%s", "Kopfplatte");
             Plot_Leader_Text_Flag(120, 20, 140, 40, 0, 0.3, "%s", "Naht a = 4");
         }},
        {-10, -10, 200, 20, 0.08, 0.08, [] {
             // A spacing of 25 puts types 0 to 7 at x = 10 to 185, inside the frame that ends at
             // 200. A further type would need a wider frame.
             for (int type = 0; type < 8; ++type)
                 Plot_Detail_Symbol(0, type, 6, 10 + type * 25, 5, 5);
         }},
    });
}

TEST_F(GalleryTest, DiagramAndCharts)
{
    // The record lives outside the lambda, which holds it by reference, so it must stay allocated
    // until Sheet has returned.
    PlotDiagram d;
    Init_Plot_Diagram(&d, 7);
    // The axis runs slightly uphill to (12, 2) and is about 12.17 long, so the last station at 12
    // ends just short of it.
    d.x2 = 12;
    d.y2 = 2;
    // The values peak at 52, change sign between 10 and -18 and turn again at -18, so both sides
    // of the axis are used.
    const double v[7] = {0, 35, 52, 44, 10, -18, 0};
    for (int i = 0; i < 7; ++i)
        d.positions[i] = 2.0 * i, d.values[i] = v[i];
    // The largest ordinate becomes 52 * 0.06 = 3.12, which keeps the diagram within the frame's -5
    // to 5.
    d.scale = 0.06;
    d.decimals = 1;
    Sheet("diagram_charts",
          {
              {-1, -5, 13, 5, 1, 1, [&d] { Plot_Diagram(&d); }},
              {0, 0, 12, 8, 1, 1, [] {
                   double pos[5] = {0, 1, 2, 3, 4}, val[5] = {0, 12, 30, 22, 8};
                   Plot_Value_Curve(0.5, 0.5, 5.5, 7.5, pos, val, 5, "My [kNm]", "Verlauf", 0.3);
                   // This curve takes a range instead of positions: five values over 0 to 4 stand
                   // 1 apart.
                   double w[5] = {-3, 4, 6, 1, -2};
                   Plot_Value_Curve_Even(6.5, 0.5, 11.5, 7.5, 0, 4, w, 5, "Vz [kN]", "gleichmaessig", 0.3);
               }},
          },
          2, [](FILE *f) {
              // Two graphics are written here, the chart and the quick curve, which is the 2
              // passed as extra_blocks.
              PlotChartFrame c;
              Init_Plot_Chart_Frame(&c);
              c.width = 10, c.height = 6;
              // The steps divide both ranges evenly, into 6 parts along x and 4 along y.
              c.x_min = -2, c.x_max = 10, c.x_step = 2;
              c.y_min = 0, c.y_max = 1, c.y_step = 0.25;
              c.grid = 1;
              snprintf(c.x_caption, sizeof c.x_caption, "%s", "u");
              snprintf(c.y_caption, sizeof c.y_caption, "%s", "F/Fu");
              Begin_Plot_Chart(f, &c);
              Set_Plot_Dash_Pattern(0); // the ticks leave the grid's dots set
              double px = 0, py = 0;
              // The step 0.5 is exact in binary, so the loop does reach x = 10. It draws 20
              // pieces, the last ending at 1 - exp(-5) = 0.993, just under y_max.
              for (double x = 0.5; x <= 10; x += 0.5) {
                  double y = 1 - exp(-x / 2);
                  Plot_Line(px, py, x, y);
                  px = x, py = y;
              }
              End_Plot_Chart();
              double qx[4] = {-1, 1, 3, 5}, qy[4] = {1, -2, 2, 4};
              Plot_Quick_Curve(f, 4, qx, qy, 1, 0, 6, 4);
          });
    Free_Plot_Diagram(&d);
}

} } // namespace iolidraw_gallery_test
