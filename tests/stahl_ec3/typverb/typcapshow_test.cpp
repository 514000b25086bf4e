// The typed page's result table beside rows with loads: V_j,Rd is the
// connection's capacity without a normal force, one value for every row,
// and where a row carries N the line under the table says so. Its numbers
// read as the print list prints them: a capacity at one decimal rounded
// down, t_u and a with the list's digits (never below the list's value),
// and U with the digits that show its side of 1, on both pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/sheet/hostsheet.h"
#include "kvixextr/widgets/vadraw.h"
#include "kvixextr/widgets/viewarea.h"
#include "stahl_ec3/typverb/typnotes.h"
#include "stahl_ec3/typverb/typsel.h"
#include "stahl_ec3/typverb/typverb.h"
#include "tests/stahl_ec3/fullsession.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typcapshow_test { namespace {

struct ResultRows : ::testing::Test {
    int area = -1;
    TypverbRecord rec{};
    void SetUp() override
    {
        ASSERT_EQ(Init_Prop_Sheets(), 1);
        ASSERT_EQ(Define_Prop_Sheet(0, 0, 1023, 767, 1, 0, "Test", 10, 1), 0);
        area = Add_View_Area_to_PS(0, 0, 1023, 767, 0, 0);
        ASSERT_GE(area, 0);
    }
    void TearDown() override
    {
        Free_Typverb(&rec);
        Exit_Prop_Sheets();
    }
    bool Has_Text(const char *t) const
    {
        for (const ViewAreaItem *it = View_Area_Slot(area)->head; it; it = it->next)
            if (it->kind == VA_TEXT && it->text && std::strcmp(it->text, t) == 0)
                return true;
        return false;
    }
};

// Cleats (IW) with three rows whose capacity is 75.049 kN: every row
// shows 75.0. With an N in one row the line "V_j,Rd: Querkrafttragfähigkeit
// des Anschlusses bei N = 0" stands under the table (one row step more);
// without any N it does not.
TEST_F(ResultRows, TheCapacityBesideARowWithNSaysNIsZero)
{
    for (double n : {0.0, 10e3}) {
        SCOPED_TRACE(n);
        Init_Typverb(&rec);
        std::snprintf(rec.entry.type_code, sizeof rec.entry.type_code, "IW");
        Alloc_Gelenklasten(&rec.loads, 3, GELENKLASTEN_MODE_HINGE);
        Alloc_Typverb_Results(&rec, 3);
        for (int i = 0; i < 3; ++i) {
            rec.loads.rows_b[i].V1z = 20e3 * (i + 1);
            rec.results[i] = {75049.0, 5.0, 0.0, 0.0, 0.3 * (i + 1), 0, 0};
        }
        rec.loads.rows_b[1].N1 = n;
        int quick = 0;
        Clear_View_Area(area);
        int y = 200;
        Draw_Typverb_Results(&rec, area, 30, &y, 22, 18, 900, 1, &quick);
        EXPECT_EQ(y, 200 + 18 + 22 + 3 * 22 + (n != 0.0 ? 22 : 0));
        EXPECT_EQ(Has_Text(": Querkrafttragfähigkeit des Anschlusses bei N = 0"), n != 0.0);
        int capacities = 0;
        for (const ViewAreaItem *it = View_Area_Slot(area)->head; it; it = it->next)
            if (it->kind == VA_NUMBER_FIELD && it->x1 == 30 + 114) {
                EXPECT_DOUBLE_EQ(*it->number, 75.0);
                ++capacities;
            }
        EXPECT_EQ(capacities, 3);
    }
}

// The text a number field shows, without the blanks before it.
std::string shown_text(const ViewAreaItem *it)
{
    char shown[512];
    (void)View_Area_Number_Text(it, shown);
    const std::string text = shown;
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? text : text.substr(first);
}

// The texts of the number fields of an area standing in the row of the one
// at (x, y), left to right.
std::vector<std::string> row_texts(int area, int y)
{
    std::vector<const ViewAreaItem *> row;
    for (const ViewAreaItem *it = View_Area_Slot(area)->head; it; it = it->next)
        if (it->kind == VA_NUMBER_FIELD && it->number && it->y1 == y)
            row.push_back(it);
    std::sort(row.begin(), row.end(), [](const ViewAreaItem *a, const ViewAreaItem *b) { return a->x1 < b->x1; });
    std::vector<std::string> texts;
    for (const ViewAreaItem *it : row)
        texts.push_back(shown_text(it));
    return texts;
}

// A U as the pages show it, with the digits of the print list's line that
// judges it: 0.99958 reads "0.9996" (at 3 decimals it would read 1.000, as
// 1.0004 would), 1.0098 within 1 % "1.0098" (1.010 would be the limit
// itself), a U of 1 "1.000"; a U far above 1 takes fewer decimals rather than
// more room than the field has.
TEST(UtilisationDigits, AUReadsOnItsSideOfOneAsTheListPrintsIt)
{
    const struct {
        double u, tolerance;
        int width;
        const char *shown;
    } cases[] = {
        {0.578, 0.0, 6, " 0.578"},     {0.99958, 0.0, 6, "0.9996"},   {0.99987, 0.0, 6, "0.9999"},
        {0.99996, 0.0, 6, "0.99996"},  {1.0, 0.0, 6, " 1.000"},       {1.0004, 0.0, 6, "1.0004"},
        {1.445, 0.0, 6, " 1.445"},     {1.0098, 0.0, 6, " 1.010"},    {1.0098, 1.0, 6, "1.0098"},
        {1.0101, 1.0, 6, "1.0101"},    {0.99958, 0.0, 8, "  0.9996"}, {0.578, 0.0, 8, "   0.578"},
        {12345.678, 0.0, 6, " 12346"},
    };
    for (const auto &c : cases) {
        char format[16], shown[64];
        std::snprintf(shown, sizeof shown, Typverb_Utilisation_Format(format, sizeof format, c.u, c.width, c.tolerance),
                      c.u);
        EXPECT_STREQ(shown, c.shown) << c.u << " at " << c.tolerance << " %, width " << c.width;
    }
}

// The rows of the result table of each kind, their numbers as the print
// list prints them. IS 123 at V = 207.5 kN: V_j,Rd = 180·8.5·235/√3 =
// 207586 N shows 207.5 (rounded down), erf t_u = 207586/(4·2.5·0.77564·360·
// 24/1.25) = 3.872 mm "3.88" (rounded up), a = 0.8/√2·235/360·1.25·8.5 =
// 3.923 mm "3.93",
// U = 207.5/207.586 = 0.99958 "0.9996". A t_u of 3.82 mm reads "3.82", never
// 3.8; beside 3.88 a t_u of 2 mm takes the column's two decimals, "2.00", as
// in the list's table; a weld of 3.9 mm stays "3.9". V_1,Ed reads as the
// force was given (75.08 kN, never 75.1). IK 302 at 44.58 kN:
// V_j,Rd = 44.58·235/234.97 = 44.5857 kN shows 44.5, as the list prints it,
// not 44.58, and U = 0.99987 "0.9999".
TEST_F(ResultRows, EachNumberReadsAsTheListPrintsIt)
{
    struct Row {
        double v_kn, web_t, u;
        std::vector<std::string> shown; // Lk, V_1,Ed, V_j,Rd, (t_u, a,) U_j
    };
    const struct {
        const char *type;
        double capacity_n, weld_a;
        std::vector<Row> rows;
    } cases[] = {
        {"IS", 207586.3, 3.92345, {{207.5, 3.8721, 0.99958, {"1", "207.5", "207.5", "3.88", "3.93", "0.9996"}}}},
        {"IS", 207586.3, 3.9, {{120.0, 3.82, 0.578, {"1", "120.0", "207.5", "3.82", "3.9", "0.578"}}}},
        {"IS",
         207586.3,
         3.92345,
         {{207.5, 3.8721, 0.99958, {"1", "207.5", "207.5", "3.88", "3.93", "0.9996"}},
          {100.0, 2.0, 0.4817, {"2", "100.0", "207.5", "2.00", "3.93", "0.482"}}}},
        {"IW", 75049.0, 0.0, {{75.08, 5.0, 1.0004, {"1", "75.08", "75.0", "5.0", "1.0004"}}}},
        {"IK", 44585.7, 0.0, {{44.58, 0.0, 0.99987, {"1", "44.58", "44.5", "0.9999"}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        Free_Typverb(&rec);
        Init_Typverb(&rec);
        std::snprintf(rec.entry.type_code, sizeof rec.entry.type_code, "%s", c.type);
        const bool ik = std::strcmp(c.type, "IK") == 0;
        const int n = (int)c.rows.size();
        Alloc_Gelenklasten(&rec.loads, n, GELENKLASTEN_MODE_HINGE);
        Alloc_Typverb_Results(&rec, n);
        rec.weld_a = c.weld_a;
        for (int i = 0; i < n; ++i) {
            const Row &r = c.rows[(size_t)i];
            rec.loads.rows_b[i].V1z = r.v_kn * 1000.0;
            rec.results[i] = {c.capacity_n, r.web_t, ik ? r.u : 0.0, 0.0, ik ? 0.0 : r.u, 0, 0};
        }
        rec.result_view = 0; // by the combinations' numbers
        int quick = 0;
        Clear_View_Area(area);
        int y = 200;
        Draw_Typverb_Results(&rec, area, 30, &y, 22, 18, 900, 1, &quick);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(row_texts(area, 200 + 18 + 22 * (i + 1)), c.rows[(size_t)i].shown) << "row " << i + 1;
    }
}

// The window at the typed connections of the samples, online, with the
// forces that bring U just below 1 (the hand values above): the Typ page's
// result row reads as the print list prints it, and the load page shows the
// same U. Without loads the capacity search's row shows IK 302's capacity
// rounded down at one decimal (44.5857 kN: 44.5) and IS 123's t_u and a
// rounded up at two decimals.
struct ShownAsListed : typsession::Session {
    // The number fields of the Typ page's result row: the row of the last
    // field showing the combination's (or the entry's) number in its format
    // (the result table stands below the input block's candidates).
    static std::vector<std::string> result_row(const char *number_format, double number)
    {
        const ViewAreaItem *last = nullptr;
        for (const ViewAreaItem *it = View_Area_Slot(Get_Typverb_Sheet_Area())->head; it; it = it->next)
            if (it->kind == VA_NUMBER_FIELD && it->number && *it->number == number && it->text &&
                std::strcmp(it->text, number_format) == 0)
                last = it;
        if (!last)
            return {"no row " + std::to_string(number)};
        return row_texts(Get_Typverb_Sheet_Area(), last->y1);
    }
    // The text of the load page's U field of the first row.
    static std::string load_page_u(void)
    {
        GelenklastenListRow *r = typsession::load_row(0);
        const ViewAreaItem *v = typsession::find_item(
            [&](const ViewAreaItem *it) { return r && it->kind == VA_NUMBER_FIELD && it->number == &r->V1z; });
        if (!v)
            return "no force field";
        const std::vector<std::string> row = row_texts(Get_Typverb_Sheet_Area(), v->y1);
        return row.empty() ? std::string("no field") : row.back(); // the U right of the forces
    }
};

TEST_F(ShownAsListed, TheTypPageAndTheLoadPageReadAsTheList)
{
    using namespace typsession;
    const struct {
        int entry;
        double v_kn; // 0: no loads, the capacity search
        std::vector<std::string> typ_row, load_u;
    } cases[] = {
        {123, 207.5, {"1", "207.5", "207.5", "3.88", "3.93", "0.9996"}, {"0.9996"}},
        {302, 44.58, {"1", "44.58", "44.5", "0.9999"}, {"0.9999"}},
        {302, 0.0, {"302", "44.5"}, {}},
        {123, 0.0, {"123", "207.5", "3.88", "3.93"}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry << " at " << c.v_kn << " kN");
        Reset_All_For_Next_Run();
        const Loads loads = c.v_kn > 0.0 ? Loads{{"LK 1", c.v_kn}} : Loads{};
        Write_Input(loads, OLI_RESULTS_GOVERNING, 1, c.entry);
        steps.clear();
        next_step = 0;
        static std::vector<std::string> typ_row, load_u;
        typ_row.clear();
        load_u.clear();
        const bool with_loads = c.v_kn > 0.0;
        steps.push_back([with_loads] {
            typ_row = with_loads ? ShownAsListed::result_row("%3.0f", 1.0)
                                 : ShownAsListed::result_row("%4.0f", (double)Get_Typverb_Record()->entry.number);
            if (!with_loads) {
                End_Without_Saving();
                return;
            }
            Register_Click(TYPSHEET_PAGE_LOADS);
        });
        if (with_loads)
            steps.push_back([] {
                load_u = {ShownAsListed::load_page_u()};
                End_Without_Saving();
            });
        EXPECT_EQ(Run_Full_Session(*this), STAHL_EXIT_NOT_SAVED) << err;
        EXPECT_EQ(typ_row, c.typ_row) << "the Typ page";
        EXPECT_EQ(load_u, c.load_u) << "the load page";
    }
}
} } // namespace typcapshow_test
