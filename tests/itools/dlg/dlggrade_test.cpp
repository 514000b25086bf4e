// Grade choice lists: their entries, identifiers and kinds, and the grades
// the entries stand for.
#include "itools/dlg/dlggrade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/px/hostpx.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dlggrade_test { namespace {

namespace {

// Checks the lists of concrete and rebar grades: which entries a norm and its option bits produce,
// and how an entry leads back to a grade. A GradeList holds parallel arrays, so one position gives
// the text, identifier, flags and colour of an entry. The tests take positions from
// Find_Grade_List_Entry or as fixed numbers and pass them to Get_Grade_List_Selection or to the
// init functions that fill a grade. Identifiers repeat between normal and lightweight concrete, so
// the flags are needed to tell those entries apart.
std::string text_at(const GradeList *l, int i)
{
    return std::string(l->texts + (size_t)i * l->text_width);
}

// Owns a created list for one scope, so it is freed even when an ASSERT leaves the test early.
struct ListGuard {
    GradeList *l;
    explicit ListGuard(GradeList *list) : l(list) {}
    ~ListGuard() { Free_Grade_List(l); }
};

TEST(GradeList, FullConcreteListHoldsEveryPartInOrder)
{
    // Bit 1 adds the old grades, 2 the lightweight ones and 4 the free entry; 8 adds no entry but
    // sets alpha_row.
    ListGuard g(Create_Concrete_Grade_List(1, 1 | 2 | 4 | 8));
    const GradeList *l = g.l;
    // 5 old, 15 normal, 11 lightweight and 1 free entry, with 3 separators between the four parts,
    // make 35.
    ASSERT_EQ(l->count, 35);
    EXPECT_EQ(l->alpha_row, 1);
    EXPECT_EQ(l->text_width, 9);
    struct Row {
        int pos;
        const char *text;
        int id;
        int flags;
    } rows[] = {
        {0, "B15", 0, 1},         {4, "B55", 4, 1},       {5, "-------", -1, 0x1000},
        {6, "C12/15", 5, 0},      {20, "C100/115", 19, 0}, {21, "-------", -1, 0x1000},
        {22, "LC12/13", 5, 2},    {32, "LC60/66", 15, 2}, {33, "-------", -1, 0x1000},
        {34, "frei", 20, 4},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.pos);
        EXPECT_EQ(text_at(l, r.pos), r.text);
        EXPECT_EQ(l->ids[r.pos], r.id);
        EXPECT_EQ(l->flags[r.pos], r.flags);
    }
    EXPECT_EQ(l->colours[0], Nearest_Color_Index(0, 164, 0));
    EXPECT_EQ(l->colours[6], BLACK_CI);
    EXPECT_EQ(l->colours[22], Nearest_Color_Index(155, 126, 66));
    EXPECT_EQ(l->colours[5], Nearest_Color_Index(234, 164, 0));
    EXPECT_EQ(l->colours[34], Nearest_Color_Index(0, 0, 255));
}

TEST(GradeList, OptionsAndOldNormShapeTheList)
{
    // Separators stand between parts and not at the ends: 15 + 1 + 1 = 17 with the free entry, 15
    // + 1 + 11 = 27 with the lightweight grades.
    struct Case {
        int norm, options, count;
        const char *first, *last;
    } cases[] = {
        {0, 2, 0, nullptr, nullptr},   // old norm without the old grades: empty
        {0, 1, 5, "B15", "B55"},       // old norm: the old grades only
        {1, 0, 15, "C12/15", "C100/115"},
        {2, 4, 17, "C12/15", "frei"},
        {1, 2, 27, "C12/15", "LC60/66"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.options);
        ListGuard g(Create_Concrete_Grade_List(c.norm, c.options));
        ASSERT_EQ(g.l->count, c.count);
        if (c.count) {
            EXPECT_EQ(text_at(g.l, 0), c.first);
            EXPECT_EQ(text_at(g.l, c.count - 1), c.last);
        }
        EXPECT_EQ(g.l->alpha_row, 0);
    }
}

TEST(GradeList, RebarListNamesTheSteelsByNorm)
{
    // Norm 0 has three names; the rest of its row is null and is not reached, because the loop
    // stops at the list's count.
    const char *expected[3][8] = {
        {"BSt 220/340", "BSt 420 S", "BSt 500 S"},
        {"BSt 220/340", "BSt 420 S", "BSt 500 S", "-------", "BSt 500 (A)", "BSt 500 (B)", "-------", "frei"},
        {"BSt 220/340", "BSt 420 S", "BSt 500 S", "-------", "B500A", "B500B", "-------", "frei"},
    };
    const int ids[8] = {0, 1, 2, -1, 3, 4, -1, 5};
    const int flags[8] = {0x10, 0x10, 0x10, 0x1000, 0, 0, 0x1000, 0x20};
    for (int norm = 0; norm < 3; ++norm) {
        ListGuard g(Create_Rebar_Grade_List(norm));
        ASSERT_EQ(g.l->count, norm == 0 ? 3 : 8);
        EXPECT_EQ(g.l->text_width, 13);
        for (int i = 0; i < g.l->count; ++i) {
            EXPECT_EQ(text_at(g.l, i), expected[norm][i]) << norm << " " << i;
            EXPECT_EQ(g.l->ids[i], ids[i]);
            EXPECT_EQ(g.l->flags[i], flags[i]);
        }
    }
}

TEST(GradeList, FindAndSelectionSkipSeparators)
{
    ListGuard g(Create_Concrete_Grade_List(1, 1 | 2 | 4));
    EXPECT_EQ(text_at(g.l, Find_Grade_List_Entry(g.l, 5, 2)), "LC12/13");
    EXPECT_EQ(text_at(g.l, Find_Grade_List_Entry(g.l, 5, 0)), "C12/15");
    // A miss returns the count, one past the last position, and not -1.
    EXPECT_EQ(Find_Grade_List_Entry(g.l, 99, 0), g.l->count);

    int id = 0, flags = 0;
    Get_Grade_List_Selection(g.l, 21, &id, &flags); // separator below C100/115
    // The selection steps up from the separator at 21 to position 20, whose identifier is 19.
    EXPECT_EQ(id, 19);
    EXPECT_EQ(flags, 0);
    // A position past the end does not step up to the last entry but gives identifier -1 and no
    // flags.
    Get_Grade_List_Selection(g.l, g.l->count, &id, &flags);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(flags, 0);
    // The flags pointer may be null when just the identifier is wanted.
    Get_Grade_List_Selection(g.l, 34, &id, nullptr);
    EXPECT_EQ(id, 20);

    // A list that begins with a separator never moves below 0.
    GradeList one{};
    // These locals back the list's arrays, so this list must not be given to Free_Grade_List.
    char text[9] = "-------";
    int colour = 0, sep = GRADE_SEPARATOR, none = -1;
    one.count = 1;
    one.text_width = 9;
    one.texts = text;
    one.colours = &colour;
    one.flags = &sep;
    one.ids = &none;
    Get_Grade_List_Selection(&one, 0, &id, &flags);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(flags, GRADE_SEPARATOR);
}

TEST(GradeList, EntriesStandForTheirGrades)
{
    ListGuard c(Create_Concrete_Grade_List(1, 1 | 2 | 4));
    ConcreteGrade g{};
    ASSERT_EQ(Init_Concrete_Grade_From_List(&g, c.l, Find_Grade_List_Entry(c.l, 8, 0)), 1);
    EXPECT_STREQ(g.name, "C25/30");
    // 25 N/mm² held in kN/m²: 25 * 1000.
    EXPECT_DOUBLE_EQ(g.f_ck, 25000);
    ASSERT_EQ(Init_Concrete_Grade_From_List(&g, c.l, Find_Grade_List_Entry(c.l, 5, 2)), 1);
    EXPECT_STREQ(g.name, "LC12/13");
    EXPECT_NE(g.lightweight, 0);
    // Position 1 is the second old grade, since bit 1 puts the old grades at the head of the list.
    ASSERT_EQ(Init_Concrete_Grade_From_List(&g, c.l, 1), 1);
    EXPECT_EQ(std::string(g.name).substr(0, 3), "B25");
    EXPECT_EQ(Init_Concrete_Grade_From_List(&g, c.l, 34), 0); // "frei" is the user's

    ListGuard r(Create_Rebar_Grade_List(2));
    RebarGrade s{};
    // Position 5 is B500B under norm 2; its 500 N/mm² are held as 500000 kN/m².
    ASSERT_EQ(Init_Rebar_Grade_From_List(&s, r.l, 5), 1);
    EXPECT_STREQ(s.name, "B500B");
    EXPECT_DOUBLE_EQ(s.f_yk, 500000);
    // Position 7 is the free entry, which has no grade to fill in, just as in the concrete list.
    EXPECT_EQ(Init_Rebar_Grade_From_List(&s, r.l, 7), 0);
}

} // namespace

} } // namespace dlggrade_test
