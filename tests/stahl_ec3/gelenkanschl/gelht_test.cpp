// The parts bolted at the main beam: each resistance of an end plate and of a
// pair of angle cleats against a hand calculation to EN 1993-1-8, the
// governing values, the ECCS rules, the required thickness and what cannot
// be judged.
#include "stahl_ec3/gelenkanschl/gelht.h"
#include "material/bolt/fasttab.h"

#include "host/consts.h"
#include "tests/stahl_ec3/gelenkanschl/gelfix.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gelht_test { namespace {

namespace {

struct HtFixture : GelenkSideFixture {
    // An end plate of length l_p with `rows` rows at the pitches p on the secondary beam 600 x 220 under
    // V_z,Ed = 100 kN: the bolted resistance at the main beam, printed at level 1.
    CheckResult End_Plate_Rows(int rows, const double *p, double l_p)
    {
        I_Profile(&m.side[0].nt_profile, 600, 220, 12, 19, 24);
        GelenkanschlSide &s = m.side[0];
        s.end_plate.l = l_p;
        s.ht_n_z = rows;
        std::copy(p, p + 3, s.ht_p_z);
        Load(0, 100000, 0);
        return Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 1, 0, 0);
    }
};

const double SQ3 = std::sqrt(3.0);

// Whether a line reads "N_Rd,2 = ΣF_t,ep,Rd,i = a + b + ... = total kN" with
// the rows' shares that add up (to their two decimals) to the total, which is
// the one given.
bool Has_Row_Sum(const std::vector<std::string> &lines, double total)
{
    const std::string head = "Normalkrafttragfähigkeit gesamt:  N\xCE\\Rd,2\xCEr = \xB2" "F\xCE\\t,ep,Rd,i\xCEr = ";
    char tail[32];
    std::snprintf(tail, sizeof tail, " = %.1lf kN", total);
    for (const std::string &l : lines) {
        if (l.rfind(head, 0) != 0 || l.size() < head.size() + std::strlen(tail) ||
            l.compare(l.size() - std::strlen(tail), std::string::npos, tail) != 0)
            continue;
        const std::string terms = l.substr(head.size(), l.size() - head.size() - std::strlen(tail));
        double sum = 0.0;
        int count = 0;
        for (const char *c = terms.c_str(); *c;) {
            char *end = nullptr;
            sum += std::strtod(c, &end);
            ++count;
            if (end == c)
                return false;
            c = end;
            while (*c == ' ' || *c == '+')
                ++c;
        }
        return count >= 2 && std::fabs(sum - total) < 0.1 + 0.005 * count;
    }
    return false;
}

// F_b,Rd = k_1·α_b·f_u·d·t/γM2 of one M20 bolt (d = 20) on S235 (f_u = 360).
double Bearing(double k1, double alpha_b, double t)
{
    return k1 * alpha_b * 360 * 20 * t / 1.25;
}

} // namespace

TEST_F(HtFixture, EndPlateAgreesWithTheHandCalculation)
{
    // V_z,Ed = 200 kN; d_0 = 22 mm, w = b/2 - e_x,0 = 40 mm, e_z,u = 200 - 40 - 120 = 40 mm.
    Load(0, 0, 200000);
    ASSERT_EQ(Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 1, 0, 0), CHECK_PASSED);
    const std::vector<std::string> lines = Lines();
    const std::vector<double> v = Totals(lines, "Querkrafttragfähigkeit", 'V');
    const double expected[] = {
        // 1 bolts in shear: n·α_v·f_ub·A_s/γM2 = 6 · 0.6 · 400 · 245 / 1.25
        6 * 0.6 * 400 * 245 / 1.25,
        // 2 end plate in bearing: e_1 = 40, p_1 = 60, e_2 = 35, p_2 = 2w = 80:
        //   α_b = min(40/66, 60/66 - 1/4, 400/360, 1) = 0.606, k_1 = min(2.8·35/22 - 1.7, 1.4·80/22 - 1.7, 2.5) = 2.5
        6 * Bearing(2.5, 40.0 / 66, 10),
        // 3 web of the main beam in bearing (t_w = 8.6, e_1 = e_2 = 0): α_b = 60/66 - 1/4, k_1 = 2.5
        6 * Bearing(2.5, 60.0 / 66 - 0.25, 8.6),
        // 4 block tearing, one block beside each bolt line: A_nt = t·(e_x,0 - d_0/2) = 240 mm²,
        //   A_nv = t·(l_p - e_z,0 - 2.5·d_0) = 1050 mm²: 2·(A_nt·f_u/γM2 + A_nv·f_y/(√3·γM0))
        2 * (240 * 360 / 1.25 + 1050 * 235 / SQ3),
        // 5 bending with shear: b' = (2w - t_w,NT)/2 = 36.45 mm; V_σ = f_y·W_el/b' with W_el = t·l_p²/6,
        //   V_τ = f_y·(2/3·l_p·t)/√3; both halves: 2·min
        2 * std::fmin(235 * (10 * 200.0 * 200 / 6) / 36.45, 235 * (2.0 / 3 * 200 * 10) / SQ3),
        // 6 web of the secondary beam beside the weld: f_y·t_w·l_p/(√3·γM0)
        235 * 7.1 * 200 / SQ3,
    };
    ASSERT_EQ(v.size(), std::size(expected)) << Joined(lines);
    for (size_t k = 0; k < v.size(); ++k)
        EXPECT_DOUBLE_EQ(v[k], Printed_Down(expected[k] * 0.001)) << "V_Rd," << k + 1 << "\n" << Joined(lines);
    // The web of the secondary beam governs.
    EXPECT_NEAR(m.side[0].v_rd_ht, expected[5], 1e-6);
    EXPECT_TRUE(Has(lines, "Querkrafttragfähigkeit: min V\xCE\\Rd,p\xCEr\xCE" "B = V\xCE\\Rd,6\xCEr\xCE" "B = 192.6 kN"))
        << Joined(lines);
    // The main beam's bearing is kept for the two-sided check.
    EXPECT_NEAR(m.side[0].side_extra_results[3], expected[2], 1e-6);
    EXPECT_EQ(m.side[0].ht_bearing_number, 3);
    // U_v of the bolts for their shear with tension.
    EXPECT_NEAR(r.u_bolt_shear[0], 200000 / expected[0], 1e-9);
    EXPECT_EQ(m.side[0].n_rd_ht, 0.0); // no normal force: nothing computed
}

TEST_F(HtFixture, EndPlateNormalForces)
{
    // Tension: the bolts n·F_t,Rd = 6 · 0.9 · 400 · 245 / 1.25 govern over the plate in bending and
    // the web in tension unless those are smaller; all three are printed.
    Load(0, 100000, 0);
    ASSERT_EQ(Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 1, 0, 0), CHECK_PASSED);
    std::vector<std::string> lines = Lines();
    std::vector<double> n = Totals(lines, "Normalkrafttragfähigkeit", 'N');
    ASSERT_EQ(n.size(), 3u) << Joined(lines);
    EXPECT_DOUBLE_EQ(n[0], Printed_Down(6 * 0.9 * 400 * 245 / 1.25 * 0.001));
    EXPECT_GT(n[1], 0.0);
    EXPECT_GT(n[2], 0.0);
    EXPECT_NEAR(r.u_bolt_tension[0], 100000 / (6 * 0.9 * 400 * 245 / 1.25), 1e-9);
    EXPECT_DOUBLE_EQ(Printed_Down(m.side[0].n_rd_ht * 0.001), std::fmin(n[0], std::fmin(n[1], n[2])));
    EXPECT_TRUE(Has(lines, "Zugtragfähigkeit: min N\xCE\\Rd,p")) << Joined(lines);
    EXPECT_EQ(m.side[0].v_rd_ht, 0.0); // no shear force: no shear check

    // Compression: the main beam's web 2·t_w over l_p, N_c,Rd = 2 · 8.6 · 200 · 235 / 1.0.
    Load(0, -100000, 0);
    ASSERT_EQ(Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 1, 0, 0), CHECK_PASSED);
    lines = Lines();
    n = Totals(lines, "Normalkrafttragfähigkeit", 'N');
    ASSERT_EQ(n.size(), 1u) << Joined(lines);
    EXPECT_DOUBLE_EQ(n[0], Printed_Down(2 * 8.6 * 200 * 235 * 0.001));
    EXPECT_TRUE(Has(lines, "Drucktragfähigkeit: min N\xCE\\Rd,p")) << Joined(lines);

    // Within ±0.01 N nothing runs.
    m.side[0].n_rd_ht = 7;
    Load(0, -0.005, 0);
    ASSERT_EQ(Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 1, 0, 0), CHECK_PASSED);
    lines = Lines();
    EXPECT_FALSE(Has(lines, "Normalkrafttragfähigkeit")) << Joined(lines);
    EXPECT_EQ(m.side[0].n_rd_ht, 0.0);
}

TEST_F(HtFixture, AngleCleatsAgreeWithTheHandCalculation)
{
    // V_z,Ed = 100 kN, half on each leg: 50 kN at y_F = t_w,NT/2 = 3.55 mm; the leg's two bolts at
    // y = w = 100 + 3.55 - 40 = 63.55 mm, z = 40 and 110 mm about their centroid (63.55, 75):
    // M' = -50 · 60 = -3000 kNmm, I_p = 2 · 35² = 2450 mm², T_y = ±3e6·35/2450 = 42.86 kN, T_z = 25 kN.
    Cleats();
    Load(0, 0, 100000);
    ASSERT_EQ(Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 1, 0, 0), CHECK_PASSED);
    const std::vector<std::string> lines = Lines();
    const std::vector<double> v = Totals(lines, "Querkrafttragfähigkeit", 'V');
    const double ty = 3e6 * 35 / 2450, tz = 25000, t = std::hypot(ty, tz);
    const double f_v = 0.6 * 400 * (3.14159265358979 * 100) / 1.25; // shank, A = π·d²/4
    const double fb_leg = Bearing(2.5, 40.0 / 66, 10);              // α_b = e_1/(3d_0) both ways, k_1 = 2.5
    const double fb_web_z = Bearing(2.5, 70.0 / 66 - 0.25, 8.6);    // e_1 = 0, p_1 = 70, p_2 = 2w
    const double fb_web_y = Bearing(2.5, 1.0, 8.6);                 // p_1 = 2w = 127.1: α_b = 1
    const double expected[] = {
        100000 * f_v / t,                                            // 1 V_Ed / max U_i, U_i = T_i / F_v,Rd
        100000 / (ty / fb_leg),                                      // 2 leg in bearing, horizontal governs
        100000 / std::fmax(tz / fb_web_z, ty / fb_web_y),            // 3 web in bearing
        2 * 235 * 10 * 150 / SQ3,                                    // 4 both legs in shear, f_y·t·b_a/√3
    };
    ASSERT_EQ(v.size(), std::size(expected)) << Joined(lines);
    for (size_t k = 0; k < v.size(); ++k)
        EXPECT_DOUBLE_EQ(v[k], Printed_Down(expected[k] * 0.001)) << "V_Rd," << k + 1 << "\n" << Joined(lines);
    EXPECT_NEAR(m.side[0].v_rd_ht, expected[0], 0.01);
    EXPECT_NEAR(r.u_bolt_shear[0], t / f_v, 1e-9);
    EXPECT_NEAR(r.u_shear[0], t / f_v, 1e-9); // raised to the bolts' utilisation
    // Per-bolt bearing of the main beam's web for the two-sided check.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(m.side[0].bolt_bearing_z[i], tz / fb_web_z, 1e-9) << i;
        EXPECT_NEAR(m.side[0].bolt_bearing_y[i], ty / fb_web_y, 1e-9) << i;
    }
    EXPECT_TRUE(Has(lines, "Winkelschenkel am Hauptträger")) << Joined(lines);
    EXPECT_TRUE(Has(lines, "Winkelschenkel 2 mit Lochleibung")) << Joined(lines);
    EXPECT_TRUE(Has(lines, "Trägersteg (HT) mit Lochleibung")) << Joined(lines);
}

TEST_F(HtFixture, EccsRulesForAnEndPlate)
{
    // Capacity without loads under ECCS: bolts with k_b = 0.8, gross shear divided by 1.27, net shear,
    // and no bending check when l_p = 200 ≥ 1.36·p_22 = 108.8 mm.
    m.eccs_design = 1;
    ASSERT_EQ(Calc_HT_Bolted_Resistance(&m, nullptr, 1, 0, out.f, 2, 0, 0), CHECK_PASSED);
    const std::vector<std::string> lines = Lines();
    const std::vector<double> v = Totals(lines, "Querkrafttragfähigkeit", 'V');
    ASSERT_GE(v.size(), 6u) << Joined(lines);
    EXPECT_DOUBLE_EQ(v[0], Printed_Down(0.8 * 6 * 0.6 * 400 * 245 / 1.25 * 0.001));
    EXPECT_DOUBLE_EQ(v[3], Printed_Down(2 * 235 * 10 * 200 / SQ3 / 1.27 * 0.001));          // gross
    EXPECT_DOUBLE_EQ(v[4], Printed_Down(2 * 360 * 10 * (200 - 3 * 22) / (SQ3 * 1.25) * 0.001)); // net
    EXPECT_TRUE(Has(lines, "V\xCE\\Rd,7\xCEr = \xEC")) << Joined(lines); // bending: infinite
    EXPECT_TRUE(Has(lines, "Stirnplatte mit Schub (Brutto)")) << Joined(lines);
    EXPECT_TRUE(Has(lines, "Sicherheitsbeiwert \xC0\xCE\\M2\xCEr = \xC0\xCE\\Mu\xCEr = 1.10")) << Joined(lines);
    EXPECT_TRUE(Has(lines, "Zugtragfähigkeit gesamt:  N\xCE\\Rd,1\xCEr")) << Joined(lines);
    // The infinite bending resistance does not count.
    EXPECT_LT(m.side[0].v_rd_ht, 1e19);
    EXPECT_GT(m.side[0].v_rd_ht, 0.0);

    // Without ECCS and without loads the capacity run computes nothing.
    m.eccs_design = 0;
    ASSERT_EQ(Calc_HT_Bolted_Resistance(&m, nullptr, 1, 0, nullptr, 0, 0, 0), CHECK_PASSED);
    EXPECT_EQ(m.side[0].v_rd_ht, 0.0);
    EXPECT_EQ(m.side[0].n_rd_ht, 0.0);
}

TEST_F(HtFixture, TorsionOfASingleBoltEndsTheEccsCheck)
{
    // One row with one bolt per leg: the eccentric leg force cannot be carried.
    Cleats();
    GelenkanschlSide &s = m.side[0];
    s.ht_n_z = 1;
    s.ht_e_z0 = 75;
    m.eccs_design = 1;
    Load(0, 0, 100000);
    EXPECT_EQ(Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 1, 1, 0), CHECK_FAILED);
    std::vector<std::string> lines = Lines();
    EXPECT_TRUE(Has(lines, "Nachweis der Torsion im Anschlussblech am Nebenträger")) << Joined(lines);
    EXPECT_EQ(s.v_rd_ht, 0.0);
    EXPECT_EQ(s.n_rd_ht, 0.0);
    // Without ECCS the legs are checked in bending with shear instead of plain shear.
    m.eccs_design = 0;
    EXPECT_EQ(Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 1, 1, 0), CHECK_PASSED);
    lines = Lines();
    EXPECT_TRUE(Has(lines, "Winkelschenkel 2 mit Biegung und Schub")) << Joined(lines);
    EXPECT_FALSE(Has(lines, "Winkelschenkel 2 mit Schub")) << Joined(lines);
}

TEST_F(HtFixture, ContactPressureTurnsTheGroupAboutTheContactPoint)
{
    // b_D = t_2 + t_1/tan 60° + r·c_α - s = 10 + 5.77 + 12 · 0.4226 - 10 = 10.85 mm.
    Cleats();
    m.no_contact_pressure = 0;
    m.side[0].s = 10;
    Load(0, 0, 100000);
    ASSERT_EQ(Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 2, 1, 0), CHECK_PASSED);
    const std::vector<std::string> lines = Lines();
    EXPECT_TRUE(Has(lines, "\xCE_Kontaktpressung\xCEr")) << Joined(lines);
    // 10.85 mm would give A_D = 10.85 · 13.7 = 1.4865 cm² and 34.83 / (1.4865 · 23.5) = 0.997 beside the
    // ratio 0.998: b_D takes the digit it needs.
    EXPECT_TRUE(Has(lines, "10.00 + 5.7735 + 5.0718 - 10.00 = 10.845 mm (\xBA = 60\xF8)")) << Joined(lines);
    EXPECT_TRUE(Has(lines, "Punktequerschnitt:")) << Joined(lines);
    // Either a contact area was found or the group turns about its centroid; both are said.
    EXPECT_TRUE(Has(lines, "Kontaktpressung vorhanden") || Has(lines, "ohne Kontaktpressung")) << Joined(lines);
    EXPECT_GT(m.side[0].v_rd_ht, 0.0);

    // A gap wider than the contact width: no contact pressure.
    m.side[0].s = 30;
    ASSERT_EQ(Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 2, 1, 0), CHECK_PASSED);
    const std::vector<std::string> gap = Lines();
    EXPECT_TRUE(Has(gap, "Breite der Kontaktfläche b\xCE\\D\xCEr")) << Joined(gap);
    EXPECT_TRUE(Has(gap, "ohne Kontaktpressung (\xBA = 60\xF8)")) << Joined(gap);
}

TEST_F(HtFixture, RequiredThicknessFromTheWebBearing)
{
    // The required web thickness scales the actual one by min V_Rd / V_Rd,b; below 3 mm it is 3.
    Cleats();
    m.required_thickness_mode = 1;
    Load(0, 0, 100000);
    const double ty = 3e6 * 35 / 2450;
    const double v_b = 100000 / (ty / Bearing(2.5, 1.0, 8.6)); // the horizontal bearing governs
    struct Case {
        double min_v, t_req;
        bool continued;
    } cases[] = {
        {200000, 200000 * 8.6 / v_b, false},
        {50000, 3.0, true}, // 50 · 8.6 / 288.96 = 1.49 mm
    };
    for (const Case &c : cases) {
        r.min_v_rd[0] = c.min_v;
        ASSERT_EQ(Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 1, 0, 1), CHECK_PASSED);
        const std::vector<std::string> lines = Lines();
        EXPECT_NEAR(r.t_req[0], c.t_req, 1e-9) << c.min_v;
        EXPECT_TRUE(Has(lines, "Erforderliche Blechdicke des Trägerstegs")) << Joined(lines);
        EXPECT_EQ(Has(lines, "  < 3.0 mm  \x88  erf t\xCE\\u\xCEr = 3.0 mm"), c.continued) << Joined(lines);
        EXPECT_FALSE(Has(lines, "Schrauben mit Abscheren")) << Joined(lines);
    }
    // In the normal run the main beam's bearing is left to the required thickness.
    ASSERT_EQ(Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 1, 0, 0), CHECK_PASSED);
    EXPECT_FALSE(Has(Lines(), "Trägersteg (HT) mit Lochleibung"));
    // Without the model's switch the mode does nothing.
    m.required_thickness_mode = 0;
    r.t_req[0] = 0;
    m.side[0].v_rd_ht = 5;
    ASSERT_EQ(Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 1, 0, 1), CHECK_PASSED);
    EXPECT_EQ(r.t_req[0], 0.0);
    EXPECT_EQ(m.side[0].v_rd_ht, 5.0);
}

TEST_F(HtFixture, WhatCannotBeJudgedFails)
{
    struct Case {
        const char *what;
        void (*spoil)(GelenkanschlModel *, GelenkanschlResult *);
    } cases[] = {
        {"no gamma_M2", [](GelenkanschlModel *m, GelenkanschlResult *) { m->partial_factors.gamma_M2 = 0; }},
        {"NaN shear", [](GelenkanschlModel *, GelenkanschlResult *r) { r->vz_ed[0] = NAN; }},
        {"NaN normal force", [](GelenkanschlModel *, GelenkanschlResult *r) { r->n_ed[0] = NAN; }},
        {"negative thickness", [](GelenkanschlModel *m, GelenkanschlResult *) { m->side[0].end_plate.t = -10; }},
        {"too many rows", [](GelenkanschlModel *m, GelenkanschlResult *) { m->side[0].ht_n_z = 22; }},
        // a resistance of 0 under load: the secondary beam's web without thickness
        {"no web", [](GelenkanschlModel *m, GelenkanschlResult *) { m->side[0].nt_profile.t_w = 0; }},
        {"no bolt size", [](GelenkanschlModel *m, GelenkanschlResult *) { m->side[0].ht_fastener.size = 99; }},
    };
    for (const Case &c : cases) {
        SetUp();
        Load(0, 10000, 100000);
        c.spoil(&m, &r);
        EXPECT_EQ(Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 1, 0, 0), CHECK_FAILED) << c.what;
        const std::string text = Joined(Lines());
        EXPECT_TRUE(text.find("Fehler") != std::string::npos || text.find("Widerstand") != std::string::npos)
            << c.what << "\n" << text;
        EXPECT_EQ(Gelenkanschl_Heading_Level, 1) << c.what;
    }
}

TEST_F(HtFixture, KindsWithoutBoltsAtTheMainBeam)
{
    for (int kind : {GELENKANSCHL_FIN_PLATE, GELENKANSCHL_SEATED}) {
        m.kind = kind;
        m.side[0].v_rd_ht = m.side[0].n_rd_ht = 9;
        Load(0, 1000, 1000);
        EXPECT_EQ(Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 2, 1, 0), CHECK_PASSED) << kind;
        EXPECT_EQ(m.side[0].v_rd_ht, 0.0) << kind;
        EXPECT_EQ(m.side[0].n_rd_ht, 0.0) << kind;
        EXPECT_TRUE(Lines().empty()) << kind;
    }
    // An absent side is left alone.
    m.side[1].v_rd_ht = 9;
    EXPECT_EQ(Calc_HT_Bolted_Resistance(&m, &r, 0, 1, out.f, 2, 1, 0), CHECK_PASSED);
    EXPECT_EQ(m.side[1].v_rd_ht, 9.0);
}

TEST(GelenkHt, SmallestPitch)
{
    GelenkanschlSide s{};
    s.ht_n_z = 1;
    EXPECT_EQ(Get_HT_Min_Pitch(&s), 0.0);
    s.ht_n_z = 4;
    s.ht_p_z[0] = 0;   // a missing first pitch is replaced by the next
    s.ht_p_z[1] = 80;
    s.ht_p_z[2] = 70;
    EXPECT_EQ(Get_HT_Min_Pitch(&s), 70.0);
}

TEST_F(HtFixture, ColumnFlangeWithFourBoltsPerRow)
{
    // A 300 mm wide end plate with rows of four (e_x,0 = 35, p_x = 60: w = 115, w_i = 55 mm) on the
    // flange of an HE 300 B column.
    I_Profile(&m.ht_profile, 300, 300, 11, 19, 27);
    m.ht_support = GELENKANSCHL_HT_FLANGE;
    GelenkanschlSide &s = m.side[0];
    s.end_plate.b = 300;
    s.ht_n_x = 4;
    s.ht_p_x = 60;
    Load(0, 100000, 200000);
    ASSERT_EQ(Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 2, 0, 0), CHECK_PASSED);
    const std::vector<std::string> lines = Lines();

    EXPECT_TRUE(Has(lines, "Stützenflansch (HT) mit Lochleibung")) << Joined(lines);
    EXPECT_TRUE(Has(lines, "Stützenflansch (HT) mit Biegung (Grundkomponente 4, EN 1993-1-8 Tab. 6.1)"))
        << Joined(lines);
    EXPECT_TRUE(Has(lines, "4 Schrauben je Reihe: Es werden nur 2 Innenschrauben je Reihe berücksichtigt."))
        << Joined(lines);
    EXPECT_TRUE(Has(lines, "Tragfähigkeit eines Stützenflanschs mit Biegung (gesamt)")) << Joined(lines);
    // Each row's and each group's tension check names its row or group, so
    // that a page break after the row's heading leaves the check its label.
    for (const char *label : {"Grenzzugkraft des T-Stummelflanschs (Reihe 1)",
                              "Grenzzugkraft des T-Stummelflanschs (Reihe 2)",
                              "Grenzzugkraft des T-Stummelflanschs (Schraubengruppe 1)"})
        EXPECT_TRUE(Has(lines, label)) << label << "\n" << Joined(lines);
    // Block tearing with four bolts: b_net = e_x,0 + p_x - 3·d_0/2 = 62 mm, A_nt = 2·10·62 mm².
    EXPECT_TRUE(Has(lines, "b\xCE\\net\xCEr = e\xCE\\x,0\xCEr + p\xCE\\x\xCEr - 3" + std::string(OLI_Mult_Dot) +
                               "d\xCE\\0\xCEr/2 = 62.0 mm"))
        << Joined(lines);
    // 12 bolts in shear and in tension.
    const std::vector<double> v = Totals(lines, "Querkrafttragfähigkeit", 'V');
    ASSERT_FALSE(v.empty());
    EXPECT_DOUBLE_EQ(v[0], Printed_Down(12 * 0.6 * 400 * 245 / 1.25 * 0.001));
    const std::vector<double> n = Totals(lines, "Normalkrafttragfähigkeit", 'N');
    ASSERT_EQ(n.size(), 4u) << Joined(lines);
    EXPECT_DOUBLE_EQ(n[0], Printed_Down(12 * 0.9 * 400 * 245 / 1.25 * 0.001));
    EXPECT_GT(n[1], 0.0) << Joined(lines); // the end plate in bending
    EXPECT_GT(n[3], 0.0) << Joined(lines); // the secondary beam's web
    // At level 2 the column flange's total stands under its own bold line.
    EXPECT_TRUE(Has(lines, "N\xCE\\Rd,3\xCEr = ")) << Joined(lines);
    EXPECT_GT(m.side[0].n_rd_ht, 0.0);
}

TEST_F(HtFixture, ColumnFlangeRowsLimitedByEveryGroup)
{
    // A flange 200 x 10 (t_w 7, r 12) under the 150 mm plate, M20 4.6, no free end: e = (200 -
    // 150)/2 + 35 = 60, m = (200 - 7)/2 - 0.8·12 - 60 = 26.9 mm, n = 1.25 m. Mode 2 governs each
    // T-stub (a row's mode 1 is 199.1 kN); Table 6.4, nc: a row alone 4m + 1.25e = 182.6 mm
    // (F), two rows 60 mm apart 2(2m + 0.625e + 30) = 242.6 mm (F_60 = 203.9 kN); groups
    // across the 300 mm pitch limit nothing further (rows 1-3 at 300/60: 542.6 mm, 340.5 kN
    // against 2F + (F_60 - F)).
    //   rows at 300 and 60 mm: row 3 keeps F_60 - F, the flange F + F_60 = 317.7 kN (the
    //     groups from the first row alone gave 340.5 kN);
    //   rows at 60, 300 and 60 mm: rows 2 and 4 keep F_60 - F, the flange 2 F_60 = 407.8 kN
    //     (the largest excess of one group alone gave 430.6 kN).
    const double mm = 26.9, e = 60, n = 1.25 * mm, f_t = 0.9 * 400 * 245 / 1.25;
    auto mode_2 = [&](double l, int rows) {
        return std::fmin((2 * 0.25 * l * 10 * 10 * 235 + n * 2 * rows * f_t) / (mm + n), 2 * rows * f_t);
    };
    const double row = mode_2(4 * mm + 1.25 * e, 1), close = mode_2(2 * (2 * mm + 0.625 * e + 30), 2);
    struct {
        int rows;
        double p[3], l_p, total;
    } cases[] = {
        {3, {300, 60, 0}, 440, row + close},
        {4, {60, 300, 60}, 500, 2 * close},
    };
    EXPECT_NEAR(cases[0].total, 317.7e3, 0.05e3);
    EXPECT_NEAR(cases[1].total, 407.8e3, 0.05e3);
    for (auto &k : cases) {
        SCOPED_TRACE(k.rows);
        SetUp();
        I_Profile(&m.ht_profile, 300, 200, 7, 10, 12);
        m.ht_support = GELENKANSCHL_HT_FLANGE;
        ASSERT_EQ(End_Plate_Rows(k.rows, k.p, k.l_p), CHECK_PASSED);
        const std::vector<std::string> lines = Lines();
        char text[80];
        std::snprintf(text, sizeof text, "N\xCE\\Rd,3\xCEr = %.1lf kN", Printed_Down(k.total * 0.001));
        EXPECT_TRUE(Has(lines, text)) << text << "\n" << Joined(lines);
        std::snprintf(text, sizeof text, "F\xCE\\ep,Rd,%d-%d\xCEr = %.2lf kN", k.rows - 1, k.rows, close * 0.001);
        EXPECT_TRUE(Has(lines, text)) << text << "\n" << Joined(lines);
    }
}

TEST_F(HtFixture, EndPlateRowsLimitedByEveryGroup)
{
    // The plate 500 x 150 x 10 beside a web t_w = 12 (a_w = 4), M20 4.6, e_x,0 = 35, free ends
    // e_z,0 = e_z,u = 40: m = (150 - 12)/2 - 0.8·√2·4 - 35 = 29.47 mm, e = n = 35 mm.
    // EN 1993-1-8 Table 6.6, mode 1 with e_w = d_w/4:
    //   rows alone: end rows min(4m + 1.25e, 2m + 0.625e + e_1) = 120.8 mm, inner rows 4m + 1.25e;
    //   a group's end row at a free end min(2m + 0.625e + p/2, e_1 + p/2), elsewhere
    //   2m + 0.625e + p/2; an inner row p, the mean of its two pitches.
    // Rows at 60, 300 and 60 mm: the groups 1-2 and 3-4 (e_1 + 30 + 2m + 0.625e + 30 =
    // 180.8 mm, F_12 = 186.2 kN) lower rows 2 and 4; the rows so limited carry 2·F_12 =
    // 372.3 kN. Rows alone give 409.4 kN, the group of all rows (500 mm) 397.5 kN, as the
    // plate showed with that group alone.
    const double mm = (150 - 12) / 2.0 - 0.8 * std::sqrt(2.0) * 4 - 35, e = 35, n = 35, e_w = 37 / 4.0;
    const double f_t = 0.9 * 400 * 245 / 1.25;
    auto tstub = [&](double l, int rows) {
        const double M = 0.25 * l * 10 * 10 * 235;
        const double f1 = (8 * n - 2 * e_w) * M / (2 * mm * n - e_w * (mm + n));
        const double f2 = (2 * M + n * 2 * rows * f_t) / (mm + n);
        return std::fmin(f1, std::fmin(f2, 2 * rows * f_t));
    };
    const double other_end = 2 * mm + 0.625 * e + 30, free_end = std::fmin(other_end, 40 + 30.0);
    const double F_12 = tstub(free_end + other_end, 2);
    const double F_end = tstub(std::fmin(4 * mm + 1.25 * e, 2 * mm + 0.625 * e + 40), 1);
    const double F_inner = tstub(4 * mm + 1.25 * e, 1);
    EXPECT_NEAR(F_12, 186.2e3, 0.05e3);
    EXPECT_NEAR(2 * F_end + 2 * F_inner, 409.4e3, 0.05e3);
    EXPECT_NEAR(tstub(500, 4), 397.5e3, 0.05e3);
    // The bolts' tension per unit of N, k_Q, of the T-stub governing a row: in mode 2 the bolts
    // carry 2·rows·F_t,Rd at F; in mode 1 with e_w (Table 6.2 method 2) the mechanism whose
    // moments at the web, B·m - Q(m + n) = M, and at the bolt line, Q·n - B·e_w/2 = M, give
    // F_1 = 2(B - Q) = (8n - 2e_w)M/(2mn - e_w(m + n)) has 2B/F_1 = 2(m + 2n)/(4n - e_w).
    const double mode_1 = 2 * (mm + 2 * n) / (4 * n - e_w);
    // Three rows at 60 mm (l_p = 200): the group 1-2 lowers row 2, the group of all rows
    // (70 + 60 + 70 = 200 mm, mode 1) caps the sum as with that group alone; its rows
    // carry its resistance, so its k_Q holds for all bolts.
    const double F_all_3 = tstub(200, 3);
    EXPECT_NEAR(F_all_3, 209.5e3, 0.05e3);
    // A governing group's resistance prints rounded down, as the total it limits.
    const auto down = [](double f) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", Printed_Down(f * 0.001));
        return std::string(text);
    };
    struct {
        int rows;
        double p[3], l_p, total, k_Q;
        std::string governs;
    } cases[] = {
        {4,
         {60, 300, 60},
         500,
         2 * F_12,
         8 * f_t / (2 * F_12),
         "maßgebend: Gruppe R1-R2 (F\xCE\\t,ep,Rd,1-2\xCEr = " + down(F_12) + " kN), Gruppe R3-R4"},
        {3,
         {60, 60, 0},
         200,
         F_all_3,
         mode_1,
         "maßgebend: Gruppe R1-R2 (F\xCE\\t,ep,Rd,1-2\xCEr = " + down(F_12) +
             " kN), Gruppe R1-R3 (F\xCE\\t,ep,Rd,1-3\xCEr = " + down(F_all_3) + " kN)"},
        // Two rows 300 mm apart: the group (2·(2m + 0.625e + 150) = 461.6 mm) limits nothing;
        // the rows alone in mode 2.
        {2, {300, 0, 0}, 380, 2 * F_end, 4 * f_t / (2 * F_end), "maßgebend: Schraubenreihen einzeln"},
    };
    for (auto &k : cases) {
        SCOPED_TRACE(k.rows);
        SetUp();
        ASSERT_EQ(End_Plate_Rows(k.rows, k.p, k.l_p), CHECK_PASSED);
        const std::vector<std::string> lines = Lines();
        // The total with the rows' shares it adds up.
        EXPECT_TRUE(Has_Row_Sum(lines, Printed_Down(k.total * 0.001))) << k.total << "\n" << Joined(lines);
        bool found = false;
        for (const std::string &l : lines)
            found = found || l.find(k.governs) != std::string::npos;
        EXPECT_TRUE(found) << k.governs << "\n" << Joined(lines);
        EXPECT_NEAR(m.side[0].ht_tension[0].prying, k.k_Q, 1e-3);
    }
    // 21 rows at 60 mm: more rows than a T-stub takes. No resistance, not the rows' sum
    // without the groups.
    SetUp();
    GelenkanschlSide &s = m.side[0];
    s.ht_n_z = 21;
    s.end_plate.l = 80 + 20 * 60;
    std::fill(s.ht_p_z, s.ht_p_z + 20, 60.0);
    Load(0, 100000, 0);
    EXPECT_EQ(Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 1, 0, 0), CHECK_FAILED);
    const std::vector<std::string> lines = Lines();
    bool refused = false;
    for (const std::string &l : lines)
        refused = refused ||
                  (l.find("N\xCE\\Rd,2\xCEr") != std::string::npos && l.find("nicht ermittelbar") != std::string::npos);
    EXPECT_TRUE(refused) << Joined(lines);
    EXPECT_EQ(s.n_rd_ht, 0.0);
}

TEST_F(HtFixture, EndPlatePrintLines)
{
    // The lines of the end plate at level 1 as the print list shows them (values in kN).
    Load(0, 50000, 200000);
    ASSERT_EQ(Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 1, 0, 0), CHECK_PASSED);
    const std::vector<std::string> lines = Lines();
    const std::string D = OLI_Mult_Dot, V = OLI_Value_Dot;
    const std::string expected[] = {
        "\xCE" "HSchrauben mit Abscheren\xCEr",
        "für Abscheren mit Zug:  U\xCE\\v\xCEr = V\xCE\\z,Ed\xCEr / V\xCE\\Rd,1\xCEr = 200.0 / 282.2 = 0.709",
        "Querkrafttragfähigkeit gesamt:  V\xCE\\Rd,1\xCEr = n" + D + "F\xCE\\v,Rd\xCEr = 6" + V + "47.04 = 282.2 kN",
        "\xCE" "HStirnplatte mit Lochleibung\xCEr",
        "Querkrafttragfähigkeit gesamt:  V\xCE\\Rd,2\xCEr = n" + D + "F\xCE\\b,Rd\xCEr = 6" + V + "87.27 = 523.6 kN",
        "\xCE" "HTrägersteg (HT) mit Lochleibung\xCEr",
        "\xCE" "HStirnplatte mit Zug und Schub (Blockversagen)\xCEr",
        "Querkrafttragfähigkeit gesamt:  V\xCE\\Rd,4\xCEr = 2" + D + "V\xCE\\eff,Rd\xCEr = 423.1 kN",
        "\xCE" "HStirnplatte mit Biegung und Schub\xCEr",
        "Querkrafttragfähigkeit gesamt:  V\xCE\\Rd,5\xCEr = 2" + D + "min(V\xCE\\Rd,\xCC\xCEr,V\xCE\\Rd,\xD6\xCEr) = 2" + D +
            "min(429.81,180.90) = 361.8 kN",
        "\xCE" "HTrägersteg (NT) mit Schub (neben der Schweißnaht)\xCEr",
        "Querkrafttragfähigkeit gesamt:  V\xCE\\Rd,6\xCEr = 192.6 kN",
        "\xCE" "BQuerkrafttragfähigkeit: min V\xCE\\Rd,p\xCEr\xCE" "B = V\xCE\\Rd,6\xCEr\xCE" "B = 192.6 kN\xCEr",
        "\xCE" "HSchrauben mit Zug\xCEr",
        "Normalkrafttragfähigkeit gesamt:  N\xCE\\Rd,1\xCEr = n" + D + "F\xCE\\t,Rd\xCEr = 6" + V + "70.56 = 423.3 kN",
        "für Abscheren mit Zug:  U\xCE\\t\xCEr = N\xCE\\Ed\xCEr / N\xCE\\Rd,1\xCEr = 50.0 / 423.3 = 0.118",
        "\xCE" "HStirnplatte mit Biegung\xCEr",
        "\xCE" "HTrägersteg (NT) mit Zug\xCEr",
    };
    // In this order, other lines (the components' own) between them.
    size_t at = 0;
    for (const std::string &e : expected) {
        while (at < lines.size() && lines[at] != e)
            ++at;
        EXPECT_LT(at, lines.size()) << "missing or out of order: " << e << "\n" << Joined(lines);
        if (at == lines.size())
            break;
    }
}

TEST_F(HtFixture, TransverseForceEntersTheEndPlateBolts)
{
    // Two rows of two M24 4.6 bolts with the shank in the shear plane:
    // n·F_v,Rd = 4 · 0.6 · 400 · (π·24²/4) / 1.25 = 347.4 kN. V_z,Ed = 300 kN
    // and V_y,Ed = 200 kN: the bolts carry (300² + 200²)^1/2 = 360.6 kN,
    // U = 360.6 / 347.4 = 1.038 (V_z alone: 300 / 347.4 = 0.863).
    GelenkanschlSide &s = m.side[0];
    Set_Bolt_Size(&s.ht_fastener, BoltSize::M24);
    ASSERT_EQ(Check_Fastener(&s.ht_fastener, nullptr, 0), CHECK_PASSED);
    s.ht_bolt_option = 0;
    s.ht_n_z = 2;
    s.ht_p_z[0] = 120;
    s.ht_p_z[1] = 0;
    const double v_rd1 = 4 * 0.6 * 400 * (PI * 24 * 24 / 4) / 1.25;
    Load(0, 0, 300000, 200000);
    (void)Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 1, 0, 0);
    std::vector<std::string> lines = Lines();
    ASSERT_DOUBLE_EQ(Totals(lines, "Querkrafttragfähigkeit", 'V').at(0), Printed_Down(v_rd1 * 0.001)) << Joined(lines);
    EXPECT_NEAR(r.u_bolt_shear[0], std::hypot(300000.0, 200000.0) / v_rd1, 1e-9);
    EXPECT_NEAR(r.u_bolt_shear[0], 1.038, 0.0005);
    EXPECT_GE(r.u_shear[0], r.u_bolt_shear[0]); // the side fails
    EXPECT_TRUE(Has(lines,
                    "U\xCE\\v\xCEr = (V\xCE\\z,Ed\xCEr\xFD + V\xCE\\y,Ed\xCEr\xFD)\xCE/1/2\xCEr / V\xCE\\Rd,1\xCEr = "
                    "360.6 / 347.4 = 1.038"))
        << Joined(lines);
    // The main beam's web in bearing takes V_y with the distances exchanged.
    EXPECT_TRUE(Has(lines, "mit V\xCE\\y,Ed\xCEr:  n")) << Joined(lines);

    // Without V_y the bolts see V_z alone, and the line keeps its form.
    std::memset(&r, 0, sizeof r);
    Load(0, 0, 300000);
    (void)Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 1, 0, 0);
    lines = Lines();
    EXPECT_NEAR(r.u_bolt_shear[0], 300000 / v_rd1, 1e-9);
    // V_Rd,1 rounded down with the digits that give the ratio: 300/347.4 would give 0.864
    EXPECT_TRUE(Has(lines, "U\xCE\\v\xCEr = V\xCE\\z,Ed\xCEr / V\xCE\\Rd,1\xCEr = 300.0 / 347.43 = 0.863"))
        << Joined(lines);
    EXPECT_FALSE(Has(lines, "mit V\xCE\\y,Ed")) << Joined(lines);
}

TEST_F(HtFixture, TransverseForceEntersTheCleatBolts)
{
    // Each leg takes half: V_z = 50 kN at y_F = t_w/2 = 3.55 mm, V_y = 25 kN
    // level with the bolts' centroid. The bolts (2 rows at 70 mm) sit at
    // w = 100 + 3.55 - 40 = 63.55 mm: M = 50 kN · 60 mm = 3 kNm gives
    // T_y = 3e6 · 35 / (2 · 35²) = 42.86 kN, T_z = 25 kN; V_y adds 12.5 kN
    // to T_y of each bolt: T = ((42.86 + 12.5)² + 25²)^1/2 = 60.74 kN against
    // F_v,Rd = 0.6 · 400 · 314.16 / 1.25 = 60.32 kN: U = 1.007 (V_z alone:
    // 49.62 / 60.32 = 0.823).
    Cleats();
    const double f_v = 0.6 * 400 * (PI * 20 * 20 / 4) / 1.25, t_y = 3e6 * 35 / (2 * 35.0 * 35.0);
    Load(0, 0, 100000);
    (void)Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 1, 0, 0);
    (void)Lines();
    EXPECT_NEAR(r.u_bolt_shear[0], std::hypot(t_y, 25000.0) / f_v, 1e-3);
    std::memset(&r, 0, sizeof r);
    Load(0, 0, 100000, 50000);
    (void)Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 1, 0, 0);
    (void)Lines();
    EXPECT_NEAR(r.u_bolt_shear[0], std::hypot(t_y + 12500.0, 25000.0) / f_v, 1e-3);
    EXPECT_GT(r.u_shear[0], 1.0);
}

TEST_F(HtFixture, EndPlateInTensionIsATStubWithFreeEnds)
{
    // The plate 200 x 150 x 10 with 3 rows (e_z,0 = e_z,u = 40, p = 60) of M20 4.6: one T-stub
    // with free ends. m = (b - t_w)/2 - 0.8·√2·a_w - e_x,0, e = n = 35 mm, e_w = d_w/4 = 37/4 mm.
    Load(0, 100000, 0);
    ASSERT_EQ(Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 2, 0, 0), CHECK_PASSED);
    const std::vector<std::string> lines = Lines();
    const double mm = (150 - 7.1) / 2 - 0.8 * std::sqrt(2.0) * 4 - 35, e = 35, n = 35, e_w = 37 / 4.0;
    const double f_t = 0.9 * 400 * 245 / 1.25; // k_2 = 0.9
    // F_T,Rd = min(mode 1 with e_w, mode 2, mode 3) of a T-stub of `rows` rows and length l.
    auto tstub = [&](double l, int rows) {
        const double M = 0.25 * l * 10 * 10 * 235 / 1.0;
        const double f1 = (8 * n - 2 * e_w) * M / (2 * mm * n - e_w * (mm + n));
        const double f2 = (2 * M + n * 2 * rows * f_t) / (mm + n);
        return std::fmin(f1, std::fmin(f2, 2 * rows * f_t));
    };
    // Rows alone: the end rows min(4m + 1.25e, 2m + 0.625e + e_1) (under the circular patterns),
    // the inner row 4m + 1.25e.
    const double l_end = std::fmin(4 * mm + 1.25 * e, 2 * mm + 0.625 * e + 40);
    const double l_inner = 4 * mm + 1.25 * e;
    const double single = 2 * tstub(l_end, 1) + tstub(l_inner, 1);
    // The group of all rows: (e_1 + p/2) + p + (e_1 + p/2) = 200 mm = l_p.
    const double group = tstub(200, 3);
    ASSERT_LT(group, single);
    const std::vector<double> t = Totals(lines, "Normalkrafttragfähigkeit", 'N');
    ASSERT_EQ(t.size(), 3u) << Joined(lines);
    EXPECT_DOUBLE_EQ(t[0], Printed_Down(6 * f_t * 0.001));
    EXPECT_DOUBLE_EQ(t[1], Printed_Down(group * 0.001)) << Joined(lines);
    EXPECT_TRUE(Has_Row_Sum(lines, Printed_Down(group * 0.001))) << group << "\n" << Joined(lines);
    char end_row[160];
    std::snprintf(end_row, sizeof end_row,
                  "\xB2l\xCE\\eff,1\xCEr = l\xCE\\eff,1\xCEr = min(l\xCE\\eff,nc\xCEr, l\xCE\\eff,cp\xCEr) = %.1lf mm", l_end);
    EXPECT_TRUE(Has(lines, end_row)) << Joined(lines);
    EXPECT_TRUE(Has(lines, "\xB2l\xCE\\eff,1\xCEr = min(\xB2l\xCE\\eff,nc\xCEr, \xB2l\xCE\\eff,cp\xCEr) = 200.0 mm"))
        << Joined(lines);
    // The secondary beam's web over the group's length, once: 200·t_w·f_y/γM0.
    EXPECT_DOUBLE_EQ(t[2], Printed_Down(200 * 7.1 * 235 * 0.001));
    EXPECT_TRUE(Has(lines, "N\xCE\\Rd,3\xCEr = F\xCE\\t,wb,Rd\xCEr = ")) << Joined(lines);
    EXPECT_NEAR(m.side[0].n_rd_ht, group, 1.0);

    // A plate too narrow for the washers: m < d_p/2. The reason, no resistance, no web check
    // and no governing value.
    m.side[0].end_plate.b = 80;
    m.side[0].ht_e_x0 = 20;
    m.side[0].n_rd_ht = 0;
    EXPECT_EQ(Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 1, 0, 0), CHECK_FAILED);
    const std::vector<std::string> bad = Lines();
    EXPECT_TRUE(Has(bad, "Abstand der Schraubenachse zum Steganschnitt m = ")) << Joined(bad);
    EXPECT_TRUE(Has(bad, "wirksame Länge des äquivalenten T-Stummels nicht ermittelbar !")) << Joined(bad);
    EXPECT_TRUE(Has(bad, "N\xCE\\Rd,2\xCEr")) << Joined(bad);
    EXPECT_FALSE(Has(bad, "Trägersteg (NT) mit Zug")) << Joined(bad);
    EXPECT_FALSE(Has(bad, "min N\xCE\\Rd")) << Joined(bad);
    EXPECT_EQ(m.side[0].n_rd_ht, 0.0);
}

TEST_F(HtFixture, EccentricBlockTearingOfAnEndPlate)
{
    // A 400 mm wide plate: w = 200 - 35 = 165 mm, p_22 = 2w = 330 mm, l_p = 200 < 1.36·p_22 with
    // three rows: eccentric, 0.5·A_nt. A_nt = t·(e_x,0 - d_0/2) = 240 mm², A_nv = 1050 mm².
    m.eccs_design = 1;
    m.side[0].end_plate.b = 400;
    Load(0, 0, 100000);
    (void)Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 2, 0, 0);
    const std::vector<std::string> lines = Lines();
    const std::string D = OLI_Mult_Dot;
    size_t at = 0;
    while (at < lines.size() && lines[at].find("Blockversagen") == std::string::npos)
        ++at;
    ASSERT_LT(at, lines.size()) << Joined(lines);
    EXPECT_TRUE(Has(lines, "Zug: A\xCE\\nt\xCEr = t\xCE\\p\xCEr" + D + "b\xCE\\net\xCEr = 2.40 cm²")) << Joined(lines);
    const double v = 2 * (0.5 * 240 * 360 / 1.25 + 1050 * 235 / SQ3);
    const std::string head = "Querkrafttragfähigkeit gesamt:  V\xCE\\Rd,";
    while (at < lines.size() && lines[at].find(head) == std::string::npos)
        ++at;
    ASSERT_LT(at, lines.size()) << Joined(lines);
    EXPECT_NE(lines[at].find("= 2" + D + "V\xCE\\eff,Rd\xCEr = "), std::string::npos) << lines[at];
    EXPECT_DOUBLE_EQ(std::strtod(lines[at].c_str() + lines[at].rfind(" = ") + 3, nullptr), Printed_Down(v * 0.001))
        << lines[at];
}

// Under each heading the component's own line shows the value of its own
// check (hand values, not the totals): a record printed under the wrong
// heading, or the gross one for the net, reads wrong here though every total
// is right. Lines of resistances cut down to two decimals (plate shear) or
// rounded (the others).
TEST_F(HtFixture, EachComponentLineShowsItsOwnCheck)
{
    struct Case {
        const char *what;
        int eccs;
        double plate_b;          // 0: the fixture's
        const char *heading, *line;
        double v;                // N
        bool down;
    };
    const double w_el = 10 * 200.0 * 200 / 6;
    const Case cases[] = {
        {"EN block tearing", 0, 0, "Stirnplatte mit Zug und Schub (Blockversagen)", "Schubwiderstand V",
         240 * 360 / 1.25 + 1050 * 235 / SQ3, false},
        {"EN bending", 0, 0, "Stirnplatte mit Biegung und Schub", "Querkrafttragfähigkeit V\xCE\\Rd,\xCC",
         235 * w_el / 36.45, false},
        {"EN shear", 0, 0, "Stirnplatte mit Biegung und Schub", "Querkrafttragfähigkeit V\xCE\\Rd,\xD6",
         235 * (2.0 / 3 * 200 * 10) / SQ3, false},
        {"web beside the weld", 0, 0, "Trägersteg (NT) mit Schub (neben der Schweißnaht)",
         "Schubtragfähigkeit V", 235 * 7.1 * 200 / SQ3, true},
        {"ECCS gross shear", 1, 0, "Stirnplatte mit Schub (Brutto)", "Schubtragfähigkeit V",
         235 * 10 * 200 / SQ3, true},
        {"ECCS net shear", 1, 0, "Stirnplatte mit Schub (Netto)", "Schubtragfähigkeit V",
         360 * 10 * (200 - 3 * 22) / (SQ3 * 1.25), true},
        // w = 165 mm, p_22 = 330 mm > l_p/1.36: b' = (330 - 7.1)/2
        {"ECCS bending", 1, 400, "Stirnplatte mit Biegung und Schub", "Querkrafttragfähigkeit V\xCE\\Rd\xCEr = M",
         235 * w_el / ((330 - 7.1) / 2), false},
    };
    for (const Case &k : cases) {
        SetUp();
        m.eccs_design = k.eccs;
        if (k.plate_b > 0)
            m.side[0].end_plate.b = k.plate_b;
        Load(0, 0, 100000);
        (void)Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 1, 0, 0);
        const std::vector<std::string> lines = Lines();
        size_t at = 0;
        while (at < lines.size() && lines[at].find(k.heading) == std::string::npos)
            ++at;
        while (at < lines.size() && lines[at].rfind(k.line, 0) != 0)
            ++at;
        ASSERT_LT(at, lines.size()) << k.what << "\n" << Joined(lines);
        const double kn = k.down ? std::floor(k.v * 0.1 + 1e-9) / 100.0 : k.v * 0.001;
        char value[32];
        std::snprintf(value, sizeof value, " = %.2lf kN", kn);
        EXPECT_NE(lines[at].find(value), std::string::npos) << k.what << ": " << value << "\n" << lines[at];
    }
}

TEST_F(HtFixture, BearingBoltsAtLevelTwoWithoutEmptyLines)
{
    // Each bolt's lines at level 2 follow the bolt's number without an empty line after them.
    Cleats();
    Load(0, 0, 100000);
    ASSERT_EQ(Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 2, 0, 0), CHECK_PASSED);
    End_OLI_Para(out.f);
    const std::string text = out.text();
    const size_t bolt = text.find("Schraube 1: \xCEt\n");
    ASSERT_NE(bolt, std::string::npos) << text;
    const size_t end = text.find("Querkrafttragfähigkeit gesamt", bolt);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(text.substr(bolt, end - bolt).find("\n\n"), std::string::npos) << text.substr(bolt, end - bolt);
    out.clear();
}

TEST_F(HtFixture, WebBearingNamesTheDirectionAndTheDistancesOfEachBlock)
{
    // The cleats' bolts in the main beam web: 2 rows at p = 70 mm, the two
    // legs' bolts 2w = 2 · 63.55 = 127.1 mm apart, M20 in d0 = 22 mm holes,
    // no edge of the web near them. Vertically p1 = 70 mm, p2 = 127.1 mm:
    // alpha_d,i = 70/(3 · 22) - 1/4 = 0.81; horizontally the roles swap:
    // p1 = 127.1 mm, alpha_d,i = 127.1/66 - 1/4 = 1.68 (EN 1993-1-8 Table 3.4).
    Cleats();
    m.required_thickness_mode = 1;
    Load(0, 0, 100000);
    r.min_v_rd[0] = 200000;
    ASSERT_EQ(Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 2, 0, 1), CHECK_PASSED);
    const std::vector<std::string> lines = Lines();
    const std::string alpha = "in Kraftrichtung wirkend:  \xBA\xCE\\d,i\xCEr = p\xCE\\1\xCEr/(3" + std::string(OLI_Mult_Dot) +
                              "d\xCE\\0\xCEr)-1/4 = ";
    const char *heads[] = {
        "\xCE_vertikal\xCEr (T\xCE\\z,1\xCEr):  p\xCE\\1\xCEr = 70.0 mm,  p\xCE\\2\xCEr = 127.1 mm",
        "\xCE_horizontal\xCEr (T\xCE\\y,1\xCEr):  p\xCE\\1\xCEr = 127.1 mm,  p\xCE\\2\xCEr = 70.0 mm",
    };
    // alpha_d with the digits alpha_b needs for the printed F_b,Rd (0.81061)
    const char *values[] = {"0.81061", "1.68"};
    for (int k = 0; k < 2; ++k) {
        const auto head = std::find(lines.begin(), lines.end(), heads[k]);
        ASSERT_NE(head, lines.end()) << Joined(lines);
        // the block's first line after its head: alpha_d of the inner bolt
        ASSERT_NE(head + 1, lines.end());
        EXPECT_EQ(*(head + 1), alpha + values[k] + "  (innen liegende Schraube)") << Joined(lines);
    }
}

// The number after "<key>" up to the next blank, as printed; empty when the line lacks it.
std::string Number_After(const std::string &line, const std::string &key)
{
    const size_t at = line.find(key);
    if (at == std::string::npos)
        return "";
    const size_t from = at + key.size();
    return line.substr(from, line.find_first_not_of("0123456789.", from) - from);
}

int Decimals_Of(const std::string &c)
{
    const size_t dot = c.find('.');
    return dot == std::string::npos ? 0 : (int)(c.size() - dot - 1);
}

// v rounded at the decimals of the printed c reads c.
bool Reads_As(double v, const std::string &c)
{
    return !c.empty() && std::fabs(v - std::atof(c.c_str())) <= 0.5 * std::pow(10.0, -Decimals_Of(c)) * (1 + 1e-9);
}

TEST_F(HtFixture, ContactBlockFollowsFromItsPrintedNumbers)
{
    // b_D = 10 + 10/tan 60° + 12·(1 - 1/sin 60° + 1/tan 60°) - 10 = 10.8453 mm; A_D = b_D·h_D as the
    // printed b_D and h_D give it, D / (A_D·f_yd) from the printed D, A_D and f_yd = 23.5 kN/cm².
    const struct {
        double v_kn;
        int level;
        const char *area; // the hand value of A_D = b_D·h_D, where known
    } cases[] = {
        {100, 2, "b\xCE\\D\xCEr = 10.845 mm, h\xCE\\D\xCEr = 13.7 mm,  A\xCE\\D\xCEr = b\xCE\\D\xCEr\xCE/.\xCErh\xCE\\D\xCEr "
                 "= 1.4858 cm\xFD"},
        {100, 1, nullptr}, {60, 2, nullptr}, {140, 2, nullptr}, {180, 1, nullptr}, {230, 2, nullptr},
    };
    int checked = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.v_kn);
        Cleats();
        m.no_contact_pressure = 0;
        m.side[0].s = 10;
        Load(0, 0, c.v_kn * 1000);
        (void)Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, c.level, 1, 0);
        const std::vector<std::string> lines = Lines();
        if (c.area) {
            EXPECT_TRUE(Has(lines, c.area)) << Joined(lines);
        }
        for (const std::string &l : lines) {
            const std::string b = Number_After(l, "b\xCE\\D\xCEr = "), h = Number_After(l, "h\xCE\\D\xCEr = ");
            const std::string area = Number_After(l, "A\xCE\\D\xCEr = b\xCE\\D\xCEr\xCE/.\xCErh\xCE\\D\xCEr = ");
            if (!area.empty()) {
                EXPECT_TRUE(Reads_As(std::atof(b.c_str()) * std::atof(h.c_str()) * 0.01, area)) << l;
                ++checked;
            }
            const std::string key = "f\xCE\\yd\xCEr) = ";
            const size_t at = l.find(key);
            if (at == std::string::npos)
                continue;
            double d = 0, pa = 0, f = 0;
            char u[16] = "";
            ASSERT_EQ(std::sscanf(l.c_str() + at + key.size(), "%lf / (%lf \xCE/.\xCEr %lf) = %15[0-9.]", &d, &pa, &f, u),
                      4)
                << l;
            EXPECT_TRUE(Reads_As(d / (pa * f), u)) << l;
            ++checked;
        }
    }
    EXPECT_GE(checked, 8);
}

// Every number in the lines that starts with the given digits reads as
// the expected text: a value printed one way only.
void Expect_One_Way(const std::vector<std::string> &lines, const std::string &start, const std::string &expected)
{
    int seen = 0;
    for (const std::string &l : lines)
        for (size_t at = l.find(start); at != std::string::npos; at = l.find(start, at + 1)) {
            if (at > 0 && std::isdigit(static_cast<unsigned char>(l[at - 1])))
                continue; // inside another number
            const size_t end = l.find_first_not_of("0123456789.", at);
            EXPECT_EQ(l.substr(at, end - at), expected) << l;
            ++seen;
        }
    EXPECT_GE(seen, 2); // the bolt's own line and the total
}

TEST_F(HtFixture, BoltTotalOfAnEndPlateFollowsFromItsPrintedFactor)
{
    // M24 4.6 with the shank in the shear plane: F_v,Rd = 0.6 · 400 · (π·24²/4) / 1.25 = 86.85875 kN,
    // printed rounded down, in its own line as in the total. Totals are rounded down as well:
    // 12 · 86.85875 = 1042.305 → 1042.3, where 86.85 gives 1042.2 and 86.858 gives 1042.296.
    const struct {
        int rows;
        bool eccs;
        const char *factor, *line;
    } cases[] = {
        {4, true, "86.85", "= 0.8 \xCE/.\xCEr 8 \xCE/.\xCEr 86.85 = 555.8 kN"}, // 555.896; 555.84
        {5, false, "86.85", "= 10 \xCE/.\xCEr 86.85 = 868.5 kN"},                  // 868.5875; 868.5
        {2, false, "86.85", "= 4 \xCE/.\xCEr 86.85 = 347.4 kN"},                   // 347.435; 347.4
        {6, false, "86.8587", "= 12 \xCE/.\xCEr 86.8587 = 1042.3 kN"},             // 1042.3044
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rows);
        GelenkanschlSide &s = m.side[0];
        Set_Bolt_Size(&s.ht_fastener, BoltSize::M24);
        ASSERT_EQ(Check_Fastener(&s.ht_fastener, nullptr, 0), CHECK_PASSED);
        s.ht_bolt_option = 0;
        s.ht_n_z = c.rows;
        for (int i = 0; i < c.rows - 1; ++i)
            s.ht_p_z[i] = 70;
        s.end_plate.l = 80 + 70 * (c.rows - 1);
        m.eccs_design = c.eccs;
        Load(0, 0, 100000);
        (void)Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 1, 0, 0);
        const std::vector<std::string> lines = Lines();
        EXPECT_TRUE(Has(lines, c.line)) << Joined(lines);
        EXPECT_TRUE(Has(lines, std::string(" = ") + c.factor + " kN")) << Joined(lines);
        Expect_One_Way(lines, "86.8", c.factor);
    }
}

TEST_F(HtFixture, BoltTensionTotalFollowsFromItsPrintedFactor)
{
    // M24 4.6 with the thread in the shear plane under the ECCS tying rule (γ_Mu = 1.10): F_t,Rd =
    // 0.9 · 400 · 353 / 1.10 = 115.52727 kN, rounded down in its own line as in the total:
    // ten bolts 1155.27 → 1155.2 (115.52 gives it); twelve 1386.33 → 1386.3, where 115.52 gives 1386.2.
    const struct {
        int rows;
        const char *factor, *line;
    } cases[] = {
        {5, "115.52", "= 10 \xCE/.\xCEr 115.52 = 1155.2 kN"},
        {6, "115.527", "= 12 \xCE/.\xCEr 115.527 = 1386.3 kN"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rows);
        GelenkanschlSide &s = m.side[0];
        Set_Bolt_Size(&s.ht_fastener, BoltSize::M24);
        ASSERT_EQ(Check_Fastener(&s.ht_fastener, nullptr, 0), CHECK_PASSED);
        s.ht_bolt_option = 1;
        s.ht_n_z = c.rows;
        for (int i = 0; i < c.rows - 1; ++i)
            s.ht_p_z[i] = 70;
        s.end_plate.l = 80 + 70 * (c.rows - 1);
        m.eccs_design = 1;
        (void)Calc_HT_Bolted_Resistance(&m, nullptr, 1, 0, out.f, 1, 0, 0);
        const std::vector<std::string> lines = Lines();
        EXPECT_TRUE(Has(lines, c.line)) << Joined(lines);
        EXPECT_TRUE(Has(lines, std::string(" = ") + c.factor + " kN")) << Joined(lines);
        Expect_One_Way(lines, "115.5", c.factor);
    }
}

TEST_F(HtFixture, SingleBoltUnderNormalForceHasNoMean)
{
    // One bolt per leg under N alone (ECCS): its total is that of one bolt, not ΣU_i / (k_b·n).
    Cleats();
    GelenkanschlSide &s = m.side[0];
    s.ht_n_z = 1;
    s.ht_e_z0 = 75;
    m.eccs_design = 1;
    Load(0, 50000, 0);
    (void)Calc_HT_Bolted_Resistance(&m, &r, 0, 0, out.f, 2, 1, 0);
    const std::vector<std::string> lines = Lines();
    EXPECT_TRUE(Has(lines, "Gesamt (eine Schraube): \xCEtU = U\xCE\\1\xCEr / k\xCE\\b\xCEr = 0.000")) << Joined(lines);
    EXPECT_FALSE(Has(lines, "(k\xCE\\b\xCEr\xCE/.\xCErn)")) << Joined(lines);
}

TEST_F(HtFixture, NumbersDoNotDependOnThePrint)
{
    // The check works its numbers out before it prints them: without a print
    // list and at every print level, with and without the intermediate
    // results, a side keeps the same resistances and the combination the same
    // utilisations.
    struct Case {
        const char *name;
        bool cleats;
        int eccs;
        double n, vz, vy;
    };
    const Case cases[] = {
        {"end plate, N with V", false, 0, 80000, 150000, 0},
        {"end plate, ECCS, V with V_y", false, 1, 0, 150000, 20000},
        {"end plate, compression", false, 0, -60000, 100000, 0},
        {"cleats, V with V_y", true, 0, 0, 100000, 15000},
        {"cleats, ECCS, N with V", true, 1, 50000, 100000, 0},
    };
    struct Outcome {
        CheckResult rc;
        double values[11];
    };
    for (const Case &k : cases) {
        auto run = [&](FILE *f, int level, int inter) {
            SetUp();
            if (k.cleats)
                Cleats();
            m.eccs_design = k.eccs;
            Load(0, k.n, k.vz, k.vy);
            Outcome o{};
            o.rc = Calc_HT_Bolted_Resistance(&m, &r, 0, 0, f, level, inter, 0);
            const GelenkanschlSide &s = m.side[0];
            const double values[] = {s.v_rd_ht,        s.n_rd_ht,           s.f_v_rd_ht,          s.ht_tension[0].n_rd,
                                     s.ht_tension[0].f_t_rd, s.ht_tension[0].prying, r.u_shear[0], r.u_bolt_shear[0],
                                     r.u_bolt_tension[0],    s.bolt_bearing_z[0],    s.bolt_bearing_y[0]};
            std::copy(std::begin(values), std::end(values), o.values);
            out.clear();
            return o;
        };
        const Outcome quiet = run(nullptr, 0, 0);
        EXPECT_EQ(quiet.rc, CHECK_PASSED) << k.name;
        EXPECT_GT(quiet.values[0], 0.0) << k.name; // a governing V_Rd was formed
        for (int level = 0; level <= 2; ++level)
            for (int inter = 0; inter <= 1; ++inter) {
                const Outcome printed = run(out.f, level, inter);
                EXPECT_EQ(printed.rc, quiet.rc) << k.name << " level " << level << " inter " << inter;
                for (size_t i = 0; i < std::size(quiet.values); ++i)
                    EXPECT_EQ(printed.values[i], quiet.values[i])
                        << k.name << " level " << level << " inter " << inter << " value " << i;
            }
    }
}

// One bolt's bearing as a record: F_b,Rd against the hand calculation for
// an inner, an end-and-edge and a widely spaced bolt (M20 4.6 on a plate of
// 10 mm S235, γM2 = 1.25); a record kept while keeping is on prints the
// lines of one worked out afresh at its level and multiplier, and a refused
// input keeps its lines and prints them with the red data-check line into
// the data check's file, nothing into the calculation's.
TEST_F(HtFixture, BoltBearingRecordAgreesWithTheHandCalculationAndPrintsAsKept)
{
    PlateRecord plate;
    Init_Plate(&plate);
    Init_Material_Defaults(&plate.mat);
    plate.t = 10.0;
    const FastenerRecord &bolt = m.side[0].ht_fastener;
    const struct {
        const char *what;
        double e1, p1, e2, p2, fb;
    } cases[] = {
        {"inner both ways", 0, 70, 0, 100, Bearing(2.5, 70.0 / 66 - 0.25, 10)},
        {"at the end and the edge", 40, 0, 30, 0, Bearing(2.8 * 30 / 22 - 1.7, 40.0 / 66, 10)},
        {"widely spaced: alpha_b = 1", 0, 200, 0, 100, Bearing(2.5, 1.0, 10)},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        Keep_HT_Bolt_Resistances(1);
        // kept beside the same bolt at another level and another multiplier
        GelenkanschlBoltBearing quiet, other, kept;
        Calc_Gelenkanschl_Bolt_Bearing(&bolt, &plate, 1.25, 1, k.e1, k.p1, k.e2, k.p2, 0, 3.0, &quiet);
        Calc_Gelenkanschl_Bolt_Bearing(&bolt, &plate, 1.25, 1, k.e1, k.p1, k.e2, k.p2, 2, 0.0, &other);
        Calc_Gelenkanschl_Bolt_Bearing(&bolt, &plate, 1.25, 1, k.e1, k.p1, k.e2, k.p2, 2, 3.0, &kept);
        Keep_HT_Bolt_Resistances(0);
        GelenkanschlBoltBearing fresh;
        Calc_Gelenkanschl_Bolt_Bearing(&bolt, &plate, 1.25, 1, k.e1, k.p1, k.e2, k.p2, 2, 3.0, &fresh);
        EXPECT_EQ(quiet.result, CHECK_PASSED);
        EXPECT_FALSE(quiet.refused);
        EXPECT_NEAR(quiet.fb, k.fb, 1e-6);
        EXPECT_EQ(kept.fb, quiet.fb);
        EXPECT_EQ(fresh.fb, quiet.fb);
        Print_Gelenkanschl_Bolt_Bearing(out.f, out.f, 2, fresh);
        const std::vector<std::string> lines = Lines();
        EXPECT_TRUE(Has(lines, "Lochleibungstragf\x84higkeit:  F\xCE\\b,Rd\xCEr = ")) << Joined(lines);
        Print_Gelenkanschl_Bolt_Bearing(out.f, out.f, 2, kept);
        EXPECT_EQ(Lines(), lines);
    }
    // A plate without thickness is refused: its line and the red line into
    // the file of the data check, at every call alike.
    plate.t = 0.0;
    testutil::Capture calc_out;
    Keep_HT_Bolt_Resistances(1);
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        GelenkanschlBoltBearing refused;
        Calc_Gelenkanschl_Bolt_Bearing(&bolt, &plate, 1.25, 1, 0, 70, 0, 100, 2, 0.0, &refused);
        EXPECT_TRUE(refused.refused);
        EXPECT_EQ(refused.result, CHECK_FAILED);
        EXPECT_EQ(refused.fb, 0.0);
        Print_Gelenkanschl_Bolt_Bearing(out.f, calc_out.f, 2, refused);
        const std::vector<std::string> lines = Lines();
        EXPECT_TRUE(Has(lines, "Anschlussblech: Blechdicke t = 0.0 mm < 1 mm")) << Joined(lines);
        EXPECT_TRUE(Has(lines, "Fehler beim Datencheck")) << Joined(lines);
        EXPECT_EQ(calc_out.text(), "");
    }
    Keep_HT_Bolt_Resistances(0);
}

} } // namespace gelht_test
