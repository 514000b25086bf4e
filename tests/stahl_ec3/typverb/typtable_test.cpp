// The result table of a typed connection as a checker reads it: every cell
// stands inside its column with a blank to spare, measured as the print
// list's renderer lays the table out; each row's printed cells give its U_j
// (or the table prints the divisor it was worked out with); and a refused
// combination leaves the marks of the others and the largest U they reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "host/hostcairoapi.h"
#include "host/pdf/hostpdfint.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typverb.h"
#include "tests/stahl_ec3/typverb/typsession.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typtable_test { namespace {

// Steel grades by their index in the grade table.
enum { S235 = 0, S275 = 1, S355 = 2, S460_N = 7 };

using Loads = std::vector<std::pair<double, double>>; // (N, V_z) in kN at the hinge

class ResultTableList : public typsession::Project_Run {
protected:
    ResultTableList() : Project_Run("typtable")
    {
        EXPECT_EQ(Read_Typverb_Catalog_File(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat"), 0);
    }

    // The print list of the entry in the grade with the combinations, in the
    // tabular results mode with the tolerance in %; empty when the refresh
    // wrote none (a refused or failed combination writes its list and ends
    // with "not calculated").
    std::string Tabular(int entry, int steel, const Loads &loads, double tolerance)
    {
        TypverbRecord rec{};
        Entry_Record(&rec, entry, steel, loads, OLI_RESULTS_TABULAR, 0, 100.0);
        rec.props.tolerance = tolerance;
        std::string list;
        const int code = Refresh_Record(&rec, &list);
        EXPECT_TRUE(code == STAHL_EXIT_OK || code == STAHL_EXIT_NOT_CALCULATED) << code;
        return list;
    }
};

// The result table's block, "#SHOWTABLE" to "#END_OF_TEXT" with both lines.
std::string Table_Block(const std::string &list)
{
    const size_t heading = list.find("Ergebnistabelle");
    const size_t start = list.find("#SHOWTABLE", heading);
    const size_t end = list.find("#END_OF_TEXT\n", start);
    if (heading == std::string::npos || start == std::string::npos || end == std::string::npos)
        return "";
    return list.substr(start, end + 13 - start);
}

// A line of the list without its mark-up.
std::string Plain(const std::string &line)
{
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        if ((unsigned char)line[i] != 0xCE) {
            out += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '{') {
            i = line.find('}', i);
            if (i == std::string::npos)
                break;
        } else {
            ++i;
        }
    }
    return out;
}

std::vector<std::string> Words(const std::string &line)
{
    std::vector<std::string> words;
    size_t at = 0;
    while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
        const size_t end = line.find(' ', at);
        words.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? line.size() : end;
    }
    return words;
}

// The table's lines: the head, the units and the rows, without mark-up.
std::vector<std::string> Table_Lines(const std::string &block)
{
    std::vector<std::string> lines;
    size_t at = 0;
    for (int k = 0; at < block.size(); ++k) {
        const size_t end = block.find('\n', at);
        const std::string line = block.substr(at, end - at);
        at = end + 1;
        if (k >= 4 && line.rfind("#END_OF_TEXT", 0) != 0) // after the counts, the layout and the bounds
            lines.push_back(Plain(line));
    }
    return lines;
}

// A word of the laid-out table that does not keep a blank's width from the
// rule (or the frame) on either side of it, with its distances in blanks.
struct Crowded {
    std::string word;
    double left, right;
};

// Lays the table block out with the print list's renderer and measures
// each word of it against the vertical rules beside it.
std::vector<Crowded> Crowded_Words(const std::string &block, const testutil::TempDir &dir, int *words)
{
    const std::string path = dir.File("table.oli");
    typsession::Write_Folder_File(dir, "table.oli", block);
    oli_pdf::Fonts fonts;
    oli_pdf::Layout layout;
    layout.fonts = &fonts;
    FILE *in = std::fopen(path.c_str(), "rb");
    EXPECT_NE(in, nullptr);
    if (!in)
        return {};
    const bool laid = oli_pdf::lay_out(layout, in);
    std::fclose(in);
    EXPECT_TRUE(laid);
    EXPECT_EQ(layout.damaged, 0) << layout.damage;
    EXPECT_EQ(layout.pages.size(), 1u);
    std::vector<Crowded> crowded;
    if (!laid || layout.pages.empty())
        return crowded;
    const oli_pdf::Page &page = layout.pages[0];
    struct Rule {
        double x, top, bottom;
    };
    std::vector<Rule> rules;
    for (const oli_pdf::Item &item : page.items)
        if (item.kind == oli_pdf::Item::LINE && item.x == item.x2)
            rules.push_back({item.x, std::min(item.y, item.y2), std::max(item.y, item.y2)});
    double pt = 0.0;
    for (const oli_pdf::Word &w : page.words)
        pt = std::max(pt, layout.styles[w.style].pt);
    const double blank = fonts.width(oli_pdf::FONT_MONO, pt, " ");
    *words = (int)page.words.size();
    for (const oli_pdf::Word &w : page.words) {
        const oli_pdf::TextStyle &style = layout.styles[w.style];
        const std::string text = page.text.substr(w.start, w.length);
        const double width = fonts.width(style.font, style.pt, text);
        double left = -1e9, right = 1e9;
        for (const Rule &r : rules) {
            if (w.y < r.top || w.y > r.bottom)
                continue;
            if (r.x <= w.x + width / 2)
                left = std::max(left, r.x);
            else
                right = std::min(right, r.x);
        }
        const double to_left = (w.x - left) / blank, to_right = (right - w.x - width) / blank;
        if (to_left < 1.0 - 1e-6 || to_right < 1.0 - 1e-6)
            crowded.push_back({text, to_left, to_right});
    }
    return crowded;
}

// Every cell of the result table of each kind, its head and units too,
// stands inside its column with at least a blank's width to the rule on
// either side, as the renderer lays it out: forces with up to three
// decimals (whose first digit the rule struck: "1016.09" read "|016.09"),
// U_j with four or more digits and the marks, t_u and a, and forces up to
// the largest the input takes (±1e7 kN, three decimals) in V_j,Ed and N.
TEST_F(ResultTableList, EveryCellStandsInItsColumnWithABlankToSpare)
{
    if (const char *missing = Host_Cairo_Missing())
        GTEST_SKIP() << missing;
    const struct {
        const char *name;
        int entry, steel;
        Loads loads;
        double tolerance;
    } cases[] = {
        {"IK-329", 329, S460_N, {{0.0, 1016.09}}, 0.0},
        {"IS-25", 25, S355, {{69.25, 416.125}}, 0.0},
        {"IS-12", 12, S355, {{39.25, 236.125}, {0.0, 401.38}}, 2.0},
        {"IG-301", 301, S235, {{26.25, 160.125}, {0.0, 580.125}}, 0.0},
        {"IW-198", 198, S275, {{0.0, 75.0}, {0.0, 76.4}, {0.0, 76.55}, {0.0, 76.6}}, 2.0},
        {"IW-198 1e7", 198, S275, {{0.0, 9999999.875}, {-9999999.125, 50.0}, {0.0, 74.9999}}, 0.0},
        {"IK-340 1e7", 340, S235, {{9999999.999, 9999999.999}, {0.0, 20.5}}, 1.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string list = Tabular(c.entry, c.steel, c.loads, c.tolerance);
        ASSERT_FALSE(list.empty()) << err;
        const std::string block = Table_Block(list);
        ASSERT_FALSE(block.empty()) << list;
        int words = 0;
        for (const Crowded &w : Crowded_Words(block, project, &words))
            ADD_FAILURE() << "\"" << w.word << "\": " << w.left << " and " << w.right
                          << " blanks to its rules\n"
                          << block;
        EXPECT_GE(words, 3 * (2 + (int)c.loads.size())) << block; // every row laid out
    }
}

// A row's cells as the table prints them: V_j,Ed, V_j,Rd, the divisor of
// U_j where the table prints one, U_j and its marks.
struct RowCells {
    std::string v_ed, v_rd, divisor, u, marks;
};

std::vector<RowCells> Rows_Of(const std::string &list)
{
    const std::vector<std::string> lines = Table_Lines(Table_Block(list));
    std::vector<RowCells> rows;
    if (lines.size() < 3)
        return rows;
    // the columns by their heads ("min V_Rd" is one)
    std::vector<std::string> heads = Words(lines[0]);
    for (size_t k = 0; k + 1 < heads.size(); ++k)
        if (heads[k] == "min")
            heads.erase(heads.begin() + (long)k, heads.begin() + (long)k + 1);
    auto column = [&](const char *head) {
        const auto at = std::find(heads.begin(), heads.end(), head);
        return at == heads.end() ? -1 : (int)(at - heads.begin());
    };
    const int v_ed = column("Vj,Ed"), v_rd = column("Vj,Rd"), divisor = column("VRd"), u = column("Uj");
    EXPECT_TRUE(v_ed >= 0 && v_rd >= 0 && u >= 0) << lines[0];
    if (v_ed < 0 || v_rd < 0 || u < 0)
        return rows;
    for (size_t l = 2; l < lines.size(); ++l) {
        const std::vector<std::string> cells = Words(lines[l]);
        EXPECT_EQ(cells.size(), heads.size()) << lines[l];
        if (cells.size() != heads.size())
            continue;
        RowCells r{cells[(size_t)v_ed], cells[(size_t)v_rd], divisor >= 0 ? cells[(size_t)divisor] : "", "", ""};
        const std::string &cell = cells[(size_t)u];
        const size_t mark = cell.find_first_of("*T!");
        r.u = cell.substr(0, mark);
        r.marks = mark == std::string::npos ? "" : cell.substr(mark);
        rows.push_back(r);
    }
    return rows;
}

// At the tolerance's edge every row's printed cells give its U_j and its
// mark: V_j,Ed over the divisor U_j was worked out with (the row's own
// shear resistance, printed where the capacity V_j,Rd would give another
// U_j) is U_j in its last digit, "T" marks a U_j within 1 and 1 +
// tolerance, above it the row fails. The cleats' 76.55 kN row passes with
// 76.55/75.054 = 1.0199 < 1.02, as its standard list prints it, and the end
// plate's 401.38 kN row at 1.01997.
TEST_F(ResultTableList, EachRowsCellsGiveItsUAndItsMark)
{
    const struct {
        const char *name;
        int entry, steel;
        Loads loads;
        double tolerance;
        size_t row; // a row whose cells are known from its standard list
        RowCells known;
    } cases[] = {
        {"IW-198", 198, S275, {{0, 75.0}, {0, 76.4}, {0, 76.5}, {0, 76.55}, {0, 76.6}}, 2.0, 3,
         {"76.55", "75.0", "75.054", "1.0199", "T"}},
        {"IS-12", 12, S355, {{0, 380.0}, {0, 401.38}, {0, 402.0}}, 2.0, 1, {"401.38", "", "", "1.01997", "T"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string list = Tabular(c.entry, c.steel, c.loads, c.tolerance);
        ASSERT_FALSE(list.empty()) << err;
        const std::vector<RowCells> rows = Rows_Of(list);
        ASSERT_EQ(rows.size(), c.loads.size()) << Table_Block(list);
        for (const RowCells &r : rows) {
            SCOPED_TRACE(r.v_ed);
            const std::string &divisor = r.divisor.empty() || r.divisor == "---" ? r.v_rd : r.divisor;
            const size_t point = r.u.find('.');
            ASSERT_NE(point, std::string::npos) << r.u;
            const int decimals = (int)(r.u.size() - point - 1);
            char quotient[64];
            std::snprintf(quotient, sizeof quotient, "%.*f", decimals,
                          std::atof(r.v_ed.c_str()) / std::atof(divisor.c_str()));
            EXPECT_EQ(quotient, r.u) << r.v_ed << "/" << divisor;
            const double u = std::atof(r.u.c_str());
            const bool within = u > 1.0 && u < 1.0 + c.tolerance * 0.01;
            EXPECT_EQ(r.marks.find('T') != std::string::npos, within) << r.u << r.marks;
            if (u > 1.0 + c.tolerance * 0.01) { // fails: red, governing or not
                EXPECT_TRUE(r.marks == "*" || r.marks == "!") << r.u << r.marks;
            }
        }
        const RowCells &got = rows[c.row];
        EXPECT_EQ(got.v_ed, c.known.v_ed);
        if (!c.known.v_rd.empty()) {
            EXPECT_EQ(got.v_rd, c.known.v_rd);
        }
        if (!c.known.divisor.empty()) {
            EXPECT_EQ(got.divisor, c.known.divisor);
        }
        EXPECT_EQ(got.u, c.known.u);
        EXPECT_EQ(got.marks.find('T') != std::string::npos, true) << got.marks;
    }
}

// A refused combination (a compression under the ECCS rules) fails the
// verdict but leaves what the others show: the end plate's 263.105 kN row
// at 1 % keeps its "*T" and the legend of "T", and the final result gives
// the largest U of the rows checked with its combination, judged against
// 1.01, beside the refusal and the failed verdict.
TEST_F(ResultTableList, ARefusedRowLeavesTheOthersMarksAndTheirLargestU)
{
    const std::string list = Tabular(12, S235, {{0.0, 263.105}, {-10.0, 100.0}}, 1.0);
    ASSERT_FALSE(list.empty()) << err;
    const std::vector<RowCells> rows = Rows_Of(list);
    ASSERT_EQ(rows.size(), 2u) << Table_Block(list);
    EXPECT_EQ(rows[0].u, "1.009998");
    EXPECT_EQ(rows[0].marks, "*T");
    EXPECT_EQ(rows[1].u, "---");
    EXPECT_NE(list.find("T╬r) Ausnutzung größer als 1, kleiner als 1.01: innerhalb der Toleranz (1%)"),
              std::string::npos);
    const std::string final_result = Plain(list.substr(list.find("Endergebnis")));
    const std::string max_u = "Maximale Ausnutzung [Lk 1]: Tragfähigkeit  max U = 1.009998  <  1.01  ok  (1% Toleranz)";
    const std::string refusal = "Lk 2: Druckkraft (ECCS: es werden nur Zugkräfte berücksichtigt), der Lastfall wird "
                                "nicht nachgewiesen";
    const size_t at_max = final_result.find(max_u), at_refusal = final_result.find(refusal),
                 at_verdict = final_result.find("Tragfähigkeit nicht gewährleistet !!");
    EXPECT_NE(at_max, std::string::npos) << final_result;
    EXPECT_NE(at_refusal, std::string::npos) << final_result;
    EXPECT_NE(at_verdict, std::string::npos) << final_result;
    EXPECT_LT(at_max, at_refusal);
    EXPECT_LT(at_refusal, at_verdict);
}

class SaidLines : public typsession::Project_Run {
protected:
    SaidLines() : Project_Run("typsaid")
    {
        EXPECT_EQ(Read_Typverb_Catalog_File(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat"), 0);
    }
};

// Lines that say what they are. A compression of 0.1 N refuses its
// combination unchecked, and the failed verdict says so; a list that could
// not calculate its combination (the cleats' moment at the main beam
// carried neither by the bolts nor by contact) demands no web erf t_w,HT in
// its final result, one that calculates does; a capacity list gives the connection's V_j,Rd
// (as its final result states it) before the quotient under "Minimale
// Tragfähigkeit"; the lowest level names the checks of N with V.
TEST_F(SaidLines, EachLineSaysWhatItIs)
{
    const std::string web = "erforderliche Stegdicke des Hauptträgers erf t╬\\w,HT╬r = ";
    const struct {
        const char *name;
        int entry, steel;
        Loads loads;
        int mode;
        std::vector<std::string> has, lacks;
    } cases[] = {
        {"compression 0.1 N", 12, S235, {{-0.0001, 100.0}}, OLI_RESULTS_STANDARD,
         {"Lk 1: Druckkraft (ECCS: es werden nur Zugkräfte berücksichtigt), der Lastfall wird nicht nachgewiesen",
          "gewährleistet !!╬{C 768}╬r  (Lk 1 nicht nachgewiesen)\n"},
         {web}},
        {"not calculable", 75, S235, {{0.0, 170.0}}, OLI_RESULTS_STANDARD,
         {"die Anschlusstragfähigkeit ist nicht berechenbar"}, {web}},
        {"calculable", 75, S235, {{0.0, 30.0}}, OLI_RESULTS_STANDARD, {web + "3.0 mm"}, {}},
        {"capacity", 233, S275, {}, OLI_RESULTS_DETAILED,
         {"Querkrafttragfähigkeit des Anschlusses bei N = 0:  V╬\\j,Rd╬r = 89.3 kN\n Querkraft durch Ausnutzung "
          "bei dieser Last: min (V╬\\Ed╬r/U) = 89.341 kN (bei V╬\\1,Ed╬r = 89.3 kN)",
          "V╬\\j,Rd╬r ╬t= 89.3 kN"},
         {}},
        {"minimal N with V", 22, S355, {{50.0, 100.0}}, OLI_RESULTS_MINIMAL,
         {"\n Steg mit N und V: (╠² + 3", "\n Abscheren mit Zug: U╬\\v╬r + U╬\\t╬r/1.4 = "}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TypverbRecord rec{};
        Entry_Record(&rec, c.entry, c.steel, c.loads, c.mode, c.mode >= OLI_RESULTS_DETAILED, 100.0);
        std::string list;
        const int code = Refresh_Record(&rec, &list);
        EXPECT_TRUE(code == STAHL_EXIT_OK || code == STAHL_EXIT_NOT_CALCULATED) << code << err;
        ASSERT_FALSE(list.empty()) << err;
        for (const std::string &text : c.has)
            EXPECT_NE(list.find(text), std::string::npos) << text << "\n" << list.substr(list.find("Endergebnis"));
        const size_t final_result = list.find("Endergebnis");
        ASSERT_NE(final_result, std::string::npos);
        for (const std::string &text : c.lacks) // (the input echo names the web the checks read)
            EXPECT_EQ(list.find(text, final_result), std::string::npos) << text;
    }
}

} } // namespace typtable_test
