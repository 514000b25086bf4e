// Whole batch refreshes of angle cleats with the intermediate results off, as
// the sample project prints: the check that governs a combination stands
// with the numbers it is worked out from. A bolt-by-bolt total
// "V_Rd,k = V_1,Ed / max U_i = a / b" (or "(V_Ed/U)_k = …" where V_Ed/U holds
// at this load only) is followed, below the part's governing line, by its
// governing bolt: its forces, its resistances and the utilisations they
// give, which give the total's max U_i; a mean under the ECCS rules by each
// bolt of it and the mean they give.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "stahl_ec3/gelenkanschl/gelenklast.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typverb.h"
#include "tests/stahl_ec3/typverb/typsession.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typgovern_test { namespace {

// The sections of the combinations: from a heading "n. Lk k" to the next
// numbered heading of the first level.
std::vector<std::vector<std::string>> combination_sections(const std::vector<std::string> &lines)
{
    static const std::regex start("^ [0-9]+\\. Lk [0-9]+"), level1("^ [0-9]+\\. [^0-9]");
    std::vector<std::vector<std::string>> out;
    bool in = false;
    for (const std::string &l : lines) {
        if (std::regex_search(l, start)) {
            out.emplace_back();
            in = true;
        } else if (std::regex_search(l, level1)) {
            in = false;
        }
        if (in)
            out.back().push_back(l);
    }
    return out;
}

double round3(double x)
{
    return std::round(x * 1000.0) / 1000.0;
}

// Every "a / b = u" and "a / (n · b) = u" (the value dot read as " . ") of
// the line gives its printed u.
int expect_ratios_agree(const std::string &line)
{
    static const std::regex ratio("= ([0-9.]+) / (?:\\(([0-9]+) \\. )?([0-9.]+)\\)? = ([0-9.]+)");
    int read = 0;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), ratio); it != std::sregex_iterator(); ++it, ++read) {
        const std::string printed = (*it)[4];
        const size_t dot = printed.find('.');
        const double unit = std::pow(10.0, -(double)(printed.size() - dot - 1));
        const double n = (*it)[2].matched ? std::stod((*it)[2]) : 1.0;
        const double q = std::stod((*it)[1]) / (n * std::stod((*it)[3]));
        EXPECT_LE(std::fabs(q - std::stod(printed)), 0.5 * unit * (1.0 + 1e-9)) << line;
    }
    return read;
}

// The name of check k as the page shows it: a resistance VRd,k, or (VEd/U)k
// where V_Ed/U holds at this load only.
const std::string v_name = "(?:VRd,|\\(VEd/U\\))";

// The governing bolt's line of check k in the section, after the line
// at `from`; empty when there is none.
std::string governing_bolt_line(const std::vector<std::string> &sec, size_t from, const std::string &k)
{
    for (const std::string &head : {" VRd," + k + ": maßgebende Schraube ", " (VEd/U)" + k + ": maßgebende Schraube "})
        for (size_t i = from; i < sec.size(); ++i)
            if (sec[i].rfind(head, 0) == 0)
                return sec[i];
    return "";
}

// The bolts' mean of check k below the governing line at `from` (ECCS):
// each bolt's "Ui = Ti / Fv,Rd = a / b = u" agrees, and the sum of the U_i
// over k_b·n gives the mean; the mean, or -1 when there is none. *bolts
// gets the number of bolts listed.
double governing_mean(const std::vector<std::string> &sec, size_t from, const std::string &k, int *bolts)
{
    static const std::regex head("^ (?:VRd,|\\(VEd/U\\))([0-9]+): Mittelwert über ([0-9]+) Schrauben:  "
                                 "Ui = Ti / Fv,Rd,  Fv,Rd = [0-9.]+ kN$");
    static const std::regex bolt("^ Schraube ([0-9]+):  U([0-9]+) = T[0-9]+ / Fv,Rd = [0-9.]+ / [0-9.]+ = ([0-9.]+)$");
    static const std::regex mean("^ mid Ui = .{1,3}Ui / \\(kb\\.n\\) = ([0-9.]+) / \\(([0-9.]+) \\. ([0-9]+)\\) = "
                                 "([0-9.]+)$");
    *bolts = 0;
    for (size_t i = from; i < sec.size(); ++i) {
        std::smatch m;
        if (!std::regex_match(sec[i], m, head) || m[1] != k)
            continue;
        const int n = std::stoi(m[2]);
        double sum = 0.0;
        for (int j = 1; j <= n; ++j) {
            std::smatch b;
            EXPECT_TRUE(i + j < sec.size() && std::regex_match(sec[i + j], b, bolt)) << sec[i + j];
            if (b.empty())
                return -1.0;
            EXPECT_EQ(b[1], b[2]);
            EXPECT_EQ(expect_ratios_agree(sec[i + j]), 1) << sec[i + j];
            sum += std::stod(b[3]);
            ++*bolts;
        }
        std::smatch a;
        EXPECT_TRUE(i + n + 1 < sec.size() && std::regex_match(sec[i + n + 1], a, mean)) << sec[i + n + 1];
        if (a.empty())
            return -1.0;
        const double s = std::stod(a[1]), k_b = std::stod(a[2]), u = std::stod(a[4]);
        EXPECT_EQ(std::stoi(a[3]), n);
        EXPECT_NEAR(s, sum, 0.0005 * n + 1e-9) << "the sum of the bolts' U";
        EXPECT_DOUBLE_EQ(round3(s / (k_b * n)), u) << sec[i + n + 1];
        return u;
    }
    return -1.0;
}

// In each combination's section: the part's governing line with the least
// V_Rd, its total line and, for a bolt-by-bolt total, the governing bolt's
// line whose U is the total's max U_i; the count of those checked.
int expect_governing_traceable(const std::string &list, int mode)
{
    static const std::regex governing("min " + v_name + "[a-z0-9]+ = " + v_name + "([0-9]+) = ([0-9.]+) kN");
    int checked = 0;
    const auto sections = combination_sections(typsession::Page_Lines(list));
    EXPECT_FALSE(sections.empty());
    for (const auto &sec : sections) {
        size_t at = 0;
        double least = 1e30;
        std::string k;
        for (size_t i = 0; i < sec.size(); ++i) {
            std::smatch m;
            if (std::regex_search(sec[i], m, governing) && std::stod(m[2]) < least) {
                least = std::stod(m[2]);
                k = m[1];
                at = i;
            }
        }
        if (k.empty())
            continue;
        // its total line, the last one of that number before it
        const std::regex total("(?:gesamt|bei dieser Last):  " + v_name + k +
                               " = V1,Ed / (max Ui|mid Ui|\\(U[0-9]+ / kb\\)) = [0-9.]+ / ([0-9.]+) =");
        double max_u = -1.0;
        bool mean = false;
        for (size_t i = at; i-- > 0;) {
            std::smatch m;
            if (std::regex_search(sec[i], m, total)) {
                max_u = std::stod(m[2]);
                mean = m[1] == "mid Ui";
                break;
            }
        }
        if (max_u < 0.0)
            continue; // a total that prints its inputs itself
        SCOPED_TRACE(sec.front() + ": VRd," + k);
        if (mean) {
            // the bolts' mean under the ECCS rules, bolt by bolt
            int bolts = 0;
            EXPECT_DOUBLE_EQ(governing_mean(sec, at + 1, k, &bolts), round3(max_u)) << "no bolts' mean of " << k;
            EXPECT_GT(bolts, 1);
            ++checked;
            continue;
        }
        const std::string bolt = governing_bolt_line(sec, at + 1, k);
        if (bolt.empty() && mode == OLI_RESULTS_DETAILED) {
            // the check's own bolt lines with their forces stand instead
            static const std::regex force("Tz,[0-9]+ = [0-9.]+ kN");
            bool forces = false;
            for (const std::string &l : sec)
                forces = forces || std::regex_search(l, force);
            EXPECT_TRUE(forces);
            ++checked;
            continue;
        }
        EXPECT_NE(bolt, "") << "no governing bolt after the line of VRd," << k;
        if (bolt.empty())
            continue;
        EXPECT_GT(expect_ratios_agree(bolt), 0) << bolt;
        const size_t last = bolt.rfind("= ");
        EXPECT_DOUBLE_EQ(round3(std::stod(bolt.substr(last + 2))), round3(max_u)) << bolt;
        ++checked;
    }
    return checked;
}

class TypedGoverning : public typsession::Project_Run {
protected:
    TypedGoverning() : Project_Run("typgovern")
    {
        EXPECT_EQ(Read_Typverb_Catalog_File(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat"), 0);
    }

    // The print list of the refresh with the intermediate results off, empty
    // when it did not end with 1.
    std::string Refresh(int entry, int steel, const std::vector<std::pair<double, double>> &loads, int mode)
    {
        return Refresh_Entry(entry, steel, loads, mode, 0, 0.0);
    }
};

// IW 150 (HE 260 A, M20 10.9, one row) failing at 80 kN, IW 227 and 135
// (governed by the cleat's bearing), IW 76 and IG 242, in S235 and S355, with
// V alone and with N, at the results modes that print the checks.
TEST_F(TypedGoverning, TheGoverningBoltStandsWithItsNumbersAtEveryLevel)
{
    const struct {
        int entry, steel;
        std::vector<std::pair<double, double>> loads;
    } runs[] = {
        {150, 0, {{0.0, 80.0}, {10.0, 80.0}}},
        {227, 0, {{0.0, 60.0}, {10.0, 37.5}}},
        {135, 2, {{0.0, 70.0}}},
        {76, 0, {{0.0, 30.0}, {5.0, 20.0}}},
        {242, 2, {{0.0, 25.0}, {3.0, 25.0}}},
    };
    const int modes[] = {OLI_RESULTS_STANDARD, OLI_RESULTS_DETAILED, OLI_RESULTS_TABULAR, OLI_RESULTS_GOVERNING};
    for (const auto &r : runs) {
        for (int mode : modes) {
            SCOPED_TRACE(testing::Message() << "entry " << r.entry << ", steel " << r.steel << ", mode " << mode);
            const std::string list = Refresh(r.entry, r.steel, r.loads, mode);
            ASSERT_FALSE(list.empty()) << err;
            EXPECT_GT(expect_governing_traceable(list, mode), 0);
        }
    }
}

// Under the ECCS rules the main-beam leg's bolts in shear take their mean
// U: where that governs (IW 88 and IW 93 in S355, two rows of M16 and M20
// 10.9), the governing line is followed by every bolt of the mean with its
// force, F_v,Rd and U and the mean over k_b·n, which gives the total's
// mid U_i, at every level with the intermediate results off. By hand:
// F_v,Rd = α_v·f_ub·A/γ_M2 = 0.6·1000·π·8²/1.25 = 96.51 kN for M16 (shank in
// the shear plane), 0.6·1000·π·10²/1.25 = 150.80 kN for M20.
TEST_F(TypedGoverning, TheBoltsMeanStandsBoltByBolt)
{
    const struct {
        int entry;
        double v;
        const char *f_v;
    } runs[] = {{88, 100.0, "Fv,Rd = 96.51 kN"}, {88, 200.0, "Fv,Rd = 96.51 kN"}, {93, 150.0, "Fv,Rd = 150.80 kN"}};
    EXPECT_NEAR(0.6 * 1000.0 * M_PI * 64.0 / 1.25 / 1000.0, 96.51, 0.005);
    EXPECT_NEAR(0.6 * 1000.0 * M_PI * 100.0 / 1.25 / 1000.0, 150.80, 0.005);
    const int modes[] = {OLI_RESULTS_STANDARD, OLI_RESULTS_DETAILED, OLI_RESULTS_TABULAR, OLI_RESULTS_GOVERNING};
    for (const auto &r : runs)
        for (int mode : modes) {
            SCOPED_TRACE(testing::Message() << "entry " << r.entry << " at " << r.v << " kN, mode " << mode);
            const std::string list = Refresh(r.entry, 2, {{0.0, r.v}}, mode);
            ASSERT_FALSE(list.empty()) << err;
            EXPECT_GT(expect_governing_traceable(list, mode), 0);
            int means = 0;
            for (const auto &sec : combination_sections(typsession::Page_Lines(list))) {
                int bolts = 0;
                for (size_t i = 0; i < sec.size(); ++i)
                    if (sec[i].rfind(" Querkraft durch Ausnutzung bei dieser Last: min (VEd/U)a2 = (VEd/U)1 = ", 0) ==
                        0) {
                        EXPECT_GT(governing_mean(sec, i + 1, "1", &bolts), 0.0);
                        EXPECT_EQ(bolts, 2);
                        EXPECT_NE(sec[i + 1].find(r.f_v), std::string::npos) << sec[i + 1];
                        ++means;
                    }
            }
            EXPECT_EQ(means, 1) << "the mean governs the main-beam leg";
        }
}

// IW 150 at 80 kN by hand: the web of the HE 260 A (t_w = 7.5 mm, S235,
// f_u = 360 N/mm²) bears the second bolt of the row of two (p = 70 mm,
// y_2' = 35 mm from their centre); the load acts at the main beam's axis,
// 181.5 mm from the cleat's free end, the bolts' centre 85 mm from it, and
// M_Ed = V·e_1x = 80 kN·(-1.5 mm):
//   M_x' = -120 + 80·(181.5 - 85) = 7600 kNmm,
//   T_z,2 = 80/2 + M_x'·35/(2·35²) = 148.57 kN,
//   F_b,z,Rd = k_1·α_b·f_u·d·t/γ_M2 = 2.5·1.0·360·20·7.5/1.25 = 108.00 kN.
TEST_F(TypedGoverning, TheFailingWebBearingOfIw150ByHand)
{
    const double m_x = -120.0 + 80.0 * (181.5 - 85.0);
    const double t_z = 80.0 / 2.0 + m_x * 35.0 / (2.0 * 35.0 * 35.0);
    const double f_b = 2.5 * 1.0 * 360.0 * 20.0 * 7.5 / 1.25 / 1000.0;
    char expected[96];
    std::snprintf(expected, sizeof expected, "Uz,2 = Tz,2 / Fb,z,2 = %.2f / %.2f = %.3f", t_z, f_b, t_z / f_b);
    EXPECT_STREQ(expected, "Uz,2 = Tz,2 / Fb,z,2 = 148.57 / 108.00 = 1.376");
    for (int mode : {OLI_RESULTS_STANDARD, OLI_RESULTS_TABULAR, OLI_RESULTS_GOVERNING}) {
        SCOPED_TRACE(mode);
        const std::string list = Refresh(150, 0, {{0.0, 80.0}}, mode);
        ASSERT_FALSE(list.empty()) << err;
        int found = 0;
        for (const std::string &l : typsession::Page_Lines(list)) {
            if (l.rfind(" VRd,8: maßgebende Schraube 2:  ", 0) == 0) {
                EXPECT_NE(l.find(expected), std::string::npos) << l;
                ++found;
            }
        }
        EXPECT_EQ(found, 1);
    }
}

} } // namespace typgovern_test
