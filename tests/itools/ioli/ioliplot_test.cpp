// Graphic block head, axis fields, save slot, colours, fills, dashes and the
// helpers of the drawing state.
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplprim.h"
#include "host/consts.h"
#include "host/px/hostpx.h"
#include "itools/ubro/ubromsg.h"
#include "tests/itools/ioli/ioliplottest.h"

#include <cmath>
#include <cstdlib>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ioliplot_test { namespace {

// Each case gives a frame by two world corners and a scale for each axis, and the four cases cover
// all combinations of normal and reversed axes. The frame record lists x1, x2, y1, y2 in page
// units: corners (10, 0) and (0, 10) with scales 0.5 and 2 give 5, 0, 0, 20.
TEST_F(GrafTest, BeginSetsAxesAndWritesHead)
{
    struct Case {
        double x1, y1, x2, y2, xs, ys;
        const char *frame;
        // In these cases the x direction is 1 when x1 < x2 and 3 when x is reversed. A y axis
        // running from high to low gives mode 2 and sets the mirrored flag.
        int x_direction, y_axis_mode, y_mirrored;
        // The sign is -1 when exactly one axis is reversed, so reversing both gives +1 again. The
        // mirror reference stays in world units: a y range of 0 to 10 at scale 2 still gives 10,
        // not 20.
        double sign, mirror, larger, smaller;
    } cases[] = {
        {0, 26, 15, 0, 1, 1, "0.000000 15.000000 26.000000 0.000000", 1, 2, 1, -1.0, 26, 1, 1},
        {0, 0, 300, 200, 0.05, 0.05, "0.000000 15.000000 0.000000 10.000000", 1, 0, 0, 1.0, 200, 0.05, 0.05},
        {10, 10, 0, 0, 1, 1, "10.000000 0.000000 10.000000 0.000000", 3, 2, 1, 1.0, 10, 1, 1},
        {10, 0, 0, 10, 0.5, 2, "5.000000 0.000000 0.000000 20.000000", 3, 0, 0, -1.0, 10, 2, 0.5},
    };
    for (const Case &c : cases) {
        out.clear();
        // Non-zero values go in first, so that the zero checks at the end of the loop prove that
        // the block head resets both fields.
        Oliplot_State.dimension_toggle = 1;
        Oliplot_State.text_rotation = 1.0;
        EXPECT_EQ(Begin_OLI_Graphic(out.f, c.x1, c.y1, c.x2, c.y2, c.xs, c.ys, 0.0, nullptr), 1);
        EXPECT_EQ(out.text(), std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n") + c.frame + "\n") << c.frame;
        const OliplotState &s = Oliplot_State;
        EXPECT_EQ(s.graphic_file, out.f);
        EXPECT_EQ(s.x_direction, c.x_direction) << c.frame;
        EXPECT_EQ(s.y_axis_mode, c.y_axis_mode) << c.frame;
        EXPECT_EQ(s.y_mirrored, c.y_mirrored) << c.frame;
        EXPECT_EQ(s.orientation_sign, c.sign) << c.frame;
        EXPECT_EQ(s.mirror_reference, c.mirror) << c.frame;
        EXPECT_EQ(s.larger_scale, c.larger);
        EXPECT_EQ(s.smaller_scale, c.smaller);
        // The length is 0.3 on the page, taken back to world units with the larger scale: 0.3 /
        // 0.05 = 6 in the second case.
        EXPECT_DOUBLE_EQ(s.reference_length, 0.3 / c.larger);
        EXPECT_EQ(s.dimension_toggle, 0);
        EXPECT_EQ(s.text_rotation, 0.0);
    }
    // Without a stream the state is set all the same.
    EXPECT_EQ(Begin_OLI_Graphic_Uniform(nullptr, 0, 0, 10, 10, 0.5, 0.0, nullptr), 0);
    EXPECT_EQ(Oliplot_State.graphic_file, nullptr);
    EXPECT_EQ(Oliplot_State.x_scale, 0.5);
}

// The six captions form two groups of three, each led by a line of presence flags. Empty and null
// captions both count as absent, so the groups give 1 0 0 and 1 1 0, and only present texts
// follow. The text of 100 characters is cut to 79.
TEST_F(GrafTest, CaptionsAreFlaggedAndCut)
{
    std::string long_text(100, 'x');
    const char *captions[6] = {"Titel", "", nullptr, long_text.c_str(), "B", ""};
    Begin_OLI_Graphic(out.f, 0, 0, 1, 1, 1, 1, 0.0, captions);
    EXPECT_EQ(out.text(), "#SHOWGRAFIC\n 1 0 0\n Titel\n 1 1 0\n " + std::string(79, 'x') +
                              "\n B\n-1\n0.000000 1.000000 0.000000 1.000000\n");
}

TEST_F(GrafTest, RotationReplacesFrameAndTurnsPoints)
{
    // A quarter turn: the frame becomes the box of the turned frame.
    Begin_OLI_Graphic(out.f, 0, 0, 10, 5, 1, 1, PI / 2, nullptr);
    // Turning clockwise takes (x, y) to (y, -x), so the corner (10, 5) lands on (5, -10) and the
    // box spans x 0 to 5 and y -10 to 0.
    EXPECT_EQ(Lines_Of(out.text()).back(), "0.000000 5.000000 -10.000000 0.000000");
    EXPECT_EQ(Oliplot_State.mirror_reference, -10.0);

    // A tiny rotation keeps the frame but still turns every point clockwise.
    out.clear();
    Begin_OLI_Graphic(out.f, 0, 0, 200, 100, 1, 1, 0.0004, nullptr);
    EXPECT_EQ(Lines_Of(out.text()).back(), "0.000000 200.000000 0.000000 100.000000");
    out.clear();
    Plot_Line(100, 0, 0, 100);
    // With sin(0.0004) close to 0.0004, the point (100, 0) moves by 0.04 in y, and the cosine
    // takes only 0.000008 off its x.
    EXPECT_EQ(out.text(), " 1  99.999992 -0.040000 0.040000 99.999992\n");
    double px, py;
    Convert_World_To_Page(100, 0, &px, &py);
    // The conversion returns the unrounded point, so it is held to a much tighter tolerance than
    // the six decimals of a record.
    EXPECT_NEAR(px, 100 * cos(0.0004), 1e-12);
    EXPECT_NEAR(py, -100 * sin(0.0004), 1e-12);
}

// A second save overwrites the first, and a restore leaves the slot filled. Both restores
// therefore bring back the values of the second save, never the 1.0 and pen 3 of the first. The
// stream still gets one record for every save and restore.
TEST_F(GrafTest, SaveSlotHasOneLevel)
{
    Begin(0, 0, 10, 10, 1, 1);
    Oliplot_State.plot_file = spf.f; // only its settings matter here
    Oliplot_State.text_rotation = 1.0;
    Oliplot_State.pen = 3;
    Save_Plot_State();
    Oliplot_State.text_rotation = 2.0;
    Oliplot_State.base_rotation = 0.5;
    Oliplot_State.pen = 4;
    Save_Plot_State();
    Oliplot_State.text_rotation = 3.0;
    Oliplot_State.base_rotation = 0.7;
    Oliplot_State.pen = 5;
    Restore_Plot_State();
    EXPECT_EQ(Oliplot_State.text_rotation, 2.0);
    EXPECT_EQ(Oliplot_State.base_rotation, 0.5);
    EXPECT_EQ(Oliplot_State.pen, 4);
    Oliplot_State.text_rotation = 9.0;
    Restore_Plot_State();
    EXPECT_EQ(Oliplot_State.text_rotation, 2.0);
    EXPECT_EQ(out.text(), " 30\n 30\n 31\n 31\n");

    // Plot-file settings are kept only while a plot file is open.
    Oliplot_State.plot_file = nullptr;
    Oliplot_State.pen = 6;
    Save_Plot_State();
    Oliplot_State.pen = 7;
    Restore_Plot_State();
    // Pen 6 was not stored and the older pen 4 is not brought back either, so the current pen
    // stays.
    EXPECT_EQ(Oliplot_State.pen, 7);

    out.clear();
    Set_Plot_Colour_Mode(1);
    Save_Plot_State();
    Restore_Plot_State();
    // In colour mode each save and restore record is followed by a colour record of its own, 52
    // after 30 and 53 after 31.
    EXPECT_EQ(out.text(), " 30\n 52\n 31\n 53\n");
}

// A dash record holds the number of lengths, the lengths themselves and a closing 0. Pattern
// numbers without a dash list, here 7 and the largest unsigned value, give the same record as
// pattern 0.
TEST_F(GrafTest, FillAndDashRecords)
{
    Begin(0, 0, 10, 10, 1, 1);
    struct Case {
        // The fill flag is set before the record is written. With 0 the fill colour 12 is replaced
        // by 0, but a record still appears.
        int flag;
        void (*write)(void);
        const char *expected;
    } cases[] = {
        {1, [] { Set_Plot_Fill_Colour(12); }, " 20  12\n"},
        {0, [] { Set_Plot_Fill_Colour(12); }, " 20  0\n"},
        {1, [] { Clear_Plot_Fill(); }, " 20  0\n"},
        {1, [] { Set_Plot_Dash_Pattern(0); }, " 38 0   0\n"},
        {1, [] { Set_Plot_Dash_Pattern(1); }, " 38 2 0.1 0.1 0\n"},
        {1, [] { Set_Plot_Dash_Pattern(2); }, " 38 2 0.03 0.05 0\n"},
        {1, [] { Set_Plot_Dash_Pattern(3); }, " 38 4 0.28 0.05 0.04 0.05 0\n"},
        {1, [] { Set_Plot_Dash_Pattern(4); }, " 38 2 0.01 0.28 0\n"},
        {1, [] { Set_Plot_Dash_Pattern(7); }, " 38 0   0\n"},
        {1, [] { Set_Plot_Dash_Pattern(0xFFFFFFFFu); }, " 38 0   0\n"},
    };
    for (const Case &c : cases) {
        out.clear();
        // Setting the flag must write nothing itself, since the stream is compared with the record
        // of the one call that follows.
        EXPECT_EQ(Set_Plot_Fill_Flag(c.flag), c.flag);
        c.write();
        EXPECT_EQ(out.text(), c.expected);
    }
}

TEST_F(GrafTest, ColourRecordsOnlyInColourMode)
{
    Begin(0, 0, 10, 10, 1, 1);
    // The setter returns 0 because no record is written outside colour mode, yet the colour is
    // stored, as the check of its green part shows.
    EXPECT_EQ(Set_Plot_Colour_RGB({10, 20, 30}), 0);
    EXPECT_EQ(Set_Plot_Indexed_Fill(7, 12), 7);
    EXPECT_EQ(Write_Plot_Colour_Begin(), 0);
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(Oliplot_State.colour.g, 20);
    Set_Plot_Colour_Mode(1);
    EXPECT_EQ(out.text(), ""); // the stored colour is not written by the switch
    EXPECT_EQ(Get_Plot_Colour_Mode(), 1);

    // Red sits in the lowest byte: 0x0A, 0x14, 0x1E unpack to 10, 20, 30.
    Set_Plot_Colour_Packed(0x1E140A);
    Set_Plot_Colour2_RGB({1, 2, 3});
    Set_Plot_Colour2_Packed(Pack_RGB(4, 5, 6));
    Set_Plot_Indexed_Fill(7, 12);
    Set_Plot_Fill_Flag(0);
    // With the fill flag off only the record "20 0" is written, without the 61, 62, 59 and 60
    // records around it. The index 8 is stored all the same.
    Set_Plot_Indexed_Fill(8, 12);
    EXPECT_EQ(Write_Plot_Colour_Begin(), 3);   // the characters of "61\n"
    EXPECT_EQ(Write_Plot_Colour_Fill_Mark(), 3);
    EXPECT_EQ(Write_Plot_Colour_End(), 3);
    EXPECT_EQ(out.text(), "50 10 20 30\n51 1 2 3\n51 4 5 6\n61\n62 7\n59\n 20  12\n60\n20 0\n61\n59\n60\n");
    EXPECT_EQ(Oliplot_State.colour_index, 8);

    // The second colour's lightness setter makes it the drawing colour.
    out.clear();
    Set_Plot_Colour2_Lightness(0.0);
    EXPECT_EQ(out.text(), "50 4 5 6\n");
    out.clear();
    Set_Plot_Colour_RGB({100, 100, 100});
    Set_Plot_Colour_Lightness(50.0);
    EXPECT_EQ(out.text(), "50 100 100 100\n50 150 150 150\n");
}

// The percentage is relative to the present lightness, so a grey of 100 at 50 percent becomes 150.
// The rows at 0 percent check that the way to HLS and back loses nothing to rounding.
TEST(PlotColours, ShadingInHls)
{
    struct Case {
        int r, g, b;
        double percent;
        int er, eg, eb;
    } cases[] = {
        // no change at 0 percent
        {255, 0, 0, 0, 255, 0, 0},
        {12, 200, 99, 0, 12, 200, 99},
        {130, 130, 130, 0, 130, 130, 130},
        {4, 2, 252, 0, 4, 2, 252},
        {255, 255, 196, 0, 255, 255, 196},
        // greys scale with the lightness
        {100, 100, 100, 50, 150, 150, 150},
        // blue: L 0.5 -> 0.6, m2 = 1, m1 = 0.2
        {0, 0, 255, 20, 51, 51, 255},
        // pure red darkened: L 0.25, S 1 -> m2 0.5, m1 0
        {255, 0, 0, -50, 128, 0, 0},
        // black stays black, white cannot get lighter than white
        {0, 0, 0, 50, 0, 0, 0},
        {255, 255, 255, 50, 255, 255, 255},
    };
    for (const Case &c : cases) {
        // The shading works in place, so copies are passed and the case keeps its input for the
        // failure message.
        int r = c.r, g = c.g, b = c.b;
        Shade_RGB_By_HLS(&r, &g, &b, c.percent);
        EXPECT_EQ(r, c.er) << c.r << " " << c.g << " " << c.b << " " << c.percent;
        EXPECT_EQ(g, c.eg) << c.r << " " << c.g << " " << c.b << " " << c.percent;
        EXPECT_EQ(b, c.eb) << c.r << " " << c.g << " " << c.b << " " << c.percent;
    }
}

TEST(PlotColours, PackedColours)
{
    // Parts are clamped to 0..255 before packing: 300 becomes 0xFF in the low byte, -5 becomes 0
    // and 128 is 0x80 in the high byte.
    EXPECT_EQ(Pack_RGB(300, -5, 128), 0x8000FF);
    int r = -1, b = -1;
    // A null pointer skips that part, here green.
    Unpack_RGB(0x123456, &r, nullptr, &b);
    EXPECT_EQ(r, 0x56);
    EXPECT_EQ(b, 0x12);
    // Lighter and darker screen colours: an exact host colour for a grey.
    int lighter = Get_Lighter_Screen_Colour(Pack_RGB(100, 100, 100), 50);
    int darker = Get_Darker_Screen_Colour(Pack_RGB(200, 200, 200), 25);
    // Both greys arrive at 150, from 100 * 1.5 and 200 * 0.75.
    EXPECT_EQ(lighter, Nearest_RGB_Color(150, 150, 150));
    EXPECT_EQ(darker, Nearest_RGB_Color(150, 150, 150));
}

// The orientation sign is applied before folding, and only angles above 2 pi are reduced. So 7
// with sign -1 stays -7, 7 with sign +1 becomes about 0.717, and exactly 2 pi is kept.
TEST_F(GrafTest, TextRotationFolds)
{
    struct Case {
        double sign, angle, expected;
    } cases[] = {
        {-1.0, 7.0, -7.0},
        {1.0, 7.0, 7.0 - 2 * PI},
        {1.0, 13.0, 13.0 - 4 * PI},
        {1.0, 2 * PI, 2 * PI},
        {1.0, -1.0, -1.0},
    };
    for (const Case &c : cases) {
        Oliplot_State.orientation_sign = c.sign;
        EXPECT_NEAR(Set_Plot_Text_Rotation(c.angle), c.expected, 1e-12) << c.angle;
        EXPECT_EQ(Get_Plot_Text_Rotation(), Oliplot_State.text_rotation);
    }
    EXPECT_TRUE(std::isinf(Fold_Plot_Angle(INFINITY)));
    // At this size subtracting 2 pi no longer changes a double, so a fold by repeated subtraction
    // would never end. Only the bound is checked, not the value.
    EXPECT_LE(Fold_Plot_Angle(1e300), 2 * PI);
}

TEST(PlotScale, FirstFittingScale)
{
    struct Case {
        double pw, ph, ww, wh;
        int index;
    } cases[] = {
        {15, 10, 0.3, 0.2, 0},     // m = 0.5
        {15, 10, 3, 2, 2},         // m = 0.05: 1:25
        {15, 10, 1.5, 10, 6},      // m = 0.01 from the height: 1:100 is not below it
        {15, 10, 150, 100, 17},    // m = 0.001: 1:1500
    };
    for (const Case &c : cases)
        EXPECT_EQ(Choose_Plot_Scale_Index(c.pw, c.ph, c.ww, c.wh), c.index) << c.ww;
    EXPECT_EQ(Get_Plot_Scale_Denominator(17), 1500.0);
    Set_Message_Mode(MSG_MODE_DROP);
    // Here m is 0.0005 from the width, and no scale of the table fits.
    EXPECT_EQ(Choose_Plot_Scale_Index(15, 10, 300, 100), -1);
    // The drop mode does not outlast the failed call; the mode is back at the host setting
    // afterwards. The console mode is then set for the tests that follow.
    EXPECT_EQ(Get_Message_Mode(), MSG_MODE_HOST);
    Set_Message_Mode(MSG_MODE_CONSOLE);
}

TEST(PlotScale, Comparators)
{
    double v[5] = {3, -1, 2, 2, 0};
    qsort(v, 5, sizeof v[0], Compare_Doubles_Ascending);
    EXPECT_EQ(v[0], -1);
    EXPECT_EQ(v[4], 3);
    qsort(v, 5, sizeof v[0], Compare_Doubles_Descending);
    EXPECT_EQ(v[0], 3);
    EXPECT_EQ(v[4], -1);
    double pairs[3][2] = {{1, 5}, {2, -1}, {3, 2}};
    // The element size is a whole pair, so the first number travels with its key. Ascending by the
    // second number gives (2, -1), (3, 2), (1, 5).
    qsort(pairs, 3, sizeof pairs[0], Compare_Second_Ascending);
    EXPECT_EQ(pairs[0][0], 2);
    EXPECT_EQ(pairs[2][0], 1);
    qsort(pairs, 3, sizeof pairs[0], Compare_Second_Descending);
    EXPECT_EQ(pairs[0][0], 1);
}

TEST_F(GrafTest, RedirectBoundingBoxAndLengths)
{
    Begin(0, 0, 10, 10, 0.5, 0.25);
    testutil::Capture other;
    Redirect_Graphic_File(other.f);
    Plot_Line(1, 2, 3, -4);
    Restore_Graphic_File();
    Plot_Filled_Circle(0, 0, 2);
    EXPECT_EQ(Code_Of(other.text()), 1);
    EXPECT_EQ(Code_Of(out.text()), 18);
    double x0, y0, x1, y1;
    Get_Plot_Bounding_Box(&x0, &y0, &x1, &y1);
    // The box is kept in world units and spans both streams: the left edge comes from the circle
    // of diameter 2 around the origin, the other three from the redirected line.
    EXPECT_EQ(x0, -1);
    EXPECT_EQ(y0, -4);
    EXPECT_EQ(x1, 3);
    EXPECT_EQ(y1, 2);
    Reset_Plot_Bounding_Box();
    Get_Plot_Bounding_Box(&x0, nullptr, nullptr, &y1);
    // An empty box is inverted, so the first point drawn replaces every limit. Null pointers skip
    // the values not wanted.
    EXPECT_EQ(x0, 1e100);
    EXPECT_EQ(y1, -1e100);
    double lx, ly;
    Convert_Page_Length_To_World(1.0, &lx, &ly);
    EXPECT_EQ(lx, 2.0);
    EXPECT_EQ(ly, 4.0);
}

TEST(FormatVersion, StartsAtTheProgramsVersion)
{
    // The state is shared by the whole program, so it is reset first to drop what an earlier test
    // left. A version that was set holds until the next reset.
    Reset_Plot_State();
    EXPECT_EQ(Get_OLI_Format_Version(), 338);
    Set_OLI_Format_Version(334);
    EXPECT_EQ(Get_OLI_Format_Version(), 334);
    Reset_Plot_State();
    EXPECT_EQ(Get_OLI_Format_Version(), 338);
}

} } // namespace ioliplot_test
