// Column flange in bending (EN 1993-1-8 6.2.6.4): single rows against the
// stand-alone T-stub and hand calculations of Tables 6.2 and 6.4, automatic
// groups and their modes, a stiffened flange, the welded kind, the input
// check and the file block.
#include "material/comp/compflange.h"
#include "material/bolt/fastener.h"
#include "material/plate.h"
#include "material/comp/tstub.h"
#include "material/comp/tstubalpha.h"
#include "material/comp/tstubten.h"
#include "tests/material/matworld.h"
#include "tests/material/paralines.h"
#include "tests/material/comp/rowgroups.h"
#include "tests/material/comp/tstubhand.h"

#include "host/consts.h"
#include "host/hostmsg.h"
#include "itools/ioli/verdict.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace compflange_test { namespace {

namespace {

// Σl_eff,1 = Σl_eff,2 = l_eff.
double Hand_Equal_Lengths(double leff, double m, double e_min, double t_f, double f_y, int rows)
{
    return Hand_TStub(leff, leff, m, e_min, t_f, f_y, rows);
}

struct ColumnFlangeTest : ::testing::Test {
    // The example profile comes from the profile library.
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    testutil::Capture out;
    ColumnFlangeBendingComponent c;
    void SetUp() override
    {
        Reset_Material_World();
    }
    void TearDown() override
    {
        Host_Set_Refresh_Mode(0);
    }

    // HE 280 A in S235 with an end plate 280 x 20 and M20 10.9 bolts at
    // e_2s = 75 mm, rows of two bolts at the spacing p, no free end, the
    // standard method of Table 6.2, gamma_M0 1.0 and gamma_M2 1.25.
    void Column(int rows, double p)
    {
        Init_Column_Flange_Bending(&c);
        c.standardised = 0;
        c.gamma_M0 = 1.0;
        c.gamma_M2 = 1.25;
        c.gamma_M7 = 1.1;
        c.bolted = 1;
        c.column_as_profile = 1;
        Init_Profile_HE280A(&c.profile);
        Init_Material_Defaults(&c.profile.material);
        c.n = c.n_g = rows;
        c.bolts_per_row = 2;
        Init_Fastener_Defaults(&c.bolt);
        c.e_2s = 75.0;
        c.b_ep = 280.0;
        c.t_ep = 20.0;
        c.alternative_method = 0;
        for (int i = 0; i < rows; ++i) {
            c.bolts[i] = 2;
            if (i < rows - 1)
                c.p[i] = p;
        }
        ASSERT_EQ(Check_Column_Flange_Bending(&c, nullptr, 0, 0), CHECK_PASSED);
    }
};

// m = 0.5 (280 - 8) - 0.8·24 - 75 = 41.8 mm; l_eff = min(2 pi m, 4 m + 1.25 e).
const double M_HE280A = 41.8;
const double LEFF_ROW = std::min(2.0 * PI * 41.8, 4.0 * 41.8 + 1.25 * 75.0);

TEST_F(ColumnFlangeTest, OneRowIsTheStandAloneTStub)
{
    for (int method : {0, 1}) {
        Column(1, 0.0);
        c.alternative_method = method;
        ASSERT_EQ(Calc_Column_Flange_Bending(&c, nullptr, 0), CHECK_PASSED);
        EXPECT_NEAR(c.m_row[0], M_HE280A, 1e-9);
        EXPECT_NEAR(c.leff_row[0], LEFF_ROW, 1e-9);
        EXPECT_NEAR(c.leff_min_row[0], LEFF_ROW, 1e-9);
        if (method == 0) {
            EXPECT_NEAR(c.F_row[0], Hand_Equal_Lengths(LEFF_ROW, M_HE280A, 75.0, 13.0, 235.0, 1), 1e-6);
        }

        // The same flange, bolt, m, e and l_eff as a T-stub of its own.
        PartialFactorRecord psf;
        Init_Partial_Factors(&psf);
        psf.gamma_M0 = 1.0;
        psf.gamma_M2 = 1.25;
        TStub t;
        Init_TStub(&t);
        t.bolts_per_row = 2;
        t.leff_given = 1;
        t.sum_leff_1 = t.sum_leff_2 = LEFF_ROW;
        t.m = t.m_calc = M_HE280A;
        t.e = t.e_min = 75.0;
        t.t_2 = 20.0;
        t.alternative_method = method;
        Copy_Plate(&c.column_flange, &t.flange);
        Copy_Fastener(&c.bolt, &t.bolt);
        t.partial_factors = &psf;
        ASSERT_EQ(Calc_TStub_Tension(&t, nullptr, 0, 0), 0);
        EXPECT_NEAR(c.F_row[0], t.F_T_Rd, 1e-6) << "method " << method;
        EXPECT_NEAR(c.omega_F_row[0], t.omega_F, 1e-12);
    }
}

TEST_F(ColumnFlangeTest, FourEqualRowsFormEveryGroupOfConsecutiveRows)
{
    // Group members (Table 6.4): end rows pi m + p and 2m + 0.625e + 0.5p,
    // inner rows 2p and p; l_eff,1 = min(sum nc, sum cp) = sum nc here.
    const double m = M_HE280A, e = 75.0, p = 80.0;
    const double nc_end = 2.0 * m + 0.625 * e + 0.5 * p;
    const double F_row = Hand_Equal_Lengths(LEFF_ROW, m, 75.0, 13.0, 235.0, 1);
    double F_group[3];
    for (int rows = 2; rows <= 4; ++rows)
        F_group[rows - 2] = Hand_Equal_Lengths(2.0 * nc_end + (rows - 2) * p, m, 75.0, 13.0, 235.0, rows);
    // The groups' cp lengths are larger: sum nc governs mode 1 as well.
    ASSERT_LT(2.0 * nc_end, 2.0 * (PI * m + p));

    Column(4, p);
    c.automatic_groups = 1;
    c.group_mode = GROUPS_ALL;
    ASSERT_EQ(Calc_Column_Flange_Bending(&c, out.f, 1), CHECK_PASSED);
    // Every group of consecutive rows, by first row and size: 1-2, 1-3, 1-4,
    // 2-3, 2-4, 3-4; without a free end a group's value hangs on its size.
    const int groups[][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    for (int g = 0; g < 6; ++g) {
        const int size = groups[g][1] - groups[g][0] + 1;
        EXPECT_EQ(c.first_row_grp[g], groups[g][0]) << g;
        EXPECT_EQ(c.last_row_grp[g], groups[g][1]) << g;
        EXPECT_NEAR(c.F_grp[g], F_group[size - 2], 1e-6) << g;
        EXPECT_NEAR(c.leff_grp[g], 2.0 * nc_end + (size - 2) * p, 1e-9);
    }
    EXPECT_EQ(c.first_row_grp[6], -1);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(c.F_row[i], F_row, 1e-6);
    EXPECT_EQ(c.F_group, 0.0);
    auto lines = Para_Lines(out);
    EXPECT_TRUE(Has_Text(lines, "Tragfähigkeiten und effektive Längen eines Stützenflanschs mit Biegung (je "
                                "Schraubengruppe):"));
    char text[80];
    std::snprintf(text, sizeof text, "F╬\\ep,Rd,1-4╬r = %.2lf kN", F_group[2] * 0.001);
    EXPECT_TRUE(Has_Text(lines, text)) << text;

    // Governing group: the smallest resistance per row, the whole group here.
    Column(4, p);
    c.automatic_groups = 1;
    c.group_mode = GROUPS_GOVERNING;
    ASSERT_EQ(Calc_Column_Flange_Bending(&c, nullptr, 0), CHECK_PASSED);
    EXPECT_NEAR(c.F_group, F_group[2], 1e-6);
    EXPECT_EQ(c.n_group, 4);
    EXPECT_EQ(c.first_row_group, 0);

    // Distributing: each group's excess comes off its last row.
    Column(4, p);
    c.automatic_groups = 1;
    c.group_mode = GROUPS_DISTRIBUTE;
    ASSERT_EQ(Calc_Column_Flange_Bending(&c, nullptr, 0), CHECK_PASSED);
    EXPECT_NEAR(c.F_row[0], F_row, 1e-6);
    EXPECT_NEAR(c.F_row[1], F_group[0] - F_row, 1e-6);
    EXPECT_NEAR(c.F_row[2], F_group[1] - F_group[0], 1e-6);
    EXPECT_NEAR(c.F_row[3], F_group[2] - F_group[1], 1e-6);

    // Without automatic groups one group of all rows.
    Column(4, p);
    ASSERT_EQ(Calc_Column_Flange_Bending(&c, nullptr, 0), CHECK_PASSED);
    EXPECT_NEAR(c.F_group, F_group[2], 1e-6);
    EXPECT_EQ(c.n_group, 4);
    EXPECT_NEAR(c.leff_group, 2.0 * nc_end + 2.0 * p, 1e-9);
}

// Uneven spacings close no group: every group of consecutive rows is formed,
// its inner rows taking the mean of their two spacings (Table 6.4). Three
// rows at 60 and 100 mm, alternative method of Table 6.2 (e_w = d_w/4 =
// 37/4 for the M20 washer): the group of all rows has
//   sum nc = (2m + 0.625e + 0.5·60) + (60 + 100)/2 + (2m + 0.625e + 0.5·100)
//          = 4m + 1.25e + 160 = 420.95 mm (sum cp = 2 pi m + 320 is larger),
//   M_pl,1 = 0.25·420.95·13²·235 = 4179.5 kNmm, n = min(e, 1.25m) = 52.25,
//   mode 1: (8n - 2e_w) M_pl,1 / (2mn - e_w(m + n)) = 477.3 kN,
// below mode 2 (676.9 kN) and mode 3 (6·176.4 = 1058.4 kN); the same as
// with even spacings of 80 mm, whose lengths sum alike. The group of rows 1
// and 2 (end rows at 60 mm): sum nc = 4m + 1.25e + 60 = 320.95 mm.
TEST_F(ColumnFlangeTest, UnevenSpacingsCloseNoGroup)
{
    const double m = M_HE280A, e = 75.0, n = std::min(e, 1.25 * m), e_w = 37.0 / 4.0;
    auto mode_1 = [&](double leff) {
        const double M = 0.25 * leff * 13.0 * 13.0 * 235.0;
        return (8.0 * n - 2.0 * e_w) * M / (2.0 * m * n - e_w * (m + n));
    };
    const double all_rows = mode_1(4.0 * m + 1.25 * e + 160.0);
    EXPECT_NEAR(all_rows, 477.3e3, 0.1e3);
    // The groups of rows 1-2 and 2-3: end rows at their pitch.
    struct {
        double p[2];
        double first_group, last_group;
    } cases[] = {
        {{60.0, 100.0}, mode_1(4.0 * m + 1.25 * e + 60.0), mode_1(4.0 * m + 1.25 * e + 100.0)},
        {{100.0, 60.0}, mode_1(4.0 * m + 1.25 * e + 100.0), mode_1(4.0 * m + 1.25 * e + 60.0)},
        {{80.0, 80.0}, mode_1(4.0 * m + 1.25 * e + 80.0), mode_1(4.0 * m + 1.25 * e + 80.0)},
    };
    for (auto &k : cases) {
        SCOPED_TRACE(k.p[0]);
        Column(3, 80.0);
        c.p[0] = k.p[0];
        c.p[1] = k.p[1];
        c.alternative_method = 1;
        c.automatic_groups = 1;
        c.group_mode = GROUPS_ALL;
        ASSERT_EQ(Calc_Column_Flange_Bending(&c, out.f, 1), CHECK_PASSED);
        EXPECT_EQ(c.first_row_grp[0], 0);
        EXPECT_EQ(c.last_row_grp[0], 1);
        EXPECT_EQ(c.first_row_grp[1], 0);
        EXPECT_EQ(c.last_row_grp[1], 2);
        EXPECT_NEAR(c.F_grp[0], k.first_group, 1e-6 * k.first_group);
        EXPECT_NEAR(c.F_grp[1], all_rows, 1e-6 * all_rows);
        EXPECT_EQ(c.first_row_grp[2], 1);
        EXPECT_EQ(c.last_row_grp[2], 2);
        EXPECT_NEAR(c.F_grp[2], k.last_group, 1e-6 * k.last_group);
        EXPECT_FALSE(Has_Text(Para_Lines(out), "Gruppe geschlossen"));
        // One group of all rows without automatic groups.
        c.automatic_groups = 0;
        ASSERT_EQ(Calc_Column_Flange_Bending(&c, nullptr, 0), CHECK_PASSED);
        EXPECT_EQ(c.n_group, 3);
        EXPECT_NEAR(c.F_group, all_rows, 1e-6 * all_rows);
    }
}

// A group that starts below the first row governs (EN 1993-1-8 6.2.7.2):
// three rows at 280 and 60 mm, no free end, the standard method. Mode 1
// governs throughout (the rows' mode 2 is 251.1 kN), F = l t² f_y / m =
// 950.12 N per mm of l_eff; Table 6.4 gives (nc below cp everywhere)
//   each row alone   4m + 1.25e            = 260.95 mm -> 247.93 kN,
//   rows 2-3         2(2m + 0.625e) + 60   = 320.95 mm -> 304.94 kN,
//   rows 1-3         260.95 + 140 + 170 + 30 = 600.95 mm -> 570.98 kN,
//   rows 1-2         260.95 + 280 = 540.95 mm, above the rows' 495.87 kN.
// Row 3 keeps min(247.93, 304.94 - 247.93, 570.98 - 2·247.93) = 57.01 kN:
// the group of rows 2 and 3 governs it; the groups from the first row alone
// left it 75.11 kN.
TEST_F(ColumnFlangeTest, AGroupBelowTheFirstRowLimitsItsLastRow)
{
    const double k = 13.0 * 13.0 * 235.0 / M_HE280A;
    const double single = 260.95 * k, g23 = 320.95 * k, g13 = 600.95 * k;
    ASSERT_NEAR(single, Hand_Equal_Lengths(LEFF_ROW, M_HE280A, 75.0, 13.0, 235.0, 1), 1e-6);
    ASSERT_NEAR(g23, Hand_Equal_Lengths(320.95, M_HE280A, 75.0, 13.0, 235.0, 2), 1e-6);
    ASSERT_NEAR(g13, Hand_Equal_Lengths(600.95, M_HE280A, 75.0, 13.0, 235.0, 3), 1e-6);
    const double row_3 = g23 - single;
    EXPECT_NEAR(row_3, 57.01e3, 0.01e3);
    auto three_rows = [&](int mode) {
        Column(3, 280.0);
        c.p[1] = 60.0;
        c.automatic_groups = 1;
        c.group_mode = mode;
    };

    three_rows(GROUPS_DISTRIBUTE);
    ASSERT_EQ(Calc_Column_Flange_Bending(&c, out.f, 1), CHECK_PASSED);
    Expect_Three_Row_Groups(c, single, g13, g23, row_3);
    auto lines = Para_Lines(out);
    EXPECT_TRUE(Has_Text(lines, "(Schraubengruppe 3):"));
    EXPECT_TRUE(Has_Text(lines, "n╬\\b╬r╬S = 2 (R2+R3)"));
    // Each row's tension check names its row, so that a page break between
    // the row's heading and the check leaves the check its label.
    for (const char *row : {"Grenzzugkraft des T-Stummelflanschs (Reihe 1):",
                            "Grenzzugkraft des T-Stummelflanschs (Reihe 3):"})
        EXPECT_TRUE(Has_Text(lines, row)) << row;
    char text[80];
    std::snprintf(text, sizeof text, "F╬\\ep,Rd,2-3╬r = %.2lf kN", g23 * 0.001);
    EXPECT_TRUE(Has_Text(lines, text)) << text;
    std::snprintf(text, sizeof text, "F╬\\fc,Rd,3╬r = %.2lf kN", row_3 * 0.001);
    EXPECT_TRUE(Has_Text(lines, text)) << text;

    // Governing group: the least resistance per row is that of rows 2 and 3.
    three_rows(GROUPS_GOVERNING);
    ASSERT_EQ(Calc_Column_Flange_Bending(&c, out.f, 1), CHECK_PASSED);
    Expect_Governing_Rows_2_3(c, g23);
    std::snprintf(text, sizeof text, "F╬\\t,fc,Rd╬r = %.1lf kN,", g23 * 0.001);
    lines = Para_Lines(out);
    EXPECT_TRUE(Has_Text(lines, text)) << text;
    EXPECT_TRUE(Has_Text(lines, " mm,  2 Reihen (Reihe 2 bis 3)"));

    // Every group listed: the rows are left alone.
    three_rows(GROUPS_ALL);
    ASSERT_EQ(Calc_Column_Flange_Bending(&c, nullptr, 0), CHECK_PASSED);
    EXPECT_NEAR(c.F_row[2], single, 1e-6 * single);
    EXPECT_NEAR(c.F_grp[2], g23, 1e-6 * g23);
}

// The most rows form the most groups: 20 rows, 190 groups, the last of rows
// 19 and 20; without a free end two rows at the same pitch are alike
// wherever they lie, and the distributed rows never exceed the group of all.
TEST_F(ColumnFlangeTest, TwentyRowsFormEveryGroup)
{
    Column(COMPONENT_MAX_ROWS, 80.0);
    c.automatic_groups = 1;
    c.group_mode = GROUPS_DISTRIBUTE;
    ASSERT_EQ(Calc_Column_Flange_Bending(&c, nullptr, 0), CHECK_PASSED);
    const int last = COMPONENT_MAX_GROUPS - 1;
    ASSERT_EQ(COMPONENT_MAX_GROUPS, 190);
    EXPECT_EQ(c.first_row_grp[last], 18);
    EXPECT_EQ(c.last_row_grp[last], 19);
    EXPECT_EQ(c.first_row_grp[18], 0);
    EXPECT_EQ(c.last_row_grp[18], 19); // the group of all rows
    EXPECT_NEAR(c.F_grp[last], c.F_grp[0], 1e-6 * c.F_grp[0]);
    double sum = 0.0;
    for (int i = 0; i < COMPONENT_MAX_ROWS; ++i) {
        EXPECT_GE(c.F_row[i], 0.0) << i;
        sum += c.F_row[i];
    }
    EXPECT_LE(sum, c.F_grp[18] + 1e-6);
}

TEST_F(ColumnFlangeTest, DistributionNeverLeavesNegativeRows)
{
    for (double p : {40.0, 60.0, 120.0}) {
        Column(4, p);
        c.automatic_groups = 1;
        c.group_mode = GROUPS_DISTRIBUTE;
        ASSERT_EQ(Calc_Column_Flange_Bending(&c, nullptr, 0), CHECK_PASSED);
        double sum = 0.0;
        for (int i = 0; i < 4; ++i) {
            EXPECT_GE(c.F_row[i], 0.0) << p;
            sum += c.F_row[i];
        }
        // Whatever was distributed, the rows together never exceed a group of them all.
        if (c.F_grp[2] > 0.0) {
            EXPECT_LE(sum, c.F_grp[2] + 1e-6);
        }
    }
}

TEST_F(ColumnFlangeTest, StiffenedFlange)
{
    // Stiffeners 10 mm with welds a = 5 mm, 40 mm above the first row and
    // 300 mm apart; rows at 0 and 80. Half band 5 + 0.8·sqrt(2)·5.
    Column(2, 80.0);
    c.stiffened = 1;
    c.n_st = 0;
    c.d_st = 300.0;
    c.e_st = -40.0;
    c.a_st = 5.0;
    Init_Plate(&c.stiffener);
    c.stiffener.t = 10.0;
    Init_Material_Defaults(&c.stiffener.mat);
    ASSERT_EQ(Check_Column_Flange_Bending(&c, nullptr, 0, 0), CHECK_PASSED);
    EXPECT_EQ(c.n_st, 2);
    EXPECT_EQ(c.p_st[0], 300.0);
    EXPECT_EQ(c.d_st, 300.0);
    ASSERT_EQ(Calc_Column_Flange_Bending(&c, out.f, 2), CHECK_PASSED);

    const double half = 5.0 + 0.8 * std::sqrt(2.0) * 5.0, m = M_HE280A, e = 75.0;
    const double m_2 = 40.0 - half;
    EXPECT_NEAR(c.m2_row[0], m_2, 1e-9);
    // Row 2: the stiffener below lies 260 - 80 - half > 2 m away.
    EXPECT_EQ(c.m2_row[1], 0.0);
    EXPECT_TRUE(Has_Text(Para_Lines(out), "m╬\\2╬r = 0"));
    // Row 1 has no free end next to the stiffener: an inner row with alpha.
    const double alpha = Calc_TStub_Alpha(m, e, m_2).alpha;
    const double leff_1 = std::min(2.0 * PI * m, alpha * m);
    EXPECT_NEAR(c.leff_row[0], leff_1, 1e-9);
    EXPECT_NEAR(c.F_row[0], Hand_Equal_Lengths(leff_1, m, e, 13.0, 235.0, 1), 1e-6);
    EXPECT_NEAR(c.F_row[1], Hand_Equal_Lengths(LEFF_ROW, m, e, 13.0, 235.0, 1), 1e-6);
    // The group between the stiffeners: row 1 next to the stiffener, row 2 an end row.
    const double nc = (0.5 * 80.0 + alpha * m - (2.0 * m + 0.625 * e)) + (2.0 * m + 0.625 * e + 0.5 * 80.0);
    const double cp = 2.0 * (PI * m + 80.0);
    EXPECT_NEAR(c.leff_group, std::min(nc, cp), 1e-9);
    EXPECT_EQ(c.n_group, 2);
}

TEST_F(ColumnFlangeTest, OneRowAboveTheFirstStiffener)
{
    // Rows at 0, 80, 160; stiffeners at 40 and 240. The row above the first
    // stiffener forms no group of its own; the group lies between the two.
    Column(3, 80.0);
    c.stiffened = 1;
    c.n_st = 2;
    c.p_st[0] = 200.0;
    c.e_st = 40.0;
    c.a_st_1 = c.a_st = 5.0;
    c.stiffener.t = 10.0;
    Init_Material_Defaults(&c.stiffener.mat);
    ASSERT_EQ(Check_Column_Flange_Bending(&c, nullptr, 0, 0), CHECK_PASSED);
    ASSERT_EQ(Calc_Column_Flange_Bending(&c, nullptr, 0), CHECK_PASSED);
    EXPECT_EQ(c.n_above, 1);
    EXPECT_EQ(c.F_min_row, 0.0);
    EXPECT_EQ(c.first_row_grp[0], 1);
    EXPECT_EQ(c.last_row_grp[0], 2);
    EXPECT_EQ(c.n_group, 2);
    // Row 1 lies 40 - 10.66 above the stiffener's band.
    EXPECT_NEAR(c.m2_row[0], 40.0 - (5.0 + 0.8 * std::sqrt(2.0) * 5.0), 1e-9);

    // Two rows above the stiffener are refused by the check.
    c.e_st = 120.0;
    EXPECT_EQ(Check_Column_Flange_Bending(&c, out.f, 0, 0), CHECK_FAILED);
    EXPECT_TRUE(Has_Text(Para_Lines(out), "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife"));
}

TEST_F(ColumnFlangeTest, WeldedFlange)
{
    // Column by plate: t_fc 25 S355, t_wc 12, s_c 27; beam flange 15 x 300 S235.
    Init_Column_Flange_Bending(&c);
    c.standardised = 0;
    c.gamma_M0 = 1.0;
    c.gamma_M2 = 1.25;
    c.bolted = 0;
    Init_Material_Defaults(&c.column_flange.mat);
    c.column_flange.mat.grade = 2; // S355
    c.column_flange.t = 25.0;
    c.column_flange.b = 300.0;
    c.t_wc = 12.0;
    c.s_c = 27.0;
    Init_Material_Defaults(&c.beam_flange.mat);
    c.beam_flange.t = 15.0;
    c.beam_flange.b = 300.0;
    ASSERT_EQ(Check_Column_Flange_Bending(&c, nullptr, 0, 0), CHECK_PASSED);
    ASSERT_NEAR(c.column_flange.mat.fy, 355.0, 1e-9);
    // k = min((25/15)(355/235), 1) = 1; b_eff = 12 + 2·27 + 7·25 = 241 mm.
    ASSERT_EQ(Calc_Column_Flange_Bending(&c, out.f, 0), CHECK_PASSED);
    EXPECT_DOUBLE_EQ(c.b_eff_welded, 241.0);
    EXPECT_NEAR(c.F_welded, 241.0 * 15.0 * 235.0, 1e-6);
    EXPECT_EQ(Para_Lines(out), (std::vector<std::string>{"Tragfähigkeit eines Stützenflanschs mit Biegung╬r  "
                                                         "F╬\\t,fc,Rd╬r = 849.5 kN"}));

    // HE 280 A with a beam flange 12.5 x 260: b_eff = 8 + 48 + 91 = 147 mm
    // below (235/360)·260 = 169.7 mm: the method does not apply.
    Init_Column_Flange_Bending_Example(&c);
    c.bolted = 0;
    ASSERT_EQ(Check_Column_Flange_Bending(&c, nullptr, 0, 0), CHECK_PASSED);
    EXPECT_EQ(Calc_Column_Flange_Bending(&c, out.f, 1), CHECK_FAILED);
    EXPECT_EQ(c.F_welded, 0.0);
    EXPECT_EQ(c.b_eff_welded, 0.0);
    auto lines = Para_Lines(out);
    EXPECT_TRUE(Has_Text(lines, "b╬\\eff╬r = 147.00 mm ╬H<╬r (f╬\\y,p╬r/f╬\\u,p╬r)╬/.╬rb╬\\p╬r = 169.7 mm  ê  "
                                "Verfahren nicht anwendbar"));
    EXPECT_TRUE(Has_Text(lines, "Der Anschluss ist auszusteifen (Stegsteifen)"));
}

TEST_F(ColumnFlangeTest, ExampleTakesTheProfile)
{
    Init_Column_Flange_Bending_Example(&c);
    EXPECT_EQ(c.t_wc, 8.0);
    EXPECT_EQ(c.s_c, 24.0);
    EXPECT_EQ(c.column_flange.t, 13.0);
    EXPECT_EQ(c.column_flange.b, 280.0);
    EXPECT_EQ(c.b_ep, 280.0);
    EXPECT_EQ(c.p[0], 95.0);
    EXPECT_GT(c.gamma_M0, 0.0);
    // The rows of the example have no bolts of their own: nothing is computed.
    EXPECT_EQ(c.bolts[0], 0);
}

TEST_F(ColumnFlangeTest, CheckRefusesWhatItCannotJudge)
{
    // The calculation refuses on its own what it cannot compute with.
    struct Case {
        const char *what;
        void (*spoil)(ColumnFlangeBendingComponent &);
        bool calc_refuses;
    } cases[] = {
        {"21 rows", [](ColumnFlangeBendingComponent &k) { k.n = k.n_g = 21; }, true},
        {"21 stiffeners", [](ColumnFlangeBendingComponent &k) { k.stiffened = 1, k.n_st = 21; }, true},
        {"gamma_M0 0", [](ColumnFlangeBendingComponent &k) { k.gamma_M0 = 0.0; }, true},
        {"gamma_M2 NaN", [](ColumnFlangeBendingComponent &k) { k.gamma_M2 = NAN; }, true},
        {"e_2s infinite", [](ColumnFlangeBendingComponent &k) { k.e_2s = INFINITY; }, true},
        {"negative t_ep", [](ColumnFlangeBendingComponent &k) { k.t_ep = -1.0; }, true},
        {"p NaN", [](ColumnFlangeBendingComponent &k) { k.p[0] = NAN; }, true},
        {"no rows", [](ColumnFlangeBendingComponent &k) { k.n = k.n_g = 0; }, true},
        {"p below d_p", [](ColumnFlangeBendingComponent &k) { k.p[0] = 30.0; }, false},
        {"b_ep too narrow", [](ColumnFlangeBendingComponent &k) { k.b_ep = 100.0; }, false},
    };
    for (auto &k : cases) {
        Column(2, 80.0);
        k.spoil(c);
        EXPECT_EQ(Check_Column_Flange_Bending(&c, nullptr, 0, 0), CHECK_FAILED) << k.what;
        if (k.calc_refuses) {
            EXPECT_EQ(Calc_Column_Flange_Bending(&c, nullptr, 0), CHECK_FAILED) << k.what;
        }
    }
    // n below n_g is raised; the distances beyond the rows are cleared.
    Column(2, 80.0);
    c.n = 3;
    c.n_g = 4;
    c.p[1] = c.p[2] = 80.0;
    c.p[3] = 99.0;
    c.bolts[2] = c.bolts[3] = 2;
    EXPECT_EQ(Check_Column_Flange_Bending(&c, nullptr, 0, 0), CHECK_PASSED);
    EXPECT_EQ(c.n, 4);
    EXPECT_EQ(c.p[3], 0.0);
    // Four bolts per row with method 0: no automatic groups, rows of four get inner bolts.
    Column(2, 80.0);
    c.bolts_per_row = 4;
    c.four_bolt_method = 0;
    c.w_2 = 50.0;
    c.e_2s = 40.0;
    c.bolts[0] = 4;
    c.automatic_groups = 1;
    (void)Check_Column_Flange_Bending(&c, out.f, 0, 0); // the geometry of the row is not the point here
    EXPECT_EQ(c.automatic_groups, 0);
    EXPECT_EQ(c.position[0], ROW_INNER_BOLTS);
    EXPECT_TRUE(Has_Text(Para_Lines(out), "Schraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht "
                                          "untersucht."));
}

TEST_F(ColumnFlangeTest, FileBlock)
{
    Column(3, 80.0);
    c.stiffened = 1;
    c.n_st = 3;
    c.p_st[0] = 120.0;
    c.p_st[1] = 140.0;
    c.a_st_1 = 6.0;
    c.a_st = 5.0;
    c.t_st_z = 8.0;
    c.automatic_groups = 1;
    c.group_mode = GROUPS_ALL;
    c.stored_length = 1234.5;
    c.a = 7.0;
    c.ultimate = 1;
    std::string block;
    ColumnFlangeBendingComponent r;
    ASSERT_NO_FATAL_FAILURE(Write_And_Read_Back(c, Write_Column_Flange_Bending, Init_Column_Flange_Bending, Read_Column_Flange_Bending, &r, &block));
    EXPECT_EQ(r.n, 3);
    EXPECT_EQ(r.n_g, 3);
    EXPECT_EQ(r.p[1], 80.0);
    EXPECT_EQ(r.n_st, 3);
    EXPECT_EQ(r.p_st[1], 140.0);
    EXPECT_EQ(r.a_st_1, 6.0);
    EXPECT_EQ(r.t_st_z, 8.0);
    EXPECT_EQ(r.group_mode, GROUPS_ALL);
    EXPECT_EQ(r.stored_length, 1234.5);
    EXPECT_EQ(r.a, 7.0);
    EXPECT_EQ(r.ultimate, 0);
    EXPECT_EQ(r.bolts[2], 2);
    EXPECT_EQ(r.column_as_profile, 1);
    EXPECT_EQ(r.profile.h, 270.0);
    EXPECT_EQ(r.gamma_M7, 1.1);

    // Older versions: the same block cut back. Version 13 ends before the last
    // line (group mode 0, a_st,1 = a_st); version 14 holds the group mode, a
    // stored 1 read as 2.
    const std::string body = Block_Body(block);
    struct {
        const char *head, *tail;
        int mode;
        double a_st_1;
    } versions[] = {{" 13\n", "", GROUPS_GOVERNING, 5.0}, {" 14\n", " 1\n", GROUPS_ALL, 5.0}};
    for (auto &v : versions) {
        Init_Column_Flange_Bending(&r);
        r.group_mode = 7;
        ASSERT_EQ(Read_From(v.head + body + v.tail, Read_Column_Flange_Bending, &r), IO_OK) << v.head;
        EXPECT_EQ(r.group_mode, v.mode) << v.head;
        EXPECT_EQ(r.a_st_1, v.a_st_1) << v.head;
        EXPECT_EQ(r.stored_length, 1234.5);
    }

    // Version 1: the lines up to the plates; what came later keeps its value
    // (n, the standardised flag), a_st,1 takes a_st and the group mode is 0.
    const std::string v1 = testutil::Written([&](FILE *g) {
        std::fprintf(g, " 1\n 1 0 2 1\n 1.1 1.3 24 280 0 75\n 90\n 300 -40 4.5 8\n");
        ASSERT_EQ(Write_Fastener(g, &c.bolt), IO_OK);
        for (const PlateRecord *pl : {&c.stiffener, &c.backing_plate, &c.column_flange, &c.beam_flange})
            ASSERT_EQ(Write_Plate(g, pl), IO_OK);
    });
    Init_Column_Flange_Bending(&r);
    r.n = 5;
    r.group_mode = GROUPS_ALL;
    ASSERT_EQ(Read_From(v1, Read_Column_Flange_Bending, &r), IO_OK);
    EXPECT_EQ(r.n_g, 2);
    EXPECT_EQ(r.p[0], 90.0);
    EXPECT_EQ(r.gamma_M2, 1.3);
    EXPECT_EQ(r.e_st, -40.0);
    EXPECT_EQ(r.a_st_1, 4.5);
    EXPECT_EQ(r.t_wc, 8.0);
    EXPECT_EQ(r.n, 5);
    EXPECT_EQ(r.standardised, 1);
    EXPECT_EQ(r.group_mode, GROUPS_GOVERNING);

    // A newer version and a cut block leave the record as it was.
    Host_Set_Refresh_Mode(1);
    for (const std::string &bad : {std::string(" 18\n") + body, block.substr(0, block.size() / 2)}) {
        Init_Column_Flange_Bending(&r);
        r.e_2s = 11.0;
        EXPECT_EQ(Read_From(bad, Read_Column_Flange_Bending, &r), IO_FAILED);
        EXPECT_EQ(r.e_2s, 11.0);
    }
    // Version 0 reads nothing and succeeds.
    EXPECT_EQ(Read_From(" 0\n", Read_Column_Flange_Bending, &r), IO_OK);
}

TEST_F(ColumnFlangeTest, CopyTakesInputNotResults)
{
    Column(2, 80.0);
    ASSERT_EQ(Calc_Column_Flange_Bending(&c, nullptr, 0), CHECK_PASSED);
    ColumnFlangeBendingComponent d;
    Copy_Column_Flange_Bending(&c, &d);
    EXPECT_EQ(d.n, 2);
    EXPECT_EQ(d.p[0], 80.0);
    EXPECT_EQ(d.F_row[0], 0.0);
    EXPECT_EQ(d.m_row[0], 0.0);
    EXPECT_EQ(d.first_row_grp[0], -1);
    Copy_Column_Flange_Bending(nullptr, &d);
    EXPECT_EQ(d.n, 0);
    EXPECT_EQ(d.alternative_method, 1);
}

TEST_F(ColumnFlangeTest, InputPrint)
{
    Column(2, 80.0);
    Print_Column_Flange_Bending_Input(&c, out.f, 1);
    auto lines = Para_Lines(out);
    EXPECT_EQ(lines.front(), "Stütze:");
    EXPECT_TRUE(Has_Text(lines, "Insgesamt 2 Schraubenreihen, davon maximal 2 Schraubenreihen für die Gruppenbildung"));
    EXPECT_TRUE(Has_Text(lines, "Abstand der Schraubenreihen voneinander p╬\\1-2╬r = 80.0 mm"));
    EXPECT_TRUE(Has_Text(lines, "Die Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem Standard-Verfahren."));
    EXPECT_EQ(lines.back(), "Materialsicherheitsbeiwerte:  └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25,  └╬\\M7╬r = 1.10  "
                            "(benutzerdefiniert)");
}

} // namespace

TEST(CheckColumnFlangeBendingNull, AMissingComponentIsNeverJudgedOk)
{
    EXPECT_EQ(Check_Column_Flange_Bending(nullptr, nullptr, 0, 0), CHECK_FAILED);
}

} } // namespace compflange_test
