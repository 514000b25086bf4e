// Law evaluation and the group integration kernels of the general
// cross-section, against closed forms.
#include "kvixextr/xmasque/xmqint.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/consts.h"
#include "kvixextr/xmasque/xmqupd.h"
#include "xmqfix.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace xmqint_test { namespace {

namespace {

const double F = XMASQUE_FLT_MAX;

XmasqueLawSegment segment(double x0, double upper, double offset, double a, double b, double n, int kind)
{
    return XmasqueLawSegment{x0, upper, 0.0, 0.0, offset, a, b, n, kind};
}

// A block of the given segments with the working plane {0, eps0, kappa, 0}.
XmasqueLawBlock block_of(std::initializer_list<XmasqueLawSegment> segs, double eps0 = 0.0, double kappa = 0.0)
{
    XmasqueLawBlock b = {};
    for (const XmasqueLawSegment &s : segs)
        b.segments[b.segment_count++] = s;
    b.work = XmasqueStrainPlane{{0.0, eps0, kappa, 0.0}};
    return b;
}

// Stress sigma everywhere.
XmasqueLawBlock constant(double sigma, double eps0 = 0.0, double kappa = 0.0)
{
    return block_of({segment(0, F, sigma, 0, 1, 0, 0)}, eps0, kappa);
}

// sigma = E eps everywhere.
XmasqueLawBlock linear(double e, double eps0, double kappa)
{
    return block_of({segment(0, F, 0, e, 1, 1, 1)}, eps0, kappa);
}

// The working block of a built-in law, its table built without options.
XmasqueLawBlock builtin_block(const char *name, double eps0, double kappa)
{
    XmasqueLaw copy = *Find_Xmasque_Builtin_Law(name);
    EXPECT_TRUE(Prepare_Xmasque_Law(&copy, nullptr));
    copy.block.work = XmasqueStrainPlane{{0.0, eps0, kappa, 0.0}};
    return copy.block;
}

struct XmqKernel : testing::Test {
    XmasqueSection *s = nullptr;
    XmasqueLaw *law = nullptr;
    void SetUp() override
    {
        s = Create_Xmasque_Section(1, 0);
        law = xmqfix::add_builtin_copy(s, "B25");
    }
    void TearDown() override { Free_Xmasque_Section(s); }
    // A rectangle [y1, y2] x [z1, z2], counter-clockwise unless reversed.
    XmasqueGroup *rectangle(double y1, double y2, double z1, double z2, bool reversed = false, int first = 1)
    {
        std::vector<std::pair<double, double>> p = {{y1, z1}, {y2, z1}, {y2, z2}, {y1, z2}};
        if (reversed)
            p = {{y1, z1}, {y1, z2}, {y2, z2}, {y2, z1}};
        XmasqueGroup *g = xmqfix::add_polygon(s, first, law, p, first);
        EXPECT_TRUE(Update_Xmasque_Section(s, 0));
        return g;
    }
    XmasqueGroup *circle(double yc, double zc, double r, int number)
    {
        XmasqueNode *c = Create_Xmasque_Node(number, yc, zc);
        Add_Xmasque_Node(s, c);
        XmasqueGroup *g = Create_Xmasque_Circle_Group(number, law, c, r);
        Add_Xmasque_Group(s, g);
        EXPECT_TRUE(Update_Xmasque_Section(s, 0));
        return g;
    }
};

XmasqueIntegrals polygon(const XmasqueGroup *g, const XmasqueLawBlock &b, int flags = 3,
                         const XmasquePrestrain *pre = nullptr)
{
    XmasqueIntegrals r = {};
    EXPECT_EQ(1, Integrate_Xmasque_Polygon_Group(pre, &b, g->members, 1.0, &r, flags));
    return r;
}

XmasqueIntegrals disc(const XmasqueGroup *g, const XmasqueLawBlock &b, int flags = 3)
{
    XmasqueIntegrals r = {};
    EXPECT_EQ(1, Integrate_Xmasque_Circle_Group(&b, g->centre, g->radius, 1.0, &r, flags));
    return r;
}

// ---------------------------------------------------------------- polygons

TEST_F(XmqKernel, UnitSquareBothOrientations)
{
    const XmasqueGroup *ccw = rectangle(2, 3, 1, 2);
    const XmasqueGroup *cw = rectangle(2, 3, 1, 2, true, 10);
    const XmasqueIntegrals a = polygon(ccw, constant(1.0), 1), b = polygon(cw, constant(1.0), 1);
    EXPECT_NEAR(1.0, a.v[XMASQUE_I_N], 1e-15);
    EXPECT_NEAR(1.5, a.v[XMASQUE_I_MY], 1e-15);  // zc
    EXPECT_NEAR(-2.5, a.v[XMASQUE_I_MZ], 1e-15); // -yc
    for (int i = 0; i < 3; i++)
        EXPECT_DOUBLE_EQ(-a.v[i], b.v[i]) << i;
}

// sigma = E (eps0 + kappa y) on a b x h rectangle centred at (yc, zc): every
// force and derivative from the rectangle's area moments.
TEST_F(XmqKernel, RectangleWithLinearLaw)
{
    const double yc = 0.7, zc = -1.3, bw = 2.0, h = 3.0, e = 210.0, eps0 = -0.4, kappa = 0.25;
    const XmasqueGroup *g = rectangle(yc - bw / 2, yc + bw / 2, zc - h / 2, zc + h / 2);
    const XmasqueIntegrals r = polygon(g, linear(e, eps0, kappa));
    const double a = bw * h, sy = a * yc, sz = a * zc;
    const double iyy = a * yc * yc + h * bw * bw * bw / 12, izz = a * zc * zc + bw * h * h * h / 12, iyz = a * yc * zc;
    const double expect[15] = {e * (eps0 * a + kappa * sy), e * (eps0 * sz + kappa * iyz), -e * (eps0 * sy + kappa * iyy),
                               0, e * a, e * sz, -e * sy, 0, e * sy, e * iyz, -e * iyy, 0, e * sz, e * izz, -e * iyz};
    for (int i = 0; i < 15; i++)
        EXPECT_NEAR(expect[i], r.v[i], 1e-9 * (1 + std::fabs(expect[i]))) << i;
}

// The parabola-rectangle block of EN 1992-1-1 on a rectangle from εcu = -3.5
// at y = 0 to 0 at y = d: N = -17/21 fc b d at 99/238 d from the compressed
// edge.
TEST_F(XmqKernel, ParabolaRectangleStressBlock)
{
    const double d = 0.6, b = 0.3, fc = 17500.0;
    const XmasqueGroup *g = rectangle(0, d, 0, b);
    const XmasqueIntegrals r = polygon(g, builtin_block("B25", -3.5, 3.5 / d), 1);
    const double n = -17.0 / 21.0 * fc * b * d;
    EXPECT_NEAR(n, r.v[XMASQUE_I_N], 1e-9 * std::fabs(n));
    EXPECT_NEAR(99.0 / 238.0 * d, -r.v[XMASQUE_I_MZ] / r.v[XMASQUE_I_N], 1e-12);
    EXPECT_NEAR(b / 2, r.v[XMASQUE_I_MY] / r.v[XMASQUE_I_N], 1e-12);
}

TEST_F(XmqKernel, EdgeAlongZAndNoStrainGradient)
{
    // A polygon of two vertical edges only (the others are left out): nothing.
    XmasqueGroup *g = rectangle(0, 1, 0, 1);
    XmasqueGroup *vertical = Create_Xmasque_Polygon_Group(50, law);
    Add_Xmasque_Group(s, vertical);
    Add_Xmasque_Polygon_Edge(vertical, Get_Xmasque_Polygon_Edge(g, 1));
    Add_Xmasque_Polygon_Edge(vertical, Get_Xmasque_Polygon_Edge(g, 3));
    const XmasqueIntegrals none = polygon(vertical, linear(1, 1, 1));
    for (double v : none.v)
        EXPECT_EQ(0.0, v);
    // kappa 0 puts the group into one segment: -17500 (x (2 - x)) at x = 0.5.
    const XmasqueIntegrals one = polygon(g, builtin_block("B25", -1.0, 0.0));
    EXPECT_DOUBLE_EQ(-13125.0, one.v[XMASQUE_I_N]);
    EXPECT_DOUBLE_EQ(-13125.0 * 0.5, one.v[XMASQUE_I_MY]);
    EXPECT_DOUBLE_EQ(8750.0, one.v[4]); // Et = -17500 (2 - 2x)/-2
}

// ---------------------------------------------------------------- circles

TEST_F(XmqKernel, CircleAreaAndHole)
{
    const double r = 0.4;
    const XmasqueGroup *full = circle(1.0, 2.0, r, 1);
    const XmasqueGroup *hole = circle(1.0, 2.0, -r, 2);
    // Constant stress: the closed form of the whole disc.
    const XmasqueIntegrals a = disc(full, constant(3.0));
    EXPECT_NEAR(3.0 * PI * r * r, a.v[XMASQUE_I_N], 1e-14);
    EXPECT_NEAR(2.0 * a.v[XMASQUE_I_N], a.v[XMASQUE_I_MY], 1e-14);
    EXPECT_NEAR(-1.0 * a.v[XMASQUE_I_N], a.v[XMASQUE_I_MZ], 1e-14);
    // A hole of the same size cancels the disc exactly, also cut into pieces.
    for (const XmasqueLawBlock &b : {constant(3.0), builtin_block("B25", -1.0, 2.0)}) {
        XmasqueIntegrals sum = disc(full, b);
        const XmasqueIntegrals minus = disc(hole, b);
        ASSERT_EQ(1, Add_Xmasque_Integrals(&sum, &minus, &sum));
        for (double v : sum.v)
            EXPECT_EQ(0.0, v);
    }
    EXPECT_EQ(0.0, disc(circle(0, 0, 0.0, 3), constant(1.0)).v[XMASQUE_I_N]);
}

// sigma = E (eps0 + kappa y) over a disc: N = E (eps0 + kappa yc) π r²,
// Mz = -E (eps0 yc π r² + kappa (yc² π r² + π r⁴/4)), and the moduli's
// integrals likewise.
TEST_F(XmqKernel, CircleWithLinearLaw)
{
    const double r = 0.3, yc = 0.5, zc = -0.2, e = 200.0, eps0 = 0.1, kappa = 2.0;
    const XmasqueIntegrals q = disc(circle(yc, zc, r, 1), linear(e, eps0, kappa));
    const double a = PI * r * r, i0 = PI * r * r * r * r / 4;
    const double iyy = yc * yc * a + i0, izz = zc * zc * a + i0;
    const double expect[15] = {e * (eps0 + kappa * yc) * a, e * (eps0 + kappa * yc) * a * zc,
                               -e * (eps0 * yc * a + kappa * iyy), 0, e * a, e * a * zc, -e * a * yc, 0,
                               e * a * yc, e * a * yc * zc, -e * iyy, 0, e * a * zc, e * izz, -e * a * yc * zc};
    for (int i = 0; i < 15; i++)
        EXPECT_NEAR(expect[i], q.v[i], 1e-10 * (1 + std::fabs(expect[i]))) << i;
}

// A disc under the parabola-rectangle law, cut at -2 and 0, against the
// same disc as a fine polygon.
TEST_F(XmqKernel, CirclePiecesAgreeWithPolygon)
{
    const double r = 0.5, yc = 0.2, zc = -0.1;
    const XmasqueGroup *c = circle(yc, zc, r, 1);
    std::vector<std::pair<double, double>> pts;
    const int n = 2000;
    for (int i = 0; i < n; i++)
        pts.push_back({yc + r * std::cos(TWO_PI * i / n), zc + r * std::sin(TWO_PI * i / n)});
    const XmasqueGroup *p = xmqfix::add_polygon(s, 10, law, pts, 10);
    ASSERT_TRUE(Update_Xmasque_Section(s, 0));
    for (double kappa : {4.0, -4.0}) {
        const XmasqueLawBlock b = builtin_block("B25", -1.5, kappa);
        const XmasqueIntegrals a = disc(c, b), q = polygon(p, b);
        for (int i : {0, 1, 2, 4, 5, 6, 9, 10, 13})
            EXPECT_NEAR(q.v[i], a.v[i], 2e-3 * std::fabs(q.v[0]) + 1e-6) << "kappa " << kappa << " index " << i;
    }
}

// ---------------------------------------------------------------- points and lines

TEST_F(XmqKernel, PointsBeyondTheTableAndInitialStrain)
{
    XmasqueNode *n1 = Create_Xmasque_Node(1, 1.0, 2.0), *n2 = Create_Xmasque_Node(2, 3.0, -1.0);
    Add_Xmasque_Node(s, n1);
    Add_Xmasque_Node(s, n2);
    XmasqueGroup *g = Create_Xmasque_Point_Group(1, law);
    Add_Xmasque_Group(s, g);
    Add_Xmasque_Group_Point(g, n1, 0.5);
    Add_Xmasque_Group_Point(g, n2, 0.25);
    ASSERT_TRUE(Update_Xmasque_Section(s, 0));
    // Stress 2 eps up to the strain 2; the second point (strain 3) lies beyond.
    const XmasqueLawBlock b = block_of({segment(0, 2.0, 0, 2, 1, 1, 1)}, 0.0, 1.0);
    const XmasquePrestrain pre = {0.5, 0.1, -0.2, XMASQUE_PRESTRAIN_ACTIVE};
    XmasqueIntegrals r;
    for (double &v : r.v)
        v = 7.0;
    ASSERT_EQ(1, Integrate_Xmasque_Point_Group(&pre, &b, g->members, 1.0, &r, 3)); // mode 0: ω inactive
    EXPECT_DOUBLE_EQ(7.0 + 2.0 * 0.5, r.v[XMASQUE_I_N]);
    EXPECT_DOUBLE_EQ(7.0 + 2.0 * 0.5 * 2.0, r.v[XMASQUE_I_MY]);
    EXPECT_DOUBLE_EQ(7.0 + 2.0 * 0.5 * 1.0 * 2.0, r.v[9]); // ∫Et y z
    for (int i : {3, 7, 11, 15, 16, 17, 18, 19})
        EXPECT_EQ(7.0, r.v[i]) << i;

    Set_Xmasque_Mode(XMASQUE_MODE_INITIAL_STRAINS);
    r = XmasqueIntegrals{};
    ASSERT_EQ(1, Integrate_Xmasque_Point_Group(&pre, &b, g->members, 2.0, &r, 3));
    const double omega = 0.5 + 0.1 * 1.0 - 0.2 * 2.0, da = 2.0 * 0.5;
    EXPECT_DOUBLE_EQ(2.0 * da * omega, r.v[XMASQUE_I_B]);
    EXPECT_DOUBLE_EQ(2.0 * da * omega, r.v[7]);
    EXPECT_DOUBLE_EQ(2.0 * da * omega * 1.0, r.v[11]);
    EXPECT_DOUBLE_EQ(2.0 * da * omega * 2.0, r.v[15]);
    EXPECT_DOUBLE_EQ(-2.0 * da * omega * omega, r.v[19]);
}

TEST_F(XmqKernel, LineAlongAnEdge)
{
    XmasqueNode *a = Create_Xmasque_Node(1, 0.0, 0.0), *b = Create_Xmasque_Node(2, 3.0, 4.0);
    Add_Xmasque_Node(s, a);
    Add_Xmasque_Node(s, b);
    XmasqueEdge *e = Create_Xmasque_Edge(1, b, a, 0.0);
    Add_Xmasque_Edge(s, e);
    XmasqueGroup *g = Create_Xmasque_Line_Group(1, law);
    Add_Xmasque_Group(s, g);
    Add_Xmasque_Group_Line(g, e, 0.1);
    ASSERT_TRUE(Update_Xmasque_Section(s, 0));
    // sigma = y along y = 3s, z = 4s, length 5: N = t L 3/2, My = t L 4, Mz = -t L 3.
    XmasqueIntegrals r = {};
    const XmasqueLawBlock lin = linear(1.0, 0.0, 1.0);
    ASSERT_EQ(1, Integrate_Xmasque_Line_Group(&lin, g->members, 1.0, &r, 3));
    EXPECT_NEAR(0.75, r.v[XMASQUE_I_N], 1e-14);
    EXPECT_NEAR(2.0, r.v[XMASQUE_I_MY], 1e-14);
    EXPECT_NEAR(-1.5, r.v[XMASQUE_I_MZ], 1e-14);
    EXPECT_NEAR(0.5, r.v[4], 1e-14); // ∫Et dA = t L
    // Constant stress cut at the strain 1.5 (y = 1.5): only the upper half stresses.
    const XmasqueLawBlock cut = block_of({segment(0, 1.5, 0, 0, 1, 0, -1), segment(0, F, 2.0, 0, 1, 0, 0)}, 0.0, 1.0);
    r = XmasqueIntegrals{};
    ASSERT_EQ(1, Integrate_Xmasque_Line_Group(&cut, g->members, 1.0, &r, 1));
    EXPECT_NEAR(2.0 * 0.1 * 2.5, r.v[XMASQUE_I_N], 1e-14);
    EXPECT_NEAR(-2.0 * 0.1 * 2.5 * 2.25, r.v[XMASQUE_I_MZ], 1e-14);
}

// ---------------------------------------------------------------- evaluation

TEST(XmqLawEvaluation, TangentIsTheSlopeOfTheStress)
{
    for (int kind = 1; kind <= 7; kind++) {
        const XmasqueLawBlock b = block_of({segment(0.1, F, 5.0, -3.0, 0.5, 2.5, kind)});
        for (double e : {-0.6, 0.3, 1.2}) {
            double sp, sm, st, tangent;
            const double h = 1e-6;
            Calc_Xmasque_Segment_Stress(&b, 2.0, e + h, &sp, nullptr);
            Calc_Xmasque_Segment_Stress(&b, 2.0, e - h, &sm, nullptr);
            Calc_Xmasque_Segment_Stress(&b, 2.0, e, &st, &tangent);
            EXPECT_NEAR((sp - sm) / (2 * h), tangent, 1e-5) << "kind " << kind << " strain " << e;
        }
    }
}

TEST(XmqLawEvaluation, EndOfTheCurves)
{
    // x = 1 at the strain 2.1: kind 2 at its top, kinds 3 to 6 flat from there on.
    for (int kind = 2; kind <= 6; kind++) {
        const XmasqueLawBlock b = block_of({segment(0.1, F, 5.0, -3.0, 0.5, 2.5, kind)});
        for (double e : {2.1, 4.0}) {
            if (kind == 2 && e != 2.1)
                continue;
            double sig, et;
            Calc_Xmasque_Segment_Stress(&b, 1.0, e, &sig, &et);
            EXPECT_DOUBLE_EQ(2.0, sig) << kind;
            EXPECT_EQ(0.0, et) << kind;
        }
    }
    // Above the last bound and in a segment of negative kind: nothing.
    const XmasqueLawBlock b = block_of({segment(0, 0.0, 0, 0, 1, 0, -1), segment(0, 1.0, 4.0, 1, 1, 1, 1)});
    for (double e : {-1.0, 1.5}) {
        double sig = 9, et = 9;
        Calc_Xmasque_Segment_Stress(&b, 1.0, e, &sig, &et);
        EXPECT_EQ(0.0, sig);
        EXPECT_EQ(0.0, et);
    }
}

TEST(XmqLawEvaluation, LawStressFromAPrivateTable)
{
    XmasqueLaw *law = Copy_Xmasque_Law(Find_Xmasque_Builtin_Law("B25"));
    double sig = 1.0;
    EXPECT_EQ(1, Calc_Xmasque_Law_Stress(law, -1.0, &sig));
    EXPECT_DOUBLE_EQ(-13125.0, sig);
    EXPECT_EQ(1, Calc_Xmasque_Law_Stress(Find_Xmasque_Builtin_Law("BSt 500 S"), 5.0, &sig));
    EXPECT_DOUBLE_EQ(500000.0, sig);
    EXPECT_EQ(0, law->block.segment_count); // the caller's law keeps its (empty) table
    law->params.v[XMASQUE_P_EPS_U] = 0.0;   // a law that cannot make a table
    EXPECT_EQ(0, Calc_Xmasque_Law_Stress(law, -1.0, &sig));
    EXPECT_EQ(0.0, sig);
    Free_Xmasque_Law(law);
}

TEST(XmqLawEvaluation, AddIntegrals)
{
    XmasqueIntegrals a = {}, b = {}, out;
    a.v[3] = 1.5;
    b.v[3] = 2.0;
    b.v[19] = -1.0;
    ASSERT_EQ(1, Add_Xmasque_Integrals(&a, &b, &out));
    EXPECT_EQ(3.5, out.v[3]);
    EXPECT_EQ(-1.0, out.v[19]);
    ASSERT_EQ(1, Add_Xmasque_Integrals(nullptr, &b, &out));
    EXPECT_EQ(2.0, out.v[3]);
    ASSERT_EQ(1, Add_Xmasque_Integrals(nullptr, nullptr, &out));
    EXPECT_EQ(0.0, out.v[19]);
    EXPECT_EQ(0, Add_Xmasque_Integrals(&a, &b, nullptr));
}

} // namespace

} } // namespace xmqint_test
