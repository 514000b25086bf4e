// Steel grade table: id decoding, thickness bands, default rows, user grades.
#include "kvixextr/stguete.h"
#include "vyrlib/vyrmem.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "host/sheet/hostsheet.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace stguete_test { namespace {

namespace {

struct FyCase {
    int id;
    double t;
    double fy;
    const char *what;
};

TEST(Stguete, YieldStrengthByIdAndThickness)
{
    const FyCase cases[] = {
        {0x10000, 40.0, 235, "set 1 row 0 at the limit thickness"},
        {0x10000, 40.001, 215, "set 1 row 0 just above the limit"},
        {0, 40.0, 240, "set 2 row 0 (DIN 18800 value)"},
        {0x1001C, 100.0, 900, "FK 10.9 has t1 = 80 and fy2 = fy1"},
        {0x10007, 45.0, 335, "S355 above 40 mm"},
        {7, 10.0, 360, "S355 (St52) of set 2"},
        {0x10020, 41.0, 410, "S450 above 40 mm"},
        {44, 10.0, 240, "id 44 names nothing: default row of set 2"},
        {0x1002C, 10.0, 235, "default row of set 1"},
        {0x1002C, 50.0, 215, "default row keeps the limit thickness 40"},
        {0x2000B, 10.0, 360, "high half 2 reads set 2"},
        {static_cast<int>(0xFFFF0007u), 10.0, 360, "high half -1 reads set 2"},
    };
    for (const FyCase &c : cases)
        EXPECT_DOUBLE_EQ(Get_Stguete_Fy(c.id, c.t), c.fy) << c.what;
}

TEST(Stguete, RowsAndNamesOfBothSets)
{
    EXPECT_STREQ(Get_Stguete_Name(0x10005), "S235");
    EXPECT_STREQ(Get_Stguete_Name(5), "S235 (St37)");
    EXPECT_STREQ(Get_Stguete_Name(6), "S275 (St44)");
    EXPECT_STREQ(Get_Stguete_Name(0x10006), "S275");
    EXPECT_STREQ(Get_Stguete_Name(33), "S420 N/NL");
    EXPECT_STREQ(Get_Stguete_Name(43), "S550GD");
    EXPECT_STREQ(Get_Stguete_Name(44), "?????");
    EXPECT_STREQ(Get_Stguete_Name(0x10100), "?????");

    const StgueteGrade *g = Get_Stguete_Row(0x10021);   // S420 N/NL
    EXPECT_EQ(g->id, 33);
    EXPECT_DOUBLE_EQ(g->fu, 520);
    EXPECT_DOUBLE_EQ(g->alpha_w, 0.6);
    EXPECT_DOUBLE_EQ(g->t_max, 80);

    double G = 0;
    EXPECT_DOUBLE_EQ(Get_Stguete_E_G(12, &G), 210000.0);
    EXPECT_DOUBLE_EQ(G, 81000.0);
    EXPECT_DOUBLE_EQ(Get_Stguete_E_G(12, nullptr), 210000.0);

    const StgueteGrade *d1 = Get_Stguete_Default_Row(1), *d2 = Get_Stguete_Default_Row(7);
    EXPECT_EQ(d1->id, 44);
    EXPECT_DOUBLE_EQ(d1->fy1, 235);
    EXPECT_DOUBLE_EQ(d2->fy1, 240);
    EXPECT_DOUBLE_EQ(d2->t_max, 100);
    EXPECT_DOUBLE_EQ(d2->alpha_w, 0.95);
    EXPECT_EQ(Get_Stguete_Row(44), d2);
    EXPECT_EQ(Get_Stguete_Row(0x1002C), d1);
}

TEST(Stguete, DesignStrengths)
{
    double out[4] = {-1, -1, -1, -1};
    // S355 of set 1 at t = 20 mm with gamma 1.1: 355/1.1 = 322.7272...,
    // shear 322.7272/sqrt(3) = 186.3266...
    EXPECT_EQ(Calc_Stguete_Design_Strengths(0x10007, 20.0, 1.1, out), 1);
    EXPECT_NEAR(out[0], 322.72727, 1e-5);
    EXPECT_DOUBLE_EQ(out[1], out[0]);
    EXPECT_DOUBLE_EQ(out[3], out[0]);
    EXPECT_NEAR(out[2], 186.326678, 1e-5);

    for (double gamma : {0.0, 0.001, -1.0}) {
        double z[4] = {1, 1, 1, 1};
        Calc_Stguete_Design_Strengths(0x10007, 20.0, gamma, z);
        for (double v : z)
            EXPECT_EQ(v, 0.0) << "gamma " << gamma;
    }
    EXPECT_EQ(Calc_Stguete_Design_Strengths(0x10007, 20.0, 1.0, nullptr), 0);
    EXPECT_EQ(Calc_Stguete_Design_Strengths(0x1002C, 20.0, 1.0, out), 0);   // default row used
    EXPECT_DOUBLE_EQ(out[0], 235.0);
    EXPECT_EQ(Calc_Stguete_Design_Strengths(0x8123, 20.0, 1.0, out), 1);    // user id not found
}

TEST(Stguete, IdAtIndex)
{
    const int ids[] = {0x10005, 0x10007, 33};
    EXPECT_EQ(Get_Stguete_Id_At_Index(-1, ids, 3), 5);
    EXPECT_EQ(Get_Stguete_Id_At_Index(3, ids, 3), 5);
    EXPECT_EQ(Get_Stguete_Id_At_Index(1, ids, 3), 0x10007);
    EXPECT_EQ(Get_Stguete_Id_At_Index(0, nullptr, 3), 5);
}

class StgueteUser : public ::testing::Test {
protected:
    static StgueteGrade Row(int id, const char *name, double fy1)
    {
        StgueteGrade g = *Get_Stguete_Row(0x10005);
        g.id = id;
        g.name = name;
        g.fy1 = fy1;
        return g;
    }
};

TEST_F(StgueteUser, AddFindReplaceDelete)
{
    // A user id that was never added answers with the default row of its set.
    EXPECT_STREQ(Get_Stguete_Name(0x8003), "?????");
    EXPECT_DOUBLE_EQ(Get_Stguete_Fy(0x8003, 10), 240);
    EXPECT_DOUBLE_EQ(Get_Stguete_Fy(0x18003, 10), 235);

    char name[] = "frei";
    StgueteGrade a = Row(3, name, 300);
    EXPECT_EQ(Add_Stguete_User_Grade(&a), 0x8003);
    name[0] = 'X';   // the table keeps its own copy
    EXPECT_STREQ(Get_Stguete_Name(0x8003), "frei");
    EXPECT_STREQ(Get_Stguete_Name(0x18003), "frei");   // set bits do not matter once found
    EXPECT_DOUBLE_EQ(Get_Stguete_Fy(0x8003, 10), 300);

    // Adding the same id again keeps one row with the new values and name.
    StgueteGrade b = Row(0x8003, "zweite", 310);
    EXPECT_EQ(Add_Stguete_User_Grade(&b), 0x8003);
    EXPECT_EQ(Get_Stguete_User_Grade_Count(), 1);
    EXPECT_STREQ(Get_Stguete_Name(0x8003), "zweite");
    EXPECT_DOUBLE_EQ(Get_Stguete_Fy(0x8003, 10), 310);

    // Growth past the first ten rows keeps every row reachable.
    for (int i = 10; i < 35; ++i) {
        StgueteGrade r = Row(i, nullptr, 100 + i);
        EXPECT_EQ(Add_Stguete_User_Grade(&r), i | 0x8000);
    }
    EXPECT_EQ(Get_Stguete_User_Grade_Count(), 26);
    EXPECT_STREQ(Get_Stguete_Name(0x8000 | 20), "?????");   // null name stored as "?????"
    EXPECT_DOUBLE_EQ(Get_Stguete_Fy(0x8000 | 34, 1), 134);
    EXPECT_DOUBLE_EQ(Get_Stguete_Fy(0x8003, 1), 310);

    EXPECT_EQ(Delete_Stguete_User_Grade(0x8003), 1);
    EXPECT_EQ(Delete_Stguete_User_Grade(0x8003), 0);
    EXPECT_EQ(Get_Stguete_User_Grade_Count(), 25);
    EXPECT_EQ(Get_Stguete_User_Grade_Row(0)->id, 0x8000 | 10);
    EXPECT_EQ(Get_Stguete_User_Grade_Row(25), Get_Stguete_Default_Row(1));
    EXPECT_EQ(Add_Stguete_User_Grade(nullptr), 0);
}

TEST_F(StgueteUser, FailedAllocationsChangeNothing)
{
    // The array keeps its capacity over a delete-all, so rows of earlier tests in this
    // process may have left room. While there is room only the copy of the name can
    // fail: the row is kept as "?????". Once the array is full, the failed growth adds nothing.
    int added = 0;
    int id = 0;
    for (;;) {
        StgueteGrade a = Row(1 + added, "eins", 301);
        Vyr_Set_Alloc_Failure(0);
        id = Add_Stguete_User_Grade(&a);
        Vyr_Set_Alloc_Failure(-1);
        if (id == 0)
            break;
        EXPECT_STREQ(Get_Stguete_Name(id), "?????");
        ASSERT_LT(++added, 1000);
    }
    EXPECT_EQ(Get_Stguete_User_Grade_Count(), added);
    EXPECT_STREQ(Get_Stguete_Name(0x8000 + 1 + added), "?????");

    // The array grows, the copy of the name fails: the row is kept as "?????".
    StgueteGrade b = Row(1 + added, "zwei", 302);
    Vyr_Set_Alloc_Failure(1);
    id = Add_Stguete_User_Grade(&b);
    Vyr_Set_Alloc_Failure(-1);
    EXPECT_EQ(id, 0x8000 + 1 + added);
    EXPECT_EQ(Get_Stguete_User_Grade_Count(), added + 1);
    EXPECT_STREQ(Get_Stguete_Name(id), "?????");
    EXPECT_DOUBLE_EQ(Get_Stguete_Fy(id, 1), 302);
}
} // namespace


namespace {
TEST(Stguete, FillStringlist)
{
    PSStringList list = {};
    const int ids[] = {0x10005, 0x10007, 0x10005, 99};
    EXPECT_EQ(Fill_Stguete_Stringlist(&list, ids, 4, 0x10005), 2);   // the last match
    ASSERT_EQ(list.count, 4);
    EXPECT_STREQ(list.text[1], "S355");
    EXPECT_STREQ(list.text[3], "?????");
    EXPECT_EQ(Fill_Stguete_Stringlist(&list, ids, 4, 7), 0);
    EXPECT_EQ(list.count, 8);
    EXPECT_EQ(Fill_Stguete_Stringlist(&list, nullptr, 4, 7), 0);
    EXPECT_EQ(Fill_Stguete_Stringlist(&list, ids, 0, 7), 0);
    EXPECT_EQ(list.count, 8);
    Free_Stringlist_of_PS(&list);
}
} // namespace

} } // namespace stguete_test
