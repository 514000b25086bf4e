// Line outlines: faces, end cuts, junctions, fillets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dwqbfix.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqboutl.h"
#include "kvixextr/dwqb/dwqbqry.h"
#include "host/consts.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dwqboutl_test { namespace {

namespace {

struct Built {
    int rc;
    std::string out;
};

static Built outlines(void)
{
    testing::internal::CaptureStdout();
    int rc = dwqbfix::build_outlines();
    return {rc, testing::internal::GetCapturedStdout()};
}

static double fillet_area(double r)
{
    return r * r * (1 - PI / 4);
}

// The circular segments between a quarter-circle fillet and its polygon of
// n chords.
static double chord_segments(double r, int n)
{
    const double d = PI / 2 / n;
    return n * r * r / 2 * (d - std::sin(d));
}

TEST(DwqbOutl, FacePointsAndTheirInverse)
{
    DwqbLineShape g;
    Set_DWQB_Line_Shape(1, 1, 5, 4, 0, 1, 3, 0.001, &g);  // length 5, thickness 1 -> 3
    double y, z, xi, d;
    Calc_DWQB_Face_Point(&g, 1, 1, &y, &z);  // B on the left face: half thickness 1.5
    EXPECT_NEAR(y, 5 - 1.5 * 0.6, 1e-12);
    EXPECT_NEAR(z, 4 + 1.5 * 0.8, 1e-12);
    Locate_DWQB_Face_Point(&g, y, z, &xi, &d);
    EXPECT_NEAR(xi, 1, 1e-12);
    EXPECT_NEAR(d, 1, 1e-12);
    Set_DWQB_Line_Shape(5, 0, 0, 5, -1.4644660940672622, 1, 1, 0.001, &g);  // quarter arc about the origin
    for (double x : {-0.8, 0.1, 0.9})
        for (double dd : {-1.0, 0.5}) {
            Calc_DWQB_Face_Point(&g, x, dd, &y, &z);
            EXPECT_NEAR(std::hypot(y, z), 5 - 0.5 * dd, 1e-9);  // the left face lies towards the centre
            Locate_DWQB_Face_Point(&g, y, z, &xi, &d);
            EXPECT_NEAR(xi, x, 1e-12);
            EXPECT_NEAR(d, dd, 1e-12);
            // Tangent against a central difference.
            double ty, tz, y1, z1, y2, z2;
            Calc_DWQB_Face_Tangent(&g, x, dd, &ty, &tz);
            Calc_DWQB_Face_Point(&g, x + 1e-6, dd, &y1, &z1);
            Calc_DWQB_Face_Point(&g, x - 1e-6, dd, &y2, &z2);
            EXPECT_NEAR(ty, (y1 - y2) / 2e-6, 1e-6);
            EXPECT_NEAR(tz, (z1 - z2) / 2e-6, 1e-6);
        }
    Calc_DWQB_Face_Point(nullptr, 0, 0, &y, &z);
    EXPECT_EQ(y, 0);
}

TEST(DwqbOutl, SingleRectangularPlate)
{
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 2, 3);
    Add_DWQB_Node(2, 2 + 8 * 0.6, 3 + 8 * 0.8);  // length 8, tilted
    Add_DWQB_Line_Const_Thickness(1, 1, 2, 0.5);
    Built b = outlines();
    EXPECT_EQ(b.rc, 0);
    EXPECT_EQ(b.out, "");
    const DwqbLine *l = Find_DWQB_Line(1);
    for (int i = 0; i < 10; i++) {
        const bool placeholder = i == 1 || i == 3 || i == 6 || i == 8;
        EXPECT_EQ(Is_DWQB_Segment_Used(&l->seg[i]), !placeholder) << i;
        EXPECT_EQ(l->seg[i].type & DWQB_SEG_NUMBER_MASK, unsigned(i));
        EXPECT_FALSE(l->seg[i].type & DWQB_SEG_AT_JUNCTION);
    }
    EXPECT_EQ(l->seg[2].line, l);
    DwqbRegionIntegrals ri = dwqbfix::outline_integrals();
    EXPECT_NEAR(ri.v[DWQB_RI_A], 0.5 * 8, 1e-12);
    EXPECT_NEAR(ri.v[DWQB_RI_Y] / ri.v[DWQB_RI_A], 2 + 4 * 0.6, 1e-12);
    double perimeter = 0;
    for (const DwqbOutlineSegment &s : l->seg)
        if (Is_DWQB_Segment_Used(&s)) perimeter += Calc_DWQB_Outline_Segment_Length(&s);
    EXPECT_NEAR(perimeter, 2 * (8 + 0.5), 1e-12);
}

TEST(DwqbOutl, EndCutAngles)
{
    for (double beta : {0.3, 1e-7}) {
        Reset_DWQB_Model();
        Add_DWQB_Node(1, 0, 0);
        Add_DWQB_Node(2, 10, 0);
        DwqbLineGeometry g = dwqbfix::geometry(2.0);
        g.beta_a = beta;
        Add_DWQB_Line(1, 0, 1, 2, &g);
        Built b = outlines();
        ASSERT_EQ(b.rc, 0) << b.out;
        const DwqbLine *l = Find_DWQB_Line(1);
        // Corner on the face d = -1 (z = -1) and on d = +1 (z = +1) at node A.
        double shift = beta > 1e-6 ? std::tan(beta) : 0.0;
        EXPECT_NEAR(l->seg[0].y1, 0 + shift, 1e-7) << beta;
        EXPECT_NEAR(l->seg[0].z1, -1, 1e-9);
        EXPECT_NEAR(l->seg[9].y0, 0 - shift, 1e-7) << beta;
        EXPECT_NEAR(l->seg[9].z0, 1, 1e-9);
        // A cut through the centre keeps the area.
        EXPECT_NEAR(dwqbfix::outline_integrals().v[DWQB_RI_A], 20, 1e-7);
    }
}

TEST(DwqbOutl, FreeEndFilletRoundsTheCorner)
{
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    DwqbLineGeometry g = dwqbfix::geometry(4.0);
    g.radius[DWQB_RAD_B_NEG] = 1.0;  // corner at B on the face z = -2
    g.radius[DWQB_RAD_A_POS] = 0.5;  // corner at A on the face z = +2
    Add_DWQB_Line(1, 0, 1, 2, &g);
    Built b = outlines();
    ASSERT_EQ(b.rc, 0) << b.out;
    const DwqbLine *l = Find_DWQB_Line(1);
    EXPECT_TRUE(l->seg[3].type & DWQB_SEG_ARC);
    EXPECT_NEAR(l->seg[3].y0, 9, 1e-7);   // tangent point on the face
    EXPECT_NEAR(l->seg[3].z0, -2, 1e-7);
    EXPECT_NEAR(l->seg[3].y1, 10, 1e-7);  // tangent point on the end cut
    EXPECT_NEAR(l->seg[3].z1, -1, 1e-7);
    EXPECT_TRUE(l->seg[8].type & DWQB_SEG_ARC);
    // Each 90 degree fillet of a free end is a polygon of 20 chords.
    EXPECT_NEAR(dwqbfix::outline_integrals().v[DWQB_RI_A],
                40 - fillet_area(1.0) - fillet_area(0.5) - chord_segments(1.0, 20) - chord_segments(0.5, 20), 1e-7);
}

// Two lines meeting at a right angle: a horizontal flange from (-10, 0) to
// the node (0, 0) and a vertical leg from the node to (0, -10) (an L).
static void build_corner(double r_x, double r_y)
{
    Reset_DWQB_Model();
    Add_DWQB_Node(1, -10, 0);
    Add_DWQB_Node(2, 0, 0);
    Add_DWQB_Node(3, 0, -10);
    DwqbLineGeometry g = dwqbfix::geometry(2.0);
    g.radius[DWQB_RAD_B_NEG] = r_x;  // inner corner: face d = -1 (z < 0) at its B
    Add_DWQB_Line(1, 0, 1, 2, &g);
    g = dwqbfix::geometry(2.0);
    g.radius[DWQB_RAD_A_NEG] = r_y;  // inner corner of the leg: face d = -1 (y < 0) at its A
    Add_DWQB_Line(2, 0, 2, 3, &g);
}

TEST(DwqbOutl, RightAngleJunctionWithFillet)
{
    // The flange covers y in [-10, 1], z in [-1, 1]; the leg below it
    // y in [-1, 1], z in [-10, -1]; the inner corner is (-1, -1).
    const double sharp = 11 * 2 + 9 * 2;
    build_corner(0.0, 0.0);
    Built b = outlines();
    ASSERT_EQ(b.rc, 0) << b.out;
    EXPECT_EQ(b.out, "");
    EXPECT_NEAR(dwqbfix::outline_integrals().v[DWQB_RI_A], sharp, 1e-9);

    build_corner(1.0, 1.0);
    b = outlines();
    ASSERT_EQ(b.rc, 0) << b.out;
    EXPECT_EQ(b.out, "");
    const DwqbLine *x = Find_DWQB_Line(1), *y = Find_DWQB_Line(2);
    // One fillet of radius 1 about (-2, -2), split at its midpoint.
    const DwqbOutlineSegment &fx = x->seg[3], &fy = y->seg[1];
    EXPECT_TRUE(fx.type & DWQB_SEG_ARC);
    EXPECT_TRUE(fy.type & DWQB_SEG_ARC);
    EXPECT_NEAR(fx.y0, -2, 1e-7);
    EXPECT_NEAR(fx.z0, -1, 1e-7);
    const double m = -2 + std::sqrt(0.5);
    EXPECT_NEAR(fx.y1, m, 1e-7);
    EXPECT_NEAR(fx.z1, m, 1e-7);
    EXPECT_NEAR(fy.y0, m, 1e-7);
    EXPECT_NEAR(fy.y1, -1, 1e-7);
    EXPECT_NEAR(fy.z1, -2, 1e-7);
    EXPECT_GT(fx.sagitta, 0);  // a re-entrant corner bulges to the left
    EXPECT_EQ(fx.n_arc, 20);   // 45 degrees: 4 pieces, raised to 20
    double yy, zz;
    Calc_DWQB_Outline_Segment_Point(0, &fx, &yy, &zz);
    EXPECT_NEAR(std::hypot(yy + 2, zz + 2), 1.0, 1e-9);
    // Two halves of 20 chords each; the chords of a re-entrant fillet add material.
    EXPECT_NEAR(dwqbfix::outline_integrals().v[DWQB_RI_A], sharp + fillet_area(1.0) + chord_segments(1.0, 40), 1e-7);
    EXPECT_TRUE(x->seg[4].type & DWQB_SEG_AT_JUNCTION);
    EXPECT_TRUE(y->seg[0].type & DWQB_SEG_AT_JUNCTION);

    build_corner(1.0, 2.0);
    b = outlines();
    ASSERT_EQ(b.rc, 0);
    EXPECT_NE(b.out.find("_Line_Outline(1->2): rad_l = 1.000 != rad_r = 2.000"), std::string::npos) << b.out;
    EXPECT_NEAR(Find_DWQB_Line(1)->seg[3].y0, -2.5, 1e-7);  // the mean radius 1.5
    EXPECT_NEAR(dwqbfix::outline_integrals().v[DWQB_RI_A], sharp + fillet_area(1.5) + chord_segments(1.5, 40), 1e-7);
}

TEST(DwqbOutl, CollinearLinesAreCutSquareAtTheNode)
{
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 5, 0);
    Add_DWQB_Node(3, 12, 0);
    Add_DWQB_Line_Const_Thickness(1, 1, 2, 1.0);
    Add_DWQB_Line_Const_Thickness(2, 2, 3, 3.0);  // a step in thickness
    Built b = outlines();
    ASSERT_EQ(b.rc, 0) << b.out;
    const DwqbLine *l1 = Find_DWQB_Line(1), *l2 = Find_DWQB_Line(2);
    EXPECT_NEAR(l1->seg[4].y0, 5, 1e-9);
    EXPECT_NEAR(l1->seg[4].z0, -0.5, 1e-9);
    EXPECT_NEAR(l2->seg[9].y0, 5, 1e-9);
    EXPECT_NEAR(l2->seg[9].z0, 1.5, 1e-9);
    EXPECT_NEAR(dwqbfix::outline_integrals().v[DWQB_RI_A], 5 + 21, 1e-9);
}

struct ISection {
    double h, b, tw, tf, r;
};

// Line outlines of an I agree with the closed-form values of the true section.
TEST(DwqbOutl, IModelWithoutTracesMatchesClosedForm)
{
    const ISection cases[] = {{30, 15, 0.71, 1.07, 0.0}, {30, 15, 0.71, 1.07, 1.5}, {10, 10, 0.6, 1.0, 1.2}};
    for (const ISection &c : cases) {
        dwqbfix::build_i(c.h, c.b, c.tw, c.tf, c.r);
        Built b = outlines();
        EXPECT_EQ(b.rc, 0);
        EXPECT_EQ(b.out, "") << "r = " << c.r;
        DwqbRegionIntegrals ri = dwqbfix::outline_integrals();
        const double hw = c.h - 2 * c.tf, rf = fillet_area(c.r);
        const double A = 2 * c.b * c.tf + hw * c.tw + 4 * rf;
        // Fillet area centroid: distance from the corner of its square 0.2234 r
        // (= r (10 - 3 pi) / (12 - 3 pi)).
        const double e = c.r * (10 - 3 * PI) / (12 - 3 * PI);
        const double zf = c.h / 2 - c.tf - e;  // from the centroid
        const double yf = c.tw / 2 + e;
        const double Iy = c.b * c.h * c.h * c.h / 12 - (c.b - c.tw) * hw * hw * hw / 12 + 4 * rf * zf * zf;
        const double Iz = 2 * c.tf * c.b * c.b * c.b / 12 + hw * c.tw * c.tw * c.tw / 12 + 4 * rf * yf * yf;
        // Each root fillet is a polygon of twice 20 chords.
        EXPECT_NEAR(ri.v[DWQB_RI_A], A + 4 * chord_segments(c.r, 40), 1e-7) << c.r;
        EXPECT_NEAR(ri.v[DWQB_RI_Y], 0, 1e-9);
        EXPECT_NEAR(ri.v[DWQB_RI_Z] / ri.v[DWQB_RI_A], c.h / 2, 1e-9);
        DwqbPartValues pv;
        ri.v[DWQB_RI_TMIN] = ri.v[DWQB_RI_TMAX] = 0;
        Calc_DWQB_Region_Section_Values(&ri, &pv);
        // The fillet's own second moment is left out above: well below the tolerance.
        EXPECT_NEAR(pv.v[DWQB_PV_IY], Iy, 2e-4 * Iy + 1e-9) << c.r;
        EXPECT_NEAR(pv.v[DWQB_PV_IZ], Iz, 2e-3 * Iz + 1e-9) << c.r;
        EXPECT_NEAR(pv.v[DWQB_PV_DZMIN], -c.h / 2, 1e-9);
        EXPECT_NEAR(pv.v[DWQB_PV_DYMAX], c.b / 2, 1e-9);
    }
}

TEST(DwqbOutl, ClosedBoxMatchesClosedForm)
{
    const double b = 10, h = 20, t = 0.8;
    dwqbfix::build_box(b, h, t);
    Built r = outlines();
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.out, "");
    DwqbRegionIntegrals ri = dwqbfix::outline_integrals();
    const double bo = b + t, ho = h + t, bi = b - t, hi = h - t;
    EXPECT_NEAR(ri.v[DWQB_RI_A], bo * ho - bi * hi, 1e-9);
    DwqbPartValues pv;
    Calc_DWQB_Region_Section_Values(&ri, &pv);
    EXPECT_NEAR(pv.v[DWQB_PV_YC], b / 2, 1e-9);
    EXPECT_NEAR(pv.v[DWQB_PV_ZC], h / 2, 1e-9);
    EXPECT_NEAR(pv.v[DWQB_PV_IY], (bo * ho * ho * ho - bi * hi * hi * hi) / 12, 1e-7);
    EXPECT_NEAR(pv.v[DWQB_PV_IZ], (ho * bo * bo * bo - hi * bi * bi * bi) / 12, 1e-7);
    EXPECT_NEAR(pv.v[DWQB_PV_IYZ], 0, 1e-7);
}

TEST(DwqbOutl, ArcLineOutline)
{
    // A quarter tube wall of centre radius 10, thickness 1.
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 10, 0);
    Add_DWQB_Node(2, 0, 10);
    DwqbLineGeometry g = dwqbfix::geometry(1.0, -(10 - 10 * std::cos(PI / 4)));
    Add_DWQB_Line(1, 0, 1, 2, &g);
    Built b = outlines();
    ASSERT_EQ(b.rc, 0) << b.out;
    const DwqbLine *l = Find_DWQB_Line(1);
    EXPECT_EQ(l->seg[2].type & (DWQB_SEG_ARC | DWQB_SEG_USED), DWQB_SEG_ARC | DWQB_SEG_USED);
    EXPECT_EQ(l->seg[2].n_arc, 10);
    double y, z;
    Calc_DWQB_Outline_Segment_Point(0.3, &l->seg[7], &y, &z);
    EXPECT_NEAR(std::hypot(y, z), 9.5, 1e-9);
    // The faces are walked as polygons of ten chords of 9 degrees each.
    const double polygon = 10 * 0.5 * std::sin(PI / 20) * (10.5 * 10.5 - 9.5 * 9.5);
    EXPECT_NEAR(dwqbfix::outline_integrals().v[DWQB_RI_A], polygon, 1e-9);
}

TEST(DwqbOutl, InconsistentLinksAreAnErrorResult)
{
    build_corner(0, 0);
    ASSERT_EQ(Winged_Edge_Structure(), 0);
    // A neighbour link that does not touch the node.
    Add_DWQB_Node(9, 50, 50);
    Add_DWQB_Node(8, 60, 50);
    Add_DWQB_Line_Const_Thickness(7, 9, 8, 1.0);
    Find_DWQB_Line(1)->next_b = Find_DWQB_Line(7);
    testing::internal::CaptureStdout();
    int rc = Set_Line_Outlines();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, DWQB_ERR_OUTLINE);
    EXPECT_EQ(DWQB_Error, DWQB_ERR_OUTLINE);
    EXPECT_NE(out.find("Fehler in _Set_Line_Outlines: line 1\n"), std::string::npos) << out;
}

TEST(DwqbOutl, LinesOfTypeOneAreNoPartners)
{
    // A type-1 line along the web of an L does not cut the L's corner.
    build_corner(0, 0);
    Add_DWQB_Node(4, 0, 8);
    DwqbLineGeometry g = dwqbfix::geometry(0.2);
    Add_DWQB_Line(3, 1, 4, 2, &g);
    Built b = outlines();
    EXPECT_EQ(b.rc, 0) << b.out;
    // Same corner as without the extra line.
    EXPECT_NEAR(Find_DWQB_Line(1)->seg[3].y0, -1, 1e-9);
    EXPECT_NEAR(Find_DWQB_Line(1)->seg[3].z0, -1, 1e-9);
    const DwqbLine *x = Find_DWQB_Line(1);
    EXPECT_NEAR(x->seg[6].y1, 1, 1e-9);  // the outer corner of the L is still the sharp (1, 1)
    EXPECT_NEAR(x->seg[6].z1, 1, 1e-9);
}

TEST(DwqbOutl, ClipPassesThePartBelowTheLimit)
{
    struct Sink {
        int n;
        double last_y;
    } sink = {0, 0};
    auto cb = [](double, double, double y2, double, double, double, void *u) {
        Sink *s = static_cast<Sink *>(u);
        s->n++;
        s->last_y = y2;
        return 1;
    };
    DwqbClipRecord clip = {};
    clip.xi_lim = 0.0;
    clip.callback = cb;
    clip.user = &sink;
    EXPECT_EQ(Clip_DWQB_Segment_Walk(0, 0, 1, 0, 0.5, 1.0, &clip), 1);  // all above
    EXPECT_EQ(sink.n, 0);
    EXPECT_EQ(Clip_DWQB_Segment_Walk(-2, 0, 2, 0, -1.0, 1.0, &clip), 1);  // cut at 0
    EXPECT_GE(sink.n, 1);
    EXPECT_EQ(clip.state, 2);
}

}  // namespace

namespace {

TEST(DwqbOutl, HollowSectionWithCornerRadii)
{
    // Rectangular hollow section: centre-line box b x h, wall t, outer
    // corner radius ro and inner radius ri.
    const double b = 20, h = 10, t = 1, ro = 2, ri = 1;
    dwqbfix::build_box(b, h, t);
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        l->radius[DWQB_RAD_A_NEG] = l->radius[DWQB_RAD_B_NEG] = ro;  // outside (right of the walk)
        l->radius[DWQB_RAD_A_POS] = l->radius[DWQB_RAD_B_POS] = ri;  // inside
    }
    Built r = outlines();
    ASSERT_EQ(r.rc, 0) << r.out;
    EXPECT_EQ(r.out, "");
    const double outer = (b + t) * (h + t) - 4 * fillet_area(ro) - 4 * chord_segments(ro, 40);
    const double inner = (b - t) * (h - t) - 4 * fillet_area(ri) - 4 * chord_segments(ri, 40);
    EXPECT_NEAR(dwqbfix::outline_integrals().v[DWQB_RI_A], outer - inner, 1e-7);
}

TEST(DwqbOutl, TriangleOutlinesTileTheWall)
{
    // Equilateral triangle of centre-line side s and wall t: the wall lies
    // between two triangles whose inradii differ by t.
    const double s = 10, t = 0.6;
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, s, 0);
    Add_DWQB_Node(3, s / 2, s * std::sqrt(3.0) / 2);
    for (int i = 1; i <= 3; i++) Add_DWQB_Line_Const_Thickness(i, i, i % 3 + 1, t);
    Built r = outlines();
    ASSERT_EQ(r.rc, 0) << r.out;
    EXPECT_EQ(r.out, "");
    const double rin = s / (2 * std::sqrt(3.0));
    auto area = [](double inradius) { return 3 * std::sqrt(3.0) * inradius * inradius; };
    EXPECT_NEAR(dwqbfix::outline_integrals().v[DWQB_RI_A], area(rin + t / 2) - area(rin - t / 2), 1e-9);
}

}  // namespace

namespace {

TEST(DwqbOutl, TubeOfFourArcsJoinsTangentially)
{
    // Circular tube of centre radius 10 and wall 1 made of four quarter arcs
    // (counter-clockwise, each bulging outwards to the right of its chord).
    const double R = 10, t = 1;
    Reset_DWQB_Model();
    for (int i = 0; i < 4; i++) Add_DWQB_Node(i + 1, R * std::cos(i * PI / 2), R * std::sin(i * PI / 2));
    DwqbLineGeometry g = dwqbfix::geometry(t, -(R - R * std::cos(PI / 4)));
    for (int i = 0; i < 4; i++) Add_DWQB_Line(i + 1, 0, i + 1, (i + 1) % 4 + 1, &g);
    Built r = outlines();
    ASSERT_EQ(r.rc, 0) << r.out;
    EXPECT_EQ(r.out, "");
    // The cuts at the nodes are radial: each face is a polygon of ten chords per arc.
    const double ro = R + t / 2, ri = R - t / 2;
    const double polygon = 40 * 0.5 * std::sin(2 * PI / 40) * (ro * ro - ri * ri);
    EXPECT_NEAR(dwqbfix::outline_integrals().v[DWQB_RI_A], polygon, 1e-9);
    const DwqbLine *l = Find_DWQB_Line(1);
    // The corner at node B (0, 10) on the outer face.
    EXPECT_NEAR(l->seg[4].y0, 0, 1e-9);
    EXPECT_NEAR(l->seg[4].z0, ro, 1e-9);
}

}  // namespace

namespace {

TEST(DwqbOutl, TaperedPlateIsATrapezoid)
{
    const double L = 10, ta = 1, tb = 3;
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, L, 0);
    DwqbLineGeometry g = dwqbfix::geometry(ta);
    g.t_b = tb;
    Add_DWQB_Line(1, 0, 1, 2, &g);
    ASSERT_EQ(outlines().rc, 0);
    DwqbRegionIntegrals ri = dwqbfix::outline_integrals();
    EXPECT_NEAR(ri.v[DWQB_RI_A], L * (ta + tb) / 2, 1e-12);
    EXPECT_NEAR(ri.v[DWQB_RI_Y] / ri.v[DWQB_RI_A], L * (ta + 2 * tb) / (3 * (ta + tb)), 1e-12);
    EXPECT_NEAR(ri.v[DWQB_RI_ZMAX], tb / 2, 1e-12);
}

}  // namespace

} } // namespace dwqboutl_test
