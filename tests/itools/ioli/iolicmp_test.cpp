// Comparison lines: relation signs, comparison texts and check lines.
#include "itools/ioli/iolicmp.h"
#include "host/hostdigits.h"
#include "itools/ioli/verdict.h"

#include "tests/itools/tabfix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace iolicmp_test { namespace {

namespace {

struct Comparisons : ::testing::Test {
    testutil::Capture out;
};

// A free text paragraph as the free-text writer writes it (style 7).
std::string Free_Text(const std::string &text)
{
    return "\n#SHOWPARA\n0x0\n7\n-1\n " + text + "\n#END_OF_TEXT\n0x0\n-1\n";
}

} // namespace

TEST_F(Comparisons, RelationSigns)
{
    struct Case {
        double a, b;
        int decimals;
        double tolerance;
        int with_tolerance, plain;
    } cases[] = {
        {10.004, 10.0, 2, 0.0, '=', '='},
        {10.006, 10.0, 2, 0.0, '>', '>'},
        {9.6, 10.0, 1, 0.5, OLI_RELATION_LESS_TOL, '<'},
        {9.6, 10.0, 1, 0.3, '<', '<'},
        {9.6, 10.0, 1, 0.4, OLI_RELATION_LESS_TOL, '<'}, // the rest rounds to 0
        {-3.0, -3.0, 0, 0.0, '=', '='},
        {-14.5, -14.0, 0, 0.0, '<', '<'},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Get_OLI_Relation_Char_Tol(c.a, c.b, c.decimals, c.tolerance), c.with_tolerance) << c.a;
        EXPECT_EQ(Get_OLI_Relation_Char(c.a, c.b, c.decimals), c.plain) << c.a;
    }
    // The tolerant sign is the byte 0xF7 when printed.
    EXPECT_EQ((unsigned char)(char)OLI_RELATION_LESS_TOL, 0xF7);
}

// The sign compares the numbers as printed, each with its own decimals; the
// rounded difference (Get_OLI_Relation_Char) can disagree with them.
TEST(PrintedRelations, SignIsTrueOfThePrintedNumbers)
{
    struct Case {
        double a;
        int da;
        double b;
        int db;
        int sign;
    } cases[] = {
        {2.996, 2, 3.0, 1, '='},  // "3.00" and "3.0", not "3.00 < 3.0"
        {2.994, 2, 3.0, 1, '<'},  // "2.99 < 3.0"
        {2.94, 1, 2.96, 1, '<'},  // "2.9 < 3.0" although the difference rounds to 0.0
        {3.04, 1, 2.96, 1, '='},  // "3.0 = 3.0" although the difference is 0.08
        {3.92, 2, 3.9, 1, '>'},   // "3.92 > 3.9"
        {3.9, 1, 3.92, 2, '<'},
        {0.15, 1, 0.1, 1, '='},   // 0.15 is stored below itself and printed "0.1"
        {-0.04, 1, 0.0, 1, '='},  // "-0.0" reads as 0
        {-2.5, 0, -3.0, 0, '>'},  // printed "-2" (the exact half goes to even): "-2 > -3"
        {52.5, 1, 52.49, 2, '>'},
        {1e20, 1, 1.0, 1, '?'},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Get_OLI_Printed_Relation(c.a, c.da, c.b, c.db), c.sign) << c.a << " " << c.b;
    EXPECT_EQ(Get_OLI_Printed_Relation(NAN, 1, 1.0, 1), '?');
    EXPECT_EQ(Get_OLI_Printed_Relation(1.0, 1, INFINITY, 1), '?');
}

// The printed number of x with d decimals as the text "%.*f" reads back: the
// digits' own value, "-0.0" as 0.
double Read_Back(double x, int d)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", d, x);
    const double v = std::strtod(text, nullptr);
    return v == 0.0 ? 0.0 : v;
}

// -1, 0 or 1: the decimal texts of a (da decimals) and b (db decimals)
// compared digit by digit, never as doubles.
int Compare_Printed(double a, int da, double b, int db)
{
    auto digits = [](double x, int d) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", d, x);
        std::string t = text;
        const bool negative = t[0] == '-';
        if (negative)
            t.erase(0, 1);
        if (d == 0)
            t += ".";
        t.append(static_cast<size_t>(12 - d), '0');             // 12 decimals
        t.insert(0, std::string(32 - t.find('.'), '0'));       // 32 places before the point
        const bool zero = t.find_first_not_of("0.") == std::string::npos;
        return std::make_pair(negative && !zero, t);
    };
    const auto [na, ta] = digits(a, da);
    const auto [nb, tb] = digits(b, db);
    if (na != nb)
        return na ? -1 : 1;
    const int c = ta < tb ? -1 : ta > tb ? 1 : 0;
    return na ? -c : c;
}

// Values whose printing is hard to get right by arithmetic: exact halves of
// a last place (which "%.*f" rounds to even), the doubles either side of a
// half, runs of nines, the largest and the smallest magnitudes.
std::vector<double> Edge_Values()
{
    std::vector<double> v = {0.0,     -0.0,    0.5,         1.5,         2.5,     -0.5,   -2.5,     0.125,
                             0.375,   2.675,   1.005,       1.0005,      0.0005,  9.9995, 9.99995, 999.9995,
                             0.99995, 1.00005, 355.00005,   151.4146,    1e-320,  -1e-300, 0.15,  -0.04,
                             1e15,    4.5e15,  4.503599627370496e15, 9.007199254740993e15, 1e16, 1e22, 123456789.0625};
    for (int d = 0; d <= 9; ++d) {
        for (double whole : {0.0, 1.0, 9.0, 99.0, 12345.0}) {
            for (int k : {0, 1, 4, 5, 9}) {
                // whole + (k + 0.5)·10^-d, the nearest double and its neighbours
                const double h = whole + (k + 0.5) / std::pow(10.0, d);
                for (double x : {h, std::nextafter(h, 0.0), std::nextafter(h, 1e300)}) {
                    v.push_back(x);
                    v.push_back(-x);
                }
            }
        }
        const double nines = 10.0 - 0.5 / std::pow(10.0, d); // 9.99..95
        v.push_back(nines);
        v.push_back(std::nextafter(nines, 0.0));
        v.push_back(std::nextafter(nines, 20.0));
    }
    return v;
}

std::vector<double> Random_Values(unsigned seed)
{
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 16), decimals(0, 9), bits(0, 40);
    std::vector<double> v;
    for (int i = 0; i < 200000; ++i) {
        double x = mantissa(random) * std::pow(10.0, exponent(random));
        if (i % 2 == 0) { // a decimal with few places, a few bits off
            const double scale = std::pow(10.0, decimals(random));
            x = std::round(x * scale) / scale;
            const int steps = bits(random) - 20;
            for (int s = 0; s < std::abs(steps); ++s)
                x = std::nextafter(x, steps < 0 ? -1e300 : 1e300);
        }
        v.push_back(x);
    }
    return v;
}

// Every digit helper rests on the number as it is printed with some
// decimals and read back; asked for exactly d decimals, the ratio digits
// hand back b so (b_printed).
TEST(PrintedRelations, NumbersAreTakenAsTheirPrintedTextReadsBack)
{
    std::vector<double> values = Edge_Values();
    const std::vector<double> random = Random_Values(20261217);
    values.insert(values.end(), random.begin(), random.end());
    int wrong = 0;
    for (double x : values)
        for (int d = 0; d <= 9; ++d) {
            const double printed = Get_OLI_Ratio_Digits(1.0, x, 0.5, -1, d, d, false).b_printed;
            const double expected = Read_Back(x, d);
            if (!(printed == expected) && wrong++ < 10)
                ADD_FAILURE() << x << " with " << d << " decimals: " << printed << ", not " << expected;
        }
    EXPECT_EQ(wrong, 0);
}

// The relation of two printed numbers is that of their decimal texts, for
// numbers that print alike, differ in the last place or sit on a half (as
// far as a double holds their places).
TEST(PrintedRelations, RelationIsThatOfTheDecimalTexts)
{
    std::vector<double> values = Edge_Values();
    const std::vector<double> random = Random_Values(3);
    values.insert(values.end(), random.begin(), random.begin() + 20000);
    std::mt19937_64 random_decimals(7);
    int wrong = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        const double a = values[i];
        // b: a neighbour in the list, a itself moved by a last place or a half of one
        const int da = static_cast<int>(random_decimals() % 10), db = static_cast<int>(random_decimals() % 10);
        for (double b : {values[(i + 1) % values.size()], a, a + 0.5 / std::pow(10.0, db), a - 1.0 / std::pow(10.0, da),
                         std::nextafter(a, 1e300)}) {
            // (a double holds the places of both up to 10^15 units of the finer)
            const double units = std::pow(10.0, std::max(da, db));
            if (!std::isfinite(b) || std::fabs(a) * units > 1e15 || std::fabs(b) * units > 1e15)
                continue;
            const int c = Compare_Printed(a, da, b, db);
            const int expected = c < 0 ? '<' : c > 0 ? '>' : '=';
            const int relation = Get_OLI_Printed_Relation(a, da, b, db);
            if (relation != expected && wrong++ < 10)
                ADD_FAILURE() << a << " (" << da << ") against " << b << " (" << db << "): " << char(relation);
        }
    }
    EXPECT_EQ(wrong, 0);
}

// A product line's factor gets the digits that make its product agree.
TEST(PrintedRelations, FactorDecimalsOfAProductLine)
{
    struct Case {
        double n, factor;
        int result_decimals, decimals;
    } cases[] = {
        {2.0, 64.85, 1, 2},   // 2·64.8 = 129.7 contradicts, 2·64.85 = 129.7 agrees
        {2.0, 64.8, 1, 1},    // 2·64.8 = 129.6
        {2.0, 64.8249, 1, 1}, // 2·64.8 = 129.6 agrees with 2·64.8249 = 129.6498
        {3.0, 1.0 / 3.0, 2, 3},
        {2.0, NAN, 1, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Get_OLI_Factor_Decimals(c.n, c.factor, c.result_decimals), c.decimals) << c.factor;
}

// A utilisation beside its limit 1 gets the digits that show on which side
// of the limit it lies.
TEST(PrintedRelations, RelationDecimalsShowTheSideOfTheLimit)
{
    struct Case {
        double u;
        int decimals;
    } cases[] = {{0.85, 3}, {1.0004, 4}, {0.9996, 4}, {1.0, 3}, {1.00004, 5}, {1.0000001, 6}};
    for (const Case &c : cases) {
        EXPECT_EQ(Get_OLI_Relation_Decimals(c.u, 1.0, 3, 6), c.decimals) << c.u;
        const int d = Get_OLI_Relation_Decimals(c.u, 1.0, 3, 6);
        if (d < 6) { // within the digits the printed sign is the true one
            EXPECT_EQ(Get_OLI_Printed_Relation(c.u, d, 1.0, 0), c.u < 1.0 ? '<' : c.u > 1.0 ? '>' : '=') << c.u;
        }
    }
    EXPECT_EQ(Get_OLI_Relation_Decimals(NAN, 1.0, 3, 6), 3);
}

TEST(PrintedRelations, UtilisationAgainstOneReadsAsItIs)
{
    const struct {
        double u;
        const char *text;
    } cases[] = {{0.85, "0.850  <  1"},
                 {0.99976, "0.9998  <  1"},
                 {1.0, "1.000  ¾  1"},
                 {1.0004, "1.0004  >  1"},
                 {2.5, "2.500  >  1"},
                 // Above 1 beyond the noise band (1e-9), which fails its
                 // verdict, yet within 5e-7: never "1.000000  ¾  1".
                 {1.0 + 2e-7, "1.0000002  >  1"},
                 {1.0 + 3e-9, "1.000000003  >  1"},
                 {1.0 - 2e-7, "0.9999998  <  1"}};
    for (const auto &c : cases)
        EXPECT_EQ(Get_OLI_Relation_To_One(c.u), c.text) << c.u;
}

// A line that judges a utilisation with a declared tolerance: up to 1 and
// without a tolerance as Get_OLI_Relation_To_One and the verdict words;
// above 1 the relation to 1 + tolerance with the digits that show its side
// of both, "ok" with the tolerance named below the limit, "nicht ok !!" at
// and above it; a failure the caller knows of fails whatever u. The
// tolerance in force (none, then 1 %) is the default, and sets the digits
// a ratio line gives its U.
TEST(PrintedRelations, UtilisationVerdictTakesTheDeclaredTolerance)
{
    const std::string ok = Get_OLI_Ok(), fails = Get_OLI_Not_Ok();
    const struct {
        double u, percent;
        bool failed;
        const char *relation;
        bool passes;
        const char *note;
    } cases[] = {
        {0.85, 1.0, false, "0.850  <  1", true, ""},
        {1.0, 2.0, false, "1.000  ¾  1", true, ""},
        {1.005, 0.0, false, "1.005  >  1", false, ""},
        {1.005, 1.0, false, "1.005  <  1.01", true, "╬r  (1% Toleranz)"},
        {1.00984, 1.0, false, "1.0098  <  1.01", true, "╬r  (1% Toleranz)"},
        {1.00996, 1.0, false, "1.00996  <  1.01", true, "╬r  (1% Toleranz)"},
        {1.01, 1.0, false, "1.010  ‗  1.01", false, ""},
        {1.01008, 1.0, false, "1.0101  >  1.01", false, ""},
        {1.015, 2.0, false, "1.015  <  1.02", true, "╬r  (2% Toleranz)"},
        {1.0234, 2.0, false, "1.023  >  1.02", false, ""},
        {1.004, 0.5, false, "1.004  <  1.005", true, "╬r  (0.5% Toleranz)"},
        {1.005, 1.0, true, "1.005  >  1", false, ""},
        {-1.0, 1.0, true, "-1.000  <  1", false, ""},
        {NAN, 1.0, false, "nan  ?  1", false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.u << " at " << c.percent << " %");
        const std::string word = std::string(c.passes ? ok : fails) + c.note;
        EXPECT_EQ(Get_OLI_Utilisation_Relation(c.u, c.failed, c.percent), c.relation);
        EXPECT_EQ(Get_OLI_Utilisation_Word(c.u, c.failed, c.percent), word);
        EXPECT_EQ(Get_OLI_Utilisation_Verdict(c.u, c.failed, c.percent), std::string(c.relation) + "  " + word);
        if (!c.failed) {
            EXPECT_EQ(Is_OLI_Utilisation_Passed(c.u, c.percent), c.passes);
        }
    }
    // the tolerance in force
    EXPECT_EQ(Get_OLI_Verdict_Tolerance(), 0.0);
    EXPECT_EQ(Get_OLI_Utilisation_Verdict(1.00984), "1.010  >  1  " + fails);
    EXPECT_EQ(Get_OLI_Utilisation_Decimals(1.00984), 3);
    EXPECT_EQ(Set_OLI_Verdict_Tolerance(1.0), 0.0);
    EXPECT_EQ(Get_OLI_Utilisation_Verdict(1.00984), "1.0098  <  1.01  " + ok + "╬r  (1% Toleranz)");
    EXPECT_EQ(Get_OLI_Utilisation_Decimals(1.00984), 4);
    EXPECT_EQ(Get_OLI_Utilisation_Decimals(0.99), 3); // below 1 as before
    EXPECT_EQ(Set_OLI_Verdict_Tolerance(-3.0), 1.0);  // no number is none
    EXPECT_EQ(Get_OLI_Verdict_Tolerance(), 0.0);
}

// A ratio "a/b = u" prints its numbers with the digits that give u in its
// last digit and stand in u's relation to 1; b, a resistance, rounded down.
TEST(PrintedRelations, RatioDigitsGiveThePrintedRatio)
{
    const struct {
        double a, b;   // the numbers as computed
        int least;
        const char *text; // "a/b = u" as printed
    } cases[] = {
        // 80/58.1 = 1.3769 where U = 80/58.12 = 1.376
        {80.0, 58.12, 1, "80.0/58.12 = 1.376"},
        // 80/207.5 = 0.3855, but U = 80/207.59 = 0.385
        {80.0, 207.5946, 1, "80.0/207.59 = 0.385"},
        // at a capacity: never 151.4/151.4 (1.0000) for 0.99996
        {151.4146, 151.4206, 1, "151.4146/151.4206 = 0.99996"},
        // a plain ratio keeps its digits
        {40.0, 200.0, 1, "40.0/200.0 = 0.200"},
        // above 1 the printed a exceeds the printed b
        {100.05, 100.0, 1, "100.05/100.0 = 1.0005"},
    };
    for (const auto &c : cases) {
        const double u = c.a / c.b;
        const int ud = Get_OLI_Utilisation_Decimals(u);
        const OliRatioDigits d = Get_OLI_Ratio_Digits(c.a, c.b, u, ud, c.least, 6, true);
        char text[96];
        std::snprintf(text, sizeof text, "%.*f/%.*f = %.*f", d.a_decimals, c.a, d.b_decimals, d.b_printed, ud, u);
        EXPECT_STREQ(text, c.text) << c.a << "/" << c.b;
        EXPECT_LE(d.b_printed, c.b) << "rounded down";
    }
    // not a number: the least digits
    EXPECT_EQ(Get_OLI_Ratio_Digits(NAN, 1.0, 1.0, 3, 2, 6, true).a_decimals, 2);
}

// A ratio whose a is a user's force keeps the force's own decimals, and b
// (a resistance, rounded down) takes the digits the printed ratio needs
// beside it: 58.25/116.5 = 0.500, where the plain search prints 58.2/116.5.
TEST(PrintedRelations, LoadRatioDigitsKeepTheForceAsGiven)
{
    const struct {
        double a;
        int a_least;
        double b;
        const char *text;
    } cases[] = {
        {58.25, 2, 116.5946, "58.25/116.5 = 0.500"},   // 58.25/116.5 = 0.5000
        {60.125, 3, 116.5946, "60.125/116.5 = 0.516"}, // 0.51609
        {103.75, 2, 207.5863, "103.75/207.5 = 0.500"},
        // 20.031/207.5 = 0.09653 reads 0.097 beside U = 0.09649: b takes 207.58
        {20.031, 3, 207.5863, "20.031/207.58 = 0.096"},
        // a force of one decimal as the plain search prints it
        {80.0, 1, 207.5946, "80.0/207.59 = 0.385"},
    };
    for (const auto &c : cases) {
        const double u = c.a / c.b;
        const int ud = Get_OLI_Utilisation_Decimals(u);
        const OliRatioDigits d = Get_OLI_Load_Ratio_Digits(c.a, c.a_least, c.b, u, ud, 1, 6, true);
        char text[96];
        std::snprintf(text, sizeof text, "%.*f/%.*f = %.*f", d.a_decimals, c.a, d.b_decimals, d.b_printed, ud, u);
        EXPECT_STREQ(text, c.text) << c.a << "/" << c.b;
    }
}

// A check against a resistance the list prints with two decimals, rounded
// down: the resistance keeps them in every line, and the ratio takes the
// digits its printed terms need (by hand: 27.09/207.58 = 0.130504, where U =
// 27.09/207.58628 = 0.130500 prints 0.130); a ratio of the printed terms on
// a half of U's last place takes one more; near 1 with a tolerance the
// ratio keeps the digits that show its side of the limit. Only where no
// digits of U agree (76.55/75.05 = 1.019987 beside U = 1.019932) or the
// printed force would not stand below the printed resistance does the
// resistance take more.
TEST(PrintedRelations, ResistanceRatioKeepsTheResistanceAndGivesTheRatioItsDigits)
{
    const struct {
        double a;
        int a_decimals;
        double b, percent; // the resistance as computed, the declared tolerance
        const char *text;
    } cases[] = {
        {27.09, 2, 207.58628, 0.0, "27.09/207.58 = 0.1305  <  1"},
        {65.7, 1, 207.58628, 0.0, "65.7/207.58 = 0.3165  <  1"},    // 0.316504 beside 0.316495
        {40.0, 1, 207.58628, 0.0, "40.0/207.58 = 0.193  <  1"},     // 0.192697 beside 0.192691
        {69.984, 3, 207.58628, 0.0, "69.984/207.58 = 0.337  <  1"}, // 0.337142 beside 0.337132
        // 10.0/160.00 = 0.0625 exactly reads 0.062 or 0.063; U = 0.0624965
        {10.0, 1, 160.009, 0.0, "10.0/160.00 = 0.0625  <  1"},
        // 1 %: 50.2/49.72 = 1.009654, U = 50.2/49.7203 = 1.009648
        {50.2, 1, 49.7203, 1.0, "50.2/49.72 = 1.00965  <  1.01"},
        // 2 %: no digits of U agree with 76.55/75.05 = 1.019987
        {76.55, 2, 75.054, 2.0, "76.55/75.054 = 1.0199  <  1.02"},
        // and the force keeps its one decimal (203.5/203.51 = 0.999951)
        {203.5, 1, 203.515, 0.0, "203.5/203.515 = 0.9999  <  1"},
        // 207.585 above 207.58: the resistance shows the force below it
        {207.585, 3, 207.58628, 0.0, "207.585/207.5862 = 0.99999  <  1"},
        {120.0, 1, 100.0, 0.0, "120.0/100.00 = 1.200  >  1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "/" << c.b << " at " << c.percent << " %");
        const double u = c.a / c.b;
        const OliResistanceRatio r = Get_OLI_Resistance_Ratio_Digits(c.a, c.a_decimals, c.b, 2, u,
                                                                     Host_Utilisation_Decimals_At(u, c.percent), 6);
        char terms[96];
        std::snprintf(terms, sizeof terms, "%.*f/%.*f = ", r.digits.a_decimals, c.a, r.digits.b_decimals,
                      r.digits.b_printed);
        EXPECT_EQ(terms + Get_OLI_Utilisation_Verdict_At(u, r.u_decimals, false, c.percent),
                  std::string(c.text) + "  " + Get_OLI_Utilisation_Word(u, false, c.percent));
    }
}

// A relation "a  sign  b" whose verdict is u takes the verdict's sign and
// the digits that show it: σ_v = 355.0001065 against 355 (U = 1.0000003)
// never reads "355.00 ¾ 355.00".
TEST(PrintedRelations, RelationDigitsShowTheVerdictsSide)
{
    const struct {
        double a, b;
        const char *text;
    } cases[] = {
        {355.0001065, 355.0, "355.0001 > 355.00"},
        {354.99989, 355.0, "354.9999 < 355.00"},
        {355.0, 355.0, "355.00 ¾ 355.00"},
        {200.0, 355.0, "200.00 < 355.00"},
        {213.637, 235.0 / 1.1, "213.637 > 213.636"},
    };
    for (const auto &c : cases) {
        const double u = c.a / c.b;
        const OliRatioDigits d = Get_OLI_Ratio_Digits(c.a, c.b, u, -1, 2, 9, false);
        char text[96];
        std::snprintf(text, sizeof text, "%.*f %s %.*f", d.a_decimals, c.a, Get_OLI_Verdict_Sign_Le(c.a, d, u),
                      d.b_decimals, d.b_printed);
        EXPECT_STREQ(text, c.text) << c.a << " against " << c.b;
    }
    // a verdict above 1 reads ">" whatever the digits
    const OliRatioDigits d = Get_OLI_Ratio_Digits(355.0, 355.0, 1.0 + 1e-6, -1, 2, 2, false);
    EXPECT_STREQ(Get_OLI_Verdict_Sign_Le(355.0, d, 1.0 + 1e-6), ">");
}

// A numerator printed beside a fixed denominator with the digits that give
// the printed ratio: 10.04/86.86 = 0.1156 prints 0.116, which 10.0 gives not.
TEST(PrintedRelations, NumeratorDecimalsGiveThePrintedRatio)
{
    EXPECT_EQ(Get_OLI_Numerator_Decimals(10.04, 86.86, 10.04 / 86.86, 3, 1, 5), 2);
    EXPECT_EQ(Get_OLI_Numerator_Decimals(10.0, 86.86, 10.0 / 86.86, 3, 1, 5), 1);
    EXPECT_EQ(Get_OLI_Numerator_Decimals(NAN, 86.86, 0.1, 3, 1, 5), 1);
}

// The divisor of "a / u = r" takes the fewest decimals (four at least) whose
// printed u gives the printed r, rounded down, while a keeps its own: 5.5 /
// 0.009118 reads 603.20 and 5.5 / 0.0091183 reads 603.18, so a total of
// 603.1 takes seven; 60 / 0.7794 reads 76.982, 60 / 0.77943 76.9793.
TEST(PrintedRelations, DivisorDecimalsGiveThePrintedQuotient)
{
    const struct {
        double a;
        int a_decimals;
        double u, r;
        int r_decimals;
        const char *terms;
    } cases[] = {
        {5.5, 2, 5.5 / 603.18, 603.1, 1, "5.50 / 0.0091183"},
        {40.0, 2, 40.0 / 109.25, 109.2, 1, "40.00 / 0.3661"},
        {60.0, 2, 60.0 / 76.9795, 76.979, 3, "60.00 / 0.77943"},
        {93.125, 3, 93.125 / 603.15, 603.1, 1, "93.125 / 0.1544"},
        // no digits give a total the terms do not carry: the most
        {5.5, 2, 5.5 / 603.18, 700.0, 1, "5.50 / 0.009118339"},
        {5.5, 2, 0.0, 603.1, 1, ""},
        {5.5, 2, NAN, 603.1, 1, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format_OLI_Quotient_Terms(c.a, c.a_decimals, c.u, c.r, c.r_decimals), c.terms) << c.terms;
    EXPECT_EQ(Get_OLI_Divisor_Decimals(5.5, 5.5 / 603.18, 603.1, 1, 4, 9), 7);
    EXPECT_EQ(Get_OLI_Divisor_Decimals(5.5, 5.5 / 603.18, 603.1, 1, 4, 6), 6); // none up to most
}

TEST(PrintedRelations, ValueDecimalsKeepTheHundredths)
{
    EXPECT_EQ(Get_OLI_Value_Decimals(3.92, 1, 2), 2);
    EXPECT_EQ(Get_OLI_Value_Decimals(3.9, 1, 2), 1);
    EXPECT_EQ(Get_OLI_Value_Decimals(4.0, 1, 2), 1);
    EXPECT_EQ(Get_OLI_Value_Decimals(3.996, 1, 2), 1); // "4.00" reads as "4.0"
    EXPECT_EQ(Get_OLI_Value_Decimals(NAN, 1, 2), 1);
}

// A requirement reads rounded up at two decimals, with one where that shows
// it: 4.4004 mm "4.41" (never 4.4), 3.0 "3.0", 3.996 "4.0".
TEST(PrintedRelations, RequirementsReadRoundedUp)
{
    const struct {
        double x;
        const char *printed;
    } cases[] = {{4.4004, "4.41"}, {6.5013, "6.51"}, {3.92, "3.92"}, {3.0, "3.0"}, {3.996, "4.0"}, {4.96, "4.96"}};
    for (const auto &c : cases) {
        int d = -1;
        const double shown = Get_OLI_Requirement(c.x, 1, 2, &d);
        char text[32];
        std::snprintf(text, sizeof text, "%.*f", d, shown);
        EXPECT_STREQ(text, c.printed) << c.x;
        EXPECT_GE(shown, c.x);
    }
}

TEST_F(Comparisons, ComparisonTexts)
{
    struct Case {
        double a, b;
        int decimals;
        double tolerance;
        int mode;
        const char *name, *unit, *text;
    } cases[] = {
        {12.5, 20.0, 1, 0.0, 0, nullptr, "kN", "12.5 kN < 20.0 kN"},
        {12.5, 20.0, 1, 0.0, 0, "", nullptr, "12.5 < 20.0"},
        // Mode 0: the naming with a only when a is the smaller value.
        {12.5, 20.0, 1, 0.0, 0, "V_Ed", "kN", "12.5 kN < 20.0 kN  ê V_Ed = 12.5 kN"},
        {25.0, 20.0, 1, 0.0, 0, "V_Ed", "kN", "25.0 kN > 20.0 kN"},
        {25.0, 20.0, 1, 0.0, 2, "V_Ed", "kN", "25.0 kN > 20.0 kN  ê V_Ed = 25.0 kN"},
        {12.5, 20.0, 1, 0.0, 3, "V_Rd", "kN", "12.5 kN < 20.0 kN  ê V_Rd = 20.0 kN"},
        {25.0, 20.0, 1, 0.0, 4, "V_Rd", "kN", "25.0 kN > 20.0 kN  ê V_Rd = 20.0 kN"},
        {25.0, 20.0, 1, 0.0, 3, "V_Rd", "kN", "25.0 kN > 20.0 kN"},
        {9.6, 10.0, 1, 0.5, 0, "x", nullptr, "9.6 ¸ 10.0  ê x = 9.6 "},
        // Name and unit are texts, not formats.
        {1.0, 2.0, 0, 0.0, 0, "%s%n", "%d", "1 %d < 2 %d  ê %s%n = 1 %d"},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(Format_OLI_Comparison(c.a, c.b, c.decimals, c.tolerance, c.mode, c.name, c.unit), c.text)
            << c.text;
}

TEST_F(Comparisons, RelationLines)
{
    struct Case {
        double a;
        const char *op;
        double b;
        const char *text;
    } cases[] = {
        {5.0, "<=", 4.0, "5.00 > 4.00  ê  N_Rd = 4.00"}, {4.0, "<=", 4.0, "4.00 = 4.00"},
        {4.0, "=<", 5.0, "4.00 < 5.00"},                 {4.0, ">=", 5.0, "4.00 < 5.00  ê  N_Rd = 5.00"},
        {4.0, "=>", 4.004, "4.00 = 4.00"},               {4.0, "<", 4.0, "4.00 = 4.00  ê  N_Rd = 4.00"},
        {4.0, ">", 4.0, "4.00 = 4.00  ê  N_Rd = 4.00"}, {4.0, "!=", 3.0, "4.00 > 3.00"},
        {4.0, nullptr, 3.0, "4.00 > 3.00"},
    };
    char buffer[128];
    for (const Case &c : cases)
        EXPECT_STREQ(Format_OLI_Relation_Line("N_Rd", c.a, c.op, c.b, 2, buffer, sizeof buffer), c.text)
            << (c.op ? c.op : "null");
    // A small buffer is never overrun.
    char small[8];
    EXPECT_STREQ(Format_OLI_Relation_Line("N_Rd", 5.0, "<=", 4.0, 2, small, sizeof small), "5.00 > ");
}

TEST_F(Comparisons, CheckLines)
{
    // holds: the relation of the values rounded to 2 decimals
    // (Check_OLI_Relation); line_holds: of the values as computed (the check
    // line, which never passes 1.004 against 1 as "1.00 = 1.00").
    struct Case {
        double a;
        const char *op;
        double b;
        int holds, line_holds;
    } cases[] = {
        {1.0, "<=", 1.0, 1, 1},  {1.004, "<=", 1.0, 1, 0}, {1.006, "<=", 1.0, 0, 0}, {1.0, "=<", 2.0, 1, 1},
        {1.0, ">=", 2.0, 0, 0},  {2.0, "=>", 2.0, 1, 1},   {2.0, "<", 2.0, 0, 0},     {1.0, "<", 2.0, 1, 1},
        {2.0, ">", 2.0, 0, 0},   {3.0, ">", 2.0, 1, 1},    {1.0, "==", 1.0, 0, 0},    {1.0, nullptr, 1.0, 0, 0},
        {1.996, ">=", 2.0, 1, 0}, {1.996, "<", 2.0, 0, 1}, {0.1 + 0.2, "<=", 0.3, 1, 1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Print_OLI_Check_Line(nullptr, "", c.a, c.op, c.b, 2, "", "ok", "nicht ok"), c.line_holds)
            << c.a << (c.op ? c.op : "null") << c.b;
        EXPECT_EQ(Check_OLI_Relation(c.a, c.op, c.b, 2), c.holds);
    }
}

// The check line compares the values as computed and prints the digits that
// show it: 1.0004 against 1 is "1.0004 > 1.000", never "1.000 = 1.000 ok";
// 0.99996 passes as "0.99996 < 1.000"; a value that is not a number fails.
TEST_F(Comparisons, CheckLineShowsTheRelationOfTheValuesAsComputed)
{
    const struct {
        double a;
        const char *op;
        double b;
        int decimals, holds;
        const char *line;
    } cases[] = {
        {1.0004, "<=", 1.0, 3, 0, "U = ╬b1.0004 > 1.000╬r  ╬bnicht ok"},
        {0.99996, "<=", 1.0, 3, 1, "U = 0.99996 < 1.000╬r  ok"},
        {1.0, "<=", 1.0, 3, 1, "U = 1.000 = 1.000╬r  ok"},
        {12.5, "<=", 12.25, 1, 0, "U = ╬b12.50 > 12.25╬r  ╬bnicht ok"},
        {NAN, "<=", 1.0, 3, 0, "U = ╬bnan ? 1.000╬r  ╬bnicht ok"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.a);
        out.clear();
        EXPECT_EQ(Print_OLI_Check_Line(out.f, "U =", c.a, c.op, c.b, c.decimals, "", "ok", "nicht ok"), c.holds);
        // A failed check has its "!!" in the margin.
        const std::string mark = c.holds ? ""
                                         : "#OLI_YPOS 1 -0.380\n#OLI_MARGINS 1 17.000 0.000\n" + Free_Text("╬b!!") +
                                               "#OLI_MARGINS 1 0.000 0.000\n";
        EXPECT_EQ(out.text(), Free_Text(c.line) + mark);
    }
}

TEST_F(Comparisons, CheckLineHoldsWithoutMark)
{
    EXPECT_EQ(Print_OLI_Check_Line(out.f, "V_Ed/V_Rd =", 0.85, "<=", 1.0, 2, "", "ok", "nicht ok !!"), 1);
    EXPECT_EQ(out.text(), Free_Text("V_Ed/V_Rd = 0.85 < 1.00╬r  ok"));
}

TEST_F(Comparisons, FailedCheckIsBoldWithMarkInTheMargin)
{
    EXPECT_EQ(Print_OLI_Check_Line(out.f, "╬bN╬r:", 12.5, "<=", 10.0, 1, "kN", "ok", "nicht ok"), 0);
    EXPECT_EQ(out.text(), Free_Text("╬bN╬r: ╬b12.5 > 10.0╬r kN ╬bnicht ok") +
                              "#OLI_YPOS 1 -0.380\n#OLI_MARGINS 1 17.000 0.000\n" + Free_Text("╬b!!") +
                              "#OLI_MARGINS 1 0.000 0.000\n");
    // Without a fail text there is no mark in the margin.
    out.clear();
    EXPECT_EQ(Print_OLI_Check_Line(out.f, "a", 2.0, "<", 1.0, 0, "%s", "ok", nullptr), 0);
    EXPECT_EQ(out.text(), Free_Text("a ╬b2 > 1╬r %s ╬b"));
}

} } // namespace iolicmp_test
