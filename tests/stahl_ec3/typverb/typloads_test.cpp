// A user's force as the print list shows it: every line and table cell that
// echoes a combination's V_Ed or N_Ed prints the force as it was given (58.25
// kN, never 58.2; 60.125 kN, never 60.12), at every print level and for the
// four kinds of typed connection, and the decimals a force is printed with.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "stahl_ec3/gelenkanschl/gelenklast.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typverb.h"
#include "tests/stahl_ec3/typverb/typsession.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typloads_test { namespace {

TEST(LoadDecimals, AForcePrintsWithTheDecimalsItHas)
{
    const struct {
        double kn;
        int least, decimals;
    } cases[] = {
        {58.25, 1, 2},        {58.2, 1, 1},   {40.0, 1, 1}, {40.0, 2, 2},   {103.75, 1, 2},  {-58.25, 1, 2},
        {60.125, 1, 3},       {60.125, 2, 3}, {0.35, 1, 2}, {10.005, 1, 3}, {44.0625, 1, 3}, // more digits than whole newtons: three at most
        {20.01037, 2, 3}, // a force of a fraction of a newton
        {0.005, 1, 3},    // below a unit of the least decimals: the digits that show it
        {0.00002, 1, 5},  // 0.02 N, above the no-load limit
        {1e7, 1, 1},      // the largest force a row holds
        {116.5, 1, 1},    // a capacity run as the load
        {0.0, 2, 2},      // no force
        {std::nan(""), 1, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Gelenkanschl_Load_Decimals(c.kn, c.least), c.decimals) << c.kn << " from " << c.least;
}

// The forces a list prints: "V1,Ed = 58.25 kN", "NEd = 23.3 kN: ...", "Vz,Ed =
// -60.125 kN", "(bei V1,Ed = ...)", "(statt ... kN)", "Vz' = ... kN", those
// of a section's stress check ("... Spannungsnachweis für  N = ..., Vz =
// ..."), and the V column (the first after the number) of the load and
// result tables' rows.
std::vector<std::pair<std::string, double>> printed_forces(const std::string &list, int combinations)
{
    static const std::regex line_force("(?:^|[^A-Za-z])(?:[VN](?:1,|z,|y,)?Ed|V[yz]') = (-?[0-9]+\\.[0-9]+) kN"),
        instead("\\(statt (-?[0-9]+\\.[0-9]+) kN\\)"), section("(?:N|V[yz]) = (-?[0-9]+\\.[0-9]+) kN"),
        row("^ ([1-9]) +(-?[0-9]+\\.[0-9]+) +(?:-?[0-9]|---)");
    std::vector<std::pair<std::string, double>> out;
    for (const std::string &line : typsession::Page_Lines(list)) {
        std::vector<const std::regex *> forms = {&line_force, &instead};
        if (line.find("Spannungsnachweis") != std::string::npos)
            forms.push_back(&section);
        for (const std::regex *r : forms)
            for (auto it = std::sregex_iterator(line.begin(), line.end(), *r); it != std::sregex_iterator(); ++it)
                out.emplace_back(line, std::strtod((*it)[1].str().c_str(), nullptr));
        std::smatch m;
        if (std::regex_search(line, m, row) && std::atoi(m[1].str().c_str()) <= combinations)
            out.emplace_back(line, std::strtod(m[2].str().c_str(), nullptr));
    }
    return out;
}

class TypedLoads : public typsession::Project_Run {
protected:
    TypedLoads() : Project_Run("typloads")
    {
        EXPECT_EQ(Read_Typverb_Catalog_File(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat"), 0);
    }
};

// IS 123, IW 155, IG 299 and IK 322 (a = 80 mm), each with forces of two and
// three decimals, halves of the last place among them (58.25, 60.125, where
// a rounding to even gives 58.2 and 60.12), at every results mode: each
// printed force is one of the forces given, to its last digit. (That the
// numbers beside them give the printed results is the digits scanner's
// table, TypedDigits.)
TEST_F(TypedLoads, EveryPrintedForceIsAForceAsGiven)
{
    const struct {
        int entry;
        double chosen;
        std::vector<std::pair<double, double>> loads; // N, V in kN
    } runs[] = {
        {TYPVERB_DEFAULT_ENTRY, 100.0, {{0.0, 103.75}, {23.35, 58.25}}},
        {155, 0.0, {{23.3, 58.25}, {10.005, 60.125}}},
        {299, 0.0, {{0.35, 44.065}, {20.0, 80.05}}},
        {322, 80.0, {{0.0, 60.125}, {10.05, 100.15}}},
    };
    const int modes[] = {OLI_RESULTS_MINIMAL, OLI_RESULTS_STANDARD, OLI_RESULTS_DETAILED, OLI_RESULTS_TABULAR};
    for (const auto &r : runs) {
        std::vector<double> given;
        for (const auto &[n, v] : r.loads) {
            given.push_back(n);
            given.push_back(v);
        }
        for (int mode : modes) {
            for (int intermediate : {0, 1}) {
                SCOPED_TRACE(testing::Message()
                             << "entry " << r.entry << ", mode " << mode << ", intermediate " << intermediate);
                TypverbRecord rec{};
                Entry_Record(&rec, r.entry, 0, r.loads, mode, intermediate, r.chosen);
                std::string list;
                ASSERT_EQ(Refresh_Record(&rec, &list), STAHL_EXIT_OK) << err;
                const auto forces = printed_forces(list, (int)r.loads.size());
                EXPECT_GT(forces.size(), 2u);
                for (const auto &[line, f] : forces) {
                    // the bolt group's forces: a force, its half (two
                    // cleats) or none
                    const bool group = line.find("' = ") != std::string::npos;
                    bool found = group && f == 0.0;
                    for (double g : given)
                        found = found || std::fabs(std::fabs(f) - g) < 1e-9 ||
                                (group && std::fabs(std::fabs(f) - 0.5 * g) < 0.0005 + 1e-9);
                    EXPECT_TRUE(found) << line;
                }
            }
        }
    }
}

} } // namespace typloads_test
