// Line-mode warping over the node graph against the centre-line closed forms.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqbfix.h"
#include "kvixextr/dwqb/dwqbcell.h"
#include "kvixextr/dwqb/dwqbwlin.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dwqbwlin_test { namespace {

using namespace dwqbfix;

namespace {

// The section values that the line-mode steps before the warping give.
void prepare(double A, double ys, double zs, double IT, double yM, double zM)
{
    double *sv = DWQB_Values.v;
    sv[SV_A] = A;
    sv[SV_YS] = ys;
    sv[SV_ZS] = zs;
    sv[SV_IT] = IT;
    sv[SV_YM] = yM;
    sv[SV_ZM] = zM;
    Set_DWQB_Line_Mode_Centroid(ys, zs);
    Calc_DWQB_Second_Moments(); // principal axes and node coordinates
    Reset_DWQB_Line_Mode_Cells();
}

TEST(DwqbLineModeWarping, ChannelAgreesWithTheClosedForms)
{
    const double h = 20, b = 8, tw = 0.6, tf = 1.0;
    build_channel(h, b, tw, tf);
    const double A = 2 * b * tf + h * tw, ys = b * b * tf / A, e = 3 * b * b * tf / (6 * b * tf + h * tw);
    prepare(A, ys, h / 2, (2 * b * tf * tf * tf + h * tw * tw * tw) / 3, -e, h / 2);
    Calc_DWQB_Line_Mode_Warping();
    const double *sv = DWQB_Values.v;
    const double Iw = tf * b * b * b * h * h / 12.0 * (3 * b * tf + 2 * h * tw) / (6 * b * tf + h * tw);
    EXPECT_NEAR(sv[SV_IW], Iw, 1e-9 * Iw);
    EXPECT_NEAR(Get_DWQB_Line_Mode_Warping_Constant(), Iw, 1e-9 * Iw);
    // About the centroid: I_w + (y_M - y_s)² I_y.
    const double Iy = 2 * b * tf * h * h / 4 + tw * h * h * h / 12;
    EXPECT_NEAR(sv[SV_IW_C], Iw + (e + ys) * (e + ys) * Iy, 1e-9 * Iw);
    // ω at the flange tips ±(h/2)(b - e).
    EXPECT_NEAR(sv[SV_OMEGA_MAX], h / 2 * (b - e), 1e-9);
    EXPECT_NEAR(sv[SV_OMEGA_MIN], -h / 2 * (b - e), 1e-9);
    double wa, wb;
    ASSERT_EQ(Get_DWQB_Line_Warping(2, &wa, &wb), 1);
    EXPECT_NEAR(wa, -e * h / 2, 1e-9);
    EXPECT_NEAR(wb, e * h / 2, 1e-9);
    EXPECT_NEAR(sv[SV_IP_A], (sv[SV_I1] + sv[SV_I2]) / A, 1e-12);
    EXPECT_EQ(sv[SV_TQ_MIN], 0.0); // no cell
    EXPECT_EQ(sv[SV_TQ_MAX], 0.0);

    // A given warping constant (settings 0x8) rescales ω to it.
    build_channel(h, b, tw, tf);
    prepare(A, ys, h / 2, 1.0, -e, h / 2);
    DWQB_Header.settings = 0x8;
    DWQB_Values.v[SV_IW] = 2 * Iw;
    Calc_DWQB_Line_Mode_Warping();
    EXPECT_EQ(sv[SV_IW], 2 * Iw);
    EXPECT_NEAR(sv[SV_OMEGA_MAX], std::sqrt(2.0) * h / 2 * (b - e), 1e-9);
    EXPECT_NEAR(Get_DWQB_Line_Mode_Warping_Constant(), Iw, 1e-9 * Iw);
}

TEST(DwqbLineModeWarping, SquareBoxWithItsCellDoesNotWarp)
{
    const double b = 10, t = 0.5, ring = 4 * b / t, psi = 2 * b * b / ring;
    const double IT = 4 * b * b * b * b / ring + 4 * b * t * t * t / 3;
    build_box(b, b, t);
    prepare(4 * b * t, b / 2, b / 2, IT, b / 2, b / 2);
    const int c = Add_DWQB_Line_Mode_Cell();
    ASSERT_EQ(c, 0);
    DwqbNode *n[5];
    int k = 1;
    for (DwqbNode *x = DWQB_Model.node_head; x; x = x->next)
        n[k++] = x;
    for (int i = 1; i <= 4; i++)
        ASSERT_NE(Add_DWQB_Cell_Edge(c, n[i], n[i % 4 + 1], Find_DWQB_Line(i)), nullptr);
    Set_DWQB_Cell_Circulation(c, psi);
    Calc_DWQB_Line_Mode_Warping();
    const double *sv = DWQB_Values.v;
    EXPECT_EQ(sv[SV_IW], 0.0);
    EXPECT_NEAR(sv[SV_OMEGA_MIN], 0.0, 1e-12);
    EXPECT_NEAR(sv[SV_OMEGA_MAX], 0.0, 1e-12);
    EXPECT_NEAR(sv[SV_TQ_MIN], psi / IT, 1e-15);
    EXPECT_NEAR(sv[SV_TQ_MAX], psi / IT, 1e-15);
    Free_DWQB_Cells();
}

} // namespace

} } // namespace dwqbwlin_test
