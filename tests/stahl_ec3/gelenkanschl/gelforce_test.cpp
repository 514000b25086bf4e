// An end plate designed to the ECCS rules under a normal and a shear force in
// one combination: its bolts under shear with tension (prying included) and
// the partial factors of a tension that is not a tying force.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "host/hostmsg.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "host/consts.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gelenklast.h"
#include "stahl_ec3/gelenkanschl/gelforce.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "tests/stahl_ec3/gelenkanschl/gelwork.h"
#include "tests/stahl_ec3/typverb/typtest.h"

namespace gelforce_test { namespace {

// The line of the print list that holds the text (from its start), or "".
std::string line_with(const std::string &text, const std::string &what, size_t from = 0)
{
    const size_t at = text.find(what, from);
    if (at == std::string::npos)
        return "";
    const size_t begin = text.rfind('\n', at);
    const size_t start = begin == std::string::npos ? 0 : begin + 1;
    return text.substr(start, text.find('\n', at) - start);
}

// The print of combination k (1-based) of a list: from its heading, the last
// "Lk k: " of the text (the first ones are the load table), to the next one.
std::string combination(const std::string &text, int k)
{
    const size_t at = text.rfind("Lk " + std::to_string(k) + ": ");
    if (at == std::string::npos)
        return "";
    const size_t end = text.find("Lk " + std::to_string(k + 1) + ": ", at);
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

class TypedEndPlate : public typtest::TypedFixture {
protected:
    TypedEndPlate() { Host_Set_Refresh_Mode(1); }
    // One combination per pair (N1, V1z) in kN, at the hinge.
    void Loads(std::initializer_list<std::pair<double, double>> nv) { Hinge_Loads(nv, true); }
    std::string Print() { return Calc_Text(); }
};

// Entry 72: HE500B (t_w = 14.5 mm) with an end plate 300 x 10 mm (S235), 3
// rows of 2 M16 10.9, gauge w = 100 mm, e_x = 30 mm, under N = 244 kN and
// V = 463 kN. By hand (EN 1993-1-8 Tables 3.4 and 6.2, γ_M2 = 1.25 as N acts
// with V):
//   F_v,Rd = 0.6·1000·201.06/1.25 = 96.51 kN (shank), F_v,Ed = 463/6 = 77.17 kN, U_v = 0.800
//   F_t,Rd = 0.9·1000·157/1.25 = 113.04 kN
//   the plate's T-stub (group of 3 rows, Σl_eff = 300 mm, m = (w - t_w)/2 - 0.8·√2·a,
//   n = e = 30 mm, e_w = d_w/4 = 7.5 mm) fails in mode 1 with e_w (method 2):
//   M_pl,1 = 0.25·300·10²·235 = 1.7625 kNm, F_T,1 = (8n - 2e_w)·M/(2mn - e_w(m+n)) ≈ 244.5 kN;
//   the bolts of that mechanism (B·m - Q(m+n) = M at the web, Q·n - B·e_w/2 = M at the bolts,
//   F/2 = B - Q) carry k_Q = 2B/F = 2(m + 2n)/(4n - e_w) = 1.692 (method 1's prying 2·M/n
//   beside this F_T,1 gave 1.481, too little)
//   F_t,Ed = 1.692·244/6 = 68.8 kN, U_t = 0.609, U = 0.800 + 0.609/1.4 = 1.235 > 1.
// Without prying U would be 0.800 + 0.360/1.4 = 1.057; the check was not made
// before (the list read 0.999, 0.998 and "Nachweis erbracht"). A second
// combination of 100 and 200 kN passes the same check with U = 0.524.
TEST_F(TypedEndPlate, BoltsUnderShearWithTensionIncludingPrying)
{
    Sample_Catalog();
    Use(72, 100.0, 6);
    Loads({{244, 463}, {100, 200}});
    rec.props.results_mode = 2;
    const std::string text = Print();

    const double pi = std::acos(-1.0), a = rec.weld_a;
    ASSERT_GT(a, 3.0);
    const double f_v = 0.6 * 1000.0 * pi * 16 * 16 / 4 / 1.25, f_t = 0.9 * 1000.0 * 157.0 / 1.25;
    const double m = (100.0 - 14.5) / 2 - 0.8 * std::sqrt(2.0) * a, n = 30.0, e_w = 7.5;
    const double M = 0.25 * 300 * 10 * 10 * 235, F_1 = (8 * n - 2 * e_w) * M / (2 * m * n - e_w * (m + n));
    const double k_q = 2.0 * (m + 2.0 * n) / (4.0 * n - e_w);
    auto hand = [&](double n_kn, double v_kn) { return v_kn * 1000.0 / 6 / f_v + k_q * n_kn * 1000.0 / 6 / f_t / 1.4; };
    EXPECT_NEAR(F_1, 244.5e3, 0.5e3);
    const double u = hand(244, 463);
    EXPECT_NEAR(k_q, 1.692, 0.0005);
    EXPECT_NEAR(u, 1.235, 0.002);
    EXPECT_NEAR(rec.governing, u, 0.002) << text;
    EXPECT_TRUE(rec.governing > 1.21 && rec.governing < 1.26) << rec.governing;

    const std::string lk1 = combination(text, 1), lk2 = combination(text, 2);
    ASSERT_FALSE(lk1.empty()) << text;
    ASSERT_FALSE(lk2.empty()) << text;
    const std::string fails = line_with(lk1, "Abscheren mit Zug: ");
    EXPECT_NE(fails.find("U╬\\v╬r + U╬\\t╬r/1.4 = 0.7996 + 0.6087/1.4 = 1.234"), std::string::npos) << lk1;
    EXPECT_NE(fails.find(Get_OLI_Not_Ok()), std::string::npos) << fails;
    EXPECT_NE(lk1.find("F╬\\v,Ed╬r = V╬\\Ed╬r/6 = 77.2 kN,  U╬\\v╬r = F╬\\v,Ed╬r/F╬\\v,Rd╬r = 77.2 / 96.51 = 0.800"),
              std::string::npos)
        << lk1;
    // Three rows of 100 mm each (50 + 100/2, 100, 100/2 + 50): the end row's
    // share of N is the mean, 100/300 over its 2 bolts.
    EXPECT_NE(lk1.find("= 1.692 ╬/.╬r 244.0 ╬/.╬r 100.0/300.0/2 = 68.8 kN,  U╬\\t╬r = 68.8 / 113.04 = 0.609"),
              std::string::npos)
        << lk1;
    char passing[64];
    std::snprintf(passing, sizeof passing, "= %.3f  <  1", hand(100, 200));
    const std::string passes = line_with(lk2, "Abscheren mit Zug: ");
    EXPECT_NE(passes.find(passing), std::string::npos) << passes;
    EXPECT_NE(passes.find(Get_OLI_Ok()), std::string::npos) << passes;
    EXPECT_EQ(text.find("Nachweis erbracht"), std::string::npos) << text;
}

// Entry 3: IPE270 (t_w = 6.6 mm) with an end plate 200 x 10 mm (S235), 2 rows
// of 2 M16 10.9, w = 100 mm. The bolts in tension, 4·0.9·1000·157/γ_M2:
//   N alone, a tying force, γ_M2 = γ_Mu = 1.10: N_Rd,1 = 513.8 kN
//   N with V = 50 kN, γ_M2 = 1.25: N_Rd,1 = 452.2 kN
// The plate's T-stub (group, Σl_eff = 200 mm, n = 30 mm, e_w = d_w/4 = 7.5 mm)
// fails in mode 1 with e_w, which no partial factor of the bolts changes:
//   F_T,1 = (8n - 2e_w)·M_pl,1/(2mn - e_w(m + n)), M_pl,1 = 0.25·200·10²·235 = 1.175 kNm,
//   m = (w - t_w)/2 - 0.8·√2·a: 129.2 kN, U = 100/129.2 = 0.774 in both;
// and the web beside the plate in tension, l_p·t_w·f: f_u/γ_Mu = 200·6.6·360/1.1 = 432.0 kN for the
// tying force, f_y/γ_M0 = 200·6.6·235/1.0 = 310.2 kN with the shear force.
TEST_F(TypedEndPlate, TensionWithShearIsNotATyingForce)
{
    Sample_Catalog();
    Use(3, 100.0, 6);
    Loads({{100, 0}, {100, 50}});
    rec.props.results_mode = 2;
    const std::string text = Print();

    const double m = (100.0 - 6.6) / 2 - 0.8 * std::sqrt(2.0) * rec.weld_a, M = 0.25 * 200 * 10 * 10 * 235;
    const double n = 30.0, e_w = 7.5, f_1 = (8 * n - 2 * e_w) * M / (2 * m * n - e_w * (m + n));
    EXPECT_NEAR(f_1, 129.2e3, 0.05e3);
    const struct {
        int k;
        double gamma;
        const char *factors;
    } cases[] = {
        {1, 1.10, "N als Zuganker: └╬\\M2╬r = └╬\\Mu╬r = 1.10,  Trägersteg mit f╬\\u╬r/└╬\\Mu╬r"},
        {2, 1.25, "N mit V (kein Zuganker): └╬\\M2╬r = 1.25,  Trägersteg mit f╬\\y╬r/└╬\\M0╬r"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.k);
        const std::string lk = combination(text, c.k);
        ASSERT_FALSE(lk.empty()) << text;
        EXPECT_NE(lk.find(c.factors), std::string::npos) << lk;
        char u[48];
        // min N_Rd with the two decimals of its resistance line, rounded down
        std::snprintf(u, sizeof u, "N╬\\Ed╬r / min N╬\\Rd╬r = 100.0/%.2f = %.3f", std::floor(f_1 * 0.1) / 100,
                      100e3 / f_1);
        EXPECT_NE(lk.find(u), std::string::npos) << u << "\n" << lk;
    }
    EXPECT_NEAR(100e3 / f_1, 0.774, 0.001);
    // The bolts' tension resistance with each factor.
    for (double gamma : {1.10, 1.25}) {
        char bolts[80];
        // 513.81 and 452.16 kN, printed cut down to their decimal.
        std::snprintf(bolts, sizeof bolts, "N╬\\Rd,1╬r = n╬/.╬rF╬\\t,Rd╬r = 4 ╬/.╬r %.2f = %.1f kN",
                      0.9 * 1000 * 157 / gamma * 0.001, std::floor(4 * 0.9 * 1000 * 157 / gamma * 0.01 + 1e-9) / 10);
        EXPECT_NE(text.find(bolts), std::string::npos) << bolts << "\n" << text;
    }
    // Only the combination with both forces checks the bolts for shear with tension.
    EXPECT_EQ(combination(text, 1).find("Abscheren mit Zug"), std::string::npos);
    EXPECT_NE(combination(text, 2).find("Abscheren mit Zug"), std::string::npos);

    // The capacities before the combinations hold both sets.
    const size_t with_v = text.find("Normalkrafttragfähigkeit mit Querkraft");
    ASSERT_NE(with_v, std::string::npos) << text;
    EXPECT_NE(text.find("Sicherheitsbeiwert └╬\\M2╬r = 1.25,  Trägersteg mit f╬\\y╬r/└╬\\M0╬r (N mit V, kein Zuganker)",
                        with_v),
              std::string::npos);
    const std::string tying_web = line_with(text, "F╬\\t,wb,Rd╬r = "),
                      steady_web = line_with(text, "F╬\\t,wb,Rd╬r = ", with_v);
    EXPECT_NE(tying_web.find("f╬\\u,wb╬r / └╬\\M2╬r = 432.0 kN"), std::string::npos) << tying_web;
    EXPECT_NE(steady_web.find("f╬\\y,wb╬r / └╬\\M0╬r = 310.2 kN"), std::string::npos) << steady_web;
    EXPECT_LT(text.find("F╬\\t,wb,Rd╬r = "), with_v);

    // Without a combination of both forces the second set is not worked out.
    Use(3, 100.0, 0);
    Loads({{100, 0}, {0, 50}});
    rec.props.results_mode = 2;
    EXPECT_EQ(Print().find("Normalkrafttragfähigkeit mit Querkraft"), std::string::npos);
}

// The combination check itself, on resistances set by hand: 6 bolts of
// F_v,Rd = 96.51 kN and F_t,Rd = 113.04 kN, k_Q = 1.5 over 6 bolts, under
// N = 100 kN and V = 200 kN: U = 200/6/96.51 + (1.5·100/6/113.04)/1.4 =
// 0.3454 + 0.2211/1.4 = 0.503. Without a known prying factor (or F_t,Rd) the
// check cannot be made: the side fails with "nicht ermittelbar".
class EccsCombination : public GelenkWorkFixture {
protected:
    // The ECCS end plate of 3 x 2 bolts (F_v,Rd 96.51 kN each) whose side
    // resists v_rd in shear and 400 kN in tension, its loads verified.
    void Eccs_End_Plate(double v_rd)
    {
        End_Plate();
        rec.model = m;
        rec.check_loads = 1;
        M().eccs_design = 1;
        S().ht_n_z = 3;
        S().ht_n_x = 2;
        S().v_rd_ht = v_rd;
        S().n_rd_ht = 400e3;
        S().f_v_rd_ht = 96.51e3;
    }
};

TEST_F(EccsCombination, ShearWithTensionOnTheSidesResistances)
{
    Eccs_End_Plate(500e3);
    // The bolts of the row with the largest tributary length l_R of the rows'
    // Σl_R take its share of N: rows of 100 mm each give the mean, an end
    // row of 50 + 80/2 = 90 mm among 50 + 2·80 + 50 = 260 mm takes 1.038
    // times it.
    const struct {
        double prying, f_t, l_r, sum_l;
        double u_t; // U_t of the bolt; -1: the check cannot be made
        const char *sum;
    } cases[] = {
        {1.5, 113.04e3, 100.0, 300.0, 1.5 * 100 / 6 / 113.04, "= 0.345 + 0.221/1.4 = 0.503  <  1"},
        {1.5, 113.04e3, 90.0, 260.0, 1.5 * 100 * (90.0 / 260.0) / 2 / 113.04, "= 0.345 + 0.230/1.4 = 0.509  <  1"},
        {0.0, 113.04e3, 100.0, 300.0, -1.0, nullptr},
        {1.5, 0.0, 100.0, 300.0, -1.0, nullptr},
        {1.5, 113.04e3, 0.0, 0.0, -1.0, nullptr},
    };
    const double u_v = 200.0 / 6 / 96.51;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.prying);
        SCOPED_TRACE(c.l_r);
        S().ht_tension[1] = GelenkanschlTension{300e3, c.f_t, c.prying, 6, 0, 0.0, 0.0, 0.0, 0, c.l_r, c.sum_l};
        GelenkanschlResult res{};
        res.n_ed[0] = 100e3;
        res.vz_ed[0] = 200e3;
        out.clear();
        EXPECT_EQ(Check_Connection_Resistance(&res, out.f, 1), CHECK_PASSED);
        End_OLI_Para(out.f);
        const std::string text = out.text();
        EXPECT_NEAR(res.u_normal[0], 100.0 / 300.0, 1e-9); // the resistance of N with V, not n_rd_ht
        const std::string line = line_with(text, "Abscheren mit Zug: ");
        if (c.u_t < 0.0) {
            EXPECT_EQ(res.u_shear_tension[0], -1.0);
            EXPECT_EQ(res.u_side[0], -1.0);
            EXPECT_NE(line.find("nicht ermittelbar"), std::string::npos) << text;
            continue;
        }
        EXPECT_NEAR(res.u_bolt_shear[0], u_v, 1e-9);
        EXPECT_NEAR(res.u_bolt_tension[0], c.u_t, 1e-9);
        EXPECT_NE(line.find(c.sum), std::string::npos) << text;
        EXPECT_GE(res.u_shear_tension[0], u_v + c.u_t / 1.4 - 1e-9); // the web beside the weld joins it
    }
}

// The sum U_v + U_t/1.4 knows no band beyond the arithmetic's noise: above 1
// it fails as computed, with the digits that show it. With k_Q = 1.5, N =
// 100 kN: U_t/1.4 = 1.5·100/6/113.04/1.4 = 0.15794; V sets U_v =
// V/6/96.51.
TEST_F(EccsCombination, ShearWithTensionAboveTheBandFails)
{
    Eccs_End_Plate(600e3);
    S().ht_tension[1] = GelenkanschlTension{300e3, 113.04e3, 1.5, 6, 0, 0.0, 0.0, 0.0, 0, 100.0, 300.0};
    const double u_t = 1.5 * 100 / 6 / 113.04 / 1.4;
    const struct {
        double sum;
        const char *printed;
        bool ok;
    } cases[] = {
        {1.0027, " = 1.003  >  1  ", false},
        {1.0012, " = 1.001  >  1  ", false},
        {1.0005, " = 1.0005  >  1  ", false},
        {1.0 + 2e-10, " = 1.000  ¾  1  ", true},
        {0.9996, " = 0.9996  <  1  ", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sum);
        GelenkanschlResult res{};
        res.n_ed[0] = 100e3;
        res.vz_ed[0] = (c.sum - u_t) * 6 * 96.51e3;
        out.clear();
        EXPECT_EQ(Check_Connection_Resistance(&res, out.f, 1), CHECK_PASSED);
        End_OLI_Para(out.f);
        const std::string line = line_with(out.text(), "Abscheren mit Zug: ");
        EXPECT_NE(line.find(c.printed), std::string::npos) << line;
        EXPECT_EQ(line.find("nicht ok") == std::string::npos, c.ok) << line;
        if (c.ok)
            EXPECT_LE(res.u_bolt_shear[0] + res.u_bolt_tension[0] / 1.4, UTILISATION_LIMIT);
        else
            EXPECT_GT(res.u_shear_tension[0], 1.0);
    }
}

} } // namespace gelforce_test
