// Shared routines of the component method: positions of rows and
// stiffeners, the checks of rows against stiffeners, m_2, the column-web
// formulas of EN 1993-1-8 6.2.6 against hand calculations, the minimum
// length, the web-plate rules and the names of the components.
#include "material/comp/compmeth.h"
#include "tests/material/matworld.h"
#include "tests/material/paralines.h"

#include "host/hostmsg.h"
#include "itools/ioli/verdict.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace compmeth_test { namespace {

namespace {

struct CompMethTest : ::testing::Test {
    testutil::Capture out;
    void SetUp() override
    {
        Reset_Material_World();
    }
};

TEST_F(CompMethTest, PositionsAndThinStiffeners)
{
    const double d[] = {95.0, 80.0, 70.0};
    double y[4] = {-1, -1, -1, -1};
    Calc_Cumulative_Positions(4, y, 40.0, d);
    EXPECT_EQ(y[0], 40.0);
    EXPECT_EQ(y[1], 135.0);
    EXPECT_EQ(y[2], 215.0);
    EXPECT_EQ(y[3], 285.0);
    double z[2] = {-1, -1};
    Calc_Cumulative_Positions(0, z, 40.0, d);
    EXPECT_EQ(z[0], -1.0);

    struct {
        double x;
        int thin;
    } cases[] = {{2.5, 0}, {2.4, 1}, {0.0, 0}, {0.0011, 1}, {2.4985, 1}, {2.4995, 0}, {-1.0, 0}};
    for (auto &c : cases)
        EXPECT_EQ(Is_Thin_Thickness(c.x), c.thin) << c.x;
}

TEST_F(CompMethTest, RowStiffenerDistance)
{
    // Stiffeners at 0 and 300 with half bands 10; rows at 40, 120, 250.
    const double s[] = {0.0, 300.0}, h[] = {10.0, 10.0};
    const double y[] = {40.0, 120.0, 250.0};
    // Row 1: above 40 - 0 - 10 = 30; below: another row lies between (260 > 80): 0.
    EXPECT_DOUBLE_EQ(Calc_Row_Stiffener_Distance(0, 3, y, h, 2, s), 30.0);
    // Row 2: both sides have a row between them and the stiffener.
    EXPECT_EQ(Calc_Row_Stiffener_Distance(1, 3, y, h, 2, s), 0.0);
    // Row 3: below 300 - 250 - 10 = 40, above blocked by row 2.
    EXPECT_DOUBLE_EQ(Calc_Row_Stiffener_Distance(2, 3, y, h, 2, s), 40.0);
    // A single row between the two takes the smaller clear distance.
    const double one[] = {100.0};
    EXPECT_DOUBLE_EQ(Calc_Row_Stiffener_Distance(0, 1, one, h, 2, s), 90.0);
    // Below the lowest stiffener, at a stiffener and without stiffeners: 0.
    const double low[] = {350.0}, at[] = {300.0005};
    EXPECT_EQ(Calc_Row_Stiffener_Distance(0, 1, low, h, 2, s), 0.0);
    EXPECT_EQ(Calc_Row_Stiffener_Distance(0, 1, at, h, 2, s), 0.0);
    EXPECT_EQ(Calc_Row_Stiffener_Distance(0, 1, one, h, 0, s), 0.0);
    // A thin stiffener (half band 0) gives no distance on its side.
    const double thin[] = {0.0, 10.0};
    EXPECT_DOUBLE_EQ(Calc_Row_Stiffener_Distance(0, 1, one, thin, 2, s), 190.0);
}

TEST_F(CompMethTest, RowsAboveTheLastStiffener)
{
    const double p[] = {80.0, 80.0, 80.0}, p_st[] = {200.0};
    const double t[] = {10.0, 10.0}, a[] = {5.0, 5.0};
    // Stiffeners at 0 + 50 = 50 and 250; the band of the last one starts at
    // 250 - 5 - 5 - 37/2 = 221.5: rows at 0, 80, 160 count, 240 does not.
    int n = 4;
    Count_Rows_Above_Last_Stiffener(&n, p, 0.0, 2, p_st, 50.0, t, a, 37.0);
    EXPECT_EQ(n, 3);
    int all = 3;
    Count_Rows_Above_Last_Stiffener(&all, p, 0.0, 2, p_st, 50.0, t, a, 37.0);
    EXPECT_EQ(all, 3);
    int one = 1;
    Count_Rows_Above_Last_Stiffener(&one, p, 500.0, 2, p_st, 50.0, t, a, 37.0);
    EXPECT_EQ(one, 1); // a single row stays
}

TEST_F(CompMethTest, RowsAgainstStiffeners)
{
    const double p[] = {60.0, 70.0, 60.0}, p_st[] = {300.0};
    const double t[] = {10.0, 10.0}, a[] = {5.0, 5.0};
    // The record, then its lines.
    auto check = [this](const int *rows, const double *spacing, double e_1s, int n_st, const double *p_stiff,
                        double e_st, const double *t_st, const double *a_st, double d_p) {
        const RowsAgainstStiffenersCheck c =
            Check_Rows_Against_Stiffeners(rows, spacing, e_1s, n_st, p_stiff, e_st, t_st, a_st, d_p);
        Print_Rows_Against_Stiffeners(out.f, c);
        return c.result;
    };
    // Band of the first stiffener at 150: 150 ± (5 + 18.5 + 5). Rows at 0 and
    // 60 lie above it, the row at 130 in it.
    int n = 3;
    EXPECT_EQ(check(&n, p, 0.0, 2, p_st, 150.0, t, a, 37.0), CHECK_FAILED);
    auto lines = Para_Lines(out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              std::string("Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)  ") +
                  Get_OLI_Not_Ok());
    EXPECT_EQ(lines[1],
              std::string("Schraubenreihe 3 befindet sich in Höhe einer Steife (eines Flanschs)  ") + Get_OLI_Not_Ok());
    // One row above the band, the next well below it: no fault.
    const double q[] = {200.0};
    int two = 2;
    EXPECT_EQ(check(&two, q, 0.0, 2, p_st, 100.0, t, a, 37.0), CHECK_PASSED);
    // The first row in the band of the first stiffener.
    EXPECT_EQ(check(&two, q, 0.0, 2, p_st, 10.0, t, a, 37.0), CHECK_FAILED);
    EXPECT_TRUE(Has_Text(Para_Lines(out), "Die erste Schraubenreihe befindet sich in Höhe einer Steife"));
    int none = 0;
    EXPECT_EQ(check(&none, q, 0.0, 2, p_st, 10.0, t, a, 37.0), CHECK_PASSED);
}

// Spacings below the washer diameter d_p = 37: each short one with its rows
// in the record and a line; the spacings beyond the last row cleared.
TEST_F(CompMethTest, RowAndFourBoltSpacings)
{
    double p[COMPONENT_MAX_ROWS];
    std::fill(p, p + COMPONENT_MAX_ROWS, 99.0);
    p[0] = 60.0;
    p[1] = 30.0;
    p[2] = 37.0; // equal to d_p: enough
    p[3] = 20.0;
    const RowSpacingsCheck c = Check_Row_Spacings(p, 5, 37.0);
    EXPECT_EQ(c.result, CHECK_FAILED);
    ASSERT_EQ(c.count, 2);
    EXPECT_EQ(c.first_row[0], 2);
    EXPECT_EQ(c.p[0], 30.0);
    EXPECT_EQ(c.first_row[1], 4);
    EXPECT_EQ(c.p[1], 20.0);
    EXPECT_EQ(p[3], 20.0);
    EXPECT_TRUE(std::all_of(p + 4, p + COMPONENT_MAX_ROWS, [](double v) { return v == 0.0; }));
    Print_Row_Spacings(out.f, c);
    EXPECT_EQ(Para_Lines(out),
              (std::vector<std::string>{
                  "Abstand zwischen den Schraubenreihen p╬\\2-3╬r = 30.0 mm < d╬\\p╬r = 37.0 mm",
                  "Abstand zwischen den Schraubenreihen p╬\\4-5╬r = 20.0 mm < d╬\\p╬r = 37.0 mm"}));
    // One row has no spacing to check.
    EXPECT_EQ(Check_Row_Spacings(p, 1, 37.0).count, 0);

    struct {
        double w_2;
        CheckResult result;
    } four[] = {{36.9, CHECK_FAILED}, {37.0, CHECK_PASSED}};
    for (auto &f : four) {
        const FourBoltSpacingCheck w = Check_Four_Bolt_Spacing(f.w_2, 37.0);
        EXPECT_EQ(w.result, f.result) << f.w_2;
        Print_Four_Bolt_Spacing(out.f, w);
        EXPECT_EQ(Para_Lines(out).size(), f.result ? 1u : 0u) << f.w_2;
    }
}

TEST_F(CompMethTest, WebShearInteractionOmega)
{
    // b_eff t_w / A_v = 200·10/4000 = 0.5: omega_1 = 1/sqrt(1.325), omega_2 = 1/sqrt(2.3).
    const double w1 = 1.0 / std::sqrt(1.325), w2 = 1.0 / std::sqrt(2.3);
    struct {
        double beta, omega;
    } cases[] = {
        {0.0, 1.0},  {0.5005, 1.0}, {0.75, w1 + 0.5 * (1.0 - w1)}, {1.0005, w1}, {1.5, w1 + 0.5 * (w2 - w1)}, {2.0, w2},
        {2.5, -1.0}, {-0.5, -1.0}};
    for (auto &c : cases)
        EXPECT_NEAR(Calc_Web_Shear_Omega(200.0, 10.0, 4000.0, c.beta).omega, c.omega, 1e-12) << c.beta;
    EXPECT_EQ(Calc_Web_Shear_Omega(200.0, 10.0, 0.0, 1.0).omega, -1.0);
    EXPECT_EQ(Calc_Web_Shear_Omega(200.0, 10.0, 4000.0, NAN).omega, -1.0);
    const WebShearOmegaCheck one = Calc_Web_Shear_Omega(200.0, 10.0, 4000.0, 1.0);
    EXPECT_NEAR(one.omega, w1, 1e-12);
    Print_Web_Shear_Omega(out.f, 1, one);
    EXPECT_EQ(Para_Lines(out),
              (std::vector<std::string>{
                  "Abminderungsbeiwert für die Interaktion mit Schubbeanspruchung ╗ = 1  ê  ð = 0.869"}));
}

TEST_F(CompMethTest, WebBucklingAndShearArea)
{
    // lambda_p = 0.932 sqrt(200·300·235 / (210000·8²)) = 0.954610
    const double lambda = 0.932 * std::sqrt(200.0 * 300.0 * 235.0 / (210000.0 * 64.0));
    EXPECT_NEAR(lambda, 0.954610, 1e-6);
    EXPECT_NEAR(Calc_Web_Buckling_Rho(200.0, 300.0, 210000.0, 8.0, 235.0).rho, (lambda - 0.2) / (lambda * lambda),
                1e-12);
    // lambda_p up to 0.72: rho = 1 (d_w = 150 gives 0.675).
    EXPECT_EQ(Calc_Web_Buckling_Rho(200.0, 150.0, 210000.0, 8.0, 235.0).rho, 1.0);
    EXPECT_EQ(Calc_Web_Buckling_Rho(200.0, 300.0, 210000.0, 0.0, 235.0).rho, 0.0);

    // One web plate counts, with at most the web's thickness: 2000 + 200·8.
    const WebShearAreaCheck area = Calc_Web_Shear_Area_With_Plate(2000.0, 2, 200.0, 12.0, 8.0);
    EXPECT_DOUBLE_EQ(area.A, 3600.0);
    Print_Web_Shear_Area_With_Plate(out.f, 2, area);
    auto lines = Para_Lines(out);
    EXPECT_EQ(lines.front(), "Anordnung von zusätzlichen Stegblechen (nur ein Stegblech zulässig):");
    EXPECT_TRUE(Has_Text(lines, "t╬\\s╬r = t╬\\wc╬r = 8.0 mm"));
    EXPECT_DOUBLE_EQ(Calc_Web_Shear_Area_With_Plate(2000.0, 1, 200.0, 6.0, 8.0).A, 3200.0);
    EXPECT_DOUBLE_EQ(Calc_Web_Shear_Area_With_Plate(2000.0, 0, 200.0, 6.0, 8.0).A, 2000.0);
}

TEST_F(CompMethTest, MinimumLength)
{
    PlateRecord plate;
    Init_Plate(&plate);
    // l_min = 0.5·100000 / (235/sqrt(3) · 10) + 5 = 41.85 mm
    const double l_min = 0.5 * 100000.0 / (235.0 / std::sqrt(3.0) * 10.0) + 5.0;
    plate.l = 41.0;
    const MinLengthCheck short_one = Check_Min_Length(1, &plate, 5.0, 10.0, 100000.0, 235.0, 1.0, "s");
    EXPECT_TRUE(short_one.failed);
    EXPECT_NEAR(short_one.l_min, l_min, 1e-9);
    Print_Min_Length(out.f, 0, short_one);
    auto lines = Para_Lines(out);
    ASSERT_EQ(lines.size(), 1u);
    char expected[160];
    std::snprintf(expected, sizeof expected, "l╬\\st,min╬r + r╬\\st╬r = %.1lf mm  >  41.0 mm = l╬\\st╬r  %s", l_min,
                  Get_OLI_Not_Ok());
    EXPECT_EQ(lines[0], expected);
    plate.l = 42.0;
    EXPECT_FALSE(Check_Min_Length(0, &plate, 5.0, 10.0, 100000.0, 235.0, 1.0, "s").failed);
    // Missing inputs cannot pass.
    EXPECT_TRUE(Check_Min_Length(0, &plate, 5.0, 0.0, 100000.0, 235.0, 1.0, "s").failed);
    EXPECT_TRUE(Check_Min_Length(0, &plate, 5.0, 10.0, 100000.0, 235.0, 0.0, "s").failed);
    EXPECT_TRUE(Check_Min_Length(0, &plate, 5.0, 10.0, 100000.0, NAN, 1.0, "s").failed);
}

TEST_F(CompMethTest, WebPlateRules)
{
    MaterialRecord column;
    Init_Material_Defaults(&column);
    PlateRecord plate;
    Init_Plate(&plate);
    Init_Material_Defaults(&plate.mat);
    plate.t = 10.0;
    plate.b = 300.0; // within 40·epsilon·t = 400 mm, but below the web depth of 350 mm
    plate.l = 500.0;
    (void)Check_Material(&plate.mat, plate.t, nullptr, 0, nullptr);
    (void)Check_Material(&column, 10.0, nullptr, 0, nullptr);
    // The record, then its lines.
    auto check = [this, &plate, &column](int verdict) {
        const WebPlateCheck c =
            Check_Web_Plate_Dimensions(&plate, 0.0, 10.0, 350.0, &column, 150.0, 150.0, 400.0, verdict);
        Print_Web_Plate_Dimensions(out.f, 0, c);
        return c.result;
    };
    EXPECT_EQ(check(1), 1);
    auto lines = Para_Lines(out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], std::string("Stegblechbreite b╬\\s╬r = 300.0 mm < Stützensteghöhe zwischen den Ausrundungen "
                                    "d╬\\c╬r = 350.0 mm  ") +
                            Get_OLI_Not_Ok());
    // Without the verdict flag the broken rule is a note only.
    EXPECT_EQ(check(0), 0);
    EXPECT_TRUE(Has_Text(Para_Lines(out), "Abmessungen des Stegblechs überprüfen"));
    // Every rule kept.
    plate.b = 360.0;
    EXPECT_EQ(check(1), 0);
    EXPECT_TRUE(Para_Lines(out).empty());
    // Printed always: the thickness, 360 <= 40·1·10, 360 >= 350, 500 >= 150 + 150 and 500 >= 400, each ok.
    const WebPlateCheck kept = Check_Web_Plate_Dimensions(&plate, 0.0, 10.0, 350.0, &column, 150.0, 150.0, 400.0, 1);
    Print_Web_Plate_Dimensions(out.f, 1, kept);
    lines = Para_Lines(out);
    EXPECT_EQ(lines.size(), 5u);
    EXPECT_TRUE(std::all_of(lines.begin(), lines.end(), [](const std::string &l) {
        return l.size() > std::strlen(Get_OLI_Ok()) && l.compare(l.size() - std::strlen(Get_OLI_Ok()), std::string::npos,
                                                                 Get_OLI_Ok()) == 0;
    }));
    // A plate of weaker steel breaks the last rule: its line, and its box when interactive.
    plate.mat.fy -= 20.0;
    const WebPlateCheck weaker = Check_Web_Plate_Dimensions(&plate, 0.0, 10.0, 350.0, &column, 150.0, 150.0, 400.0, 1);
    EXPECT_EQ(weaker.result, 1);
    Print_Web_Plate_Dimensions(out.f, 0, weaker);
    EXPECT_TRUE(Has_Text(Para_Lines(out), "Die Stahlfestigkeit des Stegblechs ist geringer"));
    Host_Clear_Messages();
    Show_Web_Plate_Dimensions_Boxes(1, weaker);
    EXPECT_EQ(Host_Message_Count(), 1);
}

// Rows limited by every group ending at them, from the top (EN 1993-1-8
// 6.2.7.2): F_r = min(F_r, F_group - what the group's rows above r take),
// whatever the order of the lists; no row below 0; entries that are no
// group are left out.
TEST_F(CompMethTest, RowsLimitedByEveryGroupFromTheTop)
{
    struct Case {
        const char *what;
        int rows;
        double F_row[4];
        int groups;
        int first[3], last[3];
        double F_grp[3];
        double limited[4];
    } cases[] = {
        // Two groups apart both count (120 + 150 = 270 in all, not 400 - 80).
        {"apart", 4, {100, 100, 100, 100}, 2, {2, 0}, {3, 1}, {150, 120}, {100, 20, 100, 50}},
        // Rows 1-3 after rows 1-2: row 3 keeps 210 - (100 + 50) = 60.
        {"nested", 3, {100, 100, 100}, 2, {0, 0}, {2, 1}, {210, 150}, {100, 50, 60}},
        // Rows 2-3 govern row 3: min(100, 130 - 100, 260 - 200) = 30.
        {"lower group", 3, {100, 100, 100}, 3, {0, 0, 1}, {1, 2, 2}, {200, 260, 130}, {100, 100, 30}},
        // A group below its last row's share takes the rest from the row above.
        {"no row below 0", 2, {100, 100}, 1, {0}, {1}, {60}, {60, 0}},
        // No groups: a first row below 0, a last row not below the first.
        {"no groups", 3, {100, 100, 100}, 2, {-1, 2}, {1, 2}, {10, 10}, {100, 100, 100}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        double F[COMPONENT_MAX_ROWS] = {};
        std::copy(k.F_row, k.F_row + k.rows, F);
        Limit_Rows_By_Groups(F, k.F_grp, k.first, k.last, k.groups);
        for (int r = 0; r < k.rows; ++r)
            EXPECT_DOUBLE_EQ(F[r], k.limited[r]) << r;
    }
}

TEST_F(CompMethTest, ComponentNamesAndUndeterminedLines)
{
    EXPECT_STREQ(Get_Component_Name(4, 0), "Stützenflansch mit Biegung");
    EXPECT_STREQ(Get_Component_Name(1, 0), "Stützenstegfeld mit Schubbeanspruchung");
    EXPECT_STREQ(Get_Component_Name(1, 1), "Stützenstegfeld mit Schub");
    EXPECT_STREQ(Get_Component_Name(20, 5), "Gevouteter Träger mit Druck");
    EXPECT_STREQ(Get_Component_Name(13, 0), "Grundkomponente 13");

    Print_TStub_Leff_Undetermined(out.f);
    Print_TStub_Resistance_Undetermined(out.f);
    Print_TStub_Resistance_Undetermined(nullptr);
    EXPECT_EQ(Para_Lines(out),
              (std::vector<std::string>{std::string(Get_OLI_Red()) +
                                            "wirksame Länge des äquivalenten T-Stummels nicht ermittelbar !" +
                                            Get_OLI_Color_Reset(),
                                        std::string(Get_OLI_Red()) +
                                            "Tragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !" +
                                            Get_OLI_Color_Reset()}));
}

} // namespace

} } // namespace compmeth_test
