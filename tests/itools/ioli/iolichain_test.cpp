// Dimension chains: projection onto the line, order along it, labels by unit,
// ownership of the collected points.
#include "itools/ioli/iolichain.h"
#include "tests/itools/drawtest.h"
#include "vyrlib/vyrmem.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace iolichain_test { namespace {

using ChainTest = DrawTest;

// Value texts (record 10, centred: 210) and second texts (record 10 on their
// baseline's left end: 201) of the drawn dimensions.
enum { VALUE = 210, SECOND = 201 };
static std::vector<std::string> Of_Code(const std::vector<WorldText> &texts, int align)
{
    std::vector<std::string> v;
    for (const WorldText &t : texts)
        if (t.code == 10 && t.align == align)
            v.push_back(t.text);
    return v;
}

TEST_F(ChainTest, ProjectedChainRunsAlongTheLine)
{
    // Points off the line, given in any order; the line runs from x 5 to 0.
    Begin(-1, -1, 6, 3, 1, 1);
    double xs[3] = {3, 0, 1}, ys[3] = {0.5, -0.25, 1};
    Plot_Projected_Dimension_Chain(3, xs, ys, 5, 0, 0, 0, 0.1);
    EXPECT_EQ(Of_Code(Texts(), VALUE), (std::vector<std::string>{"2.00", "1.00"}));
    // Dimension lines on y = 0, each extended by t: 3 -> 1, then 1 -> 0.
    std::vector<WorldLine> l = Lines();
    ASSERT_FALSE(l.empty());
    EXPECT_LINE(l[0], 3.1, 0, 0.9, 0);
    EXPECT_GOLDEN("draw/chain_projected.txt", out.text());
    // The caller's arrays are untouched.
    EXPECT_EQ(ys[0], 0.5);
    EXPECT_EQ(xs[1], 0.0);

    // A vertical line from (0, 0) up to (0, 4): ascending y, on x = 0.
    out.clear();
    double vx[3] = {0, 1, 0.5}, vy[3] = {3, 1, 0};
    Plot_Projected_Dimension_Chain(3, vx, vy, 0, 0, 0, 4, 0.1);
    EXPECT_EQ(Of_Code(Texts(), VALUE), (std::vector<std::string>{"1.00", "2.00"}));
    l = Lines();
    ASSERT_FALSE(l.empty());
    EXPECT_LINE(l[0], 0, -0.1, 0, 1.1);

    // Pairs closer than 1 cm and a lone point draw nothing.
    out.clear();
    double cx[2] = {1, 1.004}, cy[2] = {0, 0};
    Plot_Projected_Dimension_Chain(2, cx, cy, 0, 0, 5, 0, 0.1);
    Plot_Projected_Dimension_Chain(1, cx, cy, 0, 0, 5, 0, 0.1);
    EXPECT_EQ(Records_With(1).size(), 0u);
}

// A pointer array of chain points; frees what a chain leaves behind.
struct Points {
    PtrArr arr{};
    Points(std::initializer_list<std::pair<double, double>> p)
    {
        for (auto &q : p)
            EXPECT_EQ(Add_Dimension_Point(&arr, q.first, q.second), 1);
    }
    ~Points()
    {
        for (int i = 0; i < arr.count; ++i)
            Free_Block(__FILE__, __LINE__, "DimensionPoint", Get_PtrArr_Item(&arr, i));
        Clear_PtrArr(&arr);
    }
};

TEST_F(ChainTest, UnitsChooseTheLabelRule)
{
    struct Case {
        const char *unit;
        double length;
        const char *main_text, *second;
    } cases[] = {
        {"cm", 125, "12", "5"},      // unit rule, half marks with g = 10
        {"cm", 1234, "1.23", "5"},   // hundreds of the unit
        {"mm", 12.06, "12", "1"},    // length rule: tenths
        {"cm ", 2.3456, "2.34", "5"}, // anything but exactly "cm" or "mm": metres
        {"CM", 0.1234, "12", "5"},
        {nullptr, 1.2379, "1.24", ""},
    };
    for (const Case &c : cases) {
        Begin(-10, -10, 2000, 100, 1, 1);
        Points p{{c.length, 0}, {0, 0}};
        Plot_Dimension_Chain(&p.arr, c.unit, DIM_CHAIN_X_ASCENDING, 5, 0.1, 10, 0);
        std::vector<WorldText> t = Texts();
        EXPECT_EQ(Of_Code(t, VALUE), std::vector<std::string>{c.main_text}) << c.length;
        std::vector<std::string> second = Of_Code(t, SECOND);
        EXPECT_EQ(second.empty() ? "" : second[0], c.second) << c.length;
        EXPECT_EQ(p.arr.count, 0);
    }
}

TEST_F(ChainTest, CollectedChainsByKind)
{
    // Kind 2 in centimetres: points at x 0, 125, 300 added out of order, drawn on y = 20.
    Begin(-10, -10, 400, 100, 1, 1);
    Points h{{300, 5}, {0, 5}, {125, 7}};
    EXPECT_EQ(Plot_Dimension_Chain(&h.arr, "cm", DIM_CHAIN_X_ASCENDING, 20, 0.1, 10, 0), 0.0);
    std::vector<WorldText> t = Texts();
    EXPECT_EQ(Of_Code(t, VALUE), (std::vector<std::string>{"12", "17"}));
    EXPECT_EQ(Of_Code(t, SECOND), (std::vector<std::string>{"5", "5"}));
    std::vector<WorldLine> l = Lines();
    ASSERT_FALSE(l.empty());
    EXPECT_LINE(l[0], -0.1, 20, 125.1, 20);
    EXPECT_EQ(h.arr.count, 0);

    // Kind 1: a vertical chain at x = 3 from the top down.
    out.clear();
    Points v{{0, 1}, {9, 4}, {2, 2.5}};
    Plot_Dimension_Chain(&v.arr, nullptr, DIM_CHAIN_Y_DESCENDING, 3, 0.1, 0, 0);
    EXPECT_EQ(Of_Code(Texts(), VALUE), (std::vector<std::string>{"1.50", "1.50"}));
    l = Lines();
    ASSERT_FALSE(l.empty());
    EXPECT_LINE(l[0], 3, 4.1, 3, 2.4);

    // Kind 0 with equal x: nothing drawn, both points freed, result 0.
    out.clear();
    Points same{{4, 0}, {4, 9}};
    EXPECT_EQ(Plot_Dimension_Chain(&same.arr, "mm", DIM_CHAIN_X_DESCENDING, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(same.arr.count, 0);

    // An unknown kind or a single point: nothing drawn, the points stay.
    Points bad{{0, 0}, {4, 0}};
    EXPECT_EQ(Plot_Dimension_Chain(&bad.arr, "mm", 4, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(Plot_Dimension_Chain(&bad.arr, "mm", -1, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(bad.arr.count, 2);
    Points one{{1, 1}};
    EXPECT_EQ(Plot_Dimension_Chain_On_Line(&one.arr, "mm", 0, 0, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(Plot_Dimension_Chain(&one.arr, "mm", 2, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(one.arr.count, 1);
    EXPECT_EQ(Plot_Dimension_Chain(nullptr, "mm", 2, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(out.text(), "");

    // A divisor within 0.00001 of zero gives no "cm" dimension at all.
    Points zero{{0, 0}, {50, 0}};
    EXPECT_EQ(Plot_Dimension_Chain(&zero.arr, "cm", 2, 0, 0.1, 0.000001, 0), 0.0);
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(zero.arr.count, 0);
}

TEST_F(ChainTest, ChainOnLineProjectsAndReturnsTheLargestResult)
{
    // Horizontal line through (0, 2): points projected to y = 2, by ascending x.
    Begin(-1, -1, 10, 10, 1, 1);
    Points p{{3, 5}, {0, 0}, {1, -1}};
    Plot_Dimension_Chain_On_Line(&p.arr, nullptr, 0, 2, 0.0, 0.1, 0, 0);
    EXPECT_EQ(Of_Code(Texts(), VALUE), (std::vector<std::string>{"1.00", "2.00"}));
    std::vector<WorldLine> l = Lines();
    ASSERT_FALSE(l.empty());
    EXPECT_LINE(l[0], -0.1, 2, 1.1, 2);
    EXPECT_EQ(p.arr.count, 0);

    // A vertical line: the points are told apart by y.
    out.clear();
    Points v{{0, 2}, {1, 0}, {-1, 1}};
    Plot_Dimension_Chain_On_Line(&v.arr, nullptr, 0, 0, HALF_PI, 0.1, 0, 0);
    l = Lines();
    ASSERT_FALSE(l.empty());
    EXPECT_LINE(l[0], 0, -0.1, 0, 1.1);
    EXPECT_EQ(Of_Code(Texts(), VALUE), (std::vector<std::string>{"1.00", "1.00"}));

    // Texts too long for their dimensions are staggered: 2.0, then 3.2.
    Begin(0, 0, 100, 100, 0.01, 0.01);
    Points s{{0, 0}, {12, 0}, {24, 0}};
    EXPECT_DOUBLE_EQ(Plot_Dimension_Chain_On_Line(&s.arr, "mm", 0, 0, 0.0, 0.1, 0, 0), 3.2);
    Points s2{{0, 0}, {12, 0}};
    EXPECT_DOUBLE_EQ(Plot_Dimension_Chain(&s2.arr, "mm", 2, 0, 0.1, 0, 0), 2.0);
}

TEST_F(ChainTest, AddingPointsWithoutMemory)
{
    PtrArr arr{};
    Vyr_Set_Alloc_Failure(0); // the point itself
    EXPECT_EQ(Add_Dimension_Point(&arr, 1, 2), 0);
    EXPECT_EQ(arr.count, 0);
    Vyr_Set_Alloc_Failure(1); // the slot table
    EXPECT_EQ(Add_Dimension_Point(&arr, 1, 2), 0);
    EXPECT_EQ(arr.count, 0);
    Vyr_Set_Alloc_Failure(-1);
    EXPECT_EQ(Add_Dimension_Point(&arr, 1, 2), 1);
    EXPECT_EQ(Add_Dimension_Point(nullptr, 1, 2), 0);
    ASSERT_EQ(arr.count, 1);
    const DimensionPoint *p = (const DimensionPoint *)Get_PtrArr_Item(&arr, 0);
    EXPECT_EQ(p->x, 1.0);
    EXPECT_EQ(p->y, 2.0);
    Free_Block(__FILE__, __LINE__, "DimensionPoint", Get_PtrArr_Item(&arr, 0));
    Clear_PtrArr(&arr);
}

} } // namespace iolichain_test
