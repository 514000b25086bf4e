// Result sections of a hinged connection: the verdict of a load combination,
// the final result and the closing sections.
#include "stahl_ec3/gelenkanschl/gelresult.h"

#include "itools/ioli/verdict.h"
#include "nad/nadnorm.h"
#include "tests/stahl_ec3/gelenkanschl/gelprintfix.h"

#include <cmath>
#include <cstring>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gelresult_test { namespace {

namespace {

// Fixture for the verdict of one load combination. The record holds the default connection and `r`
// starts zeroed, so a test sets just the utilisations it is about. Index 0 of each pair prints as
// "rechts", index 1 as "links". gtest builds a new fixture per test, so changes to either don't
// carry over.
struct Verdict : ::testing::Test {
    PrintRecord p;
    GelenkanschlResult r{};

    void SetUp() override { p.r.loads_verified = 1; }

    // Prints record and result as they stand at the call, so a test can change a field and call
    // again. An empty vector means that no paragraph text was written.
    std::vector<std::string> Lines()
    {
        return Para_Lines(Printed([&](FILE *f) { Print_Gelenkanschl_Combination_Result(&p.r, &r, f); }));
    }
};

// Side 1 governs with 1.02 against 0.95. Its failures come in the fixed order of the checks (shear
// 1.020, NT 1.004, weld 1.010), not by size, and the normal force check at 0.4 stays out because
// it is below 1.
TEST_F(Verdict, TheLargerSideGovernsAndOnlyItsFailuresAreListed)
{
    Copy_Gelenkanschl_Side(&p.m().side[0], &p.m().side[1]);
    // Set after the copy, so that the copy cannot overwrite it.
    p.m().side[1].present = 1;
    r.u_side[0] = r.u_shear[0] = 0.95;
    r.u_side[1] = 1.02;
    r.u_shear[1] = 1.02;
    r.u_normal[1] = 0.4;
    r.u_weld[1] = 1.01;
    r.u_nt_sections[1] = 1.004;
    const std::vector<std::string> expected = {
        "Nachweisergebnis",
        std::string("Maximale Ausnutzung: max U = 1.020  >  1  ") + Get_OLI_Not_Ok(),
        "Versagen beim Querkraftnachweis (links): U = 1.020",
        "Versagen beim Nachweis der Nettoquerschnitte und Blockversagen (NT) mit N und V (links): U = 1.004",
        "Versagen beim Schweißnahtnachweis (links): U = 1.010",
    };
    auto lines = Lines();
    ASSERT_FALSE(lines.empty());
    // Cuts the number off so the comparison doesn't depend on the numbering. If the word were
    // missing, find would return npos and substr would throw, which fails the test.
    lines[0] = lines[0].substr(lines[0].find("Nachweisergebnis")); // the heading's number
    EXPECT_EQ(lines, expected);
}

TEST_F(Verdict, NothingWhenNothingWasComputedOrTheResultsAreNotWanted)
{
    // All utilisations are still zero here, which counts as nothing computed; a single side at 0.5
    // is enough to bring the verdict back.
    EXPECT_TRUE(Lines().empty());
    r.u_side[0] = 0.5;
    EXPECT_FALSE(Lines().empty());
    p.r.print_options.results_mode = OLI_RESULTS_MINIMAL;
    EXPECT_TRUE(Lines().empty());
    // Back to the mode that printed above, so the next empty result can come from the typed
    // connection alone.
    p.r.print_options.results_mode = OLI_RESULTS_STANDARD;
    p.m().required_thickness_mode = 1; // a typed connection: its table gives the results
    EXPECT_TRUE(Lines().empty());
}

// A negative utilisation marks a check that could not be made. The list is ordered by check first
// and side second, so the left side's normal force comes before the right side's shear.
TEST_F(Verdict, ChecksThatCouldNotBeMadeAreListedInsteadOfAVerdict)
{
    r.u_side[0] = -1;
    r.u_shear[0] = -1;
    // NaN compares false with every number, so a plain test for a negative value would miss it.
    r.u_weld[0] = NAN; // not a number: not a value either
    r.u_normal[1] = -1;
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], std::string("\xCEH") + Get_OLI_Red() + "Fehler bei der Berechnung !!" + Get_OLI_Color_Reset());
    EXPECT_EQ(lines[2], "Fehler beim beim Normalkraftnachweis (links)");
    EXPECT_EQ(lines[3], "Fehler beim beim Querkraftnachweis (rechts)");
    EXPECT_EQ(lines[4], "Fehler beim Schweißnahtnachweis (rechts)");
    EXPECT_FALSE(Has_Line(lines, "Maximale Ausnutzung"));
}

// The section's 0.8 exceeds the side's 0.5 and gives max U. The c/t ratio of 1.3 doesn't enter max
// U: the verdict stays below 1, yet the ratio is listed as a failure beside its section's U.
TEST_F(Verdict, AFailedWidthToThicknessRatioIsListedWithTheCrossSection)
{
    r.u_section[0] = 0.8;
    r.u_ct[0] = 1.3;
    r.u_side[0] = 0.5;
    // Adds a red line of its own after the failures and leaves the verdict as it is.
    r.result_flags = GELENKANSCHL_RESULT_WELD_OVER_PLATE;
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], std::string("Maximale Ausnutzung: max U = 0.800  <  1  ") + Get_OLI_Ok());
    EXPECT_EQ(lines[2], "Versagen beim Querschnittsnachweis (rechts): U = 0.800,  U\xCE\\c/t\xCEr = 1.300");
    EXPECT_EQ(lines[3], std::string(Get_OLI_Red()) + "Die Tragfähigkeit der Schweißnaht überschreitet die "
                                                     "Blechtragfähigkeit !!" + Get_OLI_Color_Reset());
}

// --- final result ------------------------------------------------------------

TEST(GelResult, FinalResultWithTheTableOfTheTabularMode)
{
    struct Case {
        int mode, required_thickness, verified;
        const char *table; // the table's title, or none
        bool final_result;
    } cases[] = {
        {OLI_RESULTS_TABULAR, 0, 1, "Ausnutzungen", true},
        {OLI_RESULTS_TABULAR, 1, 1, "Ergebnistabelle", true},
        {OLI_RESULTS_STANDARD, 0, 1, nullptr, true},
        {OLI_RESULTS_TABULAR, 0, 0, "Ausnutzungen", false},
    };
    // The tabular mode picks its table by required_thickness_mode, and the standard mode prints
    // none. Without verified loads the table still appears but the final result is left out.
    for (const Case &c : cases) {
        GelenkanschlRecord *w = Work_Record(2);
        w->print_options.results_mode = c.mode;
        w->model.required_thickness_mode = c.required_thickness;
        w->loads_verified = c.verified;
        w->results[0].u_side[0] = 0.4;
        // Maximum and governing combination are filled by hand, since no calculation runs here.
        // governing_lc counts from 1, so 1 belongs to results[0] and prints as "[Lk 1]".
        w->max_util = 0.4;
        w->governing_lc = 1;
        const std::string oli = Printed([&](FILE *f) {
            Print_Gelenkanschl_Result_Tables(w, f);
            Print_Gelenkanschl_Final_Result(w, f);
        });
        // Checks both titles in each case, so the wrong table showing up fails too. The null test
        // must come first, as strcmp must not get a null pointer.
        for (const char *title : {"Ausnutzungen", "Ergebnistabelle"})
            EXPECT_EQ(oli.find(title) != std::string::npos, c.table && !std::strcmp(c.table, title)) << title;
        EXPECT_EQ(oli.find("Endergebnis") != std::string::npos, c.final_result);
        EXPECT_EQ(oli.find("Maximale Ausnutzung [Lk 1]") != std::string::npos, c.final_result);
    }
}

// --- closing sections --------------------------------------------------------

int Literature_Lines(int code)
{
    // Just the returned count is used; the array gives the call somewhere to put its text
    // pointers.
    const char *lines[NAD_LITERATURE_LINES] = {};
    return Get_Literature_Text(code, lines);
}

// The open checks name the combinations that carry them, at most twelve on
// the line; a run without verified loads (a capacity) names none, and a fin
// plate's outstand is named as such.
TEST(GelResult, OpenChecksNameTheirCombinations)
{
    const std::string buckling = "Das Beulen des Winkelschenkels (z╬\\F╬r > t╬\\F╬r/0.15) ist nicht nachgewiesen !";
    GelenkanschlRecord *w = Work_Record(15);
    // Combination 2 carries no flag, so 14 of the 15 do: 1 and 3 to 15. The line names the first
    // twelve, up to 13, and "..." stands for 14 and 15.
    for (int i = 0; i < 15; ++i)
        w->results[i].result_flags = i == 1 ? 0 : GELENKANSCHL_RESULT_BUCKLING_OPEN;
    w->open_checks = GELENKANSCHL_RESULT_BUCKLING_OPEN;
    auto lines = Para_Lines(Printed([&](FILE *f) { Print_Gelenkanschl_Open_Checks(w, f); }));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], std::string(Get_OLI_Violet()) + "Lk 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, ...: " + buckling +
                            Get_OLI_Color_Reset());

    // The results keep their flags, so the missing "Lk" list comes from loads_verified and the new
    // wording from the kind.
    w->loads_verified = 0;
    w->model.kind = GELENKANSCHL_FIN_PLATE;
    lines = Para_Lines(Printed([&](FILE *f) { Print_Gelenkanschl_Open_Checks(w, f); }));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], std::string(Get_OLI_Violet()) +
                            "Das Beulen des Fahnenblechs (z╬\\F╬r > t╬\\F╬r/0.15) ist nicht nachgewiesen !" +
                            Get_OLI_Color_Reset());

    // The flags in the results are still set; clearing the run's summary alone silences the
    // section.
    w->open_checks = 0;
    EXPECT_EQ(Printed([&](FILE *f) { Print_Gelenkanschl_Open_Checks(w, f); }), "");
}

TEST(GelResult, RulesAndLiteratureByDesignCode)
{
    PrintRecord p;
    p.r.print_options.regulations = 1;
    p.r.print_options.nad_parameters = 0;
    auto lines = Para_Lines(Printed([&](FILE *f) { Print_Gelenkanschl_Closing(&p.r, f); }));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("Vorschriften"), std::string::npos);
    // Standards 11, 12 and 13, then the two lines of the ECCS document.
    const size_t literature = Literature_Lines(11) + Literature_Lines(12) + Literature_Lines(13);
    // Without this, the line count below would also hold if no standard had any text.
    ASSERT_GT(literature, 0u);
    ASSERT_EQ(lines.size(), 1 + literature + 2);
    EXPECT_EQ(lines[literature + 1],
              "ECCS Document No. 126: European Recommendations for the Design of Simple Joints in Steel Structures.");
    // rfind from position 0 tests the start of the line, leaving its end open. The two blanks
    // remain because Para_Lines strips just one.
    EXPECT_EQ(lines[literature + 2].rfind("  ECCS TC10 - Structural Connections, 2009.", 0), 0u);
    EXPECT_FALSE(Has_Line(lines, "Typisierte Anschlüsse"));

    p.r.design_code = GELENKANSCHL_DESIGN_DIN18800;
    lines = Para_Lines(Printed([&](FILE *f) { Print_Gelenkanschl_Closing(&p.r, f); }));
    EXPECT_EQ(lines.size(), 1u + Literature_Lines(25));
    EXPECT_FALSE(Has_Line(lines, "ECCS"));
}

TEST(GelResult, TypedConnectionsCiteTheirCatalogueAndTheAnnexTableIsOptional)
{
    PrintRecord p;
    p.m().required_thickness_mode = 1;
    p.r.print_options.nad_parameters = 1;
    // Kept as raw output because Para_Lines drops the table blocks, and the annex table is looked
    // for below.
    const std::string oli = Printed([&](FILE *f) { Print_Gelenkanschl_Closing(&p.r, f); });
    const auto lines = Para_Lines(oli);
    EXPECT_TRUE(Has_Line(lines, "Ausgewählte Bemessungsparameter des nationalen Anhangs"));
    EXPECT_NE(oli.find("#SHOWTABLE"), std::string::npos); // the table of EN 1993-1-1
    EXPECT_TRUE(Has_Line(lines, ": Typisierte Anschlüsse im Stahlhochbau nach DIN EN 1993-1-8,"));
    EXPECT_TRUE(Has_Line(lines, "  IS - Gelenkige Stirnplattenanschlüsse, IW - Gelenkige Winkelanschlüsse"));
    EXPECT_TRUE(Has_Line(lines, "  IG - Gelenkige Winkelanschlüsse mit großem Spalt, IK - Ausklinkungen,"));
    EXPECT_TRUE(Has_Line(lines, ", Ausgabe 2013"));

    // The connection is still a typed one: with both options off, its catalogue isn't cited
    // either.
    p.r.print_options.nad_parameters = 0;
    p.r.print_options.regulations = 0;
    EXPECT_EQ(Printed([&](FILE *f) { Print_Gelenkanschl_Closing(&p.r, f); }), "");
}

} // namespace

} } // namespace gelresult_test
