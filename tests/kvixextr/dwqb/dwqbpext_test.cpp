// The solver's point functions for outside callers, by line id, against the
// line-pointer functions of the program and the thin-walled closed forms.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqbfix.h"
#include "kvixextr/dwqb/dwqbpext.h"
#include "kvixextr/dwqb/dwqbwarp.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dwqbpext_test { namespace {

using namespace dwqbfix;

namespace {

const double XI[] = {-1.0, -0.7, -0.2, 0.0, 0.35, 0.6, 1.0};

} // namespace

TEST(DwqbOutsidePoints, ShearFlowsOfAnIByIdAndFromTheSamples)
{
    const double h = 30, b = 30, tw = 1.1, tf = 1.9, hm = h - tf;
    build_i(h, b, tw, tf, 2.7);
    ASSERT_EQ(run_outline_steps(), 0);
    // Mid-web: q = V S / I_y of the centre-line model, by both evaluations.
    const double S = b * tf * hm / 2 + tw * hm * hm / 8, I = 2 * b * tf * hm * hm / 4 + tw * hm * hm * hm / 12;
    double f[5], g[5], ref[5];
    ASSERT_EQ(Calc_DWQB_Line_Shear_Flows(5, 0.0, 0, 0.0, f), 1);
    ASSERT_EQ(Calc_DWQB_Line_Shear_Flows_Alt(5, 0.0, 0, 0.0, g), 1);
    EXPECT_NEAR(std::fabs(f[1]), S / I, 1e-12);
    EXPECT_NEAR(std::fabs(g[1]), S / I, 1e-12);
    EXPECT_NEAR(f[4], 1 / tw, 1e-12);
    // Every line, a few points and angles: the program's values.
    for (int id = 1; id <= 5; id++)
        for (double xi : XI)
            for (double angle : {0.0, 0.4}) {
                Calc_DWQB_Line_Shear_Flow_At(Find_DWQB_Line(id), 0, xi, angle, 0, ref);
                ASSERT_EQ(Calc_DWQB_Line_Shear_Flows(id, xi, 0, angle, f), 1);
                ASSERT_EQ(Calc_DWQB_Line_Shear_Flows_Alt(id, xi, 0, angle, g), 1);
                for (int k = 0; k < 5; k++) {
                    EXPECT_EQ(f[k], ref[k]) << id << " " << xi << " " << k;
                    EXPECT_NEAR(g[k], ref[k], 1e-12 * (1 + std::fabs(ref[k]))) << id << " " << xi << " " << k;
                }
            }
    // No such line: zeros and 0.
    EXPECT_EQ(Calc_DWQB_Line_Shear_Flows(99, 0.0, 0, 0.0, f), 0);
    EXPECT_EQ(f[1], 0.0);
    EXPECT_EQ(Calc_DWQB_Line_Shear_Flows_Alt(5, 0.0, 0, 0.0, nullptr), 0);
}

TEST(DwqbOutsidePoints, ShearEntriesAreTheExtremesAlongTheLine)
{
    const double h = 30, b = 30, tw = 1.1, tf = 1.9, hm = h - tf;
    build_i(h, b, tw, tf, 2.7);
    ASSERT_EQ(run_outline_steps(), 0);
    // Over the web the flow for V_z is largest at mid-web, V S / I_y.
    const double S = b * tf * hm / 2 + tw * hm * hm / 8, I = 2 * b * tf * hm * hm / 4 + tw * hm * hm * hm / 12;
    double lo[5], hi[5], lo_alt[5], hi_alt[5];
    ASSERT_EQ(Scan_DWQB_Shear_Entries(5, 0.0, 1, lo, hi), 1); // 11 points, mid-web among them
    ASSERT_EQ(Scan_DWQB_Shear_Entries_Alt(5, 0.0, 0, lo_alt, hi_alt), 1);
    EXPECT_NEAR(std::max(std::fabs(lo[1]), std::fabs(hi[1])), S / I, 1e-12);
    for (int k = 0; k < 5; k++) {
        EXPECT_NEAR(lo_alt[k], lo[k], 1e-12 * (1 + std::fabs(lo[k])));
        EXPECT_NEAR(hi_alt[k], hi[k], 1e-12 * (1 + std::fabs(hi[k])));
    }
    // A flange line: from 0 at its free tip.
    ASSERT_EQ(Scan_DWQB_Shear_Entries(1, 0.0, 5, lo, hi), 1);
    EXPECT_NEAR(std::min(std::fabs(lo[1]), std::fabs(hi[1])), 0.0, 1e-12);
    EXPECT_EQ(Scan_DWQB_Shear_Entries(99, 0.0, 5, lo, hi), 0);
    EXPECT_EQ(hi[1], 0.0);
}

TEST(DwqbOutsidePoints, WarpingOfAChannelByIdAndFromTheSamples)
{
    const double h = 20, b = 8, tw = 0.6, tf = 1.0;
    build_channel(h, b, tw, tf);
    ASSERT_EQ(run_outline_steps(), 0);
    double f[5], g[5], ref[5];
    for (int id = 1; id <= 3; id++)
        for (double xi : XI)
            for (int kind : {0, 2}) {
                Calc_DWQB_Warping_Values_At(Find_DWQB_Line(id), kind, xi, 0.5, -1.0, 0, ref);
                ASSERT_EQ(Calc_DWQB_Point_Warping(id, xi, kind, 0.5, -1.0, f), 1);
                ASSERT_EQ(Calc_DWQB_Point_Warping_Alt(id, xi, kind, 0.5, -1.0, g), 1);
                for (int k = 0; k < 5; k++) {
                    EXPECT_EQ(f[k], ref[k]);
                    EXPECT_NEAR(g[k], ref[k], 1e-12 * (1 + std::fabs(ref[k])));
                }
            }
    // About the shear centre (kind 2, no offset) ω of the channel is
    // antisymmetric about z = h/2: the two flange tips (line 1 at node A,
    // line 3 at node B) have opposite ordinates.
    double a[5], c[5];
    ASSERT_EQ(Calc_DWQB_Point_Warping(1, -1.0, 2, 0.0, 0.0, a), 1);
    ASSERT_EQ(Calc_DWQB_Point_Warping(3, 1.0, 2, 0.0, 0.0, c), 1);
    EXPECT_NEAR(a[0] + c[0], 0.0, 1e-9);
    EXPECT_NEAR(a[4], 1 / tf, 1e-12);
    EXPECT_EQ(Calc_DWQB_Point_Warping(42, 0.0, 0, 0, 0, f), 0);
    EXPECT_EQ(f[0], 0.0);
}

TEST(DwqbOutsidePoints, WarpingEntriesAreTheExtremesAlongTheLine)
{
    build_channel(20, 8, 0.6, 1.0);
    ASSERT_EQ(run_outline_steps(), 0);
    double lo[5], hi[5], lo_alt[5], hi_alt[5];
    ASSERT_EQ(Scan_DWQB_Warping_Entries(2, 0.0, 0.0, 5, lo, hi), 1);
    ASSERT_EQ(Scan_DWQB_Warping_Entries_Alt(2, 0.0, 0.0, 5, lo_alt, hi_alt), 1);
    // The five points of the web, xi = -1, -0.5, 0, 0.5, 1, by hand.
    double wmin = 0, wmax = 0;
    for (int i = 0; i < 5; i++) {
        double f[5];
        Calc_DWQB_Point_Warping(2, -1.0 + 0.5 * i, 0, 0.0, 0.0, f);
        wmin = i ? std::min(wmin, f[0]) : f[0];
        wmax = i ? std::max(wmax, f[0]) : f[0];
    }
    EXPECT_EQ(lo[0], wmin);
    EXPECT_EQ(hi[0], wmax);
    EXPECT_NEAR(lo[4], 1 / 0.6, 1e-12);
    for (int k = 0; k < 5; k++) {
        EXPECT_NEAR(lo_alt[k], lo[k], 1e-12 * (1 + std::fabs(lo[k])));
        EXPECT_NEAR(hi_alt[k], hi[k], 1e-12 * (1 + std::fabs(hi[k])));
    }
    EXPECT_EQ(Scan_DWQB_Warping_Entries(7, 0.0, 0.0, 5, lo, hi), 0);
    EXPECT_EQ(lo[0], 0.0);
}

TEST(DwqbOutsidePoints, LineStressScanCrossesTheWall)
{
    // A plate from (0, 0) to (0, h): at mid height y runs across it from
    // -tw/2 to tw/2 while z stays h/2.
    const double h = 20, tw = 0.6;
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 0, h);
    Add_DWQB_Line_Const_Thickness(2, 1, 2, tw);
    ASSERT_EQ(run_outline_steps(), 0);
    double first[6], second[6];
    ASSERT_EQ(Scan_DWQB_Line_Stresses(2, 0.0, 1.0, 3, first, second), 1);
    EXPECT_NEAR(first[0], -tw / 2, 1e-9);
    EXPECT_NEAR(first[1], tw / 2, 1e-9);
    EXPECT_NEAR(first[2], h / 2, 1e-9);
    EXPECT_NEAR(first[3], h / 2, 1e-9);
    EXPECT_EQ(first[4], 0.0);
    EXPECT_EQ(first[5], 1.0);
    EXPECT_NEAR(std::fabs(second[0]), tw / 2, 1e-9); // the face at side 1
    EXPECT_NEAR(second[2], 0.0, 1e-12);               // the centre line
    EXPECT_NEAR(second[3], h / 2, 1e-12);
    EXPECT_EQ(second[4], 3.0);
    EXPECT_NEAR(second[5], tw, 1e-9);
    EXPECT_EQ(Scan_DWQB_Line_Stresses(9, 0.0, 1.0, 3, first, second), 0);
    EXPECT_EQ(first[0], 0.0);
    EXPECT_EQ(second[5], 0.0);
}

} } // namespace dwqbpext_test
