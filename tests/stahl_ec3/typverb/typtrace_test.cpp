// Whole batch refreshes of the four connection types at every results mode:
// the check that governs a combination prints its rule with the numbers it
// is worked out from, so that a checker can recompute it from the page, and
// the lowest level prints the two numbers of every ratio it judges.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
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
namespace typtrace_test { namespace {

// One refresh: the catalogue entry, the page's dimension, the combinations
// (N, V) in kN at the hinge (none: the capacity search), the results mode
// and the option for intermediate results.
struct Input {
    int entry;
    double chosen;
    std::vector<std::pair<double, double>> loads;
    int results_mode;
    int intermediate;
};

class TypedTrace : public typsession::Project_Run {
protected:
    TypedTrace() : Project_Run("typtrace")
    {
        EXPECT_EQ(Read_Typverb_Catalog_File(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat"), 0);
    }

    // Writes the input file, refreshes and leaves the print list in list;
    // the exit code.
    int Refresh(const Input &in)
    {
        TypverbRecord rec{};
        Entry_Record(&rec, in.entry, 0, in.loads, in.results_mode, in.intermediate, in.chosen);
        Name_Combinations(&rec, (int)in.loads.size());
        return Refresh_Record(&rec, &list);
    }

    std::string list;
};

std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> out;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        out.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return out;
}

// The line with the value dots of the print (" ·" between numbers) as " * ".
std::string plain(std::string line)
{
    const std::string dot = OLI_Value_Dot;
    for (size_t at = line.find(dot); at != std::string::npos; at = line.find(dot, at))
        line.replace(at, dot.size(), " * ");
    return line;
}

double floor1(double x)
{
    return std::floor(x * 10.0 + 1e-9) / 10.0;
}

// Whether the value "= r kN" that ends a total line follows from the numbers
// the line prints before it: a quotient "a / b" (rounded down as the
// capacities are), a product "n * F" or a sum "x + y + ...".
bool recomputes(const std::string &line)
{
    const std::string p = plain(line);
    std::smatch m;
    static const std::regex quotient("= ([0-9]+\\.[0-9]+) / ([0-9]+\\.[0-9]+) = ([0-9]+\\.[0-9]) kN");
    if (std::regex_search(p, m, quotient)) {
        const double a = std::stod(m[1]), b = std::stod(m[2]), r = std::stod(m[3]);
        return b > 0.0 && floor1(a / b) == r;
    }
    static const std::regex product("= ([0-9.]+(?: \\* [0-9.]+)+) = ([0-9]+\\.[0-9]) kN");
    static const std::regex sum("= ([0-9.]+(?: \\+ [0-9.]+)+) = ([0-9]+\\.[0-9]) kN");
    const bool is_product = std::regex_search(p, m, product);
    if (is_product || std::regex_search(p, m, sum)) {
        const std::string terms = m[1];
        const double r = std::stod(m[2]);
        static const std::regex number("[0-9]+(\\.[0-9]+)?");
        double v = is_product ? 1.0 : 0.0;
        int count = 0;
        for (auto it = std::sregex_iterator(terms.begin(), terms.end(), number); it != std::sregex_iterator(); ++it) {
            const double x = std::stod((*it)[0]);
            v = is_product ? v * x : v + x;
            ++count;
        }
        // Inputs with two decimals: the recomputed value within their rounding.
        return count >= 2 && std::fabs(v - r) <= 0.1 + 0.005 * count * (is_product ? v / 100.0 + 1.0 : 1.0);
    }
    return false;
}

// Whether a line prints a rule's inputs as numbers: "mit" and a value, or at
// least three numbers before its result.
bool numeric_rule(const std::string &line)
{
    if (line.find(" mit ") != std::string::npos && line.find(" = ", line.find(" mit ")) != std::string::npos)
        return true;
    static const std::regex number("(^|[ (=/*])[0-9]+\\.[0-9]+");
    const std::string p = plain(line);
    const size_t end = p.rfind(" = ");
    const std::string head = p.substr(0, end == std::string::npos ? 0 : end);
    return std::distance(std::sregex_iterator(head.begin(), head.end(), number), std::sregex_iterator()) >= 3;
}

// Every governing resistance of the list ("min V_Rd,x = V_Rd,k") is traced:
// its total line recomputes from the numbers it prints, or the line before it
// prints the inputs of the rule the total takes up.
void expect_governing_traced(const std::string &list, const std::string &context)
{
    const std::vector<std::string> lines = lines_of(list);
    static const std::regex governing("min ([VN])╬\\\\Rd,[a-z0-9]+╬r(?:╬B)? = [VN]╬\\\\Rd,([0-9]+)╬r");
    int found = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::smatch m;
        if (!std::regex_search(lines[i], m, governing))
            continue;
        ++found;
        const std::string total = m[1].str() + "╬\\Rd," + m[2].str() + "╬r = ";
        size_t j = i;
        while (j > 0 && !(lines[j - 1].find("gesamt:  " + total) != std::string::npos))
            --j;
        ASSERT_GT(j, 0u) << context << ": no total line for " << lines[i];
        const std::string &line = lines[j - 1];
        if (line.find(" = ý") != std::string::npos)
            continue; // not limited: it governs nothing
        EXPECT_TRUE(recomputes(line) || (j >= 2 && numeric_rule(lines[j - 2])))
            << context << ": the governing " << lines[i] << "\nis not traced by\n" << line << "\nafter\n"
            << (j >= 2 ? lines[j - 2] : "");
    }
    // A list that prints the resistances of a combination names what governs.
    if (list.find("Tragfähigkeit der Verbindung") != std::string::npos) {
        EXPECT_GT(found, 0) << context << "\n" << list;
    }
}

// The lowest level judges no bare utilisation: each line with a U, but the
// final summary, prints a quotient of printed numbers before its relation.
void expect_ratios_with_numbers(const std::string &list, const std::string &context)
{
    static const std::regex judged("(max U = |U╬\\\\╠╬r = |U╬\\\\v╬r \\+ U╬\\\\t╬r/1\\.4 = |Ed╬r / min )");
    static const std::regex quotient("[0-9]\\.[0-9]+ ?/ ?\\(?[0-9]");
    int judged_lines = 0;
    for (const std::string &line : lines_of(list)) {
        if (line.find("Maximale Ausnutzung") != std::string::npos || !std::regex_search(line, judged))
            continue;
        ++judged_lines;
        EXPECT_TRUE(std::regex_search(line, quotient)) << context << ": a bare utilisation\n" << line;
    }
    EXPECT_GT(judged_lines, 0) << context << "\n" << list;
}

struct Entry {
    const char *name;
    int number;
    double chosen;
    std::vector<std::pair<double, double>> v_only, n_and_v;
};

// The sample's entries: IS 123 (end plate, w = 100 mm), IW 155 and IG 242
// (angle cleats, ECCS), IK 302 (notched beam, a = 100 mm); each with shear
// alone (one combination beyond the capacity: a failing report), with N and
// V together, and the capacity search.
const std::vector<Entry> &entries()
{
    static const std::vector<Entry> e = {
        {"IS-123", 123, 100.0, {{0.0, 40.0}, {0.0, 260.0}}, {{20.0, 40.0}, {40.0, 80.0}}},
        {"IW-155", 155, 0.0, {{0.0, 15.0}, {0.0, 150.0}}, {{20.0, 15.0}, {60.0, 45.0}}},
        {"IG-242", 242, 0.0, {{0.0, 5.0}, {0.0, 35.0}}, {{20.0, 5.0}, {40.0, 10.0}}},
        {"IK-302", 302, 100.0, {{0.0, 10.0}, {0.0, 40.0}}, {{20.0, 10.0}, {60.0, 40.0}}},
    };
    return e;
}

// At every level above the lowest (standard, detailed, tabular with the
// governing combination in detail, governing combination only; with and
// without intermediate results), in load runs and capacity runs, the
// governing resistance of each printed combination is traced; the notched
// beam's moment at its section names its levers.
TEST_F(TypedTrace, TheGoverningCheckPrintsItsInputsAtEveryLevel)
{
    for (const Entry &e : entries()) {
        const std::vector<std::pair<std::string, std::vector<std::pair<double, double>>>> runs = {
            {"V", e.v_only}, {"N+V", e.n_and_v}, {"capacity", {}}};
        for (const auto &[kind, loads] : runs) {
            for (int mode : {OLI_RESULTS_STANDARD, OLI_RESULTS_DETAILED, OLI_RESULTS_TABULAR, OLI_RESULTS_GOVERNING})
                for (int inter : {0, 1}) {
                    const std::string context = std::string(e.name) + " " + kind + " mode " + std::to_string(mode) +
                                                " intermediate " + std::to_string(inter);
                    SCOPED_TRACE(context);
                    const int code = Refresh({e.number, e.chosen, loads, mode, inter});
                    ASSERT_EQ(code, STAHL_EXIT_OK) << err;
                    if (e.number == 302) {
                        // The moment at the section with its levers: Δx, and
                        // Δz where N acts.
                        const bool with_n = kind == "N+V";
                        int moments = 0;
                        for (const std::string &line : lines_of(list)) {
                            if (line.find("M╬\\Ed╬r = M╬\\1,Ed╬r + V╬\\1,Ed╬r") == std::string::npos)
                                continue;
                            ++moments;
                            EXPECT_NE(line.find("úx = "), std::string::npos) << line;
                            if (with_n) {
                                EXPECT_NE(line.find("úz = "), std::string::npos) << line;
                            }
                        }
                        if (!loads.empty()) {
                            EXPECT_GT(moments, 0) << list;
                        }
                        continue;
                    }
                    expect_governing_traced(list, context);
                }
        }
    }
}

// The lowest level in load runs and capacity runs: every judged utilisation
// gives its two numbers.
TEST_F(TypedTrace, TheLowestLevelJudgesNoBareUtilisation)
{
    for (const Entry &e : entries())
        for (const auto &loads : {e.v_only, e.n_and_v, std::vector<std::pair<double, double>>{}}) {
            const std::string context = std::string(e.name) + (loads.empty() ? " capacity" : "") +
                                        (!loads.empty() && loads[0].first > 0.0 ? " N+V" : "");
            SCOPED_TRACE(context);
            const int code = Refresh({e.number, e.chosen, loads, OLI_RESULTS_MINIMAL, 0});
            ASSERT_EQ(code, STAHL_EXIT_OK) << err;
            expect_ratios_with_numbers(list, context);
        }
}

// The numbers the lowest level prints, against hand values for entry 123
// (plate 180 mm, web t_w = 8.5 mm of S235, 4 M24 4.6 with the shank in the
// shear plane: F_v,Rd = 0.6·400·452.39/1.25 = 86.86 kN) at N = 20, V = 40 kN:
// the web beside the weld σ = N/(l_p·t_w) = 13.07 and τ = V/(l_p·t_w) =
// 26.14 N/mm², (σ² + 3τ²)^1/2 = 47.13 N/mm² against 235, σ and τ printed
// with three decimals (13.072, 26.144), with which their root gives 47.13
// again (13.1 and 26.1 would give 47.07); the bolts U_v = (V/4)/F_v,Rd =
// 10.00/86.86 = 0.115.
TEST_F(TypedTrace, TheLowestLevelsNumbersAgreeWithAHandCalculation)
{
    ASSERT_EQ(Refresh({123, 100.0, {{20.0, 40.0}}, OLI_RESULTS_MINIMAL, 0}), STAHL_EXIT_OK) << err;
    const double a = 180.0 * 8.5, sigma = 20e3 / a, tau = 40e3 / a;
    char web[160];
    std::snprintf(web, sizeof web, "= (%.3f² + 3%s%.3f²)╬/1/2╬r / 235.0 = %.2f / 235.0 = %.3f  <  1", sigma,
                  OLI_Value_Dot, tau, std::sqrt(sigma * sigma + 3 * tau * tau),
                  std::sqrt(sigma * sigma + 3 * tau * tau) / 235.0);
    EXPECT_NE(list.find(web), std::string::npos) << web << "\n" << list;
    const double s3 = std::round(sigma * 1000) / 1000, t3 = std::round(tau * 1000) / 1000;
    EXPECT_EQ(std::round(std::sqrt(s3 * s3 + 3 * t3 * t3) * 100),
              std::round(std::sqrt(sigma * sigma + 3 * tau * tau) * 100));
    const double f_v = 0.6 * 400 * M_PI * 24 * 24 / 4 / 1.25 * 0.001;
    char bolts[80];
    std::snprintf(bolts, sizeof bolts, "U╬\\v╬r + U╬\\t╬r/1.4 = %.2f/%.2f + ", 10.0, f_v);
    EXPECT_NE(list.find(bolts), std::string::npos) << bolts << "\n" << list;
}

// The cleats' bearing at the secondary beam (IW 155 with two L 90 x 9, M16
// 10.9) in the governing mode with intermediate results: the rule names the
// two legs the bolt bears on, and every bolt's U_z,i and U_y,i follow from
// the T_z,i and T_y,i of the bolt group and the printed F_b,Rd by it.
TEST_F(TypedTrace, TheCleatsBearingRuleNamesItsFactor)
{
    for (int mode : {OLI_RESULTS_GOVERNING, OLI_RESULTS_DETAILED}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(Refresh({155, 0.0, {{0.0, 100.0}}, mode, 1}), STAHL_EXIT_OK) << err;
        const std::string X = OLI_Mult_Dot;
        EXPECT_NE(list.find("U╬\\z,i╬r = T╬\\z,i╬r / (2" + X + "F╬\\b,z,Rd╬r),  U╬\\y,i╬r = T╬\\y,i╬r / (2" + X +
                            "F╬\\b,y,Rd╬r)"),
                  std::string::npos)
            << list;
        // The web's rule, a bolt in one part, takes no factor.
        EXPECT_NE(list.find("U╬\\z,i╬r = T╬\\z,i╬r / F╬\\b,z,Rd╬r,  U╬\\y,i╬r = T╬\\y,i╬r / F╬\\b,y,Rd╬r,",
                            list.find("Trägersteg (NT) mit Lochleibung")),
                  std::string::npos)
            << list;
        if (mode != OLI_RESULTS_GOVERNING)
            continue;
        // The brief bolt lines of the governing mode, recomputed.
        const size_t part = list.find("Winkelschenkel 1 mit Lochleibung");
        ASSERT_NE(part, std::string::npos);
        const std::vector<std::string> lines = lines_of(list);
        for (int i = 1; i <= 2; ++i) {
            const std::string n = std::to_string(i);
            std::smatch g, b;
            const std::regex group("Punkt " + n + ":.*T╬\\\\y," + n + "╬r = (-?[0-9.]+) kN.*T╬\\\\z," + n +
                                   "╬r = (-?[0-9.]+) kN");
            const std::regex bolt("F╬\\\\b,z," + n + "╬r = ([0-9.]+) kN.*U╬\\\\z," + n + "╬r = ([0-9.]+).*F╬\\\\b,y," +
                                  n + "╬r = ([0-9.]+) kN.*U╬\\\\y," + n + "╬r = ([0-9.]+)");
            const std::string tail = list.substr(part);
            ASSERT_TRUE(std::regex_search(list, g, group)) << list;
            ASSERT_TRUE(std::regex_search(tail, b, bolt)) << tail.substr(0, 2000);
            const double ty = std::fabs(std::stod(g[1])), tz = std::fabs(std::stod(g[2]));
            EXPECT_NEAR(tz / (2 * std::stod(b[1])), std::stod(b[2]), 0.0006) << b[0];
            EXPECT_NEAR(ty / (2 * std::stod(b[3])), std::stod(b[4]), 0.0006) << b[0];
        }
    }
}

// The bolt group of the legs at the main beam in the governing mode with
// intermediate results (IW 155, V = 100 kN): the contact point, I_p' and
// M_x' stand before the bolts, and T_y,1 = -M_x'/I_p'·z_1' (V_y = 0) follows
// from them.
TEST_F(TypedTrace, TheMainBeamsBoltGroupPrintsItsContactPoint)
{
    ASSERT_EQ(Refresh({155, 0.0, {{0.0, 100.0}}, OLI_RESULTS_GOVERNING, 1}), STAHL_EXIT_OK) << err;
    std::smatch p, m, b;
    static const std::regex polar("I╬\\\\p╬r' = [^=]+= ([0-9.]+) cm²");
    static const std::regex moment("M╬\\\\x╬r' = V╬\\\\z╬r'[^\n]* = (-?[0-9.]+) kNm");
    static const std::regex bolt("Schraube 1: ╬ty╬\\\\1╬r' = [0-9.]+ mm ╬tz╬\\\\1╬r' = ([0-9.]+) mm ╬tT╬\\\\y,1╬r = "
                                 "(-?[0-9.]+) kN");
    ASSERT_NE(list.find("Kontaktpunkt  y╬\\0╬r = "), std::string::npos) << list;
    ASSERT_TRUE(std::regex_search(list, p, polar)) << list;
    ASSERT_TRUE(std::regex_search(list, m, moment)) << list;
    ASSERT_TRUE(std::regex_search(list, b, bolt)) << list;
    const double ip = std::stod(p[1]) * 100.0, mx = std::stod(m[1]) * 1000.0, z1 = std::stod(b[1]);
    EXPECT_NEAR(-mx / ip * z1, std::stod(b[2]), 0.02) << p[0] << "\n" << m[0] << "\n" << b[0];
}

} } // namespace typtrace_test
