// Effective lengths of single bolt rows (EN 1993-1-8 Tables 6.4 to 6.6) and
// of rows with four bolts, against hand calculations.
#include "material/comp/tstub4b.h"
#include "material/comp/tstubalpha.h"
#include "material/comp/tstubrow.h"
#include "tests/material/paralines.h"
#include "host/consts.h"

#include <gtest/gtest.h>
#include <cmath>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace tstubleff_test { namespace {

namespace {

// A row's record into *r, then its lines.
void Row_Column_Flange(TStubRowLeff *r, FILE *file, int level)
{
    const TStubRowCheck c = Calc_TStub_Leff_Column_Flange(*r);
    *r = c.row;
    Print_TStub_Row(file, level, c);
}

void Row_End_Plate(TStubRowLeff *r, FILE *file, int level)
{
    const TStubRowCheck c = Calc_TStub_Leff_End_Plate(*r);
    *r = c.row;
    Print_TStub_Row(file, level, c);
}

void Row_Four_Bolts(TStubRowLeff *r, int method, FILE *file, int level)
{
    const TStubFourBoltCheck c = Calc_TStub_Leff_Four_Bolts(*r, method);
    *r = c.row;
    Print_TStub_Four_Bolt_Row(file, level, c);
}

struct TStubRowTest : ::testing::Test {
    testutil::Capture out;
};

TStubRowLeff Row(int single, int next, int inner, double m, double e, double e1, double m2, double p)
{
    TStubRowLeff r = {};
    r.single_row = single;
    r.next_to_stiffener = next;
    r.inner_row = inner;
    r.m = m;
    r.e = e;
    r.e_1 = e1;
    r.m_2 = m2;
    r.p = p;
    return r;
}

// Column flange, m = 30, e = 40, p = 70 (rows without stiffener) and m = 45,
// e = 15, m_2 = 100 next to a stiffener, where lambda_1 = 0.75 and
// lambda_2 = 1.67 give alpha = 4.45 (alpha m = 200.25). Table 6.4 / 6.5:
TEST_F(TStubRowTest, ColumnFlangeRows)
{
    struct {
        int single, next, inner;
        double m, e, e1, m2, cp, nc;
        const char *what;
    } cases[] = {
        // 2 pi m = 188.50; 4 m + 1.25 e = 170
        {1, 0, 1, 30, 40, 0, 0, 2 * PI * 30, 170, "single inner row"},
        // min(188.50, pi m + 2 e1 = 194.25); min(170, 2 m + 0.625 e + e1 = 135)
        {1, 0, 0, 30, 40, 50, 0, 2 * PI * 30, 135, "single end row"},
        {1, 0, 0, 30, 40, 0.1, 0, 2 * PI * 30, 170, "single end row without e1 (0.1 counts as none)"},
        // 2 p = 140; p = 70
        {0, 0, 1, 30, 40, 50, 0, 140, 70, "inner row of a group"},
        // min(pi m + p = 164.25, 2 e1 + p = 170); min(2 m + 0.625 e + 0.5 p = 120, e1 + 0.5 p = 85)
        {0, 0, 0, 30, 40, 50, 0, PI * 30 + 70, 85, "end row of a group"},
        {0, 0, 0, 30, 40, 0, 0, PI * 30 + 70, 120, "end row of a group without e1"},
        // 2 pi m = 282.74; alpha m = 200.25
        {1, 1, 1, 45, 15, 0, 100, 2 * PI * 45, 200.25, "single inner row next to a stiffener"},
        // min(282.74, pi m + 2 e1 = 241.37); e1 + alpha m - (2 m + 0.625 e) = 50 + 200.25 - 99.375
        {1, 1, 0, 45, 15, 50, 100, PI * 45 + 100, 150.875, "single end row next to a stiffener"},
        {1, 1, 0, 45, 15, 0, 100, 2 * PI * 45, 2 * PI * 45, "single end row next to a stiffener, no e1"},
        // pi m + p = 211.37; 0.5 p + alpha m - (2 m + 0.625 e) = 35 + 200.25 - 99.375
        {0, 1, 1, 45, 15, 0, 100, PI * 45 + 70, 135.875, "group inner row next to a stiffener"},
        {0, 1, 0, 45, 15, 50, 100, 0, 0, "group end row next to a stiffener: not relevant"},
    };
    for (auto &c : cases) {
        TStubRowLeff r = Row(c.single, c.next, c.inner, c.m, c.e, c.e1, c.m2, 70);
        r.leff_cp_i = r.leff_nc_a = 999;   // stale results are cleared
        Row_Column_Flange(&r, nullptr, 0);
        double cp, nc;
        Get_TStub_Row_Pair(&r, &cp, &nc);
        EXPECT_NEAR(cp, c.cp, 1e-9) << c.what;
        EXPECT_NEAR(nc, c.nc, 1e-9) << c.what;
        EXPECT_NEAR(r.leff_cp_i + r.leff_nc_i + r.leff_cp_si + r.leff_nc_si + r.leff_cp_a + r.leff_nc_a +
                        r.leff_cp_sa + r.leff_nc_sa,
                    c.cp + c.nc, 1e-9)
            << c.what << ": only the row's own pair is set";
    }
}

TEST_F(TStubRowTest, ColumnFlangePrintLines)
{
    struct {
        TStubRowLeff r;
        std::vector<std::string> lines;
    } cases[] = {
        {Row(1, 0, 0, 30, 40, 0, 0, 70),
         {"(andere) äußere Schraubenreihe", "l╬\\eff,cp,a╬r = 2╬/.╬r╔╬/.╬rm = 188.5 mm  (e╬\\1╬r = ý)",
          "l╬\\eff,nc,a╬r = 4╬/.╬rm+1.25╬/.╬re = 170.0 mm  (e╬\\1╬r = ý)"}},
        {Row(1, 1, 0, 45, 15, 0, 100, 70),
         {"Beiwert für ausgesteifte Stützenflansche/Stirnbleche ║ = 4.45 (berechnet)",
          "äußere Schraubenreihe neben einer Steife", "l╬\\eff,cp,sa╬r = 2╬/.╬r╔╬/.╬rm = 282.7 mm  (e╬\\1╬r = ý)",
          "l╬\\eff,nc,sa╬r ‗ l╬\\eff,cp,sa╬r  (e╬\\1╬r = ý)"}},
        {Row(0, 1, 0, 45, 15, 50, 100, 70),
         {"Beiwert für ausgesteifte Stützenflansche/Stirnbleche ║ = 4.45 (berechnet)",
          "äußere Schraubenreihe neben einer Steife", "l╬\\eff,cp,sa╬r, l╬\\eff,nc,sa╬r nicht relevant"}},
        {Row(0, 1, 1, 45, 15, 0, 100, 70),
         {"Beiwert für ausgesteifte Stützenflansche/Stirnbleche ║ = 4.45 (berechnet)",
          "innere Schraubenreihe neben einer Steife", "l╬\\eff,cp,si╬r = ╔╬/.╬rm+p = 211.4 mm",
          "l╬\\eff,nc,si╬r = 0.5╬/.╬rp+║╬/.╬rm-(2╬/.╬rm+0.625╬/.╬re) = 135.9 mm"}},
    };
    for (auto &c : cases) {
        Row_Column_Flange(&c.r, out.f, 1);
        EXPECT_EQ(Para_Lines(out), c.lines);
    }
    // Nothing at level 0 or without a file.
    TStubRowLeff r = Row(1, 0, 1, 30, 40, 0, 0, 70);
    Row_Column_Flange(&r, out.f, 0);
    EXPECT_TRUE(Para_Lines(out).empty());
    // Above level 1 the formulas are indented under the heading, and the indent returns.
    double indent = Get_OLI_Indent();
    Row_Column_Flange(&r, out.f, 2);
    EXPECT_DOUBLE_EQ(Get_OLI_Indent(), indent);
    std::string text = out.text();
    EXPECT_NE(text.find("l╬\\eff,nc,i╬r = 4╬/.╬rm + 1.25╬/.╬re = 170.0 mm"), std::string::npos);
}

// m_2 = 0 next to a stiffener: alpha cannot be found; the row stays 0 and
// prints only the failure line of alpha.
TEST_F(TStubRowTest, RowWithoutAlphaStaysZero)
{
    TStubRowLeff r = Row(1, 1, 1, 45, 15, 0, 0, 70);
    Row_Column_Flange(&r, out.f, 1);
    EXPECT_EQ(r.leff_cp_si, 0.0);
    EXPECT_EQ(r.leff_nc_si, 0.0);
    EXPECT_LT(r.alpha, 0.001);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1], "Beiwert ║ nicht ermittelbar !");
    r = Row(1, 1, 1, 45, 15, 0, 0, 70);
    Row_End_Plate(&r, nullptr, 0);
    EXPECT_EQ(r.leff_nc_si, 0.0);
}

// End plate, extended part: e = 60, e_x = 40, m_x = 35, b_p = 300 (Table 6.6):
//   not stiffened, w from b_p = 300 - 120 = 180:
//     cp = min(2 pi 35 = 219.91, pi 35 + 180 = 289.96, pi 35 + 120 = 229.96) = 219.91
//     nc = min(4*35 + 1.25*40 = 190, 60 + 70 + 25 = 155, 150, 90 + 95 = 185) = 150
//   w given as 90: cp = min(219.91, 199.96, 229.96) = 199.96; nc = min(190, 155, 150, 45 + 95 = 140) = 140
//   stiffened: cp = min(219.91, 229.96) = 219.91; nc = min(190, 155) = 155
TEST_F(TStubRowTest, EndPlateExtendedPart)
{
    struct {
        int stiffened;
        double w_x, cp, nc;
    } cases[] = {
        {0, 0, 2 * PI * 35, 150},
        {0, 90, PI * 35 + 90, 140},
        {1, 90, 2 * PI * 35, 155},
    };
    for (auto &c : cases) {
        TStubRowLeff r = Row(1, 1, 0, 0, 60, 40, 0, 0);
        r.m_x = 35;
        r.b_p = 300;
        r.w_x = c.w_x;
        r.extension_stiffened = c.stiffened;
        Row_End_Plate(&r, nullptr, 0);
        EXPECT_NEAR(r.leff_cp_sa, c.cp, 1e-9) << c.w_x << " " << c.stiffened;
        EXPECT_NEAR(r.leff_nc_sa, c.nc, 1e-9) << c.w_x << " " << c.stiffened;
    }

    TStubRowLeff r = Row(1, 1, 0, 0, 60, 40, 0, 0);
    r.m_x = 35;
    r.b_p = 300;
    Row_End_Plate(&r, out.f, 2);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], "╬Se╬\\x╬r╬S = e╬\\1╬r╬S = 40.0 mm,  m╬\\x╬r╬S = m╬\\1╬r╬S = 35.0 mm,  w = b╬\\p╬r╬S-2╬/.╬r╬Se = "
                    "180.0 mm  mit  b╬\\p╬r╬S = 300.0 mm,  e = 60.0 mm");
    EXPECT_EQ(l[1], "äußere Schraubenreihe neben dem Trägerzugflansch");
    EXPECT_EQ(l[3], "l╬\\eff,nc,sa╬r = min(4╬/.╬rm╬\\x╬r+1.25╬/.╬re╬\\x╬r, e+2╬/.╬rm╬\\x╬r+0.625╬/.╬re╬\\x╬r, "
                    "0.5╬/.╬rb╬\\p╬r, 0.5╬/.╬rw+2╬/.╬rm╬\\x╬r+0.625╬/.╬re╬\\x╬r) = 150.0 mm");
    r.extension_stiffened = 1;
    Row_End_Plate(&r, out.f, 2);
    l = Para_Lines(out);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], "╬Se╬\\x╬r╬S = e╬\\1╬r╬S = 40.0 mm,  m╬\\x╬r╬S = m╬\\1╬r╬S = 35.0 mm,  ausgesteift");
    EXPECT_EQ(l[2], "l╬\\eff,cp,sa╬r = min(2╬/.╬r╔╬/.╬rm╬\\x╬r, ╔╬/.╬rm╬\\x╬r+2╬/.╬re) = 219.9 mm");
}

// End plate rows between the flanges follow the column-flange rules; the
// end row without e1 prints no infinity note, and alpha is only computed for
// inner rows next to the beam flange.
TEST_F(TStubRowTest, EndPlateRowsBetweenTheFlanges)
{
    TStubRowLeff r = Row(1, 0, 0, 30, 40, 0, 0, 70);
    Row_End_Plate(&r, out.f, 1);
    EXPECT_NEAR(r.leff_cp_a, 2 * PI * 30, 1e-9);
    EXPECT_EQ(r.leff_nc_a, 170.0);
    EXPECT_EQ(Para_Lines(out), (std::vector<std::string>{"(andere) äußere Schraubenreihe",
                                                         "l╬\\eff,cp,a╬r = 2╬/.╬r╔╬/.╬rm = 188.5 mm",
                                                         "l╬\\eff,nc,a╬r = 4╬/.╬rm + 1.25╬/.╬re = 170.0 mm"}));
    r = Row(1, 1, 1, 45, 15, 0, 100, 70);
    Row_End_Plate(&r, nullptr, 0);
    EXPECT_NEAR(r.leff_nc_si, 200.25, 1e-9);
    r = Row(0, 1, 0, 45, 15, 0, 0, 70);   // group end row: no alpha, nothing relevant
    Row_End_Plate(&r, out.f, 1);
    EXPECT_EQ(r.alpha, 0.0);
    EXPECT_EQ(Para_Lines(out).back(), "l╬\\eff,cp,sa╬r, l╬\\eff,nc,sa╬r nicht relevant");
}

// Four bolts per row: m = 40, w_2 = 60, w_3 = 40 (e holds w_3, w holds w_2),
// e_1 = 50, p = 80; textbook method (2):
//   C: cp = min(4 pi m = 502.65, 2 pi m + 2 w2 = 371.33, pi m + 2 (w2 + w3) = 325.66); nc = 4 m + 1.25*100 = 285
//   D: cp = min(502.65, 371.33) = 371.33; nc = min(285, 2 m + 0.625*100 + e1 = 192.5) = 192.5
//   F: cp = min(2 pi m + 2 w2 + 2 p = 531.33, pi m + 200 + p = 405.66); nc = 285 + p = 365
//   G: cp = min(531.33, 2 pi m + 4 e1 + 4 p = 771.33, pi m + 2 e1 + 2 p + w2 = 445.66); nc = 192.5
TEST_F(TStubRowTest, FourBoltRowsOfTheTextbookMethod)
{
    struct {
        int single, inner;
        double cp, nc;
        const char *what;
    } cases[] = {
        {1, 1, PI * 40 + 200, 285, "C"},
        {1, 0, 2 * PI * 40 + 120, 192.5, "D"},
        {0, 1, PI * 40 + 280, 365, "F"},
        {0, 0, PI * 40 + 320, 192.5, "G"},
    };
    for (auto &c : cases) {
        TStubRowLeff r = Row(c.single, 0, c.inner, 40, 40, 50, 0, 80);
        r.w = 60;
        Row_Four_Bolts(&r, TSTUB_FOUR_BOLT_TEXTBOOK, nullptr, 0);
        double cp, nc;
        Get_TStub_Row_Pair(&r, &cp, &nc);
        EXPECT_NEAR(cp, c.cp, 1e-9) << c.what;
        EXPECT_NEAR(nc, c.nc, 1e-9) << c.what;
        // The other methods do not treat these rows: everything 0.
        for (int method : {TSTUB_FOUR_BOLT_REPORT, TSTUB_FOUR_BOLT_DISSERTATION}) {
            Row_Four_Bolts(&r, method, out.f, 2);
            EXPECT_EQ(r.leff_cp_i + r.leff_nc_i + r.leff_cp_si + r.leff_nc_si + r.leff_cp_a + r.leff_nc_a +
                          r.leff_cp_sa + r.leff_nc_sa + r.alpha,
                      0.0)
                << c.what << " method " << method;
        }
        EXPECT_TRUE(Para_Lines(out).empty());
    }

    // Kind D prints the end distance it computes with, e_1.
    TStubRowLeff r = Row(1, 0, 0, 40, 40, 50, 0, 80);
    r.w = 60;
    Row_Four_Bolts(&r, TSTUB_FOUR_BOLT_TEXTBOOK, out.f, 2);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[0], "andere äußere Schraubenreihe");
    EXPECT_EQ(l[5], "l╬\\eff,nc,2╬r = 2╬/.╬rm + 0.625╬/.╬r(w╬\\2╬r+w╬\\3╬r) + e╬\\1╬r = 192.5 mm");

    // E: alpha with e = w2 + w3 = 100; nc = alpha m + p.
    r = Row(0, 1, 1, 40, 40, 0, 50, 80);
    r.w = 60;
    Row_Four_Bolts(&r, TSTUB_FOUR_BOLT_TEXTBOOK, nullptr, 0);
    EXPECT_EQ(r.alpha, Calc_TStub_Alpha(40, 100, 50).alpha);
    EXPECT_NEAR(r.leff_nc_si, r.alpha * 40 + 80, 1e-9);
    EXPECT_NEAR(r.leff_cp_si, PI * 40 + 280, 1e-9);
    // Kind H (group end row next to the flange): nothing for any method.
    r = Row(0, 1, 0, 40, 40, 50, 50, 80);
    Row_Four_Bolts(&r, TSTUB_FOUR_BOLT_TEXTBOOK, out.f, 2);
    EXPECT_EQ(r.leff_cp_sa + r.leff_nc_sa + r.leff_cp_a + r.leff_nc_a, 0.0);
    EXPECT_TRUE(Para_Lines(out).empty());
}

// Kind B, first inner row next to the beam flange, m = 40, w_2 = 60, w_3 = 40.
TEST_F(TStubRowTest, FourBoltFirstInnerRow)
{
    // Textbook method, m_2 = 28: lambda_1 = 0.286 and lambda_2 = 0.2 give
    // alpha = 8, alpha m = 320 > 4 m + 1.25 (w2 + w3) = 285: nc = 285.
    // cp = min(502.65, 371.33, 325.66) = 325.66.
    TStubRowLeff r = Row(1, 1, 1, 40, 40, 0, 28, 0);
    r.w = 60;
    Row_Four_Bolts(&r, TSTUB_FOUR_BOLT_TEXTBOOK, nullptr, 0);
    EXPECT_GT(r.alpha * 40, 285.0);
    EXPECT_EQ(r.leff_nc_si, 285.0);
    EXPECT_NEAR(r.leff_cp_si, PI * 40 + 200, 1e-9);
    // Research-report method: cp = 4 pi m, nc = alpha m.
    Row_Four_Bolts(&r, TSTUB_FOUR_BOLT_REPORT, nullptr, 0);
    EXPECT_NEAR(r.leff_cp_si, 4 * PI * 40, 1e-9);
    EXPECT_NEAR(r.leff_nc_si, r.alpha * 40, 1e-9);

    // m_2 = 0: the circular length only, no alpha.
    r.m_2 = 0;
    Row_Four_Bolts(&r, TSTUB_FOUR_BOLT_TEXTBOOK, out.f, 1);
    EXPECT_NEAR(r.leff_cp_si, PI * 40 + 200, 1e-9);
    EXPECT_EQ(r.leff_nc_si, 0.0);
    EXPECT_EQ(r.alpha, 0.0);
    EXPECT_EQ(Para_Lines(out), (std::vector<std::string>{"innere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife",
                                                         "l╬\\eff,cp,si╬r = 325.7 mm"}));

    // Dissertation method, m_2 = 50: cp = min(2 pi m + 2 w2 = 371.33, pi m + 2 (w2 + w3) = 325.66);
    // yield lines with K = 3 m + 4 (w2 + w3) = 520, M = 140, L = 240:
    //   sin beta = 0.5 sqrt(K/M) = 0.963624, cos alpha = 0.5 sqrt(K m)/M = 0.515079 (sin alpha = 6/7),
    //   sin gamma = 40 / sqrt(40² + 50²) = 0.624695, cos beta = sqrt(1/14) = 0.267261:
    //   l = 0.5 m [(1 + 6/7)/0.515079 + 0.515079*64.0312/(40*0.624695) + 50/40 + 240/50
    //              + 0.267261/0.963624 + 0.515079*240/(40*13/14)]
    //     = 20 * (3.605563 + 1.319887 + 1.25 + 4.8 + 0.277350 + 3.328205) = 291.62
    r.m_2 = 50;
    Row_Four_Bolts(&r, TSTUB_FOUR_BOLT_DISSERTATION, out.f, 2);
    EXPECT_NEAR(r.leff_cp_si, PI * 40 + 200, 1e-9);
    EXPECT_NEAR(r.leff_nc_si, 291.6198, 1e-4);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[3], "l╬\\eff,cp,si╬r = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r) = 325.7 mm");
    EXPECT_EQ(l[4], "l╬\\eff,nc,si╬r = 291.6 mm, sin(╗) = 0.964,  cos(║) = 0.515,  sin(└) = 0.625");
}

// Kind A, the row in the extended part: m_x = 35, e_x = 40, w_2 = 50, w_3 = 30,
// b_p = 260 (w_1 = 100), b_st = 150, a_st = 8.
//   textbook: cp = min(2 pi m_x + 2 w2 = 319.91, pi m_x + 2 w2 + w1 = 309.96, pi m_x + 160 = 269.96,
//                      4 pi m_x = 439.82) = 269.96
//             nc = min(4 m_x + 1.25 e_x + w2 = 240, 2 m_x + 0.625 e_x + w2 + 0.5 w1 = 195,
//                      2 m_x + 25 + w2 + w3 = 175, 8 m_x + 2.5 e_x = 380, w2 + w3 + 0.5 w1 = 130) = 130
//   dissertation: cp adds 0.5 pi m_x + w2 + w3 + e_x = 174.98, 0.5 pi m_x + w2 + 0.5 w1 + e_x = 194.98,
//             pi m_x + w2 + 2 e_x = 239.96 in place of 4 pi m_x: 174.98
//             nc = min(240, 195, 175, min(0.5 b_p = 130, 0.5 b_st + 0.8 sqrt2 a_st = 84.05)) = 84.05
//   stiffened (textbook): cp = min(319.91, 269.96, 439.82) = 269.96; nc = min(240, 175, 380) = 175
//   b_p = 0 (w_1 = -160, textbook): cp2 = 49.96 > 0 joins; nc2 = 65 joins; nc5 = 0 drops out
TEST_F(TStubRowTest, FourBoltRowInTheExtendedPart)
{
    struct {
        int method, stiffened;
        double b_p, cp, nc;
        const char *nc_min;
    } cases[] = {
        {TSTUB_FOUR_BOLT_TEXTBOOK, 0, 260, PI * 35 + 160, 130,
         " = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,2╬r, l╬\\eff,nc,3╬r, l╬\\eff,nc,4╬r, l╬\\eff,nc,5╬r)"},
        {TSTUB_FOUR_BOLT_DISSERTATION, 0, 260, 0.5 * PI * 35 + 120, 75 + 8 * 0.8 * std::sqrt(2.0),
         " = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,2╬r, l╬\\eff,nc,3╬r, l╬\\eff,nc,4╬r)"},
        {TSTUB_FOUR_BOLT_TEXTBOOK, 1, 260, PI * 35 + 160, 175,
         " = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,3╬r, l╬\\eff,nc,4╬r)"},
        {TSTUB_FOUR_BOLT_TEXTBOOK, 0, 0, PI * 35 - 60, 65,
         " = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,2╬r, l╬\\eff,nc,3╬r, l╬\\eff,nc,4╬r)"},
    };
    for (auto &c : cases) {
        TStubRowLeff r = Row(1, 1, 0, 0, 30, 40, 0, 0);
        r.w = 50;
        r.m_x = 35;
        r.b_p = c.b_p;
        r.b_st = 150;
        r.a_st = 8;
        r.extension_stiffened = c.stiffened;
        Row_Four_Bolts(&r, c.method, out.f, 2);
        EXPECT_NEAR(r.leff_cp_sa, c.cp, 1e-9) << c.method << c.stiffened << c.b_p;
        EXPECT_NEAR(r.leff_nc_sa, c.nc, 1e-9) << c.method << c.stiffened << c.b_p;
        auto l = Para_Lines(out);
        ASSERT_FALSE(l.empty());
        char expect[300];
        snprintf(expect, sizeof expect, "l╬\\eff,nc,sa╬r%s = %.1f mm", c.nc_min, c.nc);
        EXPECT_EQ(l.back(), expect);
        if (c.stiffened) {
            for (auto &s : l)
                EXPECT_EQ(s.find("w╬\\1╬r"), std::string::npos) << s;
        }
    }
}

} // namespace

} } // namespace tstubleff_test
