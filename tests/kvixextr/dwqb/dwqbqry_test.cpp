// Outline queries and model transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dwqbfix.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbqry.h"
#include "kvixextr/dwqb/dwqbtree.h"
#include "host/consts.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dwqbqry_test { namespace {

namespace {

// The segment parameter runs from -1 at the start to 1 at the end, so 0 is the middle.
TEST(DwqbQry, StraightSegmentPointsAndWalks)
{
    DwqbOutlineSegment s;
    Init_DWQB_Outline_Segment(&s);
    s.type = DWQB_SEG_USED;
    // Only y1 is set; the initialiser leaves the other coordinates at 0, which gives a segment
    // from (0, 0) to (2, 0).
    s.y1 = 2;
    double y, z;
    Calc_DWQB_Outline_Segment_Point(0, &s, &y, &z);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(z, 0);
    Calc_DWQB_Outline_Segment_Point(1, &s, &y, &z);
    EXPECT_EQ(y, 2);
    // y still holds 2 from the call before, so the 0 shows that a null segment overwrites the
    // outputs instead of leaving them alone.
    Calc_DWQB_Outline_Segment_Point(1, nullptr, &y, &z);
    EXPECT_EQ(y, 0);
    std::vector<double> params;
    // Records just the parameter pair of each piece, two entries per call.
    auto rec = [](double, double, double, double, double p1, double p2, void *u) {
        auto *v = static_cast<std::vector<double> *>(u);
        v->push_back(p1);
        v->push_back(p2);
        return 1;
    };
    // A division count of 0 still delivers the segment, as one piece from -1 to 1; a count of 4
    // gives four pieces, hence eight entries, the last of them exactly 1.
    EXPECT_EQ(Walk_DWQB_Outline_Segment(&s, 0, rec, &params), 1);
    EXPECT_EQ(params, (std::vector<double>{-1, 1}));
    params.clear();
    EXPECT_EQ(Walk_DWQB_Outline_Segment(&s, 4, rec, &params), 1);
    EXPECT_EQ(params.size(), 8u);
    EXPECT_EQ(params[7], 1);
    EXPECT_EQ(Walk_DWQB_Outline_Segment_Checked(nullptr, 4, rec, &params), 0);
    EXPECT_EQ(Walk_DWQB_Outline_Segment_Checked(&s, 4, nullptr, &params), 0);
    EXPECT_EQ(Calc_DWQB_Outline_Segment_Length(&s), 2);
}

TEST(DwqbQry, FilletSegmentFollowsItsCircle)
{
    // A quarter fillet of radius 2 from (2, 0) to (0, 2) about the origin,
    // bulging away from the origin: to the right of the chord.
    DwqbOutlineSegment s;
    Init_DWQB_Outline_Segment(&s);
    s.type = DWQB_SEG_USED | DWQB_SEG_ARC;
    s.y0 = 2, s.z0 = 0, s.y1 = 0, s.z1 = 2;
    // The chord's middle (1, 1) lies √2 from the origin and the arc's middle lies 2 from it, so
    // the rise is 2 - √2, about 0.586. The minus sign puts it to the right of the chord.
    s.sagitta = -(2 - std::sqrt(2.0));
    s.n_arc = 20;
    for (double xi : {-1.0, -0.4, 0.0, 0.9}) {
        double y, z;
        Calc_DWQB_Outline_Segment_Point(xi, &s, &y, &z);
        EXPECT_NEAR(std::hypot(y, z), 2, 1e-12) << xi;
    }
    // The length is that of the chords, not of the true arc: 40 chords of π/80 each,
    // 2·2·sin(π/160) long, about 3.1414 in total against π.
    EXPECT_NEAR(Calc_DWQB_Outline_Segment_Length(&s), 40 * 2 * 2 * std::sin(PI / 160), 1e-12);
}

TEST(DwqbQry, LinePointsAcrossTheThickness)
{
    // A line of length 10 and thickness 2 along y: y = 5 + 5 xi and z = side, so (0.5, -0.5) gives
    // (7.5, -0.5).
    dwqbfix::build_line(0, 0, 10, 0, 2.0);
    ASSERT_EQ(dwqbfix::build_outlines(), 0);
    const DwqbLine *l = Find_DWQB_Line(1);
    struct Case {
        double xi, side, y, z;
    } cases[] = {{0, 0, 5, 0}, {0, 1, 5, 1}, {0, -1, 5, -1}, {-1, 0.5, 0, 0.5}, {0.5, -0.5, 7.5, -0.5}};
    for (const Case &c : cases) {
        double y, z;
        Calc_DWQB_Line_Outline_Point(l, c.xi, c.side, &y, &z);
        EXPECT_NEAR(y, c.y, 1e-9) << c.xi << " " << c.side;
        EXPECT_NEAR(z, c.z, 1e-9) << c.xi << " " << c.side;
        double xi, side;
        // The inverse starts from the expected coordinates, not the computed ones, so an error in
        // the forward call cannot cancel out here.
        Calc_DWQB_Line_Point_Parameters(l, c.y, c.z, &xi, &side);
        EXPECT_NEAR(xi, c.xi, 1e-12);
        EXPECT_NEAR(side, c.side, 1e-12);
    }
    double y, z;
    EXPECT_EQ(Calc_DWQB_Line_Centre_Point(l, 0.2, &y, &z), l);
    EXPECT_DOUBLE_EQ(y, 6);
    Calc_DWQB_Line_Outline_Point(nullptr, 0, 0, &y, &z);
    EXPECT_EQ(y, 0);
}

TEST(DwqbQry, SectionExtentByMode)
{
    dwqbfix::build_i(30, 15, 0.7, 1.1, 1.5);
    // The order is y_min, z_min, y_max, z_max, unlike the section values set below, which are
    // assigned by axis.
    double e[4];
    // Line mode: the strips' ends widened by half the thickness.
    EXPECT_EQ(Get_DWQB_Section_Extent(&e[0], &e[1], &e[2], &e[3]), 0);
    EXPECT_NEAR(e[0], -7.5, 1e-12);
    // The flange centre lines lie at 0.55 and 29.45; half the flange thickness of 1.1 widens them
    // to 0 and 30.
    EXPECT_NEAR(e[1], 0, 1e-12);
    EXPECT_NEAR(e[2], 7.5, 1e-12);
    EXPECT_NEAR(e[3], 30, 1e-12);
    // Outline mode: from the outlines (same box for an I).
    DWQB_Header.settings = 0x1000;
    EXPECT_EQ(Get_DWQB_Section_Extent(&e[0], &e[1], &e[2], &e[3]), 0);
    EXPECT_NEAR(e[0], -7.5, 1e-9);
    EXPECT_NEAR(e[3], 30, 1e-9);
    // A valid extent in the section values is returned unchanged.
    DWQB_Values.v[SV_YMIN] = -1, DWQB_Values.v[SV_YMAX] = 2, DWQB_Values.v[SV_ZMIN] = -3, DWQB_Values.v[SV_ZMAX] = 4;
    Get_DWQB_Section_Extent(&e[0], &e[1], &e[2], &e[3]);
    EXPECT_EQ(e[0], -1);
    EXPECT_EQ(e[1], -3);
    EXPECT_EQ(e[2], 2);
    EXPECT_EQ(e[3], 4);

    // A half tube: the arc face reaches beyond its end points.
    Reset_DWQB_Model();
    DWQB_Force_Outline = 1;
    Add_DWQB_Node(1, 10, 0);
    Add_DWQB_Node(2, -10, 0);
    DwqbLineGeometry g = dwqbfix::geometry(1.0, -10);  // half circle to the right of the chord (+z)
    Add_DWQB_Line(1, 0, 1, 2, &g);
    Get_DWQB_Section_Extent(&e[0], &e[1], &e[2], &e[3]);
    // The switch is global, so it is put back before the check and later tests do not inherit it.
    DWQB_Force_Outline = 0;
    // Radius 10 plus half the wall of 1. The extent stored above would have given 4, so this also
    // relies on the reset having cleared it.
    EXPECT_NEAR(e[3], 10.5, 1e-9);
}

TEST(DwqbQry, TransformTurnsAndShiftsTheModel)
{
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 1, 0);
    Add_DWQB_Node(2, 4, 4);
    DwqbLineGeometry g = dwqbfix::geometry(1.0, 0.7);
    g.t_b = 2.0;
    Add_DWQB_Line(1, 0, 1, 2, &g);
    // A copy, because the transform updates the line's own shape; the later reference reads the
    // new state.
    const DwqbLineShape before = Find_DWQB_Line(1)->shape;
    // The entries are the shift in y, the shift in z and the angle in radians. A positive angle
    // turns y towards z: (1, 0) goes to (0, 1).
    const double turn[3] = {0, 0, PI / 2};
    Transform_DWQB_Model(turn);
    const DwqbNode *n1 = DWQB_Model.node_head;
    EXPECT_NEAR(n1->y, 0, 1e-15);
    EXPECT_NEAR(n1->z, 1, 1e-15);
    const DwqbLineShape &after = Find_DWQB_Line(1)->shape;
    EXPECT_NEAR(after.L, before.L, 1e-12);
    EXPECT_NEAR(after.h_m, before.h_m, 1e-15);
    EXPECT_NEAR(after.h_d, before.h_d, 1e-15);
    EXPECT_NEAR(after.alpha, before.alpha + PI / 2, 1e-12);
    const double shift[3] = {1, -2, 0};
    Transform_DWQB_Model(shift);
    // The shift acts on the already turned node, (0, 1) + (1, -2) = (1, -1), and n1 still points
    // to it because nodes are moved in place.
    EXPECT_NEAR(n1->y, 1, 1e-15);
    EXPECT_NEAR(n1->z, -1, 1e-15);
}

TEST(DwqbQry, PlateStripValuesAndRangeWalk)
{
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Line_Const_Thickness(3, 1, 2, 1.0);
    DwqbLine *l = Find_DWQB_Line(3);
    // Distinct values show which stored entry reaches which output.
    for (int i = 0; i < 5; i++) l->strip_int[i] = i + 1;
    l->strip_dbl[1] = 2.5;
    l->strip_dbl2[1] = 4.5;
    int i0 = 0, i4 = 0;
    double d1 = 0, d3 = 0;
    // Lines are found by id, here 3, and a null output is skipped, so a caller can ask for just
    // the values it needs.
    EXPECT_EQ(Get_DWQB_Line_Plate_Strip(3, &i0, nullptr, nullptr, nullptr, &i4, nullptr, &d1, nullptr, &d3), 1);
    EXPECT_EQ(i0, 1);
    EXPECT_EQ(i4, 5);
    EXPECT_EQ(d1, 2.5);
    EXPECT_EQ(d3, 4.5);
    EXPECT_EQ(Get_DWQB_Line_Plate_Strip(4, &i0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);

    ASSERT_EQ(dwqbfix::build_outlines(), 0);
    // The callback adds to this sum, so it has to start at 0.
    double length = 0;
    EXPECT_EQ(Walk_DWQB_Outline_Range(l->seg, 0.0, 1.0, Accumulate_DWQB_Segment_Length, &length), 1);
    // Both faces from the middle to node B, and the end cut at B.
    EXPECT_NEAR(length, 5 + 5 + 1, 1e-12);
}

TEST(DwqbQry, ScanLineOutlineKeepsExtremes)
{
    dwqbfix::build_line(0, 0, 0, 10, 2.0);
    ASSERT_EQ(dwqbfix::build_outlines(), 0);
    DwqbOutlineScan scan = {1, 0.0, 0.0, 3, 0, 0, 0, 0, 0};
    EXPECT_EQ(Scan_DWQB_Line_Outline(Find_DWQB_Line(1), DWQB_KIND_LINE, &scan), 1);
    EXPECT_EQ(scan.found, 1);
    EXPECT_NEAR(scan.y_min, -1, 1e-9);
    EXPECT_NEAR(scan.y_max, 1, 1e-9);
    // The line starts at z = 0, yet the minimum is its middle, 5: the extremes come from the
    // scanned stretch alone.
    EXPECT_NEAR(scan.z_min, 5, 1e-9);
    // A fresh scan, so that found cannot carry over from the call above; a kind that does not
    // match the line leaves it at 0.
    DwqbOutlineScan other = {1, 0.0, 0.0, 3, 0, 0, 0, 0, 0};
    Scan_DWQB_Line_Outline(Find_DWQB_Line(1), DWQB_KIND_LINE_NO_AREA, &other);
    EXPECT_EQ(other.found, 0);
}

}  // namespace

} } // namespace dwqbqry_test
