// Dialog kit: the rows that follow a grade choice and the free-grade dialogs.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/dlg/dlggrade.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/px/hostpx.h"
#include "itools/dlg/dlgdraw.h"
#include "itools/dlg/dlgfield.h"
#include "itools/dlg/dlgtext.h"
#include "itools/dlg/dlgpage.h"
#include "itools/dlg/dlgrun.h"
#include "itools/dlg/dlgstate.h"
#include "itools/dlg/dlgport.h"

namespace {

// Draws a grade choice with the rows that belong to the chosen entry, and runs the modal dialogs
// for free grades. A build first opens the dialog that a link of an earlier build asked for, then
// adds the list and, depending on the selected entry, density, alpha or parameter rows. The
// dialogs paint their page with the same parameter panels; as the page callbacks receive no
// record, it reaches them through file-level pointers. This file-level state lasts between builds
// and is shared by all panels of a kind.
enum { PENDING_NONE = 0, PENDING_DIALOG = 1 };

int g_link_mode = 0;
int g_pending_concrete = PENDING_NONE;
int g_pending_rebar = PENDING_NONE;
int g_row_enable = 1;   // state of the editable rows
int g_ecm_state = 1;    // -1 while E_cm is derived from f_ck

struct FreeGradeDialog {
    int initialised;
    DialogFrame frame;
    DialogPage page;
};
FreeGradeDialog g_concrete_dialog{};
FreeGradeDialog g_rebar_dialog{};
ConcreteGrade *g_concrete_record = nullptr;
RebarGrade *g_rebar_record = nullptr;

// Symbols of the dialog font: alpha, epsilon, per mille, the cube sign.
const char *const ALPHA = "║";
const char *const EPSILON = "¥";
const char *const PER_MILLE = "ë";
const char *const DENSITY_UNIT = "kg/m·";
const char *const STRESS_UNIT = "MN/m²";

int free_colour()
{
    return Nearest_Color_Index(0, 0, 255);
}

// The label of a choice row: style 0x20000 added to the font for the call.
void add_choice_label(int x, int y, const char *label)
{
    // The text colour stays black after the call, so the items that follow start from it; only the
    // font is put back.
    Set_Dialog_Text_Colour(BLACK_CI);
    int font = Get_Dialog_Font();
    Set_Dialog_Font(font | 0x20000);
    Add_Text_Item(x, y, label, &g_row_enable);
    Set_Dialog_Font(font);
}

// Clicking the link only stores PENDING_DIALOG in *pending. The dialog itself opens when the panel
// is next built. The result 23 is the height of the link's row.
int add_link(int x, int y, const char *text, int *pending)
{
    Set_Dialog_Text_Colour(free_colour());
    Add_Link_Item(x, y, text, PENDING_DIALOG, pending, &g_row_enable);
    Set_Dialog_Text_Colour(BLACK_CI);
    return 23;
}

// Symbol with index at x, and for eps the two strokes of the compression sign.
void add_symbol(int x, int y, const char *symbol, const char *index)
{
    Add_Indexed_Label_Item(x, y, symbol, index, &g_row_enable);
}

int add_field(int x, int y, double *value, double factor, int decimals, const char *unit, int *state)
{
    int w = Add_Scaled_Number_Item(x, y, value, factor, 8, decimals, state);
    if (unit)
        Add_Text_Item(x + w + 3, y, unit, &g_row_enable);
    return w;
}

void add_panel_picture(int x1, int y1, int x2, int y2, const char *file)
{
    int fill = Get_Dialog_Fill_Colour();
    int bg = Nearest_Color_Index(239, 253, 238);
    Set_Dialog_Fill_Colour(bg);
    Add_Dialog_Filled_Rect(x1, y1, x2, y2);
    Set_Dialog_Fill_Colour(fill);
    Dlg_Add_Bitmap(Get_Dialog_Area(), file, x1, y1, x2, y2, bg);
}

// Runs at the first opening only, so the frame keeps its other settings from one opening to the
// next. Titles, sizes and slider positions are set anew each time by set_up_dialog.
void init_frame_once(FreeGradeDialog &d)
{
    if (d.initialised)
        return;
    Init_Dialog_Frame(&d.frame);
    Init_Dialog_Pages(1, &d.page);
    d.initialised = 1;
}

void set_up_dialog(FreeGradeDialog &d, const char *page_name, const char *title, DialogFillFct fill, int height,
                   int width)
{
    init_frame_once(d);
    std::snprintf(d.page.name, sizeof d.page.name, "%s", page_name);
    d.page.fill = fill;
    d.page.hslider = 0;
    d.page.vslider = 0;
    std::snprintf(d.frame.title, sizeof d.frame.title, "%s", title);
    d.frame.content_height = height;
    d.frame.content_width = width;
}

} // namespace

void Set_Grade_Panel_Link_Mode(int mode)
{
    g_link_mode = mode;
}

// Writes the corrected position back into the caller's int at each build, so a click on a
// separator ends up on the entry above it. Callers may therefore read *selected after this call
// without meeting a separator.
int Add_Grade_List_Item(int x, int y, GradeList *list, int *selected, int *state)
{
    if (!list || !selected)
        return 0;
    *selected = Grade_List_Entry_Above_Separators(list, *selected);
    return Add_Choice_List_Item(x, y, list->texts, list->colours, list->text_width, list->count, selected, state);
}

int Add_Concrete_Grade_Choice(int, int x, int y, ConcreteGrade *, GradeList *list, int *selected)
{
    add_choice_label(x, y, "Betongüte");
    Add_Grade_List_Item(x + 75, y, list, selected, &g_row_enable);
    return 0;
}

int Add_Rebar_Grade_Choice(int, int x, int y, RebarGrade *, GradeList *list, int *selected)
{
    add_choice_label(x, y, "Stahlgüte");
    Add_Grade_List_Item(x + 75, y, list, selected, &g_row_enable);
    return 0;
}

int Add_Concrete_Grade_Choice_Panel(int area, int x, int y, ConcreteGrade *r, GradeList *list, int *selected)
{
    add_choice_label(x, y, "Betongüte");
    return Add_Concrete_Grade_Options(area, x + 75, y, r, list, selected);
}

int Add_Concrete_Grade_Options(int area, int x, int y, ConcreteGrade *r, GradeList *list, int *selected)
{
    // The dialog runs before any row is added, so the rows below already show its result. The
    // request is cleared even when there is no record, otherwise it would open a dialog at some
    // later build.
    if (g_pending_concrete == PENDING_DIALOG && r)
        Edit_Free_Concrete(r);
    g_pending_concrete = PENDING_NONE;
    if (!list || !selected)
        return 0;
    Add_Grade_List_Item(x, y, list, selected, &g_row_enable);
    int height = 0;
    if (*selected < list->count) {
        int id, flags;
        Get_Grade_List_Selection(list, *selected, &id, &flags);
        if (id == FREE_CONCRETE_ID) {
            // The panel's first row lies 57 below its own y, so y - 34 puts it at y + 23, one row
            // under the list. Its last row then lies at y + 173, within the 183 returned. The
            // early return leaves out the alpha row below, because the panel has its own.
            if (g_link_mode == 0)
                return r ? Add_Concrete_Parameter_Panel(area, x - 75, y - 34, r) : 0;
            return add_link(x - 75, y + 23, "-> Betonparameter definieren", &g_pending_concrete);
        }
        if ((flags & GRADE_LIGHTWEIGHT) && r) {
            height = 23;
            Add_Text_Item(x - 75, y + height, "Rohdichte", &g_row_enable);
            int w = Add_Density_Item(x, y + height, &r->density, &g_row_enable);
            Add_Text_Item(x + w + 3, y + height, DENSITY_UNIT, &g_row_enable);
        }
    }
    // The height adds up row by row: a lightweight entry with the alpha row gives 23 + 23 = 46,
    // any other entry with it 23.
    if (list->alpha_row && r) {
        height += 23;
        add_symbol(x - 75, y + height, ALPHA, "c");
        Add_Number_Item(x, y + height, &r->alpha, 8, 3, &g_row_enable);
    }
    return height;
}

int Add_Rebar_Grade_Choice_Panel(int area, int x, int y, RebarGrade *r, GradeList *list, int *selected)
{
    if (g_pending_rebar == PENDING_DIALOG && r)
        Edit_Free_Rebar(r);
    g_pending_rebar = PENDING_NONE;
    add_choice_label(x, y, "Stahlgüte");
    if (!list || !selected)
        return 0;
    Add_Grade_List_Item(x + 75, y, list, selected, &g_row_enable);
    int id;
    // Asked only after the list item was added, which has moved *selected off a separator. A
    // position beyond the end gives id -1 and so no rows.
    Get_Grade_List_Selection(list, *selected, &id, nullptr);
    if (id != FREE_REBAR_ID)
        return 0;
    if (g_link_mode == 0)
        return r ? Add_Rebar_Parameter_Panel(area, x, y, r) : 0;
    return add_link(x, y + 23, "-> Stahlparameter definieren", &g_pending_rebar);
}

int Add_Concrete_Parameter_Panel(int, int x, int y, ConcreteGrade *r)
{
    if (!r)
        return 0;
    add_panel_picture(x + 200, y, x + 420, y + 192, "tools\\bemop_fcd.bmp");
    const int fx = x + 75;
    Add_Text_Item(x, y + 57, "Rohdichte", &g_row_enable);
    int w = Add_Density_Item(fx, y + 57, &r->density, &g_row_enable);
    Add_Text_Item(fx + w + 3, y + 57, DENSITY_UNIT, &g_row_enable);
    add_symbol(x, y + 80, ALPHA, "c");
    add_field(fx, y + 80, &r->alpha, 1, 3, nullptr, &g_row_enable);
    add_symbol(x, y + 103, "f", "ck");
    add_field(fx, y + 103, &r->f_ck, 0.001, 2, STRESS_UNIT, &g_row_enable);
    // The factor -1000 turns a negative stored strain into a positive per mille number: -0.002
    // shows as 2.000. The minus sign is drawn beside the field as two strokes 3 pixels apart.
    struct {
        int dy;
        const char *index;
        double *value;
    } strains[] = {{126, "c2", &r->eps_c2}, {149, "c2u", &r->eps_c2u}};
    for (const auto &s : strains) {
        add_symbol(x, y + s.dy, EPSILON, s.index);
        Add_Text_Item(x + 65, y + s.dy, "-", &g_row_enable);
        Add_Text_Item(x + 68, y + s.dy, "-", &g_row_enable);
        add_field(fx, y + s.dy, s.value, -1000, 3, PER_MILLE, &g_row_enable);
    }
    add_symbol(x, y + 172, "n", "c");
    add_field(fx, y + 172, &r->n, 1, 2, nullptr, &g_row_enable);

    // Set before the field is added, because the field reads its state during the call. Ticking
    // the box below therefore changes the field at the next build.
    g_ecm_state = r->auto_E ? -1 : 1;
    add_symbol(x, y + 207, "E", "cm");
    // This must stay ahead of the derived value written at the end. The first build multiplies
    // E_cm by 0.001 here, and a value already in display units would be scaled a second time.
    w = add_field(fx, y + 207, &r->E_cm, 0.001, 1, nullptr, &g_ecm_state);
    int uw = Add_Text_Item(fx + w + 3, y + 207, STRESS_UNIT, &g_row_enable);
    Add_Check_Box_Item(fx + w + 3 + uw + 15, y + 207, "E-Modul automatisch ermitteln", &r->auto_E, &g_row_enable);
    // The field scales E_cm into MN/m² at its first build; the derived value
    // is written in the same display unit, from f_ck in MN/m².
    if (r->auto_E)
        r->E_cm = Calc_Concrete_Ecm(1000.0 * r->f_ck) * 0.001;
    return 183;
}

int Add_Rebar_Parameter_Panel(int, int x, int y, RebarGrade *r)
{
    if (!r)
        return 0;
    add_panel_picture(x + 220, y, x + 436, y + 141, "tools\\bemop_fyk.bmp");
    const int fx = x + 75;
    add_symbol(x, y + 23, "f", "yk");
    // A stored 500000 shows as 500.00. The strain further down uses 1000 instead, so 0.025 shows
    // as 25.000 per mille.
    add_field(fx, y + 23, &r->f_yk, 0.001, 2, STRESS_UNIT, &g_row_enable);
    add_symbol(x, y + 46, "f", "tk");
    add_field(fx, y + 46, &r->f_tk, 0.001, 2, STRESS_UNIT, &g_row_enable);
    add_symbol(x, y + 69, EPSILON, "su");
    add_field(fx, y + 69, &r->eps_uk, 1000, 3, PER_MILLE, &g_row_enable);
    add_symbol(x, y + 92, "E", "s");
    add_field(fx, y + 92, &r->E_s, 0.001, 1, STRESS_UNIT, &g_row_enable);
    return 107;
}

void Paint_Concrete_Parameter_Page(int area, int)
{
    if (g_concrete_record)
        Add_Concrete_Parameter_Panel(area, 20, 0, g_concrete_record);
}

void Paint_Rebar_Parameter_Page(int area, int)
{
    if (g_rebar_record)
        Add_Rebar_Parameter_Panel(area, 20, 15, g_rebar_record);
}

// The dialog starts from C25/30. The copy that a cancel writes back is taken
// before that reset, so that leaving the dialog keeps the grade the user had.
int Edit_Free_Concrete(ConcreteGrade *r)
{
    if (!r)
        return 0;
    ConcreteGrade saved = *r;
    // The pointer of a surrounding call is kept and put back after the run, whichever way the
    // dialog ends. The new one must be set before Run_Dialog, since the page painter adds nothing
    // while it is null.
    ConcreteGrade *outer = g_concrete_record;
    Init_Concrete_Grade(r, 3, 0, 2200);
    g_concrete_record = r;
    set_up_dialog(g_concrete_dialog, "Betonparameter", "Freie Definition des Betons", Paint_Concrete_Parameter_Page,
                  220, 440);
    int ok = Run_Dialog(&g_concrete_dialog.frame, &g_concrete_dialog.page);
    g_concrete_record = outer;
    // Anything but 1 counts as leaving the dialog and restores the whole record, including fields
    // the panel does not show.
    if (ok == 1)
        return 1;
    *r = saved;
    return 0;
}

// Works like Edit_Free_Concrete, but starts from steel grade 0, the one that list identifier 3
// stands for when norm is 1. Values from an earlier free definition are replaced at each opening
// and return only if the dialog is left unconfirmed.
int Edit_Free_Rebar(RebarGrade *r)
{
    if (!r)
        return 0;
    RebarGrade saved = *r;
    RebarGrade *outer = g_rebar_record;
    Init_Rebar_Grade(r, 0);
    g_rebar_record = r;
    set_up_dialog(g_rebar_dialog, "Stahlparameter", "Freie Definition des Stahls", Paint_Rebar_Parameter_Page, 170,
                  470);
    int ok = Run_Dialog(&g_rebar_dialog.frame, &g_rebar_dialog.page);
    g_rebar_record = outer;
    if (ok == 1)
        return 1;
    *r = saved;
    return 0;
}

// Also clears the initialised marks, so the next opening sets up frame and page again. It must not
// be called while one of the two dialogs runs, because Run_Dialog works on these very objects.
void Reset_Grade_Panel_State(void)
{
    g_link_mode = 0;
    g_pending_concrete = PENDING_NONE;
    g_pending_rebar = PENDING_NONE;
    g_row_enable = 1;
    g_ecm_state = 1;
    g_concrete_dialog = FreeGradeDialog{};
    g_rebar_dialog = FreeGradeDialog{};
    g_concrete_record = nullptr;
    g_rebar_record = nullptr;
}
