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
    Label l;
    std::vector<std::string> v = t.Records_With(10), s = t.Records_With(3);
    if (!v.empty())
        l.main = Quoted_Of(v.back());
    if (!s.empty())
        l.second = Quoted_Of(s.back());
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
        {0.05, 2, 6, 3.2, 0.0},    // width 8 fits: centred
        {0.01, 2, 32, 16, 0.0},    // width 40 does not: after the second point
        {0.01, -2, -20, 16, 0.0},  // before the first point
        {0.01, 0, 6, 56, 2.0},     // centred and staggered
        {0.01, 1, 32, 16, 0.0},
    };
    for (const Case &c : cases) {
        Begin(0, 0, 100, 100, c.scale, c.scale);
        EXPECT_EQ(Plot_Length_Dimension(0, 0, 12, 0, 0.1, c.placement), c.result) << c.placement;
        std::vector<double> place = Numbers_Of(Records_With(10).back());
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
        {0.2, "A", 3, 2, 2, 54, 54 + 2.6 * 0.8660254037844386, 54 + 1.5 * 0.25 / 0.27},
        {0.2, nullptr, 2, 1, 1, 54, 54 + 2.6 * 0.8660254037844386, 54 + 1.5 * 0.25 / 0.27},
        {0.2, "", 3, 2, 1, 54, 54 + 2.6 * 0.8660254037844386, 54 + 1.5 * 0.25 / 0.27},
        {-0.2, "A", 3, 2, 2, 46, 46 - 2.6 * 0.8660254037844386, 46 - 1.5 * 0.25 / 0.27},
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
