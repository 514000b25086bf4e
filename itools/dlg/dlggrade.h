// Dialog kit: choice lists of concrete and reinforcing-steel grades, the rows
// that follow the chosen entry (density of lightweight concrete, alpha_c, the
// parameters of a free grade) and the two modal dialogs that define a free
// grade. The values live in the caller's grade records (itools/ubro/ubrobeton.h).
#pragma once
#include "itools/ubro/ubrobeton.h"

enum {
    GRADE_OLD_CONCRETE = 0x1,
    GRADE_LIGHTWEIGHT = 0x2,
    GRADE_FREE_CONCRETE = 0x4,
    GRADE_OLD_REBAR = 0x10,
    GRADE_FREE_REBAR = 0x20,
    GRADE_SEPARATOR = 0x1000,
};

// Option bits of Create_Concrete_Grade_List.
enum {
    GRADE_LIST_OLD = 1,
    GRADE_LIST_LIGHTWEIGHT = 2,
    GRADE_LIST_FREE = 4,
    GRADE_LIST_ALPHA = 8,
};

enum {
    CONCRETE_LIST_TEXT = 9,
    REBAR_LIST_TEXT = 13,
    FREE_CONCRETE_ID = 20,
    FREE_REBAR_ID = 5,
};

struct GradeList {
    int norm;       // 0 old DIN 1045 grades only; 1 or 2 the current form
    int alpha_row;  // 1: the alpha_c row follows the choice
    int count;
    int text_width; // bytes per entry text
    char *texts;    // capacity x text_width
    int *colours;
    int *flags;
    int *ids;       // -1 for separators
};

GradeList *Create_Concrete_Grade_List(int norm, int options);
GradeList *Create_Rebar_Grade_List(int norm);
// Position of the first entry with the identifier (and one of the flag bits
// when flag_mask is not 0); count when none.
int Find_Grade_List_Entry(const GradeList *list, int id, int flag_mask);
// The entry at position, moved up past separators; id -1 and flags 0 when
// position is at or beyond the end. flags may be null.
void Get_Grade_List_Selection(const GradeList *list, int position, int *id, int *flags);
// Frees the list and its tables; null is allowed.
void Free_Grade_List(GradeList *list);
// Position moved up past separators, not below 0.
int Grade_List_Entry_Above_Separators(const GradeList *list, int position);

// 0: a free grade shows its rows inline; other values: a link that opens
// the free-grade dialog at the next build.
void Set_Grade_Panel_Link_Mode(int mode);
int Add_Grade_List_Item(int x, int y, GradeList *list, int *selected, int *state);
int Add_Concrete_Grade_Choice(int area, int x, int y, ConcreteGrade *r, GradeList *list, int *selected);
int Add_Rebar_Grade_Choice(int area, int x, int y, RebarGrade *r, GradeList *list, int *selected);
int Add_Concrete_Grade_Choice_Panel(int area, int x, int y, ConcreteGrade *r, GradeList *list, int *selected);
// Height of the rows added below the choice: 0, 23, 46 or 183.
int Add_Concrete_Grade_Options(int area, int x, int y, ConcreteGrade *r, GradeList *list, int *selected);
// 0, 23 or 107.
int Add_Rebar_Grade_Choice_Panel(int area, int x, int y, RebarGrade *r, GradeList *list, int *selected);
int Add_Concrete_Parameter_Panel(int area, int x, int y, ConcreteGrade *r);
int Add_Rebar_Parameter_Panel(int area, int x, int y, RebarGrade *r);
// Modal dialogs on a free grade: 1 confirmed (the values typed stay), 0 left
// (the record is as it was before the dialog).
int Edit_Free_Concrete(ConcreteGrade *r);
int Edit_Free_Rebar(RebarGrade *r);
void Paint_Concrete_Parameter_Page(int area, int row_table);
void Paint_Rebar_Parameter_Page(int area, int row_table);

// Fills the record of a list entry: the grade that the entry's identifier
// stands for (nothing for a separator or "frei"). Returns 1 when filled.
int Init_Concrete_Grade_From_List(ConcreteGrade *r, const GradeList *list, int position);
int Init_Rebar_Grade_From_List(RebarGrade *r, const GradeList *list, int position);

void Reset_Grade_Panel_State(void);
