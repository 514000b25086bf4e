// Designations of standards, the literature list and the version file.
#include <cstring>

#include "nad/nadnorm.h"
#include "nad/nadsect.h"
#include "nad/nadset.h"
#include "nadtest.h"
#include "vyrlib/vyrvers.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace norm_test { namespace {

// The designation depends on the code, two flags and a variant held outside the call, so the test
// checks the variant first, switches it once and puts it back.
TEST(NadNorm, Designations)
{
    ASSERT_EQ(Get_Norm_Name_Variant(), 1);
    // With edition 1 the date is added, and short_form 1 cuts the title: code 13 goes from "DIN EN
    // 1993-1-8 (EC 3, Anschlüsse, 12.10)" to "EC 3-1-8 (12.10)", and without the edition to "EC
    // 3-1-8". Some codes, such as 25, read the same in both forms.
    struct {
        unsigned code;
        int edition, short_form;
        const char *text;
    } cases[] = {
        {13, 1, 0, "DIN EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"},
        {13, 1, 1, "EC 3-1-8 (12.10)"},
        {13, 0, 0, "DIN EN 1993-1-8 (EC 3, Anschlüsse)"},
        {13, 0, 1, "EC 3-1-8"},
        {4, 1, 1, "EC 2 (1.11)"},
        {4, 1, 0, "DIN EN 1992-1-1 (EC 2, Hochbau, 1.11)"},
        {25, 1, 0, "DIN 18800 (11.08)"},
        {25, 1, 1, "DIN 18800 (11.08)"},
        {16, 0, 0, "DIN 18800"},
        {1, 1, 0, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"},
        {1, 1, 1, "DIN 1045-1 (7.01)"},
        {2, 1, 1, "DIN-Fb 102 (3.03)"},
        {3, 1, 0, "ÖNORM B 4700 (6.01)"},
        {11, 1, 0, "DIN EN 1990 (EC 0, 12.10)"},
        {24, 1, 1, "EC 3-1-5 (10.19)"},
        {29, 1, 0, "DIN EN 1999-1-1 (EC 9, 3.14)"},
        {22, 0, 0, "DIN EN 1996-1-1 (EC 6)"},
        {0, 1, 0, "DIN 1045 (7.88)"},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(Get_Norm_Name(c.code, c.edition, c.short_form), c.text) << c.code;
    // A code without a designation must give an empty string and not null, which EXPECT_STREQ
    // would tell apart. Such a code can still have literature: 14 has one line in
    // LiteratureCounts.
    for (unsigned code : {14u, 15u, 17u, 18u, 19u, 20u, 28u, 30u, 33u, 1000u})
        EXPECT_STREQ(Get_Norm_Name(code, 1, 0), "") << code;

    Set_Norm_Name_Variant(0);
    EXPECT_STREQ(Get_Norm_Name(1, 1, 0), "DIN 1045-1 (8.08)");
    EXPECT_STREQ(Get_Norm_Name(1, 1, 1), "DIN 1045-1 (8.08)");
    EXPECT_STREQ(Get_Norm_Name(7, 1, 0), "DIN-Fachbericht 104 (3.09)");
    // The variant outlives the test, and the table above holds only for 1. The checks in between
    // are EXPECTs, so a failure there still reaches this line.
    Set_Norm_Name_Variant(1);
}

namespace {

// Copies the lines into strings of its own, so a result can still be compared after the set or the
// variant has changed. Only the first n pointers are read, as the array starts uninitialised; a
// code without lines gives an empty vector.
std::vector<std::string> Literature(int code)
{
    const char *lines[NAD_LITERATURE_LINES];
    int n = Get_Literature_Text(code, lines);
    std::vector<std::string> out;
    for (int i = 0; i < n; i++)
        out.push_back(lines[i]);
    return out;
}

} // namespace

// The German annex lines come only with "Deutschland" in force.
TEST(NadNorm, LiteratureCounts)
{
    NadEnv no_dram("DRAM", nullptr);
    // The expected line counts with another set and with "Deutschland": code 19 grows from 3 to 6,
    // while code 25 stays at 1 under both.
    struct {
        int code;
        size_t other, german;
    } cases[] = {{0, 3, 3},  {1, 4, 4},  {2, 1, 1},  {3, 2, 2},  {4, 3, 4},  {5, 1, 1},  {6, 0, 0},  {7, 0, 0},
                 {8, 2, 2},  {9, 2, 2},  {10, 3, 4}, {11, 2, 3}, {12, 4, 5}, {13, 3, 4}, {14, 1, 1}, {15, 1, 1},
                 {16, 4, 4}, {17, 2, 2}, {18, 2, 2}, {19, 3, 6}, {20, 3, 4}, {21, 3, 4}, {22, 3, 4}, {23, 2, 3},
                 {24, 2, 3}, {25, 1, 1}, {26, 2, 3}, {27, 2, 3}, {28, 3, 4}, {29, 3, 5}, {30, 2, 2}, {31, 2, 3},
                 {32, 2, 3}, {33, 1, 1}};
    for (const char *set : {"EC-Standardparameter", "Deutschland"}) {
        Set_NAD_By_Name(set);
        bool german = std::strcmp(set, "Deutschland") == 0;
        for (const auto &c : cases) {
            std::vector<std::string> l = Literature(c.code);
            EXPECT_EQ(l.size(), german ? c.german : c.other) << c.code << " " << set;
            // The limit is in bytes, so an umlaut in UTF-8 takes two of the 109.
            for (const std::string &line : l)
                EXPECT_LE(line.size(), 109u) << line;
        }
    }
    // One blank line is not the same as none: code 33 counts 1, codes 6 and 7 count 0.
    EXPECT_EQ(Literature(33), std::vector<std::string>{""});
}

TEST(NadNorm, QuotedCitations)
{
    NadEnv no_dram("DRAM", nullptr);
    Set_NAD_By_Name("Deutschland");
    std::vector<std::string> l13 = {
        "DIN EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
        "  Teil 1-8: Bemessung von Anschlüssen;",
        "  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010",
        "DIN EN 1993-1-8/NA, Nationaler Anhang zur DIN EN 1993-1-8, Ausgabe Dezember 2010",
    };
    EXPECT_EQ(Literature(13), l13);
    std::vector<std::string> l11 = {
        "DIN EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;",
        "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010",
        "DIN EN 1990/NA, Nationaler Anhang zur DIN EN 1990, Ausgabe Dezember 2010",
    };
    EXPECT_EQ(Literature(11), l11);
    std::vector<std::string> l12 = Literature(12);
    ASSERT_EQ(l12.size(), 5u);
    EXPECT_EQ(l12[3], "  DIN EN 1993-1-1/A1, Ergänzungen zur DIN EN 1993-1-1, Ausgabe Juli 2014");
    EXPECT_EQ(l12[4], "DIN EN 1993-1-1/NA, Nationaler Anhang zur DIN EN 1993-1-1, Ausgabe Dezember 2018");
    EXPECT_EQ(Literature(25),
              std::vector<std::string>{"DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"});
    // The older pre-standard of code 10.
    Set_Literature_Variant(1);
    std::vector<std::string> l10 = Literature(10);
    // Put back before the ASSERT below, which would leave the test on failure and pass the older
    // variant on to later tests.
    Set_Literature_Variant(0);
    ASSERT_EQ(l10.size(), 4u);
    EXPECT_NE(l10[0].find("DIN V ENV 1992-1-2"), std::string::npos);
    EXPECT_NE(Literature(10)[0].find("DIN EN 1992-1-2"), std::string::npos);
    Set_NAD_By_Name("EC-Standardparameter");
    // The annex citation is the last line, so dropping it turns the four German lines into the
    // three expected under the other set.
    l13.pop_back();
    EXPECT_EQ(Literature(13), l13);
}

} } // namespace norm_test
