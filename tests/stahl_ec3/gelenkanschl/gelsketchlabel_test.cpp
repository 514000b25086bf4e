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
// axis line. Each number of that row stands beside its bolt and wholly on
// one side of every dash-dotted horizontal line that passes it; with two
// rows 70 apart (115 and 185) neither lies on the axis and the numbers stay
// at their rows' heights.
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
            EXPECT_EQ(align == Get_Plot_Text_Code(2, 3) || align == Get_Plot_Text_Code(2, 1), c.below) << record;
        }
        EXPECT_EQ(numbers, 2 * c.rows);
    }
}

} } // namespace gelsketchlabel_test
