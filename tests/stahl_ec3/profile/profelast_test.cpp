// Elastic stress check of steel profiles: the closed forms of flat and round
// bars against hand calculations, the dispatch by method and type, input that
// cannot be judged, the grade check, and the general way for a rolled I
// against N/A + M/W and V·S/(I·t).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "host/consts.h"
#include "itools/ioli/verdict.h"
#include "material/stprof/stprofval.h"
#include "stahl_ec3/profile/profelast.h"
#include "tests/material/paralines.h"
#include "tests/stahl_ec3/profile/profhelp.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace profelast_test { namespace {

namespace {

SteelProfile flat_bar(double h, double t)
{
    SteelProfile p;
    Reset_Profile(&p);
    Init_Material_Defaults(&p.material);
    p.type = PROFILE_FLAT;
    p.h = h;
    p.t_w = t;
    EXPECT_EQ(Calc_Profile_Values(&p, nullptr, 0, nullptr), CHECK_PASSED);
    return p;
}

// HE 280 A (h 270, b 280, t_w 8, t_f 13, r 24) as a parametric rolled I.
SteelProfile he280a()
{
    return Rolled_I(PROFILE_H, 270, 280, 8, 13, 24);
}

struct Outs {
    double v[8] = {-7, -7, -7, -7, -7, -7, -7, -7};
    double &U = v[0], &U_s = v[1], &U_ct = v[2], &s_max = v[3], &s_min = v[4], &tau = v[5], &s_v = v[6], &m_pl = v[7];
};

ProfileStressInput input(const SteelProfile &p, double gamma, int method, const double forces[8])
{
    ProfileStressInput in{};
    in.profile = &p;
    in.gamma = gamma;
    in.check = 1;
    in.method = method;
    for (int i = 0; i < 8; i++)
        in.forces[i] = forces[i];
    in.report_u_sigma = in.report_u_ct = 1;
    return in;
}

int check(const SteelProfile &p, int method, double N, double My, double Mz, double Vy, double Vz, double Tt,
          Outs &o, FILE *file = nullptr, int level = 0, double Tw = 0, double B = 0)
{
    const double forces[8] = {N, My, Mz, Vy, Vz, Tt, Tw, B};
    const ProfileStressCheck k = Check_Profile_Elastic_Stress(input(p, 1.0, method, forces), file && level >= 2);
    Print_Profile_Elastic_Stress(file, level, k);
    const ProfileStressResult &r = k.result;
    const double values[8] = {r.u, r.u_sigma, r.u_ct, r.sigma_max, r.sigma_min, r.tau, r.sigma_v, r.m_pl};
    for (int i = 0; i < 8; i++)
        o.v[i] = values[i];
    return r.answer;
}

TEST(ElasticStress, FlatBarClosedFormByHand)
{
    SteelProfile p = flat_bar(40, 10);  // A 400, I_y 53333.3, side ratio 4
    Outs o;
    EXPECT_EQ(check(p, 0, 0, 0.5, 0, 0, 0, 0, o), 0x100);
    EXPECT_NEAR(o.s_max, 187.5, 1e-9);
    EXPECT_NEAR(o.s_min, -187.5, 1e-9);
    EXPECT_EQ(check(p, 0, 0, 0, 0, 0, 10, 0, o), 0x100);
    EXPECT_NEAR(o.tau, 37.5, 1e-9);
    // N, V and T: sigma = 20000/400 = 50; tau = 1.5·10000/400 + 50000/(0.282·40·10²) = 37.5 + 44.33.
    EXPECT_EQ(check(p, 0, 20, 0, 0, 0, 10, 0.05, o), 0x100);
    const double tau = 37.5 + 5e4 / (0.282 * 4000);
    EXPECT_NEAR(o.s_max, 50, 1e-9);
    EXPECT_NEAR(o.tau, tau, 1e-9);
    EXPECT_NEAR(o.s_v, std::sqrt(50 * 50 + 3 * tau * tau), 1e-9);
    EXPECT_NEAR(o.U_s, o.s_v / 235, 1e-12);
    EXPECT_EQ(o.m_pl, 0.0);
    // sigma 100 and tau 60 interact: sqrt(100² + 3·60²) = 144.2, not max(100, 104).
    EXPECT_EQ(check(p, 0, 40, 0, 0, 0, 16, 0, o), 0x100);
    EXPECT_NEAR(o.s_v, std::sqrt(100 * 100 + 3 * 60 * 60), 1e-9);
}

// The closed form's record against the hand: sigma = N/A ± M/W with
// W = b·h²/6 (flat bar, about each axis) and pi·d³/32 (round bar, the
// resultant M), tau = 1.5·V/A and 4/3·V/A, sigma_v = (max|sigma|² + 3·tau²)^½.
TEST(ElasticStress, ClosedFormRecordByHand)
{
    const double A_round = PI * 30 * 30, W_round = PI * 60 * 60 * 60 / 32;
    const struct {
        const char *what;
        bool round;
        double N, M_y, M_z, V_y, V_z;
        double sigma_1, sigma_2, tau, M_printed, V_printed;
    } cases[] = {
        // 40 x 10 bar: A = 400, W_y = 10·40²/6 = 2666.7, W_z = 40·10²/6 = 666.7
        {"flat, N + M_y + V_z", false, 20, 0.5, 0, 0, 10, 50 + 187.5, 50 - 187.5, 1.5 * 10e3 / 400, 0.5, 10},
        {"flat, -N + M_z + V_y", false, -8, 0, 0.1, 4, 0, -20 + 150, -20 - 150, 1.5 * 4e3 / 400, 0.0, 0.0},
        {"flat, M_y and M_z add", false, 0, 0.2, 0.05, 3, 4, 75 + 75, -75 - 75, 1.5 * 5e3 / 400, 0.2, 4},
        // d = 60 bar: M = (3² + 4²)^½ = 5 kNm, V = (6² + 8²)^½ = 10 kN
        {"round, resultants", true, 10, 3, 4, 6, 8, 10e3 / A_round + 5e6 / W_round, 10e3 / A_round - 5e6 / W_round,
         4.0 / 3 * 10e3 / A_round, 5, 10},
    };
    const SteelProfile flat = flat_bar(40, 10);
    SteelProfile round = Parametric_Profile(PROFILE_ROUND, 60);
    ASSERT_TRUE(Profile_Computed(&round));
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        const double forces[8] = {k.N, k.M_y, k.M_z, k.V_y, k.V_z, 0, 0, 0};
        const ProfileClosedForm c = Calc_Profile_Closed_Form(input(k.round ? round : flat, 1.0, 0, forces));
        EXPECT_EQ(c.round, k.round);
        EXPECT_NEAR(c.sigma_1, k.sigma_1, 1e-6);
        EXPECT_NEAR(c.sigma_2, k.sigma_2, 1e-6);
        EXPECT_NEAR(c.tau, k.tau, 1e-6);
        const double s = std::max(std::fabs(k.sigma_1), std::fabs(k.sigma_2));
        EXPECT_NEAR(c.sigma_v, std::sqrt(s * s + 3 * k.tau * k.tau), 1e-6);
        const double f_y = k.round ? 215.0 : 235.0;  // S235 above 40 mm: 215
        EXPECT_NEAR(c.sigma_rd, f_y, 1e-9);
        EXPECT_NEAR(c.u_sigma, c.sigma_v / f_y, 1e-12);
        EXPECT_TRUE(c.classified);
        if (k.round) {  // printed as one moment and one shear force
            EXPECT_NEAR(c.M_y, k.M_printed, 1e-12);
            EXPECT_NEAR(c.V_z, k.V_printed, 1e-12);
            EXPECT_EQ(c.M_z, 0.0);
            EXPECT_EQ(c.V_y, 0.0);
        }
    }
    // The print reads the record and works nothing out again.
    const double forces[8] = {20, 0.5, 0, 0, 10, 0, 0, 0};
    ProfileClosedForm c = Calc_Profile_Closed_Form(input(flat, 1.0, 0, forces));
    c.sigma_1 = 111.11;
    c.sigma_v = 222.22;
    const std::string text = testutil::Written([&](FILE *f) { Print_Profile_Closed_Form(f, 2, 1, c); });
    EXPECT_NE(text.find("-137.50 / 111.11 N/mm²"), std::string::npos) << text;
    EXPECT_NE(text.find("max ╠╬\\v╬r = 222.22 N/mm²"), std::string::npos) << text;
}

TEST(ElasticStress, RoundBarResultants)
{
    SteelProfile p = Parametric_Profile(PROFILE_ROUND, 60);
    ASSERT_TRUE(Profile_Computed(&p));
    Outs o;
    testutil::Capture out;
    EXPECT_EQ(check(p, 0, 0, 3, 4, 6, 8, 0, o, out.f, 2), 0x100);
    // M = 5 kNm, W = pi·30³/4; V = 10 kN, tau = 4/3·V/A.
    EXPECT_NEAR(o.s_max, 5e6 / (PI * 27000 / 4), 1e-9);
    EXPECT_NEAR(o.tau, 4.0 / 3 * 1e4 / (PI * 900), 1e-6);
    auto l = Para_Lines(out);
    ASSERT_GE(l.size(), 1u);
    EXPECT_EQ(l[0], "elastischer Spannungsnachweis für  M╬\\,Ed╬r = 5.00 kNm, V╬\\,Ed╬r = 10.00 kN");
}

TEST(ElasticStress, PrintOfPassingAndFailingCheck)
{
    SteelProfile p = flat_bar(40, 10);
    Outs o;
    testutil::Capture out;
    check(p, 0, 20, 0.5, 0, 0, 10, 0, o, out.f, 2);
    auto l = Para_Lines(out);
    // Force line, stresses, the class block of the bar (alpha = 137.5/375, psi = -1.73,
    // 36/alpha = 98.18), the design strength, the check and the utilisations.
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l[0], "elastischer Spannungsnachweis für  N╬\\Ed╬r = 20.00 kN, M╬\\y,Ed╬r = 0.50 kNm, "
                    "V╬\\z,Ed╬r = 10.00 kN");
    EXPECT_EQ(l[1], "elastische Spannungen: min / max ╠╬\\x╬r = -137.50 / 237.50 N/mm², max Í = 37.50 N/mm²,  "
                    "max ╠╬\\v╬r = 246.22 N/mm²");
    EXPECT_EQ(l[4], "Q-Klasse 1 für ║ = 0.367,  c/t = 4.00 (beidseitig gestützt, Druck+Biegung (Ê = -1.73)) < "
                    "98.18╬/.╬r¥ = 98.18");
    EXPECT_EQ(l[7], "zul. Vergleichsspannung: ╠╬\\v,Rd╬r = 235.00 N/mm²"); // as in the comparison below
    EXPECT_EQ(l[8], std::string("Nachweis: ╬t╠╬\\v╬r = 246.22 N/mm²  >  ╠╬\\v,Rd╬r = 235.00 N/mm²  ê  "
                                "U╬\\╠v╬r = 1.048  >  1  ") + Get_OLI_Not_Ok());
    EXPECT_EQ(l[9], std::string("Ausnutzungen: Tragfähigkeit U╬\\╠╬r = 1.048  >  1  ") + Get_OLI_Not_Ok() +
                        "╬r,  c/t-Verhältnis U╬\\c/t╬r = 0.014  <  1  " + Get_OLI_Ok() + "╬r");
    EXPECT_NEAR(o.U, 1.048, 0.0005);
    // A passing check at level 1: the short line.
    check(p, 0, 0, 0.2, 0, 0, 0, 0, o, out.f, 1);
    l = Para_Lines(out);
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[l.size() - 2], std::string("Nachweis: ╬t╠╬\\v╬r = 75.00 N/mm²  <  ╠╬\\v,Rd╬r = 235.00 N/mm²  ê  U = 0.319  <  "
                                "1  ") + Get_OLI_Ok());
}

// The trapezoid has no plate model for the partial internal forces: the
// plastic way says so and takes the elastic check's utilisation.
TEST(ElasticStress, TrapezoidPlasticFallsBackToElastic)
{
    SteelProfile p = Parametric_Profile(PROFILE_TRAPEZOID, 150, 6, 120, 8, 200);
    ASSERT_TRUE(Profile_Computed(&p));
    Outs elastic, plastic;
    EXPECT_EQ(check(p, 0, 0, 5, 0, 0, 0, 0, elastic) & 0x100, 0x100);
    testutil::Capture out;
    EXPECT_EQ(check(p, 1, 0, 5, 0, 0, 0, 0, plastic, out.f, 2) & 0x100, 0x100);
    EXPECT_NE(out.text().find("Der Querschnitt kann plastisch nicht nachgewiesen werden"), std::string::npos)
        << out.text();
    EXPECT_GT(elastic.U_s, 0.1);
    EXPECT_DOUBLE_EQ(plastic.U_s, elastic.U_s);
    EXPECT_DOUBLE_EQ(plastic.s_max, elastic.s_max);
}

TEST(ElasticStress, ZeroForcesRefusalsAndBadInput)
{
    SteelProfile p = flat_bar(40, 10);
    Outs o;
    testutil::Capture out;
    // Below the zero limits: a check made that passes with U = 0, never a
    // check that could not be made.
    EXPECT_EQ(check(p, 0, 0.009, 0, 0, 0, 0, 0, o, out.f, 1, 0, 0.0000009), 0x100);
    EXPECT_EQ(o.U, 0.0);
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], std::string("Schnittgrößen = 0: Nachweis nicht erforderlich ") + Get_OLI_Alert_Blue());
    // Plastic method for flat bars and (method 1) tubes: refused.
    EXPECT_EQ(check(p, 1, 10, 0, 0, 0, 0, 0, o, out.f, 1), 0);
    l = Para_Lines(out);
    EXPECT_EQ(l[0], std::string("plastischer Nachweis für dieses Profil nicht möglich ") + Get_OLI_Alert());
    // Warping torsion of a flat bar is ignored with a warning.
    check(p, 0, 10, 0, 0, 0, 0, 0, o, out.f, 1, 0.5, 0);
    l = Para_Lines(out);
    EXPECT_EQ(l[0], "Flachstahl: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.");
    // NaN, infinite forces and a zero partial factor never pass.
    EXPECT_EQ(check(p, 0, NAN, 0, 0, 0, 0, 0, o), 0x100 | 0x8000);
    EXPECT_EQ(o.U, UTILISATION_UNJUDGED);
    EXPECT_EQ(check(p, 0, 0, INFINITY, 0, 0, 0, 0, o), 0x100 | 0x8000);
    const double tension[8] = {10, 0, 0, 0, 0, 0, 0, 0};
    const ProfileStressResult zero_gamma = Check_Profile_Elastic_Stress(input(p, 0.0, 0, tension), false).result;
    EXPECT_EQ(zero_gamma.answer, 0x100 | 0x8000);
    EXPECT_EQ(zero_gamma.u, UTILISATION_UNJUDGED);
}

TEST(ElasticStress, GeneralWayForARolledI)
{
    SteelProfile p = he280a();
    Outs o;
    // The section check takes the parametric I as plates without fillets:
    // I = (b·h³ - (b - t_w)·(h - 2 t_f)³)/12, sigma = M·(h/2)/I.
    const double I_plates = (280.0 * 270 * 270 * 270 - 272.0 * 244 * 244 * 244) / 12.0;
    const double A_plates = 2 * 280.0 * 13 + 244.0 * 8;
    const int r = check(p, 0, 0, 100, 0, 0, 0, 0, o);
    EXPECT_EQ(r & (0x100 | 0x8000 | 0x4000), 0x100);
    EXPECT_NEAR(o.s_max, 100e6 * 135 / I_plates, 1e-4);  // dimensions kept as floats
    EXPECT_NEAR(o.s_min, -o.s_max, 1e-6);
    EXPECT_NEAR(o.U_s, o.s_v / 235, 1e-9);
    // Shear in the web: V·S/(I·t_w) with the centre-line model's S and I.
    const double hm = 270 - 13, S = 280 * 13 * hm / 2 + 8 * hm * hm / 8, I = 2 * 280 * 13 * hm * hm / 4 +
                                                                            8 * hm * hm * hm / 12;
    EXPECT_EQ(check(p, 0, 0, 0, 0, 0, 200, 0, o) & 0x8100, 0x100);
    EXPECT_NEAR(o.tau, 200e3 * S / (I * 8), 0.03 * o.tau);
    // c/t with respect to class 3 in compression (N is positive in tension):
    // the class-3 limit is raised by sqrt(f_y/sigma_com) for the small
    // stress, so the utilisation times that factor does not depend on N.
    EXPECT_EQ(check(p, 0, -500, 0, 0, 0, 0, 0, o) & 0x8100, 0x100);
    EXPECT_NEAR(o.s_min, -500e3 / A_plates, 1e-4);
    const double raised_500 = o.U_ct * std::sqrt(235 / (500e3 / A_plates));
    // Flange c/t = 136/13 = 10.5 against 21·sqrt(0.43) = 13.8, web 244/8 = 30.5 against 42.
    EXPECT_GT(raised_500, 0.65);
    EXPECT_LT(raised_500, 0.77);
    EXPECT_EQ(check(p, 0, -1000, 0, 0, 0, 0, 0, o) & 0x8100, 0x100);
    EXPECT_NEAR(o.U_ct * std::sqrt(235 / (1000e3 / A_plates)), raised_500, 1e-9);
    EXPECT_EQ(check(p, 0, 500, 0, 0, 0, 0, 0, o) & 0x8100, 0x100);
    EXPECT_EQ(o.U_ct, 0.0);
    // The plastic method: partial internal forces of two flanges and the
    // web; under M_y alone the limit moment is f_y·(A_f·(h - t_f) + t_w·h_w²/4)
    // with h_w = h - 2 t_f between the flanges' inner faces.
    EXPECT_EQ(check(p, 1, 0, 100, 0, 0, 0, 0, o) & (0x4000 | 0x8000), 0x4000);
    EXPECT_NEAR(o.m_pl, (280.0 * 13 * 257 + 8.0 * 244 * 244 / 4) * 235e-6, 1e-3);
    EXPECT_NEAR(o.U_s, 100.0 / o.m_pl, 2e-3);
    // Warping torsion and bimoments are carried by the section check.
    EXPECT_EQ(check(p, 0, 0, 100, 0, 0, 0, 0, o, nullptr, 0, 0.5, 0) & 0x8100, 0x100);
    EXPECT_GT(o.tau, 0.0);
}

TEST(ElasticStress, GradeOfTheProfileMustFitTheTable)
{
    SteelProfile p = he280a();
    p.material.fy = 300;  // S235 in the table
    Outs o;
    testutil::Capture out;
    EXPECT_EQ(check(p, 0, 0, 100, 0, 0, 0, 0, o, out.f, 1), 0x80000);
    EXPECT_EQ(o.U, 0.0); // no utilisation for a grade the table does not give
    auto l = Para_Lines(out);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_NE(l[0].find("weicht von der Stahlgütetabelle ab"), std::string::npos);
}

// The record of a check prints the same after other sections were checked:
// it keeps nothing of the section library's working definition, which the
// next check overwrites (here a flat bar, whose print has no stress points).
TEST(ElasticStress, RecordPrintsTheSameAfterLaterChecks)
{
    const SteelProfile i_beam = he280a();
    const SteelProfile plate = flat_bar(200, 10);
    const double forces[8] = {-200, 100, 0, 0, 150, 0, 0, 0};
    const ProfileStressCheck first = Check_Profile_Elastic_Stress(input(i_beam, 1.0, 0, forces), true);
    ASSERT_EQ(first.way, PROFILE_STRESS_GENERAL);
    testutil::Capture before;
    Print_Profile_Elastic_Stress(before.f, 2, first);
    const std::vector<std::string> lines = Para_Lines(before);
    const double plate_forces[8] = {0, 5, 0, 0, 0, 0, 0, 0};
    const ProfileStressCheck later = Check_Profile_Elastic_Stress(input(plate, 1.0, 0, plate_forces), true);
    ASSERT_EQ(later.way, PROFILE_STRESS_GENERAL);
    testutil::Capture after;
    Print_Profile_Elastic_Stress(after.f, 2, first);
    EXPECT_EQ(Para_Lines(after), lines);
    const auto point = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string &l) { return l.find(" ╬tbei y = ") != std::string::npos; });
    EXPECT_NE(point, lines.end()); // the stress points of the I
}

TEST(ElasticStress, SuffixNumber)
{
    EXPECT_STREQ(Get_Stress_Suffix(), "_0");
    EXPECT_EQ(Set_Stress_Suffix_Number(12), 12);
    EXPECT_STREQ(Get_Stress_Suffix(), "_12");
}

} // namespace

namespace {

// The plastic check of a rolled I prints the partial internal forces of the
// plates, the main bending and the total; the section check's own account
// comes first at the detailed level.
TEST(ElasticStress, PartialInternalForcesDetail)
{
    SteelProfile p = he280a();
    Outs o;
    testutil::Capture out;
    EXPECT_EQ(check(p, 1, -100, 150, 0, 0, 80, 0, o, out.f, 2) & 0xc100, 0x4100);
    End_OLI_Para(out.f);
    const std::string text = out.text();
    for (const char *line : {"zul. Normal-/Schubspannung: ╠╬\\x,Rd╬r = 235.0 N/mm²,  Í╬\\Rd╬r = 135.7 N/mm²",
                             "Steg: ╬tQuerkraft V╬\\S╬r = 80.00 kN, Schubspg. Í╬\\S╬r = ",
                             "Hauptbieg.: ╬tN = -100.00 kN, Grenznormalkräfte N╬\\max╬r = ",
                             "Gesamt (ggf. aus Laststeigerung): max U = ",
                             "   Schnittkräfte:  N = -100.00 kN,  V╬\\┴╬r = 0.00 kN,  V╬\\Ë╬r = 80.00 kN"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    char total[40];
    std::snprintf(total, sizeof total, "max U = %.3lf", o.U_s);
    EXPECT_NE(text.find(total), std::string::npos) << text;
}

// A flat bar of side ratio 10 bent about its strong axis is checked as a
// hollow rectangle with two webs of half its thickness: its c/t
// utilisations are halved, so that they are those of the bar itself.
TEST(ElasticStress, FlatBarAsHollowRectangleHalvesItsCt)
{
    SteelProfile p = flat_bar(100, 10);
    Outs o;
    EXPECT_EQ(check(p, 0, -50, 1.0, 0, 0, 0, 0, o) & 0x8100, 0x100);
    // sigma = -50 -/+ 60 N/mm²: psi = -10/110, class 3 limit (EN 1993-1-1
    // Table 5.2) 42/(0.67 + 0.33 psi), raised by sqrt(235/110); c/t = 100/10.
    EXPECT_NEAR(o.s_min, -110.0, 1e-6);
    const double psi = -10.0 / 110.0, limit = 42.0 / (0.67 + 0.33 * psi) * std::sqrt(235.0 / 110.0);
    EXPECT_NEAR(o.U_ct, 10.0 / limit, 1e-3);
}

} // namespace

} } // namespace profelast_test
