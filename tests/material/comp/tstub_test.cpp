// Equivalent T-stub: geometry, effective lengths of rows and groups, the
// tension resistance of EN 1993-1-8 Table 6.2 against hand calculations, the
// load check and its verdict.
#include "material/comp/tstub.h"
#include "material/bolt/fasttab.h"
#include "material/comp/tstubleff.h"
#include "material/comp/tstubrec.h"
#include "material/comp/tstubten.h"
#include "tests/material/paralines.h"
#include "tests/material/bolt/boltex.h"
#include "tests/material/matworld.h"

#include "host/consts.h"
#include "host/hostmsg.h"
#include "nad/nadset.h"

#include <gtest/gtest.h>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace tstub_test { namespace {

namespace {

// The records of m, e_min and the geometry check, then their lines (and the
// geometry's boxes when interactive).
double M_Of(int kind, double b_f, double t_w, double w_s, double e, double m_1, double m_given, FILE *file, int level)
{
    const TStubMCheck c = Calc_TStub_M(kind, b_f, t_w, w_s, e, m_1, m_given);
    Print_TStub_M(file, level, c);
    return c.m;
}

double E_Min_Of(int kind, double b_1, double b_2, double e, double e_1, FILE *file, int level)
{
    const TStubEMinCheck c = Calc_TStub_E_Min(kind, b_1, b_2, e, e_1);
    Print_TStub_E_Min(file, level, c);
    return c.e_min;
}

CheckResult Geometry(TStub *t, int kind, double d_p, FILE *file, int interactive)
{
    const TStubGeometryCheck c = Check_TStub_Geometry(t, kind, d_p);
    Show_TStub_Geometry_Boxes(interactive, c);
    Print_TStub_Geometry(file, c);
    return c.result;
}

// The lengths' record into t, then its lines.
void Leff(TStub *t, int kind, double d_p, FILE *file, int level, int pattern)
{
    Print_TStub_Leff(file, level, Calc_TStub_Leff(t, kind, d_p, pattern));
}

bool Has_Line(const std::vector<std::string> &lines, const std::string &line)
{
    for (auto &l : lines)
        if (l == line)
            return true;
    return false;
}

struct TStubTest : ::testing::Test {
    testutil::Capture out;
    PartialFactorRecord psf;
    TStub t;
    void SetUp() override
    {
        Reset_Material_World();
        Init_Basic_Partial_Factors(&psf);
        Flange_TStub(&t, 10.0);
    }
    // Column flange with given lengths l_eff,1 = l_eff,2 = 200 mm, m = 40,
    // e = e_min = 50, flange S235 of thickness t_f, bolts M20 10.9 with normal
    // width across flats (not preloaded).
    void Flange_TStub(TStub *s, double t_f)
    {
        Init_TStub(s);
        s->bolts_per_row = 2;
        s->leff_given = 1;
        s->sum_leff_1 = s->sum_leff_2 = 200.0;
        s->m = s->m_calc = 40.0;
        s->e = s->e_min = 50.0;
        s->flange.t = t_f;
        s->bolt.kind = FASTENER_BOLT;
        Set_Bolt_Size(&s->bolt, BoltSize::M20);
        Set_Bolt_Class(&s->bolt, BoltClass::Bc_10_9);
        s->partial_factors = &psf;
    }
    // An inner row of four bolts next to a stiffener 200 mm long (thickness
    // t_st) of an end plate 300 mm wide: e = e_min = 30, w = 50, m_2 = 45,
    // t_w = 8, by the four-bolt method given.
    void Four_Bolt_Inner_Row(TStub *s, int method, double t_st)
    {
        s->bolts_per_row = 4;
        s->four_bolt_method = method;
        s->inner_row = 1;
        s->next_to_stiffener = 1;
        s->e = s->e_min = 30;
        s->w = 50;
        s->m_2 = 45;
        s->b_p = 300;
        s->t_w = 8;
        s->stiffener.t = t_st;
        s->stiffener.l = 200;
    }
};

TEST_F(TStubTest, DistanceMAndEdgeDistance)
{
    // m = 0.5 (b_f - t_w) - w_s - e = 0.5 (300 - 11) - 16 - 50 = 78.5
    EXPECT_DOUBLE_EQ(M_Of(TSTUB_COLUMN_FLANGE, 300, 11, 16, 50, 0, 0, out.f, 2), 78.5);
    EXPECT_EQ(Para_Lines(out), (std::vector<std::string>{
                                   "Abstand der Schraubenachse vom Stummelsteg m = 0.5╬/.╬r(b╬\\f╬r-t╬\\w╬r)-w╬\\s╬r-e = "
                                   "78.5 mm,  e = 50.0 mm,  w╬\\s╬r = 16.0 mm"}));
    // A given m is returned unchanged and silently; the extended part takes m_1.
    EXPECT_EQ(M_Of(TSTUB_END_PLATE, 300, 11, 16, 50, 0, 42, out.f, 2), 42.0);
    EXPECT_EQ(M_Of(TSTUB_END_PLATE_EXTENDED, 300, 11, 16, 50, 35, 42, nullptr, 2), 35.0);
    EXPECT_TRUE(Para_Lines(out).empty());
    // m of 0 or below is returned as computed with an error line above level 1.
    EXPECT_EQ(M_Of(TSTUB_COLUMN_FLANGE, 100, 10, 30, 15.0005, 0, 0, out.f, 2), 0.0);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1].rfind("Abstand m ¾ 0  ê  Fehler ", 0), 0u);
    EXPECT_LT(M_Of(TSTUB_COLUMN_FLANGE, 100, 10, 30, 30, 0, 0, nullptr, 0), 0.0);

    // e_min = e - (b_1 - b_2)/2 when the other plate is narrower: 50 - (300 - 260)/2 = 30.
    EXPECT_DOUBLE_EQ(E_Min_Of(TSTUB_COLUMN_FLANGE, 300, 260, 50, 0, out.f, 1), 30.0);
    EXPECT_EQ(Para_Lines(out),
              (std::vector<std::string>{"Abstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = 30.0 mm"}));
    EXPECT_DOUBLE_EQ(E_Min_Of(TSTUB_COLUMN_FLANGE, 300, 0, 50, 0, nullptr, 0), 50.0);   // no other plate
    EXPECT_DOUBLE_EQ(E_Min_Of(TSTUB_COLUMN_FLANGE, 260, 300, 50, 0, nullptr, 0), 50.0); // wider plate
    EXPECT_DOUBLE_EQ(E_Min_Of(TSTUB_END_PLATE_EXTENDED, 300, 260, 50, 45, nullptr, 0), 45.0);
}

// Bolt position check with d_p = 37 (d_p/2 = 18.5).
TEST_F(TStubTest, PositionCheck)
{
    struct {
        int kind, bolts, rows, inner, next, position, leff_given;
        double e, m, e1, m2, p, leff2;
        int result, boxes, lines;
        const char *what;
    } cases[] = {
        {0, 2, 1, 0, 0, 1, 0, 50, 40, 0, 0, 0, 0, 0, 0, 0, "all distances fit; e1 = 0 is no free end"},
        {0, 3, 1, 0, 0, 1, 0, 18, 40, 0, 0, 0, 0, 1, 1, 1, "e below d_p/2, three bolts count as two"},
        {0, 2, 1, 0, 0, 2, 0, 18, 18, 0, 0, 0, 0, 0, 0, 2, "report only: lines, no box, result 0"},
        {0, 2, 1, 0, 0, 0, 0, 18, 18, 0, 0, 0, 0, 0, 0, 0, "no check"},
        {0, 2, 1, 0, 0, 7, 0, 18, 40, 0, 0, 0, 0, 1, 1, 1, "an unknown setting checks and refuses"},
        {0, 2, 1, 0, 1, 1, 0, 50, 40, 10, 18, 0, 0, 1, 2, 2, "e1 and m2 below d_p/2"},
        {0, 2, 2, 0, 0, 1, 0, 50, 40, 0, 0, 30, 0, 1, 1, 1, "p below d_p with two rows"},
        {0, 2, 1, 0, 0, 1, 0, 50, 40, 0, 0, 30, 0, 0, 0, 0, "p is not checked for one row"},
        {0, 2, 1, 0, 0, 0, 1, 50, 40, 0, 0, 0, 0, 1, 1, 1, "given l_eff,2 = 0 fails even without position check"},
        {0, 2, 1, 0, 1, 1, 1, 50, 40, 10, 10, 0, 100, 0, 0, 0, "given lengths: e1 and m2 not checked"},
        {1, 4, 3, 0, 0, 1, 0, 50, 40, 0, 0, 90, 0, 1, 2, 2, "four bolts: end row and no stiffener refused"},
    };
    for (auto &c : cases) {
        Init_TStub(&t);
        t.bolts_per_row = c.bolts;
        t.rows = c.rows;
        t.inner_row = c.inner;
        t.next_to_stiffener = c.next;
        t.position_check = c.position;
        t.leff_given = c.leff_given;
        t.sum_leff_1 = 100;
        t.sum_leff_2 = c.leff2;
        t.e = c.e;
        t.m = c.m;
        t.e_1 = c.e1;
        t.m_2 = c.m2;
        t.p = c.p;
        t.w = 60;
        if (c.bolts == 4)
            t.four_bolt_method = 0;
        Host_Clear_Messages();
        EXPECT_EQ(Geometry(&t, c.kind, 37.0, out.f, 1), c.result) << c.what;
        EXPECT_EQ(Host_Message_Count(), c.boxes) << c.what;
        EXPECT_EQ((int)Para_Lines(out).size(), c.lines) << c.what;
        EXPECT_EQ(t.bolts_per_row, c.bolts == 4 && c.kind != 0 ? 4 : 2) << c.what;
    }
    // The lines name the distance and d_p/2.
    Host_Clear_Messages();
    Init_TStub(&t);
    t.e = 18;
    t.m = 40;
    EXPECT_EQ(Geometry(&t, TSTUB_COLUMN_FLANGE, 37.0, out.f, 0), CHECK_FAILED);
    EXPECT_EQ(Para_Lines(out), (std::vector<std::string>{"Äquivalenter T-Stummel: Abstand der Schraubenachse zum freien "
                                                         "Rand e = 18.0 mm < d╬\\p╬r/2 = 18.5 mm"}));
    EXPECT_EQ(Host_Message_Count(), 0);

    // The extended part is always one end row next to the beam flange.
    Init_TStub(&t);
    t.rows = 3;
    t.inner_row = 1;
    t.e_1 = t.m_x = 40;
    EXPECT_EQ(Geometry(&t, TSTUB_END_PLATE_EXTENDED, 37.0, nullptr, 0), 0);
    EXPECT_EQ(t.rows, 1);
    EXPECT_EQ(t.single_row, 1);
    EXPECT_EQ(t.inner_row, 0);
    EXPECT_EQ(t.next_to_stiffener, 1);
}

// Effective lengths of T-stubs (EN 1993-1-8 Tables 6.4 and 6.6).
TEST_F(TStubTest, EffectiveLengthsOfRowsAndGroups)
{
    struct {
        int kind, rows, single, inner, next, bolts, method;
        double m, e, e1, m2, p, l1, l2;
        const char *what;
    } cases[] = {
        // end row alone: cp = min(2 pi 30, pi 30 + 100) = 188.50; nc = min(170, 60 + 25 + 50 = 135)
        {0, 1, 1, 0, 0, 2, 2, 30, 40, 50, 0, 70, 135, 135, "single end row"},
        // group of 3 rows: end row cp = min(pi 30 + 70, 100 + 70) = 164.25, nc = min(120, 85) = 85;
        // inner rows cp = 2 p = 140, nc = p = 70:
        //   cp = 164.25 + 2*140 = 444.25; nc = 85 + 2*70 = 225
        {0, 3, 0, 0, 0, 2, 2, 30, 40, 50, 0, 70, 225, 225, "column flange group"},
        // group from the single-row values: end row cp = 188.50, nc = 135; inner rows 188.50 and 170:
        //   cp = 3*188.50 = 565.49; nc = 135 + 2*170 = 475
        {0, 3, 1, 0, 0, 2, 2, 30, 40, 50, 0, 70, 475, 475, "column flange group from single rows"},
        // end plate, 3 rows, one next to the beam flange (m = 45, e = 15, m2 = 100: alpha = 4.45):
        //   end row cp = min(pi 45 + 70, 100 + 70) = 170, nc = min(90 + 9.375 + 35, 50 + 35) = 85
        //   row next to the flange cp = pi 45 + 70 = 211.37, nc = 35 + 200.25 - 99.375 = 135.875
        //   plain inner row cp = 140, nc = 70: cp = 521.37, nc = 290.875
        {1, 3, 0, 1, 1, 2, 2, 45, 15, 50, 100, 70, 290.875, 290.875, "end plate group next to the flange"},
        // column flange group of 2 next to a stiffener: end row cp 170, nc 85 + row next to stiffener
        //   cp = 211.37, nc = 135.875: cp = 381.37, nc = 220.875
        {0, 2, 0, 1, 1, 2, 2, 45, 15, 50, 100, 70, 220.875, 220.875, "column flange pair at a stiffener"},
        {1, 2, 0, 1, 1, 4, 2, 40, 40, 50, 50, 80, 0, 0, "four-bolt group: 0"},
    };
    for (auto &c : cases) {
        Init_TStub(&t);
        t.rows = c.rows;
        t.single_row = c.single;
        t.inner_row = c.inner;
        t.next_to_stiffener = c.next;
        t.bolts_per_row = c.bolts;
        t.four_bolt_method = c.method;
        t.m = c.m;
        t.e = c.e;
        t.e_1 = c.e1;
        t.m_2 = c.m2;
        t.p = c.p;
        t.w = 60;
        Leff(&t, c.kind, 20.0, nullptr, 0, 0);
        EXPECT_NEAR(t.sum_leff_1, c.l1, 1e-9) << c.what;
        EXPECT_NEAR(t.sum_leff_2, c.l2, 1e-9) << c.what;
    }
}

// The record of a group keeps both patterns and the rows they are summed
// from, and its sum lines print them (Table 6.4 and 6.6 by hand, the same
// distances as above: m = 45, e = 15, e_1 = 50, m_2 = 100, p = 70, alpha = 4.45).
TEST_F(TStubTest, EffectiveLengthRecordOfAGroup)
{
    struct {
        int kind, rows, inner, next;
        double cp, nc;
        int plain_rows;
        bool plain_used;
        const char *sum_line;
        const char *what;
    } cases[] = {
        // end row 170 / 85, plain inner row 140 / 70, row at the flange pi 45 + 70 / 135.875
        {TSTUB_END_PLATE, 3, 1, 1, 170 + 140 + PI * 45 + 70, 85 + 70 + 135.875, 1, true,
         "ê  ▓l╬\\eff,cp╬r = l╬\\eff,cp,a╬r + l╬\\eff,cp,i╬r + l╬\\eff,cp,si╬r = 521.4 mm", "end plate, 3 rows"},
        {TSTUB_COLUMN_FLANGE, 2, 1, 1, 170 + PI * 45 + 70, 85 + 135.875, 0, false,
         "ê  ▓l╬\\eff,cp╬r = l╬\\eff,cp,a╬r + l╬\\eff,cp,si╬r = 381.4 mm", "column flange pair at a stiffener"},
        // no stiffener: the end row and three inner rows of 2 p / p
        {TSTUB_COLUMN_FLANGE, 4, 0, 0, 170 + 3 * 140, 85 + 3 * 70, 3, false,
         "ê  ▓l╬\\eff,cp╬r = l╬\\eff,cp,a╬r + 3╬/.╬rl╬\\eff,cp,i╬r = 590.0 mm", "column flange, 4 rows"},
    };
    for (auto &c : cases) {
        Init_TStub(&t);
        t.rows = c.rows;
        t.single_row = 0;
        t.inner_row = c.inner;
        t.next_to_stiffener = c.next;
        t.m = 45;
        t.e = 15;
        t.e_1 = 50;
        t.m_2 = 100;
        t.p = 70;
        const TStubLeffCheck x = Calc_TStub_Leff(&t, c.kind, 20.0, 0);
        ASSERT_TRUE(x.formed) << c.what;
        EXPECT_NEAR(x.cp, c.cp, 1e-9) << c.what;
        EXPECT_NEAR(x.nc, c.nc, 1e-9) << c.what;
        EXPECT_NEAR(x.sum_leff_1, std::min(c.cp, c.nc), 1e-9) << c.what;
        EXPECT_EQ(x.inner, c.plain_rows) << c.what;
        EXPECT_EQ(x.plain_used, c.plain_used) << c.what;
        Print_TStub_Leff(out.f, 2, x);
        EXPECT_TRUE(Has_Text(Para_Lines(out), c.sum_line)) << c.what;
    }
    // A refused T-stub (e below d_p/2) has a record without lengths and no line.
    Init_TStub(&t);
    t.single_row = 1;
    t.m = 30;
    t.e = 5;
    const TStubLeffCheck refused = Calc_TStub_Leff(&t, TSTUB_COLUMN_FLANGE, 37.0, 0);
    EXPECT_FALSE(refused.formed);
    EXPECT_EQ(t.sum_leff_1, -1.0);
    Print_TStub_Leff(out.f, 2, refused);
    EXPECT_TRUE(Para_Lines(out).empty());
}

TEST_F(TStubTest, EffectiveLengthLinesPatternFlagAndRefusals)
{
    Init_TStub(&t);
    t.single_row = 1;
    t.m = 30;
    t.e = 40;
    t.e_1 = 50;
    Leff(&t, TSTUB_COLUMN_FLANGE, 37.0, out.f, 1, 0);
    EXPECT_EQ(Para_Lines(out),
              (std::vector<std::string>{
                  "wirksame Länge des T-Stummelflanschs (Stützenflansch):",
                  "für Modus 1:  ▓l╬\\eff,1╬r = l╬\\eff,1╬r = min(l╬\\eff,nc╬r, l╬\\eff,cp╬r) = 135.0 mm,  "
                  "l╬\\eff,cp╬r = 188.5 mm",
                  "für Modus 2:  ▓l╬\\eff,2╬r = l╬\\eff,2╬r = l╬\\eff,nc╬r = 135.0 mm"}));
    // Above level 1 the row prints its formulas too.
    Leff(&t, TSTUB_COLUMN_FLANGE, 37.0, out.f, 2, 0);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0], "╬HWirksame Länge des T-Stummelflanschs (Stützenflansch)");
    EXPECT_EQ(l[1], "(andere) äußere Schraubenreihe");

    // The pattern flag gives the unreduced lengths, silently: cp may exceed nc.
    Leff(&t, TSTUB_COLUMN_FLANGE, 37.0, out.f, 1, 1);
    EXPECT_NEAR(t.sum_leff_1, 2 * PI * 30, 1e-9);
    EXPECT_EQ(t.sum_leff_2, 135.0);
    EXPECT_TRUE(Para_Lines(out).empty());

    // Distances below d_p/2 refuse (-1) unless the position check only reports.
    t.e = 10;
    Leff(&t, TSTUB_COLUMN_FLANGE, 37.0, nullptr, 0, 0);
    EXPECT_EQ(t.sum_leff_1, -1.0);
    EXPECT_EQ(t.sum_leff_2, -1.0);
    t.position_check = TSTUB_POSITION_REPORT;
    Leff(&t, TSTUB_COLUMN_FLANGE, 37.0, nullptr, 0, 0);
    EXPECT_GT(t.sum_leff_1, 0.0);
    // Given lengths are left alone.
    t.leff_given = 1;
    t.sum_leff_1 = 77;
    Leff(&t, TSTUB_COLUMN_FLANGE, 37.0, nullptr, 0, 0);
    EXPECT_EQ(t.sum_leff_1, 77.0);
    // Four bolts of the research-report method: only rows next to a stiffener.
    Init_TStub(&t);
    t.bolts_per_row = 4;
    t.four_bolt_method = 0;
    t.inner_row = 1;
    t.m = t.e = t.w = 40;
    Leff(&t, TSTUB_END_PLATE, 37.0, nullptr, 0, 0);
    EXPECT_EQ(t.sum_leff_1, -1.0);
}

// F_T,Rd of a bolted column flange to EN 1993-1-8 Table 6.2, method 1, with
// sum l_eff = 200 mm, m = 40 mm, e_min = 50 mm (n = min(e_min, 1.25 m) = 50),
// S235 (f_y = 235), gamma_M0 = 1.0, two bolts M20 10.9 in one row:
//   F_t,Rd = 0.9 f_ub A_s / gamma_M2 = 0.9 * 1000 * 245 / 1.25 = 176.4 kN, sum F_t,Rd = 352.8 kN
//   M_pl,Rd = 0.25 sum l_eff t_f² f_y / gamma_M0
//   mode 1: F_T,1,Rd = 4 M_pl,1,Rd / m
//   mode 2: F_T,2,Rd = (2 M_pl,2,Rd + n sum F_t,Rd) / (m + n)
//   mode 3: F_T,3,Rd = sum F_t,Rd
//   t_f = 10: M_pl = 1.175 kNm; F1 = 117.50, F2 = (2.35 + 17.64) / 0.09 = 222.11, F3 = 352.8 -> mode 1
//   t_f = 20: M_pl = 4.700 kNm; F1 = 470.00, F2 = (9.40 + 17.64) / 0.09 = 300.44, F3 = 352.8 -> mode 2
//   t_f = 30, preloaded bolts (prying always): M_pl = 10.575 kNm; F1 = 1057.5,
//            F2 = (21.15 + 17.64) / 0.09 = 431.0, F3 = 352.8 -> mode 3
// Prying: L_b* = 8.8 m³ A_s n_b / (sum l_eff t_f³) = 8.8 * 64000 * 245 / (200 t_f³) = 689.9, 86.2 mm for
// t_f = 10, 20, above L_b = 2 t_f + t_p + (t_k + t_m)/2 = 2 t_f + 3 + 15.75.
// The bolts' total tension per unit of load in the governing mode (n = 50):
//   mode 1 (t_f = 10): prying M_pl,1,Rd/n beside each half,
//     (117.5 + 2 * 1.175 / 0.05) / 117.5 = 164.5 / 117.5 = 1.4
//   mode 2 (t_f = 20): the bolts at their resistance, 352.8 / 300.44 = 1.1743
//   mode 3 (t_f = 30): no prying at failure, 1
TEST_F(TStubTest, TensionResistanceInEachMode)
{
    struct {
        double t_f;
        int large;
        double F, F1, F2;
        const char *mode_line;
        double bolt_ratio;
    } cases[] = {
        {10, 0, 117500.0, 117500.0, 19.99e6 / 90, "F╬\\T,1,Rd╬r = (4╬/.╬rM╬\\pl,1,Rd╬r) / m = 117.50 kN", 1.4},
        {20, 0, 27.04e6 / 90, 470000.0, 27.04e6 / 90,
         "F╬\\T,2,Rd╬r = (2╬/.╬rM╬\\pl,2,Rd╬r + n╬/.╬r▓F╬\\t,Rd╬r) / (m+n) = 300.44 kN", 352.8 / (27.04e3 / 90)},
        {30, 1, 352800.0, 1057500.0, 431000.0, "F╬\\T,3,Rd╬r = ▓F╬\\t,Rd╬r = 352.80 kN", 1.0},
    };
    for (auto &c : cases) {
        Flange_TStub(&t, c.t_f);
        t.bolt.large_width = c.large;
        EXPECT_EQ(Calc_TStub_Tension(&t, out.f, 1, 0), 0) << c.t_f;
        EXPECT_NEAR(t.F_T_Rd, c.F, 1e-6) << c.t_f;
        EXPECT_EQ(t.leff_used, 200.0);
        EXPECT_EQ(t.omega_F, 0.0);
        EXPECT_EQ(t.U_max, 0.0);
        EXPECT_NEAR(t.bolt_ratio, c.bolt_ratio, 1e-4) << c.t_f;
        // Mode 1 by method 1 is (m + 2n)/(2n) = (40 + 100)/100 = 1.4.
        EXPECT_EQ(t.bolt_ratio_form, c.t_f == 10   ? TSTUB_RATIO_MODE1_METHOD1
                                     : c.t_f == 20 ? TSTUB_RATIO_MODE2
                                                   : TSTUB_RATIO_MODE3)
            << c.t_f;
        auto l = Para_Lines(out);
        EXPECT_TRUE(Has_Line(l, c.mode_line)) << c.t_f;
        char F1[80], F2[80], sum[120];
        snprintf(F1, sizeof F1, "F╬\\T,1,Rd╬r = (4╬/.╬rM╬\\pl,1,Rd╬r) / m = %.2f kN", c.F1 * 0.001);
        snprintf(F2, sizeof F2, "= %.2f kN", c.F2 * 0.001);
        snprintf(sum, sizeof sum,
                 "Zugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = min(F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r) = "
                 "%.2f kN",
                 c.F * 0.001);
        EXPECT_TRUE(Has_Line(l, F1)) << c.t_f;
        EXPECT_TRUE(Has_Text(l, F2)) << c.t_f;
        EXPECT_TRUE(Has_Line(l, sum)) << c.t_f;
        EXPECT_TRUE(Has_Line(l, "für Modus 3:  ▓F╬\\t,Rd╬r = 2╬/.╬rn╬\\b╬r╬/.╬rF╬\\t,Rd╬r = 352.80 kN")) << c.t_f;
        EXPECT_TRUE(Has_Text(l, "Abstützkräfte können auftreten") == !c.large) << c.t_f;
    }
}

// Without prying (L_b above L_b*): t_f = 30, sum l_eff = 100:
//   L_b* = 8.8 * 64000 * 245 / (100 * 27000) = 51.1 mm < L_b = 60 + 18.75 = 78.75 mm
//   M_pl = 0.25 * 100 * 900 * 235 = 5.2875 kNm; F_T,1-2,Rd = 2 M_pl / m = 264.375 kN < 352.8 kN
TEST_F(TStubTest, TensionResistanceWithoutPrying)
{
    Flange_TStub(&t, 30);
    t.sum_leff_1 = t.sum_leff_2 = 100;
    Calc_TStub_Tension(&t, out.f, 2, 0);
    EXPECT_NEAR(t.F_T_Rd, 264375.0, 1e-6);
    EXPECT_EQ(t.bolt_ratio, 1.0); // no prying force
    auto l = Para_Lines(out);
    EXPECT_TRUE(Has_Line(l, "L╬\\b╬r = 78.8 mm > 51.1 mm = L╬\\b╬r╬/*╬r  ê  keine Abstützkräfte !"));
    EXPECT_TRUE(Has_Line(l, "F╬\\T,1-2,Rd╬r = (2╬/.╬rM╬\\pl,1,Rd╬r) / m = 264.38 kN"));
    EXPECT_TRUE(Has_Line(l, "Zugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = min(F╬\\T,1-2,Rd╬r, F╬\\T,3,Rd╬r) "
                            "= 264.38 kN"));
    // Equal lengths print one moment line for both modes.
    EXPECT_TRUE(Has_Text(l, "für Modus 1+2:  M╬\\pl,Rd╬r = "));
}

// Backing plates t_bp = 10 mm on the flange of t_f = 10 (Table 6.2):
//   M_bp,Rd = 0.25 * 200 * 10² * 235 = 1.175 kNm = M_pl,1,Rd
//   method 1: F_T,1,Rd = (4 M_pl,1,Rd + 2 M_bp,Rd) / m = 7.05 / 0.04 = 176.25 kN
//   method 2: e_w = d_w / 4 = 37 / 4 = 9.25 mm;
//     F_T,1,Rd = ((8 n - 2 e_w) M_pl,1,Rd + 4 n M_bp,Rd) / (2 m n - e_w (m + n))
//              = (381.5 + 200) * 1.175e6 / (4000 - 832.5) = 215.71 kN (mode 2: 222.11 kN)
//   method 2 without backing plates: 381.5 * 1.175e6 / 3167.5 = 141.52 kN
// Mode 1 governs each; the bolts' tension per unit of load (n = 50 mm):
//   with backing plates (F_T,1,Rd + 2 M_pl,1,Rd / n) / F_T,1,Rd, 2 M_pl,1,Rd / n = 47 kN;
//   method 2 alone by the mechanism of e_w (B·m - Q(m + n) = M, Q·n - B·e_w/2 = M):
//     2 (m + 2n) / (4n - e_w) = 2 * 140 / 190.75 = 1.4679 (the prying 2 M_pl,1,Rd / n of method 1
//     on this F_T,1,Rd gave 1 + 47 / 141.52 = 1.3321, too little).
TEST_F(TStubTest, BackingPlatesAndAlternativeMethod)
{
    struct {
        int backing, method2;
        double F, ratio;
        int form;
    } cases[] = {
        {1, 0, 176250.0, (176.25 + 47.0) / 176.25, TSTUB_RATIO_MODE1_OTHER},
        {1, 1, 581.5 * 1.175e6 / 3167.5, 1.0 + 47.0 / (581.5 * 1.175 / 3.1675), TSTUB_RATIO_MODE1_OTHER},
        {0, 1, 381.5 * 1.175e6 / 3167.5, 2.0 * 140.0 / 190.75, TSTUB_RATIO_MODE1_METHOD2},
    };
    for (auto &c : cases) {
        Flange_TStub(&t, 10);
        t.backing_plate = c.backing;
        t.t_bp = 10;
        t.alternative_method = c.method2;
        Calc_TStub_Tension(&t, nullptr, 0, 0);
        EXPECT_NEAR(t.F_T_Rd, c.F, 1e-6) << c.backing << c.method2;
        EXPECT_NEAR(t.bolt_ratio, c.ratio, 1e-4) << c.backing << c.method2;
        EXPECT_EQ(t.bolt_ratio_form, c.form) << c.backing << c.method2;
    }
    EXPECT_NEAR(t.bolt_ratio_m, 40.0, 1e-9);
    EXPECT_NEAR(t.bolt_ratio_n, 50.0, 1e-9);
    EXPECT_NEAR(t.bolt_ratio_e, 9.25, 1e-9);
}

// L-stub with given lengths: F_T,Rd = 117.5 / 2 = 58.75 kN. The weld of
// throat 1 mm on l_eff = 200 mm between two S235 plates:
//   f_vw,d = f_u / (sqrt(3) beta_w gamma_M2) = 360 / (1.7320508 * 0.8 * 1.25) = 207.846 N/mm²
//   F_T,w,Rd = a l_eff 2 f_vw,d = 1 * 200 * 415.692 = 83.14 kN
TEST_F(TStubTest, HalvingAndWeldLimit)
{
    t.l_stub = 1;
    Calc_TStub_Tension(&t, out.f, 1, 0);
    EXPECT_NEAR(t.F_T_Rd, 58750.0, 1e-6);
    EXPECT_TRUE(Has_Line(Para_Lines(out), "L-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert"));

    Flange_TStub(&t, 10);
    t.a_st = 1.0;
    t.stiffener.t = 10;
    const double Fw = 200 * 2 * 360 / (std::sqrt(3.0) * 0.8 * 1.25);
    Calc_TStub_Tension(&t, out.f, 1, 0);
    EXPECT_NEAR(t.F_T_Rd, Fw, 1e-6);
    char line[200];
    snprintf(line, sizeof line, "Gesamttragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = F╬\\T,w,Rd╬r = %.2f kN",
             Fw * 0.001);
    EXPECT_TRUE(Has_Line(Para_Lines(out), line));
    // A weld that does not govern is reported so; switched off it has no effect.
    t.a_st = 5.0;
    Calc_TStub_Tension(&t, out.f, 1, 0);
    EXPECT_NEAR(t.F_T_Rd, 117500.0, 1e-6);
    EXPECT_TRUE(Has_Text(Para_Lines(out), "  (‗ 117.50 kN, nicht maßgebend)"));
    // A weld 0.005 N below F_T,Rd does not govern in the print but still limits.
    t.a_st = (117500.0 - 0.005) / Fw;
    Calc_TStub_Tension(&t, out.f, 1, 0);
    EXPECT_NEAR(t.F_T_Rd, 117500.0 - 0.005, 1e-6);
    EXPECT_LT(t.F_T_Rd, 117500.0);
    EXPECT_TRUE(Has_Text(Para_Lines(out), "  (‗ 117.50 kN, nicht maßgebend)"));
    t.a_st = 1.0;
    t.no_weld_check = 1;
    Calc_TStub_Tension(&t, nullptr, 0, 0);
    EXPECT_NEAR(t.F_T_Rd, 117500.0, 1e-6);
}

// Loads against F_T,Rd = 117.5 kN (two bolts in one row).
TEST_F(TStubTest, LoadCheckAndVerdict)
{
    struct {
        double F_t_Ed, U;
        int failed;
        const char *verdict, *shown;
    } cases[] = {
        {50000.0, 100.0 / 117.5, 0, "Nachweis erbracht", "Ausnutzung U = 0.851  <  1"},
        {117500.0 / 2, 1.0, 0, "Nachweis erbracht", "Ausnutzung U = 1.000  ¾  1"},
        // Above 1 by more than the arithmetic's noise: fails, with the digit
        // that shows it.
        {117500.0 * 1.0005 / 2, 1.0005, 1, "Tragfähigkeit nicht gewährleistet !!", "Ausnutzung U = 1.0005  >  1"},
        {60000.0, 120.0 / 117.5, 1, "Tragfähigkeit nicht gewährleistet !!", "Ausnutzung U = 1.021  >  1"},
    };
    for (auto &c : cases) {
        Flange_TStub(&t, 10);
        t.loads_given = 1;
        t.print_utilisation = 1;
        t.F_t_Ed[0] = c.F_t_Ed;
        EXPECT_EQ(Calc_TStub_Tension(&t, out.f, 1, 0), c.failed) << c.F_t_Ed;
        EXPECT_NEAR(t.U_max, c.U, 1e-12) << c.F_t_Ed;
        EXPECT_EQ(t.status & 1, c.failed);
        auto l = Para_Lines(out);
        EXPECT_TRUE(Has_Text(l, c.verdict)) << c.F_t_Ed;
        EXPECT_TRUE(Has_Text(l, c.shown)) << c.F_t_Ed << testing::PrintToString(l);
    }
    // Without print_utilisation: no verdict, the results all the same.
    t.print_utilisation = 0;
    EXPECT_EQ(Calc_TStub_Tension(&t, out.f, 1, 0), 1);
    EXPECT_FALSE(Has_Text(Para_Lines(out), "Tragfähigkeit nicht gewährleistet"));
    EXPECT_EQ(t.status & 1, 1);
}

// The extended part with one bolt: both forces halved, the same utilisation.
TEST_F(TStubTest, OneBoltInTheExtendedPart)
{
    double U[2];
    for (int one = 0; one < 2; ++one) {
        Flange_TStub(&t, 10);
        t.leff_given = 0;
        t.kind = TSTUB_END_PLATE_EXTENDED;
        t.flange.l = 200;
        t.e_1 = t.m_x = 40;
        t.loads_given = 1;
        t.one_bolt_in_extension = one;
        t.F_t_Ed[0] = 40000;
        Calc_TStub_Tension(&t, out.f, 1, 0);
        U[one] = t.U_max;
        auto l = Para_Lines(out);
        EXPECT_TRUE(Has_Text(l, one ? "F╬\\T,Ed╬r = 1╬/.╬rF╬\\t,Ed╬r = 40.0 kN" : "F╬\\T,Ed╬r = 2╬/.╬rF╬\\t,Ed╬r = 80.0 kN"))
            << one;
    }
    EXPECT_GT(U[0], 0.0);
    EXPECT_DOUBLE_EQ(U[0], U[1]);
}

// A resistance of 0 under load fails and never reads "Nachweis erbracht":
// a weld whose second plate has no strength (user values of 0).
TEST_F(TStubTest, ZeroResistanceUnderLoadFails)
{
    t.a_st = 5.0;
    t.stiffener.t = 10;
    t.stiffener.mat.user_values = 1;
    t.loads_given = 1;
    t.print_utilisation = 1;
    t.F_t_Ed[0] = 10000;
    EXPECT_EQ(Calc_TStub_Tension(&t, out.f, 1, 0), 1);
    EXPECT_EQ(t.F_T_Rd, 0.0);
    EXPECT_EQ(t.U_max, -1.0);
    auto l = Para_Lines(out);
    EXPECT_TRUE(Has_Text(l, "F╬\\T,Rd╬r = 0  ê  Nachweis wird nicht geführt"));
    EXPECT_TRUE(Has_Text(l, "Tragfähigkeit nicht gewährleistet !!"));
    EXPECT_FALSE(Has_Text(l, "Nachweis erbracht"));
}

// Four bolts per row with given lengths (an end plate, kind 1), inner row next
// to the beam flange: sum l_eff = 200, m = 40, e = e_min = 30, w = 50,
// t_f = 15 (M_pl = 0.25 * 200 * 225 * 235 = 2.64375 kNm), four M20 10.9:
// sum F_t,Rd = 4 * 176.4 = 705.6 kN.
//   textbook: n = min(1.25 m, e_min + w) = 50, n_1 = w = 50, n_2 = min(e_min, 1.25 m + n_1) = 30
//     F1 = 4 M_pl / m = 264.375 kN;
//     F2 = (2 M_pl + (n1 + n2) 0.25 sum F_t (3.6 - 1.6 n1/(n1 + n2))) / (m + n1 + n2)
//        = (5.2875 + 80 * 176.4 * 2.6 / 1000) / 0.12 = 349.82 kN; F3 = 0.9 * 705.6 = 635.04 kN
//     t_f = 45, above 40 mm f_y = 215 (M_pl = 0.25 * 200 * 2025 * 215 = 21.76875 kNm): F1 = 2176.9,
//       F2 = (43.5375 + 36.6912) / 0.12 = 668.57, F3 = 635.04,
//       F4 = 3.6 M_pl / (1.8 m + 0.8 n1) = 78.3675 / 0.112 = 699.71 -> 635.04 kN
//   research report (method 2, e_w = d_e / 4 = 32.95 / 4 = 8.2375):
//     F1 = (8 n - 2 e_w) M_pl / (2 m n - e_w (m + n)) = 383.525 * 2.64375e6 / 3258.625 = 311.157 kN
//     F2,p = (2 M_pl + 0.5 sum F_t (n1² + 2 n2² + 2 n1 n2) / (n1 + n2)) / (m + n1 + n2) = 312.3375 kN
//     F2,np = (2 M_pl + 0.5 sum F_t n1) / (m + n1) = (5.2875 + 17.64) / 0.09 = 254.75 kN -> 254.75 kN
//   dissertation (method 1), m_2 = 45, b_p = 300, stiffener 200 x 12 S235, t_w = 8:
//     omega_F = (2/45³) / (2/45³ + 1/90³ + 1/40³) = 0.563566, omega_S = 0.436434
//     w_1 = b_p - 2 (w + e) = 140, lambda_Fi = (140 + 50) / 200 = 0.95, lambda_Fa = 0.05
//     F1 = 4 M_pl omega_F / m_s + 4 M_pl omega_S / m = 132.438 + 115.382 = 247.820 kN (m_s = m_2)
//     F2 = 2 (n_s F_t + M_pl omega_F lambda_Fa) / (m_s + n_s)
//          + 2 (M_pl (lambda_Fi omega_F + omega_S) + n F_t) / (m + n) = 197.472 + 253.095 = 450.566 kN
//     flange and web: f_y (A_F + A_S) / gamma_M0 = 235 (2400 + 200 * 8 * 0.436434) = 728.10 kN
TEST_F(TStubTest, FourBoltMethods)
{
    struct {
        int method;
        double t_f, F, omega_F;
        const char *line;
    } cases[] = {
        {2, 15, 264375.0, 0, "F╬\\T,1,Rd╬r = (4╬/.╬rM╬\\pl,1,Rd╬r) / m = 264.38 kN"},
        {2, 45, 635040.0, 0,
         "F╬\\T,3,Rd╬r = 0.9╬/.╬r▓F╬\\t,Rd╬r = 635.04 kN,  F╬\\T,4,Rd╬r = (3.6╬/.╬rM╬\\pl,1,Rd╬r) / (1.8╬/.╬rm + "
         "0.8╬/.╬rn╬\\1╬r) = 699.71 kN"},
        {0, 15, 254750.0, 0, "F╬\\T,2,Rd╬r = min(F╬\\T,2,p,Rd╬r,F╬\\T,2,np,Rd╬r) = 254.75 kN"},
        {1, 15, 247820.23940561365, 0.5635663181067694,
         "F╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = 247.82 kN"},
    };
    for (auto &c : cases) {
        Flange_TStub(&t, c.t_f);
        Four_Bolt_Inner_Row(&t, c.method, 12);
        EXPECT_EQ(Calc_TStub_Tension(&t, out.f, 2, 0), 0) << c.method << " " << c.t_f;
        EXPECT_EQ(t.kind, TSTUB_END_PLATE);
        EXPECT_NEAR(t.F_T_Rd, c.F, 1e-6) << c.method << " " << c.t_f;
        EXPECT_NEAR(t.omega_F, c.omega_F, 1e-12) << c.method;
        auto l = Para_Lines(out);
        EXPECT_TRUE(Has_Line(l, c.line)) << c.method << " " << c.t_f;
        // Four bolts always count as prying.
        EXPECT_TRUE(Has_Line(l, "Abstützkräfte treten immer auf !")) << c.method;
        if (c.method == 0) {
            EXPECT_TRUE(Has_Line(l, "maßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\e╬r = 32.95 mm  ê  "
                                    "e╬\\w╬r = d╬\\w╬r/4 = 8.24 mm"));
        }
        if (c.method == 1) {
            EXPECT_TRUE(Has_Text(l, "Zugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = (A╬\\F╬r+A╬\\S╬r)╬/.╬r"
                                    "f╬\\y,st╬r / └╬\\M0╬r = 728.10 kN > F╬\\T,Rd╬r  "));
            EXPECT_TRUE(Has_Line(l, "╬tStegteil ╬t¢╬\\S╬r = (1/l╬\\3╬r·+1/l╬\\4╬r·) / (1/▓l╬\\i╬r·) = 0.436"));
        }
    }

    // A column flange never has four bolts per row: the two-bolt resistance.
    Flange_TStub(&t, 10);
    t.leff_given = 0;
    t.bolts_per_row = 4;
    Calc_TStub_Tension(&t, nullptr, 0, 0);
    EXPECT_EQ(t.bolts_per_row, 2);
    EXPECT_NEAR(t.F_T_Rd, 117500.0, 1e-6);
}

// The extended part with four bolts (dissertation method, method 1), computed
// lengths sum l_eff = 200, m = 40, e_min = 30 (n = min(e_min, 1.25 m) = 30),
// t_f = 15 (M_pl = 2.64375 kNm), welds not checked:
//   F1 = 4 M_pl / m = 264.375 kN; F2 = (2 M_pl + n sum F_t) / (m + n) = (5.2875 + 21.168) / 0.07 = 377.94 kN;
//   F3 = sum F_t = 705.6 kN
//   beam flange 200 x 4 S235: max F_T,Rd = A_F f_y / gamma_M0 = 800 * 235 = 188.0 kN -> 188.0 kN
//   as an L-stub: F_T,Rd = 264.375 / 2 = 132.19 kN, A_F = 800 / 2: max F_T,Rd = 94.0 kN -> 94.0 kN
TEST_F(TStubTest, BeamFlangeLimitOfTheExtendedPart)
{
    for (int l_stub = 0; l_stub < 2; ++l_stub) {
        Flange_TStub(&t, 15);
        t.leff_given = 0;
        t.kind = TSTUB_END_PLATE_EXTENDED;
        t.bolts_per_row = 4;
        t.four_bolt_method = 1;
        t.e = t.e_min = 30;
        t.w = 50;
        t.e_1 = t.m_x = 40;
        t.flange.l = 400;
        t.stiffener.t = 4;
        t.stiffener.l = 200;
        t.a_st = 6;
        t.no_weld_check = 1;
        t.l_stub = l_stub;
        EXPECT_EQ(Calc_TStub_Tension(&t, out.f, 2, 0), 0);
        EXPECT_NEAR(t.F_T_Rd, l_stub ? 94000.0 : 188000.0, 1e-6) << l_stub;
        auto l = Para_Lines(out);
        EXPECT_TRUE(Has_Line(l, l_stub ? "  mit  A╬\\F╬r = b╬\\st╬r╬/.╬rt╬\\st╬r/2 = 400.0 mm²,  b╬\\st╬r = 200.0 mm,  "
                                         "t╬\\st╬r = 4.0 mm,  f╬\\y,st╬r = 235.0 N/mm²"
                                       : "  mit  A╬\\F╬r = b╬\\st╬r╬/.╬rt╬\\st╬r = 800.0 mm²,  b╬\\st╬r = 200.0 mm,  "
                                         "t╬\\st╬r = 4.0 mm,  f╬\\y,st╬r = 235.0 N/mm²"))
            << l_stub;
        EXPECT_TRUE(Has_Text(l, l_stub ? "= 94.00 kN < F╬\\T,Rd╬r  ê  F╬\\T,Rd╬r = 94.0 kN"
                                       : "= 188.00 kN < F╬\\T,Rd╬r  ê  F╬\\T,Rd╬r = 188.0 kN"))
            << l_stub;
    }
    // Without the beam flange's dimensions the limit cannot be checked.
    t.l_stub = 0;
    t.stiffener.t = 0;
    Calc_TStub_Tension(&t, out.f, 1, 0);
    EXPECT_NEAR(t.F_T_Rd, 264375.0, 1e-6);
    EXPECT_TRUE(Has_Text(Para_Lines(out), "A╬\\F╬r = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs"));
}

// Method combinations of the four-bolt methods, the extended part, the
// rupture flag, the weld of kind 0 and the L-stub, each against a hand
// calculation to EN 1993-1-8 Table 6.2 and the methods' own formulas. The
// four-bolt rows are those of FourBoltMethods: sum l_eff = 200, m = 40,
// e_min = 30, w = 50, m_2 = m_s = 45, b_p = 300, b_st = 200, t_w = 8, t_f = 15
// (M_pl,1 = M_pl,2 = 0.25 * 200 * 15² * 235 = 2.64375 kNm), four M20 10.9
// (F_t,Rd = 176.4 kN, sum F_t,Rd = 705.6 kN), omega_F = 0.563566,
// omega_S = 0.436434, lambda_Fi = 0.95, lambda_Fa = 0.05.
//   dissertation, method 2: e' = d_0/4 + (s + e)/8 = 22/4 + (30 + 32.95)/8 = 13.36875 mm,
//     n = 1.25 m = 50, n_s = 1.25 m_s = 56.25:
//     F1,F = (4 - e'/n_s) M_pl omega_F / (m_s - (m_s + n_s) e' / (2 n_s))
//          = 3.762333 * 2.64375e6 * 0.563566 / 32.968125 = 170.031 kN
//     F1,S = (4 - e'/n) M_pl omega_S / (m - (m + n) e' / (2 n)) = 3.732625 * 2.64375e6 * 0.436434 / 27.968125
//          = 153.989 kN; F1 = 324.020 kN (F2 = 450.566 kN as with method 1, F3 = 705.6 kN)
//   dissertation, IH2 connection, stiffener 200 x 12 S235: M_pl,st = 0.25 * 200 * 144 * 235 = 1.692 kNm
//     F1,F = 2 (M_pl + min(M_pl, M_pl,st)) omega_F / m_s = 2 * 4.33575e6 * 0.563566 / 45 = 108.599 kN
//     F1,S = 4 M_pl omega_S / m = 115.382 kN; F1 = 223.981 kN
//   L-stub of the dissertation method, stiffener 200 x 1: F_T,Rd = (132.438 + 115.382) / 2 = 123.910 kN;
//     A_F = 200 * 1 / 2 = 100 mm², A_S = 200 * 8 * 0.436434 / 2 = 349.147 mm²:
//     max F_T,Rd = 235 * 449.147 = 105.550 kN governs
//   the extended part (computed lengths, n = min(e_min, 1.25 m) = 30):
//     dissertation, method 2: F1 = M_pl (4 - e'/n) / (m - (m + n) e' / (2 n)) = 2.64375e6 * 3.554375 / 24.403125
//          = 385.069 kN, F2 = (2 M_pl + n sum F_t) / (m + n) = (5.2875 + 21.168) / 0.07 = 377.936 kN governs;
//          the beam flange 200 x 12: 2400 * 235 = 564 kN does not
//     research report (method 2, e_w = d_e / 4 = 8.2375): F1 = (8 n - 2 e_w) M_pl / (2 m n - e_w (m + n))
//          = 223.525 * 2.64375e6 / 1823.375 = 324.094 kN
//     textbook, t_f = 45 (f_y = 215, M_pl = 21.76875 kNm): F1 = 2176.9, F2 = (43.5375 + 21.168) / 0.07 = 924.36,
//          F3 = sum F_t = 705.6 (no 0.9 in the extended part), F4 = 2 M_pl / m = 1088.44 -> 705.6 kN
// Two bolts, t_f = 10, rupture: M_pl = 0.25 * 200 * 100 * 360 / 1.25 = 1.44 kNm, F1 = 4 M_pl / m = 144 kN,
//   F2 = (2.88 + 17.64) / 0.09 = 228 kN.
// Weld of kind 0 (a = 1, S235): F_T,w,Rd = sqrt(2) f_u / (beta_w gamma_M2) a l_eff = 1.41421 * 360 * 200
//   = 101.823 kN below F1 = 117.5 kN.
TEST_F(TStubTest, MethodCombinationsByHand)
{
    enum Setup { FOUR_GIVEN, FOUR_EXTENDED, TWO_BOLTS };
    struct {
        const char *what;
        Setup setup;
        int method, method2, ih2, l_stub, rupture, weld_kind;
        double t_f, t_st, F;
        const char *line;
    } cases[] = {
        {"dissertation, method 2", FOUR_GIVEN, 1, 1, 0, 0, 0, 1, 15, 12, 324020.1119818942,
         "F╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = 324.02 kN"},
        {"dissertation, IH2", FOUR_GIVEN, 1, 0, 1, 0, 0, 1, 15, 12, 223981.38414969732,
         "F╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = 223.98 kN"},
        {"dissertation, L-stub", FOUR_GIVEN, 1, 0, 0, 1, 0, 1, 15, 1, 105549.53219592734,
         "L-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert"},
        {"extended, dissertation, method 2", FOUR_EXTENDED, 1, 1, 0, 0, 0, 1, 15, 12, 377935.71428571426,
         "F╬\\T,1,Rd╬r = (M╬\\pl,1,Rd╬r╬/.╬r(4-e'/n)) / (m - ((m+n)╬/.╬re') / (2╬/.╬rn)) = 385.07 kN"},
        {"extended, research report", FOUR_EXTENDED, 0, 1, 0, 0, 0, 1, 15, 12, 324093.62788784533,
         "F╬\\T,1,Rd╬r = ((8╬/.╬rn-2╬/.╬re╬\\w╬r)╬/.╬rM╬\\pl,1,Rd╬r) / (2╬/.╬rm╬/.╬rn-e╬\\w╬r╬/.╬r(m+n)) = "
         "324.09 kN"},
        {"extended, textbook", FOUR_EXTENDED, 2, 0, 0, 0, 0, 1, 45, 12, 705600.0,
         "F╬\\T,3,Rd╬r = ▓F╬\\t,Rd╬r = 705.60 kN,  F╬\\T,4,Rd╬r = 2╬/.╬rM╬\\pl,1,Rd╬r / m = 1088.44 kN"},
        {"two bolts, rupture", TWO_BOLTS, 0, 0, 0, 0, 1, 1, 10, 0, 144000.0,
         "für Modus 1+2:  M╬\\pl,Rd╬r = (0.25╬/.╬r▓l╬\\eff╬r╬/.╬rt╬\\f╬r╬/2╬r╬/.╬rf╬\\u╬r) / └╬\\M2╬r = 1.44 kNm,  "
         "t╬\\f╬r = 10.0 mm,  f╬\\u╬r = 360.0 N/mm²,  └╬\\M2╬r = 1.25"},
        {"two bolts, weld of kind 0", TWO_BOLTS, 0, 0, 0, 0, 0, 0, 10, 10, 101823.37649086285,
         "Gesamttragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = F╬\\T,w,Rd╬r = 101.82 kN"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        Flange_TStub(&t, c.t_f);
        if (c.setup != TWO_BOLTS) {
            Four_Bolt_Inner_Row(&t, c.method, c.t_st);
            t.alternative_method = c.method2;
            t.ih2_connection = c.ih2;
        }
        if (c.setup == FOUR_EXTENDED) {
            t.leff_given = 0;
            t.kind = TSTUB_END_PLATE_EXTENDED;
            t.e_1 = t.m_x = 40;
            t.flange.l = 400;
            t.a_st = 6;
            t.no_weld_check = 1;
        }
        if (c.setup == TWO_BOLTS && c.t_st > 0) {
            t.a_st = 1.0;
            t.stiffener.t = c.t_st;
        }
        t.l_stub = c.l_stub;
        t.rupture = c.rupture;
        t.weld_kind = c.weld_kind;
        EXPECT_EQ(Calc_TStub_Tension(&t, out.f, 2, 0), 0);
        EXPECT_NEAR(t.F_T_Rd, c.F, 1e-6);
        auto l = Para_Lines(out);
        EXPECT_TRUE(Has_Line(l, c.line));
        char sum[120];
        snprintf(sum, sizeof sum, "= %.2f kN", c.F * 0.001);
        EXPECT_TRUE(Has_Text(l, sum));
    }
}

// The lines without their mark-up (a byte 0xCE and the letter after it).
std::vector<std::string> plain_lines(const std::vector<std::string> &lines)
{
    std::vector<std::string> out;
    for (const std::string &raw : lines) {
        std::string l;
        for (size_t i = 0; i < raw.size(); ++i) {
            if ((unsigned char)raw[i] == 0xCE)
                ++i;
            else
                l += raw[i];
        }
        out.push_back(l);
    }
    return out;
}

// At the detailed level the modes of two bolts a row follow from the terms
// printed before them as a reader works them out again with EN 1993-1-8
// Table 6.2: F_T,1,Rd = 4 M_pl,1,Rd / m (method 1) or (8n - 2e_w) M_pl,1,Rd
// / (2mn - e_w(m + n)) (method 2), F_T,2,Rd = (2 M_pl,2,Rd + n ΣF_t,Rd) /
// (m + n), F_T,3,Rd = ΣF_t,Rd, each to its printed last digit. The cases'
// plastic moments and distances are such that two decimals of the moment
// in kNm and one of the lengths in mm would not give them (l_eff 187.3 mm,
// t_f 11 mm: M_pl = 0.25·187.3·121·235 Nmm = 1.33145 kNm, printed 1.33).
TEST_F(TStubTest, TheModesFollowFromTheirPrintedTerms)
{
    const std::string num = "([0-9]+\\.[0-9]+)";
    const std::regex n_line("^n = [^=]*= " + num + " mm,  emin = " + num + " mm,  m = " + num + " mm");
    const std::regex e_line("ew = dw/4 = " + num + " mm");
    const std::regex moment("Mpl,Rd = \\(0\\.25[^=]*= " + num + " kNm");
    const std::regex sum("für Modus 3:  ▓Ft,Rd = [^=]*= " + num + " kN");
    const std::regex mode("^FT,([123]),Rd = ([^=]+) = " + num + " kN");
    const struct {
        double m, leff, t_f;
        int method2;
    } cases[] = {{37.275, 187.3, 11.0, 0}, {37.275, 187.3, 11.0, 1}, {41.84, 163.9, 12.5, 1}, {33.35, 251.7, 9.0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "m " << c.m << ", l_eff " << c.leff << ", method " << 1 + c.method2);
        Flange_TStub(&t, c.t_f);
        t.m = t.m_calc = c.m;
        t.sum_leff_1 = t.sum_leff_2 = c.leff;
        t.alternative_method = c.method2;
        t.bolt.preloaded = 1; // prying forces in every case
        (void)Para_Lines(out);
        EXPECT_EQ(Calc_TStub_Tension(&t, out.f, 2, 0), 0);
        double n = -1.0, m = -1.0, e_w = c.method2 ? -1.0 : 0.0, M = -1.0, S = -1.0;
        int modes = 0;
        std::smatch x;
        for (const std::string &l : plain_lines(Para_Lines(out))) {
            if (std::regex_search(l, x, n_line))
                n = std::stod(x[1]), m = std::stod(x[3]);
            if (std::regex_search(l, x, e_line))
                e_w = std::stod(x[1]);
            if (std::regex_search(l, x, moment))
                M = std::stod(x[1]) * 1000.0; // kN.mm
            if (std::regex_search(l, x, sum))
                S = std::stod(x[1]);
            if (!std::regex_search(l, x, mode))
                continue;
            ASSERT_TRUE(n > 0.0 && m > 0.0 && e_w >= 0.0 && M > 0.0 && S > 0.0) << l;
            double F = S; // mode 3
            if (x[1] == "1" && c.method2)
                F = (8.0 * n - 2.0 * e_w) * M / (2.0 * m * n - e_w * (m + n));
            else if (x[1] == "1")
                F = 4.0 * M / m;
            else if (x[1] == "2")
                F = (2.0 * M + n * S) / (m + n);
            EXPECT_NEAR(F, std::stod(x[3]), 0.005) << l;
            ++modes;
        }
        EXPECT_EQ(modes, 3);
        // the moment with two decimals and the distances with one would not do
        const double M_2 = std::round(0.25 * c.leff * c.t_f * c.t_f * 235.0 * 1e-4) * 10.0;
        const double m_1 = std::round(c.m * 10.0) / 10.0;
        EXPECT_GT(std::fabs(4.0 * M_2 / m_1 - 4.0 * 0.25 * c.leff * c.t_f * c.t_f * 235.0 * 1e-3 / c.m), 0.005);
    }
}

TEST_F(TStubTest, InputErrors)
{
    struct {
        const char *what;
        void (*spoil)(TStub *, PartialFactorRecord *);
    } cases[] = {
        {"gamma_M0 = 0", [](TStub *, PartialFactorRecord *g) { g->gamma_M0 = 0.0; }},
        {"gamma_M2 = 0.001", [](TStub *, PartialFactorRecord *g) { g->gamma_M2 = 0.001; }},
        {"no partial factors", [](TStub *s, PartialFactorRecord *) { s->partial_factors = nullptr; }},
        {"flange thickness 0", [](TStub *s, PartialFactorRecord *) { s->flange.t = 0.0; }},
        {"21 rows", [](TStub *s, PartialFactorRecord *) { s->rows = 21; }},
        {"no rows", [](TStub *s, PartialFactorRecord *) { s->rows = 0; }},
        {"unknown kind",
         [](TStub *s, PartialFactorRecord *) {
             s->leff_given = 0;   // given lengths would make it a column flange
             s->kind = 3;
         }},
        {"unknown four-bolt method",
         [](TStub *s, PartialFactorRecord *) {
             s->bolts_per_row = 4;
             s->four_bolt_method = 7;
         }},
        {"m below d_p/2", [](TStub *s, PartialFactorRecord *) { s->m = s->m_calc = 10.0; }},
    };
    for (auto &c : cases) {
        Flange_TStub(&t, 10);
        t.loads_given = 1;
        t.print_utilisation = 1;
        t.F_t_Ed[0] = 1000;
        c.spoil(&t, &psf);
        Host_Clear_Messages();
        EXPECT_EQ(Calc_TStub_Tension(&t, out.f, 1, 0), 1) << c.what;
        EXPECT_EQ(t.U_max, -1.0) << c.what;
        EXPECT_GT(Host_Message_Count(), 0) << c.what;
        auto l = Para_Lines(out);
        EXPECT_TRUE(Has_Text(l, "Tragfähigkeit nicht gewährleistet !!")) << c.what;
        EXPECT_FALSE(Has_Text(l, "Zugtragfähigkeit des T-Stummelflanschs")) << c.what;
        // A component gets 1 at once, without a verdict.
        Flange_TStub(&t, 10);
        t.loads_given = 1;
        t.print_utilisation = 1;
        c.spoil(&t, &psf);
        EXPECT_EQ(Calc_TStub_Tension(&t, out.f, 1, 1), 1) << c.what;
        EXPECT_FALSE(Has_Text(Para_Lines(out), "Tragfähigkeit nicht gewährleistet")) << c.what;
        SetUp();
    }
    // Computed lengths that were refused (-1) leave no resistance.
    t.leff_given = 0;
    t.sum_leff_1 = t.sum_leff_2 = -1;
    EXPECT_EQ(Calc_TStub_Tension(&t, out.f, 1, 1), 1);
    EXPECT_EQ(t.U_max, -1.0);
    EXPECT_EQ(t.F_T_Rd, 0.0);
}

} // namespace

} } // namespace tstub_test
