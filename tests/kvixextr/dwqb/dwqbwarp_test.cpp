// Torsion, warping and shear centre of whole sections against the thin-walled
// closed forms, and the warping steps' own rules.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "dwqbfix.h"
#include "kvixextr/dwqb/dwqbcell.h"
#include "kvixextr/dwqb/dwqbwarp.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dwqbwarp_test { namespace {

using namespace dwqbfix;

namespace {

struct Results {
    int rc;
    double IT, Iw, yM, zM, wmin, wmax;
    int cells;
};

Results run(void)
{
    Results r = {};
    r.rc = run_outline_steps();
    const DwqbWarpingValues *wv = Get_DWQB_Section_Warping_Values();
    r.IT = torsion_constant();
    r.Iw = wv->v[DWQB_WV_IW];
    r.yM = wv->v[DWQB_WV_YM];
    r.zM = wv->v[DWQB_WV_ZM];
    r.wmin = wv->v[DWQB_WV_OMEGA_MIN];
    r.wmax = wv->v[DWQB_WV_OMEGA_MAX];
    r.cells = Get_DWQB_Result_Root()->head.n_cells;
    return r;
}

TEST(DwqbWarp, RolledIAgreesWithThinWalledClosedForms)
{
    // 300 x 300 rolled I in cm: flanges 1.9, web 1.1, root radius 2.7.
    const double h = 30, b = 30, tw = 1.1, tf = 1.9, hm = h - tf;
    build_i(h, b, tw, tf, 2.7);
    Results r = run();
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(r.cells, 0);
    // I_t = Σ b t³/3 over the plain strips.
    EXPECT_NEAR(r.IT, (2 * b * tf * tf * tf + hm * tw * tw * tw) / 3.0, 1e-9);
    // I_w = I_z h_m²/4 with I_z of the two flanges.
    const double Iz = 2 * tf * b * b * b / 12.0;
    EXPECT_NEAR(r.Iw, Iz * hm * hm / 4.0, 1e-6 * r.Iw);
    EXPECT_NEAR(r.yM, 0.0, 1e-9);
    EXPECT_NEAR(r.zM, h / 2, 1e-9);
    // ω antisymmetric: the flange tips at ±b h_m / 4.
    EXPECT_NEAR(r.wmax, b * hm / 4.0, 1e-9);
    EXPECT_NEAR(r.wmin, -r.wmax, 1e-9);
}

TEST(DwqbWarp, ChannelShearCentreAndWarpingConstant)
{
    const double h = 20, b = 8, tw = 0.6, tf = 1.0;
    build_channel(h, b, tw, tf);
    Results r = run();
    ASSERT_EQ(r.rc, 0);
    // e from the web's centre line, away from the flanges.
    const double e = 3 * b * b * tf / (6 * b * tf + h * tw);
    EXPECT_NEAR(r.yM, -e, 1e-9);
    EXPECT_NEAR(r.zM, h / 2, 1e-9);
    const double Iw = tf * b * b * b * h * h / 12.0 * (3 * b * tf + 2 * h * tw) / (6 * b * tf + h * tw);
    EXPECT_NEAR(r.Iw, Iw, 1e-9 * Iw);
    EXPECT_NEAR(r.IT, (2 * b * tf * tf * tf + h * tw * tw * tw) / 3.0, 1e-12);
}

TEST(DwqbWarp, BoxTorsionIsBredtsAndItsWarpingVanishesWhenSquare)
{
    struct Case {
        double b, h, t;
    } cases[] = {{10, 10, 0.5}, {20, 8, 0.4}};
    for (const Case &c : cases) {
        build_box(c.b, c.h, c.t);
        Results r = run();
        ASSERT_EQ(r.rc, 0);
        EXPECT_EQ(r.cells, 1);
        const double A = c.b * c.h, ring = 2 * (c.b + c.h) / c.t;
        const double open = 2 * (c.b + c.h) * c.t * c.t * c.t / 3.0;
        EXPECT_NEAR(section_block()[DWQB_RV_MT], 4 * A * A / ring, 1e-9 * A * A);
        EXPECT_NEAR(r.IT, 4 * A * A / ring + open, 1e-9 * A * A);
        EXPECT_NEAR(r.yM, c.b / 2, 1e-9);
        EXPECT_NEAR(r.zM, c.h / 2, 1e-9);
        if (c.b == c.h) {
            EXPECT_NEAR(r.Iw, 0.0, 1e-6);
            EXPECT_NEAR(r.wmax, 0.0, 1e-9);
        } else {
            // Rectangle of constant wall: I_w = b²h²t (b - h)² / (24 (b + h)).
            const double Iw = c.b * c.b * c.h * c.h * c.t * (c.b - c.h) * (c.b - c.h) / (24 * (c.b + c.h));
            EXPECT_NEAR(r.Iw, Iw, 1e-9 * Iw);
        }
    }
}

TEST(DwqbWarp, CircularTubeHasPracticallyNoWarping)
{
    const double R = 10, t = 0.5;
    build_tube(R, t, 3, -2);
    Results r = run();
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(r.cells, 1);
    EXPECT_NEAR(r.Iw, 0.0, 1e-6);
    EXPECT_NEAR(r.wmin, 0.0, 1e-9);
    EXPECT_NEAR(r.wmax, 0.0, 1e-9);
    EXPECT_NEAR(r.yM, 3, 1e-9);
    EXPECT_NEAR(r.zM, -2, 1e-9);
    // Bredt: 4 (π R²)² / (2π R / t) = 2π R³ t.
    EXPECT_NEAR(section_block()[DWQB_RV_MT], 2 * PI * R * R * R * t, 1e-9 * R * R * R);
}

TEST(DwqbWarp, TriangleOfLinesGivesOneClosedCell)
{
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 6, 0);
    Add_DWQB_Node(3, 0, 8);
    for (int i = 1; i <= 3; i++)
        Add_DWQB_Line_Const_Thickness(i, i, i % 3 + 1, 0.2);
    Results r = run();
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(r.cells, 1);
    const double A = 24, ring = (6 + 8 + 10) / 0.2;
    EXPECT_NEAR(section_block()[DWQB_RV_MT], 4 * A * A / ring, 1e-9);
}

TEST(DwqbWarp, TwoSymmetricCellsTwistLikeTheirOuterBox)
{
    // Two equal cells of one wall thickness: the shared web carries no St
    // Venant flow, so the closed share is Bredt's of the outer 2b x h box.
    const double b = 10, h = 12, t = 0.5;
    Reset_DWQB_Model();
    const double pts[6][2] = {{0, 0}, {b, 0}, {2 * b, 0}, {2 * b, h}, {b, h}, {0, h}};
    for (int i = 0; i < 6; i++)
        Add_DWQB_Node(i + 1, pts[i][0], pts[i][1]);
    for (int i = 0; i < 6; i++)
        Add_DWQB_Line_Const_Thickness(i + 1, i + 1, (i + 1) % 6 + 1, t);
    Add_DWQB_Line_Const_Thickness(7, 2, 5, t);
    Results r = run();
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(r.cells, 2);
    const double A = 2 * b * h, ring = 2 * (2 * b + h) / t;
    EXPECT_NEAR(section_block()[DWQB_RV_MT], 4 * A * A / ring, 1e-9 * A * A);
    EXPECT_NEAR(r.yM, b, 1e-9);
    EXPECT_NEAR(r.zM, h / 2, 1e-9);
}

// The same section entered in other orders and with lines turned round gives
// the same values.
TEST(DwqbWarp, ResultsDoNotDependOnLineOrderOrOrientation)
{
    struct Line {
        int a, b;
        double t;
    };
    struct Model {
        const char *name;
        std::vector<std::array<double, 2>> nodes;
        std::vector<Line> lines;
    };
    const std::vector<Model> models = {
        {"channel", {{8, 0}, {0, 0}, {0, 20}, {8, 20}}, {{1, 2, 1.0}, {2, 3, 0.6}, {3, 4, 1.0}}},
        {"lipped box",
         {{0, 0}, {12, 0}, {12, 9}, {0, 9}, {-3, 9}},
         {{1, 2, 0.4}, {2, 3, 0.5}, {3, 4, 0.4}, {4, 1, 0.6}, {4, 5, 0.3}}},
        {"two cells",
         {{0, 0}, {10, 0}, {25, 0}, {25, 12}, {10, 12}, {0, 12}},
         {{1, 2, 0.5}, {2, 3, 0.4}, {3, 4, 0.6}, {4, 5, 0.4}, {5, 6, 0.5}, {6, 1, 0.7}, {2, 5, 0.3}}},
    };
    for (const Model &m : models) {
        std::vector<Results> got;
        const size_t n = m.lines.size();
        for (int variant = 0; variant < 4; variant++) {
            Reset_DWQB_Model();
            for (size_t i = 0; i < m.nodes.size(); i++)
                Add_DWQB_Node(static_cast<int>(i + 1), m.nodes[i][0], m.nodes[i][1]);
            for (size_t k = 0; k < n; k++) {
                // Variants: as given; reversed order; every other line turned; both.
                const size_t i = (variant & 1) ? n - 1 - k : k;
                const Line &l = m.lines[i];
                const bool turn = (variant & 2) && (i % 2 == 0);
                Add_DWQB_Line_Const_Thickness(static_cast<int>(i + 1), turn ? l.b : l.a, turn ? l.a : l.b, l.t);
            }
            got.push_back(run());
            ASSERT_EQ(got.back().rc, 0) << m.name << " variant " << variant;
        }
        for (size_t v = 1; v < got.size(); v++) {
            SCOPED_TRACE(std::string(m.name) + " variant " + std::to_string(v));
            EXPECT_EQ(got[v].cells, got[0].cells);
            EXPECT_NEAR(got[v].IT, got[0].IT, 1e-9 * got[0].IT);
            EXPECT_NEAR(got[v].Iw, got[0].Iw, 1e-9 * got[0].Iw + 1e-9);
            EXPECT_NEAR(got[v].yM, got[0].yM, 1e-9);
            EXPECT_NEAR(got[v].zM, got[0].zM, 1e-9);
        }
    }
}

TEST(DwqbWarp, SecondaryFlowCarriesAUnitWarpingTorque)
{
    struct Case {
        const char *name;
        void (*build)(void);
    } cases[] = {
        {"rolled I", [] { build_i(30, 30, 1.1, 1.9, 2.7); }},
        {"channel", [] { build_channel(20, 8, 0.6, 1.0); }},
        {"lipped box",
         [] {
             build_box(16, 10, 0.4);
             Add_DWQB_Node(5, -4, 10);
             Add_DWQB_Line_Const_Thickness(5, 4, 5, 0.3);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        ASSERT_EQ(run_outline_steps(), 0);
        DwqbPassTwoRecord rec = {};
        ASSERT_EQ(Walk_DWQB_Warping_Pass(&rec), 1);
        // ∫q_ω dω = ∫ω² dA / I_w = 1; no resultant force.
        EXPECT_NEAR(rec.sums[0], 1.0, 1e-9);
        EXPECT_NEAR(rec.sums[1], 0.0, 1e-9);
        EXPECT_NEAR(rec.sums[2], 0.0, 1e-9);
        // The secondary flow vanishes at every free end.
        for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
            double out[5];
            for (double xi : {-1.0, 1.0}) {
                const DwqbNode *n = xi < 0 ? l->node_a : l->node_b;
                if (n->use_count != 1)
                    continue;
                Calc_DWQB_Warping_Values_At(l, 2, xi, 0, 0, 0, out);
                EXPECT_NEAR(out[3], 0.0, 1e-12) << "line " << l->id;
            }
        }
    }
}

TEST(DwqbWarp, WarpingValuesAtAPointReferToTheChosenPole)
{
    const double h = 20, b = 8, tw = 0.6, tf = 1.0;
    build_channel(h, b, tw, tf);
    ASSERT_EQ(run_outline_steps(), 0);
    const DwqbWarpingValues *wv = Get_DWQB_Section_Warping_Values();
    const DwqbLine *web = Find_DWQB_Line(2), *flange = Find_DWQB_Line(1);
    double m[5], n[5], o[5], tip[5];
    Calc_DWQB_Warping_Values_At(web, 2, -1.0, 0, 0, 0, m);                                 // about the shear centre
    Calc_DWQB_Warping_Values_At(web, 0, -1.0, wv->v[DWQB_WV_YM], wv->v[DWQB_WV_ZM], 0, o); // the same pole given
    Calc_DWQB_Warping_Values_At(web, 0, -1.0, 0, 0, 1, n);                                 // normalised
    Calc_DWQB_Warping_Values_At(flange, 2, -1.0, 0, 0, 0, tip);
    EXPECT_EQ(m[1], wv->v[DWQB_WV_YM]);
    EXPECT_EQ(m[2], wv->v[DWQB_WV_ZM]);
    EXPECT_EQ(o[0], m[0]);
    // About the shear centre the web's foot carries ω = -e h/2 and the
    // flange tip (h/2)(b - e), the closed forms of the channel.
    const double e = -wv->v[DWQB_WV_YM];
    EXPECT_NEAR(m[0], -e * h / 2, 1e-9);
    EXPECT_NEAR(tip[0], h / 2 * (b - e), 1e-9);
    EXPECT_NEAR(n[0], m[0] / wv->v[DWQB_WV_IW], 1e-15);
    EXPECT_NEAR(n[4], 1 / tw, 1e-12);
    EXPECT_NEAR(n[3], m[3] / tw, 1e-15);

    double lo[5] = {}, hi[5] = {};
    DwqbWarpingExtremesState st = {0, 2, 11, 0, 0, 0, lo, hi, nullptr};
    DwqbPartWalker w = {};
    w.on_line = Update_DWQB_Warping_Extremes;
    w.user_line = &st;
    ASSERT_EQ(Walk_DWQB_Parts(&w), 1);
    EXPECT_NEAR(lo[0], wv->v[DWQB_WV_OMEGA_MIN], 1e-9);
    EXPECT_NEAR(hi[0], wv->v[DWQB_WV_OMEGA_MAX], 1e-9);
    EXPECT_NEAR(hi[4], 1 / tw, 1e-12);
}

TEST(DwqbWarp, AngleTurnsAboutItsCorner)
{
    // An unequal angle: both legs pass through the corner, so the shear
    // centre lies there and the section does not warp.
    build_angle();
    Results r = run();
    ASSERT_EQ(r.rc, 0);
    EXPECT_NEAR(r.yM, 2, 1e-9);
    EXPECT_NEAR(r.zM, 3, 1e-9);
    EXPECT_NEAR(r.Iw, 0.0, 1e-9);
    EXPECT_NEAR(r.IT, (10 * 0.512 + 7 * 0.216) / 3, 1e-12);
}

TEST(DwqbWarp, PlatesOfSeparatePartsShareTheShearCentreOfTheirLines)
{
    // Two plates not joined, their centre lines meeting (if continued) at
    // (0, 0): about that point every plate's ω is constant, so the shear
    // centre lies there and I_w is 0.
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 1, 0);
    Add_DWQB_Node(2, 5, 0);
    Add_DWQB_Node(3, 0, 1);
    Add_DWQB_Node(4, 0, 4);
    Add_DWQB_Line_Const_Thickness(1, 1, 2, 0.3);
    Add_DWQB_Line_Const_Thickness(2, 3, 4, 0.2);
    Results r = run();
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(Get_DWQB_Result_Root()->head.n_children, 2);
    EXPECT_NEAR(r.yM, 0.0, 1e-9);
    EXPECT_NEAR(r.zM, 0.0, 1e-9);
    EXPECT_NEAR(r.Iw, 0.0, 1e-9);
}

TEST(DwqbWarp, ShearCentreOfParallelFlatsMovesWithThem)
{
    // Flats 10 x 1 at y = 0 and 10 x 2 at y = 20, both from z = 0 to 10:
    // a shear force along them splits 1 : 2 by their second moments, so
    // y_M = 20 * 2/3; across them they carry nothing, and the section's
    // symmetry about z = 5 puts z_M there. Moved, the centre moves along.
    const double offsets[][2] = {{0, 0}, {0, 100}, {50, 100}, {-30, -7}};
    for (const auto &o : offsets) {
        SCOPED_TRACE(testing::Message() << "moved by " << o[0] << ", " << o[1]);
        Reset_DWQB_Model();
        Add_DWQB_Node(1, o[0], o[1]);
        Add_DWQB_Node(2, o[0], o[1] + 10);
        Add_DWQB_Node(3, o[0] + 20, o[1]);
        Add_DWQB_Node(4, o[0] + 20, o[1] + 10);
        Add_DWQB_Line_Const_Thickness(1, 1, 2, 1.0);
        Add_DWQB_Line_Const_Thickness(2, 3, 4, 2.0);
        Results r = run();
        ASSERT_EQ(r.rc, 0);
        EXPECT_NEAR(r.yM, o[0] + 40.0 / 3.0, 1e-9);
        EXPECT_NEAR(r.zM, o[1] + 5.0, 1e-9);
    }
}

TEST(DwqbWarp, PartWarpingJoinsTheLinesAtTheirNodes)
{
    // A channel after a run: each line moved by its own constant loses the
    // continuity of ω; one pass over the part brings every line's ends back
    // onto the ω of its nodes, and the jumps of ω along each line stay.
    build_channel(20, 8, 0.6, 1.0);
    ASSERT_EQ(run_outline_steps(), 0);
    DwqbPartResult *part = Get_DWQB_Result_Root()->head.children[0];
    std::vector<double> jump;
    double moved = 1.0;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next, moved *= -2.5) {
        jump.push_back(l->result->omega_b - l->result->omega_a);
        l->result->omega_a += moved;
        l->result->omega_b += moved;
    }
    EXPECT_EQ(Calc_Part_Warping(part), 1);
    size_t k = 0;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next, ++k) {
        EXPECT_NEAR(l->result->omega_b - l->result->omega_a, jump[k], 1e-12);
        EXPECT_NEAR(l->result->omega_a, l->node_a->omega, 1e-12);
        EXPECT_NEAR(l->result->omega_b, l->node_b->omega, 1e-12);
    }
    EXPECT_EQ(k, 3u);
    // A part without a shear order has nothing to join.
    DwqbPartResult empty = {};
    EXPECT_EQ(Calc_Part_Warping(&empty), 1);
}

TEST(DwqbWarp, AnUnreachedLineIsAnErrorOfTheRun)
{
    build_box(10, 8, 0.5);
    ASSERT_EQ(run_outline_steps(), 0);
    // Without its cut the box's first entry seeds its start node, and the
    // closing line finds ω at both ends: it is never reached.
    DwqbPartResult *part = Get_DWQB_Result_Root()->head.children[0];
    part->head.shear[0].flags &= ~DWQB_SO_AT_JUNCTION;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Calc_Part_Warping(part), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "_Calc_Part_Warping: mlines(=3) != nlines(=4)\n");
    EXPECT_EQ(DWQB_Error, DWQB_ERR_WARPING);
}

TEST(DwqbWarp, ShearCentreValuesOfEmptyAndShiftedBlocks)
{
    DwqbWarpingValues wv;
    double block[DWQB_RV_COUNT] = {};
    for (double &x : wv.v)
        x = 7;
    EXPECT_EQ(Calc_DWQB_Shear_Centre_Values(block, &wv), 0);
    for (double x : wv.v)
        EXPECT_EQ(x, 0.0);
    EXPECT_EQ(Calc_DWQB_Shear_Centre_Values(nullptr, &wv), 0);

    // A constant added to ω moves neither the shear centre nor I_w.
    build_channel(20, 8, 0.6, 1.0);
    ASSERT_EQ(run_outline_steps(), 0);
    DwqbWarpingValues a, b;
    Calc_DWQB_Shear_Centre_Values(section_block(), &a);
    double shifted[DWQB_RV_COUNT];
    std::copy(section_block(), section_block() + DWQB_RV_COUNT, shifted);
    const double *li = shifted + DWQB_RV_LINE;
    double *s = shifted + DWQB_RV_SECTORIAL;
    const double d = 3.5;
    s[3] += 2 * d * s[0] + d * d * li[0];
    s[0] += d * li[0];
    s[1] += d * li[1];
    s[2] += d * li[2];
    s[4] += d * li[3];
    s[5] += d * li[4];
    s[6] += d * li[5];
    Calc_DWQB_Shear_Centre_Values(shifted, &b);
    EXPECT_NEAR(b.v[DWQB_WV_YM], a.v[DWQB_WV_YM], 1e-9);
    EXPECT_NEAR(b.v[DWQB_WV_ZM], a.v[DWQB_WV_ZM], 1e-9);
    EXPECT_NEAR(b.v[DWQB_WV_IW], a.v[DWQB_WV_IW], 1e-9 * a.v[DWQB_WV_IW]);
    EXPECT_NEAR(b.v[DWQB_WV_R], a.v[DWQB_WV_R], 1e-9 * std::fabs(a.v[DWQB_WV_R]));
}

} // namespace

} } // namespace dwqbwarp_test
