// The labels of the connection's sketch stand clear of the lines they would
// otherwise be read across: the numbers of a bolt row on the secondary
// beam's axis stand below its dash-dotted line, not on it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "itools/ioli/iolipltext.h"
#include "stahl_ec3/gelenkanschl/gelsketch/gelsketch.h"
#include "tests/stahl_ec3/gelenkanschl/sketchcheck.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gelsketchlabel_test { namespace {

struct Segment {
    double x1, y1, x2, y2;
};

// The lines of the block drawn while a dash pattern is in force (" 38 n ..."
// with n above 0, up to the next " 38 0").
std::vector<Segment> dashed_lines(const OliBlock &b)
{
    std::vector<Segment> v;
    bool dashed = false;
    for (const std::string &r : b.records) {
        std::istringstream in(r);
        int code = 0;
        in >> code;
        if (code == 38) {
            int pattern = 0;
            in >> pattern;
            dashed = pattern > 0;
        } else if (code == 1 && dashed) {
            Segment s{};
            if (in >> s.x1 >> s.y1 >> s.x2 >> s.y2)
                v.push_back(s);
        }
    }
    return v;
}

// The vertical extent on the page (y down, in cm) of a label of the given
// text code at y, 0.25 cm high.
void label_extent(int code, double y, double *top, double *bottom)
{
    const double h = GELENKANSCHL_TEXT_HEIGHT;
    if (code == Get_Plot_Text_Code(2, 3) || code == Get_Plot_Text_Code(2, 1)) { // top at y
        *top = y;
        *bottom = y + h;
    } else if (code == Get_Plot_Text_Code(0, 3) || code == Get_Plot_Text_Code(0, 1)) { // bottom at y
        *top = y - h;
        *bottom = y;
    } else {
        *top = y - h / 2.0;
        *bottom = y + h / 2.0;
    }
}

struct GelSketchLabels : ::testing::Test {
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    Sketch_Record rec;
    GelenkanschlRecord &r = rec.r;
    testutil::Capture out;

    void SetUp() override { Host_Set_Message_Echo(0); }
};

// Angle cleats on an IPE 300 (axis 150 mm below its top) with one bolt row
// of two at the secondary beam, 90 + 60 = 150 mm down: the row lies on the
// axis line. Each number stands wholly on one side of every dash-dotted
// horizontal line that passes it, the outer column's of the row on the axis
// below it beside its washer (the inner column's leave the row's height:
// beside their washers run the bolts through the main beam); with two rows
// 70 apart (115 and 185) neither lies on the axis.
TEST_F(GelSketchLabels, BoltNumbersOfARowOnTheAxisStandClearOfItsLine)
{
    const struct {
        int rows;
        bool below;
    } cases[] = {{1, true}, {2, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rows);
        Make_Sketch_Record(&r, GELENKANSCHL_CLEATS_BOLTED, false, SKETCH_PLAIN);
        GelenkanschlSide &s = r.model.side[0];
        s.b_a = 200;
        s.ue_o = c.rows == 1 ? 90 : 55;
        s.nt_n_z = c.rows;
        s.nt_e_z0 = 60;
        s.nt_p_z[0] = 70;
        s.nt_n_x = 2;
        (void)Check_Gelenkanschl_Data(r.design_code, &r.model, nullptr, 0, 0);
        ASSERT_DOUBLE_EQ(s.nt_profile.z_s, 150.0);
        out.clear();
        (void)Plot_Gelenkanschl_Sketch(&r, out.f, 0);
        const std::vector<OliBlock> blocks = Blocks_Of(out.text());
        ASSERT_FALSE(blocks.empty());
        const OliBlock &sketch = blocks[0];
        const std::vector<Segment> lines = dashed_lines(sketch);
        int numbers = 0;
        for (const std::string &record : sketch.records) {
            std::istringstream in(record);
            int code = 0;
            double x = 0.0, y = 0.0, x2 = 0.0, y2 = 0.0;
            int align = 0;
            if (!(in >> code >> x >> y >> x2 >> y2 >> align) || code != 9)
                continue;
            const size_t a = record.find('\xAE');
            const std::string text =
                a == std::string::npos ? "" : record.substr(a + 1, record.rfind('\xAF') - a - 1);
            if (text != "1" && text != "2" && text != "3" && text != "4")
                continue;
            ++numbers;
            double top = 0.0, bottom = 0.0;
            label_extent(align, y, &top, &bottom);
            for (const Segment &l : lines) {
                if (std::fabs(l.y1 - l.y2) > 1e-6 || std::min(l.x1, l.x2) > x || std::max(l.x1, l.x2) < x)
                    continue; // not a horizontal line that passes the number
                EXPECT_FALSE(l.y1 > top && l.y1 < bottom)
                    << "number " << text << " from " << top << " to " << bottom << " across the line at " << l.y1;
            }
            if (c.below && text == "1") { // the outer column's, beside its washer
                EXPECT_TRUE(align == Get_Plot_Text_Code(2, 3) || align == Get_Plot_Text_Code(2, 1)) << record;
            }
        }
        EXPECT_EQ(numbers, 2 * c.rows);
    }
}

// The red parts of a sketch: the centres' heights of its circles (the
// hinge marks, then the legend's circle; a circle's first point lies on its
// right at its middle), the heights of the secondary beams' axes (drawn in
// the axes' dash-dot pattern) and the red texts (the hinge legend's rows).
struct RedParts {
    std::vector<double> circles, axes;
    std::vector<std::string> texts;
};

RedParts red_parts(const OliBlock &b)
{
    RedParts p;
    bool red = false, axis = false, first = true;
    for (const std::string &r : b.records) {
        if (r.rfind("50 ", 0) == 0) {
            red = r == "50 255 50 50";
            first = true;
            continue;
        }
        if (r.rfind(" 38 ", 0) == 0) {
            axis = r.rfind(" 38 4 0.28 0.05 0.04 0.05", 0) == 0;
            continue;
        }
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (sscanf(r.c_str(), " 1 %lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4) {
            if (axis && std::fabs(y1 - y2) < 1e-9)
                p.axes.push_back(y1);
            if (red && first)
                p.circles.push_back(y1);
            first = false;
        }
        const size_t a = r.find('\xAE'), e = r.rfind('\xAF');
        if (red && r.rfind(" 9 ", 0) == 0 && a != std::string::npos && e != std::string::npos)
            p.texts.push_back(r.substr(a + 1, e - a - 1));
    }
    return p;
}

// End plates of one bolt row on an IPE 300 (axis 150 mm below its top):
// a row 60 mm below the plate's top edge, 60 + 60 = 120 mm down, leaves the
// hinge its place on the axis and the legend reads "Gelenk"; a row at 90 +
// 60 = 150 mm lies on the axis, the mark of the one side moves off it
// (above, the nearer free place first) and the legend says the hinge lies
// straight below the mark, in a row of its own; on both sides the second
// mark, kept clear of the first, moves below the axis and the legend names
// both directions. The marks stand where the legend says.
TEST_F(GelSketchLabels, TheHingeLegendSaysWhereTheHingeLiesOffItsMark)
{
    const struct {
        bool both;
        double ue_o;
        std::vector<std::string> legend;
    } cases[] = {
        {false, 60, {"Gelenk"}},
        {false, 90, {"Gelenk in der Achse des NT,", "lotrecht unter der Marke"}},
        {true, 90, {"Gelenk in der Achse des NT,", "lotrecht über/unter der Marke"}},
    };
    std::vector<double> heights; // of the sketch's frame, cm
    for (const auto &c : cases) {
        SCOPED_TRACE(c.legend.back());
        Make_Sketch_Record(&r, GELENKANSCHL_END_PLATE, c.both, SKETCH_PLAIN);
        for (GelenkanschlSide &s : r.model.side) {
            s.ue_o = c.ue_o;
            s.end_plate.l = 120;
            s.ht_n_z = 1;
            s.ht_e_z0 = 60;
            s.ht_n_x = 2;
        }
        (void)Check_Gelenkanschl_Data(r.design_code, &r.model, nullptr, 0, 0);
        ASSERT_DOUBLE_EQ(r.model.side[0].nt_profile.z_s, 150.0);
        out.clear();
        (void)Plot_Gelenkanschl_Sketch(&r, out.f, 0);
        const std::vector<OliBlock> blocks = Blocks_Of(out.text());
        ASSERT_FALSE(blocks.empty());
        const RedParts p = red_parts(blocks[0]);
        EXPECT_EQ(p.texts, c.legend);
        const size_t marks = c.both ? 2 : 1;
        ASSERT_EQ(p.circles.size(), marks + 1); // and the legend's
        ASSERT_FALSE(p.axes.empty());
        const double axis = p.axes[0];
        bool above = false, below = false;
        for (size_t i = 0; i < marks; ++i) {
            above = above || p.circles[i] < axis - 0.05; // y runs down the page
            below = below || p.circles[i] > axis + 0.05;
        }
        EXPECT_EQ(above, c.legend.back().find("unter") != std::string::npos);
        EXPECT_EQ(below, c.legend.back().find("über") != std::string::npos);
        heights.push_back(blocks[0].frame[2] - blocks[0].frame[3]); // frame: x1 x2 y1 y2
    }
    // the band below the drawing grows by the second row, 0.4 cm
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_NEAR(heights[1] - heights[0], 0.4, 1e-6);
    EXPECT_NEAR(heights[2] - heights[0], 0.4, 1e-6);
}
} } // namespace gelsketchlabel_test
