// Numeric helpers: rounding, snapping, point groups, bolt groups, epsilon.
#include "stahl_ec3/numeric.h"

#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>
#include <climits>
#include <cmath>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace numeric_test { namespace {

namespace {

const std::string Head = "\n#SHOWPARA\n0x0\n4\n-1\n";
const std::string Tail = "#END_OF_TEXT\n0x0\n-1\n";

// Four bolts at (±30, ±40) mm.
const double Quad_Y[] = {-30, 30, 30, -30};
const double Quad_Z[] = {-40, -40, 40, 40};

// Bolt `index` of the group (outside the group: the largest force) and the
// moment the group cannot take into *rest.
GroupBoltForce Group_Bolt(int n, const double y[], const double z[], const double f[], double vy, double vz,
                          double mx, double yl, double zl, int index, int mode, double *rest = nullptr)
{
    const BoltGroupForces g = Calc_Bolt_Group_Forces(n, y, z, f, vy, vz, mx, yl, zl, mode);
    if (rest)
        *rest = g.rest;
    return Calc_Group_Bolt_Force(g, y, z, f, index);
}

// The lines of bolt `index` at the print level.
void Print_Group_Bolt(FILE *file, int level, int n, const double y[], const double z[], double vy, double vz,
                      double yl, int index)
{
    const BoltGroupForces g = Calc_Bolt_Group_Forces(n, y, z, nullptr, vy, vz, 0, yl, 0, BOLT_GROUP_POLAR);
    Print_Bolt_Group_Force(file, level, g, Calc_Group_Bolt_Force(g, y, z, nullptr, index));
}

} // namespace

TEST(Numeric, RoundToIntAddsFiveNinths)
{
    const double cases[][2] = {{2.5, 3},    {2.44, 2}, {2.45, 3},  {-0.45, -1}, {0.45, 1},
                               {0.44, 0},   {-1.45, -2}, {0.0, 0}, {-0.44, 0},  {1e6 + 0.4, 1e6}};
    for (const auto &c : cases)
        EXPECT_EQ(Round_To_Int(c[0]), (int)c[1]) << c[0];
    // Outside the int range and without a number the result stays defined.
    EXPECT_EQ(Round_To_Int(1e300), INT_MAX);
    EXPECT_EQ(Round_To_Int(-1e300), -INT_MAX);
    EXPECT_EQ(Round_To_Int(INFINITY), INT_MAX);
    EXPECT_EQ(Round_To_Int(NAN), 0);
    EXPECT_EQ(Round_To_Int(2147483646.2), 2147483646);
}

TEST(Numeric, SnapUnitValue)
{
    const double cases[][2] = {{0.9995, 1.0}, {-1.0008, -1.0}, {0.0012, 0.0012}, {-0.0009, 0.0},
                               {1.0011, 1.0011}, {0.5, 0.5}};
    for (const auto &c : cases)
        EXPECT_EQ(Snap_Unit_Value(c[0]), c[1]) << c[0];
}

TEST(Numeric, PointGroupAboutEachReference)
{
    const double y[] = {0, 10}, z[] = {0, 0}, w[] = {1, 3};
    struct Case {
        int mode;
        double yc, a, sy, sz;
    } cases[] = {
        // weights 1 and 3: centroid at 7.5; Σw(y - 7.5)² = 56.25 + 3 · 6.25
        {POINT_GROUP_CENTROID, 7.5, 4, 0, 75},
        {POINT_GROUP_ORIGIN, 7.5, 4, 0, 300},
        {POINT_GROUP_GIVEN, 7.5, 4, 100, 100}, // about (10, 5)
    };
    for (const Case &c : cases) {
        double yc = -1, zc = -1, a = -1, sy = -1, sz = -1, ip = -1;
        Calc_Point_Group_Inertia(2, y, z, w, &yc, &zc, &a, &sy, &sz, &ip, c.mode, 10, 5);
        EXPECT_DOUBLE_EQ(yc, c.yc) << c.mode;
        EXPECT_DOUBLE_EQ(zc, 0) << c.mode;
        EXPECT_DOUBLE_EQ(a, c.a) << c.mode;
        EXPECT_DOUBLE_EQ(sy, c.sy) << c.mode;
        EXPECT_DOUBLE_EQ(sz, c.sz) << c.mode;
        EXPECT_DOUBLE_EQ(ip, c.sy + c.sz) << c.mode;
    }
    // Without weights A is the count; missing places are skipped.
    double a = 0, ip = 0;
    Calc_Point_Group_Inertia(4, Quad_Y, Quad_Z, nullptr, nullptr, nullptr, &a, nullptr, nullptr, &ip, 0, 0, 0);
    EXPECT_EQ(a, 4);
    EXPECT_DOUBLE_EQ(ip, 10000);
    double yc = 9;
    Calc_Point_Group_Inertia(0, Quad_Y, Quad_Z, nullptr, &yc, nullptr, &a, nullptr, nullptr, &ip, 0, 0, 0);
    EXPECT_EQ(yc, 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(ip, 0);
}

TEST(Numeric, EccentricShearOnFourBolts)
{
    // V_z = 100 kN at y_L = 50 mm: M' = 5000 kNmm, I_p = 4 · (30² + 40²) = 10000 mm².
    // Bolts at y = +30: T_z = 25 + 5e6 · 30 / 1e4 N = 40 kN, |T_y| = 5e6 · 40 / 1e4 N = 20 kN.
    double rest = -1;
    const GroupBoltForce largest = Group_Bolt(4, Quad_Y, Quad_Z, nullptr, 0, 100000, 0, 50, 0, -1, BOLT_GROUP_POLAR,
                                              &rest);
    EXPECT_NEAR(largest.t, std::sqrt(40000.0 * 40000 + 20000.0 * 20000), 1e-6);
    EXPECT_EQ(rest, 0);
    // the first of the two bolts at y = +30 (bolts 2 and 3) that carry it
    EXPECT_EQ(largest.largest, 1);
    // a bolt index outside the group stands for the largest force
    const GroupBoltForce outside = Group_Bolt(4, Quad_Y, Quad_Z, nullptr, 0, 100000, 0, 50, 0, 4, BOLT_GROUP_POLAR);
    EXPECT_EQ(outside.bolt, -1);
    EXPECT_EQ(outside.t, largest.t);

    struct Case {
        int bolt, mode;
        double ty, tz;
    } cases[] = {
        {1, BOLT_GROUP_POLAR, 20000, 40000},
        {3, BOLT_GROUP_POLAR, -20000, 10000},
        {1, BOLT_GROUP_Y_ONLY, 0, 25000 + 5e6 * 30 / 3600}, // only the y distances carry the moment
        {1, BOLT_GROUP_Z_ONLY, 5e6 * 40 / 6400, 25000},     // only the z distances
    };
    for (const Case &c : cases) {
        const GroupBoltForce b = Group_Bolt(4, Quad_Y, Quad_Z, nullptr, 0, 100000, 0, 50, 0, c.bolt, c.mode);
        EXPECT_NEAR(b.ty, c.ty, 1e-6) << c.bolt << " " << c.mode;
        EXPECT_NEAR(b.tz, c.tz, 1e-6) << c.bolt << " " << c.mode;
        EXPECT_NEAR(b.t, std::hypot(c.ty, c.tz), 1e-6) << c.bolt << " " << c.mode;
    }
}

TEST(Numeric, BoltFactorsWeighTheShare)
{
    // Two bolts on the load line, the second one twice as stiff: shares 1/3 and 2/3.
    const double y[] = {0, 0}, z[] = {-10, 10}, f[] = {1, 2};
    const GroupBoltForce b = Group_Bolt(2, y, z, f, 0, 30000, 0, 0, 0, 1, BOLT_GROUP_POLAR);
    EXPECT_NEAR(b.tz, 20000, 1e-9);
    EXPECT_NEAR(b.t, 20000, 1e-9);
}

TEST(Numeric, NothingToDistribute)
{
    double rest = 5;
    const GroupBoltForce b = Group_Bolt(4, Quad_Y, Quad_Z, nullptr, 0.0005, -0.0005, 0.0009, 50, 0, 0, 0, &rest);
    EXPECT_EQ(b.t, 0);
    EXPECT_EQ(b.ty, 0);
    EXPECT_EQ(b.tz, 0);
    EXPECT_EQ(rest, 0);
    EXPECT_EQ(Group_Bolt(0, Quad_Y, Quad_Z, nullptr, 100, 100, 0, 0, 0, -1, 0).t, 0);
    // nothing resolved prints nothing
    EXPECT_FALSE(Calc_Bolt_Group_Forces(0, Quad_Y, Quad_Z, nullptr, 100, 100, 0, 0, 0, 0).resolved);
    testutil::Capture out;
    End_OLI_Para(nullptr);
    Print_Group_Bolt(out.f, 1, 0, Quad_Y, Quad_Z, 100, 100, 0, -1);
    End_OLI_Para(out.f);
    EXPECT_EQ(out.text(), "");
}

TEST(Numeric, BoltGroupPrintListMatchesGolden)
{
    testutil::Capture out;
    End_OLI_Para(nullptr);
    Set_OLI_Verdicts_Off(0);
    Print_Group_Bolt(out.f, 1, 4, Quad_Y, Quad_Z, 0, 100000, 50, -1);
    End_OLI_Para(out.f);
    EXPECT_GOLDEN("oli/boltgroup.oli", out.text());
}

TEST(Numeric, BoltLinesOfOneBolt)
{
    testutil::Capture out;
    struct Case {
        double vy, vz, yl;
        std::string forces;
    } cases[] = {
        {0, 100000, 50, "T\xCE\\y,2\xCEr = 20.00 kN \xCEtT\xCE\\z,2\xCEr = 40.00 kN \xCEtT\xCE\\2\xCEr = 44.72 kN\n"},
        {0, 100000, 0, "T\xCE\\2\xCEr = T\xCE\\z,2\xCEr = 25.00 kN\n"},
        {100000, 0, 0, "T\xCE\\2\xCEr = T\xCE\\y,2\xCEr = 25.00 kN\n"},
    };
    for (const Case &c : cases) {
        End_OLI_Para(nullptr);
        out.clear();
        Print_Group_Bolt(out.f, 0, 4, Quad_Y, Quad_Z, c.vy, c.vz, c.yl, 1);
        End_OLI_Para(out.f);
        EXPECT_EQ(out.text(), Head + " Punkt 2: \xCEty\xCE\\2\xCEr' = 30.0 mm \xCEtz\xCE\\2\xCEr' = -40.0 mm \xCEt" +
                                  c.forces + Tail)
            << c.vy << " " << c.vz << " " << c.yl;
    }
}

TEST(Numeric, SingleBoltCannotTakeTheMoment)
{
    testutil::Capture out;
    End_OLI_Para(nullptr);
    Set_OLI_Verdicts_Off(0);
    const double y[] = {0}, z[] = {0};
    double rest = 0;
    const double t = Group_Bolt(1, y, z, nullptr, 0, 10000, 0, 100, 0, -1, BOLT_GROUP_POLAR, &rest).t;
    Print_Group_Bolt(out.f, 0, 1, y, z, 0, 10000, 100, -1);
    End_OLI_Para(out.f);
    EXPECT_EQ(t, 10000);
    EXPECT_EQ(rest, 1e6);
    EXPECT_EQ(out.text(), Head +
                              " Maximale Beanspruchung  max T\xCE\\i\xCEr = T\xCE\\1\xCEr = 10.00 kN  bei 1 Schrauben\n"
                              " \xCE{C 1 165 75 165}I\xCE\\p\xCEr' = 0: Das Exzentrizit\x84tsmoment M' = 1.00 kNm kann "
                              "nicht aufgenommen werden (n\xCE\\x\xCEr\xCE/.\xCErn\xCE\\z\xCEr < 2) !\xCE{C 768}\n" +
                              Tail);
}

TEST(Numeric, EpsilonAndItsFormula)
{
    testutil::Capture out;
    struct Case {
        double fy, e, eps;
        const char *line;
    } cases[] = {
        {355, 210000, std::sqrt(235.0 / 355), " \xBE = (235/355)\xCE/0.5\xCEr = 0.814"},
        {355, 0, std::sqrt(235.0 / 355), " \xBE = (235/355)\xCE/0.5\xCEr = 0.814"},
        {355, 200000, std::sqrt(235.0 / 355 * 200000 / 210000),
         " \xBE = (235/355\xCE/.\xCEr200000/210000)\xCE/0.5\xCEr = 0.794"},
        {3000, 210000, std::sqrt(235.0 / 3000), " \xBE = 0.280"},
        {3000, 100000, std::sqrt(235.0 / 3000 * 100000 / 210000), " \xBE = (100000/210000)\xCE/0.5\xCEr = 0.193"},
    };
    for (const Case &c : cases) {
        End_OLI_Para(nullptr);
        out.clear();
        EXPECT_NEAR(Calc_Epsilon(c.fy, c.e, out.f), c.eps, 1e-12) << c.fy << " " << c.e;
        EXPECT_EQ(out.text(), Head + c.line) << c.fy << " " << c.e; // the line stays open for the caller
    }
    End_OLI_Para(nullptr);
    out.clear();
    EXPECT_EQ(Calc_Epsilon(0.0005, 210000, out.f), 0);
    EXPECT_EQ(Calc_Epsilon(-235, 210000, nullptr), 0);
    EXPECT_EQ(out.text(), "");
}

} } // namespace numeric_test
