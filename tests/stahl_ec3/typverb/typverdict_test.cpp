// Verdicts of whole batch refreshes against hand calculations to EN 1993-1-8:
// the bolts of an end plate in shear with tension and the prying of the
// plate's own method, overloads just above 1, the bolt class of the input
// against its catalogue entry, the demands left to the engineer and numbers
// that print as zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/hostmsg.h"
#include "itools/ioli/verdict.h"
#include "stahl_ec3/gelenkanschl/gelenklast.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typverb.h"
#include "tests/stahl_ec3/typverb/typsession.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typverdict_test { namespace {

const double SQ3 = std::sqrt(3.0);

// One refresh of the program: the catalogue entry, the page's dimension, the
// bolt class index (-1: the entry's grade), the combinations (N, V) in kN at
// the hinge, the results mode (detailed with the intermediate results) and
// the tolerance of the final result in %.
struct Input {
    int entry;
    double chosen;
    int bolt_class;
    std::vector<std::pair<double, double>> loads;
    int results_mode;
    double tolerance;
    double vy = 0.0; // V_y of every combination, kN
    int steel = 0;   // steel grade index (0 S235, 2 S355)
};

class TypedVerdict : public typsession::Project_Run {
protected:
    TypedVerdict() : Project_Run("typverdict")
    {
        EXPECT_EQ(Read_Typverb_Catalog_File(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat"), 0);
    }

    // Writes the input file, refreshes and leaves the print list in list;
    // the exit code.
    int Refresh(const Input &in)
    {
        TypverbRecord rec{};
        // with the details
        Entry_Record(&rec, in.entry, in.steel, in.loads, in.results_mode, in.results_mode >= OLI_RESULTS_DETAILED,
                     in.chosen);
        if (in.bolt_class >= 0)
            rec.bolt_class = in.bolt_class;
        rec.props.tolerance = in.tolerance;
        Name_Combinations(&rec, (int)in.loads.size());
        for (int i = 0; i < (int)in.loads.size(); ++i)
            rec.loads.rows_b[i].V1y = in.vy * 1000.0;
        return Refresh_Record(&rec, &list);
    }
    // The capacity V_j,Rd in kN of a refresh without loads.
    double Capacity(int entry, double chosen)
    {
        EXPECT_EQ(Refresh({entry, chosen, -1, {}, OLI_RESULTS_STANDARD, 0.0}), STAHL_EXIT_OK) << err;
        return Get_Typverb_Record()->capacity;
    }
    bool Has(const std::string &text) const { return list.find(text) != std::string::npos; }

    std::string list;
};

// Every verdict line against 1 ("= 1.004  >  1") states a relation that is
// true of the printed number, and none reads as negative zero.
void expect_true_relations(const std::string &list)
{
    static const std::regex against_one("= (-?[0-9]+\\.[0-9]+)  (<|>|¾)  1([^0-9.]|$)");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), against_one); it != std::sregex_iterator(); ++it) {
        const double u = std::strtod((*it)[1].str().c_str(), nullptr);
        const std::string sign = (*it)[2];
        const bool holds = sign == "<" ? u < 1.0 : sign == ">" ? u > 1.0 : u == 1.0;
        EXPECT_TRUE(holds) << (*it)[0];
    }
    // Text lines only: the coordinates of the sketches are no printed values.
    static const std::regex negative_zero("(^|[ =(\\t])-0(\\.0+)?([^0-9.]|$)");
    static const std::regex letter("[A-Za-z]");
    size_t from = 0;
    while (from < list.size()) {
        size_t end = list.find('\n', from);
        if (end == std::string::npos)
            end = list.size();
        const std::string line = list.substr(from, end - from);
        std::smatch m;
        if (std::regex_search(line, letter)) {
            EXPECT_FALSE(std::regex_search(line, m, negative_zero)) << line;
        }
        from = end + 1;
    }
}

// The line of the print list that holds text; empty without one.
std::string line_of(const std::string &list, const std::string &text)
{
    const size_t at = list.find(text);
    if (at == std::string::npos)
        return "";
    const size_t start = list.rfind('\n', at), end = list.find('\n', at);
    return list.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
}

// U_v + U_t/1.4 of the most loaded bolt of an ECCS end plate with n bolts
// M16 10.9 under N and V (kN): F_v,Rd = 0.6·f_ub·A/γM2 with the shank (A =
// 201.06 mm², no thread in the shear plane) = 96.51 kN, F_t,Rd = 0.9·f_ub·A_s
// /γM2 = 0.9·1000·157/1.25 = 113.04 kN, and F_t,Ed = k_Q·N/n with the prying
// of Table 6.2 method 2 in mode 1: k_Q = 2(m + 2n)/(4n - e_w), e_w = d_w/4 =
// 30/4 mm, n = e_x = 30 mm (≤ 1.25 m).
double end_plate_bolts(int bolts, double m, double n_kn, double v_kn)
{
    const double f_v = 0.6 * 1000 * 3.14159265358979 * 16 * 16 / 4 / 1.25 * 0.001, f_t = 0.9 * 1000 * 157 / 1.25 * 0.001;
    const double k = 2 * (m + 2 * 30.0) / (4 * 30.0 - 7.5);
    return v_kn / bolts / f_v + k * n_kn / bolts / f_t / 1.4;
}

// Entry 72: HE 500 B, 3 rows of 2 M16 10.9, plate 300 x 160 x 10, w = 100 mm,
// e_x = 30 mm; m = 35.18 mm (printed as it is, 35.1778, as the T-stub's lines
// print it; k_Q = 1.692, by method 1 it would be 1.481 and pass at 0.973).
// Entry 30: IPE 600, 5 rows of 2 M16 10.9, m = 37.73 mm.
TEST_F(TypedVerdict, EndPlateBoltsInShearWithTensionProbeTheMethodsPrying)
{
    const struct {
        int entry, bolts;
        double m, n, v;
        bool fails;
        const char *k_line;
    } cases[] = {
        {72, 6, 35.18, 240, 347, true,
         "k╬\\Q╬r = 2╬/.╬r(m + 2╬/.╬rn)/(4╬/.╬rn - e╬\\w╬r) = "
         "2╬/.╬r(35.1778 + 2 ╬/.╬r 30.0)/(4 ╬/.╬r 30.0 - 7.50) = 1.692  (Modus 1, alternatives Verfahren)"},
        {72, 6, 35.18, 150, 300, false, "= 1.692  (Modus 1, alternatives Verfahren)"},
        {30, 10, 37.73, 376, 615, true, "= 1.737  (Modus 1, alternatives Verfahren)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        SCOPED_TRACE(c.n);
        ASSERT_EQ(Refresh({c.entry, 100.0, -1, {{c.n, c.v}}, OLI_RESULTS_DETAILED, 0.0}), STAHL_EXIT_OK) << err;
        const double u = end_plate_bolts(c.bolts, c.m, c.n, c.v);
        EXPECT_NEAR(Get_Typverb_Record()->governing, u, 0.002);
        char sum[64];
        std::snprintf(sum, sizeof sum, " = %.3f  %s  1", u, c.fails ? ">" : "<");
        EXPECT_TRUE(Has(sum)) << sum << "\n" << list;
        EXPECT_TRUE(Has(c.k_line)) << c.k_line;
        EXPECT_EQ(Has("Tragfähigkeit nicht gewährleistet"), c.fails);
        EXPECT_EQ(Has("Nachweis erbracht"), !c.fails);
        expect_true_relations(list);
    }
    // The hand values of the closing note.
    EXPECT_NEAR(end_plate_bolts(6, 35.18, 240, 347), 1.027, 0.0005);
    EXPECT_NEAR(end_plate_bolts(6, 35.18, 150, 300), 0.785, 0.0005);
    EXPECT_NEAR(end_plate_bolts(10, 37.73, 376, 615), 1.050, 0.0005);
}

// Entry 29: IPE 600, 6 rows of 2 M24 4.6, l_p = 500 mm, e_z = 50, p_z = 80
// mm. The end row's tributary length 50 + 80/2 = 90 mm outweighs the mean
// 500/6: its bolt takes F_t,Ed = k_Q·N·90/500/2 = 1.487·397·0.18/2 = 53.1 kN
// against F_t,Rd = 0.9·400·353/1.25 = 101.66 kN, U_t = 0.5226 with k_Q as
// printed (the program's unrounded k_Q gives 0.522); with U_v = 680/12 /
// F_v,Rd = 56.7/86.86 = 0.652 the sum is 1.026 (the mean bolt gave 0.998).
TEST_F(TypedVerdict, EndPlateBoltsInShearWithTensionTakeTheEndRowsShare)
{
    const double f_t = 0.9 * 400 * 353 / 1.25 * 0.001, f_v = 0.6 * 400 * M_PI * 24 * 24 / 4 / 1.25 * 0.001;
    EXPECT_NEAR(1.487 * 397 * 90.0 / 500.0 / 2 / f_t, 0.5226, 0.00005);
    EXPECT_NEAR(680.0 / 12 / f_v + 0.5226 / 1.4, 1.026, 0.0005);
    ASSERT_EQ(Refresh({29, 100.0, -1, {{397, 680}}, OLI_RESULTS_DETAILED, 0.0}), STAHL_EXIT_OK) << err;
    EXPECT_TRUE(Has("F╬\\t,Ed╬r = k╬\\Q╬r╬/.╬rN╬\\Ed╬r╬/.╬rl╬\\R1╬r/▓l╬\\R╬r/2 = 1.487 ╬/.╬r 397.0 ╬/.╬r 90.0/500.0/2 = "
                    "53.1 kN,  U╬\\t╬r = 53.1 / 101.66 = 0.522"))
        << list;
    EXPECT_TRUE(Has("l╬\\R1╬r: Einzugslänge der Schraubenreihe 1 mit dem größten Anteil an N")) << list;
    EXPECT_TRUE(Has("U╬\\v╬r + U╬\\t╬r/1.4 = 0.6524 + 0.5225/1.4 = 1.026  >  1")) << list;
    EXPECT_TRUE(Has("Tragfähigkeit nicht gewährleistet"));
    EXPECT_FALSE(Has("Nachweis erbracht"));
    expect_true_relations(list);
}

// Entry 123 (HE 300 A, plate 180 mm): the web in shear governs, V_Rd = l_p·t_w
// ·f_y/√3 = 180·8.5·235/√3 = 207.59 kN. 208.5 kN is 0.44 % over it and fails
// as computed; only the tolerance the user declares accepts it, and the
// result says so.
TEST_F(TypedVerdict, AnOverloadFailsAsComputedUnlessTheUserDeclaresATolerance)
{
    const double v_rd = 180 * 8.5 * 235 / SQ3 * 0.001;
    const struct {
        double v, tolerance;
        const char *check, *result;
    } cases[] = {
        {208.5, 0.0, "V╬\\Ed╬r / min V╬\\Rd╬r = 208.5/207.58 = 1.004  >  1  ", "Tragfähigkeit nicht gewährleistet"},
        {207.0, 0.0, "V╬\\Ed╬r / min V╬\\Rd╬r = 207.0/207.58 = 0.997  <  1  ", "Nachweis erbracht"},
        {208.5, 1.0, "V╬\\Ed╬r / min V╬\\Rd╬r = 208.5/207.58 = 1.004  <  1.01  ",
         "Nachweis erbracht╬{C 768}╬r  (1% Toleranz)"},
        // a force of more digits prints to whole newtons, 209.662 kN
        {1.01 * v_rd, 0.0, "V╬\\Ed╬r / min V╬\\Rd╬r = 209.662/207.58 = 1.010  >  1  ",
         "Tragfähigkeit nicht gewährleistet"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.v);
        SCOPED_TRACE(c.tolerance);
        ASSERT_EQ(Refresh({TYPVERB_DEFAULT_ENTRY, 100.0, -1, {{0.0, c.v}}, OLI_RESULTS_STANDARD, c.tolerance}),
                  STAHL_EXIT_OK)
            << err;
        EXPECT_NEAR(Get_Typverb_Record()->governing, c.v / v_rd, 0.0005);
        EXPECT_TRUE(Has(c.check)) << c.check << "\n" << list;
        EXPECT_TRUE(Has(c.result)) << c.result;
        EXPECT_EQ(Has("nicht ok !!"), c.v > v_rd * (1.0 + 0.01 * c.tolerance)); // the line's verdict is the result's
        expect_true_relations(list);
    }
}

// Angle cleats at 1.005 times their capacity, and an end plate at 1.01 times
// its capacity: the check line and the final result agree, both above 1.
TEST_F(TypedVerdict, JustAboveTheCapacityEveryLineFails)
{
    const struct {
        int entry;
        double chosen, factor;
    } cases[] = {{155, 0.0, 1.005}, {242, 0.0, 1.005}, {72, 100.0, 1.01}, {30, 100.0, 1.01}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        const double capacity = Capacity(c.entry, c.chosen);
        ASSERT_GT(capacity, 1.0);
        expect_true_relations(list);
        ASSERT_EQ(Refresh({c.entry, c.chosen, -1, {{0.0, c.factor * capacity}}, OLI_RESULTS_STANDARD, 0.0}),
                  STAHL_EXIT_OK)
            << err;
        const double u = Get_Typverb_Record()->governing;
        EXPECT_GT(u, 1.001);
        char result[64];
        std::snprintf(result, sizeof result, "max U = %.3f  >  1", u);
        EXPECT_TRUE(Has(result)) << result << "\n" << list;
        EXPECT_TRUE(Has("Tragfähigkeit nicht gewährleistet"));
        EXPECT_FALSE(Has("Nachweis erbracht"));
        EXPECT_FALSE(Has("1.000  ¾  1")) << list;
        expect_true_relations(list);
    }
}

// Entry 123 (HE 300 A, plate 180 x 8.5 web): near V_Rd = 207.59 kN the
// secondary beam's web under N and V governs, (σ² + 3τ²)^1/2/(f_y/γM0) with
// σ = N/(l_p·t_w), τ = V/(l_p·t_w): at N 15 / V 207.5 kN 1.0005, at N 0
// 0.9996. No band lets the first pass: it fails with the digits that show
// it, unless the user declares a tolerance, which the result then names.
TEST_F(TypedVerdict, NoUndeclaredBandAboveOne)
{
    const double a = 180 * 8.5;
    auto web = [a](double n, double v) { return std::hypot(n * 1e3 / a, SQ3 * v * 1e3 / a) / 235.0; };
    EXPECT_NEAR(web(15, 207.5), 1.0005, 0.00005);
    EXPECT_NEAR(web(0, 207.5), 0.9996, 0.00005);
    const struct {
        double n, tolerance;
        const char *web_line, *result;
        bool fails;
    } cases[] = {
        {15, 0.0, "= 235.11 / 235.0 = 1.0005  >  1  ", "Tragfähigkeit nicht gewährleistet", true},
        {15, 1.0, "= 235.11 / 235.0 = 1.0005  <  1.01  ", "Nachweis erbracht╬{C 768}╬r  (1% Toleranz)", false},
        {0, 0.0, nullptr, "Nachweis erbracht", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.n);
        SCOPED_TRACE(c.tolerance);
        ASSERT_EQ(Refresh({TYPVERB_DEFAULT_ENTRY, 100.0, -1, {{c.n, 207.5}}, OLI_RESULTS_STANDARD, c.tolerance}),
                  STAHL_EXIT_OK)
            << err;
        const double u = Get_Typverb_Record()->governing;
        EXPECT_NEAR(u, web(c.n, 207.5), 0.0001);
        if (c.web_line) {
            const std::string line = line_of(list, "Steg mit N und V");
            EXPECT_NE(line.find(c.web_line), std::string::npos) << line;
            EXPECT_EQ(line.find("nicht ok") != std::string::npos, c.fails) << line; // as the result
        }
        EXPECT_TRUE(Has(c.result)) << c.result << "\n" << list;
        EXPECT_EQ(Has("Tragfähigkeit nicht gewährleistet"), c.fails);
        char max_u[64];
        // within the declared tolerance: the relation to 1 + tolerance
        std::snprintf(max_u, sizeof max_u, "max U = %.4f  %s", u,
                      u > 1.0 ? (c.tolerance > 0.0 ? "<  1.01" : ">  1") : "<  1");
        EXPECT_TRUE(Has(max_u)) << max_u << "\n" << list;
        EXPECT_FALSE(Has("1.000  ¾  1")) << list;
        expect_true_relations(list);
    }
}

// A force within the no-load limit (0.01 N) is no force, in every direction
// and sign: the run of each kind of typed connection reads exactly as the
// one without it. Beyond it a compression refuses the combination (the ECCS
// rules take tension only) and a V_y is ignored, each said on the page, a
// V_y of 2 N with the digits that show it.
TEST_F(TypedVerdict, AForceWithinTheNoLoadLimitIsNoForce)
{
    const struct {
        int entry;
        double chosen, v;
    } entries[] = {{155, 0.0, 40.0}, {(int)TYPVERB_DEFAULT_ENTRY, 100.0, 100.0}, {242, 0.0, 20.0}, {302, 100.0, 10.0}};
    for (const auto &e : entries) {
        SCOPED_TRACE(e.entry);
        const int plain = Refresh({e.entry, e.chosen, -1, {{0.0, e.v}}, OLI_RESULTS_STANDARD, 0.0});
        const std::string unloaded = list;
        EXPECT_FALSE(Has("Tragfähigkeit nicht gewährleistet")) << list;
        const struct {
            double n, vy; // kN
        } tiny[] = {{-1e-5, 0.0}, {1e-5, 0.0}, {0.0, 1e-5}, {0.0, -0.5e-5}};
        for (const auto &t : tiny) {
            SCOPED_TRACE(t.n);
            SCOPED_TRACE(t.vy);
            EXPECT_EQ(Refresh({e.entry, e.chosen, -1, {{t.n, e.v}}, OLI_RESULTS_STANDARD, 0.0, t.vy}), plain);
            EXPECT_EQ(list, unloaded);
        }
    }
    // Beyond the limit on the end plate: a compression of 5 N (a refused
    // combination is not calculated) and a V_y of 2 N.
    EXPECT_EQ(Refresh({TYPVERB_DEFAULT_ENTRY, 100.0, -1, {{-0.005, 100.0}}, OLI_RESULTS_STANDARD, 0.0}),
              STAHL_EXIT_NOT_CALCULATED);
    EXPECT_TRUE(Has("N╬\\1,Ed╬r = -0.005 kN")) << list;
    EXPECT_TRUE(Has("ECCS: Es werden nur Zugkräfte berücksichtigt. ")) << list;
    EXPECT_TRUE(Has("Lk 1: Druckkraft (ECCS: es werden nur Zugkräfte berücksichtigt), der Lastfall wird nicht "
                    "nachgewiesen"))
        << list;
    EXPECT_TRUE(Has("Tragfähigkeit nicht gewährleistet"));
    ASSERT_EQ(Refresh({TYPVERB_DEFAULT_ENTRY, 100.0, -1, {{0.0, 100.0}}, OLI_RESULTS_STANDARD, 0.0, 0.002}),
              STAHL_EXIT_OK)
        << err;
    EXPECT_TRUE(Has("V╬\\1y,Ed╬r = 0.002 kN")) << list;
    EXPECT_FALSE(Has(" 0.00 kN")) << list;
    EXPECT_TRUE(Has("(V╬\\y╬r und M╬\\z╬r ignoriert)")) << list;
    expect_true_relations(list);
}

// The class the bolts are computed with is the entry's grade: the sample with
// 10.9 (index 6), or entry 3 (M16 10.9) with 4.6 (index 0), is refused by the
// data check with both named. An M16 4.6 on a 10 mm plate would not even be
// ductile: d/t_p = 1.6 < 2.8·√(f_y/f_ub) = 2.8·√(235/400) = 2.15.
TEST_F(TypedVerdict, ABoltClassOtherThanTheEntrysIsRefused)
{
    EXPECT_LT(16.0 / 10.0, 2.8 * std::sqrt(235.0 / 400.0));
    const struct {
        int entry, bolt_class;
        const char *reason;
    } cases[] = {
        {(int)TYPVERB_DEFAULT_ENTRY, 6,
         "Datencheck: die Festigkeitsklasse der Schrauben 10.9 der Eingabe ist nicht die des Eintrags 123 (M24 4.6)"},
        {3, 0, "Datencheck: die Festigkeitsklasse der Schrauben 4.6 der Eingabe ist nicht die des Eintrags 3 (M16 10.9)"},
        {(int)TYPVERB_DEFAULT_ENTRY, 5,
         "Datencheck: die Festigkeitsklasse der Schrauben 8.8 der Eingabe ist nicht die des Eintrags 123 (M24 4.6)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(Refresh({c.entry, 100.0, c.bolt_class, {{0.0, 50.0}}, OLI_RESULTS_STANDARD, 0.0}),
                  STAHL_EXIT_NOT_CALCULATED);
        EXPECT_STREQ(Get_Typverb_Calc_Error(), c.reason);
        EXPECT_TRUE(Has(c.reason)) << list;
        EXPECT_FALSE(Has("Nachweis erbracht"));
    }
    // The entry's own grade is calculated.
    EXPECT_EQ(Refresh({3, 100.0, 6, {{0.0, 50.0}}, OLI_RESULTS_STANDARD, 0.0}), STAHL_EXIT_OK) << err;
}

// Angle cleats under N with V: the bolts in the secondary beam's web carry
// both at once. IW 155 (HE 300 A, t_w = 8.5 mm, f_u = 360 N/mm², 2 L 90 x 9,
// two bolts M16 10.9 at ±50 mm in the web, d_0 = 18 mm) with the moment of V
// at 50 mm from the bolts: T_z = V/2, T_y = V·50·50/(2·50²) + N/2. Bearing in
// the web governs (EN 1993-1-8 Table 3.4, γM2 = 1.25): F_b,z,Rd = 2.5·1.0·360
// ·16·8.5/1.25 = 97.92 kN, F_b,y,Rd with α_b = e_1/(3·d_0) = 40/54 = 72.53 kN,
// U = ((T_z/F_b,z)² + (T_y/F_b,y)²)^1/2. IW 88 and IG 242 with values by
// hand (the program's own F_b,Rd).
double iw155_web_bearing(double n_kn, double v_kn)
{
    const double f_bz = 2.5 * 1.0 * 360 * 16 * 8.5 / 1.25 * 0.001, f_by = 2.5 * (40.0 / 54.0) * 360 * 16 * 8.5 / 1.25 * 0.001;
    const double t_z = v_kn / 2, t_y = v_kn * 50 * 50 / (2 * 50.0 * 50.0) + n_kn / 2;
    return std::hypot(t_z / f_bz, t_y / f_by);
}

TEST_F(TypedVerdict, CleatsUnderNWithVCheckEachBoltForWhatItCarries)
{
    const struct {
        int entry;
        double n, v, u;
        const char *bolt; // the governing bolt's summed forces as printed
    } cases[] = {
        {155, 100.0, 100.0, iw155_web_bearing(100, 100), "T╬\\y╬r = 100.00 kN,  T╬\\z╬r = 50.00 kN"},
        {155, 140.0, 110.0, iw155_web_bearing(140, 110), "T╬\\y╬r = 125.00 kN,  T╬\\z╬r = 55.00 kN"},
        {155, 40.0, 40.0, iw155_web_bearing(40, 40), "T╬\\y╬r = 40.00 kN,  T╬\\z╬r = 20.00 kN"},
        {88, 90.1, 72.4, 1.52, nullptr},
        {242, 97.8, 22.3, 1.59, "T╬\\z╬r = 11.15 kN"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        SCOPED_TRACE(c.n);
        ASSERT_EQ(Refresh({c.entry, 0.0, -1, {{c.n, c.v}}, OLI_RESULTS_DETAILED, 0.0}), STAHL_EXIT_OK) << err;
        const bool fails = c.u > 1.0;
        const size_t section = list.find("Schrauben mit Querkraft und Normalkraft");
        ASSERT_NE(section, std::string::npos) << list;
        char line[96];
        std::snprintf(line, sizeof line, "Schrauben mit N und V: max U = %.3f  %s  1", c.u, fails ? ">" : "<");
        if (c.entry == 155) {
            EXPECT_NE(list.find(line, section), std::string::npos) << line << "\n" << list.substr(section, 3000);
            EXPECT_NEAR(Get_Typverb_Record()->governing, c.u, 0.0015);
        } else {
            EXPECT_NEAR(Get_Typverb_Record()->governing, c.u, 0.006);
        }
        if (c.bolt) {
            EXPECT_NE(list.find(c.bolt, section), std::string::npos) << c.bolt << "\n" << list.substr(section, 3000);
        }
        // In the verification of the combination, and the final result.
        EXPECT_TRUE(Has("Schrauben (NT) mit N und V: ")) << list;
        EXPECT_TRUE(Has("Nettoquerschnitte und Blockversagen (NT) mit N und V: "));
        EXPECT_EQ(Has("Tragfähigkeit nicht gewährleistet"), fails);
        EXPECT_EQ(Has("Nachweis erbracht"), !fails && c.entry != 242);
        char result[64];
        std::snprintf(result, sizeof result, "max U = %.3f  %s  1", Get_Typverb_Record()->governing, fails ? ">" : "<");
        EXPECT_TRUE(Has(result)) << result;
        expect_true_relations(list);
    }
    // The values by hand.
    EXPECT_NEAR(iw155_web_bearing(100, 100), 1.47, 0.005);
    EXPECT_NEAR(iw155_web_bearing(140, 110), 1.81, 0.005);
    EXPECT_NEAR(iw155_web_bearing(40, 40), 0.59, 0.005);
    EXPECT_NEAR(std::hypot(96.6 / 61.09, 11.15 / 65.37), 1.59, 0.005);
}

// A cleat leg with one column of two bolts, symmetric in its height, by hand
// (f_u = 360, f_y = 235 N/mm², γM2 = 1.25, γM0 = 1.0), N and V in kN. The net
// sections of both cleats take N (0.9·A_net·f_u/γM2 each) and V, together
// by the yield criterion of EN 1993-1-1, 6.2.1(5); its blocks (EN 1993-1-8,
// 3.10.2) tear towards the free end under N (between the rows, two shear
// planes) and downwards under V (eccentric, 0.5·A_nt), and add up.
struct CleatLeg {
    double t, h_p, d_0, e_x, e_z, p;
    double net(double n, double v) const
    {
        const double a = t * (h_p - 2 * d_0);
        return std::hypot(n * 1e3 / (2 * 0.9 * a * 360 / 1.25), v * 1e3 / (2 * a * 360 / (SQ3 * 1.25)));
    }
    double block(double n, double v) const
    {
        const double under_n = 2 * (t * (p - d_0) * 360 / 1.25 + 2 * t * (e_x - d_0 / 2) * 235 / SQ3);
        const double under_v = 2 * (0.5 * t * (e_x - d_0 / 2) * 360 / 1.25 + t * (e_z - d_0 / 2 + p - d_0) * 235 / SQ3);
        return n * 1e3 / under_n + v * 1e3 / under_v;
    }
};

// The U that the first line holding text compares with 1, or NaN.
double printed_u(const std::string &list, const std::string &text)
{
    const std::string line = line_of(list, text);
    size_t relation = line.find("  <  1");
    if (relation == std::string::npos)
        relation = line.find("  >  1");
    const size_t at = relation == std::string::npos ? relation : line.rfind(" = ", relation);
    return at == std::string::npos ? NAN : std::strtod(line.c_str() + at + 3, nullptr);
}

// The net sections and blocks of the cleats carry N and V at once: checked
// for both together, in the combination and in "Maximale Ausnutzung". IW 155
// (2 L 90 x 9, h_p = 200 mm, M16 in d_0 = 18 mm at e_x = 40, e_z = 50, p =
// 100 mm) and IG 242 (t = 12, h_p = 150, M20 in 22 mm at 50, 40, 70 mm).
// Shear alone, and N alone as the tying force, have no such check.
TEST_F(TypedVerdict, CleatNetSectionsAndBlocksCarryNAndVTogether)
{
    const CleatLeg iw155{9, 200, 18, 40, 50, 100}, ig242{12, 150, 22, 50, 40, 70};
    const struct {
        int entry;
        const CleatLeg &leg;
        double n, v;
    } cases[] = {
        {155, iw155, 100.0, 100.0},
        {155, iw155, 40.0, 40.0},
        {242, ig242, 97.8, 22.3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        SCOPED_TRACE(c.n);
        ASSERT_EQ(Refresh({c.entry, 0.0, -1, {{c.n, c.v}}, OLI_RESULTS_DETAILED, 0.0}), STAHL_EXIT_OK) << err;
        const double net = c.leg.net(c.n, c.v), block = c.leg.block(c.n, c.v);
        EXPECT_NEAR(printed_u(list, "Winkelschenkel 1 (Netto): "), net, 0.0006) << line_of(list, "(Netto): ");
        EXPECT_NEAR(printed_u(list, "Winkelschenkel 1 (Blockversagen): "), block, 0.0006)
            << line_of(list, "(Blockversagen): ");
        // The web's block is torn by N alone (a rolled beam has no block under V).
        EXPECT_TRUE(Has("Trägersteg (NT) mit Zug und Schub (Blockversagen)"));
        EXPECT_FALSE(Has("Trägersteg (NT) (Blockversagen): "));
        char line[96];
        std::snprintf(line, sizeof line, "Nettoquerschnitte und Blockversagen (NT) mit N und V: ╬tmax U = %.3f  <  1",
                      std::max(net, block));
        EXPECT_TRUE(Has(line)) << line << "\n" << line_of(list, "Blockversagen (NT) mit N und V");
        expect_true_relations(list);
        // At the lowest level the combination says it too.
        ASSERT_EQ(Refresh({c.entry, 0.0, -1, {{c.n, c.v}}, OLI_RESULTS_MINIMAL, 0.0}), STAHL_EXIT_OK) << err;
        EXPECT_TRUE(Has("Nettoquerschnitte und Blockversagen (NT) mit N und V")) << list;
    }
    // The hand values of IW 155 at 100 / 100 kN: the net sections
    // ((100/765.15)² + (100/490.83)²)^1/2, the blocks 100/576.49 + 100/380.74.
    EXPECT_NEAR(iw155.net(100, 100), 0.242, 0.0005);
    EXPECT_NEAR(iw155.block(100, 100), 0.436, 0.0005);
    // V alone, and N alone (the tying force): no check under both, no block
    // under N.
    for (const auto &[n, v] : {std::pair{0.0, 100.0}, std::pair{140.0, 0.0}}) {
        ASSERT_EQ(Refresh({155, 0.0, -1, {{n, v}}, OLI_RESULTS_DETAILED, 0.0}), STAHL_EXIT_OK) << err;
        EXPECT_FALSE(Has("mit N und V")) << n;
        EXPECT_FALSE(Has("Blockversagen mit Querkraft und Normalkraft")) << n;
        EXPECT_FALSE(Has("Trägersteg (NT) mit Zug und Schub (Blockversagen)")) << n;
        EXPECT_TRUE(Has("Nachweis erbracht")) << n;
    }
}

// The cleats' bolts at the main beam under N with V: no tying force, so
// F_t,Rd = 0.9·1000·157/1.25 = 113.04 kN (γM2), and F_t,Ed = k_Q·N/n with the
// prying of the legs' T-stub (method 2, mode 1): IW 155 (one row, 4 bolts,
// m = 32.2 mm, n = 40 mm, e_w = 7.5 mm) k_Q = 2(32.2 + 80)/(160 - 7.5) = 1.472.
// IW 135 fails with the program's own bolt shear. N alone stays the tying
// force with γ_M2 = γ_Mu = 1.10.
TEST_F(TypedVerdict, CleatBoltsAtTheMainBeamTakeTheLegsPryingUnderNWithV)
{
    const double f_t = 0.9 * 1000 * 157 / 1.25, k = 2 * (32.2 + 80) / (160 - 7.5);
    const struct {
        int entry;
        double n, v, u_t, joint;
        const char *line;
    } cases[] = {
        {155, 140.0, 110.0, k * 140e3 / 4 / f_t, 0.0,
         "140.0/4 = 51.5 kN,  U╬\\t╬r = F╬\\t,Ed╬r/F╬\\t,Rd╬r = 51.5 / 113.04 = 0.456  (└╬\\M2╬r = 1.25)"},
        {135, 74.4, 74.9, 0.585, 1.008, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        ASSERT_EQ(Refresh({c.entry, 0.0, -1, {{c.n, c.v}}, OLI_RESULTS_DETAILED, 0.0}), STAHL_EXIT_OK) << err;
        char u_t[64];
        std::snprintf(u_t, sizeof u_t, " = %.3f  (└╬\\M2╬r = 1.25)", c.u_t);
        EXPECT_TRUE(Has(u_t)) << u_t << "\n" << list;
        if (c.line) {
            EXPECT_TRUE(Has(c.line)) << c.line;
        }
        EXPECT_TRUE(Has("= 2╬/.╬r(m + 2╬/.╬rn)/(4╬/.╬rn - e╬\\w╬r)")) << list;
        if (c.joint > 0.0) {
            char joint[64];
            std::snprintf(joint, sizeof joint, "/1.4 = %.3f  >  1  ", c.joint);
            EXPECT_TRUE(Has(joint)) << joint;
            EXPECT_TRUE(Has("Tragfähigkeit nicht gewährleistet"));
        }
        // The tying force's factor heads no value computed with γ_M2.
        EXPECT_FALSE(Has("└╬\\M2╬r = └╬\\Mu╬r = 1.10")) << list;
        EXPECT_TRUE(Has("Sicherheitsbeiwert └╬\\M2╬r = 1.25 (N mit V, kein Zuganker)"));
        expect_true_relations(list);
    }
    EXPECT_NEAR(k * 140e3 / 4 / f_t, 0.456, 0.0005);
    // N alone: the tying force, its bolts with 1.10 and no interaction.
    ASSERT_EQ(Refresh({155, 0.0, -1, {{140.0, 0.0}}, OLI_RESULTS_DETAILED, 0.0}), STAHL_EXIT_OK) << err;
    EXPECT_TRUE(Has("Sicherheitsbeiwert └╬\\M2╬r = └╬\\Mu╬r = 1.10")) << list;
    EXPECT_TRUE(Has("Sicherheitsbeiwerte: Schrauben und Lochleibung └╬\\M2╬r = 1.25,  Nettoquerschnitte └╬\\Mu╬r = "
                    "1.10"));
    EXPECT_FALSE(Has("Schrauben mit Querkraft und Normalkraft"));
    EXPECT_FALSE(Has("U╬\\v╬r + U╬\\t╬r/1.4"));
}

// The ü_u of a side's geometry line of the print list; NaN without one.
double overhang_below(const std::string &list)
{
    const size_t at = list.find("ü╬\\u╬r = ");
    return at == std::string::npos ? NAN : std::strtod(list.c_str() + at + 9, nullptr);
}

// What the engineer has to show. The typed connection names no main beam:
// its web is a requirement, never a check of itself. Angle cleats IW 155 (2
// rows of M16 10.9) need little bearing: the minimum of 3 mm governs. The
// rotation capacity under the ECCS rules is φ_vorh = t_p/(ü_u - e_u) (no
// notch: e_u = 0), with the plate (t_p = 10 mm) or the cleat leg.
TEST_F(TypedVerdict, TheMainBeamsWebAndTheRotationAreDemands)
{
    const struct {
        int entry;
        double chosen, v, t_p;
        const char *web;
    } cases[] = {
        {155, 0.0, 50.0, 0.0, "3.0"},
        {(int)TYPVERB_DEFAULT_ENTRY, 100.0, 150.0, 10.0, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        ASSERT_EQ(Refresh({c.entry, c.chosen, -1, {{0.0, c.v}}, OLI_RESULTS_DETAILED, 0.0}), STAHL_EXIT_OK) << err;
        const size_t final = list.find("Endergebnis");
        ASSERT_NE(final, std::string::npos);
        const std::string result = list.substr(final);
        // The requirement where it arises and among the notes of the result,
        // with the same number and no "ok".
        const std::string web = "erforderliche Stegdicke des Hauptträgers erf t╬\\w,HT╬r = ";
        const size_t stated = list.find(web), repeated = result.find(web);
        ASSERT_LT(stated, final) << list;
        ASSERT_NE(repeated, std::string::npos) << result;
        const std::string value = list.substr(stated + web.size(), list.find(" mm", stated) - stated - web.size());
        EXPECT_NE(result.find(web + value + " mm (nachzuweisen)"), std::string::npos) << value << "\n" << result;
        if (c.web) {
            EXPECT_EQ(value, c.web);
        }
        EXPECT_FALSE(Has("Steg des Hauptträgers: t╬\\w,HT╬r")) << list;
        // The rotation demand, its symbols said where it is printed, repeated
        // with φ_vorh in the result.
        EXPECT_TRUE(Has("Þ╬\\erf╬r: am Gelenk erforderliche Verdrehung (aus der Tragwerksberechnung),  e╬\\u╬r: "
                        "Tiefe der unteren Ausklinkung (0 ohne Ausklinkung)"))
            << list;
        if (c.t_p > 0.0) {
            const double ue_u = overhang_below(list);
            ASSERT_TRUE(std::isfinite(ue_u)) << list;
            char phi[120];
            std::snprintf(phi, sizeof phi,
                          "Eine ausreichende Rotationskapazität ist zu gewährleisten: Þ╬\\vorh╬r = %.3f ",
                          c.t_p / ue_u);
            EXPECT_NE(result.find(phi), std::string::npos) << phi << "\n" << result;
        } else {
            EXPECT_NE(result.find("Eine ausreichende Rotationskapazität ist zu gewährleisten: "), std::string::npos);
        }
        EXPECT_TRUE(Has("Nachweis erbracht"));
        expect_true_relations(list);
    }
}

// IW 75 at 30 kN in the detailed results: no horizontal force acts, so the
// horizontal part of each resistance is not limited and reads "∞"; the
// capacity report of entry 132 names no "1.000000  <  1".
TEST_F(TypedVerdict, NothingPrintsAsNegativeZeroOrAFalseRelation)
{
    ASSERT_EQ(Refresh({75, 0.0, -1, {{0.0, 30.0}}, OLI_RESULTS_DETAILED, 0.0}), STAHL_EXIT_OK) << err;
    EXPECT_TRUE(Has("(V╬\\Rd,1,h╬r = ý, V╬\\Rd,1,v╬r = 105.2 kN)")) << list;
    EXPECT_FALSE(Has("-0.0 kN"));
    expect_true_relations(list);
    ASSERT_GT(Capacity(132, 100.0), 1.0);
    EXPECT_FALSE(Has("1.000000  <  1")) << list;
    expect_true_relations(list);
}

// The numbers after "name = " on the line holding text, in order.
std::vector<double> numbers_after(const std::string &line, const std::vector<std::string> &names)
{
    std::vector<double> out;
    size_t from = 0;
    for (const std::string &name : names) {
        const size_t at = line.find(name + " = ", from);
        if (at == std::string::npos)
            return {};
        from = at + name.size() + 3;
        out.push_back(std::strtod(line.c_str() + from, nullptr));
    }
    return out;
}

// k_Q of entry 123 in every grade prints the m, n and e_w it is computed
// with: in S355 the rows alone fail in mode 2 and their group governs in mode
// 1, whose values the line needs (m = 40.21, n = 50.00, e_w = d_w/4 = 11.00
// mm: k_Q = 2·(40.21 + 100)/(200 - 11) = 1.484).
TEST_F(TypedVerdict, PryingFactorPrintsItsInputsInEveryGrade)
{
    for (int steel : {0, 2}) {
        SCOPED_TRACE(steel);
        Input in{TYPVERB_DEFAULT_ENTRY, 100.0, -1, {{30.0, 250.0}}, OLI_RESULTS_DETAILED, 0.0};
        in.steel = steel;
        ASSERT_EQ(Refresh(in), STAHL_EXIT_OK) << err;
        const std::string line = line_of(list, "k╬\\Q╬r = 2");
        ASSERT_FALSE(line.empty()) << list;
        // "= 2·(m + 2·n)/(4·n - e_w) = 2·(40.21 + 2 · 50.00)/(4 · 50.00 - 11.00) = 1.484"
        static const std::regex values("= 2.*\\(([0-9.]+) \\+ 2 .* ([0-9.]+)\\)/\\(4 .* ([0-9.]+) - ([0-9.]+)\\) = ([0-9.]+)");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(line, m, values)) << line;
        const double mm = std::stod(m[1]), n = std::stod(m[2]), n2 = std::stod(m[3]), e = std::stod(m[4]);
        EXPECT_GT(mm, 1.0) << line;
        EXPECT_EQ(n, n2) << line;
        EXPECT_NEAR(2 * (mm + 2 * n) / (4 * n - e), std::stod(m[5]), 0.001) << line;
        EXPECT_NEAR(e, 44.0 / 4, 0.005) << line; // e_w = d_w/4, d_w = 44 mm for M24
    }
}

// The lowest print level gives the ratio's two numbers: entry 123 at 40 kN
// against its web in shear, l_p·t_w·f_y/√3 = 180·8.5·235/√3 = 207.59 kN.
TEST_F(TypedVerdict, TheLowestLevelPrintsTheRatiosNumbers)
{
    ASSERT_EQ(Refresh({TYPVERB_DEFAULT_ENTRY, 100.0, -1, {{0.0, 40.0}}, OLI_RESULTS_MINIMAL, 0.0}), STAHL_EXIT_OK)
        << err;
    char ratio[64];
    // The resistance as its own line prints it, rounded down: 207.58.
    std::snprintf(ratio, sizeof ratio, "V╬\\Ed╬r / min V╬\\Rd╬r = 40.0/%.2f = %.3f  <  1",
                  std::floor(180 * 8.5 * 235 / SQ3 * 1e-1) / 100, 40e3 / (180 * 8.5 * 235 / SQ3));
    EXPECT_TRUE(Has(ratio)) << ratio << "\n" << line_of(list, "min V╬\\Rd╬r");
}

// The cleats' pages give each value's rule and inputs: IW 155 at N = V = 100
// kN. The net section of a leg under N, 0.9·t·(b_a - n_z·d_0)·f_u/γM2 =
// 0.9·9·164·360/1.25 = 382.579 kN, printed rounded down with the digits
// whose double is the total (2·382.57 = 765.14, printed 765.1, where 382.6
// gave 765.2); the ECCS split says
// which force it sets to 0; the moment on the bolts at the secondary beam
// carries its lever; the bolts' values stand apart.
TEST_F(TypedVerdict, CleatPagesGiveEachValuesRule)
{
    ASSERT_EQ(Refresh({155, 0.0, -1, {{100.0, 100.0}}, OLI_RESULTS_DETAILED, 0.0}), STAHL_EXIT_OK) << err;
    const std::string X = OLI_Mult_Dot;
    EXPECT_TRUE(Has(" Nettoquerschnitt je Winkel:  N╬\\u,Rd╬r = 0.9" + X + "t" + X + "(b╬\\a╬r - n╬\\z╬r" + X +
                    "d╬\\0╬r)" + X + "f╬\\u╬r/└╬\\M2╬r = 0.9" + X + "9.0" + X + "(200.0 - 2" + X + "18.0)" + X +
                    "360.0/1.25 = 382.57 kN\n"))
        << line_of(list, "Nettoquerschnitt je");
    EXPECT_TRUE(Has("N╬\\Rd,3╬r = 2" + X + "N╬\\u,Rd╬r = 765.1 kN")) << line_of(list, "N╬\\Rd,3╬r");
    EXPECT_TRUE(Has("ECCS: Querkraft- und Normalkrafttragfähigkeit werden getrennt berechnet: die "
                    "Querkrafttragfähigkeit mit N╬\\Ed╬r = 0 (statt 100.0 kN)"))
        << line_of(list, "ECCS: ");
    EXPECT_FALSE(Has("(N╬\\Ed╬r = 0 ê")) << list;
    // M_x' = M_Ed + V_z'·(y_F - y_s') from its printed numbers.
    const std::string moment = line_of(list, "M╬\\x╬r' = M╬\\Ed╬r + V╬\\z╬r'");
    static const std::regex lever("= (-?[0-9.]+) kNm \\+ ([0-9.]+) kN.*\\(([0-9.]+) - ([0-9.]+)\\) mm = (-?[0-9.]+) kNm");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(moment, m, lever)) << moment;
    EXPECT_NEAR(std::stod(m[1]) + std::stod(m[2]) * (std::stod(m[3]) - std::stod(m[4])) * 1e-3, std::stod(m[5]),
                0.006)
        << moment;
    expect_true_relations(list);
}

// The bolts at the main beam under the ECCS rules: V_Rd = V_Ed / (ΣU_i/(k_b·n))
// with k_b = 0.8, which is not k_b times the mean of the V_Rd,i. IW 88
// (IPE 270, 2 M16 10.9) at its capacity: recomputed from the printed U_i.
TEST_F(TypedVerdict, CleatBoltsPrintTheRuleTheirResistanceComesFrom)
{
    ASSERT_EQ(Refresh({88, 0.0, -1, {}, OLI_RESULTS_DETAILED, 0.0}), STAHL_EXIT_OK) << err;
    const std::string mean = line_of(list, "mid U╬\\i╬r = ▓U╬\\i╬r / (k╬\\b╬r");
    ASSERT_FALSE(mean.empty()) << list;
    EXPECT_NE(mean.find("k╬\\b╬r = 0.8"), std::string::npos) << mean;
    const size_t at = list.find("Schrauben mit Abscheren");
    ASSERT_NE(at, std::string::npos);
    const std::vector<double> u1 = numbers_after(line_of(list.substr(at), "Schraube 1: "), {"F╬\\v,Rd╬r"});
    const std::vector<double> u2 = numbers_after(line_of(list.substr(at), "Schraube 2: "), {"F╬\\v,Rd╬r"});
    ASSERT_EQ(u1.size(), 1u);
    ASSERT_EQ(u2.size(), 1u);
    const double mid = std::strtod(mean.c_str() + mean.rfind(") = ") + 4, nullptr);
    EXPECT_NEAR(mid, (u1[0] + u2[0]) / (0.8 * 2), 0.0006) << mean;
}

// Entry 123 at the edge of a declared tolerance: the web under N and V
// governs (see above), at N 15 / V 209.45 kN 1.00984, at 209.50 kN 1.01008;
// alone in shear at 208.5 kN 208.5 / 207.59 = 1.0044. "max U" states the
// relation the verdict uses, against 1 + tolerance, with the digits that
// show its side, and the tolerance is named as declared. The result table
// marks a U_j within the tolerance "T" (as passed, never with the failing
// mark), with the digits that show its side of 1 + tolerance, and its
// legend says what T means.
TEST_F(TypedVerdict, TheToleranceEdgeShowsItsDigitsAndTheDeclaredTolerance)
{
    const struct {
        double n, v, tolerance;
        const char *max_u;
        const char *passed; // the tolerance note, or none when it fails
        const char *cell;   // U_j in the result table
    } cases[] = {
        {15, 209.45, 1.0, "max U = 1.0098  <  1.01", "Nachweis erbracht╬{C 768}╬r  (1% Toleranz)", " 1.0098╬H*T╬r"},
        {15, 209.50, 1.0, "max U = 1.0101  >  1.01", nullptr, " 1.0101╬H*╬r"},
        {0, 208.5, 0.5, "max U = 1.004  <  1.005", "Nachweis erbracht╬{C 768}╬r  (0.5% Toleranz)", "  1.004╬H*T╬r"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " / " << c.v << " at " << c.tolerance << " %");
        ASSERT_EQ(Refresh({TYPVERB_DEFAULT_ENTRY, 100.0, -1, {{c.n, c.v}}, OLI_RESULTS_STANDARD, c.tolerance}),
                  STAHL_EXIT_OK)
            << err;
        EXPECT_TRUE(Has(c.max_u)) << c.max_u << "\n" << list;
        const std::string max_line = line_of(list, c.max_u);
        // the line's own verdict is the one the final result gives
        EXPECT_EQ(max_line.find("nicht ok") == std::string::npos, c.passed != nullptr) << max_line;
        if (c.passed) {
            EXPECT_NE(max_line.find(c.passed + std::string(c.passed).find("  (")), std::string::npos) << max_line;
            EXPECT_TRUE(Has(c.passed)) << list;
        } else {
            EXPECT_TRUE(Has("Tragfähigkeit nicht gewährleistet")) << list;
            EXPECT_FALSE(Has("erbracht╬{C 768}╬r  (")) << list;
        }
        expect_true_relations(list);

        ASSERT_EQ(Refresh({TYPVERB_DEFAULT_ENTRY, 100.0, -1, {{c.n, c.v}}, OLI_RESULTS_TABULAR, c.tolerance}),
                  STAHL_EXIT_OK)
            << err;
        EXPECT_TRUE(Has(c.cell)) << c.cell << "\n" << list;
        char legend[160];
        std::snprintf(legend, sizeof legend,
                      "╬HT╬r) Ausnutzung größer als 1, kleiner als %s: innerhalb der Toleranz (%s%%)",
                      c.tolerance == 1.0 ? "1.01" : "1.005", c.tolerance == 1.0 ? "1" : "0.5");
        EXPECT_EQ(Has(legend), c.passed != nullptr) << legend << "\n" << list;
        EXPECT_EQ(Has("╬H!╬r) Ausnutzung größer als 1"), false) << list; // the only row is the governing one
    }
}

// The notched beam's result table gives V_j,Rd as every kind's does, the
// connection's capacity at N = 0, beside an N too, and its legend says so
// (V_j,Ed/U_j, the force with N raised in the same ratio, is not printed):
// IK 322 (a = 80 mm) at N 10 / V 100 kN. Its stresses grow with N and V
// alike: run again at both forces over U_j, it is used 1.
TEST_F(TypedVerdict, TheNotchedBeamsResistanceBesideAnNRaisesBoth)
{
    ASSERT_EQ(Refresh({322, 80.0, -1, {{10.0, 100.0}}, OLI_RESULTS_TABULAR, 0.0}), STAHL_EXIT_OK) << err;
    EXPECT_TRUE(Has("V╬\\j,Rd╬r: aufnehmbare Querkraft bei N = 0")) << list;
    EXPECT_FALSE(Has("im gleichen Verhältnis")) << list;
    const double u = Get_Typverb_Record()->results[0].section_util;
    ASSERT_GT(u, 0.1);
    ASSERT_EQ(Refresh({322, 80.0, -1, {{10.0 / u, 100.0 / u}}, OLI_RESULTS_TABULAR, 0.0}), STAHL_EXIT_OK) << err;
    EXPECT_NEAR(Get_Typverb_Record()->results[0].section_util, 1.0, 1e-6);
    // without N the column is the plain resistance
    ASSERT_EQ(Refresh({322, 80.0, -1, {{0.0, 100.0}}, OLI_RESULTS_TABULAR, 0.0}), STAHL_EXIT_OK) << err;
    EXPECT_TRUE(Has("V╬\\j,Rd╬r: aufnehmbare Querkraft")) << list;
    EXPECT_FALSE(Has("im gleichen Verhältnis")) << list;
}

// A row whose forces all lie within the no-load limit (5 mN each) is a row
// without load, as one of exact zeros: no verification, exit code 3.
TEST_F(TypedVerdict, ARowWithinTheNoLoadLimitIsNoLoad)
{
    for (double f : {0.0, 0.000005}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(Refresh({TYPVERB_DEFAULT_ENTRY, 100.0, -1, {{f, f}}, OLI_RESULTS_STANDARD, 0.0, f}),
                  STAHL_EXIT_NOT_CALCULATED);
        EXPECT_TRUE(Has("Kein Nachweis geführt: keine Belastung vorhanden")) << list;
        EXPECT_FALSE(Has("Nachweis erbracht")) << list;
    }
}

// Angle cleats IW 155: a shear resistance found bolt by bolt (V_Ed / max U_i)
// is not formed without a shear force, and never printed as 0.0 kN; the U_v
// of shear with tension stands only where N acts. IW 101 just above its
// capacity (69.12001 kN) fails every line it fails with the sign ">".
TEST_F(TypedVerdict, ResistancesAndRelationsOnlyWhereTheyHold)
{
    static const std::regex zero_resistance("V╬\\\\Rd,[0-9]+╬r[^\n]*= 0\\.0 kN");
    const struct {
        double n, v;
        bool tension_line;
    } cases[] = {{50.0, 0.0, false}, {0.0, 50.0, false}, {20.0, 50.0, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "N " << c.n << " V " << c.v);
        ASSERT_EQ(Refresh({155, 0.0, -1, {{c.n, c.v}}, OLI_RESULTS_DETAILED, 0.0}), STAHL_EXIT_OK) << err;
        EXPECT_FALSE(std::regex_search(list, zero_resistance)) << list;
        EXPECT_EQ(Has("für Abscheren mit Zug:  U╬\\v╬r"), c.tension_line) << list;
        if (c.v == 0.0) {
            EXPECT_TRUE(Has("ohne Querkraft nicht ermittelt")) << list;
        }
        expect_true_relations(list);
    }
    ASSERT_EQ(Refresh({101, 0.0, -1, {{0.0, 69.12001}}, OLI_RESULTS_DETAILED, 0.0}), STAHL_EXIT_OK) << err;
    EXPECT_TRUE(Has("Tragfähigkeit nicht gewährleistet")) << list;
    std::istringstream lines(list);
    int failed = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("nicht ok") == std::string::npos)
            continue;
        EXPECT_EQ(line.find("  ¾  1"), std::string::npos) << line;
        EXPECT_EQ(line.find("  <  1"), std::string::npos) << line;
        ++failed;
    }
    EXPECT_GT(failed, 0);
    expect_true_relations(list);
}
} } // namespace typverdict_test
