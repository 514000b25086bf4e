// Number words as a person writes them: the short way of a plain decimal
// and the full reader agree on every word, in outcome and value.
#include <gtest/gtest.h>

#include "host/hostnum.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace num_test { namespace {

// Both readers on one word: the same outcome, and when taken the same bits
// (-0 stays -0); a word not taken leaves the value alone in both.
void expect_same_reading(const char *word, int comma)
{
    double fast = -77.0, full = -77.0;
    const int a = Read_Decimal_Number_Word(word, comma, &fast);
    const int b = Read_Decimal_Number_Word_Full(word, comma, &full);
    EXPECT_EQ(a, b) << "«" << word << "» comma " << comma;
    EXPECT_EQ(std::memcmp(&fast, &full, sizeof fast), 0) << "«" << word << "» " << fast << " " << full;
}

TEST(NumberWord, SpellingsReadAsTheFullReaderReadsThem)
{
    // The outcome and value of each spelling, as a hand reads it; NAN where
    // nothing is taken.
    struct Case {
        const char *word;
        int comma;
        int outcome;
        double value;
    };
    const double none = NAN;
    const Case cases[] = {
        // plain decimals, every sign and point
        {"0", 0, DECIMAL_WORD_TAKEN, 0.0},
        {"-0.000000", 0, DECIMAL_WORD_TAKEN, -0.0},
        {"+0.25", 0, DECIMAL_WORD_TAKEN, 0.25},
        {"-12.5", 0, DECIMAL_WORD_TAKEN, -12.5},
        {"150000.000000", 0, DECIMAL_WORD_TAKEN, 150000.0},
        {"-10000.125000", 1, DECIMAL_WORD_TAKEN, -10000.125},
        {"5.", 0, DECIMAL_WORD_TAKEN, 5.0},
        {".5", 0, DECIMAL_WORD_TAKEN, 0.5},
        {"-.5", 0, DECIMAL_WORD_TAKEN, -0.5},
        {"007.50", 0, DECIMAL_WORD_TAKEN, 7.5},
        {"0.1", 0, DECIMAL_WORD_TAKEN, 0.1},
        {"999999999999999", 0, DECIMAL_WORD_TAKEN, 999999999999999.0}, // 15 digits, the short way's most
        {"99999999.9999999", 0, DECIMAL_WORD_TAKEN, 99999999.9999999}, // 15 digits with a point
        // beyond the short way: more digits, exponents, commas
        {"1234567890123456", 0, DECIMAL_WORD_TAKEN, 1234567890123456.0}, // 16 digits
        {"9007199254740993", 0, DECIMAL_WORD_TAKEN, 9007199254740992.0}, // 2^53 + 1 rounds to even
        {"0.1000000000000000055511151231257827", 0, DECIMAL_WORD_TAKEN, 0.1},
        {"1.5e3", 0, DECIMAL_WORD_TAKEN, 1500.0},
        {"-2E-2", 0, DECIMAL_WORD_TAKEN, -0.02},
        {"1e+2", 0, DECIMAL_WORD_TAKEN, 100.0},
        {"12,5", 1, DECIMAL_WORD_TAKEN, 12.5},
        {"-,5", 1, DECIMAL_WORD_TAKEN, -0.5},
        {"0e999", 0, DECIMAL_WORD_TAKEN, 0.0},
        {"0.000e-999", 0, DECIMAL_WORD_TAKEN, 0.0},
        // too large, too near 0
        {"1e309", 0, DECIMAL_WORD_TOO_LARGE, none},
        {"-18e307", 0, DECIMAL_WORD_TOO_LARGE, none},
        {"1e-400", 0, DECIMAL_WORD_TOO_SMALL, none},
        {"-0,001e-330", 1, DECIMAL_WORD_TOO_SMALL, none},
        // a subnormal double, which the run flushes to 0, is too near 0 as
        // well; the smallest normal one is taken
        {"4.9e-324", 0, DECIMAL_WORD_TOO_SMALL, none},
        {"1e-320", 0, DECIMAL_WORD_TOO_SMALL, none},
        {"-2.225073858507201e-308", 0, DECIMAL_WORD_TOO_SMALL, none}, // the largest subnormal
        {"2.2250738585072014e-308", 0, DECIMAL_WORD_TAKEN, 2.2250738585072014e-308},
        {"-22,250738585072014e-309", 1, DECIMAL_WORD_TAKEN, -2.2250738585072014e-308},
        // no number
        {"12,5", 0, DECIMAL_WORD_NONE, none},
        {"1.2.3", 0, DECIMAL_WORD_NONE, none},
        {"1,2.3", 1, DECIMAL_WORD_NONE, none},
        {"", 0, DECIMAL_WORD_NONE, none},
        {" 1", 0, DECIMAL_WORD_NONE, none},
        {"1 ", 0, DECIMAL_WORD_NONE, none},
        {"1 000", 0, DECIMAL_WORD_NONE, none},
        {"-", 0, DECIMAL_WORD_NONE, none},
        {".", 0, DECIMAL_WORD_NONE, none},
        {"-.", 0, DECIMAL_WORD_NONE, none},
        {"+-5", 0, DECIMAL_WORD_NONE, none},
        {"--5", 0, DECIMAL_WORD_NONE, none},
        {"5-", 0, DECIMAL_WORD_NONE, none},
        {"1e", 0, DECIMAL_WORD_NONE, none},
        {"1e+", 0, DECIMAL_WORD_NONE, none},
        {"0x10", 0, DECIMAL_WORD_NONE, none},
        {"inf", 0, DECIMAL_WORD_NONE, none},
        {"nan", 0, DECIMAL_WORD_NONE, none},
        {"12.5kN", 0, DECIMAL_WORD_NONE, none},
    };
    for (const Case &c : cases) {
        double v = -77.0;
        EXPECT_EQ(Read_Decimal_Number_Word(c.word, c.comma, &v), c.outcome) << "«" << c.word << "»";
        if (std::isnan(c.value)) {
            EXPECT_EQ(v, -77.0) << "«" << c.word << "» leaves the value alone";
        } else {
            EXPECT_EQ(v, c.value) << "«" << c.word << "»";
            EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << "«" << c.word << "»";
        }
        expect_same_reading(c.word, c.comma);
        expect_same_reading(c.word, 1 - c.comma);
    }
    double v = -77.0;
    EXPECT_EQ(Read_Decimal_Number_Word(nullptr, 0, &v), DECIMAL_WORD_NONE);
    EXPECT_EQ(v, -77.0);
}

// Forces as the writers write them ("%lf", six decimals) and as people type
// them (fewer decimals, 15 and 16 digits, signs): both readers agree on
// every one of many random words, at the edges of the short way too.
TEST(NumberWord, RandomWordsReadAsTheFullReaderReadsThem)
{
    std::mt19937_64 rng(121);
    std::uniform_real_distribution<double> magnitude(-3.0, 10.0);
    std::uniform_int_distribution<int> decimals(0, 9);
    char word[64];
    for (int i = 0; i < 200000; ++i) {
        const double x = std::pow(10.0, magnitude(rng)) * (rng() & 1 ? -1.0 : 1.0);
        std::snprintf(word, sizeof word, "%.*f", decimals(rng), x);
        expect_same_reading(word, 0);
        if (::testing::Test::HasFailure())
            return;
    }
    // Whole numbers of 14 to 17 digits, with the point at every place.
    for (int digits = 14; digits <= 17; ++digits)
        for (int point = 0; point <= digits; ++point)
            for (int k = 0; k < 50; ++k) {
                std::string w;
                for (int d = 0; d < digits; ++d) {
                    if (d == point && point > 0)
                        w += '.';
                    w += static_cast<char>('0' + (d == 0 ? 1 + rng() % 9 : rng() % 10));
                }
                expect_same_reading(w.c_str(), 0);
                expect_same_reading(("-" + w).c_str(), 0);
            }
}

} } // namespace num_test
