// The result table of a typed connection: V_j,Rd is the connection's
// capacity as its caller searched it, one value for every row; a U_j cell
// shows with its digits on which side of its limit it lies; the governing
// row that the legend's "*" names carries the star.
#include "stahl_ec3/gelenkanschl/gelprint.h"

#include "itools/ioli/verdict.h"
#include "tests/stahl_ec3/gelenkanschl/gelprintfix.h"

#include <string>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace gelrestab_test { namespace {

// The cells of the rows after the head and the units, split at blanks.
std::vector<std::vector<std::string>> Row_Cells(const std::vector<std::string> &table)
{
    std::vector<std::vector<std::string>> rows;
    for (size_t i = 5; i < table.size(); ++i) {
        std::vector<std::string> cells;
        size_t at = 0;
        const std::string &l = table[i];
        while (at < l.size()) {
            const size_t start = l.find_first_not_of(' ', at);
            if (start == std::string::npos)
                break;
            const size_t end = l.find(' ', start);
            cells.push_back(l.substr(start, end == std::string::npos ? std::string::npos : end - start));
            at = end == std::string::npos ? l.size() : end;
        }
        rows.push_back(cells);
    }
    return rows;
}

// Whether the line ends with `end`, blanks left out of both (the number is
// set right in its column).
bool Ends_With(std::string line, std::string end)
{
    std::erase(line, ' ');
    std::erase(end, ' ');
    return line.size() >= end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0;
}

// Two combinations of the cleats without weld (no a column): row 1 at
// U_j 0.5, row 2 at the case's U_j, the declared tolerance in %.
std::vector<std::string> Table_Of(double u2, double tolerance)
{
    GelenkanschlRecord *w = Work_Record(2);
    w->model.required_thickness_mode = 1;
    w->model.side[0].a_w = 0;
    w->print_options.tolerance = tolerance;
    const double u[] = {0.5, u2};
    for (int i = 0; i < 2; ++i) {
        w->loads.rows_b[i].V1z = 50000.0 * (i + 1);
        w->results[i].u_side[0] = u[i];
        w->results[i].min_v_rd[0] = 100000.0;
    }
    return Table_Lines(Printed([](FILE *f) { Print_Result_Table(f); }));
}

// The U_j cell shows the digits that put it on its side of 1 and, above 1
// with a tolerance, of 1 + tolerance (as the final result's max U does),
// and the governing row carries the "*" of the legend, also where it passes
// within the tolerance ("*T"). Each row: U_j, tolerance, the number and the
// marks of its cell.
TEST(GelResultTable, TheUCellShowsItsSideOfTheLimitAndTheGoverningStar)
{
    const std::string red = Get_OLI_Red(), blue = Get_OLI_Blue(), reset = Get_OLI_Color_Reset();
    const struct {
        double u, tolerance;
        std::string cell;
    } cases[] = {
        {1.010002, 1.0, red + "1.010002\xCEH*\xCEr"},   // above 1.01: fails, never "1.01000"
        {1.009998, 1.0, blue + "1.009998\xCEH*T\xCEr"}, // within the 1 %: passes, and governs
        {1.005, 1.0, blue + "1.005\xCEH*T\xCEr"},       // three digits show both sides
        {1.00002, 0.0, red + "1.00002\xCEH*\xCEr"},     // above 1 without tolerance, never "1.0000"
        {0.9996, 0.0, blue + "0.9996\xCEH*\xCEr"},      // below 1, never "1.000"
        {0.8, 0.0, blue + "0.800\xCEH*\xCEr"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.u);
        const auto table = Table_Of(c.u, c.tolerance);
        ASSERT_EQ(table.size(), 7u);
        // Lk, V_j,Ed, V_j,Rd and the cell U_j last
        EXPECT_TRUE(Ends_With(table[6], " 2 100.0 100.0 " + c.cell + reset)) << table[6];
        EXPECT_TRUE(Ends_With(table[5], " 1 50.0 100.0 0.500" + reset)) << table[5]; // not governing: no mark
    }
}

// Where the caller searched the connection's capacity without N, V_j,Rd is
// that capacity in every row, rounded down (75.049 kN prints 75.0), not the
// side's V_Ed/U at the row (82.8 and 79.5 kN in the rows below, which the
// connection does not carry); none found prints "---". Without a search the
// side's resistance stands.
TEST(GelResultTable, TheResistanceIsTheSearchedCapacity)
{
    const struct {
        int searched;
        double capacity;
        const char *cells[2];
    } cases[] = {
        {1, 75049.0, {"75.0", "75.0"}},
        {1, 0.0, {"---", "---"}},
        {0, 0.0, {"82.8", "79.5"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.capacity);
        GelenkanschlRecord *w = Work_Record(2);
        w->model.required_thickness_mode = 1;
        w->model.side[0].a_w = 0;
        w->model.capacity_searched = c.searched;
        w->model.capacity_v0 = c.capacity;
        // the side's V_Ed/U at the rows: 5/0.0604 and 37.5/0.4713 kN
        const double v[] = {5000.0, 37500.0}, u[] = {0.0604, 0.4713}, v_rd[] = {82800.0, 79570.0};
        for (int i = 0; i < 2; ++i) {
            w->loads.rows_b[i].V1z = v[i];
            w->results[i].u_side[0] = u[i];
            w->results[i].min_v_rd[0] = v_rd[i];
        }
        const auto rows = Row_Cells(Table_Lines(Printed([](FILE *f) { Print_Result_Table(f); })));
        ASSERT_EQ(rows.size(), 2u);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(rows[(size_t)i][2], c.cells[i]) << i;
    }
}

} } // namespace gelrestab_test
