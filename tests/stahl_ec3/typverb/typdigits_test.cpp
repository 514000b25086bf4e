// Whole batch refreshes of the four kinds of typed connection, read as a
// checking engineer reads them: every ratio "a/b = c" gives its printed
// result from its printed numbers in the last digit, and every relation
// ("u  <  1  ok", "σ_v = ... > σ_v,Rd = ...  ⇒  U = ...  nicht ok") reads
// the way its verdict judges it, at every print level, with loads (N and V)
// and at the capacity, with and without a declared tolerance; a capacity
// list's calculation is made at the capacity it prints.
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
namespace typdigits_test { namespace {

int decimals_of(const std::string &number)
{
    const size_t dot = number.find('.');
    return dot == std::string::npos ? 0 : (int)(number.size() - dot - 1);
}

// c as the printed a/b gives it at c's decimals: to the nearest digit, or,
// for a resistance (a force in kN, printed rounded down), down to it.
bool ratio_agrees(const std::string &a, const std::string &b, const std::string &c, bool resistance = false)
{
    const double pb = std::strtod(b.c_str(), nullptr);
    if (pb == 0.0)
        return true;
    const double q = std::strtod(a.c_str(), nullptr) / pb, unit = std::pow(10.0, -decimals_of(c));
    const double pc = std::strtod(c.c_str(), nullptr);
    if (resistance && pc <= q + 1e-9 * unit && q < pc + unit * (1.0 + 1e-9))
        return true;
    return std::fabs(q - pc) <= 0.5 * unit * (1.0 + 1e-9);
}

// The verdict that judges the relation ending at `from`: "nicht ok" or
// "ok", whichever comes first after it; none: "".
std::string verdict_after(const std::string &line, size_t from)
{
    const size_t fail = line.find("nicht ok", from);
    size_t ok = line.find("ok", from);
    while (ok != std::string::npos && ok >= 6 && line.compare(ok - 6, 6, "nicht ") == 0)
        ok = line.find("ok", ok + 2);
    if (fail == std::string::npos && ok == std::string::npos)
        return "";
    return fail < ok ? "nicht ok" : "ok";
}

// The sign of a check a <= b true of the two printed numbers and of its
// verdict: "<" and "¾" (less-or-equal) pass, ">" fails.
void expect_sign(const std::string &where, const std::string &a, const std::string &sign, const std::string &b,
                 const std::string &verdict)
{
    const double x = std::strtod(a.c_str(), nullptr), y = std::strtod(b.c_str(), nullptr);
    if (sign == "<") {
        EXPECT_LT(x, y) << where;
    } else if (sign == ">") {
        EXPECT_GT(x, y) << where;
    } else {
        EXPECT_LE(x, y) << where;
    }
    if (!verdict.empty()) {
        EXPECT_EQ(verdict, sign == ">" ? "nicht ok" : "ok") << where;
    }
}

// Every ratio and every judged relation of the list; the count of those read.
int expect_digits_agree(const std::string &list)
{
    static const std::string num = "(-?[0-9]+(?:\\.[0-9]+)?)";
    // a ratio that is the whole expression between "=" (or ":") and "="
    static const std::regex ratio("(?:^|[=:] )" + num + " ?/ ?" + num + " = " + num + "(?![0-9.(/])");
    // a utilisation against its limit, with its verdict after it
    static const std::regex against("= " + num + "  (<|>|¾)  " + num + "(?![0-9.])");
    // a value against its design value before "⇒ U = ..."
    static const std::regex before_u("= " + num + " ?[^ ]*  (<|>|¾)  [^ ]+ = " + num + " ?[^ ]*  ê");
    int read = 0;
    for (const std::string &line : typsession::Page_Lines(list)) {
        for (auto it = std::sregex_iterator(line.begin(), line.end(), ratio); it != std::sregex_iterator(); ++it) {
            const bool in_kn = line.compare(it->position() + it->length(), 3, " kN") == 0;
            EXPECT_TRUE(ratio_agrees((*it)[1], (*it)[2], (*it)[3], in_kn)) << line;
            ++read;
        }
        for (auto it = std::sregex_iterator(line.begin(), line.end(), against); it != std::sregex_iterator(); ++it) {
            expect_sign(line, (*it)[1], (*it)[2], (*it)[3], verdict_after(line, it->position() + it->length()));
            ++read;
        }
        for (auto it = std::sregex_iterator(line.begin(), line.end(), before_u); it != std::sregex_iterator(); ++it) {
            expect_sign(line, (*it)[1], (*it)[2], (*it)[3], verdict_after(line, it->position() + it->length()));
            ++read;
        }
    }
    return read;
}

// A capacity list verifies the capacity it prints: every force of its
// calculation reads as V_j,Rd ("V1,Ed = 116.50 kN" beside "Vj,Rd = 116.5 kN").
void expect_capacity_verified(const std::string &list)
{
    static const std::regex capacity("Vj,Rd = ([0-9]+\\.[0-9]+) kN"), force("V1,Ed = ([0-9]+\\.[0-9]+) kN");
    std::string text;
    for (const std::string &line : typsession::Page_Lines(list))
        text += line + "\n";
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, capacity)) << text;
    const double v_rd = std::stod(m[1]);
    int forces = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), force); it != std::sregex_iterator(); ++it, ++forces)
        EXPECT_EQ(std::stod((*it)[1]), v_rd) << (*it)[0];
    EXPECT_GT(forces, 0);
}

// One refresh: the entry, the page's dimension, the steel grade index (0
// S235, 2 S355), the combinations (N, V) in kN at the hinge (none: the
// capacity search), the results mode and the declared tolerance in %.
struct RunInput {
    int entry;
    double chosen;
    int steel;
    std::vector<std::pair<double, double>> loads;
    double tolerance;
};

class TypedDigits : public typsession::Project_Run {
protected:
    TypedDigits() : Project_Run("typdigits")
    {
        EXPECT_EQ(Read_Typverb_Catalog_File(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat"), 0);
    }

    // The print list of the refresh, empty when it did not end with 1.
    std::string Refresh(const RunInput &in, int mode)
    {
        TypverbRecord rec{};
        Entry_Record(&rec, in.entry, in.steel, in.loads, mode, 1, in.chosen);
        rec.props.tolerance = in.tolerance;
        std::string list;
        return Refresh_Record(&rec, &list) == STAHL_EXIT_OK ? list : std::string();
    }
};

// The scanner itself: it reads a disagreeing ratio, a relation whose sign
// its numbers contradict and a sign against its verdict, through mark-up.
TEST(TypedDigitsScanner, FindsEveryKindOfDisagreement)
{
    const struct {
        const char *list;
        int failures;
    } cases[] = {
        {" V\xCE\\Ed\xCEr / min V\xCE\\Rd\xCEr = 80.0/207.5 = 0.385  <  1  ok\n", 1},  // 80/207.5 = 0.3855
        {" V\xCE\\Ed\xCEr / min V\xCE\\Rd\xCEr = 80.0/207.59 = 0.385  <  1  ok\n", 0},
        {" = 151.4/151.4 = 0.99996  <  1  ok\n", 1},
        {" max U = 1.0098  >  1  \xCE{C 1 230 0 0}nicht ok !!\xCE{C 768}\n", 0},
        {" max U = 1.0098  ¾  1.01  ok\n", 0},
        {" max U = 1.0098  ¾  1  ok\n", 1},
        {" = 0.9998  <  1  nicht ok !!\n", 1},
        {" \xCE\x74\xA0\xCE\\v\xCEr = 355.00 N/mm²  ¾  \xA0\xCE\\v,Rd\xCEr = 355.00 N/mm²  ê  U = 1.0000003  >  1  "
         "nicht ok !!\n",
         1},
        {" \xA0v = 355.0001 N/mm²  >  \xA0v,Rd = 355.00 N/mm²  ê  U = 1.0000003  >  1  nicht ok !!\n", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(testutil::Failures_Of(
                      [&] { EXPECT_GT(expect_digits_agree(std::string("#SHOWPARA\n-1\n") + c.list), 0); }),
                  c.failures);
    }
}

// IS 123 (IPE 240, M24), IW 155 and 93, IG 299 and IK 322 (a = 80 mm) in
// S235 and S355, with a combination of V alone and one of N with V, at the
// capacity, and one at the edge of a declared tolerance of 1 %, the four
// kinds with forces of two and three decimals, each at every results mode.
TEST_F(TypedDigits, EveryRatioAndRelationAgreesWithItsPrintedNumbers)
{
    const RunInput runs[] = {
        {TYPVERB_DEFAULT_ENTRY, 100.0, 0, {{0.0, 80.0}, {15.0, 209.45}}, 1.0},
        {TYPVERB_DEFAULT_ENTRY, 100.0, 2, {{0.0, 150.0}, {30.0, 250.0}}, 0.0},
        {TYPVERB_DEFAULT_ENTRY, 100.0, 0, {}, 0.0},
        {155, 0.0, 0, {{0.0, 100.0}, {100.0, 100.0}}, 0.0},
        {155, 0.0, 2, {}, 0.0},
        {93, 0.0, 0, {{37.0, 120.0}}, 0.0},
        {299, 0.0, 2, {{20.0, 80.0}, {0.0, 150.0}}, 0.0},
        {299, 0.0, 0, {}, 0.0},
        {322, 80.0, 2, {{0.0, 247.4001}, {10.0, 100.0}}, 0.0},
        {322, 80.0, 0, {}, 0.0},
        // forces of two and three decimals, halves of their last place among
        // them, printed as they are beside the numbers they give
        {TYPVERB_DEFAULT_ENTRY, 100.0, 0, {{0.0, 103.75}, {23.35, 58.25}}, 0.0},
        {155, 0.0, 0, {{23.3, 58.25}, {10.005, 60.125}}, 0.0},
        {299, 0.0, 0, {{0.35, 44.065}, {20.0, 80.05}}, 0.0},
        {322, 80.0, 0, {{0.0, 60.125}, {10.05, 100.15}}, 0.0},
    };
    const int modes[] = {OLI_RESULTS_MINIMAL, OLI_RESULTS_STANDARD, OLI_RESULTS_DETAILED, OLI_RESULTS_TABULAR,
                         OLI_RESULTS_GOVERNING};
    for (const RunInput &r : runs) {
        for (int mode : modes) {
            SCOPED_TRACE(testing::Message() << "entry " << r.entry << ", steel " << r.steel << ", "
                                            << r.loads.size() << " combinations, mode " << mode);
            const std::string list = Refresh(r, mode);
            ASSERT_FALSE(list.empty()) << err;
            EXPECT_GT(expect_digits_agree(list), 0);
            if (r.loads.empty())
                expect_capacity_verified(list);
        }
    }
}

} } // namespace typdigits_test
