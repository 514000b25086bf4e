// Whole batch refreshes of the sample entries with load tables of their own:
// every section, table and verdict names a combination by the user's number,
// a combination without forces is said and skipped, forces below the
// checks' zero limits pass with U = 0.000 in every type, and every force the
// engineer gave (N, V_y) stands in the report. The utilisations are checked
// against the hand value of the governing resistance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace combination_run_test { namespace {

// One load combination at the hinge, kN.
struct Load {
    double n, v, vy;
};

// The sample input of the entry (scripts/sample/entries/<entry>.INP) with
// its load table replaced by the given combinations (mode 1, forces at the
// hinge, no names) and, when results_mode is 0 or more, that results mode.
std::string input_with_loads(const std::string &entry, const std::vector<Load> &loads, int results_mode)
{
    const std::string sample = testutil::File_Text(STAHL_SOURCE_DIR "/scripts/sample/entries/" + entry + ".INP");
    std::vector<std::string> lines;
    for (size_t at = 0; at <= sample.size();) {
        size_t end = sample.find('\n', at);
        if (end == std::string::npos)
            end = sample.size();
        lines.push_back(sample.substr(at, end - at));
        at = end + 1;
    }
    // Line 9 holds mode, count and 0; two rows (name, forces) per
    // combination and array follow.
    int mode = 0, count = 0;
    EXPECT_EQ(std::sscanf(lines.at(8).c_str(), "%d %d", &mode, &count), 2) << entry;
    std::string out;
    for (size_t i = 0; i < 8; ++i)
        out += lines[i] + "\n";
    out += " 1 " + std::to_string(loads.size()) + " 0\n";
    const std::string no_name = " " + std::string(40, '~') + "\n";
    char row[200];
    for (size_t i = 0; i < loads.size(); ++i)
        out += no_name + " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n";
    for (const Load &l : loads) {
        // N1, V1z, N2, V2z, V1y, V2y in N
        std::snprintf(row, sizeof row, " %f %f 0.000000 0.000000 %f 0.000000\n", l.n * 1000.0, l.v * 1000.0,
                      l.vy * 1000.0);
        out += no_name + row;
    }
    for (size_t i = 9 + 4 * (size_t)count; i < lines.size(); ++i) {
        std::string line = lines[i];
        // The print options: the fifth number is the results mode.
        if (results_mode >= 0 && line.rfind(" 1 0 1 1 ", 0) == 0 && line.size() > 10)
            line[9] = (char)('0' + results_mode);
        out += line + (i + 1 < lines.size() ? "\n" : "");
    }
    return out;
}

struct Refresh {
    int exit_code = -1;
    std::string list;
};

// A batch refresh of the input in a fresh project folder.
Refresh refresh(const std::string &input)
{
    testutil::TempDir project{"lkrun"};
    Refresh r;
    if (project.path.empty())
        return r;
    std::ofstream(project.File("TYP1_01.INP"), std::ios::binary) << input;
    const std::string build = STAHL_BINARY_DIR;
    const std::string command = "timeout 300 sh -c \"cd '" + project.path + "' && EXEC='" + build + "' DATA='" + build +
                                "/data' DRAM='" + project.path + "' TEMP='" + project.path + "' STAHL_EC3_PRIVATE= '" +
                                build + "/stahl_ec3' TYP1 1 1 1 -refresh >/dev/null 2>&1\"";
    const int status = std::system(command.c_str());
    r.exit_code = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.list = testutil::File_Text(project.File("TYP1_01.OLI"));
    return r;
}

// The shear resistance of the sample end plate IS 123 by hand: the web of
// the HE 300 A (t_w = 8.5 mm, S235) in shear over the plate's height of
// 180 mm governs, V_Rd,7 = h_p t_w f_y / (sqrt(3) gamma_M0) = 207.6 kN.
const double V_RD_IS123 = 180.0 * 8.5 * 235.0 / std::sqrt(3.0) * 0.001;

std::string u3(double u)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", u);
    return text;
}

const std::string VIOLET = "╬{C 1 165 75 165}", OK_BLUE = "╬{C 1 40 140 255}";

struct LoadRun {
    const char *what;
    const char *entry;
    std::vector<Load> loads;
    int results_mode;                 // -1: the sample's (4, the governing combination only)
    std::vector<std::string> ordered; // texts of the list, in this order
    std::vector<std::string> absent;  // texts the list must not hold
};

TEST(CombinationRun, UserNumbersTinyLoadsAndEveryForceInTheReport)
{
    const double v = V_RD_IS123;
    const std::string done = OK_BLUE + "Nachweis erbracht";
    const std::string failed = "Tragfähigkeit nicht gewährleistet";
    const std::string incomplete = VIOLET + "Nachweis nicht vollständig erbracht";
    const std::vector<LoadRun> runs = {
        {"100 / 0 / 150 kN: the 150 kN stays Lk 3",
         "IS-123",
         {{0, 100, 0}, {0, 0, 0}, {0, 150, 0}},
         1, // standard: every combination printed
         {"Lk 2: ╬tkeine Schnittgrößen", "Lk 3: ╬tV╬\\Ed╬r = 150.00 kN", "╬@3. Lk 1",
          "V╬\\Ed╬r / min V╬\\Rd╬r = " + u3(100 / v), "Lk 2: keine Schnittgrößen", "╬@4. Lk 3",
          "V╬\\Ed╬r / min V╬\\Rd╬r = " + u3(150 / v),
          "Maximale Ausnutzung [Lk 3]:", "max U = " + u3(150 / v) + "  <  1", done},
         {"Lk 2: ╬{", "╬@4. Lk 2", failed}},
        {"0 / 50 / 150 kN in the result table: each U beside its own force",
         "IS-123",
         {{0, 0, 0}, {0, 50, 0}, {0, 150, 0}},
         3, // tabular
         {"Lk 1: ╬tkeine Schnittgrößen", "Ergebnistabelle", " 2      50.0 ", "  " + u3(50 / v) + " ", " 3     150.0 ",
          u3(150 / v) + "╬H*", "Lk 1: keine Schnittgrößen", "Maximale Ausnutzung [Lk 3]:", done, "Lk 3 (maßgebend)"},
         {"\n 1     ", failed}},
        {"N on page 1, in the echo and as a column of the result table",
         "IS-123",
         {{0, 100, 0}, {0, 0, 0}, {50, 150, 0}, {0, 50, 0}, {20, 120, 0}},
         3,
         {" Lk      V╬\\j,Ed╬r      N╬\\Ed╬r  ", " 2        ---       ---    keine Schnittgrößen",
          " 3      150.00     50.00 ", "N╬\\Ed╬r: Schnittgrößen im Gelenk", " 3       50.00   150.00",
          "V╬\\j,Ed╬r     N╬\\Ed╬r ", " 1     100.0    ---  ", "  " + u3(100 / v) + " ", " 3     150.0    50.0 ",
          " 5     120.0    20.0 ", "N╬\\Ed╬r: einwirkende Normalkraft", "Lk 2: keine Schnittgrößen"},
         {"\n 2     100.0", failed}},
        {"V_y = 100 kN on Lk 1: listed, ignored and said in the verdict",
         "IS-123",
         {{0, 40, 100}, {0, 80, 0}, {0, 120, 0}},
         -1,
         {"Lk 1: ╬tV╬\\z,Ed╬r = 40.00 kN  V╬\\y,Ed╬r = 100.00 kN  \n", "V╬\\1y,Ed╬r = 100.00 kN",
          "Maximale Ausnutzung [Lk 3]:", "max U = " + u3(120 / v), "Lk 1: Die Schnittgrößen V╬\\y╬r und M╬\\z╬r",
          incomplete + "╬{C 768}╬r  (V╬\\y╬r und M╬\\z╬r ignoriert)"},
         {done, failed}},
        // 0.002 kN lies below every check's zero limit: U = 0.002/207.6.
        {"0.002 kN on the end plate", "IS-123", {{0, 0.002, 0}}, -1, {"max U = 0.000  <  1", done}, {failed, "Fehler"}},
        {"0.002 kN on the angle cleats",
         "IW-155",
         {{0, 0.002, 0}},
         -1,
         {"max U = 0.000  <  1", done},
         {failed, "Fehler"}},
        {"0.002 kN on the cleats with a large gap (their buckling stays open)",
         "IG-242",
         {{0, 0.002, 0}},
         -1,
         {"max U = 0.000  <  1", incomplete},
         {failed, "Fehler"}},
        {"0.002 kN on the notched beam",
         "IK-302",
         {{0, 0.002, 0}},
         1,
         {"Schnittgrößen = 0: Nachweis nicht erforderlich", "max U = 0.000  <  1", done},
         {failed, "Fehler"}},
    };
    for (const LoadRun &run : runs) {
        SCOPED_TRACE(run.what);
        const Refresh r = refresh(input_with_loads(run.entry, run.loads, run.results_mode));
        ASSERT_EQ(r.exit_code, 1) << r.list;
        size_t at = 0;
        for (const std::string &text : run.ordered) {
            const size_t found = r.list.find(text, at);
            EXPECT_NE(found, std::string::npos) << "\"" << text << "\" missing after " << at << " in\n" << r.list;
            if (found != std::string::npos)
                at = found + text.size();
        }
        for (const std::string &text : run.absent)
            EXPECT_EQ(r.list.find(text), std::string::npos) << "\"" << text << "\" in\n" << r.list;
    }
}

} } // namespace combination_run_test
