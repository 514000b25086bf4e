// Labels of dimensions by the length, unit and metre rules; axis arrows,
// section cut lines and arrow dimensions.
#include "itools/ioli/ioliplnum.h"
#include "itools/ioli/iolipldim.h"
#include "tests/itools/ioli/ioliplottest.h"
#include "host/consts.h"

#include <cmath>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ioliplnum_test { namespace {

struct Label {
    std::string main, second;
};

// The value text and the second text of the last dimension drawn.
static Label Label_Of(GrafTest &t)
{
    // the value is centred (code 210), the second text stands on its
    // baseline's left end (code 201)
    Label l;
    for (const std::string &r : t.Records_With(10)) {
        std::vector<double> n = Numbers_Of(r);
        if (n.size() >= 5 && n[4] == 210.0)
            l.main = Quoted_Of(r);
        else if (n.size() >= 5 && n[4] == 201.0)
            l.second = Quoted_Of(r);
    }
    return l;
}

TEST_F(GrafTest, LengthRuleLabels)
{
    struct Case {
        double length;
        const char *main, *second;
        double result;
    } cases[] = {
        {12.04, "12", " ", 0.0}, {12.06, "12", "1", 0.0}, {7, "7", " ", 0.0}, {99.96, "100", " ", 0.0},
        {0.5, "0", "5", 2.0}, // 0.4 cm of text on 0.025 cm: staggered
    };
    for (const Case &c : cases) {
        Begin(0, 0, 100, 100, 0.05, 0.05);
        EXPECT_EQ(Plot_Length_Dimension(0, 0, c.length, 0, 0.1, 0), c.result);
        Label l = Label_Of(*this);
        EXPECT_EQ(l.main, c.main) << c.length;
        EXPECT_EQ(l.second, c.second) << c.length;
    }
    Begin(0, 0, 100, 100, 0.05, 0.05);
    EXPECT_EQ(Plot_Length_Dimension(0, 0, 0.004, 0, 0.1, 0), 0.0);
    EXPECT_EQ(out.text(), " 30\n 31\n");
}

TEST_F(GrafTest, LengthRulePlacements)
{
    struct Case {
        double scale;
        int placement;
        double x, y;   // world place of the value text (length 12, "12")
        double result;
    } cases[] = {
        // outside the points the near end of "12" keeps 0.05 cm from the
        // point: its centre 2 x 0.445 h + 0.05 = 0.2369 cm beyond it
        {0.05, 2, 6, 3.2, 0.0},        // 0.4 cm of text and 0.1 cm of room on 0.6 cm: centred
        {0.04, 2, 12 + 0.2369 / 0.04, 4, 0.0}, // on 0.48 cm it would touch the end strokes: outside
        {0.01, 2, 12 + 23.69, 16, 0.0}, // width 40 does not fit: after the second point
        {0.01, -2, -23.69, 16, 0.0},   // before the first point
        {0.01, 0, 6, 56, 2.0},         // centred and staggered
        {0.01, 1, 12 + 23.69, 16, 0.0},
    };
    for (const Case &c : cases) {
        Begin(0, 0, 100, 100, c.scale, c.scale);
        EXPECT_EQ(Plot_Length_Dimension(0, 0, 12, 0, 0.1, c.placement), c.result) << c.placement;
        std::vector<double> place = Numbers_Of(Records_With(10).front()); // the value, then " "
        EXPECT_NEAR(place[0], c.x * c.scale, 1e-9) << c.scale << " " << c.placement;
        EXPECT_NEAR(place[1], c.y * c.scale, 1e-9) << c.scale << " " << c.placement;
    }
    // the offset variant moves both points to the left of the direction
    Begin(0, 0, 100, 100, 0.1, 0.1);
    Plot_Offset_Length_Dimension(10, 0, 0, 0, 5, 0.1, 0); // leftwards: "left" is down
    std::vector<double> line = Numbers_Of(Records_With(1)[0]);
    EXPECT_NEAR(line[1], -0.5, 1e-9);
    EXPECT_NEAR(line[3], -0.5, 1e-9);
    EXPECT_EQ(Label_Of(*this).main, "10");
}

TEST_F(GrafTest, UnitRuleLabels)
{
    struct Case {
        double length, g;
        const char *main, *second;
    } cases[] = {
        {57, 10, "5", "5"},     {57.5, 10, "6", ""},    {1234, 10, "1.23", "5"}, {1220, 10, "1.22", ""},
        {1234, -10, "1.23", "4"}, {50, -10, "5", "0"}, {57.4, 10, "5", "5"},
    };
    for (const Case &c : cases) {
        Begin(0, 0, 2000, 2000, 0.005, 0.005);
        Plot_Guarded_Unit_Dimension(0, 0, c.length, 0, 0.1, c.g, 0);
        Label l = Label_Of(*this);
        EXPECT_EQ(l.main, c.main) << c.length << " " << c.g;
        EXPECT_EQ(l.second, c.second) << c.length << " " << c.g;
    }
    Begin(0, 0, 2000, 2000, 0.005, 0.005);
    EXPECT_EQ(Plot_Guarded_Unit_Dimension(0, 0, 100, 0, 0.1, 0.000005, 0), 0.0);
    EXPECT_EQ(Plot_Guarded_Unit_Dimension(0, 0, 100, 0, 0.1, -0.000005, 0), 0.0);
    EXPECT_EQ(out.text(), "");
    // The width is compared in the shown unit and handed on in world units:
    // "5" at 1:20 is 0.4 cm wide, 4 mm against 57 mm; at larger scale 0.001 it
    // is 200 mm and the label is staggered.
    Begin(0, 0, 2000, 2000, 0.05, 0.05);
    EXPECT_EQ(Plot_Unit_Dimension(0, 0, 0, 57, 0, 0.1, 10), 0.0);
    Begin(0, 0, 2000, 2000, 0.001, 0.001);
    EXPECT_EQ(Plot_Unit_Dimension(0, 0, 0, 57, 0, 0.1, 10), 2.0);
}

TEST_F(GrafTest, MetreRuleLabels)
{
    struct Case {
        double length;
        const char *main, *second;
    } cases[] = {
        {0.1234, "12", "5"}, {2.3456, "2.34", "5"}, {1.2379, "1.24", ""}, {0.5, "50", ""},
        {0.1288, "13", ""},  {1.0, "1.00", ""},
    };
    for (const Case &c : cases) {
        Begin(0, 0, 3, 3, 5, 5);
        EXPECT_EQ(Plot_Metre_Dimension(0, 0, c.length, 0, 0.1), 0.0);
        Label l = Label_Of(*this);
        EXPECT_EQ(l.main, c.main) << c.length;
        EXPECT_EQ(l.second, c.second) << c.length;
    }
    Begin(0, 0, 3, 3, 5, 5);
    EXPECT_EQ(Plot_Metre_Dimension(0, 0, 0.005, 0, 0.1), 0.0);
    EXPECT_EQ(out.text(), "");
}

TEST_F(GrafTest, AxisArrows)
{
    Begin(-20, -20, 20, 20, 0.1, 0.1);
    Plot_Axis_Arrows(0, 0, "y", "z", 1.0, 0.0); // axis 10 world units, head 2
    std::vector<std::string> r = Records();
    ASSERT_EQ(r.size(), 13u);
    const char *expected[] = {
        " 30", " 4 4", " 38 0   0", " 20  55", " 13 0.250000", " 8 6",
        " 1  0.000000 0.000000 0.900000 0.000000",
        " 18 3 1.000000 0.000000 0.800000 0.100000 0.800000 -0.100000 ",
        " 9 1.000000 -0.300000 1.000000 -0.300000 210 «y»",
        " 1  0.000000 0.000000 0.000000 0.900000",
        " 18 3 0.000000 1.000000 -0.100000 0.800000 0.100000 0.800000 ",
        " 9 -0.300000 1.000000 -0.300000 1.000000 210 «z»",
        " 31",
    };
    for (size_t i = 0; i < r.size(); ++i)
        EXPECT_EQ(r[i], expected[i]) << i;

    // turned a quarter about (1, 1): the first label goes to (1 + 1.5, 1 + 5);
    // a short axis keeps the text height 0.1875; no heads without the fill flag
    Begin(-20, -20, 20, 20, 0.1, 0.1);
    Set_Plot_Fill_Flag(0);
    Plot_Axis_Arrows(1, 1, "y", "", 0.5, PI / 2);
    EXPECT_EQ(Records_With(13), std::vector<std::string>{" 13 0.187500"});
    EXPECT_EQ(Records_With(20), std::vector<std::string>{" 20  0"});
    EXPECT_EQ(Records_With(18).size(), 0u);
    std::vector<double> label = Numbers_Of(Records_With(9)[0]);
    EXPECT_NEAR(label[0], (1 + 1.5) * 0.1, 1e-9);
    EXPECT_NEAR(label[1], (1 + 5) * 0.1, 1e-9);
}

TEST_F(GrafTest, SectionCutLine)
{
    struct Case {
        double d;
        const char *label2;
        size_t lines, heads, labels;
        double stub_y, head_y, label_y; // world y at the first point's side
    } cases[] = {
        // the label's middle beyond the head (2.25 world units), a gap of
        // 0.6 and half the 0.25 cm letter height: clear of the head
        {0.2, "A", 3, 2, 2, 54, 54 + 2.6 * 0.8660254037844386, 54 + 2.6 * 0.8660254037844386 + 0.6 + 1.25},
        {0.2, nullptr, 2, 1, 1, 54, 54 + 2.6 * 0.8660254037844386, 54 + 2.6 * 0.8660254037844386 + 0.6 + 1.25},
        {0.2, "", 3, 2, 1, 54, 54 + 2.6 * 0.8660254037844386, 54 + 2.6 * 0.8660254037844386 + 0.6 + 1.25},
        {-0.2, "A", 3, 2, 2, 46, 46 - 2.6 * 0.8660254037844386, 46 - 2.6 * 0.8660254037844386 - 0.6 - 1.25},
    };
    for (const Case &c : cases) {
        Begin(0, 0, 100, 100, 0.1, 0.1);
        Plot_Section_Cut_Line(10, 50, 90, 50, c.d, "A", c.label2);
        std::vector<std::string> r = Records();
        EXPECT_EQ(r[0], " 30");
        EXPECT_EQ(r[1], " 6 0.025000");
        EXPECT_EQ(r[2], " 38 4 0.2 0.07 0.008 0.07 0");
        EXPECT_EQ(r.back(), " 31");
        std::vector<std::string> lines = Records_With(1), heads = Records_With(18), labels = Records_With(10);
        ASSERT_EQ(lines.size(), c.lines);
        ASSERT_EQ(heads.size(), c.heads);
        ASSERT_EQ(labels.size(), c.labels);
        EXPECT_NEAR(Numbers_Of(lines[0])[1], c.stub_y * 0.1, 1e-9);
        std::vector<double> head = Numbers_Of(heads[0]);
        EXPECT_NEAR(head[2], c.stub_y * 0.1, 1e-9);  // apex at the stub end
        EXPECT_NEAR(head[4], c.head_y * 0.1, 1e-6);  // side 0.26 cm beyond it
        EXPECT_NEAR(hypot(head[3] - head[5], head[4] - head[6]), 0.26, 1e-6);
        EXPECT_NEAR(Numbers_Of(labels[0])[1], c.label_y * 0.1, 1e-6);
        EXPECT_EQ(Records_With(20), std::vector<std::string>{" 20  64"});
    }
    // Vertical and horizontal cut lines in frames with y up and y down: on
    // the page the letter's box (0.25 cm high, about 0.225 cm wide) lies
    // wholly beyond the head, measured along the stub from its end.
    struct Turned {
        double fy1, fy2, x1, y1, x2, y2, d;
    } turned[] = {
        {0, 100, 50, 10, 50, 90, 0.2}, {100, 0, 50, 10, 50, 90, 0.2}, {100, 0, 50, 10, 50, 90, -0.2},
        {100, 0, 10, 50, 90, 50, 0.2}, {0, 100, 90, 50, 10, 50, -0.2},
    };
    for (const Turned &c : turned) {
        Begin(0, c.fy1, 100, c.fy2, 0.1, 0.1);
        Plot_Section_Cut_Line(c.x1, c.y1, c.x2, c.y2, c.d, "B", nullptr);
        std::vector<double> stub = Numbers_Of(Records_With(1)[0]), head = Numbers_Of(Records_With(18)[0]),
                            label = Numbers_Of(Records_With(10)[0]);
        // stub line from its end (apex) to the cut line's point
        double mx = stub[0] - stub[2], my = stub[1] - stub[3], ml = hypot(mx, my);
        mx /= ml;
        my /= ml;
        double reach = 0.0;
        for (int i = 0; i < 3; ++i)
            reach = fmax(reach, (head[1 + 2 * i] - stub[0]) * mx + (head[2 + 2 * i] - stub[1]) * my);
        EXPECT_NEAR(reach, 0.26 * 0.8660254037844386, 1e-6) << c.fy1 << " " << c.d;
        double half = fabs(mx) > 0.5 ? 0.9 * 0.25 / 2 : 0.25 / 2; // text is horizontal
        double at = (label[0] - stub[0]) * mx + (label[1] - stub[1]) * my;
        EXPECT_GE(at - half, reach + 0.05) << c.fy1 << " " << c.d;
        EXPECT_LE(at - half, reach + 0.1) << c.fy1 << " " << c.d;
        // and on the stub's line: not beside the head
        EXPECT_NEAR((label[0] - stub[0]) * my - (label[1] - stub[1]) * mx, 0.0, 1e-6);
    }

    // without the fill flag: no heads, pattern 0
    Begin(0, 0, 100, 100, 0.1, 0.1);
    Set_Plot_Fill_Flag(0);
    Plot_Section_Cut_Line(10, 50, 90, 50, 0.2, "B", "B");
    EXPECT_EQ(Records_With(18).size(), 0u);
    EXPECT_EQ(Records_With(20), std::vector<std::string>{" 20  0"});
}

TEST_F(GrafTest, ArrowDimension)
{
    Begin(0, 0, 100, 100, 0.1, 0.1);
    Plot_Arrow_Dimension(10, 50, 90, 50, "", "4.20");
    std::vector<std::string> lines = Records_With(1);
    ASSERT_EQ(lines.size(), 6u);
    // a gap of 0.25 cm on each side of the middle for the text
    EXPECT_EQ(lines[0], " 1  1.000000 5.000000 4.750000 5.000000");
    EXPECT_EQ(lines[1], " 1  5.250000 5.000000 9.000000 5.000000");
    // open heads 0.35 cm long at 18 degrees
    std::vector<double> h = Numbers_Of(lines[2]);
    EXPECT_NEAR(h[0], 1 + 0.35 * cos(PI / 10), 1e-6);
    EXPECT_NEAR(h[1], 5 + 0.35 * sin(PI / 10), 1e-6);
    EXPECT_EQ(h[2], 1.0);
    h = Numbers_Of(lines[5]);
    EXPECT_NEAR(h[0], 9 - 0.35 * cos(-PI / 10), 1e-6);
    std::vector<std::string> texts = Records_With(10);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], " 10 5.000000 5.200000 5.000000 5.200000 210 «»");
    EXPECT_EQ(texts[1], " 10 5.000000 5.000000 5.000000 5.000000 210 «4.20»");
    EXPECT_EQ(Records_With(6), std::vector<std::string>{" 6 0.017000"});

    // with a first text the line is whole and the texts sit on both sides
    Begin(0, 0, 100, 100, 0.1, 0.1);
    Plot_Arrow_Dimension(10, 50, 90, 50, "a", "b");
    EXPECT_EQ(Records_With(1)[0], " 1  1.000000 5.000000 5.000000 5.000000");
    EXPECT_EQ(Records_With(10)[1], " 10 5.000000 4.800000 5.000000 4.800000 210 «b»");
    EXPECT_EQ(Oliplot_State.text_rotation, 0.0);
}

} } // namespace ioliplnum_test
