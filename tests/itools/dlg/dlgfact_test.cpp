// Factor table columns: defaults, widths and the place of each column.
#include "itools/dlg/dlgfact.h"

#include <gtest/gtest.h>

#include "itools/ubro/ubro.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dlgfact_test { namespace {

namespace {

// Checks how the factor table lays its columns side by side, cuts their texts and hands out its
// array. Each test runs its own table through Init_Factor_Column_Table, which fixes the capacity,
// and then adds columns or sets fields directly. The expected positions build on each other, so a
// changed default or margin shifts several numbers at once. The column array belongs to the table
// until Init_Factor_Column_Array detaches it; from then on the test has to free it.
TEST(FactorTable, ColumnsStandSideBySide)
{
    FactorColumnTable t{};
    Init_Factor_Column_Table(&t, 3);
    t.left_margin = 12;
    ASSERT_EQ(Add_Factor_Column(&t, "Teilsicherheitsbeiwert", "└", "M0", "", 6, 50, 4), 1);
    ASSERT_EQ(Add_Factor_Column(&t, "Abminderung", "k", "red", "-", 6, 40, 10), 1);
    EXPECT_EQ(t.count, 2);
    // 12 + 8, then 50 + 4 and 40 + 10.
    EXPECT_EQ(Get_Factor_Table_Width(&t), 12 + 8 + 54 + 50);
    EXPECT_EQ(t.columns[0].x, 20);
    // The second column starts where the first one ends: 20 + 50 width + 4 gap.
    EXPECT_EQ(t.columns[1].x, 74);
    EXPECT_STREQ(t.columns[1].index, "red");
    // The third column still holds its defaults.
    EXPECT_STREQ(t.columns[2].title, "Welcher Faktor ?");
    EXPECT_STREQ(t.columns[2].symbol, "???");
    EXPECT_STREQ(t.columns[2].unit, "???");
    // Default places follow the default size, 2 * (63 + 5) = 136, and leave out the margin, which
    // was set after the init.
    EXPECT_EQ(t.columns[2].x, 136);
    EXPECT_EQ(t.columns[2].width, 63);
    EXPECT_EQ(t.columns[2].gap, 5);
    EXPECT_EQ(t.rule_end, -1);
    ASSERT_EQ(Add_Factor_Column(&t, "c", "c", "", "", 6, 10, 1), 1);
    EXPECT_EQ(Add_Factor_Column(&t, "d", "d", "", "", 6, 10, 1), 0); // no room left
    EXPECT_EQ(t.count, 3);
    Free_Factor_Column_Table(&t);
    EXPECT_EQ(t.count, 0);
    EXPECT_EQ(t.columns, nullptr);
}

TEST(FactorTable, TextsAreCutToTheirFields)
{
    FactorColumnTable t{};
    Init_Factor_Column_Table(&t, 1);
    std::string long_text(300, 'x');
    ASSERT_EQ(Add_Factor_Column(&t, long_text.c_str(), long_text.c_str(), long_text.c_str(), long_text.c_str(), 6,
                                63, 5),
              1);
    EXPECT_EQ(std::string(t.columns[0].title).size(), 100u);
    EXPECT_EQ(std::string(t.columns[0].symbol).size(), 50u);
    EXPECT_EQ(std::string(t.columns[0].index).size(), 10u);
    EXPECT_EQ(std::string(t.columns[0].unit).size(), 20u);
    Free_Factor_Column_Table(&t);
}

TEST(FactorTable, ArrayInitKeepsMarginAndHandsOutColumns)
{
    FactorColumnTable t{};
    Init_Factor_Column_Table(&t, 1);
    t.left_margin = 7;
    t.setting0 = 3;
    t.settings[3] = 9;
    // Init_Factor_Column_Array sets t.columns to null and does not free the old array, so this
    // pointer is needed to free it below.
    FactorColumn *own = t.columns;
    FactorColumn *columns = nullptr;
    Init_Factor_Column_Array(&t, 2, &columns);
    EXPECT_EQ(t.left_margin, 7);
    EXPECT_EQ(t.setting0, 3);
    // Unlike the margin and setting0, the settings array returns to its defaults.
    EXPECT_EQ(t.settings[3], 0);
    EXPECT_EQ(t.settings[1], 1);
    EXPECT_EQ(t.columns, nullptr);
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(columns[1].x, 68);
    Free_Mem(&columns);
    Free_Mem(&own);
}

} // namespace

} } // namespace dlgfact_test
