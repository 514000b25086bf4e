// Profile sketch of the print list: the self-fitted frame and scale, the
// outline turned into a caller's graphic, marks, extras and dimension lines,
// and the input that draws nothing.
#include "stahl_ec3/sketch/profsketch.h"

#include "host/consts.h"
#include "stahl_ec3/sketch/plotcol.h"
#include "stahl_ec3/sketch/profskgeo.h"
#include "tests/stahl_ec3/sketchtest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace profsketch_test { namespace {

namespace {

// A parametric profile with its centroid in the middle of its box.
SteelProfile Profile(int type, double h, double t_w, double b_fo, double t_fo, double b_fu, double t_fu, int rolled,
                     double r = 0, double r2 = 0)
{
    SteelProfile p = Sketch_Profile(type, h, t_w, b_fo, t_fo, b_fu, t_fu, rolled, r, r2);
    p.y_s = -std::max(b_fo, b_fu) / 2.0;
    p.z_s = h / 2.0;
    return p;
}

struct ProfileSketchTest : SketchTest {
    ProfileSketch rec;
    SteelProfile prof;
    void SetUp() override
    {
        SketchTest::SetUp();
        Clear_Profile_Sketch(&rec);
        prof = Profile(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15);
        rec.profile = &prof;
    }
    // Draws into the fixture's graphic at scale 1 (10 units per cm).
    double Draw(int options = 0, int marks = 0, int dimensions = 0)
    {
        if (rec.units_per_cm < 1e-8)
            rec.units_per_cm = 10;
        return Plot_Profile_Sketch(&rec, out.f, options, marks, dimensions);
    }
    // Filled polygons with n points.
    std::vector<std::vector<std::pair<double, double>>> Polygons_Of(size_t n)
    {
        std::vector<std::vector<std::pair<double, double>>> v;
        for (auto &p : Polygons())
            if (p.size() == n)
                v.push_back(p);
        return v;
    }
    bool Has_Text(const char *text)
    {
        std::vector<std::string> t = Text_Strings();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
};

} // namespace

TEST_F(ProfileSketchTest, SelfFittedIHasTheScaleAndBoxOfItsFrame)
{
    // 170 x 300 with dimensions, size 5: max(170/14.0, 300/3.6) 100 rounded up
    // is 8334, so 100/8334 cm per mm and 83.34 mm per cm; the world box runs
    // from -83.34 to 253.34 across and from 333.336 to -83.34 down.
    prof = Profile(PROFILE_I, 300, 8, 170, 12, 170, 12, 1, 18);
    out.clear();
    double U = Plot_Profile_Sketch(&rec, out.f, 0, 1, 1);
    EXPECT_NEAR(U, 83.34, 1e-9);
    double s = 100.0 / 8334.0;
    char frame[128];
    snprintf(frame, sizeof frame, "%lf %lf %lf %lf", -83.34 * s, 253.34 * s, 333.336 * s, -83.34 * s);
    std::vector<std::string> r = Records();
    ASSERT_GT(r.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 13),
              Stream({"#SHOWGRAFIC", " 0 0 0", " 0 0 0", "-1", frame, " 8 6", " 7 9", " 4 1", " 38 0   0",
                      "50 0 0 0", " 30", " 52", "50 0 0 0"}));
    EXPECT_EQ(r[r.size() - 2], " -1");
    EXPECT_EQ(r.back(), "#OLI_YPOS 1 -0.500");
    // Dimensions h, b_fo and b_fu; axes and the marks S and M.
    for (const char *t : {"300", "170", "z", "y", "S", "M"})
        EXPECT_TRUE(Has_Text(t)) << t;

    // Without dimensions the frame is 15.2 cm x 4.2 cm: 300/4.2 gives 7143.
    out.clear();
    EXPECT_NEAR(Plot_Profile_Sketch(&rec, out.f, 0, 0, 0), 71.43, 1e-9);
    // A smaller size number shrinks it: 300/(3 - 0.8) gives 13637.
    Set_Profile_Sketch_Size(3.9);
    out.clear();
    EXPECT_NEAR(Plot_Profile_Sketch(&rec, out.f, 0, 0, 0), 136.37, 1e-9);
}

TEST_F(ProfileSketchTest, ClearedRecordFillsInSlotZeroWithIndexZero)
{
    rec.fill_slot = 0;
    out.clear();
    Plot_Profile_Sketch(&rec, out.f, 0, 0, 0);
    EXPECT_EQ(Records_With(20), Stream({" 20  0"}));
    std::vector<std::string> kinds = Records_With(4);
    ASSERT_EQ(kinds.size(), 1u + 44u); // the head's kind, then one per edge
    for (size_t i = 1; i < kinds.size(); ++i)
        EXPECT_EQ(kinds[i], " 4 0");
    EXPECT_EQ(Polygons_Of(44).size(), 1u);
    EXPECT_EQ(Lines().size(), 44u);
    // Another fill slot fills with fill_index_34.
    rec.fill_slot = 3;
    out.clear();
    Plot_Profile_Sketch(&rec, out.f, 0, 0, 0);
    EXPECT_EQ(Records_With(20), Stream({" 20  34"}));
}

TEST_F(ProfileSketchTest, TurnedIntoTheCallersGraphic)
{
    rec.x = 10;
    rec.y = 20;
    rec.rotation = 90;
    rec.line_kind = 1;
    EXPECT_EQ(Draw(0, 1, 1), 10);
    auto p = Polygons_Of(44);
    ASSERT_EQ(p.size(), 1u);
    // (u, v) goes to (x + v, y - u): the top left corner (-75, 0) and the foot
    // of the web's left root arc (-3.55, 10.7 + 15).
    EXPECT_POINT(p[0][0].first, p[0][0].second, 10, 95);
    EXPECT_POINT(p[0][10].first, p[0][10].second, 10 + 25.7, 20 + 3.55);
    EXPECT_POINT(p[0][21].first, p[0][21].second, 10 + 300, 95);
    // Turned: no dimension lines, no axes, no marks, even when asked for.
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(Count(13), 0);
    // A self-fitted sketch turned by 90: the graphic carries the turn, the
    // outline is unturned and dimensions and marks are drawn.
    out.clear();
    rec.units_per_cm = 0;
    Plot_Profile_Sketch(&rec, out.f, 0, 1, 1);
    EXPECT_NEAR(Oliplot_State.base_rotation, HALF_PI, 1e-15);
    EXPECT_TRUE(Has_Text("300"));
    EXPECT_TRUE(Has_Text("S"));
}

TEST_F(ProfileSketchTest, MarksOfCentroidAndShearCentre)
{
    rec.x = 0;
    rec.y = 0;
    prof.y_M = 4;  // off the centroid, to tell M from S
    prof.z_M = -6;
    Draw(0, 3, 0);
    // A green dot at S, then the dots of S and M with their labels.
    auto dots = Polygons_Of(32);
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_EQ(Count(13), 0); // no axis arrows
    std::vector<WorldText> t = Texts();
    ASSERT_EQ(t.size(), 2u);
    // S at (x_R - y_s, y_R + z_s) with R the left edge: the middle of the web.
    EXPECT_EQ(t[0].text, "S");
    EXPECT_POINT(t[0].x, t[0].y, 0 + 1.5, 150);
    EXPECT_EQ(t[1].text, "M");
    EXPECT_POINT(t[1].x, t[1].y, -4 + 1.5, 144);
    EXPECT_EQ(t[0].align, 209); // left-aligned, vertically centred
    EXPECT_EQ(Records_With(50).back(), "50 30 150 30");

    // Angles: S and M where the turned section has them, at the axes' origin.
    // Legs 100 (t 10) and 60 (t 8): heel at the reference point.
    prof = Profile(PROFILE_ANGLE, 100, 10, 60, 8, 0, 0, 1, 12, 6);
    prof.y_s = -14.5;
    prof.z_s = 65.2;
    prof.y_M = 9.5;
    prof.z_M = 31.2;
    out.clear();
    Draw(0, 3, 0);
    t = Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_POINT(t[0].x, t[0].y, 100 - 65.2 + 1.5, -14.5);
    EXPECT_POINT(t[1].x, t[1].y, 100 - 65.2 - 31.2 + 1.5, -14.5 + 9.5);
    dots = Polygons_Of(32);
    ASSERT_EQ(dots.size(), 3u);
    double cx = 0, cy = 0;
    for (const auto &q : dots[0]) {
        cx += q.first / 32;
        cy += q.second / 32;
    }
    EXPECT_NEAR(cx, 100 - 65.2, 1e-4); // the axes' dot and S coincide
    EXPECT_NEAR(cy, -14.5, 1e-4);
}

// M's label stays off S's label and off the part: for a doubly symmetric I
// (M on S) it stands left of the point, right-aligned; for a tee, whose shear
// centre lies in the flange, centred beside its dot outside the flange: half
// the flange (5), a gap of 0.06 cm and half the label's box of 0.28 cm out
// from the point, 5 + 0.6 + 1.4 = 7, at y 5 - 7 = -2 (beside the web it
// would stand further off), mirrored at -5 + 7 = 2; a flat bar's two points
// share one label.
// 10 units per cm: 0.15 cm = 1.5.
TEST_F(ProfileSketchTest, ShearCentreLabelClearOfTheCentroidsAndOfTheFlange)
{
    rec.x = 0;
    rec.y = 0;
    prof.y_M = 0; // M's offsets from S
    prof.z_M = 0;
    Draw(0, 3, 0);
    std::vector<WorldText> t = Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_POINT(t[0].x, t[0].y, 0 + 1.5, 150);
    EXPECT_EQ(t[1].text, "M");
    EXPECT_POINT(t[1].x, t[1].y, 0 - 1.5, 150);
    EXPECT_EQ(t[1].align, 212); // right-aligned, vertically centred

    prof = Profile(PROFILE_T, 100, 8, 120, 10, 0, 0, 0);
    prof.z_s = 25;
    prof.y_s = -60;
    prof.y_M = 0;
    prof.z_M = -20; // the flange's middle, 5 below the top edge
    out.clear();
    Draw(0, 3, 0);
    t = Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_POINT(t[0].x, t[0].y, 1.5, 25);
    EXPECT_EQ(t[1].text, "M");
    EXPECT_POINT(t[1].x, t[1].y, 0, -2);
    EXPECT_EQ(t[1].align, 210); // centred
    rec.mirror_top_bottom = 1; // S at -25, M at -5
    out.clear();
    Draw(0, 3, 0);
    t = Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_POINT(t[0].x, t[0].y, 1.5, -25);
    EXPECT_EQ(t[1].text, "M");
    EXPECT_POINT(t[1].x, t[1].y, 0, 2);
    rec.mirror_top_bottom = 0;

    // A flat bar (the web strip between two notches) has its plate and its
    // axis left of the point: one label right of it names both points.
    prof = Profile(PROFILE_FLAT, 93, 5, 0, 0, 0, 0, 0);
    prof.y_s = -2.5;
    prof.y_M = prof.z_M = 0;
    out.clear();
    Draw(0, 3, 0);
    t = Texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "S = M");
    EXPECT_EQ(t[0].align, 209);
}

TEST_F(ProfileSketchTest, TubeWithoutItsHollowOutline)
{
    prof = Profile(PROFILE_TUBE, 100, 5, 0, 0, 0, 0, 1);
    rec.fill_slot = 3;
    Draw(0, 0, 0);
    EXPECT_EQ(Polygons_Of(66).size(), 1u); // the filled ring
    size_t both = Lines().size();
    out.clear();
    Draw(PROFILE_SKETCH_NO_HOLLOW, 0, 0);
    EXPECT_EQ(Polygons_Of(66).size(), 1u);
    EXPECT_EQ(Lines().size() * 2, both);
}

TEST_F(ProfileSketchTest, WeldedSectionsGetTheirMarks)
{
    // Welded I, full penetration at the top: both joint lines, triangles only at the bottom.
    prof = Profile(PROFILE_I, 300, 8, 200, 12, 200, 12, 0);
    prof.a_o = 5;
    prof.a_u = 4;
    prof.full_pen_o = 1;
    rec.line_kind = 2;
    Draw();
    auto tri = Polygons_Of(3);
    ASSERT_EQ(tri.size(), 2u);
    double f = 4 * SQRT2;
    EXPECT_POINT(tri[0][0].first, tri[0][0].second, -4, 288); // bottom left corner of the web
    EXPECT_POINT(tri[0][1].first, tri[0][1].second, -4, 288 - f);
    EXPECT_POINT(tri[0][2].first, tri[0][2].second, -4 - f, 288);
    EXPECT_EQ(Lines().size(), 44u + 2u + 2u * 3u);
    // The welded outline: the leg points on flange and web, the arc's inner points on the corner.
    auto outline = Polygons_Of(44);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_POINT(outline[0][11].first, outline[0][11].second, -4, 288 - f);
    EXPECT_POINT(outline[0][13].first, outline[0][13].second, -4, 288);

    // Welded rectangular hollow section: sharp corners, four corner triangles, one 41-point fill.
    prof = Profile(PROFILE_RHS, 200, 6, 100, 8, 0, 0, 0, 10, 5);
    out.clear();
    Draw();
    auto fill = Polygons_Of(41);
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_POINT(fill[0][0].first, fill[0][0].second, 50, 0);
    EXPECT_POINT(fill[0][21].first, fill[0][21].second, 44, 8); // the hollow starts
    tri = Polygons_Of(3);
    ASSERT_EQ(tri.size(), 4u);
    EXPECT_POINT(tri[0][1].first, tri[0][1].second, 50, 8); // (p, t_fo) in quadrant 2
    EXPECT_POINT(tri[0][2].first, tri[0][2].second, 50, 0);
    EXPECT_EQ(Lines().size(), 40u + 4u * 3u);
}

TEST_F(ProfileSketchTest, BoxGirderDimensionRows)
{
    prof = Profile(PROFILE_BOX, 500, 10, 300, 20, 300, 20, 0);
    prof.b_uo = prof.b_uu = 25;
    rec.units_per_cm = 10;
    Draw(0, 0, 1);
    EXPECT_EQ(Polygons_Of(18).size(), 1u);
    EXPECT_EQ(Polygons_Of(3).size(), 4u); // web welds, always drawn
    std::vector<std::string> t = Text_Strings();
    EXPECT_EQ(std::count(t.begin(), t.end(), "25"), 2);
    EXPECT_EQ(std::count(t.begin(), t.end(), "300"), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "500"), 1);
    // Another bottom flange: its row of three as well.
    prof.b_fu = 200;
    out.clear();
    Draw(0, 0, 1);
    t = Text_Strings();
    EXPECT_EQ(std::count(t.begin(), t.end(), "25"), 4);
    EXPECT_EQ(std::count(t.begin(), t.end(), "200"), 1);
}

TEST_F(ProfileSketchTest, WebStiffenersAndWebPlates)
{
    // Clear depth 276: a stiffener of length 100 with snipes of 31 standing
    // on the bottom flange has its top end straight at v = h - t_fu - 100.
    prof = Profile(PROFILE_I, 300, 8, 200, 12, 200, 12, 1, 18);
    PlateRecord plate{};
    plate.t = 10;
    plate.b = 80;
    plate.l = 100;
    rec.stiffeners = 1;
    rec.stiffener_plate = &plate;
    rec.stiffener_snipe = 31;
    rec.fill_slot = 3;
    rec.line_kind = 1;
    Draw();
    auto st = Polygons_Of(12);
    ASSERT_EQ(st.size(), 2u);
    for (int i = 0; i <= 5; ++i)
        EXPECT_NEAR(st[0][i].second, 300 - 12 - 100, 1e-12) << i;
    EXPECT_NEAR(st[0][0].first, -4 - 80, 1e-12);
    EXPECT_NEAR(st[0][6].second, 288 - 31, 1e-12); // the bottom snipe
    EXPECT_NEAR(st[1][0].first, 84, 1e-12);         // the right one mirrored
    // A stiffener too thin for an I-like section is not drawn.
    plate.t = 0.05;
    out.clear();
    Draw();
    EXPECT_TRUE(Polygons_Of(12).empty());

    // Web plates on both faces, 10 x 120, fillet welds of throat 4 at both ends.
    rec.stiffeners = 0;
    plate.t = 10;
    plate.b = 120;
    rec.web_plate = &plate;
    rec.web_plate_sides = 2;
    rec.web_plate_throat = 4;
    out.clear();
    Draw();
    auto wp = Polygons_Of(4);
    ASSERT_EQ(wp.size(), 2u);
    double vc = (12 + 18 + 300 - 12 - 18) / 2.0;
    EXPECT_POINT(wp[0][0].first, wp[0][0].second, -4, vc - 60);
    EXPECT_POINT(wp[0][2].first, wp[0][2].second, -14, vc + 60);
    auto tri = Polygons_Of(3);
    ASSERT_EQ(tri.size(), 4u);
    double s = 4 * SQRT2;
    EXPECT_POINT(tri[0][1].first, tri[0][1].second, -4, vc - 60 - s); // up along the web
    EXPECT_POINT(tri[0][2].first, tri[0][2].second, -4 - s, vc - 60); // along the plate
    EXPECT_POINT(tri[2][1].first, tri[2][1].second, 4 + s, vc - 60);  // right plate, top end
    // Weld kind 2: plate and web thickness at each end, each into its own part.
    rec.web_plate_weld_kind = 2;
    out.clear();
    Draw();
    tri = Polygons_Of(3);
    ASSERT_EQ(tri.size(), 8u);
    EXPECT_POINT(tri[0][1].first, tri[0][1].second, -14, vc - 60); // 10 into the left plate
    EXPECT_POINT(tri[1][1].first, tri[1][1].second, -4, vc - 60 + 8); // 8 into the web
    EXPECT_POINT(tri[4][1].first, tri[4][1].second, 4, vc - 60 + 10); // 10 into the right plate
    EXPECT_POINT(tri[4][2].first, tri[4][2].second, 14, vc - 60);
}

TEST_F(ProfileSketchTest, MirroredTeeAndAngleLegNumbers)
{
    prof = Profile(PROFILE_T, 100, 8, 120, 10, 0, 0, 0);
    prof.a_o = 4;
    prof.z_s = 25;
    prof.y_s = -60;
    rec.mirror_top_bottom = 1;
    rec.line_kind = 1;
    Draw(0, 3, 0);
    auto t = Polygons_Of(24);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_POINT(t[0][11].first, t[0][11].second, -4, -100); // the stem points the other way
    auto tri = Polygons_Of(3);
    ASSERT_EQ(tri.size(), 2u);
    EXPECT_POINT(tri[0][0].first, tri[0][0].second, -4, -10);
    EXPECT_POINT(tri[0][1].first, tri[0][1].second, -4, -10 - 4 * SQRT2); // towards the stem
    EXPECT_POINT(Texts()[0].x, Texts()[0].y, 1.5, -25);                  // S upside down as well

    // Angle with leg numbers, mirrored left-right: a welded one gets its corner triangle in quadrant 1.
    prof = Profile(PROFILE_ANGLE, 100, 10, 60, 8, 0, 0, 0);
    prof.a_o = 4;
    rec.mirror_top_bottom = 0;
    rec.mirror_left_right = 1;
    out.clear();
    Draw(PROFILE_SKETCH_LEG_NUMBERS, 0, 0);
    std::vector<WorldText> labels = Texts();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "2");
    EXPECT_POINT(labels[0].x, labels[0].y, -4, -30);
    EXPECT_EQ(labels[1].text, "1");
    EXPECT_POINT(labels[1].x, labels[1].y, -50, -5);
    tri = Polygons_Of(3);
    ASSERT_EQ(tri.size(), 1u);
    EXPECT_POINT(tri[0][0].first, tri[0][0].second, -8, -10);
    EXPECT_POINT(tri[0][1].first, tri[0][1].second, 0, -10);
    EXPECT_POINT(tri[0][2].first, tri[0][2].second, 0, 0);
}

// The axis labels of a tee turned as it stands in a notched beam (flange
// below S on the page, the z axis towards it) stay clear of the outline
// however near S lies to the flange: at its tip beside arrows of 0.5 cm when
// there is room, beside shorter arrows when not (z_s 1.2: 0.5 cm between S
// and the flange), beyond the flange where not even those leave room. The
// fixture draws at 1 unit per cm; a label is 0.1875 cm high (taken 0.8 of it
// wide), the outline's edges are checked against that box.
TEST_F(ProfileSketchTest, AxisLabelsOfAMirroredTeeClearOfItsFlange)
{
    const struct {
        double z_s;
        double tip; // length of the arrows (cm)
    } cases[] = {{3.0, 0.5}, {1.2, 0.35}, {0.9, 0.5}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.z_s);
        prof = Profile(PROFILE_T, 10, 0.1, 12, 0.7, 0, 0, 1);
        prof.z_s = c.z_s;
        prof.y_s = -6;
        prof.y_M = prof.z_M = 0;
        rec.x = rec.y = 0;
        rec.mirror_top_bottom = 1;
        rec.units_per_cm = 1;
        out.clear();
        Draw(0, 1, 0);
        auto outline = Polygons_Of(24);
        ASSERT_EQ(outline.size(), 1u);
        const auto &o = outline[0];
        // the box of a label meets an edge of the outline where the edge,
        // sampled finely, has a point in it
        auto on_outline = [&](const WorldText &t) {
            const double hx = 0.4 * 0.1875, hy = 0.5 * 0.1875;
            for (size_t i = 0; i < o.size(); ++i) {
                const auto &a = o[i], &b = o[(i + 1) % o.size()];
                for (int k = 0; k <= 1000; ++k) {
                    double x = a.first + (b.first - a.first) * k / 1000.0;
                    double y = a.second + (b.second - a.second) * k / 1000.0;
                    if (std::fabs(x - t.x) < hx && std::fabs(y - t.y) < hy)
                        return true;
                }
            }
            return false;
        };
        // S at the stem's middle, c.z_s from the flange's outer edge (y 0)
        const double sy = -c.z_s;
        int seen = 0;
        for (const WorldText &t : Texts()) {
            if (t.text != "z" && t.text != "y")
                continue;
            ++seen;
            EXPECT_FALSE(on_outline(t)) << t.text << " at " << t.x << " " << t.y;
            if (t.text == "z") { // beside its axis, towards the flange
                EXPECT_GT(t.x, 0.1);
                EXPECT_LT(t.x, 0.35);
                EXPECT_GE(t.y, sy + c.tip - 1e-9);
            } else { // beside the tip of its axis, off the flange's side
                EXPECT_NEAR(t.x, -c.tip, 1e-9);
                EXPECT_LT(t.y, sy);
            }
        }
        EXPECT_EQ(seen, 2);
        // the z axis's shaft runs from S to its head (0.9 of the arrow)
        bool found = false;
        for (const std::string &r : Records_With(1)) {
            double x1, y1, x2, y2;
            if (sscanf(r.c_str(), " 1 %lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4 && std::fabs(x1) < 1e-6 &&
                std::fabs(x2) < 1e-6 && std::fabs(y1 - sy) < 1e-6)
                found = found || std::fabs(y2 - sy - 0.9 * c.tip) < 1e-6;
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(ProfileSketchTest, NothingIsDrawnForInputItCannotDraw)
{
    struct Case {
        const char *what;
        std::function<void(ProfileSketch &, SteelProfile &)> spoil;
    } cases[] = {
        {"type 0", [](ProfileSketch &, SteelProfile &p) { p.type = 0; }},
        {"type 18", [](ProfileSketch &, SteelProfile &p) { p.type = 18; }},
        {"no profile", [](ProfileSketch &r, SteelProfile &) { r.profile = nullptr; }},
        {"height not a number", [](ProfileSketch &, SteelProfile &p) { p.h = NAN; }},
        {"negative web", [](ProfileSketch &, SteelProfile &p) { p.t_w = -1; }},
        {"infinite centroid", [](ProfileSketch &, SteelProfile &p) { p.z_s = INFINITY; }},
        {"rotation not a number", [](ProfileSketch &r, SteelProfile &) { r.rotation = NAN; }},
        {"reference point", [](ProfileSketch &r, SteelProfile &) { r.x = INFINITY; }},
    };
    for (const Case &c : cases) {
        ProfileSketch r = rec;
        SteelProfile p = prof;
        r.profile = &p;
        r.units_per_cm = 10;
        c.spoil(r, p);
        out.clear();
        EXPECT_EQ(Plot_Profile_Sketch(&r, out.f, 0, 1, 1), 10) << c.what;
        EXPECT_TRUE(Records().empty()) << c.what;
    }
    // Self-fitted: without a file, or with an extent below 1.
    EXPECT_EQ(Plot_Profile_Sketch(&rec, nullptr, 0, 1, 1), 0);
    prof.h = 0.5;
    out.clear();
    EXPECT_EQ(Plot_Profile_Sketch(&rec, out.f, 0, 1, 1), 0);
    EXPECT_TRUE(Records().empty());
}

TEST(ProfileSketchSize, TruncatedTowardZero)
{
    EXPECT_EQ(Get_Profile_Sketch_Size(), 5);
    Set_Profile_Sketch_Size(5.9);
    EXPECT_EQ(Get_Profile_Sketch_Size(), 5);
    Set_Profile_Sketch_Size(-0.5);
    EXPECT_EQ(Get_Profile_Sketch_Size(), 0);
    Set_Profile_Sketch_Size(NAN);
    Set_Profile_Sketch_Size(1e12);
    EXPECT_EQ(Get_Profile_Sketch_Size(), 0);
}

TEST(QuarterArcPoints, InteriorPointsOfAQuadrant)
{
    double x[3], y[3];
    Calc_Quarter_Arc_Points(0, 0, 10, 10, x, y, 0, 3, 1);
    const double ex[3] = {3.8268343236508978, 7.0710678118654755, 9.2387953251128674};
    const double ey[3] = {-9.2387953251128674, -7.0710678118654755, -3.8268343236508978};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(x[k], ex[k], 1e-12);
        EXPECT_NEAR(y[k], ey[k], 1e-12);
    }
    Calc_Quarter_Arc_Points(0, 0, 10, 10, x, y, 0, 3, -1);
    EXPECT_NEAR(x[0], ex[2], 1e-12);
    EXPECT_NEAR(y[2], ey[0], 1e-12);
    // Start q (n + 1) gives the interior points of quadrant q.
    Calc_Quarter_Arc_Points(0, 0, 10, 10, x, y, 4, 3, 1);
    EXPECT_NEAR(x[0], ex[2], 1e-12);
    EXPECT_NEAR(y[0], 3.8268343236508978, 1e-12);
}

} } // namespace profsketch_test
