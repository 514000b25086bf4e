// The typed page's result table beside rows with loads: V_j,Rd is the
// connection's capacity without a normal force, one value for every row,
// and where a row carries N the line under the table says so.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "host/sheet/hostsheet.h"
#include "kvixextr/widgets/viewarea.h"
#include "stahl_ec3/typverb/typsel.h"
#include "stahl_ec3/typverb/typverb.h"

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

} } // namespace typcapshow_test
