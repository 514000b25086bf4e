// What the print list and the window call the capacity of a typed
// connection carries: run back as the load, with the normal force its
// legend names, every printed V_j,Rd of the result table, every capacity
// under "Minimale Tragfähigkeit" and every capacity beside a row of the
// window passes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "itools/ioli/ioliwrt.h"
#include "stahl_ec3/gelenkanschl/gelenklast.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typverb.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typcaprun_test { namespace {

struct CapacityRunBack : ::testing::Test {
    testutil::TempDir dir{"typcaprun"};
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    testutil::EnvGuard dram{"DRAM", dir.path.c_str()};
    TypverbRecord rec{};

    void SetUp() override
    {
        ASSERT_EQ(Read_Typverb_Catalog_File(STAHL_SOURCE_DIR "/data/EC3_TypVIS.dat"), 0)
            << Get_Typverb_Catalog_Error();
    }
    ~CapacityRunBack() override { Free_Typverb(&rec); }

    // The catalogue entry in the steel grade (0 S235, 2 S355) with the bolts
    // of its grade, as the selection page sets them; no loads (the capacity
    // search).
    void Use(int number, int steel)
    {
        runs.clear();
        Init_Typverb(&rec);
        rec.entry.number = number;
        ASSERT_EQ(Fill_Typverb_Entry(&rec.entry), 0) << number;
        Set_Typverb_Entry_Cleat(&rec.entry);
        rec.type = Get_Typverb_Type_Code(&rec.entry);
        rec.entry.chosen = 100.0;
        rec.bolt_class = Get_Typverb_Grade_Class(rec.entry.bolt_grade);
        rec.steel_grade = steel;
        rec.props.results_mode = OLI_RESULTS_TABULAR;
        rec.props.tabular_detail = 1; // the governing combination in detail
    }
    // One combination per (N, V) in kN at the hinge.
    void Loads(const std::vector<std::pair<double, double>> &nv)
    {
        Alloc_Gelenklasten(&rec.loads, (int)nv.size(), GELENKLASTEN_MODE_HINGE);
        for (size_t i = 0; i < nv.size(); ++i) {
            rec.loads.rows_b[i].N1 = nv[i].first * 1000.0;
            rec.loads.rows_b[i].V1z = nv[i].second * 1000.0;
        }
    }
    // The capacity V_j,Rd of the capacity run in kN.
    double Capacity()
    {
        Alloc_Gelenklasten(&rec.loads, 1, GELENKLASTEN_MODE_NO_LOADS);
        Calc_Typverb(&rec, nullptr);
        EXPECT_EQ(rec.error, TYPVERB_CALC_OK) << Get_Typverb_Calc_Error();
        return rec.capacity;
    }
    // The utilisation U_j (of the section for a notched beam) at (N, V) in
    // kN, run without a print list; above 1 when the row failed. A load run
    // back before for the same record gives its answer again.
    std::vector<std::pair<std::pair<double, double>, double>> runs;
    double Run_Back(double n, double v)
    {
        for (const auto &[load, u] : runs)
            if (load == std::make_pair(n, v))
                return u;
        runs.push_back({{n, v}, run_back(n, v)});
        return runs.back().second;
    }
    double run_back(double n, double v)
    {
        Loads({{n, v}});
        Calc_Typverb(&rec, nullptr);
        const TypverbResult &r = rec.results[0];
        if (r.failed)
            return 99.0;
        return rec.type == TYPVERB_IK ? r.section_util : r.util;
    }
    std::string Print()
    {
        testutil::Capture c;
        Calc_Typverb(&rec, c.f);
        End_OLI_Para(c.f);
        return c.text();
    }
};

// The rows of the result table: their cells split at blanks.
std::vector<std::vector<std::string>> Result_Rows(const std::string &list)
{
    std::vector<std::vector<std::string>> rows;
    const size_t head = list.find("Ergebnistabelle");
    if (head == std::string::npos)
        return rows;
    size_t at = list.find("#SHOWTABLE\n", head);
    const size_t end = list.find("#END_OF_TEXT", at);
    if (at == std::string::npos || end == std::string::npos)
        return rows;
    std::vector<std::string> lines = testutil::Lines_Of(list.substr(at, end - at));
    for (size_t i = 6; i < lines.size(); ++i) { // block, codes, layout, rules, head, units
        std::vector<std::string> cells;
        char cell[256];
        int used = 0;
        for (const char *p = lines[i].c_str(); std::sscanf(p, "%255s%n", cell, &used) == 1; p += used)
            cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// The numbers after each place of `key` in the list.
std::vector<double> Values_After(const std::string &list, const std::string &key)
{
    std::vector<double> values;
    for (size_t at = list.find(key); at != std::string::npos; at = list.find(key, at + 1))
        values.push_back(std::atof(list.c_str() + at + key.size()));
    return values;
}

// The entries of the run-back: a representative part of the sample
// catalogue, or with STAHL_CAPRUN_ALL set every entry of it (a sweep of
// some minutes for the release build:
// STAHL_CAPRUN_ALL=1 build/test_stahl_ec3 --gtest_filter='CapacityRunBack.*').
std::vector<int> Run_Back_Entries()
{
    std::vector<int> entries = {60, 227, 240, 261, 323};
    const char *all = std::getenv("STAHL_CAPRUN_ALL");
    if (all && *all) {
        entries.clear();
        for (int k = 1; k <= Get_Typverb_Catalog_Count(); ++k)
            entries.push_back(k);
    }
    return entries;
}

// A representative part of the sample catalogue, each entry in S235 and
// S355: end plates (IS), cleats (IW, both of which gave V_Ed/U at a small
// load that overstated their capacity by up to 10 %), cleats with a large
// gap (IG) and notched beams (IK). Rows at 0.05, 0.5, 0.8 (with a normal
// force in tension of a tenth of the capacity) and 0.93 of the capacity.
// Every V_j,Rd of the table, run back as the load with the N its legend
// names (N = 0; the notched beam's with its N raised in the ratio
// V_j,Rd/V_j,Ed), passes; so does the capacity under "Minimale
// Tragfähigkeit" and beside each row of the window. The table's V_j,Rd of
// end plates and cleats is the capacity run's, rounded down.
TEST_F(CapacityRunBack, EveryPrintedCapacityCarries)
{
    for (int number : Run_Back_Entries())
        for (int steel : {0, 2}) {
            SCOPED_TRACE(std::to_string(number) + (steel ? " S355" : " S235"));
            Use(number, steel);
            if (rec.type < 0)
                break; // an empty place of the catalogue
            const double c = Capacity();
            ASSERT_GT(c, 1.0);
            const bool ik = rec.type == TYPVERB_IK;
            const std::vector<std::pair<double, double>> rows = {
                {0.0, 0.05 * c}, {0.0, 0.5 * c}, {0.1 * c, 0.8 * c}, {0.0, 0.93 * c}};
            Loads(rows);
            const std::string list = Print();
            // the window's capacity beside each row, as it shows it
            std::vector<double> shown;
            for (int i = 0; i < 4; ++i)
                shown.push_back(std::floor(rec.results[i].capacity * (ik ? 100.0 : 10.0) * 1e-3 + 1e-9) /
                                (ik ? 100.0 : 10.0));
            const auto table = Result_Rows(list);
            ASSERT_EQ(table.size(), 4u) << list;
            for (size_t i = 0; i < 4; ++i) {
                ASSERT_GE(table[i].size(), 5u);
                const double v_rd = std::atof(table[i][3].c_str()); // Lk, V_j,Ed, N_Ed, V_j,Rd
                if (!ik) {
                    EXPECT_DOUBLE_EQ(v_rd, std::floor(c * 10.0 + 1e-9) / 10.0) << i;
                }
                const double n = ik ? rows[i].first * v_rd / rows[i].second : 0.0;
                EXPECT_LE(Run_Back(n, v_rd), 1.0) << "row " << i + 1 << ": V_j,Rd " << v_rd << " with N " << n;
                EXPECT_LE(Run_Back(0.0, shown[i]), 1.0) << "window row " << i + 1 << ": " << shown[i];
            }
            for (double v : Values_After(list, "Querkrafttragfähigkeit des Anschlusses bei N = 0:  V╬\\j,Rd╬r = "))
                EXPECT_LE(Run_Back(0.0, v), 1.0) << "Minimale Tragfähigkeit: V_j,Rd " << v;
            // Cleats name their minimum resistance
            // with the force it was worked out at.
            if (rec.type == TYPVERB_IW || rec.type == TYPVERB_IG) {
                EXPECT_EQ(Values_After(list, "Querkrafttragfähigkeit des Anschlusses bei N = 0:  V╬\\j,Rd╬r = ").size(),
                          1u)
                    << list;
                // named V_Ed/U at this load where a cleat's main-beam leg
                // turns about its contact block
                EXPECT_TRUE(list.find("min V╬\\Rd╬r = ") != std::string::npos ||
                            list.find("min (V╬\\Ed╬r/U) = ") != std::string::npos);
            }
        }
}

// The notched HE 1000 M (a = 75 mm, h_a = 933 mm, bored) in S355 takes
// some 2 900 kN, where the band 0.9999 to 1 of the search spans 0.29 kN:
// the capacity is the force where 1 is crossed to its last printed digit.
// Its final result's V_j,Rd passes run back as the load, and 0.1 kN more
// fails, as does the capacity itself plus 0.1 kN.
TEST_F(CapacityRunBack, ALargeCapacityIsExactToItsLastDigit)
{
    const std::string catalogue = dir.File("EC3_TypVIS.dat");
    std::FILE *f = std::fopen(catalogue.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("1\n   1 HE1000M  1 -   -     0   75.0  933.0 IK 0 0\n", f);
    ASSERT_EQ(std::fclose(f), 0);
    struct SampleAgain { // the other tests read the sample catalogue
        ~SampleAgain() { (void)Read_Typverb_Catalog_File(STAHL_SOURCE_DIR "/data/EC3_TypVIS.dat"); }
    } sample_again;
    ASSERT_EQ(Read_Typverb_Catalog_File(catalogue.c_str()), 0) << Get_Typverb_Catalog_Error();
    Use(1, 2);
    ASSERT_EQ(rec.type, TYPVERB_IK);
    const double c = Capacity();
    ASSERT_GT(c, 2200.0);
    const std::vector<double> printed = Values_After(Print(), "V╬\\j,Rd╬r ╬t= ");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_LE(Run_Back(0.0, printed[0]), 1.0) << printed[0];
    EXPECT_GT(Run_Back(0.0, printed[0] + 0.1), 1.0) << printed[0];
    EXPECT_GT(Run_Back(0.0, c + 0.1), 1.0) << c;
}

// IW 227 (HE 400 B, two angles, M16 10.9), S235: its capacity is 75.0 kN.
// At 37.5 kN the main-beam leg's contact block is smaller than at 75 kN
// (h_D 5.9 against 12.7 mm), so the bolt group turns about a point further
// down and U grows faster than V: V_Ed/U = 37.5/0.4713 = 79.5 kN is no
// capacity (run as the load it gives U = 1.068 by hand). The table gives
// 75.0 kN in every row, the detailed combination says at which force its
// min V_Rd = 79.5 kN was worked out and gives the capacity beside it.
TEST_F(CapacityRunBack, Iw227ByHand)
{
    Use(227, 0);
    const double c = Capacity();
    EXPECT_DOUBLE_EQ(std::floor(c * 10.0 + 1e-9) / 10.0, 75.0);
    EXPECT_NEAR(Run_Back(0.0, 79.5), 1.068, 0.002);
    EXPECT_LE(Run_Back(0.0, 75.0), 1.0);
    EXPECT_GT(Run_Back(0.0, 75.1), 1.0);

    Use(227, 0);
    Loads({{0.0, 37.5}});
    const std::string list = Print();
    EXPECT_NEAR(rec.results[0].util, 0.4713, 0.00005);
    const auto table = Result_Rows(list);
    ASSERT_EQ(table.size(), 1u) << list;
    EXPECT_EQ(table[0][2], "75.0"); // Lk, V_j,Ed, V_j,Rd: no N column
    EXPECT_NE(list.find("min (V╬\\Ed╬r/U) = 79.57 kN (bei V╬\\1,Ed╬r = 37.5 kN)"), std::string::npos) << list;
    EXPECT_NE(list.find("Querkrafttragfähigkeit des Anschlusses bei N = 0:  V╬\\j,Rd╬r = 75.0 kN"), std::string::npos);
    EXPECT_NEAR(rec.results[0].capacity * 0.001, 75.0, 0.1); // the window's
    EXPECT_EQ(list.find("V╬\\j,Rd╬r: aufnehmbare Querkraft bei N = 0"), std::string::npos); // no N, no "bei N = 0"

    // Every line that prints 79.57 kN names it V_Ed/U at this load, at the
    // detailed and the standard level, with the digits of the comparison
    // line (37.5/79.57 = 0.471, where 79.5 would give 0.472). The
    // leg's plate shear is a resistance: 2·A_v·f_y/(√3·γ_M0)/1.27 =
    // 2·(100·9)·235/√3/1.27 = 192.29 kN, net 2·(82·9)·360/(√3·1.25) =
    // 245.43 kN, printed rounded down.
    for (int mode : {OLI_RESULTS_DETAILED, OLI_RESULTS_STANDARD}) {
        SCOPED_TRACE(mode);
        rec.props.results_mode = mode;
        rec.props.intermediate_results = 1;
        Loads({{0.0, 37.5}});
        const std::string at = Print();
        if (mode == OLI_RESULTS_DETAILED) {
            EXPECT_NE(at.find("Querkraft durch Ausnutzung bei dieser Last:  (V╬\\Ed╬r/U)╬\\2╬r = V╬\\1,Ed╬r / max "
                              "U╬\\i╬r = 37.50 / 0.47126 = 79.57 kN\n"),
                      std::string::npos)
                << at;
            // the web is the one the capacity needs, not one of this load's
            // quotient (which falls as the load rises)
            EXPECT_NE(at.find("erf t╬\\u╬r für V╬\\j,Rd╬r = 75.0 kN (Querkrafttragfähigkeit bei N = 0) = 4.96 mm\n"),
                      std::string::npos)
                << at;
            EXPECT_EQ(at.find("erf t╬\\u╬r = min (V╬\\Ed╬r/U) / ((V╬\\Ed╬r/U)/t) = 79.57 kN / "), std::string::npos);
        } else {
            EXPECT_NE(at.find("Schraube 1: ╬tF╬\\b,z,Rd╬r = 84.1 kN,  ╬tF╬\\b,y,Rd╬r = 48.0 kN,  ╬tU╬\\1╬r = 0.471,  "
                              "╬t(V╬\\Ed╬r/U)╬\\1╬r = 79.57 kN"),
                      std::string::npos)
                << at;
        }
        EXPECT_NE(at.find("╬BQuerkraft durch Ausnutzung bei dieser Last: min (V╬\\Ed╬r╬B/U)╬\\a2╬r╬B = "
                          "(V╬\\Ed╬r╬B/U)╬\\2╬r╬B = 79.57 kN╬r"),
                  std::string::npos)
            << at;
        EXPECT_NE(at.find("V╬\\Ed╬r / min (V╬\\Ed╬r/U) = 37.5/79.57 = 0.471  <  1"), std::string::npos);
        EXPECT_EQ(at.find("V╬\\Rd,2╬r = V╬\\1,Ed╬r / max U╬\\i╬r = 37.50 / 0.4713"), std::string::npos);
        EXPECT_NE(at.find("Querkrafttragfähigkeit gesamt:  V╬\\Rd,3╬r = 2╬/.╬rV╬\\Rd╬r/1.27 = 192.2 kN"),
                  std::string::npos);
        EXPECT_NE(at.find("Querkrafttragfähigkeit gesamt:  V╬\\Rd,4╬r = 2╬/.╬rV╬\\Rd╬r = 245.4 kN"), std::string::npos);
        EXPECT_EQ(std::floor(2.0 * 100.0 * 9.0 * 235.0 / std::sqrt(3.0) / 1.27 / 100.0) / 10.0, 192.2);
        EXPECT_EQ(std::floor(2.0 * 82.0 * 9.0 * 360.0 / std::sqrt(3.0) / 1.25 / 100.0) / 10.0, 245.4);
    }
    rec.props.results_mode = OLI_RESULTS_TABULAR;
    rec.props.intermediate_results = 0;

    // Beside a row with N the legend names N = 0.
    Loads({{10.0, 60.0}});
    const std::string with_n = Print();
    EXPECT_NE(with_n.find("V╬\\j,Rd╬r: aufnehmbare Querkraft bei N = 0"), std::string::npos);
    ASSERT_EQ(Result_Rows(with_n).size(), 1u);
    EXPECT_EQ(Result_Rows(with_n)[0][3], "75.0");
}

// The numbers of a print list that stand under a shear-force name: each
// line's first name "V_Rd…" (a resistance) or "(V_Ed/U)…" (V_Ed/U at this
// load), with the first value in kN after it. Lines where that value is a
// design force ("V_1,Ed = 37.5 kN" of a rule line) or a bolt's resistance (the
// governing bolt, the bolts' mean) are left out. The key of a value is its
// line up to the name, digits left out, with the count of the same key before
// it, so that a list at another load finds the same line.
struct NamedValue {
    std::string key, line;
    bool quotient;
    double value;
};

std::vector<NamedValue> Named_Values(const std::string &list)
{
    static const std::string resistance = "V╬\\Rd", quotient = "(V╬\\Ed╬r/U)";
    std::vector<NamedValue> out;
    std::vector<std::string> seen;
    for (const std::string &line : testutil::Lines_Of(list)) {
        const size_t r = line.find(resistance), q = line.find(quotient);
        const size_t at = std::min(r, q);
        if (at == std::string::npos || line.find("maßgebende Schraube") != std::string::npos ||
            line.find("Mittelwert über") != std::string::npos)
            continue;
        const size_t kn = line.find(" kN", at);
        const size_t eq = kn == std::string::npos ? kn : line.rfind(" = ", kn);
        if (eq == std::string::npos || eq < at)
            continue;
        const std::string between = line.substr(at, kn - at);
        if (between.find("Ed╬r = ") != std::string::npos)
            continue; // a rule with the design force
        // each number one '#', whatever its digits (a U near 1 takes more)
        std::string key;
        for (char ch : line.substr(0, at + (at == q ? quotient.size() : resistance.size()) + 4)) {
            const bool digit = (ch >= '0' && ch <= '9') || ch == '.';
            if (!digit || key.empty() || key.back() != '#')
                key += digit ? '#' : ch;
        }
        int count = 0;
        for (const std::string &k : seen)
            count += k == key;
        seen.push_back(key);
        out.push_back({key + "|" + std::to_string(count), line, at == q, std::atof(line.c_str() + eq + 3)});
    }
    return out;
}

// The value of the line with the key in the list; NAN when there is none.
double Named_Value(const std::string &list, const std::string &key)
{
    for (const NamedValue &n : Named_Values(list))
        if (n.key == key)
            return n.value;
    return NAN;
}

// min N_Rd under "Minimale Tragfähigkeit" is the parts' resistance to N
// alone (with V the bolts are checked for both together): in a combination
// with a shear force it says so, "(bei V = 0)", and run back as N at V = 0 it
// carries (IW 240, IG 261 at N = 30 kN and half the capacity). A
// combination without V has no need to say it.
TEST_F(CapacityRunBack, MinimumNormalResistanceBesideShearHoldsAtVZero)
{
    for (int number : {240, 261}) {
        SCOPED_TRACE(number);
        Use(number, 0);
        const double c = Capacity();
        ASSERT_GT(c, 1.0);
        for (double v : {std::round(0.5 * c * 10.0) / 10.0, 0.0}) {
            Loads({{30.0, v}});
            rec.props.results_mode = OLI_RESULTS_STANDARD;
            const std::string list = Print();
            const size_t at = list.find("min N╬\\Rd╬r = ");
            ASSERT_NE(at, std::string::npos) << list;
            const std::string line = list.substr(at, list.find('\n', at) - at);
            const double n = std::atof(line.c_str() + std::strlen("min N╬\\Rd╬r = "));
            EXPECT_GT(n, 30.0) << line;
            if (v > 0.0) {
                EXPECT_NE(line.find(" kN (bei V = 0)"), std::string::npos) << line;
                EXPECT_LE(Run_Back(n, 0.0), 1.0) << line;
            } else {
                EXPECT_EQ(line.find("bei V = 0"), std::string::npos) << line;
            }
        }
    }
}

// Every number the lists of IW 227, IW 240, IS 60 and IG 261 (S235 and
// S355, one combination at 0.05, 0.5 and 0.93 of the capacity, detailed and
// standard, the intermediate results on) print under a resistance's name
// V_Rd carries: run back as the load, the same line gives at least that
// number, so its check holds there (where the connection cannot be worked
// out at that load, as far beyond the capacity of another part, the same
// line at 0.99 of the capacity gives the number again: it does not depend on
// the load). Numbers that do not carry are named (V_Ed/U), V_Ed/U at this
// load: IW 227's main-beam leg, whose contact block grows with V.
TEST_F(CapacityRunBack, EveryNumberNamedAResistanceCarries)
{
    int carried = 0, steady = 0, quotients = 0;
    for (int number : {227, 240, 60, 261})
        for (int steel : {0, 2}) {
            Use(number, steel);
            const double c = Capacity();
            ASSERT_GT(c, 1.0);
            for (int mode : {OLI_RESULTS_DETAILED, OLI_RESULTS_STANDARD}) {
                std::vector<std::pair<double, std::string>> lists; // run back: load, list
                auto list_at = [&](double v) -> const std::string & {
                    for (const auto &l : lists)
                        if (l.first == v)
                            return l.second;
                    Loads({{0.0, v}});
                    rec.props.results_mode = mode;
                    rec.props.intermediate_results = 1;
                    lists.push_back({v, Print()});
                    return lists.back().second;
                };
                for (double f : {0.05, 0.5, 0.93}) {
                    SCOPED_TRACE(testing::Message() << number << (steel ? " S355" : " S235") << " mode " << mode
                                                    << " at " << f << " of " << c);
                    const double load = std::round(f * c * 10.0) / 10.0;
                    const std::vector<NamedValue> named = Named_Values(list_at(load));
                    EXPECT_GT(named.size(), 3u);
                    for (const NamedValue &n : named) {
                        if (n.quotient) {
                            ++quotients;
                            continue;
                        }
                        double back = Named_Value(list_at(n.value), n.key);
                        if (!std::isnan(back)) {
                            EXPECT_LE(n.value, back + 1e-9) << n.line << "\nrun back at " << n.value;
                            ++carried;
                            continue;
                        }
                        back = Named_Value(list_at(std::floor(0.99 * c * 10.0) / 10.0), n.key);
                        EXPECT_DOUBLE_EQ(back, n.value) << n.line << "\nno such line at " << n.value;
                        ++steady;
                    }
                }
            }
        }
    EXPECT_GT(carried, 100);
    EXPECT_GT(quotients, 20); // the cleats' main-beam legs
    std::printf("run back: %d carried, %d the same at 0.99 of the capacity, %d named V_Ed/U\n", carried, steady,
                quotients);
}
} } // namespace typcaprun_test
