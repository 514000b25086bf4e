// Reinforced-concrete sections, the capacity dispatcher and its result
// record, and the DIN 1045 design factor search.
#include "kvixextr/xmasque/xmqrc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "host/consts.h"
#include "xmqfix.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace xmqrc_test { namespace {

namespace {

const XmasqueIterCtl CTL = {1e-6, 100};
const double FC = 17500.0, FY = 500000.0;

XmasqueLaw *builtin(const char *name)
{
    return Find_Xmasque_Builtin_Law(name);
}

// 0.30 x 0.50 m about the origin (or with its lower left corner there), two
// bars of 5 cm² 0.05 m above the bottom edge.
XmasqueSection *make_beam(bool corner_at_origin = false)
{
    const double dy = corner_at_origin ? 0.15 : 0.0, dz = corner_at_origin ? 0.25 : 0.0;
    const double y[4] = {-0.15 + dy, 0.15 + dy, 0.15 + dy, -0.15 + dy};
    const double z[4] = {-0.25 + dz, -0.25 + dz, 0.25 + dz, 0.25 + dz};
    const double by[2] = {-0.1 + dy, 0.1 + dy}, bz[2] = {-0.2 + dz, -0.2 + dz}, area[2] = {5e-4, 5e-4};
    return Create_Xmasque_RC_Section(7, 4, y, z, 2, by, bz, area, builtin("B25"), builtin("BSt 500 SA"));
}

bool all_zero(const XmasqueSectionResult &r)
{
    for (double v : r.v)
        if (v != 0.0)
            return false;
    return true;
}

int internal(const void *element)
{
    return Get_Xmasque_Element_Internal_Number(static_cast<const XmasqueElement *>(element));
}

// ---- building

TEST(XmqRC, CreateNumbersElementsInTheOrderOfAdding)
{
    const double y[4] = {0, 30, 30, 0}, z[4] = {0, 0, 50, 50};
    const double by[4] = {5, 25, 25, 5}, bz[4] = {5, 5, 45, 45}, area[4] = {3.14, 3.14, 3.14, 3.14};
    XmasqueSection *s = Create_Xmasque_RC_Section(1, 4, y, z, 4, by, bz, area, builtin("B25"), builtin("BSt 500 S"));
    ASSERT_NE(nullptr, s);
    ASSERT_EQ(2, Get_Xmasque_Law_Count(s));
    ASSERT_EQ(5, Get_Xmasque_Group_Count(s));
    ASSERT_EQ(8, Get_Xmasque_Node_Count(s));
    ASSERT_EQ(4, Get_Xmasque_Edge_Count(s));
    EXPECT_EQ(1, internal(Get_Xmasque_Law(s, 0)));
    EXPECT_EQ(2, internal(Get_Xmasque_Law(s, 1)));
    EXPECT_EQ(3, internal(Get_Xmasque_Group(s, 0)));
    // node 1, node 2, edge 1, node 3, edge 2, node 4, edge 3, edge 4
    EXPECT_EQ(4, internal(Get_Xmasque_Node(s, 0)));
    EXPECT_EQ(5, internal(Get_Xmasque_Node(s, 1)));
    EXPECT_EQ(6, internal(Get_Xmasque_Edge(s, 0)));
    EXPECT_EQ(7, internal(Get_Xmasque_Node(s, 2)));
    EXPECT_EQ(8, internal(Get_Xmasque_Edge(s, 1)));
    EXPECT_EQ(9, internal(Get_Xmasque_Node(s, 3)));
    EXPECT_EQ(10, internal(Get_Xmasque_Edge(s, 2)));
    EXPECT_EQ(11, internal(Get_Xmasque_Edge(s, 3)));
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(12 + 2 * i, internal(Get_Xmasque_Node(s, 4 + i)));
        EXPECT_EQ(13 + 2 * i, internal(Get_Xmasque_Group(s, 1 + i)));
        EXPECT_EQ(i + 1, Get_Xmasque_Element_Number(&Get_Xmasque_Node(s, i)->header));
        EXPECT_EQ(i + 1, Get_Xmasque_Element_Number(&Get_Xmasque_Node(s, 4 + i)->header));
        EXPECT_EQ(i + 1, Get_Xmasque_Element_Number(&Get_Xmasque_Edge(s, i)->header));
        EXPECT_EQ(i + 2, Get_Xmasque_Element_Number(&Get_Xmasque_Group(s, 1 + i)->header));
    }
    EXPECT_EQ(1, Get_Xmasque_Element_Number(&Get_Xmasque_Group(s, 0)->header));
    // The copies keep the use count 1 of the built-in records.
    EXPECT_EQ(2, Get_Xmasque_Element_Use(&Get_Xmasque_Law(s, 0)->header));
    EXPECT_EQ(5, Get_Xmasque_Element_Use(&Get_Xmasque_Law(s, 1)->header));
    EXPECT_STREQ("BSt 500 S", Get_Xmasque_Law(s, 1)->name);
    Free_Xmasque_Section(s);
}

TEST(XmqRC, CreateWithoutPolygonOrBarsAndRefusedInput)
{
    const double y[4] = {0, 30, 30, 0}, z[4] = {0, 0, 50, 50};
    const double by[2] = {5, 25}, bz[2] = {5, 5}, area[2] = {3.14, 3.14};
    // A polygon needs its concrete law.
    EXPECT_EQ(nullptr, Create_Xmasque_RC_Section(1, 4, y, z, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(nullptr, Create_Xmasque_RC_Section(1, 0, nullptr, nullptr, 2, by, bz, area, nullptr, nullptr));
    // Bars only: the concrete law defaults to "B25".
    XmasqueSection *s =
        Create_Xmasque_RC_Section(1, 0, nullptr, nullptr, 2, by, bz, area, nullptr, builtin("BSt 500 SA"));
    ASSERT_NE(nullptr, s);
    ASSERT_EQ(2, Get_Xmasque_Law_Count(s));
    EXPECT_STREQ("B25", Get_Xmasque_Law(s, 0)->name);
    EXPECT_STREQ("BSt 500 SA", Get_Xmasque_Law(s, 1)->name);
    ASSERT_EQ(2, Get_Xmasque_Group_Count(s));
    EXPECT_EQ(2, Get_Xmasque_Element_Number(&Get_Xmasque_Group(s, 0)->header));
    EXPECT_EQ(3, Get_Xmasque_Element_Number(&Get_Xmasque_Group(s, 1)->header));
    EXPECT_EQ(1, Get_Xmasque_Element_Number(&Get_Xmasque_Node(s, 0)->header));
    EXPECT_EQ(2, Get_Xmasque_Element_Number(&Get_Xmasque_Node(s, 1)->header));
    Free_Xmasque_Section(s);
    // Not finite, negative areas: refused.
    const double bad_z[4] = {0, 0, NAN, 50}, bad_area[2] = {3.14, -1.0};
    EXPECT_EQ(nullptr,
              Create_Xmasque_RC_Section(1, 4, y, bad_z, 0, nullptr, nullptr, nullptr, builtin("B25"), nullptr));
    EXPECT_EQ(nullptr,
              Create_Xmasque_RC_Section(1, 4, y, z, 2, by, bz, bad_area, builtin("B25"), builtin("BSt 500 SA")));
}

TEST(XmqRC, StrainPlaneForForces)
{
    XmasqueSection *s = make_beam();
    const XmasqueForces f = {{-300.0, -120.0, 10.0, 0.0}};
    XmasqueStrainPlane p;
    ASSERT_EQ(1, Calc_Xmasque_Strain_Plane(s, &f, &p));
    XmasqueForces got;
    ASSERT_EQ(1, Calc_Xmasque_Section_Forces(s, &p, 1.0, &got));
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(f.v[i], got.v[i], 1e-3);
    EXPECT_EQ(0, Calc_Xmasque_Strain_Plane(s, &f, nullptr));
    Free_Xmasque_Section(s);
}

// ---- the dispatcher

TEST(XmqRC, DispatchNeedsACurrentSectionThatStillLives)
{
    XmasqueSectionResult r;
    const double in[6] = {-100, -50, 0, 0, 0, 0};
    std::memset(&r, 0x7f, sizeof r);
    EXPECT_EQ(0, Calc_Xmasque_Current_Section_Result(3, in, &r));
    EXPECT_TRUE(all_zero(r));
    EXPECT_EQ(0, Release_Xmasque_Current_Section());
    EXPECT_EQ(0, Set_Xmasque_Current_Section(nullptr, 1, 1));

    XmasqueSection *s = make_beam();
    ASSERT_EQ(1, Set_Xmasque_Current_Section(s, 1, 1));
    EXPECT_EQ(1, Calc_Xmasque_Current_Section_Result(3, in, &r));
    EXPECT_EQ(0, Calc_Xmasque_Current_Section_Result(6, in, &r)); // no such case
    EXPECT_TRUE(all_zero(r));
    const double nan_in[6] = {NAN, -50, 0, 0, 0, 0};
    EXPECT_EQ(0, Calc_Xmasque_Current_Section_Result(3, nan_in, &r));
    // Freeing the current section makes it no longer current.
    Free_Xmasque_Section(s);
    EXPECT_EQ(0, Calc_Xmasque_Current_Section_Result(3, in, &r));
    EXPECT_TRUE(all_zero(r));
    EXPECT_EQ(0, Release_Xmasque_Current_Section());
}

// Case 3 at the hand-calculated capacity (N = -200 kN, M = 227.0 kNm, see
// the ultimate-state tests): λ = 1, the record's forces, strains, neutral
// axis and point stresses.
TEST(XmqRC, UltimateCaseFillsTheRecord)
{
    XmasqueSection *s = make_beam();
    ASSERT_EQ(1, Set_Xmasque_Current_Section(s, 1, 1));
    const double r_ = 2.0 / 3.5, alpha = 1 - r_ / 3, beta = 1 - (0.5 - r_ * r_ / 12) / alpha;
    const double x = 700.0 / (alpha * 0.3 * FC), m_rd = 700.0 * (0.25 - beta * x) + 500.0 * 0.2;
    const double in[6] = {-200.0, -m_rd, 0, 0, 0, 0};
    XmasqueSectionResult r;
    ASSERT_EQ(1, Calc_Xmasque_Current_Section_Result(3, in, &r));
    EXPECT_EQ(-200.0, r.v[0]);
    EXPECT_EQ(-m_rd, r.v[1]);
    EXPECT_NEAR(1.0, r.v[XMASQUE_RC_LOAD_FACTOR], 0.005);
    EXPECT_NEAR(-200.0, r.v[XMASQUE_RC_N], 0.5);
    EXPECT_NEAR(-m_rd, r.v[XMASQUE_RC_N + 1], 0.005 * m_rd);
    EXPECT_NEAR(270.0, r.v[XMASQUE_RC_ANGLE], 1e-4);
    EXPECT_NEAR(-3.5, r.v[XMASQUE_RC_STEEL_MIN + 1], 1e-5); // concrete minimum
    EXPECT_NEAR(3.5 * (0.45 - x) / x, r.v[XMASQUE_RC_STEEL_MIN + 3], 0.03);
    // The neutral axis runs along y at depth x below the top.
    EXPECT_NEAR(0.0, std::remainder(r.v[XMASQUE_RC_AXIS_ANGLE], 180.0), 1e-4);
    EXPECT_NEAR(0.25 - x, r.v[XMASQUE_RC_AXIS_Y + 1], 0.005 * x);
    EXPECT_EQ(0.0, r.v[XMASQUE_RC_YC]);
    EXPECT_EQ(0.0, r.v[XMASQUE_RC_YC + 1]);
    // Points: the polygon's four corners, then the two bars.
    const double stress[6] = {0, 0, -FC, -FC, FY, FY};
    for (int k = 0; k < 6; k++)
        EXPECT_NEAR(stress[k], r.v[XMASQUE_RC_STRESS + k], 1e-6 * FY) << k;
    EXPECT_NEAR(-3.5, r.v[XMASQUE_RC_STRAIN + 2], 1e-5);
    EXPECT_EQ(0.0, r.v[XMASQUE_RC_STRESS + 6]);
    Free_Xmasque_Section(s);
}

// Case 2 gives the plane of the forces; moment mode 0 takes the input
// moments about the origin; case 1 inputs (angle and strains) are never
// converted as moments.
TEST(XmqRC, ForceCaseAndMomentModes)
{
    XmasqueSection *s = make_beam(true); // concrete centroid (0.15, 0.25)
    const double n = -300.0, my = -80.0, mz = 15.0;
    const double about_centroid[6] = {n, my, mz, 0, 0, 0};
    const double about_origin[6] = {n, my + 0.25 * n, mz - 0.15 * n, 0, 0, 0};
    XmasqueSectionResult a, b;
    ASSERT_EQ(1, Set_Xmasque_Current_Section(s, 1, 1));
    ASSERT_EQ(1, Calc_Xmasque_Current_Section_Result(2, about_centroid, &a));
    ASSERT_EQ(1, Set_Xmasque_Current_Section(s, 0, 1));
    ASSERT_EQ(1, Calc_Xmasque_Current_Section_Result(2, about_origin, &b));
    for (int i = 0; i < 3; i++) {
        EXPECT_NEAR(about_centroid[i], a.v[XMASQUE_RC_N + i], 1e-3);
        EXPECT_NEAR(a.v[i], b.v[i], 1e-9);
        EXPECT_NEAR(a.v[XMASQUE_RC_N + i], b.v[XMASQUE_RC_N + i], 1e-3);
    }
    EXPECT_NEAR(0.15, a.v[XMASQUE_RC_YC], 1e-12);
    EXPECT_NEAR(0.25, a.v[XMASQUE_RC_YC + 1], 1e-12);

    // Case 1 in both modes: -3.5 at the top, 10 at the steel (I3 = 0) or at
    // the bottom concrete edge (I3 = 1).
    const double steel[6] = {270.0, -3.5, 10.0, 0, 0, 0}, concrete[6] = {270.0, -3.5, 10.0, 1, 0, 0};
    XmasqueSectionResult c;
    ASSERT_EQ(1, Calc_Xmasque_Current_Section_Result(1, steel, &b));
    EXPECT_NEAR(10.0, b.v[XMASQUE_RC_STEEL_MIN + 3], 1e-9);
    ASSERT_EQ(1, Set_Xmasque_Current_Section(s, 1, 1));
    ASSERT_EQ(1, Calc_Xmasque_Current_Section_Result(1, steel, &a));
    EXPECT_NEAR(10.0, a.v[XMASQUE_RC_STEEL_MIN + 3], 1e-9);
    EXPECT_NEAR(-3.5, a.v[XMASQUE_RC_STEEL_MIN + 1], 1e-9);
    ASSERT_EQ(1, Calc_Xmasque_Current_Section_Result(1, concrete, &c));
    EXPECT_NEAR(10.0, c.v[XMASQUE_RC_STEEL_MIN + 2], 1e-9);                     // concrete maximum
    EXPECT_NEAR(-3.5 + 13.5 * 0.45 / 0.5, c.v[XMASQUE_RC_STEEL_MIN + 3], 1e-9); // steel
    Free_Xmasque_Section(s);
}

// Case 5 for -3.5 ‰ at the top and 10 ‰ at the steel: compression depth
// x = 3.5/13.5 d, effective depth d = 0.45, the steel yields (500 kN) and
// the concrete block carries α b x fc at β x below the top.
TEST(XmqRC, ResultantCase)
{
    XmasqueSection *s = make_beam();
    ASSERT_EQ(1, Set_Xmasque_Current_Section(s, 1, 1));
    const double in[6] = {270.0, -3.5, 10.0, 0, 0, 0};
    XmasqueSectionResult r;
    ASSERT_EQ(1, Calc_Xmasque_Current_Section_Result(5, in, &r));
    const double x = 3.5 / 13.5 * 0.45, rr = 2.0 / 3.5, alpha = 1 - rr / 3, beta = 1 - (0.5 - rr * rr / 12) / alpha;
    EXPECT_NEAR(500.0, std::fabs(r.v[3]), 1e-6);
    EXPECT_NEAR(-0.2, r.v[5], 1e-9);
    EXPECT_NEAR(alpha * 0.3 * x * FC, std::fabs(r.v[6]), 1e-6 * 500);
    EXPECT_NEAR(0.25 - beta * x, r.v[8], 1e-6);
    EXPECT_NEAR(0.45 - beta * x, r.v[XMASQUE_RC_LEVER_ARM], 1e-6);
    EXPECT_NEAR(x, r.v[XMASQUE_RC_DEPTH], 1e-9);
    EXPECT_NEAR(0.45, r.v[XMASQUE_RC_EFFECTIVE_DEPTH], 1e-9);
    for (int i = 13; i <= 16; i++)
        EXPECT_EQ(0.0, r.v[i]);
    Free_Xmasque_Section(s);
}

// The extreme points: the most compressed concrete point and the most
// stretched bar; one side in the wrong sign stores (0, 0) for the other, a
// section without groups the far point and (0, 0).
TEST(XmqRC, ExtremeStrainPoints)
{
    XmasqueSection *s = make_beam();
    struct Case {
        XmasqueStrainPlane plane;
        double want[4];
    } cases[] = {
        // The gradient points down and a little to +y: no ties.
        {{{3 * HALF_PI + 0.1, 0.0, 10.0, 0.0}}, {-0.15, 0.25, 0.1, -0.2}}, // top compressed, bars stretched
        {{{3 * HALF_PI + 0.1, -5.0, 1.0, 0.0}}, {-0.15, 0.25, 0.0, 0.0}},  // all compressed
        {{{3 * HALF_PI + 0.1, 5.0, 1.0, 0.0}}, {0.0, 0.0, 0.1, -0.2}},     // all stretched
    };
    for (const Case &c : cases) {
        XmasqueSectionResult r;
        std::memset(&r, 0, sizeof r);
        ASSERT_EQ(1, Find_Xmasque_Extreme_Strain_Points(s, &c.plane, &r));
        for (int i = 0; i < 4; i++)
            EXPECT_NEAR(c.want[i], r.v[13 + i], 1e-12) << c.plane.v[1] << " " << i;
    }
    Free_Xmasque_Section(s);
    XmasqueSection *empty = Create_Xmasque_Section(1, 0);
    XmasqueSectionResult r;
    std::memset(&r, 0, sizeof r);
    const XmasqueStrainPlane p = {{0.0, -1.0, 0.0, 0.0}};
    ASSERT_EQ(1, Find_Xmasque_Extreme_Strain_Points(empty, &p, &r));
    EXPECT_EQ(1e10, r.v[13]);
    EXPECT_EQ(1e10, r.v[14]);
    EXPECT_EQ(0.0, r.v[15]);
    EXPECT_EQ(0.0, r.v[16]);
    Free_Xmasque_Section(empty);
}

// A section of more than 256 points is refused, never written past the record.
TEST(XmqRC, MoreThan256PointsAreRefused)
{
    std::vector<double> y(300), z(300);
    for (int i = 0; i < 300; i++) {
        y[i] = 0.3 * std::cos(TWO_PI * i / 300);
        z[i] = 0.3 * std::sin(TWO_PI * i / 300);
    }
    XmasqueSection *s =
        Create_Xmasque_RC_Section(1, 300, y.data(), z.data(), 0, nullptr, nullptr, nullptr, builtin("B25"), nullptr);
    ASSERT_NE(nullptr, s);
    XmasqueSectionResult r;
    const XmasqueStrainPlane p = {{0.0, -1.0, 0.0, 0.0}};
    EXPECT_EQ(0, Fill_Xmasque_Point_Results(s, &p, &r));
    ASSERT_EQ(1, Set_Xmasque_Current_Section(s, 1, 1));
    const double in[6] = {0.0, -2.0, -1.0, 1, 0, 0};
    EXPECT_EQ(0, Calc_Xmasque_Current_Section_Result(1, in, &r));
    EXPECT_TRUE(all_zero(r));
    Free_Xmasque_Section(s);
}

// A circle gives the 32 points of its equal-area 32-gon (in the other order
// for a hole); bars and polygon corners their nodes.
TEST(XmqRC, PointResultsOfACircle)
{
    XmasqueSection *s = Create_Xmasque_Section(1, 0);
    XmasqueLaw *concrete = xmqfix::add_builtin_copy(s, "B25");
    XmasqueNode *c = Create_Xmasque_Node(1, 0.1, 0.0);
    Add_Xmasque_Node(s, c);
    XmasqueGroup *disc = Create_Xmasque_Circle_Group(1, concrete, c, 0.2);
    Add_Xmasque_Group(s, disc);
    XmasqueGroup *hole = Create_Xmasque_Circle_Group(2, concrete, c, -0.05);
    Add_Xmasque_Group(s, hole);
    const XmasqueStrainPlane p = {{0.0, -1.0, 2.0, 0.0}}; // strain -1 + 2 y
    XmasqueSectionResult r;
    std::memset(&r, 0, sizeof r);
    ASSERT_EQ(1, Fill_Xmasque_Point_Results(s, &p, &r));
    const double step = TWO_PI / 32, k = std::sqrt(step / std::sin(step));
    EXPECT_NEAR(-1.0 + 2.0 * (0.1 + 0.2 * k), r.v[XMASQUE_RC_STRAIN + 0], 1e-12);
    EXPECT_NEAR(-1.0 + 2.0 * 0.1, r.v[XMASQUE_RC_STRAIN + 8], 1e-12);
    EXPECT_NEAR(-1.0 + 2.0 * (0.1 - 0.2 * k), r.v[XMASQUE_RC_STRAIN + 16], 1e-12);
    // The hole runs from k = 31 down to 0.
    EXPECT_NEAR(-1.0 + 2.0 * (0.1 + 0.05 * k * std::cos(31 * step)), r.v[XMASQUE_RC_STRAIN + 32], 1e-12);
    EXPECT_NEAR(-1.0 + 2.0 * (0.1 + 0.05 * k), r.v[XMASQUE_RC_STRAIN + 63], 1e-12);
    double sigma;
    Calc_Xmasque_Law_Stress(concrete, r.v[XMASQUE_RC_STRAIN + 16], &sigma);
    EXPECT_EQ(sigma, r.v[XMASQUE_RC_STRESS + 16]);
    EXPECT_EQ(0.0, r.v[XMASQUE_RC_STRAIN + 64]);
    Free_Xmasque_Section(s);
}

// ---- the design factor

// The beam with its bars weighted: the force factor scales the steel.
XmasqueSection *make_weighted_beam()
{
    XmasqueSection *s = make_beam();
    const XmasqueGroupWeight w = {1, 1.0};
    XmasqueGroupWeight old;
    for (int i = 1; i < Get_Xmasque_Group_Count(s); i++)
        Swap_Xmasque_Group_Weight(&old, Get_Xmasque_Group(s, i), &w);
    return s;
}

double lambda_at(XmasqueSection *s, const XmasqueForces &f, double factor, XmasqueStrainPlane *plane = nullptr)
{
    XmasqueStrainResult r = {};
    EXPECT_NE(0, Calc_Xmasque_Ultimate_State(s, &f, factor, &CTL, &r, 0));
    if (plane)
        *plane = r.plane;
    return r.load_factor;
}

// The factor found carries γ F at the ultimate state: with γ given and with
// the DIN rule from the steel strain of the plane.
TEST(XmqDesignFactor, FactorCarriesGammaTimesTheForces)
{
    XmasqueSection *s = make_weighted_beam();
    const XmasqueForces f = {{-200.0, -150.0, 0.0, 0.0}};
    for (double gamma : {1.75, 0.0}) {
        const XmasqueDesignParams p = {0.0, 10.0, 0.0, gamma};
        XmasqueDesignResult r = {};
        ASSERT_EQ(1, Calc_Xmasque_DIN1045_Design_Factor(s, &f, &p, &CTL, &r)) << gamma;
        EXPECT_EQ(XMASQUE_DESIGN_FOUND, r.outcome);
        ASSERT_GT(r.factor, 0.0);
        XmasqueStrainPlane plane;
        const double lambda = lambda_at(s, f, r.factor, &plane);
        XmasqueExtremeStrains e;
        ASSERT_EQ(1, Calc_Xmasque_Extreme_Strains(s, &plane, &e));
        const double g = gamma > 0 ? gamma : Calc_Xmasque_DIN1045_Gamma(e.steel_max);
        EXPECT_NEAR(1.0, lambda / g, 0.0015) << gamma;
        EXPECT_GT(r.state.iterations, 0);
    }
    EXPECT_EQ(nullptr, Get_Xmasque_Iter_State()->section);
    Free_Xmasque_Section(s);
}

// Bounds: f_max already right (no search), too small (outcome 2), f_min too
// large (outcome 1); f_min < 0 counts as 0, f_max < f_min as f_min.
TEST(XmqDesignFactor, Bounds)
{
    XmasqueSection *s = make_weighted_beam();
    const XmasqueForces f = {{-200.0, -150.0, 0.0, 0.0}};
    const XmasqueDesignParams open = {0.0, 10.0, 0.0, 1.75};
    XmasqueDesignResult found = {};
    ASSERT_EQ(1, Calc_Xmasque_DIN1045_Design_Factor(s, &f, &open, &CTL, &found));
    const double fs = found.factor;

    struct Case {
        XmasqueDesignParams p;
        int outcome;
        double factor;
    } cases[] = {
        {{0.0, fs, 0.0, 1.75}, XMASQUE_DESIGN_FOUND, fs},
        {{0.0, 0.5 * fs, 0.0, 1.75}, XMASQUE_DESIGN_AT_MAX, 0.5 * fs},
        {{2.0 * fs, 10.0, 0.0, 1.75}, XMASQUE_DESIGN_AT_MIN, 2.0 * fs},
        {{-1.0, 10.0, 0.0, 1.75}, XMASQUE_DESIGN_FOUND, fs},
        {{3.0 * fs, 1.0 * fs, 0.0, 1.75}, XMASQUE_DESIGN_AT_MIN, 3.0 * fs},
    };
    for (const Case &c : cases) {
        XmasqueDesignResult r = {};
        EXPECT_EQ(1, Calc_Xmasque_DIN1045_Design_Factor(s, &f, &c.p, &CTL, &r)) << c.p.f_min << " " << c.p.f_max;
        EXPECT_EQ(c.outcome, r.outcome) << c.p.f_min << " " << c.p.f_max;
        EXPECT_NEAR(c.factor, r.factor, 2e-3 * fs) << c.p.f_min << " " << c.p.f_max;
    }
    XmasqueDesignResult r = {};
    EXPECT_EQ(0, Calc_Xmasque_DIN1045_Design_Factor(nullptr, &f, &open, &CTL, &r));
    EXPECT_EQ(0, Calc_Xmasque_DIN1045_Design_Factor(s, nullptr, &open, &CTL, &r));
    EXPECT_EQ(0, Calc_Xmasque_DIN1045_Design_Factor(s, &f, nullptr, &CTL, &r));
    EXPECT_EQ(0, Calc_Xmasque_DIN1045_Design_Factor(s, &f, &open, &CTL, nullptr));
    const XmasqueDesignParams nan = {0.0, NAN, 0.0, 1.75};
    EXPECT_EQ(0, Calc_Xmasque_DIN1045_Design_Factor(s, &f, &nan, &CTL, &r));
    Free_Xmasque_Section(s);
}

// The direct solve in the plane and ln f converges from neighbouring states,
// also for factors far from 1 (bars of 0.5 cm², so that the factor found
// runs from 0.1 to 18).
TEST(XmqDesignFactor, DirectSolveConvergesAwayFromFactorOne)
{
    const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
    const double by[2] = {-0.1, 0.1}, bz[2] = {-0.2, -0.2}, area[2] = {0.5e-4, 0.5e-4};
    XmasqueSection *s = Create_Xmasque_RC_Section(7, 4, y, z, 2, by, bz, area, builtin("B25"), builtin("BSt 500 SA"));
    const XmasqueGroupWeight w = {1, 1.0};
    XmasqueGroupWeight old;
    for (int i = 1; i < Get_Xmasque_Group_Count(s); i++)
        Swap_Xmasque_Group_Weight(&old, Get_Xmasque_Group(s, i), &w);
    for (double k : {0.01, 0.3, 0.6, 1.2}) {
        const XmasqueForces f = {{-20.0 * k, -150.0 * k, 10.0 * k, 0.0}};
        const XmasqueDesignParams p = {0.0, 1000.0, 0.0, 1.75};
        XmasqueDesignResult search = {};
        ASSERT_EQ(1, Calc_Xmasque_DIN1045_Design_Factor(s, &f, &p, &CTL, &search)) << k;
        ASSERT_EQ(XMASQUE_DESIGN_FOUND, search.outcome) << k;
        for (double m : {0.7, 1.3, 2.0}) {
            XmasqueStrainPlane start;
            (void)lambda_at(s, f, m * search.factor, &start);
            XmasqueDesignResult direct = {};
            ASSERT_EQ(1, Solve_Xmasque_DIN1045_Factor(s, &f, &p, &CTL, m * search.factor, &start, &direct))
                << k << " " << m;
            EXPECT_NEAR(search.factor, direct.factor, 2e-3 * search.factor) << k << " " << m;
            EXPECT_NEAR(1.75, direct.state.load_factor, 1e-4) << k << " " << m;
        }
    }
    Free_Xmasque_Section(s);
}

// Case 4 of the dispatcher: reinforcement ratio 0 % as lower bound sends the
// calculation to the design factor search; its factor carries γ F.
TEST(XmqDesignFactor, FactorCaseOfTheDispatcher)
{
    XmasqueSection *s = make_weighted_beam();
    ASSERT_EQ(1, Set_Xmasque_Current_Section(s, 1, 1));
    const double in[6] = {-200.0, -150.0, 0.0, 1.75, 0.0, 0.1}; // γ, ρ_min %, ρ_max factor
    XmasqueSectionResult r;
    ASSERT_EQ(1, Calc_Xmasque_Current_Section_Result(4, in, &r));
    const double factor = r.v[XMASQUE_RC_FORCE_FACTOR];
    ASSERT_GT(factor, 0.0);
    const XmasqueForces f = {{-200.0, -150.0, 0.0, 0.0}};
    EXPECT_NEAR(1.75, lambda_at(s, f, factor), 0.003);
    EXPECT_NEAR(1.75, r.v[XMASQUE_RC_LOAD_FACTOR], 0.003);
    // The result forces are those of the plane per unit load: F itself.
    EXPECT_NEAR(-200.0, r.v[XMASQUE_RC_N], 0.5);
    EXPECT_NEAR(-150.0, r.v[XMASQUE_RC_N + 1], 0.5);
    EXPECT_EQ(0.0, r.v[XMASQUE_RC_AXIS_ANGLE]);

    // With a lower bound that already has a reserve the factor is scaled
    // down once by λ/γ.
    const double as = 10e-4, ac = 0.15;
    const XmasqueDesignParams p = {1.5, 100.0, as, 1.75};
    const double values[3] = {ac, 0.0, 0.0};
    XmasqueSectionResult q;
    std::memset(&q, 0, sizeof q);
    const XmasqueForces small = {{-100.0, -60.0, 0.0, 0.0}};
    const double lambda = lambda_at(s, small, 1.5);
    ASSERT_GT(lambda / 1.75, 1.0);
    ASSERT_EQ(1, Calc_Xmasque_Factor_Result_From_Values(s, &small, &p, values, &q));
    EXPECT_NEAR(1.5 / (lambda / 1.75), q.v[XMASQUE_RC_FORCE_FACTOR], 1e-9);
    // Without reinforcement the first step does not apply.
    const XmasqueDesignParams none = {1.5, 100.0, 0.0, 1.75};
    EXPECT_EQ(0, Calc_Xmasque_Factor_Result_From_Values(s, &small, &none, values, &q));
    Free_Xmasque_Section(s);
}

} // namespace

} } // namespace xmqrc_test
