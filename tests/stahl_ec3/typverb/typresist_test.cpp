// Resistances of typed connections of the sample catalogue against hand
// calculations to EN 1993-1-8: the end plate of the default entry in tension
// and in block tearing, a failed T-stub, and the bearing of angle cleats.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "host/hostmsg.h"
#include "itools/ioli/ioliwrt.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "tests/stahl_ec3/typverb/typtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typresist_test { namespace {

namespace {

class TypedResistance : public typtest::TypedFixture {
protected:
    TypedResistance() { Host_Set_Refresh_Mode(1); }
    // One load combination per pair (N, V) in kN at the hinge.
    void Loads(std::initializer_list<std::pair<double, double>> nv) { Hinge_Loads(nv, false); }
    std::string Print(int results_mode)
    {
        rec.props.results_mode = results_mode;
        rec.props.intermediate_results = 1;
        return Calc_Text();
    }
};

// The force "= value kN" that ends the formula of the first line (from
// `from` on) holding the text; NaN when there is none.
double value_after(const std::string &text, const std::string &part, size_t from = 0)
{
    const size_t at = text.find(part, from);
    if (at == std::string::npos)
        return NAN;
    const size_t end = std::min(text.find(" kN", at), text.find('\n', at));
    const size_t eq = text.rfind(" = ", end);
    return end == std::string::npos || eq == std::string::npos || eq < at ? NAN
                                                                        : std::strtod(text.c_str() + eq + 3, nullptr);
}

const double SQ3 = std::sqrt(3.0);

// The default entry: an end plate 180 x 200 x 10 mm (S235) with 2 x 2 M24 4.6
// (A_s = 353 mm², d_0 = 26 mm) at e_z,0 = 50, p = 80, e_x,0 = 50 mm and the
// gauge w = 100 mm, welded to the web of an HE 300 A (t_w = 8.5 mm); ECCS
// rules, gamma_M0 = 1.0, gamma_M2 = 1.25, tying gamma_Mu = 1.1.
TEST_F(TypedResistance, EndPlateInTensionAndTying)
{
    Sample_Catalog();
    Use(TYPVERB_DEFAULT_ENTRY, 100.0);
    Loads({{280.0, 10.0}});
    const std::string text = Print(OLI_RESULTS_DETAILED);
    // Bolts: 4·k_2·f_ub·A_s/γMu with k_2 = 0.9.
    const double n1 = 4 * 0.9 * 400 * 353 / 1.1;
    EXPECT_NEAR(value_after(text, "Zugtragfähigkeit gesamt:  N╬\\Rd,1╬r"), n1 * 0.001, 0.05) << text;
    // The plate as one T-stub with free ends: the group of both rows has
    // Σl_eff = (e_1 + p/2)·2 = 180 mm = l_p; m = 41.31 mm, e = n = 50 mm,
    // e_w = d_w/4 = 11 mm; mode 1 with e_w governs:
    // F = (8n - 2e_w)·M_pl,1 / (2mn - e_w(m + n)), M_pl,1 = 0.25·Σl_eff·t²·f_y/γM0
    // = 127.8 kN (0.1 kN for the rounding of m and of the print).
    const double m = 41.31, e_n = 50, e_w = 11, M = 0.25 * 180 * 10 * 10 * 235 / 1.0;
    const double n2 = (8 * e_n - 2 * e_w) * M / (2 * m * e_n - e_w * (m + e_n));
    EXPECT_NEAR(value_after(text, "Normalkrafttragfähigkeit gesamt:  N╬\\Rd,2╬r"), n2 * 0.001, 0.1) << text;
    EXPECT_NE(text.find("Abstand der Schraubenachse vom Stummelsteg m = 41.3111 mm"), std::string::npos) << text;
    EXPECT_NE(text.find("für Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = 180.0 mm"),
              std::string::npos)
        << text;
    // The beam's web over that length, once: b_eff·t_w·f_u/γMu.
    const double n3 = 180 * 8.5 * 360 / 1.1;
    EXPECT_NEAR(value_after(text, "Normalkrafttragfähigkeit gesamt:  N╬\\Rd,3╬r = F╬\\t,wb,Rd╬r"), n3 * 0.001, 0.05)
        << text;
    EXPECT_NE(text.find("b╬\\eff,t,wb╬r = 180.0 mm"), std::string::npos) << text;
    EXPECT_NEAR(value_after(text, "Zugtragfähigkeit: min N╬\\Rd,p╬r"), n2 * 0.001, 0.1) << text;
    // A failure, not a success: U = N_Ed / N_Rd,2.
    EXPECT_NEAR(rec.governing, 280000 / n2, 0.001);
    EXPECT_NEAR(rec.governing, 2.19, 0.005);
    EXPECT_NE(text.find("max U = 2.190  >  1"), std::string::npos) << text;
    EXPECT_NE(text.find("nicht ok !!"), std::string::npos);

    // Block tearing of the plate: one block beside each bolt line,
    // A_nt = t·(e_x,0 - d_0/2) = 370 mm², A_nv = t·(l_p - e_z,0 - 1.5·d_0) =
    // 910 mm², concentric (l_p = 180 ≥ 1.36·p_22 = 136 mm):
    // V_Rd,5 = 2·(A_nt·f_u/γM2 + A_nv·f_y/(√3·γM0)).
    const double v5 = 2 * (370 * 360 / 1.25 + 910 * 235 / SQ3);
    // 460.05 kN, printed cut down to 460.0.
    EXPECT_DOUBLE_EQ(value_after(text, "Querkrafttragfähigkeit gesamt:  V╬\\Rd,5╬r = 2╬/.╬rV╬\\eff,Rd╬r"),
                     std::floor(v5 * 0.01 + 1e-9) / 10)
        << text;
    EXPECT_NE(text.find("Zug: A╬\\nt╬r = t╬\\p╬r╬/.╬rb╬\\net╬r = 3.70 cm²"), std::string::npos) << text;
}

// The gauge w = 60 mm leaves m = 21.3 mm < d_p/2 = 22.0 mm: the T-stub of the
// plate cannot be formed, the print list says why, names no governing normal
// force and the connection fails.
TEST_F(TypedResistance, FailedTStubGivesTheReasonAndNoGoverningResistance)
{
    Sample_Catalog();
    Use(TYPVERB_DEFAULT_ENTRY, 60.0);
    Loads({{0.0, 40.0}, {0.0, 80.0}, {0.0, 120.0}});
    for (int mode : {OLI_RESULTS_STANDARD, OLI_RESULTS_DETAILED}) {
        SCOPED_TRACE(mode);
        const std::string text = Print(mode);
        EXPECT_NE(text.find("Abstand der Schraubenachse zum Steganschnitt m = 21.3 mm < d╬\\p╬r/2 = 22.0 mm"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("wirksame Länge des äquivalenten T-Stummels nicht ermittelbar !"), std::string::npos);
        EXPECT_EQ(text.find("min N╬\\Rd"), std::string::npos) << text;
        EXPECT_EQ(text.find("Trägersteg (NT) mit Zug"), std::string::npos) << text;
        EXPECT_NE(text.find("Tragfähigkeit nicht gewährleistet !!"), std::string::npos);
        EXPECT_NE(rec.error, TYPVERB_CALC_OK);
    }
}

// IW entry 155: HE 300 A with two L 90 x 9 and 2 + 2 M16 10.9. Under ECCS a
// bolt's bearing utilisation is the resultant (U_z² + U_y²)^1/2, so the web's
// bearing resistance V_Rd,8 = V_Ed / max U_i does not change with the load.
TEST_F(TypedResistance, CleatBearingIsAResistance)
{
    Sample_Catalog();
    Use(155, 0.0, 6);
    Loads({{0.0, 50.0}, {0.0, 100.0}});
    const std::string text = Print(OLI_RESULTS_DETAILED);
    const double v8 = 116.6; // the hand value
    size_t at = 0;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        at = text.find("Querkrafttragfähigkeit gesamt:  V╬\\Rd,8╬r", at + 1);
        ASSERT_NE(at, std::string::npos) << text;
        // The total prints the resistance cut down to its decimal.
        EXPECT_DOUBLE_EQ(value_after(text, "Querkrafttragfähigkeit gesamt:  V╬\\Rd,8╬r", at), 116.5) << text;
        EXPECT_NEAR(rec.results[i].capacity * 0.001, v8, 0.05);
        EXPECT_NEAR(rec.results[i].web_t, 3.0, 1e-9); // erf t_u: the 3 mm minimum
    }
    EXPECT_NEAR(rec.results[0].util, 50 / v8, 0.001);
    EXPECT_NEAR(rec.results[1].util, 100 / v8, 0.001);
    EXPECT_NEAR(rec.results[0].util, 0.429, 0.0005);
    EXPECT_NEAR(rec.results[1].util, 0.858, 0.0005);
    EXPECT_NE(text.find("max U╬\\i╬r = max (U╬\\z,i╬r² + U╬\\y,i╬r²)╬/1/2╬r"), std::string::npos) << text;
    EXPECT_EQ(text.find("max U╬\\i╬r = max (U╬\\z,i╬r² + U╬\\y,i╬r²),"), std::string::npos) << text;

    // The capacity search ends at the same resistance.
    Use(155, 0.0, 6);
    Calc_Typverb(&rec, nullptr);
    ASSERT_EQ(rec.error, TYPVERB_CALC_OK) << Get_Typverb_Calc_Error();
    EXPECT_NEAR(rec.capacity, v8, 0.05);
}

// End plates of one row (the small beams of the sample, appended after its
// last entry): the plate is 2 e_z long, the row in its middle, and both ends
// of the T-stub are free. Hand values, S235, gamma_M0 = 1.0, gamma_M2 = 1.25,
// gauge w = 100 mm:
// - the beam's web in shear along the plate governs the shear force:
//   V_Rd,7 = h_p t_w f_y / sqrt(3) (every other shear resistance is larger);
// - the plate in tension, mode 1 with e_w: l_eff = h_p (a row with free ends
//   on both sides takes no more than the plate), m = w/2 - t_w/2 - 0.8 sqrt(2) a
//   with the weld a = max(0.46 t_w, 3 mm), n = min(e_x, 1.25 m), e_w = d_w/4,
//   M_pl,1 = 0.25 h_p t_p^2 f_y, F_1 = (8n - 2e_w) M_pl,1 / (2mn - e_w (m + n)).
TEST_F(TypedResistance, OneRowEndPlates)
{
    struct Row {
        int entry;
        const char *profile, *bolts;
        int bolt_class;
        double h_p, t_w, t_p, e_x, d_w;
    };
    const Row rows[] = {
        {344, "IPE160", "M24", 0, 100.0, 5.0, 10.0, 50.0, 44.0},
        {346, "IPE160", "M20", 6, 120.0, 5.0, 10.0, 40.0, 37.0},
        {356, "HE220A", "M24", 6, 150.0, 7.0, 12.0, 50.0, 44.0},
        {362, "HE200B", "M20", 6, 120.0, 9.0, 10.0, 40.0, 37.0},
    };
    Sample_Catalog();
    for (const Row &r : rows) {
        SCOPED_TRACE(r.entry);
        const double v7 = r.h_p * r.t_w * 235.0 / SQ3 * 0.001;
        const double a = std::max(0.8 / std::sqrt(2.0) * 235.0 / 360.0 * 1.25 * r.t_w, 3.0);
        const double m = 50.0 - r.t_w / 2.0 - 0.8 * std::sqrt(2.0) * a, n = std::min(r.e_x, 1.25 * m);
        const double e_w = r.d_w / 4.0, M = 0.25 * r.h_p * r.t_p * r.t_p * 235.0;
        const double f1 = (8.0 * n - 2.0 * e_w) * M / (2.0 * m * n - e_w * (m + n)) * 0.001;

        Use(r.entry, 100.0, r.bolt_class);
        ASSERT_STREQ(rec.entry.profile, r.profile);
        ASSERT_STREQ(rec.entry.bolt_size, r.bolts);
        ASSERT_EQ(rec.entry.bolt_rows, 2);
        Loads({{0.0, 0.9 * v7}});
        const std::string text = Print(OLI_RESULTS_DETAILED);
        EXPECT_NEAR(rec.results[0].capacity * 0.001, v7, 0.05) << text;
        EXPECT_NE(text.find("min V╬\\Rd,p╬r╬B = V╬\\Rd,7╬r╬B"), std::string::npos) << text;
        EXPECT_NEAR(value_after(text, "Normalkrafttragfähigkeit gesamt:  N╬\\Rd,2╬r"), f1, 0.1) << text;
        EXPECT_NE(text.find("min N╬\\Rd,p╬r╬B = N╬\\Rd,2╬r╬B"), std::string::npos) << text;
        EXPECT_NE(text.find("Nachweis erbracht"), std::string::npos) << text;
        EXPECT_EQ(text.find("nicht ok"), std::string::npos) << text;
        EXPECT_EQ(text.find("Schweisstechnik"), std::string::npos) << text; // a <= 0.7 t_min
        // The preface: one row, and no pitch.
        EXPECT_NE(text.find(std::to_string(r.entry) + ": ╬tTrägerprofil " + r.profile + ",  Schraubengröße " +
                            r.bolts + ",  1 Schraubenreihe\n"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("e╬\\z╬r = " + std::to_string((int)(r.h_p / 2.0)) + " mm,  e╬\\x╬r = "),
                  std::string::npos)
            << text;
        EXPECT_EQ(text.find("p╬\\z╬r ="), std::string::npos) << text;

        // The capacity search ends at the web's resistance.
        Use(r.entry, 100.0, r.bolt_class);
        Calc_Typverb(&rec, nullptr);
        ASSERT_EQ(rec.error, TYPVERB_CALC_OK) << Get_Typverb_Calc_Error();
        EXPECT_NEAR(rec.capacity, v7, 0.05);
    }
}

} // namespace

} } // namespace typresist_test
