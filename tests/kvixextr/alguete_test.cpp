// Aluminium grade table: rows, derived alloy and temper texts, default row,
// user grades.
#include "kvixextr/alguete.h"

#include <gtest/gtest.h>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace alguete_test { namespace {

namespace {

TEST(Alguete, DefaultRowAnswersUnknownIds)
{
    // 97 is the first id after the known ones; the last value is 0x7FFF, the largest id without
    // the user bit 0x8000.
    for (int id : {97, 200, 0xFFFF & ~0x8000}) {
        EXPECT_DOUBLE_EQ(Get_Alguete_Fo(id), 180) << id;
        EXPECT_DOUBLE_EQ(Get_Alguete_Fu(id), 220) << id;
        EXPECT_DOUBLE_EQ(Get_Alguete_T_Min(id), 0) << id;
        EXPECT_DOUBLE_EQ(Get_Alguete_T_Max(id), 10) << id;
        EXPECT_STREQ(Get_Alguete_Name(id), "?????") << id;
        EXPECT_STREQ(Get_Alguete_Alloy(id), "?????") << id;
        EXPECT_STREQ(Get_Alguete_Temper(id), "?????") << id;
        EXPECT_EQ(Check_Alguete_Buckling_Class_B(id), 0) << id;
        EXPECT_EQ(Check_Alguete_Id_Known(id), 0) << id;
    }
    // The default row carries the id 97 itself, yet 97 does not count as known.
    EXPECT_EQ(Get_Alguete_Row(97)->id, 97);
    EXPECT_EQ(Check_Alguete_Id_Known(96), 1);
}

TEST(Alguete, RowsIgnoreTheHighHalf)
{
    // Only the low 16 bits select the row, so 0x10005 reads row 5.
    const AlgueteGrade *g = Get_Alguete_Row(0x10000 + 5);
    EXPECT_STREQ(g->name, "3005 H24");
    EXPECT_DOUBLE_EQ(g->fo, 130);
    EXPECT_DOUBLE_EQ(g->t_max, 3);
    EXPECT_EQ(Check_Alguete_Buckling_Class_B(0), 1);    // 3004 H14
    EXPECT_EQ(Check_Alguete_Buckling_Class_B(37), 0);   // 6061 T6/T651

    const AlgueteGrade *r = Get_Alguete_Row(43);          // 6082 T6/T651 > 6
    // The range starts just above 6, so a thickness of exactly 6 does not fall into this row.
    EXPECT_DOUBLE_EQ(r->t_min, 6.001);
    EXPECT_DOUBLE_EQ(r->t_max, 12.5);
    EXPECT_DOUBLE_EQ(r->fo, 255);
    EXPECT_DOUBLE_EQ(r->fu_haz, 185);
    EXPECT_DOUBLE_EQ(r->n_p, 27);
    double G = 0;
    // E is the return value, while G comes back through the pointer.
    EXPECT_DOUBLE_EQ(Get_Alguete_E_G(43, &G), 70000);
    EXPECT_DOUBLE_EQ(G, 27000);
    EXPECT_DOUBLE_EQ(r->alpha_T, 2.3e-5);
}

struct TextCase {
    int id;
    const char *name, *alloy, *temper;
};

// The temper is the name's part after the alloy, with a thickness limit spelled out: "T6 > 10"
// becomes "T6, t > 10 mm". (L) and (T) turn into words, while (EP,ET) and (DT) stay as they are.
// The alloy is not simply the first word of the name: row 13 is named 5005 but answers
// "5005/5005A", and row 12 answers "5005".
TEST(Alguete, AlloyAndTemperTexts)
{
    // "¾" is the byte 0xF3, the print font's less-or-equal sign.
    const TextCase cases[] = {
        {0, "3004 H14", "3004", "H14"},
        {12, "5005 O/H111", "5005", "O/H111"},
        {13, "5005 H12", "5005/5005A", "H12"},
        {16, "5005 H24/H34", "5005/5005A", "H24/H34"},
        {17, "5052 H12", "5052", "H12"},
        {30, "5083 O/H111 ¾ 50", "5083", "O/H111, t ¾ 50 mm"},
        {31, "5083 O/H111 > 50", "5083", "O/H111, t > 50 mm"},
        {64, "6061 T4 < 25", "6061", "T4, t < 25 mm"},
        {77, "6005A T6 > 10", "6005A", "T6, t > 10 mm"},
        {83, "6082 T6 ¾ 5 (EP,ET)", "6082", "T6, t ¾ 5 mm (EP,ET)"},
        {88, "6082 T6 > 5 (DT)", "6082", "T6, t > 5 mm (DT)"},
        {92, "5754 H112 (L)", "5754", "H112, längs"},
        {96, "6082 T6 (T)", "6082", "T6, transversal"},
    };
    for (const TextCase &c : cases) {
        EXPECT_STREQ(Get_Alguete_Name(c.id), c.name) << c.id;
        EXPECT_STREQ(Get_Alguete_Alloy(c.id), c.alloy) << c.id;
        EXPECT_STREQ(Get_Alguete_Temper(c.id), c.temper) << c.id;
    }
}

// The fixture does no set-up or clean-up, so the count of 5 below relies on a user table that is
// empty at the start.
class AlgueteUser : public ::testing::Test {};

TEST_F(AlgueteUser, ClassTextsAndLifecycle)
{
    // A copy of a built-in row serves as template; fields not changed below, such as the name,
    // come from row 40.
    AlgueteGrade g = *Get_Alguete_Row(40);
    // Class B is the single letter in either case; a null class, another letter or "BB" is not.
    struct { int id; const char *cls; int is_b; } cases[] = {
        {1, "b", 1}, {2, "B", 1}, {3, "x", 0}, {4, nullptr, 0}, {5, "BB", 0},
    };
    for (auto &c : cases) {
        g.id = c.id;
        g.buckling_class = c.cls;
        // The id returned has the user bit set, so 1 becomes 0x8001. The table keeps its own copy
        // of the row, since g is changed and passed again in the next round.
        EXPECT_EQ(Add_Alguete_User_Grade(&g), c.id | 0x8000);
        EXPECT_EQ(Check_Alguete_Buckling_Class_B(c.id | 0x8000), c.is_b) << c.id;
    }
    EXPECT_EQ(Get_Alguete_User_Grade_Count(), 5);
    EXPECT_STREQ(Get_Alguete_Name(0x8001), "6082 T61/T6151");
    EXPECT_STREQ(Get_Alguete_Temper(0x8001), "T61/T6151");

    g.id = 0x8002;
    g.name = nullptr;
    g.alloy = "X";
    g.fo = 123;
    // An id already present is replaced in place, so the count stays 5. The null name then reads
    // as the unknown text, while the alloy given is used as it is.
    EXPECT_EQ(Add_Alguete_User_Grade(&g), 0x8002);
    EXPECT_EQ(Get_Alguete_User_Grade_Count(), 5);
    EXPECT_STREQ(Get_Alguete_Name(0x8002), "?????");
    EXPECT_STREQ(Get_Alguete_Alloy(0x8002), "X");
    EXPECT_DOUBLE_EQ(Get_Alguete_Fo(0x8002), 123);

    EXPECT_EQ(Delete_Alguete_User_Grade(0x8007), 0);
    EXPECT_EQ(Get_Alguete_User_Grade_Count(), 5);
    EXPECT_EQ(Delete_Alguete_User_Grade(2), 1);   // the user bit is implied
    EXPECT_EQ(Get_Alguete_User_Grade_Count(), 4);
    // Deleting closes the gap: the row after the deleted one moves up to index 1.
    EXPECT_EQ(Get_Alguete_User_Grade_Row(1)->id, 0x8003);
    // An index past the last user row answers with the default row, not with null.
    EXPECT_EQ(Get_Alguete_User_Grade_Row(4), Get_Alguete_Default_Row());
    EXPECT_EQ(Check_Alguete_Id_Known(0x8002), 0);
    // The deleted id falls back to the default row's 180 instead of the 123 stored before.
    EXPECT_DOUBLE_EQ(Get_Alguete_Fo(0x8002), 180);
    EXPECT_EQ(Add_Alguete_User_Grade(nullptr), 0);
}
} // namespace

} } // namespace alguete_test
