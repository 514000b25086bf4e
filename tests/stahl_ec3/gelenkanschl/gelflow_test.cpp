// The result sections in the print of a whole calculation of a hinged
// connection: the verdict of every combination, the final result with the
// governing combination, and the table of the tabular results mode.
#include "stahl_ec3/gelenkanschl/gelcalc.h"

#include "itools/ioli/verdict.h"
#include "tests/stahl_ec3/gelenkanschl/gelprintfix.h"

#include <cstdlib>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gelflow_test { namespace {

namespace {

// The default cleats with three combinations of growing shear, the last far
// beyond any resistance of two M20 bolts a leg.
struct Flow : ::testing::Test {
    PrintRecord p;
    testutil::Capture out;

    void SetUp() override
    {
        p.r.check_nt_section = 0;
        p.r.print_options.graphics = 0;
        GelenklastenTable *t = &p.r.loads;
        Alloc_Gelenklasten(t, 3, GELENKLASTEN_MODE_HINGE);
        const double v[] = {20000, 40000, 2000000};
        for (int i = 0; i < 3; ++i)
            t->rows_b[i].V1z = v[i];
    }
    std::vector<std::string> Run()
    {
        Calc_Gelenkanschl(&p.r, out.f);
        End_OLI_Para(out.f);
        return Para_Lines(out.text());
    }
};

// The value after "max U = " in a line.
double Max_U(const std::string &line)
{
    const size_t at = line.find("max U = ");
    return at == std::string::npos ? -99 : std::strtod(line.c_str() + at + 8, nullptr);
}

TEST_F(Flow, TheGoverningCombinationIsTheOneWithTheLargestUtilisation)
{
    const auto lines = Run();
    std::vector<double> u;
    for (const auto &l : lines)
        if (l.rfind("Maximale Ausnutzung: max U = ", 0) == 0) {
            u.push_back(Max_U(l));
            EXPECT_NE(l.find(u.back() <= 1.0 ? Get_OLI_Ok() : Get_OLI_Not_Ok()), std::string::npos) << l;
        }
    ASSERT_EQ(u.size(), 3u);
    EXPECT_LT(u[0], u[1]); // twice the force: a larger utilisation
    EXPECT_GT(u[2], 1.0);  // far beyond the resistance
    EXPECT_EQ(p.r.governing_lc, 3);
    EXPECT_NEAR(p.r.max_util, u[2], 0.0005);

    std::string final_line;
    for (const auto &l : lines)
        if (l.find("Maximale Ausnutzung [Lk 3]:") != std::string::npos)
            final_line = l;
    ASSERT_FALSE(final_line.empty());
    EXPECT_NEAR(Max_U(final_line), u[2], 0.0005);
    EXPECT_NE(final_line.find(Get_OLI_Not_Ok()), std::string::npos);
    EXPECT_TRUE(Has_Line(lines, Get_OLI_Capacity_Failed()));
    EXPECT_FALSE(Has_Line(lines, "Nachweis erbracht"));
    EXPECT_TRUE(Has_Line(lines, "Versagen beim Querkraftnachweis (rechts)"));
    EXPECT_TRUE(Has_Line(lines, "Vorschriften"));
}

TEST_F(Flow, TheTabularModeGivesOneRowPerCombinationAndNoVerdictSections)
{
    p.r.print_options.results_mode = OLI_RESULTS_TABULAR;
    p.r.print_options.tabular_detail = 0;
    const std::string oli = (Run(), out.text());
    EXPECT_EQ(oli.find("Nachweisergebnis"), std::string::npos);
    const auto table = Table_Lines(oli.substr(oli.find("Ausnutzungen")));
    ASSERT_EQ(table.size(), 8u); // three head lines, the labels, the units and three rows
    EXPECT_EQ(table[7].rfind(" 3   ", 0), 0u);
    // The failed combination governs: red with its mark.
    EXPECT_NE(table[7].find(std::string(Get_OLI_Red())), std::string::npos) << table[7];
    EXPECT_NE(table[7].find("\xCEH*\xCEr"), std::string::npos) << table[7];
    EXPECT_NE(oli.find("Endergebnis"), std::string::npos);
}

} // namespace
// A record filled by hand names its bolts only as the common fastener: the
// calculation gives them to both bolt groups. M20 4.6 with the shank in the
// shear plane: F_v,Rd = 0.6 * 400 * (pi 20^2 / 4) / 1.25 = 60.32 kN.
TEST_F(Flow, TheCommonBoltsAreTheBoltsOfTheChecks)
{
    const auto lines = Run();
    int found = 0;
    for (const auto &l : lines)
        if (l.rfind("Abschertragfähigkeit je Scherfuge", 0) == 0) {
            EXPECT_NE(l.find("= 60.32 kN"), std::string::npos) << l;
            found++;
        }
    EXPECT_GT(found, 0);
    EXPECT_EQ(p.r.model.side[0].ht_fastener.d, p.r.model.common_fastener.d);
}

} } // namespace gelflow_test
