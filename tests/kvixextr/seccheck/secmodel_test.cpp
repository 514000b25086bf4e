// Section models: the models of the database letters (counts, degrees,
// tapered flanges, arcs), their outlines against the profiles' dimensions,
// the ellipse fit, the setters, and the models of parametric shapes.
#include "host/consts.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbqry.h"
#include "kvixextr/seccheck/seccontour.h"
#include "kvixextr/seccheck/secparmod.h"
#include "secmodelfix.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace secmodel_test { namespace {

using secfix::ModelGuard;
using secfix::Record;

namespace {

struct LetterCase {
    int letter;
    std::vector<int> degrees; // one per node
    int lines;
};

// A record of every letter with h = 20, b = 10 (K: D = 20, E: 20 x 10).
ProfilDataRecord Letter_Record(int letter)
{
    return Record(letter, 1,
                  {{PDV_H, 20.0f}, {PDV_B, 10.0f}, {PDV_TW, 1.0f}, {PDV_TF, 1.5f}, {PDV_R, 1.0f}, {PDV_R2, 0.5f}});
}

TEST(SecModel, EachLetterGivesItsNodesLinesAndDegreesAndAnOutlineOfItsDimensions)
{
    const LetterCase cases[] = {
        {'D', {1, 3, 1, 1, 3, 1}, 5}, {'E', {2, 2, 2, 2}, 4}, {'F', {1, 1}, 1},
        {'K', {2, 2}, 2},             {'L', {1, 2, 1}, 2},    {'R', {2, 2, 2, 2}, 4},
        {'T', {1, 3, 1, 1}, 3},       {'U', {1, 2, 2, 1}, 3}, {'Z', {1, 2, 2, 1}, 3},
    };
    for (const LetterCase &c : cases) {
        SCOPED_TRACE(std::string(1, (char)c.letter));
        const ProfilDataRecord rec = Letter_Record(c.letter);
        ModelGuard m(Build_ProfilData_Model(&rec));
        ASSERT_NE(m.m, nullptr);
        ASSERT_EQ(m->node_count, (int)c.degrees.size());
        ASSERT_EQ(m->line_count, c.lines);
        for (int i = 0; i < m->node_count; i++)
            EXPECT_EQ(m.node(i).degree, c.degrees[i]) << "node " << i;
        for (int i = 0; i < m->line_count; i++) {
            EXPECT_EQ(m.line(i).outline_count, 0);
            EXPECT_EQ(m.line(i).outline_y, nullptr);
        }
        // The outline fills the profile's box: width b (K: D), depth h.
        EXPECT_EQ(Calc_Profil_Model_Outline(m.m), c.lines);
        const double width = c.letter == 'K' ? 20.0 : 10.0;
        EXPECT_NEAR(m->y_min, 0.0, 1e-6);
        EXPECT_NEAR(m->y_max, width, 1e-6);
        EXPECT_NEAR(m->z_min, 0.0, 1e-6);
        EXPECT_NEAR(m->z_max, 20.0, 1e-6);
        for (int i = 0; i < m->line_count; i++)
            EXPECT_GT(m.line(i).outline_count, 1) << "line " << i;
        // A second outline replaces the first.
        const int n0 = m.line(0).outline_count;
        EXPECT_EQ(Calc_Profil_Model_Outline(m.m), c.lines);
        EXPECT_EQ(m.line(0).outline_count, n0);
    }
}

TEST(SecModel, LettersWithoutModelAndMissingRecordsGiveNone)
{
    EXPECT_EQ(Build_ProfilData_Model(nullptr), nullptr);
    for (int letter : {(int)'O', (int)'X', 0}) {
        const ProfilDataRecord rec = Letter_Record(letter);
        EXPECT_EQ(Build_ProfilData_Model(&rec), nullptr) << letter;
    }
    // A value that is not a number gives no model.
    ProfilDataRecord rec = Letter_Record('D');
    rec.values[PDV_TF] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Build_ProfilData_Model(&rec), nullptr);
}

TEST(SecModel, ParallelFlangesOfAnISectionLieAtHalfTheirThickness)
{
    const ProfilDataRecord rec =
        Record('D', 1, {{PDV_H, 19.0f}, {PDV_B, 20.0f}, {PDV_TW, 0.65f}, {PDV_TF, 1.0f}, {PDV_R, 1.8f}});
    ModelGuard m(Build_ProfilData_Model(&rec));
    ASSERT_NE(m.m, nullptr);
    EXPECT_DOUBLE_EQ(m.node(0).z, 0.5);
    EXPECT_DOUBLE_EQ(m.node(4).z, 18.5);
    for (int i : {0, 1, 3, 4}) {
        EXPECT_FLOAT_EQ(m.line(i).t_a, 1.0f);
        EXPECT_FLOAT_EQ(m.line(i).t_b, 1.0f);
        EXPECT_EQ(m.line(i).angle_a, 0.0);
    }
    // The web's fillets on both faces, the flanges' at the root only.
    EXPECT_FLOAT_EQ(m.line(2).face1_a, 1.8f);
    EXPECT_FLOAT_EQ(m.line(2).face2_b, 1.8f);
    EXPECT_FLOAT_EQ(m.line(0).face2_b, 1.8f);
    EXPECT_EQ(m.line(0).face1_b, 0.0);
}

TEST(SecModel, SlopedFlangesKeepTheirMeanThicknessAtTheStatedPoint)
{
    const double t_f = 1.13, phi = 0.5 * std::atan(0.14);
    // I-section: the mean thickness at half the flange.
    {
        const ProfilDataRecord rec = Record('D', 1,
                                           {{PDV_H, 20.0f}, {PDV_B, 9.0f}, {PDV_TW, 0.75f}, {PDV_TF, (float)t_f},
                                            {PDV_R, 0.75f}, {PDV_R2, 0.45f}, {PDV_FLANGE_SLOPE, 14.0f}});
        ModelGuard m(Build_ProfilData_Model(&rec));
        ASSERT_NE(m.m, nullptr);
        const double z_tip = m.node(0).z, z_root = m.node(1).z;
        EXPECT_NEAR((z_tip + z_root) / 2, (float)t_f / 2, 1e-6);
        EXPECT_NEAR(z_root - z_tip, 4.5 * std::tan(phi), 1e-6);
        EXPECT_LT(m.line(0).t_a, m.line(0).t_b);
        EXPECT_NEAR(m.line(0).t_a, 2 * z_tip / std::cos(phi), 1e-9);
        EXPECT_NEAR(m.line(0).angle_a, phi * 180 / PI, 1e-9);
        EXPECT_NEAR(m.line(1).angle_a, -phi * 180 / PI, 1e-9);
        EXPECT_NEAR(m.node(4).z, 20.0 - z_root, 1e-6);
        // The outer faces stay flat: the outline still spans the full depth.
        EXPECT_EQ(Calc_Profil_Model_Outline(m.m), 5);
        EXPECT_NEAR(m->z_min, 0.0, 1e-6);
        EXPECT_NEAR(m->z_max, 20.0, 1e-6);
        EXPECT_NEAR(m->y_max - m->y_min, 9.0, 1e-6);
    }
    // Channels: the point of mean thickness along the flange by series and depth.
    struct ChannelCase {
        int series;
        float h;
        bool at_half_length;
    } cases[] = {{16, 20.0f, true}, {15, 20.0f, false}, {15, 301.0f, true}, {54, 301.0f, true}, {17, 301.0f, false}};
    for (const ChannelCase &c : cases) {
        SCOPED_TRACE(c.series);
        const float b = 7.5f, t_w = 0.85f;
        const ProfilDataRecord rec = Record('U', c.series,
                                           {{PDV_H, c.h}, {PDV_B, b}, {PDV_TW, t_w}, {PDV_TF, (float)t_f},
                                            {PDV_FLANGE_SLOPE, 14.0f}});
        ModelGuard m(Build_ProfilData_Model(&rec));
        ASSERT_NE(m.m, nullptr);
        const double len = b - t_w / 2.0, at = c.at_half_length ? len / 2 : (double)b / 2;
        EXPECT_DOUBLE_EQ(m.node(1).y, len);
        const double z_tip = m.node(0).z, z_root = m.node(1).z;
        EXPECT_NEAR(z_tip + (at / len) * (z_root - z_tip), (float)t_f / 2, 1e-9);
        EXPECT_NEAR(m.line(2).angle_b, phi * 180 / PI, 1e-9);
        EXPECT_DOUBLE_EQ(m.line(2).t_a, m.line(0).t_b);
    }
}

TEST(SecModel, TeeWebTapersOnlyWithAWebTaper)
{
    for (float w : {0.0f, 2.0f}) {
        const ProfilDataRecord rec = Record(
            'T', 19, {{PDV_H, 10.0f}, {PDV_B, 10.0f}, {PDV_TW, 1.1f}, {PDV_TF, 1.1f}, {PDV_R3, 0.3f}, {PDV_WEB_TAPER, w}});
        ModelGuard m(Build_ProfilData_Model(&rec));
        ASSERT_NE(m.m, nullptr);
        const double delta = (10.0 - m.node(1).z) * 0.01 * w;
        EXPECT_NEAR(m.line(2).t_a, 1.1 + delta, 1e-6);
        EXPECT_NEAR(m.line(2).t_b, 1.1 - delta, 1e-6);
        EXPECT_FLOAT_EQ(m.line(2).face1_b, 0.3f);
        EXPECT_DOUBLE_EQ(m.node(3).z, 10.0);
    }
}

TEST(SecModel, CircularHollowSectionIsTwoOpposedSemicircles)
{
    const ProfilDataRecord rec = Record('K', 24, {{PDV_H, 16.83f}, {PDV_TW, 0.5f}});
    ModelGuard m(Build_ProfilData_Model(&rec));
    ASSERT_NE(m.m, nullptr);
    EXPECT_EQ(m.line(0).node_a, m.line(1).node_b);
    EXPECT_EQ(m.line(0).node_b, m.line(1).node_a);
    const double sag = -(16.83f - 0.5f) / 2.0;
    EXPECT_NEAR(m.line(0).arc, sag, 1e-6);
    EXPECT_NEAR(m.line(1).arc, sag, 1e-6);
}

TEST(SecModel, AnglesHaveHeelAndToeRadiiOnTheSecondFaceOnlyInSeries60)
{
    for (int series : {60, 59}) {
        const ProfilDataRecord rec = Record('L', series,
                                           {{PDV_H, 10.0f}, {PDV_B, 10.0f}, {PDV_TW, 1.0f}, {PDV_R, 1.2f},
                                            {PDV_R2, 0.6f}, {PDV_R3, 0.3f}});
        ModelGuard m(Build_ProfilData_Model(&rec));
        ASSERT_NE(m.m, nullptr);
        EXPECT_FLOAT_EQ(m.line(0).face1_b, 1.2f);
        EXPECT_FLOAT_EQ(m.line(0).face2_b, series == 60 ? 0.3f : 0.0f);
        EXPECT_FLOAT_EQ(m.line(1).face2_b, series == 60 ? 0.6f : 0.0f);
    }
}

// The two arcs of the fit: both pass through P, the first through (b, 0)
// with its centre on the y axis, the second through (0, a) with its centre
// on the z axis, and both centres lie on one line with P.
void Expect_Tangent_Arcs(double a, double b)
{
    double c, z, s_y, s_z;
    ASSERT_TRUE(Fit_Ellipse_Arcs(a, b, &c, &z, &s_y, &s_z));
    EXPECT_NEAR((c / b) * (c / b) + (z / a) * (z / a), 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(s_y, b - c);
    EXPECT_DOUBLE_EQ(s_z, a - z);
    const double y1 = (c * c + z * z - b * b) / (2 * (c - b)); // centre (y1, 0)
    const double z2 = (c * c + z * z - a * a) / (2 * (z - a)); // centre (0, z2)
    const double cross = (c - y1) * (z2 - 0) - (z - 0) * (0 - y1);
    EXPECT_NEAR(cross / (a * b), 0.0, 1e-7);
}

TEST(SecModel, EllipseFitJoinsTwoTangentArcs)
{
    Expect_Tangent_Arcs(10.0, 6.0);
    Expect_Tangent_Arcs(4.5, 9.25);
    // A circle satisfies the condition everywhere: the second trial stands.
    double c, z, s_y, s_z;
    ASSERT_TRUE(Fit_Ellipse_Arcs(5.0, 5.0, &c, &z, &s_y, &s_z));
    EXPECT_DOUBLE_EQ(c, 3.5);
    EXPECT_NEAR(z, std::sqrt(25.0 - 3.5 * 3.5), 1e-12);
}

TEST(SecModel, EllipseFitRefusesAxesItCannotJudge)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const double bad[][2] = {{0, 5}, {5, 0}, {-1, 5}, {nan, 5}, {5, inf}};
    for (const auto &ab : bad) {
        double c = 1, z = 1, s_y = 1, s_z = 1;
        EXPECT_FALSE(Fit_Ellipse_Arcs(ab[0], ab[1], &c, &z, &s_y, &s_z)) << ab[0] << " " << ab[1];
        EXPECT_EQ(c, 0.0);
        EXPECT_EQ(s_z, 0.0);
    }
    // A hollow ellipse whose axes cannot be fitted has no model.
    const ProfilDataRecord rec = Record('E', 1, {{PDV_H, 1.0f}, {PDV_B, 10.0f}, {PDV_TF, 1.0f}});
    EXPECT_EQ(Build_ProfilData_Model(&rec), nullptr);
}

TEST(SecModel, SettersRefuseWhatLiesOutsideTheModel)
{
    ModelGuard m(Create_Profil_Model(2, 1));
    ASSERT_NE(m.m, nullptr);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(Set_Profil_Model_Node(nullptr, 0, 1, 1));
    EXPECT_FALSE(Set_Profil_Model_Node(m.m, 2, 1, 1));
    EXPECT_FALSE(Set_Profil_Model_Node(m.m, -1, 1, 1));
    EXPECT_FALSE(Set_Profil_Model_Node(m.m, 0, nan, 1));
    EXPECT_TRUE(Set_Profil_Model_Node(m.m, 1, 3, 4));
    EXPECT_EQ(m.node(1).y, 3.0);
    EXPECT_EQ(m.node(1).degree, 0);
    EXPECT_FALSE(Set_Profil_Model_Line(m.m, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(Set_Profil_Model_Line(m.m, 0, 0, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(Set_Profil_Model_Line(m.m, 0, 0, 1, 0, nan, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(m.node(0).degree, 0);
    EXPECT_TRUE(Set_Profil_Model_Line(m.m, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(Set_Profil_Model_Line(m.m, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(m.node(0).degree, 2); // a line set twice counts twice
    EXPECT_EQ(Create_Profil_Model(-1, 1), nullptr);
    Free_Profil_Model(nullptr);
    EXPECT_EQ(Calc_Profil_Model_Outline(nullptr), 0);
}

TEST(SecModel, AModelTheSolverRefusesHasNoOutline)
{
    ModelGuard m(Create_Profil_Model(2, 1));
    ASSERT_TRUE(Set_Profil_Model_Node(m.m, 0, 1, 1));
    ASSERT_TRUE(Set_Profil_Model_Node(m.m, 1, 1, 1)); // zero length
    ASSERT_TRUE(Set_Profil_Model_Line(m.m, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(Calc_Profil_Model_Outline(m.m), 1);
    EXPECT_EQ(m.line(0).outline_count, 0);
    EXPECT_EQ(m->y_max - m->y_min, 0.0);
    // The outline mode is left as it was.
    EXPECT_EQ(DWQB_Force_Outline, 0);
}

TEST(SecModel, JointEdgesAreThoseAtNodesWhereLinesMeet)
{
    const ProfilDataRecord rec = Record('D', 1, {{PDV_H, 20.0f}, {PDV_B, 10.0f}, {PDV_TW, 1.0f}, {PDV_TF, 1.5f}});
    ModelGuard m(Build_ProfilData_Model(&rec));
    ASSERT_EQ(Calc_Profil_Model_Outline(m.m), 5);
    auto joint_edges = [&](int i) {
        int n = 0;
        for (int k = 0; k < m.line(i).outline_count; k++)
            n += Is_Profil_Model_Joint_Edge(m.m, &m.line(i), k);
        return n;
    };
    // Every strip of an I-section ends at a junction; a flat bar has none.
    for (int i = 0; i < 5; i++)
        EXPECT_GT(joint_edges(i), 0) << i;
    const ProfilDataRecord flat = Record('F', 1, {{PDV_H, 1.0f}, {PDV_B, 10.0f}});
    ModelGuard f(Build_ProfilData_Model(&flat));
    ASSERT_EQ(Calc_Profil_Model_Outline(f.m), 1);
    for (int k = 0; k < f.line(0).outline_count; k++)
        EXPECT_FALSE(Is_Profil_Model_Joint_Edge(f.m, &f.line(0), k));
}

// --- parametric shapes ---

struct ParamCase {
    const char *name;
    ProfilModel *(*build)();
    std::vector<int> degrees;
    int lines;
    double area; // by hand from the plates
};

TEST(SecParamModel, ShapesHaveTheirNodesLinesAndPlateAreas)
{
    const ParamCase cases[] = {
        {"tube", [] { return Build_Rectangular_Tube_Model(20, 10, 1, 0.5); }, {2, 2, 2, 2}, 4, 20 * 10 - 9 * 18},
        {"channel", [] { return Build_Channel_Model(20, 8, 1, 0.6); }, {2, 1, 2, 1}, 3, 2 * 8 + 0.6 * 18},
        {"tee", [] { return Build_Tee_Model(10, 10, 1, 0.8); }, {1, 3, 1, 1}, 3, 10 + 0.8 * 9},
        {"angle", [] { return Build_Angle_Model(10, 8, 1, 0.8); }, {1, 2, 1}, 2, 8 + 0.8 * 9},
        {"z", [] { return Build_Z_Model(20, 12, 1, 0.6); }, {1, 2, 2, 1}, 3, 6 + 6 + 0.6 * 18 + 2 * 0.3},
        {"flat", [] { return Build_Flat_Model(10, 1); }, {1, 1}, 1, 10},
        {"I", [] { return Build_I_Model(30, 20, 30, 1, 2, 1); }, {1, 3, 1, 1, 3, 1}, 5, 20 + 60 + 27},
        // flush webs: their outer faces on the plate edges, the plates b wide
        {"box flush", [] { return Build_Box_Model(20, 10, 1, 0.5, 0.25); }, {2, 2, 2, 2}, 4, 2 * 10 + 2 * 0.5 * 18},
        {"box inset", [] { return Build_Box_Model(20, 10, 1, 0.5, 0.26); }, {1, 3, 3, 1, 1, 3, 3, 1}, 8,
         2 * 10 + 2 * 0.5 * 18},
    };
    for (const ParamCase &c : cases) {
        SCOPED_TRACE(c.name);
        ModelGuard m(c.build());
        ASSERT_NE(m.m, nullptr);
        ASSERT_EQ(m->node_count, (int)c.degrees.size());
        ASSERT_EQ(m->line_count, c.lines);
        for (int i = 0; i < m->node_count; i++)
            EXPECT_EQ(m.node(i).degree, c.degrees[i]) << "node " << i;
        ASSERT_GE(Build_Section_Contours(m.m, 0), 1);
        EXPECT_NEAR(Get_Section_Contour_Total_Area(), c.area, 1e-9 * c.area + 1e-9);
    }
}

TEST(SecParamModel, FlangesOfAnIModelCentreOnTheWeb)
{
    ModelGuard eq(Build_I_Model(30, 20, 20, 1, 1, 1));
    EXPECT_DOUBLE_EQ(eq.node(1).y, 10.0);
    EXPECT_DOUBLE_EQ(eq.node(4).y, 10.0);
    EXPECT_DOUBLE_EQ(eq.node(2).y, 0.0);
    ModelGuard wide(Build_I_Model(30, 20, 30, 1, 1, 1));
    EXPECT_DOUBLE_EQ(wide.node(2).y, 5.0); // (b_u - b_o) / 2
    EXPECT_DOUBLE_EQ(wide.node(0).y, 25.0);
    EXPECT_DOUBLE_EQ(wide.node(5).y, 0.0);
}

TEST(SecParamModel, BoxModelDoesNotJumpWhereTheWebsComeFlush)
{
    // h 30, b 20, t 2, t_w 1: plates 20 wide, webs 26 clear between them
    // with their centre lines 9.5 from the middle when flush (e <= 0.5):
    // I_z = 2 * 2 * 20³/12 + 2 (26 * 1³/12 + 26 * 9.5²) = 7364; a web inset
    // by e sits 10 - e from the middle.
    auto i_z = [](double e) { return 2 * 2 * 20.0 * 20 * 20 / 12 + 2 * (26.0 / 12 + 26 * (10 - e) * (10 - e)); };
    struct Case {
        double e, width, i_z;
    };
    const Case cases[] = {{0.3, 20, i_z(0.5)}, {0.5, 20, i_z(0.5)}, {0.50001, 20, i_z(0.50001)}, {2, 20, i_z(2)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "e = " << c.e);
        ModelGuard m(Build_Box_Model(30, 20, 2, 1, c.e));
        ASSERT_NE(m.m, nullptr);
        ASSERT_EQ(Load_Profil_Model_Into_Solver(m.m), 0);
        EXPECT_NEAR(DWQB_Values.v[SV_A], 2 * 2 * 20 + 2 * 26, 1e-9);
        EXPECT_NEAR(DWQB_Values.v[SV_IZ], c.i_z, 1e-6 * c.i_z);
        double y0, z0, y1, z1;
        ASSERT_EQ(Get_DWQB_Section_Extent(&y0, &z0, &y1, &z1), 0);
        EXPECT_NEAR(y1 - y0, c.width, 1e-9);
    }
}

TEST(SecParamModel, HollowEllipseOfEqualAxesIsACircle)
{
    ModelGuard circle(Build_Hollow_Ellipse_Model(10, 10, 1));
    ASSERT_NE(circle.m, nullptr);
    EXPECT_EQ(circle->node_count, 2);
    EXPECT_EQ(circle->line_count, 2);
    EXPECT_DOUBLE_EQ(circle.line(1).arc, -4.5);
    ModelGuard ellipse(Build_Hollow_Ellipse_Model(10, 10.01, 1));
    ASSERT_NE(ellipse.m, nullptr);
    EXPECT_EQ(ellipse->node_count, 4);
    EXPECT_EQ(ellipse->line_count, 4);
    EXPECT_LT(ellipse.line(0).arc, 0.0);
    // The ring's area: π (R² - r²) of the outer and inner radii.
    ASSERT_EQ(Build_Section_Contours(circle.m, 2), 1);
    EXPECT_NEAR(Get_Section_Contour_Total_Area(), PI * (25 - 16), 1e-9);
    EXPECT_EQ(Build_Hollow_Ellipse_Model(10, 10, std::numeric_limits<double>::quiet_NaN()), nullptr);
}

TEST(SecParamModel, GirderVariantsByOverhangAndFlangeWidth)
{
    struct GirderCase {
        double c_o, c_u, b_u;
        int nodes, lines;
    } cases[] = {
        {3, 2, 4, 10, 9},   // inset webs, overhang, flanges inside too
        {3, 2, 2, 8, 7},    // inset webs, overhang only
        {3, 0, 3, 8, 7},    // inset webs, inner flanges
        {0, 0, 3, 6, 5},    // flush webs, inner flanges
        {0, 0, 0.5, 4, 3},  // flush webs ending free
    };
    for (const GirderCase &c : cases) {
        SCOPED_TRACE(c.nodes);
        ModelGuard m(Build_Twin_Web_Girder_Model(30, 20, 1, 1, 0.5, c.c_o, c.c_u, c.b_u));
        ASSERT_NE(m.m, nullptr);
        EXPECT_EQ(m->node_count, c.nodes);
        EXPECT_EQ(m->line_count, c.lines);
    }
    ModelGuard open(Build_Twin_Web_Girder_Model(30, 20, 1, 1, 0.5, 0, 0, 0.5));
    EXPECT_DOUBLE_EQ(open.node(2).z, 30.0);
    EXPECT_EQ(open.node(2).degree, 1);
    EXPECT_EQ(open.node(3).degree, 1);
    ModelGuard plate(Build_Plate_Box_Model(30, 20, 1, 1, 0.5, 3, 2));
    EXPECT_EQ(plate->node_count, 8);
    EXPECT_EQ(plate->line_count, 8);
    EXPECT_DOUBLE_EQ(plate.node(4).z, 28.0);
    ModelGuard closed(Build_Plate_Box_Model(30, 20, 1, 1, 0.5, 0, 0));
    EXPECT_EQ(closed->node_count, 4);
    ASSERT_EQ(Build_Section_Contours(closed.m, 0), 1);
    EXPECT_EQ(Get_Section_Contour_Hole_Count(0), 1);
}

} // namespace

} } // namespace secmodel_test
