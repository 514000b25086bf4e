// Whole batch refreshes of the sample entries with load tables of their own:
// every section, table and verdict names a combination by the user's number,
// a combination without forces is said and skipped, forces below the
// checks' zero limits pass with U = 0.000 in every type, and every force the
// engineer gave (N, V_y) stands in the report. The utilisations are checked
// against the hand value of the governing resistance. What a checker
// recomputes from the page can be recomputed: the bolt forces of the angle
// cleats about their contact point, the result table's U_j by its governing
// check, the requirements as stated; a capacity search has one final result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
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

// A batch refresh of the input in a fresh project folder; with a catalogue,
// that text as the private catalogue.
Refresh refresh(const std::string &input, const std::string &catalogue = "")
{
    testutil::TempDir project{"lkrun"};
    Refresh r;
    if (project.path.empty())
        return r;
    std::ofstream(project.File("TYP1_01.INP"), std::ios::binary) << input;
    std::string private_data;
    if (!catalogue.empty()) {
        private_data = project.File("private");
        std::filesystem::create_directory(private_data);
        std::ofstream(private_data + "/EC3_TypVIS.dat", std::ios::binary) << catalogue;
    }
    const std::string build = STAHL_BINARY_DIR;
    const std::string command = "cd '" + project.path + "' && EXEC='" + build + "' DATA='" + build + "/data' DRAM='" +
                                project.path + "' TEMP='" + project.path + "' STAHL_EC3_PRIVATE='" + private_data +
                                "' '" + build +
                                "/stahl_ec3' TYP1 1 1 1 -refresh >/dev/null 2>&1";
    r.exit_code = testutil::Run_Limited(command, 300);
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

// A resistance in kN as the ratio lines print it: with the two decimals of
// its own line, rounded down, in every combination.
std::string kn2(double f)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::floor(f * 100.0) / 100.0);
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
         // the combination without forces in a section of its own, not
         // inside the one of Lk 1
         {"Lk 2: ╬tkeine Schnittgrößen", "Lk 3: ╬tV╬\\Ed╬r = 150.00 kN", "╬@3. Lk 1",
          "V╬\\Ed╬r / min V╬\\Rd╬r = 100.0/" + kn2(v) + " = " + u3(100 / v), "╬@4. Lk 2",
          "\n keine Schnittgrößen\n", "╬@5. Lk 3", "V╬\\Ed╬r / min V╬\\Rd╬r = 150.0/" + kn2(v) + " = " + u3(150 / v),
          "Maximale Ausnutzung [Lk 3]:", "max U = " + u3(150 / v) + "  <  1", done},
         {"Lk 2: ╬{", "Lk 2: keine Schnittgrößen", failed}},
        {"0 / 50 / 150 kN in the result table: each U beside its own force",
         "IS-123",
         {{0, 0, 0}, {0, 50, 0}, {0, 150, 0}},
         3, // tabular
         {"Lk 1: ╬tkeine Schnittgrößen", "Ergebnistabelle", "\n  2     50.0 ", "  " + u3(50 / v) + " ",
          "\n  3    150.0 ", u3(150 / v) + "╬H*", "Lk 1: keine Schnittgrößen", "Lk 3 (maßgebend)",
          "Maximale Ausnutzung [Lk 3]:", done},
         {"\n  1    ", failed, "maßg."}},
        {"N on page 1, in the echo and as a column of the result table",
         "IS-123",
         {{0, 100, 0}, {0, 0, 0}, {50, 150, 0}, {0, 50, 0}, {20, 120, 0}},
         3,
         // the echo's table keeps the row without forces, as page 1 does, and
         // its order: V before N, "---" for no force
         {" Lk      V╬\\j,Ed╬r      N╬\\Ed╬r  ", " 2        ---       ---    keine Schnittgrößen",
          " 3      150.00     50.00 ", "N╬\\Ed╬r: Schnittgrößen im Gelenk", " 1      100.00      ---\n",
          " 2         ---      ---  keine Schnittgrößen\n", " 3      150.00    50.00",
          "V╬\\j,Ed╬r    N╬\\Ed╬r ", "\n  1    100.0    ---  ", "  " + u3(100 / v) + " ", "\n  3    150.0   50.0 ",
          "\n  5    120.0   20.0 ", "N╬\\Ed╬r: einwirkende Normalkraft", "Lk 2: keine Schnittgrößen"},
         {"\n  2 ", failed}},
        {"V_y = 100 kN on Lk 1: listed, ignored and said in the verdict",
         "IS-123",
         {{0, 40, 100}, {0, 80, 0}, {0, 120, 0}},
         -1,
         {"Lk 1: ╬tV╬\\z,Ed╬r = 40.00 kN,  V╬\\y,Ed╬r = 100.00 kN\n", "V╬\\1y,Ed╬r = 100.00 kN",
          "Maximale Ausnutzung [Lk 3]:", "max U = " + u3(120 / v), "Lk 1: Die Schnittgrößen V╬\\y╬r und M╬\\z╬r",
          incomplete + "╬{C 768}╬r  (V╬\\y╬r und M╬\\z╬r ignoriert)"},
         {done, failed}},
        {"V_y = 100 kN in the design values of its combination",
         "IS-123",
         {{0, 40, 100}, {0, 80, 0}},
         1,
         {"╬@3. Lk 1", "V╬\\1,Ed╬r ╬t= 40.00 kN", "V╬\\1y,Ed╬r ╬t= 100.00 kN", "Die Schnittgrößen V╬\\y╬r und M╬\\z╬r",
          "╬@4. Lk 2"},
         {failed}},
        // N = 80 kN governs Lk 2 (its U_j is no V_Ed/V_Rd): the table names
        // the check; the required web (207.5·3.872/(4·51.90) = 3.8701 mm)
        // and weld (3.9235 mm) rounded up as the lines state them, 3.88 and
        // 3.93, never rounded down.
        {"the governing check of U_j and the requirements in the result table",
         "IS-123",
         {{0, 100, 0}, {80, 20, 0}},
         3,
         {"U╬\\j╬r   maßg.", "\n  1    100.0    ---  ", " 3.88   3.93 ", "    V \n", "  2     20.0   80.0 ",
          " 3.88   3.93 ", "    N \n", "maßg.: maßgebender Nachweis"},
         {" 3.87 ", " 3.92 ", " 3.9 ", " 3.8 ", failed}},
        // IW-155 at N 100 / V 100 kN: the bolts in the web under both
        // forces govern (1.470); the table names their check.
        {"the cleats' bolts under N and V as the governing check",
         "IW-155",
         {{100, 100, 0}},
         3,
         {"U╬\\j╬r   maßg.", "1.470", "   N+V \n"},
         {done}},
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

// The number printed after key in line (0 when the key is missing).
double value_after(const std::string &line, const std::string &key)
{
    const size_t at = line.find(key);
    EXPECT_NE(at, std::string::npos) << "\"" << key << "\" missing in: " << line;
    return at == std::string::npos ? 0.0 : std::strtod(line.c_str() + at + key.size(), nullptr);
}

// The level-1 headings of a list, in order (" ╬@n. title" lines, the title
// without its number).
std::vector<std::string> chapter_headings(const std::string &list)
{
    std::vector<std::string> out;
    const std::string mark = "\n ╬@";
    for (size_t at = list.find(mark); at != std::string::npos; at = list.find(mark, at + 1)) {
        const size_t title = at + mark.size();
        size_t digits = title;
        while (digits < list.size() && list[digits] >= '0' && list[digits] <= '9')
            ++digits;
        if (digits == title || list.compare(digits, 2, ". ") != 0)
            continue; // a heading of a lower level ("5.1. ")
        // the title up to the line's end or a note set smaller (" ╬S(…)")
        const size_t end = std::min(list.find('\n', digits), list.find(" ╬", digits));
        out.push_back(list.substr(digits + 2, end == std::string::npos ? std::string::npos : end - digits - 2));
    }
    return out;
}

// The sample entry's input without loads: the program searches its capacity.
std::string capacity_input(const std::string &entry, int results_mode)
{
    std::string input = input_with_loads(entry, {{0, 1, 0}}, results_mode);
    const size_t head = input.find("\n 1 1 0\n");
    EXPECT_NE(head, std::string::npos) << entry;
    if (head == std::string::npos)
        return input;
    input.replace(head, 8, "\n 3 0 0\n");
    // drop the one row (name and forces, at the reference point and at the hinge)
    size_t end = head + 8;
    for (int k = 0; k < 4; ++k)
        end = input.find('\n', end) + 1;
    input.erase(head + 8, end - head - 8);
    return input;
}

// The references close the list in every results mode, and the one final
// result stands right before them (after the annex table, when that is
// printed): the result table and the combination printed in detail of the
// tabular and the governing modes come before the final result.
TEST(CombinationRun, TheReferencesCloseTheListAfterTheOneFinalResult)
{
    const std::vector<Load> loads = {{0, 40, 0}, {0, 120, 0}, {0, 80, 0}};
    // the sample's print options, with the annex table and the detail selection
    const std::string options = " 7.000000 0 1 1 0 1 1 0 0 ";
    auto with_options = [&](std::string input, const std::string &replacement) {
        const size_t at = input.find(options);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos)
            input.replace(at, options.size(), replacement);
        return input;
    };
    const std::string annex = "Ausgewählte Bemessungsparameter des nationalen Anhangs";
    struct Run {
        const char *what;
        std::string input;
        std::vector<std::string> tail; // the last headings of the list
    } runs[] = {
        {"standard: every combination", input_with_loads("IS-123", loads, 1),
         {"Lk 1", "Lk 2", "Lk 3", "Endergebnis", "Vorschriften"}},
        {"tabular, the governing combination in detail", input_with_loads("IS-123", loads, 3),
         {"Eingabeprotokoll", "Ergebnistabelle", "Lk 2 (maßgebend)", "Endergebnis", "Vorschriften"}},
        {"tabular, Lk 3 in detail, with the annex table",
         with_options(input_with_loads("IW-155", loads, 3), " 7.000000 1 1 1 0 1 -3 0 0 "),
         {"Ergebnistabelle", "Lk 3", "Endergebnis", annex, "Vorschriften"}},
        {"tabular without a detail", with_options(input_with_loads("IS-123", loads, 3), " 7.000000 0 1 1 0 1 0 0 0 "),
         {"Eingabeprotokoll", "Ergebnistabelle", "Endergebnis", "Vorschriften"}},
        {"governing combination only", input_with_loads("IK-302", loads, 4),
         {"Eingabeprotokoll", "Lk 2 (maßgebend)", "Endergebnis", "Vorschriften"}},
        {"governing combination only, with the annex table",
         with_options(input_with_loads("IG-242", loads, 4), " 7.000000 1 1 1 0 1 1 0 0 "),
         {"Eingabeprotokoll", "Lk 2 (maßgebend)", "Endergebnis", annex, "Vorschriften"}},
        {"capacity search, governing combination only", capacity_input("IS-123", 4),
         {"Lk 1 (maßgebend)", "Endergebnis", "Vorschriften"}},
    };
    for (const Run &run : runs) {
        SCOPED_TRACE(run.what);
        const Refresh r = refresh(run.input);
        ASSERT_EQ(r.exit_code, 1) << r.list;
        const std::vector<std::string> headings = chapter_headings(r.list);
        ASSERT_GE(headings.size(), run.tail.size()) << r.list;
        const std::vector<std::string> tail(headings.end() - (long)run.tail.size(), headings.end());
        EXPECT_EQ(tail, run.tail) << r.list;
        int final_results = 0;
        for (const std::string &h : headings)
            final_results += h == "Endergebnis";
        EXPECT_EQ(final_results, 1);
        // nothing of the calculation after the references
        const size_t references = r.list.rfind("Vorschriften");
        ASSERT_NE(references, std::string::npos);
        for (const char *text : {"Lk ", "Nachweis", "Ausnutzung"})
            EXPECT_EQ(r.list.find(text, references), std::string::npos) << text;
    }
}

// A table line as it stands on the page: its mark-up ("╬\\", "╬r", "╬{…}")
// takes no place, every other character one column.
std::string visible(const std::string &line)
{
    const std::string mark = "╬";
    std::string out;
    for (size_t at = 0; at < line.size();) {
        if (line.compare(at, mark.size(), mark) != 0) {
            out += line[at++];
            continue;
        }
        at += mark.size();
        if (at < line.size() && line[at] == '{')
            at = line.find('}', at);
        if (at != std::string::npos)
            ++at;
        else
            at = line.size();
    }
    return out;
}

// The table that follows title in the list: its rule positions and its
// lines (head, units and rows) as they stand on the page.
struct PrintedTable {
    std::vector<double> rules;
    std::vector<std::string> lines;
};

PrintedTable table_after(const std::string &list, const std::string &title)
{
    PrintedTable t;
    const size_t at_title = list.find(title);
    EXPECT_NE(at_title, std::string::npos) << title << " in\n" << list;
    const size_t table = list.find("#SHOWTABLE\n", at_title);
    if (at_title == std::string::npos || table == std::string::npos)
        return t;
    std::vector<std::string> lines;
    for (size_t at = table; at < list.size();) {
        const size_t end = list.find('\n', at);
        lines.push_back(list.substr(at, end - at));
        if (end == std::string::npos || lines.back() == "#END_OF_TEXT")
            break;
        at = end + 1;
    }
    // #SHOWTABLE, the frame, the format line, the rules, then the text
    if (lines.size() < 6)
        return t;
    const char *rules = lines[3].c_str();
    for (char *end = nullptr;; rules = end) {
        const double b = std::strtod(rules, &end);
        if (end == rules)
            break;
        t.rules.push_back(b);
    }
    for (size_t k = 4; k + 1 < lines.size(); ++k)
        t.lines.push_back(visible(lines[k]));
    return t;
}

// Every word of the table's lines stands between two rules, off both: the
// characters at..end-1 fill [at, end), and no rule lies within or on the
// edges. Returns the number of words.
int expect_words_off_the_rules(const PrintedTable &t, size_t lines)
{
    int words = 0;
    for (size_t k = 0; k < lines && k < t.lines.size(); ++k) {
        const std::string &text = t.lines[k];
        for (size_t at = text.find_first_not_of(' '); at != std::string::npos;
             at = text.find_first_not_of(' ', at)) {
            size_t end = text.find(' ', at);
            end = end == std::string::npos ? text.size() : end;
            for (double b : t.rules)
                EXPECT_FALSE(b >= (double)at && b <= (double)end)
                    << "\"" << text.substr(at, end - at) << "\" at " << at << " touches the rule at " << b << "\n"
                    << text;
            ++words;
            at = end;
        }
    }
    return words;
}

// The tables of a tabular run with N, V_y and a combination without forces:
// each head and unit of the result table (every column: the requirements and
// the governing check too) stands inside its column, off the column rules on
// both sides, so that it reads with the values under it; in the load echo
// the heads, the units and every value do so.
TEST(CombinationRun, TheTablesHeadsAndValuesStandInTheirColumns)
{
    const Refresh r = refresh(input_with_loads(
        "IS-123", {{0, 100, 0}, {0, 0, 0}, {80, 20, 30}, {0, 60, 0}, {5, 120, 0}, {0, 40, 2.5}}, 3));
    ASSERT_EQ(r.exit_code, 1) << r.list;
    const PrintedTable result = table_after(r.list, "Ergebnistabelle\n");
    ASSERT_GE(result.rules.size(), 8u); // Lk's double rule and a rule after each of 7 columns but the last
    EXPECT_GE(expect_words_off_the_rules(result, 2), 16);
    ASSERT_FALSE(result.lines.empty());
    EXPECT_NE(result.lines[0].find("maßg."), std::string::npos) << result.lines[0];

    const PrintedTable echo = table_after(r.list, "Schnittgrößen im Gelenk╬r");
    ASSERT_EQ(echo.lines.size(), 2u + 6u) << r.list; // head, units and a row for each combination
    EXPECT_GE(expect_words_off_the_rules(echo, echo.lines.size()), 6 + 3 + 5 * 4 + 4);
}

// The angle cleats of IW-155 turn about their contact point: from the
// printed contact point and coordinates alone, I_p' = Σy_i'² + Σz_i'² and
// each bolt's T_y,i = V_y'/A' - M_x'/I_p'·z_i' and T_z,i = V_z'/A' +
// M_x'/I_p'·y_i' come out as printed (to the rounding of the printed
// values), and z_0 is half the printed contact height h_D. Lk 1 to 3 of the
// sample (h_D 1.5, 3.0 and 4.4 mm) and its capacity search (h_D 11.6 mm).
TEST(CombinationRun, BoltForcesAboutTheContactPointFollowFromThePrintedValues)
{
    const std::string capacity = capacity_input("IW-155", 2);
    struct Run {
        const char *what;
        std::string input;
        int blocks; // contact groups printed at least
    } runs[] = {{"Lk 1 to 3", input_with_loads("IW-155", {{0, 15, 0}, {0, 30, 0}, {0, 45, 0}}, 2), 3},
                {"capacity search", capacity, 1}};
    for (const Run &run : runs) {
        SCOPED_TRACE(run.what);
        // the intermediate results on: the bolt group is printed
        std::string input = run.input;
        const std::string options = " 7.000000 0 1 1 0 1 1 0 0 ";
        const size_t at = input.find(options);
        ASSERT_NE(at, std::string::npos);
        input.replace(at, options.size(), " 7.000000 1 1 1 1 1 1 0 0 ");
        const Refresh r = refresh(input);
        ASSERT_EQ(r.exit_code, 1) << r.list;
        std::vector<std::string> lines;
        for (size_t at = 0; at < r.list.size();) {
            size_t e = r.list.find('\n', at);
            e = e == std::string::npos ? r.list.size() : e;
            lines.push_back(r.list.substr(at, e - at));
            at = e + 1;
        }
        int blocks = 0;
        double h_d = -1.0;
        for (size_t k = 0; k < lines.size(); ++k) {
            if (lines[k].find("h╬\\D╬r = ") != std::string::npos)
                h_d = value_after(lines[k], "h╬\\D╬r = ");
            if (lines[k].find(" Kontaktpunkt  y╬\\0╬r = ") != 0)
                continue;
            ASSERT_LT(k + 5, lines.size());
            ++blocks;
            const double z0 = value_after(lines[k], "z╬\\0╬r = ");
            EXPECT_NEAR(2.0 * z0, h_d, 1e-9) << "z_0 = h_D/2";
            const double a = value_after(lines[k + 1], "n╬\\z╬r = ");
            const double ip = value_after(lines[k + 1], "▓z╬\\i╬r'² = "); // cm²
            const double vy = value_after(lines[k + 3], "V╬\\y╬r' = "), vz = value_after(lines[k + 3], "V╬\\z╬r' = ");
            // M_x' = V_z'·(y_F - y_0) ... = value kNm: the value after its lever
            const bool lever = lines[k + 3].find("mm = ") != std::string::npos;
            const double m = value_after(lines[k + 3], lever ? "mm = " : "M╬\\x╬r' = "); // kNm
            double sum = 0.0;
            int bolts = 0;
            for (size_t j = k + 5; j < lines.size() && lines[j].rfind(" Schraube ", 0) == 0; ++j, ++bolts) {
                const std::string &b = lines[j];
                const int n = bolts + 1;
                const double y = value_after(b, "╬ty╬\\" + std::to_string(n) + "╬r' = ");
                const double z = value_after(b, "╬tz╬\\" + std::to_string(n) + "╬r' = ");
                sum += y * y + z * z;
                // kNm / cm² · mm = 10 kN: M_x'/I_p'·z = m·1e6 / (ip·100) · z N
                const double ty = vy / a - m * 10.0 / ip * z, tz = vz / a + m * 10.0 / ip * y;
                // the rounding of M_x' (0.0005 kNm) and of T (0.005 kN)
                const double slack = 0.006 + 0.0005 * 10.0 / ip * std::fabs(z) + 0.001 * std::fabs(ty);
                EXPECT_NEAR(value_after(b, "T╬\\y," + std::to_string(n) + "╬r = "), ty, slack) << b;
                EXPECT_NEAR(value_after(b, "T╬\\z," + std::to_string(n) + "╬r = "), tz, 0.006 + 0.001 * std::fabs(tz))
                    << b;
            }
            EXPECT_EQ(bolts, 2);
            EXPECT_NEAR(sum / 100.0, ip, 0.006) << lines[k + 1];
        }
        EXPECT_GE(blocks, run.blocks);
    }
}

// A capacity search prints one final result, before the references: the
// capacity with the demands left to the engineer (the main-beam web as
// erf t_w,HT) and the overall verdict, at every print level, the lowest
// included; its open demands carry the warning colour. The capacity found
// lies between 116.5 and 116.6 kN and is printed rounded down: 116.6 kN run
// as a load would use it 1.0003. The list verifies the printed 116.5 kN:
// 116.5/116.5699 = 0.9994, printed 0.999.
TEST(CombinationRun, ACapacitySearchHasOneFinalResultBeforeTheReferences)
{
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        const Refresh r = refresh(capacity_input("IW-155", mode));
        ASSERT_EQ(r.exit_code, 1) << r.list;
        // the headings of the list (" ╬@n. title" lines) hold one final result
        int headings = 0;
        for (size_t at = r.list.find("\n ╬@"); at != std::string::npos; at = r.list.find("\n ╬@", at + 1))
            headings += r.list.compare(r.list.find(". ", at) + 2, 12, "Endergebnis\n") == 0;
        EXPECT_EQ(headings, 1) << r.list;
        const size_t final_result = r.list.find(". Endergebnis\n");
        ASSERT_NE(final_result, std::string::npos);
        size_t at = final_result;
        for (const std::string &text :
             {std::string("V╬\\j,Rd╬r ╬t= 116.5 kN"), std::string("max U = 0.999  <  1"),
              std::string("erf t╬\\w,HT╬r = 3.0 mm (nachzuweisen)  ") + VIOLET + "╬H!!",
              std::string("(erforderliche Gelenkverdrehung)  ") + VIOLET + "╬H!!", OK_BLUE + "Nachweis erbracht",
              std::string("Vorschriften")}) {
            const size_t found = r.list.find(text, at);
            EXPECT_NE(found, std::string::npos) << "\"" << text << "\" missing after " << at << " in\n" << r.list;
            if (found != std::string::npos)
                at = found + text.size();
        }
        EXPECT_EQ(r.list.find("erf t╬\\u╬r ╬t="), std::string::npos);
    }
}

// A notch at both ends of the IPE 160 (the notched beam's subtypes 2 and 4
// of a private catalogue) leaves a web strip, a flat bar of h = 160 - 2·25 mm
// (less both drill radii of 8.5 mm in subtype 2) and t_w = 5 mm, bent in its
// plane: c/t = h/t_w against the class 3 limit of an internal part in
// bending (EN 1993-1-1 Table 5.2, psi = -1: 42/(0.67 - 0.33) = 123.5), at
// 40 kN with the stress at f_y, so that epsilon stays 1.
TEST(CombinationRun, WebStripOfADoubleNotchIsClassifiedWithItsWholeThickness)
{
    const std::string catalogue = testutil::File_Text(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat");
    const std::string row = " 302 IPE160   1 ";
    ASSERT_NE(catalogue.find(row), std::string::npos);
    const struct {
        char subtype;
        double h;
    } cases[] = {{'2', 93.0}, {'4', 110.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.subtype);
        std::string input = input_with_loads("IK-302", {{0, 40, 0}}, -1);
        const std::string standard = " 1 0 1 1 1 7.000000 0 1 1 0 1 1 0 0 0.000000"; // highest print level:
        ASSERT_NE(input.find(standard), std::string::npos);
        input.replace(input.find(standard), standard.size(), " 1 1 1 1 2 7.000000 1 1 1 1 1 1 0 0 0.000000");
        const std::string entry = " 302 1 0 100.000000";
        ASSERT_NE(input.find(entry), std::string::npos);
        input[input.find(entry) + 5] = c.subtype;
        std::string own = catalogue;
        own[own.find(row) + 14] = c.subtype;
        const Refresh r = refresh(input, own);
        const size_t strip = r.list.find("mit 2 Ausklinkungen");
        ASSERT_NE(strip, std::string::npos) << r.list;
        char h[64];
        std::snprintf(h, sizeof h, "Stegstreifen: h = %.1f mm,  t╬\\w╬r = 5.00 mm", c.h);
        EXPECT_NE(r.list.find(h, strip), std::string::npos) << r.list.substr(strip, 2000);
        const std::string lead = "Ausnutzung c/t (EN 1993-1-1, Tab. 5.2, cl3, ¥ = 1.000):  c/t╬\\o-o╬r = ";
        const size_t line = r.list.find(lead, strip);
        ASSERT_NE(line, std::string::npos) << r.list.substr(strip, 4000);
        const double printed = std::atof(r.list.c_str() + line + lead.size());
        EXPECT_NEAR(printed, c.h / 5.0 / (42.0 / (0.67 - 0.33)), 0.0011);
    }
}

// A T-stub bending check keeps its heading with its first row's effective
// lengths on one page: the angle cleats at N 100 / V 100 kN and the end plate,
// at the highest print level, rendered and read page by page.
TEST(CombinationRun, ABendingChecksHeadingStaysWithItsFirstRow)
{
    if (testutil::Run_Limited("command -v pdftotext >/dev/null", 30) != 0)
        GTEST_SKIP() << "poppler-utils missing (scripts/setup.sh installs them)";
    const struct {
        const char *entry;
        std::vector<Load> loads;
        const char *heading;
    } cases[] = {{"IW-155", {{100, 100, 0}}, "Winkelschenkel 2 mit Biegung (Grundkomponente 5"},
                 {"IS-123", {{0, 100, 0}, {30, 250, 0}}, "Stirnplatte mit Biegung (Grundkomponente 5"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        std::string input = input_with_loads(c.entry, c.loads, -1);
        const std::string standard = " 1 0 1 1 1 7.000000 0 1 1 0 1 1 0 0 0.000000"; // highest print level:
        ASSERT_NE(input.find(standard), std::string::npos);
        input.replace(input.find(standard), standard.size(), " 1 1 1 1 2 7.000000 1 1 1 1 1 1 0 0 0.000000");
        const Refresh r = refresh(input);
        ASSERT_FALSE(r.list.empty());
        testutil::TempDir dir{"bendpage"};
        ASSERT_FALSE(dir.path.empty());
        std::ofstream(dir.File("list.OLI"), std::ios::binary) << r.list;
        ASSERT_EQ(testutil::Run_Limited("'" STAHL_BINARY_DIR "/olipdf' '" + dir.File("list.OLI") + "' '" +
                                            dir.File("list.pdf") + "' >/dev/null 2>&1",
                                        120),
                  0);
        ASSERT_EQ(testutil::Run_Limited("pdftotext -layout '" + dir.File("list.pdf") + "' '" + dir.File("list.txt") +
                                            "'",
                                        60),
                  0);
        const std::string text = testutil::File_Text(dir.File("list.txt"));
        int found = 0;
        size_t page_start = 0;
        for (size_t end = text.find('\f'); end != std::string::npos; page_start = end + 1, end = text.find('\f', page_start)) {
            const std::string page = text.substr(page_start, end - page_start);
            for (size_t at = page.find(c.heading); at != std::string::npos; at = page.find(c.heading, at + 1)) {
                ++found;
                EXPECT_NE(page.find("Wirksame L", at), std::string::npos)
                    << "the heading ends its page:\n" << page.substr(at);
                EXPECT_NE(page.find("Modus 2:", at), std::string::npos) << page.substr(at);
            }
        }
        EXPECT_GT(found, 0) << text;
    }
}

} } // namespace combination_run_test
