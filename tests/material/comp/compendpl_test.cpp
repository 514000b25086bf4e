// End plate in bending (EN 1993-1-8 6.2.6.5): the extended plate of the
// example against hand calculations of Tables 6.2 and 6.6, the corresponding
// row, a flush plate with groups, rows of four bolts, rows off the plate,
// the input check and the file block.
#include "material/comp/compendpl.h"
#include "material/comp/tstubalpha.h"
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
namespace compendpl_test { namespace {

namespace {

const double WELD_LEG = 0.8 * std::sqrt(2.0);

struct EndPlateTest : ::testing::Test {
    // The example profile comes from the profile library.
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    testutil::Capture out;
    EndPlateBendingComponent c;
    void SetUp() override
    {
        Reset_Material_World();
    }
    void TearDown() override
    {
        Host_Set_Refresh_Mode(0);
    }

    // The example (HE 280 A, plate 20 x 280 x 400 S235, h_pü 80, e_1 40,
    // e_2 70, p 95, M20 10.9, a_f 7, a_w 4) with user factors 1.0 / 1.25,
    // the standard method and the welds left out of the T-stubs.
    void Extended()
    {
        Init_End_Plate_Bending_Example(&c);
        c.standardised = 0;
        c.gamma_M0 = 1.0;
        c.gamma_M2 = 1.25;
        c.gamma_M7 = 1.1;
        c.alternative_method = 0;
        c.welds_ignored = 1;
        ASSERT_EQ(Check_End_Plate_Bending(&c, nullptr, 0, 0), CHECK_PASSED);
    }
    // A flush plate 20 x 280 x 400 on a beam h 400 (flanges 13, web 8, 280
    // wide) with four rows from e_1 = 60 at p = 80.
    void Flush()
    {
        Init_End_Plate_Bending(&c);
        c.standardised = 0;
        c.gamma_M0 = 1.0;
        c.gamma_M2 = 1.25;
        c.alternative_method = 0;
        c.welds_ignored = 1;
        c.end_plate.t = 20.0;
        c.end_plate.b = 280.0;
        c.end_plate.l = 400.0;
        Init_Material_Defaults(&c.end_plate.mat);
        Init_Material_Defaults(&c.beam_material);
        c.h_b = 400.0;
        c.t_fb = 13.0;
        c.t_wb = 8.0;
        c.b_fb = 280.0;
        c.a_f = 7.0;
        c.a_w = 4.0;
        c.b_fc = 280.0;
        c.t_fc = 20.0;
        c.n = c.n_g = 4;
        c.bolts_per_row = 2;
        Init_Fastener_Defaults(&c.bolt);
        c.e_1 = 60.0;
        c.e_2 = 70.0;
        for (int i = 0; i < 4; ++i) {
            c.bolts[i] = 2;
            c.p[i] = i < 3 ? 80.0 : 0.0;
        }
        ASSERT_EQ(Check_End_Plate_Bending(&c, nullptr, 0, 0), CHECK_PASSED);
    }
};

// Between the flanges: m = 0.5 (280 - 8) - 0.8 sqrt(2)·4 - 70.
const double M_ROW = 136.0 - WELD_LEG * 4.0 - 70.0;

TEST_F(EndPlateTest, ExtendedPlate)
{
    Extended();
    ASSERT_EQ(Calc_End_Plate_Bending(&c, out.f, 2), CHECK_PASSED);
    // m_x = h_pü - e_1 - 0.8 sqrt(2) a_f = 80 - 40 - 7.92 = 32.08 mm.
    const double m_x = 40.0 - WELD_LEG * 7.0;
    EXPECT_NEAR(c.m_row[0], m_x, 1e-9);
    auto lines = Para_Lines(out);
    EXPECT_TRUE(Has_Text(lines, "Abstand der Schraubenachse vom Trägerflansch m╬\\1╬r = 32.1 mm"));
    // Table 6.6, extension: l_eff,cp = min(2 pi m_x, pi m_x + w, pi m_x + 2e)
    // with w = 280 - 140; l_eff,nc = min(4 m_x + 1.25 e_x, e + 2 m_x +
    // 0.625 e_x, 0.5 b_p, 0.5 w + 2 m_x + 0.625 e_x) = 0.5·280.
    const double cp = std::min({2.0 * PI * m_x, PI * m_x + 140.0, PI * m_x + 140.0});
    const double nc = std::min({4.0 * m_x + 50.0, 70.0 + 2.0 * m_x + 25.0, 140.0, 70.0 + 2.0 * m_x + 25.0});
    EXPECT_EQ(nc, 140.0);
    EXPECT_NEAR(c.leff_row[0], std::min(cp, nc), 1e-9);
    // e_min = e_x = 40 < 1.25 m_x: n = 40; mode 2 governs with 287.07 kN.
    const double F_1 = Hand_TStub(nc, nc, m_x, 40.0, 20.0, 235.0, 1);
    EXPECT_NEAR(F_1, 287069.0, 1.0);
    EXPECT_NEAR(c.F_row[0], F_1, 1e-6);

    // Row 2 below the tension flange: m_2 = 135 - (80 + 6.5) - (6.5 + 0.8 sqrt(2)·7).
    const double m_2 = 135.0 - 86.5 - (6.5 + WELD_LEG * 7.0);
    EXPECT_NEAR(c.m_row[1], M_ROW, 1e-9);
    EXPECT_NEAR(c.m2_row[1], m_2, 1e-9);
    const double alpha = Calc_TStub_Alpha(M_ROW, 70.0, m_2).alpha;
    const double leff_2 = std::min(2.0 * PI * M_ROW, alpha * M_ROW);
    EXPECT_NEAR(c.leff_row[1], leff_2, 1e-9);
    // Mode 2 takes l_eff,nc = alpha m.
    EXPECT_NEAR(c.F_row[1], Hand_TStub(leff_2, alpha * M_ROW, M_ROW, 70.0, 20.0, 235.0, 1), 1e-6);
    // One row between the flanges: no group.
    EXPECT_EQ(c.first_row_grp[0], -1);
}

TEST_F(EndPlateTest, CorrespondingRow)
{
    // p 200: m_b = 200 - 40 - 13 = 147 differs from m_a = 40 by more than m_a.
    Extended();
    c.p[0] = 200.0;
    c.corresponding_row_control = 0;
    ASSERT_EQ(Calc_End_Plate_Bending(&c, out.f, 1), CHECK_PASSED);
    const double F_full = c.F_row[0];
    EXPECT_TRUE(Has_Text(Para_Lines(out), std::string("T-Stummel-Modell: korrespondierende Schraubenreihe nicht "
                                                      "vorhanden (107.00 > 40.00) ") +
                                              Get_OLI_Alert()));
    c.corresponding_row_control = 1;
    ASSERT_EQ(Calc_End_Plate_Bending(&c, nullptr, 0), CHECK_PASSED);
    EXPECT_NEAR(c.F_row[0], 0.5 * F_full, 1e-6);
}

TEST_F(EndPlateTest, NoExtensionWhenTheFirstRowIsNotAboveTheFlange)
{
    Extended();
    c.h_pu = c.e_1; // h_pü = e_1: the first row is one between the flanges
    ASSERT_EQ(Calc_End_Plate_Bending(&c, out.f, 1), CHECK_PASSED);
    auto lines = Para_Lines(out);
    EXPECT_FALSE(Has_Text(lines, "Überstehender Teil"));
    EXPECT_TRUE(Has_Text(lines, "Teil des Stirnblechs zwischen den Trägerflanschen"));
    EXPECT_GT(c.F_row[0], 0.0);
    EXPECT_NEAR(c.m_row[0], M_ROW, 1e-9);
}

TEST_F(EndPlateTest, FlushPlateGroups)
{
    Flush();
    c.automatic_groups = 1;
    c.group_mode = GROUPS_ALL;
    ASSERT_EQ(Calc_End_Plate_Bending(&c, out.f, 1), CHECK_PASSED);
    const double m = M_ROW, e = 70.0, p = 80.0;
    // Rows 1 and 4 lie next to the flanges (m_2 = 60 - 6.5 - 14.42 and
    // 393.5 - 300 - 14.42), rows 2 and 3 are plain inner rows.
    const double band = 6.5 + WELD_LEG * 7.0;
    const double m2_1 = 60.0 - 6.5 - band, m2_4 = 393.5 - 300.0 - band;
    EXPECT_NEAR(c.m2_row[0], m2_1, 1e-9);
    EXPECT_EQ(c.m2_row[1], 0.0);
    EXPECT_NEAR(c.m2_row[3], m2_4, 1e-9);
    const double a1 = Calc_TStub_Alpha(m, e, m2_1).alpha, a4 = Calc_TStub_Alpha(m, e, m2_4).alpha;
    // Group members (Table 6.6): next to a flange pi m + p and 0.5p + alpha m
    // - (2m + 0.625e); inner 2p and p; an end row pi m + p and 2m + 0.625e + 0.5p.
    const double next_1 = 0.5 * p + a1 * m - (2.0 * m + 0.625 * e), end = 2.0 * m + 0.625 * e + 0.5 * p;
    const double next_4 = 0.5 * p + a4 * m - (2.0 * m + 0.625 * e);
    const double nc[3] = {next_1 + end, next_1 + p + end, next_1 + 2.0 * p + next_4};
    const double cp[3] = {2.0 * (PI * m + p), 2.0 * (PI * m + p) + 2.0 * p, 2.0 * (PI * m + p) + 4.0 * p};
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(c.first_row_grp[g], 0) << g;
        EXPECT_EQ(c.last_row_grp[g], g + 1) << g;
        const double l_1 = std::min(nc[g], cp[g]);
        EXPECT_NEAR(c.F_grp[g], Hand_TStub(l_1, nc[g], m, e, 20.0, 235.0, g + 2), 1e-6) << g;
    }
    EXPECT_TRUE(Has_Text(Para_Lines(out), "Tragfähigkeiten und effektive Längen eines Stirnblechs mit Biegung (je "
                                          "Schraubengruppe):"));

    // Distributing: no row negative, the rows never above a group of them all.
    Flush();
    c.automatic_groups = 1;
    c.group_mode = GROUPS_DISTRIBUTE;
    ASSERT_EQ(Calc_End_Plate_Bending(&c, nullptr, 0), CHECK_PASSED);
    double sum = 0.0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(c.F_row[i], 0.0);
        sum += c.F_row[i];
    }
    EXPECT_LE(sum, c.F_grp[2] + 1e-6);
}

// Uneven spacings 80, 120 and 40 mm close no group (the rows at 60, 140, 260
// and 300 mm; rows 1 and 4 next to the flanges as before): every group from
// the first row is formed, the inner rows taking the mean of their spacings
// (Table 6.6): the group of all rows has
//   sum nc = (0.5·80 + alpha_1 m - (2m + 0.625e)) + (80 + 120)/2 + (120 + 40)/2
//            + (0.5·40 + alpha_4 m - (2m + 0.625e)),
//   sum cp = (pi m + 80) + 2·100 + 2·80 + (pi m + 40).
TEST_F(EndPlateTest, UnevenSpacingsCloseNoGroup)
{
    Flush();
    c.p[0] = 80.0;
    c.p[1] = 120.0;
    c.p[2] = 40.0;
    c.automatic_groups = 1;
    c.group_mode = GROUPS_ALL;
    ASSERT_EQ(Calc_End_Plate_Bending(&c, out.f, 1), CHECK_PASSED);
    const double m = M_ROW, e = 70.0, band = 6.5 + WELD_LEG * 7.0;
    const double m2_1 = 60.0 - 6.5 - band, m2_4 = 393.5 - 300.0 - band;
    EXPECT_NEAR(c.m2_row[0], m2_1, 1e-9);
    EXPECT_EQ(c.m2_row[1], 0.0);
    EXPECT_EQ(c.m2_row[2], 0.0);
    EXPECT_NEAR(c.m2_row[3], m2_4, 1e-9);
    const double a1 = Calc_TStub_Alpha(m, e, m2_1).alpha, a4 = Calc_TStub_Alpha(m, e, m2_4).alpha;
    const double nc = (40.0 + a1 * m - (2.0 * m + 0.625 * e)) + 100.0 + 80.0 + (20.0 + a4 * m - (2.0 * m + 0.625 * e));
    const double cp = 2.0 * PI * m + 80.0 + 200.0 + 160.0 + 40.0;
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(c.first_row_grp[g], 0) << g;
        EXPECT_EQ(c.last_row_grp[g], g + 1) << g;
    }
    EXPECT_NEAR(c.F_grp[2], Hand_TStub(std::min(nc, cp), nc, m, e, 20.0, 235.0, 4), 1e-6);
    EXPECT_FALSE(Has_Text(Para_Lines(out), "Gruppe geschlossen"));
}

// A group that starts below the first row governs (EN 1993-1-8 6.2.7.2): a
// flush plate on a beam h 800 (plate 800 long) with rows at 150, 510 and
// 570 mm, all three away from the flanges (row 1: m_2 = 150 - 6.5 - 14.42 =
// 129.1 > 2m = 122.9; row 3: 793.5 - 570 - 14.42 = 209.1), m = 61.47 mm,
// e = e_min = 70 mm. Table 6.6 (nc below cp everywhere):
//   each row alone  4m + 1.25e                          = 333.40 mm,
//   rows 2-3        2 (2m + 0.625e + 0.5·60)            = 393.40 mm,
//   rows 1-3        (2m + 0.625e + 180) + 210 + (2m + 0.625e + 30) = 753.40 mm,
//   rows 1-2        2 (2m + 0.625e + 180) = 693.40 mm, above the rows' sum;
// mode 2 governs (n = 70): 307.0, 516.3 and 832.9 kN. Row 3 keeps
// min(307.0, 516.3 - 307.0, 832.9 - 2·307.0) = 209.3 kN, from the group of
// rows 2 and 3 (the groups from the first row alone left 218.9 kN). The
// group's first row 2 is an end row of the group, not an inner one.
TEST_F(EndPlateTest, AGroupBelowTheFirstRowLimitsItsLastRow)
{
    const double m = M_ROW, e = 70.0, c0 = 2.0 * m + 0.625 * e;
    const double single = Hand_TStub(4.0 * m + 1.25 * e, 4.0 * m + 1.25 * e, m, e, 20.0, 235.0, 1);
    const double l23 = 2.0 * (c0 + 30.0), l13 = (c0 + 180.0) + 210.0 + (c0 + 30.0);
    const double g23 = Hand_TStub(l23, l23, m, e, 20.0, 235.0, 2), g13 = Hand_TStub(l13, l13, m, e, 20.0, 235.0, 3);
    EXPECT_NEAR(single, 307.0e3, 0.1e3);
    EXPECT_NEAR(g23, 516.3e3, 0.1e3);
    EXPECT_NEAR(g13, 832.9e3, 0.1e3);
    const double row_3 = g23 - single;
    EXPECT_NEAR(row_3, 209.3e3, 0.1e3);
    auto three_rows = [&](int mode) {
        Flush();
        c.h_b = 800.0;
        c.end_plate.l = 800.0;
        c.n = c.n_g = 3;
        c.e_1 = 150.0;
        c.p[0] = 360.0;
        c.p[1] = 60.0;
        c.p[2] = 0.0;
        c.automatic_groups = 1;
        c.group_mode = mode;
        ASSERT_EQ(Check_End_Plate_Bending(&c, nullptr, 0, 0), CHECK_PASSED);
    };

    three_rows(GROUPS_DISTRIBUTE);
    ASSERT_EQ(Calc_End_Plate_Bending(&c, out.f, 1), CHECK_PASSED);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(c.m2_row[i], 0.0) << i;
    Expect_Three_Row_Groups(c, single, g13, g23, row_3);
    EXPECT_EQ(c.first_row_grp[3], -1);
    EXPECT_NEAR(c.leff_grp[2], l23, 1e-9);
    auto lines = Para_Lines(out);
    EXPECT_TRUE(Has_Text(lines, "Schraubengruppe 3):"));
    EXPECT_TRUE(Has_Text(lines, " (R2+R3)"));
    // Each row's tension check names its row, so that a page break between
    // the row's heading and the check leaves the check its label.
    for (const char *row : {"Grenzzugkraft des T-Stummelflanschs (Reihe 1):",
                            "Grenzzugkraft des T-Stummelflanschs (Reihe 3):"})
        EXPECT_TRUE(Has_Text(lines, row)) << row;
    char text[80];
    std::snprintf(text, sizeof text, "F╬\\ep,Rd,3╬r = %.2lf kN", row_3 * 0.001);
    EXPECT_TRUE(Has_Text(lines, text)) << text;

    // Governing group: the least resistance per row is that of rows 2 and 3.
    three_rows(GROUPS_GOVERNING);
    ASSERT_EQ(Calc_End_Plate_Bending(&c, out.f, 1), CHECK_PASSED);
    Expect_Governing_Rows_2_3(c, g23);
    std::snprintf(text, sizeof text, "F╬\\t,ep,Rd╬r = %.2lf kN,", g23 * 0.001);
    lines = Para_Lines(out);
    EXPECT_TRUE(Has_Text(lines, text)) << text;
    EXPECT_TRUE(Has_Text(lines, " mm,  2 Reihen (Reihe 2 bis 3)"));
}

TEST_F(EndPlateTest, FourBoltRowAwayFromTheFlangesCountsWithTwo)
{
    Flush();
    c.h_b = 520.0;
    c.end_plate.l = 520.0;
    c.bolts_per_row = 4;
    c.four_bolt_method = 0;
    c.w_2 = 50.0;
    c.e_2 = 40.0;
    for (int i = 0; i < 4; ++i)
        c.bolts[i] = 4;
    ASSERT_EQ(Check_End_Plate_Bending(&c, nullptr, 0, 0), CHECK_PASSED);
    c.row_selector = 2;
    (void)Calc_End_Plate_Bending(&c, out.f, 2); // the row's resistance is not the point here
    EXPECT_EQ(c.bolts[2], 2);
    EXPECT_EQ(c.bolts[1], 4);
    EXPECT_TRUE(Has_Text(Para_Lines(out), "4 Schrauben je Reihe: Es werden nur die beiden Innenschrauben "
                                          "berücksichtigt."));
}

TEST_F(EndPlateTest, RowsOffThePlateAreDropped)
{
    Extended();
    c.n = c.n_g = 3;
    c.p[1] = 300.0; // row 3 at 435 mm, below h_pü + h_b = 350 mm
    c.bolts[2] = 2;
    c.last_row_free_edge = 1;
    ASSERT_EQ(Calc_End_Plate_Bending(&c, nullptr, 0), CHECK_PASSED);
    EXPECT_GT(c.F_row[1], 0.0);
    EXPECT_EQ(c.F_row[2], 0.0);
    EXPECT_EQ(c.leff_min_row[2], 0.0);
}

TEST_F(EndPlateTest, Check)
{
    Extended();
    c.n = 1;
    c.n_g = 2;
    c.b_fc = 0.0;
    EXPECT_EQ(Check_End_Plate_Bending(&c, nullptr, 0, 0), CHECK_PASSED);
    EXPECT_EQ(c.n, 2);
    EXPECT_EQ(c.b_fc, 280.0);

    struct Case {
        const char *what;
        void (*spoil)(EndPlateBendingComponent &);
    } cases[] = {
        {"21 rows", [](EndPlateBendingComponent &k) { k.n = k.n_g = 21; }},
        {"gamma_M2 0", [](EndPlateBendingComponent &k) { k.gamma_M2 = 0.0; }},
        {"h_pü NaN", [](EndPlateBendingComponent &k) { k.h_pu = NAN; }},
        {"negative a_f", [](EndPlateBendingComponent &k) { k.a_f = -3.0; }},
        {"row off the plate", [](EndPlateBendingComponent &k) { k.p[0] = 350.0; }},
        {"plate too short", [](EndPlateBendingComponent &k) { k.end_plate.l = 250.0; }},
        {"two rows in the extension", [](EndPlateBendingComponent &k) { k.e_1 = 20.0, k.p[0] = 40.0; }},
    };
    for (auto &k : cases) {
        Extended();
        k.spoil(c);
        EXPECT_EQ(Check_End_Plate_Bending(&c, nullptr, 0, 0), CHECK_FAILED) << k.what;
    }
    Extended();
    c.gamma_M0 = NAN;
    EXPECT_EQ(Calc_End_Plate_Bending(&c, nullptr, 0), CHECK_FAILED);
}

TEST_F(EndPlateTest, FileBlock)
{
    Extended();
    c.n = 3;
    c.n_g = 2;
    c.p[1] = 80.0;
    c.bolts[2] = 2;
    c.intermediate_stiffener = 1;
    c.t_st = 10.0;
    c.p_st = 150.0;
    c.a_st = 5.0;
    c.t_fb2 = 15.0;
    c.a_f2 = 6.0;
    c.group_mode = GROUPS_DISTRIBUTE;
    c.corresponding_row_control = 0;
    c.rupture = 1;
    c.row_selector = 1;
    std::string block;
    EndPlateBendingComponent r;
    ASSERT_NO_FATAL_FAILURE(Write_And_Read_Back(c, Write_End_Plate_Bending, Init_End_Plate_Bending, Read_End_Plate_Bending, &r, &block));
    EXPECT_EQ(r.n, 3);
    EXPECT_EQ(r.n_g, 2);
    EXPECT_EQ(r.p[0], 95.0);
    EXPECT_EQ(r.p[1], 80.0);
    EXPECT_EQ(r.h_pu, 80.0);
    EXPECT_EQ(r.t_fb2, 15.0);
    EXPECT_EQ(r.a_f2, 6.0);
    EXPECT_EQ(r.p_st, 150.0);
    EXPECT_EQ(r.group_mode, GROUPS_ALL); // a stored 1 is read as 2
    EXPECT_EQ(r.corresponding_row_control, 0);
    EXPECT_EQ(r.end_plate.l, 400.0);
    EXPECT_EQ(r.rupture, 0);
    EXPECT_EQ(r.row_selector, -1);
    EXPECT_EQ(r.weld_kind, 1);

    // Version 14: the last line holds only the group mode; a stored 1 reads
    // as 2, the other flange and its weld take the tension flange's.
    const std::string body = Block_Body(block);
    Init_End_Plate_Bending(&r);
    ASSERT_EQ(Read_From(" 14\n" + body + " 1\n", Read_End_Plate_Bending, &r), IO_OK);
    EXPECT_EQ(r.group_mode, GROUPS_ALL);
    EXPECT_EQ(r.t_fb2, 13.0);
    EXPECT_EQ(r.a_f2, 7.0);
    EXPECT_EQ(r.corresponding_row_control, 1);

    // Version 1: the first lines, the bolt and the plate; the rest keeps its value.
    const std::string v1 = testutil::Written([&](FILE *h) {
        std::fprintf(h, " 1\n 3\n 12 7 300 250 6 4 70 60 45 1.05 1.3\n 90 85\n");
        ASSERT_EQ(Write_Fastener(h, &c.bolt), IO_OK);
        ASSERT_EQ(Write_Plate(h, &c.end_plate), IO_OK);
    });
    Init_End_Plate_Bending(&r);
    r.n = 5;
    ASSERT_EQ(Read_From(v1, Read_End_Plate_Bending, &r), IO_OK);
    EXPECT_EQ(r.n_g, 3);
    EXPECT_EQ(r.p[1], 85.0);
    EXPECT_EQ(r.h_pu, 70.0);
    EXPECT_EQ(r.e_1, 45.0);
    EXPECT_EQ(r.gamma_M2, 1.3);
    EXPECT_EQ(r.n, 5);
    EXPECT_EQ(r.t_fb2, 12.0);
    EXPECT_EQ(r.a_f2, 6.0);

    Host_Set_Refresh_Mode(1);
    for (const std::string &bad : {std::string(" 17\n") + body, block.substr(0, block.size() / 2)}) {
        Init_End_Plate_Bending(&r);
        r.e_2 = 11.0;
        r.rupture = 1;
        EXPECT_EQ(Read_From(bad, Read_End_Plate_Bending, &r), IO_FAILED);
        EXPECT_EQ(r.e_2, 11.0);
        EXPECT_EQ(r.rupture, 0);
    }
}

TEST_F(EndPlateTest, InputPrint)
{
    Extended();
    c.corresponding_row_control = 0;
    Print_End_Plate_Bending_Input(&c, out.f, 1);
    auto lines = Para_Lines(out);
    EXPECT_EQ(lines.front(), "Stirnblech:");
    EXPECT_TRUE(Has_Text(lines, "Überstand des Stirnblechs h╬\\pü╬r = 80.0 mm"));
    EXPECT_TRUE(Has_Text(lines, "Abstand der ersten Schraubenreihe vom Zugrand des Stirnblechs e╬\\1╬r = 40.0 mm"));
    EXPECT_TRUE(Has_Text(lines, "Abstand der Schraubenreihen voneinander p╬\\1-2╬r = 95.0 mm"));
    EXPECT_TRUE(Has_Text(lines, std::string("Schraubenreihe im Überstand: keine Kontrolle der korrespondierenden "
                                            "Reihe ") +
                                    Get_OLI_Alert_Blue()));
    EXPECT_EQ(lines.back(), "Materialsicherheitsbeiwerte:  └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25,  └╬\\M7╬r = 1.10  "
                            "(benutzerdefiniert)");
}

} // namespace

TEST(CheckEndPlateBendingNull, AMissingComponentIsNeverJudgedOk)
{
    EXPECT_EQ(Check_End_Plate_Bending(nullptr, nullptr, 0, 0), CHECK_FAILED);
}

} } // namespace compendpl_test
