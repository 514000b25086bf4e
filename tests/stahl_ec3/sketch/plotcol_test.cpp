// Plot colour table and the coloured line, circle and ring.
#include "stahl_ec3/sketch/plotcol.h"

#include "host/consts.h"
#include "tests/stahl_ec3/sketchtest.h"

#include <cmath>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace plotcol_test { namespace {

TEST(PlotColourTable, PresetsAndLookups)
{
    Init_Plot_Colour_Table();
    const PlotColourTable &t = Plot_Colour_Table;
    EXPECT_EQ(t.brown, 13);
    EXPECT_EQ(t.pale_grey, 17);
    EXPECT_EQ(t.blank_fill_slot, 1);
    EXPECT_EQ(t.fill_index_59, 59);
    struct Case {
        int slot;
        PlotColourResult result;
        int r, g, b;
    } cases[] = {
        {6, PLOT_COLOUR_DEFINED, 30, 30, 255},   {19, PLOT_COLOUR_DEFINED, 171, 12, 36},
        {0, PLOT_COLOUR_DEFINED, 0, 0, 0},       {20, PLOT_COLOUR_UNDEFINED, 0, 0, 0},
        {29, PLOT_COLOUR_UNDEFINED, 0, 0, 0},    {30, PLOT_COLOUR_UNDEFINED, 0, 0, 0},
        {-1, PLOT_COLOUR_UNDEFINED, 0, 0, 0},
    };
    for (const Case &c : cases) {
        int r = -7, g = -7, b = -7;
        EXPECT_EQ(Get_Plot_Colour(c.slot, &r, &g, &b), c.result) << c.slot;
        EXPECT_EQ(r, c.r) << c.slot;
        EXPECT_EQ(g, c.g) << c.slot;
        EXPECT_EQ(b, c.b) << c.slot;
    }
    // The named variables can be changed; calling the init again restores them.
    Set_Plot_Blank_Fill(5, 43);
    Plot_Colour_Table.grey = 4;
    Init_Plot_Colour_Table();
    EXPECT_EQ(Plot_Colour_Table.blank_fill_slot, 1);
    EXPECT_EQ(Plot_Colour_Table.blank_fill_index, 0);
    EXPECT_EQ(Plot_Colour_Table.grey, 2);
}

TEST_F(SketchTest, ColourSlotWritesOnlyDefinedSlots)
{
    Set_Plot_Colour_Slot(6);
    EXPECT_EQ(Take(), Stream({"50 30 30 255"}));
    for (int slot : {25, 29, 30, -1}) {
        Set_Plot_Colour_Slot(slot);
        EXPECT_TRUE(Take().empty()) << slot;
    }
    // An undefined slot never becomes the drawing colour.
    EXPECT_EQ(Oliplot_State.colour.b, 255);
}

TEST_F(SketchTest, ColouredLine)
{
    // An unknown slot keeps the colour but still writes the state, the kind and the line.
    Plot_Coloured_Line(1, 2, 3, 4, 40, 1);
    EXPECT_EQ(Take(), Stream({" 30", " 52", " 4 1", " 1  1.000000 2.000000 3.000000 4.000000", " 31", " 53"}));
    Plot_Coloured_Line(1, 2, 3, 4, 4, 2);
    EXPECT_EQ(Take(), Stream({" 30", " 52", "50 255 50 50", " 4 2", " 1  1.000000 2.000000 3.000000 4.000000", " 31",
                              " 53"}));
    Plot_Coloured_Line(1, 2, 3, 4, 0, -1); // no kind: nothing, not even the state
    Plot_Coloured_Line(1, 2, 3, 4, -1, 1); // no colour
    Plot_Coloured_Line(NAN, 2, 3, 4, 0, 1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(SketchTest, ColouredCircle)
{
    Plot_Coloured_Circle(0, 0, 2, -1, 0, -1, 0);
    std::vector<std::string> r = Take();
    ASSERT_GT(r.size(), 4u);
    EXPECT_EQ(r.front(), " 30");
    EXPECT_EQ(r[r.size() - 2], " 31");
    for (size_t i = 2; i + 2 < r.size(); ++i) // only the arc: lines on the circle of radius 2
        ASSERT_EQ(Code_Of(r[i]), 1) << r[i];
    for (const WorldLine &l : Lines())
        EXPECT_NEAR(hypot(l.x1, l.y1), 2.0, 1e-5);

    out.clear();
    Plot_Coloured_Circle(5, 5, 1, 2, 34, 3, 0);
    r = Take();
    ASSERT_GE(r.size(), 8u);
    EXPECT_EQ(r[2], "50 110 110 110");
    EXPECT_EQ(r[3], " 20  34");
    EXPECT_EQ(r[4].substr(0, 6), " 18 32");
    EXPECT_EQ(r[5], " 4 3");
    EXPECT_EQ(r[6], "50 0 0 0");
}

TEST_F(SketchTest, ColouredRingCutsItsHoleWithOnePolygon)
{
    Plot_Coloured_Ring(0, 0, 2, 1, 65, 2, 26, 1, 0);
    Plot_Coloured_Ring(0, 0, 2, 1, 8, -1, 26, 1, 0);
    Plot_Coloured_Ring(0, 0, 2, 1, 8, 2, 26, -1, -1);
    Plot_Coloured_Ring(0, 0, 2, 1, 0, 2, 26, 1, 0);
    EXPECT_TRUE(Take().empty());

    Plot_Coloured_Ring(10, 0, 2, 1, 8, 2, 26, 5, 0);
    auto polygons = Polygons();
    ASSERT_EQ(polygons.size(), 1u);
    const auto &p = polygons[0];
    ASSERT_EQ(p.size(), 18u);
    EXPECT_POINT(p[0].first, p[0].second, 12, 0);                 // first outer corner
    EXPECT_POINT(p[1].first, p[1].second, 10 + SQRT2, SQRT2);     // 45°
    EXPECT_POINT(p[8].first, p[8].second, 12, 0);                 // the outer circle closed
    EXPECT_POINT(p[9].first, p[9].second, 11, 0);                 // bridge to the hole
    EXPECT_POINT(p[10].first, p[10].second, 10 + SQRT2 / 2, -SQRT2 / 2); // the hole backwards: 315°
    EXPECT_POINT(p[17].first, p[17].second, 11, 0);
    // 8 outer and 8 inner edges in line kind 2, whatever kind was asked for
    EXPECT_EQ(Lines().size(), 16u);
    EXPECT_EQ(Records_With(4), Stream({" 4 2"}));
}

} } // namespace plotcol_test
