// Dialog kit: the view-area services, reached through the installed port.
#include "itools/dlg/dlgport.h"

// Forwards the dialog kit's view-area, display-item and row-table calls to a table of function
// pointers, held here as a private copy. Each wrapper asks port() for the table at the moment of
// the call, so installing or removing a port takes effect with the next call. A missing table or a
// null entry makes the call a no-op, and wrappers with a result then return their fallback: -1
// where a handle is expected, 0 elsewhere. Arguments pass through unchecked, so area and table
// handles mean whatever the installed port makes of them.
static DialogViewAreaPort port_table;
// Kept apart from the table's content: a table whose pointers are all null still counts as
// installed.
static int port_installed = 0;

// Gives null rather than the address of an empty table, so callers test the port first and then
// the single entry.
static const DialogViewAreaPort *port(void)
{
    return port_installed ? &port_table : nullptr;
}

void Set_Dialog_View_Area_Port(const DialogViewAreaPort *p)
{
    if (p) {
        // Copied by value: the caller's table may go out of scope, and later changes to it have no
        // effect until it is installed again.
        port_table = *p;
        port_installed = 1;
    } else {
        // The pointers are cleared along with the flag because an address handed out earlier by
        // Get_Dialog_View_Area_Port still leads to this table.
        port_table = DialogViewAreaPort{};
        port_installed = 0;
    }
}

const DialogViewAreaPort *Get_Dialog_View_Area_Port(void)
{
    // This is the live table, not a snapshot. To swap ports for a while, copy the struct first,
    // since the next install overwrites it.
    return port();
}

void Reset_Dialog_Port_State(void)
{
    Set_Dialog_View_Area_Port(nullptr);
}

// Calls the port's function when there is one; else gives the fallback.
#define PORT_CALL(fn, fallback, ...)                                                                                   \
    do {                                                                                                               \
        const DialogViewAreaPort *p = port();                                                                          \
        if (p && p->fn)                                                                                                \
            return p->fn(__VA_ARGS__);                                                                                 \
        return fallback;                                                                                               \
    } while (0)
// Unlike PORT_CALL this does not return from the enclosing function, so statements after it still
// run; Dlg_Get_View_Area_Origin relies on that. Both macros declare a local p, which would hide a
// p named in the arguments.
#define PORT_DO(fn, ...)                                                                                               \
    do {                                                                                                               \
        const DialogViewAreaPort *p = port();                                                                          \
        if (p && p->fn)                                                                                                \
            p->fn(__VA_ARGS__);                                                                                        \
    } while (0)

int Dlg_Add_View_Area(int x1, int y1, int x2, int y2, int hslider, int vslider)
{
    PORT_CALL(add_view_area, -1, x1, y1, x2, y2, hslider, vslider);
}
void Dlg_Clear_View_Area(int area)
{
    PORT_DO(clear_view_area, area);
}
void Dlg_Delete_View_Area(int area)
{
    PORT_DO(delete_view_area, area);
}
void Dlg_Set_View_Area_Activity(int area, int flag)
{
    PORT_DO(set_activity, area, flag);
}
int Dlg_Update_View_Area(int area)
{
    PORT_CALL(update_view_area, 0, area);
}
int Dlg_Edit_View_Area(int area)
{
    PORT_CALL(edit_view_area, 0, area);
}
void Dlg_Set_View_Area_Scroll_Fraction(int area, double fx, double fy)
{
    PORT_DO(set_scroll_fraction, area, fx, fy);
}

void Dlg_Get_View_Area_Origin(int area, int *x, int *y)
{
    // The port writes into these locals, so it gets valid pointers even when the caller passes
    // null for x or y, and without a port both results are 0.
    int ox = 0, oy = 0;
    PORT_DO(get_origin, area, &ox, &oy);
    if (x)
        *x = ox;
    if (y)
        *y = oy;
}

int Dlg_Get_View_Area_Extent(int area, int *content_w, int *content_h, int *view_w, int *view_h)
{
    int cw = 0, ch = 0, vw = 0, vh = 0;
    const DialogViewAreaPort *p = port();
    // Becomes 1 when the port has the function, whatever area is. The outputs are written in
    // either case, so only the return value tells a real 0 from a missing one.
    int known = 0;
    if (p && p->get_extent) {
        p->get_extent(area, &cw, &ch, &vw, &vh);
        known = 1;
    }
    if (content_w)
        *content_w = cw;
    if (content_h)
        *content_h = ch;
    if (view_w)
        *view_w = vw;
    if (view_h)
        *view_h = vh;
    return known;
}

void Dlg_Add_Text(int area, int x, int y, const char *text, int font, int colour)
{
    // The trailing 0 is the port's right_align argument.
    PORT_DO(add_text, area, x, y, text, font, colour, 0);
}
void Dlg_Add_Line(int area, int x1, int y1, int x2, int y2, int colour)
{
    PORT_DO(add_line, area, x1, y1, x2, y2, colour);
}
void Dlg_Add_Filled_Rect(int area, int x1, int y1, int x2, int y2, int colour)
{
    PORT_DO(add_filled_rect, area, x1, y1, x2, y2, colour);
}
void Dlg_Add_Bitmap(int area, const char *file, int x1, int y1, int x2, int y2, int colour)
{
    PORT_DO(add_bitmap, area, file, x1, y1, x2, y2, colour);
}
void Dlg_Add_Drawn_Box(int area, int x1, int y1, int x2, int y2, void *user, DialogDrawBoxFct fct)
{
    PORT_DO(add_drawn_box, area, x1, y1, x2, y2, user, fct);
}
void Dlg_Add_Toggle(int area, int x, int y, const char *label, int font, int colour, int *value, int *enable)
{
    PORT_DO(add_toggle, area, x, y, label, font, colour, value, enable);
}
void Dlg_Add_Option(int area, int x, int y, const char *label, int font, int colour, int value, int *selected,
                    int *enable)
{
    PORT_DO(add_option, area, x, y, label, font, colour, value, selected, enable);
}
void Dlg_Add_Float(int area, int x, int y, double *value, const char *format, int font, int colour, int *enable)
{
    PORT_DO(add_float, area, x, y, value, format, font, colour, enable);
}
void Dlg_Add_Text_Field(int area, int x, int y, char *buffer, int font, int colour, int *enable)
{
    PORT_DO(add_text_field, area, x, y, buffer, font, colour, enable);
}
void Dlg_Set_Last_Item_Text_Length(int area, int n)
{
    PORT_DO(set_last_text_length, area, n);
}
void Dlg_Add_Choice_List(int area, int x, int y, const DialogChoiceEntry *entries, int font, int width_chars, int count,
                         int *selected, int *enable)
{
    PORT_DO(add_choice_list, area, x, y, entries, font, width_chars, count, selected, enable);
}
void Dlg_Add_Hot_Zone(int area, int x1, int y1, int x2, int y2, int value, int *target)
{
    PORT_DO(add_hot_zone, area, x1, y1, x2, y2, value, target);
}
void Dlg_Set_Last_Item_Cursor(int area, int shape)
{
    PORT_DO(set_last_cursor, area, shape);
}
void Dlg_Add_Bitmap_Button(int area, int x, int y, int width, int height, const char *strip, int offset, int background,
                           int cursor, const char *tooltip, int value, int *target, int *enable)
{
    PORT_DO(add_bitmap_button, area, x, y, width, height, strip, offset, background, cursor, tooltip, value, target,
            enable);
}
void Dlg_Set_Last_Item_Float_Callback(int area, DialogFloatChangeFct fct)
{
    PORT_DO(set_last_float_callback, area, fct);
}
int Dlg_Create_Row_Table(int area, int top_y, int left_x, int right_x, int row_height, int row_size, DialogCellFct cell)
{
    // The -1 given without a port can go on to Dlg_Show_Row_Table or Dlg_Edit_Row_Table, which
    // then do nothing either.
    PORT_CALL(create_row_table, -1, area, top_y, left_x, right_x, row_height, row_size, cell);
}
void Dlg_Show_Row_Table(int table)
{
    PORT_DO(show_row_table, table);
}
int Dlg_Edit_Row_Table(int table)
{
    PORT_CALL(edit_row_table, 0, table);
}
void Dlg_Delete_Row_Tables_of_View_Area(int area)
{
    PORT_DO(delete_row_tables, area);
}
void Dlg_Draw_Text_Box(int x1, int y1, int x2, int y2, const char *text, int style, int frame, int font,
                       int text_colour, int fill_colour)
{
    PORT_DO(draw_text_box, x1, y1, x2, y2, text, style, frame, font, text_colour, fill_colour);
}
