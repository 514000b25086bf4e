// Plate record and plate resistances, checked against hand calculations to
// EN 1993-1-1 and EN 1993-1-8.
#include "material/plate.h"
#include "tests/material/paralines.h"
#include "tests/material/matworld.h"

#include "host/hostmsg.h"
#include "itools/ioli/verdict.h"
#include "itools/ioli/ioliwrt.h"
#include "material/stprof/stprofdef.h"
#include "material/stprof/stprofval.h"
#include "nad/nadset.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace plate_test { namespace {

namespace {

struct PlateTest : ::testing::Test {
    testutil::Capture out;
    void SetUp() override
    {
        Reset_Material_World();
    }
};

// A check worked out, then printed at the level (nothing without a file): V_Rd.
double plate_shear(double fy, double fu, double t, double h, double h_net, double gamma_M0, double gamma_M2, FILE *f,
                   int level, const char *symbol)
{
    const ShearResistanceCheck r = Calc_Plate_Shear_Resistance(fy, fu, t, h, h_net, gamma_M0, gamma_M2);
    Print_Plate_Shear(f, level, r, symbol);
    return r.v_rd;
}

double area_shear(double fy, double fu, double Av, double Av_net, double gamma_M0, double gamma_M2, FILE *f, int level,
                  const char *av_formula, const char *av_net_formula)
{
    const ShearResistanceCheck r = Calc_Area_Shear_Resistance(fy, fu, Av, Av_net, gamma_M0, gamma_M2);
    Print_Area_Shear(f, level, r, av_formula, av_net_formula);
    return r.v_rd;
}

// Fin plate 200 x 10 mm with two holes of 22 mm (h_net = 156 mm).
// Shear resistance, EN 1993-1-1 6.2.6(2) and the net section in shear:
//   S235, gamma_M0 = 1.0, gamma_M2 = 1.25:
//   V_pl,Rd = A_v f_y / (sqrt(3) gamma_M0) = 2000 mm² * 235 / 1.7320508 = 271354.6 N
//   V_u,Rd  = A_v,net f_u / (sqrt(3) gamma_M2) = 1560 * 360 / (1.7320508 * 1.25) = 259391.9 N
//   V_Rd = min = 259.39 kN
TEST_F(PlateTest, ShearResistanceOfAPlateWithHoles)
{
    double V = plate_shear(235, 360, 10, 200, 156, 1.0, 1.25, out.f, 2, "h");
    EXPECT_NEAR(V, 259391.93, 0.01);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], "V╬\\pl,Rd╬r = (A╬\\v╬r╬/.╬rf╬\\y╬r) / (3╬/1/2╬r╬/.╬r└╬\\M0╬r) = 271.35 kN"
                    "  mit A╬\\v╬r = h╬/.╬rt = 20.00 cm²,  h = 200.0 mm,  f╬\\y╬r = 235.0 N/mm²,  └╬\\M0╬r = 1.00");
    EXPECT_EQ(l[1], "V╬\\u,Rd╬r = (A╬\\v,net╬r╬/.╬rf╬\\u╬r) / (3╬/1/2╬r╬/.╬r└╬\\M2╬r) = 259.39 kN"
                    "  mit A╬\\v,net╬r = h╬\\net╬r╬/.╬rt = 15.60 cm²,  h╬\\net╬r = 156.0 mm,  f╬\\u╬r = 360.0 N/mm²,  "
                    "└╬\\M2╬r = 1.25");
    EXPECT_EQ(l[2], "Schubtragfähigkeit V╬\\Rd╬r = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r) = 259.39 kN");

    // Without holes the gross section governs: 2000 * 360 / (1.7320508 * 1.25) = 332553.8 N > V_pl,Rd.
    EXPECT_NEAR(plate_shear(235, 360, 10, 200, 200, 1.0, 1.25, nullptr, 2, nullptr), 271354.63, 0.01);

    // Level 0 still writes both formulas; the result line has no "min"; a
    // symbol of more than one character falls back to "h".
    plate_shear(235, 360, 10, 200, 156, 1.0, 1.25, out.f, 0, "hp");
    l = Para_Lines(out);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].find("mit"), std::string::npos);
    EXPECT_EQ(l[2], "Schubtragfähigkeit V╬\\Rd╬r = 259.39 kN");
    plate_shear(235, 360, 10, 200, 156, 1.0, 1.25, out.f, 2, "b");
    EXPECT_NE(Para_Lines(out)[0].find("A╬\\v╬r = b╬/.╬rt"), std::string::npos);
}

// The web of a rolled beam in shear takes the section's shear area, printed
// as an area with its rule, never as a height formed from it (37.28 cm² over
// 8.5 mm would read h = 438.6 mm on a 290 mm beam). By hand, EN 1993-1-1
// 6.2.6(3), A_v = A - 2 b t_f + (t_w + 2 r) t_f with A = 2 b t_f +
// (h - 2 t_f) t_w + (4 - pi) r²:
//   HE300A (h 290, b 300, t_w 8.5, t_f 14, r 27): A = 11252.77 mm²,
//     A_v = 11252.77 - 8400 + 62.5 * 14 = 3727.77 mm² = 37.28 cm²;
//   IPE200 (h 200, b 100, t_w 5.6, t_f 8.5, r 12): A = 2848.42 mm²,
//     A_v = 2848.42 - 1700 + 29.6 * 8.5 = 1400.02 mm² = 14.00 cm²
//     (both above h_w t_w = 2227 and 1024.8 mm²).
// V_pl,Rd = A_v f_y / (sqrt(3) gamma_M0) = 3727.77 * 235 / 1.7320508 = 505.78 kN;
// the net area with two holes of 18 mm: 3727.77 - 2 * 18 * 8.5 = 3421.77 mm².
TEST_F(PlateTest, WebShearOfARolledBeamPrintsItsShearArea)
{
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    struct Case {
        const char *name;
        double A_v, h;
    } cases[] = {{"HE300A", 3727.77, 290.0}, {"IPE200", 1400.02, 200.0}};
    for (const Case &c : cases) {
        SteelProfile p{};
        Init_Material_Defaults(&p.material);
        ASSERT_EQ(Set_Profile_From_Library(&p, c.name), IO_OK) << c.name;
        EXPECT_NEAR(p.A_vz, c.A_v, 0.05) << c.name;
        EXPECT_STREQ(Get_Profile_Shear_Area_Z_Formula(&p), "A - 2b╬/.╬rt╬\\f╬r + (t╬\\w╬r + 2r)╬/.╬rt╬\\f╬r") << c.name;
        area_shear(235, 360, p.A_vz, 0.0, 1.0, 0.0, out.f, 2, Get_Profile_Shear_Area_Z_Formula(&p), nullptr);
        auto l = Para_Lines(out);
        ASSERT_EQ(l.size(), 1u) << c.name;
        // the area in cm², with the digits its V_pl,Rd needs (37.278)
        const size_t cm = l[0].find(" cm²"), eq = l[0].rfind("= ", cm);
        ASSERT_NE(cm, std::string::npos) << l[0];
        EXPECT_NEAR(std::atof(l[0].c_str() + eq + 2) * 100.0, c.A_v, 0.05) << l[0];
        EXPECT_EQ(l[0].find("h = "), std::string::npos) << l[0];
    }
    SteelProfile p{};
    Init_Material_Defaults(&p.material);
    ASSERT_EQ(Set_Profile_From_Library(&p, "HE300A"), IO_OK);
    const double V = area_shear(235, 360, p.A_vz, p.A_vz - 2 * 18.0 * 8.5, 1.0, 1.25, out.f, 2,
                                Get_Profile_Shear_Area_Z_Formula(&p), "A╬\\v╬r - n╬\\z╬r╬/.╬rd╬\\0╬r╬/.╬rt╬\\w╬r");
    EXPECT_NEAR(V, 3727.77 * 235 / 1.7320508075688772, 10.0); // the gross section governs: 3421.77 * 360 / 2.165 = 568.96 kN
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 3u);
    // 3727.77 x 235 / sqrt(3) = 505775.6 N: a resistance is printed rounded
    // down, and the area with the digits whose product is that number
    // (37.278 x 100 x 235 / sqrt(3) = 505.77 kN, where 37.28 gives 505.80;
    // 34.218 x 100 x 360 / (sqrt(3) x 1.25) = 568.96 kN, where 34.22 gives 568.99)
    EXPECT_EQ(l[0], "V╬\\pl,Rd╬r = (A╬\\v╬r╬/.╬rf╬\\y╬r) / (3╬/1/2╬r╬/.╬r└╬\\M0╬r) = 505.77 kN"
                    "  mit A╬\\v╬r = A - 2b╬/.╬rt╬\\f╬r + (t╬\\w╬r + 2r)╬/.╬rt╬\\f╬r = 37.278 cm²,  "
                    "f╬\\y╬r = 235.0 N/mm²,  └╬\\M0╬r = 1.00");
    EXPECT_EQ(l[1], "V╬\\u,Rd╬r = (A╬\\v,net╬r╬/.╬rf╬\\u╬r) / (3╬/1/2╬r╬/.╬r└╬\\M2╬r) = 568.96 kN"
                    "  mit A╬\\v,net╬r = A╬\\v╬r - n╬\\z╬r╬/.╬rd╬\\0╬r╬/.╬rt╬\\w╬r = 34.218 cm²,  "
                    "f╬\\u╬r = 360.0 N/mm²,  └╬\\M2╬r = 1.25");
}

// A checking engineer works each resistance out again from its own line:
// area·f/(3^1/2·γ) of the printed area, strength and factor, rounded down,
// is the printed resistance, also for a user's f_y of 235.04 (printed so,
// where 235.0 would miss it) and a γ_M0 of 1.1. The
// resistances by hand: 1530 mm² · 235 / 3^1/2 = 207.58 kN; 2875.7 mm² · 235
// / 3^1/2 = 390.16 kN (28.76 cm² would give 390.21); the net areas
// A_v,net·f_u/(3^1/2·1.25), e.g. 2500 · 360 / 2.1651 = 415.69 kN.
TEST_F(PlateTest, EveryAreaLineGivesItsResistanceFromItsPrintedTerms)
{
    const std::regex line("= ([0-9]+\\.[0-9]+) kN  mit .* = ([0-9]+\\.[0-9]+) cm²,  (?:.* mm,  )?"
                          "f╬\\\\[yu]╬r = ([0-9]+\\.[0-9]+) N/mm²,  └╬\\\\M[02]╬r = ([0-9]+\\.[0-9]+)$");
    struct {
        double f_y, f_u, area, area_net, g0, g2, v_pl, v_u;
    } cases[] = {
        {235.0, 360.0, 1530.0, 0.0, 1.0, 0.0, 207.58, 0.0},
        {235.0, 360.0, 2875.7, 0.0, 1.0, 0.0, 390.16, 0.0},
        {235.04, 360.0, 2875.7, 2500.0, 1.1, 1.25, 354.75, 415.69},
        {355.0, 490.0, 3727.77, 3421.77, 1.0, 1.25, 764.04, 774.41},
        {460.0, 540.0, 1111.11, 987.65, 1.05, 1.25, 281.03, 246.33},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "f_y " << c.f_y << ", A_v " << c.area);
        area_shear(c.f_y, c.f_u, c.area, c.area_net, c.g0, c.g2, out.f, 2, "A", "A - n d t");
        plate_shear(c.f_y, c.f_u, 10.0, c.area * 0.1, c.area_net * 0.1, c.g0, c.g2, out.f, 2, "h");
        int read = 0;
        for (const std::string &l : Para_Lines(out)) {
            std::smatch m;
            if (!std::regex_search(l, m, line))
                continue;
            const double v = std::stod(m[2]) * 100.0 * std::stod(m[3]) / (std::sqrt(3.0) * std::stod(m[4])) * 0.001;
            EXPECT_NEAR(std::floor(v * 100.0 + 1e-6) / 100.0, std::stod(m[1]), 1e-9) << l;
            EXPECT_NEAR(std::stod(m[1]), l.find("v,net") == std::string::npos ? c.v_pl : c.v_u, 0.005) << l;
            ++read;
        }
        EXPECT_EQ(read, c.area_net > 0.0 ? 4 : 2);
    }
}

TEST_F(PlateTest, ShearResistanceWithOneOrNoTerm)
{
    const double Vpl = 235 * 2000 / 1.7320508075688772;
    struct {
        double h, h_net, g0, g2, V;
        size_t lines;
        const char *what;
    } cases[] = {
        {200, 156, 1.0, 0.0, Vpl, 1, "gamma_M2 = 0 switches V_u,Rd off"},
        {200, 0, 1.0, 1.25, Vpl, 1, "h_net = 0"},
        {200, 156, 0.01, 1.25, 259391.93, 1, "gamma_M0 of 0.01 switches V_pl,Rd off"},
        {0, 0, 1.0, 1.25, 0.0, 0, "nothing to resist"},
        {200, 156, 0.0, 0.0, 0.0, 0, "no partial factors: no resistance, never an infinite one"},
    };
    for (auto &c : cases) {
        double V = plate_shear(235, 360, 10, c.h, c.h_net, c.g0, c.g2, out.f, 2, "h");
        EXPECT_NEAR(V, c.V, 0.01) << c.what;
        auto l = Para_Lines(out);
        ASSERT_EQ(l.size(), c.lines) << c.what;
        if (c.lines) {
            EXPECT_EQ(l[0].rfind("Schubtragfähigkeit V╬\\Rd╬r = (A╬\\v", 0), 0u) << c.what;
        }
    }
}

// The tension resistance through its record, printed from it.
double tension_resistance(double fy, double fu, double t, double b, double b_net, double gamma_M0, double gamma_M2,
                          FILE *file, int level)
{
    const PlateTensionCheck k = Calc_Plate_Tension_Check(fy, fu, t, b, b_net, gamma_M0, gamma_M2);
    Print_Plate_Tension(file, level, k);
    return k.N;
}

// Plate 200 x 10 mm, S355 (t <= 40 mm), two holes of 22 mm, EN 1993-1-1 6.2.3:
//   N_pl,Rd = A f_y / gamma_M0 = 2000 * 355 / 1.0 = 710000 N
//   N_u,Rd  = 0.9 A_net f_u / gamma_M2 = 0.9 * 1560 * 490 / 1.25 = 550368 N
//   N_t,Rd = 550.37 kN
TEST_F(PlateTest, TensionResistanceGrossAndNet)
{
    EXPECT_DOUBLE_EQ(tension_resistance(355, 490, 10, 200, 156, 1.0, 1.25, out.f, 2), 550368.0);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], "plastische Zugbeanspruchbarkeit N╬\\pl,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 710.00 kN"
                    "  mit A = b╬/.╬rt = 20.00 cm²");
    EXPECT_EQ(l[1], "Zugbeanspruchbarkeit des Nettoquerschnitts N╬\\u,Rd╬r = (0.9╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / "
                    "└╬\\M2╬r = 550.37 kN  mit A╬\\net╬r = b╬\\net╬r╬/.╬rt = 15.60 cm²");
    EXPECT_EQ(l[2], "Zugtragfähigkeit N╬\\t,Rd╬r = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r) = 550.37 kN");

    tension_resistance(355, 490, 10, 200, 156, 1.0, 1.25, out.f, 1);
    l = Para_Lines(out);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], "N╬\\pl,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 710.00 kN");

    // Level 0 with both terms: one line with N_t,Rd only.
    tension_resistance(355, 490, 10, 200, 156, 1.0, 1.25, out.f, 0);
    l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], "Zugtragfähigkeit N╬\\t,Rd╬r = 550.37 kN");

    // Net section alone (gamma_M0 missing): 550.37 kN with its own formula.
    EXPECT_DOUBLE_EQ(tension_resistance(355, 490, 10, 200, 156, 0.0, 1.25, out.f, 2), 550368.0);
    l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], "Zugtragfähigkeit N╬\\t,Rd╬r = N╬\\u,Rd╬r = (0.9╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / └╬\\Mu╬r = 550.37 kN"
                    ",  A╬\\net╬r = b╬\\net╬r╬/.╬rt = 15.60 cm²,  b╬\\net╬r = 156.0 mm,  └╬\\Mu╬r = 1.25");
    // Gross section alone (gamma_M2 missing).
    EXPECT_DOUBLE_EQ(tension_resistance(355, 490, 10, 200, 156, 1.0, 0.0, out.f, 2), 710000.0);
    l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], "Zugtragfähigkeit N╬\\t,Rd╬r = N╬\\pl,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r = 710.00 kN"
                    "  mit A = b╬/.╬rt = 20.00 cm²,  b = 200.0 mm");
    // Neither: no resistance and no text.
    EXPECT_EQ(tension_resistance(355, 490, 10, 200, 156, 0.001, 0.0, out.f, 2), 0.0);
    EXPECT_TRUE(Para_Lines(out).empty());
}

// Plate section 200 x 10 mm, S235, gamma_M0 = 1.0, twisted about its axis:
// a thin strip, W_t = h t²/3 (1 - 0.63 t/h) = 200 * 100/3 * 0.9685 = 6456.67 mm³
// (not the in-plane modulus t h²/6 = 66666.7 mm³, ten times that),
// f_y / sqrt(3) = 135.68 N/mm², M_Rd = 876023 Nmm = 0.88 kNm.
// A square 100 x 100 mm: W_t = 0.208 a³ = 208000 mm³, M_Rd = 28.22 kNm.
TEST_F(PlateTest, TorsionResistance)
{
    struct Case {
        double t, h, M;
    } cases[] = {
        {10, 200, 876023.19},
        {10, 100, 424669.99}, // n = 10: 0.313 h t²
        {100, 100, 28220881.16},
        {200, 10, 876023.19}, // the sides either way round
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Calc_Plate_Torsion_Resistance(235, c.t, c.h, 1.0, nullptr, 2, "h"), c.M, 0.1)
            << c.t << " x " << c.h;
    EXPECT_NEAR(Calc_Plate_Torsion_Resistance(235, 10, 200, 1.0, out.f, 2, "h"), 876023.19, 0.1);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], "Schubtragfähigkeit infolge Torsion M╬\\Rd╬r = W╬\\t╬r╬/.╬rf╬\\y╬r/(3╬/1/2╬r╬/.╬r└╬\\M0╬r) = 0.88 kNm"
                    "  mit W╬\\t╬r = k╬/.╬rh╬/.╬rt² = 6.46 cm·,  k = 0.323,  h = 200.0 mm");
    // No resistance: a zero partial factor or strength, a strength that is not a number, a missing side.
    EXPECT_EQ(Calc_Plate_Torsion_Resistance(235, 10, 200, 0.01, out.f, 2, "h"), 0.0);
    EXPECT_EQ(Calc_Plate_Torsion_Resistance(0, 10, 200, 1.0, out.f, 2, "h"), 0.0);
    EXPECT_EQ(Calc_Plate_Torsion_Resistance(NAN, 10, 200, 1.0, out.f, 2, "h"), 0.0);
    EXPECT_EQ(Calc_Plate_Torsion_Resistance(235, 0, 200, 1.0, out.f, 2, "h"), 0.0);
    Calc_Plate_Torsion_Resistance(235, 10, 200, 1.0, out.f, 0, "h");
    EXPECT_TRUE(Para_Lines(out).empty());
}

// The plate's check as a record: the lines and boxes it would show, in
// order, with none shown and nothing written; a thickness that is no
// number refuses without the material's lines, a sound one takes the
// strengths of its band (S355 over 40 mm: 335/470 N/mm²).
TEST_F(PlateTest, ThePlateCheckKeepsItsLinesAndBoxes)
{
    const std::string P = OLI_Line_Prefix;
    const std::string not_ok = std::string("  ") + Get_OLI_Not_Ok() + "\n";
    const struct {
        const char *what;
        double t, l;
        int bits;
        CheckResult result;
        std::string lines;
        std::vector<std::string> boxes;
    } cases[] = {
        {"thin and short", 0.5, 0.0, PLATE_SEL_T | PLATE_SEL_L, CHECK_FAILED,
         P + "Kopf: Blechdicke t = 0.5 mm < 1 mm" + not_ok + P + "Kopf: Blechlänge l = 0.0 mm < 1 mm" + not_ok,
         {"Kopf: Blechdicke t = 0.5 mm < 1 mm", "Kopf: Blechlänge l = 0.0 mm < 1 mm"}},
        {"thickness no number", NAN, 100.0, PLATE_SEL_T_MATERIAL, CHECK_FAILED,
         P + "Kopf: t = nan: kein endlicher Zahlenwert" + not_ok, {"Kopf: t = nan: kein endlicher Zahlenwert"}},
        {"sound", 45.0, 0.0, PLATE_SEL_T_MATERIAL, CHECK_PASSED, "", {}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        PlateRecord p;
        Init_Plate(&p);
        p.t = k.t;
        p.l = k.l;
        p.mat.grade = 2;
        Host_Clear_Messages();
        const InputCheckReport r = Calc_Plate_Check(&p, k.bits, "Kopf: ");
        EXPECT_EQ(Host_Message_Count(), 0);
        EXPECT_EQ(r.result, k.result);
        std::string lines;
        for (const InputCheckPiece &piece : r.pieces)
            lines += piece.text;
        EXPECT_EQ(lines, k.lines);
        EXPECT_EQ(r.boxes, k.boxes);
        if (k.result == CHECK_PASSED) {
            EXPECT_DOUBLE_EQ(p.mat.fy, 335);
            EXPECT_DOUBLE_EQ(p.mat.fu, 470);
        }
    }
    EXPECT_EQ(Calc_Plate_Check(nullptr, PLATE_SEL_T, "").result, CHECK_FAILED);
}

TEST_F(PlateTest, CheckPlateDimensionsAndMaterial)
{
    PlateRecord p;
    Init_Plate(&p);
    EXPECT_EQ(Check_Plate(&p, out.f, 1, 0x70, "Stirnblech: "), 1);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].rfind("Stirnblech: Blechdicke t = 0.0 mm < 1 mm  ", 0), 0u);
    EXPECT_EQ(l[1].rfind("Stirnblech: Blechlänge l = 0.0 mm < 1 mm  ", 0), 0u);
    EXPECT_EQ(l[2].rfind("Stirnblech: Blechbreite b = 0.0 mm < 1 mm  ", 0), 0u);
    EXPECT_NE(l[2].find("nicht ok !!"), std::string::npos);
    ASSERT_EQ(Host_Message_Count(), 3);
    EXPECT_STREQ(Host_Get_Message(1)->text, "Stirnblech: Blechlänge l = 0.0 mm < 1 mm");
    EXPECT_EQ(Check_Plate(&p, out.f, 0, 0, nullptr), 0);
    EXPECT_TRUE(Para_Lines(out).empty());

    // S355 at t = 45 mm with the material bit clear: the second band silently.
    p.t = 45;
    p.mat.grade = 2;
    EXPECT_EQ(Check_Plate(&p, nullptr, 0, 0x70 & ~0x30, nullptr), 0);
    EXPECT_DOUBLE_EQ(p.mat.fy, 335);
    EXPECT_DOUBLE_EQ(p.mat.fu, 470);

    // A cold-formed hollow-section grade has no strengths above 40 mm: an
    // error even when the material is only brought up to date.
    p.mat.grade = 22;
    EXPECT_EQ(Check_Plate(&p, nullptr, 0, 0, nullptr), 1);
    EXPECT_EQ(p.mat.fy, 0.0);
    p.t = 30;
    EXPECT_EQ(Check_Plate(&p, nullptr, 0, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(p.mat.fy, 275);
}

// Without a record there is nothing to judge: the checks fail, whatever the
// selection, and print nothing.
TEST_F(PlateTest, NoRecordFails)
{
    for (int bits : {0, 0x41, 0x70, 0x71}) {
        EXPECT_EQ(Check_Plate(nullptr, out.f, 0, bits, "Stirnblech: "), CHECK_FAILED) << bits;
        EXPECT_EQ(Check_Plate(nullptr, nullptr, 0, bits, nullptr), CHECK_FAILED) << bits;
    }
    for (double t : {0.0, 20.0})
        EXPECT_EQ(Check_Material(nullptr, t, out.f, 0, ""), CHECK_FAILED) << t;
    EXPECT_TRUE(Para_Lines(out).empty());
}

TEST_F(PlateTest, FileBlockAndCopy)
{
    PlateRecord p, q, r;
    Init_Plate(&p);
    p.t = 45;
    p.b = 180;
    p.l = 300;
    p.mat.grade = 2;
    EXPECT_EQ(Check_Plate(&p, nullptr, 0, 0x01, nullptr), CHECK_PASSED);
    EXPECT_DOUBLE_EQ(p.mat.fy, 335);
    testutil::Capture file;
    ASSERT_EQ(Write_Plate(file.f, &p), 0);
    rewind(file.f);
    Init_Plate(&q);
    ASSERT_EQ(Read_Plate(file.f, &q), 0);
    // The reader checks the material for t = 0: the first band until the next check.
    EXPECT_DOUBLE_EQ(q.t, 45);
    EXPECT_DOUBLE_EQ(q.mat.fy, 355);
    EXPECT_DOUBLE_EQ(q.mat.fu, 490);
    EXPECT_EQ(Compare_Plate(&p, &q), 0);
    EXPECT_EQ(Check_Plate(&q, nullptr, 0, 0, nullptr), CHECK_PASSED);
    EXPECT_EQ(Compare_Plate(&p, &q), 1);

    Copy_Plate(&p, &r);
    EXPECT_EQ(Compare_Plate(&p, &r), 1);
    r.l += 0.02;
    EXPECT_EQ(Compare_Plate(&p, &r), 0);
    Copy_Plate(nullptr, &r);
    EXPECT_EQ(r.t, 0.0);
    EXPECT_EQ(Compare_Plate(&p, nullptr), 0);

    // A block cut short changes nothing.
    testutil::Capture cut;
    fputs(" 0\n 12.0 100.0 200.0\n 2\n 2 0", cut.f);
    rewind(cut.f);
    PlateRecord s;
    std::memcpy(&s, &p, sizeof s);
    EXPECT_EQ(Read_Plate(cut.f, &s), 1);
    EXPECT_EQ(std::memcmp(&s, &p, sizeof s), 0);
    // A newer plate block is refused.
    testutil::Capture newer;
    fputs(" 1\n 12.0 100.0 200.0\n", newer.f);
    rewind(newer.f);
    EXPECT_EQ(Read_Plate(newer.f, &s), 1);
    EXPECT_EQ(s.t, 45.0);
}

TEST_F(PlateTest, PrintPlate)
{
    PlateRecord p;
    Init_Plate(&p);
    p.t = 12;
    p.b = 150;
    p.l = 240;
    p.mat.grade = 2;
    EXPECT_EQ(Check_Plate(&p, nullptr, 0, 0, nullptr), CHECK_PASSED);
    Print_Plate(&p, out.f, 0x61, 0, "1");
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], "Dicke t╬\\1╬r = 12.0 mm,  Breite b╬\\1╬r = 150.0 mm,  Stahlgüte S355");

    Print_Plate(&p, out.f, 0x70, 0, "");
    l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], "Dicke t╬\\╬r = 12.0 mm,  Breite b╬\\╬r = 150.0 mm,  Länge l╬\\╬r = 240.0 mm");

    // With the values flag the material follows on its own lines.
    Print_Plate(&p, out.f, 0x47, 1, "");
    l = Para_Lines(out);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0], "Dicke t╬\\╬r = 12.0 mm");
    EXPECT_EQ(l[1], "Stahlgüte S355, Rechenparameter:");
    EXPECT_EQ(l[2], "char. Streckgrenze f╬\\y╬r = 355.0 N/mm²");

    Print_Plate(&p, out.f, 0, 1, "");
    Print_Plate(&p, nullptr, 0x61, 1, "");
    EXPECT_TRUE(Para_Lines(out).empty());
}

TEST_F(PlateTest, ThicknessLimit)
{
    PlateRecord p;
    Init_Plate(&p);
    p.t = 80.05;
    EXPECT_EQ(Check_Plate_Thickness_Limit(&p, "", 1), 0);
    EXPECT_EQ(p.t, 80.0);
    p.t = 81;
    EXPECT_EQ(Check_Plate_Thickness_Limit(&p, "Blech: ", 1), 1);
    EXPECT_EQ(p.mat.user_values, 1);
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_STREQ(Host_Get_Message(0)->text, "Blech: Blechdicke t = 81.0 mm > 80 mm -> Vorgabe der Stahlparameter notwendig");
    EXPECT_EQ(Check_Plate_Thickness_Limit(&p, "", 1), 0);   // user values: nothing to do
}
} // namespace

} } // namespace plate_test
