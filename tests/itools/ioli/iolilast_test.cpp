// Load-combination table: the combination texts and the table written
// through the table writer, up to 10000 combinations.
#include "itools/ioli/iolilast.h"

#include "itools/ioli/iolitab.h"

#include "tests/itools/tabfix.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace iolilast_test { namespace {

namespace {

// Holds one table and one capture for each test. Tests that need several tables free the current
// one before they initialise it again.
struct Combinations : ::testing::Test {
    testutil::Capture out;
    OliCombinationTable table;
    void SetUp() override
    {
        memset(&table, 0, sizeof table);
    }
    void TearDown() override
    {
        // Some tests have already freed the table when this runs, so freeing must also work on a
        // table that was freed before.
        Free_OLI_Combination_Table(&table);
    }
    // Sets the factor pairs of combination i, counted from 0. An empty f2 stands for second
    // factors of 1.0; otherwise it needs at least as many entries as f1. Neither may exceed the
    // number of load cases given to Init, and load cases beyond f1 keep their factors.
    void Factors(int i, std::vector<double> f1, std::vector<double> f2 = {})
    {
        for (size_t j = 0; j < f1.size(); ++j) {
            table.combination[i].factor1[j] = f1[j];
            table.combination[i].factor2[j] = f2.empty() ? 1.0 : f2[j];
        }
    }
};

const char *Situation(int situation)
{
    // Situations other than 0 and 1 have no label and yield null.
    return situation == 0 ? "ständig" : situation == 1 ? "außergewöhnlich" : nullptr;
}

const char *Case_Label(int index)
{
    // The index counts from 0 and must stay within 0 to 2. The null for the third load case is
    // deliberate: it makes the table fall back to "Lf3".
    static const char *labels[] = {"G", "Q", nullptr};
    return labels[index];
}

} // namespace

TEST_F(Combinations, TextsOfTheCombinations)
{
    // Load cases with the same factor pair form one group, placed where its first member stands,
    // so 1.5, 1.35, 1.5 gives Lf1 and Lf3 in brackets before Lf2. A factor of 1 is not printed and
    // its group gets no brackets. A zero in either factor or the number -1 drops the load case.
    struct Case {
        const char *what;
        std::vector<double> f1, f2;
        std::vector<int> numbers; // empty: 1..n
        const char *text;
    } cases[] = {
        {"two factored cases", {1.35, 1.5}, {1.0, 1.0}, {}, "1.35╬/.╬rLf1+1.5╬/.╬rLf2"},
        {"all 1.0", {1, 1, 1}, {1, 1, 1}, {}, "Lf1+Lf2+Lf3"},
        {"shared factor in brackets", {1.35, 1.5, 1.5}, {1, 1, 1}, {}, "1.35╬/.╬rLf1+1.5╬/.╬r(Lf2+Lf3)"},
        {"both factors", {1.5, 1.5}, {0.7, 0.7}, {}, "1.5╬/.╬r0.7╬/.╬r(Lf1+Lf2)"},
        {"group out of order", {1.5, 1.35, 1.5}, {1, 1, 1}, {}, "1.5╬/.╬r(Lf1+Lf3)+1.35╬/.╬rLf2"},
        {"factor 0 left out", {1.35, 0, 1.5}, {1, 1, 1}, {}, "1.35╬/.╬rLf1+1.5╬/.╬rLf3"},
        {"second factor 0 left out", {1, 1, 1}, {1, 0, 1}, {}, "Lf1+Lf3"},
        {"number -1 left out", {1, 1, 1}, {1, 1, 1}, {4, -1, 7}, "Lf4+Lf7"},
        {"nothing takes part", {0, 0}, {1, 1}, {}, ""},
        {"negative factor", {-1, 1}, {1, 1}, {}, "-1╬/.╬rLf1+Lf2"},
    };
    for (const Case &c : cases) {
        // Init takes the number of load cases first, then the number of combinations. It numbers
        // the load cases from 1 and sets factors to 1, which the cases without their own numbers
        // rely on.
        Init_OLI_Combination_Table((int)c.f1.size(), 1, &table);
        Factors(0, c.f1, c.f2);
        for (size_t j = 0; j < c.numbers.size(); ++j)
            table.load_case_number[j] = c.numbers[j];
        // With a null file nothing is written, but the texts are still built and can be fetched by
        // index afterwards.
        EXPECT_EQ(Print_OLI_Combination_Table(nullptr, &table), 0);
        EXPECT_STREQ(Get_OLI_Combination_Text(0), c.text) << c.what;
        Free_OLI_Combination_Table(&table);
    }
}

TEST_F(Combinations, LabelsCountAndCommonLength)
{
    Init_OLI_Combination_Table(3, 3, &table);
    table.load_case_label = Case_Label;
    Factors(0, {1.35, 1.5, 0});
    Factors(1, {1, 1, 1});
    Factors(2, {1, 0, 0});
    Print_OLI_Combination_Table(nullptr, &table);
    EXPECT_STREQ(Get_OLI_Combination_Text(0), "1.35╬/.╬rG+1.5╬/.╬rQ");
    EXPECT_STREQ(Get_OLI_Combination_Text(1), "G+Q+Lf3"); // no label: "Lf" and the number
    EXPECT_STREQ(Get_OLI_Combination_Text(2), "G");
    // The length is that of the longest text plus one. The first text has 4 + 5 + 1 for the G
    // term, 1 for the plus and 3 + 5 + 1 for the Q term, 20 in all, with a raised dot counted as
    // its five characters.
    EXPECT_EQ(Get_OLI_Combination_Text_Length(), 21);
    // Valid indexes here are 0 to 2; both neighbours of that range give the placeholder instead of
    // a text.
    EXPECT_STREQ(Get_OLI_Combination_Text(3), "???");
    EXPECT_STREQ(Get_OLI_Combination_Text(-1), "???");
    // Short texts still take at least 10 places, long ones at most 75.
    Free_OLI_Combination_Table(&table);
    // The text is just "Lf1", 3 characters, so the lower limit decides.
    Init_OLI_Combination_Table(1, 1, &table);
    Print_OLI_Combination_Table(nullptr, &table);
    EXPECT_EQ(Get_OLI_Combination_Text_Length(), 10);
    Free_OLI_Combination_Table(&table);
    // Uncut, 30 load cases would need 9 * 3 + 21 * 4 characters and 29 plus signs, 140 in all. The
    // limit of 75 includes the extra place, which leaves 74 characters of text.
    Init_OLI_Combination_Table(30, 1, &table);
    Print_OLI_Combination_Table(nullptr, &table);
    EXPECT_EQ(Get_OLI_Combination_Text_Length(), 75);
    EXPECT_EQ(strlen(Get_OLI_Combination_Text(0)), 74u);
    EXPECT_EQ(std::string(Get_OLI_Combination_Text(0)).rfind("Lf1+Lf2+Lf3+", 0), 0u);
}

TEST_F(Combinations, TableMatchesGolden)
{
    Init_OLI_Combination_Table(3, 2, &table);
    // Init leaves the name column switched off, so a test that wants names has to clear this
    // switch.
    table.no_names = 0;
    table.situation_label = Situation;
    Factors(0, {1.35, 1.5, 1.5});
    Factors(1, {1, 1, 1});
    Set_OLI_Combination_Name(&table, 0, "Grundkombination");
    Set_OLI_Combination_Name(&table, 1, "Sonder");
    table.combination[1].situation = 1;
    EXPECT_EQ(Print_OLI_Combination_Table(out.f, &table), 0);
    EXPECT_GOLDEN("tables/combinations.oli", out.text());
}

TEST_F(Combinations, ColumnsFollowTheSwitches)
{
    Init_OLI_Combination_Table(1, 2, &table);
    table.no_situations = 1;
    table.plain_layout = 1;
    Print_OLI_Combination_Table(out.f, &table);
    std::vector<std::string> lines = Lines_Of(out.text());
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[3], " 1 0 -1 -1 1 0 0 0 0 0 0 0 2"); // flags 9
    EXPECT_EQ(lines[5], " ╬r LK ╬r Faktorisierung ");
    EXPECT_EQ(lines[6], "   1  Lf1           ");
    // Names without a text print "???"; names are cut to 30 characters.
    Free_OLI_Combination_Table(&table);
    Init_OLI_Combination_Table(1, 2, &table);
    table.no_names = 0;
    table.no_situations = 1;
    Set_OLI_Combination_Name(&table, 1, "Eine sehr lange Bezeichnung der Kombination");
    // The capture still holds the first table; without clearing it the line numbers below would
    // point into that one.
    out.clear();
    Print_OLI_Combination_Table(out.f, &table);
    lines = Lines_Of(out.text());
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[6].substr(0, 37), "   1  ???" + std::string(28, ' '));
    EXPECT_EQ(lines[7].substr(0, 37), "   2  Eine sehr lange Bezeichnung de ");
}

// A cell holds every character of its text: raised dots (five and more of
// them, a name of raised dots too) take their places, and no text loses its
// last character.
TEST_F(Combinations, TextsWithRaisedDotsPrintWhole)
{
    Init_OLI_Combination_Table(6, 1, &table);
    table.no_names = 0;
    table.no_situations = 1;
    // Six different factors keep the load cases from being grouped, so the text has six terms with
    // a raised dot in each.
    Factors(0, {1.35, 1.5, 1.05, 0.9, 0.75, 0.6});
    const char *name = "1╬/.╬rA+1╬/.╬rB+1╬/.╬rC+1╬/.╬rD+1╬/.╬rLf4"; // 21 characters
    Set_OLI_Combination_Name(&table, 0, name);
    ASSERT_EQ(Print_OLI_Combination_Table(out.f, &table), 0);
    const std::string text = Get_OLI_Combination_Text(0);
    ASSERT_EQ(text, "1.35╬/.╬rLf1+1.5╬/.╬rLf2+1.05╬/.╬rLf3+0.9╬/.╬rLf4+0.75╬/.╬rLf5+0.6╬/.╬rLf6");
    const std::vector<std::string> lines = Lines_Of(out.text());
    ASSERT_GE(lines.size(), 7u);
    EXPECT_NE(lines[6].find(std::string(name) + " "), std::string::npos) << lines[6];
    const size_t at = lines[6].find(text);
    ASSERT_NE(at, std::string::npos) << lines[6];
    // Nothing but blanks may follow the text, so the row ends with the whole text and its padding.
    EXPECT_EQ(lines[6].find_first_not_of(' ', at + text.size()), std::string::npos) << lines[6];
}

TEST_F(Combinations, TenThousandCombinations)
{
    const int n = 10000;
    static const double choice[] = {1.35, 1.5, 1.0, 0.9, 0.0};
    // Runs parallel to choice: the factor 1.0 prints as nothing, and null marks the factor 0 that
    // drops its load case.
    static const char *printed[] = {"1.35╬/.╬r", "1.5╬/.╬r", "", "0.9╬/.╬r", nullptr};
    Init_OLI_Combination_Table(2, n, &table);
    table.no_situations = 1;
    std::vector<std::string> expected(n);
    for (int i = 0; i < n; ++i) {
        // The pairs repeat after 20 rows. Row i = 7 has a = 2 and b = 1, giving Lf1 without a
        // factor plus 1.5 times Lf2; i = 12 has a = b = 2, giving "Lf1+Lf2".
        int a = i % 5, b = (i / 5) % 4; // the second case always takes part
        Factors(i, {choice[a], choice[b]});
        std::string t;
        // The null entry has to be ruled out first, since the branches below build a string from
        // printed[a].
        if (!printed[a])
            t = std::string(printed[b]) + "Lf2";
        else if (a == b)
            t = std::string(printed[a]) + (printed[a][0] ? "(Lf1+Lf2)" : "Lf1+Lf2");
        else
            t = std::string(printed[a]) + "Lf1+" + printed[b] + "Lf2";
        expected[i] = t;
    }
    EXPECT_EQ(Print_OLI_Combination_Table(out.f, &table), 0);
    std::string text = out.text();
    std::vector<std::string> lines = Lines_Of(text);
    // Long: the table is kept by the host's long-table flag twice (more than
    // ten combinations, more rows than the long-table count), released after.
    EXPECT_EQ(lines[0], "#OLI_FLAGS 0x280");
    EXPECT_EQ(lines[1], "#OLI_FLAGS 0x280");
    EXPECT_EQ(lines.back(), "#OLI_FLAGS 0x380");
    ASSERT_GT(lines.size(), 6u);
    EXPECT_EQ(lines[5], " 1 0 -1 -1 1");
    EXPECT_EQ(lines[6], " 6.000000"); // five places for 10000 and the blank
    size_t first = 0;
    // The heading row is searched for by its start, so the number of records before it does not
    // matter.
    while (first < lines.size() && lines[first].rfind(" ╬r", 0) != 0)
        ++first;
    // At this point first is the heading, the n rows follow it, and first + n + 1 is the end mark
    // checked last. All of them must exist before they are indexed.
    ASSERT_LT(first + n + 1, lines.size());
    ++first;
    for (int i = 0; i < n; ++i) {
        const std::string &row = lines[first + (size_t)i];
        char number[16];
        snprintf(number, sizeof number, " %5d  ", i + 1); // the column is widened to the five places of 10000
        ASSERT_EQ(row.rfind(number, 0), 0u) << row;
        // Trailing blanks pad the cell to the column width and are cut off before the comparison.
        size_t end = row.find_last_not_of(' ');
        // Fatal on purpose: one wrong row ends the test instead of reporting up to 10000 failures.
        ASSERT_EQ(row.substr(strlen(number), end + 1 - strlen(number)), expected[i]) << "row " << i + 1;
        ASSERT_STREQ(Get_OLI_Combination_Text(i), expected[i].c_str());
    }
    EXPECT_EQ(lines[first + n], "#END_OF_TEXT");
}

TEST_F(Combinations, CallersAllocatedColumnsStayInForce)
{
    // The caller's column allocation has to outlast a table print: the allocated count must still
    // be 10 afterwards, although the print sets up columns of its own table.
    OliTableColumn *own = nullptr;
    Alloc_OLI_Table_Columns(10, &own);
    Init_OLI_Combination_Table(1, 1, &table);
    Print_OLI_Combination_Table(out.f, &table);
    EXPECT_EQ(Get_OLI_Table_Allocated_Columns(), 10);
    // The columns belong to the caller, so the test frees them itself; TearDown covers just the
    // combination table.
    Free_OLI_Table_Columns(&own);
}

} } // namespace iolilast_test
