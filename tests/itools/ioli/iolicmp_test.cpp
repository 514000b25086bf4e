// Comparison lines: relation signs, comparison texts and check lines.
#include "itools/ioli/iolicmp.h"

#include "tests/itools/tabfix.h"

#include <gtest/gtest.h>
#include <string>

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
    struct Case {
        double a;
        const char *op;
        double b;
        int holds;
    } cases[] = {
        {1.0, "<=", 1.0, 1}, {1.004, "<=", 1.0, 1}, {1.006, "<=", 1.0, 0}, {1.0, "=<", 2.0, 1},
        {1.0, ">=", 2.0, 0}, {2.0, "=>", 2.0, 1},   {2.0, "<", 2.0, 0},     {1.0, "<", 2.0, 1},
        {2.0, ">", 2.0, 0},  {3.0, ">", 2.0, 1},    {1.0, "==", 1.0, 0},    {1.0, nullptr, 1.0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Print_OLI_Check_Line(nullptr, "", c.a, c.op, c.b, 2, "", "ok", "nicht ok"), c.holds)
            << c.a << (c.op ? c.op : "null") << c.b;
        EXPECT_EQ(Check_OLI_Relation(c.a, c.op, c.b, 2), c.holds);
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
