// Section contours: loops and holes of models with their areas against
// closed-form values, circles, loops given point by point, point queries,
// graphic records, and the solid export.
#include "host/consts.h"
#include "kvixextr/seccheck/seccontour.h"
#include "kvixextr/seccheck/secparmod.h"
#include "kvixextr/seccheck/secsolid.h"
#include "secmodelfix.h"

#include <gtest/gtest.h>
#include <cmath>
#include <sstream>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace seccontour_test { namespace {

using secfix::ModelGuard;
using secfix::Record;

namespace {

// Area of a rounded rectangle: the corners cut by quarter circles of radius r.
double Rounded_Rect(double b, double h, double r)
{
    return b * h - (4 - PI) * r * r;
}

TEST(SecContour, FlatBarIsOneContourOfWidthTimesThickness)
{
    ModelGuard m(Build_Flat_Model(10, 1.5));
    for (int mode : {0, 1, 2}) {
        ASSERT_EQ(Build_Section_Contours(m.m, mode), 1) << mode;
        EXPECT_EQ(Get_Section_Contour_Hole_Count(0), 0);
        EXPECT_NEAR(Get_Section_Contour_Total_Area(), 15.0, 1e-9);
        EXPECT_NEAR(Get_Section_Contour(0)->area, 15.0, 1e-9);
        // Points relative to the centroid.
        double y_min, y_max, z_min, z_max;
        ASSERT_TRUE(Get_Section_Contour_Extent(&y_min, &y_max, &z_min, &z_max));
        EXPECT_NEAR(y_min, -0.75, 1e-9);
        EXPECT_NEAR(y_max, 0.75, 1e-9);
        EXPECT_NEAR(z_min, -5.0, 1e-9);
        EXPECT_NEAR(z_max, 5.0, 1e-9);
    }
}

TEST(SecContour, HollowSectionIsOneContourWithOneHoleOfOuterMinusInnerArea)
{
    // Without corner radii: exact rectangles.
    ModelGuard tube(Build_Rectangular_Tube_Model(20, 10, 1, 0.5));
    ASSERT_EQ(Build_Section_Contours(tube.m, 0), 1);
    EXPECT_EQ(Get_Section_Contour_Hole_Count(0), 1);
    EXPECT_NEAR(Get_Section_Contour_Total_Area(), 20 * 10 - 9 * 18, 1e-9);
    EXPECT_LT(Get_Section_Contour(0)->outer->next->area, 0.0);
    EXPECT_EQ(Get_Section_Contour_Loop_Size(0, 1), 4);
    // A rolled section with rounded corners: the arcs as bulges are exact.
    const double b = 12, h = 20, t = 0.8, r_o = 1.2, r_i = 0.8;
    const ProfilDataRecord rec =
        Record('R', 26, {{PDV_H, (float)h}, {PDV_B, (float)b}, {PDV_TW, (float)t}, {PDV_R, (float)r_o}, {PDV_R2, (float)r_i}});
    ModelGuard rhs(Build_ProfilData_Model(&rec));
    const double exact = Rounded_Rect(b, h, r_o) - Rounded_Rect(b - 2 * t, h - 2 * t, r_i);
    ASSERT_EQ(Build_Section_Contours(rhs.m, 2), 1);
    EXPECT_EQ(Get_Section_Contour_Hole_Count(0), 1);
    EXPECT_NEAR(Get_Section_Contour_Total_Area(), exact, 1e-4);
    // Points on the arcs give a little less.
    ASSERT_EQ(Build_Section_Contours(rhs.m, 1), 1);
    EXPECT_NEAR(Get_Section_Contour_Total_Area(), exact, 0.01);
}

TEST(SecContour, SeparatePlatesAreSeparateContours)
{
    ModelGuard m(Create_Profil_Model(4, 2));
    ASSERT_TRUE(Set_Profil_Model_Node(m.m, 0, 0, 0));
    ASSERT_TRUE(Set_Profil_Model_Node(m.m, 1, 10, 0));
    ASSERT_TRUE(Set_Profil_Model_Node(m.m, 2, 0, 20));
    ASSERT_TRUE(Set_Profil_Model_Node(m.m, 3, 10, 20));
    ASSERT_TRUE(Set_Profil_Model_Line(m.m, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0));
    ASSERT_TRUE(Set_Profil_Model_Line(m.m, 1, 2, 3, 0, 2, 2, 0, 0, 0, 0, 0, 0));
    ASSERT_EQ(Build_Section_Contours(m.m, 0), 2);
    EXPECT_NEAR(Get_Section_Contour(0)->area, 10.0, 1e-9);
    EXPECT_NEAR(Get_Section_Contour(1)->area, 20.0, 1e-9);
}

TEST(SecContour, ProfilesOfTheLettersGiveTheirAreaWithFillets)
{
    // An I-section with root radii: plates plus four fillets r²(1 - π/4).
    const double h = 20, b = 10, t_w = 0.6, t_f = 1.0, r = 1.2;
    const ProfilDataRecord rec = Record(
        'D', 1, {{PDV_H, (float)h}, {PDV_B, (float)b}, {PDV_TW, (float)t_w}, {PDV_TF, (float)t_f}, {PDV_R, (float)r}});
    ModelGuard m(Build_ProfilData_Model(&rec));
    const double exact = 2 * b * t_f + t_w * (h - 2 * t_f) + 4 * (float)r * (float)r * (1 - PI / 4);
    ASSERT_EQ(Build_Section_Contours(m.m, 2), 1);
    EXPECT_EQ(Get_Section_Contour_Hole_Count(0), 0);
    EXPECT_NEAR(Get_Section_Contour_Total_Area(), exact, 1e-4);
    // A circular hollow section as two half rings.
    const ProfilDataRecord chs = Record('K', 24, {{PDV_H, 10.0f}, {PDV_TW, 1.0f}});
    ModelGuard k(Build_ProfilData_Model(&chs));
    ASSERT_EQ(Build_Section_Contours(k.m, 2), 1);
    EXPECT_EQ(Get_Section_Contour_Hole_Count(0), 1);
    EXPECT_NEAR(Get_Section_Contour_Total_Area(), PI * (25 - 16), 1e-6);
}

TEST(SecContour, CircleOfDiameterTen)
{
    ASSERT_EQ(Build_Circle_Contour(10, 0), 1);
    EXPECT_EQ(Get_Section_Contour_Count(), 1);
    EXPECT_EQ(Get_Section_Contour_Loop_Size(0, 0), 24);
    EXPECT_NEAR(Get_Section_Contour_Total_Area(), 78.5398, 1e-4);
    double y, z, bulge;
    EXPECT_TRUE(Get_Section_Contour_Point(0, 0, 23, &y, &z, &bulge));
    EXPECT_FALSE(Get_Section_Contour_Point(0, 0, 24, &y, &z, &bulge)); // k equal to the count
    EXPECT_FALSE(Get_Section_Contour_Point(0, 1, 0, &y, &z, &bulge));
    EXPECT_FALSE(Get_Section_Contour_Point(1, 0, 0, &y, &z, &bulge));
    ASSERT_EQ(Build_Circle_Contour(10, 1), 1);
    EXPECT_EQ(Get_Section_Contour_Loop_Size(0, 0), 60);
    ASSERT_EQ(Build_Circle_Contour(10, 2), 1);
    ASSERT_EQ(Get_Section_Contour_Loop_Size(0, 0), 2);
    for (int k = 0; k < 2; k++) {
        ASSERT_TRUE(Get_Section_Contour_Point(0, 0, k, &y, &z, &bulge));
        EXPECT_DOUBLE_EQ(bulge, -5.0);
    }
    EXPECT_NEAR(Get_Section_Contour_Total_Area(), 78.5398, 1e-4);
    double y_min, y_max, z_min, z_max;
    ASSERT_TRUE(Get_Section_Contour_Extent(&y_min, &y_max, &z_min, &z_max));
    EXPECT_EQ(y_min, -5.0);
    EXPECT_EQ(z_max, 5.0);
    EXPECT_EQ(Build_Circle_Contour(0, 0), 0);
    EXPECT_EQ(Build_Circle_Contour(NAN, 0), 0);
    EXPECT_EQ(Get_Section_Contour_Count(), 0);
    EXPECT_FALSE(Get_Section_Contour_Extent(&y_min, &y_max, &z_min, &z_max));
}

TEST(SecContour, LoopsGivenPointByPointAreOrientedAndSorted)
{
    using P = std::pair<double, double>;
    ASSERT_TRUE(Begin_Section_Contours(3, 2));
    // An outer square entered clockwise (negative area) with a positive orientation.
    Next_Section_Contour_Loop();
    for (P p : {P{0, 0}, P{0, 10}, P{10, 10}, P{10, 0}})
        Add_Section_Contour_Point(p.first, p.second, 0);
    Close_Section_Contour_Loop(1);
    // A hole entered anticlockwise with a negative orientation.
    Next_Section_Contour_Loop();
    for (P p : {P{2, 2}, P{4, 2}, P{4, 4}, P{2, 4}})
        Add_Section_Contour_Point(p.first, p.second, 0);
    Close_Section_Contour_Loop(-1);
    // A hole outside the square belongs to no contour.
    Next_Section_Contour_Loop();
    for (P p : {P{20, 20}, P{20, 21}, P{21, 21}})
        Add_Section_Contour_Point(p.first, p.second, 0);
    Close_Section_Contour_Loop(-1);
    ASSERT_EQ(Finish_Section_Contours(), 1);
    EXPECT_NEAR(Get_Section_Contour(0)->outer->area, 100.0, 1e-12);
    EXPECT_EQ(Get_Section_Contour_Hole_Count(0), 1);
    EXPECT_NEAR(Get_Section_Contour_Total_Area(), 96.0, 1e-12);
    EXPECT_EQ(Get_Section_Contour_Loop_Size(0, 0), 4);
    // Reversed: the points run anticlockwise now.
    double y, z, b;
    ASSERT_TRUE(Get_Section_Contour_Point(0, 0, 1, &y, &z, &b));
    EXPECT_EQ(y, 10.0);
    EXPECT_EQ(z, 0.0);
}

TEST(SecContour, ArcsGivenPointByPointKeepTheirShapeWhenReversedOrReplaced)
{
    // A disc of two half circles entered clockwise: reversing carries the
    // bulges so that the area stays the disc's.
    for (int setting : {2, 1, 0}) {
        SCOPED_TRACE(setting);
        ASSERT_TRUE(Begin_Section_Contours(1, setting));
        Next_Section_Contour_Loop();
        Add_Section_Contour_Point(5, 0, 5);
        Add_Section_Contour_Point(-5, 0, 5);
        Close_Section_Contour_Loop(1);
        ASSERT_EQ(Finish_Section_Contours(), 1);
        EXPECT_NEAR(Get_Section_Contour_Total_Area(), 25 * PI, 1e-9);
        const int n = Get_Section_Contour_Loop_Size(0, 0);
        if (setting == 2) {
            EXPECT_EQ(n, 2);
            continue;
        }
        // Replaced by points: 13 (setting 0) or 31 (setting 1) per half circle.
        EXPECT_EQ(n, setting == 0 ? 2 + 2 * 13 : 2 + 2 * 31);
        for (int k = 0; k < n; k++) {
            double y, z, b;
            ASSERT_TRUE(Get_Section_Contour_Point(0, 0, k, &y, &z, &b));
            EXPECT_EQ(b, 0.0);
            EXPECT_NEAR(std::hypot(y, z), 5.0, 0.05) << k;
        }
    }
}

TEST(SecContour, PointInLoop)
{
    ASSERT_EQ(Build_Circle_Contour(10, 0), 1);
    const SectionContourPoint *first = Get_Section_Contour(0)->outer->first;
    EXPECT_TRUE(Is_Point_In_Contour_Loop(first, 0, 0));
    EXPECT_TRUE(Is_Point_In_Contour_Loop(first, 4.5, 0.3));
    EXPECT_FALSE(Is_Point_In_Contour_Loop(first, 6, 0));
    EXPECT_FALSE(Is_Point_In_Contour_Loop(first, 5, 0)); // on a vertex
    EXPECT_FALSE(Is_Point_In_Contour_Loop(first, NAN, 0));
    EXPECT_FALSE(Is_Point_In_Contour_Loop(nullptr, 0, 0));
}

TEST(SecContour, WalkWithoutItsChainsEndsWithAnError)
{
    ModelGuard flat(Build_Flat_Model(10, 1));
    ModelGuard tube(Build_Rectangular_Tube_Model(20, 10, 1, 0.5));
    // Chains of one model walked along the lines of another: a chain is missing.
    ASSERT_EQ(Collect_Section_Contour_Chains(flat.m, 0), 2);
    EXPECT_EQ(Assemble_Section_Contours(tube.m, 0), SECTION_CONTOUR_WALK_BROKEN);
    EXPECT_EQ(Get_Section_Contour_Count(), 0);
    EXPECT_EQ(Assemble_Section_Contours(nullptr, 0), SECTION_CONTOUR_WALK_BROKEN);
    // A model the solver refuses gives no contours.
    ModelGuard bad(Create_Profil_Model(2, 1));
    ASSERT_TRUE(Set_Profil_Model_Line(bad.m, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0)); // both nodes at 0, 0
    EXPECT_EQ(Build_Section_Contours(bad.m, 0), 0);
    EXPECT_EQ(Build_Section_Contours(nullptr, 0), 0);
}

TEST(SecContour, GraphicRecordsOfACircle)
{
    ASSERT_EQ(Build_Circle_Contour(2, 0), 1);
    const std::string text = testutil::Written([](FILE *f) { Plot_Section_Contours(f, 0, 0, 4, 2); });
    std::vector<std::string> lines = testutil::Lines_Of(text);
    ASSERT_EQ(lines.size(), 1u + 6 + 24 + 3 + 24);
    EXPECT_EQ(lines[0], " 4 2");
    EXPECT_EQ(lines[2], " 50 104 156 104");
    EXPECT_EQ(lines[4], " 20 33");
    EXPECT_EQ(lines[6], " 18 24");
    // Point 0 (1, 0) at x = s (y_max - y) = 0, y = s (z_max - z) = 1.
    EXPECT_EQ(lines[7], " 0.000000 1.000000");
    EXPECT_EQ(lines[31], " 61");
    EXPECT_EQ(lines[34].rfind("1 0.000000 1.000000 ", 0), 0u);
    // Holes are filled white.
    ModelGuard tube(Build_Rectangular_Tube_Model(20, 10, 1, 1));
    ASSERT_EQ(Build_Section_Contours(tube.m, 0), 1);
    const std::string holes = testutil::Written([](FILE *f) { Plot_Section_Contours(f, 0, 0, 10, 20); });
    EXPECT_NE(holes.find(" 50 255 255 255\n 59\n 20  0\n 60\n 18 4\n"), std::string::npos);
    // Nothing without contours or file.
    Free_Section_Contours();
    EXPECT_EQ(testutil::Written([](FILE *f) { Plot_Section_Contours(f, 0, 0, 10, 20); }), "");
    Plot_Section_Contours(nullptr, 0, 0, 1, 1);
}

// --- solid export ---

const double START[3] = {0, 0, 0}, END[3] = {1, 0, 0};
const double AXES[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

struct SolidRecord {
    std::vector<int> head;
    double normal[3];
    std::vector<std::vector<double>> vertices; // flag, x, y, z, nx, ny, nz
};

std::vector<SolidRecord> Parse_Solid(const std::string &text)
{
    std::vector<SolidRecord> out;
    std::istringstream in(text);
    int a, b, c;
    while (in >> a >> b >> c) {
        SolidRecord r;
        r.head = {a, b, c};
        in >> r.normal[0] >> r.normal[1] >> r.normal[2];
        const int n = a;
        for (int k = 0; k < n; k++) {
            std::vector<double> v(7);
            for (double &x : v) in >> x;
            r.vertices.push_back(v);
        }
        out.push_back(r);
    }
    return out;
}

TEST(SecSolid, FlatBarBecomesSideFacesAndTwoCaps)
{
    ModelGuard m(Build_Flat_Model(1, 10)); // 10 cm wide in y, 1 cm deep in z
    std::string text;
    const auto write = [&](FILE *f) { EXPECT_EQ(Write_Section_Contour_Solid(m.m, f, 7, 0, START, END, AXES), WRITE_OK); };
    text = testutil::Written(write);
    const std::vector<SolidRecord> recs = Parse_Solid(text);
    ASSERT_EQ(recs.size(), 4u + 2);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(recs[i].head, (std::vector<int>{4, 7, 1}));
        EXPECT_EQ(recs[i].normal[0], 0.0);
        EXPECT_NEAR(std::hypot(recs[i].normal[1], recs[i].normal[2]), 0.01, 1e-5);
        EXPECT_EQ(recs[i].vertices[0][1], 0.0);
        EXPECT_EQ(recs[i].vertices[2][1], 1.0);
    }
    const double cap_x[2] = {-0.01, 0.01};
    for (int c = 0; c < 2; c++) {
        const SolidRecord &cap = recs[4 + c];
        EXPECT_EQ(cap.head, (std::vector<int>{4, 7, 0}));
        EXPECT_EQ(cap.normal[0], cap_x[c]);
        for (const auto &v : cap.vertices) {
            EXPECT_EQ(v[0], 1.0);
            EXPECT_EQ(v[1], (double)c);
            EXPECT_LE(std::fabs(v[2]), 0.05 + 1e-9);
            EXPECT_LE(std::fabs(v[3]), 0.005 + 1e-9);
            EXPECT_NEAR(v[4], c ? 0.00707 : -0.00707, 1e-5); // w = ±s, s = 1/√2
        }
    }
    // The set is freed: a second call without model writes nothing.
    EXPECT_EQ(Get_Section_Contour_Count(), 0);
    EXPECT_EQ(testutil::Written([](FILE *f) {
                  EXPECT_EQ(Write_Section_Contour_Solid(nullptr, f, 7, 0, START, END, AXES), WRITE_FAILED);
              }),
              "");
}

TEST(SecSolid, CapsOfAHollowSectionCarryTheHole)
{
    ModelGuard m(Build_Rectangular_Tube_Model(20, 10, 1, 1));
    const std::string text = testutil::Written(
        [&](FILE *f) { EXPECT_EQ(Write_Section_Contour_Solid(m.m, f, 1, 0, START, END, AXES), WRITE_OK); });
    const std::vector<SolidRecord> recs = Parse_Solid(text);
    ASSERT_EQ(recs.size(), 8u + 2);
    const SolidRecord &cap = recs[8];
    ASSERT_EQ(cap.head[0], 4 + 4 + 3);
    std::vector<int> flags;
    for (const auto &v : cap.vertices)
        flags.push_back((int)v[0]);
    EXPECT_EQ(flags, (std::vector<int>{1, 1, 1, 1, 0, 999, 1, 1, 1, 0, 999}));
    // The return to the outer loop repeats its first point.
    EXPECT_EQ(cap.vertices[10][2], cap.vertices[0][2]);
    EXPECT_EQ(cap.vertices[10][3], cap.vertices[0][3]);
}

TEST(SecSolid, RefusesPlacementsItCannotUse)
{
    ModelGuard m(Build_Flat_Model(1, 10));
    const double bad[3] = {0, NAN, 0};
    EXPECT_EQ(testutil::Written([&](FILE *f) {
                  EXPECT_EQ(Write_Section_Contour_Solid(m.m, f, 1, 0, bad, END, AXES), WRITE_FAILED);
              }),
              "");
    EXPECT_EQ(Get_Section_Contour_Count(), 0);
    EXPECT_EQ(Write_Section_Contour_Solid(m.m, nullptr, 1, 0, START, END, AXES), WRITE_FAILED);
}

} // namespace

} } // namespace seccontour_test
