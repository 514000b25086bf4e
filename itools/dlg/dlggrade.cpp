// Dialog kit: the grade choice lists.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/dlg/dlggrade.h"

#include <cstdio>

#include "host/px/hostpx.h"
#include "itools/ubro/ubro.h"

namespace {

// Builds lists of concrete and reinforcing-steel grades as parallel tables and turns a chosen
// position back into a filled grade record. Row i of texts, colours, flags and ids belongs to one
// entry. An identifier alone is not unique, since normal and lightweight concrete both number from
// 5, so the flags have to be read with it. Separators are entries too, and reading a selection
// first moves up past them.
const char *const OLD_CONCRETE[DIN1045_CONCRETE_COUNT] = {"B15", "B25", "B35", "B45", "B55"};
const char *const OLD_REBAR[DIN1045_REBAR_COUNT] = {"BSt 220/340", "BSt 420 S", "BSt 500 S"};
const char *const SEPARATOR = "-------";
const char *const FREE = "frei";

// Neither count nor alpha_row is set here, and add_entry starts writing at count, so the list
// relies on Realloc_Mem returning zeroed memory when called this way.
GradeList *new_list(int norm, int capacity, int text_width)
{
    auto *l = static_cast<GradeList *>(Realloc_Mem(nullptr, (int)sizeof(GradeList), 1));
    l->norm = norm;
    l->text_width = text_width;
    l->texts = static_cast<char *>(Realloc_Mem(nullptr, capacity * text_width, 1));
    l->colours = static_cast<int *>(Realloc_Mem(nullptr, capacity * (int)sizeof(int), 1));
    l->flags = static_cast<int *>(Realloc_Mem(nullptr, capacity * (int)sizeof(int), 1));
    l->ids = static_cast<int *>(Realloc_Mem(nullptr, capacity * (int)sizeof(int), 1));
    for (int i = 0; i < capacity; ++i)
        l->ids[i] = -1;
    return l;
}

void add_entry(GradeList *l, const char *text, int colour, int flags, int id)
{
    char *dst = l->texts + (size_t)l->count * l->text_width;
    std::snprintf(dst, (size_t)l->text_width, "%s", text);
    l->colours[l->count] = colour;
    l->flags[l->count] = flags;
    l->ids[l->count] = id;
    l->count++;
}

void add_separator(GradeList *l)
{
    add_entry(l, SEPARATOR, Nearest_Color_Index(234, 164, 0), GRADE_SEPARATOR, -1);
}

int old_colour()
{
    return Nearest_Color_Index(0, 164, 0);
}

int free_colour()
{
    return Nearest_Color_Index(0, 0, 255);
}

} // namespace

GradeList *Create_Concrete_Grade_List(int norm, int options)
{
    // The 35 rows must hold all options together: five old grades, three separators and the free
    // entry take 9, which leaves 26 for normal and lightweight grades. add_entry does not check
    // the capacity.
    GradeList *l = new_list(norm, norm == 0 ? DIN1045_CONCRETE_COUNT : 35, CONCRETE_LIST_TEXT);
    l->alpha_row = (options & GRADE_LIST_ALPHA) ? 1 : 0;
    if (options & GRADE_LIST_OLD)
        for (int k = 0; k < DIN1045_CONCRETE_COUNT; ++k)
            add_entry(l, OLD_CONCRETE[k], old_colour(), GRADE_OLD_CONCRETE, k);
    // With norm 0 the lightweight and free options have no effect, and without GRADE_LIST_OLD the
    // list stays empty.
    if (norm == 0)
        return l;
    if (options & GRADE_LIST_OLD)
        add_separator(l);
    ConcreteGrade g{};
    for (int k = 0; k < CONCRETE_GRADE_COUNT; ++k) {
        Init_Concrete_Grade(&g, k, 0, 2200);
        // These identifiers must stay below FREE_CONCRETE_ID (20), by which the free entry is
        // recognised, so there is room for 15 grades from 5 on.
        add_entry(l, g.name, BLACK_CI, 0, 5 + k);
    }
    if (options & GRADE_LIST_LIGHTWEIGHT) {
        add_separator(l);
        int colour = Nearest_Color_Index(155, 126, 66);
        for (int k = 0; k < LIGHTWEIGHT_GRADE_COUNT; ++k) {
            Init_Concrete_Grade(&g, k, 1, 2000);
            add_entry(l, g.name, colour, GRADE_LIGHTWEIGHT, 5 + k);
        }
    }
    if (options & GRADE_LIST_FREE) {
        add_separator(l);
        add_entry(l, FREE, free_colour(), GRADE_FREE_CONCRETE, FREE_CONCRETE_ID);
    }
    return l;
}

GradeList *Create_Rebar_Grade_List(int norm)
{
    // Eight rows are filled exactly: three old grades, a separator, two current grades, a
    // separator and the free entry.
    GradeList *l = new_list(norm, norm == 0 ? DIN1045_REBAR_COUNT : 8, REBAR_LIST_TEXT);
    for (int k = 0; k < DIN1045_REBAR_COUNT; ++k)
        add_entry(l, OLD_REBAR[k], old_colour(), GRADE_OLD_REBAR, k);
    if (norm == 0)
        return l;
    add_separator(l);
    add_entry(l, norm == 2 ? "B500A" : "BSt 500 (A)", BLACK_CI, 0, 3);
    add_entry(l, norm == 2 ? "B500B" : "BSt 500 (B)", BLACK_CI, 0, 4);
    add_separator(l);
    add_entry(l, FREE, free_colour(), GRADE_FREE_REBAR, FREE_REBAR_ID);
    return l;
}

int Find_Grade_List_Entry(const GradeList *list, int id, int flag_mask)
{
    if (!list)
        return 0;
    for (int i = 0; i < list->count; ++i)
        if (list->ids[i] == id && (flag_mask == 0 || (list->flags[i] & flag_mask)))
            return i;
    return list->count;
}

void Get_Grade_List_Selection(const GradeList *list, int position, int *id, int *flags)
{
    int found_id = -1, found_flags = 0;
    if (list && position >= 0 && position < list->count) {
        position = Grade_List_Entry_Above_Separators(list, position);
        found_id = list->ids[position];
        found_flags = list->flags[position];
    }
    if (id)
        *id = found_id;
    if (flags)
        *flags = found_flags;
}

void Free_Grade_List(GradeList *list)
{
    if (!list)
        return;
    // The tables go first, since their addresses are held in the list itself. The caller's own
    // pointer is not changed and must not be used afterwards.
    Free_Mem(&list->texts);
    Free_Mem(&list->colours);
    Free_Mem(&list->flags);
    Free_Mem(&list->ids);
    Free_Mem(&list);
}

int Init_Concrete_Grade_From_List(ConcreteGrade *r, const GradeList *list, int position)
{
    int id, flags;
    Get_Grade_List_Selection(list, position, &id, &flags);
    if (!r || id < 0 || (flags & (GRADE_FREE_CONCRETE | GRADE_SEPARATOR)))
        return 0;
    if (flags & GRADE_OLD_CONCRETE) {
        Init_Legacy_Concrete_Grade(r, id);
        return 1;
    }
    // Read before the record is overwritten, so the caller's record must already hold values.
    // Going from one lightweight grade at 1600 to another keeps the 1600; coming from normal
    // concrete gives 2000.
    double density = r->lightweight && r->density >= 500 && r->density <= 2200 ? r->density : 2000;
    Init_Concrete_Grade(r, id - 5, (flags & GRADE_LIGHTWEIGHT) ? 1 : 0, density);
    return 1;
}

int Init_Rebar_Grade_From_List(RebarGrade *r, const GradeList *list, int position)
{
    int id, flags;
    Get_Grade_List_Selection(list, position, &id, &flags);
    if (!r || id < 0 || id == FREE_REBAR_ID)
        return 0;
    if (flags & GRADE_OLD_REBAR)
        Init_Legacy_Rebar_Grade(r, id);
    else if (list->norm == 2)
        Init_Rebar_Grade_B500(r, id - 3);
    else
        Init_Rebar_Grade(r, id - 3);
    return 1;
}

int Grade_List_Entry_Above_Separators(const GradeList *list, int position)
{
    if (!list)
        return position;
    // In the full steel list position 6 is a separator and becomes 5. A position at or beyond the
    // end comes back unchanged, so "nothing chosen" survives.
    while (position > 0 && position < list->count && (list->flags[position] & GRADE_SEPARATOR))
        --position;
    return position;
}
