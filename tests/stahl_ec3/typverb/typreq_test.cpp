// What a typed connection requires of the engineer, and the numbers beside a
// row of its tables, read as a checking engineer reads them: every printed
// requirement (erf t_u, erf t_w,HT, erf a) is rounded up at its printed
// digits and the line that derives it gives it from its printed terms;
// "min N_Rd = ... (bei V = 0)" is what the connection carries at V = 0; the
// V_j,Rd beside a row means the capacity at N = 0 for every kind, the
// notched beam's too, in the list and on the Typ page; and the web beside
// a row is the one that capacity needs, the same for every row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "host/sheet/hostsheet.h"
#include "kvixextr/widgets/vadraw.h"
#include "kvixextr/widgets/viewarea.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typsel.h"
#include "stahl_ec3/typverb/typverb.h"
#include "tests/stahl_ec3/typverb/typsession.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typreq_test { namespace {

enum { S235 = 0, S460_N = 7 };

double number(const std::string &s)
{
    return std::strtod(s.c_str(), nullptr);
}

int decimals_of(const std::string &s)
{
    const size_t dot = s.find('.');
    return dot == std::string::npos ? 0 : (int)(s.size() - dot - 1);
}

// x rounded up at the decimals of the printed text `like`.
double up_as(double x, const std::string &like)
{
    const double k = std::pow(10.0, decimals_of(like));
    return std::ceil(x * k - 1e-9) / k;
}

// The first match of the pattern in the list; fails the test without one.
std::smatch find(const std::string &list, const std::string &pattern)
{
    std::smatch m;
    EXPECT_TRUE(std::regex_search(list, m, std::regex(pattern))) << pattern;
    return m;
}

class TypedRequirements : public typsession::Project_Run {
protected:
    TypedRequirements() : Project_Run("typreq")
    {
        EXPECT_EQ(Read_Typverb_Catalog_File(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat"), 0);
    }
    std::string Refresh(int entry, int steel, const std::vector<std::pair<double, double>> &loads,
                        int mode = OLI_RESULTS_STANDARD)
    {
        return Refresh_Entry(entry, steel, loads, mode, 0, 100.0);
    }
};

// The capacity lists of IW 176 (S235; its web 85.2 kN / 19.36 kN/mm =
// 4.4008 mm printed 4.4 before), IS 48 (6.5013 mm, printed 6.5) and IS 4
// (3.234 mm, printed 3.23): erf t_u and every erf t_w,HT read the
// requirement rounded up (4.41, 6.51, 3.24), and the derivation's printed
// terms, recomputed and rounded up at the same digits, give it. IS 123 in
// S235 by hand: a = β_w/√2·f_y/f_u·γM2/γM0·t_w = 0.8/√2·235/360·1.25·8.5 =
// 3.9235 mm "3.93" (3.92 before), t_u = V_j,Rd/(4·F_b,Rd/t) =
// 207586/(4·2.5·0.77564·360·24/1.25) = 3.8721 mm "3.88" (3.87 before); the
// sketches' weld marks read the throat as the text does.
TEST_F(TypedRequirements, EveryRequirementIsRoundedUpAndItsDerivationGivesIt)
{
    const struct {
        int entry;
        const char *t_u, *a;   // as printed; a: none for cleats
        double t_hand, a_hand; // 0: no hand value
    } cases[] = {
        {176, "4.41", nullptr, 0.0, 0.0},
        {48, "6.51", "5.31", 0.0, 0.0},
        {4, "3.24", "3.28", 0.0, 0.0},
        {123, "3.88", "3.93", 207586.3 / (4 * 2.5 * 0.77564 * 360 * 24 / 1.25),
         0.8 / std::sqrt(2.0) * 235 / 360 * 1.25 * 8.5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry);
        const std::string list = Refresh(c.entry, S235, {});
        ASSERT_FALSE(list.empty()) << err;
        // The derivation: cleats V/(V/t) = a kN / b kN/mm, an end plate
        // V·t/(n·F_b) = v·t/(n·f).
        std::smatch m;
        const std::string num = "([0-9]+\\.[0-9]+)";
        if (std::regex_search(list, m,
                              std::regex("erf t╬\\\\u╬r = min [^\n]* = " + num + " kN / " + num + " kN/mm = " + num +
                                         " mm"))) {
            EXPECT_EQ(m[3].str(), c.t_u);
            EXPECT_DOUBLE_EQ(up_as(number(m[1]) / number(m[2]), m[3]), number(m[3])) << m[0];
        } else {
            m = find(list, "erf t╬\\\\u╬r = min V╬\\\\Rd,p╬r[^=]*= " + num + "╬/.╬r" + num + "/\\(([0-9]+)╬/.╬r" + num +
                               "\\) = " + num + " mm");
            ASSERT_EQ(m.size(), 6u);
            EXPECT_EQ(m[5].str(), c.t_u);
            EXPECT_DOUBLE_EQ(up_as(number(m[1]) * number(m[2]) / (number(m[3]) * number(m[4])), m[5]), number(m[5]))
                << m[0];
        }
        // Every erf t_w,HT of the list (the main beam's echo, the check, the
        // final result) states the same rounded-up value.
        const std::regex web("erf t╬\\\\w,HT╬r = ([0-9.]+) mm");
        int webs = 0;
        for (std::sregex_iterator it(list.begin(), list.end(), web), end; it != end; ++it, ++webs)
            EXPECT_EQ((*it)[1].str(), c.t_u);
        EXPECT_GE(webs, 2);
        if (c.t_hand > 0.0) {
            EXPECT_GE(number(c.t_u), c.t_hand);
            EXPECT_LT(number(c.t_u) - c.t_hand, 0.01);
        }
        if (c.a) {
            EXPECT_NE(list.find("erf a ╬t= " + std::string(c.a) + " mm"), std::string::npos);
            EXPECT_EQ(find(list, "erf a╬\\\\w╬r = [^\n]* = ([0-9.]+) mm")[1].str(), c.a);
            EXPECT_EQ(find(list, "Dicke je Schweißnaht: a╬\\\\w╬r = ([0-9.]+) mm")[1].str(), c.a);
            // and every weld mark of the sketches ("a3.93", never the
            // "a3.92" of 3.9235 mm)
            const std::regex mark("«a([0-9.]+)»");
            int marks = 0;
            for (std::sregex_iterator it(list.begin(), list.end(), mark), end; it != end; ++it, ++marks)
                EXPECT_EQ((*it)[1].str(), c.a);
            EXPECT_GE(marks, 2);
        }
        if (c.a_hand > 0.0) {
            EXPECT_GE(number(c.a), c.a_hand);
            EXPECT_LT(number(c.a) - c.a_hand, 0.01);
        }
    }
}

// IW 227 in S460 N/NL with N 10 / V 83.3 kN: "min N_Rd = 144.8 kN (bei V =
// 0) für N allein mit γ_Mu = 1.10", the resistance to a tension alone (a
// tying force, γ_M2 = γ_Mu = 1.10), where the factors of N with V gave
// 131.3 kN: the line names its factor. Run back at V = 0 the printed value
// is carried; 0.2 kN more is not.
TEST_F(TypedRequirements, MinNRdAtVZeroIsCarriedAtVZero)
{
    const std::string list = Refresh(227, S460_N, {{10.0, 83.3}});
    ASSERT_FALSE(list.empty()) << err;
    const std::string n_rd = find(list, "min N╬\\\\Rd╬r = ([0-9.]+) kN \\(bei V = 0\\)")[1].str();
    EXPECT_EQ(n_rd, "144.8");
    EXPECT_NE(list.find("min N╬\\Rd╬r = 144.8 kN (bei V = 0) für N allein mit └╬\\Mu╬r = 1.10\n"), std::string::npos);
    for (const auto &[n, carried] : {std::make_pair(number(n_rd), true), std::make_pair(number(n_rd) + 0.2, false)}) {
        SCOPED_TRACE(n);
        const std::string back = Refresh(227, S460_N, {{n, 0.0}});
        ASSERT_FALSE(back.empty()) << err;
        const std::smatch u = find(back, "Tragfähigkeit  ╬tmax U = ([0-9.]+)");
        EXPECT_EQ(number(u[1]) <= 1.0, carried) << u[0];
    }
}

// The number fields of the Typ page's result table, row by row (left to
// right), drawn from a calculated record.
std::vector<std::vector<std::string>> typ_page_rows(TypverbRecord *rec)
{
    EXPECT_EQ(Init_Prop_Sheets(), 1);
    EXPECT_EQ(Define_Prop_Sheet(0, 0, 1023, 767, 1, 0, "Test", 10, 1), 0);
    const int area = Add_View_Area_to_PS(0, 0, 1023, 767, 0, 0);
    rec->result_view = 0; // by the combinations' numbers
    int y = 200, quick = 0;
    Draw_Typverb_Results(rec, area, 30, &y, 22, 18, 900, 1, &quick);
    std::vector<std::vector<std::string>> rows;
    for (int row_y = 200 + 18 + 22; row_y < y; row_y += 22) {
        std::vector<std::pair<int, std::string>> cells;
        for (const ViewAreaItem *it = View_Area_Slot(area)->head; it; it = it->next)
            if (it->kind == VA_NUMBER_FIELD && it->number && it->y1 == row_y) {
                char shown[512];
                (void)View_Area_Number_Text(it, shown);
                std::string text = shown;
                text.erase(0, text.find_first_not_of(' '));
                cells.emplace_back(it->x1, text);
            }
        std::sort(cells.begin(), cells.end());
        std::vector<std::string> texts;
        for (const auto &c : cells)
            texts.push_back(c.second);
        if (!texts.empty())
            rows.push_back(texts);
    }
    Exit_Prop_Sheets();
    return rows;
}

// The list's result table rows: the cells of " 1      20.0 ..." lines.
std::vector<std::vector<std::string>> list_rows(const std::string &list)
{
    const size_t head = list.find("#SHOWTABLE", list.find("Ergebnistabelle"));
    const size_t end = list.find("#END_OF_TEXT", head);
    if (head == std::string::npos || end == std::string::npos)
        return {};
    std::vector<std::vector<std::string>> rows;
    const std::regex row("\n +([0-9]+) +([^\n]*)");
    const std::string table = list.substr(head, end - head);
    for (std::sregex_iterator it(table.begin(), table.end(), row), e; it != e; ++it) {
        std::vector<std::string> cells{(*it)[1].str()};
        const std::string rest = (*it)[2].str();
        const std::regex cell("(---|[0-9]+\\.[0-9]+)");
        for (std::sregex_iterator c(rest.begin(), rest.end(), cell), ce; c != ce; ++c)
            cells.push_back((*c)[1].str());
        rows.push_back(cells);
    }
    return rows;
}

// Beside rows with N, V_j,Rd means the capacity at N = 0 for every kind: IK
// 302 (S235) with V 20 and N 15 / V 40 kN shows 44.5 kN on both rows in the
// list (V_j,Ed/U_j gave 56.6 beside the N) and on the Typ page, with the
// legend "bei N = 0"; 44.5 kN at N = 0 is carried. IW 227 (S235) at 5 / 37.5
// / 60 (N 10) / 70 kN: the web beside every row is the one its capacity of
// 75.0 kN needs, the same on every row, the list's final erf t_w,HT and the
// capacity list's own (4.96 mm, where 5.11 to 4.96 fell as the load rose).
TEST_F(TypedRequirements, TheNumbersBesideARowMeanTheCapacityAtNZero)
{
    {
        SCOPED_TRACE("IK 302");
        const std::vector<std::pair<double, double>> loads = {{0.0, 20.0}, {15.0, 40.0}};
        const std::string list = Refresh(302, S235, loads, OLI_RESULTS_TABULAR);
        ASSERT_FALSE(list.empty()) << err;
        const auto rows = list_rows(list);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "20.0", "---", "44.5", "0.449"}));
        EXPECT_EQ(rows[1][3], "44.5");
        EXPECT_NE(list.find("V╬\\j,Rd╬r: aufnehmbare Querkraft bei N = 0"), std::string::npos);
        const std::string back = Refresh(302, S235, {{0.0, 44.5}});
        EXPECT_LE(number(find(back, "Tragfähigkeit  ╬tmax U = ([0-9.]+)")[1]), 1.0);
        TypverbRecord rec{};
        Entry_Record(&rec, 302, S235, loads, OLI_RESULTS_STANDARD, 0, 100.0);
        Calc_Typverb(&rec, nullptr);
        const auto page = typ_page_rows(&rec);
        Free_Typverb(&rec);
        ASSERT_EQ(page.size(), 2u);
        EXPECT_EQ(page[0][2], "44.5");
        EXPECT_EQ(page[1][2], "44.5");
    }
    {
        SCOPED_TRACE("IW 227");
        const std::string capacity = Refresh(227, S235, {});
        const std::string web = find(capacity, "erf t╬\\\\w,HT╬r = ([0-9.]+) mm")[1].str();
        EXPECT_EQ(web, "4.96");
        const std::vector<std::pair<double, double>> loads = {{0.0, 5.0}, {0.0, 37.5}, {10.0, 60.0}, {0.0, 70.0}};
        const std::string list = Refresh(227, S235, loads, OLI_RESULTS_TABULAR);
        ASSERT_FALSE(list.empty()) << err;
        const auto rows = list_rows(list);
        ASSERT_EQ(rows.size(), 4u);
        for (const auto &r : rows) {
            // Lk, V_Ed, N, V_Rd, the divisor of U_j (the row's own V_Rd), t_u, U_j
            ASSERT_EQ(r.size(), 7u);
            EXPECT_EQ(r[3], "75.0");
            EXPECT_EQ(r[5], web) << "t_u of row " << r[0];
        }
        EXPECT_EQ(find(list, "erforderliche Stegdicke des Hauptträgers erf t╬\\\\w,HT╬r = ([0-9.]+) mm")[1].str(), web);
        TypverbRecord rec{};
        Entry_Record(&rec, 227, S235, loads, OLI_RESULTS_STANDARD, 0, 100.0);
        Set_Typverb_Entry_Cleat(&rec.entry); // as the page sets the entry
        Calc_Typverb(&rec, nullptr);
        const auto page = typ_page_rows(&rec);
        Free_Typverb(&rec);
        ASSERT_EQ(page.size(), 4u);
        for (const auto &r : page) {
            ASSERT_EQ(r.size(), 5u);
            EXPECT_EQ(r[2], "75.0");
            EXPECT_EQ(r[3], web);
        }
    }
}

} } // namespace typreq_test
