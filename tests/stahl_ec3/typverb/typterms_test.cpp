// Whole batch refreshes read for the lines that combine printed terms: a sum
// "U_v + U_t/1.4 = a + b/1.4 = c" and a root "(a² + b²)^1/2 = c" give their
// printed result from their printed terms in its last digit, a direction of
// a bolt without a force prints no bearing resistance "0.00 kN", and e_w
// stands as the tying-force factor uses it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <regex>
#include <set>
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
namespace typterms_test { namespace {

// c as printed agrees with the value v at c's decimals.
bool agrees(double v, const std::string &c)
{
    const size_t dot = c.find('.');
    const double unit = dot == std::string::npos ? 1.0 : std::pow(10.0, -(double)(c.size() - dot - 1));
    return std::fabs(v - std::stod(c)) <= 0.5 * unit * (1.0 + 1e-9);
}

// Every combined line of the list against its printed terms, no bearing
// resistance of 0.00 kN, and every e_w of a k_Q line as its own line prints
// it; the count of those read.
int expect_terms_agree(const std::string &list)
{
    static const std::string num = "([0-9]+\\.[0-9]+)";
    static const std::regex sum("= " + num + " \\+ " + num + "/1\\.4 = " + num + "(?![0-9])");
    static const std::regex root("\\(" + num + "\xFD \\+ " + num + "\xFD\\)1/2 = " + num + "(?![0-9])");
    static const std::regex zero("Fb,[yz],[0-9]+ = 0\\.00 kN");
    static const std::regex e_w("ew = dw/4 = " + num + " mm"), k_q("\\(4 \\. [0-9.]+ - " + num + "\\)");
    int read = 0;
    std::set<std::string> e_w_printed, e_w_used;
    for (const std::string &line : typsession::Page_Lines(list)) {
        for (auto it = std::sregex_iterator(line.begin(), line.end(), sum); it != std::sregex_iterator(); ++it, ++read)
            EXPECT_TRUE(agrees(std::stod((*it)[1]) + std::stod((*it)[2]) / 1.4, (*it)[3])) << line;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), root); it != std::sregex_iterator(); ++it, ++read)
            EXPECT_TRUE(agrees(std::hypot(std::stod((*it)[1]), std::stod((*it)[2])), (*it)[3])) << line;
        EXPECT_FALSE(std::regex_search(line, zero)) << line;
        std::smatch m;
        if (std::regex_search(line, m, e_w))
            e_w_printed.insert(m[1]);
        if (std::regex_search(line, m, k_q))
            e_w_used.insert(m[1]);
    }
    if (!e_w_printed.empty()) {
        for (const std::string &e : e_w_used) {
            EXPECT_EQ(e_w_printed.count(e), 1u) << "e_w " << e << " used, printed: " << *e_w_printed.begin();
            ++read;
        }
    }
    return read;
}

class TypedTerms : public typsession::Project_Run {
protected:
    TypedTerms() : Project_Run("typterms")
    {
        EXPECT_EQ(Read_Typverb_Catalog_File(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat"), 0);
    }

    std::string Refresh(int entry, int steel, const std::vector<std::pair<double, double>> &loads, int mode,
                        int intermediate)
    {
        return Refresh_Entry(entry, steel, loads, mode, intermediate, 100.0);
    }
};

// The scanner: a sum and a root whose terms give another last digit, a
// bearing resistance of 0.00 kN and an e_w used with other digits than its
// line's are each found once.
TEST(TypedTermsScanner, FindsEachDisagreement)
{
    const struct {
        const char *list;
        int failures;
    } cases[] = {
        {" Abscheren mit Zug: Uv + Ut/1.4 = 0.630 + 0.111/1.4 = 0.710  <  1  ok\n", 1}, // 0.7093
        {" Abscheren mit Zug: Uv + Ut/1.4 = 0.6296 + 0.1113/1.4 = 0.709  <  1  ok\n", 0},
        {" U = (Uz\xFD + Uy\xFD)1/2 = (0.489\xFD + 0.884\xFD)1/2 = 1.011  >  1  nicht ok !!\n", 1}, // 1.0102
        {" Schraube 1: Fb,z,1 = 130.91 kN,  Uz,1 = 0.262,  Fb,y,1 = 0.00 kN,  Uy,1 = 0.000,  U1 = 0.262\n", 1},
        {" ew = dw/4 = 9.2 mm\n kQ = 2 . (38.80 + 2 . 30.00)/(4 . 40.00 - 9.25) = 1.784\n", 1},
        {" ew = dw/4 = 9.25 mm\n kQ = 2 . (38.80 + 2 . 30.00)/(4 . 40.00 - 9.25) = 1.784\n", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(testutil::Failures_Of([&] { (void)expect_terms_agree(std::string("#SHOWPARA\n-1\n") + c.list); }),
                  c.failures);
    }
}

// IW 150 with V and with N and V (its bolts under both: the roots), IS 123
// and IS 60 with N and V (shear with tension: the sums, e_w at the detailed
// level), IG 242, at the standard and the detailed level, with the
// intermediate results on and off.
TEST_F(TypedTerms, CombinedLinesAgreeWithTheirPrintedTerms)
{
    const struct {
        int entry, steel;
        std::vector<std::pair<double, double>> loads;
    } runs[] = {
        {150, 0, {{0.0, 80.0}, {10.0, 80.0}}},
        {150, 2, {{25.0, 60.0}}},
        {TYPVERB_DEFAULT_ENTRY, 0, {{15.0, 209.45}, {30.0, 120.0}}},
        {60, 0, {{60.0, 200.0}}},
        {242, 2, {{3.0, 25.0}}},
    };
    int read = 0;
    for (const auto &r : runs) {
        for (int mode : {OLI_RESULTS_STANDARD, OLI_RESULTS_DETAILED}) {
            for (int inter : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "entry " << r.entry << ", mode " << mode << ", intermediate " << inter);
                const std::string list = Refresh(r.entry, r.steel, r.loads, mode, inter);
                ASSERT_FALSE(list.empty()) << err;
                read += expect_terms_agree(list);
            }
        }
    }
    EXPECT_GT(read, 20);
}

} } // namespace typterms_test
