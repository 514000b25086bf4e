// Dialog kit: the view-area services it builds its pages with.
//
// The dialog kit lives with the tools library, while the scrollable view
// areas and row tables belong to the sheet widgets, a sibling layer that the
// tools library does not include. The kit therefore reaches them through this
// table of plain function pointers, which a higher layer fills once
// (Install_Dialog_View_Area_Port in stahl_ec3/dlgwire.h) and tests may fill
// with a recorder of their own.
//
// Every Dlg_* call below does nothing and returns 0 (-1 for the handles)
// while no port is installed or the port lacks the function, so that the kit
// behaves as without a current area.
#pragma once

// Draw callback of an owner-drawn box: the box's screen rectangle and the
// user data given when the box was added.
typedef void (*DialogDrawBoxFct)(int x1, int y1, int x2, int y2, void *user);
// Change callback of a number field: the bound double.
typedef void (*DialogFloatChangeFct)(double *value);
// Cell callback of a row table: mode, view area, left x, row top y, row record.
typedef void (*DialogCellFct)(int mode, int area, int x, int y, void *row);

// One entry of a choice list: its colour index and its text.
struct DialogChoiceEntry {
    int colour;
    const char *text;
};

struct DialogViewAreaPort {
    // areas
    int (*add_view_area)(int x1, int y1, int x2, int y2, int hslider, int vslider);
    void (*clear_view_area)(int area);
    void (*delete_view_area)(int area);
    void (*set_activity)(int area, int flag);
    int (*update_view_area)(int area);
    int (*edit_view_area)(int area);
    void (*set_scroll_fraction)(int area, double fx, double fy);
    void (*get_origin)(int area, int *x, int *y);
    // Content extent and visible size of the area (for the scroll fractions);
    // may be null.
    void (*get_extent)(int area, int *content_w, int *content_h, int *view_w, int *view_h);
    // display items
    void (*add_text)(int area, int x, int y, const char *text, int font, int colour, int right_align);
    void (*add_line)(int area, int x1, int y1, int x2, int y2, int colour);
    void (*add_filled_rect)(int area, int x1, int y1, int x2, int y2, int colour);
    void (*add_bitmap)(int area, const char *file, int x1, int y1, int x2, int y2, int colour);
    void (*add_drawn_box)(int area, int x1, int y1, int x2, int y2, void *user, DialogDrawBoxFct fct);
    void (*add_toggle)(int area, int x, int y, const char *label, int font, int colour, int *value, int *enable);
    void (*add_option)(int area, int x, int y, const char *label, int font, int colour, int value, int *selected,
                       int *enable);
    void (*add_float)(int area, int x, int y, double *value, const char *format, int font, int colour, int *enable);
    void (*add_text_field)(int area, int x, int y, char *buffer, int font, int colour, int *enable);
    void (*set_last_text_length)(int area, int n);
    // The entries stay the caller's until the area is cleared.
    void (*add_choice_list)(int area, int x, int y, const DialogChoiceEntry *entries, int font, int width_chars,
                            int count, int *selected, int *enable);
    void (*add_hot_zone)(int area, int x1, int y1, int x2, int y2, int value, int *target);
    void (*set_last_cursor)(int area, int shape);
    void (*add_bitmap_button)(int area, int x, int y, int width, int height, const char *strip, int offset,
                              int background, int cursor, const char *tooltip, int value, int *target, int *enable);
    void (*set_last_float_callback)(int area, DialogFloatChangeFct fct);
    // row tables
    int (*create_row_table)(int area, int top_y, int left_x, int right_x, int row_height, int row_size,
                            DialogCellFct cell);
    void (*show_row_table)(int table);
    int (*edit_row_table)(int table);
    void (*delete_row_tables)(int area);
    // a framed text box drawn straight on the screen
    void (*draw_text_box)(int x1, int y1, int x2, int y2, const char *text, int style, int frame, int font,
                          int text_colour, int fill_colour);
};

// Installs the port (the table is copied; null removes it).
void Set_Dialog_View_Area_Port(const DialogViewAreaPort *port);
// The installed port, or null.
const DialogViewAreaPort *Get_Dialog_View_Area_Port(void);
void Reset_Dialog_Port_State(void);

int Dlg_Add_View_Area(int x1, int y1, int x2, int y2, int hslider, int vslider); // -1 without a port
void Dlg_Clear_View_Area(int area);
void Dlg_Delete_View_Area(int area);
void Dlg_Set_View_Area_Activity(int area, int flag);
int Dlg_Update_View_Area(int area);
int Dlg_Edit_View_Area(int area);
void Dlg_Set_View_Area_Scroll_Fraction(int area, double fx, double fy);
void Dlg_Get_View_Area_Origin(int area, int *x, int *y); // 0, 0 without a port
// 0 when the port cannot tell.
int Dlg_Get_View_Area_Extent(int area, int *content_w, int *content_h, int *view_w, int *view_h);
void Dlg_Add_Text(int area, int x, int y, const char *text, int font, int colour);
void Dlg_Add_Line(int area, int x1, int y1, int x2, int y2, int colour);
void Dlg_Add_Filled_Rect(int area, int x1, int y1, int x2, int y2, int colour);
void Dlg_Add_Bitmap(int area, const char *file, int x1, int y1, int x2, int y2, int colour);
void Dlg_Add_Drawn_Box(int area, int x1, int y1, int x2, int y2, void *user, DialogDrawBoxFct fct);
void Dlg_Add_Toggle(int area, int x, int y, const char *label, int font, int colour, int *value, int *enable);
void Dlg_Add_Option(int area, int x, int y, const char *label, int font, int colour, int value, int *selected,
                    int *enable);
void Dlg_Add_Float(int area, int x, int y, double *value, const char *format, int font, int colour, int *enable);
void Dlg_Add_Text_Field(int area, int x, int y, char *buffer, int font, int colour, int *enable);
void Dlg_Set_Last_Item_Text_Length(int area, int n);
void Dlg_Add_Choice_List(int area, int x, int y, const DialogChoiceEntry *entries, int font, int width_chars, int count,
                         int *selected, int *enable);
void Dlg_Add_Hot_Zone(int area, int x1, int y1, int x2, int y2, int value, int *target);
void Dlg_Set_Last_Item_Cursor(int area, int shape);
void Dlg_Add_Bitmap_Button(int area, int x, int y, int width, int height, const char *strip, int offset, int background,
                           int cursor, const char *tooltip, int value, int *target, int *enable);
void Dlg_Set_Last_Item_Float_Callback(int area, DialogFloatChangeFct fct);
int Dlg_Create_Row_Table(int area, int top_y, int left_x, int right_x, int row_height, int row_size,
                         DialogCellFct cell); // -1 without a port
void Dlg_Show_Row_Table(int table);
int Dlg_Edit_Row_Table(int table);
void Dlg_Delete_Row_Tables_of_View_Area(int area);
void Dlg_Draw_Text_Box(int x1, int y1, int x2, int y2, const char *text, int style, int frame, int font,
                       int text_colour, int fill_colour);
